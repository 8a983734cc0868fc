// A tab group switched to auto-hide: its panes hide one by one at the
// group's side, their buttons forming one group on the strip.

#include "docking/panes/CVrxPBaseTabbedBar.h"

#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "panes/CVrxPBaseTabWnd.h"

#include <algorithm>
#include <vector>

namespace
{
// A tab taken back goes where it stood among the tabs still there, order
// being the tabs as they stood.
void PutTabBack(CVrxPBaseTabWnd& tabs, const CWnd* pTab, const std::vector<CWnd*>& order)
{
    int nPlace = 0;
    for (auto it = order.begin(); it != order.end() && *it != pTab; ++it)
        if (tabs.TabIndexFromHwnd((*it)->GetSafeHwnd()) >= 0)
            ++nPlace;
    const int nNow = tabs.TabIndexFromHwnd(pTab->GetSafeHwnd());
    if (nNow >= 0 && nNow != nPlace)
        tabs.MoveTabTo(nNow, nPlace);
}
} // namespace

BOOL CVrxPBaseTabbedBar::SwitchAutoHide(BOOL bOn, BOOL bAnimate)
{
    if (!bOn || IsAutoHideMode())
        return CVrxPDockingControlBar::SwitchAutoHide(bOn, bAnimate);
    CWnd* pSite = GetParent();
    CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(pSite);
    const DWORD dwSide = GetDockSide();
    if (IsFloating() || !IsDocked() || !CanAutoHide() || pManager == nullptr ||
        pManager->AutoHideBarFor(dwSide) == nullptr)
        return FALSE;
    std::vector<CVrxPDockingControlBar*> tabs;
    std::vector<CWnd*> order;
    CVrxPDockingControlBar* pActive = nullptr;
    for (int i = 0; i < GetTabCount(); i++)
    {
        order.push_back(GetTabBar(i));
        CVrxPDockingControlBar* pTab = dynamic_cast<CVrxPDockingControlBar*>(GetTabBar(i));
        if (pTab == nullptr || !IsTabVisible(i) || !IsTabDetachable(i))
            continue;
        tabs.push_back(pTab);
        if (i == GetActiveTab())
            pActive = pTab;
    }
    // No shown tab may go on its own: the group auto-hides whole, when it
    // shows at all.
    int nFirst = -1;
    if (tabs.empty())
        return GetFirstVisibleTab(nFirst) != nullptr && CVrxPDockingControlBar::SwitchAutoHide(TRUE, bAnimate);
    const int nHeight = GetHeight();
    ShowPane(FALSE);
    std::vector<CVrxPDockingControlBar*> hidden;
    for (CVrxPDockingControlBar* pTab : tabs)
    {
        RemoveTab(pTab);
        pTab->SetCaptionShown(TRUE);
        pTab->SetParent(pSite);
        pTab->SetAlignment(dwSide);
        pTab->SetHeight(nHeight);
        pTab->RememberRecentTabbedBar(this);
        if (pTab->SwitchAutoHide(TRUE, bAnimate && pTab == pActive))
        {
            hidden.push_back(pTab);
            continue;
        }
        // Only tabs that may leave were sent: it comes back as one, at its
        // place.
        if (AddBarAsTab(pTab, TRUE, FALSE, TRUE))
            if (CVrxPBaseTabWnd* pTabs = dynamic_cast<CVrxPBaseTabWnd*>(GetTabWindow()))
                PutTabBack(*pTabs, pTab, order);
    }
    if (!hidden.empty())
        GroupAutoHideButtons(*pManager->AutoHideBarFor(dwSide), hidden, pActive);
    CWnd* pFirst = GetFirstVisibleTab(nFirst);
    if (pFirst == nullptr)
        return !hidden.empty();
    if (GetActiveTab() < 0)
        ShowTab(pFirst, TRUE);
    SyncLayoutRect();
    ShowPane(TRUE);
    return CVrxPDockingControlBar::SwitchAutoHide(TRUE, bAnimate) || !hidden.empty();
}

void CVrxPBaseTabbedBar::GroupAutoHideButtons(CVrxPAutoHideDockBar& strip,
                                              const std::vector<CVrxPDockingControlBar*>& hidden,
                                              CVrxPDockingControlBar* pActive)
{
    if (pActive == nullptr || pActive->IsAutoHideMode() == FALSE)
        pActive = hidden.back();
    for (size_t i = 0; i < hidden.size(); i++)
    {
        CVrxPAutoHideToolBar* pToolBar = strip.ToolBarOf(hidden[i]);
        pToolBar->firstInGroup = i == 0;
        pToolBar->lastInGroup = i + 1 == hidden.size();
        pToolBar->CVrxPControlBar::SetActiveInGroup(hidden[i] == pActive);
    }
    strip.AdjustLayout(CRect());
}
