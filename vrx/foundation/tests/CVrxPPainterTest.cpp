/*
 * Checks colour arithmetic and drawing of CVrxPPainter against exact or bounded pixel values. The
 * colour functions run as a table of named cases, while each drawing test paints on canvases of
 * its own through a temporary painter and then reads pixels back or counts those of one colour.
 * Grounds are often picked to differ from the painted colours, so that gaps show. One test turns
 * on the global VrxPAlphaDrawing and has to set it back to 0, since later tests would see it.
 */
#include "foundation/CVrxPPainter.h"

#include "TestCanvas.h"
#include "TestColours.h"

#include <gtest/gtest.h>

namespace
{
const COLORREF black = RGB(0, 0, 0);

// The result is computed while the table is built, so the test body only compares two finished
// colours and prints the name.
struct ColorCase
{
    const char* name;
    COLORREF result;
    COLORREF expected;
};

class ColorArithmetic : public ::testing::TestWithParam<ColorCase>
{
};

TEST_P(ColorArithmetic, GivesTheExpectedColour)
{
    EXPECT_EQ(GetParam().expected, GetParam().result) << GetParam().name;
}

// Rounding differs between the functions and is fixed here: 255 * 0.5 = 127.5 becomes 127 in
// BlendColors and ColorFromHLS but 128 in ColorFromHSV. ScaleColor gives 128 * 150 / 100 = 192 and
// stops at 255 for 192 * 2. Black is a special case of ScaleColorChannels: a factor of 1.2 lifts
// it to 255 * 0.2 = 51, whereas 3 times 2.0 is simply 6.
INSTANTIATE_TEST_SUITE_P(
    CVrxPPainter, ColorArithmetic,
    ::testing::Values(
        ColorCase{"ScaleColor 150", CVrxPPainter::ScaleColor(RGB(128, 128, 128), 150), RGB(192, 192, 192)},
        ColorCase{"ScaleColor caps at 255", CVrxPPainter::ScaleColor(RGB(192, 192, 192), 200), white},
        ColorCase{"ScaleColorChannels lifts black", CVrxPPainter::ScaleColorChannels(black, 1.2, 1.2, 1.2),
                  RGB(51, 51, 51)},
        ColorCase{"ScaleColorChannels rounds", CVrxPPainter::ScaleColorChannels(RGB(100, 10, 3), 0.5, 1.0, 2.0),
                  RGB(50, 10, 6)},
        ColorCase{"BlendColors half", CVrxPPainter::BlendColors(white, black, 50), RGB(127, 127, 127)},
        ColorCase{"ColorFromHLS red", CVrxPPainter::ColorFromHLS(0, 0.5, 1), red},
        ColorCase{"ColorFromHLS green", CVrxPPainter::ColorFromHLS(1.0 / 3, 0.5, 1), RGB(0, 255, 0)},
        ColorCase{"ColorFromHLS grey truncates", CVrxPPainter::ColorFromHLS(0.7, 0.5, 0), RGB(127, 127, 127)},
        ColorCase{"ColorFromHLSDegrees red", CVrxPPainter::ColorFromHLSDegrees(0, 0.5, 1), red},
        ColorCase{"ColorFromHLSDegrees blue", CVrxPPainter::ColorFromHLSDegrees(240, 0.5, 1), RGB(0, 0, 255)},
        ColorCase{"ColorFromHSV green", CVrxPPainter::ColorFromHSV(120, 1, 1), RGB(0, 255, 0)},
        ColorCase{"ColorFromHSV grey rounds", CVrxPPainter::ColorFromHSV(33, 0, 0.5), RGB(128, 128, 128)},
        ColorCase{"ColorFromHSV sector 5", CVrxPPainter::ColorFromHSV(300, 1, 1), RGB(255, 0, 255)},
        ColorCase{"MixColorsHSV without weights", CVrxPPainter::MixColorsHSV(red, white, 1.0, 0, 0), black},
        ColorCase{"MixColorsHSV takes the value of B", CVrxPPainter::MixColorsHSV(red, RGB(128, 0, 0), 1.0, 1, 1),
                  RGB(128, 0, 0)}),
    [](const ::testing::TestParamInfo<ColorCase>& info) {
        // Test names may hold only letters, digits and underscores, so "BlendColors half" becomes
        // "BlendColors_half". Case names must still differ after this replacement.
        std::string name = info.param.name;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(CVrxPPainter, HsvOfBlackAndGrey)
{
    double h, s, v;
    CVrxPPainter::ColorToHSV(black, h, s, v);
    EXPECT_EQ(-1, h);
    EXPECT_EQ(0, s);
    CVrxPPainter::ColorToHSV(RGB(128, 128, 128), h, s, v);
    // Grey reports hue 60 and black -1, though neither has any saturation. Code that looks for
    // colours without a hue cannot rely on -1 alone.
    EXPECT_EQ(60, h);
    EXPECT_EQ(0, s);
}

TEST(CVrxPPainter, HlsRoundTrip)
{
    for (COLORREF color : {RGB(255, 0, 0), RGB(10, 200, 30), RGB(90, 90, 200), RGB(250, 240, 10)})
    {
        double h, s, l;
        CVrxPPainter::ColorToHLS(color, h, s, l);
        // Mind the order: ColorToHLS hands back saturation before lightness, while ColorFromHLS
        // takes lightness before saturation.
        const COLORREF back = CVrxPPainter::ColorFromHLS(h, l, s);
        // Truncation on the way back can cost one step per channel, hence the tolerance of 1.
        EXPECT_NEAR(GetRValue(color), GetRValue(back), 1);
        EXPECT_NEAR(GetGValue(color), GetGValue(back), 1);
        EXPECT_NEAR(GetBValue(color), GetBValue(back), 1);
    }
}

TEST(CVrxPPainter, BandedGradientNeverReachesTheEndColour)
{
    TestCanvas canvas(64, 4, red);
    CVrxPPainter(canvas.DC()).PaintGradient(CRect(0, 0, 64, 4), black, white, FALSE);
    EXPECT_EQ(black, canvas.Pixel(0, 1));
    // Column x lies x / 64 of the way to white: 255 * 63 / 64 gives 251 and 255 * 32 / 64 gives
    // 127. A full 64 / 64 is not reached, so white itself is absent.
    EXPECT_EQ(RGB(251, 251, 251), canvas.Pixel(63, 1));
    EXPECT_EQ(RGB(127, 127, 127), canvas.Pixel(32, 1));
    EXPECT_EQ(0, canvas.Count(CRect(0, 0, 64, 4), white));
}

TEST(CVrxPPainter, VerticalGradientCoversEveryRowOfALowRectangle)
{
    TestCanvas canvas(4, 10, red);
    CVrxPPainter(canvas.DC()).PaintGradient(CRect(0, 0, 4, 10), black, white, TRUE);
    // The red ground shows any row that the bands skip when there are only ten rows to share.
    EXPECT_EQ(0, canvas.Count(CRect(0, 0, 4, 10), red));
    // The start colour is at the bottom.
    for (int y = 1; y < 10; y++)
        EXPECT_GT(GetRValue(canvas.Pixel(1, y - 1)), GetRValue(canvas.Pixel(1, y)));
}

TEST(CVrxPPainter, FlatBandsAboveAHundredPercentLeaveNoGradient)
{
    TestCanvas canvas(100, 2, red);
    CVrxPPainter(canvas.DC()).PaintGradient(CRect(0, 0, 100, 2), black, white, FALSE, 60, 50);
    // The flat parts ask for 60 and 50 percent of 100 columns. Black gets columns 0 to 59, white
    // the last 20, and columns 60 to 79 keep the red ground.
    EXPECT_EQ(60, canvas.Count(CRect(0, 0, 100, 1), black));
    EXPECT_EQ(20, canvas.Count(CRect(0, 0, 100, 1), white));
    EXPECT_EQ(20, canvas.Count(CRect(60, 0, 80, 1), red));
}

TEST(CVrxPPainter, AlphaDrawingGivesTheSameGradient)
{
    TestCanvas plain(64, 8), buffered(64, 8);
    CVrxPPainter(plain.DC()).PaintGradient(CRect(0, 0, 64, 8), RGB(10, 20, 30), RGB(200, 100, 50), TRUE, 10, 10);
    VrxPAlphaDrawing = 1;
    // The corners are given in reverse, so the match also shows that the rectangle is normalized
    // before painting.
    CVrxPPainter(buffered.DC()).PaintGradient(CRect(64, 8, 0, 0), RGB(10, 20, 30), RGB(200, 100, 50), TRUE, 10, 10);
    // Reset before the comparison, so the tests that follow draw the plain way again.
    VrxPAlphaDrawing = 0;
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 64; x += 7)
            EXPECT_EQ(plain.Pixel(x, y), buffered.Pixel(x, y));
}

TEST(CVrxPPainter, SplitGradientStartsEachHalfWithItsColour)
{
    TestCanvas canvas(100, 2);
    // At 30 percent of 100 columns the seam lies between columns 29 and 30: black to red on the
    // left, blue to white on the right.
    CVrxPPainter(canvas.DC()).PaintGradientSplit(CRect(0, 0, 100, 2), black, red, RGB(0, 0, 255), white, FALSE, 30);
    // The first bands of a narrow part are empty: each part starts a few
    // steps into its gradient.
    EXPECT_LT(GetRValue(canvas.Pixel(0, 0)), 10);
    EXPECT_GT(GetRValue(canvas.Pixel(29, 0)), 240);
    EXPECT_LT(GetRValue(canvas.Pixel(30, 0)), 10);
    EXPECT_GT(GetBValue(canvas.Pixel(30, 0)), 250);
    EXPECT_GT(GetRValue(canvas.Pixel(99, 0)), 240);
}

TEST(CVrxPPainter, DirectionalGradientRunsAcrossTheDiagonal)
{
    TestCanvas canvas(40, 40, red);
    CVrxPPainter(canvas.DC()).PaintDirectionalGradient(CRect(0, 0, 40, 40), black, white, 45);
    EXPECT_EQ(0, canvas.Count(CRect(0, 0, 40, 40), red));
    EXPECT_LT(GetRValue(canvas.Pixel(0, 0)), 16);
    EXPECT_GT(GetRValue(canvas.Pixel(39, 39)), 235);
    EXPECT_LT(GetRValue(canvas.Pixel(10, 10)), GetRValue(canvas.Pixel(30, 30)));
}

TEST(CVrxPPainter, RingGradientRefusesSmallRectangles)
{
    TestCanvas canvas(10, 10);
    // A width of 4 is refused even though the height of 10 is larger.
    EXPECT_FALSE(CVrxPPainter(canvas.DC()).PaintRingGradient(CRect(0, 0, 4, 10), black, white, -1));
}

// The right end of a pill lies one column past its rectangle; that point is
// dropped instead of landing on the next row of the buffer.
TEST(CVrxPPainter, RingGradientStaysInsideItsRectangle)
{
    TestCanvas canvas(60, 40);
    const COLORREF ring = RGB(0, 0, 200);
    // Starting at angle 0, the first point is that right end.
    ASSERT_TRUE(CVrxPPainter(canvas.DC()).PaintRingGradient(CRect(10, 10, 50, 30), black, white, ring, 0, 1));
    EXPECT_EQ(ring, canvas.Pixel(49, 20));
    // In a buffer of 40 columns, column 40 of one row is the same element as column 0 of the next,
    // which is x = 10 on the canvas. With rows stored from the bottom up, the row after 20 is 19.
    EXPECT_EQ(white, canvas.Pixel(10, 19));
    EXPECT_EQ(0, canvas.Count(CRect(50, 0, 60, 40), ring));
    EXPECT_GT(canvas.Count(CRect(10, 10, 50, 30), ring), 60);
}

TEST(CVrxPPainter, DropShadeOfDepthZeroDrawsNothing)
{
    TestCanvas canvas(50, 50);
    EXPECT_TRUE(CVrxPPainter(canvas.DC()).PaintDropShade(CRect(10, 10, 30, 30), 0));
    EXPECT_EQ(50 * 50, canvas.Count(CRect(0, 0, 50, 50), white));
}

TEST(CVrxPPainter, DropShadeDarkensRightAndBelowOnly)
{
    TestCanvas canvas(50, 50);
    ASSERT_TRUE(CVrxPPainter(canvas.DC()).PaintDropShade(CRect(10, 10, 30, 30), 4));
    EXPECT_EQ(20 * 20, canvas.Count(CRect(10, 10, 30, 30), white));
    // The shade does not begin level with the top edge: beside the uppermost rows the ground stays
    // clear.
    EXPECT_EQ(white, canvas.Pixel(31, 11));
    EXPECT_NE(white, canvas.Pixel(30, 20));
    EXPECT_NE(white, canvas.Pixel(20, 30));
    // The shade is darkest against the rectangle and fades outwards. With depth 4 it takes columns
    // 30 to 33, so column 35 is outside.
    EXPECT_LT(GetRValue(canvas.Pixel(30, 20)), GetRValue(canvas.Pixel(33, 20)));
    EXPECT_EQ(white, canvas.Pixel(35, 20));
    EXPECT_EQ(white, canvas.Pixel(8, 20));
}

TEST(CVrxPPainter, DropShadeOnTheLeftIsTheMirrorImage)
{
    TestCanvas right(50, 50), left(50, 50);
    CVrxPPainter(right.DC()).PaintDropShade(CRect(10, 10, 30, 30), 4);
    CVrxPPainter(left.DC()).PaintDropShade(CRect(20, 10, 40, 30), 4, 100, 75, nullptr, nullptr, -1, FALSE);
    // Column 10 + i on the right matches 39 - i on the left. The 24 columns are the 20 of the
    // rectangle and 4 of shade: x = 30 pairs with 19, and x = 33 with 16.
    for (int y = 10; y < 34; y++)
        for (int i = 0; i < 24; i++)
            EXPECT_EQ(right.Pixel(10 + i, y), left.Pixel(39 - i, y));
}

// A shade painted after a larger, deeper one on another ground (and
// another on the left) is the same as the first time: nothing of the
// earlier shades comes along.
TEST(CVrxPPainter, DropShadesOneAfterAnotherKeepToTheirOwnGround)
{
    const CRect rect(10, 12, 30, 27);
    TestCanvas first(50, 50), large(120, 120, RGB(0, 0, 255)), again(50, 50);
    for (int x = 0; x < 50; x++)
    {
        // Every column has its own green value, up to 4 * 49 = 196, so ground carried over from
        // another place or canvas would show as a difference.
        first.DC().FillSolidRect(x, 0, 1, 50, RGB(255, 4 * x, 200));
        again.DC().FillSolidRect(x, 0, 1, 50, RGB(255, 4 * x, 200));
    }
    ASSERT_TRUE(CVrxPPainter(first.DC()).PaintDropShade(rect, 5));
    ASSERT_TRUE(CVrxPPainter(large.DC()).PaintDropShade(CRect(20, 20, 100, 90), 8, 100, 60));
    ASSERT_TRUE(CVrxPPainter(large.DC()).PaintDropShade(CRect(40, 5, 70, 15), 3, 100, 75, nullptr, nullptr,
                                                        RGB(0, 255, 0), FALSE));
    ASSERT_TRUE(CVrxPPainter(again.DC()).PaintDropShade(rect, 5));
    int nShaded = 0;
    for (int y = 0; y < 50; y++)
        for (int x = 0; x < 50; x++)
        {
            EXPECT_EQ(first.Pixel(x, y), again.Pixel(x, y)) << x << "," << y;
            nShaded += first.Pixel(x, y) != RGB(255, 4 * x, 200);
        }
    // Two canvases would also agree if nothing had been drawn, so a minimum of shaded pixels is
    // required.
    EXPECT_GT(nShaded, 100);
}

TEST(CVrxPPainter, SecondDropShadeComesFromTheCaches)
{
    CBitmap bottom, side;
    TestCanvas first(60, 60), second(60, 60);
    CRect rect(10, 10, 40, 40);
    ASSERT_TRUE(CVrxPPainter(first.DC()).PaintDropShade(rect, 5, 100, 75, &bottom, &side));
    ASSERT_NE(nullptr, bottom.GetSafeHandle());
    ASSERT_NE(nullptr, side.GetSafeHandle());
    // Blue replaces the white ground before the second shade. The strips still match the first
    // canvas, because the cached bitmaps already contain the ground they were made on and are not
    // mixed anew.
    second.Fill(RGB(0, 0, 255));
    ASSERT_TRUE(CVrxPPainter(second.DC()).PaintDropShade(rect, 5, 100, 75, &bottom, &side));
    // Columns 40 to 44 are the side strip; row 42 below stands for the bottom strip.
    for (int y = 10; y < 45; y++)
        for (int x = 40; x < 45; x++)
            EXPECT_EQ(first.Pixel(x, y), second.Pixel(x, y));
    for (int x = 10; x < 45; x++)
        EXPECT_EQ(first.Pixel(x, 42), second.Pixel(x, 42));
}

TEST(CVrxPPainter, LightenAtAHundredChangesNothing)
{
    TestCanvas canvas(10, 10, RGB(64, 64, 64));
    EXPECT_TRUE(CVrxPPainter(canvas.DC()).LightenRect(CRect(0, 0, 10, 10), 100));
    EXPECT_EQ(100, canvas.Count(CRect(0, 0, 10, 10), RGB(64, 64, 64)));
}

TEST(CVrxPPainter, LightenSkipsTheTransparentColour)
{
    TestCanvas canvas(10, 10, RGB(64, 64, 64));
    canvas.DC().FillSolidRect(0, 0, 5, 10, RGB(255, 0, 255));
    EXPECT_TRUE(CVrxPPainter(canvas.DC()).LightenRect(CRect(0, 0, 10, 10), 150, RGB(255, 0, 255)));
    EXPECT_EQ(RGB(255, 0, 255), canvas.Pixel(1, 1));
    // 64 * 150 / 100 = 96, while the magenta half, passed as the transparent colour, keeps its
    // value.
    EXPECT_EQ(RGB(96, 96, 96), canvas.Pixel(7, 7));
}

TEST(CVrxPPainter, LightenRefusesABlendAboveAHundred)
{
    TestCanvas canvas(10, 10, RGB(64, 64, 64));
    // With a blend colour the percentage is the share of the old colour and not a brightness, so
    // it cannot exceed 100. At 50 the result is (64 + 255) / 2 = 159.5, which comes out as 160.
    EXPECT_FALSE(CVrxPPainter(canvas.DC()).LightenRect(CRect(0, 0, 10, 10), 120, -1, 0, white));
    EXPECT_TRUE(CVrxPPainter(canvas.DC()).LightenRect(CRect(0, 0, 10, 10), 50, -1, 0, white));
    EXPECT_EQ(RGB(160, 160, 160), canvas.Pixel(3, 3));
}

TEST(CVrxPPainter, DesaturateGreysAndMixesTowardsTheBlendColour)
{
    TestCanvas canvas(10, 10, red);
    EXPECT_TRUE(CVrxPPainter(canvas.DC()).DesaturateRect(CRect(0, 0, 10, 10), -1, -1, white));
    // Halfway between grey 127, the lightness of pure red, and white 255.
    EXPECT_EQ(RGB(191, 191, 191), canvas.Pixel(5, 5));
}

TEST(CVrxPPainter, VerticalFlipSwapsTheRows)
{
    TestCanvas canvas(3, 4);
    const COLORREF rows[4] = {RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3), RGB(4, 4, 4)};
    for (int y = 0; y < 4; y++)
        canvas.DC().FillSolidRect(0, y, 3, 1, rows[y]);
    CVrxPPainter(canvas.DC()).FlipRect(CRect(0, 0, 3, 4), FALSE);
    for (int y = 0; y < 4; y++)
        EXPECT_EQ(rows[3 - y], canvas.Pixel(1, y));
}

TEST(CVrxPPainter, FlipOutsideTheClipBoxDoesNothing)
{
    TestCanvas canvas(6, 2);
    canvas.DC().FillSolidRect(0, 0, 3, 2, black);
    canvas.DC().IntersectClipRect(0, 0, 5, 2);
    // The rectangle is 6 wide but the clip box only 5, so it is left as it was instead of being
    // flipped in part.
    CVrxPPainter(canvas.DC()).FlipRect(CRect(0, 0, 6, 2), TRUE);
    EXPECT_EQ(black, canvas.Pixel(0, 0));
    CVrxPPainter(canvas.DC()).FlipRect(CRect(0, 0, 4, 2), TRUE);
    // Columns 0 to 3 were black, black, black, white. Flipped, the white one moves to column 0 and
    // column 3 turns black.
    EXPECT_EQ(black, canvas.Pixel(3, 0));
    EXPECT_EQ(white, canvas.Pixel(0, 0));
}

TEST(CVrxPPainter, LineIncludesBothEnds)
{
    TestCanvas canvas(20, 20);
    // The rectangle serves as two end points, (2, 2) and (10, 5), and is not an area here.
    CVrxPPainter(canvas.DC()).StrokeLine(CRect(2, 2, 10, 5), red);
    EXPECT_EQ(red, canvas.Pixel(2, 2));
    EXPECT_EQ(red, canvas.Pixel(10, 5));
    // One pixel for each column from 2 to 10 makes 9; leaving out the last point, as LineTo does,
    // would give 8.
    EXPECT_EQ(9, canvas.Count(CRect(0, 0, 20, 20), red));
}

TEST(CVrxPPainter, RectangleWithBorderAndFill)
{
    TestCanvas canvas(20, 20);
    CVrxPPainter(canvas.DC()).StrokeRect(CRect(2, 2, 12, 8), red, black);
    EXPECT_EQ(black, canvas.Pixel(2, 2));
    // Right and bottom are exclusive, so the border's last pixel is (11, 7) and (12, 8) remains
    // ground.
    EXPECT_EQ(black, canvas.Pixel(11, 7));
    EXPECT_EQ(red, canvas.Pixel(5, 5));
    EXPECT_EQ(white, canvas.Pixel(12, 8));
}

TEST(CVrxPPainter, FilledRectangleWithoutBorderHasNoFrame)
{
    TestCanvas canvas(20, 20);
    CVrxPPainter(canvas.DC()).StrokeRect(CRect(2, 2, 12, 8), red);
    // All 10 * 6 = 60 pixels carry the fill colour, the edge included.
    EXPECT_EQ(60, canvas.Count(CRect(0, 0, 20, 20), red));
}

TEST(CVrxPPainter, EllipseFillsItsMiddleAndLeavesItsCorners)
{
    TestCanvas canvas(30, 30);
    // An odd side of 21 puts the centre exactly on pixel 10 and the last column at 20.
    CVrxPPainter(canvas.DC()).StrokeEllipse(CRect(0, 0, 21, 21), red, black);
    EXPECT_EQ(red, canvas.Pixel(10, 10));
    EXPECT_EQ(white, canvas.Pixel(0, 0));
    EXPECT_EQ(white, canvas.Pixel(20, 20));
    EXPECT_EQ(black, canvas.Pixel(10, 0));
    EXPECT_EQ(black, canvas.Pixel(0, 10));
    EXPECT_EQ(white, canvas.Pixel(25, 10));
}

TEST(CVrxPPainter, EllipseWithNeitherColourDrawsNothing)
{
    TestCanvas canvas(10, 10);
    // For both fill and border -1 stands for no colour.
    CVrxPPainter(canvas.DC()).StrokeEllipse(CRect(0, 0, 10, 10), -1, -1);
    EXPECT_EQ(100, canvas.Count(CRect(0, 0, 10, 10), white));
}
} // namespace
