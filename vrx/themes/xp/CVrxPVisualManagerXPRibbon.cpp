// The XP look's ribbon elements: a hot, pressed or checked element is
// filled with the look's brush of that state and framed in its highlight
// frame colour; a split element tints its hot part only; an edit keeps the
// base look's box; a collapsed panel's button keeps to its frame.

#include "themes/xp/CVrxPVisualManagerXP.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPNoColor.h"
#include "gdi/CDC.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonEdit.h"

namespace
{
// A split button whose menu part has been placed, or null.
CVrxPRibbonButton* SplitButton(CVrxPBaseRibbonElement* pElement)
{
    // The static_cast below relies on this check. Elements of other classes yield null, which
    // callers treat as one undivided face.
    if (!pElement->IsKindOf(RUNTIME_CLASS(CVrxPRibbonButton)))
    {
        return nullptr;
    }
    CVrxPRibbonButton* pButton = static_cast<CVrxPRibbonButton*>(pElement);
    return pButton->IsSplit() && pButton->OpensPopup() && !pButton->GetMenuPartRect().IsRectEmpty() ? pButton : nullptr;
}

void FrameRect(CDC* pDC, const CRect& rect, COLORREF color)
{
    // The same colour for both pairs of edges turns the 3-D rectangle into a flat frame.
    pDC->Draw3dRect(rect, color, color);
}
}

// Paints the fill alone; PaintRibbonButtonFrame adds the outline from the same state flags. Except
// for an edit, which passes on the base look's answer, the result is VrxPNoColor.
COLORREF CVrxPVisualManagerXP::PaintRibbonButtonFace(CDC* pDC, CVrxPBaseRibbonElement* pElement)
{
    // A collapsed panel's button outside the quick access toolbar is its
    // image, label and arrow: it has no face of a state.
    const CVrxPRibbonButton* pButton = dynamic_cast<const CVrxPRibbonButton*>(pElement);
    if (pButton != nullptr && pButton->IsDefaultPanelButton() && !pElement->IsQuickAccess())
        return VrxPNoColor;
    if (pElement->IsKindOf(RUNTIME_CLASS(CVrxPRibbonEdit)))
        return CVrxPVisualManager::PaintRibbonButtonFace(pDC, pElement);
    BOOL bHot = pElement->HighlightedFlag();
    // An open popup counts as pressed.
    BOOL bPressed = pElement->PressedFlag() || pElement->PopupOpenFlag();
    BOOL bChecked = pElement->CheckedFlag();
    if (!bHot && !bPressed && !bChecked)
    {
        return VrxPNoColor;
    }
    // The checked brush serves every lit element that is not hot, including one that is pressed or
    // has its popup open. When hot, pressed or checked gives the pressed brush, and hot alone the
    // highlight brush.
    CBrush* pBrush = &checkedBrush;
    if (bHot)
    {
        pBrush = bPressed || bChecked ? &pressedBrush : &highlightBrush;
    }
    CRect rect = pElement->GetElementRect();
    CVrxPRibbonButton* pSplit = SplitButton(pElement);
    // The parts are told apart only while the element is hot and its popup closed. Otherwise one
    // brush covers the whole element, split or not.
    if (pSplit == nullptr || !bHot || pElement->PopupOpenFlag())
    {
        PaintBrushFill(pDC, rect, pBrush, nullptr);
        return VrxPNoColor;
    }
    // With the menu part highlighted, that part gets the brush and the command part just the tint;
    // otherwise it is the other way round.
    CRect rectHot = pSplit->MenuPartHighlighted() ? pSplit->GetMenuPartRect() : pSplit->GetCommandPartRect();
    CRect rectOther = pSplit->MenuPartHighlighted() ? pSplit->GetCommandPartRect() : pSplit->GetMenuPartRect();
    PaintBrushFill(pDC, rectHot, pBrush, nullptr);
    CVrxPPainter(*pDC).LightenRect(rectOther, -1);
    return VrxPNoColor;
}

void CVrxPVisualManagerXP::PaintRibbonButtonFrame(CDC* pDC, CVrxPBaseRibbonElement* pElement)
{
    BOOL bPressed = pElement->PressedFlag() || pElement->PopupOpenFlag();
    // PressedFlag alone brings no frame; it only affects the colour chosen below.
    if (!pElement->HighlightedFlag() && !pElement->CheckedFlag() && !pElement->PopupOpenFlag())
    {
        return;
    }
    // A pressed frame colour is optional: VrxPNoColor means there is none, and the highlight frame
    // colour is used.
    COLORREF color = bPressed && pressedFrameColor != VrxPNoColor ? pressedFrameColor : highlightFrameColor;
    CRect rect = pElement->GetElementRect();
    CVrxPRibbonButton* pSplit = SplitButton(pElement);
    CRect rectLine;
    if (pSplit != nullptr)
    {
        CRect rectMenu = pSplit->GetMenuPartRect();
        // The divider between the parts: along the top of the menu part when split vertically,
        // otherwise down its left side. Both ends are meant as painted pixels, so a menu part from
        // 0 to 40 gives a line from 0 to 39.
        rectLine = pSplit->IsVerticallySplit() ? CRect(rectMenu.left, rectMenu.top, rectMenu.right - 1, rectMenu.top)
                                               : CRect(rectMenu.left, rectMenu.top, rectMenu.left, rectMenu.bottom - 1);
    }
    if (VrxPAlphaDrawing)
    {
        CVrxPPainter painter(*pDC);
        painter.StrokeRect(rect, VrxPNoColor, color);
        if (pSplit != nullptr)
        {
            // The divider keeps the highlight frame colour even when the outline uses the pressed
            // one.
            painter.StrokeLine(rectLine, highlightFrameColor);
        }
        return;
    }
    FrameRect(pDC, rect, color);
    if (pSplit != nullptr)
    {
        CPen* pOldPen = pDC->SelectObject(&highlightFramePen);
        pDC->MoveTo(rectLine.left, rectLine.top);
        if (pSplit->IsVerticallySplit())
        {
            // LineTo omits its end point; the added 1 brings back the last pixel, 39 in a part
            // from 0 to 40.
            pDC->LineTo(rectLine.right + 1, rectLine.top);
        }
        else
        {
            pDC->LineTo(rectLine.left, rectLine.bottom + 1);
        }
        pDC->SelectObject(pOldPen);
    }
}

void CVrxPVisualManagerXP::QueryRibbonSliderColors(CVrxPBaseRibbonElement*, BOOL bHighlighted, BOOL bPressed,
                                                   BOOL bDisabled, COLORREF* pFrame, COLORREF* pFill)
{
    CVrxPGlobals& globals = VrxPGlobals();
    if (bDisabled)
    {
        *pFrame = globals.colorBarShade;
    }
    else
    {
        *pFrame = bPressed || bHighlighted ? highlightFrameColor : globals.colorBarDarkShade;
    }
    // The pressed fill needs the highlight as well. Pressed without it shows the plain bar face,
    // while an enabled slider's frame stays in the highlight colour.
    if (bPressed)
    {
        *pFill = bHighlighted ? pressedColor : globals.colorBarFace;
    }
    else
    {
        *pFill = bHighlighted ? highlightColor : globals.colorBarFace;
    }
}

COLORREF CVrxPVisualManagerXP::PaintRibbonHighlightFrame(CDC* pDC, CObject*, CVrxPBaseRibbonElement* pElement)
{
    if (pElement == nullptr)
        return VrxPNoColor;
    CRect rect = pElement->GetElementRect();
    if (pElement->HighlightedFlag())
    {
        CRect rectInside = rect;
        // The state fill and its frame stay one pixel inside the element, which keeps them off the
        // column used by the line below.
        rectInside.DeflateRect(1, 1);
        PaintBrushFill(pDC, rectInside, pElement->PressedFlag() ? &pressedBrush : &highlightBrush, nullptr);
        FrameRect(pDC, rectInside, highlightFrameColor);
    }
    // Drawn in every state: a line in the last column, two pixels short at each end. An element 22
    // high gets a line of 18.
    pDC->FillSolidRect(rect.right - 1, rect.top + 2, 1, rect.Height() - 4, VrxPGlobals().colorBarShade);
    return VrxPNoColor;
}
