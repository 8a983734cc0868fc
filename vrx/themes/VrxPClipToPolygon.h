#pragma once

// Narrows a DC's clipping to a polygon given in logical coordinates for the
// helper's life, then gives the DC back the clipping it had: a caller that
// clipped first keeps its clip, and one that did not is left with none.

#include "gdi/CDC.h"
#include "gdi/CRgn.h"

class VrxPClipToPolygon
{
public:
    VrxPClipToPolygon(CDC* pDC, POINT* pPoints, int nCount, int nFillMode) : m_hDC(pDC->GetSafeHdc())
    {
        m_saved.CreateRectRgn(0, 0, 0, 0);
        m_bHadClip = ::GetClipRgn(m_hDC, m_saved) == 1;
        ::LPtoDP(m_hDC, pPoints, nCount);
        CRgn region;
        region.CreatePolygonRgn(pPoints, nCount, nFillMode);
        ::ExtSelectClipRgn(m_hDC, region, RGN_AND);
    }
    ~VrxPClipToPolygon() { ::SelectClipRgn(m_hDC, m_bHadClip ? static_cast<HRGN>(m_saved) : NULL); }
    VrxPClipToPolygon(const VrxPClipToPolygon&) = delete;
    VrxPClipToPolygon& operator=(const VrxPClipToPolygon&) = delete;

private:
    HDC m_hDC;
    CRgn m_saved;
    BOOL m_bHadClip;
};
