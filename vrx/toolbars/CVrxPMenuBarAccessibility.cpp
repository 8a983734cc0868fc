#include "toolbars/CVrxPMenuBar.h"

#include "foundation/CVrxPGlobals.h"
#include "panes/navigation/CVrxPTasksPane.h"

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
// focus; the bar then takes the focus as a toolbar does.
void CVrxPMenuBar::OnSetFocus(CWnd* pOldWnd)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    globals.CallOptionalEntry4(EVENT_SYSTEM_MENUSTART, m_hWnd, OBJID_CLIENT, CHILDID_SELF);
    NotifyAccessibleFocus();
    CVrxPToolBar::OnSetFocus(pOldWnd);
}
