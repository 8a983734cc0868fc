// A docked toolbar under real mouse input: check boxes, disabled buttons,
// a press dragged off its button, leave tracking, hot tracking across bars
// while a menu is open, mnemonics and the status prompts; and its buttons
// painted by the current look.

#include "foundation/CVrxPGlobals.h"
#include "app/AfxRegisterWndClass.h"
#include "frames/CMiniFrameWnd.h"
#include "panes/CVrxPTabWnd.h"
#include "themes/CVrxPVisualManager.h"
#include "themes/xp/CVrxPVisualManagerXP.h"
#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarCmdUI.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/VrxPTrackMouseLeave.h"
#include "windows/FrameworkMessages.h"

#include "docking/tests/RealInput.h"

#include "MenuTestFrame.h"
#include "MessagePump.h"
#include "WindowDriver.h"
#include "TestMdiFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace
{
const DWORD barStyle = 0x50402808;

// The tests further down also use 305, as otherCommand + 1, and 310 to 312 for menu items; a new
// id has to keep clear of those.
enum : UINT
{
    checkCommand = 301,
    disabledCommand = 302,
    saveCommand = 303,
    otherCommand = 304,
};

// Notes the prompts the bars ask the frame to show.
class PromptFrame : public TestMdiFrame
{
public:
    // The string ids in the order they came, one for each message.
    std::vector<UINT> prompts;

protected:
    // The prompt message is noted and goes no further, so no status text is looked up for it. All
    // other messages take the normal way.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SETMESSAGESTRING)
        {
            prompts.push_back(static_cast<UINT>(wParam));
            return 0;
        }
        return TestMdiFrame::WindowProc(message, wParam, lParam);
    }
};

// Two docked bars in a visible frame, driven mostly by real mouse and keyboard input. Such input
// arrives later through the message queue, so a test sends it, pumps until the expected state
// shows and then checks. What the bars bring about is read from the frame's `commands` and
// `prompts`. The tests need the foreground and the mouse to themselves.
class ToolBarInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "input", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 360)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        for (CVrxPToolBar* pBar : {&first, &second})
        {
            ASSERT_TRUE(pBar->CreateWithDefaultStyle(&frame, barStyle, pBar == &first ? 0xE820 : 0xE821));
            pBar->AllowDocking(CBRS_ALIGN_ANY);
        }
        // Button 0 of the first bar. It starts indeterminate, the state that the check box test
        // leaves with its first click.
        CVrxPToolbarButton check(checkCommand, -1, "Check");
        check.style = CVrxPToolbarButton::styleCheckBox | CVrxPToolbarButton::styleIndeterminate;
        first.InsertButtonCopy(check);
        CVrxPToolbarButton disabled(disabledCommand, -1, "Off");
        // Button 1, disabled from the start.
        disabled.style = CVrxPToolbarButton::styleDisabled;
        first.InsertButtonCopy(disabled);
        // Button 2. It has an image, so its text is not shown and its mnemonic does not answer
        // until a test sets textShown.
        first.InsertButtonCopy(CVrxPToolbarButton(saveCommand, 0, "&Save"));
        second.InsertButtonCopy(CVrxPToolbarButton(otherCommand, -1, "Other"));
        first.AllowDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&first);
        ASSERT_NE(nullptr, first.GetDockSite());
        second.AllowDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&second);
        ASSERT_NE(nullptr, second.GetDockSite());
        frame.ShowWindow(SW_SHOW);
        // Gives the buttons their rectangles, which Centre needs.
        frame.RecalcLayout();
        frame.SetForegroundWindow();
        // The mouse starts away from every bar.
        windriver::send_mouse(0, Below(first));
        // Waits until the frame is in front and painted and no button is hot. A pointer left on a
        // bar by an earlier test would otherwise count as the first hot button.
        windriver::pump_until([&] {
            return ::GetForegroundWindow() == frame.GetSafeHwnd() && windriver::painted(frame.GetSafeHwnd()) &&
                   first.GetHotIndex() == -1 && second.GetHotIndex() == -1;
        });
        // Drops what showing the frame and moving the mouse away have caused, so that a test sees
        // only its own commands and prompts.
        frame.commands.clear();
        frame.prompts.clear();
    }
    void TearDown() override
    {
        // The hook is shared by all bars, so it is removed even when a test stopped halfway.
        CVrxPToolBar::SetHotTrackHook(FALSE);
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    // In screen coordinates, as send_mouse takes them. The button must have been laid out.
    static CPoint Centre(CVrxPToolBar& bar, int nIndex)
    {
        CPoint point = bar.ButtonAt(nIndex)->rect.CenterPoint();
        bar.ClientToScreen(&point);
        return point;
    }
    // A point of the frame's client area well below the bars.
    CPoint Below(CVrxPToolBar&)
    {
        // The bar passed in plays no part: the point is 20 pixels above the lower edge of the
        // frame's client area.
        CRect rect;
        frame.GetClientRect(&rect);
        frame.ClientToScreen(&rect);
        return CPoint(rect.CenterPoint().x, rect.bottom - 20);
    }
    // The click has arrived, and what it brought about has run.
    void Click(CVrxPToolBar& bar, int nIndex)
    {
        // Made before the input is sent, so that it cannot miss the press.
        const windriver::PressWatch press(VK_LBUTTON);
        // The pointer moves onto the button first, as a user's would, then presses and releases at
        // the same point.
        windriver::send_mouse(0, Centre(bar, nIndex));
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, Centre(bar, nIndex));
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, Centre(bar, nIndex));
        windriver::pump_until_pressed(press);
    }

    PromptFrame frame;
    CVrxPToolBar first;
    CVrxPToolBar second;
};
} // namespace

TEST_F(ToolBarInputTest, AClickTurnsAnIndeterminateCheckBoxCheckedAndTheNextUnchecked)
{
    // The first click has to set this flag and clear the indeterminate one, so the mask with both
    // flags must give exactly this value. After the second click both are clear, and so is the
    // pressed flag. Each click sends the command.
    const UINT checked = CVrxPToolbarButton::styleChecked;
    Click(first, 0);
    EXPECT_EQ(checked, first.ButtonAt(0)->style & (checked | CVrxPToolbarButton::styleIndeterminate));
    Click(first, 0);
    EXPECT_EQ(0u, first.ButtonAt(0)->style & (checked | CVrxPToolbarButton::styleIndeterminate | CVrxPToolbarButton::stylePressed));
    EXPECT_EQ((std::vector<UINT>{checkCommand, checkCommand}), frame.commands);
}

TEST_F(ToolBarInputTest, ADisabledButtonIsNeitherHotNorPressed)
{
    windriver::send_mouse(0, Centre(first, 1));
    // Nothing is expected to happen, so there is no state to wait for. The test gives the input
    // time to arrive instead.
    windriver::pump_for(windriver::kInputArrival);
    EXPECT_EQ(-1, first.GetHotIndex());
    Click(first, 1);
    EXPECT_EQ(-1, first.GetPressedIndex());
    EXPECT_TRUE(frame.commands.empty());
}

TEST_F(ToolBarInputTest, APressDraggedOffItsButtonSendsNothingAndLeavesTheStyle)
{
    // The whole style is compared at the end, so any flag the press left behind would show, not
    // just the pressed one.
    const UINT styleBefore = first.ButtonAt(2)->style;
    windriver::send_mouse(0, Centre(first, 2));
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, Centre(first, 2));
    windriver::pump_until([&] { return (first.ButtonAt(2)->style & CVrxPToolbarButton::stylePressed) != 0; });
    EXPECT_NE(0u, first.ButtonAt(2)->style & CVrxPToolbarButton::stylePressed) << "pressed while over it";
    // The button is still held down here: moving off lifts the pressed look, and the release
    // outside must not run the command.
    windriver::send_mouse(0, Below(first));
    windriver::pump_until([&] { return (first.ButtonAt(2)->style & CVrxPToolbarButton::stylePressed) == 0; });
    EXPECT_EQ(0u, first.ButtonAt(2)->style & CVrxPToolbarButton::stylePressed) << "not while off it";
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, Below(first));
    // Waits until the system reports the mouse button as up; the checks after it are about the
    // state after the release.
    windriver::pump_until_key(VK_LBUTTON, false);
    EXPECT_EQ(styleBefore, first.ButtonAt(2)->style);
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_EQ(-1, first.GetPressedIndex());
}

// The command reaches the frame within the release itself, not after the
// messages waiting before it.
TEST_F(ToolBarInputTest, AReleasedClickSendsItsCommandAtOnce)
{
    // Client coordinates, as the mouse messages sent directly to the window carry them.
    const CPoint centre = first.ButtonAt(2)->rect.CenterPoint();
    first.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    first.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
    // Nothing is pumped between the release and this check, so a command that was only posted
    // would not be in the list yet.
    EXPECT_EQ(std::vector<UINT>{saveCommand}, frame.commands);
}

// A press handed to the bar while another window holds the mouse: the bar
// takes the mouse for the press and gives it back with the release.
TEST_F(ToolBarInputTest, AReleasedPressGivesTheMouseBackToTheWindowThatHeldIt)
{
    frame.SetCapture();
    const CPoint centre = first.ButtonAt(2)->rect.CenterPoint();
    // Sent to the bar directly, since real input would go to the frame that has captured the
    // mouse.
    first.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    EXPECT_EQ(first.GetSafeHwnd(), ::GetCapture()) << "the bar holds it while pressed";
    first.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
    // The capture returns to the frame instead of just being released, and the click still runs
    // its command.
    EXPECT_EQ(frame.GetSafeHwnd(), ::GetCapture());
    EXPECT_EQ(std::vector<UINT>{saveCommand}, frame.commands);
    ::ReleaseCapture();
}

// Off its buttons the bar is a handle: dragging from there floats it.
TEST_F(ToolBarInputTest, APressBesideTheButtonsDragsTheBar)
{
    ASSERT_FALSE(second.IsFloatingInMiniFrame());
    CRect rectClient;
    second.GetClientRect(&rectClient);
    // -1 stands for not found. The loop goes from the right edge to the left and stops at the
    // first point that lies on no button; the check after it fails if the buttons fill the bar.
    CPoint press(-1, rectClient.CenterPoint().y);
    for (int x = rectClient.right - 1; x >= rectClient.left && press.x < 0; x--)
        if (second.ButtonIndexAtPoint(CPoint(x, press.y)) < 0)
            press.x = x;
    ASSERT_GE(press.x, 0) << "the bar has room beside its buttons";
    second.ClientToScreen(&press);
    CRect rectFrame;
    frame.GetClientRect(&rectFrame);
    frame.ClientToScreen(&rectFrame);
    // The middle of the frame, far enough from the edges that the bar floats and does not dock
    // again.
    const CPoint away = rectFrame.CenterPoint();
    // One step per timer tick: the drag runs its own loop from the press.
    realinput::Play({{realinput::InputStep::press, press},
                     {realinput::InputStep::move, press + CSize(0, 60)},
                     {realinput::InputStep::move, away},
                     {realinput::InputStep::release, away}});
    // The bar has left its dock, and the press counted as a drag only: no command ran and no
    // button is left pressed.
    EXPECT_TRUE(second.IsFloatingInMiniFrame());
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_EQ(-1, second.GetPressedIndex());
}

TEST_F(ToolBarInputTest, LeavingTheBarClearsItsHotButtonAndShowsTheIdlePrompt)
{
    windriver::send_mouse(0, Centre(first, 2));
    ASSERT_TRUE(windriver::pump_until([&] { return first.GetHotIndex() == 2; }, 2000));
    // Exactly one prompt, although a move can bring several messages: the prompt is sent when the
    // hot button changes.
    EXPECT_EQ(std::vector<UINT>{saveCommand}, frame.prompts) << "the hot button's prompt";
    frame.prompts.clear();
    windriver::send_mouse(0, Below(first));
    EXPECT_TRUE(windriver::pump_until([&] { return first.GetHotIndex() == -1; }, 2000));
    ASSERT_FALSE(frame.prompts.empty());
    // Only the last prompt counts, as it is the one that stays on show.
    EXPECT_EQ(CVrxPToolBar::idleMessageId, frame.prompts.back());
}

// A bar inside a tab window keeps its hot button when the pointer leaves
// while the tab window, or the window holding that, has the keys; with the
// keys anywhere else the highlight goes.
TEST_F(ToolBarInputTest, ABarInATabWindowKeepsItsHighlightWhileTheTabWindowHasTheKeys)
{
    CWnd holder;
    ASSERT_TRUE(holder.CreateEx(0, AfxRegisterWndClass(0), "holder", WS_CHILD | WS_VISIBLE, CRect(20, 90, 320, 190),
                                &frame, 0xE901));
    // Brought above its sibling windows, so that the mouse reaches the bar inside it.
    holder.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    CVrxPTabWnd tabs;
    ASSERT_TRUE(tabs.Create(CVrxPTabWnd::TabStyleRectangular, CRect(0, 0, 300, 100), &holder, 0xE902));
    CVrxPToolBar paged;
    ASSERT_TRUE(paged.CreateWithDefaultStyle(&tabs, barStyle, 0xE822));
    paged.InsertButtonCopy(CVrxPToolbarButton(otherCommand, -1, "Paged"));
    // Not a tab: a tab window hands its focus to its active tab's window.
    paged.SetWindowPos(nullptr, 0, 30, 200, 40, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    const HWND hElsewhere = ::CreateWindowEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 340, 90, 80, 24,
                                             frame.GetSafeHwnd(), NULL, NULL, nullptr);
    ASSERT_NE(HWND(NULL), hElsewhere);
    windriver::pump_until_painted(frame.GetSafeHwnd());
    // The test laid nothing out itself. Centre needs a real rectangle, so this is checked before
    // the mouse is used.
    ASSERT_FALSE(paged.ButtonAt(0)->rect.IsRectEmpty());
    const struct
    {
        const char* name;
        HWND focus;
        bool kept;
    } cases[] = {
        {"the tab window", tabs.GetSafeHwnd(), true},
        {"the window holding it", holder.GetSafeHwnd(), true},
        {"a window elsewhere", hElsewhere, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ::SetFocus(c.focus);
        // The outcome depends on who has the keys, so the round is worth nothing if the focus was
        // not taken.
        ASSERT_EQ(c.focus, ::GetFocus());
        windriver::send_mouse(0, Centre(paged, 0));
        ASSERT_TRUE(windriver::pump_until([&] { return paged.GetHotIndex() == 0; }, 2000));
        windriver::send_mouse(0, Below(first));
        // The result is not checked here, because in the first two rounds the highlight is
        // expected to stay and the wait simply runs out after a second. The next line decides.
        windriver::pump_until([&] { return paged.GetHotIndex() == -1; }, 1000);
        EXPECT_EQ(c.kept ? 0 : -1, paged.GetHotIndex());
        // One more move outside, with time to arrive, so that the input of this round is used up
        // before the focus changes for the next.
        windriver::send_mouse(0, Below(first) + CPoint(4, 0));
        windriver::pump_for(windriver::kInputArrival);
    }
    ::DestroyWindow(hElsewhere);
}

// While a menu is open the bars hear of no leave: the hook alone moves the
// highlight, and no prompt is sent.
TEST_F(ToolBarInputTest, TheHotTrackHookMovesTheHighlightAcrossBarsAndOffThem)
{
    CVrxPToolBar::SetHotTrackHook(TRUE);
    ASSERT_TRUE(CVrxPToolBar::IsHotTrackHookInstalled());
    windriver::send_mouse(0, Centre(first, 2));
    ASSERT_TRUE(windriver::pump_until([&] { return first.GetHotIndex() == 2; }, 2000));
    windriver::send_mouse(0, Centre(second, 0));
    ASSERT_TRUE(windriver::pump_until([&] { return second.GetHotIndex() == 0; }, 2000));
    // The hook has to clear the bar that was left as well as light the one that was entered.
    EXPECT_EQ(-1, first.GetHotIndex());
    windriver::send_mouse(0, Below(first));
    EXPECT_TRUE(windriver::pump_until([&] { return second.GetHotIndex() == -1; }, 2000));
    EXPECT_TRUE(frame.prompts.empty());
    // Makes a button hot again, so that removing the hook has something to clear.
    windriver::send_mouse(0, Centre(second, 0));
    ASSERT_TRUE(windriver::pump_until([&] { return second.GetHotIndex() == 0; }, 2000));
    CVrxPToolBar::SetHotTrackHook(FALSE);
    EXPECT_FALSE(CVrxPToolBar::IsHotTrackHookInstalled());
    EXPECT_EQ(-1, second.GetHotIndex()) << "removing the hook cancels every bar";
}

TEST_F(ToolBarInputTest, AMnemonicRunsItsButtonsCommand)
{
    EXPECT_FALSE(first.HandleMnemonicKey('Q'));
    EXPECT_FALSE(first.HandleMnemonicKey('S')) << "the text is not shown by a button with an image";
    // Changing the flag alone does not touch the map of mnemonics, so the map is built again
    // before S is tried a second time.
    first.ButtonAt(2)->textShown = TRUE;
    first.RebuildMnemonicMap();
    EXPECT_TRUE(first.HandleMnemonicKey('S'));
    // The command is waited for: a mnemonic need not deliver it within the call, as a released
    // click does.
    EXPECT_TRUE(windriver::pump_until([&] { return !frame.commands.empty(); }, 2000));
    EXPECT_EQ(std::vector<UINT>{saveCommand}, frame.commands);
}

// The map follows the labels at every layout: a label shown or changed
// since answers its new mnemonic, and an old one no longer.
TEST_F(ToolBarInputTest, ALabelShownOrChangedAnswersItsMnemonicAfterTheLayout)
{
    first.ButtonAt(2)->textShown = TRUE;
    // The layout takes the place of the explicit rebuild in the test before.
    first.RecalcBarLayout();
    EXPECT_TRUE(first.HandleMnemonicKey('S')) << "shown";
    CVrxPToolbarCmdUI update(&first);
    // Points the update at button 2, the one whose label SetText changes.
    update.m_nIndex = 2;
    update.SetText("&Keep");
    // No layout is called for after SetText, so the new label has to bring its own, at once and
    // without pumping. S, which worked a moment ago, must now be refused.
    EXPECT_FALSE(first.HandleMnemonicKey('S')) << "relabelled";
    EXPECT_TRUE(first.HandleMnemonicKey('K'));
    EXPECT_TRUE(windriver::pump_until([&] { return frame.commands.size() == 2; }));
    // S and K each ran the same button once; the refused S added nothing.
    EXPECT_EQ((std::vector<UINT>{saveCommand, saveCommand}), frame.commands);
}

namespace
{
// Alt held while the key goes down and up, as a user types a mnemonic: the
// key is handled while Alt is still down.
void PressWithAlt(WORD vk)
{
    // Both keys go down in one SendInput call, so no other input can come between them.
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = VK_MENU;
    input[1].ki.wVk = vk;
    ::SendInput(2, input, sizeof(INPUT));
    // Releasing Alt earlier could let the key be handled as a plain one.
    windriver::pump_until_key(vk, true);
    input[0].ki.dwFlags = input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    // After the swap the key goes up first and Alt second, so Alt covers the whole stroke.
    std::swap(input[0], input[1]);
    ::SendInput(2, input, sizeof(INPUT));
}

// A "&Tools" menu button with the items Alpha (310) and Beta (311).
int InsertToolsMenu(CVrxPToolBar& bar, UINT nStyle)
{
    // The menu is destroyed as soon as the button is made, so the button must have read its items
    // by then. The button has command 0, as it opens a menu and runs nothing itself.
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 310, "&Alpha");
    ::AppendMenu(hMenu, MF_STRING, 311, "&Beta");
    CVrxPToolbarMenuButton tools(0, hMenu, -1, "&Tools");
    ::DestroyMenu(hMenu);
    // Without an image and with its text shown, so its mnemonic counts once the map is built again
    // below.
    tools.textShown = TRUE;
    tools.style = nStyle;
    // The index of the copy in the bar, which the tests use from here on; `tools` itself is gone
    // after the return.
    const int nTools = bar.InsertButtonCopy(tools);
    bar.RebuildMnemonicMap();
    return nTools;
}

} // namespace

// A menu button's mnemonic opens its menu with the first item selected,
// so that Enter runs that item.
TEST_F(ToolBarInputTest, AMnemonicOpensItsMenuButtonAtTheFirstItem)
{
    // Index 1, after the plain button Other.
    const int nTools = InsertToolsMenu(second, 0);
    second.RecalcBarLayout();
    frame.RecalcLayout();
    frame.SetForegroundWindow();
    windriver::pump();

    PressWithAlt('T');
    ASSERT_TRUE(windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() != nullptr; }, 3000));
    int nOpen = -1;
    // Returns the button whose menu is open and, when given an address, stores its index there.
    EXPECT_EQ(second.ButtonAt(nTools), second.FindOpenMenuButton(&nOpen));
    EXPECT_EQ(nTools, nOpen);
    EXPECT_EQ(nTools, second.GetKeyboardIndex());
    // Opened from the keyboard, the menu starts with Alpha selected; that is what lets Enter run
    // 310 with no arrow key before it.
    EXPECT_EQ(0, CVrxPPopupMenu::ActivePopup()->MenuBar()->GetHotIndex());
    EXPECT_TRUE(frame.commands.empty());

    PressKey(VK_RETURN);
    EXPECT_TRUE(windriver::pump_until([&] { return !frame.commands.empty(); }, 3000));
    EXPECT_EQ(std::vector<UINT>{310}, frame.commands);
    EXPECT_EQ(nullptr, second.FindOpenMenuButton());
}

// A disabled menu button is pressed and opens: its items decide.
TEST_F(ToolBarInputTest, ADisabledMenuButtonStillOpensItsMenu)
{
    // The flag is the button's whole style. The plain disabled button of the first bar, in
    // contrast, ignores a click.
    const int nTools = InsertToolsMenu(second, CVrxPToolbarButton::styleDisabled);
    second.RecalcBarLayout();
    frame.RecalcLayout();
    windriver::pump();
    Click(second, nTools);
    ASSERT_TRUE(windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() != nullptr; }, 3000));
    EXPECT_EQ(second.ButtonAt(nTools), second.FindOpenMenuButton());
    // Closes the whole chain of popups, so that no menu stays open when the frame is destroyed.
    CVrxPPopupMenu::ActivePopup()->CloseChain();
    windriver::pump();
}

// The window system taking the mouse from the bar (a dialog coming up, help
// mode ending) closes the menu the bar has open.
TEST_F(ToolBarInputTest, CancelModeClosesTheMenuOpenFromTheBar)
{
    const int nTools = InsertToolsMenu(second, 0);
    second.RecalcBarLayout();
    frame.RecalcLayout();
    windriver::pump();
    Click(second, nTools);
    ASSERT_TRUE(windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() != nullptr; }, 3000));
    // The handle is taken while the popup exists; afterwards only the handle is used, to ask
    // whether the window is gone.
    const HWND hPopup = CVrxPPopupMenu::ActivePopup()->GetSafeHwnd();
    // Sent, with no pumping after it, so the menu has to be closed when the call returns.
    second.SendMessage(WM_CANCELMODE);
    EXPECT_EQ(nullptr, second.FindOpenMenuButton());
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
}

// With one menu button's menu open, pointing at another menu button of
// the same bar opens that one's menu instead; pointing at a plain button
// closes the menu.
TEST_F(ToolBarInputTest, PointingAtAnotherMenuButtonWhileAMenuIsOpenSwitchesMenus)
{
    // The bar then has Other at 0 and the two menus at 1 and 2. Both have the same label and
    // items, which does no harm, since the test goes by index.
    const int nFirst = InsertToolsMenu(second, 0);
    const int nSecond = InsertToolsMenu(second, 0);
    second.RecalcBarLayout();
    frame.RecalcLayout();
    windriver::pump();
    Click(second, nFirst);
    ASSERT_TRUE(windriver::pump_until([&] { return second.FindOpenMenuButton() == second.ButtonAt(nFirst); }, 3000));
    windriver::send_mouse(0, Centre(second, nSecond));
    ASSERT_TRUE(windriver::pump_until([&] { return second.FindOpenMenuButton() == second.ButtonAt(nSecond); }, 3000))
        << "the second menu opens";
    // Finding the second menu open is not enough: the first button must know that its own popup
    // has closed.
    EXPECT_FALSE(static_cast<CVrxPToolbarMenuButton*>(second.ButtonAt(nFirst))->IsPopupOpen());
    EXPECT_EQ(nSecond, second.GetHotIndex());
    windriver::send_mouse(0, Centre(second, 0));
    EXPECT_TRUE(windriver::pump_until([&] { return second.FindOpenMenuButton() == nullptr; }, 3000))
        << "a plain button closes it";
    // Nothing is open if the check above held. If it failed, this clears up for the tests that
    // follow.
    if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
        pOpen->CloseChain();
    windriver::pump();
}

// Left and Right in a menu opened from a toolbar go to that bar's previous
// and next menu buttons, round its ends, past its plain buttons.
TEST_F(ToolBarInputTest, LeftAndRightInAToolbarsMenuOpenItsNeighbouringMenus)
{
    const int nFirst = InsertToolsMenu(second, 0);
    const int nSecond = InsertToolsMenu(second, 0);
    second.RecalcBarLayout();
    frame.RecalcLayout();
    windriver::pump();
    Click(second, nFirst);
    ASSERT_TRUE(windriver::pump_until([&] { return second.FindOpenMenuButton() == second.ButtonAt(nFirst); }, 3000));
    // With menus at 1 and 2 and the plain button at 0, Right goes from 1 to 2, then round the end
    // and past 0 to 1. Left does the same the other way.
    const struct
    {
        WORD key;
        int open;
    } steps[] = {{VK_RIGHT, nSecond}, {VK_RIGHT, nFirst}, {VK_LEFT, nSecond}, {VK_LEFT, nFirst}};
    for (const auto& step : steps)
    {
        PressKey(step.key);
        EXPECT_TRUE(windriver::pump_until([&] {
            CVrxPPopupMenu* pActive = CVrxPPopupMenu::ActivePopup();
            // The button alone could already be the new one while the old popup is still active,
            // so the popup is asked for its opener too. The next key then goes to the right menu.
            return second.FindOpenMenuButton() == second.ButtonAt(step.open) && pActive != nullptr &&
                   pActive->openingButton == second.ButtonAt(step.open);
        })) << "key " << step.key << " opens the menu of button " << step.open;
    }
    if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
        pOpen->CloseChain();
    windriver::pump();

    // Right on a plain item of a submenu climbs to the bar's next menu.
    HMENU hLeaf = ::CreatePopupMenu();
    ::AppendMenu(hLeaf, MF_STRING, 312, "&Leaf");
    // Attaching the leaf menu hands it over: destroying the branch menu destroys it as well, so it
    // has no call of its own.
    HMENU hBranch = ::CreatePopupMenu();
    ::AppendMenu(hBranch, MF_POPUP, reinterpret_cast<UINT_PTR>(hLeaf), "&Sub");
    CVrxPToolbarMenuButton branch(0, hBranch, -1, "&Branch");
    ::DestroyMenu(hBranch);
    branch.textShown = TRUE;
    // Index 3, the last button, so Left from the menu at 1 passes the plain button at 0 and comes
    // to it.
    const int nBranch = second.InsertButtonCopy(branch);
    second.RecalcBarLayout();
    frame.RecalcLayout();
    windriver::pump();
    Click(second, nFirst);
    ASSERT_TRUE(windriver::pump_until([&] { return second.FindOpenMenuButton() == second.ButtonAt(nFirst); }, 3000));
    PressKey(VK_LEFT);
    ASSERT_TRUE(windriver::pump_until([&] { return second.FindOpenMenuButton() == second.ButtonAt(nBranch); }))
        << "Left from the first menu goes round to the last";
    // Down goes to Sub, the only item, and Right opens its submenu.
    PressKey(VK_DOWN);
    PressKey(VK_RIGHT);
    ASSERT_TRUE(windriver::pump_until([&] {
        CVrxPPopupMenu* pActive = CVrxPPopupMenu::ActivePopup();
        // An owner popup marks the active one as a submenu, and hot index 0 is Leaf.
        return pActive != nullptr && pActive->FindOwnerPopup() != nullptr && pActive->MenuBar()->GetHotIndex() == 0;
    })) << "Sub opens at Leaf";
    // Leaf has no submenu to open, so Right leaves both popups and goes on from the branch at 3,
    // round the end, to the menu at 1.
    PressKey(VK_RIGHT);
    EXPECT_TRUE(windriver::pump_until([&] {
        CVrxPPopupMenu* pActive = CVrxPPopupMenu::ActivePopup();
        // No owner popup: the active menu was opened by the bar and is not a submenu of the old
        // chain.
        return second.FindOpenMenuButton() == second.ButtonAt(nFirst) && pActive != nullptr &&
               pActive->FindOwnerPopup() == nullptr;
    })) << "the first menu opens in place of the branch's chain";
    if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
        pOpen->CloseChain();
    windriver::pump();
}

// The gripper of a docked bar is its handle: the size-all cursor shows
// over it, the arrow over the buttons.
TEST_F(ToolBarInputTest, TheSizeAllCursorShowsOverTheGripper)
{
    CRect rectWindow;
    first.GetWindowRect(&rectWindow);
    CRect rectClient;
    first.GetClientRect(&rectClient);
    first.ClientToScreen(&rectClient);
    // The gripper lies outside the client area, between the window's left edge and the client's.
    // It must be wider than 3 pixels for the point 2 pixels in, used below, to fall on it.
    ASSERT_GT(rectClient.left - rectWindow.left, 3) << "a gripper before the buttons";
    const HCURSOR hSizeAll = VrxPGlobals().cursorMove;
    // Handles can be compared here because LoadCursor returns the same shared handle each time for
    // a system cursor.
    ASSERT_EQ(::LoadCursor(NULL, IDC_SIZEALL), hSizeAll) << "loaded when the bar was made";
    ASSERT_NE(HCURSOR(NULL), VrxPGlobals().cursorSplitHorz);
    ASSERT_NE(HCURSOR(NULL), VrxPGlobals().cursorSplitVert);
    windriver::send_mouse(0, CPoint(rectWindow.left + 2, rectClient.CenterPoint().y));
    EXPECT_TRUE(windriver::pump_until([&] { return ::GetCursor() == hSizeAll; }, 2000));
    windriver::send_mouse(0, Centre(first, 2));
    // Only checks that the size-all cursor is gone, since that is what the gripper alone may show.
    EXPECT_TRUE(windriver::pump_until([&] { return ::GetCursor() != hSizeAll; }, 2000));
}

TEST_F(ToolBarInputTest, TheHotButtonIsFramedByTheCurrentLook)
{
    // Chosen for the whole program, so it is taken back at the end of the test.
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManagerXP));
    auto* pLook = dynamic_cast<CVrxPVisualManagerXP*>(CVrxPVisualManager::Instance());
    ASSERT_NE(nullptr, pLook);
    windriver::send_mouse(0, Centre(second, 0));
    ASSERT_TRUE(windriver::pump_until([&] { return second.GetHotIndex() == 0; }, 2000));
    // Paints at once, so that the pixels read next show the hot look.
    second.RedrawWindow();
    HDC hDC = ::GetDC(second.m_hWnd);
    const CRect& rect = second.ButtonAt(0)->rect;
    // The top left pixel of the button belongs to the frame.
    const COLORREF corner = ::GetPixel(hDC, rect.left, rect.top);
    // Two pixels in from the left and from the bottom: the last row is bottom - 1, so bottom - 3
    // is past a frame one pixel wide.
    const COLORREF inside = ::GetPixel(hDC, rect.left + 2, rect.bottom - 3);
    ::ReleaseDC(second.m_hWnd, hDC);
    EXPECT_EQ(pLook->highlightFrameColor, corner);
    EXPECT_NE(pLook->highlightFrameColor, inside) << "the face inside is filled, not framed";
    CVrxPVisualManager::SelectClass(nullptr);
}

TEST(ToolBarPromptTest, CommandsMapToTheirStatusStrings)
{
    // In the system range the prompt is 0xEF00 plus the offset from 0xF000 divided by 16. For
    // 0xF120 the offset 0x120 gives 0x12, so 0xEF12; for 0xF1EF the offset 0x1EF gives 0x1E, the
    // low digit being dropped. 0xF1F0 is the first value past the range and comes back unchanged,
    // as does 57603, which lies below it.
    const struct
    {
        UINT command;
        UINT prompt;
    } cases[] = {
        {0xF000, 0xEF00},          // the first system command
        {0xF120, 0xEF12},          // restore
        {0xF1EF, 0xEF1E},          // the last system command
        {static_cast<UINT>(-1), CVrxPToolBar::idleMessageId},
        {static_cast<UINT>(-20), CVrxPToolBar::idleMessageId},
        {0xFF00, 0xEF1F},          // the framework's reserved ids
        {57603, 57603},
        {0xF1F0, 0xF1F0},          // past the system range, below the reserved ids
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.prompt, CVrxPToolBar::PromptStringId(c.command)) << std::hex << c.command;
}

TEST(TrackMouseLeaveTest, RefusesShortRecordsOtherFlagsAndDeadWindows)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "STATIC", "leave", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    // A valid record. The two copies below differ from it in one field each, so a refusal can only
    // come from that field.
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, wnd.m_hWnd, 0};
    TRACKMOUSEEVENT shortRecord = track;
    // Shorter than the structure, whose size is 16 bytes in a 32-bit program and 24 in a 64-bit
    // one.
    shortRecord.cbSize = 12;
    TRACKMOUSEEVENT hoverOnly = track;
    hoverOnly.dwFlags = TME_HOVER;
    EXPECT_EQ(0u, EmulateTrackMouseLeave(&shortRecord));
    EXPECT_EQ(0u, EmulateTrackMouseLeave(&hoverOnly));
    EXPECT_EQ(0u, EmulateTrackMouseLeave(nullptr));
    EXPECT_NE(0u, EmulateTrackMouseLeave(&track));
    wnd.DestroyWindow();
    // The same record that was accepted before: it still holds the old handle, which no longer
    // names a window.
    EXPECT_EQ(0u, EmulateTrackMouseLeave(&track));
}

// A child window over the client area counts as outside.
TEST(TrackMouseLeaveTest, TheCursorOnAChildWindowPostsTheLeave)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "STATIC", "leave", WS_POPUP | WS_VISIBLE, CRect(100, 100, 300, 300), nullptr, 0));
    CWnd child;
    // Covers the right half of the parent: client x from 100 to 200 is 200 to 300 on the screen.
    // The cursor at 150 is on the parent itself, at 250 on the child, although still inside the
    // parent's rectangle.
    ASSERT_TRUE(child.CreateEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, CRect(100, 0, 200, 200), &parent, 1));
    ::SetCursorPos(150, 200);
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, parent.m_hWnd, 0};
    ASSERT_NE(0u, EmulateTrackMouseLeave(&track));
    MSG msg;
    ::Sleep(250);
    EXPECT_FALSE(::PeekMessage(&msg, parent.m_hWnd, WM_MOUSELEAVE, WM_MOUSELEAVE, PM_NOREMOVE))
        << "no leave while the cursor rests on the window";
    ::SetCursorPos(250, 200);
    bool bLeft = false;
    // Pumps by hand for at most two seconds. Messages are dispatched as well as looked at, because
    // a timer works only when its messages are. The unsigned subtraction stays right when the tick
    // count wraps round.
    for (DWORD dwStart = ::GetTickCount(); !bLeft && ::GetTickCount() - dwStart < 2000;)
    {
        while (::PeekMessage(&msg, parent.m_hWnd, 0, 0, PM_REMOVE))
        {
            bLeft = bLeft || msg.message == WM_MOUSELEAVE;
            ::DispatchMessage(&msg);
        }
        ::Sleep(10);
    }
    EXPECT_TRUE(bLeft);
    parent.DestroyWindow();
}

// A window's own timers (a menu's close timer is 2, the value of
// TME_LEAVE) and the emulation's timer live side by side, whichever starts
// first: the window's timer keeps ticking to the window and the leave still
// comes.
TEST(TrackMouseLeaveTest, TheWindowsOwnTimersAndTheLeaveTimerLiveSideBySide)
{
    // SetTimer with an id the window already uses replaces that timer. Had the emulation used this
    // id too, whichever timer came second would have ended the first, so the test tries both
    // orders.
    const UINT_PTR ownTimer = TME_LEAVE;
    for (const bool bOwnFirst : {true, false})
    {
        SCOPED_TRACE(bOwnFirst ? "the window's timer first" : "the leave timer first");
        CWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, "STATIC", "leave", WS_POPUP | WS_VISIBLE, CRect(100, 100, 300, 300), nullptr, 0));
        ::SetCursorPos(200, 200);
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, wnd.m_hWnd, 0};
        if (bOwnFirst)
            ASSERT_NE(0u, ::SetTimer(wnd.m_hWnd, ownTimer, 20, nullptr));
        ASSERT_NE(0u, EmulateTrackMouseLeave(&track));
        if (!bOwnFirst)
            ASSERT_NE(0u, ::SetTimer(wnd.m_hWnd, ownTimer, 20, nullptr));
        bool bOwnTicked = false;
        bool bLeft = false;
        // Notes both events whichever one it is waiting for, so a tick or a leave that comes early
        // is not lost. It gives up after two seconds, and the checks after each call tell whether
        // the event came.
        const auto pump = [&](const std::function<bool()>& done) {
            MSG msg;
            for (DWORD dwStart = ::GetTickCount(); !done() && ::GetTickCount() - dwStart < 2000;)
            {
                while (::PeekMessage(&msg, wnd.m_hWnd, 0, 0, PM_REMOVE))
                {
                    // The own timer was set without a callback, so its message carries 0 in
                    // lParam; this tells it from a timer that has one.
                    bOwnTicked = bOwnTicked || (msg.message == WM_TIMER && msg.wParam == ownTimer && msg.lParam == 0);
                    bLeft = bLeft || msg.message == WM_MOUSELEAVE;
                    ::DispatchMessage(&msg);
                }
                ::Sleep(10);
            }
        };
        // The cursor still rests in the middle of the window, so this waits for the window's timer
        // while the leave timer is running too.
        pump([&] { return bOwnTicked; });
        EXPECT_TRUE(bOwnTicked);
        ::SetCursorPos(400, 400);
        // The cursor is now outside the window, which ends at 300, so the leave is due even though
        // the other timer goes on ticking.
        pump([&] { return bLeft; });
        EXPECT_TRUE(bLeft);
        wnd.DestroyWindow();
    }
}

TEST_F(ToolBarInputTest, ClickedAndKeyedCommandsAreCountedForTheShortenedMenus)
{
    CVrxPCommandUsage& usage = CVrxPCommandUsage::Global();
    // The counts are kept for the whole program and the clicks of earlier tests are in them, so
    // they are reset at both ends of this test.
    usage.Reset();
    Click(first, 2);
    Click(first, 1);
    EXPECT_EQ(1u, usage.GetCount(saveCommand));
    EXPECT_EQ(0u, usage.GetCount(disabledCommand)) << "a disabled button runs nothing";
    // Running a button from the keyboard counts like a click, so the count goes from 1 to 2.
    EXPECT_TRUE(first.ExecuteByKeyboard(first.ButtonAt(2)));
    EXPECT_EQ(2u, usage.GetCount(saveCommand));

    CList<UINT, UINT> basic;
    // With a list of basic commands in place, a command is rarely used when it is neither in the
    // list nor used often enough: save has been used twice, check not at all, and other is in the
    // list.
    basic.AddTail(otherCommand);
    CVrxPToolBar::ReplaceBasicCommands(basic);
    EXPECT_FALSE(CVrxPToolBar::IsRarelyUsedCommand(saveCommand));
    EXPECT_TRUE(CVrxPToolBar::IsRarelyUsedCommand(checkCommand));
    EXPECT_FALSE(CVrxPToolBar::IsRarelyUsedCommand(otherCommand)) << "a basic command";
    CVrxPToolBar::RecordCommandUse(otherCommand);
    EXPECT_EQ(0u, usage.GetCount(otherCommand)) << "basic commands are not counted";
    // Sets the flag directly instead of calling SetCustomizeMode, so nothing but the flag changes.
    // It is put back before the next check, which would otherwise pass because of it.
    CVrxPToolBar::customizeMode = TRUE;
    EXPECT_FALSE(CVrxPToolBar::IsRarelyUsedCommand(checkCommand)) << "customise mode hides nothing";
    CVrxPToolBar::customizeMode = FALSE;
    // Also restores the empty list for later tests.
    CVrxPToolBar::ReplaceBasicCommands(CList<UINT, UINT>());
    EXPECT_FALSE(CVrxPToolBar::IsRarelyUsedCommand(checkCommand)) << "no basic list hides nothing";
    usage.Reset();
}

// Notes the double clicks it is given.
class CDoubleClickedTestButton : public CVrxPToolbarButton
{
    // Gives the class run-time creation, so that an object of this same class can be made from its
    // class record.
    DECLARE_DYNCREATE(CDoubleClickedTestButton)
public:
    void HandleDoubleClick(CWnd* pBar) override
    {
        clickedOn = pBar;
        doubleClicks++;
    }
    // Static, because the bar holds a copy of the button: the test's own object is never clicked
    // and would count nothing.
    static int doubleClicks;
    static CWnd* clickedOn;
};
IMPLEMENT_DYNCREATE(CDoubleClickedTestButton, CVrxPToolbarButton)
int CDoubleClickedTestButton::doubleClicks = 0;
CWnd* CDoubleClickedTestButton::clickedOn = nullptr;

// A user double-clicks a button: the button hears of it and the second
// click presses it as the first did, so its command runs twice.
TEST_F(ToolBarInputTest, ADoubleClickIsTheButtonsAndPressesItAgain)
{
    CDoubleClickedTestButton button;
    // An id none of the fixture's buttons has, so both commands noted at the end come from this
    // button.
    button.commandId = otherCommand + 1;
    button.text = "Twice";
    const int nIndex = second.InsertButtonCopy(button);
    ASSERT_GE(nIndex, 0);
    second.RecalcBarLayout();
    frame.RecalcLayout();
    windriver::pump();
    // Static counts outlive a test, so they start from 0 here.
    CDoubleClickedTestButton::doubleClicks = 0;
    const CPoint point = Centre(second, nIndex);
    windriver::send_mouse(0, point);
    // Two presses at one point without a pause. Windows reports the second as a double click, to
    // windows whose class asks for that, in place of a second plain press.
    for (int i = 0; i < 2; i++)
    {
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    }
    ASSERT_TRUE(windriver::pump_until([&] { return frame.commands.size() == 2; }, 5000));
    // One double click but two commands: the second press tells the button of the double click and
    // still works as a press.
    EXPECT_EQ(1, CDoubleClickedTestButton::doubleClicks);
    EXPECT_EQ(&second, CDoubleClickedTestButton::clickedOn);
    EXPECT_EQ((std::vector<UINT>{otherCommand + 1, otherCommand + 1}), frame.commands);
}

namespace
{
class UnclosableBar : public CVrxPToolBar
{
public:
    BOOL CanBeClosed() const override { return FALSE; }
};
} // namespace

// A bar held by a framework mini frame with a system menu: the frame offers
// no sizing, minimising or maximising, and no closing of a bar that cannot
// be closed.
TEST(ToolBarMiniFrameTest, TheMiniFramesSystemMenuFitsTheBar)
{
    struct Case
    {
        const char* name;
        BOOL bClosable;
    };
    for (const Case& k : {Case{"a bar that can be closed", TRUE}, Case{"a bar that cannot", FALSE}})
    {
        CMiniFrameWnd* pMini = new CMiniFrameWnd;
        ASSERT_TRUE(pMini->Create(nullptr, "mini", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
                                  CRect(100, 100, 300, 200), nullptr))
            << k.name;
        CVrxPToolBar closable;
        UnclosableBar unclosable;
        // Both bars exist in each round, but only the chosen one gets a window. The reference has
        // the base type, so the override is reached only because CanBeClosed is virtual.
        CVrxPToolBar& bar = k.bClosable ? closable : unclosable;
        ASSERT_TRUE(bar.CreateWithDefaultStyle(pMini, barStyle, 0xE830)) << k.name;
        bar.InsertButtonCopy(CVrxPToolbarButton(saveCommand, -1, "Save"));
        bar.SetWindowPos(nullptr, 0, 0, 120, 30, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
        // FALSE gives the window's own copy of the system menu, the one that may have been
        // changed.
        HMENU hSystemMenu = ::GetSystemMenu(pMini->GetSafeHwnd(), FALSE);
        ASSERT_NE(nullptr, hSystemMenu) << k.name;
        // GetMenuState returns -1 for an item that does not exist, so these three must have been
        // removed and not just greyed.
        for (UINT nGone : {static_cast<UINT>(SC_SIZE), static_cast<UINT>(SC_MINIMIZE), static_cast<UINT>(SC_MAXIMIZE)})
            EXPECT_EQ(static_cast<UINT>(-1), ::GetMenuState(hSystemMenu, nGone, MF_BYCOMMAND)) << k.name << " " << nGone;
        const UINT nClose = ::GetMenuState(hSystemMenu, SC_CLOSE, MF_BYCOMMAND);
        ASSERT_NE(static_cast<UINT>(-1), nClose) << k.name;
        // Close stays in the menu in both rounds and is greyed only for the bar that refuses to be
        // closed.
        EXPECT_EQ(!k.bClosable, (nClose & MF_GRAYED) != 0) << k.name;
        // The bar goes first, while its parent frame still exists.
        bar.DestroyWindow();
        pMini->DestroyWindow();
    }
}
