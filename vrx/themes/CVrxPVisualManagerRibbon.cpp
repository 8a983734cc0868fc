// The base look's ribbon: tabs, category backgrounds, panels and their
// captions, launch and collapsed-panel buttons, button faces and frames,
// separators, the default image, labels, the slider and progress bar. The
// slots of ribbon kinds that do not exist yet (palettes) draw nothing, and
// the colour answers of those are -1 (the caller's default).

#include "themes/CVrxPVisualManager.h"

#include "docking/CVrxPDockingUtils.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPContrast.h"
#include "foundation/VrxPNoColor.h"
#include "frames/CFrameWnd.h"
#include "gdi/CDC.h"
#include "gdi/CPen.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonCaptionButton.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/CVrxPRibbonEdit.h"
#include "ribbon/CVrxPRibbonSeparator.h"
#include "ribbon/pickers/CVrxPRibbonPaletteIcon.h"
#include "themes/VrxPClipToPolygon.h"
#include "themes/VrxPZoomGlyph.h"

#include <algorithm>

namespace
{
// Glyph indexes and ink variants handed as plain ints to CVrxPMenuGlyphs::DrawGlyphCentered; if
// the order of the glyph set or of its variants changes, these have to change with it.
constexpr int kGlyphLauncher = 35;
constexpr int kGlyphArrowDown = 0;
constexpr int kVariantBlack = 0;
constexpr int kVariantGrey = 1;
constexpr int kVariantWhite = 3;

// Draw3dRect paints the top and left edges in its first colour and the right and bottom edges in
// its second, so light over shade reads as standing out. Sunken passes the same pair the other way
// round.
void Raised(CDC* pDC, CRect rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->Draw3dRect(rect, globals.colorBarLightEdge, globals.colorBarShade);
}

void Sunken(CDC* pDC, CRect rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->Draw3dRect(rect, globals.colorBarShade, globals.colorBarLightEdge);
}

// With one colour for both edge pairs, Draw3dRect gives a plain one-pixel frame and leaves the
// inside untouched, so a ring can go over a face that is already painted.
void Ring(CDC* pDC, CRect rect, COLORREF color)
{
    pDC->Draw3dRect(rect, color, color);
}

// A ribbon edit's box: the window colour while it is hot or open, else the
// lightened face, in a shadow ring.
void PaintRibbonEditBox(CDC* pDC, CVrxPBaseRibbonElement* pEdit, const CRect& rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // With alpha drawing the state of the edit is not asked: fill and ring are done in one call,
    // in the window colour whether the box is hot, open or idle. The distinction below applies to
    // plain GDI drawing.
    if (VrxPAlphaDrawing)
    {
        CVrxPPainter(*pDC).StrokeRect(rect, globals.colorWindow, globals.colorBarShade);
        return;
    }
    if (pEdit->PopupOpenFlag() || pEdit->HighlightedFlag())
    {
        pDC->FillRect(rect, &globals.brushWindow);
    }
    else
    {
        // LightenRect works on the pixels already in the DC, so the surface behind the edit has to
        // be painted before this box is.
        CVrxPPainter(*pDC).LightenRect(rect, -1);
    }
    Ring(pDC, rect, globals.colorBarShade);
}

// Embossed: white one pixel lower, then black in place.
void EmbossedGlyph(CDC* pDC, int nGlyph, CRect rect)
{
    // If the glyph images cannot be loaded the glyph is left out, and the caller's face and frame
    // still stand.
    if (!CVrxPMenuGlyphs::EnsureLoaded())
    {
        return;
    }
    // The white copy has to go first. Drawn second, it would cover the black strokes wherever the
    // two overlap, instead of showing as a rim below them.
    CRect rectShade = rect;
    rectShade.OffsetRect(0, 1);
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, nGlyph, rectShade, kVariantWhite);
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, nGlyph, rect, kVariantBlack);
}

// Guards the static_casts to CVrxPRibbonButton further down. IsKindOf also accepts classes derived
// from it, so those get the button treatment too; a null element is not allowed here.
BOOL IsButton(CVrxPBaseRibbonElement* pElement)
{
    return pElement->IsKindOf(RUNTIME_CLASS(CVrxPRibbonButton));
}

// The caption text colour the panel caption of this panel is drawn in: the
// system's title colour on its caption colour, or black or white where
// that would not read (grey on grey in the default inactive colours).
COLORREF CaptionTextColor(CVrxPRibbonPanel* pPanel)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // A null panel counts as not hot and gets the inactive pair. PaintRibbonPanelCaption picks its
    // brush by the same IsHot test, so the ink is matched to the background it lands on.
    if (pPanel != nullptr && pPanel->IsHot())
        return VrxPReadableInk(globals.colorCaptionText, globals.colorActiveCaption, 3.0);
    return VrxPReadableInk(globals.colorInactiveCaptionText, globals.colorInactiveCaption, 3.0);
}
}

COLORREF CVrxPVisualManager::PaintRibbonCategorySeparator(CDC* pDC, CObject*, int x1, int y, int x2, int)
{
    CPen pen(PS_SOLID, 1, VrxPGlobals().colorBarShade);
    CPen* pOld = pDC->SelectObject(&pen);
    pDC->MoveTo(x1, y);
    pDC->LineTo(x2, y);
    // The old pen goes back before the local one is destroyed; a GDI object must not be deleted
    // while it is selected into a DC. The other pens and brushes in these methods follow the same
    // order.
    pDC->SelectObject(pOld);
    return VrxPNoColor;
}

// The ellipse sits two pixels inside the element. Fill and border vary independently: pressed or
// open lightens the fill, highlighted darkens the border, and both can apply at once.
void CVrxPVisualManager::PaintRibbonMainButton(CDC* pDC, CVrxPRibbonButton* pButton)
{
    CVrxPGlobals& globals = VrxPGlobals();
    CRect rect = pButton->GetElementRect();
    rect.DeflateRect(2, 2);
    COLORREF colorFill = pButton->PressedFlag() || pButton->PopupOpenFlag() ? globals.colorBarLight : globals.colorBarFace;
    COLORREF colorBorder = pButton->HighlightedFlag() ? globals.colorBarDarkShade : globals.colorBarShade;
    CVrxPPainter(*pDC).StrokeEllipse(rect, colorFill, colorBorder);
}

void CVrxPVisualManager::PaintRibbonCategoryBackground(CDC* pDC, CVrxPRibbonCategory* pCategory, CRect rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // Gives up two pixels at the right and bottom for the drop shade painted at the end, which is
    // called with a size of 2. A 200 by 100 area gets a 198 by 98 body.
    rect.right -= 2;
    rect.bottom -= 2;
    pDC->FillRect(rect, &globals.brushBarFace);
    CRect rectTab = pCategory->GetTab().GetElementRect();
    CPen pen(PS_SOLID, 1, globals.colorBarShade);
    CPen* pOld = pDC->SelectObject(&pen);
    // The line opens under the active tab.
    pDC->MoveTo(rect.left, rect.top);
    // LineTo leaves out its end point, so this part stops on pixel rectTab.left and the next
    // begins on rectTab.right - 2. For a tab from 10 to 70 the gap is 11 to 67, and the pixels at
    // 10 and 68 meet the feet of the outline drawn by PaintRibbonCategoryTab.
    pDC->LineTo(rectTab.left + 1, rect.top);
    pDC->MoveTo(rectTab.right - 2, rect.top);
    pDC->LineTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom - 1);
    pDC->LineTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.left, rect.top);
    pDC->SelectObject(pOld);
    CVrxPPainter(*pDC).PaintDropShade(rect, 2, 100, 75, nullptr, nullptr, ribbonShadeColor, TRUE);
}

// Draws the separator line first, then the fill for a drawn active tab, then the outline, so the
// outline ends up on top. The returned text colour is the same for each state, context colours
// included. A tab without a category, or a category without a bar, is accepted.
COLORREF CVrxPVisualManager::PaintRibbonCategoryTab(CDC* pDC, CVrxPRibbonCategoryTabElement* pTab, BOOL bActive)
{
    CVrxPGlobals& globals = VrxPGlobals();
    CVrxPRibbonCategory* pCategory = pTab->GetCategory();
    CVrxPRibbonBar* pBar = pCategory != nullptr ? pCategory->GetRibbonBar() : nullptr;
    BOOL bMinimised = pBar != nullptr && (pBar->GetOptions() & CVrxPRibbonBar::optionMinimised) != 0;
    // On a minimised ribbon the active tab looks like the others until its popup is open, since no
    // category is showing beneath it to join up with.
    BOOL bDrawn = bActive && !(bMinimised && !pTab->PopupOpenFlag());
    // An open popup switches off the hot look, so a tab under the mouse with its category dropped
    // down is painted as plain active.
    BOOL bHot = pTab->HighlightedFlag() && !pTab->PopupOpenFlag();
    CRect rect = pTab->GetElementRect();
    rect.top += 3;
    const int nSeparator = pBar != nullptr ? pBar->GetTabSeparatorValue() : 0;
    if (nSeparator > 0)
    {
        // The line darkens as the separator value grows: half the value comes off 100 percent of
        // the face colour, down to a floor of 10. A value of 60 gives 70 percent, 180 gives 10,
        // and 200 stays at 10.
        CPen penSeparator(PS_SOLID, 1,
                          CVrxPPainter::ScaleColor(globals.colorBarFace,
                                                   nSeparator / 2 <= 90 ? 100 - nSeparator / 2 : 10));
        CPen* pOld = pDC->SelectObject(&penSeparator);
        pDC->MoveTo(rect.right - 1, rect.top);
        pDC->LineTo(rect.right - 1, rect.bottom);
        pDC->SelectObject(pOld);
    }
    // A hot tab that is not drawn as active gets the outline alone, with whatever is behind it
    // showing through.
    if (bDrawn || bHot)
    {
        // Runs from the bottom left foot up over the cut top corners to the bottom right foot. The
        // feet stand one pixel out from the sides, at rect.left and rect.right - 2, where the top
        // line of the category background breaks off.
        POINT points[8] = {{rect.left, rect.bottom},          {rect.left + 1, rect.bottom - 1},
                           {rect.left + 1, rect.top + 2},     {rect.left + 3, rect.top},
                           {rect.right - 5, rect.top},        {rect.right - 3, rect.top + 2},
                           {rect.right - 3, rect.bottom - 1}, {rect.right - 2, rect.bottom}};
        if (bDrawn)
        {
            // Keeps the rectangular fill out of the cut corners. The clip object lives until the
            // end of this block, so it is gone before the outline is drawn.
            const VrxPClipToPolygon clip(pDC, points, 8, WINDING);
            CRect rectFill(rect.left, rect.top, rect.right - 2, rect.bottom);
            // Context 0 stands in for a missing category; QueryRibbonContextColor answers
            // VrxPNoColor to it, which leads to the ordinary fill. A real context colour wins over
            // the hot look.
            const COLORREF context = QueryRibbonContextColor(pCategory != nullptr ? pCategory->GetContextColor() : 0);
            if (context != VrxPNoColor)
            {
                pDC->FillSolidRect(rectFill, context);
            }
            else
            {
                pDC->FillRect(rectFill, bHot ? &globals.brushWindow : &globals.brushBarFace);
            }
        }
        CPen pen(PS_SOLID, 1, globals.colorBarShade);
        CPen* pOld = pDC->SelectObject(&pen);
        pDC->Polyline(points, 8);
        pDC->SelectObject(pOld);
    }
    return globals.colorBarText;
}

COLORREF CVrxPVisualManager::PaintRibbonPanel(CDC* pDC, CVrxPRibbonPanel* pPanel, CRect rect, CRect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    if (pPanel->IsHot())
    {
        // The hot tint goes on before the frame, because it changes the pixels within rect and
        // would lighten the ring as well.
        CVrxPPainter(*pDC).LightenRect(rect, -1);
    }
    // An etched frame.
    Ring(pDC, rect, globals.colorBarLightEdge);
    // The second ring is shifted up and left by one pixel, which makes the groove. It therefore
    // paints one pixel outside rect at the top and left, and callers that clip to rect would lose
    // that part.
    rect.OffsetRect(-1, -1);
    Ring(pDC, rect, globals.colorBarShade);
    return globals.colorBarText;
}

void CVrxPVisualManager::PaintRibbonPanelCaption(CDC* pDC, CVrxPRibbonPanel* pPanel, CRect rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    BOOL bActive = pPanel->IsHot();
    COLORREF colorOld = pDC->SetTextColor(CaptionTextColor(pPanel));
    rect.DeflateRect(1, 1);
    pDC->FillRect(rect, bActive ? &globals.brushActiveCaption : &globals.brushInactiveCaption);
    // The launch button has its place at the right end of the caption, so the text area stops at
    // its left edge. An empty button rectangle means there is none and the text may use the full
    // width.
    CRect rectLaunch = pPanel->GetLaunchButton().GetElementRect();
    if (!rectLaunch.IsRectEmpty())
    {
        rect.right = rectLaunch.left;
    }
    // This side margin comes after the cut for the launch button, so the text also keeps four
    // pixels away from the button.
    rect.DeflateRect(4, 0);
    int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(pPanel->GetName(), rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(colorOld);
}

// The glyph goes between face and frame. Its ink follows the caption text beside it, because an
// idle button has no face of its own and the caption shows through.
void CVrxPVisualManager::PaintRibbonLaunchButton(CDC* pDC, CVrxPBaseRibbonElement* pButton, CVrxPRibbonPanel* pPanel)
{
    PaintRibbonButtonFace(pDC, pButton);
    COLORREF colorCaption = CaptionTextColor(pPanel);
    // This tests the caption's text colour, not its background: one channel at 192 or below makes
    // it dark. White text (255, 255, 255) leaves the glyph white, while black text turns it black.
    BOOL bDarkCaption = GetRValue(colorCaption) <= 192 || GetGValue(colorCaption) <= 192 || GetBValue(colorCaption) <= 192;
    int nVariant = kVariantWhite;
    // Disabled is tested first and so wins over both the highlight and the caption colour.
    if (pButton->DisabledFlag())
    {
        nVariant = kVariantGrey;
    }
    else if (pButton->HighlightedFlag() || bDarkCaption)
    {
        nVariant = kVariantBlack;
    }
    if (CVrxPMenuGlyphs::EnsureLoaded())
    {
        CVrxPMenuGlyphs::DrawGlyphCentered(pDC, kGlyphLauncher, pButton->GetElementRect(), nVariant);
    }
    PaintRibbonButtonFrame(pDC, pButton);
}

// Paints the button of a collapsed panel in the order face, image, label, frame, arrow. On the
// quick access bar there is no label, so the image takes the top and the arrow the lower edge.
// Elsewhere the image has the upper half, the label the lower, and the arrow goes where the label
// leaves room.
void CVrxPVisualManager::PaintRibbonDefaultPanelButton(CDC* pDC, CVrxPBaseRibbonElement* pElement)
{
    CVrxPGlobals& globals = VrxPGlobals();
    CRect rect = pElement->GetElementRect();
    CSize sizeGlyph = CVrxPMenuGlyphs::GetImageSize();
    CRect rectArrow = rect;
    if (pElement->IsQuickAccess())
    {
        PaintRibbonButtonFace(pDC, pElement);
        pElement->PaintImage(pDC, TRUE, CRect(rect.left, rect.top, rect.right, rect.top + globals.smallIconHeight));
        PaintRibbonButtonFrame(pDC, pElement);
        // Leaves a strip four pixels high at the bottom, on which the arrow is centred; a taller
        // glyph spreads evenly beyond it on both sides.
        rectArrow.top = rect.bottom - 4;
    }
    else
    {
        PaintRibbonButtonFace(pDC, pElement);
        int nMiddle = rect.CenterPoint().y;
        pElement->PaintImage(pDC, TRUE, CRect(rect.left, rect.top, rect.right, nMiddle));
        CRect rectText(rect.left, nMiddle, rect.right, rect.bottom);
        int nOldMode = pDC->SetBkMode(TRANSPARENT);
        // The height DrawText returns is that of the text as wrapped here, and it places the arrow
        // when the label is one line.
        int nTextHeight = pDC->DrawText(pElement->GetLabel(), rectText,
                                        DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS);
        pDC->SetBkMode(nOldMode);
        // An element that is not a button leaves both sizes at zero. They then compare equal, and
        // the arrow goes below the text.
        CSize sizeLabel(0, 0);
        CSize sizeWrapped(0, 0);
        if (IsButton(pElement))
        {
            sizeLabel = static_cast<CVrxPRibbonButton*>(pElement)->GetLabelSize();
            sizeWrapped = static_cast<CVrxPRibbonButton*>(pElement)->GetWrappedSize();
        }
        // Equal heights mean that wrapping added no line, so the arrow is centred in what is left
        // under the text. Otherwise it goes beside the text at the right edge, starting one
        // unwrapped label height down. With a middle of 40 and a label height of 13, that is at y
        // = 53.
        if (sizeLabel.cy == sizeWrapped.cy)
        {
            rectArrow.top = nMiddle + nTextHeight;
        }
        else
        {
            rectArrow.top = nMiddle + sizeLabel.cy;
            rectArrow.bottom = rectArrow.top + sizeGlyph.cy;
            rectArrow.left = rect.right - sizeGlyph.cx - 1;
        }
        PaintRibbonButtonFrame(pDC, pElement);
    }
    EmbossedGlyph(pDC, kGlyphArrowDown, rectArrow);
}

void CVrxPVisualManager::PaintRibbonDefaultPanelArrow(CDC* pDC, CVrxPBaseRibbonElement*, CRect rect, int, int)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // Cuts a square off the right end, as wide as the row is high. A row from 0 to 100 that is 20
    // high gives 80 to 100, and 81 to 99 after the deflate.
    rect.left = rect.right - rect.Height();
    rect.DeflateRect(1, 1);
    pDC->FillRect(rect, &globals.brushBarFace);
    Ring(pDC, rect, globals.colorBarShade);
    EmbossedGlyph(pDC, kGlyphArrowDown, rect);
}

// The returned colour is the text colour the caller should use on this face, VrxPNoColor leaving
// it with its own. Of the states here, the highlighted row in a panel menu is the one that needs
// another, as its text stands on the selection colour.
COLORREF CVrxPVisualManager::PaintRibbonButtonFace(CDC* pDC, CVrxPBaseRibbonElement* pElement)
{
    CVrxPGlobals& globals = VrxPGlobals();
    CRect rect = pElement->GetElementRect();
    // Edits leave before any menu or checked test, so an edit in a panel menu keeps its box and
    // does not turn into a selected row.
    if (pElement->IsKindOf(RUNTIME_CLASS(CVrxPRibbonEdit)))
    {
        PaintRibbonEditBox(pDC, pElement, rect);
        return VrxPNoColor;
    }
    if (pElement->IsShownInPanelMenu())
    {
        if (!pElement->HighlightedFlag())
        {
            return VrxPNoColor;
        }
        pDC->FillRect(rect, &globals.brushSelection);
        return globals.colorSelectionText;
    }
    // The checked fill is for the resting state. Under the mouse a checked button gets no fill
    // here, and PaintRibbonButtonFrame marks it by its frame.
    if (pElement->CheckedFlag() && !pElement->HighlightedFlag())
    {
        if (VrxPAlphaDrawing)
        {
            CVrxPPainter(*pDC).StrokeRect(rect, globals.colorWindow);
        }
        else
        {
            pDC->FillRect(rect, &globals.brushHalftone);
        }
    }
    return VrxPNoColor;
}

// Paints the background of the edit and no frame. The three colour pointers are not written, so
// what the caller stored there stays in force.
void CVrxPVisualManager::PaintRibbonEdit(CDC* pDC, CVrxPRibbonEdit*, CRect rect, BOOL bHighlighted, BOOL,
                                         BOOL bDisabled, COLORREF*, COLORREF*, COLORREF*)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // Disabled outweighs highlighted: a disabled edit under the mouse still gets the plain face.
    const BOOL bPlain = !bHighlighted || bDisabled;
    if (VrxPAlphaDrawing)
    {
        CVrxPPainter(*pDC).StrokeRect(rect, bPlain ? globals.colorBarFace : globals.colorWindow);
    }
    else if (bPlain)
    {
        pDC->FillRect(rect, &globals.brushBarFace);
        CVrxPPainter(*pDC).LightenRect(rect, -1);
    }
    else
    {
        pDC->FillRect(rect, &globals.brushWindow);
    }
}

// Meant to run after PaintRibbonButtonFace and the content, so that the frame lies on top. An
// element that is neither highlighted, checked nor open has no frame at all.
void CVrxPVisualManager::PaintRibbonButtonFrame(CDC* pDC, CVrxPBaseRibbonElement* pElement)
{
    CVrxPGlobals& globals = VrxPGlobals();
    BOOL bHighlighted = pElement->HighlightedFlag();
    BOOL bChecked = pElement->CheckedFlag();
    BOOL bDroppedDown = pElement->PopupOpenFlag();
    if (!bHighlighted && !bChecked && !bDroppedDown)
    {
        return;
    }
    // In a panel menu, a checked row that is not under the mouse stays flat, even if its popup is
    // open.
    if (bChecked && !bHighlighted && pElement->IsShownInPanelMenu())
    {
        return;
    }
    CRect rect = pElement->GetElementRect();
    if (VrxPAlphaDrawing)
    {
        CVrxPPainter(*pDC).StrokeRect(rect, VrxPNoColor, globals.colorBarShade);
    }
    else if (pElement->PressedFlag() || bChecked || bDroppedDown)
    {
        Sunken(pDC, rect);
    }
    else
    {
        Raised(pDC, rect);
    }
    // What follows is the dividing line of split buttons, and the cast below is valid only past
    // this test.
    if (!IsButton(pElement))
    {
        return;
    }
    CVrxPRibbonButton* pButton = static_cast<CVrxPRibbonButton*>(pElement);
    CRect rectMenu = pButton->GetMenuPartRect();
    if (!pButton->IsSplit() || rectMenu.IsRectEmpty())
    {
        return;
    }
    // A vertical split has its menu part underneath, so the line runs along the top of that part;
    // otherwise it runs down its left side. The ends are the last pixels to be painted, not one
    // past them.
    CRect rectLine = pButton->IsVerticallySplit()
                         ? CRect(rectMenu.left, rectMenu.top, rectMenu.right - 1, rectMenu.top)
                         : CRect(rectMenu.left, rectMenu.top, rectMenu.left, rectMenu.bottom - 1);
    if (VrxPAlphaDrawing)
    {
        CVrxPPainter(*pDC).StrokeLine(rectLine, globals.colorBarShade);
        return;
    }
    CPen pen(PS_SOLID, 1, globals.colorBarShade);
    CPen* pOld = pDC->SelectObject(&pen);
    pDC->MoveTo(rectLine.left, rectLine.top);
    if (pButton->IsVerticallySplit())
    {
        // One is added because LineTo stops short of its end point. For a menu part from 0 to 40,
        // rectLine.right is 39 and LineTo(40) paints pixels 0 to 39.
        pDC->LineTo(rectLine.right + 1, rectLine.top);
    }
    else
    {
        pDC->LineTo(rectLine.left, rectLine.bottom + 1);
    }
    pDC->SelectObject(pOld);
}

void CVrxPVisualManager::PaintRibbonButtonInset(CDC* pDC, CVrxPBaseRibbonElement*, CRect rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->FillRect(rect, &globals.brushFace);
    pDC->Draw3dRect(rect, globals.colorShade, globals.colorLightEdge);
}

COLORREF CVrxPVisualManager::PaintRibbonSubItemFace(CDC* pDC, CVrxPBaseRibbonElement* pElement)
{
    return PaintRibbonButtonFace(pDC, pElement);
}

void CVrxPVisualManager::PaintRibbonSubItemFrame(CDC* pDC, CVrxPBaseRibbonElement* pElement)
{
    PaintRibbonButtonFrame(pDC, pElement);
}

// Draws icon and title for the ribbon's parent frame, and nothing when there is no bar or parent.
// The icon comes first because PaintRibbonFrameIcon moves the left edge of rectText, and the title
// is centred in what remains.
void CVrxPVisualManager::PaintRibbonCaption(CDC* pDC, CVrxPRibbonBar* pBar, CRect rectCaption, CRect rectText)
{
    CWnd* pFrame = pBar != nullptr ? pBar->GetParent() : nullptr;
    if (pFrame == nullptr)
    {
        return;
    }
    CVrxPGlobals& globals = VrxPGlobals();
    if (pBar->ShowsFrameIcon())
        PaintRibbonFrameIcon(pDC, pFrame, rectCaption, rectText);
    CFont* pOldFont = pDC->SelectObject(&globals.fontBold);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CString strTitle;
    pFrame->GetWindowText(strTitle);
    const int nTitleWidth = pDC->GetTextExtent(strTitle).cx;
    // Centres by shrinking the rectangle, not by DT_CENTER. A 200 pixel title in 100 to 500 moves
    // to 200 to 400. A title that does not fit keeps the full rectangle and ends in an ellipsis.
    if (nTitleWidth < rectText.Width())
    {
        rectText.left += (rectText.Width() - nTitleWidth) / 2;
        rectText.right = rectText.left + nTitleWidth;
    }
    // Covers an empty title, whose rectangle has just shrunk to no width, and a caption so narrow
    // that the icon has pushed the left edge past the right.
    if (!rectText.IsRectEmpty())
    {
        const BOOL bRightToLeft = (pFrame->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
        const UINT nFormat = bRightToLeft ? DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_RTLREADING
                                          : DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
        // Text on a glass caption goes through the themed text call with a glow of 10; otherwise
        // DrawText in black is enough.
        if (pBar->IsCaptionOnGlass())
        {
            PaintRibbonCaptionText(pDC, strTitle, rectText, nFormat, 10, VrxPNoColor);
        }
        else
        {
            const COLORREF colorOld = pDC->SetTextColor(RGB(0, 0, 0));
            pDC->DrawText(strTitle, rectText, nFormat);
            pDC->SetTextColor(colorOld);
        }
    }
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);
}

// Changes rectText in place so that the title starts clear of the icon. Without an icon it returns
// early, and the title keeps the whole width.
void CVrxPVisualManager::PaintRibbonFrameIcon(CDC* pDC, CWnd* pFrame, const CRect& rectCaption, CRect& rectText)
{
    const HICON hIcon = CVrxPDockingUtils::GetSmallWindowIcon(pFrame);
    if (hIcon == NULL)
        return;
    const int cxIcon = ::GetSystemMetrics(SM_CXSMICON);
    const int cyIcon = ::GetSystemMetrics(SM_CYSMICON);
    // The icon is centred across a square at the left end, no wider than the system caption height
    // even if the ribbon's caption is taller. With a square of 30 and a 16 pixel icon, x is 7 from
    // the left; the max with 0 keeps a larger icon from starting outside.
    const int nSquare = std::min(::GetSystemMetrics(SM_CYCAPTION), rectCaption.Height());
    const int x = rectCaption.left + std::max(0, (nSquare - cxIcon) / 2);
    const int y = rectCaption.top + std::max(0, (rectCaption.Height() - cyIcon) / 2);
    ::DrawIconEx(pDC->GetSafeHdc(), x, y, hIcon, cxIcon, cyIcon, 0, NULL, DI_NORMAL);
    // The max only ever moves the text to the right, so a caller that has already reserved more
    // room on the left keeps it.
    rectText.left = std::max(rectText.left, rectCaption.left + nSquare);
}

int CVrxPVisualManager::QueryQuickAccessOffset()
{
    return 0;
}

int CVrxPVisualManager::QueryQuickAccessTopAdjust()
{
    return 0;
}

// Chooses the glyph from the system command the button sends. A button with another command keeps
// nGlyph at -1 and is painted as face and frame without a glyph.
void CVrxPVisualManager::PaintRibbonCaptionButton(CDC* pDC, CVrxPRibbonCaptionButton* pButton)
{
    PaintRibbonButtonFace(pDC, pButton);
    int nGlyph = -1;
    switch (pButton->CommandId())
    {
    case SC_MINIMIZE:
        nGlyph = CVrxPMenuGlyphs::minimize;
        break;
    case SC_MAXIMIZE:
        nGlyph = CVrxPMenuGlyphs::maximize;
        break;
    case SC_CLOSE:
        nGlyph = CVrxPMenuGlyphs::close;
        break;
    case SC_RESTORE:
        nGlyph = CVrxPMenuGlyphs::restore;
        break;
    default:
        break;
    }
    if (nGlyph >= 0 && CVrxPMenuGlyphs::EnsureLoaded())
    {
        CVrxPMenuGlyphs::DrawGlyphCentered(pDC, nGlyph, pButton->GetElementRect(),
                                           pButton->DisabledFlag() ? CVrxPMenuGlyphs::grey : CVrxPMenuGlyphs::black);
    }
    PaintRibbonButtonFrame(pDC, pButton);
}

COLORREF CVrxPVisualManager::PaintRibbonButtonGroupFrame(CDC*, CVrxPRibbonButtonsGroup*, CRect)
{
    return VrxPNoColor;
}

void CVrxPVisualManager::PaintRibbonDefaultImage(CDC* pDC, CRect rect, BOOL bDisabled, int, int)
{
    CVrxPGlobals& globals = VrxPGlobals();
    CPoint centre = rect.CenterPoint();
    // Five pixels before the centre and six after it make an 11 by 11 box, an odd size with a true
    // middle pixel. The size is fixed and does not follow rect.
    CRect rectCircle(centre.x - 5, centre.y - 5, centre.x + 6, centre.y + 6);
    // With few colours or in high contrast, a flat disc is drawn with plain GDI. The null pen
    // keeps the current pen of the DC from adding an outline.
    if (globals.bitsPerPixel <= 8 || globals.highContrastBlack || globals.highContrastWhite)
    {
        CBrush brush(bDisabled ? globals.colorGrayText : RGB(0, 127, 0));
        CBrush* pOldBrush = pDC->SelectObject(&brush);
        HGDIOBJ hOldPen = pDC->SelectObject(::GetStockObject(NULL_PEN));
        pDC->Ellipse(rectCircle);
        pDC->SelectObject(hOldPen);
        pDC->SelectObject(pOldBrush);
        return;
    }
    if (bDisabled)
    {
        CVrxPPainter(*pDC).StrokeEllipse(rectCircle, globals.colorGrayText, globals.colorShade);
    }
    else
    {
        CVrxPPainter(*pDC).StrokeEllipse(rectCircle, RGB(160, 208, 128), RGB(71, 117, 44));
    }
}

void CVrxPVisualManager::PaintRibbonMainPanelFrame(CDC* pDC, CVrxPRibbonPanel*, CRect rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    Ring(pDC, rect, globals.colorBarShade);
    // The light ring goes one pixel outside the shade ring, and so beyond the rectangle passed in.
    rect.InflateRect(1, 1);
    Ring(pDC, rect, globals.colorBarLightEdge);
}

void CVrxPVisualManager::PaintRibbonMainPanelBackground(CDC* pDC, CVrxPRibbonPanel*, CRect rect)
{
    pDC->FillRect(rect, &VrxPGlobals().brushWindow);
}

void CVrxPVisualManager::PaintRibbonRecentFilesArea(CDC* pDC, CVrxPRibbonPanel*, CRect rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->FillRect(rect, &globals.brushFace);
    // A box two pixels wide has no inside: one column of shade and one of light remain, an etched
    // line along the left edge.
    pDC->Draw3dRect(CRect(rect.left, rect.top, rect.left + 2, rect.bottom), globals.colorShade, globals.colorLightEdge);
}

// Draws only for labels in a panel menu, where they look like menu titles and the text colour
// comes from PaintMenuTitle.
COLORREF CVrxPVisualManager::PaintRibbonLabel(CDC* pDC, CVrxPBaseRibbonElement* pElement, CRect rect)
{
    if (!pElement->IsShownInPanelMenu())
    {
        return 0;
    }
    return PaintMenuTitle(pDC, rect);
}

void CVrxPVisualManager::PaintRibbonPaletteIcon(CDC* pDC, CVrxPRibbonPaletteIcon* pIcon)
{
    PaintRibbonButtonFace(pDC, pIcon);
    PaintRibbonButtonFrame(pDC, pIcon);
}

void CVrxPVisualManager::PaintRibbonPaletteButtonFrame(CDC* pDC, CVrxPBaseRibbonElement*, CRect rect)
{
    Ring(pDC, rect, VrxPGlobals().colorBarShade);
}

// Contexts are numbered from 1 and the tables from 0, so context 3 gives rich[2], RGB(253, 229,
// 27). Values outside 1 to 7 give VrxPNoColor, which callers must test before filling. Both tables
// need an entry for each number the range check lets through.
COLORREF CVrxPVisualManager::QueryRibbonContextColor(int nContext)
{
    static const COLORREF rich[] = {RGB(255, 160, 160), RGB(239, 189, 55), RGB(253, 229, 27), RGB(113, 190, 89),
                                    RGB(128, 181, 196), RGB(114, 163, 224), RGB(214, 178, 209)};
    static const COLORREF plain[] = {RGB(255, 0, 0), RGB(255, 128, 0), RGB(255, 255, 0), RGB(0, 255, 0),
                                     RGB(0, 0, 255), RGB(0, 0, 128), RGB(255, 0, 255)};
    if (nContext < 1 || nContext > 7)
    {
        return VrxPNoColor;
    }
    CVrxPGlobals& globals = VrxPGlobals();
    // The plain table serves displays of 8 bits or fewer and both high contrast modes, the same
    // condition under which PaintRibbonDefaultImage draws flat.
    BOOL bRich = globals.bitsPerPixel > 8 && !globals.highContrastBlack && !globals.highContrastWhite;
    return bRich ? rich[nContext - 1] : plain[nContext - 1];
}

COLORREF CVrxPVisualManager::PaintRibbonContextTabBackground(CDC* pDC, CVrxPBaseRibbonElement* pElement)
{
    const COLORREF context = QueryRibbonContextColor(pElement->GetContextColor());
    if (context != VrxPNoColor)
    {
        pDC->FillSolidRect(pElement->GetElementRect(), context);
    }
    return VrxPGlobals().colorBarText;
}

COLORREF CVrxPVisualManager::PaintRibbonHighlightFrame(CDC* pDC, CObject*, CVrxPBaseRibbonElement* pElement)
{
    if (pElement == nullptr || !pElement->HighlightedFlag())
    {
        return VrxPNoColor;
    }
    CRect rect = pElement->GetElementRect();
    rect.DeflateRect(1, 1);
    if (pElement->PressedFlag())
    {
        Sunken(pDC, rect);
    }
    else
    {
        Raised(pDC, rect);
    }
    return VrxPNoColor;
}

// Shared by the zoom buttons and the thumb, so both look alike in the same state. Both pointers
// are written without a test and must be valid. Disabled affects the frame only; the fill depends
// on highlight and press, and a press without highlight looks idle.
void CVrxPVisualManager::QueryRibbonSliderColors(CVrxPBaseRibbonElement*, BOOL bHighlighted, BOOL bPressed,
                                                 BOOL bDisabled, COLORREF* pFrame, COLORREF* pFill)
{
    CVrxPGlobals& globals = VrxPGlobals();
    *pFrame = bDisabled ? globals.colorBarShade : globals.colorBarDarkShade;
    if (bPressed)
    {
        *pFill = bHighlighted ? globals.colorBarShade : globals.colorBarFace;
    }
    else
    {
        *pFill = bHighlighted ? globals.colorBarLightEdge : globals.colorBarFace;
    }
}

void CVrxPVisualManager::PaintRibbonSliderZoomButton(CDC* pDC, CVrxPBaseRibbonElement* pElement, CRect rect,
                                                     BOOL bMinus, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled)
{
    COLORREF colorFrame = VrxPNoColor;
    COLORREF colorFill = VrxPNoColor;
    QueryRibbonSliderColors(pElement, bHighlighted, bPressed, bDisabled, &colorFrame, &colorFill);
    PaintZoomGlyph(pDC, rect, colorFill, colorFrame, bMinus);
}

void CVrxPVisualManager::PaintRibbonSliderChannel(CDC* pDC, CVrxPBaseRibbonElement*, CRect rect)
{
    // Grows the channel by a pixel above and below, so the frame lies around the height passed in
    // and does not eat into a thin bar.
    rect.InflateRect(0, 1);
    if (VrxPAlphaDrawing)
    {
        CVrxPPainter(*pDC).StrokeRect(rect, VrxPNoColor, VrxPGlobals().colorBarShade);
        return;
    }
    Sunken(pDC, rect);
}

void CVrxPVisualManager::PaintRibbonSliderThumb(CDC* pDC, CVrxPBaseRibbonElement* pElement, CRect rect,
                                                BOOL bHighlighted, BOOL bPressed, BOOL bDisabled)
{
    COLORREF colorFrame = VrxPNoColor;
    COLORREF colorFill = VrxPNoColor;
    QueryRibbonSliderColors(pElement, bHighlighted, bPressed, bDisabled, &colorFrame, &colorFill);
    rect.DeflateRect(1, 2);
    int m = rect.CenterPoint().y;
    int w = rect.Width();
    // The height is derived from the width and replaces the one passed in. A rect of 12 by 20 at
    // the origin deflates to 1 to 11 across, so w is 10, m is 10, and the thumb runs from 0 to 20.
    rect.top = m - w;
    rect.bottom = m + w;
    if (VrxPAlphaDrawing)
    {
        CVrxPPainter(*pDC).StrokeRect(rect, colorFill, colorFrame);
        return;
    }
    // A box with a point at the bottom. With the numbers above, the sides end at y = 15 and the
    // tip is at (6, 20). Polygon closes the shape and fills it in one call.
    POINT points[5] = {{rect.left, rect.top},
                       {rect.left, rect.bottom - w / 2},
                       {rect.left + w / 2, rect.bottom},
                       {rect.right, rect.bottom - w / 2},
                       {rect.right, rect.top}};
    CPen pen(PS_SOLID, 1, colorFrame);
    CBrush brush(colorFill);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    pDC->Polygon(points, 5);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CVrxPVisualManager::PaintRibbonProgressBar(CDC* pDC, CVrxPBaseRibbonElement*, CRect rectBar, CRect rectProgress,
                                                BOOL)
{
    CVrxPGlobals& globals = VrxPGlobals();
    if (VrxPAlphaDrawing)
    {
        CVrxPPainter painter(*pDC);
        if (!rectProgress.IsRectEmpty())
        {
            painter.StrokeRect(rectProgress, globals.colorSelection);
        }
        // The frame of the whole bar follows the filled part, so the fill cannot cover it. The
        // plain GDI path below keeps the same order.
        painter.StrokeRect(rectBar, VrxPNoColor, globals.colorBarShade);
        return;
    }
    if (!rectProgress.IsRectEmpty())
    {
        pDC->FillSolidRect(rectProgress, globals.colorSelection);
    }
    Sunken(pDC, rectBar);
}

void CVrxPVisualManager::PaintRibbonPanelMenuBackground(CDC* pDC, CVrxPRibbonPanelMenuBar*, CRect rect)
{
    pDC->FillRect(rect, &VrxPGlobals().brushBarFace);
}

int CVrxPVisualManager::QueryRibbonPanelMenuBorderSize(CVrxPPopupMenu*)
{
    return menuBorderSize;
}

void CVrxPVisualManager::PaintRibbonSeparator(CDC* pDC, CVrxPRibbonSeparator*, CRect rect)
{
    if (VrxPAlphaDrawing)
    {
        CVrxPPainter(*pDC).StrokeRect(rect, VrxPNoColor, VrxPGlobals().colorShade);
        return;
    }
    Sunken(pDC, rect);
}

// The DC's text colour is black during the themed call and is then put back, while colorText
// travels separately as an argument. The result of PaintThemedText is passed on, so a caller can
// tell whether it succeeded.
BOOL CVrxPVisualManager::PaintRibbonCaptionText(CDC* pDC, CString strText, CRect rect, UINT nFormat, int nGlowSize,
                                                COLORREF colorText)
{
    COLORREF colorOld = pDC->SetTextColor(RGB(0, 0, 0));
    BOOL bResult = VrxPGlobals().PaintThemedText(GetThemeHandle(themeButton), pDC, 0, 0, strText, rect, nFormat,
                                                 nGlowSize, colorText);
    pDC->SetTextColor(colorOld);
    return bResult;
}

// Ribbon

void CVrxPVisualManager::PaintRibbonCheckedImage(CDC* pDC, CVrxPBaseRibbonElement*, CRect rectImage)
{
    // The halftone and its frame reach two pixels past the image on each side. They have to be
    // painted before the image, which the fill would otherwise cover.
    rectImage.InflateRect(2, 2);
    pDC->FillRect(rectImage, &VrxPGlobals().brushHalftone);
    Sunken(pDC, rectImage);
}

void CVrxPVisualManager::PaintRibbonDefaultPanelButtonInList(CDC* pDC, CVrxPBaseRibbonElement* pButton, CRect rect,
                                                             int nImageWidth, BOOL bSelected)
{
    PaintRibbonDefaultPanelArrow(pDC, pButton, rect, nImageWidth, bSelected);
}
