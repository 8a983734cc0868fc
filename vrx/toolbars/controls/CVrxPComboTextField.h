#pragma once

// The edit a CBS_DROPDOWN combo box button lays over its text area. It
// tells its button of focus, hover and typing, drops the list with the
// arrow keys and sends the button's command on Enter.

#include "controls/CEdit.h"

class CVrxPToolbarComboBoxButton;

class CVrxPComboTextField : public CEdit
{
public:
    explicit CVrxPComboTextField(CVrxPToolbarComboBoxButton& owner) : m_owner(owner), m_bTracking(FALSE) {}

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // The keys a dropped list or the button takes; FALSE for the others.
    BOOL HandleComboKey(UINT nKey);

    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnPaint();
    afx_msg BOOL OnEditChange();
    DECLARE_MESSAGE_MAP()

    CVrxPToolbarComboBoxButton& m_owner;
    BOOL m_bTracking;
};
