#pragma once

// The library's in-place frame of a document object: the framework lays
// out the frame; only a print preview is placed by the bar manager.

#include "docking/ole/CVrxPOleInPlaceFrame.h"
#include "ole/COleDocIPFrameWnd.h"

class CVrxPOleDocIPFrameWnd : public CVrxPOleInPlaceFrame<COleDocIPFrameWnd>
{
    DECLARE_DYNCREATE(CVrxPOleDocIPFrameWnd)
public:
    void RecalcLayout(BOOL bNotify = TRUE) override { LayoutFrame(bNotify, FALSE); }
};
