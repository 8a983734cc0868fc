#pragma once

// The library's status bar as the looks see it: a control bar that may keep
// an extended area at its right, drawn apart from the rest.

#include "docking/CVrxPControlBar.h"

class CVrxPStatusBar : public CVrxPControlBar
{
    DECLARE_DYNAMIC(CVrxPStatusBar)
public:
    // Fills *pRect with the extended area in the bar's client coordinates and
    // answers non-zero when the bar has one; an empty rectangle and 0 when not.
    virtual int GetExtendedArea(RECT* pRect) const;
};
