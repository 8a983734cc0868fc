/*
 * Builds a shortcut from keyboard messages in PreTranslateMessage, before the edit can treat them
 * as typing. Modifiers gather in m_entry until another key goes down, which sets m_bCaptured and
 * freezes the entry until a reset. The formatter holds a pointer to m_entry, so its text follows
 * each change.
 */
#include "toolbars/customize/CVrxPKeyCaptureEdit.h"

BEGIN_MESSAGE_MAP(CVrxPKeyCaptureEdit, CEdit)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CVrxPKeyCaptureEdit::CVrxPKeyCaptureEdit() : m_bCaptured(FALSE), m_entry(), m_formatter(&m_entry), m_bArmed(FALSE)
{
}

void CVrxPKeyCaptureEdit::ResetKey()
{
    m_entry = ACCEL();
    m_bCaptured = FALSE;
    if (GetSafeHwnd() != NULL)
        SetWindowText("");
}

void CVrxPKeyCaptureEdit::SetModifierBit(BYTE bit, BOOL bDown)
{
    if (bDown)
        m_entry.fVirt |= bit;
    else
        m_entry.fVirt &= static_cast<BYTE>(~bit);
}

BOOL CVrxPKeyCaptureEdit::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message)
    {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        m_bArmed = TRUE;
        SetFocus();
        return TRUE;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        break;
    default:
        return CEdit::PreTranslateMessage(pMsg);
    }
    const BOOL bDown = pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN;
    // Bit 30 of lParam is set on auto-repeat, so holding the captured key down keeps it, while a
    // fresh press starts over.
    if (bDown && (pMsg->lParam & 0x40000000) == 0 && m_bCaptured)
        ResetKey();
    const UINT nKey = static_cast<UINT>(pMsg->wParam);
    if (nKey == VK_SHIFT || nKey == VK_CONTROL || nKey == VK_MENU)
    {
        if (!m_bCaptured)
            SetModifierBit(nKey == VK_SHIFT ? FSHIFT : nKey == VK_CONTROL ? FCONTROL : FALT, bDown);
    }
    else if (!m_bCaptured)
    {
        // A key-up arms too, so the release of the Tab that moved the focus in is swallowed here.
        if (!m_bArmed)
        {
            m_bArmed = TRUE;
            return TRUE;
        }
        m_entry.key = static_cast<WORD>(nKey);
        if (bDown)
        {
            m_bCaptured = TRUE;
            m_entry.fVirt |= FVIRTKEY;
        }
    }
    // FVIRTKEY is set at capture, so this sees only a finished key without modifiers, not a
    // modifier just released.
    if ((m_entry.fVirt & (FSHIFT | FCONTROL | FALT)) == 0 && (m_entry.fVirt & FVIRTKEY) != 0)
    {
        // A plain Tab still moves through the dialog; a plain Escape is no shortcut.
        if (m_entry.key == VK_TAB)
        {
            ResetKey();
            return CEdit::PreTranslateMessage(pMsg);
        }
        if (m_entry.key == VK_ESCAPE)
        {
            ResetKey();
            return TRUE;
        }
    }
    CString text;
    m_formatter.BuildText(text);
    SetWindowText(text);
    return TRUE;
}

void CVrxPKeyCaptureEdit::OnKillFocus(CWnd* pNewWnd)
{
    // The next arrival of the focus must arm the edit anew.
    m_bArmed = FALSE;
    CEdit::OnKillFocus(pNewWnd);
}
