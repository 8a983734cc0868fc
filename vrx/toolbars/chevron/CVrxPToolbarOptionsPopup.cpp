/*
 * Builds the menu a chevron opens and finds the toolbar that a submenu's placeholder stands for.
 * The top popup marks itself and lets its chevron fill it, keeping the menu handle it gets back
 * until its own destructor. Submenus, and popups opened by something else, take the base class's
 * items. When the window goes, the chevron hears of it before the base class does.
 */
#include "toolbars/chevron/CVrxPToolbarOptionsPopup.h"

#include "foundation/VrxPLibrary.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/chevron/CCustomizeButton.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CVrxPToolbarOptionsPopup, CVrxPPopupMenu)

BEGIN_MESSAGE_MAP(CVrxPToolbarOptionsPopup, CVrxPPopupMenu)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CVrxPToolbarOptionsPopup::CVrxPToolbarOptionsPopup() : m_hBuiltMenu(NULL)
{
}

CVrxPToolbarOptionsPopup::~CVrxPToolbarOptionsPopup()
{
    if (m_hBuiltMenu != NULL)
        ::DestroyMenu(m_hBuiltMenu);
}

CVrxPToolBar* CVrxPToolbarOptionsPopup::PlaceholderToolBar(HMENU hMenu)
{
    if (hMenu == NULL || ::GetMenuItemCount(hMenu) != 1 ||
        ::GetMenuItemID(hMenu, 0) != CCustomizeButton::placeholderCommand)
        return nullptr;
    char text[16] = {};
    if (::GetMenuString(hMenu, 0, text, sizeof(text), MF_BYPOSITION) <= 0)
        return nullptr;
    char* pEnd = nullptr;
    // The whole text must be a decimal number: "120" looks for control id 120, while "120a" gives
    // null.
    const long nId = std::strtol(text, &pEnd, 10);
    if (pEnd == text || *pEnd != '\0')
        return nullptr;
    CObList& all = VrxPAllToolBars();
    for (POSITION pos = all.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(all.GetNext(pos));
        // A bar without a window or without a chevron is passed over even if its id matches; the
        // first match wins.
        if (pBar->GetSafeHwnd() != NULL && pBar->GetDlgCtrlID() == nId && pBar->GetCustomizeButton() != nullptr)
            return pBar;
    }
    return nullptr;
}

// A submenu holding a toolbar's placeholder is filled by the frame when it
// is announced.
BOOL CVrxPToolbarOptionsPopup::BuildItems()
{
    if (FindOwnerPopup() == nullptr)
        toolbarOptionsMark = TRUE;
    // Opened by a floating frame's menu button, it shows the menu it was
    // given.
    CCustomizeButton* pChevron = dynamic_cast<CCustomizeButton*>(openingButton);
    if (FindOwnerPopup() == nullptr && pChevron != nullptr)
        return pChevron->FillOptionsMenu(this, &m_hBuiltMenu);
    return CVrxPPopupMenu::BuildItems();
}

void CVrxPToolbarOptionsPopup::OnDestroy()
{
    if (CCustomizeButton* pChevron = dynamic_cast<CCustomizeButton*>(openingButton))
        pChevron->OnPopupClosing();
    CVrxPPopupMenu::OnDestroy();
}
