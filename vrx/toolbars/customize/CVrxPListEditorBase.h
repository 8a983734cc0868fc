#pragma once

// A static control turned into a captioned panel: the caption shows the
// control's text (or one set apart from it) with small command buttons at
// its right (New, Delete, Move Item Up, Move Item Down and their keys), and
// a list window of the derived class fills the rest. The caption's commands
// act on the rows through the row operations the derived class gives; a
// new row left empty goes again.

#include "controls/CStatic.h"
#include "strings/CString.h"

#include <commctrl.h>

#include <map>
#include <vector>

class CVrxPButton;

class CVrxPListEditorBase : public CStatic
{
    DECLARE_DYNAMIC(CVrxPListEditorBase)
public:
    static constexpr UINT buttonNew = 0x1;
    static constexpr UINT buttonDelete = 0x2;
    static constexpr UINT buttonMoveUp = 0x4;
    static constexpr UINT buttonMoveDown = 0x8;
    static constexpr int codeNew = -11;
    static constexpr int codeDelete = -12;
    static constexpr int codeMoveUp = -13;
    static constexpr int codeMoveDown = -14;

    CVrxPListEditorBase();
    ~CVrxPListEditorBase() override;

    // nIndex < 0 appends; a new row at 0 is also selected. -1 on failure.
    virtual int InsertRow(LPCTSTR lpszText, DWORD_PTR dwData, int nIndex) = 0;
    // The row at the same place (or the one before a removed last row)
    // takes the selection.
    virtual BOOL DeleteRow(int nIndex) = 0;
    // -1 without a list window.
    virtual int RowCount() const = 0;
    virtual int SelectedRow() const = 0;
    virtual BOOL SelectRow(int nIndex) = 0;
    virtual CString RowText(int nIndex) const = 0;
    virtual void SetRowText(int nIndex, LPCTSTR lpszText) = 0;
    virtual DWORD_PTR RowData(int nIndex) const = 0;
    virtual void SetRowData(int nIndex, DWORD_PTR dwData) = 0;
    // The row's text opens for editing; the caption buttons wait until it
    // closes. FALSE when no edit opened.
    virtual BOOL BeginRowEdit(int nIndex) = 0;
    virtual void OnCaptionButton(int nButton);
    // Space or F2 without modifiers edits the selected row.
    virtual void OnListKey(UINT nKey, UINT nModifiers);
    // The row edit closed with the text (null: cancelled).
    virtual void OnRowEditDone(LPCTSTR lpszText);
    // The image the row shows; -1: none.
    virtual int RowImage(LVITEM* /*pItem*/) { return -1; }
    // An empty row at the end, edited at once.
    virtual void StartNewRow();
    // The row editor's browse button was pressed.
    virtual void OnBrowseInRow() {}
    // The list's window; null while there is none.
    virtual HWND ListWindow() const = 0;

    // A button with the bitmap's images and a tooltip naming its key; the
    // key (with FCONTROL, FALT, FSHIFT modifiers) presses it from the list.
    BOOL AddCaptionButton(UINT nBitmapId, LPCTSTR lpszTooltip, UINT nKey, UINT nModifiers, int nCode);
    // The standard buttons of the mask, in the order New, Delete, Up, Down.
    BOOL AddStandardButtons(UINT nMask);
    void LayoutCaption();
    int ButtonCount() const { return static_cast<int>(m_buttons.size()); }
    CVrxPButton* CaptionButton(int nButton) const { return m_buttons[static_cast<size_t>(nButton)]; }
    const CRect& CaptionRect() const { return m_rectCaption; }
    // The row editor shows a browse button in this mode (0: none).
    void SetBrowseMode(int nMode) { m_nBrowseMode = nMode; }
    // The caption's text: the window's own unless WM_SETTEXT gave another.
    CString CaptionText() const;

    // The caption buttons keep their grey look for a disabled button while
    // the control itself is enabled.
    BOOL greyButtons = FALSE;

protected:
    virtual void OnRowSelected() {}
    virtual BOOL CanDeleteRow(int /*nIndex*/) { return TRUE; }
    virtual void OnRowAdded(int /*nIndex*/) {}
    virtual void OnRowRenamed(int /*nIndex*/) {}
    virtual void OnRowMovedUp(int /*nIndex*/) {}
    virtual void OnRowMovedDown(int /*nIndex*/) {}
    // Made once; null when it could not be.
    virtual CWnd* CreateListWindow() = 0;
    virtual void FitColumnWidth() = 0;

    void PreSubclassWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The caption button whose key this is, or -1.
    int ButtonOfKey(UINT nKey, UINT nModifiers) const;
    void EnableCaptionButtons(BOOL bEnable);
    BOOL HasStandardButton(UINT nButton) const { return (m_nStandardButtons & nButton) != 0; }
    int BrowseMode() const { return m_nBrowseMode; }
    // FCONTROL, FALT and FSHIFT as the keys are held now.
    static UINT ModifierState();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg UINT OnGetDlgCode();
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void MoveSelectedRow(int nStep);
    HFONT Font() const;

    std::vector<CVrxPButton*> m_buttons;
    std::vector<DWORD> m_keys;
    std::map<int, int> m_codes;
    CSize m_buttonSize;
    CRect m_rectCaption;
    UINT m_nStandardButtons;
    BOOL m_bNewRowPending;
    // The copy of the font given by WM_SETFONT, owned.
    HFONT m_hOwnFont;
    int m_nBrowseMode;
    CString m_captionText;
    BOOL m_bUseWindowText;
};
