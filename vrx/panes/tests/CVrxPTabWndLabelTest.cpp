// The active tab's bold label and the tabs' tooltips.

#include "controls/CToolTipCtrl.h"
#include "foundation/VrxPMessages.h"
#include "tests/RealInput.h"
#include "tests/TabTestHost.h"

#include <gtest/gtest.h>

namespace
{
// The option must show in both width and ink, and must move with the active tab. Sizes are read
// straight after UseBoldActiveTab and ActivateTab, without ArrangeTabs, so those calls have to lay
// the tabs out themselves.
TEST(BoldActiveTabTest, TheActiveLabelIsWiderAndDarkerAndTheBoldnessFollowsActivation)
{
    TabTestHost host;
    ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangularScrolled, CVrxPBaseTabWnd::TabsAtTop, CSize(600, 200)));
    host.AddTabs({"Documents", "Pictures"});
    // Kept as numbers, because the tab's own rectangle changes as soon as the option is set.
    const int nRegularWidth = host.strip.TabAt(0)->rect.Width();
    const int nOtherWidth = host.strip.TabAt(1)->rect.Width();
    const int nRegularInk = InkOfTab(host.strip, 0);
    ASSERT_GT(nRegularInk, 0);

    host.strip.UseBoldActiveTab(TRUE);
    EXPECT_TRUE(host.strip.UsesBoldActiveTab());
    EXPECT_GT(host.strip.TabAt(0)->rect.Width(), nRegularWidth) << "measured in bold";
    EXPECT_EQ(nOtherWidth, host.strip.TabAt(1)->rect.Width());
    EXPECT_GT(InkOfTab(host.strip, 0), nRegularInk) << "drawn in bold";

    // Tab 1 is still inactive here although the option is on; this is what its ink is compared
    // with once it is active.
    const int nBoldOtherInk = InkOfTab(host.strip, 1);
    ASSERT_TRUE(host.strip.ActivateTab(1));
    EXPECT_EQ(nRegularWidth, host.strip.TabAt(0)->rect.Width()) << "the first tab is plain again";
    EXPECT_GT(host.strip.TabAt(1)->rect.Width(), nOtherWidth);
    EXPECT_GT(InkOfTab(host.strip, 1), nBoldOtherInk);
}

// The request is dropped rather than remembered: the getter still says FALSE and the width does
// not change.
TEST(BoldActiveTabTest, TheFlatStylesNeverTakeIt)
{
    TabTestHost host;
    ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleFlat, CVrxPBaseTabWnd::TabsAtBottom));
    host.AddTabs({"Documents", "Pictures"});
    const int nWidth = host.strip.TabAt(0)->rect.Width();
    host.strip.UseBoldActiveTab(TRUE);
    EXPECT_FALSE(host.strip.UsesBoldActiveTab());
    EXPECT_EQ(nWidth, host.strip.TabAt(0)->rect.Width());
}

// What the tooltip knows of the tab with the id.
struct ToolState
{
    // The rectangle and the text mean something only when this is TRUE; for an unknown id the text
    // stays empty.
    BOOL found = FALSE;
    CRect rect;
    CString text;
};

// A tool is found by the strip's window and the tab's id, not its index, so it can still be asked
// for after the tabs have shifted. The strip must have a tooltip, as the pointer is used without a
// check; flat strips have none.
ToolState ToolOf(CVrxPTabWnd& strip, int nId)
{
    ToolState state;
    CToolTipCtrl* pTip = strip.ToolTip();
    TOOLINFO info = {};
    state.found = pTip->GetToolInfo(info, &strip, static_cast<UINT_PTR>(nId));
    state.rect = info.rect;
    if (state.found)
        pTip->GetText(state.text, &strip, static_cast<UINT_PTR>(nId));
    return state;
}

// The parameter is the tab style. A width of 260 is too little for the four labels, so in either
// style some tab is cut, which the first test confirms.
class TabTooltipTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Open(GetParam(), CVrxPBaseTabWnd::TabsAtTop, CSize(260, 120)));
        host.AddTabs({"First document", "Second document", "Third document", "Fourth document"});
        // The tests use the tooltip directly, so a missing one has to stop them here.
        ASSERT_NE(nullptr, host.strip.ToolTip());
        ASSERT_NE(static_cast<HWND>(NULL), host.strip.ToolTip()->GetSafeHwnd());
    }

    TabTestHost host;
};

// Each tab keeps its tool whether it is cut or not; what changes is the tool's rectangle. A cut
// tab's tool covers the tab, while a tab shown whole has an empty one that the pointer can never
// be in.
TEST_P(TabTooltipTest, EveryTabHasAToolWithItsLabelThatShowsOnlyWhereTheTabIsCut)
{
    CVrxPTabWnd& strip = host.strip;
    EXPECT_EQ(strip.CountTabs(), strip.ToolTip()->GetToolCount());
    const CRect& area = strip.StripRect();
    int nCut = 0;
    for (int i = 0; i < strip.CountTabs(); i++)
    {
        SCOPED_TRACE(::testing::Message() << "tab " << i);
        const ToolState tool = ToolOf(strip, strip.TabIdAt(i));
        ASSERT_TRUE(tool.found);
        EXPECT_STREQ(strip.TabAt(i)->label, tool.text);
        const CRect& rect = strip.TabAt(i)->rect;
        // A tab is cut when it runs past either end of the strip or is narrower than its label
        // needs. In a strip from 0 to 200, a tab from 180 to 260 is cut by the end, and one 65
        // wide with a fullWidth of 100 by shrinking.
        const BOOL bCut = rect.left < area.left || rect.right > area.right || rect.Width() < strip.TabAt(i)->fullWidth;
        nCut += bCut;
        if (bCut)
            EXPECT_EQ(rect, tool.rect);
        else
            EXPECT_TRUE(tool.rect.IsRectEmpty());
    }
    // Guards the loop: if no tab were cut, only the empty rectangles would have been tested.
    EXPECT_GT(nCut, 0) << "the strip is too narrow for every tab";
}

TEST_P(TabTooltipTest, ToolsFollowRenamedAndRemovedTabs)
{
    CVrxPTabWnd& strip = host.strip;
    ASSERT_TRUE(strip.SetTabLabelAt(1, "Renamed"));
    strip.ArrangeTabs();
    EXPECT_STREQ("Renamed", ToolOf(strip, strip.TabIdAt(1)).text);
    // The id is read before the removal, since index 0 belongs to the next tab afterwards. Of four
    // tools three remain, and the removed id must find none.
    const int nGoneId = strip.TabIdAt(0);
    ASSERT_TRUE(strip.RemoveTabAt(0));
    strip.ArrangeTabs();
    EXPECT_EQ(3, strip.ToolTip()->GetToolCount());
    EXPECT_FALSE(ToolOf(strip, nGoneId).found);
}

// Style 0 shrinks tabs to fit, style 3 scrolls them.
INSTANTIATE_TEST_SUITE_P(ShrinkingAndScrolling, TabTooltipTest,
                         ::testing::Values(CVrxPTabWnd::TabStyleRectangular,
                                           CVrxPTabWnd::TabStyleRectangularScrolled));

// A tab without its label keeps its tip when asked to, however wide the
// strip.
TEST(TabTooltipAlwaysTest, AHiddenLabelsTipShowsOnlyWhenAskedFor)
{
    TabTestHost host;
    ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangularScrolled, CVrxPBaseTabWnd::TabsAtTop, CSize(600, 120)));
    host.AddTabs({"Documents", "Pictures", "Music"});
    // The strip is 600 wide so that its size cuts no tab, which leaves the always flag alone to
    // decide the tip. Hiding a label without that flag, as for tab 1, gives no tip.
    const struct
    {
        int index;
        BOOL hidden;
        BOOL always;
        BOOL tip;
    } cases[] = {{0, TRUE, TRUE, TRUE}, {1, TRUE, FALSE, FALSE}, {2, FALSE, TRUE, TRUE}};
    // All tabs are set before any is checked, since hiding one label can move the tabs after it.
    for (const auto& c : cases)
        ASSERT_TRUE(host.strip.HideTabLabel(c.index, c.hidden, c.always));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(c.hidden, host.strip.IsTabLabelHidden(c.index));
        const CRect& rect = host.strip.TabAt(c.index)->rect;
        // An empty tab rectangle would match an empty tool and hide a missing tip.
        ASSERT_FALSE(rect.IsRectEmpty());
        EXPECT_EQ(c.tip ? rect : CRect(0, 0, 0, 0), ToolOf(host.strip, host.strip.TabIdAt(c.index)).rect);
    }
}

// There is no tooltip object at all here, not just one without tools, so callers have to test the
// pointer.
TEST(TabTooltipFlatTest, TheFlatStylesHaveNoTabTooltips)
{
    TabTestHost host;
    ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleFlat, CVrxPBaseTabWnd::TabsAtBottom));
    host.AddTabs({"One", "Two"});
    EXPECT_EQ(nullptr, host.strip.ToolTip());
}

// Fills the tips of a strip in callback mode and notes the tabs asked for.
class TipHost : public TabTestHost
{
public:
    // Tab indexes in the order their tips were asked for, repeats included.
    std::vector<int> asked;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The parent answers by writing into the request that lParam points at; the return value
        // carries no text. The index in the text ties each tip to its tab.
        if (message == VrxM_ON_GET_TAB_TOOLTIP)
        {
            auto* pRequest = reinterpret_cast<CVrxPTabTooltipRequest*>(lParam);
            EXPECT_EQ(&strip, pRequest->tabWnd);
            asked.push_back(pRequest->tabIndex);
            pRequest->text.Format("Tip for %d", pRequest->tabIndex);
            return 0;
        }
        return TabTestHost::WindowProc(message, wParam, lParam);
    }
};

TEST(TabCallbackTooltipTest, InCallbackModeEveryTabHasATipTheParentWritesWhenItShows)
{
    TipHost host;
    ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangularScrolled, CVrxPBaseTabWnd::TabsAtTop, CSize(500, 150)));
    host.AddTabs({"One", "Two", "Three"});
    host.strip.UseCallbackTooltips(TRUE);
    EXPECT_TRUE(host.strip.UsesCallbackTooltips());
    // These tabs fit, so by the usual rule their tools would be empty; in callback mode each one
    // covers its tab all the same.
    for (int i = 0; i < host.strip.CountTabs(); i++)
        EXPECT_EQ(host.strip.TabAt(i)->rect, ToolOf(host.strip, host.strip.TabIdAt(i)).rect)
            << "tab " << i << " fits, yet has its tip";
    host.SetForegroundWindow();
    CPoint onTwo = host.strip.TabAt(1)->rect.CenterPoint();
    host.strip.ClientToScreen(&onTwo);
    BOOL bTipShown = FALSE;
    // The steps are queued before any is played, so bTipShown is still FALSE in the loop and all
    // 40 looks are added. Each look keeps an earlier TRUE, so a tip that shows and goes again
    // still counts.
    std::vector<InputStep> steps = {MoveTo(onTwo), MoveTo(onTwo + CSize(1, 0))};
    for (int i = 0; i < 40 && !bTipShown; i++)
        steps.push_back(Observe([&] { bTipShown = bTipShown || host.strip.ToolTip()->IsWindowVisible(); }));
    PlayInput(steps);
    EXPECT_TRUE(bTipShown);
    // Calling back() on an empty vector is undefined, so the test must stop here if nothing was
    // asked.
    ASSERT_FALSE(host.asked.empty());
    EXPECT_EQ(1, host.asked.back()) << "asked for the tab under the pointer";
    PlayInput({MoveTo(CPoint(5, 5))});

    // Leaving callback mode must bring back the usual rule at once: an empty rectangle for a tab
    // that fits, and the label as the text.
    host.strip.UseCallbackTooltips(FALSE);
    EXPECT_TRUE(ToolOf(host.strip, host.strip.TabIdAt(1)).rect.IsRectEmpty()) << "a tab that fits has no tip again";
    EXPECT_STREQ("Two", ToolOf(host.strip, host.strip.TabIdAt(1)).text);
}
} // namespace

// The strip buttons' tips are the library's texts, the next button's
// following the list mode.
TEST(TabStripButtonTipTest, TheButtonsTipsAreTheLibrarysTexts)
{
    TabTestHost host;
    ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangularScrolled, CVrxPBaseTabWnd::TabsAtTop, CSize(400, 120), TRUE));
    // Each button is asked for its tool with id 0. A button without a tooltip gives an empty
    // string, so the comparison fails with a message instead of using a null pointer.
    const auto Tip = [](CVrxPTabStripButton& button) {
        CString text;
        if (button.GetToolTip() != nullptr)
            button.GetToolTip()->GetText(text, &button, 0);
        return text;
    };
    EXPECT_STREQ("Close", Tip(host.strip.CloseButton()));
    EXPECT_STREQ("Scroll Left", Tip(host.strip.PreviousButton()));
    EXPECT_STREQ("Scroll Right", Tip(host.strip.NextButton()));
    // The next button serves as the list button in this mode, so its text has to change with the
    // mode in both directions.
    host.strip.UseTabListButton(TRUE);
    EXPECT_STREQ("Active Files", Tip(host.strip.NextButton()));
    host.strip.UseTabListButton(FALSE);
    EXPECT_STREQ("Scroll Right", Tip(host.strip.NextButton()));
}
