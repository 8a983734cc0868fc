/*
 * Holds a print job's page range twice: whole in its own members, and cut to 16 bits in the dialog
 * settings it owns. Setters write both. Getters compare the two, so a different number written
 * into the dialog later wins.
 */
#include "printing/CPrintInfo.h"

#include "printing/CPrintDialog.h"

namespace
{
WORD DialogPage(UINT nPage)
{
    return static_cast<WORD>(nPage < 0xFFFF ? nPage : 0xFFFF);
}

// The number kept here, unless the dialog's field was written since.
UINT RangeEnd(WORD nInDialog, UINT nKept)
{
    // With 70000 kept, a field of 0xFFFF still matches and 70000 comes back; a 1 written there
    // differs and is returned.
    return nInDialog == DialogPage(nKept) ? nKept : nInDialog;
}
} // namespace

// The range is read through m_pPD, which must stay declared before it.
CPrintInfo::CPrintInfo()
    : m_pPD(new CPrintDialog), m_bPreview(FALSE), m_bContinuePrinting(TRUE), m_nCurPage(1), m_nNumPreviewPages(1),
      m_strPageDesc("Page %u\nPages %u-%u\n"), m_lpUserData(nullptr), m_nMinPage(m_pPD->m_pd.nMinPage),
      m_nMaxPage(m_pPD->m_pd.nMaxPage)
{
}

CPrintInfo::~CPrintInfo()
{
    delete m_pPD;
}

void CPrintInfo::SetMinPage(UINT nMinPage)
{
    m_nMinPage = nMinPage;
    m_pPD->m_pd.nMinPage = DialogPage(nMinPage);
}

void CPrintInfo::SetMaxPage(UINT nMaxPage)
{
    m_nMaxPage = nMaxPage;
    m_pPD->m_pd.nMaxPage = DialogPage(nMaxPage);
}

UINT CPrintInfo::GetMinPage() const
{
    return RangeEnd(m_pPD->m_pd.nMinPage, m_nMinPage);
}

UINT CPrintInfo::GetMaxPage() const
{
    return RangeEnd(m_pPD->m_pd.nMaxPage, m_nMaxPage);
}

UINT CPrintInfo::GetFromPage() const
{
    return (m_pPD->m_pd.Flags & PD_PAGENUMS) != 0 ? m_pPD->m_pd.nFromPage : GetMinPage();
}

UINT CPrintInfo::GetToPage() const
{
    return (m_pPD->m_pd.Flags & PD_PAGENUMS) != 0 ? m_pPD->m_pd.nToPage : GetMaxPage();
}
