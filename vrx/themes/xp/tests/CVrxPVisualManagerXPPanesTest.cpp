// The XP look's tabs, captions and small panes drawn into a 32-bit DIB.

#include "themes/xp/CVrxPVisualManagerXP.h"

#include "docking/CVrxPMiniFrameTitleButton.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/VrxPContrast.h"
#include "foundation/tests/TestCanvas.h"
#include "panes/CVrxPBaseTabWnd.h"
#include "themes/tests/LookTestBackground.h"
#include "toolbars/CVrxPStatusPaneInfo.h"

#include <gtest/gtest.h>

namespace
{
// Each test paints with the XP look into a small canvas filled with kBack and probes single
// pixels, so a probe that still shows kBack means nothing was drawn there. The plain base look is
// kept beside it as the reference for what the XP look leaves to it.
class XPPanesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so no glyph is probed when
        // the glyphs did not load.
        ASSERT_TRUE(CVrxPMenuGlyphs::EnsureLoaded());
        g.RefreshSysColors();
        g.bitsPerPixel = 32;
        g.highContrastBlack = g.highContrastWhite = FALSE;
        // Comes after the depth and the contrast flags, because the tints are computed from them
        // at this moment and are not updated later.
        look.ReloadPalette();
        // The XP look's constructor sets this flag for itself. The base look needs it too, or the
        // pixel comparison of the two would not start from equal settings.
        base.look2000 = TRUE;
        // Three tabs give a first, a middle and a last one, which the separator rules treat
        // differently.
        for (const char* label : {"", "", ""})
        {
            CVrxPBaseTabWnd::Tab tab;
            tab.label = label;
            tabs.tabs.push_back(tab);
        }
        tabs.styleCode = 0;
        tabs.location = CVrxPBaseTabWnd::TabsAtTop;
        tabs.tabArea = CRect(0, 2, 200, 22);
        tabs.activeTab = 0;
    }
    void TearDown() override { g.RefreshSysColors(); }

    CVrxPGlobals& g = VrxPGlobals();
    CVrxPVisualManagerXP look{TRUE};
    CVrxPVisualManager base{TRUE};
    CVrxPBaseTabWnd tabs;
};

// The separator stands at x = 120, the rectangle's right edge, which is already one pixel outside
// the tab. It runs from 2 + 3 = 5 up to 22 - 3 = 19, and as with GDI lines the end point itself is
// not drawn, so row 18 is the last.
TEST_F(XPPanesTest, InactiveTabsShowTheAreaAndASeparator)
{
    TestCanvas canvas(200, 24, kBack);
    look.PaintTab(&canvas.DC(), CRect(60, 2, 120, 22), 1, FALSE, &tabs);
    EXPECT_EQ(kBack, canvas.Pixel(90, 12)) << "an inactive tab without colour is not filled";
    EXPECT_EQ(g.colorBarShade, canvas.Pixel(120, 5)) << "separator from top + 3";
    EXPECT_EQ(g.colorBarShade, canvas.Pixel(120, 18)) << "to bottom - 3";
    EXPECT_EQ(kBack, canvas.Pixel(120, 4));
    EXPECT_EQ(kBack, canvas.Pixel(120, 19));

    // The tab is painted again over the first result, now with a colour of its own, which is what
    // switches the fill on.
    tabs.tabs[1].color = RGB(255, 200, 100);
    look.PaintTab(&canvas.DC(), CRect(60, 2, 120, 22), 1, FALSE, &tabs);
    EXPECT_EQ(RGB(255, 200, 100), canvas.Pixel(90, 12)) << "a coloured inactive tab shows its colour";
}

// Index 2 is the last of the three tabs. The canvas is wider than the tabs so that the column at x
// = 180, just past the last one, can still be probed.
TEST_F(XPPanesTest, TheLastTabsSeparatorFollowsItsFlag)
{
    for (BOOL bFlag : {TRUE, FALSE})
    {
        TestCanvas canvas(200, 24, kBack);
        look.separatorAfterLastTab = bFlag;
        look.PaintTab(&canvas.DC(), CRect(120, 2, 180, 22), 2, FALSE, &tabs);
        EXPECT_EQ(bFlag ? g.colorBarShade : kBack, canvas.Pixel(180, 10)) << bFlag;
    }
    TestCanvas canvas(200, 24, kBack);
    // Tab 1 now has the active tab as its right neighbour, and that alone takes away the separator
    // it had in the first test.
    tabs.activeTab = 2;
    look.PaintTab(&canvas.DC(), CRect(60, 2, 120, 22), 1, FALSE, &tabs);
    EXPECT_EQ(kBack, canvas.Pixel(120, 10)) << "no separator beside the active tab";
}

// The drawing goes beyond the tab's rectangle on three sides: the fill starts at row 1, and the
// dark edges lie at x = 60 and y = 22, where the rectangle ends. A caller that clips to the
// rectangle would lose them.
TEST_F(XPPanesTest, ActiveTopTabIsFilledAndOpenAtTheTop)
{
    TestCanvas canvas(200, 24, kBack);
    look.PaintTab(&canvas.DC(), CRect(0, 2, 60, 22), 0, TRUE, &tabs);
    EXPECT_EQ(g.colorBarFace, canvas.Pixel(30, 10));
    EXPECT_EQ(g.colorBarFace, canvas.Pixel(30, 1)) << "the fill starts one pixel above";
    EXPECT_EQ(g.colorBarDarkShade, canvas.Pixel(60, 10)) << "dark right edge";
    EXPECT_EQ(g.colorBarDarkShade, canvas.Pixel(30, 22)) << "dark bottom";
    EXPECT_EQ(g.colorBarLightEdge, canvas.Pixel(0, 10)) << "light left edge";
}

// The XP look draws style 0 itself and hands these styles to the base look, so both canvases must
// match in every pixel. A change to the base look's tabs therefore shows up in the XP look as
// well.
TEST_F(XPPanesTest, FlatAndShapedStylesKeepTheBaseTabs)
{
    for (int nStyle : {1, 2, 4, 6})
    {
        tabs.styleCode = nStyle;
        tabs.location = CVrxPBaseTabWnd::TabsAtBottom;
        TestCanvas xp(200, 24, kBack);
        TestCanvas classic(200, 24, kBack);
        look.PaintTab(&xp.DC(), CRect(60, 2, 120, 22), 1, FALSE, &tabs);
        base.PaintTab(&classic.DC(), CRect(60, 2, 120, 22), 1, FALSE, &tabs);
        int nDifferent = 0;
        int nDrawn = 0;
        for (int y = 0; y < 24; y++)
            for (int x = 0; x < 200; x++)
            {
                nDifferent += xp.Pixel(x, y) != classic.Pixel(x, y);
                // Two empty canvases would also be equal, so this count proves that the base look
                // drew something to compare.
                nDrawn += classic.Pixel(x, y) != kBack;
            }
        EXPECT_EQ(0, nDifferent) << "style " << nStyle;
        EXPECT_GT(nDrawn, 0) << "style " << nStyle;
    }
}

// The flag buttonColors is the switch between the two fills. The second paint needs no new canvas,
// since it covers the first completely.
TEST_F(XPPanesTest, TabAreaTakesTheTabAreaBrushUnlessPlainFace)
{
    TestCanvas canvas(40, 20, kBack);
    look.PaintTabAreaBackground(&canvas.DC(), CRect(0, 0, 40, 20), &tabs);
    LOGBRUSH logBrush = {};
    ASSERT_NE(0, look.tabAreaBrush.GetObject(sizeof(logBrush), &logBrush));
    EXPECT_EQ(logBrush.lbColor, canvas.Pixel(20, 10));
    tabs.buttonColors = TRUE;
    look.PaintTabAreaBackground(&canvas.DC(), CRect(0, 0, 40, 20), &tabs);
    EXPECT_EQ(g.colorFace, canvas.Pixel(20, 10));
}

TEST_F(XPPanesTest, CaptionButtonsByState)
{
    struct Case
    {
        BOOL pushed, highlighted, disabled;
        COLORREF fill;
        COLORREF corner;
    };
    // The expected colours are read after SetUp has reloaded the palette, so they follow whatever
    // colours the machine uses. The third row shows that a disabled button ignores the highlight
    // and paints neither fill nor border.
    const Case cases[] = {
        {TRUE, TRUE, FALSE, look.pressedColor, g.colorBarDarkShade},
        {FALSE, TRUE, FALSE, look.highlightColor, g.colorBarDarkShade},
        {FALSE, TRUE, TRUE, kBack, kBack},
        {FALSE, FALSE, FALSE, kBack, kBack},
    };
    for (const Case& c : cases)
    {
        CVrxPMiniFrameTitleButton button(CVrxPMiniFrameTitleButton::hitPaneClose, FALSE);
        const CRect rect = button.GetRect();
        // Two spare pixels beyond the button leave room for edges drawn on its right and bottom
        // limits. The border is probed at the corner and the fill one pixel further in.
        TestCanvas canvas(rect.right + 2, rect.bottom + 2, kBack);
        button.pushed = c.pushed;
        button.highlighted = c.highlighted;
        look.PaintCaptionButton(&canvas.DC(), &button, TRUE, TRUE, FALSE, c.disabled);
        EXPECT_EQ(c.corner, canvas.Pixel(rect.left, rect.top)) << c.pushed << c.highlighted << c.disabled;
        EXPECT_EQ(c.fill, canvas.Pixel(rect.left + 1, rect.top + 1)) << c.pushed << c.highlighted << c.disabled;
    }
}

// A disabled caption glyph is grey where grey reads on its caption, else
// the dark grey or silver one.
TEST_F(XPPanesTest, ADisabledCaptionGlyphReadsOnItsCaption)
{
    const struct
    {
        const char* name;
        BOOL active;
        COLORREF caption;
        COLORREF glyph;
    } cases[] = {
        {"navy active caption", TRUE, RGB(10, 36, 106), CVrxPMenuGlyphs::greyColor},
        {"light blue active caption", TRUE, RGB(50, 150, 250), CVrxPMenuGlyphs::darkGreyColor},
        {"mid grey active caption", TRUE, RGB(120, 120, 120), CVrxPMenuGlyphs::silverColor},
        {"inactive caption on the bar face", FALSE, RGB(236, 233, 216), CVrxPMenuGlyphs::greyColor},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both possible backgrounds get the row's colour, and so does the canvas below, so the
        // glyph is judged against the colour it really lies on. No reload follows, so the choice
        // has to be made while painting.
        g.colorActiveCaption = g.colorBarFace = c.caption;
        CVrxPMiniFrameTitleButton button(CVrxPMiniFrameTitleButton::hitPaneClose, FALSE);
        const CRect rect = button.GetRect();
        TestCanvas canvas(rect.right + 2, rect.bottom + 2, c.caption);
        look.PaintCaptionButton(&canvas.DC(), &button, c.active, TRUE, FALSE, TRUE);
        // More than four pixels are asked for, so that a stray dot does not pass as a glyph.
        EXPECT_GT(canvas.Count(rect, c.glyph), 4);
        // When another ink is expected, the ordinary grey must be gone altogether and not merely
        // be joined by the readable one.
        if (c.glyph != CVrxPMenuGlyphs::greyColor)
        {
            EXPECT_EQ(0, canvas.Count(rect, CVrxPMenuGlyphs::greyColor));
        }
    }
}

// A hidden pane's button names it in the dark shade where that reads on the
// bar face the button is filled with, else in black or white; the theme
// look's pale toolbar face is one where it does not.
TEST_F(XPPanesTest, AnAutoHideButtonsTextReadsOnTheBarFace)
{
    // By the usual WCAG luminance formula, 158 on 245 has a ratio of about 2.5 and 30 on 60 one of
    // about 1.5, both below the 3.0 asked for at the end, so these rows fall back to black and
    // white. The classic pair is well above it and keeps its shade.
    const struct
    {
        const char* name;
        COLORREF face;
        COLORREF darkShade;
        COLORREF ink;
    } cases[] = {
        {"classic face", RGB(212, 208, 200), RGB(64, 64, 64), RGB(64, 64, 64)},
        {"pale themed face", RGB(245, 245, 245), RGB(158, 158, 158), RGB(0, 0, 0)},
        {"dark face", RGB(60, 60, 60), RGB(30, 30, 30), RGB(255, 255, 255)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        g.colorBarFace = c.face;
        g.colorDarkShade = c.darkShade;
        const COLORREF ink = look.QueryAutoHideButtonTextColor(nullptr);
        EXPECT_EQ(c.ink, ink);
        EXPECT_GE(VrxPContrastRatio(ink, c.face), 3.0);
    }
}

TEST_F(XPPanesTest, StatusPaneBorderIsOnePaneBorderColour)
{
    // The right and bottom limits are exclusive, so the border's last column is 59 and its last
    // row 15.
    TestCanvas canvas(60, 16, kBack);
    look.PaintStatusPaneBorder(&canvas.DC(), nullptr, CRect(0, 0, 60, 16), 0, 0);
    EXPECT_EQ(look.paneBorderColor, canvas.Pixel(0, 8));
    EXPECT_EQ(look.paneBorderColor, canvas.Pixel(59, 15));
    EXPECT_EQ(kBack, canvas.Pixel(30, 8));
    // A fresh canvas is needed because the first one already carries a border. All 960 pixels are
    // counted, so a single drawn dot would fail.
    TestCanvas none(60, 16, kBack);
    look.PaintStatusPaneBorder(&none.DC(), nullptr, CRect(0, 0, 60, 16), 0, CVrxPStatusPaneInfo::styleNoBorders);
    EXPECT_EQ(60 * 16, none.Count(CRect(0, 0, 60, 16), kBack));
}

// The state packs both halves into one number, here 0x9. A height of 20 puts the second half's
// frame at row 10 and its fill at row 11, and state 0 repaints both as raised buttons in the bar
// colours.
TEST_F(XPPanesTest, SpinHalvesPressedHotAndPlain)
{
    TestCanvas canvas(16, 20, kBack);
    // First half pressed (low bits 1), second half hot (bit 8).
    look.PaintSpinButton(&canvas.DC(), CRect(0, 0, 16, 20), 0x1 | 0x8, FALSE, nullptr);
    EXPECT_EQ(look.pressedColor, canvas.Pixel(1, 1));
    EXPECT_EQ(look.highlightFrameColor, canvas.Pixel(0, 10));
    EXPECT_EQ(look.highlightColor, canvas.Pixel(1, 11));
    look.PaintSpinButton(&canvas.DC(), CRect(0, 0, 16, 20), 0, FALSE, nullptr);
    EXPECT_EQ(g.colorBarLightEdge, canvas.Pixel(0, 0));
    EXPECT_EQ(g.colorBarFace, canvas.Pixel(1, 1));
}

TEST_F(XPPanesTest, SmartDockingAndControlColours)
{
    COLORREF colorBase = 0, colorHighlight = 0;
    look.QuerySmartDockingColors(colorBase, colorHighlight);
    EXPECT_EQ(look.toolbarColor, colorBase);
    EXPECT_EQ(look.menuBorderColor, colorHighlight);
    // Multiplying before dividing keeps the precision, and the integer division then cuts: a
    // channel of 212 gives 199.
    EXPECT_EQ(RGB(GetRValue(g.colorFace) * 94 / 100, GetGValue(g.colorFace) * 94 / 100,
                  GetBValue(g.colorFace) * 94 / 100),
              look.QueryControlBackColor(nullptr));
    // No reload is needed, since the control colour looks at the depth on every call. SetUp sets
    // the depth again for the next test.
    g.bitsPerPixel = 8;
    EXPECT_EQ(g.colorFace, look.QueryControlBackColor(nullptr));
}
} // namespace
