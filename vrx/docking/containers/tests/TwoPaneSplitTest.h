/*
 * Builds the two-pane layout that the split tests start from. SetUp docks the first pane, lays the
 * site out, then inserts the second below it and looks up the node that holds them. A failed
 * ASSERT ends only the SetUp it is in, so a derived SetUp has to check HasFatalFailure before
 * using node.
 */
#pragma once

#include "docking/containers/tests/ContainerTestSite.h"

#include <gtest/gtest.h>

// Two panes in the site's left 304 pixels: upper (0, 0, 300, 296) and lower
// (0, 300, 300, 600) split by a horizontal slider in their node.
class TwoPaneSplitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(site.Create(800, 600));
        upper = site.NewPane(CSize(10, 100));
        ASSERT_NE(nullptr, upper);
        ASSERT_TRUE(site.defaultSlider->AddPane(upper));
        // The first pane needs its 300 x 600 area before the split divides it.
        site.Layout(CRect(0, 0, 300 + ContainerTestSite::thickness, 600));
        lower = site.NewPane(CSize(10, 150), CRect(0, 0, 300, 300));
        ASSERT_NE(nullptr, lower);
        ASSERT_TRUE(site.defaultSlider->InsertPaneBeside(lower, upper, CBRS_ALIGN_BOTTOM));
        BOOL bFirst = FALSE;
        node = site.Manager()->FindContainer(lower, bFirst);
        ASSERT_NE(nullptr, node);
        ASSERT_EQ(CRect(0, 0, 300, 296), site.InSite(upper));
        ASSERT_EQ(CRect(0, 300, 300, 600), site.InSite(lower));
    }

    ContainerTestSite site;
    TestPane* upper = nullptr;
    TestPane* lower = nullptr;
    CVrxPBarContainer* node = nullptr;
};
