// The month view's grid of day cells and the rows its appointments take.

#include "views/CVrxPPlannerViewMonth.h"

#include "CVrxPAppointment.h"
#include "control/CVrxPPlannerManagerCtrl.h"

#include <algorithm>

namespace
{
// Divides the view into one cell per shown day and stacks appointments in rows inside the cells.
// LayoutHeader takes the weekday strip off m_rectView, LayoutDays splits what is left into
// m_dayCells, and LayoutAppointments places against those cells, so they must run in that order.
// All-day and long appointments are placed before the short ones on each day, so that their bars
// can hold one row across a week.
bool IsLongAppointment(const CVrxPAppointment* pAppointment)
{
    return pAppointment->IsAllDay() || pAppointment->IsLong();
}

bool Contains(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}
}

void CVrxPPlannerViewMonth::LayoutHeader(CDC*, const RECT&)
{
    m_nHeaderHeight = m_nRowHeight;
    UpdateScrollBar();
    // Each call cuts the strip off again, so m_rectView must hold the full area beforehand.
    m_rectView.top += m_nHeaderHeight;
}

void CVrxPPlannerViewMonth::LayoutDays()
{
    const int nDays = m_nDaysShown;
    const int nWeeks = nDays / 7;
    if (nWeeks == 0)
        return;
    const bool bShares = m_bWeekendShares != 0;
    const int nWidth = m_rectView.right - m_rectView.left;
    const int nHeight = m_rectView.bottom - m_rectView.top;
    // A width of 700 gives columns of 100, or of 117 when the weekend shares one and six remain.
    const int c = RoundToNearest(nWidth / (bShares ? 6.0 : 7.0));
    const int h = RoundToNearest(static_cast<double>(nHeight) / nWeeks);
    int nFirst = CVrxPPlannerManagerCtrl::FirstWeekday();
    // Must match WeekStartWeekday, or the cells would not line up with the weekday of
    // m_dtRangeStart.
    if (nFirst == 0 && bShares)
        nFirst = 1;
    const int nLastColumn = bShares ? 5 : 6;

    m_dayCells.resize(static_cast<size_t>(nDays));
    for (int r = 0; r < nWeeks; ++r)
    {
        const int nRowTop = m_rectView.top + r * h;
        // The last row takes up the rounding: at height 502 with five weeks h is 100, and that row
        // runs from 400 to 502. Other rows stop a pixel early for the grid line.
        const int nRowBottom = r + 1 == nWeeks ? m_rectView.bottom : nRowTop + h - 1;
        RECT rect = {m_rectView.left, nRowTop, m_rectView.left + c - 1, nRowBottom};
        int nColumn = 0;
        for (int k = 0; k < 7; ++k)
        {
            const int nWeekday = (nFirst + k) % 7;
            RECT cell = rect;
            if (bShares && nWeekday == 6)
            {
                // With h = 100 Saturday ends at offset 49 and Sunday starts at 50.
                cell.bottom = nRowTop + (h - 1) / 2;
            }
            else if (bShares && nWeekday == 0 && k > 0)
            {
                cell.top = m_dayCells[static_cast<size_t>(r * 7 + k - 1)].bottom + 1;
                cell.bottom = nRowBottom;
            }
            m_dayCells[static_cast<size_t>(r * 7 + k)] = cell;
            // Staying in this column lets Sunday take the lower half of it.
            if (bShares && nWeekday == 6)
                continue;
            rect.left += c;
            rect.right += c;
            // The last column is stretched to the view's edge to absorb rounding of the width.
            if (++nColumn == nLastColumn)
                rect.right = m_rectView.right;
        }
    }
}

void CVrxPPlannerViewMonth::LayoutAppointments()
{
    std::vector<CVrxPAppointment*> taking;
    if (!TakeAppointmentsToPlace(taking))
        return;
    const int nDays = ShownDayCount();
    std::vector<CVrxPAppointment*> longOnes;
    std::vector<CVrxPAppointment*> shortOnes;
    for (CVrxPAppointment* pAppointment : taking)
        (IsLongAppointment(pAppointment) ? longOnes : shortOnes).push_back(pAppointment);
    CVrxPAppointment::Sort(longOnes.data(), static_cast<int>(longOnes.size()));

    // Two pixels separate rows: a row height of 18 puts them at 0, 20 and 40.
    const int nPitch = m_nRowHeight + 2;
    const COleDateTimeSpan oneDay(1, 0, 0, 0);
    for (int i = 0; i < nDays; ++i)
    {
        const COleDateTime day = m_dtRangeStart + COleDateTimeSpan(i, 0, 0, 0);
        const RECT& cell = m_dayCells[static_cast<size_t>(i)];
        RECT area = cell;
        area.top += m_nRowHeight + 1;
        area.left += 1;
        area.right -= 1;
        // False at the start of a new week row and for a Sunday stacked under Saturday; there a
        // bar cannot continue from the day before.
        const bool bSameTop = i == 0 || cell.top == m_dayCells[static_cast<size_t>(i - 1)].top;
        const bool bSameBottom = i == 0 || cell.bottom == m_dayCells[static_cast<size_t>(i - 1)].bottom;
        std::vector<int> used;

        const auto place = [&](CVrxPAppointment* pAppointment) {
            if (!IsAppointmentOnDay(pAppointment, day))
                return;
            int nRow = 0;
            // Takes the lowest free row: with 0 and 2 used, this gives 1.
            while (std::find(used.begin(), used.end(), nRow) != used.end())
                ++nRow;
            RECT rect = {area.left, area.top + nRow * nPitch, area.right, area.top + nRow * nPitch + m_nRowHeight};
            const bool bLong = IsLongAppointment(pAppointment);
            const bool bHasPieces = pAppointment->GetScreenPieces().GetCount() > 0;
            if (i > 0 && bSameTop && bLong && bHasPieces)
            {
                // A bar continuing from the day before keeps that day's height on screen, even if
                // a higher row is free today.
                const RECT before = pAppointment->GetDrawRect(day - oneDay);
                if (!::IsRectEmpty(&before) && before.top != rect.top)
                {
                    rect.top = before.top;
                    rect.bottom = before.bottom;
                }
            }
            const bool bOneDay = IsSameDay(pAppointment->GetStart(), pAppointment->GetFinish());
            // A piece must start anew where a full cell is followed by a half-height Saturday, and
            // on each day of a short appointment that crosses midnight. A long bar that still fits
            // inside the cell is spared.
            const bool bBreaks = (bSameTop && !bSameBottom) || (!bLong && !bOneDay);
            const bool bFitsWhole = Contains(cell, rect) && rect.bottom < area.bottom && bLong;
            if (bBreaks && bHasPieces && !bFitsWhole)
            {
                // Registered a pixel lower first, so the bar starts a new
                // piece here instead of running on from the day before.
                RECT lower = rect;
                ::OffsetRect(&lower, 0, 1);
                pAppointment->SetDrawRect(lower, day);
            }
            pAppointment->SetDrawRect(rect, day);
            // Worked out from the final rectangle, because the top may have come from the day
            // before: 40 pixels down at a pitch of 20 books row 2.
            used.push_back((rect.top - area.top) / nPitch);
        };
        for (CVrxPAppointment* pAppointment : longOnes)
            place(pAppointment);
        for (CVrxPAppointment* pAppointment : shortOnes)
            place(pAppointment);
        ClipAppointmentsToDay(day, area, true);
    }
    UpdateOverflowMarks(true);
    m_bLayoutDone = 1;
}
