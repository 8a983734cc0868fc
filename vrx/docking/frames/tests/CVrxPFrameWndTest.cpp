/*
 * Drives a single-document frame window with its toolbar, view and helper objects and checks
 * layout, menus, preview, full screen, border negotiation and the way the frame is taken down. The
 * fixture builds one frame with a docked toolbar and a plain child as the view; ViewRect gives the
 * room that view ends up with. Several tests add local bars or child windows and destroy the frame
 * themselves, because those windows must go while their objects still live. Small witness windows
 * record what the frame still allows while it is being destroyed.
 */
#include "app/CCmdUI.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/CVrxPStatusBar.h"
#include "docking/frames/CVrxPFrameWnd.h"
#include "docking/tests/DockingTestBars.h"
#include "foundation/VrxPMessages.h"
#include "frames/FrameIds.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <vector>

namespace
{
const char testRoot[] = "Software\\korvo vrx sdi frame tests";
const char profile[] = "Software\\korvo vrx sdi frame tests\\";
const char fullScreenProfile[] = "Full screen";
// Identifies the toolbar that full screen creates, whose one button sends the command below.
const UINT fullScreenBarId = 0xE8F0;
const UINT leaveCommand = 0x8301;

// Notes the commands it is sent.
class CommandFrame : public CVrxPFrameWnd
{
public:
    std::vector<UINT> commands;

protected:
    // Keeps MFC from deleting the frame object, which here is a fixture member or a local
    // variable.
    void PostNcDestroy() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Takes just the preview commands, from AFX_ID_PREVIEW_CLOSE up to but not including
        // 0xE400; other commands reach the frame as usual.
        if (message == WM_COMMAND && LOWORD(wParam) >= AFX_ID_PREVIEW_CLOSE && LOWORD(wParam) < 0xE400)
        {
            commands.push_back(LOWORD(wParam));
            return 0;
        }
        return CVrxPFrameWnd::WindowProc(message, wParam, lParam);
    }
};

class SdiFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
        ASSERT_TRUE(frame.Create(nullptr, "sdi", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(30, 30, 530, 430)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        // AFX_IDW_PANE_FIRST is the id by which MFC's frame layout finds the window that fills the
        // remaining room. The size given here is replaced by the layout.
        ASSERT_TRUE(view.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &frame, AFX_IDW_PANE_FIRST));
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, CVrxPFrameHelper::userToolbarStyle, 0xE820));
        bar.InsertButtonCopy(CVrxPToolbarButton(100, -1, "Open"));
        bar.AllowDocking(CBRS_ALIGN_ANY);
        frame.GetBarManager().AddBar(&bar);
        // Docking comes after the frame and the bar have both been told which sides are allowed
        // and after the manager knows the bar. The layout that follows gives the view its place.
        frame.GetBarManager().DockControlBar(&bar, 0, nullptr);
        frame.RecalcLayout();
    }
    void TearDown() override
    {
        // Does nothing when a test has already destroyed the frame, as MFC returns at once for an
        // object without a window.
        frame.DestroyWindow();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
    }

    // In the frame's client coordinates, so it can be compared directly with the client area and
    // the bar manager's rectangle.
    CRect ViewRect()
    {
        CRect rect;
        view.GetWindowRect(&rect);
        frame.ScreenToClient(&rect);
        return rect;
    }

    CommandFrame frame;
    CWnd view;
    CVrxPToolBar bar;
};

TEST_F(SdiFrameTest, TheViewTakesWhatTheBarsLeave)
{
    CRect rectBar;
    bar.GetWindowRect(&rectBar);
    frame.ScreenToClient(&rectBar);
    ASSERT_GT(rectBar.Height(), 0);
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    EXPECT_EQ(frame.GetBarManager().GetOuterRect(), ViewRect());
    EXPECT_EQ(rectBar.bottom, ViewRect().top) << "the toolbar docked at the top";
    EXPECT_EQ(rectClient.bottom, ViewRect().bottom);

    // No layout is asked for here; changing the size alone must bring the view along.
    frame.SetWindowPos(nullptr, 0, 0, 640, 300, SWP_NOMOVE | SWP_NOZORDER);
    frame.GetClientRect(&rectClient);
    EXPECT_EQ(rectClient.right, ViewRect().right);
    EXPECT_EQ(rectClient.bottom, ViewRect().bottom);
}

// A right click on a docked toolbar opens the bars' list in this frame too,
// as in the MDI frame.
TEST_F(SdiFrameTest, ARightClickOnABarOpensTheBarsList)
{
    frame.GetBarManager().SetBarContextMenu(TRUE, 32770, "Customize...", FALSE);
    ::SetForegroundWindow(frame.GetSafeHwnd());
    CRect rectBar;
    bar.GetWindowRect(&rectBar);
    // A context menu message carries screen coordinates, here a point 4 pixels inside the bar's
    // corner.
    bar.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(bar.GetSafeHwnd()),
                    MAKELPARAM(rectBar.left + 4, rectBar.top + 4));
    CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
    ASSERT_NE(nullptr, pPopup);
    // Posted, not sent, so the key is handled only when the loop below takes it from the queue.
    pPopup->PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    MSG msg;
    // Stops after five seconds, so a menu that stays open fails the test and does not hang it. The
    // unsigned difference stays right when the tick count wraps round to 0.
    for (DWORD dwStart = ::GetTickCount(); CVrxPPopupMenu::ActivePopup() != nullptr &&
                                           ::GetTickCount() - dwStart < 5000;)
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
            ::DispatchMessage(&msg);
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
}

TEST_F(SdiFrameTest, MakesUserToolbarsLikeTheMDIFrame)
{
    frame.GetFrameHelper().PrepareUserToolbars(profile, 0xE828, 0xE831);
    // The message returns the new toolbar's address as its result, and the name travels in lParam.
    // The toolbar gets 0xE828, the first id of the range prepared above.
    CVrxPToolBar* pBar = reinterpret_cast<CVrxPToolBar*>(
        frame.SendMessage(VrxTOOLBAR_CREATE, 0, reinterpret_cast<LPARAM>("Mine")));
    ASSERT_NE(nullptr, pBar);
    EXPECT_EQ(0xE828, pBar->GetDlgCtrlID());
    // After this the pointer must not be used again: the toolbar is gone from the helper's list.
    EXPECT_TRUE(frame.SendMessage(VrxTOOLBAR_DELETE, 0, reinterpret_cast<LPARAM>(pBar)));
    EXPECT_TRUE(frame.GetFrameHelper().userToolbars.IsEmpty());
}

// A View menu item: the check its update handler leaves, -1 for none.
class ViewMenuItem : public CCmdUI
{
public:
    // There is no menu behind this item; the id is enough for the frame to find the handler.
    explicit ViewMenuItem(UINT nID) { m_nID = nID; }
    int check = -1;
    void SetCheck(int nCheck) override { check = nCheck; }
    // The base version would act on a real menu or control, which this item lacks.
    void Enable(BOOL) override {}
};

TEST_F(SdiFrameTest, TheViewMenuShowsAndHidesTheToolbarAndTheStatusBar)
{
    CVrxPStatusBar status;
    ASSERT_TRUE(status.CreateBar(&frame, AFX_IDW_STATUS_BAR));
    frame.GetBarManager().AddBar(&status);
    CVrxPToolBar floating;
    ASSERT_TRUE(floating.CreateWithDefaultStyle(&frame, CVrxPFrameHelper::userToolbarStyle, CVrxPFrameSlots::viewToolbarCommand));
    floating.InsertButtonCopy(CVrxPToolbarButton(101, -1, "Save"));
    floating.AllowDocking(CBRS_ALIGN_ANY);
    frame.GetBarManager().AddBar(&floating);
    frame.GetBarManager().DockControlBar(&floating, 0, nullptr);
    // Docked first and then floated, so the toolbar sits in a mini frame and takes no room from
    // the view.
    ASSERT_TRUE(floating.FloatBar(CRect(300, 300, 360, 330), CVrxPControlBar::dockByWindowMenu, TRUE));
    ASSERT_NE(nullptr, floating.FindMiniFrameParent());
    frame.RecalcLayout();
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    CRect rectStatus;
    status.GetWindowRect(&rectStatus);
    frame.ScreenToClient(&rectStatus);
    ASSERT_EQ(rectClient.bottom, rectStatus.bottom) << "the status bar lies along the bottom";
    ASSERT_EQ(rectStatus.top, ViewRect().bottom);

    const struct
    {
        UINT command;
        CWnd* bar;
        // Where the view must end while the bar is hidden. Without the status bar it reaches the
        // client area's bottom; hiding the floating toolbar frees nothing, so it still ends at the
        // status bar's top.
        LONG viewBottomHidden;
    } cases[] = {{AFX_IDW_STATUS_BAR, &status, rectClient.bottom}, {CVrxPFrameSlots::viewToolbarCommand, &floating, rectStatus.top}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.command);
        const CRect viewShown = ViewRect();
        ViewMenuItem item(c.command);
        // FALSE keeps an item without a handler from being disabled, so only the check mark is of
        // interest.
        item.DoUpdate(&frame, FALSE);
        EXPECT_EQ(1, item.check);
        // Reaches the same handler as choosing the menu item. The command toggles, so sending it a
        // second time must restore both the bar and the exact view rectangle.
        EXPECT_TRUE(frame.OnCmdMsg(c.command, CN_COMMAND, nullptr, nullptr));
        EXPECT_FALSE(c.bar->IsWindowVisible());
        EXPECT_EQ(c.viewBottomHidden, ViewRect().bottom);
        item.DoUpdate(&frame, FALSE);
        EXPECT_EQ(0, item.check);
        EXPECT_TRUE(frame.OnCmdMsg(c.command, CN_COMMAND, nullptr, nullptr));
        EXPECT_TRUE(c.bar->IsWindowVisible());
        EXPECT_EQ(viewShown, ViewRect());
        item.DoUpdate(&frame, FALSE);
        EXPECT_EQ(1, item.check);
    }

    ViewMenuItem rebar(CVrxPFrameSlots::viewReBarCommand);
    rebar.DoUpdate(&frame, FALSE);
    EXPECT_EQ(-1, rebar.check) << "no rebar: the question goes on";
    EXPECT_FALSE(frame.OnCmdMsg(CVrxPFrameSlots::viewReBarCommand, CN_COMMAND, nullptr, nullptr));
    // The bars are this test's own: they go with the frame while they live.
    frame.DestroyWindow();
}

TEST_F(SdiFrameTest, ClosingWhileAnotherFramePreviewsClosesThePreviewInstead)
{
    CommandFrame previewing;
    ASSERT_TRUE(previewing.Create(nullptr, "previewing", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 200)));
    // With this pointer set, closing is redirected: the other frame gets the command to end its
    // preview and the pointer is cleared.
    frame.previewingFrame = &previewing;
    frame.SendMessage(WM_CLOSE);
    EXPECT_TRUE(::IsWindow(frame.GetSafeHwnd())) << "the frame stays";
    EXPECT_EQ((std::vector<UINT>{AFX_ID_PREVIEW_CLOSE}), previewing.commands);
    EXPECT_EQ(nullptr, frame.previewingFrame);
    previewing.DestroyWindow();
}

TEST_F(SdiFrameTest, FullScreenIsLeftWithTheFrameWhereItWas)
{
    CVrxPFullScreenState& state = frame.GetFrameHelper().fullScreen;
    EXPECT_FALSE(state.IsActive());
    MINMAXINFO limits = {};
    // Outside full screen there are no limits to give, so the call reports FALSE.
    EXPECT_FALSE(state.FullScreenLimits(&limits));
    CRect rectBefore;
    frame.GetWindowRect(&rectBefore);

    ASSERT_TRUE(state.EnterFullScreen(&frame, fullScreenProfile, fullScreenBarId, leaveCommand));
    EXPECT_FALSE(state.EnterFullScreen(&frame, fullScreenProfile, fullScreenBarId, leaveCommand)) << "once only";
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    frame.ClientToScreen(&rectClient);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfo(::MonitorFromWindow(frame.GetSafeHwnd(), MONITOR_DEFAULTTONEAREST), &monitor);
    // The client area, not the window, fills the monitor, so the title bar and borders lie beyond
    // its edges.
    EXPECT_EQ(CRect(monitor.rcMonitor), rectClient) << "the client area covers the monitor";
    ASSERT_NE(nullptr, state.toolbar);
    EXPECT_NE(nullptr, state.toolbar->FindMiniFrameParent()) << "the leave toolbar floats";
    EXPECT_EQ(leaveCommand, state.toolbar->ButtonAt(0)->commandId);
    // Windows normally holds a window to about the size of the screen. These limits raise that
    // bound to the larger full-screen rectangle.
    ASSERT_TRUE(state.FullScreenLimits(&limits));
    EXPECT_EQ(CRect(state.fullScreenRect).Width(), limits.ptMaxSize.x);
    EXPECT_EQ(CRect(state.fullScreenRect).Height(), limits.ptMaxTrackSize.y);

    // Kept apart because the toolbar object is gone after leaving, and the handle is needed to
    // show that its window went too.
    const HWND hToolbar = state.toolbar->GetSafeHwnd();
    state.LeaveFullScreen(&frame);
    EXPECT_FALSE(state.IsActive());
    EXPECT_EQ(nullptr, state.toolbar);
    EXPECT_FALSE(::IsWindow(hToolbar));
    EXPECT_EQ(-1, state.toolbarResourceId);
    CRect rectAfter;
    frame.GetWindowRect(&rectAfter);
    EXPECT_EQ(rectBefore, rectAfter);

    state.LeaveFullScreen(&frame);
    frame.GetWindowRect(&rectAfter);
    EXPECT_EQ(rectBefore, rectAfter) << "leaving twice does nothing";
}

TEST_F(SdiFrameTest, ClosingLeavesFullScreenFirst)
{
    CVrxPFullScreenState& state = frame.GetFrameHelper().fullScreen;
    CRect rectBefore;
    frame.GetWindowRect(&rectBefore);
    ASSERT_TRUE(state.EnterFullScreen(&frame, fullScreenProfile, fullScreenBarId, leaveCommand));
    // Full screen has to end before the placement is stored; otherwise the next start would use
    // the oversized rectangle.
    frame.GetFrameHelper().OnFrameClosing();
    EXPECT_FALSE(state.IsActive());
    CRect rectAfter;
    frame.GetWindowRect(&rectAfter);
    EXPECT_EQ(rectBefore, rectAfter) << "the placement stored is the user's";
}
} // namespace

// Notes, as it goes, whether its frame was still one of the library's and
// where the frame's view was.
class DestroyWitness : public CWnd
{
public:
    CWnd* frame = nullptr;
    CWnd* view = nullptr;
    BOOL destroyed = FALSE;
    BOOL frameListed = FALSE;
    CRect viewRect;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Windows sends WM_DESTROY to the parent before its children, so this runs after the
        // frame's own handling of the message has begun and shows what the frame has kept until
        // then.
        if (message == WM_DESTROY)
        {
            destroyed = TRUE;
            frameListed = CVrxPFrameHelper::AllFrames().Find(frame) != nullptr;
            // A bar going away asks for a layout; the frame must not give one.
            static_cast<CFrameWnd*>(frame)->RecalcLayout();
            view->GetWindowRect(&viewRect);
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST_F(SdiFrameTest, DestroyingTakesTheChildrenWhileTheFrameIsStillListedAndDropsTheAccelerators)
{
    DestroyWitness witness;
    // The view has to be still there when the witness asks where it is, which the z-order set
    // below takes care of.
    witness.frame = &frame;
    witness.view = &view;
    ASSERT_TRUE(witness.Create("STATIC", "", WS_CHILD, CRect(0, 0, 5, 5), &frame, 0x101));
    // One Ctrl+Q entry is enough; the frame must destroy the table and clear the handle as it
    // goes.
    ACCEL accel = {FVIRTKEY | FCONTROL, 'Q', 100};
    frame.m_hAccelTable = ::CreateAcceleratorTable(&accel, 1);
    ASSERT_NE(nullptr, frame.m_hAccelTable);
    ASSERT_NE(nullptr, CVrxPFrameHelper::AllFrames().Find(static_cast<CWnd*>(&frame)));
    // The children go from the top of the z-order down: the witness first.
    view.SetWindowPos(&CWnd::wndBottom, 0, 0, 10, 10, SWP_NOACTIVATE);
    witness.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    CRect rectView;
    view.GetWindowRect(&rectView);

    frame.DestroyWindow();
    EXPECT_TRUE(witness.destroyed);
    EXPECT_TRUE(witness.frameListed);
    // The witness asked for a layout during the destruction, and the view stayed exactly where it
    // was.
    EXPECT_EQ(rectView, witness.viewRect);
    EXPECT_EQ(nullptr, frame.m_hAccelTable);
    EXPECT_EQ(nullptr, CVrxPFrameHelper::AllFrames().Find(static_cast<CWnd*>(&frame)));
}

TEST_F(SdiFrameTest, NegotiatesTheBorderInTheRoomTheBarsLeft)
{
    const CRect rectOuter = frame.GetBarManager().GetOuterRect();
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    ASSERT_NE(rectClient, rectOuter) << "the toolbar takes its strip";
    // Hidden without a layout: the room stays what the last layout left.
    bar.ShowWindow(SW_HIDE);
    CRect rectRoom;
    // Gives back the rectangle from the last layout even though the toolbar is hidden by now;
    // asking does not start a new layout.
    EXPECT_TRUE(frame.NegotiateBorderSpace(CFrameWnd::borderGet, &rectRoom));
    EXPECT_EQ(rectOuter, rectRoom);

    // Twice the width of the client area and still accepted: a request is not checked against the
    // room there is. The unknown command 7 gets TRUE as well.
    CRect rectTooWide(0, 0, rectClient.Width() * 2, 0);
    EXPECT_TRUE(frame.NegotiateBorderSpace(CFrameWnd::borderRequest, &rectTooWide));
    EXPECT_TRUE(frame.NegotiateBorderSpace(7, &rectRoom));

    bar.ShowWindow(SW_SHOW);
    // Four widths, for left, top, right and bottom, and not a position. The view gives up 4, 6, 8
    // and 10 pixels of the room the bars leave.
    CRect rectBorder(4, 6, 8, 10);
    EXPECT_TRUE(frame.NegotiateBorderSpace(CFrameWnd::borderSet, &rectBorder));
    CRect rectExpected = frame.GetBarManager().GetOuterRect();
    rectExpected.DeflateRect(4, 6, 8, 10);
    EXPECT_EQ(rectExpected, ViewRect());
}

namespace
{
// The popup belongs to the returned menu, so destroying that one menu frees both.
HMENU MenuWithOnePopup(LPCTSTR lpszName)
{
    HMENU hPopup = ::CreatePopupMenu();
    ::AppendMenu(hPopup, MF_STRING, 100, "&Open");
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hPopup), lpszName);
    return hMenu;
}
} // namespace

TEST_F(SdiFrameTest, ADelayedMenuChangeShowsAtOnceAndAgainAtTheIdleUpdate)
{
    HMENU hFirst = MenuWithOnePopup("&File");
    HMENU hSecond = MenuWithOnePopup("&Edit");
    // While the menu bar shows the menu, the window keeps none of its own.
    CVrxPMenuBar menuBar;
    // The first round runs without a menu bar and the second adds one to the same frame. The bar
    // is declared outside the loop because its object must last until the frame is destroyed.
    for (BOOL bMenuBar : {FALSE, TRUE})
    {
        SCOPED_TRACE(bMenuBar ? "with the menu bar" : "without a menu bar");
        if (bMenuBar)
        {
            ASSERT_TRUE(menuBar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE806));
            menuBar.AllowDocking(CBRS_ALIGN_ANY);
            frame.GetBarManager().AddBar(&menuBar);
            frame.GetBarManager().DockControlBar(&menuBar, 0, nullptr);
            ASSERT_TRUE(menuBar.IsWindowVisible());
        }
        const HMENU hExpected = bMenuBar ? NULL : hSecond;
        ::SetMenu(frame.GetSafeHwnd(), hFirst);
        // The wrong menu was put on the window just before, so a correct result can come only from
        // this call. The same is done again before the idle update, which must apply the waiting
        // menu a second time.
        frame.DelayUpdateFrameMenu(hSecond);
        EXPECT_EQ(hExpected, ::GetMenu(frame.GetSafeHwnd())) << "at once";
        ::SetMenu(frame.GetSafeHwnd(), hFirst);
        frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        EXPECT_EQ(hExpected, ::GetMenu(frame.GetSafeHwnd())) << "again at the idle update";
    }

    // The frame goes before the menu bar's object does. Windows frees only a menu still attached
    // to the window, and by now it has none, so both menus are destroyed by hand.
    frame.DestroyWindow();
    ::DestroyMenu(hFirst);
    ::DestroyMenu(hSecond);
}

// Keys while the menu bar's menu is open, as the frame passes them on.
TEST_F(SdiFrameTest, AnOpenMenuTakesReleasedKeysAndANewAltPressClosesIt)
{
    HMENU hMenu = MenuWithOnePopup("&File");
    ::SetMenu(frame.GetSafeHwnd(), hMenu);
    CVrxPMenuBar menuBar;
    ASSERT_TRUE(menuBar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE806));
    menuBar.AllowDocking(CBRS_ALIGN_ANY);
    frame.GetBarManager().AddBar(&menuBar);
    frame.GetBarManager().DockControlBar(&menuBar, 0, nullptr);
    frame.RecalcLayout();
    // Hands the frame a made-up key message the way the message loop would. TRUE means the frame
    // has used the key up and it goes no further.
    auto route = [&](UINT message, WPARAM vk, LPARAM lParam) {
        MSG msg = {frame.GetSafeHwnd(), message, vk, lParam, 0, {0, 0}};
        return frame.PreTranslateMessage(&msg);
    };
    // Windows packs key details into lParam: a repeat count of 1, the scan code 0x38 of Alt and
    // the bit saying that Alt is down. Bit 30, added below, means the key was down already, and
    // bit 31 that it is being released.
    const LPARAM fresh = 0x20380001;
    const LPARAM repeated = fresh | 0x40000000;
    const LPARAM released = static_cast<LPARAM>(0xC0380001u);

    EXPECT_FALSE(route(WM_SYSKEYUP, 'X', released)) << "no menu open: the key goes on";
    menuBar.OpenItem(0, FALSE);
    ASSERT_NE(nullptr, CVrxPPopupMenu::ActivePopup());
    EXPECT_TRUE(route(WM_SYSKEYUP, 'X', released));
    EXPECT_TRUE(route(WM_SYSKEYDOWN, VK_MENU, repeated));
    EXPECT_NE(nullptr, CVrxPPopupMenu::ActivePopup()) << "a held Alt only repeats";
    // Only bit 30 differs from the message before: a fresh press closes the menu, while the
    // repeats of a held key are swallowed without effect.
    EXPECT_TRUE(route(WM_SYSKEYDOWN, VK_MENU, fresh));
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());

    frame.DestroyWindow();
    ::DestroyMenu(hMenu);
}

TEST_F(SdiFrameTest, APlainResizeLaysTheBarsOutOnce)
{
    CountingStrip strip;
    ASSERT_TRUE(strip.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), &frame, 0x102));
    frame.RecalcLayout();
    // One layout of the frame reaches the strip once; this is the yardstick for the resize below.
    ASSERT_EQ(1, strip.layouts);
    CRect rectClient;

    CRect rectWindow;
    frame.GetWindowRect(&rectWindow);

    // Reset after the setup, so only the layouts caused by the resize are counted.
    strip.layouts = 0;
    frame.SetWindowPos(nullptr, 0, 0, rectWindow.Width() - 40, rectWindow.Height() - 30,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(1, strip.layouts);
    // The manager's sizing mark must be off again afterwards, or later layouts would still count
    // as part of a resize.
    EXPECT_FALSE(frame.GetBarManager().IsSizing());
    frame.GetClientRect(&rectClient);
    EXPECT_EQ(rectClient.bottom - CountingStrip::height, ViewRect().bottom) << "the view took what the strip left";
    frame.DestroyWindow();
}

namespace
{
// Asks, as it goes, for a layout of the bars and notes whether its frame
// still allowed one.
class LayoutAskingWitness : public CWnd
{
public:
    CVrxPFrameWnd* frame = nullptr;
    // Starts as TRUE, so finding FALSE at the end also proves that the witness received its
    // WM_DESTROY.
    BOOL layoutEnabled = TRUE;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_DESTROY)
        {
            layoutEnabled = frame->GetBarManager().IsLayoutEnabled();
            // Tries both ways of asking the manager for a layout; neither may reach a bar at this
            // point.
            frame->GetBarManager().AdjustDockingLayout();
            frame->GetBarManager().RecalcLayout();
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
} // namespace

TEST_F(SdiFrameTest, NoBarIsLaidOutWhileTheFrameIsDestroyed)
{
    LayoutAskingWitness witness;
    witness.frame = &frame;
    CountingStrip strip;
    ASSERT_TRUE(strip.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), &frame, 0x102));
    ASSERT_TRUE(witness.Create("STATIC", "", WS_CHILD, CRect(0, 0, 5, 5), &frame, 0x101));
    // The children go from the top of the z-order down: the witness first.
    witness.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The strip goes last, so it still has a window when the witness asks for a layout. Were it
    // gone already, its count would stay 0 whatever the frame did.
    strip.SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    frame.RecalcLayout();
    ASSERT_TRUE(frame.GetBarManager().IsLayoutEnabled());
    strip.layouts = 0;

    frame.DestroyWindow();
    EXPECT_FALSE(witness.layoutEnabled);
    EXPECT_EQ(0, strip.layouts);
}
