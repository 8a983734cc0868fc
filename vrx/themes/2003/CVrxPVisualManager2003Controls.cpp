// The 2003 look's small controls: browse and tool-item buttons,
// the calendar's colours, captions of active areas, library buttons, the
// tasks pane's scroll buttons and tasks, the grid's expand box, the ribbon's
// separator and the planner. Most draw alike in every colour depth.

#include "themes/2003/CVrxPVisualManager2003.h"

#include "docking/CVrxPBaseControlBar.h"
#include "docking/VrxPBarStyles.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPNoColor.h"
#include "gdi/CDC.h"
#include "panes/CVrxPButton.h"
#include "panes/navigation/CTasksPaneTaskItem.h"
#include "panes/navigation/CVrxPToolBoxButton.h"
#include "themes/VrxPLookDrawing.h"

namespace
{
// Paints or colours one small element per call and keeps no state of its own between calls. The
// colours, pens and brushes come from the manager's members and the shared globals, so they must
// be set up before a painter runs. Several painters test IsRichColor() first and hand the whole
// job to the XP look or a plain box outside it. Members that may hold VrxPNoColor are tested
// before use and give way to a plain highlight or pressed colour.
const COLORREF kThemeCalendarBack = RGB(251, 230, 148);
// Means that a bar colour query has no answer. Its high byte is set, so no colour made by RGB()
// can equal it, not even black.
const COLORREF kPlannerNone = 0xFF000000;

// LineTo leaves out the end point, so callers pass one pixel past the last they want: x1 = 3, x2 =
// 8 draws columns 3 to 7. The old pen goes back because the pens passed in outlive the call and
// must not stay selected.
void Line(CDC* pDC, CPen& pen, int x1, int y1, int x2, int y2)
{
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
    pDC->SelectObject(pOldPen);
}
} // namespace

// Unlike the XP look's, the face is not toned down.
COLORREF CVrxPVisualManager2003::QueryControlBackColor(CWnd* pControl)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    // The cast yields null both for a null control and for a window of another class, so both get
    // the general face colour.
    const CVrxPButton* pButton = dynamic_cast<CVrxPButton*>(pControl);
    return pButton != nullptr && pButton->useBarColors ? globals.colorBarFace : globals.colorFace;
}

// Makes the same choice as QueryControlBackColor, so that face and edge come from the same colour
// family. Change both together.
COLORREF CVrxPVisualManager2003::QueryControlEdgeColor(CWnd* pControl)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    const CVrxPButton* pButton = dynamic_cast<CVrxPButton*>(pControl);
    return pButton != nullptr && pButton->useBarColors ? globals.colorBarDarkShade : globals.colorDarkShade;
}

BOOL CVrxPVisualManager2003::PaintBrowseButton(CDC* pDC, CRect rect, CVrxPEditBrowseCtrl*, int nState, COLORREF*)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    if (nState == statePressed || nState == stateHighlighted)
    {
        PaintBrushFill(pDC, rect, nState == statePressed ? &pressedBrush : &highlightBrush, nullptr);
        // The frame reaches one pixel beyond the rectangle at the top, right and bottom but not at
        // the left: (10, 5, 30, 25) is framed as (10, 4, 31, 26).
        VrxPFrameRect(pDC, CRect(rect.left, rect.top - 1, rect.right + 1, rect.bottom + 1), toolbarGradientDark);
        return TRUE;
    }
    VrxPGradient(pDC, rect, globals.colorFace, globals.colorLightEdge, TRUE);
    VrxPFrameRect(pDC, rect, globals.colorBarLightEdge);
    return TRUE;
}

BOOL CVrxPVisualManager2003::PaintToolItemFace(CDC* pDC, CRect rect, CVrxPToolBoxButton* pItem)
{
    // Checked wins over highlighted when both are set. With neither, nothing is painted and the
    // background stays.
    if (pItem->highlighted || pItem->checked)
        PaintBrushFill(pDC, rect, pItem->checked ? &checkedBrush : &highlightBrush, nullptr);
    return TRUE;
}

BOOL CVrxPVisualManager2003::PaintToolItemBorder(CDC* pDC, CRect* pRect, CVrxPToolBoxButton* pItem, int)
{
    // The same test as in PaintToolItemFace, so fill and border appear together.
    if (pItem->highlighted || pItem->checked)
        VrxPFrameRect(pDC, *pRect, highlightFrameColor);
    return TRUE;
}

// Sets five colours and leaves the palette's other fields, if it has more, as the caller gave
// them.
void CVrxPVisualManager2003::QueryCalendarPalette(CVrxPCalendarBar*, CVrxPCalendarPalette* pPalette)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    pPalette->headerBack = faceGradientDark;
    pPalette->headerText = globals.colorBarText;
    if (useThemeColors)
        pPalette->calendarBack = kThemeCalendarBack;
    else
        pPalette->calendarBack = menuHotColor != VrxPNoColor ? menuHotColor : highlightColor;
    pPalette->selectedText = globals.colorBarText;
    pPalette->todayFrame = todayFrameColor;
}

COLORREF CVrxPVisualManager2003::PaintActiveCaptionArea(CDC* pDC, CRect rect, CObject* pOwner)
{
    if (!IsRichColor())
        return CVrxPVisualManagerXP::PaintActiveCaptionArea(pDC, rect, pOwner);
    VrxPGradient(pDC, rect, captionGradientDark, captionGradientLight, TRUE);
    // An owner that has a gripper shows it in the caption's middle.
    const CVrxPBaseControlBar* pBar = dynamic_cast<CVrxPBaseControlBar*>(pOwner);
    if (pBar != nullptr && (pBar->GetBarStyle() & CBRS_GRIPPER) != 0)
    {
        const CPoint centre = rect.CenterPoint();
        // The grip gets a box 40 wide and 6 high, lying slightly above the middle: a centre of
        // (100, 10) gives (80, 6, 120, 12).
        PaintBarGripper(pDC, CRect(centre.x - 20, centre.y - 4, centre.x + 20, centre.y + 2), FALSE, nullptr);
    }
    return VrxPGlobals().colorBarLightEdge;
}

void CVrxPVisualManager2003::PaintButtonBackground(CDC* pDC, CRect rect, CWnd* pButton)
{
    if (!IsRichColor())
    {
        CVrxPVisualManagerXP::PaintButtonBackground(pDC, rect, pButton);
        return;
    }
    const CVrxPButton* pLibraryButton = dynamic_cast<CVrxPButton*>(pButton);
    const BOOL bPushed = pLibraryButton != nullptr && pLibraryButton->pushed;
    const BOOL bHighlighted = pLibraryButton != nullptr && pLibraryButton->highlighted;
    // The pressed colour needs both flags. A button that is pushed but not highlighted gets the
    // same fill as one that is only highlighted, and a window that is not a CVrxPButton counts as
    // neither.
    if (bPushed && bHighlighted)
        pDC->FillSolidRect(&rect, pressedGradientTop != VrxPNoColor ? pressedGradientTop : pressedColor);
    else if (bPushed || bHighlighted)
        pDC->FillSolidRect(&rect, menuHotColor != VrxPNoColor ? menuHotColor : highlightColor);
    else
        PaintBackgroundBehindButton(pDC, rect, pButton);
}

void CVrxPVisualManager2003::PaintTasksPaneScrollButton(CDC* pDC, CRect* pRect, int nExtendUp, int nGlyph,
                                                        BOOL bHot)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    CRect rect = *pRect;
    // Only the bar face reaches up by nExtendUp; the hot fill, frame and glyph keep to *pRect.
    // With top 50 and nExtendUp 4 the face starts at 46. Working on a copy leaves the caller's
    // rectangle alone.
    rect.top -= nExtendUp;
    pDC->FillRect(&rect, &VrxPGlobals().brushBarFace);
    if (bHot)
    {
        COLORREF fill = globals.colorWindow;
        if (IsRichColor())
            fill = menuHotColor != VrxPNoColor ? menuHotColor : highlightColor;
        pDC->FillSolidRect(pRect, fill);
        VrxPFrameRect(pDC, *pRect, highlightFrameColor);
    }
    else
        VrxPFrameRect(pDC, *pRect, globals.colorBarShade);
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, nGlyph, *pRect, CVrxPMenuGlyphs::black);
}

// Hot tasks without a colour of their own show the selection colour.
void CVrxPVisualManager2003::PaintTask(CDC* pDC, CTasksPaneTaskItem* pTask, CImageList* pImages, BOOL bHot, int nIgnored)
{
    if (pTask->separator)
    {
        const int y = (pTask->rect.top + pTask->rect.bottom) / 2;
        Line(pDC, separatorPen, pTask->rect.left, y, pTask->rect.right, y);
        return;
    }
    CVrxPGlobals& globals = VrxPGlobals();
    // The base painter takes no colour argument, so the shared hot link colour is swapped for the
    // length of its call. It must be put back on every path, or other users of the globals would
    // get the selection colour.
    const COLORREF colorLinkHot = globals.colorLinkHot;
    globals.colorLinkHot = globals.colorSelection;
    CVrxPVisualManagerXP::PaintTask(pDC, pTask, pImages, bHot, nIgnored);
    globals.colorLinkHot = colorLinkHot;
}

void CVrxPVisualManager2003::PaintGridExpandBox(CDC* pDC, CRect rect, BOOL bExpanded, COLORREF colorFrame)
{
    if (!IsRichColor())
    {
        PaintPlusMinusBox(pDC, rect, bExpanded, colorFrame);
        return;
    }
    // An even width gives the box an exact middle column, since its frame lies on both rect.left
    // and rect.right. From 0 to 9 becomes 0 to 10: cx is 5, g is 2, and the bar covers columns 3
    // to 7.
    if (rect.Width() % 2 != 0)
        rect.right++;
    if (rect.Height() % 2 != 0)
        rect.bottom++;
    CVrxPPainter(*pDC).PaintDirectionalGradient(CRect(rect.left + 1, rect.top + 1, rect.right, rect.bottom),
                                                RGB(255, 255, 255), toolbarGradientDark, 45);
    // Each of the four frame lines stops short of the corners, which stay unpainted and make the
    // box look rounded.
    Line(pDC, lightLinePen, rect.left + 1, rect.top, rect.right, rect.top);
    Line(pDC, lightLinePen, rect.left, rect.top + 1, rect.left, rect.bottom);
    Line(pDC, darkLinePen, rect.left + 1, rect.bottom, rect.right, rect.bottom);
    Line(pDC, darkLinePen, rect.right, rect.top + 1, rect.right, rect.bottom);
    const int g = rect.Width() / 2 - 3;
    const int v = rect.Height() / 2 - 3;
    const int cx = (rect.left + rect.right) / 2;
    const int cy = (rect.top + rect.bottom) / 2;
    Line(pDC, darkLinePen, cx - g, cy, cx + g + 1, cy);
    // The upright stroke turns the minus into a plus, so only a collapsed item gets it.
    if (!bExpanded)
        Line(pDC, darkLinePen, cx, cy - v, cx, cy + v + 1);
}

void CVrxPVisualManager2003::PaintRibbonSeparator(CDC* pDC, CVrxPRibbonSeparator*, CRect rect)
{
    // A dark line with a light one a pixel to the right and below makes a groove. For (0, 0, 5,
    // 40) the pens draw dark at x = 2, rows 0 to 38, and light at x = 3, rows 1 to 39.
    const int x = (rect.left + rect.right) / 2;
    if (VrxPAlphaDrawing)
    {
        // On glass pens would lose the alpha: the painter's lines keep it.
        CVrxPGlobals& globals = VrxPGlobals();
        CVrxPPainter painter(*pDC);
        painter.StrokeLine(CRect(x, rect.top, x, rect.bottom - 1), globals.colorBarDarkShade);
        painter.StrokeLine(CRect(x + 1, rect.top + 1, x + 1, rect.bottom), globals.colorBarLight);
        return;
    }
    Line(pDC, separatorPen, x, rect.top, x, rect.bottom - 1);
    Line(pDC, barHiliteLinePen, x + 1, rect.top + 1, x + 1, rect.bottom);
}

void CVrxPVisualManager2003::PaintPlannerTimeArea(CDC* pDC, CVrxPPlannerView* pView, CRect rect, BOOL bWorking)
{
    if (!IsRichColor())
    {
        CVrxPVisualManagerXP::PaintPlannerTimeArea(pDC, pView, rect, bWorking);
        return;
    }
    COLORREF color = bWorking ? QueryBarLightColor(pView) : QueryBarDarkColor(pView);
    // Both bar colours can be missing for a view; its base colour then serves for working and
    // other hours alike.
    if (color == kPlannerNone)
        color = QueryBarBaseColor(pView);
    pDC->FillSolidRect(&rect, color);
}

COLORREF CVrxPVisualManager2003::QueryPlannerGridColor(CVrxPPlannerView* pView, int nDark, int nStrong)
{
    if (!IsRichColor())
        return CVrxPVisualManagerXP::QueryPlannerGridColor(pView, nDark, nStrong);
    COLORREF color = nDark ? QueryBarDarkColor(pView) : QueryBarLightColor(pView);
    if (color == kPlannerNone)
        color = QueryBarBaseColor(pView);
    // Strong lines are scaled to 85 and the rest to 95, so strong ones stand out more against the
    // time area, which uses the unscaled colour.
    return CVrxPPainter::ScaleColor(color, nStrong ? 85 : 95);
}

void CVrxPVisualManager2003::PaintPlannerHeaderBar(CDC* pDC, CVrxPPlannerView* pView, CRect rect)
{
    if (!IsRichColor())
    {
        CVrxPVisualManagerXP::PaintPlannerHeaderBar(pDC, pView, rect);
        return;
    }
    VrxPGradient(pDC, rect, headerColor, VrxPGlobals().colorFace, TRUE);
    // Drawn on rect.bottom, the row just below the rectangle, so it does not cover the gradient.
    Line(pDC, headerPen, rect.left, rect.bottom, rect.right, rect.bottom);
}
