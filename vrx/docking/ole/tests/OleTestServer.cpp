/*
 * Defines the runtime class data that lets the view and both frames be created from their
 * RUNTIME_CLASS.
 */
#include "OleTestServer.h"

IMPLEMENT_DYNCREATE(InPlaceView, CView)
IMPLEMENT_DYNCREATE(IPServerFrame, CVrxPOleIPFrameWnd)
IMPLEMENT_DYNCREATE(DocIPServerFrame, CVrxPOleDocIPFrameWnd)
