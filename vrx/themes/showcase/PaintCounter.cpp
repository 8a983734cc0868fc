/*
 * Counts the paint messages that a callback causes on the calling thread: Count resets the totals,
 * hooks sent messages while the callback runs, then empties the queue and counts the posted ones
 * itself.
 */
#include "PaintCounter.h"

// The hook procedure receives no pointer to its counter, so it finds the running one here; null
// outside Count.
PaintCounter* PaintCounter::s_pCounting = nullptr;

LRESULT CALLBACK PaintCounter::OnMessage(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION && s_pCounting != nullptr)
    {
        const CWPSTRUCT* pMessage = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (pMessage->message == WM_PAINT)
        {
            s_pCounting->paints++;
            s_pCounting->paintsPerWindow[pMessage->hwnd]++;
        }
        else if (pMessage->message == WM_NCPAINT)
            s_pCounting->ncPaints++;
    }
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

// WM_PAINT is posted as often as it is sent, so both routes are counted.
void PaintCounter::Count(const std::function<void()>& run)
{
    paints = ncPaints = 0;
    paintsPerWindow.clear();
    s_pCounting = this;
    HHOOK hSent = ::SetWindowsHookEx(WH_CALLWNDPROC, OnMessage, NULL, ::GetCurrentThreadId());
    run();
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
    {
        if (msg.message == WM_PAINT)
        {
            paints++;
            paintsPerWindow[msg.hwnd]++;
        }
        ::DispatchMessage(&msg);
    }
    ::UnhookWindowsHookEx(hSent);
    s_pCounting = nullptr;
}
