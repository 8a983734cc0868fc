// A popup menu under the pointer: the hot item, submenus opened and closed
// on their timers, presses and releases that choose an item.
#include "toolbars/CVrxPPopupMenuBar.h"

#include "controls/CToolTipCtrl.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/VrxPMenuItemFocusEvent.h"

#include <algorithm>

namespace
{
BOOL OpensSubmenu(const CVrxPToolbarButton* pButton)
{
    const CVrxPToolbarMenuButton* pMenuButton = dynamic_cast<const CVrxPToolbarMenuButton*>(pButton);
    return pMenuButton != nullptr && pMenuButton->OpensPopup();
}
} // namespace

void CVrxPPopupMenuBar::OnMouseMove(UINT nFlags, CPoint point)
{
    // The system also reports a move where the pointer rests, when windows
    // change under it: only a new place counts.
    CPoint pointOnScreen = point;
    ClientToScreen(&pointOnScreen);
    if (pointOnScreen != m_pointItemCame)
        m_bItemCameUnderRestingPointer = FALSE;
    // A popup that came up clear of the pointer takes the first move into
    // it: the pointer resting on an item after one move highlights it.
    if (m_bSkipFirstMove)
    {
        m_bSkipFirstMove = FALSE;
        if (pointOnScreen == m_pointAtCreation)
            return;
    }
    CRect rectClient;
    GetClientRect(&rectClient);
    // Customising, items are selected by presses, not by pointing.
    if (customizeMode || rectClient.PtInRect(point))
    {
        // The pointer anywhere in a submenu keeps it open.
        if (CVrxPPopupMenu* pPopup = Popup(); pPopup != nullptr && !customizeMode)
            pPopup->OnPointerInside();
        const int nHotBefore = m_nHot;
        const HWND hWnd = m_hWnd;
        CVrxPToolBar::OnMouseMove(nFlags, point);
        if (CWnd::FromHandlePermanent(hWnd) == this)
            WatchPointerRest(point, nHotBefore);
        return;
    }
    // A press held from an item: the menus it passes over follow the pointer.
    PassToMenuWindow(WM_MOUSEMOVE, nFlags, point);
}

// A menu item is told after the pointer rested on it longer than a submenu
// waits; a greyed item, never lit, and a palette cell sooner.
void CVrxPPopupMenuBar::WatchPointerRest(CPoint point, int nHotBefore)
{
    if (VrxPGlobals().pfnOptional4 == nullptr || customizeMode)
        return;
    const int nUnder = ButtonIndexAtPoint(point);
    const CVrxPToolbarButton* pItem = ButtonAt(nUnder);
    if (pItem == nullptr || nUnder == m_nAccessible)
        return;
    const BOOL bGreyed = (pItem->style & CVrxPToolbarButton::styleDisabled) != 0 && !HighlightsDisabledItems();
    if (!bGreyed && (m_nHot == nHotBefore || m_nHot != nUnder))
        return;
    m_nAccessible = nUnder;
    KillTimer(pointerRestTimer);
    const BOOL bMenuItem = dynamic_cast<const CVrxPToolbarMenuButton*>(pItem) != nullptr;
    SetTimer(pointerRestTimer, !bGreyed && bMenuItem ? 1300 : 500, nullptr);
}

UINT CVrxPPopupMenuBar::ShowCommandPrompt(UINT nCommand) const
{
    return CVrxPToolBar::ShowCommandPrompt(listMode ? idleMessageId : nCommand);
}

// An open submenu stays for the submenu delay when the pointer leaves its
// item (it may be on its way into it), and the item now pointed at
// schedules its own; customising, or moved by a key, the open one closes
// at once.
void CVrxPPopupMenuBar::SetHighlightedIndex(int nIndex)
{
    if (nIndex < 0 && m_nKeyboard >= 0 && m_hWnd != NULL)
    {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        if (ButtonIndexAtPoint(point) == m_nKeyboard)
        {
            SetHotIndex(m_nKeyboard);
            return;
        }
    }
    if (nIndex >= ButtonCount())
        return;
    int nOpen = -1;
    CVrxPToolbarMenuButton* pOpen = FindOpenMenuButton(&nOpen);
    CVrxPToolbarButton* pNew = ButtonAt(nIndex);
    if (pNew != pOpen)
    {
        if (pOpen != nullptr && (customizeMode || CVrxPPopupMenu::HandlingKey()))
        {
            KillTimer(closeSubmenuTimer);
            MarkClosingSubmenu(-1);
            pOpen->CloseDropDown();
        }
        else if (pOpen != nullptr)
        {
            MarkClosingSubmenu(nOpen);
            SetTimer(closeSubmenuTimer, static_cast<UINT>(std::max(SubmenuDelay() - 1, 1)), nullptr);
            RedrawWindow(&pOpen->rect, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
        // A disabled submenu stays shut. An item that opens a content popup
        // of its own (a colour grid) on its own terms, not as a menu item,
        // still opens after the delay.
        CVrxPToolbarMenuButton* pItem = dynamic_cast<CVrxPToolbarMenuButton*>(pNew);
        if (pItem != nullptr && (pItem->style & CVrxPToolbarButton::styleDisabled) == 0 &&
            (pItem->commandId == CVrxPToolbarMenuButton::submenuId || pItem->menuMode || pItem->OpensPopup()) &&
            !pItem->HandleClick(this, TRUE) && pItem->OpensPopup() && !customizeMode)
            ScheduleSubmenu(pItem, 1);
        // Customising, the selection follows: opening the submenu's popup
        // left this bar without one.
        if (customizeMode && pNew != nullptr && !pNew->IsSeparator())
            SelectForCustomizing(nIndex);
    }
    else if (pOpen != nullptr && nOpen == m_nClosingSubmenu)
    {
        MarkClosingSubmenu(-1);
        KillTimer(closeSubmenuTimer);
    }
    m_nKeyboard = nIndex;
}

void CVrxPPopupMenuBar::MarkClosingSubmenu(int nIndex)
{
    if (CVrxPToolbarMenuButton* pItem = dynamic_cast<CVrxPToolbarMenuButton*>(ButtonAt(m_nClosingSubmenu)))
        pItem->closingMark = FALSE;
    m_nClosingSubmenu = nIndex;
    if (CVrxPToolbarMenuButton* pItem = dynamic_cast<CVrxPToolbarMenuButton*>(ButtonAt(nIndex)))
        pItem->closingMark = TRUE;
}

void CVrxPPopupMenuBar::OpenScheduledSubmenu()
{
    KillTimer(closeSubmenuTimer);
    if (m_nClosingSubmenu < 0)
        return;
    const int nIndex = m_nClosingSubmenu;
    MarkClosingSubmenu(-1);
    HighlightButton(ButtonAt(nIndex));
    SetHotIndex(m_nKeyboard);
}

void CVrxPPopupMenuBar::CloseOpenSubmenu()
{
    if (m_nClosingSubmenu < 0)
        return;
    KillTimer(closeSubmenuTimer);
    MarkClosingSubmenu(-1);
    if (CVrxPPopupMenu* pPopup = Popup())
        pPopup->CloseSubmenu();
}

CWnd* CVrxPPopupMenuBar::MenuWindowAtPoint(CPoint pointScreen) const
{
    const CVrxPPopupMenu* pPopup = Popup();
    if (pPopup == nullptr)
        return nullptr;
    const CVrxPPopupMenu* pTop = pPopup;
    for (CVrxPPopupMenu* pOwner = pPopup->FindOwnerPopup(); pOwner != nullptr; pOwner = pOwner->FindOwnerPopup())
    {
        pTop = pOwner;
        CVrxPPopupMenuBar* pBar = pOwner->MenuBar();
        if (pBar->GetSafeHwnd() == NULL)
            continue;
        CRect rect;
        pBar->GetClientRect(&rect);
        pBar->ClientToScreen(&rect);
        if (rect.PtInRect(pointScreen))
            return pBar;
    }
    CVrxPToolBar* pOpener = pTop->OpeningToolbar();
    if (pOpener == nullptr || pOpener->GetSafeHwnd() == NULL)
        return nullptr;
    CRect rect;
    pOpener->GetClientRect(&rect);
    pOpener->ClientToScreen(&rect);
    return rect.PtInRect(pointScreen) ? pOpener : nullptr;
}

void CVrxPPopupMenuBar::OnTimer(UINT_PTR nIDEvent)
{
    CVrxPPopupMenu* pPopup = Popup();
    KillTimer(nIDEvent);
    if (pPopup == nullptr)
        return;
    if (nIDEvent == closeSubmenuTimer)
    {
        // The pointer back on the submenu's item keeps it.
        const CVrxPToolbarButton* pClosing = ButtonAt(m_nClosingSubmenu);
        if (pClosing != nullptr && !IsCursorOn(pClosing->rect))
            CloseOpenSubmenu();
    }
    else if (nIDEvent == pointerRestTimer)
    {
        CRect rectClient;
        GetClientRect(&rectClient);
        const CVrxPToolbarButton* pItem = ButtonAt(m_nAccessible);
        if (pItem != nullptr && IsCursorOn(rectClient) && IsCursorOn(pItem->rect))
            RaiseMenuItemFocusEvent(*this, m_nAccessible);
    }
    else if (nIDEvent == openSubmenuTimer)
    {
        // The submenu comes up over where a tip may still show.
        if (CToolTipCtrl* pTip = GetToolTip(); pTip != nullptr && pTip->GetSafeHwnd() != NULL)
            pTip->ShowWindow(SW_HIDE);
        const CVrxPToolbarButton* pClosing = ButtonAt(m_nClosingSubmenu);
        if (pClosing != nullptr && IsCursorOn(pClosing->rect))
            return;
        CloseOpenSubmenu();
        const int nIndex = m_nPendingSubmenu;
        m_nPendingSubmenu = -1;
        CVrxPToolbarMenuButton* pItem = dynamic_cast<CVrxPToolbarMenuButton*>(ButtonAt(nIndex));
        if (pItem != nullptr && nIndex == m_nHot)
            pItem->DropDownPopup(this);
    }
}

BOOL CVrxPPopupMenuBar::IsCursorOn(const CRect& rect) const
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    return rect.PtInRect(point);
}

void CVrxPPopupMenuBar::PassToMenuWindow(UINT nMessage, UINT nFlags, CPoint point)
{
    ClientToScreen(&point);
    CWnd* pWnd = MenuWindowAtPoint(point);
    if (pWnd == nullptr)
        return;
    pWnd->ScreenToClient(&point);
    pWnd->SendMessage(nMessage, nFlags, MAKELPARAM(point.x, point.y));
}

// Customising, an item is selected and dragged as any button. Otherwise a
// press holds the item until the release chooses it; a submenu item opens
// at the press, except a disabled one; the first press on an item the menu
// brought under the resting pointer by itself presses nothing.
void CVrxPPopupMenuBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bNoButtonDownYet = FALSE;
    CPoint pointOnScreen = point;
    ClientToScreen(&pointOnScreen);
    m_bButtonUpArmed = customizeMode || !m_bItemCameUnderRestingPointer || pointOnScreen != m_pointItemCame;
    // Only the first press there aims at what lay there before.
    m_bItemCameUnderRestingPointer = FALSE;
    if (!m_bButtonUpArmed)
        return;
    if (!customizeMode)
    {
        CRect rectClient;
        GetClientRect(&rectClient);
        if (!rectClient.PtInRect(point))
            PassToMenuWindow(WM_LBUTTONDOWN, nFlags, point);
        const CVrxPToolbarButton* pItem = ButtonAt(ButtonIndexAtPoint(point));
        if (pItem != nullptr && (pItem->style & CVrxPToolbarButton::styleDisabled) != 0 && OpensSubmenu(pItem))
            return;
    }
    const BOOL bShortened = !m_bAllItemsShown;
    const HWND hWnd = m_hWnd;
    CVrxPToolBar::OnLButtonDown(nFlags, point);
    // A press that unfolded the menu chose nothing that came under the
    // pointer, wherever the system last saw the pointer as it laid out.
    if (CWnd::FromHandlePermanent(hWnd) == this && bShortened && m_bAllItemsShown)
        m_bButtonUpArmed = FALSE;
}

// A release chooses the item under it: after a press in the bar, or after
// one made on the menu bar. A release outside the bar closes the chain and
// goes to the menu window there; one that came before the item arrived
// under the pointer is ignored.
void CVrxPPopupMenuBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!customizeMode)
    {
        CRect rectClient;
        GetClientRect(&rectClient);
        if (!m_bNoButtonDownYet && !rectClient.PtInRect(point))
        {
            if (::GetCapture() == m_hWnd)
                ::ReleaseCapture();
            PassToMenuWindow(WM_LBUTTONUP, nFlags, point);
            if (CVrxPPopupMenu* pPopup = Popup())
                pPopup->DestroyWindow();
            return;
        }
        // After a press here the item under the release is chosen, though
        // the pointer made no move over it.
        if (!m_bNoButtonDownYet)
            m_nPressed = ButtonIndexAtPoint(point);
        else if (m_nHot >= 0)
            m_nPressed = m_nHot;
    }
    m_bNoButtonDownYet = FALSE;
    if (m_nPressed < 0 && ::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (m_bButtonUpArmed)
        CVrxPToolBar::OnLButtonUp(nFlags, point);
}

void CVrxPPopupMenuBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const CVrxPToolbarButton* pItem = ButtonAt(ButtonIndexAtPoint(point));
    if (pItem != nullptr && pItem->commandId == CVrxPToolbarMenuButton::submenuId)
    {
        Default();
        return;
    }
    CVrxPToolBar::OnLButtonDblClk(nFlags, point);
}

void CVrxPPopupMenuBar::OnDestroy()
{
    KillTimer(openSubmenuTimer);
    KillTimer(closeSubmenuTimer);
    m_nPendingSubmenu = -1;
    MarkClosingSubmenu(-1);
    CVrxPToolBar::OnDestroy();
}

// The popup draws the menu's border around the bar: the items take the
// bar's whole window, with no bar border or gripper to drag it by.
void CVrxPPopupMenuBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*)
{
}

LRESULT CVrxPPopupMenuBar::OnNcHitTest(CPoint)
{
    return HTCLIENT;
}
