/*
 * Runs a window that docks to a screen edge as a shell application bar, hides itself there, or
 * floats free. SHAppBarMessage requests are built by ShellData from m_side, so that member has to
 * name the right edge before a request is sent. Docking runs through DockTo or SetPos, which
 * refuse to work before Register has succeeded. A mouse drag moves the window provisionally, and
 * releasing the button settles it through PlaceAfterMove or Float. Changes that come from outside,
 * such as a resize or a shell notice, are taken back into the members by SyncFromWindow.
 */
#include "docking/frames/CVrxPAppBarWnd.h"

#include "app/AfxRegisterWndClass.h"

#include "docking/CVrxPBaseControlBar.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/VrxPBuildRegistryPath.h"
#include "foundation/VrxPMessages.h"
#include "foundation/VrxPSectionNames.h"
#include "windows/FrameworkMessages.h"
#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_SERIAL(CVrxPAppBarWnd, CWnd, VERSIONABLE_SCHEMA | 2)

namespace
{
// The window that came before the bars in Z order while a full-screen
// program runs.
HWND g_hwndBeforeFullScreen = NULL;

HCURSOR SizeAllCursor()
{
    // A system cursor is shared, so one load serves every call and nothing has to be destroyed.
    static const HCURSOR hCursor = ::LoadCursor(NULL, IDC_SIZEALL);
    return hCursor;
}

// The monitor's work area under the point.
CRect WorkAreaAt(CPoint point)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    if (::GetMonitorInfo(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &monitor))
        return CRect(monitor.rcWork);
    // Without monitor data the work area of the primary monitor stands in.
    CRect rectWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    return rectWork;
}

// For these two sides a bar's thickness is its width; for the others it is its height.
BOOL IsVerticalSide(int nSide)
{
    return nSide == CVrxPAppBarWnd::sideLeft || nSide == CVrxPAppBarWnd::sideRight;
}
} // namespace

BEGIN_MESSAGE_MAP(CVrxPAppBarWnd, CWnd)
    ON_WM_DESTROY()
    ON_WM_ACTIVATE()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_NCMOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_MOVE()
    ON_WM_SIZE()
    ON_WM_CANCELMODE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_TIMER()
    ON_WM_NCHITTEST()
    ON_WM_SETTINGCHANGE()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_WM_ENTERSIZEMOVE()
    ON_WM_EXITSIZEMOVE()
END_MESSAGE_MAP()

CVrxPAppBarWnd::CVrxPAppBarWnd()
    : m_autoHide(FALSE), m_alwaysOnTop(FALSE), m_side(sideTop), m_dockDims{80, 60, 80, 60}, m_floatRect(0, 0, 0, 0),
      m_noSlide(FALSE), m_captionHeight(VrxPGlobals().textHeight + 4), m_captionSource(NULL),
      m_allowed(allowLeftRight | allowTopBottom | allowFloating | allowAutoHide | allowAlwaysOnTop),
      m_registered(FALSE), m_autoHidden(FALSE), m_slidOut(FALSE), m_dockedInDrag(FALSE), m_dragging(FALSE),
      m_dragRect(0, 0, 0, 0), m_dragStart(0, 0), m_dragStartSide(m_side), m_sizing(FALSE), m_dockedRect(0, 0, 0, 0),
      m_updating(FALSE), m_settingPos(FALSE)
{
}

CVrxPAppBarWnd::~CVrxPAppBarWnd()
{
    // If the window still exists here, CWnd's destructor will destroy it when this class's message
    // map no longer applies, so OnDestroy would not run. The shell is therefore told now.
    if (GetSafeHwnd() != NULL)
    {
        APPBARDATA data = ShellData(m_side);
        ::SHAppBarMessage(ABM_REMOVE, &data);
    }
}

// The callback message is registered at start, after the message map is
// made, so it is matched here.
LRESULT CVrxPAppBarWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The zero test matters because a message id that has not been registered is 0, which would
    // match WM_NULL.
    if (message == VrxM_APPBAR_CALLBACK && message != 0)
        return OnAppBarCallback(wParam, lParam);
    return CWnd::WindowProc(message, wParam, lParam);
}

APPBARDATA CVrxPAppBarWnd::ShellData(int nEdge) const
{
    // Zeroed first, so rc and lParam are 0 unless the caller fills them in for its request.
    APPBARDATA data = {};
    data.cbSize = sizeof(data);
    data.hWnd = GetSafeHwnd();
    data.uCallbackMessage = VrxM_APPBAR_CALLBACK;
    data.uEdge = static_cast<UINT>(nEdge);
    return data;
}

// The strip spans the full length of the edge, in primary screen coordinates. On a 1920 by 1080
// screen, sideRight with thickness 80 gives left 1840, top 0, right 1920, bottom 1080. A side
// other than the first three is treated as the bottom.
CRect CVrxPAppBarWnd::ScreenStrip(int nSide, int nThickness) const
{
    CRect rect;
    GetScreenRect(&rect);
    switch (nSide)
    {
    case sideLeft:
        rect.right = rect.left + nThickness;
        break;
    case sideTop:
        rect.bottom = rect.top + nThickness;
        break;
    case sideRight:
        rect.left = rect.right - nThickness;
        break;
    default:
        rect.top = rect.bottom - nThickness;
        break;
    }
    return rect;
}

// Shell requests.

BOOL CVrxPAppBarWnd::Register()
{
    APPBARDATA data = ShellData(m_side);
    // The shell refuses ABM_NEW for a window it already knows, which would set m_registered to
    // FALSE for a registered bar. DragTo and SetSide therefore test the flag before they call.
    m_registered = ::SHAppBarMessage(ABM_NEW, &data) != 0;
    return m_registered;
}

BOOL CVrxPAppBarWnd::Unregister()
{
    APPBARDATA data = ShellData(m_side);
    const BOOL bRemoved = ::SHAppBarMessage(ABM_REMOVE, &data) != 0;
    // The bar counts as registered until the shell confirms the removal.
    m_registered = !bRemoved;
    return bRemoved;
}

// The shell shifts the proposed rectangle clear of the taskbar and other bars but reserves
// nothing. The answer replaces the caller's rectangle.
void CVrxPAppBarWnd::QueryPos(CRect& rect)
{
    APPBARDATA data = ShellData(m_side);
    data.rc = rect;
    ::SHAppBarMessage(ABM_QUERYPOS, &data);
    rect = data.rc;
}

void CVrxPAppBarWnd::SetShellPos(CRect& rect)
{
    APPBARDATA data = ShellData(m_side);
    data.rc = rect;
    // The shell may send ABN_POSCHANGED while it handles this request, and that can lead back into
    // SetPos through SyncFromWindow. The flag keeps such a nested call from sending a second
    // ABM_SETPOS.
    m_settingPos = TRUE;
    ::SHAppBarMessage(ABM_SETPOS, &data);
    m_settingPos = FALSE;
    // The shell may have granted a different place from the one asked for, so callers must go on
    // with this one.
    rect = data.rc;
}

BOOL CVrxPAppBarWnd::SetAutoHideBar(int nEdge, BOOL bEnable)
{
    APPBARDATA data = ShellData(nEdge);
    data.lParam = bEnable;
    // The shell grants one auto-hide bar per edge, so enabling fails where another bar holds it.
    return ::SHAppBarMessage(ABM_SETAUTOHIDEBAR, &data) != 0;
}

void CVrxPAppBarWnd::AdjustDockRect(CRect& rect)
{
    if (!m_registered)
        return;
    CRect rectScreen;
    GetScreenRect(&rectScreen);
    // The thickness is noted before the query, because the shell may move just the outer edge.
    // With a bar 80 wide on the left and a taskbar taking 60 pixels there, left comes back as 60,
    // and right is then set to 140 so that the bar keeps its 80.
    const int nWidth = rect.Width();
    const int nHeight = rect.Height();
    if (IsVerticalSide(m_side))
    {
        rect.top = 0;
        rect.bottom = rectScreen.Height();
    }
    else
    {
        rect.left = 0;
        rect.right = rectScreen.Width();
    }
    QueryPos(rect);
    switch (m_side)
    {
    case sideLeft:
        rect.right = rect.left + nWidth;
        break;
    case sideTop:
        rect.bottom = rect.top + nHeight;
        break;
    case sideRight:
        rect.left = rect.right - nWidth;
        break;
    default:
        rect.top = rect.bottom - nHeight;
        break;
    }
}

BOOL CVrxPAppBarWnd::SetPos(int nSide, CRect rect, BOOL bMove, BOOL bNoQuery)
{
    // A floating bar whose shell registration outlived it has no side.
    if (!m_registered || nSide < sideLeft || nSide > sideBottom)
        return FALSE;
    // Set before AdjustDockRect, which picks the edge to query and the thickness to restore from
    // m_side.
    m_side = nSide;
    AdjustDockRect(rect);
    // bNoQuery leaves out just the ABM_SETPOS that reserves the space; AdjustDockRect has still
    // asked the shell for a free position.
    if (!bNoQuery && !m_settingPos)
        SetShellPos(rect);
    if (bMove)
        SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // For an auto-hidden bar the rectangle is usually the narrow strip. Recording it would lose
    // the full position SlideIn returns to and the remembered thickness. SyncFromWindow sets
    // m_updating when a hidden bar's real size has changed and should be recorded.
    if (!(m_autoHidden && !m_updating))
    {
        m_dockedRect = rect;
        m_dockDims[nSide] = IsVerticalSide(nSide) ? rect.Width() : rect.Height();
    }
    return TRUE;
}

BOOL CVrxPAppBarWnd::DockTo(int nSide, BOOL bMove, BOOL bNoQuery)
{
    if (!m_registered || nSide < sideLeft || nSide > sideBottom)
        return FALSE;
    // Each side keeps its own thickness in m_dockDims, so a bar that moves from the left to the
    // top takes the size it last had there.
    SetPos(nSide, ScreenStrip(nSide, m_dockDims[nSide]), bMove, bNoQuery);
    m_dockedInDrag = TRUE;
    return TRUE;
}

void CVrxPAppBarWnd::SyncFromWindow()
{
    // While the bar is slid out its window is just the narrow strip, whose size must not be taken
    // for the bar's thickness.
    if (!m_registered || (m_autoHidden && m_slidOut))
        return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // Of the window's present rectangle only the thickness counts. The position is worked out anew
    // from the edge, so a bar that was pushed away goes back to it.
    const CRect rect = ScreenStrip(m_side, IsVerticalSide(m_side) ? rectWindow.Width() : rectWindow.Height());
    if (rect.EqualRect(&m_dockedRect))
        return;
    // Lets SetPos record the new size even when the bar is auto-hidden. In that case the last
    // argument also keeps it from reserving the full thickness.
    m_updating = TRUE;
    SetPos(m_side, rect, TRUE, m_autoHidden);
    m_updating = FALSE;
}

// Auto-hide.

BOOL CVrxPAppBarWnd::SetAutoHide(BOOL bEnable, BOOL bMove, BOOL bNoQuery)
{
    if (!m_registered)
        return FALSE;
    APPBARDATA data = ShellData(m_side);
    const HWND hwndHolder = reinterpret_cast<HWND>(::SHAppBarMessage(ABM_GETAUTOHIDEBAR, &data));
    if (!bEnable)
    {
        // Just the bar that holds the edge can give it up, and the shell has to agree before the
        // flags change.
        if (hwndHolder != GetSafeHwnd() || !m_autoHidden || !SetAutoHideBar(m_side, FALSE))
            return FALSE;
        // Cleared before DockTo, so that SetPos records the full strip again.
        m_autoHidden = FALSE;
        m_slidOut = FALSE;
        DockTo(m_side, bMove, bNoQuery);
        return TRUE;
    }
    if (m_autoHide && !(m_allowed & allowAutoHide))
        return FALSE;
    // An edge that already has a holder, even this bar itself, is refused. PlaceAfterMove gives up
    // the old edge first for that reason.
    if (hwndHolder != NULL || !SetAutoHideBar(m_side, TRUE))
        return FALSE;
    // Set before SetPos, which then reserves the narrow strip without overwriting m_dockedRect.
    m_autoHidden = TRUE;
    SetPos(m_side, ScreenStrip(m_side, hiddenStrip), bMove, bNoQuery);
    // With bMove FALSE the window stays fully visible for now; the timer slides it away once the
    // cursor has left it.
    SetTimer(autoHideTimerId, autoHideTimerMs);
    return TRUE;
}

void CVrxPAppBarWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != autoHideTimerId)
    {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    // The timer keeps running, so the test is made again after the drag.
    if (m_dragging)
        return;
    CPoint point;
    ::GetCursorPos(&point);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // The timer has done its work once the bar is hidden; SlideIn starts it again.
    if (!rectWindow.PtInRect(point))
    {
        SlideOut();
        KillTimer(autoHideTimerId);
    }
}

// "Out" means out of sight: the bar shrinks to a strip of hiddenStrip pixels at its edge, cut from
// m_dockedRect so that it lies where the shell put the bar.
void CVrxPAppBarWnd::SlideOut()
{
    if (!m_registered || !m_autoHidden)
        return;
    CRect rectTarget = m_dockedRect;
    switch (m_side)
    {
    case sideLeft:
        rectTarget.right = rectTarget.left + hiddenStrip;
        break;
    case sideTop:
        rectTarget.bottom = rectTarget.top + hiddenStrip;
        break;
    case sideRight:
        rectTarget.left = rectTarget.right - hiddenStrip;
        break;
    default:
        rectTarget.top = rectTarget.bottom - hiddenStrip;
        break;
    }
    // Set before the slide, whose moves and size change reach SyncFromWindow through OnMove and
    // OnSize. Without the flag the strip's size would be stored as the bar's thickness.
    m_slidOut = TRUE;
    SlideTo(rectTarget);
}

void CVrxPAppBarWnd::SlideIn()
{
    if (!m_registered || !m_autoHidden)
        return;
    SlideTo(m_dockedRect);
    // Cleared after the slide for the same reason: until the window is back in place,
    // SyncFromWindow must ignore it.
    m_slidOut = FALSE;
    SetTimer(autoHideTimerId, autoHideTimerMs);
}

void CVrxPAppBarWnd::SlideTo(const CRect& rectTarget)
{
    if (!m_registered)
        return;
    BOOL bFullDrag = FALSE;
    ::SystemParametersInfo(SPI_GETDRAGFULLWINDOWS, 0, &bFullDrag, 0);
    // The animation runs only where the user has windows shown while dragging. Otherwise the bar
    // jumps straight to the target.
    if (!m_noSlide && bFullDrag)
    {
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        // The sums add the shift of both edges. As one edge stays put, the result is how far the
        // other travels: from 0..4 to 0..80 dx is 84 - 8 = 76 less the fixed edge's share, that is
        // 80 - 4.
        const int dx = (rectTarget.left + rectTarget.right) - (rectWindow.left + rectWindow.right);
        const int dy = (rectTarget.top + rectTarget.bottom) - (rectWindow.top + rectWindow.bottom);
        const BOOL bGrows = rectTarget.Width() > rectWindow.Width() || rectTarget.Height() > rectWindow.Height();
        if (bGrows)
        {
            // A growing bar takes its full size at once and starts shifted back by the distance,
            // so that just the strip shows. With a target of 0..80 and dx 76 it starts at -76..4
            // and moves in.
            rectWindow = rectTarget;
            rectWindow.OffsetRect(-dx, -dy);
            SetWindowPos(nullptr, rectWindow.left, rectWindow.top, rectWindow.Width(), rectWindow.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
        const CPoint start = rectWindow.TopLeft();
        const DWORD dwStart = ::GetTickCount();
        // Position follows elapsed time, so a slow machine shows fewer steps but takes no longer.
        // The unsigned subtraction stays right when the tick count wraps.
        for (DWORD dwElapsed = 0; dwElapsed < static_cast<DWORD>(slideMs); dwElapsed = ::GetTickCount() - dwStart)
        {
            const int nStep = static_cast<int>(dwElapsed);
            // Multiplied before dividing, since nStep / slideMs alone would be 0 throughout.
            // Halfway through the time the window has covered half of dx and dy.
            SetWindowPos(nullptr, start.x + nStep * dx / slideMs, start.y + nStep * dy / slideMs, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            if (bGrows)
                UpdateWindow();
            else
                ::UpdateWindow(::GetDesktopWindow());
        }
    }
    // The loop ends short of the target, and a shrinking bar has kept its full size until now, so
    // the exact rectangle is set here.
    SetWindowPos(nullptr, rectTarget.left, rectTarget.top, rectTarget.Width(), rectTarget.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CVrxPAppBarWnd::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    // The visible strip may consist of non-client area alone, so this handler brings the bar back
    // as OnMouseMove does.
    if (!m_sizing && m_slidOut && m_autoHide)
        SlideIn();
    CWnd::OnNcMouseMove(nHitTest, point);
}

// Dragging.

void CVrxPAppBarWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Gives PlaceAfterMove a valid rectangle even if the button is released without a move.
    GetWindowRect(&m_dragRect);
    m_dragStart = point;
    m_dragging = TRUE;
    // DragTo changes m_side along the way, while an auto-hidden bar still holds the edge it
    // started from. PlaceAfterMove needs this side to give that edge up.
    if (m_registered)
        m_dragStartSide = m_side;
    if (m_autoHidden)
        KillTimer(autoHideTimerId);
    SetCapture();
    ::SetCursor(SizeAllCursor());
    CWnd::OnLButtonDown(nFlags, point);
}

void CVrxPAppBarWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_dragging)
        DragTo(point);
    else if (!m_sizing && m_slidOut && m_autoHide)
        SlideIn();
    CWnd::OnMouseMove(nFlags, point);
}

// Near the border of the work area the cursor picks a side; further in, or with Ctrl held, the bar
// floats if that is allowed.
int CVrxPAppBarWnd::DragSide(CPoint cursor, CRect rectWork, CSize screen, DWORD dwAllowed, BOOL bCtrl)
{
    const BOOL bFloatAllowed = (dwAllowed & allowFloating) != 0;
    const BOOL bDockAllowed = (dwAllowed & (allowLeftRight | allowTopBottom)) != 0;
    // Shrinks the work area by a scroll bar's size on each side, so docking begins a little before
    // the cursor reaches its border.
    rectWork.DeflateRect(::GetSystemMetrics(SM_CXVSCROLL), ::GetSystemMetrics(SM_CYHSCROLL));
    if (bFloatAllowed && (rectWork.PtInRect(cursor) || !bDockAllowed || bCtrl))
        return sideFloating;
    const int nVertical = cursor.x < screen.cx / 2 ? sideLeft : sideRight;
    const int nDx = nVertical == sideLeft ? cursor.x : screen.cx - cursor.x;
    const int nHorizontal = cursor.y < screen.cy / 2 ? sideTop : sideBottom;
    const int nDy = nHorizontal == sideTop ? cursor.y : screen.cy - cursor.y;
    // Compares the distances as shares of the screen, cross-multiplied to avoid fractions. At
    // (100, 300) on 1920 by 1080, 100 * 1080 = 108000 is less than 300 * 1920 = 576000, so the
    // left side wins. The wide type rules out overflow.
    if (static_cast<long long>(nDx) * screen.cy < static_cast<long long>(nDy) * screen.cx &&
        (dwAllowed & allowLeftRight))
        return nVertical;
    if (dwAllowed & allowTopBottom)
        return nHorizontal;
    return bFloatAllowed ? sideFloating : noSide;
}

void CVrxPAppBarWnd::DragTo(CPoint point)
{
    CPoint cursor = point;
    ClientToScreen(&cursor);
    CRect rectScreen;
    GetScreenRect(&rectScreen);
    const int nSide = DragSide(cursor, WorkAreaAt(cursor), rectScreen.Size(), m_allowed,
                               (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0);
    if (nSide == sideFloating)
        FloatDragTo(point);
    // Values below sideLeft have no entry in m_dockDims, so they must not go further.
    if (nSide < sideLeft)
        return;
    m_dragRect = ScreenStrip(nSide, m_dockDims[nSide]);

    // AdjustDockRect does nothing for an unregistered bar, so a floating one is registered as soon
    // as it is dragged to an edge.
    if (!m_registered)
        Register();
    // Coming from floating, the drag starts anew here, because FloatDragTo measures its shift from
    // m_dragStart.
    if (!m_dockedInDrag)
        m_dragStart = point;
    m_dockedInDrag = TRUE;
    m_side = nSide;
    // During the drag the shell is just queried. Space is reserved when the button is released, so
    // other windows are not rearranged at each mouse move.
    AdjustDockRect(m_dragRect);
    SetWindowPos(nullptr, m_dragRect.left, m_dragRect.top, m_dragRect.Width(), m_dragRect.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
}

void CVrxPAppBarWnd::FloatDragTo(CPoint point)
{
    CPoint cursor = point;
    ClientToScreen(&cursor);
    // Both points are in client coordinates, and the window follows the cursor, so the difference
    // is the movement since the last step: from (30, 10) to (35, 12) shifts the bar by 5 and 2.
    m_floatRect.OffsetRect(point.x - m_dragStart.x, point.y - m_dragStart.y);
    // If the cursor lies outside the floating rectangle, as it can when the bar comes off an edge,
    // the rectangle jumps to it. With the cursor at (500, 400) and a caption height of 20, its top
    // left becomes (480, 380).
    if (!m_floatRect.PtInRect(cursor))
        m_floatRect.OffsetRect(cursor.x - m_captionHeight - m_floatRect.left,
                               cursor.y - m_captionHeight - m_floatRect.top);
    SetWindowPos(nullptr, m_floatRect.left, m_floatRect.top, m_floatRect.Width(), m_floatRect.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // Tells OnLButtonUp to finish with Float. The shell registration is left alone until then.
    m_dockedInDrag = FALSE;
    m_slidOut = FALSE;
}

void CVrxPAppBarWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_dragging)
    {
        CWnd::OnLButtonUp(nFlags, point);
        return;
    }
    ::ReleaseCapture();
    ::SetCursor(AfxArrowCursor());
    m_dragging = FALSE;
    if (!m_dockedInDrag)
        Float();
    // Float normally ends the registration, so this settles a bar that was dropped at an edge.
    if (m_registered)
        PlaceAfterMove(m_side, FALSE);
    CWnd::OnLButtonUp(nFlags, point);
}

// After a drag the bar goes to m_dragRect; after a new side, to its strip
// there (DockTo).
void CVrxPAppBarWnd::PlaceAfterMove(int nSide, BOOL bDock)
{
    const BOOL bWasHidden = m_autoHidden;
    // An auto-hide bar must not reserve its full thickness, so its placement skips ABM_SETPOS.
    BOOL bNoQuery = m_autoHide;
    if (bWasHidden)
    {
        const int nSideNow = m_side;
        // SetAutoHide works on the edge in m_side, so that briefly has to be the edge the bar
        // still holds. After a drag this is the starting side; with bDock, m_side has not changed
        // yet.
        m_side = bDock ? m_side : m_dragStartSide;
        SetAutoHide(FALSE, FALSE, TRUE);
        m_side = nSideNow;
        bNoQuery = TRUE;
    }
    if (bDock)
        DockTo(nSide, TRUE, bNoQuery);
    else
        SetPos(nSide, m_dragRect, TRUE, bNoQuery);
    m_dockedInDrag = TRUE;
    // If the new edge refuses auto-hide, the bar stays as a normal docked one. It is placed again
    // with the shell's request included, because the first placement reserved no space.
    if ((bWasHidden || m_autoHide) && !SetAutoHide(TRUE, FALSE, FALSE))
    {
        if (bDock)
            DockTo(nSide, FALSE, FALSE);
        else
            SetPos(nSide, m_dragRect, FALSE, FALSE);
    }
}

void CVrxPAppBarWnd::OnCancelMode()
{
    CWnd::OnCancelMode();
    if (!m_dragging)
        return;
    // DragTo moves the window without SetPos, so for a bar docked before the drag m_dockedRect
    // still holds its old place.
    const CRect rect = m_registered ? m_dockedRect : m_floatRect;
    if (m_registered)
        m_side = m_dragStartSide;
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (m_autoHidden)
        SetTimer(autoHideTimerId, autoHideTimerMs);
    ::ReleaseCapture();
    // Cleared after the window has moved back, so that OnMove and OnSize do not call
    // SyncFromWindow on the way.
    m_dragging = FALSE;
}

BOOL CVrxPAppBarWnd::Float()
{
    if (!(m_allowed & allowFloating))
        return FALSE;
    if (m_registered)
    {
        // Auto-hide is given up first, because SetAutoHide needs both the registration and an edge
        // in m_side, and both go away below.
        if (m_autoHidden)
            SetAutoHide(FALSE, FALSE, TRUE);
        Unregister();
        m_dockedInDrag = FALSE;
        m_slidOut = FALSE;
    }
    m_side = sideFloating;
    SetWindowPos(nullptr, m_floatRect.left, m_floatRect.top, m_floatRect.Width(), m_floatRect.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

BOOL CVrxPAppBarWnd::SetSide(int nSide)
{
    if (nSide == sideFloating)
        return Float();
    // Left and right need allowLeftRight, top and bottom need allowTopBottom, and a value that is
    // none of the four is refused.
    if (IsVerticalSide(nSide) ? !(m_allowed & allowLeftRight)
                              : (nSide != sideTop && nSide != sideBottom) || !(m_allowed & allowTopBottom))
        return FALSE;
    if (!m_registered && !Register())
        return FALSE;
    PlaceAfterMove(nSide, TRUE);
    return TRUE;
}

void CVrxPAppBarWnd::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CWnd::OnSettingChange(uFlags, lpszSection);
    // The screen or work area may have changed, so the bar is placed afresh on its present side,
    // or at m_floatRect if it floats.
    SetSide(m_side);
}

void CVrxPAppBarWnd::OnEnterSizeMove()
{
    if (m_registered && !m_dragging)
    {
        // Remembers the rectangle before sizing, so that OnExitSizeMove can tell whether anything
        // changed. Until then m_sizing holds back SyncFromWindow and SlideIn.
        GetWindowRect(&m_dockedRect);
        m_sizing = TRUE;
    }
}

// A docked bar passes its new thickness to the shell through SyncFromWindow; a floating one just
// remembers where it was left.
void CVrxPAppBarWnd::OnExitSizeMove()
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (m_registered)
    {
        m_sizing = FALSE;
        if (!rectWindow.EqualRect(&m_dockedRect))
            SyncFromWindow();
    }
    else if (!m_dockedInDrag)
        m_floatRect = rectWindow;
}

// Shell notifications and position changes.

void CVrxPAppBarWnd::OnDestroy()
{
    // Done while the window handle still exists, since the shell knows the bar by it.
    if (m_registered)
        Unregister();
    CWnd::OnDestroy();
}

void CVrxPAppBarWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    if (!m_registered)
        return;
    // The shell expects this notice, and the one in OnWindowPosChanged, to keep the Z order of
    // auto-hide bars right.
    APPBARDATA data = ShellData(m_side);
    ::SHAppBarMessage(ABM_ACTIVATE, &data);
    if (nState == WA_INACTIVE && m_autoHidden)
        SetTimer(autoHideTimerId, autoHideTimerMs);
}

void CVrxPAppBarWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CWnd::OnWindowPosChanged(lpwndpos);
    if (!m_registered)
        return;
    APPBARDATA data = ShellData(m_side);
    ::SHAppBarMessage(ABM_WINDOWPOSCHANGED, &data);
}

void CVrxPAppBarWnd::OnMove(int x, int y)
{
    CWnd::OnMove(x, y);
    // A sizing loop or drag settles the position itself when it ends; reacting to each step would
    // pull the window back to its edge.
    if (!m_sizing && !m_dragging)
        SyncFromWindow();
}

void CVrxPAppBarWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (!m_sizing && !m_dragging)
        SyncFromWindow();
}

LRESULT CVrxPAppBarWnd::OnAppBarCallback(WPARAM wParam, LPARAM lParam)
{
    switch (wParam)
    {
    case ABN_STATECHANGE:
    {
        // The notice does not carry the new state, so the taskbar's settings are asked for and the
        // bar takes them over.
        APPBARDATA data = ShellData(m_side);
        const UINT nState = static_cast<UINT>(::SHAppBarMessage(ABM_GETSTATE, &data));
        SetOptions((nState & ABS_AUTOHIDE) != 0, (nState & ABS_ALWAYSONTOP) != 0);
        break;
    }
    case ABN_POSCHANGED:
        OnPositionChanged();
        break;
    case ABN_FULLSCREENAPP:
        OnFullScreenApp(static_cast<BOOL>(lParam));
        break;
    case ABN_WINDOWARRANGE:
        OnWindowArrange(static_cast<BOOL>(lParam));
        break;
    default:
        break;
    }
    return 0;
}

void CVrxPAppBarWnd::OnPositionChanged()
{
    if (!m_sizing && !m_dragging)
        SyncFromWindow();
}

void CVrxPAppBarWnd::OnFullScreenApp(BOOL bOpen)
{
    const UINT nFlags = SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE;
    if (bOpen)
    {
        // Restoring puts the bar right behind this window again. If there was none, the handle is
        // NULL, which SetWindowPos reads as the top.
        g_hwndBeforeFullScreen = ::GetWindow(GetSafeHwnd(), GW_HWNDPREV);
        SetWindowPos(&wndBottom, 0, 0, 0, 0, nFlags);
    }
    else if (m_alwaysOnTop)
        SetWindowPos(&wndTopMost, 0, 0, 0, 0, nFlags);
    else
        ::SetWindowPos(GetSafeHwnd(), g_hwndBeforeFullScreen, 0, 0, 0, 0, nFlags);
}

void CVrxPAppBarWnd::OnWindowArrange(BOOL) {}

void CVrxPAppBarWnd::SetOptions(BOOL bAutoHide, BOOL bAlwaysOnTop)
{
    if (bAutoHide != m_autoHide && (m_allowed & allowAutoHide))
    {
        // Kept even if the bar is not registered or the shell refuses; PlaceAfterMove applies it
        // at the next docking.
        m_autoHide = bAutoHide;
        if (m_registered)
            SetAutoHide(bAutoHide, !bAutoHide, FALSE);
    }
    if (bAlwaysOnTop != m_alwaysOnTop && (m_allowed & allowAlwaysOnTop))
    {
        m_alwaysOnTop = bAlwaysOnTop;
        SetWindowPos(bAlwaysOnTop ? &wndTopMost : &wndNoTopMost, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

// Controls inside the bar's own bars and dialogs are updated too.
LRESULT CVrxPAppBarWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    SendMessageToDescendants(WM_IDLEUPDATECMDUI, wParam, lParam, TRUE, TRUE);
    return 0;
}

// The non-client area.

void CVrxPAppBarWnd::GetScreenRect(CRect* pRect) const
{
    // These metrics describe the primary monitor, so docked strips are laid out there.
    pRect->SetRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
}

// The four members are thicknesses, not a rectangle. A docked bar has a frame just on the side
// facing the desktop, on the right for sideLeft for instance; a floating bar has one all round.
void CVrxPAppBarWnd::GetFrameSizes(CRect* pRect) const
{
    const int cx = ::GetSystemMetrics(SM_CXFRAME);
    const int cy = ::GetSystemMetrics(SM_CYFRAME);
    pRect->SetRect(0, 0, 0, 0);
    switch (m_side)
    {
    case sideLeft:
        pRect->right = cx;
        break;
    case sideTop:
        pRect->bottom = cy;
        break;
    case sideRight:
        pRect->left = cx;
        break;
    case sideBottom:
        pRect->top = cy;
        break;
    default:
        pRect->SetRect(cx, cy, cx, cy);
        break;
    }
}

// The result is in window coordinates, as the window DC needs it; HitTest shifts it to the screen.
void CVrxPAppBarWnd::GetCaptionRect(CRect* pRect) const
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect frame;
    GetFrameSizes(&frame);
    pRect->SetRect(frame.left, frame.top, rectWindow.Width() - frame.right, frame.top + m_captionHeight);
}

void CVrxPAppBarWnd::GetCaptionText(CString* pText) const
{
    if (m_captionSource == NULL)
    {
        *pText = defaultCaption;
        return;
    }
    pText->Empty();
    // Finds a window only if a CWnd object is permanently attached to it; otherwise the caption
    // stays empty.
    if (CWnd* pSource = CWnd::FromHandlePermanent(m_captionSource))
        pSource->GetWindowText(*pText);
}

void CVrxPAppBarWnd::DrawFrame(CDC* pDC)
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
    CRect frame;
    GetFrameSizes(&frame);
    CVrxPVisualManager::Instance()->PaintAppBarFrame(pDC, this, rectWindow, frame);
}

void CVrxPAppBarWnd::DrawCaption(CDC* pDC)
{
    CRect rectCaption;
    GetCaptionRect(&rectCaption);
    CString text;
    GetCaptionText(&text);
    CVrxPVisualManager::Instance()->PaintAppBarCaption(pDC, this, rectCaption, text);
}

void CVrxPAppBarWnd::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    CRect frame;
    GetFrameSizes(&frame);
    RECT& rect = lpncsp->rgrc[0];
    // Turns the window rectangle into the client one. A left-docked bar of 0, 0, 80, 1080 with
    // frame 4 and caption 20 becomes 0, 20, 76, 1080. GetCaptionRect and DrawFrame rely on the
    // same sizes.
    rect.left += frame.left;
    rect.top += frame.top + m_captionHeight;
    rect.right -= frame.right;
    rect.bottom -= frame.bottom;
    CWnd::OnNcCalcSize(bCalcValidRects, lpncsp);
}

void CVrxPAppBarWnd::OnNcPaint()
{
    CDC* pWindowDC = GetWindowDC();
    if (pWindowDC == nullptr)
        return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    rectClient.OffsetRect(-rectWindow.left, -rectWindow.top);
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
    CRect rectClip;
    if (pWindowDC->GetClipBox(&rectClip) == NULLREGION || rectClip.IsRectEmpty())
        rectClip = rectWindow;
    // Keeps the copy below from painting over the client area, as the bitmap covers the whole
    // window.
    pWindowDC->ExcludeClipRect(&rectClient);

    // Frame and caption are drawn in memory and copied in one go to avoid flicker. If the bitmap
    // cannot be made, they are drawn straight to the window.
    CDC memoryDC;
    CBitmap bitmap;
    if (memoryDC.CreateCompatibleDC(pWindowDC) &&
        bitmap.CreateCompatibleBitmap(pWindowDC, rectWindow.Width(), rectWindow.Height()))
    {
        CBitmap* pOldBitmap = memoryDC.SelectObject(&bitmap);
        DrawFrame(&memoryDC);
        DrawCaption(&memoryDC);
        pWindowDC->BitBlt(rectClip.left, rectClip.top, rectClip.Width(), rectClip.Height(), &memoryDC, rectClip.left,
                          rectClip.top, SRCCOPY);
        // A bitmap that is still selected into a DC cannot be deleted, so the old one goes back
        // before both objects are destroyed.
        memoryDC.SelectObject(pOldBitmap);
    }
    else
    {
        DrawFrame(pWindowDC);
        DrawCaption(pWindowDC);
    }
    ReleaseDC(pWindowDC);
}

LRESULT CVrxPAppBarWnd::HitTest(int x, int y, BOOL bCaptionIsCaption)
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CPoint point(x, y);
    if (!rectWindow.PtInRect(point))
        return HTNOWHERE;
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    if (rectClient.PtInRect(point))
        return HTCLIENT;
    CRect rectCaption;
    GetCaptionRect(&rectCaption);
    rectCaption.OffsetRect(rectWindow.left, rectWindow.top);
    if (rectCaption.PtInRect(point))
        return bCaptionIsCaption ? HTCAPTION : HTCLIENT;

    CRect frame;
    GetFrameSizes(&frame);
    // Corners exist just for a floating bar. With a cursor 32 pixels wide, the first 16 pixels of
    // the top frame count as top left. For a docked bar the size is 0, the bNear tests fail inside
    // the window, and plain edges remain.
    const int nCornerX = IsFloating() ? ::GetSystemMetrics(SM_CXCURSOR) / 2 : 0;
    const int nCornerY = IsFloating() ? ::GetSystemMetrics(SM_CYCURSOR) / 2 : 0;
    const BOOL bLeft = x < rectWindow.left + frame.left;
    const BOOL bTop = y < rectWindow.top + frame.top;
    const BOOL bRight = x >= rectWindow.right - frame.right;
    const BOOL bBottom = y >= rectWindow.bottom - frame.bottom;
    const BOOL bNearLeft = x < rectWindow.left + nCornerX;
    const BOOL bNearTop = y < rectWindow.top + nCornerY;
    const BOOL bNearRight = x >= rectWindow.right - nCornerX;
    const BOOL bNearBottom = y >= rectWindow.bottom - nCornerY;
    if ((bLeft && bNearTop) || (bTop && bNearLeft))
        return HTTOPLEFT;
    // The top left corner has already been answered, so only the right end needs excluding. The
    // tests below go round the frame in the same way and depend on their order.
    if (bTop && !bNearRight)
        return HTTOP;
    if ((bTop && bNearRight) || (bRight && bNearTop))
        return HTTOPRIGHT;
    if (bRight && !bNearBottom)
        return HTRIGHT;
    if ((bRight && bNearBottom) || (bBottom && bNearRight))
        return HTBOTTOMRIGHT;
    if (bBottom && !bNearLeft)
        return HTBOTTOM;
    if ((bBottom && bNearLeft) || (bLeft && bNearBottom))
        return HTBOTTOMLEFT;
    if (bLeft)
        return HTLEFT;
    return CWnd::DefWindowProc(WM_NCHITTEST, 0, MAKELPARAM(x, y));
}

LRESULT CVrxPAppBarWnd::OnNcHitTest(CPoint point)
{
    LRESULT nHit = HitTest(point.x, point.y, TRUE);
    // GetAsyncKeyState reports the physical buttons, so with swapped buttons the primary one is
    // the right.
    const int nPrimary = ::GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    // With the button down the caption passes for client area. The press then arrives at
    // OnLButtonDown and starts the bar's own drag instead of the system's move loop.
    if (nHit == HTCAPTION && (::GetAsyncKeyState(nPrimary) & 0x8000))
        nHit = HTCLIENT;
    if (IsFloating())
        return nHit;
    // Indexed by m_side: the one edge a docked bar can be resized by is the one facing the
    // desktop, so a left bar answers to HTRIGHT. Other hits on a docked bar become HTCLIENT.
    static const LRESULT sizingEdge[] = {HTRIGHT, HTBOTTOM, HTLEFT, HTTOP};
    if (m_side >= sideLeft && m_side <= sideBottom && nHit == sizingEdge[m_side])
        return nHit;
    return HTCLIENT;
}

// State.

BOOL CVrxPAppBarWnd::SaveState(LPCTSTR lpszProfileName, int nId)
{
    CString key;
    key.Format(keyFormat, (LPCTSTR)VrxPBuildRegistryPath(VrxPSectionAppBars, lpszProfileName), nId);
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
    if (!registry.MakeKey(key))
        return FALSE;
    CVrxPAppBarRecord::Settings settings{m_autoHide, m_alwaysOnTop, m_side, {}, m_floatRect};
    std::copy(std::begin(m_dockDims), std::end(m_dockDims), settings.dockDims);
    BOOL bWritten = TRUE;
    // Stops at the first value that cannot be written; those before it stay in the registry.
    for (int i = 0; i < CVrxPAppBarRecord::valueCount && bWritten; i++)
        bWritten = CVrxPBaseControlBar::WriteStoredValue(
            registry, CVrxPAppBarRecord::valueNames[i],
            CVrxPAppBarRecord::ValueBytes(static_cast<CVrxPAppBarRecord::Value>(i), settings));
    return bWritten;
}

BOOL CVrxPAppBarWnd::LoadState(LPCTSTR lpszProfileName, int nId)
{
    CString key;
    key.Format(keyFormat, (LPCTSTR)VrxPBuildRegistryPath(VrxPSectionAppBars, lpszProfileName), nId);
    // Starts from the present members, so a value that Read does not accept leaves its setting
    // unchanged.
    CVrxPAppBarRecord::Settings settings{m_autoHide, m_alwaysOnTop, m_side, {}, m_floatRect};
    std::copy(std::begin(m_dockDims), std::end(m_dockDims), settings.dockDims);
    {
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
        if (!registry.OpenKey(key))
            return FALSE;
        CVrxPAppBarRecord::Stored values[CVrxPAppBarRecord::valueCount];
        // A failed read is replaced by an empty record, so no partial data reaches Read.
        for (int i = 0; i < CVrxPAppBarRecord::valueCount; i++)
            if (!CVrxPBaseControlBar::ReadStoredValue(registry, CVrxPAppBarRecord::valueNames[i], values[i]))
                values[i] = CVrxPAppBarRecord::Stored();
        CRect rectScreen;
        GetScreenRect(&rectScreen);
        CVrxPAppBarRecord::Read(values, rectScreen.Width(), rectScreen.Height(), settings);
    }
    m_autoHide = settings.autoHide;
    m_alwaysOnTop = settings.alwaysOnTop;
    m_side = settings.side;
    std::copy(std::begin(settings.dockDims), std::end(settings.dockDims), m_dockDims);
    m_floatRect = settings.floatRect;
    // Without a window just the members are filled. With one, the bar moves at once, and docking
    // through SetSide also applies the loaded auto-hide option.
    if (GetSafeHwnd() != NULL)
    {
        if (m_side == sideFloating)
            Float();
        else
            SetSide(m_side);
    }
    return TRUE;
}
