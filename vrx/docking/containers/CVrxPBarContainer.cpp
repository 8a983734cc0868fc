/*
 * Keeps a binary tree that divides a docking site or floating frame among panes: each side of a
 * node holds a pane or a child node, and a slider may lie between the sides. Searches, visibility
 * tests and storing recurse through the tree. Reference counts hold nodes that a pane may return
 * to; a node with no references and at most one part left hands that part to its parent and is
 * parked, not deleted. For a restore, the saved ids must be set before panes are bound by id, and
 * panes the manager does not accept can then be dropped.
 */
#include "docking/containers/CVrxPBarContainer.h"

#include "docking/CVrxPDockHistory.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "foundation/VrxPMessages.h"

#include <algorithm>
#include <memory>
#include <vector>

IMPLEMENT_DYNCREATE(CVrxPBarContainer, CObject)

namespace
{
// Nodes taken out of their trees. A caller up the stack may still be inside
// such a node, so it is kept until the program ends.
std::vector<std::unique_ptr<CVrxPBarContainer>>& DetachedContainers()
{
    // Parked nodes have had their children and slider cleared by DetachIfUnused, so their
    // destructors at program end have nothing left to delete or destroy.
    static std::vector<std::unique_ptr<CVrxPBarContainer>> detached;
    return detached;
}

// Each constructed node takes the next number, so two nodes can be told apart even when one reuses
// the other's address.
int nextSerial = 1;
} // namespace

CVrxPBarContainer::CVrxPBarContainer(CVrxPBarContainerManager* pManager, CVrxPDockingControlBar* pFirst,
                                     CVrxPDockingControlBar* pSecond, CVrxPSlider* pSlider)
    : m_nSerial(nextSerial++)
{
    Assign(pManager, pFirst, pSecond, pSlider);
}

// Overwrites the four links without releasing what they held, and leaves the children and the
// parent alone. Without a slider the saved direction stays as it was.
void CVrxPBarContainer::Assign(CVrxPBarContainerManager* pManager, CVrxPDockingControlBar* pFirst,
                               CVrxPDockingControlBar* pSecond, CVrxPSlider* pSlider)
{
    m_pManager = pManager;
    m_pBarFirst = pFirst;
    m_pBarSecond = pSecond;
    m_pSlider = pSlider;
    if (pSlider != nullptr)
        m_bSavedHorizontal = pSlider->IsAlignedHorizontally();
}

// A node owns its child nodes and its slider, unless that is the default one, but not its panes.
// The parent's link is not cleared here, so whoever deletes a single node has to clear it first.
CVrxPBarContainer::~CVrxPBarContainer()
{
    delete m_pFirstContainer;
    m_pFirstContainer = nullptr;
    delete m_pSecondContainer;
    m_pSecondContainer = nullptr;
    CVrxPSlider* pSlider = m_pSlider;
    // Cleared before DestroyWindow, so that anything the destruction sets off finds no slider in
    // this node.
    m_pSlider = nullptr;
    if (pSlider != nullptr && !pSlider->IsDefault() && ::IsWindow(pSlider->GetSafeHwnd()))
        pSlider->DestroyWindow();
}

// Returns the references left. With two references the first call returns 1 and changes nothing
// else; the second returns 0 and may take the node out of its tree, so the caller must not go on
// using it as a tree node.
int CVrxPBarContainer::Release()
{
    const int nRefCount = --m_nRefCount;
    if (nRefCount > 0)
        return nRefCount;
    // The floating frame kept for a pane's return may now go; it looks
    // once the caller is done with its tree.
    if (CVrxPMultiMiniFrameWnd* pFrame =
            dynamic_cast<CVrxPMultiMiniFrameWnd*>(m_pManager != nullptr ? m_pManager->GetDockSite() : nullptr))
        pFrame->PostMessage(VrxPMSG_CHECKEMPTYMINIFRAME);
    // Leaving the tree may destroy the default slider of an empty site, and
    // with it the manager and this node: nothing of it is read after.
    DetachIfUnused();
    return 0;
}

void CVrxPBarContainer::SetPane(CVrxPDockingControlBar* pBar, BOOL bFirst)
{
    (bFirst ? m_pBarFirst : m_pBarSecond) = pBar;
}

// Sets the link in both directions. A replaced child is neither deleted nor told, so the caller
// must already have placed it elsewhere or own it.
void CVrxPBarContainer::SetChild(CVrxPBarContainer* pChild, BOOL bFirst)
{
    (bFirst ? m_pFirstContainer : m_pSecondContainer) = pChild;
    if (pChild != nullptr)
        pChild->m_pParentContainer = this;
}

// Searches this node, then the whole first subtree, then the second, and returns the first match.
// Addresses are compared and pObject is not dereferenced, so it has to come from the same pointer
// type as the field it is compared with.
CVrxPBarContainer* CVrxPBarContainer::FindNode(const void* pObject, NodeKind kind)
{
    // A null pointer would otherwise match the first node with an empty side.
    if (pObject == nullptr)
        return nullptr;
    const void* pHere = kind == byFirstPane    ? static_cast<const void*>(m_pBarFirst)
                        : kind == bySecondPane ? static_cast<const void*>(m_pBarSecond)
                        : kind == bySlider     ? static_cast<const void*>(m_pSlider)
                                               : static_cast<const void*>(this);
    if (pHere == pObject)
        return this;
    for (CVrxPBarContainer* pChild : {m_pFirstContainer, m_pSecondContainer})
    {
        if (pChild == nullptr)
            continue;
        if (CVrxPBarContainer* pFound = pChild->FindNode(pObject, kind))
            return pFound;
    }
    return nullptr;
}

// Tells whether the whole subtree holds no pane. Child nodes without panes, sliders and references
// do not count as content.
BOOL CVrxPBarContainer::IsEmpty() const
{
    return m_pBarFirst == nullptr && m_pBarSecond == nullptr &&
           (m_pFirstContainer == nullptr || m_pFirstContainer->IsEmpty()) &&
           (m_pSecondContainer == nullptr || m_pSecondContainer->IsEmpty());
}

BOOL CVrxPBarContainer::IsPaneShown(const CVrxPDockingControlBar* pBar) const
{
    if (pBar == nullptr)
        return FALSE;
    // The pane's own style is tested, not IsWindowVisible, so a pane does not count as hidden
    // merely because its parent window is.
    if ((pBar->GetStyle() & WS_VISIBLE) != 0)
        return TRUE;
    // While the site is auto-hidden its panes count as shown although their windows are not, so
    // the sides and sliders are still worked out as if the panes were there.
    CVrxPSlider* pDefault = m_pManager != nullptr ? m_pManager->GetDefaultSlider() : nullptr;
    return pDefault != nullptr && pDefault->IsAutoHidden();
}

BOOL CVrxPBarContainer::IsChildShown(const CVrxPBarContainer* pChild) const
{
    return pChild != nullptr && pChild->IsVisible();
}

BOOL CVrxPBarContainer::IsVisible() const
{
    return IsPaneShown(m_pBarFirst) || IsPaneShown(m_pBarSecond) || IsChildShown(m_pFirstContainer) ||
           IsChildShown(m_pSecondContainer);
}

// With bVisibleOnly, a side is also empty when its content is hidden: a side with one hidden pane
// is filled for FALSE and empty for TRUE.
BOOL CVrxPBarContainer::IsFirstSideEmpty(BOOL bVisibleOnly) const
{
    if (bVisibleOnly ? IsPaneShown(m_pBarFirst) : m_pBarFirst != nullptr)
        return FALSE;
    return m_pFirstContainer == nullptr || m_pFirstContainer->IsEmpty() ||
           (bVisibleOnly && !m_pFirstContainer->IsVisible());
}

BOOL CVrxPBarContainer::IsSecondSideEmpty(BOOL bVisibleOnly) const
{
    if (bVisibleOnly ? IsPaneShown(m_pBarSecond) : m_pBarSecond != nullptr)
        return FALSE;
    return m_pSecondContainer == nullptr || m_pSecondContainer->IsEmpty() ||
           (bVisibleOnly && !m_pSecondContainer->IsVisible());
}

void CVrxPBarContainer::UpdateSliderVisibility()
{
    if (m_pFirstContainer != nullptr)
        m_pFirstContainer->UpdateSliderVisibility();
    if (m_pSecondContainer != nullptr)
        m_pSecondContainer->UpdateSliderVisibility();
    if (m_pSlider == nullptr || m_pSlider->IsDefault())
        return;
    // A slider is needed just between two sides that both show something: with the first pane
    // shown and the second hidden, it is hidden too. The default slider was passed over above.
    const BOOL bShow = !IsFirstSideEmpty(TRUE) && !IsSecondSideEmpty(TRUE);
    m_pSlider->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

// A subtree that moves to another manager needs bRecursive, or its lower nodes go on asking the
// old manager for the dock site and for removing their sliders.
void CVrxPBarContainer::SetManager(CVrxPBarContainerManager* pManager, BOOL bRecursive)
{
    m_pManager = pManager;
    if (!bRecursive)
        return;
    if (m_pFirstContainer != nullptr)
        m_pFirstContainer->SetManager(pManager, TRUE);
    if (m_pSecondContainer != nullptr)
        m_pSecondContainer->SetManager(pManager, TRUE);
}

int CVrxPBarContainer::CountNodes() const
{
    return 1 + (m_pFirstContainer != nullptr ? m_pFirstContainer->CountNodes() : 0) +
           (m_pSecondContainer != nullptr ? m_pSecondContainer->CountNodes() : 0);
}

int CVrxPBarContainer::SumRefCounts() const
{
    return m_nRefCount + (m_pFirstContainer != nullptr ? m_pFirstContainer->SumRefCounts() : 0) +
           (m_pSecondContainer != nullptr ? m_pSecondContainer->SumRefCounts() : 0);
}

// Puts pNode where its pane on the bFirst side now sits in this tree, so that the pane ends up one
// level lower. On FALSE nothing has changed and pNode still belongs to the caller.
BOOL CVrxPBarContainer::InsertNode(CVrxPBarContainer* pNode, BOOL bFirst)
{
    CVrxPDockingControlBar* pBar = bFirst ? pNode->m_pBarFirst : pNode->m_pBarSecond;
    if (pBar == nullptr)
        return FALSE;
    // The new node takes over the share its pane had in the old place.
    for (BOOL bHolderFirst : {TRUE, FALSE})
    {
        CVrxPBarContainer* pHolder = FindNode(pBar, bHolderFirst ? byFirstPane : bySecondPane);
        // The pane is also in pNode itself, so finding pNode is not finding the old place.
        if (pHolder == nullptr || pHolder == pNode)
            continue;
        // If the pane had 30 percent, the node that replaces it gets 30, and the neighbouring
        // parts keep their sizes.
        pNode->m_nPercent = pBar->GetContainerPercent();
        pHolder->SetPane(nullptr, bHolderFirst);
        pHolder->SetChild(pNode, bHolderFirst);
        return TRUE;
    }
    return FALSE;
}

int CVrxPBarContainer::PartCount() const
{
    return (m_pBarFirst != nullptr) + (m_pBarSecond != nullptr) + (m_pFirstContainer != nullptr) +
           (m_pSecondContainer != nullptr);
}

// Removes a node that no longer divides anything. It stays while it has two parts or a reference,
// since a reference may be a pane's way back to this place.
void CVrxPBarContainer::DetachIfUnused()
{
    if (m_bDetached || PartCount() > 1 || m_nRefCount > 0)
        return;
    const BOOL bDefaultSlider = m_pSlider != nullptr && m_pSlider->IsDefault();
    // The root, its direct children and a node with the default slider stay in place; the manager
    // is asked whether all of it can go. That may destroy this node, hence the immediate return.
    if (bDefaultSlider || m_pParentContainer == nullptr || m_pParentContainer->IsRoot())
    {
        if (m_pManager != nullptr)
            m_pManager->ReleaseIfEmpty();
        return;
    }
    CVrxPBarContainer* pParent = m_pParentContainer;
    const BOOL bFirstInParent = pParent->m_pFirstContainer == this;
    pParent->SetChild(nullptr, bFirstInParent);
    if (CVrxPDockingControlBar* pBar = m_pBarFirst != nullptr ? m_pBarFirst : m_pBarSecond)
    {
        // The remaining part inherits the node's share and its side in the parent. A node of 40
        // percent that is the parent's first child and holds one pane, on either side, leaves that
        // pane as the parent's first with 40 percent.
        pBar->SetContainerPercent(m_nPercent);
        pParent->SetPane(pBar, bFirstInParent);
    }
    else if (CVrxPBarContainer* pChild = m_pFirstContainer != nullptr ? m_pFirstContainer : m_pSecondContainer)
    {
        pChild->m_nPercent = m_nPercent;
        pParent->SetChild(pChild, bFirstInParent);
    }
    m_pBarFirst = m_pBarSecond = nullptr;
    // The child handed up now belongs to the parent; a link left here would make this node's
    // destructor delete it as well.
    m_pFirstContainer = m_pSecondContainer = nullptr;
    m_pParentContainer = nullptr;
    if (CVrxPSlider* pSlider = m_pSlider)
    {
        // The slider leaves the manager's list before its window is destroyed, so the list does
        // not keep a destroyed slider.
        if (m_pManager != nullptr)
            m_pManager->RemoveSlider(pSlider);
        m_pSlider = nullptr;
        pSlider->DestroyWindow();
    }
    // A caller that still holds the node may come here again. Without the flag, the missing parent
    // would then send it to the branch that asks the manager to release itself.
    m_bDetached = TRUE;
    DetachedContainers().emplace_back(this);
}

void CVrxPBarContainer::ReleaseUnusedNodes()
{
    ReleaseUnusedBelow(0);
}

// Visits children before their parent, so a node that loses its last child in this pass can leave
// in the same pass.
void CVrxPBarContainer::ReleaseUnusedBelow(int nDepth)
{
    // Children may leave while they are visited: take them first.
    CVrxPBarContainer* pFirst = m_pFirstContainer;
    CVrxPBarContainer* pSecond = m_pSecondContainer;
    if (pFirst != nullptr)
        pFirst->ReleaseUnusedBelow(nDepth + 1);
    if (pSecond != nullptr)
        pSecond->ReleaseUnusedBelow(nDepth + 1);
    // Depth 0 is the node the walk began at, the root when called there. For the root and its
    // children DetachIfUnused would do no more than ask the manager to release itself, so they are
    // skipped.
    if (nDepth >= 2)
        DetachIfUnused();
}

void CVrxPBarContainer::StoreAsRecentContainer(CVrxPDockingControlBar* pBar)
{
    if (pBar == nullptr)
        return;
    const CVrxPSlider* pDefault = pBar->GetDefaultSlider();
    // A docked pane on an auto-hidden site keeps the history it had; a pane in a floating frame is
    // recorded either way.
    if (pBar->FindMiniFrameParent() == nullptr && pDefault != nullptr && pDefault->IsAutoHidden())
        return;
    pBar->GetDockHistory().StoreState(this, nullptr);
}

// SetPaneById matches against the two pane ids, so they have to be set before panes are bound.
void CVrxPBarContainer::SetSavedIds(int nFirstId, int nSecondId, int nSliderId)
{
    m_nSavedFirstId = nFirstId;
    m_nSavedSecondId = nSecondId;
    m_nSavedSliderId = nSliderId;
}

BOOL CVrxPBarContainer::SetPaneById(int nId, CVrxPDockingControlBar* pBar)
{
    // A damaged record may name one id twice: a side once bound is passed.
    if (m_nSavedFirstId == nId && m_pBarFirst == nullptr)
    {
        m_pBarFirst = pBar;
        return TRUE;
    }
    if (m_nSavedSecondId == nId && m_pBarSecond == nullptr)
    {
        m_pBarSecond = pBar;
        return TRUE;
    }
    // Goes on into the children when neither side here took the pane, and stops at the first side
    // that does, so one call binds one side. FALSE means no free side has this id.
    for (CVrxPBarContainer* pChild : {m_pFirstContainer, m_pSecondContainer})
        if (pChild != nullptr && pChild->SetPaneById(nId, pBar))
            return TRUE;
    return FALSE;
}

// Clears the links to panes the manager rejects, without destroying the panes. Nodes emptied this
// way stay until ReleaseUnusedNodes or a Release removes them.
void CVrxPBarContainer::DropInvalidPanes()
{
    for (CVrxPBarContainer* pChild : {m_pFirstContainer, m_pSecondContainer})
        if (pChild != nullptr)
            pChild->DropInvalidPanes();
    if (m_pManager == nullptr)
        return;
    for (CVrxPDockingControlBar** ppBar : {&m_pBarFirst, &m_pBarSecond})
        if (*ppBar != nullptr && !m_pManager->IsValidPane(*ppBar))
            *ppBar = nullptr;
}

// Returns the group whose loaded record listed the tab id, not the tab's own pane. The lists
// outlast the group, so a side counts only while it still has a pane.
CVrxPDockingControlBar* CVrxPBarContainer::FindTabbedPaneByTabId(int nId)
{
    const auto holds = [nId](const std::vector<int>& ids) {
        return std::find(ids.begin(), ids.end(), nId) != ids.end();
    };
    if (m_pBarFirst != nullptr && holds(m_lstFirstTabIds))
        return m_pBarFirst;
    if (m_pBarSecond != nullptr && holds(m_lstSecondTabIds))
        return m_pBarSecond;
    for (CVrxPBarContainer* pChild : {m_pFirstContainer, m_pSecondContainer})
        if (pChild != nullptr)
            if (CVrxPDockingControlBar* pFound = pChild->FindTabbedPaneByTabId(nId))
                return pFound;
    return nullptr;
}

// Looks in this node alone. The pointer leads into the node, so it must not outlive it, and
// LoadTabbedPane changes the list behind it.
const std::vector<int>* CVrxPBarContainer::GetTabIdList(const CVrxPDockingControlBar* pBar) const
{
    if (pBar == nullptr)
        return nullptr;
    if (pBar == m_pBarFirst)
        return &m_lstFirstTabIds;
    if (pBar == m_pBarSecond)
        return &m_lstSecondTabIds;
    return nullptr;
}

// Looks for the pane on the first sides of the whole tree, then on the second sides, and removes
// one occurrence. A null or unknown pane changes nothing.
void CVrxPBarContainer::RemovePaneFromTree(CVrxPDockingControlBar* pBar)
{
    if (CVrxPBarContainer* pNode = FindNode(pBar, byFirstPane))
        pNode->RemovePane(pBar, 0);
    else if (CVrxPBarContainer* pSecondNode = FindNode(pBar, bySecondPane))
        pSecondNode->RemovePane(pBar, 1);
}

BOOL CVrxPBarContainer::StoreTabbedPane(BOOL bFirst, CVrxPTabbedPaneRecord& record) const
{
    CVrxPBaseTabbedBar* pTabbed = dynamic_cast<CVrxPBaseTabbedBar*>(GetPane(bFirst));
    if (pTabbed == nullptr || pTabbed->GetSafeHwnd() == NULL ||
        pTabbed->GetDlgCtrlID() != CVrxPDockStateRecord::tabbedPaneId)
        return FALSE;
    // Filled separately and copied on success, so a failed store leaves the caller's record as it
    // was.
    CVrxPTabbedPaneRecord stored;
    if (!pTabbed->StoreRecord(stored))
        return FALSE;
    record = stored;
    return TRUE;
}

BOOL CVrxPBarContainer::LoadTabbedPane(const CVrxPTabbedPaneRecord& record, BOOL bFirst,
                                       const std::function<CVrxPDockingControlBar*(int)>& takePane)
{
    std::vector<int>& tabIds = bFirst ? m_lstFirstTabIds : m_lstSecondTabIds;
    // Cleared before the group is created, so that a failure leaves no ids of an earlier group;
    // the side's pane is not touched then.
    tabIds.clear();
    CVrxPBaseTabbedBar* pGroup = CVrxPBaseTabbedBar::CreateFromRecord(
        record, m_pManager != nullptr ? m_pManager->GetDockSite() : nullptr, takePane);
    if (pGroup == nullptr)
        return FALSE;
    tabIds = record.tabIds;
    SetPane(pGroup, bFirst);
    return TRUE;
}

// Returns the id to record for a side, or 0 for no pane, no window or a group that could not be
// stored. The tabbed id is returned just when the tabbed record is set too, so a reader does not
// meet one without the other.
int CVrxPBarContainer::StoreSide(BOOL bFirst, std::shared_ptr<CVrxPTabbedPaneRecord>& tabbed) const
{
    tabbed.reset();
    const CVrxPDockingControlBar* pBar = GetPane(bFirst);
    if (pBar == nullptr || pBar->GetSafeHwnd() == NULL)
        return 0;
    const int nId = pBar->GetDlgCtrlID();
    if (nId != CVrxPDockStateRecord::tabbedPaneId)
        return nId;
    tabbed = std::make_shared<CVrxPTabbedPaneRecord>();
    if (StoreTabbedPane(bFirst, *tabbed))
        return nId;
    tabbed.reset();
    return 0;
}

// Each field is set or reset, so a reused record keeps nothing from an earlier store.
void CVrxPBarContainer::StoreRecord(CVrxPDockStateRecord::ContainerRecord& record) const
{
    record.firstPaneId = StoreSide(TRUE, record.firstTabbed);
    record.secondPaneId = StoreSide(FALSE, record.secondTabbed);
    record.sliderId = 0;
    record.slider.reset();
    if (m_pSlider != nullptr && m_pSlider->GetSafeHwnd() != NULL)
    {
        record.slider = std::make_shared<CVrxPDockStateRecord::SliderRecord>();
        m_pSlider->StoreRecord(*record.slider);
        // Copied after the slider has filled its record, since the id is not known before.
        record.sliderId = record.slider->id;
    }
    // A child node is recorded even when it has no panes, so the stored tree has the same shape as
    // this one.
    const auto storeChild = [](const CVrxPBarContainer* pChild,
                               std::shared_ptr<CVrxPDockStateRecord::ContainerRecord>& child) {
        child.reset();
        if (pChild == nullptr)
            return;
        child = std::make_shared<CVrxPDockStateRecord::ContainerRecord>();
        pChild->StoreRecord(*child);
    };
    storeChild(m_pFirstContainer, record.firstChild);
    storeChild(m_pSecondContainer, record.secondChild);
}
