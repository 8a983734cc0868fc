#pragma once

// An item of a toolbar's add-or-remove-buttons submenu: it stands for one
// button of the quick-customise target toolbar (or for one of its original
// items while that button is not on the bar) and shows or hides it, brings
// it back, or resets the bar. The menu stays open while the user picks.

#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/VrxPToolBarResources.h"

#include <set>

class CVrxPPopupMenu;
class CVrxPPopupMenuBar;
class CVrxPToolBar;

class CVrxPCustomizeMenuButton : public CVrxPToolbarMenuButton
{
    DECLARE_SERIAL(CVrxPCustomizeMenuButton)
public:
    // The bound index of the "&Reset Toolbar" item, also its string.
    static constexpr int resetIndex = VrxPIdsResetToolbar;

    CVrxPCustomizeMenuButton();
    CVrxPCustomizeMenuButton(UINT nID, HMENU hMenu, int nImage, LPCTSTR lpszText, BOOL bUserImage);

    void AssignFrom(const CVrxPToolbarButton& other) override;
    // The item's state for the target toolbar's button at nIndex (on the
    // bar, or among its original items).
    void BindToToolbarButton(int nIndex, BOOL bOnBar, BOOL bSeparatorAfter);
    BOOL HandleMenuItemClick(CVrxPPopupMenuBar* pBar) override;
    // Checked while its button shows and enabled unless it may not act,
    // whatever the frame says of the command.
    BOOL FollowsCommandState() const override { return FALSE; }
    // A column of its own holds the check mark, left of the menu item's
    // image and text, so that a button's image still shows beside it.
    void DrawAsMenuItem(CDC* pDC, const CRect& rect, BOOL bCustomize, BOOL bHighlighted, BOOL bGreyDisabled,
                        BOOL bNoHighlight) override;
    // The check mark in rect, framed as a pressed button unless the look
    // leaves that out; FALSE for an item that is not checked.
    virtual BOOL DrawCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted);
    // The check column's place at the left of an item's rectangle.
    static CRect CheckBoxRect(const CRect& rectItem);
    // The check column widens the row.
    int ExtraItemWidth() const override;
    // What an item for the button shows: the button's text without its
    // shortcut, or the command's own name for it.
    static CString ItemText(const CVrxPToolbarButton& button);
    // An unbound item standing for button: its command, the image nImage
    // and its text. A locked bar's image numbers the bar's own strip, which
    // no command shares, so the item keeps it to itself.
    static CVrxPCustomizeMenuButton* NewItemFor(const CVrxPToolbarButton& button, int nImage, BOOL bLocked);
    // The target's original items that are not on it, each at its original
    // place in the popup (appended when the popup is shorter).
    static void FillQuickCustomizeMenu(CVrxPPopupMenu* pPopup);
    static CVrxPToolBar* TargetToolBar() { return target; }
    static void SetTargetToolBar(CVrxPToolBar* pBar) { target = pBar; }
    // A toolbar going away stops being the target.
    static void ForgetToolBar(const CVrxPToolBar* pBar);

    int boundIndex;
    BOOL checked;
    BOOL onBar;
    BOOL separatorAfter;
    BOOL enabled;
    // The item puts the target toolbar and its sibling on one row, or on two.
    BOOL siblingRowsItem;
    // The command of items that run none (the reset and sibling rows items,
    // a button without a command): no command update reaches it and its
    // prompt is the idle one.
    static constexpr UINT noCommand = static_cast<UINT>(-20);
    // The commands of the target's buttons when its list was filled.
    static std::set<UINT> presentCommands;

private:
    // An original item is on the target when a present command is its own,
    // one its drop-down toolbar offers or one of its menu's items: a
    // drop-down or menu button shows the command last chosen from it.
    static BOOL IsOnTargetAlready(const CVrxPToolbarButton& original);
    // The popup draws the check mark and the greyed text from the style.
    void ShowState();
    void ShowShortcut();
    // The target toolbar shows its changed buttons at once, under the open
    // menus of pBar's chain.
    static void RelayoutTarget(CVrxPPopupMenuBar* pBar);
    // A button came in at nInserted: items bound after it move up by one.
    static void ShiftBoundIndexes(CVrxPPopupMenuBar* pBar, const CVrxPCustomizeMenuButton* pExcept, int nInserted);

    static CVrxPToolBar* target;
};
