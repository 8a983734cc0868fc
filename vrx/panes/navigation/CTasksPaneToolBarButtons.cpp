/*
 * Ties the navigation buttons to the tasks pane they serve. A drop-down button finds its pane when
 * it is attached to a parent window and keeps the pointer; until then it is null, and the menu
 * code does nothing or returns no menu. The history menus are filled when RebuildHistoryMenu is
 * called, whereas the page menu is requested from the pane through BuildMenuHandle.
 */
#include "panes/navigation/CTasksPaneToolBarButtons.h"

#include "panes/navigation/CVrxPTasksPane.h"
#include "toolbars/CVrxPPopupMenu.h"

#include <algorithm>

IMPLEMENT_SERIAL(CTasksPaneNavigateButton, CVrxPToolbarButton, 1)
IMPLEMENT_SERIAL(CTasksPaneHistoryButton, CVrxPToolbarMenuButton, 1)
IMPLEMENT_SERIAL(CTasksPaneMenuButton, CVrxPToolbarMenuButton, 1)

CVrxPTasksPane* VrxPTasksPaneOf(CWnd* pWnd)
{
    if (auto* pPane = dynamic_cast<CVrxPTasksPane*>(pWnd))
        return pPane;
    return pWnd != nullptr && pWnd->GetSafeHwnd() != NULL ? dynamic_cast<CVrxPTasksPane*>(pWnd->GetParent())
                                                          : nullptr;
}

CTasksPaneNavigateButton::CTasksPaneNavigateButton() : CVrxPToolbarButton(0, -1, nullptr, FALSE, TRUE)
{
}

CTasksPaneNavigateButton::CTasksPaneNavigateButton(UINT nID, int nImage, LPCTSTR lpszText)
    : CVrxPToolbarButton(nID, nImage, lpszText, FALSE, TRUE)
{
}

CTasksPaneHistoryButton::CTasksPaneHistoryButton()
{
    AssignImage(-1);
    locked = TRUE;
}

CTasksPaneHistoryButton::CTasksPaneHistoryButton(UINT nID, int nImage, LPCTSTR lpszText, BOOL bUserImage)
{
    // An empty menu is enough for Initialize; the real entries come later from RebuildHistoryMenu.
    // The handle stays this constructor's to destroy.
    const HMENU hMenu = ::CreatePopupMenu();
    Initialize(nID, hMenu, nImage, lpszText, bUserImage);
    if (hMenu != NULL)
        ::DestroyMenu(hMenu);
    // Shown as its image from the toolbar's own, as the plain buttons are.
    imageShown = GetEffectiveImage() >= 0;
    // Exactly one of image and text is shown: without a usable image the button falls back to its
    // text.
    textShown = !imageShown;
    locked = TRUE;
}

void CTasksPaneHistoryButton::AttachToParent(CWnd* pParent)
{
    CVrxPToolbarMenuButton::AttachToParent(pParent);
    m_pPane = VrxPTasksPaneOf(pParent);
    menuMode = TRUE;
}

void CTasksPaneHistoryButton::OnPositionChanged()
{
    arrowPart = rect;
    // The arrow takes the right end but never starts left of the button: for a button from 10 to
    // 30 and an arrow length of 25, the part starts at 10, not 5.
    arrowPart.left = std::max(rect.left, rect.right - ArrowPartLength());
}

void CTasksPaneHistoryButton::RebuildHistoryMenu()
{
    if (m_pPane == nullptr)
        return;
    if (commandId == CVrxPTasksPane::idBack)
        m_pPane->CollectBackPageNames(m_pageNames);
    else
        m_pPane->CollectForwardPageNames(m_pageNames);
    const HMENU hMenu = ::CreatePopupMenu();
    if (hMenu == NULL)
        return;
    // Each entry carries the button's own command id, so the id alone does not tell which step was
    // picked; m_pageNames holds the names in the same order as the entries.
    for (const CString& name : m_pageNames)
        ::AppendMenu(hMenu, MF_STRING, commandId, name);
    LoadItemsFromMenu(hMenu);
    ::DestroyMenu(hMenu);
}

CTasksPaneMenuButton::CTasksPaneMenuButton()
{
    AssignImage(-1);
    locked = TRUE;
}

CTasksPaneMenuButton::CTasksPaneMenuButton(HMENU hMenu)
{
    Initialize(static_cast<UINT>(-1), hMenu, -1);
}

void CTasksPaneMenuButton::AttachToParent(CWnd* pParent)
{
    CVrxPToolbarMenuButton::AttachToParent(pParent);
    m_pPane = VrxPTasksPaneOf(pParent);
    menuMode = TRUE;
}

HMENU CTasksPaneMenuButton::BuildMenuHandle() const
{
    return m_pPane != nullptr ? m_pPane->BuildPageMenu() : NULL;
}

CVrxPPopupMenu* CTasksPaneMenuButton::AllocatePopupMenu()
{
    CVrxPPopupMenu* pPopup = CVrxPToolbarMenuButton::AllocatePopupMenu();
    pPopup->placementFlag = TRUE;
    return pPopup;
}
