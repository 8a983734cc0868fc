// How a container node divides its rectangle between its sides and its
// slider, and how a slider drag or a removed pane changes that.

#include "docking/containers/CVrxPBarContainer.h"

#include "docking/CVrxPDockingControlBar.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/moves/CVrxPWindowMoveBatch.h"

#include <algorithm>

namespace
{
// The coordinates of a rectangle along the split (y for a horizontal
// slider, x for a vertical one).
struct SplitAxis
{
    BOOL alongY;

    // The overloads returning a reference let a caller move an edge of a rectangle in place; the
    // const ones only read it.
    LONG& Near(CRect& rect) const { return alongY ? rect.top : rect.left; }
    LONG& Far(CRect& rect) const { return alongY ? rect.bottom : rect.right; }
    int Near(const CRect& rect) const { return alongY ? rect.top : rect.left; }
    int Far(const CRect& rect) const { return alongY ? rect.bottom : rect.right; }
    int Extent(const CRect& rect) const { return alongY ? rect.Height() : rect.Width(); }
    int Extent(CSize size) const { return alongY ? size.cy : size.cx; }
};

// The bounds of both rectangles. A part squeezed to no width or height
// still marks where it lies: it is not left out as an empty rectangle is.
void Unite(CRect& rectUnion, const CRect& rect, BOOL& bAny)
{
    if (!bAny)
        rectUnion = rect;
    else
        rectUnion.SetRect(std::min(rectUnion.left, rect.left), std::min(rectUnion.top, rect.top),
                          std::max(rectUnion.right, rect.right), std::max(rectUnion.bottom, rect.bottom));
    bAny = TRUE;
}

// A share of 0 or 100 would leave one side without any extent, so it is replaced by an even split,
// as is a value outside that range.
int ShareOrHalf(int nShare)
{
    return nShare <= 0 || nShare >= 100 ? 50 : nShare;
}
} // namespace

// Without a slider, for instance after Copy has taken it away, the orientation saved at that time
// still tells how the sides lie.
BOOL CVrxPBarContainer::IsSplitAlongY() const
{
    return m_pSlider != nullptr ? m_pSlider->IsAlignedHorizontally() : m_bSavedHorizontal;
}

void CVrxPBarContainer::GetWindowRect(CRect& rect, BOOL bIncludeHidden) const
{
    // Stays empty when no pane or child counts. bIncludeHidden applies to panes and children only;
    // a hidden slider is left out either way.
    rect.SetRectEmpty();
    BOOL bAny = FALSE;
    for (const CVrxPDockingControlBar* pBar : {m_pBarFirst, m_pBarSecond})
    {
        if (pBar == nullptr || (!bIncludeHidden && !IsPaneShown(pBar)))
            continue;
        CRect rectBar;
        pBar->GetWindowRect(&rectBar);
        Unite(rect, rectBar, bAny);
    }
    for (const CVrxPBarContainer* pChild : {m_pFirstContainer, m_pSecondContainer})
    {
        if (pChild == nullptr || (!bIncludeHidden && !pChild->IsVisible()))
            continue;
        CRect rectChild;
        pChild->GetWindowRect(rectChild, bIncludeHidden);
        Unite(rect, rectChild, bAny);
    }
    // The slider between two shown sides belongs to the node too.
    if (bAny && m_pSlider != nullptr && !m_pSlider->IsDefault() && (m_pSlider->GetStyle() & WS_VISIBLE) != 0)
    {
        CRect rectSlider;
        m_pSlider->GetWindowRect(&rectSlider);
        Unite(rect, rectSlider, bAny);
    }
}

// The hidden pane counts with what shows: a pane hidden earlier may lie
// where the layout no longer is, and its room went to the others already.
void CVrxPBarContainer::OnPaneHidden(CVrxPDockingControlBar* pBar, BOOL bDone)
{
    if (bDone)
        return;
    // With nothing left to show here, the room can only be used further up, so the call climbs
    // until a node still shows something or the root is passed.
    if (!IsVisible())
    {
        if (m_pParentContainer != nullptr)
            m_pParentContainer->OnPaneHidden(pBar, FALSE);
        return;
    }
    CRect rect;
    GetWindowRect(rect, FALSE);
    if (pBar != nullptr && pBar->GetSafeHwnd() != NULL)
    {
        CRect rectPane;
        pBar->GetWindowRect(&rectPane);
        // TRUE because the node is visible, so rect already holds a part that the pane's rectangle
        // must extend and not replace.
        BOOL bAny = TRUE;
        Unite(rect, rectPane, bAny);
    }
    CVrxPWindowMoveBatch batch(10);
    HDWP hdwp = batch.GetHandle();
    // With the pane's side now empty, the layout gives all of rect to the side that still shows.
    // If both sides still show something, the rectangle is divided between them as usual.
    ResizeContainer(rect, hdwp, TRUE);
    batch.Apply(hdwp);
}

CSize CVrxPBarContainer::SideMinSize(BOOL bFirst) const
{
    CSize size(0, 0);
    const CVrxPDockingControlBar* pBar = GetPane(bFirst);
    // Hidden parts need no room and count as zero. Should a side show both a pane and a child, it
    // needs the larger of the two in each direction, since they share one rectangle.
    if (IsPaneShown(pBar))
        size = pBar->GetMinimumSize();
    const CVrxPBarContainer* pChild = GetChild(bFirst);
    if (IsChildShown(pChild))
    {
        CSize sizeChild;
        pChild->GetMinSize(sizeChild);
        size.cx = std::max(size.cx, sizeChild.cx);
        size.cy = std::max(size.cy, sizeChild.cy);
    }
    return size;
}

void CVrxPBarContainer::GetMinSizeFirst(CSize& size) const
{
    size = SideMinSize(TRUE);
}

void CVrxPBarContainer::GetMinSizeSecond(CSize& size) const
{
    size = SideMinSize(FALSE);
}

// Minimum sizes add up along the split and take the larger value across it. Sides of 100 x 50 and
// 80 x 60 with a slider 4 thick need 184 x 60 beside each other and 100 x 114 one above the other.
// Without a shown slider the sides are not taken as divided, and the larger value counts both
// ways.
void CVrxPBarContainer::GetMinSize(CSize& size) const
{
    const CSize first = SideMinSize(TRUE);
    const CSize second = SideMinSize(FALSE);
    const BOOL bSplit = m_pSlider != nullptr && (m_pSlider->GetStyle() & WS_VISIBLE) != 0;
    if (!bSplit)
    {
        size = CSize(std::max(first.cx, second.cx), std::max(first.cy, second.cy));
        return;
    }
    const int nThickness = m_pSlider->GetThickness();
    if (m_pSlider->IsAlignedHorizontally())
        size = CSize(std::max(first.cx, second.cx), first.cy + second.cy + nThickness);
    else
        size = CSize(first.cx + second.cx + nThickness, std::max(first.cy, second.cy));
}

// The largest step among the parts, hidden ones included; -1 when the node has none.
int CVrxPBarContainer::GetResizeStep() const
{
    int nStep = -1;
    for (const CVrxPDockingControlBar* pBar : {m_pBarFirst, m_pBarSecond})
        if (pBar != nullptr)
            nStep = std::max(nStep, pBar->GetResizeStep());
    for (const CVrxPBarContainer* pChild : {m_pFirstContainer, m_pSecondContainer})
        if (pChild != nullptr)
            nStep = std::max(nStep, pChild->GetResizeStep());
    return nStep;
}

CRect CVrxPBarContainer::SideRect(BOOL bFirst) const
{
    CRect rect;
    const CVrxPDockingControlBar* pBar = GetPane(bFirst);
    const CVrxPBarContainer* pChild = GetChild(bFirst);
    if (IsPaneShown(pBar))
        pBar->GetWindowRect(&rect);
    else if (IsChildShown(pChild))
        pChild->GetWindowRect(rect, FALSE);
    return rect;
}

int CVrxPBarContainer::StoredShare(BOOL bFirst) const
{
    if (const CVrxPDockingControlBar* pBar = GetPane(bFirst))
        return ShareOrHalf(pBar->GetContainerPercent());
    // A child's m_nPercent is its share of this node, not the division between the child's own
    // sides.
    if (const CVrxPBarContainer* pChild = GetChild(bFirst))
        return ShareOrHalf(pChild->m_nPercent);
    return 50;
}

void CVrxPBarContainer::PlaceSide(BOOL bFirst, const CRect& rectScreen, HDWP& hdwp, BOOL bRepaint, int nPercent,
                                  BOOL bFromPass)
{
    CVrxPDockingControlBar* pBar = GetPane(bFirst);
    if (IsPaneShown(pBar))
    {
        // The layout works in screen coordinates, but a child window is positioned in its parent's
        // client coordinates.
        CRect rectClient = rectScreen;
        if (CWnd* pSite = pBar->GetParent())
            pSite->ScreenToClient(&rectClient);
        // The handle is replaced by what the call returns, because deferring a move may reallocate
        // the batch and make the old handle invalid.
        hdwp = pBar->MoveBarWindow(rectClient, bRepaint, hdwp);
        // A negative nPercent means that the share stored for this side is to be left as it is.
        if (nPercent >= 0)
            pBar->SetContainerPercent(nPercent);
    }
    CVrxPBarContainer* pChild = GetChild(bFirst);
    if (IsChildShown(pChild))
    {
        // LayoutFromPass uses the child's m_pass, which is current only if ReadPassRects has just
        // run from a node above. ResizeBySlider starts no such pass, so there the child has to
        // read its rectangles itself.
        if (bFromPass)
            pChild->LayoutFromPass(rectScreen, hdwp, bRepaint);
        else
            pChild->ResizeContainer(rectScreen, hdwp, bRepaint);
        if (nPercent >= 0)
            pChild->m_nPercent = nPercent;
    }
}

void CVrxPBarContainer::ReadPassRects()
{
    // Reset first, so that a side not shown in this pass keeps an empty rectangle and not one from
    // an earlier layout.
    m_pass = PassRects();
    BOOL bAny = FALSE;
    for (BOOL bFirst : {TRUE, FALSE})
    {
        CRect& rectSide = bFirst ? m_pass.first : m_pass.second;
        const CVrxPDockingControlBar* pBar = GetPane(bFirst);
        CVrxPBarContainer* pChild = GetChild(bFirst);
        if (IsPaneShown(pBar))
            pBar->GetWindowRect(&rectSide);
        else if (IsChildShown(pChild))
        {
            // The child fills its own m_pass before its node rectangle is used here; the same
            // values later serve its LayoutFromPass.
            pChild->ReadPassRects();
            rectSide = pChild->m_pass.node;
        }
        else
            continue;
        Unite(m_pass.node, rectSide, bAny);
    }
    if (bAny && m_pSlider != nullptr && !m_pSlider->IsDefault() && (m_pSlider->GetStyle() & WS_VISIBLE) != 0)
    {
        CRect rectSlider;
        m_pSlider->GetWindowRect(&rectSlider);
        Unite(m_pass.node, rectSlider, bAny);
    }
}

void CVrxPBarContainer::ResizeContainer(const CRect& rectScreen, HDWP& hdwp, BOOL bRepaint)
{
    // The whole subtree is read before the first window is moved, so the old border positions are
    // not mixed with new ones.
    ReadPassRects();
    LayoutFromPass(rectScreen, hdwp, bRepaint);
}

// Finds the present border, shifts it by the node's movement and by a part of its growth or
// shrinkage, then places first side, second side and slider around it. Needs an m_pass filled by
// ReadPassRects in the same pass.
void CVrxPBarContainer::LayoutFromPass(const CRect& rectScreen, HDWP& hdwp, BOOL bRepaint)
{
    const BOOL bFirstEmpty = IsFirstSideEmpty(TRUE);
    const BOOL bSecondEmpty = IsSecondSideEmpty(TRUE);
    if (bFirstEmpty || bSecondEmpty)
    {
        // A lone side gets the whole rectangle. Passing -1 keeps its stored share, which is needed
        // when the other side shows again.
        if (!bFirstEmpty || !bSecondEmpty)
            PlaceSide(bFirstEmpty ? FALSE : TRUE, rectScreen, hdwp, bRepaint, -1, TRUE);
        return;
    }

    const SplitAxis axis{IsSplitAlongY()};
    const CRect rectCurrent = m_pass.node;
    const CRect rectFirst = m_pass.first;
    const CRect rectSecond = m_pass.second;
    const int nCurrent = axis.Extent(rectCurrent);

    // Where the border lies now; when the sides do not show their shares
    // (one fills the node, or one was never laid out) the stored shares
    // give it.
    const int nThickness = m_pSlider != nullptr ? m_pSlider->GetThickness() : 0;
    // Normally the first side's far edge is the border. Sides that together exceed the node's
    // extent overlap, so that edge cannot be relied on and is worked out again below.
    int nSplit = axis.Far(rectFirst);
    int nShareFromStore = -1;
    if (nCurrent < axis.Extent(rectFirst) + axis.Extent(rectSecond) || rectFirst.IsRectEmpty() ||
        rectSecond.IsRectEmpty())
    {
        // A side coming back (shown again, or docked back at its place)
        // still has the rectangle it left: where it fits, the border goes
        // back exactly there, which a share in whole percent cannot say. A
        // side of no extent has no such rectangle.
        if (axis.Extent(rectFirst) >= nCurrent)
        {
            // The first side fills the node, so the second side's share decides: with 400 pixels
            // from 0 and a share of 30, the border goes to 400 - 120 = 280 and the first side's
            // share is 70.
            const int nShare = StoredShare(FALSE);
            nSplit = axis.Near(rectFirst) + nCurrent - nCurrent * nShare / 100;
            nShareFromStore = 100 - nShare;
            if (axis.Extent(rectSecond) > 0 && axis.Far(rectSecond) == axis.Far(rectCurrent) &&
                axis.Near(rectSecond) - nThickness > axis.Near(rectCurrent))
            {
                // The second side still ends at the node's far edge, so its old place is used: if
                // it starts at 304 and the slider is 4 thick, the border goes to 300, not 280. The
                // -1 lets the share follow from that border.
                nSplit = axis.Near(rectSecond) - nThickness;
                nShareFromStore = -1;
            }
        }
        else if (axis.Extent(rectSecond) >= nCurrent)
        {
            // The mirrored case: the second side fills the node, and the first side's stored
            // share, or its old rectangle at the near edge, gives the border.
            const int nShare = StoredShare(TRUE);
            nSplit = axis.Near(rectFirst) + nCurrent * nShare / 100;
            nShareFromStore = nShare;
            if (axis.Extent(rectFirst) > 0 && axis.Near(rectFirst) == axis.Near(rectCurrent) &&
                axis.Far(rectFirst) + nThickness < axis.Far(rectCurrent))
            {
                nSplit = axis.Far(rectFirst);
                nShareFromStore = -1;
            }
        }
        else if (axis.alongY)
            nShareFromStore = 50;
    }

    // A node of no extent has no share to keep: half each.
    double dShare = nCurrent > 0 ? double(nSplit - axis.Near(rectFirst)) / nCurrent * 100.0 : 50.0;
    // A border at either end would give one side all of a size change and store a share of 0 for
    // the other, so it counts as an even split.
    if (dShare == 0.0 || dShare == 100.0)
        dShare = 50.0;
    // A change in extent moves the border by the first side's share when shrinking and by the rest
    // of 100 when growing. With a share of 30, 100 pixels less move it back by 30, and 100 pixels
    // more move it on by 70. At an unchanged extent a share taken from the store only affects the
    // percentages saved below; the border stays where it was found.
    const int nGrowth = axis.Extent(rectScreen) - nCurrent;
    int nShift = 0;
    if (nGrowth > 0)
        nShift = int((100.0 - dShare) * nGrowth / 100.0);
    else if (nGrowth < 0)
        nShift = int(dShare * nGrowth / 100.0);
    else if (nShareFromStore != -1)
        dShare = nShareFromStore;

    // The middle term carries the border along when the node itself moves: a node going from 100
    // to 150 takes a border at 300 to 350 before nShift is added.
    int nNewSplit = nSplit + (axis.Near(rectScreen) - axis.Near(rectFirst)) + nShift;
    // Both sides and the slider stay inside the node however it shrank.
    nNewSplit = std::max(axis.Near(rectScreen), std::min(nNewSplit, axis.Far(rectScreen) - nThickness));
    nNewSplit = std::max(nNewSplit, axis.Near(rectScreen));

    CRect rectFirstNew = rectScreen;
    axis.Far(rectFirstNew) = nNewSplit;
    CRect rectSlider = rectScreen;
    axis.Near(rectSlider) = nNewSplit;
    // Cut at the node's far edge, so a node narrower than the slider leaves the second side with
    // no extent but not an inverted rectangle.
    axis.Far(rectSlider) = std::min(nNewSplit + nThickness, axis.Far(rectScreen));
    CRect rectSecondNew = rectScreen;
    axis.Near(rectSecondNew) = axis.Far(rectSlider);

    // The fraction is dropped and the second side gets the remainder, so the two always add up to
    // 100: 33.7 is stored as 33 and 67.
    const int nPercent = int(dShare);
    PlaceSide(TRUE, rectFirstNew, hdwp, bRepaint, nPercent, TRUE);
    PlaceSide(FALSE, rectSecondNew, hdwp, bRepaint, 100 - nPercent, TRUE);
    if (m_pSlider != nullptr && (m_pSlider->GetStyle() & WS_VISIBLE) != 0)
    {
        CRect rectClient = rectSlider;
        if (CWnd* pSite = m_pSlider->GetParent())
            pSite->ScreenToClient(&rectClient);
        hdwp = m_pSlider->MoveBarWindow(rectClient, TRUE, hdwp);
    }
}

// Moves the two sides only; the slider window and the shares stored for these sides are left
// alone. A side that is not shown sets no limit. With a first side 120 wide and a minimum of 100,
// a delta of -50 becomes -20; at 80 wide it becomes 0, since the side may not shrink further.
int CVrxPBarContainer::ResizeBySlider(int nDelta, HDWP& hdwp)
{
    const SplitAxis axis{IsSplitAlongY()};
    const BOOL bFirstShown = !IsFirstSideEmpty(TRUE);
    const BOOL bSecondShown = !IsSecondSideEmpty(TRUE);
    CRect rectFirst = SideRect(TRUE);
    CRect rectSecond = SideRect(FALSE);
    // Both sides move their edge at the slider by the same amount, so they
    // stay touching; neither is made smaller than its minimum (a side
    // already below it only grows).
    if (nDelta < 0 && bFirstShown)
        nDelta = std::max(nDelta, std::min(0, axis.Extent(SideMinSize(TRUE)) - axis.Extent(rectFirst)));
    if (nDelta > 0 && bSecondShown)
        nDelta = std::min(nDelta, std::max(0, axis.Extent(rectSecond) - axis.Extent(SideMinSize(FALSE))));
    if (nDelta == 0)
        return 0;
    if (bFirstShown)
    {
        axis.Far(rectFirst) += nDelta;
        PlaceSide(TRUE, rectFirst, hdwp, TRUE, -1, FALSE);
    }
    if (bSecondShown)
    {
        axis.Near(rectSecond) += nDelta;
        PlaceSide(FALSE, rectSecond, hdwp, TRUE, -1, FALSE);
    }
    return nDelta;
}

// Takes the shares from where the windows lie now, for this node and the children on its shown
// sides. The ratio is measured against the whole node with its slider: 200 of 404 pixels gives 49
// for the first side and 51 for the second.
void CVrxPBarContainer::StorePercentages()
{
    const BOOL bFirstShown = !IsFirstSideEmpty(TRUE);
    const BOOL bSecondShown = !IsSecondSideEmpty(TRUE);
    if (!bFirstShown && !bSecondShown)
        return;
    int nPercent = 100;
    if (bFirstShown && bSecondShown)
    {
        const SplitAxis axis{IsSplitAlongY()};
        CRect rectNode;
        GetWindowRect(rectNode, FALSE);
        const CRect rectFirst = SideRect(TRUE);
        const CRect rectSecond = SideRect(FALSE);
        const int nExtent = axis.Extent(rectNode);
        const double dRatio = nExtent > 0 ? double(axis.Extent(rectFirst)) / nExtent * 100.0 : 50.0;
        double dShare = dRatio;
        if (axis.Extent(rectFirst) + axis.Extent(rectSecond) > nExtent)
        {
            // Overlapping sides have not been laid out together yet, so their extents say nothing
            // about the split. If one fills the node, the share stored for the other is used, as
            // in LayoutFromPass.
            if (axis.Extent(rectFirst) >= nExtent)
                dShare = 100 - StoredShare(FALSE);
            else if (axis.Extent(rectSecond) >= nExtent)
                dShare = StoredShare(TRUE);
            else if (axis.alongY)
                dShare = 50;
        }
        nPercent = int(dShare);
    }
    for (BOOL bFirst : {TRUE, FALSE})
    {
        if (bFirst ? !bFirstShown : !bSecondShown)
            continue;
        // A side showing alone stores 100, which StoredShare later reads as 50.
        const int nSide = bFirstShown && bSecondShown ? (bFirst ? nPercent : 100 - nPercent) : 100;
        if (CVrxPDockingControlBar* pBar = GetPane(bFirst))
            pBar->SetContainerPercent(nSide);
        if (CVrxPBarContainer* pChild = GetChild(bFirst))
        {
            pChild->StorePercentages();
            pChild->m_nPercent = nSide;
        }
    }
}

int CVrxPBarContainer::FirstShare() const
{
    // Hidden parts count as present here, so 0 is returned only for a side that holds nothing at
    // all; a merely hidden side is handled next.
    if (IsFirstSideEmpty(FALSE) || IsSecondSideEmpty(FALSE))
        return 0;
    // A hidden side comes back with the share it stored.
    if (IsFirstSideEmpty(TRUE) || IsSecondSideEmpty(TRUE))
        return StoredShare(TRUE) * 10;
    const SplitAxis axis{IsSplitAlongY()};
    const int nFirst = axis.Extent(SideRect(TRUE));
    const int nBoth = nFirst + axis.Extent(SideRect(FALSE));
    // The slider's thickness is left out, unlike in StorePercentages: two sides of 200 pixels give
    // exactly 500.
    return nBoth > 0 ? nFirst * 1000 / nBoth : 0;
}

// Counterpart of FirstShare. A value of 0 or less, or of 1000 or more, changes nothing, so the 0
// that FirstShare returns for a missing side can be passed back without harm.
void CVrxPBarContainer::SetFirstShare(int nPerMille)
{
    // The default slider holds the whole site, not a split.
    if (m_pSlider == nullptr || m_pSlider->IsDefault() || nPerMille <= 0 || nPerMille >= 1000 ||
        IsFirstSideEmpty(TRUE) || IsSecondSideEmpty(TRUE))
        return;
    const SplitAxis axis{IsSplitAlongY()};
    const int nFirst = axis.Extent(SideRect(TRUE));
    const int nBoth = nFirst + axis.Extent(SideRect(FALSE));
    // Adding 500 rounds to the nearest pixel and makes up for the fraction FirstShare drops: 100
    // of 300 pixels reads as 333, and 333 gives 100 again, where plain division would give 99.
    const int nDistance = (nBoth * nPerMille + 500) / 1000 - nFirst;
    // Only the component along the split is set. If the border already lies there, the slider
    // stays put and just the percentages are brought up to date.
    if (nDistance != 0)
        m_pSlider->MoveSlider(axis.alongY ? CSize(0, nDistance) : CSize(nDistance, 0));
    else
        StorePercentages();
}
