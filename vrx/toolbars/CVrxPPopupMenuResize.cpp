#include "toolbars/CVrxPPopupMenu.h"

#include "themes/CVrxPVisualManager.h"

#include <algorithm>
#include <functional>

namespace
{
// Runs the thread's messages while the window holds the capture: each goes
// to take (FALSE ends the loop), and a release no message tells of ends it
// too; WM_QUIT is posted again and ends it.
void RunCaptureLoop(HWND hWnd, const std::function<BOOL(const MSG&)>& take)
{
    MSG msg;
    while (::GetCapture() == hWnd)
    {
        if (!::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        {
            if (::GetAsyncKeyState(::GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON) >= 0)
                break;
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            continue;
        }
        if (msg.message == WM_QUIT)
        {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!take(msg))
            break;
    }
    if (::IsWindow(hWnd) && ::GetCapture() == hWnd)
        ::ReleaseCapture();
}

// A captioned popup follows the pointer from a press on its caption until
// the release, by a loop of its own: the platform's moving loop would
// activate it, which a menu never is.
void MoveByCaption(CWnd& popup, CPoint pointStart)
{
    CRect rectStart;
    popup.GetWindowRect(&rectStart);
    popup.SetCapture();
    RunCaptureLoop(popup.GetSafeHwnd(), [&](const MSG& msg) {
        switch (msg.message)
        {
        case WM_MOUSEMOVE:
        {
            const CPoint corner = rectStart.TopLeft() + (CPoint(msg.pt) - pointStart);
            popup.SetWindowPos(nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            return TRUE;
        }
        case WM_LBUTTONUP:
        case WM_NCLBUTTONUP:
            return FALSE;
        default:
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
            return TRUE;
        }
    });
}
} // namespace

void CVrxPPopupMenu::EnableResizeGripper(int nMinWidth, int nMinHeight)
{
    m_nMinWidth = std::max(0, nMinWidth);
    m_nMinHeight = std::max(0, nMinHeight);
}

int CVrxPPopupMenu::GripperHeight() const
{
    if (!HasResizeGripper() || m_bGripperDropped)
        return 0;
    return m_nMinWidth > 0 ? gripperHeightBothWays : gripperHeightDown;
}

LRESULT CVrxPPopupMenu::OnNcHitTest(CPoint point)
{
    if (m_rectGripper.IsRectEmpty())
        return CMiniFrameWnd::OnNcHitTest(point);
    CPoint pointClient = point;
    ScreenToClient(&pointClient);
    if (m_nMinWidth > 0)
    {
        // Both ways: the square at the gripper's outer end.
        CRect rectCorner = m_rectGripper;
        rectCorner.left = rectCorner.right - m_rectGripper.Height();
        if (rectCorner.PtInRect(pointClient))
            return m_bRightToLeft ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
    }
    else if (m_rectGripper.PtInRect(pointClient))
    {
        return HTBOTTOM;
    }
    return CMiniFrameWnd::OnNcHitTest(point);
}

void CVrxPPopupMenu::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (nHitTest == HTBOTTOM || nHitTest == HTBOTTOMLEFT || nHitTest == HTBOTTOMRIGHT)
    {
        TrackResize();
        return;
    }
    if (nHitTest == HTCAPTION && IsCaptioned() && ::GetCapture() == NULL)
    {
        MoveByCaption(*this, point);
        return;
    }
    CMiniFrameWnd::OnNcLButtonDown(nHitTest, point);
}

// The popup's own loop, as the platform's sizing loop would take the
// activation that a menu never has.
void CVrxPPopupMenu::TrackResize()
{
    // What waits to be painted is painted first: the loop below paints
    // only what the resizing changes.
    if (CWnd* pTop = GetTopLevelOwner())
        pTop->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (::GetCapture() != NULL || !HasResizeGripper())
        return;
    const HWND hWnd = m_hWnd;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    m_sizeUser = CSize(rectWindow.Width() - m_nShade, rectWindow.Height() - m_nShade - GripperHeight());
    const CSize sizeStart = m_sizeUser;
    // Where the press that started this was: the pointer may be further
    // on already.
    const DWORD dwPressAt = ::GetMessagePos();
    const CPoint pointStart(static_cast<short>(LOWORD(dwPressAt)), static_cast<short>(HIWORD(dwPressAt)));
    SetCapture();
    m_bResizing = TRUE;
    MenuBar()->resizing = TRUE;
    BOOL bMoved = FALSE;
    RunCaptureLoop(hWnd, [&](const MSG& msg) { return TrackResizeMessage(msg, pointStart, sizeStart, bMoved); });
    if (!::IsWindow(hWnd))
        return;
    m_bResizing = FALSE;
    MenuBar()->resizing = FALSE;
    if (!bMoved)
        return;
    // Placed again hidden, so that the shade takes what now lies under it:
    // the window below paints where the popup stood first.
    CRect rectWas;
    GetWindowRect(&rectWas);
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (CWnd* pTop = GetTopLevelOwner())
    {
        pTop->ScreenToClient(&rectWas);
        pTop->RedrawWindow(&rectWas, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    PlaceWindow();
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// The edge moves as far as the pointer moved since the press.
BOOL CVrxPPopupMenu::TrackResizeMessage(const MSG& msg, CPoint pointStart, CSize sizeStart, BOOL& bMoved)
{
    switch (msg.message)
    {
    case WM_MOUSEMOVE:
    {
        const CPoint point = msg.pt;
        CSize size = m_sizeUser;
        size.cy = std::max<LONG>(m_nMinHeight - GripperHeight(), sizeStart.cy + point.y - pointStart.y);
        if (m_nMinWidth > 0)
            size.cx = std::max<LONG>(m_nMinWidth, sizeStart.cx + point.x - pointStart.x);
        if (size != m_sizeUser)
        {
            m_sizeUser = size;
            bMoved = TRUE;
            PlaceWindow();
            RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        }
        return TRUE;
    }
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP:
        return FALSE;
    default:
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
        return TRUE;
    }
}
