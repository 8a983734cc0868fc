/*
 * Gives a toolbar button a menu: sub-items are read from a menu handle, an archive or another
 * button, owned by the button, and turned into a new menu handle when a drop-down opens. While a
 * popup is open, popup and the popup's openingButton tie the two together, and closing from either
 * side has to clear the button's state. AttachToParent sets the mode flags for the kind of bar,
 * and HandleClick uses them to choose between a title, a submenu and a drop-down. Each tear-off id
 * is counted in a shared pool, so it changes through AssignTearOffId.
 */
#include "toolbars/CVrxPToolbarMenuButton.h"

#include "files/CArchive.h"
#include "foundation/CVrxPWorkspace.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPMenuStore.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPPopupMenuPlacement.h"
#include "toolbars/CVrxPTearOffIdPool.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/menus/CVrxPStoredMenuButton.h"

IMPLEMENT_SERIAL(CVrxPToolbarMenuButton, CVrxPToolbarButton, 1)

namespace
{
// A press that closed the popup (the menu's mouse hook saw it first) comes
// to the button this soon after.
constexpr DWORD kPressCloseWindow = 500;
} // namespace

CVrxPToolbarMenuButton::CVrxPToolbarMenuButton()
    : popupOpen(FALSE), popup(nullptr), menuMode(FALSE), inPopup(FALSE), defaultItem(FALSE), arrowClicked(FALSE),
      closingMark(FALSE), menuOnly(FALSE), radio(FALSE), messageReceiver(nullptr), paletteMode(FALSE), paletteRows(1),
      attachedSubmenu(FALSE), opensRight(FALSE), arrowPart(0, 0, 0, 0), itemArrowPart(0, 0, 0, 0)
{
}

CVrxPToolbarMenuButton::CVrxPToolbarMenuButton(UINT nID, HMENU hMenu, int nImage, LPCTSTR lpszText, BOOL bUserImage)
    : CVrxPToolbarMenuButton()
{
    Initialize(nID, hMenu, nImage, lpszText, bUserImage);
}

CVrxPToolbarMenuButton::~CVrxPToolbarMenuButton()
{
    // A bar rebuilt under an open menu: the menu closes with its button.
    if (popup != nullptr)
    {
        // Both links are cut before the popup closes, so it no longer points to a button that is
        // being destroyed. A submenu is dismissed by itself, while a popup without an owner closes
        // its whole chain.
        CVrxPPopupMenu* pPopup = popup;
        popup = nullptr;
        pPopup->openingButton = nullptr;
        if (pPopup->FindOwnerPopup() != nullptr)
            pPopup->Dismiss();
        else
            pPopup->CloseChain();
    }
    DeleteSubItems();
    // Gives up this button's use of its id in the pool.
    AssignTearOffId(0);
}

void CVrxPToolbarMenuButton::Initialize(UINT nID, HMENU hMenu, int nImage, LPCTSTR lpszText, BOOL bUserImage)
{
    commandId = nID;
    userImage = bUserImage;
    AssignImage(nImage);
    imageShown = GetEffectiveImage() >= 0;
    text = lpszText != nullptr ? lpszText : "";
    LoadItemsFromMenu(hMenu);
}

CVrxPToolbarButton* CVrxPToolbarMenuButton::SubItem(int nIndex) const
{
    POSITION pos = nIndex < 0 ? NULL : m_subItems.FindIndex(nIndex);
    return pos == NULL ? nullptr : static_cast<CVrxPToolbarButton*>(m_subItems.GetAt(pos));
}

void CVrxPToolbarMenuButton::AppendSubItem(CVrxPToolbarButton* pItem)
{
    // The list owns pItem from here on: DeleteSubItems deletes it, so it must come from new and
    // belong to no other list.
    m_subItems.AddTail(pItem);
}

void CVrxPToolbarMenuButton::DeleteSubItems()
{
    while (!m_subItems.IsEmpty())
        delete m_subItems.RemoveHead();
}

void CVrxPToolbarMenuButton::LoadItemsFromMenu(HMENU hMenu)
{
    // The old items go before the handle is tested, so a null or invalid menu leaves the button
    // empty instead of with its former items.
    DeleteSubItems();
    if (hMenu == NULL || !::IsMenu(hMenu))
        return;
    // FALSE asks for the default item's id instead of its position, to compare with commandId
    // below; GMDI_USEDISABLED finds it even when it is disabled.
    const UINT nDefault = ::GetMenuDefaultItem(hMenu, FALSE, GMDI_USEDISABLED);
    const int nItems = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nItems; i++)
    {
        // Items are made from the run-time class of this button, so the submenus of a derived
        // class consist of that class too; the plain class steps in when it cannot be created that
        // way.
        CVrxPToolbarMenuButton* pItem = dynamic_cast<CVrxPToolbarMenuButton*>(GetRuntimeClass()->CreateObject());
        if (pItem == nullptr)
            pItem = new CVrxPToolbarMenuButton;
        char itemText[maxItemText] = "";
        ::GetMenuString(hMenu, static_cast<UINT>(i), itemText, sizeof(itemText), MF_BYPOSITION);
        pItem->commandId = ::GetMenuItemID(hMenu, i);
        pItem->text = itemText;
        const UINT nState = ::GetMenuState(hMenu, static_cast<UINT>(i), MF_BYPOSITION);
        // The submenu test has to come before the separator test. For a submenu GetMenuState
        // returns the number of its items in the high byte, so 8 items give 0x0800, the same bit
        // as MF_SEPARATOR.
        if (pItem->commandId == submenuId)
        {
            // A tear-off id travels in the item's text: it is read from there here, and
            // BuildMenuHandle puts it into the text again.
            if (CVrxPTearOffIdPool::Instance() != nullptr)
                pItem->AssignTearOffId(CVrxPTearOffIdPool::ParseTearOffId(pItem->text));
            pItem->LoadItemsFromMenu(::GetSubMenu(hMenu, i));
        }
        else if (pItem->commandId == 0 || (nState & MF_SEPARATOR) != 0)
        {
            pItem->commandId = 0;
            pItem->style |= styleSeparator;
        }
        else if (pItem->commandId == nDefault)
            pItem->defaultItem = TRUE;
        if ((nState & MF_MENUBREAK) != 0)
            pItem->style |= styleColumnBreak;
        if ((nState & (MF_GRAYED | MF_DISABLED)) != 0 && !pItem->IsSeparator())
            pItem->style |= styleDisabled;
        if ((nState & MF_CHECKED) != 0 && pItem->commandId != submenuId && !pItem->IsSeparator())
            pItem->style |= styleChecked;
        m_subItems.AddTail(pItem);
    }
}

HMENU CVrxPToolbarMenuButton::BuildMenuHandle() const
{
    // An empty button with a command part has no menu to open and gives NULL. Without a command
    // part it still gives an empty menu, which keeps its entry when it is an item of another menu.
    // The caller owns the handle returned.
    if (m_subItems.IsEmpty() && HasCommandPart())
        return NULL;
    HMENU hMenu = ::CreatePopupMenu();
    if (hMenu == NULL)
        return NULL;
    UINT nDefault = 0;
    BOOL bHasDefault = FALSE;
    for (POSITION pos = m_subItems.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPToolbarButton* pItem = static_cast<const CVrxPToolbarButton*>(m_subItems.GetNext(pos));
        const CVrxPToolbarMenuButton* pMenuItem = dynamic_cast<const CVrxPToolbarMenuButton*>(pItem);
        UINT nFlags = 0;
        if ((pItem->style & styleColumnBreak) != 0)
            nFlags |= MF_MENUBREAK;
        if ((pItem->style & styleDisabled) != 0)
            nFlags |= MF_DISABLED | MF_GRAYED;
        if ((pItem->style & styleChecked) != 0)
            nFlags |= MF_CHECKED;
        if (pMenuItem != nullptr && pMenuItem->HasTearOffId())
            nFlags |= MF_MENUBARBREAK;
        BOOL bAppended = FALSE;
        // An item with id 0 that is no menu button has nothing to run or open, so it becomes a
        // separator.
        if (pItem->IsSeparator() || (pItem->commandId == 0 && pMenuItem == nullptr))
        {
            bAppended = ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
        }
        else if (pMenuItem != nullptr && !pMenuItem->HasCommandPart())
        {
            HMENU hSubmenu = pMenuItem->BuildMenuHandle();
            CString itemText = pItem->text;
            if (pMenuItem->HasTearOffId() && CVrxPTearOffIdPool::Instance() != nullptr)
                CVrxPTearOffIdPool::BuildTearOffText(pMenuItem->TearOffId(), itemText);
            bAppended = hSubmenu != NULL &&
                        ::AppendMenu(hMenu, nFlags | MF_POPUP, reinterpret_cast<UINT_PTR>(hSubmenu), itemText);
            // A submenu belongs to hMenu only once it is appended; until then destroying hMenu
            // would not free it.
            if (!bAppended && hSubmenu != NULL)
                ::DestroyMenu(hSubmenu);
        }
        else
        {
            bAppended = ::AppendMenu(hMenu, nFlags | MF_STRING, pItem->commandId, pItem->text);
            if (pMenuItem != nullptr && pMenuItem->defaultItem)
            {
                nDefault = pItem->commandId;
                bHasDefault = TRUE;
            }
        }
        // One item that fails gives up the whole menu, at every level: the NULL returned here
        // makes the append in the calling level fail too. DestroyMenu also frees the submenus
        // already appended.
        if (!bAppended)
        {
            ::DestroyMenu(hMenu);
            return NULL;
        }
    }
    // Set by id after the items exist; when several are marked as default, the last one wins.
    if (bHasDefault)
        ::SetMenuDefaultItem(hMenu, nDefault, FALSE);
    return hMenu;
}

void CVrxPToolbarMenuButton::Serialize(CArchive& ar)
{
    CVrxPToolbarButton::Serialize(ar);
    const CVrxPWorkspace* pWorkspace = VrxPWorkspaceInstance();
    // Whether the palette pair is in the stream is settled once for both directions. Store and
    // Load must agree on it, or the reader would take the pair for the data that follows, or the
    // reverse. Without a workspace the version passed is -1.
    const bool bPalettePair =
        CVrxPMenuStore::IsStoring() ||
        CVrxPStoredMenuButton::CarriesPalettePair(pWorkspace != nullptr ? pWorkspace->PackedStateVersion() : -1);
    CVrxPStoredMenuButton stored;
    if (ar.IsStoring())
    {
        stored.tearOffId = static_cast<int>(tearOffId);
        stored.paletteMode = paletteMode;
        stored.paletteRows = paletteRows;
        stored.Store(ar, bPalettePair, m_subItems);
        return;
    }
    DeleteSubItems();
    stored.Load(ar, bPalettePair, RUNTIME_CLASS(CVrxPToolbarButton), m_subItems);
    // Goes through AssignTearOffId so that the pool drops the id held before and counts the loaded
    // one.
    AssignTearOffId(static_cast<UINT>(stored.tearOffId));
    paletteMode = stored.paletteMode;
    paletteRows = stored.paletteRows;
}

void CVrxPToolbarMenuButton::AssignFrom(const CVrxPToolbarButton& other)
{
    CVrxPToolbarButton::AssignFrom(other);
    const CVrxPToolbarMenuButton* pSource = dynamic_cast<const CVrxPToolbarMenuButton*>(&other);
    // A source of another class gives only the base part, and this button keeps its items. Copying
    // onto itself has to stop here, because DeleteSubItems below would delete the very items to be
    // copied.
    if (pSource == nullptr || pSource == this)
        return;
    defaultItem = pSource->defaultItem;
    itemData = pSource->itemData;
    menuOnly = pSource->menuOnly;
    radio = pSource->radio;
    messageReceiver = pSource->messageReceiver;
    paletteMode = pSource->paletteMode;
    paletteRows = pSource->paletteRows;
    attachedSubmenu = pSource->attachedSubmenu;
    opensRight = pSource->opensRight;
    AssignTearOffId(pSource->tearOffId);
    DeleteSubItems();
    for (POSITION pos = pSource->m_subItems.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPToolbarButton* pItem = static_cast<const CVrxPToolbarButton*>(pSource->m_subItems.GetNext(pos));
        // Each copy has the run-time class of its original, and its own AssignFrom copies the
        // levels below it, so the two buttons share no items. Every item class must therefore
        // support dynamic creation. The open popup is not copied.
        CVrxPToolbarButton* pCopy = static_cast<CVrxPToolbarButton*>(pItem->GetRuntimeClass()->CreateObject());
        pCopy->AssignFrom(*pItem);
        m_subItems.AddTail(pCopy);
    }
}

void CVrxPToolbarMenuButton::RestoreDefaultImage()
{
    CVrxPToolbarButton::RestoreDefaultImage();
    for (POSITION pos = m_subItems.GetHeadPosition(); pos != NULL;)
        static_cast<CVrxPToolbarButton*>(m_subItems.GetNext(pos))->RestoreDefaultImage();
}

BOOL CVrxPToolbarMenuButton::SameAs(const CVrxPToolbarButton& other) const
{
    const CVrxPToolbarMenuButton* pOther = dynamic_cast<const CVrxPToolbarMenuButton*>(&other);
    if (other.commandId != commandId || pOther == nullptr || pOther->m_subItems.GetCount() != m_subItems.GetCount())
        return FALSE;
    // Both lists are walked in step, and since their counts are equal one end test serves both.
    // Items must match in order; texts and images are not compared here.
    POSITION posOther = pOther->m_subItems.GetHeadPosition();
    for (POSITION pos = m_subItems.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPToolbarButton* pItem = static_cast<const CVrxPToolbarButton*>(m_subItems.GetNext(pos));
        const CVrxPToolbarButton* pOtherItem = static_cast<const CVrxPToolbarButton*>(pOther->m_subItems.GetNext(posOther));
        if (!pItem->SameAs(*pOtherItem))
            return FALSE;
    }
    return TRUE;
}

void CVrxPToolbarMenuButton::AttachToParent(CWnd* pParent)
{
    CVrxPToolbarButton::AttachToParent(pParent);
    // menuMode depends on the bar, and HandleClick relies on it. A button with id 0 and sub-items
    // gets FALSE on a menu bar but TRUE on a plain toolbar; in a popup ForcesMenuArrow can turn it
    // on even without sub-items.
    const BOOL bHasSubItems = HasSubItems();
    if (dynamic_cast<CVrxPMenuBar*>(pParent) != nullptr)
    {
        textShown = TRUE;
        imageShown = FALSE;
        menuMode = commandId != 0 && bHasSubItems;
    }
    else if (dynamic_cast<CVrxPPopupMenuBar*>(pParent) != nullptr)
    {
        inPopup = TRUE;
        textShown = TRUE;
        imageShown = FALSE;
        menuMode = commandId == 0 || commandId == submenuId || bHasSubItems || ForcesMenuArrow();
    }
    else
    {
        inPopup = FALSE;
        menuMode = commandId == 0 || commandId == submenuId || bHasSubItems;
    }
}

void CVrxPToolbarMenuButton::AssignTearOffId(UINT nID)
{
    // Without this test, assigning the same id again would release it before taking it back.
    if (nID == tearOffId)
        return;
    if (CVrxPTearOffIdPool* pPool = CVrxPTearOffIdPool::Instance())
    {
        pPool->UpdateUseCount(tearOffId, FALSE);
        pPool->UpdateUseCount(nID, TRUE);
    }
    tearOffId = nID;
}

CVrxPPopupMenu* CVrxPToolbarMenuButton::AllocatePopupMenu()
{
    return new CVrxPPopupMenu;
}

void CVrxPToolbarMenuButton::PopupPosition(CWnd* pWindow, const CVrxPPopupMenu& popupMenu, CPoint& point,
                                           int& nDirection) const
{
    // For rect (10, 5)-(60, 27) the popup starts at (60, 5) beside a vertical menu bar. Elsewhere
    // it starts at (59, 5) with opensRight, at (59, 26) with placementFlag and at (10, 26)
    // otherwise.
    const CVrxPMenuBar* pMenuBar = dynamic_cast<const CVrxPMenuBar*>(parent);
    if (pMenuBar != nullptr && !pMenuBar->IsAlignedHorizontally())
    {
        point = CPoint(rect.right, rect.top);
        nDirection = CVrxPPopupMenuPlacement::directionRight;
    }
    else
    {
        // The popup overlaps the button's last row (or column), where the
        // looks join the two.
        if (opensRight)
            point = CPoint(rect.right - 1, rect.top);
        else if (popupMenu.placementFlag)
            point = CPoint(rect.right - 1, rect.bottom - 1);
        else
            point = CPoint(rect.left, rect.bottom - 1);
        nDirection = CVrxPPopupMenuPlacement::directionBelow;
    }
    if (pWindow != nullptr && pWindow->GetSafeHwnd() != NULL)
        pWindow->ClientToScreen(&point);
}

BOOL CVrxPToolbarMenuButton::DropDownPopup(CWnd* pWindow)
{
    if (popup != nullptr)
        return FALSE;
    // A popup item's submenu belongs to the chain of the popup it sits in.
    if (CVrxPPopupMenuBar* pPopupBar = dynamic_cast<CVrxPPopupMenuBar*>(parent))
    {
        CVrxPPopupMenu* pOwner = pPopupBar->Popup();
        const int nIndex = pPopupBar->IndexOfButton(this);
        if (pOwner == nullptr || nIndex < 0)
            return FALSE;
        // Whether the submenu opened is read from popup, which has to be set on this button by
        // then.
        pOwner->OpenSubmenu(nIndex, FALSE);
        return popup != nullptr;
    }
    HMENU hMenu = BuildMenuHandle();
    if (hMenu == NULL && !OpensWithoutMenu())
        return FALSE;
    CVrxPPopupMenu* pPopup = AllocatePopupMenu();
    if (pPopup == nullptr)
    {
        if (hMenu != NULL)
            ::DestroyMenu(hMenu);
        return FALSE;
    }
    // A popup that already has items when it is allocated keeps them; the handle built from the
    // sub-items is then freed and CreatePopup gets NULL.
    if (hMenu != NULL && pPopup->MenuBar()->ButtonCount() > 0)
    {
        ::DestroyMenu(hMenu);
        hMenu = NULL;
    }
    CWnd* pPlaceWindow = pWindow != nullptr ? pWindow : parent;
    CPoint point;
    int nDirection = CVrxPPopupMenuPlacement::directionFree;
    PopupPosition(pPlaceWindow, *pPopup, point, nDirection);
    // The links and popupOpen are set before CreatePopup, so code that runs while the window is
    // being created finds button and popup joined. After a failure only the button's side is left
    // to reset.
    pPopup->openingButton = this;
    pPopup->dropDirection = nDirection;
    popup = pPopup;
    popupOpen = TRUE;
    CWnd* pParent = messageReceiver != nullptr ? messageReceiver : pPlaceWindow;
    // A popup that fails to open has deleted itself and the menu.
    if (!pPopup->CreatePopup(pParent, point.x, point.y, hMenu, FALSE, messageReceiver != nullptr))
    {
        popup = nullptr;
        popupOpen = FALSE;
        return FALSE;
    }
    OnPopupOpened();
    return TRUE;
}

void CVrxPToolbarMenuButton::OnPopupDestroyed()
{
    popup = nullptr;
    popupOpen = FALSE;
    closingMark = FALSE;
    m_bClosedByPressHere = FALSE;
    // The menus' mouse hook sees the press before the key state does.
    CPoint point;
    if (parent == nullptr || parent->GetSafeHwnd() == NULL || !CVrxPPopupMenu::ClosingPress(point))
        return;
    parent->ScreenToClient(&point);
    // Remembers that the closing press landed on this button, for OpenOrCloseDropDown: the same
    // press is about to arrive as a click and must not open the popup again.
    m_bClosedByPressHere = rect.PtInRect(point);
    m_dwClosedAt = ::GetTickCount();
}

void CVrxPToolbarMenuButton::CloseDropDown()
{
    // A command chosen in the popup closes the chain itself once it ran.
    if (popup == nullptr || popup->GetSafeHwnd() == NULL || popup->MenuBarResult())
        return;
    // Drop-downs opened by the popup's own items are closed before the popup that holds them.
    popup->CloseItemDropDowns();
    CVrxPPopupMenu* pPopup = popup;
    pPopup->Dismiss();
    // Cleared here as well, so that the redraw below already sees the button as closed, whether or
    // not OnPopupDestroyed has run.
    popup = nullptr;
    popupOpen = FALSE;
    closingMark = FALSE;
    RedrawButton();
}

BOOL CVrxPToolbarMenuButton::PrepareForDrag()
{
    if (popup == nullptr || popup->GetSafeHwnd() == NULL)
        return TRUE;
    popup->CloseItemDropDowns();
    // SendMessage returns only after the popup has handled WM_CLOSE, so that is done before the
    // drag goes on.
    popup->SendMessage(WM_CLOSE);
    return TRUE;
}

void CVrxPToolbarMenuButton::RedrawButton() const
{
    if (parent == nullptr || parent->GetSafeHwnd() == NULL)
        return;
    CRect rectRedraw = rect;
    const int nShade = CVrxPVisualManager::Instance()->menuShadeDepth;
    // The area grows by the menu shade on each side, so that what is drawn around the button is
    // repainted too: with a depth of 2, (10, 5)-(60, 27) becomes (8, 3)-(62, 29).
    rectRedraw.InflateRect(nShade, nShade);
    parent->RedrawWindow(&rectRedraw, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
}

BOOL CVrxPToolbarMenuButton::HandleClick(CWnd* pBar, BOOL bDelayed)
{
    arrowClicked = FALSE;
    if (pBar == nullptr)
        return FALSE;
    // A direct press outside a popup: without a command part the whole button acts as the arrow.
    // With one, only a press inside arrowPart opens the menu, and FALSE leaves the rest of the
    // button to its command.
    if (menuMode && !bDelayed && !inPopup)
    {
        if (!HasCommandPart())
            arrowClicked = TRUE;
        else
        {
            arrowClicked = arrowPart.PtInRect(PressPoint(pBar));
            if (!arrowClicked)
                return FALSE;
        }
    }
    // The arrow part of an item that forces it is the item's own command.
    if (ForcesMenuArrow() && !bDelayed && itemArrowPart.PtInRect(PressPoint(pBar)))
        return FALSE;
    if (!arrowClicked && HasCommandPart() && !menuMode)
        return FALSE;
    if (CVrxPMenuBar* pMenuBar = dynamic_cast<CVrxPMenuBar*>(pBar))
        return OpenOrCloseTitle(*pMenuBar);
    // Pointed at in a menu, the submenu waits for the submenu delay.
    CVrxPPopupMenuBar* pPopupBar = dynamic_cast<CVrxPPopupMenuBar*>(pBar);
    // In customise mode there is no delay, and the submenu opens through OpenOrCloseDropDown
    // below. A direct click on a closed submenu takes that way too, and DropDownPopup then hands
    // it to the owning popup.
    if (pPopupBar != nullptr && popup == nullptr && bDelayed && !CVrxPToolBar::customizeMode)
    {
        pPopupBar->ScheduleSubmenu(this, 1);
        RedrawButton();
        return TRUE;
    }
    if (pPopupBar != nullptr && popup != nullptr)
    {
        // Dismisses just this submenu; CloseChain, as used for a drop-down on a bar, would be
        // asked of the whole chain.
        popup->Dismiss();
        RedrawButton();
        return TRUE;
    }
    return OpenOrCloseDropDown(pBar);
}

CPoint CVrxPToolbarMenuButton::PressPoint(CWnd* pBar) const
{
    CPoint point;
    const CVrxPToolBar* pToolBar = dynamic_cast<const CVrxPToolBar*>(pBar);
    // The press point kept by the toolbar comes first, because the cursor may have moved since the
    // press. Either way the result is in the bar's client coordinates, like arrowPart and
    // itemArrowPart.
    if (pToolBar == nullptr || !pToolBar->GetPressPoint(point))
    {
        ::GetCursorPos(&point);
        pBar->ScreenToClient(&point);
    }
    return point;
}

// The menu bar keeps which title is open: its own opening closes the title
// open before and highlights this one.
BOOL CVrxPToolbarMenuButton::OpenOrCloseTitle(CVrxPMenuBar& menuBar)
{
    if (popup != nullptr)
    {
        popup->CloseChain();
        menuBar.HighlightButton(nullptr);
    }
    else if (!OpensPopup())
        return FALSE;
    else
    {
        menuBar.OpenItem(menuBar.IndexOfButton(this), FALSE);
        // OpenItem's effect is judged by popup: still null means that the title did not open.
        if (popup == nullptr)
            return FALSE;
    }
    RedrawButton();
    return TRUE;
}

BOOL CVrxPToolbarMenuButton::OpenOrCloseDropDown(CWnd* pBar)
{
    // The menu's mouse hook closed the popup on this very press.
    const BOOL bClosedByThisPress = m_bClosedByPressHere && ::GetTickCount() - m_dwClosedAt < kPressCloseWindow;
    // The mark serves for one click only, so the next one opens the popup even within the time
    // window.
    m_bClosedByPressHere = FALSE;
    if (popup != nullptr)
        popup->CloseChain();
    else if (!bClosedByThisPress && !DropDownPopup(pBar))
        return FALSE;
    RedrawButton();
    return TRUE;
}

void CVrxPToolbarMenuButton::OnSetRadio()
{
    radio = TRUE;
    if (parent == nullptr || parent->GetSafeHwnd() == NULL)
        return;
    const CVrxPPopupMenuBar* pBar = dynamic_cast<const CVrxPPopupMenuBar*>(parent);
    // In a popup only the image area changes with the radio mark; on other bars the whole button
    // is redrawn.
    CRect rectImage = pBar != nullptr ? pBar->ItemImageRect(rect) : rect;
    parent->RedrawWindow(&rectImage, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

BOOL CVrxPToolbarMenuButton::HandleContextHelp(CWnd* pBar)
{
    // Help mode treats the button like a direct click, without the submenu delay, so that the user
    // can reach the items inside.
    return HandleClick(pBar, FALSE);
}

// The popup window around the bar writes its items back, and each popup up
// its chain does the same.
void CVrxPToolbarMenuButton::OnAltDragDropped()
{
    // On a bar that is not inside a popup there is no opening button to write to, and nothing
    // happens.
    const CVrxPPopupMenuBar* pBar = dynamic_cast<const CVrxPPopupMenuBar*>(parent);
    if (CVrxPPopupMenu* pPopup = pBar != nullptr ? pBar->Popup() : nullptr)
        pPopup->SaveItemsToOpeningButton();
}
