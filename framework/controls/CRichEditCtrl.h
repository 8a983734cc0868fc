#pragma once

#include "windows/CWnd.h"

#include <richedit.h>

// A rich edit control (version 2 or later).
class FRAMEWORK_API CRichEditCtrl : public CWnd
{
    DECLARE_DYNAMIC(CRichEditCtrl)

public:
    CRichEditCtrl();

    // Loads the control's library the first time.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // TM_PLAINTEXT or TM_RICHTEXT, with the undo and code page bits; only
    // an empty control changes mode.
    BOOL SetTextMode(UINT nMode) { return SendMessage(EM_SETTEXTMODE, nMode) == 0; }
    DWORD GetEventMask() const { return static_cast<DWORD>(SendMessage(EM_GETEVENTMASK)); }
    DWORD SetEventMask(DWORD dwMask) { return static_cast<DWORD>(SendMessage(EM_SETEVENTMASK, 0, dwMask)); }
    void GetSel(long& nStartChar, long& nEndChar) const;
    void SetSel(long nStartChar, long nEndChar);
    // The client position of a character's top left corner.
    CPoint PosFromChar(UINT nChar) const;
    int CharFromPos(CPoint pt) const;
    void LimitText(long nChars = 0) { SendMessage(EM_EXLIMITTEXT, 0, nChars); }
    BOOL SetReadOnly(BOOL bReadOnly = TRUE) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, bReadOnly)); }
};
