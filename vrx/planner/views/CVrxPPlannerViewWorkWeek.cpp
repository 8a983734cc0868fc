// The work week: the day view's layout, painting and input over the
// Monday-to-Friday week of the current date.

#include "views/CVrxPPlannerViewWorkWeek.h"

IMPLEMENT_DYNCREATE(CVrxPPlannerViewWorkWeek, CVrxPPlannerViewDay)

namespace
{
const COleDateTimeSpan kFiveDays(4, 23, 59, 59);
}

CVrxPPlannerViewWorkWeek::CVrxPPlannerViewWorkWeek()
{
    m_dtRangeEnd = m_dtRangeStart + kFiveDays;
}

void CVrxPPlannerViewWorkWeek::RangeStartFor(COleDateTime& start, const COleDateTime& date) const
{
    start = WeekStartOf(DateOnly(date), 2);
}

// The current date may stay a Saturday or Sunday the week leaves out.
void CVrxPPlannerViewWorkWeek::SetCurrentDate(const COleDateTime& date)
{
    const COleDateTime day = DateOnly(date);
    RangeStartFor(m_dtRangeStart, day);
    m_dtRangeEnd = m_dtRangeStart + kFiveDays;
    CVrxPPlannerView::SetCurrentDate(day);
}

void CVrxPPlannerViewWorkWeek::AttachToControl(CVrxPPlannerManagerCtrl* pControl, CVrxPPlannerView* pPrevious)
{
    if (IsAttached() || pControl == nullptr)
        return;
    if (pPrevious != nullptr)
        m_dtCurrent = pPrevious->CurrentDate();
    RangeStartFor(m_dtRangeStart, m_dtCurrent);
    m_dtRangeEnd = m_dtRangeStart + kFiveDays;
    CVrxPPlannerView::AttachToControl(pControl, nullptr);
    COleDateTime start;
    COleDateTime end;
    FirstWorkingRow(m_dtRangeStart, start, end);
    SelectRange(start, end, true);
}

void CVrxPPlannerViewWorkWeek::NextRangeStart(COleDateTime& date) const
{
    date = m_dtRangeStart + COleDateTimeSpan(7, 0, 0, 0);
}

void CVrxPPlannerViewWorkWeek::PreviousRangeStart(COleDateTime& date) const
{
    date = m_dtRangeStart - COleDateTimeSpan(7, 0, 0, 0);
}
