#pragma once

// The smart-docking marker settings shared by every frame: the marker
// group's size, the images (the library's own or the application's
// bitmaps, recoloured when asked), the diamond's colours and the
// highlight's colour. Guides made after a change use it.

#include "core/Platform.h"

class CVrxPSmartDockingOptions
{
public:
    static constexpr COLORREF notSet = static_cast<COLORREF>(-1);
    // Image slots: left, right, top, bottom, centre.
    static constexpr int imageCount = 5;

    static CVrxPSmartDockingOptions& Get();

    // The library's own images fit a smaller group with a deeper diamond.
    void UseBuiltInGroupSize();

    int m_nGroupWidth = 93;
    int m_nGroupHeight = 93;
    int m_nCentralOffset = 5;
    COLORREF m_colorTransparent = RGB(255, 0, 255);
    COLORREF m_colorRecolorFrom = notSet;
    COLORREF m_colorRecolorTo = notSet;
    // The application's bitmap resource per image slot; 0 for the library's
    // own.
    UINT m_nCustomBitmaps[imageCount] = {};
    COLORREF m_colorGroupFill = notSet;
    COLORREF m_colorGroupBorder = notSet;
    BOOL m_bCaptionColoredHighlight = FALSE;
};
