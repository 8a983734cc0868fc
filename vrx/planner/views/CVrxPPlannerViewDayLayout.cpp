// The day view's layout pass: time bar, caption row, all-day lines, row
// height, day columns, and the rectangles of its appointments with the
// side-by-side columns of those that overlap.

#include "views/CVrxPPlannerViewDay.h"

#include "CVrxPAppointment.h"
#include "VrxPPlannerDates.h"
#include "control/CVrxPPlannerManagerCtrl.h"

#include <algorithm>
#include <cmath>

namespace
{
// Divides the control's area for the day view and places its appointments in it, in three steps
// that RebuildLayout runs in order. LayoutHeader settles row height, caption, all-day height and
// the top of m_rectView; LayoutDays cuts that rectangle into m_dayCells; LayoutAppointments turns
// times into rectangles within those cells. Timed appointments that overlap are put side by side,
// and long ones are stacked in the all-day area. Each step relies on the members set by the one
// before, so the order must not change.
bool Intersect(const RECT& a, const RECT& b)
{
    RECT inside = {};
    return ::IntersectRect(&inside, &a, &b) != FALSE;
}

// A long appointment's rectangle: its first piece's, or its single one.
RECT LongRect(const CVrxPAppointment* pAppointment)
{
    const CVrxPAppointmentScreenPieceList& pieces = pAppointment->GetScreenPieces();
    if (pieces.GetCount() > 0)
        return pieces.GetEntry(0).pRecord->GetRect();
    return pAppointment->GetDrawRect(COleDateTime(0.0));
}

// Must write to the same place LongRect reads from; otherwise the stacking loop would keep finding
// the old rectangle and never finish.
void SetLongRect(CVrxPAppointment* pAppointment, const RECT& rect)
{
    const CVrxPAppointmentScreenPieceList& pieces = pAppointment->GetScreenPieces();
    if (pieces.GetCount() > 0)
        pieces.GetEntry(0).pRecord->SetRect(rect);
    else
        pAppointment->SetDrawRect(rect, COleDateTime(0.0));
}

// Whole days of a span, safe from the last bit of rounding.
int WholeDays(const COleDateTimeSpan& span)
{
    // Half a second is added before the fraction is cut off, so 2.99999999 days count as 3 and not
    // 2.
    return static_cast<int>(span.GetTotalDays() + 0.5 / 86400.0);
}

}

void CVrxPPlannerViewDay::LayoutHeader(CDC*, const RECT& clientRect)
{
    const bool bNowShown = IsNowShown();
    // The timer starts once, not on each layout pass. SetTimer returns 0 on failure, so the next
    // pass tries again.
    if (bNowShown && HasControlWindow() && m_nNowTimer == 0)
    {
        m_dtNow = CVrxPPlannerManagerCtrl::Now();
        m_nNowTimer = m_pControl->SetTimer(nowTimerId, nowTimerPeriod, nullptr);
    }
    else if (!bNowShown)
    {
        StopNowTimer();
    }

    const int nRows = RowsPerDay();
    // Keeps the height the font needs, since m_nRowHeight may grow below and the final row height
    // is still compared with this one. It also fixes the time bar's width: 20 gives 65.
    const int nFontRow = m_nRowHeight;
    m_rectTimeBar = clientRect;
    m_rectTimeBar.right = clientRect.left + 3 * nFontRow + 5;
    m_rectView.left = m_rectTimeBar.right;

    // Lines of the all-day area: the most long appointments on one day.
    const int nDays = ShownDayCount();
    std::vector<unsigned> counts(static_cast<size_t>(nDays > 0 ? nDays : 0), 0u);
    const auto count = [&](const CVrxPAppointment* pAppointment) {
        if (pAppointment == nullptr || IsTimed(pAppointment) || counts.empty())
            return;
        if (nDays == 1)
        {
            ++counts[0];
            return;
        }
        COleDateTime first = DateOnly(pAppointment->GetStart());
        const COleDateTime& finish = pAppointment->GetFinish();
        // The end is exclusive. An all-day finish names the last day itself, so the 3rd to the 5th
        // ends on the 6th and counts three days; a finish at 0:00 on the 5th does not take up the
        // 5th; a finish at 9:00 on the 5th does.
        COleDateTime end;
        if (pAppointment->IsAllDay())
            end = finish + COleDateTimeSpan(1, 0, 0, 0);
        else if (finish.GetHour() == 0 && finish.GetMinute() == 0)
            end = finish;
        else
            end = DateOnly(finish) + COleDateTimeSpan(1, 0, 0, 0);
        // Days before the range are cut off first, so that the length below is counted from the
        // first shown day.
        if (first < m_dtRangeStart)
            first = m_dtRangeStart;
        const int i0 = WholeDays(first - m_dtRangeStart);
        // In a range of seven days, an appointment that begins on the fifth and lasts six has i0 =
        // 4 and nLast = min(7, 10) = 7, so it counts on the last three days. One that lies outside
        // the range leaves the loop empty.
        const int nLast = std::min(nDays, i0 + WholeDays(end - first));
        for (int i = std::max(i0, 0); i < nLast; ++i)
            ++counts[static_cast<size_t>(i)];
    };
    if (const std::vector<CVrxPAppointment*>* pOwn = ControlAppointments())
        std::for_each(pOwn->begin(), pOwn->end(), count);
    if (CopiesTakePart())
        std::for_each(m_draggedCopies.begin(), m_draggedCopies.end(), count);
    // One line stays free even when there is no long appointment.
    int nAllDayLines = 1;
    const unsigned nMost = counts.empty() ? 0u : *std::max_element(counts.begin(), counts.end());
    if (nMost > 0)
        nAllDayLines = static_cast<int>(nMost);

    // Rows grow past the font's height only if a whole day then fits. With a height of 1000, 48
    // rows, one line and a font row of 17, n is 20, so the caption gets 20 and the all-day area 22
    // at first; 958 / 48 then makes the rows 19 high.
    const int n = (clientRect.bottom - clientRect.top) / (1 + nAllDayLines + nRows);
    if (n > m_nRowHeight)
        m_nRowHeight = n;
    m_nCaptionHeight = m_nRowHeight;
    m_rectView.top = clientRect.top + m_nCaptionHeight;
    m_nAllDayHeight = nAllDayLines * (m_nRowHeight + 2);
    const int e = (m_rectView.bottom - m_rectView.top - m_nAllDayHeight) / nRows;
    if (e > nFontRow)
        m_nRowHeight = e;

    // The rows never leave part of a row at the bottom: the all-day area
    // takes what they leave.
    const int H = m_rectView.bottom - m_rectView.top;
    // Continuing those numbers, all 48 rows fit into 958, so the all-day area becomes 980 - 912 =
    // 68. When they don't fit, only the remainder is added: a height of 500 with rows of 20 leaves
    // F = 458, and 18 goes to the all-day area, leaving 22 full rows.
    const int F = H - m_nAllDayHeight;
    if (F < 0)
        m_nAllDayHeight = H;
    else if (m_nRowHeight > 0 && F / m_nRowHeight >= nRows)
        m_nAllDayHeight = H - m_nRowHeight * nRows;
    else if (m_nRowHeight > 0)
        m_nAllDayHeight += F % m_nRowHeight;
    m_rectView.top += m_nAllDayHeight;

    UpdateScrollBar();
    // The step may have changed since the selection was made, so it is snapped again: 9:15:00 to
    // 9:29:59 becomes 9:00:00 to 9:29:59 once the step is 30.
    SelectRange(m_dtSelectionStart, m_dtSelectionEnd, false);
}

void CVrxPPlannerViewDay::LayoutDays()
{
    const int nDays = ShownDayCount();
    if (nDays <= 0)
        return;
    // The rounded width rarely adds up, so the last cell ends at the view's edge: 1000 pixels for
    // 7 days give cells of 143 and a last one of 142.
    const int w = RoundToNearest(static_cast<double>(m_rectView.right - m_rectView.left) / nDays);
    m_dayCells.resize(static_cast<size_t>(nDays));
    RECT cell = {m_rectView.left, m_rectView.top, m_rectView.left + w, m_rectView.bottom};
    for (int i = 0; i < nDays; ++i)
    {
        if (i + 1 == nDays)
            cell.right = m_rectView.right;
        m_dayCells[static_cast<size_t>(i)] = cell;
        ::OffsetRect(&cell, w, 0);
    }
    // The flags follow the selection: a layout pass keeps whole days shown.
    m_wholeDay.assign(static_cast<size_t>(nDays), 0);
    SelectRange(m_dtSelectionStart, m_dtSelectionEnd, false);
}

// Expects each appointment to have its full-width rectangle for this day already, and changes only
// left and right. With A from 9 to 11, B from 10 to 12 and C from 11 to 13, B moves to a second
// column while C stays under A, because rectangles that merely touch do not intersect.
void CVrxPPlannerViewDay::ArrangeColumns(const std::vector<CVrxPAppointment*>& timed, const COleDateTime& day,
                                         const RECT& cell) const
{
    std::vector<RECT> rects;
    for (CVrxPAppointment* pAppointment : timed)
        rects.push_back(pAppointment->GetDrawRect(day));
    // Each appointment is tested only against the last one that stayed in
    // the column before it.
    std::vector<std::vector<size_t>> columns(1);
    for (size_t i = 0; i < timed.size(); ++i)
        columns[0].push_back(i);
    for (size_t c = 0; c < columns.size(); ++c)
    {
        std::vector<size_t> kept;
        std::vector<size_t> moved;
        for (size_t index : columns[c])
        {
            if (!kept.empty() && Intersect(rects[index], rects[kept.back()]))
                moved.push_back(index);
            else
                kept.push_back(index);
        }
        // Each pass keeps at least its first entry, so the lists shrink and the loop ends. Columns
        // are reached by index because push_back may move them in memory.
        columns[c] = kept;
        if (!moved.empty())
            columns.push_back(moved);
    }
    const int k = static_cast<int>(columns.size());
    if (k <= 1)
        return;
    const int W = (cell.right - cell.left) / k;
    for (int c = 0; c < k; ++c)
    {
        // All left edges are set before any right edge is cut, so the overlap test below sees the
        // final column starts.
        for (size_t index : columns[static_cast<size_t>(c)])
            rects[index].left = cell.left + c * W;
    }
    const int s = ShadesAppointments() ? 3 : 0;
    for (int c = 0; c < k; ++c)
    {
        for (size_t index : columns[static_cast<size_t>(c)])
        {
            // The first later column with an overlap limits the width; columns without one are
            // covered. In a cell 200 wide with two columns, A ends at 100, or at 97 with shading,
            // while B keeps its right edge.
            for (int m = c + 1; m < k; ++m)
            {
                const std::vector<size_t>& later = columns[static_cast<size_t>(m)];
                const bool bOverlaps = std::any_of(later.begin(), later.end(),
                                                   [&](size_t other) { return Intersect(rects[other], rects[index]); });
                if (bOverlaps)
                {
                    rects[index].right = cell.left + m * W - s;
                    break;
                }
            }
        }
    }
    for (size_t i = 0; i < timed.size(); ++i)
        timed[i]->SetDrawRect(rects[i], day);
}

// Puts each long appointment on the first line for the days it touches, then pushes later ones
// down past earlier ones. With a caption and rows of 20, the first spans 21 to 41 and one that
// overlaps it 43 to 63, the same spacing of row height plus 2 that LayoutHeader reserves per line.
void CVrxPPlannerViewDay::StackLongAppointments(const std::vector<CVrxPAppointment*>& longOnes)
{
    const int nDays = ShownDayCount();
    for (CVrxPAppointment* pAppointment : longOnes)
    {
        for (int i = 0; i < nDays && i < static_cast<int>(m_dayCells.size()); ++i)
        {
            const COleDateTime day = m_dtRangeStart + COleDateTimeSpan(i, 0, 0, 0);
            if (!IsAppointmentOnDay(pAppointment, day))
                continue;
            const RECT& cell = m_dayCells[static_cast<size_t>(i)];
            pAppointment->SetDrawRect(
                RECT{cell.left, m_nCaptionHeight + 1, cell.right, m_nCaptionHeight + 1 + m_nRowHeight}, day);
        }
    }
    for (size_t k = 1; k < longOnes.size(); ++k)
    {
        RECT rect = LongRect(longOnes[k]);
        for (size_t l = 0; l < k; ++l)
        {
            const RECT earlier = LongRect(longOnes[l]);
            if (!Intersect(rect, earlier))
                continue;
            rect.top = earlier.top + m_nRowHeight + 2;
            rect.bottom = earlier.bottom + m_nRowHeight + 2;
            SetLongRect(longOnes[k], rect);
            // The new place may hit an appointment already checked, so the search restarts: the
            // increment wraps this value to 0.
            l = static_cast<size_t>(-1);
        }
    }
}

void CVrxPPlannerViewDay::LayoutAppointments()
{
    const std::vector<CVrxPAppointment*>* pOwn = ControlAppointments();
    const bool bOwn = pOwn != nullptr && !pOwn->empty();
    const int nDays = ShownDayCount();
    if ((!bOwn && m_draggedCopies.empty()) || static_cast<int>(m_dayCells.size()) != nDays)
    {
        ClearOverflowMarks();
        return;
    }
    std::vector<const std::vector<CVrxPAppointment*>*> lists;
    if (pOwn != nullptr)
        lists.push_back(pOwn);
    if (CopiesTakePart())
        lists.push_back(&m_draggedCopies);
    // Rectangles of the last pass are dropped first, or days an appointment no longer touches
    // would keep theirs.
    for (const std::vector<CVrxPAppointment*>* pList : lists)
    {
        for (CVrxPAppointment* pAppointment : *pList)
        {
            if (pAppointment != nullptr)
                pAppointment->ClearDrawRects();
        }
    }

    const int nStep = Step();
    std::vector<CVrxPAppointment*> longOnes;
    for (int i = 0; i < nDays; ++i)
    {
        const COleDateTime day = m_dtRangeStart + COleDateTimeSpan(i, 0, 0, 0);
        const RECT& cell = m_dayCells[static_cast<size_t>(i)];
        // The y of the day's 0:00 row, often above the view. With a cell top of 60, position 16
        // and rows of 20 it is -260; 9:00 at a step of 30 is row 18, so its rectangle starts at
        // 360 - 260 - 1 = 99.
        const int top0 = cell.top - m_nScrollPosition * m_nRowHeight;
        for (const std::vector<CVrxPAppointment*>* pList : lists)
        {
            // One list for each source, so dragged copies do not narrow the appointments that stay
            // in place.
            std::vector<CVrxPAppointment*> timed;
            for (CVrxPAppointment* pAppointment : *pList)
            {
                if (pAppointment == nullptr || !IsAppointmentOnDay(pAppointment, day))
                    continue;
                if (!IsTimed(pAppointment))
                {
                    if (std::find(longOnes.begin(), longOnes.end(), pAppointment) == longOnes.end())
                        longOnes.push_back(pAppointment);
                    continue;
                }
                const COleDateTime& start = pAppointment->GetStart();
                const COleDateTime& finish = pAppointment->GetFinish();
                RECT rect = {cell.left, (VrxPMinutesOfDay(start) / nStep) * m_nRowHeight + top0 - 1, cell.right - 6, 0};
                // An appointment without duration still gets one row, so it can be seen and hit.
                if (start == finish)
                {
                    rect.bottom = rect.top + m_nRowHeight;
                }
                else
                {
                    // An appointment over midnight is split by day. From 22:00 to 2:00 it runs to
                    // minute 1440 on the first day, and on the second from the top of the day to
                    // minute 120.
                    int f = VrxPMinutesOfDay(finish);
                    const bool bOneDay = IsSameDay(start, finish);
                    if (!bOneDay && IsSameDay(day, start))
                        f = 1440;
                    else if (!bOneDay && f != 0)
                        rect.top = top0 - 1;
                    // A row that is begun counts in full: a finish at 10:10 with a step of 30 is
                    // 610 / 30, rounded up to 21 rows, so the rectangle reaches 10:30. Integer
                    // division would lose that row.
                    rect.bottom = static_cast<int>(std::ceil(static_cast<double>(f) / nStep)) * m_nRowHeight + top0 - 1;
                }
                pAppointment->SetDrawRect(rect, day);
                timed.push_back(pAppointment);
            }
            if (timed.size() >= 2)
                ArrangeColumns(timed, day, cell);
        }
    }
    StackLongAppointments(longOnes);
    // Visibility is judged only after stacking, because stacking still moves the long ones.
    for (int i = 0; i < nDays; ++i)
        ClipAppointmentsToDay(m_dtRangeStart + COleDateTimeSpan(i, 0, 0, 0), m_rectView, false);
    UpdateOverflowMarks(false);
    m_bLayoutDone = 1;
}

// Sets only the visible flag; the rectangle keeps its full size. A day of 0.0 takes in all
// appointments without a day test. Timed ones are measured against the given area, long ones
// against the strip directly above it.
void CVrxPPlannerViewDay::ClipAppointmentsToDay(const COleDateTime& day, const RECT& area, bool bWholeOnly)
{
    const bool bAllDays = day.GetStatus() == COleDateTime::valid && day.m_dt == 0.0;
    const RECT allDayArea = {area.left, area.top - m_nAllDayHeight, area.right, area.top};
    const auto clip = [&](CVrxPAppointment* pAppointment) {
        if (pAppointment == nullptr || (!bAllDays && !IsAppointmentOnDay(pAppointment, day)))
            return;
        const RECT& bounds = IsTimed(pAppointment) ? area : allDayArea;
        const RECT drawn = pAppointment->GetDrawRect(day);
        RECT inside = {};
        ::IntersectRect(&inside, &drawn, &bounds);
        // Rectangles start one pixel above their row, so one that begins just below the area still
        // overlaps it by a pixel. Asking for more than 1 keeps it hidden.
        const bool bVisible = bWholeOnly ? inside.bottom - inside.top == drawn.bottom - drawn.top &&
                                               inside.bottom < bounds.bottom
                                         : inside.bottom - inside.top > 1;
        pAppointment->SetVisibleOn(bVisible, day);
    };
    if (const std::vector<CVrxPAppointment*>* pOwn = ControlAppointments())
        std::for_each(pOwn->begin(), pOwn->end(), clip);
    if (CopiesTakePart())
        std::for_each(m_draggedCopies.begin(), m_draggedCopies.end(), clip);
}
