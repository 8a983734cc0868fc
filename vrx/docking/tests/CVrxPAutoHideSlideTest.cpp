// How far an auto-hidden pane is out of its strip at each step of a slide.

#include "docking/CVrxPAutoHideSlide.h"

#include "docking/VrxPBarStyles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Rectangles are compared as text because RECT has no comparison operator, and a failure then
// prints the coordinates.
std::string Show(const RECT& rect)
{
    return "(" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ", " + std::to_string(rect.right) +
           ", " + std::to_string(rect.bottom) + ")";
}

RECT Moved(const RECT& rect, int dx, int dy)
{
    return RECT{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// A pane fully out at kFull, 240 wide and 100 high, beside a strip at each side.
const RECT kFull{30, 40, 270, 140};

TEST(AutoHideSlideTest, SlidingInStartsUnderTheStripAndMovesOneStepAwayFromItsSide)
{
    // dx and dy point from the pane's full position towards its strip, the way it hides. The step
    // is a twelfth of the thickness, rounded down: 240 / 12 = 20 and 100 / 12 = 8.
    struct Case
    {
        DWORD side;
        int step;
        int dx;
        int dy;
    };
    const Case cases[] = {
        {CBRS_ALIGN_LEFT, 20, -1, 0},
        {CBRS_ALIGN_RIGHT, 20, 1, 0},
        {CBRS_ALIGN_TOP, 8, 0, -1},
        {CBRS_ALIGN_BOTTOM, 8, 0, 1},
    };
    for (const Case& c : cases)
    {
        CVrxPAutoHideSlide slide;
        slide.Start(kFull, c.side, TRUE, FALSE);
        // Thickness is the size along the slide: the width for left and right, the height for top
        // and bottom.
        const int nThickness = c.dx != 0 ? 240 : 100;
        EXPECT_EQ(c.step, slide.GetStepSize()) << c.side;
        // For the left side the slide starts 240 to the left, at -210, and after one step stands
        // at -190.
        EXPECT_EQ(Show(Moved(kFull, c.dx * nThickness, c.dy * nThickness)), Show(slide.GetCurrentRect())) << c.side;
        EXPECT_FALSE(slide.Step());
        const int nHidden = nThickness - c.step;
        EXPECT_EQ(Show(Moved(kFull, c.dx * nHidden, c.dy * nHidden)), Show(slide.GetCurrentRect())) << c.side;
    }
}

TEST(AutoHideSlideTest, APaneSlidesInInTwelveStepsAndOutAgainInTwelve)
{
    CVrxPAutoHideSlide slide;
    slide.Start(kFull, CBRS_ALIGN_LEFT, TRUE, FALSE);
    int nSteps = 0;
    // Step returns TRUE on the call that ends the slide, so the loop counts one fewer than the
    // steps made.
    while (!slide.Step())
        nSteps++;
    EXPECT_EQ(11, nSteps) << "the twelfth step ends it";
    EXPECT_FALSE(slide.IsRunning());
    EXPECT_EQ(Show(kFull), Show(slide.GetCurrentRect())) << "its left edge on the strip's right edge";

    slide.Start(kFull, CBRS_ALIGN_LEFT, FALSE, FALSE);
    EXPECT_EQ(Show(kFull), Show(slide.GetCurrentRect()));
    std::vector<LONG> lefts;
    while (!slide.Step())
        lefts.push_back(slide.GetCurrentRect().left);
    ASSERT_EQ(11u, lefts.size());
    // The first step out moves the left edge from 30 to 10.
    EXPECT_EQ(kFull.left - 20, lefts.front());
    EXPECT_EQ(Show(Moved(kFull, -240, 0)), Show(slide.GetCurrentRect())) << "wholly under the strip";
}

TEST(AutoHideSlideTest, ThinPanesStepAPixelAndEveryRunEndsByTheCap)
{
    struct Case
    {
        int thickness;
        int step;
        int steps;
    };
    // 5 / 12 is 0, so a pixel; 23 / 12 is 1, so 23 steps; an empty pane ends
    // at once; a pane as thick as 300 takes 25 a step.
    const Case cases[] = {{5, 1, 5}, {23, 1, 23}, {0, 1, 1}, {300, 25, 12}, {12, 1, 12}};
    for (const Case& c : cases)
    {
        CVrxPAutoHideSlide slide;
        // At the bottom side the thickness is the rectangle's height; the width of 50 plays no
        // part.
        slide.Start(RECT{0, 0, 50, c.thickness}, CBRS_ALIGN_BOTTOM, TRUE, FALSE);
        EXPECT_EQ(c.step, slide.GetStepSize()) << c.thickness;
        // The assertion also keeps a slide that never ends from hanging the test. The cap must be
        // at least 23 for the second case to pass.
        while (!slide.Step())
            ASSERT_LE(slide.GetStepCount(), CVrxPAutoHideSlide::maxSteps);
        EXPECT_EQ(c.steps, slide.GetStepCount()) << c.thickness;
    }
}

TEST(AutoHideSlideTest, OneStepDoesTheWholeSlideWhenAnimationIsOff)
{
    for (BOOL bIn : {TRUE, FALSE})
    {
        CVrxPAutoHideSlide slide;
        slide.Start(kFull, CBRS_ALIGN_RIGHT, bIn, TRUE);
        // The single step is as large as the whole thickness, so the slide ends at the same place
        // as an animated one.
        EXPECT_EQ(240, slide.GetStepSize());
        EXPECT_TRUE(slide.Step());
        EXPECT_EQ(Show(bIn ? kFull : Moved(kFull, 240, 0)), Show(slide.GetCurrentRect()));
    }
}

TEST(AutoHideSlideTest, AStepAfterTheEndChangesNothing)
{
    CVrxPAutoHideSlide slide;
    // A slide that was never started counts as finished, so a loop waiting for TRUE ends at once.
    EXPECT_TRUE(slide.Step()) << "never started";
    slide.Start(kFull, CBRS_ALIGN_TOP, TRUE, TRUE);
    EXPECT_TRUE(slide.Step());
    EXPECT_TRUE(slide.Step());
    // The extra call is not counted and does not move the pane past its full position.
    EXPECT_EQ(1, slide.GetStepCount());
    EXPECT_EQ(Show(kFull), Show(slide.GetCurrentRect()));
}
} // namespace
