// The 2007 look's ribbon drawing in a program without a style, as in korvo:
// every gated operation draws and answers as the 2003 look.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPGlobals.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/CVrxPRibbonCategoryTabElement.h"
#include "ribbon/CVrxPRibbonEdit.h"
#include "ribbon/CVrxPRibbonDefaultPanelButton.h"
#include "ribbon/CVrxPRibbonPanel.h"

#include <gtest/gtest.h>

#include "themes/tests/LookTestBackground.h"
#include "themes/tests/LookTheme.h"

namespace
{

// Holds a 2007 look with no style in force against a 2003 look, comparing what each ribbon
// painting call returns and the pixels it leaves. SetUp loads both looks under the same global
// settings, and the main test then sends each of them through one table of painting calls, with
// separate bitmaps to draw on. The other two tests use the 2007 look alone, for an edit's border
// colours and the quick access offset.
class Look2007RibbonFallbackTest : public LookThemeTest
{
protected:
    void SetUp() override
    {
        LookThemeTest::SetUp();
        VrxPGlobals().layeredWindowsAvailable = TRUE;
        VrxPGlobals().isWin9x = FALSE;
        Reload(plain);
        Reload(look);
        // The comparisons are about the fallback only while no style is in force. A failed ASSERT
        // in SetUp also keeps the test body from running.
        ASSERT_FALSE(look.IsStyleInForce());
    }
    CVrxPVisualManager2003 plain;
    CVrxPVisualManager2007 look;
};

TEST_F(Look2007RibbonFallbackTest, TheRibbonIsDrawnAsThe2003Look)
{
    // The two elements differ in class and state, one highlighted and one disabled. Their
    // rectangle leaves a margin of 2 pixels left and above and 4 right and below in the 44 by 30
    // bitmap, so drawing outside it would be compared too.
    CVrxPRibbonButton hot;
    hot.SetElementRect(CRect(2, 2, 40, 26));
    hot.SetHighlighted(TRUE);
    CVrxPRibbonDefaultPanelButton defaultButton;
    defaultButton.SetElementRect(CRect(2, 2, 40, 26));
    defaultButton.SetDisabled(TRUE);
    CVrxPRibbonCategory category;
    // The panel has to sit in a category because several cases reach the category, and its tab,
    // through the panel.
    CVrxPRibbonPanel* pPanel = category.AddPanel(new CVrxPRibbonPanel);
    struct Case
    {
        const char* name;
        // The look comes in as the base class, so one function serves both managers. A plain
        // function pointer takes only lambdas without captures, which is why everything they need
        // is passed in.
        COLORREF (*paint)(CVrxPVisualManager& look, CDC* pDC, CVrxPBaseRibbonElement* pElement,
                          CVrxPRibbonPanel* pPanel);
    };
    const Case cases[] = {
        {"hot button", [](CVrxPVisualManager& l, CDC* pDC, CVrxPBaseRibbonElement* pElement, CVrxPRibbonPanel*) {
             return l.PaintRibbonButtonFace(pDC, pElement);
         }},
        {"panel", [](CVrxPVisualManager& l, CDC* pDC, CVrxPBaseRibbonElement*, CVrxPRibbonPanel* pPanel) {
             return l.PaintRibbonPanel(pDC, pPanel, CRect(0, 0, 44, 30), CRect(0, 20, 44, 30));
         }},
        {"category", [](CVrxPVisualManager& l, CDC* pDC, CVrxPBaseRibbonElement*, CVrxPRibbonPanel* pPanel) {
             l.PaintRibbonCategoryBackground(pDC, pPanel->GetCategory(), CRect(0, 0, 44, 30));
             // Painters that return nothing answer 0 for both looks, which leaves the decision to
             // the pixels.
             return COLORREF(0);
         }},
        {"tab", [](CVrxPVisualManager& l, CDC* pDC, CVrxPBaseRibbonElement*, CVrxPRibbonPanel* pPanel) {
             CVrxPRibbonCategoryTabElement& tab = pPanel->GetCategory()->GetTab();
             tab.SetElementRect(CRect(2, 2, 40, 26));
             return l.PaintRibbonCategoryTab(pDC, &tab, TRUE);
         }},
        {"panel caption", [](CVrxPVisualManager& l, CDC* pDC, CVrxPBaseRibbonElement*, CVrxPRibbonPanel* pPanel) {
             l.PaintRibbonPanelCaption(pDC, pPanel, CRect(0, 16, 44, 30));
             return COLORREF(0);
         }},
        {"launch button",
         [](CVrxPVisualManager& l, CDC* pDC, CVrxPBaseRibbonElement* pElement, CVrxPRibbonPanel* pPanel) {
             l.PaintRibbonLaunchButton(pDC, pElement, pPanel);
             return COLORREF(0);
         }},
        {"collapsed panel", [](CVrxPVisualManager& l, CDC* pDC, CVrxPBaseRibbonElement*, CVrxPRibbonPanel* pPanel) {
             CVrxPRibbonDefaultPanelButton& button = pPanel->GetDefaultButton();
             button.SetElementRect(CRect(2, 2, 40, 28));
             l.PaintRibbonDefaultPanelButton(pDC, &button);
             return COLORREF(0);
         }},
        {"slider thumb", [](CVrxPVisualManager& l, CDC* pDC, CVrxPBaseRibbonElement* pElement, CVrxPRibbonPanel*) {
             l.PaintRibbonSliderThumb(pDC, pElement, CRect(10, 4, 24, 26), TRUE, FALSE, FALSE);
             return COLORREF(0);
         }},
    };
    // The casts give both pointers one type, without which the braced list could not be deduced.
    for (CVrxPBaseRibbonElement* pElement : {static_cast<CVrxPBaseRibbonElement*>(&hot),
                                             static_cast<CVrxPBaseRibbonElement*>(&defaultButton)})
        for (const Case& c : cases)
        {
            OffscreenBitmap expected(44, 30, kBack);
            OffscreenBitmap actual(44, 30, kBack);
            // A mismatch in the answers does not stop the test here, so the pixels are still
            // compared.
            EXPECT_EQ(c.paint(plain, expected.Dc(), pElement, pPanel), c.paint(look, actual.Dc(), pElement, pPanel))
                << c.name;
            // The ASSERT ends the whole test at the first differing pixel instead of reporting up
            // to 1320 of them for one case.
            for (int y = 0; y < 30; y++)
                for (int x = 0; x < 44; x++)
                    ASSERT_EQ(expected.At(x, y), actual.At(x, y)) << c.name << " at " << x << "," << y;
        }
}

TEST_F(Look2007RibbonFallbackTest, AnEditsBorderIsDrawnWithoutAStyleInThePlainEditsColours)
{
    struct Case
    {
        BOOL bHot;
        BOOL bDisabled;
        COLORREF border;
    };
    const CVrxPGlobals& globals = VrxPGlobals();
    // The last row is both hot and disabled and expects the shade colour, so disabled wins over
    // hot.
    const Case cases[] = {{FALSE, FALSE, globals.colorBarWindow},
                          {TRUE, FALSE, look.highlightFrameColor},
                          {TRUE, TRUE, globals.colorShade}};
    for (const Case& c : cases)
    {
        CVrxPRibbonEdit edit;
        edit.SetElementRect(CRect(4, 4, 40, 24));
        edit.SetHighlighted(c.bHot);
        edit.SetDisabled(c.bDisabled);
        OffscreenBitmap canvas(44, 30, kBack);
        look.PaintRibbonButtonFrame(canvas.Dc(), &edit);
        // The right edge of the rectangle is exclusive: for 4 to 40 the border columns are 4 and
        // 39.
        EXPECT_EQ(c.border, canvas.At(4, 14)) << c.bHot << c.bDisabled;
        EXPECT_EQ(c.border, canvas.At(39, 14)) << c.bHot << c.bDisabled;
        // The inside keeps the background, since the call draws a frame and no fill.
        EXPECT_EQ(kBack, canvas.At(20, 14));
    }
}

TEST_F(Look2007RibbonFallbackTest, TheQuickAccessOffsetAnswersWithoutTheGate)
{
    EXPECT_EQ(10, look.QueryQuickAccessOffset());
}

} // namespace
