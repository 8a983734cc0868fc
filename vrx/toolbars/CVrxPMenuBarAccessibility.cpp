#include "toolbars/CVrxPMenuBar.h"

#include "foundation/CVrxPGlobals.h"
#include "panes/navigation/CVrxPTasksPane.h"
#include "toolbars/CVrxPToolbarSystemMenuButton.h"

namespace
{
// The kind an object request names for the menu bar.
const int menuBarRequestKind = 1;
} // namespace

void CVrxPMenuBar::NotifyAccessibleFocus()
{
    const int nHot = GetHotIndex();
    if (nHot < 0 || nHot >= ButtonCount())
        return;
    VrxPGlobals().CallOptionalEntry4(EVENT_OBJECT_FOCUS, m_hWnd, OBJID_CLIENT, nHot);
}

LRESULT CVrxPMenuBar::OnGetObject(WPARAM wParam, LPARAM lParam)
{
    CVrxPGlobals& globals = VrxPGlobals();
    if (static_cast<LONG>(lParam) != OBJID_CLIENT || globals.pfnOptional2 == nullptr || GetTopLevelFrame() == nullptr)
        return 0;
    CVrxPAccessibleObjectRequest request = {this, wParam, OBJID_CLIENT, menuBarRequestKind, m_hMenu};
    return globals.CallOptionalEntry2(&request, nullptr);
}

// Accessibility hears that a menu session starts and which menu has the
// focus; the bar then takes the focus as a toolbar does. With no menu open
// the status bar clears and the first menu (after a maximised child's
// icon) is highlighted: the keys move through the menus from there.
void CVrxPMenuBar::OnSetFocus(CWnd* pOldWnd)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    globals.CallOptionalEntry4(EVENT_SYSTEM_MENUSTART, m_hWnd, OBJID_CLIENT, CHILDID_SELF);
    CVrxPToolBar::OnSetFocus(pOldWnd);
    if (FindOpenMenuButton() == nullptr)
    {
        SendPrompt(idleMessageId);
        if (GetHotIndex() < 0)
        {
            const BOOL bIconFirst =
                m_bMdiButtonsShown && dynamic_cast<CVrxPToolbarSystemMenuButton*>(ButtonAt(0)) != nullptr;
            SetHotIndex(NeighbourIndex(bIconFirst ? 0 : -1, 1));
        }
        m_bKeyboardMode = GetHotIndex() >= 0;
    }
    // Told once the menu that takes the keys is highlighted.
    NotifyAccessibleFocus();
}
