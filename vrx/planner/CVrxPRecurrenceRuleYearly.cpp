/*
 * Finds the dates of a yearly series. DateIn turns a year into the rule's date in it; CorrectStart
 * and NextOccurrence choose which year to ask for.
 */
#include "CVrxPRecurrenceRuleYearly.h"

#include "calendar/CVrxPCalendarDays.h"
#include "VrxPDayOfMonth.h"

#include "files/CArchive.h"

#include <algorithm>

IMPLEMENT_SERIAL(CVrxPRecurrenceRuleYearly, CVrxPRecurrenceBaseRule, 2 | VERSIONABLE_SCHEMA)

using namespace VrxPRecurrenceDates;

CVrxPRecurrenceRuleYearly::CVrxPRecurrenceRuleYearly()
    : m_nMode(0), m_nDayMonth(1), m_nDayNumber(1), m_nOrdinal(0), m_nDayKind(0), m_nOrdinalMonth(1)
{
}

int CVrxPRecurrenceRuleYearly::DayOfMonth(int nMonth, int nYear) const
{
    return VrxPDayOfMonth(m_nMode, m_nDayNumber, m_nOrdinal, m_nDayKind, nMonth, nYear);
}

COleDateTime CVrxPRecurrenceRuleYearly::DateIn(int nYear) const
{
    const int nMonth = m_nMode == 0 ? m_nDayMonth : m_nOrdinalMonth;
    // The cut to the month's length lets 29 February fall on the 28th in common years.
    return DateOf(nYear, nMonth, std::min(CVrxPCalendarDays::CountDaysInMonth(nMonth, nYear), DayOfMonth(nMonth, nYear)));
}

void CVrxPRecurrenceRuleYearly::CorrectStart()
{
    const int nYear = m_dtStart.GetYear();
    if (nYear < 0)
        return;
    COleDateTime start = DateIn(nYear);
    // This year's date is already past, so the series begins with next year's.
    if (start < m_dtStart)
        start = DateIn(nYear + 1);
    if (start != m_dtStart)
        SetStart(start);
}

COleDateTime CVrxPRecurrenceRuleYearly::NextOccurrence(const COleDateTime& date) const
{
    if (date < m_dtStart || date.GetYear() < 0)
        return Zero();
    const int nYear = date.GetYear() + 1;
    const COleDateTime next = DateIn(nYear);
    if (next.GetStatus() != COleDateTime::valid)
        return next;
    // The start's year counts as 1: a 2020 start with limit 3 allows 2022 and ends at 2023.
    if (m_nLimitType == limitCount && nYear - m_dtStart.GetYear() + 1 > m_nLimitCount)
        return Zero();
    return LimitedByDate(next);
}
