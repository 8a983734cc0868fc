/*
 * Returns a window's text by value, for use within one expression.
 */
#pragma once

#include "strings/CString.h"
#include "windows/CWnd.h"

inline CString WindowText(const CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}
