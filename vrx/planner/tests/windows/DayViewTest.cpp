// The day and work-week views: rows and the all-day area, side-by-side
// columns of overlapping appointments, long appointments stacked, the date
// under the pointer, the current-time marker, row-snapped selection, keys
// and the whole-day selection with the mouse; the duration strip and
// handles of an appointment, and the times written into one off the rows.

#include "PlannerPicture.h"
#include "PlannerWindowFixture.h"

#include "foundation/CVrxPGlobals.h"
#include "themes/CVrxPVisualManager.h"
#include "views/CVrxPPlannerViewDay.h"
#include "views/CVrxPPlannerViewWorkWeek.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

namespace
{
COleDateTime May(int nDay, int nHour, int nMinute = 0, int nSecond = 0)
{
    return COleDateTime(2026, 5, nDay, nHour, nMinute, nSecond);
}

}

// A look that answers by the names the planner's views ask for, and keeps
// the names it was asked by.
class CPlannerNamesLook : public CVrxPVisualManager
{
    DECLARE_DYNCREATE(CPlannerNamesLook)

public:
    static std::set<std::string> reached;
    UINT QueryPlannerDrawFlags() override
    {
        reached.insert("QueryPlannerDrawFlags");
        return 5;
    }
    void SetPlannerDayState(BOOL bToday, BOOL bSelected) override
    {
        reached.insert("SetPlannerDayState");
        CVrxPVisualManager::SetPlannerDayState(bToday, bSelected);
    }
    void PaintPlannerDayCell(CDC* pDC, CVrxPPlannerView* pView, CRect rect, BOOL bAlternate) override
    {
        reached.insert("PaintPlannerDayCell");
        CVrxPVisualManager::PaintPlannerDayCell(pDC, pView, rect, bAlternate);
    }
    COLORREF QueryPlannerLineColor(CVrxPPlannerView* pView) override
    {
        reached.insert("QueryPlannerLineColor");
        return CVrxPVisualManager::QueryPlannerLineColor(pView);
    }
    void PaintPlannerHeader(CDC* pDC, CVrxPPlannerView* pView, CRect rect) override
    {
        reached.insert("PaintPlannerHeader");
        CVrxPVisualManager::PaintPlannerHeader(pDC, pView, rect);
    }
    void PaintPlannerHeaderSeparator(CDC* pDC, CVrxPPlannerView* pView, CRect rect) override
    {
        reached.insert("PaintPlannerHeaderSeparator");
        CVrxPVisualManager::PaintPlannerHeaderSeparator(pDC, pView, rect);
    }
    void PaintPlannerNowMarker(CDC* pDC, CVrxPPlannerView* pView, CRect rect) override
    {
        reached.insert("PaintPlannerNowMarker");
        CVrxPVisualManager::PaintPlannerNowMarker(pDC, pView, rect);
    }
    void PaintPlannerAllDayBack(CDC* pDC, CVrxPPlannerView* pView, CRect rect) override
    {
        reached.insert("PaintPlannerAllDayBack");
        CVrxPVisualManager::PaintPlannerAllDayBack(pDC, pView, rect);
    }
    BOOL PaintPlannerAllDayCell(CDC* pDC, CVrxPPlannerView* pView, CRect rect, BOOL bToday,
                                BOOL bWholeDaySelected) override
    {
        reached.insert("PaintPlannerAllDayCell");
        return CVrxPVisualManager::PaintPlannerAllDayCell(pDC, pView, rect, bToday, bWholeDaySelected);
    }
};
IMPLEMENT_DYNCREATE(CPlannerNamesLook, CVrxPVisualManager)
std::set<std::string> CPlannerNamesLook::reached;

class DayViewTest : public PlannerWindowTest
{
protected:
    CVrxPPlannerViewDay* View() const { return static_cast<CVrxPPlannerViewDay*>(ctrl->CurrentView()); }
    void Resize(int cx, int cy)
    {
        ctrl->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        ctrl->RebuildLayout(false);
    }
    // The control sized so that the time rows are nWidth pixels wide.
    void SetRowsWidth(int nWidth)
    {
        Resize(View()->TimeBarRect().right + nWidth + ::GetSystemMetrics(SM_CXHSCROLL), 520);
    }
    void ShowDays(int nDays)
    {
        View()->SetShownRange(May(12, 0), May(12 + nDays - 1, 23, 59, 59));
    }
    void Key(UINT nKey) { ctrl->SendMessage(WM_KEYDOWN, nKey, 1); }
    RECT CellOf(int nDay) const
    {
        return View()->DayCells()[static_cast<size_t>(
            CVrxPPlannerView::DaysBetween(View()->RangeStart(), May(nDay, 0)))];
    }
};

TEST_F(DayViewTest, TheControlShowsItsOwnDayViewOfOneDay)
{
    ASSERT_TRUE(ctrl->CurrentView()->IsKindOf(RUNTIME_CLASS(CVrxPPlannerViewDay)));
    EXPECT_EQ(ctrl->ShownDayCount(), 1);
    EXPECT_EQ(View()->RangeStart(), May(12, 0));
    EXPECT_EQ(View()->DayCells().size(), 1u);
}

TEST_F(DayViewTest, RowsPerDayFollowTheTimeScale)
{
    const struct
    {
        int nScale;
        int nRows;
    } cases[] = {{0, 24}, {1, 48}, {6, 288}, {9, 24}};
    for (const auto& c : cases)
    {
        ctrl->SetTimeScale(c.nScale);
        EXPECT_EQ(View()->RowsPerDay(), c.nRows) << c.nScale;
    }
}

// A client (R + 2) rows high: one row of captions, the all-day line of
// row height + 2 with the remainder, and a page of R - 1 rows.
TEST_F(DayViewTest, TheAllDayAreaTakesWhatTheRowsLeave)
{
    const int nRow = View()->RowHeight();
    Resize(720, 26 * nRow);
    ASSERT_EQ(View()->RowHeight(), nRow);
    EXPECT_EQ(View()->CaptionHeight(), nRow);
    EXPECT_EQ(View()->AllDayHeight(), 2 * nRow);
    EXPECT_EQ(View()->ScrollPage(), 23);
    RECT rows = {};
    ctrl->CurrentView()->ViewRect(rows);
    EXPECT_EQ(rows.top, 3 * nRow);
}

// 9:00-10:00 and 10:00-10:30 only touch and share column 0; 9:30-11:00
// overlaps both and goes to column 1.
TEST_F(DayViewTest, OverlappingAppointmentsGoSideBySide)
{
    CVrxPAppointment* pNine = AddAppointment(May(12, 9), May(12, 10), "nine");
    CVrxPAppointment* pHalf = AddAppointment(May(12, 9, 30), May(12, 11), "half");
    CVrxPAppointment* pTen = AddAppointment(May(12, 10), May(12, 10, 30), "ten");
    Reload();
    const RECT cell = CellOf(12);
    const int W = (cell.right - cell.left) / 2;
    const RECT nine = pNine->GetDrawRect(May(12, 0));
    const RECT half = pHalf->GetDrawRect(May(12, 0));
    const RECT ten = pTen->GetDrawRect(May(12, 0));
    EXPECT_EQ(nine.left, cell.left);
    EXPECT_EQ(ten.left, cell.left);
    EXPECT_EQ(half.left, cell.left + W);
    EXPECT_EQ(nine.right, cell.left + W - 3);
    EXPECT_EQ(ten.right, cell.left + W - 3);
    EXPECT_EQ(half.right, cell.right - 6);
    // Rows: hour rows from the top of the view, one pixel up.
    const int nRow = View()->RowHeight();
    EXPECT_EQ(nine.top, cell.top - View()->ScrollPosition() * nRow + 9 * nRow - 1);
    EXPECT_EQ(nine.bottom, ten.top);
}

TEST_F(DayViewTest, TimedAppointmentRectangles)
{
    CVrxPAppointment* pZero = AddAppointment(May(12, 9), May(12, 9), "zero");
    CVrxPAppointment* pNight = AddAppointment(May(12, 22), May(13, 2), "night");
    ShowDays(2);
    Reload();
    const int nRow = View()->RowHeight();
    const int top0 = CellOf(12).top - View()->ScrollPosition() * nRow;
    const RECT zero = pZero->GetDrawRect(May(12, 0));
    EXPECT_EQ(zero.top, top0 + 9 * nRow - 1);
    EXPECT_EQ(zero.bottom - zero.top, nRow);
    const RECT first = pNight->GetDrawRect(May(12, 0));
    const RECT second = pNight->GetDrawRect(May(13, 0));
    EXPECT_EQ(first.top, top0 + 22 * nRow - 1);
    EXPECT_EQ(first.bottom, top0 + 24 * nRow - 1);
    EXPECT_EQ(second.top, top0 - 1);
    EXPECT_EQ(second.bottom, top0 + 2 * nRow - 1);
}

TEST_F(DayViewTest, LongAppointmentsStackInTheAllDayArea)
{
    std::vector<CVrxPAppointment*> longOnes;
    for (int i = 0; i < 3; ++i)
        longOnes.push_back(AddAppointment(May(12, 0), May(12, 0), "all day", true));
    Reload();
    const int nRow = View()->RowHeight();
    EXPECT_GE(View()->AllDayHeight(), 3 * (nRow + 2));
    std::vector<int> tops;
    for (CVrxPAppointment* pAppointment : ctrl->Appointments())
        tops.push_back(pAppointment->GetDrawRect(May(12, 0)).top);
    ASSERT_EQ(tops.size(), 3u);
    EXPECT_EQ(tops[0], View()->CaptionHeight() + 1);
    EXPECT_EQ(tops[1], tops[0] + nRow + 2);
    EXPECT_EQ(tops[2], tops[1] + nRow + 2);
    for (CVrxPAppointment* pAppointment : longOnes)
        EXPECT_TRUE(pAppointment->IsVisibleOn(May(12, 0)));
}

// Three days in rows 100 pixels wide are 33 pixels each: x = 99 is still
// the third day; a view narrower than a pixel a day does not divide by 0.
TEST_F(DayViewTest, DateFromPointOverSeveralDays)
{
    ShowDays(3);
    const struct
    {
        int nWidth;
        int dx;
        int nDay;
    } cases[] = {{100, 0, 12}, {100, 32, 12}, {100, 33, 13}, {100, 99, 14}, {1, 0, 12}, {1, 5, 14}};
    for (const auto& c : cases)
    {
        SetRowsWidth(c.nWidth);
        RECT rows = {};
        ctrl->CurrentView()->ViewRect(rows);
        const int nRow = View()->RowHeight();
        COleDateTime date;
        View()->DateFromPoint(date, POINT{View()->TimeBarRect().right + c.dx, rows.top + 2 * nRow + 1});
        SCOPED_TRACE(c.nWidth * 1000 + c.dx);
        EXPECT_EQ(CVrxPPlannerView::DateOnly(date), May(c.nDay, 0));
        EXPECT_EQ(date.GetHour(), View()->ScrollPosition() + 2);
    }
}

// The areas of the day view under a point: the time bar's corner down to
// the rows' top line is nowhere, the time bar below it is the time bar (an
// appointment level with it is not looked for), then the caption row, the
// all-day area with its appointments, and the rows.
TEST_F(DayViewTest, HitCodesOfTheTimeBarTheCaptionsAndTheAllDayArea)
{
    ShowDays(2);
    CVrxPAppointment* pNine = AddAppointment(May(12, 9), May(12, 10), "nine");
    CVrxPAppointment* pTrip = AddAppointment(May(12, 0), May(12, 0), "trip", true);
    Reload();
    ASSERT_TRUE(pNine->IsVisibleOn(May(12, 0)));
    const RECT bar = View()->TimeBarRect();
    RECT rows = {};
    ctrl->CurrentView()->ViewRect(rows);
    const int nCaption = View()->CaptionHeight();
    const int nAllDay = View()->AllDayHeight();
    ASSERT_GT(nAllDay, 0);
    const int nRowsTop = bar.top + nCaption + nAllDay;
    ASSERT_EQ(rows.top, nRowsTop);
    const RECT nine = pNine->GetDrawRect(May(12, 0));
    const RECT trip = pTrip->GetDrawRect(May(12, 0));
    const int xBar = (bar.left + bar.right) / 2;
    const int nRow = View()->RowHeight();
    const struct
    {
        const char* name;
        POINT point;
        int nArea;
        int nCode;
    } cases[] = {
        {"corner", {xBar, bar.top + 1}, CVrxPPlannerView::hitNowhere, CVrxPPlannerView::hitNowhere},
        {"corner at the rows' top line", {xBar, nRowsTop}, CVrxPPlannerView::hitNowhere, CVrxPPlannerView::hitNowhere},
        {"time bar", {xBar, nRowsTop + 1}, CVrxPPlannerView::hitTimeBar, CVrxPPlannerView::hitTimeBar},
        {"time bar level with an appointment", {xBar, (nine.top + nine.bottom) / 2}, CVrxPPlannerView::hitTimeBar,
         CVrxPPlannerView::hitTimeBar},
        {"caption", {rows.right - 5, nCaption / 2}, CVrxPPlannerView::hitHeader, CVrxPPlannerView::hitHeader},
        {"all-day area", {rows.right - 5, nCaption + 1}, CVrxPPlannerView::hitAllDayArea,
         CVrxPPlannerView::hitAllDayArea},
        {"all-day appointment", Middle(trip), CVrxPPlannerView::hitAllDayArea, CVrxPPlannerView::hitAppointmentBody},
        {"rows", {rows.right - 5, rows.top + nRow / 2}, CVrxPPlannerView::hitDay, CVrxPPlannerView::hitDay},
        {"appointment", Middle(nine), CVrxPPlannerView::hitDay, CVrxPPlannerView::hitAppointmentBody},
        {"right of the rows", {rows.right + 1, rows.top + nRow / 2}, CVrxPPlannerView::hitNowhere,
         CVrxPPlannerView::hitNowhere},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(View()->HitTestArea(c.point), c.nArea) << c.name;
        EXPECT_EQ(View()->HitTest(c.point), c.nCode) << c.name;
    }
}

// 10:30 with 30-minute rows of 20 pixels: 2 x 10.5 x 20 = 420 pixels below
// hour 0, 10 pixels high; with hour rows 5 pixels high.
TEST_F(DayViewTest, TheNowMarkerSitsAtItsTime)
{
    const struct
    {
        int nScale;
        int nHeight;
        int nBottom;
        int nMarker;
    } cases[] = {{1, 1024, 420, 10}, {0, 522, 210, 5}};
    for (const auto& c : cases)
    {
        ctrl->SetTimeScale(c.nScale);
        Resize(720, c.nHeight);
        ASSERT_EQ(View()->RowHeight(), 20) << c.nScale;
        const RECT marker = View()->NowMarkerRect(View()->TimeBarRect(), 0, May(12, 10, 30));
        EXPECT_EQ(marker.bottom, c.nBottom) << c.nScale;
        EXPECT_EQ(marker.bottom - marker.top, c.nMarker) << c.nScale;
        EXPECT_EQ(marker.left, View()->TimeBarRect().left + 5);
    }
}

TEST_F(DayViewTest, SelectionSnapsToRows)
{
    ctrl->SetTimeScale(1);
    const struct
    {
        COleDateTime a;
        COleDateTime b;
        COleDateTime start;
        COleDateTime end;
    } cases[] = {
        {May(12, 9, 10), May(12, 9, 40), May(12, 9), May(12, 9, 59, 59)},
        {May(12, 9, 40), May(12, 9, 10), May(12, 9, 59, 59), May(12, 9)},
        {May(12, 0), May(12, 23, 30), May(12, 0), May(12, 23, 59, 59)},
        {May(12, 14, 29, 59), May(12, 14, 29, 59), May(12, 14), May(12, 14, 29, 59)},
        // Equal ends off the rows still give their whole row.
        {May(12, 9, 40), May(12, 9, 40), May(12, 9, 30), May(12, 9, 59, 59)},
        {May(12, 9, 40, 59), May(12, 9, 40, 59), May(12, 9, 30), May(12, 9, 59, 59)},
    };
    for (const auto& c : cases)
    {
        View()->SelectRange(c.a, c.b, false);
        SCOPED_TRACE(c.a.GetHour() * 100 + c.a.GetMinute());
        EXPECT_EQ(View()->SelectionStart(), c.start);
        EXPECT_EQ(View()->SelectionEnd(), c.end);
    }
    EXPECT_EQ(View()->WholeDayFlags(), std::vector<int>{0});
    View()->SelectRange(May(12, 0), May(12, 23, 30), false);
    EXPECT_EQ(View()->WholeDayFlags(), std::vector<int>{1});
    // A layout pass keeps the day shown as wholly selected.
    ctrl->RebuildLayout(false);
    EXPECT_EQ(View()->WholeDayFlags(), std::vector<int>{1});
}

TEST_F(DayViewTest, HomeAndEndGoToTheWorkingHours)
{
    ctrl->SetTimeScale(1);
    const struct
    {
        double dStart;
        double dEnd;
        UINT nKey;
        COleDateTime row;
    } cases[] = {
        {8.30, 17.00, VK_HOME, May(12, 8, 30)},
        {9.00, 17.00, VK_END, May(12, 16, 30)},
        {9.00, 17.30, VK_END, May(12, 17)},
    };
    for (const auto& c : cases)
    {
        ctrl->SetWorkingHours(c.dStart, c.dEnd);
        Key(c.nKey);
        EXPECT_EQ(View()->SelectionStart(), c.row) << c.nKey;
        EXPECT_EQ(View()->SelectionEnd(), c.row + COleDateTimeSpan(0, 0, 29, 59)) << c.nKey;
    }
}

TEST_F(DayViewTest, ArrowsAtTheEdgesOfTheShownDays)
{
    ctrl->SetTimeScale(1);
    ShowDays(3);
    // Right inside the shown days moves the selection and the current date;
    // down on the last row of a middle day stays on it.
    View()->SelectRange(May(12, 23, 30), May(12, 23, 30), false);
    Key(VK_RIGHT);
    EXPECT_EQ(View()->CurrentDate(), May(13, 0));
    Key(VK_DOWN);
    EXPECT_EQ(View()->SelectionStart(), May(13, 23, 30));
    EXPECT_EQ(View()->RangeStart(), May(12, 0));
    // Down on the last row of the last shown day: same row, next day, and
    // the range moves on.
    Key(VK_RIGHT);
    EXPECT_EQ(View()->SelectionStart(), May(14, 23, 30));
    Key(VK_DOWN);
    EXPECT_EQ(View()->SelectionStart(), May(15, 23, 30));
    EXPECT_EQ(View()->RangeStart(), May(13, 0));
    EXPECT_EQ(View()->ShownDayCount(), 3);
    // Right on the last shown day moves the selection and the range a day.
    Key(VK_RIGHT);
    EXPECT_EQ(View()->SelectionStart(), May(16, 23, 30));
    EXPECT_EQ(View()->RangeStart(), May(14, 0));
    EXPECT_EQ(ctrl->FirstShownDate(), May(14, 0));
}

// A selection of whole days highlights no time cell: the all-day area shows
// those days as selected instead.
TEST_F(DayViewTest, WholeDaysShowAsSelectedInTheAllDayArea)
{
    ShowDays(3);
    ASSERT_GT(View()->AllDayHeight(), 2);
    const COLORREF selection = CVrxPVisualManager::Instance()->QueryPlannerSelectionColor(View());
    const COLORREF window = VrxPGlobals().colorWindow;
    ASSERT_NE(selection, window);
    const struct
    {
        COleDateTime start;
        COleDateTime end;
        bool bCellsHighlighted;
        bool bAllDaySelected;
    } cases[] = {
        {May(13, 0), May(13, 23, 59, 59), false, true},
        {May(13, 10), May(13, 10, 59, 59), true, false},
    };
    for (const auto& c : cases)
    {
        View()->SelectRange(c.start, c.end, false);
        Picture picture(ctrl);
        RECT view = {};
        ctrl->ViewRect(view);
        const RECT cell = CellOf(13);
        const CRect rows(cell.left + 7, view.top, cell.right, view.bottom);
        const CRect allDay(cell.left + 1, view.top - View()->AllDayHeight(), cell.right, view.top - 1);
        SCOPED_TRACE(c.start.GetHour());
        EXPECT_EQ(picture.CountOf(rows, selection) > 0, c.bCellsHighlighted);
        EXPECT_EQ(picture.CountOf(allDay, window) == allDay.Width() * allDay.Height(), c.bAllDaySelected);
    }
}

// A long appointment fills the strip at the left of each day it covers in
// its duration colour, from its start on its first day to its finish on its
// last.
TEST_F(DayViewTest, ALongAppointmentsDurationBarFillsTheTimeItTakesOfEachDay)
{
    const COLORREF green = RGB(0, 160, 0);
    ctrl->SetTimeScale(0);
    ShowDays(3);
    CVrxPAppointment* pLong = AddAppointment(May(13, 10), May(14, 14), "long");
    pLong->SetDurationColor(green);
    Reload();
    ctrl->RebuildLayout(false);
    ASSERT_EQ(View()->ScrollPosition(), 0);
    Picture picture(ctrl);
    RECT view = {};
    ctrl->ViewRect(view);
    const int nRow = View()->RowHeight();
    const struct
    {
        int nDay;
        int nHour;
        bool bFilled;
    } probes[] = {
        {12, 12, false}, {13, 9, false}, {13, 10, true}, {13, 23, true},
        {14, 0, true},   {14, 13, true}, {14, 14, false},
    };
    for (const auto& p : probes)
    {
        const int y = view.top - 1 + p.nHour * nRow + nRow / 2;
        EXPECT_EQ(picture.At(CellOf(p.nDay).left + 3, y) == green, p.bFilled) << p.nDay << " " << p.nHour << ":00";
    }
}

// With hour rows, each hour's box in the time bar shows its label as the
// view's font draws it: "%2d:00" on a 24-hour clock; on a 12-hour clock the
// two twelves as "12" and the lower-case designator, the other hours
// counted from 1 to 11 twice. Each box is compared with the expected text
// drawn over the look's time bar, and with another hour's text.
TEST_F(DayViewTest, HourLabelsFollowTheClock)
{
    ctrl->SetTimeScale(0);
    Resize(400, 560);
    const UserLocaleValue am(LOCALE_S1159, "AM");
    const UserLocaleValue pm(LOCALE_S2359, "PM");
    const struct
    {
        const char* pszTimeFormat;
        int nHour;
        const char* pszLabel;
        const char* pszOther;
    } cases[] = {
        {"HH:mm:ss", 0, " 0:00", "12 am"}, {"HH:mm:ss", 13, "13:00", " 1:00"},
        {"h:mm:ss tt", 0, "12 am", " 0:00"}, {"h:mm:ss tt", 12, "12 pm", "12:00"},
        {"h:mm:ss tt", 13, " 1:00", "13:00"},
    };
    for (const auto& c : cases)
    {
        const UserLocaleValue format(LOCALE_STIMEFORMAT, c.pszTimeFormat);
        ASSERT_EQ(CVrxPPlannerView::LocaleUses24HourClock(), c.pszTimeFormat[0] == 'H');
        ASSERT_EQ(View()->ScrollPosition(), 0);
        const CRect bar = View()->TimeBarRect();
        const int top0 = bar.top + View()->CaptionHeight() + View()->AllDayHeight();
        const int y = top0 - 1 + c.nHour * View()->RowHeight();
        const CRect box(bar.left + 5, y, bar.right - 5, y + View()->RowHeight());
        // The hour lines lie on the box's top row.
        const CRect compared(box.left, box.top + 1, box.right, box.bottom);
        Picture picture(ctrl);
        const auto differences = [&](const char* pszText) {
            Picture expected(ctrl);
            COLORREF line = VrxPGlobals().colorShade;
            const COLORREF ink = CVrxPVisualManager::Instance()->PaintPlannerDayCaption(&expected.dc, View(), bar, &line);
            expected.dc.SetTextColor(ink);
            const HGDIOBJ hOldFont = View()->SelectViewFont(&expected.dc);
            CRect label = box;
            expected.dc.DrawText(pszText, -1, &label, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
            ::SelectObject(expected.dc.GetSafeHdc(), hOldFont);
            int n = 0;
            for (int py = compared.top; py < compared.bottom; ++py)
            {
                for (int px = compared.left; px < compared.right; ++px)
                    n += picture.At(px, py) != expected.At(px, py) ? 1 : 0;
            }
            return n;
        };
        SCOPED_TRACE(std::string(c.pszTimeFormat) + " " + std::to_string(c.nHour));
        EXPECT_EQ(differences(c.pszLabel), 0);
        EXPECT_GT(differences(c.pszOther), 0);
    }
}

// The wheel scrolls a line for each whole 120 of its turn, up for a
// positive turn.
TEST_F(DayViewTest, TheWheelScrollsALinePerWholeNotch)
{
    ctrl->SetTimeScale(1);
    Resize(400, 300);
    ASSERT_GT(View()->ScrollMaximum() - View()->ScrollPage() + 1, 20);
    const struct
    {
        short nDelta;
        int nLines;
    } turns[] = {{119, 0}, {120, -1}, {240, -2}, {-240, 2}, {-119, 0}, {-359, 2}};
    for (const auto& t : turns)
    {
        View()->OnVScroll(SB_THUMBPOSITION, 10, nullptr);
        ASSERT_EQ(View()->ScrollPosition(), 10);
        POINT screen = {50, 100};
        ctrl->ClientToScreen(&screen);
        ctrl->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(t.nDelta)), MAKELPARAM(screen.x, screen.y));
        EXPECT_EQ(View()->ScrollPosition(), 10 + t.nLines) << t.nDelta;
    }
}

// Each scroll code moves the rows within 0 and the last full page; the end
// of a scroll, and codes after SB_BOTTOM, are not handled.
TEST_F(DayViewTest, ScrollCodesKeepTheRowsWithinTheDay)
{
    ctrl->SetTimeScale(1);
    Resize(400, 300);
    const int nPage = View()->ScrollPage();
    const int nLast = View()->ScrollMaximum() - nPage + 1;
    ASSERT_GT(nLast, 10 + nPage);
    const struct
    {
        UINT nCode;
        UINT nPosition;
        bool bHandled;
        int nScrolledTo;
    } codes[] = {
        {SB_LINEUP, 0, true, 9},
        {SB_LINEDOWN, 0, true, 11},
        {SB_PAGEUP, 0, true, std::max(0, 10 - nPage)},
        {SB_PAGEDOWN, 0, true, 10 + nPage},
        {SB_TOP, 0, true, 0},
        {SB_BOTTOM, 0, true, nLast},
        {SB_THUMBTRACK, 5, true, 5},
        {SB_THUMBPOSITION, 1000, true, nLast},
        {SB_ENDSCROLL, 0, false, 10},
    };
    for (const auto& c : codes)
    {
        View()->OnVScroll(SB_THUMBPOSITION, 10, nullptr);
        ASSERT_EQ(View()->ScrollPosition(), 10);
        EXPECT_EQ(View()->OnVScroll(c.nCode, c.nPosition, nullptr), c.bHandled) << c.nCode;
        EXPECT_EQ(View()->ScrollPosition(), c.nScrolledTo) << c.nCode;
    }
}

// A wheel turn or a right click while the left button holds a capture ends
// the capture first.
TEST_F(DayViewTest, AWheelTurnOrARightClickEndsACapture)
{
    RECT view = {};
    ctrl->ViewRect(view);
    const RECT cell = CellOf(12);
    const LPARAM at = MAKELPARAM(cell.left + 20, view.top + 30);
    const struct
    {
        UINT message;
        WPARAM wParam;
    } interruptions[] = {{WM_MOUSEWHEEL, MAKEWPARAM(MK_LBUTTON, 120)}, {WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON}};
    for (const auto& i : interruptions)
    {
        ctrl->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        ASSERT_TRUE(ctrl->IsCapturing()) << i.message;
        ctrl->SendMessage(i.message, i.wParam, at);
        EXPECT_FALSE(ctrl->IsCapturing()) << i.message;
        EXPECT_NE(::GetCapture(), ctrl->GetSafeHwnd()) << i.message;
        ctrl->SendMessage(WM_LBUTTONUP, 0, at);
    }
}

// A page key moves the selection a page of rows while the rows scroll;
// where they cannot, to the first or the last row of the day.
TEST_F(DayViewTest, PageKeysMoveAPageAndStopAtTheEndsOfTheDay)
{
    ctrl->SetTimeScale(1);
    ctrl->SetWorkingHours(9.00, 17.00);
    // Too low for the day's 48 rows.
    Resize(400, 300);
    Key(VK_HOME);
    ASSERT_EQ(View()->SelectionStart(), May(12, 9));
    const int nPage = View()->ScrollPage();
    const int nPosition = View()->ScrollPosition();
    ASSERT_GT(nPage, 0);
    ASSERT_LT(nPosition, View()->ScrollMaximum() - nPage + 1) << "the rows can scroll down";
    Key(VK_NEXT);
    EXPECT_GT(View()->ScrollPosition(), nPosition);
    EXPECT_EQ(View()->SelectionStart(), May(12, 9) + COleDateTimeSpan(0, 0, 30 * nPage, 0));
    const struct
    {
        UINT nKey;
        COleDateTime row;
    } ends[] = {{VK_NEXT, May(12, 23, 30)}, {VK_PRIOR, May(12, 0)}};
    for (const auto& c : ends)
    {
        for (int i = 0; i < 48 && View()->SelectionStart() != c.row; ++i)
            Key(c.nKey);
        EXPECT_EQ(View()->SelectionStart(), c.row) << c.nKey;
        EXPECT_EQ(View()->SelectionEnd(), c.row + COleDateTimeSpan(0, 0, 29, 59)) << c.nKey;
        Key(c.nKey);
        EXPECT_EQ(View()->SelectionStart(), c.row) << "pressed again at the end: " << c.nKey;
    }
}

// With Shift an arrow moves only the selection's end inside the shown
// days; from the last shown day it moves the whole selection and the range.
TEST_F(DayViewTest, ShiftArrowsStretchTheSelectionInsideTheShownDays)
{
    ctrl->SetTimeScale(1);
    ShowDays(3);
    View()->SelectRange(May(12, 10), May(12, 10), false);
    ShiftHeld shift;
    const struct
    {
        COleDateTime start;
        COleDateTime end;
        COleDateTime rangeStart;
    } steps[] = {
        {May(12, 10), May(13, 10, 29, 59), May(12, 0)},
        {May(12, 10), May(14, 10, 29, 59), May(12, 0)},
        {May(13, 10), May(15, 10, 29, 59), May(13, 0)},
    };
    for (const auto& c : steps)
    {
        Key(VK_RIGHT);
        EXPECT_EQ(View()->SelectionStart(), c.start);
        EXPECT_EQ(View()->SelectionEnd(), c.end);
        EXPECT_EQ(View()->RangeStart(), c.rangeStart);
        EXPECT_EQ(View()->CurrentDate(), CVrxPPlannerView::DateOnly(c.end));
    }
    EXPECT_EQ(View()->ShownDayCount(), 3);
}

// A Shift-click on the caption of an earlier day selects from that day's
// start to the end of the day the selection started on.
TEST_F(DayViewTest, AShiftClickOnAnEarlierCaptionSelectsTheDaysBetween)
{
    ShowDays(3);
    View()->SelectRange(May(14, 10), May(14, 10), false);
    const RECT cell = CellOf(12);
    const LPARAM at = MAKELPARAM((cell.left + cell.right) / 2, View()->CaptionHeight() / 2);
    ctrl->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, at);
    ctrl->SendMessage(WM_LBUTTONUP, MK_SHIFT, at);
    EXPECT_EQ(View()->SelectionStart(), May(14, 23, 59, 59));
    EXPECT_EQ(View()->SelectionEnd(), May(12, 0));
    EXPECT_EQ(View()->CurrentDate(), May(12, 0));
    EXPECT_EQ(View()->WholeDayFlags(), (std::vector<int>{1, 1, 1}));
}

// Pressing on the caption of the first day and moving over the third
// selects the three whole days, shown in the all-day area.
TEST_F(DayViewTest, DraggingOverTheCaptionsSelectsWholeDays)
{
    ShowDays(3);
    const int y = View()->CaptionHeight() / 2;
    const auto at = [&](int nDay) {
        const RECT cell = CellOf(nDay);
        return MAKELPARAM((cell.left + cell.right) / 2, y);
    };
    ctrl->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at(12));
    ctrl->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, at(13));
    ctrl->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, at(14));
    ctrl->SendMessage(WM_LBUTTONUP, 0, at(14));
    EXPECT_EQ(View()->SelectionStart(), May(12, 0));
    EXPECT_EQ(View()->SelectionEnd(), May(14, 23, 59, 59));
    EXPECT_EQ(View()->WholeDayFlags(), (std::vector<int>{1, 1, 1}));
    EXPECT_FALSE(ctrl->IsCapturing());
}

TEST_F(DayViewTest, TheWorkWeekShowsMondayToFriday)
{
    ctrl->SwitchView(CVrxPPlannerView::typeWorkWeek);
    ASSERT_TRUE(ctrl->CurrentView()->IsKindOf(RUNTIME_CLASS(CVrxPPlannerViewWorkWeek)));
    const struct
    {
        COleDateTime date;
        COleDateTime monday;
    } cases[] = {{May(13, 0), May(11, 0)}, {May(17, 0), May(11, 0)}, {May(18, 0), May(18, 0)}};
    for (const auto& c : cases)
    {
        View()->SetCurrentDate(c.date);
        EXPECT_EQ(View()->RangeStart(), c.monday) << c.date.GetDay();
        EXPECT_EQ(View()->RangeEnd(), c.monday + COleDateTimeSpan(4, 23, 59, 59)) << c.date.GetDay();
        EXPECT_EQ(View()->CurrentDate(), c.date) << c.date.GetDay();
        EXPECT_EQ(View()->DayCells().size(), 5u);
    }
    // Left on Monday goes a week back.
    View()->SetCurrentDate(May(18, 0));
    View()->SelectRange(May(18, 9), May(18, 9), false);
    Key(VK_LEFT);
    EXPECT_EQ(CVrxPPlannerView::DateOnly(View()->SelectionStart()), May(11, 0));
    EXPECT_EQ(View()->RangeStart(), May(11, 0));
}

// Attached after a day view that stood on a Thursday, the work week shows
// that week and selects the first working row of its Monday.
TEST_F(DayViewTest, TheWorkWeekAttachedAfterAThursdaySelectsMondaysFirstWorkingRow)
{
    ctrl->SetWorkingHours(8.30, 17.00);
    ctrl->SetTimeScale(1);
    ctrl->GoToDate(May(14, 0));
    ctrl->CurrentView()->SelectRange(May(14, 15), May(14, 15), false);
    CVrxPPlannerView* pDay = ctrl->CurrentView();
    CVrxPPlannerView* pWorkWeek = ctrl->ViewForType(CVrxPPlannerView::typeWorkWeek);
    pDay->DetachFromControl(ctrl);
    pWorkWeek->AttachToControl(ctrl, pDay);
    EXPECT_EQ(pWorkWeek->CurrentDate(), May(14, 0));
    EXPECT_EQ(pWorkWeek->RangeStart(), May(11, 0));
    EXPECT_EQ(pWorkWeek->ShownDayCount(), 5);
    EXPECT_EQ(pWorkWeek->SelectionStart(), May(11, 8, 30));
    EXPECT_EQ(pWorkWeek->SelectionEnd(), May(11, 8, 59, 59));
    pWorkWeek->DetachFromControl(ctrl);
    pDay->AttachToControl(ctrl, pWorkWeek);
}


// The duration strip of a zero-length appointment is a triangle at its
// top; a selected one shows handles above and below in its duration colour.
TEST_F(DayViewTest, DurationStripTriangleAndHandles)
{
    const COLORREF green = RGB(0, 160, 0);
    ctrl->SetDrawFlagsFromLook(false);
    ctrl->SetOwnDrawFlags(0);
    CVrxPAppointment* pZero = AddAppointment(May(12, 9), May(12, 9), "zero");
    CVrxPAppointment* pHeld = AddAppointment(May(12, 14), May(12, 15), "held");
    pZero->SetDurationColor(green);
    pHeld->SetDurationColor(green);
    Reload();
    ctrl->SetAppointmentSelected(pHeld, true, false);
    const Picture picture(ctrl);
    const RECT zero = pZero->GetDrawRect(May(12, 0));
    EXPECT_EQ(picture.At(zero.left + 5, zero.top + 1), green);
    EXPECT_NE(picture.At(zero.left + 1, zero.top + 4), green);
    const RECT held = pHeld->GetDrawRect(May(12, 0));
    const int x = (held.left + held.right) / 2;
    EXPECT_EQ(picture.At(x, held.top - 2), green);
    EXPECT_EQ(picture.At(x, held.bottom + 1), green);
    // The strip of an hour on the grid is full.
    EXPECT_EQ(picture.At(held.left + 3, (held.top + held.bottom) / 2), green);
}

// The minute timer of the current-time marker runs only while today is
// shown.
TEST_F(DayViewTest, TheNowTimerRunsWhileTodayIsShown)
{
    ctrl->GoToDate(CVrxPPlannerManagerCtrl::Now());
    ctrl->RebuildLayout(false);
    EXPECT_TRUE(View()->IsNowShown());
    EXPECT_TRUE(View()->IsNowTimerRunning());
    ctrl->GoToDate(May(12, 0));
    ctrl->RebuildLayout(false);
    EXPECT_FALSE(View()->IsNowShown());
    EXPECT_FALSE(View()->IsNowTimerRunning());
}

// Times are written only into an appointment that lies off the rows' grid.
// One that runs past midnight is judged by its start: its finish counts as
// the end of the day on both of its days.
TEST_F(DayViewTest, TimesShowWhenTheAppointmentLiesOffTheRows)
{
    ctrl->SetDrawFlagsFromLook(false);
    ctrl->SetOwnDrawFlags(0);
    Resize(900, 700);
    const struct
    {
        int nStartHour;
        int nStartMinute;
        int nFinishHour;
        int nFinishMinute;
        bool bNextDay;
        bool bTimes;
    } cases[] = {
        {9, 7, 9, 53, false, true}, {9, 0, 10, 0, false, false}, {22, 0, 2, 7, true, false}, {22, 7, 2, 0, true, true},
    };
    const COLORREF text = VrxPGlobals().colorWindowText;
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const auto& c = cases[i];
        const int nDay = 1 + 2 * static_cast<int>(i);
        AddAppointment(May(nDay, c.nStartHour, c.nStartMinute),
                       May(nDay + (c.bNextDay ? 1 : 0), c.nFinishHour, c.nFinishMinute), "");
    }
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const auto& c = cases[i];
        const int nDay = 1 + 2 * static_cast<int>(i);
        View()->SetShownRange(May(nDay, 0), May(nDay + 1, 23, 59, 59));
        Reload();
        ASSERT_EQ(ctrl->Appointments().size(), 1u) << i;
        CVrxPAppointment* pAppointment = ctrl->Appointments().front();
        const Picture picture(ctrl);
        for (int nShown = nDay; nShown <= nDay + (c.bNextDay ? 1 : 0); ++nShown)
        {
            SCOPED_TRACE(testing::Message() << "case " << i << " day " << nShown);
            const RECT piece = pAppointment->GetDrawRect(May(nShown, 0));
            ASSERT_GT(piece.bottom - piece.top, 4);
            const RECT inside = {piece.left + 8, piece.top + 2, piece.right - 2, piece.bottom - 2};
            EXPECT_EQ(picture.CountOf(inside, text) > 0, c.bTimes);
        }
    }
}

// A look may draw the planner by the names its views ask for: each is
// reached when the month, week and day views paint, and the control takes
// its appointment drawing flags from it.
TEST_F(DayViewTest, ALookAnswersByTheNamesTheViewsAskFor)
{
    struct LookBack
    {
        ~LookBack() { CVrxPVisualManager::SelectClass(nullptr); }
    } lookBack;
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CPlannerNamesLook));
    ASSERT_NE(dynamic_cast<CPlannerNamesLook*>(CVrxPVisualManager::Instance()), nullptr);
    CPlannerNamesLook::reached.clear();
    for (int nType : {CVrxPPlannerView::typeMonth, CVrxPPlannerView::typeWeek})
    {
        ctrl->SwitchView(nType);
        Picture picture(ctrl);
    }
    ctrl->SwitchView(CVrxPPlannerView::typeDay);
    ctrl->GoToDate(CVrxPPlannerManagerCtrl::Now());
    View()->SetShownRange(CVrxPPlannerView::DateOnly(CVrxPPlannerManagerCtrl::Now()),
                          CVrxPPlannerView::DateOnly(CVrxPPlannerManagerCtrl::Now()) + COleDateTimeSpan(2, 23, 59, 59));
    ctrl->RebuildLayout(false);
    ASSERT_TRUE(View()->IsNowShown());
    {
        Picture picture(ctrl);
    }
    EXPECT_EQ(ctrl->AppointmentDrawFlags(), 5);
    const std::set<std::string> expected = {"QueryPlannerDrawFlags",  "SetPlannerDayState",
                                            "PaintPlannerDayCell",    "QueryPlannerLineColor",
                                            "PaintPlannerHeader",     "PaintPlannerHeaderSeparator",
                                            "PaintPlannerNowMarker",  "PaintPlannerAllDayBack",
                                            "PaintPlannerAllDayCell"};
    for (const std::string& name : expected)
        EXPECT_EQ(CPlannerNamesLook::reached.count(name), 1u) << name;
}
