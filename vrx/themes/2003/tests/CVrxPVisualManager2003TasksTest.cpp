// Task group captions and the planner's shaded background in the 2003 look
// (gradients) and the XP look (tints), probed in an off-screen bitmap.

#include "themes/2003/CVrxPVisualManager2003.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/VrxPNoColor.h"
#include "gdi/CDC.h"
#include "panes/navigation/CTasksPaneGroupItem.h"

#include <gtest/gtest.h>

#include "themes/tests/LookTestBackground.h"
#include "themes/tests/LookTheme.h"

namespace
{
class Look2003TasksTest : public LookThemeTest
{
protected:
    void SetUp() override
    {
        LookThemeTest::SetUp();
        ASSERT_TRUE(CVrxPMenuGlyphs::EnsureLoaded());
        UseTheme(L"", L"");
        Reload(look);
        xp.ReloadPalette();
    }

    CVrxPVisualManager2003 look{TRUE};
    CVrxPVisualManagerXP xp{TRUE};
};

// The caption runs from its left colour to its right one, with the top-left
// corner cut round; a special group has its own pair.
TEST_F(Look2003TasksTest, GroupCaptionsAreLeftToRightGradientsWithARoundCorner)
{
    CTasksPaneGroupItem group;
    group.captionRect = CRect(0, 0, 120, 24);
    for (const BOOL bSpecial : {FALSE, TRUE})
    {
        group.special = bSpecial;
        OffscreenBitmap bitmap(120, 24, kBack);
        look.PaintTaskGroupCaption(bitmap.Dc(), &group, FALSE, FALSE, FALSE);
        const COLORREF left = bSpecial ? look.specialGroupBottomColor : look.normalCaptionLeftColor;
        const COLORREF right = bSpecial ? look.specialGroupTopColor : look.normalCaptionRightColor;
        EXPECT_TRUE(Near(left, bitmap.At(0, 20), 4)) << bSpecial << std::hex << " " << bitmap.At(0, 20);
        EXPECT_TRUE(Near(right, bitmap.At(119, 20), 4)) << bSpecial << std::hex << " " << bitmap.At(119, 20);
        EXPECT_EQ(kBack, bitmap.At(0, 0)) << "the rounded corner";
        EXPECT_EQ(kBack, bitmap.At(1, 1));
        EXPECT_NE(kBack, bitmap.At(4, 0));
    }
    // The XP look's plain caption draws no fill there.
    OffscreenBitmap flat(120, 24, kBack);
    xp.PaintTaskGroupCaption(flat.Dc(), &group, FALSE, FALSE, FALSE);
    EXPECT_EQ(kBack, flat.At(119, 20));
}

// A collapsible caption's glyph box sits at the right; a hot one is framed
// light at the top-left and in the bar shadow at the bottom-right.
TEST_F(Look2003TasksTest, ACollapsibleCaptionHasItsGlyphBoxAtTheRight)
{
    CTasksPaneGroupItem group;
    group.name = "Files";
    group.captionRect = CRect(0, 0, 120, 24);
    OffscreenBitmap bitmap(120, 24, kBack);
    look.PaintTaskGroupCaption(bitmap.Dc(), &group, TRUE, FALSE, TRUE);
    const CSize glyph = CVrxPMenuGlyphs::GetImageSize();
    const int nLeft = 120 - (glyph.cx + 1) / 2 - 12;
    const int nTop = 24 - (glyph.cy + 1) / 2 - 12;
    EXPECT_EQ(VrxPGlobals().colorWindow, bitmap.At(nLeft, nTop + 1));
    EXPECT_EQ(VrxPGlobals().colorBarShade, bitmap.At(nLeft + glyph.cx - 1, nTop + glyph.cy - 2));
}

// A caption's name keeps the look's own colour where it reads on the
// caption, black or white where it would hardly show; a colour the group
// was given is its own.
TEST_F(Look2003TasksTest, ACaptionsNameReadsOnItsGradient)
{
    const COLORREF pale = RGB(212, 212, 212);
    const COLORREF paleBlue = RGB(50, 150, 250);
    const struct
    {
        const char* name;
        BOOL special;
        COLORREF left;
        COLORREF right;
        COLORREF lookInk;
        COLORREF groupInk;
        COLORREF seen;
    } cases[] = {
        {"special, pale border colour on a light caption", TRUE, RGB(240, 240, 240), RGB(255, 255, 255), pale,
         VrxPNoColor, RGB(0, 0, 0)},
        {"special, white on a dark caption", TRUE, RGB(10, 36, 106), RGB(40, 80, 160), RGB(255, 255, 255),
         VrxPNoColor, RGB(255, 255, 255)},
        {"special, pale on a caption dark at one end only", TRUE, RGB(10, 36, 106), RGB(250, 250, 250), pale,
         VrxPNoColor, RGB(0, 0, 0)},
        {"normal, light selection colour on a light caption", FALSE, RGB(239, 239, 239), RGB(250, 250, 250), paleBlue,
         VrxPNoColor, RGB(0, 0, 0)},
        {"normal, navy selection colour", FALSE, RGB(239, 239, 239), RGB(250, 250, 250), RGB(10, 36, 106),
         VrxPNoColor, RGB(10, 36, 106)},
        {"the group's own pale colour", TRUE, RGB(240, 240, 240), RGB(255, 255, 255), pale, RGB(200, 200, 200),
         RGB(200, 200, 200)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.special)
        {
            look.specialGroupBottomColor = c.left;
            look.specialGroupTopColor = c.right;
            look.groupBorderColor = c.lookInk;
        }
        else
        {
            look.normalCaptionLeftColor = c.left;
            look.normalCaptionRightColor = c.right;
            VrxPGlobals().colorSelection = c.lookInk;
        }
        CTasksPaneGroupItem group;
        group.name = "WWWWWW";
        group.special = c.special;
        group.hotTextColor = c.groupInk;
        group.captionRect = CRect(0, 0, 160, 24);
        OffscreenBitmap bitmap(160, 24, kBack);
        look.PaintTaskGroupCaption(bitmap.Dc(), &group, TRUE, FALSE, TRUE);
        EXPECT_GT(bitmap.Count(c.seen), 20) << std::hex << c.seen;
        // Only a smoothed letter's edge may pass through the look's colour.
        if (c.seen != c.lookInk && c.groupInk == VrxPNoColor)
        {
            EXPECT_LT(bitmap.Count(c.lookInk), 10) << std::hex << c.lookInk;
        }
    }
}

TEST_F(Look2003TasksTest, AShadedPlannerBackgroundAndItsLine)
{
    const COLORREF face = VrxPGlobals().colorFace;
    OffscreenBitmap gradient(60, 30, kBack);
    EXPECT_EQ(VrxPGlobals().colorButtonText,
              look.PaintPlannerBackground(gradient.Dc(), nullptr, CRect(0, 0, 60, 30), TRUE, FALSE, FALSE));
    EXPECT_EQ(kBack, gradient.At(30, 0)) << "one pixel in";
    EXPECT_TRUE(Near(face, gradient.At(30, 1), 4)) << std::hex << gradient.At(30, 1);
    EXPECT_TRUE(Near(look.headerColor, gradient.At(30, 28), 4)) << std::hex << gradient.At(30, 28);
    EXPECT_EQ(PenColor(look.headerPen), gradient.At(30, 29));

    OffscreenBitmap tint(60, 30, kBack);
    EXPECT_EQ(VrxPGlobals().colorButtonText,
              xp.PaintPlannerBackground(tint.Dc(), nullptr, CRect(0, 0, 60, 30), TRUE, FALSE, FALSE));
    EXPECT_EQ(xp.highlightColor, tint.At(30, 1));
    EXPECT_EQ(xp.highlightColor, tint.At(30, 28));
    EXPECT_EQ(xp.highlightFrameColor, tint.At(30, 29));

    // Not shaded: both leave it to the base look, which fills with the face
    // brush one pixel in and answers the button text.
    LOGBRUSH faceBrush = {};
    ::GetObject(VrxPGlobals().brushFace.GetSafeHandle(), sizeof(faceBrush), &faceBrush);
    for (CVrxPVisualManager* pLook : {static_cast<CVrxPVisualManager*>(&look), static_cast<CVrxPVisualManager*>(&xp)})
    {
        OffscreenBitmap plain(60, 30, kBack);
        EXPECT_EQ(VrxPGlobals().colorButtonText,
                  pLook->PaintPlannerBackground(plain.Dc(), nullptr, CRect(0, 0, 60, 30), FALSE, FALSE, FALSE));
        EXPECT_EQ(kBack, plain.At(0, 10));
        EXPECT_EQ(faceBrush.lbColor, plain.At(30, 10));
    }
}

// The planner's shaded background, header bar, time area and grid colour
// are the 2003 look's only in rich mode; with 256 colours they are the XP
// look's.
TEST_F(Look2003TasksTest, ThePlannerRowsTakeTheXPBodyOutsideRichMode)
{
    const CRect rect(0, 0, 60, 30);
    using Operation = COLORREF (*)(CVrxPVisualManager2003&, CDC*, const CRect&, bool bXP);
    const struct
    {
        const char* name;
        Operation operation;
    } cases[] = {
        {"shaded background",
         [](CVrxPVisualManager2003& l, CDC* pDC, const CRect& r, bool bXP) {
             return bXP ? l.CVrxPVisualManagerXP::PaintPlannerBackground(pDC, nullptr, r, TRUE, FALSE, FALSE)
                        : l.PaintPlannerBackground(pDC, nullptr, r, TRUE, FALSE, FALSE);
         }},
        {"header bar",
         [](CVrxPVisualManager2003& l, CDC* pDC, const CRect& r, bool bXP) {
             bXP ? l.CVrxPVisualManagerXP::PaintPlannerHeaderBar(pDC, nullptr, r)
                 : l.PaintPlannerHeaderBar(pDC, nullptr, r);
             return COLORREF(0);
         }},
        {"time area",
         [](CVrxPVisualManager2003& l, CDC* pDC, const CRect& r, bool bXP) {
             bXP ? l.CVrxPVisualManagerXP::PaintPlannerTimeArea(pDC, nullptr, r, FALSE)
                 : l.PaintPlannerTimeArea(pDC, nullptr, r, FALSE);
             return COLORREF(0);
         }},
        {"grid colour",
         [](CVrxPVisualManager2003& l, CDC* pDC, const CRect& r, bool bXP) {
             const COLORREF color = bXP ? l.CVrxPVisualManagerXP::QueryPlannerGridColor(nullptr, 1, 0)
                                        : l.QueryPlannerGridColor(nullptr, 1, 0);
             pDC->FillSolidRect(&r, color);
             return color;
         }},
    };
    const auto sameAsXP = [&](const Operation operation) {
        OffscreenBitmap own(60, 30, kBack);
        OffscreenBitmap xpBody(60, 30, kBack);
        if (operation(look, own.Dc(), rect, false) != operation(look, xpBody.Dc(), rect, true))
            return false;
        for (int y = 0; y < 30; y++)
            for (int x = 0; x < 60; x++)
                if (own.At(x, y) != xpBody.At(x, y))
                    return false;
        return true;
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        VrxPGlobals().bitsPerPixel = 32;
        ASSERT_TRUE(CVrxPVisualManager2003::IsRichColor());
        EXPECT_FALSE(sameAsXP(c.operation)) << "rich mode: the 2003 look's own";
        VrxPGlobals().bitsPerPixel = 8;
        EXPECT_TRUE(sameAsXP(c.operation)) << "256 colours: the XP look's";
    }
}
} // namespace
