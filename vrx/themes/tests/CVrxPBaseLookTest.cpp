// The base look drawn into a 32-bit DIB: pixels whose colour and place the
// look's own rules give.

#include "themes/CVrxPVisualManager.h"

#include "docking/CVrxPBaseControlBar.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/frames/CVrxPCaptionBar.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPContrast.h"
#include "foundation/tests/TestCanvas.h"
#include "panes/CVrxPBaseTabWnd.h"
#include "panes/CVrxPHeaderCtrl.h"
#include "panes/navigation/CTasksPaneGroupItem.h"
#include "panes/navigation/CVrxPOutlookButton.h"
#include "panes/navigation/CVrxPTasksPane.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/CVrxPRibbonCategoryTabElement.h"
#include "ribbon/CVrxPRibbonEdit.h"
#include "themes/tests/LookTestBackground.h"
#include "themes/xp/CVrxPVisualManagerXP.h"
#include "toolbars/CVrxPBaseToolBar.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/chevron/CCustomizeButton.h"
#include "toolbars/menus/CVrxPShowAllButton.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
const COLORREF kGlyphBlack = RGB(0, 0, 0);

// Common ground for the tests below: colours refreshed, glyph images loaded, and a look that lives
// as long as one test. Tests may overwrite colours in g, which is shared, so an expectation has to
// be read from g after such a change.
class BaseLookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPGlobals().RefreshSysColors();
        ASSERT_TRUE(CVrxPMenuGlyphs::EnsureLoaded());
    }
    CVrxPGlobals& g = VrxPGlobals();
    CVrxPVisualManager look{TRUE};
};

// Overrides CanFloat() to return a public flag, so that a test can choose the answer the look gets
// without creating a window.
class StandInBar : public CVrxPBaseControlBar
{
public:
    BOOL CanFloat() const override { return canFloat; }
    BOOL canFloat = TRUE;
};

int CountIn(const TestCanvas& canvas, const CRect& area, COLORREF color)
{
    return canvas.Count(area, color);
}

// The two lines take columns 3 to 5 and 7 to 9, each with a light left, an untouched middle and a
// dark right column. Deflating 20 rows by 2 leaves rows 2 to 17, so (3, 17) is the bottom left
// corner: a raised box alone would be dark there, and the classic form paints it light.
TEST_F(BaseLookTest, ClassicGripperLinesStartAtThreeAndSeven)
{
    TestCanvas canvas(10, 20, kBack);
    StandInBar bar;
    look.PaintBarGripper(&canvas.DC(), CRect(0, 0, 10, 20), TRUE, &bar);
    const int y = 10;
    EXPECT_EQ(g.colorBarLightEdge, canvas.Pixel(3, y));
    EXPECT_EQ(kBack, canvas.Pixel(4, y)) << "a line is a 3-pixel raised box";
    EXPECT_EQ(g.colorBarShade, canvas.Pixel(5, y));
    EXPECT_EQ(kBack, canvas.Pixel(6, y));
    EXPECT_EQ(g.colorBarLightEdge, canvas.Pixel(7, y));
    EXPECT_EQ(g.colorBarShade, canvas.Pixel(9, y));
    EXPECT_EQ(kBack, canvas.Pixel(3, 1)) << "deflated by 2 at the top";
    EXPECT_EQ(g.colorBarLightEdge, canvas.Pixel(3, 2));
    EXPECT_EQ(g.colorBarShade, canvas.Pixel(4, 17)) << "the raised box's dark bottom row";
    EXPECT_EQ(g.colorBarLightEdge, canvas.Pixel(3, 17)) << "the classic form's extra light pixel";
}

// The one line takes columns 4 to 6, its middle at 10 / 2 = 5. The columns right of it must hold
// no light pixel, which rules out the classic second line. This form is drawn without a bar, hence
// the null pointer.
TEST_F(BaseLookTest, Look2000GripperIsOneCentredLine)
{
    TestCanvas canvas(10, 20, kBack);
    look.look2000 = TRUE;
    look.PaintBarGripper(&canvas.DC(), CRect(0, 0, 10, 20), TRUE, nullptr);
    EXPECT_EQ(g.colorBarLightEdge, canvas.Pixel(4, 10));
    EXPECT_EQ(g.colorBarShade, canvas.Pixel(6, 10));
    EXPECT_EQ(0, CountIn(canvas, CRect(7, 0, 10, 20), g.colorBarLightEdge));
    EXPECT_EQ(kBack, canvas.Pixel(4, 2)) << "deflated by 3";
}

TEST_F(BaseLookTest, ADialogBarsGripperUsesTheButtonColours)
{
    TestCanvas canvas(10, 20, kBack);
    StandInBar bar;
    bar.dialogParent = TRUE;
    look.PaintBarGripper(&canvas.DC(), CRect(0, 0, 10, 20), TRUE, &bar);
    EXPECT_EQ(g.colorLightEdge, canvas.Pixel(3, 10));
    EXPECT_EQ(g.colorShade, canvas.Pixel(5, 10));
}

// The rectangle goes in as the bar's outline and comes back as what the look leaves for the
// inside. 0xF00 takes one pixel off each of the four sides. 0x800 on a bar that cannot float draws
// the bottom row and takes it off, 20 - 1 = 19, and also draws an etched pair in rows 0 and 1,
// which the returned rectangle still includes.
TEST_F(BaseLookTest, BorderBitsDrawTheirLinesAndShrinkTheRectangle)
{
    struct Case
    {
        DWORD style;
        BOOL canFloat;
        CRect shrunk;
    };
    const Case cases[] = {{0x800, FALSE, CRect(0, 0, 40, 19)},
                          {0xF00, TRUE, CRect(1, 1, 39, 19)},
                          {0x000, FALSE, CRect(0, 0, 40, 20)}};
    for (const Case& c : cases)
    {
        TestCanvas canvas(40, 20, kBack);
        StandInBar bar;
        bar.barStyle = c.style;
        bar.canFloat = c.canFloat;
        CRect rect(0, 0, 40, 20);
        look.PaintBarBorder(&canvas.DC(), &bar, rect);
        EXPECT_EQ(c.shrunk, rect) << std::hex << c.style;
        if (c.style == 0x800)
        {
            EXPECT_EQ(g.colorBarShade, canvas.Pixel(10, 19)) << "dark bottom row";
            EXPECT_EQ(g.colorBarShade, canvas.Pixel(10, 0)) << "etched top: dark";
            EXPECT_EQ(g.colorBarLightEdge, canvas.Pixel(10, 1)) << "etched top: light";
            EXPECT_EQ(kBack, canvas.Pixel(0, 10)) << "no left line";
        }
        if (c.style == 0xF00)
        {
            EXPECT_EQ(g.colorBarLightEdge, canvas.Pixel(0, 10));
            EXPECT_EQ(g.colorBarLightEdge, canvas.Pixel(10, 0));
            EXPECT_EQ(g.colorBarShade, canvas.Pixel(39, 10));
            EXPECT_EQ(g.colorBarShade, canvas.Pixel(10, 19));
        }
        if (c.style == 0)
        {
            EXPECT_EQ(40 * 20, CountIn(canvas, CRect(0, 0, 40, 20), kBack));
        }
    }
}

TEST_F(BaseLookTest, SeparatorIsATwoPixelSunkenLineAcrossTheMiddle)
{
    TestCanvas canvas(8, 20, kBack);
    look.PaintSeparator(&canvas.DC(), nullptr, CRect(0, 0, 8, 20), TRUE);
    EXPECT_EQ(g.colorBarShade, canvas.Pixel(3, 10));
    EXPECT_EQ(g.colorBarLightEdge, canvas.Pixel(4, 10));
    EXPECT_EQ(kBack, canvas.Pixel(2, 10));
    EXPECT_EQ(kBack, canvas.Pixel(5, 10));
}

// The filled width is the position's share of the range: 100 * 50 / 200 = 25, columns 0 to 24. A
// range of 0 has no share to work out, so nothing is drawn; text is switched on in that call to
// show that the percentage is left out as well.
TEST_F(BaseLookTest, StatusProgressFillsByPositionAndRangeZeroDrawsNothing)
{
    TestCanvas canvas(100, 16, kBack);
    const COLORREF fill = RGB(0, 0, 200);
    look.PaintStatusProgress(&canvas.DC(), nullptr, CRect(0, 0, 100, 16), 0, 50, fill, static_cast<COLORREF>(-1),
                             static_cast<COLORREF>(-1), TRUE);
    EXPECT_EQ(100 * 16, CountIn(canvas, CRect(0, 0, 100, 16), kBack)) << "range 0: not even the text";

    look.PaintStatusProgress(&canvas.DC(), nullptr, CRect(0, 0, 100, 16), 200, 50, fill, static_cast<COLORREF>(-1),
                             static_cast<COLORREF>(-1), FALSE);
    EXPECT_EQ(fill, canvas.Pixel(0, 8));
    EXPECT_EQ(fill, canvas.Pixel(24, 8));
    EXPECT_EQ(kBack, canvas.Pixel(25, 8)) << "a quarter filled";
}

// The percentage over the filled part shows in the fill's text colour, also
// on a DC whose origin was moved (as the library's off-screen DCs do).
TEST_F(BaseLookTest, StatusProgressTextOverTheFillTakesTheFillsTextColourWhereverTheOriginLies)
{
    // A pure red that the fill and its text do not use, so a single pixel of ordinary bar text
    // would be found. Position 10 of 10 fills the whole bar, which puts the whole percentage over
    // the fill.
    g.colorBarText = RGB(255, 0, 0);
    const COLORREF fillText = RGB(0, 255, 0);
    for (const int nOrigin : {0, 100})
    {
        SCOPED_TRACE(nOrigin);
        TestCanvas canvas(200, 16, kBack);
        // The bar is still painted at 0 to 100 in the DC's coordinates, but in the second pass it
        // lands 100 pixels to the right. The canvas is 200 wide to hold it, and drawn is the place
        // in the bitmap where it is counted.
        canvas.DC().SetViewportOrg(nOrigin, 0);
        look.PaintStatusProgress(&canvas.DC(), nullptr, CRect(0, 0, 100, 16), 10, 10, RGB(0, 0, 200),
                                 static_cast<COLORREF>(-1), fillText, TRUE);
        canvas.DC().SetViewportOrg(0, 0);
        const CRect drawn(nOrigin, 0, nOrigin + 100, 16);
        EXPECT_GT(CountIn(canvas, drawn, fillText), 0);
        EXPECT_EQ(0, CountIn(canvas, drawn, g.colorBarText));
    }
}

// 100 of 100 fills the 128 columns, so both ends of the blend show. The limits of 250 and 5 leave
// room for end columns that are not quite the pure colours.
TEST_F(BaseLookTest, StatusProgressGradientRunsFromFillToFillEnd)
{
    TestCanvas canvas(128, 8, kBack);
    const COLORREF start = RGB(255, 0, 0);
    const COLORREF end = RGB(0, 0, 255);
    look.PaintStatusProgress(&canvas.DC(), nullptr, CRect(0, 0, 128, 8), 100, 100, start, end,
                             static_cast<COLORREF>(-1), FALSE);
    const COLORREF left = canvas.Pixel(0, 4);
    const COLORREF right = canvas.Pixel(127, 4);
    EXPECT_GE(GetRValue(left), 250);
    EXPECT_LE(GetBValue(left), 5);
    EXPECT_LE(GetRValue(right), 5);
    EXPECT_GE(GetBValue(right), 250);
}

TEST_F(BaseLookTest, CaptionButtonsByState)
{
    // An inactive caption on which the grey glyph reads.
    g.colorInactiveCaption = RGB(212, 208, 200);
    // The record's standard size with the base look: 15 x 17.
    for (int nCase = 0; nCase < 4; nCase++)
    {
        TestCanvas canvas(15, 17, kBack);
        CVrxPMiniFrameTitleButton button(CVrxPMiniFrameTitleButton::hitPaneClose, FALSE);
        button.pushed = TRUE;
        button.highlighted = TRUE;
        look.look2000 = FALSE;
        // Case 1 is not listed in the switch: it keeps the pressed, highlighted button set above.
        // Case 0 adds the disabled flag to it, case 2 leaves just the highlight, and case 3 is
        // untouched under look 2000. That setting is reset on each pass because the four cases
        // share one look.
        BOOL bDisabled = FALSE;
        switch (nCase)
        {
        case 0:
            bDisabled = TRUE;
            break;
        case 2:
            button.pushed = FALSE;
            break;
        case 3:
            button.pushed = FALSE;
            button.highlighted = FALSE;
            look.look2000 = TRUE;
            break;
        }
        look.PaintCaptionButton(&canvas.DC(), &button, FALSE, TRUE, FALSE, bDisabled);
        const CRect inside(3, 3, 12, 14);
        switch (nCase)
        {
        case 0:
            EXPECT_EQ(kBack, canvas.Pixel(0, 0)) << "disabled: no frame even when pressed";
            EXPECT_EQ(kBack, canvas.Pixel(14, 16));
            EXPECT_GT(CountIn(canvas, inside, CVrxPMenuGlyphs::greyColor), 0);
            EXPECT_EQ(0, CountIn(canvas, inside, kGlyphBlack));
            break;
        case 1:
            EXPECT_EQ(g.colorBarDarkShade, canvas.Pixel(0, 0)) << "pressed: sunken";
            EXPECT_EQ(g.colorBarLight, canvas.Pixel(14, 16));
            EXPECT_GT(CountIn(canvas, inside, kGlyphBlack), 0);
            break;
        case 2:
            EXPECT_EQ(g.colorBarLight, canvas.Pixel(0, 0)) << "raised";
            EXPECT_EQ(g.colorBarDarkShade, canvas.Pixel(14, 16));
            EXPECT_EQ(g.colorBarShade, canvas.Pixel(13, 15));
            break;
        case 3:
            EXPECT_EQ(kBack, canvas.Pixel(0, 0)) << "look 2000: flat until touched";
            break;
        }
    }
}

// A pane caption's title and a disabled caption glyph keep the desktop's
// colours where they read on the caption, and turn to what reads best
// where they would hardly show.
TEST_F(BaseLookTest, CaptionTextAndDisabledGlyphsReadOnTheirCaption)
{
    const struct
    {
        const char* name;
        COLORREF caption;
        COLORREF text;
        COLORREF titleSeen;
        COLORREF disabledGlyph;
    } cases[] = {
        {"navy caption, white title", RGB(10, 36, 106), RGB(255, 255, 255), RGB(255, 255, 255),
         CVrxPMenuGlyphs::greyColor},
        {"light blue caption, black title", RGB(50, 150, 250), RGB(0, 0, 0), RGB(0, 0, 0),
         CVrxPMenuGlyphs::darkGreyColor},
        {"mid grey caption, light grey title", RGB(128, 128, 128), RGB(200, 200, 200), RGB(0, 0, 0),
         CVrxPMenuGlyphs::darkGreyColor},
        {"darker grey caption, grey title", RGB(108, 108, 108), RGB(128, 128, 128), RGB(255, 255, 255),
         CVrxPMenuGlyphs::silverColor},
        {"pale caption, white title", RGB(240, 240, 240), RGB(255, 255, 255), RGB(0, 0, 0),
         CVrxPMenuGlyphs::greyColor},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The same colours go into the active and then the inactive slots of g, so either flag
        // must pick its own pair. Painting the caption first gives the button the background it is
        // judged against.
        for (BOOL bActive : {TRUE, FALSE})
        {
            (bActive ? g.colorActiveCaption : g.colorInactiveCaption) = c.caption;
            (bActive ? g.colorCaptionText : g.colorInactiveCaptionText) = c.text;
            TestCanvas canvas(60, 17, kBack);
            // The title colour is the return value. In the third row, for example, 200 grey on a
            // 128 grey caption comes back as black, while the white on navy of the first row is
            // kept.
            EXPECT_EQ(c.titleSeen, look.PaintBarCaption(&canvas.DC(), nullptr, bActive, CRect(0, 0, 60, 17), CRect()));
            EXPECT_EQ(c.caption, canvas.Pixel(30, 8));
            CVrxPMiniFrameTitleButton button(CVrxPMiniFrameTitleButton::hitPaneClose, FALSE);
            look.PaintCaptionButton(&canvas.DC(), &button, bActive, TRUE, FALSE, TRUE);
            EXPECT_GT(CountIn(canvas, CRect(0, 0, 15, 17), c.disabledGlyph), 0);
            EXPECT_GE(VrxPContrastRatio(c.disabledGlyph, c.caption), 1.5);
        }
    }
}

// White texts that lie on the desktop's shadow grey (the caption bar, an
// outlook page caption and its buttons, a toolbox page caption) keep it
// where the shadow is dark enough, and turn black on a light one.
TEST_F(BaseLookTest, LightTextsOnTheShadowReadOnAnyShadow)
{
    // The shadows lie on both sides of the switch: 64 and 128 grey keep the text white, 166 grey
    // and the pale one turn it black.
    const struct
    {
        const char* name;
        COLORREF shadow;
        COLORREF seen;
    } cases[] = {
        {"classic grey shadow", RGB(128, 128, 128), RGB(255, 255, 255)},
        {"dark shadow", RGB(64, 64, 64), RGB(255, 255, 255)},
        {"light grey shadow", RGB(166, 166, 166), RGB(0, 0, 0)},
        {"pale shadow", RGB(212, 208, 200), RGB(0, 0, 0)},
    };
    CVrxPVisualManagerXP xp(TRUE);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        g.colorWindow = g.colorBarLightEdge = RGB(255, 255, 255);
        // Both shadow colours are set, since the caption bar lies on colorBarShade while the
        // outlook button's text goes by colorShade.
        g.colorShade = g.colorBarShade = c.shadow;
        CVrxPCaptionBar captionBar;
        CVrxPToolBoxEx toolBox;
        CTasksPaneGroupItem page;
        page.pane = &toolBox;
        page.name = "WWWWWW";
        page.captionRect = CRect(0, 0, 160, 24);
        // A braced list needs elements of one type, hence the cast of the derived look's pointer.
        // Both looks are held to the same expectations.
        for (CVrxPVisualManager* pLook : {&look, static_cast<CVrxPVisualManager*>(&xp)})
        {
            EXPECT_EQ(c.seen, pLook->QueryCaptionBarTextColor(&captionBar));
            TestCanvas caption(60, 20, kBack);
            COLORREF colorCaption = kBack;
            pLook->PaintOutlookPageCaption(&caption.DC(), CRect(0, 0, 60, 20), &colorCaption);
            EXPECT_EQ(c.seen, colorCaption);
            TestCanvas toolBoxCaption(160, 24, kBack);
            pLook->PaintTaskGroupCaption(&toolBoxCaption.DC(), &page, FALSE, FALSE, FALSE);
            EXPECT_GT(CountIn(toolBoxCaption, CRect(0, 0, 160, 24), c.seen), 20);
        }
        CVrxPOutlookButton button;
        EXPECT_EQ(c.seen, look.QueryButtonTextColor(&button, 0)) << "an outlook button on the pane's shadow";
    }
}

TEST_F(BaseLookTest, PinGlyphFollowsTheAutoHideState)
{
    // State 0: pinned; any other: hidden at its side.
    CVrxPMiniFrameTitleButton pin(CVrxPMiniFrameTitleButton::hitPin, FALSE);
    TestCanvas in(15, 17, kBack);
    look.PaintCaptionButton(&in.DC(), &pin, FALSE, TRUE, 0, FALSE);
    TestCanvas out(15, 17, kBack);
    look.PaintCaptionButton(&out.DC(), &pin, FALSE, TRUE, 1, FALSE);
    const CRect inside(2, 2, 13, 15);
    EXPECT_GT(CountIn(in, inside, kGlyphBlack), 4);
    EXPECT_GT(CountIn(out, inside, kGlyphBlack), 4);
    // Both pins have black pixels, so counting them would not tell the two apart; the pictures are
    // compared pixel by pixel.
    int nDifferent = 0;
    for (int y = 2; y < 15; y++)
        for (int x = 2; x < 13; x++)
            nDifferent += in.Pixel(x, y) != out.Pixel(x, y);
    EXPECT_GT(nDifferent, 4) << "pinned and hidden pins differ";
}

// SC_MAXIMIZE is not one of the three and must leave the 16 x 14 canvas whole. That is why
// SC_CLOSE can be painted on the same canvas: a changed pixel then comes from the close button.
TEST_F(BaseLookTest, MdiControlButtonsDrawOnlyTheirThreeCommands)
{
    TestCanvas canvas(16, 14, kBack);
    look.PaintMdiControlButton(&canvas.DC(), CRect(0, 0, 16, 14), SC_MAXIMIZE, 0, FALSE);
    EXPECT_EQ(16 * 14, CountIn(canvas, CRect(0, 0, 16, 14), kBack));
    look.PaintMdiControlButton(&canvas.DC(), CRect(0, 0, 16, 14), SC_CLOSE, 0, FALSE);
    EXPECT_LT(CountIn(canvas, CRect(0, 0, 16, 14), kBack), 16 * 14);
}

// The last rectangle holds four border widths, not a place: 4 pixels on each side, so column 4 is
// the first that stays untouched. From the outside come a ring, an edge line and the face. Dock
// mode 1 or 2 colours the ring, and on the right side also the inner column 28, which is the shade
// in mode 0.
TEST_F(BaseLookTest, MiniFrameBorderRingShowsThePendingDock)
{
    struct Case
    {
        int mode;
        COLORREF ring;
    };
    const Case cases[] = {{0, g.colorBarFace}, {1, RGB(127, 0, 0)}, {2, RGB(0, 0, 127)}};
    for (const Case& c : cases)
    {
        TestCanvas canvas(30, 30, kBack);
        CVrxPMiniFrameWnd frame;
        frame.pendingDockMode = c.mode;
        look.PaintMiniFrameBorder(&canvas.DC(), &frame, CRect(0, 0, 30, 30), CRect(4, 4, 4, 4));
        EXPECT_EQ(c.ring, canvas.Pixel(0, 10)) << "mode " << c.mode;
        EXPECT_EQ(g.colorBarDarkShade, canvas.Pixel(29, 10));
        EXPECT_EQ(g.colorBarLightEdge, canvas.Pixel(1, 10));
        EXPECT_EQ(c.mode == 0 ? g.colorBarShade : c.ring, canvas.Pixel(28, 10));
        EXPECT_EQ(g.colorBarFace, canvas.Pixel(2, 10)) << "the rest of the border is face";
        EXPECT_EQ(g.colorBarFace, canvas.Pixel(3, 10));
        EXPECT_EQ(kBack, canvas.Pixel(4, 10));
    }
}

// VrxPAlphaDrawing is a global switch, so it is on just for the paint call and cleared before the
// checks. Of the 15 columns, 0 stays free, 1 and 2 hold the sunken frame on the left, 12 and 13 on
// the right, and 3 to 11 are the inside, 9 x 9 = 81 pixels with the rows.
TEST_F(BaseLookTest, CheckBoxStates)
{
    struct Case
    {
        int state;
        BOOL enabled;
        BOOL glass;
    };
    const Case cases[] = {{0, TRUE, FALSE}, {1, TRUE, FALSE}, {2, TRUE, FALSE}, {0, FALSE, FALSE}, {2, TRUE, TRUE}};
    for (const Case& c : cases)
    {
        TestCanvas canvas(15, 15, kBack);
        VrxPAlphaDrawing = c.glass;
        look.PaintCheckBox(&canvas.DC(), CRect(0, 0, 15, 15), c.state, FALSE, FALSE, c.enabled);
        VrxPAlphaDrawing = 0;
        const CRect inner(3, 3, 12, 12);
        const COLORREF fill = c.enabled ? g.colorWindow : g.colorBarFace;
        if (c.glass)
        {
            EXPECT_EQ(g.colorBarShade, canvas.Pixel(1, 7)) << "glass: one alpha frame";
            EXPECT_EQ(0, CountIn(canvas, inner, g.colorButtonText)) << "glass: no hatch";
            // The glass form has a single frame line, so the checks of the two-line frame below do
            // not apply to it.
            continue;
        }
        EXPECT_EQ(kBack, canvas.Pixel(0, 7));
        EXPECT_EQ(g.colorBarDarkShade, canvas.Pixel(1, 7));
        EXPECT_EQ(g.colorBarLightEdge, canvas.Pixel(13, 7));
        EXPECT_EQ(g.colorBarShade, canvas.Pixel(2, 7));
        EXPECT_EQ(g.colorBarLight, canvas.Pixel(12, 7));
        const int nFill = CountIn(canvas, inner, fill);
        switch (c.state)
        {
        case 0:
            EXPECT_EQ(inner.Width() * inner.Height(), nFill);
            break;
        case 1:
            EXPECT_GT(CountIn(canvas, inner, kGlyphBlack), 4) << "check mark";
            break;
        case 2:
            EXPECT_GT(CountIn(canvas, CRect(4, 4, 11, 11), g.colorButtonText), 4) << "hatch";
            EXPECT_GT(CountIn(canvas, CRect(4, 4, 11, 11), fill), 4) << "a hatch, not a solid mark";
            break;
        }
    }
}

// In the table 0x11 sinks the first half and greys the arrows, 0x2 sinks the second half, and 0x3,
// with both low bits set, sinks neither.
TEST_F(BaseLookTest, SpinFlagsPressAHalfAndGreyTheArrows)
{
    struct Case
    {
        UINT flags;
        BOOL firstSunken;
        BOOL grey;
    };
    const Case cases[] = {{0x0, FALSE, FALSE}, {0x3, FALSE, FALSE}, {0x11, TRUE, TRUE}, {0x2, FALSE, FALSE}};
    for (const Case& c : cases)
    {
        TestCanvas canvas(15, 20, kBack);
        look.PaintSpinButton(&canvas.DC(), CRect(0, 0, 15, 20), c.flags, FALSE, nullptr);
        // Deflated (1, 1, 14, 19): the first half is (1, 1, 14, 10), the
        // second (1, 11, 14, 19).
        EXPECT_EQ(c.firstSunken ? g.colorBarShade : g.colorBarLightEdge, canvas.Pixel(1, 5)) << c.flags;
        EXPECT_EQ(c.firstSunken ? g.colorBarLightEdge : g.colorBarShade, canvas.Pixel(13, 5)) << c.flags;
        const BOOL bSecondSunken = c.flags == 0x2;
        EXPECT_EQ(bSecondSunken ? g.colorBarShade : g.colorBarLightEdge, canvas.Pixel(1, 15)) << c.flags;
        EXPECT_EQ(g.colorBarFace, canvas.Pixel(7, 10)) << "one row between the halves stays uncovered";
        // The two areas leave out the edges and the free row 10, so what is counted is the two
        // arrows: rows 2 to 8 for the first and 12 to 17 for the second.
        const int nBlack =
            CountIn(canvas, CRect(2, 2, 13, 9), kGlyphBlack) + CountIn(canvas, CRect(2, 12, 13, 18), kGlyphBlack);
        const int nGrey = CountIn(canvas, CRect(2, 2, 13, 9), CVrxPMenuGlyphs::greyColor) +
                          CountIn(canvas, CRect(2, 12, 13, 18), CVrxPMenuGlyphs::greyColor);
        if (c.grey)
        {
            EXPECT_EQ(0, nBlack);
            EXPECT_GT(nGrey, 4);
        }
        else
        {
            EXPECT_GT(nBlack, 4);
        }
    }
}

// The rectangle comes back reduced by the rings drawn: one for a button that is neither
// highlighted nor pushed, leaving (1, 1, 19, 19), and two otherwise, leaving (2, 2, 18, 18).
// Exactly one of the flags gives an outer ring in the bar face; both together give a dark corner.
TEST_F(BaseLookTest, PushButtonFrameShrinksByTheRingsDrawn)
{
    struct Case
    {
        BOOL highlighted;
        BOOL pushed;
        int shrink;
        COLORREF corner;
    };
    const Case cases[] = {{TRUE, TRUE, 2, g.colorBarDarkShade},
                          {FALSE, FALSE, 1, g.colorBarLightEdge},
                          {TRUE, FALSE, 2, g.colorBarFace},
                          {FALSE, TRUE, 2, g.colorBarFace}};
    for (const Case& c : cases)
    {
        TestCanvas canvas(20, 20, kBack);
        CRect rect(0, 0, 20, 20);
        look.PaintPushButtonFrame(&canvas.DC(), &rect, c.highlighted, c.pushed);
        EXPECT_EQ(CRect(c.shrink, c.shrink, 20 - c.shrink, 20 - c.shrink), rect);
        EXPECT_EQ(c.corner, canvas.Pixel(0, 0));
    }
}

// The window colour needs hot and not disabled, in the glass form too. Otherwise the face is
// lightened, seen as a colour that differs from the bar face while no channel is darker; glass
// leaves the plain face.
TEST_F(BaseLookTest, ARibbonEditIsLightenedFaceUnlessHotAndEnabledAndKeepsItsColours)
{
    struct Case
    {
        BOOL hot;
        BOOL disabled;
        BOOL glass;
    };
    const Case cases[] = {{FALSE, FALSE, FALSE}, {TRUE, FALSE, FALSE}, {TRUE, TRUE, FALSE},
                          {FALSE, FALSE, TRUE},  {TRUE, FALSE, TRUE}};
    for (const Case& c : cases)
    {
        TestCanvas canvas(40, 20, kBack);
        // Three odd values that the look could change through the pointers; they are checked at
        // the end to have come back as they went in.
        COLORREF text = RGB(1, 1, 1), selection = RGB(2, 2, 2), selectedText = RGB(3, 3, 3);
        VrxPAlphaDrawing = c.glass;
        look.PaintRibbonEdit(&canvas.DC(), nullptr, CRect(2, 2, 38, 18), c.hot, FALSE, c.disabled, &text, &selection,
                             &selectedText);
        VrxPAlphaDrawing = 0;
        const COLORREF inside = canvas.Pixel(20, 10);
        const BOOL window = c.hot && !c.disabled;
        if (window)
        {
            EXPECT_EQ(g.colorWindow, inside) << c.hot << c.disabled << c.glass;
        }
        else if (c.glass)
        {
            EXPECT_EQ(g.colorBarFace, inside) << "glass: no lightening";
        }
        else
        {
            EXPECT_NE(g.colorBarFace, inside) << c.hot << c.disabled;
            EXPECT_GE(GetRValue(inside), GetRValue(g.colorBarFace));
            EXPECT_GE(GetGValue(inside), GetGValue(g.colorBarFace));
            EXPECT_GE(GetBValue(inside), GetBValue(g.colorBarFace));
        }
        EXPECT_EQ(kBack, canvas.Pixel(1, 10));
        EXPECT_EQ(RGB(1, 1, 1), text);
        EXPECT_EQ(RGB(2, 2, 2), selection);
        EXPECT_EQ(RGB(3, 3, 3), selectedText);
    }
}

// The box is the element's rectangle (2, 2, 38, 18), so its ring shows at column 2 and at row 17,
// the last inside it, and column 1 stays background. A dropped-down edit is filled with the window
// colour just as a highlighted one is.
TEST_F(BaseLookTest, ARibbonEditsFaceIsItsBoxInAShadowRing)
{
    struct Case
    {
        BOOL hot;
        BOOL open;
        BOOL window;
    };
    for (const Case& c : {Case{FALSE, FALSE, FALSE}, Case{TRUE, FALSE, TRUE}, Case{FALSE, TRUE, TRUE}})
    {
        TestCanvas canvas(40, 20, kBack);
        CVrxPRibbonEdit edit;
        edit.SetElementRect(CRect(2, 2, 38, 18));
        edit.SetHighlighted(c.hot);
        edit.SetDroppedDown(c.open);
        EXPECT_EQ(static_cast<COLORREF>(-1), look.PaintRibbonButtonFace(&canvas.DC(), &edit));
        EXPECT_EQ(g.colorBarShade, canvas.Pixel(2, 10)) << c.hot << c.open;
        EXPECT_EQ(g.colorBarShade, canvas.Pixel(20, 17)) << c.hot << c.open;
        EXPECT_EQ(c.window, canvas.Pixel(20, 10) == g.colorWindow) << c.hot << c.open;
        EXPECT_NE(kBack, canvas.Pixel(20, 10)) << "lightened when idle";
        EXPECT_EQ(kBack, canvas.Pixel(1, 10));
    }
}

TEST_F(BaseLookTest, ContextColoursFillTabsAndCaptionsAndSeparatorsFollowTheRibbonsValue)
{
    const COLORREF context = look.QueryRibbonContextColor(2);
    ASSERT_NE(static_cast<COLORREF>(-1), context);
    struct Case
    {
        int context;
        int separator;
        COLORREF fill;
        COLORREF line;
    };
    // The separator is the last of the 60 columns, 59, and the fill stops before it: with a value
    // of 0 that column keeps the canvas colour, even on a context-coloured tab. A value of 40
    // gives the face scaled by 80, and 250 the face scaled by 10.
    const Case cases[] = {{0, 0, g.colorBarFace, kBack},
                          {2, 0, context, kBack},
                          {0, 40, g.colorBarFace, CVrxPPainter::ScaleColor(g.colorBarFace, 80)},
                          {0, 250, g.colorBarFace, CVrxPPainter::ScaleColor(g.colorBarFace, 10)}};
    for (const Case& c : cases)
    {
        CVrxPRibbonBar bar;
        bar.SetTabSeparatorValue(c.separator);
        CVrxPRibbonCategory category(_T("Design"));
        // The paint call gets just the tab, so the look has to find the separator value and the
        // context colour by way of the category.
        category.SetRibbonBar(&bar);
        category.SetContextColor(c.context);
        category.GetTab().SetElementRect(CRect(0, 0, 60, 30));
        TestCanvas canvas(60, 30, kBack);
        EXPECT_EQ(g.colorBarText, look.PaintRibbonCategoryTab(&canvas.DC(), &category.GetTab(), TRUE));
        EXPECT_EQ(c.fill, canvas.Pixel(30, 15)) << c.context << " " << c.separator;
        EXPECT_EQ(c.line, canvas.Pixel(59, 15)) << c.context << " " << c.separator;
    }

    CVrxPRibbonButton caption;
    caption.SetElementRect(CRect(0, 0, 60, 30));
    TestCanvas plain(60, 30, kBack);
    EXPECT_EQ(g.colorBarText, look.PaintRibbonContextTabBackground(&plain.DC(), &caption));
    EXPECT_EQ(kBack, plain.Pixel(30, 15)) << "no context, no fill";
    caption.SetContextColor(2);
    TestCanvas tinted(60, 30, kBack);
    look.PaintRibbonContextTabBackground(&tinted.DC(), &caption);
    EXPECT_EQ(context, tinted.Pixel(30, 15));
}

// An ordinary checked button gets the halftone when halftoneCheckedButtons is on, the button is
// not highlighted and customise mode is off; each of the three middle rows breaks one of these. A
// checked menu item gets it even with the setting off.
TEST_F(BaseLookTest, CheckedButtonsGetTheHalftoneOnlyWhereTheRulesSay)
{
    CVrxPToolBar toolbar;
    CVrxPPopupMenuBar popup;
    CVrxPToolbarButton plain(1, -1);
    plain.parent = &toolbar;
    plain.style = CVrxPToolbarButton::styleChecked;
    CVrxPToolbarMenuButton item;
    item.parent = &popup;
    item.style = CVrxPToolbarButton::styleChecked;
    struct Case
    {
        CVrxPToolbarButton* button;
        int state;
        BOOL halftoneChecked;
        BOOL customize;
        BOOL filled;
    };
    const Case cases[] = {{&plain, 0, TRUE, FALSE, TRUE},
                          {&plain, CVrxPVisualManager::stateHighlighted, TRUE, FALSE, FALSE},
                          {&plain, 0, TRUE, TRUE, FALSE},
                          {&plain, 0, FALSE, FALSE, FALSE},
                          {&item, 0, FALSE, FALSE, TRUE}};
    for (const Case& c : cases)
    {
        TestCanvas canvas(20, 20, kBack);
        look.halftoneCheckedButtons = c.halftoneChecked;
        CVrxPToolBar::customizeMode = c.customize;
        look.PaintButtonFace(&canvas.DC(), c.button, CRect(0, 0, 20, 20), c.state);
        CVrxPToolBar::customizeMode = FALSE;
        EXPECT_EQ(kBack, canvas.Pixel(1, 1)) << "deflated by two borders";
        EXPECT_EQ(c.filled, canvas.Pixel(10, 10) != kBack);
    }
}

// Short edges lie within one dash; a long one shows the pen's gaps.
TEST_F(BaseLookTest, SortArrowEdgesAreDashed)
{
    // The bottom edge lies in row 8, the rectangle's bottom and so one below its last row; the
    // canvas has 10 rows to hold it. Its 10 pixels fit into one dash and come out whole.
    TestCanvas canvas(12, 10, kBack);
    CVrxPHeaderCtrl header;
    CRect rect(0, 0, 10, 8);
    look.PaintHeaderSortArrow(&header, &canvas.DC(), &rect, TRUE);
    EXPECT_EQ(10, CountIn(canvas, CRect(0, 8, 10, 9), g.colorBarLightEdge));
    EXPECT_GT(CountIn(canvas, CRect(0, 0, 5, 8), g.colorBarDarkShade), 4) << "the dark left edge";
    EXPECT_EQ(0, CountIn(canvas, CRect(6, 0, 12, 8), g.colorBarDarkShade));

    // At 90 pixels the edge is longer than one dash. The limits ask for some gaps but more than
    // half of the row in colour, without fixing the dash length.
    TestCanvas wide(100, 10, kBack);
    CRect rectWide(0, 0, 90, 8);
    look.PaintHeaderSortArrow(&header, &wide.DC(), &rectWide, TRUE);
    const int nBottom = CountIn(wide, CRect(0, 8, 90, 9), g.colorBarLightEdge);
    EXPECT_LT(nBottom, 90) << "gaps between the dashes";
    EXPECT_GT(nBottom, 45);
}

// A shortened menu's show-all item only lightens while hot.
TEST_F(BaseLookTest, TheShowAllItemLightensOnlyWhenHot)
{
    // Checked on purpose: an ordinary checked button would get the halftone in state 0, and this
    // class must not. The 100 grey background leaves room for the lightening to show.
    CVrxPShowAllButton showAll;
    showAll.style = CVrxPToolbarButton::styleChecked;
    for (const int nState : {0, int(CVrxPVisualManager::statePressed), int(CVrxPVisualManager::stateHighlighted)})
    {
        TestCanvas canvas(20, 20, RGB(100, 100, 100));
        look.PaintButtonFace(&canvas.DC(), &showAll, CRect(0, 0, 20, 20), nState);
        const COLORREF middle = canvas.Pixel(10, 10);
        if (nState == CVrxPVisualManager::stateHighlighted)
            EXPECT_GT(GetRValue(middle), 100) << "lightened";
        else
            EXPECT_EQ(RGB(100, 100, 100), middle) << "state " << nState << ": no halftone, nothing";
    }
}

// In customise mode a button is grey when it cannot be edited.
TEST_F(BaseLookTest, InCustomiseModeTextIsGreyWhereEditingIsNotAllowed)
{
    // Both answers are taken while customise mode is on, and the static is cleared before they are
    // judged. The editable button is disabled, yet its text is not grey in that mode; the chevron
    // is not marked disabled and is grey all the same.
    CVrxPToolBar toolbar;
    CVrxPToolbarButton editable(1, -1);
    editable.parent = &toolbar;
    editable.style = CVrxPToolbarButton::styleDisabled;
    CCustomizeButton chevron;
    chevron.parent = &toolbar;
    CVrxPToolBar::customizeMode = TRUE;
    const COLORREF editableText = look.QueryButtonTextColor(&editable, 0);
    const COLORREF chevronText = look.QueryButtonTextColor(&chevron, 0);
    CVrxPToolBar::customizeMode = FALSE;
    EXPECT_NE(g.colorGrayText, editableText) << "disabled, but editable in customise mode";
    EXPECT_EQ(g.colorGrayText, chevronText);
    EXPECT_EQ(g.colorGrayText, look.QueryButtonTextColor(&editable, 0)) << "outside it: disabled";
}

// A floating toolbar's caption is always the active one, for a toolbar of
// any kind.
TEST_F(BaseLookTest, AFloatingToolbarsCaptionIsAlwaysActive)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    CVrxPToolBar toolbar;
    ASSERT_TRUE(toolbar.CreateWithDefaultStyle(&owner, CBRS_ALIGN_TOP, 0xE800));
    CVrxPBaseToolBar baseToolbar;
    ASSERT_TRUE(baseToolbar.Create(nullptr, WS_CHILD | CBRS_ALIGN_TOP, CRect(0, 0, 100, 20), &owner, 0xE801, 0));
    // Two toolbar classes through their common base, so that the rule cannot hang on CVrxPToolBar
    // alone. Both frames are painted with the last argument FALSE, as inactive, and must still get
    // the active caption and its text colour.
    CVrxPControlBar* bars[] = {&toolbar, &baseToolbar};
    for (CVrxPControlBar* pBar : bars)
    {
        CVrxPMiniFrameWnd* pFrame = new CVrxPMiniFrameWnd;
        ASSERT_TRUE(pFrame->CreateForBar(pBar, &owner, CRect(10, 10, 110, 50)));
        TestCanvas canvas(40, 10, kBack);
        const COLORREF text = look.PaintMiniFrameCaption(&canvas.DC(), CRect(0, 0, 40, 10), pFrame, FALSE);
        EXPECT_EQ(g.colorActiveCaption, canvas.Pixel(20, 5)) << pBar->GetRuntimeClass()->m_lpszClassName;
        EXPECT_EQ(g.colorCaptionText, text);
        pFrame->DestroyWindow();
    }
    // Without a toolbar inside, an inactive frame looks inactive.
    TestCanvas plain(40, 10, kBack);
    look.PaintMiniFrameCaption(&plain.DC(), CRect(0, 0, 40, 10), nullptr, FALSE);
    EXPECT_EQ(g.colorInactiveCaption, plain.Pixel(20, 5));
    baseToolbar.DestroyWindow();
    toolbar.DestroyWindow();
    owner.DestroyWindow();
}

// Sets the tab window's fields directly, without creating a window: two tabs, the first active, in
// an area of 100 x 20 at the top, style 0. The base SetUp runs first for colours and glyphs. Tests
// change single fields from here, so a test lists just what differs.
class TabLookTest : public BaseLookTest
{
protected:
    void SetUp() override
    {
        BaseLookTest::SetUp();
        tabs.styleCode = 0;
        tabs.location = CVrxPBaseTabWnd::TabsAtTop;
        tabs.tabArea = CRect(0, 0, 100, 20);
        tabs.tabAreaHeight = 20;
        tabs.tabs.resize(2);
        tabs.activeTab = 0;
    }
    CVrxPBaseTabWnd tabs;
};

// The area ends at 100: a tab from 95 shows 5 pixels and is left out, one from 50 to 95 is
// painted. The first call must leave the canvas whole, so the second can use it.
TEST_F(TabLookTest, ThreeDTabThatShowsLessThanTenPixelsIsNotDrawn)
{
    TestCanvas canvas(160, 24, kBack);
    look.PaintTab(&canvas.DC(), CRect(95, 0, 140, 20), 1, FALSE, &tabs);
    EXPECT_EQ(160 * 24, CountIn(canvas, CRect(0, 0, 160, 24), kBack));
    look.PaintTab(&canvas.DC(), CRect(50, 0, 95, 20), 1, FALSE, &tabs);
    EXPECT_LT(CountIn(canvas, CRect(0, 0, 160, 24), kBack), 160 * 24);
}

// Both tabs use the rectangle (10, 2, 50, 20), whose right edge is drawn in column 50 itself. The
// active outline runs down to row 20 and the inactive one to row 19. Below the active tab lies a
// band, sampled at row 21, so the canvas has 24 rows to show it.
TEST_F(TabLookTest, ActiveTopTabOutlineReachesTheBottomAndJoinsThePage)
{
    TestCanvas active(60, 24, kBack);
    look.PaintTab(&active.DC(), CRect(10, 2, 50, 20), 0, TRUE, &tabs);
    TestCanvas inactive(60, 24, kBack);
    look.PaintTab(&inactive.DC(), CRect(10, 2, 50, 20), 1, FALSE, &tabs);
    EXPECT_EQ(g.colorBarDarkShade, active.Pixel(50, 20));
    EXPECT_EQ(g.colorBarDarkShade, inactive.Pixel(50, 19));
    EXPECT_EQ(kBack, inactive.Pixel(50, 20)) << "an inactive tab stops one pixel above";
    EXPECT_EQ(g.colorBarShade, active.Pixel(49, 10)) << "the second, shadow line inside the dark edge";
    EXPECT_EQ(g.colorBarLightEdge, active.Pixel(10, 10)) << "highlight on the left";
    EXPECT_EQ(g.colorBarLightEdge, active.Pixel(30, 2)) << "and along the top";
    EXPECT_EQ(g.colorBarFace, active.Pixel(30, 21)) << "the band under the active tab";
    EXPECT_EQ(kBack, inactive.Pixel(30, 21));
    EXPECT_EQ(kBack, active.Pixel(30, 10)) << "no fill without a colour or fillPlainTabs";
}

TEST_F(TabLookTest, ColouredTabsFillTheirInteriorAndTheAreaFill)
{
    tabs.tabs[0].color = RGB(10, 200, 30);
    TestCanvas canvas(60, 24, kBack);
    look.PaintTab(&canvas.DC(), CRect(10, 2, 50, 20), 0, TRUE, &tabs);
    EXPECT_EQ(RGB(10, 200, 30), canvas.Pixel(30, 10));
    EXPECT_EQ(RGB(10, 200, 30), canvas.Pixel(30, 21)) << "the band takes the tab's colour";
    EXPECT_TRUE(look.PaintTabAreaColorFill(&canvas.DC(), CRect(0, 0, 5, 5), &tabs));
    // The area fill goes by the active tab. Tab 1 has no colour, so once it is active the answer
    // is FALSE, though tab 0 is still coloured.
    tabs.activeTab = 1;
    EXPECT_FALSE(look.PaintTabAreaColorFill(&canvas.DC(), CRect(0, 0, 5, 5), &tabs));
}

TEST_F(TabLookTest, TabColoursFollowTheWindowsColourSet)
{
    // Six colours and two brushes come back through the pointers. The brushes are members of g,
    // lent and not created, so they are compared by address and a caller must not delete them.
    COLORREF shadow, text, highlight, face, dark, light;
    CBrush* pFace = nullptr;
    CBrush* pDark = nullptr;
    tabs.styleCode = 5;
    look.QueryTabColors(&tabs, &shadow, &text, &highlight, &face, &dark, &light, &pFace, &pDark);
    EXPECT_EQ(g.colorBarShade, highlight) << "code 5 highlights in the shadow colour";
    EXPECT_EQ(&g.brushBarFace, pFace);
    tabs.styleCode = 4;
    tabs.buttonColors = TRUE;
    // The active tab's own colour replaces the face colour, but the brush stays the one for the
    // button face, so the two need not match.
    tabs.tabs[0].color = RGB(9, 9, 9);
    look.QueryTabColors(&tabs, &shadow, &text, &highlight, &face, &dark, &light, &pFace, &pDark);
    EXPECT_EQ(RGB(9, 9, 9), face);
    EXPECT_EQ(g.colorLightEdge, highlight);
    EXPECT_EQ(&g.brushFace, pFace);
    EXPECT_EQ(&g.brushDarkShade, pDark);
}

// A shaped tab's fill keeps to its outline wherever the caller put the
// viewport's origin.
TEST_F(TabLookTest, AShapedTabIsTheSameUnderAMovedViewportOrigin)
{
    // The painting is compared under an origin moved by (37, 11), for 3 styles x 2 locations x 2
    // tabs = 12 cases. GDI takes clip regions in device units while drawing follows the origin, so
    // a clip built from the tab's own coordinates alone would part from its outline. The two tabs
    // differ in colour so that a stray fill is seen.
    tabs.tabs[0].color = RGB(10, 200, 30);
    tabs.tabs[1].color = RGB(200, 40, 90);
    for (int nStyle : {4, 5, 6})
        for (CVrxPBaseTabWnd::TabLocation location : {CVrxPBaseTabWnd::TabsAtTop, CVrxPBaseTabWnd::TabsAtBottom})
            for (int nIndex : {0, 1})
            {
                tabs.styleCode = nStyle;
                tabs.location = location;
                EXPECT_EQ(0, TestCanvas::DifferencesAtMovedOrigin(120, 24, kBack, CPoint(37, 11), [&](CDC& dc) {
                    look.PaintTab(&dc, CRect(10, 2, 70, 20), nIndex, nIndex == 0, &tabs);
                })) << "style " << nStyle << ", location " << location << ", tab " << nIndex;
            }
}

TEST_F(TabLookTest, LabelNarrowerThanTheImageAndMarginsIsNotDrawn)
{
    tabs.tabs[0].label = "MMMM";
    tabs.tabs[0].icon = ::LoadIcon(NULL, IDI_APPLICATION);
    tabs.imageSize = CSize(16, 16);
    TestCanvas canvas(60, 24, kBack);
    // One pixel narrower than the image with a margin on both sides; neither the icon nor the text
    // may be drawn then.
    look.PaintTabLabel(&canvas.DC(), CRect(0, 0, 16 + 2 * CVrxPBaseTabWnd::TabImageMargin - 1, 20), 0, TRUE, &tabs,
                       kGlyphBlack);
    EXPECT_EQ(60 * 24, CountIn(canvas, CRect(0, 0, 60, 24), kBack));
}
// A flat tab's label lies in the tab less its outline's rows: one at the
// bottom for tabs at the bottom; one at the top and two at the left for
// tabs at the top.
TEST_F(TabLookTest, AFlatTabsLabelLiesInsideItsOutline)
{
    tabs.styleCode = 1;
    tabs.tabs[0].label = "W";
    const CRect rect(10, 2, 51, 22);
    struct Case
    {
        const char* name;
        CVrxPBaseTabWnd::TabLocation location;
        CRect label;
    };
    const Case cases[] = {{"top", CVrxPBaseTabWnd::TabsAtTop, CRect(12, 3, 51, 22)},
                          {"bottom", CVrxPBaseTabWnd::TabsAtBottom, CRect(10, 2, 51, 21)}};
    // The label on the white of the tab's default fill, so that its
    // smoothed edges blend alike.
    const COLORREF white = RGB(255, 255, 255);
    // Three pictures are made: the whole tab, the label alone in the rectangle the tab should give
    // it, and the label in the full rectangle. Black pixels of the first two must agree, and the
    // third must differ from the second, since otherwise the comparison would pass without the
    // shrinking.
    for (const Case& c : cases)
    {
        tabs.location = c.location;
        TestCanvas byTab(70, 26, kBack);
        // PaintTab takes no text colour, so the label's colour has to come from the DC; the label
        // calls below get it as an argument.
        byTab.DC().SetTextColor(kGlyphBlack);
        look.PaintTab(&byTab.DC(), rect, 0, FALSE, &tabs);
        TestCanvas byLabel(70, 26, white);
        look.PaintTabLabel(&byLabel.DC(), c.label, 0, FALSE, &tabs, kGlyphBlack);
        TestCanvas unshrunk(70, 26, white);
        look.PaintTabLabel(&unshrunk.DC(), rect, 0, FALSE, &tabs, kGlyphBlack);
        // Clear of the outline: its slanted sides run half the tab area's height in.
        const CRect inside(rect.left + 11, rect.top + 3, rect.right - 11, rect.bottom - 3);
        ASSERT_GT(CountIn(byLabel, inside, kGlyphBlack), 0) << c.name;
        int nDiffer = 0;
        for (int y = inside.top; y < inside.bottom; y++)
            for (int x = inside.left; x < inside.right; x++)
            {
                EXPECT_EQ(byLabel.Pixel(x, y) == kGlyphBlack, byTab.Pixel(x, y) == kGlyphBlack)
                    << c.name << " " << x << "," << y;
                nDiffer += byLabel.Pixel(x, y) != unshrunk.Pixel(x, y);
            }
        EXPECT_GT(nDiffer, 0) << c.name << ": the shrunk label must sit elsewhere";
    }
}

TEST_F(TabLookTest, SlantedTabFillsItsPolygonAndEdgesItsTop)
{
    // Code 5 at the top, rect (10, 0, 110, 20): the slant runs from (12, 20)
    // to (30, 2), the top edge from (34, 0) to (108, 0).
    tabs.styleCode = 5;
    tabs.tabArea = CRect(0, 0, 200, 20);
    TestCanvas active(200, 24, kBack);
    // On the slant x + y is 32, so at row 8 it passes column 24: (14, 8) lies outside and (60, 10)
    // well inside. The band under the tab starts at 10 + 3 = 13, so column 12 keeps the
    // background.
    look.PaintTab(&active.DC(), CRect(10, 0, 110, 20), 0, TRUE, &tabs);
    EXPECT_EQ(g.colorWindow, active.Pixel(60, 10)) << "an active slanted tab without a colour is window-coloured";
    EXPECT_EQ(kBack, active.Pixel(14, 8)) << "left of the slant";
    EXPECT_EQ(RGB(0, 0, 0), active.Pixel(60, 0)) << "the outline in the DC's pen";
    EXPECT_EQ(g.colorBarLightEdge, active.Pixel(60, 1)) << "the highlight inside the top edge";
    EXPECT_EQ(g.colorWindow, active.Pixel(60, 21)) << "the band joins the page";
    EXPECT_EQ(kBack, active.Pixel(12, 21)) << "code 5's band starts 3 pixels in";

    tabs.tabs[1].color = RGB(10, 200, 30);
    TestCanvas inactive(200, 24, kBack);
    look.PaintTab(&inactive.DC(), CRect(10, 0, 110, 20), 1, FALSE, &tabs);
    EXPECT_EQ(RGB(10, 200, 30), inactive.Pixel(60, 10));
    EXPECT_EQ(kBack, inactive.Pixel(60, 21)) << "no band under an inactive tab";
}

TEST_F(TabLookTest, SlantedBottomTabIsMirroredAndItsFootLiesUnderItsNeighbour)
{
    // Code 4 at the bottom: y := top + bottom - y - 1, so the far edge is row 19.
    tabs.styleCode = 4;
    tabs.location = CVrxPBaseTabWnd::TabsAtBottom;
    tabs.tabArea = CRect(0, 0, 200, 20);
    // With the formula above y becomes 19 - y, so the outline of the top row is found in row 19
    // and the highlight in row 18.
    TestCanvas canvas(200, 24, kBack);
    look.PaintTab(&canvas.DC(), CRect(10, 0, 110, 20), 1, FALSE, &tabs);
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(60, 19));
    EXPECT_EQ(g.colorBarLightEdge, canvas.Pixel(60, 18));
    EXPECT_EQ(g.colorFace, canvas.Pixel(60, 10)) << "slanted tabs are always filled";
    // The outline left of p4.x - 10 = 24 is covered by the previous tab.
    EXPECT_EQ(0, canvas.Count(CRect(0, 0, 24, 20), RGB(0, 0, 0)));
    EXPECT_GT(canvas.Count(CRect(24, 0, 34, 20), RGB(0, 0, 0)), 3);
    // The same rectangle painted as tab 0, which has no tab before it to cover the part left of
    // column 24.
    TestCanvas first(200, 24, kBack);
    look.PaintTab(&first.DC(), CRect(10, 0, 110, 20), 0, FALSE, &tabs);
    EXPECT_GT(first.Count(CRect(0, 0, 24, 20), RGB(0, 0, 0)), 3) << "the first shown tab shows its foot";
}

// Both calls use the same rectangle, 175 to 275 in an area that ends at 200; just the index
// differs. For tab 1 the sum 175 + 20 + 10 = 205 exceeds 200, while tab 0 is spared the foot's 20
// and 175 + 10 = 185 fits. What is drawn is then cut off at the area's right edge.
TEST_F(TabLookTest, CodeFourTabNeedsItsFootsWidthMoreToBeDrawn)
{
    tabs.styleCode = 4;
    tabs.tabArea = CRect(0, 0, 200, 20);
    // 200 < 175 + 20 + 10: an inactive later tab is left out, the first is not.
    TestCanvas canvas(300, 24, kBack);
    look.PaintTab(&canvas.DC(), CRect(175, 0, 275, 20), 1, FALSE, &tabs);
    EXPECT_EQ(300 * 24, canvas.Count(CRect(0, 0, 300, 24), kBack));
    look.PaintTab(&canvas.DC(), CRect(175, 0, 275, 20), 0, FALSE, &tabs);
    EXPECT_LT(canvas.Count(CRect(0, 0, 300, 24), kBack), 300 * 24);
    EXPECT_EQ(0, canvas.Count(CRect(201, 0, 300, 24), RGB(0, 0, 0))) << "clipped at the tab area";
}

// The step at row y is y / 2 pixels: row 1 gives 0, so the side is at column 10, and row 7 gives
// 3, so it is at column 13 with 12 outside. These tabs are filled even without a colour of their
// own, with the button face, or with the window colour when active.
TEST_F(TabLookTest, SteppedTabOutlinesItsStepsInTheShadowColour)
{
    // Code 6, tabs at the bottom, rect (10, 0, 70, 20): the sides step in
    // one pixel per two rows, the far edge lies at the rect's bottom.
    tabs.styleCode = 6;
    tabs.location = CVrxPBaseTabWnd::TabsAtBottom;
    TestCanvas inactive(80, 24, kBack);
    look.PaintTab(&inactive.DC(), CRect(10, 0, 70, 20), 1, FALSE, &tabs);
    EXPECT_EQ(g.colorBarShade, inactive.Pixel(40, 20)) << "the far edge";
    EXPECT_EQ(g.colorBarShade, inactive.Pixel(10, 1)) << "the left side starts at the rect's left";
    EXPECT_EQ(g.colorBarShade, inactive.Pixel(13, 7)) << "three steps in by row 7";
    EXPECT_EQ(kBack, inactive.Pixel(12, 7)) << "outside the step";
    EXPECT_EQ(g.colorFace, inactive.Pixel(40, 10)) << "an inactive plain tab in the button face";
    TestCanvas active(80, 24, kBack);
    look.PaintTab(&active.DC(), CRect(10, 0, 70, 20), 0, TRUE, &tabs);
    EXPECT_EQ(g.colorWindow, active.Pixel(40, 10)) << "the active one in the window colour";

    // Code 7 is drawn here with the same steps turned over: 0 + 20 - 7 = 13, so the point found at
    // row 7 above lies at row 13, and the far edge moves from row 20 to row 0.
    tabs.styleCode = 7;
    tabs.location = CVrxPBaseTabWnd::TabsAtTop;
    TestCanvas top(80, 24, kBack);
    look.PaintTab(&top.DC(), CRect(10, 0, 70, 20), 1, FALSE, &tabs);
    EXPECT_EQ(g.colorBarShade, top.Pixel(40, 0)) << "mirrored: the far edge at the top";
    EXPECT_EQ(g.colorBarShade, top.Pixel(13, 13)) << "y := top + bottom - y";
    EXPECT_EQ(g.colorFace, top.Pixel(40, 10));
}
} // namespace
