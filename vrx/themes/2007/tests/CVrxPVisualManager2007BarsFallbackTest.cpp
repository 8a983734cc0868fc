// The 2007 look's bars, menus, tabs and panes in a program without a style,
// as in korvo: everything gated draws as the 2003 look; the menu title, the
// rarely-used band and the colour queries answer without the gate.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "docking/VrxPBarStyles.h"
#include "foundation/CVrxPGlobals.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "panes/CVrxPTabWnd.h"
#include "panes/navigation/CTasksPaneGroupItem.h"

#include <gtest/gtest.h>

#include "themes/tests/LookTestBackground.h"
#include "themes/tests/LookTheme.h"

namespace
{

// Holds the two looks that the tests compare: the 2003 one gives the reference picture and the
// 2007 one the picture under test. Both are reloaded in the same set-up, so a differing pixel
// comes from the painting code and not from different settings.
class Look2007FallbackTest : public LookThemeTest
{
protected:
    void SetUp() override
    {
        LookThemeTest::SetUp();
        // The globals are settled before either look is reloaded, so both load under the same
        // conditions. The base set-up runs first, and these values stand over whatever it left.
        VrxPGlobals().layeredWindowsAvailable = TRUE;
        VrxPGlobals().isWin9x = FALSE;
        Reload(plain);
        Reload(look);
    }
    CVrxPVisualManager2003 plain;
    CVrxPVisualManager2007 look;
};

// ASSERT_EQ leaves only this function, so the first differing pixel ends the comparison of one
// case and the caller's loop goes on to the next. That gives one message per case, naming the case
// and the position, instead of up to 1800 for a 60 by 30 bitmap.
void ExpectSamePixels(const OffscreenBitmap& expected, const OffscreenBitmap& actual, int cx, int cy,
                      const char* lpszName)
{
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++)
            ASSERT_EQ(expected.At(x, y), actual.At(x, y)) << lpszName << " at " << x << "," << y;
}

TEST_F(Look2007FallbackTest, BarsAndButtonsAreDrawnPixelForPixelAsThe2003Look)
{
    CVrxPMenuBar menuBar;
    menuBar.barStyle = CBRS_ALIGN_TOP;
    CVrxPPopupMenuBar popupBar;
    CVrxPToolBar toolbar;
    toolbar.barStyle = CBRS_ALIGN_TOP;
    struct Case
    {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so the bar reaches the
        // painting code as a parameter. The same lambda is run for both looks, which keeps the
        // arguments of the two calls identical.
        void (*paint)(CVrxPVisualManager& look, CDC* pDC, CWnd* pBar);
        CWnd* bar;
    };
    const Case cases[] = {
        {"menu bar", [](CVrxPVisualManager& l, CDC* pDC, CWnd* pBar) {
             l.PaintBarBackground(pDC, pBar, CRect(0, 0, 60, 30), CRect());
         }, &menuBar},
        {"popup menu", [](CVrxPVisualManager& l, CDC* pDC, CWnd* pBar) {
             l.PaintBarBackground(pDC, pBar, CRect(0, 0, 60, 30), CRect());
         }, &popupBar},
        {"toolbar", [](CVrxPVisualManager& l, CDC* pDC, CWnd* pBar) {
             l.PaintBarBackground(pDC, pBar, CRect(0, 0, 60, 30), CRect());
         }, &toolbar},
        {"hot button", [](CVrxPVisualManager& l, CDC* pDC, CWnd* pBar) {
             // Built inside the lambda, so each look gets a fresh button and nothing the first
             // painting does to it can reach the second.
             CVrxPToolbarButton button;
             button.parent = pBar;
             l.PaintButtonFace(pDC, &button, CRect(2, 2, 40, 26), 2);
             l.PaintButtonFrame(pDC, &button, CRect(2, 2, 40, 26), 2);
         }, &toolbar},
        {"menu frame", [](CVrxPVisualManager& l, CDC* pDC, CWnd*) {
             l.PaintMenuFrame(pDC, nullptr, CRect(0, 0, 60, 30));
         }, nullptr},
        {"combo", [](CVrxPVisualManager& l, CDC* pDC, CWnd*) {
             l.PaintComboBorder(pDC, CRect(0, 0, 60, 30), FALSE, FALSE, TRUE, nullptr);
             l.PaintComboDropButton(pDC, CRect(44, 2, 58, 28), FALSE, TRUE, TRUE, nullptr);
         }, nullptr},
        {"edit", [](CVrxPVisualManager& l, CDC* pDC, CWnd*) {
             l.PaintEditBorder(pDC, CRect(0, 0, 60, 30), FALSE, TRUE, nullptr);
         }, nullptr},
        {"separator", [](CVrxPVisualManager& l, CDC* pDC, CWnd* pBar) {
             // The table holds plain window pointers, so the bar is cast back here; the toolbar
             // derives from the control bar class and the cast finds it.
             l.PaintSeparator(pDC, dynamic_cast<CVrxPBaseControlBar*>(pBar), CRect(0, 0, 8, 30), TRUE);
         }, &toolbar},
    };
    for (const Case& c : cases)
    {
        // Both bitmaps start in the same colour, so pixels that neither look paints compare equal
        // and a stray pixel outside the painted rectangle is caught as well.
        OffscreenBitmap expected(60, 30, kBack), actual(60, 30, kBack);
        c.paint(plain, expected.Dc(), c.bar);
        c.paint(look, actual.Dc(), c.bar);
        ExpectSamePixels(expected, actual, 60, 30, c.name);
    }
}

TEST_F(Look2007FallbackTest, TabsHeadersAndTaskCaptionsAreDrawnPixelForPixelAsThe2003Look)
{
    CVrxPTabWnd tabs;
    // Two tabs, because the tab case paints index 1, the one with the label.
    tabs.tabs.resize(2);
    tabs.tabs[1].label = "Output";
    tabs.location = CVrxPBaseTabWnd::TabsAtTop;
    CTasksPaneGroupItem group;
    group.name = "Tasks";
    group.captionRect = CRect(0, 0, 60, 30);
    struct Case
    {
        const char* name;
        void (*paint)(CVrxPVisualManager& look, CDC* pDC, CVrxPTabWnd* pTabs, CTasksPaneGroupItem* pGroup);
    };
    const Case cases[] = {
        {"tab", [](CVrxPVisualManager& l, CDC* pDC, CVrxPTabWnd* pTabs, CTasksPaneGroupItem*) {
             l.PaintTab(pDC, CRect(0, 0, 60, 24), 1, TRUE, pTabs);
         }},
        {"tab area", [](CVrxPVisualManager& l, CDC* pDC, CVrxPTabWnd* pTabs, CTasksPaneGroupItem*) {
             l.PaintTabAreaBackground(pDC, CRect(0, 0, 60, 30), pTabs);
         }},
        {"header", [](CVrxPVisualManager& l, CDC* pDC, CVrxPTabWnd*, CTasksPaneGroupItem*) {
             // The header item takes its rectangle by address, so each call gets its own local one
             // and starts from the same values for both looks.
             CRect rect(0, 0, 60, 30);
             l.PaintHeaderItem(nullptr, pDC, &rect, FALSE, TRUE);
         }},
        {"grid header", [](CVrxPVisualManager& l, CDC* pDC, CVrxPTabWnd*, CTasksPaneGroupItem*) {
             l.PaintGridHeaderItem(nullptr, pDC, CRect(0, 0, 60, 30), TRUE);
         }},
        {"task caption", [](CVrxPVisualManager& l, CDC* pDC, CVrxPTabWnd*, CTasksPaneGroupItem* pGroup) {
             l.PaintTaskGroupCaption(pDC, pGroup, TRUE, FALSE, TRUE);
         }},
        {"push button", [](CVrxPVisualManager& l, CDC* pDC, CVrxPTabWnd*, CTasksPaneGroupItem*) {
             CRect rect(0, 0, 60, 30);
             COLORREF text = 0;
             l.PaintPushButtonFace(pDC, &rect, TRUE, FALSE, &text);
             l.PaintPushButtonFrame(pDC, &rect, TRUE, FALSE);
         }},
    };
    for (const Case& c : cases)
    {
        OffscreenBitmap expected(60, 30, kBack), actual(60, 30, kBack);
        c.paint(plain, expected.Dc(), &tabs, &group);
        c.paint(look, actual.Dc(), &tabs, &group);
        ExpectSamePixels(expected, actual, 60, 30, c.name);
    }
}

TEST_F(Look2007FallbackTest, AMenuTitleIsFilledAndUnderlinedWithoutAStyle)
{
    OffscreenBitmap canvas(60, 20, kBack);
    // The rectangle stops at column 58 of a 60-pixel bitmap. The two spare columns show how far
    // the line runs on: 57 is the last column inside, 59 is two further.
    const COLORREF text = look.PaintMenuTitle(canvas.Dc(), CRect(0, 0, 58, 20));
    const CVrxPGlobals& globals = VrxPGlobals();
    EXPECT_EQ(globals.colorBarText, text);
    EXPECT_EQ(look.toolbarColor, canvas.At(20, 5));
    EXPECT_EQ(globals.colorBarShade, canvas.At(20, 18)) << "the line's upper half";
    EXPECT_EQ(globals.colorBarLightEdge, canvas.At(20, 19)) << "the line's lower half";
    EXPECT_EQ(globals.colorBarLightEdge, canvas.At(59, 19)) << "two pixels past the right";
}

TEST_F(Look2007FallbackTest, TheRarelyUsedBandIsWidenedOverTheImageColumn)
{
    OffscreenBitmap expected(80, 20, kBack), actual(80, 20, kBack);
    plain.PaintRarelyUsedBand(expected.Dc(), CRect(10, 0, 30, 20));
    look.PaintRarelyUsedBand(actual.Dc(), CRect(10, 0, 30, 20));
    EXPECT_EQ(kBack, actual.At(8, 10));
    EXPECT_EQ(look.rarelyUsedColor, actual.At(9, 10)) << "a pixel left of the given rectangle";
    // Walks right from the band's first column to the first pixel of another colour. The given
    // right edge, 30, is exclusive, so a result above 30 means that at least column 30 was painted
    // too. The limit is tested before the pixel is read.
    int nRight = 9;
    while (nRight < 80 && actual.At(nRight, 10) == look.rarelyUsedColor)
        nRight++;
    EXPECT_GT(nRight, 30);
    EXPECT_EQ(kBack, actual.At(nRight, 10));
    EXPECT_NE(expected.At(20, 10), actual.At(20, 10)) << "the band's flat fill over the 2003 gradient";
}

// A tab label colour the style never gave is 0xFF000000, which the label
// drawing does not apply: the tab keeps its own.
TEST_F(Look2007FallbackTest, ColourQueriesWithoutAStyle)
{
    EXPECT_FALSE(look.TracksHotTabAlways());
    EXPECT_EQ(0xFF000000u, look.QueryTabTextColor(nullptr, 0, TRUE));
    EXPECT_EQ(0xFF000000u, look.QueryTabTextColor(nullptr, 0, FALSE));
    EXPECT_EQ(plain.QueryDisabledTextColor(), look.QueryDisabledTextColor());
}

} // namespace
