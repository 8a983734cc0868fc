// The 2007 look with the blue test style drawing tabs, headers, grid
// headers and task group captions, probed in an off-screen bitmap. The
// strips' colours are those make_style_strips.py gives each image: a
// 3-pixel edge around a middle.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPGlobals.h"
#include "panes/CVrxPTabWnd.h"
#include "panes/navigation/CTasksPaneGroupItem.h"
#include "panes/navigation/CVrxPTasksPane.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "Style2007Fixture.h"
#include "themes/tests/LookTestBackground.h"

namespace
{

// Middle colours of the 3-D tab strip's five images.
const COLORREF kTab3D[5] = {RGB(200, 215, 235), RGB(225, 235, 250), RGB(235, 242, 252), RGB(250, 252, 255),
                            RGB(255, 236, 176)};

// Opens the palette fields the tests compare against through const getters. It overrides nothing,
// so each Paint call made on it runs the manager's own drawing code.
class PanesLook : public CVrxPVisualManager2007
{
public:
    // Flattens three states by three parts into one index: 0, 3 and 6 start the normal,
    // highlighted and pressed groups, and adding 0, 1 or 2 picks start, finish or border.
    // Header(5) is therefore 3 + 2, the highlighted border. The index isn't checked, so n must
    // stay within 0 to 8.
    COLORREF Header(int n) const
    {
        const COLORREF colors[9] = {
            m_clrHeaderNormalStart,      m_clrHeaderNormalFinish,      m_clrHeaderNormalBorder,
            m_clrHeaderHighlightedStart, m_clrHeaderHighlightedFinish, m_clrHeaderHighlightedBorder,
            m_clrHeaderPressedStart,     m_clrHeaderPressedFinish,     m_clrHeaderPressedBorder};
        return colors[n];
    }
    // Uses the same part order as Header, but for the pressed state alone: 0 start, 1 finish, 2
    // border. An n outside 0 to 2 reads past the array.
    COLORREF GridPressed(int n) const
    {
        const COLORREF colors[3] = {m_clrGridHeaderPressedStart, m_clrGridHeaderPressedFinish,
                                    m_clrGridHeaderPressedBorder};
        return colors[n];
    }
    COLORREF GridSubLine() const { return m_clrGridGroupSubLine; }
    COLORREF OutlookPressedText() const { return m_clrOutlookPageButtonTextPressed; }
    COLORREF TabFlatBlack() const { return m_clrTabFlatBlack; }
    COLORREF PopupDark() const { return m_clrPopupFillDark; }
    COLORREF HotCaptionLight() const { return m_clrTaskGroupCaptionLightHighlighted; }
    COLORREF HotCaptionDark() const { return m_clrTaskGroupCaptionDarkHighlighted; }
    COLORREF SpecialCaptionDark() const { return m_clrTaskSpecialCaptionDarkNormal; }
    COLORREF SpecialCaptionLight() const { return m_clrTaskSpecialCaptionLightNormal; }
};

// Googletest builds a new fixture object for each test, so a test may change the tab location, the
// highlighted tab or the palette without affecting the next one.
class Look2007PanesTest : public Style2007Test
{
protected:
    void SetUp() override
    {
        // The look is constructed along with the fixture, before any SetUp runs. What the base
        // SetUp prepares can only reach its palette through the reload that follows, so the order
        // of these two calls matters.
        Style2007Test::SetUp();
        look.ReloadPalette();
        ASSERT_TRUE(look.IsStyleInForce());
        // The interior test expects the drawing of style type 1, so another type stops here. A
        // fatal failure in SetUp makes googletest skip the test body, which keeps the pixel checks
        // from failing for an unrelated reason.
        ASSERT_EQ(1, look.GetStyleType());
        // Three tabs make the indexes 0, 1 and 2 used by the tests below valid.
        tabs.tabs.resize(3);
        tabs.location = CVrxPBaseTabWnd::TabsAtTop;
    }
    PanesLook look;
    CVrxPTabWnd tabs;
};

TEST_F(Look2007PanesTest, TheSectionsGiveColoursAndTheirDefaults)
{
    struct Case
    {
        const char* name;
        COLORREF expected;
        COLORREF actual;
    };
    // The actual colours are copied while this table is built, so SetUp must already have loaded
    // the palette. The pressed grid pair can be checked against the select-all box test, which
    // finds RGB(249, 252, 253) at the top and RGB(211, 219, 233) at the bottom: the same two
    // colours in the opposite order.
    const Case cases[] = {
        {"header normal start", RGB(255, 255, 255), look.Header(0)},
        {"header hot border", RGB(147, 201, 227), look.Header(5)},
        {"header pressed finish", RGB(141, 214, 247), look.Header(7)},
        // The grid names no pressed colours: its normal gradient reversed.
        {"grid pressed start", RGB(211, 219, 233), look.GridPressed(0)},
        {"grid pressed finish", RGB(249, 252, 253), look.GridPressed(1)},
        {"grid pressed border", RGB(158, 182, 206), look.GridPressed(2)},
        {"grid left offset", RGB(233, 238, 246), look.QueryGridLeftOffsetColor(nullptr)},
        // No GroupSubLine: the group line's.
        {"grid sub-line", RGB(101, 147, 207), look.GridSubLine()},
        {"task pane dark", RGB(214, 223, 247), look.paneGradientBottom},
        {"task caption light", RGB(196, 218, 250), look.normalCaptionLeftColor},
        // A special group's caption and its area each keep their own pair.
        {"special caption dark", RGB(50, 100, 190), look.SpecialCaptionDark()},
        {"special caption light", RGB(90, 135, 215), look.SpecialCaptionLight()},
        {"special area dark", RGB(200, 215, 245), look.specialGroupBottomColor},
        {"special area light", RGB(225, 235, 252), look.specialGroupTopColor},
        {"task group border", RGB(101, 147, 207), look.groupBorderColor},
        {"outlook pressed text", RGB(122, 44, 0), look.OutlookPressedText()},
        {"flat tab black", RGB(0, 21, 110), look.TabFlatBlack()},
        {"popup dark", RGB(201, 217, 237), look.PopupDark()},
    };
    // A non-fatal check lets one run report each wrong colour by its row name.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.actual) << c.name;
}

TEST_F(Look2007PanesTest, ATabTakesTheImageOfItsStateAndBottomTabsAreFlipped)
{
    struct Case
    {
        BOOL active;
        BOOL hot;
        int image;
    };
    // The image number indexes kTab3D. Activity moves the choice from 0 or 1 up to 3 or 4, and no
    // combination here selects image 2.
    const Case cases[] = {{FALSE, FALSE, 0}, {FALSE, TRUE, 1}, {TRUE, FALSE, 3}, {TRUE, TRUE, 4}};
    for (const Case& c : cases)
    {
        // Hotness isn't an argument of PaintTab: it follows from highlightedTab matching the index
        // being painted, here 1. With -1 no tab matches.
        tabs.highlightedTab = c.hot ? 1 : -1;
        OffscreenBitmap canvas(40, 24, kBack);
        look.PaintTab(canvas.Dc(), CRect(0, 0, 40, 24), 1, c.active, &tabs);
        // The point (20, 12) is the centre of the 40 by 24 tab, well inside the 3-pixel edge, so
        // it shows the image's middle colour.
        EXPECT_EQ(kTab3D[c.image], canvas.At(20, 12)) << "active " << c.active << " hot " << c.hot;
    }
    // Image 0's top edge has a colour of its own: a flipped strip puts it
    // at the bottom.
    const COLORREF topEdge = RGB(10, 20, 30);
    tabs.highlightedTab = -1;
    // Both bitmaps get the same idle tab 0, so the location is the only difference between the two
    // drawings.
    OffscreenBitmap top(40, 24, kBack), bottom(40, 24, kBack);
    look.PaintTab(top.Dc(), CRect(0, 0, 40, 24), 0, FALSE, &tabs);
    tabs.location = CVrxPBaseTabWnd::TabsAtBottom;
    look.PaintTab(bottom.Dc(), CRect(0, 0, 40, 24), 0, FALSE, &tabs);
    EXPECT_EQ(topEdge, top.At(20, 0));
    // The two inequality checks matter as much as the equalities: without them a strip with the
    // edge colour at both ends would pass as flipped.
    EXPECT_NE(topEdge, top.At(20, 23));
    EXPECT_NE(topEdge, bottom.At(20, 0));
    EXPECT_EQ(topEdge, bottom.At(20, 23));
}

// Style type 1: an idle tab's interior is left alone.
TEST_F(Look2007PanesTest, TabInteriorsOfStyleTypeOneSkipIdleTabs)
{
    struct Case
    {
        BOOL active;
        BOOL hot;
        COLORREF middle;
    };
    // Each drawn state uses the image just below the one PaintTab picks for it: hot takes 0
    // instead of 1, active 2 instead of 3, and active and hot together 3 instead of 4. The idle
    // case expects the untouched background.
    const Case cases[] = {{FALSE, FALSE, kBack}, {FALSE, TRUE, kTab3D[0]}, {TRUE, FALSE, kTab3D[2]},
                          {TRUE, TRUE, kTab3D[3]}};
    for (const Case& c : cases)
    {
        tabs.highlightedTab = c.hot ? 2 : -1;
        OffscreenBitmap canvas(40, 24, kBack);
        look.PaintTabInterior(canvas.Dc(), CRect(0, 0, 40, 24), nullptr, 2, c.active, &tabs);
        EXPECT_EQ(c.middle, canvas.At(20, 12)) << "active " << c.active << " hot " << c.hot;
    }
}

// Coloured tabs and shaped styles are the 2003 look's.
TEST_F(Look2007PanesTest, ColouredAndShapedTabsAreLeftToThe2003Look)
{
    CVrxPTabWnd coloured;
    coloured.tabs.resize(2);
    // Only tab 1 gets a colour, yet tab 0 is the one painted below, so a single coloured tab must
    // be enough to turn the whole window away from the style's images.
    coloured.tabs[1].color = RGB(200, 0, 0);
    CVrxPTabWnd slanted;
    slanted.tabs.resize(2);
    slanted.styleCode = 4;
    for (CVrxPTabWnd* pTabs : {&coloured, &slanted})
    {
        OffscreenBitmap canvas(40, 24, kBack);
        look.PaintTab(canvas.Dc(), CRect(0, 0, 40, 24), 0, FALSE, pTabs);
        // This pins only that none of the five strip images was used. What is drawn in their place
        // is left open.
        for (const COLORREF middle : kTab3D)
            EXPECT_NE(middle, canvas.At(20, 12)) << "style " << pTabs->styleCode;
    }
}

TEST_F(Look2007PanesTest, AHeaderItemIsAGradientWithItsStatesBorder)
{
    struct Case
    {
        BOOL pressed;
        BOOL hot;
        int first;
    };
    // The last number is the index of the state's start colour in Header. Pressed wins over hot,
    // so the last two rows both expect 6.
    const Case cases[] = {{FALSE, FALSE, 0}, {FALSE, TRUE, 3}, {TRUE, FALSE, 6}, {TRUE, TRUE, 6}};
    for (const Case& c : cases)
    {
        OffscreenBitmap canvas(60, 40, kBack);
        // The rectangle is passed by address, so each case gets a new one along with its new
        // canvas.
        CRect rect(0, 0, 60, 40);
        look.PaintHeaderItem(nullptr, canvas.Dc(), &rect, c.pressed, c.hot);
        // Finish at the bottom, start at the top.
        EXPECT_TRUE(Near(look.Header(c.first), canvas.At(20, 0), 4)) << c.first << std::hex << " " << canvas.At(20, 0);
        // Row 38 is the last gradient row, because row 39 carries the bottom border. At the top
        // there is no border, so row 0 already shows the start colour.
        EXPECT_TRUE(Near(look.Header(c.first + 1), canvas.At(20, 38), 4)) << c.first;
        EXPECT_EQ(look.Header(c.first + 2), canvas.At(59, 20)) << "right edge " << c.first;
        EXPECT_EQ(look.Header(c.first + 2), canvas.At(20, 39)) << "bottom edge " << c.first;
        // Comparing two truth values checks both directions: a pressed or hot item must have the
        // border colour on its left edge, and a normal one must not.
        EXPECT_EQ(c.pressed || c.hot, canvas.At(0, 20) == look.Header(c.first + 2)) << "left edge " << c.first;
    }
}

TEST_F(Look2007PanesTest, AHotTaskGroupCaptionTakesTheHotGradient)
{
    CTasksPaneGroupItem group;
    // The hot flag is the only argument that changes between the two passes, and the last argument
    // stays FALSE so that no expand glyph is drawn.
    group.captionRect = CRect(0, 0, 120, 24);
    for (const BOOL bHot : {FALSE, TRUE})
    {
        OffscreenBitmap canvas(120, 24, kBack);
        look.PaintTaskGroupCaption(canvas.Dc(), &group, bHot, FALSE, FALSE);
        // Style type 1: a vertical gradient, dark at the bottom.
        const COLORREF light = bHot ? look.HotCaptionLight() : look.normalCaptionLeftColor;
        const COLORREF dark = bHot ? look.HotCaptionDark() : look.normalCaptionRightColor;
        EXPECT_TRUE(Near(light, canvas.At(110, 23), 4)) << bHot << std::hex << " " << canvas.At(110, 23);
        EXPECT_TRUE(Near(dark, canvas.At(110, 0), 4)) << bHot << std::hex << " " << canvas.At(110, 0);
    }
}

TEST_F(Look2007PanesTest, ATaskGroupsAreaTakesTheNormalAreaColours)
{
    // The stored colours are checked exactly before the drawing is, which tells a wrongly loaded
    // palette from a wrongly painted gradient.
    EXPECT_EQ(RGB(232, 239, 252), look.normalGroupTopColor);
    EXPECT_EQ(RGB(214, 223, 247), look.normalGroupBottomColor);
    OffscreenBitmap canvas(60, 64, kBack);
    look.PaintTaskGroupBackground(canvas.Dc(), CRect(0, 0, 60, 64), FALSE);
    // The two ends differ by 18, 16 and 5 in red, green and blue, so a tolerance of 2 still tells
    // them apart.
    EXPECT_TRUE(Near(RGB(232, 239, 252), canvas.At(30, 0), 2)) << std::hex << canvas.At(30, 0);
    EXPECT_TRUE(Near(RGB(214, 223, 247), canvas.At(30, 63), 2)) << std::hex << canvas.At(30, 63);
}

// A 3-D tab area is light where it meets the pages, dark at its far edge.
TEST_F(Look2007PanesTest, ATabAreaIsLightNextToThePages)
{
    // If the two colours were within 8 of each other, one pixel could be within 4 of both, and a
    // reversed gradient would pass the checks below.
    ASSERT_FALSE(Near(look.faceGradientLight, look.faceGradientDark, 8));
    struct Case
    {
        CVrxPBaseTabWnd::TabLocation location;
        int lightRow;
        int darkRow;
    };
    // With the tabs at the top the pages lie below, so the light end is row 63 of the 64. With the
    // tabs at the bottom it is row 0.
    const Case cases[] = {{CVrxPBaseTabWnd::TabsAtTop, 63, 0}, {CVrxPBaseTabWnd::TabsAtBottom, 0, 63}};
    for (const Case& c : cases)
    {
        tabs.location = c.location;
        OffscreenBitmap canvas(40, 64, kBack);
        look.PaintTabAreaBackground(canvas.Dc(), CRect(0, 0, 40, 64), &tabs);
        EXPECT_TRUE(Near(look.faceGradientLight, canvas.At(20, c.lightRow), 4))
            << c.location << std::hex << " " << canvas.At(20, c.lightRow);
        EXPECT_TRUE(Near(look.faceGradientDark, canvas.At(20, c.darkRow), 4))
            << c.location << std::hex << " " << canvas.At(20, c.darkRow);
    }
}

// The outlook page caption keeps the older look's caption gradient and takes
// the style's text colour, which must read on it.
TEST_F(Look2007PanesTest, TheOutlookCaptionTextReadsOnItsGradient)
{
    OffscreenBitmap canvas(60, 20, kBack);
    COLORREF colorText = kBack;
    look.PaintOutlookPageCaption(canvas.Dc(), CRect(0, 0, 60, 20), &colorText);
    EXPECT_EQ(RGB(255, 255, 255), colorText);
    // A weighted grey value from 0 to 255 in integer arithmetic. White gives 255, so the check
    // below needs a background of at most 174 in each probed row.
    auto lightness = [](COLORREF c) { return (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100; };
    for (const int y : {0, 10, 19})
    {
        // The tolerance is wide because row 10 lies between the two ends of the gradient and needs
        // to be near only one of them.
        EXPECT_TRUE(Near(look.captionGradientDark, canvas.At(30, y), 64) ||
                    Near(look.captionGradientLight, canvas.At(30, y), 64))
            << "row " << y << std::hex << " " << canvas.At(30, y);
        EXPECT_GT(std::abs(lightness(colorText) - lightness(canvas.At(30, y))), 80) << "row " << y;
    }
}

// The grid's select-all box is the header's normal gradient upside down
// (its start colour at the top) in a ring of the header's normal border.
TEST_F(Look2007PanesTest, TheGridSelectAllBoxIsTheHeaderGradientInItsBorder)
{
    OffscreenBitmap canvas(40, 30, kBack);
    look.PaintGridSelectAllArea(nullptr, canvas.Dc(), CRect(0, 0, 40, 30));
    const COLORREF border = RGB(158, 182, 206);
    // One point in the middle of each side. Rows 1 and 28 below are then the first and last rows
    // inside the ring.
    for (const CPoint point : {CPoint(20, 0), CPoint(0, 15), CPoint(39, 15), CPoint(20, 29)})
        EXPECT_EQ(border, canvas.At(point.x, point.y)) << point.x << ", " << point.y;
    EXPECT_TRUE(Near(RGB(249, 252, 253), canvas.At(20, 1), 6)) << std::hex << canvas.At(20, 1);
    EXPECT_TRUE(Near(RGB(211, 219, 233), canvas.At(20, 28), 6)) << std::hex << canvas.At(20, 28);
}

// The outlook bar's page button: the caption-bar gradient, light at the
// top, between two lines of the toolbar's bottom-line colour.
TEST_F(Look2007PanesTest, TheOutlookPageButtonIsTheCaptionGradientBetweenTwoLines)
{
    ASSERT_EQ(RGB(111, 157, 217), look.toolbarShadowColor);
    // The ends must be clearly apart, or the tolerance of 8 used below could not show which way
    // the gradient runs.
    ASSERT_FALSE(Near(look.captionGradientLight, look.captionGradientDark, 40));
    OffscreenBitmap canvas(60, 40, kBack);
    look.PaintOutlookPageButton(canvas.Dc(), CRect(0, 0, 60, 40));
    // The two outermost columns are included so that lines stopping short of the button's sides
    // would fail.
    for (const int x : {0, 30, 59})
    {
        EXPECT_EQ(look.toolbarShadowColor, canvas.At(x, 0)) << x;
        EXPECT_EQ(look.toolbarShadowColor, canvas.At(x, 39)) << x;
    }
    EXPECT_TRUE(Near(look.captionGradientLight, canvas.At(2, 1), 8)) << std::hex << canvas.At(2, 1);
    EXPECT_TRUE(Near(look.captionGradientDark, canvas.At(2, 38), 8)) << std::hex << canvas.At(2, 38);
}

// The main window's client area takes the style's MainClientArea colour,
// and tooltips the style's TOOLTIP options.
TEST_F(Look2007PanesTest, TheClientAreaAndTooltipsTakeTheStylesValues)
{
    OffscreenBitmap canvas(30, 20, kBack);
    EXPECT_TRUE(look.PaintClientAreaBackground(canvas.Dc(), CRect(0, 0, 30, 20)));
    // All 600 pixels must have the exact colour, so neither a gradient nor an unpainted margin
    // passes.
    EXPECT_EQ(30 * 20, canvas.Count(RGB(101, 147, 207)));
    CVrxPToolTipOptions options;
    EXPECT_TRUE(look.QueryToolTipParams(&options, 0));
    EXPECT_TRUE(options.roundedCorners);
    EXPECT_EQ(RGB(255, 255, 255), options.fillColor);
    EXPECT_EQ(RGB(228, 229, 240), options.gradientColor);
    EXPECT_EQ(RGB(76, 76, 76), options.textColor);
    EXPECT_EQ(RGB(118, 118, 118), options.borderColor);
}

// A caption too short for its expand glyph shows none.
TEST_F(Look2007PanesTest, AnExpandGlyphThatDoesNotFitIsNotDrawn)
{
    CTasksPaneGroupItem group;
    group.name = "G";
    // The bitmap stays 40 wide while the caption shrinks to 6, giving one width with room for the
    // glyph and one without.
    for (const int nWidth : {40, 6})
    {
        group.captionRect = CRect(0, 0, nWidth, 20);
        OffscreenBitmap withGlyph(40, 20, kBack), without(40, 20, kBack);
        // The two calls differ only in the last argument, which asks for the glyph. Caption fill
        // and name are the same in both, so a differing pixel comes from the glyph.
        look.PaintTaskGroupCaption(withGlyph.Dc(), &group, FALSE, FALSE, TRUE);
        look.PaintTaskGroupCaption(without.Dc(), &group, FALSE, FALSE, FALSE);
        int nDifferent = 0;
        // Only the right half of the caption is compared: columns 20 to 39 for the wide one, 3 to
        // 5 for the narrow one.
        for (int y = 0; y < 20; y++)
            for (int x = nWidth / 2; x < nWidth; x++)
                nDifferent += withGlyph.At(x, y) != without.At(x, y) ? 1 : 0;
        // The wide caption must show at least one differing pixel and the narrow one none, so a
        // glyph that is missing everywhere fails too.
        EXPECT_EQ(nWidth == 40, nDifferent > 0) << "width " << nWidth;
    }
}

} // namespace

namespace
{

// Loading the style again starts from the released state: nothing of the
// first load lingers or doubles.
TEST_F(Look2007PanesTest, ReloadingGivesTheSameColoursAndDrawing)
{
    OffscreenBitmap first(40, 24, kBack), second(40, 24, kBack);
    // Drawing and colours must be recorded before the reload, since they stand for the state left
    // by the load in SetUp.
    look.PaintTab(first.Dc(), CRect(0, 0, 40, 24), 1, TRUE, &tabs);
    const COLORREF before[] = {look.Header(4), look.GridPressed(0), look.GridSubLine(), look.TabFlatBlack(),
                               look.PopupDark(), look.HotCaptionDark(), look.paneGradientTop};
    look.ReloadPalette();
    look.PaintTab(second.Dc(), CRect(0, 0, 40, 24), 1, TRUE, &tabs);
    // The entries must keep the order of the array above, because the loop pairs them by index and
    // bounds itself by the size of the first array.
    const COLORREF after[] = {look.Header(4), look.GridPressed(0), look.GridSubLine(), look.TabFlatBlack(),
                              look.PopupDark(), look.HotCaptionDark(), look.paneGradientTop};
    for (size_t i = 0; i < sizeof(before) / sizeof(before[0]); i++)
        EXPECT_EQ(before[i], after[i]) << "colour " << i;
    // Every second pixel in each direction is sampled, 240 of 960. The fatal check ends the test
    // at the first mismatch instead of reporting hundreds of them.
    for (int y = 0; y < 24; y += 2)
        for (int x = 0; x < 40; x += 2)
            ASSERT_EQ(first.At(x, y), second.At(x, y)) << x << "," << y;
}

} // namespace
