#pragma once

// One key of the calculator: a digit, an operation or an extra command of
// its owner. It shows its text and no image, and answers a character
// (WM_CHAR) or a virtual key (WM_KEYDOWN), Ctrl held when it asks for it.

#include "toolbars/CVrxPToolbarButton.h"

class CVrxPCalculator;

class CCalculatorButton : public CVrxPToolbarButton
{
    DECLARE_SERIAL(CCalculatorButton)
public:
    CCalculatorButton();
    // A digit key.
    explicit CCalculatorButton(int nDigit);
    CCalculatorButton(LPCTSTR lpszText, int nCommand, int nKey, int nAltKey = 0, BOOL bKeyDown = FALSE,
                      BOOL bNeedsCtrl = FALSE, BOOL bExtra = FALSE);

    void Serialize(CArchive& ar) override;
    // Keys are made again from the calculator's fields: none is stored alone.
    BOOL IsDraggable() const override { return FALSE; }
    // The key answers this character or virtual key.
    BOOL Matches(int nKey, BOOL bKeyDown, BOOL bCtrlDown) const;
    // Extra keys magenta, digits and "." blue, the others red.
    COLORREF TextColor() const;

    int digit;
    int command;
    int key;
    int altKey;
    CVrxPCalculator* calculator;
    BOOL isKeyDown;
    BOOL needsCtrl;
    BOOL isExtra;
};
