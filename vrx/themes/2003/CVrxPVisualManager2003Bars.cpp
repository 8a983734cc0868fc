// The 2003 look's bars, buttons and menus: gradient bar backgrounds, dot
// grippers, separators, captions, combo boxes, push buttons, the chevron's
// face, menu bands and the smart-docking colours. Outside rich colour the
// XP drawing applies unless an operation says otherwise.

#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/VrxPClipToPolygon.h"
#include "themes/VrxPLookDrawing.h"
#include "themes/VrxPMenuColumn.h"

#include "docking/CVrxPBaseControlBar.h"
#include "docking/frames/CVrxPCaptionBar.h"
#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPReBar.h"
#include "docking/CVrxPStatusBar.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/VrxPContrast.h"
#include "foundation/VrxPNoColor.h"
#include "gdi/CDC.h"
#include "gdi/CPen.h"
#include "panes/CVrxPButton.h"
#include "panes/colours/CVrxPColorBar.h"
#include "panes/edits/CVrxPCalculator.h"
#include "panes/navigation/CVrxPTasksPane.h"
#include "panes/navigation/CVrxPToolBox.h"
#include "panes/navigation/CVrxPToolBoxPage.h"
#include "planner/calendar/CVrxPCalendarBar.h"
#include "ribbon/CVrxPRibbonStatusBar.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/controls/CVrxPDropDownFrame.h"

#include <algorithm>

namespace
{
// The smart-docking colours of rich mode and the markers' scheme colours.
const COLORREF kSmartDockingBase = RGB(228, 228, 228);
const COLORREF kSmartDockingHighlight = RGB(181, 181, 181);
const COLORREF kMarkerBlue = RGB(61, 123, 241);
const COLORREF kMarkerOlive = RGB(190, 146, 109);
const COLORREF kMarkerSilver = RGB(134, 130, 169);
// Indexed by nOrientation in PaintGradientButtonFace: entry 0 serves a horizontal bar, entry 1 a
// vertical one. The customize pair below follows the same order.
const int kChevronHiddenGlyphs[2] = {CVrxPMenuGlyphs::barArrowDown, CVrxPMenuGlyphs::barArrowRight};
const int kChevronCustomizeGlyphs[2] = {CVrxPMenuGlyphs::twoArrowsRight, CVrxPMenuGlyphs::twoArrowsDown};

// From c2 at the top to c1 at the bottom when horizontal, else from c1 at
// the left to c2 at the right.
BOOL InDialog(CWnd* pBar)
{
    // A null pointer or a window that is no control bar makes the cast yield null and the answer
    // FALSE. PaintTearOffCaption relies on this when it asks for a gripper without a bar.
    const CVrxPBaseControlBar* pBase = dynamic_cast<CVrxPBaseControlBar*>(pBar);
    return pBase != nullptr && pBase->dialogParent;
}

// Menu bars are ruled out on purpose: in PaintBarBackground they take the wide gradient shared by
// the other bars, not the toolbar one.
BOOL IsToolbar(CWnd* pBar)
{
    return dynamic_cast<CVrxPToolBar*>(pBar) != nullptr && dynamic_cast<CVrxPMenuBar*>(pBar) == nullptr;
}

DWORD BarStyleOf(CWnd* pBar)
{
    // A window of neither class reports 0. That has no alignment bit set, so PaintBarBackground
    // treats it as vertical.
    if (const CVrxPBaseControlBar* pBase = dynamic_cast<CVrxPBaseControlBar*>(pBar))
        return pBase->GetBarStyle();
    if (const CVrxPToolBar* pToolBar = dynamic_cast<CVrxPToolBar*>(pBar))
        return pToolBar->GetBarStyle();
    return 0;
}

void PaintGlyph(CDC* pDC, int nGlyph, const CRect& box, int nVariant)
{
    const CSize size = CVrxPMenuGlyphs::GetImageSize();
    // Centres the glyph in the box: a glyph 9 wide in a box 20 wide starts (20 - 9) / 2 = 5 pixels
    // in. A box smaller than the glyph gives a negative offset, so the glyph overhangs it.
    const CPoint at(box.left + (box.Width() - size.cx) / 2, box.top + (box.Height() - size.cy) / 2);
    CVrxPMenuGlyphs::DrawGlyph(pDC, nGlyph, at, nVariant);
}

BOOL IsToolBox(CWnd* pBar)
{
    return dynamic_cast<CVrxPToolBoxPage*>(pBar) != nullptr || dynamic_cast<CVrxPToolBox*>(pBar) != nullptr ||
           dynamic_cast<CVrxPToolBoxEx*>(pBar) != nullptr;
}

// A docked toolbar paints its edges in the non-client pass.
BOOL IsDockedToolbar(CWnd* pBar)
{
    CVrxPToolBar* pToolBar = dynamic_cast<CVrxPToolBar*>(pBar);
    // IsToolbar has to come first. It is FALSE when the cast above gave null, which keeps the
    // later calls from dereferencing a null pToolBar.
    return IsToolbar(pBar) && pToolBar->GetSafeHwnd() != NULL && pToolBar->IsDockedInFrame() &&
           pToolBar->GetDockSite() != nullptr;
}

// White one pixel right and down, then black in place: an engraved glyph.
void PaintEngravedGlyph(CDC* pDC, int nGlyph, CRect box)
{
    CRect shifted = box;
    shifted.OffsetRect(1, 1);
    // The white copy goes first so that the black one covers it where they overlap; in the other
    // order the white would eat into the glyph.
    PaintGlyph(pDC, nGlyph, shifted, CVrxPMenuGlyphs::white);
    PaintGlyph(pDC, nGlyph, box, CVrxPMenuGlyphs::black);
}
} // namespace

// The distance from a button's edge to its image, used to make grippers and separators run level
// with the images instead of the full buttons. With a button 22 high and an image 16 high it is
// (22 - 16) / 2 = 3. Across the width the image cancels out and buttonPaddingX remains.
int CVrxPVisualManager2003::ButtonPaddingInset(CWnd* pBar, BOOL bAcrossHeight)
{
    const CVrxPToolBar* pToolBar = dynamic_cast<CVrxPToolBar*>(pBar);
    const CVrxPToolbarImageList* pImages = CVrxPToolBar::SharedImages();
    // Without a toolbar or shared images there is nothing to line up with, so the caller's
    // rectangle keeps its full length.
    if (pToolBar == nullptr || pImages == nullptr)
        return 0;
    const CSize image = pToolBar->EffectiveImageSize(*pImages);
    // A button of an image alone is the image and its padding wide.
    const int nButton = bAcrossHeight ? pToolBar->EffectiveButtonHeight() : image.cx + 2 * CVrxPToolBar::buttonPaddingX;
    const int nImage = bAcrossHeight ? image.cy : image.cx;
    // An image larger than its button would give a negative inset and make the callers'
    // DeflateRect grow the rectangle, hence the floor at 0.
    return std::max(0, (nButton - nImage) / 2);
}

// Spaces the dots 4 pixels apart and splits what is left over between the two ends. A length of 22
// gives (22 - 4) / 4 = 4 dots, the first at (18 % 4 + 4) / 2 = 3, so the offsets are 3, 7, 11 and
// 15. Lengths below 8 give an empty list.
std::vector<int> CVrxPVisualManager2003::GripperDotOffsets(int nLength)
{
    std::vector<int> offsets;
    const int nDots = (nLength - 4) / 4;
    const int nFirst = ((nLength - 4) % 4 + 4) / 2;
    for (int i = 0; i < nDots; i++)
        offsets.push_back(nFirst + 4 * i);
    return offsets;
}

// Chooses the background by a chain of class tests with early returns, so the order of the tests
// decides which drawing a bar gets. What passes them all ends in a gradient whose colours,
// direction and extent depend on the kind of bar, and a docked toolbar splits that gradient
// between its client and non-client passes.
void CVrxPVisualManager2003::PaintBarBackground(CDC* pDC, CWnd* pBar, CRect rectClient, CRect rectClip,
                                                BOOL bNonClient)
{
    CWnd* pParent = pBar != nullptr && pBar->GetSafeHwnd() != NULL ? pBar->GetParent() : nullptr;
    // Tested before the rich-colour check, so a rebar, or a bar lying directly in one, takes the
    // theme's rebar background in the other colour modes too.
    if (dynamic_cast<CVrxPReBar*>(pBar) != nullptr || dynamic_cast<CVrxPReBar*>(pParent) != nullptr)
    {
        PaintThemeRebarBackground(pDC, pBar, rectClient);
        return;
    }
    if (!IsRichColor() || InDialog(pBar) || dynamic_cast<CVrxPColorBar*>(pBar) != nullptr ||
        dynamic_cast<CVrxPCalculator*>(pBar) != nullptr || dynamic_cast<CVrxPCalendarBar*>(pBar) != nullptr)
    {
        CVrxPVisualManagerXP::PaintBarBackground(pDC, pBar, rectClient, rectClip, bNonClient);
        return;
    }
    // With themedStatusBar off or no status theme open, a status bar falls through to the
    // gradients below.
    if (dynamic_cast<CVrxPStatusBar*>(pBar) != nullptr && themedStatusBar && GetThemeHandle(themeStatus) != NULL)
    {
        PaintPart(themeStatus, pDC, 0, 0, rectClient);
        return;
    }
    // An empty clip rectangle stands for the whole client area; the menu fill below would
    // otherwise paint nothing.
    if (rectClip.IsRectEmpty())
        rectClip = rectClient;
    if (dynamic_cast<CVrxPCaptionBar*>(pBar) != nullptr)
    {
        VrxPGradient(pDC, rectClient, captionGradientDark, captionGradientLight, TRUE);
        return;
    }
    if (const CVrxPPopupMenuBar* pMenuBar = dynamic_cast<CVrxPPopupMenuBar*>(pBar))
    {
        // The whole clip gets the menu colour first. The image column's gradient is then laid over
        // its left part, unless the menu has no such column.
        pDC->FillRect(&rectClip, &menuBrush);
        if (pMenuBar->noImageColumn)
            return;
        CRect column = rectClient;
        column.DeflateRect(0, 1);
        const int nImageWidth = MenuImageWidth();
        const int nColumns = HasDoubleImageColumn(pBar) ? 2 : 1;
        // With a text margin of 2 and images 16 wide, one column is 2 * 2 + 16 + 2 = 22 pixels and
        // a double one 44. PaintRarelyUsedBand arrives at the same width for a single column, so
        // change the two together.
        column.right = column.left + (2 * QueryMenuTextMargin() + nImageWidth + 2) * nColumns;
        VrxPGradient(pDC, column, toolbarGradientLight, toolbarGradientDark, FALSE, 35);
        return;
    }
    const DWORD dwStyle = BarStyleOf(pBar);
    // Only the top and bottom alignment bits count as horizontal. Left, right and unaligned bars
    // take the vertical colour pair.
    BOOL bHorizontal = (dwStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
    COLORREF c1 = bHorizontal ? toolbarGradientDark : verticalGradientLight;
    COLORREF c2 = bHorizontal ? toolbarGradientLight : verticalGradientDark;
    int nStartFlat = 25;
    if (IsToolBox(pBar))
    {
        // Toolboxes are tested before IsToolbar, so they keep this gradient across their own width
        // whatever their base class is.
        c1 = faceGradientLight;
        c2 = faceGradientDark;
        bHorizontal = FALSE;
        nStartFlat = 0;
    }
    else if (!IsToolbar(pBar))
    {
        // Every such bar shares one left-to-right gradient across the screen.
        c1 = faceGradientDark;
        c2 = faceGradientLight;
        bHorizontal = FALSE;
        nStartFlat = 0;
        // The run is measured from the bar's left edge and ignores the bar's own width: on a work
        // area 1920 wide it is 1930 pixels. Bars of different widths thus show the same colour at
        // the same distance from their left edge.
        rectClient.right = rectClient.left + VrxPGlobals().workArea.Width() + 10;
    }
    // Clearing the flag keeps a drop-down toolbar out of PaintDockedToolbarEdges, even when the
    // caller is in the non-client pass.
    if (dynamic_cast<CVrxPDropDownToolBar*>(pBar) != nullptr)
        bNonClient = FALSE;
    // Any bar but a docked toolbar is done with one gradient over rectClient, and bNonClient makes
    // no difference to it.
    if (!IsDockedToolbar(pBar))
    {
        VrxPGradient(pDC, rectClient, c1, c2, bHorizontal, nStartFlat);
        return;
    }
    if (bNonClient)
    {
        // The static_cast is sound because IsDockedToolbar has just found the bar to be a
        // CVrxPToolBar.
        PaintDockedToolbarEdges(pDC, static_cast<CVrxPToolBar*>(pBar), rectClient, c1, c2, bHorizontal, nStartFlat);
        return;
    }
    // The client takes the same run as the whole window, so the client and
    // the edges meet without a seam.
    CRect rectWindow;
    pBar->GetWindowRect(&rectWindow);
    // In client coordinates the window's left and top are zero or negative, by the width of the
    // border, so the gradient starts outside the client area.
    pBar->ScreenToClient(&rectWindow);
    VrxPGradient(pDC, rectWindow, c1, c2, bHorizontal, nStartFlat);
}

// The window of a docked toolbar, drawn over what its parent shows behind it
// (the corners its window region cuts away show the parent), a shadow along
// its outer edge and the chevron's face.
void CVrxPVisualManager2003::PaintDockedToolbarEdges(CDC* pDC, CVrxPToolBar* pToolBar, CRect rectWindow, COLORREF c1,
                                                     COLORREF c2, BOOL bHorizontal, int nStartFlat)
{
    // A parent that is no control bar is skipped, and the corners then keep what the DC already
    // holds.
    if (CVrxPBaseControlBar* pParent = dynamic_cast<CVrxPBaseControlBar*>(pToolBar->GetParent()))
    {
        CRect rectParent;
        pParent->GetClientRect(&rectParent);
        CRect rectInParent;
        pToolBar->GetWindowRect(&rectInParent);
        pParent->ScreenToClient(&rectInParent);
        // Shifts the origin so that the parent's coordinates can be used unchanged. For a toolbar
        // at (40, 26) in its parent, the parent's point (40, 26) lands on the toolbar's top-left
        // corner.
        const CPoint oldOrigin = pDC->OffsetWindowOrg(rectInParent.left, rectInParent.top);
        // Passing FALSE for bNonClient stops the recursion here: the parent cannot come back into
        // PaintDockedToolbarEdges.
        PaintBarBackground(pDC, pParent, rectParent, rectParent, FALSE);
        // The origin has to be put back before the toolbar's own gradients, which use window
        // coordinates.
        pDC->SetWindowOrg(oldOrigin);
    }
    CRect rectInner = rectWindow;
    // The middle leaves one column free at either side. The left column is then filled from one
    // pixel lower, so the top-left pixel keeps the parent's background, while the right column is
    // filled over the full height.
    rectInner.DeflateRect(1, 0);
    VrxPGradient(pDC, rectInner, c1, c2, bHorizontal, nStartFlat);
    VrxPGradient(pDC, CRect(rectWindow.left, rectWindow.top + 1, rectWindow.left + 1, rectWindow.bottom), c1, c2,
             bHorizontal);
    VrxPGradient(pDC, CRect(rectWindow.right - 1, rectWindow.top, rectWindow.right, rectWindow.bottom), c1, c2,
             bHorizontal);
    // Comes last because the shadow line and the chevron's face lie on top of the gradients.
    PaintChevronEdge(pDC, pToolBar, rectWindow, bHorizontal);
}

// In rich colour, outside a dialog, no border is drawn and rect goes back to the caller unchanged.
void CVrxPVisualManager2003::PaintBarBorder(CDC* pDC, CVrxPBaseControlBar* pBar, CRect& rect)
{
    if (InDialog(pBar) || !IsRichColor())
        CVrxPVisualManagerXP::PaintBarBorder(pDC, pBar, rect);
}

// Unlike the other operations it does not test the high-contrast schemes.
void CVrxPVisualManager2003::PaintBarGripper(CDC* pDC, CRect rect, BOOL bHorizontal, CVrxPBaseControlBar* pBar)
{
    if (VrxPGlobals().bitsPerPixel <= 8 || InDialog(pBar))
    {
        CVrxPVisualManagerXP::PaintBarGripper(pDC, rect, bHorizontal, pBar);
        return;
    }
    // The dots run across the bar, down the height of a horizontal one, so bHorizontal also picks
    // the direction for the inset.
    const int nInset = ButtonPaddingInset(pBar, bHorizontal);
    if (bHorizontal)
    {
        // Only the last 4 pixels of the rectangle's width are used; a dot and its light edge take
        // 3 of them.
        rect.left = rect.right - 4;
        rect.DeflateRect(0, nInset);
    }
    else
    {
        rect.top = rect.bottom - 4;
        rect.DeflateRect(nInset, 0);
    }
    const int nLength = bHorizontal ? rect.Height() : rect.Width();
    const COLORREF colorLight = VrxPGlobals().colorLightEdge;
    for (const int nOffset : GripperDotOffsets(nLength))
    {
        const CPoint dot = bHorizontal ? CPoint(rect.left, rect.top + nOffset) : CPoint(rect.left + nOffset, rect.top);
        // The light square lies one pixel right and down and is painted first, so the
        // frame-coloured one leaves only its lower right edge visible. The pair covers 3 by 3
        // pixels, which leaves a gap of one at the 4-pixel spacing.
        pDC->FillSolidRect(dot.x + 1, dot.y + 1, 2, 2, colorLight);
        pDC->FillSolidRect(dot.x, dot.y, 2, 2, frameColor);
    }
}

void CVrxPVisualManager2003::PaintSeparator(CDC* pDC, CVrxPBaseControlBar* pBar, CRect rect, BOOL bHorizontal)
{
    // Popup menus are left out of the rich drawing and get the XP separator.
    const BOOL bRich = IsRichColor() && !InDialog(pBar) && dynamic_cast<CVrxPPopupMenuBar*>(pBar) == nullptr;
    if (bRich && dynamic_cast<CVrxPRibbonStatusBar*>(pBar) != nullptr)
    {
        // The status bar theme's pane border, nothing while it is closed.
        rect.InflateRect(1, 5);
        PaintPart(themeStatus, pDC, 1, 0, rect);
        return;
    }
    if (!bRich || dynamic_cast<CVrxPToolBar*>(pBar) == nullptr)
    {
        CVrxPVisualManagerXP::PaintSeparator(pDC, pBar, rect, bHorizontal);
        return;
    }
    // bHorizontal describes the bar, so the line itself stands upright on a horizontal bar and is
    // shortened at its top and bottom.
    if (bHorizontal)
        rect.DeflateRect(0, ButtonPaddingInset(pBar, TRUE));
    else
        rect.DeflateRect(ButtonPaddingInset(pBar, FALSE), 0);
    CPen* pOldPen = pDC->SelectObject(&separatorPen);
    if (bHorizontal)
    {
        // Puts the two lines on the middle pair of pixels: with left 100 and width 6, the dark one
        // is at 100 + 3 - 1 = 102 and the light one at 103.
        const int x = rect.left + rect.Width() / 2 - 1;
        pDC->MoveTo(x, rect.top);
        // LineTo leaves out its end point, so the dark line stops two pixels above rect.bottom
        // while the light one, begun a pixel lower, reaches the last row. That diagonal shift
        // gives the etched look.
        pDC->LineTo(x, rect.bottom - 1);
        pDC->SelectObject(&barHiliteLinePen);
        pDC->MoveTo(x + 1, rect.top + 1);
        pDC->LineTo(x + 1, rect.bottom);
    }
    else
    {
        const int y = rect.top + rect.Height() / 2 - 1;
        pDC->MoveTo(rect.left, y);
        pDC->LineTo(rect.right - 1, y);
        pDC->SelectObject(&barHiliteLinePen);
        pDC->MoveTo(rect.left + 1, y + 1);
        pDC->LineTo(rect.right, y + 1);
    }
    // The pen saved from the first SelectObject goes back, not the one replaced in between, so
    // neither member pen stays selected in the DC.
    pDC->SelectObject(pOldPen);
}

// Fills the caption and returns the colour for its text, which in rich colour is the same for
// active and inactive bars. rectButtons matters only to the XP drawing.
COLORREF CVrxPVisualManager2003::PaintBarCaption(CDC* pDC, CVrxPDockingControlBar* pBar, BOOL bActive,
                                                 CRect rectCaption, CRect rectButtons)
{
    if (!IsRichColor())
        return CVrxPVisualManagerXP::PaintBarCaption(pDC, pBar, bActive, rectCaption, rectButtons);
    if (bActive)
        VrxPGradient(pDC, rectCaption, hotGradientBottom, hotGradientTop, TRUE);
    else
        VrxPGradient(pDC, rectCaption, toolbarGradientDark, toolbarGradientLight, TRUE);
    return VrxPGlobals().colorBarText;
}

void CVrxPVisualManager2003::PaintComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHot,
                                                  CVrxPToolbarComboBoxButton* pCombo)
{
    if (!IsRichColor())
    {
        CVrxPVisualManagerXP::PaintComboDropButton(pDC, rect, bDisabled, bDropped, bHot, pCombo);
        return;
    }
    int nVariant = CVrxPMenuGlyphs::black;
    // Disabled is tested before the other states, so a disabled button gets a grey arrow and no
    // background or frame of its own.
    if (bDisabled)
        nVariant = CVrxPMenuGlyphs::grey;
    else if (bDropped || bHot)
    {
        // Dropped wins over hot for the fill. The null button makes PaintBrushFill treat this as
        // lying outside a menu and use its horizontal gradient.
        PaintBrushFill(pDC, rect, bDropped ? &pressedBrush : &highlightBrush, nullptr);
        pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), highlightFrameColor);
        if (bDropped && bHot)
            nVariant = CVrxPMenuGlyphs::white;
    }
    else
    {
        VrxPGradient(pDC, rect, toolbarGradientDark, toolbarGradientLight, TRUE);
        VrxPFrameRect(pDC, rect, VrxPGlobals().colorWindow);
    }
    PaintGlyph(pDC, CVrxPMenuGlyphs::arrowDown, rect, nVariant);
}

void CVrxPVisualManager2003::PaintComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHot,
                                              CVrxPToolbarComboBoxButton* pCombo)
{
    if (!IsRichColor())
    {
        CVrxPVisualManagerXP::PaintComboBorder(pDC, rect, bDisabled, bDropped, bHot, pCombo);
        return;
    }
    // An idle combo box has no border in this look, and the frame appears only once it is
    // disabled, dropped or hot.
    if (!bDisabled && !bDropped && !bHot)
        return;
    rect.DeflateRect(1, 1);
    VrxPFrameRect(pDC, rect, bDisabled ? VrxPGlobals().colorShade : highlightFrameColor);
}

void CVrxPVisualManager2003::PaintTearOffCaption(CDC* pDC, CRect rect, BOOL bHighlighted)
{
    if (!IsRichColor())
    {
        CVrxPVisualManagerXP::PaintTearOffCaption(pDC, rect, bHighlighted);
        return;
    }
    // The full rectangle is filled before it shrinks, so a one-pixel rim of the menu colour stays
    // round the caption.
    pDC->FillRect(&rect, &menuBrush);
    rect.DeflateRect(1, 1);
    if (bHighlighted)
        PaintBrushFill(pDC, rect, &highlightBrush, nullptr);
    else
        pDC->FillRect(&rect, &barFaceBrush);
    // With FALSE the dots run along the width in the bottom 4 rows. No bar is passed, so they are
    // not inset.
    PaintBarGripper(pDC, rect, FALSE, nullptr);
    if (bHighlighted)
        VrxPFrameRect(pDC, rect, menuBorderColor);
}

void CVrxPVisualManager2003::PaintRarelyUsedBand(CDC* pDC, CRect rect)
{
    const int nImageWidth = MenuImageWidth();
    // Starts one pixel left of the rectangle. With images 16 wide and a margin of 2 it ends 16 + 4
    // + 1 = 21 pixels to the right of rect.left, 22 pixels in all.
    CRect band(rect.left - 1, rect.top, rect.left + nImageWidth + 2 * QueryMenuTextMargin() + 1, rect.bottom);
    if (IsRichColor())
        VrxPGradient(pDC, band, rarelyUsedColor, toolbarGradientDark, FALSE);
    else
        CVrxPVisualManagerXP::PaintRarelyUsedBand(pDC, band);
}

BOOL CVrxPVisualManager2003::UsesToolbarWindowRegion(CVrxPToolBar* pToolBar)
{
    return dynamic_cast<CVrxPMenuBar*>(pToolBar) == nullptr;
}

void CVrxPVisualManager2003::PaintCaptionBarBackground(CDC* pDC, CVrxPCaptionBar*, CRect rect, COLORREF colorBack,
                                                       BOOL bFlat)
{
    pDC->FillSolidRect(&rect, colorBack == VrxPNoColor ? VrxPGlobals().colorBarFace : colorBack);
    if (!bFlat)
        pDC->Draw3dRect(&rect, faceGradientLight, toolbarShadowColor);
}

// In rich colour the caption bar lies on the caption gradient, which a
// light desktop shadow leaves too light for the window colour.
COLORREF CVrxPVisualManager2003::QueryCaptionBarTextColor(CVrxPCaptionBar* pBar)
{
    if (!IsRichColor())
        return CVrxPVisualManagerXP::QueryCaptionBarTextColor(pBar);
    return VrxPReadableInkOnGradient(VrxPGlobals().colorWindow, captionGradientDark, captionGradientLight, 3.0);
}

void CVrxPVisualManager2003::PaintPushButtonFace(CDC* pDC, CRect* pRect, BOOL bHighlighted, BOOL bPushed,
                                                 COLORREF* pText)
{
    if (!IsRichColor())
    {
        CVrxPVisualManagerXP::PaintPushButtonFace(pDC, pRect, bHighlighted, bPushed, pText);
        return;
    }
    // Pushed takes precedence over highlighted when both are set.
    if (bPushed)
        VrxPGradient(pDC, *pRect, pressedGradientBottom, pressedGradientTop, TRUE);
    else if (bHighlighted)
        VrxPGradient(pDC, *pRect, hotGradientBottom, hotGradientTop, TRUE);
    else
        VrxPGradient(pDC, *pRect, faceGradientDark, faceGradientLight, TRUE);
    // The text colour is optional, so callers may pass null.
    if (pText != nullptr)
        *pText = VrxPGlobals().colorButtonText;
}

void CVrxPVisualManager2003::PaintPushButtonFrame(CDC* pDC, CRect* pRect, BOOL bHighlighted, BOOL bPushed)
{
    if (!IsRichColor())
    {
        // Unlike the face, the frame goes past the XP class to CVrxPVisualManager outside rich
        // colour.
        CVrxPVisualManager::PaintPushButtonFrame(pDC, pRect, bHighlighted, bPushed);
        return;
    }
    pDC->Draw3dRect(pRect, VrxPGlobals().colorLightEdge, frameColor);
}

// Paints the background of one entry and returns the text colour that goes with it, so the caller
// has to use the result for its text.
COLORREF CVrxPVisualManager2003::PaintCustomizeSelection(CDC* pDC, CRect rect, BOOL bSelected)
{
    if (!IsRichColor())
        return CVrxPVisualManagerXP::PaintCustomizeSelection(pDC, rect, bSelected);
    const int nImageWidth = MenuImageWidth();
    if (bSelected)
    {
        // The selection starts at coordinate 0, whatever left edge the caller gave.
        rect.left = 0;
        const COLORREF fill = menuHotColor != VrxPNoColor ? menuHotColor : highlightColor;
        pDC->FillSolidRect(&rect, fill);
        VrxPFrameRect(pDC, rect, highlightFrameColor);
        // The fill counts as light only if all three channels are above 128. RGB(255, 238, 194)
        // gets black text, but RGB(49, 106, 197) gets white because of its red and green.
        const BOOL bLight = GetRValue(fill) > 128 && GetGValue(fill) > 128 && GetBValue(fill) > 128;
        return bLight ? RGB(0, 0, 0) : RGB(255, 255, 255);
    }
    pDC->FillRect(&rect, &menuBrush);
    CRect column = rect;
    column.right = column.left + QueryMenuTextMargin() + nImageWidth + 2;
    VrxPGradient(pDC, column, toolbarGradientLight, toolbarGradientDark, FALSE);
    return VrxPGlobals().colorBarText;
}

BOOL CVrxPVisualManager2003::PaintThemedButton(CDC* pDC, CRect rect, CWnd* pButton, int nIgnored)
{
    // A window that is no CVrxPButton is handed on as a null pointer.
    return PaintThemePushButton(pDC, rect, dynamic_cast<CVrxPButton*>(pButton), nIgnored);
}

BOOL CVrxPVisualManager2003::PaintThemedComboButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHot)
{
    return PaintThemeComboButton(pDC, rect, bDisabled, bDropped, bHot);
}

void CVrxPVisualManager2003::QuerySmartDockingColors(COLORREF& colorBase, COLORREF& colorHighlight)
{
    if (IsRichColor())
    {
        colorBase = kSmartDockingBase;
        colorHighlight = kSmartDockingHighlight;
        return;
    }
    colorBase = VrxPGlobals().colorBarFace;
    colorHighlight = VrxPGlobals().colorBarShade;
}

// A scheme other than the three named ones falls out of the switch and gets the active caption
// colour, as does any mode but rich colour.
COLORREF CVrxPVisualManager2003::QuerySmartDockingMarkerColor()
{
    if (IsRichColor())
    {
        switch (DetectThemeScheme())
        {
        case schemeBlue:
            return kMarkerBlue;
        case schemeOlive:
            return kMarkerOlive;
        case schemeSilver:
            return kMarkerSilver;
        default:
            break;
        }
    }
    return VrxPGlobals().colorActiveCaption;
}

int CVrxPVisualManager2003::QueryCustomizeButtonMargin()
{
    // PaintGradientButtonFace adds this margin on both sides of a chevron glyph, so a larger value
    // also moves the glyphs away from the chevron's ends.
    return 1;
}

BOOL CVrxPVisualManager2003::ShiftsPressedButton()
{
    return FALSE;
}

int CVrxPVisualManager2003::QueryShowAllButtonHeight(int nIgnored1, int nIgnored2)
{
    return CVrxPVisualManagerXP::QueryShowAllButtonHeight(nIgnored1, nIgnored2) + 4;
}

void CVrxPVisualManager2003::PaintShowAllButton(CDC* pDC, CRect rect, int nIgnored)
{
    if (IsRichColor())
    {
        const int x = (rect.left + rect.right) / 2;
        const int y = (rect.top + rect.bottom) / 2;
        // The ring's square is 16 pixels wide and lies one pixel right of and below an exact
        // centring: with x = 100 it runs from 93 to 109.
        CVrxPPainter(*pDC).PaintRingGradient(CRect(x - 7, y - 7, x + 9, y + 9), toolbarGradientDark, menuColor,
                                             VrxPNoColor, 45, 8, VrxPNoColor);
    }
    // Runs in both modes; in rich colour it draws on top of the ring.
    CVrxPVisualManager::PaintShowAllButton(pDC, rect, nIgnored);
}

void CVrxPVisualManager2003::PaintMenuImageBack(CDC* pDC, CVrxPToolbarMenuButton*, CRect rect)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    if (globals.highContrastBlack || globals.highContrastWhite)
        pDC->FillRect(&rect, &toolbarBrush);
    else
        pDC->FillSolidRect(&rect, toolbarGradientLight);
    VrxPFrameRect(pDC, rect, menuBorderColor);
}

// Turns a brush into a gradient by recognising which member brush it is. The comparison is by
// address, so a different brush of the same colour gets the flat XP fill. The gradient is used
// only when both of its colours have been set.
void CVrxPVisualManager2003::PaintBrushFill(CDC* pDC, CRect rect, CBrush* pBrush, CVrxPToolbarButton* pButton)
{
    if (!IsRichColor())
    {
        CVrxPVisualManagerXP::PaintBrushFill(pDC, rect, pBrush, pButton);
        return;
    }
    CVrxPToolbarMenuButton* pMenuButton = dynamic_cast<CVrxPToolbarMenuButton*>(pButton);
    const BOOL bInMenu = pMenuButton != nullptr && dynamic_cast<CVrxPPopupMenuBar*>(pMenuButton->parent) != nullptr;
    if (bInMenu && pBrush == &highlightBrush && menuHotColor != VrxPNoColor)
    {
        // Goes straight to the XP fill with a brush of its own, since a menu's hot colour replaces
        // the highlight gradient.
        CBrush brush(menuHotColor);
        CVrxPVisualManagerXP::PaintBrushFill(pDC, rect, &brush, pButton);
        return;
    }
    COLORREF c = VrxPNoColor;
    COLORREF b = VrxPNoColor;
    // A button outside a menu whose popup is open starts from scaled toolbar colours. With theme
    // colours on, the highlight, pressed and checked brushes below override them.
    if (pMenuButton != nullptr && !bInMenu && pMenuButton->IsPopupOpen())
    {
        c = CVrxPPainter::ScaleColor(toolbarGradientDark, useThemeColors ? 101 : 120);
        b = CVrxPPainter::ScaleColor(toolbarGradientLight, 110);
    }
    if (useThemeColors)
    {
        if (pBrush == &highlightBrush)
        {
            c = hotGradientBottom;
            // Inside a menu both ends get the same colour, which makes the highlight a solid fill.
            // The pressed and checked cases do likewise.
            b = bInMenu ? hotGradientBottom : hotGradientTop;
        }
        else if (pBrush == &pressedBrush)
        {
            b = pressedGradientTop;
            c = bInMenu ? pressedGradientTop : pressedGradientBottom;
        }
        else if (pBrush == &checkedBrush)
        {
            b = checkedGradientTop;
            c = bInMenu ? checkedGradientTop : checkedGradientBottom;
        }
    }
    if (c != VrxPNoColor && b != VrxPNoColor)
        VrxPGradient(pDC, rect, c, b, pButton != nullptr ? pButton->horizontal : TRUE);
    else
        CVrxPVisualManagerXP::PaintBrushFill(pDC, rect, pBrush, pButton);
}

// Paints the chevron's face for both PaintButtonFace and PaintChevronEdge, which is why the two
// passes match. nState only tells idle (0) from the rest; 1 and 2 look the same here.
void CVrxPVisualManager2003::PaintGradientButtonFace(CDC* pDC, CRect rect, BOOL bHorizontal, int nState,
                                                     BOOL bHiddenButtons, BOOL bCustomizeItem)
{
    const COLORREF c1 = nState != 0 ? hotGradientBottom : chevronGradientDark;
    const COLORREF c2 = nState != 0 ? hotGradientTop : chevronGradientLight;
    POINT points[6];
    if (bHorizontal)
    {
        // The side facing the buttons is hollowed and the other three are straight. For a
        // rectangle 12 by 24 at the origin, the left side runs (0, 0), (2, 1), (3, 21), (0, 24).
        const POINT shape[6] = {{rect.left, rect.top},        {rect.left + 2, rect.top + 1}, {rect.left + 3, rect.bottom - 3},
                                {rect.left, rect.bottom},     {rect.right, rect.bottom},     {rect.right, rect.top}};
        std::copy(shape, shape + 6, points);
    }
    else
    {
        const POINT shape[6] = {{rect.left, rect.top},      {rect.left + 3, rect.top + 2}, {rect.right - 3, rect.top + 3},
                                {rect.right, rect.top},     {rect.right, rect.bottom},     {rect.left, rect.bottom}};
        std::copy(shape, shape + 6, points);
    }
    // Has to be a named local: a temporary would be destroyed before the gradient is drawn. It
    // lives to the end of the method, so the glyphs are drawn under it as well.
    const VrxPClipToPolygon clip(pDC, points, 6, ALTERNATE);
    VrxPGradient(pDC, rect, c1, c2, bHorizontal);

    if (bHorizontal)
    {
        // The gradient is done by now, and from here on rect serves only to place the glyphs.
        rect.DeflateRect(0, 2);
        rect.left += 2;
    }
    else
    {
        rect.DeflateRect(2, 0);
        rect.top += 2;
    }
    const int m = QueryCustomizeButtonMargin();
    CSize glyph = CVrxPMenuGlyphs::GetImageSize();
    if (CVrxPToolBar::largeIcons)
        glyph = CSize(glyph.cx * 2, glyph.cy * 2);
    const int nOrientation = bHorizontal ? 0 : 1;
    // The hidden-buttons arrow sits at the bottom of a horizontal bar's chevron or at the right of
    // a vertical one's, and the customize glyph at the opposite end, so both can show together.
    // With a glyph 9 high and a margin of 1 the box is 2 * 1 + 9 = 11 high.
    if (bHiddenButtons)
    {
        CRect box = rect;
        if (bHorizontal)
            box.top = box.bottom - (2 * m + glyph.cy);
        else
        {
            box.left = box.right - (2 * m + glyph.cx);
            box.top++;
        }
        PaintEngravedGlyph(pDC, kChevronHiddenGlyphs[nOrientation], box);
    }
    if (bCustomizeItem)
    {
        CRect box = rect;
        if (bHorizontal)
            box.bottom = box.top + 2 * m + glyph.cy;
        else
        {
            box.right = box.left + 2 * m + glyph.cx;
            box.top++;
        }
        PaintEngravedGlyph(pDC, kChevronCustomizeGlyphs[nOrientation], box);
    }
}
