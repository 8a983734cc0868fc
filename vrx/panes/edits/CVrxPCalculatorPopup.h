#pragma once

// The popup a browse edit opens under itself, holding a calculator whose
// "=" writes the result back into the edit. It closes on "=", on Escape and
// when a click elsewhere takes the activation, and deletes itself when its
// window is gone.

#include "panes/edits/CVrxPCalculator.h"
#include "toolbars/CVrxPPopupMenu.h"

class CVrxPCalculatorPopup : public CVrxPPopupMenu
{
    DECLARE_DYNAMIC(CVrxPCalculatorPopup)
public:
    CVrxPCalculatorPopup(double dValue, UINT nCommand, CVrxPBrowseEdit* pOwnerEdit);

    CVrxPPopupMenuBar* MenuBar() override { return &m_calculator; }
    CVrxPCalculator& Calculator() { return m_calculator; }
    // Shows the popup with its top-left corner at the screen point, owned
    // by pParent's top-level window; the calculator takes the focus. FALSE
    // (the popup deleted) on failure.
    BOOL Open(CWnd* pParent, CPoint pointScreen);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    CVrxPCalculator m_calculator;
};
