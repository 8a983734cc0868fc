/*
 * Sets up the calculator's display, which shows "0" when it is given no text, and stores its
 * memory mark after the base button's data.
 */
#include "panes/edits/CCalculatorDisplay.h"

#include "files/CArchive.h"

IMPLEMENT_SERIAL(CCalculatorDisplay, CVrxPToolbarButton, 1)

CCalculatorDisplay::CCalculatorDisplay(LPCTSTR lpszText) : memoryShown(FALSE), calculator(nullptr)
{
    text = lpszText != nullptr ? lpszText : "0";
    locked = TRUE;
    imageShown = FALSE;
    textShown = TRUE;
}

void CCalculatorDisplay::Serialize(CArchive& ar)
{
    CVrxPToolbarButton::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<int>(memoryShown);
        return;
    }
    int nShown = 0;
    ar >> nShown;
    memoryShown = nShown;
}
