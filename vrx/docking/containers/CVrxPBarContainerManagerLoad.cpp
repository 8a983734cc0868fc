#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/containers/CVrxPBarContainer.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"

#include <algorithm>

namespace
{
using Record = CVrxPDockStateRecord;

// A tab group the docking made, with no id of its own: it is rebuilt from
// its record, never taken as a pane. A tabbed pane the application made is
// a pane like any other.
bool IsMadeGroup(const CVrxPDockingControlBar* pPane)
{
    return dynamic_cast<const CVrxPBaseTabbedBar*>(pPane) != nullptr && pPane->GetDlgCtrlID() == Record::tabbedPaneId;
}

// Builds the nodes of a stored tree. A node keeps the ids its record names
// (SetPaneById binds those panes later) and holds the tab groups it names
// made again, their tab ids kept. Each pane is taken once: a damaged record
// that names a pane twice binds it at its first place only.
class TreeLoader
{
public:
    TreeLoader(CVrxPBarContainerManager& manager, const CVrxPBarContainerManager::PaneLookup& findPane,
               std::vector<CVrxPDockingControlBar*>& placed)
        : m_manager(manager), m_findPane(findPane), m_placed(placed)
    {
    }

    CVrxPBarContainer* Node(const Record::ContainerRecord& record)
    {
        CVrxPSlider* pSlider = nullptr;
        if (record.slider)
            pSlider = m_manager.CreateSlider(CRect(record.slider->rect), record.slider->style, record.slider->id);
        CVrxPBarContainer* pNode = m_manager.NewContainer(nullptr, nullptr, pSlider);
        pNode->SetSavedIds(record.firstPaneId, record.secondPaneId, record.sliderId);
        Group(pNode, record.firstPaneId, record.firstTabbed.get(), TRUE);
        Group(pNode, record.secondPaneId, record.secondTabbed.get(), FALSE);
        m_nodes.push_back(pNode);
        if (record.firstChild)
            pNode->SetChild(Node(*record.firstChild), TRUE);
        if (record.secondChild)
            pNode->SetChild(Node(*record.secondChild), FALSE);
        return pNode;
    }

    // A pane an id names, taken for the tree when a side waits for it.
    CVrxPDockingControlBar* Bind(CVrxPBarContainer* pRoot, int nId)
    {
        if (nId == 0 || nId == Record::tabbedPaneId || !WaitsFor(nId))
            return nullptr;
        CVrxPDockingControlBar* pPane = Take(nId);
        if (pPane == nullptr)
            return nullptr;
        pRoot->SetPaneById(nId, pPane);
        return pPane;
    }

    // Every node's sides, in the tree's order, for what no list named.
    const std::vector<CVrxPBarContainer*>& Nodes() const { return m_nodes; }

private:
    void Group(CVrxPBarContainer* pNode, int nId, const CVrxPTabbedPaneRecord* pTabbed, BOOL bFirst)
    {
        if (nId != Record::tabbedPaneId || pTabbed == nullptr)
            return;
        pNode->LoadTabbedPane(*pTabbed, bFirst, [this](int nTabId) { return Take(nTabId); });
    }

    BOOL WaitsFor(int nId) const
    {
        return std::any_of(m_nodes.begin(), m_nodes.end(), [nId](const CVrxPBarContainer* pNode) {
            return (pNode->GetSavedId(TRUE) == nId && pNode->GetPane(TRUE) == nullptr) ||
                   (pNode->GetSavedId(FALSE) == nId && pNode->GetPane(FALSE) == nullptr);
        });
    }

    // The pane leaves the site or tab group it is in for the rebuilt one.
    CVrxPDockingControlBar* Take(int nId)
    {
        CVrxPDockingControlBar* pPane = m_findPane(nId);
        if (std::find(m_placed.begin(), m_placed.end(), pPane) != m_placed.end() ||
            !CVrxPBarContainerManager::TakePane(pPane, m_manager.GetDockSite()))
            return nullptr;
        m_placed.push_back(pPane);
        return pPane;
    }

    CVrxPBarContainerManager& m_manager;
    const CVrxPBarContainerManager::PaneLookup& m_findPane;
    std::vector<CVrxPDockingControlBar*>& m_placed;
    std::vector<CVrxPBarContainer*> m_nodes;
};
} // namespace

BOOL CVrxPBarContainerManager::TakePane(CVrxPDockingControlBar* pPane, CWnd* pDockSite)
{
    if (pPane == nullptr || pPane->GetSafeHwnd() == NULL || IsMadeGroup(pPane))
        return FALSE;
    if (CVrxPBaseTabbedBar* pGroup = pPane->GetTabbedBar())
    {
        pGroup->RemoveTabOf(pPane);
        pPane->SetCaptionShown(TRUE);
    }
    pPane->DetachFromSite(TRUE);
    if (pPane->GetParent() != pDockSite)
        pPane->SetParent(pDockSite);
    return TRUE;
}

BOOL CVrxPBarContainerManager::LoadRecord(const CVrxPDockStateRecord::ManagerRecord& record,
                                          const PaneLookup& findPane, std::vector<CVrxPDockingControlBar*>& placed)
{
    if (!m_lstPanes.empty() || (m_pRootContainer != nullptr && !m_pRootContainer->IsEmpty()))
        return FALSE;
    TreeLoader loader(*this, findPane, placed);
    CVrxPBarContainer* pRoot = loader.Node(record.root);
    delete m_pRootContainer;
    m_pRootContainer = pRoot;
    for (const Record::PaneEntry& entry : record.panes)
    {
        if (entry.id == Record::tabbedPaneId)
            AddPaneToList(pRoot->FindTabbedPaneByTabId(entry.firstTabId));
        else
            AddPaneToList(loader.Bind(pRoot, entry.id));
    }
    // The sides the list left out still get their panes, after it.
    for (CVrxPBarContainer* pNode : loader.Nodes())
        for (BOOL bFirst : {TRUE, FALSE})
        {
            if (pNode->GetPane(bFirst) == nullptr)
                loader.Bind(pRoot, pNode->GetSavedId(bFirst));
            AddPaneToList(pNode->GetPane(bFirst));
        }
    m_pRootContainer->ReleaseUnusedNodes();
    return TRUE;
}

CVrxPSlider* CVrxPBarContainerManager::RebuildDockSite(CWnd* pFrame, const CVrxPDockStateRecord::SliderRecord& record,
                                                       const PaneLookup& findPane,
                                                       std::vector<CVrxPDockingControlBar*>& placed)
{
    const DWORD dwSide = record.barAlignment & CVrxPDockStateRecord::alignmentMask;
    if (pFrame == nullptr || !record.isDefault || !record.manager ||
        (dwSide != CBRS_ALIGN_LEFT && dwSide != CBRS_ALIGN_TOP && dwSide != CBRS_ALIGN_RIGHT &&
         dwSide != CBRS_ALIGN_BOTTOM))
        return nullptr;
    CVrxPSlider* pSlider = CVrxPDockingControlBar::CreateDefaultSlider(dwSide, pFrame);
    if (pSlider == nullptr)
        return nullptr;
    CVrxPBarContainerManager* pManager = pSlider->GetContainerManager();
    if (pManager == nullptr || !pManager->LoadRecord(*record.manager, findPane, placed) || pManager->IsEmpty())
    {
        pSlider->DestroyWindow();
        return nullptr;
    }
    pSlider->MoveWindow(CRect(record.rect), FALSE);
    CVrxPFrameBarManager* pBars = CVrxPDockingUtils::LocateBarManager(pFrame);
    for (CVrxPDockingControlBar* pPane : pManager->m_lstPanes)
    {
        pPane->TakeRebuiltPlace(pSlider);
        if (pBars != nullptr)
            pBars->AddBar(pPane);
    }
    if (pBars != nullptr)
        pBars->AddBar(pSlider);
    pManager->UpdateVisibility();
    pSlider->CheckVisibility();
    return pSlider;
}
