#pragma once

#include "controls/CEdit.h"

class CVrxPAppointment;

// The in-place editor of an appointment's description: Enter and Tab keep
// the text, Esc drops it, and leaving the box keeps it.
class CVrxPAppointmentEditBox : public CEdit
{
    DECLARE_DYNAMIC(CVrxPAppointmentEditBox)
public:
    explicit CVrxPAppointmentEditBox(CVrxPAppointment* pAppointment);

    CVrxPAppointment* Appointment() const { return m_pAppointment; }
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnKillFocus();
    DECLARE_MESSAGE_MAP()

private:
    CVrxPAppointment* m_pAppointment;
};
