#include "printing/CPrintDialog.h"

CPrintDialog::CPrintDialog() : m_pd{}
{
    m_pd.lStructSize = sizeof(m_pd);
    m_pd.nMinPage = 1;
    m_pd.nMaxPage = 0xFFFF;
}
