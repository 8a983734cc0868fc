// The XP look's pane captions and caption buttons, mini-frame captions,
// status panes, the tasks pane, small controls (spin, browse and library
// buttons), the smart-docking colours and the ribbon's plain areas.

#include "themes/xp/CVrxPVisualManagerXP.h"

#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPContrast.h"
#include "foundation/VrxPNoColor.h"
#include "gdi/CDC.h"
#include "gdi/CImageList.h"
#include "gdi/CPen.h"
#include "panes/CVrxPButton.h"
#include "panes/navigation/CTasksPaneTaskItem.h"
#include "panes/navigation/CTasksPaneGroupItem.h"
#include "panes/navigation/CVrxPTasksPane.h"
#include "themes/VrxPLookDrawing.h"
#include "toolbars/CVrxPBaseToolBar.h"
#include "toolbars/CVrxPStatusPaneInfo.h"

namespace
{
// Lets a pane's own setting win over the look's default, with -1 meaning that the pane has none.
// Zero is a real value: (0, 7) gives 0, while (-1, 7) gives 7.
int PaneValueOr(int nPaneValue, int nLookValue)
{
    return nPaneValue != -1 ? nPaneValue : nLookValue;
}

// LineTo leaves its end point unpainted, so the line covers nLeft to nRight - 1, which suits the
// exclusive right edge of a CRect. The old pen goes back, so the caller's selection is unchanged.
void HorizontalLine(CDC* pDC, CPen* pPen, int nLeft, int nRight, int y)
{
    CPen* pOldPen = pDC->SelectObject(pPen);
    pDC->MoveTo(nLeft, y);
    pDC->LineTo(nRight, y);
    pDC->SelectObject(pOldPen);
}
} // namespace

// Fill and outline come from one RoundRect call, using the selected brush and pen. The return
// value is the text colour that goes with the chosen fill.
COLORREF CVrxPVisualManagerXP::PaintBarCaption(CDC* pDC, CVrxPDockingControlBar*, BOOL bActive, CRect rectCaption,
                                               CRect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    CPen pen(PS_SOLID, 1, bActive ? globals.colorLightEdge : globals.colorBarShade);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(bActive ? &globals.brushActiveCaption : &globals.brushBarFace);
    // An active caption grows by one pixel on each side, so its outline falls just outside the
    // rectangle passed in. The rectangle is a copy, so the caller's stays as it was.
    if (bActive)
        rectCaption.InflateRect(1, 1);
    pDC->RoundRect(&rectCaption, CPoint(2, 2));
    // The local pen is destroyed when the method ends and must not still be selected then.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    return bActive ? globals.colorCaptionText : globals.colorBarText;
}

// Paints in layers: state fill, glyph, then frame. A button that is neither pushed, highlighted
// nor dropped gets the glyph alone, over whatever the caption painted.
void CVrxPVisualManagerXP::PaintCaptionButton(CDC* pDC, CVrxPMiniFrameTitleButton* pButton, BOOL bActive,
                                              BOOL bHorizontal, BOOL bMaximized, BOOL bDisabled, int nGlyph)
{
    const CRect rect = pButton->GetRect();
    const BOOL bLit = pButton->pushed || pButton->highlighted || pButton->dropped;
    BOOL bGlyphActive = bActive;
    // The pressed brush needs a push together with a highlight or an open drop-down. A button that
    // is only pushed falls to the next branch and gets the highlight brush.
    if (pButton->pushed && (pButton->highlighted || pButton->dropped) && !bDisabled)
    {
        PaintBrushFill(pDC, rect, &pressedBrush, nullptr);
        bGlyphActive = TRUE;
    }
    else if (bLit)
    {
        if (!bDisabled)
            PaintBrushFill(pDC, rect, &highlightBrush, nullptr);
        // Once a button is lit, the caption's own active state no longer decides which glyph
        // variant is drawn.
        bGlyphActive = FALSE;
    }
    // -1 asks the button to pick its image from orientation and maximized state; any other value
    // is used as given.
    if (nGlyph == -1)
        nGlyph = pButton->GetImageIndex(bHorizontal, bMaximized);
    const CSize sizeGlyph = CVrxPMenuGlyphs::GetImageSize();
    // Centres the glyph. A button 20 wide at left 100 with a glyph 9 wide gives 100 + 11 / 2 =
    // 105; the odd spare pixel ends up on the right.
    const CPoint point(rect.left + (rect.Width() - sizeGlyph.cx) / 2, rect.top + (rect.Height() - sizeGlyph.cy) / 2);
    PaintCaptionButtonGlyph(pDC, pButton, nGlyph, bGlyphActive, bDisabled, point);
    // The frame comes last so that the glyph cannot overlap it.
    if (bLit && !bDisabled)
        VrxPFrameRect(pDC, rect, VrxPGlobals().colorBarDarkShade);
}

// Accepts a null frame. A frame whose hosted bar is null or of another class also answers FALSE,
// because the cast then yields null.
BOOL CVrxPVisualManagerXP::HostsToolbar(const CVrxPMiniFrameWnd* pFrame)
{
    return pFrame != nullptr && dynamic_cast<CVrxPBaseToolBar*>(pFrame->HostedControlBar()) != nullptr;
}

// A floating toolbar's caption looks the same active or not; a floating
// tasks pane's caption is part of the bar.
COLORREF CVrxPVisualManagerXP::PaintMiniFrameCaption(CDC* pDC, CRect rect, CVrxPMiniFrameWnd* pFrame, BOOL bActive)
{
    CVrxPGlobals& globals = VrxPGlobals();
    if (HostsToolbar(pFrame))
        pDC->FillRect(&rect, &floatingFrameBrush);
    else if (IsTaskPaneFrame(pFrame))
    {
        pDC->FillRect(&rect, &globals.brushBarFace);
        // Leaves early because the bar-face fill needs the bar's text colour; the other two fills
        // share the caption text colour.
        return globals.colorBarText;
    }
    else
        pDC->FillRect(&rect, bActive ? &globals.brushActiveCaption : &globals.brushInactiveCaption);
    return globals.colorCaptionText;
}

void CVrxPVisualManagerXP::PaintControlFlatBorder(CDC* pDC, CWnd*, CRect* pRect)
{
    VrxPFrameRect(pDC, *pRect, VrxPGlobals().colorBarFace);
}

void CVrxPVisualManagerXP::PaintControlSunkenBorder(CDC* pDC, CWnd*, CRect rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    VrxPFrameRect(pDC, rect, globals.colorBarShade);
    // The second frame sits directly inside the first, giving a shade ring outside and a
    // face-coloured ring inside.
    rect.DeflateRect(1, 1);
    VrxPFrameRect(pDC, rect, globals.colorBarFace);
}

void CVrxPVisualManagerXP::PaintStatusPaneBorder(CDC* pDC, CVrxPStatusBar*, CRect rect, int, UINT nStyle)
{
    // This flag wins over the pop-out style: with both set, the pane is neither lightened nor
    // framed.
    if (nStyle & CVrxPStatusPaneInfo::styleNoBorders)
        return;
    // Done before the frame is drawn, so the frame colour itself is not altered.
    if (nStyle & CVrxPStatusPaneInfo::stylePopOut)
        CVrxPPainter(*pDC).LightenRect(rect, -1);
    VrxPFrameRect(pDC, rect, paneBorderColor);
}

void CVrxPVisualManagerXP::PaintAppBarFrame(CDC* pDC, CVrxPAppBarWnd*, CRect rect, CRect rectBorderSize)
{
    PaintFramedStrips(pDC, rect, rectBorderSize, &floatingFrameBrush, &VrxPGlobals().brushHalftone);
}

COLORREF CVrxPVisualManagerXP::QueryAutoHideButtonTextColor(CVrxPAutoHideButton*)
{
    // The theme look's pale toolbar face leaves the dark shade too faint.
    const CVrxPGlobals& globals = VrxPGlobals();
    // The 3.0 limit is also used for toolbox group captions and inactive tab labels, so all three
    // judge readability alike.
    return VrxPReadableInk(globals.colorDarkShade, globals.colorBarFace, 3.0);
}

void CVrxPVisualManagerXP::QuerySmartDockingColors(COLORREF& colorBase, COLORREF& colorHighlight)
{
    colorBase = toolbarColor;
    colorHighlight = menuBorderColor;
}

COLORREF CVrxPVisualManagerXP::QueryControlBackColor(CWnd* pControl)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // A null control, or one of another class, makes the cast yield null and so gets the ordinary
    // face colour.
    const CVrxPButton* pButton = dynamic_cast<CVrxPButton*>(pControl);
    const COLORREF color = pButton != nullptr && pButton->useBarColors ? globals.colorBarFace : globals.colorFace;
    // A display with 8 bits per pixel or fewer gets the plain colour, since a derived shade may
    // have no match in its palette.
    return globals.bitsPerPixel > 8 ? CVrxPPainter::ScaleColor(color, 94) : color;
}

// Uses the same test as QueryControlBackColor, so that back and edge come from the same colour
// family. Change both together.
COLORREF CVrxPVisualManagerXP::QueryControlEdgeColor(CWnd* pControl)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const CVrxPButton* pButton = dynamic_cast<CVrxPButton*>(pControl);
    return pButton != nullptr && pButton->useBarColors ? globals.colorBarShade : globals.colorShade;
}

// Works from left to right and hands decisions on in two variables. nTextLeft holds where the name
// starts once a box or an icon has been placed, and bWithButton says whether the arrow button at
// the right end is still to be allowed for and drawn.
void CVrxPVisualManagerXP::PaintTaskGroupCaption(CDC* pDC, CTasksPaneGroupItem* pGroup, BOOL bHot, BOOL,
                                                 BOOL bWithButton)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const CVrxPTasksPane* pPane = pGroup->pane;
    // A group without a pane gives null here and is painted as an ordinary tasks pane group.
    const BOOL bToolBox = dynamic_cast<const CVrxPToolBoxEx*>(pPane) != nullptr;
    const BOOL bHighContrast = globals.highContrastBlack || globals.highContrastWhite;
    CRect rectCaption = pGroup->captionRect;
    int nTextLeft = -1;
    if (bToolBox)
    {
        CRect rectShade = rectCaption;
        // Leaves one pixel free at the left, right and bottom; the top stays flush.
        rectShade.DeflateRect(1, 0, 1, 1);
        CBrush brush(bHighContrast ? globals.colorWindow : globals.colorBarShade);
        pDC->FillRect(&rectShade, &brush);
        if (bWithButton)
        {
            const int yMiddle = rectCaption.CenterPoint().y;
            // A 9 by 9 box. With the middle at 50 it spans 46 to 55, and as the bottom is
            // exclusive, row 50 is its exact centre.
            const CRect rectBox(rectCaption.left + 6, yMiddle - 4, rectCaption.left + 15, yMiddle + 5);
            pDC->FillRect(&rectBox, &globals.brushBarFace);
            PaintPlusMinusBox(pDC, rectBox, !pGroup->collapsed, globals.colorBarText);
            nTextLeft = rectBox.right + 6;
            // The plus/minus box replaces the arrow button. Clearing the flag frees the arrow's
            // room for the text, stops the arrow from being drawn below and rules out the hot text
            // colour.
            bWithButton = FALSE;
        }
    }
    // The pane's own indents are used where set; a missing pane counts as -1 and so takes the
    // look's.
    const int nIndentH = PaneValueOr(pPane != nullptr ? pPane->captionIndentH : -1, taskCaptionIndentH);
    const int nIndentV = PaneValueOr(pPane != nullptr ? pPane->captionIndentV : -1, taskCaptionIndentV);
    // The icon is dropped when the caption is too narrow. The test is strict: an icon 16 wide with
    // an indent of 10 needs a caption of at least 27.
    if (pGroup->icon != NULL && rectCaption.Width() > pGroup->iconSize.cx + nIndentH)
    {
        PaintTaskGroupIcon(pDC, pGroup, 5, bHot, FALSE, bWithButton);
        nTextLeft = rectCaption.left + pGroup->iconSize.cx + 5;
    }

    // This ink suits the bar-shade fill of a toolbox caption. It is replaced below for other panes
    // and in high contrast, where a toolbox caption is filled with the window colour instead.
    COLORREF colorText = VrxPReadableInk(globals.colorWindow, globals.colorBarShade, 3.0);
    if (!bToolBox || bHighContrast)
    {
        colorText = bHot && bWithButton ? pGroup->hotTextColor : pGroup->textColor;
        // VrxPNoColor marks a group that sets no colour of its own.
        if (colorText == VrxPNoColor)
            colorText = globals.colorWindowText;
    }
    CFont* pOldFont = pDC->SelectObject(&globals.fontBold);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF colorOldText = pDC->SetTextColor(colorText);
    CRect rectText = rectCaption;
    rectText.left = nTextLeft != -1 ? nTextLeft : rectCaption.left + nIndentH;
    // The arrow button is a square as wide as the caption is high. A caption from 0 to 200 and 24
    // high ends its text at 176; without the button only the indent is kept free.
    rectText.right = rectCaption.right - (bWithButton ? rectCaption.Height() : nIndentH);
    rectText.top = rectCaption.top + nIndentV;
    pDC->DrawText(pGroup->name, &rectText, DT_SINGLELINE | DT_VCENTER);
    // The text state is restored before the early returns below, so none of them leaves the bold
    // font selected.
    pDC->SetTextColor(colorOldText);
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);

    // A group without a name gets no arrow, even if a button was asked for.
    if (!bWithButton || pGroup->name.IsEmpty())
        return;
    const CSize sizeGlyph = CVrxPMenuGlyphs::GetImageSize();
    const CRect rectButton(rectCaption.right - rectCaption.Height(), rectCaption.top, rectCaption.right,
                           rectCaption.bottom);
    // Skips the arrow when its square would start left of the text, or when the caption is lower
    // than the glyph is wide.
    if (rectButton.left < rectText.left || rectButton.Width() < sizeGlyph.cx)
        return;
    if (bHot)
    {
        CPen* pOldPen = pDC->SelectObject(&globals.penSelection);
        CBrush* pOldBrush = pDC->SelectObject(&highlightBrush);
        pDC->Rectangle(&rectButton);
        pDC->SelectObject(pOldBrush);
        pDC->SelectObject(pOldPen);
    }
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, pGroup->collapsed ? CVrxPMenuGlyphs::arrowDown : CVrxPMenuGlyphs::arrowUp,
                                       rectButton, CVrxPMenuGlyphs::black);
}

COLORREF CVrxPVisualManagerXP::PaintPlannerBackground(CDC* pDC, CVrxPPlannerView* pView, CRect rect, BOOL bShaded,
                                                      BOOL bSelected, BOOL bNoLine)
{
    if (!bShaded)
        return CVrxPVisualManager::PaintPlannerBackground(pDC, pView, rect, FALSE, bSelected, bNoLine);
    // Insets the fill so that the line below still lands inside the original rectangle. For rows 0
    // to 19 the fill covers 1 to 18 and the line takes row 19, because the deflated bottom is
    // exclusive.
    rect.DeflateRect(1, 1);
    pDC->FillRect(&rect, &highlightBrush);
    pDC->FillSolidRect(rect.left, rect.bottom, rect.Width(), 1, highlightFrameColor);
    return VrxPGlobals().colorButtonText;
}

void CVrxPVisualManagerXP::PaintTaskGroupBackground(CDC* pDC, CRect rect, BOOL)
{
    // Only the top edge is drawn; the area below keeps what was painted there before.
    HorizontalLine(pDC, &VrxPGlobals().penBarShade, rect.left, rect.right, rect.top);
}

CPen* CVrxPVisualManagerXP::PaintTaskGroupFrame(CDC*, CRect, BOOL, BOOL)
{
    // No frame is drawn and no pen is selected, so there is none to hand back.
    return nullptr;
}

void CVrxPVisualManagerXP::PaintTask(CDC* pDC, CTasksPaneTaskItem* pTask, CImageList* pImages, BOOL bHot, int)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const CRect& rect = pTask->rect;
    // A separator is just a line across the middle of its rectangle; its image, text and hot state
    // play no part.
    if (pTask->separator)
    {
        HorizontalLine(pDC, &globals.penBarShade, rect.left, rect.right, rect.CenterPoint().y);
        return;
    }
    PaintTaskImageAndText(pDC, pTask, pImages, bHot, globals.colorLinkHot);
}

void CVrxPVisualManagerXP::PaintTasksPaneScrollButton(CDC* pDC, CRect* pRect, int nExtendUp, int nGlyph, BOOL bHot)
{
    CRect rectFill = *pRect;
    // Only the copy is stretched upwards, so the hot fill, frame and glyph keep to the button
    // proper. With a top of 50 and nExtendUp of 4, the window colour starts at 46.
    rectFill.top -= nExtendUp;
    pDC->FillRect(&rectFill, &VrxPGlobals().brushWindow);
    if (bHot)
    {
        pDC->FillRect(pRect, &highlightBrush);
        VrxPFrameRect(pDC, *pRect, highlightFrameColor);
    }
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, nGlyph, *pRect, CVrxPMenuGlyphs::black);
}

BOOL CVrxPVisualManagerXP::PaintBrowseButton(CDC* pDC, CRect rect, CVrxPEditBrowseCtrl*, int nState, COLORREF* pText)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // The lit frame reaches one pixel beyond the button above, below and to the right, but not to
    // the left: (0, 0, 20, 20) becomes (0, -1, 21, 21). The idle frame keeps to the button.
    const CRect rectFrame(rect.left, rect.top - 1, rect.right + 1, rect.bottom + 1);
    if (nState == statePressed || nState == stateHighlighted)
    {
        PaintBrushFill(pDC, rect, nState == statePressed ? &pressedBrush : &highlightBrush, nullptr);
        VrxPFrameRect(pDC, rectFrame, highlightFrameColor);
        // The text colour is optional and is written for a pressed button alone; in other states
        // the caller's value stands.
        if (nState == statePressed && pText != nullptr)
            *pText = globals.colorWindow;
        return TRUE;
    }
    pDC->FillRect(&rect, &globals.brushFace);
    VrxPFrameRect(pDC, rect, globals.colorBarLightEdge);
    return TRUE;
}

// Splits the rectangle into two halves, fills each by its own state and puts an arrow on it, then
// frames the hot half.
void CVrxPVisualManagerXP::PaintSpinButton(CDC* pDC, CRect rect, UINT nStateFlags, BOOL bHorizontal,
                                           CVrxPSpinButtonCtrl*)
{
    CVrxPGlobals& globals = VrxPGlobals();
    CRect halves[2] = {rect, rect};
    if (bHorizontal)
    {
        // The second half starts where the first ends, so an odd size gives it the extra pixel: a
        // width of 17 splits into 8 and 9.
        halves[0].right = rect.left + rect.Width() / 2;
        halves[1].left = halves[0].right;
    }
    else
    {
        halves[0].bottom = rect.top + rect.Height() / 2;
        halves[1].top = halves[0].bottom;
    }
    // The low two bits number the pressed half from 1. Thus 0 becomes -1 (none), 1 becomes the
    // first half and 2 the second; 3 becomes 2, which matches neither.
    const int nPressed = static_cast<int>(nStateFlags & 0x3) - 1;
    int nHot = -1;
    // At most one half is hot: with both bits set, the first wins.
    if (nStateFlags & 0x4)
        nHot = 0;
    else if (nStateFlags & 0x8)
        nHot = 1;
    // Greys both arrows but leaves the fills to the other flags.
    const int nVariant = (nStateFlags & 0x10) ? CVrxPMenuGlyphs::grey : CVrxPMenuGlyphs::black;
    const int glyphs[2] = {bHorizontal ? CVrxPMenuGlyphs::arrowLeft : CVrxPMenuGlyphs::arrowUp,
                           bHorizontal ? CVrxPMenuGlyphs::arrowRight : CVrxPMenuGlyphs::arrowDown};
    for (int i = 0; i < 2; i++)
    {
        // Pressed is tested before hot, so a half that is both gets the pressed fill and still
        // receives the hot frame after the loop.
        if (i == nPressed)
        {
            PaintBrushFill(pDC, halves[i], &pressedBrush, nullptr);
        }
        else if (i == nHot)
        {
            PaintBrushFill(pDC, halves[i], &highlightBrush, nullptr);
        }
        else if (VrxPAlphaDrawing)
        {
            CVrxPPainter(*pDC).StrokeRect(halves[i], globals.colorBarFace, globals.colorBarLightEdge);
        }
        else
        {
            pDC->FillRect(&halves[i], &globals.brushBarFace);
            VrxPFrameRect(pDC, halves[i], globals.colorBarLightEdge);
        }
        CVrxPMenuGlyphs::DrawGlyphCentered(pDC, glyphs[i], halves[i], nVariant);
    }
    // The hot frame waits until both halves are painted, so the neighbour's fill cannot cover it.
    if (nHot < 0)
        return;
    // VrxPNoColor in place of the fill strokes the outline alone and keeps the arrow already
    // drawn.
    if (VrxPAlphaDrawing)
        CVrxPPainter(*pDC).StrokeRect(halves[nHot], VrxPNoColor, highlightFrameColor);
    else
        VrxPFrameRect(pDC, halves[nHot], highlightFrameColor);
}

void CVrxPVisualManagerXP::QueryCalendarPalette(CVrxPCalendarBar* pCalendar, CVrxPCalendarPalette* pPalette)
{
    // The base look fills the palette first; called afterwards, it could overwrite the colour set
    // here.
    CVrxPVisualManager::QueryCalendarPalette(pCalendar, pPalette);
    pPalette->calendarBack = highlightColor;
}

void CVrxPVisualManagerXP::PaintPlannerHeaderBar(CDC* pDC, CVrxPPlannerView*, CRect rect)
{
    pDC->FillRect(&rect, &highlightBrush);
    // The bottom is exclusive, so bottom - 1 is the last row of the bar.
    HorizontalLine(pDC, &separatorPen, rect.left, rect.right, rect.bottom - 1);
}

void CVrxPVisualManagerXP::PaintControlBackground(CDC* pDC, CRect rect)
{
    pDC->FillRect(&rect, &menuBrush);
}

void CVrxPVisualManagerXP::PaintControlRaisedFrame(CDC* pDC, CRect rect)
{
    VrxPFrameRect(pDC, rect, menuBorderColor);
    rect.DeflateRect(1, 1);
    VrxPFrameRect(pDC, rect, menuColor);
}

COLORREF CVrxPVisualManagerXP::PaintActiveCaptionArea(CDC* pDC, CRect rect, CObject*)
{
    pDC->FillRect(&rect, &highlightBrush);
    return VrxPGlobals().colorBarText;
}

void CVrxPVisualManagerXP::PaintButtonBackground(CDC* pDC, CRect rect, CWnd* pButton)
{
    // For a null button or another class both flags stay FALSE, and what lies behind the button is
    // painted.
    const CVrxPButton* pLibraryButton = dynamic_cast<CVrxPButton*>(pButton);
    const BOOL bHighlighted = pLibraryButton != nullptr && pLibraryButton->highlighted;
    const BOOL bPushed = pLibraryButton != nullptr && pLibraryButton->pushed;
    if (bHighlighted || bPushed)
    {
        // The pressed colour needs both flags; either one alone gives the highlight colour.
        CBrush brush(bHighlighted && bPushed ? pressedColor : highlightColor);
        pDC->FillRect(&rect, &brush);
        return;
    }
    PaintBackgroundBehindButton(pDC, rect, pButton);
}

void CVrxPVisualManagerXP::PaintButtonBorder(CDC* pDC, CRect rect, CWnd* pButton)
{
    const CVrxPButton* pLibraryButton = dynamic_cast<CVrxPButton*>(pButton);
    // The same condition as in PaintButtonBackground, so the frame appears exactly where a state
    // fill does.
    if (pLibraryButton != nullptr && (pLibraryButton->highlighted || pLibraryButton->pushed))
        VrxPFrameRect(pDC, rect, highlightFrameColor);
}

void CVrxPVisualManagerXP::PaintRibbonButtonInset(CDC* pDC, CVrxPBaseRibbonElement*, CRect rect)
{
    PaintBrushFill(pDC, rect, &highlightBrush, nullptr);
    VrxPFrameRect(pDC, rect, highlightFrameColor);
}

void CVrxPVisualManagerXP::PaintRibbonMainPanelBackground(CDC* pDC, CVrxPRibbonPanel*, CRect rect)
{
    pDC->FillRect(&rect, &menuBrush);
}

void CVrxPVisualManagerXP::PaintRibbonRecentFilesArea(CDC* pDC, CVrxPRibbonPanel*, CRect rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->FillRect(&rect, &toolbarBrush);
    // At 2 pixels wide the box has no inside: its left and right edges touch and form an etched
    // line down the area's left side.
    pDC->Draw3dRect(rect.left, rect.top, 2, rect.Height(), globals.colorBarShade, globals.colorBarLightEdge);
}

void CVrxPVisualManagerXP::PaintRibbonSeparator(CDC* pDC, CVrxPRibbonSeparator*, CRect rect)
{
    const int x = rect.CenterPoint().x;
    if (VrxPAlphaDrawing)
    {
        CVrxPPainter(*pDC).StrokeLine(CRect(x, rect.top, x, rect.bottom - 2), separatorColor);
        return;
    }
    CPen* pOldPen = pDC->SelectObject(&separatorPen);
    pDC->MoveTo(x, rect.top);
    // LineTo omits its end point, so the last row painted is bottom - 2, the same end the other
    // branch names.
    pDC->LineTo(x, rect.bottom - 1);
    pDC->SelectObject(pOldPen);
}
