#pragma once

// The list editor with a one-column list view under its caption. Rows are
// renamed in place (F2, Space, a double click or a click on the selected
// row's label); a derived class follows the rows through the hooks.

#include "controls/CListCtrl.h"
#include "toolbars/customize/CVrxPListEditorBase.h"
#include "toolbars/customize/CVrxPListEditorLabelEdit.h"

class CVrxPListEditor : public CVrxPListEditorBase
{
    DECLARE_DYNAMIC(CVrxPListEditor)
public:
    static constexpr UINT listId = 1;

    CVrxPListEditor();

    int InsertRow(LPCTSTR lpszText, DWORD_PTR dwData, int nIndex) override;
    BOOL DeleteRow(int nIndex) override;
    int RowCount() const override;
    int SelectedRow() const override;
    BOOL SelectRow(int nIndex) override;
    CString RowText(int nIndex) const override;
    void SetRowText(int nIndex, LPCTSTR lpszText) override;
    DWORD_PTR RowData(int nIndex) const override;
    void SetRowData(int nIndex, DWORD_PTR dwData) override;
    // The row's text opens in the list's label edit.
    BOOL BeginRowEdit(int nIndex) override;
    HWND ListWindow() const override { return m_list.GetSafeHwnd(); }

    CListCtrl& List() { return m_list; }
    CVrxPListEditorLabelEdit& RowEditor() { return m_rowEditor; }

protected:
    CWnd* CreateListWindow() override;
    void FitColumnWidth() override;
    // The caption buttons' keys in the list, Alt ones included (those come
    // as system keys, which the list does not report).
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // TRUE when the press or release was part of a click that renames.
    BOOL ClickEditsRow(const MSG* pMsg);

    CListCtrl m_list;
    CVrxPListEditorLabelEdit m_rowEditor;
    // Where a click on the selected row's label went down, in the list;
    // (-1, -1) when none.
    CPoint m_pointPressed;
};
