// Where the smart-docking markers stand and what a drop on them does.

#include "docking/smart/CVrxPSmartDockingLayout.h"

#include "docking/VrxPBarStyles.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Layout = CVrxPSmartDockingLayout;

// Rectangles compare as their text, which a failure then shows.
std::string Show(const RECT& rect)
{
    return "(" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ", " + std::to_string(rect.right) +
           ", " + std::to_string(rect.bottom) + ")";
}

// The area is 600 x 400 with its middle at (400, 250). Its corner lies away from the origin, so a
// placement that left out the left or top edge would give different numbers.
const RECT kArea{100, 50, 700, 450};

// 16 pixels in from their edge, centred along it.
TEST(CVrxPSmartDockingLayoutTest, SideMarkersStandInsideTheirEdges)
{
    // The right marker, for example, starts at 700 - 31 - 16 = 653 and ends at 684, which leaves
    // the 16 pixel margin before 700.
    const struct
    {
        int marker;
        RECT expected;
    } cases[] = {
        {Layout::sideLeft, {116, 236, 147, 265}},
        {Layout::sideRight, {653, 236, 684, 265}},
        {Layout::sideTop, {386, 66, 415, 97}},
        {Layout::sideBottom, {386, 403, 415, 434}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Show(c.expected), Show(Layout::PlaceSideMarker(c.marker, kArea))) << "marker " << c.marker;
    // A code that is not a side marker gets the empty rectangle, not a guessed position.
    EXPECT_EQ("(0, 0, 0, 0)", Show(Layout::PlaceSideMarker(Layout::centre, kArea)));
}

TEST(CVrxPSmartDockingLayoutTest, CentralMarkersAndTheDiamondInTheGroup)
{
    // The odd differences show the rounding: (88 - 29) / 2 is 29, so a left marker has 29 pixels
    // above it and 30 below. The centre image starts at 31 both ways, from (88 - 25) / 2 and (88 -
    // 26) / 2.
    const struct
    {
        int marker;
        RECT expected;
    } cases[] = {
        {Layout::centralLeft, {0, 29, 31, 58}},   {Layout::centralRight, {57, 29, 88, 58}},
        {Layout::centralTop, {29, 0, 58, 31}},    {Layout::centralBottom, {29, 57, 58, 88}},
        {Layout::centre, {31, 31, 56, 57}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Show(c.expected), Show(Layout::CentralMarkerBox(c.marker))) << "marker " << c.marker;

    POINT corners[4] = {};
    // The offset 9 shrinks the box to 9..79 on both axes, and the middle stays at 44.
    Layout::Diamond(RECT{0, 0, 88, 88}, Layout::groupOffset, corners);
    const POINT expected[4] = {{9, 44}, {44, 9}, {79, 44}, {44, 79}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(expected[i].x, corners[i].x) << "corner " << i;
        EXPECT_EQ(expected[i].y, corners[i].y) << "corner " << i;
    }
}

TEST(CVrxPSmartDockingLayoutTest, TheGroupIsCentredOnItsTarget)
{
    EXPECT_EQ("(56, 6, 144, 94)", Show(Layout::PlaceCentralGroup(RECT{0, 0, 200, 100})));
    // One more pixel of width and height does not move the group: (201 - 88) / 2 is still 56, and
    // (101 - 88) / 2 is still 6.
    EXPECT_EQ("(56, 6, 144, 94)", Show(Layout::PlaceCentralGroup(RECT{0, 0, 201, 101})));
    // The target is smaller than the group, so the result reaches past it into negative
    // coordinates and is not clamped.
    EXPECT_EQ("(-44, -44, 44, 44)", Show(Layout::PlaceCentralGroup(RECT{-10, -10, 10, 10})));
    // The application's own images keep the wider group of the options.
    EXPECT_EQ("(54, 4, 147, 97)", Show(Layout::PlaceCentralGroup(RECT{0, 0, 201, 101}, SIZE{93, 93})));
}

// Images of the application's size stand at the same edges and middles.
TEST(CVrxPSmartDockingLayoutTest, OtherImageSizesKeepTheirPlaces)
{
    // Wider than high, unlike the built-in top and bottom images, so mixing up cx and cy would
    // change the results.
    const SIZE image{40, 20};
    EXPECT_EQ("(116, 240, 156, 260)", Show(Layout::PlaceSideMarker(Layout::sideLeft, kArea, image)));
    // The far edge stays at 684 as with the built-in image; only the start moves, to 700 - 40 - 16
    // = 644.
    EXPECT_EQ("(644, 240, 684, 260)", Show(Layout::PlaceSideMarker(Layout::sideRight, kArea, image)));
    EXPECT_EQ("(0, 36, 40, 56)", Show(Layout::CentralMarkerBox(Layout::centralLeft, SIZE{93, 93}, image)));
    EXPECT_EQ("(53, 36, 93, 56)", Show(Layout::CentralMarkerBox(Layout::centralRight, SIZE{93, 93}, image)));
    // Here x is the middle, (93 - 40) / 2 = 26, and y is the far edge, 93 - 20 = 73.
    EXPECT_EQ("(26, 73, 66, 93)", Show(Layout::CentralMarkerBox(Layout::centralBottom, SIZE{93, 93}, image)));
}

TEST(CVrxPSmartDockingLayoutTest, WhatADropOnAMarkerDoes)
{
    // The centralTop row without a target shows the fallback to the frame's edge, and the two
    // centre rows differ only in the target. The none row checks that a code below the ranges
    // gives neither a drop nor a side.
    const struct
    {
        int marker;
        BOOL hasTarget;
        Layout::Drop drop;
        DWORD side;
    } cases[] = {
        {Layout::sideLeft, TRUE, Layout::dropFrameEdge, CBRS_ALIGN_LEFT},
        {Layout::sideRight, FALSE, Layout::dropFrameEdge, CBRS_ALIGN_RIGHT},
        {Layout::sideTop, FALSE, Layout::dropFrameEdge, CBRS_ALIGN_TOP},
        {Layout::sideBottom, FALSE, Layout::dropFrameEdge, CBRS_ALIGN_BOTTOM},
        {Layout::centralLeft, TRUE, Layout::dropBesideTarget, CBRS_ALIGN_LEFT},
        {Layout::centralRight, TRUE, Layout::dropBesideTarget, CBRS_ALIGN_RIGHT},
        {Layout::centralTop, FALSE, Layout::dropFrameEdge, CBRS_ALIGN_TOP},
        {Layout::centralBottom, TRUE, Layout::dropBesideTarget, CBRS_ALIGN_BOTTOM},
        {Layout::centre, TRUE, Layout::dropIntoTabs, 0},
        {Layout::centre, FALSE, Layout::dropNone, 0},
        {Layout::none, TRUE, Layout::dropNone, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.drop, Layout::DropFor(c.marker, c.hasTarget)) << "marker " << c.marker;
        // The side follows from the marker alone, so a central marker keeps its side even when the
        // drop falls back to the frame's edge.
        EXPECT_EQ(c.side, Layout::SideOf(c.marker)) << "marker " << c.marker;
    }
}
} // namespace
