// The XP look's bars, buttons and menus drawn into a 32-bit DIB, beside the
// base look where the two differ: fills in the tints the palette computed,
// one-pixel frames, pattern grippers, the menu's image column.

#include "themes/xp/CVrxPVisualManagerXP.h"

#include "docking/CVrxPBaseControlBar.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/tests/TestCanvas.h"
#include "panes/edits/CVrxPCalculator.h"
#include "panes/navigation/CVrxPOutlookBarPane.h"
#include "panes/navigation/CVrxPOutlookButton.h"
#include "planner/calendar/CVrxPCalendarBar.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonDefaultPanelButton.h"
#include "ribbon/CVrxPRibbonEdit.h"
#include "ribbon/CVrxPRibbonPanel.h"
#include "themes/tests/LookTestBackground.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/controls/CVrxPToolbarEditBoxButton.h"
#include "toolbars/customize/CVrxPMenuPage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Each test gets a fresh fixture, so a change to look's own members ends with the test. The colour
// globals behind g and the static flags of the bar classes outlive it, so a test that changes a
// static flag saves it first and puts it back at the end. Pixels are probed on canvases first
// filled with kBack, so a pixel still holding kBack was not painted.
class XPLookTest : public ::testing::Test
{
protected:
    // The order matters: the globals are read, then forced to a rich display, and the palette is
    // reloaded last so that its tints come from the forced values. A fatal failure here makes the
    // framework skip the test body.
    void SetUp() override
    {
        ASSERT_TRUE(CVrxPMenuGlyphs::EnsureLoaded());
        // The system's colours with the rich palette, whatever the screen.
        g.RefreshSysColors();
        g.bitsPerPixel = 32;
        g.highContrastBlack = g.highContrastWhite = FALSE;
        look.ReloadPalette();
        // These two pairs must differ, or the tests that tell hot from pressed and checked from
        // pressed would pass whichever tint was drawn.
        ASSERT_NE(look.highlightColor, look.pressedColor);
        ASSERT_NE(look.checkedColor, look.pressedColor);
    }
    // Reads the system's colours again, so that the values forced in SetUp are not left to
    // whatever runs next.
    void TearDown() override { g.RefreshSysColors(); }

    CVrxPGlobals& g = VrxPGlobals();
    CVrxPVisualManagerXP look{TRUE};
    CVrxPVisualManager base{TRUE};
};

// Style and state together choose the tint. Checked with statePressed gives checkedColor, while
// checked with stateHighlighted gives pressedColor, so a checked button still reacts to the mouse.
TEST_F(XPLookTest, ToolbarButtonsFillWithTheTintOfTheirState)
{
    struct Case
    {
        const char* name;
        UINT style;
        int state;
        // The tint expected in the middle of the face.
        COLORREF inside;
        // TRUE where the face leaves a one-pixel ring of the rectangle unpainted.
        BOOL shrunk;
    };
    const Case cases[] = {
        {"hot", 0, CVrxPVisualManager::stateHighlighted, look.highlightColor, TRUE},
        {"pressed", CVrxPToolbarButton::stylePressed, CVrxPVisualManager::statePressed, look.pressedColor, TRUE},
        {"checked", CVrxPToolbarButton::styleChecked, CVrxPVisualManager::statePressed, look.checkedColor, FALSE},
        {"hot checked", CVrxPToolbarButton::styleChecked, CVrxPVisualManager::stateHighlighted, look.pressedColor,
         FALSE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestCanvas canvas(30, 24, kBack);
        CVrxPToolbarButton button;
        button.style = c.style;
        look.PaintButtonFace(&canvas.DC(), &button, CRect(2, 2, 28, 22), c.state);
        // The rectangle's right and bottom are exclusive: it covers x 2 to 27 and y 2 to 21, and
        // (15, 12) lies well inside it.
        EXPECT_EQ(c.inside, canvas.Pixel(15, 12));
        // A face shrunk by one starts at (3, 3), so the corner (2, 2) keeps kBack; a checked face
        // covers the corner too.
        EXPECT_EQ(c.shrunk ? kBack : c.inside, canvas.Pixel(2, 2)) << "unchecked buttons shrink by one pixel";
        EXPECT_EQ(kBack, canvas.Pixel(1, 12));
        // The frame goes over the face on the same canvas. That shows it replaces the outermost
        // pixels, filled or not, and leaves the tint from x 3 on alone.
        look.PaintButtonFrame(&canvas.DC(), &button, CRect(2, 2, 28, 22), c.state);
        EXPECT_EQ(look.highlightFrameColor, canvas.Pixel(2, 12));
        EXPECT_EQ(look.highlightFrameColor, canvas.Pixel(27, 21)) << "one colour all round";
        EXPECT_EQ(c.inside, canvas.Pixel(3, 12));
    }
}

// Both looks get the same button and state on one canvas. The base look goes first, because the
// kBack it leaves can be seen only before the XP look fills the face.
TEST_F(XPLookTest, AHotCheckedButtonInTheBaseLookHasNoFill)
{
    TestCanvas canvas(30, 24, kBack);
    CVrxPToolbarButton button;
    button.style = CVrxPToolbarButton::styleChecked;
    base.PaintButtonFace(&canvas.DC(), &button, CRect(2, 2, 28, 22), CVrxPVisualManager::stateHighlighted);
    EXPECT_EQ(kBack, canvas.Pixel(15, 12));
    look.PaintButtonFace(&canvas.DC(), &button, CRect(2, 2, 28, 22), CVrxPVisualManager::stateHighlighted);
    EXPECT_EQ(look.pressedColor, canvas.Pixel(15, 12));
}

TEST_F(XPLookTest, PlainButtonsAndOtherStatesDrawNothing)
{
    TestCanvas canvas(30, 24, kBack);
    CVrxPToolbarButton button;
    button.style = CVrxPToolbarButton::styleChecked;
    // State 0 is neither highlighted nor pressed, so even a checked button gets no face from this
    // call and no frame from the next.
    look.PaintButtonFace(&canvas.DC(), &button, CRect(2, 2, 28, 22), 0);
    look.PaintButtonFrame(&canvas.DC(), &button, CRect(2, 2, 28, 22), 0);
    // All 720 pixels are counted, so a stray line anywhere would fail, not just one at a probed
    // point.
    EXPECT_EQ(30 * 24, canvas.Count(CRect(0, 0, 30, 24), kBack));
    // With this option off, the hot checked button that is filled with pressedColor in the test
    // above gets nothing. The canvas is still blank from the first half, so it can be counted
    // again.
    look.halftoneCheckedButtons = FALSE;
    look.PaintButtonFace(&canvas.DC(), &button, CRect(2, 2, 28, 22), CVrxPVisualManager::stateHighlighted);
    EXPECT_EQ(30 * 24, canvas.Count(CRect(0, 0, 30, 24), kBack)) << "bar buttons need the halftone option";
}

// The gripper is checked along both axes, then on a menu bar, where the rows between the gripper
// lines take another colour.
TEST_F(XPLookTest, ToolbarGripperIsAThreePixelRowPattern)
{
    TestCanvas canvas(10, 40, kBack);
    CVrxPBaseControlBar bar;
    look.PaintBarGripper(&canvas.DC(), CRect(0, 0, 10, 40), TRUE, &bar);
    // Centre 5: columns 4 to 6, from y 5 to 34; rows alternate the two colours.
    EXPECT_EQ(kBack, canvas.Pixel(3, 20));
    EXPECT_EQ(kBack, canvas.Pixel(7, 20));
    // This probe and the next lie one pixel beyond the ends: the pattern covers 30 of the 40 rows
    // and leaves five free at each end.
    EXPECT_EQ(kBack, canvas.Pixel(5, 4));
    EXPECT_EQ(kBack, canvas.Pixel(5, 35));
    // The fatal assertion stops at the first wrong pixel, so a shifted pattern does not report up
    // to 90 failures.
    for (int y = 5; y < 35; y++)
        for (int x = 4; x < 7; x++)
            ASSERT_EQ(y % 2 == 0 ? look.toolbarColor : look.gripperColor, canvas.Pixel(x, y)) << x << "," << y;

    TestCanvas vertical(40, 10, kBack);
    look.PaintBarGripper(&vertical.DC(), CRect(0, 0, 40, 10), FALSE, &bar);
    // A vertical bar: rows 4 to 6, columns alternate.
    EXPECT_EQ(look.toolbarColor, vertical.Pixel(10, 5));
    // The parity rule is the same along x: column 10 is even and shows the ground, column 11 is
    // odd and shows the gripper colour.
    EXPECT_EQ(look.gripperColor, vertical.Pixel(11, 5));
    EXPECT_EQ(kBack, vertical.Pixel(11, 3));

    // A menu bar's gripper lies on the bar face.
    ASSERT_NE(look.toolbarColor, g.colorBarFace);
    CVrxPMenuBar menuBar;
    TestCanvas onFace(10, 40, kBack);
    look.PaintBarGripper(&onFace.DC(), CRect(0, 0, 10, 40), TRUE, &menuBar);
    // Row 6 is even and shows the ground, row 7 is odd and shows the line. As the toolbar colour
    // was asserted to differ from the bar face, this match proves that menu bars are treated
    // apart.
    EXPECT_EQ(g.colorBarFace, onFace.Pixel(5, 6));
    EXPECT_EQ(look.gripperColor, onFace.Pixel(5, 7));
}

TEST_F(XPLookTest, ToolbarsTakeTheToolbarColourAndDialogBarsTheBaseLook)
{
    CVrxPToolBar toolbar;
    TestCanvas canvas(40, 20, kBack);
    look.PaintBarBackground(&canvas.DC(), &toolbar, CRect(0, 0, 40, 20), CRect());
    EXPECT_EQ(look.toolbarColor, canvas.Pixel(20, 10));
    // Painted over the XP result on purpose: the pixel must change from the toolbar colour to the
    // bar face.
    base.PaintBarBackground(&canvas.DC(), &toolbar, CRect(0, 0, 40, 20), CRect());
    EXPECT_EQ(g.colorBarFace, canvas.Pixel(20, 10));

    CVrxPBaseControlBar bar;
    // This flag alone sends the bar's gripper and separator to the base look; the same kind of bar
    // without it gets the XP pattern in the gripper test.
    bar.dialogParent = TRUE;
    TestCanvas gripper(10, 40, kBack);
    look.PaintBarGripper(&gripper.DC(), CRect(0, 0, 10, 40), TRUE, &bar);
    EXPECT_EQ(0, gripper.Count(CRect(0, 0, 10, 40), look.gripperColor));
    EXPECT_GT(gripper.Count(CRect(0, 0, 10, 40), g.colorLightEdge), 0) << "the base look's raised line";
    TestCanvas separator(8, 20, kBack);
    look.PaintSeparator(&separator.DC(), &bar, CRect(0, 0, 8, 20), TRUE);
    EXPECT_EQ(0, separator.Count(CRect(0, 0, 8, 20), look.separatorColor));
    // The base look has its dark line at x 3 here, while the XP separator in a rectangle of this
    // size lies at x 4.
    EXPECT_EQ(g.colorShade, separator.Pixel(3, 10));
}

// A pane's labels are drawn in the look's button colours, which its dark
// default background would swallow: it keeps that background only when it
// asks to.
TEST_F(XPLookTest, AnOutlookPaneTakesTheToolbarColourUnlessItKeepsItsOwnBackground)
{
    CVrxPOutlookBarPane pane;
    // A dark colour of the pane's own, so that a fill with it cannot be taken for the toolbar
    // colour.
    pane.backColor = RGB(30, 40, 50);
    for (const BOOL bOwn : {FALSE, TRUE})
    {
        // The background colour stays set in both passes; the flag alone decides whether it is
        // used.
        pane.ownBackground = bOwn;
        TestCanvas canvas(40, 20, kBack);
        look.PaintBarBackground(&canvas.DC(), &pane, CRect(0, 0, 40, 20), CRect());
        EXPECT_EQ(40 * 20, canvas.Count(CRect(0, 0, 40, 20), bOwn ? RGB(30, 40, 50) : look.toolbarColor))
            << "own background " << bOwn;
    }
}

TEST_F(XPLookTest, BorderLinesAreBarFaceAndShrinkTheRectangle)
{
    TestCanvas canvas(40, 20, kBack);
    CVrxPBaseControlBar bar;
    bar.barStyle = CVrxPBaseControlBar::borderAny;
    // PaintBarBorder takes the rectangle as input and output: each side that has a border draws
    // its line and then moves in by one pixel, so the caller is left with the inner area.
    CRect rect(0, 0, 40, 20);
    look.PaintBarBorder(&canvas.DC(), &bar, rect);
    // With four borders, 40 by 20 becomes 38 by 18.
    EXPECT_EQ(CRect(1, 1, 39, 19), rect);
    EXPECT_EQ(g.colorBarFace, canvas.Pixel(0, 10));
    EXPECT_EQ(g.colorBarFace, canvas.Pixel(10, 0));
    EXPECT_EQ(g.colorBarFace, canvas.Pixel(39, 10));
    EXPECT_EQ(g.colorBarFace, canvas.Pixel(10, 19));
    EXPECT_EQ(kBack, canvas.Pixel(20, 10));

    TestCanvas left(40, 20, kBack);
    bar.barStyle = CVrxPBaseControlBar::borderLeft;
    // The first call shrank the rectangle, so it has to be set again before the next one.
    rect = CRect(0, 0, 40, 20);
    look.PaintBarBorder(&left.DC(), &bar, rect);
    // With a left border alone, the left edge moves and the other three stay.
    EXPECT_EQ(CRect(1, 0, 40, 20), rect);
    EXPECT_EQ(g.colorBarFace, left.Pixel(0, 18));
    EXPECT_EQ(kBack, left.Pixel(0, 19)) << "the left line is one pixel short";
}

// The column's width follows the menu image size. It is checked at the two pixels on either side
// of its right edge, so an error of one pixel shows.
TEST_F(XPLookTest, PopupMenuBarShowsTheImageColumn)
{
    CVrxPPopupMenuBar menuBar;
    TestCanvas canvas(80, 30, kBack);
    // The menus' own image size decides the column.
    for (const int nImageWidth : {20, 24})
    {
        // The sizes are set for the class, not for this bar, so they apply to other menus as well
        // until they are set again.
        CVrxPToolBar::SetMenuSizes(CSize(nImageWidth + 7, nImageWidth + 6), CSize(nImageWidth, nImageWidth));
        canvas.Fill(kBack);
        look.PaintBarBackground(&canvas.DC(), &menuBar, CRect(0, 0, 80, 30), CRect());
        // The image width, two margins of 3 and 2.
        const int nColumn = nImageWidth + 2 * 3 + 2;
        EXPECT_EQ(look.toolbarColor, canvas.Pixel(0, 10)) << nImageWidth;
        EXPECT_EQ(look.toolbarColor, canvas.Pixel(nColumn - 1, 10)) << nImageWidth;
        EXPECT_EQ(look.menuColor, canvas.Pixel(nColumn, 10)) << nImageWidth;
    }
    // Without this, the sizes of the last pass, 31 by 30 and 24 by 24, would stay in force for
    // later tests. The canvas still holds that pass, and the next two checks read it.
    CVrxPToolBar::SetMenuSizes(CSize(-1, -1), CSize(-1, -1));
    EXPECT_EQ(look.menuColor, canvas.Pixel(5, 0)) << "the column stops a pixel short at the top";
    EXPECT_EQ(look.menuColor, canvas.Pixel(5, 29));
    // Painting again over the same canvas must replace the tint at x 5 with the menu colour.
    menuBar.noImageColumn = TRUE;
    look.PaintBarBackground(&canvas.DC(), &menuBar, CRect(0, 0, 80, 30), CRect());
    EXPECT_EQ(look.menuColor, canvas.Pixel(5, 10));
}

// The calculator and the calendar are popup bars with no image column: the
// menu colour over the whole bar; a calculator in a dialog as the base look.
TEST_F(XPLookTest, CalculatorAndCalendarAreTheMenuColourWithoutAnImageColumn)
{
    CVrxPCalculator calculator;
    CVrxPCalendarBar calendar;
    struct Case
    {
        const char* name;
        CVrxPPopupMenuBar* bar;
    };
    // Both are handed over as plain popup menu bars, so the look itself has to find out that they
    // take no image column.
    const Case cases[] = {{"calculator", &calculator}, {"calendar", &calendar}};
    const CRect rect(0, 0, 80, 30);
    for (const Case& c : cases)
    {
        TestCanvas canvas(80, 30, kBack);
        look.PaintBarBackground(&canvas.DC(), c.bar, rect, CRect());
        EXPECT_EQ(80 * 30, canvas.Count(rect, look.menuColor)) << c.name;
    }

    // In a dialog the XP look must give the same pixels as the base look, so each paints its own
    // canvas and the two are compared.
    calculator.dialogParent = TRUE;
    TestCanvas inDialog(80, 30, kBack);
    TestCanvas byBase(80, 30, kBack);
    look.PaintBarBackground(&inDialog.DC(), &calculator, rect, CRect());
    base.PaintBarBackground(&byBase.DC(), &calculator, rect, CRect());
    // If the base look also gave the menu colour, the comparison below could not tell the two
    // paths apart.
    ASSERT_NE(look.menuColor, byBase.Pixel(40, 15));
    // Two opposite corners, the middle, and (5, 15), where an image column would be.
    for (const CPoint point : {CPoint(0, 0), CPoint(5, 15), CPoint(40, 15), CPoint(79, 29)})
        EXPECT_EQ(byBase.Pixel(point.x, point.y), inDialog.Pixel(point.x, point.y)) << point.x << "," << point.y;
}

// A submenu's border is erased beside the item that opened it, on the
// owner's side and as high as its first item; a popup of its own keeps it.
TEST_F(XPLookTest, ASubmenuJoinsTheItemThatOpenedIt)
{
    // The popups are real windows, as the look works out the join from the screen position of the
    // item that opened the submenu. The frame is then painted into a canvas, not read from the
    // screen.
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 300, 100), nullptr, 0));
    HMENU hSubmenu = ::CreatePopupMenu();
    ::AppendMenu(hSubmenu, MF_STRING, 301, "Inner");
    ::AppendMenu(hSubmenu, MF_STRING, 302, "Second");
    ::AppendMenu(hSubmenu, MF_STRING, 303, "Third");
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hSubmenu), "Outer");
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    // The menu handle stays with the test, which destroys it at the end. DestroyMenu takes the
    // attached submenu with it, so hSubmenu needs no call of its own.
    pPopup->destroyMenuHandle = FALSE;
    // Without animation the windows have their final places as soon as they are created, so the
    // rectangles read below can be relied on.
    pPopup->noAnimation = TRUE;
    ASSERT_TRUE(pPopup->CreatePopup(&parent, 100, 100, hMenu, FALSE, TRUE));
    pPopup->OpenSubmenu(0, TRUE);
    CVrxPPopupMenu* pSubmenu = pPopup->Submenu();
    ASSERT_NE(nullptr, pSubmenu);
    ASSERT_TRUE(pPopup->IsAnimationDone());
    CRect rectOwner;
    CRect rectSubmenu;
    pPopup->GetWindowRect(&rectOwner);
    pSubmenu->GetWindowRect(&rectSubmenu);
    // The side matters: for a submenu opening to the right, the join is at its left border, x 0.
    ASSERT_GT(rectSubmenu.left, rectOwner.left) << "the submenu opens to the right";
    // The item's rectangle is in the client coordinates of its own bar. It is taken to the screen,
    // and the submenu's top is then subtracted, which gives the item's height within the submenu's
    // frame.
    CRect rectItem = pSubmenu->openingButton->rect;
    pSubmenu->openingButton->parent->ClientToScreen(&rectItem);
    const int yItem = rectItem.top - rectSubmenu.top;
    const int nHeight = pSubmenu->ItemAt(0)->rect.Height();
    // The join must begin inside the frame, and the item must be high enough for the probes at its
    // first, second and last rows to be different pixels.
    ASSERT_GE(yItem, 0);
    ASSERT_GT(nHeight, 2);

    // The height leaves two item heights of border below the join. With yItem 3 and nHeight 20,
    // say, the frame is 63 high, rows 3 to 22 are erased and row 23 has the border again.
    const CRect rectFrame(0, 0, 80, yItem + 3 * nHeight);
    TestCanvas canvas(rectFrame.Width(), rectFrame.Height(), kBack);
    look.PaintMenuFrame(&canvas.DC(), pSubmenu, rectFrame);
    // The erased part takes the toolbar colour, the same as the image column next to it, so the
    // submenu seems to grow out of the item.
    EXPECT_EQ(look.toolbarColor, canvas.Pixel(0, yItem)) << "level with the item";
    EXPECT_EQ(look.toolbarColor, canvas.Pixel(0, yItem + nHeight - 1));
    EXPECT_EQ(look.menuBorderColor, canvas.Pixel(0, yItem + nHeight)) << "below the first item's height";
    EXPECT_EQ(look.menuBorderColor, canvas.Pixel(rectFrame.right - 1, yItem + 1)) << "the far side";

    TestCanvas owner(rectFrame.Width(), rectFrame.Height(), kBack);
    // The same rectangle with the outer popup, which no item opened: its border must be whole at
    // the level where the submenu's was erased.
    look.PaintMenuFrame(&owner.DC(), pPopup, rectFrame);
    EXPECT_EQ(look.menuBorderColor, owner.Pixel(0, yItem)) << "a popup without an owner";

    // The popups are closed before the menu handles they were built from are destroyed.
    pPopup->CloseChain();
    ::DestroyMenu(hMenu);
    parent.DestroyWindow();
}

// A button whose menu is open casts a drop shade beside the menu's own,
// unless the menu casts none itself (a captioned popup is a framed window).
TEST_F(XPLookTest, AnOpenMenuButtonIsShadedOnlyWhenItsPopupIsShaded)
{
    // A class-wide flag: it is forced on so that the result does not depend on the current
    // setting, and put back at the end.
    const BOOL bShadows = CVrxPToolBar::menuShadows;
    CVrxPToolBar::menuShadows = TRUE;
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 100, 40), nullptr, 0));
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 300, "Item");
    CVrxPMenuPage page(nullptr, FALSE);
    struct Case
    {
        const char* name;
        CVrxPPopupMenu* popup;
        BOOL shaded;
    };
    const Case cases[] = {{"plain popup", new CVrxPPopupMenu, TRUE},
                          {"captioned popup", new CVrxPPopupMenu(&page, "Preview"), FALSE}};
    const COLORREF kLight = RGB(200, 200, 200);
    const CRect rectButton(5, 5, 35, 25);
    for (const Case& c : cases)
    {
        // Both popups are built from the same menu handle, so neither may destroy it; the test
        // does so after the loop.
        c.popup->destroyMenuHandle = FALSE;
        c.popup->noAnimation = TRUE;
        ASSERT_TRUE(c.popup->CreatePopup(&parent, 400, 400, hMenu, FALSE, TRUE)) << c.name;
        ASSERT_TRUE(c.popup->IsWindowVisible()) << c.name;
        // Pins down the popup's own shade first, because the button's shade has to follow it.
        EXPECT_EQ(c.shaded, c.popup->ShadeDepth() != 0) << c.name;
        CVrxPToolbarMenuButton button(200, NULL, -1, "File");
        // These two members put the button in its open state without a click or a message loop.
        button.popup = c.popup;
        button.popupOpen = TRUE;
        TestCanvas canvas(60, 40, kLight);
        look.PaintButtonFrame(&canvas.DC(), &button, rectButton, CVrxPVisualManager::stateHighlighted);
        // The state passed is highlighted, yet the open menu wins: the button's edge takes the
        // menu's border colour, not the highlight frame colour.
        EXPECT_EQ(look.menuBorderColor, canvas.Pixel(rectButton.left, 15)) << c.name;
        // The button covers x 5 to 34, so x 36 is the second pixel outside it. A shade darkens
        // what lies there, which shows on the light ground; without one the ground stays exactly
        // as it was.
        const COLORREF beside = canvas.Pixel(rectButton.right + 1, 15);
        if (c.shaded)
            EXPECT_LT(GetGValue(beside), GetGValue(kLight)) << c.name << ": shade on the right";
        else
            EXPECT_EQ(kLight, beside) << c.name;
        // The link is cut before the popup's window is destroyed, so the button goes out of scope
        // holding no pointer to it.
        button.popup = nullptr;
        button.popupOpen = FALSE;
        c.popup->DestroyWindow();
    }
    ::DestroyMenu(hMenu);
    parent.DestroyWindow();
    CVrxPToolBar::menuShadows = bShadows;
}

// The edit box buttons' class-wide flat flag: on, a hot edit gets a line
// in the highlight frame colour; off, the base look's sunken edge.
TEST_F(XPLookTest, AnEditBorderIsFlatOnlyWhileTheEditBoxesAreFlat)
{
    const BOOL bFlat = CVrxPToolbarEditBoxButton::flatStyle;
    const CRect rect(0, 0, 40, 20);
    // One point on each of the four edges, and one in the second column, where a line one pixel
    // wide leaves nothing.
    const CPoint probes[] = {CPoint(0, 10), CPoint(20, 0), CPoint(39, 10), CPoint(20, 19), CPoint(1, 10)};
    for (const BOOL bHot : {FALSE, TRUE})
    {
        CVrxPToolbarEditBoxButton::flatStyle = TRUE;
        TestCanvas flat(40, 20, kBack);
        look.PaintEditBorder(&flat.DC(), rect, FALSE, bHot, nullptr);
        // Flat and not hot draws nothing at all, so the edge appears only under the mouse.
        EXPECT_EQ(bHot ? look.highlightFrameColor : kBack, flat.Pixel(0, 10)) << bHot;
        EXPECT_EQ(bHot ? look.highlightFrameColor : kBack, flat.Pixel(39, 19)) << bHot;
        EXPECT_EQ(kBack, flat.Pixel(1, 10)) << bHot << ": one pixel wide";

        CVrxPToolbarEditBoxButton::flatStyle = FALSE;
        TestCanvas sunken(40, 20, kBack);
        TestCanvas byBase(40, 20, kBack);
        look.PaintEditBorder(&sunken.DC(), rect, FALSE, bHot, nullptr);
        base.PaintEditBorder(&byBase.DC(), rect, FALSE, bHot, nullptr);
        for (const CPoint point : probes)
            EXPECT_EQ(byBase.Pixel(point.x, point.y), sunken.Pixel(point.x, point.y))
                << bHot << " at " << point.x << "," << point.y;
        // Checked for the hot case alone, as that is where the flat style would have drawn its
        // line in this colour.
        if (bHot)
        {
            EXPECT_NE(look.highlightFrameColor, sunken.Pixel(0, 10));
        }
    }
    CVrxPToolbarEditBoxButton::flatStyle = bFlat;
}

TEST_F(XPLookTest, MenuFrameAndHighlightedItem)
{
    TestCanvas canvas(60, 40, kBack);
    // No popup is passed, so there is no opening item to join and the border is drawn all round.
    look.PaintMenuFrame(&canvas.DC(), nullptr, CRect(0, 0, 60, 40));
    EXPECT_EQ(look.menuBorderColor, canvas.Pixel(30, 0));
    EXPECT_EQ(look.menuBorderColor, canvas.Pixel(59, 20));
    EXPECT_EQ(look.menuColor, canvas.Pixel(30, 1));
    EXPECT_EQ(look.toolbarColor, canvas.Pixel(1, 20)) << "the image column reaches the border";

    TestCanvas item(40, 18, kBack);
    // Starts from a colour that is not black, so the check below proves that the call set it.
    COLORREF text = kBack;
    look.PaintMenuItemHighlight(&item.DC(), nullptr, CRect(0, 0, 40, 18), &text);
    EXPECT_EQ(kBack, item.Pixel(0, 9)) << "one pixel in on the left";
    // In an item 40 wide the frame runs from x 1 to x 38, leaving one pixel free on each side, but
    // it starts at the very top, y 0.
    EXPECT_EQ(look.highlightFrameColor, item.Pixel(1, 9));
    EXPECT_EQ(look.highlightFrameColor, item.Pixel(20, 0));
    EXPECT_EQ(look.highlightColor, item.Pixel(20, 9));
    EXPECT_EQ(look.highlightFrameColor, item.Pixel(38, 9));
    EXPECT_EQ(kBack, item.Pixel(39, 9));
    EXPECT_EQ(RGB(0, 0, 0), text) << "a light tint takes black text";

    // Drawn over the XP highlight: x 0, which that left free, must now be filled.
    base.PaintMenuItemHighlight(&item.DC(), nullptr, CRect(0, 0, 40, 18), &text);
    EXPECT_EQ(g.colorSelection, item.Pixel(0, 9)) << "the base look fills the whole item with the selection";
}

TEST_F(XPLookTest, SeparatorIsOnePixelAcrossTheMiddle)
{
    TestCanvas canvas(8, 20, kBack);
    // Passing no bar still gives the XP line; it is a bar with a dialog parent that goes to the
    // base look.
    look.PaintSeparator(&canvas.DC(), nullptr, CRect(0, 0, 8, 20), TRUE);
    // The width of 8 puts the line at x 4, and it covers y 0 to 18 of the 20 rows.
    EXPECT_EQ(look.separatorColor, canvas.Pixel(4, 0));
    EXPECT_EQ(look.separatorColor, canvas.Pixel(4, 18));
    EXPECT_EQ(kBack, canvas.Pixel(4, 19)) << "ends one pixel short";
    EXPECT_EQ(kBack, canvas.Pixel(3, 10));
    EXPECT_EQ(kBack, canvas.Pixel(5, 10));
}

TEST_F(XPLookTest, MdiButtonsOnlyForTheirThreeCommands)
{
    TestCanvas canvas(16, 14, kBack);
    // An unsupported command must leave the canvas untouched, which also gives the close button a
    // blank ground.
    look.PaintMdiControlButton(&canvas.DC(), CRect(0, 0, 16, 14), SC_MAXIMIZE, 0, TRUE);
    EXPECT_EQ(16 * 14, canvas.Count(CRect(0, 0, 16, 14), kBack));
    look.PaintMdiControlButton(&canvas.DC(), CRect(0, 0, 16, 14), SC_CLOSE, CVrxPToolbarButton::stylePressed, TRUE);
    EXPECT_EQ(look.highlightFrameColor, canvas.Pixel(0, 0));
    EXPECT_EQ(look.pressedColor, canvas.Pixel(1, 1));
    // The interior is searched as a whole because the glyph's exact place is not fixed here; more
    // than four white pixels are enough.
    EXPECT_GT(canvas.Count(CRect(1, 1, 15, 13), RGB(255, 255, 255)), 4) << "the close glyph in white";
}

TEST_F(XPLookTest, ComboDropButtonIdleAndHot)
{
    TestCanvas canvas(14, 16, kBack);
    look.PaintComboDropButton(&canvas.DC(), CRect(0, 0, 14, 16), FALSE, FALSE, FALSE, nullptr);
    EXPECT_EQ(g.colorWindow, canvas.Pixel(0, 0));
    EXPECT_EQ(g.colorBarFace, canvas.Pixel(1, 1));
    look.PaintComboDropButton(&canvas.DC(), CRect(0, 0, 14, 16), FALSE, FALSE, TRUE, nullptr);
    EXPECT_EQ(look.highlightFrameColor, canvas.Pixel(0, 8));
    EXPECT_EQ(look.highlightColor, canvas.Pixel(1, 1));
    // The top right corner holds the tint, so no line runs along the top or the right edge.
    EXPECT_EQ(look.highlightColor, canvas.Pixel(13, 0)) << "no frame but the left line";
}
} // namespace

// In customise mode an outlook button's text is grey exactly when its
// command cannot be edited (a system command), whatever its style says.
TEST_F(XPLookTest, AnOutlookButtonInCustomiseModeIsGreyWhenItCannotBeEdited)
{
    const struct
    {
        const char* name;
        BOOL bCustomize;
        UINT nCommand;
        UINT nStyle;
        // In customise mode the command alone decides, so styleDisabled has no effect. Outside it
        // the style decides, and a system command is not grey for being one.
        bool bGrey;
    } cases[] = {
        {"customising, editable", TRUE, 100, 0, false},
        {"customising, editable though disabled", TRUE, 100, CVrxPToolbarButton::styleDisabled, false},
        {"customising, a system command", TRUE, SC_CLOSE, 0, true},
        {"not customising, disabled", FALSE, 100, CVrxPToolbarButton::styleDisabled, true},
        {"not customising, a system command", FALSE, SC_CLOSE, 0, false},
    };
    const BOOL bWasCustomizing = CVrxPToolBar::customizeMode;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The mode is a static flag of the toolbar class, so it is set on each pass and the
        // earlier value is put back after the loop.
        CVrxPToolBar::customizeMode = c.bCustomize;
        CVrxPOutlookButton button;
        button.commandId = c.nCommand;
        button.style = c.nStyle;
        EXPECT_EQ(look.QueryButtonTextColor(&button, 0), c.bGrey ? g.colorGrayText : g.colorBarText);
    }
    CVrxPToolBar::customizeMode = bWasCustomizing;
}

// A menu's separator, as the menu paints it, starts right of the tinted
// image column and runs to the menu's right edge.
TEST_F(XPLookTest, AMenuSeparatorRunsFromTheImageColumnToTheEdge)
{
    // The menu paints itself through the current manager, not through the fixture's look, so the
    // XP class has to be selected before the popup is created.
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManagerXP));
    CVrxPVisualManagerXP* pLook = dynamic_cast<CVrxPVisualManagerXP*>(CVrxPVisualManager::Instance());
    ASSERT_NE(nullptr, pLook);
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 300, 100), nullptr, 0));
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 301, "First");
    ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenu(hMenu, MF_STRING, 302, "Second");
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    pPopup->noAnimation = TRUE;
    ASSERT_TRUE(pPopup->CreatePopup(&parent, 100, 100, hMenu, FALSE, TRUE));
    CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
    // Makes the bar handle its pending paint now, so that the pixels read below are there.
    pBar->UpdateWindow();
    ASSERT_TRUE(pPopup->ItemAt(1)->IsSeparator());
    const CRect rectSeparator = pPopup->ItemAt(1)->rect;
    CRect rectClient;
    pBar->GetClientRect(&rectClient);
    // The same sum as the bar background uses: image width, two margins and 2. An image width of
    // 20 with a margin of 3 gives 28.
    int nColumn = CVrxPVisualManagerXP::MenuImageWidth() + 2 * pLook->QueryMenuTextMargin() + 2;
    // In this mode the separator must start beyond two column widths, so 28 would become 56.
    if (pPopup->menuMode == 0)
        nColumn *= 2;
    // If the colour is not found anywhere both stay at -1, which fails the two checks below and
    // does not pass for a position.
    int nFirst = -1;
    int nLast = -1;
    CDC* pDC = pBar->GetDC();
    // Searches each row of the separator's rectangle over the bar's full width, keeping the
    // leftmost and rightmost match, so the line's height need not be known.
    for (int y = rectSeparator.top; y < rectSeparator.bottom; y++)
        for (int x = 0; x < rectClient.right; x++)
            if (pDC->GetPixel(x, y) == pLook->separatorColor)
            {
                nFirst = nFirst < 0 ? x : std::min(nFirst, x);
                nLast = std::max(nLast, x);
            }
    pBar->ReleaseDC(pDC);
    EXPECT_GE(nFirst, nColumn) << "not inside the image column";
    EXPECT_EQ(rectClient.right - 1, nLast) << "to the menu's edge";
    pPopup->CloseChain();
    ::DestroyMenu(hMenu);
    parent.DestroyWindow();
    // Takes back the selection once the popup that painted through it has closed; pLook must not
    // be used after this.
    CVrxPVisualManager::SelectClass(nullptr);
}

// A ribbon edit keeps the base look's box: the window colour while hot, in
// a shadow ring, never the hot tint of the other elements.
TEST_F(XPLookTest, ARibbonEditIsABoxInAShadowRing)
{
    CVrxPRibbonEdit edit(1, 40);
    edit.SetElementRect(CRect(0, 0, 40, 20));
    // Hot on purpose, since that is the state in which the other ribbon elements take the tint.
    edit.SetHighlighted(TRUE);
    TestCanvas canvas(40, 20, kBack);
    EXPECT_EQ(static_cast<COLORREF>(-1), look.PaintRibbonButtonFace(&canvas.DC(), &edit));
    EXPECT_EQ(g.colorWindow, canvas.Pixel(20, 10));
    EXPECT_EQ(g.colorBarShade, canvas.Pixel(0, 10));
}

// A collapsed panel's button draws its own image, label and arrow: the XP
// look gives it no face of a state, hot, pressed or checked, only its
// frame. Its copy in the quick access toolbar is a button like the others.
TEST_F(XPLookTest, ACollapsedPanelsButtonHasNoFaceOutsideTheQuickAccessToolbar)
{
    // Button.Paint goes through the current manager, so selecting the class is what brings the XP
    // look into play; the colours expected are read from that same instance.
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManagerXP));
    auto* pXP = static_cast<CVrxPVisualManagerXP*>(CVrxPVisualManager::Instance());
    CVrxPRibbonPanel panel("Panel");
    // A reference to the panel's own button, so the panel must outlive its use.
    CVrxPRibbonDefaultPanelButton& button = panel.GetDefaultButton();
    button.SetElementRect(CRect(0, 0, 40, 60));
    const struct
    {
        BOOL hot;
        BOOL pressed;
        BOOL checked;
        // The tint expected for the copy in the quick access toolbar; outside it the expected
        // pixel is kBack in each case.
        COLORREF quickAccessFace;
    } cases[] = {{TRUE, FALSE, FALSE, pXP->highlightColor},
                 {TRUE, TRUE, FALSE, pXP->pressedColor},
                 {FALSE, FALSE, TRUE, pXP->checkedColor}};
    for (const auto& c : cases)
        for (BOOL bQuickAccess : {FALSE, TRUE})
        {
            // One button serves all six passes, so each flag is set every time and none carries
            // over from the pass before.
            button.SetHighlighted(c.hot);
            button.SetPressed(c.pressed);
            button.SetChecked(c.checked);
            button.SetQuickAccess(bQuickAccess);
            TestCanvas canvas(40, 60, kBack);
            button.Paint(&canvas.DC());
            // The point (3, 3) is inside the frame and near the corner, so it shows the face and
            // not the frame.
            EXPECT_EQ(bQuickAccess ? c.quickAccessFace : kBack, canvas.Pixel(3, 3))
                << c.hot << c.pressed << c.checked << " quick access " << bQuickAccess;
            EXPECT_EQ(static_cast<COLORREF>(-1), pXP->PaintRibbonButtonFace(&canvas.DC(), &button));
        }
    CVrxPVisualManager::SelectClass(nullptr);
}

// A highlighted element is tinted inside a highlight frame, and every
// element gets a shadow line at its right edge, two pixels short each end.
TEST_F(XPLookTest, TheRibbonHighlightFrameTintsAHotElementBesideAShadowLine)
{
    const struct
    {
        BOOL hot;
        BOOL pressed;
        COLORREF inside;
        COLORREF frame;
    } cases[] = {{FALSE, FALSE, kBack, kBack},
                 {TRUE, FALSE, look.highlightColor, look.highlightFrameColor},
                 {TRUE, TRUE, look.pressedColor, look.highlightFrameColor}};
    for (const auto& c : cases)
    {
        CVrxPRibbonButton pane;
        pane.SetElementRect(CRect(0, 0, 40, 20));
        pane.SetHighlighted(c.hot);
        pane.SetPressed(c.pressed);
        TestCanvas canvas(40, 20, kBack);
        // Frame and tint depend on the element's state, the shadow line does not: it is expected
        // in the first case too, where nothing else is drawn.
        EXPECT_EQ(static_cast<COLORREF>(-1), look.PaintRibbonHighlightFrame(&canvas.DC(), nullptr, &pane));
        EXPECT_EQ(c.inside, canvas.Pixel(20, 10)) << c.hot << c.pressed;
        // The left frame line is probed at x 1, not at the element's outermost column.
        EXPECT_EQ(c.frame, canvas.Pixel(1, 10)) << c.hot << c.pressed;
        // In a height of 20 the line runs from y 2 to y 17, and these are its two ends.
        EXPECT_EQ(g.colorBarShade, canvas.Pixel(39, 2)) << c.hot << c.pressed;
        EXPECT_EQ(g.colorBarShade, canvas.Pixel(39, 17)) << c.hot << c.pressed;
        // Tests just that the shadow has not begun, as it makes no claim about what else a hot
        // element may have at this pixel.
        EXPECT_NE(g.colorBarShade, canvas.Pixel(39, 1)) << c.hot << c.pressed;
    }
}
