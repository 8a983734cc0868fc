// How a floating frame's pane docks when a drag ends or a dock is asked
// for: the drop the drag planned last is carried out, beside a docked pane,
// at a frame side, into a pane's tabs or into another floating frame.

#include "docking/CVrxPMiniFrameWnd.h"

#include "docking/CVrxPControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"

// Carries out the docking of a floating frame's lead pane from a drop plan kept in m_pendingDrop.
// A drag's release calls DockHostedBarAtDrop on the plan already there, while DockHostedBarNow
// first settles a plan for the asked mode and target, stores it and then takes the same path.
// DockByTracker applies the plan, through a join when the target floats and through the pane
// itself otherwise. The frame may be gone once a drop is applied, so nothing afterwards may rely
// on its members.
BOOL CVrxPMiniFrameWnd::IsRequestOf(const DropPlan& plan, const CVrxPDockingControlBar* pTarget)
{
    return plan.pTarget == pTarget &&
           (plan.kind == DropPlan::besidePane || (pTarget == nullptr && plan.kind == DropPlan::frameSide));
}

void CVrxPMiniFrameWnd::FindDropRect(CWnd*, CPoint, CRect& rect, BOOL& bDrawAsTab,
                                     CVrxPDockingControlBar*& pTarget)
{
    rect.SetRectEmpty();
    bDrawAsTab = FALSE;
    pTarget = nullptr;
}

BOOL CVrxPMiniFrameWnd::CanBeAcceptedBy(const CVrxPBaseControlBar* pBar) const
{
    const CVrxPBaseControlBar* pHosted = GetHostedBar();
    return pBar != nullptr && pHosted != nullptr && pBar->CanAcceptBar(pHosted);
}

BOOL CVrxPMiniFrameWnd::IsOverDockingArea() const
{
    // A held key makes GetKeyState negative, so Ctrl at the moment of docking refuses even a
    // planned drop, including one asked for through DockHostedBarNow.
    if (::GetKeyState(VK_CONTROL) < 0)
        return FALSE;
    return BarManager() == nullptr || m_pendingDrop.kind != DropPlan::floatAt;
}

BOOL CVrxPMiniFrameWnd::PendingDropFor(int nMode, CVrxPDockingControlBar* pTarget, DropPlan& plan) const
{
    if (nMode == 2)
    {
        // Joining tabs needs no place: the target's group takes the panes.
        plan = DropPlan();
        plan.kind = DropPlan::joinTabs;
        plan.pTarget = pTarget;
        if (pTarget != nullptr)
            pTarget->GetWindowRect(&plan.rect);
        return pTarget != nullptr;
    }
    // Mode 1 reuses the pending plan if it fits the target, else plans once more at the cursor.
    // With a joinTabs plan pending for pane A, a mode 1 request for A replans and succeeds only if
    // the cursor now gives besidePane on A. Modes other than 1 and 2 are refused.
    plan = m_pendingDrop;
    if (nMode != 1 || IsRequestOf(plan, pTarget))
        return nMode == 1;
    CVrxPDockingControlBar* pPane = LeadPane();
    if (pPane == nullptr)
        return FALSE;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    plan = PlanDropAt(pPane, cursor);
    return IsRequestOf(plan, pTarget);
}

CVrxPBaseControlBar* CVrxPMiniFrameWnd::DockHostedBarAtDrop(BOOL& bDone)
{
    bDone = FALSE;
    if (BarManager() == nullptr)
        return nullptr;
    return DockByTracker(bDone);
}

CVrxPBaseControlBar* CVrxPMiniFrameWnd::DockByTracker(BOOL& bDone)
{
    CVrxPDockingControlBar* pPane = LeadPane();
    if (pPane == nullptr || !IsOverDockingArea())
        return nullptr;
    const DropPlan plan = m_pendingDrop;
    if (plan.pTarget != nullptr && plan.pTarget->IsFloating())
    {
        CVrxPMultiMiniFrameWnd::JoinPlan join;
        join.pTarget = plan.pTarget;
        join.dwSide = plan.dwSide;
        join.rect = plan.rect;
        join.bTabs = plan.kind == DropPlan::joinTabs;
        bDone = CVrxPMultiMiniFrameWnd::ApplyJoin(pPane, join);
    }
    else
        bDone = pPane->ApplyDrop(plan);
    return bDone ? pPane : nullptr;
}

// Returns 0 once the pane is docked and 1 when the request is refused or the drop fails. A
// floating target is refused in either mode.
int CVrxPMiniFrameWnd::DockHostedBarNow(int nMode, CVrxPDockingControlBar* pTarget, int /*nHow*/)
{
    CVrxPDockingControlBar* pPane = LeadPane();
    DropPlan plan;
    if (pPane == nullptr || (nMode == 2 && (pTarget == nullptr || !pTarget->CanBeTabbed())) ||
        (pTarget != nullptr && pTarget->IsFloating()) || !PendingDropFor(nMode, pTarget, plan))
        return 1;
    // Read first, because LeaveDragMode clears m_bMoving and the drag has to be resumed from the
    // docked bar below.
    const BOOL bWasMoving = m_bMoving;
    if (bWasMoving)
        LeaveDragMode();
    // DockByTracker takes its plan from this field, not from an argument.
    m_pendingDrop = plan;
    BOOL bDone = FALSE;
    CVrxPBaseControlBar* pDocked = DockHostedBarAtDrop(bDone);
    if (pDocked == nullptr)
        return bDone ? 0 : 1;
    pDocked->RequestHostLayout(NULL);
    // The button is still down: the pane goes on being dragged, docked now.
    if (auto* pBar = dynamic_cast<CVrxPControlBar*>(pDocked); bWasMoving && pBar != nullptr)
        pBar->BeginDragFromCursor(FALSE);
    return 0;
}

void CVrxPMiniFrameWnd::ReplaceHostedBar(CVrxPBaseControlBar* pOld, CVrxPBaseControlBar* pNew)
{
    RegisterFloatingBar(pOld, FALSE);
    // A null pNew, or one of another type, leaves the matching field null.
    if (pOld != nullptr && pOld == m_pPane)
        m_pPane = dynamic_cast<CVrxPDockingControlBar*>(pNew);
    if (pOld != nullptr && pOld == m_pBar)
        m_pBar = dynamic_cast<CVrxPControlBar*>(pNew);
    RegisterFloatingBar(pNew, TRUE);
    DisableRollUp();
}
