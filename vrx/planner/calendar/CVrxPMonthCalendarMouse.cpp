/*
 * Turns left-button input into month moves, the month list and day selection. A press is offered
 * to the arrows, then to a caption, then to the days, where it sets an anchor and an end date.
 * Mouse moves shift the end and painting previews the range; release writes it to the selection,
 * while a cancel drops it. Arrow presses repeat on a timer, which both release and cancel stop.
 */
#include "CVrxPMonthCalendar.h"

#include "CVrxPCalendarBar.h"
#include "CVrxPDateTimeCtrl.h"
#include "CVrxPMonthPicker.h"

namespace
{
// Input injected into the queue (tests, remote tools) updates the key state
// but not every platform copies it into the mouse message's flags.
BOOL ControlHeld(UINT nFlags)
{
    // GetKeyState returns a SHORT whose top bit means the key is down, hence the test for a
    // negative value.
    return (nFlags & MK_CONTROL) != 0 || ::GetKeyState(VK_CONTROL) < 0;
}
}

void CVrxPMonthCalendar::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bSelectionChanged = FALSE;
    SetFocus();
    SetCapture();
    if (PressArrow(point) || PressCaption(point))
        return;
    PressDay(nFlags, point);
}

BOOL CVrxPMonthCalendar::PressArrow(CPoint point)
{
    BOOL bForward = FALSE;
    if (m_previousButtonRect.PtInRect(point))
        m_repeatRect = m_previousButtonRect;
    else if (m_nextButtonRect.PtInRect(point))
    {
        m_repeatRect = m_nextButtonRect;
        bForward = TRUE;
    }
    else
        return FALSE;
    MoveOneMonth(bForward);
    m_nRepeatCount = 0;
    m_bRepeatForward = bForward;
    m_bRepeatSlow = TRUE;
    SetTimer(repeatTimerId, repeatSlowMilliseconds, nullptr);
    return TRUE;
}

BOOL CVrxPMonthCalendar::PressCaption(CPoint point)
{
    CRect strip;
    const int nIndex = HitTestCaption(point, &strip);
    if (nIndex < 0)
        return FALSE;
    // The picker takes the capture and follows the held button itself.
    ReleaseCapture();
    CPoint centre = strip.CenterPoint();
    ClientToScreen(&centre);
    // The picker's constructor stores its pointer in the calendar and its destructor clears it, so
    // comparing the pointers after Create tells whether the object still exists.
    CVrxPMonthPicker* pPicker = new CVrxPMonthPicker(this, nIndex);
    // A failed creation may have ended the list already, which then forgot
    // itself here; one still known here is ended now.
    if (!pPicker->Create(centre.x, centre.y) && m_pMonthPicker == pPicker)
        delete pPicker;
    return TRUE;
}

void CVrxPMonthCalendar::PressDay(UINT nFlags, CPoint point)
{
    m_bWeekDrag = FALSE;
    const BOOL bControl = ControlHeld(nFlags);
    // A press on a week number starts a drag in whole weeks, with anchor and end both held as week
    // starts. Without Ctrl the old selection goes at once; with Ctrl it stays, so that ApplyDrag
    // can toggle against it.
    if (m_bWeekNumbers && m_bMultipleSelection)
    {
        const COleDateTime week = WeekStartFromPoint(point, TRUE);
        if (!IsNullDate(week))
        {
            m_dragAnchor = m_dragEnd = week;
            m_bWeekDrag = TRUE;
            if (!bControl && !m_selectedDates.IsEmpty())
            {
                m_selectedDates.RemoveAll();
                m_bSelectionChanged = TRUE;
                RedrawCalendarArea();
            }
            // OnMouseMove ignores calls without MK_LBUTTON, so the flag is added here; the call
            // draws the first step of the drag.
            OnMouseMove(nFlags | MK_LBUTTON, point);
            return;
        }
    }
    int nAdjacent = 0;
    const COleDateTime date = DateFromPoint(point, &nAdjacent, nullptr);
    m_dragEnd = date;
    if (IsNullDate(date))
        return;
    m_dragAnchor = date;
    if (m_bMultipleSelection && nAdjacent == 0)
    {
        if (!bControl)
        {
            m_bSelectionChanged = TRUE;
            if (!m_selectedDates.IsEmpty())
            {
                m_selectedDates.RemoveAll();
                RedrawCalendarArea();
            }
        }
        OnMouseMove(nFlags | MK_LBUTTON, point);
        return;
    }
    if (nAdjacent < 0)
        ShowPreviousMonth();
    else if (nAdjacent > 0)
        ShowNextMonth();
    // After a press on a neighbouring month's day the drag dates are emptied, so the release
    // neither applies a drag nor reports a click.
    if (nAdjacent != 0)
        m_dragAnchor = m_dragEnd = NullDate();
    SetSelection(date, FALSE, TRUE, TRUE);
}

void CVrxPMonthCalendar::OnMouseMove(UINT nFlags, CPoint point)
{
    if ((nFlags & MK_LBUTTON) == 0 || IsNullDate(m_dragAnchor) || !m_bMultipleSelection)
        return;
    const COleDateTime next = m_bWeekDrag ? WeekStartFromPoint(point, FALSE) : DateFromPointInMonth(point);
    if (IsNullDate(next))
        return;
    const COleDateTime previous = m_dragEnd;
    m_dragEnd = next;
    if (m_bWeekDrag || next.GetMonth() != previous.GetMonth() || next.GetYear() != previous.GetYear())
    {
        RedrawCalendarArea();
        return;
    }
    RedrawBlockOf(next);
    if (!m_bWeekMode)
        return;
    COleDateTime earliest = m_dragAnchor;
    COleDateTime latest = m_dragAnchor;
    for (const COleDateTime* pDate : {&previous, &next})
    {
        if (*pDate < earliest)
            earliest = *pDate;
        if (*pDate > latest)
            latest = *pDate;
    }
    // DragRange widens a week-mode drag of more than seven days to whole weeks, which can spill
    // into the months on either side, so their blocks are redrawn too. Counting the old end as
    // well clears the spill when the drag shrinks: with anchor 10, old end 20 and new end 12 the
    // span is still 10.
    if ((latest - earliest).GetTotalDays() > 6)
    {
        RedrawBlockOf(GetWeekStart(earliest));
        RedrawBlockOf(GetWeekStart(latest) + COleDateTimeSpan(6, 0, 0, 0));
    }
}

void CVrxPMonthCalendar::RedrawBlockOf(const COleDateTime& date)
{
    CRect block;
    if (GetMonthRectOf(date.GetYear(), date.GetMonth(), &block) >= 0)
        RedrawWindow(&block, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CVrxPMonthCalendar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != repeatTimerId)
        return;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    // Off the arrow the timer keeps running without moving months, so the repeat resumes when the
    // cursor returns.
    if (!m_repeatRect.PtInRect(cursor))
        return;
    MoveOneMonth(m_bRepeatForward);
    if (!m_bRepeatSlow)
        return;
    // The count is tested before it is raised: with repeatSlowSteps at 3, the fourth tick on the
    // arrow switches to the fast rate.
    if (m_nRepeatCount++ >= repeatSlowSteps)
    {
        m_bRepeatSlow = FALSE;
        SetTimer(repeatTimerId, repeatFastMilliseconds, nullptr);
    }
}

void CVrxPMonthCalendar::OnCancelMode()
{
    if (GetCapture() == this)
        ReleaseCapture();
    KillTimer(repeatTimerId);
    m_dragAnchor = m_dragEnd = NullDate();
    m_bWeekDrag = FALSE;
    CWnd::OnCancelMode();
}

void CVrxPMonthCalendar::OnLButtonUp(UINT nFlags, CPoint)
{
    if (GetCapture() == this)
        ReleaseCapture();
    KillTimer(repeatTimerId);
    if (!IsNullDate(m_dragAnchor))
        ApplyDrag(nFlags);
    // Compared before both dates are emptied. Equal dates mean a click; a drag that ends on
    // another date gives the null date and reports nothing.
    const COleDateTime clicked = m_dragEnd == m_dragAnchor ? m_dragEnd : NullDate();
    m_dragAnchor = m_dragEnd = NullDate();
    m_bWeekDrag = FALSE;
    if (m_bSelectionChanged)
    {
        m_bSelectionChanged = FALSE;
        if (m_bMultipleSelection)
            NotifySelectionChanged();
        RedrawCalendarArea();
    }
    if (!IsNullDate(clicked))
        ReportClickedDate(clicked);
}

void CVrxPMonthCalendar::ApplyDrag(UINT nFlags)
{
    if (!m_bMultipleSelection)
    {
        SetSelection(m_dragAnchor, FALSE, FALSE, FALSE);
        return;
    }
    const BOOL bControl = ControlHeld(nFlags);
    COleDateTime first;
    COleDateTime last;
    DragRange(first, last);
    for (COleDateTime day = first; day <= last; day += COleDateTimeSpan(1, 0, 0, 0))
    {
        // With Ctrl each day of the range flips by itself: if 3 and 4 are selected, a Ctrl drag
        // over 4 to 6 leaves 3, 5 and 6.
        if (bControl && IsSelected(day))
            m_selectedDates.RemoveKey(day);
        else
            SetSelection(day, TRUE, FALSE, FALSE);
        m_bSelectionChanged = TRUE;
    }
}

void CVrxPMonthCalendar::ReportClickedDate(const COleDateTime& clicked)
{
    if (CVrxPCalendarBar* pBar = ParentBar())
        pBar->OnDatePicked(clicked);
    else if (m_pOwnerDateTimeCtrl != nullptr)
        m_pOwnerDateTimeCtrl->CloseDropDown(clicked);
}
