// The tasks pane's navigation buttons have tips, docked in the pane's
// caption and floating in its frame's: each tool lies over its button, its
// text names the button, and resting the pointer on a button shows it.

#include "controls/CToolTipCtrl.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/tests/CaptionTipProbe.h"
#include "docking/tests/OwnedFrame.h"
#include "foundation/VrxPLibrary.h"
#include "panes/navigation/CVrxPTaskPaneMiniFrameWnd.h"
#include "panes/navigation/CVrxPTasksPane.h"
#include "tests/RealInput.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A caption button's centre on the screen.
CPoint ScreenCentreOf(const CWnd& owner, const CVrxPMiniFrameTitleButton& button)
{
    // The button's rectangle counts from the window's top-left corner, not from the client area,
    // so adding the window's screen corner is all it takes. A button centred at (50, 8) in a
    // window at (400, 100) gives (450, 108).
    CRect rectWindow;
    owner.GetWindowRect(&rectWindow);
    return button.GetRect().CenterPoint() + rectWindow.TopLeft();
}

// Rests the pointer on the button until its tip shows the text.
bool TipShowsOnHover(const CWnd& owner, const CVrxPMiniFrameTitleButton& button, const CToolTipCtrl& tips,
                     const char* text)
{
    // The point is worked out once, so the button must not move while the tip is awaited.
    const CPoint point = ScreenCentreOf(owner, button);
    // Coming from one pixel to the left makes the pointer change place even if it was already
    // resting on the point.
    PlayInput({MoveTo(point + CPoint(-1, 0)), MoveTo(point), Wait()});
    return windriver::pump_until([&] {
        // Room for 63 characters: a longer text would be cut short and never compare equal.
        char shown[64] = {};
        ::GetWindowTextA(tips.GetSafeHwnd(), shown, sizeof(shown));
        // The tools share one tip window, so visibility alone is not enough: it could still be
        // showing the text of the button visited before.
        return ::IsWindowVisible(tips.GetSafeHwnd()) && std::string(shown) == text;
    });
}

// Each test starts with a pane of one page, docked at the right of a visible frame that has come
// to the front.
class TasksPaneToolTipsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(frame.Create(nullptr, "tips", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 560)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(pane.Create("Tasks", &frame, CSize(220, 200), TRUE, 200, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT,
                                32, 15));
        frame.PlaceBarDocked(&pane);
        ASSERT_TRUE(pane.IsDocked());
        pane.AddTask(pane.AddGroup("File tasks"), "Rename", 33001);
        // Played input goes to whatever window lies under the pointer, so the frame has to be in
        // front before a test moves the mouse.
        frame.SetForegroundWindow();
        windriver::pump_until_in_front(frame.GetSafeHwnd());
    }
    // The windows go here, while the frame and pane objects that stand for them still exist.
    void TearDown() override { frame.DestroyWindow(); }

    OwnedFrame frame;
    CVrxPTasksPane pane;
};

// Ties a tool's id in the tip control to the hit code that finds its button and the text expected
// for it.
struct ToolCase
{
    UINT_PTR nTool;
    int nHitCode;
    const char* text;
};
// The docked caption has a fixed tool id for each button, so the tools can be asked for directly.
// The menu button's text here differs from the one the floating frame gives.
const ToolCase dockedTools[] = {{CVrxPTasksPane::backTool, CVrxPMiniFrameTitleButton::hitBack, "Back"},
                                {CVrxPTasksPane::forwardTool, CVrxPMiniFrameTitleButton::hitForward, "Forward"},
                                {CVrxPTasksPane::otherPanesTool, CVrxPMiniFrameTitleButton::hitMenuButton,
                                 "Other Task Panes"}};

TEST_F(TasksPaneToolTipsTest, TheDockedCaptionsButtonsHaveTipsOverThem)
{
    // With a single page the navigation buttons are hidden, so a second one is added and shown to
    // bring them out.
    pane.AppendPage("Second");
    pane.ShowPage(1);
    // The result is not used: if the tools never come, the assertions below say which part is
    // lacking.
    windriver::pump_until([this] {
        return pane.GetCaptionTooltips() != nullptr && pane.GetCaptionTooltips()->GetToolCount() == 3;
    });
    const CToolTipCtrl* pTips = pane.GetCaptionTooltips();
    ASSERT_NE(nullptr, pTips);
    ASSERT_EQ(3, pTips->GetToolCount());
    const CVrxPMiniFrameTitleButton* pBack = pane.FindCaptionButton(CVrxPMiniFrameTitleButton::hitBack);
    ASSERT_NE(nullptr, pBack);
    ASSERT_TRUE(TipShowsOnHover(pane, *pBack, *pTips, "Back")) << "resting on Back shows its tip";
    for (const ToolCase& c : dockedTools)
    {
        SCOPED_TRACE(c.text);
        const CVrxPMiniFrameTitleButton* pButton = pane.FindCaptionButton(c.nHitCode);
        ASSERT_NE(nullptr, pButton);
        // Both rectangles are in the pane's client coordinates, where the caption has negative
        // heights.
        EXPECT_EQ(captiontips::ClientRectOf(pane, *pButton), captiontips::ToolRect(pane, *pTips, c.nTool)) << "the tool lies over its button";
        EXPECT_LT(captiontips::ToolRect(pane, *pTips, c.nTool).top, 0) << "the caption lies above the client area";
        EXPECT_EQ(c.text, captiontips::TextFor(pane, *pTips, c.nTool));
    }
    // The loop has already asserted that this button exists, so the pointer is not checked again.
    const CVrxPMiniFrameTitleButton* pMenu = pane.FindCaptionButton(CVrxPMiniFrameTitleButton::hitMenuButton);
    EXPECT_TRUE(TipShowsOnHover(pane, *pMenu, *pTips, "Other Task Panes"));
}

TEST_F(TasksPaneToolTipsTest, HiddenButtonsHaveNoTools)
{
    const CToolTipCtrl* pTips = pane.GetCaptionTooltips();
    ASSERT_NE(nullptr, pTips);
    ASSERT_TRUE(pane.FindCaptionButton(CVrxPMiniFrameTitleButton::hitBack)->hidden) << "one page hides them";
    CRect rectWindow;
    pane.GetWindowRect(&rectWindow);
    // Half way across the pane and 6 pixels below its top edge, which is inside the caption.
    const CPoint caption(rectWindow.CenterPoint().x, rectWindow.top + 6);
    // The pointer moves within the caption before the tools are read, so they are checked as they
    // stand after mouse movement there.
    PlayInput({MoveTo(caption), MoveTo(caption + CPoint(2, 0)), Wait()});
    // The check is for an empty rectangle, not for a smaller tool count: a tool without an area
    // has nowhere to be hit.
    for (const ToolCase& c : dockedTools)
        EXPECT_TRUE(captiontips::ToolRect(pane, *pTips, c.nTool).IsRectEmpty()) << c.text;
}

// The floating frame numbers its tools after its buttons; the navigation
// buttons' tools answer their own texts, the frame's Close keeps its own.
TEST_F(TasksPaneToolTipsTest, TheFloatingFramesNavigationButtonsHaveTips)
{
    pane.AppendPage("Second");
    pane.ShowPage(1);
    ASSERT_TRUE(pane.FloatPane(CRect(120, 120, 380, 420)));
    // The cast gives null if the pane did not float, or floated in another kind of frame.
    auto* pMiniFrame = dynamic_cast<CVrxPTaskPaneMiniFrameWnd*>(pane.GetMiniFrame());
    ASSERT_NE(nullptr, pMiniFrame);
    // RDW_FRAME takes in the caption, which is not client area, and works only along with
    // RDW_INVALIDATE; RDW_UPDATENOW paints before the call returns.
    pMiniFrame->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    windriver::pump_until(
        [pMiniFrame] { return pMiniFrame->GetCaptionTooltips() != nullptr && windriver::painted(*pMiniFrame); });
    const CToolTipCtrl* pTips = pMiniFrame->GetCaptionTooltips();
    ASSERT_NE(nullptr, pTips);
    // No tool ids in this table: the loop finds each tool by its place.
    const struct
    {
        int nHitCode;
        const char* text;
    } cases[] = {{CVrxPMiniFrameWnd::hitBack, "Back"},
                 {CVrxPMiniFrameWnd::hitForward, "Forward"},
                 {CVrxPMiniFrameWnd::hitMenu, "Other Tasks Pane"},
                 {CVrxPMiniFrameWnd::hitClose, "Close"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const CVrxPMiniFrameTitleButton* pButton = pMiniFrame->FindCaptionButton(c.nHitCode);
        ASSERT_NE(nullptr, pButton);
        ASSERT_FALSE(pButton->hidden);
        UINT_PTR nTool = 0;
        // Ids run from 1 to the tool count, which leaves 0 to mean that no tool matched. If
        // several lie over the button, the last one is taken.
        for (UINT_PTR n = 1; n <= static_cast<UINT_PTR>(pTips->GetToolCount()); n++)
            if (captiontips::ToolRect(*pMiniFrame, *pTips, n) == captiontips::ClientRectOf(*pMiniFrame, *pButton))
                nTool = n;
        ASSERT_NE(0u, nTool) << "a tool lies over the button";
        EXPECT_EQ(c.text, captiontips::TextFor(*pMiniFrame, *pTips, nTool));
    }
    const CVrxPMiniFrameTitleButton* pForward = pMiniFrame->FindCaptionButton(CVrxPMiniFrameWnd::hitForward);
    EXPECT_TRUE(TipShowsOnHover(*pMiniFrame, *pForward, *pTips, "Forward"));
}
} // namespace
