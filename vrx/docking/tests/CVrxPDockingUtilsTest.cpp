/*
 * Checks the plain geometry behind docking: pulling a lost rectangle back to the work area, naming
 * the side of a rectangle a point is near, and turning a rectangle's edges. Tables of inputs go
 * through static functions that change a rectangle or side in place, and the results are compared
 * with hand-worked values. No window is created; the work area is read from the live monitor, so
 * expected positions are offsets from its edges.
 */
#include "docking/CVrxPDockingUtils.h"

#include "docking/VrxPBarStyles.h"

#include <gtest/gtest.h>

namespace
{
// The nearest monitor is taken, so a point that lies on no monitor still gives a work area.
CRect WorkAreaAt(CPoint point)
{
    MONITORINFO info = {};
    // GetMonitorInfo fails unless the structure's size is filled in first.
    info.cbSize = sizeof(info);
    EXPECT_TRUE(::GetMonitorInfo(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info));
    return CRect(info.rcWork);
}

// A floating rectangle that left the work area comes back far enough to be
// grabbed: each margin of it stays inside.
TEST(KeepRectOnScreenTest, BringsALostRectangleBackByItsMargins)
{
    const CRect work = WorkAreaAt(CPoint(0, 0));
    const CRect margins(20, 20, 20, 20);
    struct Case
    {
        CRect rect;
        CRect expected;
    };
    // The rectangle is moved, never resized. In the first row the right edge must reach work.left
    // + 20 from work.left - 300, a shift of 320, which takes the left edge from -500 to -180.
    const Case cases[] = {
        {CRect(work.left - 500, 100, work.left - 300, 200), CRect(work.left - 180, 100, work.left + 20, 200)},
        {CRect(work.right + 10, 100, work.right + 210, 200), CRect(work.right - 20, 100, work.right + 180, 200)},
        {CRect(100, work.bottom + 50, 300, work.bottom + 150), CRect(100, work.bottom - 20, 300, work.bottom + 80)},
        {CRect(100, work.top - 300, 300, work.top - 200), CRect(100, work.top - 80, 300, work.top + 20)},
        {CRect(100, 100, 300, 200), CRect(100, 100, 300, 200)},
    };
    for (const Case& c : cases)
    {
        CRect rect = c.rect;
        CVrxPDockingUtils::KeepRectOnScreen(rect, &margins);
        EXPECT_EQ(c.expected, rect);
    }
    // Without margins the rectangle is only brought up to the edge: its right side lands on
    // work.left.
    CRect noMargins(work.left - 500, 100, work.left - 300, 200);
    CVrxPDockingUtils::KeepRectOnScreen(noMargins, nullptr);
    EXPECT_EQ(work.left, noMargins.right);
}

// Bands of 15 pixels just outside the rectangle's edges, or across them.
TEST(HitTestDockSideTest, FindsTheSideWhoseBandHoldsThePoint)
{
    const CRect rect(100, 100, 300, 200);
    struct Case
    {
        CPoint point;
        BOOL outside;
        DWORD allowed;
        DWORD side;
    };
    // With 15 pixels outside, the bottom band covers y 200 to 214, so 214 hits and 215 misses.
    // Inside, the top band ends at 114 and the bottom one starts at 185. The corner point (90, 90)
    // lies in two bands: top wins over left unless only left is allowed.
    const Case cases[] = {
        {CPoint(150, 90), TRUE, CBRS_ALIGN_ANY, CBRS_ALIGN_TOP},
        {CPoint(150, 100), TRUE, CBRS_ALIGN_ANY, 0},
        {CPoint(90, 150), TRUE, CBRS_ALIGN_ANY, CBRS_ALIGN_LEFT},
        {CPoint(150, 214), TRUE, CBRS_ALIGN_ANY, CBRS_ALIGN_BOTTOM},
        {CPoint(150, 215), TRUE, CBRS_ALIGN_ANY, 0},
        {CPoint(305, 150), TRUE, CBRS_ALIGN_ANY, CBRS_ALIGN_RIGHT},
        {CPoint(305, 150), TRUE, CBRS_ALIGN_LEFT, 0},
        {CPoint(90, 90), TRUE, CBRS_ALIGN_ANY, CBRS_ALIGN_TOP},
        {CPoint(90, 90), TRUE, CBRS_ALIGN_LEFT, CBRS_ALIGN_LEFT},
        {CPoint(150, 114), FALSE, CBRS_ALIGN_ANY, CBRS_ALIGN_TOP},
        {CPoint(150, 115), FALSE, CBRS_ALIGN_ANY, 0},
        {CPoint(150, 150), FALSE, CBRS_ALIGN_ANY, 0},
        {CPoint(110, 150), FALSE, CBRS_ALIGN_ANY, CBRS_ALIGN_LEFT},
        {CPoint(150, 185), FALSE, CBRS_ALIGN_ANY, CBRS_ALIGN_BOTTOM},
        {CPoint(150, 184), FALSE, CBRS_ALIGN_ANY, 0},
    };
    for (const Case& c : cases)
    {
        DWORD side = 0;
        const BOOL hit =
            CVrxPDockingUtils::HitTestDockSide(c.point, nullptr, 15, nullptr, c.outside, side, c.allowed, &rect);
        EXPECT_EQ(c.side != 0, hit != FALSE) << c.point.x << "," << c.point.y;
        // The side is compared only after a hit, so its value after a miss is not part of the
        // contract.
        EXPECT_EQ(c.side, hit ? side : 0u) << c.point.x << "," << c.point.y;
    }
}

// Without a window or a rectangle there is nothing to be near.
TEST(HitTestDockSideTest, NothingToTestGivesNoSide)
{
    DWORD side = 0;
    EXPECT_FALSE(CVrxPDockingUtils::HitTestDockSide(CPoint(0, 0), nullptr, 15, nullptr, TRUE, side, CBRS_ALIGN_ANY,
                                                    nullptr));
}

TEST(RotateRectTest, TurnsTheEdges)
{
    struct Case
    {
        int angle;
        CRect expected;
    };
    // At 90 the left edge takes the bottom's value, top takes left, right takes top and bottom
    // takes right; -90 goes the other way. 180 swaps only top and bottom, and 45 changes nothing.
    // The result is not normalized: after 180 the top is 4 and the bottom 2.
    for (const Case& c : {Case{90, CRect(4, 1, 2, 3)}, Case{180, CRect(1, 4, 3, 2)}, Case{-90, CRect(2, 3, 4, 1)},
                          Case{45, CRect(1, 2, 3, 4)}})
    {
        CRect rect(1, 2, 3, 4);
        CVrxPDockingUtils::RotateRect(rect, c.angle);
        EXPECT_EQ(c.expected, rect) << c.angle;
    }
}
} // namespace
