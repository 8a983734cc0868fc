/*
 * Gives the tests a simple working planner view whose days stand side by side. A date fixes the
 * range, the layout turns the range into day cells and stacked appointment rectangles, and
 * painting uses those results. Cell i stands for the range start plus i days throughout, so the
 * range must be set before the layout, and the cells must exist before appointments are placed.
 */
#include "StripView.h"

#include "CVrxPAppointment.h"
#include "control/CVrxPPlannerManagerCtrl.h"

#include "gdi/CDC.h"

StripView::StripView(int nType) : m_nType(nType)
{
}

// Any type other than the day type counts as a work week of five days.
int StripView::DayCount() const
{
    return m_nType == typeDay ? 1 : 5;
}

void StripView::RangeStartFor(COleDateTime& start, const COleDateTime& date) const
{
    // The time is dropped first, so the range starts at midnight. For Thursday 14 May 2026 a work
    // week starts on Monday 11 May.
    const COleDateTime day = DateOnly(date);
    if (m_nType == typeDay)
        start = day;
    else
        start = WeekStartOf(day, 2);
}

void StripView::SetRangeFor(const COleDateTime& date)
{
    RangeStartFor(m_dtRangeStart, date);
    // The end is the last second of the last day: a work week from 11 May 2026 ends on 15 May at
    // 23:59:59.
    m_dtRangeEnd = m_dtRangeStart + COleDateTimeSpan(DayCount() - 1, 23, 59, 59);
}

void StripView::SetCurrentDate(const COleDateTime& date)
{
    // Set first, so the base class works with the new range already in place.
    SetRangeFor(date);
    CVrxPPlannerView::SetCurrentDate(date);
}

void StripView::AttachToControl(CVrxPPlannerManagerCtrl* pControl, CVrxPPlannerView* pPrevious)
{
    // Attaching again must not overwrite the date and selection the view has by now.
    if (IsAttached())
        return;
    if (pPrevious != nullptr)
    {
        m_dtCurrent = pPrevious->CurrentDate();
        SetRangeFor(m_dtCurrent);
        SelectRange(pPrevious->SelectionStart(), pPrevious->SelectionEnd(), false);
    }
    CVrxPPlannerView::AttachToControl(pControl, pPrevious);
}

void StripView::CaptionFormats(std::vector<CString>& formats) const
{
    // From the longest to the shortest.
    formats = {CString("dddd d MMMM"), CString("ddd d"), CString("d")};
}

void StripView::LayoutHeader(CDC*, const RECT&)
{
}

void StripView::LayoutDays()
{
    const int nDays = DayCount();
    const int nColumns = nDays < 7 ? nDays : 7;
    // Rounds up: one or five days give one row, while ten would give seven columns and two rows.
    const int nRows = (nDays + nColumns - 1) / nColumns;
    const int nWidth = m_rectView.right - m_rectView.left;
    const int nHeight = m_rectView.bottom - m_rectView.top;
    for (int i = 0; i < nDays; ++i)
    {
        const int nColumn = i % nColumns;
        const int nRow = i / nColumns;
        // Multiplying before dividing spreads the leftover pixels over the columns. At width 403
        // with five columns the first cell runs from 0 to 79 and the second from 80 to 160.
        RECT cell = {m_rectView.left + nWidth * nColumn / nColumns, m_rectView.top + nHeight * nRow / nRows,
                     m_rectView.left + nWidth * (nColumn + 1) / nColumns - 1,
                     m_rectView.top + nHeight * (nRow + 1) / nRows - 1};
        m_dayCells.push_back(cell);
    }
}

void StripView::LayoutAppointments()
{
    const std::vector<CVrxPAppointment*>* pAppointments = ControlAppointments();
    if (pAppointments == nullptr)
        return;
    // Rectangles of the previous layout go first, as an appointment may no longer fall on the days
    // it had them for.
    for (CVrxPAppointment* pAppointment : *pAppointments)
    {
        if (pAppointment != nullptr)
            pAppointment->ClearDrawRects();
    }
    for (size_t i = 0; i < m_dayCells.size(); ++i)
    {
        const COleDateTime day = m_dtRangeStart + COleDateTimeSpan(static_cast<int>(i), 0, 0, 0);
        const RECT& cell = m_dayCells[i];
        int y = cell.top + captionHeight;
        // An appointment over several days gets a rectangle in each of their cells. Rows are
        // placed without regard to the cell's height; the clipping below deals with those that run
        // past it.
        for (CVrxPAppointment* pAppointment : *pAppointments)
        {
            if (pAppointment == nullptr || !IsAppointmentOnDay(pAppointment, day))
                continue;
            pAppointment->SetDrawRect(RECT{cell.left, y, cell.right, y + m_nRowHeight}, day);
            y += m_nRowHeight;
        }
        RECT area = cell;
        // The caption strip is not part of the room for appointments.
        area.top += captionHeight;
        ClipAppointmentsToDay(day, area, true);
    }
    UpdateOverflowMarks(true);
    m_bLayoutDone = 1;
}

void StripView::AddOverflowMark(int, const RECT& dayRect)
{
    const int nWidth = Control()->MarkImageWidth();
    const int nHeight = Control()->MarkImageHeight();
    // One pixel in from the right and bottom edges: a mark 10 wide and 8 high in a cell ending at
    // 79, 99 runs from 68, 90 to 78, 98.
    m_lowerMarks.push_back(
        RECT{dayRect.right - nWidth - 1, dayRect.bottom - nHeight - 1, dayRect.right - 1, dayRect.bottom - 1});
}

void StripView::DrawDays(CDC* pDC, const RECT&)
{
    for (size_t i = 0; i < m_dayCells.size(); ++i)
    {
        const COleDateTime day = m_dtRangeStart + COleDateTimeSpan(static_cast<int>(i), 0, 0, 0);
        const RECT& cell = m_dayCells[i];
        // True for days outside the current date's month, such as 1 July in a work week shown for
        // 30 June.
        PaintDayCell(pDC, cell, day.GetMonth() != m_dtCurrent.GetMonth());
        const RECT caption = {cell.left, cell.top, cell.right, cell.top + captionHeight};
        const COLORREF color = PaintDayCaptionBack(pDC, caption, false, IsDateSelected(day), false);
        DrawDateCaption(pDC, caption, day, color, 0, false);
        // The lines lie on the cell's right and bottom coordinates, the pixel the layout keeps
        // before the next cell.
        pDC->FillSolidRect(cell.right, cell.top, 1, cell.bottom - cell.top + 1, QueryLineColour(0, 0));
        pDC->FillSolidRect(cell.left, cell.bottom, cell.right - cell.left + 1, 1, QueryLineColour(0, 0));
    }
}

void StripView::Draw(CDC* pDC, const RECT& rect)
{
    // The cells are painted first, because their background would cover appointments and marks.
    DrawDays(pDC, rect);
    DrawAppointments(pDC, RECT{}, COleDateTime(0.0));
    DrawOverflowMarks(pDC);
    AfterPaint();
}

bool StripView::OnKeyDown(UINT, UINT, UINT)
{
    // No key is handled here.
    return false;
}
