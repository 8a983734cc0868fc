// The month view: shown ranges, the grid and its weekend column, the rows
// of long appointments, hit codes, keys and scrolling by weeks, the grid's
// lines and captions.

#include "PlannerPicture.h"
#include "PlannerWindowFixture.h"

#include "views/CVrxPPlannerViewMonth.h"

#include "themes/CVrxPVisualManager.h"

#include <algorithm>
#include <utility>
#include <vector>

// A look that keeps every day state and date it is told.
class CDayStateLook : public CVrxPVisualManager
{
    DECLARE_DYNCREATE(CDayStateLook)

public:
    static std::vector<std::pair<BOOL, BOOL>> states;
    static std::vector<DATE> dates;
    void SetPlannerCellState(BOOL bToday, BOOL bSelected) override
    {
        states.emplace_back(bToday, bSelected);
        CVrxPVisualManager::SetPlannerCellState(bToday, bSelected);
    }
    void SetPlannerDrawDate(DATE date) override
    {
        dates.push_back(date);
        CVrxPVisualManager::SetPlannerDrawDate(date);
    }
};
IMPLEMENT_DYNCREATE(CDayStateLook, CVrxPVisualManager)
std::vector<std::pair<BOOL, BOOL>> CDayStateLook::states;
std::vector<DATE> CDayStateLook::dates;

class MonthViewTest : public PlannerWindowTest
{
protected:
    void SetUp() override
    {
        m_nFirstWeekday = CVrxPPlannerManagerCtrl::FirstWeekday() + 1;
        PlannerWindowTest::SetUp();
        ctrl->SwitchView(CVrxPPlannerView::typeMonth);
    }
    void TearDown() override
    {
        PlannerWindowTest::TearDown();
        CVrxPPlannerManagerCtrl::SetFirstWeekday(m_nFirstWeekday);
    }

    CVrxPPlannerViewMonth* View() const
    {
        return static_cast<CVrxPPlannerViewMonth*>(ctrl->ViewForType(CVrxPPlannerView::typeMonth));
    }
    // 0 Sunday .. 6 Saturday, as the first weekday setting counts.
    void StartWeeksOn(int nWeekday, bool bShares)
    {
        CVrxPPlannerManagerCtrl::SetFirstWeekday(nWeekday + 1);
        View()->SetWeekendSharesCell(bShares);
        ShowMay(Day(2026, 5, 12));
    }
    // The five weeks holding May 2026, with the given day current.
    void ShowMay(const COleDateTime& current)
    {
        View()->SetShownRange(Day(2026, 5, 1), Day(2026, 5, 31));
        View()->SetCurrentDate(current);
    }
    void Key(UINT nKey) { ctrl->SendMessage(WM_KEYDOWN, nKey, 1); }
    COleDateTime SelectedDay() const { return CVrxPPlannerView::DateOnly(View()->SelectionEnd()); }

private:
    int m_nFirstWeekday = 1;
};

TEST_F(MonthViewTest, IsTheControlsOwnMonthView)
{
    EXPECT_TRUE(ctrl->CurrentView()->IsKindOf(RUNTIME_CLASS(CVrxPPlannerViewMonth)));
    EXPECT_EQ(ctrl->ShownDayCount(), 35);
    EXPECT_EQ(View()->DayCells().size(), 35u);
    // May 2026 from the Monday before the first (weeks start on Monday
    // when the weekend shares a cell).
    EXPECT_EQ(ctrl->FirstShownDate(), Day(2026, 4, 27));
}

TEST_F(MonthViewTest, ShownRangeIsWholeWeeksFromTwoToSix)
{
    const struct
    {
        int nDaysApart;
        int nShown;
    } cases[] = {{0, 14}, {10, 14}, {15, 21}, {22, 28}, {60, 42}};
    for (const auto& c : cases)
    {
        View()->SetShownRange(Day(2026, 5, 12), Day(2026, 5, 12) + COleDateTimeSpan(c.nDaysApart, 0, 0, 0));
        EXPECT_EQ(View()->ShownDayCount(), c.nShown) << c.nDaysApart;
        EXPECT_EQ(View()->DayCells().size(), static_cast<size_t>(c.nShown)) << c.nDaysApart;
        EXPECT_EQ(View()->RangeStart().GetDayOfWeek(), View()->WeekStartWeekday()) << c.nDaysApart;
        EXPECT_LE(View()->RangeStart(), Day(2026, 5, 12));
    }
}

// Each case: the setting, the flag, the weekday of the first column and
// which of the seven cells of a week row share a column.
TEST_F(MonthViewTest, ColumnsFollowTheFirstWeekdayAndTheSharedWeekend)
{
    const struct
    {
        int nSetting;
        bool bShares;
        int nFirstColumnWeekday; // 1 Sunday .. 7 Saturday
        int nSaturdayCell;       // -1: every cell has its own column
    } cases[] = {
        {0, true, 2, 5},   // Sunday setting: Monday first, Sat/Sun sixth
        {0, false, 1, -1}, // Sunday first, seven columns
        {2, true, 3, 4},   // Tue, Wed, Thu, Fri, Sat/Sun, Mon
        {1, false, 2, -1},
    };
    for (const auto& c : cases)
    {
        StartWeeksOn(c.nSetting, c.bShares);
        SCOPED_TRACE(c.nSetting * 10 + c.bShares);
        EXPECT_EQ(View()->RangeStart().GetDayOfWeek(), c.nFirstColumnWeekday);
        const std::vector<RECT>& cells = View()->DayCells();
        ASSERT_EQ(cells.size(), 35u);
        RECT view = {};
        View()->ViewRect(view);
        for (int k = 0; k < 7; ++k)
        {
            const RECT& cell = cells[k];
            if (k == c.nSaturdayCell)
            {
                const RECT& sunday = cells[k + 1];
                EXPECT_EQ(sunday.left, cell.left);
                EXPECT_EQ(sunday.right, cell.right);
                EXPECT_EQ(sunday.top, cell.bottom + 1);
                EXPECT_EQ(sunday.bottom, cells[0].bottom);
                EXPECT_EQ((View()->RangeStart() + COleDateTimeSpan(k, 0, 0, 0)).GetDayOfWeek(), 7);
            }
            else if (k != c.nSaturdayCell + 1 || c.nSaturdayCell < 0)
            {
                EXPECT_EQ(cell.top, cells[0].top) << k;
                EXPECT_EQ(cell.bottom, cells[0].bottom) << k;
            }
        }
        // The last column takes the rounding remainder up to the view's edge.
        EXPECT_EQ(cells[6].right, view.right);
        const int nColumns = c.nSaturdayCell < 0 ? 7 : 6;
        const int nWidth = CVrxPPlannerView::RoundToNearest(static_cast<double>(view.right - view.left) / nColumns);
        EXPECT_EQ(cells[0].right, view.left + nWidth - 1);
        EXPECT_EQ(cells[1].left, view.left + nWidth);
        EXPECT_EQ(cells[34].bottom, view.bottom);
    }
}

TEST_F(MonthViewTest, HeaderStripTakesARowAboveTheGrid)
{
    RECT view = {};
    View()->ViewRect(view);
    EXPECT_EQ(View()->HeaderHeight(), View()->RowHeight());
    EXPECT_EQ(view.top, View()->HeaderHeight());
    EXPECT_EQ(View()->DayCells().front().top, view.top);
}

// A bar of two or more days stays in the row it took on its first day of
// the week row, though an earlier row is free on the next day.
TEST_F(MonthViewTest, LongAppointmentKeepsItsRowAlongTheWeekRow)
{
    CVrxPAppointment* pOneDay = AddAppointment(Day(2026, 5, 12), Day(2026, 5, 12), "one day", true);
    CVrxPAppointment* pLong =
        AddAppointment(COleDateTime(2026, 5, 12, 8, 0, 0), COleDateTime(2026, 5, 14, 8, 0, 0), "long");
    CVrxPAppointment* pLater = AddAppointment(Day(2026, 5, 13), Day(2026, 5, 15), "later", true);
    Reload();
    const int nPitch = View()->RowHeight() + 2;
    const RECT oneDay = pOneDay->GetDrawRect(Day(2026, 5, 12));
    const RECT tuesday = pLong->GetDrawRect(Day(2026, 5, 12));
    const RECT wednesday = pLong->GetDrawRect(Day(2026, 5, 13));
    const RECT thursday = pLong->GetDrawRect(Day(2026, 5, 14));
    EXPECT_EQ(tuesday.top, oneDay.top + nPitch);
    EXPECT_EQ(wednesday.top, tuesday.top);
    EXPECT_EQ(thursday.top, tuesday.top);
    // The free first row goes to the next one.
    EXPECT_EQ(pLater->GetDrawRect(Day(2026, 5, 13)).top, oneDay.top);
    // The first row sits under the day's caption.
    const RECT& cell = View()->DayCells()[static_cast<size_t>(
        CVrxPPlannerView::DaysBetween(View()->RangeStart(), Day(2026, 5, 12)))];
    EXPECT_EQ(oneDay.top, cell.top + View()->RowHeight() + 1);
    EXPECT_EQ(oneDay.bottom - oneDay.top, View()->RowHeight());
}

TEST_F(MonthViewTest, ShortAppointmentsFillTheRowsUnderTheBars)
{
    CVrxPAppointment* pShort =
        AddAppointment(COleDateTime(2026, 5, 13, 7, 0, 0), COleDateTime(2026, 5, 13, 8, 0, 0), "early");
    CVrxPAppointment* pBar = AddAppointment(Day(2026, 5, 12), Day(2026, 5, 14), "bar", true);
    Reload();
    EXPECT_EQ(pShort->GetDrawRect(Day(2026, 5, 13)).top,
              pBar->GetDrawRect(Day(2026, 5, 13)).top + View()->RowHeight() + 2);
}

TEST_F(MonthViewTest, HitCodesOfHeaderCaptionAndDay)
{
    const RECT cell = View()->DayCells()[8];
    const struct
    {
        POINT point;
        int nCode;
        DWORD dwEffect;
    } cases[] = {
        {{cell.left + 5, 2}, CVrxPPlannerView::hitHeader, DROPEFFECT_NONE},
        {{cell.left + 5, cell.top + 2}, CVrxPPlannerView::hitDayCaption, DROPEFFECT_MOVE},
        {{cell.left + 5, cell.top + View()->RowHeight() + 3}, CVrxPPlannerView::hitDay, DROPEFFECT_MOVE},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(View()->HitTestArea(c.point), c.nCode) << c.point.y;
        EXPECT_EQ(View()->DropEffectAt(0, c.point), c.dwEffect) << c.point.y;
    }
    EXPECT_EQ(View()->DropEffectAt(MK_CONTROL, cases[2].point), static_cast<DWORD>(DROPEFFECT_COPY));
}

// Keys from Wednesday 13 May 2026 (weeks on Monday, 27 April to 31 May).
TEST_F(MonthViewTest, ArrowHomeAndEndKeysMoveTheSelectedDay)
{
    const struct
    {
        UINT nKey;
        COleDateTime selected;
        COleDateTime rangeStart;
    } cases[] = {
        {VK_LEFT, Day(2026, 5, 12), Day(2026, 4, 27)},  {VK_RIGHT, Day(2026, 5, 14), Day(2026, 4, 27)},
        {VK_UP, Day(2026, 5, 6), Day(2026, 4, 27)},     {VK_DOWN, Day(2026, 5, 20), Day(2026, 4, 27)},
        {VK_HOME, Day(2026, 5, 11), Day(2026, 4, 27)},  {VK_END, Day(2026, 5, 17), Day(2026, 4, 27)},
        {VK_NEXT, Day(2026, 6, 17), Day(2026, 6, 1)},   {VK_PRIOR, Day(2026, 4, 8), Day(2026, 3, 23)},
    };
    for (const auto& c : cases)
    {
        ShowMay(Day(2026, 5, 13));
        ASSERT_EQ(View()->RangeStart(), Day(2026, 4, 27));
        Key(c.nKey);
        EXPECT_EQ(SelectedDay(), c.selected) << c.nKey;
        EXPECT_EQ(View()->CurrentDate(), c.selected) << c.nKey;
        EXPECT_EQ(View()->RangeStart(), c.rangeStart) << c.nKey;
        // The selection holds whole days.
        EXPECT_EQ(View()->SelectionStart(), c.selected) << c.nKey;
        EXPECT_EQ(View()->SelectionEnd(), c.selected + COleDateTimeSpan(0, 23, 59, 59)) << c.nKey;
    }
}

TEST_F(MonthViewTest, ArrowDownOnTheLastWeekScrollsOneWeek)
{
    ctrl->GoToDate(Day(2026, 5, 27));
    ASSERT_EQ(View()->RangeEnd(), COleDateTime(2026, 5, 31, 23, 59, 59));
    const int nPosition = View()->ScrollPosition();
    Key(VK_DOWN);
    EXPECT_EQ(SelectedDay(), Day(2026, 6, 3));
    EXPECT_EQ(View()->RangeStart(), Day(2026, 5, 4));
    EXPECT_EQ(View()->ScrollPosition(), nPosition + 1);
    EXPECT_EQ(ctrl->FirstShownDate(), Day(2026, 5, 4));
}

TEST_F(MonthViewTest, ShiftRightExtendsFromTheStartAndLeavesTheCurrentDate)
{
    ctrl->GoToDate(Day(2026, 5, 13));
    {
        ShiftHeld shift;
        Key(VK_RIGHT);
        Key(VK_RIGHT);
    }
    EXPECT_EQ(View()->SelectionStart(), Day(2026, 5, 13));
    EXPECT_EQ(View()->SelectionEnd(), COleDateTime(2026, 5, 15, 23, 59, 59));
    EXPECT_EQ(View()->CurrentDate(), Day(2026, 5, 13));
    for (int i = 13; i <= 15; ++i)
        EXPECT_TRUE(View()->IsDateSelected(COleDateTime(2026, 5, i, 12, 0, 0))) << i;
    EXPECT_FALSE(View()->IsDateSelected(COleDateTime(2026, 5, 16, 12, 0, 0)));
}

TEST_F(MonthViewTest, TwoHundredWeeksDownKeepTheThumbAtTheBottom)
{
    ctrl->GoToDate(Day(2026, 5, 13));
    for (int i = 0; i < 200; ++i)
        ctrl->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(View()->ScrollPosition(), 325);
    EXPECT_EQ(View()->RangeStart(), Day(2026, 4, 27) + COleDateTimeSpan(1400, 0, 0, 0));
    EXPECT_EQ(View()->CurrentDate(), Day(2026, 5, 13) + COleDateTimeSpan(1400, 0, 0, 0));
    CScrollBar* pBar = ctrl->GetScrollBarCtrl(SB_VERT);
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->GetScrollPos(), 250 - 5 + 1);
    Key(VK_DOWN);
    EXPECT_EQ(SelectedDay(), Day(2026, 5, 20) + COleDateTimeSpan(1400, 0, 0, 0));
}

TEST_F(MonthViewTest, WeekendSharingAfterwardsKeepsTheDates)
{
    StartWeeksOn(0, true);
    View()->SetWeekendSharesCell(false);
    EXPECT_EQ(View()->RangeStart(), Day(2026, 4, 26));
    EXPECT_EQ(View()->CurrentDate(), Day(2026, 5, 12));
    EXPECT_EQ(View()->RangeStart().GetDayOfWeek(), 1);
}

// The grid lines in the look's line colour run between the columns and
// under each week row; each cell's caption sits in its top right corner.
TEST_F(MonthViewTest, GridLinesInTheLookLineColour)
{
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    ASSERT_NE(pLook, nullptr);
    const COLORREF line = pLook->QueryPlannerFrameColor(View());
    Picture picture(ctrl);
    const std::vector<RECT>& cells = View()->DayCells();
    const RECT& second = cells[8];
    EXPECT_EQ(picture.At(second.left - 1, second.top + 30), line);
    EXPECT_EQ(picture.At(second.left + 20, cells[0].bottom), line);
    // Inside a cell, below the caption: no grid line.
    EXPECT_NE(picture.At(second.left + 20, second.top + 30), line);
}

// The month and week views tell the look each day's state and date as they
// paint it, and leave them cleared: the last day's selection must not colour the
// cells another view paints next.
TEST_F(MonthViewTest, PaintingLeavesNoDayStateBehind)
{
    struct LookBack
    {
        ~LookBack() { CVrxPVisualManager::SelectClass(nullptr); }
    } lookBack;
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CDayStateLook));
    ASSERT_NE(dynamic_cast<CDayStateLook*>(CVrxPVisualManager::Instance()), nullptr);
    for (int nType : {CVrxPPlannerView::typeMonth, CVrxPPlannerView::typeWeek})
    {
        SCOPED_TRACE(nType);
        ctrl->SwitchView(nType);
        CVrxPPlannerView* pView = ctrl->CurrentView();
        pView->SelectRange(CVrxPPlannerView::DateOnly(pView->RangeEnd()), pView->RangeEnd(), false);
        CDayStateLook::states.clear();
        CDayStateLook::dates.clear();
        Picture picture(ctrl);
        ASSERT_FALSE(CDayStateLook::states.empty());
        const auto selected = std::find_if(CDayStateLook::states.begin(), CDayStateLook::states.end(),
                                           [](const std::pair<BOOL, BOOL>& state) { return state.second; });
        ASSERT_NE(selected, CDayStateLook::states.end());
        EXPECT_EQ(CDayStateLook::states.back(), std::make_pair(FALSE, FALSE));

        // Each day's date comes with its state, day after day, and is
        // cleared with it.
        ASSERT_EQ(CDayStateLook::dates.size(), CDayStateLook::states.size());
        const size_t nSelected = static_cast<size_t>(selected - CDayStateLook::states.begin());
        EXPECT_EQ(CDayStateLook::dates[nSelected], CVrxPPlannerView::DateOnly(pView->RangeEnd()).m_dt);
        EXPECT_EQ(CDayStateLook::dates.front(), ctrl->FirstShownDate().m_dt);
        EXPECT_TRUE(std::is_sorted(CDayStateLook::dates.begin(), CDayStateLook::dates.end() - 1));
        EXPECT_EQ(CDayStateLook::dates.back(), 0.0);
    }
}
