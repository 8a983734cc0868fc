// The base look's outlook pages, tab scroll buttons and tab queries, the
// plus/minus box, auto-hide buttons, header items and checkable tool items.

#include "themes/CVrxPVisualManager.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPContrast.h"
#include "gdi/CDC.h"
#include "gdi/CPen.h"
#include "panes/CVrxPButton.h"
#include "panes/CVrxPHeaderCtrl.h"
#include "panes/navigation/CVrxPToolBoxButton.h"

namespace
{
// Light edges first, the dark edge last, both dashed.
void PaintSortTriangle(CDC* pDC, const CRect& r, BOOL bUp, COLORREF colorLight, COLORREF colorDark)
{
    // Width 0 gives a pen of one pixel whatever the mapping mode. The dashed style needs such a
    // thin pen, since wider pens made this way are drawn solid.
    CPen penLight(PS_DASH, 0, colorLight);
    CPen penDark(PS_DASH, 0, colorDark);
    // The apex column is rounded down: edges at 10 and 19 put it at 14.
    const int xMiddle = (r.left + r.right) / 2;
    CPen* pOldPen = pDC->SelectObject(&penLight);
    if (bUp)
    {
        pDC->MoveTo(r.left, r.bottom);
        pDC->LineTo(r.right, r.bottom);
        pDC->LineTo(xMiddle, r.top);
        // Changing the pen leaves the current position at the apex, so the last side starts where
        // the light one ended.
        pDC->SelectObject(&penDark);
        pDC->LineTo(r.left, r.bottom);
    }
    else
    {
        pDC->MoveTo(r.right, r.top);
        pDC->LineTo(xMiddle, r.bottom);
        // Pointing down, only the right side is light; the left side and the top edge are both
        // dark.
        pDC->SelectObject(&penDark);
        pDC->LineTo(r.left, r.top);
        pDC->LineTo(r.right, r.top);
    }
    // The old pen must go back before the two local pens are destroyed, because a pen still
    // selected into a DC cannot be deleted.
    pDC->SelectObject(pOldPen);
}
} // namespace

void CVrxPVisualManager::PaintTabAreaBackground(CDC* pDC, CRect rect, CVrxPBaseTabWnd*)
{
    pDC->FillRect(&rect, &VrxPGlobals().brushBarFace);
}

void CVrxPVisualManager::PaintTabScrollButtonFace(CDC* pDC, CRect rect, CWnd*, CVrxPBaseTabWnd*)
{
    pDC->FillRect(&rect, &VrxPGlobals().brushBarFace);
}

// Draws the edge and then shrinks the caller's rectangle to the room left for the glyph. From (0,
// 0, 20, 20) a raised button leaves (2, 2, 18, 18) and a pressed one (4, 4, 18, 18), so a centred
// glyph moves one pixel right and down when pressed.
void CVrxPVisualManager::PaintTabScrollButtonFrame(CDC* pDC, CRect* pRect, CWnd* pButton, UINT nState, int)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const CVrxPButton* pLibraryButton = dynamic_cast<CVrxPButton*>(pButton);
    // Either source is enough: a library button that is both pushed and highlighted, or bit 1 of
    // nState. The second one also serves a null or foreign pButton.
    const BOOL bPressed =
        (pLibraryButton != nullptr && pLibraryButton->pushed && pLibraryButton->highlighted) || (nState & 1) != 0;
    if (bPressed)
    {
        pDC->Draw3dRect(pRect, globals.colorBarDarkShade, globals.colorBarLightEdge);
        pRect->left += 2;
        pRect->top += 2;
    }
    else
    {
        pDC->Draw3dRect(pRect, globals.colorBarLightEdge, globals.colorBarDarkShade);
    }
    pRect->DeflateRect(2, 2);
}

BOOL CVrxPVisualManager::TracksHotTab()
{
    return FALSE;
}

BOOL CVrxPVisualManager::TracksHotTabAlways()
{
    return FALSE;
}

COLORREF CVrxPVisualManager::QueryTabTextColor(CVrxPBaseTabWnd*, int, BOOL)
{
    // -1 is no real colour value; it says that this look names no text colour for the tab.
    return static_cast<COLORREF>(-1);
}

int CVrxPVisualManager::QueryMdiTabsStyle()
{
    // -1 stands for no preferred style, here and in QueryDockingTabsStyle.
    return -1;
}

int CVrxPVisualManager::QueryDockingTabsStyle()
{
    return -1;
}

BOOL CVrxPVisualManager::FramesDockingTabWindows()
{
    return TRUE;
}

void CVrxPVisualManager::PaintOutlookPageButton(CDC* pDC, CRect rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->FillRect(&rect, &globals.brushBarFace);
    pDC->Draw3dRect(&rect, globals.colorBarLightEdge, globals.colorBarShade);
}

void CVrxPVisualManager::PaintOutlookPageCaption(CDC* pDC, CRect rect, COLORREF* pText)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->FillSolidRect(&rect, globals.colorBarShade);
    // The caller may pass null when it needs no text colour. The light edge colour is the starting
    // point, to be read on the shade just filled.
    if (pText != nullptr)
        *pText = VrxPReadableInk(globals.colorBarLightEdge, globals.colorBarShade, 3.0);
}

COLORREF CVrxPVisualManager::PaintSheetListItem(CDC* pDC, CVrxPPropertySheet*, CRect rect, BOOL bFocused,
                                                BOOL bSelected)
{
    CVrxPGlobals& globals = VrxPGlobals();
    if (bSelected)
        pDC->FillRect(&rect, &globals.brushSelection);
    // The focus rectangle is drawn by inverting pixels, so it has to follow the selection fill,
    // which would otherwise cover it. An unselected item gets no fill and returns -1.
    if (bFocused)
        pDC->DrawFocusRect(&rect);
    return bSelected ? globals.colorSelectionText : static_cast<COLORREF>(-1);
}

// Draws the frame, then a bar across for minus, and a second bar down when collapsed to make a
// plus. A box of (0, 0, 9, 9) leaves (2, 2, 7, 7) inside, with both bars centred on 4. Odd sizes
// centre exactly; LineTo leaves out its end point, so each bar is 5 pixels long.
void CVrxPVisualManager::PaintPlusMinusBox(CDC* pDC, CRect rect, BOOL bExpanded, COLORREF colorFrame)
{
    pDC->Draw3dRect(&rect, colorFrame, colorFrame);
    rect.DeflateRect(2, 2);
    CPen pen(PS_SOLID, 1, VrxPGlobals().colorBarText);
    CPen* pOldPen = pDC->SelectObject(&pen);
    const int yMiddle = rect.top + rect.Height() / 2;
    pDC->MoveTo(rect.left, yMiddle);
    pDC->LineTo(rect.right, yMiddle);
    if (!bExpanded)
    {
        const int xMiddle = rect.left + rect.Width() / 2;
        pDC->MoveTo(xMiddle, rect.top);
        pDC->LineTo(xMiddle, rect.bottom);
    }
    // The local pen has to leave the DC before it is destroyed.
    pDC->SelectObject(pOldPen);
}

BOOL CVrxPVisualManager::DrawsAutoHideButtonsAsTabs()
{
    return FALSE;
}

void CVrxPVisualManager::PaintAutoHideButtonFace(CDC* pDC, CRect rect, CVrxPAutoHideButton*)
{
    pDC->FillRect(&rect, &VrxPGlobals().brushBarFace);
}

void CVrxPVisualManager::PaintAutoHideButtonFrame(CDC* pDC, CRect rect, CRect rectBorderWidths, CVrxPAutoHideButton*)
{
    const COLORREF colorShade = VrxPGlobals().colorBarShade;
    const COLORREF colorOld = pDC->GetTextColor();
    // The rectangle is used as four separate widths, one for each side, not as an area. A side of
    // zero or less is skipped, so widths of 1, 0, 1, 1 leave the top open. Where two sides meet
    // they overlap in the same colour, which does not show.
    const CRect& w = rectBorderWidths;
    if (w.left > 0)
        pDC->FillSolidRect(rect.left, rect.top, w.left, rect.Height(), colorShade);
    if (w.top > 0)
        pDC->FillSolidRect(rect.left, rect.top, rect.Width(), w.top, colorShade);
    if (w.right > 0)
        pDC->FillSolidRect(rect.right - w.right, rect.top, w.right, rect.Height(), colorShade);
    if (w.bottom > 0)
        pDC->FillSolidRect(rect.left, rect.bottom - w.bottom, rect.Width(), w.bottom, colorShade);
    pDC->SetTextColor(colorOld);
}

COLORREF CVrxPVisualManager::QueryAutoHideButtonTextColor(CVrxPAutoHideButton*)
{
    return VrxPGlobals().colorBarText;
}

void CVrxPVisualManager::PaintHeaderBackground(CVrxPHeaderCtrl* pHeader, CDC* pDC, CRect rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // A null header counts as one without button colours and so gets the bar colours;
    // PaintHeaderItem and PaintHeaderSortArrow use the same test, which keeps the three alike.
    const BOOL bButtonColors = pHeader != nullptr && pHeader->buttonColors;
    pDC->FillRect(&rect, bButtonColors ? &globals.brushFace : &globals.brushBarFace);
}

void CVrxPVisualManager::PaintHeaderItem(CVrxPHeaderCtrl* pHeader, CDC* pDC, CRect* pRect, BOOL bPressed, BOOL)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const BOOL bButtonColors = pHeader != nullptr && pHeader->buttonColors;
    const COLORREF colorShade = bButtonColors ? globals.colorShade : globals.colorBarShade;
    if (bPressed)
    {
        // A pressed item gets a flat frame, and the caller's rectangle loses one pixel at the left
        // and top so that the content moves with the press. An item that is not pressed leaves the
        // rectangle unchanged.
        pDC->Draw3dRect(pRect, colorShade, colorShade);
        pRect->left++;
        pRect->top++;
        return;
    }
    pDC->Draw3dRect(pRect, bButtonColors ? globals.colorLightEdge : globals.colorBarLightEdge, colorShade);
}

void CVrxPVisualManager::PaintHeaderSortArrow(CVrxPHeaderCtrl* pHeader, CDC* pDC, CRect* pRect, BOOL bUp)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const BOOL bButtonColors = pHeader != nullptr && pHeader->buttonColors;
    PaintSortTriangle(pDC, *pRect, bUp, bButtonColors ? globals.colorLightEdge : globals.colorBarLightEdge,
                      bButtonColors ? globals.colorDarkShade : globals.colorBarDarkShade);
}

// Unlike the header control's arrow, this one uses the button colours whatever the grid's
// useBarColors says.
void CVrxPVisualManager::PaintGridSortArrow(CVrxPGridCtrl*, CDC* pDC, CRect rect, BOOL bUp)
{
    PaintSortTriangle(pDC, rect, bUp, VrxPGlobals().colorLightEdge, VrxPGlobals().colorDarkShade);
}

BOOL CVrxPVisualManager::PaintToolItemFace(CDC* pDC, CRect rect, CVrxPToolBoxButton* pItem)
{
    if (pItem->checked)
    {
        // The halftone stays one pixel inside, clear of the edge that PaintToolItemBorder draws.
        // pItem is read without a test and must not be null.
        rect.DeflateRect(1, 1);
        VrxPFillHalftone(pDC, rect);
    }
    return TRUE;
}

BOOL CVrxPVisualManager::PaintToolItemBorder(CDC* pDC, CRect* pRect, CVrxPToolBoxButton* pItem, int)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // Checked outranks highlighted, so a checked item under the mouse stays sunken. An item that
    // is neither gets no edge, yet the answer is still TRUE.
    if (pItem->checked)
        pDC->Draw3dRect(pRect, globals.colorBarShade, globals.colorBarLightEdge);
    else if (pItem->highlighted)
        pDC->Draw3dRect(pRect, globals.colorBarLightEdge, globals.colorBarShade);
    return TRUE;
}
