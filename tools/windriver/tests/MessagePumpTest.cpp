// The driver's waits for input this thread sent: the pointer at a point, a
// key or button down or up, a whole press.

#include "MessagePump.h"

#include <gtest/gtest.h>

namespace
{
const POINT kInside = {250, 200};

// A key and the mouse button, each sent down or up.
const struct
{
    const char* name;
    int vk;
    void (*send)(bool down);
} kInputs[] = {
    {"Shift", VK_SHIFT,
     [](bool down) {
         INPUT input = {};
         input.type = INPUT_KEYBOARD;
         input.ki.wVk = VK_SHIFT;
         input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
         ::SendInput(1, &input, sizeof(INPUT));
     }},
    {"left button", VK_LBUTTON,
     [](bool down) { windriver::send_mouse(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP, kInside); }},
};

// A window of the calling thread in front, which takes the keys and the
// clicks (a static control would let the clicks through to the desktop).
HWND input_window_in_front()
{
    static const ATOM kClass = [] {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = ::DefWindowProcA;
        windowClass.hInstance = ::GetModuleHandleA(NULL);
        windowClass.lpszClassName = "windriver input";
        return ::RegisterClassA(&windowClass);
    }();
    const HWND window = ::CreateWindowExA(WS_EX_TOPMOST, MAKEINTATOM(kClass), "input", WS_POPUP | WS_VISIBLE, 100, 100,
                                          400, 300, NULL, NULL, ::GetModuleHandleA(NULL), NULL);
    if (window != NULL)
        ::SetForegroundWindow(window);
    return window;
}

class MessagePumpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = input_window_in_front();
        ASSERT_NE(nullptr, window);
        ASSERT_TRUE(windriver::pump_until_in_front(window));
    }
    void TearDown() override { ::DestroyWindow(window); }

    HWND window = NULL;
};

TEST_F(MessagePumpTest, ThePointerIsAtAPointOrAPixelBesideIt)
{
    const POINT target = {300, 250};
    const POINT away = {150, 130};
    // Moves land on their point or the pixel below it, so a case's offset
    // and the pixel below it are on the same side of the acceptance. The
    // display may report a point the pointer left at any time later: the
    // cases the pointer must not reach come first, so no such late report
    // of an accepted point can fall into their wait.
    const struct
    {
        int dx;
        int dy;
        bool reached;
    } cases[] = {
        {2, 0, false},  {-2, 0, false}, {0, -3, false}, {0, 2, false},  {0, 0, true},
        {-1, 0, true},  {1, 0, true},   {0, -1, true},  {-1, -1, true}, {1, -1, true},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(windriver::point_at(away));
        const POINT at = {target.x + c.dx, target.y + c.dy};
        windriver::move_mouse(at);
        ASSERT_TRUE(windriver::pump_until([at] {
            POINT now = {};
            return ::GetCursorPos(&now) && now.x == at.x && (now.y == at.y || now.y == at.y + 1);
        })) << c.dx << "," << c.dy << ": the move arrived";
        EXPECT_EQ(c.reached, windriver::pump_until_pointer_at(target, 500)) << c.dx << "," << c.dy;
    }
}

TEST_F(MessagePumpTest, AKeyOrButtonShowsDownThenUp)
{
    ASSERT_TRUE(windriver::point_at(kInside));
    for (const auto& c : kInputs)
    {
        ASSERT_TRUE(windriver::pump_until_key(c.vk, false)) << c.name << " is up before";
        EXPECT_FALSE(windriver::pump_until_key(c.vk, true, 300)) << c.name << ": nothing sent, nothing down";
        c.send(true);
        EXPECT_TRUE(windriver::pump_until_key(c.vk, true)) << c.name;
        EXPECT_LT(::GetKeyState(c.vk), 0) << c.name;
        c.send(false);
        EXPECT_TRUE(windriver::pump_until_key(c.vk, false)) << c.name;
        EXPECT_GE(::GetKeyState(c.vk), 0) << c.name;
    }
}

TEST_F(MessagePumpTest, APressSentDownAndUpAtOnceArrivesWhole)
{
    ASSERT_TRUE(windriver::point_at(kInside));
    for (const auto& c : kInputs)
    {
        for (int press = 0; press < 2; press++)
        {
            const windriver::PressWatch watch(c.vk);
            EXPECT_FALSE(windriver::pump_until_pressed(watch, 300)) << c.name << ": nothing sent";
            c.send(true);
            c.send(false);
            EXPECT_TRUE(windriver::pump_until_pressed(watch)) << c.name << ", press " << press;
            EXPECT_GE(::GetKeyState(c.vk), 0) << c.name << " is up after";
        }
    }
}

// A press sent and watched by a thread of its own, with its own window in
// front.
struct PressInNewThread
{
    void (*send)(bool down);
    int vk;
    bool inFront = false;
    bool pressed = false;

    static DWORD WINAPI Run(LPVOID parameter)
    {
        PressInNewThread& run = *static_cast<PressInNewThread*>(parameter);
        const HWND window = input_window_in_front();
        run.inFront = windriver::pump_until_in_front(window);
        if (run.inFront)
        {
            const windriver::PressWatch watch(run.vk);
            run.send(true);
            run.send(false);
            run.pressed = windriver::pump_until_pressed(watch);
        }
        ::DestroyWindow(window);
        return 0;
    }
};

// A thread's state of a key it never took a message of may be out of step
// with the desktop's, whose toggle an earlier press left on (another
// program's, on the same desktop): a press still reaches a thread that
// starts then.
TEST_F(MessagePumpTest, APressReachesAThreadThatStartsAfterAnOddNumberOfPresses)
{
    ASSERT_TRUE(windriver::point_at(kInside));
    for (const auto& c : kInputs)
    {
        // One or two presses here leave the desktop's toggle turned on.
        for (int press = 0; press < 2 && (press == 0 || (::GetKeyState(c.vk) & 1) == 0); press++)
        {
            c.send(true);
            ASSERT_TRUE(windriver::pump_until_key(c.vk, true)) << c.name;
            c.send(false);
            ASSERT_TRUE(windriver::pump_until_key(c.vk, false)) << c.name;
        }
        ASSERT_EQ(1, ::GetKeyState(c.vk) & 1) << c.name;
        PressInNewThread run = {c.send, c.vk};
        const HANDLE thread = ::CreateThread(nullptr, 0, &PressInNewThread::Run, &run, 0, nullptr);
        ASSERT_NE(nullptr, thread);
        ::WaitForSingleObject(thread, INFINITE);
        ::CloseHandle(thread);
        ASSERT_TRUE(run.inFront) << c.name << ": the thread's window came in front";
        EXPECT_TRUE(run.pressed) << c.name;
        ::SetForegroundWindow(window);
        ASSERT_TRUE(windriver::pump_until_in_front(window));
    }
}
} // namespace
