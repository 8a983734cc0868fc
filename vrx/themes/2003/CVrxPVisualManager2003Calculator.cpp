// The 2003 look's calculator keys and display: filled when hot or pressed,
// else a gradient of the toolbar's colours, or of the button colours in a
// dialog, which has no toolbar round it.

#include "themes/2003/CVrxPVisualManager2003.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "gdi/CDC.h"
#include "panes/edits/CVrxPCalculator.h"

BOOL CVrxPVisualManager2003::PaintCalculatorButton(CDC* pDC, CRect rect, CWnd*, int nState, int,
                                                   CVrxPCalculator* pCalculator)
{
    if (nState == statePressed || nState == stateHighlighted)
    {
        PaintBrushFill(pDC, rect, nState == statePressed ? &pressedBrush : &highlightBrush, nullptr);
        pDC->Draw3dRect(&rect, toolbarGradientDark, toolbarGradientDark);
    }
    else if (pCalculator != nullptr && pCalculator->InDialog())
    {
        const CVrxPGlobals& globals = VrxPGlobals();
        CVrxPPainter(*pDC).PaintGradient(rect, globals.colorFace, globals.colorLightEdge, TRUE);
        pDC->Draw3dRect(&rect, globals.colorShade, globals.colorShade);
    }
    else
    {
        CVrxPPainter(*pDC).PaintGradient(rect, toolbarGradientDark, toolbarGradientLight, TRUE);
        pDC->Draw3dRect(&rect, toolbarGradientDark, toolbarGradientDark);
    }
    return TRUE;
}

BOOL CVrxPVisualManager2003::PaintCalculatorDisplay(CDC* pDC, CRect rect, const CString*, BOOL, CVrxPCalculator*)
{
    pDC->FillRect(&rect, &VrxPGlobals().brushWindow);
    pDC->Draw3dRect(&rect, toolbarGradientDark, toolbarGradientDark);
    return TRUE;
}
