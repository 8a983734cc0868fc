// The 2007 look's ribbon progress bar: a background strip, and inside its
// corners either the normal strip sliding in from the left up to the
// position, with the edge strip after it, or, when infinite, one picture of
// the infinity strip per step.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "gdi/CDC.h"
#include "ribbon/status/CVrxPRibbonProgressBar.h"

void CVrxPVisualManager2007::PaintRibbonProgressBar(CDC* pDC, CVrxPBaseRibbonElement* pElement, CRect rectBar,
                                                    CRect rectProgress, BOOL bInfinite)
{
    CVrxPRibbonProgressBar* pBar = dynamic_cast<CVrxPRibbonProgressBar*>(pElement);
    if (!IsStyleInForce() || pBar == nullptr)
    {
        CVrxPVisualManager2003::PaintRibbonProgressBar(pDC, pElement, rectBar, rectProgress, bInfinite);
        return;
    }
    m_rndRibbonProgressBack.Draw(pDC, rectBar, 0, 255);
    const RECT& corners = m_rndRibbonProgressBack.GetInfo().corners;
    CRect rectInner = rectBar;
    rectInner.DeflateRect(corners.left, corners.top, corners.right, corners.bottom);
    // An infinite bar holds any position, below its minimum too.
    const long long nSteps = static_cast<long long>(pBar->GetPos()) - pBar->GetRangeMin();
    if (bInfinite)
    {
        const int nCount = GetRendererImageCount(m_rndRibbonProgressInfinity);
        if (nSteps != 0 && nCount > 0)
            m_rndRibbonProgressInfinity.Draw(pDC, rectInner, static_cast<int>((nSteps % nCount + nCount) % nCount),
                                             255);
        return;
    }
    CRect rectFilled;
    rectFilled.IntersectRect(rectProgress, rectInner);
    if (rectFilled.IsRectEmpty() && nSteps == 0)
        return;
    pDC->SaveDC();
    pDC->IntersectClipRect(rectInner);
    int nEdge = rectInner.left;
    if (!rectFilled.IsRectEmpty())
    {
        nEdge = rectFilled.right;
        m_rndRibbonProgressNormal.Draw(pDC, CRect(nEdge - rectInner.Width(), rectInner.top, nEdge, rectInner.bottom),
                                       0, 255);
    }
    if (nEdge != rectInner.right)
    {
        const RECT& part = m_rndRibbonProgressNormalExt.GetInfo().partRect;
        m_rndRibbonProgressNormalExt.Draw(pDC, CRect(nEdge, rectInner.top, nEdge + (part.right - part.left),
                                                     rectInner.bottom),
                                          0, 255);
    }
    pDC->RestoreDC(-1);
}
