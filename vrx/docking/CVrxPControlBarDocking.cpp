// How a control bar enters and leaves a dock bar.

#include "docking/CVrxPControlBar.h"

#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockBarRow.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "frames/CFrameWnd.h"

// Both arguments are ignored here. MoveIntoParent calls this before it changes the parent, so the
// dock bar removes the bar while the bar is still its child window.
void CVrxPControlBar::LeaveCurrentSite(CWnd*, BOOL)
{
    if (dockSite != nullptr)
        dockSite->RemoveBar(this);
}

void CVrxPControlBar::DetachFromSite(BOOL bNoLayout)
{
    if (dockSite != nullptr)
        dockSite->RemoveBar(this);
    // The host frame lays out again only after the bar has left its row; a caller that passes
    // bNoLayout TRUE has to see to the layout itself.
    if (!bNoLayout)
        RequestHostLayout(NULL);
}

BOOL CVrxPControlBar::OnAfterReparent(CWnd*)
{
    // The saved rectangle is in the parent's client coordinates, so a new parent makes the old
    // values meaningless.
    RecomputeLayoutRect();
    const BOOL bInDockBar = dynamic_cast<CVrxPDockBar*>(GetParent()) != nullptr;
    // Outside a dock bar the site and row pointers must not survive. Inside one they are left
    // alone, and AttachToDockSite sets the site after this returns.
    if (!bInDockBar)
    {
        dockSite = nullptr;
        dockRow = nullptr;
    }
    return bInDockBar;
}

// A floating frame that loses its bar goes once its own message is done.
// Docked by the mouse out of it, the first such frame stays, hidden, as the
// drag's temporary window: the docking was decided inside its mouse handler,
// and the drag goes on in the bar.
void CVrxPControlBar::MoveIntoParent(CWnd* pNewParent, int nMethod)
{
    CWnd* pOldParent = GetParent();
    LeaveCurrentSite(pNewParent, FALSE);
    // The floating frame is looked up while the bar is still inside it; after SetParent the search
    // would start from the new parent.
    CVrxPMiniFrameWnd* pMiniFrame = FindMiniFrameParent();
    if (pMiniFrame != nullptr && pMiniFrame->HostedControlBar() == this)
    {
        const BOOL bByMouse = nMethod == dockByMouse;
        pMiniFrame->RemoveHostedBar(this, FALSE, bByMouse && temporaryDragWnd == NULL);
        if (bByMouse && !pMiniFrame->HasHostedBar())
        {
            // The handle is kept only if none is held, so a drag that docks out of a second frame
            // still holds the first one.
            if (temporaryDragWnd == NULL)
                temporaryDragWnd = pMiniFrame->GetSafeHwnd();
            pMiniFrame->SendMessage(WM_LBUTTONUP, 0, 0);
        }
    }
    // A null or unchanged parent skips only the reparenting; the floating flag and the layout
    // rectangle are still brought up to date below.
    if (pNewParent != nullptr && pNewParent != pOldParent)
        SetParent(pNewParent);
    barStyle &= ~styleFloating;
    OnAfterReparent(pOldParent);
}

BOOL CVrxPControlBar::AttachToDockSite(CVrxPBaseControlBar* pSite, int nMethod)
{
    CVrxPDockBar* pDockBar = dynamic_cast<CVrxPDockBar*>(pSite);
    if (pDockBar == nullptr)
        return FALSE;
    MoveIntoParent(pDockBar, nMethod);
    // The site is set only after the move, because LeaveCurrentSite removes the bar from whatever
    // dockSite names, which must still be the old dock bar.
    dockSite = pDockBar;
    barStyle = (barStyle & ~(alignmentMask | styleFloating)) | borderAny;
    SetAlignment(pDockBar->GetAlignment());
    return TRUE;
}

BOOL CVrxPControlBar::OnBeforeDock(CVrxPBaseControlBar*, const CRect*, int)
{
    // The pin state is read before docking takes the bar out of its frame. A bar with no floating
    // frame keeps its earlier value.
    if (const CVrxPMiniFrameWnd* pMiniFrame = FindMiniFrameParent())
        pinState = pMiniFrame->IsPinned() ? 1 : 0;
    return TRUE;
}

BOOL CVrxPControlBar::DockByMethod(CVrxPBaseControlBar* pTarget, const CRect* pRect, int nMethod)
{
    // This method ignores the caller's target and uses the remembered dock bar. Without one, the
    // manager docks the bar with id 0 and no rectangle, and the steps below are skipped.
    if (nMethod == dockToRecentPlace)
    {
        pTarget = history.recentDockBar;
        if (pTarget == nullptr)
        {
            CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(GetHostFrame());
            if (pManager != nullptr)
                pManager->DockControlBar(this, 0, nullptr);
            return TRUE;
        }
    }
    CVrxPDockBar* pDockBar = dynamic_cast<CVrxPDockBar*>(pTarget);
    // Refusals come before anything is moved, so the bar stays where it was.
    if (pDockBar == nullptr || !CanDockToSite(pDockBar) || !pDockBar->CanAcceptBar(this))
        return FALSE;
    // The window rectangle and the frame's moving state are taken before attaching, since
    // reparenting changes the first and may end the frame. A bar without a floating frame counts
    // as moving.
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CVrxPMiniFrameWnd* pMiniFrame = FindMiniFrameParent();
    const BOOL bMoving = pMiniFrame == nullptr || pMiniFrame->IsMoving();
    if (!AttachToDockSite(pDockBar, nMethod))
        return FALSE;
    if (nMethod == dockByMouse)
    {
        pDockBar->DockBar(this, dockByMouse, &rectWindow);
        // The button is still down: the drag goes on in the dock bar.
        if (bMoving)
            ResumeDragAfterDock();
    }
    else if (nMethod == dockToRecentPlace || nMethod == dockAtRect)
        pDockBar->DockBar(this, nMethod, pRect);
    else
        pDockBar->DockBar(this, nMethod, nullptr);
    return TRUE;
}

BOOL CVrxPControlBar::DockToTarget(CVrxPBaseControlBar* pTarget, const CRect* pRect, int nMethod)
{
    // OnAfterDock runs only when the hook agreed and the docking succeeded.
    if (!OnBeforeDock(pTarget, pRect, nMethod) || !DockByMethod(pTarget, pRect, nMethod))
        return FALSE;
    OnAfterDock(pTarget, pRect, nMethod);
    return TRUE;
}

void CVrxPControlBar::RememberRecentDockPlace()
{
    history.recentDockBar = dockSite;
    history.recentRow = dockRow;
    // An undocked bar has no row to look up, so the previous row index stays.
    if (dockSite != nullptr)
        history.recentRowIndex = dockSite->RowIndexOf(dockRow);
    RememberDockedRect();
}

BOOL CVrxPControlBar::HitTestDropTarget(int nThreshold, CVrxPBaseControlBar*& pTarget)
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CRect rectSaved = GetSavedRectScreen();
    CVrxPDockBar* pDockBar = nullptr;
    if (CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(GetHostFrame()))
        pDockBar = dynamic_cast<CVrxPDockBar*>(
            pManager->BarFromPoint(cursor, nThreshold, FALSE, RUNTIME_CLASS(CVrxPDockBar), FALSE, nullptr));
    // The target is filled in, possibly with null, whatever the answer, so callers must check the
    // return value as well.
    pTarget = pDockBar;

    if (dockSite != nullptr)
    {
        CRect rectSite;
        dockSite->GetWindowRect(&rectSite);
        CRect rectCommon;
        // A saved rectangle that no longer overlaps the dock bar counts as pulled out, wherever
        // the cursor is.
        if (!rectCommon.IntersectRect(&rectSaved, &rectSite))
            return TRUE;
        // While they overlap, only overhang along the dock bar's length counts, and it must exceed
        // twice the threshold. With a threshold of 10, a horizontal bar 25 pixels past the left
        // end is out and one 20 pixels past is not; the cursor must also have left the dock bar.
        const BOOL bOut = dockSite->IsAlignedHorizontally()
                              ? rectSite.left - rectSaved.left > 2 * nThreshold ||
                                    rectSaved.right - rectSite.right > 2 * nThreshold
                              : rectSite.top - rectSaved.top > 2 * nThreshold ||
                                    rectSaved.bottom - rectSite.bottom > 2 * nThreshold;
        return bOut && !rectSite.PtInRect(cursor);
    }

    if (pDockBar == nullptr || !CanDockToSite(pDockBar))
        return FALSE;
    CRect rectSite;
    pDockBar->GetWindowRect(&rectSite);
    if (rectSite.PtInRect(cursor))
        return TRUE;
    // The allowance is the threshold scaled by the share of the bar that
    // lies beyond the cursor; a bar without extent allows nothing.
    auto allowance = [nThreshold](int nBeyond, int nExtent) {
        return nExtent <= 0 ? 0.0 : nThreshold * (100.0 * nBeyond / nExtent) / 100.0;
    };
    // With a threshold of 20, a bar spanning 100 to 300 and the cursor at 150, 150 of 200 pixels
    // lie beyond the cursor, so the allowance is 15; a dock bar starting at 160 is 10 away and
    // accepts. Horizontal distance is tested first, so past a corner the vertical distance is not
    // considered.
    if (cursor.x < rectSite.left)
        return rectSite.left - cursor.x <= allowance(rectWindow.right - cursor.x, rectWindow.Width());
    if (cursor.x >= rectSite.right)
        return cursor.x - rectSite.right <= allowance(cursor.x - rectWindow.left, rectWindow.Width());
    if (cursor.y < rectSite.top)
        return rectSite.top - cursor.y <= allowance(rectWindow.bottom - cursor.y, rectWindow.Height());
    return cursor.y - rectSite.bottom <= allowance(cursor.y - rectWindow.top, rectWindow.Height());
}

void CVrxPControlBar::RestoreDockedPlace(CVrxPFrameBarManager* pManager)
{
    if (pManager == nullptr || m_hWnd == NULL)
        return;
    if (restoredFloating)
    {
        // The bar is floated unshown and only if it isn't floating already; its stored visibility
        // is applied afterwards.
        if (!IsFloatingInMiniFrame())
            FloatBar(history.recentFloatRect, dockWhileApplying, FALSE);
        SetBarShown(GetSavedVisibility(), TRUE, FALSE);
        return;
    }
    if (CVrxPDockBar* pDockBar = pManager->FindDockBar(history.recentAlignment, TRUE))
    {
        CRect rectPlace = history.recentDockedRect;
        // The recorded rectangle is relative to the dock bar, while docking is given screen
        // coordinates. The shift keeps an empty rectangle empty, so the test below still passes
        // null for a bar with no recorded place.
        pDockBar->ClientToScreen(&rectPlace);
        pManager->DockControlBar(this, pDockBar->GetDockBarId(), rectPlace.IsRectEmpty() ? nullptr : &rectPlace);
    }
    // Site and row are tested again because no dock bar may have been found or the docking may
    // have been refused.
    if (dockSite != nullptr)
        dockSite->ShowBar(this, GetSavedVisibility(), TRUE, FALSE);
    if (dockRow != nullptr)
        dockRow->ExpandBars();
}
