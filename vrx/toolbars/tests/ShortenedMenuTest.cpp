// Shortened popup menus: rarely used commands left out, the show-all item
// that expands them (click, keyboard, hover), and the mnemonics of the items
// left out. Real input in a library MDI frame.
#include "foundation/CVrxPAccelFormatter.h"
#include "foundation/CVrxPGlobals.h"
#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/menus/CVrxPShowAllButton.h"

#include "DockedBarFrame.h"
#include "MessagePump.h"
#include "TestMdiFrame.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace
{
const UINT copyCommand = 100, wrapCommand = 101, pasteCommand = 102, findCommand = 103, deeperCommand = 300;
const UINT moreSubmenu = CVrxPToolbarMenuButton::submenuId;

// Copy (basic), Wrap (often chosen), Paste and Find (never chosen), a
// separator between them, and a More submenu holding Deeper (never chosen).
HMENU MakeMenu()
{
    HMENU hMore = ::CreatePopupMenu();
    ::AppendMenu(hMore, MF_STRING, deeperCommand, "&Deeper");
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, copyCommand, "&Copy");
    ::AppendMenu(hMenu, MF_STRING, wrapCommand, "&Wrap");
    ::AppendMenu(hMenu, MF_STRING, pasteCommand, "&Paste");
    ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenu(hMenu, MF_STRING, findCommand, "&Find");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hMore), "&More");
    return hMenu;
}

std::vector<UINT> Commands(const CVrxPPopupMenuBar& bar)
{
    std::vector<UINT> commands;
    for (int i = 0; i < bar.ButtonCount(); i++)
        commands.push_back(bar.ButtonAt(i)->commandId);
    return commands;
}

void PressKeys(std::initializer_list<WORD> down)
{
    std::vector<INPUT> input;
    for (WORD vk : down)
    {
        INPUT key = {};
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = vk;
        input.push_back(key);
    }
    for (auto it = down.end(); it != down.begin();)
    {
        INPUT key = {};
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = *--it;
        key.ki.dwFlags = KEYEVENTF_KEYUP;
        input.push_back(key);
    }
    ::SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT));
}

// The usage counter and options every case starts from: Copy basic, Wrap
// chosen ten times, everything else never.
class ShortenedMenuState : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetState();
        m_hMenu = MakeMenu();
    }
    void TearDown() override
    {
        CVrxPToolBar::ReplaceBasicCommands(CList<UINT, UINT>());
        CVrxPCommandUsage::Global().Reset();
        CVrxPMenuBar::showAllMenus = FALSE;
        CVrxPToolBar::ForbiddenCommands().RemoveAll();
        ::DestroyMenu(m_hMenu);
    }

    static void ResetState()
    {
        CList<UINT, UINT> basic;
        basic.AddTail(copyCommand);
        CVrxPToolBar::ReplaceBasicCommands(basic);
        CVrxPCommandUsage::Global().Reset();
        CVrxPCommandUsage::Context context;
        context.basicCommands = &CVrxPToolBar::BasicCommands();
        for (int i = 0; i < 10; i++)
            CVrxPCommandUsage::Global().AddCommandUsage(wrapCommand, context);
        CVrxPMenuBar::recentlyUsedMenus = TRUE;
        CVrxPMenuBar::showAllMenus = FALSE;
        CVrxPToolBar::showAllMenusAfterDelay = TRUE;
    }

    HMENU m_hMenu = NULL;
};
} // namespace

TEST_F(ShortenedMenuState, FillLeavesOutRarelyUsedCommandsOnlyWhenAllConditionsHold)
{
    const std::vector<UINT> shortened = {copyCommand, wrapCommand, 0, moreSubmenu};
    const std::vector<UINT> whole = {copyCommand, wrapCommand, pasteCommand, 0, findCommand, moreSubmenu};
    const struct
    {
        const char* pszName;
        std::function<void()> arrange;
        BOOL bShowAll;
        std::vector<UINT> expected;
    } cases[] = {
        {"shortened", [] {}, FALSE, shortened},
        {"show all asked for", [] {}, TRUE, whole},
        {"menus expanded", [] { CVrxPMenuBar::showAllMenus = TRUE; }, FALSE, whole},
        {"option off", [] { CVrxPMenuBar::recentlyUsedMenus = FALSE; }, FALSE, whole},
        {"no basic commands", [] { CVrxPToolBar::ReplaceBasicCommands(CList<UINT, UINT>()); }, FALSE, whole},
        {"customise mode", [] { CVrxPToolBar::customizeMode = TRUE; }, FALSE, whole},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        ResetState();
        c.arrange();
        CVrxPPopupMenuBar bar;
        ASSERT_TRUE(bar.FillFromMenu(m_hMenu, c.bShowAll));
        CVrxPToolBar::customizeMode = FALSE;
        // The separator and the submenu item both have command id 0.
        EXPECT_EQ(c.expected, Commands(bar));
        EXPECT_EQ(c.expected.size() == whole.size(), bar.AllItemsShown() != FALSE);
    }
}

TEST_F(ShortenedMenuState, LeftOutItemsKeepTheirMnemonicsUnlessForbidden)
{
    CVrxPPopupMenuBar bar;
    ASSERT_TRUE(bar.FillFromMenu(m_hMenu, FALSE));
    EXPECT_EQ(pasteCommand, bar.HiddenMnemonicCommand('p'));
    EXPECT_EQ(findCommand, bar.HiddenMnemonicCommand('F'));
    EXPECT_EQ(0u, bar.HiddenMnemonicCommand('C')) << "Copy is shown";

    // A forbidden command is left out without a trace.
    CVrxPToolBar::ForbiddenCommands().AddTail(pasteCommand);
    CVrxPToolBar::ForbiddenCommands().AddTail(findCommand);
    ASSERT_TRUE(bar.FillFromMenu(m_hMenu, FALSE));
    EXPECT_EQ(0u, bar.HiddenMnemonicCommand('P'));
    EXPECT_TRUE(bar.AllItemsShown()) << "nothing the user could expand to";
}

namespace
{
class ShortenedPopupTest : public ShortenedMenuState
{
protected:
    void SetUp() override
    {
        ShortenedMenuState::SetUp();
        ASSERT_TRUE(frame.Create(nullptr, "short menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 50, 450, 350)));
        ::SetForegroundWindow(frame.GetSafeHwnd());
        ::SetFocus(frame.GetSafeHwnd());
        windriver::pump();
    }
    void TearDown() override
    {
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->CloseChain();
        windriver::pump();
        frame.DestroyWindow();
        ShortenedMenuState::TearDown();
    }

    // From the opening button, as the menu bar opens its menus; or from a
    // point, as a context menu.
    CVrxPPopupMenu* Open(BOOL bFromButton, CPoint at = CPoint(100, 100))
    {
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        pPopup->destroyMenuHandle = FALSE;
        if (bFromButton)
            pPopup->openingButton = &opener;
        if (!pPopup->CreatePopup(&frame, at.x, at.y, m_hMenu, FALSE, TRUE))
            return nullptr;
        windriver::pump();
        return pPopup;
    }

    CPoint ScreenPointOf(CVrxPPopupMenu* pPopup, int nIndex)
    {
        CRect rect = pPopup->MenuBar()->ButtonAt(nIndex)->rect;
        pPopup->MenuBar()->ClientToScreen(&rect);
        return rect.CenterPoint();
    }

    static bool Expanded(CVrxPPopupMenu* pPopup) { return pPopup->MenuBar()->AllItemsShown() != FALSE; }

    // Paste and Find, never chosen: a menu from a button shows only its
    // show-all item, and Paste comes where it was.
    void UseRarelyUsedCommandsOnly()
    {
        ::DestroyMenu(m_hMenu);
        m_hMenu = ::CreatePopupMenu();
        ::AppendMenu(m_hMenu, MF_STRING, pasteCommand, "&Paste");
        ::AppendMenu(m_hMenu, MF_STRING, findCommand, "&Find");
    }

    TestMdiFrame frame;
    CVrxPToolbarMenuButton opener;
};

bool EndsWithShowAll(CVrxPPopupMenu* pPopup)
{
    const CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
    return pBar->ButtonCount() > 0 &&
           dynamic_cast<const CVrxPShowAllButton*>(pBar->ButtonAt(pBar->ButtonCount() - 1)) != nullptr;
}
} // namespace

TEST_F(ShortenedPopupTest, AMenuFromAButtonEndsWithTheShowAllItemAContextMenuShowsAll)
{
    CVrxPPopupMenu* pShort = Open(TRUE);
    ASSERT_NE(nullptr, pShort);
    EXPECT_FALSE(Expanded(pShort));
    EXPECT_TRUE(EndsWithShowAll(pShort));
    EXPECT_EQ(5, pShort->MenuBar()->ButtonCount()) << "Copy, Wrap, separator, More, show all";
    const CRect rectShowAll = pShort->MenuBar()->ButtonAt(4)->rect;
    EXPECT_EQ(CVrxPShowAllButton::ItemHeight(), rectShowAll.Height());
    pShort->CloseChain();
    windriver::pump();

    CVrxPPopupMenu* pContext = Open(FALSE);
    ASSERT_NE(nullptr, pContext);
    EXPECT_TRUE(Expanded(pContext));
    EXPECT_FALSE(EndsWithShowAll(pContext));
    EXPECT_EQ(6, pContext->MenuBar()->ButtonCount());
}

// A submenu is shortened like its menu, except in a chain the context-menu
// manager runs in its own loop, and when it opens in context help.
TEST_F(ShortenedPopupTest, ASubmenuShowsAllItsItemsWhenTrackedOrInContextHelp)
{
    const struct
    {
        const char* name;
        BOOL track;
        BOOL help;
        bool whole;
    } cases[] = {
        {"in use", FALSE, FALSE, false},
        {"tracked", TRUE, FALSE, true},
        {"context help", FALSE, TRUE, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        pPopup->destroyMenuHandle = FALSE;
        pPopup->openingButton = &opener;
        pPopup->trackMode = c.track;
        ASSERT_TRUE(pPopup->CreatePopup(&frame, 100, 100, m_hMenu, FALSE, TRUE));
        windriver::pump();
        const std::vector<UINT> items = Commands(*pPopup->MenuBar());
        const int nMore = static_cast<int>(std::find(items.begin(), items.end(), moreSubmenu) - items.begin());
        ASSERT_LT(nMore, static_cast<int>(items.size()));
        CVrxPToolBar::SetHotTrackHook(c.help);
        pPopup->OpenSubmenu(nMore, FALSE);
        windriver::pump();
        ASSERT_NE(nullptr, pPopup->Submenu());
        const std::vector<UINT> deeper = Commands(*pPopup->Submenu()->MenuBar());
        CVrxPToolBar::SetHotTrackHook(FALSE);
        EXPECT_EQ(c.whole, std::find(deeper.begin(), deeper.end(), deeperCommand) != deeper.end());
        pPopup->CloseChain();
        windriver::pump();
        EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
    }
}

TEST_F(ShortenedPopupTest, APopupThatSuppressesTheOptionShowsAllUntilItCloses)
{
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    pPopup->destroyMenuHandle = FALSE;
    pPopup->openingButton = &opener;
    pPopup->SuppressAnimationOnce();
    ASSERT_TRUE(pPopup->CreatePopup(&frame, 100, 100, m_hMenu, FALSE, TRUE));
    windriver::pump();
    EXPECT_TRUE(Expanded(pPopup));
    EXPECT_FALSE(EndsWithShowAll(pPopup));
    EXPECT_FALSE(CVrxPMenuBar::recentlyUsedMenus) << "off while the popup is open";
    pPopup->CloseChain();
    windriver::pump();
    EXPECT_TRUE(CVrxPMenuBar::recentlyUsedMenus) << "and on again once it closed";
    CVrxPPopupMenu* pNext = Open(TRUE);
    ASSERT_NE(nullptr, pNext);
    EXPECT_FALSE(Expanded(pNext)) << "the next menu is shortened again";
}

// Its menu expanded, the button that opened it is drawn again: the longer
// menu may hang from it on another side.
TEST_F(ShortenedPopupTest, ExpandingRedrawsTheButtonThatOpenedTheMenu)
{
    class DrawCountingBar : public CVrxPToolBar
    {
    public:
        int draws = 0;

    protected:
        void DrawOneButton(CDC* pDC, CVrxPToolbarButton* pButton, CVrxPToolbarImageList* pImages, BOOL bHighlighted,
                           BOOL bFromDisabledList) override
        {
            draws++;
            CVrxPToolBar::DrawOneButton(pDC, pButton, pImages, bHighlighted, bFromDisabledList);
        }
    };
    DrawCountingBar bar;
    // The menu goes before the bar that holds its button.
    struct MenuClosedFirst
    {
        ~MenuClosedFirst()
        {
            if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
                pOpen->CloseChain();
            windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
        }
    } menuClosedFirst;
    frame.AllowDockingSides(CBRS_ALIGN_ANY);
    ASSERT_TRUE(CreateBarOn(frame, bar));
    ASSERT_EQ(0, bar.InsertButtonCopy(CVrxPToolbarMenuButton(0, m_hMenu, -1, "&Edit"), 0));
    ASSERT_TRUE(DockAndShow(frame, bar));
    auto* pButton = dynamic_cast<CVrxPToolbarMenuButton*>(bar.ButtonAt(0));
    ASSERT_NE(nullptr, pButton);
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    pPopup->destroyMenuHandle = FALSE;
    pPopup->openingButton = pButton;
    ASSERT_TRUE(pPopup->CreatePopup(&frame, 100, 100, m_hMenu, FALSE, TRUE));
    ASSERT_TRUE(windriver::pump_until_painted(pPopup->GetSafeHwnd()));
    ASSERT_TRUE(windriver::pump_until_painted(bar.GetSafeHwnd()));
    ASSERT_FALSE(Expanded(pPopup));
    bar.draws = 0;
    pPopup->ShowAllItems();
    windriver::pump_until_painted(bar.GetSafeHwnd());
    ASSERT_TRUE(Expanded(pPopup));
    EXPECT_GT(bar.draws, 0);
}

TEST_F(ShortenedPopupTest, AClickOnTheShowAllItemExpandsThePopupAndTheOtherMenus)
{
    CVrxPPopupMenu* pPopup = Open(TRUE);
    ASSERT_NE(nullptr, pPopup);
    CRect rectBefore;
    pPopup->GetWindowRect(&rectBefore);
    const CPoint point = ScreenPointOf(pPopup, pPopup->MenuBar()->ButtonCount() - 1);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    ASSERT_TRUE(windriver::pump_until([&] { return Expanded(pPopup); }, 5000));
    EXPECT_EQ((std::vector<UINT>{copyCommand, wrapCommand, pasteCommand, 0, findCommand, moreSubmenu}),
              Commands(*pPopup->MenuBar()));
    EXPECT_FALSE(EndsWithShowAll(pPopup));
    EXPECT_TRUE(CVrxPMenuBar::showAllMenus) << "the other menus open expanded until all closed";
    CRect rectAfter;
    pPopup->GetWindowRect(&rectAfter);
    EXPECT_GT(rectAfter.Height(), rectBefore.Height());
    EXPECT_EQ(rectBefore.TopLeft(), rectAfter.TopLeft()) << "it grows from where it was asked to open";
    EXPECT_EQ(pPopup, CVrxPPopupMenu::ActivePopup()) << "the popup stays open";
}

// A menu of rarely used commands shows only its show-all item; the press
// on it brings Paste under the pointer, and the release of that same click
// chooses nothing.
TEST_F(ShortenedPopupTest, TheReleaseOfTheClickThatExpandsChoosesNothing)
{
    UseRarelyUsedCommandsOnly();
    CVrxPPopupMenu* pPopup = Open(TRUE);
    ASSERT_NE(nullptr, pPopup);
    ASSERT_EQ(1, pPopup->MenuBar()->ButtonCount()) << "only the show-all item";
    const CPoint point = ScreenPointOf(pPopup, 0);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    ASSERT_TRUE(windriver::pump_until([&] { return Expanded(pPopup); }, 5000));
    CPoint pointInBar = point;
    pPopup->MenuBar()->ScreenToClient(&pointInBar);
    ASSERT_EQ(pasteCommand, pPopup->MenuBar()->ButtonAt(pPopup->MenuBar()->ButtonIndexAtPoint(pointInBar))->commandId)
        << "Paste came under the pointer";
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    windriver::pump_until([&] { return !frame.commands.empty(); }, 300);
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_EQ(pPopup, CVrxPPopupMenu::ActivePopup()) << "the popup stays open";

    // A later click there, too late to pair with the first, chooses Paste.
    windriver::pump_for(::GetDoubleClickTime() + 100);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    ASSERT_TRUE(windriver::pump_until([&] { return !frame.commands.empty(); }, 5000));
    EXPECT_EQ((std::vector<UINT>{pasteCommand}), frame.commands);
}

// The desktop reports a jump of the pointer late: the bar gets the press on
// the show-all item while the system still places the pointer where it
// was, clear of the menu. The release of that press chooses nothing all
// the same.
TEST_F(ShortenedPopupTest, TheReleaseOfThePressThatExpandsChoosesNothingWhereverThePointerWasSeen)
{
    UseRarelyUsedCommandsOnly();
    windriver::point_at(CPoint(20, 20));
    CVrxPPopupMenu* pPopup = Open(TRUE);
    ASSERT_NE(nullptr, pPopup);
    ASSERT_EQ(1, pPopup->MenuBar()->ButtonCount()) << "only the show-all item";
    CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
    const CPoint point = pBar->ButtonAt(0)->rect.CenterPoint();
    pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    ASSERT_TRUE(Expanded(pPopup));
    ASSERT_EQ(pasteCommand, pBar->ButtonAt(pBar->ButtonIndexAtPoint(point))->commandId)
        << "Paste came where the press was";
    pBar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    windriver::pump_until([&] { return !frame.commands.empty(); }, 300);
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_EQ(pPopup, CVrxPPopupMenu::ActivePopup()) << "the popup stays open";
}

TEST_F(ShortenedPopupTest, CtrlDownExpandsAndAHiddenMnemonicRunsItsCommand)
{
    CVrxPPopupMenu* pPopup = Open(TRUE);
    ASSERT_NE(nullptr, pPopup);
    PressKeys({VK_CONTROL, VK_DOWN});
    ASSERT_TRUE(windriver::pump_until([&] { return Expanded(pPopup); }, 5000));
    pPopup->CloseChain();
    windriver::pump();

    CVrxPMenuBar::showAllMenus = FALSE;
    ASSERT_NE(nullptr, Open(TRUE));
    PressKeys({'F'});
    ASSERT_TRUE(windriver::pump_until([&] { return !frame.commands.empty(); }, 5000));
    EXPECT_EQ((std::vector<UINT>{findCommand}), frame.commands);
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
}

// Too low for the short menu below the point, it stands above it; the
// longer menu is placed from the point again, so it ends on the point too
// rather than above where the short one stood.
TEST_F(ShortenedPopupTest, AnExpandedMenuIsPlacedAgainFromThePointItWasOpenedAt)
{
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(::GetMonitorInfo(::MonitorFromPoint(CPoint(100, 100), MONITOR_DEFAULTTONEAREST), &info));
    const CPoint requested(100, info.rcWork.bottom - 5);
    CVrxPPopupMenu* pPopup = Open(TRUE, requested);
    ASSERT_NE(nullptr, pPopup);
    CRect rectShort;
    pPopup->GetWindowRect(&rectShort);
    ASSERT_EQ(requested.y, rectShort.bottom);
    PressKeys({VK_CONTROL, VK_DOWN});
    ASSERT_TRUE(windriver::pump_until([&] { return Expanded(pPopup); }, 5000));
    CRect rectLong;
    pPopup->GetWindowRect(&rectLong);
    EXPECT_GT(rectLong.Height(), rectShort.Height());
    EXPECT_EQ(requested.y, rectLong.bottom);
    EXPECT_EQ(requested.x, rectLong.left);
}

// Expanding, the menu is prepared by its frame again: the item standing for
// the frame's bars, left out of the shorter menu as never chosen, becomes
// the list of the bars as in a menu shown whole.
TEST_F(ShortenedPopupTest, AnExpandingMenuHasTheFrameFillInItsBarList)
{
    const UINT barListCommand = 0x8310;
    CVrxPToolBar bar;
    frame.AllowDockingSides(CBRS_ALIGN_ANY);
    ASSERT_TRUE(CreateBarOn(frame, bar));
    bar.SetWindowText("Standard");
    frame.GetBarManager().AddBar(&bar);
    ASSERT_TRUE(DockAndShow(frame, bar));
    frame.GetFrameHelper().barListItem = barListCommand;
    ::DestroyMenu(m_hMenu);
    m_hMenu = ::CreatePopupMenu();
    ::AppendMenu(m_hMenu, MF_STRING, barListCommand, "Bars");
    CVrxPPopupMenu* pPopup = Open(TRUE);
    ASSERT_NE(nullptr, pPopup);
    ASSERT_FALSE(Expanded(pPopup));
    PressKeys({VK_CONTROL, VK_DOWN});
    ASSERT_TRUE(windriver::pump_until([&] { return Expanded(pPopup); }, 5000));
    std::vector<CString> texts;
    for (int i = 0; i < pPopup->MenuBar()->ButtonCount(); i++)
        texts.push_back(pPopup->MenuBar()->ButtonAt(i)->text);
    EXPECT_EQ(std::vector<CString>{"Standard"}, texts);
    pPopup->CloseChain();
    windriver::pump();
}

// However the pointer came to rest on the item, in steps or in one move
// from clear of the popup.
TEST_F(ShortenedPopupTest, RestingOnTheShowAllItemExpandsOnlyWithTheOption)
{
    const struct
    {
        BOOL bOption;
        bool bOneMove;
        bool bExpands;
    } cases[] = {{TRUE, false, true}, {TRUE, true, true}, {FALSE, false, false}, {FALSE, true, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "option " << c.bOption << ", one move " << c.bOneMove);
        CVrxPToolBar::showAllMenusAfterDelay = c.bOption;
        CVrxPMenuBar::showAllMenus = FALSE;
        windriver::point_at(CPoint(20, 20));
        CVrxPPopupMenu* pPopup = Open(TRUE);
        ASSERT_NE(nullptr, pPopup);
        ASSERT_FALSE(Expanded(pPopup));
        const CPoint point = ScreenPointOf(pPopup, pPopup->MenuBar()->ButtonCount() - 1);
        if (!c.bOneMove)
        {
            windriver::send_mouse(0, CPoint(point.x - 2, point.y));
            windriver::pump_for(50);
        }
        windriver::send_mouse(0, point);
        const DWORD dwWait = static_cast<DWORD>(CVrxPPopupMenuBar::SubmenuDelay()) * 2 * 3 + 500;
        EXPECT_EQ(c.bExpands, windriver::pump_until([&] { return Expanded(pPopup); }, dwWait));
        pPopup->CloseChain();
        windriver::pump();
    }
}

// A menu that unfolded by itself under the resting pointer: the first click
// there was aimed at the show-all item and chooses nothing; a second one,
// the pointer unmoved, chooses the item that came.
TEST_F(ShortenedPopupTest, AfterTheMenuUnfoldedUnderTheRestingPointerASecondClickThereChooses)
{
    UseRarelyUsedCommandsOnly();
    CVrxPToolBar::showAllMenusAfterDelay = TRUE;
    CVrxPPopupMenu* pPopup = Open(TRUE);
    ASSERT_NE(nullptr, pPopup);
    ASSERT_EQ(1, pPopup->MenuBar()->ButtonCount()) << "only the show-all item";
    const CPoint point = ScreenPointOf(pPopup, 0);
    windriver::send_mouse(0, CPoint(point.x - 2, point.y));
    windriver::pump_for(50);
    windriver::send_mouse(0, point);
    ASSERT_TRUE(windriver::pump_until([&] { return Expanded(pPopup); }, 5000)) << "the menu unfolds by itself";
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    windriver::pump_until([&] { return !frame.commands.empty(); }, 300);
    EXPECT_TRUE(frame.commands.empty()) << "the first click chose nothing";
    ASSERT_EQ(pPopup, CVrxPPopupMenu::ActivePopup());

    windriver::pump_for(::GetDoubleClickTime() + 100);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    ASSERT_TRUE(windriver::pump_until([&] { return !frame.commands.empty(); }, 5000)) << "the second click chose";
    EXPECT_EQ((std::vector<UINT>{pasteCommand}), frame.commands);
}

namespace
{
// A hand's press made while the popup is hidden for a moment, as it unfolds
// to be placed again: the display hands it to the window under the popup.
HWND g_hWndHiding = NULL;
POINT g_pointPress = {};
bool g_bPressed = false;
LRESULT CALLBACK PressAsItHides(int nCode, WPARAM wParam, LPARAM lParam)
{
    const CWPRETSTRUCT* pCall = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (nCode == HC_ACTION && g_hWndHiding != NULL && pCall->hwnd == g_hWndHiding &&
        pCall->message == WM_WINDOWPOSCHANGED &&
        (reinterpret_cast<const WINDOWPOS*>(pCall->lParam)->flags & SWP_HIDEWINDOW) != 0)
    {
        g_hWndHiding = NULL;
        // The display learns of the hide as the program next looks for input.
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        g_bPressed = windriver::display_button(g_pointPress, true);
    }
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}
} // namespace

// The menu unfolds by itself under the resting pointer, and the user
// presses as it is placed again: the press was aimed at the menu, which
// stays open, and its release chooses nothing.
TEST_F(ShortenedPopupTest, APressWhileTheMenuUnfoldsByItselfStaysWithTheMenu)
{
    UseRarelyUsedCommandsOnly();
    windriver::point_at(CPoint(20, 20));
    CVrxPPopupMenu* pPopup = Open(TRUE);
    ASSERT_NE(nullptr, pPopup);
    ASSERT_EQ(1, pPopup->MenuBar()->ButtonCount()) << "only the show-all item";
    g_pointPress = ScreenPointOf(pPopup, 0);
    g_hWndHiding = pPopup->GetSafeHwnd();
    g_bPressed = false;
    HHOOK hHook = ::SetWindowsHookEx(WH_CALLWNDPROCRET, PressAsItHides, NULL, ::GetCurrentThreadId());
    windriver::send_mouse(0, CPoint(g_pointPress.x - 2, g_pointPress.y));
    windriver::pump_for(50);
    windriver::send_mouse(0, g_pointPress);
    // A press that closed the menu has deleted it.
    const auto gone = [pPopup] { return CVrxPPopupMenu::ActivePopup() != pPopup; };
    windriver::pump_until([&] { return gone() || (Expanded(pPopup) && g_hWndHiding == NULL); }, 5000);
    windriver::pump_for(300);
    ::UnhookWindowsHookEx(hHook);
    ASSERT_TRUE(g_bPressed) << "the display pressed as the menu hid";
    ASSERT_FALSE(gone()) << "the press left the menu open";
    EXPECT_TRUE(Expanded(pPopup)) << "the menu unfolded by itself";
    ASSERT_TRUE(windriver::display_button(g_pointPress, false));
    windriver::pump_until([&] { return !frame.commands.empty(); }, 300);
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_EQ(pPopup, CVrxPPopupMenu::ActivePopup()) << "the menu stays open";
}

TEST_F(ShortenedPopupTest, AnExpandedMenuBandsTheRunOfRarelyUsedItemsAcrossItsSeparator)
{
    CVrxPPopupMenu* pPopup = Open(TRUE);
    ASSERT_NE(nullptr, pPopup);
    PressKeys({VK_CONTROL, VK_DOWN});
    ASSERT_TRUE(windriver::pump_until([&] { return Expanded(pPopup); }, 5000));
    CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
    pBar->RedrawWindow();
    // Copy, Wrap, Paste, separator, Find, More: the band runs from Paste's
    // top to More's top, framed shade above and left, light edge below.
    const CRect rectCopy = pBar->ButtonAt(0)->rect;
    const CRect rectPaste = pBar->ButtonAt(2)->rect;
    const CRect rectSeparator = pBar->ButtonAt(3)->rect;
    const CRect rectMore = pBar->ButtonAt(5)->rect;
    HDC hDC = ::GetDC(pBar->GetSafeHwnd());
    const COLORREF paste = ::GetPixel(hDC, rectPaste.left, rectPaste.top);
    const COLORREF separator = ::GetPixel(hDC, rectPaste.left, rectSeparator.CenterPoint().y);
    const COLORREF bottom = ::GetPixel(hDC, rectPaste.left + 5, rectMore.top - 1);
    const COLORREF copy = ::GetPixel(hDC, rectCopy.left, rectCopy.top);
    const COLORREF more = ::GetPixel(hDC, rectMore.left, rectMore.top + 1);
    ::ReleaseDC(pBar->GetSafeHwnd(), hDC);
    const CVrxPGlobals& globals = VrxPGlobals();
    EXPECT_EQ(globals.colorBarShade, paste);
    EXPECT_EQ(globals.colorBarShade, separator) << "the separator inside the run is banded";
    EXPECT_EQ(globals.colorBarLightEdge, bottom);
    EXPECT_EQ(globals.colorBarFace, copy) << "a shown command gets no band";
    EXPECT_EQ(globals.colorBarFace, more);
}

TEST_F(ShortenedPopupTest, TheShowAllItemsTooltipNamesTheKeyThatExpands)
{
    CVrxPPopupMenu* pPopup = Open(TRUE);
    ASSERT_NE(nullptr, pPopup);
    CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
    const int nShowAll = pBar->ButtonCount() - 1;
    TOOLINFO info = {};
    info.cbSize = sizeof(info);
    ASSERT_EQ(nShowAll, pBar->OnToolHitTest(pBar->ButtonAt(nShowAll)->rect.CenterPoint(), &info));
    ASSERT_NE(nullptr, info.lpszText);
    ACCEL ctrlDown = {};
    ctrlDown.fVirt = FVIRTKEY | FCONTROL;
    ctrlDown.key = VK_DOWN;
    CString key;
    CVrxPAccelFormatter(&ctrlDown).BuildText(key);
    EXPECT_STREQ("Expand (" + key + ")", info.lpszText);
    EXPECT_NE(-1, key.Find("Down")) << key;
    EXPECT_EQ(pBar->GetSafeHwnd(), info.hwnd);
    std::free(info.lpszText);
    TOOLINFO none = {};
    none.cbSize = sizeof(none);
    EXPECT_EQ(static_cast<INT_PTR>(pBar->ButtonAt(0)->commandId),
              pBar->OnToolHitTest(pBar->ButtonAt(0)->rect.CenterPoint(), &none))
        << "an ordinary item is its command's tool";
    EXPECT_EQ(nullptr, none.lpszText) << "without a text of the frame's";
}

// Right opens a highlighted submenu item; on the show-all item it expands
// the popup, whatever the popup was opened from.
TEST_F(ShortenedPopupTest, RightOnTheShowAllItemExpandsThePopup)
{
    CVrxPPopupMenu* pPopup = Open(TRUE);
    ASSERT_NE(nullptr, pPopup);
    ASSERT_TRUE(EndsWithShowAll(pPopup));
    pPopup->MenuBar()->SetHotItem(pPopup->MenuBar()->ButtonCount() - 1);
    PressKeys({VK_RIGHT});
    EXPECT_TRUE(windriver::pump_until([&] { return Expanded(pPopup); }, 5000));
    EXPECT_EQ(pPopup, CVrxPPopupMenu::ActivePopup()) << "the popup stays open";
}

// The pointer rests on Other, so that its submenu is to open after the
// delay; the menu unfolds first and the keys then light More,
// which the unfolding brought to Other's place in the list. The delay's end
// opens nothing: the pointer never rested on More.
TEST_F(ShortenedPopupTest, AnUnfoldedMenuOpensNoSubmenuTheShorterMenuHadScheduled)
{
    ::DestroyMenu(m_hMenu);
    m_hMenu = ::CreatePopupMenu();
    HMENU hMore = ::CreatePopupMenu();
    ::AppendMenu(hMore, MF_STRING, deeperCommand, "&Deeper");
    HMENU hOther = ::CreatePopupMenu();
    ::AppendMenu(hOther, MF_STRING, deeperCommand + 1, "&Further");
    ::AppendMenu(m_hMenu, MF_STRING, copyCommand, "&Copy");
    ::AppendMenu(m_hMenu, MF_STRING, pasteCommand, "&Paste");
    ::AppendMenu(m_hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hMore), "&More");
    ::AppendMenu(m_hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hOther), "&Other");
    windriver::point_at(CPoint(20, 20));
    CVrxPPopupMenu* pPopup = Open(TRUE);
    ASSERT_NE(nullptr, pPopup);
    CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
    ASSERT_EQ(4, pBar->ButtonCount()) << "Copy, More, Other, show all";
    const CPoint onOther = pBar->ButtonAt(2)->rect.CenterPoint();
    pBar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(onOther.x, onOther.y));
    ASSERT_EQ(2, pBar->GetHotIndex());
    // What Ctrl+Down does.
    pPopup->ShowAllItems();
    ASSERT_TRUE(Expanded(pPopup));
    ASSERT_EQ(pPopup, CVrxPPopupMenu::ActivePopup()) << "no submenu opened yet";
    for (int i = 0; i < 3 && pBar->GetHotIndex() != 2; i++)
        pPopup->OnMenuKey(VK_DOWN);
    CVrxPToolbarMenuButton* pMore = dynamic_cast<CVrxPToolbarMenuButton*>(pBar->ButtonAt(2));
    ASSERT_NE(nullptr, pMore);
    ASSERT_EQ(2, pBar->GetHotIndex()) << "the keys lit More";
    // Stands for the delay's end, which a test does not wait for.
    pBar->SendMessage(WM_TIMER, CVrxPPopupMenuBar::openSubmenuTimer, 0);
    EXPECT_EQ(nullptr, pMore->popup);
    EXPECT_EQ(pPopup, CVrxPPopupMenu::ActivePopup());
}
