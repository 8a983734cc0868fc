/*
 * Gives a popup menu its item operations and its links to the windows around it. Item edits and
 * lookups are handed on to the bar that MenuBar() returns, which holds the items as toolbar
 * buttons, so an index here is a button index there. Other methods find what opened the popup,
 * climb the chain of owner popups, post a chosen command to the receiver window and tell a dialog
 * or property page which popup is open. ExpandUserTools rewrites the item list in place, swapping
 * a placeholder item for the user's tools.
 */
#include "toolbars/CVrxPPopupMenu.h"

#include "foundation/CVrxPCommandManager.h"
#include "foundation/CVrxPUserTool.h"
#include "foundation/CVrxPUserToolsManager.h"
#include "panes/CVrxPDialog.h"
#include "panes/sheets/CVrxPPropertyPage.h"
#include "ribbon/CVrxPBaseRibbonElement.h"
#include "toolbars/CVrxPMenuBar.h"

#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include <algorithm>

namespace
{
const UINT kFirstSystemCommand = 0xF000, kLastSystemCommand = 0xF1EF;
}

int CVrxPPopupMenu::InsertItemCopy(const CVrxPToolbarButton& button, int nIndex)
{
    return MenuBar()->InsertButtonCopy(button, nIndex);
}

int CVrxPPopupMenu::InsertSeparatorItem(int nIndex)
{
    return MenuBar()->InsertSeparatorAt(nIndex);
}

BOOL CVrxPPopupMenu::RemoveItemAt(int nIndex)
{
    return MenuBar()->RemoveButtonAt(nIndex);
}

void CVrxPPopupMenu::RemoveAllItems()
{
    MenuBar()->DeleteAllButtons();
}

CVrxPToolbarMenuButton* CVrxPPopupMenu::HighlightedMenuItem() const
{
    // The cast gives null when the hot button is of another class, so callers must test the
    // result.
    return dynamic_cast<CVrxPToolbarMenuButton*>(MenuBar()->ButtonAt(MenuBar()->GetHotIndex()));
}

CVrxPToolBar* CVrxPPopupMenu::OpeningToolbar() const
{
    return openingButton != nullptr ? dynamic_cast<CVrxPToolBar*>(openingButton->parent) : nullptr;
}

CWnd* CVrxPPopupMenu::ParentButtonRect(RECT* pRect) const
{
    CWnd* pWindow = nullptr;
    CRect rect(0, 0, 0, 0);
    // The opening button wins over the ribbon element when both are set. With neither, pWindow
    // stays null and the caller's rectangle is left untouched.
    if (openingButton != nullptr)
    {
        pWindow = openingButton->parent;
        rect = openingButton->rect;
    }
    else if (m_pRibbonElement != nullptr)
    {
        pWindow = m_pRibbonElement->GetHostWindow();
        rect = m_pRibbonElement->GetElementRect();
    }
    if (pWindow == nullptr)
        return nullptr;
    if (pRect != nullptr)
        *pRect = rect;
    return pWindow;
}

BOOL CVrxPPopupMenu::BuildNativeMenu()
{
    // The old handle has to go first, or the assignment below would leak it.
    DestroyNativeMenu();
    m_hNativeMenu = MenuBar()->BuildMenuHandle();
    return m_hNativeMenu != NULL;
}

BOOL CVrxPPopupMenu::DestroyNativeMenu()
{
    if (m_hNativeMenu == NULL)
        return FALSE;
    ::DestroyMenu(m_hNativeMenu);
    // Clearing the handle makes a second call return FALSE instead of destroying the same menu
    // twice.
    m_hNativeMenu = NULL;
    return TRUE;
}

CVrxPPopupMenu* CVrxPPopupMenu::TopOfChain()
{
    CVrxPPopupMenu* pTop = this;
    while (pTop->m_pOwnerPopup != nullptr)
        pTop = pTop->m_pOwnerPopup;
    return pTop;
}

BOOL CVrxPPopupMenu::PostToCommandReceiver(UINT nID) const
{
    if (!::IsWindow(m_hReceiver))
        return FALSE;
    // Both ends of the range count as system commands: SC_CLOSE (0xF060) goes out as
    // WM_SYSCOMMAND, while 0xF1F0 is already an ordinary WM_COMMAND.
    const UINT nMessage = nID >= kFirstSystemCommand && nID <= kLastSystemCommand ? WM_SYSCOMMAND : WM_COMMAND;
    // The message is queued, not handled, when this returns: TRUE says nothing about whether the
    // command was carried out.
    return ::PostMessage(m_hReceiver, nMessage, nID, 0);
}

BOOL CVrxPPopupMenu::NotifyReceiverOfPopup(BOOL bOpen)
{
    CWnd* pReceiver = Receiver();
    CVrxPDialog* pDialog = dynamic_cast<CVrxPDialog*>(pReceiver);
    CVrxPPropertyPage* pPage = dynamic_cast<CVrxPPropertyPage*>(pReceiver);
    if (pDialog == nullptr && pPage == nullptr)
        return FALSE;
    // A dialog that meanwhile shows another popup keeps it.
    if (!bOpen && pDialog != nullptr && pDialog->GetCurrentPopupMenu() != this)
        return TRUE;
    CVrxPPopupMenu* pCurrent = bOpen ? this : nullptr;
    if (pDialog != nullptr)
        pDialog->SetCurrentPopupMenu(pCurrent);
    else
        pPage->SetCurrentPopupMenu(pCurrent);
    return TRUE;
}

BOOL CVrxPPopupMenu::MenuBarResult() const
{
    return MenuBar()->commandInProgress;
}

BOOL CVrxPPopupMenu::WantsIdleProcessing() const
{
    return m_animation.done && m_nScrollDirection == 0;
}

void CVrxPPopupMenu::CloseItemDropDowns()
{
    for (int i = 0; i < MenuBar()->ButtonCount(); i++)
        if (CVrxPToolbarMenuButton* pItem = dynamic_cast<CVrxPToolbarMenuButton*>(MenuBar()->ButtonAt(i)))
            pItem->CloseDropDown();
}

void CVrxPPopupMenu::SuppressAnimationOnce()
{
    // The earlier setting is saved once, before it is switched off. Without this guard a second
    // call could overwrite the saved value with the changed one.
    if (m_bSuspendedRecentlyUsed)
        return;
    m_bSuspendedRecentlyUsed = TRUE;
    m_bRecentlyUsedBefore = CVrxPMenuBar::recentlyUsedMenus;
    CVrxPMenuBar::SetShortMenusOption(FALSE);
}

void CVrxPPopupMenu::ExpandUserTools()
{
    const CVrxPUserToolsManager* pTools = CVrxPUserToolsManager::Instance();
    if (pTools == nullptr)
        return;
    int nPlace = -1;
    // A removal may take a separator left last or doubled with the item.
    for (int i = 0; i < ItemCount();)
    {
        if (ItemAt(i)->commandId != pTools->toolsMenuCommand || ItemAt(i)->IsSeparator())
        {
            i++;
            continue;
        }
        // Tools go where the first placeholder stood; further placeholders are removed without
        // listing the tools again.
        if (nPlace < 0)
            nPlace = i;
        // The index does not advance after a removal, because the items behind it move forward.
        MenuBar()->RemoveButtonAt(i);
    }
    if (nPlace < 0)
        return;
    // With a separator at 1 and the placeholder last at 2, a removal that takes both leaves one
    // item, so the place drops from 2 to 1, the end of the list.
    nPlace = std::min(nPlace, ItemCount());
    const CObList& tools = pTools->GetTools();
    if (!tools.IsEmpty())
    {
        // Items A, placeholder, B with two tools end as A, separator, tool, tool, separator, B. At
        // either end of the menu, or next to an existing separator, none is added.
        if (nPlace > 0 && !ItemAt(nPlace - 1)->IsSeparator())
            InsertSeparatorItem(nPlace++);
        for (POSITION pos = tools.GetHeadPosition(); pos != NULL;)
        {
            const CVrxPUserTool* pTool = static_cast<const CVrxPUserTool*>(tools.GetNext(pos));
            CVrxPToolbarMenuButton item(pTool->commandId, NULL, 0, pTool->name);
            const int nUserImage = CVrxPCommandManager::Get().MenuUserImageOf(pTool->commandId);
            if (nUserImage >= 0)
            {
                item.userImage = TRUE;
                item.userImageIndex = nUserImage;
            }
            InsertItemCopy(item, nPlace++);
        }
        if (nPlace < ItemCount() && !ItemAt(nPlace)->IsSeparator())
            InsertSeparatorItem(nPlace);
    }
    // Walking backwards keeps the indexes still to be visited valid after a removal. A run of
    // three separators shrinks to one, also when no tools were inserted and two separators met.
    for (int i = ItemCount() - 1; i > 0; i--)
        if (ItemAt(i)->IsSeparator() && ItemAt(i - 1)->IsSeparator())
            MenuBar()->RemoveButtonAt(i);
}
