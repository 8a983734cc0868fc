// A tab group switched to auto-hide: its panes hide one by one at the
// group's side, their buttons forming one group on the strip.

#include "docking/panes/CVrxPBaseTabbedBar.h"

#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"

#include <vector>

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
    CVrxPDockingControlBar* pActive = nullptr;
    for (int i = 0; i < GetTabCount(); i++)
    {
        CVrxPDockingControlBar* pTab = dynamic_cast<CVrxPDockingControlBar*>(GetTabBar(i));
        if (pTab == nullptr || !IsTabVisible(i))
            continue;
        tabs.push_back(pTab);
        if (i == GetActiveTab())
            pActive = pTab;
    }
    if (tabs.empty())
        return FALSE;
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
        AddBarAsTab(pTab, TRUE, FALSE, TRUE);
    }
    for (int i = 0; i < GetTabCount(); i++)
        if (IsTabVisible(i))
        {
            ShowPane(TRUE);
            break;
        }
    if (hidden.empty())
        return FALSE;
    CVrxPAutoHideDockBar* pStrip = pManager->AutoHideBarFor(dwSide);
    if (pActive == nullptr || pActive->IsAutoHideMode() == FALSE)
        pActive = hidden.back();
    for (size_t i = 0; i < hidden.size(); i++)
    {
        CVrxPAutoHideToolBar* pToolBar = pStrip->ToolBarOf(hidden[i]);
        pToolBar->firstInGroup = i == 0;
        pToolBar->lastInGroup = i + 1 == hidden.size();
        pToolBar->CVrxPControlBar::SetActiveInGroup(hidden[i] == pActive);
    }
    pStrip->AdjustLayout(CRect());
    return TRUE;
}
