#include "toolbars/CVrxPPopupMenuBar.h"

#include "app/CWinApp.h"
#include "app/ResourceChain.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/CVrxPUserToolsManager.h"
#include "foundation/VrxPFindOwnerFrame.h"
#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPMenuSound.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPTearOffIdPool.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/VrxPToolBarResources.h"
#include "toolbars/chevron/CVrxPCustomizeMenuButton.h"
#include "toolbars/menus/CVrxPShowAllButton.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

IMPLEMENT_SERIAL(CVrxPPopupMenuBar, CVrxPToolBar, 1)

BEGIN_MESSAGE_MAP(CVrxPPopupMenuBar, CVrxPToolBar)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
    ON_MESSAGE(WM_PRINT, OnPrint)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_WM_NCCALCSIZE()
    ON_WM_NCHITTEST()
    ON_COMMAND(VrxPIdTextOnly, OnItemTextOnly)
    ON_COMMAND(VrxPIdImageAndText, OnItemImageAndText)
END_MESSAGE_MAP()

int CVrxPPopupMenuBar::lastChosenIndex = -1;

namespace
{
// Appends the menu's items to the list as new buttons (the list owns them);
// a command for which leaveOut answers true gets no button.
BOOL IsUserToolCommand(UINT nID)
{
    const CVrxPUserToolsManager* pTools = CVrxPUserToolsManager::Instance();
    return pTools != nullptr && nID >= pTools->firstId && nID <= pTools->lastId;
}

DWORD_PTR ItemDataAt(HMENU hMenu, int nPosition)
{
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_DATA;
    return ::GetMenuItemInfo(hMenu, static_cast<UINT>(nPosition), TRUE, &info) ? info.dwItemData : 0;
}

template <typename LeaveOut>
void ButtonsFromMenu(HMENU hMenu, CObList& buttons, LeaveOut leaveOut)
{
    const int nItems = ::GetMenuItemCount(hMenu);
    const UINT nDefault = ::GetMenuDefaultItem(hMenu, FALSE, GMDI_USEDISABLED);
    for (int i = 0; i < nItems; i++)
    {
        char text[CVrxPPopupMenuBar::maxItemText] = "";
        ::GetMenuString(hMenu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
        const UINT nID = ::GetMenuItemID(hMenu, i);
        const UINT nState = ::GetMenuState(hMenu, static_cast<UINT>(i), MF_BYPOSITION);
        CVrxPToolbarButton* pButton = nullptr;
        if (nID == static_cast<UINT>(-1))
        {
            CString label = text;
            const UINT nTearOffId =
                CVrxPTearOffIdPool::Instance() != nullptr ? CVrxPTearOffIdPool::ParseTearOffId(label) : 0;
            CVrxPToolbarMenuButton* pMenuButton =
                new CVrxPToolbarMenuButton(CVrxPToolbarMenuButton::submenuId, ::GetSubMenu(hMenu, i), -1, label);
            pMenuButton->AssignTearOffId(nTearOffId);
            pButton = pMenuButton;
        }
        else if (nID == 0 || (nState & MF_SEPARATOR) != 0)
        {
            // No separator leads, ends or doubles another.
            const BOOL bAfterSeparator =
                !buttons.IsEmpty() && static_cast<CVrxPToolbarButton*>(buttons.GetTail())->IsSeparator();
            if (buttons.IsEmpty() || bAfterSeparator || i == nItems - 1)
                continue;
            pButton = new CVrxPToolbarButton;
            pButton->style = CVrxPToolbarButton::styleSeparator;
        }
        else if (leaveOut(nID, text))
        {
            continue;
        }
        else
        {
            CVrxPToolbarMenuButton* pItem = new CVrxPToolbarMenuButton(nID, NULL, -1, text);
            pItem->itemData = ItemDataAt(hMenu, i);
            pItem->defaultItem = nID == nDefault;
            if ((nState & MF_CHECKED) != 0)
                pItem->style |= CVrxPToolbarButton::styleChecked;
            pButton = pItem;
        }
        // A greyed submenu stays shut as a greyed command stays unchosen; a
        // user tool can always be started, whatever its menu says.
        if (!pButton->IsSeparator() && (nState & (MF_GRAYED | MF_DISABLED)) != 0 && !IsUserToolCommand(nID))
            pButton->style |= CVrxPToolbarButton::styleDisabled;
        if ((nState & MF_MENUBREAK) != 0)
            pButton->style |= CVrxPPopupMenuBar::styleColumnBreak;
        pButton->textShown = TRUE;
        buttons.AddTail(pButton);
    }
    // Left-out commands may leave a separator last.
    if (!buttons.IsEmpty() && static_cast<CVrxPToolbarButton*>(buttons.GetTail())->IsSeparator())
        delete buttons.RemoveTail();
}

void KeepEveryCommand(CObList& buttons, HMENU hMenu)
{
    ButtonsFromMenu(hMenu, buttons, [](UINT, const char*) { return false; });
}

// The upper-cased character after the first single ampersand, 0 for none.
UINT MnemonicOf(const char* pszText)
{
    for (const char* p = pszText; p[0] != '\0' && p[1] != '\0'; p++)
    {
        if (p[0] != '&')
            continue;
        if (p[1] != '&')
            return static_cast<UINT>(std::toupper(static_cast<unsigned char>(p[1])));
        p++;
    }
    return 0;
}

} // namespace

CVrxPPopupMenuBar::CVrxPPopupMenuBar() : noImageColumn(FALSE)
{
}

BOOL CVrxPPopupMenuBar::FillFromMenu(HMENU hMenu, BOOL bShowAll)
{
    // The pending submenu is known by its index, which the new items give
    // to another item.
    CancelPendingSubmenu();
    DeleteAllButtons();
    m_bAllItemsShown = TRUE;
    m_hiddenMnemonics.RemoveAll();
    // A menu that cannot be read leaves no items of the menu shown before.
    if (hMenu == NULL || !::IsMenu(hMenu))
        return FALSE;
    if (paletteMode)
        return FillPalette(hMenu);
    // The window the menu serves brings the items' states up to date first.
    if (CWnd* pNotify = MenuInitTarget())
        pNotify->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu),
                             MAKELPARAM(static_cast<WORD>(firstVisibleRow), 0));
    const UINT nDefault = ::GetMenuDefaultItem(hMenu, FALSE, GMDI_USEDISABLED);
    defaultItem = nDefault != static_cast<UINT>(-1) ? nDefault : 0;
    // A menu run in the context-menu manager's own loop shows every item,
    // and so does a submenu opened to be asked about in context help.
    const CVrxPPopupMenu* pPopup = Popup();
    const BOOL bTracked = pPopup != nullptr && pPopup->trackMode;
    if (IsHotTrackHookInstalled() && pPopup != nullptr && pPopup->FindOwnerPopup() != nullptr)
        bShowAll = TRUE;
    const BOOL bShortened = !bTracked && !bShowAll && !CVrxPMenuBar::showAllMenus &&
                            CVrxPMenuBar::recentlyUsedMenus && CVrxPCommandUsage::Global().HasEnoughUses();
    CObList buttons;
    ButtonsFromMenu(hMenu, buttons, [this, bShortened](UINT nID, const char* pszText) {
        if (!bShortened || !IsRarelyUsedCommand(nID))
            return false;
        // A command that may not show leaves no trace.
        if (ForbiddenCommands().Find(nID) == NULL)
        {
            m_bAllItemsShown = FALSE;
            if (const UINT nMnemonic = MnemonicOf(pszText))
                m_hiddenMnemonics.SetAt(nMnemonic, nID);
        }
        return true;
    });
    while (!buttons.IsEmpty())
    {
        CVrxPToolbarButton* pButton = static_cast<CVrxPToolbarButton*>(buttons.RemoveHead());
        pButton->AttachToParent(this);
        TakeMenuUserImage(*pButton);
        m_buttons.AddTail(pButton);
    }
    LayoutIfSized();
    return TRUE;
}

CWnd* CVrxPPopupMenuBar::MenuInitTarget() const
{
    const CVrxPPopupMenu* pPopup = Popup();
    // A tracked menu hands its choice back: the receiver's command states
    // (a frame greys what it has no handler for) are not its own.
    if (pPopup != nullptr && pPopup->trackMode)
        return nullptr;
    if (CWnd* pReceiver = pPopup != nullptr ? pPopup->Receiver() : nullptr)
        return pReceiver;
    if (m_hWnd != NULL)
        if (CWnd* pFrame = GetTopLevelFrame())
            return pFrame;
    return AfxGetMainWnd();
}

UINT CVrxPPopupMenuBar::HiddenMnemonicCommand(TCHAR ch) const
{
    UINT nID = 0;
    return m_hiddenMnemonics.Lookup(static_cast<UINT>(std::toupper(static_cast<unsigned char>(ch))), nID) ? nID : 0;
}

void CVrxPPopupMenuBar::AppendShowAllItem()
{
    if (m_bAllItemsShown || (!m_buttons.IsEmpty() && dynamic_cast<CVrxPShowAllButton*>(ButtonAt(ButtonCount() - 1))))
        return;
    CVrxPShowAllButton* pShowAll = new CVrxPShowAllButton;
    pShowAll->AttachToParent(this);
    m_buttons.AddTail(pShowAll);
    LayoutIfSized();
}

// A bar the popup has not sized yet lays its items out when it gets its
// size: laid out before, they would be placed and given tips twice.
void CVrxPPopupMenuBar::LayoutIfSized()
{
    if (m_hWnd == NULL)
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    if (!rectClient.IsRectEmpty())
        LayoutButtons();
}

void CVrxPPopupMenuBar::CancelPendingSubmenu()
{
    if (m_nPendingSubmenu < 0)
        return;
    KillTimer(openSubmenuTimer);
    m_nPendingSubmenu = -1;
}

void CVrxPPopupMenuBar::ScheduleSubmenu(CVrxPToolbarButton* pItem, int nFactor)
{
    CancelPendingSubmenu();
    const int nIndex = pItem != nullptr ? IndexOfButton(pItem) : -1;
    if (nIndex < 0 || m_hWnd == NULL)
        return;
    // Back on the item whose submenu was about to close: it stays.
    if (nIndex == m_nClosingSubmenu)
    {
        OpenScheduledSubmenu();
        return;
    }
    m_nPendingSubmenu = nIndex;
    SetTimer(openSubmenuTimer, static_cast<UINT>(std::max(SubmenuDelay() * nFactor, 1)), nullptr);
}

BOOL CVrxPPopupMenuBar::BuildFromMenuResource(UINT nMenuId)
{
    CObList reset;
    ReplaceResetButtons(reset);
    const CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr || pApp->m_pMainWnd == nullptr)
        return FALSE;
    HINSTANCE hInstance = AfxFindResourceHandle(MAKEINTRESOURCE(nMenuId), RT_MENU);
    HMENU hMenu = ::LoadMenu(hInstance, MAKEINTRESOURCE(nMenuId));
    if (hMenu == NULL)
        return FALSE;
    KeepEveryCommand(reset, ::GetSubMenu(hMenu, 0));
    ReplaceResetButtons(reset);
    ::DestroyMenu(hMenu);
    return TRUE;
}

HMENU CVrxPPopupMenuBar::BuildMenuHandle() const
{
    HMENU hMenu = ::CreatePopupMenu();
    for (int i = 0; i < ButtonCount(); i++)
    {
        const CVrxPToolbarButton* pButton = ButtonAt(i);
        if (!pButton->visible)
            continue;
        if (pButton->IsSeparator())
        {
            ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        UINT nFlags = MF_STRING;
        if ((pButton->style & styleColumnBreak) != 0)
            nFlags |= MF_MENUBREAK;
        if ((pButton->style & CVrxPToolbarButton::styleChecked) != 0)
            nFlags |= MF_CHECKED;
        if ((pButton->style & CVrxPToolbarButton::styleDisabled) != 0)
            nFlags |= MF_GRAYED;
        const CVrxPToolbarMenuButton* pMenuButton = dynamic_cast<const CVrxPToolbarMenuButton*>(pButton);
        // A menu without items yet (a new menu the user dropped here) is
        // still a submenu: as a plain string it would come back a separator.
        const BOOL bSubmenu =
            pMenuButton != nullptr && (pMenuButton->HasSubItems() || !pMenuButton->HasCommandPart());
        HMENU hSubmenu = bSubmenu ? pMenuButton->BuildMenuHandle() : NULL;
        if (hSubmenu != NULL)
        {
            CString text = pButton->text;
            if (pMenuButton->HasTearOffId() && CVrxPTearOffIdPool::Instance() != nullptr)
            {
                CVrxPTearOffIdPool::BuildTearOffText(pMenuButton->TearOffId(), text);
                nFlags |= MF_MENUBARBREAK;
            }
            ::AppendMenu(hMenu, nFlags | MF_POPUP, reinterpret_cast<UINT_PTR>(hSubmenu),
                         text);
        }
        else
            ::AppendMenu(hMenu, nFlags, pButton->commandId, pButton->text);
    }
    if (defaultItem != 0)
        ::SetMenuDefaultItem(hMenu, defaultItem, FALSE);
    return hMenu;
}

int CVrxPPopupMenuBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVrxPToolBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    ::GetCursorPos(&m_pointAtCreation);
    SubmenuDelay();
    return 0;
}

int CVrxPPopupMenuBar::SubmenuDelay()
{
    static const int s_nDelay = ReadSubmenuDelay();
    return s_nDelay;
}

int CVrxPPopupMenuBar::ReadSubmenuDelay()
{
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
    CString value;
    if (!registry.OpenKey("Control Panel\\Desktop") || !registry.ReadString("MenuShowDelay", value))
        return defaultSubmenuDelay;
    // Compared unsigned: a negative delay is as long as the longest.
    const unsigned long nDelay = static_cast<unsigned long>(std::atol(value));
    return nDelay > static_cast<unsigned long>(maxSubmenuDelay) ? maxSubmenuDelay : static_cast<int>(nDelay);
}

CVrxPPopupMenu* CVrxPPopupMenuBar::Popup() const
{
    return dynamic_cast<CVrxPPopupMenu*>(GetParent());
}

CWnd* CVrxPPopupMenuBar::GetOwnerForCommands() const
{
    CVrxPPopupMenu* pPopup = Popup();
    if (pPopup != nullptr && pPopup->trackMode)
        return nullptr;
    if (pPopup != nullptr && pPopup->Receiver() != nullptr)
        return pPopup;
    return CVrxPToolBar::GetOwnerForCommands();
}

CWnd* CVrxPPopupMenuBar::CommandStateTarget() const
{
    CWnd* pTarget = GetOwnerForCommands();
    if (pTarget != nullptr && pTarget->IsFrameWnd())
        return pTarget;
    CWnd* pFrame = VrxPFindOwnerFrame(const_cast<CVrxPPopupMenuBar*>(this));
    return pFrame != nullptr ? pFrame : pTarget;
}

// A frame that enables only what it handles disables the rest of the
// items; any other target leaves them as they are. A tracked menu hands
// its choice back and is nobody's to update.
LRESULT CVrxPPopupMenuBar::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    const CVrxPPopupMenu* pPopup = Popup();
    if ((pPopup != nullptr && pPopup->trackMode) || (GetStyle() & WS_VISIBLE) == 0)
        return 0;
    CWnd* pTarget = CommandStateTarget();
    if (pTarget == nullptr)
        return 0;
    const CFrameWnd* pFrame = dynamic_cast<const CFrameWnd*>(pTarget);
    OnUpdateCmdUI(pTarget, pFrame != nullptr && pFrame->m_bAutoMenuEnable);
    return 0;
}

BOOL CVrxPPopupMenuBar::HandleButtonCommand(CVrxPToolbarButton* pButton)
{
    if (pButton == nullptr || pButton->commandId == labelId)
        return pButton != nullptr;
    const BOOL bDisabled = (pButton->style & CVrxPToolbarButton::styleDisabled) != 0;
    if (CVrxPCustomizeMenuButton* pCustomizeItem = dynamic_cast<CVrxPCustomizeMenuButton*>(pButton);
        pCustomizeItem != nullptr && bDisabled)
    {
        pCustomizeItem->HandleMenuItemClick(this);
        return TRUE;
    }
    if (bDisabled || pButton->commandId == CVrxPToolbarMenuButton::submenuId)
        return FALSE;
    if (CVrxPToolbarMenuButton* pItem = dynamic_cast<CVrxPToolbarMenuButton*>(pButton))
    {
        if (pItem->ForcesMenuArrow())
        {
            CPoint point;
            ::GetCursorPos(&point);
            ScreenToClient(&point);
            if (pItem->itemArrowPart.PtInRect(point))
                return TRUE;
            if (pItem->popup != nullptr)
            {
                pItem->popup->PostMessage(WM_CLOSE);
                return FALSE;
            }
        }
        else if (pItem->popup != nullptr)
            return FALSE;
        if (pItem->HandleMenuItemClick(this))
            return TRUE;
        if (CVrxPShowAllButton* pShowAll = dynamic_cast<CVrxPShowAllButton*>(pItem))
        {
            pShowAll->HandleClick(this, FALSE);
            return TRUE;
        }
    }
    ExecuteItemCommand(pButton->commandId, pButton);
    return TRUE;
}

void CVrxPPopupMenuBar::ExecuteItemCommand(UINT nID, CVrxPToolbarButton* pItem)
{
    CVrxPPopupMenu* pPopup = Popup();
    if (pPopup == nullptr)
        return;
    SendIdlePrompt();
    if (CVrxPToolBar* pOpener = pPopup->TopOfChain()->OpeningToolbar())
        pOpener->ClearHighlight();
    UINT nSent = nID;
    // The chain stays open through the choice: a hook that takes the
    // activation away does not close it under the hook.
    if (nID != 0)
    {
        SetChainResult(TRUE);
        RequestMenuSound(CVrxPMenuSound::command);
        // A drop-down list takes its choice while it is still open; a
        // tracked menu hands it back to the caller, which may do anything
        // or nothing with it; the chevron's own items act on its bar.
        if (listMode)
        {
            pPopup->OnListItemChosen(nID);
            nSent = 0;
        }
        else if (!pPopup->trackMode)
        {
            if (pItem != nullptr && pPopup->openingButton != nullptr &&
                pPopup->openingButton->HandleChosenItem(this, pItem))
                nSent = 0;
            else
                RecordCommandUse(nID);
        }
    }
    lastChosenIndex = pItem != nullptr ? IndexOfButton(pItem) : -1;
    if (paletteMode && pItem != nullptr)
        TakePaletteChoice(*pItem);
    pPopup->ExecuteCommand(nSent);
}

void CVrxPPopupMenuBar::SetChainResult(BOOL bInProgress)
{
    commandInProgress = bInProgress;
    const CVrxPPopupMenu* pPopup = Popup();
    for (CVrxPPopupMenu* pOwner = pPopup != nullptr ? pPopup->FindOwnerPopup() : nullptr; pOwner != nullptr;
         pOwner = pOwner->FindOwnerPopup())
        pOwner->MenuBar()->commandInProgress = bInProgress;
}
