#pragma once

// The calculator's display: the number (or "Error") right-aligned, and an
// "M" at its top left while the memory holds a value.

#include "toolbars/CVrxPToolbarButton.h"

class CVrxPCalculator;

class CCalculatorDisplay : public CVrxPToolbarButton
{
    DECLARE_SERIAL(CCalculatorDisplay)
public:
    explicit CCalculatorDisplay(LPCTSTR lpszText = nullptr);

    void Serialize(CArchive& ar) override;
    BOOL IsDraggable() const override { return FALSE; }

    BOOL memoryShown;
    CVrxPCalculator* calculator;
};
