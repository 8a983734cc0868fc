#include "toolbars/CVrxPPopupMenu.h"

#include "panes/CVrxPDialog.h"
#include "panes/sheets/CVrxPPropertyPage.h"
#include "toolbars/CVrxPMenuBar.h"

#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

namespace
{
const UINT kFirstSystemCommand = 0xF000, kLastSystemCommand = 0xF1EF;
}

int CVrxPPopupMenu::InsertItemCopy(const CVrxPToolbarButton& button, int nIndex)
{
    return m_menuBar.InsertButtonCopy(button, nIndex);
}

int CVrxPPopupMenu::InsertSeparatorItem(int nIndex)
{
    return m_menuBar.InsertSeparatorAt(nIndex);
}

BOOL CVrxPPopupMenu::RemoveItemAt(int nIndex)
{
    return m_menuBar.RemoveButtonAt(nIndex);
}

void CVrxPPopupMenu::RemoveAllItems()
{
    m_menuBar.DeleteAllButtons();
}

CVrxPToolbarMenuButton* CVrxPPopupMenu::HighlightedMenuItem() const
{
    return dynamic_cast<CVrxPToolbarMenuButton*>(m_menuBar.GetButton(m_menuBar.GetHotIndex()));
}

CVrxPToolBar* CVrxPPopupMenu::OpeningToolbar() const
{
    return openingButton != nullptr ? dynamic_cast<CVrxPToolBar*>(openingButton->parent) : nullptr;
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
    const UINT nMessage = nID >= kFirstSystemCommand && nID <= kLastSystemCommand ? WM_SYSCOMMAND : WM_COMMAND;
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
    return m_menuBar.commandInProgress;
}

BOOL CVrxPPopupMenu::WantsIdleProcessing() const
{
    return m_animation.done && m_nScrollDirection == 0;
}

void CVrxPPopupMenu::CloseItemDropDowns()
{
    for (int i = 0; i < m_menuBar.GetCount(); i++)
        if (CVrxPToolbarMenuButton* pItem = dynamic_cast<CVrxPToolbarMenuButton*>(m_menuBar.GetButton(i)))
            pItem->CloseDropDown();
}

void CVrxPPopupMenu::SuppressAnimationOnce()
{
    if (m_bSuspendedRecentlyUsed)
        return;
    m_bSuspendedRecentlyUsed = TRUE;
    m_bRecentlyUsedBefore = CVrxPMenuBar::recentlyUsedMenus;
    CVrxPMenuBar::SetShortMenusOption(FALSE);
}
