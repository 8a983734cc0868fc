#pragma once

// A bar's one-pixel edges, as its border style asks for them: drawn lighter
// at the left and top, darker at the right and bottom, and then taken off
// the rectangle the bar paints inside.

#include "docking/CVrxPBaseControlBar.h"
#include "gdi/CDC.h"

inline void DrawBarEdges(CDC* pDC, DWORD dwStyle, const CRect& rect, COLORREF colorLeftTop,
                         COLORREF colorRightBottom)
{
    const int cx = rect.Width();
    const int cy = rect.Height();
    if (dwStyle & CVrxPBaseControlBar::borderLeft)
        pDC->FillSolidRect(0, 0, 1, cy - 1, colorLeftTop);
    if (dwStyle & CVrxPBaseControlBar::borderTop)
        pDC->FillSolidRect(0, 0, cx - 1, 1, colorLeftTop);
    if (dwStyle & CVrxPBaseControlBar::borderRight)
        pDC->FillSolidRect(rect.right - 1, 0, 1, cy, colorRightBottom);
    if (dwStyle & CVrxPBaseControlBar::borderBottom)
        pDC->FillSolidRect(0, rect.bottom - 1, cx - 1, 1, colorRightBottom);
}

inline void DeflateByBarEdges(DWORD dwStyle, CRect& rect)
{
    if (dwStyle & CVrxPBaseControlBar::borderLeft)
        rect.left++;
    if (dwStyle & CVrxPBaseControlBar::borderTop)
        rect.top++;
    if (dwStyle & CVrxPBaseControlBar::borderRight)
        rect.right--;
    if (dwStyle & CVrxPBaseControlBar::borderBottom)
        rect.bottom--;
}
