// The calendar under real mouse input: clicks, drags over days and week
// numbers, Ctrl toggling, held arrows and the Today button.

#include "CalendarWindowFixture.h"

#include "VrxPWeekCursor.h"

#include <vector>

// The calendar reacts to injected input only while messages are pumped, so the tests here send a
// click, drag or hold, wait with pump_until for the state it should lead to, and then check the
// rest. ShowGrid takes columns, rows, month and year, so this one shows March and April 2026 side
// by side and the click on 17 April has to be resolved in the second block.
TEST_F(CalendarWindowTest, AClickSelectsADayAndNotifiesOnce)
{
    ShowGrid(2, 1, 3, 2026);
    Click(CellCentre(2026, 4, 17));
    EXPECT_TRUE(
        windriver::pump_until([this] { return calendar.IsSelected(COleDateTime(2026, 4, 17, 0, 0, 0)); }, 2000));
    EXPECT_EQ(calendar.SelectedCount(), 1);
    // Press and release together count as one change for the parent, not two.
    EXPECT_EQ(parent.nNotifications, 1);
}

TEST_F(CalendarWindowTest, AClickOnAGreyDayShowsItsMonthAndSelectsIt)
{
    ShowGrid(1, 1, 1, 2026);
    RECT cells[42];
    calendar.GetDayCells(0, cells, nullptr, nullptr);
    // 1 January 2026 is a Thursday and the rows start on Sunday, so cell 0 lies four days before
    // it.
    Click(CRect(cells[0]).CenterPoint()); // 28 December 2025
    EXPECT_TRUE(windriver::pump_until([this] { return calendar.FirstMonth() == 12; }, 2000));
    EXPECT_EQ(calendar.FirstYear(), 2025);
    EXPECT_TRUE(calendar.IsSelected(COleDateTime(2025, 12, 28, 0, 0, 0)));
}

TEST_F(CalendarWindowTest, ADragSelectsTheRangeOnRelease)
{
    ShowGrid(1, 1, 5, 2026);
    // The second argument is the week mode, left off here. With it on, a range of eight days would
    // be widened to whole weeks, 3 to 16 May.
    calendar.SetMultiSelect(TRUE, FALSE);
    Drag(CellCentre(2026, 5, 3), CellCentre(2026, 5, 10));
    EXPECT_TRUE(
        windriver::pump_until([this] { return calendar.SelectedCount() == 8; }, 2000)) << calendar.SelectedCount();
    for (int nDay = 3; nDay <= 10; ++nDay)
        EXPECT_TRUE(calendar.IsSelected(COleDateTime(2026, 5, nDay, 0, 0, 0))) << nDay;
    // The days passed during the drag are not reported one by one; the parent hears of the
    // finished range once.
    EXPECT_EQ(parent.nNotifications, 1);
}

TEST_F(CalendarWindowTest, ACtrlDragTogglesTheRangeAndKeepsTheOthers)
{
    ShowGrid(1, 1, 5, 2026);
    calendar.SetMultiSelect(TRUE, FALSE);
    CVrxPDateList days;
    // Days 5 and 6 lie inside the coming drag from 4 to 7 May, days 1 and 20 outside it.
    for (int nDay : {1, 5, 6, 20})
        days.AddTail(COleDateTime(2026, 5, nDay, 0, 0, 0));
    calendar.SetSelectedDates(days, FALSE, TRUE);
    Drag(CellCentre(2026, 5, 4), CellCentre(2026, 5, 7), true);
    // Each day in the range flips on its own: 4 and 7 go on, 5 and 6 go off. Days 1 and 20 keep
    // their state, and 8 proves that the range ends at 7, which leaves 1, 4, 7 and 20.
    const struct
    {
        int nDay;
        bool bSelected;
    } expected[] = {{1, true}, {4, true}, {5, false}, {6, false}, {7, true}, {20, true}, {8, false}};
    for (const auto& e : expected)
        EXPECT_EQ(calendar.IsSelected(COleDateTime(2026, 5, e.nDay, 0, 0, 0)) != FALSE, e.bSelected) << e.nDay;
    EXPECT_EQ(calendar.SelectedCount(), 4);
}

TEST_F(CalendarWindowTest, APressOnAWeekNumberSelectsTheRowAndADragWholeWeeks)
{
    // Switched on before ShowGrid, so that the grid is laid out with the week column in place.
    calendar.SetWeekNumbers(TRUE);
    calendar.SetMultiSelect(TRUE, FALSE);
    ShowGrid(1, 1, 5, 2026);
    CRect row;
    ASSERT_TRUE(calendar.GetDayCellRect(2026, 5, 3, &row)); // the second row starts on Sunday 3 May
    // The week numbers stand directly left of the row's first day cell, so half a column width to
    // the left of it hits the middle of the number.
    const POINT week = {row.left - calendar.WeekColumnWidth() / 2, row.CenterPoint().y};
    Click(week);
    EXPECT_TRUE(
        windriver::pump_until([this] { return calendar.SelectedCount() == 7; }, 2000)) << calendar.SelectedCount();
    EXPECT_TRUE(calendar.IsSelected(COleDateTime(2026, 5, 9, 0, 0, 0)));

    // A second press at once would be a double click.
    windriver::pump_for(::GetDoubleClickTime() + 50);
    // Two rows further down is the week of 17 May. The drag covers three rows, 3 to 23 May, hence
    // 21 days.
    Drag(week, POINT{week.x, week.y + 2 * calendar.CellSize().cy});
    EXPECT_TRUE(
        windriver::pump_until([this] { return calendar.SelectedCount() == 21; }, 2000)) << calendar.SelectedCount();
    EXPECT_TRUE(calendar.IsSelected(COleDateTime(2026, 5, 23, 0, 0, 0)));
}

TEST_F(CalendarWindowTest, AHeldArrowRepeatsSlowlyThenFaster)
{
    ShowGrid(1, 1, 1, 2026);
    WaitForPointer(MouseTo(&calendar, calendar.NextButtonRect().CenterPoint()));
    const int nStart = 2026 * 12 + 0;
    // Months are counted as year * 12 + month - 1, so that a step from December to January is also
    // a difference of one. Twenty steps from January 2026 do cross that boundary.
    auto shown = [this] { return calendar.FirstYear() * 12 + calendar.FirstMonth() - 1; };
    std::vector<DWORD> steps;
    int nLast = shown();
    Button(true);
    const DWORD dwStart = ::GetTickCount();
    // The condition doubles as the recorder: each time it runs it compares the shown month with
    // the last one seen and notes the time since the press. It ends after 20 changes or after 5.5
    // seconds.
    windriver::pump_until(
        [&] {
            if (shown() != nLast)
            {
                nLast = shown();
                steps.push_back(::GetTickCount() - dwStart);
            }
            return steps.size() >= 20;
        },
        5500);
    // Released before the assertion below, which leaves the test on failure and would otherwise
    // leave the button held down.
    Button(false);
    WaitForKey(VK_LBUTTON, false);
    ASSERT_GE(steps.size(), 16u) << "months moved: " << shown() - nStart;
    // The press moves at once; then 11 slow steps; the later ones are fast.
    const DWORD dwSlow = (steps[11] - steps[1]) / 10;
    // steps[0] is the press and steps[1] to steps[11] are the slow ones, ten intervals. steps[12]
    // is the first fast one, so 12 to 15 give three fast intervals, and the change-over between 11
    // and 12 counts in neither average.
    const DWORD dwFast = (steps[15] - steps[12]) / 3;
    EXPECT_GT(dwSlow, 200u);
    EXPECT_LT(dwFast, 200u);
    EXPECT_GT(dwSlow, dwFast + 100);
    const int nAfterRelease = shown();
    // Fast steps come less than 200 ms apart, so a repeat that outlived the release would show
    // within this time.
    windriver::pump_for(400);
    EXPECT_EQ(shown(), nAfterRelease);
}

TEST_F(CalendarWindowTest, TheTodayButtonShowsTheCurrentMonthWithoutSelecting)
{
    calendar.SetTodayButtonShown(TRUE);
    ShowGrid(1, 1, 1, 2001);
    // The height beyond the month block makes room for the button below it.
    calendar.SetWindowPos(nullptr, 0, 0, calendar.MonthSize().cx + 4, calendar.MonthSize().cy + 60, SWP_NOZORDER);
    windriver::pump();
    // A selection that the button must leave alone while it changes the month.
    calendar.SelectDate(COleDateTime(2001, 1, 10, 0, 0, 0));
    ASSERT_TRUE(calendar.TodayButton().IsWindowVisible());
    CRect button;
    calendar.TodayButton().GetWindowRect(&button);
    // Click takes client coordinates of the calendar, whereas GetWindowRect gives screen
    // coordinates.
    calendar.ScreenToClient(&button);
    Click(button.CenterPoint());
    const COleDateTime today = CVrxPMonthCalendar::Today();
    EXPECT_TRUE(windriver::pump_until([&] { return calendar.FirstMonth() == today.GetMonth(); }, 2000));
    EXPECT_EQ(calendar.FirstYear(), today.GetYear());
    EXPECT_TRUE(calendar.IsSelected(COleDateTime(2001, 1, 10, 0, 0, 0)));
}

TEST_F(CalendarWindowTest, TheWeekCursorShowsOverWeekNumbersWithMultipleSelection)
{
    const HCURSOR hWeek = VrxPWeekCursor();
    ASSERT_NE(hWeek, nullptr);
    ICONINFO info = {};
    // GetIconInfo hands out copies of both bitmaps, which the caller must delete. The cursor
    // itself is kept, as the loop below compares the current cursor with it.
    ASSERT_TRUE(::GetIconInfo(hWeek, &info));
    EXPECT_EQ(info.xHotspot, 15u);
    EXPECT_EQ(info.yHotspot, 7u);
    ::DeleteObject(info.hbmMask);
    ::DeleteObject(info.hbmColor);
    calendar.SetWeekNumbers(TRUE);
    ShowGrid(1, 1, 5, 2026);
    CRect row;
    ASSERT_TRUE(calendar.GetDayCellRect(2026, 5, 3, &row));
    const POINT week = {row.left - calendar.WeekColumnWidth() / 2, row.CenterPoint().y};
    // The cursor needs both conditions: multiple selection on and the pointer over the week
    // column. The second and third cases each take one away.
    const struct
    {
        BOOL bMultiple;
        POINT point;
        bool bWeekCursor;
    } cases[] = {{TRUE, week, true}, {TRUE, row.CenterPoint(), false}, {FALSE, week, false}};
    for (const auto& c : cases)
    {
        calendar.SetMultiSelect(c.bMultiple, FALSE);
        // Going to the neighbouring pixel first makes the next call a real change of position,
        // wherever the pointer was before.
        WaitForPointer(MouseTo(&calendar, POINT{c.point.x + 1, c.point.y}));
        MouseTo(&calendar, c.point);
        // Where no week cursor is expected, the wait has to run its full 300 ms without seeing
        // one.
        EXPECT_EQ(windriver::pump_until([] { return ::GetCursor() == VrxPWeekCursor(); }, 300), c.bWeekCursor)
            << c.bMultiple << " at " << c.point.x << "," << c.point.y;
    }
}

TEST_F(CalendarWindowTest, InWeekModeADragOverMoreThanAWeekSnapsToWholeWeeks)
{
    ShowGrid(1, 1, 5, 2026);
    // The second TRUE turns the week mode on. The ten days dragged grow back to Sunday the 3rd and
    // on to Saturday the 16th, which makes 14.
    calendar.SetMultiSelect(TRUE, TRUE);
    // Tuesday 5 May to Thursday 14 May: the weeks of 3 and 10 May.
    Drag(CellCentre(2026, 5, 5), CellCentre(2026, 5, 14));
    EXPECT_TRUE(
        windriver::pump_until([this] { return calendar.SelectedCount() == 14; }, 2000)) << calendar.SelectedCount();
    EXPECT_TRUE(calendar.IsSelected(COleDateTime(2026, 5, 3, 0, 0, 0)));
    EXPECT_TRUE(calendar.IsSelected(COleDateTime(2026, 5, 16, 0, 0, 0)));
    EXPECT_FALSE(calendar.IsSelected(COleDateTime(2026, 5, 17, 0, 0, 0)));
}

TEST_F(CalendarWindowTest, LeavingAHeldArrowPausesTheRepeatUntilThePointerReturns)
{
    ShowGrid(1, 1, 1, 2026);
    const POINT arrow = calendar.NextButtonRect().CenterPoint();
    WaitForPointer(MouseTo(&calendar, arrow));
    Button(true);
    // The press itself moves one month, from January to February, before any repeat.
    EXPECT_TRUE(windriver::pump_until([this] { return calendar.FirstMonth() == 2; }, 1000));
    POINT away = {arrow.x - 3 * calendar.CellSize().cx, arrow.y + 3 * calendar.CellSize().cy};
    calendar.ClientToScreen(&away);
    SendMove(away);
    // Longer than one slow repeat step, so a timer that kept running would have moved the month
    // on.
    windriver::pump_for(800);
    EXPECT_EQ(calendar.FirstMonth(), 2);
    POINT back = arrow;
    calendar.ClientToScreen(&back);
    SendMove(back);
    // The button was never released, so the pointer's return alone resumes the repeat. More than
    // one step may pass before the check, hence at least March.
    EXPECT_TRUE(windriver::pump_until([this] { return calendar.FirstMonth() >= 3; }, 1000));
    Button(false);
    WaitForKey(VK_LBUTTON, false);
}
