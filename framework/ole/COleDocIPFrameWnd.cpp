/*
 * Makes the document object's frame creatable through its runtime class.
 */
#include "ole/COleDocIPFrameWnd.h"

IMPLEMENT_DYNCREATE(COleDocIPFrameWnd, COleIPFrameWnd)
