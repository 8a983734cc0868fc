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

// Builds the nodes of a stored tree. Each pane is taken once: a damaged
// record that names a pane twice binds it at its first place only.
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
        CVrxPDockingControlBar* pFirst = Side(record.firstPaneId, record.firstTabbed.get());
        CVrxPDockingControlBar* pSecond = Side(record.secondPaneId, record.secondTabbed.get());
        CVrxPSlider* pSlider = nullptr;
        if (record.slider)
            pSlider = m_manager.CreateSlider(CRect(record.slider->rect), record.slider->style, record.slider->id);
        CVrxPBarContainer* pNode = m_manager.NewContainer(pFirst, pSecond, pSlider);
        if (record.firstChild)
            pNode->SetChild(Node(*record.firstChild), TRUE);
        if (record.secondChild)
            pNode->SetChild(Node(*record.secondChild), FALSE);
        return pNode;
    }

    // The panes of the tree's sides, tab groups as themselves.
    const std::vector<CVrxPDockingControlBar*>& Bound() const { return m_bound; }

private:
    CVrxPDockingControlBar* Side(int nId, const CVrxPTabbedPaneRecord* pTabbed)
    {
        CVrxPDockingControlBar* pPane = nullptr;
        if (nId == Record::tabbedPaneId && pTabbed != nullptr)
            pPane = CVrxPBaseTabbedBar::CreateFromRecord(*pTabbed, m_manager.GetDockSite(),
                                                         [this](int nTabId) { return Take(nTabId); });
        else if (nId != 0 && nId != Record::tabbedPaneId)
            pPane = Take(nId);
        if (pPane != nullptr)
            m_bound.push_back(pPane);
        return pPane;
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
    std::vector<CVrxPDockingControlBar*> m_bound;
};

// The pane a list entry names among those bound: a tab group by the id of
// its first tab.
CVrxPDockingControlBar* ListedPane(const Record::PaneEntry& entry, const std::vector<CVrxPDockingControlBar*>& bound)
{
    for (CVrxPDockingControlBar* pPane : bound)
    {
        if (entry.id != Record::tabbedPaneId)
        {
            if (pPane->GetDlgCtrlID() == entry.id)
                return pPane;
            continue;
        }
        const CVrxPBaseTabbedBar* pGroup = dynamic_cast<const CVrxPBaseTabbedBar*>(pPane);
        CWnd* pFirstTab = pGroup != nullptr && pGroup->GetTabCount() > 0 ? pGroup->GetTabBar(0) : nullptr;
        if (pFirstTab != nullptr && pFirstTab->GetDlgCtrlID() == entry.firstTabId)
            return pPane;
    }
    return nullptr;
}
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
        if (CVrxPDockingControlBar* pPane = ListedPane(entry, loader.Bound()))
            if (!IsListed(pPane))
                m_lstPanes.push_back(pPane);
    for (CVrxPDockingControlBar* pPane : loader.Bound())
        if (!IsListed(pPane))
            m_lstPanes.push_back(pPane);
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
