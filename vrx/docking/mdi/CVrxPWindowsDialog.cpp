/*
 * Shows the library child frames of an MDI frame in an owner-drawn list and carries out commands
 * on the selected ones. FillList keeps each window's handle as its item's data and records which
 * windows cannot be saved or closed and whether arranging is possible. UpdateButtons combines
 * these records with the selection. OnCommand leads the buttons and list notifications to the
 * handlers; saving, closing and minimising act on the windows at once and then refill the list,
 * while activating ends the dialog. The records are as old as the last FillList, so SelectActive
 * and UpdateButtons follow it.
 */
#include "docking/mdi/CVrxPWindowsDialog.h"

#include "app/CWinThread.h"
#include "dialogs/CDataExchange.h"
#include "docking/mdi/CVrxPMDIChildWnd.h"
#include "docking/VrxPDockingResources.h"
#include "foundation/VrxPMessages.h"
#include "frames/CMDIFrameWnd.h"

IMPLEMENT_DYNAMIC(CVrxPWindowsDialog, CDialog)

namespace
{
// The framework's Save command: the child's document saves itself.
const UINT kFileSave = 0xE103;
// The icon is a square of the item's height. At height 16 it covers 2 to 18 and the text starts at
// 16 + 4 = 20.
const int kIconGap = 4;
const int kIconLeft = 2;
} // namespace

// The list only keeps the reference to this dialog, which is not fully constructed yet.
CVrxPWindowsDialog::CVrxPWindowsDialog(CMDIFrameWnd* pFrame, BOOL bShowHelp)
    : CDialog(VrxPIdsWindowsDialog, pFrame), m_list(*this), m_frame(pFrame), m_showHelp(bShowHelp),
      m_canArrange(TRUE)
{
}

void CVrxPWindowsDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // This ties the list control to m_list, so that its DrawItem override is reached. Before it
    // runs, m_list has no window.
    DDX_Control(pDX, VrxPIdcWindowsList, m_list);
}

BOOL CVrxPWindowsDialog::OnInitDialog()
{
    // Must come first: it runs the data exchange that attaches m_list, which FillList needs.
    CDialog::OnInitDialog();
    CWinThread* pThread = AfxGetThread();
    CWnd* pMain = pThread != nullptr ? pThread->GetMainWnd() : nullptr;
    // The dialog mirrors itself when the main window is laid out from right to left.
    if (pMain != nullptr && pMain->GetSafeHwnd() != NULL && (pMain->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    FillList();
    // The buttons are hidden here, on opening; UpdateButtons only enables or disables them.
    if (!m_canArrange)
        for (int nID : {VrxPIdcTileHorizontally, VrxPIdcTileVertically, VrxPIdcCascade, VrxPIdcMinimize})
            ::ShowWindow(::GetDlgItem(m_hWnd, nID), SW_HIDE);
    SelectActive();
    UpdateButtons();
    ::ShowWindow(::GetDlgItem(m_hWnd, VrxPIdcWindowsHelp), m_showHelp ? SW_SHOW : SW_HIDE);
    return TRUE;
}

int CVrxPWindowsDialog::GetWindowCount() const
{
    return m_list.GetCount();
}

HWND CVrxPWindowsDialog::GetWindowAt(int nIndex) const
{
    // For an invalid index the list box returns -1, which comes back as a handle of that value and
    // not as NULL.
    return reinterpret_cast<HWND>(m_list.GetItemData(nIndex));
}

BOOL CVrxPWindowsDialog::IsSelected(int nIndex) const
{
    // GetSel gives -1 for an invalid index, so only a positive result counts as selected.
    return m_list.GetSel(nIndex) > 0;
}

BOOL CVrxPWindowsDialog::Contains(const CList<HWND, HWND>& list, HWND hWnd)
{
    return list.Find(hWnd) != NULL;
}

void CVrxPWindowsDialog::FillList()
{
    m_list.SetRedraw(FALSE);
    m_list.ResetContent();
    // Titles are measured in the dialog's font. A fresh device context holds the system font,
    // which would give other widths.
    HDC hDC = ::GetDC(m_list.GetSafeHwnd());
    HGDIOBJ hOldFont = ::SelectObject(hDC, reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
    // A refill starts from nothing, or closed windows would linger in the lists.
    m_canArrange = TRUE;
    m_cannotClose.RemoveAll();
    m_cannotSave.RemoveAll();
    int nWidest = 0;
    for (HWND hChild = ::GetWindow(m_frame->m_hWndMDIClient, GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        CVrxPMDIChildWnd* pChild = dynamic_cast<CVrxPMDIChildWnd*>(CWnd::FromHandlePermanent(hChild));
        if (pChild == nullptr || !pChild->ListedInWindowsDialog())
            continue;
        // At most 255 characters are copied, and a longer title is cut. A failed call leaves the
        // string empty.
        char title[titleLength + 1] = "";
        ::GetWindowText(hChild, title, titleLength);
        // A sorted list returns the place where the title landed, so the handle must go to that
        // index and not to the end.
        const int nIndex = m_list.AddString(title);
        m_list.SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(hChild));
        SIZE extent = {};
        ::GetTextExtentPoint32(hDC, title, static_cast<int>(strlen(title)), &extent);
        if (extent.cx > nWidest)
            nWidest = extent.cx;
        if (pChild->UnsavableInWindowsDialog())
            m_cannotSave.AddTail(hChild);
        HMENU hSystemMenu = (pChild->GetStyle() & WS_SYSMENU) != 0 ? ::GetSystemMenu(hChild, FALSE) : NULL;
        if (hSystemMenu == NULL)
        {
            // A single listed window without a system menu turns arranging off for the whole
            // dialog. It has no Close item to look at, so the check below is skipped.
            m_canArrange = FALSE;
            continue;
        }
        const UINT nState = ::GetMenuState(hSystemMenu, SC_CLOSE, MF_BYCOMMAND);
        // GetMenuState returns -1 when the menu has no Close item, which counts as not closable,
        // just like a greyed one.
        if (nState == static_cast<UINT>(-1) || (nState & (MF_GRAYED | MF_DISABLED)) != 0)
            m_cannotClose.AddTail(hChild);
    }
    // Lets the list scroll sideways to the longest title: a widest text of 200 and a scroll bar
    // width of 17 give 200 + 17 + 30 = 247.
    m_list.SetHorizontalExtent(nWidest + ::GetSystemMetrics(SM_CXHSCROLL) + extentMargin);
    ::SelectObject(hDC, hOldFont);
    ::ReleaseDC(m_list.GetSafeHwnd(), hDC);
    m_list.SetRedraw(TRUE);
}

void CVrxPWindowsDialog::SelectActive()
{
    m_list.SetRedraw(FALSE);
    // The range includes its last index, hence the minus one; an empty list has no valid range.
    if (m_list.GetCount() > 0)
        m_list.SelItemRange(FALSE, 0, m_list.GetCount() - 1);
    // If the active child is not listed, nothing ends up selected.
    HWND hActive = reinterpret_cast<HWND>(::SendMessage(m_frame->m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0));
    for (int i = 0; i < m_list.GetCount(); i++)
        if (GetWindowAt(i) == hActive)
            m_list.SetSel(i, TRUE);
    m_list.SetRedraw(TRUE);
}

void CVrxPWindowsDialog::UpdateButtons()
{
    // Activate needs exactly one window, tiling and cascading at least two, minimising one. Close
    // needs a selection without any window that cannot close.
    const int nSelected = m_list.GetSelCount();
    BOOL bClose = nSelected > 0;
    BOOL bSave = FALSE;
    for (int i = 0; i < m_list.GetCount(); i++)
    {
        if (!IsSelected(i))
            continue;
        // The first window that cannot close still counts for Save.
        if (!Contains(m_cannotSave, GetWindowAt(i)))
            bSave = TRUE;
        if (Contains(m_cannotClose, GetWindowAt(i)))
        {
            bClose = FALSE;
            break;
        }
    }
    ::EnableWindow(::GetDlgItem(m_hWnd, VrxPIdcCloseWindows), bClose);
    ::EnableWindow(::GetDlgItem(m_hWnd, VrxPIdcSave), bSave);
    for (int nID : {VrxPIdcTileHorizontally, VrxPIdcTileVertically, VrxPIdcCascade})
        ::EnableWindow(::GetDlgItem(m_hWnd, nID), m_canArrange && nSelected > 1);
    ::EnableWindow(::GetDlgItem(m_hWnd, VrxPIdcMinimize), m_canArrange && nSelected > 0);
    ::EnableWindow(::GetDlgItem(m_hWnd, VrxPIdcActivate), nSelected == 1);
}

// The three steps depend on each other in this order. The user's selection is lost, and the active
// child is selected instead.
void CVrxPWindowsDialog::RefreshList()
{
    FillList();
    SelectActive();
    UpdateButtons();
}

void CVrxPWindowsDialog::OnActivate()
{
    // A double click comes here too, without passing the button's enabled state, so the count is
    // checked again.
    if (m_list.GetSelCount() != 1)
        return;
    int nIndex = -1;
    m_list.GetSelItems(1, &nIndex);
    HWND hWnd = GetWindowAt(nIndex);
    // This is the list box's error value from GetWindowAt.
    if (hWnd == reinterpret_cast<HWND>(-1))
        return;
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    // Activating alone would leave a minimised window as an icon.
    if (::GetWindowPlacement(hWnd, &placement) && placement.showCmd == SW_SHOWMINIMIZED)
        ::ShowWindow(hWnd, SW_RESTORE);
    ::SendMessage(m_frame->m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hWnd), 0);
    EndDialog(IDOK);
}

// The MDI client leaves minimised windows out when it tiles or cascades. Restoring the selected
// ones and minimising the rest therefore arranges just the selection.
void CVrxPWindowsDialog::Arrange(UINT message, WPARAM wParam)
{
    HCURSOR hOldCursor = ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
    // Only one window in the system can be locked at a time, so the lock is released below only if
    // it was obtained here.
    const BOOL bLock = m_list.GetCount() > 0 && ::LockWindowUpdate(m_frame->m_hWndMDIClient);
    for (int i = m_list.GetCount() - 1; i >= 0; i--)
        ::ShowWindow(GetWindowAt(i), IsSelected(i) ? SW_RESTORE : SW_MINIMIZE);
    ::SendMessage(m_frame->m_hWndMDIClient, message, wParam, 0);
    if (bLock)
        ::LockWindowUpdate(NULL);
    ::SetCursor(hOldCursor);
}

void CVrxPWindowsDialog::OnSave()
{
    for (int i = 0; i < m_list.GetCount(); i++)
        if (IsSelected(i) && !Contains(m_cannotSave, GetWindowAt(i)))
            ::SendMessage(GetWindowAt(i), WM_COMMAND, kFileSave, 0);
    // Saving may change a title or what is active, so the list is read anew.
    RefreshList();
}

// A close that the window refuses stops the rest.
void CVrxPWindowsDialog::OnCloseWindows()
{
    m_list.SetRedraw(FALSE);
    // Items stay in the list while their windows close, so the indexes hold until RefreshList.
    for (int i = m_list.GetCount() - 1; i >= 0; i--)
    {
        if (!IsSelected(i))
            continue;
        HWND hWnd = GetWindowAt(i);
        ::SendMessage(hWnd, WM_CLOSE, 0, 0);
        // A window that still exists but has left the MDI client counts as closed, so the loop
        // goes on.
        if (::IsWindow(hWnd) && ::GetParent(hWnd) == m_frame->m_hWndMDIClient)
            break;
    }
    m_list.SetRedraw(TRUE);
    RefreshList();
}

void CVrxPWindowsDialog::OnMinimize()
{
    m_list.SetRedraw(FALSE);
    for (int i = 0; i < m_list.GetCount(); i++)
        if (IsSelected(i))
            ::ShowWindow(GetWindowAt(i), SW_MINIMIZE);
    m_list.SetRedraw(TRUE);
    RefreshList();
}

BOOL CVrxPWindowsDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam))
    {
    case VrxPIdcActivate:
        OnActivate();
        return TRUE;
    case VrxPIdcSave:
        OnSave();
        return TRUE;
    case VrxPIdcCloseWindows:
        OnCloseWindows();
        return TRUE;
    case VrxPIdcCascade:
        Arrange(WM_MDICASCADE, 0);
        return TRUE;
    case VrxPIdcTileHorizontally:
        Arrange(WM_MDITILE, MDITILE_HORIZONTAL);
        return TRUE;
    case VrxPIdcTileVertically:
        Arrange(WM_MDITILE, MDITILE_VERTICAL);
        return TRUE;
    case VrxPIdcMinimize:
        OnMinimize();
        return TRUE;
    case VrxPIdcWindowsHelp:
        OnHelpInfo(nullptr);
        return TRUE;
    case VrxPIdcWindowsList:
        // A double click works like the Activate button. Other notifications of the list end here
        // without effect.
        if (HIWORD(wParam) == LBN_SELCHANGE)
            UpdateButtons();
        else if (HIWORD(wParam) == LBN_DBLCLK)
            OnActivate();
        return TRUE;
    // OK, Cancel and whatever else is not named above keep the base dialog's handling.
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

// The argument is not used, so the help button can pass null. The main window receives this
// dialog's pointer and decides what to show.
BOOL CVrxPWindowsDialog::OnHelpInfo(HELPINFO*)
{
    CWinThread* pThread = AfxGetThread();
    CWnd* pMain = pThread != nullptr ? pThread->GetMainWnd() : nullptr;
    if (pMain != nullptr && pMain->GetSafeHwnd() != NULL)
        pMain->SendMessage(VrxM_WINDOW_HELP, 0, reinterpret_cast<LPARAM>(this));
    return FALSE;
}

void CVrxPWindowsDialog::OnDrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // An empty list that gets the focus asks for drawing with item -1, which has no window behind
    // it.
    if (static_cast<int>(lpDrawItemStruct->itemID) == -1)
        return;
    HDC hDC = lpDrawItemStruct->hDC;
    const RECT& rect = lpDrawItemStruct->rcItem;
    const BOOL bSelected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    // A mere change of focus skips the repaint and only reaches the focus rectangle below.
    if ((lpDrawItemStruct->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0)
    {
        ::FillRect(hDC, &rect, ::GetSysColorBrush(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        const int nHeight = rect.bottom - rect.top;
        HWND hWnd = reinterpret_cast<HWND>(lpDrawItemStruct->itemData);
        // The title is read from the window at each painting, so it can be newer than the string
        // the list sorted by.
        char title[titleLength + 1] = "";
        ::GetWindowText(hWnd, title, titleLength);
        RECT rectText = rect;
        rectText.left += nHeight + kIconGap;
        ::SetBkMode(hDC, TRANSPARENT);
        ::SetTextColor(hDC, ::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        CDC::FromHandle(hDC)->DrawText(title, -1, &rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        HICON hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(hWnd, GCLP_HICONSM));
        if (hIcon != NULL)
            ::DrawIconEx(hDC, rect.left + kIconLeft, rect.top, hIcon, nHeight, nHeight, 0, NULL, DI_NORMAL);
    }
    // DrawFocusRect inverts pixels, so drawing it a second time in the same place removes it.
    if ((lpDrawItemStruct->itemAction & ODA_FOCUS) != 0)
        ::DrawFocusRect(hDC, &rect);
}


LRESULT CVrxPWindowsDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // F1 arrives as WM_HELP and takes the same way as the help button.
    if (message == WM_HELP)
        return OnHelpInfo(reinterpret_cast<HELPINFO*>(lParam));
    return CDialog::WindowProc(message, wParam, lParam);
}
