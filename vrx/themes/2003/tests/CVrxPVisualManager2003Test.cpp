// The 2003 look's colour model per scheme and colour depth, and its drawing
// probed in an off-screen bitmap. The expected colours were worked out by
// hand from the look's formulas (the painter's HSV mix and percentage
// scaling) for the system colours the test theme answers.

#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/vs2005/CVrxPVisualManagerVS2005.h"

#include "docking/CVrxPBaseControlBar.h"
#include "docking/VrxPBarStyles.h"
#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"
#include "gdi/CPen.h"
#include "panes/CVrxPButton.h"
#include "themes/CVrxPVisualManager.h"

#include <cwchar>
#include <map>
#include <tuple>

#include <gtest/gtest.h>

#include "themes/tests/LookTheme.h"

namespace
{
// This value has bits set above the three colour bytes, so no RGB() result can equal it. The tests
// expect it where the look has no colour to give.
const COLORREF kNone = static_cast<COLORREF>(-1);

// Adds nothing to its base. It gives these tests a suite name of their own, since GoogleTest
// requires all tests in a suite to share one fixture class.
class Look2003Test : public LookThemeTest
{
};

TEST_F(Look2003Test, ClassicColoursGiveTheSystemColourGradients)
{
    UseTheme(L"", L"");
    CVrxPVisualManager2003 look(TRUE);
    Reload(look);
    CVrxPGlobals& g = VrxPGlobals();
    EXPECT_EQ(CVrxPVisualManager2003::schemeNone, look.themeScheme);
    EXPECT_FALSE(look.useThemeColors);
    // The global bar colours are the theme's button colours.
    EXPECT_EQ(LookTheme::btnFace, g.colorBarFace);
    EXPECT_EQ(LookTheme::btnShadow, g.colorBarShade);
    EXPECT_EQ(LookTheme::darkShadow, g.colorBarDarkShade);

    // The expected values below are related by plain percentages. 98 % of this colour, rounded
    // down, gives the vertical gradient's dark end: 225, 220, 194 become 220, 215, 190.
    EXPECT_EQ(RGB(225, 220, 194), look.toolbarGradientDark);
    EXPECT_EQ(RGB(239, 237, 220), look.faceGradientDark);
    // Mixed 1 : 4 toward the window colour.
    EXPECT_EQ(RGB(255, 255, 254), look.toolbarGradientLight);
    EXPECT_EQ(look.toolbarGradientLight, look.faceGradientLight);
    EXPECT_EQ(look.toolbarGradientLight, look.verticalGradientLight);
    EXPECT_EQ(RGB(220, 215, 190), look.verticalGradientDark);
    // This is 75 % of toolbarGradientDark with fractions dropped: 168.75, 165 and 145.5 become
    // 168, 165 and 145. A changed dark colour therefore needs this line recomputed too.
    EXPECT_EQ(RGB(168, 165, 145), look.toolbarShadowColor);
    EXPECT_EQ(LookTheme::btnShadow, look.chevronGradientDark);
    EXPECT_EQ(RGB(236, 232, 214), look.chevronGradientLight);
    EXPECT_EQ(LookTheme::btnShadow, look.frameColor);
    EXPECT_EQ(LookTheme::darkShadow, look.captionGradientDark);
    EXPECT_EQ(RGB(255, 244, 205), look.imageHighlightColor);
    EXPECT_EQ(RGB(215, 210, 191), look.specialGroupBottomColor);
    // Without a theme scheme there is no hot menu colour at all. The scheme tests below expect a
    // real one in the same field.
    EXPECT_EQ(kNone, look.menuHotColor);
    EXPECT_EQ(kNone, look.QueryGridLineColor());
    // Hot, pressed and checked buttons keep the XP tints.
    EXPECT_EQ(look.highlightColor, look.hotGradientTop);
    EXPECT_EQ(look.pressedColor, look.hotGradientBottom);
    EXPECT_EQ(look.hotGradientBottom, look.pressedGradientBottom);
    EXPECT_EQ(RGB(255, 255, 255), PenColor(look.lightLinePen));
    EXPECT_EQ(RGB(126, 123, 108), PenColor(look.darkLinePen));
    EXPECT_EQ(CVrxPVisualManager2003::richPlannerHighlightColor, look.plannerHighlightColor);
}

// One row of the scheme test: the colour name handed to UseTheme, then the values expected after
// the reload. Rows are filled by position and six neighbouring fields have the same type, so two
// swapped colours still compile and show up only as failed comparisons.
struct SchemeColours
{
    const wchar_t* colorName;
    int scheme;
    COLORREF barFace;
    COLORREF barShadow;
    COLORREF toolbarGradientDark;
    COLORREF toolbarGradientLight;
    COLORREF chevronGradientLight;
    COLORREF toolbarShadow;
};

// TEST_P needs a fixture that also carries the parameter interface, so the scheme tests cannot
// share the suite of the plain TEST_F cases.
class Look2003SchemeTest : public LookThemeTest, public ::testing::WithParamInterface<SchemeColours>
{
};

TEST_P(Look2003SchemeTest, ThemeSchemesRewriteTheBarColours)
{
    const SchemeColours& c = GetParam();
    UseTheme(L"C:\\WINDOWS\\Resources\\Themes\\Luna\\Luna.msstyles", c.colorName);
    // A look made for good rewrites them; a temporary one would leave them.
    CVrxPVisualManager2003 look;
    // The system colours are switched after the look is built but before it is reloaded, so the
    // comparisons below see the state left by the reload and not the one left by the constructor.
    UseThemeSystemColours();
    Reload(look);
    CVrxPGlobals& g = VrxPGlobals();
    EXPECT_EQ(c.scheme, look.themeScheme);
    // Expectations written as literals here hold for both schemes. Only what differs between the
    // schemes is taken from the parameter row.
    EXPECT_TRUE(look.useThemeColors);
    EXPECT_EQ(c.barFace, g.colorBarFace);
    EXPECT_EQ(c.barShadow, g.colorBarShade);
    // The dark shadow becomes the chevron's dark colour in every scheme.
    EXPECT_EQ(RGB(0, 50, 136), g.colorBarDarkShade);
    EXPECT_EQ(RGB(0, 50, 136), look.chevronGradientDark);
    EXPECT_EQ(c.toolbarGradientDark, look.toolbarGradientDark);
    EXPECT_EQ(c.toolbarGradientLight, look.toolbarGradientLight);
    EXPECT_EQ(c.chevronGradientLight, look.chevronGradientLight);
    // The shadow is a percentage of the toolbar's dark colour, and the percentage depends on the
    // scheme. Metallic uses 80 %, so 75, 132, 219 become 60, 105, 175. NormalColor uses 50 %, so
    // 134, 173, 231 become 67, 86, 115.
    EXPECT_EQ(c.toolbarShadow, look.toolbarShadowColor);
    EXPECT_EQ(RGB(255, 233, 190), look.menuHotColor);
    EXPECT_EQ(RGB(255, 255, 255), look.hotGradientTop);
    EXPECT_EQ(RGB(254, 199, 87), look.hotGradientBottom);
    EXPECT_EQ(RGB(254, 252, 247), look.pressedGradientTop);
    EXPECT_EQ(RGB(39, 84, 157), look.menuBorderColor);
    EXPECT_EQ(CVrxPVisualManager2003::themeHeaderColor, look.headerColor);
    EXPECT_EQ(look.frameColor, look.highlightFrameColor);
    EXPECT_EQ(look.menuHotColor, look.QueryHotItemColor());
}

// The silver scheme keeps the bar shadow the face gives it (70 %); the blue
// scheme takes it from the theme's button colours.
INSTANTIATE_TEST_SUITE_P(Schemes, Look2003SchemeTest,
                         ::testing::Values(SchemeColours{L"Metallic", 3, RGB(185, 207, 242), RGB(129, 144, 169),
                                                         RGB(75, 132, 219), RGB(203, 223, 255), RGB(24, 89, 197),
                                                         RGB(60, 105, 175)},
                                           SchemeColours{L"NormalColor", 1, RGB(213, 229, 255), RGB(130, 164, 220),
                                                         RGB(134, 173, 231), RGB(227, 237, 255), RGB(117, 162, 238),
                                                         RGB(67, 86, 115)}));

TEST_F(Look2003Test, AtEightBitsThePlainColoursAndEveryPenAreMade)
{
    UseTheme(L"", L"");
    // The depth is written to the shared globals before the look is constructed, so the
    // constructor already runs at 8 bits.
    VrxPGlobals().bitsPerPixel = 8;
    CVrxPVisualManager2003 look(TRUE);
    Reload(look);
    const CVrxPGlobals& g = VrxPGlobals();
    // At this depth the gradient ends are taken straight from the global colours. The mixed values
    // of the first test do not apply.
    EXPECT_EQ(g.colorBarLight, look.toolbarGradientLight);
    EXPECT_EQ(g.colorBarLight, look.faceGradientLight);
    EXPECT_EQ(g.colorWindow, look.paneGradientTop);
    EXPECT_EQ(g.colorShade, look.groupBorderColor);
    EXPECT_EQ(g.colorLightEdge, look.imageHighlightColor);
    // Rich-only colours were never computed, yet are defined.
    EXPECT_EQ(g.colorBarFace, look.toolbarGradientDark);
    EXPECT_EQ(g.colorBarShade, look.frameColor);
    // Drawn in every mode: the ribbon separator's light line.
    ASSERT_NE(nullptr, look.barHiliteLinePen.GetSafeHandle());
    EXPECT_EQ(g.colorBarLightEdge, PenColor(look.barHiliteLinePen));
    // ASSERT leaves the test when the pen has no handle, so PenColor is not asked about a pen that
    // was never created.
    ASSERT_NE(nullptr, look.toolbarShadowPen.GetSafeHandle());
    EXPECT_EQ(g.colorBarShade, PenColor(look.toolbarShadowPen)) << "the defined start colour";
}

TEST_F(Look2003Test, DarkenColorKeepsTheHueExceptWhenFullySaturated)
{
    UseTheme(L"", L"");
    CVrxPVisualManager2003 look(TRUE);
    Reload(look);
    // White is expected to land exactly on the theme's face colour, which ties the darkening to
    // the current system colours.
    EXPECT_EQ(VrxPGlobals().colorFace, look.DarkenColor(RGB(255, 255, 255)));
    // The hue survives because the middle channel stays about halfway between the outer two: 150
    // in 100 to 200 before, 125 in 66 to 186 after. Lightness drops, as the largest and smallest
    // channels add up to 252 instead of 300.
    EXPECT_EQ(RGB(66, 125, 186), look.DarkenColor(RGB(100, 150, 200)));
    // Pure green has a hue of 120 degrees. With 77 of red against 242 of green the result sits
    // near 101 degrees, and its largest channel has dropped from 255 to 242.
    EXPECT_EQ(RGB(77, 242, 0), look.DarkenColor(RGB(0, 255, 0))) << "hue and lightness both shift";
    // With no bar to ask about, the dark bar colour is the darkened planner highlight.
    EXPECT_EQ(look.DarkenColor(look.plannerHighlightColor), look.QueryBarDarkColor(nullptr));
}

// The offsets come from a static function of the length alone, so this test needs neither a theme
// nor a look.
TEST(Look2003GripperTest, DotsStartHalfTheSpareLengthInFourPixelsApart)
{
    // The rows fit one dot fewer than there are whole fours in the length. Length 13 holds three
    // fours, so two dots take 8 pixels, and half of the spare 5, rounded down, puts the first at 2
    // and the next at 6. Lengths 7, 4 and 3 leave no room, and 3 does not even hold one four.
    const struct
    {
        int length;
        std::vector<int> offsets;
    } cases[] = {{7, {}}, {8, {2}}, {13, {2, 6}}, {16, {2, 6, 10}}, {4, {}}, {3, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(c.offsets, CVrxPVisualManager2003::GripperDotOffsets(c.length)) << c.length;
}

TEST_F(Look2003Test, GripperDotsAreDrawnWhereTheirOffsetsSay)
{
    UseTheme(L"", L"");
    CVrxPVisualManager2003 look(TRUE);
    Reload(look);
    const COLORREF light = VrxPGlobals().colorLightEdge;
    // These lengths give no dot, one dot and two dots, so the pixel counts are also checked for a
    // gripper that must stay empty.
    for (const int nLength : {7, 8, 13})
    {
        // A fresh bitmap for each length keeps the dots of one pass out of the next pass's counts.
        OffscreenBitmap bitmap(20, 20, RGB(1, 2, 3));
        look.PaintBarGripper(bitmap.Dc(), CRect(0, 0, 10, nLength), TRUE, nullptr);
        const std::vector<int> offsets = CVrxPVisualManager2003::GripperDotOffsets(nLength);
        // Each dot is seven pixels, four dark and three light. This fits two 2 by 2 squares set
        // diagonally that share one pixel, which the dark square keeps. Length 13 with its two
        // dots therefore gives 8 dark and 6 light pixels.
        EXPECT_EQ(4 * static_cast<int>(offsets.size()), bitmap.Count(look.frameColor)) << nLength;
        EXPECT_EQ(3 * static_cast<int>(offsets.size()), bitmap.Count(light)) << nLength;
        // These probes walk down the dot's diagonal. Its first two pixels are dark and the third
        // is light, so a dot shifted by one pixel fails here even when the counts agree.
        for (const int nOffset : offsets)
        {
            // The strip is the rectangle's rightmost four pixels.
            EXPECT_EQ(look.frameColor, bitmap.At(6, nOffset));
            EXPECT_EQ(look.frameColor, bitmap.At(7, nOffset + 1));
            EXPECT_EQ(light, bitmap.At(8, nOffset + 2));
        }
    }
}

// A caption area whose owner has a gripper shows the gripper's dots in its
// middle, 40 pixels wide; other owners leave the gradient bare.
TEST_F(Look2003Test, ACaptionAreaShowsItsOwnersGripperInItsMiddle)
{
    UseTheme(L"", L"");
    CVrxPVisualManager2003 look(TRUE);
    Reload(look);
    CVrxPBaseControlBar withGripper;
    withGripper.SetBarStyle(CBRS_GRIPPER);
    CVrxPBaseControlBar without;
    // Paints the same caption area into a new bitmap for each owner, so the returned counts differ
    // only by what the owner adds.
    auto dotPixels = [&look](CVrxPBaseControlBar* pOwner) {
        OffscreenBitmap bitmap(100, 20, RGB(1, 2, 3));
        look.PaintActiveCaptionArea(bitmap.Dc(), CRect(0, 0, 100, 20), pOwner);
        return bitmap.Count(look.frameColor);
    };
    // The caption may contain pixels of the frame colour by itself, so the count without an owner
    // serves as the baseline instead of an assumed zero.
    const int nBare = dotPixels(nullptr);
    const int nDots = static_cast<int>(CVrxPVisualManager2003::GripperDotOffsets(40).size());
    // With no dots expected, owners with and without a gripper would give equal counts and the
    // comparisons below would prove nothing.
    ASSERT_GT(nDots, 0);
    EXPECT_EQ(nBare + 4 * nDots, dotPixels(&withGripper));
    EXPECT_EQ(nBare, dotPixels(&without));
}

TEST_F(Look2003Test, GradientBarsEndInTheirColours)
{
    UseTheme(L"", L"");
    CVrxPVisualManager2003 look(TRUE);
    Reload(look);
    OffscreenBitmap bitmap(100, 40, RGB(1, 2, 3));
    // An inactive pane caption: the toolbar gradient, dark at the bottom. Its
    // 64 bands share 20 rows: an end row is within a few bands of its colour.
    look.PaintBarCaption(bitmap.Dc(), nullptr, FALSE, CRect(0, 0, 100, 20), CRect());
    // Blue has the longest way to go, from 254 down to 194. That is about one level a band and
    // three levels a row, which is why the tolerance is 3.
    EXPECT_TRUE(Near(look.toolbarGradientDark, bitmap.At(50, 19), 3)) << std::hex << bitmap.At(50, 19);
    EXPECT_TRUE(Near(look.toolbarGradientLight, bitmap.At(50, 0), 3)) << std::hex << bitmap.At(50, 0);
    // A push button at rest: the face gradient.
    CRect rectButton(0, 20, 60, 40);
    // The button takes rows 20 to 39, just below the caption, so neither drawing disturbs the
    // other. A rectangle's right and bottom are exclusive, which makes row 39 and column 59 the
    // last ones painted.
    look.PaintPushButtonFace(bitmap.Dc(), &rectButton, FALSE, FALSE, nullptr);
    EXPECT_TRUE(Near(look.faceGradientDark, bitmap.At(30, 39), 3)) << std::hex << bitmap.At(30, 39);
    EXPECT_TRUE(Near(look.faceGradientLight, bitmap.At(30, 21), 3)) << std::hex << bitmap.At(30, 21);
    // The frame goes on after the face, because the face fills the same rectangle and would cover
    // the edge pixels probed next.
    look.PaintPushButtonFrame(bitmap.Dc(), &rectButton, FALSE, FALSE);
    EXPECT_EQ(VrxPGlobals().colorLightEdge, bitmap.At(0, 30));
    EXPECT_EQ(look.frameColor, bitmap.At(59, 30));
    // The rectangle is passed by pointer, so the frame code could shrink it while drawing. Callers
    // may go on using it unchanged.
    EXPECT_EQ(CRect(0, 20, 60, 40), rectButton) << "the frame keeps the rectangle";
}

// The same elements in the XP and the base look are flat.
TEST_F(Look2003Test, TheXpAndBaseLooksDrawTheSameElementsFlat)
{
    UseTheme(L"", L"");
    CVrxPVisualManager2003 look2003(TRUE);
    Reload(look2003);
    OffscreenBitmap gradient(60, 20, RGB(1, 2, 3));
    CRect rect(0, 0, 60, 20);
    look2003.PaintPushButtonFace(gradient.Dc(), &rect, FALSE, FALSE, nullptr);
    EXPECT_NE(gradient.At(30, 0), gradient.At(30, 19));

    CVrxPVisualManager base(TRUE);
    OffscreenBitmap flat(60, 20, RGB(1, 2, 3));
    // The earlier call received this rectangle by pointer, so it is set again to give both looks
    // the same starting area.
    rect = CRect(0, 0, 60, 20);
    base.PaintPushButtonFace(flat.Dc(), &rect, FALSE, FALSE, nullptr);
    // Rows 2 and 17 each lie two rows in from an end of the 20, which keeps any edge line out of
    // the comparison.
    EXPECT_EQ(flat.At(30, 2), flat.At(30, 17));
    EXPECT_NE(flat.At(30, 17), gradient.At(30, 17));
}

TEST_F(Look2003Test, RichClassAnswersAndTooltipWordsKeptFromTheCaller)
{
    UseTheme(L"", L"");
    CVrxPVisualManager2003 look(TRUE);
    Reload(look);
    EXPECT_EQ(1, look.QueryCustomizeButtonMargin());
    EXPECT_FALSE(look.ShiftsPressedButton());
    EXPECT_TRUE(look.TracksHotTab());
    EXPECT_FALSE(look.FramesDockingTabWindows());
    // Both start at zero, which matches neither expected grey, so an argument the call leaves
    // untouched is noticed.
    COLORREF base = 0, highlight = 0;
    look.QuerySmartDockingColors(base, highlight);
    EXPECT_EQ(RGB(228, 228, 228), base);
    EXPECT_EQ(RGB(181, 181, 181), highlight);
    EXPECT_EQ(VrxPGlobals().colorActiveCaption, look.QuerySmartDockingMarkerColor()) << "no scheme";

    // The four members set here belong to the caller and must come back as they were. The unusual
    // 321 and 77 make an overwritten value easy to spot.
    CVrxPToolTipOptions options;
    options.balloon = TRUE;
    options.maxDescriptionWidth = 321;
    options.gradientAngle = 77;
    options.takeFromVisualManager = TRUE;
    ASSERT_TRUE(look.QueryToolTipParams(&options, -1));
    EXPECT_TRUE(options.balloon);
    EXPECT_EQ(321, options.maxDescriptionWidth);
    EXPECT_EQ(77, options.gradientAngle);
    EXPECT_TRUE(options.takeFromVisualManager);
    // From here on the values are the look's own answer, not set by this test beforehand.
    EXPECT_TRUE(options.roundedCorners);
    EXPECT_FALSE(options.drawSeparator);
    EXPECT_EQ(VrxPGlobals().colorBarFace, options.gradientColor);
}
// Controls take the faces and edges unscaled, by whether they use the bar
// colours; the XP look tones its face down to 94 %.
TEST_F(Look2003Test, ControlColoursAreTheFacesAndDarkEdgesUnscaled)
{
    UseTheme(L"", L"");
    CVrxPVisualManager2003 look(TRUE);
    Reload(look);
    CVrxPVisualManagerXP xp(TRUE);
    CVrxPGlobals& g = VrxPGlobals();
    // The globals are changed after the reload and given distinct values. The look must therefore
    // read them at the time of the query, and a mix-up between face and bar face, or between the
    // two dark shades, cannot pass.
    g.colorFace = RGB(200, 100, 50);
    g.colorBarFace = RGB(190, 90, 40);
    g.colorDarkShade = RGB(20, 30, 40);
    g.colorBarDarkShade = RGB(25, 35, 45);
    CVrxPButton button;
    for (const BOOL bBarColors : {FALSE, TRUE})
    {
        button.useBarColors = bBarColors;
        EXPECT_EQ(bBarColors ? g.colorBarFace : g.colorFace, look.QueryControlBackColor(&button)) << bBarColors;
        EXPECT_EQ(bBarColors ? g.colorBarDarkShade : g.colorDarkShade, look.QueryControlEdgeColor(&button));
        // Toned down to 94 %, a face of 200, 100, 50 comes out near 188, 94, 47, far enough from
        // the plain face for an inequality to tell the looks apart.
        EXPECT_NE(look.QueryControlBackColor(&button), xp.QueryControlBackColor(&button));
    }
    // Without a button there is no flag to consult, and the answer is the ordinary face, not the
    // bar face.
    EXPECT_EQ(g.colorFace, look.QueryControlBackColor(nullptr));
}
} // namespace
