// The 2003 look's tabs, outlook pages, auto-hide buttons, tasks pane,
// controls, grid lines and tooltips. Outside rich colour the XP drawing
// applies unless an operation draws alike in every mode.

#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/VrxPClipToPolygon.h"

#include "docking/CVrxPAutoHideButton.h"
#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/VrxPBarStyles.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPNoColor.h"
#include "gdi/CDC.h"
#include "gdi/CPen.h"
#include "panes/CVrxPBaseTabWnd.h"
#include "panes/CVrxPButton.h"
#include "panes/CVrxPTabWnd.h"
#include "themes/VrxPLookDrawing.h"

#include <algorithm>
#include <utility>

namespace
{
// Chooses how to paint tab strips and panes from the state of the tab window: its style code,
// active tab, tab colours and location. IsTop turns the tab gradients round, so that strips at the
// bottom mirror those at the top. A tab colour of VrxPNoColor means the tab has none, and the
// painters then fall back on window, face or toolbar colours. PaintTabScrollButtonFace calls
// PaintTabAreaBackground again to let a button blend into the strip, so the two must keep using
// the same geometry.
BOOL IsTop(const CVrxPBaseTabWnd* pTabWnd)
{
    return pTabWnd->location == CVrxPBaseTabWnd::TabsAtTop;
}

// Draws with whatever pen is selected, which lets PaintTab change pens between strokes. The end
// point itself is not drawn.
void Line(CDC* pDC, CPoint from, CPoint to)
{
    pDC->MoveTo(from);
    pDC->LineTo(to);
}
} // namespace

// Answers from the open theme handle alone, whatever the colour depth.
BOOL CVrxPVisualManager2003::HasWindowTheme()
{
    return GetThemeHandle(themeWindow) != NULL;
}

BOOL CVrxPVisualManager2003::TracksHotTab()
{
    return TRUE;
}

BOOL CVrxPVisualManager2003::FramesDockingTabWindows()
{
    return FALSE;
}

void CVrxPVisualManager2003::PaintTabAreaBackground(CDC* pDC, CRect rect, CVrxPBaseTabWnd* pTabWnd)
{
    // Button colours are tested first, so they win in every colour depth. A missing tab window is
    // passed on to the XP look, and the lines after that test can rely on having one.
    if (pTabWnd != nullptr && pTabWnd->buttonColors)
    {
        pDC->FillRect(&rect, &VrxPGlobals().brushFace);
        return;
    }
    if (pTabWnd == nullptr || pTabWnd->IsFlatTabStyle() || !IsRichColor())
    {
        CVrxPVisualManagerXP::PaintTabAreaBackground(pDC, rect, pTabWnd);
        return;
    }
    if (IsTop(pTabWnd))
        VrxPGradient(pDC, rect, toolbarGradientLight, toolbarGradientDark, TRUE);
    else
        VrxPGradient(pDC, rect, toolbarGradientDark, toolbarGradientLight, TRUE);
}

BOOL CVrxPVisualManager2003::PaintTabAreaColorFill(CDC* pDC, CRect rect, CVrxPBaseTabWnd* pTabWnd)
{
    if (pTabWnd->IsFlatTabStyle() || pTabWnd->buttonColors || !IsRichColor())
        return CVrxPVisualManagerXP::PaintTabAreaColorFill(pDC, rect, pTabWnd);
    // The active tab's colour tints the whole strip, so the strip has to be repainted when another
    // tab becomes active.
    COLORREF color = pTabWnd->TabColor(pTabWnd->activeTab);
    // In styles 4 and 5 an uncoloured active tab gives a plain window fill; in the other styles it
    // falls through to the face gradient's dark colour.
    if (color == VrxPNoColor && (pTabWnd->styleCode == 4 || pTabWnd->styleCode == 5))
    {
        pDC->FillRect(&rect, &VrxPGlobals().brushWindow);
        return TRUE;
    }
    if (color == VrxPNoColor)
        color = faceGradientDark;
    const COLORREF light = CVrxPPainter::ScaleColor(color, 130);
    if (IsTop(pTabWnd))
        CVrxPPainter(*pDC).PaintDirectionalGradient(rect, color, light, 45);
    else
        CVrxPPainter(*pDC).PaintDirectionalGradient(rect, light, color, 45);
    return TRUE;
}

// Code 4 in rich colour: the slanted tab in a gradient of its colour, or of
// the toolbar's, highlighted in the menu's hot colour.
void CVrxPVisualManager2003::PaintTab(CDC* pDC, CRect rect, int nIndex, BOOL bActive, CVrxPBaseTabWnd* pTabWnd)
{
    if (pTabWnd->styleCode != 4 || !IsRichColor())
    {
        CVrxPVisualManagerXP::PaintTab(pDC, rect, nIndex, bActive, pTabWnd);
        return;
    }
    CVrxPGlobals& globals = VrxPGlobals();
    const CRect area = pTabWnd->tabArea;
    // An inactive tab other than the first has its left slant, as wide as the tab is high,
    // discounted when testing what is visible. With height 20 and left 100, the tab is skipped if
    // the area ends before 130.
    const int s = nIndex != 0 && !bActive ? rect.Height() : 0;
    if (area.right < rect.left + s + 10 || area.left >= rect.right - 10)
        return;
    const BOOL bHighlighted = nIndex == pTabWnd->highlightedTab;
    COLORREF color = pTabWnd->TabColor(nIndex);
    // From here on an active tab has a real colour, which the edge strip at the end relies on. An
    // inactive tab may keep VrxPNoColor, which later selects the toolbar gradient.
    if (color == VrxPNoColor && bActive)
        color = globals.colorWindow;
    const BOOL bTop = IsTop(pTabWnd);
    // The shift must come before the edges are copied, as the outline, the fill and the label all
    // work from the moved rectangle.
    if (!bTop)
        rect.OffsetRect(0, -1);

    const int l = rect.left;
    const int t = rect.top;
    const int r = rect.right;
    const int b = rect.bottom;
    const int h = rect.Height();
    // The outline for tabs at the top, starting at the lower left and climbing a slant. For (0, 0,
    // 80, 20) it runs (0, 20), (2, 19), (4, 18), (20, 2), (24, 0), (78, 0), (80, 2), (80, 20).
    POINT points[8] = {{l, b},         {l + 2, b - 1}, {l + 4, b - 2}, {l + h, t + 2},
                       {l + h + 4, t}, {r - 2, t},     {r, t + 2},     {r, b}};
    BOOL bCut = FALSE;
    for (POINT& point : points)
    {
        // Points past the tab area are pulled back to its right edge, so a tab that does not fit
        // ends in a straight cut instead of running over what lies beyond.
        if (point.x > area.right)
        {
            point.x = area.right;
            bCut = TRUE;
        }
        // Mirrors the outline top to bottom for tabs below the page: with t = 0 and b = 20, a y of
        // 18 becomes 2.
        if (!bTop)
            point.y = t + b - point.y;
    }

    {
        // The clip lives only in this block, so it is gone before the outline is drawn; a polygon
        // clip would cut off part of the border.
        const VrxPClipToPolygon clip(pDC, points, 8, ALTERNATE);
        // Keeps a tab that is scrolled partly out of view from painting to the left of the tab
        // area.
        pDC->ExcludeClipRect(0, t - 1, area.left, b + 1);
        // The hot colour replaces even a tab's own colour. If the result is VrxPNoColor the
        // toolbar's two colours are used, as scaling a missing colour would give nonsense.
        COLORREF c1 = bHighlighted ? menuHotColor : color;
        COLORREF c2;
        if (c1 == VrxPNoColor)
        {
            c1 = toolbarGradientDark;
            c2 = toolbarGradientLight;
        }
        else
            c2 = CVrxPPainter::ScaleColor(c1, 150);
        CRect rectFill = rect;
        // The colours change places because the outline was mirrored, which keeps the gradient the
        // same way round relative to the page.
        if (!bTop)
        {
            rectFill.top++;
            std::swap(c1, c2);
        }
        VrxPGradient(pDC, rectFill, c1, c2, TRUE);
    }

    // Saved so that the exclusions below end with this tab and do not clip the label or the next
    // tab.
    const int nOutline = pDC->SaveDC();
    pDC->ExcludeClipRect(0, t - 1, area.left, b + 1);
    // Hides the lower part of the slant, where the neighbour on the left lies. With l = 100 and h
    // = 20 nothing is drawn left of 110. The active, the first and the first shown tab keep their
    // whole slant.
    if (!bActive && nIndex != 0 && nIndex != pTabWnd->firstShownTab)
        pDC->ExcludeClipRect(area.left, area.top, l + h - 10, area.bottom);
    CPen penOutline(PS_SOLID, 1, globals.colorBarDarkShade);
    CPen* pOldPen = pDC->SelectObject(&penOutline);
    pDC->Polyline(points, 8);
    if (bCut)
        Line(pDC, CPoint(area.right, t), CPoint(area.right, b));
    if (bTop)
    {
        CPen penInner(PS_SOLID, 1, bHighlighted ? globals.colorBarDarkShade : globals.colorBarLightEdge);
        pDC->SelectObject(&penInner);
        // Follows the slant and the top edge one pixel inside the border, which gives tabs at the
        // top a bevel. The points were already cut to the tab area, so these lines stay within it
        // too.
        Line(pDC, CPoint(points[2].x + 1, points[2].y), CPoint(points[3].x + 1, points[3].y));
        Line(pDC, CPoint(points[4].x, points[4].y + 1), CPoint(points[5].x, points[5].y + 1));
        CPen penShadow(PS_SOLID, 1, globals.colorBarShade);
        pDC->SelectObject(&penShadow);
        if (!bActive && !bCut)
            Line(pDC, CPoint(r - 2, t + 1), CPoint(r, t + 3));
        Line(pDC, CPoint(points[6].x - 1, points[6].y), CPoint(points[7].x - 1, points[7].y));
    }
    pDC->SelectObject(pOldPen);
    pDC->RestoreDC(nOutline);

    if (bActive)
    {
        // Covers the border between the active tab and its page with one row of the tab's colour,
        // so the two look joined. That row is b for tabs at the top and t for those at the bottom.
        const CRect rectEdge = bTop ? CRect(l + 2, b, std::min<int>(r + 1, area.right), b + 1)
                                    : CRect(l + 1, t, std::min<int>(r, area.right), t + 1);
        pDC->FillSolidRect(&rectEdge, color);
    }

    CRect rectLabel = rect;
    // The text starts past the slant, which is as wide as the tab is high. The margin then comes
    // off the right for tabs at the top and is added on the left for the others.
    rectLabel.left += h;
    if (bTop)
        rectLabel.right -= CVrxPBaseTabWnd::TabTextMargin;
    else
        rectLabel.left += CVrxPBaseTabWnd::TabTextMargin;
    rectLabel.right = std::min<int>(rectLabel.right, area.right - 2);
    const CVrxPBaseTabWnd::Tab* pTab = pTabWnd->TabAt(nIndex);
    const COLORREF colorOldText = pDC->GetTextColor();
    // The active tab ignores its own text colour. The old colour is put back after the label, so
    // it does not carry over to the next tab.
    if (!bActive && pTab != nullptr && pTab->textColor != VrxPNoColor)
        pDC->SetTextColor(pTab->textColor);
    PaintTabLabel(pDC, rectLabel, nIndex, bActive, pTabWnd, VrxPNoColor);
    pDC->SetTextColor(colorOldText);
}

void CVrxPVisualManager2003::PaintTabInterior(CDC* pDC, CRect rect, CBrush* pBrush, int nIndex, BOOL bActive,
                                              CVrxPBaseTabWnd* pTabWnd)
{
    if (pTabWnd->IsFlatTabStyle() || pTabWnd->buttonColors || !IsRichColor())
    {
        CVrxPVisualManagerXP::PaintTabInterior(pDC, rect, pBrush, nIndex, bActive, pTabWnd);
        return;
    }
    CVrxPGlobals& globals = VrxPGlobals();
    // The gradient's base unless the tab has its own colour. Without one, an active tab gets the
    // window brush in plain-filled, rounded and style 5 windows and the gradient in the rest; an
    // inactive tab gets the gradient in the former and nothing in the latter.
    COLORREF b = CVrxPPainter::ScaleColor(faceGradientDark, 105);
    const COLORREF own = pTabWnd->TabColor(nIndex);
    if (own != VrxPNoColor)
    {
        b = own;
        // An active tab in the window colour is filled flat, so that it runs into the page without
        // a visible gradient.
        if (own == globals.colorWindow && bActive)
        {
            pDC->FillRect(&rect, &globals.brushWindow);
            return;
        }
    }
    else if (fillPlainTabs || pTabWnd->styleCode == 5)
    {
        if (bActive)
        {
            pDC->FillRect(&rect, &globals.brushWindow);
            return;
        }
    }
    else if (pTabWnd->IsRoundedTabStyle())
    {
        if (bActive)
        {
            pDC->FillRect(&rect, &globals.brushWindow);
            return;
        }
    }
    else if (!bActive)
        return;
    const COLORREF d = CVrxPPainter::ScaleColor(b, 120);
    if (IsTop(pTabWnd))
        VrxPGradient(pDC, rect, b, d, TRUE);
    else
        VrxPGradient(pDC, rect, d, b, TRUE);
}

void CVrxPVisualManager2003::PaintTabScrollButtonFace(CDC* pDC, CRect rect, CWnd* pButton, CVrxPBaseTabWnd* pTabWnd)
{
    // The cast comes first because it also catches a null tab window, so the tests after it can
    // use the pointer.
    if (dynamic_cast<CVrxPTabWnd*>(pTabWnd) == nullptr || pTabWnd->IsFlatTabStyle() || pTabWnd->buttonColors ||
        !IsRichColor())
    {
        CVrxPVisualManagerXP::PaintTabScrollButtonFace(pDC, rect, pButton, pTabWnd);
        return;
    }
    const CVrxPButton* pLibraryButton = dynamic_cast<CVrxPButton*>(pButton);
    // Only slanted styles show a hot or pressed face, and only while highlighted: a button that is
    // merely pushed goes on to the strip's background.
    if ((pTabWnd->IsSlantedTabStyle() || pTabWnd->IsNarrowSlantedTabStyle()) && pLibraryButton != nullptr &&
        pLibraryButton->highlighted)
    {
        if (pLibraryButton->pushed)
            VrxPGradient(pDC, rect, pressedGradientBottom, pressedGradientTop, TRUE);
        else
            VrxPGradient(pDC, rect, hotGradientBottom, hotGradientTop, TRUE);
        return;
    }
    // The coordinate mapping below needs both windows to exist; without them the button's face is
    // left unpainted.
    if (pTabWnd->GetSafeHwnd() == NULL || pButton == nullptr || pButton->GetSafeHwnd() == NULL)
        return;
    // The button shows the tab area behind it.
    const VrxPClipToPolygon clip(pDC, rect);
    CRect rectArea;
    // Rebuilds the strip's full rectangle and moves it into the button's coordinates, so that the
    // gradient under the button lines up with the one around it. Using the button's own rectangle
    // would squeeze the whole gradient into it.
    pTabWnd->GetClientRect(&rectArea);
    if (IsTop(pTabWnd))
        rectArea.bottom = pTabWnd->tabArea.bottom;
    else
        rectArea.top = pTabWnd->tabArea.top;
    pTabWnd->MapWindowPoints(pButton, &rectArea);
    PaintTabAreaBackground(pDC, rectArea, pTabWnd);
}

void CVrxPVisualManager2003::PaintTabScrollButtonFrame(CDC* pDC, CRect* pRect, CWnd* pButton, UINT, int)
{
    const CVrxPButton* pLibraryButton = dynamic_cast<CVrxPButton*>(pButton);
    if (pLibraryButton != nullptr && (pLibraryButton->pushed || pLibraryButton->highlighted))
        VrxPFrameRect(pDC, *pRect, highlightFrameColor);
}

void CVrxPVisualManager2003::QueryTabColors(CVrxPBaseTabWnd* pTabWnd, COLORREF* pShadow, COLORREF* pText,
                                            COLORREF* pHighlight, COLORREF* pFace, COLORREF* pDarkShadow,
                                            COLORREF* pLight, CBrush** ppFaceBrush, CBrush** ppDarkShadowBrush)
{
    // The base call fills every output first, so the early return below leaves usable colours. The
    // two brushes are not changed afterwards.
    CVrxPVisualManager::QueryTabColors(pTabWnd, pShadow, pText, pHighlight, pFace, pDarkShadow, pLight, ppFaceBrush,
                                       ppDarkShadowBrush);
    if (pTabWnd->styleCode == 4 || pTabWnd->buttonColors || !IsRichColor() || !useThemeColors)
        return;
    const CVrxPGlobals& globals = VrxPGlobals();
    *pShadow = globals.colorBarShade;
    *pText = globals.colorBarDarkShade;
    *pHighlight = pTabWnd->styleCode == 5 ? globals.colorBarShade : globals.colorBarLight;
    // A coloured active tab keeps the face colour from the base call.
    if (pTabWnd->TabColor(pTabWnd->activeTab) == VrxPNoColor)
        *pFace = globals.colorWindow;
    *pDarkShadow = globals.colorBarShade;
    *pLight = globals.colorBarFace;
}

void CVrxPVisualManager2003::PaintOutlookPageButton(CDC* pDC, CRect rect)
{
    if (!IsRichColor())
    {
        CVrxPVisualManagerXP::PaintOutlookPageButton(pDC, rect);
        return;
    }
    VrxPGradient(pDC, rect, captionGradientDark, captionGradientLight, TRUE);
    // Sizes the grip from the height: ten squares of side o, spaced h apart and centred. For
    // height 9, h is 6 and o is 3, so the row starts 30 left of the middle. The light square goes
    // first, one pixel right and down, so that the dark one covers all but its lower right edge.
    const int h = rect.Height() - 3;
    const int o = h / 2;
    int x = (rect.left + rect.right) / 2 - h * 10 / 2;
    for (int i = 0; i < 10; i++, x += h)
    {
        pDC->FillSolidRect(x + 1, rect.top + 3, o, o, VrxPGlobals().colorLightEdge);
        pDC->FillSolidRect(x, rect.top + 2, o, o, frameColor);
    }
}

void CVrxPVisualManager2003::PaintOutlookPageCaption(CDC* pDC, CRect rect, COLORREF* pText)
{
    if (!IsRichColor())
    {
        CVrxPVisualManagerXP::PaintOutlookPageCaption(pDC, rect, pText);
        return;
    }
    VrxPGradient(pDC, rect, captionGradientDark, captionGradientLight, TRUE);
    if (pText != nullptr)
        *pText = VrxPGlobals().colorBarLightEdge;
}

// The active member of its toolbar group shows the hot face.
void CVrxPVisualManager2003::PaintAutoHideButtonFace(CDC* pDC, CRect rect, CVrxPAutoHideButton* pButton)
{
    if (!IsRichColor() || pButton == nullptr)
    {
        CVrxPVisualManagerXP::PaintAutoHideButtonFace(pDC, rect, pButton);
        return;
    }
    // A button without a toolbar counts as inactive and gets the ordinary face.
    const CVrxPAutoHideToolBar* pToolBar = pButton->GetToolBar();
    const BOOL bActive = pToolBar != nullptr && pToolBar->activeInGroup;
    VrxPGradient(pDC, rect, bActive ? hotGradientTop : faceGradientLight,
                 bActive ? hotGradientBottom : faceGradientDark, pButton->IsHorizontal());
}

void CVrxPVisualManager2003::PaintTasksPaneBackground(CDC* pDC, CRect rect)
{
    if (!IsRichColor())
    {
        CVrxPVisualManagerXP::PaintTasksPaneBackground(pDC, rect);
        return;
    }
    VrxPGradient(pDC, rect, paneGradientBottom, paneGradientTop, TRUE);
}

void CVrxPVisualManager2003::PaintTaskGroupBackground(CDC* pDC, CRect rect, BOOL bSpecial)
{
    if (!IsRichColor())
    {
        CVrxPVisualManagerXP::PaintTaskGroupBackground(pDC, rect, bSpecial);
        return;
    }
    if (bSpecial)
        VrxPGradient(pDC, rect, specialGroupBottomColor, specialGroupTopColor, TRUE);
    else
        VrxPGradient(pDC, rect, normalGroupBottomColor, normalGroupTopColor, TRUE);
}

CPen* CVrxPVisualManager2003::PaintTaskGroupFrame(CDC* pDC, CRect rect, BOOL, BOOL)
{
    // Drawn in every colour depth. The right and bottom corners are one less so the line stays
    // inside the rectangle, and the fifth point repeats the first to close it: (0, 0, 50, 20) has
    // its far corner at (49, 19).
    CPen* pOldPen = pDC->SelectObject(&groupBorderPen);
    const POINT outline[5] = {{rect.left, rect.top},
                              {rect.right - 1, rect.top},
                              {rect.right - 1, rect.bottom - 1},
                              {rect.left, rect.bottom - 1},
                              {rect.left, rect.top}};
    pDC->Polyline(outline, 5);
    pDC->SelectObject(pOldPen);
    return pOldPen;
}

void CVrxPVisualManager2003::PaintControlBackground(CDC* pDC, CRect rect)
{
    if (!IsRichColor())
    {
        CVrxPVisualManagerXP::PaintControlBackground(pDC, rect);
        return;
    }
    VrxPGradient(pDC, rect, faceGradientDark, faceGradientLight, TRUE);
}

void CVrxPVisualManager2003::PaintControlRaisedFrame(CDC* pDC, CRect rect)
{
    VrxPFrameRect(pDC, rect, highlightFrameColor);
}

COLORREF CVrxPVisualManager2003::QueryGridLineColor()
{
    return menuHotColor;
}

BOOL CVrxPVisualManager2003::QueryToolTipParams(CVrxPToolTipOptions* pOptions, int nKind)
{
    // The kind of tooltip matters only to the XP look; in rich colour all kinds get the same
    // settings.
    if (!IsRichColor())
        return CVrxPVisualManagerXP::QueryToolTipParams(pOptions, nKind);
    const CVrxPGlobals& globals = VrxPGlobals();
    pOptions->drawIcon = TRUE;
    pOptions->drawDescription = TRUE;
    pOptions->roundedCorners = TRUE;
    pOptions->boldLabel = TRUE;
    pOptions->drawSeparator = FALSE;
    pOptions->fillColor = globals.colorBarLightEdge;
    pOptions->gradientColor = globals.colorBarFace;
    pOptions->textColor = globals.colorBarText;
    pOptions->borderColor = globals.colorBarShade;
    return TRUE;
}
