// The 2007 look's ribbon part of the frame caption with the blue test
// style (type 1): the caption strip widened over the frame's border, its
// gradient, the quick access toolbar's strip when the toolbar sits in the
// caption, and the title after it; the frame's icon in the toolbar's place
// when the ribbon is hidden down to its caption; a context's
// frame down to the caption band's foot; and the same caption on glass,
// with the system's composition answer faked since Wine composes nothing.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPGlobals.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonQuickAccessToolbar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Style2007Fixture.h"
#include "StyleRibbonStrips.h"
#include "foundation/tests/TestFrame.h"
#include "themes/tests/LookTestBackground.h"

namespace
{

// CaptionBorder18005.bmp's active edge, and the caption strip's middle
// (RibbonCaptionQA18036.bmp).
const COLORREF kRibbonCaptionEdge = RGB(59, 97, 156);
// The tests search the canvas for this colour to learn whether the toolbar's strip was painted, so
// a count of zero means that it was not.
const COLORREF kQuickAccessMiddle = StyleRibbonMiddle(240, 50, 0);
const COLORREF kActiveStart = RGB(227, 239, 255);
// RibbonContextSeparator18075.bmp's edge.
const COLORREF kContextFrameEdge = StyleRibbonEdge(250, 30, 0);

// Gives the tests the protected title colour, by which they find the written title among the
// painted pixels.
class CaptionLook : public CVrxPVisualManager2007
{
public:
    COLORREF TitleColor() const { return m_clrCaptionActiveTitleText; }
};

// Takes the place of the system's query through the globals' function pointer, so it keeps that
// signature and calling convention. It gives both answers a caller can check, success and TRUE.
HRESULT WINAPI CompositionOn(BOOL* pEnabled)
{
    *pEnabled = TRUE;
    return S_OK;
}

// Desktop composition reported on while it lives.
class FakeGlass
{
public:
    // The initialiser list saves the pointer and the flag before the body overwrites them. In the
    // other order the destructor would put the faked values back.
    FakeGlass()
        : m_pfnWas(VrxPGlobals().pfnDwmCompositionQuery), m_bDisabledWas(VrxPGlobals().dwmDisabled)
    {
        VrxPGlobals().pfnDwmCompositionQuery = CompositionOn;
        VrxPGlobals().dwmDisabled = FALSE;
    }
    // The globals outlive the test, so both values go back here. As a destructor this also runs
    // when an ASSERT leaves the test early.
    ~FakeGlass()
    {
        VrxPGlobals().pfnDwmCompositionQuery = m_pfnWas;
        VrxPGlobals().dwmDisabled = m_bDisabledWas;
    }

private:
    CVrxPGlobals::DwmCompositionQueryProc m_pfnWas;
    BOOL m_bDisabledWas;
};

class Look2007RibbonCaptionTest : public Style2007Test
{
protected:
    // The order matters: the base fixture prepares the style before the palette is reloaded from
    // it, and the frame must have a window before the bar is created as its child. Style type 1 is
    // asserted because the expected gradient and strip widths hold for that type.
    void SetUp() override
    {
        Style2007Test::SetUp();
        look.ReloadPalette();
        ASSERT_TRUE(look.IsStyleInForce());
        ASSERT_EQ(1, look.GetStyleType());
        ASSERT_TRUE(frame.Create(nullptr, _T("Ribbon"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
        ASSERT_TRUE(bar.CreateBar(&frame, AFX_IDW_CONTROLBAR_FIRST + 40));
    }
    void TearDown() override
    {
        // The frame takes the bar's child window down with it while the bar object, a fixture
        // member, still exists. Only then does the base fixture clean up.
        frame.DestroyWindow();
        Style2007Test::TearDown();
    }
    // The right and bottom of the area are exclusive, as in CRect: an area from 40 to 91 looks at
    // columns 40 to 90.
    int Count(const OffscreenBitmap& canvas, const CRect& area, COLORREF color)
    {
        int nCount = 0;
        for (int y = area.top; y < area.bottom; y++)
            for (int x = area.left; x < area.right; x++)
                nCount += canvas.At(x, y) == color;
        return nCount;
    }

    CaptionLook look;
    TestFrame frame;
    CVrxPRibbonBar bar;
};

TEST_F(Look2007RibbonCaptionTest, TheCaptionStripReachesOverTheBorderAndTheTitleIsWritten)
{
    const CRect caption(20, 10, 320, 36);
    OffscreenBitmap canvas(340, 40, kBack);
    // The strip's reach depends on the system's frame metric. With a frame 4 thick, nOut is 3, so
    // the strip runs from column 17 to column 322 and the probe at column 16 must still find the
    // background.
    look.PaintRibbonCaption(canvas.Dc(), &bar, caption, CRect(40, 10, 300, 36));
    const int nOut = ::GetSystemMetrics(SM_CYFRAME) - 1;
    const int nLeft = caption.left - nOut;
    EXPECT_EQ(kRibbonCaptionEdge, canvas.At(nLeft, 20)) << "the strip starts over the frame's border";
    EXPECT_EQ(kBack, canvas.At(nLeft - 1, 20));
    EXPECT_EQ(kRibbonCaptionEdge, canvas.At(caption.right + nOut - 1, 20));
    EXPECT_EQ(kRibbonCaptionEdge, canvas.At(160, caption.top - 4)) << "four pixels above the caption";
    EXPECT_EQ(kBack, canvas.At(160, caption.top - 5));
    // Type 1 fills inside the border with the active gradient, start
    // colour at both ends.
    EXPECT_EQ(kActiveStart, canvas.At(nLeft + 4, 30));
    // A lower bound is enough, since the exact number of title pixels depends on the font and its
    // smoothing.
    EXPECT_GT(Count(canvas, CRect(40, 10, 300, 36), look.TitleColor()), 10) << "the title";
    EXPECT_EQ(0, Count(canvas, CRect(nLeft, 10, 340, 40), kQuickAccessMiddle));
}

TEST_F(Look2007RibbonCaptionTest, AQuickAccessToolbarInTheCaptionGetsItsStripAndPushesTheTitleRight)
{
    bar.SetCaptionMode(TRUE);
    bar.SetQuickAccessToolbarAbove(TRUE);
    // No layout runs here, so the rectangle is set by hand. The strip needs caption mode, the
    // toolbar above and a rectangle that is not empty; the icon test below has cases lacking one
    // or more of these.
    bar.QuickAccessToolbar().SetElementRect(CRect(30, 12, 90, 34));
    const CRect caption(20, 10, 320, 36);
    OffscreenBitmap canvas(340, 40, kBack);
    look.PaintRibbonCaption(canvas.Dc(), &bar, caption, CRect(40, 10, 300, 36));
    const int nLeft = caption.left - (::GetSystemMetrics(SM_CYFRAME) - 1);
    // Type 1: from the strip's left to its left + the toolbar's right + the
    // caption strip's right side (3).
    const int nRight = nLeft + 90 + 3;
    // With a frame 4 thick, nLeft is 17 and nRight 110: columns 57 and 106 lie inside the strip
    // and 111 beyond it. Stepping back 4 from the end clears the strip's 3-pixel right side.
    EXPECT_EQ(kQuickAccessMiddle, canvas.At(nLeft + 40, 24));
    EXPECT_EQ(kQuickAccessMiddle, canvas.At(nRight - 4, 24));
    EXPECT_NE(kQuickAccessMiddle, canvas.At(nRight + 1, 24));
    EXPECT_EQ(0, Count(canvas, CRect(40, 10, 91, 36), look.TitleColor())) << "no title under the toolbar";
    EXPECT_GT(Count(canvas, CRect(91, 10, 300, 36), look.TitleColor()), 10);
}

TEST_F(Look2007RibbonCaptionTest, TheFramesIconTakesTheToolbarsPlaceOnlyWhenTheRibbonIsHiddenToItsCaption)
{
    // One solid colour, unlike the other colours probed here, lets a pixel count tell whether the
    // whole icon was drawn.
    const COLORREF kIcon = RGB(20, 200, 40);
    const CSize sizeIcon(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
    HDC hScreen = ::GetDC(NULL);
    // The bitmap is made compatible with the screen because a new memory DC holds a monochrome
    // bitmap and would yield another monochrome one.
    HBITMAP hColour = ::CreateCompatibleBitmap(hScreen, sizeIcon.cx, sizeIcon.cy);
    HDC hMemory = ::CreateCompatibleDC(hScreen);
    HGDIOBJ hOld = ::SelectObject(hMemory, hColour);
    CDC::FromHandle(hMemory)->FillSolidRect(0, 0, sizeIcon.cx, sizeIcon.cy, kIcon);
    ::SelectObject(hMemory, hOld);
    ::DeleteDC(hMemory);
    ::ReleaseDC(NULL, hScreen);
    // Zero bits in the mask mean opaque. Its rows are padded to 16 bits, so a 16 x 16 icon needs
    // 16 * 1 * 2 = 32 bytes.
    const std::vector<BYTE> opaque(sizeIcon.cy * ((sizeIcon.cx + 15) / 16) * 2, 0);
    HBITMAP hMask = ::CreateBitmap(sizeIcon.cx, sizeIcon.cy, 1, 1, opaque.data());
    ICONINFO info = {TRUE, 0, 0, hMask, hColour};
    // The icon gets its own copies of both bitmaps, which is why they can be deleted straight
    // afterwards.
    HICON hIcon = ::CreateIconIndirect(&info);
    ::DeleteObject(hMask);
    ::DeleteObject(hColour);
    ASSERT_NE(HICON(NULL), hIcon);
    ::SendMessage(frame.GetSafeHwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));

    struct Case
    {
        const char* name;
        BOOL bCaptionMode;
        BOOL bToolbarAbove;
        CRect rectToolbar;
        BOOL bHidden;
    };
    const CRect rectToolbar(30, 12, 90, 34);
    for (const Case& c : {Case{"caption of its own", FALSE, TRUE, CRect(), FALSE},
                          Case{"toolbar below the ribbon", TRUE, FALSE, CRect(), FALSE},
                          Case{"toolbar above but empty", TRUE, TRUE, CRect(), FALSE},
                          Case{"hidden down to its caption", TRUE, TRUE, rectToolbar, TRUE}})
    {
        SCOPED_TRACE(c.name);
        bar.SetCaptionMode(c.bCaptionMode);
        bar.SetQuickAccessToolbarAbove(c.bToolbarAbove);
        // The bar is shared by the cases, so each pass sets every property again instead of
        // inheriting the last one's.
        bar.HideToCaption(c.bHidden);
        bar.QuickAccessToolbar().SetElementRect(c.rectToolbar);
        const CRect caption(20, 10, 320, 36);
        OffscreenBitmap canvas(340, 40, kBack);
        look.PaintRibbonCaption(canvas.Dc(), &bar, caption, CRect(40, 10, 300, 36));
        // This counts most in the last case, where the toolbar is above and has a real rectangle,
        // yet the hidden ribbon keeps its strip away.
        EXPECT_EQ(0, Count(canvas, CRect(0, 0, 340, 40), kQuickAccessMiddle)) << "no toolbar strip";
        if (!c.bHidden)
        {
            EXPECT_EQ(0, canvas.Count(kIcon));
            continue;
        }
        EXPECT_EQ(sizeIcon.cx * sizeIcon.cy, canvas.Count(kIcon)) << "the whole icon";
        // With a system caption of 19 and a 16 x 16 icon, the square is min(19, 26) = 19 wide, so
        // the icon starts at x = 20 + 3 / 2 = 21 and y = 10 + 10 / 2 = 15.
        const int nSquare = std::min(::GetSystemMetrics(SM_CYCAPTION), caption.Height());
        // CSize holds LONG values, while std::max needs both arguments of one type, hence the
        // casts to int.
        const int cxIcon = static_cast<int>(sizeIcon.cx);
        const int cyIcon = static_cast<int>(sizeIcon.cy);
        const CPoint corner(caption.left + std::max(0, (nSquare - cxIcon) / 2),
                            caption.top + (caption.Height() - cyIcon) / 2);
        EXPECT_EQ(kIcon, canvas.At(corner.x, corner.y)) << "centred in the caption's left square";
        EXPECT_EQ(kIcon, canvas.At(corner.x + cxIcon - 1, corner.y + cyIcon - 1));
        EXPECT_GT(Count(canvas, CRect(caption.left + nSquare, 10, 300, 36), look.TitleColor()), 10) << "the title";
    }
    // The window must let go of the icon before the icon is destroyed.
    bar.HideToCaption(FALSE);
    ::SendMessage(frame.GetSafeHwnd(), WM_SETICON, ICON_SMALL, 0);
    ::DestroyIcon(hIcon);
}

TEST_F(Look2007RibbonCaptionTest, AContextsFrameRunsFromItsCaptionToTheCaptionBandsFootAndNoFurther)
{
    bar.SetCaptionMode(TRUE);
    bar.MoveWindow(0, 0, 400, 120);
    // The caption band is a result of the layout, so the bar needs its size and a layout pass
    // before the band is read.
    bar.RecalcLayout();
    const CRect band = bar.GetCaptionRect();
    ASSERT_FALSE(band.IsRectEmpty());
    struct Case
    {
        const char* name;
        int nTop;
        int nBottom;
    };
    // The second caption ends 8 pixels below the band's top, yet the same foot is expected: the
    // frame's end comes from the band and not from the element's own rectangle.
    for (const Case& c : {Case{"the whole band", band.top, band.bottom},
                          Case{"the band's upper part", band.top + 2, band.top + 8}})
    {
        SCOPED_TRACE(c.name);
        CVrxPRibbonButton caption;
        caption.SetHostWindow(&bar);
        caption.SetContextColor(1);
        caption.SetElementRect(CRect(40, c.nTop, 100, c.nBottom));
        // The 40 spare rows under the band make an overrun visible, where a shorter bitmap would
        // clip it.
        OffscreenBitmap canvas(140, band.bottom + 40, kBack);
        look.PaintRibbonContextTabBackground(canvas.Dc(), &caption);
        EXPECT_EQ(kContextFrameEdge, canvas.At(40, c.nTop));
        EXPECT_EQ(kContextFrameEdge, canvas.At(40, band.bottom - 1));
        EXPECT_EQ(kContextFrameEdge, canvas.At(99, band.bottom - 1));
        for (int y = band.bottom; y < band.bottom + 40; y++)
            ASSERT_EQ(kBack, canvas.At(40, y)) << "row " << y << " lies under the band";
    }
}

TEST_F(Look2007RibbonCaptionTest, OnGlassTheStripKeepsItsEdgesOnlyAndTheToolbarTakesTheGlassStrip)
{
    FakeGlass glass;
    bar.SetCaptionMode(TRUE);
    bar.SetQuickAccessToolbarAbove(TRUE);
    bar.QuickAccessToolbar().SetElementRect(CRect(30, 12, 90, 34));
    // Without this guard a bar that did not see the glass would be measured against the wrong
    // expectations.
    ASSERT_TRUE(bar.IsCaptionOnGlass());
    const CRect caption(20, 10, 320, 36);
    OffscreenBitmap canvas(340, 40, kBack);
    look.PaintRibbonCaption(canvas.Dc(), &bar, caption, CRect(40, 10, 300, 36));
    const int nLeft = caption.left - (::GetSystemMetrics(SM_CYFRAME) - 1);
    // With a frame 4 thick the top edge lies at 10 - 3 = 7, where the opaque caption starts at row
    // 6.
    const int nTop = caption.top - (::GetSystemMetrics(SM_CXFRAME) - 1);
    EXPECT_EQ(kRibbonCaptionEdge, canvas.At(nLeft, 20)) << "the strip's edges are painted";
    EXPECT_EQ(kRibbonCaptionEdge, canvas.At(160, nTop)) << "raised by the frame's thickness, not by four";
    EXPECT_EQ(kBack, canvas.At(160, nTop - 1));
    EXPECT_EQ(kBack, canvas.At(nLeft + 4, 30)) << "no gradient over the glass";
    // The test style has no glass strip for the toolbar: nothing, and not
    // the plain strip.
    EXPECT_EQ(0, Count(canvas, CRect(0, 0, 340, 40), kQuickAccessMiddle));
    // Any changed pixel counts here, whatever its colour. The area starts right of the toolbar and
    // keeps clear of the strip's edges, so that only the title can change it.
    int nTitle = 0;
    for (int y = 14; y < 32; y++)
        for (int x = 91; x < 280; x++)
            nTitle += canvas.At(x, y) != kBack;
    EXPECT_GT(nTitle, 10) << "the title is written after the toolbar";
}

} // namespace
