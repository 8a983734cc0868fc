// The planner control keeps a linked month calendar in step: the calendar
// selects the shown days and marks the days that hold appointments.

#include "control/CVrxPPlannerManagerCtrl.h"

#include "CVrxPAppointment.h"
#include "CVrxPPlannerView.h"
#include "calendar/CVrxPMonthCalendar.h"

namespace
{
// Carries the control's shown days and its busy days over to a month calendar window. Both pushes
// work on the calendar passed in or, when that is null, on the linked one, and leave quietly when
// there is no calendar window. The first compares the calendar's selection with the shown days and
// sets it only when they differ. The second turns the appointments of the calendar's visible range
// into a list of dates to mark.
const COleDateTimeSpan kOneDay(1, 0, 0, 0);

bool HasWindow(const CVrxPMonthCalendar* pCalendar)
{
    return pCalendar != nullptr && pCalendar->GetSafeHwnd() != nullptr;
}
}

void CVrxPPlannerManagerCtrl::SetCalendar(CVrxPMonthCalendar* pCalendar)
{
    m_pCalendar = pCalendar;
    // Both range ends return to the zero date, so no range noted for an earlier calendar carries
    // over.
    m_dtCalendarRangeStart = COleDateTime(0.0);
    m_dtCalendarRangeEnd = COleDateTime(0.0);
}

void CVrxPPlannerManagerCtrl::PushRangeToCalendar(CVrxPMonthCalendar* pCalendar)
{
    if (pCalendar == nullptr)
        pCalendar = m_pCalendar;
    if (!HasWindow(pCalendar) || m_pCurrentView == nullptr)
        return;
    CVrxPDateList selected;
    pCalendar->GetSelectedDates(selected);
    COleDateTime earliest;
    COleDateTime latest;
    const bool bSelected = CVrxPMonthCalendar::GetDateRange(selected, earliest, latest) != FALSE;
    COleDateTime start = FirstShownDate();
    if (m_nViewType == CVrxPPlannerView::typeWeek && s_nFirstWeekday != 2)
        start = CVrxPPlannerView::WeekStartOf(start, s_nFirstWeekday);
    const int nDays = ShownDayCount();
    // Comparing the two ends is enough to leave a matching selection alone: with seven days shown,
    // latest must be start plus 6.
    if (bSelected && earliest == start && latest == start + COleDateTimeSpan(nDays - 1, 0, 0, 0))
        return;
    CVrxPDateList days;
    for (int i = 0; i < nDays; ++i)
        days.AddTail(start + COleDateTimeSpan(i, 0, 0, 0));
    pCalendar->SetSelectedDates(days, FALSE, TRUE);
}

void CVrxPPlannerManagerCtrl::PushBusyDaysToCalendar(CVrxPMonthCalendar* pCalendar)
{
    if (pCalendar == nullptr)
        pCalendar = m_pCalendar;
    if (!HasWindow(pCalendar) || m_pStorage == nullptr)
        return;
    // The whole of the last visible day counts.
    std::vector<CVrxPAppointment*> appointments;
    CollectAppointments(appointments, pCalendar->FirstVisibleDate(),
                        pCalendar->LastVisibleDate() + COleDateTimeSpan(0, 23, 59, 59));
    CArray<DATE, DATE> busy;
    for (CVrxPAppointment* pAppointment : appointments)
    {
        if (pAppointment->IsAllDay())
            continue;
        const COleDateTime first = CVrxPPlannerView::DateOnly(pAppointment->GetStart());
        busy.Add(first.m_dt);
        COleDateTime last = CVrxPPlannerView::DateOnly(pAppointment->GetFinish());
        if (CVrxPPlannerView::IsSameDay(first, last))
            continue;
        const COleDateTime& finish = pAppointment->GetFinish();
        // A finish at midnight does not count its day: 10 May 22:00 to 12 May 00:00 marks the 10th
        // and 11th, while a finish at 09:00 marks the 12th too.
        if (finish.GetHour() == 0 && finish.GetMinute() == 0)
            last = last - kOneDay;
        for (COleDateTime day = first + kOneDay; day <= last; day = day + kOneDay)
            busy.Add(day.m_dt);
    }
    for (CVrxPAppointment* pAppointment : appointments)
    {
        // Collected occurrences are this method's to delete; the others are left alone. The busy
        // list holds plain dates, so nothing in it refers to them.
        if (pAppointment->IsOccurrence())
            delete pAppointment;
    }
    pCalendar->SetMarkedDates(busy, TRUE);
}
