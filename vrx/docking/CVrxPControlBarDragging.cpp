// Dragging a control bar, in the bar's own mouse handlers while it holds
// the mouse. In the move-at-once style the bar moves inside its row and out
// of its dock bar into a floating frame, whose caption drag takes the drag
// on; docked again by that frame's rest over a dock bar, the bar goes on
// being dragged there, and the emptied frame stays, hidden, until the drag
// ends (the rest was decided inside its own mouse handler). In the outline
// style the drag tracker draws where the bar would go and the bar docks or
// floats there when the button goes up. Esc ends a drag where it is.

#include "docking/CVrxPControlBar.h"

#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockBarRow.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/ole/CVrxPOleCntrFrameWnd.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "frames/CFrameWnd.h"
#include "panes/CVrxPBaseTabWnd.h"

BEGIN_MESSAGE_MAP(CVrxPControlBar, CVrxPBaseControlBar)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CANCELMODE()
    ON_WM_CHAR()
    ON_WM_DESTROY()
    ON_WM_NCDESTROY()
    ON_WM_CONTEXTMENU()
    ON_WM_STYLECHANGED()
END_MESSAGE_MAP()

namespace
{
// A floating frame keeps this much of itself on the work area.
const int kOnScreenMargin = 16;

// The mouse message at a point of one window, sent to another.
void ForwardMouse(CWnd* pFrom, CWnd* pTo, UINT nMessage, UINT nFlags, CPoint point)
{
    pFrom->ClientToScreen(&point);
    pTo->ScreenToClient(&point);
    pTo->SendMessage(nMessage, nFlags, MAKELPARAM(point.x, point.y));
}
} // namespace

void CVrxPControlBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!dragging && CanFloat())
    {
        CVrxPMiniFrameWnd* pMiniFrame = FindMiniFrameParent();
        if ((GetDockingStyle() & CVrxPFrameBarManager::moveAtOnceStyle) == 0 && pMiniFrame == nullptr)
            BeginDragFromCursor(TRUE);
        else
        {
            RememberRecentDockPlace();
            if (pMiniFrame != nullptr && pMiniFrame->HasHostedBar())
            {
                // A floating bar is moved by its frame's caption drag.
                ForwardMouse(this, pMiniFrame, WM_LBUTTONDOWN, nFlags, point);
                clickForwarded = 1;
                return;
            }
            BeginDragFromCursor(TRUE);
            clickForwarded = 0;
            if (pMiniFrame != nullptr)
                return;
        }
    }
    CVrxPBaseControlBar::OnLButtonDown(nFlags, point);
}

// Another window that took the mouse ended the drag.
void CVrxPControlBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (dragging && ::GetCapture() != m_hWnd)
        CancelDrag();
    if (dragging)
    {
        CPoint cursor = point;
        ClientToScreen(&cursor);
        if (outlineDrag)
            dragTracker.TrackMoveTo(cursor, FALSE);
        else
            DragTo(cursor);
    }
    CVrxPBaseControlBar::OnMouseMove(nFlags, point);
}

void CVrxPControlBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (dragging)
    {
        ReleaseDrag(nFlags == releaseKeepsDragWindow);
        if (outlineDrag)
        {
            outlineDrag = FALSE;
            const BOOL bMoved = dragTracker.IsTracking() || !dragTracker.GetDragRect().IsRectEmpty();
            const CRect rectOutline = dragTracker.GetDragRect();
            dragTracker.EndTracking(TRUE);
            if (bMoved)
                DropOutline(rectOutline);
            return;
        }
    }
    else if (!suppressForward)
    {
        CVrxPMiniFrameWnd* pMiniFrame = FindMiniFrameParent();
        if (pMiniFrame != nullptr && pMiniFrame->IsWindowVisible())
        {
            ForwardMouse(this, pMiniFrame, WM_LBUTTONUP, nFlags, point);
            return;
        }
    }
    suppressForward = FALSE;
    if (dockRow != nullptr)
        dockRow->RestoreBarPositions(0, nullptr);
    CVrxPBaseControlBar::OnLButtonUp(nFlags, point);
}

void CVrxPControlBar::OnCancelMode()
{
    CVrxPBaseControlBar::OnCancelMode();
    CancelDrag();
}

void CVrxPControlBar::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_ESCAPE)
        CancelDrag();
    CVrxPBaseControlBar::OnChar(nChar, nRepCnt, nFlags);
}

void CVrxPControlBar::OnDestroy()
{
    // A tab group would go on showing a tab of a window that is gone.
    if (CVrxPBaseTabbedBar* pTabbed = GetParentTabbedBar())
        if (CVrxPBaseTabWnd* pTabs = dynamic_cast<CVrxPBaseTabWnd*>(pTabbed->GetTabWindow()))
            if (const int nIndex = pTabs->TabIndexFromHwnd(m_hWnd); nIndex >= 0)
                pTabs->RemoveTabAt(nIndex);
    // A drag of the bar is ended while its frame's bar manager is still
    // there: once the frame is gone, nothing may reach it.
    CancelDrag();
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
    if (dragging || dockSite == nullptr)
        return;
    outlineDrag = (GetDockingStyle() & CVrxPFrameBarManager::moveAtOnceStyle) == 0;
    SetCapture();
    dragTracker.SetLastCursor(cursor);
    dragging = TRUE;
    SetDragMode(TRUE);
    GetWindowRect(&dragStartRect);
    if (outlineDrag)
    {
        dragTracker.ResetTracking();
        dragTracker.AttachDraggedWindow(this);
        dragTracker.SetLastCursor(cursor);
    }
}

void CVrxPControlBar::DragTo(CPoint cursor)
{
    const CSize delta = cursor - dragTracker.GetLastCursor();
    if (delta == CSize(0, 0) || dockSite == nullptr)
        return;
    dragStartRect.OffsetRect(delta);
    OffsetSavedRect(delta.cx, delta.cy);
    dockSite->MoveBar(this, delta.cx, delta.cy);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    dragTracker.SetLastCursor(cursor);
}

void CVrxPControlBar::ReleaseDrag(BOOL bKeepDragWindow)
{
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    dragging = FALSE;
    if (!bKeepDragWindow)
        DestroyTemporaryDragWindow();
    SetDragMode(FALSE);
    if (CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(GetHostFrame()))
        if (pManager->IsSmartDockingGuideShown())
            pManager->GetSmartDockingGuide()->Hide();
}

void CVrxPControlBar::DestroyTemporaryDragWindow()
{
    const HWND hTemporary = temporaryDragWnd;
    temporaryDragWnd = NULL;
    if (hTemporary != NULL && ::IsWindow(hTemporary))
        ::DestroyWindow(hTemporary);
}

void CVrxPControlBar::CancelDrag()
{
    if (!dragging)
        return;
    if (outlineDrag)
    {
        outlineDrag = FALSE;
        dragTracker.EndTracking(TRUE);
    }
    ReleaseDrag(FALSE);
}

void CVrxPControlBar::StopDrag()
{
    suppressForward = TRUE;
    RememberRecentDockPlace();
    CancelDrag();
}

// The drop of an outline drag: the bar docks where the drop lands, else
// floats at the outline.
void CVrxPControlBar::DropOutline(const CRect& rectOutline)
{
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
    const BOOL bInTabWindow = IsInTabWindow();
    if ((dockSite == nullptr && !bInTabWindow) || !CanFloat())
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
    CWnd* pOldParent = GetParent();
    LeaveCurrentSite(pMiniFrame, FALSE);
    // Pulled off by the mouse, the bar's own drag ends here (the hidden
    // frame it may have docked out of stays until the drag ends): its new
    // frame goes on with it. A tab's release ends the drag of the frame the
    // tab window floats in.
    const BOOL bHandOver = nMethod == dockByMouse;
    if (bHandOver)
    {
        SendMessage(WM_LBUTTONUP, releaseKeepsDragWindow, 0);
        if (CVrxPMiniFrameWnd* pOldFrame = bInTabWindow ? FindMiniFrameParent() : nullptr)
            pOldFrame->SendMessage(WM_LBUTTONUP, 0, 0);
    }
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
    {
        pHost->RedrawWindow(nullptr, nullptr,
                            RDW_INVALIDATE | RDW_NOINTERNALPAINT | RDW_NOERASE | RDW_ALLCHILDREN | RDW_UPDATENOW |
                                RDW_FRAME);
        // The container's frame gives the room the bar left to its document.
        if (CVrxPOleCntrFrameWnd* pContainer = dynamic_cast<CVrxPOleCntrFrameWnd*>(pHost))
            pContainer->RecalcLayout();
    }
    // Not while the frame carries on the mouse's drag: the window that takes
    // the focus is activated, and the drag is lost with the mouse.
    if (TakesFocusWhenFloated() && !pMiniFrame->IsMoving())
        pMiniFrame->SetFocus();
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
