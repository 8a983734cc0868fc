// The 2003 look's ribbon tabs: in rich mode a selected or hot tab is filled
// with a gradient clipped to its outline; otherwise the base look's tab.

#include "themes/2003/CVrxPVisualManager2003.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "gdi/CDC.h"
#include "gdi/CPen.h"
#include "gdi/CRgn.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonCategory.h"

COLORREF CVrxPVisualManager2003::PaintRibbonCategoryTab(CDC* pDC, CVrxPRibbonCategoryTabElement* pTab, BOOL bActive)
{
    if (!IsRichColor())
    {
        return CVrxPVisualManagerXP::PaintRibbonCategoryTab(pDC, pTab, bActive);
    }
    CVrxPGlobals& globals = VrxPGlobals();
    CVrxPRibbonCategory* pCategory = pTab->GetCategory();
    CVrxPRibbonBar* pBar = pCategory != nullptr ? pCategory->GetRibbonBar() : nullptr;
    BOOL bMinimised = pBar != nullptr && (pBar->GetOptions() & CVrxPRibbonBar::optionMinimised) != 0;
    BOOL bSelected = bActive && !(bMinimised && !pTab->PopupOpenFlag());
    BOOL bHot = pTab->HighlightedFlag() && !pTab->DisabledFlag();
    if (!bSelected && !bHot)
    {
        return globals.colorBarText;
    }
    CRect rect = pTab->GetElementRect();
    const int L = rect.left;
    const int T = rect.top + 3;
    const int R = rect.right;
    const int B = rect.bottom;
    POINT outline[8] = {{L, B}, {L + 1, B - 1}, {L + 1, T + 2}, {L + 3, T},
                        {R - 5, T}, {R - 3, T + 2}, {R - 3, B - 1}, {R - 2, B}};
    COLORREF c1 = globals.colorBarFace;
    COLORREF c2 = CVrxPPainter::ScaleColor(globals.colorBarFace, 120);
    if (bHot)
    {
        c1 = bSelected ? globals.colorBarFace : hotGradientBottom;
        c2 = hotGradientTop;
    }
    CRgn region;
    region.CreatePolygonRgn(outline, 8, WINDING);
    pDC->SelectClipRgn(&region);
    CVrxPPainter(*pDC).PaintGradient(CRect(L, T, R - 2, B), c1, c2, TRUE);
    pDC->SelectClipRgn(nullptr);
    CPen pen(PS_SOLID, 1, globals.colorBarShade);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->Polyline(outline, 8);
    if (bHot && bSelected)
    {
        POINT inner[8] = {{L + 1, B}, {L + 2, B - 1}, {L + 2, T + 3}, {L + 4, T + 1},
                          {R - 6, T + 1}, {R - 4, T + 3}, {R - 4, B - 1}, {R - 3, B}};
        CPen penHot(PS_SOLID, 1, hotGradientBottom);
        pDC->SelectObject(&penHot);
        pDC->Polyline(inner, 8);
        pDC->SelectObject(&pen);
    }
    pDC->SelectObject(pOldPen);
    return globals.colorBarText;
}
