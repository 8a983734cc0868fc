// The CWnd members that forward to Win32 with a little more than one call.

#include "windows/CWnd.h"

#include "app/CWinApp.h"
#include "gdi/CDC.h"
#include "gdi/CFont.h"
#include "gdi/CRgn.h"
#include "windows/CMenu.h"

#include <shellapi.h>

namespace
{
// A scroll bar control stands in for the window's own bar: the calls go to
// the control's SB_CTL bar.
HWND ScrollTarget(const CWnd* pWnd, int& nBar)
{
    // nBar is passed by reference: when a control stands in, it becomes SB_CTL, so callers must
    // use it only after this call, together with the returned handle.
    CScrollBar* pScrollBar = pWnd->GetScrollBarCtrl(nBar);
    if (pScrollBar == nullptr)
        return pWnd->m_hWnd;
    nBar = SB_CTL;
    return reinterpret_cast<CWnd*>(pScrollBar)->m_hWnd;
}

void ReadWindowText(HWND hWnd, CString& rString)
{
    // The reported length may exceed the real one, so the string is closed at the count actually
    // copied.
    int nLength = ::GetWindowTextLength(hWnd);
    LPTSTR pszBuffer = rString.GetBuffer(nLength);
    int nCopied = ::GetWindowText(hWnd, pszBuffer, nLength + 1);
    rString.ReleaseBuffer(nCopied);
}
} // namespace

void CWnd::GetWindowText(CString& rString) const
{
    ReadWindowText(m_hWnd, rString);
}

// Sets the text only if it differs, which spares the window a needless repaint and change
// notification.
void AfxSetWindowText(HWND hWnd, LPCTSTR lpszNew)
{
    CString strOld;
    ReadWindowText(hWnd, strOld);
    if (strOld != lpszNew)
        ::SetWindowText(hWnd, lpszNew);
}

// A missing control gives an empty string and 0, the same as a control with no text.
int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    HWND hWndItem = ::GetDlgItem(m_hWnd, nID);
    if (hWndItem == NULL)
    {
        rString.Empty();
        return 0;
    }
    FromHandle(hWndItem)->GetWindowText(rString);
    return rString.GetLength();
}

// A null font makes the control use the system font. The window does not take ownership, so the
// font must outlive its use there.
void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont != nullptr ? pFont->GetSafeHandle() : NULL), bRedraw);
}

CFont* CWnd::GetFont() const
{
    HFONT hFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    return hFont != NULL ? CFont::FromHandle(hFont) : nullptr;
}

// A RECT is laid out as two POINTs, left/top and right/bottom, and each is converted on its own.
void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(lpRect));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(lpRect) + 1);
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(lpRect));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(lpRect) + 1);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    // NULL equals HWND_TOP, so a null pWndInsertAfter raises the window unless nFlags has
    // SWP_NOZORDER.
    return ::SetWindowPos(m_hWnd, pWndInsertAfter != nullptr ? pWndInsertAfter->m_hWnd : NULL, x, y, cx, cy, nFlags);
}

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags)
{
    HRGN hRgn = prgnUpdate != nullptr ? static_cast<HRGN>(prgnUpdate->GetSafeHandle()) : NULL;
    return ::RedrawWindow(m_hWnd, lpRectUpdate, hRgn, flags);
}

// The caller must give the DC back with ReleaseDC on this same window.
CDC* CWnd::GetDC()
{
    return CDC::FromHandle(::GetDC(m_hWnd));
}

CDC* CWnd::GetWindowDC()
{
    return CDC::FromHandle(::GetWindowDC(m_hWnd));
}

int CWnd::ReleaseDC(CDC* pDC)
{
    return ::ReleaseDC(m_hWnd, pDC->GetSafeHdc());
}

// Returns TRUE only if the style changed. Nonzero nFlags also go to SetWindowPos; SWP_FRAMECHANGED
// is the one that makes a new border or caption take effect.
BOOL CWnd::ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwStyle = static_cast<DWORD>(::GetWindowLong(hWnd, GWL_STYLE));
    // Removal comes first, so a bit in both masks ends up set: style 5, remove 1, add 3 gives 7.
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLong(hWnd, GWL_STYLE, static_cast<LONG>(dwNewStyle));
    if (nFlags != 0)
        ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwStyle = static_cast<DWORD>(::GetWindowLong(hWnd, GWL_EXSTYLE));
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLong(hWnd, GWL_EXSTYLE, static_cast<LONG>(dwNewStyle));
    if (nFlags != 0)
        ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyStyle(m_hWnd, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyStyleEx(m_hWnd, dwRemove, dwAdd, nFlags);
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    CWinApp* pApp = AfxGetApp();
    // Without a caption Windows would title the box "Error", so the application name is used if
    // there is an application object.
    if (lpszCaption == NULL && pApp != nullptr)
        lpszCaption = pApp->m_pszAppName;
    return ::MessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

CMenu* CWnd::GetMenu() const
{
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}

BOOL CWnd::SetMenu(CMenu* pMenu)
{
    return ::SetMenu(m_hWnd, pMenu != nullptr ? pMenu->m_hMenu : NULL);
}

// With bRevert TRUE the system menu is reset to the standard one, and Windows returns no handle.
CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert));
}

int CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    HWND hWnd = ScrollTarget(this, nBar);
    // Filled in here, so callers need not set it; the Win32 call rejects a structure of the wrong
    // size.
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    return ::SetScrollInfo(hWnd, nBar, lpScrollInfo, bRedraw);
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    HWND hWnd = ScrollTarget(this, nBar);
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(hWnd, nBar, lpScrollInfo);
}

int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw)
{
    HWND hWnd = ScrollTarget(this, nBar);
    return ::SetScrollPos(hWnd, nBar, nPos, bRedraw);
}

int CWnd::GetScrollPos(int nBar) const
{
    HWND hWnd = ScrollTarget(this, nBar);
    return ::GetScrollPos(hWnd, nBar);
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    HWND hWnd = ScrollTarget(this, nBar);
    ::SetScrollRange(hWnd, nBar, nMinPos, nMaxPos, bRedraw);
}

void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const
{
    HWND hWnd = ScrollTarget(this, nBar);
    ::GetScrollRange(hWnd, nBar, lpMinPos, lpMaxPos);
}

// The highest position the thumb can reach. With a range of 0 to 99 and a page of 10 it is 99 - 9
// = 90; with no page it is 99.
int CWnd::GetScrollLimit(int nBar)
{
    SCROLLINFO info = {};
    if (!GetScrollInfo(nBar, &info, SIF_RANGE | SIF_PAGE))
        return 0;
    int nPage = info.nPage > 0 ? static_cast<int>(info.nPage) - 1 : 0;
    // A page larger than the range would give a value below the minimum, so nMin is the floor.
    return info.nMax - nPage > info.nMin ? info.nMax - nPage : info.nMin;
}

// By default no control replaces the window's own bars. A class with separate scroll bar controls
// overrides this, and all the scroll methods above then follow it through ScrollTarget.
CScrollBar* CWnd::GetScrollBarCtrl(int) const
{
    return nullptr;
}

void CWnd::DragAcceptFiles(BOOL bAccept)
{
    ::DragAcceptFiles(m_hWnd, bAccept);
}

// Grows a client rectangle in place to the window rectangle that surrounds it. No menu is allowed
// for, hence the FALSE below.
void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType)
{
    DWORD dwExStyle = GetExStyle();
    // With adjustBorder the sunken client edge is left out of the sum.
    if (nAdjustType == adjustBorder)
        dwExStyle &= ~WS_EX_CLIENTEDGE;
    ::AdjustWindowRectEx(lpClientRect, GetStyle(), FALSE, dwExStyle);
    if (nAdjustType == adjustOutside)
    {
        // The scroll bars lie inside the window rectangle but outside the client area.
        DWORD dwStyle = GetStyle();
        // AdjustWindowRectEx ignores scroll bars, so their width and height are added by hand.
        if (dwStyle & WS_VSCROLL)
            lpClientRect->right += ::GetSystemMetrics(SM_CXVSCROLL);
        if (dwStyle & WS_HSCROLL)
            lpClientRect->bottom += ::GetSystemMetrics(SM_CYHSCROLL);
    }
}
