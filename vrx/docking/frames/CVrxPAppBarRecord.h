#pragma once

// An application bar's settings as the registry holds them, read and written
// without a window: under "<path>VrxPAppBar-<id>" the numbers "IsAutoHide",
// "IsAlwaysOnTop", "Side" and "DimsDock0" to "DimsDock3" (4 bytes each), and
// "RectFloat" (16 bytes: left, top, right, bottom as 32-bit numbers).
//
// Each value stands alone: a missing or damaged one (wrong size, a flag other
// than 0 or 1, a side that is none, a thickness below one pixel, a rectangle
// that runs backwards) leaves its member as it was. Sound values that would
// put the bar beyond the screen are clamped: a docked thickness to half the
// screen along that side, a floating rectangle to the screen's size and
// moved onto it.

#include "docking/CVrxPStoredBarRecord.h"

class CVrxPAppBarRecord
{
public:
    enum Value
    {
        isAutoHide,
        isAlwaysOnTop,
        side,
        rectFloat,
        dimsDock0,
        dimsDock1,
        dimsDock2,
        dimsDock3,
        valueCount
    };

    static constexpr int sideLeft = 0;
    static constexpr int sideTop = 1;
    static constexpr int sideRight = 2;
    static constexpr int sideBottom = 3;
    static constexpr int sideFloating = -2;
    static constexpr int sideCount = 4;
    // A docked bar never fills more of the screen than this share.
    static constexpr int maxDockShareDivisor = 2;

    using Stored = CVrxPStoredBarRecord::Stored;

    struct Settings
    {
        BOOL autoHide;
        BOOL alwaysOnTop;
        int side;
        int dockDims[sideCount];
        RECT floatRect;
    };

    // The registry's name of each value, in the order of Value.
    static const char* const valueNames[valueCount];

    static BOOL IsSide(int nSide);
    // Reads every present value into settings as the comment above says, for
    // a screen of cxScreen by cyScreen; answers how many values were taken.
    static int Read(const Stored (&values)[valueCount], int cxScreen, int cyScreen, Settings& settings);
    static std::vector<BYTE> ValueBytes(Value value, const Settings& settings);
    // A docked thickness for that side within the screen.
    static int ClampDockDim(int nSide, int nDim, int cxScreen, int cyScreen);
    static RECT ClampFloatRect(const RECT& rect, int cxScreen, int cyScreen);
};
