#include "ribbon/CVrxPRibbonCustomize.h"

#include "ribbon/CVrxPRibbonCustomizePage.h"

IMPLEMENT_DYNAMIC(CVrxPRibbonCustomize, CVrxPPropertySheet)

CVrxPRibbonCustomize::CVrxPRibbonCustomize(CWnd* pParentWnd, CVrxPRibbonBar* pRibbonBar)
    : CVrxPPropertySheet(_T(""), pParentWnd), m_pPage(new CVrxPRibbonCustomizePage(pRibbonBar))
{
    AddPage(m_pPage);
}

CVrxPRibbonCustomize::~CVrxPRibbonCustomize()
{
    if (::IsWindow(GetSafeHwnd()))
        DestroyWindow();
    delete m_pPage;
}

BOOL CVrxPRibbonCustomize::OnInitDialog()
{
    const BOOL bResult = CVrxPPropertySheet::OnInitDialog();
    // The sheet has OK and Cancel, and no Apply or Help.
    if (CWnd* pOK = GetDlgItem(IDOK))
        pOK->ShowWindow(SW_SHOW);
    for (UINT nID : {applyButtonId, helpButtonId})
    {
        if (CWnd* pButton = GetDlgItem(static_cast<int>(nID)))
            pButton->ShowWindow(SW_HIDE);
    }
    return bResult;
}

BOOL CVrxPRibbonCustomize::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The OK button goes through the page, which hands its list over and
    // then sends OK on without a button: that one closes the sheet.
    if (LOWORD(wParam) == IDOK && lParam != 0 && ::IsWindow(m_pPage->GetSafeHwnd()))
    {
        m_pPage->OnOK();
        return TRUE;
    }
    return CVrxPPropertySheet::OnCommand(wParam, lParam);
}
