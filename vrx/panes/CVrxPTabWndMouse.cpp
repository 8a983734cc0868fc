// The mouse on the tab window: picking a tab, dragging tabs and tab groups,
// and sizing the window by its resize edge.

#include "panes/CVrxPTabWnd.h"

#include "foundation/VrxPMessages.h"
#include "gdi/CWindowDC.h"
#include "panes/CVrxPTabbedToolbar.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolbarButton.h"

#include <cstdlib>
#include <memory>

// In the slanted and stepped styles the active tab lies over its
// neighbours, except for its cut top-left corner, where the tab before it
// shows.
int CVrxPTabWnd::TabIndexFromPoint(CPoint point) const
{
    if (!tabArea.PtInRect(point))
        return -1;
    // Styles 4 to 7 test the active tab first, because its rectangle overlaps its neighbours' and
    // a plain search could pick the tab underneath.
    if (styleCode >= TabStyleSlanted && activeTab >= 0 && tabs[static_cast<size_t>(activeTab)].visible)
    {
        const CRect& rect = tabs[static_cast<size_t>(activeTab)].rect;
        if (rect.PtInRect(point))
        {
            const int dx = point.x - rect.left;
            const int dy = point.y - rect.top;
            const int h = rect.Height();
            // The cut corner is the part of a circle around the rectangle's top-left point with
            // radius h / sqrt(2), compared in squares to stay in integers. With h = 20, a point 5
            // right and 5 down gives 100 < 400 and falls to the tab before; 10 and 10 gives 400
            // and hits the active tab. The first tab has none before it, so it keeps its whole
            // rectangle.
            if (activeTab <= 0 || point.x >= rect.left + h || 2 * (dx * dx + dy * dy) >= h * h)
                return activeTab;
            // Hidden tabs are skipped, and if none before is visible the corner still counts as
            // the active tab.
            for (int i = activeTab - 1; i >= 0; i--)
                if (tabs[static_cast<size_t>(i)].visible)
                    return i;
            return activeTab;
        }
    }
    return CVrxPBaseTabWnd::TabIndexFromPoint(point);
}

DROPEFFECT CVrxPTabWnd::HandleDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return HandleDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CVrxPTabWnd::HandleDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (dynamic_cast<CVrxPTabbedToolbar*>(GetParent()) == nullptr)
        return DROPEFFECT_NONE;
    // The button is built only to learn whether the drag carries one; the unique_ptr deletes it on
    // every return path.
    const std::unique_ptr<CVrxPToolbarButton> pButton(CVrxPToolbarButton::CreateFromDataObject(pDataObject));
    const int nUnder = TabIndexFromPoint(point);
    if (pButton == nullptr || nUnder < 0)
        return DROPEFFECT_NONE;
    // Drag-over calls repeat while the cursor rests, so a tab that is already active is not
    // activated again.
    if (nUnder != activeTab)
        ActivateTab(nUnder);
    return (dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

// Works in screen coordinates, on a DC for the whole screen. An empty rect means erase only, an
// empty rectLast means there is nothing to erase; callers must pass exactly the rectangle drawn
// last, or a trace stays on the screen.
void CVrxPTabWnd::DrawResizeTracker(const CRect& rect, const CRect& rectLast)
{
    CWindowDC dc(static_cast<HWND>(NULL));
    const CRect& rectShown = rect.IsRectEmpty() ? rectLast : rect;
    // Half the bar's width plus one makes the frame's two sides meet, so it shows as a solid bar:
    // a width of 5 gives 3 from each side.
    const int nThickness = (m_nResizeEdge == 1 ? rectShown.Width() : rectShown.Height()) / 2 + 1;
    const CSize size(nThickness, nThickness);
    // Drawn twice the same rectangle goes, so erasing is drawing the last.
    if (rect.IsRectEmpty())
        dc.DrawDragRect(&rectLast, size, nullptr, size);
    else
        dc.DrawDragRect(&rect, size, rectLast.IsRectEmpty() ? nullptr : &rectLast, size);
}

void CVrxPTabWnd::TrackResizeEdge(CPoint point)
{
    CPoint screen = point;
    ClientToScreen(&screen);
    CRect rect = m_rectTracking;
    if (m_nResizeEdge == 1)
    {
        // The bar is centred on the cursor, then pushed back into the bounds. With a 4 pixel bar,
        // a cursor at 500 and a right bound of 450, left goes from 498 to 446. The left bound is
        // applied last, so it wins if the bounds are narrower than the bar.
        rect.MoveToX(screen.x - rect.Width() / 2);
        if (rect.right > m_rectResizeBounds.right)
            rect.MoveToX(m_rectResizeBounds.right - rect.Width());
        if (rect.left < m_rectResizeBounds.left)
            rect.MoveToX(m_rectResizeBounds.left);
    }
    else
    {
        rect.MoveToY(screen.y - rect.Height() / 2);
        if (rect.bottom > m_rectResizeBounds.bottom)
            rect.MoveToY(m_rectResizeBounds.bottom - rect.Height());
        if (rect.top < m_rectResizeBounds.top)
            rect.MoveToY(m_rectResizeBounds.top);
    }
    // Nothing is redrawn while the bar is held at a bound or the cursor moves only along it.
    if (rect == m_rectTracking)
        return;
    DrawResizeTracker(rect, m_rectTracking);
    m_rectTracking = rect;
}

void CVrxPTabWnd::EndResizeDrag(BOOL bCancelled)
{
    // Makes the call harmless when no resize is running, which OnLButtonUp and OnCancelMode rely
    // on.
    if (!m_bResizing)
        return;
    DrawResizeTracker(CRect(0, 0, 0, 0), m_rectTracking);
    m_bResizing = FALSE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (!bCancelled)
    {
        // Only the dragged edge changes, and the strip does not resize itself: the parent gets the
        // wanted rectangle. A window from 100 to 300 whose bar ends at 350 is reported as 100 to
        // 350.
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        if (m_nResizeEdge == 1)
            rectWindow.right = m_rectTracking.right;
        else
            rectWindow.bottom = m_rectTracking.bottom;
        if (CWnd* pParent = GetParent())
            pParent->SendMessage(VrxM_ON_DRAGCOMPLETE, reinterpret_cast<WPARAM>(this),
                                 reinterpret_cast<LPARAM>(&rectWindow));
    }
    m_rectTracking.SetRectEmpty();
    m_rectResizeBounds.SetRectEmpty();
}

BOOL CVrxPTabWnd::IsTabGroupDrag() const
{
    return m_bReorderDrag && ::GetCapture() == m_hWnd && IsInMdiClientArea();
}

BOOL CVrxPTabWnd::BeyondDragDistance(CPoint point) const
{
    // Strictly more than the system distance on either axis: if that is 4, a release 5 pixels away
    // counts and one 4 pixels away does not.
    const int nDistance = ::GetSystemMetrics(SM_CXDRAG);
    return std::abs(point.x - m_ptPress.x) > nDistance || std::abs(point.y - m_ptPress.y) > nDistance;
}

void CVrxPTabWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Stored before any branch, since the drag distance in later moves and the release is measured
    // from here.
    m_ptPress = point;
    if (!m_rectSplitter.IsRectEmpty() && m_rectSplitter.PtInRect(point))
    {
        m_bDraggingSplitter = TRUE;
        SetCapture();
        return;
    }
    if (m_nResizeEdge != 0 && m_rectResizeEdge.PtInRect(point))
    {
        CRect rectBounds(0, 0, 0, 0);
        CWnd* pParent = GetParent();
        // If the parent refuses or leaves the rectangle empty, no resize starts and the press goes
        // on as an ordinary one on the strip.
        if (pParent != nullptr &&
            pParent->SendMessage(VrxM_GETDRAGBOUNDS, reinterpret_cast<WPARAM>(this),
                                 reinterpret_cast<LPARAM>(&rectBounds)) != 0 &&
            !rectBounds.IsRectEmpty())
        {
            m_rectResizeBounds = rectBounds;
            m_bResizing = TRUE;
            SetCapture();
            m_rectTracking = m_rectResizeEdge;
            // The parent's bounds and the tracker are in screen coordinates, while the resize edge
            // is kept in client coordinates.
            ClientToScreen(&m_rectTracking);
            DrawResizeTracker(m_rectTracking, CRect(0, 0, 0, 0));
            return;
        }
    }
    if (activeTab >= 0 && TabIndexFromPoint(point) == activeTab && IsInMdiClientArea())
        ActivateAndFocus(activeTab);
    CVrxPBaseTabWnd::OnLButtonDown(nFlags, point);
    // Asked after the base handler, which may have begun a tab drag with this press; only a press
    // that did not is offered to the window outside the tabs.
    if (!IsReorderDragging())
        ForwardOutsideTabs(WM_LBUTTONDOWN, nFlags, point);
}

void CVrxPTabWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (!ForwardOutsideTabs(WM_LBUTTONDBLCLK, nFlags, point))
        CVrxPBaseTabWnd::OnLButtonDblClk(nFlags, point);
}

// The strip passes the focus on to what it shows.
void CVrxPTabWnd::OnSetFocus(CWnd* pOldWnd)
{
    CVrxPBaseTabWnd::OnSetFocus(pOldWnd);
    if (CWnd* pWnd = ActiveTabWindow())
        if (pWnd->GetSafeHwnd() != NULL)
            pWnd->SetFocus();
}

CWnd* CVrxPTabWnd::WindowAtPointOutsideTabs(CPoint point) const
{
    if (point.y < TabAreaHeight() || TabIndexFromPoint(point) >= 0)
        return nullptr;
    return GetParent();
}

BOOL CVrxPTabWnd::ForwardOutsideTabs(UINT message, UINT nFlags, CPoint point)
{
    CWnd* pWnd = WindowAtPointOutsideTabs(point);
    if (pWnd == nullptr)
        return FALSE;
    // A mouse message carries coordinates relative to its receiver, so the point is converted
    // before it is sent on.
    MapWindowPoints(pWnd, &point, 1);
    pWnd->SendMessage(message, nFlags, MAKELPARAM(point.x, point.y));
    return TRUE;
}

void CVrxPTabWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bDraggingSplitter || m_bResizing)
    {
        // Does nothing for a splitter drag, whose flag and capture are cleared just below.
        EndResizeDrag(FALSE);
        m_bDraggingSplitter = FALSE;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
    }
    if (IsInMdiClientArea())
    {
        // Tested before the capture is released, because IsTabGroupDrag needs the strip to hold
        // it. A release inside the strip sends the parent nothing.
        if (IsTabGroupDrag() && BeyondDragDistance(point))
        {
            ::ReleaseCapture();
            if (!tabArea.PtInRect(point))
                GetParent()->SendMessage(VrxM_ON_MOVETABCOMPLETE, reinterpret_cast<WPARAM>(this),
                                         MAKELPARAM(point.x, point.y));
        }
        else
        {
            // A plain click, or a drag too short to count, ends with the active tab's window
            // focused.
            ActivateAndFocus(-1);
        }
    }
    CVrxPBaseTabWnd::OnLButtonUp(nFlags, point);
}

void CVrxPTabWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bResizing)
    {
        TrackResizeEdge(point);
        return;
    }
    if (m_bDraggingSplitter)
    {
        DragSplitter(point);
        return;
    }
    if (IsTabGroupDrag())
    {
        const int nDistance = ::GetSystemMetrics(SM_CXDRAG);
        // Small jitter on both axes is swallowed here, so neither the parent nor the base handler
        // sees it as a drag.
        if (std::abs(point.x - m_ptPress.x) < nDistance && std::abs(point.y - m_ptPress.y) < nDistance)
            return;
        // A zero answer leaves the move to the base handler below.
        if (GetParent()->SendMessage(VrxM_ON_TABGROUPMOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y)) != 0)
            return;
    }
    if (!IsFlatTabStyle())
    {
        // Read again at each move, so a change of look takes effect at once. Styles that are
        // neither flat nor slanted keep their own setting unless the look always tracks.
        CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
        if (pLook->TracksHotTabAlways())
            HotTracking = TRUE;
        else if (IsSlantedTabStyle())
            HotTracking = pLook->TracksHotTab();
    }
    CVrxPBaseTabWnd::OnMouseMove(nFlags, point);
}

void CVrxPTabWnd::OnCancelMode()
{
    // Sent before the base handler runs, while the capture still shows that a drag was under way.
    if (IsInMdiClientArea() && ::GetCapture() == m_hWnd)
        GetParent()->SendMessage(VrxM_ON_CANCELTABMOVE);
    CVrxPBaseTabWnd::OnCancelMode();
    // Cancelling erases the tracker and sends no new rectangle, so the window keeps its size.
    EndResizeDrag(TRUE);
    if (m_bDraggingSplitter)
    {
        m_bDraggingSplitter = FALSE;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
    }
}

BOOL CVrxPTabWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // The message brings no position, so the cursor is read from the system in screen coordinates
    // and converted.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    LPCTSTR lpszCursor = nullptr;
    // Same order of tests as in OnLButtonDown, so the cursor announces the drag a press would try
    // to start.
    if (!m_rectSplitter.IsRectEmpty() && m_rectSplitter.PtInRect(point))
        lpszCursor = IDC_SIZEWE;
    else if (m_nResizeEdge != 0 && m_rectResizeEdge.PtInRect(point))
        lpszCursor = m_nResizeEdge == 1 ? IDC_SIZEWE : IDC_SIZENS;
    if (lpszCursor == nullptr)
        return CVrxPBaseTabWnd::OnSetCursor(pWnd, nHitTest, message);
    ::SetCursor(::LoadCursor(NULL, lpszCursor));
    return TRUE;
}
