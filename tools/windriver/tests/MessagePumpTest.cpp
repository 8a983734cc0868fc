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

// A window of this thread in front, for the keys and clicks to reach.
class MessagePumpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = ::CreateWindowExA(WS_EX_TOPMOST, "STATIC", "input", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300, NULL,
                                   NULL, ::GetModuleHandleA(NULL), NULL);
        ASSERT_NE(nullptr, window);
        ::SetForegroundWindow(window);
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
    // and the pixel below it are on the same side of the acceptance.
    const struct
    {
        int dx;
        int dy;
        bool reached;
    } cases[] = {
        {0, 0, true},    {-1, 0, true},  {1, 0, true},   {0, -1, true},  {-1, -1, true},
        {1, -1, true},   {2, 0, false},  {-2, 0, false}, {0, -3, false}, {0, 2, false},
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
            const SHORT before = ::GetKeyState(c.vk);
            EXPECT_FALSE(windriver::pump_until_pressed(c.vk, before, 300)) << c.name << ": nothing sent";
            c.send(true);
            c.send(false);
            EXPECT_TRUE(windriver::pump_until_pressed(c.vk, before)) << c.name << ", press " << press;
            EXPECT_NE(before & 1, ::GetKeyState(c.vk) & 1) << c.name << ": the toggle turned";
            EXPECT_GE(::GetKeyState(c.vk), 0) << c.name << " is up after";
        }
    }
}
} // namespace
