/*
 * Two gestures open a shortened menu in full: a double click on its title, and the pointer resting
 * there until the expand timer fires. The double click sets the shared showAllMenus flag and opens
 * the item again, while the timer asks the popup already open to show its items.
 */
#include "toolbars/CVrxPMenuBar.h"

#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/CVrxPToolbarSystemMenuButton.h"

BOOL CVrxPMenuBar::ExpandOnDoubleClick(int nIndex)
{
    const CVrxPToolbarMenuButton* pButton = dynamic_cast<CVrxPToolbarMenuButton*>(ButtonAt(nIndex));
    if (pButton == nullptr || !pButton->OpensPopup() ||
        dynamic_cast<const CVrxPToolbarSystemMenuButton*>(pButton) != nullptr || showAllMenus ||
        !recentlyUsedMenus || !CVrxPCommandUsage::Global().HasEnoughUses() || customizeMode)
        return FALSE;
    // A disabled title counts as handled, so OnMenuDoubleClick does not pass the click to the
    // toolbar.
    if ((pButton->style & CVrxPToolbarButton::styleDisabled) != 0)
        return TRUE;
    showAllMenus = TRUE;
    // The first click opened the shortened menu: it goes, the full one comes.
    OpenItem(nIndex, FALSE);
    return TRUE;
}

// The pointer rested on the open title: its shortened menu shows all.
void CVrxPMenuBar::OnMenuTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != expandTimer)
    {
        CVrxPToolBar::OnTimer(nIDEvent);
        return;
    }
    KillTimer(expandTimer);
    const CVrxPToolbarMenuButton* pButton = dynamic_cast<CVrxPToolbarMenuButton*>(ButtonAt(m_nTracking));
    if (pButton == nullptr || pButton->popup == nullptr || pButton->popup->MenuBar()->AllItemsShown())
        return;
    // The pointer may have left the title since the timer started, so its position is read now.
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    if (pButton->rect.PtInRect(cursor))
        pButton->popup->ShowAllItems();
}
