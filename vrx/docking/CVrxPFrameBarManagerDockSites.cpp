#include "docking/CVrxPDockStateRecord.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "frames/CFrameWnd.h"

#include <vector>

// Written from the tail of the bar list, the sites come back from the last
// one so that the outer sites are listed, and laid out, first.
void CVrxPFrameBarManager::RebuildDockSites()
{
    if (!m_pLoadedRecord || m_pOwnerFrame == nullptr || m_pOwnerFrame->GetSafeHwnd() == NULL)
        return;
    const std::shared_ptr<CVrxPDockStateRecord> pRecord = m_pLoadedRecord;
    m_pLoadedRecord.reset();
    const CVrxPBarContainerManager::PaneLookup findPane = [this](int nId) -> CVrxPDockingControlBar* {
        if (CVrxPDockingControlBar* pListed = dynamic_cast<CVrxPDockingControlBar*>(FindBarByID(UINT(nId))))
            return pListed;
        // A pane that is a tab of a group is no listed bar.
        return dynamic_cast<CVrxPDockingControlBar*>(m_pOwnerFrame->GetDescendantWindow(nId, TRUE));
    };
    std::vector<CVrxPDockingControlBar*> placed;
    for (auto it = pRecord->dockList.rbegin(); it != pRecord->dockList.rend(); ++it)
        if (it->kind == CVrxPDockStateRecord::kindSlider)
            CVrxPBarContainerManager::RebuildDockSite(m_pOwnerFrame, it->slider, findPane, placed);
    for (CVrxPDockingControlBar* pPane : placed)
        if (POSITION pos = m_loadedPanes.Find(pPane))
            m_loadedPanes.RemoveAt(pos);
}
