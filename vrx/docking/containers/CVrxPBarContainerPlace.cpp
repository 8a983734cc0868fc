// How a pane comes back into a node at the share it had, and how the room
// of a pane that leaves goes to what remains. Both only place the windows
// near their end; the layout pass that follows settles the shares.

#include "docking/containers/CVrxPBarContainer.h"

#include "docking/CVrxPDockHistory.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/moves/CVrxPWindowMoveBatch.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"

#include <algorithm>

namespace
{
LONG& NearEdge(CRect& rect, BOOL bAlongY)
{
    return bAlongY ? rect.top : rect.left;
}

LONG& FarEdge(CRect& rect, BOOL bAlongY)
{
    return bAlongY ? rect.bottom : rect.right;
}

int Extent(const CRect& rect, BOOL bAlongY)
{
    return bAlongY ? rect.Height() : rect.Width();
}

int SliderThickness(const CVrxPSlider* pSlider)
{
    return pSlider != nullptr ? pSlider->GetThickness() : 0;
}

// Only what is shown takes room: a node left with empty children or hidden
// panes has none to share with a returning pane.
BOOL HasPart(const CVrxPBarContainer* pNode)
{
    return !pNode->IsFirstSideEmpty(TRUE) || !pNode->IsSecondSideEmpty(TRUE);
}

BOOL IsSideFilled(const CVrxPBarContainer* pNode, BOOL bFirst)
{
    return !(bFirst ? pNode->IsFirstSideEmpty(FALSE) : pNode->IsSecondSideEmpty(FALSE));
}

// The window rectangle of a node in its dock site's client area.
CRect NodeRectInSite(const CVrxPBarContainer* pNode, CWnd* pSite)
{
    CRect rect;
    pNode->GetWindowRect(rect, FALSE);
    if (pSite != nullptr && !rect.IsRectEmpty())
        pSite->ScreenToClient(&rect);
    return rect;
}

// A share of 0 or 100 tells nothing of a split: half.
int UsableShare(int nShare)
{
    return nShare == 0 || nShare == 100 ? 50 : nShare;
}

// The part of rect a side with share p takes beside a slider: the first
// side the near extent x p / 100, the second side the far extent -
// extent x (100 - p) / 100 - thickness.
CRect ShareOf(const CRect& rect, BOOL bAlongY, BOOL bFirst, int nShare, int nThickness)
{
    CRect rectSide = rect;
    const int nExtent = Extent(rect, bAlongY);
    if (bFirst)
        FarEdge(rectSide, bAlongY) = NearEdge(rectSide, bAlongY) + nExtent * nShare / 100;
    else
        NearEdge(rectSide, bAlongY) =
            FarEdge(rectSide, bAlongY) - (nExtent - nExtent * (100 - nShare) / 100 - nThickness);
    return rectSide;
}

// The nearest ancestor of pNode whose slider splits pNode's branch from a
// filled side; pOnPath becomes its child on pNode's branch.
CVrxPBarContainer* RoomAncestor(CVrxPBarContainer* pNode, CVrxPBarContainer*& pOnPath)
{
    pOnPath = pNode;
    CVrxPBarContainer* pAncestor = pNode->GetParentContainer();
    while (pAncestor != nullptr)
    {
        CVrxPSlider* pSlider = pAncestor->GetSlider();
        const BOOL bOnFirst = pAncestor->GetChild(TRUE) == pOnPath;
        if (pSlider != nullptr && !pSlider->IsDefault() && IsSideFilled(pAncestor, !bOnFirst))
            return pAncestor;
        pOnPath = pAncestor;
        pAncestor = pAncestor->GetParentContainer();
    }
    return nullptr;
}

// The rectangle a returning pane is placed in: the node's; for a node with
// nothing shown, its branch's share of the nearest ancestor that makes room
// for it; else where the pane last was.
CRect RecentPlaceRect(CVrxPBarContainer* pNode, CWnd* pSite, CRect rectRemembered)
{
    if (HasPart(pNode))
    {
        const CRect rect = NodeRectInSite(pNode, pSite);
        if (rect.Width() > 0 && rect.Height() > 0)
            return rect;
    }
    CVrxPBarContainer* pOnPath = nullptr;
    if (CVrxPBarContainer* pAncestor = RoomAncestor(pNode, pOnPath))
    {
        const CRect rect = NodeRectInSite(pAncestor, pSite);
        if (rect.Width() > 0 && rect.Height() > 0)
            return ShareOf(rect, pAncestor->IsSplitAlongY(), pAncestor->GetChild(TRUE) == pOnPath,
                           UsableShare(pOnPath->GetPercent()), SliderThickness(pAncestor->GetSlider()));
    }
    return rectRemembered;
}

void MoveSide(CVrxPBarContainer* pNode, BOOL bFirst, const CRect& rectInSite, CWnd* pSite, HDWP& hdwp)
{
    if (CVrxPDockingControlBar* pBar = pNode->GetPane(bFirst))
        hdwp = pBar->MoveBarWindow(rectInSite, FALSE, hdwp);
    else if (CVrxPBarContainer* pChild = pNode->GetChild(bFirst))
    {
        CRect rectScreen = rectInSite;
        if (pSite != nullptr)
            pSite->ClientToScreen(&rectScreen);
        pChild->ResizeContainer(rectScreen, hdwp, FALSE);
    }
}

// pNode's side bFirst holds a part that lies in rectPart (site client
// coordinates): the slider goes next to it and the other side takes the
// rest of rectNode beyond the slider.
void PlaceBesidePart(CVrxPBarContainer* pNode, BOOL bFirst, const CRect& rectPart, const CRect& rectNode,
                     CWnd* pSite, HDWP& hdwp)
{
    CVrxPSlider* pSlider = pNode->GetSlider();
    const BOOL bAlongY = pNode->IsSplitAlongY();
    const int nThickness = SliderThickness(pSlider);
    CRect rectAt = rectPart;
    CRect rectSlider = rectNode;
    CRect rectOther = rectNode;
    if (bFirst)
    {
        NearEdge(rectSlider, bAlongY) = FarEdge(rectAt, bAlongY);
        FarEdge(rectSlider, bAlongY) = NearEdge(rectSlider, bAlongY) + nThickness;
        NearEdge(rectOther, bAlongY) = FarEdge(rectSlider, bAlongY);
    }
    else
    {
        FarEdge(rectSlider, bAlongY) = NearEdge(rectAt, bAlongY);
        NearEdge(rectSlider, bAlongY) = FarEdge(rectSlider, bAlongY) - nThickness;
        FarEdge(rectOther, bAlongY) = NearEdge(rectSlider, bAlongY);
    }
    if (!IsSideFilled(pNode, !bFirst))
    {
        if (pSlider != nullptr && !pSlider->IsDefault())
            pSlider->ShowWindow(SW_HIDE);
        return;
    }
    MoveSide(pNode, !bFirst, rectOther, pSite, hdwp);
    if (pSlider != nullptr && !pSlider->IsDefault())
        hdwp = pSlider->MoveBarWindow(rectSlider, FALSE, hdwp);
}
} // namespace

CVrxPDockingControlBar* CVrxPBarContainer::AddPaneAtRecentPlace(CVrxPDockingControlBar* pBar)
{
    CVrxPDockHistory& history = pBar->GetDockHistory();
    const BOOL bDocked = m_pManager == nullptr || m_pManager->KeepsDockedEntries();
    const BOOL bFirst = history.IsFirstPaneEntry(bDocked);
    if (CVrxPBarContainer* pChild = GetChild(bFirst))
        return pChild->AddPaneAtRecentPlace(pBar);
    if (CVrxPDockingControlBar* pThere = GetPane(bFirst))
    {
        // A tab group that joins gives its tabs away and goes: the group
        // holding them answers for it.
        CVrxPBaseTabbedBar* pTabbed = nullptr;
        CVrxPDockingControlBar* pJoined =
            pBar->JoinIntoTabs(pThere, CVrxPControlBar::dockToRecentPlace, TRUE, &pTabbed);
        return pJoined == pBar ? pTabbed : pJoined;
    }

    CWnd* pSite = m_pManager != nullptr ? m_pManager->GetDockSite() : nullptr;
    const int nShare = UsableShare(history.GetProportion(bDocked));
    const BOOL bHadPart = HasPart(this);
    const CRect rectPlace = RecentPlaceRect(this, pSite, *history.GetEntryRect(bDocked));
    const CSize minimum = pBar->GetMinimumSize();
    CRect rectPane(rectPlace.TopLeft(), CSize(std::max<LONG>(rectPlace.Width(), minimum.cx),
                                              std::max<LONG>(rectPlace.Height(), minimum.cy)));
    if (bHadPart && m_pSlider != nullptr)
        rectPane = ShareOf(rectPlace, IsSplitAlongY(), bFirst, nShare, m_pSlider->GetThickness());

    CVrxPWindowMoveBatch batch(10);
    HDWP hdwp = batch.GetHandle();
    hdwp = pBar->MoveBarWindow(rectPane, FALSE, hdwp);
    pBar->SetContainerPercent(nShare);
    SetPane(pBar, bFirst);
    if (m_pSlider != nullptr)
        PlaceBesidePart(this, bFirst, rectPane, rectPlace, pSite, hdwp);
    if (!bHadPart)
        MakeRoomInAncestor(rectPane, hdwp);
    batch.Apply(hdwp);
    return pBar;
}

void CVrxPBarContainer::MakeRoomInAncestor(const CRect& rectPart, HDWP& hdwp)
{
    CVrxPBarContainer* pOnPath = nullptr;
    CVrxPBarContainer* pAncestor = RoomAncestor(this, pOnPath);
    if (pAncestor == nullptr)
        return;
    const BOOL bOnFirst = pAncestor->m_pFirstContainer == pOnPath;
    const BOOL bAlongY = pAncestor->IsSplitAlongY();
    const int nThickness = pAncestor->m_pSlider->GetThickness();
    const int nRoom = Extent(rectPart, bAlongY) + nThickness;
    pAncestor->ResizeSide(bOnFirst ? nRoom : -nRoom, !bOnFirst, hdwp);
    CWnd* pSite = m_pManager != nullptr ? m_pManager->GetDockSite() : nullptr;
    CRect rectSlider = NodeRectInSite(pAncestor, pSite);
    CRect rectAt = rectPart;
    if (bOnFirst)
    {
        NearEdge(rectSlider, bAlongY) = FarEdge(rectAt, bAlongY);
        FarEdge(rectSlider, bAlongY) = NearEdge(rectSlider, bAlongY) + nThickness;
    }
    else
    {
        FarEdge(rectSlider, bAlongY) = NearEdge(rectAt, bAlongY);
        NearEdge(rectSlider, bAlongY) = FarEdge(rectSlider, bAlongY) - nThickness;
    }
    hdwp = pAncestor->m_pSlider->MoveBarWindow(rectSlider, FALSE, hdwp);

    // While this branch was empty the other side was stored as the whole of
    // the ancestor; kept so, the next layout would leave the returning pane
    // no room. Both sides take back the shares they had before.
    const int nOnPath = UsableShare(pOnPath->m_nPercent);
    pOnPath->m_nPercent = nOnPath;
    if (CVrxPDockingControlBar* pOther = pAncestor->GetPane(!bOnFirst))
        pOther->SetContainerPercent(100 - nOnPath);
    else if (CVrxPBarContainer* pOther = pAncestor->GetChild(!bOnFirst))
        pOther->m_nPercent = 100 - nOnPath;
}

void CVrxPBarContainer::RemovePane(CVrxPDockingControlBar* pBar, int nSide)
{
    const BOOL bFirst = nSide == 0;
    if (pBar == nullptr || GetPane(bFirst) != pBar)
        return;
    // Taken while the pane still fills its part of the node. A hidden pane
    // has no room to give.
    CRect rectNode;
    GetWindowRect(rectNode, FALSE);
    CRect rectPane;
    pBar->GetWindowRect(&rectPane);
    const BOOL bShown = IsPaneShown(pBar);
    SetPane(nullptr, bFirst);

    CVrxPWindowMoveBatch batch(10);
    HDWP hdwp = batch.GetHandle();
    CVrxPBarContainer* pOtherChild = GetChild(!bFirst);
    if (CVrxPDockingControlBar* pOther = GetPane(!bFirst))
    {
        if (!rectNode.IsRectEmpty())
            pOther->ResizeToRect(rectNode, FALSE);
    }
    else if (pOtherChild != nullptr && !pOtherChild->IsEmpty())
        pOtherChild->ResizeContainer(rectNode, hdwp, TRUE);
    else if (bShown)
        GiveRoomToAncestor(rectPane, hdwp);
    batch.Apply(hdwp);
}

void CVrxPBarContainer::GiveRoomToAncestor(const CRect& rectPart, HDWP& hdwp)
{
    CVrxPBarContainer* pAncestor = m_pParentContainer;
    while (pAncestor != nullptr && pAncestor->IsEmpty())
        pAncestor = pAncestor->m_pParentContainer;
    // The default slider holds the whole site: no split to stretch.
    if (pAncestor == nullptr || pAncestor->m_pSlider == nullptr || pAncestor->m_pSlider->IsDefault())
        return;
    const BOOL bAlongY = pAncestor->IsSplitAlongY();
    // More than the part: the stretch stops where the sides' minimum sizes
    // let it.
    const int nRoom = 2 * Extent(rectPart, bAlongY) + pAncestor->m_pSlider->GetThickness() + 2;
    if (pAncestor->IsFirstSideEmpty(TRUE))
        pAncestor->StretchContainer(-nRoom, !bAlongY, FALSE, TRUE, hdwp);
    else if (pAncestor->IsSecondSideEmpty(TRUE))
        pAncestor->StretchContainer(nRoom, !bAlongY, TRUE, TRUE, hdwp);
}
