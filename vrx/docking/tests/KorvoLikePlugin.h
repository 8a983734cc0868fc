#pragma once

// A plug-in's window as korvo opens it: an MDI child titled after the
// plug-in, an edit control in it standing for the plug-in's own window,
// shown maximised.

#include "docking/tests/KorvoLikeMdi.h"

// The child; null when it could not be made.
inline CMDIChildWnd* OpenKorvoLikePlugin(KorvoLikeFrame& frame, LPCTSTR lpszTitle, LPCTSTR lpszText)
{
    CMDIChildWnd* pPlugin = frame.CreateNewChild(RUNTIME_CLASS(KorvoLikeChild), 0);
    if (pPlugin == nullptr)
        return nullptr;
    pPlugin->SetWindowText(lpszTitle);
    ::CreateWindowEx(0, "EDIT", lpszText, WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 2000, 2000,
                     pPlugin->GetSafeHwnd(), NULL, NULL, NULL);
    pPlugin->ActivateFrame(SW_SHOWMAXIMIZED);
    return pPlugin;
}
