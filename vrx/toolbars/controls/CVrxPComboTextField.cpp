/*
 * Turns focus, typing and keys in an edit over a toolbar combo box into notifications and actions
 * of that combo box. Focus and text changes reach the owning button as CBN codes, and an empty
 * field without the focus paints the owner's prompt. Keys arrive in PreTranslateMessage, which
 * tries HandleComboKey first, then the keys that leave the field, and then the arrows that open
 * the list. The owner is held by reference, so it must outlive the field.
 */
#include "toolbars/controls/CVrxPComboTextField.h"

#include "controls/CComboBox.h"
#include "foundation/CVrxPGlobals.h"
#include "gdi/CPaintDC.h"
#include "toolbars/controls/CVrxPToolbarComboBoxButton.h"
#include "toolbars/controls/VrxPHostedField.h"

BEGIN_MESSAGE_MAP(CVrxPComboTextField, CVrxPHostedEditField)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_PAINT()
    ON_CONTROL_REFLECT_EX(EN_CHANGE, OnEditChange)
END_MESSAGE_MAP()

void CVrxPComboTextField::SetOwnerHot(BOOL bHot)
{
    if (::IsWindow(m_owner.HostedWindowHandle()))
        m_owner.SetHotState(bHot);
}

UINT CVrxPComboTextField::OwnerContextMenuId() const
{
    return m_owner.GetContextMenuId();
}

void CVrxPComboTextField::OnSetFocus(CWnd* pOldWnd)
{
    CVrxPHostedEditField::OnSetFocus(pOldWnd);
    m_owner.OnControlNotify(CBN_SETFOCUS);
}

void CVrxPComboTextField::OnKillFocus(CWnd* pNewWnd)
{
    CVrxPHostedEditField::OnKillFocus(pNewWnd);
    if (::IsWindow(m_owner.HostedWindowHandle()))
        m_owner.OnControlNotify(CBN_KILLFOCUS);
}

void CVrxPComboTextField::OnPaint()
{
    const CString prompt = m_owner.PromptText();
    if (GetWindowTextLength() != 0 || prompt.IsEmpty() || ::GetFocus() == m_hWnd)
    {
        // This has to come before a CPaintDC is made: that would validate the update region and
        // leave the edit nothing to paint.
        Default();
        return;
    }
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    CVrxPGlobals& globals = VrxPGlobals();
    dc.FillRect(&rect, &globals.brushWindow);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(COLOR_GRAYTEXT));
    HGDIOBJ hOldFont = ::SelectObject(dc.GetSafeHdc(), globals.fontRegular.GetSafeHandle());
    rect.DeflateRect(1, 1);
    dc.DrawText(prompt, &rect, DT_SINGLELINE | DT_VCENTER);
    ::SelectObject(dc.GetSafeHdc(), hOldFont);
}

BOOL CVrxPComboTextField::OnEditChange()
{
    // The owner's result decides the reflection: TRUE ends it here, FALSE lets the parent window
    // see EN_CHANGE too.
    return m_owner.OnControlNotify(CBN_EDITCHANGE);
}

BOOL CVrxPComboTextField::HandleComboKey(UINT nKey)
{
    CComboBox* pCombo = m_owner.ComboWindow();
    if (pCombo == nullptr || ::GetKeyState(VK_MENU) < 0 || ::GetKeyState(VK_CONTROL) < 0)
        return FALSE;
    const BOOL bDropped = pCombo->GetDroppedState();
    const BOOL bListKey = nKey == VK_PRIOR || nKey == VK_NEXT || nKey == VK_END || nKey == VK_HOME || nKey == VK_UP ||
                          nKey == VK_DOWN;
    // With the list closed only Enter is taken, so an arrow key falls through to
    // PreTranslateMessage, which opens the list.
    if (nKey != VK_RETURN && !(bListKey && bDropped))
        return FALSE;
    SetFocus();
    if (bDropped)
    {
        // Enter on a dropped list goes to the combo box as well, and the command below is not
        // posted for it.
        pCombo->SendMessage(WM_KEYDOWN, nKey, 0);
        return TRUE;
    }
    if (CWnd* pOwner = pCombo->GetOwner())
    {
        CString text;
        GetWindowText(text);
        // The button gets the typed text before the command is posted, so the command's handler
        // finds it there.
        m_owner.SetText(text);
        pOwner->PostMessage(WM_COMMAND, m_owner.commandId, reinterpret_cast<LPARAM>(pCombo->GetSafeHwnd()));
    }
    return TRUE;
}

BOOL CVrxPComboTextField::PreTranslateMessage(MSG* pMsg)
{
    CComboBox* pCombo = m_owner.ComboWindow();
    if (pMsg->message == WM_MOUSEWHEEL && pCombo != nullptr && pCombo->GetDroppedState())
    {
        pCombo->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    if (pMsg->message != WM_KEYDOWN)
        return CVrxPHostedEditField::PreTranslateMessage(pMsg);
    const UINT nKey = static_cast<UINT>(pMsg->wParam);
    if (HandleComboKey(nKey))
        return TRUE;
    // Escape is not used up by closing the list; it goes on to the check for keys that leave the
    // field.
    if (nKey == VK_ESCAPE && pCombo != nullptr)
        pCombo->ShowDropDown(FALSE);
    if (VrxPHandleFieldLeaveKey(this, nKey))
        return TRUE;
    if ((nKey == VK_UP || nKey == VK_DOWN) && pCombo != nullptr && ::GetKeyState(VK_MENU) >= 0 &&
        ::GetKeyState(VK_CONTROL) >= 0)
    {
        // The first arrow only opens the list; the next one is sent to the combo box by
        // HandleComboKey.
        if (!pCombo->GetDroppedState())
        {
            pCombo->ShowDropDown(TRUE);
            if (CWnd* pParent = pCombo->GetParent())
                pParent->InvalidateRect(&m_owner.ComboRect());
        }
        return TRUE;
    }
    return CVrxPHostedEditField::PreTranslateMessage(pMsg);
}
