#pragma once

#include "docking/mdi/CVrxPMDIFrameWnd.h"

// A library MDI frame that a test owns: it does not delete itself when its
// window goes.
class OwnedFrame : public CVrxPMDIFrameWnd
{
protected:
    void PostNcDestroy() override {}
};
