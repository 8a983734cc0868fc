// korvo's default look: its retint of the 2003 palette, its class-wide
// options, its pane captions and its auto-hide outlines. Expected colours
// were worked out by hand from the look's formulas for the test theme's
// system colours.

#include "themes/vs2005/CVrxPVisualManagerVS2005.h"

#include "docking/CVrxPAutoHideButton.h"
#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/VrxPBarStyles.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "gdi/CPen.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/tests/TestCanvas.h"
#include "panes/CVrxPTabbedControlBar.h"
#include "themes/tests/BrushColor.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include <gtest/gtest.h>

#include "themes/tests/LookTheme.h"

namespace
{
// Expected values built here go through the library's own ScaleColor, so they pin the input colour
// and the percentage. The literal RGB values in the other checks are what pin the arithmetic
// itself.
COLORREF Scale(COLORREF color, int nPercent)
{
    return CVrxPPainter::ScaleColor(color, nPercent);
}

// The argument order matters to callers: the two colours, then the ratio, then one integer for
// each colour. A check built on this pins all five inputs, as in Mix(toolbarDark, toolbarLight,
// 0.92, 1, 2).
COLORREF Mix(COLORREF a, COLORREF b, double dRatio, int wa, int wb)
{
    return CVrxPPainter::MixColorsHSV(a, b, dRatio, wa, wb);
}

// Adds nothing to the shared theme fixture; it only gives these tests their own suite name.
class LookVS2005Test : public LookThemeTest
{
};

TEST_F(LookVS2005Test, WithoutAThemeTheClassicPaletteIsRetinted)
{
    // The colour tests all keep one order: choose the theme, build the look, Reload it, then read
    // its colours. Empty names stand for no theme at all.
    UseTheme(L"", L"");
    CVrxPVisualManagerVS2005 look(TRUE);
    Reload(look);
    EXPECT_EQ(CVrxPVisualManager2003::schemeNone, look.vs2005Scheme);
    // The flag belongs to the class, not to this look, so a Reload that left it at another value
    // would change the palette of looks made later, in other tests too.
    EXPECT_EQ(1, CVrxPVisualManager2003::keepSchemeColors) << "restored after the palette";
    EXPECT_EQ(RGB(255, 255, 255), look.chevronGradientLight);
    EXPECT_EQ(look.toolbarGradientDark, look.toolbarShadowColor) << "no scheme: the toolbar's dark end";
    // A fixed colour when no scheme is found. The blue and olive schemes instead mix it from the
    // two ends of the toolbar gradient, as the scheme test further down shows.
    EXPECT_EQ(RGB(255, 243, 210), look.imageHighlightColor);
    EXPECT_EQ(look.imageHighlightColor, look.QueryImageHighlightColor());
    // Mixed from the menu item border (the highlight frame), not the menu's own border.
    ASSERT_NE(look.highlightFrameColor, look.menuBorderColor);
    // The frame colour is read back from the look itself, so this checks how the two depend on
    // each other; the assertion above makes sure that a mix from the menu's own border would give
    // a different input.
    EXPECT_EQ(Mix(look.highlightFrameColor, VrxPGlobals().colorBarDarkShade, 0.8, 1, 2), look.pressedFrameColor);
    EXPECT_EQ(RGB(198, 195, 181), PenColor(look.separatorPen));
    EXPECT_EQ(RGB(238, 236, 222), look.toolbarColor);
    EXPECT_EQ(RGB(254, 252, 237), BrushColor(look.openMenuBrush));
    EXPECT_EQ(LookTheme::highlight, BrushColor(look.checkedItemBrush));
    EXPECT_EQ(VrxPGlobals().colorDarkShade, look.inactiveTabTextColor);
    // The test theme has no combo-box border colour.
    EXPECT_EQ(static_cast<COLORREF>(-1), look.captionBorderColor);
    // A colour of -1 means "none", so no pen may be made from it. Code that uses this pen has to
    // allow for a null handle.
    EXPECT_EQ(nullptr, look.captionBorderPen.GetSafeHandle());
}

TEST_F(LookVS2005Test, WithTheThemeColourOptionOffNoOwnColourIsMade)
{
    UseTheme(L"", L"");
    // The option has to be off through both construction and Reload. It is put back before the
    // checks, because it is class-wide and the tests that follow expect 1.
    CVrxPVisualManager2003::keepSchemeColors = 0;
    CVrxPVisualManagerVS2005 look(TRUE);
    Reload(look);
    CVrxPVisualManager2003::keepSchemeColors = 1;
    // Null handles show that the brushes were not created at all, which is different from being
    // created in a default colour. The frame colour likewise stays at its "not set" value of -1.
    EXPECT_EQ(nullptr, look.openMenuBrush.GetSafeHandle());
    EXPECT_EQ(nullptr, look.checkedItemBrush.GetSafeHandle());
    EXPECT_EQ(static_cast<COLORREF>(-1), look.pressedFrameColor);
}

// Two looks are built one after the other, each after its own UseTheme call, so the second result
// also shows that the scheme is detected afresh and not carried over from the first look.
TEST_F(LookVS2005Test, OnlyTheSilverSchemeKeepsTheThemeColours)
{
    UseTheme(L"Luna.msstyles", L"NormalColor");
    CVrxPVisualManagerVS2005 blue(TRUE);
    Reload(blue);
    EXPECT_EQ(CVrxPVisualManager2003::schemeBlue, blue.vs2005Scheme);
    EXPECT_FALSE(blue.useThemeColors);

    UseTheme(L"Luna.msstyles", L"Metallic");
    CVrxPVisualManagerVS2005 silver(TRUE);
    Reload(silver);
    EXPECT_EQ(CVrxPVisualManager2003::schemeSilver, silver.vs2005Scheme);
    EXPECT_TRUE(silver.useThemeColors);
}

// The blue and olive schemes retint the palette the 2003 look makes when it
// sees no scheme: the reference below is that palette, loaded alone.
TEST_F(LookVS2005Test, BlueAndOliveSchemesRetintTheClassicPalette)
{
    // One row per scheme: the theme colour name that selects it and the scheme value the look must
    // then report.
    struct Case
    {
        const wchar_t* colorName;
        int scheme;
    };
    const Case cases[] = {{L"NormalColor", CVrxPVisualManager2003::schemeBlue},
                          {L"HomeStead", CVrxPVisualManager2003::schemeOlive}};
    const CVrxPGlobals& globals = VrxPGlobals();
    for (const Case& c : cases)
    {
        UseTheme(L"Luna.msstyles", c.colorName);
        // With the flag at 0 the 2003 look ignores the scheme and loads its classic palette, which
        // serves as the reference. The flag must be back at 1 before the VS2005 look is built,
        // since with 0 that look makes no colours of its own.
        CVrxPVisualManager2003::keepSchemeColors = 0;
        CVrxPVisualManager2003 classic(TRUE);
        Reload(classic);
        CVrxPVisualManager2003::keepSchemeColors = 1;
        CVrxPVisualManagerVS2005 look(TRUE);
        Reload(look);
        // Assertions rather than expectations: with the wrong scheme or without rich colour every
        // formula below would fail, and the one real cause would be lost among the messages.
        ASSERT_EQ(c.scheme, look.vs2005Scheme);
        ASSERT_TRUE(look.IsRichColor());

        // These three are worked out before the checks because later colours build on them: the
        // light toolbar end feeds the face gradient, and both toolbar ends feed the image
        // highlight.
        const COLORREF toolbarDark = Scale(classic.toolbarGradientDark, 83);
        const COLORREF toolbarLight = Mix(classic.QueryMenuHighlightColor(), LookTheme::window, 1.0, 3, 2);
        // Common to both schemes up to this point. Blue then scales it to 115 percent and olive to
        // 120.
        const COLORREF chevronLight = Mix(classic.chevronGradientDark, globals.colorBarFace, 1.5, 1, 1);
        ASSERT_NE(toolbarDark, classic.toolbarGradientDark) << "the retint must be visible";
        EXPECT_EQ(toolbarDark, look.toolbarGradientDark);
        EXPECT_EQ(toolbarLight, look.toolbarGradientLight);
        // The light end starts from the toolbar colour that has already been retinted, while the
        // dark end below starts from the classic palette. Swapping either source gives a different
        // colour.
        EXPECT_EQ(Scale(toolbarLight, 95), look.faceGradientLight);
        EXPECT_EQ(Scale(classic.faceGradientDark, 97), look.faceGradientDark);
        EXPECT_EQ(Mix(toolbarDark, toolbarLight, 0.92, 1, 2), look.imageHighlightColor);
        EXPECT_EQ(Scale(classic.toolbarColor, 107), BrushColor(look.openMenuBrush));
        EXPECT_EQ(LookTheme::highlight, BrushColor(look.checkedItemBrush));
        EXPECT_EQ(Mix(look.highlightFrameColor, globals.colorBarDarkShade, 0.8, 1, 2), look.pressedFrameColor);
        // From here the schemes part: blue only shifts the chevron and shadow colours and leaves
        // the highlights alone, while olive replaces the highlights as well.
        if (c.scheme == CVrxPVisualManager2003::schemeBlue)
        {
            EXPECT_EQ(Scale(classic.chevronGradientDark, 90), look.chevronGradientDark);
            EXPECT_EQ(Scale(chevronLight, 115), look.chevronGradientLight);
            EXPECT_EQ(Scale(classic.toolbarShadowColor, 85), look.toolbarShadowColor);
            EXPECT_EQ(classic.pressedColor, look.pressedColor) << "blue keeps the XP highlights";
            EXPECT_EQ(classic.highlightColor, look.highlightColor);
            continue;
        }
        // Olive uses this one value twice, for the toolbar shadow and for the dark end of the
        // chevron, so the two must change together.
        const COLORREF shadow = Scale(classic.toolbarShadowColor, 110);
        EXPECT_EQ(shadow, look.toolbarShadowColor);
        EXPECT_EQ(shadow, look.chevronGradientDark);
        EXPECT_EQ(Scale(chevronLight, 120), look.chevronGradientLight);
        EXPECT_EQ(globals.colorSelection, look.pressedColor);
        // Derived from the pressed colour's source: the selection colour is used as it is for
        // pressed and at 124 percent for highlighted.
        EXPECT_EQ(Scale(globals.colorSelection, 124), look.highlightColor);
        EXPECT_EQ(Scale(LookTheme::gradientActiveCaption, 98), look.checkedColor);
        // Olive changes the colours after the classic palette has supplied its own, so the brushes
        // have to be made again to match. A brush left over from before would still paint the old
        // colour.
        EXPECT_EQ(look.pressedColor, BrushColor(look.pressedBrush));
        EXPECT_EQ(look.highlightColor, BrushColor(look.highlightBrush));
        EXPECT_EQ(look.checkedColor, BrushColor(look.checkedBrush));
    }
}

TEST_F(LookVS2005Test, AnInactiveCaptionIsFlatWithTextReadableOnIt)
{
    UseTheme(L"", L"");
    CVrxPVisualManagerVS2005 look(TRUE);
    Reload(look);
    // The bitmap is ten rows taller than the caption rectangle, so that paint falling below the
    // rectangle can be seen. Its starting colour marks pixels that nothing has touched.
    OffscreenBitmap bitmap(100, 30, RGB(1, 2, 3));
    const COLORREF text = look.PaintBarCaption(bitmap.Dc(), nullptr, FALSE, CRect(0, 0, 100, 20), CRect());
    // One bright channel is enough to choose black text: here red at 207 and green at 206 are
    // above 192, though blue at 191 is not.
    const COLORREF fill = RGB(207, 206, 191);
    EXPECT_EQ(fill, bitmap.At(50, 10));
    // A second sample near the bottom: a vertical gradient would give a different colour here than
    // at row 10.
    EXPECT_EQ(fill, bitmap.At(50, 18));
    // The caption grows by one row and is framed in the bar shadow.
    EXPECT_EQ(VrxPGlobals().colorBarShade, bitmap.At(50, 20));
    // The rectangle covers rows 0 to 19, so row 20, checked above, is the added one. This sample
    // on the left edge shows that the frame runs up the side and is not just a bottom line.
    EXPECT_EQ(VrxPGlobals().colorBarShade, bitmap.At(0, 10));
    EXPECT_EQ(RGB(0, 0, 0), text) << "a channel of the fill is above 192";

    // Without a scheme the active caption is the caption colour.
    OffscreenBitmap active(100, 30, RGB(1, 2, 3));
    const COLORREF activeText = look.PaintBarCaption(active.Dc(), nullptr, TRUE, CRect(0, 0, 100, 20), CRect());
    EXPECT_EQ(BrushColor(VrxPGlobals().brushActiveCaption), active.At(50, 10));
    EXPECT_EQ(VrxPGlobals().colorCaptionText, activeText);
}

// In the blue scheme a checked menu item pressed takes the checked-item
// brush and a toolbar menu button with its popup open the open-menu brush;
// every other fill is the 2003 look's.
TEST_F(LookVS2005Test, MenuButtonFillsInTheBlueScheme)
{
    UseTheme(L"Luna.msstyles", L"NormalColor");
    CVrxPVisualManagerVS2005 look(TRUE);
    Reload(look);
    ASSERT_EQ(CVrxPVisualManager2003::schemeBlue, look.vs2005Scheme);
    ASSERT_NE(nullptr, look.checkedItemBrush.GetSafeHandle());
    ASSERT_NE(nullptr, look.openMenuBrush.GetSafeHandle());
    // If the two brushes had the same colour, the first case would pass whichever of them was
    // used.
    ASSERT_NE(BrushColor(look.checkedItemBrush), BrushColor(look.pressedBrush));
    // Neither bar is given a window. The buttons only point at them through their parent field, so
    // the two bars must outlive every button made in the loop.
    CVrxPPopupMenuBar menuBar;
    CVrxPToolBar toolbar;
    struct Case
    {
        const char* name;
        CWnd* parent;
        UINT style;
        BOOL popupOpen;
        CBrush* brush;
        // The brush the look must use in place of the one passed in. Null means that no
        // replacement is expected and the result must equal the 2003 look's fill.
        CBrush* own;
    };
    const Case cases[] = {
        {"checked item, pressed brush", &menuBar, CVrxPToolbarButton::styleChecked, FALSE, &look.pressedBrush,
         &look.checkedItemBrush},
        {"checked item, highlight brush", &menuBar, CVrxPToolbarButton::styleChecked, FALSE, &look.highlightBrush,
         nullptr},
        {"plain item, pressed brush", &menuBar, 0, FALSE, &look.pressedBrush, nullptr},
        {"toolbar button, popup open", &toolbar, 0, TRUE, &look.highlightBrush, &look.openMenuBrush},
        {"toolbar button, popup closed", &toolbar, 0, FALSE, &look.highlightBrush, nullptr},
    };
    const CRect rect(0, 0, 24, 16);
    for (const Case& c : cases)
    {
        CVrxPToolbarMenuButton button(1, NULL, -1, "Item");
        button.parent = c.parent;
        button.style = c.style;
        button.popupOpen = c.popupOpen;
        TestCanvas canvas(rect.Width(), rect.Height(), RGB(1, 2, 3));
        look.PaintBrushFill(&canvas.DC(), rect, c.brush, &button);
        if (c.own != nullptr)
        {
            // Opposite corners of the 24 by 16 rectangle. Its right and bottom edges are
            // exclusive, so (23, 15) is the last pixel inside.
            EXPECT_EQ(BrushColor(*c.own), canvas.Pixel(0, 0)) << c.name;
            EXPECT_EQ(BrushColor(*c.own), canvas.Pixel(23, 15)) << c.name;
            continue;
        }
        TestCanvas byLook2003(rect.Width(), rect.Height(), RGB(1, 2, 3));
        // The qualified name calls the 2003 version directly on the same object, so both fills use
        // the same brushes and colours. An unqualified call would compare the look with itself.
        look.CVrxPVisualManager2003::PaintBrushFill(&byLook2003.DC(), rect, c.brush, &button);
        for (const CPoint point : {CPoint(0, 0), CPoint(12, 8), CPoint(23, 15)})
            EXPECT_EQ(byLook2003.Pixel(point.x, point.y), canvas.Pixel(point.x, point.y)) << c.name;
    }
}

// No Reload here: these options must already hold once the constructor has run.
TEST_F(LookVS2005Test, ClassOptionsAndTabStyles)
{
    UseTheme(L"", L"");
    CVrxPVisualManagerVS2005 look(TRUE);
    EXPECT_TRUE(look.markCheckedMenuImages);
    EXPECT_FALSE(look.separatorAfterLastTab);
    EXPECT_TRUE(look.fillPlainTabs);
    EXPECT_FALSE(look.tabDarkEdge);
    EXPECT_FALSE(look.DrawsAutoHideButtonsAsTabs());
    EXPECT_EQ(1, look.QueryMdiTabsStyle());
    // The shared style is a static that all tabbed bars see, so it is saved here and put back at
    // the end. The same look answers 0 and then 3, which shows that the style is read at each call
    // and not kept from construction.
    const int nShared = CVrxPTabbedControlBar::SharedTabStyle;
    CVrxPTabbedControlBar::SharedTabStyle = 6;
    EXPECT_EQ(0, look.QueryDockingTabsStyle());
    CVrxPTabbedControlBar::SharedTabStyle = 0;
    EXPECT_EQ(3, look.QueryDockingTabsStyle());
    CVrxPTabbedControlBar::SharedTabStyle = nShared;
}

TEST_F(LookVS2005Test, AToolbarSeparatorIsOneLineFromTheImageTopToTheBottom)
{
    UseTheme(L"", L"");
    CVrxPVisualManagerVS2005 look(TRUE);
    Reload(look);
    // Declared before the bar so that it is destroyed after it; the class-wide list holds only the
    // address of this local object.
    CVrxPToolbarImageList images;
    images.SetImageSize(CSize(16, 15));
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &images);
    CVrxPToolBar bar;
    bar.SetBarStyle(CBRS_ALIGN_TOP);
    bar.InsertButtonAt(new CVrxPToolbarButton(100, 0, "Open"));
    bar.SizeForLength(CVrxPToolbarLayout::unlimited, FALSE);
    // The 15-pixel image is centred in the button, and the line starts at its top. For example, a
    // button 22 high gives (22 - 15) / 2 = 3, so the line would fill rows 3 to 28, which is 30 - 1
    // - 3 = 26 pixels.
    const int nInset = (bar.EffectiveButtonHeight() - 15) / 2;
    // The check just above the line samples row nInset - 1, which exists only if the inset is at
    // least one.
    ASSERT_GT(nInset, 0);

    const COLORREF back = RGB(1, 2, 3);
    const COLORREF line = PenColor(look.separatorPen);
    OffscreenBitmap upright(8, 30, back);
    look.PaintSeparator(upright.Dc(), &bar, CRect(0, 0, 8, 30), TRUE);
    EXPECT_EQ(back, upright.At(4, nInset - 1));
    EXPECT_EQ(line, upright.At(4, nInset));
    EXPECT_EQ(line, upright.At(4, 28));
    EXPECT_EQ(back, upright.At(4, 29)) << "the line stops one short of the bottom";
    // The count covers the whole bitmap, so a line two pixels wide or a second line in the same
    // colour would fail even though the samples in column 4 pass.
    EXPECT_EQ(30 - 1 - nInset, upright.Count(line)) << "one line, no light edge";

    // Across a vertical bar the line starts level with the images, from
    // the toolbar's own button and image widths, with or without a shared
    // image list.
    const int nLeft = (bar.EffectiveButtonWidth() - bar.GetEffectiveImageSize().cx) / 2;
    ASSERT_GT(nLeft, 0);
    // The order matters at the end as well: the last pass sets the shared list to null, so the
    // class is not left pointing at the local image list after the test.
    for (const bool bSharedList : {true, false})
    {
        SCOPED_TRACE(bSharedList);
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, bSharedList ? &images : nullptr);
        OffscreenBitmap flat(30, 8, back);
        look.PaintSeparator(flat.Dc(), &bar, CRect(0, 0, 30, 8), FALSE);
        EXPECT_EQ(back, flat.At(nLeft - 1, 4));
        EXPECT_EQ(line, flat.At(nLeft, 4));
        EXPECT_EQ(line, flat.At(29, 4));
        // Unlike the upright line, this one runs to the very last column, so nothing is taken off
        // for the far end: columns nLeft to 29 make 30 - nLeft pixels.
        EXPECT_EQ(30 - nLeft, flat.Count(line));
    }
}

struct OutlineCase
{
    DWORD side;
    std::vector<POINT> points;
};

// Compares point by point because POINT has no equality operator. Order counts: the same outline
// listed from another starting point is not equal. Checking the sizes first keeps the index in
// range for both vectors.
bool SamePoints(const std::vector<POINT>& a, const std::vector<POINT>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); i++)
        if (a[i].x != b[i].x || a[i].y != b[i].y)
            return false;
    return true;
}

TEST(LookVS2005OutlineTest, PlainOutlinesHaveSixPointsOnTheirSide)
{
    // The last column inside is 59 and the last row 39. For the top side the left edge runs down
    // to 37, two short of 39, then cuts diagonally to (12, 39); the right corner does the same
    // from (57, 39) to (59, 37). The first and last points lie on the open side, which for bottom
    // and right is the exclusive edge itself, 40 or 60.
    const CRect rect(10, 20, 60, 40);
    const OutlineCase cases[] = {
        {CBRS_ALIGN_TOP, {{10, 20}, {10, 37}, {12, 39}, {57, 39}, {59, 37}, {59, 20}}},
        {CBRS_ALIGN_BOTTOM, {{10, 40}, {10, 22}, {12, 20}, {57, 20}, {59, 22}, {59, 40}}},
        {CBRS_ALIGN_LEFT, {{10, 20}, {57, 20}, {59, 22}, {59, 37}, {57, 39}, {10, 39}}},
        {CBRS_ALIGN_RIGHT, {{60, 20}, {12, 20}, {10, 22}, {10, 37}, {12, 39}, {60, 39}}},
    };
    for (const OutlineCase& c : cases)
        EXPECT_TRUE(SamePoints(c.points, CVrxPVisualManagerVS2005::AutoHideOutline(rect, c.side, FALSE))) << c.side;
}
// A button on one side of an auto-hide strip, its pane and strip without
// windows: the outline needs only the side.
struct SideButton
{
    // The button is given the addresses of its two neighbours, so it is declared last: it is built
    // after them and destroyed before them.
    explicit SideButton(DWORD dwSide) { button.Create(&strip, &pane, dwSide); }
    CVrxPAutoHideToolBar strip;
    CVrxPDockingControlBar pane;
    CVrxPAutoHideButton button;
};

// Rounded buttons are off in korvo; each test that turns them on puts them back.
class RoundedAutoHideTest : public LookThemeTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first and taken down last, so the theme is in place whenever
        // the flag is on.
        LookThemeTest::SetUp();
        UseTheme(L"", L"");
        CVrxPVisualManagerVS2005::roundedAutoHideButtons = TRUE;
    }
    void TearDown() override
    {
        // Switched off here rather than at the end of each test, because TearDown also runs when
        // an assertion has ended a test early.
        CVrxPVisualManagerVS2005::roundedAutoHideButtons = FALSE;
        LookThemeTest::TearDown();
    }
};

// A top button 30 x 10 (outline bottom 9): the staircase's vertical runs,
// worked from the outline by hand, are (0,0)-(0,2), (1,2)-(1,4),
// (2,4)-(2,6), then the step (3,6)-(4,7); the right edge mirrors them after
// its one-pixel shift left.
TEST_F(RoundedAutoHideTest, TheFrameStrokesOnlyTheStaircasesRunsMirroredOnBothEdges)
{
    // Measuring a button makes the current look, which resets the global
    // colours: the buttons come first.
    SideButton top(CBRS_ALIGN_TOP);
    SideButton left(CBRS_ALIGN_LEFT);
    CVrxPVisualManagerVS2005 look(TRUE);
    Reload(look);
    const COLORREF back = RGB(1, 2, 3);
    const COLORREF line = VrxPGlobals().colorBarShade;
    ASSERT_NE(back, line);
    // GDI does not draw the last pixel of a line, so the run (0,0)-(0,2) paints rows 0 and 1 only,
    // and the step (3,6)-(4,7) paints just (3,6). That makes 2 + 2 + 2 + 1 = 7 pixels.
    const POINT runs[] = {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}, {3, 6}};
    // The two pixels in the corners of each step. Drawing the staircase as one connected line
    // would fill one of each pair.
    const POINT joins[] = {{1, 1}, {0, 2}, {2, 3}, {1, 4}, {3, 5}, {2, 6}};

    OffscreenBitmap flat(30, 10, back);
    look.PaintAutoHideButtonFrame(flat.Dc(), CRect(0, 0, 30, 10), CRect(), &top.button);
    for (const POINT& p : runs)
    {
        EXPECT_EQ(line, flat.At(p.x, p.y)) << p.x << "," << p.y;
        EXPECT_EQ(line, flat.At(29 - p.x, p.y)) << "mirror of " << p.x << "," << p.y;
    }
    for (const POINT& p : joins)
        EXPECT_EQ(back, flat.At(p.x, p.y)) << "no horizontal join at " << p.x << "," << p.y;
    // Compares whole half rows, not just the listed pixels, so a stray pixel on one side only is
    // caught too. The runs end at row 6.
    for (int y = 0; y < 7; y++)
        for (int x = 0; x < 15; x++)
            EXPECT_EQ(flat.At(x, y), flat.At(29 - x, y)) << x << "," << y;
    EXPECT_EQ(back, flat.At(15, 0)) << "the open edge has no line";

    // A left button is the top one turned: x and y swap. Its far edge's
    // runs are horizontal, with no upper end to start from, so they keep
    // the outline's order: two pixels to a row, not the exact mirror.
    OffscreenBitmap upright(10, 30, back);
    look.PaintAutoHideButtonFrame(upright.Dc(), CRect(0, 0, 10, 30), CRect(), &left.button);
    // The coordinates are swapped on purpose: row y of the left button is compared with column y
    // of the top one. Fifteen rows cover the near half of its length.
    for (int y = 0; y < 15; y++)
        for (int x = 0; x < 10; x++)
            EXPECT_EQ(flat.At(y, x), upright.At(x, y)) << x << "," << y;
    for (int y = 27; y < 30; y++)
    {
        // Only the number of line pixels in each row is fixed, not their columns, because the far
        // edge is not an exact mirror. Two is the length of each full run of the staircase.
        int nLine = 0;
        for (int x = 0; x < 10; x++)
            nLine += upright.At(x, y) == line;
        EXPECT_EQ(2, nLine) << "row " << y;
    }
}

TEST_F(RoundedAutoHideTest, TheFaceFillsOnlyInsideTheOutlineAndOnlyWhenRounded)
{
    CVrxPVisualManagerVS2005 look(TRUE);
    Reload(look);
    ASSERT_TRUE(look.IsRichColor());
    const COLORREF back = RGB(1, 2, 3);
    const DWORD sides[] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM};
    for (DWORD dwSide : sides)
    {
        SideButton button(dwSide);
        OffscreenBitmap face(30, 10, back);
        look.PaintAutoHideButtonFace(face.Dc(), CRect(0, 0, 30, 10), &button.button);
        // The open edge is the row next to the strip: row 0 for a top button and row 9 for a
        // bottom one. The far row is taken one pixel in from the opposite edge.
        const int nOpen = dwSide == CBRS_ALIGN_TOP ? 0 : 9;
        const int nFar = dwSide == CBRS_ALIGN_TOP ? 8 : 1;
        EXPECT_NE(back, face.At(0, nOpen)) << dwSide << ": the open edge is filled to its corners";
        EXPECT_NE(back, face.At(28, nOpen)) << dwSide;
        EXPECT_EQ(back, face.At(0, nFar)) << dwSide << ": the far corners stay outside";
        EXPECT_EQ(back, face.At(29, nFar)) << dwSide;
        EXPECT_NE(back, face.At(15, nFar)) << dwSide;
        for (int y = 0; y < 10; y++)
        {
            // Counts the unpainted pixels from each side, at most 15, half the width. A row
            // painted from column 0 to 28 gives 0 and 1, which the tolerance of one allows. An
            // entirely unpainted row gives 15 and 15, and the loop for holes then has nothing to
            // visit.
            int nLeft = 0;
            while (nLeft < 15 && face.At(nLeft, y) == back)
                nLeft++;
            int nRight = 0;
            while (nRight < 15 && face.At(29 - nRight, y) == back)
                nRight++;
            EXPECT_LE(std::abs(nLeft - nRight), 1) << dwSide << " row " << y << ": the edges mirror each other";
            for (int x = nLeft; x < 30 - nRight; x++)
                EXPECT_NE(back, face.At(x, y)) << dwSide << " " << x << "," << y << ": no holes inside";
        }
    }

    // Changed while the look already exists: the flag must be read when the face is painted, not
    // when the look is built.
    CVrxPVisualManagerVS2005::roundedAutoHideButtons = FALSE;
    SideButton top(CBRS_ALIGN_TOP);
    OffscreenBitmap plain(30, 10, back);
    look.PaintAutoHideButtonFace(plain.Dc(), CRect(0, 0, 30, 10), &top.button);
    EXPECT_EQ(30 * 10, plain.Count(back)) << "without rounding the face is left unpainted";
}
// The rounded face is the bar gradient, dark at the bottom of a button on a
// top or bottom strip and at the left of one on a side strip.
TEST_F(RoundedAutoHideTest, TheRoundedFaceRunsFromTheBarGradientsDarkEndToItsLightEnd)
{
    CVrxPVisualManagerVS2005 look(TRUE);
    Reload(look);
    // Keeps the later checks meaningful: each sample may be off by 12, so ends that lie close
    // together could both match the same pixel and a reversed gradient would pass.
    ASSERT_FALSE(Near(look.faceGradientDark, look.faceGradientLight, 30))
        << std::hex << look.faceGradientDark << " " << look.faceGradientLight;
    struct Case
    {
        DWORD side;
        CSize size;
        CPoint dark;
        CPoint light;
    };
    // The sample on the open side lies on the edge itself, while the one on the rounded side is
    // one pixel in, at 8 or 1, where the outline still leaves the face painted. The other
    // coordinate is the middle, clear of the corners.
    const Case cases[] = {
        {CBRS_ALIGN_TOP, CSize(30, 10), CPoint(15, 8), CPoint(15, 0)},
        {CBRS_ALIGN_BOTTOM, CSize(30, 10), CPoint(15, 9), CPoint(15, 1)},
        {CBRS_ALIGN_LEFT, CSize(10, 30), CPoint(0, 15), CPoint(8, 15)},
        {CBRS_ALIGN_RIGHT, CSize(10, 30), CPoint(1, 15), CPoint(9, 15)},
    };
    for (const Case& c : cases)
    {
        SideButton button(c.side);
        OffscreenBitmap face(c.size.cx, c.size.cy, RGB(1, 2, 3));
        look.PaintAutoHideButtonFace(face.Dc(), CRect(CPoint(0, 0), c.size), &button.button);
        const COLORREF dark = face.At(c.dark.x, c.dark.y);
        const COLORREF light = face.At(c.light.x, c.light.y);
        // The tolerance is needed because a sample one pixel in has already moved a step along the
        // gradient and need not equal its end colour exactly.
        EXPECT_TRUE(Near(look.faceGradientDark, dark, 12)) << c.side << std::hex << " " << dark;
        EXPECT_TRUE(Near(look.faceGradientLight, light, 12)) << c.side << std::hex << " " << light;
    }
}

} // namespace
