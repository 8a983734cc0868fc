/*
 * Draws small one-colour glyphs from image lists that are filled on the first call needing them.
 * EnsureLoaded loads the black list and derives the other colours from it, so the black list's
 * image count stands for the whole set. DrawGlyph prefers two raw blits from a mask and ink pair
 * that PreparedBlits caches for each variant, and falls back to the image list's own pass.
 * RecolorSet and ReleaseAll change the strips, so they also drop the cached pairs.
 */
#include "foundation/CVrxPMenuGlyphs.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/CVrxPResourceScope.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/VrxPContrast.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/VrxPLibraryResources.h"

namespace
{
// The recoloured copies, in the order they are made.
const struct
{
    int nVariant;
    COLORREF color;
} recoloredVariants[] = {{CVrxPMenuGlyphs::grey, CVrxPMenuGlyphs::greyColor},
                         {CVrxPMenuGlyphs::darkGrey, CVrxPMenuGlyphs::darkGreyColor},
                         {CVrxPMenuGlyphs::silver, CVrxPMenuGlyphs::silverColor},
                         {CVrxPMenuGlyphs::white, CVrxPMenuGlyphs::whiteColor}};

BOOL LoadStrip(CVrxPToolbarImageList& list)
{
    CVrxPResourceScope scope;
    list.SetImageSize(CSize(CVrxPMenuGlyphs::glyphSize, CVrxPMenuGlyphs::glyphSize));
    // Loaded again at every look made and released that recolours them.
    list.SetUseStripStore(TRUE);
    if (!list.LoadFromResource(CVrxPMenuGlyphs::GlyphResourceId()))
        return FALSE;
    if (CVrxPToolbarImageList::IsRightToLeft())
        list.FlipImagesHorizontally();
    if (list.GetTransparentColor() != CVrxPMenuGlyphs::backgroundColor)
        list.ChangeTransparentColor(CVrxPMenuGlyphs::backgroundColor);
    return TRUE;
}
} // namespace

UINT CVrxPMenuGlyphs::GlyphResourceId()
{
    return VrxPGlobals().CanShowHighColorImages() ? VrxPIdbMenuGlyphs : VrxPIdbMenuGlyphs16;
}

BOOL CVrxPMenuGlyphs::EnsureLoaded()
{
    VrxPStartLibrary();
    // The library must be started before this line, since List answers NULL until then and the
    // result is dereferenced at once.
    CVrxPToolbarImageList& blackList = *List(black);
    if (blackList.GetCount() > 0)
        return TRUE;
    if (!LoadStrip(blackList))
        return FALSE;
    // The variants are derived from the black list, so it has to be complete before this loop
    // runs.
    for (const auto& variant : recoloredVariants)
    {
        CVrxPToolbarImageList& list = *List(variant.nVariant);
        blackList.CopyImagesFrom(list);
        list.RecolorImages(FALSE, RGB(0, 0, 0), variant.color);
    }
    return TRUE;
}

BOOL CVrxPMenuGlyphs::DrawGlyph(CDC* pDC, int nGlyph, CPoint point, int nVariant, CSize size)
{
    if (!EnsureLoaded())
        return FALSE;
    CVrxPToolbarImageList& list = *List(nVariant);
    if (nGlyph < 0 || nGlyph >= list.GetCount())
        return FALSE;
    // A glyph is two blits from the variant's prepared strip: an image
    // list's drawing pass makes and frees a mask, a DC and a bitmap for
    // every image, which costs more than all the rest of a caption or menu.
    const CSize image = list.GetImageSize();
    // A size with a zero or negative side counts as plain, and so does one equal to the list's own
    // image size. Any other size needs stretching, which the two blits do not do.
    const BOOL bPlainSize = (size.cx <= 0 || size.cy <= 0) || size == image;
    const GlyphBlits* pBlits = bPlainSize && VrxPAlphaDrawing == 0 && !CVrxPToolbarImageList::IsRightToLeft()
                                   ? PreparedBlits(nVariant)
                                   : nullptr;
    if (pBlits == nullptr)
        return DrawGlyphInPass(list, pDC, nGlyph, point, size);
    const HDC hDC = pDC->GetSafeHdc();
    // With images 9 wide, glyph 5 starts at x = 45 of the strip.
    const int xSource = nGlyph * image.cx;
    // The mask is monochrome, and GDI expands it with the text and background colours of the
    // destination DC. Black and white make the AND keep the target around the glyph and clear it
    // under the glyph, after which the OR puts the ink into the cleared pixels. The caller's
    // colours are put back afterwards.
    const COLORREF colorOldText = ::SetTextColor(hDC, RGB(0, 0, 0));
    const COLORREF colorOldBack = ::SetBkColor(hDC, RGB(255, 255, 255));
    ::BitBlt(hDC, point.x, point.y, image.cx, image.cy, pBlits->hMaskDC, xSource, 0, SRCAND);
    ::BitBlt(hDC, point.x, point.y, image.cx, image.cy, pBlits->hInkDC, xSource, 0, SRCPAINT);
    ::SetBkColor(hDC, colorOldBack);
    ::SetTextColor(hDC, colorOldText);
    return TRUE;
}

CVrxPMenuGlyphs::GlyphBlits& CVrxPMenuGlyphs::BlitsOf(int nVariant)
{
    // One cache entry for each variant, kept between calls until Release empties it. Variant 7 or
    // -1 shares the entry of white.
    static GlyphBlits blits[variantCount];
    // Unknown variants draw white, as List answers them.
    return blits[nVariant >= 0 && nVariant < variantCount ? nVariant : white];
}

const CVrxPMenuGlyphs::GlyphBlits* CVrxPMenuGlyphs::PreparedBlits(int nVariant)
{
    GlyphBlits& prepared = BlitsOf(nVariant);
    const CVrxPToolbarImageList& list = *List(nVariant);
    const COLORREF key = list.GetTransparentColor();
    // Without a key colour there is nothing to build a mask from, and a 32-bit strip carries alpha
    // that a mask would lose.
    if (key == static_cast<COLORREF>(-1) || list.GetBitsPerPixel() >= 32)
        return nullptr;
    // The strip handle and the image count together identify what the pair was made from. If
    // either differs, the pair is rebuilt.
    if (prepared.hStrip == list.GetStrip() && prepared.nCount == list.GetCount())
        return &prepared;
    prepared.Release();
    const int cx = list.GetImageSize().cx * list.GetCount();
    const int cy = list.GetImageSize().cy;
    const HDC hStripDC = ::CreateCompatibleDC(NULL);
    // The strip has to be selected before hInk is created. A compatible bitmap takes its format
    // from the bitmap in the DC, and a new memory DC holds a monochrome one, so the ink would lose
    // its colours.
    const HGDIOBJ hOldStrip = ::SelectObject(hStripDC, list.GetStrip());
    prepared.hMaskDC = ::CreateCompatibleDC(NULL);
    prepared.hInkDC = ::CreateCompatibleDC(NULL);
    prepared.hMask = ::CreateBitmap(cx, cy, 1, 1, nullptr);
    prepared.hInk = ::CreateCompatibleBitmap(hStripDC, cx, cy);
    const BOOL bMade = hStripDC != NULL && prepared.hMaskDC != NULL && prepared.hInkDC != NULL &&
                       prepared.hMask != NULL && prepared.hInk != NULL;
    if (bMade)
    {
        prepared.hOldMask = ::SelectObject(prepared.hMaskDC, prepared.hMask);
        prepared.hOldInk = ::SelectObject(prepared.hInkDC, prepared.hInk);
        // The mask is white where the key colour is; the ink is the strip
        // with those pixels black.
        ::SetBkColor(hStripDC, key);
        ::BitBlt(prepared.hMaskDC, 0, 0, cx, cy, hStripDC, 0, 0, SRCCOPY);
        ::BitBlt(prepared.hInkDC, 0, 0, cx, cy, hStripDC, 0, 0, SRCCOPY);
        ::SetTextColor(prepared.hInkDC, RGB(0, 0, 0));
        ::SetBkColor(prepared.hInkDC, RGB(255, 255, 255));
        // Destination AND NOT source: where the mask is white the ink becomes black, elsewhere it
        // keeps its colour. Black background pixels then add nothing in the OR of DrawGlyph.
        const DWORD ropAndNotSource = 0x00220326;
        ::BitBlt(prepared.hInkDC, 0, 0, cx, cy, prepared.hMaskDC, 0, 0, ropAndNotSource);
        // The key fields are set only once both bitmaps are ready, so an unfinished pair does not
        // pass for a valid one.
        prepared.hStrip = list.GetStrip();
        prepared.nCount = list.GetCount();
    }
    ::SelectObject(hStripDC, hOldStrip);
    ::DeleteDC(hStripDC);
    if (!bMade)
    {
        // Frees whatever was created and resets the entry. The caller draws through the list's
        // pass this time, and the next call tries again.
        prepared.Release();
        return nullptr;
    }
    return &prepared;
}

void CVrxPMenuGlyphs::GlyphBlits::Release()
{
    // The original bitmaps go back before the DCs are deleted, which frees hMask and hInk for
    // deletion. Each handle is tested because this also runs on a half-made entry. hStrip is only
    // a key and belongs to the image list, so it is not deleted.
    if (hOldMask != NULL)
        ::SelectObject(hMaskDC, hOldMask);
    if (hOldInk != NULL)
        ::SelectObject(hInkDC, hOldInk);
    for (HDC hDC : {hMaskDC, hInkDC})
        if (hDC != NULL)
            ::DeleteDC(hDC);
    for (HBITMAP hBitmap : {hMask, hInk})
        if (hBitmap != NULL)
            ::DeleteObject(hBitmap);
    *this = GlyphBlits();
}

BOOL CVrxPMenuGlyphs::DrawGlyphInPass(CVrxPToolbarImageList& list, CDC* pDC, int nGlyph, CPoint point, CSize size)
{
    CVrxPImageDrawState state;
    if (!list.BeginDraw(state, size.cx, size.cy))
        return FALSE;
    const BOOL bDrawn = list.DrawImage(pDC, point.x, point.y, nGlyph);
    list.EndDraw(state);
    return bDrawn;
}

BOOL CVrxPMenuGlyphs::DrawGlyphCentered(CDC* pDC, int nGlyph, CRect rect, int nVariant, CSize size)
{
    const CSize glyph = size == CSize(0, 0) ? GetImageSize() : size;
    const int dx = rect.Width() - glyph.cx;
    const int dy = rect.Height() - glyph.cy;
    // A rectangle 20 wide with a glyph 9 wide leaves dx = 11, so the glyph starts 5 + 1 = 6 pixels
    // in. In a rectangle 3 pixels too narrow, dx = -3 gives -1 - 1 = -2, and the glyph hangs over
    // on both sides.
    const CPoint point(rect.left + dx / 2 + dx % 2, rect.top + dy / 2 + dy % 2);
    return DrawGlyph(pDC, nGlyph, point, nVariant, size);
}

void CVrxPMenuGlyphs::RecolorSet(int nVariant, COLORREF color)
{
    // The standard set comes first because EnsureLoaded looks only at the black list. A later
    // first load would otherwise write the standard colour over this variant.
    if (!EnsureLoaded())
        return;
    CVrxPToolbarImageList recolored;
    // The new strip is loaded into a local list, so a failed load leaves the variant as it was.
    if (!LoadStrip(recolored))
        return;
    if (color != static_cast<COLORREF>(-1))
        recolored.RecolorImages(FALSE, RGB(0, 0, 0), color);
    CVrxPToolbarImageList& list = *List(nVariant);
    list.RemoveAllImages();
    recolored.CopyImagesFrom(list);
    // A new strip may reuse the old one's handle.
    BlitsOf(nVariant).Release();
}

int CVrxPMenuGlyphs::DisabledVariantOn(COLORREF colorGround)
{
    // The least luminance ratio at which a disabled glyph still reads.
    constexpr double kReadable = 1.5;
    // Grey wins whenever it reads well enough, even if another variant would contrast more. Below
    // the limit the two others are compared, and a tie goes to silver.
    if (VrxPContrastRatio(greyColor, colorGround) >= kReadable)
        return grey;
    return VrxPContrastRatio(silverColor, colorGround) >= VrxPContrastRatio(darkGreyColor, colorGround) ? silver
                                                                                                          : darkGrey;
}

CSize CVrxPMenuGlyphs::GetImageSize()
{
    EnsureLoaded();
    return List(black)->GetImageSize();
}

void CVrxPMenuGlyphs::ReleaseAll()
{
    CVrxPToolbarImageList* pBlack = List(black);
    if (pBlack == nullptr || pBlack->GetCount() == 0)
        return;
    for (int i = 0; i < variantCount; i++)
    {
        // The cached pair goes with its strip, because a strip loaded later could get the same
        // handle and count and would then be drawn from old pixels.
        BlitsOf(i).Release();
        if (CVrxPToolbarImageList* pList = List(i))
            pList->RemoveAllImages();
    }
}
