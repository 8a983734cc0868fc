// The 2007 look with the blue test style drawing floating frames: a
// floating toolbar's border in the style's floating-toolbar colour, and a
// caption that a toolbar of any kind never shows active.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "docking/CVrxPMiniFrameWnd.h"
#include "foundation/CVrxPGlobals.h"
#include "toolbars/CVrxPBaseToolBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "windows/CWnd.h"

#include <gtest/gtest.h>

#include "Style2007Fixture.h"
#include "themes/tests/BrushColor.h"
#include "themes/tests/LookTestBackground.h"

namespace
{

// FloatToolBarBorder in StyleMarkup2007.txt.
const COLORREF kFloatingBorder = RGB(86, 125, 176);

class Look2007MiniFrameTest : public Style2007Test
{
protected:
    void SetUp() override
    {
        Style2007Test::SetUp();
        look.ReloadPalette();
        ASSERT_TRUE(look.IsStyleInForce());
    }
    CVrxPVisualManager2007 look;
};

// Two outer rings in the style's colour, then a ring of the bar face whose
// bands stop one pixel short of the corners.
TEST_F(Look2007MiniFrameTest, AFloatingToolbarsBorderIsTheStylesColourAroundTheBarFace)
{
    EXPECT_EQ(kFloatingBorder, BrushColor(look.floatingFrameBrush));
    const COLORREF face = VrxPGlobals().colorBarFace;
    ASSERT_NE(kFloatingBorder, face);
    OffscreenBitmap canvas(60, 40, kBack);
    look.PaintFloatingToolbarBorder(canvas.Dc(), nullptr, CRect(0, 0, 60, 40), CRect(3, 3, 3, 3));
    struct Probe
    {
        const char* name;
        CPoint point;
        COLORREF expected;
    };
    const Probe probes[] = {
        {"left outer", CPoint(0, 20), kFloatingBorder},  {"left second", CPoint(1, 20), kFloatingBorder},
        {"left inner", CPoint(2, 20), face},             {"top outer", CPoint(30, 0), kFloatingBorder},
        {"top inner", CPoint(30, 2), face},              {"right outer", CPoint(59, 20), kFloatingBorder},
        {"right inner", CPoint(57, 20), face},           {"bottom outer", CPoint(30, 39), kFloatingBorder},
        {"bottom inner", CPoint(30, 37), face},          {"inner ring's corner", CPoint(2, 2), kFloatingBorder},
        {"inside untouched", CPoint(30, 20), kBack},
    };
    for (const Probe& probe : probes)
        EXPECT_EQ(probe.expected, canvas.At(probe.point.x, probe.point.y)) << probe.name;
}

// Whatever toolbar class the frame hosts, its caption is the inactive
// caption even while the frame is active; a frame without a toolbar shows
// its state.
TEST_F(Look2007MiniFrameTest, AFloatingToolbarsCaptionIsNeverShownActive)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 300, 100), nullptr, 0));
    CVrxPToolBar toolbar;
    ASSERT_TRUE(toolbar.CreateWithDefaultStyle(&owner, CBRS_ALIGN_TOP, 0xE801));
    CVrxPBaseToolBar baseToolbar;
    ASSERT_TRUE(baseToolbar.Create(nullptr, WS_CHILD | CBRS_ALIGN_TOP, CRect(0, 0, 100, 20), &owner, 0xE802, 0));
    const CVrxPGlobals& globals = VrxPGlobals();
    const COLORREF active = BrushColor(globals.brushActiveCaption);
    const COLORREF inactive = BrushColor(globals.brushInactiveCaption);
    ASSERT_NE(active, inactive);
    const CRect rect(0, 0, 60, 16);
    CVrxPControlBar* bars[] = {&toolbar, &baseToolbar};
    for (CVrxPControlBar* pBar : bars)
    {
        CVrxPMiniFrameWnd* pFrame = new CVrxPMiniFrameWnd;
        ASSERT_TRUE(pFrame->CreateForBar(pBar, &owner, CRect(10, 10, 110, 50)));
        const char* name = pBar->GetRuntimeClass()->m_lpszClassName;
        for (const BOOL bActive : {FALSE, TRUE})
        {
            OffscreenBitmap canvas(60, 16, kBack);
            EXPECT_EQ(globals.colorInactiveCaptionText, look.PaintMiniFrameCaption(canvas.Dc(), rect, pFrame, bActive))
                << name << bActive;
            EXPECT_EQ(60 * 16, canvas.Count(inactive)) << name << bActive;
        }
        pFrame->DestroyWindow();
    }
    OffscreenBitmap pane(60, 16, kBack);
    EXPECT_EQ(globals.colorCaptionText, look.PaintMiniFrameCaption(pane.Dc(), rect, nullptr, TRUE));
    EXPECT_EQ(60 * 16, pane.Count(active));
    baseToolbar.DestroyWindow();
    toolbar.DestroyWindow();
    owner.DestroyWindow();
}

} // namespace
