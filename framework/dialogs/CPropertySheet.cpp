/*
 * Shows several pages under a tab control, either as a window with its own buttons or as a child
 * of another dialog. Open makes the tabs, then a window for each page, then lays them out and
 * activates the chosen one. Page changes go through SetActivePage, which asks the page being left
 * and then the new one; a click on a tab asks the old page in OnNotify first. A page's index in
 * m_pages is also the index of its tab, and in an open sheet m_nActive is -1 while no page is
 * active.
 */
#include "dialogs/CPropertySheet.h"

#include "app/AfxRegisterWndClass.h"

#include <algorithm>

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
const DWORD kDefaultStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;

// The control starts with no size; the layout methods place it. For a child window the menu
// argument carries the id.
HWND MakeChild(HWND hParent, LPCTSTR lpszClass, LPCTSTR lpszText, DWORD dwStyle, UINT nID, HFONT hFont)
{
    HWND hWnd = ::CreateWindowEx(0, lpszClass, lpszText, WS_CHILD | dwStyle, 0, 0, 0, 0, hParent,
                                 reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), ::GetModuleHandle(NULL), NULL);
    ::SendMessage(hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
    return hWnd;
}
} // namespace

CPropertySheet::CPropertySheet(LPCTSTR lpszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_strCaption(lpszCaption != NULL ? lpszCaption : ""), m_pParentWnd(pParentWnd),
      m_nActive(static_cast<int>(iSelectPage)), m_hTabs(NULL), m_bChildForm(FALSE), m_nActivating(-1)
{
}

// The sheet keeps the pointer, not a copy, so the page must exist as long as the sheet uses it.
// With the sheet open, the page's window is made at once, and a failure takes the entry out again
// to keep pages and tabs in step.
void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    m_pages.push_back(pPage);
    if (m_hTabs != NULL && !CreatePage(GetPageCount() - 1))
        m_pages.pop_back();
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CWnd* pPage) const
{
    for (int i = 0; i < GetPageCount(); i++)
        if (GetPage(i) == pPage)
            return i;
    return -1;
}

void CPropertySheet::SetTitle(LPCTSTR lpszTitle)
{
    m_strCaption = lpszTitle;
    if (m_hWnd != NULL)
        SetWindowText(lpszTitle);
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    if (pParentWnd != nullptr)
        m_pParentWnd = pParentWnd;
    if (dwStyle == static_cast<DWORD>(-1))
        dwStyle = kDefaultStyle;
    m_bChildForm = FALSE;
    LPCTSTR lpszClass =
        AfxRegisterWndClass(0, AfxArrowCursor(), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    // Made hidden whatever the style says, so that the user does not see the empty 100 by 100
    // window before LayOut gives it its size.
    if (!CreateEx(dwExStyle | WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, lpszClass, m_strCaption,
                  dwStyle & ~WS_VISIBLE, CRect(0, 0, 100, 100), m_pParentWnd, 0))
        return FALSE;
    if (!Open())
    {
        DestroyWindow();
        return FALSE;
    }
    // Kept in a local because m_hWnd no longer names the window once it is destroyed.
    const HWND hWnd = m_hWnd;
    OnInitDialog();
    // A sheet may close itself while it initialises.
    if (!::IsWindow(hWnd))
        return FALSE;
    if (dwStyle & WS_VISIBLE)
        ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CPropertySheet::CreateChild(CWnd* pParentWnd, const CRect& rect, UINT nID)
{
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_TAB_CLASSES};
    ::InitCommonControlsEx(&init);
    m_pParentWnd = pParentWnd;
    m_bChildForm = TRUE;
    LPCTSTR lpszClass = AfxRegisterWndClass(0, AfxArrowCursor(), ::GetSysColorBrush(COLOR_BTNFACE));
    if (!CreateEx(WS_EX_CONTROLPARENT, lpszClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP, rect,
                  pParentWnd, nID))
        return FALSE;
    if (!Open())
    {
        DestroyWindow();
        return FALSE;
    }
    OnInitDialog();
    return TRUE;
}

BOOL CPropertySheet::Open()
{
    HFONT hFont = reinterpret_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    if (m_bChildForm && m_pParentWnd != nullptr)
        if (HFONT hParentFont = reinterpret_cast<HFONT>(m_pParentWnd->SendMessage(WM_GETFONT)))
            hFont = hParentFont;
    m_hTabs = MakeChild(m_hWnd, WC_TABCONTROL, "", WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP, tabControlId, hFont);
    if (!m_bChildForm)
    {
        MakeChild(m_hWnd, WC_BUTTON, "OK", WS_TABSTOP, IDOK, hFont);
        MakeChild(m_hWnd, WC_BUTTON, "Cancel", WS_VISIBLE | WS_TABSTOP, IDCANCEL, hFont);
        MakeChild(m_hWnd, WC_BUTTON, "Help", WS_VISIBLE | WS_TABSTOP, helpButtonId, hFont);
    }
    if (m_hTabs == NULL)
        return FALSE;
    // The page windows come before the layout, because LayOut measures them.
    for (int i = 0; i < GetPageCount(); i++)
        if (!CreatePage(i))
            return FALSE;
    if (m_bChildForm)
        LayOutChildForm();
    else
        LayOut();
    if (m_nActive < 0 || m_nActive >= GetPageCount())
        m_nActive = 0;
    const int nFirst = m_nActive;
    // SetActivePage returns at once for the page already active, so -1 makes it run in full. With
    // no pages it refuses, and the sheet opens empty.
    m_nActive = -1;
    SetActivePage(nFirst);
    return TRUE;
}

BOOL CPropertySheet::CreatePage(int nPage)
{
    CPropertyPage* pPage = GetPage(nPage);
    if (!pPage->Create(pPage->GetTemplateName(), this))
        return FALSE;
    pPage->ShowWindow(SW_HIDE);
    CString caption;
    pPage->GetWindowText(caption);
    TCITEM item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPTSTR>(caption.GetString());
    ::SendMessage(m_hTabs, TCM_INSERTITEM, nPage, reinterpret_cast<LPARAM>(&item));
    return TRUE;
}

// The tab strip fits the largest page; the buttons go below it, right-aligned.
void CPropertySheet::LayOut()
{
    CSize page(0, 0);
    for (int i = 0; i < GetPageCount(); i++)
    {
        CRect rect;
        GetPage(i)->GetWindowRect(&rect);
        page.cx = std::max(page.cx, static_cast<LONG>(rect.Width()));
        page.cy = std::max(page.cy, static_cast<LONG>(rect.Height()));
    }
    // With TRUE the message turns a page area into the tab window around it, so left and top
    // become negative; at left -4 the shift below is margin + 4.
    CRect tabs(0, 0, page.cx, page.cy);
    ::SendMessage(m_hTabs, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&tabs));
    tabs.OffsetRect(margin - tabs.left, margin - tabs.top);
    ::MoveWindow(m_hTabs, tabs.left, tabs.top, tabs.Width(), tabs.Height(), FALSE);

    const int y = tabs.bottom + margin;
    const int cxClient = tabs.right + margin;
    int x = cxClient - margin - buttonWidth;
    for (UINT nID : {static_cast<UINT>(IDCANCEL), static_cast<UINT>(IDOK)})
    {
        ::MoveWindow(::GetDlgItem(m_hWnd, nID), x, y, buttonWidth, buttonHeight, FALSE);
        x -= buttonWidth + margin;
    }
    ::MoveWindow(::GetDlgItem(m_hWnd, helpButtonId), margin, y, buttonWidth, buttonHeight, FALSE);

    CRect window(0, 0, cxClient, y + buttonHeight + margin);
    ::AdjustWindowRectEx(&window, GetStyle(), FALSE, GetExStyle());
    CRect parent;
    if (m_pParentWnd != nullptr && m_pParentWnd->GetSafeHwnd() != NULL)
        m_pParentWnd->GetWindowRect(&parent);
    else
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &parent, 0);
    // A parent at 200, 800 wide, with a window 400 wide gives 200 + 200 = 400. A negative result
    // becomes 0 below.
    const CPoint topLeft(parent.left + (parent.Width() - window.Width()) / 2,
                         parent.top + (parent.Height() - window.Height()) / 2);
    SetWindowPos(nullptr, std::max(0, static_cast<int>(topLeft.x)), std::max(0, static_cast<int>(topLeft.y)),
                 window.Width(), window.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CPropertySheet::LayOutChildForm()
{
    CRect client;
    GetClientRect(&client);
    ::SetWindowPos(m_hTabs, NULL, 0, 0, client.Width(), client.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    PlaceActivePage();
}

CRect CPropertySheet::PageArea() const
{
    // Pages are children of the sheet, so the tab window's screen position is mapped to the
    // sheet's client coordinates; FALSE then cuts off the tabs and borders.
    CRect area;
    ::GetWindowRect(m_hTabs, &area);
    ::MapWindowPoints(NULL, m_hWnd, reinterpret_cast<POINT*>(&area), 2);
    ::SendMessage(m_hTabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(static_cast<RECT*>(&area)));
    return area;
}

void CPropertySheet::PlaceActivePage()
{
    CPropertyPage* pPage = GetActivePage();
    if (pPage == nullptr || m_hTabs == NULL)
        return;
    const CRect area = PageArea();
    // The page and the tab control are siblings that overlap, so the page goes to the top of the
    // order to stay visible.
    pPage->SetWindowPos(&wndTop, area.left, area.top, area.Width(), area.Height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return FALSE;
    if (m_hWnd == NULL)
    {
        m_nActive = nPage;
        return TRUE;
    }
    // The second test ends a recursion: OnSetActive may ask for the very page that is being
    // activated.
    if (nPage == m_nActive || nPage == m_nActivating)
        return TRUE;
    CPropertyPage* pOld = GetActivePage();
    if (pOld != nullptr && !pOld->OnKillActive())
        return FALSE;
    CPropertyPage* pNew = GetPage(nPage);
    m_nActivating = nPage;
    const BOOL bAccepted = pNew->OnSetActive();
    m_nActivating = -1;
    // The old page is hidden only after the new one accepts, so a refusal leaves it visible and
    // active.
    if (!bAccepted)
        return FALSE;
    if (pOld != nullptr)
        pOld->ShowWindow(SW_HIDE);
    // Set before PlaceActivePage, which works on the active page. TCM_SETCURSEL sends no
    // TCN_SELCHANGING or TCN_SELCHANGE, so OnNotify is not entered again.
    m_nActive = nPage;
    ::SendMessage(m_hTabs, TCM_SETCURSEL, nPage, 0);
    PlaceActivePage();
    return TRUE;
}

BOOL CPropertySheet::OnInitDialog()
{
    return TRUE;
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader->hwndFrom == m_hTabs && pHeader->code == TCN_SELCHANGING)
    {
        CPropertyPage* pActive = GetActivePage();
        *pResult = pActive != nullptr && !pActive->OnKillActive();
        return TRUE;
    }
    if (pHeader->hwndFrom == m_hTabs && pHeader->code == TCN_SELCHANGE)
    {
        const int nPage = static_cast<int>(::SendMessage(m_hTabs, TCM_GETCURSEL, 0, 0));
        // The page was asked at TCN_SELCHANGING; it is shown without asking again.
        if (CPropertyPage* pOld = GetActivePage())
            pOld->ShowWindow(SW_HIDE);
        // With no active page, SetActivePage neither calls OnKillActive a second time nor takes
        // the page for the current one.
        m_nActive = -1;
        SetActivePage(nPage);
        *pResult = 0;
        return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
    {
        // The pages send their OK and Cancel here. A sheet with its own window closes; a child
        // form leaves the decision to the dialog around it.
        if (!m_bChildForm)
            DestroyWindow();
        else if (CWnd* pParent = GetParent())
            pParent->SendMessage(WM_COMMAND, wParam, 0);
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

void CPropertySheet::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A size message can arrive during CreateEx, before Open has made the tabs.
    if (m_bChildForm && m_hTabs != NULL)
        LayOutChildForm();
}

void CPropertySheet::OnDestroy()
{
    m_hTabs = NULL;
    CWnd::OnDestroy();
}

// Ctrl+Tab and Ctrl+Shift+Tab turn the pages. The rest is the dialog
// keyboard interface across the sheet and its pages; in the child form the
// dialog around the sheet runs it.
BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && ::GetKeyState(VK_CONTROL) < 0 &&
        GetPageCount() > 0)
    {
        // Going back is count - 1 steps forward, which keeps the remainder from going negative:
        // with 4 pages, from 0 it gives (0 + 3) % 4 = 3.
        const int nStep = ::GetKeyState(VK_SHIFT) < 0 ? GetPageCount() - 1 : 1;
        SetActivePage((m_nActive + nStep) % GetPageCount());
        return TRUE;
    }
    return !m_bChildForm && ::IsDialogMessage(m_hWnd, pMsg);
}
