// The ids a stored tree names: panes bound to the sides that named them,
// tab groups found by the ids of their tabs, and panes that are no longer
// valid dropped from their sides.

#include "docking/containers/tests/ContainerTestSite.h"

#include <gtest/gtest.h>

namespace
{
class ContainerPaneIdsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(site.Create(800, 600)); }

    ContainerTestSite site;
};

// The root names 7 on its first side; its second child names 8 on both
// sides, as a damaged record might: each 8 binds the next free side, depth
// first, and an id no side names binds nothing.
TEST_F(ContainerPaneIdsTest, SetPaneByIdBindsTheFirstFreeSideThatNamedTheId)
{
    CVrxPBarContainer* root = site.Root();
    root->SetSavedIds(7, -1, 0);
    CVrxPBarContainer* child = site.Manager()->NewContainer();
    child->SetSavedIds(8, 8, 0);
    root->SetChild(child, FALSE);
    TestPane* a = site.NewPane(CSize(10, 10));
    TestPane* b = site.NewPane(CSize(10, 10));
    TestPane* c = site.NewPane(CSize(10, 10));
    ASSERT_NE(nullptr, c);

    EXPECT_TRUE(root->SetPaneById(8, a));
    EXPECT_EQ(a, child->GetPane(TRUE));
    EXPECT_TRUE(root->SetPaneById(8, b));
    EXPECT_EQ(b, child->GetPane(FALSE));
    EXPECT_FALSE(root->SetPaneById(8, c)) << "both sides that named it are bound";
    EXPECT_FALSE(root->SetPaneById(99, c));
    EXPECT_EQ(nullptr, root->GetPane(TRUE));
    EXPECT_TRUE(root->SetPaneById(7, c));
    EXPECT_EQ(c, root->GetPane(TRUE));
    EXPECT_EQ(nullptr, root->GetPane(FALSE));
}

// A group on the child's second side was stored with tabs 304 and 305: any
// of them finds it, and its side's list is what the record held.
TEST_F(ContainerPaneIdsTest, ATabGroupIsFoundByAnyOfItsTabIds)
{
    CVrxPBarContainer* root = site.Root();
    CVrxPBarContainer* child = site.Manager()->NewContainer();
    root->SetChild(child, TRUE);
    TestPane* group = site.NewPane(CSize(10, 10));
    TestPane* other = site.NewPane(CSize(10, 10));
    ASSERT_NE(nullptr, other);
    child->SetPane(other, TRUE);
    child->SetPane(group, FALSE);
    const std::vector<int> tabIds = {304, 305};
    child->SetSavedTabIds(tabIds, FALSE);

    EXPECT_EQ(group, site.defaultSlider->FindTabbedPaneByTabId(305));
    EXPECT_EQ(group, root->FindTabbedPaneByTabId(304));
    EXPECT_EQ(nullptr, root->FindTabbedPaneByTabId(306));
    EXPECT_EQ(nullptr, root->FindTabbedPaneByTabId(int(other->GetDlgCtrlID()))) << "a plain pane has no tabs";
    ASSERT_NE(nullptr, child->GetTabIdList(group));
    EXPECT_EQ(tabIds, *child->GetTabIdList(group));
    ASSERT_NE(nullptr, child->GetTabIdList(other));
    EXPECT_TRUE(child->GetTabIdList(other)->empty());
    EXPECT_EQ(nullptr, root->GetTabIdList(group)) << "the root holds no side of it";
}

// A pane whose id became -1 is no valid pane: it leaves both its side and
// the pane list, its neighbour stays.
TEST_F(ContainerPaneIdsTest, InvalidPanesLeaveTheirSides)
{
    TestPane* upper = site.NewPane(CSize(10, 10));
    TestPane* lower = site.NewPane(CSize(10, 10));
    ASSERT_NE(nullptr, lower);
    ASSERT_TRUE(site.defaultSlider->AddPane(upper));
    ASSERT_TRUE(site.defaultSlider->InsertPaneBeside(lower, upper, CBRS_ALIGN_BOTTOM));
    BOOL bFirst = FALSE;
    CVrxPBarContainer* node = site.Manager()->FindContainer(lower, bFirst);
    ASSERT_NE(nullptr, node);

    site.Manager()->DropInvalidPanes();
    EXPECT_EQ(lower, node->GetPane(FALSE)) << "valid panes stay";

    ::SetWindowLongPtr(lower->GetSafeHwnd(), GWLP_ID, -1);
    site.Manager()->DropInvalidPanes();
    EXPECT_EQ(nullptr, node->GetPane(FALSE));
    EXPECT_EQ(nullptr, site.Manager()->FindContainer(lower, bFirst));
    EXPECT_FALSE(site.Manager()->IsListed(lower));
    EXPECT_EQ(upper, node->GetPane(TRUE));
    EXPECT_TRUE(site.Manager()->IsListed(upper));
}
} // namespace
