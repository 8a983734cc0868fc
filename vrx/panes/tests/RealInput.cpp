/*
 * Plays a list of input steps while the calling thread goes on pumping messages. PlayInput copies
 * the list into the globals and starts a timer; each tick sends one step and moves the index on,
 * until the index reaches the end or the time limit runs out. There is one list for the whole
 * program, so a step's action must not call PlayInput itself.
 */
#include "RealInput.h"

#include "windows/CWnd.h"
#include "MessagePump.h"

namespace
{
std::vector<InputStep> g_steps;
size_t g_nextStep = 0;

void SendStep(const InputStep& step)
{
    INPUT input = {};
    switch (step.kind)
    {
    case InputStep::wait:
        return;
    case InputStep::run:
        step.action();
        return;
    case InputStep::keyDown:
    case InputStep::keyUp:
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = step.key;
        input.ki.dwFlags = step.kind == InputStep::keyUp ? KEYEVENTF_KEYUP : 0;
        ::SendInput(1, &input, sizeof(INPUT));
        return;
    default:
        break;
    }
    const CPoint point = step.where ? step.where() : step.point;
    const int cx = ::GetSystemMetrics(SM_CXSCREEN);
    const int cy = ::GetSystemMetrics(SM_CYSCREEN);
    input.type = INPUT_MOUSE;
    // Rounded up so that the same pixel comes back from the 65536 scale: at cx 1920, x 100 gives
    // 3414, which maps to 100, while 3413 would land on 99.
    input.mi.dx = (point.x * 65536 + cx - 1) / cx;
    input.mi.dy = (point.y * 65536 + cy - 1) / cy;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    if (step.kind == InputStep::press)
        input.mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
    if (step.kind == InputStep::release)
        input.mi.dwFlags |= MOUSEEVENTF_LEFTUP;
    ::SendInput(1, &input, sizeof(INPUT));
}

void CALLBACK SendNextStep(HWND, UINT, UINT_PTR, DWORD)
{
    // The index moves on before the step runs, so a tick that arrives inside a loop started by the
    // action sends the next step, not the same one again.
    if (g_nextStep < g_steps.size())
        SendStep(g_steps[g_nextStep++]);
}
} // namespace

void PlayInput(const std::vector<InputStep>& steps, UINT nIntervalMs)
{
    g_steps = steps;
    g_nextStep = 0;
    const UINT_PTR nTimer = ::SetTimer(NULL, 0, nIntervalMs, SendNextStep);
    const DWORD dwLimit = static_cast<DWORD>(steps.size()) * nIntervalMs * 4 + 5000;
    windriver::pump_until([] { return g_nextStep >= g_steps.size(); }, dwLimit);
    ::KillTimer(NULL, nTimer);
    windriver::pump_for(200);
}
