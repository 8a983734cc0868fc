/*
 * Checks the page history of a tasks pane as plain data, without a window. A table of navigations
 * runs through Apply, and after each step the entries, the position and what follows from them are
 * compared; separate tests cover the limit of ten entries, pushing without moving, and the lists
 * behind the Back and Forward menus. A fresh history holds page 0 at position 0, and the expected
 * values build on that.
 */
#include "panes/navigation/CVrxPTasksPaneHistory.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// One step of a navigation: a page shown, back or forward, or a menu's
// chosen entry; then the history and position it must leave.
struct Step
{
    // show takes a page number, back and forward ignore the argument, and backBy and forwardBy
    // take a menu entry counted from 0, so entry 0 is one step.
    enum Kind
    {
        show,
        back,
        forward,
        backBy,
        forwardBy
    } kind;
    int argument;
    // What the call must return: whether the history or the position changed.
    bool changed;
    std::vector<int> entries;
    int position;
};

struct Case
{
    const char* name;
    // Passed to ShowPage, which refuses a page number at or above it.
    int pages;
    std::vector<Step> steps;
};

bool Apply(CVrxPTasksPaneHistory& history, const Step& step, int nPages)
{
    switch (step.kind)
    {
    case Step::show:
        return history.ShowPage(step.argument, nPages);
    case Step::back:
        return history.GoBack();
    case Step::forward:
        return history.GoForward();
    case Step::backBy:
        return history.GoBackBy(step.argument);
    case Step::forwardBy:
        return history.GoForwardBy(step.argument);
    }
    // Not reached by the five named kinds; the switch returns for each of them.
    return false;
}

TEST(CVrxPTasksPaneHistory, NavigationTable)
{
    const std::vector<Case> cases = {
        {"a new page from the middle drops the entries after the position",
         4,
         {{Step::show, 1, true, {0, 1}, 1},
          {Step::show, 2, true, {0, 1, 2}, 2},
          {Step::back, 0, true, {0, 1, 2}, 1},
          {Step::back, 0, true, {0, 1, 2}, 0},
          {Step::show, 3, true, {0, 3}, 1}}},
        {"the current page records nothing",
         3,
         {{Step::show, 0, false, {0}, 0}, {Step::show, 2, true, {0, 2}, 1}, {Step::show, 2, false, {0, 2}, 1}}},
        {"back and forward stop at the ends",
         2,
         {{Step::back, 0, false, {0}, 0},
          {Step::show, 1, true, {0, 1}, 1},
          {Step::forward, 0, false, {0, 1}, 1},
          {Step::back, 0, true, {0, 1}, 0},
          {Step::back, 0, false, {0, 1}, 0},
          {Step::forward, 0, true, {0, 1}, 1}}},
        {"pages outside are ignored",
         2,
         {{Step::show, -1, false, {0}, 0},
          {Step::show, 2, false, {0}, 0},
          {Step::show, 0x7FFFFFFF, false, {0}, 0},
          {Step::show, 1, true, {0, 1}, 1}}},
        {"menu entries count from the position, newest first back",
         5,
         {{Step::show, 1, true, {0, 1}, 1},
          {Step::show, 2, true, {0, 1, 2}, 2},
          {Step::show, 3, true, {0, 1, 2, 3}, 3},
          {Step::backBy, 1, true, {0, 1, 2, 3}, 1},
          {Step::forwardBy, 0, true, {0, 1, 2, 3}, 2},
          {Step::backBy, 0, true, {0, 1, 2, 3}, 1},
          {Step::forwardBy, 1, true, {0, 1, 2, 3}, 3}}},
        {"menu entries outside the history are ignored",
         3,
         {{Step::show, 1, true, {0, 1}, 1},
          {Step::backBy, 1, false, {0, 1}, 1},
          {Step::backBy, -1, false, {0, 1}, 1},
          {Step::backBy, -2, false, {0, 1}, 1},
          {Step::forwardBy, 0, false, {0, 1}, 1},
          {Step::forwardBy, -2, false, {0, 1}, 1},
          {Step::backBy, 0x7FFFFFFF, false, {0, 1}, 1}}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        CVrxPTasksPaneHistory history;
        for (size_t i = 0; i < test.steps.size(); i++)
        {
            // Names the step in a failure, since one case runs many steps through the same checks.
            SCOPED_TRACE(i);
            const Step& step = test.steps[i];
            EXPECT_EQ(step.changed, Apply(history, step, test.pages));
            EXPECT_EQ(step.entries, history.Entries());
            EXPECT_EQ(step.position, history.Position());
            // Derived from the table's own columns: with entries 0, 1, 2 and position 1 the
            // current page is 1, Back is possible because 1 > 0 and Forward because 1 < 2.
            EXPECT_EQ(step.entries[static_cast<size_t>(step.position)], history.CurrentPage());
            EXPECT_EQ(step.position > 0, history.CanGoBack());
            EXPECT_EQ(step.position < static_cast<int>(step.entries.size()) - 1, history.CanGoForward());
        }
    }
}

TEST(CVrxPTasksPaneHistory, ElevenPagesKeepTheNewestTen)
{
    CVrxPTasksPaneHistory history;
    for (int nPage = 1; nPage <= 11; nPage++)
        ASSERT_TRUE(history.ShowPage(nPage, 12));
    // The history starts with page 0, so it is full with 0 to 9; page 10 pushes out 0 and page 11
    // pushes out 1.
    EXPECT_EQ((std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), history.Entries());
    EXPECT_EQ(9, history.Position());
    EXPECT_EQ(11, history.CurrentPage());
}

// A push leaves the position on its entry; the full history drops its
// oldest entry and the position follows.
TEST(CVrxPTasksPaneHistory, APushAppendsAfterThePositionWithoutMovingIt)
{
    CVrxPTasksPaneHistory history;
    history.PushPageHistory(0);
    EXPECT_EQ((std::vector<int>{0}), history.Entries()) << "the position already holds the page";
    history.PushPageHistory(4);
    EXPECT_EQ((std::vector<int>{0, 4}), history.Entries());
    EXPECT_EQ(0, history.Position());
    history.PushPageHistory(2);
    EXPECT_EQ((std::vector<int>{0, 2}), history.Entries()) << "what followed the position went";
    // Starts from 0, 2 at position 0: page 1 replaces the 2, and page 9 fills the tenth entry at
    // position 9.
    for (int nPage = 1; nPage <= 9; nPage++)
        ASSERT_TRUE(history.ShowPage(nPage, 12));
    ASSERT_EQ(10, history.Length());
    ASSERT_EQ(9, history.Position());
    history.PushPageHistory(7);
    EXPECT_EQ(10, history.Length());
    // Page 0 fell out at the front, so page 9 moved from index 9 to 8 and the position went with
    // it.
    EXPECT_EQ(8, history.Position());
    EXPECT_EQ(9, history.CurrentPage()) << "the position keeps to its entry";
    EXPECT_EQ(7, history.Entries().back());
}

TEST(CVrxPTasksPaneHistory, BackAndForwardPagesListFromThePosition)
{
    CVrxPTasksPaneHistory history;
    for (int nPage : {3, 1, 4, 2})
        history.ShowPage(nPage, 5);
    history.GoBack();
    history.GoBack();
    // The entries are 0, 3, 1, 4, 2 and two steps back leave position 2. Both lists start with the
    // entry nearest to it.
    EXPECT_EQ((std::vector<int>{3, 0}), history.BackPages());
    EXPECT_EQ((std::vector<int>{4, 2}), history.ForwardPages());
    // Entry 1 of the Back list is two steps away, so this lands on position 0.
    history.GoBackBy(1);
    EXPECT_TRUE(history.BackPages().empty());
    EXPECT_EQ((std::vector<int>{3, 1, 4, 2}), history.ForwardPages());
}
} // namespace
