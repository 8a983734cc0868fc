/*
 * Gives a property sheet one of several navigation controls and keeps it in step with the active
 * page. OnInitDialog lets the base build the tab row, then makes the chosen control, fills it from
 * the tab labels and lays the sheet out around it. A choice in the tree or list goes to
 * SetActivePage; a library page becoming active comes back through SyncNavigation, which updates
 * whichever control has a window. Controls are told apart by their window handles, so code that
 * touches one first checks that it exists.
 */
#include "panes/sheets/CVrxPPropertySheet.h"

#include "panes/navigation/CVrxPOutlookWnd.h"
#include "panes/sheets/CVrxPPropertyPage.h"
#include "toolbars/CVrxPToolbarButton.h"

#include <algorithm>

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CVrxPPropertySheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CVrxPPropertySheet, CPropertySheet)
    ON_MESSAGE(CVrxPPropertySheet::showPendingButtonMessage, OnShowPendingOutlookButton)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SETTINGCHANGE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
CVrxPPropertyPage* LibraryPage(LPARAM lParam)
{
    // The item data was stored as a CPropertyPage pointer, so it must be turned back into exactly
    // that type before the dynamic cast; a page of another class gives null.
    return dynamic_cast<CVrxPPropertyPage*>(reinterpret_cast<CPropertyPage*>(lParam));
}

CPropertyPage* TreeItemPage(HWND hTree, HTREEITEM hItem)
{
    TVITEM item = {};
    item.mask = TVIF_PARAM;
    item.hItem = hItem;
    if (hItem == NULL || !TreeView_GetItem(hTree, &item))
        return nullptr;
    return reinterpret_cast<CPropertyPage*>(item.lParam);
}
} // namespace

CVrxPPropertySheet::CVrxPPropertySheet(LPCTSTR lpszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(lpszCaption, pParentWnd, iSelectPage), m_pane(this), m_tabs(this), m_list(this), m_guard(this)
{
}

void CVrxPPropertySheet::AppendPage(CPropertyPage* pPage)
{
    // Comparing the counts shows whether AddPage really took the page. The new entry's index is
    // that of the last tab, so the label can be read from the tab row. Before the window exists
    // nothing is added here, as the Build methods later add an entry for each page.
    const int nBefore = GetPageCount();
    AddPage(pPage);
    if (m_hWnd != NULL && navigationLook != lookTabs && GetPageCount() > nBefore)
        AddNavigationEntry(static_cast<int>(::SendMessage(GetTabControl(), TCM_GETITEMCOUNT, 0, 0)) - 1);
}

void CVrxPPropertySheet::AddNavigationEntry(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetPageCount())
        AfxThrowInvalidArgException();
    // The label comes from the standard tab row, which therefore has to hold the page's tab
    // already, even in looks that hide it.
    char label[labelLength + 1] = {};
    TCITEM tab = {};
    tab.mask = TCIF_TEXT;
    tab.pszText = label;
    tab.cchTextMax = labelLength;
    ::SendMessage(GetTabControl(), TCM_GETITEM, nIndex, reinterpret_cast<LPARAM>(&tab));
    CPropertyPage* pPage = GetPage(nIndex);

    if (m_pane.GetSafeHwnd() != NULL)
    {
        HICON hIcon = images.GetSafeHandle() != NULL ? images.ExtractIcon(nIndex) : NULL;
        // Without an icon the pane would make no button, and button n would
        // no longer stand for page n.
        m_pane.AddButton(hIcon != NULL ? hIcon : ::LoadIcon(NULL, IDI_APPLICATION), label, 0, -1, outlookIconsAlpha);
        // Only the extracted icon is owned here. The stock icon from LoadIcon is shared and must
        // not be destroyed.
        if (hIcon != NULL)
            ::DestroyIcon(hIcon);
    }
    if (m_tree.GetSafeHwnd() != NULL)
    {
        TVINSERTSTRUCT insert = {};
        insert.hParent = TVI_ROOT;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
        insert.item.pszText = label;
        // The callback value makes the tree ask for the image whenever it draws, so
        // OnTreeGetDispInfo can answer by which page is active at that moment.
        insert.item.iImage = I_IMAGECALLBACK;
        insert.item.iSelectedImage = I_IMAGECALLBACK;
        insert.item.lParam = reinterpret_cast<LPARAM>(pPage);
        const HTREEITEM hItem = TreeView_InsertItem(m_tree.GetSafeHwnd(), &insert);
        // The handle kept in the page is what SyncNavigation, RemoveTreeEntry and OnTreeSelChanged
        // use to find its item again.
        if (CVrxPPropertyPage* pLibraryPage = LibraryPage(insert.item.lParam))
            pLibraryPage->treeItem = hItem;
    }
    // The page pointer stored with the line lets FindListEntry, OnCommand and the list's drawing
    // get from line to page without relying on equal indexes.
    if (m_list.GetSafeHwnd() != NULL)
        m_list.SetItemDataPtr(m_list.AddString(label), pPage);
    if (m_tabs.GetSafeHwnd() != NULL)
        m_tabs.AppendTab(GetPage(nIndex), label, images.GetSafeHandle() != NULL ? nIndex : -1, FALSE);
}

CWnd* CVrxPPropertySheet::BuildNavigationControl()
{
    // Null means either the plain tab row or a control that could not be created; OnInitDialog
    // then leaves the standard layout alone.
    switch (navigationLook)
    {
    case lookOutlook:
        return BuildOutlookPane();
    case lookTree:
        return BuildTree();
    case lookTabWindow:
        return BuildTabWindow();
    case lookList:
        return BuildList();
    default:
        return nullptr;
    }
}

CWnd* CVrxPPropertySheet::BuildOutlookPane()
{
    if (!m_outlookBar.Create("", this, CSize(100, 100), outlookBarId, outlookBarStyle, 0))
        return nullptr;
    m_outlookBar.PageWindow()->HideSingleTab(TRUE);
    if (!m_pane.Create(m_outlookBar.PageWindow(), CVrxPOutlookBar::customPageStyle, outlookPaneId, 0))
        return nullptr;
    m_outlookBar.AddPage(&m_pane, m_strCaption);
    m_pane.SetOwner(this);
    // Entries can be added only once the pane has its window, because AddNavigationEntry skips
    // controls without one.
    for (int i = 0; i < GetPageCount(); i++)
        AddNavigationEntry(i);
    return &m_outlookBar;
}

CWnd* CVrxPPropertySheet::BuildTree()
{
    if (!m_tree.CreateEx(WS_EX_CLIENTEDGE, WC_TREEVIEW, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, treeId))
        return nullptr;
    if (images.GetSafeHandle() != NULL)
    {
        TreeView_SetImageList(m_tree.GetSafeHwnd(), images.GetSafeHandle(), TVSIL_NORMAL);
        TreeView_SetImageList(m_tree.GetSafeHwnd(), images.GetSafeHandle(), TVSIL_STATE);
    }
    for (int i = 0; i < GetPageCount(); i++)
        AddNavigationEntry(i);
    return &m_tree;
}

CWnd* CVrxPPropertySheet::BuildTabWindow()
{
    // The active index is taken before any tab is appended and set again afterwards, so the sheet
    // ends on the page it started with.
    const int nActive = GetActiveIndex();
    if (!m_tabs.Create(CVrxPTabWnd::TabStyleSlanted, CRect(0, 0, 0, 0), this, tabWindowId, CVrxPTabWnd::TabsAtTop,
                       FALSE))
        return nullptr;
    if (images.GetSafeHandle() != NULL)
        m_tabs.AssignImageList(&images);
    for (int i = 0; i < GetPageCount(); i++)
        AddNavigationEntry(i);
    SetActivePage(nActive);
    return &m_tabs;
}

CWnd* CVrxPPropertySheet::BuildList()
{
    if (!m_list.CreateEx(WS_EX_CLIENTEDGE, "LISTBOX", "", listStyle, CRect(0, 0, 0, 0), this, listId))
        return nullptr;
    for (int i = 0; i < GetPageCount(); i++)
        AddNavigationEntry(i);
    return &m_list;
}

BOOL CVrxPPropertySheet::OnInitDialog()
{
    // The base call must come first: it makes the tab row whose labels and rectangle are used
    // below.
    const BOOL bResult = CPropertySheet::OnInitDialog();
    CWnd* pNavigation = BuildNavigationControl();
    const HWND hTabs = GetTabControl();
    if (m_tabs.GetSafeHwnd() != NULL)
    {
        CRect rect;
        ::GetWindowRect(hTabs, &rect);
        ScreenToClient(&rect);
        // The tab window covers the place of the standard row and is 2 pixels wider on each side:
        // 10 to 210 becomes 8 to 212.
        rect.InflateRect(2, 0);
        m_tabs.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        ::SetWindowLong(hTabs, GWL_STYLE, ::GetWindowLong(hTabs, GWL_STYLE) & ~WS_TABSTOP);
        ::ShowWindow(hTabs, SW_HIDE);
        if (m_tabs.CountTabs() > 0)
            m_tabs.ActivateTab(GetActiveIndex());
        // Follows the move of the tab window, because PageArea now takes its answer from there.
        PlaceActivePage();
    }
    else if (pNavigation != nullptr)
        FitAroundNavigation(pNavigation);
    return bResult;
}

// The tab row moves to the right of the navigation control with its items
// above the client area; its display area still holds the pages.
void CVrxPPropertySheet::FitAroundNavigation(CWnd* pNavigation)
{
    const HWND hTabs = GetTabControl();
    ::SetWindowLong(hTabs, GWL_STYLE, ::GetWindowLong(hTabs, GWL_STYLE) & ~WS_TABSTOP);
    // The first tab's height stands for the whole row.
    CRect item;
    ::SendMessage(hTabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(static_cast<RECT*>(&item)));
    const int nRowHeight = item.Height();

    CRect window;
    GetWindowRect(&window);
    // The sheet grows by the navigation width, and its height gains the header but loses the tab
    // row. With width 100, header 0 and a row of 20, a 400 by 300 window becomes 500 by 290.
    SetWindowPos(nullptr, 0, 0, window.Width() + navigationWidth, window.Height() + headerHeight - nRowHeight + 10,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Read after the resize, since the positions below depend on the new client size.
    CRect client;
    GetClientRect(&client);
    // The row ends a margin above the buttons, so that neither it nor the
    // navigation control runs under them.
    const int nRowBottom = client.bottom - 5 - buttonHeight - margin;
    // A row of 20 gives a top of -25, which puts the tabs out of sight while the bottom edge stays
    // at nRowBottom.
    const int nRowTop = -(nRowHeight + 5);
    ::SetWindowPos(hTabs, NULL, navigationWidth, nRowTop, client.right - navigationWidth, nRowBottom - nRowTop,
                   SWP_NOZORDER | SWP_NOACTIVATE);

    CRect navigation(client.left, client.top, navigationWidth, nRowBottom);
    navigation.DeflateRect(1, 1);
    if (navigationLook == lookList)
        navigation.bottom--;
    pNavigation->SetWindowPos(&wndTop, navigation.left, navigation.top, navigation.Width(), navigation.Height(),
                              SWP_NOACTIVATE);
    // The first page became active before the control existed.
    PlaceActivePage();
    // The earlier activation found no control to update, so the selection is brought up to date
    // here.
    if (CPropertyPage* pActive = GetActivePage())
        SyncNavigation(pActive);
    MoveStandardButtons();
}

void CVrxPPropertySheet::MoveStandardButtons()
{
    CRect client;
    GetClientRect(&client);
    // Works in two passes. The first sets each existing button 5 pixels above the client bottom
    // and finds the rightmost edge; the second moves them all by one distance, which keeps the
    // gaps between them.
    std::vector<HWND> buttons;
    for (UINT nID : {static_cast<UINT>(IDOK), static_cast<UINT>(IDCANCEL), applyButtonId, helpButtonId})
        if (HWND hButton = ::GetDlgItem(m_hWnd, static_cast<int>(nID)))
            buttons.push_back(hButton);
    int nRight = client.left;
    for (HWND hButton : buttons)
    {
        CRect rect;
        ::GetWindowRect(hButton, &rect);
        ScreenToClient(&rect);
        ::SetWindowPos(hButton, NULL, rect.left, client.bottom - 5 - rect.Height(), 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        nRight = std::max(nRight, static_cast<int>(rect.right));
    }
    // With a client right of 500 and a rightmost edge of 380, the shift is 115 and the last button
    // ends at 495.
    const int nShift = client.right - nRight - 5;
    for (HWND hButton : buttons)
    {
        CRect rect;
        ::GetWindowRect(hButton, &rect);
        ScreenToClient(&rect);
        ::SetWindowPos(hButton, NULL, rect.left + nShift, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

CRect CVrxPPropertySheet::PageArea() const
{
    if (m_tabs.GetSafeHwnd() != NULL)
        return m_tabs.PageAreaInSheet();
    return CPropertySheet::PageArea();
}

void CVrxPPropertySheet::SyncNavigation(CPropertyPage* pPage)
{
    const int nIndex = GetPageIndex(pPage);
    if (m_pane.GetSafeHwnd() != NULL)
    {
        // The old button is unchecked at once, while the new one is checked by the posted message.
        // If the page changes again before that message arrives, just the latest index gets
        // checked.
        if (CVrxPToolbarButton* pPending = m_pane.ButtonAt(m_nPendingButton))
            pPending->style &= ~CVrxPToolbarButton::styleChecked;
        m_nPendingButton = nIndex;
        PostMessage(showPendingButtonMessage);
    }
    if (m_tree.GetSafeHwnd() != NULL)
        if (CVrxPPropertyPage* pLibraryPage = dynamic_cast<CVrxPPropertyPage*>(pPage))
        {
            // While OnTreeSelChanged is switching pages the tree already has its new selection, so
            // it is not set a second time.
            if (!m_bTreeSelecting)
                TreeView_SelectItem(m_tree.GetSafeHwnd(), pLibraryPage->treeItem);
            TreeView_EnsureVisible(m_tree.GetSafeHwnd(), pLibraryPage->treeItem);
        }
    if (m_list.GetSafeHwnd() != NULL)
    {
        // A page without a line gives -1, which clears the selection. Setting it from code sends
        // no LBN_SELCHANGE, so OnCommand is not entered again.
        m_list.SetCurSel(FindListEntry(pPage));
        // The highlight follows the active page and not the list's selection, so both the old and
        // the new line need painting.
        m_list.Invalidate();
    }
    if (m_tabs.GetSafeHwnd() != NULL)
    {
        m_tabs.ActivateTab(nIndex);
        m_tabs.EnsureTabVisible(nIndex);
    }
}

BOOL CVrxPPropertySheet::RemoveTreeEntry(CPropertyPage* pPage)
{
    CVrxPPropertyPage* pLibraryPage = dynamic_cast<CVrxPPropertyPage*>(pPage);
    if (pLibraryPage == nullptr || m_tree.GetSafeHwnd() == NULL)
        return FALSE;
    // Removes just the tree item; the page stays in the sheet. The stored handle is cleared only
    // on success, so it never outlives the item deleted here.
    const BOOL bDeleted = TreeView_DeleteItem(m_tree.GetSafeHwnd(), pLibraryPage->treeItem);
    if (bDeleted)
        pLibraryPage->treeItem = NULL;
    return bDeleted;
}

int CVrxPPropertySheet::FindListEntry(const CPropertyPage* pPage) const
{
    if (m_list.GetSafeHwnd() == NULL)
        return -1;
    for (int i = 0; i < m_list.GetCount(); i++)
        if (m_list.GetItemDataPtr(i) == pPage)
            return i;
    return -1;
}

LRESULT CVrxPPropertySheet::OnShowPendingOutlookButton(WPARAM, LPARAM)
{
    // The message was posted, so the pane or the button may be gone by now and both are looked up
    // afresh.
    if (m_nPendingButton >= 0 && m_pane.GetSafeHwnd() != NULL)
        if (CVrxPToolbarButton* pPending = m_pane.ButtonAt(m_nPendingButton))
        {
            pPending->style |= CVrxPToolbarButton::styleChecked;
            m_pane.EnsureButtonVisible(m_nPendingButton);
            m_pane.Invalidate();
        }
    return 0;
}

BOOL CVrxPPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    // Both id and handle must match, so a notification from another window with the same id goes
    // to the base class.
    if (pHeader->idFrom == treeId && m_tree.GetSafeHwnd() != NULL && pHeader->hwndFrom == m_tree.GetSafeHwnd())
    {
        // Both the ANSI and the Unicode codes are accepted, as a tree may send either.
        if (pHeader->code == TVN_SELCHANGEDA || pHeader->code == TVN_SELCHANGEDW)
        {
            OnTreeSelChanged(pResult);
            return TRUE;
        }
        if (pHeader->code == TVN_GETDISPINFOA || pHeader->code == TVN_GETDISPINFOW)
        {
            OnTreeGetDispInfo(lParam);
            *pResult = 0;
            return TRUE;
        }
    }
    return CPropertySheet::OnNotify(wParam, lParam, pResult);
}

void CVrxPPropertySheet::OnTreeSelChanged(LRESULT* pResult)
{
    *pResult = 0;
    const HWND hTree = m_tree.GetSafeHwnd();
    const HTREEITEM hItem = TreeView_GetSelection(hTree);
    CPropertyPage* pPage = TreeItemPage(hTree, hItem);
    if (hItem == NULL)
        return;
    // Set for the length of the switch, because SetActivePage can lead back into SyncNavigation
    // through the page's OnSetActive.
    m_bTreeSelecting = TRUE;
    CVrxPPropertyPage* pPrevious = dynamic_cast<CVrxPPropertyPage*>(GetActivePage());
    if (pPage != GetActivePage())
    {
        if (!SetActivePage(pPage))
        {
            // The page change was refused, so the selection returns to the previous page's item.
            // The notification this raises finds that page still active and switches nothing.
            if (pPrevious != nullptr)
                TreeView_SelectItem(hTree, pPrevious->treeItem);
        }
        else if (pPrevious != nullptr)
        {
            // Repainting the previous item makes the tree ask for its image again, which changes
            // from selectedImage to image.
            RECT rect;
            if (TreeView_GetItemRect(hTree, pPrevious->treeItem, &rect, FALSE))
                ::InvalidateRect(hTree, &rect, TRUE);
        }
    }
    m_bTreeSelecting = FALSE;
}

void CVrxPPropertySheet::OnTreeGetDispInfo(LPARAM lParam)
{
    NMTVDISPINFO* pInfo = reinterpret_cast<NMTVDISPINFO*>(lParam);
    const CVrxPPropertyPage* pPage = LibraryPage(pInfo->item.lParam);
    if (pPage == nullptr)
        return;
    // Both fields get the same image, so the picture depends on the active page even while the
    // tree's selection is elsewhere.
    const int nImage = pPage == GetActivePage() ? pPage->selectedImage : pPage->image;
    pInfo->item.iImage = nImage;
    pInfo->item.iSelectedImage = nImage;
}

BOOL CVrxPPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == listId && HIWORD(wParam) == LBN_SELCHANGE && m_list.GetSafeHwnd() != NULL)
    {
        const int nLine = m_list.GetCurSel();
        CPropertyPage* pPage = nLine >= 0 ? static_cast<CPropertyPage*>(m_list.GetItemDataPtr(nLine)) : nullptr;
        // When the switch is refused, the list has already moved its selection, so it is put back
        // on the page that is still active.
        if (pPage != nullptr && !SetActivePage(pPage))
            m_list.SetCurSel(FindListEntry(GetActivePage()));
        m_list.Invalidate();
        return TRUE;
    }
    return CPropertySheet::OnCommand(wParam, lParam);
}

BOOL CVrxPPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    if (m_guard.FilterMessage(pMsg))
        return TRUE;
    return CPropertySheet::PreTranslateMessage(pMsg);
}

void CVrxPPropertySheet::OnSysColorChange()
{
    CPropertySheet::OnSysColorChange();
    m_guard.FollowSysColorChange();
}

void CVrxPPropertySheet::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CPropertySheet::OnSettingChange(uFlags, lpszSection);
    m_guard.FollowSettingChange();
}

void CVrxPPropertySheet::OnDestroy()
{
    m_guard.ForgetOwner();
    CPropertySheet::OnDestroy();
}
