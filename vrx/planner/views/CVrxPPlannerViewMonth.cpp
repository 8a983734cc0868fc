// The month view's dates, scrolling, keys and hit tests.

#include "views/CVrxPPlannerViewMonth.h"

#include "control/CVrxPPlannerManagerCtrl.h"
#include "VrxPPlannerDates.h"

#include <ole2.h>

// Keeps a block of whole weeks on screen and a current date inside it. SetRangeFrom moves the
// block's start back to the first day of a week and derives its end from m_nDaysShown; the date
// setters go through it and then pull m_dtCurrent into the block. The display switches store a
// flag and either rebuild the layout or realign the block. Keys and scrolling work on the same
// dates, while hit tests add the weekday strip, which lies above m_rectView.
IMPLEMENT_DYNCREATE(CVrxPPlannerViewMonth, CVrxPPlannerView)

CVrxPPlannerViewMonth::CVrxPPlannerViewMonth()
    : m_nHeaderHeight(0)
    , m_nDaysShown(35)
    , m_bShowEndTime(1)
    , m_bClockIconTimes(0)
    , m_bWeekendShares(1)
{
    m_dtRangeEnd = m_dtRangeStart + COleDateTimeSpan(34, 23, 59, 59);
}

int CVrxPPlannerViewMonth::WeekStartWeekday() const
{
    const int nSetting = CVrxPPlannerManagerCtrl::FirstWeekday();
    // The setting counts from 0 for Sunday, so Saturday, 6, gives 7. A shared cell stacks Sunday
    // under the Saturday before it in the same row, which a week starting on Sunday would split; 0
    // therefore gives 2, Monday.
    return m_bWeekendShares && nSetting == 0 ? 2 : nSetting + 1;
}

void CVrxPPlannerViewMonth::SetRangeFrom(const COleDateTime& start)
{
    m_dtRangeStart = WeekStartOf(DateOnly(start), WeekStartWeekday());
    // The end is the last second of the last day, hence one day less: 35 days end on day 34 after
    // the start.
    m_dtRangeEnd = m_dtRangeStart + COleDateTimeSpan(m_nDaysShown - 1, 0, 0, 0) + VrxPLastSecond;
}

// The first row is the week holding the first of the month: for May 2024 with Monday first, it
// starts on 29 April.
void CVrxPPlannerViewMonth::RangeStartFor(COleDateTime& start, const COleDateTime& date) const
{
    const COleDateTime day = DateOnly(date);
    start = WeekStartOf(COleDateTime(day.GetYear(), day.GetMonth(), 1, 0, 0, 0), WeekStartWeekday());
}

void CVrxPPlannerViewMonth::SelectRange(const COleDateTime& start, const COleDateTime& end, bool bRedraw)
{
    SelectWholeDays(start, end, bRedraw);
}

void CVrxPPlannerViewMonth::AttachToControl(CVrxPPlannerManagerCtrl* pControl, CVrxPPlannerView* pPrevious)
{
    if (IsAttached())
        return;
    if (pPrevious != nullptr)
        m_dtCurrent = pPrevious->CurrentDate();
    m_nDaysShown = 35;
    RangeStartFor(m_dtRangeStart, DateOnly(m_dtCurrent));
    m_dtRangeEnd = m_dtRangeStart + COleDateTimeSpan(34, 0, 0, 0) + VrxPLastSecond;
    // Five weeks may not reach the month's end. With Monday first, September 2024 shows 26 August
    // to 29 September, so a current date of 30 September falls back to 26 August.
    if (m_dtCurrent > m_dtRangeEnd || m_dtCurrent < m_dtRangeStart)
        m_dtCurrent = m_dtRangeStart;
    if (pPrevious != nullptr)
        SelectRange(pPrevious->SelectionStart(), pPrevious->SelectionEnd(), false);
    else
        SelectRange(m_dtCurrent, m_dtCurrent, false);
    CVrxPPlannerView::AttachToControl(pControl, pPrevious);
}

void CVrxPPlannerViewMonth::SetCurrentDate(const COleDateTime& date)
{
    COleDateTime day = DateOnly(date);
    // A day already shown leaves the rows where they are; another day brings its own week to the
    // top row.
    if (day > m_dtRangeEnd || day < m_dtRangeStart)
        SetRangeFrom(day);
    if (day > m_dtRangeEnd || day < m_dtRangeStart)
        day = m_dtRangeStart;
    CVrxPPlannerView::SetCurrentDate(day);
}

void CVrxPPlannerViewMonth::SetShownRange(const COleDateTime& start, const COleDateTime& end)
{
    const int nDays = DaysBetween(start, end);
    // Rounds up to whole weeks, then clamps to two to six of them: 30 days give 35, 5 give 14, and
    // 50 give 56, cut to 42.
    int nShown = nDays > 0 ? (nDays + 6) / 7 * 7 : 0;
    if (nShown < 14)
        nShown = 14;
    if (nShown > 42)
        nShown = 42;
    m_nDaysShown = nShown;
    SetRangeFrom(start);
    // Done before SetCurrentDate, which would otherwise move the new range to follow the old date.
    if (m_dtCurrent > m_dtRangeEnd || m_dtCurrent < m_dtRangeStart)
        m_dtCurrent = m_dtRangeStart;
    SetCurrentDate(m_dtCurrent);
}

void CVrxPPlannerViewMonth::SetWeekendSharesCell(bool bShares)
{
    if ((m_bWeekendShares != 0) == bShares)
        return;
    m_bWeekendShares = bShares ? 1 : 0;
    // With Monday first the week start is 2 with or without sharing, so the dates stay and a new
    // layout is enough.
    if (CVrxPPlannerManagerCtrl::FirstWeekday() == 1)
    {
        RebuildLayout(true);
        return;
    }
    // Under a Sunday setting the week start changes with the flag: a range from Sunday 5 May 2024
    // moves back to Monday 29 April.
    SetRangeFrom(m_dtRangeStart);
    SetCurrentDate(m_dtCurrent);
}

bool CVrxPPlannerViewMonth::WeekendSharesCell() const
{
    return m_bWeekendShares != 0;
}

void CVrxPPlannerViewMonth::SetShowEndTime(bool bShow)
{
    if ((m_bShowEndTime != 0) == bShow)
        return;
    m_bShowEndTime = bShow ? 1 : 0;
    RebuildLayout(true);
}

bool CVrxPPlannerViewMonth::ShowsEndTime() const
{
    return m_bShowEndTime != 0;
}

void CVrxPPlannerViewMonth::SetClockIconTimes(bool bClockIcons)
{
    if ((m_bClockIconTimes != 0) == bClockIcons)
        return;
    m_bClockIconTimes = bClockIcons ? 1 : 0;
    RebuildLayout(true);
}

bool CVrxPPlannerViewMonth::UsesClockIconTimes() const
{
    return m_bClockIconTimes != 0;
}

void CVrxPPlannerViewMonth::CaptionFormats(std::vector<CString>& formats) const
{
    formats = {CString("dddd"), CString("ddd")};
}

void CVrxPPlannerViewMonth::UpdateScrollBar()
{
    // The position is centred when the bar is first set up; later layouts find these values in
    // place and keep it.
    if (m_nScrollPage != 5 && m_nScrollMaximum != 250)
    {
        m_nScrollPage = 5;
        m_nScrollMaximum = 250;
        m_nScrollPosition = 125;
    }
    CVrxPPlannerView::UpdateScrollBar();
}

int CVrxPPlannerViewMonth::HitTestArea(POINT point) const
{
    const int nCode = DayCaptionCode(point, CVrxPPlannerView::HitTestArea(point));
    // The layout has moved m_rectView.top below the strip, so the strip is tested from 0 to the
    // header height.
    if (nCode == hitNowhere && point.x >= m_rectView.left && point.x <= m_rectView.right && point.y >= 0 &&
        point.y < m_nHeaderHeight)
        return hitHeader;
    return nCode;
}

DWORD CVrxPPlannerViewMonth::DropEffectAt(DWORD dwKeyState, POINT point) const
{
    const int nCode = HitTestArea(point);
    if (nCode == hitNowhere || nCode == hitHeader)
        return DROPEFFECT_NONE;
    return (dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

bool CVrxPPlannerViewMonth::OnVScroll(UINT nCode, UINT nPosition, CScrollBar* pScrollBar)
{
    return ScrollByWeeks(nCode, nPosition, pScrollBar);
}

bool CVrxPPlannerViewMonth::OnScroll(UINT, UINT, bool)
{
    return false;
}

bool CVrxPPlannerViewMonth::OnKeyDown(UINT nKey, UINT, UINT)
{
    if (CancelCaptureOnKey())
        return true;
    const bool bShift = ::GetKeyState(VK_SHIFT) < 0;
    const COleDateTime weekStart = WeekStartOf(m_dtCurrent, WeekStartWeekday());
    switch (nKey)
    {
    case VK_PRIOR:
    case VK_NEXT:
        // Scrolling comes first because it can change m_dtCurrent, which the selection then
        // collapses to.
        OnVScroll(nKey == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN, 0, nullptr);
        SelectRange(m_dtCurrent, m_dtCurrent, true);
        return true;
    case VK_HOME: GoToWeekEdge(weekStart, false, bShift); return true;
    case VK_END: GoToWeekEdge(weekStart + COleDateTimeSpan(6, 0, 0, 0), true, bShift); return true;
    case VK_LEFT: MoveSelectionEnd(m_dtSelectionEnd - COleDateTimeSpan(1, 0, 0, 0), bShift); return true;
    case VK_RIGHT: MoveSelectionEnd(m_dtSelectionEnd + COleDateTimeSpan(1, 0, 0, 0), bShift); return true;
    // Seven days is one grid row, so the weekday is kept.
    case VK_UP: MoveSelectionEnd(m_dtSelectionEnd - COleDateTimeSpan(7, 0, 0, 0), bShift); return true;
    case VK_DOWN: MoveSelectionEnd(m_dtSelectionEnd + COleDateTimeSpan(7, 0, 0, 0), bShift); return true;
    default: return false;
    }
}

// Bars run across days, so just their side edges resize; the top and bottom edges count as places
// to move from.
bool CVrxPPlannerViewMonth::IsResizeArea(int nCode) const
{
    return nCode == hitAppointmentLeft || nCode == hitAppointmentRight;
}

void CVrxPPlannerViewMonth::AddOverflowMark(int nFlags, const RECT& dayRect)
{
    AddLowerCornerMark(nFlags, dayRect);
}
