// Plays the menu bar as a user does, in a virtual desktop, with real keys
// and mouse moves: Alt+F opens File, Right moves to Edit, the pointer on
// another title opens its menu, Down and Enter choose a command, which
// arrives only after every popup closed; the screen is kept with Edit open.
// Alt still held from the mnemonic, a click chooses an item.
// A maximised MDI child lends the bar its icon and caption buttons, which
// the user clicks.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/mdi/CVrxPMDIChildWnd.h"
#include "ole/COleClientItem.h"
#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/2007/CVrxPVisualManager2007.h"
#include "themes/vs2005/CVrxPVisualManagerVS2005.h"
#include "themes/xp/CVrxPVisualManagerXP.h"
#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/CVrxPToolbarMenuButtonsButton.h"
#include "toolbars/CVrxPToolbarSystemMenuButton.h"
#include "toolbars/menus/CHelpComboBoxButton.h"

#include "MenuTestFrame.h"
#include "MessagePump.h"
#include "ScreenPicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
std::string g_shot = "vrx_menubar.bmp";

HMENU MakeMenu()
{
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenu(hFile, MF_STRING, 100, "&New\tCtrl+N");
    ::AppendMenu(hFile, MF_STRING, 101, "&Open...");
    ::AppendMenu(hFile, MF_SEPARATOR, 0, nullptr);
    ::AppendMenu(hFile, MF_STRING, 102, "E&xit");
    HMENU hEdit = ::CreatePopupMenu();
    ::AppendMenu(hEdit, MF_STRING, 200, "Cu&t\tCtrl+X");
    ::AppendMenu(hEdit, MF_STRING, 201, "&Copy\tCtrl+C");
    ::AppendMenu(hEdit, MF_STRING | MF_GRAYED, 202, "&Paste\tCtrl+V");
    HMENU hHelp = ::CreatePopupMenu();
    ::AppendMenu(hHelp, MF_STRING, 300, "&About...");
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "&File");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hEdit), "&Edit");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hHelp), "&Help");
    return hMenu;
}

// Alt held while the key goes down and up.
void PressAltWith(WORD key)
{
    INPUT keys[4] = {};
    for (INPUT& input : keys)
        input.type = INPUT_KEYBOARD;
    keys[0].ki.wVk = VK_MENU;
    keys[1].ki.wVk = key;
    keys[2].ki.wVk = key;
    keys[2].ki.dwFlags = KEYEVENTF_KEYUP;
    keys[3].ki.wVk = VK_MENU;
    keys[3].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(4, keys, sizeof(INPUT));
}

// The screen rectangle of the open popup.
CRect OpenPopupRect()
{
    CRect rect;
    CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
    if (pPopup != nullptr)
        pPopup->GetWindowRect(&rect);
    return rect;
}

// A frame with the menu bar docked at its top and an output pane below.
class MenuBarViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "Menu bar", WS_OVERLAPPEDWINDOW, CRect(40, 40, 840, 600)));
        // The test frame handles its commands in OnCommand, not by map.
        frame.m_bAutoMenuEnable = FALSE;
        m_hMenu = MakeMenu();
        ::SetMenu(frame.GetSafeHwnd(), m_hMenu);
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE806));
        bar.AllowDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&bar);
        ASSERT_NE(nullptr, bar.GetDockSite());
        ASSERT_TRUE(output.Create("Output", &frame, CSize(150, 150), TRUE, 32804,
                                  WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP, 32, 15));
        frame.PlaceBarDocked(&output);
        ASSERT_TRUE(output.IsDocked());
        frame.ShowWindow(SW_SHOW);
        frame.UpdateWindow();
        ::SetForegroundWindow(frame.GetSafeHwnd());
        frame.SetFocus();
        windriver::pump_until([&] {
            return windriver::painted(frame.GetSafeHwnd()) && ::GetForegroundWindow() == frame.GetSafeHwnd();
        });
    }
    void TearDown() override
    {
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
        ::DestroyMenu(m_hMenu);
    }
    // Both Escapes have arrived: the menu closed and the bar gave the keys
    // back.
    bool ClosedWithKeysGivenBack() const
    {
        return CVrxPPopupMenu::ActivePopup() == nullptr && ::GetFocus() != bar.GetSafeHwnd();
    }

    TestMdiFrame frame;
    CVrxPMenuBar bar;
    CVrxPDockingControlBar output;
    HMENU m_hMenu = NULL;
};

TEST_F(MenuBarViewTest, OpensTheFrameMenusBelowTheirTitlesAndMovesBetweenThem)
{
    PressAltWith('F');
    // Alt's release too has arrived when whether it took the keys is looked at.
    windriver::pump_until([&] { return bar.GetOpenItem() == 0 && ::GetKeyState(VK_MENU) >= 0; });
    ASSERT_EQ(0, bar.GetOpenItem()) << "Alt+F opens File";
    EXPECT_EQ(ItemOnScreen(bar, 0).left, OpenPopupRect().left);
    EXPECT_EQ(ItemOnScreen(bar, 0).bottom - 1, OpenPopupRect().top) << "the menu overlaps its title's last row";
    EXPECT_NE(bar.GetSafeHwnd(), ::GetFocus()) << "the Alt that came with F does not take the keyboard";
    // The popup draws the border: its item bar has none of a toolbar's, so
    // every item, accelerators included, lies inside what is shown.
    CVrxPPopupMenuBar* pItems = CVrxPPopupMenu::ActivePopup()->MenuBar();
    CRect rectItemsWindow, rectItems;
    pItems->GetWindowRect(&rectItemsWindow);
    pItems->GetClientRect(&rectItems);
    EXPECT_EQ(rectItemsWindow.Size(), rectItems.Size());
    for (int i = 0; i < pItems->ButtonCount(); i++)
        EXPECT_LE(pItems->ButtonAt(i)->rect.right, rectItems.right) << i;

    PressKey(VK_RIGHT);
    windriver::pump_until([&] {
        const CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
        return bar.GetOpenItem() == 1 && pPopup != nullptr && pPopup->IsAnimationDone() &&
               windriver::painted(pPopup->GetSafeHwnd());
    });
    ASSERT_EQ(1, bar.GetOpenItem()) << "Right moves to Edit";
    EXPECT_EQ(ItemOnScreen(bar, 1).left, OpenPopupRect().left);
    EXPECT_EQ(ItemOnScreen(bar, 1).bottom - 1, OpenPopupRect().top);
    windriver::save_screen(g_shot);

    PressKey(VK_LEFT);
    windriver::pump_until([&] { return bar.GetOpenItem() == 0; });
    EXPECT_EQ(0, bar.GetOpenItem()) << "Left moves back to File";
    PressKey(VK_LEFT);
    windriver::pump_until([&] { return bar.GetOpenItem() == 2; });
    EXPECT_EQ(2, bar.GetOpenItem()) << "Left from the first title wraps to the last";

    PressKey(VK_ESCAPE);
    windriver::pump_until([&] { return bar.GetOpenItem() == -1 && CVrxPPopupMenu::ActivePopup() == nullptr; });
    EXPECT_EQ(-1, bar.GetOpenItem());
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
    EXPECT_EQ(bar.GetSafeHwnd(), ::GetFocus()) << "Escape leaves the keyboard on the bar";
    EXPECT_EQ(2, bar.GetHotIndex());
    PressKey(VK_ESCAPE);
    windriver::pump_until([&] { return ::GetFocus() != bar.GetSafeHwnd(); });
    EXPECT_NE(bar.GetSafeHwnd(), ::GetFocus()) << "a second Escape gives the keyboard back";
    EXPECT_TRUE(frame.commands.empty()) << "closing the menu runs no command";
}

TEST_F(MenuBarViewTest, TheChosenCommandArrivesAfterTheMenuClosed)
{
    ClickAt(ItemOnScreen(bar, 1).CenterPoint());
    windriver::pump_until([&] { return bar.GetOpenItem() == 1; });
    ASSERT_EQ(1, bar.GetOpenItem()) << "a click opens Edit";
    PressKey(VK_DOWN);
    PressKey(VK_DOWN);
    windriver::pump_until([&] {
        CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
        return pPopup != nullptr && pPopup->MenuBar()->GetHotIndex() == 1;
    });
    PressKey(VK_RETURN);
    // The command is posted: no popup may be left when it is handled.
    BOOL bOpenWhenCommandCame = FALSE;
    for (DWORD dwStart = ::GetTickCount(); frame.commands.empty() && ::GetTickCount() - dwStart < 2000;)
    {
        MSG msg;
        while (frame.commands.empty() && ::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
            if (!frame.commands.empty())
                bOpenWhenCommandCame = CVrxPPopupMenu::ActivePopup() != nullptr;
        }
        ::Sleep(10);
    }
    ASSERT_EQ((std::vector<UINT>{201}), frame.commands) << "Down, Down, Enter choose Copy";
    EXPECT_FALSE(bOpenWhenCommandCame);
    EXPECT_EQ(-1, bar.GetOpenItem());
}

TEST_F(MenuBarViewTest, ThePointerSwitchesMenusAndAClickOutsideClosesThem)
{
    // Each step waits, within a limit, until the menu it brings is there.
    const auto openItemBecomes = [this](int nItem) {
        return windriver::pump_until(
            [this, nItem] {
                return bar.GetOpenItem() == nItem &&
                       (nItem < 0) == (CVrxPPopupMenu::ActivePopup() == nullptr);
            },
            3000);
    };
    ClickAt(ItemOnScreen(bar, 0).CenterPoint());
    ASSERT_TRUE(openItemBecomes(0)) << "a click opens File";
    MoveMouseTo(ItemOnScreen(bar, 2).CenterPoint());
    EXPECT_TRUE(openItemBecomes(2)) << "pointing at Help opens it";
    EXPECT_EQ(ItemOnScreen(bar, 2).left, OpenPopupRect().left);

    ClickAt(ItemOnScreen(bar, 2).CenterPoint());
    EXPECT_TRUE(openItemBecomes(-1)) << "a click on the open title closes it";

    ClickAt(ItemOnScreen(bar, 0).CenterPoint());
    ASSERT_TRUE(openItemBecomes(0));
    CRect rectOutput;
    output.GetWindowRect(&rectOutput);
    ClickAt(rectOutput.CenterPoint());
    EXPECT_TRUE(openItemBecomes(-1)) << "a click elsewhere closes the menu";
    windriver::pump_for(windriver::kInputArrival);
    EXPECT_TRUE(frame.commands.empty());
}

TEST_F(MenuBarViewTest, AClickOnATitleOpensItsMenuOnce)
{
    const CPoint title = ItemOnScreen(bar, 1).CenterPoint();
    MoveMouseTo(title);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, title);
    windriver::pump_until([&] { return bar.GetOpenItem() == 1; });
    ASSERT_EQ(1, bar.GetOpenItem()) << "the press opens Edit";
    CVrxPPopupMenu* pOpened = CVrxPPopupMenu::ActivePopup();
    ASSERT_NE(nullptr, pOpened);
    const HWND hOpened = pOpened->GetSafeHwnd();
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, title);
    windriver::pump_for(windriver::kInputArrival);
    EXPECT_EQ(1, bar.GetOpenItem());
    EXPECT_TRUE(::IsWindow(hOpened)) << "the release of the same click keeps the menu it opened";
    EXPECT_EQ(pOpened, CVrxPPopupMenu::ActivePopup());
    PressKey(VK_ESCAPE);
    windriver::pump_until([&] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
}

// Every File command rarely used, for the length of a test: File shows
// only its show-all item.
class RarelyUsedFileCommands
{
public:
    RarelyUsedFileCommands() : m_bRecentlyUsed(CVrxPMenuBar::recentlyUsedMenus)
    {
        CList<UINT, UINT> basic;
        basic.AddTail(300);
        CVrxPToolBar::ReplaceBasicCommands(basic);
        CVrxPCommandUsage::Global().Reset();
        CVrxPCommandUsage::Context context;
        context.basicCommands = &CVrxPToolBar::BasicCommands();
        for (int i = 0; i < 10; i++)
            CVrxPCommandUsage::Global().AddCommandUsage(200, context);
        CVrxPMenuBar::recentlyUsedMenus = TRUE;
        CVrxPMenuBar::showAllMenus = FALSE;
    }
    ~RarelyUsedFileCommands()
    {
        CVrxPMenuBar::recentlyUsedMenus = m_bRecentlyUsed;
        CVrxPToolBar::ReplaceBasicCommands(CList<UINT, UINT>());
        CVrxPCommandUsage::Global().Reset();
    }

private:
    const BOOL m_bRecentlyUsed;
};

// With every File command rarely used, File shows only its show-all item;
// the press on it unfolds the menu with New under the pointer, and the
// release of that same click runs nothing.
TEST_F(MenuBarViewTest, TheClickThatUnfoldsAShortenedMenuRunsNothing)
{
    const RarelyUsedFileCommands rarelyUsed;

    ClickAt(ItemOnScreen(bar, 0).CenterPoint());
    ASSERT_TRUE(windriver::pump_until([&] { return CVrxPPopupMenu::ActivePopup() != nullptr; }, 3000));
    CVrxPPopupMenu* pFile = CVrxPPopupMenu::ActivePopup();
    ASSERT_EQ(1, pFile->MenuBar()->ButtonCount()) << "only the show-all item";
    const CPoint point = ItemOnScreen(*pFile->MenuBar(), 0).CenterPoint();
    MoveMouseTo(point);
    windriver::pump_until([&] { return pFile->MenuBar()->GetHotIndex() == 0; });
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    EXPECT_TRUE(windriver::pump_until([&] { return pFile->MenuBar()->AllItemsShown() != FALSE; }, 3000));
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    windriver::pump_until_key(VK_LBUTTON, false);
    windriver::pump_until([&] { return !frame.commands.empty(); }, 300);
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_EQ(pFile, CVrxPPopupMenu::ActivePopup()) << "File stays open, unfolded";
    PressKey(VK_ESCAPE);
    PressKey(VK_ESCAPE);
    windriver::pump_until([&] { return ClosedWithKeysGivenBack(); });
}

// The pointer brought onto the show-all item and left there unfolds File
// by itself, New coming under the pointer. A click where the pointer rests
// aims at what the user saw there, the show-all item, and runs nothing;
// once the pointer moved over New, a click chooses it.
TEST_F(MenuBarViewTest, AClickOnAnItemThatUnfoldedUnderTheRestingPointerRunsNothing)
{
    const RarelyUsedFileCommands rarelyUsed;

    const CPoint title = ItemOnScreen(bar, 0).CenterPoint();
    ClickAt(title);
    ASSERT_TRUE(windriver::pump_until([&] { return CVrxPPopupMenu::ActivePopup() != nullptr; }, 3000));
    CVrxPPopupMenu* pFile = CVrxPPopupMenu::ActivePopup();
    CVrxPPopupMenuBar* pItems = pFile->MenuBar();
    ASSERT_EQ(1, pItems->ButtonCount()) << "only the show-all item";
    const CPoint showAll = ItemOnScreen(*pItems, 0).CenterPoint();
    // As a hand moves it, in steps from the title.
    for (int step = 1; step <= 4; step++)
    {
        MoveMouseTo(CPoint(title.x + (showAll.x - title.x) * step / 4, title.y + (showAll.y - title.y) * step / 4));
        windriver::pump_for(windriver::kInputArrival);
    }
    ASSERT_TRUE(windriver::pump_until([&] { return pItems->AllItemsShown() != FALSE; }, 5000))
        << "resting on the show-all item unfolds File";
    CPoint inItems = showAll;
    pItems->ScreenToClient(&inItems);
    const CVrxPToolbarButton* pUnder = pItems->ButtonAt(pItems->ButtonIndexAtPoint(inItems));
    ASSERT_NE(nullptr, pUnder);
    ASSERT_EQ(100u, pUnder->commandId) << "New came under the pointer";

    ClickAt(showAll);
    windriver::pump_for(windriver::kInputArrival);
    windriver::pump_until([&] { return !frame.commands.empty(); }, 300);
    EXPECT_TRUE(frame.commands.empty()) << "the click where the pointer rested ran " << frame.commands.size()
                                        << " command(s)";
    ASSERT_EQ(pFile, CVrxPPopupMenu::ActivePopup()) << "File stays open, unfolded";

    const CPoint onNew(showAll.x + 3, showAll.y);
    MoveMouseTo(onNew);
    windriver::pump_for(windriver::kInputArrival);
    ClickAt(onNew);
    EXPECT_TRUE(windriver::pump_until([&] { return !frame.commands.empty(); }, 3000));
    EXPECT_EQ((std::vector<UINT>{100}), frame.commands) << "once the pointer moved, a click chooses New";
}

// Escape closing a menu opened by the mouse leaves the keys on the bar with
// the title lit. A click anywhere else ends that, even on a window that
// takes no focus (a tab strip, a label): the title goes dark and the
// keyboard goes back.
TEST_F(MenuBarViewTest, AClickElsewhereEndsTheKeysThatEscapeLeftOnTheBar)
{
    const HWND hLabel = ::CreateWindowEx(0, "STATIC", "label", WS_CHILD | WS_VISIBLE | SS_NOTIFY, 10, 30, 100, 30,
                                         output.GetSafeHwnd(), NULL, NULL, nullptr);
    ASSERT_NE(HWND(NULL), hLabel);
    windriver::pump_until_painted(hLabel);
    ClickAt(ItemOnScreen(bar, 0).CenterPoint());
    windriver::pump_until([&] { return bar.GetOpenItem() == 0; });
    ASSERT_EQ(0, bar.GetOpenItem()) << "a click opens File";
    PressKey(VK_ESCAPE);
    windriver::pump_until([&] { return bar.GetOpenItem() == -1 && CVrxPPopupMenu::ActivePopup() == nullptr; });
    ASSERT_EQ(-1, bar.GetOpenItem());
    ASSERT_EQ(bar.GetSafeHwnd(), ::GetFocus());
    ASSERT_EQ(0, bar.GetHotIndex());
    MoveMouseTo(ItemOnScreen(bar, 2).BottomRight() + CPoint(60, 0));
    windriver::pump_for(windriver::kInputArrival);
    EXPECT_EQ(0, bar.GetHotIndex()) << "the pointer leaving keeps the title of the bar that has the keys";

    CRect rectLabel;
    ::GetWindowRect(hLabel, &rectLabel);
    ClickAt(rectLabel.CenterPoint());
    windriver::pump_until([&] { return bar.GetHotIndex() == -1 && ::GetFocus() != bar.GetSafeHwnd(); });
    EXPECT_EQ(-1, bar.GetHotIndex()) << "the click elsewhere darkens File";
    EXPECT_NE(bar.GetSafeHwnd(), ::GetFocus()) << "and takes the keys from the bar";
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
    ::DestroyWindow(hLabel);
}

// In customise mode a title is a button to select and drag: a click selects
// it and opens its menu (to drop items into), a second click closes it. The
// pointer rested on the title before customising began.
TEST_F(MenuBarViewTest, InCustomiseModeAClickOnATitleSelectsAndOpensIt)
{
    MoveMouseTo(ItemOnScreen(bar, 1).CenterPoint());
    ASSERT_TRUE(windriver::pump_until([&] { return bar.GetHotIndex() == 1; }, 3000)) << "Edit is lit";
    ASSERT_TRUE(CVrxPToolBar::SetCustomizeMode(TRUE));
    ClickAt(ItemOnScreen(bar, 1).CenterPoint());
    EXPECT_TRUE(windriver::pump_until([&] { return bar.GetOpenItem() == 1; }, 3000)) << "Edit opens";
    EXPECT_EQ(1, bar.GetSelectedIndex()) << "and is selected";
    ClickAt(ItemOnScreen(bar, 1).CenterPoint());
    EXPECT_TRUE(windriver::pump_until([&] { return bar.GetOpenItem() == -1; }, 3000)) << "the second click closes it";
    EXPECT_EQ(1, bar.GetSelectedIndex());
    ClickAt(ItemOnScreen(bar, 2).CenterPoint());
    EXPECT_TRUE(windriver::pump_until([&] { return bar.GetOpenItem() == 2; }, 3000)) << "Help opens";
    EXPECT_EQ(2, bar.GetSelectedIndex());
    ClickAt(ItemOnScreen(bar, 2).CenterPoint());
    EXPECT_TRUE(windriver::pump_until([&] { return CVrxPPopupMenu::ActivePopup() == nullptr; }, 3000));
    ASSERT_TRUE(CVrxPToolBar::SetCustomizeMode(FALSE));
    EXPECT_TRUE(frame.commands.empty());
}

// Alt held while a mnemonic is typed, then let go a moment later, as a
// person types it: the menu stays open.
TEST_F(MenuBarViewTest, ReleasingAltAfterItsMnemonicLeavesTheMenuOpen)
{
    struct Order
    {
        const char* name;
        std::vector<std::pair<WORD, bool>> keys;
    } orders[] = {
        {"letter released first", {{VK_MENU, true}, {'H', true}, {'H', false}, {VK_MENU, false}}},
        {"Alt released first", {{VK_MENU, true}, {'H', true}, {VK_MENU, false}, {'H', false}}},
    };
    for (const Order& order : orders)
    {
        SCOPED_TRACE(order.name);
        for (const auto& key : order.keys)
        {
            INPUT input = {};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = key.first;
            input.ki.dwFlags = key.second ? 0 : KEYEVENTF_KEYUP;
            ::SendInput(1, &input, sizeof(INPUT));
            windriver::pump_until_key(key.first, key.second);
            // Keys a moment apart, as a person types them.
            windriver::pump_for(windriver::kInputArrival);
        }
        windriver::pump_until([&] { return bar.GetOpenItem() == 2; });
        EXPECT_EQ(2, bar.GetOpenItem()) << "Alt+H opens Help and keeps it open";
        EXPECT_NE(nullptr, CVrxPPopupMenu::ActivePopup());
        PressKey(VK_ESCAPE);
        PressKey(VK_ESCAPE);
        windriver::pump_until([&] { return ClosedWithKeysGivenBack(); });
        ASSERT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
        frame.SetFocus();
    }
    EXPECT_TRUE(frame.commands.empty());
}

// Escape ends whatever loop the click may have started (a button's drag,
// the frame's menu mode), so that a test that would wait in it fails.
void CALLBACK EscapeAfterWaiting(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    ::KillTimer(NULL, nTimer);
    PressKey(VK_ESCAPE);
}

// Alt still held from the mnemonic that opened File as the button goes
// down on Open, the click chooses it although buttons may be dragged with
// Alt: a menu's items are not.
TEST_F(MenuBarViewTest, AClickWithAltStillHeldFromTheMnemonicChoosesTheItem)
{
    struct AltDrag
    {
        AltDrag() { CVrxPToolBar::AltDragEnabled = TRUE; }
        ~AltDrag() { CVrxPToolBar::AltDragEnabled = FALSE; }
    } altDrag;
    // Let go while the menu is open, which takes the key; the frame would
    // take a release after it closed for the start of its menu mode.
    struct HeldAlt
    {
        HeldAlt() { Send(0); }
        ~HeldAlt() { Release(); }
        void Release()
        {
            if (::GetAsyncKeyState(VK_MENU) >= 0)
                return;
            Send(KEYEVENTF_KEYUP);
            windriver::pump_until_key(VK_MENU, false);
        }
        static void Send(DWORD dwFlags)
        {
            INPUT input = {};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = VK_MENU;
            input.ki.dwFlags = dwFlags;
            ::SendInput(1, &input, sizeof(INPUT));
        }
    } alt;
    ASSERT_TRUE(windriver::pump_until_key(VK_MENU, true));
    PressKey('F');
    ASSERT_TRUE(windriver::pump_until([&] { return bar.GetOpenItem() == 0; }, 3000)) << "Alt+F opens File";
    CVrxPPopupMenu* pFile = CVrxPPopupMenu::ActivePopup();
    ASSERT_NE(nullptr, pFile);
    // The click comes as the item's messages: the display would report Alt
    // released as the pointer enters the menu, since only the desktop was
    // told of Alt.
    CVrxPPopupMenuBar* pItems = pFile->MenuBar();
    const CPoint pointOpen = pItems->ButtonAt(1)->rect.CenterPoint();
    const LPARAM onOpen = MAKELPARAM(pointOpen.x, pointOpen.y);
    ASSERT_LT(::GetKeyState(VK_MENU), 0) << "Alt is still down";
    pItems->SendMessage(WM_MOUSEMOVE, 0, onOpen);
    const UINT_PTR nEscape = ::SetTimer(NULL, 0, 3000, EscapeAfterWaiting);
    pItems->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, onOpen);
    alt.Release();
    pItems->SendMessage(WM_LBUTTONUP, 0, onOpen);
    EXPECT_TRUE(windriver::pump_until([&] { return !frame.commands.empty(); }, 2000));
    ::KillTimer(NULL, nEscape);
    EXPECT_EQ((std::vector<UINT>{101}), frame.commands);
    EXPECT_FALSE(CVrxPToolBar::altCustomizing);
    EXPECT_FALSE(CVrxPToolBar::customizeMode);
}

TEST_F(MenuBarViewTest, LeftLeavesTheMenuThePointerRestsOn)
{
    ClickAt(ItemOnScreen(bar, 0).CenterPoint());
    windriver::pump_until([&] { return bar.GetOpenItem() == 0; });
    ASSERT_EQ(0, bar.GetOpenItem());
    MoveMouseTo(ItemOnScreen(bar, 2).CenterPoint());
    windriver::pump_until([&] { return bar.GetOpenItem() == 2; });
    ASSERT_EQ(2, bar.GetOpenItem()) << "pointing at Help opens it";
    PressKey(VK_LEFT);
    windriver::pump_until([&] { return bar.GetOpenItem() == 1; });
    EXPECT_EQ(1, bar.GetOpenItem()) << "Left moves to Edit although the pointer rests on Help";
    PressKey(VK_LEFT);
    windriver::pump_until([&] { return bar.GetOpenItem() == 0; });
    EXPECT_EQ(0, bar.GetOpenItem());
    MoveMouseTo(ItemOnScreen(bar, 1).CenterPoint());
    windriver::pump_until([&] { return bar.GetOpenItem() == 1; });
    EXPECT_EQ(1, bar.GetOpenItem()) << "a real move still switches menus";
    PressKey(VK_ESCAPE);
    windriver::pump_until([&] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
}

TEST_F(MenuBarViewTest, ADoubleClickOnATitleOpensItsMenuWithEveryItem)
{
    // New is basic and Cut often chosen: Open and Exit are rarely used.
    CList<UINT, UINT> basic;
    basic.AddTail(100);
    CVrxPToolBar::ReplaceBasicCommands(basic);
    CVrxPCommandUsage::Context context;
    context.basicCommands = &CVrxPToolBar::BasicCommands();
    for (int i = 0; i < 10; i++)
        CVrxPCommandUsage::Global().AddCommandUsage(200, context);
    CVrxPMenuBar::recentlyUsedMenus = TRUE;
    CVrxPMenuBar::showAllMenus = FALSE;
    const auto fileMenuShowsAll = [] {
        CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
        return pPopup != nullptr && pPopup->MenuBar()->AllItemsShown() != FALSE;
    };

    const CPoint point = ItemOnScreen(bar, 0).CenterPoint();
    ClickAt(point);
    windriver::pump_until([&] { return bar.GetOpenItem() == 0 && CVrxPPopupMenu::ActivePopup() != nullptr; });
    ASSERT_EQ(0, bar.GetOpenItem());
    EXPECT_FALSE(fileMenuShowsAll()) << "a click opens File shortened";
    PressKey(VK_ESCAPE);
    PressKey(VK_ESCAPE);
    windriver::pump_until([&] { return bar.GetOpenItem() == -1 && ClosedWithKeysGivenBack(); });
    ASSERT_EQ(-1, bar.GetOpenItem());
    // The click before would pair with the first of the next two as a
    // double click: the system's time for one passes first.
    windriver::pump_for(::GetDoubleClickTime());

    ClickAt(point);
    ClickAt(point);
    windriver::pump_until([&] { return bar.GetOpenItem() == 0 && fileMenuShowsAll(); });
    EXPECT_EQ(0, bar.GetOpenItem()) << "File is open";
    EXPECT_TRUE(fileMenuShowsAll()) << "with Open and Exit";
    EXPECT_TRUE(CVrxPMenuBar::showAllMenus);
    PressKey(VK_ESCAPE);
    PressKey(VK_ESCAPE);
    windriver::pump_until([&] { return ClosedWithKeysGivenBack(); });

    CVrxPToolBar::ReplaceBasicCommands(CList<UINT, UINT>());
    CVrxPCommandUsage::Global().Reset();
    CVrxPMenuBar::showAllMenus = FALSE;
}

TEST_F(MenuBarViewTest, F10GivesTheBarTheKeyboard)
{
    PressKey(VK_F10);
    windriver::pump_until([&] { return ::GetFocus() == bar.GetSafeHwnd() && bar.GetHotIndex() == 0; });
    EXPECT_EQ(bar.GetSafeHwnd(), ::GetFocus());
    EXPECT_EQ(0, bar.GetHotIndex());
    PressKey(VK_RIGHT);
    windriver::pump_until([&] { return bar.GetHotIndex() == 1; });
    EXPECT_EQ(1, bar.GetHotIndex());
    PressKey(VK_DOWN);
    windriver::pump_until([&] { return bar.GetOpenItem() == 1; });
    EXPECT_EQ(1, bar.GetOpenItem()) << "Down opens the hot item's menu";
    PressKey(VK_ESCAPE);
    windriver::pump_until([&] { return bar.GetOpenItem() == -1 && CVrxPPopupMenu::ActivePopup() == nullptr; });
    EXPECT_EQ(-1, bar.GetOpenItem());
    PressKey(VK_ESCAPE);
    windriver::pump_until([&] { return ::GetFocus() != bar.GetSafeHwnd(); });
    EXPECT_NE(bar.GetSafeHwnd(), ::GetFocus()) << "Esc gives the keyboard back to the frame";
}

// The looks that shade an open title as its menu casts its own shade.
class MenuBarLookTest : public MenuBarViewTest, public ::testing::WithParamInterface<CRuntimeClass*>
{
protected:
    void SetUp() override
    {
        CVrxPVisualManager::SelectClass(GetParam());
        MenuBarViewTest::SetUp();
    }
    void TearDown() override
    {
        MenuBarViewTest::TearDown();
        CVrxPVisualManager::SelectClass(nullptr);
    }

    // The pixels of the frame and the open menu that differ between the
    // screen and a full repaint of both; the pictures are kept when any do.
    size_t PixelsAFullRepaintChanges(const std::string& step)
    {
        CRect rect;
        frame.GetWindowRect(&rect);
        CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
        std::vector<HWND> windows = {frame.GetSafeHwnd()};
        if (pPopup != nullptr)
        {
            CRect rectPopup;
            pPopup->GetWindowRect(&rectPopup);
            rect.UnionRect(&rect, &rectPopup);
            windows.push_back(pPopup->GetSafeHwnd());
        }
        for (HWND hWnd : windows)
            windriver::pump_until_painted(hWnd);
        const std::vector<DWORD> seen = windriver::pump_until_settled(rect);
        for (HWND hWnd : windows)
            ::RedrawWindow(hWnd, nullptr, nullptr,
                           RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        const std::vector<DWORD> repainted = windriver::pump_until_settled(rect);
        size_t nDiffering = 0;
        for (size_t i = 0; i < seen.size() && i < repainted.size(); i++)
            nDiffering += seen[i] != repainted[i] ? 1 : 0;
        if (nDiffering != 0)
        {
            const std::string shot = g_shot.substr(0, g_shot.size() - 4) + "_" + GetParam()->m_lpszClassName + "_" + step;
            windriver::save_pixels(shot + "_seen.bmp", rect, seen);
            windriver::save_pixels(shot + "_repainted.bmp", rect, repainted);
        }
        return nDiffering;
    }
};

// A title opened by the mouse or by its keys shows all of itself, the
// shade its menu casts on the bar included, and a closed one shows none of
// it: the screen equals a full repaint at once.
TEST_P(MenuBarLookTest, AnOpenedOrClosedTitleShowsWhatAFullRepaintShows)
{
    const CPoint away(ItemOnScreen(bar, 2).right + 200, ItemOnScreen(bar, 2).CenterPoint().y + 200);
    const struct
    {
        const char* way;
        int nItem;
        std::function<void()> open;
    } ways[] = {
        {"file_clicked", 0, [this] { ClickAt(ItemOnScreen(bar, 0).CenterPoint()); }},
        {"help_clicked", 2, [this] { ClickAt(ItemOnScreen(bar, 2).CenterPoint()); }},
        {"alt_f", 0, [] { PressAltWith('F'); }},
        {"alt_h", 2, [] { PressAltWith('H'); }},
    };
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.way);
        MoveMouseTo(away);
        windriver::pump_until([&] { return bar.GetHotIndex() < 0; });
        way.open();
        ASSERT_TRUE(windriver::pump_until(
            [&] {
                const CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
                return bar.GetOpenItem() == way.nItem && pPopup != nullptr && pPopup->IsAnimationDone();
            },
            3000));
        EXPECT_EQ(0u, PixelsAFullRepaintChanges(std::string(way.way) + "_open"));
        PressKey(VK_ESCAPE);
        PressKey(VK_ESCAPE);
        ASSERT_TRUE(windriver::pump_until([&] { return bar.GetOpenItem() < 0; }, 3000));
        MoveMouseTo(away);
        windriver::pump_until([&] { return bar.GetHotIndex() < 0 && ClosedWithKeysGivenBack(); });
        EXPECT_EQ(0u, PixelsAFullRepaintChanges(std::string(way.way) + "_closed"));
    }
}

INSTANTIATE_TEST_SUITE_P(ShadingLooks, MenuBarLookTest,
                         ::testing::Values(RUNTIME_CLASS(CVrxPVisualManagerXP), RUNTIME_CLASS(CVrxPVisualManager2003),
                                           RUNTIME_CLASS(CVrxPVisualManagerVS2005),
                                           RUNTIME_CLASS(CVrxPVisualManager2007)));

// Commands of the caption buttons at the end of the bar, close last.
std::vector<UINT> CaptionCommands(CVrxPMenuBar& bar)
{
    std::vector<UINT> commands;
    for (int i = 0; i < bar.ButtonCount(); i++)
        if (const auto* pButton = dynamic_cast<const CVrxPToolbarMenuButtonsButton*>(bar.ButtonAt(i)))
            commands.push_back(pButton->systemCommand);
    return commands;
}

int IndexOfCaption(CVrxPMenuBar& bar, UINT nCommand)
{
    for (int i = 0; i < bar.ButtonCount(); i++)
        if (const auto* pButton = dynamic_cast<const CVrxPToolbarMenuButtonsButton*>(bar.ButtonAt(i)))
            if (pButton->systemCommand == nCommand)
                return i;
    return -1;
}

// The bar's titles, without the child's icon and buttons.
std::vector<std::string> Titles(CVrxPMenuBar& bar)
{
    std::vector<std::string> titles;
    for (int i = 0; i < bar.ButtonCount(); i++)
        titles.emplace_back(static_cast<LPCTSTR>(bar.ButtonAt(i)->text));
    return titles;
}

class MdiChildButtonsTest : public MenuBarViewTest
{
protected:
    CMDIChildWnd* OpenChild(DWORD dwRemovedStyle = 0)
    {
        CMDIChildWnd* pChild = frame.CreateNewChild(RUNTIME_CLASS(CVrxPMDIChildWnd), 0);
        if (pChild == nullptr)
            return nullptr;
        pChild->SetWindowText("Sheet");
        pChild->SetIcon(m_hIcon, FALSE);
        if (dwRemovedStyle != 0)
            pChild->ModifyStyle(dwRemovedStyle, 0, SWP_FRAMECHANGED);
        pChild->ShowWindow(SW_SHOWNORMAL);
        windriver::pump_until_painted(pChild->GetSafeHwnd());
        return pChild;
    }
    void Maximise(CMDIChildWnd* pChild)
    {
        frame.MDIMaximize(pChild);
        windriver::pump_until([&] { return pChild->IsZoomed() && windriver::painted(frame.GetSafeHwnd()); });
    }
    // A loaded machine can take longer than a moment to deliver the click.
    void ClickCaption(UINT nCommand, const std::function<bool()>& done)
    {
        const int nIndex = IndexOfCaption(bar, nCommand);
        ASSERT_GE(nIndex, 0) << nCommand;
        ClickAt(ItemOnScreen(bar, nIndex).CenterPoint());
        windriver::pump_until(done, 5000);
    }
    const std::vector<std::string> m_titles{"&File", "&Edit", "&Help"};
    HICON m_hIcon = ::LoadIcon(NULL, IDI_WARNING);
};

TEST_F(MdiChildButtonsTest, ADropBesideTheChildsIconOrButtonsLandsAmongTheTitles)
{
    CMDIChildWnd* pChild = OpenChild();
    ASSERT_NE(nullptr, pChild);
    Maximise(pChild);
    ASSERT_TRUE(bar.MdiButtonsShown());
    const int nCount = bar.ButtonCount();
    const CRect rectIcon = bar.ButtonAt(0)->rect;
    const CRect rectClose = bar.ButtonAt(nCount - 1)->rect;
    const CRect rectHelp = bar.ButtonAt(nCount - 1 - bar.MdiButtonCount())->rect;
    CRect mark;
    EXPECT_EQ(-1, bar.DropIndexAtPoint(CPoint(rectIcon.left + 1, rectIcon.CenterPoint().y), &mark))
        << "nothing goes before the icon";
    EXPECT_TRUE(mark.IsRectEmpty());
    const int nAfterHelp = nCount - bar.MdiButtonCount();
    EXPECT_EQ(nAfterHelp, bar.DropIndexAtPoint(CPoint(rectClose.right - 1, rectClose.CenterPoint().y), &mark))
        << "a drop right of Close lands after Help";
    EXPECT_EQ(rectHelp.right, mark.CenterPoint().x) << "and the mark says so";

    // A chevron after the caption buttons, or a help combo after the titles,
    // does not let such a drop pass them.
    struct Case
    {
        const char* name;
        BOOL bChevron;
        BOOL bHelpCombo;
    };
    const Case cases[] = {{"with a chevron", TRUE, FALSE}, {"with a help combo", FALSE, TRUE}};
    for (const Case& k : cases)
    {
        bar.ShowCustomizeButton(k.bChevron, 0, nullptr);
        if (k.bHelpCombo) {
            ASSERT_EQ(nAfterHelp, bar.InsertButtonCopy(CHelpComboBoxButton(777, 60, "Ask"), nAfterHelp)) << k.name;
        }
        bar.RecalcBarLayout();
        const CRect rectLastCaption = bar.ButtonAt(nAfterHelp + (k.bHelpCombo ? 1 : 0) + bar.MdiButtonCount() - 1)->rect;
        EXPECT_EQ(nAfterHelp, bar.DropIndexAtPoint(CPoint(rectLastCaption.right - 1, rectLastCaption.CenterPoint().y), &mark))
            << k.name;
        const CRect rectBefore = bar.ButtonAt(nAfterHelp - 1)->rect;
        EXPECT_EQ(k.bHelpCombo ? bar.ButtonAt(nAfterHelp)->rect.left : rectBefore.right, mark.CenterPoint().x)
            << k.name << ": the mark stands where the drop lands";
        if (k.bHelpCombo) {
            ASSERT_TRUE(bar.RemoveButtonAt(nAfterHelp)) << k.name;
        }
        bar.ShowCustomizeButton(FALSE, 0, nullptr);
    }
    ASSERT_EQ(nCount, bar.ButtonCount());

    // A button that stands among the caption buttons all the same (a state
    // stored before) takes none of them along when the child is restored.
    bar.InsertButtonCopy(CVrxPToolbarButton(700, -1, "Stray"), nCount - 1);
    frame.MDIRestore(pChild);
    windriver::pump_until([&] { return !pChild->IsZoomed() && windriver::painted(frame.GetSafeHwnd()); });
    EXPECT_FALSE(bar.MdiButtonsShown());
    EXPECT_TRUE(CaptionCommands(bar).empty());
    EXPECT_EQ(nullptr, dynamic_cast<const CVrxPToolbarSystemMenuButton*>(bar.ButtonAt(0)));
    EXPECT_EQ((std::vector<std::string>{"&File", "&Edit", "&Help", "Stray"}), Titles(bar));
    Maximise(pChild);
    EXPECT_EQ((std::vector<UINT>{SC_MINIMIZE, SC_RESTORE, SC_CLOSE}), CaptionCommands(bar))
        << "maximised again: one set of buttons";
}

TEST_F(MdiChildButtonsTest, AMaximisedChildLendsItsIconAndButtonsWhichMinimiseRestoreAndClose)
{
    CMDIChildWnd* pChild = OpenChild();
    ASSERT_NE(nullptr, pChild);
    EXPECT_FALSE(bar.MdiButtonsShown()) << "a normal child lends nothing";
    EXPECT_EQ(m_titles, Titles(bar));

    Maximise(pChild);
    ASSERT_TRUE(bar.MdiButtonsShown());
    const auto* pIcon = dynamic_cast<const CVrxPToolbarSystemMenuButton*>(bar.ButtonAt(0));
    ASSERT_NE(nullptr, pIcon) << "the child's icon comes first";
    EXPECT_EQ(m_hIcon, pIcon->icon);
    EXPECT_EQ(::GetSystemMenu(pChild->GetSafeHwnd(), FALSE), pIcon->systemMenu);
    EXPECT_EQ((std::vector<UINT>{SC_MINIMIZE, SC_RESTORE, SC_CLOSE}), CaptionCommands(bar));
    EXPECT_EQ(3, bar.MdiButtonCount());
    EXPECT_EQ("&File", std::string(bar.ButtonAt(1)->text));

    // At the far end, close last, one pixel apart, each of the caption size.
    CRect rectClient;
    bar.GetClientRect(&rectClient);
    const int nClose = bar.ButtonCount() - 1;
    const CRect rectClose = bar.ButtonAt(nClose)->rect;
    EXPECT_GT(rectClose.right, rectClient.right - 8);
    EXPECT_EQ(bar.MdiButtonSize(), rectClose.Size());
    EXPECT_EQ(rectClose.left - 1, bar.ButtonAt(nClose - 1)->rect.right);
    EXPECT_EQ(bar.ButtonAt(nClose - 1)->rect.left - 1, bar.ButtonAt(nClose - 2)->rect.right);
    EXPECT_GT(bar.ButtonAt(nClose - 2)->rect.left, bar.ButtonAt(nClose - 3)->rect.right)
        << "the buttons stand apart from the titles";
    windriver::save_screen(g_shot.substr(0, g_shot.size() - 4) + "_mdi.bmp");

    ClickCaption(SC_RESTORE, [&] { return !pChild->IsZoomed(); });
    EXPECT_FALSE(pChild->IsZoomed()) << "restore";
    EXPECT_FALSE(bar.MdiButtonsShown());
    EXPECT_EQ(m_titles, Titles(bar));

    Maximise(pChild);
    ClickCaption(SC_MINIMIZE, [&] { return pChild->IsIconic() != FALSE; });
    EXPECT_TRUE(pChild->IsIconic()) << "minimise";
    EXPECT_EQ(m_titles, Titles(bar));

    Maximise(pChild);
    ASSERT_TRUE(bar.MdiButtonsShown());
    const HWND hChild = pChild->GetSafeHwnd();
    ClickCaption(SC_CLOSE, [&] { return !::IsWindow(hChild); });
    EXPECT_FALSE(::IsWindow(hChild)) << "close";
    EXPECT_FALSE(bar.MdiButtonsShown());
    EXPECT_EQ(m_titles, Titles(bar));
    EXPECT_TRUE(frame.commands.empty()) << "the buttons send the child system commands, not commands";
}

TEST_F(MdiChildButtonsTest, TheIconOpensTheChildsSystemMenuAndArrowsNeverReachTheButtons)
{
    CMDIChildWnd* pChild = OpenChild();
    ASSERT_NE(nullptr, pChild);
    Maximise(pChild);
    ASSERT_TRUE(bar.MdiButtonsShown());
    ClickAt(ItemOnScreen(bar, 0).CenterPoint());
    windriver::pump_until([&] { return CVrxPPopupMenu::ActivePopup() != nullptr; });
    CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
    ASSERT_NE(nullptr, pPopup) << "a click on the icon opens the system menu";
    EXPECT_GE(pPopup->MenuBar()->IndexOfCommand(SC_CLOSE), 0);
    EXPECT_GE(pPopup->MenuBar()->IndexOfCommand(SC_RESTORE), 0);
    PressKey(VK_ESCAPE);
    PressKey(VK_ESCAPE);
    windriver::pump_until([&] { return ClosedWithKeysGivenBack(); });
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());

    PressKey(VK_F10);
    windriver::pump_until([&] { return bar.GetHotIndex() == 1; });
    EXPECT_EQ(1, bar.GetHotIndex()) << "the keyboard starts on File, past the icon";
    PressKey(VK_LEFT);
    windriver::pump_until([&] { return bar.GetHotIndex() == 0; });
    EXPECT_EQ(0, bar.GetHotIndex()) << "the icon can be reached";
    PressKey(VK_LEFT);
    windriver::pump_until([&] { return bar.GetHotIndex() == 3; });
    EXPECT_EQ(3, bar.GetHotIndex()) << "Left from the icon wraps to Help, past the caption buttons";
    PressKey(VK_RIGHT);
    windriver::pump_until([&] { return bar.GetHotIndex() == 0; });
    EXPECT_EQ(0, bar.GetHotIndex());
    PressKey(VK_ESCAPE);
    windriver::pump_until([&] { return ::GetFocus() != bar.GetSafeHwnd(); });
    EXPECT_TRUE(pChild->IsZoomed());
}

TEST_F(MdiChildButtonsTest, ACloseGreyedInTheSystemMenuIsADisabledButtonAndTheIconDoesNotClose)
{
    CMDIChildWnd* pChild = OpenChild(WS_MINIMIZEBOX);
    ASSERT_NE(nullptr, pChild);
    const HWND hChild = pChild->GetSafeHwnd();
    ::EnableMenuItem(::GetSystemMenu(hChild, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    Maximise(pChild);
    EXPECT_EQ((std::vector<UINT>{SC_RESTORE, SC_CLOSE}), CaptionCommands(bar)) << "no minimise box, no button";
    const int nClose = IndexOfCaption(bar, SC_CLOSE);
    ASSERT_GE(nClose, 0);
    EXPECT_NE(0u, bar.ButtonAt(nClose)->style & CVrxPToolbarButton::styleDisabled);
    ClickCaption(SC_CLOSE, [&] { return !::IsWindow(hChild); });
    EXPECT_TRUE(::IsWindow(hChild)) << "a disabled close does nothing";

    // A double-click on the icon closes the child, unless Close is greyed.
    const CPoint icon = ItemOnScreen(bar, 0).CenterPoint();
    ClickAt(icon);
    ClickAt(icon);
    windriver::pump_for(windriver::kInputArrival);
    EXPECT_TRUE(::IsWindow(hChild));
    PressKey(VK_ESCAPE);
    windriver::pump_until([&] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    ::EnableMenuItem(::GetSystemMenu(hChild, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_ENABLED);
    ClickAt(icon);
    ClickAt(icon);
    windriver::pump_until([&] { return !::IsWindow(hChild); }, 5000);
    EXPECT_FALSE(::IsWindow(hChild)) << "a double-click on the icon closes the child";
    EXPECT_FALSE(bar.MdiButtonsShown());
}

// Unless an object is active in place in it.
TEST_F(MdiChildButtonsTest, AChildWithoutASystemMenuLendsNothing)
{
    for (const bool bInPlace : {false, true})
    {
        CMDIChildWnd* pChild = OpenChild(WS_SYSMENU);
        ASSERT_NE(nullptr, pChild);
        COleClientItem item(nullptr);
        COleFrameHook hook(&item);
        if (bInPlace)
            pChild->m_pNotifyHook = &hook;
        Maximise(pChild);
        EXPECT_TRUE(pChild->IsZoomed());
        if (bInPlace)
        {
            EXPECT_NE(nullptr, dynamic_cast<CVrxPToolbarSystemMenuButton*>(bar.ButtonAt(0))) << "the icon first";
            EXPECT_EQ((std::vector<UINT>{SC_MINIMIZE, SC_RESTORE, SC_CLOSE}), CaptionCommands(bar));
        }
        else
        {
            EXPECT_EQ(m_titles, Titles(bar));
            EXPECT_TRUE(CaptionCommands(bar).empty());
        }
        pChild->m_pNotifyHook = nullptr;
        const HWND hChild = pChild->GetSafeHwnd();
        pChild->DestroyWindow();
        windriver::pump_until([&] { return !::IsWindow(hChild) && !bar.MdiButtonsShown(); }, 5000);
    }
}

// The user picks a larger menu font. Windows then tells every top-level
// window; Wine does not broadcast the change, so the driver sends the frame
// what Windows sends. The bar, inside the frame, takes the new font and
// grows; laidOut tells when it has.
void ChangeMenuFont(const NONCLIENTMETRICS& metrics, CWnd& frame, const std::function<bool()>& laidOut)
{
    ::SystemParametersInfo(SPI_SETNONCLIENTMETRICS, sizeof(metrics), const_cast<NONCLIENTMETRICS*>(&metrics), 0);
    frame.SendMessage(WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, reinterpret_cast<LPARAM>("WindowMetrics"));
    windriver::pump_until(laidOut);
}

TEST(MenuBarView, ALargerMenuFontGrowsTheBar)
{
    TestMdiFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "Fonts", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 660, 460)));
    HMENU hMenu = MakeMenu();
    ::SetMenu(frame.GetSafeHwnd(), hMenu);
    frame.AllowDockingSides(CBRS_ALIGN_ANY);
    CVrxPMenuBar bar;
    ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE806));
    bar.AllowDocking(CBRS_ALIGN_ANY);
    frame.PlaceBarDocked(&bar);
    ASSERT_NE(nullptr, bar.GetDockSite());
    windriver::pump_until_painted(frame.GetSafeHwnd());
    CRect rectBefore;
    bar.GetWindowRect(&rectBefore);
    const int nFileWidth = bar.ButtonAt(0)->rect.Width();

    NONCLIENTMETRICS saved = {};
    saved.cbSize = sizeof(saved);
    ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(saved), &saved, 0);
    NONCLIENTMETRICS larger = saved;
    larger.lfMenuFont.lfHeight = saved.lfMenuFont.lfHeight < 0 ? saved.lfMenuFont.lfHeight - 12
                                                               : saved.lfMenuFont.lfHeight + 12;
    const auto barHeight = [&bar] {
        CRect rect;
        bar.GetWindowRect(&rect);
        return rect.Height();
    };
    ChangeMenuFont(larger, frame, [&] {
        return barHeight() > rectBefore.Height() && bar.ButtonAt(0)->rect.Width() > nFileWidth &&
               windriver::painted(frame.GetSafeHwnd());
    });
    CRect rectAfter;
    bar.GetWindowRect(&rectAfter);
    const int nLargerFileWidth = bar.ButtonAt(0)->rect.Width();
    windriver::save_screen(g_shot.substr(0, g_shot.size() - 4) + "_font.bmp");
    ChangeMenuFont(saved, frame, [&] { return barHeight() == rectBefore.Height(); });

    EXPECT_GT(rectAfter.Height(), rectBefore.Height());
    EXPECT_GT(nLargerFileWidth, nFileWidth);
    CRect rectRestored;
    bar.GetWindowRect(&rectRestored);
    EXPECT_EQ(rectBefore.Height(), rectRestored.Height()) << "the old font gives the old height back";
    frame.DestroyWindow();
    ::DestroyMenu(hMenu);
}
} // namespace

int main(int argc, char** argv)
{
    g_shot = windriver::shot_path(argc, argv, g_shot);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
