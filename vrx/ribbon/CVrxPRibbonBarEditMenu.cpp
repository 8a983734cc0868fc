// The context menu of an edit element's box.

#include "ribbon/CVrxPRibbonBar.h"

#include "foundation/CVrxPContextMenuManager.h"
#include "ribbon/VrxPRibbonResources.h"

void CVrxPRibbonBar::ShowEditContextMenu(CWnd* pEdit, CPoint point)
{
    struct Item
    {
        UINT nString;
        UINT nMessage;
    };
    static const Item items[] = {{IDS_VRXP_RIBBON_EDIT_CUT, WM_CUT},
                                 {IDS_VRXP_RIBBON_EDIT_COPY, WM_COPY},
                                 {IDS_VRXP_RIBBON_EDIT_PASTE, WM_PASTE}};
    CVrxPContextMenuManager* pManager = CVrxPContextMenuManager::Instance();
    if (pManager == nullptr || pEdit == nullptr)
        return;
    HMENU hMenu = ::CreatePopupMenu();
    for (UINT i = 0; i < sizeof(items) / sizeof(items[0]); ++i)
    {
        CString strText;
        strText.LoadString(items[i].nString);
        ::AppendMenu(hMenu, MF_STRING, i + 1, strText);
    }
    const HWND hEdit = pEdit->GetSafeHwnd();
    const UINT nChosen = pManager->TrackPopup(hMenu, point.x, point.y, pEdit, FALSE);
    ::DestroyMenu(hMenu);
    // The box may have gone while the menu was up.
    if (nChosen >= 1 && nChosen <= sizeof(items) / sizeof(items[0]) && ::IsWindow(hEdit))
        ::SendMessage(hEdit, items[nChosen - 1].nMessage, 0, 0);
}
