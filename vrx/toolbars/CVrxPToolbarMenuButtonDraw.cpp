/*
 * Measures and paints a menu button that stands outside a popup, and passes a popup's rows on to
 * DrawAsMenuItem. MeasureSize adds the length that Draw later cuts from the same end for the
 * arrow, so both must keep using ArrowPartLength and the same test of menuMode and
 * OnOrdinaryToolBar. Draw either borrows the plain button's drawing under a temporarily changed
 * style, or paints face, dividing band, content and arrow itself, in that order.
 */
#include "toolbars/CVrxPToolbarMenuButton.h"

#include "foundation/CVrxPMenuGlyphs.h"
#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"

namespace
{
int GlyphLength()
{
    return CVrxPMenuGlyphs::glyphSize * (CVrxPToolBar::largeIcons ? 2 : 1);
}

// The frame goes on after the face, which would otherwise cover it.
void PaintPart(CDC* pDC, CVrxPToolbarButton* pButton, const CRect& rect, int nState)
{
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    pLook->PaintButtonFace(pDC, pButton, rect, nState);
    pLook->PaintButtonFrame(pDC, pButton, rect, nState);
}
} // namespace

int CVrxPToolbarMenuButton::ArrowPartLength()
{
    // With a glyph length of 9 and a text margin of 4, for example, this gives 9 - 2 + 8 = 15
    // pixels.
    return GlyphLength() - 2 + 2 * CVrxPVisualManager::Instance()->QueryMenuTextMargin();
}

void CVrxPToolbarMenuButton::SeparatorInsets(int nImageWidth, int& nLeft, int& nRight)
{
    nLeft = nImageWidth / 2 + 3;
    nRight = CVrxPMenuGlyphs::glyphSize;
}

BOOL CVrxPToolbarMenuButton::OnOrdinaryToolBar() const
{
    // A null parent fails the first cast, so a button without a bar counts as not being on an
    // ordinary toolbar.
    return dynamic_cast<const CVrxPToolBar*>(parent) != nullptr && dynamic_cast<const CVrxPMenuBar*>(parent) == nullptr &&
           dynamic_cast<const CVrxPPopupMenuBar*>(parent) == nullptr;
}

CSize CVrxPToolbarMenuButton::MeasureSize(CDC* pDC, CSize sizePlain, BOOL bHorizontal)
{
    CSize size = CVrxPToolbarButton::MeasureSize(pDC, sizePlain, bHorizontal);
    // A hidden button and a popup row keep the base size, since neither shows the extra part added
    // below.
    if (!visible || dynamic_cast<const CVrxPPopupMenuBar*>(parent) != nullptr)
        return size;
    // Beside the look's margins a button is 2 px shorter than they are; the
    // arrow part of a drop-down button adds its glyph.
    const int nExtra = menuMode && OnOrdinaryToolBar()
                           ? ArrowPartLength()
                           : 2 * CVrxPVisualManager::Instance()->QueryMenuTextMargin() - 2;
    if (bHorizontal)
        size.cx += nExtra;
    else
        size.cy += nExtra;
    return size;
}

void CVrxPToolbarMenuButton::Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList* pImages, BOOL bHorizontal,
                                  BOOL bCustomize, BOOL bHighlighted, BOOL bDrawBorder, BOOL bGreyDisabled)
{
    // Both are emptied before any return, so a route that draws no arrow part leaves no rectangle
    // from an earlier drawing.
    arrowPart.SetRectEmpty();
    itemArrowPart.SetRectEmpty();
    if (dynamic_cast<const CVrxPPopupMenuBar*>(parent) != nullptr)
    {
        DrawAsMenuItem(pDC, rectButton, bCustomize, bHighlighted, bGreyDisabled, FALSE);
        return;
    }
    if (!menuMode || !OnOrdinaryToolBar())
    {
        // An open popup keeps its button down and hot; flat looks show no
        // pressed or checked state, and a palette button never its check.
        const UINT nStyle = style;
        if (popup != nullptr)
            style |= stylePressed;
        // Flat looks also lose the pressed bit just set for an open popup; there the highlight
        // argument alone still shows that the menu is open.
        if (CVrxPVisualManager::Instance()->flatButtons)
            style &= ~(stylePressed | styleChecked);
        else if (paletteMode)
            style &= ~styleChecked;
        CVrxPToolbarButton::Draw(pDC, rectButton, pImages, bHorizontal, bCustomize, bHighlighted || popup != nullptr,
                                 bDrawBorder, bGreyDisabled);
        if (!bCustomize)
            DrawStateFrame(pDC, rectButton, bHighlighted || popup != nullptr);
        // The changed bits serve this drawing only. Left in place, the button would stay pressed
        // after its popup had gone.
        style = nStyle;
        return;
    }
    horizontal = bHorizontal;
    const BOOL bPressed = (style & stylePressed) != 0;
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    const BOOL bOpen = popup != nullptr;
    const BOOL bDisabled = (style & styleDisabled) != 0 || (CVrxPToolBar::customizeMode && !AllowsEditing());
    // Flat menu buttons show neither a checked nor a pressed state; only an
    // open menu keeps its button down.
    const BOOL bFlat = pLook->flatButtons;
    // A palette button shows the chosen item, never a checked state.
    const BOOL bChecked = !bFlat && !paletteMode && (style & styleChecked) != 0;
    const BOOL bSplit = HasCommandPart();
    const BOOL bArrowDown = bSplit && arrowClicked;
    // A press on the arrow of a split button does not push the button down by itself; the open
    // popup does. From then on bDown and bArrowDown hold together, and the two parts are painted
    // in different states.
    const BOOL bDown = (!bFlat && bPressed && !bArrowDown) || bChecked || bOpen;
    const BOOL bHot = (bHighlighted || bOpen) && !bDisabled && (style & styleIndeterminate) == 0;

    CRect rectContent = rectButton;
    // A button 40 wide with an arrow part of 15 gives content from 0 to 25 and the arrow from 25
    // to 40; on a vertical bar the cut is made at the bottom instead.
    arrowPart = rectButton;
    if (bHorizontal)
    {
        rectContent.right -= ArrowPartLength();
        arrowPart.left = rectContent.right;
    }
    else
    {
        rectContent.bottom -= ArrowPartLength();
        arrowPart.top = rectContent.bottom;
    }

    int nContentState = 0;
    if (!CVrxPToolBar::customizeMode)
    {
        if (!bDown && bHot)
        {
            PaintPart(pDC, this, rectButton, CVrxPVisualManager::stateHighlighted);
            nContentState = CVrxPVisualManager::stateHighlighted;
        }
        else if (bDown && bArrowDown)
        {
            // Only the arrow looks pressed here. The content keeps the highlighted state, so it is
            // not shifted below.
            PaintPart(pDC, this, rectContent, CVrxPVisualManager::stateHighlighted);
            PaintPart(pDC, this, arrowPart, CVrxPVisualManager::statePressed);
            nContentState = CVrxPVisualManager::stateHighlighted;
        }
        else if (bDown)
        {
            PaintPart(pDC, this, rectButton, CVrxPVisualManager::statePressed);
            nContentState = CVrxPVisualManager::statePressed;
        }
    }
    // A band 2 pixels thick at the start of the arrow part divides it from the command. It is left
    // out when the arrow was pressed, because the parts then have frames of their own.
    if (bSplit && !bArrowDown && (bHot || bDown))
    {
        const CRect rectBand = bHorizontal ? CRect(arrowPart.left, arrowPart.top, arrowPart.left + 2, arrowPart.bottom)
                                           : CRect(arrowPart.left, arrowPart.top, arrowPart.right, arrowPart.top + 2);
        pLook->PaintMenuButtonFrame(pDC, this,
                                    rectBand, bDown ? CVrxPVisualManager::statePressed
                                                    : CVrxPVisualManager::stateHighlighted,
                                    bHorizontal);
    }

    pDC->SetTextColor(pLook->QueryButtonTextColor(this, nContentState));
    if (nContentState == CVrxPVisualManager::statePressed && !bFlat)
        rectContent.OffsetRect(1, 1);
    DrawImageAndText(pDC, rectContent, pImages, bCustomize, FALSE, FALSE, bGreyDisabled);

    CRect rectArrow = arrowPart;
    // The copy is shifted, not arrowPart, which has to keep the true bounds of the part.
    if (bDown && !bFlat)
        rectArrow.OffsetRect(1, 1);
    const int nGlyph = bHorizontal && !menuOnly ? CVrxPMenuGlyphs::arrowDown : CVrxPMenuGlyphs::arrowRight;
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, nGlyph, rectArrow,
                                       bDisabled ? CVrxPMenuGlyphs::grey : CVrxPMenuGlyphs::black);
}

int CVrxPToolbarMenuButton::DrawInCommandList(CDC* pDC, const CRect& rectRow, BOOL bSelected)
{
    CVrxPToolbarButton::DrawInCommandList(pDC, rectRow, bSelected);
    // An id of 0 counts as a menu even while the button has no sub-items.
    if (commandId == 0 || HasSubItems() || ForcesMenuArrow())
        CVrxPVisualManager::Instance()->PaintDropDownArrow(pDC, rectRow, bSelected);
    return rectRow.Width();
}
