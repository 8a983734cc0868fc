#pragma once

// What the edit windows of toolbar controls share: their button is hot while
// the edit has the focus or the pointer, and their context menu is the
// button's. They are browse edits, so an edit box may offer a calculator.

#include "panes/edits/CVrxPBrowseEdit.h"

class CVrxPHostedEditField : public CVrxPBrowseEdit
{
protected:
    virtual void SetOwnerHot(BOOL bHot) = 0;
    virtual UINT OwnerContextMenuId() const = 0;

    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bTracking = FALSE;
};
