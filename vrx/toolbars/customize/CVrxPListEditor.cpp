/*
 * Fills the caption panel of CVrxPListEditorBase with a one-column list view and carries out the
 * base's row operations on it. Mouse clicks and caption keys are caught in PreTranslateMessage,
 * the list's notifications in OnNotify, and both lead to the base's button, key and edit handlers.
 * A rename runs from BeginRowEdit, which puts m_rowEditor on the list's label edit and disables
 * the caption buttons, to LVN_ENDLABELEDIT, which passes the text to OnRowEditDone and enables
 * them again.
 */
#include "toolbars/customize/CVrxPListEditor.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CVrxPListEditor, CVrxPListEditorBase)

namespace
{
// Visible child report view: single selection, selection always shown,
// label editing, no column header.
const DWORD kListStyle = 0x5000420D;
} // namespace

CVrxPListEditor::CVrxPListEditor() : m_pointPressed(-1, -1)
{
}

// The base asks from both OnCreate and PreSubclassWindow, so a list that exists is simply
// returned. The window starts without a size; LayoutCaption places it afterwards.
CWnd* CVrxPListEditor::CreateListWindow()
{
    if (m_list.GetSafeHwnd() != NULL)
        return &m_list;
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&init);
    if (!m_list.CreateEx(WS_EX_CLIENTEDGE, WC_LISTVIEW, "", kListStyle, CRect(0, 0, 0, 0), this, listId))
        return nullptr;
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_list.InsertColumn(0, "", LVCFMT_LEFT, -1);
    return &m_list;
}

void CVrxPListEditor::FitColumnWidth()
{
    CRect rect;
    m_list.GetClientRect(&rect);
    // Room for a vertical scroll bar is left whether or not one shows, so its arrival does not
    // push the column past the client area. With a client width of 200, an edge of 2 and a bar of
    // 17, the column gets 200 - 4 - 17 = 179.
    m_list.SetColumnWidth(0, rect.Width() - 2 * ::GetSystemMetrics(SM_CXEDGE) - ::GetSystemMetrics(SM_CXVSCROLL));
}

int CVrxPListEditor::InsertRow(LPCTSTR lpszText, DWORD_PTR dwData, int nIndex)
{
    if (m_list.GetSafeHwnd() == NULL)
        return -1;
    // The list asks for the row's image when it shows it.
    const int nRow = m_list.InsertItem(nIndex < 0 ? m_list.GetItemCount() : nIndex, lpszText, I_IMAGECALLBACK);
    if (nRow < 0)
        return -1;
    // The data goes in before the selection: SelectRow makes the list send LVN_ITEMCHANGED, and an
    // OnRowSelected override may read it.
    m_list.SetItemData(nRow, dwData);
    if (nRow == 0)
        SelectRow(0);
    return nRow;
}

BOOL CVrxPListEditor::DeleteRow(int nIndex)
{
    if (m_list.GetSafeHwnd() == NULL)
        return FALSE;
    // Read before the deletion, which takes the selection away with the row.
    const BOOL bWasSelected = SelectedRow() == nIndex;
    if (!m_list.DeleteItem(nIndex))
        return FALSE;
    // Of four rows, removing selected row 1 selects the new row 1; removing selected row 3 selects
    // min(3, 2) = 2.
    if (bWasSelected && RowCount() > 0)
        SelectRow(std::min(nIndex, RowCount() - 1));
    return TRUE;
}

int CVrxPListEditor::RowCount() const
{
    return m_list.GetSafeHwnd() != NULL ? m_list.GetItemCount() : -1;
}

int CVrxPListEditor::SelectedRow() const
{
    return m_list.GetSafeHwnd() != NULL ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
}

BOOL CVrxPListEditor::SelectRow(int nIndex)
{
    // Both states are set because ClickEditsRow renames only a row that is selected and focused.
    if (m_list.GetSafeHwnd() == NULL ||
        !m_list.SetItemState(nIndex, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED))
        return FALSE;
    m_list.EnsureVisible(nIndex, FALSE);
    return TRUE;
}

CString CVrxPListEditor::RowText(int nIndex) const
{
    return m_list.GetSafeHwnd() != NULL ? m_list.GetItemText(nIndex, 0) : CString();
}

void CVrxPListEditor::SetRowText(int nIndex, LPCTSTR lpszText)
{
    m_list.SetItemText(nIndex, 0, lpszText);
}

DWORD_PTR CVrxPListEditor::RowData(int nIndex) const
{
    return m_list.GetSafeHwnd() != NULL ? m_list.GetItemData(nIndex) : 0;
}

void CVrxPListEditor::SetRowData(int nIndex, DWORD_PTR dwData)
{
    m_list.SetItemData(nIndex, dwData);
}

BOOL CVrxPListEditor::BeginRowEdit(int nIndex)
{
    if (m_hWnd == NULL || m_list.GetSafeHwnd() == NULL)
        return FALSE;
    // The editor counts as idle until the new edit is open, so a failed EditLabel leaves no owner
    // set.
    m_rowEditor.editing = FALSE;
    m_rowEditor.owner = nullptr;
    m_list.SetFocus();
    HWND hEdit = m_list.EditLabel(nIndex);
    if (hEdit == NULL)
        return FALSE;
    // The list makes a new edit window for each label edit, so the editor lets go of an earlier
    // one before it takes this one.
    if (m_rowEditor.GetSafeHwnd() != NULL)
        m_rowEditor.UnsubclassWindow();
    m_rowEditor.SubclassWindow(hEdit);
    m_rowEditor.ShowBrowseButton(BrowseMode() != CVrxPBrowseEdit::modeNone, "...");
    CRect list;
    m_list.GetClientRect(&list);
    CRect edit;
    m_rowEditor.GetWindowRect(&edit);
    const int nWidth = list.Width() - 2 * ::GetSystemMetrics(SM_CXBORDER) - ::GetSystemMetrics(SM_CXVSCROLL);
    m_rowEditor.SetWindowPos(nullptr, 0, 0, nWidth, edit.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_rowEditor.owner = this;
    m_rowEditor.editing = TRUE;
    // No caption button can move or delete the row while its text is open.
    EnableCaptionButtons(FALSE);
    return TRUE;
}

// A click on the label of the row that is selected and focused renames it
// at once, through the row editor, as F2 does.
BOOL CVrxPListEditor::ClickEditsRow(const MSG* pMsg)
{
    const HWND hList = m_list.GetSafeHwnd();
    if (hList == NULL || pMsg->hwnd != hList)
        return FALSE;
    // Under capture the pointer can be left of or above the list, so the halves are read as
    // signed: 0xFFFD is -3.
    const CPoint point(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)));
    if (pMsg->message == WM_LBUTTONDOWN)
    {
        m_pointPressed = CPoint(-1, -1);
        if (m_list.GetEditControl() != NULL || ::GetFocus() != hList)
            return FALSE;
        UINT nFlags = 0;
        const int nRow = m_list.HitTest(point, &nFlags);
        const UINT nBoth = LVIS_SELECTED | LVIS_FOCUSED;
        // A press on any other row goes on to the list, which selects it; only a later click can
        // rename it.
        if (nRow < 0 || (nFlags & LVHT_ONITEMLABEL) == 0 || m_list.GetItemState(nRow, nBoth) != nBoth)
            return FALSE;
        m_pointPressed = point;
        // The press is kept from the list, and the capture brings the release here even when the
        // pointer has left the list.
        m_list.SetCapture();
        return TRUE;
    }
    if (pMsg->message != WM_LBUTTONUP || m_pointPressed.x == -1)
        return FALSE;
    ::ReleaseCapture();
    const int nRow = m_list.HitTest(point);
    // A longer move is a drag and renames nothing: with SM_CXDRAG at 4, a release 3 pixels away
    // still edits, one 4 pixels away does not.
    if (nRow >= 0 && std::abs(point.x - m_pointPressed.x) < ::GetSystemMetrics(SM_CXDRAG) &&
        std::abs(point.y - m_pointPressed.y) < ::GetSystemMetrics(SM_CYDRAG))
        BeginRowEdit(nRow);
    m_pointPressed = CPoint(-1, -1);
    return TRUE;
}

BOOL CVrxPListEditor::PreTranslateMessage(MSG* pMsg)
{
    if (ClickEditsRow(pMsg))
        return TRUE;
    // Only keys sent to the list itself count, so Delete typed in the open label edit stays with
    // the text.
    if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) && pMsg->hwnd == m_list.GetSafeHwnd())
    {
        const int nButton = ButtonOfKey(static_cast<UINT>(pMsg->wParam), ModifierState());
        if (nButton >= 0)
        {
            OnCaptionButton(nButton);
            return TRUE;
        }
    }
    return CVrxPListEditorBase::PreTranslateMessage(pMsg);
}

BOOL CVrxPListEditor::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader->idFrom != listId)
        return CVrxPListEditorBase::OnNotify(wParam, lParam, pResult);
    *pResult = 0;
    switch (pHeader->code)
    {
    case LVN_ENDLABELEDIT:
    {
        const NMLVDISPINFO* pInfo = reinterpret_cast<const NMLVDISPINFO*>(lParam);
        m_rowEditor.editing = FALSE;
        m_rowEditor.owner = nullptr;
        OnRowEditDone(pInfo->item.pszText);
        EnableCaptionButtons(TRUE);
        // The row's text was set above, or the row is gone.
        *pResult = FALSE;
        return TRUE;
    }
    case NM_DBLCLK:
        if (HasStandardButton(buttonNew) && SelectedRow() < 0)
            StartNewRow();
        else if (SelectedRow() >= 0)
            BeginRowEdit(SelectedRow());
        return TRUE;
    case LVN_KEYDOWN:
        OnListKey(reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey, ModifierState());
        return TRUE;
    case LVN_GETDISPINFO:
    {
        NMLVDISPINFO* pInfo = reinterpret_cast<NMLVDISPINFO*>(lParam);
        if ((pInfo->item.mask & LVIF_IMAGE) != 0)
            pInfo->item.iImage = RowImage(&pInfo->item);
        return TRUE;
    }
    case LVN_ITEMCHANGED:
    {
        const NMLISTVIEW* pChange = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // The XOR leaves the bits that changed, so a mere focus change is passed over. Losing the
        // selection counts too: going from one row to another calls OnRowSelected twice.
        if ((pChange->uChanged & LVIF_STATE) != 0 && ((pChange->uNewState ^ pChange->uOldState) & LVIS_SELECTED) != 0)
            OnRowSelected();
        return TRUE;
    }
    default:
        return CVrxPListEditorBase::OnNotify(wParam, lParam, pResult);
    }
}
