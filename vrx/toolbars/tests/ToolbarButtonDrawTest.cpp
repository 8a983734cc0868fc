// A toolbar button drawn by itself: where its image sits for its state and
// the look (a pressed button's content sinks, a hot one stands over its
// drop shade), whether a disabled image is greyed, and the hot frame, which
// customise mode leaves out.

#include "foundation/CVrxPToolbarImageList.h"
#include "gdi/CBrush.h"
#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/CVrxPVisualManager.h"
#include "themes/xp/CVrxPVisualManagerXP.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include "../../foundation/tests/TestCanvas.h"

#include <gtest/gtest.h>

namespace
{
// The image and background colours differ, and pixels are matched by exact value, so a blended or
// greyed pixel does not count as image.
const COLORREF imageColor = RGB(200, 30, 30);
const COLORREF background = RGB(255, 255, 255);
// The button lies at the origin of a 30 x 30 canvas, with 7 pixels spare on the right and 8 below.
// Centring divides in integers: (23 - 16) / 2 = 3 across and (22 - 15) / 2 = 3 down.
const CRect buttonRect(0, 0, 23, 22);
// A 16 x 15 image centred in the button starts here.
const CPoint centred(3, 3);

// One solid image in a 24-bit strip, as toolbar bitmaps are.
void FillSolid(CVrxPToolbarImageList& list, COLORREF color)
{
    // The size matches the strip made below, so the strip holds a single image, index 0.
    list.SetImageSize(CSize(16, 15));
    // Zeroing leaves biCompression at BI_RGB, which means plain uncompressed pixels.
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = 16;
    info.bmiHeader.biHeight = 15;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* pBits = nullptr;
    HBITMAP hImage = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    HDC hDC = ::CreateCompatibleDC(nullptr);
    // The bitmap is selected only while it is filled. The old object goes back before the DC is
    // deleted, because a bitmap still selected in a DC cannot be deleted.
    HGDIOBJ hOld = ::SelectObject(hDC, hImage);
    CBrush brush(color);
    RECT rect = {0, 0, 16, 15};
    ::FillRect(hDC, &rect, static_cast<HBRUSH>(brush.GetSafeHandle()));
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
    // The handle is still this function's to delete once it has been appended.
    list.AppendImage(hImage, TRUE);
    ::DeleteObject(hImage);
}

// The top-left corner of the pixels of the colour; (-1, -1) when none.
CPoint CornerOf(const TestCanvas& canvas, COLORREF color)
{
    // Rows are searched from the top, so the first match fixes the y of the corner. Its x need not
    // be the leftmost, since a lower row may reach further left.
    for (int y = 0; y < canvas.Height(); y++)
        for (int x = 0; x < canvas.Width(); x++)
            if (canvas.Pixel(x, y) == color)
            {
                int nLeft = x;
                // Each match narrows nLeft, and columns from there on are not searched again.
                // Pixels at (5, 2) and (3, 4) give (3, 2), the corner of their bounding box.
                for (int yy = y; yy < canvas.Height(); yy++)
                    for (int xx = 0; xx < nLeft; xx++)
                        if (canvas.Pixel(xx, yy) == color)
                            nLeft = xx;
                return CPoint(nLeft, y);
            }
    // No expected corner is negative (the smallest is (2, 2)), so a missing image fails the
    // comparison.
    return CPoint(-1, -1);
}

class ToolbarButtonDrawTest : public ::testing::Test
{
protected:
    void SetUp() override { FillSolid(images, imageColor); }
    void TearDown() override
    {
        // The customise flag and the selected look are static and would carry over into the next
        // test.
        CVrxPToolBar::customizeMode = FALSE;
        CVrxPVisualManager::SelectClass(nullptr);
    }
    // The button is drawn straight onto the canvas with no toolbar behind it; the tests vary just
    // these three flags.
    void Draw(TestCanvas& canvas, CVrxPToolbarButton& button, BOOL bCustomize, BOOL bHighlighted,
              BOOL bGreyDisabled = TRUE)
    {
        button.Draw(&canvas.DC(), buttonRect, &images, TRUE, bCustomize, bHighlighted, TRUE, bGreyDisabled);
    }

    CVrxPToolbarImageList images;
};
} // namespace

TEST_F(ToolbarButtonDrawTest, TheImageSitsWhereTheStateAndTheLookPutIt)
{
    const UINT pressed = CVrxPToolbarButton::stylePressed;
    const UINT checked = CVrxPToolbarButton::styleChecked;
    const struct
    {
        const char* what;
        CRuntimeClass* look;
        UINT style;
        BOOL highlighted;
        BOOL customize;
        // Added to the centred corner: a sunk image is expected at (4, 4), a hot one over its
        // shade at (2, 2).
        CPoint offset;
    } cases[] = {
        {"a plain button", RUNTIME_CLASS(CVrxPVisualManager), 0, FALSE, FALSE, CPoint(0, 0)},
        {"pressed, the content sinks", RUNTIME_CLASS(CVrxPVisualManager), pressed, FALSE, FALSE, CPoint(1, 1)},
        {"checked, the content sinks", RUNTIME_CLASS(CVrxPVisualManager), checked, FALSE, FALSE, CPoint(1, 1)},
        {"pressed while customising", RUNTIME_CLASS(CVrxPVisualManager), pressed, FALSE, TRUE, CPoint(0, 0)},
        {"a look that does not sink it", RUNTIME_CLASS(CVrxPVisualManager2003), pressed, FALSE, FALSE, CPoint(0, 0)},
        {"hot over its drop shade", RUNTIME_CLASS(CVrxPVisualManagerXP), 0, TRUE, FALSE, CPoint(-1, -1)},
        {"a shading look sinks nothing", RUNTIME_CLASS(CVrxPVisualManagerXP), pressed, FALSE, FALSE, CPoint(0, 0)},
        {"pressed and hot: no shade", RUNTIME_CLASS(CVrxPVisualManagerXP), pressed, TRUE, FALSE, CPoint(0, 0)},
        {"hot while customising: no shade", RUNTIME_CLASS(CVrxPVisualManagerXP), 0, TRUE, TRUE, CPoint(0, 0)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The look is selected before the button is made and drawn, as it decides where the
        // content goes.
        CVrxPVisualManager::SelectClass(c.look);
        CVrxPToolbarButton button(0, 0, nullptr, FALSE, TRUE);
        button.style = c.style;
        TestCanvas canvas(30, 30, background);
        Draw(canvas, button, c.customize, c.highlighted);
        EXPECT_EQ(centred + c.offset, CornerOf(canvas, imageColor));
        // The corner alone would miss an image cut off at the right or bottom; 240 pixels of the
        // exact colour prove it whole.
        EXPECT_EQ(16 * 15, canvas.Count(CRect(0, 0, 30, 30), imageColor)) << "the whole image shows";
    }
}

TEST_F(ToolbarButtonDrawTest, ADisabledImageIsGreyedUnlessItsListHoldsDisabledImages)
{
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager));
    CVrxPToolbarButton button(0, 0, nullptr, FALSE, TRUE);
    button.style = CVrxPToolbarButton::styleDisabled;
    for (BOOL bGrey : {TRUE, FALSE})
    {
        TestCanvas canvas(30, 30, background);
        Draw(canvas, button, FALSE, FALSE, bGrey);
        // Greying must leave no pixel of the original colour; without it the disabled image keeps
        // all 240.
        EXPECT_EQ(bGrey ? 0 : 16 * 15, canvas.Count(CRect(0, 0, 30, 30), imageColor)) << bGrey;
    }
}

TEST_F(ToolbarButtonDrawTest, AHotButtonIsFramedOutsideCustomiseModeOnly)
{
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManagerXP));
    for (BOOL bCustomize : {FALSE, TRUE})
    {
        SCOPED_TRACE(bCustomize);
        // The static flag and the argument to Draw are set alike, so the button meets one
        // consistent mode.
        CVrxPToolBar::customizeMode = bCustomize;
        CVrxPToolbarButton button(0, 0, nullptr, FALSE, FALSE);
        TestCanvas canvas(30, 30, background);
        Draw(canvas, button, bCustomize, TRUE);
        // Rows 0 and 21 are the top and bottom edges of the button. Counting what is left of the
        // background avoids naming the frame colour: 46 pixels mean nothing was drawn there, 0
        // means both edges are covered.
        const int nEdge = canvas.Count(CRect(0, 0, 23, 1), background) + canvas.Count(CRect(0, 21, 23, 22), background);
        if (bCustomize)
            EXPECT_EQ(2 * 23, nEdge) << "no frame and no face";
        else
            EXPECT_EQ(0, nEdge) << "the frame runs along the top and the bottom";
    }
}
