/*
 * Shifts a layout subtree without resizing it, and hands its shown windows to a parallel tree and
 * back. Copy makes a matching node for each node of the subtree and moves shown panes and sliders
 * across, while hidden ones stay behind. TakeBackFrom relies on the source having kept its child
 * nodes: it walks both trees side by side and empties the copy as it goes.
 */
#include "docking/containers/CVrxPBarContainer.h"

#include "docking/CVrxPDockingControlBar.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/containers/CVrxPSlider.h"

namespace
{
// Tests the window's own WS_VISIBLE bit, so a pane counts as shown even while a parent window is
// hidden.
BOOL IsWindowShown(const CWnd* pWnd)
{
    return pWnd != nullptr && pWnd->GetSafeHwnd() != NULL && (pWnd->GetStyle() & WS_VISIBLE) != 0;
}

void MoveWindowTo(CWnd* pWnd, int x, int y)
{
    if (pWnd != nullptr && pWnd->GetSafeHwnd() != NULL)
        pWnd->SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
} // namespace

CSize CVrxPBarContainer::SideExtent(BOOL bFirst) const
{
    CRect rect;
    if (const CVrxPDockingControlBar* pBar = GetPane(bFirst); pBar != nullptr && pBar->GetSafeHwnd() != NULL)
        pBar->GetWindowRect(&rect);
    else if (const CVrxPBarContainer* pChild = GetChild(bFirst))
        pChild->GetWindowRect(rect, TRUE);
    return rect.Size();
}

void CVrxPBarContainer::MoveTo(int x, int y)
{
    MoveWindowTo(m_pBarFirst, x, y);
    if (m_pFirstContainer != nullptr)
        m_pFirstContainer->MoveTo(x, y);
    // The second side starts where the first side and the slider end: with x = 10, a first side
    // 200 wide and a slider 4 thick, the slider goes to 210 and the second side to 214.
    const BOOL bAlongY = IsSplitAlongY();
    const CSize first = SideExtent(TRUE);
    int xNext = x;
    int yNext = y;
    (bAlongY ? yNext : xNext) += bAlongY ? first.cy : first.cx;
    if (m_pSlider != nullptr)
    {
        MoveWindowTo(m_pSlider, xNext, yNext);
        (bAlongY ? yNext : xNext) += m_pSlider->GetThickness();
    }
    MoveWindowTo(m_pBarSecond, xNext, yNext);
    if (m_pSecondContainer != nullptr)
        m_pSecondContainer->MoveTo(xNext, yNext);
}

CVrxPBarContainer* CVrxPBarContainer::Copy(CVrxPBarContainer* pParent)
{
    CVrxPBarContainer* pCopy = m_pManager != nullptr ? m_pManager->NewContainer() : new CVrxPBarContainer;
    pCopy->m_pManager = m_pManager;
    pCopy->m_nPercent = m_nPercent;
    pCopy->m_pParentContainer = pParent;
    // Shown panes travel with the copy; hidden ones keep their place here
    // for a later return.
    for (const BOOL bFirst : {TRUE, FALSE})
    {
        CVrxPDockingControlBar*& pHere = bFirst ? m_pBarFirst : m_pBarSecond;
        if (IsWindowShown(pHere))
        {
            pCopy->SetPane(pHere, bFirst);
            pHere = nullptr;
        }
        // Children are copied even when they hold nothing shown, so that both trees keep the same
        // shape for TakeBackFrom.
        if (CVrxPBarContainer* pChild = GetChild(bFirst))
            pCopy->SetChild(pChild->Copy(pCopy), bFirst);
    }
    if (IsWindowShown(m_pSlider))
    {
        // Noted before the slider leaves: IsSplitAlongY falls back on the saved orientation once
        // m_pSlider is null.
        m_bSavedHorizontal = m_pSlider->IsAlignedHorizontally();
        m_dwSavedSliderStyle = m_pSlider->GetSliderStyle();
        m_pSlider->GetWindowRect(&m_rectSavedSlider);
        if (CWnd* pParentWnd = m_pSlider->GetParent())
            pParentWnd->ScreenToClient(&m_rectSavedSlider);
        pCopy->m_pSlider = m_pSlider;
        m_pSlider = nullptr;
    }
    pCopy->m_bSavedHorizontal = pCopy->m_pSlider != nullptr ? pCopy->m_pSlider->IsAlignedHorizontally()
                                                            : m_bSavedHorizontal;
    return pCopy;
}

void CVrxPBarContainer::TakeBackFrom(CVrxPBarContainer* pCopy)
{
    for (const BOOL bFirst : {TRUE, FALSE})
    {
        CVrxPDockingControlBar*& pThere = bFirst ? pCopy->m_pBarFirst : pCopy->m_pBarSecond;
        if (pThere != nullptr)
        {
            SetPane(pThere, bFirst);
            // Cleared so that the copy no longer refers to a pane this tree holds again.
            pThere = nullptr;
        }
        CVrxPBarContainer* pChild = GetChild(bFirst);
        if (pChild != nullptr && pCopy->GetChild(bFirst) != nullptr)
            pChild->TakeBackFrom(pCopy->GetChild(bFirst));
    }
    if (pCopy->m_pSlider != nullptr)
    {
        m_pSlider = pCopy->m_pSlider;
        pCopy->m_pSlider = nullptr;
    }
}
