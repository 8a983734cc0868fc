// Docking panes shown as MDI documents, and the menu of the MDI tabs.

#include "docking/mdi/CVrxPMDIFrameWnd.h"

#include "app/AfxRegisterWndClass.h"
#include "docking/CVrxPControlBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/VrxPDockingResources.h"
#include "docking/mdi/CVrxPMDIChildWnd.h"
#include "foundation/CVrxPContextMenuManager.h"
#include "foundation/VrxPMessages.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"

// WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE.
static constexpr DWORD barDocumentStyle = 0x50CF8000;

// Builds the child first and hands it the pane last, so a failed Create returns null with the pane
// still where it was. A pane without a window is refused, because its icon, its text and the
// hosting all work on a live window.
CVrxPMDIChildWnd* CVrxPMDIFrameWnd::MakeBarDocument(CVrxPDockingControlBar* pBar)
{
    if (pBar == nullptr || pBar->GetSafeHwnd() == NULL)
        return nullptr;
    const HICON hIcon = pBar->GetBarIcon(FALSE);
    // The window class carries the pane's own icon, so the child shows the same one.
    const LPCTSTR lpszClass =
        AfxRegisterWndClass(CS_DBLCLKS, NULL, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), hIcon);
    CString text;
    pBar->GetWindowText(text);
    // A child that fails deletes itself.
    CVrxPMDIChildWnd* pChild = new CVrxPMDIChildWnd;
    if (!pChild->Create(lpszClass, text, barDocumentStyle, rectDefault, this))
        return nullptr;
    pChild->SetTitle(text);
    pChild->SetWindowText(text);
    pChild->HostBar(pBar);
    return pChild;
}

// The reverse of MakeBarDocument. The pane is hidden and moved to the frame before the child gets
// WM_CLOSE, since destroying a window destroys its child windows and a pane still inside would go
// too.
BOOL CVrxPMDIFrameWnd::MakeDocumentBar(CVrxPMDIChildWnd* pChild)
{
    CVrxPDockingControlBar* pBar = pChild != nullptr ? pChild->GetHostedBar() : nullptr;
    if (pBar == nullptr || pBar->GetSafeHwnd() == NULL)
        return FALSE;
    pBar->ShowWindow(SW_HIDE);
    pBar->SetParent(this);
    // Cleared before docking, so the pane no longer counts as a document when it is placed.
    pBar->tabbedDocument = FALSE;
    pBar->DockBackToRecentPlace();
    pChild->SendMessage(WM_CLOSE);
    return TRUE;
}

DWORD CVrxPMDIFrameWnd::DocumentTabMenuFlags()
{
    // MDIGetActive sends a message to the MDI client, so it is asked only once that window exists.
    const CVrxPMDIChildWnd* pChild = m_hWndMDIClient != NULL ? dynamic_cast<CVrxPMDIChildWnd*>(MDIGetActive()) : nullptr;
    return pChild != nullptr && pChild->GetHostedBar() != nullptr && !m_helper.fullScreen.IsActive() ? 0x10 : 0;
}

// Builds the menu from up to two items, tracks it and then runs the choice itself. With
// nAllowedItems 0x10 and no windows-manager command, the menu is the one checked item.
BOOL CVrxPMDIFrameWnd::ShowDocumentTabMenu(CPoint point, DWORD nAllowedItems, BOOL)
{
    CVrxPContextMenuManager* pManager = CVrxPContextMenuManager::Instance();
    const BOOL bDocument = (nAllowedItems & 0x10) != 0;
    const BOOL bWindows = WindowsManagerOnTabs();
    if ((!bDocument && !bWindows) || pManager == nullptr)
        return FALSE;
    HMENU hMenu = ::CreatePopupMenu();
    if (bDocument)
    {
        CString text;
        text.LoadString(VrxPIdsTabbedDocument);
        ::AppendMenu(hMenu, MF_STRING | MF_CHECKED,
                     static_cast<UINT_PTR>(static_cast<UINT>(CVrxPControlBar::commandTabbedDocument)), text);
    }
    if (bWindows)
    {
        if (bDocument)
            ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
        ::AppendMenu(hMenu, MF_STRING, m_nWindowsManagerCommand, m_strWindowsManagerText);
    }
    // The menu runs a message loop in which the frame may be destroyed. The handle is kept in a
    // local so that the test afterwards reads no member of a frame that is gone.
    const HWND hFrame = m_hWnd;
    const UINT nChosen = pManager->TrackPopup(hMenu, point.x, point.y, this, FALSE);
    ::DestroyMenu(hMenu);
    if (!::IsWindow(hFrame))
        return TRUE;
    // The low word is read as a signed short to undo the widening to UINT in AppendMenu: an id of
    // -5, say, would come back with low word 0xFFFB, which is -5 again.
    if (bDocument && static_cast<short>(LOWORD(nChosen)) == CVrxPControlBar::commandTabbedDocument)
    {
        if (CVrxPMDIChildWnd* pChild = dynamic_cast<CVrxPMDIChildWnd*>(MDIGetActive()))
            MakeDocumentBar(pChild);
    }
    else if (bWindows && nChosen == m_nWindowsManagerCommand)
    {
        SendMessage(WM_COMMAND, m_nWindowsManagerCommand);
    }
    return TRUE;
}

// The Window menu of the menu shown now, else of the window's own menu.
BOOL CVrxPMDIFrameWnd::WindowsManagerOnTabs()
{
    if (m_nWindowsManagerCommand == 0)
        return FALSE;
    CVrxPMenuBar* pMenuBar = m_helper.menuBar;
    const HMENU hMenu =
        pMenuBar != nullptr && pMenuBar->GetSafeHwnd() != NULL ? pMenuBar->GetCurrentMenu() : ::GetMenu(m_hWnd);
    // The base class is called by name because this class's override also remembers the menu it
    // finds, and a mere query must not change that.
    return CMDIFrameWnd::GetWindowMenuPopup(hMenu) == NULL;
}

// TRUE means the click is used up, even where no menu appears. A click on a tab gets that tab's
// menu, one on bare client area the bar list, and one beside the tabs of a group nothing.
BOOL CVrxPMDIFrameWnd::OnMDIAreaContextMenu(HWND hWnd, CPoint point)
{
    CVrxPTabWnd& mainTabs = m_clientArea.MainTabs();
    const BOOL bClient = hWnd != NULL && hWnd == m_clientArea.GetSafeHwnd();
    const BOOL bMainTabs = hWnd != NULL && hWnd == mainTabs.GetSafeHwnd();
    if (!bClient && !bMainTabs)
        return FALSE;
    if (CVrxPPopupMenu::ActivePopup() != nullptr || ::GetKeyState(VK_LBUTTON) < 0)
        return TRUE;
    // Groups switched off stay listed, hidden: only a shown group is the
    // client area's window under the point.
    CPoint pointInClient = point;
    m_clientArea.ScreenToClient(&pointInClient);
    CWnd* pUnder =
        CWnd::FromHandlePermanent(::ChildWindowFromPointEx(m_clientArea.GetSafeHwnd(), pointInClient, CWP_SKIPINVISIBLE));
    CVrxPTabWnd* pTabs = bMainTabs ? &mainTabs
                         : m_clientArea.IsTabGroup(pUnder) ? static_cast<CVrxPTabWnd*>(pUnder)
                                                           : nullptr;
    if (pTabs == nullptr)
    {
        // A zero answer to this message keeps the bar list from showing.
        if (SendMessage(VrxTOOLBAR_POPUPMENU, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(point.x, point.y)) != 0)
            m_barManager.ShowBarListMenu(point.x, point.y);
        return TRUE;
    }
    CPoint pointInTabs = point;
    pTabs->ScreenToClient(&pointInTabs);
    const int nTab = pTabs->TabIndexFromPoint(pointInTabs);
    if (nTab < 0)
        return TRUE;
    // The tab and its child become active before the menu is built, because both
    // DocumentTabMenuFlags and the docking back act on the active child, not on the clicked tab.
    pTabs->ActivateTab(nTab);
    CWnd* pChild = pTabs->TabWindowAt(nTab);
    if (pChild != nullptr && pChild->GetSafeHwnd() != NULL &&
        reinterpret_cast<HWND>(m_clientArea.SendMessage(WM_MDIGETACTIVE)) != pChild->GetSafeHwnd())
        m_clientArea.SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pChild->GetSafeHwnd()));
    const DWORD nFlags = bMainTabs ? DocumentTabMenuFlags() : static_cast<DWORD>(m_clientArea.GetTabGroupMenuFlags());
    ShowDocumentTabMenu(point, nFlags, FALSE);
    return TRUE;
}
