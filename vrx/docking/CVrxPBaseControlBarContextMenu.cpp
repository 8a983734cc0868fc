/*
 * Opens the list of bars for a click on a bar: the given frame is asked by message and may refuse
 * with 0, then the manager of the bar's own host frame shows the menu.
 */
#include "docking/CVrxPBaseControlBar.h"

#include "docking/CVrxPFrameBarManager.h"
#include "foundation/VrxPMessages.h"

BOOL CVrxPBaseControlBar::ShowBarContextMenu(CWnd* pFrame, int x, int y)
{
    if (pFrame == nullptr || pFrame->GetSafeHwnd() == NULL)
        return FALSE;
    if (x == -1 && y == -1)
    {
        CRect rect;
        GetWindowRect(&rect);
        x = rect.left;
        y = rect.top;
    }
    if (pFrame->SendMessage(VrxTOOLBAR_POPUPMENU, reinterpret_cast<WPARAM>(GetSafeHwnd()), MAKELPARAM(x, y)) == 0)
        return FALSE;
    CVrxPFrameBarManager* pManager = HostBarManager();
    return pManager != nullptr && pManager->ShowBarListMenu(x, y);
}
