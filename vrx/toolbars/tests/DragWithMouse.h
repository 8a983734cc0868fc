#pragma once

// A drag by the real mouse: a press, a move in six steps, a rest where it
// ends and the release there.

#include "docking/tests/RealInput.h"

#include <vector>

inline void DragWithMouse(CPoint from, CPoint to)
{
    using realinput::InputStep;
    std::vector<InputStep> steps = {{InputStep::move, from}, {InputStep::press, from}};
    for (int i = 1; i <= 6; i++)
        steps.push_back({InputStep::move, CPoint(from.x + (to.x - from.x) * i / 6, from.y + (to.y - from.y) * i / 6)});
    steps.push_back({InputStep::rest, to});
    steps.push_back({InputStep::move, to});
    steps.push_back({InputStep::release, to});
    realinput::Play(steps);
}
