/*
 * Answers whether the bar this frame hosts may join a tab group; hosting none answers FALSE.
 */
#include "docking/CVrxPMiniFrameWnd.h"

#include "docking/CVrxPControlBar.h"
#include "docking/CVrxPDockingControlBar.h"

BOOL CVrxPMiniFrameWnd::HostedBarCanJoinTabs() const
{
    const CVrxPBaseControlBar* pBar = HostedBar();
    if (pBar == nullptr)
        pBar = HostedControlBar();
    return pBar != nullptr && pBar->CanBeTabbed();
}
