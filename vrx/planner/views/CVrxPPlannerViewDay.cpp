// The day view's dates, scrolling, hit codes, the date under the pointer,
// its marks and the minute timer of the current-time marker.

#include "views/CVrxPPlannerViewDay.h"

#include "CVrxPAppointment.h"
#include "control/CVrxPPlannerManagerCtrl.h"

#include "gdi/CDC.h"

#include <ole2.h>

// Shows one or more whole days as rows of Step() minutes beside a time bar. The range runs from
// midnight to 23:59:59 of its last day, and SetCurrentDate moves it without changing the number of
// days. Scroll positions count rows, and DateFromPoint combines them with the row height to turn a
// point into a time. Working hours and the time scale are read from the control, so what depends
// on them must follow attachment, and the minute timer must stop before the control is let go.
IMPLEMENT_DYNCREATE(CVrxPPlannerViewDay, CVrxPPlannerView)

CVrxPPlannerViewDay::CVrxPPlannerViewDay()
    : m_rectTimeBar{}, m_nCaptionHeight(0), m_nAllDayHeight(0), m_dtNow(0.0), m_nNowTimer(0)
{
    // The base starts both ends at the same moment; this makes the range one full day.
    m_dtRangeEnd = m_dtRangeStart + COleDateTimeSpan(0, 23, 59, 59);
}

CVrxPPlannerViewDay::~CVrxPPlannerViewDay()
{
    StopNowTimer();
}

void CVrxPPlannerViewDay::StopNowTimer()
{
    if (m_nNowTimer == 0)
        return;
    if (m_pControl != nullptr && m_pControl->GetSafeHwnd() != nullptr)
        m_pControl->KillTimer(nowTimerId);
    m_nNowTimer = 0;
}

int CVrxPPlannerViewDay::Step() const
{
    return MinutesPerScaleStep(m_pControl != nullptr ? m_pControl->TimeScale() : 0);
}

namespace
{
int HourOf(double dValue)
{
    return static_cast<int>(dValue);
}

// Hours are stored as hour and minutes around the decimal point, so 9.2 means 9:20. In binary the
// fraction times 100 comes to just under 20, and the added 0.05 keeps the cast from cutting it to
// 19.
int MinutesOf(double dValue)
{
    return static_cast<int>((dValue - HourOf(dValue)) * 100 + 0.05);
}
}

int CVrxPPlannerViewDay::WorkStartHour() const
{
    // Without a control the working day runs from 9:00 to 18:00.
    return m_pControl != nullptr ? HourOf(m_pControl->FirstWorkingHour()) : 9;
}

int CVrxPPlannerViewDay::WorkEndHour() const
{
    return m_pControl != nullptr ? HourOf(m_pControl->LastWorkingHour()) : 18;
}

int CVrxPPlannerViewDay::WorkStartMinutes() const
{
    return m_pControl != nullptr ? MinutesOf(m_pControl->FirstWorkingHour()) : 0;
}

int CVrxPPlannerViewDay::WorkEndMinutes() const
{
    return m_pControl != nullptr ? MinutesOf(m_pControl->LastWorkingHour()) : 0;
}

// The opposite of the long test in DrawAppointment: a timed appointment is neither all-day nor
// long.
bool CVrxPPlannerViewDay::IsTimed(const CVrxPAppointment* pAppointment) const
{
    return !(pAppointment->IsAllDay() || pAppointment->IsLong());
}

bool CVrxPPlannerViewDay::IsNowShown() const
{
    const COleDateTime now = CVrxPPlannerManagerCtrl::Now();
    return m_dtRangeStart <= now && now <= m_dtRangeEnd;
}

// Rounds the start of work down to its row. With a step of 30, work from 9:45 gives the row from
// 9:30:00 to 9:59:59.
void CVrxPPlannerViewDay::FirstWorkingRow(const COleDateTime& day, COleDateTime& start, COleDateTime& end) const
{
    const int nStep = Step();
    start = DateOnly(day) + COleDateTimeSpan(0, WorkStartHour(), nStep * (WorkStartMinutes() / nStep), 0);
    end = start + COleDateTimeSpan(0, 0, nStep - 1, 59);
}

// Shifts the range by one day towards a current date that lies outside it, however far away that
// is.
void CVrxPPlannerViewDay::RangeStartFor(COleDateTime& start, const COleDateTime&) const
{
    if (m_dtCurrent < m_dtRangeStart)
        start = m_dtRangeStart - COleDateTimeSpan(1, 0, 0, 0);
    else if (m_dtCurrent > m_dtRangeEnd)
        start = m_dtRangeStart + COleDateTimeSpan(1, 0, 0, 0);
    else
        start = m_dtRangeStart;
}

void CVrxPPlannerViewDay::NextRangeStart(COleDateTime& date) const
{
    date = m_dtRangeStart + COleDateTimeSpan(1, 0, 0, 0);
}

void CVrxPPlannerViewDay::PreviousRangeStart(COleDateTime& date) const
{
    date = m_dtRangeStart - COleDateTimeSpan(1, 0, 0, 0);
}

void CVrxPPlannerViewDay::SetCurrentDate(const COleDateTime& date)
{
    // One less than the count, as the last day is added to the start: three shown days give 2. The
    // range is set before the base call, which clamps its selection to it.
    const int nDays = ShownDayCount() - 1;
    m_dtRangeStart = DateOnly(date);
    m_dtRangeEnd = m_dtRangeStart + COleDateTimeSpan(nDays, 23, 59, 59);
    CVrxPPlannerView::SetCurrentDate(m_dtRangeStart);
}

// Both fields are stored first because SetCurrentDate takes the number of days from them. It then
// trims the start to midnight and stretches the end to 23:59:59.
void CVrxPPlannerViewDay::SetShownRange(const COleDateTime& start, const COleDateTime& end)
{
    m_dtRangeStart = start;
    m_dtRangeEnd = end;
    SetCurrentDate(start);
}

// Takes over the previous view's date but starts again with a single day. The range is set before
// the base reloads the appointments.
void CVrxPPlannerViewDay::AttachToControl(CVrxPPlannerManagerCtrl* pControl, CVrxPPlannerView* pPrevious)
{
    if (IsAttached() || pControl == nullptr)
        return;
    if (pPrevious != nullptr)
        m_dtCurrent = pPrevious->CurrentDate();
    m_dtRangeStart = DateOnly(m_dtCurrent);
    m_dtRangeEnd = m_dtRangeStart + COleDateTimeSpan(0, 23, 59, 59);
    CVrxPPlannerView::AttachToControl(pControl, nullptr);
    COleDateTime start;
    COleDateTime end;
    // Must follow the base call: before it there is no control, and the step and working hours
    // would be the fallback ones.
    FirstWorkingRow(m_dtRangeStart, start, end);
    SelectRange(start, end, true);
}

void CVrxPPlannerViewDay::DetachFromControl(CVrxPPlannerManagerCtrl* pControl)
{
    // The base clears m_pControl, after which the timer could no longer be killed.
    StopNowTimer();
    CVrxPPlannerView::DetachFromControl(pControl);
}

bool CVrxPPlannerViewDay::ShadesAppointments() const
{
    return true;
}

void CVrxPPlannerViewDay::CaptionFormats(std::vector<CString>& formats) const
{
    formats = {CString("dddd d MMMM"), CString("dddd d MMM"), CString("ddd d MMM"), CString("d.M")};
}

// With 48 rows and 20 on a page the maximum is 47 and the last position 28, which fills the page
// to its end. When the page holds more rows than the day, the difference is negative and the
// position becomes 0.
void CVrxPPlannerViewDay::UpdateScrollBar()
{
    const int nRows = RowsPerDay();
    m_nScrollPage = m_nRowHeight > 0 ? (m_rectView.bottom - m_rectView.top) / m_nRowHeight : 0;
    m_nScrollMaximum = nRows - 1;
    if (m_nScrollPosition > nRows - m_nScrollPage)
        m_nScrollPosition = nRows - m_nScrollPage;
    if (m_nScrollPosition < 0)
        m_nScrollPosition = 0;
    CVrxPPlannerView::UpdateScrollBar();
}

bool CVrxPPlannerViewDay::OnVScroll(UINT nCode, UINT nPosition, CScrollBar* pScrollBar)
{
    // Turns away SB_ENDSCROLL, which carries no movement. The two thumb codes reach the default
    // case and use nPosition.
    if (nCode > SB_BOTTOM)
        return false;
    int nNew = m_nScrollPosition;
    switch (nCode)
    {
    case SB_LINEUP: --nNew; break;
    case SB_LINEDOWN: ++nNew; break;
    case SB_PAGEUP: nNew -= m_nScrollPage; break;
    case SB_PAGEDOWN: nNew += m_nScrollPage; break;
    case SB_TOP: nNew = 0; break;
    case SB_BOTTOM: nNew = m_nScrollMaximum; break;
    default: nNew = static_cast<int>(nPosition); break;
    }
    // The same limit as in UpdateScrollBar: 47 - 20 + 1 is 28, so SB_BOTTOM ends there and not at
    // 47.
    const int nLast = m_nScrollMaximum - m_nScrollPage + 1;
    if (nNew > nLast)
        nNew = nLast;
    if (nNew < 0)
        nNew = 0;
    // Reports false when the position is unchanged, which spares the base call at either end of
    // the range.
    if (nNew == m_nScrollPosition)
        return false;
    m_nScrollPosition = nNew;
    return CVrxPPlannerView::OnVScroll(nCode, nPosition, pScrollBar);
}

int CVrxPPlannerViewDay::HitTestArea(POINT point) const
{
    const int nRowsTop = m_rectTimeBar.top + m_nCaptionHeight + m_nAllDayHeight;
    if (::PtInRect(&m_rectTimeBar, point))
    {
        if (point.y <= nRowsTop)
            return hitNowhere;
        // Marks lie inside the time bar, so they are tested before the bar's own code is returned.
        if (m_upperMarks.size() == 1 && ::PtInRect(&m_upperMarks.front(), point))
            return hitUpperMark;
        if (m_lowerMarks.size() == 1 && ::PtInRect(&m_lowerMarks.front(), point))
            return hitLowerMark;
        return 1;
    }
    if (point.x < m_rectView.left || point.x > m_rectView.right)
        return hitNowhere;
    // The caption and the all-day band below it are measured from y = 0, not from m_rectView.top.
    if (point.y >= 0 && point.y < m_nCaptionHeight)
        return hitHeader;
    if (point.y >= m_nCaptionHeight && point.y < m_nCaptionHeight + m_nAllDayHeight)
        return 3;
    return ::PtInRect(&m_rectView, point) ? hitDay : hitNowhere;
}

int CVrxPPlannerViewDay::HitTest(POINT point) const
{
    const int nCode = HitTestArea(point);
    // An appointment takes precedence over the all-day band or the day it lies in; other codes
    // stand as they are.
    if (nCode == 3 || nCode == hitDay)
    {
        const int nAppointment = HitTestAppointment(point);
        if (nAppointment != hitNowhere)
            return nAppointment;
    }
    return nCode;
}

// The column gives the day and the row gives the time, rounded down to the start of the row. A
// point in the time bar gives its time on the current date.
void CVrxPPlannerViewDay::DateFromPoint(COleDateTime& date, POINT point) const
{
    const bool bTimeBar = !::IsRectEmpty(&m_rectTimeBar);
    const int x0 = bTimeBar ? m_rectTimeBar.right : m_rectView.left;
    const int dx = point.x - x0;
    const int dy = point.y - m_rectView.top;
    COleDateTime result = m_dtCurrent;
    const int nDays = ShownDayCount();
    if (nDays > 1)
    {
        // A view narrower than half a pixel a day still has days a pixel wide.
        int w = RoundToNearest(static_cast<double>(m_rectView.right - x0) / nDays);
        if (w < 1)
            w = 1;
        result = m_dtRangeStart + COleDateTimeSpan(dx / w, 0, 0, 0);
        // A rounded column width can leave pixels over. Three days in 304 pixels are 101 wide
        // each, so an offset of 303 would give a fourth day; it is brought back to the last.
        if (result > m_dtRangeEnd)
            result = DateOnly(m_dtRangeEnd);
    }
    // At the top scroll position, a point above the rows means the day itself, without a time.
    if (point.y <= m_rectView.top && m_nScrollPosition == 0)
    {
        date = DateOnly(result);
        return;
    }
    if (m_nRowHeight > 0)
    {
        // Scrolled by 4 rows of 20 pixels, a point 50 pixels down is in row 130 / 20 = 6, which is
        // 3:00 with a step of 30.
        const int nMinutes = Step() * ((m_nScrollPosition * m_nRowHeight + dy) / m_nRowHeight);
        result = result + COleDateTimeSpan(0, nMinutes / 60, nMinutes % 60, 0);
    }
    if (bTimeBar && ::PtInRect(&m_rectTimeBar, point))
    {
        // Left of the columns the day worked out above has no meaning, so just the time of day is
        // kept.
        date = DateOnly(m_dtCurrent) +
               COleDateTimeSpan(0, result.GetHour(), result.GetMinute(), result.GetSecond());
        return;
    }
    date = result;
}

// Bit 1 asks for the upper mark and bit 2 for the lower. There is at most one of each, at the
// right of the time bar, however many appointments overflow; HitTestArea relies on that single
// entry.
void CVrxPPlannerViewDay::AddOverflowMark(int nFlags, const RECT&)
{
    if (m_pControl == nullptr)
        return;
    const int mw = m_pControl->MarkImageWidth();
    const int mh = m_pControl->MarkImageHeight();
    if ((nFlags & 1) != 0 && m_upperMarks.empty())
    {
        const int t = m_rectTimeBar.top + m_nCaptionHeight + m_nAllDayHeight + 1;
        m_upperMarks.push_back(RECT{m_rectTimeBar.right - mw, t, m_rectTimeBar.right, t + mh});
    }
    if ((nFlags & 2) != 0 && m_lowerMarks.empty())
        m_lowerMarks.push_back(RECT{m_rectTimeBar.right - mw, m_rectTimeBar.bottom - mh - 1, m_rectTimeBar.right,
                                    m_rectTimeBar.bottom - 1});
}

bool CVrxPPlannerViewDay::OnTimer(UINT_PTR nId)
{
    if (!HasControlWindow())
        return false;
    if (nId != nowTimerId)
        return CVrxPPlannerView::OnTimer(nId);
    const bool bShown = IsNowShown();
    // Once the present moment leaves the shown range the timer ends, but the bar is still drawn
    // this last time, with bShown false.
    if (!bShown)
        StopNowTimer();
    m_dtNow = CVrxPPlannerManagerCtrl::Now();
    // Draws straight to the window without waiting for a paint message, so the DC must be released
    // here.
    CDC* pDC = m_pControl->GetDC();
    if (pDC != nullptr)
    {
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        DrawTimeBar(pDC, m_rectTimeBar, bShown);
        pDC->SetBkMode(nOldMode);
        m_pControl->ReleaseDC(pDC);
    }
    return true;
}

void CVrxPPlannerViewDay::ViewRect(RECT& rect) const
{
    // The time bar lies outside m_rectView, so the left side is moved out to take it in.
    rect = m_rectView;
    rect.left = m_rectTimeBar.left;
}

DWORD CVrxPPlannerViewDay::OnDragScroll(DWORD, POINT)
{
    return DROPEFFECT_SCROLL;
}

void CVrxPPlannerViewDay::ResizeStep(COleDateTimeSpan& step) const
{
    const int nStep = Step();
    step = COleDateTimeSpan(0, nStep / 60, nStep % 60, 0);
}

void CVrxPPlannerViewDay::BeginAppointmentEdit(CVrxPAppointment* pAppointment)
{
    if (pAppointment == nullptr || !HasControlWindow())
        return;
    // A timed appointment scrolled up so that its edit field would start above the rows is not
    // edited. Others are exempt from that test.
    if (pAppointment->GetEditRect(COleDateTime(0.0)).top >= m_rectView.top || !IsTimed(pAppointment))
        pAppointment->BeginInPlaceEdit(m_pControl);
}
