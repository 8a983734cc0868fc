// Dragging a control bar. In the move-at-once style the bar moves inside
// its row and out of its dock bar into a floating frame, which takes the
// drag on and docks the bar again once the cursor has rested over a dock
// bar (the bar manager decides). In the outline style the drag tracker
// draws where the bar would go and the bar docks or floats there when the
// button goes up. Until a frame takes it on, the drag runs in the bar's own
// capture loop (a toolbar's own mouse handlers would take the moves
// otherwise); Esc ends it where it is.

#include "docking/CVrxPControlBar.h"

#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockBarRow.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "frames/CFrameWnd.h"
#include "panes/CVrxPBaseTabWnd.h"

BEGIN_MESSAGE_MAP(CVrxPControlBar, CVrxPBaseControlBar)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_DESTROY()
    ON_WM_NCDESTROY()
    ON_WM_CONTEXTMENU()
    ON_WM_STYLECHANGED()
END_MESSAGE_MAP()

namespace
{
// A floating frame keeps this much of itself on the work area.
const int kOnScreenMargin = 16;
} // namespace

void CVrxPControlBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!dragging && CanFloat())
    {
        BeginDragFromCursor(TRUE);
        return;
    }
    CVrxPBaseControlBar::OnLButtonDown(nFlags, point);
}

void CVrxPControlBar::OnDestroy()
{
    // A tab group would go on showing a tab of a window that is gone.
    if (CVrxPBaseTabbedBar* pTabbed = GetParentTabbedBar())
        if (CVrxPBaseTabWnd* pTabs = dynamic_cast<CVrxPBaseTabWnd*>(pTabbed->GetTabWindow()))
            if (const int nIndex = pTabs->TabIndexFromHwnd(m_hWnd); nIndex >= 0)
                pTabs->RemoveTabAt(nIndex);
    if (dragging || outlineDrag)
        StopDragging();
    // A drag of the bar is ended while its frame's bar manager is still
    // there: once the frame is gone, nothing may reach it.
    if (dragTracker.IsDragShown())
        dragTracker.EndTracking(TRUE);
    if (dockSite != nullptr)
        dockSite->RemoveBar(this);
    dockSite = nullptr;
    dockRow = nullptr;
    CVrxPBaseControlBar::OnDestroy();
}

void CVrxPControlBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    StopDrag();
    if (CanFloat())
        FloatBar(history.recentFloatRect, dockToRecentPlace, TRUE);
    CVrxPBaseControlBar::OnLButtonDblClk(nFlags, point);
}

void CVrxPControlBar::BeginDragFromCursor(BOOL bSetGrabOffset)
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    RecomputeLayoutRect();
    if (bSetGrabOffset)
    {
        grabOffset = cursor;
        ScreenToClient(&grabOffset);
    }
    CVrxPMiniFrameWnd* pMiniFrame = FindMiniFrameParent();
    if (dragging || (dockSite == nullptr && pMiniFrame == nullptr))
        return;
    outlineDrag = dockSite != nullptr && (GetDockingStyle() & CVrxPFrameBarManager::moveAtOnceStyle) == 0;
    RememberRecentDockPlace();
    dragStartDockBar = dockSite;
    if (dockSite != nullptr)
    {
        dragStartPlace = history.recentDockedRect;
    }
    else
    {
        pMiniFrame->GetWindowRect(&dragStartPlace);
    }
    SetCapture();
    lastCursor = cursor;
    dragging = TRUE;
    SetDragMode(TRUE);
    GetWindowRect(&dragStartRect);
    if (outlineDrag)
    {
        dragTracker.ResetTracking();
        dragTracker.AttachDraggedWindow(this);
        dragTracker.SetLastCursor(cursor);
    }

    // What a dispatched message does may destroy the bar: the loop then
    // reads nothing of it again.
    const HWND hBar = m_hWnd;
    auto barAlive = [hBar, this]() { return ::IsWindow(hBar) && CWnd::FromHandlePermanent(hBar) == this; };
    while (dragging)
    {
        MSG msg;
        if (!::GetMessage(&msg, NULL, 0, 0))
        {
            EndDrag(!outlineDrag);
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (::GetCapture() != m_hWnd)
        {
            EndDrag(FALSE);
            break;
        }
        switch (msg.message)
        {
        case WM_MOUSEMOVE:
            if (outlineDrag)
                dragTracker.TrackMoveTo(msg.pt, FALSE);
            else
                DragTo(msg.pt);
            break;
        case WM_LBUTTONUP:
            if (outlineDrag)
                DropOutline();
            else
                EndDrag(FALSE);
            break;
        case WM_RBUTTONDOWN:
            EndDrag(!outlineDrag);
            break;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (msg.wParam == VK_ESCAPE)
                EndDrag(FALSE);
            break;
        default:
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
            if (!barAlive())
                return;
            break;
        }
    }
}

void CVrxPControlBar::DragTo(CPoint cursor)
{
    const int dx = cursor.x - lastCursor.x;
    const int dy = cursor.y - lastCursor.y;
    if (dx == 0 && dy == 0)
        return;
    lastCursor = cursor;
    if (dockSite != nullptr)
    {
        dragStartRect.OffsetRect(dx, dy);
        OffsetSavedRect(dx, dy);
        dockSite->MoveBar(this, dx, dy);
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    else if (CVrxPMiniFrameWnd* pMiniFrame = FindMiniFrameParent())
    {
        CRect rectFrame;
        pMiniFrame->GetWindowRect(&rectFrame);
        pMiniFrame->SetWindowPos(nullptr, rectFrame.left + dx, rectFrame.top + dy, 0, 0,
                                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(pMiniFrame))
            pManager->OnMoveMiniFrame(pMiniFrame);
    }
    // Reparenting between the floating frame and a dock bar keeps the drag.
    if (dragging && ::GetCapture() != m_hWnd)
        SetCapture();
}

BOOL CVrxPControlBar::StopDragging()
{
    dragging = FALSE;
    SetDragMode(FALSE);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (!outlineDrag)
        return FALSE;
    outlineDrag = FALSE;
    dragTracker.EndTracking(TRUE);
    return TRUE;
}

void CVrxPControlBar::EndDrag(BOOL bRestore)
{
    if (StopDragging())
        return;
    // A frame let go of no longer docks while the cursor rests.
    if (CVrxPMiniFrameWnd* pMiniFrame = FindMiniFrameParent())
        pMiniFrame->StopMoveNotifyTimer();
    if (bRestore)
        RestoreDragStartPlace();
    else if (dockRow != nullptr)
        dockRow->RestoreBarPositions(0, nullptr);
}

void CVrxPControlBar::RestoreDragStartPlace()
{
    if (dragStartDockBar != nullptr)
    {
        history.recentDockBar = dragStartDockBar;
        history.recentDockedRect = dragStartPlace;
        if (dockSite != nullptr)
            DetachFromSite(TRUE);
        DockToTarget(dragStartDockBar, nullptr, dockToRecentPlace);
        return;
    }
    if (CVrxPMiniFrameWnd* pMiniFrame = FindMiniFrameParent())
        pMiniFrame->SetWindowPos(nullptr, dragStartPlace.left, dragStartPlace.top, 0, 0,
                                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CVrxPControlBar::StopDrag()
{
    RememberRecentDockPlace();
    if (dragging)
        EndDrag(FALSE);
}

// The drop of an outline drag: the bar docks where the drop lands, else
// floats at the outline (a drop that changes nothing leaves it).
void CVrxPControlBar::DropOutline()
{
    dragging = FALSE;
    SetDragMode(FALSE);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    outlineDrag = FALSE;
    if (CVrxPFrameBarManager* pManager = dragTracker.GetManager())
        if (CVrxPSmartDockingGuide* pGuide = pManager->IsSmartDockingGuideShown() ? pManager->GetSmartDockingGuide()
                                                                                  : nullptr)
            pGuide->Hide();
    const BOOL bMoved = dragTracker.IsTracking() || !dragTracker.GetDragRect().IsRectEmpty();
    const CRect rectOutline = dragTracker.GetDragRect();
    dragTracker.EndTracking(TRUE);
    if (!bMoved)
        return;
    RememberRecentDockPlace();
    BOOL bDone = FALSE;
    CVrxPBaseControlBar* pSite = DockAtDropTarget(bDone);
    if (!bDone && !rectOutline.IsRectEmpty() && pSite != this)
        FloatBar(rectOutline, dockAfterOutline, TRUE);
}

CVrxPBaseControlBar* CVrxPControlBar::DockAtDropTarget(BOOL& bDone)
{
    bDone = FALSE;
    CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(GetHostFrame());
    if (pManager == nullptr)
        return nullptr;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    CRect rectPlace = dragTracker.GetDragRect();
    CVrxPDockBar* pDockBar = dynamic_cast<CVrxPDockBar*>(pManager->BarFromPoint(
        cursor, CVrxPDockingUtils::dockSensitivity, FALSE, RUNTIME_CLASS(CVrxPDockBar), TRUE, nullptr));
    const CVrxPBaseControlBar* pTarget = dragTracker.GetPreviousTarget();
    if (pDockBar == nullptr && pTarget == nullptr)
    {
        // The outline showed a frame side: its dock bar takes the bar.
        DWORD dwSide = 0;
        BOOL bInner = FALSE;
        if (::GetKeyState(VK_CONTROL) >= 0 && HitTestFrameDockSites(cursor, dwSide, bInner))
            pDockBar = pManager->FindDockBar(dwSide, TRUE);
    }
    if (pDockBar == nullptr || !CanDockToSite(pDockBar) || !pDockBar->CanAcceptBar(this))
        return nullptr;
    // The bar keeps its own size at the place the outline's corner shows.
    const CSize size = CalcBarSize(FALSE, pDockBar->IsAlignedHorizontally());
    rectPlace = CRect(rectPlace.TopLeft(), size);
    CRect rectSite;
    pDockBar->GetWindowRect(&rectSite);
    if (!rectSite.PtInRect(rectPlace.CenterPoint()))
        rectPlace.OffsetRect(pDockBar->IsAlignedHorizontally() ? CSize(0, rectSite.top - rectPlace.top)
                                                               : CSize(rectSite.left - rectPlace.left, 0));
    CRect rectInSite = rectPlace;
    pDockBar->ScreenToClient(&rectInSite);
    history.recentDockedRect = rectInSite;
    history.recentDockBar = pDockBar;
    if (dockSite != nullptr)
        DetachFromSite(TRUE);
    bDone = DockToTarget(pDockBar, &rectPlace, dockAtRect);
    if (!bDone)
        return nullptr;
    RequestHostLayout(NULL);
    return pDockBar;
}

CVrxPMiniFrameWnd* CVrxPControlBar::CreateFloatingFrame(const CRect& rectScreen)
{
    CObject* pObject = floatingFrameClass != nullptr ? floatingFrameClass->CreateObject() : nullptr;
    CVrxPMiniFrameWnd* pMiniFrame = dynamic_cast<CVrxPMiniFrameWnd*>(pObject);
    if (pMiniFrame == nullptr)
    {
        delete pObject;
        return nullptr;
    }
    // A frame whose window cannot be made is deleted by its own last
    // message (or, made no window, by the creation itself).
    if (!pMiniFrame->CreateForBar(this, GetHostFrame(), rectScreen))
        return nullptr;
    return pMiniFrame;
}

BOOL CVrxPControlBar::FloatBar(const CRect& rectScreen, int nMethod, BOOL bShow)
{
    if (dockSite == nullptr || !CanFloat())
        return TRUE;
    if (!PrepareFloat(rectScreen, nMethod))
        return TRUE;
    const CSize size = CalcBarSize(FALSE, TRUE);
    CRect rectFloat(rectScreen.TopLeft(), size);
    const CRect margins(kOnScreenMargin, kOnScreenMargin, kOnScreenMargin, kOnScreenMargin);
    CVrxPDockingUtils::KeepRectOnScreen(rectFloat, &margins);

    CVrxPMiniFrameWnd* pMiniFrame = CreateFloatingFrame(rectFloat);
    if (pMiniFrame == nullptr)
        return FALSE;
    if (nMethod != dockByMouse && !applyingState)
        RememberRecentDockPlace();
    pMiniFrame->SetRecentRect(history.recentFloatRect);
    // Pulled off by the mouse, the bar's own drag ends here: its frame goes
    // on with it.
    const BOOL bHandOver = nMethod == dockByMouse;
    if (bHandOver && dragging)
        StopDragging();
    CWnd* pOldParent = GetParent();
    LeaveCurrentSite(pMiniFrame, FALSE);
    SetParent(pMiniFrame);
    OnAfterReparent(pOldParent);
    // The frame's own mouse handlers drag it from the next message; the move
    // its placing under the cursor brings is let go by.
    if (bHandOver && (GetDockingStyle() & CVrxPFrameBarManager::moveAtOnceStyle) != 0)
        pMiniFrame->StartMoveDrag(nullptr);
    OnBecameFloating();
    barStyle |= styleFloating;
    SetWindowPos(&CWnd::wndTop, 0, 0, size.cx, size.cy, SWP_NOACTIVATE);
    SyncLayoutRect();
    if (bShow)
        pMiniFrame->SyncHostedBarLayout();
    // Back to a remembered place, the rectangle is the floating frame's
    // own: the frame, not the bar, goes back to its corner.
    if (nMethod == dockToRecentPlace || nMethod == dockWhileApplying)
        pMiniFrame->SetWindowPos(nullptr, rectScreen.left, rectScreen.top, 0, 0,
                                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    if (bHandOver)
    {
        CPoint cursor;
        ::GetCursorPos(&cursor);
        CPoint grabPoint = grabOffset;
        ClientToScreen(&grabPoint);
        CRect rectFrame;
        pMiniFrame->GetWindowRect(&rectFrame);
        // A grab point beyond the floating frame, smaller than the docked
        // bar, is taken at its middle and half its caption down, so that the
        // frame comes under the cursor.
        if (grabPoint.x < rectFrame.left || grabPoint.x >= rectFrame.right)
            grabPoint.x = rectFrame.left + rectFrame.Width() / 2;
        if (grabPoint.y < rectFrame.top || grabPoint.y >= rectFrame.bottom)
            grabPoint.y = rectFrame.top + pMiniFrame->GetCaptionHeight() / 2;
        pMiniFrame->SetWindowPos(nullptr, rectFrame.left + cursor.x - grabPoint.x,
                                 rectFrame.top + cursor.y - grabPoint.y, 0, 0,
                                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (!bShow)
        return TRUE;
    pMiniFrame->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (CFrameWnd* pHost = GetHostFrame())
        pHost->RedrawWindow(nullptr, nullptr,
                            RDW_INVALIDATE | RDW_NOINTERNALPAINT | RDW_NOERASE | RDW_ALLCHILDREN | RDW_UPDATENOW |
                                RDW_FRAME);
    return TRUE;
}

// The frame keeps the pin as the bar had it when it last floated.
void CVrxPControlBar::OnBecameFloating()
{
    SetAlignment(CBRS_ALIGN_TOP);
    if (CVrxPMiniFrameWnd* pMiniFrame = FindMiniFrameParent())
    {
        pMiniFrame->SetPinned(pinState != 0);
        pMiniFrame->SetWindowPos(nullptr, 0, 0, 0, 0,
                                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
}

void CVrxPControlBar::ResumeDragAfterDock()
{
    BeginDragFromCursor(FALSE);
}
