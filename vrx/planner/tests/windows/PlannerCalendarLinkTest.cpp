// A planner linked to a month calendar selects its shown days there and
// marks the days that hold timed appointments, also after one is resized
// with the mouse.

#include "PlannerWindowFixture.h"

#include "CVrxPPlannerView.h"
#include "calendar/CVrxPMonthCalendar.h"

// Links a month calendar to the planner and checks that its selection follows the shown days and
// its marks follow the stored appointments. SetUp builds the calendar beside the base fixture's
// planner, and each test passes it to SetCalendar, before or after choosing the view. The tests
// then change date or storage, or drag an appointment's edge, and read the result back through
// IsSelected and IsMarked. TearDown takes the link off before the calendar's window goes.
class PlannerCalendarLinkTest : public PlannerWindowTest
{
protected:
    void SetUp() override
    {
        PlannerWindowTest::SetUp();
        // The small rectangle is provisional: the real size comes from MonthSize, which is read
        // from the created calendar further down.
        ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 7));
        // A single-selection calendar takes no ranges.
        calendar.SetMultiSelect(TRUE, FALSE);
        calendar.SetFirstMonth(5, 2026);
        calendar.RecalcLayout(FALSE);
        const CSize month = calendar.MonthSize();
        // Two months: the month view's first days lie in the month before.
        calendar.SetWindowPos(nullptr, 0, 0, 2 * month.cx + 1, month.cy + 1, SWP_NOZORDER);
        windriver::pump();
        ASSERT_EQ(calendar.MonthCount(), 2);
    }
    void TearDown() override
    {
        ctrl->SetCalendar(nullptr);
        calendar.DestroyWindow();
        PlannerWindowTest::TearDown();
    }

    CVrxPMonthCalendar calendar;
};

TEST_F(PlannerCalendarLinkTest, TheCalendarSelectsTheShownDaysAndMarksTheBusyOnes)
{
    // Three kinds of appointment: one inside a day, one from the 15th at 22:00 to midnight of the
    // 17th, and an all-day one. The second covers the 15th and 16th, because an end at midnight
    // does not reach into the 17th. The all-day one leaves the 20th unmarked.
    AddAppointment(COleDateTime(2026, 5, 13, 10, 0, 0), COleDateTime(2026, 5, 13, 11, 0, 0), "timed");
    AddAppointment(COleDateTime(2026, 5, 15, 22, 0, 0), COleDateTime(2026, 5, 17, 0, 0, 0), "two nights");
    AddAppointment(COleDateTime(2026, 5, 20, 0, 0, 0), COleDateTime(2026, 5, 20, 0, 0, 0), "all day", true);
    ctrl->SetCalendar(&calendar);
    ctrl->SwitchView(CVrxPPlannerView::typeMonth, false);
    const int nShown = ctrl->ShownDayCount();
    EXPECT_EQ(calendar.SelectedCount(), nShown);
    EXPECT_TRUE(calendar.IsSelected(ctrl->FirstShownDate()));
    // The first shown day counts as one, so the last is nShown - 1 days after it.
    EXPECT_TRUE(calendar.IsSelected(ctrl->FirstShownDate() + COleDateTimeSpan(nShown - 1, 0, 0, 0)));
    const struct
    {
        int nDay;
        BOOL bMarked;
    } days[] = {{12, FALSE}, {13, TRUE}, {14, FALSE}, {15, TRUE}, {16, TRUE}, {17, FALSE}, {20, FALSE}};
    for (const auto& d : days)
        EXPECT_EQ(calendar.IsMarked(COleDateTime(2026, 5, d.nDay, 0, 0, 0)), d.bMarked) << d.nDay;

    // A change of the storage through the control marks again.
    for (CVrxPAppointment* p : ctrl->Appointments())
    {
        if (p->GetDescription() == CString("timed"))
            ctrl->SetAppointmentSelected(p, true, false);
    }
    // Guards the deletion: with more than the timed one selected, the check of the 15th below
    // would prove nothing.
    ASSERT_EQ(ctrl->Selection().size(), 1u);
    ASSERT_TRUE(ctrl->DeleteSelectedAppointments(true, false));
    EXPECT_FALSE(calendar.IsMarked(COleDateTime(2026, 5, 13, 0, 0, 0)));
    EXPECT_TRUE(calendar.IsMarked(COleDateTime(2026, 5, 15, 0, 0, 0)));
}

TEST_F(PlannerCalendarLinkTest, GoingToAnotherWeekSelectsItsDays)
{
    ctrl->SwitchView(CVrxPPlannerView::typeWeek, false);
    ctrl->SetCalendar(&calendar);
    ctrl->GoToDate(COleDateTime(2026, 5, 20, 0, 0, 0));
    EXPECT_EQ(calendar.SelectedCount(), 7);
    // Derived from the control's own first weekday, so the expected week does not depend on a
    // fixed Sunday or Monday.
    const COleDateTime start =
        CVrxPPlannerView::WeekStartOf(ctrl->FirstShownDate(), CVrxPPlannerManagerCtrl::FirstWeekday() + 1);
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(calendar.IsSelected(start + COleDateTimeSpan(i, 0, 0, 0))) << i;
    // Together with the count of seven, this shows that the selection begins exactly at the week's
    // start.
    EXPECT_FALSE(calendar.IsSelected(start - COleDateTimeSpan(1, 0, 0, 0)));
}

// Dragging the start edge of an appointment back a day with the real mouse
// marks the day it now reaches.
TEST_F(PlannerCalendarLinkTest, AResizedAppointmentMarksTheDaysItNowCovers)
{
    parent.SetForegroundWindow();
    ctrl->SetFocus();
    const COleDateTime start(2026, 5, 12, 10, 0, 0);
    CVrxPAppointment* pAppointment = AddAppointment(start, COleDateTime(2026, 5, 14, 15, 0, 0), "trip");
    ctrl->SetCalendar(&calendar);
    ctrl->SwitchView(CVrxPPlannerView::typeWeek);
    // Paints at once, so the rectangles read below belong to the week view now shown.
    ctrl->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const COleDateTime day = CVrxPPlannerView::DateOnly(start);
    const COleDateTime before = day - COleDateTimeSpan(1, 0, 0, 0);
    ASSERT_TRUE(calendar.IsMarked(day));
    ASSERT_FALSE(calendar.IsMarked(before));
    const CVrxPPlannerView* pView = ctrl->CurrentView();
    // Index of the 12th among the shown days. It must be at least 1, since the drag ends in the
    // cell before it: with a Monday start, from cell 1 to cell 0.
    const int nDay = CVrxPPlannerView::DaysBetween(pView->RangeStart(), day);
    ASSERT_GE(nDay, 1);
    const RECT piece = pAppointment->GetDrawRect(day);
    const POINT edge = {pAppointment->GetEditRect(day).left + 2, (piece.top + piece.bottom) / 2};
    ASSERT_EQ(pView->HitTest(edge), CVrxPPlannerView::hitAppointmentLeft);

    RealMouseTo(ctrl, edge);
    windriver::pump();
    RealButton(true);
    // The press arrives through the message queue, so the pointer moves on only after the control
    // has captured the mouse.
    ASSERT_TRUE(windriver::pump_until([this] { return ctrl->IsCapturing(); }, 1000));
    RealMouseTo(ctrl, Middle(pView->DayCells()[static_cast<size_t>(nDay - 1)]));
    // The target is midnight of the 11th, so in the week view a dragged start takes the day's
    // beginning and not its old 10:00.
    ASSERT_TRUE(windriver::pump_until([&] { return pAppointment->GetStart() == before; }, 1000));
    RealButton(false);
    ASSERT_TRUE(windriver::pump_until([this] { return !ctrl->IsCapturing(); }, 1000));
    EXPECT_TRUE(calendar.IsMarked(before));
    EXPECT_TRUE(calendar.IsMarked(day));
}
