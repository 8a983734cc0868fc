#pragma once

#include "gdi/CBitmap.h"
#include "gdi/CDC.h"

// A strip of images with a transparent colour, drawn as a masked image list
// draws its images, from a mask and an image kept in their own device
// contexts: drawing one makes no device context or bitmap, each of which
// costs the window system a round trip.
class VrxPMaskedStrip
{
public:
    // Keeps the strip's mask and its image with the transparent pixels
    // black; false (nothing kept) when a context or bitmap cannot be made.
    // An image list given the same bitmap with a mask colour blackens those
    // pixels, so take the strip first.
    bool Take(CBitmap& strip, COLORREF transparent);
    bool IsEmpty() const { return m_mask.GetSafeHandle() == nullptr; }
    // Draws the part of the strip starting at xSource, of the given size,
    // with its top-left corner at the point.
    void Draw(CDC* pDC, POINT at, int xSource, SIZE size) const;

private:
    // The bitmaps outlive the contexts they stay selected into.
    CBitmap m_mask;
    CBitmap m_image;
    mutable CDC m_maskDC;
    mutable CDC m_imageDC;
};
