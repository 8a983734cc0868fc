/*
 * Keeps the selected and the marked days as keys of two maps, whose value 1 carries no meaning.
 * Changes go into the map first; then a day out of view moves the months, or the touched parts are
 * redrawn, and listeners are notified if asked. m_bSelectionChanged tells the mouse code's button
 * release that something changed. FollowSelection works the other way round and shifts the
 * selected days into the months on show.
 */
#include "CVrxPMonthCalendar.h"

#include "CVrxPCalendarDays.h"

#include <algorithm>
#include <set>

BOOL CVrxPMonthCalendar::IsSelected(const COleDateTime& date) const
{
    int nValue = 0;
    return m_selectedDates.Lookup(date, nValue);
}

BOOL CVrxPMonthCalendar::IsMarked(const COleDateTime& date) const
{
    int nValue = 0;
    return m_markedDates.Lookup(date, nValue);
}

void CVrxPMonthCalendar::RedrawCalendarArea()
{
    if (GetSafeHwnd() != NULL)
        RedrawWindow(&m_calendarArea, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

// bAdd counts only with multiple selection. Choosing the sole selected day again, or adding one
// already in, returns early without redraw or notification.
void CVrxPMonthCalendar::SetSelection(const COleDateTime& date, BOOL bAdd, BOOL bNotify, BOOL bRedraw)
{
    const COleDateTime previous = GetFirstSelectedDate();
    if (!m_bMultipleSelection)
        bAdd = FALSE;
    COleDateTime day = date;
    StripTime(day);
    if ((m_selectedDates.GetCount() == 1 && previous == day) || (bAdd && IsSelected(day)))
        return;
    BOOL bHeldSeveral = FALSE;
    if (!bAdd)
    {
        bHeldSeveral = m_selectedDates.GetCount() > 1;
        m_selectedDates.RemoveAll();
    }
    m_selectedDates.SetAt(day, 1);
    if (day < m_firstVisibleDate || day > m_lastVisibleDate)
    {
        SetFirstMonth(day.GetMonth(), day.GetYear());
        RecalcLayout(TRUE);
    }
    else if (bRedraw && GetSafeHwnd() != NULL)
    {
        // previous names just one former day, so if several were dropped the whole area has to be
        // redrawn.
        if (bHeldSeveral)
            RedrawCalendarArea();
        else
        {
            if (!bAdd && !IsNullDate(previous))
                RedrawDate(previous);
            RedrawDate(day);
        }
    }
    if (bNotify)
        NotifySelectionChanged();
    m_bSelectionChanged = TRUE;
}

void CVrxPMonthCalendar::SelectDate(const COleDateTime& date)
{
    SetSelection(date, FALSE, TRUE, TRUE);
}

void CVrxPMonthCalendar::SetSelectedDates(const CVrxPDateList& list, BOOL bNotify, BOOL bRedraw)
{
    if (!m_bMultipleSelection)
        return;
    // Collects the blocks of both the old and the new days, so that days losing their selection
    // are repainted too.
    std::set<int> blocks;
    for (POSITION pos = m_selectedDates.GetStartPosition(); pos != NULL;)
    {
        COleDateTime date;
        int nValue = 0;
        m_selectedDates.GetNextAssoc(pos, date, nValue);
        blocks.insert(FindMonthIndex(date.GetYear(), date.GetMonth()));
    }
    m_selectedDates.RemoveAll();
    BOOL bMoved = FALSE;
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
    {
        const COleDateTime& date = list.GetNext(pos);
        // The map is empty only for the first date of the list, so later dates cannot move the
        // view again.
        if (m_selectedDates.IsEmpty() && (date < m_firstVisibleDate || date > m_lastVisibleDate))
        {
            SetFirstMonth(date.GetMonth(), date.GetYear());
            bMoved = TRUE;
        }
        m_selectedDates.SetAt(date, 1);
        blocks.insert(FindMonthIndex(date.GetYear(), date.GetMonth()));
    }
    m_bSelectionChanged = TRUE;
    if (bMoved)
        RecalcLayout(bRedraw);
    else if (bRedraw && GetSafeHwnd() != NULL)
    {
        // Above half the blocks one full redraw is used: of 6 months, 4 touched ones redraw the
        // area, while 3 are invalidated one by one.
        if (static_cast<int>(blocks.size()) > m_nMonthCount / 2)
            RedrawCalendarArea();
        else
        {
            for (int nIndex : blocks)
            {
                CRect block;
                if (GetMonthRect(nIndex, &block))
                    InvalidateRect(&block, TRUE);
            }
            UpdateWindow();
        }
    }
    if (bNotify)
        NotifySelectionChanged();
}

void CVrxPMonthCalendar::GetSelectedDates(CVrxPDateList& list) const
{
    for (POSITION pos = m_selectedDates.GetStartPosition(); pos != NULL;)
    {
        COleDateTime date;
        int nValue = 0;
        m_selectedDates.GetNextAssoc(pos, date, nValue);
        list.AddTail(date);
    }
}

COleDateTime CVrxPMonthCalendar::GetFirstSelectedDate() const
{
    // First means first in the map's iteration order, which need not be the earliest date.
    POSITION pos = m_selectedDates.GetStartPosition();
    if (pos == NULL)
        return NullDate();
    COleDateTime date;
    int nValue = 0;
    m_selectedDates.GetNextAssoc(pos, date, nValue);
    return date;
}

void CVrxPMonthCalendar::ShiftSelection(const COleDateTimeSpan& span)
{
    if (m_selectedDates.IsEmpty())
        return;
    // The days are copied out first: shifting them in place would change the map during iteration,
    // and a shifted day could land on one not yet moved.
    CVrxPDateList days;
    GetSelectedDates(days);
    m_selectedDates.RemoveAll();
    for (POSITION pos = days.GetHeadPosition(); pos != NULL;)
        m_selectedDates.SetAt(days.GetNext(pos) + span, 1);
    m_bSelectionChanged = TRUE;
    NotifySelectionChanged();
}

void CVrxPMonthCalendar::SetMarkedDates(const CArray<DATE, DATE>& dates, BOOL bRedraw)
{
    m_markedDates.RemoveAll();
    for (INT_PTR i = 0; i < dates.GetSize(); ++i)
    {
        COleDateTime date(dates[i]);
        // Dates out of view are dropped, so marks for other months have to be passed again once
        // those are shown.
        if (date < m_firstVisibleDate || date > m_lastVisibleDate)
            continue;
        StripTime(date);
        m_markedDates.SetAt(date, 1);
    }
    if (bRedraw)
        RedrawCalendarArea();
}

void CVrxPMonthCalendar::SetMultiSelect(BOOL bMultiple, BOOL bWeekMode)
{
    m_bMultipleSelection = bMultiple;
    m_bWeekMode = bWeekMode;
    // Several days offer no single one to keep, so all are dropped; a lone selected day survives
    // the switch.
    if (!bMultiple && m_selectedDates.GetCount() > 1)
    {
        m_selectedDates.RemoveAll();
        if (GetSafeHwnd() != NULL)
            RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

void CVrxPMonthCalendar::FollowSelection()
{
    COleDateTime anchor = GetFirstSelectedDate();
    BOOL bWeekSelection = FALSE;
    BOOL bWholeWeeks = FALSE;
    BOOL bPartlyOut = FALSE;
    if (m_bWeekMode && m_bMultipleSelection)
    {
        CVrxPDateList days;
        GetSelectedDates(days);
        COleDateTime earliest;
        COleDateTime latest;
        GetDateRange(days, earliest, latest);
        const double dSpan = (latest - earliest).GetTotalDays();
        // A week selection begins on a week start and spans five days (difference 4), seven
        // (difference 6) or more. Only the first two count as whole weeks and keep their row in
        // the month below.
        if (GetWeekStart(earliest) == earliest && (dSpan >= 6 || dSpan == 4))
        {
            bWeekSelection = TRUE;
            anchor = earliest;
            bWholeWeeks = dSpan == 6 || dSpan == 4;
            bPartlyOut = earliest < m_firstVisibleDate || latest > m_lastVisibleDate;
        }
    }
    const int nDay = anchor.GetDay();
    COleDateTime target;
    COleDateTime base = anchor;
    if (bWeekSelection)
    {
        const COleDateTime firstOfAnchorMonth(anchor.GetYear(), anchor.GetMonth(), 1, 0, 0, 0);
        // Measuring from the month's first week keeps the row. With Monday weeks and May 1 a
        // Thursday, a week from May 19 has base April 28. If June 1 is the first visible date,
        // target is May 26, and the shift of 28 days leads to June 16, again the fourth row.
        if (bWholeWeeks)
            base = GetWeekStart(firstOfAnchorMonth);
    }
    if (anchor < m_firstVisibleDate)
    {
        if (bWeekSelection)
            target = GetWeekStart(m_firstVisibleDate);
        else
        {
            target = anchor;
            for (int nMonths = 1; target < m_firstVisibleDate; ++nMonths)
            {
                // Months are counted from year 0, so December plus 1 rolls into January. Each
                // round clamps the original day anew: January 31 passes the end of February and
                // March 31 on its way to April 30, instead of sticking at 28.
                const int nIndex = anchor.GetYear() * 12 + anchor.GetMonth() - 1 + nMonths;
                const int nYear = nIndex / 12;
                const int nMonth = nIndex % 12 + 1;
                target = COleDateTime(nYear, nMonth, std::min(nDay, CVrxPCalendarDays::CountDaysInMonth(nMonth, nYear)),
                                      0, 0, 0);
            }
        }
    }
    else if (anchor > m_lastVisibleDate || (bWeekSelection && bPartlyOut))
    {
        // Also reached by a week selection that begins in view but runs past the last visible day;
        // it is aligned to the first week of the last visible month.
        if (bWeekSelection)
            target = GetWeekStart(COleDateTime(m_lastVisibleDate.GetYear(), m_lastVisibleDate.GetMonth(), 1, 0, 0, 0));
        else
        {
            target = anchor;
            for (int nMonths = 1; target > m_lastVisibleDate; ++nMonths)
            {
                const int nIndex = anchor.GetYear() * 12 + anchor.GetMonth() - 1 - nMonths;
                const int nYear = nIndex / 12;
                const int nMonth = nIndex % 12 + 1;
                target = COleDateTime(nYear, nMonth, std::min(nDay, CVrxPCalendarDays::CountDaysInMonth(nMonth, nYear)),
                                      0, 0, 0);
            }
        }
    }
    else
        return;
    ShiftSelection(target - base);
}

void CVrxPMonthCalendar::ClearSelection()
{
    m_selectedDates.RemoveAll();
    m_bSelectionChanged = TRUE;
    RedrawCalendarArea();
}
