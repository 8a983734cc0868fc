#pragma once

#include "core/Platform.h"

// What the looks' tests fill a canvas with before a look draws on it: no look
// paints in this colour, so a pixel still in it is one the look left alone.
const COLORREF kBack = RGB(1, 2, 3);
