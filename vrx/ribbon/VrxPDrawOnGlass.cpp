/*
 * Holds the single shared flag, which starts out as FALSE.
 */
#include "ribbon/VrxPDrawOnGlass.h"

BOOL VrxPDrawOnGlass = FALSE;
