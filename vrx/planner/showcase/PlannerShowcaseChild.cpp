/*
 * Builds an MDI child whose client area is filled by a planner control with sample appointments.
 * Opening it creates the windows, fills the storage, picks the month view and its range, and only
 * then loads the appointments and lays them out. Later size messages keep the planner as large as
 * the child.
 */
#include "PlannerShowcaseChild.h"


#include "CVrxPAppointment.h"
#include "CVrxPAppointmentBaseStorage.h"
#include "CVrxPPlannerView.h"
#include "CVrxPRecurrence.h"
#include "CVrxPRecurrenceRuleDaily.h"

BEGIN_MESSAGE_MAP(PlannerShowcaseChild, CVrxPMDIChildWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace
{
// Makes the appointment on the heap, since its pointer is handed to the storage and outlives
// FillStorage.
CVrxPAppointment* Appointment(const COleDateTime& start, const COleDateTime& finish, const char* pszText,
                              COLORREF background)
{
    CVrxPAppointment* pAppointment = new CVrxPAppointment;
    pAppointment->SetInterval(start, finish);
    pAppointment->SetDescription(pszText);
    pAppointment->SetBackgroundColor(background);
    return pAppointment;
}
}

BOOL PlannerShowcaseChild::Open(CMDIFrameWnd* pFrame, const RECT& rect)
{
    if (!Create(nullptr, "Planner", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, rect, pFrame))
        return FALSE;
    CRect client;
    GetClientRect(&client);
    if (!planner_.Create(WS_CHILD | WS_VISIBLE, client, this, 1))
        return FALSE;
    FillStorage();
    planner_.SwitchView(CVrxPPlannerView::typeMonth, false);
    planner_.GoToDate(COleDateTime(2026, 5, 12, 0, 0, 0), false);
    // A date outside the shown weeks starts them at its own week: show May whole.
    planner_.CurrentView()->SetShownRange(COleDateTime(2026, 5, 1, 0, 0, 0), COleDateTime(2026, 5, 31, 0, 0, 0));
    // Storage and range are both final by now; loading earlier would miss whichever was set later.
    planner_.ReloadAppointments();
    planner_.RebuildLayout(true);
    return TRUE;
}

void PlannerShowcaseChild::FillStorage()
{
    CVrxPAppointmentBaseStorage* pStorage = planner_.Storage();
    pStorage->Add(Appointment(COleDateTime(2026, 5, 12, 10, 0, 0), COleDateTime(2026, 5, 12, 11, 30, 0), "Review",
                              CVrxPAppointment::defaultColor));
    pStorage->Add(Appointment(COleDateTime(2026, 5, 12, 14, 0, 0), COleDateTime(2026, 5, 12, 15, 0, 0), "Call",
                              RGB(255, 220, 160)));
    // Runs over two midnights, 56 hours in all, which makes it the sample for an appointment over
    // several days.
    pStorage->Add(Appointment(COleDateTime(2026, 5, 19, 9, 0, 0), COleDateTime(2026, 5, 21, 17, 0, 0),
                              "Conference", CVrxPAppointment::defaultColor));
    // Start and finish are the same midnight, so the interval has no length; the all-day flag
    // makes it an entry for the day.
    CVrxPAppointment* pHoliday = Appointment(COleDateTime(2026, 5, 25, 0, 0, 0), COleDateTime(2026, 5, 25, 0, 0, 0),
                                             "Holiday", RGB(200, 230, 255));
    pHoliday->SetAllDay(true);
    pStorage->Add(pHoliday);

    // 13 May: 9:00-10:00 and 10:00-10:30 share a column beside 9:30-11:00.
    pStorage->Add(Appointment(COleDateTime(2026, 5, 13, 9, 0, 0), COleDateTime(2026, 5, 13, 10, 0, 0), "Design",
                              RGB(255, 235, 200)));
    pStorage->Add(Appointment(COleDateTime(2026, 5, 13, 9, 30, 0), COleDateTime(2026, 5, 13, 11, 0, 0), "Planning",
                              RGB(220, 235, 255)));
    pStorage->Add(Appointment(COleDateTime(2026, 5, 13, 10, 0, 0), COleDateTime(2026, 5, 13, 10, 30, 0), "Tea",
                              CVrxPAppointment::defaultColor));
    // Today, so that the day view shows the current-time marker beside it.
    const COleDateTime today = CVrxPPlannerView::DateOnly(CVrxPPlannerManagerCtrl::Now());
    pStorage->Add(Appointment(today + COleDateTimeSpan(0, 11, 0, 0), today + COleDateTimeSpan(0, 12, 45, 0), "Today",
                              RGB(255, 220, 160)));

    CVrxPAppointment* pStandUp = Appointment(COleDateTime(2026, 5, 4, 9, 0, 0), COleDateTime(2026, 5, 4, 9, 15, 0),
                                             "Stand-up", RGB(210, 255, 210));
    CVrxPRecurrence* pRecurrence = new CVrxPRecurrence;
    CVrxPRecurrenceRuleDaily* pRule = new CVrxPRecurrenceRuleDaily;
    pRule->SetStart(COleDateTime(2026, 5, 4, 0, 0, 0));
    // The offsets count from midnight and repeat the appointment's own 9:00 to 9:15, so change
    // both together.
    pRule->SetOffsets(COleDateTimeSpan(0, 9, 0, 0), COleDateTimeSpan(0, 9, 15, 0));
    // The rule ends by number, after five occurrences, and not by a date.
    pRule->SetLimitType(CVrxPRecurrenceBaseRule::limitCount);
    pRule->SetLimitCount(5);
    pRecurrence->SetRule(pRule);
    pStandUp->SetRecurrence(pRecurrence);
    pStorage->Add(pStandUp);
}

void PlannerShowcaseChild::OnSize(UINT nType, int cx, int cy)
{
    // Size messages can arrive while the child is still being created, before the planner has a
    // window; the handle test skips those. Open gives the planner its first size from the client
    // rectangle.
    CVrxPMDIChildWnd::OnSize(nType, cx, cy);
    if (planner_.GetSafeHwnd() != nullptr)
        planner_.MoveWindow(0, 0, cx, cy);
}
