// The renderer cache: entries painted from the generated test strips (see
// tools/make_style_strips.py) and drawn back, probed pixel by pixel.

#include "themes/2007/CVrxPRendererCache.h"

#include "themes/2007/CVrxPControlRenderer.h"

#include <gtest/gtest.h>

#include "themes/2007/tests/RendererTestStrip.h"
#include "themes/2007/tests/StyleTestResources.h"
#include "themes/tests/LookTheme.h"

namespace
{

// Regions of the test strip's images.
const int regionTop = 2, regionLeft = 4, regionInterior = 5, regionRight = 6;

// Fills a cache with entries painted by a renderer, then draws them on offscreen bitmaps and
// compares single pixels with the colours of the strip's regions. The fixture gives each test a
// renderer made from a three-image strip and a cache that starts empty. Add or AddForRenderer
// gives an index, EntryAt turns it into an entry, and the entry draws one of its images. The tests
// also hold the cache to its bound and to indexes that do not move.
class RendererCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The part is 20 x 16, the size behind the keys and coordinates below. A failed assertion
        // in SetUp keeps the test body from running, so no test goes on with a renderer that was
        // not created.
        ASSERT_TRUE(m_renderer.Create(CVrxPRendererInfo(IDB_RENDERER_TEST_STRIP, {0, 0, 20, 16}, {3, 3, 3, 4})));
    }

    static SIZE Size(int cx, int cy) { return CSize(cx, cy); }

    CVrxPControlRenderer m_renderer;
    CVrxPRendererCache m_cache;
};

TEST_F(RendererCacheTest, AnEmptyCacheFindsNothingAndHasNoEntries)
{
    EXPECT_EQ(-1, m_cache.FindKey(Size(20, 16)));
    // -1 is what FindKey and Add answer when they have no index, so EntryAt has to take it and
    // give null, just as it does for an index past the end.
    for (int nIndex : {-1, 0, 1})
        EXPECT_EQ(nullptr, m_cache.EntryAt(nIndex)) << nIndex;
    EXPECT_EQ(0, m_cache.GetCount());
}

TEST_F(RendererCacheTest, AnEntryHoldsEveryImageAtTheKeysSizeAndDrawsAsTheRenderer)
{
    const int nIndex = m_cache.Add(Size(30, 24), m_renderer);
    ASSERT_EQ(0, nIndex);
    CVrxPRendererCacheEntry* pEntry = m_cache.EntryAt(nIndex);
    ASSERT_NE(nullptr, pEntry);
    EXPECT_EQ(3, pEntry->GetImageCount());
    EXPECT_EQ(CSize(30, 24), pEntry->GetImageSize());

    for (int nImage = 0; nImage < 3; nImage++)
    {
        OffscreenBitmap fromCache(50, 40, background);
        OffscreenBitmap direct(50, 40, background);
        EXPECT_TRUE(pEntry->DrawAt(fromCache.Dc(), 7, 5, nImage));
        // The rectangle runs from (7, 5) to (37, 29), which is 30 x 24: the key's size at the
        // origin given to DrawAt. Both bitmaps must therefore agree on every pixel, inside and
        // outside the image.
        m_renderer.Draw(direct.Dc(), CRect(7, 5, 37, 29), nImage);
        int nDifferent = 0;
        for (int y = 0; y < 40; y++)
            for (int x = 0; x < 50; x++)
                nDifferent += fromCache.At(x, y) != direct.At(x, y);
        EXPECT_EQ(0, nDifferent) << "image " << nImage;
        // 2000 pixels less the image's 720 leaves 1280 of background, so the entry covers its
        // whole rectangle and paints nothing beyond it.
        EXPECT_EQ(50 * 40 - 30 * 24, fromCache.Count(background)) << "image " << nImage;
        EXPECT_EQ(RegionColor(regionInterior, nImage), fromCache.At(20, 15)) << "image " << nImage;
    }
}

TEST_F(RendererCacheTest, AnExistingKeyGivesMinusOneAndAddsNothing)
{
    ASSERT_EQ(0, m_cache.Add(Size(20, 16), m_renderer));
    ASSERT_EQ(1, m_cache.Add(Size(40, 16), m_renderer));
    CVrxPRendererCacheEntry* pFirst = m_cache.EntryAt(0);
    // The size is already at index 0, yet the answer is -1 and not 0: a caller that wants the
    // existing entry has to ask FindKey. The refused call must also leave the first entry's
    // pointer as it was.
    EXPECT_EQ(-1, m_cache.Add(Size(20, 16), m_renderer));
    EXPECT_EQ(2, m_cache.GetCount());
    EXPECT_EQ(pFirst, m_cache.EntryAt(0));
    EXPECT_EQ(1, m_cache.FindKey(Size(40, 16)));
    EXPECT_EQ(nullptr, m_cache.EntryAt(2));
}

TEST_F(RendererCacheTest, AddForRendererKeysOnThePartsWidth)
{
    // The argument is a height. The width comes from the renderer's part, 20 here, so the key is
    // 20 x 33.
    ASSERT_EQ(0, m_cache.AddForRenderer(33, m_renderer));
    EXPECT_EQ(0, m_cache.FindKey(Size(20, 33)));
    EXPECT_EQ(CSize(20, 33), m_cache.EntryAt(0)->GetImageSize());
    EXPECT_EQ(-1, m_cache.AddForRenderer(33, m_renderer));
}

TEST_F(RendererCacheTest, ThreeSlicesKeepTheEndsAndStretchTheMiddle)
{
    // Height 16 with the part's width gives an image of 20 x 16, the strip's own size, so the
    // slices are cut from an image that was not scaled.
    const int nIndex = m_cache.AddForRenderer(16, m_renderer);
    ASSERT_EQ(0, nIndex);
    OffscreenBitmap bitmap(70, 20, background);
    // The target covers x from 2 to 61. With ends 3 wide, the left one takes 2 to 4, the right one
    // 59 to 61, and the image's middle 14 columns stretch over the 54 from 5 to 58.
    EXPECT_TRUE(m_cache.EntryAt(nIndex)->DrawThreeSlice(bitmap.Dc(), CRect(2, 2, 62, 18), 3, 3, 1));
    // The probes sit on both sides of each boundary: 4 and 5, 58 and 59, and 1 and 62 just outside
    // the target. A slice that is one pixel off changes at least one of them.
    const struct
    {
        int x, y;
        COLORREF color;
    } probes[] = {
        {2, 10, RegionColor(regionLeft, 1)},     {4, 10, RegionColor(regionLeft, 1)},
        {5, 10, RegionColor(regionInterior, 1)}, {32, 10, RegionColor(regionInterior, 1)},
        {58, 10, RegionColor(regionInterior, 1)}, {59, 10, RegionColor(regionRight, 1)},
        {61, 10, RegionColor(regionRight, 1)},   {32, 2, RegionColor(regionTop, 1)},
        {1, 10, background},                     {62, 10, background},
    };
    for (const auto& probe : probes)
        EXPECT_EQ(probe.color, bitmap.At(probe.x, probe.y)) << probe.x << "," << probe.y;

    // Without a middle only the ends are drawn.
    OffscreenBitmap ends(70, 20, background);
    // Ends of 10 and 10 use up the image's 20 columns, so nothing is left to stretch and x from 10
    // to 49 keeps the background.
    EXPECT_TRUE(m_cache.EntryAt(nIndex)->DrawThreeSlice(ends.Dc(), CRect(0, 0, 60, 16), 10, 10, 0));
    EXPECT_EQ(background, ends.At(30, 8));
    EXPECT_EQ(RegionColor(regionLeft, 0), ends.At(0, 8));
    EXPECT_EQ(RegionColor(regionRight, 0), ends.At(59, 8));
}

// A thousand different sizes, as a part of a window resized many times
// gets them.
SIZE ThousandSizesKey(int i)
{
    // Widths run from 10 to 49 and the height grows by one after every 40 sizes, so no two indexes
    // below 1000 share a size: 41 gives 11 x 17 and 999 gives 49 x 40.
    return CSize(10 + i % 40, 16 + i / 40);
}

TEST_F(RendererCacheTest, StaysBoundedOverAThousandSizesAndEveryIndexKeepsItsSize)
{
    const int nSizes = 1000;
    for (int i = 0; i < nSizes; i++)
    {
        const int nIndex = m_cache.Add(ThousandSizesKey(i), m_renderer);
        // Once maxEntries sizes are in, each further one is refused with -1. Nothing is evicted to
        // make room, which is what lets callers hold on to an index.
        ASSERT_EQ(i < CVrxPRendererCache::maxEntries ? i : -1, nIndex) << "size " << i;
    }
    EXPECT_EQ(CVrxPRendererCache::maxEntries, m_cache.GetCount());
    EXPECT_EQ(-1, m_cache.FindKey(ThousandSizesKey(CVrxPRendererCache::maxEntries)));
    EXPECT_EQ(-1, m_cache.FindKey(ThousandSizesKey(nSizes - 1)));
    for (int i = 0; i < CVrxPRendererCache::maxEntries; i++)
    {
        ASSERT_EQ(i, m_cache.FindKey(ThousandSizesKey(i))) << "size " << i;
        ASSERT_EQ(CSize(ThousandSizesKey(i)), m_cache.EntryAt(i)->GetImageSize()) << "size " << i;
    }

    CVrxPRendererCacheEntry* pFirst = m_cache.EntryAt(0);
    ASSERT_NE(nullptr, pFirst);
    // Size 0 is 10 x 16, so the probes below fall at (5, 8) in the interior, (8, 8) in the right
    // edge and (10, 8), the first column outside the image.
    const CSize first(ThousandSizesKey(0));
    OffscreenBitmap bitmap(60, 60, background);
    EXPECT_TRUE(pFirst->DrawAt(bitmap.Dc(), 0, 0, 2));
    EXPECT_EQ(RegionColor(regionInterior, 2), bitmap.At(first.cx / 2, first.cy / 2));
    EXPECT_EQ(RegionColor(regionRight, 2), bitmap.At(first.cx - 2, first.cy / 2));
    EXPECT_EQ(background, bitmap.At(first.cx, first.cy / 2));
}

TEST_F(RendererCacheTest, ClearEmptiesTheCache)
{
    m_cache.Add(Size(20, 16), m_renderer);
    m_cache.Add(Size(21, 16), m_renderer);
    m_cache.Clear();
    EXPECT_EQ(0, m_cache.GetCount());
    EXPECT_EQ(-1, m_cache.FindKey(Size(20, 16)));
    EXPECT_EQ(nullptr, m_cache.EntryAt(0));
    // The same size is accepted again and gets index 0, so Clear has dropped the keys along with
    // the entries.
    EXPECT_EQ(0, m_cache.Add(Size(20, 16), m_renderer));
}

TEST_F(RendererCacheTest, ASizeWithNoBitmapGivesAnEntryWithoutImages)
{
    // A width of 0 still takes an index and a key. The entry exists but has no images, so callers
    // must check what DrawAt returns; here it fails and leaves all 400 pixels alone.
    const int nIndex = m_cache.Add(Size(0, 16), m_renderer);
    ASSERT_EQ(0, nIndex);
    EXPECT_EQ(0, m_cache.EntryAt(nIndex)->GetImageCount());
    OffscreenBitmap bitmap(20, 20, background);
    EXPECT_FALSE(m_cache.EntryAt(nIndex)->DrawAt(bitmap.Dc(), 0, 0, 0));
    EXPECT_EQ(400, bitmap.Count(background));
}

// The glyph strip is 32 bits with alpha: what the renderer leaves
// transparent stays transparent in the entry.
TEST(RendererCacheAlpha, TransparentPixelsOfTheStripShowWhatLiesBelow)
{
    CVrxPControlRenderer glyphs;
    ASSERT_TRUE(glyphs.Create(CVrxPRendererInfo(IDB_ALPHA_TEST_STRIP, {0, 0, 10, 10})));
    CVrxPRendererCache cache;
    const int nIndex = cache.Add(CSize(10, 10), glyphs);
    ASSERT_EQ(0, nIndex);
    EXPECT_EQ(4, cache.EntryAt(nIndex)->GetImageCount());
    const COLORREF glyphRowColors[] = {RGB(21, 66, 139), RGB(0, 0, 0), RGB(122, 44, 0), RGB(140, 150, 165)};
    for (int nImage = 0; nImage < 4; nImage++)
    {
        // Each glyph is drawn at (5, 5), so a probe at (9, 9) reads the glyph's pixel (4, 4).
        OffscreenBitmap bitmap(20, 20, background);
        EXPECT_TRUE(cache.EntryAt(nIndex)->DrawAt(bitmap.Dc(), 5, 5, nImage));
        // The close glyph's diagonals cross at (4, 4) and (5, 5); its corners
        // are clear.
        EXPECT_EQ(glyphRowColors[nImage], bitmap.At(9, 9)) << "image " << nImage;
        // This is the glyph's pixel (1, 1), on a diagonal close to the clear corner probed next.
        EXPECT_EQ(glyphRowColors[nImage], bitmap.At(6, 6)) << "image " << nImage;
        EXPECT_EQ(background, bitmap.At(5, 5)) << "image " << nImage;
        // This is the glyph's pixel (5, 0), in the gap between the upper ends of the diagonals.
        EXPECT_EQ(background, bitmap.At(10, 5)) << "image " << nImage;
    }
}

} // namespace
