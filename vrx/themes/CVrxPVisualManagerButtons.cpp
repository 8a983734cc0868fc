// The base look's toolbar buttons, menu items and popup menus, the combo
// and edit boxes of toolbars, push buttons and the small metric answers of
// the toolbar and menu code.

#include "themes/CVrxPVisualManager.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPContrast.h"
#include "gdi/CDC.h"
#include "panes/navigation/CVrxPOutlookBarPane.h"
#include "panes/navigation/CVrxPOutlookButton.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/menus/CVrxPShowAllButton.h"

namespace
{
const UINT kStyleChecked = CVrxPToolbarButton::styleChecked;
const UINT kStyleDisabled = CVrxPToolbarButton::styleDisabled;
// Tested together with kStyleChecked in PaintButtonFace, where either bit is enough for the
// halftone.
const UINT kStyleIndeterminate = 0x100000;
} // namespace

// Two raised rings, so the frame takes up 2 pixels on each side of rect.
void CVrxPVisualManager::PaintMenuFrame(CDC* pDC, CVrxPPopupMenu*, CRect rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->Draw3dRect(&rect, globals.colorBarLight, globals.colorBarDarkShade);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(&rect, globals.colorBarLightEdge, globals.colorBarShade);
}

// The work is done by the painter. Its last argument is the reverse of bRightToLeft, and the
// second rectangle is not used.
void CVrxPVisualManager::PaintMenuDropShade(CDC* pDC, const CRect& rectClient, const CRect&, int nDepth,
                                            int nPercentA, int nPercentB, CBitmap* pSaveBottom,
                                            CBitmap* pSaveRight, BOOL bRightToLeft)
{
    CVrxPPainter(*pDC).PaintDropShade(rectClient, nDepth, nPercentA, nPercentB, pSaveBottom, pSaveRight,
                                      static_cast<COLORREF>(-1), !bRightToLeft);
}

// The last two rows become a groove, dark above light, that parts the title from the items below.
// The text is not drawn here; its colour is returned.
COLORREF CVrxPVisualManager::PaintMenuTitle(CDC* pDC, CRect rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->FillRect(&rect, &globals.brushFace);
    pDC->Draw3dRect(rect.left, rect.bottom - 2, rect.Width(), 2, globals.colorShade, globals.colorLightEdge);
    return globals.colorButtonText;
}

// Two ways of drawing the same three states, chosen by VrxPAlphaDrawing. Dropped wins over hot,
// and a button in neither state keeps its light outline. The disabled state changes nothing but
// the arrow's colour.
void CVrxPVisualManager::PaintComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHot,
                                              CVrxPToolbarComboBoxButton*)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const COLORREF colorOldText = pDC->GetTextColor();
    if (VrxPAlphaDrawing)
    {
        CVrxPPainter painter(*pDC);
        painter.StrokeRect(rect, globals.colorBarFace, globals.colorBarLightEdge);
        if (bDropped)
        {
            // Moves rect itself and not a copy, so the arrow drawn at the end shifts by the same
            // pixel and looks pressed. The other branch does the same.
            rect.OffsetRect(1, 1);
            painter.StrokeRect(rect, static_cast<COLORREF>(-1), globals.colorBarShade);
        }
        else if (bHot)
        {
            painter.StrokeRect(rect, static_cast<COLORREF>(-1), globals.colorBarShade);
        }
    }
    else
    {
        pDC->FillRect(&rect, &globals.brushBarFace);
        pDC->Draw3dRect(&rect, globals.colorBarLightEdge, globals.colorBarLightEdge);
        if (bDropped)
        {
            rect.OffsetRect(1, 1);
            pDC->Draw3dRect(&rect, globals.colorBarShade, globals.colorBarLightEdge);
        }
        else if (bHot)
        {
            pDC->Draw3dRect(&rect, globals.colorBarLightEdge, globals.colorBarShade);
        }
    }
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, CVrxPMenuGlyphs::arrowDown, rect,
                                       bDisabled ? CVrxPMenuGlyphs::grey : CVrxPMenuGlyphs::black);
    // The caller's text colour was read at the start and is put back here, after the glyph has
    // been drawn.
    pDC->SetTextColor(colorOldText);
}

void CVrxPVisualManager::PaintComboBorder(CDC* pDC, CRect rect, BOOL, BOOL bDropped, BOOL bHot,
                                          CVrxPToolbarComboBoxButton*)
{
    // A combo box at rest shows no border at all.
    if (!bDropped && !bHot)
        return;
    CVrxPGlobals& globals = VrxPGlobals();
    if (flatButtons)
    {
        // Flat buttons get one dark outline, a pixel inside rect. Otherwise the box gets a sunken
        // edge on rect itself.
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(&rect, globals.colorBarDarkShade, globals.colorBarDarkShade);
    }
    else
    {
        pDC->Draw3dRect(&rect, globals.colorBarShade, globals.colorBarLightEdge);
    }
}

void CVrxPVisualManager::PaintEditBorder(CDC* pDC, CRect rect, BOOL, BOOL bHighlighted, CVrxPToolbarEditBoxButton*)
{
    if (bHighlighted)
        pDC->DrawEdge(&rect, EDGE_SUNKEN, BF_RECT);
}

void CVrxPVisualManager::PaintTearOffCaption(CDC* pDC, CRect rect, BOOL bHighlighted)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->FillRect(&rect, &globals.brushBarFace);
    // Leaves the bar face visible around the coloured strip, 2 pixels at the sides and 1 above and
    // below.
    rect.DeflateRect(2, 1);
    pDC->FillSolidRect(&rect, bHighlighted ? globals.colorActiveCaption : globals.colorInactiveCaption);
}

void CVrxPVisualManager::PaintMenuScrollButton(CDC* pDC, CRect rect, BOOL)
{
    pDC->FillSolidRect(&rect, VrxPGlobals().colorInactiveCaption);
}

// Fills the background of checked buttons, and for most other cases leaves it as it is. The tests
// run from the special to the general: the show-all button, then the setting that turns halftones
// off, then the buttons and states that go without one. PaintButtonFrame adds the edges
// separately.
void CVrxPVisualManager::PaintButtonFace(CDC* pDC, CVrxPToolbarButton* pButton, CRect rect, int nState)
{
    // The show-all button is dealt with first, since it reacts to the highlight, and a highlighted
    // button is turned away further down.
    if (dynamic_cast<CVrxPShowAllButton*>(pButton) != nullptr)
    {
        if (nState == stateHighlighted)
            CVrxPPainter(*pDC).LightenRect(rect, -1);
        return;
    }
    // Even with halftones switched off, a menu button inside a popup menu goes on, so a checked
    // menu item still shows its state.
    if (!halftoneCheckedButtons)
    {
        const BOOL bPopupItem = dynamic_cast<CVrxPToolbarMenuButton*>(pButton) != nullptr &&
                                dynamic_cast<CVrxPPopupMenuBar*>(pButton->parent) != nullptr;
        if (!bPopupItem)
            return;
    }
    if (dynamic_cast<CVrxPOutlookButton*>(pButton) != nullptr || CVrxPToolBar::customizeMode ||
        nState == stateHighlighted)
        return;
    if ((pButton->style & (kStyleChecked | kStyleIndeterminate)) == 0)
        return;
    // Keeps two border widths free on each side for the edges. With system borders of 1 pixel, a
    // button from 0 to 24 is filled from 2 to 22.
    rect.DeflateRect(::GetSystemMetrics(SM_CXBORDER) * 2, ::GetSystemMetrics(SM_CYBORDER) * 2);
    VrxPFillHalftone(pDC, rect);
}

// Pressed and highlighted use the same two colours with the sides swapped, so the button seems to
// sink when it is pushed. In other states nothing is drawn. Outlook buttons take a stronger dark
// side.
void CVrxPVisualManager::PaintButtonFrame(CDC* pDC, CVrxPToolbarButton* pButton, CRect rect, int nState)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const COLORREF colorDark = dynamic_cast<CVrxPOutlookButton*>(pButton) != nullptr ? globals.colorBarDarkShade
                                                                                      : globals.colorBarShade;
    if (nState == statePressed)
        pDC->Draw3dRect(&rect, colorDark, globals.colorBarLightEdge);
    else if (nState == stateHighlighted)
        pDC->Draw3dRect(&rect, globals.colorBarLightEdge, colorDark);
}

void CVrxPVisualManager::PaintMenuButtonFrame(CDC* pDC, CVrxPToolbarMenuButton* pButton, CRect rect, int nState,
                                              BOOL)
{
    // With flat buttons, a button whose popup is open has no frame of its own, whatever its state.
    if (flatButtons && pButton->IsPopupOpen())
        return;
    PaintButtonFrame(pDC, pButton, rect, nState);
}

// Fills the item with the selection brush and leaves the colour pointer untouched, so a caller's
// value there stays as it was.
void CVrxPVisualManager::PaintMenuItemHighlight(CDC* pDC, CVrxPToolbarButton*, CRect rect, COLORREF*)
{
    pDC->FillRect(&rect, &VrxPGlobals().brushSelection);
}

COLORREF CVrxPVisualManager::QueryMenuItemTextColor(CVrxPToolbarButton* pButton)
{
    CVrxPGlobals& globals = VrxPGlobals();
    return (pButton->style & kStyleDisabled) ? globals.colorGrayText : globals.colorSelectionText;
}

BOOL CVrxPVisualManager::UsesFullWidthMenuHighlight()
{
    return FALSE;
}

// With an item the text stands on the selection, and a disabled one takes the face colour instead
// of grey. Without an item the colours are those for the plain window background.
COLORREF CVrxPVisualManager::QueryHighlightedMenuTextColor(CVrxPPopupMenuBar*, CVrxPToolbarButton* pItem,
                                                           BOOL bDisabled)
{
    CVrxPGlobals& globals = VrxPGlobals();
    if (pItem != nullptr)
        return bDisabled ? globals.colorFace : globals.colorSelectionText;
    return bDisabled ? globals.colorGrayText : globals.colorWindowText;
}

void CVrxPVisualManager::PaintRarelyUsedBand(CDC* pDC, CRect rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // The tone of the band is changed first and the sunken edge drawn after it, so that the edge
    // keeps its exact colours.
    CVrxPPainter(*pDC).LightenRect(rect, -1);
    pDC->Draw3dRect(&rect, globals.colorBarShade, globals.colorBarLightEdge);
}

void CVrxPVisualManager::PaintMenuCheckMark(CDC* pDC, CVrxPToolbarButton* pButton, CRect rect, BOOL, BOOL bRadio)
{
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, bRadio ? CVrxPMenuGlyphs::radioDot : CVrxPMenuGlyphs::checkMark, rect,
                                       (pButton->style & kStyleDisabled) ? CVrxPMenuGlyphs::grey
                                                                         : CVrxPMenuGlyphs::black);
}

void CVrxPVisualManager::PaintSplitMenuSeparator(CDC* pDC, CVrxPToolbarButton*, CRect rect, BOOL bHighlighted, BOOL)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // The line straddles the left side of rect, one pixel on either side of it. In an item 20
    // pixels high it is 18 long when highlighted and 12 otherwise.
    const int nInset = bHighlighted ? 1 : 4;
    CRect rectLine(rect.left - 1, rect.top + nInset, rect.left + 1, rect.bottom - nInset);
    pDC->Draw3dRect(&rectLine, globals.colorBarShade, globals.colorBarLightEdge);
}

BOOL CVrxPVisualManager::SuppressesCheckedImageFrame()
{
    return FALSE;
}

// Outlook buttons are settled first by their own rules. For the others disabled comes before
// highlighted, and plain bar text is what remains. The state passed in has no effect on an outlook
// button.
COLORREF CVrxPVisualManager::QueryButtonTextColor(CVrxPToolbarButton* pButton, int nState)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // While toolbars are being customized, the disabled style is ignored and a button looks
    // disabled when it does not allow editing.
    const BOOL bDisabled =
        CVrxPToolBar::customizeMode ? !pButton->AllowsEditing() : (pButton->style & kStyleDisabled) != 0;
    if (dynamic_cast<CVrxPOutlookButton*>(pButton) != nullptr)
    {
        // Light text on the outlook pane's dark background, where the
        // background is dark enough for it.
        if (globals.highContrastBlack || globals.highContrastWhite)
            return bDisabled ? globals.colorGrayText : globals.colorWindowText;
        if (bDisabled)
            return globals.colorFace;
        const CVrxPOutlookBarPane* pPane = dynamic_cast<CVrxPOutlookBarPane*>(pButton->parent);
        // The contrast is measured against the pane's own background. A button whose parent is not
        // an outlook pane is measured against the general shade colour.
        return VrxPReadableInk(globals.colorWindow, pPane != nullptr ? pPane->backColor : globals.colorShade, 3.0);
    }
    if (bDisabled)
        return globals.colorGrayText;
    if (nState == stateHighlighted)
        return CVrxPToolBar::ControlTextColor();
    return globals.colorBarText;
}

COLORREF CVrxPVisualManager::QueryImageHighlightColor()
{
    return static_cast<COLORREF>(-1);
}

BOOL CVrxPVisualManager::UsesToolbarWindowRegion(CVrxPToolBar*)
{
    return FALSE;
}

COLORREF CVrxPVisualManager::QueryDisabledImageColor()
{
    return VrxPGlobals().colorBarFace;
}

COLORREF CVrxPVisualManager::QueryDisabledTextColor()
{
    return VrxPGlobals().colorGrayText;
}

// The text colour is optional, so the pointer may be null. The rectangle is not changed here;
// PaintPushButtonFrame is the one that shrinks it.
void CVrxPVisualManager::PaintPushButtonFace(CDC* pDC, CRect* pRect, BOOL, BOOL, COLORREF* pText)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->FillRect(pRect, &globals.brushBarFace);
    if (pText != nullptr)
        *pText = globals.colorBarText;
}

// Draws the edges and shrinks the caller's rectangle to the space inside them. A button at rest
// has one ring, the other states two: a rectangle of 75 by 23 becomes 73 by 21 at rest and 71 by
// 19 otherwise.
void CVrxPVisualManager::PaintPushButtonFrame(CDC* pDC, CRect* pRect, BOOL bHighlighted, BOOL bPushed)
{
    CVrxPGlobals& globals = VrxPGlobals();
    if (bHighlighted && bPushed)
    {
        pDC->Draw3dRect(pRect, globals.colorBarDarkShade, globals.colorBarFace);
        pRect->DeflateRect(1, 1);
        pDC->Draw3dRect(pRect, globals.colorBarShade, globals.colorBarLightEdge);
        pRect->DeflateRect(1, 1);
    }
    else if (!bHighlighted && !bPushed)
    {
        pDC->Draw3dRect(pRect, globals.colorBarLightEdge, globals.colorBarShade);
        pRect->DeflateRect(1, 1);
    }
    else
    {
        // Reached when exactly one of the two flags is set, so a button pushed but not highlighted
        // looks raised, just like one that is highlighted and not pushed.
        pDC->Draw3dRect(pRect, globals.colorBarFace, globals.colorBarDarkShade);
        pRect->DeflateRect(1, 1);
        pDC->Draw3dRect(pRect, globals.colorBarLightEdge, globals.colorBarShade);
        pRect->DeflateRect(1, 1);
    }
}

// Returns the text colour that goes with the background it has just painted, so the caller should
// draw the text with it.
COLORREF CVrxPVisualManager::PaintCustomizeSelection(CDC* pDC, CRect rect, BOOL bSelected)
{
    CVrxPGlobals& globals = VrxPGlobals();
    if (!bSelected)
    {
        pDC->FillRect(&rect, &globals.brushBarFace);
        return globals.colorBarText;
    }
    pDC->FillRect(&rect, &globals.brushSelection);
    rect.DeflateRect(1, 1);
    // PATINVERT combines the brush selected in the DC with the pixels already there, so the
    // selection has to be filled before this frame is drawn. FillRect takes its brush as an
    // argument and does not select it.
    pDC->PatBlt(rect.left, rect.top + 1, 1, rect.Height() - 1, PATINVERT);
    pDC->PatBlt(rect.left, rect.top, rect.Width(), 1, PATINVERT);
    pDC->PatBlt(rect.right - 1, rect.top + 1, 1, rect.Height() - 1, PATINVERT);
    pDC->PatBlt(rect.left + 1, rect.bottom - 1, rect.Width() - 1, 1, PATINVERT);
    return globals.colorSelectionText;
}

void CVrxPVisualManager::PaintDropDownArrow(CDC* pDC, CRect rect, BOOL bHighlighted)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const int nGlyphWidth = CVrxPMenuGlyphs::GetImageSize().cx;
    // The arrow takes a column as wide as a glyph at the right end of rect. With a right side of
    // 100 and a glyph 9 wide, it runs from 91 to 100.
    CRect rectArrow(rect.right - nGlyphWidth, rect.top, rect.right, rect.bottom);
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, CVrxPMenuGlyphs::arrowRightLarge, rectArrow,
                                       bHighlighted ? CVrxPMenuGlyphs::white : CVrxPMenuGlyphs::black);
    // A groove 2 pixels wide with one pixel between it and the arrow: for an arrow starting at 91
    // it runs from 88 to 90.
    CRect rectLine(rectArrow.left - 3, rect.top + 2, rectArrow.left - 1, rect.bottom - 2);
    pDC->Draw3dRect(&rectLine, globals.colorShade, globals.colorLightEdge);
}

CSize CVrxPVisualManager::QueryButtonExtraSize()
{
    return CSize(0, 0);
}

// FALSE reports that nothing was painted. The two combo methods below answer in the same way.
BOOL CVrxPVisualManager::PaintThemedButton(CDC*, CRect, CWnd*, int)
{
    return FALSE;
}

BOOL CVrxPVisualManager::PaintThemedComboButton(CDC*, CRect, BOOL, BOOL, BOOL)
{
    return FALSE;
}

BOOL CVrxPVisualManager::PaintThemedComboFrame(CDC*, CRect, BOOL, BOOL, BOOL)
{
    return FALSE;
}

// Leaves 6 pixels beyond the glyph's height, which become 3 above and 3 below as
// PaintShowAllButton centres the glyph. The arguments do not affect the result.
int CVrxPVisualManager::QueryShowAllButtonHeight(int, int)
{
    return CVrxPMenuGlyphs::GetImageSize().cy + 6;
}

void CVrxPVisualManager::PaintShowAllButton(CDC* pDC, CRect rect, int)
{
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, CVrxPMenuGlyphs::moreDown, rect, CVrxPMenuGlyphs::black);
}
