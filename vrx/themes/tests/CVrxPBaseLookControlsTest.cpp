// Pixel probes of the base look's menu pieces, toolbar control borders,
// grid parts, calculator and browse buttons, from the colours and offsets
// each operation is defined with.

#include "themes/CVrxPVisualManager.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPContrast.h"
#include "foundation/tests/TestCanvas.h"
#include "panes/CVrxPButton.h"
#include "panes/CVrxPGridCtrl.h"
#include "themes/tests/LookTestBackground.h"
#include "toolbars/CVrxPToolbarButton.h"

#include <string>

#include <gtest/gtest.h>

namespace
{
// Each test gets a new fixture, so settings changed on the look, such as flatButtons, do not reach
// the next test. The colours are a reference to the shared globals, so expectations read them as
// they stand when the test body runs.
class BaseLookControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The expected colours are the machine's own rather than literals, so they are refreshed
        // before a test compares anything with them.
        VrxPGlobals().RefreshSysColors();
        // A fatal failure in SetUp keeps the test body from running, so the arrow and check mark
        // tests do not go on without their glyphs.
        ASSERT_TRUE(CVrxPMenuGlyphs::EnsureLoaded());
    }
    CVrxPGlobals& g = VrxPGlobals();
    CVrxPVisualManager look{TRUE};
};

// Each channel is taken from 255, which is what inverting a pixel on the screen gives: RGB(10,
// 200, 30) becomes RGB(245, 55, 225). Inverting twice gives the first colour back.
COLORREF Inverted(COLORREF color)
{
    return RGB(255 - GetRValue(color), 255 - GetGValue(color), 255 - GetBValue(color));
}

// In a title 20 pixels high, rows 0 to 17 are face, row 18 is the shade and row 19 the light edge.
// The returned value is the colour for the title's text.
TEST_F(BaseLookControlsTest, AMenuTitleIsFaceOverASunkenTwoPixelLine)
{
    TestCanvas canvas(60, 20, kBack);
    EXPECT_EQ(g.colorButtonText, look.PaintMenuTitle(&canvas.DC(), CRect(0, 0, 60, 20)));
    EXPECT_EQ(g.colorFace, canvas.Pixel(30, 10));
    EXPECT_EQ(g.colorFace, canvas.Pixel(30, 17)) << "the line starts two pixels above the bottom";
    EXPECT_EQ(g.colorShade, canvas.Pixel(30, 18));
    EXPECT_EQ(g.colorLightEdge, canvas.Pixel(30, 19));
    // Row 18 is shade in the middle but light in its last column, because the sunken line's right
    // side closes it there. So this pixel shows that the line reaches the right edge.
    EXPECT_EQ(g.colorLightEdge, canvas.Pixel(59, 18)) << "across the full width";
}

// A combo at rest gets no border, flat or not. Otherwise a border that is not flat lies on the
// outermost pixels, dark at left and light at right, while a flat one is a single dark ring one
// pixel further in.
TEST_F(BaseLookControlsTest, AComboBorderShowsOnlyWhenHotOrDropped)
{
    struct Case
    {
        BOOL dropped;
        BOOL hot;
        BOOL flat;
        COLORREF outer;
        COLORREF inner;
        COLORREF outerBottomRight;
    };
    const Case cases[] = {
        {FALSE, FALSE, FALSE, kBack, kBack, kBack},
        {FALSE, FALSE, TRUE, kBack, kBack, kBack},
        {TRUE, FALSE, FALSE, g.colorBarShade, kBack, g.colorBarLightEdge},
        {FALSE, TRUE, FALSE, g.colorBarShade, kBack, g.colorBarLightEdge},
        {FALSE, TRUE, TRUE, kBack, g.colorBarDarkShade, kBack},
        {TRUE, TRUE, TRUE, kBack, g.colorBarDarkShade, kBack},
    };
    for (const Case& c : cases)
    {
        TestCanvas canvas(40, 20, kBack);
        // One look serves all the cases, so the flag is set anew each time round.
        look.flatButtons = c.flat;
        look.PaintComboBorder(&canvas.DC(), CRect(0, 0, 40, 20), FALSE, c.dropped, c.hot, nullptr);
        const std::string label = "dropped " + std::to_string(c.dropped) + " hot " + std::to_string(c.hot) +
                                  " flat " + std::to_string(c.flat);
        // The probes run along row 10, halfway down and clear of the corners: columns 0 and 39 are
        // the outer ring, 1 and 38 the inner one, and 20 the untouched middle.
        EXPECT_EQ(c.outer, canvas.Pixel(0, 10)) << label;
        EXPECT_EQ(c.outerBottomRight, canvas.Pixel(39, 10)) << label;
        EXPECT_EQ(c.inner, canvas.Pixel(1, 10)) << label;
        EXPECT_EQ(c.inner, canvas.Pixel(38, 10)) << label << ": a flat ring is one colour";
        EXPECT_EQ(kBack, canvas.Pixel(20, 10)) << label;
    }
}

TEST_F(BaseLookControlsTest, AnEditBorderIsASunkenEdgeOnlyWhileHighlighted)
{
    TestCanvas plain(40, 20, kBack);
    look.PaintEditBorder(&plain.DC(), CRect(0, 0, 40, 20), FALSE, FALSE, nullptr);
    // All 800 pixels must still have the background colour, so a stray line anywhere in the
    // rectangle would show, which single probes could miss.
    EXPECT_EQ(40 * 20, plain.Count(CRect(0, 0, 40, 20), kBack));
    TestCanvas hot(40, 20, kBack);
    look.PaintEditBorder(&hot.DC(), CRect(0, 0, 40, 20), FALSE, TRUE, nullptr);
    // The edge is two pixels deep. Its colours are compared with the system's own rather than with
    // the globals: shadow then dark shadow from the top, highlight then light from the bottom.
    EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), hot.Pixel(10, 0));
    EXPECT_EQ(::GetSysColor(COLOR_3DDKSHADOW), hot.Pixel(10, 1));
    EXPECT_EQ(::GetSysColor(COLOR_BTNHIGHLIGHT), hot.Pixel(10, 19));
    EXPECT_EQ(::GetSysColor(COLOR_3DLIGHT), hot.Pixel(10, 18));
    EXPECT_EQ(kBack, hot.Pixel(10, 10));
}

TEST_F(BaseLookControlsTest, ATearOffCaptionIsACaptionStripInsideBarFace)
{
    for (const BOOL bHighlighted : {FALSE, TRUE})
    {
        // In this 40 by 10 rectangle the caption strip covers columns 2 to 37 and rows 1 to 8. Two
        // columns of bar face remain at each side and one row above and below.
        TestCanvas canvas(40, 10, kBack);
        look.PaintTearOffCaption(&canvas.DC(), CRect(0, 0, 40, 10), bHighlighted);
        const COLORREF colorCaption = bHighlighted ? g.colorActiveCaption : g.colorInactiveCaption;
        EXPECT_EQ(g.colorBarFace, canvas.Pixel(1, 5)) << bHighlighted;
        EXPECT_EQ(g.colorBarFace, canvas.Pixel(20, 0)) << bHighlighted;
        EXPECT_EQ(colorCaption, canvas.Pixel(2, 1)) << bHighlighted;
        EXPECT_EQ(colorCaption, canvas.Pixel(37, 8)) << bHighlighted;
        EXPECT_EQ(g.colorBarFace, canvas.Pixel(38, 8)) << bHighlighted;
        EXPECT_EQ(g.colorBarFace, canvas.Pixel(20, 9)) << bHighlighted;
    }
    TestCanvas grip(30, 8, kBack);
    // The scroll button has no bar face margin: all 240 pixels take the inactive caption colour,
    // even with TRUE as the last argument.
    look.PaintMenuScrollButton(&grip.DC(), CRect(0, 0, 30, 8), TRUE);
    EXPECT_EQ(30 * 8, grip.Count(CRect(0, 0, 30, 8), g.colorInactiveCaption));
}

// The selected item's frame is drawn by inverting four strips; the bottom
// right corner lies in two of them and comes back.
TEST_F(BaseLookControlsTest, ACustomiseSelectionInvertsAFrameInsideTheSelection)
{
    // Without a selection the whole rectangle is plain bar face, with no frame, and the returned
    // text colour is the bar's.
    TestCanvas plain(40, 20, kBack);
    EXPECT_EQ(g.colorBarText, look.PaintCustomizeSelection(&plain.DC(), CRect(0, 0, 40, 20), FALSE));
    EXPECT_EQ(40 * 20, plain.Count(CRect(0, 0, 40, 20), g.colorBarFace));

    TestCanvas canvas(40, 20, kBack);
    EXPECT_EQ(g.colorSelectionText, look.PaintCustomizeSelection(&canvas.DC(), CRect(0, 0, 40, 20), TRUE));
    const COLORREF colorFrame = Inverted(g.colorSelection);
    // The two outermost corners keep the selection colour, which shows that the frame starts one
    // pixel inside the rectangle.
    EXPECT_EQ(g.colorSelection, canvas.Pixel(0, 0));
    EXPECT_EQ(g.colorSelection, canvas.Pixel(39, 19));
    EXPECT_EQ(colorFrame, canvas.Pixel(1, 1));
    EXPECT_EQ(colorFrame, canvas.Pixel(20, 1));
    EXPECT_EQ(colorFrame, canvas.Pixel(38, 1));
    EXPECT_EQ(colorFrame, canvas.Pixel(1, 10));
    EXPECT_EQ(colorFrame, canvas.Pixel(38, 10));
    EXPECT_EQ(colorFrame, canvas.Pixel(20, 18));
    // The bottom left corner of the frame lies in just one strip and stays inverted, unlike the
    // bottom right corner probed next.
    EXPECT_EQ(colorFrame, canvas.Pixel(1, 18));
    EXPECT_EQ(g.colorSelection, canvas.Pixel(38, 18));
    EXPECT_EQ(g.colorSelection, canvas.Pixel(20, 10));
}

TEST_F(BaseLookControlsTest, ASplitMenuSeparatorIsASunkenLineLeftOfTheArrow)
{
    for (const BOOL bHighlighted : {FALSE, TRUE})
    {
        TestCanvas canvas(40, 24, kBack);
        CVrxPToolbarButton button;
        look.PaintSplitMenuSeparator(&canvas.DC(), &button, CRect(20, 0, 40, 24), bHighlighted, FALSE);
        // The inset applies at the top and the bottom alike. In a height of 24 the line runs over
        // rows 1 to 22 when highlighted and 4 to 19 otherwise.
        const int nInset = bHighlighted ? 1 : 4;
        EXPECT_EQ(kBack, canvas.Pixel(19, nInset - 1)) << bHighlighted;
        // The arrow's rectangle starts at column 20, but the line takes columns 19 and 20, so its
        // dark half lies one pixel outside the rectangle.
        EXPECT_EQ(g.colorBarShade, canvas.Pixel(19, nInset)) << bHighlighted;
        EXPECT_EQ(g.colorBarShade, canvas.Pixel(19, 12)) << bHighlighted;
        EXPECT_EQ(g.colorBarLightEdge, canvas.Pixel(20, 12)) << bHighlighted;
        // The last row of the dark column is light, because the sunken line's bottom edge closes
        // it.
        EXPECT_EQ(g.colorBarLightEdge, canvas.Pixel(19, 23 - nInset)) << bHighlighted;
        EXPECT_EQ(kBack, canvas.Pixel(19, 24 - nInset)) << bHighlighted;
        EXPECT_EQ(kBack, canvas.Pixel(21, 12)) << bHighlighted;
    }
}

TEST_F(BaseLookControlsTest, ARarelyUsedBandIsLightenedInsideASunkenFrame)
{
    TestCanvas canvas(40, 20, kBack);
    look.PaintRarelyUsedBand(&canvas.DC(), CRect(0, 0, 40, 20));
    EXPECT_EQ(g.colorBarShade, canvas.Pixel(0, 10));
    EXPECT_EQ(g.colorBarShade, canvas.Pixel(20, 0));
    EXPECT_EQ(g.colorBarLightEdge, canvas.Pixel(39, 10));
    EXPECT_EQ(g.colorBarLightEdge, canvas.Pixel(20, 19));
    // The lightened colour is not expected exactly. The sum of its three channels must merely
    // exceed the background's, so the test does not depend on how strongly the band is lightened.
    const COLORREF inside = canvas.Pixel(20, 10);
    EXPECT_GT(GetRValue(inside) + GetGValue(inside) + GetBValue(inside),
              GetRValue(kBack) + GetGValue(kBack) + GetBValue(kBack));
}

TEST_F(BaseLookControlsTest, TheHighlightedMenuTextColourFollowsTheItemAndItsState)
{
    CVrxPToolbarButton item;
    // With an item the disabled colour is the face and the enabled one the selection's text.
    // Without an item the answers are grey text and plain window text.
    EXPECT_EQ(g.colorFace, look.QueryHighlightedMenuTextColor(nullptr, &item, TRUE));
    EXPECT_EQ(g.colorSelectionText, look.QueryHighlightedMenuTextColor(nullptr, &item, FALSE));
    EXPECT_EQ(g.colorGrayText, look.QueryHighlightedMenuTextColor(nullptr, nullptr, TRUE));
    EXPECT_EQ(g.colorWindowText, look.QueryHighlightedMenuTextColor(nullptr, nullptr, FALSE));
}

TEST_F(BaseLookControlsTest, ADropDownArrowHasASunkenLineLeftOfItsGlyph)
{
    const int nGlyph = CVrxPMenuGlyphs::GetImageSize().cx;
    for (const BOOL bHighlighted : {FALSE, TRUE})
    {
        TestCanvas canvas(80, 20, kBack);
        look.PaintDropDownArrow(&canvas.DC(), CRect(0, 0, 80, 20), bHighlighted);
        // The glyph fills the rightmost nGlyph columns, and the two-pixel line starts three
        // columns before it, leaving one column free between them. A glyph 9 pixels wide would
        // give x = 68, the line at 68 and 69 and the glyph from 71.
        const int x = 80 - nGlyph - 3;
        EXPECT_EQ(kBack, canvas.Pixel(x, 1)) << "two pixels in at the top";
        EXPECT_EQ(g.colorShade, canvas.Pixel(x, 2));
        EXPECT_EQ(g.colorShade, canvas.Pixel(x, 10));
        EXPECT_EQ(g.colorLightEdge, canvas.Pixel(x + 1, 10));
        EXPECT_EQ(kBack, canvas.Pixel(x + 2, 10));
        // The line stops two pixels above the bottom as well, so it covers rows 2 to 17 of the 20.
        EXPECT_EQ(kBack, canvas.Pixel(x, 18));
        const COLORREF colorGlyph = bHighlighted ? RGB(255, 255, 255) : RGB(0, 0, 0);
        EXPECT_LT(0, canvas.Count(CRect(80 - nGlyph, 0, 80, 20), colorGlyph)) << bHighlighted;
        // The glyph's colour must not turn up left of the line, which shows that the glyph is
        // drawn in its own columns and not across the whole rectangle.
        EXPECT_EQ(0, canvas.Count(CRect(0, 0, x, 20), colorGlyph)) << bHighlighted;
    }
}

TEST_F(BaseLookControlsTest, AMenuCheckMarkIsGreyForADisabledItem)
{
    struct Case
    {
        BOOL disabled;
        BOOL radio;
    };
    const Case cases[] = {{FALSE, FALSE}, {TRUE, FALSE}, {FALSE, TRUE}, {TRUE, TRUE}};
    for (const Case& c : cases)
    {
        TestCanvas canvas(16, 16, kBack);
        CVrxPToolbarButton item;
        item.style = c.disabled ? CVrxPToolbarButton::styleDisabled : 0;
        look.PaintMenuCheckMark(&canvas.DC(), &item, CRect(0, 0, 16, 16), FALSE, c.radio);
        // Counting a colour over the whole square needs no knowledge of the mark's shape, so the
        // same check serves the check mark and the radio mark.
        const int nBlack = canvas.Count(CRect(0, 0, 16, 16), RGB(0, 0, 0));
        const int nGrey = canvas.Count(CRect(0, 0, 16, 16), CVrxPMenuGlyphs::greyColor);
        // The comparison with zero gives true or false, so 1 stands for "some pixels of this
        // colour" and 0 for none. Together the two lines rule out a mark that mixes black and
        // grey.
        EXPECT_EQ(c.disabled ? 0 : 1, nBlack > 0) << c.disabled << c.radio;
        EXPECT_EQ(c.disabled ? 1 : 0, nGrey > 0) << c.disabled << c.radio;
    }
}

TEST_F(BaseLookControlsTest, GridPartsTakeTheirColoursFromTheGridsSettings)
{
    // One grid serves all the parts below. Its settings persist from one call to the next, so each
    // loop sets those its cases depend on.
    CVrxPGridCtrl grid;
    TestCanvas all(20, 20, kBack);
    look.PaintGridSelectAllArea(&grid, &all.DC(), CRect(0, 0, 20, 20));
    // The area has two frames on its right and bottom: the button text colour on the outermost
    // pixels and the shade one pixel in. The window colour shows at the left and the face in the
    // middle.
    EXPECT_EQ(g.colorWindow, all.Pixel(0, 10));
    EXPECT_EQ(g.colorButtonText, all.Pixel(19, 10));
    EXPECT_EQ(g.colorButtonText, all.Pixel(10, 19));
    EXPECT_EQ(g.colorShade, all.Pixel(18, 10)) << "the inner box, one pixel in at right and bottom";
    EXPECT_EQ(g.colorShade, all.Pixel(10, 18));
    EXPECT_EQ(g.colorFace, all.Pixel(10, 10));

    TestCanvas header(30, 16, kBack);
    EXPECT_TRUE(look.PaintGridHeaderItem(&grid, &header.DC(), CRect(0, 0, 30, 16), TRUE));
    EXPECT_EQ(g.colorLightEdge, header.Pixel(0, 8));
    EXPECT_EQ(g.colorDarkShade, header.Pixel(29, 8));
    // The header item gets its raised edges alone; the middle keeps the background, so a fill has
    // to come from elsewhere.
    EXPECT_EQ(kBack, header.Pixel(15, 8));

    TestCanvas group(30, 16, kBack);
    EXPECT_EQ(g.colorBarText, look.PaintGridGroupBackground(&group.DC(), CRect(0, 0, 30, 16)));
    EXPECT_EQ(30 * 16, group.Count(CRect(0, 0, 30, 16), g.colorShade));
    EXPECT_EQ(g.colorLight, look.QueryGridLineColor());

    struct RowCase
    {
        BOOL whole;
        BOOL greyed;
        BOOL selected;
        COLORREF fill;
        COLORREF text;
    };
    // The fill turns to the selection colour when the row is selected and the whole selection is
    // highlighted. A selected row without that setting keeps the face and is marked by
    // link-coloured text instead. In the last case the greyed header text wins over the
    // selection's text colour.
    const RowCase rows[] = {
        {FALSE, FALSE, FALSE, g.colorFace, g.colorWindowText},
        {FALSE, FALSE, TRUE, g.colorFace, g.colorLink},
        {TRUE, FALSE, TRUE, g.colorSelection, g.colorSelectionText},
        {TRUE, TRUE, TRUE, g.colorSelection, g.colorShade},
    };
    for (const RowCase& c : rows)
    {
        grid.highlightWholeSelection = c.whole;
        grid.greyedHeaderText = c.greyed;
        TestCanvas row(30, 16, kBack);
        EXPECT_EQ(c.text, look.PaintGridRowHeader(&grid, &row.DC(), CRect(0, 0, 30, 16), c.selected))
            << c.whole << c.greyed << c.selected;
        EXPECT_EQ(c.fill, row.Pixel(15, 8)) << c.whole << c.greyed << c.selected;
    }

    struct ItemCase
    {
        BOOL whole;
        BOOL selected;
        BOOL editing;
        BOOL coloured;
        COLORREF fill;
        COLORREF text;
    };
    const COLORREF colorItem = RGB(10, 200, 30);
    // All bits set is a value RGB cannot make, so it cannot be mistaken for a real colour. The
    // look returns it here wherever the item is not painted as selected.
    const COLORREF kDefault = static_cast<COLORREF>(-1);
    // Editing comes first: it gives the window colour over both a selection and an item colour.
    // The item's own colour shows when the item is neither selected nor edited, and with none of
    // the three the background is left alone.
    const ItemCase items[] = {
        {TRUE, TRUE, FALSE, FALSE, g.colorSelection, g.colorSelectionText},
        {FALSE, TRUE, FALSE, FALSE, g.colorFace, g.colorButtonText},
        {TRUE, TRUE, TRUE, FALSE, g.colorWindow, kDefault},
        {FALSE, FALSE, TRUE, TRUE, g.colorWindow, kDefault},
        {FALSE, FALSE, FALSE, TRUE, colorItem, kDefault},
        {FALSE, FALSE, FALSE, FALSE, kBack, kDefault},
    };
    // The last row case left this set, so it is put back before the items are painted.
    grid.greyedHeaderText = FALSE;
    grid.customItemColor = colorItem;
    for (const ItemCase& c : items)
    {
        grid.highlightWholeSelection = c.whole;
        TestCanvas item(30, 16, kBack);
        EXPECT_EQ(c.text, look.PaintGridItemBackground(&grid, &item.DC(), CRect(0, 0, 30, 16), c.selected,
                                                       c.editing, c.coloured))
            << c.whole << c.selected << c.editing << c.coloured;
        EXPECT_EQ(c.fill, item.Pixel(15, 8)) << c.whole << c.selected << c.editing << c.coloured;
    }
}

TEST_F(BaseLookControlsTest, CalculatorKeysAndDisplayAreRaisedOrSunkenBoxes)
{
    struct Case
    {
        int state;
        COLORREF topLeft;
        COLORREF bottomRight;
        BOOL filled;
    };
    // A pressed key is dark at the top left and light at the bottom right; a highlighted one is
    // the reverse. A key in state 0 has the raised edge too, but its inside is left unfilled.
    const Case cases[] = {{CVrxPVisualManager::statePressed, g.colorBarShade, g.colorBarLightEdge, TRUE},
                          {CVrxPVisualManager::stateHighlighted, g.colorBarLightEdge, g.colorBarShade, TRUE},
                          {0, g.colorBarLightEdge, g.colorBarShade, FALSE}};
    for (const Case& c : cases)
    {
        TestCanvas key(24, 20, kBack);
        EXPECT_TRUE(look.PaintCalculatorButton(&key.DC(), CRect(0, 0, 24, 20), nullptr, c.state, 0, nullptr));
        EXPECT_EQ(c.topLeft, key.Pixel(0, 10)) << c.state;
        EXPECT_EQ(c.bottomRight, key.Pixel(23, 10)) << c.state;
        EXPECT_EQ(c.filled, key.Pixel(12, 10) != kBack) << c.state << ": the light brush inside";
    }
    // The display has the same edges as a pressed key, but its inside is the window colour.
    TestCanvas display(60, 20, kBack);
    EXPECT_TRUE(look.PaintCalculatorDisplay(&display.DC(), CRect(0, 0, 60, 20), nullptr, FALSE, nullptr));
    EXPECT_EQ(g.colorBarShade, display.Pixel(0, 10));
    EXPECT_EQ(g.colorBarLightEdge, display.Pixel(59, 10));
    EXPECT_EQ(g.colorWindow, display.Pixel(30, 10));
}

TEST_F(BaseLookControlsTest, ABrowseButtonHasADarkRingAboveAndRightOfIt)
{
    for (const int nState : {0, 1})
    {
        TestCanvas canvas(30, 24, kBack);
        // The button covers columns 2 to 21 and rows 2 to 19. Its dark ring runs over columns 2 to
        // 22 and rows 1 to 20, so the canvas is made larger than the button to catch the pixels
        // outside it.
        EXPECT_TRUE(look.PaintBrowseButton(&canvas.DC(), CRect(2, 2, 22, 20), nullptr, nState, nullptr));
        EXPECT_EQ(g.colorDarkShade, canvas.Pixel(10, 1)) << "one pixel above the button";
        EXPECT_EQ(g.colorDarkShade, canvas.Pixel(22, 10)) << "one pixel right of it";
        EXPECT_EQ(g.colorDarkShade, canvas.Pixel(2, 10));
        EXPECT_EQ(g.colorDarkShade, canvas.Pixel(10, 20));
        // Column 3 lies just inside the ring. State 1 turns that edge from highlight to dark
        // shadow, while the ring and the face stay as they are.
        const COLORREF colorInnerTopLeft = ::GetSysColor(nState == 1 ? COLOR_3DDKSHADOW : COLOR_BTNHIGHLIGHT);
        EXPECT_EQ(colorInnerTopLeft, canvas.Pixel(3, 10)) << nState;
        EXPECT_EQ(g.colorFace, canvas.Pixel(10, 10)) << nState;
    }
}

TEST_F(BaseLookControlsTest, ALibraryButtonsBorderIsSunkenOnlyWhilePushedAndHot)
{
    struct Case
    {
        BOOL pushed;
        BOOL highlighted;
        COLORREF outerTopLeft;
        COLORREF outerBottomRight;
        COLORREF innerTopLeft;
        COLORREF innerBottomRight;
    };
    // Pushed and highlighted together give the sunken border. Either one alone gives the raised
    // one, so a button that is pushed but no longer hot looks raised again. The border is two
    // pixels deep, with separate colours for its outer and inner lines.
    const Case cases[] = {
        {TRUE, TRUE, g.colorBarDarkShade, g.colorBarLight, g.colorBarShade, g.colorBarLightEdge},
        {TRUE, FALSE, g.colorBarLight, g.colorBarDarkShade, g.colorBarLightEdge, g.colorBarShade},
        {FALSE, TRUE, g.colorBarLight, g.colorBarDarkShade, g.colorBarLightEdge, g.colorBarShade},
    };
    for (const Case& c : cases)
    {
        CVrxPButton button;
        button.pushed = c.pushed;
        button.highlighted = c.highlighted;
        TestCanvas canvas(40, 20, kBack);
        look.PaintButtonBorder(&canvas.DC(), CRect(0, 0, 40, 20), &button);
        EXPECT_EQ(c.outerTopLeft, canvas.Pixel(0, 10)) << c.pushed << c.highlighted;
        EXPECT_EQ(c.outerBottomRight, canvas.Pixel(39, 10)) << c.pushed << c.highlighted;
        EXPECT_EQ(c.innerTopLeft, canvas.Pixel(1, 10)) << c.pushed << c.highlighted;
        EXPECT_EQ(c.innerBottomRight, canvas.Pixel(38, 10)) << c.pushed << c.highlighted;
        EXPECT_EQ(kBack, canvas.Pixel(20, 10)) << c.pushed << c.highlighted;
    }
}

// The selected days' face, unless it hardly shows on the window's colour
// (the default desktop's near-white face): then a light tint of the
// selection colour.
TEST_F(BaseLookControlsTest, TheCalendarPaletteIsTheButtonColoursWithTodaysFrame)
{
    CVrxPCalendarPalette palette = {};
    look.QueryCalendarPalette(nullptr, &palette);
    EXPECT_EQ(g.colorFace, palette.headerBack);
    EXPECT_EQ(g.colorButtonText, palette.headerText);
    // On a white window a face of RGB(240, 240, 240) has a ratio of about 1.14, so the tint is
    // expected; RGB(192, 192, 192) has about 1.8 and is used as it is.
    const bool bFaceShows = VrxPContrastRatio(g.colorFace, g.colorWindow) >= 1.25;
    EXPECT_EQ(bFaceShows ? g.colorFace : CVrxPPainter::BlendColors(g.colorSelection, g.colorWindow, 35),
              palette.calendarBack);
    // These limits hold for whichever colour was chosen: the selected days must stand out from the
    // window, and their text must read on them.
    EXPECT_GE(VrxPContrastRatio(palette.calendarBack, g.colorWindow), 1.25);
    EXPECT_GE(VrxPContrastRatio(palette.selectedText, palette.calendarBack), 3.0);
    EXPECT_EQ(g.colorButtonText, palette.selectedText);
    EXPECT_EQ(RGB(187, 85, 3), palette.todayFrame);
}
TEST_F(BaseLookControlsTest, AnAppBarFrameIsFaceStripsWithLightStripsTwoPixelsIn)
{
    TestCanvas canvas(40, 30, kBack);
    // The last rectangle holds the border's width on each side, not a place: four pixels all
    // round, split into two of face and two of the light brush.
    look.PaintAppBarFrame(&canvas.DC(), nullptr, CRect(0, 0, 40, 30), CRect(4, 4, 4, 4));
    EXPECT_EQ(g.colorFace, canvas.Pixel(0, 15));
    EXPECT_EQ(g.colorFace, canvas.Pixel(1, 15));
    EXPECT_EQ(g.colorFace, canvas.Pixel(39, 15));
    EXPECT_EQ(g.colorFace, canvas.Pixel(20, 29));
    // The light brush's colour is taken from the canvas and not from the globals. It must differ
    // from the face, and the other light strips are then compared with it.
    const COLORREF colorLight = canvas.Pixel(2, 15);
    EXPECT_NE(g.colorFace, colorLight);
    EXPECT_EQ(colorLight, canvas.Pixel(3, 15)) << "the inner strips are the light brush, two wide";
    EXPECT_EQ(colorLight, canvas.Pixel(20, 2));
    EXPECT_EQ(colorLight, canvas.Pixel(37, 15));
    EXPECT_EQ(colorLight, canvas.Pixel(20, 27));
    EXPECT_EQ(g.colorFace, canvas.Pixel(2, 2)) << "inner strips are one pixel shorter at each end";
    EXPECT_EQ(g.colorFace, canvas.Pixel(37, 27));
    EXPECT_EQ(kBack, canvas.Pixel(20, 15));
}

TEST_F(BaseLookControlsTest, ACaptionBarBackgroundIsItsColourWithARaisedEdgeUnlessFlat)
{
    const COLORREF colorOwn = RGB(200, 40, 90);
    struct Case
    {
        COLORREF back;
        BOOL flat;
        COLORREF fill;
    };
    // A back colour of -1 asks for the bar's own face; any other value here is used as given. The
    // flat case has the fill right up to its edges.
    const Case cases[] = {{static_cast<COLORREF>(-1), FALSE, g.colorBarFace},
                          {colorOwn, FALSE, colorOwn},
                          {colorOwn, TRUE, colorOwn}};
    for (const Case& c : cases)
    {
        TestCanvas canvas(40, 20, kBack);
        look.PaintCaptionBarBackground(&canvas.DC(), nullptr, CRect(0, 0, 40, 20), c.back, c.flat);
        EXPECT_EQ(c.fill, canvas.Pixel(20, 10)) << c.flat;
        EXPECT_EQ(c.flat ? c.fill : g.colorBarLightEdge, canvas.Pixel(0, 10)) << c.flat;
        EXPECT_EQ(c.flat ? c.fill : g.colorBarShade, canvas.Pixel(39, 10)) << c.flat;
    }
}

TEST_F(BaseLookControlsTest, ATabScrollButtonsFrameSinksWhenPressedAndShrinksItsRectangle)
{
    struct Case
    {
        UINT state;
        COLORREF topLeft;
        COLORREF bottomRight;
        CRect after;
    };
    // Two pixels come off each side for the frame, so 0, 0, 20, 16 becomes 2, 2, 18, 14. A pressed
    // button loses two more at the left and top but none at the right and bottom, which moves the
    // middle of what remains down and right by one.
    const Case cases[] = {{1, g.colorBarDarkShade, g.colorBarLightEdge, CRect(4, 4, 18, 14)},
                          {0, g.colorBarLightEdge, g.colorBarDarkShade, CRect(2, 2, 18, 14)}};
    for (const Case& c : cases)
    {
        TestCanvas canvas(20, 16, kBack);
        // The rectangle is passed by address and changed by the call, so each case needs a fresh
        // one.
        CRect rect(0, 0, 20, 16);
        look.PaintTabScrollButtonFrame(&canvas.DC(), &rect, nullptr, c.state, 0);
        EXPECT_EQ(c.after, rect) << c.state;
        EXPECT_EQ(c.topLeft, canvas.Pixel(0, 8)) << c.state;
        EXPECT_EQ(c.bottomRight, canvas.Pixel(19, 8)) << c.state;
        EXPECT_EQ(kBack, canvas.Pixel(10, 8)) << c.state;
    }
}

TEST_F(BaseLookControlsTest, AnAutoHideButtonsFrameIsBarShadowStripsOfTheGivenWidths)
{
    TestCanvas canvas(40, 20, kBack);
    // An unusual text colour is set first, so that the last check can tell whether the painting
    // left the device context's text colour as it was.
    canvas.DC().SetTextColor(RGB(9, 9, 9));
    // The second rectangle gives strip widths: one pixel at the left, none at the top, three at
    // the right and two at the bottom. That makes columns 0 and 37 to 39, and rows 18 and 19.
    look.PaintAutoHideButtonFrame(&canvas.DC(), CRect(0, 0, 40, 20), CRect(1, 0, 3, 2), nullptr);
    EXPECT_EQ(g.colorBarShade, canvas.Pixel(0, 10));
    EXPECT_EQ(kBack, canvas.Pixel(1, 10));
    EXPECT_EQ(kBack, canvas.Pixel(20, 0)) << "no top strip of width 0";
    EXPECT_EQ(kBack, canvas.Pixel(36, 10));
    EXPECT_EQ(g.colorBarShade, canvas.Pixel(37, 10));
    EXPECT_EQ(g.colorBarShade, canvas.Pixel(39, 10));
    EXPECT_EQ(kBack, canvas.Pixel(20, 17));
    EXPECT_EQ(g.colorBarShade, canvas.Pixel(20, 18));
    EXPECT_EQ(g.colorBarShade, canvas.Pixel(20, 19));
    EXPECT_EQ(RGB(9, 9, 9), canvas.DC().GetTextColor());
}

TEST_F(BaseLookControlsTest, ATaskGroupFrameClosesItsTopOnlyWhenAsked)
{
    struct Case
    {
        BOOL special;
        BOOL closedTop;
    };
    const Case cases[] = {{FALSE, FALSE}, {FALSE, TRUE}, {TRUE, FALSE}, {TRUE, TRUE}};
    for (const Case& c : cases)
    {
        TestCanvas canvas(40, 30, kBack);
        // The rectangle starts at row 5, so that is where a closed top's line belongs.
        look.PaintTaskGroupFrame(&canvas.DC(), CRect(0, 5, 40, 30), c.special, c.closedTop);
        const COLORREF colorLine = c.special ? g.colorSelection : g.colorBarFace;
        EXPECT_EQ(colorLine, canvas.Pixel(0, 15)) << c.special << c.closedTop;
        EXPECT_EQ(colorLine, canvas.Pixel(20, 29)) << c.special << c.closedTop;
        EXPECT_EQ(colorLine, canvas.Pixel(39, 15)) << c.special << c.closedTop;
        // The right side reaches up to the first row in every case, so an open top is told by the
        // middle of row 5 and not by its corner.
        EXPECT_EQ(colorLine, canvas.Pixel(39, 5)) << c.special << c.closedTop;
        EXPECT_EQ(c.closedTop ? colorLine : kBack, canvas.Pixel(20, 5)) << c.special << c.closedTop;
        EXPECT_EQ(kBack, canvas.Pixel(20, 15)) << c.special << c.closedTop;
    }
}
} // namespace
