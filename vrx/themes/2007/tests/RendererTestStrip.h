#pragma once

#include "core/Platform.h"

// What a renderer test fills a bitmap with before drawing on it.
const COLORREF background = RGB(1, 2, 3);

// The colour tools/make_style_strips.py paints region n of image i of the
// renderer test strip in.
inline COLORREF RegionColor(int nRegion, int nImage)
{
    return RGB(20 * nRegion, 40 + 40 * nImage, 0x80);
}
