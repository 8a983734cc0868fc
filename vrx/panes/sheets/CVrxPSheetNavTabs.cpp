/*
 * Lets the sheet decide on a page turn first, moves the tab only if it agreed, and then lays the
 * page over the tab window's content area.
 */
#include "panes/sheets/CVrxPSheetNavTabs.h"

#include "panes/sheets/CVrxPPropertySheet.h"

CVrxPSheetNavTabs::CVrxPSheetNavTabs(CVrxPPropertySheet* pSheet) : m_pSheet(pSheet)
{
    // The sheet's pages are not this window's children: it must not size
    // them in its own coordinates.
    PositionTabWindows = FALSE;
}

BOOL CVrxPSheetNavTabs::ActivateTab(int nIndex)
{
    const HCURSOR hOld = ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
    const BOOL bTurned = m_pSheet->SetActivePage(nIndex);
    ::SetCursor(hOld);
    // After a refusal the base class is not reached, so the old tab stays active.
    if (!bTurned || !CVrxPTabWnd::ActivateTab(nIndex))
        return FALSE;
    if (CWnd* pPage = TabWindowAt(nIndex))
    {
        const CRect area = PageAreaInSheet();
        pPage->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(),
                            SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return TRUE;
}

CRect CVrxPSheetNavTabs::PageAreaInSheet() const
{
    // The two points mapped are the rectangle's corners.
    CRect area = ContentRect();
    ::MapWindowPoints(m_hWnd, m_pSheet->GetSafeHwnd(), reinterpret_cast<POINT*>(&area), 2);
    return area;
}
