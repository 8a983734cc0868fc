#pragma once

// What the caption-button tooltips of panes and floating frames share.

#include <windows.h>

// The mouse and key messages a caption's tooltip is told of before they
// are handled.
BOOL VrxPIsCaptionTipEvent(UINT message);
// Answers a tooltip's text request (the WM_NOTIFY lParam) with the string
// resource; FALSE, nothing answered, when it cannot be loaded.
BOOL VrxPSupplyCaptionTipText(LPARAM lParam, UINT nString);
