#pragma once

#include "strings/CRect.h"

#include <windows.h>

// The window whose client coordinates a window's moves are given in: its
// parent for a child, none (the screen) for a top-level window.
HWND VrxPMoveSpaceOf(HWND hWnd);

// Where the window stands, in the coordinates of its moves.
CRect VrxPWindowPlace(HWND hWnd);

// Whether the child window already has the rectangle, in its parent's client
// coordinates. A move to where a window stands changes nothing on the screen,
// yet the system still makes a round of requests and messages of it, and a
// layout run while nothing changed would move every window so.
BOOL VrxPChildStandsAt(HWND hWnd, const RECT& rectInParent);
