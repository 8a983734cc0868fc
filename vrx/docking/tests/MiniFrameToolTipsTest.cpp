// A floating frame's caption buttons have tooltips: one tool per button over
// the button, its text asked for when the tip shows, none while a menu is
// open.

#include "controls/CToolTipCtrl.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/tests/CaptionTipProbe.h"
#include "docking/tests/DockingTestBars.h"
#include "toolbars/CVrxPPopupMenu.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Checks the tooltip control of a floating frame's caption against the caption buttons it serves.
// SetUp docks a pane in a test frame and floats it, which yields the mini frame and its tooltip
// control. The tests first call RebuildCaptionButtons to choose the buttons, then use the
// captiontips helpers to compare a tool's rectangle and text with its button. Tools are addressed
// by a number starting at 1, so the buttons chosen decide which number belongs to which button.
class MiniFrameToolTipsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        ASSERT_TRUE(pane.Create("Output", &frame, CSize(150, 150), TRUE, 401, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                                0x20, 0xF));
        frame.PlaceBarDocked(&pane);
        ASSERT_TRUE(pane.IsDocked());
        // The point is in client coordinates and is converted first, because the pane floats at a
        // screen position.
        CPoint point(200, 60);
        frame.ClientToScreen(&point);
        ASSERT_TRUE(pane.FloatPane(CRect(point, CSize(220, 160))));
        pMiniFrame = pane.GetMiniFrame();
        ASSERT_NE(nullptr, pMiniFrame);
        ASSERT_NE(nullptr, pMiniFrame->GetCaptionTooltips());
    }
    void TearDown() override { frame.DestroyWindow(); }

    CToolTipCtrl& Tips() const { return *pMiniFrame->GetCaptionTooltips(); }

    std::string TextFor(UINT_PTR nTool) const { return captiontips::TextFor(*pMiniFrame, Tips(), nTool); }
    CRect ToolRect(UINT_PTR nTool) const { return captiontips::ToolRect(*pMiniFrame, Tips(), nTool); }
    CRect ClientRectOf(const CVrxPMiniFrameTitleButton& button) const
    {
        return captiontips::ClientRectOf(*pMiniFrame, button);
    }

    DockingTestFrame frame;
    CVrxPDockingControlBar pane;
    CVrxPMiniFrameWnd* pMiniFrame = nullptr;
};

TEST_F(MiniFrameToolTipsTest, EachCaptionButtonHasATipOverItWithItsText)
{
    pMiniFrame->RebuildCaptionButtons(CVrxPMiniFrameWnd::buttonClose | CVrxPMiniFrameWnd::buttonPin |
                                      CVrxPMiniFrameWnd::buttonMenu);
    // Numbers follow the order menu, pin, close, not the order in which the flags were combined.
    ASSERT_EQ(3, Tips().GetToolCount());
    const struct
    {
        UINT_PTR tool;
        int hitCode;
        const char* text;
    } cases[] = {{1, CVrxPMiniFrameWnd::hitMenu, "Toolbar Options"},
                 {2, CVrxPMiniFrameWnd::hitPin, "Auto Hide"},
                 {3, CVrxPMiniFrameWnd::hitClose, "Close"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const CVrxPMiniFrameTitleButton* pButton = pMiniFrame->FindCaptionButton(c.hitCode);
        ASSERT_NE(nullptr, pButton);
        EXPECT_EQ(ClientRectOf(*pButton), ToolRect(c.tool)) << "the tool lies over its button";
        // The tool rectangle is in client coordinates, whose origin lies below the caption, so its
        // top is negative.
        EXPECT_LT(ToolRect(c.tool).top, 0) << "the caption lies above the client area";
        EXPECT_EQ(c.text, TextFor(c.tool));
    }
    // 4 and 0 are the numbers just outside the valid range 1 to 3.
    EXPECT_EQ("", TextFor(4)) << "no such tool";
    EXPECT_EQ("", TextFor(0));

    // Close was tool 3; as the only button left it becomes tool 1.
    pMiniFrame->RebuildCaptionButtons(CVrxPMiniFrameWnd::buttonClose);
    ASSERT_EQ(1, Tips().GetToolCount()) << "the tools follow the buttons";
    EXPECT_EQ("Close", TextFor(1));
}

TEST_F(MiniFrameToolTipsTest, TheToolsFollowTheButtonsWhenTheFrameIsResized)
{
    pMiniFrame->RebuildCaptionButtons(CVrxPMiniFrameWnd::buttonClose | CVrxPMiniFrameWnd::buttonPin);
    CRect rectWindow;
    pMiniFrame->GetWindowRect(&rectWindow);
    // Only the width changes, by 60; SWP_NOMOVE makes the two zeros ignored.
    pMiniFrame->SetWindowPos(nullptr, 0, 0, rectWindow.Width() + 60, rectWindow.Height(),
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const CVrxPMiniFrameTitleButton* pClose = pMiniFrame->FindCaptionButton(CVrxPMiniFrameWnd::hitClose);
    ASSERT_NE(nullptr, pClose);
    // Without a menu button, pin is tool 1 and close is tool 2.
    EXPECT_EQ(ClientRectOf(*pClose), ToolRect(2));
}

TEST_F(MiniFrameToolTipsTest, NoTextWhileAMenuIsOpen)
{
    pMiniFrame->RebuildCaptionButtons(CVrxPMiniFrameWnd::buttonClose);
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuA(hMenu, MF_STRING, 100, "Item");
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    ASSERT_TRUE(pPopup->CreatePopup(&frame, 20, 20, hMenu, FALSE, TRUE));
    ASSERT_NE(nullptr, CVrxPPopupMenu::ActivePopup());
    // The same tool gives no text now and "Close" later with no rebuild between, so the text
    // depends on the open popup, not on the tool.
    EXPECT_EQ("", TextFor(1));
    pPopup->CloseChain();
    ::DestroyMenu(hMenu);
    ASSERT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
    EXPECT_EQ("Close", TextFor(1));
}
} // namespace
