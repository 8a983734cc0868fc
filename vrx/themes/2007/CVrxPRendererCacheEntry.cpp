/*
 * Draws pictures already painted at one size, either whole at that size or as three slices that
 * fill a target of another width.
 */
#include "themes/2007/CVrxPRendererCacheEntry.h"

BOOL CVrxPRendererCacheEntry::DrawAt(CDC* pDC, int x, int y, int nImage, BYTE alpha)
{
    const CSize size = GetImageSize();
    return m_images.DrawFitted(pDC, CRect(x, y, x + size.cx, y + size.cy), nImage, 0, 0, CRect(), alpha);
}

BOOL CVrxPRendererCacheEntry::DrawThreeSlice(CDC* pDC, CRect rectTarget, int nLeftWidth, int nRightWidth, int nImage,
                                             BYTE alpha)
{
    const CSize size = GetImageSize();
    BOOL bResult = FALSE;
    // A side slice of zero width is skipped, so a button with no fixed left or right part still
    // gets its middle.
    if (nLeftWidth > 0)
        bResult = m_images.DrawFitted(pDC, rectTarget, nImage, 0, 0, CRect(0, 0, nLeftWidth, size.cy), alpha);
    if (nRightWidth > 0)
        bResult = m_images.DrawFitted(pDC, rectTarget, nImage, 2, 0,
                                      CRect(size.cx - nRightWidth, 0, size.cx, size.cy), alpha);
    if (size.cx - nLeftWidth - nRightWidth > 0)
    {
        // With a 30-wide image, side widths of 5 and a target 100 wide, source columns 5 to 25
        // fill target columns 5 to 95.
        const CRect rectMiddle(rectTarget.left + nLeftWidth, rectTarget.top, rectTarget.right - nRightWidth,
                               rectTarget.bottom);
        bResult = m_images.DrawFitted(pDC, rectMiddle, nImage, 3, 0,
                                      CRect(nLeftWidth, 0, size.cx - nRightWidth, size.cy), alpha);
    }
    return bResult;
}
