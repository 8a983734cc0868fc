#pragma once

// The framework hides every visible window under its control-bar ids when a
// print preview starts and keeps the hidden ones in the preview state's
// word. The library's bars are the bar manager's: those it keeps for the
// preview (a ribbon, a status bar) must stay.

#include "docking/CVrxPBaseControlBar.h"
#include "frames/FrameIds.h"

// Shows again the library's bars among those the framework hid (dwHidden,
// one bit per control-bar id); answers the bits of the other windows, which
// the framework shows again when the preview ends.
inline DWORD VrxPKeepLibraryBarsForPreview(CWnd* pFrame, DWORD dwHidden)
{
    DWORD dwOthers = 0;
    for (UINT i = 0; i < 32; i++)
    {
        if ((dwHidden & (1u << i)) == 0)
            continue;
        const HWND hBar = ::GetDlgItem(pFrame->GetSafeHwnd(), static_cast<int>(AFX_IDW_CONTROLBAR_FIRST + i));
        if (dynamic_cast<CVrxPBaseControlBar*>(CWnd::FromHandlePermanent(hBar)) != nullptr)
            ::ShowWindow(hBar, SW_SHOWNOACTIVATE);
        else
            dwOthers |= 1u << i;
    }
    return dwOthers;
}

// The preview state's word after the framework's own preview step
// (dwHidden: what it left there): the word the frame was given, and on
// the way in the windows the framework hid that are not the library's bars.
inline DWORD VrxPPreviewStatesAfter(CWnd* pFrame, BOOL bPreview, DWORD dwGiven, DWORD dwHidden)
{
    return bPreview ? dwGiven | VrxPKeepLibraryBarsForPreview(pFrame, dwHidden) : dwGiven;
}
