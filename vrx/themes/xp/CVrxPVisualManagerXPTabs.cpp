// The XP look's tabs: flat 3-D tabs (styles 0 and 3) with a separator line
// between neighbours and an open-bottomed active tab; every other style,
// and tabs with automatic colours, keep the base look's tabs.

#include "themes/xp/CVrxPVisualManagerXP.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPContrast.h"
#include "foundation/VrxPNoColor.h"
#include "gdi/CDC.h"
#include "gdi/CPen.h"
#include "panes/CVrxPBaseTabWnd.h"
#include "panes/CVrxPButton.h"

namespace
{
// TRUE for the tabs that PaintTab hands over whole to the base look.
BOOL KeepsBaseTabs(const CVrxPBaseTabWnd* pTabWnd)
{
    return pTabWnd->IsFlatTabStyle() || pTabWnd->IsSlantedTabStyle() || pTabWnd->IsNarrowSlantedTabStyle() ||
           pTabWnd->IsRoundedTabStyle() || pTabWnd->UsesAutoTabColors();
}

// Draws connected segments and needs at least one point, since the first is read unchecked.
// Corners are painted because the next segment starts there, but the very last point is left out,
// and callers choose their end points with that in mind.
void Line(CDC* pDC, CPen* pPen, std::initializer_list<CPoint> points)
{
    CPen* pOldPen = pDC->SelectObject(pPen);
    const CPoint* pFirst = points.begin();
    pDC->MoveTo(*pFirst);
    for (const CPoint* p = pFirst + 1; p != points.end(); ++p)
        pDC->LineTo(*p);
    pDC->SelectObject(pOldPen);
}

// Sets both results in every case. The lowest bit of nState can mark any button as pushed, but
// only a CVrxPButton can report a highlight.
void PushedAndHot(CWnd* pButton, UINT nState, BOOL& bPushed, BOOL& bHighlighted)
{
    const CVrxPButton* pLibraryButton = dynamic_cast<CVrxPButton*>(pButton);
    bPushed = (pLibraryButton != nullptr && pLibraryButton->pushed) || (nState & 1) != 0;
    bHighlighted = pLibraryButton != nullptr && pLibraryButton->highlighted;
}
} // namespace

void CVrxPVisualManagerXP::PaintTabAreaBackground(CDC* pDC, CRect rect, CVrxPBaseTabWnd* pTabWnd)
{
    if (pTabWnd->IsFlatTabStyle())
    {
        CVrxPVisualManager::PaintTabAreaBackground(pDC, rect, pTabWnd);
        return;
    }
    // PaintTabScrollButtonFace chooses between the same two brushes, so scroll buttons blend into
    // this area. Keep the two in step.
    pDC->FillRect(&rect, pTabWnd->buttonColors ? &VrxPGlobals().brushFace : &tabAreaBrush);
}

// Draws the separator first, then the active tab's fill and edges or an inactive tab's own colour,
// and the label last so that no fill covers it.
void CVrxPVisualManagerXP::PaintTab(CDC* pDC, CRect rect, int nIndex, BOOL bActive, CVrxPBaseTabWnd* pTabWnd)
{
    if (KeepsBaseTabs(pTabWnd))
    {
        CVrxPVisualManager::PaintTab(pDC, rect, nIndex, bActive, pTabWnd);
        return;
    }
    CVrxPGlobals& globals = VrxPGlobals();
    COLORREF colorDark, colorText, colorHighlight, colorFace, colorBlack, colorLight;
    CBrush* pFaceBrush = nullptr;
    CBrush* pBlackBrush = nullptr;
    QueryTabColors(pTabWnd, &colorDark, &colorText, &colorHighlight, &colorFace, &colorBlack, &colorLight, &pFaceBrush,
                   &pBlackBrush);
    CPen penDark(PS_SOLID, 1, colorDark);
    CPen penBlack(PS_SOLID, 1, colorBlack);
    CPen penHighlight(PS_SOLID, 1, colorHighlight);

    const BOOL bLast = nIndex == pTabWnd->LastVisibleTab();
    // TRUE for the tab just before the active one, whose own left edge takes the separator's
    // place. The last visible tab has no neighbour to compare, hence the bLast test.
    const BOOL bNextActive = pTabWnd->NextVisibleTabFrom(nIndex + 1) == pTabWnd->activeTab && !bLast;
    // The line is inset at both ends: a tab from 0 to 20 gets rows 3 to 16, as the end point at 17
    // is not painted. After the last tab it depends on separatorAfterLastTab.
    if (!bNextActive && (!bLast || separatorAfterLastTab))
        Line(pDC, &penDark, {CPoint(rect.right, rect.top + 3), CPoint(rect.right, rect.bottom - 3)});

    if (bActive)
    {
        if (pTabWnd->location == CVrxPBaseTabWnd::TabsAtBottom)
        {
            // Here the bottom edge stays open: the fill runs one row further down, and lines are
            // drawn on the right, top and left only.
            PaintTabInterior(pDC, CRect(rect.left + 1, rect.top, rect.right, rect.bottom + 1), pFaceBrush, nIndex,
                             bActive, pTabWnd);
            // This stroke stops just short of the top right corner, which the highlight line then
            // paints as its first point.
            Line(pDC, &penBlack, {CPoint(rect.right, rect.bottom), CPoint(rect.right, rect.top)});
            Line(pDC, &penHighlight,
                 {CPoint(rect.right, rect.top), CPoint(rect.left, rect.top), CPoint(rect.left, rect.bottom)});
        }
        else
        {
            // The mirrored case: the top edge stays open and the fill starts one row higher.
            PaintTabInterior(pDC, CRect(rect.left, rect.top - 1, rect.right, rect.bottom), pFaceBrush, nIndex,
                             bActive, pTabWnd);
            Line(pDC, &penBlack,
                 {CPoint(rect.right, rect.top), CPoint(rect.right, rect.bottom), CPoint(rect.left, rect.bottom)});
            // The end point at top - 2 is not painted, so the edge ends at top - 1, level with the
            // first row of the fill.
            Line(pDC, &penHighlight, {CPoint(rect.left, rect.bottom), CPoint(rect.left, rect.top - 2)});
        }
    }
    else if (pTabWnd->TabColor(nIndex) != VrxPNoColor)
    {
        // No brush is passed because PaintTabInterior makes one from the tab's colour. Inactive
        // tabs without a colour keep the tab area's background.
        PaintTabInterior(pDC, CRect(rect.left + 1, rect.top, rect.right, rect.bottom), nullptr, nIndex, bActive,
                         pTabWnd);
    }

    COLORREF colorLabel = globals.colorButtonText;
    if (!pTabWnd->buttonColors)
    {
        // The inactive grey, or black or white where it would not read on
        // the tab's own colour.
        const COLORREF colorTab = pTabWnd->TabColor(nIndex);
        // Readability is judged against what lies behind the label: the tab's own colour, or
        // colorFace if it has none.
        colorLabel = bActive ? globals.colorBarText
                             : VrxPReadableInk(inactiveTabTextColor, colorTab != VrxPNoColor ? colorTab : colorFace,
                                               3.0);
    }
    PaintTabLabel(pDC, rect, nIndex, bActive, pTabWnd, colorLabel);
}

void CVrxPVisualManagerXP::PaintTabInterior(CDC* pDC, CRect rect, CBrush* pBrush, int nIndex, BOOL bActive,
                                            CVrxPBaseTabWnd* pTabWnd)
{
    // PaintTab has already passed these styles to the base look, so this check matters to other
    // callers.
    if (pTabWnd->IsSlantedTabStyle() || pTabWnd->IsNarrowSlantedTabStyle() || pTabWnd->IsRoundedTabStyle())
    {
        CVrxPVisualManager::PaintTabInterior(pDC, rect, pBrush, nIndex, bActive, pTabWnd);
        return;
    }
    if (bActive)
    {
        // An active tab uses the caller's brush and ignores the tab's own colour; with a null
        // brush nothing is painted.
        if (pBrush != nullptr)
            pDC->FillRect(&rect, pBrush);
        return;
    }
    const COLORREF color = pTabWnd->TabColor(nIndex);
    if (color == VrxPNoColor)
        return;
    CBrush brush(color);
    pDC->FillRect(&rect, &brush);
}

void CVrxPVisualManagerXP::PaintTabScrollButtonFace(CDC* pDC, CRect rect, CWnd* pButton, CVrxPBaseTabWnd* pTabWnd)
{
    CVrxPGlobals& globals = VrxPGlobals();
    if (pTabWnd != nullptr && pTabWnd->IsFlatTabStyle())
    {
        BOOL bPushed = FALSE, bHighlighted = FALSE;
        PushedAndHot(pButton, 0, bPushed, bHighlighted);
        CBrush* pBrush = &globals.brushBarFace;
        // Pushed without a highlight keeps the bar face; a push shows only together with the
        // highlight.
        if (bHighlighted)
            pBrush = bPushed ? &pressedBrush : &highlightBrush;
        pDC->FillRect(&rect, pBrush);
        PaintBrushFill(pDC, rect, pBrush, nullptr);
        return;
    }
    pDC->FillRect(&rect, pTabWnd != nullptr && pTabWnd->buttonColors ? &globals.brushFace : &tabAreaBrush);
}

void CVrxPVisualManagerXP::PaintTabScrollButtonFrame(CDC* pDC, CRect* pRect, CWnd* pButton, UINT nState, int)
{
    CVrxPGlobals& globals = VrxPGlobals();
    BOOL bPushed = FALSE, bHighlighted = FALSE;
    PushedAndHot(pButton, nState, bPushed, bHighlighted);
    // The window handle is checked before the parent is asked for. Without a tab window as parent,
    // the button gets the two-colour frame below.
    const CVrxPBaseTabWnd* pTabWnd =
        pButton != nullptr && pButton->GetSafeHwnd() != NULL ? dynamic_cast<CVrxPBaseTabWnd*>(pButton->GetParent())
                                                             : nullptr;
    if (pTabWnd != nullptr && pTabWnd->IsFlatTabStyle())
    {
        // Flat tabs get a frame of one colour, the same for pushed and highlighted.
        if (bPushed || bHighlighted)
            pDC->Draw3dRect(pRect, globals.colorBarDarkShade, globals.colorBarDarkShade);
        return;
    }
    // Pushed and highlighted together put the dark colour on the top and left, which reads as
    // sunken. Either one alone swaps the two colours, so the button looks raised.
    if (bPushed && bHighlighted)
        pDC->Draw3dRect(pRect, globals.colorBarDarkShade, gripperColor);
    else if (bPushed || bHighlighted)
        pDC->Draw3dRect(pRect, gripperColor, globals.colorBarDarkShade);
}

COLORREF CVrxPVisualManagerXP::PaintSheetListItem(CDC* pDC, CVrxPPropertySheet*, CRect rect, BOOL bFocused,
                                                  BOOL bSelected)
{
    CBrush* pBrush = nullptr;
    if (bSelected && bFocused)
        pBrush = &pressedBrush;
    else if (bSelected)
        pBrush = &checkedBrush;
    else if (bFocused)
        pBrush = &highlightBrush;
    // An item neither selected nor focused has no brush: its background stays and it gets just the
    // frame.
    if (pBrush != nullptr)
        PaintBrushFill(pDC, rect, pBrush, nullptr);
    pDC->Draw3dRect(&rect, highlightFrameColor, highlightFrameColor);
    return VrxPGlobals().colorButtonText;
}
