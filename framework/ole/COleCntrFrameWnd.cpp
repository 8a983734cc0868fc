/*
 * Wraps a container's window that belongs to someone else, so that server bars can be children of
 * it. Attaching records the children already there, and that list is later the only way to tell
 * the container's windows from the server's. LayoutServerBars measures the room the bars need,
 * while RecalcLayout passes the negotiation to the server document.
 */
#include "ole/COleCntrFrameWnd.h"

#include "ole/COleIPFrameWnd.h"
#include "ole/COleServerDoc.h"
#include "windows/FrameworkMessages.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(COleCntrFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(COleCntrFrameWnd, CFrameWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

COleCntrFrameWnd::COleCntrFrameWnd(COleIPFrameWnd* pInPlaceFrame) : m_pInPlaceFrame(pInPlaceFrame) {}

COleCntrFrameWnd::~COleCntrFrameWnd()
{
    // Must come before the detach, since it finds the children through m_hWnd.
    DestroyServerWindows();
    DetachContainerWindow();
}

BOOL COleCntrFrameWnd::AttachContainerWindow(HWND hWnd)
{
    if (!SubclassWindow(hWnd))
        return FALSE;
    // Only direct children are listed, which is enough because destroying a window takes its
    // descendants with it.
    m_containerWindows.clear();
    for (HWND hChild = ::GetTopWindow(hWnd); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        m_containerWindows.push_back(hChild);
    return TRUE;
}

HWND COleCntrFrameWnd::DetachContainerWindow()
{
    return UnsubclassWindow();
}

LRESULT COleCntrFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SIZE || message == WM_SIZING)
        return CFrameWnd::WindowProc(message, wParam, lParam);
    return DefWindowProc(message, wParam, lParam);
}

void COleCntrFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
}

void COleCntrFrameWnd::DestroyServerWindows()
{
    if (m_hWnd == NULL)
        return;
    // Collected first and destroyed afterwards, as destroying during the walk would invalidate the
    // handle GW_HWNDNEXT continues from.
    std::vector<HWND> added;
    for (HWND hChild = ::GetTopWindow(m_hWnd); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        if (std::find(m_containerWindows.begin(), m_containerWindows.end(), hChild) == m_containerWindows.end())
            added.push_back(hChild);
    }
    for (HWND hWnd : added)
    {
        // Destroying an earlier window may have taken this one along.
        if (::IsWindow(hWnd))
            ::DestroyWindow(hWnd);
    }
}

void COleCntrFrameWnd::PostNcDestroy() {}

CRect COleCntrFrameWnd::LayoutServerBars()
{
    CRect rectClient;
    GetClientRect(&rectClient);
    AFX_SIZEPARENTPARAMS layout = {};
    layout.rect = rectClient;
    layout.bStretch = TRUE;
    // Eight is only the initial size; the structure grows when more windows are deferred.
    layout.hDWP = ::BeginDeferWindowPos(8);
    // The container's own windows do not answer WM_SIZEPARENT.
    for (HWND hChild = ::GetTopWindow(m_hWnd); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        ::SendMessage(hChild, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
    if (layout.hDWP != NULL)
        ::EndDeferWindowPos(layout.hDWP);
    // These are widths, not a rectangle: with an 800 by 600 client area and a 28-pixel bar on top,
    // the remaining 0,28,800,600 gives 0,28,0,0.
    return CRect(layout.rect.left - rectClient.left, layout.rect.top - rectClient.top,
                 rectClient.right - layout.rect.right, rectClient.bottom - layout.rect.bottom);
}

void COleCntrFrameWnd::RecalcLayout(BOOL)
{
    COleServerDoc* pDoc = m_pInPlaceFrame != nullptr ? m_pInPlaceFrame->GetServerDoc() : nullptr;
    if (pDoc != nullptr && m_hWnd != NULL)
        pDoc->OnResizeBorder(NULL, m_pInPlaceFrame->GetContainerFrameInterface(), TRUE);
}
