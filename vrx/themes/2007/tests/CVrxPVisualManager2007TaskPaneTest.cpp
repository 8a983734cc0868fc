// The 2007 look with the blue test style drawing the border of a floating
// tasks pane's frame, probed in an off-screen bitmap.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPGlobals.h"
#include "panes/navigation/CVrxPTaskPaneMiniFrameWnd.h"

#include <gtest/gtest.h>

#include "Style2007Fixture.h"
#include "themes/tests/BrushColor.h"
#include "themes/tests/LookTestBackground.h"

namespace
{

const CRect kWindow(0, 0, 60, 40);
const CRect kBorders(3, 3, 3, 3);

class Look2007TaskPaneTest : public Style2007Test
{
protected:
    void SetUp() override
    {
        Style2007Test::SetUp();
        Reload(plain);
        look.ReloadPalette();
        ASSERT_TRUE(look.IsStyleInForce());
    }
    CVrxPVisualManager2003 plain;
    CVrxPVisualManager2007 look;
};

TEST_F(Look2007TaskPaneTest, ATaskPaneFrameHasTheFloatingBorderOutsideAndBarFaceInside)
{
    CVrxPTaskPaneMiniFrameWnd frame;
    OffscreenBitmap canvas(kWindow.Width(), kWindow.Height(), kBack);
    look.PaintMiniFrameBorder(canvas.Dc(), &frame, kWindow, kBorders);
    const COLORREF outer = BrushColor(look.floatingFrameBrush);
    const COLORREF inner = VrxPGlobals().colorBarFace;
    ASSERT_NE(outer, inner) << "the test style tells the two bands apart";
    struct Probe
    {
        const char* name;
        CPoint point;
        COLORREF expected;
    };
    const Probe probes[] = {
        {"left outer", CPoint(0, 20), outer},   {"left middle", CPoint(1, 20), outer},
        {"left inner", CPoint(2, 20), inner},   {"top outer", CPoint(30, 0), outer},
        {"top inner", CPoint(30, 2), inner},    {"right outer", CPoint(59, 20), outer},
        {"right inner", CPoint(57, 20), inner}, {"bottom outer", CPoint(30, 39), outer},
        {"bottom inner", CPoint(30, 37), inner}, {"inner band's end", CPoint(2, 2), outer},
        {"client untouched", CPoint(30, 20), kBack},
    };
    for (const Probe& probe : probes)
        EXPECT_EQ(probe.expected, canvas.At(probe.point.x, probe.point.y)) << probe.name;
}

TEST_F(Look2007TaskPaneTest, AnotherFrameKeepsThe2003Border)
{
    CVrxPMiniFrameWnd frame;
    OffscreenBitmap expected(kWindow.Width(), kWindow.Height(), kBack);
    OffscreenBitmap actual(kWindow.Width(), kWindow.Height(), kBack);
    plain.PaintMiniFrameBorder(expected.Dc(), &frame, kWindow, kBorders);
    look.PaintMiniFrameBorder(actual.Dc(), &frame, kWindow, kBorders);
    for (int y = 0; y < kWindow.Height(); y++)
        for (int x = 0; x < kWindow.Width(); x++)
            ASSERT_EQ(expected.At(x, y), actual.At(x, y)) << x << "," << y;
}

} // namespace
