#pragma once

// The colours of the test style's ribbon strips (make_style_strips.py):
// image k of the strip named by the pair (red, green) has a light blue
// middle of (150 + green / 2, 210 + 4 k, 130 + red / 2) around a 3-pixel
// dark blue edge of (green / 2, 60 + 4 k, red - 100). Context colours 2 to
// 7 have strips of their own hue instead.

#include <windows.h>

#include <algorithm>

inline COLORREF StyleRibbonMiddle(int red, int green, int nImage)
{
    // The active category's tab is white.
    if (red == 240 && green == 10 && nImage == 3)
        return RGB(255, 255, 255);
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

// Image k of a strip of context colour 2 to 7: a tint halfway to white of
// the context's hue, 2 k lighter.
inline COLORREF StyleContextMiddle(int nContext, int nImage)
{
    static const COLORREF hues[] = {RGB(239, 189, 55),  RGB(253, 229, 27),  RGB(113, 190, 89),
                                    RGB(128, 181, 196), RGB(114, 163, 224), RGB(214, 178, 209)};
    const COLORREF hue = hues[nContext - 2];
    auto tint = [nImage](int c) { return std::min(255, (c + 255) / 2 + 2 * nImage); };
    return RGB(tint(GetRValue(hue)), tint(GetGValue(hue)), tint(GetBValue(hue)));
}
