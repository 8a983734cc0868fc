// A frame whose caption the ribbon draws: the frame's ribbon, and the base
// look's rounded top corners of such a frame.

#include "themes/CVrxPVisualManager.h"

#include "app/CWinThread.h"
#include "docking/frames/CVrxPFrameWnd.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/CVrxPGlobals.h"
#include "gdi/CRgn.h"
#include "ribbon/CVrxPRibbonBar.h"

namespace
{
// The square cut from a top corner and the ellipse that rounds it again.
constexpr int cornerCut = 5;
constexpr int cornerEllipse = 11;

void RoundCorner(CRgn& region, const CRect& square, const CRect& ellipse)
{
    CRgn cut;
    cut.CreateRectRgnIndirect(&square);
    region.CombineRgn(&region, &cut, RGN_XOR);
    CRgn round;
    round.CreateEllipticRgnIndirect(&ellipse);
    region.CombineRgn(&region, &round, RGN_OR);
}
} // namespace

CVrxPRibbonBar* CVrxPVisualManager::GetFrameRibbonBar(CWnd* pFrame)
{
    if (pFrame == nullptr)
        pFrame = AfxGetMainWnd();
    if (pFrame == nullptr || pFrame->GetSafeHwnd() == NULL)
        return nullptr;
    if (CVrxPFrameWnd* pSdi = dynamic_cast<CVrxPFrameWnd*>(pFrame))
        return pSdi->GetFrameHelper().RibbonBar();
    if (CVrxPMDIFrameWnd* pMdi = dynamic_cast<CVrxPMDIFrameWnd*>(pFrame))
        return pMdi->GetFrameHelper().RibbonBar();
    return nullptr;
}

CVrxPRibbonBar* CVrxPVisualManager::GetCaptionRibbonBar(CWnd* pFrame)
{
    CVrxPRibbonBar* pBar = GetFrameRibbonBar(pFrame);
    if (pBar == nullptr || (pBar->GetStyle() & WS_VISIBLE) == 0 || !pBar->IsCaptionMode())
        return nullptr;
    return pBar;
}

BOOL CVrxPVisualManager::UpdateFrameRegion(CWnd* pFrame, int cx, int cy)
{
    if (VrxPGlobals().DwmCompositionActive())
        return FALSE;
    if (pFrame == nullptr || GetCaptionRibbonBar(pFrame) == nullptr)
        return FALSE;
    CRgn region;
    if (!region.CreateRectRgn(0, 0, cx, cy))
        return FALSE;
    RoundCorner(region, CRect(0, 0, cornerCut, cornerCut), CRect(0, 0, cornerEllipse, cornerEllipse));
    RoundCorner(region, CRect(cx - cornerCut, 0, cx, cornerCut),
                CRect(cx - cornerEllipse + 1, 0, cx + 1, cornerEllipse));
    // The window owns the region from here on.
    pFrame->SetWindowRgn(static_cast<HRGN>(region.Detach()), TRUE);
    return TRUE;
}
