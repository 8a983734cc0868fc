// Resting the pointer on the title of an open shortened menu expands the
// menu; the pointer elsewhere leaves it short; no timer is left once the
// menu closed.

#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include "MessagePump.h"
#include "TestMdiFrame.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

namespace
{
// Drives a docked menu bar with the real cursor through the delayed expansion of a shortened
// popup. The fixture first shapes settings shared by the whole process (basic commands, usage
// counts, the menu bar's two flags), then makes the frame and the bar. The tests open the Edit
// title through OpenEdit with the cursor on or off that title, then watch two things: whether the
// popup shows all its items, and whether the bar's expand timer still exists. The settings have to
// stand before the popup opens, since its short form is judged right after.
const UINT kCopy = 100, kWrap = 101, kPaste = 102, kGo = 103;

// Edit: Copy (basic), Wrap (often chosen), Paste (never chosen); then the
// command Go.
HMENU MakeMenu()
{
    HMENU hEdit = ::CreatePopupMenu();
    ::AppendMenu(hEdit, MF_STRING, kCopy, "&Copy");
    ::AppendMenu(hEdit, MF_STRING, kWrap, "&Wrap");
    ::AppendMenu(hEdit, MF_STRING, kPaste, "&Paste");
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hEdit), "&Edit");
    ::AppendMenu(hMenu, MF_STRING, kGo, "&Go");
    return hMenu;
}

class MenuBarExpandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Copy is made the one basic command before anything is counted, as the usage context
        // below points at this same static list.
        CList<UINT, UINT> basic;
        basic.AddTail(kCopy);
        CVrxPToolBar::ReplaceBasicCommands(basic);
        CVrxPCommandUsage::Global().Reset();
        CVrxPCommandUsage::Context context;
        context.basicCommands = &CVrxPToolBar::BasicCommands();
        // Ten uses of Wrap against none of Paste: Paste is neither basic nor used, so it is the
        // item the short menu lacks.
        for (int i = 0; i < 10; i++)
            CVrxPCommandUsage::Global().AddCommandUsage(kWrap, context);
        CVrxPMenuBar::recentlyUsedMenus = TRUE;
        CVrxPMenuBar::showAllMenus = FALSE;

        m_hMenu = MakeMenu();
        ASSERT_TRUE(frame.Create(nullptr, "menu bar expand", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 440)));
        ::SetMenu(frame.GetSafeHwnd(), m_hMenu);
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE806));
        bar.AllowDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&bar);
        ASSERT_NE(nullptr, bar.GetDockSite());
        frame.ShowWindow(SW_SHOW);
        frame.SetForegroundWindow();
        frame.UpdateWindow();
    }
    void TearDown() override
    {
        // TearDown also runs after an ASSERT has stopped SetUp, so the window may not exist yet.
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
        ::DestroyMenu(m_hMenu);
        CVrxPToolBar::ReplaceBasicCommands(CList<UINT, UINT>());
        CVrxPCommandUsage::Global().Reset();
        CVrxPMenuBar::showAllMenus = FALSE;
    }

    // Edit opened, the pointer moved to the point; its popup, short.
    CVrxPPopupMenu* OpenEdit(CPoint pointScreen)
    {
        windriver::send_mouse(MOUSEEVENTF_MOVE, pointScreen);
        // An injected move reaches the cursor some time after the call. Opening before it has
        // arrived would leave the pointer's place to chance, so the wait comes first.
        windriver::pump_until(
            [pointScreen] {
                CPoint cursor;
                ::GetCursorPos(&cursor);
                return cursor == pointScreen;
            },
            5000);
        bar.OpenItem(0, FALSE);
        const auto* pEdit = dynamic_cast<CVrxPToolbarMenuButton*>(bar.ButtonAt(0));
        // Null when the first item is no menu title or has no popup open; both tests assert on it
        // before use.
        return pEdit != nullptr ? pEdit->popup : nullptr;
    }
    CPoint TitleOnScreen()
    {
        // The button's rectangle is in the bar's client coordinates, while the cursor moves in
        // screen ones.
        CRect rect = bar.ButtonAt(0)->rect;
        bar.ClientToScreen(&rect);
        return rect.CenterPoint();
    }

    TestMdiFrame frame;
    CVrxPMenuBar bar;
    HMENU m_hMenu = NULL;
};
} // namespace

TEST_F(MenuBarExpandTest, ThePointerRestingOnTheOpenTitleExpandsItsMenu)
{
    CVrxPPopupMenu* pPopup = OpenEdit(TitleOnScreen());
    ASSERT_NE(nullptr, pPopup);
    ASSERT_FALSE(pPopup->MenuBar()->AllItemsShown()) << "Paste is left out";
    // Twice the delay leaves room for a slow timer; the wait ends as soon as the menu is full.
    EXPECT_TRUE(windriver::pump_until([pPopup] { return pPopup->MenuBar()->AllItemsShown() != FALSE; },
                                 CVrxPMenuBar::expandDelay * 2))
        << "the menu expanded after the delay";
    // KillTimer fails for a timer that does not exist, so FALSE proves it is gone.
    EXPECT_FALSE(::KillTimer(bar.GetSafeHwnd(), CVrxPMenuBar::expandTimer)) << "the timer ended when it fired";
    bar.CloseOpenMenu();
    windriver::pump();
}

TEST_F(MenuBarExpandTest, ThePointerAwayFromTheTitleLeavesTheMenuShortAndNoTimerAfterIt)
{
    CRect rectFrame;
    frame.GetWindowRect(&rectFrame);
    // A point inside the frame but far from the title: with the frame at (40, 40, 640, 440) it is
    // (610, 410).
    CVrxPPopupMenu* pPopup = OpenEdit(CPoint(rectFrame.right - 30, rectFrame.bottom - 30));
    ASSERT_NE(nullptr, pPopup);
    ASSERT_FALSE(pPopup->MenuBar()->AllItemsShown());
    // Sent directly, the timer message is handled before the call returns, so the test need not
    // sit out the delay.
    bar.SendMessage(WM_TIMER, CVrxPMenuBar::expandTimer, 0);
    EXPECT_FALSE(pPopup->MenuBar()->AllItemsShown());
    EXPECT_FALSE(::KillTimer(bar.GetSafeHwnd(), CVrxPMenuBar::expandTimer)) << "the time was up";

    // Opened again and closed before the time is up: the timer goes with it.
    bar.CloseOpenMenu();
    windriver::pump();
    pPopup = OpenEdit(TitleOnScreen());
    ASSERT_NE(nullptr, pPopup);
    bar.CloseOpenMenu();
    windriver::pump();
    EXPECT_EQ(-1, bar.GetOpenItem());
    EXPECT_FALSE(::KillTimer(bar.GetSafeHwnd(), CVrxPMenuBar::expandTimer)) << "no timer left after the menu closed";
}
