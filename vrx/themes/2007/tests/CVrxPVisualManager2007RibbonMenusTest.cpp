// The 2007 look with the blue test style framing the ribbon's popups: which
// strip frames each kind of panel menu, how wide that frame is said to be,
// and the category ground behind a panel shown in a popup (strip colours as
// StyleRibbonStrips.h gives them).

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPPainter.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/CVrxPRibbonPanel.h"
#include "ribbon/mainpanel/CVrxPRibbonMainPanel.h"
#include "ribbon/pickers/CVrxPRibbonPaletteIcon.h"
#include "ribbon/popups/CVrxPRibbonPanelMenu.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Style2007Fixture.h"
#include "StyleRibbonStrips.h"
#include "themes/tests/LookTestBackground.h"

namespace
{

// Paints popup frames, category grounds and palette icons with the 2007 look while a test style is
// loaded, then reads a few pixels to tell which strip was used. Every strip image has one colour
// at its edge and another in its middle, so a sample shows both the strip and whether its edge was
// drawn. The fixture loads the style before each test, and the tests switch the style type on the
// look as they go. One test releases the style midway to see the border widths fall back.
const COLORREF kPopupBorder = RGB(134, 134, 134);


// The first two arguments tell the strips apart and the last is the image within the strip, here
// the first one.
const COLORREF kCategoryBackEdge = StyleRibbonEdge(200, 10, 0);
const COLORREF kMainBackEdge = StyleRibbonEdge(200, 40, 0);
const COLORREF kBorderQATEdge = StyleRibbonEdge(240, 130, 0);
const COLORREF kBorderFloatyEdge = StyleRibbonEdge(240, 170, 0);

// Sets the inherited style type directly, so a test can go from one type to another without
// loading the palette again.
class MenusLook : public CVrxPVisualManager2007
{
public:
    void SetStyleType(int nType) { m_nStyleType = nType; }
};

class Look2007RibbonMenusTest : public Style2007Test
{
protected:
    void SetUp() override
    {
        Style2007Test::SetUp();
        look.ReloadPalette();
        ASSERT_TRUE(look.IsStyleInForce());
    }
    MenusLook look;
    // Popups are built on the addresses of these members, which outlive the popups made inside a
    // test body.
    CVrxPRibbonPanel panel{_T("Clipboard")};
    CVrxPRibbonMainPanel mainPanel;
    CVrxPRibbonCategory category{_T("Home")};
};

using PopupMaker = std::function<std::unique_ptr<CVrxPPopupMenu>()>;

// One row of the frame test. The popup is made through a function so that each row gets a new one,
// built after its style type is set.
struct MenuCase
{
    const char* name;
    int nStyleType;
    PopupMaker make;
    COLORREF corner; // at (0, 0); kBack when no frame is drawn
    int nBorder;     // -1: the menu border size
};

// Builds a panel menu with no panel and an empty element array. The flag alone separates the quick
// access overflow from an ordinary element list.
std::unique_ptr<CVrxPPopupMenu> ElementList(BOOL bQuickAccess)
{
    CVrxPRibbonElementArray none;
    auto pMenu = std::make_unique<CVrxPRibbonPanelMenu>(nullptr, none);
    pMenu->PanelMenuBar().SetQuickAccessOverflow(bQuickAccess);
    return pMenu;
}

TEST_F(Look2007RibbonMenusTest, EachPanelMenuIsFramedAndMeasuredByWhatItShows)
{
    const PopupMaker plain = [] { return std::make_unique<CVrxPPopupMenu>(); };
    const PopupMaker mainPanelMenu = [this] { return std::make_unique<CVrxPRibbonPanelMenu>(&mainPanel); };
    const PopupMaker panelMenu = [this] { return std::make_unique<CVrxPRibbonPanelMenu>(&panel); };
    // The mode is set on the panel the popup's own bar returns, once the popup exists.
    const PopupMaker menuMode = [this] {
        auto pMenu = std::make_unique<CVrxPRibbonPanelMenu>(&panel);
        pMenu->PanelMenuBar().GetPanel()->SetMenuMode(TRUE);
        return pMenu;
    };
    const PopupMaker floaty = [this] {
        auto pMenu = std::make_unique<CVrxPRibbonPanelMenu>(&panel);
        pMenu->PanelMenuBar().GetPanel()->SetFloaty(TRUE);
        return pMenu;
    };
    const PopupMaker quickAccess = [] { return ElementList(TRUE); };
    const PopupMaker elements = [] { return ElementList(FALSE); };
    const PopupMaker categoryMenu = [this] { return std::make_unique<CVrxPRibbonPanelMenu>(&category, 200, 90); };
    // The style type matters only for the element list and the collapsed panel. A collapsed panel
    // gets the category strip and the menu border size under type 1, but no frame and width 0
    // under type 2. The element list answers 0 under both types, although type 1 does frame it.
    // Menu mode is tried under type 2, where the plain border shows that it overrides the
    // collapsed panel's missing frame.
    const MenuCase cases[] = {
        {"plain popup", 1, plain, kPopupBorder, -1},
        {"plain popup", 2, plain, kPopupBorder, -1},
        {"main panel", 1, mainPanelMenu, kMainBackEdge, -1},
        {"main panel", 2, mainPanelMenu, kMainBackEdge, -1},
        {"panel in menu mode", 2, menuMode, kPopupBorder, -1},
        {"quick access overflow", 1, quickAccess, kBorderQATEdge, 3},
        {"quick access overflow", 2, quickAccess, kBorderQATEdge, 3},
        {"element list", 1, elements, kCategoryBackEdge, 0},
        {"element list", 2, elements, kBack, 0},
        {"collapsed panel", 1, panelMenu, kCategoryBackEdge, -1},
        {"collapsed panel", 2, panelMenu, kBack, 0},
        {"floaty panel", 1, floaty, kBorderFloatyEdge, 4},
        {"floaty panel", 2, floaty, kBorderFloatyEdge, 4},
        {"minimised ribbon's category", 1, categoryMenu, kPopupBorder, -1},
        {"minimised ribbon's category", 2, categoryMenu, kPopupBorder, -1},
    };
    for (const MenuCase& c : cases)
    {
        look.SetStyleType(c.nStyleType);
        std::unique_ptr<CVrxPPopupMenu> pMenu = c.make();
        OffscreenBitmap canvas(60, 40, kBack);
        look.PaintMenuFrame(canvas.Dc(), pMenu.get(), CRect(0, 0, 60, 40));
        // Right and bottom are exclusive, so (0, 0) and (59, 39) are opposite corners of the
        // frame.
        EXPECT_EQ(c.corner, canvas.At(0, 0)) << c.name << ", type " << c.nStyleType;
        EXPECT_EQ(c.corner, canvas.At(59, 39)) << c.name << ", type " << c.nStyleType;
        EXPECT_EQ(kBack, canvas.At(30, 20)) << c.name << ": a frame, no fill";
        // A negative width stands for whatever the look gives as its menu border size, while 0, 3
        // and 4 are compared as they are.
        const int nBorder = c.nBorder < 0 ? look.QueryMenuBorderSize() : c.nBorder;
        EXPECT_EQ(nBorder, look.QueryRibbonPanelMenuBorderSize(pMenu.get())) << c.name << ", type " << c.nStyleType;
    }
}

TEST_F(Look2007RibbonMenusTest, WithoutTheStyleEveryPanelMenuTakesTheMenuBorderSize)
{
    std::unique_ptr<CVrxPPopupMenu> pQuickAccess = ElementList(TRUE);
    std::unique_ptr<CVrxPPopupMenu> pElements = ElementList(FALSE);
    // Shows the width of 3 while the style is loaded, so the different answer further down comes
    // from releasing it.
    ASSERT_EQ(3, look.QueryRibbonPanelMenuBorderSize(pQuickAccess.get()));
    look.ReleaseStyleResources();
    ASSERT_FALSE(look.IsStyleInForce());
    EXPECT_EQ(look.QueryMenuBorderSize(), look.QueryRibbonPanelMenuBorderSize(pQuickAccess.get()));
    EXPECT_EQ(look.QueryMenuBorderSize(), look.QueryRibbonPanelMenuBorderSize(pElements.get()));
    // With the style the element list answers 0, so a menu border size of 0 would not show that
    // the fallback was taken.
    EXPECT_NE(0, look.QueryMenuBorderSize());
}

TEST_F(Look2007RibbonMenusTest, APanelsPopupLiesOnItsCategorysGround)
{
    CVrxPRibbonPanelMenu popup(&panel);
    // The painting call receives only the category, so the popup has to be attached to it
    // beforehand.
    category.SetPopupWindow(&popup.PanelMenuBar());
    // The first style type fills the popup with the strip's middle; the
    // others draw the category's strip with its edge.
    for (int nType : {1, 2})
    {
        look.SetStyleType(nType);
        OffscreenBitmap canvas(60, 40, kBack);
        look.PaintRibbonCategoryBackground(canvas.Dc(), &category, CRect(0, 0, 60, 40));
        // Only the left column separates the types: at x = 0 type 1 gives the middle colour and
        // type 2 the edge colour, while at x = 30 both give the middle.
        EXPECT_EQ(nType == 1 ? StyleRibbonMiddle(200, 10, 0) : kCategoryBackEdge, canvas.At(0, 20)) << "type " << nType;
        EXPECT_EQ(StyleRibbonMiddle(200, 10, 0), canvas.At(30, 20)) << "type " << nType;
    }

    // An element list's ground reaching past the popup's corner is the bar
    // gradient, whatever the style type.
    CVrxPRibbonElementArray none;
    CVrxPRibbonPanelMenu list(nullptr, none);
    category.SetPopupWindow(&list.PanelMenuBar());
    // The expected gradient is painted over the same rectangle that the look gets below, starting
    // 3 pixels outside the bitmap, so the rows of both pictures line up.
    OffscreenBitmap expected(60, 40, kBack);
    CVrxPPainter(*expected.Dc())
        .PaintGradient(CRect(-3, -3, 57, 37), look.faceGradientDark, look.faceGradientLight, TRUE, 0, 0);
    // With two equal colours the gradient would be a flat fill, and the comparison by rows would
    // prove little.
    ASSERT_NE(look.faceGradientDark, look.faceGradientLight);
    for (int nType : {1, 2})
    {
        look.SetStyleType(nType);
        OffscreenBitmap canvas(60, 40, kBack);
        look.PaintRibbonCategoryBackground(canvas.Dc(), &category, CRect(-3, -3, 57, 37));
        // Row 36 is the last one inside the rectangle, whose bottom of 37 is exclusive.
        for (int y : {0, 20, 36})
            EXPECT_EQ(expected.At(30, y), canvas.At(30, y)) << "type " << nType << " at " << y;
        EXPECT_NE(StyleRibbonMiddle(200, 10, 0), canvas.At(30, 20));
    }
    // The category belongs to the fixture and outlives both local popups, so it must not keep a
    // pointer to a destroyed bar.
    category.SetPopupWindow(nullptr);
}

TEST_F(Look2007RibbonMenusTest, APalettesNavigationIconsTakeTheirPlacesStrip)
{
    // The states are separate bits, so a row can combine them.
    enum
    {
        hot = 1,
        pressed = 2,
        disabled = 4
    };
    struct Case
    {
        int nIndex;
        int nState;
        int nGreen; // names the strip: top 140, middle 150, bottom 160
        int nImage;
    };
    // Pressed counts only together with hot: both give image 2, pressed alone gives image 0.
    // Disabled with hot gives image 3, so disabled wins.
    const Case cases[] = {
        {CVrxPRibbonPaletteIcon::scrollUpIndex, 0, 140, 0},
        {CVrxPRibbonPaletteIcon::scrollDownIndex, hot, 150, 1},
        {CVrxPRibbonPaletteIcon::menuIndex, hot | pressed, 160, 2},
        {CVrxPRibbonPaletteIcon::menuIndex, pressed, 160, 0},
        {CVrxPRibbonPaletteIcon::scrollUpIndex, disabled | hot, 140, 3},
    };
    for (const Case& c : cases)
    {
        CVrxPRibbonPaletteIcon icon(nullptr, c.nIndex);
        icon.SetElementRect(CRect(0, 0, 16, 20));
        // Comparing with 0 turns a masked bit such as 2 or 4 into a plain TRUE.
        icon.SetHighlighted((c.nState & hot) != 0);
        icon.SetPressed((c.nState & pressed) != 0);
        icon.SetDisabled((c.nState & disabled) != 0);
        OffscreenBitmap canvas(16, 20, kBack);
        look.PaintRibbonPaletteIcon(canvas.Dc(), &icon);
        // The icon fills the whole 16 by 20 canvas, so (8, 10) lies in the image's middle and (0,
        // 10) on its left edge.
        EXPECT_EQ(StyleRibbonMiddle(240, c.nGreen, c.nImage), canvas.At(8, 10)) << c.nIndex << " state " << c.nState;
        EXPECT_EQ(StyleRibbonEdge(240, c.nGreen, c.nImage), canvas.At(0, 10)) << c.nIndex << " state " << c.nState;
    }
}

} // namespace
