// A floating toolbar that can be customised has a menu button on its
// frame's caption; it opens the toolbar options: "Add or Remove Buttons"
// leading to the toolbar by name and the customise command.

#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/RealInput.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/chevron/CVrxPToolbarOptionsPopup.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Drives the caption menu of a floating toolbar and the life of the frame around it. This command
// id ties the pieces together: the toolbar gets it with its customise button, the options popup
// offers it as a menu item, and CustomisingFrame counts it on arrival. Most of the tests float the
// toolbar through FloatToolBar and then act on the mini frame it returns. The last test floats
// nothing and asks for the caption button flags of bars directly.
const UINT customizeCommand = 32900;

// The frame a toolbar floats from, counting the customise commands that
// reach it.
class CustomisingFrame : public DockingTestFrame
{
public:
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        // A null pHandlerInfo means the command is to be carried out; a non-null one only asks who
        // would handle it and must not be counted. Returning TRUE ends the routing here.
        if (nID == customizeCommand && nCode == CN_COMMAND && pHandlerInfo == nullptr)
        {
            customiseCommands++;
            return TRUE;
        }
        return DockingTestFrame::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

    int customiseCommands = 0;
};

// Owns the frame and the toolbar, which is created only when a test asks for it, so a test can
// pick its options or set the bar up itself.
class MiniFrameToolbarOptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        frame.SetForegroundWindow();
    }
    void TearDown() override
    {
        // A failed assertion leaves a test early with its popup still open, so the popup is closed
        // before the frame it belongs to is destroyed.
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->CloseChain();
        frame.DestroyWindow();
    }

    // A floating toolbar named " Build " that can close, with or without
    // its customise button.
    CVrxPMiniFrameWnd* FloatToolBar(BOOL bCustomizable)
    {
        // Null tells the caller that creation failed; the tests assert on the result before using
        // it.
        if (!toolBar.CreateWithDefaultStyle(&frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_GRIPPER, 0xE860))
            return nullptr;
        toolBar.SetWindowText(" Build ");
        // The close flag is set before floating because a bar that cannot close gets no caption
        // buttons, not even the menu button.
        toolBar.SetBarFlags(toolBar.GetBarFlags() | CVrxPBaseControlBar::flagClose);
        toolBar.InsertButtonCopy(CVrxPToolbarButton(32801, -1, "Compile"));
        if (bCustomizable)
            toolBar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...");
        toolBar.AllowDocking(CBRS_ALIGN_ANY);
        // The bar is registered and docked first, so that it floats out of a docked state.
        frame.GetBarManager().AddBar(&toolBar);
        frame.GetBarManager().DockControlBar(&toolBar, 0, nullptr);
        CPoint point(200, 150);
        frame.ClientToScreen(&point);
        toolBar.FloatBar(CRect(point, CSize(120, 40)), CVrxPControlBar::dockByWindowMenu, TRUE);
        return toolBar.FindMiniFrameParent();
    }

    CustomisingFrame frame;
    CVrxPToolBar toolBar;
};

TEST_F(MiniFrameToolbarOptionsTest, TheMenuButtonOpensTheToolbarOptions)
{
    CVrxPMiniFrameWnd* pMiniFrame = FloatToolBar(TRUE);
    ASSERT_NE(nullptr, pMiniFrame);
    const CVrxPMiniFrameTitleButton* pMenu = pMiniFrame->FindCaptionButton(CVrxPMiniFrameWnd::hitMenu);
    ASSERT_NE(nullptr, pMenu) << "a toolbar that can be customised has the menu button";

    // Calls the click handler directly, so the result does not depend on the mouse position.
    pMiniFrame->OnCaptionButtonClick(CVrxPMiniFrameWnd::hitMenu);
    CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
    ASSERT_NE(nullptr, pPopup);
    EXPECT_TRUE(pPopup->IsKindOf(RUNTIME_CLASS(CVrxPToolbarOptionsPopup)));
    CRect rectPopup;
    pPopup->GetWindowRect(&rectPopup);
    CRect rectWindow;
    pMiniFrame->GetWindowRect(&rectWindow);
    // The button's rectangle is relative to the window's corner and the popup's is in screen
    // coordinates. With the window at x 300 and the button at 90, the button lies at 390 and the
    // popup is expected at 388.
    CRect rectButton = pMenu->GetRect();
    rectButton.OffsetRect(rectWindow.TopLeft());
    EXPECT_EQ(rectButton.left - 2, rectPopup.left) << "opened at the menu button";

    // The menu is nested: one root item opens a submenu of two, the toolbar's name and the
    // customise command.
    HMENU hMenu = pPopup->MenuHandle();
    ASSERT_EQ(1, ::GetMenuItemCount(hMenu));
    char text[64] = {};
    ::GetMenuStringA(hMenu, 0, text, sizeof(text), MF_BYPOSITION);
    EXPECT_STREQ("&Add or Remove Buttons", text);
    HMENU hAddRemove = ::GetSubMenu(hMenu, 0);
    ASSERT_EQ(2, ::GetMenuItemCount(hAddRemove));
    ::GetMenuStringA(hAddRemove, 0, text, sizeof(text), MF_BYPOSITION);
    EXPECT_STREQ("Build", text) << "the toolbar's name, trimmed";
    EXPECT_EQ(&toolBar, CVrxPToolbarOptionsPopup::PlaceholderToolBar(::GetSubMenu(hAddRemove, 0)))
        << "its submenu stands for the toolbar's buttons";
    // GetMenuItemID gives -1 for an item that opens a submenu, so a match also shows that this is
    // a plain command.
    EXPECT_EQ(customizeCommand, ::GetMenuItemID(hAddRemove, 1));
    ::GetMenuStringA(hAddRemove, 1, text, sizeof(text), MF_BYPOSITION);
    EXPECT_STREQ("Customize...", text);
    EXPECT_EQ(1, pPopup->MenuBar()->ButtonCount()) << "the popup shows its one item";
}

// The options menu sends its commands to the floating frame, which has no
// handler for the customise command: the frame the toolbar floats from
// carries it out.
TEST_F(MiniFrameToolbarOptionsTest, TheCustomiseCommandOfTheMenuReachesTheOwnerFrame)
{
    CVrxPMiniFrameWnd* pMiniFrame = FloatToolBar(TRUE);
    ASSERT_NE(nullptr, pMiniFrame);
    pMiniFrame->OnCaptionButtonClick(CVrxPMiniFrameWnd::hitMenu);
    CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ(pMiniFrame, pPopup->Receiver());
    // The command is posted, so it is still waiting in the queue when the popup closes and arrives
    // only once messages are pumped.
    ASSERT_TRUE(pPopup->PostToCommandReceiver(customizeCommand));
    pPopup->CloseChain();
    windriver::pump_until([this] { return frame.customiseCommands != 0; });
    // Exactly one, so a command delivered twice before the pump returned would fail as well.
    EXPECT_EQ(1, frame.customiseCommands);
}

// The button's pixels as the frame's window shows them.
std::vector<COLORREF> ButtonPixels(CVrxPMiniFrameWnd* pMiniFrame, const CVrxPMiniFrameTitleButton* pButton)
{
    std::vector<COLORREF> pixels;
    const CRect rect = pButton->GetRect();
    // The caption lies outside the client area, so a window DC is needed; its origin is the
    // window's corner, which matches the button's rectangle.
    HDC hDC = ::GetWindowDC(pMiniFrame->GetSafeHwnd());
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            pixels.push_back(::GetPixel(hDC, x, y));
    ::ReleaseDC(pMiniFrame->GetSafeHwnd(), hDC);
    return pixels;
}

// While its popup is open the menu button shows pushed; closed, it is
// drawn as before.
TEST_F(MiniFrameToolbarOptionsTest, TheMenuButtonShowsPushedWhileItsPopupIsOpen)
{
    CVrxPMiniFrameWnd* pMiniFrame = FloatToolBar(TRUE);
    ASSERT_NE(nullptr, pMiniFrame);
    const CVrxPMiniFrameTitleButton* pMenu = pMiniFrame->FindCaptionButton(CVrxPMiniFrameWnd::hitMenu);
    ASSERT_NE(nullptr, pMenu);
    // SendMessage returns after the caption has been painted, so the pixels read next are up to
    // date.
    pMiniFrame->SendMessage(WM_NCPAINT);
    const std::vector<COLORREF> before = ButtonPixels(pMiniFrame, pMenu);

    pMiniFrame->OnCaptionButtonClick(CVrxPMiniFrameWnd::hitMenu);
    CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
    ASSERT_NE(nullptr, pPopup);
    EXPECT_TRUE(pMenu->pushed);
    pMiniFrame->SendMessage(WM_NCPAINT);
    EXPECT_NE(before, ButtonPixels(pMiniFrame, pMenu)) << "drawn pushed";

    pPopup->CloseChain();
    ASSERT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
    EXPECT_FALSE(pMenu->pushed);
    // No paint message is sent this time: closing the popup must itself have redrawn the button.
    EXPECT_EQ(before, ButtonPixels(pMiniFrame, pMenu)) << "drawn as before once the popup went";
}

TEST_F(MiniFrameToolbarOptionsTest, NoOptionsWithoutACustomizeButtonOrInCustomizeMode)
{
    CVrxPMiniFrameWnd* pMiniFrame = FloatToolBar(FALSE);
    ASSERT_NE(nullptr, pMiniFrame);
    EXPECT_EQ(nullptr, pMiniFrame->FindCaptionButton(CVrxPMiniFrameWnd::hitMenu));
    EXPECT_NE(nullptr, pMiniFrame->FindCaptionButton(CVrxPMiniFrameWnd::hitClose));
    // Puts the menu button on the caption by force, to show that the refusal comes from the
    // toolbar's lack of options and not from a missing button.
    pMiniFrame->RebuildCaptionButtons(CVrxPMiniFrameWnd::buttonClose | CVrxPMiniFrameWnd::buttonMenu);
    EXPECT_FALSE(pMiniFrame->ShowToolbarOptions()) << "the toolbar has no options";
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());

    // With the customise button present, customise mode is the one remaining reason to refuse.
    toolBar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...");
    ASSERT_TRUE(CVrxPToolBar::SetCustomizeMode(TRUE));
    EXPECT_FALSE(pMiniFrame->ShowToolbarOptions()) << "customise mode";
    // The mode is set through a static call, not on one toolbar, so it is switched off again
    // before it can affect other tests.
    CVrxPToolBar::SetCustomizeMode(FALSE);
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
    // The popup opened here is left for TearDown to close.
    EXPECT_TRUE(pMiniFrame->ShowToolbarOptions());
}
// A click on a floating toolbar's caption leaves the owner frame active; a
// click on the toolbar's buttons is the toolbar's own.
TEST_F(MiniFrameToolbarOptionsTest, AClickOnTheCaptionLeavesTheOwnerActive)
{
    CVrxPMiniFrameWnd* pMiniFrame = FloatToolBar(FALSE);
    ASSERT_NE(nullptr, pMiniFrame);
    // Makes the owner active explicitly, so the final check measures the click and not what
    // floating did to activation.
    frame.SetForegroundWindow();
    frame.SetActiveWindow();
    ASSERT_EQ(frame.GetSafeHwnd(), ::GetActiveWindow());
    CRect caption = pMiniFrame->GetCaptionRect();
    CRect rectWindow;
    pMiniFrame->GetWindowRect(&rectWindow);
    // The caption rectangle is window relative, while the hit test and the played input use screen
    // points.
    caption.OffsetRect(rectWindow.TopLeft());
    // Six pixels in from the left at mid height; the HTCAPTION check confirms that the point is on
    // bare caption and not on a button.
    const CPoint point(caption.left + 6, caption.CenterPoint().y);
    ASSERT_EQ(HTCAPTION, pMiniFrame->HitTest(point, TRUE));
    realinput::Play({{realinput::InputStep::move, point},
                     {realinput::InputStep::press, point},
                     {realinput::InputStep::release, point}});
    EXPECT_EQ(frame.GetSafeHwnd(), ::GetActiveWindow());
    EXPECT_EQ(pMiniFrame, toolBar.FindMiniFrameParent()) << "a click without a move does not dock";
}
// The parameter is bHideWhenEmpty: true expects a hidden window that still exists, false expects a
// destroyed one.
class EmptiedFrameTest : public MiniFrameToolbarOptionsTest, public ::testing::WithParamInterface<bool>
{
};

// The toolbar leaves its frame without destroying it at once: the frame
// stays until its posted check finds it empty, then hides or goes.
TEST_P(EmptiedFrameTest, HidesOrGoesOnItsCheck)
{
    const BOOL bHideWhenEmpty = GetParam() ? TRUE : FALSE;
    CVrxPMiniFrameWnd* pMiniFrame = FloatToolBar(FALSE);
    ASSERT_NE(nullptr, pMiniFrame);
    // The handle is kept because the window may be gone after the messages are dispatched; from
    // then on only the handle is used, not pMiniFrame.
    const HWND hMiniFrame = pMiniFrame->GetSafeHwnd();
    // Destroying a window destroys its children, so the toolbar is moved to the owner first and
    // survives the mini frame.
    toolBar.SetParent(&frame);
    pMiniFrame->RemoveHostedBar(&toolBar, FALSE, bHideWhenEmpty);
    EXPECT_TRUE(::IsWindow(hMiniFrame)) << "the check is posted";
    EXPECT_FALSE(pMiniFrame->HasHostedBar());
    MSG msg;
    // Runs until the queue is empty, which lets the posted check take place.
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        ::DispatchMessage(&msg);
    EXPECT_EQ(GetParam(), ::IsWindow(hMiniFrame) != FALSE);
    if (bHideWhenEmpty)
    {
        // A hidden frame still exists, so the test destroys it itself.
        EXPECT_FALSE(::IsWindowVisible(hMiniFrame));
        ::DestroyWindow(hMiniFrame);
    }
}

INSTANTIATE_TEST_SUITE_P(HideWhenEmpty, EmptiedFrameTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Hides" : "Goes"; });
// Only a bar that can close gets caption buttons: a menu bar that can be
// customised then gets the menu button alone, a toolbar both.
TEST_F(MiniFrameToolbarOptionsTest, OnlyABarThatCanCloseGetsCaptionButtons)
{
    CVrxPMenuBar menuBar;
    ASSERT_TRUE(menuBar.CreateWithDefaultStyle(&frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 0xE861));
    menuBar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...");
    // Neither bar is floated here: the flags are worked out from the bar alone.
    ASSERT_TRUE(toolBar.CreateWithDefaultStyle(&frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 0xE860));
    toolBar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...");
    const struct
    {
        const char* name;
        CVrxPToolBar* pBar;
        BOOL bCanClose;
        DWORD dwFlags;
    } cases[] = {
        {"menu bar", &menuBar, FALSE, 0},
        {"closable menu bar", &menuBar, TRUE, CVrxPMiniFrameWnd::buttonMenu},
        {"toolbar", &toolBar, FALSE, 0},
        {"closable toolbar", &toolBar, TRUE, CVrxPMiniFrameWnd::buttonClose | CVrxPMiniFrameWnd::buttonMenu},
    };
    for (const auto& c : cases)
    {
        // The close flag is cleared before the row's value is applied, so a row does not inherit
        // it from an earlier one. The last row sets it again and expects close and menu together.
        const DWORD dwBarFlags = c.pBar->GetBarFlags() & ~CVrxPBaseControlBar::flagClose;
        c.pBar->SetBarFlags(c.bCanClose ? dwBarFlags | CVrxPBaseControlBar::flagClose : dwBarFlags);
        ASSERT_EQ(c.bCanClose, c.pBar->CanClose()) << c.name;
        EXPECT_EQ(c.dwFlags, CVrxPMiniFrameWnd::CaptionButtonFlagsFor(c.pBar)) << c.name;
    }
    // The menu bar is a local, so its window is destroyed while the object still exists, ahead of
    // the frame in TearDown.
    menuBar.DestroyWindow();
}
} // namespace
