#pragma once

// Where a stored main-window rectangle may go in a work area. A stored size
// that is not positive or larger than any screen is not trusted; a
// rectangle that misses the work area (its monitor is gone) is not used; the
// rest keeps its size, its corner moved to where it first meets the work
// area.

#include "strings/CRect.h"

// FALSE: keep the default creation rectangle.
BOOL VrxPFitPlacement(const CRect& stored, const CRect& workArea, CRect& fitted);
