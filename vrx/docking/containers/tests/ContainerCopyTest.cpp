// A subtree moved whole without resizing, and copied for another dock site:
// shown panes and sliders go with the copy, hidden ones keep the shape of
// the layout behind.

#include "docking/containers/tests/ContainerTestSite.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// The lookup checks one slot per call, so both are tried: a pane counts as held whether it is the
// first or the second pane of its node.
BOOL HoldsPane(CVrxPBarContainer& tree, TestPane* pane)
{
    return tree.FindNode(pane, CVrxPBarContainer::byFirstPane) != nullptr ||
           tree.FindNode(pane, CVrxPBarContainer::bySecondPane) != nullptr;
}

// The copy was handed to no manager: its slider leaves this one's list
// before it goes with the copy.
struct SliderLeavesManager
{
    ~SliderLeavesManager() { pManager->RemoveSlider(pSlider); }
    CVrxPBarContainerManager* pManager;
    CVrxPSlider* pSlider;
};

// Left | (Upper over Lower) at the left side of the site.
class ContainerCopyTest : public ::testing::Test
{
protected:
    // Each pane is inserted beside one already docked, so the order matters: left goes in first,
    // upper to its right, lower beneath upper. A fatal assertion here keeps the test body from
    // running, so the tests can use the five pointers without checking them.
    void SetUp() override
    {
        ASSERT_TRUE(site.Create(800, 600));
        left = site.NewPane(CSize(10, 10));
        ASSERT_NE(nullptr, left);
        ASSERT_TRUE(site.defaultSlider->AddPane(left));
        site.Layout(CRect(0, 0, 300 + ContainerTestSite::thickness, 600));
        upper = site.NewPane(CSize(10, 10), CRect(0, 0, 120, 200));
        lower = site.NewPane(CSize(10, 10), CRect(0, 0, 120, 200));
        ASSERT_TRUE(upper != nullptr && lower != nullptr);
        ASSERT_TRUE(site.defaultSlider->InsertPaneBeside(upper, left, CBRS_ALIGN_RIGHT));
        ASSERT_TRUE(site.defaultSlider->InsertPaneBeside(lower, upper, CBRS_ALIGN_BOTTOM));
        // The lookup needs this argument, but its result is not used here; one variable serves
        // both calls.
        BOOL bFirst = FALSE;
        CVrxPBarContainer* pUpright = site.Manager()->FindContainer(left, bFirst);
        CVrxPBarContainer* pStacked = site.Manager()->FindContainer(lower, bFirst);
        ASSERT_TRUE(pUpright != nullptr && pStacked != nullptr);
        // The node that holds left directly is split by the upright slider, and the node that
        // holds lower by the stacked one.
        upright = pUpright->GetSlider();
        stacked = pStacked->GetSlider();
        ASSERT_TRUE(upright != nullptr && stacked != nullptr);
    }

    // The order is fixed because the move test pairs windows by index; a failure at "window 3",
    // for example, means the upright slider.
    std::vector<CWnd*> Windows() const { return {left, upper, lower, upright, stacked}; }

    ContainerTestSite site;
    TestPane* left = nullptr;
    TestPane* upper = nullptr;
    TestPane* lower = nullptr;
    CVrxPSlider* upright = nullptr;
    CVrxPSlider* stacked = nullptr;
};

TEST_F(ContainerCopyTest, MoveToShiftsEveryWindowKeepingItsSize)
{
    std::vector<CRect> before;
    for (CWnd* pWnd : Windows())
        before.push_back(site.InSite(pWnd));
    CRect root;
    site.Root()->GetWindowRect(root, FALSE);
    site.site.ScreenToClient(&root);
    // With the root starting at the origin, moving it to (37, 25) is the same as shifting by (37,
    // 25). From (5, 0) the shift would be only (32, 25) and the expected rectangles would be
    // wrong.
    ASSERT_EQ(CPoint(0, 0), root.TopLeft());

    site.Root()->MoveTo(37, 25);

    for (size_t i = 0; i < before.size(); i++)
    {
        CRect expected = before[i];
        // Offsetting leaves width and height alone, so comparing whole rectangles also catches a
        // resize.
        expected.OffsetRect(37, 25);
        EXPECT_EQ(expected, site.InSite(Windows()[i])) << "window " << i;
    }
}

TEST_F(ContainerCopyTest, CopyCarriesShownPartsAndLeavesHiddenOnes)
{
    // With lower hidden, the stacked slider has just one shown pane beside it, and the visibility
    // update hides it too.
    lower->ShowWindow(SW_HIDE);
    site.Manager()->UpdateVisibility();
    ASSERT_FALSE(stacked->IsWindowVisible());
    // Taken before the copy, because afterwards the source node has no slider and only its saved
    // rectangle can be compared with this.
    const CRect uprightPlace = site.InSite(upright);
    const int nNodes = site.Root()->CountNodes();

    std::unique_ptr<CVrxPBarContainer> copy(site.Root()->Copy(nullptr));
    // Declared after the copy so that it is destroyed first, even when a fatal assertion returns
    // early. In the opposite order the manager would be asked to remove a slider whose tree is
    // already gone.
    const SliderLeavesManager guard{site.Manager(), upright};

    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(nNodes, copy->CountNodes()) << "the copy has the tree's shape";
    EXPECT_EQ(site.Manager(), copy->GetManager());
    EXPECT_EQ(nullptr, copy->GetParentContainer());
    for (TestPane* pane : {left, upper})
    {
        EXPECT_TRUE(HoldsPane(*copy, pane));
        EXPECT_FALSE(HoldsPane(*site.Root(), pane));
    }
    EXPECT_TRUE(HoldsPane(*site.Root(), lower)) << "the hidden pane stays";
    EXPECT_FALSE(HoldsPane(*copy, lower));

    CVrxPBarContainer* pCopied = copy->FindNode(upright, CVrxPBarContainer::bySlider);
    ASSERT_NE(nullptr, pCopied) << "the shown slider goes with the copy";
    EXPECT_EQ(nullptr, site.Root()->FindNode(upright, CVrxPBarContainer::bySlider));
    EXPECT_EQ(nullptr, copy->FindNode(stacked, CVrxPBarContainer::bySlider));
    ASSERT_NE(nullptr, site.Root()->FindNode(stacked, CVrxPBarContainer::bySlider)) << "the hidden slider stays";

    // The node the shown slider left remembers it, to make it again.
    CVrxPBarContainer* pLeft = site.Root()->GetChild(TRUE);
    ASSERT_NE(nullptr, pLeft);
    EXPECT_EQ(nullptr, pLeft->GetSlider());
    // Masked so that only the vertical bit is compared; other style bits may be set.
    EXPECT_EQ(DWORD(CVrxPSlider::styleVertical), pLeft->GetSavedSliderStyle() & CVrxPSlider::styleVertical);
    EXPECT_EQ(uprightPlace, pLeft->GetSavedSliderRect());
    EXPECT_FALSE(pLeft->IsSplitAlongY());
    EXPECT_FALSE(pCopied->IsSplitAlongY());
    EXPECT_EQ(pCopied, copy->GetChild(TRUE));
    EXPECT_EQ(copy.get(), pCopied->GetParentContainer());
}
} // namespace
