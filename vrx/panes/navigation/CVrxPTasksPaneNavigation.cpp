// The tasks pane's page menu and its floating frame.

#include "panes/navigation/CVrxPTasksPane.h"

#include "docking/CVrxPMiniFrameTitleMenuButton.h"
#include "panes/navigation/CVrxPTaskPaneMiniFrameWnd.h"
#include "toolbars/CVrxPPopupMenuBar.h"

HMENU CVrxPTasksPane::BuildPageMenu() const
{
    const HMENU hMenu = ::CreatePopupMenu();
    if (hMenu == NULL)
        return NULL;
    for (const CString& name : pageNames)
        ::AppendMenu(hMenu, MF_STRING, idOtherPanes, name);
    ::CheckMenuItem(hMenu, static_cast<UINT>(CurrentPage()), MF_BYPOSITION | MF_CHECKED);
    return hMenu;
}

// Every item sends the same command: the popup's chosen index names the
// page. A choice left from an earlier popup is never taken for this one.
void CVrxPTasksPane::ShowOtherPanesMenu(CVrxPMiniFrameTitleMenuButton* pButton, CWnd* pOwner)
{
    if (pButton == nullptr)
        return;
    const HMENU hMenu = BuildPageMenu();
    if (hMenu == NULL)
        return;
    CVrxPPopupMenuBar::lastChosenIndex = -1;
    pButton->ShowMenu(hMenu, pOwner);
    ::DestroyMenu(hMenu);
    const int nPage = CVrxPPopupMenuBar::lastChosenIndex;
    CVrxPPopupMenuBar::lastChosenIndex = -1;
    if (pButton->chosenCommand != 0 && nPage >= 0)
        ShowPage(nPage);
}

CRuntimeClass* CVrxPTasksPane::FloatingFrameClass() const
{
    return RUNTIME_CLASS(CVrxPTaskPaneMiniFrameWnd);
}
