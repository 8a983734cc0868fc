/*
 * Drives real selector controls inside a host window and compares what they show, store and
 * report. Most tests follow one path: add a control in some mode, preset its colour, pump until it
 * is painted, play mouse or key input, pump until the pick arrives, then read the colour back. The
 * host gathers notifications in a list that grows through a test, so waits compare against a count
 * from before the input. Screen pixels are read after a paint has been pumped through, since they
 * come from what is really displayed.
 */
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "tests/RealInput.h"
#include "colours/tests/SelectorHost.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
using Mode = CVrxPColorSelectorCtrl::Mode;

// Adds each comparison as 0 or 1, so notices with other codes leave the count alone.
int CountNotices(const SelectorHost& host, int nCode)
{
    int nCount = 0;
    for (const auto& notice : host.notices)
        nCount += notice.code == nCode;
    return nCount;
}

// Runs messages until the selector told of a pick beyond nBefore and let
// the mouse go: the click has then come whole.
void PumpUntilPicked(const SelectorHost& host, const CWnd& selector, int nBefore)
{
    // A notice alone is not enough: while the selector holds the capture, the release is still to
    // come, and the next input would fall into an unfinished click. nBefore has to be counted
    // before the input is played, or the wait could look for one pick too many.
    windriver::pump_until(
        [&] { return CountNotices(host, BN_CLICKED) > nBefore && ::GetCapture() != selector.GetSafeHwnd(); });
}
} // namespace

TEST(ColorSelectorCtrl, CreationMakesAnOwnerDrawnButton)
{
    SelectorHost host;
    ASSERT_TRUE(host.Open(CSize(200, 160)));
    CVrxPColorSelectorCtrl* pSelector = host.Add(Mode::modePreview, CRect(10, 10, 60, 70));
    ASSERT_NE(pSelector, nullptr);
    const DWORD dwStyle = static_cast<DWORD>(pSelector->GetStyle());
    // The low four bits of a button style hold one type number, not separate flags, so they are
    // masked out and compared whole.
    EXPECT_EQ(dwStyle & 0x0F, static_cast<DWORD>(BS_OWNERDRAW));
    // Asking for the arrow keys keeps a dialog from using them to move the focus.
    EXPECT_EQ(pSelector->SendMessage(WM_GETDLGCODE), static_cast<LRESULT>(DLGC_WANTARROWS));
}

TEST(ColorSelectorCtrl, PreviewShowsNewAboveInitialInsideADarkFrame)
{
    SelectorHost host;
    ASSERT_TRUE(host.Open(CSize(200, 160)));
    CVrxPColorSelectorCtrl* pSelector = host.Add(Mode::modePreview, CRect(10, 10, 60, 70));
    pSelector->SetOriginalColor(RGB(0, 0, 255));
    pSelector->SetRGB(255, 0, 0);
    windriver::pump_until_painted(host.GetSafeHwnd());
    // The control is 50 x 60, so y 10 falls in the upper half with the new colour and y 50 in the
    // lower half with the initial one.
    EXPECT_EQ(host.ScreenPixel(*pSelector, CPoint(25, 10)), RGB(255, 0, 0));
    EXPECT_EQ(host.ScreenPixel(*pSelector, CPoint(25, 50)), RGB(0, 0, 255));
    const COLORREF frame = VrxPGlobals().colorDarkShade;
    EXPECT_EQ(host.ScreenPixel(*pSelector, CPoint(0, 0)), frame);
    // Right and bottom edges are exclusive, so (49, 59) is the last pixel inside the control.
    EXPECT_EQ(host.ScreenPixel(*pSelector, CPoint(49, 59)), frame);
}

TEST(ColorSelectorCtrl, ClickOnAHoneycombCellPicksItsColour)
{
    SelectorHost host;
    ASSERT_TRUE(host.Open(CSize(200, 160)));
    CVrxPColorSelectorCtrl* pSelector = host.Add(Mode::modeHoneycomb, CRect(10, 10, 140, 140));
    // Starting from a colour other than white makes the first pick show as a change.
    pSelector->SetColor(RGB(1, 2, 3));
    windriver::pump_until_painted(host.GetSafeHwnd());
    ASSERT_EQ(pSelector->Cells().size(), 127u);
    EXPECT_EQ(host.ScreenPixel(*pSelector, CPoint(65, 65)), RGB(255, 255, 255));

    // The centre cell: white.
    PlayInput({MoveTo(host.ToScreen(*pSelector, CPoint(65, 65))), PressAt(host.ToScreen(*pSelector, CPoint(65, 65))),
               ReleaseAt(host.ToScreen(*pSelector, CPoint(65, 65)))});
    PumpUntilPicked(host, *pSelector, 0);
    windriver::pump_until_painted(host.GetSafeHwnd());
    EXPECT_EQ(pSelector->GetColor(), RGB(255, 255, 255));
    // Ends the test unless there was exactly one click, so that notices[0] below exists.
    ASSERT_EQ(CountNotices(host, BN_CLICKED), 1);
    EXPECT_EQ(host.notices[0].id, 100);

    // A ring cell: its own snapped colour, drawn on the screen.
    const CVrxPColorHexCell& cell = pSelector->Cells()[20];
    // Index 20 is the second cell of the third ring, as the centre and the first two rings take 0
    // to 18.
    const CPoint centre(cell.x, cell.y);
    PlayInput({MoveTo(host.ToScreen(*pSelector, centre)), PressAt(host.ToScreen(*pSelector, centre)),
               ReleaseAt(host.ToScreen(*pSelector, centre))});
    // The first click already left one notice, so this waits for a second.
    PumpUntilPicked(host, *pSelector, 1);
    windriver::pump_until_painted(host.GetSafeHwnd());
    EXPECT_EQ(pSelector->GetColor(), cell.color);
    EXPECT_EQ(CountNotices(host, BN_CLICKED), 2);
    // The selected cell wears a black outline inside its edge, and its
    // middle keeps its colour.
    EXPECT_EQ(host.ScreenPixel(*pSelector, centre), cell.color);
    host.SavePicture("colour_selector_honeycomb");
}

TEST(ColorSelectorCtrl, ClickBetweenCellsSendsNothing)
{
    SelectorHost host;
    ASSERT_TRUE(host.Open(CSize(200, 160)));
    CVrxPColorSelectorCtrl* pSelector = host.Add(Mode::modeHoneycomb, CRect(10, 10, 140, 140));
    pSelector->SetColor(RGB(1, 2, 3));
    windriver::pump_until_painted(host.GetSafeHwnd());
    // The top-left corner lies outside the honeycomb.
    const CPoint corner(2, 2);
    // Proves the premise first: if some cell held this point, a pick would be right and the checks
    // below would mean nothing.
    for (const CVrxPColorHexCell& cell : pSelector->Cells())
        ASSERT_FALSE(cell.Contains(corner));
    PlayInput({MoveTo(host.ToScreen(*pSelector, corner)), PressAt(host.ToScreen(*pSelector, corner)),
               ReleaseAt(host.ToScreen(*pSelector, corner))});
    // No notice is expected, so there is no event to wait for. Pumping for a set time gives an
    // unwanted one the chance to arrive.
    windriver::pump_for(windriver::kInputArrival);
    windriver::pump_until_painted(host.GetSafeHwnd());
    EXPECT_TRUE(host.notices.empty());
    EXPECT_EQ(pSelector->GetColor(), RGB(1, 2, 3));
}

TEST(ColorSelectorCtrl, GreyRowPicksItsLevels)
{
    SelectorHost host;
    ASSERT_TRUE(host.Open(CSize(300, 100)));
    CVrxPColorSelectorCtrl* pSelector = host.Add(Mode::modeGreys, CRect(10, 10, 270, 50));
    windriver::pump_until_painted(host.GetSafeHwnd());
    ASSERT_EQ(pSelector->Cells().size(), 17u);
    // Black is the last of the 17 cells. Clicking the centre stored in the cell keeps this test
    // free of the row's layout arithmetic.
    const CVrxPColorHexCell& black = pSelector->Cells()[16];
    const CPoint point(black.x, black.y);
    PlayInput({MoveTo(host.ToScreen(*pSelector, point)), PressAt(host.ToScreen(*pSelector, point)),
               ReleaseAt(host.ToScreen(*pSelector, point))});
    PumpUntilPicked(host, *pSelector, 0);
    windriver::pump_until_painted(host.GetSafeHwnd());
    EXPECT_EQ(pSelector->GetColor(), RGB(0, 0, 0));
    EXPECT_EQ(CountNotices(host, BN_CLICKED), 1);
}

TEST(ColorSelectorCtrl, LuminanceKeysStopAtTheEnds)
{
    SelectorHost host;
    ASSERT_TRUE(host.Open(CSize(200, 160)));
    CVrxPColorSelectorCtrl* pSelector = host.Add(Mode::modeLuminanceBar, CRect(10, 10, 40, 150));
    pSelector->SetHLS(0.0, 1.0, 1.0, TRUE);
    // Key input goes to the window with the focus, so without this the presses would miss the
    // control.
    pSelector->SetFocus();
    windriver::pump_until_painted(host.GetSafeHwnd());

    // Luminance already stands at its upper limit, so this press has nothing to change.
    PlayInput({KeyDown(VK_UP), KeyUp(VK_UP)});
    windriver::pump_for(windriver::kInputArrival);
    windriver::pump_until_painted(host.GetSafeHwnd());
    double dHue = 0;
    double dLuminance = 0;
    double dSaturation = 0;
    pSelector->GetHLS(&dHue, &dLuminance, &dSaturation);
    EXPECT_EQ(dLuminance, 1.0);
    // Silence here covers the preset as well: neither SetHLS nor a key without effect may notify.
    // The count of 2 below relies on starting from none.
    EXPECT_TRUE(host.notices.empty());

    PlayInput({KeyDown(VK_DOWN), KeyUp(VK_DOWN), KeyDown(VK_DOWN), KeyUp(VK_DOWN)});
    windriver::pump_until([&] { return CountNotices(host, BN_CLICKED) >= 2; });
    windriver::pump_until_painted(host.GetSafeHwnd());
    pSelector->GetHLS(&dHue, &dLuminance, &dSaturation);
    // Each press takes off 0.05: 1.0 to 0.95 to 0.9. The tolerance absorbs floating-point
    // rounding.
    EXPECT_NEAR(dLuminance, 0.9, 1e-9);
    EXPECT_EQ(CountNotices(host, BN_CLICKED), 2);
    EXPECT_EQ(pSelector->GetColor(), CVrxPPainter::ColorFromHLS(0.0, dLuminance, 1.0));
}

TEST(ColorSelectorCtrl, LuminanceBarFollowsTheMouse)
{
    SelectorHost host;
    ASSERT_TRUE(host.Open(CSize(200, 160)));
    CVrxPColorSelectorCtrl* pSelector = host.Add(Mode::modeLuminanceBar, CRect(10, 10, 40, 150));
    pSelector->SetHLS(0.5, 0.5, 1.0, TRUE);
    windriver::pump_until_painted(host.GetSafeHwnd());
    // Rows run from 5 to 135: y 70 is luminance 65 / 130.
    const CPoint point = host.ToScreen(*pSelector, CPoint(10, 70));
    // Counted after the preset and before the input, so that the wait sees only picks made by this
    // click.
    const int nPicksBefore = CountNotices(host, BN_CLICKED);
    PlayInput({MoveTo(point), PressAt(point), ReleaseAt(point)});
    PumpUntilPicked(host, *pSelector, nPicksBefore);
    windriver::pump_until_painted(host.GetSafeHwnd());
    double dHue = 0;
    double dLuminance = 0;
    double dSaturation = 0;
    pSelector->GetHLS(&dHue, &dLuminance, &dSaturation);
    // Luminance is counted up from the bottom: (135 - 70) / 130 = 0.5. The hue is compared
    // exactly, because the bar must leave it untouched.
    EXPECT_NEAR(dLuminance, 65.0 / 130.0, 1e-9);
    EXPECT_EQ(dHue, 0.5);
    // The bar's row at y shows the luminance of that row.
    EXPECT_EQ(host.ScreenPixel(*pSelector, CPoint(5, 5)), CVrxPPainter::ColorFromHLS(0.5, 1.0, 1.0));
    // Row 134 lies one step above the zero point at 135, so the lowest painted row shows 1 / 130
    // and not 0.
    EXPECT_EQ(host.ScreenPixel(*pSelector, CPoint(5, 134)), CVrxPPainter::ColorFromHLS(0.5, 1.0 / 130, 1.0));
}

TEST(ColorSelectorCtrl, ShiftDragInTheSpectrumChangesOnlyTheHue)
{
    SelectorHost host;
    ASSERT_TRUE(host.Open(CSize(260, 160)));
    CVrxPColorSelectorCtrl* pSelector = host.Add(Mode::modeSpectrum, CRect(10, 10, 210, 110));
    pSelector->SetHLS(0.0, 0.5, 0.0, TRUE);
    windriver::pump_until_painted(host.GetSafeHwnd());
    // Saturation falls from the top row to none at the bottom row (99);
    // the hue runs along x.
    EXPECT_EQ(host.ScreenPixel(*pSelector, CPoint(100, 1)), CVrxPPainter::ColorFromHLS(0.5, 0.5, 1.0 - 1.0 / 99));
    // x 50 of 200 gives hue 0.25. Painting divides y by the last row, 99, while the mouse checks
    // below divide by the height, 100, so the two formulas are not interchangeable.
    EXPECT_EQ(host.ScreenPixel(*pSelector, CPoint(50, 50)), CVrxPPainter::ColorFromHLS(0.25, 0.5, 1.0 - 50.0 / 99));

    const CPoint start = host.ToScreen(*pSelector, CPoint(50, 25));
    const CPoint end = host.ToScreen(*pSelector, CPoint(150, 80));
    int nPicksBefore = CountNotices(host, BN_CLICKED);
    // Shift goes down after the button, so the press at (50, 25) still sets both values: hue 0.25
    // and saturation 0.75. It comes up after the release, which keeps the whole move under Shift.
    PlayInput({MoveTo(start), PressAt(start), KeyDown(VK_SHIFT), MoveTo(end), ReleaseAt(end), KeyUp(VK_SHIFT)});
    PumpUntilPicked(host, *pSelector, nPicksBefore);
    windriver::pump_until_painted(host.GetSafeHwnd());
    double dHue = 0;
    double dLuminance = 0;
    double dSaturation = 0;
    pSelector->GetHLS(&dHue, &dLuminance, &dSaturation);
    // The hue follows the move to x 150, giving 0.75. The saturation stays at the press's 0.75
    // instead of taking 1 - 80 / 100 = 0.2 from the end point.
    EXPECT_NEAR(dHue, 150.0 / 200.0, 1e-9);
    EXPECT_NEAR(dSaturation, 1.0 - 25.0 / 100.0, 1e-9);

    // Ctrl keeps the hue while the saturation follows. A press where the
    // last one was, within the double-click time, would be a double click.
    windriver::pump_for(::GetDoubleClickTime());
    // Counted afresh, as the picks of the first drag would otherwise end the next wait too early.
    nPicksBefore = CountNotices(host, BN_CLICKED);
    PlayInput({MoveTo(start), PressAt(start), KeyDown(VK_CONTROL), MoveTo(end), ReleaseAt(end), KeyUp(VK_CONTROL)});
    PumpUntilPicked(host, *pSelector, nPicksBefore);
    windriver::pump_until_painted(host.GetSafeHwnd());
    pSelector->GetHLS(&dHue, &dLuminance, &dSaturation);
    // Now the hue stays at the press's 50 / 200 = 0.25, and the saturation follows y 80 down to
    // 0.2.
    EXPECT_NEAR(dHue, 50.0 / 200.0, 1e-9);
    EXPECT_NEAR(dSaturation, 1.0 - 80.0 / 100.0, 1e-9);
    EXPECT_EQ(pSelector->GetColor(), CVrxPPainter::ColorFromHLS(dHue, 0.5, dSaturation));
}

TEST(ColorSelectorCtrl, AllFacesPicture)
{
    SelectorHost host;
    ASSERT_TRUE(host.Open(CSize(430, 200)));
    CVrxPColorSelectorCtrl* pPreview = host.Add(Mode::modePreview, CRect(10, 10, 50, 90));
    CVrxPColorSelectorCtrl* pBar = host.Add(Mode::modeLuminanceBar, CRect(60, 10, 90, 140));
    CVrxPColorSelectorCtrl* pSpectrum = host.Add(Mode::modeSpectrum, CRect(100, 10, 240, 140));
    CVrxPColorSelectorCtrl* pHoneycomb = host.Add(Mode::modeHoneycomb, CRect(250, 10, 380, 140));
    CVrxPColorSelectorCtrl* pGreys = host.Add(Mode::modeGreys, CRect(250, 145, 420, 190));
    // All five pointers are used below, so a control that could not be made ends the test here.
    ASSERT_TRUE(pPreview && pBar && pSpectrum && pHoneycomb && pGreys);
    pPreview->SetOriginalColor(RGB(0, 128, 0));
    pPreview->SetRGB(255, 128, 0);
    pBar->SetHLS(0.08, 0.5, 1.0, TRUE);
    pSpectrum->SetHLS(0.08, 0.5, 1.0, TRUE);
    pHoneycomb->SetColor(RGB(255, 255, 255));
    pGreys->SetColor(RGB(128, 128, 128));
    windriver::pump_until_painted(host.GetSafeHwnd());
    EXPECT_TRUE(host.SavePicture("colour_selector_faces"));
    // The preview's halves.
    EXPECT_EQ(host.ScreenPixel(*pPreview, CPoint(20, 20)), RGB(255, 128, 0));
    // The preview is 80 high, so y 20 lies in the upper half and y 60 in the lower one, which
    // holds the original colour.
    EXPECT_EQ(host.ScreenPixel(*pPreview, CPoint(20, 60)), RGB(0, 128, 0));
}

// Controls squeezed to nothing still paint and take clicks and keys, and
// keep their values in range: no size becomes a divisor.
TEST(ColorSelectorCtrl, TinyControlsKeepTheirValuesInRange)
{
    SelectorHost host;
    ASSERT_TRUE(host.Open(CSize(200, 160)));
    const Mode modes[] = {Mode::modePreview, Mode::modeLuminanceBar, Mode::modeSpectrum, Mode::modeHoneycomb,
                          Mode::modeGreys};
    // The sizes sit where the layout sums reach zero or below. The luminance bar leaves 5 rows
    // free at each end, so height 10 leaves it no rows and height 11 just one; at height 1 the
    // spectrum's last row is 0.
    const CSize sizes[] = {CSize(0, 0), CSize(1, 1), CSize(2, 10), CSize(10, 2), CSize(11, 11)};
    for (Mode mode : modes)
        for (const CSize& size : sizes)
        {
            // Adds the mode and size to a failure message, which would otherwise not tell the
            // rounds apart. Mode converts to a number here because it is an unscoped enum.
            SCOPED_TRACE(std::to_string(mode) + " at " + std::to_string(size.cx) + "x" + std::to_string(size.cy));
            CVrxPColorSelectorCtrl* pSelector = host.Add(mode, CRect(CPoint(20, 20), size));
            ASSERT_NE(pSelector, nullptr);
            // 14 is wider than each of the widths tested, so the bar never fits.
            pSelector->SetLuminanceBarWidth(14);
            pSelector->SetHLS(0.25, 0.5, 0.75, TRUE);
            // Paints at once if anything needs painting, without pumping messages.
            pSelector->UpdateWindow();
            // The second point lies just past the last pixel, so positions at and beyond the far
            // edge are tried too.
            for (CPoint point : {CPoint(0, 0), CPoint(size.cx, size.cy)})
            {
                // Real mouse input cannot hit a window without area, so the messages are sent
                // straight to the control. SendMessage returns after they are handled, and no
                // pumping is needed.
                pSelector->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
                pSelector->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(point.x, point.y));
                pSelector->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
            }
            for (WPARAM key : {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT})
                pSelector->SendMessage(WM_KEYDOWN, key, 0);
            double values[3] = {};
            pSelector->GetHLS(&values[0], &values[1], &values[2]);
            // A floating-point division by zero yields infinity or NaN instead of stopping the
            // program, so it would show up only in these values.
            for (double dValue : values)
            {
                EXPECT_TRUE(std::isfinite(dValue));
                EXPECT_GE(dValue, 0.0);
                EXPECT_LE(dValue, 1.0);
            }
            // Each round puts its control at (20, 20), so the old one has to go before the next is
            // added.
            pSelector->DestroyWindow();
        }
}
