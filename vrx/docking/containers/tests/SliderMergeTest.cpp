// A default slider takes the panes of a floating frame's tree: beside one
// of its panes, or into its empty tree; either way it shows once it holds a
// shown pane.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "docking/multi/tests/ThreePaneLayout.h"
#include "docking/tests/FloatingFrameTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
// Tools docked at the left; Find with Log at its right in a floating frame.
class SliderMergeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(layout.Open());
        pFloating = new CVrxPMultiMiniFrameWnd;
        ASSERT_TRUE(pFloating->CreateWithPane(&layout.find, &layout.frame, CRect(300, 200, 600, 400)));
        ASSERT_TRUE(pFloating->DockPaneBeside(&layout.log, &layout.find, CBRS_ALIGN_RIGHT));
    }
    void TearDown() override
    {
        if (::IsWindow(pFloating->GetSafeHwnd()))
            pFloating->DestroyWindow();
    }
    CVrxPBarContainerManager& Floating() { return pFloating->GetContainerManager(); }

    ThreePaneLayout layout{951};
    CVrxPMultiMiniFrameWnd* pFloating = nullptr;
};

// Merged beside Tools as a copy: the hidden Log stays in the floating tree.
TEST_F(SliderMergeTest, BesideAPaneTakesTheShownPanes)
{
    CVrxPSlider* pSlider = layout.tools.GetDefaultSlider();
    ASSERT_NE(nullptr, pSlider);
    layout.log.ShowPane(FALSE);
    EXPECT_FALSE(pSlider->MergeManagerBeside(&layout.find, CBRS_ALIGN_BOTTOM, &Floating()))
        << "Find is no pane of this slider";
    ASSERT_TRUE(pSlider->MergeManagerBeside(&layout.tools, CBRS_ALIGN_BOTTOM, &Floating()));
    CVrxPBarContainerManager* pManager = pSlider->GetContainerManager();
    EXPECT_TRUE(pManager->IsListed(&layout.find));
    EXPECT_FALSE(pManager->IsListed(&layout.log));
    EXPECT_TRUE(Floating().IsListed(&layout.log));
    EXPECT_EQ(&layout.frame, layout.find.GetParent());
    EXPECT_TRUE(pSlider->IsWindowVisible());
}

// An empty default slider, hidden, takes the whole floating tree and shows.
TEST_F(SliderMergeTest, AnEmptySliderTakesTheTreeAndShows)
{
    CVrxPSlider* pSlider = CVrxPDockingControlBar::CreateDefaultSlider(CBRS_ALIGN_RIGHT, &layout.frame);
    ASSERT_NE(nullptr, pSlider);
    pSlider->ShowWindow(SW_HIDE);
    ASSERT_TRUE(pSlider->MergeManager(&Floating(), FALSE));
    CVrxPBarContainerManager* pManager = pSlider->GetContainerManager();
    EXPECT_TRUE(pManager->IsListed(&layout.find));
    EXPECT_TRUE(pManager->IsListed(&layout.log));
    EXPECT_EQ(pSlider, layout.find.GetDefaultSlider());
    EXPECT_TRUE(pSlider->IsWindowVisible());
    EXPECT_FALSE(pSlider->MergeManager(&Floating(), FALSE)) << "a tree that holds panes takes no other";
}
} // namespace
