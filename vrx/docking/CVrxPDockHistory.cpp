#include "docking/CVrxPDockHistory.h"

#include "docking/CVrxPDockingControlBar.h"
#include "docking/containers/CVrxPBarContainer.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/containers/CVrxPSlider.h"

CVrxPDockHistoryEntry& CVrxPDockHistoryEntry::operator=(const CVrxPDockHistoryEntry& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

CVrxPSlider* CVrxPDockHistoryEntry::GetRecentSlider() const
{
    return m_hSlider != NULL ? dynamic_cast<CVrxPSlider*>(CWnd::FromHandlePermanent(m_hSlider)) : nullptr;
}

// The pointer is only compared until the live tree is found to hold it: the
// node may have gone with a tree its manager deleted.
CVrxPBarContainer* CVrxPDockHistoryEntry::GetContainer() const
{
    CVrxPSlider* pSlider = GetRecentSlider();
    CVrxPBarContainerManager* pManager = pSlider != nullptr ? pSlider->GetContainerManager() : nullptr;
    CVrxPBarContainer* pRoot = pManager != nullptr ? pManager->GetRootContainer() : nullptr;
    if (m_pContainer == nullptr || pRoot == nullptr ||
        pRoot->FindNode(m_pContainer, CVrxPBarContainer::byNode) == nullptr)
        return nullptr;
    return m_pContainer->GetSerial() == m_nContainerSerial ? m_pContainer : nullptr;
}

BOOL CVrxPDockHistoryEntry::Store(CVrxPDockingControlBar* pPane)
{
    CVrxPSlider* pSlider = pPane != nullptr ? pPane->GetDefaultSlider() : nullptr;
    CVrxPBarContainerManager* pManager = pSlider != nullptr ? pSlider->GetContainerManager() : nullptr;
    BOOL bFirst = FALSE;
    CVrxPBarContainer* pNode = pManager != nullptr ? pManager->FindContainer(pPane, bFirst) : nullptr;
    if (pNode == nullptr)
    {
        Forget();
        return FALSE;
    }
    // Taken before the old one goes: storing the same node twice keeps it.
    pNode->AddRef();
    Forget();
    m_pContainer = pNode;
    m_nContainerSerial = pNode->GetSerial();
    m_hSlider = pSlider->GetSafeHwnd();
    firstPane = bFirst;
    proportion = pPane->GetContainerPercent();
    pPane->GetWindowRect(&rect);
    if (CWnd* pSite = pPane->GetParent())
        pSite->ScreenToClient(&rect);
    idList = pManager->GetPaneIds();
    return TRUE;
}

void CVrxPDockHistoryEntry::StoreFloating(CVrxPDockingControlBar* pPane, CWnd* pMiniFrame)
{
    Forget();
    firstPane = TRUE;
    proportion = pPane->GetContainerPercent();
    pPane->GetWindowRect(&rect);
    if (pMiniFrame != nullptr && pMiniFrame->GetSafeHwnd() != NULL)
        pMiniFrame->ScreenToClient(&rect);
    idList.clear();
}

void CVrxPDockHistoryEntry::CopyFrom(const CVrxPDockHistoryEntry& other)
{
    CVrxPBarContainer* pNode = other.GetContainer();
    if (pNode != nullptr)
        pNode->AddRef();
    Forget();
    m_pContainer = pNode;
    m_nContainerSerial = pNode != nullptr ? other.m_nContainerSerial : 0;
    m_hSlider = pNode != nullptr ? other.m_hSlider : NULL;
    rect = other.rect;
    proportion = other.proportion;
    firstPane = other.firstPane;
    idList = other.idList;
}

void CVrxPDockHistoryEntry::Forget()
{
    CVrxPBarContainer* pNode = GetContainer();
    m_pContainer = nullptr;
    m_nContainerSerial = 0;
    m_hSlider = NULL;
    if (pNode != nullptr)
        pNode->Release();
}

void CVrxPDockHistory::StoreFloatingState(CVrxPDockingControlBar* pPane, CWnd* pMiniFrame)
{
    recentMiniFrame = pMiniFrame != nullptr ? pMiniFrame->GetSafeHwnd() : NULL;
    if (recentMiniFrame != NULL)
        pMiniFrame->GetWindowRect(&recentFloatRect);
    floatingEntry.StoreFloating(pPane, pMiniFrame);
}

void CVrxPDockHistory::CopyHalfFrom(BOOL bDocked, const CVrxPDockHistory& other)
{
    if (bDocked)
    {
        recentAlignment = other.recentAlignment;
        dockedEntry.CopyFrom(other.dockedEntry);
        return;
    }
    recentFloatRect = other.recentFloatRect;
    recentMiniFrame = other.recentMiniFrame;
    floatingEntry.CopyFrom(other.floatingEntry);
}
