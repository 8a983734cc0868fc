#include "themes/2007/CVrxPRendererCache.h"

#include "foundation/VrxPPixelBuffer.h"
#include "gdi/CDC.h"
#include "themes/2007/CVrxPControlRenderer.h"
#include "themes/2007/CVrxPVisualManager2007.h"

#include <algorithm>

namespace
{
const DWORD whitePixel = 0xFFFFFFFF;

BYTE Channel(DWORD pixel, int nShift)
{
    return static_cast<BYTE>((pixel >> nShift) & 0xFF);
}
} // namespace

CVrxPRendererCacheEntry* CVrxPRendererCache::EntryAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    return m_entries[static_cast<size_t>(nIndex)].get();
}

// GDI drawing leaves the alpha bytes undefined, so the image is painted over
// black and over white: where the two differ the renderer let the background
// through, and by how much says how transparent the pixel is.
HBITMAP CVrxPRendererCache::PaintImage(CVrxPControlRenderer& renderer, SIZE size, int nImage)
{
    VrxPPixelBuffer overBlack(nullptr, size.cx, size.cy);
    VrxPPixelBuffer overWhite(nullptr, size.cx, size.cy);
    if (!overBlack.IsValid() || !overWhite.IsValid())
        return NULL;
    const int nPixels = size.cx * size.cy;
    std::fill(overWhite.Bits(), overWhite.Bits() + nPixels, whitePixel);
    const CRect rect(0, 0, size.cx, size.cy);
    renderer.Draw(&overBlack.DC(), rect, nImage, 255);
    renderer.Draw(&overWhite.DC(), rect, nImage, 255);
    GdiFlush();
    DWORD* pBlack = overBlack.Bits();
    const DWORD* pWhite = overWhite.Bits();
    for (int i = 0; i < nPixels; i++)
    {
        int nSeen = 0;
        for (int nShift = 0; nShift <= 16; nShift += 8)
            nSeen = std::max(nSeen, Channel(pWhite[i], nShift) - Channel(pBlack[i], nShift));
        const BYTE alpha = static_cast<BYTE>(255 - std::min(255, std::max(0, nSeen)));
        DWORD pixel = static_cast<DWORD>(alpha) << 24;
        for (int nShift = 0; nShift <= 16; nShift += 8)
            pixel |= static_cast<DWORD>(std::min(Channel(pBlack[i], nShift), alpha)) << nShift;
        pBlack[i] = pixel;
    }
    return overBlack.DetachBitmap();
}

// A full cache refuses rather than dropping an entry: the looks keep the
// indexes it hands out, and a dropped entry would shift every later one.
int CVrxPRendererCache::Add(SIZE key, CVrxPControlRenderer& renderer)
{
    if (FindKey(key) >= 0 || m_keys.IsFull())
        return -1;
    auto entry = std::make_unique<CVrxPRendererCacheEntry>();
    CVrxPToolbarImageList& images = entry->GetImages();
    images.RemoveAllImages();
    images.SetImageSize(CSize(key));
    images.ChangeTransparentColor(static_cast<COLORREF>(-1));
    const int nImages = CVrxPVisualManager2007::GetRendererImageCount(renderer);
    for (int i = 0; i < nImages; i++)
    {
        HBITMAP hImage = PaintImage(renderer, key, i);
        if (hImage == NULL)
            break;
        images.AppendImage(hImage, TRUE);
        ::DeleteObject(hImage);
    }
    m_entries.push_back(std::move(entry));
    return m_keys.Append(key);
}

int CVrxPRendererCache::AddForRenderer(int nHeight, CVrxPControlRenderer& renderer)
{
    const CRect part(renderer.GetInfo().partRect);
    return Add(CSize(part.Width(), nHeight), renderer);
}

void CVrxPRendererCache::Clear()
{
    m_entries.clear();
    m_keys.RemoveAll();
}
