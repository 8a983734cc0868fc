// The process-wide map of the bars that float, by control id.

#include "docking/CVrxPMiniFrameWnd.h"

#include "collections/CObList.h"
#include "docking/CVrxPBaseControlBar.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"

#include <algorithm>
#include <map>
#include <vector>

namespace
{
std::map<UINT, HWND>& FloatingBars()
{
    static std::map<UINT, HWND> bars;
    return bars;
}

// Tab groups the docking made float without an id of their own: each
// stands in the map for the tabs it holds at the time of the question, so
// that a tab joined after the group floated is found too.
std::vector<HWND>& FloatingGroups()
{
    static std::vector<HWND> groups;
    return groups;
}

// An entry stands while its bar floats: a window destroyed while it
// floated is no bar any more (its handle may since name another window),
// and a bar that left its floating frame by a way that did not take it out
// lies in no floating frame.
BOOL IsFloatingWindow(HWND hWnd)
{
    return dynamic_cast<CVrxPMiniFrameWnd*>(CWnd::FromHandlePermanent(::GetAncestor(hWnd, GA_ROOT))) != nullptr;
}

CVrxPBaseControlBar* LiveBar(UINT nId, HWND hWnd)
{
    CVrxPBaseControlBar* pBar = dynamic_cast<CVrxPBaseControlBar*>(CWnd::FromHandlePermanent(hWnd));
    return pBar != nullptr && static_cast<UINT>(pBar->GetDlgCtrlID()) == nId && IsFloatingWindow(hWnd) ? pBar
                                                                                                       : nullptr;
}

CVrxPBaseTabbedBar* LiveGroup(HWND hWnd)
{
    CVrxPBaseTabbedBar* pGroup = dynamic_cast<CVrxPBaseTabbedBar*>(CWnd::FromHandlePermanent(hWnd));
    return pGroup != nullptr && pGroup->GetDlgCtrlID() == -1 && IsFloatingWindow(hWnd) ? pGroup : nullptr;
}

// The groups that still float; the others leave the list.
std::vector<CVrxPBaseTabbedBar*> LiveGroups()
{
    std::vector<CVrxPBaseTabbedBar*> live;
    std::vector<HWND>& groups = FloatingGroups();
    groups.erase(std::remove_if(groups.begin(), groups.end(),
                                [&live](HWND hWnd) {
                                    CVrxPBaseTabbedBar* pGroup = LiveGroup(hWnd);
                                    if (pGroup != nullptr)
                                        live.push_back(pGroup);
                                    return pGroup == nullptr;
                                }),
                 groups.end());
    return live;
}

void AddTabs(const CVrxPBaseTabbedBar& group, CObList& list, CRuntimeClass* pClass)
{
    for (int i = 0; i < group.GetTabCount(); i++)
        if (CWnd* pTab = group.GetTabBar(i); pTab != nullptr && (pClass == nullptr || pTab->IsKindOf(pClass)))
            list.AddTail(pTab);
}
} // namespace

BOOL CVrxPMiniFrameWnd::RegisterFloatingBar(CWnd* pBar, BOOL bAdd)
{
    if (pBar == nullptr || pBar->GetSafeHwnd() == NULL)
        return FALSE;
    const HWND hWnd = pBar->GetSafeHwnd();
    if (pBar->GetDlgCtrlID() != -1)
    {
        const UINT nId = static_cast<UINT>(pBar->GetDlgCtrlID());
        if (bAdd)
            FloatingBars()[nId] = hWnd;
        else if (auto it = FloatingBars().find(nId); it != FloatingBars().end() && it->second == hWnd)
            FloatingBars().erase(it);
        return TRUE;
    }
    if (dynamic_cast<const CVrxPBaseTabbedBar*>(pBar) == nullptr)
        return FALSE;
    std::vector<HWND>& groups = FloatingGroups();
    groups.erase(std::remove(groups.begin(), groups.end(), hWnd), groups.end());
    if (bAdd)
        groups.push_back(hWnd);
    return TRUE;
}

CVrxPBaseControlBar* CVrxPMiniFrameWnd::FindFloatingBarById(UINT nId)
{
    if (const auto it = FloatingBars().find(nId); it != FloatingBars().end())
    {
        if (CVrxPBaseControlBar* pBar = LiveBar(nId, it->second))
            return pBar;
        FloatingBars().erase(it);
    }
    for (const CVrxPBaseTabbedBar* pGroup : LiveGroups())
        for (int i = 0; i < pGroup->GetTabCount(); i++)
        {
            CVrxPBaseControlBar* pTab = dynamic_cast<CVrxPBaseControlBar*>(pGroup->GetTabBar(i));
            if (pTab != nullptr && static_cast<UINT>(pTab->GetDlgCtrlID()) == nId)
                return pTab;
        }
    return nullptr;
}

void CVrxPMiniFrameWnd::CollectFloatingBars(CObList& list, CRuntimeClass* pClass, BOOL bExpandTabbedBars)
{
    for (auto it = FloatingBars().begin(); it != FloatingBars().end();)
    {
        CVrxPBaseControlBar* pBar = LiveBar(it->first, it->second);
        if (pBar == nullptr)
        {
            it = FloatingBars().erase(it);
            continue;
        }
        ++it;
        const CVrxPBaseTabbedBar* pGroup = dynamic_cast<const CVrxPBaseTabbedBar*>(pBar);
        if (bExpandTabbedBars && pGroup != nullptr)
            AddTabs(*pGroup, list, pClass);
        else if (pClass == nullptr || pBar->IsKindOf(pClass))
            list.AddTail(pBar);
    }
    for (const CVrxPBaseTabbedBar* pGroup : LiveGroups())
        AddTabs(*pGroup, list, pClass);
}
