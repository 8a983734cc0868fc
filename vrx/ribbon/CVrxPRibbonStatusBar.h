#pragma once

// The status bar of a frame that has a ribbon: a ribbon bar at the frame's
// foot. The looks tell it from the plain status bar when they paint bar
// backgrounds, separators and the frame's border beside it.

#include "ribbon/CVrxPRibbonBar.h"

class CVrxPRibbonStatusBar : public CVrxPRibbonBar
{
    DECLARE_DYNAMIC(CVrxPRibbonStatusBar)
public:
    // The part of the bar that holds its extended panes, in client
    // coordinates; FALSE when it has none.
    virtual int GetExtendedArea(RECT* pRect) const;
};
