#pragma once

// Real input sent by a test, waited for by what it changes rather than for
// a time, and a failure when it never changed: the pointer's place, and
// this thread's state of a key or mouse button.

#include "MessagePump.h"

#include <gtest/gtest.h>
#include <windows.h>

// Runs messages until the pointer is at the screen point, or a pixel beside
// it (windriver::pump_until_pointer_at): the calendar tests' SendMove scales
// its point rounding down, and lands a pixel left of some.
inline void WaitForPointer(POINT screen)
{
    const bool bThere = windriver::pump_until_pointer_at(screen);
    POINT at = {};
    ::GetCursorPos(&at);
    EXPECT_TRUE(bThere) << "the pointer stayed at " << at.x << "," << at.y << ", not " << screen.x << "," << screen.y;
}

// Runs messages until this thread took the last press (or release) of the
// key or button (VK_LBUTTON).
inline void WaitForKey(WORD wKey, bool bDown)
{
    EXPECT_TRUE(windriver::pump_until_key(wKey, bDown))
        << "key " << wKey << (bDown ? " never went down" : " never came up");
}
