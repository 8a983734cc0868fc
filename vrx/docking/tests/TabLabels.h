#pragma once

// The labels of a tab window's tabs, in their order: what the MDI and
// document tests compare.

#include "panes/CVrxPBaseTabWnd.h"

#include <string>
#include <vector>

inline std::vector<std::string> TabLabels(const CVrxPBaseTabWnd& tabs)
{
    std::vector<std::string> labels;
    for (int i = 0; i < tabs.CountTabs(); i++)
    {
        CString label;
        tabs.TabLabelAt(i, label);
        labels.emplace_back(static_cast<LPCTSTR>(label));
    }
    return labels;
}
