/*
 * Checks the date arithmetic under the planner: the values and parts of dates, month lengths, week
 * starts, same-day and date-only results, and the rounding and scale steps. The longest test walks
 * through 800 years beside a running day number and compares both at each day. The shorter ones
 * pin the edges, such as days before 30 December 1899, where stored values turn negative, invalid
 * dates, and arguments out of range.
 */
#include "calendar/CVrxPCalendarDays.h"
#include "CVrxPPlannerView.h"
#include "PlannerTestSupport.h"

#include <gtest/gtest.h>

// Every day from 1600 to 2400 against the independent day count: the date's
// value, its parts, weekday, day of the year, same-day tests and the start
// of its week for every first weekday.
TEST(PlannerDates, EveryDayFrom1600To2400MatchesAnIndependentDayCount)
{
    // The count is fetched once and then goes up by one a day, so a skipped or doubled day would
    // put all later dates out of step. It is 0 on 30 December 1899 and negative before that.
    long nExpected = DayCountOf(1600, 1, 1);
    int nFailures = 0;
    // The failure limit is looked at between years, so a year once begun is finished even when it
    // passes five.
    for (int nYear = 1600; nYear <= 2400 && nFailures < 5; ++nYear)
    {
        int nDayOfYear = 0;
        for (int nMonth = 1; nMonth <= 12; ++nMonth)
        {
            ASSERT_EQ(CVrxPCalendarDays::CountDaysInMonth(nMonth, nYear), DaysInMonthOf(nYear, nMonth))
                << nYear << "-" << nMonth;
            for (int nDay = 1; nDay <= DaysInMonthOf(nYear, nMonth); ++nDay, ++nExpected)
            {
                ++nDayOfYear;
                const COleDateTime midnight(nYear, nMonth, nDay, 0, 0, 0);
                // Only one minute separates this evening from the next midnight, yet the two must
                // count as different days, while the midnight 23 hours and 59 minutes earlier is
                // the same day.
                const COleDateTime evening(nYear, nMonth, nDay, 23, 59, 0);
                const int nWeekday = WeekdayOf(nExpected);
                bool bOk = midnight.m_dt == static_cast<double>(nExpected) && midnight.GetYear() == nYear &&
                           midnight.GetMonth() == nMonth && midnight.GetDay() == nDay &&
                           midnight.GetDayOfWeek() == nWeekday && midnight.GetDayOfYear() == nDayOfYear &&
                           evening.GetHour() == 23 && evening.GetMinute() == 59 && evening.GetDay() == nDay &&
                           CVrxPPlannerView::IsSameDay(midnight, evening) &&
                           !CVrxPPlannerView::IsSameDay(evening, midnight + COleDateTimeSpan(1, 0, 0, 0));
                // The first weekday turns with the days, so every weekday
                // meets every first weekday.
                const int nFirst = static_cast<int>(nExpected % 7 + 7) % 7 + 1;
                const long nBack = (nWeekday - nFirst + 7) % 7;
                bOk = bOk && CVrxPPlannerView::WeekStartOf(midnight, nFirst).m_dt == static_cast<double>(nExpected - nBack);
                if (!bOk)
                {
                    ADD_FAILURE() << nYear << "-" << nMonth << "-" << nDay;
                    ++nFailures;
                }
            }
        }
    }
}

TEST(PlannerDates, TimesBeforeTheBaseDayKeepAPositiveFractionAndMoveOnLinearly)
{
    // Before the base day the whole part is negative while the fraction still counts forward from
    // midnight: day -1 at 6:00 is stored as -1.25. Adding a day must therefore give 0.25, not the
    // -0.25 of a plain sum.
    const COleDateTime morning(1899, 12, 29, 6, 0, 0);
    EXPECT_DOUBLE_EQ(morning.m_dt, -1.25);
    EXPECT_EQ(morning.GetHour(), 6);
    const COleDateTime later = morning + COleDateTimeSpan(0, 24, 0, 0);
    EXPECT_EQ(later.GetDay(), 30);
    EXPECT_EQ(later.GetHour(), 6);
    EXPECT_DOUBLE_EQ(later.m_dt, 0.25);
    EXPECT_DOUBLE_EQ((later - morning).GetTotalDays(), 1.0);
    // 18:00 on that day is stored as -1.75, a smaller number than -1.25 although it is later, so
    // dates cannot be compared by their raw values.
    EXPECT_TRUE(COleDateTime(1899, 12, 29, 18, 0, 0) > morning);
    EXPECT_EQ(COleDateTime(1650, 7, 4, 13, 45, 30).GetSecond(), 30);
    EXPECT_EQ(COleDateTime(1650, 7, 4, 13, 45, 30).GetMinute(), 45);
}

TEST(PlannerDates, InvalidDatesHaveNoPartsAndCompareWithNothing)
{
    // 2025 is not a leap year, so this date does not exist. Its parts read -1, and both
    // comparisons with a valid date are false, so neither side counts as earlier.
    const COleDateTime invalid(2025, 2, 29, 0, 0, 0);
    EXPECT_EQ(invalid.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(invalid.GetYear(), -1);
    EXPECT_EQ(invalid.GetDayOfYear(), -1);
    EXPECT_FALSE(invalid < COleDateTime());
    EXPECT_FALSE(COleDateTime() < invalid);
    EXPECT_EQ((invalid + COleDateTimeSpan(1.0)).GetStatus(), COleDateTime::invalid);
    // The last day of year 9999 is still valid; one day more leaves the range and makes the sum
    // invalid.
    EXPECT_EQ(COleDateTime(9999, 12, 31, 0, 0, 0).GetStatus(), COleDateTime::valid);
    EXPECT_EQ((COleDateTime(9999, 12, 31, 0, 0, 0) + COleDateTimeSpan(1.0)).GetStatus(), COleDateTime::invalid);
}

TEST(PlannerDates, DaysInMonthIsZeroOutsideTheTwelveMonths)
{
    // Century years are leap years only when 400 divides them, hence 28 days for 1900 and 29 for
    // 2000. The divisibility rule holds for negative years too, so -4 gives 29.
    EXPECT_EQ(CVrxPCalendarDays::CountDaysInMonth(2, 1900), 28);
    EXPECT_EQ(CVrxPCalendarDays::CountDaysInMonth(2, 2000), 29);
    EXPECT_EQ(CVrxPCalendarDays::CountDaysInMonth(2, 2004), 29);
    EXPECT_EQ(CVrxPCalendarDays::CountDaysInMonth(2, -4), 29);
    for (int nMonth : {0, 13, -1, 1000})
        EXPECT_EQ(CVrxPCalendarDays::CountDaysInMonth(nMonth, 2024), 0) << nMonth;
}

TEST(PlannerDates, ScaleStepsAndRounding)
{
    // Steps 0 to 6 have their own lengths. Numbers on either side of them, here 7 and -1, fall
    // back to 60 minutes.
    const int steps[][2] = {{0, 60}, {1, 30}, {2, 20}, {3, 15}, {4, 10}, {5, 6}, {6, 5}, {7, 60}, {-1, 60}};
    for (const auto& step : steps)
        EXPECT_EQ(CVrxPPlannerView::MinutesPerScaleStep(step[0]), step[1]) << step[0];
    // Halves go up, so 2.5 gives 3 and 0.5 gives 1. A value too large for an int is held at the
    // largest one, 2147483647.
    const struct
    {
        double dValue;
        int nRounded;
    } roundings[] = {{2.5, 3}, {2.49, 2}, {2.51, 3}, {0.0, 0}, {0.5, 1}, {0.49, 0}, {7.0, 7}, {1e12, 2147483647}};
    for (const auto& rounding : roundings)
        EXPECT_EQ(CVrxPPlannerView::RoundToNearest(rounding.dValue), rounding.nRounded) << rounding.dValue;
}

TEST(PlannerDates, SameDayNeedsTheSameYear)
{
    // Both dates are day 1 of their year, so comparing the day of the year alone would call them
    // equal.
    EXPECT_FALSE(CVrxPPlannerView::IsSameDay(DateOf(2024, 1, 1), DateOf(2025, 1, 1)));
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    // Two invalid dates count as the same day, but an invalid and a valid one do not.
    EXPECT_TRUE(CVrxPPlannerView::IsSameDay(invalid, invalid));
    EXPECT_FALSE(CVrxPPlannerView::IsSameDay(invalid, DateOf(2024, 1, 1)));
}

TEST(PlannerViewHelpers, DateOnlyKeepsTheDayOnBothSidesOf1899)
{
    // The third row is stored as -1.75. Its day is -1, so the fraction has to be cut toward zero;
    // rounding down would give -2, which is 28 December.
    const struct
    {
        COleDateTime date;
        COleDateTime day;
    } cases[] = {
        {COleDateTime(2026, 5, 12, 23, 59, 59), COleDateTime(2026, 5, 12, 0, 0, 0)},
        {COleDateTime(1899, 12, 30, 6, 0, 0), COleDateTime(1899, 12, 30, 0, 0, 0)},
        {COleDateTime(1899, 12, 29, 18, 0, 0), COleDateTime(1899, 12, 29, 0, 0, 0)},
        {COleDateTime(1800, 3, 1, 12, 30, 0), COleDateTime(1800, 3, 1, 0, 0, 0)},
    };
    for (const auto& c : cases)
    {
        const COleDateTime day = CVrxPPlannerView::DateOnly(c.date);
        EXPECT_EQ(day.GetYear(), c.day.GetYear());
        EXPECT_EQ(day.GetMonth(), c.day.GetMonth());
        EXPECT_EQ(day.GetDay(), c.day.GetDay());
        // The parts of a valid time are never negative, so a sum of 0 means that all three are 0.
        EXPECT_EQ(day.GetHour() + day.GetMinute() + day.GetSecond(), 0);
    }
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(CVrxPPlannerView::DateOnly(invalid).GetStatus(), COleDateTime::invalid);
}
