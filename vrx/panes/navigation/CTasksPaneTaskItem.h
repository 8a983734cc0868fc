#pragma once

// One task of a tasks pane group: a command link, a label (no command), a
// separator or a child window the pane places and shows.

#include "core/CObject.h"
#include "strings/CRect.h"
#include "strings/CString.h"

class CTasksPaneGroupItem;

class CTasksPaneTaskItem : public CObject
{
public:
    BOOL HasCommand() const { return commandId != 0; }

    CTasksPaneGroupItem* group = nullptr;
    CRect rect;
    BOOL separator = FALSE;
    int image = -1;
    UINT commandId = 0;
    // Handed to the pane's ExecuteTask with the command.
    DWORD userData = 0;
    BOOL enabled = TRUE;
    BOOL visible = TRUE;
    // A label drawn in the bold font.
    BOOL bold = FALSE;
    CString text;
    // -1: the window text colour.
    COLORREF textColor = static_cast<COLORREF>(-1);
    COLORREF hotTextColor = static_cast<COLORREF>(-1);
    // Not owned; shown in place of text and icon, windowHeight high.
    HWND hostedWindow = NULL;
    int windowHeight = 0;
};
