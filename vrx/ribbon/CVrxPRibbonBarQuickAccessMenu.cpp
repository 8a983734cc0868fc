/*
 * Builds the context menu for the quick access toolbar and the ribbon's elements, runs it and
 * carries out the choice. Each entry of the menu pairs an action with a command, and the number
 * that tracking returns leads back to that entry. Tracking runs arbitrary messages, so windows and
 * elements are checked again before the choice is acted on. Changes to the toolbar or the ribbon's
 * state end in a new layout, while customizing is offered to the parent first and opens the sheet
 * only if that answers 0.
 */
#include "ribbon/CVrxPRibbonBar.h"

#include "foundation/CVrxPContextMenuManager.h"
#include "foundation/VrxPMessages.h"
#include "frames/CFrameWnd.h"
#include "ribbon/CVrxPRibbonCustomize.h"
#include "ribbon/CVrxPRibbonQuickAccessCustomizeButton.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "ribbon/VrxPRibbonResources.h"

#include <vector>

namespace
{
enum class MenuAction
{
    toggleCommand,
    addElement,
    removeElement,
    customize,
    showBelow,
    showAbove,
    minimise,
    expand
};

// The menu's items are numbered from 1 and looked up here, so that no
// command id can be taken for one of the fixed items.
struct MenuItem
{
    MenuAction action;
    // Filled in for toggleCommand only; the other actions leave it 0 and work on the element or
    // the bar.
    UINT nCommand;
};

// Owns the menu handle and the list that gives its numbers a meaning. It has to outlive the
// tracking and any pointer obtained from Chosen.
class QuickAccessMenu
{
public:
    QuickAccessMenu() : m_hMenu(::CreatePopupMenu()) {}
    ~QuickAccessMenu() { ::DestroyMenu(m_hMenu); }

    void Add(MenuAction action, LPCTSTR lpszText, BOOL bChecked = FALSE, UINT nCommand = 0)
    {
        // The entry is stored first, so the list's new size is the item's number: the first item
        // gets 1 and sits at index 0.
        m_items.push_back({action, nCommand});
        ::AppendMenu(m_hMenu, MF_STRING | (bChecked ? MF_CHECKED : 0), m_items.size(), lpszText);
    }
    void AddString(MenuAction action, UINT nString, BOOL bChecked = FALSE)
    {
        CString strText;
        strText.LoadString(nString);
        Add(action, strText, bChecked);
    }
    void AddSeparator()
    {
        // Keeps a separator from standing at the top, as it would when the menu is asked for with
        // no element under the pointer.
        if (::GetMenuItemCount(m_hMenu) > 0)
        {
            ::AppendMenu(m_hMenu, MF_SEPARATOR, 0, nullptr);
        }
    }
    // The title is grayed, has number 0 and is not put in m_items, so it cannot be chosen and does
    // not shift the numbers of the real items.
    void AddTitle(UINT nString)
    {
        CString strText;
        strText.LoadString(nString);
        ::AppendMenu(m_hMenu, MF_STRING | MF_DISABLED | MF_GRAYED, 0, strText);
    }
    HMENU Handle() const { return m_hMenu; }
    // Null for no choice or a number the menu never gave.
    const MenuItem* Chosen(UINT nChosen) const
    {
        // With 3 items, 3 gives the entry at index 2, while 0 and 4 give null.
        return nChosen >= 1 && nChosen <= m_items.size() ? &m_items[nChosen - 1] : nullptr;
    }

private:
    HMENU m_hMenu;
    std::vector<MenuItem> m_items;
};
} // namespace

// Modal: the frame takes no input until the sheet is closed.
void CVrxPRibbonBar::ShowCustomizeSheet(CWnd* pParent)
{
    CVrxPRibbonCustomize sheet(pParent, this);
    if (!sheet.Create(pParent))
    {
        return;
    }
    const HWND hParent = pParent != nullptr ? pParent->GetSafeHwnd() : NULL;
    // EnableWindow returns nonzero if the window was disabled already. In that case it is left
    // disabled afterwards, since someone else turned it off.
    const BOOL bWasDisabled = hParent != NULL && ::EnableWindow(hParent, FALSE);
    sheet.RunModalLoop();
    if (hParent != NULL && !bWasDisabled)
    {
        ::EnableWindow(hParent, TRUE);
    }
}

// Returns TRUE once a choice has been handled, even if adding the element was declined. FALSE
// means that no menu was shown, nothing usable was chosen, or a window went away meanwhile.
BOOL CVrxPRibbonBar::ShowQuickAccessMenu(CWnd* pWnd, int x, int y, CVrxPBaseRibbonElement* pElement)
{
    CVrxPContextMenuManager* pManager = CVrxPContextMenuManager::Instance();
    // The high bit tells that a button is down at this moment; with both held no menu is opened.
    const BOOL bBothButtons = (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0 && (::GetAsyncKeyState(VK_RBUTTON) & 0x8000) != 0;
    if (pManager == nullptr || pWnd == nullptr || bBothButtons)
    {
        return FALSE;
    }
    // The toolbar's customize button gets a list of default commands to switch on and off; any
    // other element gets a single item to add or remove it.
    const BOOL bCustomizeMode = pElement != nullptr && pElement->IsKindOf(RUNTIME_CLASS(CVrxPRibbonQuickAccessCustomizeButton));
    QuickAccessMenu menu;
    if (bCustomizeMode)
    {
        menu.AddTitle(IDS_VRXP_RIBBON_QAT_TITLE);
        CList<UINT, UINT> defaults;
        m_quickAccess.ListDefaultCommandIds(defaults);
        for (POSITION pos = defaults.GetHeadPosition(); pos != nullptr;)
        {
            const UINT nID = defaults.GetNext(pos);
            CVrxPBaseRibbonElement* pFound = LookupElementById(nID, FALSE);
            // A default command without an element on the bar is left out, as there would be
            // neither a text to show nor an element to insert.
            if (pFound == nullptr)
            {
                continue;
            }
            CString strText = pFound->GetLabel();
            // Elements without a label are listed under their tooltip, whose texts may have to be
            // loaded first.
            if (strText.IsEmpty())
            {
                pFound->LoadTextsFromResource();
                strText = pFound->ComposeTooltip();
            }
            menu.Add(MenuAction::toggleCommand, strText, m_quickAccess.HoldsCommand(nID), nID);
        }
    }
    else if (pElement != nullptr)
    {
        const UINT nID = pElement->CommandId();
        if (pElement->IsQuickAccess())
        {
            menu.AddString(MenuAction::removeElement, IDS_VRXP_RIBBON_QAT_REMOVE);
        }
        // An element without a command of its own that still answers a
        // valid id (a gallery's image) stands for its owner.
        else if (pElement->HasValidId() && (CVrxPBaseRibbonElement::IsNoCommand(nID) || !m_quickAccess.HoldsCommand(nID)))
        {
            menu.AddString(MenuAction::addElement, IDS_VRXP_RIBBON_QAT_ADD);
        }
    }
    menu.AddSeparator();
    menu.AddString(MenuAction::customize,
                   bCustomizeMode ? IDS_VRXP_RIBBON_QAT_MORE_COMMANDS : IDS_VRXP_RIBBON_QAT_CUSTOMIZE_LONG);
    if (IsQuickAccessToolbarAbove())
    {
        menu.AddString(MenuAction::showBelow, bCustomizeMode ? IDS_VRXP_RIBBON_QAT_BELOW : IDS_VRXP_RIBBON_QAT_BELOW_LONG);
    }
    else
    {
        menu.AddString(MenuAction::showAbove, bCustomizeMode ? IDS_VRXP_RIBBON_QAT_ABOVE : IDS_VRXP_RIBBON_QAT_ABOVE_LONG);
    }
    menu.AddSeparator();
    const BOOL bMinimised = IsMinimised();
    // The text is the same in both states; the check mark shows that the ribbon is minimized, and
    // the action stored with it is the opposite of the present state.
    menu.AddString(bMinimised ? MenuAction::expand : MenuAction::minimise, IDS_VRXP_RIBBON_MINIMIZE, bMinimised);

    // Both handles are taken before tracking, during which either window may be destroyed.
    const HWND hWnd = pWnd->GetSafeHwnd();
    const HWND hBar = GetSafeHwnd();
    // A menu of a popup's element: the popup goes once a choice is made.
    CVrxPPopupMenu* pSurrounding = dynamic_cast<CVrxPPopupMenu*>(pWnd->GetParent());
    const HWND hSurrounding = pSurrounding != nullptr ? pSurrounding->GetSafeHwnd() : NULL;
    // Inside a popup the menu must not close the popup it comes from.
    const BOOL bKeptOthers = pManager->keepOtherPopups;
    pManager->keepOtherPopups = bKeptOthers || pSurrounding != nullptr;
    const UINT nChosen = pManager->TrackPopup(menu.Handle(), x, y, pWnd, FALSE);
    // Put back before the first return that follows, because the manager is shared with other
    // menus.
    pManager->keepOtherPopups = bKeptOthers;
    if (!::IsWindow(hWnd) || !::IsWindow(hBar))
    {
        return FALSE;
    }
    // The press that opened the menu may have left the element lit, pressed or dropped down, so it
    // is reset whether or not something was chosen.
    if (pElement != nullptr)
    {
        pElement->SetHighlighted(FALSE);
        pElement->SetPressed(FALSE);
        if (pElement->PopupOpenFlag())
        {
            pElement->ClosePopup();
        }
        pElement->SetDroppedDown(FALSE);
        pElement->Redraw();
    }
    const MenuItem* pChosen = menu.Chosen(nChosen);
    // The command's element is looked up once more because it may have gone while the menu was up;
    // such a choice counts as none.
    if (pChosen == nullptr ||
        (pChosen->action == MenuAction::toggleCommand && LookupElementById(pChosen->nCommand, FALSE) == nullptr))
    {
        // The menu took the keys and the clicks outside from the popup it
        // came from; that popup stays open and must have them back.
        if (::IsWindow(hSurrounding) && CWnd::FromHandlePermanent(hSurrounding) == pSurrounding)
        {
            CVrxPPopupMenu::ReactivatePopup(pSurrounding);
        }
        return FALSE;
    }
    // Posted: the popup's bar is still inside the message that asked for
    // the menu.
    if (::IsWindow(hSurrounding))
    {
        ::PostMessage(hSurrounding, WM_CLOSE, 0, 0);
    }
    // Minimizing goes through a category: the active one, or the first if none is active. With no
    // category at all only the layout is renewed.
    CVrxPRibbonCategory* pCategory = m_pActive != nullptr ? m_pActive : CategoryAt(0);
    switch (pChosen->action)
    {
    case MenuAction::expand:
    case MenuAction::minimise:
        if (pCategory != nullptr)
        {
            pCategory->SetRibbonExpanded(pChosen->action == MenuAction::expand);
        }
        RelayoutAfterChange();
        return TRUE;
    case MenuAction::removeElement:
        m_quickAccess.RemoveElementById(pElement);
        break;
    case MenuAction::addElement:
        // The add and remove items are put in the menu only for a non-null element, so pElement
        // can be used here without a test.
        if (!pElement->AddToQuickAccessToolbar(&m_quickAccess))
        {
            return TRUE;
        }
        break;
    case MenuAction::showAbove:
    case MenuAction::showBelow:
        m_bQuickAccessAbove = pChosen->action == MenuAction::showAbove;
        break;
    case MenuAction::customize:
    {
        CWnd* pParent = GetParent();
        // A nonzero answer means that the parent has dealt with the request, and the built-in
        // sheet stays closed.
        if (pParent == nullptr || pParent->SendMessage(VrxM_ON_RIBBON_CUSTOMIZE, 0, reinterpret_cast<LPARAM>(this)) == 0)
        {
            ShowCustomizeSheet(pParent);
        }
        return TRUE;
    }
    case MenuAction::toggleCommand:
    {
        CVrxPBaseRibbonElement* pFound = LookupElementById(pChosen->nCommand, FALSE);
        // What the toolbar holds now decides between removing and inserting, not the check mark
        // drawn earlier. The element cannot be null here, as that case returned above.
        if (m_quickAccess.HoldsCommand(pChosen->nCommand))
        {
            m_quickAccess.RemoveElementById(pFound);
        }
        else
        {
            m_quickAccess.InsertElementCopy(pFound);
        }
        break;
    }
    }
    RelayoutAfterChange();
    return TRUE;
}
