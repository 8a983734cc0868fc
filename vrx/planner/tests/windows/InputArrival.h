#pragma once

// Real input sent by a test, waited for by what it changes rather than for
// a time: the pointer's place, and this thread's state of a key or mouse
// button, which changes as the thread takes the key's message.

#include "MessagePump.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>

// Runs messages until the pointer is at the screen point. The display may
// report a jump once more a pixel aside of the point (windriver::move_mouse),
// and a move sent as input lands on the pixel its scaled position gives.
inline void WaitForPointer(POINT screen)
{
    POINT at = {};
    EXPECT_TRUE(windriver::pump_until([screen, &at] {
        return ::GetCursorPos(&at) && std::abs(at.x - screen.x) <= 1 && std::abs(at.y - screen.y) <= 1;
    })) << "the pointer stayed at " << at.x << "," << at.y << ", not " << screen.x << "," << screen.y;
}

// Runs messages until this thread took the last press (or release) of the
// key or button (VK_LBUTTON).
inline void WaitForKey(WORD wKey, bool bDown)
{
    EXPECT_TRUE(windriver::pump_until([wKey, bDown] { return (::GetKeyState(wKey) < 0) == bDown; }))
        << "key " << wKey << (bDown ? " never went down" : " never came up");
}
