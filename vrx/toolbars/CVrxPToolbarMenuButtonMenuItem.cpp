// A menu button drawn as an item of a popup menu.
#include "toolbars/CVrxPToolbarMenuButton.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "gdi/CDC.h"
#include "ribbon/popups/CVrxPDropDownList.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPPopupMenuBar.h"

namespace
{
// A label item: a title inside the menu that cannot be chosen.
constexpr UINT labelId = static_cast<UINT>(-2);
constexpr char ellipsis[] = "...";
// Arrow characters of the symbol font: right, left (right to left) and down
// (a submenu joined to its item).
constexpr char arrowRight[] = "4";
constexpr char arrowLeft[] = "3";
constexpr char arrowAttached[] = "6";

// DT_CALCRECT only fills in the rectangle and draws nothing. The width depends on the font
// selected at the time, so callers select theirs first.
int TextExtent(CDC* pDC, const CString& text)
{
    CRect rect(0, 0, 0, 0);
    pDC->DrawText(text, &rect, DT_SINGLELINE | DT_CALCRECT);
    return rect.Width();
}

// The label starts at the left edge and the accelerator ends at the right edge of one rectangle,
// so its width has to hold both.
void DrawLabelAndAccelerator(CDC* pDC, const CString& label, const CString& accelerator, const CRect& rectText)
{
    CRect rectLabel = rectText;
    pDC->DrawText(label, &rectLabel, DT_SINGLELINE | DT_VCENTER);
    if (accelerator.IsEmpty())
        return;
    CRect rectAccelerator = rectText;
    pDC->DrawText(accelerator, &rectAccelerator, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
}
} // namespace

CString CVrxPToolbarMenuButton::FitLabel(CDC* pDC, const CString& label, int nWidth)
{
    if (TextExtent(pDC, label) <= nWidth)
        return label;
    CString shortened = label;
    // Each pass drops one character and measures again with the dots included. At 6 pixels a
    // character and a width of 48, "Open recent" (66) shrinks to "Open " plus "...", 8 characters.
    // The loop also stops at an empty text, so a very small width still yields the dots alone.
    while (!shortened.IsEmpty() && TextExtent(pDC, shortened + ellipsis) > nWidth)
        shortened = shortened.Left(shortened.GetLength() - 1);
    return shortened + ellipsis;
}

void CVrxPToolbarMenuButton::DrawAsMenuItem(CDC* pDC, const CRect& rect, BOOL bCustomize, BOOL bHighlighted,
                                            BOOL bGreyDisabled, BOOL bNoHighlight)
{
    itemArrowPart.SetRectEmpty();
    lastImageRect.SetRectEmpty();
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    CVrxPGlobals& globals = VrxPGlobals();
    // A title row ends here: it gets no image, highlight, accelerator or arrow.
    if (commandId == labelId)
    {
        pDC->SetTextColor(pLook->PaintMenuTitle(pDC, rect));
        CRect rectText(rect.left + 3, rect.top, rect.right - 3, rect.bottom - 2);
        pDC->DrawText(text, &rectText, DT_SINGLELINE | DT_VCENTER);
        return;
    }
    CVrxPPopupMenuBar* pBar = dynamic_cast<CVrxPPopupMenuBar*>(parent);
    if (CVrxPDropDownList* pList = CVrxPDropDownList::OfBar(pBar))
    {
        // The highlight receives the colour by address and may change it, so the text colour is
        // set on the DC only afterwards.
        COLORREF colorList = pLook->QueryHighlightedMenuTextColor(pBar, bHighlighted ? this : nullptr, FALSE);
        if (bHighlighted)
            pLook->PaintMenuItemHighlight(pDC, this, rect, &colorList);
        pDC->SetTextColor(colorList);
        pList->DrawListItem(pDC, *this, rect, bHighlighted);
        return;
    }
    const BOOL bDisabled = (style & styleDisabled) != 0 || (bCustomize && !AllowsEditing());
    // An open submenu keeps its row hot without the mouse, until closingMark is set.
    const BOOL bHot = bHighlighted || (popup != nullptr && !closingMark);
    const BOOL bHighlight = bHot && !bNoHighlight;
    const BOOL bChecked = (style & styleChecked) != 0;
    const BOOL bFullWidth = pLook->UsesFullWidthMenuHighlight();
    const int nMargin = pLook->QueryMenuTextMargin();
    // Without a popup bar the image column is worked out here: a margin of 2 and images 16 wide
    // give 2 to 20 from the row's left edge.
    const CRect rectImage = pBar != nullptr ? pBar->ItemImageRect(rect)
                                            : CRect(rect.left + nMargin, rect.top,
                                                    rect.left + 2 * nMargin + CVrxPToolBar::EffectiveMenuImageSize().cx,
                                                    rect.bottom);
    const CRect rectCheck = bFullWidth ? CRect(rect.left + 2, rect.top + 1, rectImage.right, rect.bottom - 2)
                                       : CRect(rectImage.left - 1, rectImage.top + 1, rectImage.right + 1,
                                               rectImage.bottom - 1);

    COLORREF colorText = pLook->QueryHighlightedMenuTextColor(pBar, bHot ? this : nullptr, bDisabled);
    // A highlight over the full width must come before the cell, image and text, which are drawn
    // on top of it.
    if (bHighlight && bFullWidth)
        pLook->PaintMenuItemHighlight(pDC, this, rect, &colorText);
    // Where the highlight leaves the image column alone, and for checks the
    // look frames, the check cell shows as a button of its own.
    const BOOL bCellFace = !bFullWidth || (bChecked && !pLook->SuppressesCheckedImageFrame());
    if (bCellFace && !bNoHighlight)
        DrawBorder(pDC, rectCheck, bHot);
    const BOOL bHighContrast = globals.highContrastBlack || globals.highContrastWhite;
    const BOOL bShade = bHot && !bCustomize && pLook->shadeHotImages && !bHighContrast && !bChecked && !bDisabled;
    const BOOL bFaded = !bHot && pLook->fadeInactiveImages;
    // Without a popup bar no image is drawn and bImage stays false, so a checked item then shows
    // the check mark.
    const BOOL bImage =
        pBar != nullptr && pBar->DrawItemImage(*pDC, *this, rectImage, bDisabled && bGreyDisabled, bShade, bFaded);
    if (bChecked && bCellFace)
    {
        const UINT nStyle = style;
        style |= styleChecked;
        // The mark is put into the style only while the frame is painted, for the look to read,
        // and is taken out again right after.
        if (bHot && pLook->markCheckedMenuImages)
            style |= styleMarkedCheck;
        pLook->PaintButtonFrame(pDC, this, rectCheck, CVrxPVisualManager::statePressed);
        style = nStyle;
    }
    // The check mark stands in for a missing image. A checked item with an image shows its state
    // through the pressed frame instead, where the cell has one.
    if (bChecked && !bImage)
        pLook->PaintMenuCheckMark(pDC, this, rectCheck, bHot, radio);
    else if (!bChecked && bImage && bHighlight && bCellFace)
        pLook->PaintButtonFrame(pDC, this, rectCheck, CVrxPVisualManager::stateHighlighted);
    if (bHot && bNoHighlight)
        colorText = pLook->QueryMenuItemTextColor(this);
    else if (bHighlight && !bFullWidth)
    {
        // A filled cell is left out of the highlight, which then starts a margin and 1 pixel to
        // its right: a cell ending at 20 with a margin of 2 gives 23. An empty cell is covered as
        // well.
        const CRect rectHighlight(bChecked || bImage ? rectCheck.right + nMargin + 1 : rectCheck.left, rectCheck.top,
                                  rect.right - 1, rectCheck.bottom);
        pLook->PaintMenuItemHighlight(pDC, this, rectHighlight, &colorText);
    }

    // The text holds both parts split by a tab: "Copy\tCtrl+C" gives the label "Copy" and the
    // accelerator "Ctrl+C". Without a tab all of it is label.
    const int nTabAt = text.Find('\t');
    CString label = nTabAt < 0 ? text : text.Left(nTabAt);
    const CString accelerator = nTabAt < 0 ? CString() : text.Mid(nTabAt + 1);
    // The bold font has to be selected before FitLabel measures, or the label would be cut for the
    // wrong width.
    const HGDIOBJ hOldFont =
        defaultItem ? ::SelectObject(pDC->GetSafeHdc(), globals.fontBold.GetSafeHandle()) : NULL;
    CRect rectText(rectCheck.right + nMargin + 2 + 3, rect.top, rect.right - CVrxPMenuGlyphs::glyphSize - 3,
                   rect.bottom);
    if (!textFits)
        label = FitLabel(pDC, label, rectText.Width());
    // Etched: a light copy one pixel down and right shows under the grey.
    if (bDisabled && !bHot && pLook->embossDisabled)
    {
        CRect rectEtch = rectText;
        rectEtch.OffsetRect(1, 1);
        pDC->SetTextColor(globals.colorLightEdge);
        DrawLabelAndAccelerator(pDC, label, accelerator, rectEtch);
    }
    pDC->SetTextColor(colorText);
    DrawLabelAndAccelerator(pDC, label, accelerator, rectText);
    if (hOldFont != NULL)
        ::SelectObject(pDC->GetSafeHdc(), hOldFont);

    // Any one of these conditions is enough for an arrow; a plain command is finished here.
    if (commandId != submenuId && !menuMode && !menuOnly && !OpensPopup() && !ForcesMenuArrow())
        return;
    const BOOL bRightToLeft = pBar != nullptr && (pBar->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    const char* arrow = attachedSubmenu ? arrowAttached : bRightToLeft ? arrowLeft : arrowRight;
    // The arrow characters are digits in other fonts, so the symbol font must be selected for
    // measuring as well as for drawing.
    const HGDIOBJ hOldSymbol = ::SelectObject(pDC->GetSafeHdc(), globals.fontSymbol.GetSafeHandle());
    CRect rectArrow = rect;
    if (ForcesMenuArrow())
    {
        CRect rectExtent(0, 0, 0, 0);
        pDC->DrawText(arrow, &rectExtent, DT_SINGLELINE | DT_CALCRECT);
        // The split part is exactly as wide as the arrow character and lies at the row's right
        // end, where the right-aligned arrow is drawn into it.
        itemArrowPart.SetRect(rect.right - rectExtent.Width(), rect.top, rect.right, rect.bottom);
        pLook->PaintSplitMenuSeparator(pDC, this, itemArrowPart, bHot, bDisabled);
    }
    pDC->SetTextColor(colorText);
    pDC->DrawText(arrow, &rectArrow, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    ::SelectObject(pDC->GetSafeHdc(), hOldSymbol);
}
