/*
 * Handles focus, keys and mouse for the edit box and passes what happens on to m_edit, the element
 * it serves. PreTranslateMessage sees the input first: it starts leave tracking, forwards mouse
 * moves to the host window and gives key presses to OnKey, which returns TRUE for those that stop
 * there. Typed text reaches the element through OnChange, while m_strSaved, taken at each focus
 * change, is what Escape puts back.
 */
#include "ribbon/CVrxPRibbonEditWindow.h"

#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonEdit.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/VrxPTrackMouseLeave.h"

IMPLEMENT_DYNAMIC(CVrxPRibbonEditWindow, CRichEditCtrl)

BEGIN_MESSAGE_MAP(CVrxPRibbonEditWindow, CRichEditCtrl)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_PAINT()
    ON_WM_KEYDOWN()
    ON_WM_CONTEXTMENU()
    ON_WM_MOUSELEAVE()
    ON_CONTROL_REFLECT(EN_CHANGE, OnChange)
END_MESSAGE_MAP()

CVrxPRibbonEditWindow::CVrxPRibbonEditWindow(CVrxPRibbonEdit& edit)
    : m_edit(edit), m_bTracking(FALSE), m_bContextMenu(FALSE)
{
}

void CVrxPRibbonEditWindow::OnSetFocus(CWnd*)
{
    Default();
    m_edit.SetHasFocus(TRUE);
    m_edit.Redraw();
    GetWindowText(m_strSaved);
}

void CVrxPRibbonEditWindow::OnKillFocus(CWnd*)
{
    Default();
    m_edit.SetHasFocus(FALSE);
    m_edit.Redraw();
    // Drops the selection, so that PaintText draws none while the focus is elsewhere.
    SetSel(0, 0);
    RedrawWindow();
    GetWindowText(m_strSaved);
}

void CVrxPRibbonEditWindow::OnChange()
{
    CString strText;
    GetWindowText(strText);
    m_edit.TakeTypedText(strText);
}

void CVrxPRibbonEditWindow::OnKeyDown(UINT, UINT, UINT)
{
    // The first character moves when a key scrolls the text. OnPaint places the text by that
    // position, so a shift from, say, x = 3 to x = -9 needs the whole box redrawn.
    const CPoint pointBefore = PosFromChar(0);
    Default();
    if (PosFromChar(0) != pointBefore)
        RedrawWindow();
}

void CVrxPRibbonEditWindow::OnContextMenu(CWnd*, CPoint point)
{
    CVrxPRibbonBar* pBar = m_edit.FindRibbonBar();
    if (CVrxPPopupMenu::ActivePopup() != nullptr || pBar == nullptr)
        return;
    // While the menu is up, PreTranslateMessage leaves keys and mouse moves alone, so Escape or
    // Return does not also end the editing.
    m_bContextMenu = TRUE;
    pBar->ShowEditContextMenu(this, point);
    m_bContextMenu = FALSE;
}

void CVrxPRibbonEditWindow::OnMouseLeave()
{
    m_bTracking = FALSE;
    if (CWnd* pHost = m_edit.FindHostWindow())
        pHost->SendMessage(WM_MOUSELEAVE);
}

void CVrxPRibbonEditWindow::LeaveEditing()
{
    if (HWND hRoot = ::GetAncestor(m_hWnd, GA_ROOT))
        ::SetFocus(hRoot);
}

BOOL CVrxPRibbonEditWindow::OnKey(UINT nChar)
{
    CVrxPPopupMenu* pPopup = m_edit.PopupOpenFlag() ? CVrxPPopupMenu::ActivePopup() : nullptr;
    switch (nChar)
    {
    case VK_TAB:
        if (CWnd* pParent = GetParent())
        {
            if (CWnd* pNext = pParent->GetNextDlgTabItem(this))
                pNext->SetFocus();
        }
        return TRUE;
    case VK_RETURN:
        if (pPopup != nullptr)
            return FALSE;
        {
            CString strText;
            GetWindowText(strText);
            m_edit.ApplyText(strText);
        }
        // The text was applied just above, so the command is fired with the new text already in
        // the element.
        m_edit.FireCommand(TRUE);
        LeaveEditing();
        return TRUE;
    case VK_ESCAPE:
        if (m_edit.PopupOpenFlag())
        {
            m_edit.ClosePopup();
            return TRUE;
        }
        SetWindowText(m_strSaved);
        m_edit.ApplyText(m_strSaved);
        LeaveEditing();
        return TRUE;
    case VK_DOWN:
        if (pPopup == nullptr)
        {
            // The key still goes on, so that a spin steps down.
            m_edit.HandleDownKey();
            return FALSE;
        }
        pPopup->SendMessage(WM_KEYDOWN, nChar);
        return TRUE;
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
        if (pPopup == nullptr)
            return FALSE;
        pPopup->SendMessage(WM_KEYDOWN, nChar);
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CVrxPRibbonEditWindow::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_ERASEBKGND)
        return TRUE;
    if (!m_bContextMenu && !m_edit.DisabledFlag())
    {
        if (pMsg->message == WM_MOUSEMOVE)
        {
            if (!m_bTracking)
            {
                TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, 0};
                // Tracking is asked for once per visit; OnMouseLeave clears the flag, so the next
                // move into the box asks again.
                m_bTracking = EmulateTrackMouseLeave(&track) != 0;
                RedrawWindow();
            }
            CWnd* pHost = m_edit.FindHostWindow();
            if (!m_edit.HighlightedFlag() && pHost != nullptr)
            {
                // The host expects its own client coordinates, so the cursor position is read
                // afresh from the screen and converted.
                CPoint point;
                ::GetCursorPos(&point);
                pHost->ScreenToClient(&point);
                pHost->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
            }
        }
        else if (pMsg->message == WM_KEYDOWN && OnKey(static_cast<UINT>(pMsg->wParam)))
        {
            return TRUE;
        }
    }
    return CRichEditCtrl::PreTranslateMessage(pMsg);
}
