/*
 * Moves the panes, sliders and container tree of one manager into another, and computes the split
 * that makes room for them. A merge collects what the incoming tree holds, moves those windows to
 * the new dock site, hands their bookkeeping over with TakeCarried and then adds them to this
 * manager's own lists. MergeManager fills an empty tree, MergeManagerBeside splits a pane through
 * AddPaneBySplit, and MergeManagerIntoTabs lets each pane join a tab group by itself. The split is
 * done in the dock site's client coordinates, so the windows must be children of that site before
 * it starts.
 */
#include "docking/containers/CVrxPBarContainerManager.h"

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/containers/CVrxPBarContainer.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/moves/CVrxPWindowMoveBatch.h"
#include "foundation/VrxPFindOwnerFrame.h"
#include "frames/CFrameWnd.h"

#include <algorithm>

namespace
{
// A node can hold a pane on either side, and one search covers one side only, so both are needed.
BOOL HoldsPane(CVrxPBarContainer* pTree, CVrxPDockingControlBar* pBar)
{
    return pTree->FindNode(pBar, CVrxPBarContainer::byFirstPane) != nullptr ||
           pTree->FindNode(pBar, CVrxPBarContainer::bySecondPane) != nullptr;
}

// Each window keeps its place on the screen, so that the tree it is part
// of keeps its layout in the new parent, and its visibility. A slider lays
// out the frame it now lives in: the one it was made in may go.
void Reparent(const std::vector<CVrxPDockingControlBar*>& panes, const std::vector<CVrxPSlider*>& sliders,
              CWnd* pParent)
{
    std::vector<CWnd*> windows(panes.begin(), panes.end());
    windows.insert(windows.end(), sliders.begin(), sliders.end());
    for (CWnd* pWnd : windows)
    {
        CRect rect;
        // The screen rectangle is read before SetParent, because a child window's position is
        // relative to its parent and would mean another place on the screen afterwards.
        pWnd->GetWindowRect(&rect);
        pWnd->SetParent(pParent);
        pParent->ScreenToClient(&rect);
        pWnd->SetWindowPos(nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    CFrameWnd* pFrame = dynamic_cast<CFrameWnd*>(pParent);
    for (CVrxPSlider* pSlider : sliders)
        pSlider->SetHostFrame(pFrame != nullptr ? pFrame : VrxPFindOwnerFrame(pParent));
}

// Filters the other manager's lists by what pTree really holds. The result keeps the list order,
// and a pane that a copied tree left out is not carried.
void CollectCarried(const std::vector<CVrxPDockingControlBar*>& otherPanes,
                    const std::vector<CVrxPSlider*>& otherSliders, CVrxPBarContainer* pTree,
                    std::vector<CVrxPDockingControlBar*>& panes, std::vector<CVrxPSlider*>& sliders)
{
    for (CVrxPDockingControlBar* pBar : otherPanes)
        if (HoldsPane(pTree, pBar))
            panes.push_back(pBar);
    for (CVrxPSlider* pSlider : otherSliders)
        if (pTree->FindNode(pSlider, CVrxPBarContainer::bySlider) != nullptr)
            sliders.push_back(pSlider);
}
} // namespace

// Only takes entries away from pOther and points the sliders and the tree at this manager. Adding
// them to this manager's lists is left to the caller, since the place in the pane list differs:
// MergeManager appends, MergeManagerBeside inserts next to the target.
void CVrxPBarContainerManager::TakeCarried(CVrxPBarContainerManager* pOther, CVrxPBarContainer* pTree,
                                           const std::vector<CVrxPDockingControlBar*>& panes,
                                           const std::vector<CVrxPSlider*>& sliders)
{
    // Compares plain addresses, so that one predicate serves both the pane list and the slider
    // list.
    const auto carried = [&](const void* p) {
        return std::find(panes.begin(), panes.end(), p) != panes.end() ||
               std::find(sliders.begin(), sliders.end(), p) != sliders.end();
    };
    pOther->m_lstPanes.erase(std::remove_if(pOther->m_lstPanes.begin(), pOther->m_lstPanes.end(), carried),
                             pOther->m_lstPanes.end());
    pOther->m_lstSliders.erase(std::remove_if(pOther->m_lstSliders.begin(), pOther->m_lstSliders.end(), carried),
                               pOther->m_lstSliders.end());
    for (CVrxPSlider* pSlider : sliders)
        pSlider->SetContainerManager(this);
    pTree->SetManager(this, TRUE);
}

BOOL CVrxPBarContainerManager::MergeManager(CVrxPBarContainerManager* pOther, BOOL bFlag)
{
    // MergeManager hangs the incoming tree under the root as its first child, so a root that
    // already has one is refused even if it counts as empty.
    if (pOther == nullptr || pOther == this || pOther->m_pRootContainer == nullptr || m_pRootContainer == nullptr ||
        !m_pRootContainer->IsEmpty() || m_pRootContainer->GetChild(TRUE) != nullptr)
        return FALSE;
    // Looked up before the copy is made, so that a failure here leaves the other tree untouched.
    CVrxPFrameBarManager* pBarManager = CVrxPDockingUtils::LocateBarManager(m_pDockSite);
    if (pBarManager == nullptr)
        return FALSE;
    // Hidden panes stay with the other tree, which keeps their places; the
    // copy carries what shows.
    CVrxPBarContainer* pCopy = pOther->m_pRootContainer->Copy(nullptr);
    std::vector<CVrxPDockingControlBar*> panes;
    std::vector<CVrxPSlider*> sliders;
    CollectCarried(pOther->m_lstPanes, pOther->m_lstSliders, pCopy, panes, sliders);
    TakeCarried(pOther, pCopy, panes, sliders);
    m_pRootContainer->SetChild(pCopy, TRUE);
    m_lstPanes.insert(m_lstPanes.end(), panes.begin(), panes.end());
    m_lstSliders.insert(m_lstSliders.end(), sliders.begin(), sliders.end());
    Reparent(panes, sliders, m_pDockSite);
    for (CVrxPDockingControlBar* pBar : panes)
    {
        // Without a default slider the panes get a null one and keep the alignment they had.
        pBar->SetDefaultSlider(m_pDefaultSlider);
        if (m_pDefaultSlider != nullptr)
            pBar->SetAlignment(m_pDefaultSlider->GetAlignment());
        // The two flags are opposites: bFlag turns the second argument off and the last one on.
        pBarManager->AddBar(pBar, !bFlag, FALSE, bFlag);
        pBar->SetCaptionShown(TRUE);
    }
    m_pRootContainer->UpdateSliderVisibility();
    // The shares are stored last, once the windows are in the new site and the sliders' visibility
    // is settled.
    m_pRootContainer->StorePercentages();
    return TRUE;
}

BOOL CVrxPBarContainerManager::MergeManagerBeside(CVrxPDockingControlBar* pTarget, DWORD dwAlignment,
                                                  CVrxPBarContainerManager* pOther, BOOL bCopy)
{
    BOOL bFirst = FALSE;
    if (pOther == nullptr || pOther == this || pOther->m_pRootContainer == nullptr || !IsListed(pTarget) ||
        FindContainer(pTarget, bFirst) == nullptr)
        return FALSE;
    CVrxPBarContainer* pOtherRoot = pOther->m_pRootContainer;
    // Without bCopy the other manager's own root node is moved, so it must be replaced there
    // later; with bCopy that root stays where it is.
    CVrxPBarContainer* pTree = bCopy ? pOtherRoot->Copy(nullptr) : pOtherRoot;
    std::vector<CVrxPDockingControlBar*> panes;
    std::vector<CVrxPSlider*> sliders;
    CollectCarried(pOther->m_lstPanes, pOther->m_lstSliders, pTree, panes, sliders);
    CWnd* pOtherSite = pOther->m_pDockSite;
    // AddPaneBySplit places these windows in m_pDockSite's client coordinates, so they have to be
    // its children already. On failure they go back to their old parent.
    Reparent(panes, sliders, m_pDockSite);
    if (!AddPaneBySplit(pTarget, pTree, dwAlignment))
    {
        Reparent(panes, sliders, pOtherSite);
        if (bCopy)
        {
            // The original tree takes back what the copy holds before the copy is deleted.
            pOtherRoot->TakeBackFrom(pTree);
            delete pTree;
        }
        return FALSE;
    }
    // The other manager's lists are changed only after the split succeeded, so the failure path
    // above has no lists to restore.
    TakeCarried(pOther, pTree, panes, sliders);
    if (!bCopy)
    {
        // The other manager goes on with an empty tree of its own.
        pOther->m_pRootContainer = pOther->NewContainer();
    }
    // The pane list follows the layout. With A, T, B listed and X, Y docked at T, left or top
    // gives A, X, Y, T, B, and right or bottom gives A, T, X, Y, B. The alignment is used as
    // passed here, without the right-to-left mirroring of SplitsAtFarEdge.
    const BOOL bBefore = (dwAlignment & (CBRS_ALIGN_LEFT | CBRS_ALIGN_TOP)) != 0;
    const auto itTarget = std::find(m_lstPanes.begin(), m_lstPanes.end(), pTarget);
    m_lstPanes.insert(bBefore ? itTarget : itTarget + 1, panes.begin(), panes.end());
    m_lstSliders.insert(m_lstSliders.end(), sliders.begin(), sliders.end());
    for (CVrxPDockingControlBar* pBar : panes)
    {
        pBar->SetCaptionShown(TRUE);
        pBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    m_pRootContainer->UpdateSliderVisibility();
    m_pRootContainer->StorePercentages();
    return TRUE;
}

BOOL CVrxPBarContainerManager::MergeManagerIntoTabs(CVrxPDockingControlBar* pTarget,
                                                    CVrxPBarContainerManager* pOther)
{
    if (pOther == nullptr || pOther == this || !IsListed(pTarget))
        return FALSE;
    // Each pane leaving may end the other manager with its frame.
    const std::vector<CVrxPDockingControlBar*> panes = pOther->m_lstPanes;
    // The loop runs over the copied list and does not touch pOther again. An empty manager simply
    // gives TRUE.
    for (CVrxPDockingControlBar* pBar : panes)
        pBar->JoinIntoTabs(pTarget, CVrxPControlBar::dockByMouse, FALSE, nullptr);
    return TRUE;
}

BOOL CVrxPBarContainerManager::SplitsAtFarEdge(DWORD dwAlignment) const
{
    // On a right-to-left site CBRS_ALIGN_RIGHT therefore gives FALSE and CBRS_ALIGN_LEFT gives
    // TRUE, while top and bottom are the same on every site.
    const BOOL bFar = (dwAlignment & (CBRS_ALIGN_RIGHT | CBRS_ALIGN_BOTTOM)) != 0;
    // A right-to-left site mirrors left and right.
    return (dwAlignment & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) != 0 && IsRightToLeft() ? !bFar : bFar;
}

// On entry rectContainer matters only for its size along the split; its position is replaced. All
// three rectangles keep the pane's full extent across the split.
void CVrxPBarContainerManager::CalcSplitRects(CRect& rectPane, CRect& rectContainer, CRect& rectSlider,
                                              DWORD& dwSliderStyle, DWORD dwAlignment, CSize minContainer) const
{
    const BOOL bStacked = (dwAlignment & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
    const BOOL bAtFarEdge = SplitsAtFarEdge(dwAlignment);
    const int nThickness = CVrxPSlider::defaultThickness;
    const CRect rectPlace = rectPane;
    // Must be read before rectContainer is overwritten with the pane's place below.
    const int nContainerExtent = bStacked ? std::max(rectContainer.Height(), int(minContainer.cy))
                                          : std::max(rectContainer.Width(), int(minContainer.cx));
    rectContainer = rectPlace;
    rectSlider = rectPlace;
    // These references alias the edges of the three rectangles along the split axis, so one set of
    // assignments serves both directions and writes straight into the results.
    LONG& paneNear = bStacked ? rectPane.top : rectPane.left;
    LONG& paneFar = bStacked ? rectPane.bottom : rectPane.right;
    LONG& containerNear = bStacked ? rectContainer.top : rectContainer.left;
    LONG& containerFar = bStacked ? rectContainer.bottom : rectContainer.right;
    LONG& sliderNear = bStacked ? rectSlider.top : rectSlider.left;
    LONG& sliderFar = bStacked ? rectSlider.bottom : rectSlider.right;
    const int nPaneExtent = bStacked ? rectPlace.Height() : rectPlace.Width();
    // Half the pane wins over the container's minimum: in a pane 400 wide a container wanting 250
    // gets 200, one wanting 120 gets 120.
    const int nExtent = std::min(nPaneExtent / 2, nContainerExtent);
    if (bAtFarEdge)
    {
        // For a pane from 0 to 400 and an extent of 200, the container takes 200 to 400, the
        // slider ends at 200, and the pane ends where the slider starts. The slider's thickness
        // thus comes out of the pane's share.
        containerFar = paneFar;
        containerNear = paneFar - nExtent;
        sliderFar = containerNear;
        sliderNear = sliderFar - nThickness;
        // A pane too small for the slider ends up with no extent instead of an inverted rectangle.
        paneFar = std::max(paneNear, sliderNear);
    }
    else
    {
        containerNear = paneNear;
        containerFar = paneNear + nExtent;
        sliderNear = containerFar;
        sliderFar = sliderNear + nThickness;
        // The same limit at the other edge: the pane's start never passes its end.
        paneNear = std::min(paneFar, sliderFar);
    }
    dwSliderStyle = bStacked ? CVrxPSlider::styleHorizontal : CVrxPSlider::styleVertical;
}

BOOL CVrxPBarContainerManager::AddPaneBySplit(CVrxPDockingControlBar* pBar, CVrxPBarContainer* pContainer,
                                              DWORD dwAlignment)
{
    BOOL bHeldFirst = FALSE;
    if ((dwAlignment & (CBRS_ALIGN_LEFT | CBRS_ALIGN_TOP | CBRS_ALIGN_RIGHT | CBRS_ALIGN_BOTTOM)) == 0 ||
        pBar == nullptr || pContainer == nullptr || FindContainer(pBar, bHeldFirst) == nullptr)
        return FALSE;
    CRect rectPane;
    pBar->GetWindowRect(&rectPane);
    m_pDockSite->ScreenToClient(&rectPane);
    CRect rectContainer;
    // The container's present size is what it asks for; CalcSplitRects then limits it to half the
    // pane.
    pContainer->GetWindowRect(rectContainer, FALSE);
    m_pDockSite->ScreenToClient(&rectContainer);
    CSize minContainer;
    pContainer->GetMinSize(minContainer);
    CRect rectSlider;
    DWORD dwSliderStyle = 0;
    CalcSplitRects(rectPane, rectContainer, rectSlider, dwSliderStyle, dwAlignment, minContainer);
    // The slider first: when it cannot be made nothing has moved yet.
    CVrxPSlider* pSlider = CreateSlider(rectSlider, dwSliderStyle, -1);
    if (pSlider == nullptr)
        return FALSE;
    pBar->MoveBarWindow(rectPane, TRUE, NULL);
    // The container is resized with a screen rectangle, but MoveTo below takes the client one, so
    // both forms are kept.
    CRect rectContainerScreen = rectContainer;
    m_pDockSite->ClientToScreen(&rectContainerScreen);
    CVrxPWindowMoveBatch batch(10);
    HDWP hdwp = batch.GetHandle();
    pContainer->ResizeContainer(rectContainerScreen, hdwp, TRUE);
    // The batched moves are carried out before MoveTo shifts the container to its final corner.
    batch.Apply(hdwp);
    pContainer->MoveTo(rectContainer.left, rectContainer.top);
    // The pane keeps the side the container does not take.
    const BOOL bPaneFirst = SplitsAtFarEdge(dwAlignment);
    CVrxPBarContainer* pNode = NewContainer(bPaneFirst ? pBar : nullptr, bPaneFirst ? nullptr : pBar, pSlider);
    // The container goes on the side opposite the pane. Docked at the right of a left-to-right
    // site, the pane is the node's first side and the container its second child.
    pNode->SetChild(pContainer, !bPaneFirst);
    // Raises the slider above its sibling windows without moving, sizing or activating it.
    pSlider->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return m_pRootContainer->InsertNode(pNode, bPaneFirst);
}
