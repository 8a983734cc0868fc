#include "app/AfxMessageBox.h"

#include "app/CWinApp.h"
#include "app/CWindowLayer.h"
#include "app/ModuleFileName.h"

namespace
{
HWND MessageBoxOwner()
{
    CWinThread* pThread = AfxGetThread();
    CWindowLayer* pLayer = AfxGetWindowLayer();
    if (pThread == nullptr || pLayer == nullptr)
        return NULL;
    HWND hWndOwner = pLayer->GetSafeHwnd(pThread->GetMainWnd());
    if (hWndOwner == NULL || !IsWindow(hWndOwner))
        return NULL;
    // A disabled main window is running a modal dialog: that dialog owns the box.
    return IsWindowEnabled(hWndOwner) ? hWndOwner : GetLastActivePopup(hWndOwner);
}

// The window a box is centred on: its owner, or on a thread without one the
// application's main window, which the box then only stands over.
HWND MessageBoxPlace(HWND hWndOwner)
{
    if (hWndOwner != NULL)
        return hWndOwner;
    CWinApp* pApp = AfxGetApp();
    CWindowLayer* pLayer = AfxGetWindowLayer();
    if (pApp == nullptr || pLayer == nullptr)
        return NULL;
    HWND hWndMain = pLayer->GetSafeHwnd(pApp->m_pMainWnd);
    return hWndMain != NULL && IsWindow(hWndMain) ? hWndMain : NULL;
}

// The system centres a message box on the screen; the user looks at the
// window it belongs to, so it is moved there as it is shown (kept on that
// window's monitor). A box of a thread without a window of its own (a
// plug-in's worker) has no owner to keep it above the main window it
// stands over, and a click in that window would hide it: it is shown on
// top of every window that is not.
thread_local HWND t_hWndPlace = NULL;
thread_local BOOL t_bOnTop = FALSE;
thread_local HHOOK t_hCentringHook = NULL;

void CentreOn(HWND hWndBox, HWND hWndPlace)
{
    RECT rectBox;
    RECT rectPlace;
    if (!IsWindowVisible(hWndPlace) || IsIconic(hWndPlace) || !GetWindowRect(hWndBox, &rectBox) ||
        !GetWindowRect(hWndPlace, &rectPlace))
        return;
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfo(MonitorFromWindow(hWndPlace, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    const RECT& work = monitor.rcWork;
    const LONG cx = rectBox.right - rectBox.left;
    const LONG cy = rectBox.bottom - rectBox.top;
    LONG x = (rectPlace.left + rectPlace.right - cx) / 2;
    LONG y = (rectPlace.top + rectPlace.bottom - cy) / 2;
    x = x + cx > work.right ? work.right - cx : x;
    y = y + cy > work.bottom ? work.bottom - cy : y;
    x = x < work.left ? work.left : x;
    y = y < work.top ? work.top : y;
    SetWindowPos(hWndBox, NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK CentringHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    HHOOK hHook = t_hCentringHook;
    if (nCode == HCBT_ACTIVATE && hHook != NULL)
    {
        t_hCentringHook = NULL;
        UnhookWindowsHookEx(hHook);
        const HWND hWndBox = reinterpret_cast<HWND>(wParam);
        if (t_bOnTop)
            SetWindowPos(hWndBox, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        CentreOn(hWndBox, t_hWndPlace);
    }
    return CallNextHookEx(hHook, nCode, wParam, lParam);
}

CString MessageBoxCaption()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pszAppName != NULL)
        return pApp->m_pszAppName;
    return FileTitle(ModuleFilePath(NULL));
}
} // namespace

int AfxMessageBox(LPCTSTR lpszText, UINT nType)
{
    HWND hWndOwner = MessageBoxOwner();
    HWND hWndPlace = MessageBoxPlace(hWndOwner);
    // A box that another box's button opens gets its own placing.
    HWND hWndOuterPlace = t_hWndPlace;
    HHOOK hOuterHook = t_hCentringHook;
    const BOOL bOuterOnTop = t_bOnTop;
    t_hWndPlace = hWndPlace;
    t_bOnTop = hWndOwner == NULL;
    t_hCentringHook = hWndPlace != NULL ? SetWindowsHookEx(WH_CBT, CentringHook, NULL, GetCurrentThreadId()) : NULL;
    int nResult = MessageBox(hWndOwner, lpszText, MessageBoxCaption(), nType);
    if (t_hCentringHook != NULL)
        UnhookWindowsHookEx(t_hCentringHook);
    t_hWndPlace = hWndOuterPlace;
    t_hCentringHook = hOuterHook;
    t_bOnTop = bOuterOnTop;
    return nResult;
}

int AfxMessageBox(UINT nIDPrompt, UINT nType)
{
    CString strText;
    strText.LoadString(nIDPrompt);
    return AfxMessageBox(strText, nType);
}
