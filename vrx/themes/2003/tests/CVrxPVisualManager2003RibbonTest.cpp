// The 2003 look's ribbon rows in rich colour over the test theme: the
// status bar's slider and progress bar as theme parts, hot status panes,
// button groups' rounded frames, context colours on tabs and captions, and
// the zoom buttons.

#include "themes/2003/CVrxPVisualManager2003.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonButtonsGroup.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/CVrxPRibbonCategoryTabElement.h"
#include "ribbon/CVrxPRibbonQuickAccessToolbar.h"

#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "themes/tests/LookTestBackground.h"
#include "themes/tests/LookTheme.h"

namespace
{
using Part = std::tuple<INT_PTR, int, int>;
// The first member of a Part, which tells the progress bar's entries in the theme's record from
// the slider's.
constexpr INT_PTR progressClass = 7;
constexpr INT_PTR trackBarClass = 17;

class Look2003RibbonTest : public LookThemeTest
{
protected:
    void SetUp() override
    {
        LookThemeTest::SetUp();
        UseTheme(L"", L"");
        Reload(look);
        // The record outlives a single test and the slider test compares it as a whole, so
        // anything logged earlier, such as while the look was loading, would make that comparison
        // fail.
        LookTheme::Drawn().clear();
    }
    CVrxPVisualManager2003 look{TRUE};
};

TEST_F(Look2003RibbonTest, TheSliderAndProgressBarAreThemeParts)
{
    OffscreenBitmap bitmap(60, 20, kBack);
    look.PaintRibbonSliderChannel(bitmap.Dc(), nullptr, CRect(0, 8, 60, 10));
    // The three thumbs differ only in their flags and are expected as the same part with 1, 2 and
    // 3 as its last number. The second also sets the last flag and still gets 2.
    look.PaintRibbonSliderThumb(bitmap.Dc(), nullptr, CRect(20, 2, 30, 18), FALSE, FALSE, FALSE);
    look.PaintRibbonSliderThumb(bitmap.Dc(), nullptr, CRect(20, 2, 30, 18), TRUE, FALSE, TRUE);
    look.PaintRibbonSliderThumb(bitmap.Dc(), nullptr, CRect(20, 2, 30, 18), TRUE, TRUE, FALSE);
    look.PaintRibbonProgressBar(bitmap.Dc(), nullptr, CRect(0, 0, 60, 20), CRect(0, 0, 30, 20), FALSE);
    // With an empty finished part only the bar's track is drawn. That is why six calls leave seven
    // entries: one for the channel, three for the thumbs, two for the first progress bar and one
    // for this one.
    look.PaintRibbonProgressBar(bitmap.Dc(), nullptr, CRect(0, 0, 60, 20), CRect(), FALSE);
    const std::vector<Part> expected = {Part{trackBarClass, 1, 1}, Part{trackBarClass, 4, 1},
                                        Part{trackBarClass, 4, 2}, Part{trackBarClass, 4, 3},
                                        Part{progressClass, 1, 0}, Part{progressClass, 3, 0},
                                        Part{progressClass, 1, 0}};
    EXPECT_EQ(expected, LookTheme::Drawn());
    // The test theme records a part without painting it, so all 1200 pixels keep the background. A
    // look that drew a part itself would leave a mark here.
    EXPECT_EQ(60 * 20, bitmap.Count(kBack)) << "the theme drew every part";
}

TEST_F(Look2003RibbonTest, AHotStatusPaneIsFilledAndFramedOnlyWhileHot)
{
    struct Case
    {
        BOOL hot;
        BOOL pressed;
    };
    for (const Case& c : {Case{FALSE, FALSE}, Case{TRUE, FALSE}, Case{TRUE, TRUE}})
    {
        CVrxPRibbonButton pane;
        pane.SetElementRect(CRect(0, 0, 40, 20));
        pane.SetHighlighted(c.hot);
        pane.SetPressed(c.pressed);
        OffscreenBitmap bitmap(40, 20, kBack);
        // The answer is the same whether or not anything is drawn, so a caller cannot tell from it
        // that the pane was filled.
        EXPECT_EQ(static_cast<COLORREF>(-1), look.PaintRibbonHighlightFrame(bitmap.Dc(), nullptr, &pane));
        if (!c.hot)
        {
            EXPECT_EQ(40 * 20, bitmap.Count(kBack));
            continue;
        }
        // Column 0 stays bare and the frame starts in column 1: the highlight is inset by one
        // pixel at the side.
        EXPECT_EQ(kBack, bitmap.At(0, 10));
        EXPECT_EQ(look.highlightFrameColor, bitmap.At(1, 10)) << c.pressed;
        EXPECT_EQ(c.pressed ? look.pressedColor : look.highlightColor, bitmap.At(20, 10)) << c.pressed;
    }
}

TEST_F(Look2003RibbonTest, OnlyAGroupDrawnInTheGroupLookGetsARoundedFrame)
{
    CVrxPRibbonButtonsGroup empty;
    CVrxPRibbonButtonsGroup loose;
    loose.AppendElement(new CVrxPRibbonButton(1, _T("Cut")));
    CVrxPRibbonButtonsGroup grouped;
    grouped.AppendElement(new CVrxPRibbonButton(2, _T("Copy")));
    // The group look is a flag on the button, not on the group, so this line is all that separates
    // this group from the loose one.
    grouped.GetElement(0)->SetShownInGroup(TRUE);
    CVrxPRibbonQuickAccessToolbar toolbar;
    toolbar.AppendElement(new CVrxPRibbonButton(3, _T("Paste")));
    // The toolbar's button carries the same flag as the framed group's. It is the kind of
    // container that rules the frame out.
    toolbar.GetElement(0)->SetShownInGroup(TRUE);
    struct Case
    {
        const char* name;
        CVrxPRibbonButtonsGroup* group;
        bool framed;
    };
    for (const Case& c : {Case{"empty", &empty, false}, Case{"not in the group look", &loose, false},
                          Case{"quick access toolbar", &toolbar, false}, Case{"group", &grouped, true}})
    {
        OffscreenBitmap bitmap(60, 30, kBack);
        EXPECT_EQ(static_cast<COLORREF>(-1), look.PaintRibbonButtonGroupFrame(bitmap.Dc(), c.group, CRect(0, 0, 60, 30)));
        // Comparing the flag with the result of the colour test covers both outcomes in one line.
        // The probes sit one pixel inside the left and bottom edges: in a bitmap 30 pixels high
        // the last row is 29, so the frame is in row 28.
        EXPECT_EQ(c.framed, bitmap.At(1, 15) == look.toolbarGradientDark) << c.name;
        EXPECT_EQ(c.framed, bitmap.At(30, 28) == look.toolbarGradientDark) << c.name;
        EXPECT_EQ(kBack, bitmap.At(0, 15)) << c.name;
        EXPECT_EQ(kBack, bitmap.At(30, 15)) << c.name << ": hollow";
    }
}

TEST_F(Look2003RibbonTest, ContextColoursTintTheirCaptionsAndTabs)
{
    const COLORREF context = look.QueryRibbonContextColor(1);
    // -1 stands for no colour. Without this check the later comparisons would be made against a
    // value that is not a colour at all.
    ASSERT_NE(static_cast<COLORREF>(-1), context);
    CVrxPRibbonButton caption;
    caption.SetElementRect(CRect(0, 0, 60, 30));
    OffscreenBitmap plain(60, 30, kBack);
    EXPECT_EQ(VrxPGlobals().colorBarText, look.PaintRibbonContextTabBackground(plain.Dc(), &caption));
    EXPECT_EQ(60 * 30, plain.Count(kBack)) << "no context, nothing drawn";
    caption.SetContextColor(1);
    OffscreenBitmap tinted(60, 30, kBack);
    look.PaintRibbonContextTabBackground(tinted.Dc(), &caption);
    // Either end of the gradient may hold the context colour, and the next check asks the same for
    // the bar's face colour. The test thus requires a blend of the two without fixing its
    // direction.
    EXPECT_TRUE(Near(context, tinted.At(30, 0), 8) || Near(context, tinted.At(30, 29), 8));
    EXPECT_TRUE(Near(VrxPGlobals().colorBarFace, tinted.At(30, 0), 8) ||
                Near(VrxPGlobals().colorBarFace, tinted.At(30, 29), 8));

    CVrxPRibbonCategory category(_T("Design"));
    // The colour is given to the category and the tab is painted from it, so the tab has to find
    // it through its category.
    category.SetContextColor(1);
    CVrxPRibbonCategoryTabElement& tab = category.GetTab();
    tab.SetElementRect(CRect(0, 0, 60, 30));
    OffscreenBitmap tabBitmap(60, 30, kBack);
    look.PaintRibbonCategoryTab(tabBitmap.Dc(), &tab, TRUE);
    // The probes keep a few pixels from the top edge and one from the bottom, away from the tab's
    // outermost rows.
    EXPECT_TRUE(Near(context, tabBitmap.At(30, 5), 8) || Near(context, tabBitmap.At(30, 28), 8))
        << "a selected context tab fades into its colour";
}

TEST_F(Look2003RibbonTest, TabSeparatorsFollowTheRibbonsValue)
{
    struct Case
    {
        int value;
        bool drawn;
    };
    for (const Case& c : {Case{0, false}, Case{60, true}})
    {
        // Declared before the category, which is given a pointer to it. Locals are destroyed in
        // reverse order, so the category goes first and never holds a pointer to a dead bar.
        CVrxPRibbonBar bar;
        bar.SetTabSeparatorValue(c.value);
        CVrxPRibbonCategory category(_T("Home"));
        category.SetRibbonBar(&bar);
        category.GetTab().SetElementRect(CRect(0, 0, 60, 30));
        OffscreenBitmap bitmap(60, 30, kBack);
        look.PaintRibbonCategoryTab(bitmap.Dc(), &category.GetTab(), FALSE);
        // Column 59 is the last of a tab 60 pixels wide. The two probes after it bound the line
        // from above and from the left, and they hold for both values.
        EXPECT_EQ(c.drawn, bitmap.At(59, 15) != kBack) << c.value;
        EXPECT_EQ(kBack, bitmap.At(59, 2)) << "from three pixels down";
        EXPECT_EQ(kBack, bitmap.At(58, 15)) << "one pixel wide";
    }
}

TEST_F(Look2003RibbonTest, AZoomButtonIsFilledByStateAndSignedInItsLineColour)
{
    struct Case
    {
        BOOL minus;
        BOOL hot;
        BOOL pressed;
        COLORREF fill;
        COLORREF line;
    };
    // A button at rest has no fill and takes its line colour from the theme. A hot one is filled
    // with the bottom colour of the pressed gradient and a pressed one with its top colour.
    const Case cases[] = {{TRUE, FALSE, FALSE, kBack, LookTheme::darkShadow},
                          {FALSE, TRUE, FALSE, look.pressedGradientBottom, VrxPGlobals().colorBarDarkShade},
                          {FALSE, FALSE, TRUE, look.pressedGradientTop, VrxPGlobals().colorBarDarkShade}};
    for (const int glass : {0, 1})
    {
        for (const Case& c : cases)
        {
            OffscreenBitmap bitmap(30, 30, kBack);
            // This is a global, so it is set only around the call and put back to 0 before the
            // pixels are read. Left on, it would change how later tests draw.
            VrxPAlphaDrawing = glass;
            look.PaintRibbonSliderZoomButton(bitmap.Dc(), nullptr, CRect(0, 0, 30, 30), c.minus, c.hot, c.pressed,
                                             FALSE);
            VrxPAlphaDrawing = 0;
            // The sign's bars lie in row 15 and column 15, so (18, 18) is on the button's face but
            // on neither bar.
            EXPECT_EQ(c.fill, bitmap.At(18, 18)) << c.minus << c.hot << c.pressed << glass;
            EXPECT_EQ(c.line, bitmap.At(13, 15)) << "the minus bar";
            // Only a plus has the upright bar; on a minus the same pixel shows the fill.
            EXPECT_EQ(c.minus ? c.fill : c.line, bitmap.At(15, 13)) << "the plus bar";
            // Seven pixels each way, centred, on glass as on a plain surface.
            EXPECT_EQ(c.line, bitmap.At(12, 15)) << glass;
            EXPECT_EQ(c.line, bitmap.At(18, 15)) << glass;
            EXPECT_EQ(c.fill, bitmap.At(19, 15)) << glass;
            EXPECT_EQ(c.minus ? c.fill : c.line, bitmap.At(15, 18)) << glass;
            EXPECT_EQ(c.fill, bitmap.At(15, 19)) << glass;
        }
    }
}

} // namespace
