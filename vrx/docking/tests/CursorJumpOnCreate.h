#pragma once

// The user's mouse goes on while the program is busy: the cursor jumps to a
// point as the popup window of a caption is made, once, within the life of
// the object.

#include "strings/CPoint.h"

#include <windows.h>

#include <cstring>

class CursorJumpOnCreate
{
public:
    CursorJumpOnCreate(const char* pszCaption, CPoint point)
    {
        s_pszCaption = pszCaption;
        s_point = point;
        s_bJumped = FALSE;
        s_hHook = ::SetWindowsHookEx(WH_CBT, OnCbt, NULL, ::GetCurrentThreadId());
    }
    ~CursorJumpOnCreate() { Unhook(); }
    CursorJumpOnCreate(const CursorJumpOnCreate&) = delete;
    CursorJumpOnCreate& operator=(const CursorJumpOnCreate&) = delete;

    BOOL IsHooked() const { return s_hHook != NULL; }
    // Whether the window was made and the cursor jumped.
    BOOL HasJumped() const { return s_bJumped; }

private:
    static void Unhook()
    {
        if (s_hHook != NULL)
            ::UnhookWindowsHookEx(s_hHook);
        s_hHook = NULL;
    }
    static LRESULT CALLBACK OnCbt(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const HHOOK hHook = s_hHook;
        if (nCode == HCBT_CREATEWND && !s_bJumped)
        {
            const CREATESTRUCT* pCreate = reinterpret_cast<CBT_CREATEWND*>(lParam)->lpcs;
            const char* pszName = pCreate->lpszName != nullptr ? pCreate->lpszName : "";
            if ((pCreate->style & WS_POPUP) != 0 && std::strcmp(pszName, s_pszCaption) == 0)
            {
                s_bJumped = TRUE;
                ::SetCursorPos(s_point.x, s_point.y);
            }
        }
        return ::CallNextHookEx(hHook, nCode, wParam, lParam);
    }

    static inline const char* s_pszCaption = "";
    static inline CPoint s_point;
    static inline HHOOK s_hHook = NULL;
    static inline BOOL s_bJumped = FALSE;
};
