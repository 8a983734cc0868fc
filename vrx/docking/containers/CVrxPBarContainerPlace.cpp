// How a pane comes back into a node at the share it had, and how the room
// of a pane that leaves goes to what remains. Both only place the windows
// near their end; the layout pass that follows settles the shares.

#include "docking/containers/CVrxPBarContainer.h"

#include "docking/CVrxPDockHistory.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/containers/CVrxPSlider.h"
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

BOOL HasPart(const CVrxPBarContainer* pNode)
{
    return pNode->GetPane(TRUE) != nullptr || pNode->GetPane(FALSE) != nullptr || pNode->GetChild(TRUE) != nullptr ||
           pNode->GetChild(FALSE) != nullptr;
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

// The rectangle a returning pane is placed in: the node's, else the nearest
// ancestor's with a part, else where the pane last was.
CRect RecentPlaceRect(const CVrxPBarContainer* pNode, CWnd* pSite, CRect rectRemembered)
{
    for (const CVrxPBarContainer* pAt = pNode; pAt != nullptr; pAt = pAt->GetParentContainer())
    {
        if (pAt != pNode && !HasPart(pAt))
            continue;
        const CRect rect = NodeRectInSite(pAt, pSite);
        if (rect.Width() > 0 && rect.Height() > 0)
            return rect;
        if (pAt != pNode)
            break;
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
        CVrxPDockingControlBar* pJoined = pBar->JoinIntoTabs(pThere, TRUE);
        if (pJoined == nullptr || pJoined != pBar)
            return pJoined;
        return pBar->GetTabbedBar();
    }

    CWnd* pSite = m_pManager != nullptr ? m_pManager->GetDockSite() : nullptr;
    const int nStored = history.GetProportion(bDocked);
    const int nShare = nStored == 0 || nStored == 100 ? 50 : nStored;
    const BOOL bHadPart = HasPart(this);
    const CRect rectPlace = RecentPlaceRect(this, pSite, *history.GetEntryRect(bDocked));
    const CSize minimum = pBar->GetMinimumSize();
    CRect rectPane(rectPlace.TopLeft(), CSize(std::max<LONG>(rectPlace.Width(), minimum.cx),
                                              std::max<LONG>(rectPlace.Height(), minimum.cy)));
    if (bHadPart && m_pSlider != nullptr)
    {
        const BOOL bAlongY = IsSplitAlongY();
        const int nExtent = Extent(rectPlace, bAlongY);
        if (bFirst)
            FarEdge(rectPane, bAlongY) = NearEdge(rectPane, bAlongY) + nExtent * nShare / 100;
        else
        {
            const int nPart = nExtent - nExtent * (100 - nShare) / 100 - m_pSlider->GetThickness();
            FarEdge(rectPane, bAlongY) = bAlongY ? rectPlace.bottom : rectPlace.right;
            NearEdge(rectPane, bAlongY) = FarEdge(rectPane, bAlongY) - nPart;
        }
    }

    HDWP hdwp = ::BeginDeferWindowPos(10);
    hdwp = pBar->MoveBarWindow(rectPane, FALSE, hdwp);
    pBar->SetContainerPercent(nShare);
    SetPane(pBar, bFirst);
    if (m_pSlider != nullptr)
        PlaceBesidePart(this, bFirst, rectPane, rectPlace, pSite, hdwp);
    if (!bHadPart)
        MakeRoomInAncestor(rectPane, hdwp);
    if (hdwp != NULL)
        ::EndDeferWindowPos(hdwp);
    return pBar;
}

void CVrxPBarContainer::MakeRoomInAncestor(const CRect& rectPart, HDWP& hdwp)
{
    const CVrxPBarContainer* pOnPath = this;
    CVrxPBarContainer* pAncestor = m_pParentContainer;
    while (pAncestor != nullptr && (pAncestor->m_pSlider == nullptr || pAncestor->m_pSlider->IsDefault() ||
                                    !IsSideFilled(pAncestor, pAncestor->m_pFirstContainer != pOnPath)))
    {
        pOnPath = pAncestor;
        pAncestor = pAncestor->m_pParentContainer;
    }
    if (pAncestor == nullptr)
        return;
    const BOOL bOnFirst = pAncestor->m_pFirstContainer == pOnPath;
    const BOOL bAlongY = pAncestor->IsSplitAlongY();
    const int nRoom = Extent(rectPart, bAlongY) + pAncestor->m_pSlider->GetThickness();
    pAncestor->ResizeSide(bOnFirst ? nRoom : -nRoom, !bOnFirst, hdwp);
    CWnd* pSite = m_pManager != nullptr ? m_pManager->GetDockSite() : nullptr;
    CRect rectSlider = NodeRectInSite(pAncestor, pSite);
    const int nThickness = pAncestor->m_pSlider->GetThickness();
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

    HDWP hdwp = ::BeginDeferWindowPos(10);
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
    if (hdwp != NULL)
        ::EndDeferWindowPos(hdwp);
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
