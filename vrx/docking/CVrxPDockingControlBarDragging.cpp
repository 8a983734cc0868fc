// Dragging a docked pane by its caption. In the move-at-once style the pane
// floats once the cursor passes the drag distance, and its floating frame
// carries the drag on. Otherwise an outline (or the markers) shows where the
// pane would go, and the drop docks it at a frame edge, beside another pane,
// as a tab of another pane, or floats it at the outline.

#include "docking/CVrxPDockingControlBar.h"

#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPDragTracker.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/VrxPTabJoinPoint.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"

#include <climits>
#include <cstdlib>

namespace
{
// The side of rect whose edge lies nearest the point.
DWORD NearestSide(const CRect& rect, CPoint point)
{
    const struct
    {
        DWORD dwSide;
        int nDistance;
    } sides[] = {{CBRS_ALIGN_LEFT, std::abs(point.x - rect.left)},
                 {CBRS_ALIGN_RIGHT, std::abs(rect.right - point.x)},
                 {CBRS_ALIGN_TOP, std::abs(point.y - rect.top)},
                 {CBRS_ALIGN_BOTTOM, std::abs(rect.bottom - point.y)}};
    DWORD dwSide = CBRS_ALIGN_LEFT;
    int nBest = sides[0].nDistance;
    for (const auto& side : sides)
        if (side.nDistance < nBest)
        {
            nBest = side.nDistance;
            dwSide = side.dwSide;
        }
    return dwSide;
}

// The half of rect at the given side.
CRect HalfAt(const CRect& rect, DWORD dwSide)
{
    CRect half = rect;
    switch (dwSide)
    {
    case CBRS_ALIGN_LEFT: half.right = rect.left + rect.Width() / 2; break;
    case CBRS_ALIGN_RIGHT: half.left = rect.right - rect.Width() / 2; break;
    case CBRS_ALIGN_TOP: half.bottom = rect.top + rect.Height() / 2; break;
    default: half.top = rect.bottom - rect.Height() / 2; break;
    }
    return half;
}

// A pane docked at the free area's edge goes inside those already docked
// there; at the edge inside the toolbars, outside them.
CRect FrameSideRect(const CVrxPFrameBarManager& manager, CWnd* pFrame, DWORD dwSide, BOOL bInner, int nThickness)
{
    CRect rectFree = bInner ? manager.GetInnerRect() : manager.GetOuterRect();
    CRect rectDock = CVrxPDockingUtils::CutSide(rectFree, dwSide, nThickness);
    manager.LimitDockedSize(rectDock, dwSide);
    pFrame->ClientToScreen(&rectDock);
    return rectDock;
}

// A docked pane takes a dragged pane beside it; a pane floating in a frame
// of several only one that may share a floating frame.
BOOL IsDropTarget(const CVrxPDockingControlBar* pPane, const CVrxPDockingControlBar* pDragged)
{
    return pPane != nullptr && pPane != pDragged &&
           (pPane->GetDefaultSlider() != nullptr ||
            (pPane->IsInMultiPaneFrame() && (pDragged->GetBarStyle() & CVrxPBaseControlBar::styleFloatMulti) != 0));
}

// The guide is asked for anew: the one the drag began with may be gone.
void HideGuideOf(CWnd* pFrame)
{
    CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(pFrame);
    if (pManager != nullptr && pManager->IsSmartDockingGuideShown())
        pManager->GetSmartDockingGuide()->Hide();
}

} // namespace

CRect CVrxPDockingControlBar::FloatRectAt(CPoint pointScreen, CPoint pointGrab) const
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CRect& rectRecent = GetDockHistory().recentFloatRect;
    const CSize sizeFloat = rectRecent.Width() >= floatingWidth / 2 && rectRecent.Height() >= minimumHeight
                                ? rectRecent.Size()
                                : CSize(floatingWidth, rectWindow.Height());
    return CRect(CPoint(pointScreen.x - (pointGrab.x - rectWindow.left), pointScreen.y - (pointGrab.y - rectWindow.top)),
                 sizeFloat);
}

CVrxPDockingControlBar::DropPlan CVrxPDockingControlBar::PlanDrop(CPoint pointScreen, CPoint pointGrab) const
{
    DropPlan plan;
    plan.rect = FloatRectAt(pointScreen, pointGrab);
    // Ctrl held keeps the pane floating wherever it goes.
    if (::GetKeyState(VK_CONTROL) < 0)
        return plan;
    CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(DockFrame());
    if (pManager == nullptr)
        return plan;
    // Over another docked pane the drop goes beside it near one of its
    // edges, or joins its tabs on its caption or tab strip; over a pane of
    // a floating frame of several, the frame takes it at that pane's side
    // nearest the cursor.
    CVrxPBaseControlBar* pBar =
        pManager->BarFromPoint(pointScreen, 0, TRUE, RUNTIME_CLASS(CVrxPDockingControlBar), TRUE, this);
    CVrxPDockingControlBar* pPane = dynamic_cast<CVrxPDockingControlBar*>(pBar);
    const int nCode = IsDropTarget(pPane, this) ? pPane->ClassifyDockPoint(pointScreen, -1) : 0;
    if (nCode == 3 && PlanTabJoin(pPane, plan))
        return plan;
    if (nCode != 0 && pPane->GetDefaultSlider() != nullptr)
    {
        PlanBesidePane(pPane, pointScreen, plan);
        return plan;
    }
    if (nCode != 0)
    {
        CRect rectTarget;
        pPane->GetWindowRect(&rectTarget);
        plan.kind = DropPlan::besidePane;
        plan.pTarget = pPane;
        plan.dwSide = NearestSide(rectTarget, pointScreen);
        plan.rect = HalfAt(rectTarget, plan.dwSide);
        return plan;
    }
    DWORD dwSide = 0;
    BOOL bInner = FALSE;
    if (!pManager->IsPointNearDockSite(pointScreen, dwSide, bInner) || (dwSide & GetAllowedDocking()) == 0)
        return plan;
    plan.kind = DropPlan::frameSide;
    plan.dwSide = dwSide;
    plan.bInner = bInner;
    plan.rect = FrameSideRect(*pManager, DockFrame(), dwSide, plan.bInner, GetHeight());
    return plan;
}

CVrxPDockingControlBar::DropPlan CVrxPDockingControlBar::PlanMarkerDrop(CPoint pointScreen, CPoint pointGrab,
                                                                        CVrxPSmartDockingGuide& guide) const
{
    using Layout = CVrxPSmartDockingLayout;
    DropPlan plan;
    plan.rect = FloatRectAt(pointScreen, pointGrab);
    CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(DockFrame());
    if (pManager == nullptr || ::GetKeyState(VK_CONTROL) < 0)
    {
        guide.ShowCentralGroup(FALSE);
        guide.HitTestMarkers(CPoint(INT_MIN, INT_MIN));
        return plan;
    }
    // The marker under the cursor first: a side marker hides the bars
    // below it. The diamond stands over the docked pane under the cursor,
    // else over the free area, where its centre has nothing to join.
    guide.HitTestMarkers(pointScreen);
    CVrxPBaseControlBar* pBar =
        pManager->BarFromPoint(pointScreen, 0, TRUE, RUNTIME_CLASS(CVrxPDockingControlBar), TRUE, this);
    CVrxPDockingControlBar* pPane = dynamic_cast<CVrxPDockingControlBar*>(pBar);
    if (!IsDropTarget(pPane, this))
        pPane = nullptr;
    // Its caption and its tab strip join it as a tab without a marker: the
    // markers give way to the tabbed highlight.
    if (pPane != nullptr && VrxPIsTabJoinPoint(*pPane, pointScreen) && PlanTabJoin(pPane, plan))
    {
        guide.ShowMarkers(FALSE);
        guide.HitTestMarkers(CPoint(INT_MIN, INT_MIN));
        return plan;
    }
    guide.ShowMarkers(TRUE);
    CRect rectTarget;
    if (pPane != nullptr)
    {
        pPane->GetWindowRect(&rectTarget);
        guide.PlaceCentralGroup(rectTarget, m_pTabbedBarClass != nullptr ? 1 : 0, CBRS_ALIGN_ANY);
    }
    else
    {
        pManager->GetClientAreaRect(rectTarget);
        DockFrame()->ClientToScreen(&rectTarget);
        guide.PlaceCentralGroup(rectTarget, CanBecomeTabbedDocument() ? 1 : 0, GetAllowedDocking());
    }
    guide.ShowCentralGroup(TRUE);
    const int nMarker = guide.HitTestMarkers(pointScreen);
    // Over the free area of an MDI frame that shows bars as tabbed
    // documents, the centre makes the pane one.
    if (nMarker == Layout::centre && pPane == nullptr)
    {
        if (CanBecomeTabbedDocument())
        {
            plan.kind = DropPlan::tabbedDocument;
            plan.rect = rectTarget;
        }
        return plan;
    }
    const DWORD dwSide = Layout::SideOf(nMarker);
    switch (Layout::DropFor(nMarker, pPane != nullptr))
    {
    case Layout::dropFrameEdge:
        if ((dwSide & GetAllowedDocking()) == 0)
            break;
        plan.kind = DropPlan::frameSide;
        plan.dwSide = dwSide;
        // The side markers stand for the edges inside the toolbars, the
        // diamond's arrows for the edges of the free area.
        plan.bInner = nMarker <= Layout::sideBottom;
        plan.rect = FrameSideRect(*pManager, DockFrame(), dwSide, plan.bInner, GetHeight());
        break;
    case Layout::dropBesideTarget:
        plan.kind = DropPlan::besidePane;
        plan.pTarget = pPane;
        plan.dwSide = dwSide;
        plan.rect = HalfAt(rectTarget, dwSide);
        break;
    case Layout::dropIntoTabs:
        if (m_pTabbedBarClass == nullptr)
            break;
        plan.kind = DropPlan::joinTabs;
        plan.pTarget = pPane;
        plan.rect = rectTarget;
        break;
    default:
        break;
    }
    return plan;
}

// Only near one of the docked pane's edges, in the part its container would
// give the dragged pane there, as for any window dragged over it; from
// deeper inside the pane the drop floats.
void CVrxPDockingControlBar::PlanBesidePane(CVrxPDockingControlBar* pPane, CPoint pointScreen, DropPlan& plan) const
{
    CVrxPBarContainerManager* pManager = pPane->GetDefaultSlider()->GetContainerManager();
    if (pManager == nullptr)
        return;
    CRect rectTarget;
    pPane->GetWindowRect(&rectTarget);
    DWORD dwSide = 0;
    if (!CVrxPDockingUtils::HitTestDockSide(pointScreen, nullptr, CVrxPDockingUtils::dockSensitivity, nullptr, FALSE,
                                            dwSide, CBRS_ALIGN_ANY, &rectTarget))
        return;
    CRect rect;
    BOOL bAsTab = FALSE;
    CVrxPDockingControlBar* pTarget = nullptr;
    CVrxPDockingUtils::CalcExpectedContainerRect(pManager, const_cast<CVrxPDockingControlBar*>(this), pointScreen, rect,
                                                 bAsTab, pTarget);
    if (pTarget != pPane || bAsTab || rect.IsRectEmpty())
        return;
    plan.kind = DropPlan::besidePane;
    plan.pTarget = pPane;
    plan.dwSide = dwSide;
    plan.rect = rect;
}

BOOL CVrxPDockingControlBar::PlanTabJoin(CVrxPDockingControlBar* pPane, DropPlan& plan) const
{
    // On its caption or its tab strip the drop joins it as a tab.
    if (m_pTabbedBarClass == nullptr)
        return FALSE;
    CVrxPBaseTabbedBar* pTabbed = dynamic_cast<CVrxPBaseTabbedBar*>(pPane);
    if (pTabbed == nullptr)
        pTabbed = pPane->GetTabbedBar();
    if (pTabbed != nullptr && !pTabbed->CanAcceptBar(this))
        return FALSE;
    plan.kind = DropPlan::joinTabs;
    plan.pTarget = pPane;
    pPane->GetWindowRect(&plan.rect);
    return TRUE;
}

BOOL CVrxPDockingControlBar::ApplyDrop(const DropPlan& plan)
{
    if (plan.kind == DropPlan::floatAt)
        return FloatBar(plan.rect, dockAfterOutline, TRUE);
    m_pendingDrop = plan;
    BOOL bDone = FALSE;
    DockAtDropTarget(bDone);
    return bDone;
}

CVrxPBaseControlBar* CVrxPDockingControlBar::DockAtDropTarget(BOOL& bDone)
{
    bDone = FALSE;
    const DropPlan plan = m_pendingDrop;
    m_pendingDrop = DropPlan();
    if (plan.pTarget == this || ::GetKeyState(VK_CONTROL) < 0)
        return nullptr;
    switch (plan.kind)
    {
    case DropPlan::frameSide:
        bDone = DockAtFrameSide(plan.dwSide, &plan.rect, 1, 0, -1, plan.bInner);
        return nullptr;
    case DropPlan::besidePane:
        if (auto* pFrame = dynamic_cast<CVrxPMultiMiniFrameWnd*>(plan.pTarget->FindMiniFrameParent()))
        {
            // The frame takes the pane where the drag showed it.
            m_pendingDrop = plan;
            bDone = !pFrame->AcceptBar(this);
            m_pendingDrop = DropPlan();
            return this;
        }
        bDone = DockToTarget(plan.pTarget, &plan.rect, dockAtRect);
        return nullptr;
    case DropPlan::joinTabs:
    {
        if (plan.pTarget == nullptr || !plan.pTarget->CanAcceptBar(this) || !CanBeTabbed())
            return nullptr;
        CVrxPDockingControlBar* pHolder = JoinIntoTabs(plan.pTarget, dockAfterOutline, TRUE, nullptr);
        bDone = pHolder != nullptr;
        return pHolder;
    }
    case DropPlan::tabbedDocument:
    {
        // A group hands its tabs over and may be gone: nothing of it is
        // read afterwards, and no other pane docks beside it.
        const BOOL bGroup = dynamic_cast<CVrxPBaseTabbedBar*>(this) != nullptr;
        MakeTabbedDocument(FALSE);
        bDone = !bGroup && GetDocumentChild() != nullptr;
        return nullptr;
    }
    default: return nullptr;
    }
}

CVrxPDragTracker::ExpectedDrop CVrxPDockingControlBar::DropPlan::Expected() const
{
    CVrxPDragTracker::ExpectedDrop drop;
    if (kind == floatAt)
        return drop;
    drop.rect = rect;
    drop.bDrawAsTab = kind == joinTabs;
    drop.pTarget = pTarget;
    return drop;
}

BOOL CVrxPDockingControlBar::HitTestDropTarget(int nThreshold, CVrxPBaseControlBar*& pTarget)
{
    pTarget = nullptr;
    CVrxPMiniFrameWnd* pMiniFrame = FindMiniFrameParent();
    CVrxPFrameBarManager* pManager =
        CVrxPDockingUtils::LocateBarManager(pMiniFrame != nullptr ? static_cast<CWnd*>(pMiniFrame) : GetParent());
    if (pManager == nullptr)
        return FALSE;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    return pManager->ClassifyDockTarget(cursor, nThreshold, GetAllowedDocking(), pTarget, this);
}

void CVrxPDockingControlBar::BeginDragFromCursor(BOOL)
{
    if (!m_bDocked || IsFloating() || m_bAutoHide || !CanFloat())
        return;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    if ((GetDockingStyle() & CVrxPFrameBarManager::moveAtOnceStyle) != 0)
        BeginCaptionDrag(cursor);
    else
        RunCaptionDrag(cursor);
}

void CVrxPDockingControlBar::DrawDragFrame(const CRect& rect, const CRect& rectLast)
{
    CVrxPDragTracker::InvertOnScreen(&rect, 1, &rectLast, 1);
}

BOOL CVrxPDockingControlBar::PrepareFloat(const CRect&, int nMethod)
{
    if (nMethod == dockByMouse)
        m_bCaptionDragPending = FALSE;
    return TRUE;
}

void CVrxPDockingControlBar::BeginCaptionDrag(CPoint pointGrab)
{
    m_bCaptionDragPending = TRUE;
    m_pointCaptionGrab = pointGrab;
    SetCapture();
}

void CVrxPDockingControlBar::EndCaptionDrag()
{
    m_bCaptionDragPending = FALSE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void CVrxPDockingControlBar::ContinueCaptionDrag(CPoint pointScreen, BOOL bButtonDown)
{
    if (::GetCapture() != m_hWnd || !bButtonDown)
    {
        EndCaptionDrag();
        return;
    }
    // A press that barely moves is a click, not a drag.
    if (std::abs(pointScreen.x - m_pointCaptionGrab.x) <= ::GetSystemMetrics(SM_CXDRAG) &&
        std::abs(pointScreen.y - m_pointCaptionGrab.y) <= ::GetSystemMetrics(SM_CYDRAG))
        return;
    EndCaptionDrag();
    if (!m_bDocked || IsFloating() || m_bAutoHide || !CanFloat())
        return;
    if ((GetDockingStyle() & CVrxPFrameBarManager::moveAtOnceStyle) != 0)
        FloatUnderCursor();
    else
        RunCaptionDrag(m_pointCaptionGrab);
}

void CVrxPDockingControlBar::FloatUnderCursor()
{
    CRect rectPane;
    GetWindowRect(&rectPane);
    const CSize grab = m_pointCaptionGrab - rectPane.TopLeft();
    if (!FloatBar(GetDockHistory().recentFloatRect, dockByMouse, TRUE) || !IsFloating())
        return;
    // The frame's caption takes the place of the pane's own under the
    // cursor; a frame narrower than the grab is held at its middle. The
    // cursor is where the frame's drag counts its moves from: making the
    // frame takes time, and the cursor may have gone on meanwhile.
    CVrxPMiniFrameWnd* pMiniFrame = m_pMiniFrame;
    pMiniFrame->StartMoveDrag(nullptr);
    const CPoint pointScreen = pMiniFrame->GetDragStartPoint();
    CRect rectFrame;
    pMiniFrame->GetWindowRect(&rectFrame);
    const int x = grab.cx < rectFrame.Width() ? grab.cx : rectFrame.Width() / 2;
    const int y = pMiniFrame->GetBorderSize().top + pMiniFrame->GetCaptionHeight() / 2;
    pMiniFrame->SetWindowPos(nullptr, pointScreen.x - x, pointScreen.y - y, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The guide of the frame's bar manager, shown, while the drag has markers.
// It is asked for at each step: a look or colour change makes a new one.
CVrxPSmartDockingGuide* CVrxPDockingControlBar::CaptionDragGuide() const
{
    if ((GetDockingStyle() & CVrxPFrameBarManager::smartMarkersStyle) == 0)
        return nullptr;
    CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(DockFrame());
    if (pManager == nullptr)
        return nullptr;
    CVrxPSmartDockingGuide* pGuide = pManager->GetSmartDockingGuide();
    if (pGuide != nullptr && !pGuide->IsShown())
        pGuide = pManager->ShowSmartDockingGuide(const_cast<CVrxPDockingControlBar*>(this), GetAllowedDocking());
    return pGuide;
}

void CVrxPDockingControlBar::RunCaptionDrag(CPoint pointGrab)
{
    const HWND hWnd = m_hWnd;
    SetCapture();
    const CSize sizeDrag(::GetSystemMetrics(SM_CXDRAG), ::GetSystemMetrics(SM_CYDRAG));
    CWnd* pFrame = DockFrame();
    const HWND hFrame = pFrame != nullptr ? pFrame->GetSafeHwnd() : NULL;
    // In marker style the guide shows the drop instead of an outline.
    const BOOL bMarkers = CaptionDragGuide() != nullptr;
    // The floating outline has the size the pane floats with.
    CRect& rectRecent = GetDockHistory().recentFloatRect;
    const CSize sizeFloat = FloatRectAt(pointGrab, pointGrab).Size();
    rectRecent.right = rectRecent.left + sizeFloat.cx;
    rectRecent.bottom = rectRecent.top + sizeFloat.cy;
    dragTracker.ResetTracking();
    dragTracker.AttachDraggedWindow(this);
    dragTracker.SetLastCursor(pointGrab);
    BOOL bMoved = FALSE;
    BOOL bDrop = FALSE;
    DropPlan planDrop;
    for (;;)
    {
        MSG msg;
        if (!::GetMessage(&msg, NULL, 0, 0))
        {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (::GetCapture() != hWnd)
            break;
        if (msg.message == WM_MOUSEMOVE)
        {
            // A press that barely moves is a click, not a drag.
            if (!bMoved && std::abs(msg.pt.x - pointGrab.x) <= sizeDrag.cx &&
                std::abs(msg.pt.y - pointGrab.y) <= sizeDrag.cy)
                continue;
            bMoved = TRUE;
            CVrxPSmartDockingGuide* pGuide = bMarkers ? CaptionDragGuide() : nullptr;
            const DropPlan plan = pGuide != nullptr ? PlanMarkerDrop(msg.pt, pointGrab, *pGuide) : PlanDrop(msg.pt, pointGrab);
            dragTracker.TrackMoveTo(msg.pt, FALSE, plan.Expected());
        }
        else if (msg.message == WM_LBUTTONUP)
        {
            bDrop = bMoved;
            CVrxPSmartDockingGuide* pGuide = bMarkers && bDrop ? CaptionDragGuide() : nullptr;
            if (bDrop)
                planDrop = pGuide != nullptr ? PlanMarkerDrop(msg.pt, pointGrab, *pGuide) : PlanDrop(msg.pt, pointGrab);
            break;
        }
        else if (msg.message == WM_RBUTTONDOWN || (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE))
        {
            break;
        }
        else
        {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }
    // A message the loop dispatched may have destroyed the pane, or its
    // frame with it: neither is read again.
    if (!::IsWindow(hWnd) || CWnd::FromHandlePermanent(hWnd) != this)
    {
        if (bMarkers && ::IsWindow(hFrame) && CWnd::FromHandlePermanent(hFrame) == pFrame)
            HideGuideOf(pFrame);
        return;
    }
    // A floating drop lands where its outline was shown.
    if (planDrop.kind == DropPlan::floatAt && !dragTracker.GetDragRect().IsRectEmpty())
        planDrop.rect = dragTracker.GetDragRect();
    dragTracker.EndTracking(TRUE);
    if (bMarkers)
        HideGuideOf(pFrame);
    if (::GetCapture() == hWnd)
        ::ReleaseCapture();
    if (bDrop && ::IsWindow(hWnd))
        ApplyDrop(planDrop);
}

void CVrxPDockingControlBar::TearOutOfFrame(CPoint pointGrab)
{
    // Only a press that moves past the drag distance tears the pane out.
    const CSize sizeDrag(::GetSystemMetrics(SM_CXDRAG), ::GetSystemMetrics(SM_CYDRAG));
    const HWND hWnd = m_hWnd;
    SetCapture();
    for (;;)
    {
        MSG msg;
        if (!::GetMessage(&msg, NULL, 0, 0))
        {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!::IsWindow(hWnd) || ::GetCapture() != hWnd || msg.message == WM_LBUTTONUP ||
            msg.message == WM_RBUTTONDOWN || (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE))
            break;
        if (msg.message != WM_MOUSEMOVE)
        {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
            continue;
        }
        if (std::abs(msg.pt.x - pointGrab.x) <= sizeDrag.cx && std::abs(msg.pt.y - pointGrab.y) <= sizeDrag.cy)
            continue;
        ::ReleaseCapture();
        // The new frame's caption takes the place of the pane's own, under
        // the cursor as the pane's caption was.
        const CRect borders = m_pMiniFrame->GetBorderSize();
        const int nFrameCaption = m_pMiniFrame->GetCaptionHeight();
        CRect rectPane;
        GetWindowRect(&rectPane);
        const int nOwnCaption = CurrentLayout().caption.Height();
        const CPoint origin(rectPane.left - borders.left + msg.pt.x - pointGrab.x,
                            rectPane.top - borders.top + msg.pt.y - pointGrab.y);
        const CSize sizeFrame(rectPane.Width() + borders.left + borders.right,
                              rectPane.Height() - nOwnCaption + nFrameCaption + borders.top + borders.bottom);
        // Its own frame may not be made: the pane then goes back to its
        // place in the frame it was torn from.
        CVrxPMultiMiniFrameWnd* pTornFrom = dynamic_cast<CVrxPMultiMiniFrameWnd*>(m_pMiniFrame);
        const HWND hTornFrom = m_pMiniFrame->GetSafeHwnd();
        if (pTornFrom != nullptr)
            pTornFrom->RememberPaneContainer(this);
        LeaveFloatingFrame();
        if (!FloatPane(CRect(origin, sizeFrame)))
        {
            if (pTornFrom != nullptr && CWnd::FromHandlePermanent(hTornFrom) == pTornFrom)
                pTornFrom->RestorePaneToRecentContainer(this);
            return;
        }
        // Making the frame takes time: it goes on by as far as the cursor
        // went meanwhile, to where its drag counts the cursor's moves from.
        m_pMiniFrame->StartMoveDrag(nullptr);
        const CSize lag = m_pMiniFrame->GetDragStartPoint() - CPoint(msg.pt);
        m_pMiniFrame->SetWindowPos(nullptr, origin.x + lag.cx, origin.y + lag.cy, 0, 0,
                                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    if (::IsWindow(hWnd) && ::GetCapture() == hWnd)
        ::ReleaseCapture();
}
