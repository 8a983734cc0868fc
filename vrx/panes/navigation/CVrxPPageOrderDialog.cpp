/*
 * Edits page order and visibility as a working copy in a checked list and hands both to the page
 * window on OK. A line carries its page's index as item data, so it still names the right page
 * after being moved. Fill builds the list for OnInitDialog and for Reset, MoveSelection rearranges
 * it, and OnOK reads it back from top to bottom. Until then the page window's order and visibility
 * stay as they were.
 */
#include "panes/navigation/CVrxPPageOrderDialog.h"

#include "app/CWinThread.h"
#include "panes/navigation/CVrxPOutlookBar.h"
#include "panes/navigation/CVrxPOutlookWnd.h"
#include "panes/navigation/VrxPNavigationResources.h"

CVrxPPageOrderDialog::CVrxPPageOrderDialog(CVrxPOutlookWnd* pPages)
    : CDialog(VrxPIddPageOrder, pPages), m_pPages(pPages)
{
}

BOOL CVrxPPageOrderDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CWinThread* pThread = AfxGetThread();
    CWnd* pMain = pThread != nullptr ? pThread->GetMainWnd() : nullptr;
    if (pMain != nullptr && pMain->GetSafeHwnd() != NULL && (pMain->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    m_list.SubclassDlgItem(VrxPIdcPageList, this);
    m_list.SetItemHeight(0, CVrxPBarCheckList::rowHeight);
    std::vector<int> pages;
    for (int i = 0; i < m_pPages->CountTabs(); i++)
        pages.push_back(i);
    Fill(pages, FALSE);
    if (m_pPages->OutlookBar() == nullptr)
    {
        ::EnableWindow(::GetDlgItem(m_hWnd, VrxPIdcPageReset), FALSE);
        ::ShowWindow(::GetDlgItem(m_hWnd, VrxPIdcPageReset), SW_HIDE);
    }
    return TRUE;
}

void CVrxPPageOrderDialog::Fill(const std::vector<int>& pages, BOOL bAllChecked)
{
    m_list.ResetContent();
    for (const int nPage : pages)
    {
        CString label;
        m_pPages->TabLabelAt(nPage, label);
        const int nLine = m_list.AddString(label);
        m_list.SetItemData(nLine, static_cast<DWORD_PTR>(nPage));
        m_list.SetCheck(nLine, bAllChecked || m_pPages->IsTabVisibleAt(nPage) ? 1 : 0);
    }
    m_list.SetCurSel(0);
    // SetCurSel sends no LBN_SELCHANGE, so OnCommand won't refresh the move buttons here.
    UpdateMoveButtons();
}

void CVrxPPageOrderDialog::UpdateMoveButtons()
{
    // Without a selection GetCurSel gives -1 and both buttons go grey, as they do for a list of
    // one line.
    const int nLine = m_list.GetCurSel();
    ::EnableWindow(::GetDlgItem(m_hWnd, VrxPIdcPageMoveUp), nLine > 0);
    ::EnableWindow(::GetDlgItem(m_hWnd, VrxPIdcPageMoveDown), nLine >= 0 && nLine < m_list.GetCount() - 1);
}

void CVrxPPageOrderDialog::MoveSelection(int nStep)
{
    const int nLine = m_list.GetCurSel();
    const int nTarget = nLine + nStep;
    // The test on nLine is needed by itself: with no selection it is -1, and a step down would
    // give target 0, which passes the range checks.
    if (nLine < 0 || nTarget < 0 || nTarget >= m_list.GetCount())
        return;
    CString label;
    m_list.GetText(nLine, label);
    const DWORD_PTR nData = m_list.GetItemData(nLine);
    const int nCheck = m_list.GetCheck(nLine);
    m_list.DeleteString(nLine);
    m_list.InsertString(nTarget, label);
    m_list.SetItemData(nTarget, nData);
    m_list.SetCheck(nTarget, nCheck);
    m_list.SetCurSel(nTarget);
    UpdateMoveButtons();
}

// The bar's remembered order (noted now when it has none) up to the first
// page it no longer has.
void CVrxPPageOrderDialog::Reset()
{
    CVrxPOutlookBar* pBar = m_pPages->OutlookBar();
    if (pBar == nullptr)
        return;
    if (pBar->GetTabOrder().empty())
        pBar->RememberTabOrder();
    std::vector<int> pages;
    for (const int nId : pBar->GetTabOrder())
    {
        // The remembered order holds tab ids, while the list works with present page indices.
        const int nPage = m_pPages->TabIndexFromId(nId);
        if (nPage < 0)
            break;
        pages.push_back(nPage);
    }
    Fill(pages, TRUE);
}

BOOL CVrxPPageOrderDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam))
    {
    case VrxPIdcPageList:
        if (HIWORD(wParam) == LBN_SELCHANGE)
            UpdateMoveButtons();
        else if (HIWORD(wParam) == LBN_DBLCLK && m_list.GetCurSel() >= 0)
            m_list.SetCheck(m_list.GetCurSel(), m_list.GetCheck(m_list.GetCurSel()) ? 0 : 1);
        else
            break;
        return TRUE;
    case VrxPIdcPageMoveUp: MoveSelection(-1); return TRUE;
    case VrxPIdcPageMoveDown: MoveSelection(1); return TRUE;
    case VrxPIdcPageReset: Reset(); return TRUE;
    default: break;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// The new order keeps the active page; an order that no longer names each
// page once (pages came or went meanwhile) is not applied.
void CVrxPPageOrderDialog::OnOK()
{
    std::vector<int> order;
    for (int nLine = 0; nLine < m_list.GetCount(); nLine++)
    {
        const int nPage = static_cast<int>(m_list.GetItemData(nLine));
        const BOOL bShown = m_list.GetCheck(nLine) != 0;
        if (bShown != m_pPages->IsTabVisibleAt(nPage))
            m_pPages->ShowTabAt(nPage, bShown);
        order.push_back(nPage);
    }
    // Position is the new place, value the present index: raising the second of three pages gives
    // 1, 0, 2. Visibility is set first, while the item data still match the page indices.
    m_pPages->ReorderTabs(order);
    CDialog::OnOK();
}
