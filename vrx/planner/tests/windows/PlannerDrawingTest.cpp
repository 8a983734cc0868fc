// Appointment drawing of the week and month views probed pixel by pixel:
// the fill and frame forms the drawing flags choose, times left out of
// narrow cells and midnight written for an appointment that crosses it,
// clock icons on long appointments, images that leave no room for the text;
// the pieces an appointment hands its view.

#include "PlannerPicture.h"
#include "PlannerWindowFixture.h"

#include "CVrxPAppointmentPiece.h"
#include "CVrxPPlannerClockIcons.h"
#include "CVrxPPlannerView.h"
#include "views/CVrxPPlannerViewMonth.h"

#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"

#include <iterator>
#include <memory>
#include <vector>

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

// A 22:00-02:00 appointment shows its start and midnight on its first day
// and midnight and its finish on its second, each right-aligned in a box as
// wide as the widest time; one of no length shows its start alone. Each box
// is compared with the expected time drawn alone on the appointment's fill.
TEST_F(PlannerDrawingTest, TimesAcrossMidnightShowMidnightOnEachSide)
{
    UseFlags(0);
    const UserLocaleValue format(LOCALE_STIMEFORMAT, "HH:mm:ss");
    const COLORREF navy = RGB(0, 0, 128);
    const auto add = [&](const COleDateTime& start, const COleDateTime& finish) {
        CVrxPAppointment* pAppointment = AddAppointment(start, finish, "");
        pAppointment->SetBackgroundColor(green);
        pAppointment->SetForegroundColor(navy);
        return pAppointment;
    };
    CVrxPAppointment* pNight = add(COleDateTime(2026, 5, 12, 22, 0, 0), COleDateTime(2026, 5, 13, 2, 0, 0));
    CVrxPAppointment* pZero = add(COleDateTime(2026, 5, 14, 9, 15, 0), COleDateTime(2026, 5, 14, 9, 15, 0));
    Reload();
    Picture picture(ctrl);
    const HGDIOBJ hOldFont = ctrl->CurrentView()->SelectViewFont(&picture.dc);
    const int T = picture.dc.GetTextExtent(CString("23:59")).cx;
    const int B = picture.dc.GetTextExtent(CString(" ")).cx;
    ::SelectObject(picture.dc.GetSafeHdc(), hOldFont);
    const struct
    {
        CVrxPAppointment* pAppointment;
        int nDay;
        const char* pszStart;
        const char* pszFinish;
    } cases[] = {
        {pNight, 12, "22:00", "00:00"},
        {pNight, 13, "00:00", "02:00"},
        {pZero, 14, "09:15", ""},
    };
    for (const auto& c : cases)
    {
        const COleDateTime day(2026, 5, c.nDay, 0, 0, 0);
        CRect R = c.pAppointment->GetDrawRect(day);
        R.DeflateRect(5, 0);
        ASSERT_GT(R.Width(), 3 * T) << c.nDay;
        const CRect boxes[] = {CRect(R.left, R.top + 1, R.left + T, R.bottom),
                               CRect(R.left + T + B, R.top + 1, R.left + 2 * T + B, R.bottom)};
        const char* texts[] = {c.pszStart, c.pszFinish};
        for (int i = 0; i < 2; ++i)
        {
            Picture expected(ctrl);
            expected.dc.FillSolidRect(&boxes[i], green);
            const HGDIOBJ hFont = ctrl->CurrentView()->SelectViewFont(&expected.dc);
            expected.dc.SetTextColor(navy);
            CRect text = boxes[i];
            expected.dc.DrawText(texts[i], -1, &text, DT_RIGHT | DT_NOPREFIX);
            ::SelectObject(expected.dc.GetSafeHdc(), hFont);
            int nDifferent = 0;
            for (int y = boxes[i].top; y < boxes[i].bottom; ++y)
            {
                for (int x = boxes[i].left; x < boxes[i].right; ++x)
                    nDifferent += picture.At(x, y) != expected.At(x, y) ? 1 : 0;
            }
            EXPECT_EQ(nDifferent, 0) << c.nDay << " box " << i << " \"" << texts[i] << "\"";
            // The box holds ink exactly when a time goes there.
            const int nInk = boxes[i].Width() * boxes[i].Height() - expected.CountOf(boxes[i], green);
            EXPECT_EQ(nInk > 10, *texts[i] != '\0') << c.nDay << " box " << i;
        }
    }
}

// An all-day appointment with four images in a rectangle with room for
// three shows the three that fit and no description; the piece is marked
// as not all shown.
TEST_F(PlannerDrawingTest, ImagesThatDoNotFitLeaveOutTheRestAndTheDescription)
{
    UseFlags(0);
    CVrxPPlannerManagerCtrl::EnsureAppointmentImages();
    const int c = CVrxPPlannerManagerCtrl::AppointmentImageSize().cx;
    ASSERT_GT(c, 0);
    const COleDateTime day(2026, 5, 12, 0, 0, 0);
    CVrxPAppointment* pAppointment = AddAppointment(day, day, "a description");
    pAppointment->SetAllDay(true);
    pAppointment->SetBackgroundColor(green);
    pAppointment->SetImages({2, 3, 4, 5});
    Reload();
    // The narrowest control whose day cell leaves room for three icons and
    // a few pixels more: the rectangle less its insets of 3 and the first
    // pixel.
    CRect R;
    for (int cx = 60; cx < 1200; cx += 2)
    {
        ctrl->SetWindowPos(nullptr, 0, 0, cx, 520, SWP_NOZORDER | SWP_NOMOVE);
        ctrl->RebuildLayout(false);
        R = pAppointment->GetDrawRect(day);
        R.DeflateRect(3, 0);
        if (R.Width() - 1 > 3 * c + 4)
            break;
    }
    ASSERT_GT(R.Width() - 1, 3 * c + 4);
    ASSERT_LE(R.Width() - 1, 4 * c);
    Picture picture(ctrl);
    EXPECT_EQ(pAppointment->GetDrawStateOn(day), 1);
    const int nTop = R.top + 1;
    for (int k = 0; k < 3; ++k)
    {
        const CRect icon(R.left + 1 + k * c, nTop, R.left + 1 + (k + 1) * c, nTop + c);
        EXPECT_LT(picture.CountOf(icon, green), icon.Width() * icon.Height()) << "icon " << k;
    }
    // Inside the frame drawn around the rectangle.
    const CRect after(R.left + 1 + 3 * c, R.top + 1, R.right - 1, R.bottom - 1);
    EXPECT_EQ(picture.CountOf(after, green), after.Width() * after.Height()) << "no fourth icon, no description";
}

// Notes the caption texts it is asked to draw.
class CaptionNotingView : public CVrxPPlannerViewMonth
{
public:
    std::vector<CString> captions;

    void DrawCaptionText(CDC*, const RECT&, const CString& text, COLORREF, int, bool) override
    {
        captions.push_back(text);
    }
};

// A day is captioned with its date; a date that is none (invalid or null)
// with nothing, not with today's.
TEST(PlannerDateCaption, AnInvalidOrNullDateIsCaptionedWithNothing)
{
    const COleDateTime day(2026, 5, 12, 0, 0, 0);
    SYSTEMTIME time = {};
    ASSERT_TRUE(day.GetAsSystemTime(time));
    char szDay[260] = {};
    ASSERT_GT(::GetDateFormatA(LOCALE_USER_DEFAULT, 0, &time, nullptr, szDay, sizeof(szDay)), 0);
    COleDateTime invalid = day;
    invalid.SetStatus(COleDateTime::invalid);
    COleDateTime null;
    null.SetStatus(COleDateTime::null);
    const struct
    {
        const char* name;
        COleDateTime date;
        CString caption;
    } cases[] = {
        {"a day", day, szDay},
        {"an invalid date", invalid, ""},
        {"a null date", null, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CaptionNotingView view;
        view.DrawDateCaption(nullptr, CRect(0, 0, 80, 20), c.date, RGB(0, 0, 0), DT_RIGHT, false);
        ASSERT_EQ(1u, view.captions.size());
        EXPECT_STREQ(c.caption, view.captions[0]);
    }
}

// Takes the pieces an appointment hands it, and writes into each what a
// drawing would: its edit and text rectangles and that it did not all fit.
class PieceTakingView : public CVrxPPlannerViewMonth
{
public:
    std::vector<CRect> pieces;
    std::vector<int> kinds;

    void DrawAppointment(CDC*, CVrxPAppointment*, CVrxPAppointmentScreenPiece* pPiece) override
    {
        CRect rect(pPiece->GetRect());
        pieces.push_back(rect);
        kinds.push_back(pPiece->GetKind());
        rect.DeflateRect(2, 2);
        pPiece->SetEditRect(rect);
        rect.left += 5;
        pPiece->SetTextRect(rect);
        pPiece->SetDrawState(1);
    }
};

// An appointment hands the view the visible piece of the day asked for,
// every visible piece for the zero date, and, without pieces, its one
// rectangle as a whole piece whose drawing it keeps.
TEST(PlannerAppointmentDrawing, EachVisiblePieceGoesToTheViewAndAWholeOneIsKept)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    const COleDateTime zero;
    const COleDateTime days[] = {Day(2026, 5, 12), Day(2026, 5, 13), Day(2026, 5, 14)};
    // Each day on a row of its own: days in one row would be one piece.
    const CRect rects[] = {CRect(10, 10, 100, 30), CRect(110, 40, 200, 60), CRect(210, 70, 300, 90)};
    CVrxPAppointment trip;
    trip.SetInterval(COleDateTime(2026, 5, 12, 10, 0, 0), COleDateTime(2026, 5, 14, 15, 0, 0));
    for (size_t i = 0; i < std::size(days); ++i)
    {
        trip.SetDrawRect(rects[i], days[i]);
        trip.SetVisibleOn(i != 1, days[i]);
    }
    const struct
    {
        const char* name;
        COleDateTime date;
        std::vector<CRect> drawn;
    } cases[] = {
        {"its first day", days[0], {rects[0]}},
        {"its hidden day", days[1], {}},
        {"a day it does not cover", Day(2026, 5, 20), {}},
        {"the zero date", zero, {rects[0], rects[2]}},
    };
    for (const auto& c : cases)
    {
        PieceTakingView view;
        trip.Draw(&dc, &view, c.date);
        EXPECT_EQ(view.pieces, c.drawn) << c.name;
    }
    EXPECT_EQ(trip.GetDrawStateOn(days[2]), 1);
    EXPECT_EQ(CRect(trip.GetTextRect(days[2])), CRect(217, 72, 298, 88));

    CVrxPAppointment call;
    call.SetInterval(COleDateTime(2026, 5, 12, 10, 0, 0), COleDateTime(2026, 5, 12, 11, 0, 0));
    call.SetDrawRect(rects[1], zero);
    PieceTakingView view;
    call.SetVisibleOn(false, zero);
    call.Draw(&dc, &view, days[0]);
    EXPECT_TRUE(view.pieces.empty()) << "hidden";
    call.SetVisibleOn(true, zero);
    call.Draw(&dc, &view, days[0]);
    ASSERT_EQ(view.pieces, std::vector<CRect>{rects[1]});
    EXPECT_EQ(view.kinds.front(), CVrxPAppointmentPiece::kindStart | CVrxPAppointmentPiece::kindFinish);
    EXPECT_EQ(CRect(call.GetEditRect(zero)), CRect(112, 42, 198, 58));
    EXPECT_EQ(CRect(call.GetTextRect(zero)), CRect(117, 42, 198, 58));
    EXPECT_EQ(call.GetDrawStateOn(zero), 1);
}
