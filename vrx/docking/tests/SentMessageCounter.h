#pragma once

// Counts the messages of one kind sent to one window while it is installed
// (one at a time: the hook is the thread's).

#include <windows.h>

class SentMessageCounter
{
public:
    SentMessageCounter(HWND hWnd, UINT message)
    {
        s_hWnd = hWnd;
        s_message = message;
        s_nCount = 0;
        m_hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, Hook, NULL, ::GetCurrentThreadId());
    }
    ~SentMessageCounter() { ::UnhookWindowsHookEx(m_hHook); }
    SentMessageCounter(const SentMessageCounter&) = delete;
    SentMessageCounter& operator=(const SentMessageCounter&) = delete;
    int Count() const { return s_nCount; }

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (nCode == HC_ACTION && pMsg->hwnd == s_hWnd && pMsg->message == s_message)
            s_nCount++;
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }
    static inline HWND s_hWnd = NULL;
    static inline UINT s_message = 0;
    static inline int s_nCount = 0;
    HHOOK m_hHook;
};
