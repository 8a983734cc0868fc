#pragma once

// The cursors a dragged button shows, drawn by the library itself: an
// arrow over the outline of a button, with a plus for a copy and a cross
// for a drop that removes the button. The caller destroys them.

#include <windows.h>

enum class VrxPDragCursor
{
    move,
    copy,
    remove
};

HCURSOR VrxPCreateDragCursor(VrxPDragCursor kind);
