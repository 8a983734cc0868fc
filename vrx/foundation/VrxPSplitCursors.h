#pragma once

// The framework's split-bar cursors, one handle each for the whole program:
// the library's resource, else the system's sizing cursor. Loaded on first
// use into the global data. Horizontal drags left and right, vertical up
// and down.

#include <windows.h>

HCURSOR VrxPSplitCursorHorz();
HCURSOR VrxPSplitCursorVert();
