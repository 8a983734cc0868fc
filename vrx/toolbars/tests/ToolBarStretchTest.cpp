// Customise mode: a sizable button is stretched by a real drag of its right
// edge; a drag that hardly moves the edge, or one cancelled with Escape,
// leaves its width.

#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include "docking/tests/RealInput.h"

#include "MenuTestFrame.h"
#include "MessagePump.h"
#include "SizableButton.h"
#include "WindowDriver.h"
#include "TestMdiFrame.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using realinput::InputStep;

const DWORD barStyle = 0x50402808;

class ToolBarStretchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "stretch", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 360)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, barStyle, 0xE820));
        bar.AllowDocking(CBRS_ALIGN_ANY);
        bar.InsertButtonCopy(CVrxPToolbarButton(700, -1, "Plain", FALSE, TRUE));
        // The object itself goes into the bar, not a copy as with the plain button, so the tests
        // can read its rect and the widths it was given through this pointer. Nothing here deletes
        // it.
        pSizable = new SizableButton;
        ASSERT_EQ(1, bar.InsertButtonAt(pSizable));
        frame.PlaceBarDocked(&bar);
        ASSERT_NE(nullptr, bar.GetDockSite());
        frame.ShowWindow(SW_SHOW);
        frame.RecalcLayout();
        frame.SetForegroundWindow();
        windriver::pump_until_in_front(frame.GetSafeHwnd());
        // The mode is set on the class, not on one bar, so it outlives the fixture's bar unless
        // TearDown switches it off again.
        CVrxPToolBar::SetCustomizeMode(TRUE);
    }
    void TearDown() override
    {
        CVrxPToolBar::SetCustomizeMode(FALSE);
        // TearDown also runs after a failed assertion in SetUp, when the frame may have no window
        // yet.
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    // Button rectangles are in the bar's client coordinates, while real mouse input needs screen
    // coordinates.
    CPoint OnBar(int x, int y)
    {
        CPoint point(x, y);
        bar.ClientToScreen(&point);
        return point;
    }

    TestMdiFrame frame;
    CVrxPToolBar bar;
    SizableButton* pSizable = nullptr;
};
} // namespace

TEST_F(ToolBarStretchTest, DraggingTheRightEdgeGivesTheButtonItsNewWidth)
{
    const CRect rect = pSizable->rect;
    ASSERT_EQ(80, rect.Width());
    const int y = rect.CenterPoint().y;
    // The press lands 2 px inside the edge, but the width counts from the button's left to the
    // release point: 80 + 40 = 120, with no correction for those 2 px. Two moves still leave one
    // entry in widths, so the button is told its width once.
    realinput::Play({{InputStep::press, OnBar(rect.right - 2, y)},
                     {InputStep::move, OnBar(rect.right + 20, y)},
                     {InputStep::move, OnBar(rect.right + 40, y)},
                     {InputStep::release, OnBar(rect.right + 40, y)}});
    EXPECT_EQ(std::vector<int>{120}, pSizable->widths) << "release x - left";
    EXPECT_EQ(120, pSizable->rect.Width()) << "laid out at its new width";
    EXPECT_EQ(nullptr, CWnd::GetCapture());
}

TEST_F(ToolBarStretchTest, AnEdgeMovedNoFurtherThanTheMarginOrEscapeChangesNothing)
{
    const CRect rect = pSizable->rect;
    const int y = rect.CenterPoint().y;
    realinput::Play({{InputStep::press, OnBar(rect.right - 2, y)},
                     {InputStep::move, OnBar(rect.right + 3, y)},
                     {InputStep::release, OnBar(rect.right + 3, y)}});
    EXPECT_TRUE(pSizable->widths.empty()) << "5 px from the old edge";

    // Escape goes through the application's message loop, which offers it
    // to the bar before it is dispatched.
    realinput::Play({{InputStep::press, OnBar(rect.right - 2, y)}, {InputStep::move, OnBar(rect.right + 40, y)}});
    // The watch is set up before the key is sent so that it can see the press. The left button is
    // still down here, as the steps just played hold no release.
    const windriver::PressWatch escapePress(VK_ESCAPE);
    INPUT escape[2] = {};
    escape[0].type = escape[1].type = INPUT_KEYBOARD;
    escape[0].ki.wVk = escape[1].ki.wVk = VK_ESCAPE;
    escape[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, escape, sizeof(INPUT));
    windriver::pump_until_pressed(escapePress);
    // Released at right + 40, which would give 120 had the stretch gone on. It also leaves the
    // mouse button up for the next test.
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, OnBar(rect.right + 40, y));
    windriver::pump_until_key(VK_LBUTTON, false);
    EXPECT_TRUE(pSizable->widths.empty()) << "Escape abandons the stretch";
    EXPECT_EQ(80, pSizable->rect.Width());
}
