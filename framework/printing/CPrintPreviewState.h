#pragma once

// What a frame puts aside while it shows a print preview, to take back when
// the preview ends: its menu and accelerators, the control bars it hid
// (bit i: the bar AFX_IDW_CONTROLBAR_FIRST + i; the message bar stays in
// view for the page text) and the window that had the
// focus. Its main pane waits under nIDMainPane meanwhile.

#include "core/Platform.h"

struct CPrintPreviewState
{
    UINT nIDMainPane = 0;
    HMENU hMenu = NULL;
    DWORD dwStates = 0;
    HWND hWndFocus = NULL;
    HACCEL hAccelTable = NULL;
};
