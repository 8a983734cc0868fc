/*
 * Draws strip images either by blending them straight onto the target or by composing them in an
 * off-screen pass DC and copying that across with a key colour left out. BeginDraw selects the
 * strip or its faded copy into the shared image DC and prepares the mask and pass DC; DrawImage
 * then picks the route for each image, and EndDraw undoes the set-up. Disabled, dithered,
 * indeterminate and shaded looks come from a one-bit mask that PrepareMask derives from the image.
 * DrawFitted opens and closes a pass of its own, while BlitWithKeyColor and RegionFromBitmap
 * depend on no pass.
 */
#include "foundation/CVrxPToolbarImageList.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPImageBitmaps.h"
#include "foundation/VrxPNoColor.h"
#include "foundation/VrxPPixelBuffer.h"
#include "gdi/CBrush.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>
#include <vector>

namespace
{
// Paints the selected brush where the monochrome source is black and keeps
// the target where it is white.
const DWORD ropBrushWhereBlack = 0x00B8074A;
// Paints the selected brush where the monochrome source is white.
const DWORD ropBrushWhereWhite = 0x00E20746;
// Target AND NOT source.
const DWORD ropAndNotSource = 0x00220326;
} // namespace

// Opens a pass and leaves in the members what each DrawImage needs: the draw size, the faded flag
// and, for keyed images, the pass DC. After FALSE there is nothing for the caller to release,
// because a half-made pass is already undone.
BOOL CVrxPToolbarImageList::BeginDraw(CVrxPImageDrawState& state, int nWidth, int nHeight, BOOL bFaded)
{
    if (m_hStrip == nullptr)
        return FALSE;
    const CVrxPGlobals& globals = VrxPGlobals();
    if (m_nBitsPerPixel < 32)
    {
        // Derived images are made on first need and kept for later passes. Strips of 32 bits skip
        // this step.
        if (bFaded && m_hFaded == nullptr)
            BuildDerivedImage(fadedImage);
        if (m_hDropShade == nullptr && CVrxPVisualManager::Instance()->shadeHotImages && !globals.highContrastBlack &&
            !globals.highContrastWhite)
            BuildDerivedImage(dropShadeImage);
    }
    // A faded pass needs more than the request: a faded image must exist, and the strip must have
    // 1 to 4 bits per pixel unless fading is switched on for all depths. An 8-bit strip is
    // therefore drawn unfaded by default.
    m_bPassFaded = bFaded && m_hFaded != nullptr && ((m_nBitsPerPixel >= 1 && m_nBitsPerPixel <= 4) || m_bFadeAllDepths);
    const HBITMAP hImage = m_bPassFaded && m_nBitsPerPixel < 32 ? m_hFaded : m_hStrip;
    state = CVrxPImageDrawState();
    // The previous bitmap is saved before anything below can fail, so that fail() can put it back
    // through EndDraw.
    state.hOldImage = ImageDC()->SelectObject(static_cast<HGDIOBJ>(hImage));

    auto fail = [&]() {
        EndDraw(state);
        return FALSE;
    };
    if (m_bUseMask)
    {
        // The mask is one bit deep and two pixels larger than the image both ways, which leaves
        // room for the copy that PrepareMask shifts by a pixel.
        state.hMask = CreateBitmap(m_nImageWidth + 2, m_nImageHeight + 2, 1, 1, NULL);
        if (state.hMask == nullptr)
            return fail();
        state.hOldMask = MaskDC()->SelectObject(static_cast<HGDIOBJ>(state.hMask));
    }
    // The requested size counts only when both values are positive. A request of 32 by 0 draws at
    // the image size, not 32 wide.
    m_nDrawWidth = nWidth > 0 && nHeight > 0 ? nWidth : m_nImageWidth;
    m_nDrawHeight = nWidth > 0 && nHeight > 0 ? nHeight : m_nImageHeight;
    m_bPassStretches = m_nDrawWidth != m_nImageWidth || m_nDrawHeight != m_nImageHeight;
    // Images blended with their own alpha go straight to the target, also
    // when stretched: a keyed copy through the face-filled pass DC would
    // leave face-coloured fringes on any other background.
    if (KeyColor() == VrxPNoColor)
        return TRUE;
    CDC screen;
    screen.Attach(GetDC(NULL));
    const BOOL bMade = m_passDC.CreateCompatibleDC(&screen) &&
                       m_passBitmap.CreateCompatibleBitmap(&screen, m_nImageWidth + 2, m_nImageHeight + 2);
    // Detach takes the handle back first, since a DC from GetDC has to be released, not deleted by
    // the wrapper's destructor.
    ReleaseDC(NULL, screen.Detach());
    if (!bMade)
        return fail();
    m_hPassOldBitmap = m_passDC.SelectObject(static_cast<HGDIOBJ>(m_passBitmap.m_hObject));
    return TRUE;
}

// Needs an open pass, as both calls draw in it. The shade goes first so that the image covers it:
// for (10, 10) the shade lands at (11, 11) and the image at (9, 9). Only the image's result is
// returned.
BOOL CVrxPToolbarImageList::DrawRaised(CDC* pDC, int x, int y, int nIndex)
{
    DrawImage(pDC, x + 1, y + 1, nIndex, FALSE, FALSE, FALSE, TRUE);
    return DrawImage(pDC, x - 1, y - 1, nIndex);
}

// Also cleans up a pass that BeginDraw could not finish, so each resource is tested before it is
// released. The last draw rectangle is emptied here; a caller that wants it must read it before
// this call.
void CVrxPToolbarImageList::EndDraw(CVrxPImageDrawState& state)
{
    if (state.hMask != nullptr)
    {
        // The mask has to leave the DC first, because GDI does not delete a bitmap that is still
        // selected.
        if (state.hOldMask != nullptr)
            MaskDC()->SelectObject(state.hOldMask);
        DeleteObject(state.hMask);
    }
    if (state.hOldImage != nullptr)
        ImageDC()->SelectObject(state.hOldImage);
    // The cleared state makes a second EndDraw with it harmless: no handle is left to restore or
    // delete.
    state = CVrxPImageDrawState();
    m_nDrawWidth = m_nDrawHeight = 0;
    m_rectLastDraw.SetRectEmpty();
    if (m_passDC.GetSafeHdc() != nullptr)
    {
        if (m_hPassOldBitmap != nullptr)
            m_passDC.SelectObject(m_hPassOldBitmap);
        m_passDC.DeleteDC();
    }
    m_hPassOldBitmap = nullptr;
    m_passBitmap.DeleteObject();
    m_bPassFaded = FALSE;
    m_bPassStretches = FALSE;
}

// Fills the shared mask with white for background and black for image pixels. It relies on GDI's
// colour-to-monochrome copy, which turns source pixels of the DC's background colour white and all
// others black. The image DC must already hold the strip.
void CVrxPToolbarImageList::PrepareMask(int nIndex, BOOL bWithLightEdge, BOOL bShifted)
{
    CDC* pMask = MaskDC();
    CDC* pImage = ImageDC();
    const CVrxPGlobals& globals = VrxPGlobals();
    // Whitening the whole mask first keeps its two-pixel margin background, so the larger copies
    // in DrawImage paint nothing there.
    pMask->PatBlt(0, 0, m_nImageWidth + 2, m_nImageHeight + 2, WHITENESS);
    const COLORREF key =
        KeyColor() == VrxPNoColor || m_transparentColor == VrxPNoColor ? globals.colorFace : m_transparentColor;
    // Images lie side by side in the strip: with 16-pixel images, index 3 starts at x = 48.
    const int xSource = nIndex * m_nImageWidth + m_rectSource.left;
    pImage->SetBkColor(key);
    pMask->BitBlt(0, 0, m_nImageWidth, m_nImageHeight, pImage, xSource, m_rectSource.top, SRCCOPY);
    if (bWithLightEdge)
    {
        // ORing in a second comparison adds the light-edge pixels to the white background, so
        // highlights drawn into the image are not painted as part of its shape.
        pImage->SetBkColor(globals.colorLightEdge);
        pMask->BitBlt(0, 0, m_nImageWidth, m_nImageHeight, pImage, xSource, m_rectSource.top, SRCPAINT);
    }
    // ANDing the mask with itself moved by (1, 1) widens the black shape down and right. A pixel
    // stays white only if its upper-left neighbour is white too.
    if (bShifted)
        pMask->BitBlt(1, 1, m_nImageWidth + 1, m_nImageHeight + 1, pMask, 0, 0, SRCAND);
}

// Call only between BeginDraw and EndDraw, which supply the selected strip and the draw size. The
// image is drawn first, the mask-based states go over it, and on the keyed route the finished
// result is copied to the target last.
BOOL CVrxPToolbarImageList::DrawImage(CDC* pDC, int x, int y, int nIndex, BOOL bDithered, BOOL bDisabled,
                                      BOOL bIndeterminate, BOOL bShade, BOOL bFaded, BYTE alpha)
{
    if (nIndex < 0 || nIndex >= m_nCount)
        return FALSE;
    const CVrxPGlobals& globals = VrxPGlobals();
    // Displays of 256 colours or fewer get no shade. This counts as success, and the last draw
    // rectangle stays unchanged.
    if (bShade && globals.bitsPerPixel <= 8)
        return TRUE;
    m_rectLastDraw.SetRect(x, y, x + m_nDrawWidth, y + m_nDrawHeight);
    // The dither step copies the mask at image size, so it could not match a stretched image.
    if (m_bPassStretches)
        bDithered = bIndeterminate = FALSE;
    HGDIOBJ hFadedSelected = nullptr;
    // The image DC holds the faded strip during a faded pass. An image not asked to be faded
    // borrows the normal strip for this call, and the faded one is put back before returning.
    if (m_bPassFaded && !bFaded && m_nBitsPerPixel < 32)
        hFadedSelected = ImageDC()->SelectObject(static_cast<HGDIOBJ>(m_hStrip));

    const AlphaBlendProc pfnAlphaBlend = AlphaBlendEntry();
    const BOOL bBlend = (m_nBitsPerPixel >= 32 || VrxPAlphaDrawing != 0) && pfnAlphaBlend != nullptr;
    COLORREF key = bBlend ? VrxPNoColor : m_transparentColor;
    // Blended images skip the pass DC even if it exists, since their transparency is settled per
    // pixel.
    const BOOL bUsePass = m_passDC.GetSafeHdc() != nullptr && !bBlend;
    CDC* pTarget = bUsePass ? &m_passDC : pDC;
    const int xTarget = bUsePass ? 0 : x;
    const int yTarget = bUsePass ? 0 : y;
    const CRect slice = m_rectSource.IsRectEmpty() ? CRect(0, 0, m_nImageWidth, m_nImageHeight) : m_rectSource;
    if (bUsePass)
    {
        // The pass DC is filled with the key colour, or the face colour when there is none, so
        // that whatever the image leaves uncovered drops out in the final keyed copy.
        CRect area(0, 0, m_nImageWidth + 2, m_nImageHeight + 2);
        if (key != VrxPNoColor && key != globals.colorFace)
        {
            CBrush brush(key);
            m_passDC.FillRect(&area, &brush);
        }
        else
            m_passDC.FillRect(&area, const_cast<CBrush*>(&globals.brushFace));
        // A 16-bit display rounds colours, so the key is read back as it was stored; the final
        // copy then compares against the value that is really in the bitmap.
        if (globals.bitsPerPixel == 16 && bDisabled)
            key = m_passDC.GetPixel(0, 0);
    }

    BOOL bGreyed = FALSE;
    // From 24 bits up, a disabled image is drawn like a normal one and greyed afterwards. Clearing
    // bDisabled keeps it out of the mask-based embossing, which serves the lower depths.
    if (bDisabled && m_nBitsPerPixel >= 24)
    {
        bDisabled = FALSE;
        bGreyed = TRUE;
    }
    if (bShade && m_nBitsPerPixel >= 32 && pfnAlphaBlend != nullptr)
        bShade = FALSE;

    if (bShade && m_hDropShade != nullptr)
    {
        CDC shadeDC;
        if (shadeDC.CreateCompatibleDC(pDC))
        {
            HGDIOBJ hOld = shadeDC.SelectObject(static_cast<HGDIOBJ>(m_hDropShade));
            pTarget->BitBlt(xTarget, yTarget, slice.Width(), slice.Height(), &shadeDC,
                            nIndex * m_nImageWidth + slice.left, slice.top, SRCCOPY);
            shadeDC.SelectObject(hOld);
        }
    }
    else
    {
        if (!bDisabled && !bShade)
        {
            // In the pass DC the image keeps its own size, because the final keyed copy does the
            // stretching. Straight to the target it is stretched here.
            const int nDrawWidth = bUsePass ? slice.Width() : m_nDrawWidth;
            const int nDrawHeight = bUsePass ? slice.Height() : m_nDrawHeight;
            // Greying replaces the caller's alpha, and fading replaces both: greyed and faded
            // together give 150, not 127. The value matters only when AlphaBlend is used.
            BYTE constantAlpha = alpha;
            if (bGreyed)
                constantAlpha = disabledAlpha;
            if (bFaded && m_bPassFaded)
                constantAlpha = fadedAlpha;
            BOOL bDrawn = FALSE;
            if (bBlend)
            {
                BLENDFUNCTION blend = {AC_SRC_OVER, 0, constantAlpha, AC_SRC_ALPHA};
                if (m_nBitsPerPixel < 32)
                {
                    // A strip without alpha: key pixels transparent, others opaque.
                    VrxPPixelBuffer buffer(pDC, slice.Width(), slice.Height());
                    if (buffer.IsValid())
                    {
                        buffer.DC().BitBlt(0, 0, slice.Width(), slice.Height(), ImageDC(),
                                           nIndex * m_nImageWidth + slice.left, slice.top, SRCCOPY);
                        // GDI may still hold the copy in its batch; it must be flushed before the
                        // pixels are read directly.
                        GdiFlush();
                        const DWORD keyPixel = VrxPColorToPixel(m_transparentColor);
                        DWORD* pBits = buffer.Bits();
                        // AlphaBlend expects premultiplied pixels. Key pixels become 0, which adds
                        // nothing, and the others get alpha 255, for which premultiplied and plain
                        // channels are equal.
                        for (int i = 0; i < slice.Width() * slice.Height(); i++)
                            pBits[i] = m_transparentColor != VrxPNoColor && (pBits[i] & 0xFFFFFF) == keyPixel
                                           ? 0
                                           : (pBits[i] | 0xFF000000);
                        bDrawn = pfnAlphaBlend(pTarget->GetSafeHdc(), xTarget, yTarget, nDrawWidth, nDrawHeight,
                                               buffer.DC().GetSafeHdc(), 0, 0, slice.Width(), slice.Height(), blend);
                    }
                }
                else
                    bDrawn = pfnAlphaBlend(pTarget->GetSafeHdc(), xTarget, yTarget, nDrawWidth, nDrawHeight,
                                           ImageDC()->GetSafeHdc(), nIndex * m_nImageWidth + slice.left, slice.top,
                                           slice.Width(), slice.Height(), blend);
            }
            // Reached without AlphaBlend or when it failed. Key-coloured pixels are copied too; on
            // the pass route the final keyed copy removes them.
            if (!bDrawn)
                pTarget->StretchBlt(xTarget, yTarget, nDrawWidth, nDrawHeight, ImageDC(),
                                    nIndex * m_nImageWidth + slice.left, slice.top, slice.Width(), slice.Height(),
                                    SRCCOPY);
            // Only the image's own area turns grey: the pixels around it
            // belong to whatever the caller drew there.
            if (bGreyed)
            {
                const COLORREF transparent = key == VrxPNoColor ? globals.colorFace : key;
                CVrxPPainter(*pTarget).DesaturateRect(CRect(xTarget, yTarget, xTarget + nDrawWidth, yTarget + nDrawHeight),
                                                      -1, transparent,
                                                      CVrxPVisualManager::Instance()->QueryImageHighlightColor());
            }
        }
        if ((bDisabled || bIndeterminate || bShade) && m_bUseMask)
        {
            PrepareMask(nIndex, TRUE, FALSE);
            // When a monochrome bitmap is copied to a colour DC, black bits take the text colour
            // and white bits the background colour, so both must be set before the raster
            // operations below.
            pTarget->SetTextColor(bShade ? m_shadeTextColor : RGB(0, 0, 0));
            pTarget->SetBkColor(RGB(255, 255, 255));
            if (bDisabled)
            {
                if (CVrxPVisualManager::Instance()->embossDisabled)
                {
                    // The light copy goes down first, one pixel lower and to the right, and the
                    // shade-coloured copy over it leaves only a light rim, which makes the image
                    // look engraved.
                    HGDIOBJ hOldBrush = pTarget->SelectObject(static_cast<HGDIOBJ>(globals.sysBrushLightEdge));
                    pTarget->BitBlt(xTarget + 1, yTarget + 1, m_nImageWidth + 2, m_nImageHeight + 2, MaskDC(), 0, 0,
                                    ropBrushWhereBlack);
                    pTarget->SelectObject(hOldBrush);
                }
                HGDIOBJ hOldBrush = pTarget->SelectObject(static_cast<HGDIOBJ>(globals.sysBrushShade));
                pTarget->BitBlt(xTarget, yTarget, m_nImageWidth + 2, m_nImageHeight + 2, MaskDC(), 0, 0,
                                ropBrushWhereBlack);
                pTarget->SelectObject(hOldBrush);
            }
            else if (bShade)
            {
                // Text colour and brush are both the shade colour, so under black mask bits the
                // operation works out to target AND shade: a channel of C0 under a shade of 80
                // becomes 80.
                CBrush shade(m_shadeTextColor);
                CBrush* pOldBrush = pTarget->SelectObject(&shade);
                pTarget->BitBlt(xTarget, yTarget, m_nImageWidth, m_nImageHeight, MaskDC(), 0, 0, ropBrushWhereBlack);
                pTarget->SelectObject(pOldBrush);
            }
        }
        if ((bDithered || bIndeterminate) && m_bUseMask)
        {
            // The halftone fills the white part of the mask. An indeterminate image keeps its
            // light-edge pixels out of that part, and the shifted mask of a disabled one protects
            // the light rim embossed a pixel down and right.
            PrepareMask(nIndex, !bIndeterminate, bDisabled);
            pTarget->SetTextColor(RGB(0, 0, 0));
            pTarget->SetBkColor(RGB(255, 255, 255));
            CBrush* pOldBrush = pTarget->SelectObject(const_cast<CBrush*>(&globals.brushHalftone));
            pTarget->BitBlt(xTarget, yTarget, m_nImageWidth, m_nImageHeight, MaskDC(), 0, 0, ropBrushWhereWhite);
            pTarget->SelectObject(pOldBrush);
        }
    }

    // The key must be the colour the pass DC was filled with, hence the same fall-back to the face
    // colour. The source slice is stretched to the pass's draw size here.
    if (bUsePass)
        BlitWithKeyColor(pDC, x, y, slice.Width(), slice.Height(), &m_passDC, 0, 0,
                         key == VrxPNoColor ? globals.colorFace : key, m_nDrawWidth, m_nDrawHeight);
    if (hFadedSelected != nullptr)
        ImageDC()->SelectObject(hFadedSelected);
    return TRUE;
}

// Opens its own pass, so none may be open when it is called. An aligned direction keeps the
// image's scale and crops what does not fit; any other alignment value stretches the source over
// the whole rectangle.
BOOL CVrxPToolbarImageList::DrawFitted(CDC* pDC, CRect rect, int nIndex, int nHorzAlign, int nVertAlign,
                                       CRect rectSource, BYTE alpha)
{
    if (rectSource.IsRectEmpty())
        rectSource.SetRect(0, 0, m_nImageWidth, m_nImageHeight);
    CRect target = rect;
    auto align = [](int nAlign, LONG& targetStart, LONG& targetEnd, LONG rectStart, LONG rectEnd, int nSize) {
        switch (nAlign)
        {
        case 0: targetStart = rectStart; break;
        case 1: targetStart = rectStart + (rectEnd - rectStart - nSize) / 2; break;
        case 2: targetStart = rectEnd - nSize; break;
        default: return FALSE;
        }
        targetEnd = targetStart + nSize;
        return TRUE;
    };
    const BOOL bAlignedX = align(nHorzAlign, target.left, target.right, rect.left, rect.right, rectSource.Width());
    const BOOL bAlignedY = align(nVertAlign, target.top, target.bottom, rect.top, rect.bottom, rectSource.Height());
    if (bAlignedX)
    {
        // Whatever sticks out of the rectangle is cut from the source by the same amount. A
        // 16-pixel image centred in 0 to 10 would span -3 to 13, so source columns 3 to 13 are
        // drawn into 0 to 10.
        rectSource.left += std::max(0L, rect.left - target.left);
        rectSource.right -= std::max(0L, target.right - rect.right);
        target.left = std::max(target.left, rect.left);
        target.right = std::min(target.right, rect.right);
    }
    if (bAlignedY)
    {
        rectSource.top += std::max(0L, rect.top - target.top);
        rectSource.bottom -= std::max(0L, target.bottom - rect.bottom);
        target.top = std::max(target.top, rect.top);
        target.bottom = std::min(target.bottom, rect.bottom);
    }
    if (rectSource.IsRectEmpty() || target.IsRectEmpty())
        return FALSE;
    const BOOL bUseMask = m_bUseMask;
    const CRect oldSource = m_rectSource;
    // Only the plain image is drawn, so the pass needs no mask. The setting is put back whether or
    // not the pass opens.
    m_bUseMask = FALSE;
    CVrxPImageDrawState state;
    BOOL bResult = BeginDraw(state, target.Width(), target.Height());
    if (bResult)
    {
        m_rectSource = rectSource;
        bResult = DrawImage(pDC, target.left, target.top, nIndex, FALSE, FALSE, FALSE, FALSE, FALSE, alpha);
        m_rectSource = oldSource;
        EndDraw(state);
    }
    m_bUseMask = bUseMask;
    return bResult;
}

// Tries TransparentBlt first and otherwise builds the result from a mask. If the helper DCs or
// bitmaps cannot be made, the target stays untouched and the caller is not told.
void CVrxPToolbarImageList::BlitWithKeyColor(CDC* pTarget, int x, int y, int nWidth, int nHeight, CDC* pSource,
                                             int xSource, int ySource, COLORREF key, int nTargetWidth,
                                             int nTargetHeight)
{
    if (nTargetWidth < 0)
        nTargetWidth = nWidth;
    if (nTargetHeight < 0)
        nTargetHeight = nHeight;
    const TransparentBltProc pfnTransparentBlt = TransparentBltEntry();
    if (pfnTransparentBlt != nullptr && !IsRightToLeft() &&
        pfnTransparentBlt(pTarget->GetSafeHdc(), x, y, nTargetWidth, nTargetHeight, pSource->GetSafeHdc(), xSource,
                          ySource, nWidth, nHeight, key))
        return;

    CDC copyDC, maskDC;
    CBitmap copy, mask;
    if (!copyDC.CreateCompatibleDC(pTarget) || !maskDC.CreateCompatibleDC(pTarget) ||
        !copy.CreateCompatibleBitmap(pTarget, nTargetWidth, nTargetHeight) ||
        !mask.CreateBitmap(nTargetWidth, nTargetHeight, 1, 1, NULL))
        return;
    CBitmap* pOldCopy = copyDC.SelectObject(&copy);
    CBitmap* pOldMask = maskDC.SelectObject(&mask);
    // The copy is scaled before the key is looked for, so mask and copy match pixel for pixel at
    // the target size.
    if (nWidth == nTargetWidth && nHeight == nTargetHeight)
        copyDC.BitBlt(0, 0, nWidth, nHeight, pSource, xSource, ySource, SRCCOPY);
    else
        copyDC.StretchBlt(0, 0, nTargetWidth, nTargetHeight, pSource, xSource, ySource, nWidth, nHeight, SRCCOPY);
    // Key pixels turn white in the mask and the rest black.
    copyDC.SetBkColor(key);
    maskDC.BitBlt(0, 0, nTargetWidth, nTargetHeight, &copyDC, 0, 0, SRCCOPY);
    // Key pixels black in the copy, and cut out of the target.
    copyDC.SetTextColor(RGB(0, 0, 0));
    copyDC.SetBkColor(RGB(255, 255, 255));
    copyDC.BitBlt(0, 0, nTargetWidth, nTargetHeight, &maskDC, 0, 0, ropAndNotSource);
    const COLORREF oldText = pTarget->SetTextColor(RGB(0, 0, 0));
    const COLORREF oldBack = pTarget->SetBkColor(RGB(255, 255, 255));
    // The AND keeps the target under key pixels and blackens it under the image; the OR then adds
    // the copy, which is black at key pixels. Each pixel thus comes wholly from one side.
    pTarget->BitBlt(x, y, nTargetWidth, nTargetHeight, &maskDC, 0, 0, SRCAND);
    pTarget->BitBlt(x, y, nTargetWidth, nTargetHeight, &copyDC, 0, 0, SRCPAINT);
    pTarget->SetTextColor(oldText);
    pTarget->SetBkColor(oldBack);
    maskDC.SelectObject(pOldMask);
    copyDC.SelectObject(pOldCopy);
}

// Matching pixels are cut out one horizontal run at a time.
HRGN CVrxPToolbarImageList::RegionFromBitmap(HBITMAP hBitmap, COLORREF color)
{
    // Working on a 32-bit copy gives one DWORD per pixel whatever the source depth, and leaves the
    // caller's bitmap alone.
    HBITMAP hCopy = VrxPCopyAs32Bit(hBitmap);
    if (hCopy == NULL)
        return NULL;
    BITMAP info = {};
    GetObject(hCopy, sizeof(info), &info);
    // Starts with the full rectangle and subtracts from it. If every pixel matches, the result is
    // an empty region, not NULL.
    HRGN hRegion = CreateRectRgn(0, 0, info.bmWidth, info.bmHeight);
    const DWORD pixel = VrxPColorToPixel(color);
    const DWORD* pBits = static_cast<const DWORD*>(info.bmBits);
    for (int y = 0; y < info.bmHeight && hRegion != NULL; y++)
    {
        // The rows are stored bottom-up: in a bitmap 16 high, y = 0 is read from stored row 15.
        const DWORD* pRow = pBits + (info.bmHeight - 1 - y) * info.bmWidth;
        for (int x = 0; x < info.bmWidth;)
        {
            if ((pRow[x] & 0xFFFFFF) != pixel)
            {
                x++;
                continue;
            }
            int xEnd = x;
            while (xEnd < info.bmWidth && (pRow[xEnd] & 0xFFFFFF) == pixel)
                xEnd++;
            // The right and bottom edges of a region are exclusive: matching pixels 4 to 8 give
            // xEnd = 9 and a rectangle from 4 to 9. Each run holds at least one pixel, so the
            // outer loop always advances.
            HRGN hRun = CreateRectRgn(x, y, xEnd, y + 1);
            CombineRgn(hRegion, hRegion, hRun, RGN_DIFF);
            DeleteObject(hRun);
            x = xEnd;
        }
    }
    DeleteObject(hCopy);
    return hRegion;
}
