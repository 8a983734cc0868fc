// The 2007 look's ribbon part of the frame caption with the blue test
// style (type 1): the caption strip widened over the frame's border, its
// gradient, the quick access toolbar's strip when the toolbar sits in the
// caption, and the title after it.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonQuickAccessToolbar.h"

#include <gtest/gtest.h>

#include "Style2007Fixture.h"
#include "foundation/tests/TestFrame.h"

namespace
{

const COLORREF kBack = RGB(1, 2, 3);
// CaptionBorder18005.bmp's active edge, and the caption strip's middle
// (RibbonCaptionQA18036.bmp).
const COLORREF kCaptionEdge = RGB(59, 97, 156);
const COLORREF kQuickAccessMiddle = RGB(240, 50, 100);
const COLORREF kActiveStart = RGB(227, 239, 255);

class CaptionLook : public CVrxPVisualManager2007
{
public:
    COLORREF TitleColor() const { return m_clrCaptionActiveTitleText; }
};

class Look2007RibbonCaptionTest : public Style2007Test
{
protected:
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
        frame.DestroyWindow();
        Style2007Test::TearDown();
    }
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
    look.PaintRibbonCaption(canvas.Dc(), &bar, caption, CRect(40, 10, 300, 36));
    const int nOut = ::GetSystemMetrics(SM_CYFRAME) - 1;
    const int nLeft = caption.left - nOut;
    EXPECT_EQ(kCaptionEdge, canvas.At(nLeft, 20)) << "the strip starts over the frame's border";
    EXPECT_EQ(kBack, canvas.At(nLeft - 1, 20));
    EXPECT_EQ(kCaptionEdge, canvas.At(caption.right + nOut - 1, 20));
    EXPECT_EQ(kCaptionEdge, canvas.At(160, caption.top - 4)) << "four pixels above the caption";
    EXPECT_EQ(kBack, canvas.At(160, caption.top - 5));
    // Type 1 fills inside the border with the active gradient, start
    // colour at both ends.
    EXPECT_EQ(kActiveStart, canvas.At(nLeft + 4, 30));
    EXPECT_GT(Count(canvas, CRect(40, 10, 300, 36), look.TitleColor()), 10) << "the title";
    EXPECT_EQ(0, Count(canvas, CRect(nLeft, 10, 340, 40), kQuickAccessMiddle));
}

TEST_F(Look2007RibbonCaptionTest, AQuickAccessToolbarInTheCaptionGetsItsStripAndPushesTheTitleRight)
{
    bar.SetCaptionMode(TRUE);
    bar.SetQuickAccessToolbarAbove(TRUE);
    bar.QuickAccessToolbar().SetElementRect(CRect(30, 12, 90, 34));
    const CRect caption(20, 10, 320, 36);
    OffscreenBitmap canvas(340, 40, kBack);
    look.PaintRibbonCaption(canvas.Dc(), &bar, caption, CRect(40, 10, 300, 36));
    const int nLeft = caption.left - (::GetSystemMetrics(SM_CYFRAME) - 1);
    // Type 1: from the strip's left to its left + the toolbar's right + the
    // caption strip's right side (3).
    const int nRight = nLeft + 90 + 3;
    EXPECT_EQ(kQuickAccessMiddle, canvas.At(nLeft + 40, 24));
    EXPECT_EQ(kQuickAccessMiddle, canvas.At(nRight - 4, 24));
    EXPECT_NE(kQuickAccessMiddle, canvas.At(nRight + 1, 24));
    EXPECT_EQ(0, Count(canvas, CRect(40, 10, 91, 36), look.TitleColor())) << "no title under the toolbar";
    EXPECT_GT(Count(canvas, CRect(91, 10, 300, 36), look.TitleColor()), 10);
}

} // namespace
