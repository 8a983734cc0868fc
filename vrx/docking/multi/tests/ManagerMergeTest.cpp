// A floating frame's panes merged into a docked site: beside a docked pane,
// into an empty site, or into a docked pane's tabs.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "docking/multi/tests/ThreePaneLayout.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/tests/FloatingFrameTestHelpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The gap a slider leaves between two panes. The position checks add it to one pane's edge to get
// the start of the next.
const int t = CVrxPSlider::defaultThickness;

// Tools docked at the left; Find with Log at its right in a floating frame.
class ManagerMergeTest : public ::testing::Test
{
protected:
    // Open() creates the three panes, then Find and Log go into the floating frame and Tools alone
    // stays docked. The docked manager is looked up last, when its tree is in the state the tests
    // start from.
    void SetUp() override
    {
        ASSERT_TRUE(layout.Open());
        pFloating = new CVrxPMultiMiniFrameWnd;
        ASSERT_TRUE(pFloating->CreateWithPane(&layout.find, &layout.frame, CRect(300, 200, 600, 400)));
        ASSERT_TRUE(pFloating->DockPaneBeside(&layout.log, &layout.find, CBRS_ALIGN_RIGHT));
        ASSERT_NE(nullptr, layout.tools.GetDefaultSlider());
        docked = layout.tools.GetDefaultSlider()->GetContainerManager();
        ASSERT_NE(nullptr, docked);
    }
    // Runs before the layout member is destroyed, so the floating frame goes while the panes it
    // may still hold exist.
    void TearDown() override
    {
        if (::IsWindow(hFloating()))
            pFloating->DestroyWindow();
    }
    HWND hFloating() const { return pFloating->GetSafeHwnd(); }
    CVrxPBarContainerManager& Floating() { return pFloating->GetContainerManager(); }

    ThreePaneLayout layout{901};
    CVrxPMultiMiniFrameWnd* pFloating = nullptr;
    CVrxPBarContainerManager* docked = nullptr;
};

TEST_F(ManagerMergeTest, BesideSplitsTheTargetAndKeepsTheFloatingLayout)
{
    // Both sizes are taken before the merge, because it shrinks Tools and resizes Find.
    const CRect tools = WindowRect(layout.tools);
    const int nFloatingHeight = WindowRect(layout.find).Height();

    ASSERT_TRUE(docked->MergeManagerBeside(&layout.tools, CBRS_ALIGN_BOTTOM, &Floating(), FALSE));

    EXPECT_TRUE(Floating().IsEmpty());
    // An empty tree still counts one container, its root, so the count does not fall to zero.
    EXPECT_EQ(1, Floating().CountContainers()) << "the floating frame goes on with an empty tree";
    std::vector<CVrxPDockingControlBar*> panes;
    std::vector<CVrxPSlider*> sliders;
    docked->CollectPanes(panes, sliders);
    // The target comes first and the merged panes follow in the order they had in the floating
    // frame.
    EXPECT_EQ((std::vector<CVrxPDockingControlBar*>{&layout.tools, &layout.find, &layout.log}), panes);
    // One slider is new, between Tools and the merged panes; the other came along from between
    // Find and Log.
    EXPECT_EQ(2u, sliders.size());
    for (CVrxPSlider* pSlider : sliders)
    {
        EXPECT_EQ(docked, pSlider->GetContainerManager());
        EXPECT_EQ(&layout.frame, pSlider->GetParent());
        EXPECT_EQ(&layout.frame, pSlider->GetHostFrame()) << "the floating frame it was made in may go";
    }
    const CRect toolsAfter = WindowRect(layout.tools);
    const CRect find = WindowRect(layout.find);
    const CRect log = WindowRect(layout.log);
    EXPECT_EQ(&layout.frame, layout.find.GetParent());
    EXPECT_EQ(&layout.frame, layout.log.GetParent());
    EXPECT_EQ(tools.TopLeft(), toolsAfter.TopLeft());
    // For example, with Tools at y 100 to 500, a floating height of 180 and a slider of 4, Find
    // gets 320 to 500 and Tools now ends at 316.
    EXPECT_EQ(toolsAfter.bottom + t, find.top) << "a slider between Tools and the merged panes";
    EXPECT_EQ(tools.bottom, find.bottom) << "the merged panes end where Tools ended";
    // The merged panes keep their floating height unless it is more than half of Tools. With Tools
    // 400 high, 180 stays 180 and 250 becomes 200.
    EXPECT_EQ(std::min(tools.Height() / 2, nFloatingHeight), find.Height())
        << "Tools " << tools.Height() << " Find " << nFloatingHeight << " after " << toolsAfter.Height();
    EXPECT_EQ(find.right + t, log.left) << "Log stays at Find's right";
    EXPECT_EQ(tools.left, find.left);
    EXPECT_EQ(tools.right, log.right);
}

TEST_F(ManagerMergeTest, BesideRefusesAPaneOfAnotherManager)
{
    // Log belongs to the floating manager, so it cannot be a target in the docked one. The refusal
    // must change nothing: both panes stay visible and Find keeps its parent.
    EXPECT_FALSE(docked->MergeManagerBeside(&layout.log, CBRS_ALIGN_BOTTOM, &Floating(), FALSE));
    EXPECT_EQ(2, Floating().CountVisiblePanes());
    EXPECT_EQ(pFloating, layout.find.GetParent());
}

TEST_F(ManagerMergeTest, ACopyLeavesTheHiddenPaneBehind)
{
    layout.log.ShowPane(FALSE);
    // Makes sure that hiding Log took effect, because the test rests on one shown and one hidden
    // pane.
    ASSERT_EQ(1, Floating().CountVisiblePanes());

    // The last argument is TRUE here, which takes only the shown panes and leaves the hidden one
    // in the floating tree.
    ASSERT_TRUE(docked->MergeManagerBeside(&layout.tools, CBRS_ALIGN_RIGHT, &Floating(), TRUE));

    EXPECT_TRUE(docked->IsListed(&layout.find));
    EXPECT_FALSE(docked->IsListed(&layout.log));
    EXPECT_EQ(&layout.frame, layout.find.GetParent());
    // Checks only that Find starts at least a slider's width to the right of Tools, not an exact
    // position.
    EXPECT_LE(WindowRect(layout.tools).right + t, WindowRect(layout.find).left);
    std::vector<CVrxPDockingControlBar*> panes;
    std::vector<CVrxPSlider*> sliders;
    Floating().CollectPanes(panes, sliders);
    EXPECT_EQ(std::vector<CVrxPDockingControlBar*>{&layout.log}, panes) << "the hidden pane keeps its place";
    EXPECT_EQ(pFloating, layout.log.GetParent());
}

TEST_F(ManagerMergeTest, AnEmptySiteTakesTheShownPanes)
{
    // A new site at the right has no pane yet, which MergeManager needs of the tree it fills.
    CVrxPSlider* pSite = CVrxPDockingControlBar::CreateDefaultSlider(CBRS_ALIGN_RIGHT, &layout.frame);
    ASSERT_NE(nullptr, pSite);
    CVrxPBarContainerManager* pManager = pSite->GetContainerManager();
    ASSERT_NE(nullptr, pManager);
    // This refusal has to leave the floating tree whole, because the next merge takes the same
    // panes from it.
    EXPECT_FALSE(docked->MergeManager(&Floating(), FALSE)) << "a tree holding a pane takes no other";

    ASSERT_TRUE(pManager->MergeManager(&Floating(), FALSE));

    EXPECT_TRUE(Floating().IsEmpty());
    for (CVrxPDockingControlBar* pPane : {&layout.find, &layout.log})
    {
        EXPECT_TRUE(pManager->IsListed(pPane));
        // A pane's default slider and alignment both have to follow it to the new site, or it
        // would still count as belonging to its old place.
        EXPECT_EQ(pSite, pPane->GetDefaultSlider());
        EXPECT_EQ(DWORD(CBRS_ALIGN_RIGHT), pPane->GetAlignment());
        EXPECT_EQ(&layout.frame, pPane->GetParent());
        EXPECT_TRUE(pPane->IsCaptionShown());
        EXPECT_NE(nullptr, layout.frame.GetBarManager().GetBarList().Find(pPane));
    }
    EXPECT_EQ(3, pManager->CountContainers()) << "the root and the copied tree";
    // Two panes side by side need one slider between them, and it must now be hosted by the main
    // frame.
    ASSERT_EQ(1u, pManager->GetSliders().size());
    EXPECT_EQ(&layout.frame, pManager->GetSliders().front()->GetHostFrame());
}

TEST_F(ManagerMergeTest, IntoTabsMakesOneGroup)
{
    // Tried while the floating tree is still full. If the refused call took anything out, the
    // merge below would not bring both panes into the group.
    EXPECT_FALSE(docked->MergeManagerIntoTabs(&layout.find, &Floating())) << "Find is not docked here";

    ASSERT_TRUE(docked->MergeManagerIntoTabs(&layout.tools, &Floating()));

    CVrxPBaseTabbedBar* pGroup = layout.tools.GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);
    // All three panes have to give the same group, so the two floating panes join Tools' tabs and
    // do not form a second group.
    EXPECT_EQ(pGroup, layout.find.GetTabbedBar());
    EXPECT_EQ(pGroup, layout.log.GetTabbedBar());
    EXPECT_TRUE(docked->IsListed(pGroup)) << "the group takes Tools' place";
}
} // namespace
