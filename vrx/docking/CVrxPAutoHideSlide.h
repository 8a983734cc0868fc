#pragma once

// Where an auto-hidden pane stands while it slides between its strip and
// its full place beside it, without a window. The pane comes out from under
// the strip: at every step it is moved back towards its side by the part of
// it that is not yet out.

#include "core/Platform.h"

class CVrxPAutoHideSlide
{
public:
    // A slide takes this many steps, each at least a pixel.
    static constexpr int steps = 12;
    // However the sizes fall, a slide ends by this step.
    static constexpr int maxSteps = 2 * steps;

    CVrxPAutoHideSlide();

    // rectFull is the pane's place when fully out, dwSide the strip's side
    // (one CBRS_ALIGN_* bit). bOneStep does the whole slide in one step.
    void Start(const RECT& rectFull, DWORD dwSide, BOOL bIn, BOOL bOneStep);
    // One step on; TRUE once the slide reached its end.
    BOOL Step();
    BOOL IsRunning() const { return m_bRunning; }
    BOOL IsSlidingIn() const { return m_bIn; }
    int GetStepSize() const { return m_nStep; }
    int GetStepCount() const { return m_nCount; }
    RECT GetCurrentRect() const;

private:
    int Thickness() const;

    RECT m_rectFull;
    DWORD m_dwSide;
    BOOL m_bIn;
    BOOL m_bRunning;
    int m_nStep;
    int m_nShown;
    int m_nCount;
};
