// A server shown in place in a container of the test's own: the server's
// library toolbar docked across the top of the container's frame window
// (which the container widened by itself after the activation), the
// container's site under it with the server's frame and view, a popup menu
// of the server's commands opened from the toolbar, and the container's own
// status strip at the bottom, in a virtual desktop; the screen is kept.

#include "docking/tests/DockingViewHarness.h"
#include "ole/COleServerDoc.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPPopupMenu.h"

#include "../../../../framework/ole/tests/TestInPlaceContainer.h"
#include "OleTestServer.h"
#include "MessagePump.h"
#include "ScreenPicture.h"

#include <gtest/gtest.h>

namespace
{
std::string& Shot()
{
    static std::string shot;
    return shot;
}

TEST(OleFramesView, TheServersToolbarOnTheContainersFrame)
{
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager));
    TestInPlaceContainer container;
    ASSERT_TRUE(container.Open(CRect(20, 20, 620, 440), "Container with a server in place"));
    container.positionRect = {20, 20, 420, 260};
    COleServerDoc doc;
    doc.m_pInPlaceFrameClass = RUNTIME_CLASS(IPServerFrame);
    doc.m_pInPlaceViewClass = RUNTIME_CLASS(InPlaceView);
    ASSERT_TRUE(doc.ActivateInPlace(container.Site()));
    IPServerFrame* pFrame = dynamic_cast<IPServerFrame*>(doc.GetInPlaceFrame());
    ASSERT_NE(nullptr, pFrame);
    ::SetWindowPos(container.frameWindow, NULL, 0, 0, 680, 440, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    // The container's activation settles first: under this desktop it would
    // lift the container above a popup it owns.
    windriver::pump_for(windriver::kDesktopCatchUp);
    CRect rectButton = pFrame->toolbar.ButtonAt(0)->rect;
    pFrame->toolbar.ClientToScreen(&rectButton);
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuA(hMenu, MF_STRING, kEnabledCommand, "&Bold");
    ::AppendMenuA(hMenu, MF_STRING, kDisabledCommand, "&Italic");
    ::AppendMenuA(hMenu, MF_STRING, kEnabledCommand + 2, "Insert &Table");
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    pPopup->noAnimation = TRUE;
    ASSERT_TRUE(pPopup->CreatePopup(&pFrame->toolbar, rectButton.left, rectButton.bottom, hMenu));
    ::RedrawWindow(container.frameWindow, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    DockingViewHarness::WaitUntilShown(container.frameWindow);
    EXPECT_TRUE(pFrame->toolbar.IsWindowVisible());
    EXPECT_GT(container.borderSet.top, 0);
    CRect client;
    ::GetClientRect(container.frameWindow, &client);
    CRect rectBar;
    pFrame->toolbar.GetDockSite()->GetWindowRect(&rectBar);
    EXPECT_EQ(client.Width(), rectBar.Width()) << "the dock bar follows the container's own resize";
    EXPECT_EQ(pPopup, CVrxPPopupMenu::ActivePopup());
    windriver::save_screen(Shot());
    doc.DeactivateInPlace();
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
}
} // namespace

int main(int argc, char** argv)
{
    Shot() = windriver::shot_path(argc, argv, "vrx_ole_frames.bmp");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
