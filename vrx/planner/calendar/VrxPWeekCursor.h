#pragma once

#include <windows.h>

// The cursor over a calendar's week numbers: an arrow pointing right, along
// the week row a press there selects. Drawn in code once per process: the
// linker was seen to crash on cursor resources.
HCURSOR VrxPWeekCursor();
