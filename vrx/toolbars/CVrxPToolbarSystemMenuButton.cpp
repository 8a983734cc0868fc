/*
 * Shows a borrowed system menu as a menu bar button. The base class builds the items from the menu
 * given at construction, while systemMenu keeps the live handle that BuildMenuHandle reads again
 * for its current item states. LoadItemsFromMenu replaces only that handle, and CloseDropDown
 * hands the items back before it lets the popup go.
 */
#include "toolbars/CVrxPToolbarSystemMenuButton.h"

#include "files/CArchive.h"
#include "gdi/CDC.h"
#include "toolbars/CVrxPPopupMenu.h"

IMPLEMENT_SERIAL(CVrxPToolbarSystemMenuButton, CVrxPToolbarMenuButton, 1)

CVrxPToolbarSystemMenuButton::CVrxPToolbarSystemMenuButton() : icon(NULL), systemMenu(NULL) {}

CVrxPToolbarSystemMenuButton::CVrxPToolbarSystemMenuButton(HMENU hSystemMenu, HICON hIcon)
    : CVrxPToolbarMenuButton(0, hSystemMenu, -1), icon(hIcon), systemMenu(hSystemMenu)
{
}

void CVrxPToolbarSystemMenuButton::Serialize(CArchive&) {}

void CVrxPToolbarSystemMenuButton::AssignFrom(const CVrxPToolbarButton& other)
{
    CVrxPToolbarMenuButton::AssignFrom(other);
    if (const CVrxPToolbarSystemMenuButton* pSystem = dynamic_cast<const CVrxPToolbarSystemMenuButton*>(&other))
    {
        icon = pSystem->icon;
        systemMenu = pSystem->systemMenu;
    }
}

void CVrxPToolbarSystemMenuButton::Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList*,
                                        BOOL bHorizontal, BOOL bCustomize, BOOL bHighlighted, BOOL bDrawBorder,
                                        BOOL bGreyDisabled)
{
    // A default-constructed button has no icon and draws nothing. Otherwise the icon is centred in
    // height: a button 22 high with an 18 high icon starts it 2 pixels down.
    if (icon == NULL)
        return;
    const int cx = ::GetSystemMetrics(SM_CXMENUSIZE);
    const int cy = ::GetSystemMetrics(SM_CYMENUSIZE);
    ::DrawIconEx(pDC->GetSafeHdc(), rectButton.left, rectButton.top + (rectButton.Height() - cy) / 2, icon, cx, cy, 0,
                 NULL, DI_NORMAL);
}

CSize CVrxPToolbarSystemMenuButton::MeasureSize(int nDefaultHeight)
{
    return CSize(::GetSystemMetrics(SM_CXMENUSIZE), nDefaultHeight);
}

void CVrxPToolbarSystemMenuButton::LoadItemsFromMenu(HMENU hMenu)
{
    systemMenu = hMenu;
}

HMENU CVrxPToolbarSystemMenuButton::BuildMenuHandle() const
{
    HMENU hMenu = CVrxPToolbarMenuButton::BuildMenuHandle();
    // Without a live system menu the base's handle is returned with the states it was built with.
    if (hMenu == NULL || systemMenu == NULL || !::IsMenu(systemMenu))
        return hMenu;
    const int nItems = ::GetMenuItemCount(systemMenu);
    for (int i = 0; i < nItems; i++)
    {
        // The state is read by position but set by command id, so the two menus need not have
        // their items in the same order. Marks are only added here, never cleared.
        const UINT nID = ::GetMenuItemID(systemMenu, i);
        const UINT nState = ::GetMenuState(systemMenu, static_cast<UINT>(i), MF_BYPOSITION);
        if ((nState & MF_CHECKED) != 0)
            ::CheckMenuItem(hMenu, nID, MF_BYCOMMAND | MF_CHECKED);
        if ((nState & MF_DISABLED) != 0)
            ::EnableMenuItem(hMenu, nID, MF_BYCOMMAND | MF_DISABLED);
        if ((nState & MF_GRAYED) != 0)
            ::EnableMenuItem(hMenu, nID, MF_BYCOMMAND | MF_GRAYED);
    }
    return hMenu;
}

void CVrxPToolbarSystemMenuButton::CloseDropDown()
{
    if (popup != nullptr && popup->GetSafeHwnd() != NULL)
    {
        // Returning here leaves popup and popupOpen set, so the button still counts as open.
        if (popup->MenuBarResult())
            return;
        popup->SaveItemsToOpeningButton();
        popup->Dismiss();
    }
    popup = nullptr;
    popupOpen = FALSE;
}
