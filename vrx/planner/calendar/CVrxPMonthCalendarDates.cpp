/*
 * Does the calendar's date arithmetic, apart from any drawing. Months are counted as year * 12 +
 * month - 1, which makes a block's index the distance from the first month and lets steps run over
 * a year's end. Weekday columns are counted from m_nFirstDayOfWeek, with 7 added before the modulo
 * so that the result is not negative.
 */
#include "CVrxPMonthCalendar.h"

#include "CVrxPCalendarDays.h"

#include <windows.h>

int CVrxPMonthCalendar::DaysInMonthOf(const COleDateTime& date)
{
    return CVrxPCalendarDays::CountDaysInMonth(date.GetMonth(), date.GetYear());
}

void CVrxPMonthCalendar::StripTime(COleDateTime& date)
{
    date = COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

BOOL CVrxPMonthCalendar::IsNullDate(const COleDateTime& date)
{
    // An invalid date is not a null date; DropDateAt tests the status separately.
    return date.GetStatus() == COleDateTime::valid && date.m_dt == 0.0;
}

COleDateTime CVrxPMonthCalendar::Today()
{
    SYSTEMTIME now = {};
    ::GetLocalTime(&now);
    return COleDateTime(now);
}

int CVrxPMonthCalendar::WeekNumberOfRow(const COleDateTime& firstOfMonth, int nRow, int nFirstDayOfWeek)
{
    const int nColumn = (firstOfMonth.GetDayOfWeek() - 1 - nFirstDayOfWeek + 7) % 7;
    const COleDateTime rowStart = firstOfMonth + COleDateTimeSpan(7 * nRow - nColumn, 0, 0, 0);
    if ((rowStart + COleDateTimeSpan(6, 0, 0, 0)).GetYear() > rowStart.GetYear())
        return 1;
    const COleDateTime newYear(firstOfMonth.GetYear(), 1, 1, 0, 0, 0);
    const int nJanuaryColumn = (newYear.GetDayOfWeek() - 1 - nFirstDayOfWeek + 7) % 7 + 1;
    // 1 February 2024 with weeks from Sunday is day 32 of the year with nColumn 4, and 1 January
    // has column 2 counted from 1, so (32 + 2 - 5) / 7 + 1 = 5; the next row is week 6.
    const int nWeek = (firstOfMonth.GetDayOfYear() + nJanuaryColumn - (nColumn + 1)) / 7 + 1;
    return nWeek + nRow;
}

CRect CVrxPMonthCalendar::KeepInWorkArea(CRect rect, const CRect& workArea)
{
    if (rect.left < workArea.left)
        rect.OffsetRect(workArea.left - rect.left, 0);
    else if (rect.right > workArea.right)
        rect.OffsetRect(workArea.right - rect.right, 0);
    if (rect.top < workArea.top)
        rect.OffsetRect(0, workArea.top - rect.top);
    else if (rect.bottom > workArea.bottom)
        rect.OffsetRect(0, workArea.bottom - rect.bottom);
    return rect;
}

BOOL CVrxPMonthCalendar::GetDateRange(const CVrxPDateList& list, COleDateTime& earliest, COleDateTime& latest)
{
    POSITION pos = list.GetHeadPosition();
    if (pos == NULL)
        return FALSE;
    earliest = latest = list.GetNext(pos);
    while (pos != NULL)
    {
        const COleDateTime& date = list.GetNext(pos);
        if (date < earliest)
            earliest = date;
        else if (date > latest)
            latest = date;
    }
    return TRUE;
}

COleDateTime CVrxPMonthCalendar::MonthDate(int nMonthOffset) const
{
    // From November 2024 an offset of 3 gives 24301, which is year 2025 and remainder 1, so
    // February 2025.
    const int nMonths = m_nFirstYear * 12 + m_nFirstMonth - 1 + nMonthOffset;
    return COleDateTime(nMonths / 12, nMonths % 12 + 1, 1, 0, 0, 0);
}

COleDateTime CVrxPMonthCalendar::GetFirstDayOfMonth(int nIndex) const
{
    return MonthDate(nIndex);
}

int CVrxPMonthCalendar::FindMonthIndex(int nYear, int nMonth) const
{
    const int nIndex = (nYear * 12 + nMonth - 1) - (m_nFirstYear * 12 + m_nFirstMonth - 1);
    // Month 0 or 13 would otherwise pass as a month of the neighbouring year.
    return nYear > 0 && nMonth >= 1 && nMonth <= 12 && nIndex >= 0 && nIndex < m_nMonthCount ? nIndex : -1;
}

COleDateTime CVrxPMonthCalendar::GetWeekStart(const COleDateTime& date) const
{
    // For a Wednesday (4) and weeks from Monday (1) this is (4 - 1 - 1 + 7) % 7 = 2 days back.
    const int nBack = (date.GetDayOfWeek() - 1 - m_nFirstDayOfWeek + 7) % 7;
    return date - COleDateTimeSpan(nBack, 0, 0, 0);
}

void CVrxPMonthCalendar::SetFirstMonth(int nMonth, int nYear)
{
    m_nFirstMonth = nMonth;
    m_nFirstYear = nYear;
}

void CVrxPMonthCalendar::SetDayColor(const COleDateTime& date, COLORREF color)
{
    COleDateTime day = date;
    StripTime(day);
    m_dayColors.SetAt(day, color);
}

int CVrxPMonthCalendar::BlockWeekNumber(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_blockWeekNumbers.GetSize() ? m_blockWeekNumbers[nIndex] : 0;
}
