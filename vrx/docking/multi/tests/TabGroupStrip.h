#pragma once

// Where a tab group's tab strip lies on the screen, for the tests that drop
// panes on it.

#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "panes/CVrxPBaseTabWnd.h"

// Empty when the group has no strip.
inline CRect StripOnScreen(const CVrxPBaseTabbedBar& group)
{
    const CVrxPBaseTabWnd* pTabs = dynamic_cast<const CVrxPBaseTabWnd*>(group.GetTabWindow());
    if (pTabs == nullptr)
        return CRect();
    CRect strip = pTabs->tabArea;
    pTabs->ClientToScreen(&strip);
    return strip;
}
