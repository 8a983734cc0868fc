/*
 * Splits a bitmap with a transparent colour into a mask and an image, then draws parts of it with
 * two raster operations. Take builds everything in locals and hands the handles to the members at
 * the end, so a failed call leaves an earlier strip in use.
 */
#include "VrxPMaskedStrip.h"

bool VrxPMaskedStrip::Take(CBitmap& strip, COLORREF transparent)
{
    BITMAP info = {};
    if (strip.GetBitmap(&info) == 0 || info.bmWidth <= 0 || info.bmHeight <= 0)
        return false;
    const int w = info.bmWidth;
    const int h = info.bmHeight;
    CDC sourceDC;
    CDC monoDC;
    CBitmap mono;
    CBitmap mask;
    CBitmap image;
    CDC maskDC;
    CDC imageDC;
    // The bitmaps are made compatible with the screen, since a new memory context holds a
    // monochrome bitmap and would yield monochrome ones.
    const HDC hScreen = ::GetDC(nullptr);
    const bool bMade = sourceDC.CreateCompatibleDC(nullptr) && monoDC.CreateCompatibleDC(nullptr) &&
                       maskDC.CreateCompatibleDC(nullptr) && imageDC.CreateCompatibleDC(nullptr) &&
                       mono.CreateBitmap(w, h, 1, 1, nullptr) && mask.Attach(::CreateCompatibleBitmap(hScreen, w, h)) &&
                       image.Attach(::CreateCompatibleBitmap(hScreen, w, h));
    ::ReleaseDC(nullptr, hScreen);
    if (!bMade)
        return false;
    CBitmap* pOldSource = sourceDC.SelectObject(&strip);
    CBitmap* pOldMono = monoDC.SelectObject(&mono);
    // Colour to monochrome: the background colour becomes 1, the rest 0.
    sourceDC.SetBkColor(transparent);
    monoDC.BitBlt(0, 0, w, h, &sourceDC, 0, 0, SRCCOPY);
    // Monochrome to colour takes the target's colours: 1 white, 0 black.
    maskDC.SelectObject(&mask);
    maskDC.SetBkColor(RGB(255, 255, 255));
    maskDC.SetTextColor(RGB(0, 0, 0));
    maskDC.BitBlt(0, 0, w, h, &monoDC, 0, 0, SRCCOPY);
    imageDC.SelectObject(&image);
    imageDC.BitBlt(0, 0, w, h, &sourceDC, 0, 0, SRCCOPY);
    // The image AND NOT the mask: transparent pixels black.
    imageDC.BitBlt(0, 0, w, h, &maskDC, 0, 0, 0x00220326);
    // The caller's strip has to leave the context, as a bitmap can be selected into one context at
    // a time.
    monoDC.SelectObject(pOldMono);
    sourceDC.SelectObject(pOldSource);

    // Contexts go first: GDI does not delete a bitmap that is still selected into one.
    m_maskDC.DeleteDC();
    m_imageDC.DeleteDC();
    m_mask.DeleteObject();
    m_image.DeleteObject();
    m_maskDC.Attach(maskDC.Detach());
    m_imageDC.Attach(imageDC.Detach());
    m_mask.Attach(mask.Detach());
    m_image.Attach(image.Detach());
    return true;
}

void VrxPMaskedStrip::Draw(CDC* pDC, POINT at, int xSource, SIZE size) const
{
    if (IsEmpty() || pDC == nullptr)
        return;
    // The mask is white where transparent, so AND keeps the target there and blackens the rest.
    // XOR then puts the image on the black and, being black itself at the transparent pixels,
    // leaves the target alone there.
    pDC->BitBlt(at.x, at.y, size.cx, size.cy, &m_maskDC, xSource, 0, SRCAND);
    pDC->BitBlt(at.x, at.y, size.cx, size.cy, &m_imageDC, xSource, 0, SRCINVERT);
}
