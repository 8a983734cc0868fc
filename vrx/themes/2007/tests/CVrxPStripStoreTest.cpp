// The store of prepared strips under the 2007 look's loads: a strip loaded
// again for the same style is shared from the store, pixel for pixel what a
// load gives; another module, other system colours, another preparation or
// another style load it again. A list that changes a shared strip changes
// its own copy; a strip the store drops stays with the lists using it.

#include "foundation/CVrxPStripStore.h"

#include "app/ResourceChain.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPPixelBuffer.h"
#include "gdi/CDC.h"
#include "themes/2007/CVrxPControlRenderer.h"
#include "themes/2007/CVrxPVisualManager2007.h"

#include "ImportSlot.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "Style2007Fixture.h"

namespace
{
// Counts the bitmaps the program loads while it lives.
class LoadCounter
{
public:
    LoadCounter() : m_pSlot(windriver::import_slot(::GetModuleHandleA(nullptr), "user32.dll", "LoadImageA"))
    {
        s_nLoads = 0;
        if (m_pSlot != nullptr)
            s_original =
                windriver::patch_import_slot(m_pSlot, reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&Count)));
    }
    ~LoadCounter()
    {
        if (m_pSlot != nullptr)
            windriver::patch_import_slot(m_pSlot, s_original);
    }
    LoadCounter(const LoadCounter&) = delete;
    LoadCounter& operator=(const LoadCounter&) = delete;

    bool IsCounting() const { return m_pSlot != nullptr; }
    int Loads() const { return s_nLoads; }

private:
    static HANDLE WINAPI Count(HINSTANCE hModule, LPCSTR lpszName, UINT nType, int cx, int cy, UINT nFlags)
    {
        const HANDLE hLoaded = reinterpret_cast<decltype(&Count)>(reinterpret_cast<void (*)()>(s_original))(
            hModule, lpszName, nType, cx, cy, nFlags);
        if (hLoaded != NULL)
            s_nLoads++;
        return hLoaded;
    }

    static inline FARPROC s_original = nullptr;
    static inline int s_nLoads = 0;
    FARPROC* m_pSlot;
};

// The strip's depth, then its pixels as 32-bit values.
std::vector<DWORD> StripPixels(HBITMAP hStrip)
{
    BITMAP strip = {};
    if (::GetObject(hStrip, sizeof(strip), &strip) == 0)
        return {};
    VrxPPixelBuffer buffer(nullptr, strip.bmWidth, strip.bmHeight);
    CDC source;
    source.CreateCompatibleDC(nullptr);
    const HGDIOBJ hOld = ::SelectObject(source.GetSafeHdc(), hStrip);
    buffer.DC().BitBlt(0, 0, strip.bmWidth, strip.bmHeight, &source, 0, 0, SRCCOPY);
    ::SelectObject(source.GetSafeHdc(), hOld);
    std::vector<DWORD> pixels(1, static_cast<DWORD>(strip.bmBitsPixel));
    pixels.insert(pixels.end(), buffer.Bits(), buffer.Bits() + strip.bmWidth * strip.bmHeight);
    return pixels;
}

// The test style's caption close glyphs, a 32-bit strip, which the combo
// style's module carries too.
CVrxPRendererInfo CaptionCloseInfo()
{
    return CVrxPRendererInfo(18047, {0, 0, 10, 10}, {2, 2, 2, 2});
}

// Two places standing for two styles' texts.
const char styleOne = 1;
const char styleTwo = 2;

class StripStoreTest : public Style2007Test
{
protected:
    void SetUp() override
    {
        Style2007Test::SetUp();
        CVrxPStripStore::Global().DropAll();
    }
    void TearDown() override
    {
        CVrxPStripStore::Global().DropAll();
        Style2007Test::TearDown();
    }
};

TEST_F(StripStoreTest, AStripLoadsAgainOnlyWhenWhatItWasPreparedForHasChanged)
{
    const HMODULE hOtherModule = ::LoadLibraryA("vrx_combo_image_style.dll");
    ASSERT_NE(HMODULE(NULL), hOtherModule);
    const HINSTANCE hResources = AfxGetResourceHandle();
    struct Case
    {
        const char* name;
        // Made before the second load, with the renderer's description.
        std::function<void(CVrxPRendererInfo&)> change;
        int expectedLoads;
    };
    const Case cases[] = {
        {"the same style again", [](CVrxPRendererInfo&) {}, 0},
        {"another module", [&](CVrxPRendererInfo&) { AfxSetResourceHandle(hOtherModule); }, 1},
        {"another button face colour", [](CVrxPRendererInfo&) { VrxPGlobals().colorFace = RGB(10, 20, 30); }, 1},
        {"high contrast", [](CVrxPRendererInfo&) { VrxPGlobals().highContrastWhite = TRUE; }, 1},
        {"premultiplied whatever it holds", [](CVrxPRendererInfo& info) { info.premultiplyCheck = 0; }, 1},
        {"another style", [](CVrxPRendererInfo&) { CVrxPStripStore::Global().KeepForStyle(&styleTwo); }, 1},
    };
    for (const Case& c : cases)
    {
        CVrxPStripStore::Global().DropAll();
        CVrxPStripStore::Global().KeepForStyle(&styleOne);
        CVrxPRendererInfo info = CaptionCloseInfo();
        CVrxPControlRenderer first;
        {
            LoadCounter counter;
            ASSERT_TRUE(counter.IsCounting());
            ASSERT_TRUE(first.Create(info)) << c.name;
            EXPECT_EQ(1, counter.Loads()) << c.name;
        }
        c.change(info);
        CVrxPControlRenderer again;
        {
            LoadCounter counter;
            ASSERT_TRUE(again.Create(info)) << c.name;
            EXPECT_EQ(c.expectedLoads, counter.Loads()) << c.name;
        }
        // What a load with nothing kept gives under the same conditions.
        CVrxPStripStore::Global().DropAll();
        CVrxPControlRenderer loaded;
        ASSERT_TRUE(loaded.Create(info)) << c.name;
        const std::vector<DWORD> expected = StripPixels(loaded.GetImages().GetStrip());
        ASSERT_GT(expected.size(), 1u) << c.name;
        EXPECT_EQ(32u, expected[0]) << c.name;
        EXPECT_TRUE(expected == StripPixels(again.GetImages().GetStrip())) << c.name;

        AfxSetResourceHandle(hResources);
        VrxPGlobals().RefreshSysColors();
        UseThemeSystemColours();
    }
    ::FreeLibrary(hOtherModule);
}

// A strip of the test style as the look's lists load it: with or without
// the store.
struct TestStrip
{
    UINT nId;
    CSize imageSize;
};
// The menu check marks, two 24-bit images that no flip leaves as they were.
const TestStrip checkMarks = {18009, CSize(20, 16)};
// The caption close glyphs, 32 bits: changed in place where a 24-bit strip
// is changed in a copy.
const TestStrip captionClose = {18047, CSize(10, 10)};

void LoadStrip(CVrxPToolbarImageList& list, const TestStrip& strip, BOOL bUseStore)
{
    list.SetImageSize(strip.imageSize);
    list.SetMapButtonColors(FALSE);
    list.SetUseStripStore(bUseStore);
    ASSERT_TRUE(list.LoadFromResource(strip.nId));
}

TEST_F(StripStoreTest, ListsShareAStripAndAListThatChangesItChangesItsOwnCopy)
{
    CVrxPStripStore::Global().KeepForStyle(&styleOne);
    CVrxPToolbarImageList plainCheckMarks;
    LoadStrip(plainCheckMarks, checkMarks, FALSE);
    const std::vector<DWORD> checkMarkPixels = StripPixels(plainCheckMarks.GetStrip());
    ASSERT_GT(checkMarkPixels.size(), 1u);
    // A colour the strip holds, for the recolouring to find.
    const COLORREF held = VrxPPixelToColor(checkMarkPixels[1 + checkMarkPixels.size() / 2]);
    struct Case
    {
        const char* name;
        const TestStrip& strip;
        std::function<void(CVrxPToolbarImageList&)> change;
    };
    const Case cases[] = {
        {"flipped horizontally", checkMarks, [](CVrxPToolbarImageList& list) { list.FlipImagesHorizontally(); }},
        {"flipped vertically", checkMarks, [](CVrxPToolbarImageList& list) { list.FlipImagesVertically(); }},
        {"recoloured", checkMarks,
         [&](CVrxPToolbarImageList& list) { list.RecolorImages(FALSE, held, RGB(255, 0, 0)); }},
        {"hues shifted", captionClose,
         [](CVrxPToolbarImageList& list) { list.ShiftImageHues(RGB(0, 0, 255), RGB(255, 0, 0)); }},
        {"reloaded right to left", checkMarks,
         [](CVrxPToolbarImageList& list) {
             CVrxPToolbarImageList::SetRightToLeft(TRUE);
             list.ReloadImages();
             CVrxPToolbarImageList::SetRightToLeft(FALSE);
         }},
    };
    for (const Case& c : cases)
    {
        CVrxPToolbarImageList plain;
        LoadStrip(plain, c.strip, FALSE);
        const std::vector<DWORD> loaded = StripPixels(plain.GetStrip());
        CVrxPToolbarImageList first, changed;
        LoadStrip(first, c.strip, TRUE);
        LoadStrip(changed, c.strip, TRUE);
        EXPECT_EQ(first.GetStrip(), changed.GetStrip()) << c.name;
        c.change(changed);
        // The same change on a strip of its own.
        CVrxPToolbarImageList expected;
        LoadStrip(expected, c.strip, FALSE);
        c.change(expected);
        const std::vector<DWORD> changedPixels = StripPixels(changed.GetStrip());
        EXPECT_TRUE(changedPixels == StripPixels(expected.GetStrip())) << c.name;
        EXPECT_FALSE(changedPixels == loaded) << c.name;
        EXPECT_TRUE(StripPixels(first.GetStrip()) == loaded) << c.name;
        // A list made afterwards still finds the strip as loaded.
        CVrxPToolbarImageList later;
        LoadStrip(later, c.strip, TRUE);
        EXPECT_TRUE(StripPixels(later.GetStrip()) == loaded) << c.name;
    }
}

TEST_F(StripStoreTest, AStripStaysWhileAListUsesItAndGoesWithTheLastUserOnceDropped)
{
    CVrxPStripStore::Global().KeepForStyle(&styleOne);
    HBITMAP hKept = NULL;
    {
        CVrxPToolbarImageList gone;
        LoadStrip(gone, checkMarks, TRUE);
        hKept = gone.GetStrip();
    }
    // Kept with no list using it: shared again without a load.
    CVrxPToolbarImageList user;
    {
        LoadCounter counter;
        ASSERT_TRUE(counter.IsCounting());
        LoadStrip(user, checkMarks, TRUE);
        EXPECT_EQ(0, counter.Loads());
    }
    EXPECT_EQ(hKept, user.GetStrip());
    const std::vector<DWORD> loaded = StripPixels(hKept);
    CVrxPStripStore::Global().DropAll();
    EXPECT_EQ(static_cast<DWORD>(OBJ_BITMAP), ::GetObjectType(hKept));
    EXPECT_TRUE(StripPixels(user.GetStrip()) == loaded);
    CVrxPToolbarImageList afterDrop;
    LoadStrip(afterDrop, checkMarks, TRUE);
    EXPECT_NE(hKept, afterDrop.GetStrip());
    user.RemoveAllImages();
    EXPECT_EQ(0u, ::GetObjectType(hKept));
}

// The whole style: its renderers, image lists and caption glyphs, and the
// menu glyphs it recolours.
TEST_F(StripStoreTest, ALookMadeAgainForTheSameStyleLoadsNoStrip)
{
    // The look in force reads the real system colours when it is made: made
    // first, so that none is made halfway through a load.
    CVrxPVisualManager::Instance();
    UseThemeSystemColours();
    int nFirstLoads = 0;
    {
        LoadCounter counter;
        ASSERT_TRUE(counter.IsCounting());
        CVrxPVisualManager2007 first(TRUE);
        first.ReloadPalette();
        ASSERT_TRUE(first.IsStyleInForce());
        nFirstLoads = counter.Loads();
    }
    EXPECT_GT(nFirstLoads, 10);
    {
        LoadCounter counter;
        CVrxPVisualManager2007 again(TRUE);
        again.ReloadPalette();
        EXPECT_TRUE(again.IsStyleInForce());
        EXPECT_EQ(0, counter.Loads());
    }
    VrxPGlobals().colorShade = RGB(90, 80, 70);
    LoadCounter counter;
    CVrxPVisualManager2007 recoloured(TRUE);
    recoloured.ReloadPalette();
    EXPECT_EQ(nFirstLoads, counter.Loads());
}
} // namespace
