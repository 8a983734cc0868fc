/*
 * Steps through a monthly series without storing its dates. CorrectStart moves the start onto the
 * rule's day, and NextOccurrence expects to be given that start and then each result in turn. Both
 * cut the day to the month's length, so day 31 falls on 30 April.
 */
#include "CVrxPRecurrenceRuleMonthly.h"

#include "calendar/CVrxPCalendarDays.h"
#include "VrxPDayOfMonth.h"

#include "files/CArchive.h"

#include <algorithm>

IMPLEMENT_SERIAL(CVrxPRecurrenceRuleMonthly, CVrxPRecurrenceBaseRule, 2 | VERSIONABLE_SCHEMA)

using namespace VrxPRecurrenceDates;

CVrxPRecurrenceRuleMonthly::CVrxPRecurrenceRuleMonthly()
    : m_nMode(0), m_nDayNumber(1), m_nDayInterval(1), m_nOrdinal(0), m_nDayKind(0), m_nOrdinalInterval(1)
{
}

int CVrxPRecurrenceRuleMonthly::DayOfMonth(int nMonth, int nYear) const
{
    return VrxPDayOfMonth(m_nMode, m_nDayNumber, m_nOrdinal, m_nDayKind, nMonth, nYear);
}

void CVrxPRecurrenceRuleMonthly::CorrectStart()
{
    int nMonth = m_dtStart.GetMonth();
    int nYear = m_dtStart.GetYear();
    if (nMonth < 0)
        return;
    int nDay = DayOfMonth(nMonth, nYear);
    // The rule's day has already passed in the start's month, so the series begins a month later:
    // day 15 with a start of 31 January gives 15 February.
    if (nDay < m_dtStart.GetDay())
    {
        if (++nMonth > 12)
        {
            nMonth = 1;
            ++nYear;
        }
        nDay = DayOfMonth(nMonth, nYear);
    }
    const COleDateTime start = DateOf(nYear, nMonth, std::min(CVrxPCalendarDays::CountDaysInMonth(nMonth, nYear), nDay));
    if (start != m_dtStart)
        SetStart(start);
}

COleDateTime CVrxPRecurrenceRuleMonthly::NextOccurrence(const COleDateTime& date) const
{
    const int nInterval = m_nMode == 0 ? m_nDayInterval : m_nOrdinalInterval;
    if (date < m_dtStart || nInterval <= 0 || date.GetMonth() < 0)
        return Zero();
    // Months are counted from zero so that the year carries by itself: November 2024 plus 3 is
    // 24288 + 10 + 3 = 24301, which splits into 2025 and February.
    const long long nMonths = static_cast<long long>(date.GetYear()) * 12 + (date.GetMonth() - 1) + nInterval;
    if (nMonths / 12 > 9999)
        return Zero();
    const int nYear = static_cast<int>(nMonths / 12);
    const int nMonth = static_cast<int>(nMonths % 12) + 1;
    const int nDays = CVrxPCalendarDays::CountDaysInMonth(nMonth, nYear);
    const COleDateTime next = DateOf(nYear, nMonth, std::min(nDays, DayOfMonth(nMonth, nYear)));
    if (next.GetStatus() != COleDateTime::valid)
        return next;
    if (m_nLimitType == limitCount)
    {
        // Place of the new date in the series, the start being 1: January to May 2024 every 2
        // months gives (4 + 2) / 2 = 3.
        const long long nCount =
            ((static_cast<long long>(nYear) - m_dtStart.GetYear()) * 12 + nMonth - m_dtStart.GetMonth() + nInterval) /
            nInterval;
        if (nCount > m_nLimitCount)
            return Zero();
    }
    return LimitedByDate(next);
}
