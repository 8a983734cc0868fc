// The 2007 look loading the blue test style (StyleMarkup2007.txt and the
// generated strips): every value the markup gives lands in its member, and
// loading again gives the same state.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "app/ResourceChain.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "gdi/CDC.h"
#include "windows/CWnd.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "Style2007Fixture.h"

namespace
{

class LoadedLook : public CVrxPVisualManager2007
{
public:
    // Members as the markup gives them, in one comparable record.
    struct Dump
    {
        BOOL loaded;
        int type;
        COLORREF caption[8];
        BOOL textCenter;
        COLORREF clientArea;
        RECT frameCorners, captionCorners;
        int frameBitmap, captionBitmap;
        BOOL frameImages, captionImages;
        int buttonBitmap[2];
        BOOL buttonImages[2];
        SIZE buttonSize[2];
        CVrxPToolTipOptions tips;
        BOOL tipsLoaded;
        LONG fontWeight;
        char fontFace[LF_FACESIZE];
        int menuBorder;

        bool operator==(const Dump& other) const { return std::memcmp(this, &other, sizeof(Dump)) == 0; }
    };

    Dump Take()
    {
        Dump dump = {};
        dump.loaded = m_bStyleLoaded;
        dump.type = m_nStyleType;
        const COLORREF caption[8] = {m_clrCaptionActiveStart,     m_clrCaptionActiveFinish,
                                     m_clrCaptionInactiveStart,   m_clrCaptionInactiveFinish,
                                     m_clrCaptionActiveText,      m_clrCaptionInactiveText,
                                     m_clrCaptionActiveTitleText, m_clrCaptionInactiveTitleText};
        std::memcpy(dump.caption, caption, sizeof(caption));
        dump.textCenter = m_bCaptionTextCenter;
        dump.clientArea = m_clrMainClientArea;
        dump.frameCorners = m_rndFrameBorder.GetInfo().corners;
        dump.captionCorners = m_rndCaptionBorder.GetInfo().corners;
        dump.frameBitmap = m_rndFrameBorder.GetInfo().bitmapId;
        dump.captionBitmap = m_rndCaptionBorder.GetInfo().bitmapId;
        dump.frameImages = m_rndFrameBorder.HasImages();
        dump.captionImages = m_rndCaptionBorder.HasImages();
        for (int i = 0; i < 2; i++)
        {
            dump.buttonBitmap[i] = m_rndCaptionButton[i].GetInfo().bitmapId;
            dump.buttonImages[i] = m_rndCaptionButton[i].HasImages();
        }
        dump.buttonSize[0] = m_szCaptionButton;
        dump.buttonSize[1] = m_szCaptionButtonSmall;
        dump.tips = m_toolTipOptions;
        dump.tipsLoaded = m_bToolTipOptionsLoaded;
        LOGFONT font = {};
        if (m_fntCaption.GetSafeHandle() != NULL)
            ::GetObject(m_fntCaption.GetSafeHandle(), sizeof(font), &font);
        dump.fontWeight = font.lfWeight;
        std::memcpy(dump.fontFace, font.lfFaceName, sizeof(font.lfFaceName));
        dump.menuBorder = menuBorderSize;
        return dump;
    }

    // Every renderer cache of the look, each given an entry of the toolbar
    // button face at its own height.
    std::vector<CVrxPRendererCache*> FillRendererCaches()
    {
        std::vector<CVrxPRendererCache*> caches;
        for (CVrxPRendererCache& cache : m_cacheRibbon)
            caches.push_back(&cache);
        for (CVrxPRendererCache* pPair :
             {m_cacheRibbonPair1, m_cacheRibbonPair2, m_cacheRibbonPair3, m_cacheRibbonContextPanelBack})
        {
            caches.push_back(&pPair[0]);
            caches.push_back(&pPair[1]);
        }
        for (size_t i = 0; i < caches.size(); i++)
            caches[i]->AddForRenderer(static_cast<int>(10 + i), m_rndToolbarButton);
        return caches;
    }

    COLORREF ClientAreaBrushColor()
    {
        LOGBRUSH brush = {};
        ::GetObject(m_brMainClientArea.GetSafeHandle(), sizeof(brush), &brush);
        return brush.lbColor;
    }
};

TEST_F(Style2007Test, EveryValueOfTheMarkupLandsInItsMember)
{
    LoadedLook look;
    look.ReloadPalette();
    const LoadedLook::Dump dump = look.Take();
    EXPECT_TRUE(dump.loaded);
    EXPECT_TRUE(look.IsStyleInForce());
    EXPECT_EQ(1, dump.type);
    const COLORREF caption[8] = {RGB(227, 239, 255), RGB(175, 210, 255), RGB(235, 241, 250), RGB(213, 226, 243),
                                 RGB(62, 106, 170),  RGB(106, 128, 160), RGB(21, 66, 139),   RGB(106, 128, 160)};
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(caption[i], dump.caption[i]) << "caption colour " << i;
    EXPECT_TRUE(dump.textCenter);
    EXPECT_EQ(RGB(101, 147, 207), dump.clientArea);
    EXPECT_EQ(RGB(101, 147, 207), look.ClientAreaBrushColor());
    EXPECT_EQ(1, dump.menuBorder);

    // The caption's own BORDER and the frame's, apart though the frame's
    // comes first in the text.
    EXPECT_EQ(18004, dump.frameBitmap);
    EXPECT_EQ(4, dump.frameCorners.bottom);
    EXPECT_TRUE(dump.frameImages);
    EXPECT_EQ(18005, dump.captionBitmap);
    EXPECT_EQ(0, dump.captionCorners.bottom);
    EXPECT_TRUE(dump.captionImages);
    // Both caption button sizes take their face from the one button strip.
    const SIZE buttonSizes[2] = {{25, 18}, {17, 15}};
    for (int i = 0; i < 2; i++)
    {
        EXPECT_EQ(18045, dump.buttonBitmap[i]) << "button " << i;
        EXPECT_TRUE(dump.buttonImages[i]) << "button " << i;
        EXPECT_EQ(buttonSizes[i].cx, dump.buttonSize[i].cx) << "button " << i;
        EXPECT_EQ(buttonSizes[i].cy, dump.buttonSize[i].cy) << "button " << i;
    }

    EXPECT_TRUE(dump.tipsLoaded);
    EXPECT_TRUE(dump.tips.roundedCorners);
    EXPECT_EQ(RGB(255, 255, 255), dump.tips.fillColor);
    EXPECT_EQ(RGB(228, 229, 240), dump.tips.gradientColor);
    EXPECT_EQ(RGB(76, 76, 76), dump.tips.textColor);
    EXPECT_EQ(RGB(118, 118, 118), dump.tips.borderColor);
    EXPECT_EQ(200, dump.tips.maxDescriptionWidth);

    EXPECT_EQ(700, dump.fontWeight);
    EXPECT_STREQ("Tahoma", dump.fontFace);

    const CVrxPGlobals& globals = VrxPGlobals();
    EXPECT_EQ(RGB(21, 66, 139), globals.colorBarText);
    EXPECT_EQ(RGB(191, 219, 255), globals.colorBarFace);
    EXPECT_EQ(RGB(227, 239, 255), globals.colorActiveCaption);
    EXPECT_EQ(RGB(235, 241, 250), globals.colorInactiveCaption);
    EXPECT_EQ(RGB(62, 106, 170), globals.colorCaptionText);
    EXPECT_EQ(RGB(62, 106, 170), globals.colorInactiveCaptionText);
    EXPECT_EQ(RGB(101, 147, 207), globals.colorBarShade);
    EXPECT_EQ(RGB(59, 97, 156), globals.colorBarDarkShade);
    EXPECT_EQ(RGB(255, 255, 255), globals.colorBarLight);
    EXPECT_EQ(RGB(255, 231, 162), globals.colorSelection);
    EXPECT_EQ(RGB(0, 0, 0), globals.colorSelectionText);
}

// Colours the style gives to the 2003 and base looks' members.
TEST_F(Style2007Test, TheStyleSetsTheMenuShadeTheToolbarMiddleAndTheCaptionBarText)
{
    LoadedLook look;
    look.ReloadPalette();
    ASSERT_TRUE(look.IsStyleInForce());
    EXPECT_EQ(RGB(120, 140, 170), look.ribbonShadeColor);
    // The bars' DEFAULT gradient, mixed half and half.
    EXPECT_EQ(RGB(175, 210, 255), look.faceGradientDark);
    EXPECT_EQ(RGB(227, 239, 255), look.faceGradientLight);
    EXPECT_EQ(CVrxPPainter::MixColorsHSV(RGB(175, 210, 255), RGB(227, 239, 255), 1.0, 1, 1),
              look.QueryImageHighlightColor());
    // The style has no caption bar section: the bar window colour, on a
    // caption gradient dark enough for it.
    look.captionGradientDark = RGB(40, 60, 110);
    look.captionGradientLight = RGB(90, 120, 180);
    EXPECT_EQ(VrxPGlobals().colorBarWindow, look.QueryCaptionBarTextColor(nullptr));
}

int GlyphPixelsOf(COLORREF color)
{
    HDC hDC = ::CreateCompatibleDC(NULL);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 16;
    info.bmiHeader.biHeight = 16;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    HBITMAP hBitmap = ::CreateDIBSection(hDC, &info, DIB_RGB_COLORS, &pBits, NULL, 0);
    HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
    CDC* pDC = CDC::FromHandle(hDC);
    pDC->FillSolidRect(0, 0, 16, 16, RGB(255, 255, 255));
    CVrxPMenuGlyphs::DrawGlyph(pDC, CVrxPMenuGlyphs::checkMark, CPoint(0, 0), CVrxPMenuGlyphs::black);
    int nCount = 0;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            nCount += ::GetPixel(hDC, x, y) == color ? 1 : 0;
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hDC);
    return nCount;
}

// The menu glyphs take the style's image colour while the look lives.
TEST_F(Style2007Test, TheMenuGlyphsTakeTheImagesColourUntilTheLookGoes)
{
    ASSERT_TRUE(CVrxPMenuGlyphs::EnsureLoaded());
    const int nBlack = GlyphPixelsOf(RGB(0, 0, 0));
    ASSERT_GT(nBlack, 0);
    // The look made with none current becomes the current one.
    CVrxPVisualManager::DestroyInstance(FALSE);
    {
        LoadedLook look;
        ASSERT_TRUE(look.IsCurrentLook());
        look.ReloadPalette();
        ASSERT_TRUE(look.IsStyleLoaded());
        EXPECT_EQ(nBlack, GlyphPixelsOf(RGB(30, 60, 120)));
        EXPECT_EQ(0, GlyphPixelsOf(RGB(0, 0, 0)));
    }
    EXPECT_EQ(nBlack, GlyphPixelsOf(RGB(0, 0, 0)));
}

// A temporary look draws for its caller and goes: the menu glyphs keep the
// colour the current look gave them, while it lives and after it.
TEST_F(Style2007Test, ATemporaryLookLeavesTheMenuGlyphsInTheCurrentLooksColour)
{
    ASSERT_TRUE(CVrxPMenuGlyphs::EnsureLoaded());
    const int nBlack = GlyphPixelsOf(RGB(0, 0, 0));
    ASSERT_GT(nBlack, 0);
    const COLORREF current = RGB(200, 30, 40);
    CVrxPMenuGlyphs::RecolorSet(CVrxPMenuGlyphs::black, current);
    {
        CVrxPVisualManager2007 temporary(TRUE);
        temporary.ReloadPalette();
        ASSERT_TRUE(temporary.IsStyleInForce());
        EXPECT_EQ(nBlack, GlyphPixelsOf(current)) << "while it lives";
    }
    EXPECT_EQ(nBlack, GlyphPixelsOf(current)) << "once it went";
    CVrxPMenuGlyphs::RecolorSet(CVrxPMenuGlyphs::black, static_cast<COLORREF>(-1));
}

// A look the application made while another is current (or one a new
// selection left to the application) reads its style and goes without
// touching the menu glyphs the current look coloured.
TEST_F(Style2007Test, ALookThatIsNotTheCurrentOneLeavesTheMenuGlyphsAlone)
{
    ASSERT_TRUE(CVrxPMenuGlyphs::EnsureLoaded());
    const int nBlack = GlyphPixelsOf(RGB(0, 0, 0));
    ASSERT_GT(nBlack, 0);
    const CVrxPVisualManager* pCurrent = CVrxPVisualManager::Instance();
    const COLORREF current = RGB(200, 30, 40);
    {
        LoadedLook other;
        // Made for good, a look takes the system's colours again, which
        // gives the glyphs back their own: the current look's colour comes
        // after.
        CVrxPMenuGlyphs::RecolorSet(CVrxPMenuGlyphs::black, current);
        ASSERT_FALSE(other.IsCurrentLook());
        ASSERT_TRUE(pCurrent->IsCurrentLook());
        other.ReloadPalette();
        ASSERT_TRUE(other.IsStyleLoaded());
        EXPECT_EQ(nBlack, GlyphPixelsOf(current)) << "as it reads its style";
    }
    EXPECT_EQ(nBlack, GlyphPixelsOf(current)) << "once it went";
    CVrxPMenuGlyphs::RecolorSet(CVrxPMenuGlyphs::black, static_cast<COLORREF>(-1));
    CVrxPVisualManager::DestroyInstance(FALSE);
}

// Selecting the styled look again: the old look, giving the menu glyphs
// their colour back as it goes, must not make its successor before the
// global colours are reset, or the reset wipes the new style's colours.
TEST_F(Style2007Test, SelectingTheStyledLookAgainKeepsTheStylesGlobalColours)
{
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager2007));
    ASSERT_TRUE(dynamic_cast<CVrxPVisualManager2007*>(CVrxPVisualManager::Instance())->IsStyleLoaded());
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager2007));
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    ASSERT_TRUE(dynamic_cast<CVrxPVisualManager2007*>(pLook)->IsStyleLoaded());
    EXPECT_EQ(RGB(191, 219, 255), VrxPGlobals().colorBarFace);
    EXPECT_EQ(RGB(255, 231, 162), VrxPGlobals().colorSelection);
    CVrxPVisualManager::SelectClass(nullptr);
    CVrxPVisualManager::DestroyInstance(FALSE);
}

class ComboLook : public CVrxPVisualManager2007
{
public:
    using CVrxPVisualManager2007::CVrxPVisualManager2007;
    BOOL HasButtonImage() const { return m_rndComboButtonImage.HasImages(); }
    using CVrxPVisualManager2007::m_clrComboButtonGradientStartNormal;
    using CVrxPVisualManager2007::m_clrComboButtonGradientFinishNormal;
    using CVrxPVisualManager2007::m_clrComboButtonBorderNormal;
    using CVrxPVisualManager2007::m_clrComboButtonGradientStartHighlighted;
    using CVrxPVisualManager2007::m_clrComboButtonGradientFinishHighlighted;
    using CVrxPVisualManager2007::m_clrComboButtonGradientStartDisabled;
    using CVrxPVisualManager2007::m_clrComboButtonGradientFinishDisabled;
    using CVrxPVisualManager2007::m_clrComboButtonGradientStartPressed;
    using CVrxPVisualManager2007::m_clrComboButtonGradientFinishPressed;
    using CVrxPVisualManager2007::m_clrComboButtonBorderHighlighted;
    using CVrxPVisualManager2007::m_clrComboButtonBorderDisabled;
    using CVrxPVisualManager2007::m_clrComboButtonBorderPressed;
    using CVrxPVisualManager2007::m_clrRibbonEditButtonGradientStartHighlighted;
    using CVrxPVisualManager2007::m_clrRibbonEditButtonGradientStartPressed;
};

// A combo button drawn from its strip keeps the hot, disabled and pressed
// colours of the bars (and hands them to the ribbon edit's button) whatever
// the markup says; its normal colours and pressed border are still read.
// ComboImageStyle.txt, in a module of its own at the chain's head.
TEST_F(Style2007Test, AComboButtonFromAStripKeepsItsStateColoursAtTheirDefaults)
{
    const HMODULE hStyle = ::LoadLibraryA("vrx_combo_image_style.dll");
    ASSERT_NE(HMODULE(NULL), hStyle);
    const HINSTANCE hResources = AfxGetResourceHandle();
    AfxSetResourceHandle(hStyle);
    ComboLook look(TRUE);
    look.ReloadPalette();
    AfxSetResourceHandle(hResources);
    ::FreeLibrary(hStyle);
    ASSERT_TRUE(look.IsStyleLoaded());
    EXPECT_TRUE(look.HasButtonImage());

    const COLORREF face = VrxPGlobals().colorFace;
    struct Case
    {
        const char* name;
        COLORREF expected;
        COLORREF actual;
    };
    const Case cases[] = {
        {"start normal", RGB(1, 2, 3), look.m_clrComboButtonGradientStartNormal},
        {"finish normal", RGB(4, 5, 6), look.m_clrComboButtonGradientFinishNormal},
        {"border normal", RGB(7, 8, 9), look.m_clrComboButtonBorderNormal},
        {"start hot", look.hotGradientBottom, look.m_clrComboButtonGradientStartHighlighted},
        {"finish hot", look.hotGradientTop, look.m_clrComboButtonGradientFinishHighlighted},
        {"start disabled", face, look.m_clrComboButtonGradientStartDisabled},
        {"finish disabled", face, look.m_clrComboButtonGradientFinishDisabled},
        {"start pressed", look.pressedGradientBottom, look.m_clrComboButtonGradientStartPressed},
        {"finish pressed", look.pressedGradientTop, look.m_clrComboButtonGradientFinishPressed},
        {"border hot", look.highlightFrameColor, look.m_clrComboButtonBorderHighlighted},
        {"border disabled", static_cast<COLORREF>(-1), look.m_clrComboButtonBorderDisabled},
        {"border pressed", RGB(37, 38, 39), look.m_clrComboButtonBorderPressed},
        {"ribbon edit start hot", look.hotGradientBottom, look.m_clrRibbonEditButtonGradientStartHighlighted},
        {"ribbon edit start pressed", look.pressedGradientBottom, look.m_clrRibbonEditButtonGradientStartPressed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.actual) << c.name;
}

TEST_F(Style2007Test, ReloadingGivesTheSameState)
{
    LoadedLook look;
    look.ReloadPalette();
    const LoadedLook::Dump first = look.Take();
    look.ReloadPalette();
    EXPECT_TRUE(first == look.Take());
    look.ReloadPalette();
    EXPECT_TRUE(first == look.Take());
}

// The colour depth and high contrast are read again from the screen as the
// palette reloads; the system's own abilities are not.
TEST_F(Style2007Test, ASystemThatCannotShowTheStyleKeepsItUnloaded)
{
    struct Case
    {
        const char* name;
        void (*spoil)(CVrxPGlobals&);
    };
    const Case cases[] = {
        {"Windows 9x", [](CVrxPGlobals& g) { g.isWin9x = TRUE; }},
        {"no layered windows", [](CVrxPGlobals& g) { g.layeredWindowsAvailable = FALSE; }},
    };
    for (const Case& c : cases)
    {
        SetUp();
        c.spoil(VrxPGlobals());
        LoadedLook look;
        look.ReloadPalette();
        const LoadedLook::Dump dump = look.Take();
        EXPECT_FALSE(dump.loaded) << c.name;
        EXPECT_FALSE(dump.frameImages) << c.name;
        EXPECT_FALSE(look.IsStyleInForce()) << c.name;
        TearDown();
    }
}

TEST_F(Style2007Test, AStyleLosesForceWhenTheScreenDropsToEightBits)
{
    LoadedLook look;
    look.ReloadPalette();
    ASSERT_TRUE(look.IsStyleInForce());
    VrxPGlobals().bitsPerPixel = 8;
    EXPECT_FALSE(look.IsStyleInForce());
    EXPECT_TRUE(look.IsStyleLoaded());
    VrxPGlobals().bitsPerPixel = 32;
    VrxPGlobals().highContrastWhite = TRUE;
    EXPECT_FALSE(look.IsStyleInForce());
    look.ReleaseStyleResources();
    EXPECT_FALSE(look.Take().frameImages);
    EXPECT_FALSE(look.Take().tipsLoaded);
}

TEST_F(Style2007Test, ReloadingAndReleasingTheStyleEmptyEveryRendererCache)
{
    LoadedLook look;
    look.ReloadPalette();
    ASSERT_TRUE(look.IsStyleLoaded());
    const std::vector<CVrxPRendererCache*> caches = look.FillRendererCaches();
    ASSERT_EQ(16u, caches.size());
    for (size_t i = 0; i < caches.size(); i++)
    {
        ASSERT_EQ(1, caches[i]->GetCount()) << "cache " << i;
        ASSERT_GT(caches[i]->EntryAt(0)->GetImageCount(), 0) << "cache " << i;
    }

    look.ReloadPalette();
    EXPECT_TRUE(look.IsStyleLoaded());
    for (size_t i = 0; i < caches.size(); i++)
        EXPECT_EQ(0, caches[i]->GetCount()) << "cache " << i << " after a reload";

    look.FillRendererCaches();
    look.ReleaseStyleResources();
    for (size_t i = 0; i < caches.size(); i++)
        EXPECT_EQ(0, caches[i]->GetCount()) << "cache " << i << " after the release";
}

TEST_F(Style2007Test, AFrameThatNeverAnnouncedItselfCountsAsActive)
{
    LoadedLook look;
    look.ReloadPalette();
    EXPECT_FALSE(look.IsFrameActive(NULL));
    CWnd unattached;
    EXPECT_FALSE(look.IsFrameActive(&unattached));
    CWnd desktop;
    desktop.Attach(::GetDesktopWindow());
    EXPECT_TRUE(look.IsFrameActive(&desktop));
    desktop.Detach();
}

} // namespace
