#pragma once

// The colours of the test style's ribbon strips (make_style_strips.py):
// image k of the strip named by the pair (red, green) has a light blue
// middle of (150 + green / 2, 210 + 4 k, 130 + red / 2) around a 3-pixel
// dark blue edge of (green / 2, 60 + 4 k, red - 100).

#include <windows.h>

inline COLORREF StyleRibbonMiddle(int red, int green, int nImage)
{
    return RGB(150 + green / 2, 210 + 4 * nImage, 130 + red / 2);
}

inline COLORREF StyleRibbonEdge(int red, int green, int nImage)
{
    return RGB(green / 2, 60 + 4 * nImage, red - 100);
}

// A strip of the test style, named by its pair.
struct Strip
{
    int red;
    int green;
};

const Strip kPanelTop = {200, 20};
const Strip kDefaultButton = {200, 50};

inline COLORREF Middle(Strip strip, int nImage)
{
    return StyleRibbonMiddle(strip.red, strip.green, nImage);
}

inline COLORREF Edge(Strip strip, int nImage)
{
    return StyleRibbonEdge(strip.red, strip.green, nImage);
}
