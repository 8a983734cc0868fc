// The frame bar manager's lookups and services: a bar by id wherever it
// is, the bar and side at a point, the floating frames in Z-order, no
// update lock while the marker guide shows, the process-wide flags while
// the bars hide together and while a stored layout is applied.

#include "docking/CVrxPFrameBarManager.h"

#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "docking/tests/DockingTestBars.h"
#include "ole/COleFrameHook.h"
#include "panes/CVrxPTabbedControlBar.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <vector>

namespace
{
// Each test starts with a frame whose client area is 500 by 400 and three toolbar-like bars docked
// in its top dock bar under ids 201, 202 and 203. Tests float some of these bars, or add panes,
// tabs and bars of their own, then call the manager and compare its bar list, its rectangles and
// the windows' visibility with what should follow. The later tests use subclasses that record what
// they see from inside the manager's calls, because the flags are clear again by the time those
// calls return. TearDown destroys the frame's window while the fixture's bar objects still exist.
class FrameBarManagerServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(500, 400));
        for (auto* pBar : {&top, &floatingOne, &floatingTwo})
        {
            ASSERT_TRUE(pBar->CreateIn(&frame, pBar == &top ? 201u : pBar == &floatingOne ? 202u : 203u));
            Manager().DockControlBar(pBar, CVrxPDockBar::idTop, nullptr);
        }
    }
    void TearDown() override { frame.DestroyWindow(); }

    CVrxPFrameBarManager& Manager() { return frame.GetBarManager(); }
    // Floats the bar in a frame asked to be 100 wide and 26 high at y 300, and returns that frame.
    // A failed float only records an error here, so callers check the result for null before they
    // go on.
    CVrxPMiniFrameWnd* Float(ToolbarLikeBar& bar, int x)
    {
        EXPECT_TRUE(bar.FloatBar(CRect(x, 300, x + 100, 326), CVrxPControlBar::dockAtRect, TRUE));
        return bar.FindMiniFrameParent();
    }

    DockingTestFrame frame;
    ToolbarLikeBar top;
    ToolbarLikeBar floatingOne;
    ToolbarLikeBar floatingTwo;
};

TEST_F(FrameBarManagerServicesTest, FindsABarByIdWhereverItIs)
{
    // Ids 300 and 301 stay clear of the fixture's 201 to 203, so each lookup below has one
    // possible answer.
    CVrxPTabbedControlBar group;
    ASSERT_TRUE(group.Create("Group", &frame, CSize(150, 150), TRUE, 300, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                             32, 15));
    frame.PlaceBarDocked(&group);
    ASSERT_TRUE(group.IsDocked());
    CVrxPDockingControlBar tab;
    ASSERT_TRUE(tab.Create("Tab", &frame, CSize(100, 100), TRUE, 301, WS_CHILD | CBRS_ALIGN_LEFT, 32, 15));
    ASSERT_TRUE(group.AddBarAsTab(&tab, TRUE, TRUE, TRUE));
    // Only 202 leaves the top dock bar; 201 stays there, so one call covers the docked case and
    // the other the floating one.
    ASSERT_NE(nullptr, Float(floatingOne, 200));

    EXPECT_EQ(&top, Manager().FindBarByID(201)) << "docked in a dock bar's row";
    EXPECT_EQ(&group, Manager().FindBarByID(300));
    EXPECT_EQ(&tab, Manager().FindBarByID(301)) << "a tab of a tabbed pane";
    EXPECT_EQ(&floatingOne, Manager().FindBarByID(202)) << "held by a floating frame";
    // The same id was found one line earlier, so the second argument alone makes the difference:
    // by default the floating frames are searched too.
    EXPECT_EQ(nullptr, Manager().FindBarByID(202, FALSE)) << "floating frames not searched";
    EXPECT_EQ(nullptr, Manager().FindBarByID(999));
}

// Bars in list order: a dock bar's docked bars before it, a tab group's
// tabs (when asked for) before the group, the floating bars last (the dock
// bars and sliders, listed too, are left out of the ids compared).
TEST_F(FrameBarManagerServicesTest, CollectsTheBarsInListOrder)
{
    CVrxPTabbedControlBar group;
    ASSERT_TRUE(group.Create("Group", &frame, CSize(150, 150), TRUE, 300, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                             32, 15));
    frame.PlaceBarDocked(&group);
    ASSERT_TRUE(group.IsDocked());
    CVrxPDockingControlBar tab;
    ASSERT_TRUE(tab.Create("Tab", &frame, CSize(100, 100), TRUE, 301, WS_CHILD | CBRS_ALIGN_LEFT, 32, 15));
    ASSERT_TRUE(group.AddBarAsTab(&tab, TRUE, TRUE, TRUE));
    ASSERT_NE(nullptr, Float(floatingOne, 200));

    // Runs one collection and reduces it to control ids, so that a whole order can be compared in
    // one line. Only the tab switch and the class filter vary between calls.
    const auto idsOf = [this](BOOL bWithTabs, CRuntimeClass* pClass) {
        CObList list;
        Manager().CollectBars(list, FALSE, pClass, bWithTabs);
        std::vector<int> ids;
        for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        {
            // The list hands out CObject pointers. The cast relies on every listed entry being a
            // window, which the control id below needs.
            CWnd* pBar = static_cast<CWnd*>(list.GetNext(pos));
            if (dynamic_cast<CVrxPDockBar*>(pBar) == nullptr && dynamic_cast<CVrxPSlider*>(pBar) == nullptr)
                ids.push_back(pBar->GetDlgCtrlID());
        }
        return ids;
    };
    // 202 was docked between 201 and 203 but has been floated, so it drops out of the middle and
    // comes last, after the group docked at the left.
    EXPECT_EQ((std::vector<int>{201, 203, 300, 202}), idsOf(FALSE, nullptr));
    // Asking for tabs adds 301 just ahead of its group 300 and moves nothing else.
    EXPECT_EQ((std::vector<int>{201, 203, 301, 300, 202}), idsOf(TRUE, nullptr));
    // With a class given, the toolbars and the tab drop out and the group alone remains.
    EXPECT_EQ((std::vector<int>{300}), idsOf(TRUE, RUNTIME_CLASS(CVrxPTabbedControlBar)));
    EXPECT_EQ((std::vector<int>{301}), idsOf(TRUE, RUNTIME_CLASS(CVrxPDockingControlBar)))
        << "the exact class: the group is a kind of pane, not a pane";
}

// A bar's requests reach the bar manager of the frame that hosts it.
TEST_F(FrameBarManagerServicesTest, ABarForwardsToItsFramesManager)
{
    // These three have windows in the frame but are not docked, so they enter the manager's list
    // only through the calls below.
    ToolbarLikeBar fixed, before, replacement;
    for (auto* pBar : {&fixed, &before, &replacement})
        ASSERT_TRUE(pBar->CreateIn(&frame, pBar == &fixed ? 210u : pBar == &before ? 211u : 212u));
    // A reference to the manager's own list, not a copy: each check below sees the list as the
    // last call left it.
    const CObList& bars = Manager().GetBarList();
    fixed.RegisterWithFrame(&fixed);
    ASSERT_NE(nullptr, bars.Find(&fixed));
    EXPECT_EQ(&fixed, bars.GetTail());
    // FALSE asks for the place before the neighbour; the check below steps back from the neighbour
    // to find the new bar.
    EXPECT_TRUE(fixed.InsertBarInHost(&before, &fixed, FALSE));
    POSITION pos = bars.Find(&fixed);
    // GetPrev returns the current entry and moves the position back by one, so pos now stands on
    // the bar before. It would be null had the bar been at the head.
    bars.GetPrev(pos);
    ASSERT_NE(nullptr, pos);
    EXPECT_EQ(&before, bars.GetAt(pos)) << "inserted right before the bar";
    // The bar was last in the list, so its replacement must now be the tail. The window is left
    // alone, as the handle check below shows.
    fixed.RemoveFromFrame(&fixed, FALSE, FALSE, FALSE, &replacement);
    EXPECT_EQ(nullptr, bars.Find(&fixed));
    EXPECT_EQ(&replacement, bars.GetTail()) << "the replacement takes the bar's place";
    EXPECT_NE(nullptr, fixed.GetSafeHwnd()) << "not destroyed unless asked";
    // The manager lists bars by pointer and these are locals, so they are taken out before they go
    // out of scope. The first bar has already left the list.
    for (auto* pBar : {&before, &replacement})
        Manager().RemoveBarFromList(pBar);

    CRect rect;
    top.GetWindowRect(&rect);
    // The toolbar's own centre yields the dock bar that holds it, not the toolbar itself.
    EXPECT_EQ(Manager().FindDockBar(CBRS_ALIGN_TOP, TRUE),
              top.FindBarAtPointInFrame(rect.CenterPoint(), 0, TRUE, nullptr));

    CVrxPMiniFrameWnd* pMiniFrame = Float(floatingOne, 200);
    ASSERT_NE(nullptr, pMiniFrame);
    // Docking sends the bar back to the top dock bar it was floated from, and it no longer has a
    // floating frame as parent.
    floatingOne.DockToFrame(TRUE);
    EXPECT_EQ(nullptr, floatingOne.FindMiniFrameParent());
    EXPECT_EQ(Manager().FindDockBar(CBRS_ALIGN_TOP, TRUE), floatingOne.GetDockSite());
}

// A bar outside any frame (in a plain window) has no manager to ask.
TEST_F(FrameBarManagerServicesTest, ABarWithoutAFrameGetsTheFixedAnswers)
{
    // A bare popup window stands in for the host: it is no frame, so the search for a host frame
    // ends in null.
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, "STATIC", "host", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
    ToolbarLikeBar bar, other;
    ASSERT_TRUE(bar.CreateIn(&host, 220));
    ASSERT_TRUE(other.CreateIn(&host, 221));
    ASSERT_EQ(nullptr, bar.GetHostFrame());
    // The fixture's manager is counted before and after, to show that requests from a bar outside
    // the frame do not end up in its list.
    const INT_PTR nListed = Manager().GetBarList().GetCount();
    bar.RegisterWithFrame(&bar);
    // The insertion reports success although no list takes the bar, so a caller cannot tell from
    // the result that it was registered.
    EXPECT_TRUE(bar.InsertBarInHost(&other, &bar, TRUE));
    EXPECT_EQ(nullptr, bar.FindBarAtPointInFrame(CPoint(10, 10), 0, TRUE, nullptr));
    EXPECT_EQ(nListed, Manager().GetBarList().GetCount());
    // The host's window goes while both bar objects still exist, as they are declared after it and
    // share its scope.
    host.DestroyWindow();
}

TEST_F(FrameBarManagerServicesTest, ATabKnowsItsTabbedBarAndItsIcon)
{
    CVrxPTabbedControlBar group;
    ASSERT_TRUE(group.Create("Group", &frame, CSize(150, 150), TRUE, 300, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                             32, 15));
    frame.PlaceBarDocked(&group);
    ASSERT_TRUE(group.IsDocked());
    CVrxPDockingControlBar tab;
    ASSERT_TRUE(tab.Create("Tab", &frame, CSize(100, 100), TRUE, 301, WS_CHILD | CBRS_ALIGN_LEFT, 32, 15));
    // Asked before the tab joins the group, so the answer after AddBarAsTab can only come from the
    // joining.
    EXPECT_EQ(nullptr, tab.GetParentTabbedBar());
    ASSERT_TRUE(group.AddBarAsTab(&tab, TRUE, TRUE, TRUE));
    EXPECT_EQ(&group, tab.GetParentTabbedBar());
    EXPECT_EQ(nullptr, group.GetParentTabbedBar());

    // A system icon is shared, so the test has nothing to destroy afterwards.
    const HICON hIcon = ::LoadIcon(NULL, IDI_INFORMATION);
    tab.SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
    EXPECT_EQ(hIcon, tab.GetBarIcon(FALSE));
    // Only the small icon was set. TRUE asks for the other size, which stays empty rather than
    // falling back to the small one.
    EXPECT_EQ(NULL, tab.GetBarIcon(TRUE));
}

// A pane in over the frame goes back under its strip once the docked bars
// change the room inside the dock sites; a layout that changes nothing
// leaves it in.
TEST_F(FrameBarManagerServicesTest, APaneInOverTheFrameGoesBackWhenTheDockSitesChange)
{
    // The sites are made before the pane is switched to auto-hide, so that the left strip exists
    // to take it.
    frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
    CVrxPDockingControlBar tools;
    ASSERT_TRUE(tools.Create("Tools", &frame, CSize(160, 160), TRUE, 310, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                             0x20, 0xF));
    frame.PlaceBarDocked(&tools);
    ASSERT_TRUE(tools.IsDocked());
    ASSERT_TRUE(tools.SwitchAutoHide(TRUE));
    CVrxPAutoHideDockBar* pStrip = Manager().AutoHideBarFor(CBRS_ALIGN_LEFT);
    ASSERT_NE(nullptr, pStrip);
    // Switching to auto-hide puts the pane under its strip; this call brings it back in over the
    // frame, the state the test starts from.
    pStrip->ShowPane(&tools, TRUE);
    ASSERT_TRUE(tools.IsWindowVisible());
    // The control case: a layout with the same bars in the same places must not send the pane
    // away.
    Manager().AdjustDockingLayout();
    EXPECT_TRUE(tools.IsWindowVisible()) << "nothing moved";

    const CRect rectInner = Manager().GetInnerRect();
    // All three toolbars leave, since one left behind would keep the top dock bar open. The
    // comparisons count as 0 or 1, giving x 100, 210 and 320: frames 100 wide with gaps of 10.
    for (ToolbarLikeBar* pBar : {&top, &floatingOne, &floatingTwo})
        ASSERT_NE(nullptr, Float(*pBar, 100 + 110 * (pBar == &floatingOne) + 220 * (pBar == &floatingTwo)));
    Manager().AdjustDockingLayout();
    // Guards the check that follows: had the inner rectangle stayed the same, a visible pane would
    // be the right result.
    ASSERT_NE(rectInner, Manager().GetInnerRect()) << "the top dock site emptied";
    EXPECT_FALSE(tools.IsWindowVisible());
    // The pane is hidden, not docked again: it keeps its auto-hide mode.
    EXPECT_TRUE(tools.IsAutoHideMode());
}

// Print preview hides an auto-hidden pane that is in, and the strips with
// the bars, giving their room back; leaving it shows the strips again, the
// pane staying under its strip until it is called.
TEST_F(FrameBarManagerServicesTest, PrintPreviewHidesTheAutoHiddenPanesAndTheirStrips)
{
    frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
    CVrxPDockingControlBar tools;
    ASSERT_TRUE(tools.Create("Tools", &frame, CSize(160, 160), TRUE, 310, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                             0x20, 0xF));
    frame.PlaceBarDocked(&tools);
    ASSERT_TRUE(tools.IsDocked());
    ASSERT_TRUE(tools.SwitchAutoHide(TRUE));
    CVrxPAutoHideDockBar* pStrip = Manager().AutoHideBarFor(CBRS_ALIGN_LEFT);
    ASSERT_NE(nullptr, pStrip);
    pStrip->ShowPane(&tools, TRUE);
    ASSERT_TRUE(tools.IsWindowVisible());
    ASSERT_TRUE(pStrip->IsWindowVisible());
    // Taken while the strip is shown, so it includes the strip's width; the value must shrink
    // during preview and return exactly afterwards.
    const int nInnerLeft = Manager().GetInnerRect().left;

    Manager().SetPrintPreviewMode(TRUE, nullptr);
    EXPECT_FALSE(tools.IsWindowVisible());
    // The slider is a window of its own, so hiding the pane would not by itself prove that it is
    // gone.
    EXPECT_FALSE(tools.GetDefaultSlider()->IsWindowVisible());
    EXPECT_FALSE(pStrip->IsWindowVisible());
    EXPECT_LT(Manager().GetInnerRect().left, nInnerLeft) << "the strip's room is given back";

    Manager().SetPrintPreviewMode(FALSE, nullptr);
    EXPECT_TRUE(pStrip->IsWindowVisible());
    EXPECT_EQ(nInnerLeft, Manager().GetInnerRect().left);
    EXPECT_TRUE(tools.IsAutoHideMode());
    EXPECT_FALSE(tools.IsWindowVisible()) << "under its strip";
    // The strip still has its one button, so the pane can be called again and was not added a
    // second time.
    EXPECT_EQ(1, pStrip->GetButtonCount());
}

// While an object is active in place the frame's bars are the object's
// business: print preview only notes that it is on.
TEST_F(FrameBarManagerServicesTest, PrintPreviewLeavesTheBarsAloneWhileAnObjectIsActiveInPlace)
{
    frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
    CVrxPDockingControlBar tools;
    ASSERT_TRUE(tools.Create("Tools", &frame, CSize(160, 160), TRUE, 310, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                             0x20, 0xF));
    frame.PlaceBarDocked(&tools);
    ASSERT_TRUE(tools.IsDocked());
    ASSERT_TRUE(tools.IsWindowVisible());
    COleFrameHook hook(nullptr);
    // A frame with a notify hook counts as having an object active in place. The hook is a local,
    // so the pointer is cleared before the test ends and the frame is torn down.
    frame.m_pNotifyHook = &hook;

    Manager().SetPrintPreviewMode(TRUE, nullptr);
    // The mode itself is recorded, although the docked pane stays visible; the two are checked
    // separately for that reason.
    EXPECT_TRUE(Manager().IsPrintPreview());
    EXPECT_TRUE(tools.IsWindowVisible());
    Manager().SetPrintPreviewMode(FALSE, nullptr);
    EXPECT_FALSE(Manager().IsPrintPreview());
    EXPECT_TRUE(tools.IsWindowVisible());
    frame.m_pNotifyHook = nullptr;
}

// The bar is the listed one under the point (the dock bar for a docked
// toolbar); the side, the edge band of it that holds the point.
TEST_F(FrameBarManagerServicesTest, FindsTheBarAndTheSideNearAPoint)
{
    CVrxPDockBar* pTop = Manager().FindDockBar(CBRS_ALIGN_TOP, TRUE);
    CRect rect;
    pTop->GetWindowRect(&rect);
    // With a margin of 5, each point lies within one edge band: 3 in from the left, 2 up from the
    // bottom, 2 in from the right. The last is 12 above the bottom, which keeps it out of the
    // bottom band.
    const struct
    {
        CPoint point;
        DWORD side;
    } cases[] = {{CPoint(rect.left + 3, rect.CenterPoint().y), CBRS_ALIGN_LEFT},
                 {CPoint(rect.CenterPoint().x, rect.bottom - 2), CBRS_ALIGN_BOTTOM},
                 {CPoint(rect.right - 2, rect.bottom - 12), CBRS_ALIGN_RIGHT}};
    for (const auto& c : cases)
    {
        // Reset for each case, so that a side left from the case before cannot pass for a result.
        DWORD dwSide = 0;
        EXPECT_EQ(pTop, Manager().FindBarAndSideAtPoint(c.point, 5, dwSide, RUNTIME_CLASS(CVrxPDockBar), nullptr));
        EXPECT_EQ(c.side, dwSide);
    }
    DWORD dwSide = 0;
    // At 60 from the left and 12 from the bottom the point is on the dock bar but beyond the
    // margin of 5.
    EXPECT_EQ(nullptr, Manager().FindBarAndSideAtPoint(CPoint(rect.left + 60, rect.bottom - 12), 5, dwSide, nullptr,
                                                       nullptr))
        << "away from every edge";
    // This point gave a hit in the first case, so the class filter alone turns it away here, and
    // the excluded bar does so in the next call.
    EXPECT_EQ(nullptr, Manager().FindBarAndSideAtPoint(cases[0].point, 5, dwSide,
                                                       RUNTIME_CLASS(CVrxPDockingControlBar), nullptr))
        << "a bar of another class";
    EXPECT_EQ(nullptr, Manager().FindBarAndSideAtPoint(cases[0].point, 5, dwSide, nullptr, pTop));
    // None of the three misses may report a side, as they share this one variable.
    EXPECT_EQ(0u, dwSide);
}

TEST_F(FrameBarManagerServicesTest, SortsTheFloatingFramesByZOrder)
{
    CVrxPMiniFrameWnd* pOne = Float(floatingOne, 100);
    CVrxPMiniFrameWnd* pTwo = Float(floatingTwo, 300);
    ASSERT_NE(nullptr, pOne);
    ASSERT_NE(nullptr, pTwo);
    // Each frame is raised in turn, so the expected order flips on the second pass and a list left
    // in its first order would fail.
    for (CVrxPMiniFrameWnd* pTopmost : {pOne, pTwo})
    {
        // The flags keep the place, the size and the active window as they are; only the Z-order
        // changes.
        pTopmost->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        Manager().SortMiniFramesByZOrder();
        ASSERT_EQ(2, Manager().GetMiniFrames().GetCount());
        EXPECT_EQ(pTopmost, Manager().GetMiniFrames().GetHead());
        EXPECT_EQ(pTopmost == pOne ? pTwo : pOne, Manager().GetMiniFrames().GetTail());
    }
}

TEST_F(FrameBarManagerServicesTest, NoUpdateLockWhileTheGuideShows)
{
    CVrxPDockingControlBar pane;
    ASSERT_TRUE(pane.Create("Pane", &frame, CSize(100, 100), TRUE, 400, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32,
                            15));
    ASSERT_NE(nullptr, Manager().ShowSmartDockingGuide(&pane, CBRS_ALIGN_ANY));
    ASSERT_TRUE(Manager().IsSmartDockingGuideShown());
    // The request is dropped without an error, so a caller that needs the lock has to ask for its
    // state.
    Manager().LockUpdate(TRUE);
    EXPECT_FALSE(Manager().IsUpdateLocked());
    Manager().GetSmartDockingGuide()->Hide();
    // The same call takes effect once the guide is hidden, so a request dropped earlier is not
    // remembered but has to be repeated.
    Manager().LockUpdate(TRUE);
    EXPECT_TRUE(Manager().IsUpdateLocked());
    Manager().LockUpdate(FALSE);
    EXPECT_FALSE(Manager().IsUpdateLocked());
}

// Sees the process-wide flags while the manager hides or shows it.
class FlagWatchingBar : public ToolbarLikeBar
{
public:
    void SetBarShown(BOOL bShow, BOOL bDelay, BOOL bActivate) override
    {
        // Both flags are read before the base class acts, so they show what the manager had set
        // when it made the call.
        changing = CVrxPFrameBarManager::IsBarsVisibilityChanging();
        suspended = CVrxPFrameBarManager::IsLayoutSuspended();
        ToolbarLikeBar::SetBarShown(bShow, bDelay, bActivate);
    }
    BOOL changing = FALSE;
    BOOL suspended = FALSE;
};

TEST_F(FrameBarManagerServicesTest, BarsHideTogetherWithTheLayoutSuspended)
{
    FlagWatchingBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, 210));
    // The MFC style for bars that give way to an object active in place, added to the bar's other
    // styles rather than replacing them.
    bar.SetBarStyle(bar.GetBarStyle() | CBRS_HIDE_INPLACE);
    Manager().DockControlBar(&bar, CVrxPDockBar::idBottom, nullptr);
    ASSERT_TRUE(bar.IsWindowVisible());
    // Hiding comes first, because the restoring pass needs a bar that is hidden.
    for (BOOL bRestore : {FALSE, TRUE})
    {
        // Cleared on both passes, so that TRUE can only come from this call to HideBars.
        bar.changing = bar.suspended = FALSE;
        Manager().HideBars(bRestore);
        EXPECT_TRUE(bar.changing);
        EXPECT_TRUE(bar.suspended);
        EXPECT_FALSE(CVrxPFrameBarManager::IsBarsVisibilityChanging());
        EXPECT_FALSE(CVrxPFrameBarManager::IsLayoutSuspended());
        EXPECT_EQ(bRestore, bar.IsWindowVisible());
        // The bar is alone in the bottom dock bar, so the thickness falls to 0 when it hides and
        // returns to 26 when it is shown.
        EXPECT_EQ(bRestore ? 26 : 0, Manager().FindDockBar(CBRS_ALIGN_BOTTOM, TRUE)->GetThickness())
            << "the layout ran once the bars had changed";
    }
}
// Notes, each time it is moved, whether a stored layout is being applied.
class WatchingPane : public CVrxPDockingControlBar
{
public:
    std::vector<BOOL> sawApplying;

protected:
    // The flag is noted before the base class handles the message, one entry for each
    // WM_WINDOWPOSCHANGED the pane receives.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_WINDOWPOSCHANGED)
            sawApplying.push_back(CVrxPBaseControlBar::applyingState);
        return CVrxPDockingControlBar::WindowProc(message, wParam, lParam);
    }
};

TEST_F(FrameBarManagerServicesTest, ALayoutIsAppliedWithTheApplyingFlagSet)
{
    // The key is deleted with all below it at both ends of the test: first because a run stopped
    // by a failed assertion skips the last delete, and then to leave nothing in the user's
    // registry.
    const char testRoot[] = "Software\\korvo vrx manager services tests";
    const char profile[] = "Software\\korvo vrx manager services tests\\";
    ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
    WatchingPane pane;
    ASSERT_TRUE(pane.Create("Watched", &frame, CSize(120, 120), TRUE, 410, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM,
                            32, 15));
    frame.PlaceBarDocked(&pane);
    ASSERT_TRUE(pane.IsDocked());
    ASSERT_TRUE(Manager().SaveState(profile, 0));
    ASSERT_TRUE(Manager().LoadState(profile, 0));
    // Creating and docking the pane moved it too. Those notes are dropped, so that the first one
    // left belongs to ApplyState.
    pane.sawApplying.clear();
    Manager().ApplyState();
    // Must stop the test when empty, since front() on an empty vector is undefined.
    ASSERT_FALSE(pane.sawApplying.empty()) << "the pane took its place again";
    EXPECT_TRUE(pane.sawApplying.front()) << "placed while the layout was applied";
    EXPECT_FALSE(CVrxPBaseControlBar::applyingState) << "cleared afterwards";
    EXPECT_FALSE(pane.IsFloating());
    ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
}

// A pane that counts the asks to take its new size.
class LayoutCountingPane : public CVrxPDockingControlBar
{
public:
    int adjusts = 0;
    // Counts without calling the base class, so the pane's own adjusting is left out and only the
    // manager's asking is measured.
    void AdjustBarLayout() override { ++adjusts; }
};

// While an object is active in place, the layout asks only the shown bars
// to take their new size; otherwise hidden ones are asked too.
TEST_F(FrameBarManagerServicesTest, WhileAnObjectIsActiveInPlaceOnlyShownBarsAdjust)
{
    LayoutCountingPane shown;
    LayoutCountingPane hidden;
    for (auto* pPane : {&shown, &hidden})
    {
        ASSERT_TRUE(pPane->Create("Pane", &frame, CSize(120, 120), TRUE, pPane == &shown ? 320u : 321u,
                                  WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 0x20, 0xF));
        frame.PlaceBarDocked(pPane);
        ASSERT_TRUE(pPane->IsDocked());
    }
    // The pane is hidden through its window alone; it stays docked, so the manager still has it to
    // consider.
    hidden.ShowWindow(SW_HIDE);
    COleFrameHook hook(nullptr);
    const struct
    {
        BOOL bInPlace;
        int nHiddenAdjusts;
        const char* name;
    } cases[] = {{FALSE, 1, "nothing active in place"}, {TRUE, 0, "an object active in place"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        shown.adjusts = 0;
        hidden.adjusts = 0;
        frame.m_pNotifyHook = c.bInPlace ? &hook : nullptr;
        Manager().RecalcLayout();
        // Cleared right after the layout and ahead of the checks, so the frame never keeps a
        // pointer to the local hook.
        frame.m_pNotifyHook = nullptr;
        // Exactly one ask per layout: the shown pane must be neither skipped nor asked twice.
        EXPECT_EQ(1, shown.adjusts);
        EXPECT_EQ(c.nHiddenAdjusts, hidden.adjusts);
    }
}
} // namespace
