// The base look's planner time cells: solid in the week and month views,
// a checkerboard of the planner's colour in the day views.

#include "themes/CVrxPVisualManager.h"

#include "CVrxPAppointment.h"
#include "CVrxPPlannerView.h"
#include "control/CVrxPPlannerManagerCtrl.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/tests/TestCanvas.h"
#include "themes/tests/LookTestBackground.h"
#include "views/CVrxPPlannerViewDay.h"
#include "views/CVrxPPlannerViewMonth.h"
#include "views/CVrxPPlannerViewWorkWeek.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
const COLORREF kOwn = RGB(10, 200, 30);
// Set as the planner's background, this value stands for no colour of its own: the table below
// then expects the look's window or highlight colour.
const COLORREF kNoAppointmentColor = CVrxPAppointment::defaultColor;

// g refers to the object VrxPGlobals() returns, not to a copy, so TearDown clears the contrast
// flags that a test sets there; it runs after a failed assertion too. In SetUp the system colours
// come first, then the look's palette.
class BaseLookPlannerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g.RefreshSysColors();
        look.ReloadPalette();
    }
    void TearDown() override
    {
        g.highContrastBlack = FALSE;
        g.highContrastWhite = FALSE;
    }
    CVrxPGlobals& g = VrxPGlobals();
    CVrxPVisualManager look{TRUE};
    CVrxPPlannerManagerCtrl planner;
};
}

TEST_F(BaseLookPlannerTest, TimeCellsFollowTheViewTheColourAndTheWorkingTime)
{
    const COLORREF highlight = look.QueryPlannerHighlightColor();
    const COLORREF white = RGB(255, 255, 255);
    const COLORREF grey = RGB(128, 128, 128);
    // first and second are the colours expected at two neighbouring pixels; where they are equal
    // the cell is solid. In the week and month views non-working time is the button face; in the
    // day views it turns the second colour from white to grey. High contrast sets the planner's
    // own colour aside.
    const struct
    {
        int nView;
        BOOL bWorking;
        COLORREF planner;
        BOOL bHighContrast;
        COLORREF first;
        COLORREF second;
    } cases[] = {
        {CVrxPPlannerView::typeMonth, TRUE, kNoAppointmentColor, FALSE, g.colorWindow, g.colorWindow},
        {CVrxPPlannerView::typeMonth, FALSE, kNoAppointmentColor, FALSE, g.colorFace, g.colorFace},
        {CVrxPPlannerView::typeWeek, TRUE, kOwn, FALSE, kOwn, kOwn},
        {CVrxPPlannerView::typeWeek, FALSE, kOwn, FALSE, g.colorFace, g.colorFace},
        {CVrxPPlannerView::typeMonth, TRUE, kOwn, TRUE, g.colorWindow, g.colorWindow},
        {CVrxPPlannerView::typeDay, TRUE, kNoAppointmentColor, FALSE, highlight, white},
        {CVrxPPlannerView::typeDay, FALSE, kNoAppointmentColor, FALSE, highlight, grey},
        {CVrxPPlannerView::typeWorkWeek, TRUE, kOwn, FALSE, kOwn, white},
        {CVrxPPlannerView::typeWorkWeek, FALSE, kOwn, FALSE, kOwn, grey},
        {CVrxPPlannerView::typeDay, TRUE, kOwn, TRUE, highlight, white},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "view " << c.nView << " working " << c.bWorking << " colour "
                                        << c.planner << " contrast " << c.bHighContrast);
        planner.SwitchView(c.nView, false);
        planner.SetBackgroundColor(c.planner);
        g.highContrastBlack = c.bHighContrast;
        TestCanvas canvas(8, 8, kBack);
        look.PaintPlannerTimeArea(&canvas.DC(), planner.ViewForType(c.nView), CRect(0, 0, 8, 8), c.bWorking);
        // The two pixels are compared as a set, so it does not matter which colour the pattern
        // starts with, and a solid cell gives a set of one.
        const std::set<COLORREF> seen = {canvas.Pixel(0, 0), canvas.Pixel(1, 0)};
        EXPECT_EQ(seen, (std::set<COLORREF>{c.first, c.second}));
        // Diagonal neighbours match: a checkerboard, or one colour.
        EXPECT_EQ(canvas.Pixel(0, 0), canvas.Pixel(1, 1));
        EXPECT_EQ(canvas.Pixel(1, 0), canvas.Pixel(0, 1));
        // 7 + 7 is even like 0 + 0, so in a checkerboard the far corner has the colour of the
        // first pixel.
        EXPECT_EQ(canvas.Pixel(7, 7), canvas.Pixel(0, 0));
    }
}

// The pattern's colours are the DC's for one fill only.
TEST_F(BaseLookPlannerTest, APatternFillLeavesTheDcColoursAsTheyWere)
{
    TestCanvas canvas(8, 8, kBack);
    // Values unlike a new DC's black and white, so that putting back defaults instead of the
    // earlier colours would fail.
    canvas.DC().SetTextColor(RGB(7, 8, 9));
    canvas.DC().SetBkColor(RGB(4, 5, 6));
    look.PaintPlannerTimeArea(&canvas.DC(), planner.ViewForType(CVrxPPlannerView::typeDay), CRect(0, 0, 8, 8),
                              FALSE);
    EXPECT_EQ(canvas.DC().GetTextColor(), RGB(7, 8, 9));
    EXPECT_EQ(canvas.DC().GetBkColor(), RGB(4, 5, 6));
}

// Views no control holds are told apart by their class: a month caption that
// is neither shaded nor selected stays untouched, a day view's time cells are
// the checkerboard.
TEST_F(BaseLookPlannerTest, AViewIsJudgedByItsClass)
{
    CVrxPPlannerViewDay day;
    CVrxPPlannerViewWorkWeek workWeek;
    CVrxPPlannerViewMonth month;
    // These views are not taken from a planner, so the look has their class to go by. A null view
    // is neither kind: its caption is filled and its time cell is one solid colour. A work week
    // counts as a day view.
    const struct
    {
        const char* name;
        CVrxPPlannerView* pView;
        bool bDay;
        bool bMonth;
    } cases[] = {
        {"lone day", &day, true, false},
        {"lone work week", &workWeek, true, false},
        {"lone month", &month, false, true},
        {"none", nullptr, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestCanvas caption(20, 10, kBack);
        EXPECT_EQ(look.PaintPlannerBackground(&caption.DC(), c.pView, CRect(0, 0, 20, 10), FALSE, FALSE, FALSE),
                  g.colorButtonText);
        EXPECT_EQ(caption.Pixel(10, 5) == kBack, c.bMonth);
        TestCanvas cell(8, 8, kBack);
        look.PaintPlannerTimeArea(&cell.DC(), c.pView, CRect(0, 0, 8, 8), TRUE);
        EXPECT_EQ(cell.Pixel(0, 0) != cell.Pixel(1, 0), c.bDay);
    }
}
