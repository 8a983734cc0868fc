/*
 * Draws the day page from the rectangles and row height that the layout left behind. PrintPage
 * runs the base class first and then paints in layers: grid, multi-day bars, all-day band,
 * appointments, time scale, captions and finally the outline. Later layers fill over earlier ones,
 * so their order matters. The painters share the unit sizes and the row height, which keeps grid
 * lines, hour marks and bars aligned. A painter that selects a pen, brush or font puts the
 * previous one back before it returns.
 */
#include "printing/CVrxPPlannerPrintDay.h"

#include "CVrxPAppointment.h"
#include "CVrxPAppointmentPiece.h"
#include "CVrxPPlannerView.h"
#include "VrxPPlannerDates.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPDrawLine.h"

#include "gdi/CDC.h"
#include "gdi/CRgn.h"

#include <algorithm>
#include <cmath>

namespace
{
// Drops the time of day, so that comparing two results compares whole days.
COleDateTime DayOf(const COleDateTime& date)
{
    return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

} // namespace

void CVrxPPlannerPrintDay::PaintPageHeader(CDC* pDC)
{
    // An empty rectangle means that the page has no header of its own.
    if (::IsRectEmpty(&m_rectPageHeader))
        return;
    CPen* pOldPen = pDC->SelectObject(&m_penLine);
    CBrush* pOldBrush = pDC->SelectObject(&m_brushCaption);
    pDC->Rectangle(&m_rectPageHeader);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(&m_fontHeader);
    RECT textRect = m_rectPageHeader;
    ::InflateRect(&textRect, -4 * m_nUnitX, -m_nUnitY);
    pDC->DrawText(FormatDate(m_dtCurrent, "d MMMM yyyy"), &textRect, 0);
    TEXTMETRIC metrics = {};
    pDC->GetTextMetrics(&metrics);
    // The metrics are read while the header font is still selected, so the weekday starts exactly
    // one header line below the date.
    textRect.top += metrics.tmHeight;
    LOGFONT font = {};
    m_fontHeader.GetLogFont(&font);
    // Scaling works for either sign of lfHeight: -30 becomes -20.
    font.lfHeight = font.lfHeight * 2 / 3;
    font.lfWeight = FW_NORMAL;
    CFont weekdayFont;
    weekdayFont.CreateFontIndirect(&font);
    pDC->SelectObject(&weekdayFont);
    pDC->DrawText(FormatDate(m_dtCurrent, "dddd"), &textRect, 0);
    // Selects the original font again before weekdayFont goes out of scope, because a font must
    // not be deleted while it is selected in a device context.
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);
}

void CVrxPPlannerPrintDay::PaintDays(CDC* pDC)
{
    // The lower limit of 1 avoids a division by zero, and TimeRows caps the count so that spare
    // height gets no extra lines. A grid 500 high with rows of 12 gets 41 lines.
    const int nRows = std::min<int>((m_rectClient.bottom - m_rectClient.top) / std::max(m_nRowHeight, 1), TimeRows());
    CPen* pOldPen = pDC->SelectObject(&m_penLine);
    for (const RECT& column : m_dayRects)
    {
        for (int r = 0; r < nRows; ++r)
        {
            // The line lies on the last unit inside the row, which is the same height
            // PaintTimeScale uses for its hour lines.
            const int y = column.top + m_nRowHeight - m_nUnitY + r * m_nRowHeight;
            VrxPDrawLine(pDC, column.left + 7 * m_nUnitX, y, column.right, y);
        }
    }
    for (size_t i = 0; i < m_dayRects.size(); ++i)
    {
        const RECT& column = m_dayRects[i];
        // The left 6 units of each column are kept clear of grid lines for the multi-day bars,
        // which is why the lines above start at 7.
        const RECT strip = {column.left, column.top, column.left + 6 * m_nUnitX, column.bottom};
        ::FillRect(pDC->GetSafeHdc(), &strip, VrxPGlobals().sysBrushWindow);
        // The first column needs no separator here, as the time scale draws a line along its own
        // right edge.
        if (i > 0)
            VrxPDrawLine(pDC, column.left, column.top, column.left, column.bottom);
        VrxPDrawLine(pDC, strip.right, column.top, strip.right, column.bottom);
    }
    pDC->SelectObject(pOldPen);
}

void CVrxPPlannerPrintDay::PaintAllDayBand(CDC* pDC, const RECT& band)
{
    pDC->FillRect(&band, &m_brushCaption);
    CPen* pOldPen = pDC->SelectObject(&m_penLine);
    for (size_t i = 1; i < m_dayRects.size(); ++i)
        VrxPDrawLine(pDC, m_dayRects[i].left, band.top, m_dayRects[i].left, band.bottom - m_nUnitY);
    VrxPDrawLine(pDC, band.left, band.bottom - m_nUnitY, band.right, band.bottom - m_nUnitY);
    pDC->SelectObject(pOldPen);
}

void CVrxPPlannerPrintDay::PaintDayCaptions(CDC* pDC, const RECT& band)
{
    // The first column is read below for the caption width, so there has to be at least one.
    if (m_dayRects.empty())
        return;
    FillCaptionBand(pDC, band, m_dayRects[0].right - m_dayRects[0].left);
    COleDateTime day = m_dtRangeStart;
    for (const RECT& column : m_dayRects)
    {
        const RECT caption = {column.left, band.top, column.right, band.bottom};
        PaintDateCaption(pDC, caption, day, true, true, &m_brushCaption);
        day += VrxPOneDay;
    }
}

// Walks down the 24 hours, each as high as its time rows. With one row per hour the label is a
// single text such as 9:00; with more, a large hour number stands beside a small 00 or am/pm mark
// in the first row.
void CVrxPPlannerPrintDay::PaintTimeScale(CDC* pDC, const RECT& rect)
{
    const bool b24Hour = CVrxPPlannerView::LocaleUses24HourClock();
    CString am;
    CString pm;
    if (!b24Hour)
    {
        am = CVrxPPlannerView::LocaleAmPmDesignators(true);
        pm = CVrxPPlannerView::LocaleAmPmDesignators(false);
        am.MakeLower();
        pm.MakeLower();
    }
    pDC->FillRect(&rect, &m_brushCaption);
    CPen* pOldPen = pDC->SelectObject(&m_penLine);
    LOGFONT font = {};
    m_fontBase.GetLogFont(&font);
    // Doubled because the hour number has at least two rows to stand in when this font is used.
    font.lfHeight *= 2;
    CFont bigFont;
    bigFont.CreateFontIndirect(&font);
    // A step of 60 minutes gives 1 row, 30 gives 2 and 15 gives 4.
    const int nRowsPerHour = 60 / Step();
    const UINT nHourFormat = DT_SINGLELINE | DT_RIGHT | (nRowsPerHour == 1 ? DT_VCENTER : 0);
    const int nMarkWidth = 18 * m_nUnitX;
    // The rectangle also covers the height of the bands, so hour 0 starts below them, one unit
    // higher to meet the grid lines.
    int y = rect.top - m_nUnitY + m_nCaptionBandHeight + m_nAllDayBandHeight;
    for (int nHour = 0; nHour < 24; ++nHour)
    {
        RECT box = {rect.left + 5 * m_nUnitX, y, rect.right - 5 * m_nUnitX, y + nRowsPerHour * m_nRowHeight};
        // Inner row marks appear only from three rows per hour; a half-hour scale has just the
        // hour lines.
        if (nRowsPerHour > 2)
        {
            for (int k = 1; k < nRowsPerHour; ++k)
                VrxPDrawLine(pDC, box.right - nMarkWidth, y + k * m_nRowHeight, box.right, y + k * m_nRowHeight);
        }
        VrxPDrawLine(pDC, box.left, box.bottom, box.right, box.bottom);
        int nLabel = nHour;
        // On a 12-hour clock 0 and 12 both show as 12, and 15 shows as 3.
        if (!b24Hour)
            nLabel = nHour == 0 || nHour == 12 ? 12 : (nHour > 12 ? nHour - 12 : nHour);
        CString text;
        if (nRowsPerHour == 1)
        {
            if (!b24Hour && nLabel == 12)
                text.Format("12 %s", static_cast<const char*>(nHour < 12 ? am : pm));
            else
                text.Format("%2d:00", nLabel);
            pDC->DrawText(text, &box, nHourFormat);
        }
        else
        {
            RECT mark = {box.right - nMarkWidth, box.top, box.right, box.top + m_nRowHeight};
            // Midnight and noon carry the am or pm text in place of 00, which tells the two halves
            // of the day apart.
            const CString small = !b24Hour && (nHour == 0 || nHour == 12) ? (nHour == 0 ? am : pm) : CString("00");
            pDC->DrawText(small, &mark, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            text.Format("%d", nLabel);
            RECT hourRect = {box.left, box.top, box.right - nMarkWidth, box.bottom};
            CFont* pOldFont = pDC->SelectObject(&bigFont);
            pDC->DrawText(text, &hourRect, DT_SINGLELINE | DT_RIGHT | DT_TOP);
            pDC->SelectObject(pOldFont);
        }
        y = box.bottom;
    }
    // The corner beside the bands is filled after the hours, and its bottom line falls exactly
    // where hour 0 begins.
    const RECT beside = {rect.left, rect.top, rect.right, rect.top + m_nCaptionBandHeight + m_nAllDayBandHeight};
    pDC->FillRect(&beside, &m_brushCaption);
    VrxPDrawLine(pDC, rect.left, beside.bottom - m_nUnitY, rect.right - 5 * m_nUnitX, beside.bottom - m_nUnitY);
    VrxPDrawLine(pDC, rect.right - m_nUnitX, rect.top, rect.right - m_nUnitX, rect.bottom);
    pDC->SelectObject(pOldPen);
}

// Marks long appointments that are not all-day ones with a bar in the left strip of each day
// column they cover. Days between the first and the last get a bar over their full height.
void CVrxPPlannerPrintDay::PaintMultiDayBars(CDC* pDC)
{
    const int nDays = DayCount();
    const double dStep = Step();
    for (const CVrxPAppointment* pAppointment : m_appointments)
    {
        if (pAppointment->IsAllDay() || !pAppointment->IsLong())
            continue;
        COleDateTime start = DayOf(pAppointment->GetStart());
        COleDateTime end = DayOf(pAppointment->GetFinish());
        // Remembered before the dates are cut to the range, because a clipped end must run to the
        // edge of the day and not to the appointment's own time.
        const bool bStartClipped = start < m_dtRangeStart;
        const bool bEndClipped = m_dtRangeEnd < end;
        if (bStartClipped)
            start = m_dtRangeStart;
        if (bEndClipped)
            end = m_dtRangeEnd;
        const int nFirst = CVrxPPlannerView::DaysBetween(m_dtRangeStart, start);
        // nLast is one past the final column. In a seven-day range, a start on day 1 and a finish
        // on day 3 give 1 + 2 + 1 = 4, so columns 1 to 3 are painted.
        const int nLast = std::min(nFirst + CVrxPPlannerView::DaysBetween(start, end) + 1, nDays);
        const COLORREF clrDuration = pAppointment->GetDurationColor();
        CBrush brush(clrDuration != CVrxPAppointment::defaultColor ? clrDuration : m_clrFrame);
        for (int j = std::max(nFirst, 0); j < nLast && j < static_cast<int>(m_dayRects.size()); ++j)
        {
            const RECT& column = m_dayRects[j];
            RECT bar = {column.left - (j == 0 ? m_nUnitX : 0), column.top - m_nUnitY, column.left + 7 * m_nUnitX,
                        column.top - m_nUnitY + m_nRowHeight * TimeRows()};
            // The finish is handled before the start because it is measured from the top of the
            // day, which the start then moves. A finish at 06:00 with a 30 minute step and rows of
            // 20 puts the bottom 240 below that top.
            if (j == nLast - 1 && !bEndClipped)
                bar.bottom = bar.top + CVrxPPlannerView::RoundToNearest(
                                           VrxPMinutesOfDay(pAppointment->GetFinish()) / dStep * m_nRowHeight);
            if (j == nFirst && !bStartClipped)
                bar.top +=
                    CVrxPPlannerView::RoundToNearest(VrxPMinutesOfDay(pAppointment->GetStart()) / dStep * m_nRowHeight);
            // Together with the extra unit taken off above, the bar starts at the edge of the
            // first column but one unit in from the edge of the others, clear of their separator
            // line.
            bar.left += m_nUnitX;
            bar.right -= m_nUnitX;
            // Cuts off the unit that sticks out above the column, and any rows that did not fit on
            // the page.
            RECT clipped = {};
            if (::IntersectRect(&clipped, &bar, &column))
                pDC->FillRect(&clipped, &brush);
        }
    }
}

// Paints one piece of an appointment: for timed ones first the duration strip, then background,
// times, description and frame. The frame comes last so that the fills cannot cover it.
void CVrxPPlannerPrintDay::PaintAppointment(CDC* pDC, CVrxPAppointment* pAppointment,
                                            const CVrxPAppointmentPiece* pPiece)
{
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pAppointment == nullptr || pPiece == nullptr)
        return;
    RECT rect = pPiece->GetRect();
    const COleDateTime& start = pAppointment->GetStart();
    const COleDateTime& finish = pAppointment->GetFinish();
    const bool bLong = IsLongAppointment(pAppointment);
    const bool bZeroLength = start == finish && !bLong;
    const int nKind = pPiece->GetKind();
    bool bShowTimes = false;
    if (bLong)
    {
        rect.left += 4 * m_nUnitX;
        rect.right -= 4 * m_nUnitX;
    }
    else
    {
        const RECT strip = {rect.left, rect.top, rect.left + 6 * m_nUnitX, rect.bottom};
        CBrush white(RGB(255, 255, 255));
        pDC->FillRect(&strip, &white);
        const bool bSameDay = CVrxPPlannerView::IsSameDay(start, finish);
        const double dStep = Step();
        // A piece of an appointment over midnight runs to or from that midnight.
        const bool bFromMidnight = !bSameDay && nKind == CVrxPAppointmentPiece::kindFinish;
        // An appointment from 22:00 to 02:00 thus gives minutes 1320 to 1440 for its first piece
        // and 0 to 120 for its last.
        const int nStartMinutes = bFromMidnight ? 0 : VrxPMinutesOfDay(start);
        const int nFinishMinutes = bSameDay || bFromMidnight ? VrxPMinutesOfDay(finish) : 1440;
        // The box was rounded out to whole rows, and the bar shows the real minutes inside it. For
        // 09:45 to 10:10 with a 30 minute step, t is 19.5 and e is 20.33, within rows 19 to 21. In
        // a box 40 high p is 20, so the bar loses 10 at the top and 13 at the bottom.
        const double t = nStartMinutes / dStep;
        const double e = nFinishMinutes / dStep;
        const double t0 = std::floor(t);
        const double e1 = std::ceil(e);
        const COLORREF clrDuration = pAppointment->GetDurationColor();
        // defaultColor is a marker for no colour set, so it is replaced by the frame colour and
        // not painted itself.
        CBrush barBrush(clrDuration != CVrxPAppointment::defaultColor ? clrDuration : m_clrFrame);
        // Without a duration there is no bar to scale, so a triangle at the top of the strip marks
        // the moment.
        if (bZeroLength)
        {
            const int nSide = strip.right - strip.left;
            const POINT corners[3] = {{strip.left, strip.top}, {strip.right, strip.top}, {strip.right, strip.top + nSide}};
            CRgn triangle;
            triangle.CreatePolygonRgn(corners, 3, WINDING);
            pDC->FillRgn(&triangle, &barBrush);
        }
        else if (e1 > t0)
        {
            const double p = static_cast<double>(strip.bottom - strip.top) / (e1 - t0);
            RECT bar = strip;
            bar.top += static_cast<int>((t - t0) * p);
            bar.bottom -= static_cast<int>((e1 - e) * p);
            pDC->FillRect(&bar, &barBrush);
        }
        const double dOwnFinish = (bSameDay ? VrxPMinutesOfDay(finish) : 1440) / dStep;
        const double dOwnStart = VrxPMinutesOfDay(start) / dStep;
        // The times are printed only if the rows cannot show them: 09:45 on a 30 minute step is
        // 19.5 rows and needs text, 09:30 to 10:00 does not. The appointment's own times decide,
        // not the piece's, and a finish after midnight counts as the end of the day.
        bShowTimes = dOwnStart != std::floor(dOwnStart) || dOwnFinish != std::floor(dOwnFinish);
        CPen framePen(PS_SOLID, 0, m_clrFrame);
        CPen* pOldPen = pDC->SelectObject(&framePen);
        VrxPDrawLine(pDC, strip.right, strip.top, strip.right, strip.bottom);
        pDC->SelectObject(pOldPen);
        rect.left = strip.right + m_nUnitX;
    }
    const COLORREF clrBackground = pAppointment->GetBackgroundColor();
    CBrush background(clrBackground != CVrxPAppointment::defaultColor ? clrBackground : RGB(255, 255, 255));
    pDC->FillRect(&rect, &background);
    const COLORREF clrForeground = pAppointment->GetForegroundColor();
    const COLORREF clrOldText =
        pDC->SetTextColor(clrForeground != CVrxPAppointment::defaultColor ? clrForeground : m_clrText);

    const CString& startText = pAppointment->GetStartTimeText();
    if (bShowTimes && !startText.IsEmpty())
    {
        CString text = startText;
        const CString& finishText = pAppointment->GetFinishTimeText();
        if (!finishText.IsEmpty() && !bZeroLength)
            text += "-" + finishText;
        RECT textRect = {rect.left + 4 * m_nUnitX, rect.top + m_nUnitY, rect.right - m_nUnitX, rect.bottom};
        pDC->DrawText(text, &textRect, DT_NOPREFIX);
        // Moves the left edge past the times and one space, so the description follows on the same
        // line.
        rect.left += pDC->GetTextExtent(text).cx + pDC->GetTextExtent(CString(" ")).cx;
    }
    const CString description = pAppointment->GetDescription();
    if (!description.IsEmpty())
    {
        const CSize extent = pDC->GetTextExtent(description);
        RECT textRect = rect;
        // A long appointment's text is centred if it fits. Beside printed times, a description
        // that is too wide drops to a second line, provided the box is at least two text lines
        // high; it then starts where the times did.
        if (bLong && extent.cx < rect.right - rect.left)
        {
            textRect.left += (rect.right - rect.left - extent.cx) / 2;
        }
        else if (bShowTimes && rect.right - rect.left < extent.cx + 4 * m_nUnitX &&
                 rect.bottom - rect.top >= 2 * extent.cy)
        {
            textRect.left = pPiece->GetRect().left + 7 * m_nUnitX;
            textRect.top += extent.cy;
        }
        RECT drawRect = {textRect.left + 4 * m_nUnitX, textRect.top + m_nUnitY, textRect.right - m_nUnitX,
                         textRect.bottom};
        pDC->DrawText(description, &drawRect, DT_NOPREFIX);
    }
    // Takes the left edge back to the piece's own, so the frame encloses the duration strip as
    // well.
    if (!bLong)
        rect.left = pPiece->GetRect().left;

    CPen framePen(PS_SOLID, 0, m_clrFrame);
    CPen* pOldPen = pDC->SelectObject(&framePen);
    // Rectangle also fills with the current brush, so a hollow one is needed to keep the text
    // visible.
    CGdiObject* pOldBrush = pDC->SelectStockObject(HOLLOW_BRUSH);
    // A long piece is open on the side where the appointment goes on: a start piece has only its
    // left edge, a finish piece only its right, and one in between has neither.
    if (bLong && nKind != (CVrxPAppointmentPiece::kindStart | CVrxPAppointmentPiece::kindFinish))
    {
        VrxPDrawLine(pDC, rect.left, rect.top, rect.right, rect.top);
        VrxPDrawLine(pDC, rect.left, rect.bottom - m_nUnitY, rect.right, rect.bottom - m_nUnitY);
        if (nKind & CVrxPAppointmentPiece::kindStart)
            VrxPDrawLine(pDC, rect.left, rect.top, rect.left, rect.bottom);
        if (nKind & CVrxPAppointmentPiece::kindFinish)
            VrxPDrawLine(pDC, rect.right - m_nUnitX, rect.top, rect.right - m_nUnitX, rect.bottom);
    }
    else
    {
        pDC->Rectangle(&rect);
    }
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    pDC->SetTextColor(clrOldText);
}

void CVrxPPlannerPrintDay::PrintPage(CDC* pDC, CPrintInfo* pInfo)
{
    CVrxPPlannerPrint::PrintPage(pDC, pInfo);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(&m_fontBase);
    // Grows with each band painted below, so that the outline encloses the bands and the time
    // scale too.
    RECT frame = m_rectClient;
    PaintDays(pDC);
    // Has to follow PaintDays, which fills the strips the bars are drawn in.
    PaintMultiDayBars(pDC);
    // The band is filled before the appointments are painted, or it would cover the long ones
    // lying in it.
    if (m_nAllDayBandHeight != 0)
    {
        const RECT band = {m_rectClient.left, m_rectClient.top - m_nAllDayBandHeight, m_rectClient.right,
                           m_rectClient.top};
        PaintAllDayBand(pDC, band);
        frame.top = band.top;
    }
    PaintAppointments(pDC, m_rectClient, COleDateTime());
    if (!::IsRectEmpty(&m_rectTimeScale))
    {
        PaintTimeScale(pDC, m_rectTimeScale);
        frame.left = m_rectTimeScale.left;
    }
    if (m_nCaptionBandHeight != 0)
    {
        const int nBottom = m_rectClient.top - m_nAllDayBandHeight;
        const RECT band = {m_rectClient.left, nBottom - m_nCaptionBandHeight, m_rectClient.right, nBottom};
        PaintDayCaptions(pDC, band);
        frame.top = band.top;
    }
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);
    // Drawn last so that no band fill can cover the outline.
    OutlineGrid(pDC, frame);
}
