/*
 * Keeps a slide as one number, the pixels of the pane already out, and derives the rectangle from
 * it. Start sets it to 0 or to the full thickness, Step moves it by a fixed amount up to the end,
 * and GetCurrentRect turns the rest into an offset towards the strip's side.
 */
#include "docking/CVrxPAutoHideSlide.h"

#include "docking/VrxPBarStyles.h"

CVrxPAutoHideSlide::CVrxPAutoHideSlide()
    : m_rectFull{0, 0, 0, 0}, m_dwSide(CBRS_ALIGN_BOTTOM), m_bIn(FALSE), m_bRunning(FALSE), m_nStep(1), m_nShown(0),
      m_nCount(0)
{
}

int CVrxPAutoHideSlide::Thickness() const
{
    const BOOL bAcross = m_dwSide == CBRS_ALIGN_LEFT || m_dwSide == CBRS_ALIGN_RIGHT;
    const int nThickness = bAcross ? m_rectFull.right - m_rectFull.left : m_rectFull.bottom - m_rectFull.top;
    return nThickness > 0 ? nThickness : 0;
}

void CVrxPAutoHideSlide::Start(const RECT& rectFull, DWORD dwSide, BOOL bIn, BOOL bOneStep)
{
    m_rectFull = rectFull;
    m_dwSide = dwSide;
    m_bIn = bIn;
    const int nThickness = Thickness();
    // The division rounds down: 250 pixels give steps of 20, so the 13th step would reach 260 and
    // is cut to 250. A thickness of 5 gives 0, raised to 1 below, and takes 5 steps.
    m_nStep = bOneStep ? nThickness : nThickness / steps;
    if (m_nStep < 1)
        m_nStep = 1;
    m_nShown = bIn ? 0 : nThickness;
    m_nCount = 0;
    m_bRunning = TRUE;
}

BOOL CVrxPAutoHideSlide::Step()
{
    if (!m_bRunning)
        return TRUE;
    const int nThickness = Thickness();
    const int nTarget = m_bIn ? nThickness : 0;
    m_nShown += m_bIn ? m_nStep : -m_nStep;
    m_nCount++;
    // A thickness of 23 is the slowest case: steps of 1 pixel end it at step 23, just under
    // maxSteps.
    if ((m_bIn && m_nShown >= nTarget) || (!m_bIn && m_nShown <= nTarget) || m_nCount >= maxSteps)
    {
        m_nShown = nTarget;
        m_bRunning = FALSE;
    }
    return !m_bRunning;
}

RECT CVrxPAutoHideSlide::GetCurrentRect() const
{
    const int nHidden = Thickness() - m_nShown;
    int dx = 0;
    int dy = 0;
    switch (m_dwSide)
    {
    case CBRS_ALIGN_LEFT:
        dx = -nHidden;
        break;
    case CBRS_ALIGN_TOP:
        dy = -nHidden;
        break;
    case CBRS_ALIGN_RIGHT:
        dx = nHidden;
        break;
    default:
        dy = nHidden;
        break;
    }
    return RECT{m_rectFull.left + dx, m_rectFull.top + dy, m_rectFull.right + dx, m_rectFull.bottom + dy};
}
