// The XP look's calculator keys and display: flat, framed in the highlight
// frame colour, filled when hot or pressed.

#include "themes/xp/CVrxPVisualManagerXP.h"

#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"

BOOL CVrxPVisualManagerXP::PaintCalculatorButton(CDC* pDC, CRect rect, CWnd*, int nState, int, CVrxPCalculator*)
{
    if (nState == statePressed)
    {
        PaintBrushFill(pDC, rect, &pressedBrush, nullptr);
        pDC->SetTextColor(VrxPGlobals().colorWindow);
    }
    else if (nState == stateHighlighted)
    {
        PaintBrushFill(pDC, rect, &highlightBrush, nullptr);
    }
    pDC->Draw3dRect(&rect, highlightFrameColor, highlightFrameColor);
    return TRUE;
}

BOOL CVrxPVisualManagerXP::PaintCalculatorDisplay(CDC* pDC, CRect rect, const CString*, BOOL, CVrxPCalculator*)
{
    pDC->FillRect(&rect, &VrxPGlobals().brushWindow);
    pDC->Draw3dRect(&rect, highlightFrameColor, highlightFrameColor);
    return TRUE;
}
