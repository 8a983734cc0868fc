// The menu bar's reset: every menu it shows comes back as its resource has
// it, and the images of every kept menu follow the image lists.
#include "toolbars/CVrxPMenuBar.h"

#include "app/CWinApp.h"
#include "app/ResourceChain.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "frames/CDocument.h"
#include "frames/CMDIChildWnd.h"
#include "frames/CMultiDocTemplate.h"
#include "frames/CView.h"
#include "toolbars/CVrxPMenuStore.h"
#include "toolbars/CVrxPTearOffIdPool.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/customize/CVrxPMenuPage.h"

#include <algorithm>

namespace
{
// The menu returned is a new one that the caller owns. NULL means that no module in the resource
// chain has the menu, or that loading it failed.
HMENU LoadResourceMenu(UINT nMenuId)
{
    HINSTANCE hInstance = AfxFindResourceHandle(MAKEINTRESOURCE(nMenuId), RT_MENU);
    return hInstance != NULL ? ::LoadMenu(hInstance, MAKEINTRESOURCE(nMenuId)) : NULL;
}

// Every MDI child showing a document of the template.
template <typename Visit>
void ForEachChildOf(const CMultiDocTemplate& docTemplate, Visit visit)
{
    // The walk goes by view, so a child with two views of the document is visited twice and the
    // visitor must stand repeats.
    for (POSITION posDoc = docTemplate.GetFirstDocPosition(); posDoc != NULL;)
    {
        CDocument* pDocument = docTemplate.GetNextDoc(posDoc);
        for (POSITION posView = pDocument->GetFirstViewPosition(); posView != NULL;)
            if (CMDIChildWnd* pChild = dynamic_cast<CMDIChildWnd*>(pDocument->GetNextView(posView)->GetParentFrame()))
                visit(*pChild);
    }
}
} // namespace

void CVrxPMenuBar::ForgetMenu(HMENU hMenu)
{
    // Both the store and the list must drop the handle before the menu is destroyed, or a later
    // menu given the same handle value would be taken for this one.
    CVrxPMenuStore::Global().Discard(hMenu);
    m_storedMenus.erase(std::remove(m_storedMenus.begin(), m_storedMenus.end(), hMenu), m_storedMenus.end());
}

const CDocTemplate* CVrxPMenuBar::ActiveTemplate() const
{
    const CMDIFrameWnd* pFrame = dynamic_cast<const CMDIFrameWnd*>(m_pOwnerFrame);
    CMDIChildWnd* pChild = pFrame != nullptr && pFrame->GetSafeHwnd() != NULL ? pFrame->MDIGetActive() : nullptr;
    CDocument* pDocument = pChild != nullptr ? pChild->GetActiveDocument() : nullptr;
    return pDocument != nullptr ? pDocument->GetDocTemplate() : nullptr;
}

// Document types and the default menu get fresh menus from their resources
// (their children take the new shared menu); a menu the application added
// keeps its handle and shows its own items again.
void CVrxPMenuBar::HandDefaultMenuToFrame(HMENU hMenu)
{
    // The default menu is held in two places, the frame's own member and the MDI frame's helper.
    // Both need the new handle before RestoreOriginalState destroys the old menu.
    if (m_pOwnerFrame != nullptr)
        m_pOwnerFrame->m_hMenuDefault = hMenu;
    if (CVrxPMDIFrameWnd* pFrame = dynamic_cast<CVrxPMDIFrameWnd*>(m_pOwnerFrame))
        pFrame->GetFrameHelper().defaultMenu = hMenu;
}

BOOL CVrxPMenuBar::RestoreOriginalState()
{
    if (m_hMenu != NULL)
        StoreMenuButtons(m_hMenu);
    // Rebuilding the menus deletes every button; the chevron comes back last.
    CCustomizeButton* pChevron = DetachCustomizeButton();
    if (CVrxPTearOffIdPool* pPool = CVrxPTearOffIdPool::Instance())
        pPool->ReleaseMenuIds(NULL);
    // The child's icon and buttons stay off while menu after menu passes over the bar, and come
    // back once the final one is on it.
    const BOOL bMdiButtons = TakeOffMdiChildButtons();
    HMENU hTarget = NULL;
    const CDocTemplate* pActive = ActiveTemplate();
    CWinApp* pApp = AfxGetApp();
    for (POSITION pos = pApp != nullptr ? pApp->GetFirstDocTemplatePosition() : NULL; pos != NULL;)
    {
        CMultiDocTemplate* pTemplate = dynamic_cast<CMultiDocTemplate*>(pApp->GetNextDocTemplate(pos));
        if (pTemplate == nullptr || pTemplate->m_hMenuShared == NULL)
            continue;
        const HMENU hNew = LoadResourceMenu(pTemplate->m_nIDResource);
        // A type whose resource does not load keeps its old menu, which is then neither forgotten
        // nor destroyed.
        if (hNew == NULL)
            continue;
        const HMENU hOld = pTemplate->m_hMenuShared;
        pTemplate->m_hMenuShared = hNew;
        // The bar serves as the workplace: each menu is built on it and its buttons are then kept
        // in the store, from which the target is fetched at the end.
        BuildFromMenu(hNew, FALSE, FALSE);
        StoreMenuButtons(hNew);
        if (pTemplate == pActive)
            hTarget = hNew;
        // The children must let go of the old menu before it is destroyed just below.
        ForEachChildOf(*pTemplate, [&](CMDIChildWnd& child) { child.SetHandles(hNew, pTemplate->m_hAccelTable); });
        ForgetMenu(hOld);
        ::DestroyMenu(hOld);
    }
    for (const auto& menu : m_addedMenus)
    {
        // The application owns these menus and may have destroyed one since it was added.
        if (!::IsMenu(menu.first))
            continue;
        // The handle is the same as before, unlike those of the freshly loaded menus, so the
        // rebuild is forced.
        BuildFromMenu(menu.first, FALSE, TRUE);
        StoreMenuButtons(menu.first);
    }
    const HMENU hNewDefault = m_nDefaultMenuId != 0 ? LoadResourceMenu(m_nDefaultMenuId) : NULL;
    if (hNewDefault != NULL)
    {
        OnDefaultMenuLoaded(hNewDefault);
        // Read before BuildFromMenu, which makes the new menu the default one; afterwards the old
        // handle would be lost and could not be destroyed.
        const HMENU hOld = m_hDefaultMenu;
        BuildFromMenu(hNewDefault, TRUE, FALSE);
        StoreMenuButtons(hNewDefault);
        // The default menu is shown only when the active document's type supplied no fresh menu.
        if (hTarget == NULL)
            hTarget = hNewDefault;
        HandDefaultMenuToFrame(hNewDefault);
        if (hOld != NULL && hOld != hNewDefault)
        {
            ForgetMenu(hOld);
            ::DestroyMenu(hOld);
        }
    }
    if (hTarget != NULL && RestoreMenuButtons(hTarget))
    {
        m_hMenu = hTarget;
        // With a maximised child the bar is not complete yet, so the frame is not laid out at this
        // point.
        if (!bMdiButtons && m_pOwnerFrame != nullptr && m_pOwnerFrame->GetSafeHwnd() != NULL)
            m_pOwnerFrame->RecalcLayout(TRUE);
    }
    if (CVrxPMDIFrameWnd* pFrame = dynamic_cast<CVrxPMDIFrameWnd*>(m_pOwnerFrame))
        if (pFrame->GetSafeHwnd() != NULL)
            pFrame->OnUpdateFrameMenu(m_hMenu);
    // No redraw is asked for, because ShowRebuiltMenu lays out and paints the bar afterwards.
    if (bMdiButtons)
        RestoreMdiChildButtons(FALSE);
    if (menuPage != nullptr && menuPage->GetSafeHwnd() != NULL)
        menuPage->SelectDocTemplate(const_cast<CDocTemplate*>(pActive), FALSE);
    // The chevron goes on after the caption buttons, since LayoutButtons makes room for it only
    // when it is the last button.
    ReattachCustomizeButton(pChevron);
    ShowRebuiltMenu(FALSE);
    if (pChevron != nullptr)
        UpdateBarSize(TRUE);
    return TRUE;
}

// Each kept menu is brought onto the bar, its images refreshed and kept
// again; the menu shown before comes back.
void CVrxPMenuBar::RefreshButtonImages()
{
    if (m_hMenu != NULL)
        StoreMenuButtons(m_hMenu);
    const BOOL bMdiButtons = TakeOffMdiChildButtons();
    std::vector<HMENU> menus;
    for (const auto& menu : SavedMenus())
        menus.push_back(menu.first);
    if (m_hDefaultMenu != NULL)
        menus.push_back(m_hDefaultMenu);
    for (HMENU hMenu : menus)
        if (RestoreMenuButtons(hMenu))
        {
            // The toolbar's refresh works on the buttons now on the bar, which is why each menu
            // has to be brought there in turn. A menu with no kept buttons is skipped.
            CVrxPToolBar::RefreshButtonImages();
            StoreMenuButtons(hMenu);
        }
    // The loop leaves the buttons of the last menu on the bar. Those of the shown menu replace
    // them before the child's icon and buttons are added again.
    const BOOL bBack = m_hMenu != NULL && RestoreMenuButtons(m_hMenu);
    if (bMdiButtons)
        RestoreMdiChildButtons(FALSE);
    if (!bBack)
        return;
    if (m_pOwnerFrame != nullptr && m_pOwnerFrame->GetSafeHwnd() != NULL)
        m_pOwnerFrame->RecalcLayout(TRUE);
    if (m_hWnd != NULL)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
