#pragma once

#include "core/Platform.h"

// Set by a ribbon element for the length of one paint on a glass caption:
// texts and shapes then go through the looks' glass-safe drawing.
extern BOOL VrxPDrawOnGlass;
