// The 2007 look's border of a floating tasks pane's frame.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPGlobals.h"
#include "panes/navigation/CVrxPTaskPaneMiniFrameWnd.h"

// Paints a floating task pane's border with the floating frame brush and the bar face brush, and
// leaves other mini frames, a null one, and calls while the style is not in force to the 2003
// look.
void CVrxPVisualManager2007::PaintMiniFrameBorder(CDC* pDC, CVrxPMiniFrameWnd* pFrame, CRect rect,
                                                  CRect rectBorderSize)
{
    if (!IsStyleInForce() || dynamic_cast<CVrxPTaskPaneMiniFrameWnd*>(pFrame) == nullptr)
    {
        CVrxPVisualManager2003::PaintMiniFrameBorder(pDC, pFrame, rect, rectBorderSize);
        return;
    }
    PaintFramedStrips(pDC, rect, rectBorderSize, &floatingFrameBrush, &VrxPGlobals().brushBarFace);
}
