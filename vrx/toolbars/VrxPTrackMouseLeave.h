#pragma once

// Tells a window that the mouse left it, as the platform's leave tracking
// does, by looking at the cursor every 100 ms: WM_MOUSELEAVE is posted once
// the cursor is outside the client area or over another window (a child
// window counts as outside).

#include <windows.h>

// The emulation's own timer: a window's own timers (a menu's open and close
// timers are 1 and 2) are never replaced by it.
constexpr UINT_PTR emulatedLeaveTimer = 0x4C56;

// Nonzero (the timer) when tracking started; FALSE for a record shorter than
// the platform's, a record without TME_LEAVE or a window that is gone. A
// second call for the same window restarts its timer.
UINT_PTR EmulateTrackMouseLeave(const TRACKMOUSEEVENT* pTrack);
