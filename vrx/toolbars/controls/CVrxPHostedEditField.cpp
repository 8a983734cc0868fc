/*
 * Turns an edit window's focus and mouse messages into hot-state calls for its owner, and shows
 * the owner's context menu or else the default one.
 */
#include "toolbars/controls/CVrxPHostedEditField.h"

#include "toolbars/VrxPTrackMouseLeave.h"
#include "toolbars/controls/VrxPHostedField.h"

BEGIN_MESSAGE_MAP(CVrxPHostedEditField, CVrxPBrowseEdit)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

void CVrxPHostedEditField::OnSetFocus(CWnd* pOldWnd)
{
    CEdit::OnSetFocus(pOldWnd);
    SetOwnerHot(TRUE);
}

void CVrxPHostedEditField::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    SetOwnerHot(FALSE);
}

void CVrxPHostedEditField::OnMouseMove(UINT nFlags, CPoint point)
{
    CVrxPBrowseEdit::OnMouseMove(nFlags, point);
    SetOwnerHot(TRUE);
    // One leave request lasts until the pointer goes; a failed one leaves the flag FALSE, so the
    // next move tries again.
    if (m_bTracking)
        return;
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, 0};
    m_bTracking = EmulateTrackMouseLeave(&track) != 0;
}

void CVrxPHostedEditField::OnMouseLeave()
{
    m_bTracking = FALSE;
    // A focused field stays hot without the pointer.
    if (::GetFocus() != m_hWnd)
        SetOwnerHot(FALSE);
}

void CVrxPHostedEditField::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (!VrxPShowFieldContextMenu(this, OwnerContextMenuId(), point))
        Default();
}
