#pragma once

// The popup a browse edit opens under itself, holding a calculator whose
// "=" writes the result back into the edit. It lives in the menu chain:
// "=", Escape or a press elsewhere closes it.

#include "panes/edits/CVrxPCalculator.h"
#include "toolbars/CVrxPPopupMenu.h"

class CVrxPCalculatorPopup : public CVrxPPopupMenu
{
    DECLARE_DYNAMIC(CVrxPCalculatorPopup)
public:
    CVrxPCalculatorPopup(double dValue, UINT nCommand, CVrxPBrowseEdit* pOwnerEdit);

    CVrxPPopupMenuBar* MenuBar() const override { return &m_calculator; }
    CVrxPCalculator& Calculator() { return m_calculator; }
    // The calculator takes the typed digits and operators.
    BOOL HasFocusableControls() const override { return TRUE; }
    // A floating calculator going on with this one's calculation; null
    // when its window fails.
    CVrxPCalculator* TearOffToToolbar(CFrameWnd* pFrame, UINT nID, const CString& title) const override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);

    DECLARE_MESSAGE_MAP()

private:
    mutable CVrxPCalculator m_calculator;
};
