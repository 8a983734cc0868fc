// The day view's selection of whole rows and whole days, its keys, and the
// whole-day selection with the mouse over the caption row and all-day area.

#include "views/CVrxPPlannerViewDay.h"

#include "CVrxPAppointment.h"
#include "VrxPPlannerDates.h"
#include "control/CVrxPPlannerManagerCtrl.h"

namespace
{
// Keys, and the mouse over the caption row and all-day area, produce a pair of selection ends
// here, and SelectRange widens the pair to whole rows before the base view gets it. The start is
// the anchor and the end is the side that moves, so the end may be the earlier of the two. Seconds
// tell the sides of a row apart: 0 marks its first moment, 59 its last. Key handling turns both
// ends back into row starts with RowStartOf, moves them, and hands them to SelectRange again.
COleDateTime At(const COleDateTime& date, int nHour, int nMinute, int nSecond)
{
    return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), nHour, nMinute, nSecond);
}

// An end with seconds 59 is the end of its row; any other its start.
COleDateTime SnapToRow(const COleDateTime& date, int nStep)
{
    const int nMinute = date.GetMinute();
    // With a step of 30, 10:47:59 becomes 10:59:59, while 10:47:00 becomes 10:30:00.
    if (date.GetSecond() == 59)
        return At(date, date.GetHour(), nStep * (nMinute / nStep + 1) - 1, 59);
    return At(date, date.GetHour(), nStep * (nMinute / nStep), 0);
}

}

// Undoes the widening of a row's end: with a step of 30, 10:59:59 gives 10:30:00. An end must
// already lie on a row boundary, as SelectRange leaves it.
COleDateTime CVrxPPlannerViewDay::RowStartOf(const COleDateTime& date) const
{
    if (date.GetSecond() != 59)
        return date;
    return At(date, date.GetHour(), date.GetMinute() - Step() + 1, 0);
}

bool CVrxPPlannerViewDay::IsDateSelected(const COleDateTime& date) const
{
    const COleDateTime& earlier = m_dtSelectionStart <= m_dtSelectionEnd ? m_dtSelectionStart : m_dtSelectionEnd;
    // Compares the parts of the time, not the underlying doubles, so a rounding difference cannot
    // hide the first row of a selection within one day.
    if (IsSameDay(date, m_dtSelectionStart) && IsSameDay(date, m_dtSelectionEnd) &&
        date.GetHour() == earlier.GetHour() && date.GetMinute() == earlier.GetMinute() &&
        date.GetSecond() == earlier.GetSecond())
        return true;
    return CVrxPPlannerView::IsDateSelected(date);
}

// Snaps both ends to rows, then pushes them apart so that the rows of both are included, keeping
// the direction. With a step of 30, 9:00:00 to 10:00:00 becomes 9:00:00 to 10:29:59, and 11:00:00
// back to 9:30:00 becomes 11:29:59 back to 9:30:00. Ends that are already widened come out
// unchanged, so layout can pass the stored selection through again.
void CVrxPPlannerViewDay::SelectRange(const COleDateTime& start, const COleDateTime& end, bool bRedraw)
{
    if (!IsAttached())
        return;
    const int nStep = Step();
    const bool bEqual = start == end;
    // Equal ends are snapped too: one off the rows would end past its hour.
    COleDateTime a = SnapToRow(start, nStep);
    COleDateTime b = SnapToRow(end, nStep);
    if (a <= b)
    {
        const int nMinute = bEqual ? a.GetMinute() : b.GetMinute();
        if (a.GetSecond() == 59)
            a = At(a, a.GetHour(), a.GetMinute() - nStep + 1, 0);
        if (b.GetSecond() == 0)
            b = At(b, b.GetHour(), nMinute + nStep - 1, 59);
    }
    else
    {
        if (b.GetSecond() == 59)
            b = At(b, b.GetHour(), b.GetMinute() - nStep + 1, 0);
        if (a.GetSecond() == 0)
            a = At(a, a.GetHour(), a.GetMinute() + nStep - 1, 59);
    }
    const int nDays = ShownDayCount();
    // The flags are updated only when there is one for each shown day; LayoutDays sizes them and
    // then selects again. A day is whole when both its start and its last second lie within the
    // selection.
    if (static_cast<int>(m_wholeDay.size()) == nDays)
    {
        const COleDateTime& low = a <= b ? a : b;
        const COleDateTime& high = a <= b ? b : a;
        for (int i = 0; i < nDays; ++i)
        {
            const COleDateTime day = m_dtRangeStart + COleDateTimeSpan(i, 0, 0, 0);
            m_wholeDay[static_cast<size_t>(i)] = !(day < low) && !(day + VrxPLastSecond > high) ? 1 : 0;
        }
    }
    CVrxPPlannerView::SelectRange(a, b, bRedraw);
}

// Moves row starts, not widened ends, and updates m_dtCurrent and the shown range to follow the
// end. Returns true when the range changed, which obliges the caller to query and lay out again.
bool CVrxPPlannerViewDay::MoveByArrow(UINT nKey, bool bShift, COleDateTime& start, COleDateTime& end)
{
    const int nDays = ShownDayCount();
    const int nStep = Step();
    bool bChanged = false;
    COleDateTime next;
    COleDateTime previous;
    NextRangeStart(next);
    PreviousRangeStart(previous);
    if (nKey == VK_LEFT || nKey == VK_RIGHT)
    {
        // With Shift only the end counts; without it the outer edge of the selection in the key's
        // direction decides whether the range is left.
        const COleDateTime& low = bShift ? end : (start <= end ? start : end);
        const COleDateTime& high = bShift ? end : (start <= end ? end : start);
        COleDateTimeSpan span(1, 0, 0, 0);
        bool bCrossing = false;
        if (nKey == VK_LEFT && IsSameDay(low, m_dtRangeStart))
        {
            // Leaving the range moves by the distance between range starts, not by one day: if
            // ranges begin seven days apart, Left on the first day lands on the first day of the
            // previous range.
            span = m_dtRangeStart - previous;
            bCrossing = true;
        }
        else if (nKey == VK_RIGHT && IsSameDay(high, m_dtRangeEnd))
        {
            span = next - m_dtRangeStart;
            bCrossing = true;
        }
        const COleDateTimeSpan move = nKey == VK_LEFT ? -span : span;
        // A crossing takes the anchor along even with Shift, so the selection keeps its length and
        // does not span two ranges.
        if (!bShift || bCrossing)
            start += move;
        end += move;
    }
    else
    {
        const COleDateTimeSpan span(0, 0, nStep, 0);
        end = nKey == VK_UP ? end - span : end + span;
        const COleDateTime lastRow = DateOnly(m_dtCurrent) + COleDateTimeSpan(0, 23, 60 - nStep, 0);
        if (end < m_dtRangeStart && nDays > 1)
        {
            // Adding the span back undoes the step, so Up from 0:00 on the first day lands at 0:00
            // on the first day of the previous range. On other days, or with a single day shown,
            // the end stops at 0:00.
            end = end + span - (m_dtRangeStart - previous);
            bChanged = true;
        }
        else if (end < DateOnly(m_dtCurrent))
        {
            end = DateOnly(m_dtCurrent);
        }
        if (end > m_dtRangeEnd && nDays > 1)
        {
            // The same for Down: the last row of the last day goes to the last row one range
            // later.
            end = end - span + (next - m_dtRangeStart);
            bChanged = true;
        }
        else if (end > lastRow)
        {
            end = lastRow;
        }
        // After a change of range the selection shrinks to a single row, with or without Shift.
        if (!bShift || bChanged)
            start = end;
    }
    if (!IsSameDay(end, m_dtCurrent))
    {
        m_dtCurrent = DateOnly(end);
        if (m_dtCurrent < m_dtRangeStart || m_dtCurrent > m_dtRangeEnd)
        {
            COleDateTime rangeStart;
            RangeStartFor(rangeStart, m_dtCurrent);
            m_dtRangeStart = rangeStart;
            m_dtRangeEnd = m_dtRangeStart + COleDateTimeSpan(nDays - 1, 0, 0, 0) + VrxPLastSecond;
            bChanged = true;
        }
    }
    return bChanged;
}

bool CVrxPPlannerViewDay::OnKeyDown(UINT nKey, UINT, UINT)
{
    if (CancelCaptureOnKey())
        return true;
    const bool bShift = ::GetKeyState(VK_SHIFT) < 0;
    const int nStep = Step();
    COleDateTime start = RowStartOf(m_dtSelectionStart);
    COleDateTime end = RowStartOf(m_dtSelectionEnd);
    switch (nKey)
    {
    case VK_PRIOR:
    case VK_NEXT:
    {
        const int nOld = m_nScrollPosition;
        OnVScroll(nKey == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN, 0, nullptr);
        // No scrolling means the view is already at its limit, so the end jumps to the first or
        // last row of the current day. Otherwise it moves by a page: 20 rows of 30 minutes are 10
        // hours.
        if (m_nScrollPosition == nOld)
            end = nKey == VK_PRIOR ? DateOnly(m_dtCurrent) : At(m_dtCurrent, 23, 60 - nStep, 0);
        else
            end += COleDateTimeSpan(0, 0, (nKey == VK_PRIOR ? -1 : 1) * m_nScrollPage * nStep, 0);
        if (!bShift)
            start = end;
        SelectRange(start, end, true);
        return true;
    }
    case VK_HOME:
    case VK_END:
    {
        if (nKey == VK_HOME)
        {
            end = At(m_dtCurrent, WorkStartHour(), nStep * (WorkStartMinutes() / nStep), 0);
        }
        else
        {
            int h = WorkEndHour();
            int m = nStep * (WorkEndMinutes() / nStep);
            // The end of work is exclusive, so the row before it is wanted. With a step of 30,
            // 17:00 becomes hour 16 and minute 60, which gives the row at 16:30; 17:30 gives the
            // row at 17:00.
            if (m == 0)
            {
                m = 60;
                if (h > 0)
                    --h;
            }
            end = At(m_dtCurrent, h, m - nStep, 0);
        }
        if (!bShift)
            start = end;
        const int g = VrxPMinutesOfDay(end) / nStep;
        // Home puts the row at the top, End at the bottom: row 33 with a page of 20 scrolls to
        // position 14.
        if (g < m_nScrollPosition || g > m_nScrollPosition + m_nScrollPage)
            OnVScroll(SB_THUMBPOSITION, static_cast<UINT>(nKey == VK_HOME ? g : g + 1 - m_nScrollPage), nullptr);
        SelectRange(start, end, true);
        return true;
    }
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    {
        const bool bChanged = MoveByArrow(nKey, bShift, start, end);
        // A changed range is not drawn yet, because its appointments must be queried before the
        // layout places them; RebuildLayout then draws everything once.
        SelectRange(start, end, !bChanged);
        if (bChanged)
        {
            RequeryAppointments();
            RebuildLayout(true);
        }
        else if (m_nScrollMaximum != 0)
        {
            COleDateTime top;
            COleDateTime bottom;
            DateFromPoint(top, POINT{m_rectView.left, m_rectView.top});
            DateFromPoint(bottom, POINT{m_rectView.right, m_rectView.bottom});
            if (nKey == VK_UP && VrxPMinutesOfDay(start) < VrxPMinutesOfDay(top))
                OnVScroll(SB_LINEUP, 0, nullptr);
            else if (nKey != VK_UP && VrxPMinutesOfDay(end) >= VrxPMinutesOfDay(bottom))
                OnVScroll(SB_LINEDOWN, 0, nullptr);
        }
        return true;
    }
    default: return false;
    }
}

bool CVrxPPlannerViewDay::OnLButtonDown(UINT nFlags, POINT point)
{
    const int nCode = HitTest(point);
    if (nCode != hitHeader && nCode != 3)
        return CVrxPPlannerView::OnLButtonDown(nFlags, point);
    bool bRedraw = false;
    if (m_pControl != nullptr && !m_pControl->Selection().empty())
    {
        m_pControl->ClearSelection(false);
        bRedraw = true;
    }
    COleDateTime date;
    DateFromPoint(date, point);
    const COleDateTime day = DateOnly(date);
    const bool bZero = day.GetStatus() == COleDateTime::valid && day.m_dt == 0.0;
    if ((!bZero && day != m_dtCurrent) || date != m_dtSelectionStart || date != m_dtSelectionEnd)
    {
        m_dtCurrent = day;
        COleDateTime a = date;
        COleDateTime b = date + VrxPLastSecond;
        // Shift keeps the day of the old start as the anchor. Clicking Monday with the anchor on
        // Wednesday gives Wednesday's last second as start and Monday's beginning as end, so both
        // days stay whole.
        if ((nFlags & MK_SHIFT) != 0)
        {
            a = DateOnly(m_dtSelectionStart);
            if (m_dtSelectionStart >= date)
            {
                a += VrxPLastSecond;
                b = date;
            }
        }
        SelectRange(a, b, true);
        return true;
    }
    if (bRedraw)
        RedrawControl();
    return true;
}

bool CVrxPPlannerViewDay::OnMouseMove(UINT nFlags, POINT point)
{
    const int nArea = HitTestArea(point);
    if (!IsControlCapturing() || IsControlDragging() || m_pCapturedAppointment != nullptr ||
        (nArea != hitHeader && nArea != 3))
        return CVrxPPlannerView::OnMouseMove(nFlags, point);
    COleDateTime date;
    DateFromPoint(date, point);
    // A point without a date, or the same date in the same area as last time, needs no new
    // selection; this spares a redraw for each small mouse move.
    if ((date.GetStatus() == COleDateTime::valid && date.m_dt == 0.0) ||
        (date == m_dtCapture && nArea == m_nCaptureArea))
        return true;
    m_dtCapture = date;
    m_nCaptureArea = nArea;
    // Same anchor rule as a click with Shift: the start is put on the far side of its own day, so
    // that day stays selected in both directions.
    COleDateTime a = DateOnly(m_dtSelectionStart);
    COleDateTime b = date + VrxPLastSecond;
    if (m_dtSelectionStart >= date)
    {
        a += VrxPLastSecond;
        b = date;
    }
    SelectRange(a, b, true);
    return true;
}
