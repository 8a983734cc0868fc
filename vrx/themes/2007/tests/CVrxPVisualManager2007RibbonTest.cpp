// The 2007 look with the blue test style drawing the ribbon: category and
// panel backgrounds and button faces, probed in an off-screen bitmap (strip
// colours as StyleRibbonStrips.h gives them).

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPGlobals.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonCaptionButton.h"
#include "ribbon/CVrxPRibbonDefaultPanelButton.h"
#include "ribbon/CVrxPRibbonEdit.h"
#include "ribbon/CVrxPRibbonPanel.h"

#include <gtest/gtest.h>

#include "Style2007Fixture.h"
#include "RibbonElementStates.h"
#include "StyleRibbonStrips.h"
#include "themes/tests/LookTestBackground.h"

namespace
{

// Paints ribbon elements with a loaded 2007 look into off-screen bitmaps and compares chosen
// pixels with the strip colours, so a pixel tells which strip and which image in it was picked.
// The fixture loads the style, ApplyState turns a case's state bits into element flags, and the
// look's paint method then draws on a canvas filled with kBack. Middle and Edge give the colours
// expected inside an image and along its border. RibbonLook, TestPanel and TestButton open
// protected state that a test must set or read. A face painter answering kDefault leaves the text
// colour to its caller.
const COLORREF kDefault = static_cast<COLORREF>(-1);

const Strip kCategory = {200, 10};
const Strip kPanelBottom = {200, 30};
const Strip kMainBack = {200, 40};
const Strip kMainButton = {200, 60};
const Strip kGroupS = {210, 10};
const Strip kGroupF = {210, 20};
const Strip kGroupM = {210, 30};
const Strip kGroupL = {210, 40};
const Strip kGroupMenuFC = {220, 10};
const Strip kGroupMenuFM = {220, 20};
const Strip kGroupMenuMC = {220, 30};
const Strip kGroupMenuMM = {220, 40};
const Strip kGroupMenuLC = {220, 50};
const Strip kGroupMenuLM = {220, 60};
const Strip kMenuHC = {230, 10};
const Strip kMenuHM = {230, 20};
const Strip kMenuVC = {230, 30};
const Strip kMenuVM = {230, 40};

// The plain buttons' strips, made for the sheet lists: three images each.
const COLORREF kSmallButton[3] = {RGB(230, 238, 250), RGB(255, 200, 120), RGB(255, 226, 160)};
// The corner colours of the first two small button images, hot and pressed, in the same order as
// kSmallButton.
const COLORREF kSmallButtonEdge[2] = {RGB(160, 180, 210), RGB(251, 140, 60)};
const COLORREF kLargeButton[3] = {RGB(225, 235, 250), RGB(255, 195, 115), RGB(255, 222, 150)};

// Opens protected members of the look, so that expected colours are read from the loaded style
// instead of being written out again in each test.
class RibbonLook : public CVrxPVisualManager2007
{
public:
    // Overwrites the type the markup gave without reloading anything: the strips stay loaded and
    // the next paint already follows the new type.
    void SetStyleType(int nType) { m_nStyleType = nType; }
    // Counts entries in the first ribbon cache, the one the category background fills.
    int CategoryCacheCount() const { return m_cacheRibbon[0].GetCount(); }
    COLORREF PanelText(BOOL bHot) const { return bHot ? m_clrRibbonPanelTextHighlighted : m_clrRibbonPanelTextNormal; }
    COLORREF ButtonText(BOOL bDisabled) const
    {
        // An enabled face takes the highlighted toolbar text whether it is hot, pressed or
        // checked, so two colours cover the button tests.
        return bDisabled ? m_clrToolbarTextDisabled : m_clrToolbarTextHighlighted;
    }
    COLORREF EditColor(int nState) const
    {
        // The index order is normal, hot, disabled, pressed; nState must lie in 0 to 3, and the
        // edit cases' nColor uses the same numbers.
        const COLORREF colors[] = {m_clrRibbonEditNormal, m_clrRibbonEditHighlighted, m_clrRibbonEditDisabled,
                                   m_clrRibbonEditPressed};
        return colors[nState];
    }
};

// A panel whose hot state and main panel role are set by hand, without a mouse or an application
// menu around it.
class TestPanel : public CVrxPRibbonPanel
{
public:
    void SetHot(BOOL bHot) { m_bHot = bHot; }
    // The look asks this while painting, so bMain has to be set before PaintRibbonPanel is called.
    BOOL ServesAsMainPanel() const override { return bMain; }
    BOOL bMain = FALSE;
};

// A button whose split is given directly instead of coming from a layout pass, so the border
// between the two parts is known to the pixel.
class TestButton : public CVrxPRibbonButton
{
public:
    // Both parts are in the same coordinates as the element rectangle. The vertical flag is stored
    // apart from them and is not derived from their positions.
    void SetParts(const CRect& rectCommand, const CRect& rectMenu, BOOL bVertical)
    {
        m_rectCommandPart = rectCommand;
        m_rectMenuPart = rectMenu;
        m_bVerticalSplit = bVertical;
    }
    // Call this after ApplyState: it sets the highlight again from the two parts alone, so with
    // both FALSE it also clears a highlight that came from the plain hot bit.
    void SetHotPart(BOOL bCommand, BOOL bMenu)
    {
        m_bCommandPartHot = bCommand;
        m_bMenuPartHot = bMenu;
        SetHighlighted(bCommand || bMenu);
    }
};

// Sets all six flags on each call, so a bit missing from nState clears its flag. For hot | pressed
// the element ends up highlighted and pressed, and not checked, disabled, focused or dropped down.
void ApplyState(CVrxPBaseRibbonElement& element, int nState)
{
    // A hot part also means a highlighted element. Which part it is cannot be told to the base
    // element; TestButton::SetHotPart adds that.
    element.SetHighlighted((nState & (hot | commandHot | menuHot)) != 0);
    element.SetPressed((nState & pressed) != 0);
    element.SetChecked((nState & checked) != 0);
    element.SetDisabled((nState & disabled) != 0);
    element.SetFocused((nState & focused) != 0);
    element.SetDroppedDown((nState & popupOpen) != 0);
}

class Look2007RibbonTest : public Style2007Test
{
protected:
    void SetUp() override
    {
        // The look is a member and so is constructed before SetUp runs; the style is read by the
        // reload that follows the base fixture's preparation.
        Style2007Test::SetUp();
        look.ReloadPalette();
        // A fatal failure here keeps the test body from running, so no test compares colours
        // painted without the style.
        ASSERT_TRUE(look.IsStyleInForce());
    }
    RibbonLook look;
};

// Checks the colours read from the markup, then that releasing the style takes them back to
// noColor.
TEST_F(Look2007RibbonTest, TheRibbonSectionGivesPanelAndEditColours)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    struct Case
    {
        const char* name;
        COLORREF expected;
        COLORREF actual;
    };
    // The table copies the colours as it is built, so it has to be filled before the style is
    // released below.
    const Case cases[] = {
        {"panel text", RGB(62, 106, 170), look.PanelText(FALSE)},
        {"panel text hot", RGB(21, 66, 139), look.PanelText(TRUE)},
        {"edit", RGB(234, 242, 251), look.EditColor(0)},
        {"edit hot", RGB(255, 255, 255), look.EditColor(1)},
        {"edit disabled", RGB(230, 230, 230), look.EditColor(2)},
        // The style names no pressed colour: the bar window's stays.
        {"edit pressed", globals.colorBarWindow, look.EditColor(3)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.actual) << c.name;

    look.ReleaseStyleResources();
    EXPECT_EQ(CVrxPVisualManager2007::noColor, look.PanelText(FALSE));
    EXPECT_EQ(CVrxPVisualManager2007::noColor, look.EditColor(0));
}

// Shows that the border slices keep their width while the middle stretches, and that the cache is
// keyed by height and not by width.
TEST_F(Look2007RibbonTest, ACategoryBackgroundKeepsItsEdgesAndIsCachedPerHeight)
{
    OffscreenBitmap canvas(120, 40, kBack);
    // The category may be null here. The rectangle is 30 high and 100 wide; its right side is
    // exclusive, so 109 is the last painted column and 110 stays background.
    look.PaintRibbonCategoryBackground(canvas.Dc(), nullptr, CRect(10, 5, 110, 35));
    EXPECT_EQ(Middle(kCategory, 0), canvas.At(60, 20));
    EXPECT_EQ(Edge(kCategory, 0), canvas.At(11, 20)) << "left slice";
    EXPECT_EQ(Edge(kCategory, 0), canvas.At(108, 20)) << "right slice";
    EXPECT_EQ(Middle(kCategory, 0), canvas.At(14, 20)) << "the left slice is three pixels";
    EXPECT_EQ(Edge(kCategory, 0), canvas.At(60, 6)) << "top edge";
    EXPECT_EQ(kBack, canvas.At(9, 20));
    EXPECT_EQ(kBack, canvas.At(110, 20));
    EXPECT_EQ(1, look.CategoryCacheCount());

    // Another width at the same height is drawn from the same entry.
    OffscreenBitmap wide(220, 40, kBack);
    // Again 30 high but 220 wide: the count must stay at 1, and the right edge must sit at the new
    // width instead of where the first one ended.
    look.PaintRibbonCategoryBackground(wide.Dc(), nullptr, CRect(0, 5, 220, 35));
    EXPECT_EQ(Middle(kCategory, 0), wide.At(200, 20));
    EXPECT_EQ(Edge(kCategory, 0), wide.At(218, 20));
    EXPECT_EQ(1, look.CategoryCacheCount());
    // A height of 40 matches no entry, so a second one is added.
    look.PaintRibbonCategoryBackground(wide.Dc(), nullptr, CRect(0, 0, 220, 40));
    EXPECT_EQ(2, look.CategoryCacheCount());
}

// The panel is drawn in two pieces that meet at the caption's top, y 45, and both take the image
// of the panel's hot state.
TEST_F(Look2007RibbonTest, APanelHasATopAndACaptionPartAndItsTextColour)
{
    struct Case
    {
        BOOL bHot;
        int nImage;
    };
    for (const Case& c : {Case{FALSE, 0}, Case{TRUE, 1}})
    {
        TestPanel panel;
        panel.SetHot(c.bHot);
        OffscreenBitmap canvas(100, 70, kBack);
        const COLORREF text = look.PaintRibbonPanel(canvas.Dc(), &panel, CRect(0, 0, 80, 60), CRect(0, 45, 80, 60));
        EXPECT_EQ(look.PanelText(c.bHot), text) << c.bHot;
        EXPECT_EQ(Middle(kPanelTop, c.nImage), canvas.At(40, 20)) << c.bHot;
        EXPECT_EQ(Edge(kPanelTop, c.nImage), canvas.At(40, 43)) << "the top part ends over the caption";
        // Rows 46 and 58 lie in the top and bottom borders of the caption piece, which shows that
        // it spans the caption from 45 to 60 and is not cut off.
        EXPECT_EQ(Edge(kPanelBottom, c.nImage), canvas.At(40, 46)) << c.bHot;
        EXPECT_EQ(Edge(kPanelBottom, c.nImage), canvas.At(40, 58)) << c.bHot;
        EXPECT_EQ(kBack, canvas.At(40, 62));
    }
}

// A caption from 60 to 60 has no height. The look then skips both pieces, yet the caller still
// gets the colour for the panel's text.
TEST_F(Look2007RibbonTest, APanelWithoutCaptionHeightPaintsNothingButAnswersItsColour)
{
    TestPanel panel;
    OffscreenBitmap canvas(100, 70, kBack);
    EXPECT_EQ(look.PanelText(FALSE),
              look.PaintRibbonPanel(canvas.Dc(), &panel, CRect(0, 0, 80, 60), CRect(0, 60, 80, 60)));
    // All 7000 pixels must still be background, which also rules out a stray line at the panel's
    // edge.
    EXPECT_EQ(100 * 70, canvas.Count(kBack));
}

// A main panel takes one strip of its own, drawn larger than the given rectangle by the menu
// border.
TEST_F(Look2007RibbonTest, TheMainPanelIsDrawnOverItsMenuBorder)
{
    TestPanel panel;
    panel.bMain = TRUE;
    OffscreenBitmap canvas(100, 80, kBack);
    EXPECT_EQ(look.PanelText(FALSE),
              look.PaintRibbonPanel(canvas.Dc(), &panel, CRect(20, 20, 80, 60), CRect(20, 50, 80, 60)));
    const int nBorder = look.QueryMenuBorderSize();
    // With a border of 1, for example, painting starts at x 19 and column 18 keeps the background.
    EXPECT_EQ(Edge(kMainBack, 0), canvas.At(20 - nBorder, 40));
    EXPECT_EQ(kBack, canvas.At(19 - nBorder, 40));
    EXPECT_EQ(Middle(kMainBack, 0), canvas.At(50, 40));
}

// In the 40 x 36 rectangle the image starts at (40 - 20) / 2 = 10 across and (36 - 16) / 2 = 10
// down, so it covers columns 10 to 29 and rows 10 to 25. The edge and outside points lie on either
// side of those limits. Pressed counts only together with hot, while an open popup shows the
// pressed image by itself.
TEST_F(Look2007RibbonTest, TheApplicationButtonIsCentredOrSqueezedIntoItsRectangle)
{
    struct Case
    {
        int nState;
        CRect rect;
        int nImage;
        CPoint edge;
        CPoint outside;
    };
    // The round image is 20 x 16: a larger button shows it centred, a
    // smaller one squeezed to its size.
    const Case cases[] = {
        {0, CRect(0, 0, 40, 36), 0, CPoint(10, 18), CPoint(9, 18)},
        {hot, CRect(0, 0, 40, 36), 1, CPoint(29, 18), CPoint(30, 18)},
        {hot | pressed, CRect(0, 0, 40, 36), 2, CPoint(20, 10), CPoint(20, 9)},
        {popupOpen, CRect(0, 0, 40, 36), 2, CPoint(20, 25), CPoint(20, 26)},
        {pressed, CRect(0, 0, 40, 36), 0, CPoint(10, 18), CPoint(9, 18)},
        {hot, CRect(4, 4, 16, 14), 1, CPoint(4, 9), CPoint(3, 9)},
    };
    for (const Case& c : cases)
    {
        CVrxPRibbonButton button;
        button.SetElementRect(c.rect);
        ApplyState(button, c.nState);
        OffscreenBitmap canvas(44, 40, kBack);
        look.PaintRibbonMainButton(canvas.Dc(), &button);
        EXPECT_EQ(Middle(kMainButton, c.nImage), canvas.At(c.rect.CenterPoint().x, c.rect.CenterPoint().y))
            << c.nState;
        EXPECT_EQ(Edge(kMainButton, c.nImage), canvas.At(c.edge.x, c.edge.y)) << c.nState;
        EXPECT_EQ(kBack, canvas.At(c.outside.x, c.outside.y)) << c.nState;
    }
}

// The height picks the strip, 20 the small one and 30 the large one; the state picks the image: 0
// hot, 1 pressed while hot, 2 checked. A button in its normal state paints nothing.
TEST_F(Look2007RibbonTest, APlainButtonShowsItsStateFromTheSmallOrLargeStrip)
{
    struct Case
    {
        int nState;
        int nHeight;
        COLORREF expected;
        BOOL bDisabledText;
        BOOL bPainted;
    };
    const Case cases[] = {
        {0, 20, kBack, FALSE, FALSE},
        {hot, 20, kSmallButton[0], FALSE, TRUE},
        {hot | pressed, 20, kSmallButton[1], FALSE, TRUE},
        {checked, 20, kSmallButton[2], FALSE, TRUE},
        // Pressed away from the pointer shows only what it was.
        {pressed, 20, kBack, FALSE, FALSE},
        {disabled | hot, 20, kBack, TRUE, FALSE},
        // Focused, a disabled button shows its first image: the strip has
        // no fifth.
        {disabled | focused, 20, kSmallButton[0], TRUE, TRUE},
        // An open popup shows the button checked, not hot.
        {popupOpen | hot, 20, kSmallButton[2], FALSE, TRUE},
        {hot, 30, kLargeButton[0], FALSE, TRUE},
        {checked, 30, kLargeButton[2], FALSE, TRUE},
    };
    for (const Case& c : cases)
    {
        CVrxPRibbonButton button;
        button.SetElementRect(CRect(5, 5, 45, 5 + c.nHeight));
        ApplyState(button, c.nState);
        OffscreenBitmap canvas(50, 40, kBack);
        const COLORREF text = look.PaintRibbonButtonFace(canvas.Dc(), &button);
        EXPECT_EQ(c.expected, canvas.At(25, 5 + c.nHeight / 2)) << c.nState << " " << c.nHeight;
        // The disabled text comes first, whether or not a face was painted. An enabled button
        // gives the highlighted text if it has a face, and otherwise kDefault.
        const COLORREF expectedText =
            c.bDisabledText ? look.ButtonText(TRUE) : (c.bPainted ? look.ButtonText(FALSE) : kDefault);
        EXPECT_EQ(expectedText, text) << c.nState << " " << c.nHeight;
    }
}

// The place in the group picks the strip and the state picks the image: 0 normal or disabled, 1
// hot, 2 pressed while hot, 3 checked, 4 checked and hot. Disabled outweighs the rest, so disabled
// | hot | checked gives 0, and pressed without hot adds nothing, so checked | pressed gives 3.
TEST_F(Look2007RibbonTest, AGroupMemberTakesTheStripOfItsPlace)
{
    struct Case
    {
        int nPosition;
        int nState;
        Strip strip;
        int nImage;
    };
    const Case cases[] = {
        {CVrxPBaseRibbonElement::groupSingle, 0, kGroupS, 0},
        {CVrxPBaseRibbonElement::groupSingle, hot, kGroupS, 1},
        {CVrxPBaseRibbonElement::groupFirst, hot | pressed, kGroupF, 2},
        {CVrxPBaseRibbonElement::groupLast, checked, kGroupL, 3},
        {CVrxPBaseRibbonElement::groupMiddle, checked | hot, kGroupM, 4},
        {CVrxPBaseRibbonElement::groupMiddle, checked | pressed, kGroupM, 3},
        {CVrxPBaseRibbonElement::groupMiddle, disabled | hot | checked, kGroupM, 0},
    };
    for (const Case& c : cases)
    {
        CVrxPRibbonButton button;
        button.SetElementRect(CRect(4, 4, 34, 26));
        button.SetGroupLocation(c.nPosition);
        // The place alone does not select a group strip; this flag has to be set too, as the loose
        // button at the end of the test shows.
        button.SetShownInGroup(TRUE);
        ApplyState(button, c.nState);
        OffscreenBitmap canvas(40, 30, kBack);
        const COLORREF text = look.PaintRibbonButtonFace(canvas.Dc(), &button);
        EXPECT_EQ(Middle(c.strip, c.nImage), canvas.At(19, 15)) << c.nPosition << " " << c.nState;
        EXPECT_EQ(Edge(c.strip, c.nImage), canvas.At(4, 4)) << c.nPosition << " " << c.nState;
        // The last pixel inside the exclusive right and bottom sides, 34 and 26. Together with the
        // corner at (4, 4) it shows the image stretched to the whole button.
        EXPECT_EQ(Edge(c.strip, c.nImage), canvas.At(33, 25)) << "drawn at the button's own size";
        EXPECT_EQ(kBack, canvas.At(34, 26));
        EXPECT_EQ(look.ButtonText((c.nState & disabled) != 0), text);
    }

    // Outside a group's look, the same place paints a plain button.
    CVrxPRibbonButton loose;
    loose.SetElementRect(CRect(4, 4, 34, 26));
    loose.SetGroupLocation(CVrxPBaseRibbonElement::groupFirst);
    loose.SetHighlighted(TRUE);
    OffscreenBitmap canvas(40, 30, kBack);
    look.PaintRibbonButtonFace(canvas.Dc(), &loose);
    EXPECT_EQ(kSmallButton[0], canvas.At(19, 15));
}

// Each part has a strip for its place and an image of its own. A single button has no strip pair:
// it takes the first member's command strip and the last member's menu strip. In type 0 a part
// reacts to the pointer being on the other one: commandHot gives command image 1 and menu image 5,
// menuHot gives command image 6 and menu image 1.
TEST_F(Look2007RibbonTest, ASplitGroupMemberPaintsItsCommandAndMenuParts)
{
    struct Case
    {
        int nStyleType;
        int nPosition;
        int nState;
        Strip command;
        int nCommand;
        Strip menu;
        int nMenu;
    };
    const Case cases[] = {
        {0, CVrxPBaseRibbonElement::groupFirst, 0, kGroupMenuFC, 0, kGroupMenuFM, 0},
        {0, CVrxPBaseRibbonElement::groupSingle, commandHot, kGroupMenuFC, 1, kGroupMenuLM, 5},
        {0, CVrxPBaseRibbonElement::groupLast, menuHot, kGroupMenuLC, 6, kGroupMenuLM, 1},
        {0, CVrxPBaseRibbonElement::groupMiddle, commandHot | pressed, kGroupMenuMC, 2, kGroupMenuMM, 5},
        {0, CVrxPBaseRibbonElement::groupMiddle, menuHot | checked, kGroupMenuMC, 3, kGroupMenuMM, 1},
        {0, CVrxPBaseRibbonElement::groupFirst, disabled | checked, kGroupMenuFC, 5, kGroupMenuFM, 4},
        // An open popup counts as checked only when the button really is.
        {0, CVrxPBaseRibbonElement::groupFirst, popupOpen, kGroupMenuFC, 6, kGroupMenuFM, 3},
        {0, CVrxPBaseRibbonElement::groupFirst, popupOpen | checked, kGroupMenuFC, 3, kGroupMenuFM, 3},
        {1, CVrxPBaseRibbonElement::groupMiddle, commandHot | checked, kGroupMenuMC, 4, kGroupMenuMM, 1},
        {1, CVrxPBaseRibbonElement::groupLast, popupOpen, kGroupMenuLC, 0, kGroupMenuLM, 3},
        {1, CVrxPBaseRibbonElement::groupLast, checked, kGroupMenuLC, 3, kGroupMenuLM, 0},
    };
    for (const Case& c : cases)
    {
        // The look is shared by all cases and the loaded test style has type 1, so the type is set
        // anew for each case.
        look.SetStyleType(c.nStyleType);
        TestButton button;
        button.SetElementRect(CRect(2, 2, 40, 26));
        // The parts meet at x 28: column 27 is the last of the command part and 28 the first of
        // the menu part, and the edge probes below rely on it.
        button.SetParts(CRect(2, 2, 28, 26), CRect(28, 2, 40, 26), FALSE);
        button.SetGroupLocation(c.nPosition);
        button.SetShownInGroup(TRUE);
        ApplyState(button, c.nState);
        button.SetHotPart((c.nState & commandHot) != 0, (c.nState & menuHot) != 0);
        OffscreenBitmap canvas(44, 30, kBack);
        // Unlike an undivided group member, a split one leaves the text colour to the caller even
        // when it is disabled.
        EXPECT_EQ(kDefault, look.PaintRibbonButtonFace(canvas.Dc(), &button));
        EXPECT_EQ(Middle(c.command, c.nCommand), canvas.At(15, 14)) << c.nStyleType << " " << c.nState;
        EXPECT_EQ(Edge(c.command, c.nCommand), canvas.At(27, 14)) << "the command part ends at the menu part";
        EXPECT_EQ(Middle(c.menu, c.nMenu), canvas.At(34, 14)) << c.nStyleType << " " << c.nState;
        EXPECT_EQ(Edge(c.menu, c.nMenu), canvas.At(28, 14)) << c.nStyleType << " " << c.nState;
    }
}

// An image of -1 means the part stays unpainted, as with both parts of a normal or a plain
// disabled button. The type changes the choice: an open popup gives command image 5 in type 0 and
// 4 in type 1, and a disabled button with the focus is painted in type 0 but not in type 1.
TEST_F(Look2007RibbonTest, ASplitButtonOutsideAGroupPaintsBothPartsAndLeavesTheTextColour)
{
    struct Case
    {
        int nStyleType;
        BOOL bVertical;
        int nState;
        int nCommand;
        int nMenu;
    };
    const Case cases[] = {
        {0, FALSE, 0, -1, -1},
        {0, FALSE, commandHot, 0, 4},
        {0, FALSE, menuHot | checked, 2, 0},
        {0, FALSE, commandHot | pressed, 1, 4},
        {0, FALSE, popupOpen, 5, 2},
        {0, FALSE, checked, 2, 4},
        {0, FALSE, disabled | focused, 3, 3},
        {0, FALSE, disabled, -1, -1},
        {0, TRUE, commandHot | pressed, 1, 4},
        {1, FALSE, hot, 0, 0},
        {1, FALSE, commandHot | pressed | checked, 1, 2},
        {1, TRUE, popupOpen, 4, 2},
        {1, FALSE, disabled | focused, -1, -1},
    };
    for (const Case& c : cases)
    {
        look.SetStyleType(c.nStyleType);
        TestButton button;
        button.SetElementRect(CRect(2, 2, 40, 26));
        // The parts lie side by side even in the vertical cases, so the same probe points serve
        // both; the flag is what switches to the vertical strips.
        button.SetParts(CRect(2, 2, 28, 26), CRect(28, 2, 40, 26), c.bVertical);
        ApplyState(button, c.nState);
        button.SetHotPart((c.nState & commandHot) != 0, (c.nState & menuHot) != 0);
        // SetHotPart has just cleared the highlight because neither part is hot. Setting it again
        // gives a highlighted button with no hot part, which in type 1 shows image 0 in both
        // parts.
        if (c.nState == hot)
            button.SetHighlighted(TRUE);
        OffscreenBitmap canvas(44, 30, kBack);
        const COLORREF text = look.PaintRibbonButtonFace(canvas.Dc(), &button);
        const Strip command = c.bVertical ? kMenuVC : kMenuHC;
        const Strip menu = c.bVertical ? kMenuVM : kMenuHM;
        const COLORREF expectedCommand = c.nCommand < 0 ? kBack : Middle(command, c.nCommand);
        const COLORREF expectedMenu = c.nMenu < 0 ? kBack : Middle(menu, c.nMenu);
        EXPECT_EQ(expectedCommand, canvas.At(15, 14)) << c.nStyleType << " " << c.nState;
        EXPECT_EQ(expectedMenu, canvas.At(34, 14)) << c.nStyleType << " " << c.nState;
        // Disabled and not focused, the button answers the disabled text.
        const COLORREF expectedText = (c.nState & (disabled | focused)) == disabled ? look.ButtonText(TRUE) : kDefault;
        EXPECT_EQ(expectedText, text) << c.nStyleType << " " << c.nState;
    }
}

// This button has a face even in its normal state. Pressed while hot and checked share image 2,
// and disabled changes neither the image nor the text colour: disabled | hot still gives image 1.
TEST_F(Look2007RibbonTest, ADefaultPanelButtonIsPaintedInEveryState)
{
    struct Case
    {
        int nState;
        int nImage;
    };
    const Case cases[] = {{0, 0}, {hot, 1}, {hot | pressed, 2}, {pressed, 0}, {checked, 2}, {disabled, 0},
                          {disabled | hot, 1}};
    for (const Case& c : cases)
    {
        CVrxPRibbonDefaultPanelButton button;
        button.SetElementRect(CRect(5, 5, 65, 75));
        ApplyState(button, c.nState);
        OffscreenBitmap canvas(70, 80, kBack);
        EXPECT_EQ(look.ButtonText(FALSE), look.PaintRibbonButtonFace(canvas.Dc(), &button)) << c.nState;
        EXPECT_EQ(Middle(kDefaultButton, c.nImage), canvas.At(35, 40)) << c.nState;
        EXPECT_EQ(Edge(kDefaultButton, c.nImage), canvas.At(6, 40)) << c.nState;
        EXPECT_EQ(Edge(kDefaultButton, c.nImage), canvas.At(63, 40)) << c.nState;
    }
}

// An edit is filled with a plain colour instead of a strip. Checked counts as hot, and disabled
// outweighs hot.
TEST_F(Look2007RibbonTest, ARibbonEditIsFilledInOneColour)
{
    struct Case
    {
        int nState;
        int nColor;
    };
    const Case cases[] = {{0, 0}, {hot, 1}, {checked, 1}, {disabled | hot, 2}};
    for (const Case& c : cases)
    {
        CVrxPRibbonEdit edit;
        edit.SetElementRect(CRect(2, 2, 62, 22));
        ApplyState(edit, c.nState);
        OffscreenBitmap canvas(64, 24, kBack);
        EXPECT_EQ(kDefault, look.PaintRibbonButtonFace(canvas.Dc(), &edit)) << c.nState;
        // The count must match the area of the 60 x 20 rectangle exactly, so both a gap in the
        // fill and a pixel painted outside it would fail.
        EXPECT_EQ(60 * 20, canvas.Count(look.EditColor(c.nColor))) << c.nState;
    }
}

// The glyph and the face behind it are probed apart: the centre pixel tells the glyph row, the
// corner pixel the button image. Pressed without hot looks normal in both.
TEST_F(Look2007RibbonTest, AChildsCaptionButtonShowsItsStateOnTheRibbonButtonStrip)
{
    // The caption glyphs' rows: normal, hot, pressed.
    const COLORREF glyphRows[3] = {RGB(21, 66, 139), RGB(0, 0, 0), RGB(122, 44, 0)};
    struct Case
    {
        int nState;
        int nGlyphRow;
        COLORREF corner;
    };
    const Case cases[] = {{0, 0, kBack}, {hot, 1, kSmallButtonEdge[0]}, {hot | pressed, 2, kSmallButtonEdge[1]},
                          {pressed, 0, kBack}};
    // The loaded test style has type 1, so type 0 has to be set for these faces.
    look.SetStyleType(0);
    for (const Case& c : cases)
    {
        // The desktop's handle stands for the child window; the test just paints the button and
        // never clicks it.
        CVrxPRibbonCaptionButton button(SC_CLOSE, ::GetDesktopWindow());
        button.SetElementRect(CRect(0, 0, 20, 20));
        ApplyState(button, c.nState);
        OffscreenBitmap canvas(24, 24, kBack);
        look.PaintRibbonCaptionButton(canvas.Dc(), &button);
        EXPECT_EQ(glyphRows[c.nGlyphRow], canvas.At(10, 10)) << c.nState;
        EXPECT_EQ(c.corner, canvas.At(1, 1)) << c.nState;
    }
}

// Type 1 alone has no offset; types 0 and 2 both give 10.
TEST_F(Look2007RibbonTest, TheQuickAccessOffsetDependsOnTheStyleType)
{
    for (int nType : {0, 1, 2})
    {
        look.SetStyleType(nType);
        EXPECT_EQ(nType == 1 ? 0 : 10, look.QueryQuickAccessOffset()) << nType;
    }
}

} // namespace
