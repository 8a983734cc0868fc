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
#include "themes/2007/CVrxPStyleReader.h"
#include "themes/2007/CVrxPVisualManager2007.h"

#include "ImportSlot.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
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

// Two styles' texts.
const char styleOne[] = "one";
const char styleTwo[] = "two";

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
        {"another style", [](CVrxPRendererInfo&) { CVrxPStripStore::Global().KeepForStyle(styleTwo); }, 1},
    };
    for (const Case& c : cases)
    {
        CVrxPStripStore::Global().DropAll();
        CVrxPStripStore::Global().KeepForStyle(styleOne);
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
    CVrxPStripStore::Global().KeepForStyle(styleOne);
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
    CVrxPStripStore::Global().KeepForStyle(styleOne);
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

// The store keeps the test style's strips, as the current look of that
// style has it do.
void KeepTestStyle()
{
    CVrxPStyleReader style;
    ASSERT_TRUE(style.LoadFromResource(CVrxPVisualManager2007::styleResourceId,
                                       CVrxPVisualManager2007::styleResourceType));
    CVrxPStripStore::Global().KeepForStyle(style.GetResourceText());
}

// The whole style: its renderers, image lists and caption glyphs, and the
// menu glyphs it recolours.
TEST_F(StripStoreTest, ALookMadeAgainForTheSameStyleLoadsNoStrip)
{
    // The look in force reads the real system colours when it is made: made
    // first, so that none is made halfway through a load.
    CVrxPVisualManager::Instance();
    UseThemeSystemColours();
    KeepTestStyle();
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
// A temporary look of another style takes nothing from the store and
// drops nothing of the current style's.
TEST_F(StripStoreTest, ATemporaryLookOfAnotherStyleLeavesTheStoreAsItFoundIt)
{
    CVrxPVisualManager::Instance();
    UseThemeSystemColours();
    KeepTestStyle();
    CVrxPControlRenderer kept;
    ASSERT_TRUE(kept.Create(CaptionCloseInfo()));
    const HMODULE hOtherModule = ::LoadLibraryA("vrx_combo_image_style.dll");
    ASSERT_NE(HMODULE(NULL), hOtherModule);
    const HINSTANCE hResources = AfxGetResourceHandle();
    AfxSetResourceHandle(hOtherModule);
    {
        CVrxPVisualManager2007 other(TRUE);
        other.ReloadPalette();
        EXPECT_TRUE(other.IsStyleInForce());
    }
    AfxSetResourceHandle(hResources);
    CVrxPControlRenderer again;
    {
        LoadCounter counter;
        ASSERT_TRUE(counter.IsCounting());
        ASSERT_TRUE(again.Create(CaptionCloseInfo()));
        EXPECT_EQ(0, counter.Loads());
    }
    EXPECT_EQ(kept.GetImages().GetStrip(), again.GetImages().GetStrip());
    ::FreeLibrary(hOtherModule);
}

// A style module freed and another loaded in its place may put another text
// where the first one lay: that is another style.
TEST_F(StripStoreTest, AnotherTextAtTheSamePlaceIsAnotherStyle)
{
    char text[] = "first style";
    CVrxPStripStore::Global().KeepForStyle(text);
    CVrxPToolbarImageList first;
    LoadStrip(first, checkMarks, TRUE);
    std::strcpy(text, "other style");
    CVrxPStripStore::Global().KeepForStyle(text);
    CVrxPToolbarImageList second;
    {
        LoadCounter counter;
        ASSERT_TRUE(counter.IsCounting());
        LoadStrip(second, checkMarks, TRUE);
        EXPECT_EQ(1, counter.Loads());
    }
    EXPECT_NE(first.GetStrip(), second.GetStrip());
    CVrxPStripStore::Global().KeepForStyle(text);
    CVrxPToolbarImageList third;
    {
        LoadCounter counter;
        LoadStrip(third, checkMarks, TRUE);
        EXPECT_EQ(0, counter.Loads()) << "the same text in the same place is the same style";
    }
    EXPECT_EQ(second.GetStrip(), third.GetStrip());
}

// While it lives, the program's sections report the colour-table count a
// header may declare beside deeper pixels, as the platform's own GDI keeps
// it (Wine's drops it), and the header of each section made is noted.
class DeclaredColourTables
{
public:
    DeclaredColourTables()
        : m_pGetObject(windriver::import_slot(::GetModuleHandleA(nullptr), "gdi32.dll", "GetObjectA")),
          m_pCreate(windriver::import_slot(::GetModuleHandleA(nullptr), "gdi32.dll", "CreateDIBSection"))
    {
        if (!IsPatched())
            return;
        s_getObject = windriver::patch_import_slot(
            m_pGetObject, reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&ReportTable)));
        s_create = windriver::patch_import_slot(
            m_pCreate, reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&NoteHeader)));
    }
    ~DeclaredColourTables()
    {
        if (!IsPatched())
            return;
        windriver::patch_import_slot(m_pGetObject, s_getObject);
        windriver::patch_import_slot(m_pCreate, s_create);
    }
    DeclaredColourTables(const DeclaredColourTables&) = delete;
    DeclaredColourTables& operator=(const DeclaredColourTables&) = delete;

    bool IsPatched() const { return m_pGetObject != nullptr && m_pCreate != nullptr; }
    static const BITMAPINFOHEADER& LastHeader() { return s_lastHeader; }

private:
    static int WINAPI ReportTable(HANDLE hObject, int nSize, LPVOID pObject)
    {
        const int nGot = reinterpret_cast<decltype(&ReportTable)>(reinterpret_cast<void (*)()>(s_getObject))(
            hObject, nSize, pObject);
        if (nGot == static_cast<int>(sizeof(DIBSECTION)))
        {
            static_cast<DIBSECTION*>(pObject)->dsBmih.biClrUsed = 256;
            static_cast<DIBSECTION*>(pObject)->dsBmih.biClrImportant = 256;
        }
        return nGot;
    }
    static HBITMAP WINAPI NoteHeader(HDC hDC, const BITMAPINFO* pInfo, UINT nUsage, void** ppBits, HANDLE hSection,
                                     DWORD nOffset)
    {
        s_lastHeader = pInfo->bmiHeader;
        return reinterpret_cast<decltype(&NoteHeader)>(reinterpret_cast<void (*)()>(s_create))(
            hDC, pInfo, nUsage, ppBits, hSection, nOffset);
    }

    static inline FARPROC s_getObject = nullptr;
    static inline FARPROC s_create = nullptr;
    static inline BITMAPINFOHEADER s_lastHeader = {};
    FARPROC* m_pGetObject;
    FARPROC* m_pCreate;
};

// A deeper strip's header may declare a colour table it has no need of:
// the copy takes the pixels and declares none, since it carries none and
// the header it is made from has room for one colour.
TEST_F(StripStoreTest, ACopiedStripDeclaresNoColourTable)
{
    for (const WORD nBits : {WORD(24), WORD(32)})
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = 6;
        info.bmiHeader.biHeight = -3;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = nBits;
        info.bmiHeader.biCompression = BI_RGB;
        void* pBits = nullptr;
        const HBITMAP hStrip = ::CreateDIBSection(NULL, &info, DIB_RGB_COLORS, &pBits, NULL, 0);
        ASSERT_NE(HBITMAP(NULL), hStrip) << nBits;
        DIBSECTION section = {};
        ASSERT_EQ(static_cast<int>(sizeof(section)), ::GetObject(hStrip, sizeof(section), &section));
        for (LONG i = 0; i < section.dsBm.bmWidthBytes * section.dsBm.bmHeight; i++)
            static_cast<BYTE*>(pBits)[i] = static_cast<BYTE>(i * 37 + 5);
        HBITMAP hCopy = NULL;
        {
            DeclaredColourTables tables;
            ASSERT_TRUE(tables.IsPatched());
            hCopy = CVrxPStripStore::CopyStrip(hStrip);
        }
        ASSERT_NE(HBITMAP(NULL), hCopy) << nBits;
        EXPECT_EQ(0u, DeclaredColourTables::LastHeader().biClrUsed) << nBits;
        EXPECT_EQ(0u, DeclaredColourTables::LastHeader().biClrImportant) << nBits;
        EXPECT_EQ(nBits, DeclaredColourTables::LastHeader().biBitCount);
        DIBSECTION copy = {};
        ASSERT_EQ(static_cast<int>(sizeof(copy)), ::GetObject(hCopy, sizeof(copy), &copy));
        EXPECT_EQ(0, std::memcmp(section.dsBm.bmBits, copy.dsBm.bmBits,
                                 static_cast<size_t>(section.dsBm.bmWidthBytes) * 3))
            << nBits;
        ::DeleteObject(hCopy);
        ::DeleteObject(hStrip);
    }
}

// A 20 x 16 24-bit bitmap file of one colour, written where the test may.
CString OneColourBitmapFile(COLORREF color)
{
    char szFolder[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, szFolder);
    CString path = CString(szFolder) + "strip-store-test.bmp";
    const int nWidth = 20;
    const int nHeight = 16;
    const DWORD nRowBytes = (nWidth * 3 + 3) & ~3u;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof(header);
    header.biWidth = nWidth;
    header.biHeight = nHeight;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(header);
    file.bfSize = file.bfOffBits + nRowBytes * nHeight;
    std::vector<BYTE> row(nRowBytes, 0);
    for (int x = 0; x < nWidth; x++)
    {
        row[3 * x] = GetBValue(color);
        row[3 * x + 1] = GetGValue(color);
        row[3 * x + 2] = GetRValue(color);
    }
    FILE* pFile = std::fopen(path, "wb");
    if (pFile == nullptr)
        return CString();
    std::fwrite(&file, sizeof(file), 1, pFile);
    std::fwrite(&header, sizeof(header), 1, pFile);
    for (int y = 0; y < nHeight; y++)
        std::fwrite(row.data(), 1, row.size(), pFile);
    std::fclose(pFile);
    return path;
}

// A 32-bit bitmap of one colour, the caller's to delete.
HBITMAP OneColourBitmap(CSize size, COLORREF color)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    const HBITMAP hBitmap = ::CreateDIBSection(NULL, &info, DIB_RGB_COLORS, &pBits, NULL, 0);
    if (hBitmap != NULL)
        std::fill_n(static_cast<DWORD*>(pBits), size.cx * size.cy,
                    0xFF000000u | (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color));
    return hBitmap;
}

// A list read from a file that then takes a shared strip from a resource
// is a resource list: nothing it overwrites or reloads reaches the strip
// another list shares, and a reload reads the resource again.
TEST_F(StripStoreTest, AFileListThatLoadsASharedResourceLeavesTheSharedStripAlone)
{
    CVrxPStripStore::Global().KeepForStyle(styleOne);
    CVrxPToolbarImageList sharer;
    LoadStrip(sharer, checkMarks, TRUE);
    const std::vector<DWORD> loaded = StripPixels(sharer.GetStrip());
    const CString path = OneColourBitmapFile(RGB(250, 0, 0));
    ASSERT_FALSE(path.IsEmpty());
    CVrxPToolbarImageList list;
    list.SetImageSize(checkMarks.imageSize);
    list.SetMapButtonColors(FALSE);
    ASSERT_TRUE(list.LoadFromFile(path));
    LoadStrip(list, checkMarks, TRUE);
    EXPECT_EQ(sharer.GetStrip(), list.GetStrip());
    const HBITMAP hBlue = OneColourBitmap(checkMarks.imageSize, RGB(0, 0, 250));
    list.OverwriteImage(0, hBlue);
    ::DeleteObject(hBlue);
    EXPECT_TRUE(StripPixels(sharer.GetStrip()) == loaded) << "the shared strip is as loaded";
    list.ReloadImages();
    EXPECT_TRUE(StripPixels(list.GetStrip()) == loaded) << "reloaded from the resource";
    ::DeleteFileA(path);
}
} // namespace
