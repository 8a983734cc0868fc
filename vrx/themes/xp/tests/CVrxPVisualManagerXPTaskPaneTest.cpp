// The XP and 2003 looks' caption and border of a floating tasks pane's
// frame, drawn into an off-screen bitmap and probed.

#include "themes/2003/CVrxPVisualManager2003.h"

#include "docking/CVrxPMiniFrameWnd.h"
#include "foundation/CVrxPGlobals.h"
#include "panes/navigation/CVrxPTaskPaneMiniFrameWnd.h"

#include <gtest/gtest.h>

#include "themes/tests/BrushColor.h"
#include "themes/tests/LookTestBackground.h"
#include "themes/tests/LookTheme.h"

namespace
{

// With borders of 4 this leaves a client area from 4, 4 up to but not including 56, 36.
const CRect kWindow(0, 0, 60, 40);

// The same expectations run over the XP look and the 2003 look, which is reached through an XP
// pointer. The base look serves only as a reference for frames that are not a task pane's.
class XPTaskPaneFrameTest : public LookThemeTest
{
protected:
    // The parent fixture prepares first, and only then do the three looks reload, so all of them
    // start from the same state.
    void SetUp() override
    {
        LookThemeTest::SetUp();
        Reload(xp);
        Reload(look2003);
        Reload(base);
    }
    // The two looks, by name, for tables.
    std::vector<std::pair<const char*, CVrxPVisualManagerXP*>> Looks() { return {{"XP", &xp}, {"2003", &look2003}}; }

    // Looks hands out pointers to these members, so its result must not outlive the test object.
    CVrxPVisualManagerXP xp;
    CVrxPVisualManager2003 look2003;
    CVrxPVisualManager base;
};

TEST_F(XPTaskPaneFrameTest, ATaskPaneCaptionIsBarFaceWithBarTextActiveOrNot)
{
    CVrxPTaskPaneMiniFrameWnd frame;
    const CVrxPGlobals& globals = VrxPGlobals();
    // If both colours were equal, a look that wrongly painted the ordinary active caption would
    // still pass, so the test stops here in that case.
    ASSERT_NE(globals.colorBarFace, BrushColor(globals.brushActiveCaption));
    const CRect caption(0, 0, 60, 18);
    for (const auto& named : Looks())
        for (const BOOL bActive : {FALSE, TRUE})
        {
            OffscreenBitmap canvas(caption.Width(), caption.Height(), kBack);
            // The call fills the caption and returns the colour for its text without writing any.
            // That is why all 60 x 18 = 1080 pixels can be expected in the bar face.
            EXPECT_EQ(globals.colorBarText, named.second->PaintMiniFrameCaption(canvas.Dc(), caption, &frame, bActive))
                << named.first << " active " << bActive;
            EXPECT_EQ(caption.Width() * caption.Height(), canvas.Count(BrushColor(globals.brushBarFace)))
                << named.first << " active " << bActive;
        }
}

// The counterpart of the test above: the special caption must depend on the kind of frame. Here
// the active state changes the fill, while the text colour returned is the same for both.
TEST_F(XPTaskPaneFrameTest, AnotherFramesCaptionKeepsTheCaptionColours)
{
    CVrxPMiniFrameWnd frame;
    CVrxPGlobals& globals = VrxPGlobals();
    const CRect caption(0, 0, 60, 18);
    for (const auto& named : Looks())
        for (const BOOL bActive : {FALSE, TRUE})
        {
            OffscreenBitmap canvas(caption.Width(), caption.Height(), kBack);
            EXPECT_EQ(globals.colorCaptionText, named.second->PaintMiniFrameCaption(canvas.Dc(), caption, &frame, bActive))
                << named.first;
            CBrush& brush = bActive ? globals.brushActiveCaption : globals.brushInactiveCaption;
            EXPECT_EQ(caption.Width() * caption.Height(), canvas.Count(BrushColor(brush))) << named.first << " " << bActive;
        }
}

// Two outer pixels in the floating frame colour, then the halftone brush to
// the border's inner edge; the client area is not touched.
TEST_F(XPTaskPaneFrameTest, ATaskPaneBorderIsFloatingFrameOutsideAndHalftoneInside)
{
    CVrxPTaskPaneMiniFrameWnd frame;
    const CRect borders(4, 4, 4, 4);
    // The halftone is a pattern, so the expected colour depends on the position. Filling a whole
    // window from the same origin gives a reference that can be read at the same coordinates as
    // the canvas.
    OffscreenBitmap halftone(kWindow.Width(), kWindow.Height(), kBack);
    halftone.Dc()->FillRect(&kWindow, &VrxPGlobals().brushHalftone);
    for (const auto& named : Looks())
    {
        const COLORREF outer = BrushColor(named.second->floatingFrameBrush);
        OffscreenBitmap canvas(kWindow.Width(), kWindow.Height(), kBack);
        named.second->PaintMiniFrameBorder(canvas.Dc(), &frame, kWindow, borders);
        // With a border 4 wide, columns 0 and 1 are the outer band and 2 and 3 the inner one; from
        // the other side 58 and 59 are outer, 56 and 57 inner. The point 2, 2 lies where the inner
        // strips would meet, yet it must show the outer colour, because the halftone leaves that
        // corner out.
        const struct
        {
            const char* name;
            CPoint point;
            BOOL outerBand;
        } probes[] = {
            {"left outer", CPoint(0, 20), TRUE},    {"left second", CPoint(1, 20), TRUE},
            {"left inner", CPoint(2, 20), FALSE},   {"left innermost", CPoint(3, 20), FALSE},
            {"top outer", CPoint(30, 1), TRUE},     {"top inner", CPoint(30, 3), FALSE},
            {"right outer", CPoint(59, 20), TRUE},  {"right inner", CPoint(56, 20), FALSE},
            {"bottom outer", CPoint(30, 38), TRUE}, {"bottom inner", CPoint(30, 36), FALSE},
            {"inner band's corner", CPoint(2, 2), TRUE},
        };
        for (const auto& probe : probes)
        {
            const COLORREF expected = probe.outerBand ? outer : halftone.At(probe.point.x, probe.point.y);
            EXPECT_EQ(expected, canvas.At(probe.point.x, probe.point.y)) << named.first << " " << probe.name;
        }
        // The inner band is as thin on the left and top as on the right and
        // bottom: nothing of the border reaches past its width.
        for (const CPoint& inside : {CPoint(4, 20), CPoint(30, 4), CPoint(55, 20), CPoint(30, 35), CPoint(30, 20)})
            EXPECT_EQ(kBack, canvas.At(inside.x, inside.y)) << named.first << " at " << inside.x << "," << inside.y;
    }
}

// The base look's picture is drawn once and every pixel of both looks is held against it.
TEST_F(XPTaskPaneFrameTest, AnotherFramesBorderIsTheBaseLooks)
{
    CVrxPMiniFrameWnd frame;
    const CRect borders(4, 4, 4, 4);
    OffscreenBitmap expected(kWindow.Width(), kWindow.Height(), kBack);
    base.PaintMiniFrameBorder(expected.Dc(), &frame, kWindow, borders);
    for (const auto& named : Looks())
    {
        OffscreenBitmap actual(kWindow.Width(), kWindow.Height(), kBack);
        named.second->PaintMiniFrameBorder(actual.Dc(), &frame, kWindow, borders);
        // The first difference ends the test, since one wrong border would otherwise report up to
        // 2400 pixels.
        for (int y = 0; y < kWindow.Height(); y++)
            for (int x = 0; x < kWindow.Width(); x++)
                ASSERT_EQ(expected.At(x, y), actual.At(x, y)) << named.first << " at " << x << "," << y;
    }
}

} // namespace
