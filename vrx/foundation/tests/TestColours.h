#pragma once

#include "core/Platform.h"

// Colours the drawing tests paint with and look for.
const COLORREF red = RGB(255, 0, 0);
const COLORREF white = RGB(255, 255, 255);
