#pragma once

// Button images for the tests: a bitmap of one colour, the caller's to
// delete.

#include "strings/CSize.h"

inline HBITMAP SolidImage(CSize size, COLORREF color)
{
    HDC hScreen = ::GetDC(NULL);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, size.cx, size.cy);
    HDC hMemory = ::CreateCompatibleDC(hScreen);
    HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
    HBRUSH hBrush = ::CreateSolidBrush(color);
    const RECT rect = {0, 0, size.cx, size.cy};
    ::FillRect(hMemory, &rect, hBrush);
    ::DeleteObject(hBrush);
    ::SelectObject(hMemory, hOld);
    ::DeleteDC(hMemory);
    ::ReleaseDC(NULL, hScreen);
    return hBitmap;
}
