#pragma once

// The library's in-place frame: its own docked bars are laid out by its
// bar manager, and the view takes the rest.

#include "docking/ole/CVrxPOleInPlaceFrame.h"
#include "ole/COleIPFrameWnd.h"

class CVrxPOleIPFrameWnd : public CVrxPOleInPlaceFrame<COleIPFrameWnd>
{
    DECLARE_DYNCREATE(CVrxPOleIPFrameWnd)
public:
    void RecalcLayout(BOOL bNotify = TRUE) override { LayoutFrame(bNotify, TRUE); }
};
