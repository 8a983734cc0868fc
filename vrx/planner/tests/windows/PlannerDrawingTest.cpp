// Appointment drawing of the week and month views probed pixel by pixel:
// the fill and frame forms the drawing flags choose, times left out of
// narrow cells, clock icons on long appointments.

#include "PlannerPicture.h"
#include "PlannerWindowFixture.h"

#include "CVrxPPlannerClockIcons.h"
#include "CVrxPPlannerView.h"

#include "foundation/CVrxPGlobals.h"

#include <memory>

namespace
{
const COLORREF green = RGB(0, 160, 0);
}

class PlannerDrawingTest : public PlannerWindowTest
{
protected:
    void SetUp() override
    {
        PlannerWindowTest::SetUp();
        ctrl->SwitchView(CVrxPPlannerView::typeWeek);
    }

    CVrxPAppointment* AddShort(COLORREF background)
    {
        CVrxPAppointment* pAppointment =
            AddAppointment(COleDateTime(2026, 5, 12, 10, 0, 0), COleDateTime(2026, 5, 12, 11, 0, 0), "");
        pAppointment->SetBackgroundColor(background);
        Reload();
        return pAppointment;
    }

    void UseFlags(int nFlags)
    {
        ctrl->SetDrawFlagsFromLook(false);
        ctrl->SetOwnDrawFlags(nFlags);
    }

    static int MiddleY(const RECT& rect) { return (rect.top + rect.bottom) / 2; }
};

TEST_F(PlannerDrawingTest, AShortAppointmentWithItsOwnColourIsFilledWithIt)
{
    UseFlags(0);
    CVrxPAppointment* pAppointment = AddShort(green);
    const Picture picture(ctrl);
    const RECT piece = pAppointment->GetDrawRect(COleDateTime(2026, 5, 12, 0, 0, 0));
    ASSERT_GT(piece.right - piece.left, 100);
    EXPECT_EQ(picture.At(piece.right - 8, MiddleY(piece)), green);
    // Five pixels stay free on each side.
    EXPECT_NE(picture.At(piece.right - 3, MiddleY(piece)), green);
}

// Day views keep a timed appointment's own colour when it is selected.
TEST_F(PlannerDrawingTest, ASelectedAppointmentTakesTheSelectionColourWithoutFlagsOutsideDayViews)
{
    UseFlags(0);
    CVrxPAppointment* pAppointment = AddShort(green);
    ctrl->SetAppointmentSelected(pAppointment, true, false);
    const Picture picture(ctrl);
    const RECT piece = pAppointment->GetDrawRect(COleDateTime(2026, 5, 12, 0, 0, 0));
    EXPECT_EQ(picture.At(piece.right - 8, MiddleY(piece)), VrxPGlobals().colorSelection);
    EXPECT_EQ(picture.At(piece.right - 2, MiddleY(piece)), VrxPGlobals().colorSelection);
}

TEST_F(PlannerDrawingTest, AFramedSelectionKeepsTheColourInsideADoubleFrame)
{
    UseFlags(CVrxPPlannerView::drawFramedSelection);
    CVrxPAppointment* pAppointment = AddShort(green);
    ctrl->SetAppointmentSelected(pAppointment, true, false);
    const Picture picture(ctrl);
    const RECT piece = pAppointment->GetDrawRect(COleDateTime(2026, 5, 12, 0, 0, 0));
    const COLORREF frame = VrxPGlobals().colorWindowFrame;
    EXPECT_EQ(picture.At(piece.left + 3, MiddleY(piece)), frame);
    EXPECT_EQ(picture.At(piece.left + 4, MiddleY(piece)), frame);
    EXPECT_EQ(picture.At(piece.right - 10, MiddleY(piece)), green);
}

TEST_F(PlannerDrawingTest, AGradientRunsFromTheColourToALighterTint)
{
    UseFlags(CVrxPPlannerView::drawGradient);
    CVrxPAppointment* pAppointment = AddShort(green);
    const Picture picture(ctrl);
    const RECT piece = pAppointment->GetDrawRect(COleDateTime(2026, 5, 12, 0, 0, 0));
    const COLORREF left = picture.At(piece.left + 6, piece.bottom - 2);
    const COLORREF right = picture.At(piece.right - 7, piece.bottom - 2);
    EXPECT_LT(GetRValue(left) + 40, GetRValue(right));
    EXPECT_LT(GetBValue(left) + 40, GetBValue(right));
}

TEST_F(PlannerDrawingTest, ARoundedOutlineLeavesTheCornersOut)
{
    UseFlags(CVrxPPlannerView::drawRounded);
    CVrxPAppointment* pAppointment = AddShort(green);
    const Picture picture(ctrl);
    const RECT piece = pAppointment->GetDrawRect(COleDateTime(2026, 5, 12, 0, 0, 0));
    EXPECT_NE(picture.At(piece.left + 3, piece.top), green);
    EXPECT_NE(picture.At(piece.right - 3, piece.bottom - 1), green);
    EXPECT_EQ(picture.At(piece.right - 10, MiddleY(piece)), green);
}

TEST_F(PlannerDrawingTest, TimesAreLeftOutOfACellNarrowerThanTwiceTheirWidth)
{
    UseFlags(0);
    const COLORREF text = VrxPGlobals().colorWindowText;
    CVrxPAppointment* pAppointment = AddShort(CVrxPAppointment::defaultColor);
    const COleDateTime day(2026, 5, 12, 0, 0, 0);
    {
        const Picture wide(ctrl);
        EXPECT_GT(wide.CountOf(pAppointment->GetDrawRect(day), text), 10);
    }
    ctrl->SwitchView(CVrxPPlannerView::typeMonth);
    ctrl->SetWindowPos(nullptr, 0, 0, 300, 520, SWP_NOZORDER | SWP_NOMOVE);
    ctrl->RebuildLayout(false);
    const Picture narrow(ctrl);
    const RECT piece = pAppointment->GetDrawRect(day);
    ASSERT_GT(piece.right - piece.left, 0);
    EXPECT_EQ(narrow.CountOf(piece, text), 0);
    EXPECT_EQ(pAppointment->GetDrawStateOn(day), 1);
}

TEST_F(PlannerDrawingTest, ALongTimedAppointmentShowsTheClockOfItsStart)
{
    UseFlags(0);
    const COleDateTime start(2026, 5, 12, 10, 30, 0);
    CVrxPAppointment* pAppointment = AddAppointment(start, COleDateTime(2026, 5, 14, 15, 0, 0), "");
    Reload();
    Picture picture(ctrl);
    const RECT piece = pAppointment->GetDrawRect(COleDateTime(2026, 5, 12, 0, 0, 0));
    const SIZE icon = ctrl->ClockIconSize();
    ASSERT_GT(icon.cx, 0);

    // The same clock drawn alone on the appointment's fill.
    CDC expected;
    expected.CreateCompatibleDC(&picture.dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&picture.dc, icon.cx, icon.cy);
    CBitmap* pOld = expected.SelectObject(&bitmap);
    expected.FillSolidRect(0, 0, icon.cx, icon.cy, VrxPGlobals().colorWindow);
    ctrl->ClockIcons()->DrawTime(&expected, POINT{0, 0}, start);
    int nDifferent = 0;
    int nInk = 0;
    for (int y = 0; y < icon.cy; ++y)
    {
        for (int x = 0; x < icon.cx; ++x)
        {
            const COLORREF wanted = ::GetPixel(expected.GetSafeHdc(), x, y);
            nInk += wanted != VrxPGlobals().colorWindow ? 1 : 0;
            nDifferent += picture.At(piece.left + 4 + x, piece.top + 1 + y) != wanted ? 1 : 0;
        }
    }
    expected.SelectObject(pOld);
    EXPECT_GT(nInk, 10);
    EXPECT_EQ(nDifferent, 0);
}
