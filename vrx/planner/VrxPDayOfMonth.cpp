/*
 * Computes the day by arithmetic from one known weekday instead of walking the month: that of the
 * 1st, or of the last day when the ordinal is last. The helpers get that day and its weekday and
 * shift it to the wanted day.
 */
#include "VrxPDayOfMonth.h"

#include "calendar/CVrxPCalendarDays.h"
#include "CVrxPRecurrenceBaseRule.h"

namespace {

const int ordinalLast = 4;

int WeekdayDay(int nFirst, int nWeekday, int nOrdinal)
{
    if (nOrdinal == ordinalLast)
        return nWeekday > 5 ? nFirst - (nWeekday - 5) : nFirst;
    // A month that begins on a weekend counts from its first Monday.
    if (nWeekday > 5)
    {
        nFirst += 8 - nWeekday;
        nWeekday = 1;
    }
    // Passing Friday skips the weekend: in a month starting on Thursday the third weekday is 1 + 2
    // + 2 = 5, a Monday.
    return nOrdinal + nWeekday <= 5 ? nFirst + nOrdinal : nFirst + nOrdinal + 2;
}

int WeekendDay(int nFirst, int nWeekday, int nOrdinal)
{
    if (nOrdinal == ordinalLast)
        return nWeekday >= 6 ? nFirst : nFirst - nWeekday;
    if (nWeekday < 6)
    {
        nFirst += 6 - nWeekday;
        nWeekday = 6;
    }
    if (nOrdinal == 0)
        return nFirst;
    if (nWeekday == 6)
        return nOrdinal == 1 ? nFirst + 1 : nOrdinal == 2 ? nFirst + 7 : nFirst + 8;
    // When the 1st is a Sunday, the next weekend days are the 7th, 8th and 14th.
    return nOrdinal == 1 ? nFirst + 6 : nOrdinal == 2 ? nFirst + 7 : nFirst + 13;
}

int NamedDay(int nFirst, int nWeekday, int nOrdinal, int nDayKind)
{
    const int nTarget = nDayKind >= 3 && nDayKind <= 9 ? nDayKind - 2 : 0;
    if (nOrdinal == ordinalLast)
        return nTarget > nWeekday ? nFirst + (nTarget - nWeekday) - 7 : nFirst + (nTarget - nWeekday);
    // Second Monday of a month starting on Wednesday: 1 + 7 + (1 - 3) + 7 = 13.
    return nFirst + 7 * nOrdinal + (nTarget - nWeekday) + (nTarget < nWeekday ? 7 : 0);
}

} // namespace

int VrxPDayOfMonth(int nMode, int nDayNumber, int nOrdinal, int nDayKind, int nMonth, int nYear)
{
    if (nMode == 0)
        return nDayNumber;
    // Ordinals outside 0..4 name no day.
    if (nOrdinal < 0 || nOrdinal > ordinalLast)
        return 0;
    const int nFirst = nOrdinal == ordinalLast ? CVrxPCalendarDays::CountDaysInMonth(nMonth, nYear) : 1;
    const int nWeekday = VrxPRecurrenceDates::MondayBasedWeekday(VrxPRecurrenceDates::DateOf(nYear, nMonth, nFirst));
    if (nWeekday < 0)
        return 0;
    switch (nDayKind)
    {
    // 32 is past any month's end, so callers that take the smaller value get the last day.
    case 0: return nOrdinal == ordinalLast ? 32 : nOrdinal + 1;
    case 1: return WeekdayDay(nFirst, nWeekday, nOrdinal);
    case 2: return WeekendDay(nFirst, nWeekday, nOrdinal);
    default: return NamedDay(nFirst, nWeekday, nOrdinal, nDayKind);
    }
}
