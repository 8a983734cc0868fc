#pragma once

// The text box of a ribbon edit: a plain-text rich edit that the current
// look paints, that keeps its element's text and focus state, and whose
// Return, Escape and Tab end or move the editing.

#include "controls/CRichEditCtrl.h"

class CVrxPRibbonEdit;

class CVrxPRibbonEditWindow : public CRichEditCtrl
{
    DECLARE_DYNAMIC(CVrxPRibbonEditWindow)
public:
    explicit CVrxPRibbonEditWindow(CVrxPRibbonEdit& edit);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The text when the box last gained or lost the focus.
    const CString& GetSavedText() const { return m_strSaved; }

protected:
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnPaint();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnChange();
    DECLARE_MESSAGE_MAP()

private:
    // Moves the focus away from the box, to its top-level window.
    void LeaveEditing();
    BOOL OnKey(UINT nChar);
    void PaintText(CDC& dc, const CRect& rectClient, COLORREF colorText, COLORREF colorSelection,
                   COLORREF colorSelectionText);

    CVrxPRibbonEdit& m_edit;
    CString m_strSaved;
    BOOL m_bTracking;
    BOOL m_bContextMenu;
};
