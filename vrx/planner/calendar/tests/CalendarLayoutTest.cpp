// The calendar's grid: how many blocks fit, which days each block shows,
// and the navigation across year ends.

#include "CalendarWindowFixture.h"

#include <clocale>
#include <string>

// These tests put the calendar into a known grid and read the layout back through its own queries,
// without sending input. A client area smaller than one block is the lower bound: both counts stay
// at 1 instead of falling to 0.
TEST_F(CalendarWindowTest, ATinyClientStillShowsOneBlock)
{
    calendar.SetWindowPos(nullptr, 0, 0, 20, 20, SWP_NOZORDER);
    windriver::pump();
    EXPECT_EQ(calendar.MonthCount(), 1);
    EXPECT_EQ(calendar.MonthColumns(), 1);
}

TEST_F(CalendarWindowTest, BlocksSideBySideShowAdjacentDaysOnlyAtTheGridsEnds)
{
    ShowGrid(2, 1, 3, 2026);
    // Six rows of seven days; a cell that shows no day is left as an empty rectangle.
    RECT first[42];
    RECT second[42];
    int nFirstColumn = 0;
    int nDaysBefore = 0;
    calendar.GetDayCells(0, first, &nFirstColumn, &nDaysBefore);
    // 1 March 2026 is a Sunday: no February days before it, April's after.
    EXPECT_EQ(nFirstColumn, 0);
    // This is the length of the month before, February's 28 days, and not the number of cells in
    // front of the 1st, which is 0 here.
    EXPECT_EQ(nDaysBefore, 28);
    EXPECT_TRUE(::IsRectEmpty(&first[31])); // 1 April would follow 31 March
    calendar.GetDayCells(1, second, &nFirstColumn, &nDaysBefore);
    EXPECT_EQ(nFirstColumn, 3); // 1 April 2026 is a Wednesday
    EXPECT_TRUE(::IsRectEmpty(&second[0]));
    // 1 April sits in cell 3, so 1 May, 30 days later, is cell 33.
    EXPECT_FALSE(::IsRectEmpty(&second[33])); // 1 May after 30 April

    int nAdjacent = 0;
    // DateFromPoint also resolves the grey days and reports their side, 1 for the following month
    // and -1 for the previous one. DateFromPointInMonth gives a null date for the same point.
    const COleDateTime may = calendar.DateFromPoint(CRect(second[33]).CenterPoint(), &nAdjacent, nullptr);
    EXPECT_EQ(may, COleDateTime(2026, 5, 1, 0, 0, 0));
    EXPECT_EQ(nAdjacent, 1);
    EXPECT_TRUE(CVrxPMonthCalendar::IsNullDate(calendar.DateFromPointInMonth(CRect(second[33]).CenterPoint())));
}

TEST_F(CalendarWindowTest, TheFirstBlockShowsThePreviousMonthsLastDays)
{
    ShowGrid(1, 1, 1, 2026);
    RECT cells[42];
    int nFirstColumn = 0;
    int nDaysBefore = 0;
    calendar.GetDayCells(0, cells, &nFirstColumn, &nDaysBefore);
    ASSERT_EQ(nFirstColumn, 4); // 1 January 2026 is a Thursday
    int nAdjacent = 0;
    // Four columns before Thursday 1 January is Sunday 28 December, in the previous year.
    EXPECT_EQ(calendar.DateFromPoint(CRect(cells[0]).CenterPoint(), &nAdjacent, nullptr),
              COleDateTime(2025, 12, 28, 0, 0, 0));
    EXPECT_EQ(nAdjacent, -1);
}

TEST_F(CalendarWindowTest, NavigationCrossesYearEnds)
{
    ShowGrid(2, 2, 1, 2026);
    calendar.ShowPreviousMonth();
    EXPECT_EQ(calendar.FirstMonth(), 12);
    EXPECT_EQ(calendar.FirstYear(), 2025);
    // Four blocks from December end with March. The last visible date is the final second of that
    // month, while the first visible date is a midnight.
    EXPECT_EQ(calendar.LastVisibleDate(), COleDateTime(2026, 3, 31, 23, 59, 59));
    for (int i = 0; i < 2; ++i)
        calendar.ShowNextMonth();
    EXPECT_EQ(calendar.FirstMonth(), 2);
    EXPECT_EQ(calendar.FirstYear(), 2026);
    EXPECT_EQ(calendar.FirstVisibleDate(), COleDateTime(2026, 2, 1, 0, 0, 0));
    // With February as block 0, May is block 3, the last one; June is outside the grid and gives
    // -1.
    EXPECT_EQ(calendar.FindMonthIndex(2026, 5), 3);
    EXPECT_EQ(calendar.FindMonthIndex(2026, 6), -1);
}

TEST_F(CalendarWindowTest, WeekNumbersFollowTheShownBlocks)
{
    calendar.SetWeekNumbers(TRUE);
    ShowGrid(2, 1, 12, 2024);
    EXPECT_EQ(calendar.BlockWeekNumber(0), 49);
    // The numbering starts again with January 2025 and does not run on from December.
    EXPECT_EQ(calendar.BlockWeekNumber(1), 1);
    calendar.SetWeekNumbers(FALSE);
    // The switch is followed by a new layout pass, after which the block's number reads 0.
    calendar.RecalcLayout(FALSE);
    EXPECT_EQ(calendar.BlockWeekNumber(0), 0);
}

TEST_F(CalendarWindowTest, NamesComeFromTheUserLocaleWithoutTouchingTheRuntimeLocale)
{
    // With a null locale the call only queries. The result is copied because later setlocale calls
    // may overwrite the returned string.
    const std::string before = ::setlocale(LC_ALL, nullptr);
    calendar.SetFirstDayOfWeek(1);
    ShowGrid(1, 1, 5, 2026);
    EXPECT_EQ(::setlocale(LC_ALL, nullptr), before);
    for (int nColumn = 0; nColumn < 7; ++nColumn)
    {
        char szName[80] = {};
        // The locale lists Monday first, as this calendar's columns now do.
        ASSERT_NE(::GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SABBREVDAYNAME1 + nColumn, szName, sizeof(szName)), 0);
        // A column heading is the first character of the locale's abbreviated day name, so only
        // one character is compared.
        EXPECT_EQ(std::string(static_cast<LPCTSTR>(calendar.WeekdayLetter(nColumn))), std::string(szName, 1))
            << nColumn;
    }
}
