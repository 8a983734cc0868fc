// Full screen in a library frame, single-document and MDI alike, with the
// workspace that keeps the state: leaving (by Escape, or by closing) brings
// the bars back from the profile stored when entering, keeps what else the
// user changed meanwhile, and leaves the workspace saving where it saved
// before.

#include "app/CWinApp.h"
#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/frames/CVrxPFrameWnd.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/CVrxPWorkspace.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

namespace
{
const char registryKey[] = "korvo vrx full screen tests";
// The same key as registryKey, as MFC places it under HKEY_CURRENT_USER. The two strings must
// change together, or the deletions around each test miss what the test wrote.
const char testRoot[] = "Software\\korvo vrx full screen tests";
const char base[] = "Settings";
const char profile[] = "Full screen";
const UINT toolbarId = 0xE820;
const UINT fullScreenBarId = 0xE8F0;
const UINT leaveCommand = 0x8301;

// The closing tests read the frame's handle after WM_CLOSE has destroyed the window, so the object
// must not delete itself along with it.
template <class Frame>
class KeptFrame : public Frame
{
protected:
    void PostNcDestroy() override {}
};

BOOL KeyExists(const CString& path)
{
    // A key that can't be opened for reading counts as missing, whatever the error was.
    HKEY hKey = NULL;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return FALSE;
    ::RegCloseKey(hKey);
    return TRUE;
}

template <class Frame>
class FullScreenStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
        // The key and the base are set before the frame exists, so what it loads or stores goes
        // beneath testRoot from the start.
        app.SetRegistryKey(registryKey);
        workspace.ChooseRegistryBase(base);
        ASSERT_TRUE(frame.Create(nullptr, "full screen", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 560, 440)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(view.Create("EDIT", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &frame, AFX_IDW_PANE_FIRST));
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, CVrxPFrameHelper::userToolbarStyle, toolbarId));
        bar.InsertButtonCopy(CVrxPToolbarButton(100, -1, "Open"));
        bar.AllowDocking(CBRS_ALIGN_ANY);
        frame.GetBarManager().AddBar(&bar);
        frame.GetBarManager().DockControlBar(&bar, 0, nullptr);
        frame.RecalcLayout();
        view.SetFocus();
    }
    void TearDown() override
    {
        // The closing tests have destroyed the window already.
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
    }

    CVrxPFullScreenState& State() { return frame.GetFrameHelper().fullScreen; }

    // A failed ASSERT leaves only this function. The calling test runs on and then fails at its
    // own checks too.
    void Enter() { ASSERT_TRUE(State().EnterFullScreen(&frame, profile, fullScreenBarId, leaveCommand)); }

    // The frame's own key path: a plain Escape in the view leaves full
    // screen.
    void LeaveByEscape()
    {
        // The message is built by hand and never queued, so no keyboard state or foreground window
        // is needed. An lParam of 1 is one key press with the Alt bit clear. The result is
        // ignored; callers look at State().IsActive().
        MSG msg = {};
        msg.hwnd = view.GetSafeHwnd();
        msg.message = WM_KEYDOWN;
        msg.wParam = VK_ESCAPE;
        msg.lParam = 1;
        frame.PreTranslateMessage(&msg);
    }

    // Coordinates relative to the frame's client area, so rectangles taken before and after full
    // screen can be compared even if the frame itself has moved on the screen.
    CRect Placed(CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(&rect);
        frame.ScreenToClient(&rect);
        return rect;
    }

    // Closing stores the state under the workspace's own base, whether full
    // screen was left before or is left by the closing itself.
    void CloseAndCheckWhereTheStateGoes(BOOL bLeaveFirst)
    {
        Enter();
        EXPECT_TRUE(KeyExists(BasePath(profile))) << "entering stored the state under the profile";
        if (bLeaveFirst)
        {
            LeaveByEscape();
            ASSERT_FALSE(State().IsActive());
            EXPECT_STREQ(base, workspace.GetRegistryBase());
        }
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);

        // The whole root was deleted just before, so a key found after this line was written by
        // the closing. SendMessage returns only when WM_CLOSE has been handled, hence the checks
        // can follow at once.
        frame.SendMessage(WM_CLOSE);
        EXPECT_FALSE(::IsWindow(frame.GetSafeHwnd()));
        EXPECT_STREQ(base, workspace.GetRegistryBase());
        EXPECT_TRUE(KeyExists(BasePath(base) + "\\VrxControlBarVersion"));
        EXPECT_TRUE(KeyExists(BasePath(base) + "\\WindowPlacement"));
        // The profile served the entering only: with full screen over, the window placement must
        // not end up there.
        EXPECT_FALSE(KeyExists(BasePath(profile) + "\\WindowPlacement"));
    }

    // Follows MFC's layout of key, application name and section. For base it gives "Software\korvo
    // vrx full screen tests\korvo vrx full screen test\Settings"; the middle part must match the
    // name given to app.
    CString BasePath(LPCTSTR lpszBase) { return CString(testRoot) + "\\korvo vrx full screen test\\" + lpszBase; }

    // Members are destroyed in reverse order, so the application object and the workspace outlive
    // the frame, the view and the bar.
    CWinApp app{"korvo vrx full screen test"};
    CVrxPWorkspace workspace;
    KeptFrame<Frame> frame;
    CWnd view;
    CVrxPToolBar bar;
};

using FrameKinds = ::testing::Types<CVrxPFrameWnd, CVrxPMDIFrameWnd>;
TYPED_TEST_SUITE(FullScreenStateTest, FrameKinds);

// One thing a user may do to the bar during full screen. A plain function pointer is enough, as
// the lambdas capture nothing; what labels a failed check.
struct BarChange
{
    const char* what;
    void (*change)(CVrxPToolBar& bar, CVrxPFrameBarManager& manager);
};

TYPED_TEST(FullScreenStateTest, LeavingBringsTheBarsBackAsTheyWereOnEntering)
{
    const BarChange changes[] = {
        {"floated",
         [](CVrxPToolBar& b, CVrxPFrameBarManager&) {
             b.FloatBar(CRect(100, 100, 300, 140), CVrxPControlBar::dockByWindowMenu, TRUE);
         }},
        {"hidden", [](CVrxPToolBar& b, CVrxPFrameBarManager&) { b.SetBarShown(FALSE, FALSE, FALSE); }},
        {"floated and hidden",
         [](CVrxPToolBar& b, CVrxPFrameBarManager&) {
             b.FloatBar(CRect(120, 200, 320, 240), CVrxPControlBar::dockByWindowMenu, TRUE);
             b.SetBarShown(FALSE, FALSE, FALSE);
         }},
        {"docked at the bottom",
         [](CVrxPToolBar& b, CVrxPFrameBarManager& m) { m.DockControlBar(&b, CVrxPDockBar::idBottom, nullptr); }},
    };
    // The rounds share one bar, so each starts from what the last leaving brought back. A change
    // that isn't undone can make the rounds after it fail as well.
    for (const BarChange& c : changes)
    {
        // Both rectangles are taken before entering, with the bar still docked at the top and the
        // view below it.
        const CRect viewBefore = this->Placed(this->view);
        const CRect barBefore = this->Placed(this->bar);
        this->Enter();
        c.change(this->bar, this->frame.GetBarManager());
        this->LeaveByEscape();

        EXPECT_FALSE(this->State().IsActive()) << c.what;
        EXPECT_TRUE(this->bar.IsBarVisible()) << c.what;
        EXPECT_EQ(nullptr, this->bar.FindMiniFrameParent()) << c.what << ": docked again";
        ASSERT_NE(nullptr, this->bar.GetDockSite()) << c.what;
        EXPECT_EQ(CVrxPDockBar::idTop, this->bar.GetDockSite()->GetDockBarId()) << c.what;
        EXPECT_EQ(barBefore, this->Placed(this->bar)) << c.what;
        EXPECT_EQ(viewBefore, this->Placed(this->view)) << c.what << ": the view is back under the bar";
    }
}

TYPED_TEST(FullScreenStateTest, AToolbarFloatingOnEnteringFloatsWhereItWasAfterLeaving)
{
    this->bar.FloatBar(CRect(150, 150, 350, 190), CVrxPControlBar::dockByWindowMenu, TRUE);
    ASSERT_NE(nullptr, this->bar.FindMiniFrameParent());
    CRect floatingBefore;
    // The position is read from the floating frame and not taken from the rectangle passed to
    // FloatBar, so the test doesn't depend on how that rectangle becomes a window position.
    this->bar.FindMiniFrameParent()->GetWindowRect(&floatingBefore);

    this->Enter();
    // Docking elsewhere takes the floating frame away, so coming back to the old place needs the
    // stored state. The floating frame is therefore looked up again after leaving.
    this->frame.GetBarManager().DockControlBar(&this->bar, CVrxPDockBar::idBottom, nullptr);
    ASSERT_EQ(nullptr, this->bar.FindMiniFrameParent());
    this->LeaveByEscape();

    ASSERT_NE(nullptr, this->bar.FindMiniFrameParent()) << "floats again";
    CRect floatingAfter;
    this->bar.FindMiniFrameParent()->GetWindowRect(&floatingAfter);
    EXPECT_EQ(floatingBefore.TopLeft(), floatingAfter.TopLeft());
    EXPECT_TRUE(this->bar.IsBarVisible());
}

TYPED_TEST(FullScreenStateTest, AfterLeavingTheStateIsSavedWhereItWasSavedBefore)
{
    this->CloseAndCheckWhereTheStateGoes(TRUE);
}

TYPED_TEST(FullScreenStateTest, ClosingInFullScreenSavesTheStateWhereItWasSavedBefore)
{
    this->CloseAndCheckWhereTheStateGoes(FALSE);
}

// Options the customise dialog sets, changed while full screen: the profile
// must not take them back.
TYPED_TEST(FullScreenStateTest, WhatElseTheUserChangedMeanwhileStays)
{
    // Holds a reference, so the loop reads and sets the class-wide flag itself and not a copy.
    struct Option
    {
        const char* name;
        BOOL& value;
    };
    const Option options[] = {
        {"tooltips", CVrxPToolBar::showTooltips},
        {"shortcut keys", CVrxPToolBar::showShortcutKeys},
        {"menu shadows", CVrxPToolBar::menuShadows},
    };
    for (const Option& option : options)
    {
        const BOOL bBefore = option.value;
        this->Enter();
        // Changed after entering, so the stored profile holds the old value. If bBefore is TRUE,
        // the option is FALSE here and must still be FALSE after leaving, though the profile says
        // TRUE.
        option.value = !bBefore;
        this->LeaveByEscape();
        EXPECT_EQ(!bBefore, option.value) << option.name;
        // The flags are static and would carry over into later tests. EXPECT_EQ doesn't return on
        // failure, so this line is reached either way.
        option.value = bBefore;
    }
}
} // namespace
