// A docked pane's caption buttons have tooltips: tools 1 to 3 over close,
// pin and menu, their texts asked for when the tip shows; with Ctrl held
// the pin's tells that the whole side hides.

#include "controls/CToolTipCtrl.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/tests/CaptionTipProbe.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/RealInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace
{
// Runs the thread's messages as an application's loop does until done()
// holds or the time is up; whether it held.
bool RunLoopFor(DWORD dwMilliseconds, const std::function<bool()>& done)
{
    for (const DWORD dwStart = ::GetTickCount(); ::GetTickCount() - dwStart < dwMilliseconds;)
    {
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        {
            if (AfxWalkPreTranslateTree(NULL, &msg))
                continue;
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        if (done())
            return true;
        ::Sleep(10);
    }
    return done();
}

void MoveMouse(CPoint point)
{
    realinput::SendStep(realinput::InputStep(realinput::InputStep::move, point));
}

class PaneCaptionToolTipsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
        ASSERT_TRUE(pane.Create("Output", &frame, CSize(150, 150), TRUE, 411, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                                0x20, 0xF));
        frame.PlaceBarDocked(&pane);
        ASSERT_TRUE(pane.IsDocked());
        ASSERT_NE(nullptr, pane.GetCaptionTooltips());
        ::GetKeyboardState(savedKeys);
    }
    void TearDown() override
    {
        ::SetKeyboardState(savedKeys);
        frame.DestroyWindow();
    }

    CToolTipCtrl& Tips() const { return *pane.GetCaptionTooltips(); }

    static void HoldCtrl(BOOL bHeld)
    {
        BYTE keys[256];
        ::GetKeyboardState(keys);
        keys[VK_CONTROL] = bHeld ? 0x80 : 0;
        ::SetKeyboardState(keys);
    }
    std::string TextFor(UINT_PTR nTool) { return captiontips::TextFor(pane, Tips(), nTool); }
    CRect ToolRect(UINT_PTR nTool) const { return captiontips::ToolRect(pane, Tips(), nTool); }
    CRect ClientRectOf(const CVrxPMiniFrameTitleButton& button) const
    {
        return captiontips::ClientRectOf(pane, button);
    }

    DockingTestFrame frame;
    CVrxPDockingControlBar pane;
    BYTE savedKeys[256] = {};
};

TEST_F(PaneCaptionToolTipsTest, EachCaptionButtonHasATipOverItWithItsText)
{
    ASSERT_EQ(3, Tips().GetToolCount());
    const struct
    {
        UINT_PTR tool;
        int hitCode;
        BOOL ctrl;
        BOOL allowAll;
        const char* text;
    } cases[] = {{1, CVrxPMiniFrameTitleButton::hitPaneClose, FALSE, TRUE, "Close"},
                 {2, CVrxPMiniFrameTitleButton::hitPin, FALSE, TRUE, "Auto Hide"},
                 {2, CVrxPMiniFrameTitleButton::hitPin, TRUE, TRUE, "Auto Hide All"},
                 {2, CVrxPMiniFrameTitleButton::hitPin, TRUE, FALSE, "Auto Hide"},
                 {3, CVrxPMiniFrameTitleButton::hitMenu, FALSE, TRUE, "Window Position"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.text) + (c.ctrl ? " with Ctrl" : ""));
        HoldCtrl(c.ctrl);
        pane.SetAllowsAutoHideAll(c.allowAll);
        const CVrxPMiniFrameTitleButton* pButton = pane.FindCaptionButton(c.hitCode);
        ASSERT_NE(nullptr, pButton);
        EXPECT_EQ(ClientRectOf(*pButton), ToolRect(c.tool)) << "the tool lies over its button";
        EXPECT_EQ(c.text, TextFor(c.tool));
    }
    EXPECT_LT(ToolRect(1).top, 0) << "the caption lies above the client area";
    EXPECT_FALSE(ToolRect(1).IsRectEmpty());
    EXPECT_EQ("", TextFor(4)) << "no such tool";
    EXPECT_EQ("", TextFor(0));
}

// Resized, the pane's buttons move along its caption and their tools with
// them.
TEST_F(PaneCaptionToolTipsTest, TheToolsFollowTheButtonsWhenThePaneIsResized)
{
    const CVrxPMiniFrameTitleButton* pClose = pane.FindCaptionButton(CVrxPMiniFrameTitleButton::hitPaneClose);
    ASSERT_NE(nullptr, pClose);
    const CRect rectBefore = ToolRect(1);
    CRect rectWindow;
    pane.GetWindowRect(&rectWindow);
    pane.SetWindowPos(nullptr, 0, 0, rectWindow.Width() + 60, rectWindow.Height(),
                      SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(ClientRectOf(*pClose), ToolRect(1));
    EXPECT_EQ(rectBefore.left + 60, ToolRect(1).left);
}

// The mouse rests on the close button, then on the pin: each time the tip
// of the button under it comes up, as the application's own message loop
// runs (messages pass the windows' PreTranslateMessage first).
TEST_F(PaneCaptionToolTipsTest, ATipComesUpOverAButtonTheMouseRestsOn)
{
    frame.SetForegroundWindow();
    for (const auto& c : {std::make_pair(CVrxPMiniFrameTitleButton::hitPaneClose, UINT_PTR(1)),
                          std::make_pair(CVrxPMiniFrameTitleButton::hitPin, UINT_PTR(2))})
    {
        SCOPED_TRACE(c.second);
        const CVrxPMiniFrameTitleButton* pButton = pane.FindCaptionButton(c.first);
        ASSERT_NE(nullptr, pButton);
        ASSERT_FALSE(pButton->hidden);
        CRect rectWindow;
        pane.GetWindowRect(&rectWindow);
        const CPoint point = pButton->GetRect().CenterPoint() + rectWindow.TopLeft();
        // Out of the pane first, so that the tip starts from nothing.
        MoveMouse(CPoint(rectWindow.right + 40, rectWindow.bottom + 40));
        RunLoopFor(300, [] { return false; });
        for (const CPoint step : {point + CSize(-3, 0), point})
        {
            MoveMouse(step);
            RunLoopFor(60, [] { return false; });
        }
        const bool bShown = RunLoopFor(4000, [this] { return Tips().IsWindowVisible() != FALSE; });
        EXPECT_TRUE(bShown) << "no tip within 4 s";
        TOOLINFOA info = {};
        info.cbSize = sizeof(info);
        ASSERT_TRUE(Tips().SendMessage(TTM_GETCURRENTTOOLA, 0, reinterpret_cast<LPARAM>(&info)));
        EXPECT_EQ(c.second, info.uId);
    }
}
} // namespace
