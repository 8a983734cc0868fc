#pragma once

// The ribbon slider's zoom buttons: a 15-pixel circle with a 7-pixel minus
// or plus centred in the rectangle, drawn the same way by every look that
// does not take them from a strip.

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "gdi/CDC.h"
#include "gdi/CPen.h"

inline void PaintZoomGlyph(CDC* pDC, const CRect& rect, COLORREF colorFill, COLORREF colorLine, BOOL bMinus)
{
    const CPoint c = rect.CenterPoint();
    CVrxPPainter painter(*pDC);
    painter.StrokeEllipse(CRect(c.x - 7, c.y - 7, c.x + 8, c.y + 8), colorFill, colorLine);
    if (VrxPAlphaDrawing)
    {
        // The painter's lines include their end point.
        painter.StrokeLine(CRect(c.x - 3, c.y, c.x + 3, c.y), colorLine);
        if (!bMinus)
            painter.StrokeLine(CRect(c.x, c.y - 3, c.x, c.y + 3), colorLine);
        return;
    }
    CPen pen(PS_SOLID, 1, colorLine);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(c.x - 3, c.y);
    pDC->LineTo(c.x + 4, c.y);
    if (!bMinus)
    {
        pDC->MoveTo(c.x, c.y - 3);
        pDC->LineTo(c.x, c.y + 4);
    }
    pDC->SelectObject(pOldPen);
}
