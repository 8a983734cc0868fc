#pragma once

// Running this thread's messages while a test waits for what they bring
// about: the one way a window test pumps, waits for a condition with a
// deadline, for a window, for a window's paint, and for the pointer and the
// keys it sent.

#include "WindowDriver.h"

#include <windows.h>

#include <functional>
#include <vector>

namespace windriver
{
// Offered each message before it is dispatched; true when it took the
// message (a framework's pre-translation, which turns keys into commands).
using MessageFilter = bool (*)(MSG& message);
// Every later pump of this thread offers its messages to the filter first;
// NULL: none.
void set_message_filter(MessageFilter filter);

// Runs the messages that are waiting.
void pump();
// Runs messages until done is true; false when the limit came first.
bool pump_until(const std::function<bool()>& done, DWORD limit_ms = kWaitLimit);
// Runs messages for a time: only for input whose arrival no state shows,
// the time the system takes to deliver it.
void pump_for(DWORD ms);
// Time enough for the desktop to deliver input sent a moment ago.
const DWORD kInputArrival = 300;
// Time enough for a virtual desktop to show, frame and raise windows just
// made, which no state of this process shows.
const DWORD kDesktopCatchUp = 500;
// Runs messages until find gives a window; NULL after the limit.
HWND pump_until_window(const std::function<HWND()>& find, DWORD limit_ms = kWaitLimit);
// True when the window shows with nothing left to paint in it or in any
// of its children; of another process's window too.
bool painted(HWND window);
// Runs messages until the window is painted.
bool pump_until_painted(HWND window, DWORD limit_ms = kWaitLimit);
// Runs messages until a window of this process is the foreground and
// painted: input now goes to it, and the screen shows it. Another
// process's window: bring_to_front.
bool pump_until_in_front(HWND window, DWORD limit_ms = kWaitLimit);
// Runs messages until the pointer is at the screen point or a pixel beside
// it: the display may report a jump once more a pixel below (move_mouse),
// and a move sent as input lands on the pixel its scaled position gives,
// a pixel left of the point where a caller's scaling rounds down.
bool pump_until_pointer_at(POINT screen, DWORD limit_ms = kWaitLimit);
// Moves the pointer to the screen point (move_mouse) and runs messages
// until it is there.
bool point_at(POINT screen, DWORD limit_ms = kWaitLimit);
// Runs messages until two looks at the screen in rect a moment apart agree:
// the desktop shows what was painted a moment later, not at once. What the
// last look saw.
std::vector<DWORD> pump_until_settled(const RECT& rect, DWORD limit_ms = kWaitLimit);
// Runs messages until the window is painted, then until the screen over it
// has settled: what a picture or a look at its pixels needs.
bool pump_until_shown(HWND window, DWORD limit_ms = kWaitLimit);
// Runs messages until this thread's state of the key or mouse button
// (VK_LBUTTON) shows it down, or up: the state changes as the thread takes
// the key's message.
bool pump_until_key(int vk, bool down, DWORD limit_ms = kWaitLimit);
// Whether a press of a key or mouse button (VK_LBUTTON) made after the
// watch has reached this thread: its state seen down as the thread took a
// message, whichever loop took it, and up now. Sent at once, down shows
// only as the thread takes it; and the toggle tells nothing: a thread's
// state of a key it never took a message of may be out of step with the
// desktop's, which another program's press left turned.
class PressWatch
{
public:
    explicit PressWatch(int vk);
    ~PressWatch();
    PressWatch(const PressWatch&) = delete;
    PressWatch& operator=(const PressWatch&) = delete;
    bool pressed() const;

private:
    static LRESULT CALLBACK OnMessage(int code, WPARAM wParam, LPARAM lParam);

    static thread_local PressWatch* current;
    const int m_vk;
    bool m_bDownSeen = false;
    PressWatch* m_pOuter;
    HHOOK m_hHook;
};
// Runs messages until the watched press has reached this thread.
bool pump_until_pressed(const PressWatch& press, DWORD limit_ms = kWaitLimit);
} // namespace windriver
