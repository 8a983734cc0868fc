/*
 * Loads a strip of equally sized images and paints pieces of it, cut along the margins kept in
 * m_info. Create does all the adapting once: it loads the strip, flips or mirrors it, and fills in
 * margins that were left out. The painting methods only read the result, and each reaches its
 * pixels through SourceOf, which turns an image index into a source rectangle. Until Create has
 * loaded a strip, painting does nothing.
 */
#include "themes/2007/CVrxPControlRenderer.h"

#include "gdi/CDC.h"

IMPLEMENT_DYNCREATE(CVrxPControlRenderer, CObject)

namespace
{

// Tells margins left out from margins given. An emptiness test would not do, because these
// rectangles hold four separate widths: margins of 3 on every side would count as an empty
// rectangle.
BOOL IsZero(const RECT& rect)
{
    return rect.left == 0 && rect.top == 0 && rect.right == 0 && rect.bottom == 0;
}

} // namespace

CVrxPControlRenderer::CVrxPControlRenderer() = default;

CVrxPControlRenderer::~CVrxPControlRenderer()
{
    // The call is virtual, but inside the destructor it runs this class's version, not an override
    // in a derived class.
    CleanUp();
}

void CVrxPControlRenderer::CleanUp()
{
    m_images.RemoveAllImages();
    // Dropping the images is not relied on to reset the transparent colour, so it is put back by
    // hand. Both derived images are rebuilt after the change, just as in Create.
    if (m_images.GetTransparentColor() != static_cast<COLORREF>(-1))
    {
        m_images.ChangeTransparentColor(static_cast<COLORREF>(-1));
        m_images.BuildDerivedImage(CVrxPToolbarImageList::dropShadeImage);
        m_images.BuildDerivedImage(CVrxPToolbarImageList::fadedImage);
    }
    m_info = CVrxPRendererInfo();
    m_mirrored = FALSE;
}

BOOL CVrxPControlRenderer::Create(const CVrxPRendererInfo& info, BOOL bFlipVertically)
{
    CleanUp();
    m_info = info;
    // Naming no strip counts as success. The info is kept exactly as given, with no margins filled
    // in and no flip applied.
    if (m_info.bitmapId == 0)
        return TRUE;

    const CRect part(m_info.partRect);
    // One list image is exactly one part, so the image height is also the step between stacked
    // images that SourceOf uses.
    m_images.SetImageSize(part.Size());
    m_images.SetPremultiplyOnlyWhenNeeded(m_info.premultiplyCheck);
    m_images.SetMapButtonColors(FALSE);
    m_images.SetUseStripStore(TRUE);
    if (!m_images.LoadFromResource(static_cast<UINT>(m_info.bitmapId)))
    {
        // A renderer that cannot draw must not look created.
        CleanUp();
        return FALSE;
    }
    if (bFlipVertically)
        m_images.FlipImagesVertically();
    if (m_info.transparentColor != CVrxPRendererInfo::noTransparentColor &&
        m_info.transparentColor != m_images.GetTransparentColor())
    {
        m_images.ChangeTransparentColor(m_info.transparentColor);
        m_images.BuildDerivedImage(CVrxPToolbarImageList::dropShadeImage);
        m_images.BuildDerivedImage(CVrxPToolbarImageList::fadedImage);
    }
    // Only 32-bit strips are mirrored. The flag records whether the flip really happened, because
    // Paint must then look for the left pieces on the right of each image.
    if (CVrxPToolbarImageList::IsRightToLeft() && m_images.GetBitsPerPixel() == 32)
        m_mirrored = m_images.FlipImagesHorizontally();

    // Sides that are all zero mean the same widths as the corners. This and the interior are
    // settled before the vertical swap below, so defaults and given values are turned over alike.
    if (IsZero(m_info.sides))
        m_info.sides = m_info.corners;
    // The interior is measured from the part's own corner, not from the strip's. A part of 20 by
    // 22 with corners of 3 all round gets 3, 3, 17, 19.
    if (IsZero(m_info.interior))
        m_info.interior = {m_info.corners.left, m_info.corners.top, part.Width() - m_info.corners.right,
                           part.Height() - m_info.corners.bottom};
    if (bFlipVertically)
    {
        std::swap(m_info.corners.top, m_info.corners.bottom);
        std::swap(m_info.sides.top, m_info.sides.bottom);
        // The old top is saved because the next line overwrites it. In a part 22 high, an interior
        // from 3 to 17 becomes 5 to 19.
        const LONG oldTop = m_info.interior.top;
        m_info.interior.top = part.Height() - m_info.interior.bottom;
        m_info.interior.bottom = part.Height() - oldTop;
    }
    return TRUE;
}

// True when the strip is taller than one image, so further images lie below the first. A missing
// strip or a failed query gives FALSE.
BOOL CVrxPControlRenderer::IsSingleColumn() const
{
    BITMAP strip = {};
    if (m_images.GetStrip() == NULL || GetObject(m_images.GetStrip(), sizeof(strip), &strip) == 0)
        return FALSE;
    return strip.bmHeight > m_images.GetImageSize().cy;
}

// In a stacked strip the index becomes a vertical offset: with images 22 high, index 2 moves the
// source down by 44. The list index is then 0, since passing 2 as well would apply the step twice.
// Otherwise the rectangle stays put and the index goes to the list unchanged.
CRect CVrxPControlRenderer::SourceOf(const CRect& rectInImage, int nIndex, int& nListIndex) const
{
    CRect source = rectInImage;
    nListIndex = nIndex;
    if (IsSingleColumn())
    {
        source.OffsetRect(0, nIndex * m_images.GetImageSize().cy);
        nListIndex = 0;
    }
    return source;
}

// The interior goes first, inset by the sides, and the frame is laid over it. The order shows
// where corners are larger than the sides and so reach into the interior.
void CVrxPControlRenderer::Draw(CDC* pDC, CRect rect, int nIndex, BYTE alpha)
{
    CRect inner = rect;
    inner.left += m_info.sides.left;
    inner.top += m_info.sides.top;
    inner.right -= m_info.sides.right;
    inner.bottom -= m_info.sides.bottom;
    PaintInterior(pDC, inner, nIndex, alpha);
    Paint(pDC, rect, nIndex, alpha);
}

void CVrxPControlRenderer::DrawImage(CDC* pDC, CRect rect, int nHorzAlign, int nVertAlign, int nIndex, BYTE alpha)
{
    if (!HasImages())
        return;
    int nList = 0;
    const CRect source = SourceOf(CRect(m_info.partRect), nIndex, nList);
    m_images.DrawFitted(pDC, rect, nList, nHorzAlign, nVertAlign, source, alpha);
}

void CVrxPControlRenderer::Paint(CDC* pDC, CRect rect, int nIndex, BYTE alpha)
{
    if (!HasImages())
        return;
    int nList = 0;
    const CRect s = SourceOf(CRect(m_info.partRect), nIndex, nList);
    const RECT& c = m_info.corners;
    const RECT& sd = m_info.sides;
    const int x0 = rect.left + c.left, y0 = rect.top + c.top;
    const int x1 = rect.right - c.right, y1 = rect.bottom - c.bottom;
    // Stops only when no middle is left in either direction. With corners of 3, a rectangle 6 wide
    // and 30 high still gets its left and right sides and its corners, but no top or bottom.
    if (x1 - x0 <= 0 && y1 - y0 <= 0)
        return;

    if (y1 - y0 > 0)
    {
        const int top = s.top + c.top, bottom = s.bottom - c.bottom;
        if (sd.left > 0)
        {
            // In a mirrored image the left side's pixels lie at the right end. For a part from 0
            // to 20 with a left side of 3, they start at 17.
            const int from = m_mirrored ? s.right - sd.left : s.left;
            m_images.DrawFitted(pDC, CRect(rect.left, y0, rect.left + sd.left, y1), nList, alignStart, alignStretch,
                                CRect(from, top, from + sd.left, bottom), alpha);
        }
        if (sd.right > 0)
        {
            const int from = m_mirrored ? s.left : s.right - sd.right;
            m_images.DrawFitted(pDC, CRect(rect.right - sd.right, y0, rect.right, y1), nList, alignEnd,
                                alignStretch, CRect(from, top, from + sd.right, bottom), alpha);
        }
    }
    if (x1 - x0 >= 1)
    {
        // Mirroring also swaps which corner bounds the middle. With corners of 3 left and 5 right
        // in a part 20 wide, the source runs from 3 to 15 normally and from 5 to 17 when mirrored.
        const int left = m_mirrored ? s.left + c.right : s.left + c.left;
        const int right = m_mirrored ? s.right - c.left : s.right - c.right;
        if (sd.top > 0)
            m_images.DrawFitted(pDC, CRect(x0, rect.top, x1, rect.top + sd.top), nList, alignStretch, alignStart,
                                CRect(left, s.top, right, s.top + sd.top), alpha);
        if (sd.bottom > 0)
            m_images.DrawFitted(pDC, CRect(x0, rect.bottom - sd.bottom, x1, rect.bottom), nList, alignStretch,
                                alignEnd, CRect(left, s.bottom - sd.bottom, right, s.bottom), alpha);
    }

    // Corners come last, over the sides. Each is drawn against the whole rectangle, and its two
    // alignments pin it to the right place at natural size. A corner with no width or no height is
    // skipped.
    const int leftFrom = m_mirrored ? s.right - c.left : s.left;
    const int rightFrom = m_mirrored ? s.left : s.right - c.right;
    if (c.left > 0 && c.top > 0)
        m_images.DrawFitted(pDC, rect, nList, alignStart, alignStart,
                            CRect(leftFrom, s.top, leftFrom + c.left, s.top + c.top), alpha);
    if (c.right > 0 && c.top > 0)
        m_images.DrawFitted(pDC, rect, nList, alignEnd, alignStart,
                            CRect(rightFrom, s.top, rightFrom + c.right, s.top + c.top), alpha);
    if (c.left > 0 && c.bottom > 0)
        m_images.DrawFitted(pDC, rect, nList, alignStart, alignEnd,
                            CRect(leftFrom, s.bottom - c.bottom, leftFrom + c.left, s.bottom), alpha);
    if (c.right > 0 && c.bottom > 0)
        m_images.DrawFitted(pDC, rect, nList, alignEnd, alignEnd,
                            CRect(rightFrom, s.bottom - c.bottom, rightFrom + c.right, s.bottom), alpha);
}

void CVrxPControlRenderer::PaintInteriorAligned(CDC* pDC, CRect rect, int nHorzAlign, int nVertAlign, int nIndex,
                                                BYTE alpha)
{
    const CRect interior(m_info.interior);
    // An interior can be empty even after Create filled it in, for instance when the left and
    // right corners together use up the part's width. Nothing is drawn then.
    if (!HasImages() || interior.IsRectEmpty())
        return;
    CRect inImage = interior;
    // Moves the interior from part coordinates to image coordinates. SourceOf then adds the offset
    // for the requested image on top.
    inImage.OffsetRect(m_info.partRect.left, m_info.partRect.top);
    int nList = 0;
    const CRect source = SourceOf(inImage, nIndex, nList);
    m_images.DrawFitted(pDC, rect, nList, nHorzAlign, nVertAlign, source, alpha);
}

void CVrxPControlRenderer::PaintInterior(CDC* pDC, CRect rect, int nIndex, BYTE alpha)
{
    PaintInteriorAligned(pDC, rect, alignStretch, alignStretch, nIndex, alpha);
}

BOOL CVrxPControlRenderer::Reload()
{
    if (!HasImages())
        return FALSE;
    return m_images.ReloadImages();
}
