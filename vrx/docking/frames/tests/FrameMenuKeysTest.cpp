// The keys, accelerator commands and menus that pass through a library
// frame, single-document and MDI alike: mnemonics of the menu bar, keys
// swallowed while minimised, accelerators counted and dropped while
// customising, Escape leaving full screen, menus refused while the docking
// guide shows, the mouse while a menu is open, the bar that opens a menu
// holding the focus, and the toolbars' large-icons option read before the
// frame makes its bars.

#include "app/CCmdUI.h"
#include "app/CWinApp.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/frames/CVrxPFrameWnd.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "foundation/CVrxPWorkspace.h"
#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "MessagePump.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <vector>

namespace
{
// The registry key under HKEY_CURRENT_USER that the fixture deletes before and after each test, so
// no stored setting passes from one test to the next.
const char testRoot[] = "Software\\korvo vrx frame keys tests";
const char fullScreenProfile[] = "Full screen";
// Start of the sixteen command ids, 0x8100 to 0x810F, that KeysFrame answers itself. A test's
// command has to lie in this range to be noted.
const UINT firstCommand = 0x8100;
const UINT menuBarId = 0xE806;
const UINT toolbarId = 0xE820;

// Handles the test's commands and notes them; notes whether toolbars were
// to have large icons when its window was created.
template <class Frame>
class KeysFrame : public Frame
{
public:
    // With automatic enabling off, the frame does not grey menu items merely because no handler is
    // found for them.
    KeysFrame() { this->m_bAutoMenuEnable = FALSE; }

    std::vector<UINT> commands;
    // Stays -1 until WM_CREATE arrives, so a window that was never created can be told from one
    // created with small icons, which gives 0.
    int largeIconsAtCreate = -1;

    // Stands in for a message map: it claims the test's ids for updates, queries and commands
    // alike and leaves other ids to the frame class.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (nID < firstCommand || nID >= firstCommand + 0x10)
            return Frame::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
        if (nCode == CN_UPDATE_COMMAND_UI && pExtra != nullptr)
            static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
        // A non-null pHandlerInfo only asks whether a handler exists. Skipping it keeps a query
        // from being noted as a command that ran.
        if (nCode == CN_COMMAND && pHandlerInfo == nullptr)
            commands.push_back(nID);
        return TRUE;
    }

protected:
    // A frame window of the MFC kind deletes itself here. This one is a member of the fixture, so
    // the default would free memory that was not allocated on its own.
    void PostNcDestroy() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Read before the base class handles WM_CREATE, so the value is the one in force before
        // the frame's own creation code makes any bars.
        if (message == WM_CREATE)
            largeIconsAtCreate = CVrxPToolBar::largeIcons ? 1 : 0;
        return Frame::WindowProc(message, wParam, lParam);
    }
};

// A button that hosts a control, as a combo box button does.
class HostingButton : public CVrxPToolbarButton
{
public:
    explicit HostingButton(HWND hHosted) : CVrxPToolbarButton(firstCommand + 9, -1, "Find"), m_hHosted(hHosted) {}
    // Tells the toolbar which window the button stands for. The handle is only lent: the test
    // creates and destroys the control.
    HWND HostedWindowHandle() const override { return m_hHosted; }

private:
    HWND m_hHosted;
};

// Builds a key press as a message loop would fetch it. The 1 in lParam is a repeat count of one;
// the other bits stay clear.
MSG KeyDown(HWND hWnd, UINT vk)
{
    MSG msg = {};
    msg.hwnd = hWnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = vk;
    msg.lParam = 1;
    return msg;
}

// Fixture for both kinds of frame. The constructor makes only the C++ objects; a test calls Open
// to create the windows, or creates the frame itself when the moment of creation matters. TearDown
// copes with either, and with a test that stopped halfway.
template <class Frame>
class FrameMenuKeysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
        // The option is static and shared by all toolbars in the process, so it is set at both
        // ends of a test.
        CVrxPToolBar::SetLargeIcons(FALSE);
    }
    void TearDown() override
    {
        // An open menu is closed first, while the frame and bars it belongs to still exist.
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->CloseChain();
        // Also static: a test that stops while customising would otherwise leave the next one
        // dropping its commands.
        CVrxPToolBar::customizeMode = FALSE;
        // There may be no window left, as when a test has destroyed the frame itself.
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
        // Once the menu bar has taken over, the menu is no longer attached to the frame and does
        // not go with its window. Destroying it also destroys the File and Edit submenus.
        if (hMenu != NULL)
            ::DestroyMenu(hMenu);
        CVrxPToolBar::SetLargeIcons(FALSE);
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
    }

    // The frame with a view, a docked toolbar and, when asked, a menu
    // (&File, &Edit) that a menu bar shows.
    void Open(BOOL bMenuBar)
    {
        ASSERT_TRUE(frame.Create(nullptr, "keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 50, 550, 450)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        // A plain edit control serves as the view. The id AFX_IDW_PANE_FIRST marks the child that
        // gets the space left by the bars in a single-document frame.
        ASSERT_TRUE(view.Create("EDIT", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &frame, AFX_IDW_PANE_FIRST));
        if (bMenuBar)
        {
            HMENU hFile = ::CreatePopupMenu();
            ::AppendMenu(hFile, MF_STRING, firstCommand, "&New");
            HMENU hEdit = ::CreatePopupMenu();
            ::AppendMenu(hEdit, MF_STRING, firstCommand + 1, "&Copy");
            // The menu is attached to the frame before the menu bar is created and docked, so the
            // bar finds it there to take over.
            hMenu = ::CreateMenu();
            ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "&File");
            ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hEdit), "&Edit");
            ::SetMenu(frame.GetSafeHwnd(), hMenu);
            ASSERT_TRUE(menuBar.CreateWithDefaultStyle(&frame, 0x50402808, menuBarId));
            Dock(menuBar);
        }
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, toolbarId));
        Dock(bar);
        frame.RecalcLayout();
        frame.SetForegroundWindow();
        view.SetFocus();
        // Waits for both the focus and the first painting, since the tests send keys to the view
        // and read button positions.
        windriver::pump_until(
            [this] { return ::GetFocus() == view.GetSafeHwnd() && windriver::painted(frame.GetSafeHwnd()); });
    }

    // The order matters: the bar is made dockable, then made known to the frame's manager, then
    // docked by that manager.
    void Dock(CVrxPToolBar& toolBar)
    {
        toolBar.AllowDocking(CBRS_ALIGN_ANY);
        frame.GetBarManager().AddBar(&toolBar);
        frame.GetBarManager().DockControlBar(&toolBar, 0, nullptr);
    }

    // Hands the frame a key meant for the view, without dispatching it. TRUE means the frame took
    // the key; FALSE means it would go on to the view.
    BOOL PassKey(UINT vk)
    {
        MSG msg = KeyDown(view.GetSafeHwnd(), vk);
        return frame.PreTranslateMessage(&msg);
    }

    KeysFrame<Frame> frame;
    CWnd view;
    CVrxPMenuBar menuBar;
    CVrxPToolBar bar;
    HMENU hMenu = NULL;
};

using FrameKinds = ::testing::Types<CVrxPFrameWnd, CVrxPMDIFrameWnd>;
// Runs every typed test once per frame class. The base class then depends on the type, which is
// why the test bodies reach members through this->.
TYPED_TEST_SUITE(FrameMenuKeysTest, FrameKinds);

TYPED_TEST(FrameMenuKeysTest, AMenuBarMnemonicOpensItsMenuAndAnswersTheMenuCharacter)
{
    this->Open(TRUE);
    EXPECT_EQ(NULL, ::GetMenu(this->frame.GetSafeHwnd())) << "the menu bar shows the menu";
    ASSERT_EQ(2, this->menuBar.ButtonCount());
    // The lower-case 'e' has to match "&Edit", so case must not matter. The same answer is used
    // below as the sign that a mnemonic was found.
    EXPECT_EQ(static_cast<LRESULT>(0xFFFF0002u),
              this->frame.SendMessage(WM_MENUCHAR, MAKEWPARAM('e', MF_POPUP), reinterpret_cast<LPARAM>(this->hMenu)));
    CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup();
    ASSERT_NE(nullptr, pOpen);
    EXPECT_EQ(this->menuBar.ButtonAt(1), pOpen->openingButton) << "Edit's menu opened";
    pOpen->CloseChain();
    // Waits until the menu is really gone, or the check after 'q' could see this one still open.
    windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });

    // Neither title has Q as its mnemonic, so the answer must differ and no menu may open.
    EXPECT_NE(static_cast<LRESULT>(0xFFFF0002u),
              this->frame.SendMessage(WM_MENUCHAR, MAKEWPARAM('q', MF_POPUP), reinterpret_cast<LPARAM>(this->hMenu)));
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
}

// Another window taking the activation closes no menu by itself; the menu
// bar at least shows no title as chosen any more.
TYPED_TEST(FrameMenuKeysTest, DeactivatedWhileAMenuIsOpenTheMenuBarLetsGoOfItsTitle)
{
    this->Open(TRUE);
    ASSERT_EQ(static_cast<LRESULT>(0xFFFF0002u),
              this->frame.SendMessage(WM_MENUCHAR, MAKEWPARAM('e', MF_POPUP), reinterpret_cast<LPARAM>(this->hMenu)));
    ASSERT_NE(nullptr, CVrxPPopupMenu::ActivePopup());
    // Edit must be the hot title first; otherwise the null below would prove nothing.
    ASSERT_EQ(this->menuBar.ButtonAt(1), this->menuBar.HotButton());
    // Only the message is sent. The real activation does not change, so the result is the frame's
    // handling of WM_ACTIVATE alone.
    this->frame.SendMessage(WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
    EXPECT_EQ(nullptr, this->menuBar.HotButton());
}

TYPED_TEST(FrameMenuKeysTest, AMinimisedFrameSwallowsEveryKey)
{
    this->Open(FALSE);
    // The same key passes while the frame is shown normally, so the TRUE below is due to the
    // minimising.
    EXPECT_FALSE(this->PassKey('A'));
    this->frame.ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(this->frame.IsIconic());
    EXPECT_TRUE(this->PassKey('A'));
    EXPECT_TRUE(this->PassKey(VK_RETURN));
}

TYPED_TEST(FrameMenuKeysTest, AcceleratorCommandsCountAndAreDroppedWhileCustomisingOrMinimised)
{
    this->Open(FALSE);
    struct Case
    {
        const char* what;
        BOOL customising;
        BOOL minimised;
        BOOL runs;
    };
    const Case cases[] = {
        {"plain", FALSE, FALSE, TRUE},
        {"customising", TRUE, FALSE, FALSE},
        {"minimised", FALSE, TRUE, FALSE},
    };
    for (const Case& c : cases)
    {
        this->frame.commands.clear();
        // Set anew for every case, so that one case does not inherit the window state of another.
        this->frame.ShowWindow(c.minimised ? SW_MINIMIZE : SW_RESTORE);
        CVrxPToolBar::customizeMode = c.customising;
        // The usage counter is global and may already hold counts, so the test compares the
        // difference and not a fixed number.
        const UINT nUsesBefore = CVrxPCommandUsage::Global().GetCount(firstCommand + 2);
        // A high word of 1 with a zero lParam marks a command from an accelerator; the menu
        // command further down has 0 there.
        this->frame.SendMessage(WM_COMMAND, MAKEWPARAM(firstCommand + 2, 1), 0);
        CVrxPToolBar::customizeMode = FALSE;
        EXPECT_EQ(c.runs ? 1u : 0u, this->frame.commands.size()) << c.what;
        // Being dropped and being counted are separate: the minimised case runs no command, yet
        // its count still rises by one. The customising case makes no check of the count.
        if (!c.customising)
        {
            EXPECT_EQ(nUsesBefore + 1, CVrxPCommandUsage::Global().GetCount(firstCommand + 2)) << c.what;
        }
    }
    this->frame.ShowWindow(SW_RESTORE);
    this->frame.commands.clear();
    const UINT nUsesBefore = CVrxPCommandUsage::Global().GetCount(firstCommand + 3);
    // Sent as from a menu, the command runs once while its count stays the same.
    this->frame.SendMessage(WM_COMMAND, MAKEWPARAM(firstCommand + 3, 0), 0);
    EXPECT_EQ(1u, this->frame.commands.size());
    EXPECT_EQ(nUsesBefore, CVrxPCommandUsage::Global().GetCount(firstCommand + 3)) << "a menu's command is not counted here";
}

TYPED_TEST(FrameMenuKeysTest, EscapeLeavesFullScreen)
{
    this->Open(FALSE);
    CVrxPFullScreenState& state = this->frame.GetFrameHelper().fullScreen;
    ASSERT_TRUE(state.EnterFullScreen(&this->frame, fullScreenProfile, 0xE8F0, firstCommand + 4));
    // An ordinary key passes through and leaves full screen on, so the change below belongs to
    // Escape. What PreTranslateMessage returns for Escape is not checked.
    EXPECT_FALSE(this->PassKey('A'));
    EXPECT_TRUE(state.IsActive());
    this->PassKey(VK_ESCAPE);
    EXPECT_FALSE(state.IsActive());
}

TYPED_TEST(FrameMenuKeysTest, NoMenuOpensWhileTheDockingGuideShows)
{
    this->Open(FALSE);
    HMENU hPopup = ::CreatePopupMenu();
    ::AppendMenu(hPopup, MF_STRING, firstCommand + 5, "Item");
    ASSERT_NE(nullptr, this->frame.GetBarManager().ShowSmartDockingGuide(&this->bar, CBRS_ALIGN_ANY));
    CVrxPPopupMenu* pRefused = new CVrxPPopupMenu;
    // The same menu handle serves two popups and is destroyed at the end of the test, so neither
    // popup may destroy it.
    pRefused->destroyMenuHandle = FALSE;
    EXPECT_FALSE(pRefused->CreatePopup(&this->frame, 100, 100, hPopup));
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());

    // With the guide hidden, the same request succeeds: the guide alone made the difference.
    this->frame.GetBarManager().GetSmartDockingGuide()->Hide();
    CVrxPPopupMenu* pShown = new CVrxPPopupMenu;
    pShown->destroyMenuHandle = FALSE;
    EXPECT_TRUE(pShown->CreatePopup(&this->frame, 100, 100, hPopup));
    EXPECT_EQ(pShown, CVrxPPopupMenu::ActivePopup());
    pShown->CloseChain();
    windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    ::DestroyMenu(hPopup);
}

// A popup with controls of its own, as a palette with an edit field.
class PopupWithControls : public CVrxPPopupMenu
{
public:
    BOOL HasFocusableControls() const override { return TRUE; }
};

TYPED_TEST(FrameMenuKeysTest, AKeyOutsideAPopupWithControlsClosesItAndGoesOn)
{
    this->Open(FALSE);
    HMENU hPopup = ::CreatePopupMenu();
    ::AppendMenu(hPopup, MF_STRING, firstCommand + 7, "First");
    ::AppendMenu(hPopup, MF_STRING, firstCommand + 8, "Second");
    for (const BOOL bControls : {FALSE, TRUE})
    {
        CVrxPPopupMenu* pPopup = bControls ? new PopupWithControls : new CVrxPPopupMenu;
        pPopup->destroyMenuHandle = FALSE;
        ASSERT_TRUE(pPopup->CreatePopup(&this->frame, 100, 100, hPopup));
        // The handle is kept because the key may close the popup, after which pPopup may no longer
        // be usable; IsWindow can still be asked about the handle.
        const HWND hPopupWnd = pPopup->GetSafeHwnd();
        // A popup with controls takes the focus when it opens: the key here
        // comes while the user has put it back elsewhere.
        this->view.SetFocus();
        ASSERT_FALSE(::IsChild(hPopupWnd, ::GetFocus()) || ::GetFocus() == hPopupWnd);
        // Plain menu: the key is taken and the window stays. Popup with controls: the key is let
        // through and the window is gone by the time the call returns, with no pumping.
        EXPECT_EQ(!bControls, this->PassKey(VK_DOWN)) << "taken by a plain menu only; controls: " << bControls;
        EXPECT_EQ(!bControls, ::IsWindow(hPopupWnd)) << "controls: " << bControls;
        // Goes through ActivePopup and not pPopup, since in the second round the popup has already
        // closed.
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->CloseChain();
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    }
    ::DestroyMenu(hPopup);
}

// An item bar that passes keys on gets them and does not say it took them.
TYPED_TEST(FrameMenuKeysTest, APopupWhoseItemsPassKeysOnStillGetsThem)
{
    this->Open(FALSE);
    HMENU hPopup = ::CreatePopupMenu();
    ::AppendMenu(hPopup, MF_STRING, firstCommand + 7, "First");
    ::AppendMenu(hPopup, MF_STRING, firstCommand + 8, "Second");
    for (const BOOL bPass : {FALSE, TRUE})
    {
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        pPopup->destroyMenuHandle = FALSE;
        ASSERT_TRUE(pPopup->CreatePopup(&this->frame, 100, 100, hPopup));
        // Set on the popup's inner bar after creation, because it is that bar which handles the
        // key.
        pPopup->MenuBar()->passKeys = bPass;
        this->view.SetFocus();
        const int nHotBefore = pPopup->MenuBar()->GetHotIndex();
        EXPECT_EQ(!bPass, this->PassKey(VK_DOWN)) << "passes keys: " << bPass;
        // The choice moves in both rounds; passKeys changes only what the frame reports, TRUE in
        // the first round and FALSE in the second.
        EXPECT_NE(nHotBefore, pPopup->MenuBar()->GetHotIndex()) << "the popup moved its choice; passes keys: " << bPass;
        pPopup->CloseChain();
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    }
    ::DestroyMenu(hPopup);
}

// Adds nothing to the fixture; it gives the mouse tests a suite name of their own.
template <class Frame>
class FrameMouseRoutingTest : public FrameMenuKeysTest<Frame>
{
};
TYPED_TEST_SUITE(FrameMouseRoutingTest, FrameKinds);

// While a menu is open the frame takes a move outside it and the wheel; a
// press outside closes the menu and still reaches its window.
TYPED_TEST(FrameMouseRoutingTest, TheMouseMeetsAnOpenMenuFirst)
{
    this->Open(FALSE);
    HMENU hPopup = ::CreatePopupMenu();
    ::AppendMenu(hPopup, MF_STRING, firstCommand + 6, "Item");
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    pPopup->destroyMenuHandle = FALSE;
    // Beside the frame, clear of the view that fills a single-document
    // frame.
    ASSERT_TRUE(pPopup->CreatePopup(&this->frame, 600, 100, hPopup));
    ASSERT_EQ(pPopup, CVrxPPopupMenu::ActivePopup());
    windriver::pump_until_painted(pPopup->GetSafeHwnd());
    CRect rectPopup;
    pPopup->GetWindowRect(&rectPopup);
    // An empty rectangle intersects nothing, so without this check the one for overlap below would
    // pass for a popup that has no size.
    ASSERT_FALSE(rectPopup.IsRectEmpty());
    CPoint pointOnPopup = rectPopup.CenterPoint();
    pPopup->ScreenToClient(&pointOnPopup);
    CRect rectView;
    this->view.GetWindowRect(&rectView);
    ASSERT_FALSE(CRect().IntersectRect(&rectPopup, &rectView)) << "the view lies outside the menu";

    // Asks the frame about a mouse message without dispatching it. The point goes into lParam
    // unchanged, so the caller picks the coordinates: client ones for moves and presses, screen
    // ones for the wheel.
    auto pass = [this](HWND hWnd, UINT message, WPARAM wParam, CPoint point) {
        MSG msg = {};
        msg.hwnd = hWnd;
        msg.message = message;
        msg.wParam = wParam;
        msg.lParam = MAKELPARAM(point.x, point.y);
        return this->frame.PreTranslateMessage(&msg);
    };
    const HWND hView = this->view.GetSafeHwnd();
    EXPECT_TRUE(pass(hView, WM_MOUSEMOVE, 0, CPoint(5, 5))) << "a move outside the menu";
    EXPECT_FALSE(pass(pPopup->GetSafeHwnd(), WM_MOUSEMOVE, 0, pointOnPopup)) << "a move over the menu";
    // Wheel messages carry screen coordinates, hence the view's corner from GetWindowRect and not
    // a client point such as (5, 5).
    EXPECT_TRUE(pass(hView, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), rectView.TopLeft()));
    ASSERT_EQ(pPopup, CVrxPPopupMenu::ActivePopup());

    // A menu carrying out its chosen command closes itself when done.
    pPopup->MenuBar()->commandInProgress = TRUE;
    EXPECT_FALSE(pass(hView, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(5, 5))) << "the press goes on to the view";
    // There is no event to wait for when nothing should happen, so messages are pumped for a fixed
    // time in which a wrong closing would show.
    windriver::pump_for(windriver::kInputArrival);
    ASSERT_EQ(pPopup, CVrxPPopupMenu::ActivePopup()) << "a menu with a command pending stays";
    pPopup->MenuBar()->commandInProgress = FALSE;

    EXPECT_FALSE(pass(hView, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(5, 5))) << "the press goes on to the view";
    windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup()) << "the press closed the menu";
    // The very move that was taken while the menu was open now passes.
    EXPECT_FALSE(pass(hView, WM_MOUSEMOVE, 0, CPoint(5, 5))) << "no menu is open";
    ::DestroyMenu(hPopup);
}

// The menu bar follows the pointer from one open title to the next: a move
// over it is not the open menu's to take.
TYPED_TEST(FrameMouseRoutingTest, AMoveOverTheMenuBarReachesItWhileItsMenuIsOpen)
{
    this->Open(TRUE);
    ASSERT_EQ(2, this->menuBar.ButtonCount());
    // Opens File's menu directly, with no mouse message. The cast relies on the titles of the menu
    // bar being menu buttons.
    ASSERT_TRUE(static_cast<CVrxPToolbarMenuButton*>(this->menuBar.ButtonAt(0))->DropDownPopup(&this->menuBar));
    ASSERT_NE(nullptr, CVrxPPopupMenu::ActivePopup());
    // Edit's title, next to the open one. The rectangle is in the menu bar's client coordinates,
    // so its centre can go straight into lParam.
    const CRect rectTitle = this->menuBar.ButtonAt(1)->rect;
    MSG msg = {};
    msg.hwnd = this->menuBar.GetSafeHwnd();
    msg.message = WM_MOUSEMOVE;
    msg.lParam = MAKELPARAM(rectTitle.CenterPoint().x, rectTitle.CenterPoint().y);
    EXPECT_FALSE(this->frame.PreTranslateMessage(&msg));
    // The same message aimed at the view is taken, which shows that the target window decides.
    msg.hwnd = this->view.GetSafeHwnd();
    msg.lParam = MAKELPARAM(5, 5);
    EXPECT_TRUE(this->frame.PreTranslateMessage(&msg)) << "a move over the view is";
}

// A press on the title of the open menu is taken (the title must not open
// it again) and closes the menu, unless the menu is carrying out its chosen
// command: it closes itself when done.
TYPED_TEST(FrameMouseRoutingTest, APressOnTheOpenMenusTitleClosesItUnlessItsCommandIsPending)
{
    this->Open(TRUE);
    ASSERT_TRUE(static_cast<CVrxPToolbarMenuButton*>(this->menuBar.ButtonAt(0))->DropDownPopup(&this->menuBar));
    CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
    ASSERT_NE(nullptr, pPopup);
    const CPoint title = this->menuBar.ButtonAt(0)->rect.CenterPoint();
    MSG msg = {};
    msg.hwnd = this->menuBar.GetSafeHwnd();
    msg.message = WM_LBUTTONDOWN;
    msg.wParam = MK_LBUTTON;
    msg.lParam = MAKELPARAM(title.x, title.y);
    // The pending round has to come first: it leaves the menu open, and the second round then
    // closes it with the same message.
    for (const BOOL bPending : {TRUE, FALSE})
    {
        pPopup->MenuBar()->commandInProgress = bPending;
        EXPECT_TRUE(this->frame.PreTranslateMessage(&msg)) << "pending: " << bPending;
        if (bPending)
            windriver::pump_for(windriver::kInputArrival);
        else
            windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
        // Only addresses are compared, so pPopup is not followed after the menu has closed.
        EXPECT_EQ(bPending ? pPopup : nullptr, CVrxPPopupMenu::ActivePopup()) << "pending: " << bPending;
    }
}

TYPED_TEST(FrameMenuKeysTest, TheBarThatOpensAMenuHoldsTheFocusUntilItClosesAndAfterEscape)
{
    this->Open(FALSE);
    HMENU hTools = ::CreatePopupMenu();
    ::AppendMenu(hTools, MF_STRING, firstCommand + 6, "&Hammer");
    CVrxPToolbarMenuButton* pTools = new CVrxPToolbarMenuButton(0, hTools, -1, "&Tools");
    // The bar takes this very object and not a copy, so pTools can be used below to open the menu.
    this->bar.InsertButtonAt(pTools);
    ::DestroyMenu(hTools);
    this->frame.RecalcLayout();
    ASSERT_EQ(this->view.GetSafeHwnd(), ::GetFocus());

    // The source menu is already destroyed, so the button has to open from items of its own.
    ASSERT_TRUE(pTools->DropDownPopup(&this->bar));
    ASSERT_NE(nullptr, CVrxPPopupMenu::ActivePopup());
    EXPECT_EQ(this->bar.GetSafeHwnd(), ::GetFocus()) << "the bar took the focus";
    CVrxPPopupMenu::ActivePopup()->CloseChain();
    windriver::pump_until([this] { return ::GetFocus() == this->view.GetSafeHwnd(); });
    EXPECT_EQ(this->view.GetSafeHwnd(), ::GetFocus()) << "and gave it back";

    ASSERT_TRUE(pTools->DropDownPopup(&this->bar));
    ASSERT_NE(nullptr, CVrxPPopupMenu::ActivePopup());
    // Posted, not handed to the frame directly, so it arrives through the message loop. It is
    // addressed to the view although the bar has the focus.
    this->view.PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    ASSERT_TRUE(windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; }, 3000));
    EXPECT_EQ(this->bar.GetSafeHwnd(), ::GetFocus()) << "Escape leaves the focus on the bar";
}

TYPED_TEST(FrameMenuKeysTest, TheLargeIconsOptionIsReadBeforeTheFrameIsCreated)
{
    // The application object supplies the registry path. Its key name matches the end of testRoot,
    // so what is stored here is removed by the fixture.
    CWinApp app("korvo vrx test");
    app.SetRegistryKey("korvo vrx frame keys tests");
    CVrxPWorkspace workspace(TRUE);
    workspace.ChooseRegistryBase("Settings");
    CVrxPToolBar::SetLargeIcons(TRUE);
    ASSERT_TRUE(CVrxPToolBar::StoreGlobalOptions(workspace.BuildSectionPath()));
    // Large icons are stored, then switched off in memory. A 1 noted at creation can therefore
    // come only from reading the registry.
    CVrxPToolBar::SetLargeIcons(FALSE);

    // Open is not used: the frame has to come up through LoadFrame, the call that is to read the
    // option.
    ASSERT_TRUE(this->frame.LoadFrame(0, WS_OVERLAPPEDWINDOW));
    EXPECT_EQ(1, this->frame.largeIconsAtCreate);
    // Destroyed while the application and workspace objects still live; TearDown runs after they
    // are gone and then finds no window.
    this->frame.DestroyWindow();
}
} // namespace

// A key owed to a control on a toolbar reaches it untranslated, though the
// frame binds it as an accelerator.
namespace
{
// Fixes the frame type to the single-document one, so the test can use the members without this->.
class UntranslatedFrameKeysTest : public FrameMenuKeysTest<CVrxPFrameWnd>
{
};

TEST_F(UntranslatedFrameKeysTest, AKeyOwedToAToolbarControlIsNotTranslated)
{
    Open(FALSE);
    // FVIRTKEY with no modifier binds the plain K key. The command is 0x8107, inside the range
    // that KeysFrame notes.
    ACCEL accel = {FVIRTKEY, 'K', static_cast<WORD>(firstCommand + 7)};
    frame.m_hAccelTable = ::CreateAcceleratorTable(&accel, 1);
    CWnd edit;
    ASSERT_TRUE(edit.Create("EDIT", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 20), &bar, 0x9000));
    // The edit control is already a child of the bar; the button makes it known there as a hosted
    // control.
    bar.InsertButtonAt(new HostingButton(edit.GetSafeHwnd()));

    EXPECT_TRUE(PassKey('K')) << "translated while the view has the focus";
    // Compares the whole list, so a second run of the command would fail as well.
    EXPECT_EQ(std::vector<UINT>{firstCommand + 7}, frame.commands);

    frame.commands.clear();
    edit.SetFocus();
    ASSERT_EQ(edit.GetSafeHwnd(), ::GetFocus());
    // Built by hand because PassKey addresses the view, and this key must be addressed to the edit
    // control.
    MSG msg = KeyDown(edit.GetSafeHwnd(), 'K');
    EXPECT_FALSE(frame.PreTranslateMessage(&msg));
    EXPECT_TRUE(frame.commands.empty());

    ::DestroyAcceleratorTable(frame.m_hAccelTable);
    // Cleared so that the frame, which lives on until TearDown, does not keep a handle to a
    // destroyed table.
    frame.m_hAccelTable = NULL;
    edit.DestroyWindow();
}
} // namespace
