// The XP look's border of a floating tasks pane's frame; the 2003 look
// inherits it.

#include "themes/xp/CVrxPVisualManagerXP.h"

#include "foundation/CVrxPGlobals.h"
#include "panes/navigation/CVrxPTaskPaneMiniFrameWnd.h"

BOOL CVrxPVisualManagerXP::IsTaskPaneFrame(const CVrxPMiniFrameWnd* pFrame)
{
    return dynamic_cast<const CVrxPTaskPaneMiniFrameWnd*>(pFrame) != nullptr;
}

void CVrxPVisualManagerXP::PaintMiniFrameBorder(CDC* pDC, CVrxPMiniFrameWnd* pFrame, CRect rect, CRect rectBorderSize)
{
    if (!IsTaskPaneFrame(pFrame))
    {
        CVrxPVisualManager::PaintMiniFrameBorder(pDC, pFrame, rect, rectBorderSize);
        return;
    }
    PaintFramedStrips(pDC, rect, rectBorderSize, &floatingFrameBrush, &VrxPGlobals().brushHalftone);
}
