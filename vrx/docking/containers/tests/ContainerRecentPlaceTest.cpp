// A pane that left its node comes back at the share it had: it gets its part
// of the node's rectangle at once, the slider goes next to it and the other
// side takes the rest. A pane that leaves a node empty gives its room to the
// nearest ancestor still holding something.

#include "docking/containers/tests/TwoPaneSplitTest.h"

#include <gtest/gtest.h>

namespace
{
const int t = ContainerTestSite::thickness;

class ContainerRecentPlaceTest : public TwoPaneSplitTest
{
protected:
    void SetUp() override
    {
        TwoPaneSplitTest::SetUp();
        if (HasFatalFailure())
            return;
        slider = node->GetSlider();
        ASSERT_NE(nullptr, slider);
    }

    // The pane leaves remembering its node, as a pane that floats.
    void Leave(TestPane* pane)
    {
        site.defaultSlider->StoreRecentContainerOf(pane);
        ASSERT_TRUE(site.defaultSlider->RemovePane(pane));
        pane->ShowWindow(SW_HIDE);
    }

    CVrxPSlider* slider = nullptr;
};

struct ReturnCase
{
    const char* name;
    bool upperLeaves;
    int share;
    CRect upper;
    CRect slider;
    CRect lower;
};

// The node is 600 high: a pane coming back first with share p gets the top
// 600 * p / 100 pixels; second, the bottom 600 - 600 * (100 - p) / 100 - 4.
TEST_F(ContainerRecentPlaceTest, AReturningPaneTakesItsShareOfTheNodeAtOnce)
{
    const ReturnCase cases[] = {
        {"the lower pane, 40 percent", false, 40, CRect(0, 0, 300, 360), CRect(0, 360, 300, 364),
         CRect(0, 364, 300, 600)},
        {"the upper pane, 30 percent", true, 30, CRect(0, 0, 300, 180), CRect(0, 180, 300, 184),
         CRect(0, 184, 300, 600)},
        {"a share of 100 counts as half", false, 100, CRect(0, 0, 300, 300), CRect(0, 300, 300, 304),
         CRect(0, 304, 300, 600)},
    };
    for (const ReturnCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestPane* pane = c.upperLeaves ? upper : lower;
        TestPane* stays = c.upperLeaves ? lower : upper;
        Leave(pane);
        ASSERT_EQ(CRect(0, 0, 300, 600), site.InSite(stays)) << "the pane that stays took the node";
        CVrxPDockHistoryEntry& entry = pane->GetDockHistory().dockedEntry;
        ASSERT_EQ(node, entry.GetContainer());
        entry.proportion = c.share;
        pane->ShowWindow(SW_SHOW);
        ASSERT_EQ(pane, site.defaultSlider->AddPaneToRecentPlace(pane));
        EXPECT_EQ(c.upper, site.InSite(upper));
        EXPECT_EQ(c.slider, site.InSite(slider));
        EXPECT_EQ(c.lower, site.InSite(lower));
        // The layout that follows keeps what the return placed.
        site.Layout(CRect(0, 0, 300 + t, 600));
        EXPECT_EQ(c.upper, site.InSite(upper));
        EXPECT_EQ(c.lower, site.InSite(lower));
        EXPECT_TRUE(slider->IsWindowVisible());
        entry.Forget();
    }
}

// Three panes: left | (upper over lower), the right node 150 wide. Both
// right panes leave remembering their node, which stays empty: its room goes
// back through the parent's stretch. The lower pane coming back takes its
// node's share of the parent at once, the parent's slider goes next to it
// and the left pane gives that room up.
TEST(ContainerEmptiedNodeTest, ItsRoomGoesToItsParentAndComesBack)
{
    ContainerTestSite site;
    ASSERT_TRUE(site.Create(800, 600));
    TestPane* left = site.NewPane(CSize(50, 10));
    ASSERT_NE(nullptr, left);
    ASSERT_TRUE(site.defaultSlider->AddPane(left));
    const CRect rectDocked(0, 0, 300 + t, 600);
    site.Layout(rectDocked);
    TestPane* upper = site.NewPane(CSize(10, 10), CRect(0, 0, 400, 100));
    ASSERT_TRUE(site.defaultSlider->InsertPaneBeside(upper, left, CBRS_ALIGN_RIGHT));
    TestPane* lower = site.NewPane(CSize(10, 10), CRect(0, 0, 100, 200));
    ASSERT_TRUE(site.defaultSlider->InsertPaneBeside(lower, upper, CBRS_ALIGN_BOTTOM));
    BOOL bFirst = FALSE;
    CVrxPBarContainer* node = site.Manager()->FindContainer(lower, bFirst);
    CVrxPBarContainer* parent = site.Manager()->FindContainer(left, bFirst);
    ASSERT_NE(nullptr, node);
    ASSERT_NE(nullptr, parent);
    ASSERT_EQ(node, parent->GetChild(FALSE));
    CVrxPSlider* parentSlider = parent->GetSlider();
    ASSERT_EQ(CRect(0, 0, 146, 600), site.InSite(left));
    ASSERT_EQ(CRect(146, 0, 150, 600), site.InSite(parentSlider));
    ASSERT_EQ(CRect(150, 0, 300, 396), site.InSite(upper));
    ASSERT_EQ(CRect(150, 400, 300, 600), site.InSite(lower));

    for (TestPane* pane : {upper, lower})
    {
        site.defaultSlider->StoreRecentContainerOf(pane);
        ASSERT_TRUE(site.defaultSlider->RemovePane(pane));
        pane->ShowWindow(SW_HIDE);
        if (pane == upper)
        {
            EXPECT_EQ(CRect(150, 0, 300, 600), site.InSite(lower)) << "the lower pane takes the node";
        }
    }
    ASSERT_EQ(node, lower->GetDockHistory().dockedEntry.GetContainer()) << "the node stays remembered";
    ASSERT_TRUE(node->IsEmpty());
    // 2 * 150 + 4 + 2 given back at the parent's far edge: the slider, and
    // the left pane with it, go half of it plus one.
    EXPECT_EQ(CRect(0, 0, 300, 600), site.InSite(left));
    EXPECT_EQ(CRect(300, 0, 304, 600), site.InSite(parentSlider));
    site.Layout(rectDocked);
    EXPECT_EQ(CRect(0, 0, 300, 600), site.InSite(left));

    // The node's share of its parent is kept from before it emptied: the
    // left pane had 146 of 300 (48 %), the node 52 %, so the lower pane
    // takes 300 - 300 x 48 / 100 - 4 = 152 at the far edge, the slider goes
    // next to it and the left pane gives up that room; the layout keeps it.
    CVrxPDockHistoryEntry& entry = lower->GetDockHistory().dockedEntry;
    lower->ShowWindow(SW_SHOW);
    ASSERT_EQ(lower, site.defaultSlider->AddPaneToRecentPlace(lower));
    EXPECT_EQ(CRect(148, 0, 300, 600), site.InSite(lower));
    EXPECT_EQ(CRect(144, 0, 148, 600), site.InSite(parentSlider));
    EXPECT_EQ(CRect(0, 0, 144, 600), site.InSite(left));
    entry.Forget();
    site.Layout(rectDocked);
    EXPECT_EQ(CRect(148, 0, 300, 600), site.InSite(lower));
    EXPECT_EQ(CRect(144, 0, 148, 600), site.InSite(parentSlider));
    EXPECT_EQ(CRect(0, 0, 144, 600), site.InSite(left));
}
} // namespace
