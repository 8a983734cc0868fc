// The 2003 look's status panes, size grip, headers, plus-minus boxes, check
// boxes, calendar border, combo frames and grid headers: drawn with the visual-styles
// theme where its class is open, as the Windows XP theme look draws them,
// else as the XP look.

#include "themes/2003/CVrxPVisualManager2003.h"

#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"
#include "toolbars/CVrxPStatusPaneInfo.h"

namespace
{
const int kStatusPanePart = 1;
} // namespace

// Two layers, decided separately. The XP border is left out only when themedStatusBar is set and
// the status theme is open; the theme's part goes on top whenever that theme is open and the pane
// allows borders. With themedStatusBar 0 and an open theme both are drawn, so the XP call has to
// come first. With it set and styleNoBorders given, nothing is drawn.
void CVrxPVisualManager2003::PaintStatusPaneBorder(CDC* pDC, CVrxPStatusBar* pBar, CRect rect, int nPane,
                                                   UINT nStyle)
{
    const BOOL bStatusTheme = GetThemeHandle(themeStatus) != NULL;
    if (!themedStatusBar || !bStatusTheme)
        CVrxPVisualManagerXP::PaintStatusPaneBorder(pDC, pBar, rect, nPane, nStyle);
    if (bStatusTheme && (nStyle & CVrxPStatusPaneInfo::styleNoBorders) == 0)
        PaintPart(themeStatus, pDC, kStatusPanePart, 0, rect);
}

// The theme is tried first, and FALSE from it hands the same range, position and colours to the XP
// look.
void CVrxPVisualManager2003::PaintStatusProgress(CDC* pDC, CVrxPStatusBar* pBar, CRect rect, int nRange, int nPos,
                                                 COLORREF colorFill, COLORREF colorFillEnd, COLORREF colorText,
                                                 BOOL bShowPercent)
{
    if (!PaintThemeProgress(pDC, nullptr, rect, nRange, nPos, colorFill, colorFillEnd, colorText, bShowPercent))
        CVrxPVisualManagerXP::PaintStatusProgress(pDC, pBar, rect, nRange, nPos, colorFill, colorFillEnd, colorText,
                                                  bShowPercent);
}

void CVrxPVisualManager2003::PaintSizeGrip(CDC* pDC, CVrxPStatusBar* pBar, CRect rect)
{
    if (!PaintThemeSizeGrip(pDC, rect))
        CVrxPVisualManagerXP::PaintSizeGrip(pDC, pBar, rect);
}

void CVrxPVisualManager2003::PaintHeaderItem(CVrxPHeaderCtrl* pHeader, CDC* pDC, CRect* pRect, BOOL bPressed,
                                             BOOL bHot)
{
    // The theme call takes the rectangle by dereferencing pRect, so callers must pass a valid
    // pointer even when no theme is open.
    if (!PaintThemeHeaderItem(pDC, *pRect, bPressed, bHot))
        CVrxPVisualManagerXP::PaintHeaderItem(pHeader, pDC, pRect, bPressed, bHot);
}

// The frame colour matters only in the XP fallback. Tool box captions in PaintTaskGroupCaption
// come through here too, so their box follows the tree theme when it is available.
void CVrxPVisualManager2003::PaintPlusMinusBox(CDC* pDC, CRect rect, BOOL bExpanded, COLORREF colorFrame)
{
    if (!PaintThemePlusMinusBox(pDC, rect, bExpanded))
        CVrxPVisualManagerXP::PaintPlusMinusBox(pDC, rect, bExpanded, colorFrame);
}

void CVrxPVisualManager2003::PaintCheckBox(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed,
                                           BOOL bEnabled)
{
    // The two calls order their arguments differently: the theme's takes highlighted before state
    // and enabled before pressed. All four are plain integers, so a swapped pair would still
    // compile.
    if (!PaintThemeCheckBox(pDC, rect, bHighlighted, nState, bEnabled, bPressed))
        CVrxPVisualManagerXP::PaintCheckBox(pDC, rect, nState, bHighlighted, bPressed, bEnabled);
}

void CVrxPVisualManager2003::PaintCalendarBorder(CWnd* pWnd)
{
    if (!PaintThemeCalendarBorder(pWnd))
        CVrxPVisualManagerXP::PaintCalendarBorder(pWnd);
}

// Themed grid headers are drawn neither pressed nor hot, whatever bPressed says; the flag reaches
// only the fallback. That fallback is the base manager, not the XP look used by the other methods
// here.
BOOL CVrxPVisualManager2003::PaintGridHeaderItem(CVrxPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    if (IsRichColor() && PaintThemeHeaderItem(pDC, rect, FALSE, FALSE))
        return TRUE;
    return CVrxPVisualManager::PaintGridHeaderItem(pGrid, pDC, rect, bPressed);
}

BOOL CVrxPVisualManager2003::PaintThemedComboFrame(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHot)
{
    // There is no XP fallback here: the caller gets the theme's answer and must deal with FALSE
    // itself.
    return PaintThemeComboFrame(pDC, rect, bDisabled, bDropped, bHot);
}

void CVrxPVisualManager2003::PaintGridHeaderBackground(CVrxPGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    // Uses the header theme as its condition, as the themed items in PaintGridHeaderItem do, so
    // the plain face colour lies behind them and the XP ground is kept for unthemed headers.
    if (IsRichColor() && GetThemeHandle(themeHeader) != NULL)
    {
        pDC->FillRect(&rect, &VrxPGlobals().brushFace);
        return;
    }
    CVrxPVisualManagerXP::PaintGridHeaderBackground(pGrid, pDC, rect);
}
