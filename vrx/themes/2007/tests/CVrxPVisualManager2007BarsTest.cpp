// The 2007 look with the blue test style drawing bars, menus, toolbar
// buttons, edits and combos, probed in an off-screen bitmap. The strips'
// colours are those make_style_strips.py gives each image: a 3-pixel edge
// around a middle.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "docking/CVrxPStatusBar.h"
#include "docking/VrxPBarStyles.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/CVrxPGlobals.h"
#include "panes/colours/CVrxPColorBar.h"
#include "panes/edits/CVrxPCalculator.h"
#include "panes/navigation/CVrxPOutlookBarToolBar.h"
#include "panes/navigation/CVrxPToolBox.h"
#include "planner/calendar/CVrxPCalendarBar.h"
#include "ribbon/CVrxPRibbonStatusBar.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPStatusPaneInfo.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/chevron/CCustomizeButton.h"
#include "toolbars/controls/CVrxPToolbarComboBoxButton.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Style2007Fixture.h"
#include "themes/tests/BrushColor.h"
#include "themes/tests/LookTestBackground.h"

namespace
{

// All 32 bits set. RGB() leaves the top byte zero, so no colour made with it can equal this value.
const COLORREF kNone = static_cast<COLORREF>(-1);

// Middle colours of the strips' images.
const COLORREF kMenuHighlighted = RGB(255, 231, 162);
const COLORREF kMenuHighlightedDisabled = RGB(238, 238, 238);
// Index 0 is the background of a checked menu item, index 1 that of one both checked and disabled.
const COLORREF kItemBack[2] = {RGB(255, 213, 140), RGB(230, 230, 230)};
// Index 0 is expected for a hot menu bar button, index 1 for one whose popup is open.
const COLORREF kMenuBarButton[2] = {RGB(255, 241, 180), RGB(255, 177, 109)};
// In the order of the strip's images, which the button test's table names by index: 0 checked and
// disabled, 1 hot, 2 pressed, 3 checked in state 1, 4 checked and hot.
const COLORREF kToolbarButton[5] = {RGB(235, 235, 235), RGB(255, 236, 176), RGB(254, 177, 100),
                                    RGB(255, 214, 154), RGB(255, 199, 120)};

// Opens the look to the tests: it reads inherited gradient and separator colours, and it paints
// the 2003 way from the very object under test. Reference and result therefore share one palette,
// which two separate look objects would not guarantee.
class BarsLook : public CVrxPVisualManager2007
{
public:
    COLORREF MenuBarVert(BOOL bLight) const { return bLight ? m_clrMenuBarGradientVertLight : m_clrMenuBarGradientVertDark; }
    COLORREF MenuBarSide(BOOL bLight) const { return bLight ? m_clrMenuBarGradientLight : m_clrMenuBarGradientDark; }
    COLORREF Separator1() const { return m_clrMenuSeparator1; }
    COLORREF Separator2() const { return m_clrMenuSeparator2; }
    void SetRibbonEditButtonNormal(COLORREF fill, COLORREF border)
    {
        // Start and finish get the same colour, so the gradient is flat and a test can compare a
        // pixel in its middle for equality.
        m_clrRibbonEditButtonGradientStartNormal = m_clrRibbonEditButtonGradientFinishNormal = fill;
        m_clrRibbonEditButtonBorderNormal = border;
    }
    void Paint2003Background(CDC* pDC, CWnd* pBar, CRect rect)
    {
        // The qualified name bypasses virtual dispatch; an unqualified call would land in the 2007
        // override and compare the look with itself.
        CVrxPVisualManager2003::PaintBarBackground(pDC, pBar, rect, CRect());
    }
    void Paint2003Face(CDC* pDC, CVrxPToolbarButton* pButton, CRect rect, int nState)
    {
        CVrxPVisualManager2003::PaintButtonFace(pDC, pButton, rect, nState);
    }
};

class Look2007BarsTest : public Style2007Test
{
protected:
    // The base set-up comes first, then the palette is reloaded, and only then is the style
    // checked. A fatal failure here keeps the test body from running, so no test goes on to probe
    // strip colours while the look is drawing without its style.
    void SetUp() override
    {
        Style2007Test::SetUp();
        look.ReloadPalette();
        ASSERT_TRUE(look.IsStyleInForce());
    }
    BarsLook look;
};

TEST_F(Look2007BarsTest, TheSectionsGiveColoursAndTheirDefaults)
{
    struct Case
    {
        const char* name;
        COLORREF expected;
        COLORREF actual;
    };
    // The actual colours are read while this table is built, so the change of colour depth further
    // down cannot affect them.
    const Case cases[] = {
        {"menu light", RGB(250, 250, 250), look.menuColor},
        {"separator 1", RGB(197, 197, 197), look.Separator1()},
        {"separator 2", RGB(245, 245, 245), look.Separator2()},
        {"item border", RGB(255, 189, 105), look.highlightFrameColor},
        {"bar background", RGB(233, 238, 238), look.toolbarColor},
        // The MENU section names no Rarely colour: the band takes the bars'.
        {"rarely-used band", RGB(233, 238, 238), look.rarelyUsedColor},
        {"toolbar gradient dark", RGB(152, 186, 230), look.toolbarGradientDark},
        // No vertical gradient named: the toolbar's own.
        {"toolbar vertical dark", RGB(152, 186, 230), look.verticalGradientDark},
        {"bottom line", RGB(111, 157, 217), look.toolbarShadowColor},
        {"menu bar side light", RGB(227, 239, 255), look.MenuBarSide(TRUE)},
        {"menu bar vertical dark", RGB(191, 219, 255), look.MenuBarVert(FALSE)},
        {"disabled text", RGB(141, 141, 141), look.QueryDisabledTextColor()},
        {"active tab", RGB(21, 66, 139), look.QueryTabTextColor(nullptr, 0, TRUE)},
        {"inactive tab", RGB(62, 106, 170), look.QueryTabTextColor(nullptr, 0, FALSE)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.actual) << c.name;
    EXPECT_TRUE(look.TracksHotTabAlways());
    // Only the global changes; the look is not reloaded. The different answer therefore shows that
    // the depth is looked up at the time of the question.
    VrxPGlobals().bitsPerPixel = 8;
    EXPECT_FALSE(look.TracksHotTabAlways());
}

TEST_F(Look2007BarsTest, AMenuBarIsTwoGradientsAcrossItsThickness)
{
    CVrxPMenuBar top;
    top.barStyle = CBRS_ALIGN_TOP;
    OffscreenBitmap canvas(100, 40, kBack);
    // With 40 rows the halves are rows 0 to 19 and 20 to 39, so rows 19 and 20 are the two sides
    // of the join. The ends are compared with Near because a gradient's first and last rows need
    // not hit its end colours exactly.
    look.PaintBarBackground(canvas.Dc(), &top, CRect(0, 0, 100, 40), CRect());
    // Dark at both edges, light where the halves meet.
    EXPECT_TRUE(Near(look.MenuBarVert(FALSE), canvas.At(50, 0), 3)) << std::hex << canvas.At(50, 0);
    EXPECT_TRUE(Near(look.MenuBarVert(TRUE), canvas.At(50, 19), 3)) << std::hex << canvas.At(50, 19);
    EXPECT_TRUE(Near(look.MenuBarVert(TRUE), canvas.At(50, 20), 3)) << std::hex << canvas.At(50, 20);
    EXPECT_TRUE(Near(look.MenuBarVert(FALSE), canvas.At(50, 39), 3)) << std::hex << canvas.At(50, 39);
    EXPECT_EQ(canvas.At(0, 5), canvas.At(99, 5)) << "the same along the bar";

    CVrxPMenuBar side;
    // A bar docked at the side has its thickness along x, so the same probes are made in columns
    // 0, 19 and 39. It also uses the other pair of gradient colours, the side pair instead of the
    // vertical one.
    side.barStyle = CBRS_ALIGN_LEFT;
    OffscreenBitmap column(40, 100, kBack);
    look.PaintBarBackground(column.Dc(), &side, CRect(0, 0, 40, 100), CRect());
    EXPECT_TRUE(Near(look.MenuBarSide(FALSE), column.At(0, 50), 3)) << std::hex << column.At(0, 50);
    EXPECT_TRUE(Near(look.MenuBarSide(TRUE), column.At(19, 50), 3)) << std::hex << column.At(19, 50);
    EXPECT_TRUE(Near(look.MenuBarSide(FALSE), column.At(39, 50), 3)) << std::hex << column.At(39, 50);
    EXPECT_EQ(column.At(5, 0), column.At(5, 99)) << "the same along the bar";
}

TEST_F(Look2007BarsTest, APopupMenuHasAnImageColumnEndedByTwoLines)
{
    CVrxPPopupMenuBar menuBar;
    OffscreenBitmap canvas(120, 30, kBack);
    look.PaintBarBackground(canvas.Dc(), &menuBar, CRect(0, 0, 120, 30), CRect());
    // Measures the image column instead of assuming its width: the loop ends at the first pixel
    // that is not the bar colour. The two separator lines must then lie at nColumn and nColumn +
    // 1, and the menu's own colour must begin at nColumn + 2.
    int nColumn = 0;
    while (nColumn < 120 && canvas.At(nColumn, 15) == look.toolbarColor)
        nColumn++;
    EXPECT_GT(nColumn, 20);
    EXPECT_EQ(look.toolbarColor, canvas.At(0, 0)) << "full height";
    EXPECT_EQ(look.Separator1(), canvas.At(nColumn, 15));
    EXPECT_EQ(look.Separator2(), canvas.At(nColumn + 1, 15));
    EXPECT_EQ(look.menuColor, canvas.At(nColumn + 2, 15));
    EXPECT_EQ(look.menuColor, canvas.At(119, 29));

    // Without the image column its two lines must go as well, so all 3600 pixels have to be the
    // menu colour.
    menuBar.noImageColumn = TRUE;
    OffscreenBitmap plain(120, 30, kBack);
    look.PaintBarBackground(plain.Dc(), &menuBar, CRect(0, 0, 120, 30), CRect());
    EXPECT_EQ(120 * 30, plain.Count(look.menuColor));
}

// Bars the style does not draw: hosted in a dialog, colour bars, the
// calculator and the calendar, and any bar while the screen cannot show the
// style, all as the 2003 look draws.
TEST_F(Look2007BarsTest, BarsTheStyleLeavesAreDrawnAsThe2003Look)
{
    // The same class as the plain menu bar in the last case; only the dialog flag sets it apart
    // from a bar that the style draws.
    CVrxPMenuBar inDialog;
    inDialog.dialogParent = TRUE;
    CVrxPColorBar colorBar;
    CVrxPCalculator calculator;
    CVrxPCalendarBar calendar;
    CVrxPMenuBar menuBar;
    struct Case
    {
        const char* name;
        CWnd* bar;
        int bitsPerPixel;
    };
    // The first four cases keep 32 bits, so the kind of bar alone decides. The last takes an
    // ordinary menu bar and lowers the depth, so the screen alone decides.
    const Case cases[] = {{"in a dialog", &inDialog, 32},
                          {"colour bar", &colorBar, 32},
                          {"calculator", &calculator, 32},
                          {"calendar", &calendar, 32},
                          {"8 bits", &menuBar, 8}};
    for (const Case& c : cases)
    {
        // The depth has to be set before the reload, so that the look loads for the screen of this
        // case. Both pictures are painted after it and so share whatever palette that load left.
        VrxPGlobals().bitsPerPixel = c.bitsPerPixel;
        Reload(look);
        OffscreenBitmap expected(60, 30, kBack), actual(60, 30, kBack);
        look.Paint2003Background(expected.Dc(), c.bar, CRect(0, 0, 60, 30));
        look.PaintBarBackground(actual.Dc(), c.bar, CRect(0, 0, 60, 30), CRect());
        // Every third row and column is compared: 10 rows of 20 probes, 200 of the 1800 pixels.
        for (int y = 0; y < 30; y += 3)
            for (int x = 0; x < 60; x += 3)
                ASSERT_EQ(expected.At(x, y), actual.At(x, y)) << c.name << " at " << x << "," << y;
    }
}

TEST_F(Look2007BarsTest, ToolbarButtonsTakeTheImageOfTheirStateOrNone)
{
    const UINT checked = CVrxPToolbarButton::styleChecked;
    const UINT pressed = CVrxPToolbarButton::stylePressed;
    const UINT disabled = CVrxPToolbarButton::styleDisabled;
    struct Case
    {
        UINT style;
        int state;
        // Index into kToolbarButton, or -1 when nothing at all may be painted.
        int image;
    };
    // Disabled outranks hot, and a checked button that is neither hot nor pressed gets no image.
    // State 1 alone gives none either: an unchecked button needs its pressed bit, while a checked
    // one takes image 3.
    const Case cases[] = {
        {checked | disabled, 0, 0}, {0, 2, 1}, {pressed, 0, 2}, {checked, 1, 3}, {checked, 2, 4},
        {disabled, 2, -1},          {0, 0, -1}, {0, 1, -1},     {checked, 0, -1},
    };
    CVrxPToolBar toolbar;
    for (const Case& c : cases)
    {
        CVrxPToolbarButton button;
        button.style = c.style;
        button.parent = &toolbar;
        OffscreenBitmap canvas(40, 24, kBack);
        look.PaintButtonFace(canvas.Dc(), &button, CRect(0, 0, 40, 24), c.state);
        // Face and frame go onto the same canvas, so the probe also shows that the frame leaves
        // the middle of the face alone.
        look.PaintButtonFrame(canvas.Dc(), &button, CRect(0, 0, 40, 24), c.state);
        const COLORREF middle = c.image < 0 ? kBack : kToolbarButton[c.image];
        EXPECT_EQ(middle, canvas.At(20, 12)) << "style " << std::hex << c.style << " state " << c.state;
        // One probe in the middle would miss a stray edge, so where no image is due all 960 pixels
        // must still be the background.
        if (c.image < 0)
        {
            EXPECT_EQ(40 * 24, canvas.Count(kBack)) << "style " << std::hex << c.style << " state " << c.state;
        }
    }
}

TEST_F(Look2007BarsTest, MenuButtonsTakeTheMenusStrips)
{
    CVrxPMenuBar menuBar;
    CVrxPPopupMenuBar popupBar;
    CVrxPColorBar colorBar;
    struct Case
    {
        const char* name;
        CWnd* owner;
        // Chooses the class of the button: TRUE takes the menu button, FALSE the plain one, as
        // used in the colour bar.
        BOOL menuButton;
        UINT style;
        BOOL open;
        int state;
        COLORREF middle;
    };
    const UINT checked = CVrxPToolbarButton::styleChecked;
    const UINT disabled = CVrxPToolbarButton::styleDisabled;
    // The owner decides which strip is used: for the same hot menu button, the menu bar gives its
    // own button image and the popup gives the highlighted menu item. The colour bar follows the
    // popup, even for plain buttons.
    const Case cases[] = {
        {"menu bar, hot", &menuBar, TRUE, 0, FALSE, 2, kMenuBarButton[0]},
        {"menu bar, open", &menuBar, TRUE, 0, TRUE, 1, kMenuBarButton[1]},
        {"menu bar, idle", &menuBar, TRUE, 0, FALSE, 0, kBack},
        {"popup, hot", &popupBar, TRUE, 0, FALSE, 2, kMenuHighlighted},
        {"popup, hot and disabled", &popupBar, TRUE, disabled, FALSE, 2, kMenuHighlightedDisabled},
        {"popup, idle", &popupBar, TRUE, 0, FALSE, 0, kBack},
        {"popup, checked", &popupBar, TRUE, checked, FALSE, 0, kItemBack[0]},
        {"popup, checked and disabled", &popupBar, TRUE, checked | disabled, FALSE, 0, kItemBack[1]},
        {"colour bar, hot", &colorBar, FALSE, 0, FALSE, 2, kMenuHighlighted},
        {"colour bar, checked", &colorBar, FALSE, checked, FALSE, 0, kItemBack[0]},
    };
    for (const Case& c : cases)
    {
        CVrxPToolbarMenuButton menuButton;
        CVrxPToolbarButton plainButton;
        // Both buttons exist in each pass and the reference picks the one to paint. The popup flag
        // below always goes to the menu button, so it has no bearing on a case that paints the
        // plain one.
        CVrxPToolbarButton& button = c.menuButton ? menuButton : plainButton;
        button.style = c.style;
        button.parent = c.owner;
        menuButton.popupOpen = c.open;
        OffscreenBitmap canvas(40, 24, kBack);
        look.PaintButtonFace(canvas.Dc(), &button, CRect(0, 0, 40, 24), c.state);
        EXPECT_EQ(c.middle, canvas.At(20, 12)) << c.name;
    }
}

// While the toolbars are customised a button is grey when it cannot be
// edited, whatever its disabled bit says.
TEST_F(Look2007BarsTest, CustomisingGreysTheButtonsThatCannotBeEdited)
{
    CVrxPMenuBar menuBar;
    CVrxPToolBar toolbar;
    const UINT disabled = CVrxPToolbarButton::styleDisabled;
    struct Case
    {
        const char* name;
        CWnd* owner;
        BOOL editable;
        UINT style;
        COLORREF expected;
    };
    // Each row with a clear disabled bit expects the grey text and each row with the bit set
    // expects the normal one. Code that went by the bit would fail all four.
    const Case cases[] = {
        {"toolbar, not editable", &toolbar, FALSE, 0, RGB(141, 141, 141)},
        {"toolbar, editable though disabled", &toolbar, TRUE, disabled, RGB(21, 66, 139)},
        {"menu bar, not editable", &menuBar, FALSE, 0, RGB(141, 141, 141)},
        {"menu bar, editable though disabled", &menuBar, TRUE, disabled, RGB(21, 66, 139)},
    };
    // A static switch shared by all toolbars. It is turned off again after the loop, since tests
    // that run later in the same process would otherwise find it on.
    CVrxPToolBar::customizeMode = TRUE;
    for (const Case& c : cases)
    {
        CCustomizeButton chevron;
        CVrxPToolbarMenuButton menuButton;
        // The chevron stands for a button that cannot be edited, the menu button for one that can.
        // The cast gives both branches of the conditional the common base type.
        CVrxPToolbarButton& button = c.editable ? static_cast<CVrxPToolbarButton&>(menuButton) : chevron;
        // Checks the premise of the case first: if one of these classes changed its answer, the
        // colours below would be tested for the wrong reason.
        ASSERT_EQ(c.editable, button.AllowsEditing()) << c.name;
        button.style = c.style;
        button.parent = c.owner;
        EXPECT_EQ(c.expected, look.QueryButtonTextColor(&button, 0)) << c.name;
    }
    CVrxPToolBar::customizeMode = FALSE;
}

TEST_F(Look2007BarsTest, TheChevronAndOutlookButtonsKeepThe2003Face)
{
    CVrxPToolBar toolbar;
    CVrxPOutlookBarToolBar outlook;
    CCustomizeButton chevron;
    chevron.parent = &toolbar;
    // An ordinary button; only its parent, the outlook bar, sets it apart from toolbar buttons
    // that take a strip image. For the chevron it is the other way round: its parent is an
    // ordinary toolbar and its own class makes the difference.
    CVrxPToolbarButton outlookButton;
    outlookButton.parent = &outlook;
    struct Case
    {
        const char* name;
        CVrxPToolbarButton* button;
        int state;
    };
    const Case cases[] = {
        {"chevron, hot", &chevron, 2},
        {"chevron, idle", &chevron, 0},
        {"outlook button, hot", &outlookButton, 2},
        {"outlook button, pressed", &outlookButton, 1},
    };
    for (const Case& c : cases)
    {
        OffscreenBitmap expected(40, 24, kBack), actual(40, 24, kBack);
        look.Paint2003Face(expected.Dc(), c.button, CRect(0, 0, 40, 24), c.state);
        look.PaintButtonFace(actual.Dc(), c.button, CRect(0, 0, 40, 24), c.state);
        // Guards the comparison below. If the 2003 face happened to have the strip's hot colour in
        // the middle, equal pixels would not tell which of the two had been drawn.
        EXPECT_NE(kToolbarButton[1], expected.At(20, 12)) << c.name << ": the 2003 face is not the strip's";
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(expected.At(x, y), actual.At(x, y)) << c.name << " at " << x << "," << y;
    }
}

TEST_F(Look2007BarsTest, MenuFrameAndItemHighlightComeFromTheirStrips)
{
    OffscreenBitmap frame(60, 40, kBack);
    // The bitmap is exactly as large as the frame, so the probes at (0, 0) and (59, 39) are its
    // two opposite corners.
    look.PaintMenuFrame(frame.Dc(), nullptr, CRect(0, 0, 60, 40));
    EXPECT_EQ(RGB(134, 134, 134), frame.At(0, 0));
    EXPECT_EQ(RGB(134, 134, 134), frame.At(59, 39));
    EXPECT_EQ(kBack, frame.At(30, 20)) << "the border only";

    CVrxPToolbarButton item;
    OffscreenBitmap highlight(60, 20, kBack);
    COLORREF text = kBack;
    look.PaintMenuItemHighlight(highlight.Dc(), &item, CRect(0, 0, 60, 20), &text);
    EXPECT_EQ(kMenuHighlighted, highlight.At(30, 10));
    // The corner has the same colour that the look reports as its highlight frame colour.
    EXPECT_EQ(RGB(255, 189, 105), highlight.At(0, 0));
    item.style = CVrxPToolbarButton::styleDisabled;
    // Painted over the first highlight on the same canvas, so the grey middle also shows that the
    // disabled image covers what was there before.
    look.PaintMenuItemHighlight(highlight.Dc(), &item, CRect(0, 0, 60, 20), &text);
    EXPECT_EQ(kMenuHighlightedDisabled, highlight.At(30, 10));
}

TEST_F(Look2007BarsTest, EditAndComboBordersFollowTheirState)
{
    struct Case
    {
        const char* name;
        BOOL combo;
        BOOL disabled;
        BOOL dropped;
        BOOL hot;
        COLORREF border;
    };
    // Disabled outranks the other flags: the last combo case sets all three and still expects the
    // disabled border.
    const Case cases[] = {
        {"edit", FALSE, FALSE, FALSE, FALSE, RGB(171, 193, 222)},
        {"edit, hot", FALSE, FALSE, FALSE, TRUE, RGB(101, 147, 207)},
        {"edit, disabled and hot", FALSE, TRUE, FALSE, TRUE, RGB(192, 192, 192)},
        {"combo", TRUE, FALSE, FALSE, FALSE, RGB(171, 193, 222)},
        {"combo, hot", TRUE, FALSE, FALSE, TRUE, RGB(101, 147, 207)},
        // No BorderPressed: the highlighted colour.
        {"combo, dropped", TRUE, FALSE, TRUE, FALSE, RGB(101, 147, 207)},
        {"combo, disabled", TRUE, TRUE, TRUE, TRUE, RGB(192, 192, 192)},
    };
    for (const Case& c : cases)
    {
        OffscreenBitmap canvas(50, 22, kBack);
        if (c.combo)
            look.PaintComboBorder(canvas.Dc(), CRect(0, 0, 50, 22), c.disabled, c.dropped, c.hot, nullptr);
        else
            look.PaintEditBorder(canvas.Dc(), CRect(0, 0, 50, 22), c.disabled, c.hot, nullptr);
        // The border runs one pixel inside the rectangle. For 50 by 22 its corners are therefore
        // (1, 1) and (48, 20), and the outermost ring keeps the background.
        EXPECT_EQ(kBack, canvas.At(0, 0)) << c.name << ": one pixel in";
        EXPECT_EQ(c.border, canvas.At(1, 1)) << c.name;
        EXPECT_EQ(c.border, canvas.At(48, 20)) << c.name;
        EXPECT_EQ(kBack, canvas.At(25, 11)) << c.name << ": the inside is left alone";
    }
}

TEST_F(Look2007BarsTest, AComboDropButtonIsAFramedGradientWithAnArrow)
{
    struct Case
    {
        const char* name;
        BOOL disabled;
        BOOL dropped;
        BOOL hot;
        COLORREF border;
        COLORREF top;
        COLORREF bottom;
    };
    // Read from the globals when the test runs, so the disabled case expects the face colour in
    // force instead of a fixed one.
    const COLORREF face = VrxPGlobals().colorFace;
    const Case cases[] = {
        {"idle", FALSE, FALSE, FALSE, RGB(171, 193, 222), RGB(196, 221, 255), RGB(227, 239, 255)},
        {"hot", FALSE, FALSE, TRUE, RGB(255, 189, 105), RGB(255, 231, 162), RGB(255, 251, 220)},
        {"dropped", FALSE, TRUE, TRUE, RGB(251, 140, 60), RGB(255, 208, 134), RGB(248, 181, 106)},
        // The style names no disabled border: no frame, the face colour's fill.
        {"disabled", TRUE, FALSE, FALSE, kBack, face, face},
    };
    for (const Case& c : cases)
    {
        OffscreenBitmap canvas(20, 24, kBack);
        look.PaintComboDropButton(canvas.Dc(), CRect(2, 2, 16, 22), c.disabled, c.dropped, c.hot, nullptr);
        // The frame lies one pixel outside the given rectangle: that starts at row 2, so the frame
        // is at row 1 and the fill begins at row 2. When disabled, row 2 must still be background
        // and the fill is looked for at row 3.
        const int nFrameTop = c.disabled ? 2 : 1;
        EXPECT_EQ(c.border, canvas.At(8, nFrameTop)) << c.name;
        EXPECT_TRUE(Near(c.top, canvas.At(4, nFrameTop + 1), 4)) << c.name << std::hex << " " << canvas.At(4, 3);
        // A disabled button's fill stops a pixel short of its frame.
        const int nFillBottom = c.disabled ? 20 : 21;
        EXPECT_TRUE(Near(c.bottom, canvas.At(4, nFillBottom), 4)) << c.name << std::hex << " " << canvas.At(4, 21);
        // The menu glyphs take the style's ImagesColor; disabled ones are grey.
        EXPECT_GT(canvas.Count(RGB(30, 60, 120)) + canvas.Count(RGB(128, 128, 128)), 0) << c.name << ": the arrow";
    }
}

TEST_F(Look2007BarsTest, ARibbonEditsDropMarkTakesTheRibbonEditButtonColours)
{
    const COLORREF ribbonFill = RGB(20, 200, 20);
    const COLORREF ribbonBorder = RGB(200, 20, 20);
    // Neither colour occurs in the style's own drop button, so finding them proves that the ribbon
    // members were used. The flat fill lets the middle of the button be compared exactly.
    look.SetRibbonEditButtonNormal(ribbonFill, ribbonBorder);
    // The ordinary combo runs first as the counter-example: with the same changed members it must
    // keep the idle border and must not show the ribbon fill.
    for (const BOOL bRibbonEdit : {FALSE, TRUE})
    {
        CVrxPToolbarComboBoxButton combo;
        combo.ribbonEdit = bRibbonEdit;
        OffscreenBitmap canvas(20, 24, kBack);
        look.PaintComboDropButton(canvas.Dc(), CRect(2, 2, 16, 22), FALSE, FALSE, FALSE, &combo);
        EXPECT_EQ(bRibbonEdit ? ribbonBorder : RGB(171, 193, 222), canvas.At(8, 1)) << bRibbonEdit;
        // Compares two truth values, so one line demands the ribbon fill in one pass and its
        // absence in the other.
        EXPECT_EQ(bRibbonEdit, canvas.At(4, 12) == ribbonFill) << bRibbonEdit;
    }
}

TEST_F(Look2007BarsTest, TextColoursFollowTheOwnerAndState)
{
    CVrxPMenuBar menuBar;
    CVrxPToolBar toolbar;
    struct Case
    {
        const char* name;
        CWnd* owner;
        UINT style;
        BOOL open;
        int state;
        COLORREF expected;
    };
    const UINT disabled = CVrxPToolbarButton::styleDisabled;
    // For a menu bar an open popup is enough to give the hot text colour, even in state 0.
    // Disabled outranks both: that case is also open and hot, yet expects grey.
    const Case cases[] = {
        // MENUBAR gives no TextNormal nor TextDisabled: the toolbar's.
        {"menu bar, idle", &menuBar, 0, FALSE, 0, RGB(21, 66, 139)},
        {"menu bar, hot", &menuBar, 0, FALSE, 2, RGB(0, 0, 0)},
        {"menu bar, open", &menuBar, 0, TRUE, 0, RGB(0, 0, 0)},
        {"menu bar, disabled", &menuBar, disabled, TRUE, 2, RGB(141, 141, 141)},
        {"toolbar, idle", &toolbar, 0, FALSE, 0, RGB(21, 66, 139)},
        {"toolbar, pressed", &toolbar, 0, FALSE, 1, RGB(0, 0, 0)},
        {"toolbar, disabled", &toolbar, disabled, FALSE, 2, RGB(141, 141, 141)},
    };
    for (const Case& c : cases)
    {
        CVrxPToolbarMenuButton button;
        button.style = c.style;
        button.parent = c.owner;
        button.popupOpen = c.open;
        EXPECT_EQ(c.expected, look.QueryButtonTextColor(&button, c.state)) << c.name;
    }
    CVrxPToolbarButton item;
    EXPECT_EQ(RGB(0, 0, 0), look.QueryMenuItemTextColor(&item));
    // The same item is passed in both calls, so the last argument alone makes the difference
    // between grey and black.
    EXPECT_EQ(RGB(141, 141, 141), look.QueryHighlightedMenuTextColor(nullptr, &item, TRUE));
    EXPECT_EQ(RGB(0, 0, 0), look.QueryHighlightedMenuTextColor(nullptr, &item, FALSE));
    // The value itself is checked with the section colours; here it only has to be a real colour
    // and not the all-ones value.
    EXPECT_NE(kNone, look.QueryDisabledTextColor());
}

TEST_F(Look2007BarsTest, MenuMarksShowAllAndSplitLinesComeFromTheMenuStrips)
{
    CVrxPToolbarButton item;
    OffscreenBitmap check(40, 24, kBack);
    // The tick's foot lies at (8, 10) of the image, centred at (10, 4).
    look.PaintMenuCheckMark(check.Dc(), &item, CRect(0, 0, 40, 24), FALSE, FALSE);
    // Image position plus offset in the image: (10 + 8, 4 + 10) is (18, 14). The next probe, (23,
    // 9), is the image's point (13, 5).
    EXPECT_EQ(RGB(40, 80, 160), check.At(18, 14));
    EXPECT_EQ(RGB(40, 80, 160), check.At(23, 9)) << "the long stroke";
    EXPECT_EQ(kBack, check.At(10, 4)) << "the image's transparent corner";
    EXPECT_EQ(kBack, check.At(20, 14)) << "beside the tick";
    item.style = CVrxPToolbarButton::styleDisabled;
    // Drawn on the same canvas, over the first tick; the new colour at the foot shows that the
    // second image replaced it.
    look.PaintMenuCheckMark(check.Dc(), &item, CRect(0, 0, 40, 24), FALSE, FALSE);
    EXPECT_EQ(RGB(120, 120, 120), check.At(18, 14)) << "the disabled mark is the second image";

    // The image centred at (10, 3): its middle beside the chevron, the
    // chevron's first V at (9, 6) of the image.
    EXPECT_EQ(16 + 6, look.QueryShowAllButtonHeight(0, 0));
    OffscreenBitmap showAll(40, 22, kBack);
    look.PaintShowAllButton(showAll.Dc(), CRect(0, 0, 40, 22), 0);
    // With the image at (10, 3), this probe is its point (4, 8), clear of the chevron, and the
    // next one is (9, 6), on the chevron's first V.
    EXPECT_EQ(RGB(228, 234, 242), showAll.At(14, 11));
    EXPECT_EQ(RGB(21, 66, 139), showAll.At(19, 9));
    // State 2 changes the image beside the chevron but not the chevron's own colour.
    look.PaintShowAllButton(showAll.Dc(), CRect(0, 0, 40, 22), 2);
    EXPECT_EQ(RGB(255, 220, 160), showAll.At(14, 11));
    EXPECT_EQ(RGB(21, 66, 139), showAll.At(19, 9));

    OffscreenBitmap split(20, 24, kBack);
    // The rectangle starts at column 10 and the highlighted line covers columns 9 and 10, so it
    // straddles the rectangle's left edge.
    look.PaintSplitMenuSeparator(split.Dc(), &item, CRect(10, 0, 20, 24), TRUE, FALSE);
    EXPECT_EQ(RGB(255, 171, 63), split.At(9, 12));
    EXPECT_EQ(RGB(255, 171, 63), split.At(10, 12));
    EXPECT_EQ(kBack, split.At(11, 12));
    EXPECT_EQ(kBack, split.At(9, 0));
    OffscreenBitmap plainSplit(20, 24, kBack);
    // Without the highlight there is no strip image, only one line in the shade colour at column
    // 9. It stops 4 pixels short at each end: rows 4 to 19 of 24.
    look.PaintSplitMenuSeparator(plainSplit.Dc(), &item, CRect(10, 0, 20, 24), FALSE, FALSE);
    const COLORREF shade = VrxPGlobals().colorShade;
    EXPECT_EQ(shade, plainSplit.At(9, 12));
    EXPECT_EQ(kBack, plainSplit.At(10, 12));
    EXPECT_EQ(kBack, plainSplit.At(9, 3));
    EXPECT_EQ(shade, plainSplit.At(9, 4));
    EXPECT_EQ(shade, plainSplit.At(9, 19));
    EXPECT_EQ(kBack, plainSplit.At(9, 20));
}

TEST_F(Look2007BarsTest, StatusPanesTakeTheStatusColoursAndTheGripItsImage)
{
    CVrxPStatusPaneInfo pane;
    // The pane has no colour of its own yet. The steps that follow build on the same pane: its own
    // colour replaces the bar's, and the disabled style then outranks even that.
    EXPECT_EQ(RGB(21, 66, 139), look.QueryStatusPaneTextColor(nullptr, &pane)) << "the menu bar's normal text";
    pane.textColor = RGB(9, 8, 7);
    EXPECT_EQ(RGB(9, 8, 7), look.QueryStatusPaneTextColor(nullptr, &pane));
    pane.style = CVrxPStatusPaneInfo::styleDisabled;
    EXPECT_EQ(RGB(141, 141, 141), look.QueryStatusPaneTextColor(nullptr, &pane));

    OffscreenBitmap grip(40, 30, kBack);
    // The image sits in the bottom-right corner, at (20, 14); its dots form
    // a triangle in its bottom-right 12 x 12.
    look.PaintSizeGrip(grip.Dc(), nullptr, CRect(0, 0, 40, 30));
    // The image starts at (20, 14), so this is its point (16, 12). The triangle's 12 by 12 square
    // runs from (28, 18) to (39, 29), which makes the probe at (28, 18) its empty top-left corner.
    EXPECT_EQ(RGB(86, 125, 176), grip.At(36, 26)) << "the last dot";
    EXPECT_EQ(RGB(216, 228, 243), grip.At(38, 28)) << "its light edge";
    EXPECT_EQ(RGB(86, 125, 176), grip.At(36, 18)) << "the top dot";
    EXPECT_EQ(kBack, grip.At(39, 29)) << "the image's transparent corner";
    EXPECT_EQ(kBack, grip.At(28, 18)) << "above the triangle";
    // Just outside the image's top-left corner: nothing is painted before column 20 and row 14.
    EXPECT_EQ(kBack, grip.At(19, 13));
}

// The pane border's image (a dark and a light column) sits at the pane's
// right, one pixel further right, stretched over the pane's height.
TEST_F(Look2007BarsTest, AStatusPaneBorderIsItsImageAtTheRightMovedOnePixel)
{
    // Ten columns wider than the pane, so that the border's light column, which falls just past
    // the pane's right edge, can be seen.
    OffscreenBitmap pane(70, 30, kBack);
    look.PaintStatusPaneBorder(pane.Dc(), nullptr, CRect(0, 0, 60, 30), 0, 0);
    const COLORREF dark = RGB(120, 150, 190);
    const COLORREF light = RGB(250, 252, 255);
    EXPECT_EQ(kBack, pane.At(58, 15));
    EXPECT_EQ(dark, pane.At(59, 15));
    EXPECT_EQ(light, pane.At(60, 15)) << "one pixel past the pane";
    EXPECT_EQ(kBack, pane.At(61, 15));
    EXPECT_EQ(dark, pane.At(59, 0));
    EXPECT_EQ(dark, pane.At(59, 29));
    // One column over the full 30 rows. A border drawn twice, or one that is not stretched, would
    // give another count.
    EXPECT_EQ(30, pane.Count(dark));
}

// A borderless status bar leaves out the border of a pane that asks for it;
// the border shows for any other pane or bar.
TEST_F(Look2007BarsTest, ABorderlessStatusBarLeavesOutTheBorderOfAPaneThatAsks)
{
    const COLORREF dark = RGB(120, 150, 190);
    // The style bit with which a pane asks to lose its border on a borderless bar. The bit and the
    // bar's setting are both needed; the table holds the case with both and the two with only one
    // of them.
    const UINT nAsks = CVrxPStatusPaneInfo::styleNoBorderOnBorderlessBar;
    const struct
    {
        BOOL bBorderless;
        UINT nStyle;
        int nDarkPixels;
    } cases[] = {{TRUE, nAsks, 0}, {TRUE, 0, 30}, {FALSE, nAsks, 30}};
    for (const auto& c : cases)
    {
        // Adds the case's two inputs to the failure message, since the expectation below prints
        // only the counts.
        SCOPED_TRACE(::testing::Message() << c.bBorderless << " " << std::hex << c.nStyle);
        CVrxPStatusBar bar;
        bar.SetBorderless(c.bBorderless);
        OffscreenBitmap pane(70, 30, kBack);
        // The pane's style is passed as the last argument and the bar supplies its own setting, so
        // no pane object is needed here.
        look.PaintStatusPaneBorder(pane.Dc(), &bar, CRect(0, 0, 60, 30), 0, c.nStyle);
        EXPECT_EQ(c.nDarkPixels, pane.Count(dark));
    }
}

// A menu button's divider: one line in the menu item border colour, two
// pixels short at each end.
TEST_F(Look2007BarsTest, AMenuButtonsDividerIsOneLineOfTheItemBorder)
{
    const COLORREF border = RGB(255, 189, 105);
    OffscreenBitmap across(10, 20, kBack);
    // The rectangle is two columns wide but the line fills only the first. Rows 2 to 17 of the 20
    // are drawn, which gives the 16 pixels counted below.
    look.PaintMenuButtonFrame(across.Dc(), nullptr, CRect(4, 0, 6, 20), 1, TRUE);
    EXPECT_EQ(kBack, across.At(4, 1));
    EXPECT_EQ(border, across.At(4, 2));
    EXPECT_EQ(border, across.At(4, 17));
    EXPECT_EQ(kBack, across.At(4, 18));
    EXPECT_EQ(16, across.Count(border));
    OffscreenBitmap down(20, 10, kBack);
    // With the last argument FALSE the line lies flat: row 4, columns 2 to 17, again 16 pixels.
    look.PaintMenuButtonFrame(down.Dc(), nullptr, CRect(0, 4, 20, 6), 1, FALSE);
    EXPECT_EQ(border, down.At(2, 4));
    EXPECT_EQ(border, down.At(17, 4));
    EXPECT_EQ(16, down.Count(border));
}

// Popup windows' background and the grid's face.
TEST_F(Look2007BarsTest, PopupWindowsTakeThePopupGradientAndGridsTheBarFace)
{
    OffscreenBitmap popup(20, 64, kBack);
    look.PaintControlBackground(popup.Dc(), CRect(0, 0, 20, 64));
    // The popup colour is reached at the bottom and white at the top, so a gradient running the
    // other way fails both probes.
    EXPECT_TRUE(Near(RGB(201, 217, 237), popup.At(10, 63), 2)) << std::hex << popup.At(10, 63);
    EXPECT_TRUE(Near(RGB(255, 255, 255), popup.At(10, 0), 2)) << std::hex << popup.At(10, 0);
    OffscreenBitmap grid(20, 10, kBack);
    look.PaintGridHeaderBackground(nullptr, grid.Dc(), CRect(0, 0, 20, 10));
    // The header background is flat: all 200 pixels have one colour, the same that the menu bar's
    // vertical gradient has at its dark end.
    EXPECT_EQ(20 * 10, grid.Count(RGB(191, 219, 255)));
}

// Adds an extended area to a bar class without one. It is a template so that the plain status bar
// and the ribbon's, which are separate bases here, get the same area from the same code.
template <class Bar>
class ExtendedStatusBar : public Bar
{
public:
    // Reports columns 70 to 99 of the 100-pixel bar that the test paints. Column 85 is therefore
    // inside the extended area and column 40 outside it.
    int GetExtendedArea(RECT* pRect) const override
    {
        *pRect = CRect(70, 0, 100, 20);
        return 1;
    }
};

// A status bar outside an active frame shows image 1 of the status strips;
// its extended area takes the extended strip. A ribbon's status bar is one.
TEST_F(Look2007BarsTest, StatusBarsTakeTheStatusStripsAndTheExtendedOne)
{
    const COLORREF backInactive = RGB(226, 230, 238);
    const COLORREF extendedInactive = RGB(200, 206, 216);
    CVrxPStatusBar plain;
    ExtendedStatusBar<CVrxPStatusBar> extended;
    CVrxPRibbonStatusBar ribbon;
    ExtendedStatusBar<CVrxPRibbonStatusBar> ribbonExtended;
    const struct
    {
        const char* name;
        CWnd* bar;
        // Expected at column 85. At column 40 the normal strip is expected in each case, so an
        // extended image spread over the whole bar would fail.
        COLORREF right;
    } cases[] = {{"plain", &plain, backInactive},
                 {"extended", &extended, extendedInactive},
                 {"ribbon", &ribbon, backInactive},
                 {"ribbon extended", &ribbonExtended, extendedInactive}};
    for (const auto& c : cases)
    {
        OffscreenBitmap canvas(100, 20, kBack);
        look.PaintBarBackground(canvas.Dc(), c.bar, CRect(0, 0, 100, 20), CRect(0, 0, 100, 20));
        EXPECT_EQ(backInactive, canvas.At(40, 10)) << c.name;
        EXPECT_EQ(c.right, canvas.At(85, 10)) << c.name;
    }
}

// Outlook bars without a strip, and tool boxes, take the toolbar gradient:
// down the outlook bar, across the tool box.
TEST_F(Look2007BarsTest, OutlookAndToolBoxBarsTakeTheToolbarGradient)
{
    // The direction can be read from the two ends only if they differ clearly. With nearly equal
    // colours the four probes below would pass whichever way the gradient ran.
    ASSERT_FALSE(Near(look.toolbarGradientLight, look.toolbarGradientDark, 8));
    CVrxPOutlookBarToolBar outlook;
    OffscreenBitmap down(20, 64, kBack);
    look.PaintBarBackground(down.Dc(), &outlook, CRect(0, 0, 20, 64), CRect(0, 0, 20, 64));
    EXPECT_TRUE(Near(look.toolbarGradientDark, down.At(10, 63), 4)) << std::hex << down.At(10, 63);
    EXPECT_TRUE(Near(look.toolbarGradientLight, down.At(10, 0), 4)) << std::hex << down.At(10, 0);
    CVrxPToolBox toolBox;
    OffscreenBitmap across(64, 20, kBack);
    look.PaintBarBackground(across.Dc(), &toolBox, CRect(0, 0, 64, 20), CRect(0, 0, 64, 20));
    EXPECT_TRUE(Near(look.toolbarGradientLight, across.At(0, 10), 4)) << std::hex << across.At(0, 10);
    EXPECT_TRUE(Near(look.toolbarGradientDark, across.At(63, 10), 4)) << std::hex << across.At(63, 10);
}

TEST_F(Look2007BarsTest, BrushFillsBecomeTheirGradients)
{
    EXPECT_EQ(RGB(255, 214, 77), look.hotGradientBottom);
    EXPECT_EQ(RGB(255, 241, 200), look.hotGradientTop);
    EXPECT_EQ(look.hotGradientTop, look.pressedGradientBottom) << "the pressed gradient is the hot one turned over";
    EXPECT_EQ(look.hotGradientBottom, look.pressedGradientTop);
    OffscreenBitmap hot(20, 40, kBack);
    // The brush passed is the look's own highlight brush, which is what asks for the hot gradient.
    // Without a button the gradient runs down, from the top colour to the bottom colour.
    look.PaintBrushFill(hot.Dc(), CRect(0, 0, 20, 40), &look.highlightBrush, nullptr);
    EXPECT_TRUE(Near(look.hotGradientTop, hot.At(10, 0), 4)) << std::hex << hot.At(10, 0);
    EXPECT_TRUE(Near(look.hotGradientBottom, hot.At(10, 39), 4)) << std::hex << hot.At(10, 39);

    // A brush that does not belong to the look, in a colour far from either gradient, so a plain
    // fill cannot be mistaken for one of them.
    CBrush other(RGB(10, 200, 30));
    OffscreenBitmap plain(20, 40, kBack);
    look.PaintBrushFill(plain.Dc(), CRect(0, 0, 20, 40), &other, nullptr);
    EXPECT_EQ(RGB(10, 200, 30), plain.At(10, 20)) << "another brush fills as the 2003 look does";
}

TEST_F(Look2007BarsTest, BrushFillsFollowTheChevronsPopupAndTheButtonsLayout)
{
    CBrush other(RGB(10, 200, 30));
    CCustomizeButton chevron;
    CVrxPToolbarButton plain;
    // The possible outcomes: a plain fill, the hot or the pressed gradient running down, or the
    // hot gradient running across.
    enum Expect
    {
        solid,
        hotDown,
        pressedDown,
        hotAcross
    };
    struct Case
    {
        const char* name;
        CVrxPToolbarButton* button;
        BOOL open;
        BOOL horizontal;
        CBrush* brush;
        Expect expect;
    };
    // An open chevron turns a foreign brush into the pressed gradient, but the hot brush keeps its
    // own gradient even there. A closed chevron fills plainly. For the ordinary button the layout
    // flag alone turns the gradient.
    const Case cases[] = {
        {"open chevron, any brush", &chevron, TRUE, TRUE, &other, pressedDown},
        {"open chevron, the hot brush", &chevron, TRUE, TRUE, &look.highlightBrush, hotDown},
        {"closed chevron", &chevron, FALSE, TRUE, &other, solid},
        {"button laid out across", &plain, FALSE, FALSE, &look.highlightBrush, hotAcross},
        {"button laid out along", &plain, FALSE, TRUE, &look.highlightBrush, hotDown},
    };
    for (const Case& c : cases)
    {
        // The two buttons are shared by all the cases, so each pass sets its flags anew; otherwise
        // the chevron would stay open from the case before.
        chevron.popupOpen = c.open;
        c.button->horizontal = c.horizontal;
        OffscreenBitmap canvas(40, 40, kBack);
        look.PaintBrushFill(canvas.Dc(), CRect(0, 0, 40, 40), c.brush, c.button);
        // Three corners are enough to tell the direction: a difference between top and bottom left
        // means down, one between top left and top right means across.
        const COLORREF topLeft = canvas.At(0, 0), bottomLeft = canvas.At(0, 39), topRight = canvas.At(39, 0);
        switch (c.expect)
        {
        case solid:
            EXPECT_EQ(RGB(10, 200, 30), topLeft) << c.name;
            EXPECT_EQ(RGB(10, 200, 30), bottomLeft) << c.name;
            break;
        case hotDown:
        case pressedDown:
        {
            // The pressed gradient has the hot one's colours in reverse order, so the top corner
            // tells them apart: (255, 241, 200) for hot against (255, 214, 77) for pressed.
            const BOOL bHot = c.expect == hotDown;
            EXPECT_TRUE(Near(bHot ? look.hotGradientTop : look.pressedGradientTop, topLeft, 4)) << c.name;
            EXPECT_TRUE(Near(bHot ? look.hotGradientBottom : look.pressedGradientBottom, bottomLeft, 4)) << c.name;
            EXPECT_TRUE(Near(topLeft, topRight, 4)) << c.name << ": bands run across";
            break;
        }
        case hotAcross:
            // Running across, the gradient begins at the left with its bottom colour and ends at
            // the right with its top colour.
            EXPECT_TRUE(Near(look.hotGradientBottom, topLeft, 4)) << c.name << std::hex << " " << topLeft;
            EXPECT_TRUE(Near(look.hotGradientTop, topRight, 4)) << c.name << std::hex << " " << topRight;
            EXPECT_TRUE(Near(topLeft, bottomLeft, 4)) << c.name << ": bands run down";
            break;
        }
    }
}

} // namespace

namespace
{
// Colours make_style_strips.py gives the gripper, tear-off and resize-bar
// strips.
const COLORREF kGripperDark = RGB(60, 90, 130);
// Each 4 by 4 dot has 4 dark and 12 light pixels, which is where the factors in the counts below
// come from.
const COLORREF kGripperLight = RGB(230, 240, 250);
const COLORREF kTearMiddle = RGB(200, 215, 235);
const COLORREF kResizeBack = RGB(235, 238, 242);
// Index 0 is the icon for height only, index 1 the one for width and height.
const COLORREF kResizeIcon[2] = {RGB(30, 50, 70), RGB(20, 40, 60)};

// A toolbar's gripper keeps to the band its button images take across the
// bar; without a toolbar the whole rectangle's length is used. The 4 x 4
// dots are counted and centred along what is left.
TEST_F(Look2007BarsTest, GripperDotsTileTheLastColumnInsideTheImageBand)
{
    CVrxPToolbarImageList images;
    images.SetImageSize(CSize(16, 15));
    // The shared list is static and is given the address of a local object. It is cleared at the
    // end of the test, before that object dies; otherwise later toolbars would find a dangling
    // pointer.
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &images);
    CVrxPToolBar bar;
    bar.SetBarStyle(CBRS_ALIGN_TOP);
    bar.InsertButtonAt(new CVrxPToolbarButton(100, 0, "Open"));
    // The bar gets its style and its button and is laid out before its button height is read,
    // because the inset is worked out from that height.
    bar.SizeForLength(CVrxPToolbarLayout::unlimited, FALSE);
    const int nAcrossRow = bar.EffectiveButtonHeight();
    // Half of what the button height has over the 15-pixel image, and never below zero. A height
    // of 22, for example, gives (22 - 15) / 2 = 3.
    const int nRowInset = std::max(0, (nAcrossRow - 15) / 2);
    // With an inset of zero the toolbar case would follow the same arithmetic as the one without a
    // bar and show nothing about the image band.
    ASSERT_GT(nRowInset, 0);

    struct Case
    {
        const char* name;
        CVrxPBaseControlBar* bar;
        int across;
        int inset;
    };
    const Case cases[] = {{"toolbar", &bar, nAcrossRow, nRowInset}, {"no bar", nullptr, 30, 0}};
    for (const Case& c : cases)
    {
        OffscreenBitmap canvas(10, c.across, kBack);
        look.PaintBarGripper(canvas.Dc(), CRect(0, 0, 10, c.across), TRUE, c.bar);
        const int nLength = c.across - 2 * c.inset;
        // One dot's length is taken off before dividing. Without a bar the length is 30, so there
        // are 26 / 4 = 6 dots; their 24 pixels are centred from row 3, and the last dot starts at
        // row 23.
        const int nDots = (nLength - 4) / 4;
        ASSERT_GT(nDots, 0) << c.name;
        const int nFirst = c.inset + (nLength - 4 * nDots) / 2;
        EXPECT_EQ(4 * nDots, canvas.Count(kGripperDark)) << c.name;
        EXPECT_EQ(12 * nDots, canvas.Count(kGripperLight)) << c.name;
        EXPECT_EQ(kBack, canvas.At(5, nFirst)) << c.name << ": only the last 4 columns";
        EXPECT_EQ(kGripperDark, canvas.At(6, nFirst)) << c.name;
        EXPECT_EQ(kGripperLight, canvas.At(9, nFirst + 3)) << c.name;
        // The rows just before the first dot and just after the last must be empty, which pins
        // down both the start and the number of the dots.
        EXPECT_EQ(kBack, canvas.At(6, nFirst - 1)) << c.name;
        EXPECT_EQ(kGripperDark, canvas.At(6, nFirst + 4 * (nDots - 1))) << c.name;
        EXPECT_EQ(kBack, canvas.At(6, nFirst + 4 * nDots)) << c.name;
    }

    // Across a vertical bar the dots run along the bottom rows.
    OffscreenBitmap upright(30, 10, kBack);
    look.PaintBarGripper(upright.Dc(), CRect(0, 0, 30, 10), FALSE, nullptr);
    // The same numbers turned round: 6 dots in a length of 30 start at column 3, and they take
    // rows 6 to 9 of the 10.
    EXPECT_EQ(kGripperDark, upright.At((30 - 4 * 6) / 2, 6));
    EXPECT_EQ(kBack, upright.At((30 - 4 * 6) / 2, 5));
    EXPECT_EQ(4 * 6, upright.Count(kGripperDark));
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
}

TEST_F(Look2007BarsTest, ATearOffCaptionIsTheBarFillOrTheHighlightWithTheTearCentred)
{
    // Taken from the look's own brush, so the test follows the fill that the style gives and does
    // not repeat its value.
    const COLORREF barFill = BrushColor(look.toolbarBrush);
    // The two cases are told apart only by the colour around the tear, so the two colours have to
    // differ.
    ASSERT_NE(barFill, kMenuHighlighted);
    struct Case
    {
        BOOL highlighted;
        COLORREF around;
    };
    const Case cases[] = {{FALSE, barFill}, {TRUE, kMenuHighlighted}};
    for (const Case& c : cases)
    {
        OffscreenBitmap canvas(60, 16, kBack);
        look.PaintTearOffCaption(canvas.Dc(), CRect(0, 0, 60, 16), c.highlighted);
        EXPECT_EQ(c.around, canvas.At(10, 8)) << c.highlighted;
        EXPECT_EQ(c.around, canvas.At(50, 8)) << c.highlighted;
        // Both probes lie in the tear's middle, left and right of the caption's centre at column
        // 30, and at different heights.
        EXPECT_EQ(kTearMiddle, canvas.At(25, 8)) << c.highlighted;
        EXPECT_EQ(kTearMiddle, canvas.At(36, 12)) << c.highlighted;
        EXPECT_NE(kTearMiddle, canvas.At(20, 8)) << c.highlighted << ": the tear's own edge";
    }
}

// The bar's back is stretched over the rectangle; the width-and-height icon
// sits in the bottom right corner, the height-only icon in the middle.
TEST_F(Look2007BarsTest, AMenuResizeBarIsItsBackWithTheIconOfItsKind)
{
    struct Case
    {
        BOOL widthToo;
        CRect icon;
    };
    // The icon is 8 by 8 in both cases. Centred in 60 by 16 it starts at ((60 - 8) / 2, (16 - 8) /
    // 2), which is (26, 4); in the corner it starts at (52, 8).
    const Case cases[] = {{TRUE, CRect(52, 8, 60, 16)}, {FALSE, CRect(26, 4, 34, 12)}};
    for (const Case& c : cases)
    {
        OffscreenBitmap canvas(60, 16, kBack);
        look.PaintMenuScrollButton(canvas.Dc(), CRect(0, 0, 60, 16), c.widthToo);
        const COLORREF ink = kResizeIcon[c.widthToo ? 1 : 0];
        // All 64 pixels of the icon are in one ink, so this count together with the two corner
        // probes fixes its size and place. The right and bottom edges are exclusive, hence the
        // minus one.
        EXPECT_EQ(c.icon.Width() * c.icon.Height(), canvas.Count(ink)) << c.widthToo;
        EXPECT_EQ(ink, canvas.At(c.icon.left, c.icon.top)) << c.widthToo;
        EXPECT_EQ(ink, canvas.At(c.icon.right - 1, c.icon.bottom - 1)) << c.widthToo;
        // The other kind's ink must not appear, so only one icon is drawn.
        EXPECT_EQ(0, canvas.Count(kResizeIcon[c.widthToo ? 0 : 1])) << c.widthToo;
        EXPECT_EQ(kResizeBack, canvas.At(10, 8)) << c.widthToo;
        // No background pixel may be left, which shows that the bar's back was stretched over the
        // whole rectangle.
        EXPECT_EQ(0, canvas.Count(kBack)) << c.widthToo;
    }
}

// A menu's separator starts after the image column; the colour bar, the
// calculator and the calendar place theirs themselves.
TEST_F(Look2007BarsTest, APopupSeparatorSkipsTheImageColumnExceptInThePickers)
{
    CVrxPPopupMenuBar menu;
    CVrxPColorBar colorBar;
    CVrxPCalculator calculator;
    CVrxPCalendarBar calendar;
    struct Case
    {
        const char* name;
        CVrxPBaseControlBar* bar;
        int left;
    };
    const Case cases[] = {
        {"menu", &menu, CVrxPVisualManagerXP::MenuImageWidth() + look.QueryMenuTextMargin() + 1},
        {"colour bar", &colorBar, 0},
        {"calculator", &calculator, 0},
        {"calendar", &calendar, 0},
    };
    for (const Case& c : cases)
    {
        OffscreenBitmap canvas(100, 6, kBack);
        look.PaintSeparator(canvas.Dc(), c.bar, CRect(0, 0, 100, 6), FALSE);
        // Finds the leftmost painted column over all six rows. The inner loop stops at the best
        // column so far, so a row can only lower the result; 100 would mean that nothing was
        // painted.
        int nFirst = 100;
        for (int y = 0; y < 6; y++)
            for (int x = 0; x < nFirst; x++)
                if (canvas.At(x, y) != kBack)
                    nFirst = x;
        EXPECT_EQ(c.left, nFirst) << c.name;
    }
}
} // namespace
