#pragma once

// The edit window of an edit box button: it tells its button of focus and
// hover, and takes the clipboard keys the frame's accelerators would eat.

#include "controls/CEdit.h"

class CVrxPToolbarEditBoxButton;

class CVrxPEditBoxField : public CEdit
{
public:
    explicit CVrxPEditBoxField(CVrxPToolbarEditBoxButton& owner) : m_owner(owner), m_bTracking(FALSE) {}

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

    CVrxPToolbarEditBoxButton& m_owner;
    BOOL m_bTracking;
};
