// The XP look's toolbar buttons, combo and edit boxes on bars, the MDI child
// buttons and popup menus: tinted fills inside one-pixel frames, the open
// menu button joined to its popup, drop shades.

#include "themes/xp/CVrxPVisualManagerXP.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPNoColor.h"
#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "panes/navigation/CVrxPOutlookButton.h"
#include "themes/VrxPLookDrawing.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/controls/CVrxPToolbarEditBoxButton.h"

#include <algorithm>

namespace
{
const UINT kChecked = CVrxPToolbarButton::styleChecked;
const UINT kPressed = CVrxPToolbarButton::stylePressed;
const UINT kDisabled = CVrxPToolbarButton::styleDisabled;
const UINT kMarkedCheck = CVrxPToolbarMenuButton::styleMarkedCheck;

// One channel at or below 127 is enough, so pure yellow, with no blue, counts as dark.
BOOL IsDark(COLORREF color)
{
    return GetRValue(color) <= 127 || GetGValue(color) <= 127 || GetBValue(color) <= 127;
}

// All three channels must exceed 128. This is not the exact opposite of IsDark: a grey of 128 in
// each channel is neither dark nor light.
BOOL IsLightAbove128(COLORREF color)
{
    return GetRValue(color) > 128 && GetGValue(color) > 128 && GetBValue(color) > 128;
}

// A toolbar menu button, when the button is one, and whether it sits in a
// popup menu rather than on a bar.
CVrxPToolbarMenuButton* MenuButtonOf(CVrxPToolbarButton* pButton, BOOL& bInMenu)
{
    CVrxPToolbarMenuButton* pMenuButton = dynamic_cast<CVrxPToolbarMenuButton*>(pButton);
    // Stays FALSE for a button that is no menu button and for one without a parent, so both are
    // treated as lying on a bar.
    bInMenu = pMenuButton != nullptr && dynamic_cast<CVrxPPopupMenuBar*>(pMenuButton->parent) != nullptr;
    return pMenuButton;
}

BOOL Locked(const CVrxPToolbarButton* pButton)
{
    return pButton != nullptr && pButton->locked;
}
} // namespace

// The brush is chosen by a series of overrides in which the last one that applies wins: pressed or
// highlighted, then open menu, then checked, then disabled. States other than pressed and
// highlighted paint nothing.
void CVrxPVisualManagerXP::PaintButtonFace(CDC* pDC, CVrxPToolbarButton* pButton, CRect rect, int nState)
{
    if (nState != statePressed && nState != stateHighlighted)
        return;
    // While customizing, faces are left out unless Alt dragging is enabled or the button is
    // locked.
    if (CVrxPToolBar::customizeMode && !CVrxPToolBar::AltDragEnabled && !Locked(pButton))
        return;
    BOOL bInMenu = FALSE;
    CVrxPToolbarMenuButton* pMenuButton = MenuButtonOf(pButton, bInMenu);
    // On a bar the face depends on halftoneCheckedButtons; in a menu it is painted regardless.
    if (!bInMenu && !halftoneCheckedButtons)
        return;
    const UINT nStyle = pButton != nullptr ? pButton->style : 0;
    CBrush* pBrush = (nStyle & kPressed) && !bInMenu ? &pressedBrush : &highlightBrush;
    if (pMenuButton != nullptr && !bInMenu && pMenuButton->IsPopupOpen())
    {
        // PaintButtonFrame makes the same call, so the face and the frame of an open menu button
        // share one rectangle. The toolbar brush matches the colour with which
        // PaintMenuButtonJoint erases the popup's border.
        ComputeMenuJoinRect(pMenuButton, &rect);
        pBrush = &toolbarBrush;
    }
    if (nStyle & kChecked)
        pBrush = nState == stateHighlighted ? &pressedBrush : &checkedBrush;
    if (pMenuButton != nullptr && (nStyle & kDisabled))
        pBrush = &menuBrush;
    // An unchecked face stops one pixel short of each side, leaving that row to the frame. A
    // checked face fills the whole rectangle.
    if ((nStyle & kChecked) == 0)
        rect.DeflateRect(1, 1);
    PaintBrushFill(pDC, rect, pBrush, pButton);
}

void CVrxPVisualManagerXP::PaintButtonFrame(CDC* pDC, CVrxPToolbarButton* pButton, CRect rect, int nState)
{
    if (nState != statePressed && nState != stateHighlighted)
        return;
    CVrxPGlobals& globals = VrxPGlobals();
    BOOL bInMenu = FALSE;
    CVrxPToolbarMenuButton* pMenuButton = MenuButtonOf(pButton, bInMenu);
    const UINT nStyle = pButton != nullptr ? pButton->style : 0;
    COLORREF color = highlightFrameColor;
    BOOL bOpenMenu = FALSE;
    // Only an open popup of a button on a bar counts; a submenu's item in a menu keeps the
    // ordinary frame.
    CVrxPPopupMenu* pPopup =
        pMenuButton != nullptr && !bInMenu && pMenuButton->IsPopupOpen() ? pMenuButton->popup : nullptr;
    // A popup that is not visible still counts while repaintingShades is set, so the button keeps
    // its joined frame and shade during that repaint.
    if (pPopup != nullptr && pPopup->GetSafeHwnd() != NULL && (pPopup->IsWindowVisible() || pPopup->repaintingShades))
    {
        bOpenMenu = TRUE;
        color = menuBorderColor;
        ComputeMenuJoinRect(pMenuButton, &rect);
        const BOOL bRightToLeft = (pPopup->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
        // A popup that casts no shade of its own (captioned, or its gripper
        // dragged) leaves its button unshaded too.
        if (shadeOpenMenuButton && !bRightToLeft && CVrxPToolBar::menuShadows && !CVrxPToolBar::customizeMode &&
            globals.bitsPerPixel > 8 && !globals.highContrastBlack && !globals.highContrastWhite &&
            pPopup->ShadeDepth() != 0)
            CVrxPPainter(*pDC).PaintDropShade(rect, menuShadeDepth, 100, 75, nullptr, nullptr, ribbonShadeColor);
    }
    // The pressed colour is optional, with VrxPNoColor meaning that there is none. It is used only
    // on buttons more than 5 pixels wide and high, and never over the border colour of an open
    // menu or on a checked button.
    if (nState == statePressed && !bOpenMenu && (nStyle & kChecked) == 0 && rect.Width() > 5 &&
        rect.Height() > 5 && pressedFrameColor != VrxPNoColor)
        color = pressedFrameColor;
    if (bInMenu && (nStyle & kChecked))
    {
        // The test above skips checked buttons, so a marked check in a menu gets the pressed
        // colour here.
        if ((nStyle & kMarkedCheck) && pressedFrameColor != VrxPNoColor)
            color = pressedFrameColor;
        // The frame of a checked menu item reaches one row below the rectangle passed in.
        rect.bottom++;
    }
    VrxPFrameRect(pDC, rect, color);
}

// Draws just the dividing line: the left edge on a horizontal bar, the top edge otherwise.
void CVrxPVisualManagerXP::PaintMenuButtonFrame(CDC* pDC, CVrxPToolbarMenuButton*, CRect rect, int, BOOL bHorizontal)
{
    CPen* pOldPen = pDC->SelectObject(&highlightFramePen);
    pDC->MoveTo(rect.left, rect.top);
    if (bHorizontal)
        pDC->LineTo(rect.left, rect.bottom);
    else
        pDC->LineTo(rect.right, rect.top);
    pDC->SelectObject(pOldPen);
}

COLORREF CVrxPVisualManagerXP::QueryButtonTextColor(CVrxPToolbarButton* pButton, int nState)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // In the high contrast schemes the base look decides on the colour alone.
    if (globals.highContrastBlack || globals.highContrastWhite)
        return CVrxPVisualManager::QueryButtonTextColor(pButton, nState);
    // While customizing, whether a button can be edited decides if it looks disabled, and its own
    // disabled style is ignored. pButton is read without a test, so it must not be null here.
    const BOOL bDisabled =
        CVrxPToolBar::customizeMode ? !pButton->AllowsEditing() : (pButton->style & kDisabled) != 0;
    if (dynamic_cast<CVrxPOutlookButton*>(pButton) != nullptr)
        return bDisabled ? globals.colorGrayText : globals.colorBarText;
    // On a bar PaintButtonFace gives exactly these buttons the pressed brush, so their text
    // changes to the selection colour to go with it.
    if (nState == stateHighlighted && (pButton->style & (kChecked | kPressed)) != 0)
        return globals.colorSelectionText;
    return CVrxPVisualManager::QueryButtonTextColor(pButton, nState);
}

// Paints the background of one entry and returns the text colour that suits it, which the caller
// needs for drawing the label.
COLORREF CVrxPVisualManagerXP::PaintCustomizeSelection(CDC* pDC, CRect rect, BOOL bSelected)
{
    if (bSelected)
    {
        if (halftoneCheckedButtons)
            rect.left = 0;
        pDC->FillRect(&rect, &highlightBrush);
        VrxPFrameRect(pDC, rect, highlightFrameColor);
        return IsLightAbove128(highlightColor) ? RGB(0, 0, 0) : RGB(255, 255, 255);
    }
    pDC->FillRect(&rect, &menuBrush);
    CRect rectColumn = rect;
    // With a margin of 3 and images 16 wide the column is 21 wide. It counts the margin once,
    // where the column of a real menu counts it twice.
    rectColumn.right = rect.left + QueryMenuTextMargin() + MenuImageWidth() + 2;
    pDC->FillRect(&rectColumn, &toolbarBrush);
    return VrxPGlobals().colorBarText;
}

void CVrxPVisualManagerXP::PaintDropDownArrow(CDC* pDC, CRect rect, BOOL)
{
    // The arrow and its dividing line are drawn on the highlight colour, so its darkness decides
    // between white and black for both.
    const BOOL bDark = IsDark(highlightColor);
    const int nGlyphWidth = CVrxPMenuGlyphs::GetImageSize().cx;
    const CRect rectArrow(rect.right - nGlyphWidth, rect.top, rect.right, rect.bottom);
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, CVrxPMenuGlyphs::arrowRightLarge, rectArrow,
                                       bDark ? CVrxPMenuGlyphs::white : CVrxPMenuGlyphs::black);
    // The divider lies just left of the arrow and stops 2 pixels short at the top and bottom. With
    // a right edge of 100 and a glyph 9 wide, the arrow starts at 91 and the line is at 90.
    pDC->FillSolidRect(rectArrow.left - 1, rect.top + 2, 1, rect.Height() - 4,
                       bDark ? RGB(255, 255, 255) : RGB(0, 0, 0));
}

COLORREF CVrxPVisualManagerXP::QueryDisabledImageColor()
{
    return highlightColor;
}

void CVrxPVisualManagerXP::PaintMdiControlButton(CDC* pDC, CRect rect, UINT nCommand, UINT nStyle, BOOL bHighlighted)
{
    int nGlyph = 0;
    switch (nCommand)
    {
    case SC_MINIMIZE:
        nGlyph = CVrxPMenuGlyphs::minimize;
        break;
    case SC_CLOSE:
        nGlyph = CVrxPMenuGlyphs::close;
        break;
    case SC_RESTORE:
        nGlyph = CVrxPMenuGlyphs::restore;
        break;
    default:
        // Any other command has no glyph and draws nothing at all, not even a highlight.
        return;
    }
    const BOOL bDisabled = (nStyle & kDisabled) != 0;
    int nVariant = bDisabled ? CVrxPMenuGlyphs::grey : CVrxPMenuGlyphs::black;
    // A disabled button ignores the highlight and shows only its grey glyph.
    if (bHighlighted && !bDisabled)
    {
        PaintBrushFill(pDC, rect, (nStyle & kPressed) ? &pressedBrush : &highlightBrush, nullptr);
        VrxPFrameRect(pDC, rect, highlightFrameColor);
        nVariant = CVrxPMenuGlyphs::white;
    }
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, nGlyph, rect, nVariant);
}

void CVrxPVisualManagerXP::PaintComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHot,
                                                CVrxPToolbarComboBoxButton*)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const COLORREF colorOldText = pDC->GetTextColor();
    if (!bDropped && !bHot)
    {
        // Both branches give the same look, a bar face fill inside a window-coloured frame. The
        // first goes through the painter and the second through plain GDI, and a change to one
        // needs the same change in the other.
        if (VrxPAlphaDrawing)
        {
            CVrxPPainter(*pDC).StrokeRect(rect, globals.colorBarFace, globals.colorWindow);
        }
        else
        {
            pDC->FillRect(&rect, &globals.brushBarFace);
            VrxPFrameRect(pDC, rect, globals.colorWindow);
        }
    }
    else
    {
        PaintBrushFill(pDC, rect, bDropped ? &pressedBrush : &highlightBrush, nullptr);
        if (VrxPAlphaDrawing)
            CVrxPPainter(*pDC).StrokeLine(CRect(rect.left, rect.top, rect.left, rect.bottom - 1), highlightFrameColor);
        else
            pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), highlightFrameColor);
    }
    int nVariant = CVrxPMenuGlyphs::black;
    if (bDisabled)
        nVariant = CVrxPMenuGlyphs::grey;
    else if (bDropped && bHot)
        nVariant = CVrxPMenuGlyphs::white;
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, CVrxPMenuGlyphs::arrowDown, rect, nVariant);
    pDC->SetTextColor(colorOldText);
}

void CVrxPVisualManagerXP::PaintComboBorder(CDC* pDC, CRect rect, BOOL, BOOL bDropped, BOOL bHot,
                                            CVrxPToolbarComboBoxButton*)
{
    // An idle combo box gets no border here, so its surroundings show through unchanged.
    if (!bDropped && !bHot)
        return;
    rect.DeflateRect(1, 1);
    VrxPFrameRect(pDC, rect, highlightFrameColor);
}

void CVrxPVisualManagerXP::PaintEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bHighlighted,
                                           CVrxPToolbarEditBoxButton* pEdit)
{
    // Only the base look makes use of bDisabled. In the flat style an edit box that is not
    // highlighted has no border.
    if (!CVrxPToolbarEditBoxButton::flatStyle)
        CVrxPVisualManager::PaintEditBorder(pDC, rect, bDisabled, bHighlighted, pEdit);
    else if (bHighlighted)
        VrxPFrameRect(pDC, rect, highlightFrameColor);
}

// Draws the border colour on the outermost pixel and the menu colour one pixel further in. The two
// joints come last because they erase parts of that border and would otherwise be painted over.
void CVrxPVisualManagerXP::PaintMenuFrame(CDC* pDC, CVrxPPopupMenu* pMenu, CRect rect)
{
    const CRect rectOuter = rect;
    VrxPFrameRect(pDC, rect, menuBorderColor);
    rect.DeflateRect(1, 1);
    VrxPFrameRect(pDC, rect, menuColor);
    // Carries the image column's colour across the inner frame, so that the column reaches the
    // border. In a menu 200 high it covers rows 1 to 197, and the lowest inner row, 198, keeps the
    // menu colour.
    CRect rectColumn(rectOuter.left + 1, rectOuter.top + 1, rectOuter.left + 2, rect.bottom - 1);
    pDC->FillRect(&rectColumn, &toolbarBrush);
    PaintSubmenuJoint(pDC, pMenu, rectOuter);
    PaintMenuButtonJoint(pDC, pMenu, rectOuter);
}

// A submenu's border beside the item that opened it is erased, as high as
// its first item, so the submenu reads as growing out of its owner. Not
// while the owner still animates its way open.
void CVrxPVisualManagerXP::PaintSubmenuJoint(CDC* pDC, CVrxPPopupMenu* pMenu, const CRect& rect)
{
    // The first item's height is needed further down, so a menu without items has to leave here.
    if (pMenu == nullptr || pMenu->GetSafeHwnd() == NULL || pMenu->IsRightToLeft() || pMenu->ItemCount() == 0)
        return;
    const CVrxPPopupMenu* pOwner = pMenu->FindOwnerPopup();
    const CVrxPToolbarMenuButton* pItem = pMenu->openingButton;
    if (pOwner == nullptr || !pOwner->IsAnimationDone() || pItem == nullptr || !pItem->ConnectsToMenu() ||
        pItem->parent == nullptr || pItem->parent->GetSafeHwnd() == NULL)
        return;
    // The item's rectangle is relative to its parent bar, so it is turned into screen coordinates
    // to be compared with the popup's window.
    CRect rectItem = pItem->rect;
    pItem->parent->ClientToScreen(&rectItem);
    CRect rectPopup;
    pMenu->GetWindowRect(&rectPopup);
    // An item that starts left of the popup means the submenu opened to the right, so its left
    // border faces the owner; otherwise it is the right border.
    const int x = rectItem.left < rectPopup.left ? rect.left : rect.right;
    // Level with the item: at the top of a submenu hung from it, at the
    // bottom of one that had to open upward.
    const int nHeight = pMenu->ItemAt(0)->rect.Height();
    // std::clamp needs its lower bound not to exceed the upper one. The maximum ensures that even
    // when the menu is shorter than its first item.
    const int yLowest = std::max<int>(rect.top, rect.bottom - nHeight);
    // An item 3 pixels below the popup's top gives y = 3 when rect.top is 0. In a popup 200 high
    // with a first item 22 high, an item 190 pixels down would run past the end, so y is held at
    // 178.
    const int y = std::clamp<int>(rect.top + rectItem.top - rectPopup.top, rect.top, yLowest);
    // Two pixels wide so that one formula fits both sides: on the left the border is the pixel at
    // x, on the right the one at x - 1.
    const CRect rectStrip(x - 1, y, x + 1, y + nHeight);
    pDC->FillRect(&rectStrip, &toolbarBrush);
}

// The border row or column that faces the opening toolbar button is erased,
// so button and menu read as one shape.
void CVrxPVisualManagerXP::PaintMenuButtonJoint(CDC* pDC, CVrxPPopupMenu* pMenu, const CRect& rect)
{
    if (CVrxPToolBar::customizeMode || !joinMenuToButton || pMenu == nullptr || pMenu->GetSafeHwnd() == NULL)
        return;
    const CVrxPToolbarMenuButton* pButton = pMenu->openingButton;
    // An opening button that itself sits in a popup menu is the business of PaintSubmenuJoint.
    if (pButton == nullptr || !pButton->ConnectsToMenu() || pButton->parent == nullptr ||
        pButton->parent->GetSafeHwnd() == NULL || dynamic_cast<CVrxPPopupMenuBar*>(pButton->parent) != nullptr)
        return;
    CRect rectButton = pButton->rect;
    pButton->parent->ClientToScreen(&rectButton);
    CRect rectPopup;
    pMenu->GetWindowRect(&rectPopup);
    const int nDirection = DropDirectionOf(rectButton, rectPopup);
    // From here on the button is measured from the popup window's top left corner, to match rect.
    rectButton.OffsetRect(-rectPopup.left, -rectPopup.top);
    CRect rectLine;
    switch (nDirection)
    {
    case dropBelow:
    case dropAbove:
        // A button more than 4 pixels wider than the menu leaves the border whole, since the joint
        // would run past the menu's corners.
        if (rectButton.Width() - 2 > rect.Width() + 2)
            return;
        // One pixel is left at each end for the button's own side frames. A popup below its button
        // loses its top row; one above it has the line moved down to the bottom row.
        rectLine.SetRect(rectButton.left + 1, rect.top, rectButton.right - 1, rect.top + 1);
        if (nDirection == dropAbove)
            rectLine.OffsetRect(0, rect.Height() - 1);
        break;
    default:
        if (rectButton.Height() - 2 > rect.Height() + 2)
            return;
        // The same for popups at the side: the left column is erased, or the right one when the
        // popup opened to the left.
        rectLine.SetRect(rect.left, rectButton.top + 1, rect.left + 1, rectButton.bottom - 1);
        if (nDirection == dropLeft)
            rectLine.OffsetRect(rect.Width() - 1, 0);
        break;
    }
    CRect rectBounds = rect;
    rectBounds.InflateRect(1, 1);
    rectLine.IntersectRect(&rectLine, &rectBounds);
    // A button that only touches the popup shares no pixel with the border. With the button's
    // bottom at 0 and the line on row 0 the overlap would be empty; growing the button by one
    // pixel makes them meet. A button further away erases nothing.
    rectButton.InflateRect(1, 1);
    if (rectLine.IntersectRect(&rectLine, &rectButton))
        pDC->FillRect(&rectLine, &toolbarBrush);
}

void CVrxPVisualManagerXP::PaintMenuDropShade(CDC* pDC, const CRect& rectClient, const CRect& rectExclude,
                                              int nDepth, int nPercentA, int nPercentB, CBitmap* pSaveBottom,
                                              CBitmap* pSaveRight, BOOL bRightToLeft)
{
    // A rectangle of four zeros means that nothing is excluded, and the shade can go straight onto
    // the target.
    if (rectExclude.left == 0 && rectExclude.top == 0 && rectExclude.right == 0 && rectExclude.bottom == 0)
    {
        CVrxPPainter(*pDC).PaintDropShade(rectClient, nDepth, nPercentA, nPercentB, pSaveBottom, pSaveRight,
                                          ribbonShadeColor, !bRightToLeft);
        return;
    }
    // Shaded off screen so that the excluded part can be put back unshaded
    // before anything shows.
    CRect rectArea = rectClient;
    // The shade falls outside the menu, so the working area grows by its depth to the right and
    // downward.
    rectArea.right += nDepth;
    rectArea.bottom += nDepth;
    CDC memory;
    CBitmap bitmap;
    // If the DC or the bitmap can't be made, the menu simply goes without a shade.
    if (!memory.CreateCompatibleDC(pDC) || !bitmap.CreateCompatibleBitmap(pDC, rectArea.Width(), rectArea.Height()))
        return;
    CBitmap* pOldBitmap = memory.SelectObject(&bitmap);
    // The shade is laid over what is already on the target, so that has to be copied in first.
    memory.BitBlt(0, 0, rectArea.Width(), rectArea.Height(), pDC, rectArea.left, rectArea.top, SRCCOPY);
    CRect rectShade = rectClient;
    // The bitmap starts at 0, 0, so coordinates on the target are shifted by the area's origin.
    rectShade.OffsetRect(-rectArea.left, -rectArea.top);
    CVrxPPainter(memory).PaintDropShade(rectShade, nDepth, nPercentA, nPercentB, pSaveBottom, pSaveRight,
                                        ribbonShadeColor, !bRightToLeft);
    // pDC has not been touched yet and still holds the unshaded pixels, so this must come before
    // the final copy back.
    memory.BitBlt(rectExclude.left - rectArea.left, rectExclude.top - rectArea.top, rectExclude.Width(),
                  rectExclude.Height(), pDC, rectExclude.left, rectExclude.top, SRCCOPY);
    pDC->BitBlt(rectArea.left, rectArea.top, rectArea.Width(), rectArea.Height(), &memory, 0, 0, SRCCOPY);
    // bitmap is declared after memory and so is destroyed first. GDI will not delete a bitmap that
    // is still selected into a DC, so it has to be taken out here.
    memory.SelectObject(pOldBitmap);
}

// A disabled item is filled with the plain menu colour but still gets the frame, so the selection
// stays visible while moving through the menu. pText is optional and receives the text colour that
// goes with the fill.
void CVrxPVisualManagerXP::PaintMenuItemHighlight(CDC* pDC, CVrxPToolbarButton* pButton, CRect rect, COLORREF* pText)
{
    rect.DeflateRect(1, 0);
    const BOOL bDisabled = pButton != nullptr && (pButton->style & kDisabled) != 0;
    PaintBrushFill(pDC, rect, bDisabled ? &menuBrush : &highlightBrush, pButton);
    VrxPFrameRect(pDC, rect, highlightFrameColor);
    if (pText != nullptr)
        *pText = QueryMenuItemTextColor(pButton);
}

COLORREF CVrxPVisualManagerXP::QueryMenuItemTextColor(CVrxPToolbarButton* pButton)
{
    if (pButton != nullptr && (pButton->style & kDisabled) != 0)
        return VrxPGlobals().colorGrayText;
    // Black text needs all three channels of the highlight above 128. A highlight of 200, 200, 100
    // therefore gets white text because of its blue channel.
    return IsLightAbove128(highlightColor) ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

BOOL CVrxPVisualManagerXP::UsesFullWidthMenuHighlight()
{
    return TRUE;
}

void CVrxPVisualManagerXP::PaintRarelyUsedBand(CDC* pDC, CRect rect)
{
    // Only the image column is tinted, not the rest of the row. With images 16 wide and a margin
    // of 3 it runs from left - 1 to left + 23, 24 pixels, the width of the column in
    // PaintBarBackground.
    const CRect rectColumn(rect.left - 1, rect.top, rect.left + MenuImageWidth() + 2 * QueryMenuTextMargin() + 1,
                           rect.bottom);
    pDC->FillRect(&rectColumn, &rarelyUsedBrush);
}

void CVrxPVisualManagerXP::PaintTearOffCaption(CDC* pDC, CRect rect, BOOL bHighlighted)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->FillRect(&rect, &menuBrush);
    rect.DeflateRect(1, 1);
    PaintBrushFill(pDC, rect, bHighlighted ? &highlightBrush : &toolbarBrush, nullptr);
    // Twice the image width but at least 20: images 16 wide give a grip of 32, images 8 wide one
    // of 20.
    const int nWidth = std::max(20, 2 * MenuImageWidth());
    // The highlighted caption gets a frame at the end, and the larger inset keeps the grip clear
    // of it.
    const int nInset = bHighlighted ? 2 : 1;
    const int x = rect.CenterPoint().x - nWidth / 2;
    const CRect rectGrip(x, rect.top + nInset, x + nWidth, rect.bottom - nInset);
    // The pattern's background repeats the colour filled in above, so only the dots stand out. The
    // other branch does the same with the toolbar colour.
    if (bHighlighted)
        PaintPattern(pDC, rectGrip, &rowPatternBrush, globals.colorBarDarkShade, highlightColor);
    else
        PaintPattern(pDC, rectGrip, &rowPatternBrush, globals.colorBarShade, toolbarColor);
    // Drawn last, on the rectangle already reduced by one pixel, so a rim of menu colour remains
    // around it.
    if (bHighlighted)
        VrxPFrameRect(pDC, rect, globals.colorBarDarkShade);
}

void CVrxPVisualManagerXP::PaintMenuScrollButton(CDC* pDC, CRect rect, BOOL bWidthToo)
{
    pDC->FillRect(&rect, &menuBrush);
    rect.DeflateRect(1, 1);
    PaintBrushFill(pDC, rect, &toolbarBrush, nullptr);
    // The grip is a square as high as the reduced button. A button 12 high gives a side of 10, and
    // the final deflation leaves a pattern of 6 by 6.
    const int nSide = rect.Height();
    CRect rectGrip(rect.right - nSide, rect.top, rect.right, rect.bottom);
    if (!bWidthToo)
    {
        // By default the square sits at the right end; without bWidthToo it is moved to the
        // middle.
        rectGrip.left = rect.CenterPoint().x - nSide / 2;
        rectGrip.right = rectGrip.left + nSide;
    }
    rectGrip.DeflateRect(2, 2);
    PaintPattern(pDC, rectGrip, &rowPatternBrush, VrxPGlobals().colorBarShade, toolbarColor);
}

int CVrxPVisualManagerXP::QueryMenuTextMargin()
{
    // The image column, the separators, the customize list and the rarely used band all build on
    // this margin, so a new value moves them together.
    return 3;
}

int CVrxPVisualManagerXP::QueryMenuOffset()
{
    return 0;
}

BOOL CVrxPVisualManagerXP::OffersLook2000Option()
{
    return FALSE;
}
