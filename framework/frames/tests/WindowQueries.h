#pragma once

// What the frames tests read back from windows.

#include "strings/CRect.h"

#include <string>

inline std::string WindowText(HWND hWnd)
{
    char szText[256];
    ::GetWindowText(hWnd, szText, 256);
    return szText;
}

// The window's rectangle in its parent's client coordinates.
inline CRect ChildRectInParent(HWND hWnd)
{
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    ::MapWindowPoints(NULL, ::GetParent(hWnd), reinterpret_cast<LPPOINT>(&rect), 2);
    return rect;
}
