// Thousands of seeded random operations on a calendar (navigation, the
// selection operations, multiple selection on and off, marks, resizing),
// checking after each step what must always hold; the seed is printed on
// failure.

#include "CalendarWindowFixture.h"

#include <random>

namespace
{
// Returns a day from 70 days before the first visible date to 160 after it. A grid of four months
// spans about 120 days, so days on both sides of it come up. Each offset divisible by five also
// gets 13 hours, to test that the calendar drops the time.
COleDateTime RandomDay(std::mt19937& random, const CVrxPMonthCalendar& calendar)
{
    const int nOffset = std::uniform_int_distribution<int>(-70, 160)(random);
    return calendar.FirstVisibleDate() + COleDateTimeSpan(nOffset, nOffset % 5 == 0 ? 13 : 0, 0, 0);
}
}

TEST_F(CalendarWindowTest, RandomOperationsKeepTheCalendarsRules)
{
    // Each run takes a new seed; to repeat a failure, put the printed one here. The same sequence
    // is certain only with the same compiler and library, as the distributions and the order of
    // evaluating arguments are left to them.
    const unsigned nSeed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(nSeed));
    std::mt19937 random(nSeed);
    ShowGrid(2, 2, 6, 2026);
    for (int nStep = 0; nStep < 3000; ++nStep)
    {
        const int nOperation = std::uniform_int_distribution<int>(0, 9)(random);
        switch (nOperation)
        {
        case 0:
            calendar.ShowNextMonth();
            break;
        case 1:
            calendar.ShowPreviousMonth();
            break;
        case 2:
            // The day is passed with its time, if it has one; the check on the hour below then
            // covers what the calendar stored.
            calendar.SelectDate(RandomDay(random, calendar));
            break;
        case 3:
            calendar.SetSelection(RandomDay(random, calendar), TRUE, TRUE, TRUE);
            break;
        case 4:
        {
            CVrxPDateList days;
            for (int i = std::uniform_int_distribution<int>(1, 9)(random); i > 0; --i)
            {
                COleDateTime day = RandomDay(random, calendar);
                // Here the caller removes the time before handing over the list. The list is
                // unsorted and may hold the same day twice.
                CVrxPMonthCalendar::StripTime(day);
                days.AddTail(day);
            }
            calendar.SetSelectedDates(days, TRUE, TRUE);
            break;
        }
        case 5:
            // Switching multiple selection off while several days are selected is the step that
            // puts the limit of one, checked below, to the test.
            calendar.SetMultiSelect(std::uniform_int_distribution<int>(0, 1)(random),
                                    std::uniform_int_distribution<int>(0, 1)(random));
            break;
        case 6:
        {
            CArray<DATE, DATE> dates;
            for (int i = 0; i < 5; ++i)
                dates.Add(RandomDay(random, calendar));
            calendar.SetMarkedDates(dates, TRUE);
            break;
        }
        case 7:
        {
            const CSize month = calendar.MonthSize();
            const int nColumns = std::uniform_int_distribution<int>(1, 3)(random);
            // One to three columns by two rows, with one pixel to spare each way, so the number of
            // blocks changes during the run.
            calendar.SetWindowPos(nullptr, 0, 0, nColumns * month.cx + 1, 2 * month.cy + 1, SWP_NOZORDER);
            break;
        }
        case 8:
            calendar.ShiftSelection(COleDateTimeSpan(std::uniform_int_distribution<int>(-9, 9)(random), 0, 0, 0));
            break;
        default:
            calendar.SetWeekNumbers(!calendar.ShowsWeekNumbers());
            // The week column changes the layout, so the switch is followed by a new pass before
            // the rules are checked.
            calendar.RecalcLayout(TRUE);
            break;
        }

        ASSERT_GE(calendar.MonthCount(), 1) << "step " << nStep;
        // The first visible date has to be midnight on the 1st of the first month, whatever was
        // selected, moved or resized.
        ASSERT_EQ(calendar.FirstVisibleDate(),
                  COleDateTime(calendar.FirstYear(), calendar.FirstMonth(), 1, 0, 0, 0)) << "step " << nStep;
        // The last visible date has to fall in the last block: with four blocks, index 3.
        ASSERT_EQ(calendar.FindMonthIndex(calendar.LastVisibleDate().GetYear(), calendar.LastVisibleDate().GetMonth()),
                  calendar.MonthCount() - 1) << "step " << nStep;
        if (!calendar.IsMultiSelect())
        {
            ASSERT_LE(calendar.SelectedCount(), 1) << "step " << nStep << " operation " << nOperation;
        }
        CVrxPDateList selected;
        calendar.GetSelectedDates(selected);
        // The list and the counter have to agree, so a duplicate passed in must not be counted in
        // only one of them.
        ASSERT_EQ(selected.GetCount(), calendar.SelectedCount());
        for (POSITION pos = selected.GetHeadPosition(); pos != NULL;)
        {
            const COleDateTime day = selected.GetNext(pos);
            // No selected day may keep a time, such as the 13 hours that RandomDay adds.
            ASSERT_EQ(day.GetHour(), 0) << "step " << nStep << " operation " << nOperation;
            ASSERT_EQ(day.GetStatus(), COleDateTime::valid);
        }
    }
}
