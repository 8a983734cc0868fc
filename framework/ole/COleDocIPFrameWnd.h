#pragma once

// The in-place frame of a document object: a container that shows whole
// documents in place (a viewer's frame) activates it like any in-place
// frame.

#include "ole/COleIPFrameWnd.h"

class FRAMEWORK_API COleDocIPFrameWnd : public COleIPFrameWnd
{
    DECLARE_DYNCREATE(COleDocIPFrameWnd)
};
