// The context menu of an edit element's box, and the images that menu
// items take from the bar's elements.

#include "ribbon/CVrxPRibbonBar.h"

#include "foundation/CVrxPContextMenuManager.h"
#include "gdi/CDC.h"
#include "ribbon/VrxPRibbonResources.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

namespace
{
struct EditMenuItem
{
    UINT nItem;
    // With 0 the item is left out of the edit menu, but its number still leads DrawMenuItemImage
    // to a command.
    UINT nString;
    UINT nMessage;
    // The command whose element lends the item its image.
    UINT nCommand;
};

const EditMenuItem editMenuItems[] = {
    {static_cast<UINT>(-10002), IDS_VRXP_RIBBON_EDIT_CUT, WM_CUT, 0xE123},
    {static_cast<UINT>(-10003), IDS_VRXP_RIBBON_EDIT_COPY, WM_COPY, 0xE122},
    {static_cast<UINT>(-10004), IDS_VRXP_RIBBON_EDIT_PASTE, WM_PASTE, 0xE125},
    {static_cast<UINT>(-10005), 0, 0, 0xE12A},
};
} // namespace

// Runs the menu and sends the chosen item's message straight to the box. A result that matches no
// row of the table sends nothing.
void CVrxPRibbonBar::ShowEditContextMenu(CWnd* pEdit, CPoint point)
{
    CVrxPContextMenuManager* pManager = CVrxPContextMenuManager::Instance();
    if (pManager == nullptr || pEdit == nullptr)
        return;
    HMENU hMenu = ::CreatePopupMenu();
    for (const EditMenuItem& item : editMenuItems)
    {
        if (item.nString == 0)
            continue;
        CString strText;
        strText.LoadString(item.nString);
        ::AppendMenu(hMenu, MF_STRING, item.nItem, strText);
    }
    // The handle is taken before the menu runs, because pEdit itself may no longer be valid
    // afterwards.
    const HWND hEdit = pEdit->GetSafeHwnd();
    const UINT nChosen = pManager->TrackPopup(hMenu, point.x, point.y, pEdit, FALSE);
    ::DestroyMenu(hMenu);
    // The box may have gone while the menu was up.
    for (const EditMenuItem& item : editMenuItems)
    {
        if (item.nMessage != 0 && item.nItem == nChosen && ::IsWindow(hEdit))
            ::SendMessage(hEdit, item.nMessage, 0, 0);
    }
}

// Finds the bar's element for the item's command and lets it paint its small image into the menu.
// FALSE means nothing was drawn, either because no element has the command or because its image is
// missing or too large for the rectangle.
BOOL CVrxPRibbonBar::DrawMenuItemImage(CDC* pDC, const CVrxPToolbarMenuButton* pItem, const CRect& rect)
{
    if (pDC == nullptr || pItem == nullptr)
        return FALSE;
    UINT nID = pItem->commandId;
    for (const EditMenuItem& item : editMenuItems)
    {
        // Edit menu items carry numbers of their own, so they are first exchanged for the command
        // whose element has the image.
        if (item.nItem == nID)
            nID = item.nCommand;
    }
    CVrxPBaseRibbonElement* pElement = LookupElementById(nID, FALSE);
    if (pElement == nullptr)
        return FALSE;
    const CSize size = pElement->QueryImageSize(1);
    if (size.cx <= 0 || size.cy <= 0 || rect.Width() < size.cx || rect.Height() < size.cy)
        return FALSE;
    // The image is centred and not scaled: 16 by 16 in a rectangle of 22 by 20 starts 3 to the
    // right and 2 down.
    const CPoint corner(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2);
    // The item's state, not the element's, shows in the menu.
    const BOOL bWasDisabled = pElement->DisabledFlag();
    const BOOL bWasChecked = pElement->CheckedFlag();
    // The element is the one the ribbon itself shows, so its flags are only borrowed for the
    // painting. Any return added before they are put back would leave the ribbon in the menu
    // item's state.
    pElement->SetDisabled((pItem->style & CVrxPToolbarButton::styleDisabled) != 0);
    pElement->SetChecked((pItem->style & CVrxPToolbarButton::styleChecked) != 0);
    const BOOL bDrawn = pElement->PaintSmallImage(pDC, CRect(corner, size));
    pElement->SetDisabled(bWasDisabled);
    pElement->SetChecked(bWasChecked);
    return bDrawn;
}
