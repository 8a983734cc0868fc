// A dragged floating pane, or a floating frame of several, dropped on another
// floating pane's body joins that pane's frame.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"

#include <algorithm>

BOOL CVrxPMultiMiniFrameWnd::PlanJoin(const CVrxPDockingControlBar* pPane, CPoint pointScreen, BOOL bCaptionJoins,
                                      JoinPlan& plan)
{
    // Ctrl held keeps the pane floating wherever it goes.
    if (pPane == nullptr || !pPane->IsFloating() || ::GetKeyState(VK_CONTROL) < 0)
        return FALSE;
    CVrxPMiniFrameWnd* pOwnFrame = pPane->GetMiniFrame();
    CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(pOwnFrame);
    if (pManager == nullptr)
        return FALSE;
    const CObList& frames = pManager->GetMiniFrames();
    for (POSITION pos = frames.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPMiniFrameWnd* pFrame = dynamic_cast<const CVrxPMiniFrameWnd*>(frames.GetNext(pos));
        if (pFrame == nullptr || pFrame == pOwnFrame || pFrame->GetSafeHwnd() == NULL || !pFrame->IsWindowVisible() ||
            pFrame->IsRolledUp())
            continue;
        // A frame showing one pane stands for it by its caption: the drop
        // joins that pane's tabs.
        if (bCaptionJoins && pFrame->HitTest(pointScreen, TRUE) == HTCAPTION)
            return PlanCaptionJoin(pPane, *pFrame, pointScreen, plan);
        CRect rectClient;
        pFrame->GetClientRect(&rectClient);
        pFrame->ClientToScreen(&rectClient);
        if (!rectClient.PtInRect(pointScreen))
            continue;
        CVrxPDockingControlBar* pTarget =
            dynamic_cast<CVrxPDockingControlBar*>(pFrame->HostedBarAtPoint(pointScreen, TRUE));
        if (pTarget == nullptr || pTarget == pPane || pTarget->GetMiniFrame() != pFrame)
            return FALSE;
        CRect rectTarget;
        pTarget->GetWindowRect(&rectTarget);
        plan.pTarget = pTarget;
        plan.bTabs = pTarget->ClassifyDockPoint(pointScreen, -1) == 3;
        if (plan.bTabs)
        {
            plan.dwSide = 0;
            plan.rect = rectTarget;
            return TRUE;
        }
        // The pane goes to the target's side nearest the point: the first
        // edge band that reaches it as the bands widen.
        const int nReach = std::min(rectTarget.Width(), rectTarget.Height()) / 2 + 1;
        DWORD dwSide = 0;
        int nBand = 1;
        while (nBand <= nReach &&
               !CVrxPDockingUtils::HitTestDockSide(pointScreen, nullptr, nBand, nullptr, FALSE, dwSide, CBRS_ALIGN_ANY,
                                                   &rectTarget))
            nBand++;
        if (nBand > nReach)
            return FALSE;
        const BOOL bAcross = dwSide == CBRS_ALIGN_LEFT || dwSide == CBRS_ALIGN_RIGHT;
        CRect rectRest = rectTarget;
        plan.dwSide = dwSide;
        plan.rect = CVrxPDockingUtils::CutSide(rectRest, dwSide,
                                               (bAcross ? rectTarget.Width() : rectTarget.Height()) / 2);
        return TRUE;
    }
    return FALSE;
}

BOOL CVrxPMultiMiniFrameWnd::PlanCaptionJoin(const CVrxPDockingControlBar* pPane, const CVrxPMiniFrameWnd& frame,
                                             CPoint pointScreen, JoinPlan& plan)
{
    CVrxPDockingControlBar* pTarget = frame.HostedBar();
    if (pTarget == nullptr || pTarget == pPane || pTarget->GetSafeHwnd() == NULL || !pTarget->IsWindowVisible() ||
        pPane->GetTabbedBarClass() == nullptr || frame.CaptionButtonAtPoint(pointScreen) != nullptr)
        return FALSE;
    // As one tab group the two dock only where both may. A pane floating
    // alone in a frame of its own takes no other pane, and only a pane that
    // may float with others joins a floating one.
    if (!pTarget->CanBeTabbed() || !pPane->CanBeTabbed() || !pTarget->CanAcceptMiniFrame(pPane->GetMiniFrame()) ||
        !CVrxPDockingUtils::CanFloatMulti(const_cast<CVrxPDockingControlBar*>(pPane)) ||
        (pTarget->GetAllowedDocking() & CBRS_ALIGN_ANY) != (pPane->GetAllowedDocking() & CBRS_ALIGN_ANY))
        return FALSE;
    plan.pTarget = pTarget;
    plan.bTabs = TRUE;
    plan.dwSide = 0;
    pTarget->GetWindowRect(&plan.rect);
    return TRUE;
}

CVrxPMultiMiniFrameWnd* CVrxPMultiMiniFrameWnd::MultiFrameOf(CVrxPDockingControlBar* pTarget)
{
    CVrxPMiniFrameWnd* pFrame = pTarget != nullptr ? pTarget->GetMiniFrame() : nullptr;
    if (pFrame == nullptr)
        return nullptr;
    if (CVrxPMultiMiniFrameWnd* pMulti = dynamic_cast<CVrxPMultiMiniFrameWnd*>(pFrame))
        return pMulti;
    CRect rect;
    pFrame->GetWindowRect(&rect);
    CVrxPMultiMiniFrameWnd* pMulti = new CVrxPMultiMiniFrameWnd;
    return pMulti->CreateWithPane(pTarget, CWnd::FromHandle(pFrame->ownerFrame), rect) ? pMulti : nullptr;
}

BOOL CVrxPMultiMiniFrameWnd::ApplyJoin(CVrxPDockingControlBar* pPane, const JoinPlan& plan)
{
    CVrxPMiniFrameWnd* pTargetFrame = plan.pTarget != nullptr ? plan.pTarget->GetMiniFrame() : nullptr;
    if (pPane == nullptr || pTargetFrame == nullptr || pTargetFrame == pPane->GetMiniFrame())
        return FALSE;
    if (plan.bTabs)
        return pPane->JoinIntoTabs(plan.pTarget, CVrxPControlBar::dockByMouse, TRUE, nullptr) != nullptr;
    CVrxPMultiMiniFrameWnd* pMulti = MultiFrameOf(plan.pTarget);
    return pMulti != nullptr && pMulti->DockPaneBeside(pPane, plan.pTarget, plan.dwSide);
}

void CVrxPMultiMiniFrameWnd::ReplaceHostedBar(CVrxPBaseControlBar* pOld, CVrxPBaseControlBar* pNew)
{
    auto* pPane = dynamic_cast<CVrxPDockingControlBar*>(pOld);
    auto* pGroup = dynamic_cast<CVrxPDockingControlBar*>(pNew);
    if (pGroup == nullptr || !m_manager.IsListed(pPane) || m_manager.IsListed(pGroup))
        return;
    CRect rect;
    pPane->GetWindowRect(&rect);
    ScreenToClient(&rect);
    pGroup->SetParent(this);
    pGroup->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    if (!m_manager.ReplacePane(pPane, pGroup))
        return;
    RegisterPane(pGroup);
    // The pane goes into the group's tabs, no longer a pane of the frame.
    UnbindPane(pPane, this);
    PanesChanged();
}

BOOL CVrxPMultiMiniFrameWnd::RegisterPane(CVrxPDockingControlBar* pPane)
{
    BindPane(pPane, this);
    return TRUE;
}
