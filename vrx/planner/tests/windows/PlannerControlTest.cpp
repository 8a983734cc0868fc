// The planner control's dates and views: working start on the time scale,
// the selection kept or reset by SwitchView, GoToDate, the view's date
// model (dates under the pointer, clamped selection), and its resources.

#include "PlannerWindowFixture.h"

#include "CVrxPPlannerView.h"
#include "CVrxPTimeLocale.h"

#include "gdi/CFont.h"

namespace
{
// A time in May 2026, the month these tests work in.
COleDateTime At(int nDay, int nHour, int nMinute = 0)
{
    return COleDateTime(2026, 5, nDay, nHour, nMinute, 0);
}

// A span is a fraction of days held as a double, so 9:30 may come out a hair under 570 minutes.
// Adding a half before the cast rounds it instead of cutting it to 569; this works for spans that
// are not negative.
int MinutesOf(const COleDateTimeSpan& span)
{
    return static_cast<int>(span.GetTotalDays() * 1440.0 + 0.5);
}
}

// Adds nothing to the base fixture. Tests that do not switch the view work on the day view it
// leaves, with 12 May shown.
class PlannerControlTest : public PlannerWindowTest
{
};

TEST_F(PlannerControlTest, FirstWorkingTimeFallsOnTheTimeScale)
{
    // The digits after the point are minutes, not a fraction: 9.30 is 9:30. A start between two
    // rows falls back to the earlier one, so 7:59 gives 7:55 on five-minute rows and 9:15 gives
    // 9:00 on hourly rows.
    const struct
    {
        double dHour;
        int nScale;
        int nMinutes;
    } cases[] = {
        {9.30, 3, 9 * 60 + 30}, // 15 minutes
        {9.30, 4, 9 * 60 + 30}, // 10 minutes
        {9.25, 3, 9 * 60 + 15},
        {9.25, 0, 9 * 60},      // hours
        {8.50, 1, 8 * 60 + 30}, // 30 minutes
        {7.59, 6, 7 * 60 + 55}, // 5 minutes
    };
    for (const auto& c : cases)
    {
        // The control keeps both settings from one case to the next, so each case sets both before
        // reading.
        ctrl->SetWorkingHours(c.dHour, 18.0);
        ctrl->SetTimeScale(c.nScale);
        EXPECT_EQ(MinutesOf(ctrl->FirstWorkingTime()), c.nMinutes) << c.dHour << " scale " << c.nScale;
    }
}

TEST_F(PlannerControlTest, FromTheWeekTheDayViewSelectsTheWorkingStartOfItsFirstDay)
{
    ctrl->SwitchView(CVrxPPlannerView::typeWeek);
    // A selection of days has no time of day for the day view to take over, so the switch must
    // replace it with the working start.
    ctrl->CurrentView()->SelectRange(At(13, 0), At(14, 0), false);
    ctrl->SwitchView(CVrxPPlannerView::typeDay);
    const CVrxPPlannerView* pDay = ctrl->CurrentView();
    // The first working row, to its last second.
    EXPECT_EQ(pDay->SelectionStart(), pDay->RangeStart() + COleDateTimeSpan(0, 9, 0, 0));
    // Rows are an hour long here, so the row from 9:00 ends at 9:59:59 and not at 10:00, which
    // would belong to the next row.
    EXPECT_EQ(pDay->SelectionEnd(), pDay->RangeStart() + COleDateTimeSpan(0, 9, 59, 59));
}

TEST_F(PlannerControlTest, BetweenDayViewsASelectionInsideTheNewRangeStays)
{
    // The last second of the 15:00 row, 15:59:59, so the selection spans the rows of 14:00 and
    // 15:00. The 12th also lies in the work week, which is what lets it stay.
    const COleDateTime rowEnd = At(12, 15) + COleDateTimeSpan(0, 0, 59, 59);
    ctrl->CurrentView()->SelectRange(At(12, 14), rowEnd, false);
    ctrl->SwitchView(CVrxPPlannerView::typeWorkWeek);
    EXPECT_EQ(ctrl->CurrentView()->SelectionStart(), At(12, 14));
    EXPECT_EQ(ctrl->CurrentView()->SelectionEnd(), rowEnd);
}

TEST_F(PlannerControlTest, SwitchingViewsKeepsSelectedAppointmentsThatAreStillShown)
{
    CVrxPAppointment* pAppointment = AddAppointment(At(12, 10), At(12, 11), "kept");
    Reload();
    ctrl->SetAppointmentSelected(pAppointment, true, false);
    ctrl->SwitchView(CVrxPPlannerView::typeMonth);
    ASSERT_EQ(ctrl->Selection().size(), 1u);
    // Compares pointers: the same object stays selected, not an equal one loaded anew.
    EXPECT_EQ(ctrl->Selection().front(), pAppointment);
    EXPECT_TRUE(pAppointment->IsSelected());
}

TEST_F(PlannerControlTest, GoToDateInTheWeekStaysOnTheShownRangeAndSelectsTheDay)
{
    ctrl->SwitchView(CVrxPPlannerView::typeWeek);
    const COleDateTime first = ctrl->FirstShownDate();
    // The fourth shown day, so going there needs no new range. The 15 hours added below must drop
    // out of the current date.
    const COleDateTime target = first + COleDateTimeSpan(3, 0, 0, 0);
    ctrl->GoToDate(target + COleDateTimeSpan(0, 15, 0, 0));
    EXPECT_EQ(ctrl->FirstShownDate(), first);
    EXPECT_EQ(ctrl->CurrentDate(), target);
    EXPECT_EQ(ctrl->CurrentView()->SelectionStart(), target);
    // Ten days on is the fourth day of the following week, so the range moves by seven days and
    // not by ten.
    ctrl->GoToDate(first + COleDateTimeSpan(10, 0, 0, 0));
    EXPECT_EQ(ctrl->FirstShownDate(), first + COleDateTimeSpan(7, 0, 0, 0));
    EXPECT_EQ(ctrl->ShownDayCount(), 7);
}

// In the work week a shown day only becomes the current one, a weekend day
// of the same week changes nothing, and a day of another week moves the
// range to that week; each is told as a date change.
TEST_F(PlannerControlTest, GoToDateInTheWorkWeek)
{
    ctrl->SwitchView(CVrxPPlannerView::typeWorkWeek);
    // The table counts on a work week from Monday the 11th to Friday the 15th, so a different
    // start stops the test here.
    ASSERT_EQ(ctrl->FirstShownDate(), At(11, 0));
    const struct
    {
        COleDateTime date;
        COleDateTime current;
        COleDateTime first;
    } cases[] = {
        {At(14, 10), At(14, 0), At(11, 0)},
        {At(16, 10), At(14, 0), At(11, 0)},
        {At(20, 10), At(20, 0), At(18, 0)},
    };
    // The cases build on one another. The 16th is a Saturday, so the current date stays the 14th
    // set by the case before; the 20th lies in the next week, whose range starts on the 18th.
    for (const auto& c : cases)
    {
        parent.notes.clear();
        ctrl->GoToDate(c.date);
        SCOPED_TRACE(c.date.GetDay());
        EXPECT_EQ(ctrl->CurrentDate(), c.current);
        EXPECT_EQ(ctrl->FirstShownDate(), c.first);
        EXPECT_EQ(ctrl->ShownDayCount(), 5);
        // The note is sent even for the Saturday, where neither the current date nor the range
        // moves.
        EXPECT_EQ(parent.Names(), std::vector<std::string>{"date"});
    }
}

TEST_F(PlannerControlTest, GoToDateInTheDayViewKeepsTheSelectionsTimeOfDay)
{
    // Half-hour rows, so that the selection can start and end off the full hour.
    ctrl->SetTimeScale(1);
    ctrl->RebuildLayout(false);
    const COleDateTimeSpan lastSecond(0, 0, 29, 59);
    // Four rows, from 14:30 to 16:29:59. The 8:00 passed to GoToDate below must not affect them:
    // only the day changes.
    ctrl->CurrentView()->SelectRange(At(12, 14, 30), At(12, 16) + lastSecond, false);
    ctrl->GoToDate(At(20, 8));
    EXPECT_EQ(ctrl->CurrentDate(), At(20, 0));
    EXPECT_EQ(ctrl->CurrentView()->SelectionStart(), At(20, 14, 30));
    EXPECT_EQ(ctrl->CurrentView()->SelectionEnd(), At(20, 16) + lastSecond);
}

// A day view showing several days keeps them when a shown day becomes the
// current one; a day beyond them starts the range.
TEST_F(PlannerControlTest, GoToDateInADayViewOfSeveralDaysKeepsTheShownDays)
{
    // An end at 23:59 still counts the 14th as a shown day, which makes three.
    ctrl->CurrentView()->SetShownRange(At(12, 0), At(14, 23, 59));
    ASSERT_EQ(ctrl->ShownDayCount(), 3);
    ctrl->GoToDate(At(13, 10));
    EXPECT_EQ(ctrl->CurrentDate(), At(13, 0));
    EXPECT_EQ(ctrl->FirstShownDate(), At(12, 0));
    EXPECT_EQ(ctrl->ShownDayCount(), 3);
    ctrl->GoToDate(At(20, 10));
    EXPECT_EQ(ctrl->CurrentDate(), At(20, 0));
    EXPECT_EQ(ctrl->FirstShownDate(), At(20, 0));
    // The range keeps its length when it moves and now runs from the 20th to the 22nd.
    EXPECT_EQ(ctrl->ShownDayCount(), 3);
}

TEST_F(PlannerControlTest, SelectRangeClampsBothEndsToTheShownRange)
{
    CVrxPPlannerView* pView = ctrl->CurrentView();
    // Both ends lie well outside the shown range, so the clamped selection is that whole range.
    pView->SelectRange(At(1, 0), At(30, 0), false);
    EXPECT_EQ(pView->SelectionStart(), pView->RangeStart());
    EXPECT_EQ(pView->SelectionEnd(), pView->RangeEnd());
}

TEST_F(PlannerControlTest, DateFromPointCountsTheCellsBorderLinesAsTheirDay)
{
    ctrl->SwitchView(CVrxPPlannerView::typeWeek);
    const CVrxPPlannerView* pView = ctrl->CurrentView();
    const std::vector<RECT>& cells = pView->DayCells();
    ASSERT_EQ(cells.size(), 7u);
    // A cell's right and bottom lines belong to it, although a RECT normally excludes them. One
    // pixel past the right line of day 0 is day 3, because that is the cell beside it.
    const struct
    {
        POINT point;
        int nDay;
    } cases[] = {
        {{cells[0].left, cells[0].top}, 0},
        {{cells[0].right, cells[0].top + 5}, 0},          // the right border line
        {{cells[0].right + 1, cells[0].top + 5}, 3},
        {{cells[1].left + 3, cells[1].bottom}, 1},        // the bottom border line
        {{cells[5].left + 3, cells[5].bottom}, 5},        // Saturday over Sunday
        {{cells[6].right, cells[6].bottom}, 6},
    };
    for (const auto& c : cases)
    {
        COleDateTime date;
        pView->DateFromPoint(date, c.point);
        EXPECT_EQ(date, pView->RangeStart() + COleDateTimeSpan(c.nDay, 0, 0, 0)) << c.point.x << "," << c.point.y;
    }
    COleDateTime outside;
    pView->DateFromPoint(outside, POINT{cells[6].right + 2, cells[6].top});
    // A point beyond the cells gives the zero date, which callers can tell from a shown day.
    EXPECT_EQ(outside.m_dt, 0.0);
}

TEST_F(PlannerControlTest, TheFontGivenByWmSetFontStaysTheCallersAfterTheControlIsGone)
{
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, "Arial"));
    ctrl->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), TRUE);
    EXPECT_EQ(reinterpret_cast<HFONT>(ctrl->SendMessage(WM_GETFONT)), font.GetSafeHandle());
    ctrl->DestroyWindow();
    delete ctrl;
    // The fixture's TearDown still runs after this test, so the pointer must not go on naming the
    // deleted control.
    ctrl = nullptr;
    LOGFONT info = {};
    // GetObject returns the structure's size for a live font and zero for a deleted one, so this
    // shows that the control did not delete the caller's font.
    EXPECT_EQ(::GetObject(font.GetSafeHandle(), sizeof(info), &info), static_cast<int>(sizeof(info)));
}

TEST_F(PlannerControlTest, AppointmentImagesRefuseAWidthOfZeroAndLoadTheirOwnStrip)
{
    EXPECT_FALSE(CVrxPPlannerManagerCtrl::LoadAppointmentImages(MAKEINTRESOURCE(17062), 0, RGB(255, 0, 255)));
    // After the refused call the images still come from the control's own strip: six of 16 by 16.
    EXPECT_EQ(CVrxPPlannerManagerCtrl::AppointmentImageCount(), 6);
    EXPECT_EQ(CVrxPPlannerManagerCtrl::AppointmentImageSize().cx, 16);
    EXPECT_EQ(CVrxPPlannerManagerCtrl::AppointmentImageSize().cy, 16);
    EXPECT_EQ(ctrl->MarkImageWidth(), 16);
    EXPECT_EQ(ctrl->MarkImageHeight(), 8);
}

TEST_F(PlannerControlTest, AppointmentsAtMidnightCoverTheirDays)
{
    // Ends at midnight of the 4th, which belongs to the 3rd: the 4th has no time in it.
    CVrxPAppointment timed;
    timed.SetInterval(At(3, 10), At(4, 0));
    EXPECT_TRUE(CVrxPPlannerView::IsAppointmentOnDay(&timed, At(3, 0)));
    EXPECT_FALSE(CVrxPPlannerView::IsAppointmentOnDay(&timed, At(4, 0)));
    CVrxPAppointment allDay;
    allDay.SetInterval(At(3, 0), At(3, 0));
    allDay.SetAllDay(true);
    EXPECT_TRUE(CVrxPPlannerView::IsAppointmentOnDay(&allDay, At(3, 0)));
    EXPECT_FALSE(CVrxPPlannerView::IsAppointmentOnDay(&allDay, At(4, 0)));
    // No length and not all-day. The rule that an end at midnight belongs to the day before must
    // not move it to the 2nd or make it vanish from the 3rd.
    CVrxPAppointment empty;
    empty.SetInterval(At(3, 0), At(3, 0));
    EXPECT_TRUE(CVrxPPlannerView::IsAppointmentOnDay(&empty, At(3, 0)));
    EXPECT_FALSE(CVrxPPlannerView::IsAppointmentOnDay(&empty, At(2, 0)));
}

// The user's time format is kept between time texts; a settings change the
// control receives makes the next text read it again.
TEST_F(PlannerControlTest, ASettingsChangeRereadsTheTimeFormat)
{
    char saved[80] = {};
    // The user's real separator, kept so that it can be put back at the end.
    ASSERT_NE(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STIME, saved, sizeof saved), 0);
    const CString before = CVrxPTimeLocale::User().strSeparator;
    // Takes a character that differs from the present separator, since otherwise a fresh read
    // would look like the kept value.
    const char* changed = before == "#" ? "!" : "#";
    ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STIME, changed));
    // Read after the system setting has changed but before the control is told, so it still has to
    // be the old separator.
    const CString kept = CVrxPTimeLocale::User().strSeparator;
    ctrl->SendMessage(WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>("intl"));
    const CString reread = CVrxPTimeLocale::User().strSeparator;
    // The setting goes back before the values are compared, so a failed comparison cannot leave
    // the user's format altered.
    ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STIME, saved));
    // Makes the kept format read again, so later tests do not see the temporary separator.
    ctrl->SendMessage(WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>("intl"));
    EXPECT_STREQ(kept, before);
    EXPECT_STREQ(reread, changed);
    EXPECT_STREQ(CVrxPTimeLocale::User().strSeparator, saved);
}
