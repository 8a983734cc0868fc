// The room of a tree that no shown pane covers, a pane shown again fitted
// into it, and a tab group stored and made again on its side.

#include "docking/containers/CVrxPTabbedPaneRecord.h"
#include "docking/containers/tests/ContainerTestSite.h"
#include "panes/CVrxPTabbedControlBar.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// An upper and a lower pane stacked in a left site 196 wide: the upper
// 0-296, the slider 296-300, the lower 300-600 (half the upper's room).
class ContainerFreeRoomTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The results are asserted at the end of this set-up because the tests quote them. The 600
        // of height halve at 300, and the slider's 4 come off the upper pane, which therefore ends
        // at 296.
        ASSERT_TRUE(site.Create(800, 600));
        upper = site.NewPane(CSize(20, 20), CRect(0, 0, 196, 600));
        lower = site.NewPane(CSize(20, 20), CRect(0, 0, 196, 396));
        ASSERT_NE(nullptr, lower);
        ASSERT_TRUE(site.defaultSlider->AddPane(upper));
        ASSERT_TRUE(site.defaultSlider->InsertPaneBeside(lower, upper, CBRS_ALIGN_BOTTOM));
        ASSERT_EQ(CRect(0, 0, 196, 296), site.InSite(upper));
        ASSERT_EQ(CRect(0, 300, 196, 600), site.InSite(lower));
    }
    // The manager answers in screen coordinates. They are turned into the site's own here, so that
    // a test can compare them with the places InSite gives.
    CRect FreeInSite() const
    {
        CRect rect;
        site.Manager()->GetFreeRect(rect);
        if (!rect.IsRectEmpty())
            site.site.ScreenToClient(&rect);
        return rect;
    }

    // The site owns the panes through its panes list, so the two raw pointers below are good only
    // while it lives.
    ContainerTestSite site;
    TestPane* upper = nullptr;
    TestPane* lower = nullptr;
};

TEST_F(ContainerFreeRoomTest, TheFreeRoomIsWhatNoShownPaneOrSliderCovers)
{
    EXPECT_TRUE(FreeInSite().IsRectEmpty()) << "both shown";
    lower->ShowWindow(SW_HIDE);
    EXPECT_EQ(CRect(0, 300, 196, 600), FreeInSite()) << "the hidden pane's place";
    // The panes swap roles in this order, so that just the lower one is shown at the next check.
    // The slider keeps 296-300, and the free room ends at 296 instead of 300.
    upper->ShowWindow(SW_HIDE);
    lower->ShowWindow(SW_SHOW);
    EXPECT_EQ(CRect(0, 0, 196, 296), FreeInSite()) << "above the slider, which stays shown";
    // With both panes hidden, the slider still splits the room into 0-296 and 300-600. Neither
    // part is answered, but the whole 0-600 with the slider's band in it.
    lower->ShowWindow(SW_HIDE);
    EXPECT_EQ(CRect(0, 0, 196, 600), FreeInSite()) << "a band across the middle leaves no rectangle: the whole root";
}

TEST_F(ContainerFreeRoomTest, APaneShownAgainFillsTheFreeRoomUnlessItLiesInsideIt)
{
    // Hiding the lower pane makes its place, 300-600, the free room that the cases start from.
    lower->ShowWindow(SW_HIDE);
    const struct
    {
        CRect before;
        CRect after;
    } cases[] = {
        {CRect(0, 500, 98, 600), CRect(0, 500, 98, 600)},
        // Its place counts in the root: the root ends at its bottom.
        {CRect(0, 100, 196, 400), CRect(0, 300, 196, 400)},
    };
    // The first place lies within 300-600 and is kept, although it is only 98 wide. The second
    // starts at 100, above the free room, and so takes all that is free between the slider's end
    // at 300 and the root's end at 400.
    for (const auto& c : cases)
    {
        lower->MoveWindow(c.before, FALSE);
        lower->FitIntoSliderRect(site.defaultSlider);
        EXPECT_EQ(c.after, site.InSite(lower)) << c.before.top << "-" << c.before.bottom;
    }
    // The last case left the pane at 300-400, so it is put back over its full place, where panes
    // and slider cover the root.
    lower->ShowWindow(SW_SHOW);
    lower->MoveWindow(CRect(0, 300, 196, 600), FALSE);
    lower->FitIntoSliderRect(site.defaultSlider);
    EXPECT_EQ(CRect(0, 300, 196, 600), site.InSite(lower)) << "no free room: nothing moves";
}

TEST_F(ContainerFreeRoomTest, ATabGroupIsStoredAndMadeAgainOnItsSide)
{
    TestPane* first = site.NewPane(CSize(20, 20));
    TestPane* second = site.NewPane(CSize(20, 20));
    ASSERT_NE(nullptr, second);
    first->ShowWindow(SW_HIDE);
    second->ShowWindow(SW_HIDE);
    CVrxPTabbedPaneRecord stored;
    // The id without a pane stands between two that have one, so a load that stopped at the first
    // miss would lose the second tab.
    stored.tabIds = {int(first->GetDlgCtrlID()), 999, int(second->GetDlgCtrlID())};
    CVrxPTabbedPaneRecord::Fields fields;
    fields.barAlignment = CBRS_ALIGN_LEFT;
    fields.barVisible = TRUE;
    fields.dockedRect = CRect(0, 300, 196, 600);
    stored.object = CVrxPTabbedPaneRecord::MakeObject(fields);
    const auto lookup = [&](int nId) -> CVrxPDockingControlBar* {
        for (const auto& pane : site.panes)
            if (pane->GetDlgCtrlID() == nId)
                return pane.get();
        return nullptr;
    };
    // The lower pane was inserted below the upper, so it is on the node's second side, which FALSE
    // names in the calls below.
    BOOL bFirst = FALSE;
    CVrxPBarContainer* node = site.Manager()->FindContainer(lower, bFirst);
    ASSERT_NE(nullptr, node);
    CVrxPTabbedPaneRecord none;
    EXPECT_FALSE(node->StoreTabbedPane(FALSE, none)) << "a plain pane is no group";
    // The side is emptied first, so that a pane found there later can only come from the load.
    node->SetPane(nullptr, FALSE);

    EXPECT_FALSE(node->LoadTabbedPane(stored, FALSE, [](int) { return nullptr; }));
    EXPECT_EQ(nullptr, node->GetPane(FALSE)) << "no tab found: no group";
    EXPECT_EQ(nullptr, node->FindTabbedPaneByTabId(999));

    ASSERT_TRUE(node->LoadTabbedPane(stored, FALSE, lookup));
    CVrxPTabbedControlBar* group = dynamic_cast<CVrxPTabbedControlBar*>(node->GetPane(FALSE));
    ASSERT_NE(nullptr, group);
    EXPECT_EQ(-1, group->GetDlgCtrlID());
    EXPECT_EQ(2, group->GetTabCount()) << "the tab not found is left out";
    // The side keeps the record's whole list, so even 999, which has no tab, leads to the group.
    EXPECT_EQ(group, node->FindTabbedPaneByTabId(999)) << "every stored id finds it";
    EXPECT_EQ(group, node->FindTabbedPaneByTabId(int(second->GetDlgCtrlID())));

    CVrxPTabbedPaneRecord again;
    ASSERT_TRUE(node->StoreTabbedPane(FALSE, again));
    // Storing writes the tabs the group really has: three ids went in, two come out.
    const std::vector<int> found = {int(first->GetDlgCtrlID()), int(second->GetDlgCtrlID())};
    EXPECT_EQ(found, again.tabIds);
    std::string className;
    int nSchema = 0;
    size_t nDataAt = 0;
    ASSERT_TRUE(again.SplitObject(className, nSchema, nDataAt)) << "the group is stored as an object";
    EXPECT_EQ("CVrxPTabbedControlBar", className);
    // MFC gives this schema to a class that is not declared with IMPLEMENT_SERIAL.
    EXPECT_EQ(0xFFFF, nSchema);
    ASSERT_LT(nDataAt, again.object.size());
    // CBRS_ALIGN_LEFT is 0x1000, stored low byte first as 00 10 00 00, so the second byte of the
    // data is 0x10.
    EXPECT_EQ(BYTE(CBRS_ALIGN_LEFT >> 8), again.object[nDataAt + 1]) << "its side, as its own archive writes it";
}
} // namespace
