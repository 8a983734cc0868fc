#include "docking/VrxPCaptionTips.h"

#include "strings/CString.h"

#include <commctrl.h>

BOOL VrxPIsCaptionTipEvent(UINT message)
{
    switch (message)
    {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL VrxPSupplyCaptionTipText(LPARAM lParam, UINT nString)
{
    // The tip reads the text after the request returns.
    static CString s_text;
    if (nString == 0 || !s_text.LoadString(nString))
        return FALSE;
    NMTTDISPINFOA* pInfo = reinterpret_cast<NMTTDISPINFOA*>(lParam);
    pInfo->lpszText = const_cast<LPSTR>(static_cast<LPCSTR>(s_text));
    pInfo->hinst = NULL;
    return TRUE;
}
