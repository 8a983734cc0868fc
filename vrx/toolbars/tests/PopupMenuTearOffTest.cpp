// Tearing a menu off: a submenu whose item carries a tear-off id shows a
// caption; dragging the pointer off it makes a floating toolbar of the
// menu's commands, named after the item, and closes the menus. Dragging it
// off again shows the same bar at the new place; with the button still
// down the new bar follows the mouse until it goes up. A frame may refuse
// the new bar, which then goes. Real mouse input.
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

#include <thread>
#include <vector>

namespace
{
const UINT kFirstTearOffId = 0xE900;

// A frame that may refuse a torn-off bar.
class TearOffFrame : public TestMdiFrame
{
public:
    BOOL refuseTearOff = FALSE;
    int tearOffsAsked = 0;

    BOOL ConfirmMenuTearOff(CVrxPPopupMenu*, CVrxPControlBar*) override
    {
        tearOffsAsked++;
        return !refuseTearOff;
    }
};

class PopupMenuTearOffTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The library owns its pool and deletes it when switched off.
        pool = new CVrxPTearOffIdPool(kFirstTearOffId, kFirstTearOffId + 9);
        CVrxPTearOffIdPool::SetInstance(pool);
        HMENU hTools = ::CreatePopupMenu();
        ::AppendMenu(hTools, MF_STRING, 300, "&Hammer");
        ::AppendMenu(hTools, MF_SEPARATOR, 0, nullptr);
        ::AppendMenu(hTools, MF_STRING, 301, "&Saw\tCtrl+S");
        hMenu = ::CreatePopupMenu();
        ::AppendMenu(hMenu, MF_STRING, 100, "&Copy");
        ::AppendMenu(hMenu, MF_POPUP | MF_MENUBARBREAK, reinterpret_cast<UINT_PTR>(hTools), "&Tools");
        pool->TagTearOffPopups(hMenu);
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

    CVrxPTearOffIdPool* pool = nullptr;
    TearOffFrame frame;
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
    EXPECT_EQ(0u, pSubmenu->FindOwnerPopup()->TearOffId());
    EXPECT_TRUE(pSubmenu->FindOwnerPopup()->TearOffCaption().IsRectEmpty());

    // The caption says what it is for; a menu without one has no tip.
    CToolTipCtrl* pTip = pSubmenu->TearOffTip();
    ASSERT_NE(nullptr, pTip);
    ASSERT_EQ(1, pTip->GetToolCount());
    CString text;
    pTip->GetText(text, pSubmenu, CVrxPPopupMenu::tearOffToolId);
    EXPECT_STREQ("Drag to make this menu float", (LPCTSTR)text);
    TOOLINFO info = {};
    info.cbSize = sizeof(info);
    info.hwnd = pSubmenu->GetSafeHwnd();
    info.uId = CVrxPPopupMenu::tearOffToolId;
    ASSERT_TRUE(pTip->SendMessage(TTM_GETTOOLINFO, 0, reinterpret_cast<LPARAM>(&info)));
    EXPECT_EQ(rectCaption, CRect(info.rect)) << "over the caption";
    EXPECT_EQ(nullptr, pSubmenu->FindOwnerPopup()->TearOffTip());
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
    ASSERT_EQ(3, pBar->ButtonCount());
    EXPECT_EQ(300u, pBar->ButtonAt(0)->commandId);
    EXPECT_TRUE(pBar->ButtonAt(1)->IsSeparator());
    EXPECT_EQ(301u, pBar->ButtonAt(2)->commandId);
    EXPECT_STREQ("&Saw", pBar->ButtonAt(2)->text) << "the accelerator stays in the menu";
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

TEST_F(PopupMenuTearOffTest, AFrameThatRefusesTheBarKeepsNoneOfIt)
{
    frame.refuseTearOff = TRUE;
    CVrxPPopupMenu* pSubmenu = OpenTools();
    ASSERT_NE(nullptr, pSubmenu);
    DragCaption(pSubmenu, CPoint(420, 330));
    ASSERT_TRUE(RunMessagesUntil([&] { return frame.tearOffsAsked > 0; }, 5000));
    PumpMessages();
    EXPECT_TRUE(frame.GetFrameHelper().tearOffBars.IsEmpty());
    EXPECT_EQ(NULL, ::FindWindowExA(frame.GetSafeHwnd(), NULL, NULL, "Tools")) << "the refused bar is gone";
}

TEST_F(PopupMenuTearOffTest, TheNewBarFollowsTheMouseUntilTheButtonGoesUp)
{
    CVrxPPopupMenu* pSubmenu = OpenTools();
    ASSERT_NE(nullptr, pSubmenu);
    const HWND hSubmenu = pSubmenu->GetSafeHwnd();
    CPoint pointCaption = pSubmenu->TearOffCaption().CenterPoint();
    pSubmenu->ClientToScreen(&pointCaption);
    const CPoint pointTornOff(300, 300);
    const CSize drag(70, 45);
    const DWORD dwTestThread = ::GetCurrentThreadId();
    // This thread runs the drag's own loop once the menu is torn off: the
    // rest of the input comes from another one, which watches the floating
    // frame that took the mouse.
    HWND hDragged = NULL;
    CRect rectTornOff;
    bool bFollowed = false;
    std::thread input([&] {
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, pointCaption);
        windriver::send_mouse(MOUSEEVENTF_MOVE, CPoint(pointCaption.x + 3, pointCaption.y + 1));
        windriver::send_mouse(MOUSEEVENTF_MOVE, pointTornOff);
        windriver::wait_until([&] {
            GUITHREADINFO info = {};
            info.cbSize = sizeof(info);
            if (!::GetGUIThreadInfo(dwTestThread, &info) || info.hwndCapture == NULL || info.hwndCapture == hSubmenu)
                return false;
            hDragged = info.hwndCapture;
            return true;
        });
        if (hDragged != NULL)
        {
            // The frame keeps the cursor at the middle of its top, 5 pixels
            // down.
            ::GetWindowRect(::GetAncestor(hDragged, GA_ROOT), &rectTornOff);
            const CSize grab(rectTornOff.Width() / 2, 5);
            windriver::send_mouse(MOUSEEVENTF_MOVE, pointTornOff + CSize(drag.cx / 2, drag.cy / 2));
            windriver::send_mouse(MOUSEEVENTF_MOVE, pointTornOff + drag);
            bFollowed = windriver::wait_until(
                [&] {
                    CRect rect;
                    return ::GetWindowRect(::GetAncestor(hDragged, GA_ROOT), &rect) &&
                           rect.TopLeft() == pointTornOff + drag - grab;
                },
                5000);
        }
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, pointTornOff + drag);
    });
    CObList& tornOff = frame.GetFrameHelper().tearOffBars;
    const bool bTornOff = RunMessagesUntil([&] { return !tornOff.IsEmpty() && ::GetCapture() == NULL; }, 8000);
    input.join();
    ASSERT_TRUE(bTornOff);
    CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(tornOff.GetHead());
    CVrxPMiniFrameWnd* pMiniFrame = pBar->FindMiniFrameParent();
    ASSERT_NE(nullptr, pMiniFrame) << "the bar still floats";
    EXPECT_EQ(pBar->GetSafeHwnd(), hDragged) << "the new bar took the mouse while the button was down";
    EXPECT_TRUE(bFollowed) << "and its frame moved with it";
    CRect rectFrame;
    pMiniFrame->GetWindowRect(&rectFrame);
    EXPECT_EQ(pointTornOff + drag - CSize(rectTornOff.Width() / 2, 5), rectFrame.TopLeft())
        << "it stays where the button went up";
    EXPECT_FALSE(pMiniFrame->IsMoving()) << "the release ended the drag";
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
}
