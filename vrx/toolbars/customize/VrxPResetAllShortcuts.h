#pragma once

// Asks the user, then gives every table its default shortcuts back and
// tells the frame (when it still exists); FALSE when the user declined.

#include <windows.h>

class CFrameWnd;

BOOL VrxPResetAllShortcuts(CFrameWnd* pFrame);
