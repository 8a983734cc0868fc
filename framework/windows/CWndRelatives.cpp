// How a window finds its frames, owners and descendants, and places itself
// among them.

#include "windows/CWnd.h"

#include "app/CWinThread.h"

#include <deque>
#include <vector>

namespace
{
// A child's parent; a top-level window's owner.
HWND ParentOrOwner(HWND hWnd)
{
    // GetParent alone would not do: for a top-level window it reports the owner only if the window
    // has WS_POPUP, whereas GW_OWNER finds it for overlapped windows too.
    if (::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD)
        return ::GetParent(hWnd);
    return ::GetWindow(hWnd, GW_OWNER);
}

// Packs the message into one object, because an enumeration callback gets a single LPARAM.
struct DescendantMessage
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    BOOL bOnlyPerm;
};

BOOL CALLBACK DeliverToDescendant(HWND hWnd, LPARAM lParam)
{
    const DescendantMessage& sent = *reinterpret_cast<const DescendantMessage*>(lParam);
    // Without bOnlyPerm every window gets the message through its window procedure. Otherwise only
    // windows with a permanent CWnd get it, by a direct call that makes no temporary objects.
    if (!sent.bOnlyPerm)
        ::SendMessage(hWnd, sent.message, sent.wParam, sent.lParam);
    else if (CWnd* pWnd = CWnd::FromHandlePermanent(hWnd))
        AfxCallWndProc(pWnd, hWnd, sent.message, sent.wParam, sent.lParam);
    // TRUE keeps EnumChildWindows going.
    return TRUE;
}
} // namespace

// The search starts at the parent, so a frame asking for its parent frame never gets itself.
CFrameWnd* CWnd::GetParentFrame() const
{
    if (m_hWnd == NULL)
        return nullptr;
    for (CWnd* pParent = GetParent(); pParent != nullptr; pParent = pParent->GetParent())
    {
        if (pParent->IsFrameWnd())
            return reinterpret_cast<CFrameWnd*>(pParent);
    }
    return nullptr;
}

// Climbs from frame to frame until one has no parent frame. From a view in an MDI child this goes
// to the child frame and then to the main frame. The result is null if there is no frame at all.
CFrameWnd* CWnd::GetTopLevelFrame() const
{
    if (m_hWnd == NULL)
        return nullptr;
    CWnd* pFrame = const_cast<CWnd*>(this);
    if (!pFrame->IsFrameWnd())
        pFrame = reinterpret_cast<CWnd*>(GetParentFrame());
    while (pFrame != nullptr)
    {
        CWnd* pParentFrame = reinterpret_cast<CWnd*>(pFrame->GetParentFrame());
        if (pParentFrame == nullptr)
            break;
        pFrame = pParentFrame;
    }
    return reinterpret_cast<CFrameWnd*>(pFrame);
}

// Follows GetParent, which also steps from a popup to its owner; GetTopLevelOwner differs in
// following the owner of any top-level window.
CWnd* CWnd::GetTopLevelParent() const
{
    if (m_hWnd == NULL)
        return nullptr;
    HWND hWndTop = m_hWnd;
    for (HWND hWnd = ::GetParent(hWndTop); hWnd != NULL; hWnd = ::GetParent(hWndTop))
        hWndTop = hWnd;
    return FromHandle(hWndTop);
}

CWnd* CWnd::GetTopLevelOwner() const
{
    if (m_hWnd == NULL)
        return nullptr;
    HWND hWndTop = m_hWnd;
    for (HWND hWnd = ParentOrOwner(hWndTop); hWnd != NULL; hWnd = ParentOrOwner(hWndTop))
        hWndTop = hWnd;
    return FromHandle(hWndTop);
}

CWnd* CWnd::GetOwner() const
{
    return m_hWndOwner != NULL ? FromHandle(m_hWndOwner) : GetParent();
}

// Only the handle is kept, not the object. A null owner makes GetOwner fall back to the parent
// again.
void CWnd::SetOwner(CWnd* pOwnerWnd)
{
    m_hWndOwner = AfxGetSafeHwnd(pOwnerWnd);
}

// Picks the owner for a new popup or dialog: the given parent, or else the main window, moved up
// to a window that is not a child. With pWndTop the topmost window above it may be disabled as
// well, and its handle is returned so that the caller can enable it again.
CWnd* CWnd::GetSafeOwner(CWnd* pParent, HWND* pWndTop)
{
    HWND hWnd = AfxGetSafeHwnd(pParent);
    if (hWnd == NULL)
        hWnd = AfxGetSafeHwnd(AfxGetMainWnd());
    // A popup cannot be owned by a child window.
    while (hWnd != NULL && (::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD))
        hWnd = ::GetParent(hWnd);

    HWND hWndTop = hWnd;
    for (HWND hWndUp = hWnd != NULL ? ::GetParent(hWnd) : NULL; hWndUp != NULL; hWndUp = ::GetParent(hWndUp))
        hWndTop = hWndUp;
    // Without an explicit parent the dialog the main window is showing owns
    // the new one.
    if (pParent == nullptr && hWnd != NULL)
        hWnd = ::GetLastActivePopup(hWnd);

    if (pWndTop != NULL)
    {
        *pWndTop = NULL;
        // Only a window that was enabled is disabled and reported, so one that was already
        // disabled is not enabled by mistake later. The owner itself is left alone here.
        if (hWndTop != NULL && hWndTop != hWnd && ::IsWindowEnabled(hWndTop))
        {
            *pWndTop = hWndTop;
            ::EnableWindow(hWndTop, FALSE);
        }
    }
    return FromHandle(hWnd);
}

// Centres on the given window, or else on the parent or owner, and then shifts the result to fit
// the parent's client area or the monitor's work area. Both rectangles must be in the coordinates
// SetWindowPos expects: the parent's client ones for a child, screen ones otherwise.
void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    DWORD dwStyle = GetStyle();
    HWND hWndCenter = AfxGetSafeHwnd(pAlternateOwner);
    if (pAlternateOwner == nullptr)
    {
        hWndCenter = (dwStyle & WS_CHILD) ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
        if (hWndCenter != NULL)
        {
            // The owner may name another window to centre on by answering WM_QUERYCENTERWND.
            HWND hWndAlternate = reinterpret_cast<HWND>(::SendMessage(hWndCenter, WM_QUERYCENTERWND, 0, 0));
            if (hWndAlternate != NULL)
                hWndCenter = hWndAlternate;
        }
    }

    CRect rcDlg;
    GetWindowRect(&rcDlg);
    CRect rcArea;
    CRect rcCenter;
    if (dwStyle & WS_CHILD)
    {
        HWND hWndParent = ::GetParent(m_hWnd);
        ::GetClientRect(hWndParent, &rcArea);
        ::GetClientRect(hWndCenter != NULL ? hWndCenter : hWndParent, &rcCenter);
        ::MapWindowPoints(hWndCenter != NULL ? hWndCenter : hWndParent, hWndParent,
                          reinterpret_cast<LPPOINT>(&rcCenter), 2);
    }
    else
    {
        // A hidden or minimised owner gives no useful place: centre on the screen.
        if (hWndCenter != NULL)
        {
            DWORD dwCenterStyle = static_cast<DWORD>(::GetWindowLong(hWndCenter, GWL_STYLE));
            if (!(dwCenterStyle & WS_VISIBLE) || (dwCenterStyle & WS_MINIMIZE))
                hWndCenter = NULL;
        }
        MONITORINFO info = {};
        info.cbSize = sizeof(info);
        HMONITOR hMonitor = ::MonitorFromWindow(hWndCenter != NULL ? hWndCenter : m_hWnd, MONITOR_DEFAULTTONEAREST);
        ::GetMonitorInfo(hMonitor, &info);
        // rcWork leaves out the taskbar, so the window is not placed beneath it.
        rcArea = info.rcWork;
        if (hWndCenter != NULL)
            ::GetWindowRect(hWndCenter, &rcCenter);
        else
            rcCenter = rcArea;
    }

    // For a centre area from 100 to 500 and a width of 200, this gives 300 - 100 = 200.
    int xLeft = (rcCenter.left + rcCenter.right) / 2 - rcDlg.Width() / 2;
    int yTop = (rcCenter.top + rcCenter.bottom) / 2 - rcDlg.Height() / 2;
    // The right edge is corrected before the left, so the left wins when the window is too wide:
    // width 1200 in an area from 0 to 1000 gives -200, then 0. The same order below keeps the top
    // edge, and with it the caption, in view.
    if (xLeft + rcDlg.Width() > rcArea.right)
        xLeft = rcArea.right - rcDlg.Width();
    if (xLeft < rcArea.left)
        xLeft = rcArea.left;
    if (yTop + rcDlg.Height() > rcArea.bottom)
        yTop = rcArea.bottom - rcDlg.Height();
    if (yTop < rcArea.top)
        yTop = rcArea.top;
    // SWP_NOSIZE makes the -1 sizes irrelevant.
    SetWindowPos(nullptr, xLeft, yTop, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    SendMessageToDescendants(m_hWnd, message, wParam, lParam, bDeep, bOnlyPerm);
}

void CWnd::SendMessageToDescendants(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep,
                                    BOOL bOnlyPerm)
{
    // May live on the stack, because each delivery finishes before this method returns.
    const DescendantMessage sent{message, wParam, lParam, bOnlyPerm};
    // The window system lists each window's children once, before the
    // messages go: a handler that makes or destroys windows neither cuts the
    // round short nor lengthens it.
    if (bDeep)
    {
        ::EnumChildWindows(hWnd, DeliverToDescendant, reinterpret_cast<LPARAM>(&sent));
        // EnumChildWindows already goes down through all levels, so no recursion is needed.
        return;
    }
    std::vector<HWND> children;
    for (HWND hWndChild = ::GetTopWindow(hWnd); hWndChild != NULL; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT))
        children.push_back(hWndChild);
    // An earlier handler may have destroyed a later child, hence the IsWindow test.
    for (HWND hWndChild : children)
        if (::IsWindow(hWndChild))
            DeliverToDescendant(hWndChild, reinterpret_cast<LPARAM>(&sent));
}

// Searches level by level: the queue starts with the direct children, and each window's own
// children join at the end. A direct child therefore wins over a deeper window with the same ID,
// and among siblings the one higher in Z-order wins.
CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const
{
    std::deque<HWND> pending;
    for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild != NULL; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT))
        pending.push_back(hWndChild);
    while (!pending.empty())
    {
        HWND hWnd = pending.front();
        pending.pop_front();
        if (::GetDlgCtrlID(hWnd) == nID)
        {
            CWnd* pWnd = bOnlyPerm ? FromHandlePermanent(hWnd) : FromHandle(hWnd);
            // With bOnlyPerm a matching window may have no CWnd; the search then goes on, through
            // its children too.
            if (pWnd != nullptr)
                return pWnd;
        }
        for (HWND hWndChild = ::GetTopWindow(hWnd); hWndChild != NULL; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT))
            pending.push_back(hWndChild);
    }
    return nullptr;
}
