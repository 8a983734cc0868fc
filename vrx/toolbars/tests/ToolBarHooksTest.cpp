// Hooks a bar kind overrides: a reset from the resource is announced to the
// bar before its frame, and a bar may keep its hot button when the mouse
// leaves it without the focus.

#include "foundation/VrxPMessages.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include "TestMdiFrame.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Checks two toolbar hooks through a bar that overrides them, docked in a frame that watches for
// the reset message. Bar and frame append to one string in the bar, so its contents give the order
// of the calls. The hot button test sends mouse messages straight to the bar, with no real pointer
// involved.
const DWORD barStyle = 0x50402808;

class HookedBar : public CVrxPToolBar
{
public:
    void OnButtonsReset() override { events += "bar "; }
    BOOL KeepsHighlightWithoutFocus() const override { return keepsHighlight; }

    std::string events;
    BOOL keepsHighlight = FALSE;
};

// Notes the reset message after the bar's hook.
class ResetFrame : public TestMdiFrame
{
public:
    HookedBar* bar = nullptr;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The bar is set only after the frame exists, and the frame already receives messages
        // while it is being created, hence the null check.
        if (message == VrxTOOLBAR_RESETTOOLBAR && bar != nullptr)
            bar->events += "frame ";
        return TestMdiFrame::WindowProc(message, wParam, lParam);
    }
};

class ToolBarHooksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "hooks", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 360)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, barStyle, 0xE820));
        bar.AllowDocking(CBRS_ALIGN_ANY);
        frame.bar = &bar;
        frame.PlaceBarDocked(&bar);
        ASSERT_NE(nullptr, bar.GetDockSite());
        frame.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    ResetFrame frame;
    HookedBar bar;
};
} // namespace

TEST_F(ToolBarHooksTest, AResetTellsTheBarBeforeTheFrame)
{
    const UINT ids[] = {601, 0, 602};
    ASSERT_TRUE(bar.AssignButtons(ids, 3, TRUE));
    // The exact match also rules out a second notice to either side.
    EXPECT_EQ("bar frame ", bar.events);
}

TEST_F(ToolBarHooksTest, ABarMayKeepItsHotButtonWhenTheMouseLeaves)
{
    bar.InsertButtonCopy(CVrxPToolbarButton(601, -1, "One", FALSE, TRUE));
    bar.RecalcBarLayout();
    frame.RecalcLayout();
    windriver::pump();
    const CPoint centre = bar.ButtonAt(0)->rect.CenterPoint();
    // Both answers run on the same bar, so only the hook's result can account for the different
    // outcome.
    for (const BOOL bKeeps : {TRUE, FALSE})
    {
        bar.keepsHighlight = bKeeps;
        bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
        ASSERT_EQ(0, bar.GetHotIndex());
        ::SetFocus(frame.GetSafeHwnd());
        // The focus went to the frame just before, so the bar must decide by its hook whether
        // index 0 stays hot or becomes -1.
        bar.SendMessage(WM_MOUSELEAVE, 0, 0);
        EXPECT_EQ(bKeeps ? 0 : -1, bar.GetHotIndex()) << bKeeps;
        // Moves to 50 pixels below the button, so the next pass has to make it hot again.
        bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, bar.ButtonAt(0)->rect.bottom + 50));
    }
}
