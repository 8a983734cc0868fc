#include "toolbars/controls/CVrxPEditBoxField.h"

#include "toolbars/VrxPTrackMouseLeave.h"
#include "toolbars/controls/CVrxPToolbarEditBoxButton.h"
#include "toolbars/controls/VrxPHostedField.h"

BEGIN_MESSAGE_MAP(CVrxPEditBoxField, CEdit)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

void CVrxPEditBoxField::OnSetFocus(CWnd* pOldWnd)
{
    CEdit::OnSetFocus(pOldWnd);
    m_owner.SetHotState(TRUE);
}

void CVrxPEditBoxField::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    m_owner.SetHotState(FALSE);
}

void CVrxPEditBoxField::OnMouseMove(UINT nFlags, CPoint point)
{
    CEdit::OnMouseMove(nFlags, point);
    m_owner.SetHotState(TRUE);
    if (m_bTracking)
        return;
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, 0};
    m_bTracking = EmulateTrackMouseLeave(&track) != 0;
}

void CVrxPEditBoxField::OnMouseLeave()
{
    m_bTracking = FALSE;
    if (::GetFocus() != m_hWnd)
        m_owner.SetHotState(FALSE);
}

void CVrxPEditBoxField::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (!VrxPShowFieldContextMenu(this, m_owner.GetContextMenuId(), point))
        Default();
}

BOOL CVrxPEditBoxField::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN)
        return CEdit::PreTranslateMessage(pMsg);
    const UINT nKey = static_cast<UINT>(pMsg->wParam);
    if (VrxPHandleFieldLeaveKey(this, nKey))
        return TRUE;
    if (::GetFocus() == m_hWnd && ::GetKeyState(VK_CONTROL) < 0)
    {
        // The frame's accelerators would take these first.
        UINT nMessage = 0;
        switch (nKey)
        {
        case VK_DELETE: nMessage = WM_CLEAR; break;
        case 'C': nMessage = WM_COPY; break;
        case 'V': nMessage = WM_PASTE; break;
        case 'X': nMessage = WM_CUT; break;
        case 'Z': nMessage = EM_UNDO; break;
        default: break;
        }
        if (nMessage != 0)
        {
            SendMessage(nMessage);
            return TRUE;
        }
    }
    return CEdit::PreTranslateMessage(pMsg);
}
