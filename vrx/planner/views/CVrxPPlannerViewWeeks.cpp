// What the month and week views share: both select whole days, scroll
// by weeks without end and move the selection with the arrow keys.

#include "CVrxPPlannerView.h"

#include "control/CVrxPPlannerManagerCtrl.h"

// Selects, scrolls and hit-tests in whole days for views made of day cells. The selection keeps
// its direction, and whichever end is later gets 23:59:59, so Wednesday back to Monday runs from
// late Wednesday to Monday's midnight. ScrollByWeeks shifts the current day, range and selection
// by the same number of weeks before it asks for the appointments again. MoveSelectionEnd relies
// on that shift when a key leads out of the shown days.
void CVrxPPlannerView::SelectWholeDays(const COleDateTime& start, const COleDateTime& end, bool bRedraw)
{
    const COleDateTime startDay = DateOnly(start);
    const COleDateTime endDay = DateOnly(end);
    const COleDateTimeSpan lastSecond(0, 23, 59, 59);
    if (start < end || IsSameDay(start, end))
        CVrxPPlannerView::SelectRange(startDay, endDay + lastSecond, bRedraw);
    else
        CVrxPPlannerView::SelectRange(startDay + lastSecond, endDay, bRedraw);
}

bool CVrxPPlannerView::ScrollByWeeks(UINT nCode, UINT nPosition, CScrollBar* pScrollBar)
{
    int nPositionNow = m_nScrollPosition;
    switch (nCode)
    {
    case SB_LINEUP: --nPositionNow; break;
    case SB_LINEDOWN: ++nPositionNow; break;
    case SB_PAGEUP: nPositionNow -= m_nScrollPage; break;
    case SB_PAGEDOWN: nPositionNow += m_nScrollPage; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: nPositionNow = static_cast<int>(nPosition); break;
    case SB_TOP: nPositionNow = 0; break;
    case SB_BOTTOM: nPositionNow = m_nScrollMaximum; break;
    default: return false;
    }
    // An unchanged position, common while the thumb is dragged, must not trigger another query.
    if (nPositionNow == m_nScrollPosition)
        return false;
    // One scroll unit is one week: from 25 to 27 moves 14 days on, from 25 to 24 moves 7 days
    // back.
    const COleDateTimeSpan delta((nPositionNow - m_nScrollPosition) * 7, 0, 0, 0);
    m_nScrollPosition = nPositionNow;
    m_dtCurrent += delta;
    m_dtRangeStart += delta;
    m_dtRangeEnd += delta;
    SelectRange(m_dtSelectionStart + delta, m_dtSelectionEnd + delta, true);
    RequeryAppointments();
    return CVrxPPlannerView::OnVScroll(nCode, nPosition, pScrollBar);
}

void CVrxPPlannerView::MoveSelectionEnd(const COleDateTime& target, bool bShift)
{
    bool bScrolled = false;
    // The range has to move before the target is selected, so that the day is on show. One line is
    // enough for a target up to a week outside.
    if (target < m_dtRangeStart)
        bScrolled = OnVScroll(SB_LINEUP, 0, nullptr);
    else if (target >= m_dtRangeStart + COleDateTimeSpan(ShownDayCount(), 0, 0, 0))
        bScrolled = OnVScroll(SB_LINEDOWN, 0, nullptr);
    const COleDateTime day = DateOnly(target);
    // After a scroll Shift no longer extends the selection; it falls back to the target day alone.
    if (bShift && !bScrolled)
    {
        SelectRange(m_dtSelectionStart, target, true);
        // Extending to a later day leaves the current day where it was; only an earlier or equal
        // one moves it.
        if (day <= m_dtCurrent)
            m_dtCurrent = day;
        return;
    }
    m_dtCurrent = day;
    SelectRange(day, day, true);
}

void CVrxPPlannerView::GoToWeekEdge(const COleDateTime& edge, bool bEnd, bool bShift)
{
    const COleDateTime day = DateOnly(edge);
    if (!bShift)
    {
        m_dtCurrent = day;
        SelectRange(day, day, true);
    }
    else if (!bEnd)
    {
        // The old current day becomes the far end of the selection, so it must be kept before it
        // is overwritten.
        const COleDateTime previous = m_dtCurrent;
        m_dtCurrent = day;
        SelectRange(day, previous, true);
    }
    else
    {
        // Extends from the day the selection ended on, not from its start.
        m_dtCurrent = DateOnly(m_dtSelectionEnd);
        SelectRange(m_dtCurrent, day, true);
    }
}

int CVrxPPlannerView::DayCaptionCode(POINT point, int nCode) const
{
    if (nCode != hitDay)
        return nCode;
    const int nDays = ShownDayCount();
    for (int i = 0; i < nDays && i < static_cast<int>(m_dayCells.size()); ++i)
    {
        RECT cell = m_dayCells[i];
        // PtInRect leaves out the right and bottom edges. The extra pixel lets a click on the
        // dividing line count for the cell before it.
        ++cell.right;
        ++cell.bottom;
        if (!::PtInRect(&cell, point))
            continue;
        const int nCellHeight = cell.bottom - cell.top;
        const int nCaption = nCellHeight < m_nRowHeight ? nCellHeight : m_nRowHeight;
        return point.y < cell.top + nCaption ? hitDayCaption : hitDay;
    }
    return nCode;
}

bool CVrxPPlannerView::CancelCaptureOnKey()
{
    if (m_pCapturedAppointment == nullptr)
        return false;
    if (HasControlWindow())
        m_pControl->SendMessage(WM_CANCELMODE);
    // The key counts as used even when there is no window to send the cancel to.
    return true;
}

void CVrxPPlannerView::AddLowerCornerMark(int nFlags, const RECT& dayRect)
{
    // One mark serves both directions, so flags 1, 2 and 3 give the same result.
    if ((nFlags & 0xFF) == 0 || m_pControl == nullptr)
        return;
    const int nWidth = m_pControl->MarkImageWidth();
    const int nHeight = m_pControl->MarkImageHeight();
    // The mark fits into the cell's lower right corner: with a 16 by 12 image and a corner at 200,
    // 100 it starts at 184, 88.
    m_lowerMarks.push_back(RECT{dayRect.right - nWidth, dayRect.bottom - nHeight, dayRect.right, dayRect.bottom});
}
