// A toolbar and its sibling: two bars that the user may show on one dock
// row or on two.

#include "toolbars/CVrxPToolBar.h"

#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockBarRow.h"

void CVrxPToolBar::SetSiblingToolBar(CVrxPToolBar* pSibling, BOOL bThisMoves)
{
    m_pSibling = pSibling != this ? pSibling : nullptr;
    m_bThisMovesToSibling = bThisMoves;
}

BOOL CVrxPToolBar::IsSiblingOnSameDockSite() const
{
    return m_pSibling != nullptr && GetDockSite() != nullptr && GetDockSite() == m_pSibling->GetDockSite();
}

BOOL CVrxPToolBar::IsSiblingInSameRow() const
{
    return IsSiblingOnSameDockSite() && GetDockBarRow() != nullptr && GetDockBarRow() == m_pSibling->GetDockBarRow();
}

void CVrxPToolBar::JoinSiblingRow()
{
    if (!IsSiblingOnSameDockSite() || IsSiblingInSameRow())
        return;
    CVrxPToolBar* pMover = m_bThisMovesToSibling ? this : m_pSibling;
    CVrxPToolBar* pStaying = m_bThisMovesToSibling ? m_pSibling : this;
    CVrxPDockBar* pDockBar = GetDockSite();
    // Leaving its row removes the row when the mover was alone in it.
    pDockBar->RemoveBar(pMover);
    pDockBar->DockBarLeftOf(pMover, pStaying);
    pStaying->RequestHostLayout(NULL);
}

void CVrxPToolBar::SplitSiblingRow()
{
    if (!IsSiblingInSameRow())
        return;
    CVrxPToolBar* pMover = m_bThisMovesToSibling ? this : m_pSibling;
    CVrxPDockBar* pDockBar = GetDockSite();
    const CList<CVrxPDockBarRow*, CVrxPDockBarRow*>& rows = pDockBar->GetRows();
    POSITION pos = rows.Find(GetDockBarRow());
    rows.GetNext(pos);
    const BOOL bHorizontal = pDockBar->IsAlignedHorizontally();
    const CSize size = pMover->CalcBarSize(FALSE, bHorizontal);
    CVrxPDockBarRow* pNewRow =
        pDockBar->InsertRow(pos != NULL ? rows.GetAt(pos) : nullptr, bHorizontal ? size.cy : size.cx);
    if (pNewRow == nullptr)
        return;
    pDockBar->RemoveBar(pMover);
    // Docked at a place inside the new row, which the dock bar finds by it.
    const CRect rectRow = pNewRow->GetRowScreenRect();
    const CRect rectPlace(rectRow.TopLeft(), size);
    pDockBar->DockBar(pMover, dockAtRect, &rectPlace);
    pMover->RequestHostLayout(NULL);
}
