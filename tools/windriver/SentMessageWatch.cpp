/*
 * Hooks the calling thread's sent messages and hands each window and message to the callback of
 * the innermost living watch. Watches nest through a per-thread pointer, so they must end in
 * reverse order, on the thread that made them.
 */
#include "SentMessageWatch.h"

#include <utility>

namespace windriver
{
thread_local SentMessageWatch* SentMessageWatch::current = nullptr;

SentMessageWatch::SentMessageWatch(Seen seen)
    : m_seen(std::move(seen)), m_pOuter(current),
      m_hHook(::SetWindowsHookExA(WH_CALLWNDPROC, &OnMessage, nullptr, ::GetCurrentThreadId()))
{
    current = this;
}

SentMessageWatch::~SentMessageWatch()
{
    ::UnhookWindowsHookEx(m_hHook);
    current = m_pOuter;
}

LRESULT CALLBACK SentMessageWatch::OnMessage(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && current != nullptr)
    {
        const auto* pMessage = reinterpret_cast<const CWPSTRUCT*>(lParam);
        current->m_seen(pMessage->hwnd, pMessage->message);
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
} // namespace windriver
