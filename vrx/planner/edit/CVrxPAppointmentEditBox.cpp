/*
 * Ends an appointment's in-place edit from the keyboard or when focus leaves the box; the
 * appointment does the keeping or dropping of the text in EndInPlaceEdit.
 */
#include "edit/CVrxPAppointmentEditBox.h"

#include "CVrxPAppointment.h"

IMPLEMENT_DYNAMIC(CVrxPAppointmentEditBox, CEdit)

BEGIN_MESSAGE_MAP(CVrxPAppointmentEditBox, CEdit)
    ON_CONTROL_REFLECT(EN_KILLFOCUS, OnKillFocus)
END_MESSAGE_MAP()

CVrxPAppointmentEditBox::CVrxPAppointmentEditBox(CVrxPAppointment* pAppointment) : m_pAppointment(pAppointment)
{
}

BOOL CVrxPAppointmentEditBox::PreTranslateMessage(MSG* pMsg)
{
    const BOOL bBase = CEdit::PreTranslateMessage(pMsg);
    if (bBase != 0)
        return bBase;
    // The range takes in key-up and character messages too, so Tab, Enter and Esc are swallowed in
    // those forms while only the key-down ends the edit.
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST || m_pAppointment == nullptr)
        return FALSE;
    switch (pMsg->wParam)
    {
    case VK_TAB:
    case VK_RETURN:
        // EndInPlaceEdit deletes this box, so nothing after the call may touch a member.
        if (pMsg->message == WM_KEYDOWN)
            m_pAppointment->EndInPlaceEdit(false);
        return TRUE;
    case VK_ESCAPE:
        if (pMsg->message == WM_KEYDOWN)
            m_pAppointment->EndInPlaceEdit(true);
        return TRUE;
    default:
        return FALSE;
    }
}

void CVrxPAppointmentEditBox::OnKillFocus()
{
    if (m_pAppointment != nullptr)
        m_pAppointment->EndInPlaceEdit(false);
}
