/*
 * Keeps the calling thread's messages flowing while a driver waits for something to happen. pump
 * empties the queue, and pump_until repeats that around a condition until it holds or the limit
 * passes; the waits for windows, painting, the pointer and keys pass it their own conditions.
 * PressWatch hooks the thread's messages to remember a key press that may be over before a wait
 * looks.
 */
#include "MessagePump.h"

#include "ScreenPicture.h"

#include <cstdlib>

namespace windriver
{
namespace
{
// The longest a wait sleeps between two looks; a message wakes it sooner.
const DWORD kPumpInterval = 10;

MessageFilter g_filter = nullptr;

// Hidden children do not count. The first visible one with an area still to paint sets the flag,
// and FALSE ends the enumeration.
BOOL CALLBACK find_unpainted_child(HWND window, LPARAM lParam)
{
    if (!::IsWindowVisible(window) || !::GetUpdateRect(window, nullptr, FALSE))
        return TRUE;
    *reinterpret_cast<bool*>(lParam) = true;
    return FALSE;
}
} // namespace

bool painted(HWND window)
{
    if (!::IsWindowVisible(window) || ::GetUpdateRect(window, nullptr, FALSE))
        return false;
    bool unpainted = false;
    ::EnumChildWindows(window, find_unpainted_child, reinterpret_cast<LPARAM>(&unpainted));
    return !unpainted;
}

void set_message_filter(MessageFilter filter)
{
    g_filter = filter;
}

void pump()
{
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        // A filter that returns true swallows the message, which is then not dispatched.
        if (g_filter != nullptr && g_filter(msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}

bool pump_until(const std::function<bool()>& done, DWORD limit_ms)
{
    const DWORD start = ::GetTickCount();
    for (;;)
    {
        // Pumping first lets the condition see the effect of waiting messages, and gives it one
        // check even with a limit of 0.
        pump();
        if (done())
            return true;
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // gives 32 ms.
        const DWORD spent = ::GetTickCount() - start;
        if (spent >= limit_ms)
            return false;
        const DWORD left = limit_ms - spent;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, left < kPumpInterval ? left : kPumpInterval, QS_ALLINPUT);
    }
}

void pump_for(DWORD ms)
{
    pump_until([] { return false; }, ms);
}

HWND pump_until_window(const std::function<HWND()>& find, DWORD limit_ms)
{
    HWND found = NULL;
    // found keeps the last result, so it is NULL when the limit passes.
    pump_until([&] { return (found = find()) != NULL; }, limit_ms);
    return found;
}

bool pump_until_painted(HWND window, DWORD limit_ms)
{
    return pump_until([window] { return painted(window); }, limit_ms);
}

bool pump_until_in_front(HWND window, DWORD limit_ms)
{
    return pump_until([window] { return ::GetForegroundWindow() == window && painted(window); }, limit_ms);
}

bool pump_until_pointer_at(POINT screen, DWORD limit_ms)
{
    return pump_until(
        [screen] {
            POINT at = {};
            return ::GetCursorPos(&at) && std::abs(at.x - screen.x) <= 1 && std::abs(at.y - screen.y) <= 1;
        },
        limit_ms);
}

bool point_at(POINT screen, DWORD limit_ms)
{
    move_mouse(screen);
    return pump_until_pointer_at(screen, limit_ms);
}

std::vector<DWORD> pump_until_settled(const RECT& rect, DWORD limit_ms)
{
    // The callback pumps for 100 ms, so this thread's own windows can go on painting while the
    // screen is watched.
    return screen_once_settled(rect, [] { pump_for(100); }, limit_ms);
}

bool pump_until_shown(HWND window, DWORD limit_ms)
{
    const bool shown = pump_until_painted(window, limit_ms);
    RECT rect = {};
    ::GetWindowRect(window, &rect);
    // Runs even if the painting wait timed out, and has the full limit again; only the first wait
    // decides the result.
    pump_until_settled(rect, limit_ms);
    return shown;
}

bool pump_until_key(int vk, bool down, DWORD limit_ms)
{
    // The sign bit of GetKeyState means down. That state changes only as the thread takes key
    // messages, so it has to be pumped for.
    return pump_until([vk, down] { return (::GetKeyState(vk) < 0) == down; }, limit_ms);
}

thread_local PressWatch* PressWatch::current = nullptr;

// Watches form a chain for each thread, from the newest to the outermost, and must be destroyed in
// reverse order, or current would point to a dead one.
PressWatch::PressWatch(int vk)
    : m_vk(vk), m_pOuter(current),
      m_hHook(::SetWindowsHookExA(WH_GETMESSAGE, &OnMessage, nullptr, ::GetCurrentThreadId()))
{
    current = this;
}

PressWatch::~PressWatch()
{
    ::UnhookWindowsHookEx(m_hHook);
    current = m_pOuter;
}

bool PressWatch::pressed() const
{
    // A press is complete once the key was seen down and is up again.
    return m_bDownSeen && ::GetKeyState(m_vk) >= 0;
}

// Runs as the thread takes a message and updates the whole chain, so an outer watch also learns of
// a press made while an inner one exists.
LRESULT CALLBACK PressWatch::OnMessage(int code, WPARAM wParam, LPARAM lParam)
{
    // A popup's hook may have made the key's message a null one: the state
    // the thread took with it still shows.
    for (PressWatch* pWatch = current; code == HC_ACTION && pWatch != nullptr; pWatch = pWatch->m_pOuter)
        pWatch->m_bDownSeen = pWatch->m_bDownSeen || ::GetKeyState(pWatch->m_vk) < 0;
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// The watch must exist before the key goes down, or a short press could be missed.
bool pump_until_pressed(const PressWatch& press, DWORD limit_ms)
{
    return pump_until([&press] { return press.pressed(); }, limit_ms);
}
} // namespace windriver
