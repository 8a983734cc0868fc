#include "printing/CPrintInfo.h"

#include "printing/CPrintDialog.h"

CPrintInfo::CPrintInfo()
    : m_pPD(new CPrintDialog), m_bPreview(FALSE), m_bContinuePrinting(TRUE), m_nCurPage(1), m_nNumPreviewPages(1),
      m_strPageDesc("Page %u\nPages %u-%u\n"), m_lpUserData(nullptr), m_nMinPage(1), m_nMaxPage(0xFFFF)
{
}

CPrintInfo::~CPrintInfo()
{
    delete m_pPD;
}
