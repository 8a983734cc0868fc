/*
 * Passes an edit field's hot state to its toolbar button and sees key presses before the frame
 * does. Keys that leave the field are tried first, then the Ctrl editing keys; other messages go
 * on to the base class.
 */
#include "toolbars/controls/CVrxPEditBoxField.h"

#include "toolbars/controls/CVrxPToolbarEditBoxButton.h"
#include "toolbars/controls/VrxPHostedField.h"

void CVrxPEditBoxField::SetOwnerHot(BOOL bHot)
{
    m_owner.SetHotState(bHot);
}

UINT CVrxPEditBoxField::OwnerContextMenuId() const
{
    return m_owner.GetContextMenuId();
}

BOOL CVrxPEditBoxField::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN)
        return CVrxPHostedEditField::PreTranslateMessage(pMsg);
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
            // Ctrl+C, for example, becomes WM_COPY sent to this window, and TRUE keeps the key
            // from being handled a second time.
            SendMessage(nMessage);
            return TRUE;
        }
    }
    return CVrxPHostedEditField::PreTranslateMessage(pMsg);
}
