#pragma once

// Window tests whose keys must reach their windows as the framework's own
// message loop hands them over pump through this filter.

#include "windows/CWnd.h"

#include "MessagePump.h"

inline bool PreTranslateThroughTree(MSG& msg)
{
    return AfxWalkPreTranslateTree(::GetAncestor(msg.hwnd, GA_ROOT), &msg) != FALSE;
}
