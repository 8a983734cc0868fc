// The XP look's colour model: from chosen global colours, the tints, brushes
// and pens its formulas give, in rich colour, at 8 bits per pixel and in the
// high-contrast schemes. Expected colours were worked out by hand from the
// blend, scale and hue-lightness-saturation rules, not by this code.

#include "themes/xp/CVrxPVisualManagerXP.h"

#include "docking/CVrxPMiniFrameTitleButton.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "themes/tests/BrushColor.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include <gtest/gtest.h>

namespace
{
// All 32 bits are set, and RGB leaves the top byte zero, so this value can never equal a real
// colour.
const COLORREF kPaletteNone = static_cast<COLORREF>(-1);

// Asks GDI for the pen's attributes, so it checks the object itself and not the member it was made
// from. A pen without a handle records a failure and gives 0, which is black, because the
// structure starts zeroed.
COLORREF PenColor(const CPen& pen)
{
    LOGPEN logPen = {};
    EXPECT_NE(0, pen.GetObject(sizeof(logPen), &logPen));
    return logPen.lopnColor;
}

// The global colours a palette is made from; the rest stay the system's.
struct Scheme
{
    COLORREF face;
    COLORREF window;
    COLORREF selection;
    COLORREF shadow;
};

// The tests write straight into the global colours shared by the whole process. The refresh in
// TearDown keeps one test's scheme from reaching the next.
class XPPaletteTest : public ::testing::Test
{
protected:
    void TearDown() override { g.RefreshSysColors(); }

    // The refresh has to come first: it drops what the previous row of a table left behind, and
    // the assignments then stand. The look does not notice any of this until ReloadPalette is
    // called, and a test that wants a high-contrast flag must set it after this call, which clears
    // both.
    void Apply(const Scheme& scheme, int nBitsPerPixel = 32)
    {
        g.RefreshSysColors();
        g.colorFace = g.colorBarFace = scheme.face;
        g.colorWindow = g.colorBarWindow = scheme.window;
        g.colorSelection = scheme.selection;
        g.colorShade = g.colorBarShade = scheme.shadow;
        g.bitsPerPixel = nBitsPerPixel;
        g.highContrastBlack = g.highContrastWhite = FALSE;
    }

    CVrxPGlobals& g = VrxPGlobals();
    CVrxPVisualManagerXP look{TRUE};
};

// Rows fill this by position, and the thirteen colours share one type. Reordering the members
// would still compile but would compare the wrong colours.
struct RichCase
{
    const char* name;
    Scheme scheme;
    COLORREF menu, tabArea, toolbar, rarelyUsed, inactiveTabText, highlight, pressed, highlightFrame, checked,
        separator, menuBorder, floatingFrame, gripper;
};

// Lightness is the mean of the largest and smallest channel: 49 and 197 give 246 / 510 = 0.48, 200
// and 250 give 450 / 510 = 0.88, so the two rows fall into different highlight formulas. Scaled
// channels are cut, not rounded, in the pressed tint: 87 % of 193 is 167.9 and gives 167. In both
// rows the rarely used colour is 94 % of the toolbar colour, so 238 gives 223.
TEST_F(XPPaletteTest, RichColoursFollowTheFormulas)
{
    const RichCase cases[] = {
        // Selection lightness 0.48: tint at 102 %, pressed 87 % of it, frame the selection itself.
        {"dark selection",
         {RGB(236, 233, 216), RGB(255, 255, 255), RGB(49, 106, 197), RGB(172, 168, 153)},
         RGB(252, 251, 249), RGB(250, 247, 230), RGB(238, 236, 222), RGB(223, 221, 208), RGB(129, 128, 118),
         RGB(193, 211, 237), RGB(167, 183, 206), RGB(49, 106, 197), RGB(218, 226, 240), RGB(203, 200, 186),
         RGB(129, 128, 118), RGB(146, 143, 130), RGB(189, 184, 168)},
        // Selection lightness 0.88: tint at 91 % and 98 %, frame 84 % of the selection.
        {"light selection",
         {RGB(212, 208, 200), RGB(255, 255, 255), RGB(200, 220, 250), RGB(128, 128, 128)},
         RGB(248, 248, 247), RGB(236, 232, 224), RGB(218, 215, 208), RGB(204, 202, 195), RGB(116, 114, 110),
         RGB(212, 217, 224), RGB(228, 234, 242), RGB(168, 184, 210), RGB(240, 243, 247), RGB(182, 179, 172),
         RGB(116, 114, 110), RGB(109, 109, 109), RGB(140, 140, 140)},
    };
    // Both rows go through the same look, so the second one also proves that a reload replaces the
    // brushes and pens made for the first.
    for (const RichCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Apply(c.scheme);
        // A value no reload would produce, so that finding kPaletteNone afterwards shows the
        // reload wrote it and not that it was there from the start.
        look.pressedFrameColor = RGB(1, 2, 3);
        look.ReloadPalette();
        EXPECT_EQ(c.menu, look.menuColor);
        EXPECT_EQ(c.tabArea, BrushColor(look.tabAreaBrush));
        EXPECT_EQ(c.toolbar, look.toolbarColor);
        EXPECT_EQ(c.rarelyUsed, look.rarelyUsedColor);
        EXPECT_EQ(c.inactiveTabText, look.inactiveTabTextColor);
        EXPECT_EQ(c.highlight, look.highlightColor);
        EXPECT_EQ(c.pressed, look.pressedColor);
        EXPECT_EQ(c.highlightFrame, look.highlightFrameColor);
        EXPECT_EQ(c.checked, look.checkedColor);
        EXPECT_EQ(c.separator, look.separatorColor);
        // The only expectation without a column of its own, since the shadow is taken over
        // unchanged.
        EXPECT_EQ(c.scheme.shadow, look.paneBorderColor);
        EXPECT_EQ(c.menuBorder, look.menuBorderColor);
        EXPECT_EQ(c.floatingFrame, BrushColor(look.floatingFrameBrush));
        EXPECT_EQ(c.gripper, look.gripperColor);
        EXPECT_EQ(kPaletteNone, look.pressedFrameColor) << "every reload clears the pressed frame colour";
        // Brushes and pens carry the colours just computed.
        EXPECT_EQ(look.toolbarColor, BrushColor(look.toolbarBrush));
        EXPECT_EQ(look.rarelyUsedColor, BrushColor(look.rarelyUsedBrush));
        EXPECT_EQ(look.menuColor, BrushColor(look.menuBrush));
        EXPECT_EQ(look.highlightColor, BrushColor(look.highlightBrush));
        EXPECT_EQ(look.pressedColor, BrushColor(look.pressedBrush));
        EXPECT_EQ(look.checkedColor, BrushColor(look.checkedBrush));
        EXPECT_EQ(look.separatorColor, PenColor(look.separatorPen));
        EXPECT_EQ(look.highlightFrameColor, PenColor(look.highlightFramePen));
    }
}

// Besides the saturation, the expected colours move lightness half way to white: grey 128 is at
// 0.50 and ends at 191, which is 0.75. For the face 160, 128, 96 the saturation is 64 / 254 =
// 0.25, and the result 223, 191, 159 has 64 / 128 = 0.5. The second row shows that a small
// saturation rises by 0.10 and not by its own 0.05, while the first shows that a pure grey must
// stay grey.
TEST_F(XPPaletteTest, TabAreaSaturationRisesByTheFaceSaturation)
{
    struct Case
    {
        COLORREF face;
        COLORREF tabArea;
    };
    const Case cases[] = {
        {RGB(128, 128, 128), RGB(191, 191, 191)}, // saturation 0 stays 0
        {RGB(140, 128, 128), RGB(203, 185, 185)}, // 0.05 becomes 0.15
        {RGB(160, 128, 96), RGB(223, 191, 159)},  // 0.25 doubles
        {RGB(200, 40, 40), RGB(255, 120, 120)},   // 0.67 doubles, clamped to 1
    };
    for (const Case& c : cases)
    {
        // The window, selection and shadow stay fixed, so a difference between rows comes from the
        // face alone.
        Apply({c.face, RGB(255, 255, 255), RGB(49, 106, 197), RGB(128, 128, 128)});
        look.ReloadPalette();
        // A failure prints the face as hex with blue first, because red is the low byte of a
        // COLORREF: RGB(200, 40, 40) appears as 2828c8.
        EXPECT_EQ(c.tabArea, BrushColor(look.tabAreaBrush)) << std::hex << c.face;
    }
}

TEST_F(XPPaletteTest, PlainColoursAtEightBitsAndInHighContrast)
{
    // No two of these are equal, and the window and shadow are slightly off a neutral grey, so an
    // expectation cannot be met by the wrong member or by plain white.
    const Scheme scheme = {RGB(192, 192, 192), RGB(255, 255, 250), RGB(0, 0, 128), RGB(128, 128, 120)};
    struct Case
    {
        const char* name;
        int bitsPerPixel;
        BOOL highContrastBlack;
        BOOL highContrastWhite;
    };
    const Case cases[] = {{"8 bits", 8, FALSE, FALSE}, {"black", 32, TRUE, FALSE}, {"white", 32, FALSE, TRUE}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Apply(scheme, c.bitsPerPixel);
        // These members and the two flags are set between Apply and ReloadPalette: Apply would
        // overwrite the flags, and the palette takes its colours only while reloading.
        g.colorDarkShade = RGB(10, 20, 30);
        g.colorLight = RGB(220, 221, 222);
        g.highContrastBlack = c.highContrastBlack;
        g.highContrastWhite = c.highContrastWhite;
        look.ReloadPalette();
        EXPECT_EQ(scheme.window, look.menuColor);
        EXPECT_EQ(scheme.face, look.toolbarColor);
        EXPECT_EQ(RGB(10, 20, 30), look.inactiveTabTextColor);
        EXPECT_EQ(scheme.face, BrushColor(look.tabAreaBrush));
        // Only the black scheme marks hot, pressed and checked items with the selection colour.
        // The white scheme and 8 bits share the other branch, where hot and pressed items keep the
        // face and the frame alone tells them apart.
        if (c.highContrastBlack)
        {
            EXPECT_EQ(scheme.selection, look.highlightColor);
            EXPECT_EQ(scheme.selection, look.pressedColor);
            EXPECT_EQ(scheme.selection, look.checkedColor);
            EXPECT_EQ(scheme.face, look.rarelyUsedColor);
        }
        else
        {
            EXPECT_EQ(scheme.face, look.highlightColor) << "hot buttons get the face, not a tint";
            EXPECT_EQ(scheme.face, look.pressedColor);
            EXPECT_EQ(scheme.window, look.checkedColor);
            EXPECT_EQ(RGB(220, 221, 222), look.rarelyUsedColor);
        }
        EXPECT_EQ(scheme.shadow, look.separatorColor);
        EXPECT_EQ(scheme.shadow, look.gripperColor);
        EXPECT_EQ(scheme.shadow, look.paneBorderColor);
        EXPECT_EQ(scheme.shadow, BrushColor(look.floatingFrameBrush));
        EXPECT_EQ(RGB(10, 20, 30), look.menuBorderColor);
        // Here the white scheme sides with the black one: both take the dark shade for the frame,
        // and only the 8-bit row keeps the selection, 0, 0, 128.
        const BOOL bHighContrast = c.highContrastBlack || c.highContrastWhite;
        EXPECT_EQ(bHighContrast ? RGB(10, 20, 30) : scheme.selection, look.highlightFrameColor);
        EXPECT_EQ(look.highlightFrameColor, PenColor(look.highlightFramePen));
    }
}

// Nothing is applied or reloaded here, unlike in the other palette tests, so each value is what
// construction alone left behind.
TEST_F(XPPaletteTest, ConstructorSetsTheLooksOwnBaseMembers)
{
    EXPECT_TRUE(look.look2000);
    EXPECT_EQ(4, look.menuShadeDepth);
    EXPECT_TRUE(look.shadeHotImages);
    EXPECT_TRUE(look.fadeInactiveImages);
    EXPECT_FALSE(look.spareFlag);
    EXPECT_EQ(4, look.taskPaneMarginV);
    EXPECT_EQ(0, look.taskGroupCaptionHeight);
    EXPECT_EQ(12, look.taskIndentH);
    EXPECT_TRUE(look.ConnectsMenuToButton());
    EXPECT_EQ(1, look.QueryMenuBorderSize());
    EXPECT_TRUE(look.joinMenuToButton && look.shadeOpenMenuButton && look.separatorAfterLastTab);
    EXPECT_NE(nullptr, look.toolbarBrush.GetSafeHandle()) << "complete before the selection reloads it";
}

// DropDirectionOf finds the side from the two rectangles, and JoinExtension then moves the
// button's edge on that side. The extension is 4 where the popup is longer than the button along
// the shared edge and 1 where it is shorter: a popup 30 wide under a button 40 wide moves the
// bottom from 30 to 31 only, and one 10 high beside a button 20 high moves the left edge from 100
// to 99.
TEST(XPMenuJoin, TheButtonGrowsTowardsItsPopup)
{
    const CRect button(100, 10, 140, 30);
    struct Case
    {
        CRect popup;
        int direction;
        int extension;
        CRect grown;
    };
    const Case cases[] = {
        {CRect(100, 30, 300, 200), CVrxPVisualManagerXP::dropBelow, 4, CRect(100, 10, 140, 34)},
        {CRect(100, 30, 130, 200), CVrxPVisualManagerXP::dropBelow, 1, CRect(100, 10, 140, 31)},
        // A menu bar's menu overlaps its title's last row.
        {CRect(100, 29, 300, 200), CVrxPVisualManagerXP::dropBelow, 4, CRect(100, 10, 140, 34)},
        {CRect(100, -200, 300, 11), CVrxPVisualManagerXP::dropAbove, 4, CRect(100, 6, 140, 30)},
        {CRect(100, -200, 300, 10), CVrxPVisualManagerXP::dropAbove, 4, CRect(100, 6, 140, 30)},
        {CRect(140, 10, 300, 200), CVrxPVisualManagerXP::dropRight, 4, CRect(100, 10, 144, 30)},
        {CRect(0, 15, 100, 25), CVrxPVisualManagerXP::dropLeft, 1, CRect(99, 10, 140, 30)},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.direction, CVrxPVisualManagerXP::DropDirectionOf(button, c.popup));
        // JoinExtension changes the rectangle in place, so each row starts from a fresh copy.
        CRect rect = button;
        EXPECT_EQ(c.extension, CVrxPVisualManagerXP::JoinExtension(c.popup, c.direction, &rect));
        EXPECT_EQ(c.grown, rect) << c.direction;
    }
    CRect rect = button;
    // The return value is 4 even though nothing moved, so a caller cannot tell from it whether the
    // rectangle has grown.
    EXPECT_EQ(4, CVrxPVisualManagerXP::JoinExtension(CRect(0, 0, 10, 10), 0, &rect));
    EXPECT_EQ(button, rect) << "an unknown direction changes nothing";
}

TEST(XPMenuJoin, AButtonWithoutOpenPopupKeepsItsRectangle)
{
    CVrxPVisualManagerXP look(TRUE);
    CVrxPToolbarMenuButton button(1, NULL, -1, "File");
    CRect rect(5, 5, 40, 25);
    EXPECT_EQ(0, look.ComputeMenuJoinRect(&button, &rect));
    EXPECT_EQ(CRect(5, 5, 40, 25), rect);
    // Set by hand without opening a menu, which gives a button that claims to be open while there
    // is no popup rectangle to join to.
    button.popupOpen = TRUE;
    EXPECT_EQ(0, look.ComputeMenuJoinRect(&button, &rect)) << "open, but no popup window exists";
    EXPECT_EQ(CRect(5, 5, 40, 25), rect);
}

// Disabled wins over everything, then the tint under a highlighted or pressed button decides, then
// the button's own glyph colour, and the caption's active state comes last. A colour counts as
// light only if all its channels are above 192: blue 193 gives the white set and blue 192 the
// black one. In those last two rows the active state alone would have given the opposite answer.
TEST(XPCaptionGlyph, ColourSetFollowsTheBackgroundUnderIt)
{
    CVrxPVisualManagerXP look(TRUE);
    // Fixed tints, one light and one dark, make the expected set independent of the system
    // colours. A ReloadPalette after this point would replace them.
    look.highlightColor = RGB(200, 200, 200);
    look.pressedColor = RGB(100, 150, 192);
    struct Case
    {
        BOOL highlighted, pushed, active, disabled;
        COLORREF glyphColor;
        int variant;
    };
    const Case cases[] = {
        {TRUE, TRUE, FALSE, TRUE, kPaletteNone, CVrxPMenuGlyphs::grey},
        {TRUE, FALSE, FALSE, FALSE, kPaletteNone, CVrxPMenuGlyphs::black},  // light highlight
        {TRUE, TRUE, FALSE, FALSE, kPaletteNone, CVrxPMenuGlyphs::white},   // dark pressed tint
        {FALSE, TRUE, FALSE, FALSE, kPaletteNone, CVrxPMenuGlyphs::white},  // pressed alone
        {FALSE, FALSE, TRUE, FALSE, kPaletteNone, CVrxPMenuGlyphs::white},  // no own colour, active
        {FALSE, FALSE, FALSE, FALSE, kPaletteNone, CVrxPMenuGlyphs::black}, // no own colour, inactive
        {FALSE, FALSE, FALSE, FALSE, RGB(250, 250, 193), CVrxPMenuGlyphs::white},
        {FALSE, FALSE, TRUE, FALSE, RGB(250, 250, 192), CVrxPMenuGlyphs::black},
    };
    for (const Case& c : cases)
    {
        CVrxPMiniFrameTitleButton button(CVrxPMiniFrameTitleButton::hitPaneClose, FALSE);
        button.highlighted = c.highlighted;
        button.pushed = c.pushed;
        button.glyphColor = c.glyphColor;
        EXPECT_EQ(c.variant, look.CaptionGlyphVariant(&button, c.active, c.disabled))
            << c.highlighted << c.pushed << c.active << c.disabled << std::hex << c.glyphColor;
    }
}
} // namespace
