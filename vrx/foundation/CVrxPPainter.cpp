/*
 * Paints gradients, rings and drop shades, and lightens, greys or mirrors areas of the painter's
 * DC. Plain gradients are solid bands, each 1/64 of the way, filled straight through GDI. The
 * pixel effects instead copy the target into a VrxPPixelBuffer, change its 32-bit pixels in memory
 * and copy the result back. Where GDI calls and direct pixel access mix, GdiFlush stands between
 * them, because GDI may still hold batched drawing. VrxPAlphaDrawing is shared state that decides
 * whether PaintGradient must also produce alpha.
 */
#include "foundation/CVrxPPainter.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/VrxPNoColor.h"
#include "foundation/VrxPPixelBuffer.h"
#include "gdi/CBrush.h"

#include <algorithm>
#include <cmath>

// While this is not 0, PaintGradient works through a pixel buffer and sets alpha to 255, and
// CVrxPMenuGlyphs gives up its plain blits.
int VrxPAlphaDrawing = 0;

namespace
{
const double fullTurn = 6.2831852;
const int ringSteps = 360;
const int halfRingSteps = ringSteps / 2;

int Channel(DWORD pixel, int shift)
{
    return static_cast<int>((pixel >> shift) & 0xFF);
}

// Builds 0xAARRGGBB, the layout of a 32-bit DIB pixel. A COLORREF has red in the lowest byte
// instead, so the two must be converted and cannot be compared directly.
DWORD MakePixel(int red, int green, int blue, int alpha)
{
    return (static_cast<DWORD>(alpha) << 24) | (static_cast<DWORD>(red) << 16) | (static_cast<DWORD>(green) << 8) |
           static_cast<DWORD>(blue);
}

COLORREF BandColor(COLORREF colorStart, COLORREF colorEnd, int nBand)
{
    // Weights in 64ths: from 0 to 255, band 32 gives 8160 >> 6 = 127 and band 63 gives 251. Band 0
    // is exactly the start colour, while the last band stops just short of the end colour.
    auto mix = [nBand](int start, int end) { return (start * (64 - nBand) + end * nBand) >> 6; };
    return RGB(mix(GetRValue(colorStart), GetRValue(colorEnd)), mix(GetGValue(colorStart), GetGValue(colorEnd)),
               mix(GetBValue(colorStart), GetBValue(colorEnd)));
}

// Darkened to nPercent, then tinted a quarter towards tint.
DWORD ShadedPixel(DWORD pixel, int nPercent, COLORREF tint)
{
    COLORREF shaded = CVrxPPainter::ScaleColor(VrxPPixelToColor(pixel), nPercent);
    if (tint != VrxPNoColor)
    {
        // A channel of 100 with a tint of 200 gives (300 + 200) / 4 = 125.
        auto tinted = [](int channel, int tintChannel) { return std::min((3 * channel + tintChannel) / 4, 255); };
        shaded = RGB(tinted(GetRValue(shaded), GetRValue(tint)), tinted(GetGValue(shaded), GetGValue(tint)),
                     tinted(GetBValue(shaded), GetBValue(tint)));
    }
    return VrxPColorToPixel(shaded);
}

// A strip of a drop shade, grown as needed and kept: the planner shades
// every appointment, and making a DIB section each time cost more than the
// shading. Painting runs on the windows' thread only.
VrxPPixelBuffer* ShadeStrip(VrxPPixelBuffer*& pStrip, int nWidth, int nHeight)
{
    // Each side grows on its own and does not shrink: after 200 x 4, a request for 100 x 6 makes
    // 200 x 6. Wide and tall requests in turn therefore soon stop allocating. The old pixels are
    // lost, so a caller has to fill the strip before reading it. The strip stays owned by the
    // static pointer passed in.
    if (pStrip == nullptr || pStrip->Width() < nWidth || pStrip->Height() < nHeight)
    {
        const int nKeptWidth = pStrip != nullptr ? std::max(pStrip->Width(), nWidth) : nWidth;
        const int nKeptHeight = pStrip != nullptr ? std::max(pStrip->Height(), nHeight) : nHeight;
        delete pStrip;
        pStrip = new VrxPPixelBuffer(nullptr, nKeptWidth, nKeptHeight);
    }
    return pStrip->IsValid() ? pStrip : nullptr;
}
} // namespace

BOOL CVrxPPainter::CanBlendAlpha() const
{
    return !VrxPGlobals().isWin9x && CVrxPToolbarImageList::AlphaBlendEntry() != nullptr;
}

void CVrxPPainter::FillSolid(const CRect& rect, COLORREF color)
{
    CBrush brush(color);
    m_pDC->FillRect(&rect, &brush);
}

void CVrxPPainter::AlphaCopy(CDC* pTarget, CRect rectTarget, CDC* pSource, CRect rectSource)
{
    const BOOL bWin9x = VrxPGlobals().isWin9x;
    CVrxPToolbarImageList::AlphaBlendProc pfnAlphaBlend = CVrxPToolbarImageList::AlphaBlendEntry();
    if (pfnAlphaBlend != nullptr && !bWin9x)
    {
        // Constant alpha 255 leaves the blending to each pixel's own alpha. AlphaBlend expects the
        // source colours to be premultiplied by that alpha.
        BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        pfnAlphaBlend(pTarget->GetSafeHdc(), rectTarget.left, rectTarget.top, rectTarget.Width(),
                      rectTarget.Height(), pSource->GetSafeHdc(), rectSource.left, rectSource.top,
                      rectSource.Width(), rectSource.Height(), blend);
    }
    else if (rectTarget.Size() == rectSource.Size())
        pTarget->BitBlt(rectTarget.left, rectTarget.top, rectTarget.Width(), rectTarget.Height(), pSource,
                        rectSource.left, rectSource.top, SRCCOPY);
    else
        pTarget->StretchBlt(rectTarget.left, rectTarget.top, rectTarget.Width(), rectTarget.Height(), pSource,
                            rectSource.left, rectSource.top, rectSource.Width(), rectSource.Height(), SRCCOPY);
}

// A horizontal gradient runs left to right from colorStart, a vertical one from the bottom up, so
// colorEnd is at the top. The flat parts are percentages painted in one colour at the left or top
// (nStartFlat) and at the right or bottom (nEndFlat), and the bands share what lies between.
void CVrxPPainter::PaintBandedGradient(CRect rect, COLORREF colorStart, COLORREF colorEnd, BOOL bVertical,
                                       int nStartFlat, int nEndFlat)
{
    if (colorStart == colorEnd)
    {
        FillSolid(rect, colorStart);
        return;
    }
    if (nStartFlat > 0)
    {
        if (!bVertical)
        {
            int nWidth = rect.Width() * nStartFlat / 100;
            FillSolid(CRect(rect.left, rect.top, rect.left + nWidth, rect.bottom), colorStart);
            rect.left += nWidth;
        }
        else
        {
            int nHeight = rect.Height() * nStartFlat / 100;
            // The top of a vertical gradient is its end, hence colorEnd for the first flat part
            // and colorStart for the one at the bottom.
            FillSolid(CRect(rect.left, rect.top, rect.right, rect.top + nHeight), colorEnd);
            rect.top += nHeight;
        }
    }
    if (nEndFlat > 0)
    {
        if (!bVertical)
        {
            // This percentage applies to what the first flat part left over. With width 200 and 25
            // and 50 percent, the left part takes 50 and the right part 75 of the remaining 150.
            int nWidth = rect.Width() * nEndFlat / 100;
            FillSolid(CRect(rect.right - nWidth, rect.top, rect.right, rect.bottom), colorEnd);
            rect.right -= nWidth;
        }
        else
        {
            int nHeight = rect.Height() * nEndFlat / 100;
            FillSolid(CRect(rect.left, rect.bottom - nHeight, rect.right, rect.bottom), colorStart);
            rect.bottom -= nHeight;
        }
    }
    if (nStartFlat + nEndFlat > 100)
        return;
    const int nWidth = rect.Width();
    const int nHeight = rect.Height();
    for (int i = 0; i < gradientBands; i++)
    {
        CRect band = rect;
        if (!bVertical)
        {
            // Both edges are computed from the full width, so neighbouring bands meet without gaps
            // and rounding does not add up. At width 100 the edges are 0, 1, 3, 4 and so on, and
            // the last is exactly 100.
            band.left = rect.left + ((nWidth * i) >> 6);
            band.right = rect.left + ((nWidth * (i + 1)) >> 6);
        }
        else
        {
            // Band 0 lies at the bottom and later bands go upwards.
            band.top = rect.bottom - ((nHeight * (i + 1)) >> 6);
            band.bottom = rect.bottom - ((nHeight * i) >> 6);
        }
        // Below 64 pixels some bands have no extent. At width 10, bands 0 to 5 are empty and band
        // 6 covers the first pixel.
        if (band.Width() == 0 || band.Height() == 0)
            continue;
        FillSolid(band, BandColor(colorStart, colorEnd, i));
    }
}

void CVrxPPainter::PaintGradient(CRect rect, COLORREF colorStart, COLORREF colorEnd, BOOL bVertical,
                                 int nStartFlat, int nEndFlat)
{
    if (VrxPAlphaDrawing == 0)
    {
        PaintBandedGradient(rect, colorStart, colorEnd, bVertical, nStartFlat, nEndFlat);
        return;
    }
    // The buffer needs a positive width and height, so swapped edges are put in order first.
    rect.NormalizeRect();
    if (rect.IsRectEmpty())
        return;
    VrxPPixelBuffer buffer(m_pDC, rect.Width(), rect.Height());
    if (!buffer.IsValid())
        return;
    CVrxPPainter(buffer.DC()).PaintBandedGradient(CRect(0, 0, rect.Width(), rect.Height()), colorStart, colorEnd,
                                                  bVertical, nStartFlat, nEndFlat);
    // The fills must have reached the bitmap before its bits are changed directly.
    GdiFlush();
    DWORD* pBits = buffer.Bits();
    for (int i = 0; i < rect.Width() * rect.Height(); i++)
        pBits[i] |= 0xFF000000;
    buffer.CopyTo(m_pDC, rect.left, rect.top);
}

void CVrxPPainter::PaintGradientSplit(CRect rect, COLORREF color1, COLORREF color2, COLORREF color3,
                                      COLORREF color4, BOOL bVertical, int nPercent)
{
    if (!bVertical)
    {
        // Width 200 at 40 percent puts the border at 80. Both parts use the same x, so they
        // neither overlap nor leave a gap.
        int x = rect.left + rect.Width() * nPercent / 100;
        PaintGradient(CRect(rect.left, rect.top, x, rect.bottom), color1, color2, FALSE);
        PaintGradient(CRect(x, rect.top, rect.right, rect.bottom), color3, color4, FALSE);
    }
    else
    {
        int y = rect.top + rect.Height() * nPercent / 100;
        // Each part runs from the bottom up, so read from the top the colours are color2, color1,
        // then color4, color3.
        PaintGradient(CRect(rect.left, rect.top, rect.right, y), color1, color2, TRUE);
        PaintGradient(CRect(rect.left, y, rect.right, rect.bottom), color3, color4, TRUE);
    }
}

void CVrxPPainter::PaintDirectionalGradient(CRect rect, COLORREF color1, COLORREF color2, int nAngle)
{
    if (color1 == color2)
    {
        FillSolid(rect, color1);
        return;
    }
    // Multiples of a quarter turn need no slanted bands. At 90, color1 is at the bottom, and 180
    // and 270 are the same gradients with the colours swapped.
    switch (nAngle)
    {
    case 0:
    case 360:
        PaintGradient(rect, color1, color2, FALSE);
        return;
    case 90:
        PaintGradient(rect, color1, color2, TRUE);
        return;
    case 180:
        PaintGradient(rect, color2, color1, FALSE);
        return;
    case 270:
        PaintGradient(rect, color2, color1, TRUE);
        return;
    }
    const int nWidth = rect.Width();
    const int nHeight = rect.Height();
    CDC memoryDC;
    CBitmap bitmap;
    if (!memoryDC.CreateCompatibleDC(m_pDC) || !bitmap.CreateCompatibleBitmap(m_pDC, nWidth, nHeight))
        return;
    CBitmap* pOldBitmap = memoryDC.SelectObject(&bitmap);
    // With the null pen the polygons have no outline, which would otherwise draw a line between
    // bands.
    CGdiObject* pOldPen = memoryDC.SelectStockObject(NULL_PEN);
    // dx is how far a band's lower edge is shifted against its upper edge. At 60 degrees and
    // height 100 it is about -50, so the bands lean to the left going down.
    const int dx = static_cast<int>(std::cos((nAngle + 180) * radiansPerDegree) * nHeight);
    // The bands must cover the width plus the slant, or a corner stays unpainted. With width 200
    // and dx = -50 the top edges run from 0 to 250 and the bottom edges from -50 to 200. For a
    // positive dx the start moves left by dx instead.
    const int nSpan = std::abs(dx) + nWidth;
    const int x0 = dx > 0 ? -dx : 0;
    for (int i = 0; i < gradientBands; i++)
    {
        const int a = x0 + ((i * nSpan) >> 6);
        const int b = x0 + (((i + 1) * nSpan) >> 6);
        if (a == b)
            continue;
        CBrush brush(BandColor(color1, color2, i));
        CBrush* pOldBrush = memoryDC.SelectObject(&brush);
        POINT corners[4] = {{a, 0}, {b, 0}, {b + dx, nHeight}, {a + dx, nHeight}};
        memoryDC.Polygon(corners, 4);
        memoryDC.SelectObject(pOldBrush);
    }
    m_pDC->BitBlt(rect.left, rect.top, nWidth, nHeight, &memoryDC, 0, 0, SRCCOPY);
    // Pen and bitmap are selected out before the local bitmap and DC are destroyed.
    memoryDC.SelectObject(pOldPen);
    memoryDC.SelectObject(pOldBitmap);
}

// Each ring is drawn point by point around a circle, or around a pill shape
// when the rectangle is not square, the colour running from colour 1 to
// colour 2 over half a turn and back.
BOOL CVrxPPainter::PaintRingGradient(CRect rect, COLORREF color1, COLORREF color2, COLORREF colorRing,
                                     int nStartAngle, int nRings, COLORREF colorCentre)
{
    // Anything narrower or lower than 5 pixels is refused and the target stays untouched.
    if (rect.Width() < 5 || rect.Height() < 5)
        return FALSE;
    VrxPPixelBuffer buffer(m_pDC, rect.Width(), rect.Height());
    if (!buffer.IsValid())
        return FALSE;
    // Only ring points and the optional centre are written, so the buffer starts as a copy of the
    // target to keep everything else.
    buffer.CopyFrom(m_pDC, rect.left, rect.top);
    const CPoint origin = rect.TopLeft();
    // From here on coordinates are relative to the buffer. The origin is kept for the copy back.
    rect.OffsetRect(-origin.x, -origin.y);

    const double a0 = nStartAngle * radiansPerDegree;
    const double a1 = a0 + fullTurn;
    const double aMiddle = (a0 + a1) / 2;
    const int cx = (rect.left + rect.right) / 2;
    const int cy = (rect.top + rect.bottom) / 2;
    // Colour change for each degree over half a turn. The extra halves are why channel clamps:
    // from 0 to 255, index 180 gives 255.5 + 0.5 = 256, which is cut to 255.
    const double stepRed = (GetRValue(color2) + 0.5 - GetRValue(color1)) / halfRingSteps;
    const double stepGreen = (GetGValue(color2) + 0.5 - GetGValue(color1)) / halfRingSteps;
    const double stepBlue = (GetBValue(color2) + 0.5 - GetBValue(color1)) / halfRingSteps;
    auto channel = [](int start, double step, int index) {
        return static_cast<int>(std::clamp(start + index * step + 0.5, 0.0, 255.0));
    };
    auto setPixel = [&buffer](int x, int y, DWORD pixel) {
        // Points may fall just outside: a square 10 wide has centre 5 and radius 5, so angle 0
        // gives x = 10 while the last column is 9.
        if (buffer.Contains(x, y))
            buffer.Pixel(x, y) = pixel;
    };

    // Each ring lies one pixel inside the one before it.
    for (int nRing = 0; nRing < nRings; nRing++, rect.DeflateRect(1, 1))
    {
        const int nRadius = std::min(rect.Width(), rect.Height()) / 2;
        const int nStraight = rect.Width() - rect.Height();
        // The centre is filled once, before any ring point is written, so that the rings lie on
        // top of it.
        if (nRing == 0 && colorCentre != VrxPNoColor)
        {
            CDC& dc = buffer.DC();
            CBrush brush(colorCentre);
            CBrush* pOldBrush = dc.SelectObject(&brush);
            CGdiObject* pOldPen = dc.SelectStockObject(NULL_PEN);
            if (nStraight == 0)
                dc.Ellipse(&rect);
            else if (nStraight > 0)
            {
                // A wide shape is two circles with a rectangle from centre to centre. For 40 x 20
                // the circles span 0 to 20 and 20 to 40, the rectangle 10 to 30.
                const int d = rect.Height();
                dc.Ellipse(rect.left, rect.top, rect.left + d, rect.bottom);
                dc.Ellipse(rect.right - d, rect.top, rect.right, rect.bottom);
                dc.Rectangle(rect.left + d / 2, rect.top, rect.right - d / 2, rect.bottom);
            }
            else
            {
                const int d = rect.Width();
                dc.Ellipse(rect.left, rect.top, rect.right, rect.top + d);
                dc.Ellipse(rect.left, rect.bottom - d, rect.right, rect.bottom);
                dc.Rectangle(rect.left, rect.top + d / 2, rect.right, rect.bottom - d / 2);
            }
            dc.SelectObject(pOldPen);
            dc.SelectObject(pOldBrush);
            GdiFlush();
        }
        BOOL bHavePrevious = FALSE;
        int xPrevious = 0;
        int yPrevious = 0;
        int nStep = 0;
        for (double angle = a0; angle < a1; angle += radiansPerDegree, nStep++)
        {
            DWORD pixel;
            if (nRing == 0 && colorRing != VrxPNoColor)
                pixel = VrxPColorToPixel(colorRing);
            else
            {
                // The index climbs to 180 and then falls again, so step 270 uses index 90 and the
                // colours meet where the ring closes.
                const int index = angle <= aMiddle ? nStep : ringSteps - nStep;
                pixel = MakePixel(channel(GetRValue(color1), stepRed, index),
                                  channel(GetGValue(color1), stepGreen, index),
                                  channel(GetBValue(color1), stepBlue, index), 0);
            }
            int x = static_cast<int>(std::cos(angle) * nRadius) + cx;
            int y = static_cast<int>(std::sin(angle) * nRadius) + cy;
            if (nStraight > 0)
            {
                // The circle has the radius of the shorter side, so its halves are moved apart by
                // half the difference, 10 pixels each for 40 x 20.
                x += x < cx ? -nStraight / 2 : nStraight / 2;
                // Two successive points on different sides of the centre now have a gap between
                // them. This run fills the straight edge in the current colour.
                if (bHavePrevious && (xPrevious < cx) != (x < cx))
                    for (int xRun = std::min(xPrevious, x) + 1; xRun < std::max(xPrevious, x); xRun++)
                        setPixel(xRun, y, pixel);
            }
            else if (nStraight < 0)
            {
                // The same for a tall shape. nStraight is negative here, so the upper half moves
                // up and the lower half down.
                y += y < cy ? nStraight / 2 : -nStraight / 2;
                if (bHavePrevious && (yPrevious < cy) != (y < cy))
                    for (int yRun = std::min(yPrevious, y) + 1; yRun < std::max(yPrevious, y); yRun++)
                        setPixel(x, yRun, pixel);
            }
            setPixel(x, y, pixel);
            bHavePrevious = TRUE;
            xPrevious = x;
            yPrevious = y;
        }
    }
    buffer.CopyTo(m_pDC, origin.x, origin.y);
    return TRUE;
}

// Shades two strips, one below the rectangle and one beside it, by scaling the pixels already on
// the target. Lower percentages are darker. The two optional bitmaps let a caller repeat the shade
// without computing it again.
BOOL CVrxPPainter::PaintDropShade(CRect rect, int nDepth, int nLightPercent, int nDarkPercent,
                                  CBitmap* pBottomCache, CBitmap* pSideCache, COLORREF tint, BOOL bOnRight)
{
    const int d = nDepth;
    if (d <= 0 || rect.IsRectEmpty())
        return TRUE;
    const int nWidth = rect.Width();
    const int nHeight = rect.Height();
    // For a rectangle from 10 to 110 across and 20 to 70 down with depth 4 on the right, the side
    // strip starts at x = 110. The bottom strip covers x 10 to 114 and y 70 to 74, corner
    // included.
    const int xSide = bOnRight ? rect.right : rect.left - d;
    const int x0 = bOnRight ? rect.left : rect.left - d;
    // The bitmaps hold finished pixels with the background in them, and only their presence is
    // tested. The caller has to empty them when the size, depth, side, colours or background
    // change.
    if (pBottomCache != nullptr && pSideCache != nullptr && pBottomCache->GetSafeHandle() != nullptr &&
        pSideCache->GetSafeHandle() != nullptr)
    {
        m_pDC->DrawState(CPoint(xSide, rect.top), CSize(d, nHeight + d), pSideCache, DST_BITMAP);
        m_pDC->DrawState(CPoint(x0, rect.bottom), CSize(nWidth + d, d), pBottomCache, DST_BITMAP);
        return TRUE;
    }

    // Only the strips below and beside the rectangle change; the area
    // they span is counted with x from the left of the bottom strip (from
    // the right when the shade is on the left).
    static VrxPPixelBuffer* pBottomStrip = nullptr;
    static VrxPPixelBuffer* pSideStrip = nullptr;
    VrxPPixelBuffer* pBottom = ShadeStrip(pBottomStrip, nWidth + d, d);
    VrxPPixelBuffer* pSide = ShadeStrip(pSideStrip, d, nHeight);
    if (pBottom == nullptr || pSide == nullptr)
        return FALSE;
    // The strips may be larger than needed and hold old pixels, so the area in use is refreshed
    // from the target before shading.
    pBottom->DC().BitBlt(0, 0, nWidth + d, d, m_pDC, x0, rect.bottom, SRCCOPY);
    pSide->DC().BitBlt(0, 0, d, nHeight, m_pDC, xSide, rect.top, SRCCOPY);
    GdiFlush();
    const BOOL bMirrored = !bOnRight;
    auto shade = [&](int x, int y, int nPercent) {
        // The loops below describe a shade on the right. On the left x is mirrored: with width 100
        // and depth 4, x = 103 becomes 0.
        if (bMirrored)
            x = nWidth + d - 1 - x;
        // In a rectangle small against the depth, the loops can reach beyond the strips. Such
        // points are dropped.
        if (x < 0 || x >= nWidth + d || y >= nHeight + d)
            return;
        // Rows from nHeight down belong to the bottom strip, corner included. Above them the loops
        // reach only columns beside the rectangle, which are rebased to the side strip.
        DWORD& pixel = y >= nHeight ? pBottom->Pixel(x, y - nHeight) : pSide->Pixel(bMirrored ? x : x - nWidth, y);
        pixel = ShadedPixel(pixel, nPercent, tint);
    };
    // Light 100, dark 50 and depth 5 give a step of -10. Then p2 runs 50, 60, 70, 80, 90 away from
    // the rectangle, and p1 runs 100, 90, 80, 70, 60 to fade the two ends. The division is whole,
    // so an uneven range does not quite reach the light value.
    const int nStep = (nDarkPercent - nLightPercent) / d;
    for (int k = 0; k < d; k++)
    {
        const int p1 = nDarkPercent - nStep * (d - k);
        const int p2 = nDarkPercent - nStep * k;
        // The four loops are the fading end of the bottom strip, its body, the side strip's body
        // and its fading end. If the rectangle is at least twice the depth in both directions
        // their ranges do not overlap. That matters because shading scales the present pixel, so a
        // second visit would darken it again.
        for (int y = nHeight; y <= nHeight + d - k - 1; y++)
            shade(d + k, y, p1);
        for (int x = 2 * d - k; x <= nWidth + k - 1; x++)
            shade(x, nHeight + k, p2);
        for (int y = 2 * d - k; y <= nHeight + k; y++)
            shade(nWidth + k, y, p2);
        for (int x = nWidth; x <= nWidth + d - k - 1; x++)
            shade(x, d + k, p1);
    }
    GdiFlush();
    m_pDC->BitBlt(x0, rect.bottom, nWidth + d, d, &pBottom->DC(), 0, 0, SRCCOPY);
    m_pDC->BitBlt(xSide, rect.top, d, nHeight, &pSide->DC(), 0, 0, SRCCOPY);

    CDC stripDC;
    // The caches are copied from the target only after both strips are on it, because the side
    // bitmap is nHeight + d high and includes the corner that the bottom strip painted. Either
    // bitmap can be filled alone, but the shortcut above needs both.
    if ((pSideCache != nullptr || pBottomCache != nullptr) && stripDC.CreateCompatibleDC(m_pDC))
    {
        if (pSideCache != nullptr)
        {
            pSideCache->DeleteObject();
            if (pSideCache->CreateCompatibleBitmap(m_pDC, d + 1, nHeight + d))
            {
                CBitmap* pOld = stripDC.SelectObject(pSideCache);
                stripDC.BitBlt(0, 0, d, nHeight + d, m_pDC, xSide, rect.top, SRCCOPY);
                stripDC.SelectObject(pOld);
            }
        }
        if (pBottomCache != nullptr)
        {
            pBottomCache->DeleteObject();
            if (pBottomCache->CreateCompatibleBitmap(m_pDC, nWidth + d, d + 1))
            {
                CBitmap* pOld = stripDC.SelectObject(pBottomCache);
                stripDC.BitBlt(0, 0, nWidth + d, d, m_pDC, x0, rect.bottom, SRCCOPY);
                stripDC.SelectObject(pOld);
            }
        }
    }
    return TRUE;
}

BOOL CVrxPPainter::LightenRect(CRect rect, int nPercent, COLORREF transparent, int nTolerance, COLORREF blend)
{
    // 100 percent means unchanged.
    if (nPercent == 100 || rect.IsRectEmpty())
        return TRUE;
    CVrxPGlobals& globals = VrxPGlobals();
    // With 256 colours or fewer there are no shades to compute, so the area gets the halftone
    // brush instead.
    if (globals.bitsPerPixel <= 8)
    {
        m_pDC->FillRect(&rect, &globals.brushHalftone);
        return TRUE;
    }
    // With a blend colour the percentage is that colour's share, so more than 100 has no meaning.
    if (blend != VrxPNoColor && nPercent > 100)
        return FALSE;
    VrxPPixelBuffer buffer(m_pDC, rect.Width(), rect.Height());
    if (!buffer.IsValid())
        return FALSE;
    buffer.CopyFrom(m_pDC, rect.left, rect.top);
    const DWORD key = VrxPColorToPixel(transparent);
    const COLORREF lightEdge = globals.colorLightEdge;
    DWORD* pBits = buffer.Bits();
    for (int i = 0; i < rect.Width() * rect.Height(); i++)
    {
        const DWORD pixel = pBits[i] & 0xFFFFFF;
        if (transparent != VrxPNoColor)
        {
            if (nTolerance <= 0 && pixel == key)
                continue;
            // The bounds are exclusive and apply to each channel: a key channel of 200 with
            // tolerance 10 matches 191 to 209. Only a pixel that matches in all three channels is
            // left alone.
            if (nTolerance > 0 && std::abs(Channel(pixel, 16) - Channel(key, 16)) < nTolerance &&
                std::abs(Channel(pixel, 8) - Channel(key, 8)) < nTolerance &&
                std::abs(Channel(pixel, 0) - Channel(key, 0)) < nTolerance)
                continue;
        }
        const COLORREF color = VrxPPixelToColor(pixel);
        COLORREF result;
        if (nPercent == -1)
        {
            // -1 moves a third of the way to the light edge colour: an edge of 255 and a channel
            // of 100 give 455 / 3 = 151.
            auto mix = [](int edge, int channel) { return std::min((edge + 2 * channel) / 3, 255); };
            result = RGB(mix(GetRValue(lightEdge), GetRValue(color)), mix(GetGValue(lightEdge), GetGValue(color)),
                         mix(GetBValue(lightEdge), GetBValue(color)));
        }
        else if (blend == VrxPNoColor)
            result = ScaleColorChannels(color, nPercent * 0.01, nPercent * 0.01, nPercent * 0.01);
        else
        {
            auto mix = [nPercent](int channel, int target) {
                // With 25 percent, a channel of 200 and a target of 100 give 200 - 25 = 175.
                return std::min(channel + MulDiv(target - channel, nPercent, 100), 255);
            };
            result = RGB(mix(GetRValue(color), GetRValue(blend)), mix(GetGValue(color), GetGValue(blend)),
                         mix(GetBValue(color), GetBValue(blend)));
        }
        pBits[i] = VrxPColorToPixel(result) | 0xFF000000;
    }
    buffer.CopyTo(m_pDC, rect.left, rect.top);
    return TRUE;
}

BOOL CVrxPPainter::DesaturateRect(CRect rect, int nPercent, COLORREF transparent, COLORREF blend)
{
    if (rect.IsRectEmpty())
        return TRUE;
    CVrxPGlobals& globals = VrxPGlobals();
    if (globals.bitsPerPixel <= 8)
    {
        m_pDC->FillRect(&rect, &globals.brushHalftone);
        return TRUE;
    }
    // The blend colour matters only for nPercent -1. Other percentages scale the grey and ignore
    // it.
    if (blend == VrxPNoColor)
        blend = globals.colorLightEdge;
    VrxPPixelBuffer buffer(m_pDC, rect.Width(), rect.Height());
    if (!buffer.IsValid())
        return FALSE;
    buffer.CopyFrom(m_pDC, rect.left, rect.top);
    const DWORD key = VrxPColorToPixel(transparent);
    DWORD* pBits = buffer.Bits();
    for (int i = 0; i < rect.Width() * rect.Height(); i++)
    {
        const DWORD pixel = pBits[i] & 0xFFFFFF;
        if (transparent != VrxPNoColor && pixel == key)
            continue;
        double h, s, l;
        ColorToHLS(VrxPPixelToColor(pixel), h, s, l);
        // Saturation 0 at the same lightness gives the grey. The argument order differs between
        // the two calls: ColorToHLS fills h, s, l, but here lightness comes second.
        const COLORREF grey = ColorFromHLS(h, l, 0);
        COLORREF result;
        if (nPercent == -1)
        {
            // Halfway to the blend colour: a channel of 100 and a target of 201 give 100 + 50 =
            // 150.
            auto mix = [](int channel, int target) { return std::min(channel + (target - channel) / 2, 255); };
            result = RGB(mix(GetRValue(grey), GetRValue(blend)), mix(GetGValue(grey), GetGValue(blend)),
                         mix(GetBValue(grey), GetBValue(blend)));
        }
        else
            result = ScaleColorChannels(grey, nPercent * 0.01, nPercent * 0.01, nPercent * 0.01);
        pBits[i] = VrxPColorToPixel(result) | 0xFF000000;
    }
    buffer.CopyTo(m_pDC, rect.left, rect.top);
    return TRUE;
}

void CVrxPPainter::FlipRect(CRect rect, BOOL bHorizontal)
{
    if (rect.IsRectEmpty())
        return;
    CRect clip;
    m_pDC->GetClipBox(&clip);
    CRect united;
    // The union equals the clip box only when the rectangle lies wholly inside it. Otherwise
    // nothing is flipped, since a mirrored copy would need pixels that cannot be read or written
    // there.
    united.UnionRect(&clip, &rect);
    if (united != clip)
        return;
    VrxPPixelBuffer buffer(m_pDC, rect.Width(), rect.Height());
    if (!buffer.IsValid())
        return;
    buffer.CopyFrom(m_pDC, rect.left, rect.top);
    const int nWidth = rect.Width();
    const int nHeight = rect.Height();
    if (bHorizontal)
    {
        // Stopping at half the width matters, because going on would swap every pair back. An odd
        // middle column stays in place.
        for (int y = 0; y < nHeight; y++)
            for (int x = 0; x < nWidth / 2; x++)
                std::swap(buffer.Pixel(x, y), buffer.Pixel(nWidth - 1 - x, y));
    }
    else
    {
        // Whole rows change places, 0 with 4 and 1 with 3 at height 5. This relies on the pixels
        // of a row lying next to each other in memory.
        for (int y = 0; y < nHeight / 2; y++)
            std::swap_ranges(&buffer.Pixel(0, y), &buffer.Pixel(0, y) + nWidth, &buffer.Pixel(0, nHeight - 1 - y));
    }
    buffer.CopyTo(m_pDC, rect.left, rect.top);
}
