/*
 * Loads menus by resource id, shows their first sub-menus as popups, and carries the user's
 * changes to them between the menu store and the registry. PlacePopup and TrackPopup both open
 * their popup through ShowPopup; TrackPopup then runs a message loop until the popup's window is
 * gone and returns the choice. The id map owns the menu handles, and the name map only refers to
 * them. Saving and restoring build a temporary bar for each menu, and the reset items kept by menu
 * id are copied to or from that bar.
 */
#include "foundation/CVrxPContextMenuManager.h"

#include "app/CWinApp.h"
#include "app/CWinThread.h"
#include "app/ResourceChain.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPWorkspace.h"
#include "foundation/VrxPBuildRegistryPath.h"
#include "foundation/VrxPSectionNames.h"
#include "panes/CVrxPDialog.h"
#include "panes/sheets/CVrxPPropertyPage.h"
#include "toolbars/CVrxPMenuStore.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPTearOffIdPool.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include <vector>

namespace
{
// Set by the constructor, so the manager created last is the one Instance returns.
CVrxPContextMenuManager* s_pContextMenuManager = nullptr;

const int ownerCornerOffset = 5;

// A library dialog or property page: the popup cannot reach the command's
// owner on its own, and the window keeps the popup it shows.
BOOL IsLibraryDialog(CWnd* pWnd)
{
    return pWnd != nullptr &&
           (pWnd->IsKindOf(RUNTIME_CLASS(CVrxPDialog)) || pWnd->IsKindOf(RUNTIME_CLASS(CVrxPPropertyPage)));
}

// Tells a library dialog or property page the popup it shows (null: none);
// other windows are left alone.
void TellDialogOfPopup(CWnd* pWnd, CVrxPPopupMenu* pPopup)
{
    if (pWnd == nullptr)
        return;
    if (pWnd->IsKindOf(RUNTIME_CLASS(CVrxPDialog)))
        static_cast<CVrxPDialog*>(pWnd)->SetCurrentPopupMenu(pPopup);
    else if (pWnd->IsKindOf(RUNTIME_CLASS(CVrxPPropertyPage)))
        static_cast<CVrxPPropertyPage*>(pWnd)->SetCurrentPopupMenu(pPopup);
}

// The tear-off menus among the menu's popups get their ids while tear-off
// menus are on.
void TagTearOffPopups(HMENU hMenu)
{
    if (CVrxPTearOffIdPool* pPool = CVrxPTearOffIdPool::Instance())
        pPool->TagTearOffPopups(hMenu);
}

// A bar that stands in for a menu while its items go to or come from the
// registry; its window goes with it.
class TemporaryMenuBar : public CVrxPPopupMenuBar
{
public:
    ~TemporaryMenuBar() override
    {
        // The window goes while the bar object is still whole. The bars are locals of a loop body,
        // so this also runs on the early returns there.
        if (m_hWnd != NULL)
            DestroyWindow();
    }
};
} // namespace

CVrxPContextMenuManager::CVrxPContextMenuManager()
    : keepOtherPopups(FALSE), m_nChosenCommand(0), m_bTracking(FALSE)
{
    s_pContextMenuManager = this;
}

CVrxPContextMenuManager::~CVrxPContextMenuManager()
{
    POSITION pos = m_menusById.GetStartPosition();
    // Only the id map is walked: the name map holds the same handles, and going through both would
    // destroy a menu twice. DestroyMenu takes the sub-menus along, so the popups taken from them
    // need no call of their own.
    while (pos != NULL)
    {
        UINT nMenuId;
        HMENU hMenu;
        m_menusById.GetNextAssoc(pos, nMenuId, hMenu);
        DestroyMenu(hMenu);
    }
    DeleteAllResetItems();
    // A manager created later may have taken the pointer over, and it must stay the instance.
    if (s_pContextMenuManager == this)
        s_pContextMenuManager = nullptr;
}

CVrxPContextMenuManager* CVrxPContextMenuManager::Instance()
{
    return s_pContextMenuManager;
}

BOOL CVrxPContextMenuManager::RegisterMenu(LPCTSTR lpszName, UINT nMenuId)
{
    HMENU hMenu;
    if (m_menusById.Lookup(nMenuId, hMenu))
        return FALSE;
    hMenu = LoadMenu(AfxFindResourceHandle(MAKEINTRESOURCE(nMenuId), RT_MENU), MAKEINTRESOURCE(nMenuId));
    if (hMenu == NULL)
        return FALSE;
    TagTearOffPopups(hMenu);
    m_menusById[nMenuId] = hMenu;
    // Registering a used name with a new id moves the name to the new menu. The older menu can
    // still be reached by its id and is still destroyed with the manager.
    m_menusByName[lpszName] = hMenu;
    return TRUE;
}

HMENU CVrxPContextMenuManager::FindMenu(LPCTSTR lpszName, UINT* pnMenuId) const
{
    HMENU hMenu = NULL;
    m_menusByName.Lookup(lpszName, hMenu);
    if (pnMenuId != nullptr)
    {
        *pnMenuId = 0;
        POSITION pos = m_menusById.GetStartPosition();
        // The id is found by searching for the handle. Each registration loads a menu of its own,
        // so at most one id matches.
        while (hMenu != NULL && pos != NULL)
        {
            UINT nMenuId;
            HMENU hRegistered;
            m_menusById.GetNextAssoc(pos, nMenuId, hRegistered);
            if (hRegistered == hMenu)
                *pnMenuId = nMenuId;
        }
    }
    return hMenu;
}

void CVrxPContextMenuManager::ListMenuNames(CStringList& names) const
{
    names.RemoveAll();
    POSITION pos = m_menusByName.GetStartPosition();
    while (pos != NULL)
    {
        CString name;
        HMENU hMenu;
        m_menusByName.GetNextAssoc(pos, name, hMenu);
        names.AddTail(name);
    }
}

void CVrxPContextMenuManager::CopyButtons(const CObList& from, CObList& to)
{
    for (POSITION pos = from.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPToolbarButton* pButton = static_cast<const CVrxPToolbarButton*>(from.GetNext(pos));
        // The copy is created from the button's runtime class, so a derived button stays of its
        // own type; AssignFrom then fills it in.
        CVrxPToolbarButton* pCopy =
            static_cast<CVrxPToolbarButton*>(pButton->GetRuntimeClass()->CreateObject());
        // A class that cannot be created dynamically yields null and its button is left out, so
        // the copy may be shorter than the source.
        if (pCopy == nullptr)
            continue;
        pCopy->AssignFrom(*pButton);
        to.AddTail(pCopy);
    }
}

void CVrxPContextMenuManager::ApplyResetItems(UINT nMenuId, CVrxPToolBar* pBar) const
{
    CObList* pItems = nullptr;
    if (!m_resetItemsById.Lookup(nMenuId, pItems) || pItems->IsEmpty())
        return;
    // The bar gets copies, so the kept items stay with the manager and can be applied again.
    CObList copies;
    CopyButtons(*pItems, copies);
    pBar->ReplaceResetButtons(copies);
}

void CVrxPContextMenuManager::CaptureResetItems(UINT nMenuId, CVrxPToolBar* pBar)
{
    // The old list goes first: storing a new pointer under the same id would lose the only
    // reference to it.
    DeleteResetItems(nMenuId);
    if (pBar->ResetButtons().IsEmpty())
        return;
    CObList* pItems = new CObList(10);
    CopyButtons(pBar->ResetButtons(), *pItems);
    m_resetItemsById[nMenuId] = pItems;
}

// The list still belongs to the manager. The pointer is good until the menu's items are captured
// again or ResetAll runs.
const CObList* CVrxPContextMenuManager::ResetItems(UINT nMenuId) const
{
    CObList* pItems = nullptr;
    return m_resetItemsById.Lookup(nMenuId, pItems) ? pItems : nullptr;
}

void CVrxPContextMenuManager::DeleteResetItems(UINT nMenuId)
{
    CObList* pItems = nullptr;
    if (!m_resetItemsById.Lookup(nMenuId, pItems))
        return;
    // The list does not own its buttons, so they are deleted one by one before the list itself.
    while (!pItems->IsEmpty())
        delete pItems->RemoveHead();
    delete pItems;
    m_resetItemsById.RemoveKey(nMenuId);
}

void CVrxPContextMenuManager::DeleteAllResetItems()
{
    // DeleteResetItems removes keys from the map, which would upset a walk in progress, so the ids
    // are collected first.
    std::vector<UINT> kept;
    for (POSITION pos = m_resetItemsById.GetStartPosition(); pos != NULL;)
    {
        UINT nMenuId;
        CObList* pItems;
        m_resetItemsById.GetNextAssoc(pos, nMenuId, pItems);
        kept.push_back(nMenuId);
    }
    for (UINT nMenuId : kept)
        DeleteResetItems(nMenuId);
}

CVrxPPopupMenu* CVrxPContextMenuManager::ShowPopup(HMENU hPopup, int x, int y, CWnd* pOwner, BOOL bOwnerTakesCommand,
                                                   BOOL bKeepHandle, BOOL bPlacement)
{
    // This test comes before the tracking flag is looked at. TrackPopup passes FALSE for
    // bOwnerTakesCommand, so it gets no popup for such an owner either.
    if (IsLibraryDialog(pOwner) && !bOwnerTakesCommand)
        return nullptr;
    TagTearOffPopups(hPopup);
    if (m_bTracking)
        bOwnerTakesCommand = TRUE;
    else if (!bOwnerTakesCommand)
    {
        // Climbs from child to parent: for a button in a view in a frame window the owner becomes
        // the frame. A tracked popup skips this and keeps the owner it was given.
        while (pOwner != nullptr && (pOwner->GetStyle() & WS_CHILD) != 0 && pOwner->GetParent() != nullptr)
            pOwner = pOwner->GetParent();
    }
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    // The manager keeps owning the menus it shows; old NT systems need the
    // popup to destroy a handle the caller lets go of.
    pPopup->destroyMenuHandle = VrxPGlobals().isOldNT && !bKeepHandle;
    pPopup->trackMode = m_bTracking;
    pPopup->placementFlag = bPlacement;
    if (!keepOtherPopups)
    {
        // SendMessage returns only after the open popup has handled the close, so that happens
        // before the new one is created.
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->SendMessage(WM_CLOSE);
    }
    // A popup that fails to open has deleted itself.
    return pPopup->CreatePopup(pOwner, x, y, hPopup, FALSE, bOwnerTakesCommand) ? pPopup : nullptr;
}

BOOL CVrxPContextMenuManager::PlacePopup(UINT nMenuId, int x, int y, CWnd* pOwner, BOOL bOwnerTakesCommand,
                                         BOOL bPlacement)
{
    HMENU hMenu = NULL;
    if (!m_menusById.Lookup(nMenuId, hMenu))
        return FALSE;
    // With the owner's client corner at screen position (200, 100) the popup opens at (205, 105).
    if (x == -1 && y == -1 && pOwner != nullptr && pOwner->GetSafeHwnd() != NULL)
    {
        CPoint corner(0, 0);
        pOwner->ClientToScreen(&corner);
        x = corner.x + ownerCornerOffset;
        y = corner.y + ownerCornerOffset;
    }
    HMENU hPopup = ::GetSubMenu(hMenu, 0);
    if (hPopup == NULL)
        return FALSE;
    // The sub-menu belongs to the registered menu, so the handle is marked as one to keep.
    return ShowPopup(hPopup, x, y, pOwner, bOwnerTakesCommand, TRUE, bPlacement) != nullptr;
}

UINT CVrxPContextMenuManager::TrackPopup(HMENU hPopup, int x, int y, CWnd* pOwner, BOOL bPlacement)
{
    m_nChosenCommand = 0;
    if (AfxGetThread() == nullptr)
        return 0;
    // The flag is up only while ShowPopup runs, which copies it into the popup's trackMode. Popups
    // opened later, from inside the loop, are not marked as tracked by it.
    m_bTracking = TRUE;
    CVrxPPopupMenu* pPopup = ShowPopup(hPopup, x, y, pOwner, FALSE, TRUE, bPlacement);
    m_bTracking = FALSE;
    if (pPopup == nullptr)
        return 0;
    pPopup->RepaintUnderShade(nullptr);
    CWnd* pOwnerParent = pOwner != nullptr ? pOwner->GetParent() : nullptr;
    TellDialogOfPopup(pOwnerParent, pPopup);
    // The handle is taken now because the popup object may be gone once its window is destroyed;
    // the loop tests the handle before it touches the object.
    const HWND hWndPopup = pPopup->GetSafeHwnd();
    CVrxPWorkspace* pWorkspace = VrxPWorkspaceInstance();
    // A workspace that runs the popup itself replaces the loop below, and its run counts as
    // finished.
    const BOOL bOverridden = pWorkspace != nullptr && pWorkspace->OverridePopupLoop(pPopup);
    const BOOL bFinished = bOverridden || RunPopupLoop(hWndPopup, pPopup);
    // The popup kept the choice it closed with.
    SetChosenCommand(CVrxPPopupMenu::TrackedCommand());
    // The dialog must not keep a pointer to a popup that has closed.
    TellDialogOfPopup(pOwnerParent, nullptr);
    // A loop that ended early yields 0, even when the popup recorded a command.
    return bFinished ? m_nChosenCommand : 0;
}

BOOL CVrxPContextMenuManager::RunPopupLoop(HWND hWndPopup, CVrxPPopupMenu* pPopup)
{
    CWinThread* pThread = AfxGetThread();
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    while (::IsWindow(hWndPopup))
    {
        MSG msg;
        if (!::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        {
            ::WaitMessage();
            if (bIdle)
                lIdleCount = 0;
            continue;
        }
        // The quit message has been taken off the queue here, so it is posted again for the
        // thread's outer loop to see.
        if (msg.message == WM_QUIT)
        {
            ::PostThreadMessage(::GetCurrentThreadId(), WM_QUIT, msg.wParam, msg.lParam);
            return FALSE;
        }
        if (msg.message == WM_NCLBUTTONDOWN)
        {
            // The click closes the menu and still reaches its window.
            ::DestroyWindow(hWndPopup);
            ::PostMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
            return FALSE;
        }
        if (!pThread->PreTranslateMessage(&msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        bIdle = pThread->IsIdleMessage(&msg);
        // Dispatching the message may have closed the popup, so the window is tested before pPopup
        // is used. Idle work goes on until OnIdle says that nothing is left.
        while (::IsWindow(hWndPopup) && pPopup->WantsIdleProcessing() && pThread->OnIdle(lIdleCount++))
        {
        }
    }
    return TRUE;
}

BOOL CVrxPContextMenuManager::StoreToRegistry(LPCTSTR lpszProfile)
{
    const CString path = VrxPBuildRegistryPath(VrxPSectionContextMenuManager, lpszProfile);
    for (POSITION pos = m_menusById.GetStartPosition(); pos != NULL;)
    {
        UINT nMenuId;
        HMENU hMenu;
        m_menusById.GetNextAssoc(pos, nMenuId, hMenu);
        TemporaryMenuBar bar;
        if (!bar.CreateWithDefaultStyle(CWnd::GetDesktopWindow(), barStyle, barId))
            return FALSE;
        const HMENU hPopup = ::GetSubMenu(hMenu, 0);
        // Only menus the user has customised are written; the others are passed over and do not
        // count as failures.
        if (hPopup != NULL && CVrxPMenuStore::Global().HasStored(hPopup) &&
            CVrxPMenuStore::Global().Restore(hPopup, &bar))
        {
            ApplyResetItems(nMenuId, &bar);
            // The first failure ends the walk, and the menus already written stay in the registry.
            if (!bar.StoreToRegistry(path, 0, nMenuId))
                return FALSE;
        }
    }
    return TRUE;
}

BOOL CVrxPContextMenuManager::RestoreFromRegistry(LPCTSTR lpszProfile)
{
    const CString path = VrxPBuildRegistryPath(VrxPSectionContextMenuManager, lpszProfile);
    CVrxPWorkspace* pWorkspace = VrxPWorkspaceInstance();
    for (POSITION pos = m_menusById.GetStartPosition(); pos != NULL;)
    {
        UINT nMenuId;
        HMENU hMenu;
        m_menusById.GetNextAssoc(pos, nMenuId, hMenu);
        CWnd* pParent = AfxGetMainWnd();
        if (pParent == nullptr || pParent->GetSafeHwnd() == NULL)
            pParent = CWnd::GetDesktopWindow();
        TemporaryMenuBar bar;
        if (!bar.CreateWithDefaultStyle(pParent, barStyle, barId))
            return FALSE;
        const HMENU hPopup = ::GetSubMenu(hMenu, 0);
        // The bar starts from the menu's own items, and the saved state is then read over them.
        if (!bar.FillFromMenu(hPopup))
            return FALSE;
        if (pWorkspace != nullptr && pWorkspace->resourceUpdate)
            bar.BuildFromMenuResource(nMenuId);
        // A state saved with other resource items is not shown.
        if (bar.RestoreFromRegistry(path, 0, nMenuId) && !bar.HasChangedOriginals())
            CVrxPMenuStore::Global().Store(hPopup, &bar);
        // The reset items are captured whether or not the saved state was accepted.
        CaptureResetItems(nMenuId, &bar);
    }
    return TRUE;
}

BOOL CVrxPContextMenuManager::ResetAll()
{
    for (POSITION pos = m_menusById.GetStartPosition(); pos != NULL;)
    {
        UINT nMenuId;
        HMENU hMenu;
        m_menusById.GetNextAssoc(pos, nMenuId, hMenu);
        // The customisation is stored under the sub-menu's handle. The menus themselves stay
        // registered.
        if (const HMENU hPopup = ::GetSubMenu(hMenu, 0))
            CVrxPMenuStore::Global().Discard(hPopup);
    }
    DeleteAllResetItems();
    return TRUE;
}
