/*
 * Keeps a position consistent with its range and turns it into the filled share of the element's
 * rectangle, which Paint hands to the visual manager together with the infinite flag.
 */
#include "ribbon/status/CVrxPRibbonProgressBar.h"

#include "themes/CVrxPVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVrxPRibbonProgressBar, CVrxPBaseRibbonElement)

CVrxPRibbonProgressBar::CVrxPRibbonProgressBar(UINT nID, int nWidth, int nHeight) : m_size(nWidth, nHeight)
{
    m_nID = nID;
}

CVrxPRibbonProgressBar::~CVrxPRibbonProgressBar() = default;

CSize CVrxPRibbonProgressBar::RegularSize(CDC*)
{
    return m_size;
}

void CVrxPRibbonProgressBar::SetRange(int nMin, int nMax)
{
    m_nMin = nMin;
    // Keeps the span at one or more, so FilledPart has no zero to divide by: SetRange(5, 5) gives
    // 5 to 6.
    m_nMax = std::max(nMax, nMin + 1);
    SetPos(m_nPos);
}

void CVrxPRibbonProgressBar::SetPos(int nPos)
{
    m_nPos = m_bInfinite ? nPos : std::clamp(nPos, m_nMin, m_nMax);
}

void CVrxPRibbonProgressBar::SetInfinite(BOOL bInfinite)
{
    m_bInfinite = bInfinite;
    // Leaving infinite mode pulls a counted-up position back: 250 becomes 100 in 0 to 100.
    SetPos(m_nPos);
}

CRect CVrxPRibbonProgressBar::FilledPart(const CRect& rectBar) const
{
    if (m_bInfinite)
        return CRect(0, 0, 0, 0);
    // Widened before multiplying to avoid overflow. Width 150 at position 30 of 0 to 100 fills 45
    // pixels.
    const long long nDone = static_cast<long long>(rectBar.Width()) * (m_nPos - m_nMin) / (m_nMax - m_nMin);
    CRect rect = rectBar;
    rect.right = rect.left + static_cast<int>(nDone);
    return rect.IsRectEmpty() ? CRect(0, 0, 0, 0) : rect;
}

void CVrxPRibbonProgressBar::Paint(CDC* pDC)
{
    if (m_rect.IsRectEmpty())
        return;
    CVrxPVisualManager::Instance()->PaintRibbonProgressBar(pDC, this, m_rect, FilledPart(m_rect), m_bInfinite);
}
