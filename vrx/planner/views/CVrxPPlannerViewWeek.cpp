// The week view's dates, keys and hit tests.

#include "views/CVrxPPlannerViewWeek.h"

#include "control/CVrxPPlannerManagerCtrl.h"

// Keeps the shown range at one whole week, from midnight on its first day to 23:59:59 on its
// seventh, and turns dates and keys into moves within or between weeks. A new current date passes
// through SetRangeFrom, which finds the week's start by way of RangeStartFor. Keys and scrolling
// mostly end in helpers of the base class, which shift the range, the current day and the
// selection together. The two display settings rebuild the layout only when their value really
// changes.
IMPLEMENT_DYNCREATE(CVrxPPlannerViewWeek, CVrxPPlannerView)

CVrxPPlannerViewWeek::CVrxPPlannerViewWeek() : m_bShowEndTime(1), m_bClockIconTimes(0)
{
    m_dtRangeEnd = m_dtRangeStart + COleDateTimeSpan(6, 23, 59, 59);
}

// Settings 0 and 1 both give 2, and 6 gives 7. Sunday can't come first because it would part
// Saturday and Sunday to opposite ends of the week, while LayoutDays puts them in one shared cell.
int CVrxPPlannerViewWeek::WeekStartWeekday()
{
    const int nSetting = CVrxPPlannerManagerCtrl::FirstWeekday();
    return nSetting == 0 ? 2 : nSetting + 1;
}

void CVrxPPlannerViewWeek::RangeStartFor(COleDateTime& start, const COleDateTime& date) const
{
    start = WeekStartOf(DateOnly(date), WeekStartWeekday());
}

void CVrxPPlannerViewWeek::SetRangeFrom(const COleDateTime& day)
{
    RangeStartFor(m_dtRangeStart, day);
    m_dtRangeEnd = m_dtRangeStart + COleDateTimeSpan(6, 23, 59, 59);
}

void CVrxPPlannerViewWeek::SelectRange(const COleDateTime& start, const COleDateTime& end, bool bRedraw)
{
    SelectWholeDays(start, end, bRedraw);
}

void CVrxPPlannerViewWeek::SetCurrentDate(const COleDateTime& date)
{
    const COleDateTime day = DateOnly(date);
    SetRangeFrom(day);
    CVrxPPlannerView::SetCurrentDate(day);
}

void CVrxPPlannerViewWeek::AttachToControl(CVrxPPlannerManagerCtrl* pControl, CVrxPPlannerView* pPrevious)
{
    // Attaching again must not overwrite the range and selection the user has reached since.
    if (IsAttached())
        return;
    // The previous view's current day and selection are taken over, so a change of view stays at
    // the same dates. The range is set from that day before anything is selected.
    if (pPrevious != nullptr)
        m_dtCurrent = pPrevious->CurrentDate();
    SetRangeFrom(DateOnly(m_dtCurrent));
    if (pPrevious != nullptr)
        SelectRange(pPrevious->SelectionStart(), pPrevious->SelectionEnd(), false);
    else
        SelectRange(m_dtCurrent, m_dtCurrent, false);
    CVrxPPlannerView::AttachToControl(pControl, pPrevious);
}

void CVrxPPlannerViewWeek::SetShowEndTime(bool bShow)
{
    if ((m_bShowEndTime != 0) == bShow)
        return;
    m_bShowEndTime = bShow ? 1 : 0;
    RebuildLayout(true);
}

bool CVrxPPlannerViewWeek::ShowsEndTime() const
{
    return m_bShowEndTime != 0;
}

void CVrxPPlannerViewWeek::SetClockIconTimes(bool bClockIcons)
{
    if ((m_bClockIconTimes != 0) == bClockIcons)
        return;
    m_bClockIconTimes = bClockIcons ? 1 : 0;
    RebuildLayout(true);
}

bool CVrxPPlannerViewWeek::UsesClockIconTimes() const
{
    return m_bClockIconTimes != 0;
}

void CVrxPPlannerViewWeek::CaptionFormats(std::vector<CString>& formats) const
{
    // Runs from the longest text to the shortest, such as "Wednesday 5 March" down to "Wed 5".
    formats = {CString("dddd d MMMM"), CString("dddd d MMM"), CString("ddd d MMM"), CString("ddd d")};
}

void CVrxPPlannerViewWeek::UpdateScrollBar()
{
    if (m_nScrollPage != 1 && m_nScrollMaximum != 50)
    {
        // Starting at 25 of 50 leaves room to scroll either way. Once page and maximum hold these
        // values, later calls leave the position alone.
        m_nScrollPage = 1;
        m_nScrollMaximum = 50;
        m_nScrollPosition = 25;
    }
    CVrxPPlannerView::UpdateScrollBar();
}

int CVrxPPlannerViewWeek::HitTestArea(POINT point) const
{
    return DayCaptionCode(point, CVrxPPlannerView::HitTestArea(point));
}

bool CVrxPPlannerViewWeek::OnVScroll(UINT nCode, UINT nPosition, CScrollBar* pScrollBar)
{
    return ScrollByWeeks(nCode, nPosition, pScrollBar);
}

bool CVrxPPlannerViewWeek::OnScroll(UINT, UINT, bool)
{
    return false;
}

bool CVrxPPlannerViewWeek::OnKeyDown(UINT nKey, UINT, UINT)
{
    // While an appointment is captured, a key press only cancels that and does nothing else.
    if (CancelCaptureOnKey())
        return true;
    const bool bShift = ::GetKeyState(VK_SHIFT) < 0;
    const COleDateTimeSpan oneDay(1, 0, 0, 0);
    const COleDateTime lastDay = m_dtRangeStart + COleDateTimeSpan(6, 0, 0, 0);
    const COleDateTime weekStart = WeekStartOf(m_dtCurrent, WeekStartWeekday());
    switch (nKey)
    {
    case VK_PRIOR:
    case VK_NEXT:
        // The scroll moves the current day by a week, so the selection set next falls on the same
        // weekday of the new week.
        OnVScroll(nKey == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN, 0, nullptr);
        SelectRange(m_dtCurrent, m_dtCurrent, true);
        return true;
    case VK_HOME: GoToWeekEdge(weekStart, false, bShift); return true;
    case VK_END: GoToWeekEdge(weekStart + COleDateTimeSpan(6, 0, 0, 0), true, bShift); return true;
    case VK_UP: MoveSelectionEnd(m_dtSelectionEnd - oneDay, bShift); return true;
    case VK_DOWN: MoveSelectionEnd(m_dtSelectionEnd + oneDay, bShift); return true;
    case VK_LEFT:
    case VK_RIGHT:
    {
        // Three days apart is the other column; Saturday and Sunday are one
        // cell, and the week's edges stay inside it unless they pass it.
        COleDateTime target = m_dtSelectionEnd;
        // The last day counts as the one before it. With days numbered from 0, left from day 6
        // starts at 5 and lands on 2.
        if (IsSameDay(target, lastDay))
            target -= oneDay;
        target += COleDateTimeSpan(nKey == VK_LEFT ? -3 : 3, 0, 0, 0);
        // A step past the week is shortened by a day. For a selection ending at 23:59:59, right
        // from day 4 gives 7, drawn back to 6 and still in this week; from day 5 it gives 8, drawn
        // back to 7, and MoveSelectionEnd scrolls on.
        if (target < m_dtRangeStart)
            target += oneDay;
        else if (target > lastDay)
            target -= oneDay;
        MoveSelectionEnd(target, bShift);
        return true;
    }
    default: return false;
    }
}

bool CVrxPPlannerViewWeek::IsResizeArea(int nCode) const
{
    return nCode == hitAppointmentLeft || nCode == hitAppointmentRight;
}

void CVrxPPlannerViewWeek::AddOverflowMark(int nFlags, const RECT& dayRect)
{
    AddLowerCornerMark(nFlags, dayRect);
}
