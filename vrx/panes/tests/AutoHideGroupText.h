#pragma once

// Auto-hide groups as text, for the group tests: a strip's toolbars, and
// the tab group a pane is in.

#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"

#include <string>

// Each toolbar's pane title, then f, l and a for its first, last and
// active group flags, e.g. "Alpha:f Beta:a Gamma:l".
inline std::string StripMembers(const CVrxPAutoHideDockBar* pStrip)
{
    if (pStrip == nullptr)
        return "no strip";
    std::string text;
    for (int i = 0; i < pStrip->GetToolBarCount(); i++)
    {
        const CVrxPAutoHideToolBar* pToolBar = pStrip->GetToolBar(i);
        CString title;
        pToolBar->GetFirstPane()->GetWindowText(title);
        text += (i > 0 ? " " : "") + std::string(title) + ":" + (pToolBar->firstInGroup ? "f" : "") +
                (pToolBar->lastInGroup ? "l" : "") + (pToolBar->activeInGroup ? "a" : "");
    }
    return text;
}

// The titles of the tabs of the pane's tab group in tab order, the shown
// one starred, e.g. "Alpha Beta* Gamma".
inline std::string TabTitles(const CVrxPDockingControlBar& pane)
{
    const CVrxPBaseTabbedBar* pTabbed = pane.GetTabbedBar();
    if (pTabbed == nullptr)
        return "no group";
    std::string text;
    for (int i = 0; i < pTabbed->GetTabCount(); i++)
    {
        CString title;
        pTabbed->GetTabBar(i)->GetWindowText(title);
        text += (i > 0 ? " " : "") + std::string(title) + (i == pTabbed->GetActiveTab() ? "*" : "");
    }
    return text;
}
