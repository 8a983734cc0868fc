#pragma once

// Small drawing steps and colour tests the looks share.

#include "foundation/CVrxPPainter.h"
#include "gdi/CBrush.h"
#include "gdi/CDC.h"

// A one-pixel frame just inside the rectangle.
inline void VrxPFrameRect(CDC* pDC, const CRect& rect, COLORREF color)
{
    pDC->Draw3dRect(&rect, color, color);
}

inline void VrxPFillWith(CDC* pDC, const CRect& rect, COLORREF color)
{
    CBrush brush(color);
    pDC->FillRect(&rect, &brush);
}

inline void VrxPGradient(CDC* pDC, CRect rect, COLORREF c1, COLORREF c2, BOOL bVertical, int nStartFlat = 0)
{
    CVrxPPainter(*pDC).PaintGradient(rect, c1, c2, bVertical, nStartFlat);
}

inline BOOL VrxPAllChannelsAtMost(COLORREF color, int nLimit)
{
    return GetRValue(color) <= nLimit && GetGValue(color) <= nLimit && GetBValue(color) <= nLimit;
}

// A three-image strip's image: 0 idle, 1 hot, 2 pressed while hot.
inline int VrxPHotPressedImage(BOOL bHot, BOOL bPressed)
{
    return !bHot ? 0 : (bPressed ? 2 : 1);
}
