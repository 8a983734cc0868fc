// One edge of the docked area grows or shrinks: the panes follow as far as
// their minimum sizes let them, and across a split the slider shares the
// change between the sides.

#include "docking/containers/tests/TwoPaneSplitTest.h"

#include <gtest/gtest.h>

namespace
{
class ContainerStretchTest : public TwoPaneSplitTest
{
protected:
    int Stretch(int nDelta, BOOL bAlongX, BOOL bAtFarEdge, BOOL bMoveSlider = TRUE)
    {
        HDWP hdwp = ::BeginDeferWindowPos(10);
        const int nMoved = node->StretchContainer(nDelta, bAlongX, bAtFarEdge, bMoveSlider, hdwp);
        if (hdwp != NULL)
            ::EndDeferWindowPos(hdwp);
        return nMoved;
    }
};

struct OffsetCase
{
    int dx;
    int dy;
    BOOL atFarEdge;
    CSize expected;
};

class ClampOffsetTest : public ContainerStretchTest, public ::testing::WithParamInterface<OffsetCase>
{
};

// The node is 300 x 600 with a minimum of 10 x 254 (100 + 150 + the
// slider): growth passes, shrinking stops at the minimum, sign kept.
TEST_P(ClampOffsetTest, KeepsTheNodesMinimumSize)
{
    const OffsetCase& c = GetParam();
    CSize offset;
    node->ClampOffset(offset, c.dx, c.dy, c.atFarEdge);
    EXPECT_EQ(c.expected, offset);
}

INSTANTIATE_TEST_SUITE_P(Offsets, ClampOffsetTest,
                         ::testing::Values(OffsetCase{40, 50, TRUE, CSize(40, 50)},
                                           OffsetCase{-40, -50, FALSE, CSize(-40, -50)},
                                           OffsetCase{-100, -200, TRUE, CSize(-100, -200)},
                                           OffsetCase{-400, -400, TRUE, CSize(-290, -346)},
                                           OffsetCase{400, 400, FALSE, CSize(290, 346)},
                                           OffsetCase{0, -346, TRUE, CSize(0, -346)}));

// A part's edge at the split: a pane gives what its minimum leaves, a side
// with nothing takes everything.
TEST_F(ContainerStretchTest, PartsTakeWhatTheirMinimumLeaves)
{
    EXPECT_EQ(40, node->ClampPartDelta(40, lower, nullptr, TRUE));
    EXPECT_EQ(-150, node->ClampPartDelta(-200, lower, nullptr, TRUE)) << "300 high, 150 at least";
    EXPECT_EQ(150, node->ClampPartDelta(200, lower, nullptr, FALSE)) << "the near edge moving in";
    EXPECT_EQ(-196, node->ClampPartDelta(-300, upper, nullptr, TRUE));
    EXPECT_EQ(-77, node->ClampPartDelta(-77, nullptr, nullptr, TRUE));
}

struct AcrossCase
{
    int delta;
    CRect upper;
    CRect slider;
    CRect lower;
};

class StretchAcrossTest : public ContainerStretchTest, public ::testing::WithParamInterface<AcrossCase>
{
};

// Across the split, growing or shrinking at the bottom: both sides can
// follow the same amount, so the slider moves by half of it plus one and the
// lower pane takes the rest at its bottom edge.
TEST_P(StretchAcrossTest, TheSliderSharesTheChange)
{
    const AcrossCase& c = GetParam();
    CVrxPSlider* slider = node->GetSlider();
    EXPECT_EQ(c.delta, Stretch(c.delta, FALSE, TRUE));
    EXPECT_EQ(c.upper, site.InSite(upper));
    EXPECT_EQ(c.slider, site.InSite(slider));
    EXPECT_EQ(c.lower, site.InSite(lower));
}

INSTANTIATE_TEST_SUITE_P(
    Deltas, StretchAcrossTest,
    ::testing::Values(AcrossCase{-40, CRect(0, 0, 300, 275), CRect(0, 275, 300, 279), CRect(0, 279, 300, 560)},
                      AcrossCase{40, CRect(0, 0, 300, 317), CRect(0, 317, 300, 321), CRect(0, 321, 300, 640)}));

// Shrinking by more than the node can give stops at its minimum size.
TEST_F(ContainerStretchTest, AStretchStopsAtTheMinimumSize)
{
    EXPECT_EQ(-346, Stretch(-500, FALSE, TRUE));
    CRect rectNode;
    node->GetWindowRect(rectNode, FALSE);
    EXPECT_EQ(254, rectNode.Height());
    EXPECT_GE(site.InSite(upper).Height(), 100);
    EXPECT_GE(site.InSite(lower).Height(), 150);
}

// Along the split both sides and the slider grow at the right edge.
TEST_F(ContainerStretchTest, AlongTheSplitBothSidesAndTheSliderFollow)
{
    EXPECT_EQ(60, Stretch(60, TRUE, TRUE));
    EXPECT_EQ(CRect(0, 0, 360, 296), site.InSite(upper));
    EXPECT_EQ(CRect(0, 300, 360, 600), site.InSite(lower));
    EXPECT_EQ(CRect(0, 296, 360, 300), site.InSite(node->GetSlider()));

    EXPECT_EQ(50, Stretch(50, TRUE, FALSE, FALSE)) << "the left edges move right";
    EXPECT_EQ(CRect(50, 0, 360, 296), site.InSite(upper));
    EXPECT_EQ(CRect(50, 300, 360, 600), site.InSite(lower));
    EXPECT_EQ(CRect(0, 296, 360, 300), site.InSite(node->GetSlider())) << "told not to, the slider stays";
}

// The manager stretches the root at its far edge: growing at the right edge
// of a left dock site widens both panes.
TEST_F(ContainerStretchTest, StretchRootGrowsAtTheFarEdge)
{
    HDWP hdwp = ::BeginDeferWindowPos(10);
    site.Manager()->StretchRoot(WMSZ_RIGHT, TRUE, 30, hdwp);
    ::EndDeferWindowPos(hdwp);
    EXPECT_EQ(330, site.InSite(upper).Width());
    EXPECT_EQ(330, site.InSite(lower).Width());

    hdwp = ::BeginDeferWindowPos(10);
    site.Manager()->StretchRoot(WMSZ_BOTTOM, FALSE, 30, hdwp);
    ::EndDeferWindowPos(hdwp);
    EXPECT_EQ(570, site.InSite(lower).bottom);
}

struct SideCase
{
    int delta;
    BOOL firstSide;
    CRect expected;
};

class ResizeSideTest : public ContainerStretchTest, public ::testing::WithParamInterface<SideCase>
{
};

// One side's edge at the slider: the upper side's bottom, the lower side's
// top, each no smaller than its minimum; the other side stays.
TEST_P(ResizeSideTest, KeepsTheSidesMinimum)
{
    const SideCase& c = GetParam();
    HDWP hdwp = ::BeginDeferWindowPos(10);
    node->ResizeSide(c.delta, c.firstSide, hdwp);
    ::EndDeferWindowPos(hdwp);
    EXPECT_EQ(c.expected, site.InSite(c.firstSide ? upper : lower));
    EXPECT_EQ(c.firstSide ? CRect(0, 300, 300, 600) : CRect(0, 0, 300, 296), site.InSite(c.firstSide ? lower : upper));
}

INSTANTIATE_TEST_SUITE_P(Sides, ResizeSideTest,
                         ::testing::Values(SideCase{-50, TRUE, CRect(0, 0, 300, 246)},
                                           SideCase{-300, TRUE, CRect(0, 0, 300, 100)},
                                           SideCase{100, FALSE, CRect(0, 400, 300, 600)},
                                           SideCase{300, FALSE, CRect(0, 450, 300, 600)},
                                           SideCase{-20, FALSE, CRect(0, 280, 300, 600)}));
} // namespace
