// The planner's printed page drawn into a memory bitmap the size of a
// sheet: the page kind the view asks for, the month grid's cells and bands,
// the appointments placed in their day cells, and what the page owns.

#include "PlannerWindowFixture.h"

#include "CVrxPAppointmentPiece.h"
#include "CVrxPPlannerView.h"
#include "CVrxPRecurrence.h"
#include "CVrxPRecurrenceRuleDaily.h"
#include "printing/CVrxPPlannerPrintDay.h"
#include "printing/CVrxPPlannerPrintDual.h"
#include "printing/CVrxPPlannerPrintMonth.h"
#include "printing/CVrxPPlannerPrintWeek.h"
#include "control/CVrxPPlannerManagerView.h"
#include "foundation/VrxPLibrary.h"

#include "frames/CCreateContext.h"
#include "frames/CFrameWnd.h"
#include "printing/CPreviewView.h"
#include "printing/CPrintPreviewState.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "gdi/CBitmap.h"
#include "gdi/CClientDC.h"
#include "gdi/CDC.h"
#include "printing/CPrintDialog.h"
#include "printing/CPrintInfo.h"

#include "ModalDriver.h"
#include "TestPrinter.h"
#include "WindowDriver.h"

namespace
{
// Pixels are compared with these exactly. The green differs from the black, white and greys of the
// page itself, so finding it shows that an appointment was painted there.
const COLORREF green = RGB(0, 160, 0);
const COLORREF captionGrey = RGB(228, 228, 228);
const COLORREF otherMonthGrey = RGB(192, 192, 192);

// Formats a date in the user's locale, so that the expected texts carry the same month and day
// names as the page on whatever system the test runs.
CString DateText(const COleDateTime& date, const char* pszPicture)
{
    SYSTEMTIME time = {};
    date.GetAsSystemTime(time);
    char szText[100] = "";
    ::GetDateFormatA(LOCALE_USER_DEFAULT, 0, &time, pszPicture, szText, sizeof(szText));
    return CString(szText);
}

} // namespace

// Counts its live objects (the occurrences a series makes are of its
// class) and the times a page had it print itself.
class PrintedAppointment : public CVrxPAppointment
{
    // Occurrences are created through the run-time class, so the class needs its own for them to
    // be counted along with the master.
    DECLARE_SERIAL(PrintedAppointment)
public:
    PrintedAppointment() { ++live; }
    ~PrintedAppointment() override { --live; }
    // Counts the call and then draws as the base class does, so the page looks the same as with an
    // ordinary appointment.
    void DrawForPrint(CDC* pDC) override
    {
        ++printed;
        CVrxPAppointment::DrawForPrint(pDC);
    }
    // Shared by the whole test program, so a test compares it with a value it took earlier and
    // does not expect zero.
    static int live;
    int printed = 0;
};
int PrintedAppointment::live = 0;
IMPLEMENT_SERIAL(PrintedAppointment, CVrxPAppointment, 1 | VERSIONABLE_SCHEMA)

namespace
{
// A month page whose range the test gives.
class RangedMonthPage : public CVrxPPlannerPrintMonth
{
public:
    // Writes the base page's range directly, which lets a test check the header text without a
    // control, a storage or a print job.
    void SetRange(const COleDateTime& start, const COleDateTime& end)
    {
        m_dtRangeStart = start;
        m_dtRangeEnd = end;
    }
};
} // namespace

// Prints into a white memory bitmap of 800 by 1000 pixels that stands for the sheet, so the tests
// can check both the rectangles the page reports and the pixels it painted. The control starts in
// the month view; tests of other pages switch the view before they print.
class PlannerPrintTest : public PlannerWindowTest
{
protected:
    static constexpr int pageWidth = 800;
    static constexpr int pageHeight = 1000;

    void SetUp() override
    {
        // FirstWeekday counts from 0 while SetFirstWeekday takes 1 for Sunday to 7 for Saturday,
        // hence the 1 added here. The setting is static and outlives the control, so TearDown puts
        // it back.
        m_nFirstWeekday = CVrxPPlannerManagerCtrl::FirstWeekday() + 1;
        PlannerWindowTest::SetUp();
        ctrl->SwitchView(CVrxPPlannerView::typeMonth, false);
        CClientDC screen(ctrl);
        dc.CreateCompatibleDC(&screen);
        // Made to match the screen and not dc: a new memory context holds a monochrome bitmap, and
        // one made to match that would lose the colours.
        bitmap.CreateCompatibleBitmap(&screen, pageWidth, pageHeight);
        pOldBitmap = dc.SelectObject(&bitmap);
        const RECT page = {0, 0, pageWidth, pageHeight};
        dc.FillSolidRect(&page, RGB(255, 255, 255));
        // The page takes its size from this rectangle; tests change it to get a narrow or a short
        // sheet.
        info.m_rectDraw = page;
    }

    void TearDown() override
    {
        // Ends a job the test left open while the control still exists. The bitmap is then taken
        // out of dc before either of them is destroyed.
        ctrl->FinishPrinting();
        dc.SelectObject(pOldBitmap);
        PlannerWindowTest::TearDown();
        CVrxPPlannerManagerCtrl::SetFirstWeekday(m_nFirstWeekday);
    }

    // Prints page 1; the page object stays until the test ends.
    CVrxPPlannerPrint* Print(CRuntimeClass* pPageClass = nullptr)
    {
        // Loads what the test has added into the control before the page is made.
        Reload();
        // Without a page class the current view decides the kind of page. The control keeps the
        // object: the caller may look at it until FinishPrinting but must not delete it.
        CVrxPPlannerPrint* pPage = ctrl->CreatePrintObject(&info, pPageClass);
        ctrl->StartPrinting(&dc, &info);
        ctrl->PrintPage(&dc, &info);
        return pPage;
    }

    // Outside the bitmap GetPixel gives CLR_INVALID, which equals none of the colours the tests
    // look for.
    COLORREF At(int x, int y) const { return ::GetPixel(dc.GetSafeHdc(), x, y); }
    COLORREF AtMiddle(const RECT& rect) const { return At(Middle(rect).x, Middle(rect).y); }

    // Gives a day's place in DayRects, counted from the first day of the page. There is no range
    // check, so the day must be one the page shows.
    int IndexOf(const CVrxPPlannerPrint* pPage, const COleDateTime& day) const
    {
        return CVrxPPlannerView::DaysBetween(pPage->RangeStart(), day);
    }

    CDC dc;
    CBitmap bitmap;
    CBitmap* pOldBitmap = nullptr;
    CPrintInfo info;
    int m_nFirstWeekday = 1;
};

TEST(PlannerPrintUnitTest, PrinterPixelsPerScreenPixelRoundToTheNearestWhole)
{
    // 600 / 96 is 6.25 and gives 6, 600 / 72 is 8.33 and gives 8. Only 360 / 96, which is 3.75 and
    // gives 4, tells rounding from cutting off.
    const struct
    {
        int nPrinter;
        int nScreen;
        int nUnit;
    } cases[] = {{600, 96, 6}, {96, 96, 1}, {300, 96, 3}, {1200, 120, 10}, {600, 72, 8}, {360, 96, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(CVrxPPlannerPrint::PrintUnit(c.nPrinter, c.nScreen), c.nUnit) << c.nPrinter << "/" << c.nScreen;
}

TEST_F(PlannerPrintTest, ThePrintDialogOffersPageOneOnlyWithoutPageNumbersOrSelection)
{
    // Starts from a single flag, so the check at the end shows both what creating the page added
    // and that the caller's flag survived.
    info.m_pPD->m_pd.Flags = PD_RETURNDC;
    ASSERT_NE(ctrl->CreatePrintObject(&info), nullptr);
    EXPECT_EQ(info.m_pPD->m_pd.nMinPage, 1);
    EXPECT_EQ(info.m_pPD->m_pd.nMaxPage, 1);
    EXPECT_EQ(info.GetMaxPage(), 1u);
    EXPECT_EQ(info.m_pPD->m_pd.Flags, static_cast<DWORD>(PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS));
}

TEST_F(PlannerPrintTest, TheMonthViewPrintsItsShownWeeksAsAGridUnderTheMonthHeader)
{
    CVrxPPlannerPrint* pPage = Print();
    ASSERT_NE(pPage, nullptr);
    ASSERT_TRUE(pPage->IsKindOf(RUNTIME_CLASS(CVrxPPlannerPrintMonth)));
    // DaysBetween counts the steps from one day to the other, so 1 is added to include both ends.
    const int nShown = CVrxPPlannerView::DaysBetween(ctrl->FirstShownDate(), ctrl->LastShownDate()) + 1;
    EXPECT_EQ(pPage->DayCount(), nShown);
    ASSERT_EQ(static_cast<int>(pPage->DayRects().size()), nShown);
    EXPECT_EQ(nShown % 7, 0);
    EXPECT_EQ(CString(pPage->PageHeaderText()), DateText(COleDateTime(2026, 5, 1, 0, 0, 0), "MMMM yyyy"));

    // Header box, then the weekday band, then the cells, then the footer.
    const RECT header = pPage->PageHeaderRect();
    const RECT footer = pPage->PageFooterRect();
    EXPECT_EQ(header.top, 0);
    EXPECT_EQ(footer.bottom, pageHeight);
    EXPECT_LT(header.bottom, pPage->ClientRect().top);
    EXPECT_GT(footer.top, pPage->ClientRect().bottom);
    // Three pixels inside the lower right corner: past the frame line and away from the header's
    // text.
    EXPECT_EQ(At(header.right - 3, header.bottom - 3), captionGrey);

    // The last row and column take what rounding leaves.
    const RECT& last = pPage->DayRects().back();
    EXPECT_EQ(last.bottom, pPage->ClientRect().bottom);
    EXPECT_EQ(last.right, pPage->ClientRect().right);

    // Captions: other months silver, the shown month light grey.
    for (int i = 0; i < nShown; ++i)
    {
        const COleDateTime day = pPage->RangeStart() + COleDateTimeSpan(i, 0, 0, 0);
        const RECT& cell = pPage->DayRects()[i];
        // Two pixels in from the corner, to miss the cell's border line and the caption's text.
        EXPECT_EQ(At(cell.left + 2, cell.top + 2), day.GetMonth() == 5 ? captionGrey : otherMonthGrey) << i;
        // Below the caption the cell stays blank paper.
        EXPECT_EQ(At(cell.left + 3, cell.bottom - 3), RGB(255, 255, 255)) << i;
    }
}

TEST_F(PlannerPrintTest, TheMonthPageNamesOneOrTwoMonthsInItsHeader)
{
    // The first month is the start's own only when the range begins on the 1st; otherwise it is
    // the next one. 27 April to 31 May gives May alone, 1 May to 11 June gives May and June, and
    // 30 November to 10 January gives December and January.
    const struct
    {
        COleDateTime start;
        COleDateTime end;
        int nFirstMonth;
        int nLastMonth;
    } cases[] = {{Day(2026, 4, 27), COleDateTime(2026, 5, 31, 23, 59, 59), 5, 5},
                 {Day(2026, 5, 1), COleDateTime(2026, 6, 11, 23, 59, 59), 5, 6},
                 {Day(2026, 11, 30), COleDateTime(2027, 1, 10, 23, 59, 59), 12, 1}};
    for (const auto& c : cases)
    {
        RangedMonthPage page;
        page.SetRange(c.start, c.end);
        // Each month takes the year of its own end of the range, so the last case reads December
        // 2026 and January 2027.
        CString expected = DateText(COleDateTime(c.start.GetYear(), c.nFirstMonth, 1, 0, 0, 0), "MMMM yyyy");
        if (c.nFirstMonth != c.nLastMonth)
        {
            // The two months are joined by a dash and a carriage return, which belong to the text
            // the page returns.
            expected += " -\r";
            expected += DateText(COleDateTime(c.end.GetYear(), c.nLastMonth, 1, 0, 0, 0), "MMMM yyyy");
        }
        EXPECT_EQ(page.PageHeaderText(), expected) << c.nFirstMonth << "-" << c.nLastMonth;
    }
}

TEST_F(PlannerPrintTest, AppointmentsArePaintedInTheCellsOfTheirDays)
{
    CVrxPAppointment* pTimed = AddAppointment(COleDateTime(2026, 5, 14, 10, 0, 0),
                                              COleDateTime(2026, 5, 14, 11, 0, 0), "dentist");
    pTimed->SetBackgroundColor(green);
    // An all-day appointment whose finish is its last day: it covers 12, 13 and 14 May, and the
    // check at the end finds nothing on the 15th.
    CVrxPAppointment* pLong = AddAppointment(Day(2026, 5, 12), Day(2026, 5, 14), "trip", true);
    CVrxPPlannerPrint* pPage = Print();
    ASSERT_NE(pPage, nullptr);

    const COleDateTime day14 = Day(2026, 5, 14);
    const RECT& cell14 = pPage->DayRects()[IndexOf(pPage, day14)];
    const RECT timed = pTimed->GetPrintRect(day14);
    EXPECT_TRUE(pTimed->IsPrintVisibleOn(day14));
    RECT inside = {};
    // The intersection with the cell equals the appointment's rectangle only if the rectangle lies
    // wholly inside the cell.
    EXPECT_TRUE(::IntersectRect(&inside, &timed, &cell14) && ::EqualRect(&inside, &timed));
    // Below the caption, and painted in its own colour.
    EXPECT_GT(timed.top, cell14.top + pPage->RowHeight());
    // Measured from the right edge, where the short description does not reach.
    EXPECT_EQ(At(timed.right - 8, Middle(timed).y), green);

    // The long one keeps one row along the week and sits above the timed one
    // on the day they share.
    int nTop = -1;
    // nTop carries the row's top from one day to the next. It starts at -1, so the first day has
    // nothing to be compared with.
    for (const COleDateTime& day : {Day(2026, 5, 12), Day(2026, 5, 13), day14})
    {
        EXPECT_TRUE(pLong->IsPrintVisibleOn(day));
        const RECT rect = pLong->GetPrintRect(day);
        if (nTop >= 0)
        {
            EXPECT_EQ(rect.top, nTop);
        }
        nTop = rect.top;
    }
    EXPECT_LT(pLong->GetPrintRect(day14).bottom, timed.top);
    EXPECT_FALSE(pLong->IsPrintVisibleOn(Day(2026, 5, 15)));
}

TEST_F(PlannerPrintTest, RowsThatDoNotFitWhollyInTheirCellAreNotPrinted)
{
    // Thirty appointments of one minute, 8:00 to 8:01 up to 8:29 to 8:30, are more than one month
    // cell can hold.
    std::vector<CVrxPAppointment*> appointments;
    for (int i = 0; i < 30; ++i)
        appointments.push_back(AddAppointment(COleDateTime(2026, 5, 20, 8, i, 0),
                                              COleDateTime(2026, 5, 20, 8, i + 1, 0), "row"));
    CVrxPPlannerPrint* pPage = Print();
    ASSERT_NE(pPage, nullptr);
    const COleDateTime day = Day(2026, 5, 20);
    const RECT& cell = pPage->DayRects()[IndexOf(pPage, day)];
    int nShown = 0;
    for (CVrxPAppointment* pAppointment : pPage->Appointments())
    {
        const RECT rect = pAppointment->GetPrintRect(day);
        // The top may touch the cell's edge, but the bottom must stay strictly above it.
        // Visibility has to agree with this in both directions.
        const bool bInside = rect.top >= cell.top && rect.bottom < cell.bottom;
        EXPECT_EQ(pAppointment->IsPrintVisibleOn(day), bInside) << rect.top;
        nShown += pAppointment->IsPrintVisibleOn(day) ? 1 : 0;
    }
    // The cell must show some rows and hide others, or the loop above would have tested only one
    // of the two outcomes.
    EXPECT_GT(nShown, 0);
    EXPECT_LT(nShown, 30);
}

TEST_F(PlannerPrintTest, TheWeekendSharesAColumnWhenTheMonthViewSaysSo)
{
    // Saturday and Sunday can share a cell only if they follow each other within the week. With
    // Sunday as first weekday the shared grid therefore starts on Monday, 2, while a start on
    // Tuesday, 3, stays as it is. Without sharing, the week starts where it was set to.
    const struct
    {
        bool bShares;
        int nFirstWeekday; // 1 Sunday .. 7 Saturday
        int nWeekStart;
        int nColumns;
    } cases[] = {{true, 1, 2, 6}, {true, 3, 3, 6}, {false, 1, 1, 7}, {false, 2, 2, 7}};
    for (const auto& c : cases)
    {
        // The first weekday and the sharing are set before the shown range, so that the range is
        // worked out with them.
        CVrxPPlannerManagerCtrl::SetFirstWeekday(c.nFirstWeekday);
        CVrxPPlannerView* pView = ctrl->ViewForType(CVrxPPlannerView::typeMonth);
        pView->SetWeekendSharesCell(c.bShares);
        pView->SetShownRange(Day(2026, 5, 1), Day(2026, 5, 31));
        pView->SetCurrentDate(Day(2026, 5, 12));
        CVrxPPlannerPrint* pPage = Print();
        ASSERT_NE(pPage, nullptr);
        EXPECT_EQ(pPage->RangeStart().GetDayOfWeek(), c.nWeekStart) << c.nFirstWeekday;
        // Counts the columns of the first week by their different left edges: seven days give six
        // edges when the weekend shares one.
        std::vector<int> lefts;
        for (int k = 0; k < 7; ++k)
        {
            const RECT& cell = pPage->DayRects()[k];
            if (std::find(lefts.begin(), lefts.end(), cell.left) == lefts.end())
                lefts.push_back(cell.left);
            // GetDayOfWeek: 7 Saturday, 1 Sunday.
            const COleDateTime day = pPage->RangeStart() + COleDateTimeSpan(k, 0, 0, 0);
            // The entry after Saturday is in the same week here, because the sharing cases start
            // on Monday and on Tuesday.
            if (c.bShares && day.GetDayOfWeek() == 7)
            {
                const RECT& sunday = pPage->DayRects()[k + 1];
                EXPECT_EQ(sunday.left, cell.left);
                EXPECT_GT(sunday.top, cell.bottom);
            }
        }
        EXPECT_EQ(static_cast<int>(lefts.size()), c.nColumns) << c.nFirstWeekday;
    }
}

TEST_F(PlannerPrintTest, WithoutHeaderAndFooterTheGridReachesTheDrawRectangle)
{
    // The steps of Print are written out because the header and footer have to be switched off
    // after the page is made and before the job starts, when the page is laid out.
    CVrxPPlannerPrint* pPage = ctrl->CreatePrintObject(&info);
    ASSERT_NE(pPage, nullptr);
    pPage->SetShowPageHeader(false);
    pPage->SetShowPageFooter(false);
    ctrl->StartPrinting(&dc, &info);
    ctrl->PrintPage(&dc, &info);
    const auto* pMonth = static_cast<const CVrxPPlannerPrintMonth*>(pPage);
    // Above the cells remain one unit and the band of weekday names, which does not go away with
    // the header; below them remains one unit.
    EXPECT_EQ(pPage->ClientRect().top, pPage->UnitY() + pMonth->WeekdayBandHeight());
    EXPECT_EQ(pPage->ClientRect().bottom, pageHeight - pPage->UnitY());
    EXPECT_TRUE(::IsRectEmpty(&pPage->PageHeaderRect()));
    EXPECT_TRUE(::IsRectEmpty(&pPage->PageFooterRect()));
}

// Starting a job again queries again; the occurrences of the first query
// belong to the page and must go with it.
TEST_F(PlannerPrintTest, AStartedAgainPageLeaksNoOccurrences)
{
    auto* pMaster = new PrintedAppointment;
    pMaster->SetInterval(COleDateTime(2026, 5, 1, 8, 0, 0), COleDateTime(2026, 5, 1, 9, 0, 0));
    auto* pRule = new CVrxPRecurrenceRuleDaily;
    pRule->SetStart(Day(2026, 5, 1));
    pRule->SetOffsets(COleDateTimeSpan(0, 8, 0, 0), COleDateTimeSpan(0, 9, 0, 0));
    auto* pRecurrence = new CVrxPRecurrence;
    pRecurrence->SetRule(pRule);
    pMaster->SetRecurrence(pRecurrence);
    pMaster->SetRecurrenceId(1);
    ctrl->Storage()->Add(pMaster);
    Reload();
    // Taken after Reload, so it already holds the master and the occurrences the control made for
    // the screen. What comes on top of it belongs to the page.
    const int nLiveBefore = PrintedAppointment::live;

    ASSERT_NE(ctrl->CreatePrintObject(&info), nullptr);
    ctrl->StartPrinting(&dc, &info);
    const int nOccurrences = PrintedAppointment::live - nLiveBefore;
    // The series runs daily from 1 May through the weeks shown, so a smaller number would mean
    // that the page had not asked for them.
    EXPECT_GT(nOccurrences, 20);
    // If the second start kept the first query's occurrences, the difference would double here.
    ctrl->StartPrinting(&dc, &info);
    EXPECT_EQ(PrintedAppointment::live - nLiveBefore, nOccurrences);
    ctrl->FinishPrinting();
    // The page's occurrences are gone, while the master and those on the screen are still alive.
    EXPECT_EQ(PrintedAppointment::live, nLiveBefore);
}

// A page has an appointment print itself, through its own class's printing.
TEST_F(PlannerPrintTest, AnAppointmentOfItsOwnClassPrintsItself)
{
    // Built and added by hand, because it has to be of the counting class.
    auto* pAppointment = new PrintedAppointment;
    pAppointment->SetInterval(COleDateTime(2026, 5, 12, 10, 0, 0), COleDateTime(2026, 5, 12, 11, 0, 0));
    pAppointment->SetDescription("own");
    ctrl->Storage()->Add(pAppointment);
    ASSERT_NE(Print(), nullptr);
    EXPECT_GT(pAppointment->printed, 0);
}

// A finished job lays the screen out again: what came in while it printed
// shows at once.
TEST_F(PlannerPrintTest, FinishingAJobLaysTheViewOutAgain)
{
    ASSERT_NE(Print(), nullptr);
    CVrxPAppointment* pAppointment =
        AddAppointment(COleDateTime(2026, 5, 12, 10, 0, 0), COleDateTime(2026, 5, 12, 11, 0, 0), "meanwhile");
    // The reload brings the new appointment into the control, but while the page object exists the
    // view is not laid out, so the drawing rectangle stays empty.
    ctrl->ReloadAppointments();
    RECT before = pAppointment->GetDrawRect(Day(2026, 5, 12));
    ASSERT_TRUE(::IsRectEmpty(&before));
    ctrl->FinishPrinting(&dc, &info);
    // The page object goes before the layout is checked; the rectangle is now filled without
    // another reload.
    EXPECT_EQ(ctrl->PrintObject(), nullptr);
    RECT after = pAppointment->GetDrawRect(Day(2026, 5, 12));
    EXPECT_FALSE(::IsRectEmpty(&after));
}

// Day captions take the longest format whose every caption fits its day;
// when none fits, the shortest stays.
TEST_F(PlannerPrintTest, DayCaptionsTakeTheLongestFormatThatFits)
{
    ctrl->SwitchView(CVrxPPlannerView::typeWeek, false);
    const struct
    {
        // At 800 pixels the long format fits. At 60 not even the short one does, and it is used
        // all the same.
        int nPageWidth;
        const char* pszFormat;
    } cases[] = {{pageWidth, "dddd d MMMM"}, {60, "ddd d"}};
    for (const auto& c : cases)
    {
        // Ends the job of the previous case before the sheet gets another width.
        ctrl->FinishPrinting();
        info.m_rectDraw = CRect(0, 0, c.nPageWidth, pageHeight);
        CVrxPPlannerPrint* pPage = Print();
        ASSERT_NE(pPage, nullptr);
        EXPECT_STREQ(pPage->CaptionFormat(), c.pszFormat) << c.nPageWidth;
    }
}

TEST_F(PlannerPrintTest, TheWeekPagePutsSevenDaysInSixBoxesFromTheFirstWeekday)
{
    const struct
    {
        // 12 May 2026 is a Tuesday. A week set to start on Sunday starts on Monday 11 May instead,
        // because the weekend shares a box. From Saturday it starts on 9 May with the weekend in
        // box 0, and from Wednesday on 6 May with Saturday in box 3.
        int nFirstWeekday; // 1 Sunday .. 7 Saturday
        COleDateTime start;
        int nWeekendBox; // the box of Saturday over Sunday
    } cases[] = {{1, Day(2026, 5, 11), 5}, {2, Day(2026, 5, 11), 5}, {7, Day(2026, 5, 9), 0},
                 {4, Day(2026, 5, 6), 3}};
    for (const auto& c : cases)
    {
        // Set before the view and the date, so that the week shown follows from it.
        CVrxPPlannerManagerCtrl::SetFirstWeekday(c.nFirstWeekday);
        ctrl->SwitchView(CVrxPPlannerView::typeWeek, false);
        ctrl->GoToDate(Day(2026, 5, 12), false);
        CVrxPPlannerPrint* pPage = Print();
        ASSERT_NE(pPage, nullptr);
        ASSERT_TRUE(pPage->IsKindOf(RUNTIME_CLASS(CVrxPPlannerPrintWeek)));
        EXPECT_EQ(pPage->RangeStart(), c.start) << c.nFirstWeekday;
        EXPECT_EQ(pPage->DayCount(), 7);
        const std::vector<RECT>& days = pPage->DayRects();
        ASSERT_EQ(days.size(), 7u);
        const RECT& client = pPage->ClientRect();
        // Saturday over Sunday in one box; every other day a box of its own.
        const RECT& saturday = days[c.nWeekendBox];
        // The days before Saturday have a box each, so the box number is also Saturday's place in
        // the list, and Sunday follows it.
        const RECT& sunday = days[c.nWeekendBox + 1];
        // Checks the table above as well: the day at the weekend box must really be a Saturday.
        EXPECT_EQ((c.start + COleDateTimeSpan(c.nWeekendBox, 0, 0, 0)).GetDayOfWeek(), 7);
        EXPECT_EQ(saturday.left, sunday.left);
        EXPECT_EQ(sunday.top, saturday.bottom + pPage->UnitY());
        // Three boxes down the left column, then three down the right.
        int nLeftColumn = 0;
        for (const RECT& day : days)
        {
            // There are two columns, so a box touches either the left or the right edge of the
            // grid.
            EXPECT_TRUE(day.left == client.left || day.right == client.right);
            nLeftColumn += day.left == client.left ? 1 : 0;
        }
        // The left column has three boxes. If the weekend is in one of them, box 0 to 2, it holds
        // four days, otherwise three: with box 3 the weekend is at the top of the right column.
        EXPECT_EQ(nLeftColumn, c.nWeekendBox < 3 ? 4 : 3) << c.nFirstWeekday;
        EXPECT_EQ(days[0].top, client.top);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(At(days[i].left + 3, days[i].top + 3), captionGrey) << i;
    }
}

TEST_F(PlannerPrintTest, TheWeekHeaderNamesTheYearsOnlyAcrossANewYear)
{
    // From Monday, the week of 12 May runs from 11 to 17 May. That of 31 December 2025 runs from
    // 29 December to 4 January 2026, so both of its dates carry the year.
    const struct
    {
        COleDateTime current;
        const char* pszPicture;
    } cases[] = {{Day(2026, 5, 12), "d MMMM"}, {Day(2025, 12, 31), "d MMMM yyyy"}};
    CVrxPPlannerManagerCtrl::SetFirstWeekday(2);
    ctrl->SwitchView(CVrxPPlannerView::typeWeek, false);
    for (const auto& c : cases)
    {
        ctrl->GoToDate(c.current, false);
        CVrxPPlannerPrint* pPage = Print();
        ASSERT_NE(pPage, nullptr);
        const CString expected =
            DateText(pPage->RangeStart(), c.pszPicture) + " -\r" + DateText(pPage->RangeEnd(), c.pszPicture);
        EXPECT_EQ(pPage->PageHeaderText(), expected) << c.pszPicture;
    }
}

TEST_F(PlannerPrintTest, AnAppointmentOfThreeDaysTakesEachDaysNextFreeRow)
{
    CVrxPPlannerManagerCtrl::SetFirstWeekday(2);
    ctrl->SwitchView(CVrxPPlannerView::typeWeek, false);
    // Starts earlier, so it comes first on the days it shares.
    AddAppointment(Day(2026, 5, 11), Day(2026, 5, 13), "fair", true);
    CVrxPAppointment* pLong = AddAppointment(Day(2026, 5, 12), Day(2026, 5, 14), "conference", true);
    pLong->SetBackgroundColor(green);
    CVrxPPlannerPrint* pPage = Print();
    ASSERT_NE(pPage, nullptr);
    // A row takes its own height and one unit above and below it.
    const int nPitch = pPage->RowHeight() + 2 * pPage->UnitY();
    const struct
    {
        // On 12 and 13 May the fair has row 0, so the conference gets row 1. On the 14th the fair
        // is over and the conference moves up to row 0. This differs from the month page, where a
        // long appointment keeps one row along the week.
        COleDateTime day;
        int nRow;
    } cases[] = {{Day(2026, 5, 12), 1}, {Day(2026, 5, 13), 1}, {Day(2026, 5, 14), 0}};
    for (const auto& c : cases)
    {
        const RECT& box = pPage->DayRects()[IndexOf(pPage, c.day)];
        const RECT rect = pLong->GetPrintRect(c.day);
        EXPECT_TRUE(pLong->IsPrintVisibleOn(c.day));
        // The first pitch below the box's top is the caption, so row 0 starts at top + nPitch and
        // row 1 at top + 2 * nPitch.
        EXPECT_EQ(rect.top, box.top + nPitch + c.nRow * nPitch) << c.day.GetDay();
        EXPECT_EQ(AtMiddle(rect), green) << c.day.GetDay();
    }
    EXPECT_FALSE(pLong->IsPrintVisibleOn(Day(2026, 5, 15)));
}

namespace
{
// The tests keep the frame on the stack. The framework's PostNcDestroy deletes a frame when its
// window goes, so it is overridden to do nothing.
class PreviewFrame : public CFrameWnd
{
protected:
    void PostNcDestroy() override {}
};
} // namespace

// The planner's document view prints through the framework's preview: the
// control's page object lives while the preview shows and draws the sheet.
TEST(PlannerPrintPreviewTest, ThePreviewShowsTheControlsPageAndEndsItsJob)
{
    // This test does not use the planner fixture, so it starts the library and builds the frame
    // and the view itself.
    VrxPStartLibrary();
    PreviewFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "planner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 800)));
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CVrxPPlannerManagerView);
    auto* pView = static_cast<CVrxPPlannerManagerView*>(frame.CreateView(&context));
    ASSERT_NE(pView, nullptr);
    frame.SetActiveView(pView, FALSE);
    frame.RecalcLayout();
    CVrxPPlannerManagerCtrl& planner = pView->ActiveControl();
    planner.SwitchView(CVrxPPlannerView::typeMonth, false);
    planner.GoToDate(Day(2026, 5, 12), false);

    ASSERT_TRUE(pView->DoPrintPreview(pView, RUNTIME_CLASS(CPreviewView), new CPrintPreviewState));
    // A successful preview has made its own view the frame's active one.
    auto* pPreview = dynamic_cast<CPreviewView*>(frame.GetActiveView());
    ASSERT_NE(pPreview, nullptr);
    ASSERT_NE(planner.PrintObject(), nullptr);
    EXPECT_TRUE(planner.PrintObject()->IsKindOf(RUNTIME_CLASS(CVrxPPlannerPrintMonth)));
    EXPECT_EQ(pPreview->GetPrintInfo()->GetMaxPage(), 1u);

    // Forces the paint now, since the pixels below are read from the preview's window.
    pPreview->UpdateWindow();
    const CRect sheet = pPreview->PrintableRect(0);
    ASSERT_FALSE(sheet.IsRectEmpty());
    // The header box, grey under a black frame, is scaled down at the top
    // of the sheet's printable part; the days below it were laid out on the
    // preview's page.
    EXPECT_EQ(planner.PrintObject()->DayRects().size(), 35u);
    HDC hDC = ::GetDC(pPreview->GetSafeHwnd());
    // Counts grey pixels along one line through the header. The sheet is scaled down, which can
    // shift colours, so a range around the header's grey with equal red and green is accepted in
    // place of the exact value.
    int nGrey = 0;
    for (int x = sheet.left + 4; x < sheet.right - 4; ++x)
    {
        const COLORREF colour = ::GetPixel(hDC, x, sheet.top + 6);
        nGrey += GetRValue(colour) > 200 && GetRValue(colour) < 240 && GetGValue(colour) == GetRValue(colour) ? 1 : 0;
    }
    // The footer's print date ends at the printable part's right edge, in
    // its last rows; the sheet's edge around it stays paper.
    const CRect paper = pPreview->PageRect(0);
    // Counts the pixels in a rectangle that are not paper white.
    const auto inkIn = [hDC](const CRect& area) {
        int nInk = 0;
        for (int y = area.top; y < area.bottom; ++y)
        {
            for (int x = area.left; x < area.right; ++x)
                nInk += ::GetPixel(hDC, x, y) != RGB(255, 255, 255) ? 1 : 0;
        }
        return nInk;
    };
    // A quarter of the width and the last 12 rows are enough for the date at the right end of the
    // footer.
    const int nFooterInk = inkIn(CRect(sheet.right - sheet.Width() / 4, sheet.bottom - 12, sheet.right, sheet.bottom));
    // Inside the sheet's black outline.
    const int nEdgeInk = inkIn(CRect(sheet.right, paper.top + 1, paper.right - 1, paper.bottom - 1)) +
                         inkIn(CRect(paper.left + 1, sheet.bottom, paper.right - 1, paper.bottom - 1));
    ::ReleaseDC(pPreview->GetSafeHwnd(), hDC);
    EXPECT_GT(nGrey, sheet.Width() / 2);
    // There must be an edge outside the printable part. Otherwise the rectangles for nEdgeInk
    // would be empty and finding no ink there would prove nothing.
    ASSERT_GT(paper.right, sheet.right);
    ASSERT_GT(paper.bottom, sheet.bottom);
    EXPECT_GT(nFooterInk, 0) << "the print date";
    EXPECT_EQ(nEdgeInk, 0) << "the sheet's edge";

    // Closing the preview ends its print job, and the control drops the page object with it.
    pPreview->ClosePreview();
    EXPECT_EQ(planner.PrintObject(), nullptr);
    frame.DestroyWindow();
}

// Printing from the planner's view asks for a printer; without one (the
// test prefix has none) the user reads why and the job leaves nothing.
TEST(PlannerPrintJobTest, WithoutAPrinterTheUserIsToldAndNoPageObjectStays)
{
    // GetDefaults succeeds only if there is a default printer. On such a system the print dialog
    // would come up and not the message, so the test is skipped.
    CPrintDialog probe;
    if (probe.GetDefaults())
        GTEST_SKIP() << "a printer is installed: the dialog would print on it";
    VrxPStartLibrary();
    PreviewFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "planner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 800)));
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CVrxPPlannerManagerView);
    auto* pView = static_cast<CVrxPPlannerManagerView*>(frame.CreateView(&context));
    ASSERT_NE(pView, nullptr);
    frame.SetActiveView(pView, FALSE);
    frame.RecalcLayout();

    CString strShown;
    // The message box is modal and OnFilePrint does not return until it is closed, so the driver
    // has to be set up beforehand. Its step returns false as long as the box is not there and true
    // once it has been dealt with.
    ModalDriver driver({[&] {
        HWND hWndBox = FindMessageBox();
        if (hWndBox == NULL)
            return false;
        // The text is read before the button is pressed, because the box is gone afterwards.
        strShown = MessageBoxText(hWndBox);
        PressButton(hWndBox, IDOK);
        return true;
    }});
    pView->OnFilePrint();
    EXPECT_TRUE(driver.Finished());
    EXPECT_STREQ(strShown, "No printer is installed. Add a printer, then print again.");
    // The job that failed for lack of a printer has not left its page object in the control.
    EXPECT_EQ(pView->ActiveControl().PrintObject(), nullptr);
    frame.DestroyWindow();
}

// With a printer (one the test sets up, writing into a file), the planner's
// view prints its one page there and drops the page object after the job.
TEST(PlannerPrintJobTest, ThePlannersPageReachesThePrinter)
{
    // Declared first, so the printer is still there when the frame and the view are destroyed.
    TestPrinter printer;
    if (!printer.Ready())
        GTEST_SKIP() << "no printer could be set up";
    VrxPStartLibrary();
    PreviewFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "planner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 800)));
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CVrxPPlannerManagerView);
    auto* pView = static_cast<CVrxPPlannerManagerView*>(frame.CreateView(&context));
    ASSERT_NE(pView, nullptr);
    frame.SetActiveView(pView, FALSE);
    frame.RecalcLayout();
    pView->ActiveControl().SwitchView(CVrxPPlannerView::typeMonth, false);

    ModalDriver driver({[&] {
        // Confirms the print dialog as it comes up; until it is found the step returns false and
        // is tried again.
        HWND hWndDialog = windriver::find_dialog(0, "Print");
        if (hWndDialog == NULL)
            return false;
        PressButton(hWndDialog, IDOK);
        return true;
    }});
    pView->OnFilePrint();
    EXPECT_TRUE(driver.Finished());
    EXPECT_EQ(printer.PageCount(), 1);
    EXPECT_EQ(pView->ActiveControl().PrintObject(), nullptr);
    frame.DestroyWindow();
}

// The same sheet as PlannerPrintTest, with the control in the day view on 12 May 2026.
class PlannerDayPrintTest : public PlannerPrintTest
{
protected:
    void SetUp() override
    {
        PlannerPrintTest::SetUp();
        ctrl->SwitchView(CVrxPPlannerView::typeDay, false);
        ctrl->GoToDate(Day(2026, 5, 12), false);
    }

    CVrxPPlannerPrintDay* PrintDay()
    {
        // A page of another kind gives null here. The check only records the failure, since the
        // fatal form cannot be used in a function that returns a value, so callers assert on the
        // result again.
        auto* pPage = dynamic_cast<CVrxPPlannerPrintDay*>(Print());
        EXPECT_NE(pPage, nullptr);
        return pPage;
    }

    // The top of the grid row a time starts in.
    static int RowTop(const CVrxPPlannerPrintDay* pPage, int nHour)
    {
        // The rows start one unit above the grid's top. Hour 24 is allowed and gives the lower end
        // of the last row.
        return pPage->ClientRect().top - pPage->UnitY() + nHour * pPage->RowHeight();
    }
};

TEST_F(PlannerDayPrintTest, ATallPageStretchesTheTwentyFourRowsOverTheGrid)
{
    AddAppointment(Day(2026, 5, 12), Day(2026, 5, 12), "holiday", true);
    CVrxPPlannerPrintDay* pPage = PrintDay();
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pPage->DayCount(), 1);
    EXPECT_EQ(pPage->TimeRows(), 24);
    const RECT& grid = pPage->ClientRect();
    // The rows fill the grid without a remainder; what the division leaves over went to the
    // all-day band.
    EXPECT_EQ(grid.bottom - grid.top, 24 * pPage->RowHeight());
    // The band keeps at least its one row and takes what the rows leave.
    EXPECT_GE(pPage->AllDayBandHeight(), pPage->RowHeight() + 2 * pPage->UnitY());
    // A page of one day names it in its header and has no row of day captions above the grid.
    EXPECT_EQ(pPage->CaptionBandHeight(), 0);
    EXPECT_EQ(pPage->TimeScaleRect().right, grid.left);
    EXPECT_EQ(pPage->DayRects().size(), 1u);
}

// A tall page stretches the rows over the grid; a short one keeps their
// height and draws only the rows that fit.
TEST_F(PlannerDayPrintTest, TheGridDrawsTheRowsThatFitThePage)
{
    const struct
    {
        int nPageHeight;
        bool bAllFit;
    } cases[] = {{pageHeight, true}, {320, false}};
    for (const auto& c : cases)
    {
        // The former page is ended and the whole sheet wiped, because its lines would otherwise be
        // counted again on the shorter one.
        ctrl->FinishPrinting();
        const RECT page = {0, 0, pageWidth, pageHeight};
        dc.FillSolidRect(&page, RGB(255, 255, 255));
        info.m_rectDraw = CRect(0, 0, pageWidth, c.nPageHeight);
        CVrxPPlannerPrintDay* pPage = PrintDay();
        ASSERT_NE(pPage, nullptr);
        const RECT& grid = pPage->ClientRect();
        const int nFit = (grid.bottom - grid.top) / pPage->RowHeight();
        EXPECT_EQ(nFit >= 24, c.bAllFit) << c.nPageHeight;
        // Goes down the middle of the grid and counts black pixels. There are no appointments, so
        // what is black there are the lines of the rows, one for each row drawn.
        const int x = (grid.left + grid.right) / 2;
        int nLines = 0;
        for (int y = grid.top; y < grid.bottom; ++y)
            nLines += At(x, y) == RGB(0, 0, 0) ? 1 : 0;
        // On the tall page this is 24; on the short one it is the number of whole rows that fit.
        EXPECT_EQ(nLines, std::min(nFit, 24)) << c.nPageHeight;
    }
}

// Each all-day or long appointment of the day takes a row of its own in
// the band above the grid, which grows to hold them all.
TEST_F(PlannerDayPrintTest, AllDayAppointmentsStackInRowsOfTheBand)
{
    // The trip has times but runs for 48 hours, from the 11th to the 13th, so it goes into the
    // band with the two all-day ones.
    const COleDateTime day = Day(2026, 5, 12);
    const std::vector<CVrxPAppointment*> allDay = {
        AddAppointment(day, day, "holiday", true),
        AddAppointment(COleDateTime(2026, 5, 11, 10, 0, 0), COleDateTime(2026, 5, 13, 10, 0, 0), "trip"),
        AddAppointment(day, day, "fair", true)};
    allDay[1]->SetDurationColor(green);
    CVrxPPlannerPrintDay* pPage = PrintDay();
    ASSERT_NE(pPage, nullptr);
    const int nPitch = pPage->RowHeight() + 2 * pPage->UnitY();
    EXPECT_GE(pPage->AllDayBandHeight(), 3 * nPitch);
    // The band lies directly above the grid. Its first row starts one unit below the band's top.
    const int nBandTop = pPage->ClientRect().top - pPage->AllDayBandHeight() + pPage->UnitY();
    std::vector<int> rows;
    for (CVrxPAppointment* pAppointment : allDay)
    {
        const RECT rect = pAppointment->GetPrintRect(day);
        // Only a rectangle that starts exactly on a row leaves no remainder.
        EXPECT_EQ((rect.top - nBandTop) % nPitch, 0) << pAppointment->GetDescription();
        EXPECT_EQ(rect.bottom - rect.top, pPage->RowHeight()) << pAppointment->GetDescription();
        EXPECT_TRUE(pAppointment->IsPrintVisibleOn(day)) << pAppointment->GetDescription();
        rows.push_back((rect.top - nBandTop) / nPitch);
    }
    // Sorted, because the test asks that the three rows are all different and without gaps, not
    // who gets which.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, std::vector<int>({0, 1, 2}));
    // The timed one of more than a day also fills the duration strip of
    // the whole printed day, from midnight to midnight.
    const RECT& grid = pPage->ClientRect();
    // Three units in from the left of the grid is inside the duration strip; the three heights
    // below are near its top, in its middle and near its bottom.
    const int x = grid.left + 3 * pPage->UnitX();
    for (const int y : {grid.top + 2, (grid.top + grid.bottom) / 2, grid.bottom - 3})
        EXPECT_EQ(At(x, y), green) << y;
}

TEST_F(PlannerDayPrintTest, OverlappingAppointmentsShareTheWidthInColumns)
{
    CVrxPAppointment* pFirst =
        AddAppointment(COleDateTime(2026, 5, 12, 9, 0, 0), COleDateTime(2026, 5, 12, 10, 0, 0), "one");
    CVrxPAppointment* pSecond =
        AddAppointment(COleDateTime(2026, 5, 12, 9, 30, 0), COleDateTime(2026, 5, 12, 11, 0, 0), "two");
    CVrxPAppointment* pThird =
        AddAppointment(COleDateTime(2026, 5, 12, 10, 0, 0), COleDateTime(2026, 5, 12, 10, 30, 0), "three");
    CVrxPPlannerPrintDay* pPage = PrintDay();
    ASSERT_NE(pPage, nullptr);
    const COleDateTime day = Day(2026, 5, 12);
    const RECT& column = pPage->DayRects()[0];
    // At most two appointments run at once, so the day has two columns. The third starts at 10:00,
    // just when the first ends, and so takes the left column again.
    const int w = (column.right - column.left) / 2;
    // An appointment stops one inset short of the next column; the one in the last column stops
    // two insets short of the day's edge.
    const int nInset = 3 * pPage->UnitX();
    const struct
    {
        CVrxPAppointment* pAppointment;
        int nLeft;
        int nRight;
        // The rectangles cover whole hour rows: 9:30 to 11:00 takes the rows from 9 to 11, and
        // 10:00 to 10:30 the full row from 10 to 11.
        int nTopHour;
        int nBottomHour;
    } cases[] = {{pFirst, column.left, column.left + w - nInset, 9, 10},
                 {pSecond, column.left + w, column.right - 2 * nInset, 9, 11},
                 {pThird, column.left, column.left + w - nInset, 10, 11}};
    for (const auto& c : cases)
    {
        const RECT rect = c.pAppointment->GetPrintRect(day);
        const char* pszName = c.pAppointment->GetDescription();
        EXPECT_EQ(rect.left, c.nLeft) << pszName;
        EXPECT_EQ(rect.right, c.nRight) << pszName;
        EXPECT_EQ(rect.top, RowTop(pPage, c.nTopHour)) << pszName;
        EXPECT_EQ(rect.bottom, RowTop(pPage, c.nBottomHour)) << pszName;
        EXPECT_TRUE(c.pAppointment->IsPrintVisibleOn(day)) << pszName;
    }
}

TEST_F(PlannerDayPrintTest, AnAppointmentOverMidnightPrintsItsPartOfEachDay)
{
    CVrxPAppointment* pNight =
        AddAppointment(COleDateTime(2026, 5, 12, 22, 0, 0), COleDateTime(2026, 5, 13, 2, 0, 0), "night");
    // Ends exactly at the midnight that begins 13 May, so it must fill the last row of the 12th
    // and leave the 13th alone.
    CVrxPAppointment* pToMidnight =
        AddAppointment(COleDateTime(2026, 5, 12, 20, 0, 0), Day(2026, 5, 13), "late");
    pToMidnight->SetBackgroundColor(green);
    CVrxPPlannerPrintDay* pPage = PrintDay();
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pNight->GetPrintRect(Day(2026, 5, 12)).top, RowTop(pPage, 22));
    // The night goes on until 2:00, but on this page it is cut off at the end of row 23, which is
    // where hour 24 would start.
    EXPECT_EQ(pNight->GetPrintRect(Day(2026, 5, 12)).bottom, RowTop(pPage, 24));
    const RECT late = pToMidnight->GetPrintRect(Day(2026, 5, 12));
    EXPECT_EQ(late.top, RowTop(pPage, 20));
    EXPECT_EQ(late.bottom, RowTop(pPage, 24));
    EXPECT_TRUE(pToMidnight->IsPrintVisibleOn(Day(2026, 5, 12)));
    EXPECT_EQ(AtMiddle(late), green);
    // The first page is ended and wiped off the sheet, so green found later can only come from the
    // second page.
    ctrl->FinishPrinting();
    const RECT page = {0, 0, pageWidth, pageHeight};
    dc.FillSolidRect(&page, RGB(255, 255, 255));

    ctrl->GoToDate(Day(2026, 5, 13), false);
    pPage = PrintDay();
    ASSERT_NE(pPage, nullptr);
    // The remaining part of the night runs from the top of the grid to 2:00.
    EXPECT_EQ(pNight->GetPrintRect(Day(2026, 5, 13)).top, RowTop(pPage, 0));
    EXPECT_EQ(pNight->GetPrintRect(Day(2026, 5, 13)).bottom, RowTop(pPage, 2));
    EXPECT_TRUE(pNight->IsPrintVisibleOn(Day(2026, 5, 13)));
    const std::vector<CVrxPAppointment*>& printed = pPage->Appointments();
    // The late one may still be in the page's list. What counts is that it has no rectangle there
    // that is both filled and visible on 13 May.
    const bool bLatePrinted = std::any_of(printed.begin(), printed.end(), [&](CVrxPAppointment* pAppointment) {
        const RECT rect = pAppointment->GetPrintRect(Day(2026, 5, 13));
        return pAppointment == pToMidnight && !::IsRectEmpty(&rect) && pAppointment->IsPrintVisibleOn(Day(2026, 5, 13));
    });
    EXPECT_FALSE(bLatePrinted);
    // Nothing of it on the next day's page, not even in the midnight row.
    const RECT& column = pPage->DayRects()[0];
    // Besides the reported rectangles, the full height of the sheet is searched for its colour.
    int nLatePixels = 0;
    for (int y = 0; y < pageHeight; ++y)
        nLatePixels += At((column.left + column.right) / 2, y) == green ? 1 : 0;
    EXPECT_EQ(nLatePixels, 0);
}

namespace
{
// The texts a page drew, in drawing order, read back from a metafile.
int CALLBACK CollectText(HDC, HANDLETABLE*, const ENHMETARECORD* pRecord, int, LPARAM lParam)
{
    // lParam carries the address of the caller's list, passed through EnumEnhMetaFile.
    auto& texts = *reinterpret_cast<std::vector<std::string>*>(lParam);
    const auto* pText = reinterpret_cast<const EMREXTTEXTOUTW*>(pRecord);
    const auto* pBytes = reinterpret_cast<const BYTE*>(pRecord) + pText->emrtext.offString;
    std::string text;
    if (pRecord->iType == EMR_EXTTEXTOUTW)
    {
        const auto* pWide = reinterpret_cast<const WCHAR*>(pBytes);
        // Characters beyond ASCII become question marks, so the texts compare as plain strings.
        for (DWORD i = 0; i < pText->emrtext.nChars; ++i)
            text += static_cast<char>(pWide[i] < 0x80 ? pWide[i] : '?');
        texts.push_back(text);
    }
    else if (pRecord->iType == EMR_EXTTEXTOUTA)
    {
        // The text in the record is taken by its length, not up to a closing zero.
        texts.emplace_back(reinterpret_cast<const char*>(pBytes), pText->emrtext.nChars);
    }
    // A value other than zero keeps the enumeration going.
    return 1;
}
} // namespace

// The hours down the left of a day page, as the locale's clock reads them.
TEST_F(PlannerDayPrintTest, TheTimeScaleNamesEachHourByTheLocalesClock)
{
    // Recording the page into a metafile keeps the texts as texts, which the bitmap cannot give
    // back. The steps of Print are repeated below because Print draws into the bitmap.
    HDC hMetafile = ::CreateEnhMetaFileA(dc.GetSafeHdc(), nullptr, nullptr, nullptr);
    ASSERT_NE(hMetafile, nullptr);
    CDC page;
    page.Attach(hMetafile);
    Reload();
    ASSERT_NE(ctrl->CreatePrintObject(&info), nullptr);
    ctrl->StartPrinting(&page, &info);
    ctrl->PrintPage(&page, &info);
    // Closing the metafile uses up its device context, so the handle is detached first; the CDC
    // must not delete it a second time.
    HENHMETAFILE hPicture = ::CloseEnhMetaFile(page.Detach());
    ASSERT_NE(hPicture, nullptr);
    std::vector<std::string> texts;
    ::EnumEnhMetaFile(nullptr, hPicture, CollectText, &texts, nullptr);
    ::DeleteEnhMetaFile(hPicture);

    std::vector<std::string> expected;
    if (CVrxPPlannerView::LocaleUses24HourClock())
    {
        // Hours with one digit have a leading space, so the labels are of equal length.
        const char* hours[] = {" 0:00", " 1:00", " 2:00", " 3:00", " 4:00", " 5:00", " 6:00", " 7:00",
                               " 8:00", " 9:00", "10:00", "11:00", "12:00", "13:00", "14:00", "15:00",
                               "16:00", "17:00", "18:00", "19:00", "20:00", "21:00", "22:00", "23:00"};
        expected.assign(std::begin(hours), std::end(hours));
    }
    else
    {
        CString am = CVrxPPlannerView::LocaleAmPmDesignators(true);
        CString pm = CVrxPPlannerView::LocaleAmPmDesignators(false);
        am.MakeLower();
        pm.MakeLower();
        // On a 12-hour clock only midnight and noon carry the designator, as 12 with the
        // lower-case text. The hours 1 to 11 read the same in both halves, so this list is used
        // twice: 2 * (1 + 11) = 24 labels.
        const char* morning[] = {" 1:00", " 2:00", " 3:00", " 4:00", " 5:00", " 6:00",
                                 " 7:00", " 8:00", " 9:00", "10:00", "11:00"};
        expected.push_back(std::string("12 ") + static_cast<const char*>(am));
        expected.insert(expected.end(), std::begin(morning), std::end(morning));
        expected.push_back(std::string("12 ") + static_cast<const char*>(pm));
        expected.insert(expected.end(), std::begin(morning), std::end(morning));
    }
    // The 24 labels follow one another, after the header and footer texts.
    const auto first = std::search(texts.begin(), texts.end(), expected.begin(), expected.end());
    EXPECT_NE(first, texts.end()) << "labels drawn: " << texts.size();
}

TEST_F(PlannerDayPrintTest, TheDurationBarMarksWhereInItsRowAnAppointmentRuns)
{
    CVrxPAppointment* pShort =
        AddAppointment(COleDateTime(2026, 5, 12, 9, 10, 0), COleDateTime(2026, 5, 12, 9, 50, 0), "short");
    pShort->SetDurationColor(green);
    CVrxPPlannerPrintDay* pPage = PrintDay();
    ASSERT_NE(pPage, nullptr);
    const RECT rect = pShort->GetPrintRect(Day(2026, 5, 12));
    // The rectangle covers the full row from 9 to 10, although the appointment runs from 9:10 to
    // 9:50; only the bar inside it shows the exact times.
    EXPECT_EQ(rect.top, RowTop(pPage, 9));
    EXPECT_EQ(rect.bottom, RowTop(pPage, 10));
    const int x = rect.left + 3 * pPage->UnitX();
    const int nHeight = rect.bottom - rect.top;
    ASSERT_GT(nHeight, 12);
    // 10 of the row's 60 minutes are free above the bar and below it.
    EXPECT_EQ(At(x, rect.top + 1 + nHeight / 12), RGB(255, 255, 255));
    EXPECT_EQ(At(x, rect.top + nHeight / 2), green);
    EXPECT_EQ(At(x, rect.bottom - 1 - nHeight / 12), RGB(255, 255, 255));
}

TEST_F(PlannerDayPrintTest, AZeroLengthAppointmentGetsATriangleInsteadOfABar)
{
    CVrxPAppointment* pMoment =
        AddAppointment(COleDateTime(2026, 5, 12, 9, 0, 0), COleDateTime(2026, 5, 12, 9, 0, 0), "moment");
    // The duration colour is set to green so that the triangle can be told from the white strip.
    pMoment->SetDurationColor(green);
    CVrxPPlannerPrintDay* pPage = PrintDay();
    ASSERT_NE(pPage, nullptr);
    const RECT rect = pMoment->GetPrintRect(Day(2026, 5, 12));
    EXPECT_EQ(rect.top, RowTop(pPage, 9));
    EXPECT_EQ(rect.bottom, RowTop(pPage, 10));
    const int nSide = 6 * pPage->UnitX();
    // The row must be more than twice as high as the triangle, so that the point halfway down the
    // strip lies below it.
    ASSERT_GT(rect.bottom - rect.top, 2 * nSide);
    // The strip's top-right corner is filled down its diagonal; the rest of
    // the strip stays white.
    const struct
    {
        int dx;
        int dy;
        // The first point is at the upper right end of the triangle's square and green; the second
        // is at its lower left end, on the other side of the diagonal.
        COLORREF colour;
    } cases[] = {{nSide - 2, 1, green},
                 {1, nSide - 2, RGB(255, 255, 255)},
                 {nSide / 2, (rect.bottom - rect.top) / 2, RGB(255, 255, 255)}};
    for (const auto& c : cases)
        EXPECT_EQ(At(rect.left + c.dx, rect.top + c.dy), c.colour) << c.dx << "," << c.dy;
}

TEST_F(PlannerPrintTest, ADayViewOfSeveralDaysPrintsTheDayBesideItsWeek)
{
    CVrxPPlannerManagerCtrl::SetFirstWeekday(2);
    ctrl->SwitchView(CVrxPPlannerView::typeDay, false);
    ctrl->GoToDate(Day(2026, 5, 12), false);
    // Three days on the screen make the control choose the double page; its day half still shows
    // only the first of them, 12 May.
    ctrl->CurrentView()->SetShownRange(Day(2026, 5, 12), COleDateTime(2026, 5, 14, 23, 59, 59));
    ASSERT_EQ(ctrl->ShownDayCount(), 3);
    CVrxPAppointment* pMeeting =
        AddAppointment(COleDateTime(2026, 5, 12, 9, 0, 0), COleDateTime(2026, 5, 12, 10, 0, 0), "meeting");
    // The second round turns the page header off and checks that both halves follow.
    for (const bool bHeaders : {true, false})
    {
        Reload();
        auto* pDual = dynamic_cast<CVrxPPlannerPrintDual*>(ctrl->CreatePrintObject(&info));
        ASSERT_NE(pDual, nullptr);
        // Set on the double page, the choice goes on to its halves: its own header rectangle is
        // empty either way.
        pDual->SetShowPageHeader(bHeaders);
        ctrl->StartPrinting(&dc, &info);
        ctrl->PrintPage(&dc, &info);
        const CVrxPPlannerPrint* pDay = pDual->DayPart();
        const CVrxPPlannerPrint* pWeek = pDual->WeekPart();
        EXPECT_EQ(pDay->DayCount(), 1);
        EXPECT_EQ(pDay->RangeStart(), Day(2026, 5, 12));
        EXPECT_EQ(pWeek->DayCount(), 7);
        EXPECT_EQ(pWeek->RangeStart(), Day(2026, 5, 11));

        // One footer across the sheet; the halves a gap apart.
        EXPECT_TRUE(::IsRectEmpty(&pDual->PageHeaderRect()));
        EXPECT_EQ(pDual->PageFooterRect().left, 0);
        EXPECT_EQ(pDual->PageFooterRect().right, pageWidth);
        EXPECT_TRUE(::IsRectEmpty(&pDay->PageFooterRect()));
        EXPECT_TRUE(::IsRectEmpty(&pWeek->PageFooterRect()));
        EXPECT_EQ(::IsRectEmpty(&pDay->PageHeaderRect()), !bHeaders);
        EXPECT_EQ(::IsRectEmpty(&pWeek->PageHeaderRect()), !bHeaders);
        // The middle of the sheet's inner width. Both halves stay more than three units away from
        // it.
        const int nMiddle = pDual->ClientRect().left + (pDual->ClientRect().right - pDual->ClientRect().left) / 2;
        EXPECT_LT(pDay->ClientRect().right, nMiddle - 3 * pDual->UnitX());
        EXPECT_GT(pWeek->ClientRect().left, nMiddle + 3 * pDual->UnitX());
        // The halves are laid out in rectangles of their own, but the caller's draw rectangle must
        // have its old value afterwards.
        EXPECT_EQ(info.m_rectDraw, CRect(0, 0, pageWidth, pageHeight));

        // The meeting was painted in both halves: green in the week's box of
        // 12 May, whatever the day half left on it.
        pMeeting->SetBackgroundColor(green);
        ctrl->PrintPage(&dc, &info);
        // The appointment has one print rectangle for a day, and the week half printed last, so
        // this is the one in the week's box.
        const RECT inWeek = pMeeting->GetPrintRect(Day(2026, 5, 12));
        EXPECT_GT(inWeek.left, nMiddle);
        EXPECT_EQ(At(inWeek.right - 8, Middle(inWeek).y), green);
        ctrl->FinishPrinting();
    }
}

// A long appointment's piece leaves its side open where the appointment
// goes on into the next or came from the previous piece.
TEST_F(PlannerPrintTest, ALongAppointmentsPieceIsOpenWhereItContinues)
{
    // The description is empty, so no letters fall on the points examined below.
    CVrxPAppointment* pLong = AddAppointment(Day(2026, 5, 12), Day(2026, 5, 14), "", true);
    CVrxPPlannerPrint* pPage = Print();
    ASSERT_NE(pPage, nullptr);
    const RECT area = {100, 600, 400, 640};
    const int nInset = 3 * pPage->UnitX();
    const int y = Middle(area).y;
    // The kinds are flags: the start closes the left side, the finish the right side, both
    // together close both, and a middle piece with 0 has neither.
    const struct
    {
        int nKind;
        bool bLeftEdge;
        bool bRightEdge;
    } cases[] = {{CVrxPAppointmentPiece::kindStart, true, false},
                 {CVrxPAppointmentPiece::kindFinish, false, true},
                 {CVrxPAppointmentPiece::kindStart | CVrxPAppointmentPiece::kindFinish, true, true},
                 {0, false, false}};
    for (const auto& c : cases)
    {
        // Magenta occurs nowhere on a page, so where it is still seen the paint left the area
        // alone.
        dc.FillSolidRect(&area, RGB(255, 0, 255));
        CVrxPAppointmentPiece piece;
        piece.SetRect(area);
        piece.SetKind(c.nKind);
        // Paints one piece directly, without layout, into an area the test has chosen.
        pPage->PaintAppointment(&dc, pLong, &piece);
        EXPECT_EQ(At(area.left + nInset, y) == RGB(0, 0, 0), c.bLeftEdge) << c.nKind;
        // The right line is one unit wide and ends at the inset, so its pixel lies a further unit
        // to the left.
        EXPECT_EQ(At(area.right - nInset - pPage->UnitX(), y) == RGB(0, 0, 0), c.bRightEdge) << c.nKind;
        // Top and bottom lines always; white inside; the inset left bare.
        EXPECT_EQ(At(Middle(area).x, area.top), RGB(0, 0, 0)) << c.nKind;
        EXPECT_EQ(At(Middle(area).x, area.bottom - pPage->UnitY()), RGB(0, 0, 0)) << c.nKind;
        EXPECT_EQ(At(area.left + nInset + 4, y), RGB(255, 255, 255)) << c.nKind;
        EXPECT_EQ(At(area.left + nInset - 1, y), RGB(255, 0, 255)) << c.nKind;
    }
}

// Times go into boxes of the widest time's width: the start needs two of
// them, the finish three, and a zero-length appointment has no finish.
TEST_F(PlannerPrintTest, ATimedAppointmentPrintsTheTimesItsWidthHolds)
{
    CVrxPAppointment* pTimed =
        AddAppointment(COleDateTime(2026, 5, 12, 10, 0, 0), COleDateTime(2026, 5, 12, 11, 0, 0), "");
    CVrxPAppointment* pPoint =
        AddAppointment(COleDateTime(2026, 5, 12, 15, 0, 0), COleDateTime(2026, 5, 12, 15, 0, 0), "");
    CVrxPPlannerPrint* pPage = Print();
    ASSERT_NE(pPage, nullptr);
    // The boxes are as wide as the widest time, whatever time is printed, so the test can work out
    // where they are.
    const int nTime = dc.GetTextExtent(CVrxPPlannerView::WidestTime()).cx;
    const int nSpace = dc.GetTextExtent(CString(" ")).cx;
    const int nInset = 5 * pPage->UnitX();
    // Counts the pixels that are not white, which tells whether anything was written in a box
    // without reading it.
    const auto inkIn = [&](const RECT& rect) {
        int nInk = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
        {
            for (int x = rect.left; x < rect.right; ++x)
                nInk += At(x, y) != RGB(255, 255, 255) ? 1 : 0;
        }
        return nInk;
    };
    const struct
    {
        // Widths in boxes: just over two hold the start, just under two hold nothing. With four,
        // the start's box and a space leave less than three, too little for the finish; with five
        // they leave enough.
        CVrxPAppointment* pAppointment;
        int nWidth;
        bool bStart;
        bool bFinish;
    } cases[] = {{pTimed, 5 * nTime, true, true},
                 {pTimed, 2 * nTime + 2, true, false},
                 {pTimed, 2 * nTime - 4, false, false},
                 {pTimed, 4 * nTime, true, false},
                 {pPoint, 5 * nTime, true, false}};
    for (const auto& c : cases)
    {
        // The insets on both sides are added, so nWidth is the room left for the text itself.
        const RECT area = {50, 600, 50 + c.nWidth + 2 * nInset, 630};
        const RECT page = {0, 0, pageWidth, pageHeight};
        // The page is wiped before each case, or the times of the case before would count as ink.
        dc.FillSolidRect(&page, RGB(255, 255, 255));
        CVrxPAppointmentPiece piece;
        piece.SetRect(area);
        piece.SetKind(CVrxPAppointmentPiece::kindStart | CVrxPAppointmentPiece::kindFinish);
        pPage->PaintAppointment(&dc, c.pAppointment, &piece);
        const RECT startBox = {area.left + nInset, area.top, area.left + nInset + nTime, area.bottom};
        // The finish follows the start's box after one space.
        const RECT finishBox = {startBox.right + nSpace, area.top, startBox.right + nSpace + nTime, area.bottom};
        EXPECT_EQ(inkIn(startBox) > 0, c.bStart) << c.nWidth;
        EXPECT_EQ(inkIn(finishBox) > 0, c.bFinish) << c.nWidth;
    }
}
