#pragma once

// Input as a user makes it: steps sent through SendInput, one per timer tick,
// so that they also arrive while a window runs a loop of its own (a menu, a
// drag). Play returns once every step was sent and the last ones arrived.

#include "strings/CPoint.h"

#include <functional>
#include <vector>

struct InputStep
{
    enum Kind
    {
        move,
        press,
        release,
        keyDown,
        keyUp,
        // Nothing is sent: the step only lets time pass.
        wait,
        // Nothing is sent: the action runs, also inside a loop a window runs
        // on its own (a menu), so a test can look at that moment.
        run
    } kind;
    CPoint point;
    WORD key = 0;
    std::function<void()> action;
    // When set, the point is asked for as the step is sent: a place that
    // exists only once earlier steps made it (an open menu's).
    std::function<CPoint()> where;
};

inline InputStep MoveTo(CPoint point) { return {InputStep::move, point, 0, {}, {}}; }
inline InputStep PressAt(CPoint point) { return {InputStep::press, point, 0, {}, {}}; }
inline InputStep ReleaseAt(CPoint point) { return {InputStep::release, point, 0, {}, {}}; }
inline InputStep KeyDown(WORD key) { return {InputStep::keyDown, CPoint(), key, {}, {}}; }
inline InputStep KeyUp(WORD key) { return {InputStep::keyUp, CPoint(), key, {}, {}}; }
inline InputStep Wait() { return {InputStep::wait, CPoint(), 0, {}, {}}; }
inline InputStep Observe(std::function<void()> action) { return {InputStep::run, CPoint(), 0, std::move(action), {}}; }
inline InputStep PressAtFound(std::function<CPoint()> where)
{
    return {InputStep::press, CPoint(), 0, {}, std::move(where)};
}
inline InputStep ReleaseAtFound(std::function<CPoint()> where)
{
    return {InputStep::release, CPoint(), 0, {}, std::move(where)};
}

// One step every nIntervalMs.
void PlayInput(const std::vector<InputStep>& steps, UINT nIntervalMs = 40);
