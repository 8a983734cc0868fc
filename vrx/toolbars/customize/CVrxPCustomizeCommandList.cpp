#include "toolbars/customize/CVrxPCustomizeCommandList.h"

#include "gdi/CDC.h"
#include "ole/COleDataSource.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPButtonDragSource.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

IMPLEMENT_DYNAMIC(CVrxPCustomizeCommandList, CListBox)

BEGIN_MESSAGE_MAP(CVrxPCustomizeCommandList, CListBox)
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CVrxPCustomizeCommandList::CVrxPCustomizeCommandList() : m_nItemHeight(0)
{
}

void CVrxPCustomizeCommandList::PreSubclassWindow()
{
    CListBox::PreSubclassWindow();
    m_nItemHeight = CVrxPToolBar::EffectiveMenuImageSize().cy + rowPadding;
}

int CVrxPCustomizeCommandList::MinimumRowHeight() const
{
    return m_nItemHeight > 0 ? m_nItemHeight : CVrxPToolBar::EffectiveMenuImageSize().cy + rowPadding;
}

CVrxPToolbarButton* CVrxPCustomizeCommandList::GetButton(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? static_cast<CVrxPToolbarButton*>(GetItemDataPtr(nIndex)) : nullptr;
}

void CVrxPCustomizeCommandList::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    const int nMinimum = MinimumRowHeight();
    if (static_cast<int>(lpMeasureItemStruct->itemHeight) < nMinimum)
        lpMeasureItemStruct->itemHeight = nMinimum;
}

// The button draws itself as a command row, under the row's own text (a
// path name or a customise name in place of the button's).
void CVrxPCustomizeCommandList::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const int nIndex = static_cast<int>(lpDrawItemStruct->itemID);
    CVrxPToolbarButton* pButton = GetButton(nIndex);
    if (pButton == nullptr)
        return;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect row = lpDrawItemStruct->rcItem;
    CString label;
    GetText(nIndex, label);
    const CString own = pButton->text;
    pButton->text = label;
    // A list that lost the focus keeps its selection unmarked.
    const UINT nSelected = ODS_SELECTED | ODS_FOCUS;
    const int nUsed = pButton->DrawInCommandList(pDC, row, (lpDrawItemStruct->itemState & nSelected) == nSelected);
    pButton->text = own;
    pButton->DrawCommandListPicture(pDC, row, nUsed);
}

BOOL CVrxPCustomizeCommandList::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    CVrxPVisualManager::Instance()->PaintCustomizeSelection(pDC, client, FALSE);
    return TRUE;
}

void CVrxPCustomizeCommandList::OnLButtonDown(UINT nFlags, CPoint point)
{
    Default();
    const int nSelected = GetCurSel();
    CRect row;
    if (nSelected < 0 || GetItemRect(nSelected, &row) == LB_ERR || !row.PtInRect(point))
        return;
    DragRow(nSelected, nFlags, point);
}

// The list's own tracking ends first: the drag loop takes the mouse.
void CVrxPCustomizeCommandList::DragRow(int nIndex, UINT nFlags, CPoint point)
{
    SendMessage(WM_LBUTTONUP, nFlags, MAKELPARAM(point.x, point.y));
    CVrxPToolbarButton* pButton = GetButton(nIndex);
    COleDataSource source;
    pButton->reserved = 1;
    const BOOL bPut = pButton->PutOnDataSource(source);
    pButton->reserved = 0;
    if (!bPut)
        return;
    CRect rectStart;
    GetItemRect(nIndex, &rectStart);
    ClientToScreen(&rectStart);
    CVrxPButtonDragSource& dragSource = CVrxPButtonDragSource::Shared();
    dragSource.dragStarted = FALSE;
    // The press shows at once that the row is taken: outside every bar the
    // command would go nowhere.
    dragSource.LoadCursors();
    ::SetCursor(dragSource.CursorFor(DROPEFFECT_NONE));
    source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, &rectStart, &dragSource);
}
