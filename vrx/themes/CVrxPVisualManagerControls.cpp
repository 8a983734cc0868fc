// The base look's small controls: check boxes, spin buttons, the
// calculator, the browse button, the calendar's colours and border, push
// buttons with their own frame, caption areas and the smart-docking
// colours.

#include "themes/CVrxPVisualManager.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPContrast.h"
#include "foundation/VrxPNoColor.h"
#include "gdi/CDC.h"
#include "gdi/CWindowDC.h"
#include "panes/CVrxPButton.h"
#include "themes/VrxPLookDrawing.h"

namespace
{
// A fill a user tells from white: as far as the light blue the 2003 look
// marks selected days with.
constexpr double kSelectedDayContrast = 1.25;

// Answers FALSE for null and for a control that is no CVrxPButton, because dynamic_cast yields
// null in both cases. Such controls get the plain face colours.
BOOL UsesBarColors(CWnd* pControl)
{
    const CVrxPButton* pButton = dynamic_cast<CVrxPButton*>(pControl);
    return pButton != nullptr && pButton->useBarColors;
}

} // namespace

COLORREF CVrxPVisualManager::QueryControlBackColor(CWnd* pControl)
{
    return UsesBarColors(pControl) ? VrxPGlobals().colorBarFace : VrxPGlobals().colorFace;
}

COLORREF CVrxPVisualManager::QueryControlEdgeColor(CWnd* pControl)
{
    return UsesBarColors(pControl) ? VrxPGlobals().colorBarDarkShade : VrxPGlobals().colorDarkShade;
}

// Draws two rings of one pixel: the shaded edge outside and a ring in the face colour inside it,
// which covers what was there before. rect is a copy, so the caller's rectangle does not shrink.
void CVrxPVisualManager::PaintControlSunkenBorder(CDC* pDC, CWnd*, CRect rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->Draw3dRect(&rect, globals.colorBarShade, globals.colorBarLightEdge);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(&rect, globals.colorBarFace, globals.colorBarFace);
}

void CVrxPVisualManager::PaintControlFlatBorder(CDC* pDC, CWnd*, CRect* pRect)
{
    pDC->Draw3dRect(pRect, VrxPGlobals().colorBarFace, VrxPGlobals().colorBarShade);
}

void CVrxPVisualManager::PaintControlFace(CDC* pDC, CWnd*, CRect rect)
{
    pDC->FillSolidRect(&rect, VrxPGlobals().colorBarFace);
}

// Fills before framing, since the fill covers the border pixels too. The result is the text colour
// that belongs on this fill; PaintActiveCaptionArea keeps the same contract but draws no frame.
COLORREF CVrxPVisualManager::PaintInactiveCaptionArea(CDC* pDC, CRect rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    VrxPFillWith(pDC, rect, globals.colorInactiveCaption);
    pDC->Draw3dRect(&rect, globals.colorInactiveBorder, globals.colorInactiveBorder);
    return globals.colorInactiveCaptionText;
}

void CVrxPVisualManager::QueryCalendarPalette(CVrxPCalendarBar*, CVrxPCalendarPalette* pPalette)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pPalette->headerBack = globals.colorFace;
    pPalette->headerText = globals.colorButtonText;
    // A face close to the window's white (as the default desktop's is)
    // would hide the selected days: a light tint of the selection colour,
    // on which the button text still reads, marks them instead.
    pPalette->calendarBack = globals.colorFace;
    // A face equal to the window colour has a contrast ratio of 1, below 1.25, so it takes the
    // tint; a face at 1.25 or above is kept.
    if (VrxPContrastRatio(globals.colorFace, globals.colorWindow) < kSelectedDayContrast)
        pPalette->calendarBack = CVrxPPainter::BlendColors(globals.colorSelection, globals.colorWindow, 35);
    pPalette->selectedText = globals.colorButtonText;
    pPalette->todayFrame = todayFrameColor;
}

void CVrxPVisualManager::PaintCheckBoxSimple(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled)
{
    // The two-state form maps onto states 0 and 1, so the hatched state 2 cannot come from here.
    PaintCheckBox(pDC, rect, bChecked ? 1 : 0, bHighlighted, FALSE, bEnabled);
}

void CVrxPVisualManager::PaintCheckBox(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL, BOOL bEnabled)
{
    CVrxPGlobals& globals = VrxPGlobals();
    if (VrxPAlphaDrawing)
    {
        rect.DeflateRect(1, 1);
        CVrxPPainter(*pDC).StrokeRect(rect, bEnabled ? globals.colorWindow : globals.colorBarFace,
                                      globals.colorBarShade);
        if (nState == 1)
            CVrxPMenuGlyphs::DrawGlyphCentered(pDC, CVrxPMenuGlyphs::checkMark, rect, CVrxPMenuGlyphs::black);
        return;
    }
    if (bHighlighted)
        pDC->DrawFocusRect(&rect);
    // From here the box is built from the outside in: fill, dark outer ring, lighter inner ring,
    // then the mark. The fill has to come first because it covers the pixels of both rings.
    rect.DeflateRect(1, 1);
    pDC->FillSolidRect(&rect, bEnabled ? globals.colorWindow : globals.colorBarFace);
    pDC->Draw3dRect(&rect, globals.colorBarDarkShade, globals.colorBarLightEdge);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(&rect, globals.colorBarShade, globals.colorBarLight);
    if (nState == 1)
    {
        CVrxPMenuGlyphs::DrawGlyphCentered(pDC, CVrxPMenuGlyphs::checkMark, rect, CVrxPMenuGlyphs::black);
    }
    else if (nState == 2)
    {
        rect.DeflateRect(1, 1);
        // The hatch's gaps keep the box's fill.
        CBrush hatch;
        hatch.CreateHatchBrush(HS_DIAGCROSS, globals.colorButtonText);
        // The DC belongs to the caller, so its background mode is put back after the hatch.
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        pDC->FillRect(&rect, &hatch);
        pDC->SetBkMode(nOldMode);
    }
}

void CVrxPVisualManager::PaintCalendarBorder(CWnd* pWnd)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // A window DC covers the non-client area as well and has its origin at the window's top left
    // corner, so the border can be drawn outside the client area.
    CWindowDC dc(pWnd);
    CRect rect;
    pWnd->GetWindowRect(&rect);
    // GetWindowRect answers in screen coordinates. A window from (200, 100) to (380, 260) becomes
    // (0, 0) to (180, 160), which fits the origin of the window DC.
    rect.OffsetRect(-rect.left, -rect.top);
    // A popup calendar gets a flat outline in one colour, any other a sunken edge. Both then get
    // an inner ring in the window colour, so the border takes two pixels on each side.
    if (pWnd->GetStyle() & WS_POPUP)
        dc.Draw3dRect(&rect, globals.colorBarShade, globals.colorBarShade);
    else
        dc.Draw3dRect(&rect, globals.colorBarDarkShade, globals.colorBarLightEdge);
    rect.DeflateRect(1, 1);
    dc.Draw3dRect(&rect, globals.colorWindow, globals.colorWindow);
}

BOOL CVrxPVisualManager::PaintBrowseButton(CDC* pDC, CRect rect, CVrxPEditBrowseCtrl*, int nState, COLORREF*)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->FillRect(&rect, &globals.brushFace);
    // The frame reaches one pixel beyond the button at the top, right and bottom, but not at the
    // left. A button of (100, 10, 116, 26) is framed at (100, 9, 117, 27), and the edge drawn next
    // lies on (101, 10, 116, 26).
    CRect rectFrame(rect.left, rect.top - 1, rect.right + 1, rect.bottom + 1);
    pDC->Draw3dRect(&rectFrame, globals.colorDarkShade, globals.colorDarkShade);
    rectFrame.DeflateRect(1, 1);
    pDC->DrawEdge(&rectFrame, nState == 1 ? BDR_SUNKENINNER : BDR_RAISEDINNER, BF_RECT);
    return TRUE;
}

void CVrxPVisualManager::PaintSpinButton(CDC* pDC, CRect rect, UINT nStateFlags, BOOL bHorizontal,
                                         CVrxPSpinButtonCtrl*)
{
    CVrxPGlobals& globals = VrxPGlobals();
    rect.DeflateRect(1, 1);
    CRect halves[2] = {rect, rect};
    if (bHorizontal)
    {
        // The first half gets the odd pixel, and one column is left between the halves. With left
        // 0 and right 21, the first half runs from 0 to 11 and the second from 12 to 21. The
        // vertical case splits the height the same way.
        halves[0].right = rect.right - rect.Width() / 2;
        halves[1].left = halves[0].right + 1;
    }
    else
    {
        halves[0].bottom = rect.bottom - rect.Height() / 2;
        halves[1].top = halves[0].bottom + 1;
    }
    CVrxPPainter painter(*pDC);
    if (VrxPAlphaDrawing)
    {
        painter.StrokeRect(rect, globals.colorBarFace, globals.colorBarLightEdge);
    }
    else
    {
        pDC->FillRect(&rect, &globals.brushBarFace);
        pDC->Draw3dRect(&rect, globals.colorBarLightEdge, globals.colorBarLightEdge);
    }
    // Flags 3 (both halves pressed) press neither.
    const int nPressed = static_cast<int>(nStateFlags & 3) - 1;
    // Bit 0x10 greys both arrows at once. It has no say in which half is drawn pressed.
    const int nVariant = (nStateFlags & 0x10) ? CVrxPMenuGlyphs::grey : CVrxPMenuGlyphs::black;
    const int glyphs[2] = {bHorizontal ? CVrxPMenuGlyphs::arrowLeft : CVrxPMenuGlyphs::arrowUp,
                           bHorizontal ? CVrxPMenuGlyphs::arrowRight : CVrxPMenuGlyphs::arrowDown};
    for (int i = 0; i < 2; i++)
    {
        // Flag values 0, 1, 2 and 3 make nPressed -1, 0, 1 and 2, and only 0 and 1 match an index
        // of this loop.
        const BOOL bPressed = nPressed == i;
        // The face under both halves is already filled, so a half needs only its outline here.
        if (VrxPAlphaDrawing)
            painter.StrokeRect(halves[i], VrxPNoColor, bPressed ? globals.colorBarShade : globals.colorBarLightEdge);
        else if (bPressed)
            pDC->Draw3dRect(&halves[i], globals.colorBarShade, globals.colorBarLightEdge);
        else
            pDC->Draw3dRect(&halves[i], globals.colorBarLightEdge, globals.colorBarShade);
        CVrxPMenuGlyphs::DrawGlyphCentered(pDC, glyphs[i], halves[i], nVariant);
    }
}

void CVrxPVisualManager::QuerySmartDockingColors(COLORREF& colorBase, COLORREF& colorHighlight)
{
    colorBase = VrxPGlobals().colorBarFace;
    colorHighlight = VrxPGlobals().colorBarShade;
}

COLORREF CVrxPVisualManager::QuerySmartDockingMarkerColor()
{
    return VrxPGlobals().colorActiveCaption;
}

void CVrxPVisualManager::PaintControlBackground(CDC* pDC, CRect rect)
{
    pDC->FillRect(&rect, &VrxPGlobals().brushBarFace);
}

void CVrxPVisualManager::PaintControlRaisedFrame(CDC* pDC, CRect rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->Draw3dRect(&rect, globals.colorBarLight, globals.colorBarDarkShade);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(&rect, globals.colorBarLightEdge, globals.colorBarShade);
}

COLORREF CVrxPVisualManager::PaintActiveCaptionArea(CDC* pDC, CRect rect, CObject*)
{
    CVrxPGlobals& globals = VrxPGlobals();
    VrxPFillWith(pDC, rect, globals.colorActiveCaption);
    return globals.colorCaptionText;
}

// A library button marked as a close button gets the plain face in its own rectangle. Any other, a
// null pButton included, goes on to PaintBackgroundBehindButton, which copes with null.
void CVrxPVisualManager::PaintButtonBackground(CDC* pDC, CRect rect, CWnd* pButton)
{
    const CVrxPButton* pLibraryButton = dynamic_cast<CVrxPButton*>(pButton);
    if (pLibraryButton != nullptr && pLibraryButton->closeButton)
    {
        pDC->FillRect(&rect, &VrxPGlobals().brushFace);
        return;
    }
    PaintBackgroundBehindButton(pDC, rect, pButton);
}

// Paints the parent's whole client area, expressed in the button's coordinates, so that the button
// shows the part of the background it lies on. The DC's origin must therefore be the button's
// client origin; rect counts only when there is no parent.
void CVrxPVisualManager::PaintBackgroundBehindButton(CDC* pDC, CRect rect, CWnd* pButton)
{
    // GetParent is asked only of a button that has a window; without a button, a window or a
    // parent, the plain fill below is used.
    CWnd* pParent = pButton != nullptr && pButton->GetSafeHwnd() != NULL ? pButton->GetParent() : nullptr;
    if (pParent == nullptr)
    {
        PaintControlBackground(pDC, rect);
        return;
    }
    CRect rectParent;
    pParent->GetClientRect(&rectParent);
    // For a button at (30, 12) in a parent of 200 by 100, the rectangle becomes (-30, -12, 170,
    // 88).
    pParent->MapWindowPoints(pButton, &rectParent);
    PaintControlBackground(pDC, rectParent);
}

void CVrxPVisualManager::PaintButtonBorder(CDC* pDC, CRect rect, CWnd* pButton)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const CVrxPButton* pLibraryButton = dynamic_cast<CVrxPButton*>(pButton);
    // Sunken needs both flags: a button that is pushed but not highlighted is still drawn raised.
    // A null or foreign control is drawn raised as well.
    if (pLibraryButton != nullptr && pLibraryButton->pushed && pLibraryButton->highlighted)
    {
        pDC->Draw3dRect(&rect, globals.colorBarDarkShade, globals.colorBarLight);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(&rect, globals.colorBarShade, globals.colorBarLightEdge);
        return;
    }
    // These are the same two rings as in PaintControlRaisedFrame; a change to one needs the same
    // change in the other if buttons and frames are to match.
    pDC->Draw3dRect(&rect, globals.colorBarLight, globals.colorBarDarkShade);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(&rect, globals.colorBarLightEdge, globals.colorBarShade);
}

BOOL CVrxPVisualManager::UsesThemedCloseButton(CWnd*)
{
    return FALSE;
}
