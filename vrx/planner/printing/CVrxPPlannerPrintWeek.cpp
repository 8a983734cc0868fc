/*
 * Prints one week as six boxes in two columns, with Saturday and Sunday splitting one of them. The
 * range is always seven days, and the layout turns the six boxes into seven rectangles in date
 * order. Appointment layout and painting match these to the days by index, and both do nothing
 * when the counts differ.
 */
#include "printing/CVrxPPlannerPrintWeek.h"

#include "CVrxPAppointment.h"
#include "CVrxPPlannerView.h"
#include "VrxPPlannerDates.h"
#include "control/CVrxPPlannerManagerCtrl.h"

#include "gdi/CDC.h"

IMPLEMENT_DYNCREATE(CVrxPPlannerPrintWeek, CVrxPPlannerPrint)

CVrxPPlannerPrintWeek::CVrxPPlannerPrintWeek() : m_bOptionFlag(1)
{
}

void CVrxPPlannerPrintWeek::SetOptionFlag(bool bFlag)
{
    m_bOptionFlag = bFlag ? 1 : 0;
}

bool CVrxPPlannerPrintWeek::OptionFlag() const
{
    return m_bOptionFlag != 0;
}

void CVrxPPlannerPrintWeek::SetRangeFromDate(const COleDateTime& date)
{
    // The weekend shares a box, so a Sunday start is printed from Monday.
    int nWeekday = CVrxPPlannerManagerCtrl::FirstWeekday() + 1;
    if (nWeekday == 1)
        nWeekday = 2;
    // For Tuesday 12 May 2026 and a Monday or Sunday start, this gives 11 May to the end of 17
    // May.
    m_dtRangeStart = CVrxPPlannerView::WeekStartOf(date, nWeekday);
    m_dtRangeEnd = m_dtRangeStart + COleDateTimeSpan(6, 23, 59, 59);
}

void CVrxPPlannerPrintWeek::CaptionFormats(std::vector<CString>& formats) const
{
    formats.clear();
    formats.push_back("dddd d MMMM");
    formats.push_back("dddd d MMM");
    formats.push_back("ddd d MMM");
    formats.push_back("ddd d");
}

CString CVrxPPlannerPrintWeek::PageHeaderText() const
{
    // The year appears only when the week crosses into a new one, as in 28 December 2026 to 3
    // January 2027.
    const char* pszPicture = m_dtRangeStart.GetYear() == m_dtRangeEnd.GetYear() ? "d MMMM" : "d MMMM yyyy";
    return FormatDate(m_dtRangeStart, pszPicture) + " -\r" + FormatDate(m_dtRangeEnd, pszPicture);
}

void CVrxPPlannerPrintWeek::LayoutDays()
{
    const int nWidth = (m_rectClient.right - m_rectClient.left) / 2;
    const int nHeight = (m_rectClient.bottom - m_rectClient.top) / 3;
    // The same change from Sunday to Monday as in SetRangeFromDate; the two must agree, or the
    // boxes would stand for other days than the range.
    int nFirst = CVrxPPlannerManagerCtrl::FirstWeekday();
    if (nFirst == 0)
        nFirst = 1;
    RECT box = {m_rectClient.left, m_rectClient.top, m_rectClient.left + nWidth, m_rectClient.top + nHeight};
    for (int i = 0; i < 6; ++i)
    {
        // The two gaps above have moved the left column's third box down, so its bottom is set: in
        // a height of 300 with a unit of 2 it runs from 204 to 300. The next box is built anew, so
        // this height is not carried over.
        if (i == 2)
            box.bottom = m_rectClient.bottom;
        if (i == 3)
            box = {m_rectClient.left + nWidth + m_nUnitX, m_rectClient.top, m_rectClient.right,
                   m_rectClient.top + nHeight};
        // Weekdays count from 0 for Sunday, so 6 is Saturday. With nFirst from 1 to 6 exactly one
        // i meets this, the sixth box for a Monday start, and six boxes give seven rectangles.
        if (nFirst + i == 6)
        {
            RECT saturday = box;
            saturday.bottom = box.top + (box.bottom - box.top) / 2;
            RECT sunday = box;
            sunday.top = saturday.bottom + m_nUnitY;
            m_dayRects.push_back(saturday);
            m_dayRects.push_back(sunday);
        }
        else
        {
            m_dayRects.push_back(box);
        }
        ::OffsetRect(&box, 0, nHeight + m_nUnitY);
    }
}

// Rows are counted afresh for each day, so an appointment over several days may stand in a
// different row on each. The first row of a box is left to the date caption.
void CVrxPPlannerPrintWeek::LayoutAppointments()
{
    const int nDays = DayCount();
    if (m_appointments.empty() || static_cast<int>(m_dayRects.size()) != nDays)
        return;
    for (CVrxPAppointment* pAppointment : m_appointments)
        pAppointment->ClearPrintRects();
    const int nPitch = m_nRowHeight + 2 * m_nUnitY;
    COleDateTime day = m_dtRangeStart;
    for (int i = 0; i < nDays; ++i, day += VrxPOneDay)
    {
        RECT area = m_dayRects[i];
        area.top += m_nRowHeight + 2 * m_nUnitY;
        area.left += m_nUnitX;
        area.right -= m_nUnitX;
        int nRow = 0;
        for (CVrxPAppointment* pAppointment : m_appointments)
        {
            if (!CVrxPPlannerView::IsAppointmentOnDay(pAppointment, day))
                continue;
            const int nTop = area.top + nRow * nPitch;
            const RECT rect = {area.left, nTop, area.right, nTop + m_nRowHeight};
            pAppointment->SetPrintRect(rect, day);
            ++nRow;
        }
        ClipAppointmentsToDay(day, area, true);
    }
}

void CVrxPPlannerPrintWeek::PaintDays(CDC* pDC)
{
    const int nDays = DayCount();
    if (static_cast<int>(m_dayRects.size()) != nDays)
        return;
    COleDateTime day = m_dtRangeStart;
    for (int i = 0; i < nDays; ++i, day += VrxPOneDay)
    {
        const RECT& box = m_dayRects[i];
        const RECT caption = {box.left, box.top, box.right, box.top + m_nRowHeight};
        PaintDateCaption(pDC, caption, day, false, true, &m_brushCaption);
    }
    CPen* pOldPen = pDC->SelectObject(&m_penLine);
    pDC->MoveTo(m_dayRects[0].right, m_rectClient.top);
    pDC->LineTo(m_dayRects[0].right, m_rectClient.bottom);
    // Each line lies in the gap above a box, which also parts Sunday from Saturday. Boxes at the
    // top of a column have no gap above them and are skipped.
    for (int i = 1; i < nDays; ++i)
    {
        const RECT& box = m_dayRects[i];
        if (box.top == m_rectClient.top)
            continue;
        pDC->MoveTo(box.left, box.top - m_nUnitY);
        pDC->LineTo(box.right, box.top - m_nUnitY);
    }
    pDC->SelectObject(pOldPen);
}

void CVrxPPlannerPrintWeek::PrintPage(CDC* pDC, CPrintInfo* pInfo)
{
    CVrxPPlannerPrint::PrintPage(pDC, pInfo);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(&m_fontBase);
    // Captions and lines go down first, so that the appointments are drawn over them.
    PaintDays(pDC);
    const RECT noClip = {};
    PaintAppointments(pDC, noClip, COleDateTime());
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);
    OutlineGrid(pDC, m_rectClient);
}
