#pragma once

// The library frames' context help: while the framework's help mode runs,
// the toolbars hot-track under the help cursor (their mouse hook), so the
// user sees which button a click would explain.

#include "core/Platform.h"

class CFrameWnd;

// The context-help command of a frame whose context-help flag is bRunning:
// set while the command runs; the hook is installed only when the frame
// enters help mode, and removed once help mode has ended.
void VrxPRunContextHelp(CFrameWnd* pFrame, BOOL& bRunning);
// A frame's WinHelp and HtmlHelp with no context while its command runs
// start the command again: TRUE when they did.
BOOL VrxPContextHelpInstead(CFrameWnd* pFrame, BOOL& bRunning, DWORD_PTR dwData);
