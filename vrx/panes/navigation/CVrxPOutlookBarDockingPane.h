#pragma once

// A wrapper pane for a plain window put into an outlook bar's pages: joined
// with another pane, it makes an outlook bar where a wrapper makes an
// ordinary tab group.

#include "docking/panes/CVrxPDockingCBWrapper.h"

class CVrxPOutlookBarDockingPane : public CVrxPDockingCBWrapper
{
    DECLARE_DYNCREATE(CVrxPOutlookBarDockingPane)
public:
    CVrxPOutlookBarDockingPane();
};
