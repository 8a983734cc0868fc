#pragma once

#include "core/Platform.h"

// A colour not given: whoever paints uses the look's or the system's own.
constexpr COLORREF VrxPNoColor = static_cast<COLORREF>(-1);
