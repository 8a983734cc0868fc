// The base look's calculator keys and display: raised keys, sunken when
// pressed, and a sunken white display.

#include "themes/CVrxPVisualManager.h"

#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"

// Paints calculator keys and the display from the shared bar colours in VrxPGlobals. A key's
// nState picks its fill and the order of its edge colours, and both methods return TRUE.
BOOL CVrxPVisualManager::PaintCalculatorButton(CDC* pDC, CRect rect, CWnd*, int nState, int, CVrxPCalculator*)
{
    CVrxPGlobals& globals = VrxPGlobals();
    if (nState == statePressed)
    {
        VrxPFillHalftone(pDC, rect);
        pDC->Draw3dRect(&rect, globals.colorBarShade, globals.colorBarLightEdge);
    }
    else
    {
        // A highlighted key differs from an idle one by its halftone alone; an idle key's face is
        // left unpainted.
        if (nState == stateHighlighted)
            VrxPFillHalftone(pDC, rect);
        pDC->Draw3dRect(&rect, globals.colorBarLightEdge, globals.colorBarShade);
    }
    return TRUE;
}

BOOL CVrxPVisualManager::PaintCalculatorDisplay(CDC* pDC, CRect rect, const CString*, BOOL, CVrxPCalculator*)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->FillRect(&rect, &globals.brushWindow);
    pDC->Draw3dRect(&rect, globals.colorBarShade, globals.colorBarLightEdge);
    return TRUE;
}
