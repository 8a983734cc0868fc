// The calendar's window-free arithmetic: month lengths, week numbers around
// new year, popups kept in the work area, date ranges and the month
// picker's rows and scroll speed.

#include "CVrxPMonthCalendar.h"
#include "CVrxPMonthPicker.h"

#include <gtest/gtest.h>

TEST(CalendarDates, DaysInMonthOfFollowsTheLeapYearRule)
{
    const struct
    {
        int nYear, nMonth, nDays;
    } cases[] = {
        {2000, 2, 29}, {2024, 2, 29}, {1900, 2, 28}, {2023, 2, 28}, {2026, 4, 30},
        {2026, 6, 30}, {2026, 9, 30}, {2026, 11, 30}, {2026, 1, 31}, {2026, 12, 31},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVrxPMonthCalendar::DaysInMonthOf(COleDateTime(c.nYear, c.nMonth, 15, 13, 5, 0)), c.nDays)
            << c.nYear << "-" << c.nMonth;
}

TEST(CalendarDates, StripTimeKeepsTheDayAtMidnight)
{
    COleDateTime date(2026, 3, 14, 23, 59, 59);
    CVrxPMonthCalendar::StripTime(date);
    EXPECT_EQ(date, COleDateTime(2026, 3, 14, 0, 0, 0));
}

TEST(CalendarDates, WeekNumbersAroundNewYear)
{
    // Sunday (0) or Monday (1) first; rows of the month's grid from 0.
    const struct
    {
        int nYear, nMonth, nRow, nFirstDay, nWeek;
    } cases[] = {
        {2024, 12, 0, 0, 49},
        {2024, 12, 3, 0, 52},
        {2024, 12, 4, 0, 1}, // 29 Dec 2024 to 4 Jan 2025 holds 1 January
        {2025, 1, 0, 0, 1},
        {2025, 1, 1, 0, 2},
        {2025, 12, 4, 1, 1}, // 29 Dec 2025 to 4 Jan 2026, Monday first
        {2025, 12, 3, 1, 52},
        {2023, 12, 5, 0, 1}, // 31 Dec 2023 to 6 Jan 2024 holds 1 January
        {2023, 12, 4, 0, 52},
        {2026, 3, 0, 0, 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVrxPMonthCalendar::WeekNumberOfRow(COleDateTime(c.nYear, c.nMonth, 1, 0, 0, 0), c.nRow,
                                                      c.nFirstDay),
                  c.nWeek)
            << c.nYear << "-" << c.nMonth << " row " << c.nRow << " first day " << c.nFirstDay;
}

TEST(CalendarDates, PopupsAreMovedIntoTheWorkArea)
{
    const CRect work(0, 0, 800, 600);
    const struct
    {
        CRect rect, expected;
    } cases[] = {
        {CRect(-30, 10, 170, 210), CRect(0, 10, 200, 210)},
        {CRect(700, 10, 900, 210), CRect(600, 10, 800, 210)},
        {CRect(10, -5, 210, 195), CRect(10, 0, 210, 200)},
        {CRect(10, 500, 210, 700), CRect(10, 400, 210, 600)},
        {CRect(750, 550, 950, 750), CRect(600, 400, 800, 600)},
        {CRect(100, 100, 300, 300), CRect(100, 100, 300, 300)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVrxPMonthCalendar::KeepInWorkArea(c.rect, work), c.expected) << c.rect.left << "," << c.rect.top;
}

TEST(CalendarDates, DateRangeOfAListInAnyOrder)
{
    CVrxPDateList list;
    COleDateTime earliest;
    COleDateTime latest;
    EXPECT_FALSE(CVrxPMonthCalendar::GetDateRange(list, earliest, latest));
    for (int nDay : {12, 3, 27, 9})
        list.AddTail(COleDateTime(2026, 5, nDay, 0, 0, 0));
    ASSERT_TRUE(CVrxPMonthCalendar::GetDateRange(list, earliest, latest));
    EXPECT_EQ(earliest, COleDateTime(2026, 5, 3, 0, 0, 0));
    EXPECT_EQ(latest, COleDateTime(2026, 5, 27, 0, 0, 0));
}

TEST(MonthPickerArithmetic, RowsUnderThePointerStayInTheList)
{
    // Rows 18 pixels high inside a one-pixel frame; the window is 7 * 14 + 30
    // = 128 high, so its last pixels lie below the seventh row.
    const struct
    {
        int y, nRow;
    } cases[] = {{1, 0}, {18, 0}, {19, 1}, {64, 3}, {126, 6}, {127, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(CVrxPMonthPicker::HotRowAt(c.y, 18), c.nRow) << c.y;
}

TEST(MonthPickerArithmetic, ScrollingSpeedsUpWithDistance)
{
    const struct
    {
        int nDistance, nDelay;
    } cases[] = {{18, 200}, {36, 100}, {90, 50}, {900, 50}, {9, 400}};
    for (const auto& c : cases)
        EXPECT_EQ(CVrxPMonthPicker::ScrollDelay(18, c.nDistance), c.nDelay) << c.nDistance;
}
