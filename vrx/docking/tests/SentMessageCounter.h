#pragma once

// Counts the messages of one kind sent to one window, or those a filter
// accepts (it sees each one whole), while it is installed (one at a time:
// the hook is the thread's).

#include <windows.h>

#include <functional>
#include <utility>

class SentMessageCounter
{
public:
    SentMessageCounter(HWND hWnd, UINT message)
        : SentMessageCounter([hWnd](const CWPSTRUCT& sent) { return sent.hwnd == hWnd; }, message)
    {
    }
    SentMessageCounter(std::function<bool(const CWPSTRUCT&)> accepts, UINT message)
    {
        s_accepts = std::move(accepts);
        s_message = message;
        s_nCount = 0;
        m_hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, Hook, NULL, ::GetCurrentThreadId());
    }
    ~SentMessageCounter()
    {
        ::UnhookWindowsHookEx(m_hHook);
        s_accepts = nullptr;
    }
    SentMessageCounter(const SentMessageCounter&) = delete;
    SentMessageCounter& operator=(const SentMessageCounter&) = delete;
    int Count() const { return s_nCount; }

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (nCode == HC_ACTION && pMsg->message == s_message && s_accepts(*pMsg))
            s_nCount++;
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }
    static inline std::function<bool(const CWPSTRUCT&)> s_accepts;
    static inline UINT s_message = 0;
    static inline int s_nCount = 0;
    HHOOK m_hHook;
};
