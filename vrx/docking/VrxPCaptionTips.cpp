#include "docking/VrxPCaptionTips.h"

#include "strings/CString.h"

#include <commctrl.h>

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
