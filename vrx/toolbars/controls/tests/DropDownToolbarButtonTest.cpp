// A drop-down button on a docked bar standing for a second toolbar, played
// with real mouse input: a quick click runs the current command, holding it
// drops the source's buttons down, and a release on one of them runs it and
// makes it the current command.

#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/controls/CVrxPDropDownFrame.h"
#include "toolbars/controls/CVrxPDropDownToolbarButton.h"

#include "WindowDriver.h"
#include "toolbars/tests/MouseInput.h"
#include "toolbars/tests/TestMdiFrame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
const DWORD barStyle = 0x50402808;

class DropDownToolbarButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "drop-down", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 400)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(source.CreateWithDefaultStyle(&frame, barStyle, 0xE850));
        for (UINT i = 0; i < 3; i++)
            source.InsertButtonCopy(CVrxPToolbarButton(701 + i, -1, i == 0 ? "Left" : i == 1 ? "Centre" : "Right"));
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, barStyle, 0xE851));
        bar.InsertButtonCopy(CVrxPToolbarButton(700, -1, "Plain"));
        bar.InsertButtonAt(new CVrxPDropDownToolbarButton("Align", &source));
        for (CVrxPToolBar* pBar : {&source, &bar})
        {
            pBar->AllowDocking(CBRS_ALIGN_ANY);
            ASSERT_TRUE(frame.PlaceBarDocked(pBar));
        }
        frame.ShowWindow(SW_SHOW);
        frame.RecalcLayout();
        frame.SetForegroundWindow();
        windriver::send_mouse(0, Away());
        LetTheInputArrive();
        frame.commands.clear();
    }
    void TearDown() override
    {
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, Away());
        LetTheInputArrive();
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    CVrxPDropDownToolbarButton* DropDownButton() { return dynamic_cast<CVrxPDropDownToolbarButton*>(bar.GetButton(1)); }
    CPoint Centre(CWnd& wnd, const CRect& rect)
    {
        CPoint point = rect.CenterPoint();
        wnd.ClientToScreen(&point);
        return point;
    }
    CPoint Away()
    {
        CPoint point(300, 300);
        frame.ClientToScreen(&point);
        return point;
    }
    bool Sent(UINT nID) const
    {
        return std::find(frame.commands.begin(), frame.commands.end(), nID) != frame.commands.end();
    }

    TestMdiFrame frame;
    CVrxPToolBar source;
    CVrxPToolBar bar;
};
} // namespace

TEST_F(DropDownToolbarButtonTest, AQuickClickRunsTheCurrentCommandAndOpensNothing)
{
    CVrxPDropDownToolbarButton* pButton = DropDownButton();
    ASSERT_NE(nullptr, pButton);
    EXPECT_EQ(701u, pButton->commandId) << "the source's first command is current";
    const CPoint point = Centre(bar, pButton->rect);
    windriver::send_mouse(0, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    ASSERT_TRUE(RunMessagesUntil([&] { return Sent(701); }, 5000));
    EXPECT_EQ(nullptr, pButton->DropDownFrame());
    EXPECT_EQ(nullptr, CVrxPDropDownToolbarButton::PendingButton());
}

TEST_F(DropDownToolbarButtonTest, HoldingDropsDownCopiesAndAReleaseOnOneRunsIt)
{
    CVrxPDropDownToolbarButton* pButton = DropDownButton();
    const CPoint point = Centre(bar, pButton->rect);
    windriver::send_mouse(0, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    ASSERT_TRUE(RunMessagesUntil([&] { return pButton->DropDownFrame() != nullptr; }, 5000));
    EXPECT_FALSE(Sent(701)) << "holding runs no command";
    CVrxPDropDownFrame* pFrame = pButton->DropDownFrame();
    CVrxPDropDownToolBar& dropped = pFrame->ToolBar();
    ASSERT_EQ(3, dropped.GetCount());
    for (int i = 0; i < 3; i++)
    {
        EXPECT_EQ(source.GetButton(i)->commandId, dropped.GetButton(i)->commandId);
        EXPECT_NE(source.GetButton(i), dropped.GetButton(i)) << "the dropped bar holds copies";
    }
    CRect rectFrame;
    pFrame->GetWindowRect(&rectFrame);
    CRect rectButton = pButton->rect;
    bar.ClientToScreen(&rectButton);
    EXPECT_EQ(rectButton.bottom, rectFrame.top) << "under the button";

    const CPoint target = Centre(dropped, dropped.GetButton(2)->rect);
    windriver::send_mouse(0, target);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, target);
    ASSERT_TRUE(RunMessagesUntil([&] { return Sent(703) && pButton->DropDownFrame() == nullptr; }, 5000));
    EXPECT_EQ(703u, pButton->commandId);
    EXPECT_EQ(2, pButton->CurrentImage());
    EXPECT_EQ(3, source.GetCount()) << "the source keeps its buttons";
    EXPECT_EQ(0u, pButton->style & CVrxPToolbarButton::stylePressed);
}

TEST_F(DropDownToolbarButtonTest, AReleaseOutsideTheDroppedBarClosesItWithoutACommand)
{
    CVrxPDropDownToolbarButton* pButton = DropDownButton();
    const CPoint point = Centre(bar, pButton->rect);
    windriver::send_mouse(0, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    ASSERT_TRUE(RunMessagesUntil([&] { return pButton->DropDownFrame() != nullptr; }, 5000));
    windriver::send_mouse(0, Away());
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, Away());
    ASSERT_TRUE(RunMessagesUntil([&] { return pButton->DropDownFrame() == nullptr; }, 5000));
    LetTheInputArrive();
    EXPECT_TRUE(frame.commands.empty());
}

TEST_F(DropDownToolbarButtonTest, AButtonRemovedWhileItsTimerRunsLeavesNoPendingPointer)
{
    CVrxPDropDownToolbarButton* pButton = DropDownButton();
    EXPECT_FALSE(pButton->HandleClick(&bar, FALSE));
    ASSERT_EQ(pButton, CVrxPDropDownToolbarButton::PendingButton());
    ASSERT_TRUE(bar.RemoveButtonAt(1));
    EXPECT_EQ(nullptr, CVrxPDropDownToolbarButton::PendingButton());
    // The tick that would have come finds nothing to act on.
    RunMessagesUntil([] { return false; }, 700);
    EXPECT_EQ(1, bar.GetCount());
}
