// The window-position menu a bar's menu caption button and context menu
// open: float, dock, tabbed document, auto-hide or hide.

#include "docking/CVrxPControlBar.h"

#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/VrxPDockingResources.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "foundation/CVrxPContextMenuManager.h"
#include "strings/CString.h"

namespace
{
// The command passes through UINT so that a negative one is not widened with its sign to 64 bits.
// The low word is enough to get it back: -3 becomes 0xFFFFFFFD, its low word is 0xFFFD, and as a
// short that is -3 again.
void AppendItem(HMENU hMenu, UINT nStringId, int nCommand, BOOL bGrayed, BOOL bChecked)
{
    CString text;
    text.LoadString(nStringId);
    ::AppendMenu(hMenu, MF_STRING | (bGrayed ? MF_GRAYED : 0) | (bChecked ? MF_CHECKED : 0),
                 static_cast<UINT_PTR>(static_cast<UINT>(nCommand)), text);
}

// A tab group, or the group holding the bar, floats its active tab alone
// when that tab may leave; a group left without tabs hides. FALSE when
// there is no such tab.
BOOL DetachActiveTab(CVrxPControlBar& bar)
{
    CVrxPBaseTabbedBar* pTabbed = dynamic_cast<CVrxPBaseTabbedBar*>(&bar);
    if (pTabbed == nullptr)
        pTabbed = bar.GetParentTabbedBar();
    // Without a group the index is -1, and the test below returns before pTabbed is used.
    const int nActive = pTabbed != nullptr ? pTabbed->GetActiveTab() : -1;
    if (nActive < 0 || !pTabbed->IsTabDetachable(nActive))
        return FALSE;
    // Detaching the last tab may take the group's window with it. The handle is kept to find that
    // out before the group is touched again.
    const HWND hTabbed = pTabbed->GetSafeHwnd();
    pTabbed->DetachTabBar(pTabbed->GetTabBar(nActive), nActive, 0, FALSE);
    if (::IsWindow(hTabbed) && pTabbed->GetTabCount() == 0)
        pTabbed->SetBarShown(FALSE, FALSE, FALSE);
    return TRUE;
}
} // namespace

// FALSE means that no menu was shown. Once it has been shown the result is TRUE, even if nothing
// was chosen or the bar went away meanwhile.
BOOL CVrxPControlBar::ShowWindowPositionMenu(int x, int y)
{
    CVrxPContextMenuManager* pManager = CVrxPContextMenuManager::Instance();
    const DWORD dwAllowed = GetAllowedDocking() & 0xFFFF;
    // 4095 is 0x0FFF, so this asks whether a bit from 0x1000 up is set, the same limit that greys
    // the docking item below. A bar that can neither dock nor float gets no menu.
    if (pManager == nullptr || (dwAllowed <= 4095 && !CanFloat()))
        return FALSE;

    const BOOL bFloating = FindMiniFrameParent() != nullptr;
    const BOOL bAutoHidden = IsAutoHidden();
    const BOOL bTabbedDocument = IsTabbedDocument();
    HMENU hMenu = ::CreatePopupMenu();
    AppendItem(hMenu, VrxPIdsFloating, commandFloating, !CanFloat() || bAutoHidden || bTabbedDocument, bFloating);
    // Docked is the state left over when the bar is not floating, auto-hidden or a tabbed
    // document, hence the check mark.
    AppendItem(hMenu, VrxPIdsDocking, commandDocking, bAutoHidden || bTabbedDocument || dwAllowed < 0x1000,
               !bFloating && !bAutoHidden && !bTabbedDocument);
    // No pane becomes a document while its frame is in full screen.
    CVrxPMDIFrameWnd* pMDIFrame = dynamic_cast<CVrxPMDIFrameWnd*>(GetHostFrame());
    const BOOL bFullScreen = pMDIFrame != nullptr && pMDIFrame->GetFrameHelper().fullScreen.IsActive();
    AppendItem(hMenu, VrxPIdsTabbedDocument, commandTabbedDocument, !CanBecomeTabbedDocument() || bFullScreen,
               bTabbedDocument);
    AppendItem(hMenu, VrxPIdsAutoHide, commandAutoHide, !(CanAutoHide() && !bFloating), bAutoHidden);
    AppendItem(hMenu, VrxPIdsHide, commandHide, !CanClose() || bAutoHidden, FALSE);
    // The hook sees the finished menu and can refuse it; the menu is then destroyed here, as it is
    // after tracking.
    if (!PrepareWindowPositionMenu(hMenu))
    {
        ::DestroyMenu(hMenu);
        return FALSE;
    }
    // Messages are handled while the menu is open, and the bar may be destroyed by one of them.
    // The copied handle lets the test below be made without reading a member.
    const HWND hWnd = m_hWnd;
    const UINT nChosen = pManager->TrackPopup(hMenu, x, y, this, FALSE);
    ::DestroyMenu(hMenu);
    if (nChosen == 0 || !::IsWindow(hWnd) || !AcceptWindowPositionCommand(nChosen))
        return TRUE;
    // The sign that AppendItem's conversion hid comes back through the short.
    RunWindowPositionCommand(static_cast<short>(LOWORD(nChosen)));
    return TRUE;
}

// Expects a command already taken back to its signed value; an unknown one does nothing.
void CVrxPControlBar::RunWindowPositionCommand(int nCommand)
{
    switch (nCommand)
    {
    case commandHide:
        HandleCloseButton();
        break;
    case commandAutoHide:
        ToggleAutoHide();
        break;
    // A bar outside a floating frame has nowhere to come back from, so the command then does
    // nothing.
    case commandDocking:
        if (CVrxPMiniFrameWnd* pMiniFrame = FindMiniFrameParent())
            pMiniFrame->DockToRecentPlace();
        break;
    case commandFloating:
        // In a tab group the active tab goes alone; the whole bar floats to its last floating
        // rectangle when no tab could be detached.
        if (!DetachActiveTab(*this))
            FloatBar(history.recentFloatRect, dockByWindowMenu, TRUE);
        break;
    case commandTabbedDocument:
        if (IsTabbedDocument())
            LeaveTabbedDocument();
        else
            MakeTabbedDocument(TRUE);
        break;
    default:
        break;
    }
}

// CanClose is asked here as well, so the rule does not rest on the greyed menu item.
void CVrxPControlBar::HandleCloseButton()
{
    if (!CanClose())
        return;
    // A floating bar closes as its frame's close button closes it.
    if (CVrxPMiniFrameWnd* pMiniFrame = FindMiniFrameParent())
    {
        pMiniFrame->SendMessage(WM_CLOSE);
        return;
    }
    // A docked bar is hidden, not destroyed, and the layout request lets the host use the room it
    // left.
    ShowWindow(SW_HIDE);
    RequestHostLayout(NULL);
}
