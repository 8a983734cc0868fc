// Moving a floating frame by its caption. The frame follows the cursor; for
// a pane the drop place under the cursor (a frame edge, beside a docked
// pane, into a pane's tabs, beside a pane of another floating frame, which
// then holds them all, or a marker of the guide in marker style) is
// shown by the drag tracker and taken at the release; a control bar docks
// when its frame has rested over a dock bar long enough. Ctrl held keeps
// the frame floating.

#include "docking/CVrxPMiniFrameWnd.h"

#include "docking/CVrxPControlBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/containers/CVrxPBarContainer.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "foundation/VrxPMessages.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolBar.h"

namespace
{
// The frame's bar is shown inside it, whether or not the frame is.
BOOL HostsShownBar(const CVrxPMiniFrameWnd& frame)
{
    const CVrxPControlBar* pBar = frame.GetHostedBar();
    return pBar != nullptr && pBar->GetSafeHwnd() != NULL && ::GetParent(pBar->GetSafeHwnd()) == frame.GetSafeHwnd() &&
           (pBar->GetStyle() & WS_VISIBLE) != 0;
}
} // namespace

void CVrxPMiniFrameWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup())
        pPopup->SendMessage(WM_CLOSE);
    CPoint pointScreen = point;
    ClientToScreen(&pointScreen);
    if (CVrxPMiniFrameTitleButton* pButton = CaptionButtonAtPoint(pointScreen))
    {
        PressCaptionButton(pButton);
        return;
    }
    // A press on the hosted bar's body comes from the bar, whose frame
    // moves it.
    const LRESULT nHit = HitTest(pointScreen, TRUE);
    if (nHit == HTCAPTION || nHit == HTCLIENT)
    {
        // A pane's frame comes to the top of the other floating frames.
        if (m_pBar == nullptr)
            SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        if (m_pBar != nullptr)
            m_pBar->SetClickForwarded(1);
        // The drag goes on in the frame's mouse handlers; the press itself
        // is where it starts.
        EnterDragMode(nullptr);
        m_pointDragStart = pointScreen;
        m_pointDragLast = pointScreen;
        m_tracker.SetLastCursor(pointScreen);
        return;
    }
    CWnd::OnLButtonDown(nFlags, point);
}

void CVrxPMiniFrameWnd::PressCaptionButton(CVrxPMiniFrameTitleButton* pButton)
{
    m_nPressedButton = pButton->HitCode();
    m_nHotButton = m_nPressedButton;
    pButton->pushed = TRUE;
    pButton->highlighted = TRUE;
    if (::GetCapture() != m_hWnd)
        SetCapture();
    RepaintCaptionButton(pButton);
}

// The caption buttons answer hit codes of their own; the system's handling
// of those codes (its own caption buttons) must not run.
void CVrxPMiniFrameWnd::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (CVrxPMiniFrameTitleButton* pButton = CaptionButtonAtPoint(point))
    {
        PressCaptionButton(pButton);
        return;
    }
    CWnd::OnNcLButtonDown(nHitTest, point);
}

void CVrxPMiniFrameWnd::OnNcLButtonUp(UINT nHitTest, CPoint point)
{
    if (m_nPressedButton != 0)
    {
        ReleaseCaptionButton(point);
        return;
    }
    if (CaptionButtonAtPoint(point) != nullptr)
        return;
    CWnd::OnNcLButtonUp(nHitTest, point);
}

void CVrxPMiniFrameWnd::OnNcLButtonDblClk(UINT nHitTest, CPoint point)
{
    if (CVrxPMiniFrameTitleButton* pButton = CaptionButtonAtPoint(point))
    {
        PressCaptionButton(pButton);
        return;
    }
    CWnd::OnNcLButtonDblClk(nHitTest, point);
}

// The release ends a drag: a press that never moved drops nothing.
void CVrxPMiniFrameWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    CPoint pointScreen = point;
    ClientToScreen(&pointScreen);
    if (m_bMoving)
    {
        if (m_bDragStarted)
            Drop(pointScreen);
        else
            LeaveDragMode();
        return;
    }
    if (m_nPressedButton != 0)
    {
        ReleaseCaptionButton(pointScreen);
        return;
    }
    CWnd::OnLButtonUp(nFlags, point);
}

// While the frame is dragged each move is a step of the drag; a press that
// does not move is no drag. Otherwise a held button shows pressed only
// while the cursor is over it.
void CVrxPMiniFrameWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    CPoint pointScreen = point;
    ClientToScreen(&pointScreen);
    if (m_bMoving)
    {
        if (m_bSkipNextMouseMove)
            m_bSkipNextMouseMove = FALSE;
        else if (m_bDragStarted || pointScreen != m_pointDragStart)
        {
            // The step keeps the frame on the monitor under the cursor; it
            // may dock the bar and take the frame away.
            const HWND hWnd = m_hWnd;
            const BOOL bFollows = !m_bOutlineDrag;
            CVrxPDockingUtils::useCursor = TRUE;
            DragStep(pointScreen, m_pointDragLast, FALSE);
            CVrxPDockingUtils::useCursor = FALSE;
            if (bFollows && CWnd::FromHandlePermanent(hWnd) == this && m_bMoving)
                ShowMoveCursor();
        }
        return;
    }
    if (CVrxPMiniFrameTitleButton* pPressed = FindCaptionButton(m_nPressedButton))
    {
        const BOOL bOver = CaptionButtonAtPoint(pointScreen) == pPressed;
        if (bOver != pPressed->highlighted)
        {
            pPressed->highlighted = bOver;
            RepaintCaptionButton(pPressed);
        }
        return;
    }
    TrackCaptionButtonHover(pointScreen);
    CWnd::OnMouseMove(nFlags, point);
}

void CVrxPMiniFrameWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CPoint pointScreen = point;
    ClientToScreen(&pointScreen);
    if (CVrxPMiniFrameTitleButton* pButton = CaptionButtonAtPoint(pointScreen))
    {
        PressCaptionButton(pButton);
        return;
    }
    if (HitTest(pointScreen, TRUE) == HTCAPTION && HasHostedBar())
    {
        DockToRecentPlace();
        return;
    }
    CWnd::OnLButtonDblClk(nFlags, point);
}

// A drag ends where the frame is; a bar torn off hidden goes back where it
// was docked, and the frame may go with it.
void CVrxPMiniFrameWnd::OnCancelMode()
{
    ResetCaptionButtonStates();
    const HWND hWnd = m_hWnd;
    if (m_bMoving)
        CancelDrag();
    if (::IsWindow(hWnd))
        CWnd::OnCancelMode();
}

// Another window took the mouse: the drag ends as a cancel does.
void CVrxPMiniFrameWnd::OnCaptureChanged(CWnd* pWnd)
{
    const HWND hWnd = m_hWnd;
    if (m_bMoving && (pWnd == nullptr || pWnd->GetSafeHwnd() != hWnd))
        CancelDrag();
    if (::IsWindow(hWnd))
        CWnd::OnCaptureChanged(pWnd);
}

// Esc ends a drag. Where the frame itself followed the cursor, a bar that
// may dock goes back to the place it was docked at, with the place the drag
// began as its floating place; an outline drag only ends. A pane just torn
// out of its tabs goes back there as the drag is cancelled, and this frame
// goes with it.
void CVrxPMiniFrameWnd::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const HWND hWnd = m_hWnd;
    if (nChar == VK_ESCAPE && m_bMoving)
    {
        const BOOL bFrameFollowed = !m_bOutlineDrag;
        CancelDrag();
        if (!::IsWindow(hWnd))
            return;
        CVrxPControlBar* pBar = GetHostedBar();
        if (bFrameFollowed && pBar != nullptr && (pBar->GetAllowedDocking() & CBRS_ALIGN_ANY) != 0)
        {
            SetWindowPos(nullptr, m_rectRecent.left, m_rectRecent.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            DockToRecentPlace();
            if (!::IsWindow(hWnd))
                return;
        }
    }
    CWnd::OnChar(nChar, nRepCnt, nFlags);
}

// Esc ends the drag as the frame's own Esc does, and Ctrl pressed or let go
// changes the drop at once.
BOOL CVrxPMiniFrameWnd::TranslateDragKey(const MSG& msg)
{
    if (!m_bMoving || (msg.message != WM_KEYDOWN && msg.message != WM_KEYUP))
        return FALSE;
    if (msg.wParam == VK_ESCAPE)
    {
        if (msg.message == WM_KEYDOWN)
            SendMessage(WM_CHAR, VK_ESCAPE, msg.lParam);
        return TRUE;
    }
    // A frame that went with the step (its bar docked) reads no more of the
    // key.
    if (msg.wParam == VK_CONTROL && m_bDragStarted)
    {
        CPoint cursor;
        ::GetCursorPos(&cursor);
        return !DragStep(cursor, m_pointDragLast, TRUE);
    }
    return FALSE;
}

CVrxPSmartDockingGuide* CVrxPMiniFrameWnd::DragGuide() const
{
    const CVrxPDockingControlBar* pPane = LeadPane();
    if (pPane == nullptr || (pPane->GetDockingStyle() & CVrxPFrameBarManager::smartMarkersStyle) == 0)
        return nullptr;
    CVrxPFrameBarManager* pManager = BarManager();
    return pManager != nullptr ? pManager->GetSmartDockingGuide() : nullptr;
}

BOOL CVrxPMiniFrameWnd::IsOutlineDrag() const
{
    const CVrxPDockingControlBar* pPane = LeadPane();
    if (pPane == nullptr)
        return FALSE;
    const int nStyle = pPane->GetDockingStyle();
    return (nStyle & outlineDockStyle) != 0 &&
           (nStyle & immediateDockStyle) == 0;
}

void CVrxPMiniFrameWnd::EnterDragMode(CWnd* pTemporaryWindow)
{
    if (m_bMoving)
        return;
    RememberFloatRect();
    m_bOutlineDrag = IsOutlineDrag();
    SetCapture();
    if (m_hTemporaryDragWnd == NULL && pTemporaryWindow != nullptr)
        m_hTemporaryDragWnd = pTemporaryWindow->GetSafeHwnd();
    m_bMoving = TRUE;
    m_bDragStarted = FALSE;
    m_bSkipNextMouseMove = FALSE;
    OnDragModeChanged(TRUE);
    ::GetCursorPos(&m_pointDragLast);
    m_pointDragStart = m_pointDragLast;
    m_tracker.ResetTracking();
    m_tracker.SetPreviewFrame(ownerFrame);
    m_tracker.AttachDraggedWindow(this);
    m_tracker.SetLastCursor(m_pointDragLast);
    if (!m_bOutlineDrag)
        ShowMoveCursor();
    if (CVrxPFrameBarManager* pManager = BarManager())
        pManager->SortMiniFramesByZOrder();
}

void CVrxPMiniFrameWnd::ShowMoveCursor() const
{
    const CVrxPControlBar* pBar = GetHostedBar();
    if (pBar != nullptr && (pBar->GetDockingStyle() & CVrxPFrameBarManager::smartMarkersStyle) == 0)
        ::SetCursor(::LoadCursor(NULL, IDC_SIZEALL));
}

void CVrxPMiniFrameWnd::OnDragModeChanged(BOOL bEntering)
{
    if (CVrxPControlBar* pBar = GetHostedBar(); pBar != nullptr && pBar->GetSafeHwnd() != NULL)
        pBar->SetDragMode(bEntering);
    if (bEntering)
        return;
    const HWND hTemporary = m_hTemporaryDragWnd;
    m_hTemporaryDragWnd = NULL;
    if (hTemporary != NULL && hTemporary != m_hWnd && ::IsWindow(hTemporary))
        ::DestroyWindow(hTemporary);
    // The frame the bar was docked out of earlier in this drag goes with it.
    if (CVrxPControlBar* pBar = GetHostedBar(); pBar != nullptr && pBar->GetTemporaryDragWindow() != m_hWnd)
        pBar->DestroyTemporaryDragWindow();
}

void CVrxPMiniFrameWnd::RememberFloatRect()
{
    GetWindowRect(&m_rectRecent);
    if (CVrxPControlBar* pBar = GetHostedBar())
        pBar->GetDockHistory().recentFloatRect = m_rectRecent;
}

void CVrxPMiniFrameWnd::UpdateDragPreview()
{
    if (!m_bMoving)
        return;
    PaintWindowsUnderPreview();
    CPoint cursor;
    ::GetCursorPos(&cursor);
    DragStep(cursor, m_pointDragLast, TRUE);
}

void CVrxPMiniFrameWnd::LeaveDragMode()
{
    m_bDragStarted = FALSE;
    m_tracker.EndTracking(TRUE);
    if (CVrxPSmartDockingGuide* pGuide = DragGuide())
        pGuide->Hide();
    m_bMoving = FALSE;
    m_bOutlineDrag = FALSE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    StopMoveNotifyTimer();
    OnDragModeChanged(FALSE);
    if (pendingDockMode != 0)
    {
        pendingDockMode = 0;
        SendMessage(WM_NCPAINT);
    }
}

void CVrxPMiniFrameWnd::OffsetFrame(CWnd*, int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return;
    CRect rect;
    GetWindowRect(&rect);
    SetWindowPos(nullptr, rect.left + dx, rect.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CVrxPMiniFrameWnd::DragStep(CPoint pointScreen, CPoint& pointLast, BOOL bForce)
{
    // The guide shows from the first move on; one made anew while the drag
    // runs (the look or the colours changed) shows in the old one's place.
    // A pane that docks on no side has nothing it could offer.
    m_bDragStarted = TRUE;
    if (CVrxPSmartDockingGuide* pGuide = DragGuide();
        pGuide != nullptr && !pGuide->IsShown() && (LeadPane()->GetAllowedDocking() & CBRS_ALIGN_ANY) != 0)
        BarManager()->ShowSmartDockingGuide(this, LeadPane()->GetAllowedDocking());
    // The frame moves by the cursor's way since it last followed.
    const auto followCursor = [&] {
        if (!m_bOutlineDrag && pointScreen != pointLast)
            MoveFrameUnderPreview(pointScreen - pointLast);
        pointLast = pointScreen;
    };
    CVrxPDockingControlBar* pPane = LeadPane();
    if (pPane == nullptr)
    {
        followCursor();
        // A control bar docks by its bar manager's decision, after the
        // cursor has rested over a dock bar; it then goes on dragging docked,
        // its own drag taking the mouse from this one.
        const HWND hWnd = m_hWnd;
        if (m_pBar == nullptr || NotifyFrameOfMove())
            return TRUE;
        if (::IsWindow(hWnd) && m_bMoving)
            LeaveDragMode();
        return FALSE;
    }
    m_pendingDrop = PlanDropAt(pPane, pointScreen);
    // Under a marker's or a join's preview the frame stands still, so the
    // preview shows where the pane would go; it catches up with the cursor
    // as soon as it follows again.
    CVrxPSmartDockingGuide* pGuide = DragGuide();
    if (m_bOutlineDrag || pGuide == nullptr || !pGuide->IsShown() || m_pendingDrop.kind == DropPlan::floatAt)
        followCursor();
    const int nMode = TrackDropPlan(m_pendingDrop, pointScreen, bForce);
    if (nMode != pendingDockMode)
    {
        pendingDockMode = nMode;
        SendMessage(WM_NCPAINT);
    }
    // A frame that follows the cursor docks once it has rested over a
    // target long enough, as its bar manager decides.
    return m_bOutlineDrag || NotifyFrameOfMove();
}

// The preview is inverted onto the screen: the windows under it finish
// painting before it is drawn (a group a tab just left lays itself out
// again, the frame uncovered them), or their paint would leave its trace
// when it is erased.
void CVrxPMiniFrameWnd::PaintWindowsUnderPreview()
{
    if (ownerFrame != NULL && ::IsWindow(ownerFrame))
        ::RedrawWindow(ownerFrame, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    UpdateWindow();
}

// The frame moves with its preview off the screen; the step draws the
// preview again once what the frame uncovered has painted.
void CVrxPMiniFrameWnd::MoveFrameUnderPreview(CSize offset)
{
    TakePreviewOffScreen();
    OffsetFrame(GetHostedBar(), offset.cx, offset.cy);
    PaintWindowsUnderPreview();
}

void CVrxPMiniFrameWnd::TakePreviewOffScreen()
{
    if (!m_tracker.IsInvertedOnScreen())
        return;
    m_tracker.RemoveTabPreview(nullptr);
    m_tracker.EndTracking(FALSE);
}

CVrxPDockingControlBar::DropPlan CVrxPMiniFrameWnd::PlanDropAt(CVrxPDockingControlBar* pPane,
                                                                CPoint pointScreen) const
{
    CVrxPSmartDockingGuide* pGuide = DragGuide();
    const BOOL bMarkers = pGuide != nullptr && pGuide->IsShown();
    CVrxPMultiMiniFrameWnd::JoinPlan join;
    if (!CVrxPMultiMiniFrameWnd::PlanJoin(pPane, pointScreen, bMarkers, join))
        return bMarkers ? pPane->PlanMarkerDrop(pointScreen, pointScreen, *pGuide)
                        : pPane->PlanDrop(pointScreen, pointScreen);
    // Over another floating frame the markers give way to the tabbed
    // highlight, and show beside its panes.
    if (pGuide != nullptr)
        pGuide->ShowMarkers(!join.bTabs);
    CVrxPDockingControlBar::DropPlan plan;
    plan.kind = join.bTabs ? CVrxPDockingControlBar::DropPlan::joinTabs : CVrxPDockingControlBar::DropPlan::besidePane;
    plan.pTarget = join.pTarget;
    plan.dwSide = join.dwSide;
    plan.rect = join.rect;
    return plan;
}

// The frame that follows the cursor shows no floating outline, only a drop
// that docks; the step after the frame moved draws that again at once.
int CVrxPMiniFrameWnd::TrackDropPlan(const CVrxPDockingControlBar::DropPlan& plan, CPoint pointScreen, BOOL bForce)
{
    if (plan.kind == DropPlan::floatAt && !m_bOutlineDrag)
        m_tracker.EndTracking(TRUE);
    else
        m_tracker.TrackMoveTo(pointScreen, bForce || !m_bOutlineDrag, plan.Expected());
    switch (plan.kind)
    {
    case DropPlan::floatAt: return 0;
    case DropPlan::joinTabs: return 2;
    default: return 1;
    }
}

void CVrxPMiniFrameWnd::Drop(CPoint pointScreen)
{
    CVrxPDockingControlBar* pPane = LeadPane();
    if (pPane == nullptr)
    {
        LeaveDragMode();
        return;
    }
    // The markers still show: the drop is planned as the last step showed it.
    m_pendingDrop = PlanDropAt(pPane, pointScreen);
    const BOOL bOutlineDrag = m_bOutlineDrag;
    const CRect rectOutline = m_tracker.GetDragRect();
    LeaveDragMode();
    switch (m_pendingDrop.kind)
    {
    case CVrxPDockingControlBar::DropPlan::floatAt:
        break;
    case CVrxPDockingControlBar::DropPlan::tabbedDocument:
        MakeHostedPaneTabbedDocument();
        return;
    default:
    {
        const HWND hWnd = m_hWnd;
        BOOL bDone = FALSE;
        DockHostedBarAtDrop(bDone);
        if (bDone || !::IsWindow(hWnd))
            return;
        break;
    }
    }
    // The pane floats on where the drag left it; a frame torn off hidden
    // shows only now.
    UINT nFlags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    if (!IsWindowVisible() && HostsShownBar(*this))
        nFlags |= SWP_SHOWWINDOW;
    if (bOutlineDrag && !rectOutline.IsRectEmpty())
        SetWindowPos(nullptr, rectOutline.left, rectOutline.top, 0, 0, nFlags);
    else if ((nFlags & SWP_SHOWWINDOW) != 0)
        SetWindowPos(nullptr, 0, 0, 0, 0, nFlags | SWP_NOMOVE);
}


// A tab group hands each tab over and may be gone with this frame.
void CVrxPMiniFrameWnd::MakeHostedPaneTabbedDocument()
{
    CVrxPDockingControlBar* pPane = LeadPane();
    if (pPane == nullptr)
        return;
    const HWND hWnd = m_hWnd;
    pPane->MakeTabbedDocument(FALSE);
    if (::IsWindow(hWnd))
        PostMessage(VrxPMSG_CHECKEMPTYMINIFRAME);
}

// The frame stays where the drag left it.
void CVrxPMiniFrameWnd::CancelDrag()
{
    LeaveDragMode();
    // A bar torn off hidden never showed floating: it goes back where it
    // was docked.
    CVrxPControlBar* pBar = GetHostedBar();
    if (IsWindowVisible() || !HostsShownBar(*this))
        return;
    DockToRecentPlace();
    if (pBar->GetSafeHwnd() != NULL && !pBar->IsWindowVisible())
        pBar->SetBarShown(TRUE, FALSE, FALSE);
}

// A right click on the caption offers the hosted bar's window-position menu,
// else the frame's list of bars; not while a menu is open, the toolbars are
// being customised or the frame is dragged.
void CVrxPMiniFrameWnd::OnContextMenu(CWnd*, CPoint point)
{
    if (CVrxPToolBar::customizeMode || m_bMoving || CVrxPPopupMenu::ActivePopup() != nullptr)
        return;
    ResetCaptionButtonStates();
    CVrxPControlBar* pBar = GetHostedBar();
    if (pBar == nullptr || !pBar->IsWindowVisible() || pBar->ShowWindowPositionMenu(point.x, point.y))
        return;
    if (HitTest(point, TRUE) == HTCAPTION)
        pBar->ShowBarContextMenu(pBar->GetTopLevelFrame(), point.x, point.y);
}
