/*
 * Remembers where a pane was last docked and where it last floated. An entry refers to nodes of a
 * container tree by pointer and serial number, holds a reference count on them, and keeps the
 * handle of the window that owns the tree. Later uses go through LiveNode, which searches the live
 * tree before it touches the node, so the handle has to outlast the node references when an entry
 * is emptied. CVrxPDockHistory keeps one docked and one floating entry, and StoreState chooses
 * between them by where the pane is now.
 */
#include "docking/CVrxPDockHistory.h"

#include "docking/CVrxPDockingControlBar.h"
#include "docking/containers/CVrxPBarContainer.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "foundation/VrxPMessages.h"

CVrxPDockHistoryEntry& CVrxPDockHistoryEntry::operator=(const CVrxPDockHistoryEntry& other)
{
    // Copying an entry onto itself would lose its nodes, because CopyFrom empties this entry
    // before it reads the other's references.
    if (this != &other)
        CopyFrom(other);
    return *this;
}

CVrxPSlider* CVrxPDockHistoryEntry::GetRecentSlider() const
{
    // The permanent map yields no object for a window that is gone, and the cast gives null when
    // the handle names a multi-pane frame instead of a slider.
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

} // namespace

// The pointer is only compared until the live tree is found to hold it: the
// node may have gone with a tree its manager deleted.
CVrxPBarContainer* CVrxPDockHistoryEntry::LiveNode(const NodeRef& ref) const
{
    CVrxPBarContainerManager* pManager = TreeOwnedBy(m_hSlider);
    CVrxPBarContainer* pRoot = pManager != nullptr ? pManager->GetRootContainer() : nullptr;
    if (ref.node == nullptr || pRoot == nullptr || pRoot->FindNode(ref.node, CVrxPBarContainer::byNode) == nullptr)
        return nullptr;
    // A new node may have been allocated at the address of a deleted one. The pointer would then
    // match, but the serial would not.
    return ref.node->GetSerial() == ref.serial ? ref.node : nullptr;
}

CVrxPBarContainer* CVrxPDockHistoryEntry::GetContainer() const
{
    return LiveNode(m_container);
}

CVrxPBarContainer* CVrxPDockHistoryEntry::GetTabbedContainer() const
{
    return LiveNode(m_tabbedContainer);
}

// Records pPane's rectangle, but the proportion and the side are those of pTabbedBar when one is
// given, and the node then goes into the tabbed reference. Returns FALSE without a container; the
// rectangle and proportion are stored even so.
BOOL CVrxPDockHistoryEntry::Store(CVrxPBarContainer* pContainer, CVrxPDockingControlBar* pPane,
                                  CVrxPDockingControlBar* pTabbedBar)
{
    CVrxPDockingControlBar* pHeld = pTabbedBar != nullptr ? pTabbedBar : pPane;
    // Taken before the old one goes: storing the same node twice keeps it.
    if (pContainer != nullptr)
    {
        pContainer->AddRef();
        firstPane = pContainer->IsFirstPane(pHeld);
    }
    Forget();
    if (pPane != nullptr && pPane->GetSafeHwnd() != NULL)
        pPane->GetWindowRect(&rect);
    if (pHeld != nullptr)
        proportion = pHeld->GetContainerPercent();
    if (pContainer == nullptr)
        return FALSE;
    (pTabbedBar != nullptr ? m_tabbedContainer : m_container) = NodeRef{pContainer, pContainer->GetSerial()};
    CVrxPBarContainerManager* pManager = pContainer->GetManager();
    // A tree with a default slider is found again through it, any other through its dock site.
    // LiveNode needs this handle to reach the node later.
    CWnd* pTreeOwner = pManager == nullptr                        ? nullptr
                       : pManager->GetDefaultSlider() != nullptr ? static_cast<CWnd*>(pManager->GetDefaultSlider())
                                                                 : pManager->GetDockSite();
    m_hSlider = pTreeOwner != nullptr ? pTreeOwner->GetSafeHwnd() : NULL;
    return TRUE;
}

// Keeps no node, only the place and proportion. The rectangle is in the frame's client
// coordinates, or in screen coordinates when there is no frame window.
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
    // Only nodes that are still alive are taken over; a dead reference becomes empty. Both are
    // counted before Forget, because this entry may hold the last other reference to the same
    // nodes.
    CVrxPBarContainer* pNode = other.GetContainer();
    CVrxPBarContainer* pTabbed = other.GetTabbedContainer();
    if (pNode != nullptr)
        pNode->AddRef();
    if (pTabbed != nullptr)
        pTabbed->AddRef();
    Forget();
    m_container = pNode != nullptr ? other.m_container : NodeRef();
    m_tabbedContainer = pTabbed != nullptr ? other.m_tabbedContainer : NodeRef();
    m_hSlider = pNode != nullptr || pTabbed != nullptr ? other.m_hSlider : NULL;
    rect = other.rect;
    proportion = other.proportion;
    firstPane = other.firstPane;
    idList = other.idList;
}

void CVrxPDockHistoryEntry::Forget()
{
    const NodeRef tabbed = m_tabbedContainer;
    CVrxPBarContainer* pNode = GetContainer();
    // Emptied before Release, so that a call back into this entry could not release the node
    // twice.
    m_container = NodeRef();
    // Letting the first node go may take the whole tree with it: the
    // second is looked up again afterwards.
    if (pNode != nullptr)
        pNode->Release();
    CVrxPBarContainer* pTabbed = LiveNode(tabbed);
    m_tabbedContainer = NodeRef();
    // Cleared only after the second lookup, which finds the tree through this handle.
    m_hSlider = NULL;
    if (pTabbed != nullptr)
        pTabbed->Release();
}

CVrxPDockHistory& CVrxPDockHistory::operator=(const CVrxPDockHistory& other)
{
    // The owner is not copied: a history stays with its own bar and takes over only the remembered
    // places.
    CVrxPControlBar* pOwner = owner;
    recentFloatRect = other.recentFloatRect;
    recentDockedRect = other.recentDockedRect;
    recentAlignment = other.recentAlignment;
    recentRowIndex = other.recentRowIndex;
    recentDockBar = other.recentDockBar;
    recentRow = other.recentRow;
    dockedEntry = other.dockedEntry;
    recentMiniFrame = other.recentMiniFrame;
    floatingEntry = other.floatingEntry;
    owner = pOwner;
    return *this;
}

void CVrxPDockHistory::StoreState(CVrxPBarContainer* pContainer, CVrxPDockingControlBar* pTabbedBar)
{
    CVrxPDockingControlBar* pPane = dynamic_cast<CVrxPDockingControlBar*>(owner);
    if (pPane == nullptr)
        return;
    CVrxPSlider* pSlider = (pTabbedBar != nullptr ? pTabbedBar : pPane)->GetDefaultSlider();
    if (CWnd* pMiniFrame = pPane->FindMiniFrameParent())
    {
        // Kept before it is overwritten, since the previous frame is still to be notified below.
        const HWND hPrevious = recentMiniFrame;
        recentMiniFrame = pMiniFrame->GetSafeHwnd();
        floatingEntry.Store(pContainer, pPane, pTabbedBar);
        // Store leaves the pane's rectangle in screen coordinates; the entry keeps it relative to
        // the frame, while recentFloatRect holds the frame itself in screen coordinates.
        pMiniFrame->ScreenToClient(&floatingEntry.rect);
        pMiniFrame->GetWindowRect(&recentFloatRect);
        // The frame the pane floated in before may have been left empty.
        if (hPrevious != NULL && ::IsWindow(hPrevious))
            ::PostMessage(hPrevious, VrxPMSG_CHECKEMPTYMINIFRAME, 0, 0);
        return;
    }
    if (pSlider != nullptr)
    {
        dockedEntry.Store(pContainer, pPane, pTabbedBar);
        if (CWnd* pSite = pSlider->GetParent())
            pSite->ScreenToClient(&dockedEntry.rect);
        recentAlignment = pSlider->GetAlignment();
        return;
    }
    // The pane is neither in a frame nor beside a slider, so only its rectangle and proportion are
    // recorded, without a node.
    recentMiniFrame = NULL;
    floatingEntry.Store(nullptr, pPane, nullptr);
}

void CVrxPDockHistory::StoreFloatingState(CVrxPDockingControlBar* pPane, CWnd* pMiniFrame)
{
    // Without a frame window the last floating rectangle is kept.
    recentMiniFrame = pMiniFrame != nullptr ? pMiniFrame->GetSafeHwnd() : NULL;
    if (recentMiniFrame != NULL)
        pMiniFrame->GetWindowRect(&recentFloatRect);
    floatingEntry.StoreFloating(pPane, pMiniFrame);
}

// Takes over the docked or the floating part and leaves the other as it is. The source has to be a
// different history, because CopyFrom is called here without the check for self-assignment.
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
