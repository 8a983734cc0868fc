// The driver's pointer moves as a window of this program sees them, while
// the desktop's thread, which reports the display's own pointer moves, is
// held: what it reports comes after the move, as on a loaded machine.

#include "WindowDriver.h"

#include <windowsx.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Holds screen coordinates. The start value is neither of the test's two points, so a wait for one
// of them cannot end before a move has arrived.
POINT g_lastMove = {-1, -1};

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSEMOVE)
    {
        // The message carries client coordinates. The popup has no border and stands at (100,
        // 100), so client (100, 100) becomes screen (200, 200), which can be compared with what
        // move_mouse was given.
        g_lastMove = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ::ClientToScreen(window, &g_lastMove);
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

// Handles this thread's messages until done, or for the whole limit.
bool HandleMessagesUntil(const std::function<bool()>& done, DWORD limit_ms)
{
    return windriver::wait_until(
        [&done] {
            MSG msg;
            // The queue is emptied before done is asked, so done judges the newest move and not
            // one with others waiting behind it.
            while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
                ::DispatchMessageA(&msg);
            return done();
        },
        limit_ms);
}

void LetTheInputSettle()
{
    // The condition is never met, so the wait lasts the full 300 ms and takes in late moves.
    HandleMessagesUntil([] { return false; }, 300);
}

bool LastMoveAt(POINT point)
{
    return g_lastMove.x == point.x && g_lastMove.y == point.y;
}

TEST(MoveMouseTest, APointerJumpReportedLateNeverBringsThePointerBack)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = RecordingProc;
    windowClass.hInstance = ::GetModuleHandleA(NULL);
    windowClass.hCursor = ::LoadCursor(NULL, IDC_ARROW);
    windowClass.lpszClassName = "MoveMouseTestWindow";
    ASSERT_NE(0, ::RegisterClassA(&windowClass));
    HWND window = ::CreateWindowExA(WS_EX_TOPMOST, windowClass.lpszClassName, "moves", WS_POPUP | WS_VISIBLE, 100, 100,
                                    400, 300, NULL, NULL, windowClass.hInstance, NULL);
    ASSERT_NE(nullptr, window);
    ::SetForegroundWindow(window);
    LetTheInputSettle();

    const POINT from = {200, 200};
    const POINT to = {350, 300};
    windriver::move_mouse(from);
    ASSERT_TRUE(HandleMessagesUntil([&] { return LastMoveAt(from); }, 5000));
    LetTheInputSettle();

    HANDLE desktopThread =
        ::OpenThread(THREAD_SUSPEND_RESUME, FALSE, ::GetWindowThreadProcessId(::GetDesktopWindow(), NULL));
    ASSERT_NE(nullptr, desktopThread);
    ASSERT_NE(static_cast<DWORD>(-1), ::SuspendThread(desktopThread));
    windriver::move_mouse(to);
    // The result is kept for later: a failed ASSERT here would leave the function with the
    // desktop's thread still suspended.
    const bool bArrived = HandleMessagesUntil([&] { return LastMoveAt(to); }, 5000);
    ::ResumeThread(desktopThread);
    ::CloseHandle(desktopThread);
    ASSERT_TRUE(bArrived) << "the move reached the window";
    // The resumed thread now delivers its held report, and g_lastMove shows whether that moved the
    // pointer again.
    LetTheInputSettle();

    EXPECT_EQ(to.x, g_lastMove.x) << "the last move the window got";
    EXPECT_TRUE(g_lastMove.y == to.y || g_lastMove.y == to.y + 1) << "the last move the window got: " << g_lastMove.y;
    ::DestroyWindow(window);
}
} // namespace
