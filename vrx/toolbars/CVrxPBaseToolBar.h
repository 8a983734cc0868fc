#pragma once

// The common base of the library's toolbars: a control bar that repaints
// itself at once when a stretch changed what its buttons have room for.

#include "docking/CVrxPControlBar.h"

class CVrxPBaseToolBar : public CVrxPControlBar
{
    DECLARE_DYNCREATE(CVrxPBaseToolBar)
public:
    // The bar window was moved to its stretched size; nDelta is the change
    // of its length.
    virtual void OnStretchApplied(int nDelta);
    int StretchBy(int nDelta) override;

protected:
    DECLARE_MESSAGE_MAP()
};
