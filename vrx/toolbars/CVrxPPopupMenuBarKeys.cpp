// A popup menu driven by keys: mnemonics, arrows, pages and the rows a
// menu cut to the work area scrolls by.
#include "toolbars/CVrxPPopupMenuBar.h"

#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/VrxPMenuItemFocusEvent.h"

#include <algorithm>
#include <cctype>

namespace
{
// The status bar names the command of the item that became hot.
void PromptForItem(const CVrxPPopupMenuBar& bar, int nIndex)
{
    const CVrxPToolbarButton* pItem = bar.ButtonAt(nIndex);
    // Submenu items carry submenuId instead of a command of their own, so there is nothing to
    // name.
    if (pItem == nullptr || pItem->commandId == CVrxPToolbarMenuButton::submenuId)
        return;
    bar.ShowCommandPrompt(pItem->commandId);
}

// Enter and a mnemonic open an item's submenu; a disabled one stays shut.
BOOL OpensEnabledSubmenu(CVrxPToolbarMenuButton& item)
{
    // The style is tested first, so a disabled item is never asked to open. FALSE for an enabled
    // item lets the caller go on to run its command.
    return (item.style & CVrxPToolbarButton::styleDisabled) == 0 && item.DropDownPopup(nullptr);
}
} // namespace

// Returns the first item whose mnemonic matches, ignoring case, or -1. Disabled items match too;
// HandleNavigationKey deals with them.
int CVrxPPopupMenuBar::FindMnemonic(TCHAR ch) const
{
    for (int i = 0; i < ButtonCount(); i++)
    {
        const CString& text = ButtonAt(i)->text;
        // Stopping one short of the end keeps text[n + 1] valid and ignores a trailing ampersand.
        for (int n = 0; n + 1 < text.GetLength(); n++)
        {
            if (text[n] != '&')
                continue;
            if (text[n + 1] == '&')
            {
                // A doubled ampersand is a literal one. In "Cut && &Paste" the pair is stepped
                // over and P is the mnemonic.
                n++;
                continue;
            }
            // The casts are needed because toupper is undefined for negative char values.
            if (std::toupper(static_cast<unsigned char>(text[n + 1])) == std::toupper(static_cast<unsigned char>(ch)))
                return i;
            // Only the first mnemonic in a text counts.
            break;
        }
    }
    return -1;
}

// TRUE means the key was used up, even if nothing moved; FALSE leaves it to the caller. Tab is
// first turned into an arrow, so it follows the same paths.
BOOL CVrxPPopupMenuBar::HandleNavigationKey(UINT nKey)
{
    const BOOL bShift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    if (nKey == VK_TAB)
        nKey = paletteMode ? (bShift ? VK_LEFT : VK_RIGHT) : (bShift ? VK_UP : VK_DOWN);
    if (paletteMode && (nKey == VK_LEFT || nKey == VK_RIGHT || nKey == VK_UP || nKey == VK_DOWN ||
                        nKey == VK_HOME || nKey == VK_END))
    {
        const int nNext = PaletteNextIndex(m_nHot, nKey);
        if (nNext != m_nHot)
        {
            SetHotIndex(nNext);
            PromptForItem(*this, nNext);
            UpdateWindow();
        }
        return TRUE;
    }
    if (nKey == VK_RETURN)
    {
        CVrxPToolbarButton* pItem = ButtonAt(m_nHot);
        if (pItem == nullptr)
            return TRUE;
        CVrxPToolbarMenuButton* pMenuItem = dynamic_cast<CVrxPToolbarMenuButton*>(pItem);
        // An item that forces a menu arrow skips this, so Enter runs its command instead of
        // opening its submenu.
        if (pMenuItem != nullptr && !pMenuItem->ForcesMenuArrow() && OpensEnabledSubmenu(*pMenuItem))
            return TRUE;
        // Customising, the menu is being edited: nothing is run from it.
        if (customizeMode)
            return TRUE;
        SendIdlePrompt();
        HandleButtonCommand(pItem);
        return TRUE;
    }
    if (nKey == VK_PRIOR || nKey == VK_NEXT)
        return MoveByPage(nKey == VK_PRIOR ? -1 : 1);
    CVrxPPopupMenuLayout::Key key;
    switch (nKey)
    {
    case VK_UP:
        key = CVrxPPopupMenuLayout::keyUp;
        break;
    case VK_DOWN:
        key = CVrxPPopupMenuLayout::keyDown;
        break;
    case VK_HOME:
        key = CVrxPPopupMenuLayout::keyHome;
        break;
    case VK_END:
        key = CVrxPPopupMenuLayout::keyEnd;
        break;
    default:
    {
        // Customising, letters are typed into the dialog's fields.
        if (customizeMode || (::GetKeyState(VK_CONTROL) & 0x8000) != 0)
            return FALSE;
        // The mask drops the high bit that MapVirtualKey sets for dead keys. Zero means the key
        // yields no character.
        const UINT nChar = ::MapVirtualKey(nKey, MAPVK_VK_TO_CHAR) & 0x7FFF;
        if (nChar == 0)
            return FALSE;
        const int nIndex = FindMnemonic(static_cast<TCHAR>(nChar));
        if (nIndex < 0)
        {
            // A shortened menu also answers to the mnemonics of items it is not showing; 0 means
            // none matched.
            const UINT nHidden =
                CVrxPMenuBar::recentlyUsedMenus && !m_bAllItemsShown ? HiddenMnemonicCommand(static_cast<TCHAR>(nChar)) : 0;
            if (nHidden == 0)
                return FALSE;
            ExecuteItemCommand(nHidden, nullptr);
            return TRUE;
        }
        SetHotIndex(nIndex);
        CVrxPToolbarButton* pButton = ButtonAt(nIndex);
        CVrxPToolbarMenuButton* pMenuItem = dynamic_cast<CVrxPToolbarMenuButton*>(pButton);
        if (pMenuItem != nullptr && OpensEnabledSubmenu(*pMenuItem))
        {
            // The submenu comes with its first item highlighted.
            if (pMenuItem->popup != nullptr)
                pMenuItem->popup->OnMenuKey(VK_HOME);
            return TRUE;
        }
        // The key is used up, but command 0 is passed in place of the item's own.
        if ((pButton->style & CVrxPToolbarButton::styleDisabled) != 0)
        {
            ExecuteItemCommand(0, pButton);
            return TRUE;
        }
        return HandleButtonCommand(pButton);
    }
    }
    // Built afresh at each key, as the items and their texts may have changed since the last one.
    CVrxPPopupMenuLayout layout(MeasureItems(), customizeMode != FALSE);
    const int nNext = layout.NextIndex(m_nHot, key, listMode != FALSE);
    if (nNext != m_nHot)
    {
        RaiseMenuItemFocusEvent(*this, nNext);
        // Customising, the keys choose the item the dialog edits.
        if (customizeMode)
            SelectForCustomizing(nNext);
        SetHotIndex(nNext);
        BringIntoView(nNext);
        PromptForItem(*this, nNext);
        UpdateWindow();
    }
    return TRUE;
}

BOOL CVrxPPopupMenuBar::MoveByPage(int nDirection)
{
    // Outside list mode Page Up and Page Down are not used up.
    if (!listMode || rowsPerPage <= 0)
        return FALSE;
    CVrxPPopupMenuLayout layout(MeasureItems(), customizeMode != FALSE);
    const CVrxPPopupMenuLayout::Key key = nDirection < 0 ? CVrxPPopupMenuLayout::keyUp : CVrxPPopupMenuLayout::keyDown;
    pageMove = TRUE;
    int nNext = m_nHot;
    // Each step starts from the last result, so the move follows the same rules as single arrow
    // keys.
    for (int i = 0; i < rowsPerPage; i++)
        nNext = layout.NextIndex(nNext, key, true);
    pageMove = FALSE;
    if (nNext != m_nHot)
    {
        // One event for the page, not one per row.
        RaiseMenuItemFocusEvent(*this, nNext);
        SetHotIndex(nNext);
        BringIntoView(nNext);
        UpdateWindow();
    }
    return TRUE;
}

// A menu cut to the work area scrolls by whole rows to show the item.
void CVrxPPopupMenuBar::BringIntoView(int nIndex)
{
    const CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    // The row height is the divisor below, so zero must not get past here.
    if (pButton == nullptr || m_nRowHeight <= 0)
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    int nRows = 0;
    if (pButton->rect.bottom > rectClient.bottom)
        nRows = (pButton->rect.bottom - rectClient.bottom + m_nRowHeight - 1) / m_nRowHeight;
    else if (pButton->rect.top < rectClient.top)
        nRows = -((rectClient.top - pButton->rect.top + m_nRowHeight - 1) / m_nRowHeight);
    if (nRows == 0)
        return;
    firstVisibleRow = std::max(0, firstVisibleRow + nRows);
    // Moves the items' rectangles to the new first row, which must be done before the popup
    // updates its scroll buttons.
    LayoutButtons();
    if (CVrxPPopupMenu* pPopup = Popup())
        pPopup->UpdateScrollButtons();
}

// Negative scrolls up, positive down, stopping at either end. Returns FALSE when the first row did
// not change.
BOOL CVrxPPopupMenuBar::ScrollRows(int nRows)
{
    if (ButtonCount() == 0 || m_hWnd == NULL)
        return FALSE;
    CRect rectClient;
    GetClientRect(&rectClient);
    const int nFirstBefore = firstVisibleRow;
    // From first row 2, a call with -5 takes two steps and stops at 0; the rest is dropped.
    for (; nRows < 0 && firstVisibleRow > 0; nRows++)
        firstVisibleRow--;
    // The layout is redone after each row because the test reads the last item's rectangle, which
    // moves only then.
    for (; nRows > 0 && ButtonAt(ButtonCount() - 1)->rect.bottom > rectClient.bottom; nRows--)
    {
        firstVisibleRow++;
        LayoutButtons();
    }
    if (firstVisibleRow == nFirstBefore)
        return FALSE;
    // Scrolling up has only changed the row number so far, so the items are placed here.
    LayoutButtons();
    if (CVrxPPopupMenu* pPopup = Popup())
        pPopup->UpdateScrollButtons();
    UpdateWindow();
    return TRUE;
}
