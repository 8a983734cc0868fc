// The 2003 look's ribbon: in rich mode a selected or hot tab is filled with
// a gradient clipped to its outline, context tabs fade from their colour,
// button groups get a rounded frame, and the status bar's slider, progress bar and hot panes come from the
// visual-styles theme where its class is open.

#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/VrxPClipToPolygon.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "gdi/CDC.h"
#include "gdi/CPen.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonButtonsGroup.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/CVrxPRibbonQuickAccessToolbar.h"
#include "themes/VrxPZoomGlyph.h"

namespace
{
// Parts of the TRACKBAR and PROGRESS theme classes.
constexpr int trackBarChannelPart = 1;
constexpr int trackBarThumbPart = 4;
constexpr int progressBarPart = 1;
constexpr int progressChunkPart = 3;
} // namespace

// In rich colour the separator comes first, then the fill, then the outline over the fill's edge.
// A tab neither selected nor hot stops after the separator, and every path returns the bar's text
// colour.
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
    // While the ribbon is minimised the active tab counts as selected only with its popup open,
    // since no category is shown under it otherwise.
    BOOL bSelected = bActive && !(bMinimised && !pTab->PopupOpenFlag());
    BOOL bHot = pTab->HighlightedFlag() && !pTab->DisabledFlag();
    CRect rect = pTab->GetElementRect();
    const int nSeparator = pBar != nullptr ? pBar->GetTabSeparatorValue() : 0;
    if (nSeparator > 0)
    {
        const COLORREF color =
            CVrxPPainter::ScaleColor(globals.colorBarShade, nSeparator / 2 <= 90 ? 100 - nSeparator / 2 : 10);
        CVrxPPainter(*pDC).PaintGradient(CRect(rect.right - 1, rect.top + 3, rect.right, rect.bottom), color,
                                         CVrxPPainter::ScaleColor(color, 120), TRUE);
    }
    if (!bSelected && !bHot)
    {
        return globals.colorBarText;
    }
    const int L = rect.left;
    const int T = rect.top + 3;
    const int R = rect.right;
    const int B = rect.bottom;
    // The shape ends at R - 2, which leaves column R - 1 free for the separator painted above.
    POINT outline[8] = {{L, B}, {L + 1, B - 1}, {L + 1, T + 2}, {L + 3, T},
                        {R - 5, T}, {R - 3, T + 2}, {R - 3, B - 1}, {R - 2, B}};
    const COLORREF context = QueryRibbonContextColor(pCategory != nullptr ? pCategory->GetContextColor() : 0);
    // The all-ones value means no context colour; the choices below then use the bar and hot
    // colours.
    const BOOL bContext = context != static_cast<COLORREF>(-1);
    COLORREF c1 = globals.colorBarFace;
    COLORREF c2 = bContext ? context : CVrxPPainter::ScaleColor(globals.colorBarFace, 120);
    // A selected tab that is also hot ends in the hot colour even on a context tab. A tab that is
    // only hot keeps the context colour if it has one, running to a lighter shade of it.
    if (bHot && bSelected)
    {
        c2 = hotGradientTop;
    }
    else if (bHot)
    {
        c1 = bContext ? context : hotGradientBottom;
        c2 = bContext ? CVrxPPainter::ScaleColor(context, 120) : hotGradientTop;
    }
    {
        // The block ends the clip before Polyline runs, so the border is not cut by the shape it
        // follows.
        const VrxPClipToPolygon clip(pDC, outline, 8, WINDING);
        CVrxPPainter(*pDC).PaintGradient(CRect(L, T, R - 2, B), c1, c2, TRUE);
    }
    CPen pen(PS_SOLID, 1, globals.colorBarShade);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->Polyline(outline, 8);
    if (bHot && bSelected)
    {
        // A second outline, one pixel inside the first, marks the selected tab as hot.
        POINT inner[8] = {{L + 1, B}, {L + 2, B - 1}, {L + 2, T + 3}, {L + 4, T + 1},
                          {R - 6, T + 1}, {R - 4, T + 3}, {R - 4, B - 1}, {R - 3, B}};
        CPen penHot(PS_SOLID, 1, hotGradientBottom);
        pDC->SelectObject(&penHot);
        pDC->Polyline(inner, 8);
        // penHot is destroyed at the end of this block, and a pen must not be selected in a device
        // context when it is deleted.
        pDC->SelectObject(&pen);
    }
    pDC->SelectObject(pOldPen);
    return globals.colorBarText;
}

COLORREF CVrxPVisualManager2003::PaintRibbonContextTabBackground(CDC* pDC, CVrxPBaseRibbonElement* pElement)
{
    if (!IsRichColor())
    {
        return CVrxPVisualManagerXP::PaintRibbonContextTabBackground(pDC, pElement);
    }
    CVrxPGlobals& globals = VrxPGlobals();
    const COLORREF color = QueryRibbonContextColor(pElement->GetContextColor());
    // An element without a context colour gets no fill, only the text colour.
    if (color != static_cast<COLORREF>(-1))
    {
        CVrxPPainter(*pDC).PaintGradient(pElement->GetElementRect(), color, globals.colorBarFace, TRUE);
    }
    return globals.colorBarText;
}

COLORREF CVrxPVisualManager2003::PaintRibbonButtonGroupFrame(CDC* pDC, CVrxPRibbonButtonsGroup* pGroup, CRect rect)
{
    // The count is tested before the first element is fetched, so an empty group never reaches
    // GetElement(0). That first element alone decides whether the group has a frame.
    if (pGroup == nullptr || pGroup->IsKindOf(RUNTIME_CLASS(CVrxPRibbonQuickAccessToolbar)) || pGroup->GetCount() == 0 ||
        !pGroup->GetElement(0)->IsShownInGroup())
    {
        return static_cast<COLORREF>(-1);
    }
    rect.DeflateRect(1, 1);
    CPen pen(PS_SOLID, 1, toolbarGradientDark);
    CPen* pOldPen = pDC->SelectObject(&pen);
    // RoundRect fills its inside with the selected brush, so a hollow one is needed to keep what
    // is already painted there.
    CGdiObject* pOldBrush = pDC->SelectStockObject(HOLLOW_BRUSH);
    pDC->RoundRect(rect, CPoint(2, 2));
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    return static_cast<COLORREF>(-1);
}

COLORREF CVrxPVisualManager2003::PaintRibbonHighlightFrame(CDC* pDC, CObject* pIgnored,
                                                           CVrxPBaseRibbonElement* pElement)
{
    // A null element also goes to the XP look, so the code below can use the pointer. The status
    // theme is only tested for being open; the drawing uses the manager's own brushes and frame
    // colour.
    if (!IsRichColor() || GetThemeHandle(themeStatus) == NULL || pElement == nullptr)
    {
        return CVrxPVisualManagerXP::PaintRibbonHighlightFrame(pDC, pIgnored, pElement);
    }
    if (!pElement->HighlightedFlag())
    {
        return static_cast<COLORREF>(-1);
    }
    CRect rect = pElement->GetElementRect();
    rect.DeflateRect(1, 1);
    PaintBrushFill(pDC, rect, pElement->PressedFlag() ? &pressedBrush : &highlightBrush, nullptr);
    pDC->Draw3dRect(rect, highlightFrameColor, highlightFrameColor);
    return static_cast<COLORREF>(-1);
}

void CVrxPVisualManager2003::PaintRibbonSliderZoomButton(CDC* pDC, CVrxPBaseRibbonElement* pElement, CRect rect,
                                                         BOOL bMinus, BOOL bHighlighted, BOOL bPressed,
                                                         BOOL bDisabled)
{
    if (!IsRichColor())
    {
        CVrxPVisualManagerXP::PaintRibbonSliderZoomButton(pDC, pElement, rect, bMinus, bHighlighted, bPressed,
                                                          bDisabled);
        return;
    }
    CVrxPGlobals& globals = VrxPGlobals();
    const COLORREF colorLine = bPressed || bHighlighted ? globals.colorBarDarkShade : globals.colorDarkShade;
    // Pressed wins over highlighted. In the normal state the all-ones value stands in place of a
    // fill colour.
    const COLORREF colorFill =
        bPressed ? pressedGradientTop : (bHighlighted ? pressedGradientBottom : static_cast<COLORREF>(-1));
    PaintZoomGlyph(pDC, rect, colorFill, colorLine, bMinus);
}

void CVrxPVisualManager2003::PaintRibbonSliderChannel(CDC* pDC, CVrxPBaseRibbonElement* pElement, CRect rect)
{
    if (!IsRichColor() || GetThemeHandle(themeTrackBar) == NULL)
    {
        // This fallback and the thumb's go straight to CVrxPVisualManager and pass over the XP
        // look. Both use the same test, so channel and thumb come from the same source.
        CVrxPVisualManager::PaintRibbonSliderChannel(pDC, pElement, rect);
        return;
    }
    // Adds a row above and below, so a channel 4 high is drawn 6 high.
    rect.InflateRect(0, 1);
    PaintPart(themeTrackBar, pDC, trackBarChannelPart, 1, rect);
}

void CVrxPVisualManager2003::PaintRibbonSliderThumb(CDC* pDC, CVrxPBaseRibbonElement* pElement, CRect rect,
                                                    BOOL bHighlighted, BOOL bPressed, BOOL bDisabled)
{
    if (!IsRichColor() || GetThemeHandle(themeTrackBar) == NULL)
    {
        CVrxPVisualManager::PaintRibbonSliderThumb(pDC, pElement, rect, bHighlighted, bPressed, bDisabled);
        return;
    }
    // State 3 is used while pressed, 2 while highlighted and 1 otherwise, so pressed wins when
    // both flags are set.
    PaintPart(themeTrackBar, pDC, trackBarThumbPart, bPressed ? 3 : (bHighlighted ? 2 : 1), rect);
}

void CVrxPVisualManager2003::PaintRibbonProgressBar(CDC* pDC, CVrxPBaseRibbonElement* pElement, CRect rectBar,
                                                    CRect rectProgress, BOOL bInfinite)
{
    // The theme alone decides here, with no test for rich colour. bInfinite reaches only the
    // fallback.
    if (GetThemeHandle(themeProgress) == NULL)
    {
        CVrxPVisualManager::PaintRibbonProgressBar(pDC, pElement, rectBar, rectProgress, bInfinite);
        return;
    }
    PaintPart(themeProgress, pDC, progressBarPart, 0, rectBar);
    // With no progress yet, only the bar is shown. The chunk is drawn after the bar, which would
    // otherwise cover it, and is inset by 2 to keep clear of the border: (0, 0, 50, 14) becomes
    // (2, 2, 48, 12).
    if (!rectProgress.IsRectEmpty())
    {
        rectProgress.DeflateRect(2, 2);
        PaintPart(themeProgress, pDC, progressChunkPart, 0, rectProgress);
    }
}
