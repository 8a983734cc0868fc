#pragma once

// Narrows a DC's clipping to a polygon or rectangle given in logical
// coordinates for the helper's life, then gives the DC back the clipping it
// had: a caller that clipped first keeps its clip, and one that did not is
// left with none.

#include "gdi/CDC.h"
#include "gdi/CRgn.h"

#include <vector>

class VrxPClipToPolygon
{
public:
    VrxPClipToPolygon(CDC* pDC, const POINT* pPoints, int nCount, int nFillMode) : m_hDC(pDC->GetSafeHdc())
    {
        ClipTo(std::vector<POINT>(pPoints, pPoints + nCount), nFillMode);
    }
    VrxPClipToPolygon(CDC* pDC, const RECT& rect) : m_hDC(pDC->GetSafeHdc())
    {
        ClipTo({{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}},
               ALTERNATE);
    }
    ~VrxPClipToPolygon() { ::SelectClipRgn(m_hDC, m_bHadClip ? static_cast<HRGN>(m_saved) : NULL); }
    VrxPClipToPolygon(const VrxPClipToPolygon&) = delete;
    VrxPClipToPolygon& operator=(const VrxPClipToPolygon&) = delete;

private:
    void ClipTo(std::vector<POINT> points, int nFillMode)
    {
        m_saved.CreateRectRgn(0, 0, 0, 0);
        m_bHadClip = ::GetClipRgn(m_hDC, m_saved) == 1;
        const int nCount = static_cast<int>(points.size());
        ::LPtoDP(m_hDC, points.data(), nCount);
        CRgn region;
        region.CreatePolygonRgn(points.data(), nCount, nFillMode);
        ::ExtSelectClipRgn(m_hDC, region, RGN_AND);
    }

    HDC m_hDC;
    CRgn m_saved;
    BOOL m_bHadClip;
};
