/*
 * Draws one item of a colour bar and gives its tooltip. The constructors set the flags that decide
 * the item's kind: one that is neither automatic, other nor label is a swatch filled with its
 * colour, and the rest show text. The visual manager paints the face and the hot or pressed frame,
 * reading the item's style, which DrawItem alters for the drawing and then restores. Swatches,
 * samples, texts and etched frames are drawn here on top of that.
 */
#include "panes/colours/CColorButton.h"

#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolBar.h"

IMPLEMENT_SERIAL(CColorButton, CVrxPToolbarButton, 1)

namespace
{
// Checked and pressed items share one look, the pressed one.
const UINT checkedOrPressed = CVrxPToolbarButton::styleChecked | CVrxPToolbarButton::stylePressed;
// An item with either of these bits gets no highlight from the mouse.
const UINT checkedOrIndeterminate = CVrxPToolbarButton::styleChecked | CVrxPToolbarButton::styleIndeterminate;

void FrameRect(CDC* pDC, const CRect& rect, COLORREF color) { pDC->Draw3dRect(&rect, color, color); }

// Highlight at top-left and dark edge at bottom-right, then the reverse one
// pixel further in.
void EtchedFrame(CDC* pDC, CRect rect)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    pDC->Draw3dRect(&rect, globals.colorLightEdge, globals.colorShade);
    // The rectangle is a copy, so the caller's stays put. The second frame reaches one pixel past
    // the right and bottom: 0..10 becomes 1..11.
    rect.OffsetRect(1, 1);
    pDC->Draw3dRect(&rect, globals.colorShade, globals.colorLightEdge);
}
} // namespace

// The colour -1 means none: an automatic item that has it shows its text without a sample.
CColorButton::CColorButton() : CColorButton(static_cast<COLORREF>(-1), FALSE, FALSE) {}

CColorButton::CColorButton(COLORREF colorSwatch, BOOL bAutomatic, BOOL bOther, LPCTSTR lpszText, BOOL bHighlighted,
                           BOOL bDocument, BOOL bCustom)
    : color(colorSwatch), highlighted(bHighlighted), isAutomatic(bAutomatic), isOther(bOther), isLabel(FALSE),
      isDocument(bDocument), isCustom(bCustom), colorBar(nullptr)
{
    text = lpszText != nullptr ? lpszText : "";
    locked = TRUE;
    imageShown = FALSE;
    textShown = TRUE;
}

CColorButton::CColorButton(LPCTSTR lpszText, BOOL bDocument) : CColorButton(static_cast<COLORREF>(-1), FALSE, FALSE, lpszText)
{
    // The constructor called above leaves all kind flags FALSE, which IsSwatch takes for a swatch.
    // This flag makes the item a caption.
    isLabel = TRUE;
    isDocument = bDocument;
}

void CColorButton::DrawItem(CDC* pDC, const CRect& rect, BOOL bHot, BOOL bPressed, BOOL bCustomizing,
                            HPALETTE hPalette)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    // The style bits set below exist only for this drawing. There must be no return before the
    // last line, or a highlighted item would stay checked.
    const UINT nSavedStyle = style;
    if (highlighted && IsSwatch())
        style |= styleChecked;
    if (bPressed)
        style |= stylePressed;
    // The palette is selected before anything is painted, and the old one goes back at the end,
    // because the device context belongs to the caller.
    HPALETTE hOldPalette = NULL;
    if (hPalette != NULL)
    {
        hOldPalette = ::SelectPalette(pDC->GetSafeHdc(), hPalette, FALSE);
        ::RealizePalette(pDC->GetSafeHdc());
    }
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    const BOOL bDisabled = (style & styleDisabled) != 0;
    // Pressed or checked wins over hot. A document colour gets no hot face, though it can still
    // get the hot frame below.
    const int nFaceState = (style & checkedOrPressed) != 0                       ? CVrxPVisualManager::statePressed
                           : bHot && !isDocument && (style & checkedOrIndeterminate) == 0 ? CVrxPVisualManager::stateHighlighted
                                                                                          : 0;
    pLook->PaintButtonFace(pDC, this, rect, nFaceState);
    if (!bDisabled && !isLabel && !bCustomizing)
    {
        if ((style & checkedOrPressed) != 0)
            pLook->PaintButtonFrame(pDC, this, rect, CVrxPVisualManager::statePressed);
        else if (bHot && (style & checkedOrIndeterminate) == 0)
            pLook->PaintButtonFrame(pDC, this, rect, CVrxPVisualManager::stateHighlighted);
    }

    CRect rectInner = rect;
    rectInner.DeflateRect(2 * ::GetSystemMetrics(SM_CXBORDER), 2 * ::GetSystemMetrics(SM_CYBORDER));
    CRect rectSwatch = rectInner;
    rectSwatch.right--;
    rectSwatch.bottom--;
    if (IsSwatch())
    {
        // A disabled swatch is left unfilled and gets only the etched frame below. 0x02000000 is
        // the PALETTERGB flag, which matches the colour against the selected palette on a palette
        // device.
        if (!bDisabled)
            pDC->FillSolidRect(&rectSwatch, 0x02000000 | color);
    }
    else
    {
        CRect rectText = rectInner;
        if (isAutomatic && color != static_cast<COLORREF>(-1))
        {
            CRect rectSample = rectInner;
            rectSample.DeflateRect(1, 1);
            // The sample is a square as wide as it is high, and the text gets the space to its
            // right.
            rectSample.right = rectSample.left + rectSample.Height();
            if (!bDisabled)
            {
                pDC->FillSolidRect(&rectSample, 0x02000000 | color);
                FrameRect(pDC, rectSample, globals.colorShade);
            }
            else
                EtchedFrame(pDC, rectSample);
            rectText.left = rectSample.right + 2 * ::GetSystemMetrics(SM_CXBORDER);
        }
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(bDisabled && !isLabel ? globals.colorGrayText : globals.colorButtonText);
        HGDIOBJ hOldFont = ::SelectObject(pDC->GetSafeHdc(), globals.fontRegular.GetSafeHandle());
        // Captions start at the left, while the texts of buttons are centred.
        const UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | (isLabel ? 0 : DT_CENTER);
        pDC->DrawText(text, &rectText, nFormat);
        ::SelectObject(pDC->GetSafeHdc(), hOldFont);
    }
    // The automatic button is framed around its whole inner area, in addition to the frame of its
    // sample. Captions and the other-colours button get no such frame.
    if (IsSwatch() || isAutomatic)
    {
        const CRect& rectFrame = IsSwatch() ? rectSwatch : rectInner;
        if (!bDisabled)
            FrameRect(pDC, rectFrame, globals.colorShade);
        else
            EtchedFrame(pDC, rectInner);
    }
    if (hPalette != NULL)
        ::SelectPalette(pDC->GetSafeHdc(), hOldPalette, FALSE);
    style = nSavedStyle;
}

CString CColorButton::TooltipText() const
{
    CString tip;
    if ((style & styleDisabled) != 0 || !CVrxPToolBar::showTooltips)
        return tip;
    // RGB(255, 128, 0) gives "Hex={FF,80,00}".
    if (IsSwatch())
        tip.Format("Hex={%02X,%02X,%02X}", GetRValue(color), GetGValue(color), GetBValue(color));
    else
        tip = text;
    return tip;
}
