// A floating frame of several panes docks as a whole: its container tree is
// merged into the tree it goes to, so that its panes keep their arrangement
// there, and their splits the shares they had (a tree that grows gives
// its sides more in inverse proportion to their shares), beside a docked pane, at a new site at a frame side or
// beside a pane of another floating frame. Hidden panes stay in the frame,
// which keeps their places and hides.

#include "docking/multi/CVrxPMultiMiniFrameWnd.h"

#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/containers/CVrxPBarContainer.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/moves/CVrxPWindowMoveBatch.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "foundation/VrxPMessages.h"

#include <algorithm>

namespace
{
// The first shown pane of a node's side, or null.
CVrxPDockingControlBar* ShownPaneOf(CVrxPBarContainer* pNode, BOOL bFirst)
{
    if (CVrxPDockingControlBar* pPane = pNode->GetPane(bFirst))
        return pPane->GetSafeHwnd() != NULL && (pPane->GetStyle() & WS_VISIBLE) != 0 ? pPane : nullptr;
    CVrxPBarContainer* pChild = pNode->GetChild(bFirst);
    if (pChild == nullptr)
        return nullptr;
    CVrxPDockingControlBar* pFound = ShownPaneOf(pChild, TRUE);
    return pFound != nullptr ? pFound : ShownPaneOf(pChild, FALSE);
}

// The panes that become tabs when a pane joins a group: a group's own tabs,
// else the pane itself.
std::vector<HWND> JoiningPanes(CVrxPDockingControlBar* pPane)
{
    std::vector<HWND> joining;
    if (const auto* pGroup = dynamic_cast<const CVrxPBaseTabbedBar*>(pPane))
    {
        std::vector<CVrxPDockingControlBar*> tabs;
        pGroup->CollectTabbedBars(tabs);
        for (CVrxPDockingControlBar* pTab : tabs)
            joining.push_back(pTab->GetSafeHwnd());
    }
    else
        joining.push_back(pPane->GetSafeHwnd());
    return joining;
}

BOOL SideHolds(CVrxPBarContainer* pNode, BOOL bFirst, CVrxPDockingControlBar* pPane)
{
    if (pNode->GetPane(bFirst) == pPane)
        return TRUE;
    CVrxPBarContainer* pChild = pNode->GetChild(bFirst);
    return pChild != nullptr && (pChild->FindNode(pPane, CVrxPBarContainer::byFirstPane) != nullptr ||
                                 pChild->FindNode(pPane, CVrxPBarContainer::bySecondPane) != nullptr);
}
} // namespace

void CVrxPMultiMiniFrameWnd::CollectShares(CVrxPBarContainer* pNode, std::vector<SplitShare>& shares)
{
    if (pNode == nullptr)
        return;
    CVrxPDockingControlBar* pFirst = ShownPaneOf(pNode, TRUE);
    CVrxPDockingControlBar* pSecond = ShownPaneOf(pNode, FALSE);
    if (pFirst != nullptr && pSecond != nullptr)
        shares.push_back({pFirst, pSecond, pNode->FirstShare()});
    CollectShares(pNode->GetChild(TRUE), shares);
    CollectShares(pNode->GetChild(FALSE), shares);
}

void CVrxPMultiMiniFrameWnd::ApplyShares(CVrxPBarContainer* pRoot, const std::vector<SplitShare>& shares)
{
    for (const SplitShare& share : shares)
        for (CVrxPBarContainer* pNode = pRoot; pNode != nullptr;)
        {
            if (SideHolds(pNode, TRUE, share.pFirst) && SideHolds(pNode, FALSE, share.pSecond))
            {
                pNode->SetFirstShare(share.nShare);
                break;
            }
            const BOOL bFirst = SideHolds(pNode, TRUE, share.pFirst);
            pNode = bFirst == SideHolds(pNode, TRUE, share.pSecond) ? pNode->GetChild(bFirst) : nullptr;
        }
}

BOOL CVrxPMultiMiniFrameWnd::CanBeAcceptedBy(const CVrxPBaseControlBar* pBar) const
{
    if (pBar == nullptr)
        return FALSE;
    const std::vector<CVrxPDockingControlBar*> panes = GetPanes();
    return std::any_of(panes.begin(), panes.end(), [pBar](const CVrxPDockingControlBar* pPane) {
        return pPane->CanAcceptBar(pBar) && pBar->CanAcceptBar(pPane);
    });
}

std::vector<CVrxPDockingControlBar*> CVrxPMultiMiniFrameWnd::ReleaseCarried(
    const std::vector<CVrxPDockingControlBar*>& panes, const CVrxPBarContainerManager& manager)
{
    std::vector<CVrxPDockingControlBar*> carried;
    for (CVrxPDockingControlBar* pPane : panes)
        if (manager.IsListed(pPane))
        {
            UnbindPane(pPane, this);
            carried.push_back(pPane);
        }
    return carried;
}

int CVrxPMultiMiniFrameWnd::DockHostedBarNow(int nMode, CVrxPDockingControlBar* pTarget, int nHow)
{
    CVrxPFrameBarManager* pBarManager = BarManager();
    DropPlan plan;
    if (pBarManager == nullptr || (nMode == 2 && (pTarget == nullptr || !pTarget->CanBeTabbed() ||
                                                  !HostedBarCanJoinTabs())) ||
        !PendingDropFor(nMode, pTarget, plan))
        return 1;
    // A request outside a drag leaves the frame of hidden panes where it is.
    if (nHow != 5)
        RememberFloatRect();
    const HWND hWnd = m_hWnd;
    const std::vector<CVrxPDockingControlBar*> panes = GetPanes();
    // Floated again, each pane comes back to its place here: the frame
    // waits for them, hidden.
    for (CVrxPDockingControlBar* pPane : panes)
        pPane->RememberRecentDockPlace();
    if (nMode == 2)
    {
        // Each pane leaving may end the frame, and a tab group that joins
        // ends itself; what was hidden stays hidden among the tabs.
        for (CVrxPDockingControlBar* pPane : panes)
        {
            const BOOL bHidden = (pPane->GetStyle() & WS_VISIBLE) == 0;
            const std::vector<HWND> joining = JoiningPanes(pPane);
            if (pPane->JoinIntoTabs(pTarget, CVrxPControlBar::dockByMouse, FALSE, nullptr) == nullptr || !bHidden)
                continue;
            for (HWND hJoined : joining)
                if (auto* pJoined = ::IsWindow(hJoined) ? dynamic_cast<CVrxPDockingControlBar*>(
                                                              CWnd::FromHandlePermanent(hJoined))
                                                        : nullptr)
                    if (CVrxPBaseTabbedBar* pGroup = pJoined->GetTabbedBar())
                        pGroup->ShowTab(pJoined, FALSE);
        }
        if (::IsWindow(hWnd))
            SendMessage(VrxPMSG_CHECKEMPTYMINIFRAME);
        return 0;
    }
    std::vector<SplitShare> shares;
    CollectShares(m_manager.GetRootContainer(), shares);
    CVrxPBarContainerManager* pDocked = nullptr;
    if (pTarget != nullptr)
    {
        if (!pTarget->CanAcceptMiniFrame(this) || !pTarget->TakeContainerManager(&m_manager, plan.dwSide))
            return 1;
        pDocked = pTarget->GetDefaultSlider()->GetContainerManager();
    }
    else
    {
        CVrxPSlider* pSlider = CVrxPDockingControlBar::CreateDefaultSlider(plan.dwSide, CWnd::FromHandle(ownerFrame));
        if (pSlider == nullptr)
            return 1;
        // The group takes the thickness it had floating, within the share of
        // the frame a docked side may take.
        CRect rectRoot;
        m_manager.GetRootRect(rectRoot);
        pBarManager->LimitDockedSize(rectRoot, plan.dwSide);
        CVrxPWindowMoveBatch batch(20);
        HDWP hdwp = batch.GetHandle();
        m_manager.ResizeRoot(rectRoot, hdwp);
        batch.Apply(hdwp);
        // At the edge inside the toolbars the group goes before every
        // pane docked there; at the free area's edge, after them.
        if (plan.bInner)
            pBarManager->AddBar(pSlider, FALSE, FALSE, TRUE);
        if (!pSlider->MergeManager(&m_manager, plan.bInner))
        {
            pBarManager->RemoveBarFromList(pSlider);
            pSlider->DestroyWindow();
            return 1;
        }
        if (!plan.bInner)
            pBarManager->AddBar(pSlider, TRUE, FALSE, FALSE);
        pDocked = pSlider->GetContainerManager();
    }
    const std::vector<CVrxPDockingControlBar*> carried = ReleaseCarried(panes, *pDocked);
    for (CVrxPDockingControlBar* pPane : carried)
        pPane->OnDockedByFrame();
    SendMessage(VrxPMSG_CHECKEMPTYMINIFRAME);
    if (::IsWindow(hWnd))
    {
        SetWindowPos(nullptr, GetRecentRect().left, GetRecentRect().top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        EnableRollUp();
    }
    if (carried.empty())
        return 0;
    carried.front()->RequestHostLayout(NULL);
    ApplyShares(pDocked->GetRootContainer(), shares);
    // Docked by its rest while the button is still down, the group's first
    // pane goes on being dragged, docked now.
    if (nHow == 1)
        carried.front()->BeginDragFromCursor(FALSE);
    return 0;
}

CVrxPBaseControlBar* CVrxPMultiMiniFrameWnd::DockByTracker(BOOL& bDone)
{
    bDone = FALSE;
    if (!IsOverDockingArea())
        return nullptr;
    const HWND hFocus = ::GetFocus();
    CVrxPDockingControlBar* pTarget = m_pendingDrop.pTarget;
    // A pane of another floating frame takes the panes into that frame; a
    // pane floating alone into its tabs, or with its frame made one of
    // several panes beside it.
    const BOOL bTabs = m_pendingDrop.kind == DropPlan::joinTabs;
    if (pTarget != nullptr && pTarget->IsFloating() &&
        (!bTabs || dynamic_cast<CVrxPMultiMiniFrameWnd*>(pTarget->GetMiniFrame()) != nullptr))
    {
        CVrxPMultiMiniFrameWnd* pOther = MultiFrameOf(pTarget);
        bDone = pOther != nullptr && pOther->AcceptMiniFrame(this, 5) == 0;
    }
    else
        bDone = DockHostedBarNow(bTabs ? 2 : 1, pTarget, 5) == 0;
    if (hFocus != NULL && ::IsWindow(hFocus) && ::GetFocus() != hFocus)
        ::SetFocus(hFocus);
    return nullptr;
}

int CVrxPMultiMiniFrameWnd::AcceptMiniFrame(CVrxPMultiMiniFrameWnd* pOther, int nHow)
{
    CVrxPDockingControlBar* pFirst = pOther != nullptr ? pOther->m_manager.GetFirstVisiblePane() : nullptr;
    if (pOther == this || pFirst == nullptr || pFirst->GetAllowedDocking() == 0 || (nHow != 1 && nHow != 5))
        return 1;
    CVrxPDockingControlBar* pTarget = nullptr;
    DWORD dwSide = 0;
    BOOL bTabs = FALSE;
    if (!FindDropTarget(pOther->m_pendingDrop, pTarget, dwSide, bTabs))
        return 1;
    const HWND hOther = pOther->GetSafeHwnd();
    const std::vector<CVrxPDockingControlBar*> panes = pOther->GetPanes();
    std::vector<SplitShare> shares;
    CollectShares(pOther->m_manager.GetRootContainer(), shares);
    if (bTabs ? !m_manager.MergeManagerIntoTabs(pTarget, &pOther->m_manager)
              : !m_manager.MergeManagerBeside(pTarget, dwSide, &pOther->m_manager, TRUE))
        return 1;
    if (::IsWindow(hOther))
        for (CVrxPDockingControlBar* pPane : pOther->ReleaseCarried(panes, m_manager))
            RegisterPane(pPane);
    if (::IsWindow(hOther))
        pOther->SendMessage(VrxPMSG_CHECKEMPTYMINIFRAME);
    if (::IsWindow(hOther))
    {
        const CRect rectRecent = pOther->GetRecentRect();
        pOther->SetWindowPos(nullptr, rectRecent.left, rectRecent.top, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    PanesChanged();
    ApplyShares(m_manager.GetRootContainer(), shares);
    if (!IsWindowVisible())
        ShowAboveOwner();
    EnableRollUp();
    return 0;
}

BOOL CVrxPMultiMiniFrameWnd::FindDropTarget(const DropPlan& plan, CVrxPDockingControlBar*& pTarget, DWORD& dwSide,
                                            BOOL& bTabs)
{
    pTarget = plan.pTarget;
    dwSide = plan.dwSide;
    bTabs = plan.kind == DropPlan::joinTabs;
    if (m_manager.IsListed(pTarget))
        return TRUE;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    dwSide = CBRS_ALIGN_LEFT;
    BOOL bInTabArea = FALSE;
    BOOL bOnCaption = FALSE;
    pTarget = nullptr;
    CVrxPDockingUtils::FindContainerTarget(&m_manager, cursor, pTarget, dwSide, bInTabArea, bOnCaption);
    bTabs = bInTabArea || bOnCaption;
    return pTarget != nullptr;
}

BOOL CVrxPMultiMiniFrameWnd::AcceptBar(CVrxPDockingControlBar* pBar)
{
    CVrxPDockingControlBar* pTarget = nullptr;
    DWORD dwSide = 0;
    BOOL bTabs = FALSE;
    if (pBar == nullptr || !FindDropTarget(pBar->m_pendingDrop, pTarget, dwSide, bTabs) || pTarget == pBar)
        return TRUE;
    const BOOL bFailed = !DockPaneBeside(pBar, pTarget, dwSide);
    EnableRollUp();
    if (!bFailed && pBar->TakesFocusWhenFloated())
        pBar->SetFocus();
    LayoutHostedBar();
    return bFailed;
}

LRESULT CVrxPMultiMiniFrameWnd::OnCheckEmptyMiniFrame(WPARAM, LPARAM)
{
    if (CVrxPBarContainer* pRoot = m_manager.GetRootContainer())
        pRoot->ReleaseUnusedNodes();
    // A pane that left remembers its place here while it refers to a node:
    // the frame stays, hidden, for its return.
    if (m_manager.IsEmpty() && m_manager.SumRefCounts() == 0)
    {
        SendMessage(WM_CANCELMODE);
        DestroyWindow();
    }
    else
    {
        PanesChanged();
        if (m_manager.CountVisiblePanes() == 0)
        {
            ShowWindow(SW_HIDE);
            SendMessage(WM_CANCELMODE);
        }
    }
    return 0;
}

void CVrxPMultiMiniFrameWnd::FindDropRect(CWnd* pDragged, CPoint point, CRect& rect, BOOL& bDrawAsTab,
                                          CVrxPDockingControlBar*& pTarget)
{
    rect.SetRectEmpty();
    bDrawAsTab = FALSE;
    pTarget = nullptr;
    if (IsRolledUp())
        return;
    CVrxPDockingUtils::CalcExpectedContainerRect(&m_manager, pDragged, point,
                                                 rect, bDrawAsTab, pTarget);
}
