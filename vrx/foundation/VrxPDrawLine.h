#pragma once

#include "gdi/CDC.h"

// A line in the DC's current pen, its last point left out as LineTo leaves it.
inline void VrxPDrawLine(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}
