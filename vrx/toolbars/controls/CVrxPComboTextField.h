#pragma once

// The edit a CBS_DROPDOWN combo box button lays over its text area. It
// tells its button of focus, hover and typing, drops the list with the
// arrow keys and sends the button's command on Enter.

#include "toolbars/controls/CVrxPHostedEditField.h"

class CVrxPToolbarComboBoxButton;

class CVrxPComboTextField : public CVrxPHostedEditField
{
public:
    explicit CVrxPComboTextField(CVrxPToolbarComboBoxButton& owner) : m_owner(owner) {}

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // The keys a dropped list or the button takes; FALSE for the others.
    BOOL HandleComboKey(UINT nKey);

    // Once the combo's window is gone its button is left alone.
    void SetOwnerHot(BOOL bHot) override;
    UINT OwnerContextMenuId() const override;

    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnPaint();
    afx_msg BOOL OnEditChange();
    DECLARE_MESSAGE_MAP()

    CVrxPToolbarComboBoxButton& m_owner;
};
