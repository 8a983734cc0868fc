#pragma once

// A button that may be stretched in customise mode and keeps the width it
// is given.

#include "toolbars/CVrxPToolbarButton.h"

#include <vector>

class SizableButton : public CVrxPToolbarButton
{
public:
    SizableButton() : CVrxPToolbarButton(701, -1, "Sizable", FALSE, TRUE) {}
    BOOL AllowsStretching() const override { return TRUE; }
    void OnWidthChanged(int nWidth) override
    {
        width = nWidth;
        widths.push_back(nWidth);
    }
    CSize MeasureSize(CDC*, CSize sizePlain, BOOL) override { return CSize(width, sizePlain.cy); }

    int width = 80;
    std::vector<int> widths;
};
