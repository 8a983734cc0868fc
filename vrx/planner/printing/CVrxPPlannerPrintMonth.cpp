/*
 * Prints a range of whole weeks as a grid of day cells, with the appointments as rows inside them.
 * A date fixes the range, and the range and the client rectangle give one rectangle per day in
 * date order. Appointment layout and painting then walk those rectangles by index while stepping
 * the date along. The weekend flag decides the start of the week, the number of columns and the
 * lines painted, so it has to keep one value from range to painting.
 */
#include "printing/CVrxPPlannerPrintMonth.h"

#include "CVrxPAppointment.h"
#include "CVrxPPlannerView.h"
#include "VrxPPlannerDates.h"
#include "control/CVrxPPlannerManagerCtrl.h"
#include "foundation/CVrxPGlobals.h"

#include "gdi/CDC.h"
#include "printing/CPrintInfo.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVrxPPlannerPrintMonth, CVrxPPlannerPrint)

namespace
{
bool HasPrintPieces(const CVrxPAppointment* pAppointment)
{
    return pAppointment->GetPrintPieces().GetCount() > 0;
}
} // namespace

// The weekend shares a cell until told otherwise. A band height of zero means that no band is
// reserved, and PrintPage then paints no weekday names.
CVrxPPlannerPrintMonth::CVrxPPlannerPrintMonth() : m_nWeekdayBandHeight(0), m_bOptionFlag(1), m_bWeekendShares(1)
{
}

void CVrxPPlannerPrintMonth::SetWeekendSharesCell(bool bShares)
{
    m_bWeekendShares = bShares ? 1 : 0;
}

bool CVrxPPlannerPrintMonth::WeekendSharesCell() const
{
    return m_bWeekendShares != 0;
}

void CVrxPPlannerPrintMonth::SetOptionFlag(bool bFlag)
{
    m_bOptionFlag = bFlag ? 1 : 0;
}

bool CVrxPPlannerPrintMonth::OptionFlag() const
{
    return m_bOptionFlag != 0;
}

// With a Sunday start, Saturday and Sunday would stand at opposite ends of the row and could not
// share a cell; Monday puts them next to each other.
int CVrxPPlannerPrintMonth::WeekStartWeekday() const
{
    const int nWeekday = CVrxPPlannerManagerCtrl::FirstWeekday() + 1;
    return m_bWeekendShares && nWeekday == 1 ? 2 : nWeekday;
}

void CVrxPPlannerPrintMonth::SetRangeFromDate(const COleDateTime& date)
{
    // A range that already covers two weeks or more is kept; an unset or shorter one is replaced
    // by the month of the date. A zero m_dt marks an end not yet set.
    if (m_dtRangeStart.m_dt != 0 && m_dtRangeEnd.m_dt != 0 &&
        CVrxPPlannerView::DaysBetween(m_dtRangeStart, m_dtRangeEnd) + 1 >= 14)
        return;
    const COleDateTime first(date.GetYear(), date.GetMonth(), 1, 0, 0, 0);
    // For 12 May 2026 and a Monday start this gives 27 April to the end of 31 May, 35 days.
    m_dtRangeStart = CVrxPPlannerView::WeekStartOf(first, WeekStartWeekday());
    m_dtRangeEnd = m_dtRangeStart + COleDateTimeSpan(34, 23, 59, 59);
}

void CVrxPPlannerPrintMonth::CaptionFormats(std::vector<CString>& formats) const
{
    formats.push_back("dddd");
    formats.push_back("ddd");
}

CString CVrxPPlannerPrintMonth::PageHeaderText() const
{
    // A week that only starts or ends in a neighbouring month does not name it.
    COleDateTime first = m_dtRangeStart;
    // For 27 April to 31 May, a week on from the start is 4 May, another month, so the start moves
    // there. The end stays, as 24 May is still May, and the text is just "May 2026".
    if ((first + COleDateTimeSpan(7, 0, 0, 0)).GetMonth() != first.GetMonth())
        first += COleDateTimeSpan(7, 0, 0, 0);
    COleDateTime last = m_dtRangeEnd;
    if ((last - COleDateTimeSpan(7, 0, 0, 0)).GetMonth() != last.GetMonth())
        last -= COleDateTimeSpan(7, 0, 0, 0);
    CString text = FormatDate(first, "MMMM yyyy");
    if (first.GetMonth() != last.GetMonth())
    {
        text += " -\r";
        text += FormatDate(last, "MMMM yyyy");
    }
    return text;
}

// Keeps the height it takes off the top, because PrintPage finds the band again by going up that
// far from m_rectClient.top.
void CVrxPPlannerPrintMonth::ReserveBands(CDC*, RECT& clientRect)
{
    m_nWeekdayBandHeight = m_nRowHeight;
    clientRect.top += m_nWeekdayBandHeight;
}

// Appends seven rectangles per week even when a shared weekend leaves six columns, so that day i
// of the range is always entry i.
void CVrxPPlannerPrintMonth::LayoutDays()
{
    const int nWidth = m_rectClient.right - m_rectClient.left;
    const int nHeight = m_rectClient.bottom - m_rectClient.top;
    const int nWeeks = DayCount() / 7;
    if (nWeeks <= 0)
        return;
    // The gap of one unit comes out of each rounded share: a width of 700 with seven columns and a
    // unit of 2 gives cells 98 wide, starting every 100.
    const int nColumn =
        CVrxPPlannerView::RoundToNearest(nWidth / (m_bWeekendShares ? 6.0 : 7.0)) - m_nUnitX;
    const int nCell = CVrxPPlannerView::RoundToNearest(static_cast<double>(nHeight) / nWeeks) - m_nUnitY;
    int nFirst = CVrxPPlannerManagerCtrl::FirstWeekday();
    if (m_bWeekendShares && nFirst == 0)
        nFirst = 1;
    for (int w = 0; w < nWeeks; ++w)
    {
        const int nTop = m_rectClient.top + w * (nCell + m_nUnitY);
        // The last week takes up the rounding. A height of 502 with five weeks and a unit of 2
        // gives cells of 98, but the fifth runs from 400 to 502.
        const int nBottom = w == nWeeks - 1 ? m_rectClient.bottom : nTop + nCell;
        int nLeft = m_rectClient.left;
        RECT saturday = {};
        for (int k = 0; k < 7; ++k)
        {
            // With a shared weekend, -1 is Saturday and 0 is Sunday, k 5 and 6 for a Monday start.
            // Sunday is never first there, so Saturday's rectangle is ready when Sunday copies its
            // sides.
            const int o = nFirst + k - 7;
            RECT cell = {nLeft, nTop, nLeft + nColumn, nBottom};
            bool bAdvance = true;
            if (m_bWeekendShares && o == -1)
            {
                // Saturday takes the upper half and leaves nLeft alone, so that Sunday stays in
                // its column. At k 5 that column is the last and stretches to the right edge.
                cell.bottom = cell.top + nCell / 2;
                if (k == 5)
                    cell.right = m_rectClient.right;
                saturday = cell;
                bAdvance = false;
            }
            else if (m_bWeekendShares && o == 0)
            {
                cell.left = saturday.left;
                cell.right = saturday.right;
                cell.top = saturday.bottom + m_nUnitY;
                cell.bottom = nBottom;
            }
            else if (!m_bWeekendShares && k == 6)
            {
                cell.right = m_rectClient.right;
            }
            m_dayRects.push_back(cell);
            if (bAdvance)
                nLeft += nColumn + m_nUnitX;
        }
    }
}

// Gives each appointment a row in every day it falls on, lowest free row first, in the order of
// m_appointments. Nothing is cleared or placed unless there is one rectangle per day.
void CVrxPPlannerPrintMonth::LayoutAppointments()
{
    const int nDays = DayCount();
    if (m_appointments.empty() || static_cast<int>(m_dayRects.size()) != nDays)
        return;
    const int nPitch = m_nRowHeight + 2 * m_nUnitY;
    for (CVrxPAppointment* pAppointment : m_appointments)
        pAppointment->ClearPrintRects();
    COleDateTime day = m_dtRangeStart;
    for (int i = 0; i < nDays; ++i, day += VrxPOneDay)
    {
        const RECT& cell = m_dayRects[i];
        RECT area = cell;
        area.top += m_nRowHeight + 2 * m_nUnitY;
        area.left += m_nUnitX;
        area.right -= m_nUnitX;
        // Equal tops mean the same week row as the day before. An equal top with a different
        // bottom picks out Saturday in a shared cell, whose half ends above Friday's.
        const bool bSameTop = i == 0 || cell.top == m_dayRects[i - 1].top;
        const bool bSameBottom = i == 0 || cell.bottom == m_dayRects[i - 1].bottom;
        std::vector<int> used;
        for (CVrxPAppointment* pAppointment : m_appointments)
        {
            if (!CVrxPPlannerView::IsAppointmentOnDay(pAppointment, day))
                continue;
            const bool bLong = IsLongAppointment(pAppointment);
            int nRow = 0;
            while (std::find(used.begin(), used.end(), nRow) != used.end())
                ++nRow;
            RECT rect = {area.left, area.top + nRow * nPitch, area.right, area.top + nRow * nPitch + m_nRowHeight};
            // A bar keeps its row along a week row.
            if (i > 0 && bSameTop && bLong && HasPrintPieces(pAppointment))
            {
                // A bar in row 1 on Tuesday stays there on Wednesday even if row 0 is free.
                const RECT previous = pAppointment->GetPrintRect(day - VrxPOneDay);
                if (!::IsRectEmpty(&previous) && previous.top != rect.top)
                {
                    rect.top = previous.top;
                    rect.bottom = previous.bottom;
                }
            }
            // For example a timed appointment from 22:00 to 02:00, which falls on two days without
            // being a bar.
            const bool bOverMidnight = !bLong && !CVrxPPlannerView::IsSameDay(pAppointment->GetStart(),
                                                                             pAppointment->GetFinish());
            RECT inside = {};
            // A rectangle that touches the cell's lower edge does not count as inside. A long bar
            // that does fit runs on into Saturday without a new piece.
            const bool bWhollyInside = ::IntersectRect(&inside, &rect, &cell) && ::EqualRect(&inside, &rect) &&
                                       rect.bottom < cell.bottom;
            if (((bSameTop && !bSameBottom) || bOverMidnight) && HasPrintPieces(pAppointment) &&
                !(bWhollyInside && bLong))
            {
                // Registered a unit lower first, so that the day starts a new piece.
                RECT lower = rect;
                ::OffsetRect(&lower, 0, m_nUnitY);
                pAppointment->SetPrintRect(lower, day);
            }
            pAppointment->SetPrintRect(rect, day);
            // Taken from the final rectangle, since a bar that kept its row may not sit in nRow:
            // with a pitch of 20, a top 40 below the area is row 2.
            used.push_back((rect.top - area.top) / nPitch);
        }
        ClipAppointmentsToDay(day, area, true);
    }
}

void CVrxPPlannerPrintMonth::PaintDays(CDC* pDC)
{
    const int nCells = static_cast<int>(m_dayRects.size());
    if (nCells < 7)
        return;
    CPen pen(PS_SOLID, 0, VrxPGlobals().colorButtonText);
    CPen* pOldPen = pDC->SelectObject(&pen);
    int nShared = 0;
    // Two neighbouring days with the same right edge are Saturday and Sunday in one cell. The
    // first week's answer serves for every week, as all are laid out alike.
    for (int k = 1; k < 7; ++k)
    {
        if (m_dayRects[k].right == m_dayRects[k - 1].right)
        {
            nShared = k - 1;
            break;
        }
    }
    for (int k = 1; k < 7; ++k)
    {
        const int x = m_dayRects[k].left - m_nUnitX;
        pDC->MoveTo(x, m_rectClient.top);
        pDC->LineTo(x, m_rectClient.bottom);
    }
    for (int w = 0; w < nCells / 7; ++w)
    {
        // The seventh day reaches the week's lower edge in both layouts, also as the lower half of
        // a shared cell.
        const int y = m_dayRects[7 * w + 6].bottom;
        pDC->MoveTo(m_rectClient.left, y);
        pDC->LineTo(m_rectClient.right, y);
        if (m_bWeekendShares)
        {
            const RECT& saturday = m_dayRects[7 * w + nShared];
            pDC->MoveTo(saturday.left, saturday.bottom);
            pDC->LineTo(saturday.right, saturday.bottom);
        }
    }
    // The local pen has to leave the device context before its destructor deletes it.
    pDC->SelectObject(pOldPen);

    // In print preview the attribute context stands for the printer while m_hDC draws on the
    // screen, so measuring here gives printed widths.
    const HDC hAttrib = pDC->m_hAttribDC != nullptr ? pDC->m_hAttribDC : pDC->m_hDC;
    COleDateTime day = m_dtRangeStart;
    for (int i = 0; i < nCells; ++i, day += VrxPOneDay)
    {
        const RECT& cell = m_dayRects[i];
        const bool bOtherMonth = day.GetMonth() != m_dtCurrent.GetMonth();
        RECT caption = cell;
        if (m_nRowHeight <= cell.bottom - cell.top + 2 * m_nUnitY)
            caption.bottom = caption.top + m_nRowHeight + m_nUnitY;
        // The first cell and each first of a month name the month. Where "1 January 2027" is too
        // wide it becomes "1 Jan 27".
        const bool bNamesMonth = i == 0 || day.GetDay() == 1;
        const bool bNewYear = day.GetDay() == 1 && day.GetMonth() == 1;
        CString picture = bNamesMonth ? "d MMMM" : "d";
        if (bNamesMonth && bNewYear)
            picture += " yyyy";
        CString text = FormatDate(day, picture);
        SIZE size = {};
        ::GetTextExtentPoint32A(hAttrib, text, text.GetLength(), &size);
        if (size.cx > cell.right - cell.left - 4 * m_nUnitX)
            text = FormatDate(day, bNewYear ? "d MMM yy" : "d MMM");
        PaintCaption(pDC, caption, text, false, true, bOtherMonth ? &m_brushOtherMonth : &m_brushCaption);
    }
}

void CVrxPPlannerPrintMonth::PaintWeekdayNames(CDC* pDC, const RECT& band)
{
    if (m_dayRects.empty())
        return;
    const int nWidth = m_dayRects[0].right - m_dayRects[0].left;
    FillCaptionBand(pDC, band, nWidth);
    // The week of the current date serves for the names; it starts by the same rule as the cells,
    // so each name stands over its column.
    COleDateTime day = CVrxPPlannerView::WeekStartOf(m_dtCurrent, WeekStartWeekday());
    const int nNames = m_bWeekendShares ? 6 : 7;
    RECT rect = {band.left, band.top, band.left + nWidth, band.bottom};
    for (int i = 0; i < nNames; ++i, day += VrxPOneDay)
    {
        CString name;
        // GetDayOfWeek: 1 Sunday .. 7 Saturday.
        if (m_bWeekendShares && day.GetDayOfWeek() == 7)
        {
            // One name stands for both days and the date skips one, so six names cover the week.
            name = FormatDate(day, "ddd") + "/" + FormatDate(day + VrxPOneDay, "ddd");
            day += VrxPOneDay;
        }
        else
        {
            name = FormatDate(day, m_strCaptionFormat);
        }
        PaintCaption(pDC, rect, name, true, true, &m_brushCaption);
        ::OffsetRect(&rect, nWidth + m_nUnitX, 0);
    }
}

void CVrxPPlannerPrintMonth::PrintPage(CDC* pDC, CPrintInfo* pInfo)
{
    CVrxPPlannerPrint::PrintPage(pDC, pInfo);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(&m_fontBase);
    PaintDays(pDC);
    RECT band = {m_rectClient.left, m_rectClient.top - m_nWeekdayBandHeight, m_rectClient.right, m_rectClient.top};
    if (m_nWeekdayBandHeight != 0)
        PaintWeekdayNames(pDC, band);
    const RECT noClip = {};
    PaintAppointments(pDC, noClip, COleDateTime());
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);
    // The outline starts at the top of the band, so that it takes in the weekday names.
    const RECT grid = {m_rectClient.left, band.top, m_rectClient.right, m_rectClient.bottom};
    OutlineGrid(pDC, grid);
}
