#pragma once

// Real mouse and key input for the docking tests: steps go out through
// SendInput one per timer tick while the test's window runs its own drag
// loop or message handling.

#include "strings/CPoint.h"
#include "windows/CWnd.h"
#include "WindowDriver.h"

#include <windows.h>

#include <functional>
#include <utility>
#include <vector>

namespace realinput
{
struct InputStep
{
    enum Kind
    {
        move,
        // A move the window driver's way: the display's second report of
        // the jump then comes from beside the point, never from where the
        // pointer left.
        jump,
        press,
        release,
        rightPress,
        rightRelease,
        // Both clicks of a double click, stamped with one time: however
        // late they arrive, they lie within the system's double-click time.
        doubleClick,
        escape,
        ctrlDown,
        ctrlUp,
        altDown,
        altUp,
        // One timer tick (40 ms) without input.
        rest,
        // No input until the condition holds (within the play's time).
        hold,
        // As hold, but the cursor is moved to the point again every 200 ms
        // meanwhile, a pixel to its right every other time: a drag that took
        // the cursor up after its last move sees where it is.
        holdFollowing
    };
    InputStep(Kind kindOfStep, CPoint pointOfStep, std::function<bool()> condition = {})
        : kind(kindOfStep), point(pointOfStep), until(std::move(condition))
    {
    }
    Kind kind;
    CPoint point;
    std::function<bool()> until;
};

inline std::vector<InputStep> g_steps;
inline size_t g_nextStep = 0;

inline void SendStep(const InputStep& step)
{
    if (step.kind == InputStep::rest || step.kind == InputStep::hold || step.kind == InputStep::holdFollowing)
        return;
    if (step.kind == InputStep::jump)
    {
        windriver::move_mouse(step.point);
        return;
    }
    INPUT input[2] = {};
    if (step.kind == InputStep::ctrlDown || step.kind == InputStep::ctrlUp || step.kind == InputStep::altDown ||
        step.kind == InputStep::altUp)
    {
        const bool bCtrl = step.kind == InputStep::ctrlDown || step.kind == InputStep::ctrlUp;
        input[0].type = INPUT_KEYBOARD;
        input[0].ki.wVk = bCtrl ? VK_CONTROL : VK_MENU;
        input[0].ki.dwFlags = step.kind == InputStep::ctrlUp || step.kind == InputStep::altUp ? KEYEVENTF_KEYUP : 0;
        ::SendInput(1, input, sizeof(INPUT));
        return;
    }
    if (step.kind == InputStep::escape)
    {
        input[0].type = INPUT_KEYBOARD;
        input[0].ki.wVk = VK_ESCAPE;
        input[1] = input[0];
        input[1].ki.dwFlags = KEYEVENTF_KEYUP;
        ::SendInput(2, input, sizeof(INPUT));
        return;
    }
    const int cx = ::GetSystemMetrics(SM_CXSCREEN);
    const int cy = ::GetSystemMetrics(SM_CYSCREEN);
    input[0].type = INPUT_MOUSE;
    input[0].mi.dx = (step.point.x * 65536 + cx - 1) / cx;
    input[0].mi.dy = (step.point.y * 65536 + cy - 1) / cy;
    input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    if (step.kind == InputStep::doubleClick)
    {
        const DWORD dwTime = ::GetTickCount();
        INPUT clicks[4] = {input[0], input[0], input[0], input[0]};
        for (int i = 0; i < 4; i++)
        {
            clicks[i].mi.dwFlags |= i % 2 == 0 ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
            clicks[i].mi.time = dwTime;
        }
        ::SendInput(4, clicks, sizeof(INPUT));
        return;
    }
    if (step.kind == InputStep::press)
        input[0].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
    if (step.kind == InputStep::release)
        input[0].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
    if (step.kind == InputStep::rightPress)
        input[0].mi.dwFlags |= MOUSEEVENTF_RIGHTDOWN;
    if (step.kind == InputStep::rightRelease)
        input[0].mi.dwFlags |= MOUSEEVENTF_RIGHTUP;
    ::SendInput(1, input, sizeof(INPUT));
}

inline DWORD g_holdSince = 0;
inline DWORD g_lastFollow = 0;
inline int g_follows = 0;

// A condition that never comes gives up after a while: the steps after it
// (the release above all) still go out, so a drag loop waiting for them
// ends and the test fails on what it saw instead of hanging.
inline void CALLBACK SendNextStep(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_nextStep < g_steps.size() &&
        (g_steps[g_nextStep].kind == InputStep::hold || g_steps[g_nextStep].kind == InputStep::holdFollowing) &&
        !g_steps[g_nextStep].until())
    {
        const DWORD dwNow = ::GetTickCount();
        if (g_holdSince == 0)
            g_holdSince = g_lastFollow = dwNow;
        if (g_steps[g_nextStep].kind == InputStep::holdFollowing && dwNow - g_lastFollow >= 200)
        {
            g_lastFollow = dwNow;
            SendStep(InputStep(InputStep::move, g_steps[g_nextStep].point + CSize(++g_follows % 2, 0)));
        }
        if (dwNow - g_holdSince < 5000)
            return;
    }
    g_holdSince = 0;
    if (g_nextStep < g_steps.size())
        SendStep(g_steps[g_nextStep++]);
}

// Plays the steps, then lets the last ones arrive. The loop is the
// application's: each message goes through its windows' pre-translation,
// and idle, when given, runs each time the queue has been emptied.
inline void Play(const std::vector<InputStep>& steps, const std::function<void()>& idle = {})
{
    g_steps = steps;
    g_nextStep = 0;
    g_holdSince = 0;
    const UINT_PTR nTimer = ::SetTimer(NULL, 0, 40, SendNextStep);
    DWORD dwDone = 0;
    for (DWORD dwStart = ::GetTickCount(); ::GetTickCount() - dwStart < 10000;)
    {
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        {
            if (AfxWalkPreTranslateTree(NULL, &msg))
                continue;
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        if (idle)
            idle();
        if (g_nextStep == g_steps.size())
        {
            if (dwDone == 0)
                dwDone = ::GetTickCount();
            else if (::GetTickCount() - dwDone > 300)
                break;
        }
        ::Sleep(10);
    }
    ::KillTimer(NULL, nTimer);
}

// Ctrl goes down before step nFrom and stays down until after the last
// step. As a held key repeats, it goes down again before every later step:
// Wine's X11 driver lets go of an injected Ctrl, with no key message, once
// the pointer crosses into another window, and a drop would never see it
// held. A step that must see Ctrl held must not move the pointer.
inline std::vector<InputStep> HoldingCtrl(const std::vector<InputStep>& steps, size_t nFrom)
{
    std::vector<InputStep> held;
    for (size_t i = 0; i < steps.size(); i++)
    {
        if (i >= nFrom)
            held.push_back({InputStep::ctrlDown, steps[i].point});
        held.push_back(steps[i]);
    }
    held.push_back({InputStep::ctrlUp, CPoint()});
    return held;
}

// A point on a docking pane's caption, clear of its buttons.
inline CPoint PointOnCaption(HWND hPane)
{
    RECT rect;
    ::GetWindowRect(hPane, &rect);
    return CPoint(rect.left + 30, rect.top + 6);
}

} // namespace realinput
