#pragma once

#include <windows.h>

// The cursor over a calendar's week numbers: an arrow pointing right, along
// the week row a press there selects. Loaded once per process from the
// library's resources; null when they lack it.
HCURSOR VrxPWeekCursor();
