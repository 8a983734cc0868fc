/*
 * Checks CDC against real GDI by drawing on small memory bitmaps and reading the pixels back. Most
 * drawing tests build a MemoryCanvas, which starts white unless given a colour, draw through its
 * dc(), and compare single pixels or the count of a colour in a rectangle. The others compare the
 * objects, origins, extents and handles that CDC returns. Pens, brushes and fonts are declared
 * after the canvas and so destroyed before it, which is why tests put the old object back before
 * they end. Tests that make temporary wrappers for handles free them with AfxDeleteTempGdiObjects.
 */
#include "MemoryCanvas.h"

#include "gdi/CBrush.h"
#include "gdi/CClientDC.h"
#include "gdi/CFont.h"
#include "gdi/CPen.h"
#include "gdi/CRgn.h"
#include "gdi/CWindowDC.h"

#include <gtest/gtest.h>

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);

TEST(CDCDrawing, FillSolidRectFillsExactlyTheRectangleAndKeepsTheColourAsBackground)
{
    MemoryCanvas canvas(20, 20);
    // The right and bottom edges are exclusive: columns 2 to 6 and rows 3 to 8 turn red, 30
    // pixels. The probes at (7, 8), (6, 9) and (1, 3) lie just outside.
    canvas.dc().FillSolidRect(CRect(2, 3, 7, 9), kRed);

    EXPECT_EQ(kRed, canvas.Pixel(2, 3));
    EXPECT_EQ(kRed, canvas.Pixel(6, 8));
    EXPECT_EQ(kWhite, canvas.Pixel(7, 8));
    EXPECT_EQ(kWhite, canvas.Pixel(6, 9));
    EXPECT_EQ(kWhite, canvas.Pixel(1, 3));
    EXPECT_EQ(5 * 6, canvas.CountPixels(CRect(0, 0, 20, 20), kRed));
    // The fill leaves its colour behind as the DC's background, so a later opaque text would be
    // drawn on red.
    EXPECT_EQ(kRed, canvas.dc().GetBkColor());
}

TEST(CDCDrawing, Draw3dRectColoursTopLeftAndBottomRightEdges)
{
    MemoryCanvas canvas(20, 20);
    // The last column is 11 and the last row 9. The second colour takes both corners that the two
    // pairs of edges share, which the cases at (11, 2) and (2, 9) pin down.
    canvas.dc().Draw3dRect(CRect(2, 2, 12, 10), kGreen, kBlue);

    struct Case { int x, y; COLORREF expected; } cases[] = {
        {2, 2, kGreen},   // top-left corner
        {10, 2, kGreen},  // top edge, last pixel before the corner
        {11, 2, kBlue},   // top-right corner belongs to the right edge
        {2, 8, kGreen},   // left edge, last pixel before the corner
        {2, 9, kBlue},    // bottom-left corner belongs to the bottom edge
        {11, 9, kBlue},   // bottom-right corner
        {6, 9, kBlue},    // bottom edge
        {11, 5, kBlue},   // right edge
        {6, 5, kWhite},   // inside stays untouched
        {12, 5, kWhite},  // outside the rectangle
        {6, 10, kWhite},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, canvas.Pixel(c.x, c.y)) << "at " << c.x << "," << c.y;
}

TEST(CDCDrawing, RectangleUsesTheSelectedPenAndBrush)
{
    // Rectangle leaves out its right and bottom coordinates, so the one pixel border runs from 2
    // to 9 and (10, 10) stays white.
    MemoryCanvas canvas(20, 20);
    CPen pen(PS_SOLID, 1, kRed);
    CBrush brush(kBlue);
    CPen* pOldPen = canvas.dc().SelectObject(&pen);
    CBrush* pOldBrush = canvas.dc().SelectObject(&brush);
    canvas.dc().Rectangle(2, 2, 10, 10);
    // GDI does not delete a pen or brush while a DC holds it, so both are taken out before their
    // destructors run.
    canvas.dc().SelectObject(pOldPen);
    canvas.dc().SelectObject(pOldBrush);

    EXPECT_EQ(kRed, canvas.Pixel(2, 2));
    EXPECT_EQ(kRed, canvas.Pixel(9, 9));
    EXPECT_EQ(kBlue, canvas.Pixel(5, 5));
    EXPECT_EQ(kWhite, canvas.Pixel(10, 10));
}

TEST(CDCDrawing, FillRectAndFrameRectUseTheBrush)
{
    MemoryCanvas canvas(20, 20);
    CBrush blue(kBlue);
    CBrush red(kRed);
    canvas.dc().FillRect(CRect(0, 0, 10, 10), &blue);
    // The frame is drawn second, over the outer pixels of the fill: column 9 turns red while (1,
    // 1) keeps the blue.
    canvas.dc().FrameRect(CRect(0, 0, 10, 10), &red);

    EXPECT_EQ(kRed, canvas.Pixel(0, 0));
    EXPECT_EQ(kRed, canvas.Pixel(9, 4));
    EXPECT_EQ(kBlue, canvas.Pixel(1, 1));
    EXPECT_EQ(kWhite, canvas.Pixel(10, 4));
}

TEST(CDCDrawing, LinesAndPolygons)
{
    MemoryCanvas canvas(20, 20);
    CPen pen(PS_SOLID, 1, kBlack);
    CPen* pOldPen = canvas.dc().SelectObject(&pen);
    canvas.dc().MoveTo(1, 1);
    canvas.dc().LineTo(8, 1);
    // LineTo moves the current position to the end point although it leaves that pixel undrawn.
    EXPECT_EQ(CPoint(8, 1), canvas.dc().GetCurrentPosition());

    CBrush green(kGreen);
    CBrush* pOldBrush = canvas.dc().SelectObject(&green);
    // The slanted side is the line x + y = 28: (12, 12) adds up to 24 and is filled, (17, 17) adds
    // up to 34 and lies outside.
    POINT triangle[] = {{10, 10}, {18, 10}, {10, 18}};
    canvas.dc().Polygon(triangle, 3);
    canvas.dc().SelectObject(pOldBrush);
    canvas.dc().SelectObject(pOldPen);

    // Only row 1 is counted, columns 1 to 7, so the black outline of the triangle does not enter
    // the sum.
    EXPECT_EQ(7, canvas.CountPixels(CRect(0, 1, 20, 2), kBlack));
    EXPECT_EQ(kWhite, canvas.Pixel(8, 1)); // the end point is not drawn
    EXPECT_EQ(kGreen, canvas.Pixel(12, 12));
    EXPECT_EQ(kWhite, canvas.Pixel(17, 17));
}

TEST(CDCDrawing, SetPixelAndGetPixelAgree)
{
    MemoryCanvas canvas(8, 8);
    canvas.dc().SetPixel(3, 4, kRed);
    EXPECT_EQ(kRed, canvas.Pixel(3, 4));
    EXPECT_EQ(kRed, canvas.dc().GetPixel(CPoint(3, 4)));
    // The mirrored point would be red if x and y were swapped on the way.
    EXPECT_EQ(kWhite, canvas.dc().GetPixel(4, 3));
}

TEST(CDCDrawing, BitBltAndStretchBltCopyBetweenMemoryDCs)
{
    MemoryCanvas source(4, 4, kBlue);
    // One odd pixel in the corner shows where the copy starts and which way up it lands.
    source.dc().SetPixel(0, 0, kRed);
    MemoryCanvas target(16, 16);

    // The copy covers 2 to 5 in both directions, so (6, 6) is the first pixel past it.
    target.dc().BitBlt(2, 2, 4, 4, &source.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(kRed, target.Pixel(2, 2));
    EXPECT_EQ(kBlue, target.Pixel(5, 5));
    EXPECT_EQ(kWhite, target.Pixel(6, 6));

    // Each source pixel grows to 2 by 2: the red one becomes 4 pixels, and the other 15 make 60.
    target.dc().StretchBlt(8, 8, 8, 8, &source.dc(), 0, 0, 4, 4, SRCCOPY);
    EXPECT_EQ(4, target.CountPixels(CRect(8, 8, 16, 16), kRed));
    EXPECT_EQ(60, target.CountPixels(CRect(8, 8, 16, 16), kBlue));
}

TEST(CDCDrawing, PatBltInvertsWithDstInvert)
{
    MemoryCanvas canvas(8, 8);
    // DSTINVERT uses no brush and turns white into black over 4 columns of 8 rows, 32 pixels.
    canvas.dc().PatBlt(0, 0, 4, 8, DSTINVERT);
    EXPECT_EQ(32, canvas.CountPixels(CRect(0, 0, 8, 8), kBlack));
    EXPECT_EQ(kBlack, canvas.Pixel(3, 7));
    EXPECT_EQ(kWhite, canvas.Pixel(4, 7));
}

TEST(CDCDrawing, DrawStateAndDrawIconCopyImages)
{
    MemoryCanvas source(8, 8, kBlue);
    MemoryCanvas canvas(40, 20);

    // DrawState wants a bitmap that no DC holds.
    CBitmap copy;
    copy.Attach(::CopyImage(source.bitmap().GetSafeHandle(), IMAGE_BITMAP, 0, 0, 0));
    EXPECT_TRUE(canvas.dc().DrawState(CPoint(2, 2), CSize(8, 8), &copy, DSS_NORMAL));
    // The full 8 by 8 image must arrive, 64 pixels; the icon goes to the right of this rectangle.
    EXPECT_EQ(64, canvas.CountPixels(CRect(0, 0, 20, 20), kBlue));

    ICONINFO iconInfo = {};
    iconInfo.fIcon = TRUE;
    CBitmap mask;
    // Zero bits in an icon's AND mask let the colour bitmap show. CreateBitmap takes rows padded
    // to 16 bits, so 8 rows need 16 bytes.
    const BYTE opaque[16] = {};
    mask.CreateBitmap(8, 8, 1, 1, opaque);
    iconInfo.hbmMask = static_cast<HBITMAP>(mask.GetSafeHandle());
    iconInfo.hbmColor = static_cast<HBITMAP>(copy.GetSafeHandle());
    // The icon gets its own copies of both bitmaps, so mask and copy still delete theirs and the
    // test destroys the icon.
    HICON hIcon = ::CreateIconIndirect(&iconInfo);
    ASSERT_NE(nullptr, hIcon);
    EXPECT_TRUE(canvas.dc().DrawState(CPoint(20, 2), CSize(8, 8), hIcon, DSS_NORMAL, static_cast<HBRUSH>(nullptr)));
    EXPECT_EQ(kBlue, canvas.Pixel(24, 5));
    EXPECT_TRUE(canvas.dc().DrawIcon(CPoint(30, 10), hIcon));
    EXPECT_EQ(kBlue, canvas.Pixel(33, 13));
    ::DestroyIcon(hIcon);

    EXPECT_TRUE(canvas.dc().DrawState(CPoint(0, 12), CSize(40, 8), "Mm", DSS_NORMAL, FALSE, 2,
                                      static_cast<HBRUSH>(nullptr)));
    EXPECT_LT(canvas.CountPixels(CRect(0, 12, 40, 20), kWhite), 40 * 8);
}

// Selecting returns what was selected before: the caller's own C++ object when it is attached to
// the handle, or a wrapper of the right class for the objects a new DC starts with.
TEST(CDCSelection, SelectObjectReturnsThePreviousObjectOfEachKind)
{
    MemoryCanvas canvas(8, 8);
    CDC& dc = canvas.dc();

    CPen pen1(PS_SOLID, 1, kRed);
    CPen pen2(PS_SOLID, 1, kBlue);
    // A new DC holds the stock black pen, which no object of the test owns, so it is compared by
    // handle.
    CPen* pOriginalPen = dc.SelectObject(&pen1);
    ASSERT_NE(nullptr, pOriginalPen);
    EXPECT_EQ(::GetStockObject(BLACK_PEN), pOriginalPen->GetSafeHandle());
    EXPECT_TRUE(pOriginalPen->IsKindOf(RUNTIME_CLASS(CPen)));
    EXPECT_EQ(&pen1, dc.SelectObject(&pen2));
    EXPECT_EQ(&pen2, dc.GetCurrentPen());

    CBrush brush(kGreen);
    CBrush* pOriginalBrush = dc.SelectObject(&brush);
    EXPECT_EQ(::GetStockObject(WHITE_BRUSH), pOriginalBrush->GetSafeHandle());
    // The wrapper from the previous call serves to put the stock brush back, before the brush made
    // here is destroyed.
    EXPECT_EQ(&brush, dc.SelectObject(pOriginalBrush));

    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, "Tahoma"));
    CFont* pOriginalFont = dc.SelectObject(&font);
    ASSERT_NE(nullptr, pOriginalFont);
    EXPECT_TRUE(pOriginalFont->IsKindOf(RUNTIME_CLASS(CFont)));
    EXPECT_EQ(&font, dc.SelectObject(pOriginalFont));

    CBitmap other;
    // Compatible with the bitmap the DC holds now, so it can be selected in its place.
    ASSERT_TRUE(other.CreateCompatibleBitmap(&dc, 4, 4));
    EXPECT_EQ(&canvas.bitmap(), dc.SelectObject(&other));
    // The canvas gets its own bitmap back, and the other one is free to be deleted.
    EXPECT_EQ(&other, dc.SelectObject(&canvas.bitmap()));

    // Selecting the stock pen also takes pen2 out of the DC, which must happen before its
    // destructor runs.
    CGdiObject* pPrevious = dc.SelectStockObject(NULL_PEN);
    EXPECT_EQ(&pen2, pPrevious);
    CGdiObject* pStock = dc.SelectObject(pOriginalPen);
    EXPECT_EQ(::GetStockObject(NULL_PEN), pStock->GetSafeHandle());
}

TEST(CDCSelection, SelectClipRgnLimitsDrawing)
{
    MemoryCanvas canvas(10, 10);
    CRgn region;
    // The region covers the left half, 5 by 10, so 50 of the 100 pixels of the fill come through.
    ASSERT_TRUE(region.CreateRectRgn(0, 0, 5, 10));
    EXPECT_EQ(SIMPLEREGION, canvas.dc().SelectClipRgn(&region));
    canvas.dc().FillSolidRect(0, 0, 10, 10, kRed);
    EXPECT_EQ(50, canvas.CountPixels(CRect(0, 0, 10, 10), kRed));

    // A null region removes the clipping, and the clip box grows back to the whole bitmap.
    EXPECT_EQ(SIMPLEREGION, canvas.dc().SelectClipRgn(nullptr));
    CRect box;
    EXPECT_EQ(SIMPLEREGION, canvas.dc().GetClipBox(&box));
    EXPECT_EQ(CRect(0, 0, 10, 10), box);
}

TEST(CDCState, SaveDCAndRestoreDCBringBackColoursObjectsAndClipping)
{
    MemoryCanvas canvas(10, 10);
    CDC& dc = canvas.dc();
    dc.SetTextColor(kRed);
    CPen pen(PS_SOLID, 1, kBlue);
    // Kept to show that the restore brings back the same object and not only the same colour.
    CPen* pOriginalPen = dc.GetCurrentPen();

    int nSaved = dc.SaveDC();
    ASSERT_NE(0, nSaved);
    dc.SetTextColor(kGreen);
    dc.SelectObject(&pen);
    // The clip is set before the origin moves, so it covers the first four pixels of the bitmap.
    dc.IntersectClipRect(0, 0, 2, 2);
    dc.SetViewportOrg(3, 3);
    EXPECT_EQ(kGreen, dc.GetTextColor());

    // One restore undoes the colour, the pen, the clip and the origin together, and takes the
    // local pen out of the DC before it is destroyed.
    ASSERT_TRUE(dc.RestoreDC(nSaved));
    EXPECT_EQ(kRed, dc.GetTextColor());
    EXPECT_EQ(pOriginalPen, dc.GetCurrentPen());
    EXPECT_EQ(CPoint(0, 0), dc.GetViewportOrg());
    CRect box;
    dc.GetClipBox(&box);
    // The box is in logical coordinates, so an origin left at (3, 3) would show here as well as a
    // clip left behind.
    EXPECT_EQ(CRect(0, 0, 10, 10), box);
}

TEST(CDCClipping, IntersectAndExcludeClipRect)
{
    MemoryCanvas canvas(10, 10);
    // The clip keeps 6 by 6 pixels, and the hole cut into it takes out 2 by 2, leaving 32 to fill.
    canvas.dc().IntersectClipRect(CRect(2, 2, 8, 8));
    canvas.dc().ExcludeClipRect(4, 4, 6, 6);
    canvas.dc().FillSolidRect(0, 0, 10, 10, kRed);

    EXPECT_EQ(36 - 4, canvas.CountPixels(CRect(0, 0, 10, 10), kRed));
    EXPECT_EQ(kWhite, canvas.Pixel(1, 1));
    EXPECT_EQ(kWhite, canvas.Pixel(4, 4));
    EXPECT_EQ(kRed, canvas.Pixel(3, 3));
}

TEST(CDCMapping, ViewportAndWindowOriginsMoveTheDrawing)
{
    MemoryCanvas canvas(20, 20);
    CDC& dc = canvas.dc();
    // Both calls return the origin that was in force before them, and the offset adds to it: (5,
    // 5) becomes (6, 7).
    EXPECT_EQ(CPoint(0, 0), dc.SetViewportOrg(5, 5));
    EXPECT_EQ(CPoint(5, 5), dc.OffsetViewportOrg(1, 2));
    // A device point is the logical one less the window origin plus the viewport origin: 2 - 2 + 6
    // = 6 and 2 - 2 + 7 = 7.
    dc.SetWindowOrg(2, 2);
    dc.SetPixel(2, 2, kRed);
    EXPECT_EQ(kRed, canvas.Pixel(6, 7));

    CPoint point(2, 2);
    dc.LPtoDP(&point);
    EXPECT_EQ(CPoint(6, 7), point);
    dc.DPtoLP(&point);
    EXPECT_EQ(CPoint(2, 2), point);
}

TEST(CDCMapping, SizesScaleWithAnIsotropicMapping)
{
    MemoryCanvas canvas(20, 20);
    CDC& dc = canvas.dc();
    // The extents take effect only in a scalable mode, so the mode is set first.
    dc.SetMapMode(MM_ANISOTROPIC);
    // The negative extent turns the y axis round, yet a converted size stays positive: 10 * 50 /
    // 100 = 5 both ways.
    dc.SetWindowExt(100, -100);
    dc.SetViewportExt(50, 50);
    EXPECT_EQ(MM_ANISOTROPIC, dc.GetMapMode());

    CSize size(10, 10);
    dc.LPtoDP(&size);
    EXPECT_EQ(CSize(5, 5), size);
    dc.DPtoLP(&size);
    EXPECT_EQ(CSize(10, 10), size);
}

TEST(CDCText, TextExtentsAndDrawTextAgree)
{
    MemoryCanvas canvas(200, 50);
    CDC& dc = canvas.dc();
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, "Tahoma"));
    CFont* pOldFont = dc.SelectObject(&font);

    CString text("Korvo");
    CSize extent = dc.GetTextExtent(text);
    EXPECT_GT(extent.cx, 0);
    EXPECT_GT(extent.cy, 0);
    EXPECT_EQ(extent, dc.GetTextExtent("Korvo", 5));
    EXPECT_LT(dc.GetTextExtent("Ko", 2).cx, extent.cx);

    CRect rect(0, 0, 0, 0);
    // DT_CALCRECT widens the empty rectangle to the text and draws nothing, so the canvas is still
    // white for the pixel counts below.
    dc.DrawText(text, &rect, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(extent.cx, rect.Width());

    dc.SetTextColor(kBlack);
    // Without a background box only the glyphs change pixels. The two counts ask that some pixels
    // stay white and some do not, which holds whatever the font smoothing does.
    dc.SetBkMode(TRANSPARENT);
    EXPECT_TRUE(dc.TextOut(2, 2, text));
    EXPECT_GT(canvas.CountPixels(CRect(0, 0, 200, 50), kWhite), 0);
    EXPECT_LT(canvas.CountPixels(CRect(0, 0, 200, 50), kWhite), 200 * 50);

    CString face;
    dc.GetTextFace(face);
    EXPECT_STREQ("Tahoma", face);
    dc.SelectObject(pOldFont);
}

TEST(CDCText, ExtTextOutOpaqueFillsTheRectangleWithTheBackground)
{
    MemoryCanvas canvas(40, 20);
    canvas.dc().SetBkColor(kBlue);
    CRect rect(0, 0, 40, 20);
    // With no characters to draw, ETO_OPAQUE still paints the whole rectangle in the background
    // colour.
    canvas.dc().ExtTextOut(0, 0, ETO_OPAQUE, &rect, CString(), nullptr);
    EXPECT_EQ(40 * 20, canvas.CountPixels(rect, kBlue));
}

TEST(CDCDragRect, DrawingTwiceRestoresThePicture)
{
    MemoryCanvas canvas(40, 40);
    CRect rect(5, 5, 25, 25);
    CSize size(3, 3);
    // No last rectangle is given, so this call has nothing to erase.
    canvas.dc().DrawDragRect(&rect, size, nullptr, CSize(0, 0));

    // The frame is a halftone: half of its pixels are inverted.
    CRect inner(rect);
    inner.DeflateRect(size.cx, size.cy);
    // 20 * 20 less 14 * 14 is 204, so 102 pixels turn black.
    int frameArea = rect.Width() * rect.Height() - inner.Width() * inner.Height();
    EXPECT_EQ(frameArea / 2, canvas.CountPixels(rect, kBlack));
    EXPECT_EQ(0, canvas.CountPixels(inner, kBlack));
    EXPECT_EQ(0, canvas.CountPixels(CRect(25, 0, 40, 40), kBlack));

    // Moving it: the old frame is erased in the same call.
    CRect moved(rect);
    moved.OffsetRect(10, 10);
    // Drawing inverts, so inverting the old frame again erases it. The count stays at 102 with
    // only the new frame left.
    canvas.dc().DrawDragRect(&moved, size, &rect, size);
    EXPECT_EQ(frameArea / 2, canvas.CountPixels(CRect(0, 0, 40, 40), kBlack));
    // The top three rows of the old frame, which the new one, starting at (15, 15), does not
    // touch.
    EXPECT_EQ(0, canvas.CountPixels(CRect(5, 5, 25, 8), kBlack));

    // An empty size erases only.
    canvas.dc().DrawDragRect(&moved, CSize(0, 0), &moved, size);
    EXPECT_EQ(0, canvas.CountPixels(CRect(0, 0, 40, 40), kBlack));
}

TEST(CDCDragRect, KeepsTheCallersClipping)
{
    MemoryCanvas canvas(40, 40);
    // Cuts through the frame at column 15, so that drawing must stop there and the caller's clip
    // must still be in force afterwards.
    canvas.dc().IntersectClipRect(0, 0, 15, 40);
    CRect rect(5, 5, 25, 25);
    canvas.dc().DrawDragRect(&rect, CSize(2, 2), nullptr, CSize(0, 0));
    EXPECT_EQ(0, canvas.CountPixels(CRect(15, 0, 40, 40), kBlack));
    EXPECT_GT(canvas.CountPixels(CRect(0, 0, 15, 40), kBlack), 0);

    CRect box;
    canvas.dc().GetClipBox(&box);
    EXPECT_EQ(CRect(0, 0, 15, 40), box);
}

TEST(CDCEdges, DrawEdgeAndDrawFocusRectChangePixelsOnlyOnTheFrame)
{
    MemoryCanvas canvas(20, 20, RGB(128, 128, 128));
    CRect rect(2, 2, 18, 18);
    // A sunken edge is dark at the top left and light at the bottom right; (17, 17) is the last
    // pixel of the rectangle.
    EXPECT_TRUE(canvas.dc().DrawEdge(&rect, EDGE_SUNKEN, BF_RECT));
    EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), canvas.Pixel(2, 2));
    EXPECT_EQ(::GetSysColor(COLOR_BTNHIGHLIGHT), canvas.Pixel(17, 17));
    EXPECT_EQ(RGB(128, 128, 128), canvas.Pixel(10, 10));

    MemoryCanvas focus(20, 20);
    // The focus frame is dotted, so the top row is only asked for some black pixels, and the
    // inside for none.
    focus.dc().DrawFocusRect(CRect(2, 2, 18, 18));
    EXPECT_GT(focus.CountPixels(CRect(2, 2, 18, 3), kBlack), 0);
    EXPECT_EQ(0, focus.CountPixels(CRect(3, 3, 17, 17), kBlack));
}

TEST(CDCHandles, FromHandleGivesTheAttachedObjectOrATemporaryOne)
{
    MemoryCanvas canvas(4, 4);
    HDC hDC = canvas.dc().GetSafeHdc();
    // An attached handle leads back to its own object; no temporary one is made.
    EXPECT_EQ(&canvas.dc(), CDC::FromHandle(hDC));

    HDC hOther = ::CreateCompatibleDC(nullptr);
    CDC* pTemporary = CDC::FromHandle(hOther);
    ASSERT_NE(nullptr, pTemporary);
    EXPECT_EQ(hOther, pTemporary->m_hDC);
    EXPECT_EQ(hOther, pTemporary->m_hAttribDC);
    // A second lookup finds the same temporary object instead of making another.
    EXPECT_EQ(pTemporary, CDC::FromHandle(hOther));
    AfxDeleteTempGdiObjects();
    // Freeing the temporary object leaves the DC alive.
    EXPECT_EQ(OBJ_MEMDC, static_cast<int>(::GetObjectType(hOther)));
    ::DeleteDC(hOther);

    // A null handle gives no object at all.
    EXPECT_EQ(nullptr, CDC::FromHandle(nullptr));
    CDC* pNull = nullptr;
    EXPECT_EQ(nullptr, pNull->GetSafeHdc());
}

TEST(CDCHandles, DetachKeepsTheDCAndDeleteDCDestroysIt)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    // Detach empties both handles of the object but leaves the DC to the caller.
    HDC hDC = dc.Detach();
    EXPECT_EQ(nullptr, dc.m_hDC);
    EXPECT_EQ(nullptr, dc.m_hAttribDC);
    EXPECT_EQ(OBJ_MEMDC, static_cast<int>(::GetObjectType(hDC)));
    // The lookup no longer finds the detached object and makes a temporary one, which the last
    // line of the test frees.
    EXPECT_NE(&dc, CDC::FromHandle(hDC));

    ASSERT_TRUE(dc.Attach(hDC));
    // The first call destroys the DC, whose handle then has no type; the second has nothing left
    // to delete and fails.
    EXPECT_TRUE(dc.DeleteDC());
    EXPECT_EQ(0u, ::GetObjectType(hDC));
    EXPECT_FALSE(dc.DeleteDC());
    AfxDeleteTempGdiObjects();
}

TEST(CDCWindowDCs, ClientAndWindowDCsOfTheScreen)
{
    // The cast picks the constructor for a window handle; a bare nullptr would not say which one
    // is meant.
    CClientDC screen(static_cast<HWND>(nullptr));
    EXPECT_NE(nullptr, screen.GetSafeHdc());
    EXPECT_GT(screen.GetDeviceCaps(HORZRES), 0);
    EXPECT_EQ(&screen, CDC::FromHandle(screen.m_hDC));

    CWindowDC desktop(::GetDesktopWindow());
    EXPECT_NE(nullptr, desktop.GetSafeHdc());
    // Both DCs draw on the same display, so their colour depth must agree.
    EXPECT_EQ(screen.GetDeviceCaps(BITSPIXEL), desktop.GetDeviceCaps(BITSPIXEL));
}

} // namespace
