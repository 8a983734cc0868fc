#include "docking/CVrxPDockHistory.h"
#include "docking/containers/CVrxPBarContainer.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"

#include <vector>

void CVrxPBaseTabbedBar::DockPane()
{
    if (!DockTabsAtRecentPlaces())
        CVrxPDockingControlBar::DockPane();
}

BOOL CVrxPBaseTabbedBar::DockTabsAtRecentPlaces()
{
    if (!IsFloating() || GetDockHistory().GetContainer(TRUE) != nullptr)
        return FALSE;
    std::vector<CVrxPDockingControlBar*> leaving;
    for (int i = 0; i < GetTabCount(); i++)
    {
        CVrxPDockingControlBar* pTab = dynamic_cast<CVrxPDockingControlBar*>(GetTabBar(i));
        if (pTab == nullptr || !IsTabDetachable(i))
            continue;
        // A tab that left a docked group goes back into that group.
        const CVrxPDockHistory& history = pTab->GetDockHistory();
        if (history.GetContainer(TRUE) == nullptr && history.GetTabbedContainer(TRUE) == nullptr)
            return FALSE;
        // A tab the user closed stays closed, in the group.
        if (IsTabVisible(i))
            leaving.push_back(pTab);
    }
    if (leaving.empty())
        return FALSE;
    ShowPane(FALSE);
    // From the last tab, as the group was built: a pane goes back after the
    // neighbours its tree still lists.
    for (auto it = leaving.rbegin(); it != leaving.rend(); ++it)
    {
        CVrxPDockingControlBar* pTab = *it;
        CWnd* pSite = pTab->GetDockHistory().GetRecentSlider()->GetParent();
        RemoveTab(pTab);
        pTab->SetCaptionShown(TRUE);
        pTab->SetParent(pSite);
        if (!pTab->DockAtRecentPlace())
            pTab->DockAtFrameSide(pTab->GetDockHistory().recentAlignment, nullptr, 1, 0, -1, FALSE);
    }
    if (GetTabCount() == 0)
    {
        CloseEmptyBar();
        return TRUE;
    }
    // The tabs that stayed keep the group hidden while none of them shows;
    // else it shows and docks back with them.
    int nFirst = -1;
    CWnd* pFirst = GetFirstVisibleTab(nFirst);
    if (pFirst == nullptr)
        return TRUE;
    if (GetActiveTab() < 0)
        ShowTab(pFirst, TRUE);
    SyncLayoutRect();
    ShowPane(TRUE);
    CVrxPDockingControlBar::DockPane();
    return TRUE;
}
