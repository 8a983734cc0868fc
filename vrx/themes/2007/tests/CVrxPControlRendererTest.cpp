// The control renderer painting a generated strip whose regions each have
// their own colour (see tools/make_style_strips.py), probed pixel by pixel.

#include "themes/2007/CVrxPControlRenderer.h"
#include "themes/2007/CVrxPVisualManager2007.h"

#include "app/ResourceChain.h"

#include <gtest/gtest.h>

#include "themes/2007/tests/RendererTestStrip.h"
#include "themes/2007/tests/StyleTestResources.h"
#include "themes/tests/LookTheme.h"

namespace
{

// The nine regions of one image, numbered row by row from 1. Together with an image index they
// give RegionColor the pixel colour a test expects.
enum Region
{
    topLeft = 1,
    top,
    topRight,
    left,
    interior,
    right,
    bottomLeft,
    bottom,
    bottomRight
};

// Describes the first 20 x 16 image, with corners 3 wide, 3 high at the top and 4 at the bottom.
// The uneven heights are what let the tests tell a flipped strip from an upright one.
CVrxPRendererInfo StripInfo()
{
    return CVrxPRendererInfo(IDB_RENDERER_TEST_STRIP, {0, 0, 20, 16}, {3, 3, 3, 4});
}

TEST(ControlRenderer, CreateCompletesTheSidesAndInteriorFromTheCorners)
{
    CVrxPControlRenderer renderer;
    ASSERT_TRUE(renderer.Create(StripInfo()));
    const CVrxPRendererInfo& info = renderer.GetInfo();
    EXPECT_EQ(3, info.sides.left);
    EXPECT_EQ(4, info.sides.bottom);
    // The interior is what the corners leave: right is 20 - 3 = 17 and bottom is 16 - 4 = 12.
    EXPECT_EQ(CRect(3, 3, 17, 12), CRect(info.interior));

    // Creating again on the same renderer replaces the description. Flipped, the top corner is 4
    // high, so the interior runs from 4 to 16 - 3 = 13.
    ASSERT_TRUE(renderer.Create(StripInfo(), TRUE));
    EXPECT_EQ(4, renderer.GetInfo().corners.top);
    EXPECT_EQ(3, renderer.GetInfo().corners.bottom);
    EXPECT_EQ(4, renderer.GetInfo().sides.top);
    EXPECT_EQ(CRect(3, 4, 17, 13), CRect(renderer.GetInfo().interior));
}

TEST(ControlRenderer, DrawImagePlacesTheWholeImageAtItsOwnSize)
{
    CVrxPControlRenderer renderer;
    ASSERT_TRUE(renderer.Create(StripInfo()));
    struct Case
    {
        int horz, vert, image;
        CPoint topLeftPixel;
    };
    // Alignments 0, 1 and 2 mean near edge, centre and far edge. Centred, the image starts at (40
    // - 20) / 2 = 10 and (30 - 16) / 2 = 7; at the far edge it starts at 20 and 14.
    const Case cases[] = {{1, 1, 2, CPoint(10, 7)}, {0, 0, 1, CPoint(0, 0)}, {2, 2, 0, CPoint(20, 14)}};
    for (const Case& c : cases)
    {
        OffscreenBitmap canvas(40, 30, background);
        renderer.DrawImage(canvas.Dc(), CRect(0, 0, 40, 30), c.horz, c.vert, c.image);
        const CPoint at = c.topLeftPixel;
        EXPECT_EQ(RegionColor(topLeft, c.image), canvas.At(at.x, at.y)) << c.horz << "," << c.vert;
        EXPECT_EQ(RegionColor(interior, c.image), canvas.At(at.x + 10, at.y + 8)) << c.horz << "," << c.vert;
        EXPECT_EQ(RegionColor(bottomRight, c.image), canvas.At(at.x + 19, at.y + 15)) << c.horz << "," << c.vert;
        // Exactly the image's 320 pixels may differ from the background, leaving 880, which rules
        // out stretching or a second copy.
        EXPECT_EQ(40 * 30 - 20 * 16, canvas.Count(background)) << c.horz << "," << c.vert;
    }
}

// Probes sit on both sides of the region borders. Corners keep their size in the 60 x 36 target,
// so (4, 4) is the last top left pixel and (5, 5) the first interior one, while the interior ends
// at 62 - 3 = 59 across and 38 - 4 = 34 down, both exclusive.
TEST(ControlRenderer, DrawsEachRegionOfTheChosenImage)
{
    CVrxPControlRenderer renderer;
    ASSERT_TRUE(renderer.Create(StripInfo()));
    for (int nImage = 0; nImage < 3; nImage++)
    {
        OffscreenBitmap bitmap(64, 40, background);
        renderer.Draw(bitmap.Dc(), CRect(2, 2, 62, 38), nImage);
        const struct
        {
            int x, y;
            Region region;
        } probes[] = {
            {2, 2, topLeft},   {4, 4, topLeft},     {30, 2, top},         {30, 4, top},
            {61, 2, topRight}, {59, 4, topRight},   {2, 20, left},        {4, 20, left},
            {5, 5, interior},  {30, 20, interior},  {58, 33, interior},   {61, 20, right},
            {2, 37, bottomLeft}, {4, 34, bottomLeft}, {30, 34, bottom},   {30, 37, bottom},
            {61, 37, bottomRight}, {59, 34, bottomRight},
        };
        for (const auto& probe : probes)
            EXPECT_EQ(RegionColor(probe.region, nImage), bitmap.At(probe.x, probe.y))
                << "image " << nImage << " at " << probe.x << "," << probe.y;
        // The pixels just outside the target stay untouched; its right and bottom edges are
        // exclusive, so (62, 38) is already outside.
        EXPECT_EQ(background, bitmap.At(1, 1));
        EXPECT_EQ(background, bitmap.At(62, 38));
    }
}

// Unlike Draw, Paint fills only the frame of sides and corners, which is how a border can go
// around content already drawn.
TEST(ControlRenderer, PaintLeavesTheInteriorAlone)
{
    CVrxPControlRenderer renderer;
    ASSERT_TRUE(renderer.Create(StripInfo()));
    OffscreenBitmap bitmap(40, 30, background);
    renderer.Paint(bitmap.Dc(), CRect(0, 0, 40, 30), 1);
    EXPECT_EQ(background, bitmap.At(20, 15));
    EXPECT_EQ(RegionColor(top, 1), bitmap.At(20, 0));
    EXPECT_EQ(RegionColor(bottomRight, 1), bitmap.At(39, 29));
}

TEST(ControlRenderer, ADestinationSmallerThanTheCornersDrawsNothing)
{
    CVrxPControlRenderer renderer;
    ASSERT_TRUE(renderer.Create(StripInfo()));
    OffscreenBitmap bitmap(20, 20, background);
    // The target is just the corners' sum, 3 + 3 wide and 3 + 4 high, with no room for sides. Even
    // then all 400 pixels must stay background.
    renderer.Paint(bitmap.Dc(), CRect(0, 0, 6, 7), 0);
    EXPECT_EQ(400, bitmap.Count(background));
}

// Flipped, the bottom corners' 4 rows land on rows 0 to 3 and the interior starts at row 4. The
// top's 3 rows end up on rows 27 to 29, so row 26 is the last interior one.
TEST(ControlRenderer, AFlippedStripPaintsItsBottomAtTheTop)
{
    CVrxPControlRenderer renderer;
    ASSERT_TRUE(renderer.Create(StripInfo(), TRUE));
    OffscreenBitmap bitmap(40, 30, background);
    renderer.Draw(bitmap.Dc(), CRect(0, 0, 40, 30), 2);
    EXPECT_EQ(RegionColor(bottomLeft, 2), bitmap.At(0, 0));
    EXPECT_EQ(RegionColor(bottomLeft, 2), bitmap.At(0, 3));
    EXPECT_EQ(RegionColor(bottom, 2), bitmap.At(20, 3));
    EXPECT_EQ(RegionColor(interior, 2), bitmap.At(20, 4));
    EXPECT_EQ(RegionColor(top, 2), bitmap.At(20, 27));
    EXPECT_EQ(RegionColor(interior, 2), bitmap.At(20, 26));
    EXPECT_EQ(RegionColor(topRight, 2), bitmap.At(39, 29));
}

// The strip is 20 x 48: three 20 x 16 images one below the other.
TEST(ControlRenderer, TheLookCountsAStripsImagesDownAOneImageWideStripAndAcrossAWiderOne)
{
    struct Case
    {
        RECT part;
        int nImages;
    };
    // A part as wide as the strip is counted downwards: 48 / 16 = 3, 48 / 48 = 1, and 48 / 20
    // gives 2 whole images. The 10 wide part is counted across instead, 20 / 10 = 2.
    const Case cases[] = {{{0, 0, 20, 16}, 3}, {{0, 0, 20, 48}, 1}, {{0, 0, 20, 20}, 2}, {{0, 0, 10, 16}, 2}};
    for (const Case& c : cases)
    {
        CVrxPControlRenderer renderer;
        ASSERT_TRUE(renderer.Create(CVrxPRendererInfo(IDB_RENDERER_TEST_STRIP, c.part)));
        EXPECT_EQ(c.nImages, CVrxPVisualManager2007::GetRendererImageCount(renderer))
            << c.part.right << " x " << c.part.bottom;
    }
    CVrxPControlRenderer empty;
    EXPECT_EQ(0, CVrxPVisualManager2007::GetRendererImageCount(empty));
}

// Separates two ways of having no images: a strip that cannot be found makes Create fail, while a
// description that names none succeeds. Drawing after the failure must leave the canvas as it was.
TEST(ControlRenderer, AMissingStripIsReportedAndPaintsNothing)
{
    CVrxPControlRenderer renderer;
    EXPECT_FALSE(renderer.Create(CVrxPRendererInfo(IDB_MISSING_STRIP, {0, 0, 20, 16}, {3, 3, 3, 3})));
    EXPECT_FALSE(renderer.HasImages());
    OffscreenBitmap bitmap(20, 20, background);
    renderer.Draw(bitmap.Dc(), CRect(0, 0, 20, 20), 0);
    EXPECT_EQ(400, bitmap.Count(background));

    // No strip named: created, and nothing to paint.
    EXPECT_TRUE(renderer.Create(CVrxPRendererInfo(0, {0, 0, 20, 16})));
    EXPECT_FALSE(renderer.HasImages());
}

// A colour change reloads the strip; a strip no module of the resource
// chain holds any more cannot come back, and the renderer says so.
TEST(ControlRenderer, ReloadAnswersWhetherTheStripCameBack)
{
    CVrxPControlRenderer renderer;
    EXPECT_FALSE(renderer.Reload()) << "no strip";
    ASSERT_TRUE(renderer.Create(StripInfo()));
    EXPECT_TRUE(renderer.Reload());
    const HINSTANCE hResources = AfxGetResourceHandle();
    // Points resource lookup at a module without the strip, so the reload has to fail.
    AfxSetResourceHandle(::GetModuleHandle("kernel32.dll"));
    const BOOL bReloaded = renderer.Reload();
    // Put back before the result is checked, which is why that result is kept in a variable. The
    // last reload then shows that a failed one does not lose the strip's description.
    AfxSetResourceHandle(hResources);
    EXPECT_FALSE(bReloaded);
    EXPECT_TRUE(renderer.Reload()) << "the chain restored";
}

TEST(ControlRenderer, CleanUpReturnsToTheEmptyDescription)
{
    CVrxPControlRenderer renderer;
    CVrxPRendererInfo info = StripInfo();
    // A transparent colour other than the default, so the checks after CleanUp can see it being
    // reset in both the description and the images.
    info.transparentColor = RGB(20, 40, 0x80);
    ASSERT_TRUE(renderer.Create(info));
    EXPECT_EQ(RGB(20, 40, 0x80), renderer.GetImages().GetTransparentColor());
    renderer.CleanUp();
    EXPECT_FALSE(renderer.HasImages());
    EXPECT_EQ(0, renderer.GetInfo().bitmapId);
    EXPECT_EQ(CVrxPRendererInfo::noTransparentColor, renderer.GetInfo().transparentColor);
    EXPECT_EQ(static_cast<COLORREF>(-1), renderer.GetImages().GetTransparentColor());
}

} // namespace
