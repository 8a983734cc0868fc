#pragma once

// While it lives, the thread's windows fail to be created, as when the
// system is out of window handles.

#include <windows.h>

class RefusedCreation
{
public:
    RefusedCreation() : m_hHook(::SetWindowsHookEx(WH_CBT, Refuse, NULL, ::GetCurrentThreadId())) {}
    ~RefusedCreation() { ::UnhookWindowsHookEx(m_hHook); }
    RefusedCreation(const RefusedCreation&) = delete;
    RefusedCreation& operator=(const RefusedCreation&) = delete;

    BOOL Installed() const { return m_hHook != NULL; }

private:
    static LRESULT CALLBACK Refuse(int nCode, WPARAM wParam, LPARAM lParam)
    {
        if (nCode == HCBT_CREATEWND)
            return 1;
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }

    HHOOK m_hHook;
};
