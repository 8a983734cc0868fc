#pragma once

// A progress bar among a ribbon's elements, as a ribbon status bar shows
// one: a range, a position in it, and an infinite mode in which the
// position only counts steps and the look cycles its pictures by it.

#include "ribbon/CVrxPBaseRibbonElement.h"

class CVrxPRibbonProgressBar : public CVrxPBaseRibbonElement
{
    DECLARE_DYNCREATE(CVrxPRibbonProgressBar)
public:
    CVrxPRibbonProgressBar(UINT nID = 0, int nWidth = 150, int nHeight = 16);
    ~CVrxPRibbonProgressBar() override;

    CSize RegularSize(CDC* pDC) override;
    void Paint(CDC* pDC) override;

    // An empty range (maximum not above minimum) counts as one step.
    void SetRange(int nMin, int nMax);
    // Kept inside the range, unless infinite.
    void SetPos(int nPos);
    void SetInfinite(BOOL bInfinite);
    int GetRangeMin() const { return m_nMin; }
    int GetRangeMax() const { return m_nMax; }
    int GetPos() const { return m_nPos; }
    BOOL IsInfinite() const { return m_bInfinite; }
    // The part of the rectangle the position fills, from its left.
    CRect FilledPart(const CRect& rectBar) const;

private:
    CSize m_size;
    int m_nMin = 0;
    int m_nMax = 100;
    int m_nPos = 0;
    BOOL m_bInfinite = FALSE;
};
