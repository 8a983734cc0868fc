#include "docking/CVrxPDockHistory.h"

#include "docking/CVrxPDockingControlBar.h"
#include "docking/containers/CVrxPBarContainer.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"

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

namespace
{
// The manager of the tree a window owns: a default slider's, or a
// multi-pane frame's; m_hSlider names either.
CVrxPBarContainerManager* TreeOwnedBy(HWND hWnd)
{
    CWnd* pWnd = hWnd != NULL ? CWnd::FromHandlePermanent(hWnd) : nullptr;
    if (CVrxPSlider* pSlider = dynamic_cast<CVrxPSlider*>(pWnd))
        return pSlider->GetContainerManager();
    if (CVrxPMultiMiniFrameWnd* pFrame = dynamic_cast<CVrxPMultiMiniFrameWnd*>(pWnd))
        return &pFrame->GetContainerManager();
    return nullptr;
}

// A docked pane's tree is its default slider's; a pane floating among
// others, its frame's.
CWnd* TreeOwnerOf(CVrxPDockingControlBar* pPane)
{
    if (CVrxPMultiMiniFrameWnd* pFrame = dynamic_cast<CVrxPMultiMiniFrameWnd*>(pPane->FindMiniFrameParent()))
        return pFrame;
    return pPane->GetDefaultSlider();
}
} // namespace

// The pointer is only compared until the live tree is found to hold it: the
// node may have gone with a tree its manager deleted.
CVrxPBarContainer* CVrxPDockHistoryEntry::GetContainer() const
{
    CVrxPBarContainerManager* pManager = TreeOwnedBy(m_hSlider);
    CVrxPBarContainer* pRoot = pManager != nullptr ? pManager->GetRootContainer() : nullptr;
    if (m_pContainer == nullptr || pRoot == nullptr ||
        pRoot->FindNode(m_pContainer, CVrxPBarContainer::byNode) == nullptr)
        return nullptr;
    return m_pContainer->GetSerial() == m_nContainerSerial ? m_pContainer : nullptr;
}

BOOL CVrxPDockHistoryEntry::Store(CVrxPDockingControlBar* pPane)
{
    CWnd* pOwner = pPane != nullptr ? TreeOwnerOf(pPane) : nullptr;
    CVrxPBarContainerManager* pManager = pOwner != nullptr ? TreeOwnedBy(pOwner->GetSafeHwnd()) : nullptr;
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
    m_hSlider = pOwner->GetSafeHwnd();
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
