/*
 * Describes uncompressed 32-bit pixels and lets CreateDIBSection allocate them.
 */
#include "toolbars/VrxPScreenSection.h"

HBITMAP VrxPCreateScreenSection(HDC hDC, int cx, int cy, void** ppBits)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = cx;
    // The negative height puts the top row first: row y starts y * cx * 4 bytes in.
    info.bmiHeader.biHeight = -cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    HBITMAP hBitmap = ::CreateDIBSection(hDC, &info, DIB_RGB_COLORS, &pBits, NULL, 0);
    if (ppBits != nullptr)
        *ppBits = pBits;
    return hBitmap;
}
