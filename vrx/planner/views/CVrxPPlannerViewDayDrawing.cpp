// The day view's painting around its appointments: time cells, duration
// bars of long appointments, all-day area, caption row, time bar and the
// current-time marker.

#include "views/CVrxPPlannerViewDay.h"

#include "CVrxPAppointment.h"
#include "VrxPPlannerDates.h"
#include "control/CVrxPPlannerManagerCtrl.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPDrawLine.h"
#include "gdi/CBrush.h"
#include "gdi/CDC.h"
#include "gdi/CFont.h"
#include "gdi/CPen.h"
#include "gdi/CRgn.h"
#include "themes/CVrxPVisualManager.h"

#include <cstdio>

namespace
{
bool IsWeekend(const COleDateTime& date)
{
    const int nWeekday = date.GetDayOfWeek();
    // COleDateTime counts the days of the week from 1 for Sunday to 7 for Saturday.
    return nWeekday == 1 || nWeekday == 7;
}

// Whole-day selections show in the all-day area, not in the cells.
bool IsWholeSelection(const COleDateTime& a, const COleDateTime& b)
{
    const auto at = [](const COleDateTime& date, int h, int m, int s) {
        return date.GetHour() == h && date.GetMinute() == m && date.GetSecond() == s;
    };
    // Both orders are tested, so the result doesn't depend on which end comes first. 0:00:00 with
    // 23:59:59 is whole, 0:00:00 with 11:59:59 is not.
    return (at(a, 0, 0, 0) && at(b, 23, 59, 59)) || (at(b, 0, 0, 0) && at(a, 23, 59, 59));
}

}

// Paints from back to front: cells, the bars of long appointments in the strip left of each
// column, the all-day area with its lines, the timed appointments, and last the time bar and
// captions. The zero date passed to DrawAppointments means all shown days at once.
void CVrxPPlannerViewDay::Draw(CDC* pDC, const RECT& rect)
{
    DrawDays(pDC, m_rectView);
    DrawLongAppointmentBars(pDC);
    if (m_nAllDayHeight != 0)
    {
        const RECT allDay = {m_rectView.left, m_rectView.top - m_nAllDayHeight, m_rectView.right, m_rectView.top};
        DrawAllDayArea(pDC, allDay);
        CRgn clip;
        clip.CreateRectRgnIndirect(&allDay);
        pDC->SelectClipRgn(&clip);
        // This rectangle only touches the rows at their top edge and doesn't intersect them, which
        // is how DrawAppointments knows to draw the long appointments here and the timed ones in
        // the second call.
        DrawAppointments(pDC, allDay, COleDateTime(0.0));
        pDC->SelectClipRgn(nullptr);
    }
    CRgn rows;
    rows.CreateRectRgnIndirect(&m_rectView);
    // Keeps appointments that are partly scrolled out from painting over the all-day area above.
    pDC->SelectClipRgn(&rows);
    DrawAppointments(pDC, m_rectView, COleDateTime(0.0));
    pDC->SelectClipRgn(nullptr);
    if (!::IsRectEmpty(&m_rectTimeBar))
        DrawTimeBar(pDC, m_rectTimeBar, IsNowShown());
    if (m_nCaptionHeight != 0)
        DrawDayCaptions(pDC, RECT{m_rectView.left, rect.top, rect.right, rect.top + m_nCaptionHeight});
    AfterPaint();
}

// Fills everything as non-working time first, then paints selected and working rows over it,
// column by column, and finally the strips and separators, which lie over the row lines.
void CVrxPPlannerViewDay::DrawDays(CDC* pDC, const RECT& rect)
{
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    if (pDC == nullptr || pLook == nullptr || m_nRowHeight <= 0)
        return;
    const int nStep = Step();
    const int nRowsPerHour = 60 / nStep;
    // Working hours as row numbers of the day. A start at 8:30 with 30-minute rows gives 8 * 2 + 1
    // = 17. The division rounds down, so an end at 17:45 gives 35 and the row from 17:30 no longer
    // counts as working.
    const int ws = WorkStartHour() * nRowsPerHour + WorkStartMinutes() / nStep;
    const int we = WorkEndHour() * nRowsPerHour + WorkEndMinutes() / nStep;
    CPen pens[2][2];
    for (int nWorking = 0; nWorking < 2; ++nWorking)
    {
        for (int nHour = 0; nHour < 2; ++nHour)
            pens[nWorking][nHour].CreatePen(PS_SOLID, 0, QueryLineColour(nWorking, nHour));
    }
    PaintDayCell(pDC, rect, false);
    CBrush selection(pLook->QueryPlannerSelectionColor(this));
    CPen separator(PS_SOLID, 0, pLook->QueryPlannerLineColor(this));
    CPen* pOldPen = pDC->SelectObject(&separator);

    const int nFirst = m_nScrollPosition;
    // Only rows that fit whole are counted, and never past midnight. Scrolled to row 16 with a
    // height of 410 and rows of 20, the loop runs from 16 to 35.
    int nEnd = m_nScrollPosition + (rect.bottom - rect.top) / m_nRowHeight;
    if (nEnd > 24 * nRowsPerHour)
        nEnd = 24 * nRowsPerHour;
    const bool bWhole = IsWholeSelection(m_dtSelectionStart, m_dtSelectionEnd);
    for (size_t i = 0; i < m_dayCells.size(); ++i)
    {
        const COleDateTime day = m_dtRangeStart + COleDateTimeSpan(static_cast<int>(i), 0, 0, 0);
        const RECT& cell = m_dayCells[i];
        const bool bWeekend = IsWeekend(day);
        // Leaves 7 pixels at the left for the duration strip and its line, and the bottom pixel
        // for the row line.
        RECT row = {cell.left + 7, cell.top, cell.right, cell.top + m_nRowHeight - 1};
        for (int r = nFirst; r < nEnd; ++r)
        {
            // Weekend days have no working rows, whatever the working hours are.
            const bool bWorking = !bWeekend && ws <= r && r < we;
            const int nMinutes = r * nStep;
            // A row counts as selected by its start time, and selection goes before the working
            // colour.
            if (!bWhole && IsDateSelected(day + COleDateTimeSpan(0, nMinutes / 60, nMinutes % 60, 0)))
                pDC->FillRect(&row, &selection);
            else if (bWorking)
                PaintDayCell(pDC, row, true);
            // The line under the last row of an hour gets the hour pen. With two rows an hour that
            // is row 17, whose lower line stands for 9:00.
            pDC->SelectObject(&pens[bWorking ? 1 : 0][(r + 1) % nRowsPerHour == 0 ? 1 : 0]);
            VrxPDrawLine(pDC, row.left, row.bottom, row.right, row.bottom);
            ::OffsetRect(&row, 0, m_nRowHeight);
        }
    }
    pDC->SelectObject(&separator);
    for (size_t i = 0; i < m_dayCells.size(); ++i)
    {
        const RECT& cell = m_dayCells[i];
        pDC->FillRect(CRect(cell.left, cell.top, cell.left + 6, cell.bottom), &VrxPGlobals().brushWindow);
        if (i != 0)
            VrxPDrawLine(pDC, cell.left, cell.top, cell.left, cell.bottom);
        VrxPDrawLine(pDC, cell.left + 6, cell.top, cell.left + 6, cell.bottom);
    }
    // The pens are local, and GDI can't delete a pen that is still selected, so the old one goes
    // back before they are destroyed.
    pDC->SelectObject(pOldPen);
}

// Marks the days of long appointments in the strip at the left of each column, where the timed
// ones lie as well. Only appointments with a duration colour of their own get a bar.
void CVrxPPlannerViewDay::DrawLongAppointmentBars(CDC* pDC)
{
    if (pDC == nullptr)
        return;
    const int nStep = Step();
    const int nDays = ShownDayCount();
    // In a drag that moves instead of copying, the selected originals lose their bars as soon as
    // the pointer has left the starting place. The dragged copies show them instead, through the
    // second loop.
    const bool bCarriedAway =
        IsControlDragging() && (ControlDropEffect() & DROPEFFECT_COPY) == 0 && !IsCaptureUnmoved();
    const auto bar = [&](CVrxPAppointment* pAppointment, bool bOwn) {
        if (pAppointment == nullptr || IsTimed(pAppointment) ||
            pAppointment->GetDurationColor() == CVrxPAppointment::defaultColor ||
            (bOwn && bCarriedAway && pAppointment->IsSelected()))
            return;
        COleDateTime first = DateOnly(pAppointment->GetStart());
        COleDateTime last = DateOnly(pAppointment->GetFinish());
        // Remembers which ends were cut to the shown range, because a cut end runs to the edge of
        // the day and must not be trimmed to a time of day below.
        const bool bCutFirst = first < m_dtRangeStart;
        const bool bCutLast = m_dtRangeEnd < last;
        if (bCutFirst)
            first = m_dtRangeStart;
        if (bCutLast)
            last = DateOnly(m_dtRangeEnd);
        const int i0 = DaysBetween(m_dtRangeStart, first);
        // The end is exclusive. For a range from Monday to Friday and an appointment from
        // Wednesday to the next Tuesday, the last day becomes Friday, i0 is 2 and i1 is 2 + 2 + 1
        // = 5, so columns 2 to 4 get a bar.
        int i1 = i0 + DaysBetween(first, last) + 1;
        if (i1 > nDays)
            i1 = nDays;
        CBrush brush(pAppointment->GetDurationColor());
        for (int i = i0 < 0 ? 0 : i0; i < i1 && i < static_cast<int>(m_dayCells.size()); ++i)
        {
            const RECT& cell = m_dayCells[static_cast<size_t>(i)];
            const int T = cell.top - 1;
            // Starts with the height of all the day's rows. An all-day appointment keeps it, while
            // one with times is shifted by the scroll position, trimmed at its real ends and cut
            // to the visible column.
            CRect rect(cell.left - (i == 0 ? 1 : 0), T, cell.left + 7, T + m_nRowHeight * RowsPerDay());
            rect.DeflateRect(1, 0);
            if (!pAppointment->IsAllDay())
            {
                rect.OffsetRect(0, -m_nScrollPosition * m_nRowHeight);
                // The bottom has to be set before the top moves, since both are measured from the
                // start of the day and may fall in the same column. With 30-minute rows of 20
                // pixels, a finish at 12:00 lies 480 pixels down. A finish at 0:00 leaves an empty
                // bar on that day.
                if (i == i1 - 1 && !bCutLast)
                    rect.bottom = rect.top + RoundToNearest(VrxPMinutesOfDay(pAppointment->GetFinish()) /
                                                            static_cast<double>(nStep) * m_nRowHeight);
                if (i == i0 && !bCutFirst)
                    rect.top += RoundToNearest(VrxPMinutesOfDay(pAppointment->GetStart()) / static_cast<double>(nStep) *
                                               m_nRowHeight);
                rect.IntersectRect(&rect, &cell);
            }
            pDC->FillRect(&rect, &brush);
        }
    };
    if (const std::vector<CVrxPAppointment*>* pOwn = ControlAppointments())
    {
        for (CVrxPAppointment* pAppointment : *pOwn)
            bar(pAppointment, true);
    }
    for (CVrxPAppointment* pAppointment : m_draggedCopies)
        bar(pAppointment, false);
}

// Paints only the ground of the area: background, column lines and a cell for each day. Draw puts
// the appointments on top afterwards.
void CVrxPPlannerViewDay::DrawAllDayArea(CDC* pDC, const RECT& rect)
{
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    if (pDC == nullptr || pLook == nullptr)
        return;
    pLook->PaintPlannerAllDayBack(pDC, this, rect);
    if (ShownDayCount() > 1)
    {
        CPen pen(PS_SOLID, 0, pLook->QueryPlannerLineColor(this));
        CPen* pOldPen = pDC->SelectObject(&pen);
        // Starts at 1 because the first column needs no line at its left.
        for (size_t i = 1; i < m_dayCells.size(); ++i)
            VrxPDrawLine(pDC, m_dayCells[i].left, rect.top, m_dayCells[i].left, rect.bottom - 1);
        pDC->SelectObject(pOldPen);
    }
    const COleDateTime today = DateOnly(CVrxPPlannerManagerCtrl::Now());
    for (size_t i = 0; i < m_dayCells.size(); ++i)
    {
        const COleDateTime day = m_dtRangeStart + COleDateTimeSpan(static_cast<int>(i), 0, 0, 0);
        // The flags may be fewer than the columns; a day without one counts as not selected whole.
        const bool bWhole = i < m_wholeDay.size() && m_wholeDay[i] != 0;
        pLook->PaintPlannerAllDayCell(pDC, this,
                                      CRect(m_dayCells[i].left, rect.top, m_dayCells[i].right, rect.bottom - 1),
                                      IsSameDay(day, today), bWhole);
    }
}

void CVrxPPlannerViewDay::DrawDayCaptions(CDC* pDC, const RECT& rect)
{
    if (m_dayCells.empty() || pDC == nullptr)
        return;
    DrawHeaderBackground(pDC, rect, m_dayCells.front().right - m_dayCells.front().left);
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    const COleDateTime today = DateOnly(CVrxPPlannerManagerCtrl::Now());
    for (size_t i = 0; i < m_dayCells.size(); ++i)
    {
        const COleDateTime day = m_dtRangeStart + COleDateTimeSpan(static_cast<int>(i), 0, 0, 0);
        // Takes its left and right from the day column, so that captions and columns stay aligned.
        const RECT caption = {m_dayCells[i].left, rect.top, m_dayCells[i].right, rect.bottom};
        if (pLook != nullptr)
            pLook->SetPlannerDrawFlag(TRUE);
        // The background decides the colour the date is written in.
        const COLORREF color = PaintDayCaptionBack(pDC, caption, IsSameDay(day, today), false, false);
        DrawDateCaption(pDC, caption, day, color, DT_CENTER, false);
    }
}

void CVrxPPlannerViewDay::DrawNowMarker(CDC* pDC, const RECT& rect)
{
    if (CVrxPVisualManager* pLook = CVrxPVisualManager::Instance())
        pLook->PaintPlannerNowMarker(pDC, this, rect);
}

// The bottom edge is the exact time and the marker reaches up from it by half a row, or a quarter
// when a row is a whole hour. With 30-minute rows of 20 pixels, 10:15 is 10.25 * 2 * 20 = 410
// pixels below y0, and the top is 10 pixels higher.
RECT CVrxPPlannerViewDay::NowMarkerRect(const RECT& timeBar, int y0, const COleDateTime& now) const
{
    const int h = 60 / Step();
    const int m = RoundToNearest((now.GetMinute() / 60.0 + now.GetHour()) * h * m_nRowHeight);
    const int d = h == 1 ? 4 : 2;
    return RECT{timeBar.left + 5, y0 + m - m_nRowHeight / d, timeBar.right, y0 + m};
}

// Walks through all 24 hours from a top that may lie far above the visible part and skips those
// scrolled out. What still sticks out above the rows is painted over at the end, so the caption
// background, the edge lines and the overflow marks have to come after the labels.
void CVrxPPlannerViewDay::DrawTimeBar(CDC* pDC, const RECT& rect, bool bNowShown)
{
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pLook == nullptr || m_nRowHeight <= 0)
        return;
    const bool b24Hour = LocaleUses24HourClock();
    CString am;
    CString pm;
    if (!b24Hour)
    {
        am = LocaleAmPmDesignators(true);
        am.MakeLower();
        pm = LocaleAmPmDesignators(false);
        pm.MakeLower();
    }
    COLORREF line = VrxPGlobals().colorShade;
    const COLORREF text = pLook->PaintPlannerDayCaption(pDC, this, CRect(rect), &line);
    const COLORREF oldText = pDC->SetTextColor(text);
    CPen pen(PS_SOLID, 0, line);
    CPen* pOldPen = pDC->SelectObject(&pen);

    const int h = 60 / Step();
    const UINT nLabel = DT_RIGHT | DT_SINGLELINE | (h == 1 ? DT_VCENTER : 0);
    const HGDIOBJ hOldFont = SelectViewFont(pDC);
    // Taken after the view font was selected, so that the large hour figures are that same font at
    // twice the height.
    const HGDIOBJ hViewFont = ::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT);
    LOGFONT logFont = {};
    ::GetObject(hViewFont, sizeof(logFont), &logFont);
    logFont.lfHeight *= 2;
    CFont big;
    big.CreateFontIndirect(&logFont);

    const int top0 = rect.top + m_nCaptionHeight + m_nAllDayHeight;
    // The top of hour 0, one pixel above the rows when nothing is scrolled. Sixteen rows of 20
    // pixels scrolled put it another 320 pixels up.
    int y = top0 - m_nScrollPosition * m_nRowHeight - 1;
    // Comes before the hours so that lines and figures stay readable on top of it.
    if (bNowShown)
        DrawNowMarker(pDC, NowMarkerRect(rect, y, m_dtNow));
    int nVisible = 0;
    for (int u = 0; u < 24; ++u)
    {
        const CRect box(rect.left + 5, y, rect.right - 5, y + h * m_nRowHeight);
        y = box.bottom;
        if (box.bottom < top0)
            continue;
        // Ticks between the hours appear only with three or more rows an hour; at 30 minutes a row
        // there are none.
        if (h > 2)
        {
            for (int k = 1; k < h; ++k)
            {
                const int ty = box.top + k * m_nRowHeight;
                if (ty >= top0)
                    VrxPDrawLine(pDC, rect.right - 5 - 18, ty, rect.right - 5, ty);
            }
        }
        VrxPDrawLine(pDC, rect.left + 5, box.bottom, rect.right - 5, box.bottom);
        // An hour ending exactly at the top of the rows gives its line but no label.
        if (!(box.top >= top0 || box.bottom > top0))
            continue;
        bool bFirstVisible = false;
        // Finds the first hour that is visible from its start. The one pixel makes up for y
        // starting a pixel above the rows. In 12-hour style this hour shows am or pm in place of
        // 00, so the half of the day can be told even when no 12 is in view.
        if (box.top >= top0 - 1)
            bFirstVisible = ++nVisible == 1;
        int n = u;
        // Hours 0 and 12 both read 12, and 15 reads 3.
        if (!b24Hour)
            n = u == 0 || u == 12 ? 12 : u > 12 ? u - 12 : u;
        char szText[64] = {};
        // With one row an hour there is no height for large figures, so the label is a single line
        // such as 9:00, or 12 with am or pm.
        if (h == 1)
        {
            if (!b24Hour && n == 12)
                std::snprintf(szText, sizeof(szText), "12 %s", static_cast<LPCSTR>(u < 12 ? am : pm));
            else
                std::snprintf(szText, sizeof(szText), "%2d:00", n);
            CRect label = box;
            pDC->DrawText(szText, -1, &label, nLabel);
            continue;
        }
        CString small("00");
        if (!b24Hour && (n == 12 || bFirstVisible))
            small = u < 12 ? am : pm;
        CRect smallBox(rect.right - 5 - 18, box.top, rect.right - 5, box.top + m_nRowHeight);
        pDC->DrawText(small, &smallBox, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        std::snprintf(szText, sizeof(szText), "%d", n);
        // The large font is selected for the number alone. The small label of the next hour needs
        // the view font again, and the local font must be out of the context before it is
        // destroyed.
        const HGDIOBJ hFont = ::SelectObject(pDC->GetSafeHdc(), big.GetSafeHandle());
        CRect number(rect.left + 5, box.top, rect.right - 5 - 18, box.bottom);
        pDC->DrawText(szText, -1, &number, DT_RIGHT | DT_SINGLELINE);
        ::SelectObject(pDC->GetSafeHdc(), hFont);
    }
    if (hOldFont != nullptr)
        ::SelectObject(pDC->GetSafeHdc(), hOldFont);
    // Labels running into the area above the rows are covered again.
    pLook->PaintPlannerDayCaption(pDC, this, CRect(rect.left, rect.top, rect.right, top0), &line);
    VrxPDrawLine(pDC, rect.left, top0 - 1, rect.right - 5, top0 - 1);
    VrxPDrawLine(pDC, rect.right - 1, rect.top, rect.right - 1, rect.bottom);
    pDC->SelectObject(pOldPen);
    DrawOverflowMarks(pDC);
    pDC->SetTextColor(oldText);
}

// Draws either the timed or the long appointments, depending on whether the rectangle meets the
// rows. Unselected ones are painted at once and selected ones after them, so that these lie on
// top. The result is gathered only for a single day and tells where timed appointments are hidden:
// 1 above, 2 below.
int CVrxPPlannerViewDay::DrawAppointments(CDC* pDC, const RECT& rect, const COleDateTime& day)
{
    const std::vector<CVrxPAppointment*>* pOwn = ControlAppointments();
    if ((pOwn == nullptr || pOwn->empty()) && m_draggedCopies.empty())
        return 0;
    const bool bAllDays = day.GetStatus() == COleDateTime::valid && day.m_dt == 0.0;
    RECT inRows = {};
    const bool bInRows = ::IntersectRect(&inRows, &rect, &m_rectView) != FALSE;
    // Over a place that takes no drop the effect is none, and the originals are drawn as if
    // nothing were being dragged.
    const bool bDragging = IsControlDragging() && ControlDropEffect() != DROPEFFECT_NONE;
    const bool bKeepsOriginals = (ControlDropEffect() & DROPEFFECT_COPY) != 0 || IsCaptureUnmoved();
    std::vector<CVrxPAppointment*> last;
    int nFlags = 0;
    const auto drawOne = [&](CVrxPAppointment* pAppointment, bool bCopy) {
        if (pAppointment == nullptr || (!bAllDays && !IsAppointmentOnDay(pAppointment, day)))
            return;
        if (IsTimed(pAppointment) != bInRows)
            return;
        // Holds back the dragged copies, and the selected originals while no drag is going on.
        if (pAppointment->IsSelected() && (bCopy || !bDragging))
        {
            last.push_back(pAppointment);
            return;
        }
        if (bAllDays || pAppointment->IsVisibleOn(day))
        {
            if (!pAppointment->IsSelected())
            {
                pAppointment->Draw(pDC, this, day);
            }
            else if (bKeepsOriginals)
            {
                pAppointment->SetSelected(false);
                pAppointment->Draw(pDC, this, day);
                pAppointment->SetSelected(true);
            }
        }
        else if (IsTimed(pAppointment))
        {
            // A hidden appointment whose bottom lies below the top of the rectangle must be
            // further down, hence 2; otherwise it is above.
            nFlags |= !::IsRectEmpty(&rect) && rect.top < pAppointment->GetDrawRect(day).bottom ? 2 : 1;
        }
    };
    if (pOwn != nullptr)
    {
        for (CVrxPAppointment* pAppointment : *pOwn)
            drawOne(pAppointment, false);
    }
    for (CVrxPAppointment* pAppointment : m_draggedCopies)
        drawOne(pAppointment, true);
    // Backwards, so that the first selected appointment in the list ends up on top.
    for (auto it = last.rbegin(); it != last.rend(); ++it)
    {
        CVrxPAppointment* pAppointment = *it;
        if (!bAllDays)
        {
            if (!IsTimed(pAppointment) && !pAppointment->IsVisibleOn(day))
                continue;
            // Selected timed appointments have handles reaching 5 pixels beyond the piece, so one
            // just outside the rectangle is still drawn if a handle shows.
            RECT grown = pAppointment->GetDrawRect(day);
            ::InflateRect(&grown, 0, 5);
            RECT inside = {};
            if (IsTimed(pAppointment) && !::IntersectRect(&inside, &grown, &rect))
                continue;
        }
        pAppointment->Draw(pDC, this, day);
    }
    return nFlags;
}
