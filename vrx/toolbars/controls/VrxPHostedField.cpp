/*
 * Behaviour shared by the edit fields that toolbar buttons host: a context menu, the keys that
 * leave the field, its colours and its enabled state. The functions keep no state and work from
 * the field or button passed in.
 */
#include "toolbars/controls/VrxPHostedField.h"

#include "app/ResourceChain.h"
#include "foundation/CVrxPContextMenuManager.h"
#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"
#include "frames/CFrameWnd.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "windows/CWnd.h"

BOOL VrxPShowFieldContextMenu(CWnd* pField, UINT nMenuId, CPoint point)
{
    // Only the low word names the menu: 0x1008A loads 0x8A, and an id whose low word is 0 counts
    // as no menu.
    const WORD wMenuId = LOWORD(nMenuId);
    if (wMenuId == 0)
        return FALSE;
    HINSTANCE hInstance = AfxFindResourceHandle(MAKEINTRESOURCE(wMenuId), RT_MENU);
    HMENU hMenu = hInstance != NULL ? ::LoadMenu(hInstance, MAKEINTRESOURCE(wMenuId)) : NULL;
    if (hMenu == NULL)
        return FALSE;
    // The submenu belongs to hMenu and goes with it, so hMenu is destroyed only after the popup
    // call has returned.
    HMENU hPopup = ::GetSubMenu(hMenu, 0);
    CWnd* pParent = pField->GetParent();
    BOOL bShown = FALSE;
    if (hPopup != NULL && pParent != nullptr)
    {
        if (CVrxPContextMenuManager* pManager = CVrxPContextMenuManager::Instance())
            bShown = pManager->ShowPopup(hPopup, point.x, point.y, pParent, FALSE, TRUE, FALSE) != nullptr;
        else
            bShown = ::TrackPopupMenu(hPopup, TPM_CENTERALIGN, point.x, point.y, 0, pParent->GetSafeHwnd(), nullptr);
    }
    ::DestroyMenu(hMenu);
    return bShown;
}

BOOL VrxPHandleFieldLeaveKey(CWnd* pField, UINT nKey)
{
    if (nKey == VK_TAB)
    {
        CWnd* pParent = pField->GetParent();
        if (pParent == nullptr)
            return FALSE;
        // Without a next tab item the focus stays.
        if (CWnd* pNext = pParent->GetNextDlgTabItem(pField))
            pNext->SetFocus();
        return TRUE;
    }
    if (nKey == VK_ESCAPE)
    {
        CFrameWnd* pFrame = pField->GetTopLevelFrame();
        if (pFrame == nullptr)
            return FALSE;
        pFrame->SetFocus();
        return TRUE;
    }
    return FALSE;
}

// The brush stays the library's; a caller must not delete it.
HBRUSH VrxPHostedFieldColors(CDC* pDC)
{
    pDC->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    pDC->SetBkColor(::GetSysColor(COLOR_WINDOW));
    return static_cast<HBRUSH>(VrxPGlobals().brushWindow.GetSafeHandle());
}

BOOL VrxPHostedWindowEnabled(const CVrxPToolbarButton& button, UINT nStyle)
{
    // A disabled command's field still takes input in customise mode if AllowsEditing permits it.
    return CVrxPToolBar::customizeMode ? button.AllowsEditing() : (nStyle & CVrxPToolbarButton::styleDisabled) == 0;
}
