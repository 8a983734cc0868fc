// The store of prepared strips under the 2007 look's loads: a strip loaded
// again for the same style is copied from the store, pixel for pixel what a
// load gives; another module, other system colours, another preparation or
// another style load it again.

#include "foundation/CVrxPStripStore.h"

#include "app/ResourceChain.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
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
// Counts the bitmaps the program loads while it lives, but for the menu
// glyphs, which a look recolours from their own resource whenever it is made.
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
        if (hLoaded != NULL && lpszName != MAKEINTRESOURCE(CVrxPMenuGlyphs::GlyphResourceId()))
            s_nLoads++;
        return hLoaded;
    }

    static inline FARPROC s_original = nullptr;
    static inline int s_nLoads = 0;
    FARPROC* m_pSlot;
};

// The strip's depth, then its pixels as 32-bit values.
std::vector<DWORD> StripPixels(const CVrxPControlRenderer& renderer)
{
    const HBITMAP hStrip = renderer.GetImages().GetStrip();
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
        const std::vector<DWORD> expected = StripPixels(loaded);
        ASSERT_GT(expected.size(), 1u) << c.name;
        EXPECT_EQ(32u, expected[0]) << c.name;
        EXPECT_TRUE(expected == StripPixels(again)) << c.name;

        AfxSetResourceHandle(hResources);
        VrxPGlobals().RefreshSysColors();
        UseThemeSystemColours();
    }
    ::FreeLibrary(hOtherModule);
}

// The whole style: its renderers, image lists and caption glyphs.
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
