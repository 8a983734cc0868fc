// The planner's showcase in a virtual desktop: an MDI frame holding the
// planner's MDI child in the look the picture's name gives ("planner-2003",
// "planner-2007", else the base look); the pictures are kept, and a few
// pixels the drawing places are probed on the screen.

#include "PlannerShowcaseChild.h"

#include "MessagePump.h"
#include "ScreenPicture.h"
#include "TextContrastCheck.h"

#include "CVrxPAppointment.h"
#include "CVrxPAppointmentBaseStorage.h"
#include "control/CVrxPPlannerManagerView.h"
#include "printing/CVrxPPlannerPrint.h"
#include "CVrxPPlannerView.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPLibrary.h"
#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/2007/CVrxPVisualManager2007.h"

#include "controls/CToolTipCtrl.h"
#include "frames/CCreateContext.h"
#include "frames/CFrameWnd.h"
#include "printing/CPreviewView.h"
#include "printing/CPrintPreviewState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
std::string g_shot = "planner-base.bmp";

CRuntimeClass* LookOfShot(const std::string& shot)
{
    if (shot.find("planner-2003") != std::string::npos)
        return RUNTIME_CLASS(CVrxPVisualManager2003);
    if (shot.find("planner-2007") != std::string::npos)
        return RUNTIME_CLASS(CVrxPVisualManager2007);
    return RUNTIME_CLASS(CVrxPVisualManager);
}

std::string LookNameOfShot(const std::string& shot)
{
    for (const char* name : {"2003", "2007"})
        if (shot.find(std::string("planner-") + name) != std::string::npos)
            return name;
    return "base";
}

// Every text a test draws on the screen reads.
class PlannerShowcase : public ::testing::Test
{
protected:
    void TearDown() override { EXPECT_GT(contrast.ExpectReadable(), 0u); }

    TextContrastCheck contrast{LookNameOfShot(g_shot)};
};

class OwnedFrame : public CVrxPMDIFrameWnd
{
protected:
    void PostNcDestroy() override {}
};

COLORREF ScreenAt(const CWnd& wnd, POINT point)
{
    wnd.ClientToScreen(&point);
    HDC hDC = ::GetDC(NULL);
    const COLORREF color = ::GetPixel(hDC, point.x, point.y);
    ::ReleaseDC(NULL, hDC);
    return color;
}

// An appointment's fill where a pixel of it shows: its own colour, or,
// where the look asks for gradients (the 2007 style), a shade running from
// that colour to its light tint.
void ExpectAppointmentFill(COLORREF seen, COLORREF colour, const char* pszWhat)
{
    if ((CVrxPVisualManager::Instance()->QueryPlannerDrawFlags() & 1) == 0)
    {
        EXPECT_EQ(seen, colour) << pszWhat;
        return;
    }
    const COLORREF tint = CVrxPPainter::BlendColors(colour, RGB(255, 255, 255), 25);
    const auto between = [seen, colour, tint](int nShift) {
        const int nSeen = (seen >> nShift) & 0xFF;
        const int nColour = (colour >> nShift) & 0xFF;
        const int nTint = (tint >> nShift) & 0xFF;
        return nSeen >= std::min(nColour, nTint) && nSeen <= std::max(nColour, nTint);
    };
    EXPECT_TRUE(between(0) && between(8) && between(16)) << pszWhat << std::hex << " " << seen;
    EXPECT_NE(seen, colour) << pszWhat << ": a gradient, not the flat colour";
}

TEST_F(PlannerShowcase, TheMonthShowsTheStoredAppointments)
{
    OwnedFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "Vrx planner", WS_OVERLAPPEDWINDOW, CRect(10, 10, 1010, 750)));
    frame.ShowWindow(SW_SHOW);
    PlannerShowcaseChild* pChild = new PlannerShowcaseChild;
    ASSERT_TRUE(pChild->Open(&frame, CRect(0, 0, 900, 620)));
    pChild->MDIActivate();
    EXPECT_TRUE(windriver::pump_until_painted(frame.GetSafeHwnd()));

    CVrxPPlannerManagerCtrl& planner = pChild->Planner();
    const std::vector<CVrxPAppointment*>& shown = planner.Appointments();
    // 12 May: two single ones; three on 13 May; the conference over three
    // days; the holiday; five stand-ups.
    EXPECT_EQ(shown.size(), 12u);
    for (CVrxPAppointment* pAppointment : shown)
    {
        if (pAppointment->GetDescription() != "Call" && pAppointment->GetDescription() != "Holiday")
            continue;
        const COleDateTime day = CVrxPPlannerView::DateOnly(pAppointment->GetStart());
        const RECT piece = pAppointment->GetDrawRect(day);
        const POINT inside = {piece.right - 8, piece.bottom - 3};
        ExpectAppointmentFill(ScreenAt(planner, inside), pAppointment->GetBackgroundColor(),
                              static_cast<const char*>(pAppointment->GetDescription()));
    }
    windriver::save_screen(g_shot);

    const std::string::size_type nDot = g_shot.rfind(".bmp");
    const auto shoot = [&](const char* pszSuffix) {
        EXPECT_TRUE(windriver::pump_until_painted(frame.GetSafeHwnd()));
        windriver::save_screen(g_shot.substr(0, nDot) + pszSuffix + ".bmp");
    };
    planner.SwitchView(CVrxPPlannerView::typeWeek);
    shoot("_week");

    // Three days from 12 May from the start of the working day.
    planner.SwitchView(CVrxPPlannerView::typeDay);
    planner.CurrentView()->SetShownRange(COleDateTime(2026, 5, 12, 0, 0, 0), COleDateTime(2026, 5, 14, 23, 59, 59));
    planner.SendMessage(WM_KEYDOWN, VK_HOME, 1);
    EXPECT_TRUE(windriver::pump_until_painted(frame.GetSafeHwnd()));
    ASSERT_EQ(planner.ShownDayCount(), 3);
    for (CVrxPAppointment* pAppointment : planner.Appointments())
    {
        const COleDateTime day = CVrxPPlannerView::DateOnly(pAppointment->GetStart());
        if (!pAppointment->IsVisibleOn(day))
            continue;
        const RECT piece = pAppointment->GetDrawRect(day);
        if (pAppointment->GetDescription() == "Design")
        {
            ExpectAppointmentFill(ScreenAt(planner, POINT{piece.right - 4, (piece.top + piece.bottom) / 2}),
                                  pAppointment->GetBackgroundColor(), "Design");
            EXPECT_EQ(pAppointment->GetDrawStateOn(day), 0) << "its text fits";
        }
        // Its times and text run on one row past its half of the day and
        // are cut there: the piece is marked, and its tip shows all of it.
        if (pAppointment->GetDescription() == "Tea")
        {
            EXPECT_EQ(pAppointment->GetDrawStateOn(day), 1);
            TOOLINFO tool = {};
            tool.cbSize = sizeof tool;
            const CPoint inText = CRect(pAppointment->GetTextRect(day)).CenterPoint();
            EXPECT_TRUE(planner.ToolTip()->HitTest(&planner, inText, &tool)) << "a tip over its text";
        }
    }
    shoot("_day");
    planner.SwitchView(CVrxPPlannerView::typeWorkWeek);
    shoot("_workweek");
    planner.SwitchView(CVrxPPlannerView::typeDay);
    planner.GoToDate(CVrxPPlannerManagerCtrl::Now());
    shoot("_today");

    // The conference's three days: one line of the all-day area, clocks at
    // its start and finish.
    planner.CurrentView()->SetShownRange(COleDateTime(2026, 5, 19, 0, 0, 0), COleDateTime(2026, 5, 21, 23, 59, 59));
    planner.SendMessage(WM_KEYDOWN, VK_HOME, 1);
    EXPECT_TRUE(windriver::pump_until_painted(frame.GetSafeHwnd()));
    int nLong = 0;
    for (CVrxPAppointment* pAppointment : planner.Appointments())
    {
        if (!pAppointment->IsLong())
            continue;
        ++nLong;
        for (int nDay = 19; nDay <= 21; ++nDay)
            EXPECT_TRUE(pAppointment->IsVisibleOn(COleDateTime(2026, 5, nDay, 0, 0, 0))) << nDay;
    }
    EXPECT_EQ(nLong, 1);
    shoot("_allday");

    // The time bar by a 24-hour locale; the user's format comes back after.
    // The frame hears of each change as the system tells a changed setting;
    // at the end it is gone, so the kept format is dropped directly.
    char szFormat[80] = {};
    ASSERT_NE(::GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, szFormat, sizeof szFormat), 0);
    struct FormatBack
    {
        const char* pszFormat;
        ~FormatBack()
        {
            ::SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, pszFormat);
            CVrxPTimeLocale::Forget();
        }
    } formatBack{szFormat};
    ASSERT_TRUE(::SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, "HH:mm:ss"));
    frame.SendMessage(WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>("intl"));
    ASSERT_TRUE(CVrxPPlannerView::LocaleUses24HourClock());
    planner.CurrentView()->SetShownRange(COleDateTime(2026, 5, 12, 0, 0, 0), COleDateTime(2026, 5, 12, 23, 59, 59));
    planner.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    shoot("_24hour");
    frame.DestroyWindow();
}

class PreviewFrame : public CFrameWnd
{
protected:
    void PostNcDestroy() override {}
};

CVrxPAppointment* NewAppointment(const COleDateTime& start, const COleDateTime& finish, const char* pszText,
                                 COLORREF background)
{
    CVrxPAppointment* pAppointment = new CVrxPAppointment;
    pAppointment->SetInterval(start, finish);
    pAppointment->SetDescription(pszText);
    pAppointment->SetBackgroundColor(background);
    return pAppointment;
}

// The month, week, day and dual pages as the print preview shows them.
TEST_F(PlannerShowcase, ThePrintPreviewShowsEveryPageKind)
{
    PreviewFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "Vrx planner print", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1000, 740)));
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CVrxPPlannerManagerView);
    auto* pView = static_cast<CVrxPPlannerManagerView*>(frame.CreateView(&context));
    ASSERT_NE(pView, nullptr);
    frame.SetActiveView(pView, FALSE);
    frame.RecalcLayout();
    CVrxPPlannerManagerCtrl& planner = pView->ActiveControl();
    CVrxPAppointmentBaseStorage* pStorage = planner.Storage();
    pStorage->Add(NewAppointment(COleDateTime(2026, 5, 12, 9, 0, 0), COleDateTime(2026, 5, 12, 10, 30, 0), "Review",
                                 RGB(255, 230, 160)));
    pStorage->Add(NewAppointment(COleDateTime(2026, 5, 13, 14, 15, 0), COleDateTime(2026, 5, 13, 15, 0, 0), "Call",
                                 RGB(200, 230, 255)));
    CVrxPAppointment* pTrip = NewAppointment(COleDateTime(2026, 5, 19, 0, 0, 0), COleDateTime(2026, 5, 21, 0, 0, 0),
                                             "Trip", RGB(210, 245, 210));
    pTrip->SetAllDay(true);
    pStorage->Add(pTrip);

    const std::string::size_type nDot = g_shot.rfind(".bmp");
    pStorage->Add(NewAppointment(COleDateTime(2026, 5, 12, 9, 30, 0), COleDateTime(2026, 5, 12, 11, 0, 0), "Design",
                                 RGB(230, 210, 255)));
    pStorage->Add(NewAppointment(COleDateTime(2026, 5, 12, 13, 10, 0), COleDateTime(2026, 5, 12, 13, 50, 0), "Lunch",
                                 RGB(255, 210, 210)));
    const struct
    {
        int nType;
        const char* pszSuffix;
        size_t nDays; // 0: the dual page, which has no days of its own
    } pages[] = {{CVrxPPlannerView::typeMonth, "_print_month", 35},
                 {CVrxPPlannerView::typeWeek, "_print_week", 7},
                 {CVrxPPlannerView::typeDay, "_print_day", 1},
                 {CVrxPPlannerView::typeDay, "_print_dual", 0}};
    for (const auto& page : pages)
    {
        planner.SwitchView(page.nType, false);
        planner.GoToDate(COleDateTime(2026, 5, 12, 0, 0, 0));
        // The dual page prints a day view of several days.
        if (page.nType == CVrxPPlannerView::typeDay)
            planner.CurrentView()->SetShownRange(COleDateTime(2026, 5, 12, 0, 0, 0),
                                                 COleDateTime(2026, 5, page.nDays == 0 ? 14 : 12, 23, 59, 59));
        ASSERT_TRUE(pView->DoPrintPreview(pView, RUNTIME_CLASS(CPreviewView), new CPrintPreviewState));
        auto* pPreview = dynamic_cast<CPreviewView*>(frame.GetActiveView());
        ASSERT_NE(pPreview, nullptr);
        EXPECT_TRUE(windriver::pump_until_painted(frame.GetSafeHwnd()));
        ASSERT_NE(planner.PrintObject(), nullptr);
        EXPECT_EQ(planner.PrintObject()->DayRects().size(), page.nDays);
        windriver::save_screen(g_shot.substr(0, nDot) + page.pszSuffix + ".bmp");
        pPreview->ClosePreview();
        EXPECT_TRUE(windriver::pump_until_painted(frame.GetSafeHwnd()));
    }
    frame.DestroyWindow();
}
} // namespace

int main(int argc, char** argv)
{
    g_shot = windriver::shot_path(argc, argv, g_shot);
    ::testing::InitGoogleTest(&argc, argv);
    VrxPStartLibrary();
    CVrxPVisualManager::SelectClass(LookOfShot(g_shot));
    return RUN_ALL_TESTS();
}
