/*
 * Builds the calculator's keys, stores them and decides which input and text colour belong to
 * each. The other constructors go through the full one, where digit starts at -1, the mark of a
 * key that is no digit.
 */
#include "panes/edits/CCalculatorButton.h"

#include "files/CArchive.h"
#include "panes/edits/CVrxPCalculatorArithmetic.h"

#include <cstdio>

IMPLEMENT_SERIAL(CCalculatorButton, CVrxPToolbarButton, 1)

CCalculatorButton::CCalculatorButton() : CCalculatorButton("", 0, 0) {}

// For 7 the key is the character '7' and the label "7"; the command stays 0.
CCalculatorButton::CCalculatorButton(int nDigit) : CCalculatorButton("", 0, '0' + nDigit)
{
    digit = nDigit;
    char label[16];
    std::snprintf(label, sizeof(label), "%d", nDigit);
    text = label;
}

CCalculatorButton::CCalculatorButton(LPCTSTR lpszText, int nCommand, int nKey, int nAltKey, BOOL bKeyDown,
                                     BOOL bNeedsCtrl, BOOL bExtra)
    : digit(-1), command(nCommand), key(nKey), altKey(nAltKey), calculator(nullptr), isKeyDown(bKeyDown),
      needsCtrl(bNeedsCtrl), isExtra(bExtra)
{
    text = lpszText != nullptr ? lpszText : "";
    locked = TRUE;
    imageShown = FALSE;
    textShown = TRUE;
}

void CCalculatorButton::Serialize(CArchive& ar)
{
    CVrxPToolbarButton::Serialize(ar);
    if (ar.IsStoring())
    {
        // Flags travel as int, and loading reads the seven values in this same order.
        ar << digit << command << key << altKey << static_cast<int>(isKeyDown) << static_cast<int>(needsCtrl)
           << static_cast<int>(isExtra);
        return;
    }
    int nKeyDown = 0, nCtrl = 0, nExtra = 0;
    ar >> digit >> command >> key >> altKey >> nKeyDown >> nCtrl >> nExtra;
    isKeyDown = nKeyDown;
    needsCtrl = nCtrl;
    isExtra = nExtra;
}

BOOL CCalculatorButton::Matches(int nKey, BOOL bKeyDown, BOOL bCtrlDown) const
{
    // Ctrl is checked only when the key needs it; other keys match with or without it.
    if (isKeyDown != bKeyDown || (needsCtrl && !bCtrlDown))
        return FALSE;
    // An unused altKey is 0, so an input of 0 must not match.
    return nKey != 0 && (nKey == key || nKey == altKey);
}

COLORREF CCalculatorButton::TextColor() const
{
    if (isExtra)
        return RGB(0xFF, 0x00, 0xFF);
    if (digit >= 0 || command == CVrxPCalculatorArithmetic::cmdDecimalPoint)
        return RGB(0x00, 0x00, 0xFF);
    return RGB(0xFF, 0x00, 0x00);
}
