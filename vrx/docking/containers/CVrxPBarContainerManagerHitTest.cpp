/*
 * Finds the pane, or the floating frame's caption, under a screen point. PaneFromPoint walks the
 * pane list first for an exact hit on a tab area, a caption, the docking guide or the edge band,
 * and then, if allowed, again with grown window rectangles. HitTestFrameCaption tests the frame's
 * own caption instead. Both work in screen coordinates and change nothing in the manager.
 */
#include "docking/containers/CVrxPBarContainerManager.h"

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "docking/smart/CVrxPSmartDockingLayout.h"

// Tab areas are tried before the caption, and either hit returns at once, so at most one of the
// two flags comes back TRUE.
CVrxPDockingControlBar* CVrxPBarContainerManager::PaneFromPoint(CPoint point, int nSensitivity, BOOL bExactOnly,
                                                                BOOL& bInTabArea, BOOL& bOnCaption) const
{
    bInTabArea = FALSE;
    bOnCaption = FALSE;
    CVrxPFrameBarManager* pBarManager =
        m_pDockSite != nullptr ? CVrxPDockingUtils::LocateBarManager(m_pDockSite) : nullptr;
    // A hidden pane keeps the rectangle its shown neighbour took over.
    const auto isShown = [](const CVrxPDockingControlBar* pBar) {
        return pBar->GetSafeHwnd() != NULL && (pBar->GetStyle() & WS_VISIBLE) != 0;
    };
    for (CVrxPDockingControlBar* pBar : m_lstPanes)
    {
        if (!isShown(pBar))
            continue;
        CRect rectTabsTop, rectTabsBottom;
        pBar->GetTabAreaScreenRects(rectTabsTop, rectTabsBottom);
        if (rectTabsTop.PtInRect(point) || rectTabsBottom.PtInRect(point))
        {
            bInTabArea = TRUE;
            return pBar;
        }
        if (pBar->HitTestPane(point, TRUE) == HTCAPTION)
        {
            bOnCaption = TRUE;
            return pBar;
        }
        CRect rectWindow;
        pBar->GetWindowRect(&rectWindow);
        if (!rectWindow.PtInRect(point))
            continue;
        if (pBarManager != nullptr && pBarManager->IsSmartDockingGuideShown())
        {
            // Over the diamond the pane answers whatever the edge distance;
            // its centre means the caption: a drop there makes tabs.
            const int nMarker = pBarManager->GetSmartDockingGuide()->GetCurrentMarker();
            // Any other marker leaves bOnCaption FALSE, but the pane is still returned.
            if (nMarker >= CVrxPSmartDockingLayout::centralLeft && nMarker <= CVrxPSmartDockingLayout::centre)
                bOnCaption = nMarker == CVrxPSmartDockingLayout::centre;
            return pBar;
        }
        // With nSensitivity 10, a window from x 100 to 300 has its inner part from 110 to 290: at
        // mid-height x 105 is a hit and x 200 is not.
        CRect rectInner = rectWindow;
        rectInner.DeflateRect(nSensitivity, nSensitivity);
        if (nSensitivity == 0 || !rectInner.PtInRect(point))
            return pBar;
    }
    if (bExactOnly)
        return nullptr;
    // Grown rectangles of neighbouring panes can overlap; the earlier pane in the list then wins.
    for (CVrxPDockingControlBar* pBar : m_lstPanes)
    {
        if (!isShown(pBar))
            continue;
        CRect rectWindow;
        pBar->GetWindowRect(&rectWindow);
        rectWindow.InflateRect(nSensitivity, nSensitivity);
        if (rectWindow.PtInRect(point))
            return pBar;
    }
    return nullptr;
}

BOOL CVrxPBarContainerManager::HitTestFrameCaption(CPoint point, CVrxPDockingControlBar*& pBar) const
{
    pBar = nullptr;
    const CVrxPMiniFrameWnd* pFrame = dynamic_cast<const CVrxPMiniFrameWnd*>(m_pDockSite);
    if (pFrame == nullptr || pFrame->GetSafeHwnd() == NULL || CountVisiblePanes() > 1)
        return FALSE;
    CRect rectWindow;
    pFrame->GetWindowRect(&rectWindow);
    CRect rectCaption = pFrame->GetCaptionRect();
    // GetCaptionRect is taken as relative to the window's corner, so it is shifted to the screen
    // first.
    rectCaption.OffsetRect(rectWindow.TopLeft());
    if (!rectCaption.PtInRect(point))
        return FALSE;
    pBar = GetFirstVisiblePane();
    return TRUE;
}
