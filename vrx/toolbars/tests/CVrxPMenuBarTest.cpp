#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPMenuSound.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuPlacement.h"

#include "toolbars/CVrxPTearOffIdPool.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include "docking/mdi/CVrxPMDIChildWnd.h"
#include "foundation/CVrxPGlobals.h"
#include "gdi/CClientDC.h"
#include "themes/CVrxPVisualManager.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/VrxPMessages.h"
#include "panes/navigation/CVrxPTasksPane.h"
#include "frames/CMDIChildWnd.h"
#include "windows/FrameworkMessages.h"

#include "MenuTestFrame.h"
#include "TestMdiFrame.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
const UINT kNew = 100;
const UINT kExit = 101;
const UINT kCopy = 200;
const UINT kGo = 500;

// File (New, separator, Exit), Edit (Copy, and a submenu More with Go),
// then a top-level command "&Go".
HMENU MakeMenu()
{
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenu(hFile, MF_STRING, kNew, "&New\tCtrl+N");
    ::AppendMenu(hFile, MF_SEPARATOR, 0, nullptr);
    ::AppendMenu(hFile, MF_STRING, kExit, "E&xit");
    HMENU hMore = ::CreatePopupMenu();
    ::AppendMenu(hMore, MF_STRING, kGo, "Go &there");
    HMENU hEdit = ::CreatePopupMenu();
    ::AppendMenu(hEdit, MF_STRING, kCopy, "&Copy");
    ::AppendMenu(hEdit, MF_POPUP, reinterpret_cast<UINT_PTR>(hMore), "&More");
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "&File");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hEdit), "&Edit");
    ::AppendMenu(hMenu, MF_STRING, kGo, "&Go");
    return hMenu;
}

struct MnemonicCase
{
    const char* text;
    char mnemonic;
};

class MnemonicTest : public ::testing::TestWithParam<MnemonicCase>
{
};

TEST_P(MnemonicTest, TakesTheLetterAfterASingleAmpersand)
{
    EXPECT_EQ(GetParam().mnemonic, CVrxPMenuBar::MnemonicOf(GetParam().text)) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, MnemonicTest,
                         ::testing::Values(MnemonicCase{"&File", 'F'}, MnemonicCase{"E&xit", 'X'},
                                           MnemonicCase{"a&&b", 0}, MnemonicCase{"Save && &Close", 'C'},
                                           MnemonicCase{"tail&", 0}, MnemonicCase{"", 0},
                                           MnemonicCase{"no mnemonic", 0}));

TEST(MenuBarTextTest, FindsItemTextsDepthFirst)
{
    HMENU hMenu = MakeMenu();
    CString text;
    EXPECT_TRUE(CVrxPMenuBar::FindMenuItemText(hMenu, kGo, text));
    EXPECT_STREQ("Go &there", (LPCTSTR)text) << "the submenu's item comes before the later top-level item";
    EXPECT_TRUE(CVrxPMenuBar::FindMenuItemText(hMenu, kNew, text));
    EXPECT_STREQ("&New\tCtrl+N", (LPCTSTR)text);
    EXPECT_FALSE(CVrxPMenuBar::FindMenuItemText(hMenu, 999, text));
    EXPECT_FALSE(CVrxPMenuBar::FindMenuItemText(hMenu, 0, text));
    EXPECT_FALSE(CVrxPMenuBar::FindMenuItemText(hMenu, static_cast<UINT>(-1), text));
    EXPECT_FALSE(CVrxPMenuBar::FindMenuItemText(NULL, kGo, text));
    ::DestroyMenu(hMenu);
}

// A frame that notes the status prompts its bars send.
class PromptNotingFrame : public TestMdiFrame
{
public:
    std::vector<WPARAM> prompts;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SETMESSAGESTRING)
            prompts.push_back(wParam);
        return TestMdiFrame::WindowProc(message, wParam, lParam);
    }
};

class MenuBarFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_hMenu = MakeMenu();
        ASSERT_TRUE(frame.Create(nullptr, "menu bar", WS_OVERLAPPEDWINDOW, CRect(20, 20, 620, 420)));
        ::SetMenu(frame.GetSafeHwnd(), m_hMenu);
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE806));
        bar.AllowDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&bar);
        ASSERT_NE(nullptr, bar.GetDockSite());
        frame.ShowWindow(SW_SHOW);
        frame.UpdateWindow();
    }
    void TearDown() override
    {
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
        ::DestroyMenu(m_hMenu);
    }

    CPoint CentreOf(int nIndex) { return bar.ButtonAt(nIndex)->rect.CenterPoint(); }

    PromptNotingFrame frame;
    CVrxPMenuBar bar;
    HMENU m_hMenu = NULL;
};

// Made with styles of its own, the bar still serves its frame.
TEST(MenuBarCreationTest, MadeWithItsOwnStylesItTakesTheFrameMenuOver)
{
    HMENU hMenu = MakeMenu();
    PromptNotingFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "menu bar", WS_OVERLAPPEDWINDOW, CRect(20, 20, 620, 420)));
    ::SetMenu(frame.GetSafeHwnd(), hMenu);
    CVrxPMenuBar bar;
    ASSERT_TRUE(bar.CreateWithStyles(&frame, TBSTYLE_FLAT, 0x50402808, CRect(2, 2, 2, 2), 0xE806));
    EXPECT_EQ(&frame, bar.GetOwnerFrame());
    EXPECT_EQ(&bar, frame.GetFrameHelper().menuBar);
    EXPECT_EQ(hMenu, bar.GetDefaultMenu());
    EXPECT_EQ(NULL, ::GetMenu(frame.GetSafeHwnd()));
    frame.DestroyWindow();
    ::DestroyMenu(hMenu);
}

TEST_F(MenuBarFrameTest, TakesTheFrameMenuOver)
{
    EXPECT_EQ(NULL, ::GetMenu(frame.GetSafeHwnd()));
    EXPECT_EQ(&bar, frame.GetFrameHelper().menuBar);
    EXPECT_EQ(m_hMenu, frame.GetFrameHelper().defaultMenu);
    EXPECT_EQ(m_hMenu, bar.GetDefaultMenu());
    CString text;
    bar.GetWindowText(text);
    EXPECT_STREQ("Menu Bar", (LPCTSTR)text);
    EXPECT_NE(0u, bar.GetBarStyle() & CBRS_HIDE_INPLACE);

    ASSERT_EQ(3, bar.ButtonCount());
    const CVrxPToolbarMenuButton* pFile = dynamic_cast<CVrxPToolbarMenuButton*>(bar.ButtonAt(0));
    ASSERT_NE(nullptr, pFile);
    EXPECT_STREQ("&File", (LPCTSTR)pFile->text);
    ASSERT_EQ(::GetMenuItemCount(::GetSubMenu(m_hMenu, 0)), pFile->SubItems().GetCount());
    EXPECT_EQ(::GetMenuItemID(::GetSubMenu(m_hMenu, 0), 0), pFile->SubItem(0)->commandId);
    EXPECT_EQ(nullptr, dynamic_cast<CVrxPToolbarMenuButton*>(bar.ButtonAt(2)));
    EXPECT_EQ(kGo, bar.ButtonAt(2)->commandId);
}

// In context help a press on a title opens its menu, so that its items can
// be asked about; a press on the open title closes it.
TEST_F(MenuBarFrameTest, InContextHelpAPressOnATitleOpensItsMenu)
{
    auto helpAt = [this](int nIndex) {
        const CPoint point = CentreOf(nIndex);
        return bar.SendMessage(WM_HELPHITTEST, 0, MAKELPARAM(point.x, point.y));
    };
    const struct
    {
        int title;
        int open;
    } presses[] = {{0, 0}, {1, 1}, {1, -1}};
    for (const auto& press : presses)
    {
        EXPECT_EQ(-1, helpAt(press.title)) << press.title;
        windriver::pump();
        EXPECT_EQ(press.open, bar.GetOpenItem()) << press.title;
    }
}

// Rows come from the buttons' wrap flags, and count only on a floating bar.
TEST_F(MenuBarFrameTest, ButtonRowPositionOnAFloatingBarOfSeveralRows)
{
    using Placement = CVrxPPopupMenuPlacement;
    EXPECT_EQ(Placement::rowNone, bar.ButtonRowPosition(bar.ButtonAt(0))) << "docked";
    ASSERT_TRUE(bar.FloatBar(CRect(100, 100, 400, 200), CVrxPControlBar::dockToRecentPlace, TRUE));
    windriver::pump();
    ASSERT_TRUE(bar.IsFloatingInMiniFrame());
    struct Case
    {
        int nWrapped; // the button that ends the first row, -1 for one row
        int expected[3];
    };
    const Case cases[] = {
        {-1, {Placement::rowNone, Placement::rowNone, Placement::rowNone}},
        {0, {Placement::rowEnd, Placement::rowStart, Placement::rowLater}},
        {1, {Placement::rowStart, Placement::rowEnd, Placement::rowStart}},
        {2, {Placement::rowStart, Placement::rowFirst, Placement::rowEnd}},
    };
    for (const Case& test : cases)
    {
        for (int i = 0; i < bar.ButtonCount(); i++)
            bar.ButtonAt(i)->wrap = i == test.nWrapped;
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(test.expected[i], bar.ButtonRowPosition(bar.ButtonAt(i)))
                << "button " << i << ", row ends at " << test.nWrapped;
    }
    CVrxPToolbarButton stranger(500, -1, "Elsewhere");
    EXPECT_EQ(Placement::rowNone, bar.ButtonRowPosition(&stranger));
}

// Accessibility counts the menus only: a maximised child's icon answers
// apart and the menus after it keep their numbers.
TEST_F(MenuBarFrameTest, AccessibilityHitTestNumbersTheMenus)
{
    auto hitTest = [this](int nIndex) {
        CPoint point = CentreOf(nIndex);
        bar.ClientToScreen(&point);
        return bar.SendMessage(VrxM_ACCHITTEST, 0, MAKELPARAM(point.x, point.y));
    };
    EXPECT_EQ(0, hitTest(0));
    EXPECT_EQ(2, hitTest(2));
    CRect rectBar;
    bar.GetWindowRect(&rectBar);
    EXPECT_EQ(-1, bar.SendMessage(VrxM_ACCHITTEST, 0, MAKELPARAM(rectBar.right - 2, rectBar.top + 2)))
        << "past the items";

    CMDIChildWnd* pChild = frame.CreateNewChild(RUNTIME_CLASS(CVrxPMDIChildWnd), 0);
    ASSERT_NE(nullptr, pChild);
    pChild->ShowWindow(SW_SHOWNORMAL);
    frame.MDIMaximize(pChild);
    windriver::pump();
    ASSERT_TRUE(bar.MdiButtonsShown());
    EXPECT_EQ(CVrxPMenuBar::accessibleSystemIcon, hitTest(0)) << "the child's icon";
    EXPECT_EQ(0, hitTest(1)) << "File is still the first menu";
    EXPECT_EQ(2, hitTest(3));
}

namespace
{
// What the accessibility entries were called with.
struct AccessibleEvent
{
    DWORD event;
    LONG object;
    LONG child;
};
std::vector<AccessibleEvent> accessibleEvents;
CVrxPAccessibleObjectRequest lastRequest;

int RecordEvent(DWORD dwEvent, HWND, LONG idObject, LONG idChild)
{
    accessibleEvents.push_back({dwEvent, idObject, idChild});
    return 0;
}

const int objectAnswer = 77;
int AnswerRequest(void* pRecord, void*)
{
    lastRequest = *static_cast<CVrxPAccessibleObjectRequest*>(pRecord);
    return objectAnswer;
}

bool HasEvent(DWORD dwEvent, LONG idChild)
{
    return std::any_of(accessibleEvents.begin(), accessibleEvents.end(),
                       [&](const AccessibleEvent& e) { return e.event == dwEvent && e.child == idChild; });
}
} // namespace

// With an accessibility entry loaded, the bar announces its menu session
// and the menu the keys move to, and answers for its client object.
TEST_F(MenuBarFrameTest, AccessibilityHearsTheMenuFocusAndGetsTheBarsObject)
{
    CVrxPGlobals& globals = VrxPGlobals();
    EXPECT_EQ(0, bar.SendMessage(WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT))) << "no entry loaded";
    accessibleEvents.clear();
    globals.pfnOptional4 = &RecordEvent;
    globals.pfnOptional2 = &AnswerRequest;
    ::SetForegroundWindow(frame.GetSafeHwnd());
    bar.EnterKeyboardMode();
    EXPECT_TRUE(HasEvent(EVENT_SYSTEM_MENUSTART, CHILDID_SELF));
    ASSERT_EQ(0, bar.GetHotIndex());
    EXPECT_TRUE(HasEvent(EVENT_OBJECT_FOCUS, 0)) << "the File menu, highlighted, took the focus";
    PressKey(VK_RIGHT);
    EXPECT_TRUE(windriver::pump_until([this] { return bar.GetHotIndex() == 1; }, 3000));
    EXPECT_TRUE(HasEvent(EVENT_OBJECT_FOCUS, 1)) << "the Edit menu took the focus";

    EXPECT_EQ(objectAnswer, bar.SendMessage(WM_GETOBJECT, 5, static_cast<LPARAM>(OBJID_CLIENT)));
    EXPECT_EQ(&bar, lastRequest.window);
    EXPECT_EQ(5u, lastRequest.flags);
    EXPECT_EQ(bar.GetCurrentMenu(), static_cast<HMENU>(lastRequest.focus));
    EXPECT_EQ(0, bar.SendMessage(WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_WINDOW))) << "only the client object";

    frame.SetFocus();
    EXPECT_TRUE(HasEvent(EVENT_SYSTEM_MENUEND, CHILDID_SELF));
    globals.pfnOptional4 = nullptr;
    globals.pfnOptional2 = nullptr;
}

// The focus clears the status bar and highlights the first menu for the
// arrow keys; leaving takes the highlight away.
TEST_F(MenuBarFrameTest, TheFocusClearsTheStatusAndHighlightsTheFirstMenu)
{
    ::SetForegroundWindow(frame.GetSafeHwnd());
    frame.SetFocus();
    ASSERT_EQ(-1, bar.GetHotIndex());
    frame.prompts.clear();
    bar.SetFocus();
    EXPECT_EQ(0, bar.GetHotIndex());
    EXPECT_EQ(1, std::count(frame.prompts.begin(), frame.prompts.end(), WPARAM(CVrxPToolBar::idleMessageId)));
    PressKey(VK_RIGHT);
    EXPECT_TRUE(windriver::pump_until([this] { return bar.GetHotIndex() == 1; }, 3000)) << "the arrows go on from there";
    frame.SetFocus();
    EXPECT_EQ(-1, bar.GetHotIndex());
}

// The arrows and Tab move the highlight as the titles are seen: a mirrored
// bar runs from right to left.
TEST_F(MenuBarFrameTest, TheArrowKeysFollowTheBarsDirection)
{
    struct Case
    {
        const char* why;
        BOOL bRightToLeft;
        WORD key;
        int nExpected;
    };
    const Case cases[] = {
        {"Right, left to right", FALSE, VK_RIGHT, 1},
        {"Left, left to right", FALSE, VK_LEFT, 2},
        {"Right, right to left", TRUE, VK_RIGHT, 2},
        {"Left, right to left", TRUE, VK_LEFT, 1},
        {"Tab, right to left", TRUE, VK_TAB, 2},
    };
    ::SetForegroundWindow(frame.GetSafeHwnd());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        bar.ModifyStyleEx(c.bRightToLeft ? 0 : WS_EX_LAYOUTRTL, c.bRightToLeft ? WS_EX_LAYOUTRTL : 0);
        frame.SetFocus();
        bar.SetFocus();
        ASSERT_EQ(0, bar.GetHotIndex());
        PressKey(c.key);
        EXPECT_TRUE(windriver::pump_until([&] { return bar.GetHotIndex() == c.nExpected; }, 3000));
    }
    bar.ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
    frame.SetFocus();
}

std::atomic<int> g_commandSounds{0};

void CountCommandSound(const char* lpszAlias)
{
    if (lpszAlias != nullptr && std::strcmp(lpszAlias, CVrxPMenuSound::commandAlias) == 0)
        g_commandSounds++;
}

// Enter on a top-level command runs it as a menu command does: with the
// menu sound.
TEST_F(MenuBarFrameTest, EnterOnATopLevelCommandRunsItWithTheMenuSound)
{
    CVrxPMenuSound& sounds = CVrxPMenuSound::Shared();
    const CVrxPMenuSound::Player savedPlayer = sounds.player;
    const BOOL bSavedOn = sounds.soundsOn;
    sounds.player = CountCommandSound;
    sounds.soundsOn = TRUE;
    g_commandSounds = 0;
    ::SetForegroundWindow(frame.GetSafeHwnd());
    bar.SetFocus();
    PressKey(VK_LEFT);
    ASSERT_TRUE(windriver::pump_until([this] { return bar.GetHotIndex() == 2; }, 3000)) << "Go, the command";
    PressKey(VK_RETURN);
    EXPECT_TRUE(windriver::pump_until([this] { return !frame.commands.empty(); }, 3000));
    EXPECT_EQ((std::vector<UINT>{kGo}), frame.commands);
    EXPECT_TRUE(windriver::pump_until([] { return g_commandSounds > 0; }, 3000)) << "the menu command's sound";
    sounds.player = savedPlayer;
    sounds.soundsOn = bSavedOn;
}

TEST_F(MenuBarFrameTest, LiesAlongTheTopAboveTheClientArea)
{
    CRect rectBar;
    bar.GetWindowRect(&rectBar);
    frame.ScreenToClient(&rectBar);
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    EXPECT_EQ(0, rectBar.top);
    EXPECT_EQ(rectClient.Width(), rectBar.Width());
    EXPECT_EQ(bar.CalcBarSize(FALSE, TRUE).cy, rectBar.Height());
    EXPECT_GT(rectBar.Height(), 0);
    CRect rectMdi;
    ::GetWindowRect(frame.m_hWndMDIClient, &rectMdi);
    frame.ScreenToClient(&rectMdi);
    EXPECT_EQ(rectBar.bottom, rectMdi.top);
}

TEST_F(MenuBarFrameTest, HitTestsItsItemsLeftToRight)
{
    for (int i = 0; i < bar.ButtonCount(); i++)
        EXPECT_EQ(i, bar.ButtonIndexAtPoint(CentreOf(i)));
    const CRect& last = bar.ButtonAt(2)->rect;
    EXPECT_LT(bar.ButtonAt(0)->rect.right, last.left + 1);
    EXPECT_EQ(-1, bar.ButtonIndexAtPoint(CPoint(last.right + 5, last.CenterPoint().y)));
    EXPECT_EQ(-1, bar.ButtonIndexAtPoint(CPoint(last.left, last.bottom + 5)));
}

TEST_F(MenuBarFrameTest, MovesBetweenItemsWithWrapping)
{
    EXPECT_EQ(1, bar.NeighbourIndex(0, 1));
    EXPECT_EQ(0, bar.NeighbourIndex(2, 1));
    EXPECT_EQ(2, bar.NeighbourIndex(0, -1));
    EXPECT_EQ(0, bar.NeighbourIndex(-1, 1));
}

TEST_F(MenuBarFrameTest, ACommandItemRunsItsCommandFromItsMnemonic)
{
    EXPECT_TRUE(bar.HandleMnemonicKey('g'));
    windriver::pump();
    ASSERT_EQ(1u, frame.commands.size());
    EXPECT_EQ(kGo, frame.commands[0]);
    EXPECT_FALSE(bar.HandleMnemonicKey('Q'));
}

TEST_F(MenuBarFrameTest, FollowsTheFrameMenuAndKeepsTheWindowMenuOff)
{
    HMENU hOther = ::CreateMenu();
    ::AppendMenu(hOther, MF_STRING, kCopy, "&Only");
    frame.OnUpdateFrameMenu(hOther);
    EXPECT_EQ(NULL, ::GetMenu(frame.GetSafeHwnd()));
    ASSERT_EQ(1, bar.ButtonCount());
    EXPECT_STREQ("&Only", (LPCTSTR)bar.ButtonAt(0)->text);
    EXPECT_EQ(m_hMenu, bar.GetDefaultMenu()) << "a document's menu is not the default menu";

    bar.BuildFromMenu(NULL, FALSE, FALSE);
    EXPECT_EQ(1, bar.ButtonCount()) << "a null menu leaves the items as they were";
    ::DestroyMenu(hOther);
}

TEST_F(MenuBarFrameTest, ShowsTheActiveChildsMenuAndTheDefaultAfterIt)
{
    HMENU hChildMenu = ::CreateMenu();
    HMENU hChildFile = ::CreatePopupMenu();
    ::AppendMenu(hChildFile, MF_STRING, kExit, "E&xit");
    ::AppendMenu(hChildMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hChildFile), "&File");
    ::AppendMenu(hChildMenu, MF_STRING, kGo, "&Run");
    CMDIChildWnd* pChild = frame.CreateNewChild(RUNTIME_CLASS(CMDIChildWnd), 0, hChildMenu);
    ASSERT_NE(nullptr, pChild);
    windriver::pump();
    EXPECT_EQ(NULL, ::GetMenu(frame.GetSafeHwnd()));
    EXPECT_EQ(hChildMenu, bar.GetCurrentMenu());
    ASSERT_EQ(2, bar.ButtonCount());
    EXPECT_STREQ("&Run", (LPCTSTR)bar.ButtonAt(1)->text);

    pChild->DestroyWindow();
    windriver::pump();
    EXPECT_EQ(NULL, ::GetMenu(frame.GetSafeHwnd()));
    EXPECT_EQ(m_hMenu, bar.GetCurrentMenu());
    EXPECT_EQ(3, bar.ButtonCount());
    ::DestroyMenu(hChildMenu);
}

// A menu bar that does not span its row takes the length its titles need
// when the frame shows it another menu, even below a toolbar's least size.
TEST_F(MenuBarFrameTest, ABarLeftOutOfItsRowFitsItsWindowToAShortMenu)
{
    bar.SetExclusiveRow(0);
    HMENU hShort = ::CreateMenu();
    ::AppendMenu(hShort, MF_STRING, kGo, "&G");
    bar.BuildFromMenu(hShort, FALSE, FALSE);
    ASSERT_EQ(1, bar.ButtonCount());
    CRect rect;
    bar.GetWindowRect(&rect);
    const CSize size = bar.CalcBarSize(FALSE, TRUE);
    EXPECT_LT(size.cx, bar.GetMinimumSize().cx) << "a title shorter than the least size";
    EXPECT_EQ(size, rect.Size());
    bar.BuildFromMenu(m_hMenu, TRUE, FALSE);
    ::DestroyMenu(hShort);
}

// A title marked to tear off (menu-bar break) gets an id, written into
// the menu's text and shown without it; the id is free again once the bar
// shows another menu.
TEST_F(MenuBarFrameTest, ATearOffTitleHoldsAnIdOfThePoolWhileItsMenuIsShown)
{
    CVrxPTearOffIdPool* pPool = new CVrxPTearOffIdPool(100, 102);
    CVrxPTearOffIdPool::SetInstance(pPool);
    HMENU hTools = ::CreatePopupMenu();
    ::AppendMenu(hTools, MF_STRING, kCopy, "&Copy");
    HMENU hPlain = ::CreatePopupMenu();
    ::AppendMenu(hPlain, MF_STRING, kNew, "&New");
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_POPUP | MF_MENUBARBREAK, reinterpret_cast<UINT_PTR>(hTools), "&Tools");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hPlain), "&Plain");

    bar.BuildFromMenu(hMenu, FALSE, FALSE);
    ASSERT_EQ(2, bar.ButtonCount());
    const auto* pTools = dynamic_cast<CVrxPToolbarMenuButton*>(bar.ButtonAt(0));
    ASSERT_NE(nullptr, pTools);
    EXPECT_STREQ("&Tools", (LPCTSTR)pTools->text);
    EXPECT_EQ(100u, pTools->TearOffId());
    EXPECT_GT(pPool->UseCount(100), 0);
    const auto* pPlain = dynamic_cast<CVrxPToolbarMenuButton*>(bar.ButtonAt(1));
    ASSERT_NE(nullptr, pPlain);
    EXPECT_EQ(0u, pPlain->TearOffId());
    char text[64] = "";
    ::GetMenuString(hMenu, 0, text, sizeof(text), MF_BYPOSITION);
    CString tagged(text);
    EXPECT_EQ(100u, CVrxPTearOffIdPool::ParseTearOffId(tagged)) << "the id travels in the menu's text";

    bar.OpenItem(0, FALSE);
    EXPECT_EQ(0, bar.GetOpenItem()) << "the tagged title still finds its menu";
    EXPECT_EQ(std::vector<UINT>{kCopy}, [pTools] {
        std::vector<UINT> commands;
        for (int i = 0; i < pTools->SubItems().GetCount(); i++)
            commands.push_back(pTools->SubItem(i)->commandId);
        return commands;
    }());
    bar.CloseOpenMenu();
    windriver::pump();

    bar.BuildFromMenu(m_hMenu, FALSE, FALSE);
    EXPECT_EQ(0, pPool->UseCount(100));
    EXPECT_EQ(100u, pPool->NextFreeId()) << "the id is free again";
    CVrxPTearOffIdPool::SetInstance(nullptr);
    ::DestroyMenu(hMenu);
}

TEST_F(MenuBarFrameTest, IsAToolbarOfTheLibrary)
{
    EXPECT_TRUE(VrxPAllToolBars().Find(&bar) != NULL);
    EXPECT_FALSE(bar.CanBeClosed());
    bar.DestroyWindow();
    EXPECT_TRUE(VrxPAllToolBars().Find(&bar) == NULL);
}
} // namespace

// Text titles stand 2 px lower than the menu button size (the toolbars'
// when the menus have none), never lower than their text; once a title
// shows an image, every title takes the toolbar button's size.
TEST_F(MenuBarFrameTest, TitlesTakeTheMenuButtonSizeLessTwoUntilOneShowsAnImage)
{
    const int nText = VrxPGlobals().textHeight;
    const CSize sizeToolbar = CVrxPToolBar::ButtonSize();
    struct Case
    {
        CSize menuButton;
        bool image;
        CSize expected;
        const char* why;
    };
    const Case cases[] = {
        {CSize(-1, -1), false, CSize(sizeToolbar.cx - 2, std::max<int>(sizeToolbar.cy - 2, nText)),
         "the toolbars' size less 2"},
        {CSize(60, 40), false, CSize(58, std::max(38, nText)), "the menus' own size less 2"},
        {CSize(60, 40), true, sizeToolbar, "an image: the toolbar button, without the look's padding"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        CVrxPToolBar::SetMenuSizes(c.menuButton, CSize(-1, -1));
        CVrxPToolbarButton* pGo = bar.ButtonAt(2);
        pGo->imageShown = c.image;
        pGo->imageIndex = c.image ? 0 : -1;
        bar.RecalcBarLayout();
        EXPECT_EQ(c.image, bar.HasImages() != FALSE);
        EXPECT_EQ(c.expected.cy, bar.EffectiveButtonHeight());
        EXPECT_EQ(c.expected.cx, bar.EffectiveButtonWidth());
        EXPECT_EQ(c.expected.cy, bar.ButtonAt(0)->rect.Height()) << "the File title";
    }
    CVrxPToolBar::SetMenuSizes(CSize(-1, -1), CSize(-1, -1));
}

// A title measures as the plain button of its text, longer by the look's
// menu margins on both sides less 2.
TEST_F(MenuBarFrameTest, ATitleIsLongerThanItsTextByTheMenuMarginsLessTwo)
{
    CClientDC dc(&bar);
    const int m = CVrxPVisualManager::Instance()->QueryMenuTextMargin();
    const CSize sizeDefault(bar.EffectiveButtonWidth(), bar.EffectiveButtonHeight());
    for (BOOL bHorizontal : {TRUE, FALSE})
    {
        SCOPED_TRACE(bHorizontal ? "horizontal" : "vertical");
        CVrxPToolbarButton* pTitle = bar.ButtonAt(0);
        ASSERT_NE(nullptr, dynamic_cast<CVrxPToolbarMenuButton*>(pTitle));
        CVrxPToolbarButton plain(0, -1, pTitle->text);
        plain.parent = &bar;
        plain.textShown = pTitle->textShown;
        plain.imageShown = pTitle->imageShown;
        const CSize sizePlain = plain.MeasureSize(&dc, sizeDefault, bHorizontal);
        const CSize sizeTitle = pTitle->MeasureSize(&dc, sizeDefault, bHorizontal);
        EXPECT_EQ(bHorizontal ? sizePlain.cx + 2 * m - 2 : sizePlain.cx, sizeTitle.cx);
        EXPECT_EQ(bHorizontal ? sizePlain.cy : sizePlain.cy + 2 * m - 2, sizeTitle.cy);
    }
}

// A button without text takes its command's item text from the menu the
// bar shows, and so does an item of a popup opened from the bar; a command
// in no menu has none.
TEST_F(MenuBarFrameTest, AButtonTakesItsTextFromTheShownMenu)
{
    struct Case
    {
        UINT nID;
        bool found;
        const char* text;
    };
    const Case cases[] = {
        {kExit, true, "E&xit"},
        {kGo, true, "Go &there"},
        {999, false, ""},
    };
    bar.OpenItem(0, FALSE);
    CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
    ASSERT_NE(nullptr, pPopup);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        for (CVrxPToolBar* pAsked : {static_cast<CVrxPToolBar*>(&bar), static_cast<CVrxPToolBar*>(pPopup->MenuBar())})
        {
            CVrxPToolbarButton button(c.nID, -1);
            EXPECT_EQ(c.found, pAsked->LoadButtonTextFromResource(button) != FALSE);
            EXPECT_STREQ(c.text, button.text.GetString());
        }
    }
    pPopup->CloseChain();
    windriver::pump();
}
