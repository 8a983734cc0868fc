// The 2007 look's planner with the blue test style: the PLANNER section's
// colours, the blue and black sets, today's frame, and the month view's
// caption that is left unpainted while the view draws its weekday names.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "CVrxPPlannerView.h"
#include "control/CVrxPPlannerManagerCtrl.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "views/CVrxPPlannerViewDay.h"
#include "views/CVrxPPlannerViewMonth.h"
#include "views/CVrxPPlannerViewWorkWeek.h"

#include <gtest/gtest.h>

#include "Style2007Fixture.h"
#include "themes/tests/LookTestBackground.h"

namespace
{
class PlannerLook : public CVrxPVisualManager2007
{
public:
    void SetBlack(BOOL bBlack) { m_bPlannerBlack = bBlack; }
    BOOL IsBlack() const { return m_bPlannerBlack; }
    COLORREF NcArea() const { return m_clrPlannerNcArea; }
    COLORREF NcLine() const { return m_clrPlannerNcLine; }
    COLORREF NcText() const { return m_clrPlannerNcText; }
    COLORREF TodayBorder() const { return m_clrPlannerTodayBorder; }
    COLORREF TodayCaption2Start() const { return m_clrPlannerTodayCaption2Start; }
    DATE DrawDate() const { return plannerDrawDate; }
};

class DrawDateBaseLook : public CVrxPVisualManager
{
public:
    DrawDateBaseLook() : CVrxPVisualManager(TRUE) {}
    DATE DrawDate() const { return plannerDrawDate; }
};

class Look2007PlannerTest : public Style2007Test
{
protected:
    void SetUp() override
    {
        Style2007Test::SetUp();
        look.ReloadPalette();
        ASSERT_TRUE(look.IsStyleInForce());
        planner.SwitchView(CVrxPPlannerView::typeMonth, false);
        ASSERT_EQ(planner.CurrentView(), planner.ViewForType(CVrxPPlannerView::typeMonth));
    }
    CVrxPPlannerView* Month() { return planner.ViewForType(CVrxPPlannerView::typeMonth); }

    PlannerLook look;
    CVrxPPlannerManagerCtrl planner;
};
}

TEST_F(Look2007PlannerTest, ThePlannerSectionGivesItsColours)
{
    EXPECT_FALSE(look.IsBlack());
    EXPECT_EQ(look.NcArea(), RGB(213, 228, 242));
    EXPECT_EQ(look.NcLine(), RGB(141, 178, 227));
    EXPECT_EQ(look.NcText(), RGB(21, 66, 139));
    EXPECT_EQ(look.TodayBorder(), RGB(230, 140, 20));
    EXPECT_EQ(look.TodayCaption2Start(), RGB(240, 155, 30));
    EXPECT_EQ(look.QueryBarBaseColor(Month()), RGB(255, 244, 188)) << "the working hours' colour";
    COLORREF line = kBack;
    OffscreenBitmap bar(20, 20, kBack);
    EXPECT_EQ(look.PaintPlannerDayCaption(bar.Dc(), Month(), CRect(0, 0, 20, 20), &line), RGB(21, 66, 139));
    EXPECT_EQ(line, RGB(141, 178, 227));
    EXPECT_EQ(bar.At(10, 10), RGB(213, 228, 242));
}

// Released, the look holds the planner defaults again: today's colours,
// the non-client colours of the system and the blue set.
TEST_F(Look2007PlannerTest, ReleasedTheLookHoldsThePlannerDefaults)
{
    look.SetBlack(TRUE);
    look.ReleaseStyleResources();
    const CVrxPGlobals& globals = VrxPGlobals();
    EXPECT_FALSE(look.IsBlack());
    EXPECT_EQ(look.NcArea(), globals.colorFace);
    EXPECT_EQ(look.NcLine(), globals.colorShade);
    EXPECT_EQ(look.NcText(), globals.colorButtonText);
    EXPECT_EQ(look.TodayBorder(), static_cast<COLORREF>(0x1193EE));
    EXPECT_EQ(look.TodayCaption2Start(), static_cast<COLORREF>(0x1E9BEF));
}

TEST_F(Look2007PlannerTest, TheBlackFlagSwitchesEveryFixedColour)
{
    const struct
    {
        BOOL bBlack;
        COLORREF separator;
        COLORREF selectedCell;
        COLORREF lightCell;
        COLORREF normalCell;
        COLORREF hourLine;
    } cases[] = {{FALSE, 0x7A4C29, 0xE1BFA5, 0xF7EDE6, 0xF1E1D5, 0xC98C5D},
                 {TRUE, 0x5C534C, 0xD1CBC7, 0xECEAE8, 0xE3E0DD, 0xA49991}};
    for (const auto& c : cases)
    {
        look.SetBlack(c.bBlack);
        EXPECT_EQ(look.QueryPlannerSelectionColor(Month()), c.separator) << c.bBlack;
        EXPECT_EQ(look.QueryPlannerFrameColor(Month()), c.hourLine) << c.bBlack;
        EXPECT_EQ(look.QueryPlannerGridColor(Month(), FALSE, FALSE), c.normalCell) << c.bBlack;
        EXPECT_EQ(look.QueryPlannerGridColor(Month(), TRUE, FALSE), c.lightCell) << c.bBlack;
        EXPECT_EQ(look.QueryPlannerGridColor(Month(), TRUE, TRUE), c.selectedCell) << c.bBlack;
        OffscreenBitmap band(30, 10, kBack);
        look.PaintPlannerShadowArea(band.Dc(), Month(), CRect(0, 0, 30, 10));
        EXPECT_EQ(band.Count(c.selectedCell), 30 * 10) << c.bBlack;
        EXPECT_EQ(look.QueryBarDarkColor(Month()), c.selectedCell) << c.bBlack;
        EXPECT_EQ(look.QueryBarLightColor(Month()), RGB(255, 255, 255)) << c.bBlack;
        look.SetPlannerCellState(FALSE, TRUE);
        OffscreenBitmap cell(40, 30, kBack);
        look.PaintPlannerTimeArea(cell.Dc(), Month(), CRect(0, 0, 40, 30), FALSE);
        EXPECT_EQ(cell.At(20, 15), c.lightCell) << c.bBlack;
    }
}

// The state given before a cell lasts until the next: a selected cell
// takes the set's light colour, another the 2003 cell (white, or the
// selected-cell colour for a month of the other parity); today's cell gets
// a two-pixel frame in today's border colour.
TEST_F(Look2007PlannerTest, TheDayStateDecidesTheCellsFillAndFrame)
{
    const COLORREF border = RGB(230, 140, 20);
    const struct
    {
        BOOL bToday;
        BOOL bSelected;
        BOOL bWorking;
        COLORREF middle;
        COLORREF edge;
    } cases[] = {
        {FALSE, TRUE, TRUE, 0xF7EDE6, 0xF7EDE6},
        {FALSE, TRUE, FALSE, 0xF7EDE6, 0xF7EDE6},
        {FALSE, FALSE, TRUE, RGB(255, 255, 255), RGB(255, 255, 255)},
        {FALSE, FALSE, FALSE, 0xE1BFA5, 0xE1BFA5},
        {TRUE, FALSE, TRUE, RGB(255, 255, 255), border},
        {TRUE, TRUE, FALSE, 0xF7EDE6, border},
    };
    for (const auto& c : cases)
    {
        look.SetPlannerCellState(c.bToday, c.bSelected);
        OffscreenBitmap cell(42, 32, kBack);
        look.PaintPlannerTimeArea(cell.Dc(), Month(), CRect(1, 1, 41, 31), c.bWorking);
        SCOPED_TRACE(c.bToday * 100 + c.bSelected * 10 + c.bWorking);
        EXPECT_EQ(cell.At(20, 15), c.middle);
        EXPECT_EQ(cell.At(1, 15), c.edge);
        EXPECT_EQ(cell.At(0, 15), c.bToday ? border : kBack);
    }
}

TEST_F(Look2007PlannerTest, AMonthWeekdayCaptionIsLeftToTheHeader)
{
    look.SetPlannerDrawFlag(TRUE);
    OffscreenBitmap caption(60, 20, kBack);
    EXPECT_EQ(look.PaintPlannerBackground(caption.Dc(), Month(), CRect(0, 0, 60, 20), FALSE, FALSE, FALSE),
              RGB(21, 66, 139));
    EXPECT_EQ(caption.Count(kBack), 60 * 20);
    look.SetPlannerDrawFlag(FALSE);
    EXPECT_EQ(look.PaintPlannerBackground(caption.Dc(), Month(), CRect(0, 0, 60, 20), TRUE, FALSE, FALSE), 0u);
    // Today: a gradient inside today's border, which runs a pixel wider
    // than the caption at both sides.
    EXPECT_EQ(caption.At(30, 0), RGB(230, 140, 20));
    EXPECT_EQ(caption.At(30, 19), RGB(230, 140, 20));
    EXPECT_NE(caption.At(0, 10), RGB(230, 140, 20));
    EXPECT_NE(caption.At(30, 10), kBack);
}

// An all-day cell keeps its left pixel; a whole-day selection fills it with
// the selection colour and today's cell gets today's two-pixel border.
TEST_F(Look2007PlannerTest, AnAllDayCellIsFilledAndFramedByItsState)
{
    const COLORREF border = RGB(230, 140, 20);
    const COLORREF selection = look.QueryPlannerSelectionColor(Month());
    const struct
    {
        BOOL bToday;
        BOOL bFill;
        BOOL bResult;
        COLORREF middle;
        COLORREF secondColumn;
        COLORREF lastRow;
    } cases[] = {
        {FALSE, FALSE, FALSE, kBack, kBack, kBack},
        {FALSE, TRUE, TRUE, selection, selection, selection},
        {TRUE, FALSE, FALSE, kBack, border, border},
        {TRUE, TRUE, TRUE, selection, border, border},
    };
    for (const auto& c : cases)
    {
        OffscreenBitmap cell(40, 20, kBack);
        SCOPED_TRACE(c.bToday * 10 + c.bFill);
        EXPECT_EQ(look.PaintPlannerCellBackground(cell.Dc(), Month(), CRect(0, 0, 40, 20), c.bToday, c.bFill),
                  c.bResult);
        EXPECT_EQ(cell.At(0, 10), kBack);
        EXPECT_EQ(cell.At(20, 10), c.middle);
        EXPECT_EQ(cell.At(1, 10), c.secondColumn);
        EXPECT_EQ(cell.At(20, 19), c.lastRow);
    }
}

// A view is a day or a month view by its class, whether a control holds it
// or not: a day view takes the light colour as its dark one and no today
// frame; a month view's caption is left to the header while the flag is set.
TEST_F(Look2007PlannerTest, AViewIsJudgedByItsClass)
{
    const COLORREF border = RGB(230, 140, 20);
    CVrxPPlannerViewDay day;
    CVrxPPlannerViewWorkWeek workWeek;
    CVrxPPlannerViewMonth month;
    const struct
    {
        const char* name;
        CVrxPPlannerView* pView;
        bool bDay;
        bool bMonth;
    } cases[] = {
        {"control's day", planner.ViewForType(CVrxPPlannerView::typeDay), true, false},
        {"control's work week", planner.ViewForType(CVrxPPlannerView::typeWorkWeek), true, false},
        {"control's week", planner.ViewForType(CVrxPPlannerView::typeWeek), false, false},
        {"control's month", Month(), false, true},
        {"lone day", &day, true, false},
        {"lone work week", &workWeek, true, false},
        {"lone month", &month, false, true},
        {"none", nullptr, false, false},
    };
    look.SetPlannerDrawFlag(TRUE);
    look.SetPlannerCellState(TRUE, FALSE);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(look.QueryBarDarkColor(c.pView), c.bDay ? 0xF7EDE6u : 0xE1BFA5u);
        OffscreenBitmap cell(42, 32, kBack);
        look.PaintPlannerTimeArea(cell.Dc(), c.pView, CRect(1, 1, 41, 31), TRUE);
        EXPECT_EQ(cell.At(0, 15), c.bDay ? kBack : border);
        OffscreenBitmap caption(60, 20, kBack);
        const COLORREF result =
            look.PaintPlannerBackground(caption.Dc(), c.pView, CRect(0, 0, 60, 20), FALSE, FALSE, FALSE);
        EXPECT_EQ(result, c.bMonth ? RGB(21, 66, 139) : 0u);
        EXPECT_EQ(caption.Count(kBack), c.bMonth ? 60 * 20 : c.bDay ? 60 * 2 + 18 * 2 : 0);
    }
    look.SetPlannerDrawFlag(FALSE);
}

// Without the style every planner slot gives the 2003 look's answer, which
// with 256 colours is the XP look's.
TEST_F(Look2007PlannerTest, ThePlannerLookIsSevenOnlyUnderTheStyle)
{
    EXPECT_EQ(look.QueryPlannerOffset(), 7);
    VrxPGlobals().bitsPerPixel = 8;
    ASSERT_FALSE(look.IsStyleInForce());
    EXPECT_EQ(look.QueryPlannerOffset(), 0);
    EXPECT_EQ(look.QueryPlannerGridColor(Month(), TRUE, FALSE), look.plannerGridColor);
    EXPECT_NE(look.QueryPlannerGridColor(Month(), TRUE, FALSE), 0xE1BFA5u);
    EXPECT_EQ(look.QueryPlannerFrameColor(Month()), VrxPGlobals().colorWindowFrame);
    EXPECT_EQ(look.QueryPlannerSelectionColor(Month()), VrxPGlobals().colorSelection);
}

// The planner draws its appointments with the current look's flags:
// gradient, rounded and framed under the style, plain without it.
TEST_F(Style2007Test, ThePlannerTakesItsAppointmentFlagsFromTheCurrentLook)
{
    const struct
    {
        const char* name;
        CRuntimeClass* pLookClass;
        int nBitsPerPixel;
        BOOL bHighContrast;
        int nFlags;
    } cases[] = {
        {"2007 look with its style", RUNTIME_CLASS(CVrxPVisualManager2007), 32, FALSE, 7},
        {"2007 look at 8 bits per pixel", RUNTIME_CLASS(CVrxPVisualManager2007), 8, FALSE, 0},
        {"2007 look in high contrast", RUNTIME_CLASS(CVrxPVisualManager2007), 32, TRUE, 0},
        {"base look", RUNTIME_CLASS(CVrxPVisualManager), 32, FALSE, 0},
    };
    CVrxPPlannerManagerCtrl planner;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CVrxPVisualManager::SelectClass(c.pLookClass);
        ASSERT_TRUE(CVrxPVisualManager::Instance()->IsKindOf(c.pLookClass));
        VrxPGlobals().bitsPerPixel = c.nBitsPerPixel;
        VrxPGlobals().highContrastWhite = c.bHighContrast;
        EXPECT_EQ(planner.AppointmentDrawFlags(), c.nFlags);
        planner.SetDrawFlagsFromLook(false);
        planner.SetOwnDrawFlags(2);
        EXPECT_EQ(planner.AppointmentDrawFlags(), 2);
        planner.SetDrawFlagsFromLook(true);
        VrxPGlobals().bitsPerPixel = 32;
        VrxPGlobals().highContrastWhite = FALSE;
    }
    CVrxPVisualManager::SelectClass(nullptr);
    CVrxPVisualManager::DestroyInstance(FALSE);
}

// The 2007 look keeps the date of the day cell being drawn; the base look
// keeps none whatever it is told.
TEST_F(Look2007PlannerTest, OnlyThe2007LookKeepsTheDateBeingDrawn)
{
    DrawDateBaseLook base;
    const DATE may12 = COleDateTime(2026, 5, 12, 0, 0, 0).m_dt;
    const DATE may13 = COleDateTime(2026, 5, 13, 0, 0, 0).m_dt;
    EXPECT_EQ(look.DrawDate(), 0.0);
    EXPECT_EQ(base.DrawDate(), 0.0);
    for (DATE date : {may12, may13, 0.0})
    {
        look.SetPlannerDrawDate(date);
        base.SetPlannerDrawDate(date);
        EXPECT_EQ(look.DrawDate(), date);
        EXPECT_EQ(base.DrawDate(), 0.0);
    }
    VrxPGlobals().bitsPerPixel = 8;
    ASSERT_FALSE(look.IsStyleInForce());
    look.SetPlannerDrawDate(may13);
    EXPECT_EQ(look.DrawDate(), may13) << "the date is kept without the style too";
}
