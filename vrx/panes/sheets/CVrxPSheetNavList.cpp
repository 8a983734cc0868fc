/*
 * Draws the sheet's page list and tracks the line under the pointer. Mouse moves and leaving
 * update m_nHot, then repaint the affected lines; DrawItem reads it together with the sheet's
 * active page to choose the look. Each line's item data must hold its page pointer.
 */
#include "panes/sheets/CVrxPSheetNavList.h"

#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"
#include "panes/sheets/CVrxPPropertySheet.h"
#include "themes/CVrxPVisualManager.h"

BEGIN_MESSAGE_MAP(CVrxPSheetNavList, CListBox)
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
END_MESSAGE_MAP()

void CVrxPSheetNavList::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    // A text height of 15 gives lines of 27.
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(VrxPGlobals().textHeight + lineSpacing);
}

void CVrxPSheetNavList::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const int nLine = static_cast<int>(lpDrawItemStruct->itemID);
    // An empty list can ask for drawing with item -1, which has no label or page.
    if (nLine < 0)
        return;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect rect(lpDrawItemStruct->rcItem);
    pDC->FillRect(&rect, &VrxPGlobals().brushWindow);
    pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(&VrxPGlobals().fontRegular);
    const CPropertyPage* pPage = reinterpret_cast<const CPropertyPage*>(GetItemData(nLine));
    const BOOL bActive = pPage != nullptr && pPage == m_pSheet->GetActivePage();
    // The value -1 marks that no colour was chosen, and the normal window text colour is used.
    COLORREF text = static_cast<COLORREF>(-1);
    if (nLine == m_nHot || bActive)
        text = CVrxPVisualManager::Instance()->PaintSheetListItem(pDC, m_pSheet, rect, nLine == m_nHot, bActive);
    pDC->SetTextColor(text == static_cast<COLORREF>(-1) ? VrxPGlobals().colorWindowText : text);
    CString label;
    GetText(nLine, label);
    CRect rectLabel = rect;
    rectLabel.DeflateRect(labelMargin, 0);
    pDC->DrawText(label, &rectLabel, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    pDC->SelectObject(pOldFont);
}

void CVrxPSheetNavList::OnMouseMove(UINT nFlags, CPoint point)
{
    CListBox::OnMouseMove(nFlags, point);
    // ItemFromPoint gives the nearest line even for a point beyond the last one; only bOutside
    // tells the two apart.
    BOOL bOutside = TRUE;
    const int nLine = static_cast<int>(ItemFromPoint(point, bOutside));
    const int nHot = bOutside ? -1 : nLine;
    if (!m_bTrackingLeave)
    {
        // One request yields one leave message, so it is made again only after that arrives or if
        // the request failed.
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, 0};
        m_bTrackingLeave = ::TrackMouseEvent(&track);
    }
    if (nHot == m_nHot)
        return;
    const int nOld = m_nHot;
    // Must change before the redraws, since UpdateWindow paints at once and DrawItem reads it.
    m_nHot = nHot;
    RedrawLine(nOld);
    RedrawLine(nHot);
    UpdateWindow();
}

LRESULT CVrxPSheetNavList::OnMouseLeave(WPARAM, LPARAM)
{
    m_bTrackingLeave = FALSE;
    if (m_nHot >= 0)
    {
        const int nOld = m_nHot;
        m_nHot = -1;
        RedrawLine(nOld);
        UpdateWindow();
    }
    return 0;
}

void CVrxPSheetNavList::RedrawLine(int nLine)
{
    CRect rect;
    // Line -1, meaning no hot line, and lines that no longer exist are skipped.
    if (nLine >= 0 && GetItemRect(nLine, &rect) != LB_ERR)
        InvalidateRect(&rect);
}
