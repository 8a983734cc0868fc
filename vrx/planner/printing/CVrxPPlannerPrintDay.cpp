/*
 * Works out where everything on a printed day page goes. ReserveBands cuts the time scale, caption
 * band and all-day band off the client rectangle and settles the row height, LayoutDays divides
 * the rest into day columns, and LayoutAppointments places the appointment boxes in them. The
 * appointment layout reads the band heights, the row height and the columns, so it depends on the
 * other two having run. Timed boxes snap outwards to whole time rows and then share the column
 * width, while long appointments are stacked in the band above the grid.
 */
#include "printing/CVrxPPlannerPrintDay.h"

#include "CVrxPAppointment.h"
#include "CVrxPAppointmentPiece.h"
#include "CVrxPPlannerView.h"
#include "VrxPPlannerDates.h"

#include "gdi/CDC.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CVrxPPlannerPrintDay, CVrxPPlannerPrint)

namespace
{
// IntersectRect reports FALSE for an empty overlap, so boxes that only share an edge do not
// intersect. That lets back-to-back appointments stay in one column.
bool Intersects(const RECT& a, const RECT& b)
{
    RECT overlap = {};
    return ::IntersectRect(&overlap, &a, &b) != FALSE;
}

// The rectangle the all-day stacking moves: the first print piece's, else
// the single one.
RECT StackRect(const CVrxPAppointment* pAppointment)
{
    const CVrxPAppointmentPieceList& pieces = pAppointment->GetPrintPieces();
    if (pieces.GetCount() > 0)
        return pieces.GetEntry(0).pRecord->GetRect();
    return pAppointment->GetPrintRect(COleDateTime());
}

void SetStackRect(CVrxPAppointment* pAppointment, const RECT& rect)
{
    const CVrxPAppointmentPieceList& pieces = pAppointment->GetPrintPieces();
    if (pieces.GetCount() > 0)
        pieces.GetEntry(0).pRecord->SetRect(rect);
    else
        pAppointment->SetPrintRect(rect, COleDateTime());
}
} // namespace

CVrxPPlannerPrintDay::CVrxPPlannerPrintDay()
    : m_rectTimeScale{}, m_nCaptionBandHeight(0), m_nAllDayBandHeight(0), m_nTimeScale(0)
{
}

// TimeRows divides a day by this and PaintTimeScale divides an hour by it, so it must not be zero,
// and hour labels match the grid rows only if it divides 60 evenly.
int CVrxPPlannerPrintDay::Step() const
{
    return CVrxPPlannerView::MinutesPerScaleStep(m_nTimeScale);
}

void CVrxPPlannerPrintDay::SetRangeFromDate(const COleDateTime& date)
{
    // Both ends belong to the range: it stops one second before the next midnight, so that
    // midnight is already outside.
    m_dtRangeStart = COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
    m_dtRangeEnd = m_dtRangeStart + COleDateTimeSpan(0, 23, 59, 59);
}

void CVrxPPlannerPrintDay::CaptionFormats(std::vector<CString>& formats) const
{
    formats.clear();
    formats.push_back("dddd d MMMM");
    formats.push_back("dddd d MMM");
    formats.push_back("ddd d MMM");
    formats.push_back("d.M");
}

// Shrinks clientRect in place from the left and the top. m_nRowHeight comes in as the base height
// and may leave larger, so rows fill the page.
void CVrxPPlannerPrintDay::ReserveBands(CDC*, RECT& clientRect)
{
    const int nDays = DayCount();
    const int nCaptionRows = nDays > 1 ? 1 : 0;
    const int nTimeRows = TimeRows();
    m_rectTimeScale = clientRect;
    // Taken before the row height is raised below, so the width of the scale follows the base
    // height and not the stretched one.
    m_rectTimeScale.right = clientRect.left + 5 * m_nUnitX + 3 * m_nRowHeight;
    clientRect.left = m_rectTimeScale.right;

    // A row for each all-day or long appointment of the fullest day.
    int nAllDayRows = 1;
    COleDateTime day = m_dtRangeStart;
    for (int i = 0; i < nDays; ++i, day += VrxPOneDay)
    {
        int nLong = 0;
        for (const CVrxPAppointment* pAppointment : m_appointments)
        {
            // For a single day the date test is skipped and each long appointment in the list
            // counts. At least one all-day row stays reserved even when there is none.
            if (IsLongAppointment(pAppointment) && (nDays == 1 || CVrxPPlannerView::IsAppointmentOnDay(pAppointment, day)))
                ++nLong;
        }
        nAllDayRows = std::max(nAllDayRows, nLong);
    }

    const int nBaseRowHeight = m_nRowHeight;
    int nHeight = clientRect.bottom - clientRect.top;
    // First estimate, needed to size the bands. With a height of 1000, no caption, one all-day row
    // and 48 time rows it is 1000 / 49 = 20.
    const int h = nHeight / (nCaptionRows + nAllDayRows + nTimeRows);
    if (h > m_nRowHeight)
        m_nRowHeight = h;
    m_nCaptionBandHeight = nCaptionRows * m_nRowHeight;
    m_nAllDayBandHeight = nAllDayRows * (m_nRowHeight + 2 * m_nUnitY);
    clientRect.top += m_nCaptionBandHeight;
    nHeight = clientRect.bottom - clientRect.top;
    const int h2 = (nHeight - m_nAllDayBandHeight) / nTimeRows;
    // Compared with the base height, not the estimate, so this can also lower the estimate once
    // the real band heights are known.
    if (h2 > nBaseRowHeight)
        m_nRowHeight = h2;
    const int nRest = nHeight - m_nAllDayBandHeight;
    // The band absorbs what the rows leave over, so the grid holds whole rows. Continuing the
    // example with a unit of 1: the band is 22, h2 is 978 / 48 = 20, the rows need 960, and the
    // band grows to 40. If not all rows fit, only the remainder goes to the band; if even the band
    // does not fit, it takes the whole height.
    if (nRest < 0)
        m_nAllDayBandHeight = nHeight;
    else if (nRest >= nTimeRows * m_nRowHeight)
        m_nAllDayBandHeight = nHeight - nTimeRows * m_nRowHeight;
    else
        m_nAllDayBandHeight += nRest % m_nRowHeight;
    clientRect.top += m_nAllDayBandHeight;
}

// Columns are appended, so m_dayRects has to be empty on entry; LayoutAppointments does nothing
// unless there is exactly one column per day.
void CVrxPPlannerPrintDay::LayoutDays()
{
    const int nDays = DayCount();
    const int nWidth = CVrxPPlannerView::RoundToNearest(
        static_cast<double>(m_rectClient.right - m_rectClient.left) / nDays);
    for (int i = 0; i < nDays; ++i)
    {
        RECT column = {m_rectClient.left + i * nWidth, m_rectClient.top, m_rectClient.left + (i + 1) * nWidth,
                       m_rectClient.bottom};
        // The last column takes up the rounding error: 100 units over 3 days give widths of 33, 33
        // and 34.
        if (i == nDays - 1)
            column.right = m_rectClient.right;
        m_dayRects.push_back(column);
    }
}

void CVrxPPlannerPrintDay::LayoutTimedOnDay(const COleDateTime& day, const RECT& column,
                                            std::vector<CVrxPAppointment*>& timed)
{
    const int nInset = 3 * m_nUnitX;
    const int nStep = Step();
    const int nGridTop = column.top - m_nUnitY;
    for (CVrxPAppointment* pAppointment : m_appointments)
    {
        if (IsLongAppointment(pAppointment) || !CVrxPPlannerView::IsAppointmentOnDay(pAppointment, day))
            continue;
        const COleDateTime& start = pAppointment->GetStart();
        const COleDateTime& finish = pAppointment->GetFinish();
        const bool bStartsToday = CVrxPPlannerView::IsSameDay(start, day);
        RECT rect = column;
        // The division comes first and drops the remainder, so the box starts on a row edge: 09:45
        // with a 30 minute step is 585 / 30 = row 19, which begins at 09:30.
        rect.top = nGridTop + VrxPMinutesOfDay(start) / nStep * m_nRowHeight;
        rect.right = column.right - 2 * nInset;
        if (start == finish)
        {
            // An appointment without duration still gets one full row, or its box would be empty.
            rect.bottom = rect.top + m_nRowHeight;
        }
        else
        {
            int nMinutes = VrxPMinutesOfDay(finish);
            if (!CVrxPPlannerView::IsSameDay(start, finish))
            {
                // Over midnight, the first day runs to its end and the later day begins at the
                // grid top. A finish at exactly 00:00:00 takes up nothing of the later day, so no
                // box is made there.
                if (bStartsToday)
                    nMinutes = 1440;
                else if (nMinutes == 0 && finish.GetSecond() == 0)
                    continue;
                else
                    rect.top = nGridTop;
            }
            // Rounded up to the end of the row: 10:10 is 610 / 30 = 20.33, so the box ends after
            // 21 rows, at 10:30.
            rect.bottom = static_cast<int>(std::ceil(static_cast<double>(nMinutes) / nStep)) * m_nRowHeight + nGridTop;
        }
        pAppointment->SetPrintRect(rect, day);
        timed.push_back(pAppointment);
    }
}

// Each box is compared only with the last one kept in its column, which is enough when the boxes
// come in order of start. For 9-11, 10-12 and 11-13 the first and third stay in column 0 and the
// second moves to column 1.
void CVrxPPlannerPrintDay::SplitIntoColumns(const COleDateTime& day, const RECT& column,
                                            const std::vector<CVrxPAppointment*>& timed)
{
    const int nInset = 3 * m_nUnitX;
    std::vector<std::vector<CVrxPAppointment*>> columns(1, timed);
    // Each new column takes what overlaps the box before it in the previous one.
    for (size_t k = 0; k < columns.size(); ++k)
    {
        std::vector<CVrxPAppointment*> kept;
        std::vector<CVrxPAppointment*> moved;
        CVrxPAppointment* pCurrent = nullptr;
        for (CVrxPAppointment* pAppointment : columns[k])
        {
            if (pCurrent != nullptr && Intersects(pAppointment->GetPrintRect(day), pCurrent->GetPrintRect(day)))
            {
                moved.push_back(pAppointment);
                continue;
            }
            pCurrent = pAppointment;
            kept.push_back(pAppointment);
        }
        columns[k] = kept;
        // The first box of a column is always kept, so the overflow shrinks each round and the
        // loop ends.
        if (moved.empty())
            break;
        columns.push_back(moved);
    }
    const int n = static_cast<int>(columns.size());
    if (n <= 1)
        return;
    const int w = (column.right - column.left) / n;
    for (int k = 0; k < n; ++k)
    {
        for (CVrxPAppointment* pAppointment : columns[k])
        {
            RECT rect = pAppointment->GetPrintRect(day);
            rect.left = column.left + k * w;
            pAppointment->SetPrintRect(rect, day);
        }
    }
    // A box reaches right up to the first later column that overlaps it.
    for (int l = 0; l < n; ++l)
    {
        for (CVrxPAppointment* pAppointment : columns[l])
        {
            // Columns are handled from left to right, so the later ones still have their full
            // width here and the test comes down to shared rows. A box that meets none keeps its
            // right edge.
            RECT rect = pAppointment->GetPrintRect(day);
            for (int m = l + 1; m < n; ++m)
            {
                const bool bOverlaps = std::any_of(columns[m].begin(), columns[m].end(), [&](CVrxPAppointment* pOther) {
                    return Intersects(pOther->GetPrintRect(day), rect);
                });
                if (bOverlaps)
                {
                    rect.right = column.left + m * w - nInset;
                    pAppointment->SetPrintRect(rect, day);
                    break;
                }
            }
        }
    }
}

// Boxes that start on the same row slide down until they are free. With a row height of 20 and a
// unit of 1, three boxes at 100 end at 100, 122 and 144.
void CVrxPPlannerPrintDay::StackAllDay(const std::vector<CVrxPAppointment*>& allDay)
{
    for (size_t k = 1; k < allDay.size(); ++k)
    {
        RECT rect = StackRect(allDay[k]);
        // Each move scans the earlier ones again from the first.
        for (size_t j = 0; j < k;)
        {
            const RECT earlier = StackRect(allDay[j]);
            if (!Intersects(earlier, rect))
            {
                ++j;
                continue;
            }
            rect.top = earlier.top + m_nRowHeight + 2 * m_nUnitY;
            rect.bottom = earlier.bottom + m_nRowHeight + 2 * m_nUnitY;
            SetStackRect(allDay[k], rect);
            j = 0;
        }
    }
}

void CVrxPPlannerPrintDay::LayoutAppointments()
{
    const int nDays = DayCount();
    // Leaves before anything is cleared, so a call made before the columns exist changes nothing.
    if (m_appointments.empty() || static_cast<int>(m_dayRects.size()) != nDays)
        return;
    for (CVrxPAppointment* pAppointment : m_appointments)
        pAppointment->ClearPrintRects();
    std::vector<CVrxPAppointment*> allDay;
    COleDateTime day = m_dtRangeStart;
    for (int i = 0; i < nDays; ++i, day += VrxPOneDay)
    {
        for (CVrxPAppointment* pAppointment : m_appointments)
        {
            // The search keeps an appointment that spans several days in the list once. Listed
            // twice, it would meet itself in StackAllDay after each move and the loop would not
            // end.
            if (IsLongAppointment(pAppointment) && CVrxPPlannerView::IsAppointmentOnDay(pAppointment, day) &&
                std::find(allDay.begin(), allDay.end(), pAppointment) == allDay.end())
                allDay.push_back(pAppointment);
        }
        std::vector<CVrxPAppointment*> timed;
        LayoutTimedOnDay(day, m_dayRects[i], timed);
        if (timed.size() > 1)
            SplitIntoColumns(day, m_dayRects[i], timed);
    }
    if (!allDay.empty())
    {
        const int nTop = m_rectClient.top - m_nAllDayBandHeight - m_nCaptionBandHeight + m_nUnitY;
        day = m_dtRangeStart;
        for (int i = 0; i < nDays; ++i, day += VrxPOneDay)
        {
            const RECT row = {m_dayRects[i].left, nTop, m_dayRects[i].right, nTop + m_nRowHeight};
            for (CVrxPAppointment* pAppointment : allDay)
            {
                if (CVrxPPlannerView::IsAppointmentOnDay(pAppointment, day))
                    pAppointment->SetPrintRect(row, day);
            }
        }
        StackAllDay(allDay);
    }
    // Visibility is decided last because it tests the final rectangles, after splitting and
    // stacking.
    day = m_dtRangeStart;
    for (int i = 0; i < nDays; ++i, day += VrxPOneDay)
        ClipAppointmentsToDay(day, m_rectClient, false);
}

// Marks appointments as visible or not and leaves their rectangles alone. Long ones are tested
// against the band just above the area, the others against the area itself. A zero date turns the
// day filter off.
void CVrxPPlannerPrintDay::ClipAppointmentsToDay(const COleDateTime& day, const RECT& area, bool bWholeOnly)
{
    const RECT band = {area.left, area.top - m_nAllDayBandHeight, area.right, area.top};
    for (CVrxPAppointment* pAppointment : m_appointments)
    {
        if (day.m_dt != 0 && !CVrxPPlannerView::IsAppointmentOnDay(pAppointment, day))
            continue;
        const RECT& within = IsLongAppointment(pAppointment) ? band : area;
        pAppointment->SetPrintVisibleOn(IsShownIn(pAppointment->GetPrintRect(day), within, bWholeOnly), day);
    }
}
