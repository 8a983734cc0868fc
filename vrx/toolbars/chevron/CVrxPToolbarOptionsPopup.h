#pragma once

// The popup a chevron opens. Its own items come from the chevron; its
// submenus open as popups of this kind too, and one that holds a toolbar's
// placeholder item is filled with that toolbar's add-or-remove items.

#include "toolbars/CVrxPPopupMenu.h"

class CVrxPToolbarOptionsPopup : public CVrxPPopupMenu
{
    DECLARE_DYNCREATE(CVrxPToolbarOptionsPopup)
public:
    CVrxPToolbarOptionsPopup();
    ~CVrxPToolbarOptionsPopup() override;

    // The toolbar a submenu's only item stands for (the placeholder: command
    // 1, the toolbar's control id as text), or null.
    static CVrxPToolBar* PlaceholderToolBar(HMENU hMenu);

protected:
    BOOL BuildItems() override;
    CVrxPPopupMenu* NewSubmenu() override { return new CVrxPToolbarOptionsPopup; }
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    // The submenu handle the chevron built for this popup.
    HMENU m_hBuiltMenu;
};
