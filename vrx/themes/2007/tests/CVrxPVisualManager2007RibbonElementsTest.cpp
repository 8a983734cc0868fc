// The 2007 look with the blue test style drawing the ribbon's elements:
// tabs, launch and collapsed-panel buttons, edits, context categories and
// the status bar's parts, probed in an off-screen bitmap (strip colours as
// StyleRibbonStrips.h gives them).

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPGlobals.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/CVrxPRibbonCategoryTabElement.h"
#include "ribbon/CVrxPRibbonDefaultPanelButton.h"
#include "ribbon/CVrxPRibbonEdit.h"
#include "ribbon/CVrxPRibbonPanel.h"
#include "ribbon/CVrxPRibbonQuickAccessToolbar.h"
#include "ribbon/CVrxPRibbonStatusBar.h"
#include "ribbon/popups/CVrxPRibbonPanelMenuBar.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "Style2007Fixture.h"
#include "RibbonElementStates.h"
#include "StyleRibbonStrips.h"
#include "themes/tests/LookTestBackground.h"

namespace
{

// Each pair picks one strip of the test style. Middle and Edge turn a pair and an image index into
// the colours expected inside that image and on its border, so a probe tells both which strip and
// which image was drawn.
const Strip kCategoryBack = {200, 10};
const Strip kTab = {240, 10};
const Strip kLaunch = {240, 30};
const Strip kDefaultIcon = {240, 40};
const Strip kMainPanelButton = {240, 70};
const Strip kStatusPane = {240, 90};
const Strip kThumb = {240, 100};
const Strip kPlus = {240, 110};
const Strip kMinus = {240, 120};
const Strip kBorderQAT = {240, 130};
const Strip kPanelQAT = {240, 80};
const Strip kContextPanelTop = {250, 10};
const Strip kContextDefault = {250, 40};
const Strip kContextTab = {250, 50};
const Strip kContextCaption = {250, 60};
const Strip kContextBack = {250, 70};

// The launch icon's middles: idle, hot, pressed.
const COLORREF kLaunchIcon[3] = {RGB(250, 250, 250), RGB(255, 230, 160), RGB(255, 200, 120)};

// Opens the look's protected style data to the tests: they compare the loaded colours, change the
// style type and empty a single strip.
class ElementsLook : public CVrxPVisualManager2007
{
public:
    // Only the number changes. The strips and colours already loaded stay, so both style types are
    // tested with the same images.
    void SetStyleType(int nType) { m_nStyleType = nType; }
    COLORREF TabText(BOOL bHighlighted) const
    {
        return bHighlighted ? m_clrRibbonCategoryTextHighlighted : m_clrRibbonCategoryTextNormal;
    }
    COLORREF MenuText() const { return m_clrMenuTextNormal; }
    const CVrxPRibbonContextLook& Context(int nIndex) const { return m_ctxColors[nIndex]; }
    // Leaves one context without its tab images while its colours remain. The index counts from 0
    // but SetContextColor counts from 1, so index 1 belongs to context colour 2.
    void DropContextTab(int nIndex) { m_ctxColors[nIndex].m_rndTab.CleanUp(); }
    // The name travels with the colour so that a failed comparison can say which one was wrong.
    struct Named
    {
        const char* name;
        COLORREF color;
    };
    // The order must match the expected list in the first test, because the two are compared
    // position by position.
    std::vector<Named> Colors() const
    {
        return {{"tab", m_clrRibbonCategoryTextNormal},
                {"tab hot", m_clrRibbonCategoryTextHighlighted},
                {"panel caption", m_clrRibbonPanelCaptionTextNormal},
                {"panel caption hot", m_clrRibbonPanelCaptionTextHighlighted},
                {"edit border", m_clrRibbonEditBorderNormal},
                {"edit border hot", m_clrRibbonEditBorderHighlighted},
                {"edit border disabled", m_clrRibbonEditBorderDisabled},
                {"edit border pressed", m_clrRibbonEditBorderPressed},
                {"edit selection", m_clrRibbonEditSelection},
                {"context panel text", m_clrRibbonContextPanelTextNormal},
                {"context panel text hot", m_clrRibbonContextPanelTextHighlighted},
                {"context panel caption", m_clrRibbonContextPanelCaptionTextNormal},
                {"context panel caption hot", m_clrRibbonContextPanelCaptionTextHighlighted}};
    }
};

class HotPanel : public CVrxPRibbonPanel
{
public:
    void SetHot(BOOL bHot) { m_bHot = bHot; }
};

// Every flag is written, the cleared ones too, so the element ends in exactly the given state
// whatever it held before. States combine as bits: hot | pressed sets two flags and clears the
// other three.
void ApplyElementState(CVrxPBaseRibbonElement& element, int nState)
{
    element.SetHighlighted((nState & hot) != 0);
    element.SetPressed((nState & pressed) != 0);
    element.SetChecked((nState & checked) != 0);
    element.SetDisabled((nState & disabled) != 0);
    element.SetDroppedDown((nState & popupOpen) != 0);
}

class Look2007RibbonElementsTest : public Style2007Test
{
protected:
    // The look reads its style on ReloadPalette, after the base fixture has prepared it. Without
    // the style in force the strip colours below could not be expected.
    void SetUp() override
    {
        Style2007Test::SetUp();
        look.ReloadPalette();
        ASSERT_TRUE(look.IsStyleInForce());
    }
    ElementsLook look;
};

TEST_F(Look2007RibbonElementsTest, TheRibbonSectionGivesTheElementsColoursAndTheSevenContextRecords)
{
    const std::vector<ElementsLook::Named> expected = {{"tab", RGB(30, 57, 91)},
                                                       {"tab hot", RGB(21, 66, 139)},
                                                       {"panel caption", RGB(62, 106, 170)},
                                                       {"panel caption hot", RGB(21, 66, 139)},
                                                       {"edit border", RGB(171, 193, 222)},
                                                       {"edit border hot", RGB(255, 183, 0)},
                                                       {"edit border disabled", RGB(190, 190, 190)},
                                                       {"edit border pressed", RGB(230, 130, 0)},
                                                       {"edit selection", RGB(168, 205, 241)},
                                                       {"context panel text", RGB(100, 40, 40)},
                                                       {"context panel text hot", RGB(130, 20, 20)},
                                                       {"context panel caption", RGB(110, 50, 50)},
                                                       {"context panel caption hot", RGB(140, 30, 30)}};
    const std::vector<ElementsLook::Named> actual = look.Colors();
    // The loop indexes both lists with the same i, so unequal sizes have to end the test here.
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); i++)
        EXPECT_EQ(expected[i].color, actual[i].color) << expected[i].name;

    // One description, seven records: the colours in each, and each
    // context's own four strips.
    for (int k = 0; k < 7; k++)
    {
        // Records 0 to 6 serve the context colours 1 to 7; context colour 0 is an ordinary
        // category and has no record.
        const CVrxPRibbonContextLook& context = look.Context(k);
        EXPECT_EQ(RGB(120, 40, 40), context.m_clrTextNormal) << k;
        EXPECT_EQ(RGB(160, 20, 20), context.m_clrTextHighlighted) << k;
        EXPECT_EQ(RGB(90, 20, 20), context.m_clrCaptionText) << k;
        EXPECT_TRUE(context.m_rndTab.HasImages()) << k;
        EXPECT_TRUE(context.m_rndBack.HasImages()) << k;
        EXPECT_TRUE(context.m_rndCaption.HasImages()) << k;
        EXPECT_TRUE(context.m_rndBtnDefault.HasImages()) << k;
    }

    // Releasing must empty both kinds of data, the strips and the colours, and a released text
    // colour reads as noColor.
    look.ReleaseStyleResources();
    EXPECT_FALSE(look.Context(0).m_rndTab.HasImages());
    EXPECT_EQ(CVrxPVisualManager2007::noColor, look.TabText(FALSE));
}

TEST_F(Look2007RibbonElementsTest, ACategoryTabShowsItsStateAndAnswersItsTextColour)
{
    // As the cases use them, the tab strip's images are 0 plain, 1 hot, 2 pressed, 3 active and 4
    // active and hot. The highlighted text goes with the active images 3 and 4; a tab that is
    // merely hot keeps the normal text colour.
    struct Case
    {
        int nState;
        BOOL bActive;
        BOOL bMinimised;
        int nImage;
        BOOL bHighlightedText;
    };
    const Case cases[] = {
        {0, FALSE, FALSE, 0, FALSE},
        {hot, FALSE, FALSE, 1, FALSE},
        {0, TRUE, FALSE, 3, TRUE},
        {hot, TRUE, FALSE, 4, TRUE},
        // Held down by the mouse, a tab shows pressed while the pointer is
        // on it, and active again once its category is.
        {hot | pressed, FALSE, FALSE, 2, FALSE},
        {pressed, FALSE, FALSE, 0, FALSE},
        {hot | pressed, TRUE, FALSE, 3, TRUE},
        {pressed, TRUE, FALSE, 3, TRUE},
        // An open popup is not hot.
        {hot | popupOpen, FALSE, FALSE, 0, FALSE},
        // A minimised ribbon's active tab is plain until its popup opens.
        {0, TRUE, TRUE, 0, FALSE},
        {popupOpen, TRUE, TRUE, 3, TRUE},
    };
    for (const Case& c : cases)
    {
        // A new bar and category for each case keep states from carrying over. The bar is declared
        // first, so it outlives the category that refers to it.
        CVrxPRibbonBar bar;
        bar.SetMinimised(c.bMinimised);
        CVrxPRibbonCategory category(_T("Home"));
        category.SetRibbonBar(&bar);
        CVrxPRibbonCategoryTabElement& tab = category.GetTab();
        tab.SetElementRect(CRect(10, 4, 70, 28));
        ApplyElementState(tab, c.nState);
        OffscreenBitmap canvas(80, 34, kBack);
        const COLORREF text = look.PaintRibbonCategoryTab(canvas.Dc(), &tab, c.bActive);
        EXPECT_EQ(Middle(kTab, c.nImage), canvas.At(40, 16)) << c.nState << " " << c.bActive;
        // The rectangle's bottom, 28, is exclusive and its last own row is 27. Finding the image's
        // edge in row 28 and the background in row 29 fixes the overhang at exactly one row.
        EXPECT_EQ(Edge(kTab, c.nImage), canvas.At(40, 28)) << "one pixel below the tab";
        EXPECT_EQ(kBack, canvas.At(40, 29));
        EXPECT_EQ(look.TabText(c.bHighlightedText), text) << c.nState << " " << c.bActive;
    }
}

TEST_F(Look2007RibbonElementsTest, AContextTabTakesItsContextsStripAndColours)
{
    CVrxPRibbonCategory category(_T("Design"));
    // Context colour 1 uses record 0. No bar is set for this category: the context's strip and
    // colours are found without one.
    category.SetContextColor(1);
    CVrxPRibbonCategoryTabElement& tab = category.GetTab();
    tab.SetElementRect(CRect(10, 4, 70, 28));
    OffscreenBitmap canvas(80, 34, kBack);
    // The tab is drawn active, so the answer is the context's highlighted text colour and not its
    // normal one, (120, 40, 40).
    EXPECT_EQ(RGB(160, 20, 20), look.PaintRibbonCategoryTab(canvas.Dc(), &tab, TRUE));
    EXPECT_EQ(Middle(kContextTab, 3), canvas.At(40, 16));

    // Every other context's tab in its own strip, idle and active.
    for (int nContext = 2; nContext <= 7; nContext++)
    {
        // Context 1 was checked above. Comparing each of the others with its own strip colour
        // catches a context that draws from its neighbour's record.
        category.SetContextColor(nContext);
        for (BOOL bActive : {FALSE, TRUE})
        {
            OffscreenBitmap other(80, 34, kBack);
            look.PaintRibbonCategoryTab(other.Dc(), &tab, bActive);
            EXPECT_EQ(StyleContextMiddle(nContext, bActive ? 3 : 0), other.At(40, 16)) << nContext << " " << bActive;
        }
    }

    // A context whose style has no tab strip draws nothing; the colours
    // still answer.
    look.DropContextTab(1);
    // Context colour 2 reads record 1, the one just emptied. The tab is inactive, hence the normal
    // text colour in the answer.
    category.SetContextColor(2);
    OffscreenBitmap empty(80, 34, kBack);
    EXPECT_EQ(RGB(120, 40, 40), look.PaintRibbonCategoryTab(empty.Dc(), &tab, FALSE));
    // 80 * 34 is the whole bitmap, so not one pixel may have changed.
    EXPECT_EQ(80 * 34, empty.Count(kBack));
}

// The separator strip is one opaque colour; drawn over the background at
// the value's opacity.
const COLORREF kTabSeparator = RGB(20, 40, 200);

// Mixes each channel in whole numbers, from the lower colour at opacity 0 to the upper one at 255.
// For example 20 over 255 at opacity 102 gives 255 + (20 - 255) * 102 / 255 = 161.
COLORREF Blend(COLORREF over, COLORREF under, int nAlpha)
{
    // The parameters are int because the difference can be negative, which a byte could not hold.
    auto channel = [nAlpha](int a, int b) { return b + (a - b) * nAlpha / 255; };
    return RGB(channel(GetRValue(over), GetRValue(under)), channel(GetGValue(over), GetGValue(under)),
               channel(GetBValue(over), GetBValue(under)));
}

// A difference of 2 in a channel is allowed, so the painter may round its blending differently
// from Blend.
bool Near(COLORREF a, COLORREF b)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= 2 && std::abs(GetGValue(a) - GetGValue(b)) <= 2 &&
           std::abs(GetBValue(a) - GetBValue(b)) <= 2;
}

TEST_F(Look2007RibbonElementsTest, TabSeparatorsShiftTheTabAndSaturateAboveAHundred)
{
    // The test style is of type 1, which draws no separators.
    look.SetStyleType(2);
    struct Case
    {
        int nValue;
        COLORREF separator;
    };
    // The value is a percentage: 40 becomes an opacity of 40 * 255 / 100 = 102. At 250 the same
    // sum would give 637, beyond the range of an opacity, so the separator is expected to stay at
    // its full colour.
    const Case cases[] = {{0, kBack},
                          {40, Blend(kTabSeparator, kBack, 40 * 255 / 100)},
                          {100, kTabSeparator},
                          {250, kTabSeparator}};
    for (const Case& c : cases)
    {
        CVrxPRibbonBar bar;
        bar.SetTabSeparatorValue(c.nValue);
        CVrxPRibbonCategory category(_T("Home"));
        category.SetRibbonBar(&bar);
        CVrxPRibbonCategoryTabElement& tab = category.GetTab();
        tab.SetElementRect(CRect(10, 4, 70, 28));
        OffscreenBitmap canvas(80, 34, kBack);
        look.PaintRibbonCategoryTab(canvas.Dc(), &tab, FALSE);
        // A separator shifts the tab: column 10 stays clean and the line stands in column 70, the
        // first one past the rectangle. With the value 0 the tab's edge is back in column 10.
        EXPECT_EQ(c.nValue > 0 ? kBack : Edge(kTab, 0), canvas.At(10, 16)) << "the tab starts a pixel later";
        EXPECT_TRUE(Near(c.separator, canvas.At(70, 16))) << c.nValue << ": " << std::hex << canvas.At(70, 16);
        EXPECT_EQ(kBack, canvas.At(71, 16)) << c.nValue;
    }

    // The same full value under style type 1 must neither draw the line nor shift the tab, which
    // shows that the type decides and not the value alone.
    look.SetStyleType(1);
    CVrxPRibbonBar bar;
    bar.SetTabSeparatorValue(100);
    CVrxPRibbonCategory category(_T("Home"));
    category.SetRibbonBar(&bar);
    category.GetTab().SetElementRect(CRect(10, 4, 70, 28));
    OffscreenBitmap canvas(80, 34, kBack);
    look.PaintRibbonCategoryTab(canvas.Dc(), &category.GetTab(), FALSE);
    EXPECT_EQ(kBack, canvas.At(70, 16));
    EXPECT_EQ(Edge(kTab, 0), canvas.At(10, 16));
}

TEST_F(Look2007RibbonElementsTest, AnEditIsFilledByStateAndWritesItsTextColoursBack)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    // A colour that no case expects to be written. An output still holding it was left untouched,
    // as both selection outputs are for a disabled edit.
    const COLORREF start = RGB(9, 9, 9);
    struct Case
    {
        BOOL bHighlighted;
        BOOL bDisabled;
        COLORREF fill;
        COLORREF text;
        COLORREF selection;
        COLORREF selectedText;
    };
    // Disabled wins over highlighted: the last case sets both and expects the disabled fill and
    // the grey text.
    const Case cases[] = {
        {FALSE, FALSE, RGB(234, 242, 251), look.MenuText(), RGB(168, 205, 241), look.MenuText()},
        {TRUE, FALSE, RGB(255, 255, 255), look.MenuText(), RGB(168, 205, 241), look.MenuText()},
        {TRUE, TRUE, RGB(230, 230, 230), globals.colorGrayText, start, start},
    };
    for (const Case& c : cases)
    {
        CVrxPRibbonEdit edit;
        COLORREF text = start, selection = start, selectedText = start;
        OffscreenBitmap canvas(60, 24, kBack);
        look.PaintRibbonEdit(canvas.Dc(), &edit, CRect(2, 2, 58, 22), c.bHighlighted, FALSE, c.bDisabled, &text,
                             &selection, &selectedText);
        EXPECT_EQ(c.fill, canvas.At(30, 12)) << c.bHighlighted << c.bDisabled;
        // The fill's rectangle starts at column 2, so column 1 shows that it does not spill over.
        EXPECT_EQ(kBack, canvas.At(1, 12));
        EXPECT_EQ(c.text, text) << c.bHighlighted << c.bDisabled;
        EXPECT_EQ(c.selection, selection) << c.bHighlighted << c.bDisabled;
        EXPECT_EQ(c.selectedText, selectedText) << c.bHighlighted << c.bDisabled;
    }
}

TEST_F(Look2007RibbonElementsTest, AnEditsBorderFollowsItsState)
{
    struct Case
    {
        int nState;
        COLORREF border;
    };
    // The states add up from case to case to show their rank: an open popup overrides hot, and
    // disabled overrides both.
    const Case cases[] = {{0, RGB(171, 193, 222)},
                          {hot, RGB(255, 183, 0)},
                          {hot | popupOpen, RGB(230, 130, 0)},
                          {hot | popupOpen | disabled, RGB(190, 190, 190)}};
    for (const Case& c : cases)
    {
        CVrxPRibbonEdit edit;
        edit.SetElementRect(CRect(4, 4, 50, 24));
        ApplyElementState(edit, c.nState);
        OffscreenBitmap canvas(60, 30, kBack);
        look.PaintRibbonButtonFrame(canvas.Dc(), &edit);
        // One point on each side, at the last pixels inside the rectangle: its right of 50 and
        // bottom of 24 are exclusive, which gives column 49 and row 23.
        for (CPoint point : {CPoint(4, 12), CPoint(49, 12), CPoint(20, 4), CPoint(20, 23)})
            EXPECT_EQ(c.border, canvas.At(point.x, point.y)) << c.nState << " at " << point.x << "," << point.y;
        EXPECT_EQ(kBack, canvas.At(20, 12)) << "the inside is left alone";
    }
}

TEST_F(Look2007RibbonElementsTest, ALaunchButtonDrawsItsStateAndItsIcon)
{
    struct Case
    {
        int nStyleType;
        int nState;
        int nBack;
        int nIcon;
    };
    // The two types show the state in opposite places. Type 2 changes the background image and
    // keeps the idle icon, while type 1 changes the icon and draws no background, marked here by
    // -1.
    const Case cases[] = {
        {2, 0, 0, 0},           {2, hot, 1, 0}, {2, hot | pressed, 2, 0}, {2, disabled, 3, 0},
        {1, hot | pressed, -1, 2}, {1, hot, -1, 1},
    };
    for (const Case& c : cases)
    {
        // The look is shared by all cases, so the type is set on every pass.
        look.SetStyleType(c.nStyleType);
        CVrxPRibbonButton button;
        button.SetElementRect(CRect(0, 0, 30, 24));
        ApplyElementState(button, c.nState);
        OffscreenBitmap canvas(40, 30, kBack);
        look.PaintRibbonLaunchButton(canvas.Dc(), &button, nullptr);
        EXPECT_EQ(kLaunchIcon[c.nIcon], canvas.At(15, 12)) << c.nStyleType << " " << c.nState;
        // Only type 2 has a background to probe. For type 1 the leftmost column must stay
        // untouched.
        if (c.nBack >= 0)
        {
            EXPECT_EQ(Edge(kLaunch, c.nBack), canvas.At(0, 12)) << c.nStyleType << " " << c.nState;
            EXPECT_EQ(Edge(kLaunch, c.nBack), canvas.At(28, 12)) << "one pixel less at the right";
            EXPECT_EQ(kBack, canvas.At(29, 12));
        }
        else
        {
            EXPECT_EQ(kBack, canvas.At(0, 12)) << "style type 1 draws no background";
        }
    }
}

TEST_F(Look2007RibbonElementsTest, ACollapsedPanelsButtonCentresItsIconFrameInItsUpperHalf)
{
    CVrxPRibbonCategory category(_T("Home"));
    HotPanel* pPanel = static_cast<HotPanel*>(category.AddPanel(new HotPanel));
    CVrxPRibbonDefaultPanelButton& button = pPanel->GetDefaultButton();
    button.SetElementRect(CRect(0, 0, 60, 80));
    OffscreenBitmap canvas(70, 90, kBack);
    look.PaintRibbonDefaultPanelButton(canvas.Dc(), &button);
    // Upper half (0, 0, 60, 40) centred at (30, 20): the 20 x 16 frame
    // spans (20, 12) to (40, 28) over the face.
    EXPECT_EQ(Edge(kDefaultIcon, 0), canvas.At(20, 20));
    // The frame's first column is 20 and its first row 12. The probes at column 19 and row 11 are
    // one pixel outside it and must find the button's face, which pins the frame's place exactly.
    EXPECT_EQ(Edge(kDefaultIcon, 0), canvas.At(30, 12));
    EXPECT_EQ(Middle(kDefaultButton, 0), canvas.At(19, 20));
    EXPECT_EQ(Middle(kDefaultButton, 0), canvas.At(30, 11));
    EXPECT_EQ(Edge(kDefaultButton, 0), canvas.At(0, 40));

    // In a context category the face comes from the context's strip.
    category.SetContextColor(1);
    // A second bitmap, so that nothing left from the first drawing can satisfy the probe.
    OffscreenBitmap context(70, 90, kBack);
    look.PaintRibbonDefaultPanelButton(context.Dc(), &button);
    EXPECT_EQ(Middle(kContextDefault, 0), context.At(19, 20));
}

TEST_F(Look2007RibbonElementsTest, AContextCategoryAndItsPanelsTakeTheContextStripsAndColours)
{
    CVrxPRibbonCategory category(_T("Design"));
    HotPanel* pPanel = static_cast<HotPanel*>(category.AddPanel(new HotPanel));
    struct Case
    {
        int nContext;
        Strip back;
        Strip panel;
        COLORREF text;
    };
    // Context 0 means an ordinary category. In a context the panel answers with the context
    // panel's text colour, (100, 40, 40), and not with the context's caption colour, (110, 50,
    // 50).
    const Case cases[] = {{0, kCategoryBack, kPanelTop, RGB(62, 106, 170)},
                          {1, kContextBack, kContextPanelTop, RGB(100, 40, 40)}};
    for (const Case& c : cases)
    {
        category.SetContextColor(c.nContext);
        OffscreenBitmap canvas(100, 80, kBack);
        // The background comes first and the panel is painted over it on the same bitmap. Row 70
        // lies below the panel, which ends at 60, so it still shows the category's strip.
        look.PaintRibbonCategoryBackground(canvas.Dc(), &category, CRect(0, 0, 100, 80));
        EXPECT_EQ(Middle(c.back, 0), canvas.At(50, 70)) << c.nContext;
        EXPECT_EQ(c.text, look.PaintRibbonPanel(canvas.Dc(), pPanel, CRect(10, 10, 90, 60), CRect(10, 45, 90, 60)))
            << c.nContext;
        // Row 25 is inside the panel but above its caption, which starts at row 45.
        EXPECT_EQ(Middle(c.panel, 0), canvas.At(50, 25)) << c.nContext;
    }
}

TEST_F(Look2007RibbonElementsTest, TheStatusBarsPartsComeFromTheirStrips)
{
    struct ZoomCase
    {
        BOOL bMinus;
        BOOL bHot;
        BOOL bPressed;
        Strip strip;
        int nImage;
    };
    // Pressed counts only together with hot: the last button is pressed with the pointer elsewhere
    // and shows the idle image 0.
    const ZoomCase zooms[] = {{TRUE, FALSE, FALSE, kMinus, 0},
                              {TRUE, TRUE, FALSE, kMinus, 1},
                              {FALSE, TRUE, TRUE, kPlus, 2},
                              {FALSE, FALSE, TRUE, kPlus, 0}};
    for (const ZoomCase& c : zooms)
    {
        OffscreenBitmap canvas(40, 30, kBack);
        look.PaintRibbonSliderZoomButton(canvas.Dc(), nullptr, CRect(0, 0, 40, 30), c.bMinus, c.bHot, c.bPressed,
                                         FALSE);
        // Centred at its own 20 x 16 size.
        EXPECT_EQ(Middle(c.strip, c.nImage), canvas.At(20, 15)) << c.bMinus << c.bHot << c.bPressed;
        // A 20 x 16 image in a 40 x 30 rectangle starts at (40 - 20) / 2 = 10, so column 10 holds
        // its edge and column 9 the background.
        EXPECT_EQ(Edge(c.strip, c.nImage), canvas.At(10, 15));
        EXPECT_EQ(kBack, canvas.At(9, 15));
    }
    for (int nImage : {0, 1, 2})
    {
        OffscreenBitmap canvas(40, 30, kBack);
        // Unlike the zoom buttons, the thumb shows its pressed image without being hot: for image
        // 2 the hot argument is FALSE.
        look.PaintRibbonSliderThumb(canvas.Dc(), nullptr, CRect(0, 0, 40, 30), nImage == 1, nImage == 2, FALSE);
        EXPECT_EQ(Middle(kThumb, nImage), canvas.At(20, 15)) << nImage;
    }

    struct PaneCase
    {
        int nState;
        int nImage;
    };
    // An idle pane draws nothing, marked by -1. A checked pane and a pane pressed under the
    // pointer share image 1, while pressing a checked pane turns it back to image 0.
    const PaneCase panes[] = {{0, -1}, {hot, 0}, {checked, 1}, {hot | pressed, 1}, {checked | pressed, 0}};
    for (const PaneCase& c : panes)
    {
        CVrxPRibbonButton pane;
        pane.SetElementRect(CRect(0, 0, 40, 20));
        ApplyElementState(pane, c.nState);
        OffscreenBitmap canvas(40, 20, kBack);
        look.PaintRibbonHighlightFrame(canvas.Dc(), nullptr, &pane);
        EXPECT_EQ(c.nImage < 0 ? kBack : Middle(kStatusPane, c.nImage), canvas.At(20, 10)) << c.nState;
        // Drawn one pixel inside its rectangle, the frame has its left edge in column 1 and leaves
        // column 0 alone.
        EXPECT_EQ(c.nImage < 0 ? kBack : Edge(kStatusPane, c.nImage), canvas.At(1, 10)) << c.nState;
        EXPECT_EQ(kBack, canvas.At(0, 10)) << "drawn one pixel inside";
    }

    OffscreenBitmap menu(60, 40, kBack);
    look.PaintRibbonPanelMenuBackground(menu.Dc(), nullptr, CRect(0, 0, 60, 40));
    EXPECT_EQ(Middle(kBorderQAT, 0), menu.At(1, 1)) << "the border strip's interior fills it all";
    EXPECT_EQ(Middle(kBorderQAT, 0), menu.At(30, 20));
}

TEST_F(Look2007RibbonElementsTest, TheMainPanelsButtonsAndContextCaptionsAnswerTheirTextColours)
{
    struct Case
    {
        int nState;
        int nImage;
    };
    // A button pressed without the pointer on it looks idle; the pressed image needs both states.
    for (const Case& c : {Case{0, 0}, Case{hot, 1}, Case{hot | pressed, 2}, Case{pressed, 0}})
    {
        CVrxPRibbonButton button;
        button.SetElementRect(CRect(0, 0, 60, 24));
        ApplyElementState(button, c.nState);
        OffscreenBitmap canvas(60, 24, kBack);
        look.PaintRibbonSubItemFace(canvas.Dc(), &button);
        EXPECT_EQ(Middle(kMainPanelButton, c.nImage), canvas.At(30, 12)) << c.nState;
    }

    CVrxPRibbonButton caption;
    caption.SetElementRect(CRect(0, 0, 60, 24));
    caption.SetContextColor(1);
    OffscreenBitmap canvas(60, 24, kBack);
    // The caption has no host window here, and it still gets its context's strip and caption text
    // colour.
    EXPECT_EQ(RGB(90, 20, 20), look.PaintRibbonContextTabBackground(canvas.Dc(), &caption));
    EXPECT_EQ(Middle(kContextCaption, 0), canvas.At(30, 12));
}

TEST_F(Look2007RibbonElementsTest, SeparatorsOnARibbonAndOnItsStatusBarComeFromTheirImages)
{
    CVrxPRibbonBar bar;
    CVrxPRibbonPanel panel(_T("Clipboard"));
    // The menu bar is built on the panel, so the panel is declared before it and destroyed after
    // it.
    CVrxPRibbonPanelMenuBar panelMenu(&panel);
    // On the ribbon, and across a ribbon panel's menu, a one-pixel line
    // takes the image's two columns leftwards.
    for (CVrxPBaseControlBar* pBar : {static_cast<CVrxPBaseControlBar*>(&bar),
                                      static_cast<CVrxPBaseControlBar*>(&panelMenu)})
    {
        // Both bars run through the same probes, so the class name tells which of them failed.
        SCOPED_TRACE(pBar->GetRuntimeClass()->m_lpszClassName);
        OffscreenBitmap ribbon(40, 50, kBack);
        look.PaintSeparator(ribbon.Dc(), pBar, CRect(20, 5, 21, 45), TRUE);
        // The given line covers column 20 only. The image's two columns land on 19 and 20, which
        // means that the line grows to the left; 18 and 21 stay clean.
        EXPECT_EQ(RGB(130, 60, 150), ribbon.At(19, 25));
        EXPECT_EQ(RGB(245, 230, 250), ribbon.At(20, 25));
        EXPECT_EQ(kBack, ribbon.At(18, 25));
        EXPECT_EQ(kBack, ribbon.At(21, 25));
    }
    // Down a ribbon panel's menu the line keeps the rectangle the panel
    // laid out: no image column before it.
    OffscreenBitmap menu(40, 10, kBack);
    look.PaintSeparator(menu.Dc(), &panelMenu, CRect(5, 4, 35, 6), FALSE);
    EXPECT_EQ(kBack, menu.At(4, 4));
    EXPECT_EQ(kBack, menu.At(4, 5));
    // Either row may carry the line, as the test fixes only where it starts and not its height
    // within the two rows.
    EXPECT_TRUE(menu.At(5, 4) != kBack || menu.At(5, 5) != kBack) << "the line starts at the given left";

    CVrxPRibbonStatusBar status;
    OffscreenBitmap pane(40, 50, kBack);
    // Grown by (1, 5), the pane border at the right, stretched down.
    look.PaintSeparator(pane.Dc(), &status, CRect(20, 10, 22, 30), TRUE);
    // The rectangle (20, 10, 22, 30) grown by (1, 5) is (19, 5, 23, 35). The two-column border
    // stands at its right end, in columns 21 and 22, and starts in row 5, so column 20 and row 4
    // keep the background.
    EXPECT_EQ(RGB(120, 150, 190), pane.At(21, 20));
    EXPECT_EQ(RGB(250, 252, 255), pane.At(22, 20));
    EXPECT_EQ(RGB(120, 150, 190), pane.At(21, 5));
    EXPECT_EQ(kBack, pane.At(20, 20));
    EXPECT_EQ(kBack, pane.At(21, 4));
}

// The recent files' separator stands on the bars' background of the style,
// two pixels below its rectangle too.
TEST_F(Look2007RibbonElementsTest, TheRecentFilesSeparatorStandsOnTheStylesBarBackground)
{
    const COLORREF kBarBackground = RGB(233, 238, 238);
    // If the style's colour equalled the system's bar face, the checks below would pass even when
    // the style was ignored.
    ASSERT_NE(kBarBackground, VrxPGlobals().colorBarFace);
    OffscreenBitmap canvas(60, 40, kBack);
    look.PaintRibbonRecentFilesArea(canvas.Dc(), nullptr, CRect(10, 5, 50, 30));
    EXPECT_EQ(kBarBackground, canvas.At(30, 15));
    // The rectangle ends at 30, exclusive. Rows 30 and 31 are filled as well and row 32 is not,
    // which limits the overhang to two rows.
    EXPECT_EQ(kBarBackground, canvas.At(30, 31)) << "below the rectangle";
    EXPECT_EQ(kBack, canvas.At(30, 32));
    EXPECT_NE(kBarBackground, canvas.At(10, 15)) << "the separator's line";
}

// The quick access toolbar's ground is the style's strip while the toolbar
// sits below the ribbon; in the caption, or with the ribbon hidden down to
// its caption, it has none.
TEST_F(Look2007RibbonElementsTest, TheQuickAccessToolbarHasItsGroundOnlyBelowAWholeRibbon)
{
    struct Case
    {
        const char* name;
        BOOL bAbove;
        BOOL bHidden;
        BOOL bGround;
    };
    // The ground needs the toolbar below and the ribbon shown. The second and third cases each
    // break one of these conditions and leave the other met.
    for (const Case& c : {Case{"below the ribbon", FALSE, FALSE, TRUE}, Case{"in the caption", TRUE, FALSE, FALSE},
                          Case{"ribbon hidden down to its caption", FALSE, TRUE, FALSE}})
    {
        SCOPED_TRACE(c.name);
        CVrxPRibbonBar bar;
        bar.SetCaptionMode(TRUE);
        bar.SetQuickAccessToolbarAbove(c.bAbove);
        bar.HideToCaption(c.bHidden);
        OffscreenBitmap canvas(80, 30, kBack);
        // The answer is the same in every case, so a caller cannot tell from it whether the ground
        // was painted; only the pixel shows that.
        EXPECT_EQ(static_cast<COLORREF>(-1),
                  look.PaintRibbonButtonGroupFrame(canvas.Dc(), &bar.QuickAccessToolbar(), CRect(5, 5, 75, 25)));
        EXPECT_EQ(c.bGround ? Middle(kPanelQAT, 0) : kBack, canvas.At(40, 15));
    }
}

TEST_F(Look2007RibbonElementsTest, TheQuickAccessTopAdjustIsTheCaptionStripsRightSide)
{
    // The toolbar test in the caption file adds the same 3 pixels to find the end of the strip.
    // After the style is released there is no strip to measure, so the adjustment falls to 0.
    EXPECT_EQ(3, look.QueryQuickAccessTopAdjust());
    look.ReleaseStyleResources();
    EXPECT_EQ(0, look.QueryQuickAccessTopAdjust());
}

} // namespace

// A collapsed panel's button listed among the commands (customise page,
// keyboard dialog) ends its row in the current look's drop-down mark: the
// style's default icon, or a framed square on the bar face without it.
TEST_F(Style2007Test, ACollapsedPanelsButtonInAListEndsInTheLooksDropDownMark)
{
    CVrxPRibbonCategory category(_T("Home"));
    CVrxPRibbonPanel* pPanel = category.AddPanel(new CVrxPRibbonPanel(_T("Clipboard")));
    CVrxPRibbonDefaultPanelButton& button = pPanel->GetDefaultButton();
    const struct
    {
        const char* name;
        CRuntimeClass* pLookClass;
        BOOL bStyled;
    } cases[] = {{"2007 look", RUNTIME_CLASS(CVrxPVisualManager2007), TRUE},
                 {"base look", RUNTIME_CLASS(CVrxPVisualManager), FALSE}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // DrawInList is not given a look and uses the current one, so choosing the class here
        // decides which mark is drawn.
        CVrxPVisualManager::SelectClass(c.pLookClass);
        const CVrxPGlobals& globals = VrxPGlobals();
        // The mark must be the same in a selected row, and the pixel just before it must keep the
        // bitmap's background in both.
        for (BOOL bSelected : {FALSE, TRUE})
        {
            OffscreenBitmap row(200, 20, kBack);
            button.DrawInList(row.Dc(), _T("Clipboard"), 16, CRect(0, 0, 200, 20), bSelected);
            if (c.bStyled)
            {
                // The 20 x 16 icon stretched over the row's last 20 pixels.
                EXPECT_EQ(Edge(kDefaultIcon, 0), row.At(199, 10));
                // The row is 200 wide, so the icon covers columns 180 to 199 and its edges fall on
                // the first and the last of them. Column 179 is already outside.
                EXPECT_EQ(Edge(kDefaultIcon, 0), row.At(180, 10));
                EXPECT_EQ(Middle(kDefaultIcon, 0), row.At(184, 4));
                EXPECT_EQ(kBack, row.At(179, 10));
            }
            else
            {
                // The square (180, 0, 200, 20) less a pixel: face in a shadow ring.
                EXPECT_EQ(globals.colorBarShade, row.At(198, 10));
                // Less a pixel on each side the square spans columns 181 to 198, and these two
                // probes hit its ring. Point (183, 3) lies inside the ring, and column 180 is the
                // pixel given up.
                EXPECT_EQ(globals.colorBarShade, row.At(181, 10));
                EXPECT_EQ(globals.colorBarFace, row.At(183, 3));
                EXPECT_EQ(kBack, row.At(180, 10));
            }
        }
    }
    // The chosen class and the look's instance are shared by the whole process. Both are dropped
    // so that a later test does not start with the look of the last case.
    CVrxPVisualManager::SelectClass(nullptr);
    CVrxPVisualManager::DestroyInstance(FALSE);
}
