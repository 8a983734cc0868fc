#pragma once

// An edit that captures one shortcut key as the user presses it (modifiers,
// then a key) and shows it as text. The first key after the focus arrives
// only arms it, so the Tab that moved the focus in is not taken; a click
// arms it too.

#include "controls/CEdit.h"
#include "foundation/CVrxPAccelFormatter.h"

class CVrxPKeyCaptureEdit : public CEdit
{
public:
    CVrxPKeyCaptureEdit();

    // Forgets the key; the command word is the caller's and goes too.
    void ResetKey();
    void SetModifierBit(BYTE bit, BOOL bDown);
    const ACCEL& GetEntry() const { return m_entry; }
    ACCEL& GetEntry() { return m_entry; }
    BOOL IsKeyCaptured() const { return m_bCaptured; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnKillFocus(CWnd* pNewWnd);

    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bCaptured;
    ACCEL m_entry;
    CVrxPAccelFormatter m_formatter;
    BOOL m_bArmed;
};
