/*
 * Draws lines, ellipses and rectangles pixel by pixel into an off-screen buffer the size of the
 * shape, then puts that buffer on the painter's DC in one go. Each shape builds a ShapeCanvas for
 * its bounding rectangle, gives up if the buffer is not valid, and sets pixels in coordinates
 * relative to that rectangle. CanBlendAlpha settles per shape whether the canvas starts
 * transparent or as a copy of the DC, and the canvas hides that choice from the drawing loops. The
 * shape reaches the DC only through the final AlphaCopy or CopyTo.
 */
#include "foundation/CVrxPPainter.h"

#include "foundation/VrxPNoColor.h"
#include "foundation/VrxPPixelBuffer.h"

#include <algorithm>
#include <cmath>

namespace
{
const DWORD opaque = 0xFF000000;

// The buffer of a shape: transparent, for blending over what the DC holds;
// or, where per-pixel alpha cannot be blended, a copy of the area, over which
// the shape's pixels are mixed here.
class ShapeCanvas
{
public:
    ShapeCanvas(CDC* pDC, const CRect& rect, BOOL bCanBlend)
        : m_buffer(pDC, rect.Width(), rect.Height()), m_bHoldsBackground(!bCanBlend)
    {
        // The copy is taken at construction, so whatever lies under the shape must already be on
        // the DC by then.
        if (m_buffer.IsValid() && m_bHoldsBackground)
            m_buffer.CopyFrom(pDC, rect.left, rect.top);
    }

    VrxPPixelBuffer& Buffer() { return m_buffer; }

    void SetOpaque(int x, int y, COLORREF color)
    {
        // Callers may pass positions outside the buffer: in an ellipse one pixel high the inner
        // neighbour of row 0 is row 1, which does not exist and is dropped here.
        if (m_buffer.Contains(x, y))
            m_buffer.Pixel(x, y) = VrxPColorToPixel(color) | opaque;
    }

    // The colour laid over the pixel with the given weight (0..1). A pixel
    // keeps the strongest coverage that reached it.
    void Cover(int x, int y, COLORREF color, double dWeight)
    {
        if (!m_buffer.Contains(x, y) || dWeight <= 0)
            return;
        dWeight = std::min(dWeight, 1.0);
        DWORD& pixel = m_buffer.Pixel(x, y);
        if (m_bHoldsBackground)
        {
            auto mix = [dWeight](int background, int channel) {
                return static_cast<int>(background * (1 - dWeight) + channel * dWeight + 0.5);
            };
            const COLORREF background = VrxPPixelToColor(pixel);
            // An opaque pixel is written because the background is already mixed in; blending it a
            // second time would weaken the colour.
            pixel = VrxPColorToPixel(RGB(mix(GetRValue(background), GetRValue(color)),
                                         mix(GetGValue(background), GetGValue(color)),
                                         mix(GetBValue(background), GetBValue(color)))) |
                    opaque;
            return;
        }
        // Adding 0.5 before the cast rounds to the nearest value: weight 0.5 gives 127.5 + 0.5 =
        // alpha 128.
        const DWORD alpha = static_cast<DWORD>(dWeight * 255 + 0.5);
        if (alpha < (pixel >> 24))
            return;
        auto premultiplied = [dWeight](int channel) { return static_cast<DWORD>(channel * dWeight + 0.5); };
        // Alpha blending in GDI expects channels already multiplied by alpha. Pure red at weight
        // 0.5 becomes 0x80800000; leaving red at 255 would make it too bright.
        pixel = (alpha << 24) | (premultiplied(GetRValue(color)) << 16) | (premultiplied(GetGValue(color)) << 8) |
                premultiplied(GetBValue(color));
    }

private:
    VrxPPixelBuffer m_buffer;
    BOOL m_bHoldsBackground;
};

COLORREF Mix(COLORREF colorA, COLORREF colorB, double dWeightB)
{
    auto mix = [dWeightB](int a, int b) { return static_cast<int>(a * (1 - dWeightB) + b * dWeightB + 0.5); };
    return RGB(mix(GetRValue(colorA), GetRValue(colorB)), mix(GetGValue(colorA), GetGValue(colorB)),
               mix(GetBValue(colorA), GetBValue(colorB)));
}
} // namespace

void CVrxPPainter::StrokeLine(CRect points, COLORREF color)
{
    // Both end points are drawn, hence the + 1 on the exclusive right and bottom sides. The points
    // themselves stay in their order, since that sets the direction of the steps.
    CRect box(std::min(points.left, points.right), std::min(points.top, points.bottom),
              std::max(points.left, points.right) + 1, std::max(points.top, points.bottom) + 1);
    ShapeCanvas canvas(m_pDC, box, CanBlendAlpha());
    if (!canvas.Buffer().IsValid())
        return;
    int x = points.left - box.left;
    int y = points.top - box.top;
    const int xEnd = points.right - box.left;
    const int yEnd = points.bottom - box.top;
    const int dx = std::abs(xEnd - x);
    const int dy = std::abs(yEnd - y);
    const int xStep = xEnd >= x ? 1 : -1;
    const int yStep = yEnd >= y ? 1 : -1;
    const BOOL bAlongX = dx >= dy;
    const int nMajor = bAlongX ? dx : dy;
    const int nMinor = bAlongX ? dy : dx;
    // Integer error stepping: one pixel per step on the longer axis, and a step on the shorter
    // axis whenever the error is not negative. From (0,0) to (4,2) the error starts at 2*2 - 4 = 0
    // and the pixels are (0,0), (1,1), (2,1), (3,2), (4,2).
    int nError = 2 * nMinor - nMajor;
    // The bound is inclusive so that the end point is drawn; a line whose ends coincide has nMajor
    // 0 and still gives one pixel.
    for (int i = 0; i <= nMajor; i++)
    {
        canvas.SetOpaque(x, y, color);
        if (nError >= 0)
        {
            if (bAlongX)
                y += yStep;
            else
                x += xStep;
            nError -= 2 * nMajor;
        }
        nError += 2 * nMinor;
        if (bAlongX)
            x += xStep;
        else
            y += yStep;
    }
    AlphaCopy(m_pDC, box, &canvas.Buffer().DC(), CRect(0, 0, box.Width(), box.Height()));
}

// The border is anti-aliased: where the exact edge falls between two pixels,
// the outer one gets the border colour with the weight of its share and the
// inner one the rest. One pass steps along x where the edge is flatter than
// 45 degrees, the other along y where it is steeper.
void CVrxPPainter::StrokeEllipse(CRect rect, COLORREF colorFill, COLORREF colorBorder)
{
    if (colorFill == VrxPNoColor && colorBorder == VrxPNoColor)
        return;
    // The edge pass below needs a real colour, so a shape without a border gets its smooth edge in
    // the fill colour.
    if (colorBorder == VrxPNoColor)
        colorBorder = colorFill;
    rect.NormalizeRect();
    if (rect.IsRectEmpty())
        return;
    ShapeCanvas canvas(m_pDC, rect, CanBlendAlpha());
    if (!canvas.Buffer().IsValid())
        return;
    // Coordinates mean pixel centres, so the outline runs through the centres of the outermost
    // pixels: a width of 9 gives radius 4 and centre 4, touching columns 0 and 8.
    const double rx = (rect.Width() - 1) / 2.0;
    const double ry = (rect.Height() - 1) / 2.0;
    const double cx = rx;
    const double cy = ry;

    if (colorFill != VrxPNoColor)
    {
        // The fill walks the longer axis and draws one span across it at each step.
        const BOOL bScanX = rx >= ry;
        const double rScan = bScanX ? rx : ry;
        const double rOther = bScanX ? ry : rx;
        const double cScan = bScanX ? cx : cy;
        const double cOther = bScanX ? cy : cx;
        for (int i = static_cast<int>(std::ceil(cScan - rScan)); i <= static_cast<int>(std::floor(cScan + rScan)); i++)
        {
            // The longer radius is 0 only for a single pixel; the test avoids dividing by zero
            // there.
            const double u = rScan > 0 ? (i - cScan) / rScan : 0;
            // Half the length of the span. Rounding can push 1 - u * u just below zero at the
            // ends, which the square root must not see. For a 9 by 5 rectangle, i = 2 gives u =
            // -0.5 and s = 1.73, so rows 1 to 3 are filled.
            const double s = std::sqrt(std::max(0.0, 1 - u * u)) * rOther;
            for (int j = static_cast<int>(std::ceil(cOther - s)); j <= static_cast<int>(std::floor(cOther + s)); j++)
            {
                if (bScanX)
                    canvas.SetOpaque(i, j, colorFill);
                else
                    canvas.SetOpaque(j, i, colorFill);
            }
        }
    }

    // One edge crossing at the real position p on the line of pixels; the
    // outer pixel lies towards outwardStep.
    auto crossing = [&](double p, int outwardStep, BOOL bAlongColumn, int fixed) {
        // Rounding away from the centre finds the outer pixel. In a 9 by 5 rectangle the upper
        // edge at column 2 lies at 0.27, so row 0 gets the border with weight 0.73 and row 1 with
        // weight 0.27.
        const double outer = outwardStep < 0 ? std::floor(p) : std::ceil(p);
        const double c = std::abs(p - outer);
        const int outerIndex = static_cast<int>(outer);
        const int innerIndex = outerIndex - outwardStep;
        auto put = [&](int index, COLORREF color, double weight, BOOL bInner) {
            const int x = bAlongColumn ? fixed : index;
            const int y = bAlongColumn ? index : fixed;
            // Over a fill the inner pixel must stay opaque, so the border is mixed into the fill
            // colour. In a transparent buffer Cover would refuse the pixel, as its alpha is
            // already 255.
            if (bInner && colorFill != VrxPNoColor)
                canvas.SetOpaque(x, y, Mix(colorFill, colorBorder, weight));
            else
                canvas.Cover(x, y, color, weight);
        };
        put(outerIndex, colorBorder, 1 - c, FALSE);
        if (innerIndex != outerIndex)
            put(innerIndex, colorBorder, c, TRUE);
    };

    const double a2 = rx * rx;
    const double b2 = ry * ry;
    const double diagonal = std::sqrt(a2 + b2);
    // Both radii are 0 for a single pixel, and the limits below divide by the diagonal.
    if (diagonal == 0)
    {
        canvas.SetOpaque(0, 0, colorBorder);
    }
    else
    {
        // The distance from the centre at which the outline slopes at 45 degrees. For radii 4 and
        // 2 it is 16 / 4.47 = 3.58, so this pass takes columns 1 to 7 and the other pass only row
        // 2.
        const double xLimit = a2 / diagonal;
        for (int x = static_cast<int>(std::ceil(cx - xLimit)); x <= static_cast<int>(std::floor(cx + xLimit)); x++)
        {
            const double u = rx > 0 ? (x - cx) / rx : 0;
            const double y = ry * std::sqrt(std::max(0.0, 1 - u * u));
            crossing(cy - y, -1, TRUE, x);
            crossing(cy + y, 1, TRUE, x);
        }
        const double yLimit = b2 / diagonal;
        for (int y = static_cast<int>(std::ceil(cy - yLimit)); y <= static_cast<int>(std::floor(cy + yLimit)); y++)
        {
            const double v = ry > 0 ? (y - cy) / ry : 0;
            const double x = rx * std::sqrt(std::max(0.0, 1 - v * v));
            crossing(cx - x, -1, FALSE, y);
            crossing(cx + x, 1, FALSE, y);
        }
    }
    AlphaCopy(m_pDC, rect, &canvas.Buffer().DC(), CRect(0, 0, rect.Width(), rect.Height()));
}

// Without a border colour the fill reaches the edge: the ring of pixels would
// otherwise be copied from the empty buffer as a black frame.
void CVrxPPainter::StrokeRect(CRect rect, COLORREF colorFill, COLORREF colorBorder)
{
    if (colorFill == VrxPNoColor && colorBorder == VrxPNoColor)
        return;
    if (colorBorder == VrxPNoColor)
        colorBorder = colorFill;
    rect.NormalizeRect();
    if (rect.IsRectEmpty())
        return;
    ShapeCanvas canvas(m_pDC, rect, CanBlendAlpha());
    VrxPPixelBuffer& buffer = canvas.Buffer();
    if (!buffer.IsValid())
        return;
    const int nWidth = rect.Width();
    const int nHeight = rect.Height();
    for (int y = 0; y < nHeight; y++)
        for (int x = 0; x < nWidth; x++)
        {
            // In a rectangle one or two pixels wide or high every pixel is an edge, so no fill
            // shows.
            const BOOL bEdge = x == 0 || y == 0 || x == nWidth - 1 || y == nHeight - 1;
            if (bEdge && colorBorder != VrxPNoColor)
                canvas.SetOpaque(x, y, colorBorder);
            else if (!bEdge && colorFill != VrxPNoColor)
                canvas.SetOpaque(x, y, colorFill);
        }
    // Without a fill the inside must let the DC show through, which takes the blending copy. With
    // a fill every pixel has been set opaque and a plain copy is enough.
    if (colorFill == VrxPNoColor)
        AlphaCopy(m_pDC, rect, &buffer.DC(), CRect(0, 0, nWidth, nHeight));
    else
        buffer.CopyTo(m_pDC, rect.left, rect.top);
}
