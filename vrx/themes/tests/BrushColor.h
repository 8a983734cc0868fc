#pragma once

#include "gdi/CBrush.h"

#include <gtest/gtest.h>

// The colour a look's brush paints with.
inline COLORREF BrushColor(const CBrush& brush)
{
    LOGBRUSH logBrush = {};
    EXPECT_NE(0, brush.GetObject(sizeof(logBrush), &logBrush));
    return logBrush.lbColor;
}
