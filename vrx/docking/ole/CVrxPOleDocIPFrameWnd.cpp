/*
 * Supplies the run-time class data that lets the framework create this document-object frame
 * dynamically.
 */
#include "docking/ole/CVrxPOleDocIPFrameWnd.h"

IMPLEMENT_DYNCREATE(CVrxPOleDocIPFrameWnd, COleDocIPFrameWnd)
