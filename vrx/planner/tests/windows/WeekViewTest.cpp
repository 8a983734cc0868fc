// The week view: its two columns of cells, the left and right keys that
// jump between them, scrolling by a week, caption formats and the rows of
// a full day.

#include "PlannerWindowFixture.h"

#include "views/CVrxPPlannerViewWeek.h"

// Starts each test in the week view on Tuesday 12 May 2026, with weeks beginning on Monday.
class WeekViewTest : public PlannerWindowTest
{
protected:
    void SetUp() override
    {
        PlannerWindowTest::SetUp();
        // The setting is static and outlives a test, and one test below leaves it at Tuesday, so
        // it is set anew each time. It comes before the date, whose week depends on it.
        CVrxPPlannerManagerCtrl::SetFirstWeekday(2);
        ctrl->SwitchView(CVrxPPlannerView::typeWeek);
        View()->SetCurrentDate(Day(2026, 5, 12));
    }

    CVrxPPlannerViewWeek* View() const
    {
        // The cast relies on the control's view for this type being of this class.
        return static_cast<CVrxPPlannerViewWeek*>(ctrl->ViewForType(CVrxPPlannerView::typeWeek));
    }
    // Sizes the control so that the view (left of the scroll bar) is this wide.
    void SetViewWidth(int nWidth)
    {
        // The scroll bar's width is added because the control is wider than its view by that much.
        // The position passed is ignored, and the height stays at 520.
        ctrl->SetWindowPos(nullptr, 0, 0, nWidth + ::GetSystemMetrics(SM_CXHSCROLL), 520,
                           SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        ctrl->RebuildLayout(false);
    }
    // Sent and not posted, so the key has been handled by the time this returns.
    void Key(UINT nKey) { ctrl->SendMessage(WM_KEYDOWN, nKey, 1); }
    COleDateTime SelectedDay() const { return CVrxPPlannerView::DateOnly(View()->SelectionEnd()); }
};

TEST_F(WeekViewTest, IsTheControlsOwnWeekViewOfSevenDays)
{
    EXPECT_TRUE(ctrl->CurrentView()->IsKindOf(RUNTIME_CLASS(CVrxPPlannerViewWeek)));
    // 12 May 2026 is a Tuesday, so its week runs from Monday the 11th to the last second of Sunday
    // the 17th.
    EXPECT_EQ(View()->RangeStart(), Day(2026, 5, 11));
    EXPECT_EQ(View()->RangeEnd(), COleDateTime(2026, 5, 17, 23, 59, 59));
    EXPECT_EQ(View()->DayCells().size(), 7u);
}

TEST_F(WeekViewTest, TwoColumnsTheSecondTakingTheRemainder)
{
    // An odd width shows where the spare pixel goes: the left column ends at 200 and the right one
    // starts at 201.
    SetViewWidth(401);
    RECT view = {};
    View()->ViewRect(view);
    ASSERT_EQ(view.right - view.left, 401);
    const std::vector<RECT>& cells = View()->DayCells();
    ASSERT_EQ(cells.size(), 7u);
    // The division drops the remainder, and each row starts h + 1 below the one before. With a
    // height of 500, h is 166 and the rows start at 0, 167 and 334.
    const int h = (view.bottom - view.top) / 3;
    // Monday first: Mon, Tue, Wed on the left; Thu, Fri, Sat over Sun on
    // the right.
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(cells[i].left, view.left) << i;
        EXPECT_EQ(cells[i].right, view.left + 200) << i;
        EXPECT_EQ(cells[i].top, view.top + i * (h + 1)) << i;
    }
    for (int i = 3; i < 7; ++i)
    {
        EXPECT_EQ(cells[i].left, view.left + 201) << i;
        EXPECT_EQ(cells[i].right, view.right) << i;
    }
    // The last cell of each column reaches the bottom edge, whatever remainder the division left.
    EXPECT_EQ(cells[2].bottom, view.bottom);
    EXPECT_EQ(cells[6].bottom, view.bottom);
    // Saturday and Sunday share the third row, Sunday starting one pixel below Saturday.
    EXPECT_EQ(cells[6].top, cells[5].bottom + 1);
    EXPECT_EQ(cells[5].top, cells[4].top + h + 1);
}

TEST_F(WeekViewTest, SundaySettingStillStartsOnMonday)
{
    // 17 May is a Sunday. A week beginning on Sunday would start that very day, but the view is
    // expected to go back to Monday the 11th.
    CVrxPPlannerManagerCtrl::SetFirstWeekday(1);
    View()->SetCurrentDate(Day(2026, 5, 17));
    EXPECT_EQ(View()->RangeStart(), Day(2026, 5, 11));
    // With 3 the week begins on Tuesday: the 17th falls in 12 to 18 May, cell 4 is Saturday the
    // 16th and cell 5 Sunday the 17th.
    CVrxPPlannerManagerCtrl::SetFirstWeekday(3);
    View()->SetCurrentDate(Day(2026, 5, 17));
    EXPECT_EQ(View()->RangeStart(), Day(2026, 5, 12));
    // Tuesday first: the weekend is the fifth visited cell, Monday the last.
    const std::vector<RECT>& cells = View()->DayCells();
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells[4].left, cells[5].left);
    EXPECT_EQ(cells[5].top, cells[4].bottom + 1);
}

// Monday-first week of 11 to 17 May 2026.
TEST_F(WeekViewTest, LeftAndRightJumpBetweenTheColumns)
{
    // Left and right normally move three days, between cells of the same row. Sunday lies in
    // Saturday's row, so left from the 17th goes four days back to Wednesday the 13th. Right from
    // Sunday leads to the next Monday, and left from Monday the 11th to Saturday the 9th; both
    // bring up another week.
    const struct
    {
        COleDateTime from;
        UINT nKey;
        COleDateTime to;
        COleDateTime rangeStart;
    } cases[] = {
        {Day(2026, 5, 14), VK_LEFT, Day(2026, 5, 11), Day(2026, 5, 11)},
        {Day(2026, 5, 13), VK_RIGHT, Day(2026, 5, 16), Day(2026, 5, 11)},
        {Day(2026, 5, 17), VK_LEFT, Day(2026, 5, 13), Day(2026, 5, 11)},
        {Day(2026, 5, 17), VK_RIGHT, Day(2026, 5, 18), Day(2026, 5, 18)},
        {Day(2026, 5, 11), VK_LEFT, Day(2026, 5, 9), Day(2026, 5, 4)},
        {Day(2026, 5, 12), VK_DOWN, Day(2026, 5, 13), Day(2026, 5, 11)},
        {Day(2026, 5, 11), VK_UP, Day(2026, 5, 10), Day(2026, 5, 4)},
        {Day(2026, 5, 14), VK_HOME, Day(2026, 5, 11), Day(2026, 5, 11)},
        {Day(2026, 5, 14), VK_END, Day(2026, 5, 17), Day(2026, 5, 11)},
        {Day(2026, 5, 14), VK_NEXT, Day(2026, 5, 21), Day(2026, 5, 18)},
        {Day(2026, 5, 14), VK_PRIOR, Day(2026, 5, 7), Day(2026, 5, 4)},
    };
    for (const auto& c : cases)
    {
        // Each case sets its own date, so none depends on where the one before ended.
        View()->SetCurrentDate(c.from);
        Key(c.nKey);
        // Day and key in one number: the 14th with VK_LEFT, which is 37, gives 14037.
        SCOPED_TRACE(c.from.GetDay() * 1000 + static_cast<int>(c.nKey));
        EXPECT_EQ(SelectedDay(), c.to);
        EXPECT_EQ(View()->CurrentDate(), c.to);
        // Start and end of the selection fall on the same day, so a key without Shift leaves one
        // day selected.
        EXPECT_EQ(View()->SelectionStart(), c.to);
        EXPECT_EQ(View()->RangeStart(), c.rangeStart);
        // The control has to follow when a key leaves the week.
        EXPECT_EQ(ctrl->FirstShownDate(), c.rangeStart);
    }
}

TEST_F(WeekViewTest, CaptionFormatShortensWithTheCells)
{
    // Two columns make a cell about 700 pixels wide in the first case and about 45 in the second.
    const struct
    {
        int nWidth;
        const char* pszFormat;
    } cases[] = {{1400, "dddd d MMMM"}, {90, "ddd d"}};
    for (const auto& c : cases)
    {
        SetViewWidth(c.nWidth);
        EXPECT_STREQ(static_cast<LPCSTR>(View()->CaptionFormat()), c.pszFormat) << c.nWidth;
    }
}

// More appointments than rows: those below the area are hidden and the
// day gets a lower mark in its lower right corner.
TEST_F(WeekViewTest, AFullDayHidesTheRestAndGetsAMark)
{
    // Starts one minute apart give the twelve a definite order, which the loop below relies on
    // when it takes entry k for row k.
    std::vector<CVrxPAppointment*> appointments;
    for (int i = 0; i < 12; ++i)
        appointments.push_back(AddAppointment(COleDateTime(2026, 5, 12, 8, i, 0),
                                              COleDateTime(2026, 5, 12, 9, i, 0), "busy"));
    Reload();
    // Cell 1 is Tuesday, 12 May.
    const RECT cell = View()->DayCells()[1];
    // Rows lie two pixels apart, below a caption one row high. With a row height of 16 the area
    // starts 17 below the cell's top and row 2 starts at 53.
    const int nPitch = View()->RowHeight() + 2;
    const int nAreaTop = cell.top + View()->RowHeight() + 1;
    int nHidden = 0;
    for (int k = 0; k < 12; ++k)
    {
        const RECT rect = ctrl->Appointments()[k]->GetDrawRect(Day(2026, 5, 12));
        EXPECT_EQ(rect.top, nAreaTop + k * nPitch) << k;
        const bool bVisible = ctrl->Appointments()[k]->IsVisibleOn(Day(2026, 5, 12));
        // An appointment whose bottom only touches the cell's bottom already counts as hidden.
        EXPECT_EQ(bVisible, rect.bottom < cell.bottom) << k;
        nHidden += bVisible ? 0 : 1;
    }
    // Makes sure the cell really was too small, or the checks on the mark would prove nothing.
    EXPECT_GT(nHidden, 0);
    // One mark for the day, however many appointments are hidden. The assertion also guards the
    // call to front below.
    ASSERT_EQ(View()->LowerMarks().size(), 1u);
    const RECT mark = View()->LowerMarks().front();
    EXPECT_EQ(mark.right, cell.right);
    EXPECT_EQ(mark.bottom, cell.bottom);
    EXPECT_EQ(mark.right - mark.left, ctrl->MarkImageWidth());
}
