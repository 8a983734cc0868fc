// The base look's bars and their frames: backgrounds, borders, grippers,
// separators, pane captions and caption buttons, the MDI child buttons of
// the menu bar, status-bar panes, mini frames, sliders and the application
// bar.

#include "themes/CVrxPVisualManager.h"
#include "themes/VrxPBarEdges.h"

#include "docking/CVrxPBaseControlBar.h"
#include "docking/frames/CVrxPCaptionBar.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/CVrxPReBar.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPContrast.h"
#include "gdi/CDC.h"
#include "panes/navigation/CVrxPOutlookBarPane.h"
#include "themes/VrxPClipToPolygon.h"
#include "themes/VrxPLookDrawing.h"
#include "toolbars/CVrxPBaseToolBar.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPStatusPaneInfo.h"

namespace
{
// The least luminance ratio at which a caption's title still reads.
constexpr double kCaptionTextContrast = 3.0;

// A null window, or one that is not a CVrxPBaseControlBar, gives FALSE, so LightOf, DarkOf and
// PaintBarBackground then use the bar colours and not the dialog ones.
BOOL HasDialogParent(CWnd* pBar)
{
    const CVrxPBaseControlBar* pBase = dynamic_cast<CVrxPBaseControlBar*>(pBar);
    return pBase != nullptr && pBase->dialogParent;
}

// Light side of an edge. A bar in a dialog takes the general edge colour, to go with the face
// brush PaintBarBackground gives it. DarkOf makes the same choice for the dark side; the two must
// stay in step, or one edge would mix both colour sets.
COLORREF LightOf(CWnd* pBar)
{
    return HasDialogParent(pBar) ? VrxPGlobals().colorLightEdge : VrxPGlobals().colorBarLightEdge;
}

COLORREF DarkOf(CWnd* pBar)
{
    return HasDialogParent(pBar) ? VrxPGlobals().colorShade : VrxPGlobals().colorBarShade;
}

// A colour of -1 means the button has none of its own, and the active state decides. A set colour
// counts as light when red, green and blue are all above 192: 193, 193, 193 gives the white glyph,
// while 255, 255, 0 gives the black one because its blue is 0.
int GlyphVariantFor(COLORREF colorText, BOOL bActive)
{
    if (colorText == static_cast<COLORREF>(-1))
        return bActive ? CVrxPMenuGlyphs::white : CVrxPMenuGlyphs::black;
    const BOOL bLight = GetRValue(colorText) > 192 && GetGValue(colorText) > 192 && GetBValue(colorText) > 192;
    return bLight ? CVrxPMenuGlyphs::white : CVrxPMenuGlyphs::black;
}

} // namespace

// Tries the special kinds of bar in turn, and the first match paints and returns; what is left
// gets a plain brush. A null bar fails the casts and ends up with the bar face brush.
// PaintSliderBackground also comes through here, with a rectangle wider than the slider.
void CVrxPVisualManager::PaintBarBackground(CDC* pDC, CWnd* pBar, CRect rectClient, CRect rectClip, BOOL)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // GetParent needs a real window, so a bar that is null or not yet created is treated as having
    // no parent.
    CWnd* pParent = pBar != nullptr && pBar->GetSafeHwnd() != NULL ? pBar->GetParent() : nullptr;
    if (dynamic_cast<CVrxPReBar*>(pBar) != nullptr || dynamic_cast<CVrxPReBar*>(pParent) != nullptr)
    {
        // A rebar and the bars directly inside it share one background. It is laid out over the
        // whole client rectangle, and the clip rectangle is not passed on.
        PaintThemeRebarBackground(pDC, pBar, rectClient);
        return;
    }
    if (const CVrxPOutlookBarPane* pPane = dynamic_cast<CVrxPOutlookBarPane*>(pBar))
    {
        pPane->DrawBackground(pDC, rectClient);
        return;
    }
    if (const CVrxPCaptionBar* pCaptionBar = dynamic_cast<CVrxPCaptionBar*>(pBar))
    {
        // QueryCaptionBarTextColor repeats this choice of colour to measure its contrast, so a
        // change here must be made there too.
        const COLORREF colorBack = pCaptionBar->m_backColor;
        pDC->FillSolidRect(rectClip.IsRectEmpty() ? &rectClient : &rectClip,
                          colorBack != static_cast<COLORREF>(-1) ? colorBack : globals.colorBarShade);
        return;
    }
    const CVrxPPopupMenuBar* pMenuBar = dynamic_cast<CVrxPPopupMenuBar*>(pBar);
    CBrush* pBrush = &globals.brushBarFace;
    if (pMenuBar != nullptr && pMenuBar->whiteBackground)
        pBrush = &globals.brushWindow;
    else if (HasDialogParent(pBar))
        pBrush = &globals.brushFace;
    // An empty clip rectangle means no restriction, and the whole client area is filled.
    pDC->FillRect(rectClip.IsRectEmpty() ? &rectClient : &rectClip, pBrush);
}

// Draws the edges the bar's style asks for and then shrinks rect, which belongs to the caller, to
// the area inside them. On the early returns rect stays as it was, so the caller can use it as the
// interior in either case.
void CVrxPVisualManager::PaintBarBorder(CDC* pDC, CVrxPBaseControlBar* pBar, CRect& rect)
{
    if (pBar == nullptr || pBar->IsFloatingInMiniFrame())
        return;
    const DWORD dwStyle = pBar->GetBarStyle();
    if ((dwStyle & CVrxPBaseControlBar::borderAny) == 0)
        return;
    const COLORREF colorLight = LightOf(pBar);
    const COLORREF colorDark = DarkOf(pBar);
    // Solid fills set the DC's background colour as a side effect, so it is kept here and put back
    // at the end.
    const COLORREF colorOldBack = pDC->GetBkColor();
    DrawBarEdges(pDC, dwStyle, rect, colorLight, colorDark);
    if (!pBar->CanFloat())
    {
        // A bar that cannot float gets a dark row over a light one, a groove along its top. It is
        // drawn after the edges so that it covers them, and before rect shrinks, since it needs
        // the full width.
        pDC->FillSolidRect(0, 0, rect.Width(), 1, colorDark);
        pDC->FillSolidRect(0, 1, rect.Width(), 1, colorLight);
    }
    DeflateByBarEdges(dwStyle, rect);
    pDC->SetBkColor(colorOldBack);
}

// A horizontal bar gets upright grip lines, and a vertical one gets lines lying across it. Each
// line is a raised strip 3 pixels thick; the 2000 look has one, the older look two. A null bar is
// allowed, as the colour helpers accept it.
void CVrxPVisualManager::PaintBarGripper(CDC* pDC, CRect rect, BOOL bHorizontal, CVrxPBaseControlBar* pBar)
{
    const COLORREF colorLight = LightOf(pBar);
    const COLORREF colorDark = DarkOf(pBar);
    const int nLines = look2000 ? 1 : 2;
    const int nDeflate = look2000 ? 3 : 2;
    const int nBack = look2000 ? 1 : 2;
    if (bHorizontal)
    {
        rect.DeflateRect(0, nDeflate);
        CRect rectLine(0, rect.top, 0, rect.bottom);
        // Centres the grip. With rect from 0 to 10 the 2000 look draws one line from 4 to 7; the
        // older look draws from 3 to 6 and, after the shift by 4, from 7 to 10, with one pixel
        // free between them.
        rectLine.left = (rect.left + rect.right) / 2 - nBack;
        rectLine.right = rectLine.left + 3;
        for (int i = 0; i < nLines; i++)
        {
            // Draw3dRect gives the bottom left corner to the dark side. The older look sets that
            // pixel back to light, so the left side is light over its full length.
            pDC->Draw3dRect(&rectLine, colorLight, colorDark);
            if (!look2000)
                pDC->SetPixel(rectLine.left, rectLine.bottom - 1, colorLight);
            rectLine.OffsetRect(4, 0);
        }
        return;
    }
    if (!look2000)
        rect.top++;
    rect.DeflateRect(nDeflate, 0);
    CRect rectLine(rect.left, 0, rect.right, 0);
    // The same layout turned by a quarter: the lines are stacked downwards, and the corner to be
    // lightened is the top right one.
    rectLine.top = (rect.top + rect.bottom) / 2 - nBack;
    rectLine.bottom = rectLine.top + 3;
    for (int i = 0; i < nLines; i++)
    {
        pDC->Draw3dRect(&rectLine, colorLight, colorDark);
        if (!look2000)
            pDC->SetPixel(rectLine.right - 1, rectLine.top, colorLight);
        rectLine.OffsetRect(0, 4);
    }
}

void CVrxPVisualManager::PaintSeparator(CDC* pDC, CVrxPBaseControlBar* pBar, CRect rect, BOOL bHorizontal)
{
    CRect rectLine = rect;
    if (bHorizontal)
    {
        // Puts a strip 2 pixels wide at the middle of rect; for a rect from 0 to 7 it runs from 2
        // to 4. Dark on the left and light on the right, it reads as an engraved groove.
        rectLine.left = rect.left + rect.Width() / 2 - 1;
        rectLine.right = rectLine.left + 2;
    }
    else
    {
        rectLine.top = rect.top + rect.Height() / 2 - 1;
        rectLine.bottom = rectLine.top + 2;
    }
    pDC->Draw3dRect(&rectLine, DarkOf(pBar), LightOf(pBar));
}

// Fills the caption and returns the colour for its title, without drawing the title itself. Fill
// and text are chosen by the same bActive, so the contrast is measured against the colour just
// painted.
COLORREF CVrxPVisualManager::PaintBarCaption(CDC* pDC, CVrxPDockingControlBar*, BOOL bActive, CRect rectCaption,
                                             CRect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const COLORREF colorCaption = bActive ? globals.colorActiveCaption : globals.colorInactiveCaption;
    VrxPFillWith(pDC, rectCaption, colorCaption);
    // A desktop scheme whose caption text hardly shows on its caption still
    // gets a title that reads.
    return VrxPReadableInk(bActive ? globals.colorCaptionText : globals.colorInactiveCaptionText,
                                     colorCaption, kCaptionTextContrast);
}

int CVrxPVisualManager::QueryDockingCaptionExtraHeight()
{
    return 0;
}

// Draws the glyph first and then the edges around it. A disabled button gets the glyph alone. The
// older look shows raised edges at rest, while the 2000 look shows none until the button is
// pushed, highlighted or dropped.
void CVrxPVisualManager::PaintCaptionButton(CDC* pDC, CVrxPMiniFrameTitleButton* pButton, BOOL bActive,
                                            BOOL bHorizontal, BOOL bMaximized, BOOL bDisabled, int nGlyph)
{
    CVrxPGlobals& globals = VrxPGlobals();
    CRect rect = pButton->GetRect();
    // A glyph of -1 leaves the choice to the button, which picks one for its orientation and
    // maximized state.
    if (nGlyph == -1)
        nGlyph = pButton->GetImageIndex(bHorizontal, bMaximized);
    // Being pushed is not enough: the button must also be highlighted or dropped to look sunken.
    // Otherwise it keeps its raised edges.
    const BOOL bPressed = pButton->pushed && (pButton->highlighted || pButton->dropped);
    // The glyph moves on a copy by one pixel down and right when pressed, while the edges below
    // still use the button's own rectangle.
    CRect rectGlyph = rect;
    if (bPressed)
        rectGlyph.OffsetRect(1, 1);
    // A disabled glyph is matched to the caption colour behind it, so bActive must be the state
    // the caption was painted with.
    const int nVariant = bDisabled ? CVrxPMenuGlyphs::DisabledVariantOn(bActive ? globals.colorActiveCaption
                                                                                 : globals.colorInactiveCaption)
                                   : GlyphVariantFor(pButton->glyphColor, bActive);
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, nGlyph, rectGlyph, nVariant);
    if (bDisabled)
        return;
    if (bPressed)
    {
        pDC->Draw3dRect(&rect, globals.colorBarDarkShade, globals.colorBarLight);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(&rect, globals.colorBarDarkShade, globals.colorBarLightEdge);
    }
    else if (!look2000)
    {
        pDC->Draw3dRect(&rect, globals.colorBarLight, globals.colorBarDarkShade);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(&rect, globals.colorBarLightEdge, globals.colorBarShade);
    }
    else if (pButton->pushed || pButton->highlighted || pButton->dropped)
    {
        pDC->Draw3dRect(&rect, globals.colorBarLightEdge, globals.colorBarShade);
    }
}

CSize CVrxPVisualManager::QueryCaptionButtonExtraSize()
{
    return CSize(0, 0);
}

// Leaves the drawing to Windows, with the system command translated into a DrawFrameControl state.
void CVrxPVisualManager::PaintMdiControlButton(CDC* pDC, CRect rect, UINT nCommand, UINT nStyle, BOOL)
{
    UINT nState = 0;
    switch (nCommand)
    {
    case SC_MINIMIZE:
        nState = DFCS_CAPTIONMIN;
        break;
    case SC_RESTORE:
        nState = DFCS_CAPTIONRESTORE;
        break;
    case SC_CLOSE:
        nState = DFCS_CAPTIONCLOSE;
        break;
    default:
        // An unknown command must leave here: DFCS_CAPTIONCLOSE is 0, so going on with the initial
        // state would draw a close button.
        return;
    }
    // The two style bits are tested separately and added to the button kind, so a button can be
    // both inactive and pushed.
    if (nStyle & 0x40000)
        nState |= DFCS_INACTIVE;
    if (nStyle & 0x20000)
        nState |= DFCS_PUSHED;
    pDC->DrawFrameControl(&rect, DFC_CAPTION, nState);
}

// The no-borders style wins over pop-out. Without either the pane looks sunken, dark at the top
// left and light at the bottom right; pop-out swaps the two colours.
void CVrxPVisualManager::PaintStatusPaneBorder(CDC* pDC, CVrxPStatusBar*, CRect rect, int, UINT nStyle)
{
    CVrxPGlobals& globals = VrxPGlobals();
    if (nStyle & CVrxPStatusPaneInfo::styleNoBorders)
        return;
    if (nStyle & CVrxPStatusPaneInfo::stylePopOut)
        pDC->Draw3dRect(&rect, globals.colorBarLightEdge, globals.colorBarShade);
    else
        pDC->Draw3dRect(&rect, globals.colorBarShade, globals.colorBarLightEdge);
}

// Disabled wins over the pane's own colour, and a pane colour of -1 stands for the default button
// text colour.
COLORREF CVrxPVisualManager::QueryStatusPaneTextColor(CVrxPStatusBar*, const CVrxPStatusPaneInfo* pPane)
{
    CVrxPGlobals& globals = VrxPGlobals();
    if (pPane->style & CVrxPStatusPaneInfo::styleDisabled)
        return globals.colorGrayText;
    return pPane->textColor == static_cast<COLORREF>(-1) ? globals.colorButtonText : pPane->textColor;
}

void CVrxPVisualManager::PaintStatusProgress(CDC* pDC, CVrxPStatusBar*, CRect rect, int nRange, int nPos,
                                             COLORREF colorFill, COLORREF colorFillEnd, COLORREF colorText,
                                             BOOL bShowPercent)
{
    // Both the fill width and the percentage divide by the range, so an empty range draws nothing.
    if (nRange == 0)
        return;
    CVrxPGlobals& globals = VrxPGlobals();
    CRect rectFilled = rect;
    // The product is made in 64 bits because width times position can exceed an int. A width of
    // 200 at position 50 of 80 fills 125 pixels. The position has to lie between 0 and the range
    // for the fill to stay inside rect.
    rectFilled.right = rect.left + static_cast<int>(static_cast<long long>(rect.Width()) * nPos / nRange);
    if (colorFillEnd == static_cast<COLORREF>(-1))
        VrxPFillWith(pDC, rectFilled, colorFill);
    else
        CVrxPPainter(*pDC).PaintGradient(rectFilled, colorFill, colorFillEnd, FALSE, 0, 0);
    if (!bShowPercent)
        return;
    CString text;
    // The division drops the fraction: 50 of 80 shows 62%, and 199 of 200 still shows 99%, so 100%
    // appears when the position reaches the range and not before.
    text.Format("%d%%", static_cast<int>(static_cast<long long>(nPos) * 100 / nRange));
    const UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF colorOldText = pDC->SetTextColor(globals.colorBarText);
    // The text is drawn twice with the same rectangle and format, so that the second pass lands
    // exactly on the first. Centring it in the filled part instead would shift the letters.
    pDC->DrawText(text, &rect, nFormat);
    // The text over the filled part shows in the fill's own text colour.
    {
        // The braces end the clip's life before the text colour and mode are put back.
        const VrxPClipToPolygon clip(pDC, rectFilled);
        pDC->SetTextColor(colorText == static_cast<COLORREF>(-1) ? globals.colorSelectionText : colorText);
        pDC->DrawText(text, &rect, nFormat);
    }
    pDC->SetTextColor(colorOldText);
    pDC->SetBkMode(nOldMode);
}

// The grip is a single character of the symbol font. Right and bottom alignment make the given
// point its lower right corner, so it sits in the corner of rect whatever its size, and
// ETO_CLIPPED cuts off what would stick out.
void CVrxPVisualManager::PaintSizeGrip(CDC* pDC, CVrxPStatusBar*, CRect rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    CFont* pOldFont = pDC->SelectObject(&globals.fontSymbol);
    const UINT nOldAlign = pDC->SetTextAlign(TA_RIGHT | TA_BOTTOM);
    const COLORREF colorOld = pDC->SetTextColor(globals.colorBarShade);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->ExtTextOut(rect.right, rect.bottom, ETO_CLIPPED, &rect, "o", 1, nullptr);
    // The DC belongs to the caller and the font is shared by the looks, so each setting goes back
    // to what it was.
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(colorOld);
    pDC->SetTextAlign(nOldAlign);
    pDC->SelectObject(pOldFont);
}

// The window colour, unless the desktop's shadow is too light for it.
COLORREF CVrxPVisualManager::QueryCaptionBarTextColor(CVrxPCaptionBar* pBar)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // Must give the colour PaintBarBackground fills a caption bar with, or the contrast would be
    // measured against the wrong one. A null bar counts as one without its own colour.
    const COLORREF colorBack = pBar != nullptr && pBar->m_backColor != static_cast<COLORREF>(-1) ? pBar->m_backColor
                                                                                                  : globals.colorBarShade;
    return VrxPReadableInk(globals.colorWindow, colorBack, 3.0);
}

// A colour of -1 selects the bar face brush. The raised edge is drawn over the fill, and a flat
// bar goes without it.
void CVrxPVisualManager::PaintCaptionBarBackground(CDC* pDC, CVrxPCaptionBar*, CRect rect, COLORREF colorBack,
                                                   BOOL bFlat)
{
    CVrxPGlobals& globals = VrxPGlobals();
    if (colorBack == static_cast<COLORREF>(-1))
        pDC->FillRect(&rect, &globals.brushBarFace);
    else
        VrxPFillWith(pDC, rect, colorBack);
    if (!bFlat)
        pDC->Draw3dRect(&rect, globals.colorBarLightEdge, globals.colorBarShade);
}

COLORREF CVrxPVisualManager::PaintMiniFrameCaption(CDC* pDC, CRect rect, CVrxPMiniFrameWnd* pFrame, BOOL bActive)
{
    // A floating toolbar never looks inactive.
    if (pFrame != nullptr && dynamic_cast<CVrxPBaseToolBar*>(pFrame->HostedControlBar()) != nullptr)
        bActive = TRUE;
    CVrxPGlobals& globals = VrxPGlobals();
    // bActive is final by now, so fill and title colour come from the same pair for a toolbar as
    // well.
    const COLORREF colorCaption = bActive ? globals.colorActiveCaption : globals.colorInactiveCaption;
    VrxPFillWith(pDC, rect, colorCaption);
    return VrxPReadableInk(bActive ? globals.colorCaptionText : globals.colorInactiveCaptionText, colorCaption,
                           kCaptionTextContrast);
}

// Draws four rings, each one pixel wide. While pendingDockMode is 1 or 2, the outermost top left
// side and the dark side of the second ring take that mode's colour; any other mode, or a null
// frame, gives the plain border.
void CVrxPVisualManager::PaintMiniFrameBorder(CDC* pDC, CVrxPMiniFrameWnd* pFrame, CRect rect, CRect rectBorderSize)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const int nMode = pFrame != nullptr ? pFrame->pendingDockMode : 0;
    COLORREF colorInnerDark = globals.colorBarShade;
    if (nMode == 1 || nMode == 2)
    {
        const COLORREF colorRing = nMode == 1 ? dockToSiteColor : joinTabsColor;
        pDC->Draw3dRect(&rect, colorRing, globals.colorBarDarkShade);
        colorInnerDark = colorRing;
    }
    else
    {
        pDC->Draw3dRect(&rect, globals.colorBarFace, globals.colorBarDarkShade);
    }
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(&rect, globals.colorBarLightEdge, colorInnerDark);
    // Goes from the second ring to the innermost pixel of the border, taking the right width for
    // both sides and the top height for top and bottom. With a border of 4, rect is inset by 1
    // here and shrinks by 2 more to an inset of 3; the last ring then steps back out to 2, which
    // closes the gap.
    rect.InflateRect(2 - rectBorderSize.right, 2 - rectBorderSize.top);
    pDC->Draw3dRect(&rect, globals.colorBarFace, globals.colorBarFace);
    rect.InflateRect(1, 1);
    pDC->Draw3dRect(&rect, globals.colorBarFace, globals.colorBarFace);
}

// Three fixed rings from the outside in: face and dark shade, the raised edge, then plain face.
// The given border size and the frame's docking mode play no part.
void CVrxPVisualManager::PaintFloatingToolbarBorder(CDC* pDC, CVrxPMiniFrameWnd*, CRect rect, CRect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->Draw3dRect(&rect, globals.colorBarFace, globals.colorBarDarkShade);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(&rect, globals.colorBarLightEdge, globals.colorBarShade);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(&rect, globals.colorBarFace, globals.colorBarFace);
}

void CVrxPVisualManager::PaintSliderBackground(CDC* pDC, CVrxPBaseControlBar* pSlider, CRect rect, BOOL bDrawEdge)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // The work area is in screen coordinates and rect in the slider's, so it is converted once the
    // slider has a window. If the slider starts 300 pixels right of the work area's edge, the left
    // side becomes -300 and the background is laid out from there.
    CRect rectWork = globals.workArea;
    if (pSlider != nullptr && pSlider->GetSafeHwnd() != NULL)
        pSlider->ScreenToClient(&rectWork);
    // Laid out as if the slider reached the work area's left edge, so that
    // a gradient look lines up with the bars beside it; the looks fill the
    // whole of that rectangle, so the DC keeps them to the slider's own.
    const int nLeft = rect.left < rectWork.left ? rect.left : rectWork.left;
    // IntersectClipRect can only narrow the clip, so the whole DC state is saved to get the old
    // one back.
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(&rect);
    PaintBarBackground(pDC, pSlider, CRect(nLeft, rect.top, rect.right, rect.bottom), rect, FALSE);
    pDC->RestoreDC(nSaved);
    if (!bDrawEdge)
        return;
    // The alignment decides on which side the single line goes: right for 0x1000, left for 0x4000,
    // bottom for 0x2000, top for 0x8000. The first match wins, and a null slider gets no line.
    const DWORD dwAlignment = pSlider != nullptr ? pSlider->GetAlignment() : 0;
    if (dwAlignment & 0x1000)
        pDC->Draw3dRect(rect.right - 1, rect.top, 1, rect.Height(), globals.colorBarDarkShade,
                        globals.colorBarDarkShade);
    else if (dwAlignment & 0x4000)
        pDC->Draw3dRect(rect.left, rect.top, 1, rect.Height(), globals.colorBarLightEdge, globals.colorBarLightEdge);
    else if (dwAlignment & 0x2000)
        pDC->Draw3dRect(rect.left, rect.bottom - 1, rect.Width(), 1, globals.colorBarDarkShade,
                        globals.colorBarDarkShade);
    else if (dwAlignment & 0x8000)
        pDC->Draw3dRect(rect.left, rect.top, rect.Width(), 1, globals.colorBarLightEdge, globals.colorBarLightEdge);
}

// Paints the border in two passes: the full width in the face colour, then a halftone band over it
// that leaves the outer 2 pixels visible. With a border of 6 the band is 4 pixels wide. The four
// sizes should be at least 2, since the band's widths are found by subtracting 2.
void CVrxPVisualManager::PaintAppBarFrame(CDC* pDC, CVrxPAppBarWnd*, CRect rect, CRect rectBorderSize)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // PatBlt with PATCOPY paints with the selected brush. This first call returns the caller's
    // brush, which is kept until the end; the result of the second selection is just the face
    // brush.
    CBrush* pOldBrush = pDC->SelectObject(&globals.brushFace);
    const CRect& b = rectBorderSize;
    pDC->PatBlt(rect.left, rect.top, b.left, rect.Height(), PATCOPY);
    pDC->PatBlt(rect.left, rect.top, rect.Width(), b.top, PATCOPY);
    pDC->PatBlt(rect.right - b.right, rect.top, b.right, rect.Height(), PATCOPY);
    pDC->PatBlt(rect.left, rect.bottom - b.bottom, rect.Width(), b.bottom, PATCOPY);
    rect.DeflateRect(2, 2);
    const CRect inner(b.left - 2, b.top - 2, b.right - 2, b.bottom - 2);
    pDC->SelectObject(&globals.brushHalftone);
    // The upright strips leave out the first and last row and the level ones the first and last
    // column, so the four corner pixels of the band stay in the face colour and it looks slightly
    // rounded.
    pDC->PatBlt(rect.left, rect.top + 1, inner.left, rect.Height() - 2, PATCOPY);
    pDC->PatBlt(rect.left + 1, rect.top, rect.Width() - 2, inner.top, PATCOPY);
    pDC->PatBlt(rect.right - inner.right, rect.top + 1, inner.right, rect.Height() - 2, PATCOPY);
    pDC->PatBlt(rect.left + 1, rect.bottom - inner.bottom, rect.Width() - 2, inner.bottom, PATCOPY);
    pDC->SelectObject(pOldBrush);
}

// Draws the whole caption itself, text included, unlike the caption methods that hand a text
// colour back.
void CVrxPVisualManager::PaintAppBarCaption(CDC* pDC, CVrxPAppBarWnd*, CRect rect, CString strText)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->FillRect(&rect, &globals.brushBarFace);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF colorOld = pDC->SetTextColor(globals.colorBarText);
    CFont* pOldFont = pDC->SelectObject(&globals.fontBold);
    CRect rectText = rect;
    rectText.DeflateRect(2, 0);
    // DT_VCENTER works only together with DT_SINGLELINE. The text starts 2 pixels in from the
    // left, as rectText is narrowed and rect is not.
    pDC->DrawText(strText, &rectText, DT_VCENTER | DT_SINGLELINE);
    pDC->SelectObject(pOldFont);
    pDC->SetTextColor(colorOld);
    pDC->SetBkMode(nOldMode);
}
