// The menu bar's saved state: one toolbar state per menu it shows (the
// default menu and every document type's shared menu), kept between menu
// switches in the menu store and between runs in the registry.

#include "toolbars/CVrxPMenuBar.h"

#include "app/CWinApp.h"
#include "app/ResourceChain.h"
#include "foundation/CVrxPWorkspace.h"
#include "foundation/VrxPBuildRegistryPath.h"
#include "foundation/VrxPMessages.h"
#include "frames/CFrameWnd.h"
#include "frames/CMultiDocTemplate.h"
#include "toolbars/CVrxPMenuStore.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/CVrxPToolbarSystemMenuButton.h"

#include <algorithm>

namespace
{
// Storing and loading both build their registry path from this name, so changing it makes the
// states saved earlier unreachable.
constexpr char menuBarSection[] = "VrxMenuBar";
} // namespace

// The templates' menus come first, then the added ones. Each handle is listed once and keeps the
// id it was first met with: two templates sharing one menu under ids 130 and 131 give a single
// entry with 130. Null and destroyed handles are left out.
std::vector<std::pair<HMENU, UINT>> CVrxPMenuBar::SavedMenus() const
{
    std::vector<std::pair<HMENU, UINT>> menus;
    const auto add = [&menus](HMENU hMenu, UINT nMenuId) {
        const bool bListed = std::any_of(menus.begin(), menus.end(), [hMenu](const std::pair<HMENU, UINT>& menu) {
            return menu.first == hMenu;
        });
        if (hMenu != NULL && ::IsMenu(hMenu) && !bListed)
            menus.emplace_back(hMenu, nMenuId);
    };
    CWinApp* pApp = AfxGetApp();
    // Without an application the position starts as NULL and the loop is skipped.
    // GetNextDocTemplate moves the position on, so it has to run even for templates that fail the
    // cast.
    for (POSITION pos = pApp != nullptr ? pApp->GetFirstDocTemplatePosition() : NULL; pos != NULL;)
        if (const CMultiDocTemplate* pTemplate = dynamic_cast<CMultiDocTemplate*>(pApp->GetNextDocTemplate(pos)))
            add(pTemplate->m_hMenuShared, pTemplate->m_nIDResource);
    for (const auto& menu : m_addedMenus)
        add(menu.first, menu.second);
    return menus;
}

// Nothing is checked here: SavedMenus drops null, destroyed and repeated handles each time it
// builds the list.
void CVrxPMenuBar::AddSavedMenu(HMENU hMenu, UINT nMenuId)
{
    m_addedMenus.emplace_back(hMenu, nMenuId);
}

// The system menu button is ruled out first, so that neither of the tests below can let it in.
BOOL CVrxPMenuBar::KeepsInState(const CVrxPToolbarButton& button) const
{
    if (dynamic_cast<const CVrxPToolbarSystemMenuButton*>(&button) != nullptr)
        return FALSE;
    return dynamic_cast<const CVrxPToolbarMenuButton*>(&button) != nullptr || button.IsDraggable();
}

// A handle enters m_storedMenus once, and only after its store succeeded; DiscardDestroyedMenus
// goes through that list to release the files.
BOOL CVrxPMenuBar::StoreMenuButtons(HMENU hMenu)
{
    if (!CVrxPMenuStore::Global().Store(hMenu, this))
        return FALSE;
    if (std::find(m_storedMenus.begin(), m_storedMenus.end(), hMenu) == m_storedMenus.end())
        m_storedMenus.push_back(hMenu);
    return TRUE;
}

BOOL CVrxPMenuBar::RestoreMenuButtons(HMENU hMenu)
{
    // Taken before the restore, which may bring the alignment of the time of storing: the bar
    // keeps the side it is on now.
    const DWORD dwAlignment = GetBarStyle() & CBRS_ALIGN_ANY;
    if (!CVrxPMenuStore::Global().Restore(hMenu, this))
        return FALSE;
    SetBarStyle((GetBarStyle() & ~CBRS_ALIGN_ANY) | dwAlignment);
    return TRUE;
}

// The platform may give a destroyed menu's handle value to a new menu, which would then find the
// old menu's buttons under its own handle.
void CVrxPMenuBar::DiscardDestroyedMenus()
{
    const auto destroyed = [](HMENU hMenu) {
        if (::IsMenu(hMenu))
            return false;
        CVrxPMenuStore::Global().Discard(hMenu);
        return true;
    };
    m_storedMenus.erase(std::remove_if(m_storedMenus.begin(), m_storedMenus.end(), destroyed), m_storedMenus.end());
}

// The list owns its items and holds one menu's originals at a time. It is emptied before the
// checks, so a FALSE return leaves it empty, not filled with the previous menu's items.
BOOL CVrxPMenuBar::LoadOriginalMenuItems(UINT nMenuId)
{
    while (!m_originalItems.IsEmpty())
        delete m_originalItems.RemoveHead();
    const CVrxPWorkspace* pWorkspace = VrxPWorkspaceInstance();
    if (pWorkspace == nullptr || !pWorkspace->resourceUpdate || nMenuId == 0)
        return FALSE;
    HINSTANCE hInstance = AfxFindResourceHandle(MAKEINTRESOURCE(nMenuId), RT_MENU);
    HMENU hMenu = hInstance != NULL ? ::LoadMenu(hInstance, MAKEINTRESOURCE(nMenuId)) : NULL;
    if (hMenu == NULL)
        return FALSE;
    const int nItems = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nItems; i++)
    {
        char text[maxItemText] = "";
        ::GetMenuString(hMenu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
        // GetMenuItemID gives 0 for a separator and -1 for an item that opens a submenu; other
        // values are command ids.
        const UINT nID = ::GetMenuItemID(hMenu, i);
        CVrxPToolbarButton* pItem = nullptr;
        if (nID == 0)
        {
            pItem = new CVrxPToolbarButton;
            pItem->style = CVrxPToolbarButton::styleSeparator;
        }
        else if (nID == static_cast<UINT>(-1))
        {
            pItem = new CVrxPToolbarMenuButton(0, ::GetSubMenu(hMenu, i), -1, text);
        }
        else
        {
            pItem = new CVrxPToolbarButton(nID, -1, text);
        }
        m_originalItems.AddTail(pItem);
    }
    ::DestroyMenu(hMenu);
    return TRUE;
}

BOOL CVrxPMenuBar::StoreToRegistry(LPCTSTR lpszProfile, int nIndex, int)
{
    const CString path = VrxPBuildRegistryPath(menuBarSection, lpszProfile);
    const HMENU hCurrent = m_hMenu;
    if (hCurrent != NULL)
        StoreMenuButtons(hCurrent);
    const BOOL bMdiButtons = TakeOffMdiChildButtons();
    BOOL bStored = TRUE;
    // The base class writes what the bar holds, so each menu is brought onto the bar first. A menu
    // with nothing in the store is skipped without counting as a failure; a failed write makes the
    // result FALSE, but the remaining menus are still written.
    const auto storeMenu = [&](HMENU hMenu, UINT nMenuId, int nKeyId) {
        if (!RestoreMenuButtons(hMenu))
            return;
        LoadOriginalMenuItems(nMenuId);
        if (!CVrxPToolBar::StoreToRegistry(path, nIndex, nKeyId))
            bStored = FALSE;
    };
    for (const auto& menu : SavedMenus())
        storeMenu(menu.first, menu.second, static_cast<int>(menu.second));
    // The default menu goes under key 0, the others under their resource id, so a template menu
    // with id 130 and a default menu with id 130 keep separate states.
    if (m_hDefaultMenu != NULL)
        storeMenu(m_hDefaultMenu, m_nDefaultMenuId, 0);
    if (hCurrent != NULL)
        RestoreMenuButtons(hCurrent);
    if (bMdiButtons)
        RestoreMdiChildButtons(FALSE);
    UpdateBarSize(TRUE);
    if (m_hWnd != NULL)
        RecalcBarLayout();
    return bStored;
}

void CVrxPMenuBar::RestoreMenuState(LPCTSTR lpszPath, int nIndex, HMENU hMenu, UINT nMenuId, BOOL bDefault)
{
    LoadOriginalMenuItems(nMenuId);
    // Cleared for each menu, or a mark left by the previous one would count against this one.
    m_bOriginalsChanged = FALSE;
    const DWORD dwAlignment = GetBarStyle() & CBRS_ALIGN_ANY;
    const int nKeyId = bDefault ? 0 : static_cast<int>(nMenuId);
    // A state that loads is still given up when the original items have changed; the menu is then
    // filled afresh below.
    if (CVrxPToolBar::RestoreFromRegistry(lpszPath, nIndex, nKeyId) && !HasChangedOriginals())
    {
        SetBarStyle((GetBarStyle() & ~CBRS_ALIGN_ANY) | dwAlignment);
        StoreMenuButtons(hMenu);
        return;
    }
    // A load that failed or was given up may already have altered the style, so the alignment is
    // put back on this path too.
    SetBarStyle((GetBarStyle() & ~CBRS_ALIGN_ANY) | dwAlignment);
    FillFromMenu(hMenu);
    CWnd* pOwner = m_pOwnerFrame != nullptr ? static_cast<CWnd*>(m_pOwnerFrame) : GetParent();
    // Sent, not posted: the owner has finished its changes to the fresh menu before the bar is
    // stored below.
    if (pOwner != nullptr && pOwner->GetSafeHwnd() != NULL)
        pOwner->SendMessage(VrxTOOLBAR_RESETMENU, bDefault ? m_nDefaultMenuId : nMenuId, 0);
    StoreMenuButtons(hMenu);
}

// The menu shown before comes back on the bar, whichever menus loaded.
BOOL CVrxPMenuBar::RestoreFromRegistry(LPCTSTR lpszProfile, int nIndex, int)
{
    const CString path = VrxPBuildRegistryPath(menuBarSection, lpszProfile);
    const HMENU hCurrent = m_hMenu;
    // Taken off before the store below, so that the current menu is stored without them.
    const BOOL bMdiButtons = TakeOffMdiChildButtons();
    if (hCurrent != NULL)
        StoreMenuButtons(hCurrent);
    for (const auto& menu : SavedMenus())
        RestoreMenuState(path, nIndex, menu.first, menu.second, FALSE);
    if (m_hDefaultMenu != NULL)
        RestoreMenuState(path, nIndex, m_hDefaultMenu, m_nDefaultMenuId, TRUE);
    // If the current menu was among those loaded, its file now holds the loaded state; otherwise
    // it still holds the buttons stored above.
    if (hCurrent != NULL)
        RestoreMenuButtons(hCurrent);
    ShowRebuiltMenu(bMdiButtons);
    return TRUE;
}

// The MDI buttons return before the mnemonics are mapped and the layout is computed, so both work
// on the complete bar.
void CVrxPMenuBar::ShowRebuiltMenu(BOOL bMdiButtons)
{
    if (bMdiButtons)
        RestoreMdiChildButtons(FALSE);
    RebuildMnemonicMap();
    if (m_hWnd != NULL)
    {
        RecalcBarLayout();
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}
