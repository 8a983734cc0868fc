#pragma once

// One renderer's images painted at one size, ready to be drawn without
// stretching the strip again.

#include "foundation/CVrxPToolbarImageList.h"
#include "strings/CRect.h"

class CDC;

class CVrxPRendererCacheEntry
{
public:
    CVrxPRendererCacheEntry() = default;
    virtual ~CVrxPRendererCacheEntry() = default;
    CVrxPRendererCacheEntry(const CVrxPRendererCacheEntry&) = delete;
    CVrxPRendererCacheEntry& operator=(const CVrxPRendererCacheEntry&) = delete;

    // The image at its own size with its top-left corner at (x, y).
    BOOL DrawAt(CDC* pDC, int x, int y, int nImage, BYTE alpha = 255);
    // The image's left and right slices at the target's ends, its middle
    // stretched between them; the result of the last slice drawn.
    BOOL DrawThreeSlice(CDC* pDC, CRect rectTarget, int nLeftWidth, int nRightWidth, int nImage, BYTE alpha = 255);

    CVrxPToolbarImageList& GetImages() { return m_images; }
    CSize GetImageSize() const { return m_images.GetImageSize(); }
    int GetImageCount() const { return m_images.GetCount(); }

private:
    CVrxPToolbarImageList m_images;
};
