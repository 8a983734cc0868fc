// The selection rules through the calendar's operations: single and
// multiple selection, following the months shown, marked days.

#include "CalendarWindowFixture.h"

TEST_F(CalendarWindowTest, SelectingADateNotShownShowsItsMonth)
{
    // March and April are shown here, so 14 September lies outside the grid and selecting it has
    // to move the first month.
    ShowGrid(2, 1, 3, 2026);
    // The time of day plays no part: the day is selected at 15:30 and found again at midnight.
    calendar.SelectDate(COleDateTime(2026, 9, 14, 15, 30, 0));
    EXPECT_EQ(calendar.FirstMonth(), 9);
    EXPECT_TRUE(calendar.IsSelected(COleDateTime(2026, 9, 14, 0, 0, 0)));
    EXPECT_EQ(calendar.SelectedCount(), 1);
    // ShowGrid sets the count back to zero, so the one notification comes from SelectDate, though
    // it also changed the months shown.
    EXPECT_EQ(parent.nNotifications, 1);
}

TEST_F(CalendarWindowTest, ASelectedDayFollowsNavigationCutToTheMonthsLength)
{
    const struct
    {
        // A day the next month lacks becomes that month's last: 31 January gives 28 February in
        // 2026 and 29 in the leap year 2024, and 31 March gives 30 April. 15 May stays the 15th.
        int nYear, nMonth, nDay, nExpectedDay;
    } cases[] = {{2026, 1, 31, 28}, {2024, 1, 31, 29}, {2026, 3, 31, 30}, {2026, 5, 15, 15}};
    for (const auto& c : cases)
    {
        ShowGrid(1, 1, c.nMonth, c.nYear);
        calendar.SelectDate(COleDateTime(c.nYear, c.nMonth, c.nDay, 0, 0, 0));
        calendar.ShowNextMonth();
        const COleDateTime selected = calendar.GetFirstSelectedDate();
        EXPECT_EQ(selected.GetMonth(), c.nMonth + 1) << c.nYear << "-" << c.nMonth << "-" << c.nDay;
        EXPECT_EQ(selected.GetDay(), c.nExpectedDay) << c.nYear << "-" << c.nMonth << "-" << c.nDay;
        EXPECT_EQ(calendar.SelectedCount(), 1);
    }
}

TEST_F(CalendarWindowTest, TurningMultipleSelectionOffEmptiesItSilently)
{
    ShowGrid(1, 1, 5, 2026);
    calendar.SetMultiSelect(TRUE, FALSE);
    CVrxPDateList days;
    for (int nDay : {4, 5, 6})
        days.AddTail(COleDateTime(2026, 5, nDay, 0, 0, 0));
    calendar.SetSelectedDates(days, FALSE, TRUE);
    ASSERT_EQ(calendar.SelectedCount(), 3);
    calendar.SetMultiSelect(FALSE, FALSE);
    EXPECT_EQ(calendar.SelectedCount(), 0);
    // The count has run since ShowGrid, so it covers both setting the three days and emptying the
    // selection.
    EXPECT_EQ(parent.nNotifications, 0);
}

TEST_F(CalendarWindowTest, AWholeWeekKeepsItsRowWhenTheMonthChanges)
{
    // 1 May 2026 is a Friday, so the first row ends on 2 May. 1 June is a Monday, so June's first
    // row ends on the 6th.
    ShowGrid(1, 1, 5, 2026);
    calendar.SetMultiSelect(TRUE, TRUE);
    // The second row of May 2026 (Sunday first): 3 to 9 May.
    CVrxPDateList days;
    for (int nDay = 3; nDay <= 9; ++nDay)
        days.AddTail(COleDateTime(2026, 5, nDay, 0, 0, 0));
    calendar.SetSelectedDates(days, FALSE, FALSE);
    calendar.ShowNextMonth();
    // The second row of June 2026: 7 to 13 June.
    EXPECT_EQ(calendar.SelectedCount(), 7);
    for (int nDay = 7; nDay <= 13; ++nDay)
        EXPECT_TRUE(calendar.IsSelected(COleDateTime(2026, 6, nDay, 0, 0, 0))) << nDay;
}

TEST_F(CalendarWindowTest, MarkedDatesOutsideTheShownMonthsAreIgnored)
{
    ShowGrid(1, 1, 5, 2026);
    CArray<DATE, DATE> dates;
    dates.Add(COleDateTime(2026, 5, 20, 9, 0, 0));
    // 2 June and 30 April share calendar weeks with days of May, yet they stay unmarked because
    // their months are not shown.
    dates.Add(COleDateTime(2026, 6, 2, 0, 0, 0));
    dates.Add(COleDateTime(2026, 4, 30, 0, 0, 0));
    calendar.SetMarkedDates(dates, TRUE);
    EXPECT_TRUE(calendar.IsMarked(COleDateTime(2026, 5, 20, 0, 0, 0)));
    EXPECT_FALSE(calendar.IsMarked(COleDateTime(2026, 6, 2, 0, 0, 0)));
    EXPECT_FALSE(calendar.IsMarked(COleDateTime(2026, 4, 30, 0, 0, 0)));
}
