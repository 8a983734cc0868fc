#pragma once
#include <windows.h>

// Asks the desktop for a leave message (WM_MOUSELEAVE, or WM_NCMOUSELEAVE
// with TME_NONCLIENT) when the pointer leaves the window. The desktop
// tracks one window a thread and drops the one tracked before without a
// word: that window is told of its leave here, or it would stay hot.
inline BOOL VrxPTrackPointerLeave(HWND hWnd, DWORD dwFlags = TME_LEAVE)
{
    TRACKMOUSEEVENT before = {sizeof(before), TME_QUERY, NULL, 0};
    const BOOL bQueried = ::TrackMouseEvent(&before);
    TRACKMOUSEEVENT track = {sizeof(track), dwFlags, hWnd, 0};
    const BOOL bTracking = ::TrackMouseEvent(&track);
    if (bQueried && bTracking && before.hwndTrack != NULL && before.hwndTrack != hWnd &&
        (before.dwFlags & TME_LEAVE) != 0)
    {
        ::PostMessage(before.hwndTrack, (before.dwFlags & TME_NONCLIENT) != 0 ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
    }
    return bTracking;
}
