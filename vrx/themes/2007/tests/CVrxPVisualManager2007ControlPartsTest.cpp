// The 2007 look's sheet list lines and check boxes from the ribbon panel
// strips of the blue test style, and its calendar and grid group colours;
// on a screen that cannot show the style, the 2003 answers.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPGlobals.h"
#include "panes/CVrxPGridCtrl.h"

#include <gtest/gtest.h>

#include "Style2007Fixture.h"
#include "themes/tests/LookTestBackground.h"

namespace
{
// A test subclass that reads inherited colour fields directly and names the 2003 base class in its
// calls, so each expected value comes from the same object as the tested one.
class PartsLook : public CVrxPVisualManager2007
{
public:
    COLORREF ToolbarTextHighlighted() const { return m_clrToolbarTextHighlighted; }
    COLORREF CaptionBarText() const { return m_clrCaptionBarText; }
    COLORREF OutlookTextHighlighted() const { return m_clrOutlookPageButtonTextHighlighted; }
    // The 2003 bodies with this look's colours.
    COLORREF SheetListItem2003(CDC* pDC, CRect rect, BOOL bHot, BOOL bActive)
    {
        // The class name in front turns off virtual dispatch: the 2003 body runs although the
        // object is a 2007 look.
        return CVrxPVisualManager2003::PaintSheetListItem(pDC, nullptr, rect, bHot, bActive);
    }
    void CheckBox2003(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled)
    {
        CVrxPVisualManager2003::PaintCheckBox(pDC, rect, nState, bHighlighted, bPressed, bEnabled);
    }
    COLORREF GridGroupText2003(CVrxPGridCtrl* pGrid) { return CVrxPVisualManager2003::QueryGridGroupTextColor(pGrid); }
};

class Look2007ControlPartsTest : public Style2007Test
{
protected:
    void SetUp() override
    {
        // The member look is constructed before SetUp runs, so its palette is loaded again once
        // the base fixture is ready. The assert stops a test whose look would only give the 2003
        // answers.
        Style2007Test::SetUp();
        look.ReloadPalette();
        ASSERT_TRUE(look.IsStyleInForce());
    }
    PartsLook look;
};

TEST_F(Look2007ControlPartsTest, SheetListLinesTakeTheSmallPanelButtonByState)
{
    struct Case
    {
        BOOL hot;
        BOOL active;
        COLORREF middle;
    };
    // The three middles differ, so a wrongly chosen state shows. Hot and active together has a
    // colour of its own; neither state simply wins.
    const Case cases[] = {
        {TRUE, FALSE, RGB(230, 238, 250)},
        {FALSE, TRUE, RGB(255, 226, 160)},
        {TRUE, TRUE, RGB(255, 200, 120)},
    };
    for (const Case& c : cases)
    {
        // A fresh bitmap for each case keeps the previous case's pixels from passing the checks
        // below.
        OffscreenBitmap line(60, 20, kBack);
        EXPECT_EQ(look.ToolbarTextHighlighted(),
                  look.PaintSheetListItem(line.Dc(), nullptr, CRect(0, 0, 60, 20), c.hot, c.active));
        EXPECT_EQ(c.middle, line.At(30, 10)) << c.hot << c.active;
        EXPECT_EQ(kBack, line.At(1, 10)) << "two pixels in at the sides";
        EXPECT_EQ(kBack, line.At(30, 0)) << "one at the top";
        // With the checks above, this fixes the inset: (2, 1) is the first painted pixel, x = 1
        // and y = 0 are still background.
        EXPECT_NE(kBack, line.At(2, 1));
    }
}

TEST_F(Look2007ControlPartsTest, ACheckBoxIsOneImageOfTheCheckStripAtItsOwnSize)
{
    struct Case
    {
        int state;
        BOOL highlighted;
        BOOL pressed;
        BOOL enabled;
        int image;
    };
    // The image is 4 * state plus 0 normal, 1 highlighted, 2 highlighted and pressed, or 3
    // disabled. State 1 highlighted and pressed gives 4 + 2 = 6; pressed without the highlight
    // counts as normal, 4 + 0 = 4; disabled beats both flags, 8 + 3 = 11.
    const Case cases[] = {
        {0, FALSE, FALSE, TRUE, 0}, {0, TRUE, FALSE, TRUE, 1}, {1, TRUE, TRUE, TRUE, 6},
        {1, FALSE, TRUE, TRUE, 4},  {2, TRUE, FALSE, TRUE, 9}, {2, TRUE, TRUE, FALSE, 11},
    };
    for (const Case& c : cases)
    {
        // A 14 x 14 image centred in 40 x 30 starts at (13, 8).
        OffscreenBitmap box(40, 30, kBack);
        look.PaintCheckBox(box.Dc(), CRect(0, 0, 40, 30), c.state, c.highlighted, c.pressed, c.enabled);
        const int k = c.image;
        // The colours carry the image number: image 6 has the centre RGB(90, 60, 120) and the edge
        // RGB(90, 100, 200), so a neighbouring image fails.
        const COLORREF centre = c.state == 0 ? RGB(235, 250 - 5 * k, 255) : RGB(30 + 10 * k, 60, 120);
        EXPECT_EQ(centre, box.At(20, 15)) << "image " << k;
        EXPECT_EQ(RGB(90, 40 + 10 * k, 200), box.At(13, 8)) << "its edge, centred";
        EXPECT_EQ(kBack, box.At(12, 15)) << "not stretched";
        EXPECT_EQ(kBack, box.At(20, 7));
    }
}

TEST_F(Look2007ControlPartsTest, CalendarAndGridGroupColoursComeFromTheStyle)
{
    CVrxPCalendarPalette palette = {};
    look.QueryCalendarPalette(nullptr, &palette);
    EXPECT_EQ(look.captionGradientDark, palette.headerBack);
    EXPECT_EQ(look.CaptionBarText(), palette.headerText);
    EXPECT_EQ(look.hotGradientBottom, palette.calendarBack);
    EXPECT_EQ(look.OutlookTextHighlighted(), palette.selectedText);
    EXPECT_EQ(RGB(187, 85, 3), palette.todayFrame) << "the 2003 look's fifth colour stays";

    const CVrxPGlobals& globals = VrxPGlobals();
    struct Case
    {
        BOOL groupRows;
        BOOL leftOffset;
        COLORREF expected;
    };
    // leftOffset matters only with groupRows set: without group rows both cases give the window
    // text colour.
    const Case cases[] = {
        {FALSE, FALSE, globals.colorWindowText},
        {FALSE, TRUE, globals.colorWindowText},
        {TRUE, TRUE, globals.colorBarText},
        {TRUE, FALSE, globals.colorShade},
    };
    CVrxPGridCtrl grid;
    for (const Case& c : cases)
    {
        grid.groupRows = c.groupRows;
        grid.leftOffset = c.leftOffset;
        EXPECT_EQ(c.expected, look.QueryGridGroupTextColor(&grid)) << c.groupRows << c.leftOffset;
    }
    EXPECT_EQ(globals.colorBarText, look.QueryGridGroupTextColor(nullptr)) << "no grid: the 2003 answer";
}

TEST_F(Look2007ControlPartsTest, AScreenThatCannotShowTheStyleGetsThe2003Drawing)
{
    // The look stops being in force at once, with no palette reload, so the depth is looked at
    // when asked.
    VrxPGlobals().bitsPerPixel = 8;
    ASSERT_FALSE(look.IsStyleInForce());
    OffscreenBitmap styled(60, 20, kBack);
    OffscreenBitmap expected(60, 20, kBack);
    const CRect rect(0, 0, 60, 20);
    EXPECT_EQ(look.SheetListItem2003(expected.Dc(), rect, TRUE, TRUE),
              look.PaintSheetListItem(styled.Dc(), nullptr, rect, TRUE, TRUE));
    // Drawn over the right part of the list line in both bitmaps, so one comparison of 60 x 20
    // pixels covers both parts.
    look.PaintCheckBox(styled.Dc(), CRect(30, 0, 50, 20), 1, TRUE, FALSE, TRUE);
    look.CheckBox2003(expected.Dc(), CRect(30, 0, 50, 20), 1, TRUE, FALSE, TRUE);
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 60; x++)
            ASSERT_EQ(expected.At(x, y), styled.At(x, y)) << x << ", " << y;
    CVrxPGridCtrl grid;
    grid.groupRows = TRUE;
    EXPECT_EQ(look.GridGroupText2003(&grid), look.QueryGridGroupTextColor(&grid));
    CVrxPCalendarPalette palette = {};
    look.QueryCalendarPalette(nullptr, &palette);
    // Under the style this field is captionGradientDark, so the value tells which palette was
    // filled in.
    EXPECT_EQ(look.faceGradientDark, palette.headerBack) << "the 2003 palette stays";
}
} // namespace
