// The 2007 look's property-sheet list lines and check boxes, drawn with the
// ribbon's panel button strips, and its calendar and grid group colours.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPGlobals.h"
#include "panes/CVrxPGridCtrl.h"

// Draws property-sheet lines and check boxes from image strips, and supplies calendar and grid
// group colours, for the 2007 style. The two painters hand over to the 2003 manager when the style
// is not in force or their strip holds no images. The two colour queries ask the 2003 manager
// first and then replace its answer in part or whole, so calendar palette fields not set here keep
// their 2003 values.
COLORREF CVrxPVisualManager2007::QueryGridGroupTextColor(CVrxPGridCtrl* pGrid)
{
    const COLORREF color = CVrxPVisualManager2003::QueryGridGroupTextColor(pGrid);
    if (!IsStyleInForce() || pGrid == nullptr)
        return color;
    const CVrxPGlobals& globals = VrxPGlobals();
    if (!pGrid->groupRows)
        return globals.colorWindowText;
    return pGrid->leftOffset ? globals.colorBarText : globals.colorShade;
}

void CVrxPVisualManager2007::QueryCalendarPalette(CVrxPCalendarBar* pCalendar, CVrxPCalendarPalette* pPalette)
{
    CVrxPVisualManager2003::QueryCalendarPalette(pCalendar, pPalette);
    if (!IsStyleInForce() || pPalette == nullptr)
        return;
    pPalette->headerBack = captionGradientDark;
    pPalette->headerText = m_clrCaptionBarText;
    pPalette->calendarBack = hotGradientBottom;
    pPalette->selectedText = m_clrOutlookPageButtonTextHighlighted;
}

COLORREF CVrxPVisualManager2007::PaintSheetListItem(CDC* pDC, CVrxPPropertySheet* pSheet, CRect rect, BOOL bFocused,
                                                    BOOL bSelected)
{
    if (!IsStyleInForce() || !m_rndRibbonBtnNormal[0].HasImages())
        return CVrxPVisualManager2003::PaintSheetListItem(pDC, pSheet, rect, bFocused, bSelected);
    rect.DeflateRect(2, 1);
    // Image 1 is a selected line with focus and 2 a selected line without it. An unselected line
    // takes 0 even when it has focus.
    const int nImage = bSelected ? (bFocused ? 1 : 2) : 0;
    m_rndRibbonBtnNormal[0].Draw(pDC, rect, nImage);
    return m_clrToolbarTextHighlighted;
}

// A style without the check strip keeps the 2003 box rather than none.
void CVrxPVisualManager2007::PaintCheckBox(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed,
                                           BOOL bEnabled)
{
    if (!IsStyleInForce() || !m_rndRibbonBtnCheck.HasImages())
    {
        CVrxPVisualManager2003::PaintCheckBox(pDC, rect, nState, bHighlighted, bPressed, bEnabled);
        return;
    }
    // Disabled wins over the mouse, and pressed counts only while the box is highlighted.
    int nLook = 0;
    if (!bEnabled)
        nLook = 3;
    else if (bHighlighted)
        nLook = bPressed ? 2 : 1;
    // The strip holds four looks for each check state, in the order normal, hot, pressed,
    // disabled. State 1, hot and pressed, gives 4 * 1 + 2 = 6.
    m_rndRibbonBtnCheck.DrawImage(pDC, rect, CVrxPControlRenderer::alignCentre, CVrxPControlRenderer::alignCentre,
                                  4 * nState + nLook);
}
