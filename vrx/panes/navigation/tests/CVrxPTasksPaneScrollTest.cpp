/*
 * Checks the scroll arithmetic of a tasks pane, which counts in lines and needs no window.
 * SetRange turns pixel heights into a maximum and a page and brings the position into range;
 * PositionAfter, WheelLines and AnimationSteps return numbers and leave applying them to the
 * caller.
 */
#include "panes/navigation/CVrxPTasksPaneScroll.h"

#include <gtest/gtest.h>

namespace
{

using Scroll = CVrxPTasksPaneScroll;

// 20-pixel lines, 100 pixels shown: a page of 4 lines.
Scroll Scrolled(int nContent, int nPosition = 0)
{
    Scroll scroll;
    scroll.position = nPosition;
    scroll.SetRange(20, 100, nContent);
    return scroll;
}

TEST(TasksPaneScroll, TheRangeCountsLinesAndTurnsOffWhenEverythingFits)
{
    const Scroll tall = Scrolled(400);
    // 100 / 20 is 5 lines shown, less one, and 400 / 20 is 20 lines, numbered 0 to 19.
    EXPECT_EQ(4, tall.page);
    EXPECT_EQ(19, tall.maximum);
    struct Case
    {
        const char* name;
        int lineHeight;
        int content;
    };
    const Case off[] = {{"fits", 20, 100}, {"no content", 20, 0}, {"no line height", 0, 400}};
    for (const Case& c : off)
    {
        Scroll scroll;
        // A position from an earlier range, which turning the range off must also clear.
        scroll.position = 3;
        scroll.SetRange(c.lineHeight, 100, c.content);
        EXPECT_EQ(0, scroll.maximum) << c.name;
        EXPECT_EQ(0, scroll.page) << c.name;
        EXPECT_EQ(0, scroll.position) << c.name;
    }
}

// A pane made larger clamps its position back: the last page stays full.
TEST(TasksPaneScroll, AGrownPaneClampsThePositionBack)
{
    Scroll scroll = Scrolled(400, 16);
    EXPECT_EQ(16, scroll.position);
    scroll.SetRange(20, 200, 400);
    EXPECT_EQ(9, scroll.page);
    // With 200 pixels shown the page is 9, so the last position is 19 - 9 + 1 = 11.
    EXPECT_EQ(11, scroll.position) << "maximum - page + 1";
}

TEST(TasksPaneScroll, ScrollBarCodesMoveWithinTheRange)
{
    const Scroll scroll = Scrolled(400, 5);
    struct Case
    {
        int code;
        int thumb;
        int expected;
    };
    // From position 5 with a page of 4 and an end of 16: a page up gives 1, a thumb at 99 stops at
    // 16, and an unknown code leaves 5.
    const Case cases[] = {
        {Scroll::lineUp, 0, 4},    {Scroll::lineDown, 0, 6},        {Scroll::pageUp, 0, 1},
        {Scroll::pageDown, 0, 9},  {Scroll::thumbTrack, 12, 12},    {Scroll::thumbPosition, 99, 16},
        {Scroll::top, 0, 0},       {Scroll::bottom, 0, 16},         {Scroll::bottom + 1, 0, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, scroll.PositionAfter(c.code, c.thumb)) << "code " << c.code;
    EXPECT_EQ(0, Scrolled(400, 0).PositionAfter(Scroll::lineUp, 0)) << "never above the top";
}

TEST(TasksPaneScroll, TheButtonsShowOnlyWhereThereIsMoreToSee)
{
    EXPECT_FALSE(Scrolled(400, 0).CanScrollUp());
    EXPECT_TRUE(Scrolled(400, 0).CanScrollDown());
    EXPECT_TRUE(Scrolled(400, 15).CanScrollDown());
    EXPECT_FALSE(Scrolled(400, 16).CanScrollDown());
    EXPECT_TRUE(Scrolled(400, 16).CanScrollUp());
    EXPECT_FALSE(Scrolled(80).CanScrollDown());
}

TEST(TasksPaneScroll, TheWheelMovesALinePerStartedNotch)
{
    EXPECT_EQ(1, Scroll::WheelLines(120));
    EXPECT_EQ(2, Scroll::WheelLines(130));
    // The sign is dropped, so the caller has to take the direction from the wheel value.
    EXPECT_EQ(2, Scroll::WheelLines(-240));
    EXPECT_EQ(0, Scroll::WheelLines(0));
}

TEST(TasksPaneScroll, TheAnimationSpeedsUpForTallGroups)
{
    EXPECT_EQ(1, Scroll::AnimationSteps(30, 100, 20));
    EXPECT_EQ(2, Scroll::AnimationSteps(50, 100, 20)) << "rounded to the nearest tick";
    // 18 lines to go: twice as fast, plus one.
    EXPECT_EQ(3, Scroll::AnimationSteps(30, 360, 20));
    // The first argument is too small here to round up to one step.
    EXPECT_EQ(0, Scroll::AnimationSteps(10, 100, 20));
}

} // namespace
