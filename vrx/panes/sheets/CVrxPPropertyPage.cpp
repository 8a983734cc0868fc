/*
 * Links a property page to its library sheet and to the popup guard. Activation goes out through
 * SyncNavigation, while header height and painting come back from the sheet. LibrarySheet is null
 * under a plain sheet, and the page then behaves like an ordinary one. Messages and commands pass
 * the guard before the base class sees them.
 */
#include "panes/sheets/CVrxPPropertyPage.h"

#include "gdi/CDC.h"
#include "panes/sheets/CVrxPPropertySheet.h"

IMPLEMENT_DYNCREATE(CVrxPPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVrxPPropertyPage, CPropertyPage)
    ON_WM_ACTIVATE()
    ON_WM_NCACTIVATE()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CVrxPPropertyPage::CVrxPPropertyPage() : m_guard(this)
{
}

CVrxPPropertyPage::CVrxPPropertyPage(UINT nIDTemplate, UINT nIDCaption)
    : CPropertyPage(nIDTemplate), m_guard(this), m_nIDCaption(nIDCaption)
{
}

CVrxPPropertySheet* CVrxPPropertyPage::LibrarySheet() const
{
    return dynamic_cast<CVrxPPropertySheet*>(GetSheet());
}

void CVrxPPropertyPage::SetCurrentPopupMenu(CVrxPPopupMenu* pPopup)
{
    m_guard.SetActivePopup(pPopup);
}

BOOL CVrxPPropertyPage::OnInitDialog()
{
    const BOOL bResult = CPropertyPage::OnInitDialog();
    CString caption;
    // Id 0, or a string that fails to load, leaves the template's title in place.
    if (m_nIDCaption != 0 && caption.LoadString(m_nIDCaption))
        SetWindowText(caption);
    CVrxPPropertySheet* pSheet = LibrarySheet();
    // Moves each direct child down by the header height: with a header of 30, a control at top 10
    // goes to 40. Sizes and z-order stay, so the page must be tall enough for the shift.
    if (pSheet != nullptr && pSheet->headerHeight != 0)
        for (CWnd* pChild = GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetWindow(GW_HWNDNEXT))
        {
            CRect rect;
            pChild->GetWindowRect(&rect);
            ScreenToClient(&rect);
            pChild->SetWindowPos(nullptr, rect.left, rect.top + pSheet->headerHeight, 0, 0,
                                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    return bResult;
}

BOOL CVrxPPropertyPage::OnSetActive()
{
    if (CVrxPPropertySheet* pSheet = LibrarySheet())
        pSheet->SyncNavigation(this);
    return CPropertyPage::OnSetActive();
}

BOOL CVrxPPropertyPage::PreTranslateMessage(MSG* pMsg)
{
    if (m_guard.FilterMessage(pMsg))
        return TRUE;
    return CPropertyPage::PreTranslateMessage(pMsg);
}

BOOL CVrxPPropertyPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_guard.FilterCommand(wParam))
        return TRUE;
    return CPropertyPage::OnCommand(wParam, lParam);
}

void CVrxPPropertyPage::OnActivate(UINT nState, CWnd* pWndOther, BOOL)
{
    m_guard.TrackActivation(nState != WA_INACTIVE, pWndOther);
    Default();
}

BOOL CVrxPPropertyPage::OnNcActivate(BOOL bActive)
{
    // Goes to DefWindowProc directly because Default would pass on the original flag instead of
    // the guard's adjusted one.
    return static_cast<BOOL>(DefWindowProc(WM_NCACTIVATE, m_guard.AdjustNcActive(bActive), 0));
}

BOOL CVrxPPropertyPage::OnEraseBkgnd(CDC* pDC)
{
    // The background is erased first, since erasing later would wipe out the header.
    const BOOL bResult = static_cast<BOOL>(Default());
    CVrxPPropertySheet* pSheet = LibrarySheet();
    if (pSheet == nullptr || pSheet->headerHeight <= 0)
        return bResult;
    CRect header;
    GetClientRect(&header);
    header.bottom = header.top + pSheet->headerHeight;
    if (pSheet->navigationLook == CVrxPPropertySheet::lookOutlook ||
        pSheet->navigationLook == CVrxPPropertySheet::lookTree ||
        pSheet->navigationLook == CVrxPPropertySheet::lookList)
    {
        // With these looks the header runs past the page's own client width, up to the sheet's
        // right edge less the dialog frame.
        CRect sheet;
        pSheet->GetWindowRect(&sheet);
        ScreenToClient(&sheet);
        header.right = sheet.right - ::GetSystemMetrics(SM_CXDLGFRAME);
    }
    pSheet->PaintPageHeader(pDC, pSheet->GetPageIndex(this), header);
    return bResult;
}

void CVrxPPropertyPage::OnDestroy()
{
    m_guard.ForgetOwner();
    CPropertyPage::OnDestroy();
}
