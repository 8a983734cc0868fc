#pragma once

#include <windows.h>

// Whether the child window already has the rectangle, in its parent's client
// coordinates. A move to where a window stands changes nothing on the screen,
// yet the system still makes a round of requests and messages of it, and a
// layout run while nothing changed would move every window so.
BOOL VrxPChildStandsAt(HWND hWnd, const RECT& rectInParent);
