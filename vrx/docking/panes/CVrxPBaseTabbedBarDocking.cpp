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
    std::vector<CVrxPDockingControlBar*> tabs;
    for (int i = 0; i < GetTabCount(); i++)
    {
        CVrxPDockingControlBar* pTab = dynamic_cast<CVrxPDockingControlBar*>(GetTabBar(i));
        if (pTab == nullptr)
            return FALSE;
        // A tab that left a docked group goes back into that group.
        const CVrxPDockHistory& history = pTab->GetDockHistory();
        if (history.GetContainer(TRUE) == nullptr && history.GetTabbedContainer(TRUE) == nullptr)
            return FALSE;
        tabs.push_back(pTab);
    }
    if (tabs.empty())
        return FALSE;
    ShowWindow(SW_HIDE);
    // From the last tab, as the group was built: a pane goes back after the
    // neighbours its tree still lists.
    for (auto it = tabs.rbegin(); it != tabs.rend(); ++it)
    {
        CVrxPDockingControlBar* pTab = *it;
        CWnd* pSite = pTab->GetDockHistory().GetRecentSlider()->GetParent();
        RemoveTab(pTab);
        pTab->SetCaptionShown(TRUE);
        pTab->SetParent(pSite);
        if (!pTab->DockAtRecentPlace())
            pTab->DockAtFrameSide(pTab->GetDockHistory().recentAlignment, nullptr, 1, 0, -1, FALSE);
    }
    CloseEmptyBar();
    return TRUE;
}
