/*
 * Records, with the floating frame or slider that holds a pane, the container it sits in, and
 * tells which bars the pane accepts.
 */
#include "docking/CVrxPDockingControlBar.h"

#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"

void CVrxPDockingControlBar::RememberTabbedBarContainer()
{
    CVrxPBaseTabbedBar* pGroup = GetTabbedBar();
    if (pGroup == nullptr)
        return;
    if (CVrxPMiniFrameWnd* pFrame = FindMiniFrameParent())
        pFrame->RememberContainerOf(this, pGroup);
    else if (CVrxPSlider* pSlider = pGroup->GetDefaultSlider())
        pSlider->StoreRecentContainer(this, pGroup);
}

void CVrxPDockingControlBar::RememberRecentDockPlace()
{
    // Tabs come first: a tab's group may itself float or be docked, and the group's container must
    // be recorded, not the pane's own.
    if (GetTabbedBar() != nullptr)
        RememberTabbedBarContainer();
    else if (CVrxPMiniFrameWnd* pFrame = FindMiniFrameParent())
        pFrame->RememberPaneContainer(this);
    else if (CVrxPSlider* pSlider = m_bDocked ? GetDefaultSlider() : nullptr)
        pSlider->StoreRecentContainerOf(this);
}

BOOL CVrxPDockingControlBar::CanAcceptBar(const CVrxPBaseControlBar* pBar) const
{
    // A null bar fails the cast and is refused.
    return dynamic_cast<const CVrxPDockingControlBar*>(pBar) != nullptr && (IsDockedInFrame() || IsInMultiPaneFrame());
}
