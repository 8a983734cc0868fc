#pragma once

// An auto-hide strip's toolbars as text, for the group tests: each
// toolbar's pane title, then f, l and a for its first, last and active
// group flags, e.g. "Alpha:f Beta:a Gamma:l".

#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/CVrxPDockingControlBar.h"

#include <string>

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
