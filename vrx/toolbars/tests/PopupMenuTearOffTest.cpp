// Tearing a menu off: a submenu whose item carries a tear-off id shows a
// caption; dragging the pointer off it makes a floating toolbar of the
// menu's commands, named after the item, and closes the menus. Dragging it
// off again shows the same bar at the new place. Real mouse input.
#include "docking/CVrxPMiniFrameWnd.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPTearOffIdPool.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include "MouseInput.h"
#include "TestMdiFrame.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
const UINT kFirstTearOffId = 0xE900;

class PopupMenuTearOffTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CVrxPTearOffIdPool::SetInstance(&pool);
        HMENU hTools = ::CreatePopupMenu();
        ::AppendMenu(hTools, MF_STRING, 300, "&Hammer");
        ::AppendMenu(hTools, MF_SEPARATOR, 0, nullptr);
        ::AppendMenu(hTools, MF_STRING, 301, "&Saw\tCtrl+S");
        hMenu = ::CreatePopupMenu();
        ::AppendMenu(hMenu, MF_STRING, 100, "&Copy");
        ::AppendMenu(hMenu, MF_POPUP | MF_MENUBARBREAK, reinterpret_cast<UINT_PTR>(hTools), "&Tools");
        pool.TagTearOffPopups(hMenu);
        ASSERT_TRUE(frame.Create(nullptr, "tear-off", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ::SetForegroundWindow(frame.GetSafeHwnd());
        PumpMessages();
    }
    void TearDown() override
    {
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->CloseChain();
        PumpMessages();
        std::vector<CVrxPToolBar*> bars;
        CObList& tornOff = frame.GetFrameHelper().tearOffBars;
        while (!tornOff.IsEmpty())
            bars.push_back(static_cast<CVrxPToolBar*>(tornOff.RemoveHead()));
        frame.DestroyWindow();
        for (CVrxPToolBar* pBar : bars)
            delete pBar;
        ::DestroyMenu(hMenu);
        CVrxPTearOffIdPool::SetInstance(nullptr);
    }

    // Opens the menu and its Tools submenu; the submenu.
    CVrxPPopupMenu* OpenTools()
    {
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        pPopup->destroyMenuHandle = FALSE;
        if (!pPopup->CreatePopup(&frame, 100, 100, hMenu, FALSE, TRUE))
            return nullptr;
        pPopup->OpenSubmenu(1, FALSE);
        PumpMessages();
        return pPopup->Submenu();
    }

    // Presses on the caption and moves off it to the point.
    static void DragCaption(CVrxPPopupMenu* pSubmenu, CPoint pointTo)
    {
        CPoint point = pSubmenu->TearOffCaption().CenterPoint();
        pSubmenu->ClientToScreen(&point);
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
        windriver::send_mouse(MOUSEEVENTF_MOVE, CPoint(point.x + 3, point.y + 1));
        windriver::send_mouse(MOUSEEVENTF_MOVE, pointTo);
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, pointTo);
    }

    CVrxPTearOffIdPool pool{kFirstTearOffId, kFirstTearOffId + 9};
    TestMdiFrame frame;
    HMENU hMenu = NULL;
};
} // namespace

TEST_F(PopupMenuTearOffTest, OnlyAMenuWithATearOffIdHasACaption)
{
    CVrxPPopupMenu* pSubmenu = OpenTools();
    ASSERT_NE(nullptr, pSubmenu);
    EXPECT_EQ(kFirstTearOffId, pSubmenu->TearOffId());
    const CRect rectCaption = pSubmenu->TearOffCaption();
    EXPECT_EQ(CVrxPPopupMenu::tearOffCaptionHeight, rectCaption.Height());
    CRect rectItems;
    pSubmenu->MenuBar()->GetWindowRect(&rectItems);
    pSubmenu->ScreenToClient(&rectItems);
    EXPECT_GE(rectItems.top, rectCaption.bottom) << "the items start below the caption";
    EXPECT_EQ(0u, pSubmenu->OwnerPopup()->TearOffId());
    EXPECT_TRUE(pSubmenu->OwnerPopup()->TearOffCaption().IsRectEmpty());
}

TEST_F(PopupMenuTearOffTest, DraggingTheCaptionOffMakesAFloatingToolbarOfTheMenu)
{
    CVrxPPopupMenu* pSubmenu = OpenTools();
    ASSERT_NE(nullptr, pSubmenu);
    const CPoint pointTo(420, 330);
    DragCaption(pSubmenu, pointTo);
    CObList& tornOff = frame.GetFrameHelper().tearOffBars;
    ASSERT_TRUE(RunMessagesUntil([&] { return !tornOff.IsEmpty(); }, 5000));
    EXPECT_TRUE(RunMessagesUntil([] { return CVrxPPopupMenu::ActivePopup() == nullptr; }, 5000))
        << "the menus closed";
    CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(tornOff.GetHead());
    EXPECT_EQ(static_cast<int>(kFirstTearOffId), pBar->GetDlgCtrlID());
    CString title;
    pBar->GetWindowText(title);
    EXPECT_STREQ("Tools", title) << "named after the item, without its ampersand";
    ASSERT_EQ(3, pBar->GetCount());
    EXPECT_EQ(300u, pBar->GetButton(0)->commandId);
    EXPECT_TRUE(pBar->GetButton(1)->IsSeparator());
    EXPECT_EQ(301u, pBar->GetButton(2)->commandId);
    EXPECT_STREQ("&Saw", pBar->GetButton(2)->text) << "the accelerator stays in the menu";
    CVrxPMiniFrameWnd* pMiniFrame = pBar->FindMiniFrameParent();
    ASSERT_NE(nullptr, pMiniFrame) << "the bar floats";
    EXPECT_TRUE(pMiniFrame->IsWindowVisible());

    // Torn off again: the same bar, moved to the new place.
    pSubmenu = OpenTools();
    ASSERT_NE(nullptr, pSubmenu);
    const CPoint pointAgain(200, 380);
    DragCaption(pSubmenu, pointAgain);
    ASSERT_TRUE(RunMessagesUntil([] { return CVrxPPopupMenu::ActivePopup() == nullptr; }, 5000));
    EXPECT_EQ(1, tornOff.GetCount());
    CRect rectFrame;
    pBar->FindMiniFrameParent()->GetWindowRect(&rectFrame);
    EXPECT_EQ(pointAgain, rectFrame.TopLeft());
}
