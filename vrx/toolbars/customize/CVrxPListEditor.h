#pragma once

// A static control turned into a captioned list: the caption shows the
// control's text with small command buttons at its right (New, Delete,
// Move Item Up, Move Item Down and their keys), and a one-column list view
// fills the rest. Rows are renamed in place (F2, Space, a double click or
// a click on the selected row's label); a new row left empty goes again. A derived class follows the rows
// through the hooks.

#include "controls/CListCtrl.h"
#include "controls/CStatic.h"
#include "toolbars/customize/CVrxPListEditorLabelEdit.h"

#include <map>
#include <vector>

class CVrxPButton;

class CVrxPListEditor : public CStatic
{
    DECLARE_DYNAMIC(CVrxPListEditor)
public:
    static constexpr UINT buttonNew = 0x1;
    static constexpr UINT buttonDelete = 0x2;
    static constexpr UINT buttonMoveUp = 0x4;
    static constexpr UINT buttonMoveDown = 0x8;
    static constexpr int codeNew = -11;
    static constexpr int codeDelete = -12;
    static constexpr int codeMoveUp = -13;
    static constexpr int codeMoveDown = -14;
    static constexpr UINT listId = 1;

    CVrxPListEditor();
    ~CVrxPListEditor() override;

    // nIndex < 0 appends; a new row at 0 is also selected. -1 on failure.
    virtual int InsertRow(LPCTSTR lpszText, DWORD_PTR dwData, int nIndex);
    // The row at the same place (or the one before a removed last row)
    // takes the selection.
    virtual BOOL DeleteRow(int nIndex);
    virtual int RowCount() const;
    virtual int SelectedRow() const;
    virtual BOOL SelectRow(int nIndex);
    virtual CString RowText(int nIndex) const;
    virtual void SetRowText(int nIndex, LPCTSTR lpszText);
    virtual DWORD_PTR RowData(int nIndex) const;
    virtual void SetRowData(int nIndex, DWORD_PTR dwData);
    // The row's text opens in the list's label edit; the caption buttons
    // wait until it closes. FALSE when no edit opened.
    virtual BOOL BeginRowEdit(int nIndex);
    virtual void OnCaptionButton(int nButton);
    virtual void OnListKey(UINT nKey, UINT nModifiers);
    // The label edit closed with the text (null: cancelled).
    virtual void OnRowEditDone(LPCTSTR lpszText);
    // An empty row at the end, edited at once.
    virtual void StartNewRow();

    // A button with the bitmap's images and a tooltip naming its key; the
    // key (with FCONTROL, FALT, FSHIFT modifiers) presses it from the list.
    BOOL AddCaptionButton(UINT nBitmapId, LPCTSTR lpszTooltip, UINT nKey, UINT nModifiers, int nCode);
    // The standard buttons of the mask, in the order New, Delete, Up, Down.
    BOOL AddStandardButtons(UINT nMask);
    void LayoutCaption();
    CListCtrl& List() { return m_list; }
    int ButtonCount() const { return static_cast<int>(m_buttons.size()); }
    CVrxPButton* CaptionButton(int nButton) const { return m_buttons[static_cast<size_t>(nButton)]; }
    const CRect& CaptionRect() const { return m_rectCaption; }
    // The row editor shows a browse button in this mode (0: none).
    void SetBrowseMode(int nMode) { m_nBrowseMode = nMode; }
    CVrxPListEditorLabelEdit& RowEditor() { return m_rowEditor; }
    // The row editor's browse button was pressed.
    virtual void OnBrowseInRow() {}
    // The image the row shows from the list's small images; -1: none.
    virtual int RowImage(LVITEM* pItem) { return -1; }

protected:
    virtual void OnRowSelected() {}
    virtual BOOL CanDeleteRow(int nIndex) { return TRUE; }
    virtual void OnRowAdded(int nIndex) {}
    virtual void OnRowRenamed(int nIndex) {}
    virtual void OnRowMovedUp(int nIndex) {}
    virtual void OnRowMovedDown(int nIndex) {}

    void PreSubclassWindow() override;
    // The caption buttons' keys in the list, Alt ones included (those come
    // as system keys, which the list does not report).
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg UINT OnGetDlgCode();
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateListWindow();
    void FitColumnWidth();
    void MoveSelectedRow(int nStep);
    void EnableCaptionButtons(BOOL bEnable);
    HFONT Font() const;
    // The caption button whose key this is, or -1.
    int ButtonOfKey(UINT nKey, UINT nModifiers) const;
    // TRUE when the press or release was part of a click that renames.
    BOOL ClickEditsRow(const MSG* pMsg);

    std::vector<CVrxPButton*> m_buttons;
    std::vector<DWORD> m_keys;
    std::map<int, int> m_codes;
    CSize m_buttonSize;
    CRect m_rectCaption;
    UINT m_nStandardButtons;
    BOOL m_bNewRowPending;
    CListCtrl m_list;
    CVrxPListEditorLabelEdit m_rowEditor;
    int m_nBrowseMode;
    // The copy of the font given by WM_SETFONT, owned.
    HFONT m_hOwnFont;
    // Where a click on the selected row's label went down, in the list;
    // (-1, -1) when none.
    CPoint m_pointPressed;
};
