// The calendar's showcase in a virtual desktop: a 2 x 2 calendar with week
// numbers, a selected range, marked days and today, in the look the
// picture's name gives ("calendar-2003.bmp"). A selected cell and today's
// frame are probed on the screen in the look's colours. A planner drag over
// a day shows its frame ("calendar-2003_drop.bmp").

#include "CCalendarPopup.h"
#include "CVrxPCalendarMenuButton.h"
#include "CVrxPAppointment.h"
#include "CVrxPMonthCalendar.h"
#include "control/CVrxPPlannerManagerCtrl.h"

#include "MessagePump.h"
#include "ScreenPicture.h"
#include "TextContrastCheck.h"

#include "app/AfxRegisterWndClass.h"
#include "files/CSharedFile.h"
#include "ole/COleDataObject.h"
#include "ole/COleDataSource.h"
#include "foundation/VrxPContrast.h"
#include "foundation/VrxPLibrary.h"
#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/2007/CVrxPVisualManager2007.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/tests/TestMdiFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace
{
// The picture's file name also chooses the look. main replaces this default before any test runs,
// and each fixture reads it when it is built.
std::string g_shot = "calendar-base.bmp";

// Matches by substring, so a path in front of the name or a suffix after it does not matter. A
// name with neither mark gets the base look.
CRuntimeClass* LookOfShot(const std::string& shot)
{
    if (shot.find("calendar-2003") != std::string::npos)
        return RUNTIME_CLASS(CVrxPVisualManager2003);
    if (shot.find("calendar-2007") != std::string::npos)
        return RUNTIME_CLASS(CVrxPVisualManager2007);
    return RUNTIME_CLASS(CVrxPVisualManager);
}

// Looks for the same marks as LookOfShot and must stay in step with it, or the contrast check
// would name another look than the one drawn.
std::string LookNameOfShot(const std::string& shot)
{
    for (const char* name : {"2003", "2007"})
        if (shot.find(std::string("calendar-") + name) != std::string::npos)
            return name;
    return "base";
}

// Every text a test draws reads.
class CalendarShowcase : public ::testing::Test
{
protected:
    // A return of zero fails the test as well, even when the call itself reported nothing.
    void TearDown() override { EXPECT_GT(contrast.ExpectReadable(), 0u); }

    // GoogleTest builds a new fixture for each test, so the check is in place before the test body
    // draws and starts afresh every time.
    TextContrastCheck contrast{LookNameOfShot(g_shot)};
};

// Compares year, month and day only, so a time of day in either date makes no difference.
bool SameDay(const COleDateTime& a, const COleDateTime& b)
{
    return a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth() && a.GetDay() == b.GetDay();
}

// Takes a client point and reads the colour the screen really shows there. The window must
// therefore be painted and uncovered at that point; a window lying on top would be read instead.
COLORREF ScreenAt(const CWnd& wnd, POINT point)
{
    wnd.ClientToScreen(&point);
    HDC hDC = ::GetDC(NULL);
    const COLORREF color = ::GetPixel(hDC, point.x, point.y);
    ::ReleaseDC(NULL, hDC);
    return color;
}

TEST_F(CalendarShowcase, TwoByTwoMonthsWithASelectionMarksWeekNumbersAndToday)
{
    // The look is selected before any window exists, so creation, layout and the palette query
    // below all use the same one.
    CVrxPVisualManager::SelectClass(LookOfShot(g_shot));
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW),
                                                      reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)),
                               "Vrx calendar", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 700, 560), nullptr,
                               0));
    CVrxPMonthCalendar calendar;
    calendar.SetWeekNumbers(TRUE);
    calendar.SetMultiSelect(TRUE, FALSE);
    // Read once and reused, so the first month, the plain day and the probe of today's frame all
    // refer to the same date.
    const COleDateTime today = CVrxPMonthCalendar::Today();
    ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 20, 20), &frame, 1));
    calendar.SetFirstMonth(today.GetMonth(), today.GetYear());
    // The window was created only 10 pixels wide and high. This layout comes before MonthSize is
    // read, and that size then gives the window its real extent of two months each way.
    calendar.RecalcLayout(FALSE);
    const CSize month = calendar.MonthSize();
    // The border takes two pixels on each side.
    calendar.SetWindowPos(nullptr, 10, 10, 2 * month.cx + 4, 2 * month.cy + 4, SWP_NOZORDER);

    // A week's range in the second month and a few marked days in each.
    const COleDateTime second = calendar.GetFirstDayOfMonth(1);
    // Year and month are taken from the block itself, since in December the second block belongs
    // to the next year.
    CVrxPDateList days;
    for (int nDay = 9; nDay <= 13; ++nDay)
        days.AddTail(COleDateTime(second.GetYear(), second.GetMonth(), nDay, 0, 0, 0));
    calendar.SetSelectedDates(days, FALSE, TRUE);
    CArray<DATE, DATE> marked;
    for (int nIndex = 0; nIndex < 4; ++nIndex)
    {
        const COleDateTime first = calendar.GetFirstDayOfMonth(nIndex);
        // These days exist in every month and miss both the selection, 9 to 13, and the plain day
        // probed later, 20 or 21.
        for (int nDay : {3, 17, 24})
            marked.Add(COleDateTime(first.GetYear(), first.GetMonth(), nDay, 0, 0, 0));
    }
    calendar.SetMarkedDates(marked, TRUE);
    // Painting must be finished before the picture is saved and the pixels are read, as both take
    // what is on the screen.
    EXPECT_TRUE(windriver::pump_until_painted(frame.GetSafeHwnd()));
    windriver::save_screen(g_shot);

    // The expected colours come from the look in use, so the same test serves every look without
    // colour constants of its own.
    CVrxPCalendarPalette palette = {};
    CVrxPVisualManager::Instance()->QueryCalendarPalette(nullptr, &palette);
    CRect cell;
    ASSERT_TRUE(calendar.GetDayCellRect(second.GetYear(), second.GetMonth(), 11, &cell));
    // The 11th has selected days on both sides. The probe sits one pixel inside the cell's top
    // left corner.
    const COLORREF selected = ScreenAt(calendar, POINT{cell.left + 1, cell.top + 1});
    EXPECT_EQ(selected, palette.calendarBack);
    // A selected day stands out from the days around it, as a user tells a
    // light tint from white.
    CRect plain;
    // Day 20 is neither selected nor marked. Should it be today, the 21st is taken, because
    // today's cell carries a frame.
    const int nPlainDay = SameDay(today, COleDateTime(second.GetYear(), second.GetMonth(), 20, 0, 0, 0)) ? 21 : 20;
    ASSERT_TRUE(calendar.GetDayCellRect(second.GetYear(), second.GetMonth(), nPlainDay, &plain));
    const COLORREF unselected = ScreenAt(calendar, POINT{plain.left + 1, plain.top + 1});
    // On failure the colours print in hexadecimal as COLORREF values, blue first: pure red shows
    // as ff, pure blue as ff0000.
    EXPECT_GE(VrxPContrastRatio(selected, unselected), 1.25) << std::hex << selected << " among " << unselected;
    ASSERT_TRUE(calendar.GetDateCellRect(today, &cell))
        << today.GetYear() << "-" << today.GetMonth() << "-" << today.GetDay() << " first "
        << calendar.FirstMonth() << "/" << calendar.FirstYear() << " blocks " << calendar.MonthCount();
    // The frame is probed on the cell's leftmost pixel column, at half height.
    EXPECT_EQ(ScreenAt(calendar, POINT{cell.left, cell.CenterPoint().y}), palette.todayFrame);
    CRect block;
    // Blocks count from 0, so 3 is the last of the four.
    calendar.GetMonthRect(3, &block);
    EXPECT_EQ(ScreenAt(calendar, POINT{block.left + 3, block.top + 3}), palette.headerBack);
    // The child window goes before its parent, while both C++ objects still exist.
    calendar.DestroyWindow();
    frame.DestroyWindow();
}
TEST_F(CalendarShowcase, TheCalendarMenuButtonsPopup)
{
    CVrxPVisualManager::SelectClass(LookOfShot(g_shot));
    TestMdiFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "Vrx calendar button", WS_OVERLAPPEDWINDOW, CRect(20, 20, 620, 460)));
    frame.AllowDockingSides(CBRS_ALIGN_ANY);
    CVrxPToolBar bar;
    ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE850));
    CVrxPCalendarMenuButton* pButton = new CVrxPCalendarMenuButton(0x8141, "Date");
    pButton->SetDate(CVrxPMonthCalendar::Today(), FALSE);
    ASSERT_EQ(bar.InsertButtonAt(pButton), 0);
    bar.AllowDocking(CBRS_ALIGN_ANY);
    // The bar has to be docked before the two layouts below, the bar's own and then the frame's.
    // The frame was created without WS_VISIBLE and is shown only after them.
    frame.PlaceBarDocked(&bar);
    ASSERT_NE(nullptr, bar.GetDockSite());
    bar.RecalcBarLayout();
    frame.RecalcLayout();
    frame.ShowWindow(SW_SHOW);
    ::SetForegroundWindow(frame.GetSafeHwnd());
    EXPECT_TRUE(windriver::pump_until_painted(frame.GetSafeHwnd()));
    // The click opens the popup, so OpenPopup is asked only after it succeeds.
    ASSERT_TRUE(pButton->HandleClick(&bar, FALSE));
    CCalendarPopup* pPopup = pButton->OpenPopup();
    ASSERT_NE(pPopup, nullptr);
    // The popup is a window of its own and needs its own wait; the frame's wait above ended before
    // it was open.
    EXPECT_TRUE(windriver::pump_until_painted(pPopup->GetSafeHwnd()));
    CVrxPMonthCalendar& calendar = pPopup->CalendarBar().Calendar();
    CVrxPCalendarPalette palette = {};
    // The palette is asked for the popup's calendar bar, where the first test passes no window.
    CVrxPVisualManager::Instance()->QueryCalendarPalette(&pPopup->CalendarBar(), &palette);
    CRect block;
    calendar.GetMonthRect(0, &block);
    EXPECT_EQ(ScreenAt(calendar, POINT{block.CenterPoint().x, block.top + 3}), palette.headerBack);
    // The suffix goes in front of the extension: in "calendar-2003.bmp" the dot is at 13, which
    // gives "calendar-2003_popup.bmp". Without ".bmp", substr keeps the whole name.
    const std::string::size_type nDot = g_shot.rfind(".bmp");
    windriver::save_screen(g_shot.substr(0, nDot) + "_popup.bmp");
    pPopup->DestroyWindow();
    frame.DestroyWindow();
}
TEST_F(CalendarShowcase, APlannerDragOverADay)
{
    CVrxPVisualManager::SelectClass(LookOfShot(g_shot));
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW),
                                                      reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)),
                               "Vrx calendar drop", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 400, 340),
                               nullptr, 0));
    CVrxPPlannerManagerCtrl planner;
    // Created without WS_VISIBLE, the planner stays hidden; the calendar only needs it as its
    // partner for the drop.
    ASSERT_TRUE(planner.Create(WS_CHILD, CRect(0, 0, 200, 200), &frame, 2));
    CVrxPMonthCalendar calendar;
    ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 20, 20), &frame, 1));
    // A fixed month keeps the appointment's day, the 12th, and the target day, the 20th, in the
    // one block shown.
    calendar.SetFirstMonth(5, 2026);
    calendar.RecalcLayout(FALSE);
    const CSize month = calendar.MonthSize();
    // One month each way, plus two border pixels on each side.
    calendar.SetWindowPos(nullptr, 10, 10, month.cx + 4, month.cy + 4, SWP_NOZORDER);
    calendar.SetPlanner(&planner);
    CVrxPAppointment appointment;
    appointment.SetInterval(COleDateTime(2026, 5, 12, 9, 0, 0), COleDateTime(2026, 5, 12, 10, 0, 0));
    CSharedFile file;
    ASSERT_TRUE(CVrxPPlannerManagerCtrl::WriteAppointmentsToFile(&file, {&appointment}));
    COleDataSource source;
    // Detach hands the memory block from the file to the data source, which supplies it under the
    // planner's clipboard format.
    source.CacheGlobalData(static_cast<CLIPFORMAT>(CVrxPPlannerManagerCtrl::ClipboardFormat()), file.Detach());
    COleDataObject data;
    data.Attach(&source, FALSE);
    EXPECT_TRUE(windriver::pump_until_painted(calendar.GetSafeHwnd()));
    CRect cell;
    ASSERT_TRUE(calendar.GetDayCellRect(2026, 5, 20, &cell));
    // The frame is a halftone: of two neighbours one is inverted.
    const auto edge = [&calendar, &cell] {
        // Reads two neighbouring pixels on the cell's left edge, since a single one may be the one
        // the halftone leaves alone.
        const int y = cell.CenterPoint().y;
        return std::make_pair(ScreenAt(calendar, POINT{cell.left, y}), ScreenAt(calendar, POINT{cell.left + 1, y}));
    };
    // Taken before the drag, this pair serves twice: it must differ while the frame shows and
    // match again once the drag has left.
    const auto plain = edge();
    // The drop handlers are called directly, so no mouse or OLE drag loop is involved. The cell's
    // centre is passed in client coordinates.
    EXPECT_EQ(calendar.OnDragEnter(&data, 0, cell.CenterPoint()), DROPEFFECT_MOVE);
    EXPECT_TRUE(windriver::pump_until_painted(calendar.GetSafeHwnd()));
    EXPECT_NE(edge(), plain);
    const std::string::size_type nDot = g_shot.rfind(".bmp");
    windriver::save_screen(g_shot.substr(0, nDot) + "_drop.bmp");
    calendar.OnDragLeave();
    EXPECT_TRUE(windriver::pump_until_painted(calendar.GetSafeHwnd()));
    EXPECT_EQ(edge(), plain);
    // The data object lets go of the source while that local still exists.
    data.Release();
    // The calendar drops its pointer to the planner before the planner's window is destroyed.
    calendar.SetPlanner(nullptr);
    calendar.DestroyWindow();
    planner.DestroyWindow();
    frame.DestroyWindow();
}
} // namespace

int main(int argc, char** argv)
{
    // The name must be settled before RUN_ALL_TESTS, because fixtures and tests derive their look
    // from it.
    g_shot = windriver::shot_path(argc, argv, g_shot);
    ::testing::InitGoogleTest(&argc, argv);
    // The library is started before any test creates a window.
    VrxPStartLibrary();
    return RUN_ALL_TESTS();
}
