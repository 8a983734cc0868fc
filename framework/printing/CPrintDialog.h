#pragma once

// The print dialog's settings that a print job fills in before the dialog
// shows (page range and the PD_ flags), the platform's print dialog itself,
// and what it hands back: the printer's settings and, with PD_RETURNDC, its
// device context, all owned here and freed with the dialog.

#include "core/Platform.h"

#include <commdlg.h>

class FRAMEWORK_API CPrintDialog
{
public:
    CPrintDialog();

    PRINTDLG m_pd;

    ~CPrintDialog();
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    // The platform's print dialog, owned by m_pd.hwndOwner: IDOK when the
    // user chose to print, else IDCANCEL (GetFailure tells a failure from
    // a cancel).
    INT_PTR DoModal();
    // The default printer's settings without a dialog (and its device
    // context with PD_RETURNDC); FALSE when there is no default printer.
    BOOL GetDefaults();
    HDC GetPrinterDC() const { return m_pd.hDC; }
    // The platform's error code (PDERR_..., CDERR_...) when the last
    // DoModal or GetDefaults failed; 0 after a success or a cancel.
    DWORD GetFailure() const { return m_dwFailure; }

private:
    void FreePrinterSettings();

    DWORD m_dwFailure = 0;
};
