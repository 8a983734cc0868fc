// What every way of docking a pane does once it is docked: in the
// move-at-once style the cursor becomes its grab point, it takes the focus
// in the active frame, and it is no longer found as a floating bar. Docking
// that fails for want of a slider or a tab group leaves the panes and the
// window-update lock as they were.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/tests/DockingTestBars.h"
#include "panes/CVrxPTabbedControlBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
class PaneAfterDockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        frame.SetForegroundWindow();
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        panes.clear();
    }

    CVrxPDockingControlBar* AddPane(UINT nId)
    {
        return AddDockedPane(frame, panes, "Pane", nId, CBRS_ALIGN_BOTTOM, CSize(120, 120));
    }

    DockingTestFrame frame;
    DockingTestPanes panes;
};

enum class Dock
{
    frameSide,
    besidePane,
    intoTabs,
};

// Docks the floating pane as the case says; TRUE when it docked.
BOOL DockFloating(Dock how, CVrxPDockingControlBar& pane, CVrxPDockingControlBar& other)
{
    switch (how)
    {
    case Dock::frameSide: return pane.DockAtFrameSide(CBRS_ALIGN_LEFT, nullptr, 1, 0, -1, FALSE);
    case Dock::besidePane: return pane.DockBesidePane(&other, CBRS_ALIGN_TOP, nullptr);
    default: return pane.JoinIntoTabs(&other, CVrxPControlBar::dockByMouse, FALSE, nullptr) == &pane;
    }
}

TEST_F(PaneAfterDockTest, EveryDockInTheMoveAtOnceStyleTakesTheCursorAsTheGrabPoint)
{
    const struct
    {
        Dock how;
        int nStyle;
        const char* name;
    } cases[] = {
        {Dock::frameSide, CVrxPFrameBarManager::moveAtOnceStyle, "at a frame side, moved at once"},
        {Dock::besidePane, CVrxPFrameBarManager::moveAtOnceStyle, "beside a pane, moved at once"},
        {Dock::intoTabs, CVrxPFrameBarManager::moveAtOnceStyle, "as a tab, moved at once"},
        {Dock::frameSide, CVrxPFrameBarManager::outlineStyle, "at a frame side, by an outline"},
        {Dock::besidePane, CVrxPFrameBarManager::outlineStyle, "beside a pane, by an outline"},
        {Dock::intoTabs, CVrxPFrameBarManager::outlineStyle, "as a tab, by an outline"},
    };
    UINT nId = 300;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CVrxPDockingControlBar* pOther = AddPane(nId++);
        CVrxPDockingControlBar* pPane = AddPane(nId++);
        ASSERT_NE(nullptr, pOther);
        ASSERT_NE(nullptr, pPane);
        pPane->SetDockingStyle(c.nStyle);
        ASSERT_TRUE(pPane->FloatPane(CRect(100, 100, 400, 300)));
        ASSERT_EQ(pPane, CVrxPMiniFrameWnd::FindFloatingBarById(pPane->GetDlgCtrlID()));
        const CPoint cursor(150 + int(nId), 140);
        ASSERT_TRUE(::SetCursorPos(cursor.x, cursor.y));
        const CPoint grabBefore = pPane->GetGrabOffset();

        ASSERT_TRUE(DockFloating(c.how, *pPane, *pOther));

        CPoint expected = cursor;
        pPane->ScreenToClient(&expected);
        EXPECT_EQ(c.nStyle == CVrxPFrameBarManager::moveAtOnceStyle ? expected : grabBefore,
                  pPane->GetGrabOffset());
        EXPECT_EQ(nullptr, CVrxPMiniFrameWnd::FindFloatingBarById(pPane->GetDlgCtrlID()));
    }
}

// A dock gives the pane the focus while its frame, or the floating frame it
// leaves, is the active window. With a window of its own active (a dialog
// the frame owns) or an unrelated one, or while a saved layout is applied,
// the focus and the active window stay as they were: a dock never takes
// the user out of a dialog or brings the frame in front of another program.
TEST_F(PaneAfterDockTest, EveryDockGivesThePaneTheFocusOnlyWhileItsFrameIsActive)
{
    CWnd unrelated;
    ASSERT_TRUE(unrelated.CreateEx(0, "STATIC", "unrelated", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                   CRect(700, 100, 900, 300), nullptr, 0));
    CWnd owned;
    ASSERT_TRUE(
        owned.CreateEx(0, "STATIC", "owned", WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(700, 400, 900, 500), &frame, 0));
    enum class While
    {
        frameActive,
        floatingFrameActive,
        ownedWindowActive,
        unrelatedWindowActive,
        applyingState,
    };
    const struct
    {
        Dock how;
        While when;
        const char* name;
    } cases[] = {
        {Dock::frameSide, While::frameActive, "at a frame side"},
        {Dock::besidePane, While::frameActive, "beside a pane"},
        {Dock::intoTabs, While::frameActive, "as a tab"},
        {Dock::frameSide, While::floatingFrameActive, "at a frame side from its active floating frame"},
        {Dock::intoTabs, While::floatingFrameActive, "as a tab from its active floating frame"},
        {Dock::besidePane, While::ownedWindowActive, "beside a pane, a dialog of the frame active"},
        {Dock::frameSide, While::unrelatedWindowActive, "at a frame side, an unrelated window active"},
        {Dock::besidePane, While::unrelatedWindowActive, "beside a pane, an unrelated window active"},
        {Dock::intoTabs, While::unrelatedWindowActive, "as a tab, an unrelated window active"},
        {Dock::frameSide, While::applyingState, "at a frame side, a layout applied"},
        {Dock::intoTabs, While::applyingState, "as a tab, a layout applied"},
    };
    UINT nId = 300;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CVrxPDockingControlBar* pOther = AddPane(nId++);
        CVrxPDockingControlBar* pPane = AddPane(nId++);
        ASSERT_NE(nullptr, pOther);
        ASSERT_NE(nullptr, pPane);
        ASSERT_TRUE(pPane->FloatPane(CRect(100, 100, 400, 300)));
        CWnd* pActive = &frame;
        if (c.when == While::floatingFrameActive)
            pActive = pPane->GetMiniFrame();
        else if (c.when == While::ownedWindowActive)
            pActive = &owned;
        else if (c.when == While::unrelatedWindowActive)
            pActive = &unrelated;
        pActive->SetForegroundWindow();
        pActive->SetActiveWindow();
        pActive->SetFocus();
        const HWND hFocusBefore = ::GetFocus();
        ASSERT_EQ(pActive->GetSafeHwnd(), ::GetActiveWindow());
        ASSERT_TRUE(hFocusBefore == pActive->GetSafeHwnd() || pActive->IsChild(CWnd::FromHandle(hFocusBefore)));

        CVrxPBaseControlBar::applyingState = c.when == While::applyingState;
        const BOOL bDocked = DockFloating(c.how, *pPane, *pOther);
        CVrxPBaseControlBar::applyingState = FALSE;

        ASSERT_TRUE(bDocked);
        const BOOL bTakes = c.when == While::frameActive || c.when == While::floatingFrameActive;
        EXPECT_EQ(bTakes ? pPane->GetSafeHwnd() : hFocusBefore, ::GetFocus());
        EXPECT_EQ(bTakes ? frame.GetSafeHwnd() : pActive->GetSafeHwnd(), ::GetActiveWindow());
    }
    owned.DestroyWindow();
    unrelated.DestroyWindow();
}

// A slider whose window is refused.
class RefusedSlider : public CVrxPSlider
{
    DECLARE_DYNCREATE(RefusedSlider)
protected:
    afx_msg int OnCreate(LPCREATESTRUCT) { return -1; }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(RefusedSlider, CVrxPSlider)

BEGIN_MESSAGE_MAP(RefusedSlider, CVrxPSlider)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// Docking at a frame side holds the pane's drawing only for itself: the
// lock is gone when no slider could be made (the pane stays shown), and a
// lock the bar manager holds over the frame is still held afterwards.
TEST_F(PaneAfterDockTest, DockingAtAFrameSideLeavesTheWindowUpdateLockAsItFoundIt)
{
    const struct
    {
        BOOL bRefusedSlider;
        BOOL bManagerLocks;
        BOOL bDocks;
        const char* name;
    } cases[] = {
        {TRUE, FALSE, FALSE, "no slider could be made"},
        {FALSE, TRUE, TRUE, "the bar manager holds the frame's lock"},
    };
    UINT nId = 500;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CVrxPDockingControlBar* pPane = AddPane(nId++);
        ASSERT_NE(nullptr, pPane);
        ASSERT_TRUE(pPane->FloatPane(CRect(100, 100, 400, 300)));
        if (c.bRefusedSlider)
            CVrxPSlider::sliderClass = RUNTIME_CLASS(RefusedSlider);
        if (c.bManagerLocks)
            frame.GetBarManager().LockUpdate(TRUE);

        const BOOL bDocked = pPane->DockAtFrameSide(CBRS_ALIGN_LEFT, nullptr, 1, 0, -1, FALSE);
        CVrxPSlider::sliderClass = RUNTIME_CLASS(CVrxPSlider);
        // Only one window is locked at a time: a second lock is refused.
        const BOOL bFreeAfter = ::LockWindowUpdate(pPane->GetSafeHwnd());
        ::LockWindowUpdate(NULL);
        if (c.bManagerLocks)
            frame.GetBarManager().LockUpdate(FALSE);

        EXPECT_EQ(c.bDocks, bDocked);
        EXPECT_TRUE(pPane->IsWindowVisible());
        EXPECT_EQ(!c.bManagerLocks, bFreeAfter);
    }
}

// A tab group whose window is refused.
class RefusedTabbedBar : public CVrxPTabbedControlBar
{
    DECLARE_DYNCREATE(RefusedTabbedBar)
protected:
    afx_msg int OnCreate(LPCREATESTRUCT) { return -1; }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(RefusedTabbedBar, CVrxPTabbedControlBar)

BEGIN_MESSAGE_MAP(RefusedTabbedBar, CVrxPTabbedControlBar)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// A tab group whose window is refused was deleted with it: no group, and
// the join leaves both panes where they were.
TEST_F(PaneAfterDockTest, AGroupWhoseWindowIsRefusedLeavesBothPanesDocked)
{
    CVrxPDockingControlBar* pTarget = AddPane(450);
    CVrxPDockingControlBar* pPane = AddPane(451);
    ASSERT_NE(nullptr, pPane);
    pTarget->SetTabbedBarClass(RUNTIME_CLASS(RefusedTabbedBar));

    EXPECT_EQ(nullptr, pTarget->CreateTabbedBar());
    EXPECT_EQ(nullptr, pPane->JoinIntoTabs(pTarget, CVrxPControlBar::dockByMouse, TRUE, nullptr));

    EXPECT_TRUE(pTarget->IsDocked());
    EXPECT_TRUE(pPane->IsDocked());
    EXPECT_EQ(nullptr, pTarget->GetTabbedBar());
}

// A join reports the tabbed pane it joined, a new one made at the target's
// place as well as one the target was already a tab of.
TEST_F(PaneAfterDockTest, AJoinReportsTheTabbedPaneItJoined)
{
    CVrxPDockingControlBar* pTarget = AddPane(400);
    CVrxPDockingControlBar* pFirst = AddPane(401);
    CVrxPDockingControlBar* pSecond = AddPane(402);
    ASSERT_NE(nullptr, pSecond);

    CVrxPBaseTabbedBar* pMade = nullptr;
    ASSERT_EQ(pFirst, pFirst->JoinIntoTabs(pTarget, CVrxPControlBar::dockByMouse, TRUE, &pMade));
    ASSERT_NE(nullptr, pMade);
    EXPECT_EQ(pMade, pTarget->GetTabbedBar());
    EXPECT_EQ(pMade, pFirst->GetTabbedBar());

    CVrxPBaseTabbedBar* pJoined = nullptr;
    ASSERT_EQ(pSecond, pSecond->JoinIntoTabs(pTarget, CVrxPControlBar::dockByMouse, TRUE, &pJoined));
    EXPECT_EQ(pMade, pJoined);

    CVrxPBaseTabbedBar* pRefused = pMade;
    EXPECT_EQ(nullptr, pSecond->JoinIntoTabs(pFirst, CVrxPControlBar::dockByMouse, TRUE, &pRefused))
        << "already a tab of that group";
    EXPECT_EQ(nullptr, pRefused);
}
} // namespace
