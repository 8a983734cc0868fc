/*
 * Supplies the run-time class data for creating this in-place frame dynamically.
 */
#include "docking/ole/CVrxPOleIPFrameWnd.h"

IMPLEMENT_DYNCREATE(CVrxPOleIPFrameWnd, COleIPFrameWnd)
