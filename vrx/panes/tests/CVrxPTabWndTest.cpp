/*
 * Drives a tab strip inside a live host window and checks its rules: which tab is active, how tabs
 * are laid out, painted, scrolled and stored, and how they answer mouse and keys. Apart from one
 * test on a bare CVrxPBaseTabWnd, each test opens a TabTestHost, adds labelled tabs, acts on
 * host.strip and reads back labels, active index, page visibility or activation notices. The host
 * has to be open before tabs are added, and in front before input is played. A look chosen through
 * CVrxPVisualManager::SelectClass is set before the host opens and reset at the end, because it is
 * shared beyond one test.
 */
#include "app/CWinApp.h"
#include "controls/CToolTipCtrl.h"
#include "files/CArchive.h"
#include "files/CMemFile.h"
#include "foundation/CVrxPContextMenuManager.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/tests/TestCanvas.h"
#include "tests/RealInput.h"
#include "tests/TabTestHost.h"
#include "themes/2003/CVrxPVisualManager2003.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "WindowDriver.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>

namespace
{
// Turns the literals into CStrings, so that a comparison with host.Labels() is by text and not by
// pointer.
std::vector<CString> Texts(std::initializer_list<const char*> texts)
{
    return std::vector<CString>(texts.begin(), texts.end());
}

// Gives each test a newly opened host with rectangular tabs at the top and no tabs yet. A failed
// Open is fatal in SetUp, so the test body is then not run.
class TabListTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangular, CVrxPBaseTabWnd::TabsAtTop)); }

    TabTestHost host;
};

TEST_F(TabListTest, TheFirstTabBecomesActiveAndLaterOnesStayHidden)
{
    host.AddTabs({"P", "Q", "R"});
    EXPECT_EQ(0, host.strip.ActiveTabIndex());
    EXPECT_EQ(1, host.VisiblePageCount());
    EXPECT_TRUE(host.strip.TabWindowAt(0)->IsWindowVisible());
    // Ids count from 1 and are separate from the zero-based index: the tab at index 0 has id 1.
    EXPECT_EQ((std::vector<int>{1, 2, 3}),
              (std::vector<int>{host.strip.TabIdAt(0), host.strip.TabIdAt(1), host.strip.TabIdAt(2)}));
}

TEST_F(TabListTest, ATabInsertedAtTheActivePlaceTakesItAndOneBeforeLeavesTheActiveTabAlone)
{
    host.AddTabs({"P", "Q", "R"});
    ASSERT_TRUE(host.strip.ActivateTab(1));
    // Q is active at index 1 when X goes in at index 1. The active index keeps its number, so the
    // activation passes from Q to X, and Q, now at 2, is hidden.
    host.strip.InsertTabAt(host.MakePage(), "X", 1);
    EXPECT_EQ(Texts({"P", "X", "Q", "R"}), host.Labels());
    EXPECT_EQ(1, host.strip.ActiveTabIndex()) << "the new tab in the active place";
    EXPECT_TRUE(host.strip.TabWindowAt(1)->IsWindowVisible());
    EXPECT_FALSE(host.strip.TabWindowAt(2)->IsWindowVisible());
    EXPECT_EQ(1, host.VisiblePageCount());

    // Inserting before the active tab shifts the index instead: X moves from 1 to 2 and stays
    // active, so the index follows the tab here.
    host.strip.InsertTabAt(host.MakePage(), "Y", 0);
    EXPECT_EQ(2, host.strip.ActiveTabIndex()) << "the active tab is still X, one place on";
    EXPECT_EQ(1, host.VisiblePageCount());
}

// One removal: the tabs before it, what is active and hidden, which index goes, and what must be
// left. The indexes refer to the list before the removal.
struct RemovalCase
{
    const char* name;
    std::vector<const char*> labels;
    int active;
    // Index of a tab to hide before the removal, or -1 to hide none.
    int hidden;
    int removed;
    std::vector<const char*> expectedLabels;
    // Label and not index, because the indexes shift when a tab goes.
    const char* expectedActive;
};

class TabRemovalTest : public ::testing::TestWithParam<RemovalCase>
{
};

// Sets up the case, removes one tab and checks three things that must agree: the active tab, the
// last notice the parent got, and the single visible page.
TEST_P(TabRemovalTest, TheRightTabBecomesActiveAndTheParentHearsOfIt)
{
    const RemovalCase& c = GetParam();
    TabTestHost host;
    ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangular, CVrxPBaseTabWnd::TabsAtTop));
    host.AddTabs(c.labels);
    ASSERT_TRUE(host.strip.ActivateTab(c.active));
    if (c.hidden >= 0)
    {
        ASSERT_TRUE(host.strip.ShowTabAt(c.hidden, FALSE));
    }
    // Adding, activating and hiding may already have left notices; clearing them here leaves just
    // those of the removal.
    host.activeChanges.clear();
    ASSERT_TRUE(host.strip.RemoveTabAt(c.removed));
    std::vector<CString> expected(c.expectedLabels.begin(), c.expectedLabels.end());
    EXPECT_EQ(expected, host.Labels()) << c.name;
    CString active;
    host.strip.TabLabelAt(host.strip.ActiveTabIndex(), active);
    EXPECT_STREQ(c.expectedActive, active) << c.name;
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(host.activeChanges.empty()) << c.name;
    // The last notice is compared, not their number, so a removal may report more than one change
    // as long as it ends on the right index.
    EXPECT_EQ(host.strip.ActiveTabIndex(), host.activeChanges.back()) << c.name;
    EXPECT_EQ(1, host.VisiblePageCount()) << c.name;
}

// The search starts at the removed place. In the first case S is active at 3 and Q is removed at
// 1: R slides into place 1 and becomes active, although S was not touched. In the last case R goes
// from place 2 and the tab now there, S, is hidden, so the search restarts at the front and finds
// P rather than the nearer Q.
INSTANTIATE_TEST_SUITE_P(
    Rules, TabRemovalTest,
    ::testing::Values(RemovalCase{"the first visible at the removed place", {"P", "Q", "R", "S"}, 3, -1, 1,
                                  {"P", "R", "S"}, "R"},
                      RemovalCase{"active removed, the next visible wins", {"P", "Q", "R", "S"}, 1, -1, 1,
                                  {"P", "R", "S"}, "R"},
                      RemovalCase{"a later tab leaves the active one", {"P", "Q", "R", "S"}, 1, -1, 3,
                                  {"P", "Q", "R"}, "Q"},
                      RemovalCase{"the last active goes to its left", {"P", "Q", "R"}, 2, -1, 2, {"P", "Q"}, "Q"},
                      RemovalCase{"only hidden tabs after it: from the first", {"P", "Q", "R", "S"}, 2, 3, 2,
                                  {"P", "Q", "S"}, "P"}),
    [](const ::testing::TestParamInfo<RemovalCase>& info) { return std::to_string(info.index); });

TEST_F(TabListTest, RemovingTheOnlyTabClearsAndTabIdsStartAgain)
{
    host.AddTabs({"P"});
    host.activeChanges.clear();
    ASSERT_TRUE(host.strip.RemoveTabAt(0));
    EXPECT_EQ(0, host.strip.CountTabs());
    // Exactly one notice with -1 tells the parent that no tab is active any more.
    EXPECT_EQ(std::vector<int>{-1}, host.activeChanges);
    host.AddTabs({"Q"});
    // The first tab of the emptied strip had id 1 and so has the next one added: the count
    // restarts when the list becomes empty, so an id does not identify a tab for the life of the
    // strip.
    EXPECT_EQ(1, host.strip.TabIdAt(0));
    EXPECT_FALSE(host.strip.RemoveTabAt(5));
}

TEST_F(TabListTest, HidingTheActiveTabActivatesTheNextVisibleElseTheOneBefore)
{
    host.AddTabs({"P", "Q", "R"});
    host.strip.ActivateTab(1);
    // Q is hidden while R, after it, is visible, so the activation goes on to index 2. When R is
    // hidden too, nothing visible follows, and it falls back to P at 0.
    host.strip.ShowTabAt(1, FALSE);
    EXPECT_EQ(2, host.strip.ActiveTabIndex());
    host.strip.ShowTabAt(2, FALSE);
    EXPECT_EQ(0, host.strip.ActiveTabIndex());
    host.strip.ShowTabAt(0, FALSE);
    // With no visible tab left the active index is -1 even though the three tabs are still in the
    // list.
    EXPECT_EQ(-1, host.strip.ActiveTabIndex());
    EXPECT_EQ(0, host.VisiblePageCount());
    host.strip.ShowTabAt(2, TRUE);
    EXPECT_EQ(2, host.strip.ActiveTabIndex()) << "the first shown again becomes active";
    // Shown with activation, a tab leaves the active one as it is and the
    // change is told again.
    host.activeChanges.clear();
    host.strip.ShowTabAt(1, TRUE, TRUE, TRUE);
    EXPECT_EQ(2, host.strip.ActiveTabIndex());
    // The notice repeats index 2, the tab that was active already, so a listener must cope with a
    // notice that brings no change.
    ASSERT_FALSE(host.activeChanges.empty());
    EXPECT_EQ(2, host.activeChanges.back());
    EXPECT_EQ(1, host.VisiblePageCount());
}

TEST_F(TabListTest, BadMovesAndReordersAreRefusedAndTheActiveTabFollowsAGoodOne)
{
    host.AddTabs({"P", "Q", "R"});
    host.strip.ActivateTab(2);
    // Index 7 is past the end. The three orders that follow are wrong in different ways: too
    // short, one index twice, and an index out of range. A refused call must leave the labels as
    // they were.
    EXPECT_FALSE(host.strip.MoveTabTo(7, 0));
    EXPECT_FALSE(host.strip.ReorderTabs({0, 1}));
    EXPECT_FALSE(host.strip.ReorderTabs({0, 0, 1}));
    EXPECT_FALSE(host.strip.ReorderTabs({0, 1, 3}));
    EXPECT_EQ(Texts({"P", "Q", "R"}), host.Labels());

    // Entry i of the order names the old index of the tab that comes to place i. {2, 0, 1}
    // therefore puts R first, then P and Q, and the active R goes from index 2 to 0.
    EXPECT_TRUE(host.strip.ReorderTabs({2, 0, 1}));
    EXPECT_EQ(Texts({"R", "P", "Q"}), host.Labels());
    EXPECT_EQ(0, host.strip.ActiveTabIndex());
    // A target of -1 means the end: R moves from 0 to 2 and is still the active tab.
    EXPECT_TRUE(host.strip.MoveTabTo(0, -1));
    EXPECT_EQ(Texts({"P", "Q", "R"}), host.Labels());
    EXPECT_EQ(2, host.strip.ActiveTabIndex());
}

// The object is made without a window and without tabs, so its active index cannot be a real one;
// the move has to return FALSE rather than touch the empty list.
TEST(TabMoveTest, WithoutAnActiveTabAMoveIsRefused)
{
    CVrxPBaseTabWnd tabs;
    EXPECT_FALSE(tabs.MoveTabTo(0, 1));
}

TEST_F(TabListTest, AutomaticColoursComeFromThePaletteAndStayWithAMovedTab)
{
    host.AddTabs({"P", "Q", "R"});
    host.strip.UseAutoTabColors(TRUE);
    // A copy, because the palette is replaced further down and the last check compares against the
    // old one.
    const std::vector<COLORREF> palette = host.strip.AutoColorPalette();
    // The palette has 8 colours above 8 bits per pixel and 5 otherwise, so the test reads the
    // display depth instead of fixing one size.
    ASSERT_EQ(VrxPGlobals().bitsPerPixel > 8 ? 8u : 5u, palette.size());
    EXPECT_EQ(palette[1], host.strip.TabColorAt(1));
    // A colour set by hand must survive both the automatic colours and the move of another tab.
    host.strip.SetTabColorAt(2, RGB(1, 2, 3));
    host.strip.ActivateTab(0);
    // The order becomes Q, P, R. Q takes palette[1] along to index 0, so the colour belongs to the
    // tab and is not worked out again from its place.
    host.strip.MoveTabTo(1, 0);
    EXPECT_EQ(palette[1], host.strip.TabColorAt(0)) << "Q keeps its colour at its new place";
    EXPECT_EQ(RGB(1, 2, 3), host.strip.TabColorAt(2));

    // A new palette recolours tabs that are already there: P at index 1 now shows the single
    // colour.
    host.strip.AssignAutoColorPalette({RGB(9, 9, 9)});
    EXPECT_EQ(RGB(9, 9, 9), host.strip.TabColorAt(1));
    // An empty list brings the built-in palette back; it does not leave the strip without colours.
    host.strip.AssignAutoColorPalette({});
    EXPECT_EQ(palette, host.strip.AutoColorPalette());
}

// A right press activates the tab under it only where the owner asked.
TEST_F(TabListTest, ARightPressActivatesATabOnlyWhenAskedFor)
{
    host.AddTabs({"P", "Q", "R"});
    // The clicks go to screen points and reach whatever window lies there, so the host has to be
    // in front first.
    host.SetForegroundWindow();
    windriver::pump_until_in_front(host.GetSafeHwnd());
    host.activeChanges.clear();
    CRect rectTab = host.strip.TabAt(2)->rect;
    // The tab's rectangle is in strip coordinates, while the input takes screen points.
    host.strip.ClientToScreen(&rectTab);
    const CPoint point = rectTab.CenterPoint();
    const auto rightClick = [&] {
        PlayInput({MoveTo(point)});
        windriver::send_mouse(MOUSEEVENTF_RIGHTDOWN, point);
        windriver::send_mouse(MOUSEEVENTF_RIGHTUP, point);
    };
    rightClick();
    // Nothing is expected to happen, so there is no event to wait for; the test gives the press a
    // fixed time to take effect instead.
    windriver::pump_for(150);
    EXPECT_EQ(0, host.strip.ActiveTabIndex());
    EXPECT_TRUE(host.activeChanges.empty());

    host.strip.ActivateOnRightClick = TRUE;
    // Not a double click.
    windriver::pump_for(::GetDoubleClickTime() + 100);
    rightClick();
    // Here a notice is expected, so the pump ends as soon as it comes.
    windriver::pump_until([&] { return !host.activeChanges.empty(); });
    EXPECT_EQ(2, host.strip.ActiveTabIndex());
    // The vector comparison also proves that the press and its release together gave one notice,
    // not two.
    EXPECT_EQ(std::vector<int>{2}, host.activeChanges);
    EXPECT_EQ(nullptr, CWnd::GetCapture()) << "no drag starts";
    PlayInput({MoveTo(CPoint(5, 5))});
}

// What a tab holds reads back per tab, and a bad index gives the "none"
// value.
TEST_F(TabListTest, EachTabsStateReadsBackAndABadIndexGivesNone)
{
    host.AddTabs({"P", "A much longer label", "R"});
    host.strip.HideTabLabel(2, TRUE);
    host.strip.SetTabTextColorAt(1, RGB(1, 2, 3));
    // A system icon from LoadIcon is shared, so the test does not destroy it.
    const HICON hIcon = ::LoadIcon(NULL, IDI_INFORMATION);
    ASSERT_TRUE(host.strip.SetTabIconAt(0, hIcon));
    // The widths read below depend on labels and icons, so the layout is brought up to date after
    // these changes.
    host.strip.ArrangeTabs();

    EXPECT_FALSE(host.strip.IsTabLabelHidden(1));
    EXPECT_TRUE(host.strip.IsTabLabelHidden(2));
    EXPECT_FALSE(host.strip.IsTabLabelHidden(3));
    EXPECT_EQ(RGB(1, 2, 3), host.strip.TabTextColorAt(1));
    // The "none" colour is -1 cast to COLORREF, 0xFFFFFFFF. Tab 0 without a text colour and the
    // bad index 7 give the same value, so a caller cannot tell the two apart by it.
    EXPECT_EQ(static_cast<COLORREF>(-1), host.strip.TabTextColorAt(0));
    EXPECT_EQ(static_cast<COLORREF>(-1), host.strip.TabTextColorAt(7));
    EXPECT_NE(nullptr, host.strip.TabIconAt(0));
    EXPECT_EQ(nullptr, host.strip.TabIconAt(1));
    EXPECT_EQ(nullptr, host.strip.TabIconAt(-1));
    EXPECT_GT(host.strip.TabFullWidthAt(1), host.strip.TabFullWidthAt(2)) << "the long label against none";
    EXPECT_EQ(0, host.strip.TabFullWidthAt(3));
    EXPECT_EQ(host.strip.TabWindowAt(1), host.strip.TabContentAt(1)) << "a plain window is its own content";
    EXPECT_EQ(nullptr, host.strip.TabContentAt(3));
    // TRUE here says that the index was accepted, not that the tab became detachable: the next
    // line still reads FALSE. The bad index 3 returns FALSE.
    EXPECT_TRUE(host.strip.SetTabDetachable(0, TRUE));
    EXPECT_FALSE(host.strip.IsTabDetachable(0)) << "a plain window's tab stays attached";
    EXPECT_FALSE(host.strip.SetTabDetachable(3, TRUE));

    // Starts at -2, which is neither an index nor the usual -1, so a call that leaves it unwritten
    // shows up.
    int nFirst = -2;
    EXPECT_EQ(host.strip.TabWindowAt(0), host.strip.FirstVisibleTab(nFirst));
    EXPECT_EQ(0, nFirst);
    host.strip.ShowTabAt(0, FALSE);
    EXPECT_EQ(host.strip.TabWindowAt(1), host.strip.FirstVisibleTab(nFirst));
    EXPECT_EQ(1, nFirst);
}

TEST_F(TabListTest, ARefusedActivationLeavesTheActiveTab)
{
    host.AddTabs({"P", "Q"});
    // Makes the host turn down the change to tab 1. ActivateTab must then report FALSE and leave
    // both the index and the visible page as they were.
    host.refuseIndex = 1;
    EXPECT_FALSE(host.strip.ActivateTab(1));
    EXPECT_EQ(0, host.strip.ActiveTabIndex());
    EXPECT_TRUE(host.strip.TabWindowAt(0)->IsWindowVisible());
}

// A page that takes its own tab away while it is destroyed.
class SelfRemovingPage : public CWnd
{
public:
    // The strip is not owned by the page and must outlive it, as the page calls into it while
    // being destroyed.
    explicit SelfRemovingPage(CVrxPBaseTabWnd* pTabs) : m_pTabs(pTabs) {}
    // Counts the removals that succeeded: RemoveTabAt's result is added, so a refused call adds 0.
    int removals = 0;

protected:
    // Acts on WM_DESTROY, when m_hWnd is still set and can be looked up in the strip. If the strip
    // still had a record of this window, the removal would succeed and be counted.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_DESTROY)
            removals += m_pTabs->RemoveTabAt(m_pTabs->TabIndexFromHwnd(m_hWnd), FALSE);
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    CVrxPBaseTabWnd* m_pTabs;
};

// Destroying the strip destroys its child pages, and each page then tries to remove itself. The
// strip must have emptied its list before that, or the pages would change the list while it is
// being torn down.
TEST_F(TabListTest, ReleasedTabsLeaveTheListBeforeTheirWindowsGo)
{
    // The test owns the page objects, so they can still be read after their windows have gone.
    std::vector<std::unique_ptr<SelfRemovingPage>> pages;
    for (const char* label : {"P", "Q", "R"})
    {
        pages.push_back(std::make_unique<SelfRemovingPage>(&host.strip));
        // The page is already in the vector, so size() starts at 1 and the child ids are 201, 202
        // and 203.
        ASSERT_TRUE(pages.back()->CreateEx(0, "STATIC", "", WS_CHILD, CRect(0, 0, 5, 5), &host.strip,
                                           200 + static_cast<UINT>(pages.size())));
        host.strip.AppendTab(pages.back().get(), label);
    }
    host.strip.DestroyWindow();
    // The strip's C++ object is still there after its window was destroyed, so its count can be
    // asked.
    EXPECT_EQ(0, host.strip.CountTabs());
    for (const auto& page : pages)
    {
        EXPECT_EQ(nullptr, page->GetSafeHwnd());
        EXPECT_EQ(0, page->removals) << "no record was left to remove twice";
    }
}

// Checks how the room is shared out when the tabs are too wide for the strip: a tab narrower than
// an equal share keeps its full width, and what it leaves over is split among the wide ones.
TEST(TabLayoutTest, TabsThatDoNotFitShareTheStripAndNarrowOnesKeepTheirWidth)
{
    TabTestHost host;
    ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangular, CVrxPBaseTabWnd::TabsAtBottom, CSize(240, 120)));
    host.AddTabs({"A", "A much longer label here", "Another long label there"});
    const CVrxPTabWnd& strip = host.strip;
    // The equal share is a third of the strip less one pixel. In a strip of 240 that is 240 / 3 -
    // 1 = 79.
    const int nShare = strip.StripRect().Width() / 3 - 1;
    const int nShort = strip.TabAt(0)->fullWidth;
    // These three conditions make the sum below valid: just the first tab is under the share and
    // both others are over it. With other fonts or labels they could fail, and the expected widths
    // would then mean nothing.
    ASSERT_LT(nShort, nShare);
    ASSERT_GT(strip.TabAt(1)->fullWidth, nShare);
    ASSERT_GT(strip.TabAt(2)->fullWidth, nShare);
    EXPECT_EQ(nShort, strip.TabAt(0)->rect.Width()) << "the narrow tab keeps its width";
    // With a share of 79 and a first tab of 29, the 50 pixels left over give 25 to each wide tab,
    // so both are 104 wide. The three then take 237 of 240. An odd pixel is lost in the division.
    const int nShared = nShare + (nShare - nShort) / 2;
    EXPECT_EQ(nShared, strip.TabAt(1)->rect.Width()) << "and gives its room to the others";
    EXPECT_EQ(nShared, strip.TabAt(2)->rect.Width());
    EXPECT_LE(strip.TabAt(2)->rect.right, strip.StripRect().right);
    EXPECT_EQ(strip.StripRect().left, strip.TabAt(0)->rect.left);
    EXPECT_GT(strip.TabAt(1)->rect.left, strip.TabAt(0)->rect.left);
}

// A look that notes which tabs it is asked to paint.
class TabNotingLook : public CVrxPVisualManager
{
    // SelectClass is given a runtime class and not an object, so the look has to be creatable from
    // its CRuntimeClass.
    DECLARE_DYNCREATE(TabNotingLook)
public:
    // Notes the index and then paints as the base look does, so the drawing path stays the normal
    // one.
    void PaintTab(CDC* pDC, CRect rect, int nIndex, BOOL bActive, CVrxPBaseTabWnd* pTabWnd) override
    {
        painted.push_back(nIndex);
        CVrxPVisualManager::PaintTab(pDC, rect, nIndex, bActive, pTabWnd);
    }
    // Static, because the library creates the look and the test has no pointer to it. It has to be
    // cleared before each measurement.
    static std::vector<int> painted;
};
IMPLEMENT_DYNCREATE(TabNotingLook, CVrxPVisualManager)
std::vector<int> TabNotingLook::painted;

// A tab outside the area being painted is not handed to the look at all.
TEST(TabLayoutTest, ATabOutsideTheAreaBeingPaintedIsNotDrawn)
{
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(TabNotingLook));
    TabTestHost host;
    ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangular, CVrxPBaseTabWnd::TabsAtBottom, CSize(300, 120)));
    host.AddTabs({"Console", "Symbols"});
    CRect client;
    host.strip.GetClientRect(&client);
    // The unclipped round comes first and shows that both tabs do reach the look; without it an
    // empty record in the clipped round would prove little.
    for (const bool bClipped : {false, true})
    {
        SCOPED_TRACE(bClipped ? "the first tab only is painted" : "all is painted");
        // A new canvas for each round, so the clip region of one cannot carry over into the next.
        TestCanvas canvas(client.Width(), client.Height());
        if (bClipped)
            canvas.DC().IntersectClipRect(&host.strip.TabAt(0)->rect);
        // Opening the host and adding the tabs may have painted as well, so earlier entries are
        // dropped just before drawing.
        TabNotingLook::painted.clear();
        for (int i = 0; i < 2; i++)
            host.strip.DrawTab(&canvas.DC(), *host.strip.TabAt(i), i == 0);
        EXPECT_EQ(bClipped ? std::vector<int>{0} : (std::vector<int>{0, 1}), TabNotingLook::painted);
    }
    // The window goes before the look is switched back, so nothing of this test is on the screen
    // to be repainted by another look. Without the reset the noting look would stay chosen for
    // later tests.
    host.DestroyWindow();
    CVrxPVisualManager::SelectClass(nullptr);
}

struct FrameCase
{
    int style;
    CVrxPBaseTabWnd::TabLocation location;
};

class TabFrameTest : public ::testing::TestWithParam<FrameCase>
{
};

// Pins the geometry between strip, content and client area for both sides, then checks that the
// active page really lies on the computed content rectangle.
TEST_P(TabFrameTest, TheContentLiesTwoPixelsFromTheStrip)
{
    const FrameCase& c = GetParam();
    TabTestHost host;
    ASSERT_TRUE(host.Open(c.style, c.location));
    host.AddTabs({"P", "Q"});
    const CRect strip = host.strip.StripRect();
    const CRect content = host.strip.ContentRect();
    CRect client;
    host.strip.GetClientRect(&client);
    ASSERT_EQ(host.strip.TabAreaHeight(), strip.Height());
    // With the strip at 0 to 20 in a client area 120 high, the content runs from 20 + 2 = 22 to
    // 120 - 3 = 117.
    if (c.location == CVrxPBaseTabWnd::TabsAtTop)
    {
        EXPECT_EQ(client.top, strip.top);
        EXPECT_EQ(strip.bottom + 2, content.top);
        EXPECT_EQ(client.bottom - 3, content.bottom);
    }
    else
    {
        // The mirror image: with a strip from 100 to 120, the content ends at 100 - 2 = 98 and
        // begins at 3.
        EXPECT_EQ(client.bottom, strip.bottom);
        EXPECT_EQ(strip.top - 2, content.bottom);
        EXPECT_EQ(client.top + 3, content.top);
    }
    CRect page;
    host.strip.ActiveTabWindow()->GetWindowRect(&page);
    // GetWindowRect gives screen coordinates; they are mapped to the strip's client area, in which
    // ContentRect is expressed.
    host.strip.ScreenToClient(&page);
    EXPECT_EQ(content, page) << "the active window lies on the content";
}

INSTANTIATE_TEST_SUITE_P(NotFlat, TabFrameTest,
                         ::testing::Values(FrameCase{0, CVrxPBaseTabWnd::TabsAtTop},
                                           FrameCase{0, CVrxPBaseTabWnd::TabsAtBottom},
                                           FrameCase{3, CVrxPBaseTabWnd::TabsAtBottom},
                                           FrameCase{5, CVrxPBaseTabWnd::TabsAtTop},
                                           FrameCase{7, CVrxPBaseTabWnd::TabsAtBottom}));

TEST(TabLayoutTest, WithHideSingleTabOneTabFillsTheWindow)
{
    TabTestHost host;
    ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangular, CVrxPBaseTabWnd::TabsAtBottom));
    // Set before the first tab is added, so the strip is already hidden when that tab is laid out.
    host.strip.HideSingleTab(TRUE);
    host.AddTabs({"P"});
    EXPECT_EQ(0, host.strip.TabAreaHeight());
    CRect client;
    host.strip.GetClientRect(&client);
    // The content takes the whole client area, without the two and three pixel margins a shown
    // strip has.
    EXPECT_EQ(client, host.strip.ContentRect());
    // The second tab brings the strip back by itself, with no further call.
    host.AddTabs({"Q"});
    EXPECT_GT(host.strip.TabAreaHeight(), 0);
}

// The parameter is the tab style. Six tabs in a window 220 wide give a strip that has to scroll.
class TabScrollTest : public ::testing::TestWithParam<int>
{
};

TEST_P(TabScrollTest, NextThenPreviousComesBackExactly)
{
    TabTestHost host;
    ASSERT_TRUE(host.Open(GetParam(), CVrxPBaseTabWnd::TabsAtTop, CSize(220, 120)));
    host.AddTabs({"First tab", "Second tab", "Third tab", "Fourth tab", "Fifth tab", "Sixth tab"});
    // If the tabs fitted there would be nothing to scroll and the checks below would be empty, so
    // this is fatal.
    ASSERT_GT(host.strip.LargestOffset(), 0) << "the tabs must not fit";
    EXPECT_FALSE(host.strip.PreviousButton().IsWindowEnabled());
    EXPECT_TRUE(host.strip.NextButton().IsWindowEnabled());
    // Holds the offset before the first step and after each one, four values in all. Scrolling
    // back must meet offsets[2], [1] and [0] exactly; the steps may differ in size, since they are
    // not compared with each other.
    std::vector<int> offsets{host.strip.ScrollOffset()};
    for (int i = 0; i < 3; i++)
    {
        host.strip.ScrollNext();
        offsets.push_back(host.strip.ScrollOffset());
    }
    EXPECT_GT(offsets.back(), 0);
    EXPECT_TRUE(host.strip.PreviousButton().IsWindowEnabled());
    for (int i = 2; i >= 0; i--)
    {
        host.strip.ScrollPrevious();
        EXPECT_EQ(offsets[static_cast<size_t>(i)], host.strip.ScrollOffset()) << "step " << i;
    }
    // The offset and the index of the first shown tab are two records of one position and have to
    // return to zero together.
    EXPECT_EQ(0, host.strip.firstShownTab);
}

// Closing the tabs scrolled past must not leave the strip starting after
// its last tab, with the previous button still reading there.
TEST_P(TabScrollTest, ClosingTheTabsScrolledPastKeepsTheStripOnTheTabsLeft)
{
    TabTestHost host;
    ASSERT_TRUE(host.Open(GetParam(), CVrxPBaseTabWnd::TabsAtTop, CSize(220, 120)));
    host.AddTabs({"First tab", "Second tab", "Third tab", "Fourth tab", "Fifth tab", "Sixth tab"});
    for (int i = 0; i < 4; i++)
        host.strip.ScrollNext();
    // Scrolling moves the view and not the activation: tab 0 is still active although the view has
    // gone past it.
    ASSERT_EQ(0, host.strip.ActiveTabIndex());
    // Tabs are closed from the end and the count is read again on each pass, so six shrink to two
    // while the strip stays scrolled.
    while (host.strip.CountTabs() > 2)
        ASSERT_TRUE(host.strip.RemoveTabAt(host.strip.CountTabs() - 1, TRUE));
    EXPECT_LT(host.strip.firstShownTab, host.strip.CountTabs());
    // The previous button has to be enabled exactly when there is something to scroll back to. The
    // comparison with FALSE turns the BOOL into a bool.
    EXPECT_EQ(host.strip.ScrollOffset() > 0, host.strip.PreviousButton().IsWindowEnabled() != FALSE);
    // The check of firstShownTab above does not stop the test when it fails, so the index is held
    // to the last tab before it is used.
    const CRect rectShown = host.strip.TabAt(std::min(host.strip.firstShownTab, host.strip.CountTabs() - 1))->rect;
    EXPECT_LT(rectShown.left, host.strip.tabArea.right) << "the first tab shown lies in the strip";
    // The bound of six ends the loop even if the button were to stay enabled.
    for (int i = 0; i < 6 && host.strip.PreviousButton().IsWindowEnabled(); i++)
        host.strip.ScrollPrevious();
    EXPECT_EQ(0, host.strip.ScrollOffset());
    EXPECT_EQ(0, host.strip.firstShownTab);
}

INSTANTIATE_TEST_SUITE_P(ScrolledStyles, TabScrollTest, ::testing::Values(3, 4, 5, 7));

// Each style at the top and at the bottom, painted into a DIB: the tabs'
// own colours show in the strip on the side asked, and the page area is
// left to the page. A window may also be switched to its style after it
// was made, as the MDI client area does: style 2 then lays out and paints
// rectangular tabs.
class TabStyleTest : public ::testing::TestWithParam<std::tuple<int, CVrxPBaseTabWnd::TabLocation, bool>>
{
};

// Paints the strip into a canvas of one known colour and then counts pixels: each tab's colour in
// its own rectangle, the untouched colour in the page area, and no inactive colour beyond the
// strip.
TEST_P(TabStyleTest, TheTabsShowTheirColoursInTheStripOnTheirSide)
{
    const int nStyle = std::get<0>(GetParam());
    const CVrxPBaseTabWnd::TabLocation location = std::get<1>(GetParam());
    const bool bSwitched = std::get<2>(GetParam());
    TabTestHost host;
    ASSERT_TRUE(host.Open(nStyle, location, CSize(300, 120)));
    if (bSwitched)
        ASSERT_TRUE(host.strip.SwitchTabStyle(nStyle));
    host.AddTabs({"One", "Two", "Three"});
    const COLORREF activeColor = RGB(10, 200, 30);
    const COLORREF otherColor = RGB(200, 40, 160);
    host.strip.SetTabColorAt(0, activeColor);
    host.strip.SetTabColorAt(1, otherColor);
    // The colours were set after the tabs were laid out, so the strip is arranged again before it
    // is painted.
    host.strip.ArrangeTabs();
    // Fills the canvas beforehand and matches neither tab colour, so a pixel that still has it was
    // not painted.
    const COLORREF untouched = RGB(1, 2, 3);
    CRect client;
    host.strip.GetClientRect(&client);
    TestCanvas canvas(client.Width(), client.Height(), untouched);
    host.strip.PaintStrip(&canvas.DC());

    const CRect strip = host.strip.StripRect();
    const CRect content = host.strip.ContentRect();
    if (location == CVrxPBaseTabWnd::TabsAtTop)
        EXPECT_LT(strip.bottom, content.top);
    else
        EXPECT_GE(strip.top, content.bottom);
    // The count must equal the full area, so a single painted pixel in the page area fails the
    // test.
    EXPECT_EQ(content.Width() * content.Height(), canvas.Count(content, untouched)) << "the page area is left alone";
    // Tabs may reach a little past the strip; two pixels above and below are allowed for.
    CRect band = strip;
    band.InflateRect(1, 2);
    const CRect firstTab = host.strip.TabAt(0)->rect;
    const CRect secondTab = host.strip.TabAt(1)->rect;
    // The flat styles draw the active tab in the active background.
    const BOOL bFlat =
        nStyle == CVrxPTabWnd::TabStyleFlat || (nStyle == CVrxPTabWnd::TabStyleFlatSharedScroll && !bSwitched);
    // A fifth of the tab's area is enough, since text, borders and slanted edges take some of it:
    // for a tab of 50 by 20, more than 200 pixels.
    EXPECT_GT(canvas.Count(firstTab, bFlat ? VrxPGlobals().colorWindow : activeColor),
              firstTab.Width() * firstTab.Height() / 5)
        << "the active tab is filled";
    EXPECT_GT(canvas.Count(secondTab, otherColor), secondTab.Width() * secondTab.Height() / 5);
    // The part of the client area away from the strip. With a top strip ending at 20 the band ends
    // at 22 and the checked area starts at 23.
    CRect outside = client;
    if (location == CVrxPBaseTabWnd::TabsAtTop)
        outside.top = band.bottom + 1;
    else
        outside.bottom = band.top - 1;
    EXPECT_EQ(0, canvas.Count(outside, otherColor)) << "nothing of an inactive tab beyond the strip";
}

// Range leaves out its upper end, so the styles are 0 to 7. With two sides and two ways of setting
// the style that makes 8 * 2 * 2 = 32 cases.
INSTANTIATE_TEST_SUITE_P(EightStyles, TabStyleTest,
                         ::testing::Combine(::testing::Range(0, 8),
                                            ::testing::Values(CVrxPBaseTabWnd::TabsAtTop,
                                                              CVrxPBaseTabWnd::TabsAtBottom),
                                            ::testing::Bool()));

// Where the slanted and stepped tabs overlap, the active one is drawn on top
// and takes the point, except in its cut top-left corner.
TEST(TabHitTest, TheActiveOverlappingTabTakesItsRectangleButItsCutCorner)
{
    for (int nStyle : {4, 5, 6, 7})
    {
        SCOPED_TRACE(::testing::Message() << "style " << nStyle);
        TabTestHost host;
        ASSERT_TRUE(host.Open(nStyle, CVrxPBaseTabWnd::TabsAtTop));
        host.AddTabs({"Alpha", "Beta", "Gamma"});
        CVrxPTabWnd& strip = host.strip;
        ASSERT_TRUE(strip.ActivateTab(1));
        const CRect first = strip.TabAt(0)->rect;
        const CRect active = strip.TabAt(1)->rect;
        // The height is also used as a distance to the right: one height from the left edge, a
        // point in the top row must be clear of the cut corner.
        const int h = active.Height();
        ASSERT_GT(first.right, active.left) << "neighbouring tabs overlap";
        const CPoint corner(active.left + 1, active.top + 1);
        const CPoint overlapBelow(active.left + 1, active.bottom - 1);
        // The point lies in both rectangles, so the answer depends on which tab is on top and not
        // on the rectangles alone.
        ASSERT_TRUE(first.PtInRect(overlapBelow));
        EXPECT_EQ(0, strip.TabIndexFromPoint(corner)) << "the cut corner shows the tab before";
        EXPECT_EQ(1, strip.TabIndexFromPoint(overlapBelow)) << "the active tab lies over its neighbour";
        EXPECT_EQ(1, strip.TabIndexFromPoint(CPoint(active.left + h, active.top + 1)));
        // Near the left end of the first tab, well away from the overlap, the active tab has no
        // say.
        EXPECT_EQ(0, strip.TabIndexFromPoint(CPoint(first.left + 2, first.bottom - 1)));
        // One pixel left of the strip belongs to no tab and gives -1.
        EXPECT_EQ(-1, strip.TabIndexFromPoint(CPoint(strip.StripRect().left - 1, active.top + 1)));

        // The same cut corner on the first tab has no neighbour to show, so the tab itself takes
        // the point.
        ASSERT_TRUE(strip.ActivateTab(0));
        EXPECT_EQ(0, strip.TabIndexFromPoint(CPoint(first.left + 1, first.top + 1)))
            << "the first tab has no tab before";
    }
}

// Seeded random operations on a tab window (add, remove, move, rename,
// activate, show, scroll, list mode, store and restore); the invariants hold
// after every step.
TEST(TabRandomTest, ThousandsOfOperationsKeepTheTabWindowConsistent)
{
    for (int nStyle : {0, 4, 7})
    {
        // The seed is fixed for each style and printed with a failure, so a failing run can be
        // repeated.
        const unsigned nSeed = 20261211u + static_cast<unsigned>(nStyle);
        SCOPED_TRACE(::testing::Message() << "seed " << nSeed << " style " << nStyle);
        std::mt19937 random(nSeed);
        TabTestHost host;
        ASSERT_TRUE(host.Open(nStyle, nStyle == 4 ? CVrxPBaseTabWnd::TabsAtBottom : CVrxPBaseTabWnd::TabsAtTop,
                              CSize(260, 120)));
        CVrxPTabWnd& strip = host.strip;
        // Numbers new tabs without reuse, so labels made by insertion differ from each other.
        int nLabel = 0;
        auto pick = [&](int nCount) {
            // Gives 0 to nCount - 1. For an empty list it gives 0, which avoids a division by zero
            // and hands an index to the strip that it has to refuse.
            return nCount > 0 ? static_cast<int>(random() % static_cast<unsigned>(nCount)) : 0;
        };
        // Stored, shuffled and re-applied, the tabs come back as they were.
        auto roundTrip = [&] {
            // The state is noted first in three forms, bytes, labels and active index, and
            // compared in all three at the end.
            const std::vector<BYTE> stored = StoreTabs(strip);
            const std::vector<CString> labels = host.Labels();
            const int nActive = strip.ActiveTabIndex();
            // Loading fills SavedTabs with one record for each tab; the order is restored later by
            // ReapplySavedTabs. The ASSERTs in this lambda leave just the lambda, so the caller
            // has to check for failure itself.
            ASSERT_TRUE(LoadTabs(strip, stored));
            ASSERT_EQ(static_cast<size_t>(strip.CountTabs()), strip.SavedTabs().size());
            std::vector<int> order(static_cast<size_t>(strip.CountTabs()));
            // Reverses the order: three tabs give {2, 1, 0}. The later restore then has real work
            // to do whenever there are two or more tabs.
            for (size_t i = 0; i < order.size(); i++)
                order[i] = static_cast<int>(order.size() - 1 - i);
            if (strip.ActiveTabIndex() >= 0)
            {
                ASSERT_TRUE(strip.ReorderTabs(order));
            }
            strip.ReapplySavedTabs(TRUE);
            EXPECT_EQ(labels, host.Labels());
            EXPECT_EQ(nActive, strip.ActiveTabIndex());
            // Storing again must give the same bytes, which also covers stored state that the
            // labels and the active index do not show.
            EXPECT_EQ(stored, StoreTabs(strip));
        };
        for (int nStep = 0; nStep < 1500; nStep++)
        {
            const int nCount = strip.CountTabs();
            // Eleven choices, of which two insert and one removes, so the list tends to grow
            // towards its limit of 12 instead of hovering near empty.
            switch (random() % 11)
            {
            case 0:
            case 1:
                if (nCount < 12)
                {
                    CString label;
                    label.Format("Tab %d", nLabel++);
                    // The place runs from -1 to nCount: with three tabs, pick(5) - 1 gives -1 to
                    // 3, so both ends and the special -1 are tried.
                    strip.InsertTabAt(host.MakePage(), label, pick(nCount + 2) - 1);
                }
                break;
            case 2:
                // Mostly 0 to nCount, and one lower a quarter of the time, so indexes just outside
                // the list on both sides are tried too. The result is ignored; the checks after
                // the switch decide.
                strip.RemoveTabAt(pick(nCount + 1) - (random() % 4 == 0 ? 1 : 0));
                break;
            case 3:
                strip.MoveTabTo(pick(nCount + 1), pick(nCount + 1) - 1);
                break;
            case 4:
            {
                CString label;
                label.Format("Renamed %d", nStep);
                // One rename in five asks for an empty label, yet the check below wants no label
                // empty, so the strip must not take it. The cast gives both branches of the
                // conditional one type.
                strip.SetTabLabelAt(pick(nCount), random() % 5 == 0 ? "" : static_cast<LPCTSTR>(label));
                break;
            }
            case 5:
                strip.ActivateTab(pick(nCount + 1));
                break;
            case 6:
                strip.ShowTabAt(pick(nCount), random() % 2 == 0);
                break;
            case 7:
                if (random() % 2 == 0)
                    strip.ScrollNext();
                else
                    strip.ScrollPrevious();
                break;
            case 8:
                strip.UseTabListButton(!strip.IsListMode());
                break;
            case 9:
                roundTrip();
                // Stops at the first broken round trip, which the lambda's own ASSERTs cannot do.
                ASSERT_FALSE(HasFailure()) << "step " << nStep;
                break;
            default:
                // The active index may be -1 here, which the call has to bear.
                strip.EnsureTabVisible(strip.ActiveTabIndex());
                break;
            }

            const int nActive = strip.ActiveTabIndex();
            const int nVisible = strip.CountVisibleTabs();
            ASSERT_TRUE(nActive >= -1 && nActive < strip.CountTabs()) << "step " << nStep;
            // A tab is active exactly when at least one is visible: neither a visible tab without
            // an active one nor the reverse is allowed.
            ASSERT_EQ(nVisible > 0, nActive >= 0) << "step " << nStep;
            if (nActive >= 0)
            {
                ASSERT_TRUE(strip.IsTabVisibleAt(nActive)) << "step " << nStep;
            }
            ASSERT_EQ(nActive >= 0 ? 1 : 0, host.VisiblePageCount()) << "step " << nStep;
            std::set<int> ids;
            for (const auto& tab : strip.tabs)
            {
                // insert reports false for an id already in the set, so two tabs with one id are
                // caught.
                ASSERT_TRUE(ids.insert(tab.id).second) << "step " << nStep;
                ASSERT_FALSE(tab.label.IsEmpty()) << "step " << nStep;
                ASSERT_NE(nullptr, tab.window->GetSafeHwnd()) << "step " << nStep;
            }
            ASSERT_GE(strip.ScrollOffset(), 0) << "step " << nStep;
            // In list mode a tab either fits wholly or is given an empty rectangle; none may be
            // cut off at the right edge.
            if (strip.IsListMode())
            {
                for (const auto& tab : strip.tabs)
                    ASSERT_TRUE(tab.rect.IsRectEmpty() || tab.rect.right <= strip.StripRect().right)
                        << "step " << nStep << ": a listed tab passes the strip's edge";
            }
            // The upper limit on the offset is checked just for styles numbered up to
            // TabStyleRectangularScrolled; the others are held to the lower limit of 0.
            if (nStyle <= CVrxPTabWnd::TabStyleRectangularScrolled)
            {
                ASSERT_LE(strip.ScrollOffset(), strip.LargestOffset()) << "step " << nStep;
            }
        }

        roundTrip();
    }
}

// Host for tests with played input: it is opened, filled and brought to the front, and the pointer
// is moved away afterwards so that it does not rest on the next test's window.
class TabInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangularScrolled, CVrxPBaseTabWnd::TabsAtTop,
                              CSize(400, 200), TRUE));
        host.AddTabs({"Alpha", "Beta", "Gamma"});
        host.SetForegroundWindow();
        windriver::pump_until_in_front(host.GetSafeHwnd());
    }
    void TearDown() override { PlayInput({MoveTo(CPoint(5, 5))}); }
    // Gives the middle of a tab in screen coordinates as the layout stands now. It has to be asked
    // again after anything that moves the tabs.
    CPoint OnTab(int nIndex)
    {
        CPoint point = host.strip.TabAt(nIndex)->rect.CenterPoint();
        host.strip.ClientToScreen(&point);
        return point;
    }

    TabTestHost host;
};

TEST_F(TabInputTest, AClickOnATabActivatesItAndCtrlPageKeysWalkTheTabsAround)
{
    PlayInput({MoveTo(OnTab(2)), PressAt(OnTab(2)), ReleaseAt(OnTab(2))});
    EXPECT_EQ(2, host.strip.ActiveTabIndex());
    EXPECT_TRUE(host.strip.TabWindowAt(2)->IsWindowVisible());
    EXPECT_FALSE(host.strip.TabWindowAt(0)->IsWindowVisible());

    // The focus is put into the page, so the keys arrive there and not at the strip, and must
    // still switch tabs.
    host.strip.ActiveTabWindow()->SetFocus();
    // VK_NEXT is Page Down. From the last tab, 2, it goes round to 0, and VK_PRIOR, Page Up, goes
    // from 0 back to 2.
    PlayInput({KeyDown(VK_CONTROL), KeyDown(VK_NEXT), KeyUp(VK_NEXT), KeyUp(VK_CONTROL)});
    EXPECT_EQ(0, host.strip.ActiveTabIndex()) << "from the last to the first";
    PlayInput({KeyDown(VK_CONTROL), KeyDown(VK_PRIOR), KeyUp(VK_PRIOR), KeyUp(VK_CONTROL)});
    EXPECT_EQ(2, host.strip.ActiveTabIndex()) << "and back";
}

TEST_F(TabInputTest, TheCloseButtonClosesTheActiveTabsWindow)
{
    host.strip.ActivateTab(1);
    CRect rect;
    host.strip.CloseButton().GetWindowRect(&rect);
    // An empty rectangle would mean that the button is not shown, and the click would land
    // elsewhere.
    ASSERT_FALSE(rect.IsRectEmpty());
    // The handle is kept before the click, because the tab at index 1 may be another one or none
    // afterwards.
    const HWND hClosed = host.strip.TabWindowAt(1)->GetSafeHwnd();
    PlayInput({MoveTo(rect.CenterPoint()), PressAt(rect.CenterPoint()), ReleaseAt(rect.CenterPoint())});
    EXPECT_FALSE(::IsWindow(hClosed)) << "a plain window closes by being destroyed";
}

// The tab under the mouse is highlighted where the look asks for it (the
// 2003 look for slanted tabs, no look for rectangular ones) or the owner
// does; the strip holds the mouse while a tab is hot, so that it sees the
// mouse leave, and lets it go off the tabs.
TEST(TabHighlightTest, TheMouseHighlightsTabsWhereTheLookOrTheOwnerTracksThem)
{
    // One pairing of look and style, whether the owner asks for tracking, and whether a highlight
    // must then appear.
    struct Case
    {
        CRuntimeClass* look;
        int style;
        BOOL ownerTracks;
        bool tracked;
    } cases[] = {{RUNTIME_CLASS(CVrxPVisualManager2003), CVrxPTabWnd::TabStyleSlanted, FALSE, true},
                 {RUNTIME_CLASS(CVrxPVisualManager), CVrxPTabWnd::TabStyleSlanted, FALSE, false},
                 {RUNTIME_CLASS(CVrxPVisualManager2003), CVrxPTabWnd::TabStyleRectangular, FALSE, false},
                 {RUNTIME_CLASS(CVrxPVisualManager), CVrxPTabWnd::TabStyleRectangular, TRUE, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.look->m_lpszClassName << " style " << c.style << " owner "
                                          << c.ownerTracks);
        CVrxPVisualManager::SelectClass(c.look);
        TabTestHost host;
        ASSERT_TRUE(host.Open(c.style, CVrxPBaseTabWnd::TabsAtTop));
        // Turns tracking on where the case asks for it and otherwise leaves the strip's own
        // setting as it is.
        host.strip.HotTracking = c.ownerTracks || host.strip.HotTracking;
        host.AddTabs({"Alpha", "Beta", "Gamma"});
        host.SetForegroundWindow();
        windriver::pump_until_in_front(host.GetSafeHwnd());
        auto onTab = [&host](int nIndex) {
            CPoint point = host.strip.TabAt(nIndex)->rect.CenterPoint();
            host.strip.ClientToScreen(&point);
            return point;
        };
        CPoint offTabs = host.strip.ContentRect().CenterPoint();
        host.strip.ClientToScreen(&offTabs);
        // The starting values are ones that the checks reject: -2 is neither a tab nor "none", and
        // the held flag for off the tabs starts as TRUE. An observer that did not run is thus
        // noticed.
        int nOverBeta = -2;
        BOOL bHeldOverBeta = FALSE;
        int nOffTabs = -2;
        BOOL bHeldOffTabs = TRUE;
        const HWND hStrip = host.strip.GetSafeHwnd();
        // The highlight and the mouse capture exist just while the pointer is there, so they are
        // read by observers between the moves and not after PlayInput returns.
        PlayInput({MoveTo(onTab(1)), MoveTo(onTab(1) + CPoint(1, 0)), Observe([&] {
                       nOverBeta = host.strip.highlightedTab;
                       bHeldOverBeta = ::GetCapture() == hStrip;
                   }),
                   MoveTo(offTabs), Observe([&] {
                       nOffTabs = host.strip.highlightedTab;
                       bHeldOffTabs = ::GetCapture() == hStrip;
                   })});
        EXPECT_EQ(c.tracked ? 1 : -1, nOverBeta);
        EXPECT_EQ(c.tracked, bHeldOverBeta != FALSE) << "the mouse is held while a tab is hot";
        EXPECT_EQ(-1, nOffTabs);
        EXPECT_FALSE(bHeldOffTabs) << "off the tabs the mouse goes free";
        CRect rectHost;
        host.GetWindowRect(&rectHost);
        // The pointer goes 40 pixels beyond the host's corner, so it leaves the window in one move
        // without crossing the content first.
        PlayInput({MoveTo(onTab(2)), MoveTo(onTab(2) + CPoint(1, 0)),
                   MoveTo(CPoint(rectHost.right + 40, rectHost.bottom + 40)), Wait(), Wait()});
        EXPECT_EQ(-1, host.strip.highlightedTab) << "the mouse left";
        EXPECT_NE(hStrip, ::GetCapture());
    }
    CVrxPVisualManager::SelectClass(nullptr);
}

// Eight tabs in a 400-pixel strip: the later ones leave the strip, and the
// list button offers them all, ordered by their labels.
class TabListButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangularScrolled, CVrxPBaseTabWnd::TabsAtTop));
        host.AddTabs({"delta", "Bravo & Co", "alpha", "Charlie", "echo", "Foxtrot", "golf hotel", "India"});
        host.strip.UseTabListButton(TRUE);
        host.SetForegroundWindow();
        windriver::pump_until_in_front(host.GetSafeHwnd());
    }
    void TearDown() override { PlayInput({MoveTo(CPoint(5, 5))}); }
    // Reads a menu into pairs of text and command id in menu order. GetMenuItemID gives an
    // unsigned value; the cast makes ids such as 0xFFFFFF9A readable as -102.
    static std::vector<std::pair<CString, int>> Items(HMENU hMenu)
    {
        std::vector<std::pair<CString, int>> items;
        for (int i = 0; i < ::GetMenuItemCount(hMenu); i++)
        {
            // Room for 63 characters and the terminator; longer labels would be cut.
            char szText[64] = {};
            ::GetMenuStringA(hMenu, static_cast<UINT>(i), szText, sizeof(szText), MF_BYPOSITION);
            items.emplace_back(szText, static_cast<int>(::GetMenuItemID(hMenu, i)));
        }
        return items;
    }

    // Library popups run their loops on the application's thread.
    CWinApp app{"korvo tab list test"};
    // Members are destroyed in reverse order, so the host goes first, while the manager and the
    // application are still there.
    CVrxPContextMenuManager manager;
    TabTestHost host;
};

TEST_F(TabListButtonTest, TabsThatDoNotFitLeaveTheStripAndTheListButtonTakesThePreviousButtonsPlace)
{
    CVrxPTabWnd& strip = host.strip;
    ASSERT_TRUE(strip.IsListMode());
    EXPECT_TRUE(strip.TabsHiddenInListMode());
    EXPECT_FALSE(strip.TabAt(0)->rect.IsRectEmpty());
    EXPECT_TRUE(strip.TabAt(7)->rect.IsRectEmpty());
    for (int i = 0; i < strip.CountTabs(); i++)
        EXPECT_TRUE(strip.TabAt(i)->rect.IsRectEmpty() || strip.TabAt(i)->rect.right <= strip.StripRect().right)
            << "tab " << i << " passes the strip's edge";
    // Hidden scrolling shows in two ways: the previous button has no size and the offset stays 0.
    CRect rectPrevious;
    strip.PreviousButton().GetWindowRect(&rectPrevious);
    EXPECT_TRUE(rectPrevious.IsRectEmpty()) << "no scrolling in list mode";
    EXPECT_TRUE(strip.NextButton().IsWindowEnabled());
    EXPECT_EQ(0, strip.ScrollOffset());

    const HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    host.pages[7]->SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
    // Replaces echo, the tab at index 4, by a label whose ampersand is doubled already, to compare
    // with the single one in "Bravo & Co".
    strip.SetTabLabelAt(4, "R&&D");
    // The caller gets the menu handle and destroys it. A command id is -100 less the tab's index,
    // so alpha at index 2 has -102. The order ignores case, which puts alpha before Bravo. A
    // single ampersand is doubled so that the menu shows it; the doubled one in R&&D stays.
    const HMENU hMenu = strip.MakeTabListMenu();
    EXPECT_EQ((std::vector<std::pair<CString, int>>{{"alpha", -102},
                                                    {"Bravo && Co", -101},
                                                    {"Charlie", -103},
                                                    {"delta", -100},
                                                    {"Foxtrot", -105},
                                                    {"golf hotel", -106},
                                                    {"India", -107},
                                                    {"R&&D", -104}}),
              Items(hMenu));
    EXPECT_EQ(hIcon, CVrxPTabWnd::LookupTabMenuIcon(static_cast<UINT>(-107)));
    // -99 lies above the first tab's id, -100, so no icon belongs to it.
    EXPECT_EQ(nullptr, CVrxPTabWnd::LookupTabMenuIcon(static_cast<UINT>(-99)));
    ::DestroyMenu(hMenu);

    // Hiding changes the number of entries from eight to seven; the tab itself stays in the
    // strip's list.
    strip.ShowTabAt(1, FALSE);
    const HMENU hWithoutHidden = strip.MakeTabListMenu();
    EXPECT_EQ(7, ::GetMenuItemCount(hWithoutHidden)) << "a hidden tab is not listed";
    ::DestroyMenu(hWithoutHidden);
}

// The list button's tip gives way to the list it drops, whose first
// entries it would cover, and comes back after.
TEST_F(TabListButtonTest, TheButtonsTipStaysAwayWhileTheListIsOpen)
{
    CVrxPTabWnd& strip = host.strip;
    CRect rectButton;
    strip.NextButton().GetWindowRect(&rectButton);
    const CPoint button = rectButton.CenterPoint();
    CToolTipCtrl* pTip = strip.NextButton().GetToolTip();
    ASSERT_NE(nullptr, pTip);
    PlayInput({MoveTo(button), MoveTo(button + CSize(1, 0))});
    ASSERT_TRUE(windriver::pump_until([pTip] { return pTip->IsWindowVisible() != FALSE; }))
        << "the tip shows over the button first";

    // Both start at the value that fails, so the test cannot pass without the observer having run.
    BOOL bOpen = FALSE;
    BOOL bTipWhileOpen = TRUE;
    std::vector<InputStep> steps = {PressAt(button), ReleaseAt(button)};
    // Longer than the tip takes to show again.
    steps.insert(steps.end(), 30, Wait());
    // The list is open just while the input plays, so the popup and the tip are read from inside
    // the sequence.
    steps.push_back(Observe([&] {
        bOpen = CVrxPPopupMenu::ActivePopup() != nullptr;
        bTipWhileOpen = pTip->IsWindowVisible();
    }));
    steps.insert(steps.end(), {KeyDown(VK_ESCAPE), KeyUp(VK_ESCAPE), Wait(), Wait()});
    PlayInput(steps);
    EXPECT_TRUE(bOpen);
    EXPECT_FALSE(bTipWhileOpen);
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());

    // Two moves within the button give it fresh mouse movement, which the tip needs to show again.
    PlayInput({MoveTo(button + CSize(0, 2)), MoveTo(button)});
    EXPECT_TRUE(windriver::pump_until([pTip] { return pTip->IsWindowVisible() != FALSE; }))
        << "the tip is back once the list is closed";
}

TEST_F(TabListButtonTest, AChoiceFromTheListActivatesItsTabAndBringsAnUnseenOneToTheFront)
{
    CVrxPTabWnd& strip = host.strip;
    CRect rectButton;
    strip.NextButton().GetWindowRect(&rectButton);
    ASSERT_FALSE(rectButton.IsRectEmpty());
    const CPoint button = rectButton.CenterPoint();

    // The list in label order: alpha, Bravo & Co, Charlie, delta, echo,
    // Foxtrot, golf hotel, India.
    const HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    host.pages[7]->SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
    CVrxPPopupMenu* pOpen = nullptr;
    HICON hIconWhileOpen = NULL;
    // Captures what exists just while the list is open: the popup, and the icon kept for the entry
    // of tab 7, whose id is -107.
    const auto observe = [&] {
        pOpen = CVrxPPopupMenu::ActivePopup();
        hIconWhileOpen = CVrxPTabWnd::LookupTabMenuIcon(static_cast<UINT>(-107));
    };
    std::vector<InputStep> pickLast = {MoveTo(button), PressAt(button), ReleaseAt(button), Wait(), Wait(),
                                       Observe(observe)};
    // The first Down selects the first entry, alpha, so eight of them reach the eighth, India.
    for (int i = 0; i < 8; i++)
    {
        pickLast.push_back(KeyDown(VK_DOWN));
        pickLast.push_back(KeyUp(VK_DOWN));
    }
    pickLast.insert(pickLast.end(), {KeyDown(VK_RETURN), KeyUp(VK_RETURN), Wait(), Wait()});
    PlayInput(pickLast);
    EXPECT_NE(nullptr, pOpen) << "the list is a library popup";
    EXPECT_EQ(hIcon, hIconWhileOpen);
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
    // India was out of the strip at index 7 and is moved to index 0; the others keep their order
    // and go one place on.
    EXPECT_EQ((std::vector<CString>{"India", "delta", "Bravo & Co", "alpha", "Charlie", "echo", "Foxtrot",
                                    "golf hotel"}),
              host.Labels());
    EXPECT_EQ(0, strip.ActiveTabIndex());
    // host.pages keeps the order of creation, so the page is still number 7 there although its tab
    // is now at index 0.
    EXPECT_EQ(host.pages[7].get(), strip.ActiveTabWindow());
    EXPECT_TRUE(host.pages[7]->IsWindowVisible());
    EXPECT_FALSE(strip.TabAt(0)->rect.IsRectEmpty()) << "the chosen tab shows in the strip";
    EXPECT_EQ(nullptr, CVrxPTabWnd::LookupTabMenuIcon(static_cast<UINT>(-107))) << "the icons go with the menu";

    // A tab already in the strip stays where it is; Escape changes nothing.
    PlayInput({PressAt(button), ReleaseAt(button), Wait(), Wait(), KeyDown(VK_DOWN), KeyUp(VK_DOWN), KeyDown(VK_DOWN),
               KeyUp(VK_DOWN), KeyDown(VK_RETURN), KeyUp(VK_RETURN), Wait(), Wait()});
    // Two Downs select Bravo & Co. Its index is 2 and not its former 1, because India went in
    // front of it; being in the strip already, it is not moved.
    EXPECT_EQ(2, strip.ActiveTabIndex()) << "Bravo & Co, second in the list";
    EXPECT_EQ("Bravo & Co", host.Labels()[2]);
    // Down just marks an entry, and Escape then closes the list without activating it.
    PlayInput({PressAt(button), ReleaseAt(button), Wait(), Wait(), KeyDown(VK_DOWN), KeyUp(VK_DOWN),
               KeyDown(VK_ESCAPE), KeyUp(VK_ESCAPE), Wait(), Wait()});
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
    EXPECT_EQ(2, strip.ActiveTabIndex());
}

// The list mode needs the scroll buttons the strip was created with,
// whatever style it shows now; the flat styles take it too.
struct ListModeCase
{
    // Style the window is made with; it decides whether there are scroll buttons.
    int created;
    // Style switched to before the tabs are added.
    int shown;
    // Whether list mode must be on after UseTabListButton(TRUE).
    BOOL listMode;
};

// The host is opened in the test body and not in SetUp, because its style comes from the
// parameter.
class TabListModeStyleTest : public ::testing::TestWithParam<ListModeCase>
{
protected:
    CWinApp app{"korvo tab list style test"};
    CVrxPContextMenuManager manager;
    TabTestHost host;
};

TEST_P(TabListModeStyleTest, TheNextButtonDropsTheListWhereTheStripHasScrollButtons)
{
    const ListModeCase& param = GetParam();
    CVrxPTabWnd& strip = host.strip;
    ASSERT_TRUE(host.Open(param.created, CVrxPBaseTabWnd::TabsAtTop));
    strip.SwitchTabStyle(param.shown);
    host.AddTabs({"delta", "Bravo & Co", "alpha", "Charlie", "echo", "Foxtrot", "golf hotel", "India"});
    strip.UseTabListButton(TRUE);
    host.SetForegroundWindow();
    windriver::pump_until_in_front(host.GetSafeHwnd());
    ASSERT_EQ(param.listMode, strip.IsListMode());
    // Without scroll buttons the request for list mode is refused and no tab is taken out of the
    // strip, so there is no button left to try.
    if (!param.listMode)
    {
        EXPECT_FALSE(strip.TabsHiddenInListMode());
        return;
    }
    EXPECT_TRUE(strip.TabsHiddenInListMode());
    EXPECT_TRUE(strip.TabAt(7)->rect.IsRectEmpty()) << "the last tab left the strip";
    CString tip;
    ASSERT_NE(nullptr, strip.NextButton().GetToolTip());
    // The button that scrolled to the next tab has become the list button, and its tip must have
    // changed with it.
    strip.NextButton().GetToolTip()->GetText(tip, &strip.NextButton(), 0);
    EXPECT_STREQ("Active Files", tip);

    CRect rectButton;
    strip.NextButton().GetWindowRect(&rectButton);
    ASSERT_FALSE(rectButton.IsRectEmpty());
    const CPoint button = rectButton.CenterPoint();
    CVrxPPopupMenu* pOpen = nullptr;
    CVrxPPopupMenu* pOpenWhileHeld = nullptr;
    // Held well past a scroll button's repeat delay before the release.
    std::vector<InputStep> steps = {MoveTo(button), PressAt(button)};
    // A scroll button would act on the press and repeat while held. The eight waits show that in
    // list mode neither happens.
    steps.insert(steps.end(), 8, Wait());
    steps.insert(steps.end(), {Observe([&] { pOpenWhileHeld = CVrxPPopupMenu::ActivePopup(); }), ReleaseAt(button),
                               Wait(), Wait(), Observe([&] { pOpen = CVrxPPopupMenu::ActivePopup(); }),
                               KeyDown(VK_ESCAPE), KeyUp(VK_ESCAPE), Wait(), Wait(), MoveTo(CPoint(5, 5))});
    PlayInput(steps);
    // The popup must still be missing while the button is down and be there after the release.
    EXPECT_EQ(nullptr, pOpenWhileHeld) << "the list waits for the release";
    EXPECT_NE(nullptr, pOpen) << "the next button dropped the list";
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
    // The press was not also taken as a scroll step.
    EXPECT_EQ(0, strip.ScrollOffset());
}

// The last case is the telling one: made without scroll buttons and then switched to the flat
// style, the strip still refuses list mode, though the same style takes it when the window was
// made with it.
INSTANTIATE_TEST_SUITE_P(
    Styles, TabListModeStyleTest,
    ::testing::Values(ListModeCase{CVrxPTabWnd::TabStyleRectangularScrolled, CVrxPTabWnd::TabStyleRectangularScrolled,
                                   TRUE},
                      ListModeCase{CVrxPTabWnd::TabStyleFlat, CVrxPTabWnd::TabStyleFlat, TRUE},
                      ListModeCase{CVrxPTabWnd::TabStyleFlatSharedScroll, CVrxPTabWnd::TabStyleFlatSharedScroll, TRUE},
                      ListModeCase{CVrxPTabWnd::TabStyleSlanted, CVrxPTabWnd::TabStyleSlanted, TRUE},
                      ListModeCase{CVrxPTabWnd::TabStyleRoundedScrolled, CVrxPTabWnd::TabStyleRoundedScrolled, TRUE},
                      ListModeCase{CVrxPTabWnd::TabStyleRectangular, CVrxPTabWnd::TabStyleRectangular, FALSE},
                      ListModeCase{CVrxPTabWnd::TabStyleRounded, CVrxPTabWnd::TabStyleRounded, FALSE},
                      ListModeCase{CVrxPTabWnd::TabStyleRectangular, CVrxPTabWnd::TabStyleFlat, FALSE}));
} // namespace
