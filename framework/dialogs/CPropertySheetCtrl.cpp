#include "dialogs/CPropertySheetCtrl.h"

IMPLEMENT_DYNAMIC(CPropertySheetCtrl, CPropertySheet)

CPropertySheetCtrl::CPropertySheetCtrl(LPCTSTR lpszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(lpszCaption, pParentWnd, iSelectPage)
{
}

BOOL CPropertySheetCtrl::Create(const CRect& rect, UINT nID)
{
    return CreateChild(m_pParentWnd, rect, nID);
}

CRect CPropertySheetCtrl::PageArea() const
{
    CRect client;
    GetClientRect(&client);
    const CRect area = CPropertySheet::PageArea();
    return CRect(area.left, area.top, area.left + client.Width() - 3 * ::GetSystemMetrics(SM_CXEDGE),
                 client.Height() - ::GetSystemMetrics(SM_CYEDGE));
}
