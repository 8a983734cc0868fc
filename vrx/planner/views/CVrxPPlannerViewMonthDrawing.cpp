// The month view's painting: grid lines, day cells with their captions and
// the strip of weekday names.

#include "views/CVrxPPlannerViewMonth.h"

#include "control/CVrxPPlannerManagerCtrl.h"

#include "gdi/CDC.h"
#include "gdi/CPen.h"
#include "themes/CVrxPVisualManager.h"

namespace
{
// Paints the grid from the rectangles that the layout left in m_dayCells, so an empty list draws
// neither days nor weekday names. Draw paints cells first, then the strip, appointments and
// overflow marks, so that later parts land on top. DrawDays hands each day's state to the visual
// manager before painting its cell and clears it at the end. Dates become text through FormatDate,
// in the user's locale, with an empty string for a date that cannot be converted.
CString FormatDate(const COleDateTime& date, const char* pszPicture)
{
    SYSTEMTIME time = {};
    if (!date.GetAsSystemTime(time))
        return CString();
    char szText[260] = {};
    if (::GetDateFormatA(LOCALE_USER_DEFAULT, 0, &time, pszPicture, szText, sizeof(szText)) == 0)
        return CString();
    return CString(szText);
}
}

void CVrxPPlannerViewMonth::Draw(CDC* pDC, const RECT& rect)
{
    DrawDays(pDC, m_rectView);
    // The height stays 0 until LayoutHeader has run. The strip is placed from rect.top because
    // m_rectView.top already lies below it.
    if (m_nHeaderHeight != 0)
        DrawWeekdayHeader(pDC, RECT{m_rectView.left, rect.top, rect.right, rect.top + m_nHeaderHeight});
    DrawAppointments(pDC, RECT{}, COleDateTime(0.0));
    DrawOverflowMarks(pDC);
    AfterPaint();
}

void CVrxPPlannerViewMonth::DrawHeaderBackground(CDC* pDC, const RECT& rect, int nStep)
{
    // Columns repeat every cell width plus one pixel for the grid line, while the caller passes
    // the bare width.
    CVrxPPlannerView::DrawHeaderBackground(pDC, rect, nStep + 1);
}

CString CVrxPPlannerViewMonth::DayCaptionText(CDC* pDC, const COleDateTime& day, bool bFirstShown, int nWidth) const
{
    const bool bFirstOfMonth = day.GetDay() == 1;
    if (!bFirstShown && !bFirstOfMonth)
        return FormatDate(day, "d");
    const bool bNewYear = bFirstOfMonth && day.GetMonth() == 1;
    // In an English locale 1 January 2025 reads "1 January 2025", or "1 Jan 25" when that leaves
    // less than 4 pixels spare; 1 March reads "1 March" or "1 Mar".
    const CString strLong = FormatDate(day, bNewYear ? "d MMMM yyyy" : "d MMMM");
    if (pDC->GetTextExtent(strLong).cx <= nWidth - 4)
        return strLong;
    return FormatDate(day, bNewYear ? "d MMM yy" : "d MMM");
}

void CVrxPPlannerViewMonth::DrawDays(CDC* pDC, const RECT& rect)
{
    const int nDays = static_cast<int>(m_dayCells.size());
    const int nWeeks = nDays / 7;
    if (nWeeks == 0 || pDC == nullptr)
        return;
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    const COleDateTime today = DateOnly(CVrxPPlannerManagerCtrl::Now());

    CPen pen(PS_SOLID, 1, pLook != nullptr ? pLook->QueryPlannerLineColor(this) : RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    int nSaturday = -1;
    for (int k = 0; k + 1 < 7; ++k)
    {
        // Two neighbouring days with the same right edge are stacked, which marks a shared
        // weekend. With Monday first this finds k = 5; without sharing nSaturday stays -1.
        if (m_dayCells[static_cast<size_t>(k)].right == m_dayCells[static_cast<size_t>(k + 1)].right)
        {
            nSaturday = k;
            break;
        }
    }
    for (int k = 1; k < 7; ++k)
    {
        const RECT& cell = m_dayCells[static_cast<size_t>(k)];
        // Cells end a pixel before the next column starts, and the line fills that gap.
        pDC->MoveTo(cell.left - 1, rect.top);
        pDC->LineTo(cell.left - 1, rect.bottom);
    }
    for (int r = 0; r < nWeeks; ++r)
    {
        // The row's last day reaches the row's bottom, since the upper half of a shared cell
        // cannot come last in a week.
        const RECT& last = m_dayCells[static_cast<size_t>(r * 7 + 6)];
        pDC->MoveTo(rect.left, last.bottom);
        pDC->LineTo(rect.right, last.bottom);
        if (nSaturday >= 0)
        {
            const RECT& saturday = m_dayCells[static_cast<size_t>(r * 7 + nSaturday)];
            // Separates Saturday from the Sunday below it.
            pDC->MoveTo(saturday.left, saturday.bottom);
            pDC->LineTo(saturday.right, saturday.bottom);
        }
    }
    // The local pen is destroyed on return, and GDI must not have it selected in the device
    // context then.
    pDC->SelectObject(pOldPen);

    for (int i = 0; i < nDays; ++i)
    {
        const RECT& cell = m_dayCells[static_cast<size_t>(i)];
        // A cell this low has no room for its caption, so it is left unpainted.
        if (cell.bottom - cell.top < m_nRowHeight - 2)
            continue;
        const COleDateTime day = m_dtRangeStart + COleDateTimeSpan(i, 0, 0, 0);
        const bool bToday = IsSameDay(day, today);
        const bool bSelected = IsDateSelected(day);
        if (pLook != nullptr)
        {
            pLook->SetPlannerDayState(bToday, bSelected);
            pLook->SetPlannerDrawDate(day.m_dt);
        }
        // Odd and even months get different backgrounds, so neighbouring months stand apart,
        // December and January included.
        PaintDayCell(pDC, cell, day.GetMonth() % 2 != 0);
        const RECT caption = {cell.left, cell.top, cell.right, cell.top + m_nRowHeight + (bToday ? 0 : 1)};
        const CString strText = DayCaptionText(pDC, day, i == 0, cell.right - cell.left);
        if (pLook != nullptr)
            pLook->SetPlannerDrawFlag(FALSE);
        const COLORREF color = PaintDayCaptionBack(pDC, caption, bToday, bSelected, true);
        DrawCaptionText(pDC, caption, strText, color, DT_RIGHT, bToday && bSelected);
    }
    // The look keeps a day's state until told otherwise: the last day's
    // must not colour what other views paint next.
    if (pLook != nullptr)
    {
        pLook->SetPlannerDayState(FALSE, FALSE);
        pLook->SetPlannerDrawDate(0);
    }
}

void CVrxPPlannerViewMonth::DrawWeekdayHeader(CDC* pDC, const RECT& rect)
{
    if (m_dayCells.empty() || pDC == nullptr)
        return;
    const int w = m_dayCells.front().right - m_dayCells.front().left;
    DrawHeaderBackground(pDC, rect, w);
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    const bool bShares = m_bWeekendShares != 0;
    // Any week would do here, as the dates serve just to produce weekday names in column order.
    const COleDateTime first = WeekStartOf(m_dtCurrent, WeekStartWeekday());
    RECT cell = {rect.left, rect.top, rect.left + w, rect.bottom};
    for (int k = 0; k < 7; ++k)
    {
        const COleDateTime day = first + COleDateTimeSpan(k, 0, 0, 0);
        const int nWeekday = day.GetDayOfWeek();
        CString strName;
        // Sunday is skipped without moving the cell on, because Saturday's heading, such as
        // "Sat/Sun", already names both. Seven days thus fill six headings.
        if (bShares && nWeekday == 1)
            continue;
        if (bShares && nWeekday == 7)
            strName = FormatDate(day, "ddd") + "/" + FormatDate(day + COleDateTimeSpan(1, 0, 0, 0), "ddd");
        else
            strName = FormatDate(day, m_strCaptionFormat.IsEmpty() ? "ddd" : static_cast<LPCSTR>(m_strCaptionFormat));
        if (pLook != nullptr)
            pLook->SetPlannerDrawFlag(TRUE);
        const COLORREF color = PaintDayCaptionBack(pDC, cell, false, false, false);
        DrawCaptionText(pDC, cell, strName, color, DT_CENTER, false);
        ::OffsetRect(&cell, w + 1, 0);
    }
}
