#pragma once

// The messages sent to this thread's windows, each seen as it arrives,
// before the window's procedure runs: what a test learns of an order the
// system keeps (a parent's end before its children's) or of a state at that
// moment, as long as the watch lives.

#include <windows.h>

#include <functional>

namespace windriver
{
class SentMessageWatch
{
public:
    using Seen = std::function<void(HWND window, UINT message)>;
    explicit SentMessageWatch(Seen seen);
    ~SentMessageWatch();
    SentMessageWatch(const SentMessageWatch&) = delete;
    SentMessageWatch& operator=(const SentMessageWatch&) = delete;

private:
    static LRESULT CALLBACK OnMessage(int code, WPARAM wParam, LPARAM lParam);

    // One watch a thread, the one living last.
    static thread_local SentMessageWatch* current;
    Seen m_seen;
    SentMessageWatch* m_pOuter;
    HHOOK m_hHook;
};
} // namespace windriver
