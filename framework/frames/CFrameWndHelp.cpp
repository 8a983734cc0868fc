/*
 * Shows topics of the application's help file, either directly or for a window the user points at.
 * OnContextHelp takes the mouse capture and runs its own message loop until a click, Escape or the
 * loss of the capture; HelpContextAt turns the click into a context number, which WinHelp then
 * shows. WinHelp and HtmlHelp both get the path from HelpFilePath and report failures through
 * ReportHelpFailure. m_bHelpMode is set while the loop runs, so a nested call returns at once.
 */
#include "frames/CFrameWnd.h"

#include "app/AfxMessageBox.h"
#include "app/CWinApp.h"
#include "windows/FrameworkMessages.h"

// The frame's help: the application's help file, and context help, where
// the next click picks the window to explain.

namespace
{
typedef HWND(WINAPI* HtmlHelpProc)(HWND, LPCSTR, UINT, DWORD_PTR);

LPCTSTR HelpFilePath()
{
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr ? pApp->m_pszHelpFilePath : nullptr;
}

// "Help file '<path>' cannot be shown: <the system's reason>".
void ReportHelpFailure(LPCTSTR lpszPath, DWORD dwError)
{
    char reason[512] = {};
    // System texts may hold insert markers such as %1, and no arguments are passed for them, hence
    // IGNORE_INSERTS.
    if (::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, dwError, 0, reason,
                         sizeof(reason), nullptr) == 0)
        wsprintfA(reason, "error %lu", dwError);
    CString text;
    text.Format("Help file '%s' cannot be shown: %s", lpszPath != nullptr ? lpszPath : "", reason);
    AfxMessageBox(text, MB_ICONEXCLAMATION);
}

BOOL IsInputMessage(UINT message)
{
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK) ||
           (message >= WM_KEYFIRST && message <= WM_KEYLAST);
}
} // namespace

void CFrameWnd::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    LPCTSTR lpszPath = HelpFilePath();
    if (lpszPath == nullptr || !::WinHelpA(m_hWnd, lpszPath, nCmd, dwData))
        ReportHelpFailure(lpszPath, ::GetLastError());
}

void CFrameWnd::HtmlHelp(DWORD_PTR dwData, UINT nCmd)
{
    LPCTSTR lpszPath = HelpFilePath();
    // The compiled-help viewer is a system component loaded on first use.
    static HMODULE hViewer = ::LoadLibraryA("hhctrl.ocx");
    // Through the generic function type, as the entry's own type is not
    // the one GetProcAddress declares.
    HtmlHelpProc pHtmlHelp = hViewer != NULL ? reinterpret_cast<HtmlHelpProc>(reinterpret_cast<void (*)()>(
                                                   ::GetProcAddress(hViewer, "HtmlHelpA")))
                                             : nullptr;
    if (pHtmlHelp == nullptr)
    {
        ReportHelpFailure(lpszPath, ::GetLastError());
        return;
    }
    pHtmlHelp(m_hWnd, lpszPath, nCmd, dwData);
}

BOOL CFrameWnd::CanEnterHelpMode()
{
    return m_hWnd != NULL && IsWindowVisible() && IsWindowEnabled();
}

DWORD_PTR CFrameWnd::HelpContextAt(CPoint pointScreen)
{
    HWND hWnd = ::WindowFromPoint(pointScreen);
    // A window of another thread gives 0, so WM_HELPHITTEST stays within this thread.
    if (hWnd == NULL || ::GetWindowThreadProcessId(hWnd, nullptr) != ::GetCurrentThreadId())
        return 0;
    // The innermost window is asked first, then its parents; the first non-zero answer wins, and
    // the walk ends at the frame.
    for (; hWnd != NULL; hWnd = ::GetParent(hWnd))
    {
        CPoint point = pointScreen;
        ::ScreenToClient(hWnd, &point);
        const LRESULT context = ::SendMessage(hWnd, WM_HELPHITTEST, 0, MAKELPARAM(point.x, point.y));
        if (context != 0)
            return static_cast<DWORD_PTR>(context);
        if (hWnd == m_hWnd)
            break;
    }
    return 0;
}

void CFrameWnd::OnContextHelp()
{
    if (m_bHelpMode || !CanEnterHelpMode())
        return;
    m_bHelpMode = TRUE;
    // The capture brings clicks over this thread's other windows to the frame, so the window meant
    // has to be looked up by its point.
    SetCapture();
    const HCURSOR hHelpCursor = ::LoadCursor(NULL, IDC_HELP);
    const HCURSOR hPrevious = ::SetCursor(hHelpCursor);
    DWORD_PTR context = 0;
    MSG msg = {};
    BOOL bQuit = FALSE;
    while (::GetCapture() == m_hWnd)
    {
        if (!::GetMessage(&msg, NULL, 0, 0))
        {
            // GetMessage has taken WM_QUIT off the queue; it is posted again below so that the
            // outer loop ends too.
            bQuit = TRUE;
            break;
        }
        if ((msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) || msg.message == WM_CANCELMODE)
            break;
        if (msg.message == WM_LBUTTONDOWN || msg.message == WM_NCLBUTTONDOWN)
        {
            // The casts keep the sign: a low word of 0xFFF8 is -8, not 65528, as happens left of
            // the primary monitor.
            CPoint point(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
            // Client messages carry client coordinates, non-client ones
            // screen coordinates.
            if (msg.message == WM_LBUTTONDOWN)
                ::ClientToScreen(msg.hwnd, &point);
            context = HelpContextAt(point);
            break;
        }
        // Other mouse and key input is dropped, while painting and timers still go through.
        if (IsInputMessage(msg.message))
        {
            ::SetCursor(hHelpCursor);
            continue;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    ::SetCursor(hPrevious);
    // Cleared before WinHelp, whose failure message box runs a message loop of its own.
    m_bHelpMode = FALSE;
    if (bQuit)
        ::PostQuitMessage(static_cast<int>(msg.wParam));
    else if (context != 0)
        WinHelp(context, HELP_CONTEXT);
}
