#include "printing/CPrintDialog.h"

CPrintDialog::CPrintDialog() : m_pd{}
{
    m_pd.lStructSize = sizeof(m_pd);
    m_pd.nMinPage = 1;
    m_pd.nMaxPage = 0xFFFF;
}

CPrintDialog::~CPrintDialog()
{
    FreePrinterSettings();
}

void CPrintDialog::FreePrinterSettings()
{
    if (m_pd.hDC != NULL)
        ::DeleteDC(m_pd.hDC);
    if (m_pd.hDevMode != NULL)
        ::GlobalFree(m_pd.hDevMode);
    if (m_pd.hDevNames != NULL)
        ::GlobalFree(m_pd.hDevNames);
    m_pd.hDC = NULL;
    m_pd.hDevMode = NULL;
    m_pd.hDevNames = NULL;
}

INT_PTR CPrintDialog::DoModal()
{
    // A context from an earlier run would be lost when the dialog returns a new one.
    if (m_pd.hDC != NULL)
    {
        ::DeleteDC(m_pd.hDC);
        m_pd.hDC = NULL;
    }
    // The platform keeps its error code through a cancel, and a failure the
    // same as the last one leaves the code as it was. So a code is set
    // first, by a request refused for its size: one these settings, of the
    // right size, never get. A cancel leaves it (or clears it).
    PRINTDLG refused = {};
    ::PrintDlg(&refused);
    const BOOL bChosen = ::PrintDlg(&m_pd);
    const DWORD dwAfter = ::CommDlgExtendedError();
    const BOOL bFailed = dwAfter != 0 && (dwAfter != CDERR_STRUCTSIZE || m_pd.lStructSize != sizeof(m_pd));
    m_dwFailure = !bChosen && bFailed ? dwAfter : 0;
    return bChosen ? IDOK : IDCANCEL;
}

BOOL CPrintDialog::GetDefaults()
{
    // The platform fills the settings only when none are given.
    FreePrinterSettings();
    const DWORD dwFlags = m_pd.Flags;
    m_pd.Flags |= PD_RETURNDEFAULT;
    const BOOL bFound = ::PrintDlg(&m_pd);
    // Nothing can cancel it: a refusal is a failure.
    m_dwFailure = bFound ? 0 : ::CommDlgExtendedError();
    m_pd.Flags = dwFlags;
    return bFound;
}
