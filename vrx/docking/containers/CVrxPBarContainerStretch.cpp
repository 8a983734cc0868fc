// How one edge of a container node moves when the whole docked area grows
// or shrinks there, and how one side's edge at the slider moves.

#include "docking/containers/CVrxPBarContainer.h"

#include "app/CWinThread.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/containers/CVrxPSlider.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// The edge a stretch moves: the right or bottom one at the far edge, the
// left or top one otherwise.
LONG& MovedEdge(CRect& rect, BOOL bAlongX, BOOL bAtFarEdge)
{
    if (bAlongX)
        return bAtFarEdge ? rect.right : rect.left;
    return bAtFarEdge ? rect.bottom : rect.top;
}

// The part of nOffset that leaves nSize no smaller than nMinimum, for an
// edge whose move by nOffset changes the size by nOffset (far edge) or by
// -nOffset (near edge). Growing is never held back, even while the size
// is still below the minimum.
int ClampEdgeOffset(int nOffset, int nSize, int nMinimum, BOOL bAtFarEdge)
{
    const int nChange = bAtFarEdge ? nOffset : -nOffset;
    if (nChange >= 0 || nSize + nChange >= nMinimum)
        return nOffset;
    const int nRoom = std::max(0, nSize - nMinimum);
    return nOffset < 0 ? -nRoom : nRoom;
}
} // namespace

void CVrxPBarContainer::ClampOffset(CSize& offset, int dx, int dy, BOOL bAtFarEdge)
{
    CRect rect;
    GetWindowRect(rect, FALSE);
    CSize minimum;
    GetMinSize(minimum);
    offset.cx = ClampEdgeOffset(dx, rect.Width(), minimum.cx, bAtFarEdge);
    offset.cy = ClampEdgeOffset(dy, rect.Height(), minimum.cy, bAtFarEdge);
}

int CVrxPBarContainer::ClampPartDelta(int nDelta, CVrxPDockingControlBar* pBar, CVrxPBarContainer* pChild,
                                      BOOL bAtFarEdge)
{
    const BOOL bAlongX = !IsSplitAlongY();
    if (pBar != nullptr)
    {
        CRect rect;
        pBar->GetWindowRect(&rect);
        MovedEdge(rect, bAlongX, bAtFarEdge) += nDelta;
        const CSize change = pBar->GetSizeChange(rect);
        const int nChange = bAlongX ? change.cx : change.cy;
        return bAtFarEdge ? nChange : -nChange;
    }
    if (pChild != nullptr)
    {
        CSize offset;
        pChild->ClampOffset(offset, bAlongX ? nDelta : 0, bAlongX ? 0 : nDelta, bAtFarEdge);
        return bAlongX ? offset.cx : offset.cy;
    }
    return nDelta;
}

void CVrxPBarContainer::StretchPart(int nDelta, CVrxPDockingControlBar* pBar, CVrxPBarContainer* pChild,
                                    BOOL bAlongX, BOOL bAtFarEdge, HDWP& hdwp)
{
    if (pBar != nullptr)
    {
        CRect rect;
        pBar->GetWindowRect(&rect);
        MovedEdge(rect, bAlongX, bAtFarEdge) += nDelta;
        // The delta was clamped to the minimum sizes already; a pane a
        // layout squeezed below its minimum must not spring back over its
        // neighbours.
        pBar->ResizeToRect(rect, TRUE);
    }
    else if (pChild != nullptr)
        pChild->StretchContainer(nDelta, bAlongX, bAtFarEdge, TRUE, hdwp);
}

int CVrxPBarContainer::StretchContainer(int nDelta, BOOL bAlongX, BOOL bAtFarEdge, BOOL bMoveSlider, HDWP& hdwp)
{
    CWnd* pMain = AfxGetMainWnd();
    if (bAlongX && pMain != nullptr && pMain->GetSafeHwnd() != NULL && (pMain->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        nDelta = -nDelta;
    CSize offset;
    ClampOffset(offset, bAlongX ? nDelta : 0, bAlongX ? 0 : nDelta, bAtFarEdge);
    nDelta = bAlongX ? offset.cx : offset.cy;
    if (nDelta == 0)
        return 0;

    // A node showing one side only is no split: that side takes it all.
    const BOOL bAcrossSplit = m_pSlider != nullptr && !m_pSlider->IsDefault() &&
                              (m_pSlider->GetStyle() & WS_VISIBLE) != 0 && IsSplitAlongY() != bAlongX;
    if (bAcrossSplit)
    {
        const int nFirst = ClampPartDelta(nDelta, m_pBarFirst, m_pFirstContainer, bAtFarEdge);
        const int nSecond = ClampPartDelta(nDelta, m_pBarSecond, m_pSecondContainer, bAtFarEdge);
        if (bMoveSlider)
        {
            // Sides that can both follow share the change; otherwise the
            // slider goes the whole way.
            const int nHalf = std::abs(nFirst) / 2 + 1;
            const int nMove = nFirst == nSecond ? (nDelta < 0 ? -nHalf : nHalf) : nDelta;
            m_pSlider->MoveSlider(bAlongX ? CSize(nMove, 0) : CSize(0, nMove));
        }
        if (bAtFarEdge)
            StretchPart(nDelta, m_pBarSecond, m_pSecondContainer, bAlongX, bAtFarEdge, hdwp);
        else
            StretchPart(nDelta, m_pBarFirst, m_pFirstContainer, bAlongX, bAtFarEdge, hdwp);
        return nDelta;
    }

    StretchPart(nDelta, m_pBarFirst, m_pFirstContainer, bAlongX, bAtFarEdge, hdwp);
    StretchPart(nDelta, m_pBarSecond, m_pSecondContainer, bAlongX, bAtFarEdge, hdwp);
    if (bMoveSlider && m_pSlider != nullptr && !m_pSlider->IsDefault() && (m_pSlider->GetStyle() & WS_VISIBLE) != 0)
    {
        CRect rect;
        m_pSlider->GetWindowRect(&rect);
        MovedEdge(rect, bAlongX, bAtFarEdge) += nDelta;
        if (CWnd* pSite = m_pSlider->GetParent())
            pSite->ScreenToClient(&rect);
        hdwp = m_pSlider->MoveBarWindow(rect, FALSE, hdwp);
    }
    return nDelta;
}

void CVrxPBarContainer::ResizeSide(int nDelta, BOOL bFirstSide, HDWP& hdwp)
{
    if (m_pSlider == nullptr || (bFirstSide ? IsFirstSideEmpty(FALSE) : IsSecondSideEmpty(FALSE)))
        return;
    const BOOL bAlongY = IsSplitAlongY();
    CVrxPBarContainer* pChild = GetChild(bFirstSide);
    CVrxPDockingControlBar* pBar = GetPane(bFirstSide);
    CRect rect;
    CSize minimum;
    if (pChild != nullptr)
    {
        pChild->GetWindowRect(rect, FALSE);
        pChild->GetMinSize(minimum);
    }
    else
    {
        pBar->GetWindowRect(&rect);
        minimum = pBar->GetMinimumSize();
    }
    const int nMinimum = bAlongY ? minimum.cy : minimum.cx;
    // The first side's edge at the slider is its far one, the second's its
    // near one.
    LONG& edge = MovedEdge(rect, !bAlongY, bFirstSide);
    edge += ClampEdgeOffset(nDelta, bAlongY ? rect.Height() : rect.Width(), nMinimum, bFirstSide);
    if (pChild != nullptr)
        pChild->ResizeContainer(rect, hdwp, FALSE);
    else
    {
        if (CWnd* pSite = pBar->GetParent())
            pSite->ScreenToClient(&rect);
        hdwp = pBar->MoveBarWindow(rect, FALSE, hdwp);
    }
}
