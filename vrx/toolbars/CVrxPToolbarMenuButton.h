#pragma once

// A button that opens a popup menu: every top-level popup of the menu bar
// and every submenu item of a popup. The menu belongs to whoever built it
// (the frame's menu), not to the button; the popup it opened is the
// library's own and forgets the button when either goes first.

#include "toolbars/CVrxPToolbarButton.h"

class CVrxPPopupMenu;
class CVrxPPopupMenuBar;

class CVrxPToolbarMenuButton : public CVrxPToolbarButton
{
    DECLARE_SERIAL(CVrxPToolbarMenuButton)
public:
    static constexpr UINT stateChecked = 0x10000;

    CVrxPToolbarMenuButton();
    CVrxPToolbarMenuButton(UINT nID, HMENU hMenu, int nImage, LPCTSTR lpszText = nullptr);
    ~CVrxPToolbarMenuButton() override;

    void AssignFrom(const CVrxPToolbarButton& other) override;
    // Menus come from the frame each time: the button is not stored.
    BOOL IsDraggable() const override { return FALSE; }
    virtual BOOL IsPopupOpen() const { return popupOpen; }
    BOOL HasTearOffId() const { return tearOffId != 0; }
    // The id of the bar the button's menu tears off into (0: none); the
    // pool counts the ids the buttons hold.
    void AssignTearOffId(UINT nID);
    UINT TearOffId() const { return tearOffId; }
    // A click on this item inside pBar's popup; TRUE when the item acted
    // itself and the menu stays open.
    virtual BOOL HandleMenuItemClick(CVrxPPopupMenuBar* pBar) { return FALSE; }
    // An item of the popup this button opened was chosen; TRUE when the
    // button carried it out and the menu only closes.
    virtual BOOL HandleChosenItem(CVrxPPopupMenuBar* pBar, CVrxPToolbarButton* pItem) { return FALSE; }

    HMENU popupMenu;
    BOOL popupOpen;
    // The popup this button opened while it is open (never copied).
    CVrxPPopupMenu* popup;

private:
    UINT tearOffId = 0;
};
