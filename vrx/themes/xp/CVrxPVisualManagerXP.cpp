// The XP look's data: its constructor's settings, the colour model, and the
// operations the look adds to the interface.

#include "themes/xp/CVrxPVisualManagerXP.h"

#include "themes/VrxPLookDrawing.h"
#include "themes/VrxPLookObjects.h"

#include "docking/CVrxPBaseControlBar.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPNoColor.h"
#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/chevron/CCustomizeButton.h"

#include <algorithm>

// Derives the colours, brushes and pens of the look from the global colours and answers the
// geometry and glyph questions its painting needs. The constructor ends in ReloadPalette, which
// picks one of two colour computations by colour depth and contrast mode, then rebuilds the GDI
// objects from the resulting fields. Painting reads those fields and brushes, so a changed global
// colour shows only after another ReloadPalette. The join methods work separately: they compare a
// button with its open popup in screen coordinates and stretch the button's rectangle towards it.
IMPLEMENT_DYNCREATE(CVrxPVisualManagerXP, CVrxPVisualManager)

namespace
{
// Per channel (a * wa + b * wb) / 255.
COLORREF Blend(COLORREF a, int wa, COLORREF b, int wb)
{
    // Callers pass weights that add up to 255, so a mix stays between its two inputs. The division
    // truncates: channels 240 and 0 at weights 178 and 77 give 42720 / 255 = 167.
    auto mix = [wa, wb](int x, int y) { return (x * wa + y * wb) / 255; };
    return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
}

COLORREF ScaleF(COLORREF color, double dFactor)
{
    return CVrxPPainter::ScaleColorChannels(color, dFactor, dFactor, dFactor);
}

// Lighter by half the distance to white and more saturated: the tab area.
COLORREF TabAreaColorOf(COLORREF face)
{
    double dHue = 0, dSaturation = 0, dLightness = 0;
    CVrxPPainter::ColorToHLS(face, dHue, dSaturation, dLightness);
    const double dNewLightness = std::min(dLightness + (1 - dLightness) / 2, 1.0);
    double dNewSaturation = 0;
    // Doubling would hardly show on a near grey, so it gains a fixed 0.1 instead: 0.05 becomes
    // 0.15, while 0.3 becomes 0.6. A pure grey stays at zero, as it has no hue to strengthen.
    if (dSaturation < 0.1)
        dNewSaturation = dSaturation == 0 ? 0 : dSaturation + 0.1;
    else
        dNewSaturation = 2 * dSaturation;
    // Doubling overshoots for any saturation above 0.5: 0.6 would give 1.2.
    dNewSaturation = std::min(dNewSaturation, 1.0);
    return CVrxPPainter::ColorFromHLS(dHue, dNewLightness, dNewSaturation);
}

BOOL AllChannelsAbove(COLORREF color, int nLimit)
{
    return GetRValue(color) > nLimit && GetGValue(color) > nLimit && GetBValue(color) > nLimit;
}
} // namespace

CVrxPVisualManagerXP::CVrxPVisualManagerXP(BOOL bTemporary)
    : CVrxPVisualManager(bTemporary), toolbarColor(0), rarelyUsedColor(0), menuColor(0), inactiveTabTextColor(0),
      highlightColor(0), pressedColor(0), checkedColor(0), pressedFrameColor(VrxPNoColor), gripperColor(0),
      separatorColor(0), paneBorderColor(0), menuBorderColor(0), highlightFrameColor(0), joinMenuToButton(TRUE),
      shadeOpenMenuButton(TRUE), separatorAfterLastTab(TRUE)
{
    look2000 = TRUE;
    menuShadeDepth = 4;
    flatButtons = TRUE;
    shadeHotImages = TRUE;
    embossDisabled = FALSE;
    fadeInactiveImages = TRUE;
    taskPaneMarginV = 4;
    taskPaneMarginH = 4;
    taskGroupSpacing = 4;
    taskGroupCaptionHeight = 0;
    taskCaptionIndentH = 0;
    taskCaptionIndentV = 0;
    taskIndentH = 12;
    taskIconTextGap = 5;
    taskSpareMetric = 4;
    spareFlag = FALSE;
    connectMenuToButton = TRUE;
    menuBorderSize = 1;
    // A temporary manager leaves the global colours as the current look set them.
    if (!bTemporary)
        VrxPGlobals().RefreshSysColors();
    // Virtual calls made while this constructor runs stop at this class. A derived look that
    // overrides QueryMenuGutterColor or ReloadPalette must reload the palette from its own
    // constructor for the override to count.
    CVrxPVisualManagerXP::ReloadPalette();
}

CVrxPVisualManagerXP::~CVrxPVisualManagerXP()
{
    floatingFrameBrush.DeleteObject();
    highlightFramePen.DeleteObject();
    separatorPen.DeleteObject();
    checkedBrush.DeleteObject();
    pressedBrush.DeleteObject();
    highlightBrush.DeleteObject();
    tabAreaBrush.DeleteObject();
    menuBrush.DeleteObject();
    rarelyUsedBrush.DeleteObject();
    toolbarBrush.DeleteObject();
    columnPatternBrush.DeleteObject();
    rowPatternBrush.DeleteObject();
}

// The tab area and floating frame colours have no field. They come back through the two reference
// parameters and live on only in their brushes.
void CVrxPVisualManagerXP::ReloadPalette()
{
    CVrxPVisualManager::ReloadPalette();
    const CVrxPGlobals& globals = VrxPGlobals();
    COLORREF colorTabArea = 0;
    COLORREF colorFloatingFrame = 0;
    // The blended tints need more than 256 colours, so an 8-bit display takes the plain palette,
    // as does either high contrast mode at any depth.
    if (globals.bitsPerPixel > 8 && !globals.highContrastBlack && !globals.highContrastWhite)
        ComputeRichPalette(colorTabArea, colorFloatingFrame);
    else
        ComputePlainPalette(colorTabArea, colorFloatingFrame);

    // The brushes copy the colours at this point. Assigning a colour field later leaves its brush
    // as it was, so a derived look that changes one must remake the other too.
    RemakeBrush(toolbarBrush, toolbarColor);
    RemakeBrush(rarelyUsedBrush, rarelyUsedColor);
    RemakeBrush(menuBrush, menuColor);
    RemakeBrush(highlightBrush, highlightColor);
    RemakeBrush(pressedBrush, pressedColor);
    RemakeBrush(checkedBrush, checkedColor);
    RemakeBrush(tabAreaBrush, colorTabArea);
    RemakeBrush(floatingFrameBrush, colorFloatingFrame);
    RemakePen(separatorPen, separatorColor);
    // Every reload resets this, so a derived look that wants its own pressed frame must set it
    // after calling this method.
    pressedFrameColor = VrxPNoColor;
    RemakePen(highlightFramePen, highlightFrameColor);
}

// The order of the assignments matters: menuColor feeds the tint and checkedColor, and
// toolbarColor feeds rarelyUsedColor, so each must be set before it is read.
void CVrxPVisualManagerXP::ComputeRichPalette(COLORREF& colorTabArea, COLORREF& colorFloatingFrame)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    const COLORREF face = globals.colorBarFace;
    const COLORREF gutter = QueryMenuGutterColor();
    const COLORREF selection = globals.colorSelection;
    const COLORREF shadow = globals.colorBarShade;

    menuColor = Blend(gutter, 219, face, 36);
    colorTabArea = TabAreaColorOf(face);
    toolbarColor = Blend(face, 215, gutter, 40);
    rarelyUsedColor = CVrxPPainter::ScaleColor(toolbarColor, 94);
    inactiveTabTextColor = CVrxPPainter::ScaleColor(face, 55);

    // About 70 percent menu colour and 30 percent selection colour. The highlight and pressed
    // fills both start from this.
    const COLORREF tint = Blend(menuColor, 178, selection, 77);
    double dHue = 0, dSaturation = 0, dLightness = 0;
    CVrxPPainter::ColorToHLS(selection, dHue, dSaturation, dLightness);
    // With a very light selection colour both fills are scaled from the tint and the frame is a
    // scaled selection colour. Otherwise the pressed fill is scaled from the highlight, and the
    // selection colour itself serves as the frame.
    if (dLightness > 0.8)
    {
        highlightColor = CVrxPPainter::ScaleColor(tint, 91);
        pressedColor = CVrxPPainter::ScaleColor(tint, 98);
        highlightFrameColor = CVrxPPainter::ScaleColor(selection, 84);
    }
    else
    {
        highlightColor = CVrxPPainter::ScaleColor(tint, 102);
        pressedColor = CVrxPPainter::ScaleColor(highlightColor, 87);
        highlightFrameColor = selection;
    }
    // One part selection to five parts menu colour: channels 0 and 240 give 1200 / 6 = 200.
    auto sixth = [](int s, int m) { return (s + 5 * m) / 6; };
    checkedColor = RGB(sixth(GetRValue(selection), GetRValue(menuColor)),
                       sixth(GetGValue(selection), GetGValue(menuColor)),
                       sixth(GetBValue(selection), GetBValue(menuColor)));
    separatorColor = ScaleF(face, 0.86);
    paneBorderColor = shadow;
    menuBorderColor = CVrxPPainter::ScaleColor(face, 55);
    colorFloatingFrame = ScaleF(shadow, 0.85);
    gripperColor = CVrxPPainter::ScaleColor(shadow, 110);
}

// Uses system colours unmixed, and does not ask QueryMenuGutterColor, so overriding that has no
// effect here.
void CVrxPVisualManagerXP::ComputePlainPalette(COLORREF& colorTabArea, COLORREF& colorFloatingFrame)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    const COLORREF face = globals.colorFace;
    const COLORREF window = globals.colorWindow;
    const COLORREF darkShadow = globals.colorDarkShade;
    const COLORREF shadow = globals.colorShade;
    const COLORREF selection = globals.colorSelection;

    menuColor = window;
    toolbarColor = face;
    inactiveTabTextColor = darkShadow;
    colorTabArea = face;
    if (globals.highContrastBlack)
    {
        // Hot, pressed and checked share one fill in this mode, so the fill alone does not tell
        // these states apart.
        highlightColor = pressedColor = checkedColor = selection;
        rarelyUsedColor = face;
    }
    else
    {
        // This equals toolbarColor, so on a toolbar a hot or pressed button stands out by its
        // frame and not by its fill. High contrast white and 8-bit displays both come here.
        highlightColor = pressedColor = face;
        checkedColor = window;
        rarelyUsedColor = globals.colorLight;
    }
    separatorColor = gripperColor = paneBorderColor = colorFloatingFrame = shadow;
    menuBorderColor = darkShadow;
    highlightFrameColor = globals.highContrastBlack || globals.highContrastWhite ? darkShadow : selection;
}

void CVrxPVisualManagerXP::PaintMenuImageBack(CDC* pDC, CVrxPToolbarMenuButton*, CRect rect)
{
    // The fill covers the edges of the rectangle too, so the border has to be drawn after it.
    pDC->FillRect(&rect, &toolbarBrush);
    pDC->Draw3dRect(&rect, menuBorderColor, menuBorderColor);
}

// The tests run in order of precedence: disabled, then hot or pushed, then the button's own glyph
// colour, and last the caption's active state.
int CVrxPVisualManagerXP::CaptionGlyphVariant(const CVrxPMiniFrameTitleButton* pButton, BOOL bActive,
                                              BOOL bDisabled) const
{
    // A disabled button is drawn unlit, on its caption's ground.
    if (bDisabled)
        return CVrxPMenuGlyphs::DisabledVariantOn(bActive ? VrxPGlobals().colorActiveCaption
                                                          : VrxPGlobals().colorBarFace);
    if (pButton->highlighted || pButton->pushed)
    {
        // A pushed button uses the pressed colour whether or not it is also highlighted.
        const COLORREF back = pButton->highlighted && !pButton->pushed ? highlightColor : pressedColor;
        return VrxPAllChannelsAtMost(back, 192) ? CVrxPMenuGlyphs::white : CVrxPMenuGlyphs::black;
    }
    if (pButton->glyphColor == VrxPNoColor)
        return bActive ? CVrxPMenuGlyphs::white : CVrxPMenuGlyphs::black;
    // A glyph colour counts as light only when all three channels exceed 192: (200, 200, 200)
    // gives white, (200, 200, 192) gives black.
    return AllChannelsAbove(pButton->glyphColor, 192) ? CVrxPMenuGlyphs::white : CVrxPMenuGlyphs::black;
}

void CVrxPVisualManagerXP::PaintCaptionButtonGlyph(CDC* pDC, CVrxPMiniFrameTitleButton* pButton, int nGlyph,
                                                   BOOL bActive, BOOL bDisabled, CPoint location)
{
    CVrxPMenuGlyphs::DrawGlyph(pDC, nGlyph, location, CaptionGlyphVariant(pButton, bActive, bDisabled));
}

void CVrxPVisualManagerXP::CreateDitherBrush()
{
    // CreateBitmap expects word-aligned scan lines, so a row eight pixels wide still takes a whole
    // WORD, with its pixels in the low byte.
    static const WORD kRowPattern[8] = {0x00FF, 0x0000, 0x00FF, 0x0000, 0x00FF, 0x0000, 0x00FF, 0x0000};
    static const WORD kColumnPattern[8] = {0x00AA, 0x00AA, 0x00AA, 0x00AA, 0x00AA, 0x00AA, 0x00AA, 0x00AA};
    // Dropping the old brushes first lets this run repeatedly. If a bitmap cannot be created, its
    // brush stays empty.
    rowPatternBrush.DeleteObject();
    columnPatternBrush.DeleteObject();
    CBitmap rows;
    // The brush keeps its own copy of the pattern, so the local bitmap may go away when the method
    // returns.
    if (rows.CreateBitmap(8, 8, 1, 1, kRowPattern))
        rowPatternBrush.CreatePatternBrush(&rows);
    CBitmap columns;
    if (columns.CreateBitmap(8, 8, 1, 1, kColumnPattern))
        columnPatternBrush.CreatePatternBrush(&columns);
}

// pRect is in the coordinates of the button's parent and is changed only when a join is found. The
// direction is worked out on a screen copy, because the popup's rectangle is in screen
// coordinates.
int CVrxPVisualManagerXP::ComputeMenuJoinRect(CVrxPToolbarMenuButton* pButton, CRect* pRect)
{
    // The button's own popup: a submenu opened from it is the newest popup.
    CVrxPPopupMenu* pPopup = pButton != nullptr && pButton->IsPopupOpen() ? pButton->popup : nullptr;
    if (pPopup == nullptr || pPopup->GetSafeHwnd() == NULL)
        return 0;
    CRect rectPopup;
    pPopup->GetWindowRect(&rectPopup);
    CRect rectScreen = *pRect;
    if (pButton->parent != nullptr && pButton->parent->GetSafeHwnd() != NULL)
        pButton->parent->ClientToScreen(&rectScreen);
    // A chevron joins only a popup that meets it across the bar.
    const CVrxPBaseControlBar* pBar = dynamic_cast<const CVrxPBaseControlBar*>(pButton->parent);
    if (dynamic_cast<CCustomizeButton*>(pButton) != nullptr && pBar != nullptr)
    {
        CRect rectAcross = rectScreen;
        if (pBar->IsAlignedHorizontally())
        {
            // Taking over the popup's vertical span leaves only the horizontal positions to
            // decide. IntersectRect ignores touching edges: a button spanning 300 to 312 does not
            // meet a popup ending at 300, but meets one ending at 301.
            rectAcross.top = rectPopup.top;
            rectAcross.bottom = rectPopup.bottom;
        }
        else
        {
            rectAcross.left = rectPopup.left;
            rectAcross.right = rectPopup.right;
            // Lets a popup that starts exactly at the button's bottom count as meeting it: with
            // both at 120, the extended edge of 121 gives one shared row.
            rectAcross.bottom++;
        }
        CRect rectMeet;
        if (!rectMeet.IntersectRect(&rectAcross, &rectPopup))
            return 0;
    }
    const int nExtension = JoinExtension(rectPopup, DropDirectionOf(rectScreen, rectPopup), pRect);
    return nExtension;
}

// A menu bar's menu overlaps its title's last row: it still hangs below.
int CVrxPVisualManagerXP::DropDirectionOf(const CRect& rectButton, const CRect& rectPopup)
{
    // With the button's bottom at 40, a popup top of 39 is still below, but 38 is not.
    if (rectPopup.top >= rectButton.bottom - 1)
        return dropBelow;
    if (rectPopup.bottom <= rectButton.top + 1)
        return dropAbove;
    if (rectPopup.left >= rectButton.right)
        return dropRight;
    // Also the answer for a popup that overlaps the button too far to pass any test above.
    return dropLeft;
}

int CVrxPVisualManagerXP::JoinExtension(const CRect& rectPopup, int nDirection, CRect* pRect)
{
    switch (nDirection)
    {
    case dropBelow:
    case dropAbove:
    {
        // Only sizes are compared, so the two rectangles may be in different coordinate systems.
        // Equal widths give 4.
        const int nExtension = rectPopup.Width() < pRect->Width() ? 1 : 4;
        if (nDirection == dropBelow)
            pRect->bottom += nExtension;
        else
            pRect->top -= nExtension;
        return nExtension;
    }
    case dropRight:
    case dropLeft:
    {
        const int nExtension = rectPopup.Height() < pRect->Height() ? 1 : 4;
        if (nDirection == dropRight)
            pRect->right += nExtension;
        else
            pRect->left -= nExtension;
        return nExtension;
    }
    default:
        // The rectangle is left alone here, so a nonzero answer does not prove that it was
        // extended. The directions from DropDirectionOf do not lead here.
        return 4;
    }
}

// Feeds both menuColor and toolbarColor in the rich palette, so an override shifts menus, toolbars
// and the tints derived from them together.
COLORREF CVrxPVisualManagerXP::QueryMenuGutterColor()
{
    return VrxPGlobals().colorBarWindow;
}

void CVrxPVisualManagerXP::PaintBrushFill(CDC* pDC, CRect rect, CBrush* pBrush, CVrxPToolbarButton*)
{
    if (!VrxPAlphaDrawing)
    {
        pDC->FillRect(&rect, pBrush);
        return;
    }
    LOGBRUSH logBrush = {};
    // The painter takes a colour and not a brush, so the colour is read back from the brush. That
    // suits solid brushes, since a pattern brush has no meaningful lbColor. When the brush cannot
    // be read, nothing is drawn.
    if (pBrush->GetObject(sizeof(logBrush), &logBrush) == 0)
        return;
    CVrxPPainter(*pDC).StrokeRect(rect, logBrush.lbColor);
}
