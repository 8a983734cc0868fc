// The 2007 look's ribbon progress bar with the renderer test strip standing
// for each of its four strips (corners 3, 3, 3, 4; region colours
// RGB(20 × region, 40 + 40 × image, 0x80)): the background over the whole
// bar, the normal strip sliding in up to the position, the edge strip after
// it, and one infinity picture per step.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "ribbon/status/CVrxPRibbonProgressBar.h"

#include <gtest/gtest.h>

#include "Style2007Fixture.h"
#include "themes/2007/tests/StyleTestResources.h"
#include "themes/tests/LookTestBackground.h"

namespace
{
COLORREF Region(int nRegion, int nImage)
{
    return RGB(20 * nRegion, 40 + 40 * nImage, 0x80);
}
const int kLeft = 4;
const int kInterior = 5;
const int kRight = 6;

class ProgressLook : public CVrxPVisualManager2007
{
public:
    void UseTestStrips()
    {
        const CVrxPRendererInfo info(IDB_RENDERER_TEST_STRIP, {0, 0, 20, 16}, {3, 3, 3, 4});
        for (CVrxPControlRenderer* pRenderer : {&m_rndRibbonProgressBack, &m_rndRibbonProgressNormal,
                                                &m_rndRibbonProgressNormalExt, &m_rndRibbonProgressInfinity})
            ASSERT_TRUE(pRenderer->Create(info));
    }
    int InfinityImages() { return GetRendererImageCount(m_rndRibbonProgressInfinity); }
};

class Look2007RibbonProgressTest : public Style2007Test
{
protected:
    void SetUp() override
    {
        Style2007Test::SetUp();
        look.ReloadPalette();
        ASSERT_TRUE(look.IsStyleInForce());
        look.UseTestStrips();
        bar.SetElementRect(CRect(0, 0, 200, 20));
    }
    void Paint(OffscreenBitmap& canvas)
    {
        const CRect rect = bar.GetElementRect();
        look.PaintRibbonProgressBar(canvas.Dc(), &bar, rect, bar.FilledPart(rect), bar.IsInfinite());
    }

    ProgressLook look;
    CVrxPRibbonProgressBar bar;
};

TEST_F(Look2007RibbonProgressTest, TheNormalStripSlidesInUpToThePositionAndTheEdgeStripFollows)
{
    bar.SetPos(50);
    OffscreenBitmap canvas(220, 24, kBack);
    Paint(canvas);
    EXPECT_EQ(Region(1, 0), canvas.At(0, 0)) << "the background's corner";
    EXPECT_EQ(Region(kRight, 0), canvas.At(99, 10)) << "the normal strip's right side ends at the position";
    EXPECT_EQ(Region(kInterior, 0), canvas.At(4, 10)) << "its left side slid out of the bar";
    EXPECT_EQ(Region(kLeft, 0), canvas.At(100, 10)) << "the edge strip starts at the position";
    EXPECT_EQ(Region(kInterior, 0), canvas.At(150, 10)) << "past the edge strip's width: the background";
    EXPECT_EQ(Region(kRight, 0), canvas.At(198, 10)) << "the background's right side";
    EXPECT_EQ(kBack, canvas.At(205, 10));
}

TEST_F(Look2007RibbonProgressTest, AtTheMinimumOnlyTheBackgroundIsDrawn)
{
    bar.SetPos(0);
    OffscreenBitmap canvas(220, 24, kBack);
    Paint(canvas);
    EXPECT_EQ(Region(kLeft, 0), canvas.At(1, 10));
    EXPECT_EQ(Region(kInterior, 0), canvas.At(4, 10)) << "no edge strip at the inner left";
}

TEST_F(Look2007RibbonProgressTest, AnInfiniteBarCyclesThroughTheInfinityPictures)
{
    const int nImages = look.InfinityImages();
    ASSERT_GT(nImages, 1);
    bar.SetInfinite(TRUE);
    bar.SetRange(10, 20);
    // An infinite bar's position is not held in its range: below the
    // minimum the steps count back from the last picture.
    for (int nPos : {11, 12, 10 + nImages, 11 + nImages, 9, 9 - nImages})
    {
        SCOPED_TRACE(nPos);
        bar.SetPos(nPos);
        OffscreenBitmap canvas(220, 24, kBack);
        Paint(canvas);
        // The picture fills the inner area: its left side is the inner
        // area's left.
        EXPECT_EQ(Region(kLeft, ((nPos - 10) % nImages + nImages) % nImages), canvas.At(4, 10));
        EXPECT_EQ(Region(kLeft, 0), canvas.At(1, 10)) << "the background's own left side";
    }
    bar.SetPos(10);
    OffscreenBitmap canvas(220, 24, kBack);
    Paint(canvas);
    EXPECT_EQ(Region(kInterior, 0), canvas.At(4, 10)) << "no picture before the first step";
}
} // namespace
