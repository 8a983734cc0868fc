// A menu button drawn as an item of a popup menu.
#include "toolbars/CVrxPToolbarMenuButton.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPPopupMenuBar.h"

namespace
{
// A label item: a title inside the menu that cannot be chosen.
constexpr UINT labelId = static_cast<UINT>(-2);
constexpr char ellipsis[] = "...";

int TextExtent(CDC* pDC, const CString& text)
{
    CRect rect(0, 0, 0, 0);
    pDC->DrawText(text, &rect, DT_SINGLELINE | DT_CALCRECT);
    return rect.Width();
}
} // namespace

CString CVrxPToolbarMenuButton::FitLabel(CDC* pDC, const CString& label, int nWidth)
{
    if (TextExtent(pDC, label) <= nWidth)
        return label;
    CString shortened = label;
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
    if (commandId == labelId)
    {
        pDC->SetTextColor(pLook->PaintMenuTitle(pDC, rect));
        CRect rectText(rect.left + 3, rect.top, rect.right - 3, rect.bottom - 2);
        pDC->DrawText(text, &rectText, DT_SINGLELINE | DT_VCENTER);
        return;
    }
    CVrxPPopupMenuBar* pBar = dynamic_cast<CVrxPPopupMenuBar*>(parent);
    const BOOL bDisabled = (style & styleDisabled) != 0 || (bCustomize && !AllowsEditing());
    const BOOL bHot = bHighlighted || (popup != nullptr && !closingMark);
    const BOOL bHighlight = bHot && !bNoHighlight;
    const BOOL bChecked = (style & styleChecked) != 0;
    const BOOL bFullWidth = pLook->UsesFullWidthMenuHighlight();
    const int nMargin = pLook->QueryMenuTextMargin();
    const CRect rectImage = pBar != nullptr ? pBar->ItemImageRect(rect)
                                            : CRect(rect.left + nMargin, rect.top,
                                                    rect.left + 2 * nMargin + CVrxPToolBar::EffectiveMenuImageSize().cx,
                                                    rect.bottom);
    const CRect rectCheck(rectImage.left - 1, rectImage.top + 1, rectImage.right + 1, rectImage.bottom - 1);

    COLORREF colorText = pLook->QueryHighlightedMenuTextColor(pBar, bHot ? this : nullptr, bDisabled);
    if (bHighlight && bFullWidth)
        pLook->PaintMenuItemHighlight(pDC, this, rect, &colorText);
    const BOOL bImage = pBar != nullptr && pBar->DrawItemImage(*pDC, *this, rectImage, bDisabled && bGreyDisabled);
    // With an image the check shows as a pressed frame around it.
    if (bChecked && bImage && !pLook->OmitsCheckedImageFrame())
        pLook->PaintButtonFrame(pDC, this, rectCheck, CVrxPVisualManager::statePressed);
    else if (bChecked && !bImage)
        pLook->PaintMenuCheckMark(pDC, this, rectCheck, bHot, radio);
    else if (!bChecked && bImage && bHighlight && !bFullWidth)
        pLook->PaintButtonFrame(pDC, this, rectCheck, CVrxPVisualManager::stateHighlighted);
    if (bHot && bNoHighlight)
        colorText = pLook->QueryMenuItemTextColor(this);
    else if (bHighlight && !bFullWidth)
    {
        const CRect rectHighlight(bChecked || bImage ? rectCheck.right + nMargin + 1 : rectCheck.left, rectCheck.top,
                                  rect.right - 1, rectCheck.bottom);
        pLook->PaintMenuItemHighlight(pDC, this, rectHighlight, &colorText);
    }

    const int nTabAt = text.Find('\t');
    CString label = nTabAt < 0 ? text : text.Left(nTabAt);
    const CString accelerator = nTabAt < 0 ? CString() : text.Mid(nTabAt + 1);
    const HGDIOBJ hOldFont =
        defaultItem ? ::SelectObject(pDC->GetSafeHdc(), globals.fontBold.GetSafeHandle()) : NULL;
    CRect rectText(rectCheck.right + nMargin + 2 + 3, rect.top, rect.right - CVrxPMenuGlyphs::glyphSize - 3,
                   rect.bottom);
    if (!textFits)
        label = FitLabel(pDC, label, rectText.Width());
    pDC->SetTextColor(colorText);
    pDC->DrawText(label, &rectText, DT_SINGLELINE | DT_VCENTER);
    if (!accelerator.IsEmpty())
        pDC->DrawText(accelerator, &rectText, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    if (hOldFont != NULL)
        ::SelectObject(pDC->GetSafeHdc(), hOldFont);

    if (commandId != submenuId && !menuOnly && !OpensPopup() && !ForcesMenuArrow())
        return;
    CRect rectArrow(rect.right - CVrxPMenuGlyphs::glyphSize - 4, rect.top, rect.right - 2, rect.bottom);
    if (ForcesMenuArrow())
    {
        itemArrowPart.SetRect(rectArrow.left, rect.top, rect.right, rect.bottom);
        pLook->PaintSplitMenuSeparator(pDC, this, itemArrowPart, bHot, bDisabled);
    }
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, attachedSubmenu ? CVrxPMenuGlyphs::arrowDown : CVrxPMenuGlyphs::arrowRight,
                                       rectArrow,
                                       bHot && !bDisabled ? CVrxPMenuGlyphs::white
                                       : bDisabled        ? CVrxPMenuGlyphs::grey
                                                          : CVrxPMenuGlyphs::black);
}
