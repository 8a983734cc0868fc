// The frame helper's part in popup menus: what a popup that opens in the
// frame is given, and the frame's mouse clicks while one is open.

#include "docking/mdi/CVrxPFrameHelper.h"

#include "docking/CVrxPBaseControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "foundation/VrxPLibrary.h"
#include "frames/CFrameWnd.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

namespace
{
BOOL IsLiveToolbar(CObject* pItem, CVrxPToolBar*& pBar)
{
    pBar = dynamic_cast<CVrxPToolBar*>(pItem);
    return pBar != nullptr && CWnd::FromHandlePermanent(pBar->GetSafeHwnd()) == pBar;
}

// Where a screen point lies on an open popup.
enum PopupPart
{
    partItems,
    partRightShade,
    partBottomShade,
    partOutside,
    partCaption
};

PopupPart ClassifyPoint(CVrxPPopupMenu* pPopup, CPoint point)
{
    CRect rectWindow;
    pPopup->GetWindowRect(&rectWindow);
    if (!rectWindow.PtInRect(point))
        return partOutside;
    const int nShade = pPopup->ShadeDepth();
    if (point.x >= rectWindow.right - nShade)
        return partRightShade;
    if (point.y >= rectWindow.bottom - nShade)
        return partBottomShade;
    CRect rectCaption = pPopup->TearOffCaption();
    pPopup->ClientToScreen(&rectCaption);
    return rectCaption.PtInRect(point) ? partCaption : partItems;
}

// The screen rectangle of the button that opened the popup (empty when a
// point opened it).
CRect OpeningButtonRect(CVrxPPopupMenu* pPopup)
{
    CVrxPToolbarMenuButton* pButton = pPopup->openingButton;
    if (pButton == nullptr || pButton->parent == nullptr || pButton->parent->GetSafeHwnd() == NULL)
        return CRect();
    CRect rect = pButton->rect;
    pButton->parent->ClientToScreen(&rect);
    return rect;
}

// The pointer lies on none of the open popups.
BOOL IsOutsideOpenPopups(CPoint point)
{
    for (CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup(); pPopup != nullptr; pPopup = pPopup->FindOwnerPopup())
    {
        if (pPopup->GetSafeHwnd() == NULL)
            continue;
        CRect rect;
        pPopup->GetWindowRect(&rect);
        if (rect.PtInRect(point))
            return FALSE;
    }
    return TRUE;
}

CPoint ScreenPointOf(const MSG* pMsg)
{
    CPoint point(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)));
    ::ClientToScreen(pMsg->hwnd, &point);
    return point;
}

// The bar that opened the popup's chain of menus, when no menu opened it.
CVrxPBaseControlBar* OpeningBarOfChain(CVrxPPopupMenu* pPopup)
{
    while (pPopup->FindOwnerPopup() != nullptr)
        pPopup = pPopup->FindOwnerPopup();
    CVrxPToolbarMenuButton* pButton = pPopup->openingButton;
    CVrxPBaseControlBar* pBar =
        pButton != nullptr ? dynamic_cast<CVrxPBaseControlBar*>(pButton->parent) : nullptr;
    return dynamic_cast<CVrxPPopupMenuBar*>(pBar) == nullptr ? pBar : nullptr;
}
} // namespace

BOOL CVrxPFrameHelper::PreparePopupMenu(CVrxPPopupMenu* pPopup)
{
    // A menu would take the mouse from the drag that shows the guide.
    if (barManager != nullptr && barManager->IsSmartDockingGuideShown())
        return FALSE;
    if (pPopup == nullptr)
        return TRUE;
    if (barListItem != 0 && barManager != nullptr && pPopup->GetSafeHwnd() != NULL &&
        pPopup->MenuBar()->IndexOfCommand(barListItem) >= 0)
    {
        if (CVrxPToolBar::customizeMode)
            return FALSE;
        HMENU hBars = ::CreatePopupMenu();
        barManager->BuildBarMenu(hBars, barListToolbarsOnly);
        pPopup->MenuBar()->FillFromMenu(hBars, TRUE);
        barManager->OnBarMenuShown(pPopup);
        ::DestroyMenu(hBars);
    }
    if (IsAddRemoveButtonsPopup(pPopup))
        FillAddRemoveButtonsMenu(pPopup);
    if (CVrxPToolBar::customizeMode)
        return TRUE;
    // The docked bar whose button opened the menus takes the focus while
    // they are open; it gives it back when they close.
    CVrxPBaseControlBar* pBar = OpeningBarOfChain(pPopup);
    if (pBar != nullptr && pBar->GetSafeHwnd() != NULL && pBar->IsDockedInFrame() &&
        ::GetFocus() != pBar->GetSafeHwnd())
    {
        pBar->SetFocus();
        m_hFocusedOpeningBar = pBar->GetSafeHwnd();
    }
    return TRUE;
}

// Escape leaves the focus on the bar, whose keys then move through its
// buttons.
void CVrxPFrameHelper::OnPopupMenuClosed(CVrxPPopupMenu* pPopup)
{
    if (pPopup == nullptr || pPopup->FindOwnerPopup() != nullptr || m_hFocusedOpeningBar == NULL)
        return;
    const HWND hBar = m_hFocusedOpeningBar;
    m_hFocusedOpeningBar = NULL;
    if (pPopup->closedByEscape || ::GetFocus() != hBar)
        return;
    CVrxPToolBar* pToolBar = dynamic_cast<CVrxPToolBar*>(CWnd::FromHandlePermanent(hBar));
    if (pToolBar != nullptr)
        pToolBar->RestoreSavedFocus();
    if (::GetFocus() == hBar && frameWindow != nullptr && frameWindow->GetSafeHwnd() != NULL)
        frameWindow->SetFocus();
}

BOOL CVrxPFrameHelper::OnFrameDeactivated()
{
    if (CVrxPPopupMenu::ActivePopup() == nullptr || CVrxPToolBar::customizeMode || menuBar == nullptr ||
        menuBar->GetSafeHwnd() == NULL)
        return FALSE;
    menuBar->ClearHighlight();
    return TRUE;
}

BOOL CVrxPFrameHelper::HandleMenuMouse(UINT message, CPoint point, HWND hWnd)
{
    if (message == WM_LBUTTONDOWN && (CVrxPToolBar::customizeMode || ::GetKeyState(VK_MENU) < 0))
    {
        // A control hosted on a toolbar gets its click while Alt drags or
        // customising moves the buttons.
        for (POSITION pos = VrxPAllToolBars().GetHeadPosition(); pos != NULL;)
        {
            CVrxPToolBar* pBar = nullptr;
            if (!IsLiveToolbar(VrxPAllToolBars().GetNext(pos), pBar))
                continue;
            CPoint pointBar = point;
            pBar->ScreenToClient(&pointBar);
            const int nIndex = pBar->ButtonIndexAtPoint(pointBar);
            if (nIndex < 0)
                continue;
            const CVrxPToolbarButton* pButton = pBar->ButtonAt(nIndex);
            if (pButton->HostedWindowHandle() == NULL || pButton->HostedWindowHandle() != hWnd ||
                !pButton->rect.PtInRect(pointBar))
                break;
            pBar->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(pointBar.x, pointBar.y));
            return TRUE;
        }
    }
    CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
    if (pPopup == nullptr && !CVrxPToolBar::customizeMode)
        EndMenuBarKeysOnPress(message, hWnd);
    // A hidden chain waits for the dialog it opened: presses go to that.
    if (CVrxPToolBar::customizeMode || pPopup == nullptr || pPopup->GetSafeHwnd() == NULL ||
        CVrxPPopupMenu::IsChainHidden())
        return FALSE;
    // A press on a popup's shade closes it and is taken; one on its items,
    // logo strip or caption is the popup's own.
    enum Press
    {
        shadeTaken,
        popupsOwn,
        outsideIt
    };
    auto pressOn = [this, point](CVrxPPopupMenu* pMenu) {
        switch (ClassifyPoint(pMenu, point))
        {
        case partRightShade:
        case partBottomShade:
            pMenu->SendMessage(WM_CLOSE);
            if (frameWindow != nullptr && frameWindow->GetSafeHwnd() != NULL)
                frameWindow->SetFocus();
            return shadeTaken;
        case partOutside:
            return outsideIt;
        default:
            return popupsOwn;
        }
    };
    const Press press = pressOn(pPopup);
    if (press != outsideIt)
        return press == shadeTaken;
    if (OpeningButtonRect(pPopup).PtInRect(point))
    {
        // A toolbar's button toggles its menu itself: the click must not
        // open it again. A menu item keeps its submenu open unless its bar
        // says otherwise. A popup carrying out its chosen command closes
        // itself.
        const auto* pItems = dynamic_cast<const CVrxPPopupMenuBar*>(pPopup->openingButton->parent);
        if ((pItems == nullptr || pItems->ClosesOnOpenerClick()) && !pPopup->MenuBarResult())
            pPopup->SendMessage(WM_CLOSE);
        return TRUE;
    }
    if (CVrxPPopupMenu* pOwner = pPopup->FindOwnerPopup())
    {
        pOwner->CloseSubmenu();
        const Press ownerPress = pressOn(pOwner);
        if (ownerPress != outsideIt)
            return ownerPress == shadeTaken;
        pPopup = pOwner;
    }
    if (::IsWindow(pPopup->GetSafeHwnd()) && !pPopup->MenuBarResult())
        pPopup->CloseChain();
    if (dynamic_cast<CVrxPToolBar*>(CWnd::FromHandlePermanent(::GetFocus())) != nullptr && frameWindow != nullptr &&
        frameWindow->GetSafeHwnd() != NULL)
        frameWindow->SetFocus();
    return FALSE;
}

// The keys Escape or F10 left on the menu bar end with a press anywhere
// else, as a menu would close: the title goes dark and the focus goes back,
// though the window pressed takes no focus itself (a tab strip, a label).
void CVrxPFrameHelper::EndMenuBarKeysOnPress(UINT message, HWND hWnd)
{
    const BOOL bPress = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
                        message == WM_NCLBUTTONDOWN || message == WM_NCRBUTTONDOWN || message == WM_NCMBUTTONDOWN;
    if (!bPress || menuBar == nullptr || menuBar->GetSafeHwnd() == NULL || ::GetFocus() != menuBar->GetSafeHwnd() ||
        IsOverMenuBar(hWnd))
        return;
    menuBar->ClearHighlight();
    if (::GetFocus() == menuBar->GetSafeHwnd() && frameWindow != nullptr && frameWindow->GetSafeHwnd() != NULL)
        frameWindow->SetFocus();
}

BOOL CVrxPFrameHelper::IsOverMenuBar(HWND hWnd) const
{
    const HWND hMenuBar = menuBar != nullptr ? menuBar->GetSafeHwnd() : NULL;
    return hMenuBar != NULL && (hWnd == hMenuBar || ::IsChild(hMenuBar, hWnd));
}

BOOL CVrxPFrameHelper::RouteFrameMouse(const MSG* pMsg)
{
    switch (pMsg->message)
    {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
        return HandleMenuMouse(
            pMsg->message, CPoint(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam))),
            pMsg->hwnd);
    case WM_MOUSEMOVE:
    {
        // The bar that opened the menus (the menu bar, or a toolbar's menu
        // button) follows the pointer from one of its menus to the next by
        // its own moves. A menu holding the mouse (its tear-off caption
        // pressed) is given the moves that leave it: such a move tears it off.
        CVrxPPopupMenu* pActive = CVrxPPopupMenu::ActivePopup();
        if (pActive == nullptr || CVrxPToolBar::customizeMode || IsOverMenuBar(pMsg->hwnd) ||
            pActive->TopOfChain()->OwnsWindow(pMsg->hwnd))
            return FALSE;
        const CVrxPToolBar* pOpener = pActive->TopOfChain()->OpeningToolbar();
        return (pOpener == nullptr || pOpener->GetSafeHwnd() != pMsg->hwnd) &&
               IsOutsideOpenPopups(ScreenPointOf(pMsg));
    }
    case WM_LBUTTONDBLCLK:
        // A double click on a title shows all its items, one on a child's
        // icon closes the child: the menu bar's to take, open menu or not.
        if (IsOverMenuBar(pMsg->hwnd))
            return FALSE;
        [[fallthrough]];
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
        // The press may close the window it was meant for.
        return HandleMenuMouse(pMsg->message, ScreenPointOf(pMsg), pMsg->hwnd) || !::IsWindow(pMsg->hwnd);
    case WM_MOUSEWHEEL:
        return RouteMouseWheel(pMsg->wParam, pMsg->lParam);
    default:
        return FALSE;
    }
}
