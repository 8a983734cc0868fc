// Taking a tab's pane out of the tab window: the checks, the hand-off to the
// group that floats it, and what the group becomes afterwards.

#include "panes/CVrxPBaseTabWnd.h"

#include "docking/CVrxPControlBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "windows/FrameworkMessages.h"

#include <cstdlib>

BOOL CVrxPBaseTabWnd::DetachTabAt(int nMode, int nIndex, BOOL bFlag)
{
    nIndex = ResolveTabIndex(nIndex);
    if (!IsValidIndex(nIndex) || !tabs[static_cast<size_t>(nIndex)].detachable)
        return FALSE;
    CVrxPControlBar* pBar = dynamic_cast<CVrxPControlBar*>(tabs[static_cast<size_t>(nIndex)].window);
    CRect rectFloat;
    if (pBar == nullptr || !pBar->CanFloat() || !pBar->ConfirmDetach(rectFloat, nMode))
        return FALSE;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    if (nMode == 1 && std::abs(cursor.x - m_pressPoint.x) < ::GetSystemMetrics(SM_CXDRAG) &&
        std::abs(cursor.y - m_pressPoint.y) < ::GetSystemMetrics(SM_CYDRAG))
        return FALSE;
    auto* pPane = dynamic_cast<CVrxPDockingControlBar*>(pBar);
    auto* pTabbed = dynamic_cast<CVrxPBaseTabbedBar*>(GetParent());
    if (pPane == nullptr || !pPane->CanLeaveTabs() || pTabbed == nullptr)
        return FALSE;
    if (!pTabbed->CanFloat() && CountVisibleTabs() < 2)
        return FALSE;
    const int nDockingStyle = pPane->GetDockingStyle();
    const BOOL bOutline = (nDockingStyle & 0x2) != 0;
    // Dragged out in the outline style, the pane floats hidden: only the
    // outline follows the cursor until the release.
    if (nMode == 1 && bOutline)
        bFlag = TRUE;
    if (rectFloat.IsRectEmpty())
        rectFloat = FloatingRectFor(*pPane, nMode, cursor);
    const BOOL bWasHidden = nIndex != activeTab;
    if (bWasHidden)
        pPane->ShowWindow(SW_SHOWNOACTIVATE);
    EndReorderDrag();
    // The group may close itself, and this window with it, once its last
    // tab has gone.
    const HWND hSelf = m_hWnd;
    const HWND hTabbed = pTabbed->GetSafeHwnd();
    // The group floats the pane at its recent floating place (and gives it
    // its caption back); a group that keeps the tab leaves it as it was.
    const CRect recent = pPane->GetDockHistory().recentFloatRect;
    pPane->GetDockHistory().recentFloatRect = rectFloat;
    if (!pTabbed->DetachTabBar(pPane, nIndex, nMode, bFlag))
    {
        pPane->GetDockHistory().recentFloatRect = recent;
        if (bWasHidden)
            pPane->ShowWindow(SW_HIDE);
        return FALSE;
    }
    if (::IsWindow(hSelf))
    {
        if (CountTabs() > 0 && CountVisibleTabs() == 0 && ::IsWindow(hTabbed))
            pTabbed->SetBarShown(FALSE, FALSE, FALSE);
        ArrangeTabs();
    }
    CVrxPMiniFrameWnd* pMiniFrame = nMode == 1 ? pPane->FindMiniFrameParent() : nullptr;
    // Before the outline drag takes the mouse again, the bar's commands
    // catch up with the pane that left.
    if (pMiniFrame != nullptr && bOutline)
    {
        if (::GetCapture() != NULL)
            ::ReleaseCapture();
        pMiniFrame->SetFocus();
        if (::IsWindow(hTabbed))
            ::SendMessage(hTabbed, WM_IDLEUPDATECMDUI, TRUE, 0);
    }
    if (::IsWindow(hSelf) && ::IsWindow(hTabbed) && CountTabs() == 1 && HidesSingleTab())
        HandGroupToLastPane(*pTabbed);
    // A tab dragged out of the strip goes on being dragged in its floating
    // frame, in either docking style.
    if (pMiniFrame != nullptr)
    {
        pMiniFrame->StartMoveDrag(nullptr);
        if (bOutline)
            pMiniFrame->UpdateDragPreview();
        else if ((nDockingStyle & 0x1) != 0)
            pMiniFrame->SetFocus();
    }
    return TRUE;
}

// With its strip hidden a group of one looks like its pane alone: the pane
// takes the group's place, docked or floating, and the emptied group goes.
// A pane the user closed stays in its group rather than coming back.
void CVrxPBaseTabWnd::HandGroupToLastPane(CVrxPBaseTabbedBar& group)
{
    const Tab& last = tabs.front();
    auto* pLast = dynamic_cast<CVrxPDockingControlBar*>(last.window);
    if (pLast == nullptr || !last.visible || group.IsAutoHideMode())
        return;
    CRect rectGroup;
    group.GetWindowRect(&rectGroup);
    CVrxPMiniFrameWnd* pFrame = group.GetMiniFrame();
    auto* pMulti = dynamic_cast<CVrxPMultiMiniFrameWnd*>(pFrame);
    if (pFrame != nullptr && pMulti == nullptr)
    {
        // A frame holds one bar: the pane floats where the group's frame
        // was, and the group's frame goes with the group.
        pFrame->GetWindowRect(&rectGroup);
        pLast->FloatPane(rectGroup);
        return;
    }
    if (pMulti != nullptr)
    {
        pMulti->ReplaceHostedBar(&group, pLast);
        if (!pMulti->GetContainerManager().IsListed(pLast))
            return;
    }
    else
    {
        if (!group.IsDocked() || group.GetDefaultSlider() == nullptr)
            return;
        group.InsertBarInHost(pLast, &group, TRUE);
        if (!group.YieldPlaceTo(pLast))
            return;
    }
    pLast->SetAlignment(group.GetAlignment());
    CWnd* pHost = pMulti != nullptr ? static_cast<CWnd*>(pMulti) : group.GetParent();
    const HWND hGroup = group.GetSafeHwnd();
    pLast->SetParent(pHost);
    pLast->SetCaptionShown(TRUE);
    // The group goes here when it destroys itself empty, and this window
    // with it.
    group.RemoveTabOf(pLast);
    if (::IsWindow(hGroup))
        ::ShowWindow(hGroup, SW_HIDE);
    pHost->ScreenToClient(&rectGroup);
    pLast->PositionBar(nullptr, rectGroup.left, rectGroup.top, rectGroup.Width(), rectGroup.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE, NULL);
    pLast->SetBarShown(TRUE, FALSE, FALSE);
    pLast->RequestHostLayout(NULL);
    pHost->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

// A tab dragged out floats under the cursor where it was held; otherwise
// at its last floating place, or by the cursor when it has floated never.
CRect CVrxPBaseTabWnd::FloatingRectFor(const CVrxPDockingControlBar& pane, int nMode, CPoint cursor) const
{
    const CRect& recent = pane.GetRecentFloatRect();
    CSize size = recent.Size();
    if (size.cx < tearOffMinimum.cx || size.cy < tearOffMinimum.cy)
        size = tearOffMinimum;
    if (nMode != 1 && !recent.IsRectEmpty())
        return recent;
    return CRect(CPoint(cursor.x - m_nCursorOffset, cursor.y), size);
}
