/*
 * Drives a tabbed docking pane through real windows and checks what its tabs, its pane and its
 * frame report afterwards. The fixture starts the library, creates a frame and docks one empty bar
 * at the bottom; a test then adds pages or builds its own groups and acts on them through the bar
 * or its tab window. Close presses travel from the bar to the frame, which records them and
 * answers whether it takes them over. The look and the shared tab style live outside the fixture,
 * so the tests that change them set them again before they end.
 */
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/panes/CVrxPDockingCBWrapper.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/VrxPMessages.h"
#include "panes/CVrxPTabWnd.h"
#include "panes/CVrxPTabbedControlBar.h"
#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/2007/CVrxPVisualManager2007.h"
#include "themes/vs2005/CVrxPVisualManagerVS2005.h"
#include "themes/winxp/CVrxPWinXPVisualManager.h"
#include "themes/xp/CVrxPVisualManagerXP.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// A frame that notes the close presses it hears and may take them.
class CloseFrame : public CVrxPMDIFrameWnd
{
public:
    // Holds each press's lParam as it came: a window object's address cast to an integer. The
    // tests compare it with the address of a page or of the bar to tell which one the press was
    // for.
    std::vector<LPARAM> closePresses;
    // The answer given to the next press. FALSE lets the bar go on and hide the tab; TRUE makes it
    // leave its tabs as they are.
    BOOL takeClose = FALSE;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The test against zero keeps a null message from being recorded as a press should the
        // message id itself be zero.
        if (message != 0 && message == VrxM_ON_PRESS_CLOSE_BUTTON)
        {
            closePresses.push_back(lParam);
            return takeClose;
        }
        return CVrxPMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
    // The base frame class deletes its object here. This frame is a member of the fixture, so that
    // delete must not run.
    void PostNcDestroy() override {}
};

class TabbedControlBarTest : public ::testing::Test
{
protected:
    // A failed ASSERT here makes the framework skip the test body, but TearDown still runs.
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(frame.Create(nullptr, "tabbed panes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 520)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(bar.Create("Panes", &frame, CSize(160, 160), TRUE, 32900,
                               WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 32, 15));
        frame.PlaceBarDocked(&bar);
        ASSERT_TRUE(bar.IsDocked());
        ASSERT_NE(nullptr, bar.TabWindow());
    }
    // Destroys the window while the bar and the pages are still alive as objects; the members go
    // only after this, in reverse order of declaration.
    void TearDown() override { frame.DestroyWindow(); }
    // Can be called repeatedly: new pages follow the earlier ones, and ids go on from the vector's
    // size, so the first page gets 301 and the next 302. A failed ASSERT leaves only this helper,
    // not the calling test.
    void AddPages(std::initializer_list<const char*> labels)
    {
        for (const char* label : labels)
        {
            pages.push_back(std::make_unique<CWnd>());
            ASSERT_TRUE(pages.back()->CreateEx(0, "STATIC", label, WS_CHILD, CRect(0, 0, 10, 10), &frame,
                                               300 + static_cast<UINT>(pages.size())));
            bar.AddTab(pages.back().get(), label);
        }
    }

    CloseFrame frame;
    CVrxPTabbedControlBar bar;
    // Held by pointer so that a page keeps its address when the vector grows; the bar is given
    // that raw address and the tests compare against it.
    std::vector<std::unique_ptr<CWnd>> pages;
};

TEST_F(TabbedControlBarTest, TheCloseButtonHidesOnlyTheActiveTab)
{
    AddPages({"P", "Q", "R"});
    CVrxPTabWnd* pTabs = bar.TabWindow();
    // Starting in the middle exercises both choices of successor: closing 1 moves to 2, then
    // closing 2 finds nothing to its right and falls back to 0.
    pTabs->ActivateTab(1);
    bar.HandleCloseButton();
    EXPECT_FALSE(pTabs->IsTabVisibleAt(1));
    EXPECT_EQ(2, pTabs->ActiveTabIndex()) << "the right neighbour";
    EXPECT_TRUE(bar.IsPaneVisible());
    bar.HandleCloseButton();
    EXPECT_EQ(0, pTabs->ActiveTabIndex()) << "the left one when none is right of it";
    // Checked as fatal because the next line indexes the vector.
    ASSERT_EQ(2u, frame.closePresses.size());
    EXPECT_EQ(reinterpret_cast<LPARAM>(pages[1].get()), frame.closePresses[0]) << "the frame hears of the tab's window";

    bar.HandleCloseButton();
    EXPECT_FALSE(bar.IsPaneVisible()) << "with its last shown tab the pane hides";
    EXPECT_EQ(0, pTabs->CountVisibleTabs());
    EXPECT_EQ(-1, pTabs->ActiveTabIndex());
    EXPECT_EQ(reinterpret_cast<LPARAM>(&bar), frame.closePresses.back()) << "asked once more for the whole pane";
}

// A plain window added as a detachable tab is shown in a wrapper pane; the
// bar still finds its tab by the window itself.
TEST_F(TabbedControlBarTest, APlainWindowsTabIsFoundThroughItsWrapper)
{
    AddPages({"P"});
    pages.push_back(std::make_unique<CWnd>());
    CWnd& plain = *pages.back();
    // Made as a child of the tab window and not through AddPages, since the tab must be appended
    // with the detachable flag for it to be wrapped.
    ASSERT_TRUE(plain.CreateEx(0, "STATIC", "Q", WS_CHILD, CRect(0, 0, 10, 10), bar.TabWindow(), 310));
    CVrxPTabWnd* pTabs = bar.TabWindow();
    pTabs->AppendTab(&plain, "Q", -1, TRUE);
    ASSERT_EQ(2, pTabs->CountTabs());
    ASSERT_NE(&plain, pTabs->TabWindowAt(1)) << "wrapped";
    // The inner window's handle and the wrapper's handle must both lead to index 1.
    EXPECT_EQ(1, pTabs->TabIndexFromHwnd(plain.GetSafeHwnd()));
    EXPECT_EQ(1, pTabs->TabIndexFromHwnd(pTabs->TabWindowAt(1)->GetSafeHwnd()));
    EXPECT_TRUE(bar.ShowTab(&plain, FALSE));
    EXPECT_FALSE(pTabs->IsTabVisibleAt(1));
    EXPECT_TRUE(pTabs->IsTabVisibleAt(0));
}

TEST_F(TabbedControlBarTest, AFrameThatTakesTheCloseKeepsEveryTab)
{
    AddPages({"P", "Q"});
    frame.takeClose = TRUE;
    bar.HandleCloseButton();
    EXPECT_EQ(2, bar.TabWindow()->CountVisibleTabs());
    EXPECT_TRUE(bar.IsPaneVisible());
}

// A tab comes out of a group of two and floats; the one left is not taken
// out of its group of one.
TEST_F(TabbedControlBarTest, OnlyATabOfSeveralFloatsOut)
{
    std::vector<std::unique_ptr<CVrxPDockingControlBar>> panes;
    for (UINT nID : {32901u, 32902u})
    {
        panes.push_back(std::make_unique<CVrxPDockingControlBar>());
        ASSERT_TRUE(panes.back()->Create("Pane", &frame, CSize(150, 150), TRUE, nID,
                                         WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT, 0x20, 0xF));
        panes.back()->EnableDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(panes.back().get());
        ASSERT_TRUE(panes.back()->IsDocked());
    }
    // The joining pane returns itself on success, and the group is then reached through the pane
    // it joined.
    ASSERT_EQ(panes[1].get(), panes[1]->JoinIntoTabs(panes[0].get(), CVrxPControlBar::dockByMouse, TRUE, nullptr));
    CVrxPBaseTabbedBar* pGroup = panes[0]->GetTabbedBar();
    ASSERT_NE(nullptr, dynamic_cast<CVrxPTabbedControlBar*>(pGroup));
    ASSERT_EQ(2, pGroup->GetTabCount());
    // A pane without a text of its own floats named after its tab, at its
    // recent floating place.
    panes[1]->SetWindowText("");
    auto* pTabs = dynamic_cast<CVrxPBaseTabWnd*>(pGroup->GetTabWindow());
    ASSERT_NE(nullptr, pTabs);
    // The index is looked up by handle, so the test does not depend on the order in which joining
    // placed the tabs.
    const int nIndex = pTabs->TabIndexFromHwnd(panes[1]->GetSafeHwnd());
    ASSERT_TRUE(pTabs->SetTabLabelAt(nIndex, "Second"));
    const CRect recent(300, 200, 520, 420);
    // Seeds the place the pane should float to; only the top left corner, 300 by 200, is compared
    // later, not the size.
    panes[1]->GetDockHistory().recentFloatRect = recent;
    EXPECT_TRUE(pGroup->DetachTabBar(panes[1].get(), nIndex, 0, FALSE));
    ASSERT_TRUE(panes[1]->IsFloating());
    CString text;
    panes[1]->GetWindowText(text);
    EXPECT_STREQ("Second", text);
    CRect rectFrame;
    panes[1]->GetMiniFrame()->GetWindowRect(&rectFrame);
    EXPECT_EQ(recent.TopLeft(), rectFrame.TopLeft());
    // The group outlives the detached pane and still holds the other one, which makes the refusals
    // below meaningful.
    ASSERT_EQ(pGroup, panes[0]->GetTabbedBar());
    EXPECT_FALSE(pGroup->DetachTabBar(panes[0].get(), 0, 0, FALSE));
    // Taken just before the DetachTabOf call, to show that a refusal leaves the remembered
    // rectangle as it was.
    const CRect kept = panes[0]->GetRecentFloatRect();
    EXPECT_FALSE(pGroup->DetachTabOf(panes[0].get(), FALSE));
    EXPECT_EQ(pGroup, panes[0]->GetTabbedBar());
    EXPECT_FALSE(panes[0]->IsFloating());
    EXPECT_FALSE(panes[0]->IsCaptionShown()) << "a refused tab keeps its place and look";
    EXPECT_EQ(kept, panes[0]->GetRecentFloatRect());
    // A window that is no tab of the group is refused.
    EXPECT_FALSE(pGroup->DetachTabOf(panes[1].get(), FALSE));
    EXPECT_FALSE(pGroup->DetachTabBar(&frame, 0, 0, FALSE));
}

// A floating group rolls up while its active pane is one that rolls up: the
// flag follows the active tab, and the frame's pin comes and goes with it.
TEST_F(TabbedControlBarTest, AFloatingGroupRollsUpByItsActivePane)
{
    std::vector<std::unique_ptr<CVrxPDockingControlBar>> panes;
    for (UINT nID : {32911u, 32912u})
    {
        panes.push_back(std::make_unique<CVrxPDockingControlBar>());
        ASSERT_TRUE(panes.back()->Create("Pane", &frame, CSize(150, 150), TRUE, nID,
                                         WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT, 0x20, 0xF));
        panes.back()->EnableDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(panes.back().get());
        ASSERT_TRUE(panes.back()->IsDocked());
    }
    // Only the second pane gets the flag, and before joining, so the two tabs of the group differ
    // in it.
    panes[1]->SetBarFlags(panes[1]->GetBarFlags() | CVrxPBaseControlBar::flagRollUp);
    ASSERT_EQ(panes[1].get(), panes[1]->JoinIntoTabs(panes[0].get(), CVrxPControlBar::dockByMouse, TRUE, nullptr));
    CVrxPBaseTabbedBar* pGroup = panes[0]->GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);
    ASSERT_TRUE(pGroup->FloatPane(CRect(300, 200, 520, 420)));
    CVrxPMiniFrameWnd* pFrame = pGroup->GetMiniFrame();
    ASSERT_NE(nullptr, pFrame);
    auto* pTabs = dynamic_cast<CVrxPBaseTabWnd*>(pGroup->GetTabWindow());
    ASSERT_NE(nullptr, pTabs);
    // Going 1, 0, 1 covers the flag and pin being present, being taken away and coming back.
    for (const int nActive : {1, 0, 1})
    {
        SCOPED_TRACE(nActive);
        ASSERT_TRUE(pTabs->ActivateTab(pTabs->TabIndexFromHwnd(panes[static_cast<size_t>(nActive)]->GetSafeHwnd())));
        const BOOL bRollsUp = nActive == 1;
        // The masked value is reduced to 0 or 1 by the comparison with zero; the bare bit might
        // not equal the BOOL.
        EXPECT_EQ(bRollsUp, (pGroup->GetBarFlags() & CVrxPBaseControlBar::flagRollUp) != 0);
        EXPECT_EQ(bRollsUp, pFrame->FindCaptionButton(CVrxPMiniFrameTitleButton::hitPin) != nullptr);
    }
}

// Tab groups paint edge bands in the looks with raised frames and none in
// the flat ones; a look change reaches every live group.
TEST_F(TabbedControlBarTest, EveryLookTellsTheGroupsWhetherTheirStripsHaveEdgeBands)
{
    // Expected values alternate, so every step of the loop must change the bar's setting; a value
    // left from the previous look would fail.
    const struct
    {
        CRuntimeClass* look;
        BOOL edges;
    } cases[] = {{RUNTIME_CLASS(CVrxPVisualManager2003), FALSE}, {RUNTIME_CLASS(CVrxPVisualManager), TRUE},
                 {RUNTIME_CLASS(CVrxPVisualManagerVS2005), FALSE}, {RUNTIME_CLASS(CVrxPVisualManagerXP), TRUE},
                 {RUNTIME_CLASS(CVrxPVisualManager2007), FALSE}, {RUNTIME_CLASS(CVrxPWinXPVisualManager), TRUE}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.look->m_lpszClassName);
        CVrxPVisualManager::SelectClass(c.look);
        // This bar existed before the look was chosen, so it shows that the change reaches live
        // groups; the fresh one below shows that creation picks up the current look.
        EXPECT_EQ(c.edges, bar.TabWindow()->frameEdges);
        CVrxPTabbedControlBar fresh;
        ASSERT_TRUE(fresh.Create("Fresh", &frame, CSize(160, 160), TRUE, 32920,
                                 WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32, 15));
        EXPECT_EQ(c.edges, fresh.TabWindow()->frameEdges) << "a group made in the look";
        // Frees the window before the next round creates another with the same id.
        fresh.DestroyWindow();
    }
    // Passes null so that the last look of the table is not left selected for later tests.
    CVrxPVisualManager::SelectClass(nullptr);
}

// A wrapper pane's tab shows the window it wraps, and a bar's tab may be
// detachable where a plain window's may not.
TEST_F(TabbedControlBarTest, AWrappersTabHoldsTheWrappedWindow)
{
    AddPages({"Plain"});
    CVrxPDockingCBWrapper wrapper;
    ASSERT_TRUE(wrapper.Create("Wrapped", &frame, CSize(100, 100), TRUE, 32910, WS_CHILD | CBRS_ALIGN_LEFT, 0x20, 0xF));
    CWnd edit;
    ASSERT_TRUE(edit.CreateEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &frame, 32911));
    ASSERT_TRUE(wrapper.SetWrappedWindow(&edit));
    bar.AddTab(&wrapper, "Wrapped");
    CVrxPTabWnd* pTabs = bar.TabWindow();
    ASSERT_EQ(2, pTabs->CountTabs());
    EXPECT_EQ(&edit, pTabs->TabContentAt(1));
    EXPECT_EQ(pages[0].get(), pTabs->TabContentAt(0));
    EXPECT_TRUE(pTabs->SetTabDetachable(1, TRUE));
    EXPECT_TRUE(pTabs->IsTabDetachable(1));
    // The call reports success for the plain window's tab too, yet the tab stays undetachable, so
    // the result has to be read back.
    EXPECT_TRUE(pTabs->SetTabDetachable(0, TRUE));
    EXPECT_FALSE(pTabs->IsTabDetachable(0));
    // The wrapper and the edit are locals and go before the bar does, so their tab is taken out
    // while both still exist.
    pTabs->RemoveTabAt(1, FALSE);
}

TEST_F(TabbedControlBarTest, OnePaneShowsNoStripAndEveryLiveBarTakesTheSharedStyle)
{
    AddPages({"P"});
    // With a single tab the strip has no height; the second page brings it back.
    EXPECT_EQ(0, bar.TabWindow()->TabAreaHeight());
    AddPages({"Q"});
    EXPECT_GT(bar.TabWindow()->TabAreaHeight(), 0);
    EXPECT_TRUE(bar.IsTabAreaAtBottom());

    // Kept as a reference, so the search after DestroyWindow sees the current list and not an
    // earlier copy.
    const auto& live = CVrxPTabbedControlBar::LiveBars();
    EXPECT_NE(live.end(), std::find(live.begin(), live.end(), bar.GetSafeHwnd()));
    // Switches on automatic colours with a one-colour palette, so that applying the shared
    // settings has something to undo.
    bar.TabWindow()->UseAutoTabColors(TRUE);
    bar.TabWindow()->AssignAutoColorPalette({RGB(1, 1, 1)});
    CVrxPTabbedControlBar::SharedTabStyle = CVrxPTabWnd::TabStyleRounded;
    CVrxPTabbedControlBar::ApplyTabSettingsToAll();
    // Set back at once for the tests that follow. The bar still reports the rounded style below,
    // which shows that it took the value during the call and does not read the shared one later.
    CVrxPTabbedControlBar::SharedTabStyle = CVrxPTabWnd::TabStyleRectangular;
    EXPECT_EQ(CVrxPTabWnd::TabStyleRounded, bar.TabWindow()->styleCode);
    EXPECT_EQ(static_cast<COLORREF>(-1), bar.TabWindow()->TabColorAt(0)) << "automatic colours off";
    EXPECT_NE(RGB(1, 1, 1), bar.TabWindow()->AutoColorPalette().front()) << "the built-in palette again";

    // Saved first, because the bar no longer has a handle once its window is destroyed.
    const HWND hBar = bar.GetSafeHwnd();
    bar.DestroyWindow();
    EXPECT_EQ(live.end(), std::find(live.begin(), live.end(), hBar));
}
} // namespace
