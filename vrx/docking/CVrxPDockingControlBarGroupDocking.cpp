// A floating frame of several panes docks beside a docked pane by handing
// its whole tree to the pane's tree.

#include "docking/CVrxPDockingControlBar.h"

#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/containers/CVrxPSlider.h"

#include <vector>

BOOL CVrxPDockingControlBar::CanAcceptMiniFrame(const CVrxPMiniFrameWnd* pMiniFrame) const
{
    return pMiniFrame != nullptr && pMiniFrame->CanBeAcceptedBy(this);
}

BOOL CVrxPDockingControlBar::TakeContainerManager(CVrxPBarContainerManager* pManager, DWORD dwAlignment)
{
    CVrxPSlider* pSlider = GetDefaultSlider();
    if (m_hWnd == NULL || pSlider == nullptr || pManager == nullptr)
        return FALSE;
    std::vector<CVrxPDockingControlBar*> panes;
    std::vector<CVrxPSlider*> sliders;
    pManager->CollectPanes(panes, sliders);
    if (!pSlider->MergeManagerBeside(this, dwAlignment, pManager))
        return FALSE;
    // Only what came over docks here; hidden panes stayed behind.
    const CVrxPBarContainerManager* pOwn = pSlider->GetContainerManager();
    for (CVrxPDockingControlBar* pPane : panes)
        if (pOwn->IsListed(pPane))
        {
            pPane->SetDefaultSlider(pSlider);
            pPane->SetAlignment(pSlider->GetAlignment());
        }
    return TRUE;
}

void CVrxPDockingControlBar::OnDockedByFrame()
{
    m_bDocked = TRUE;
    GetDockHistory().recentAlignment = GetAlignment() & CBRS_ALIGN_ANY;
    GetDockHistory().dockedEntry.Forget();
    OnAfterDock(this, nullptr, 0);
}
