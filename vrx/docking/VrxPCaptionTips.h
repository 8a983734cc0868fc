#pragma once

// What the caption-button tooltips of panes and floating frames share.

#include <windows.h>

// Answers a tooltip's text request (the WM_NOTIFY lParam) with the string
// resource; FALSE, nothing answered, when it cannot be loaded.
BOOL VrxPSupplyCaptionTipText(LPARAM lParam, UINT nString);
