// The Windows XP theme look's bars, captions, frames, buttons and menus:
// the theme's parts where the class is open, else the XP (or base) look.

#include "themes/winxp/CVrxPWinXPVisualManager.h"

#include "docking/CVrxPBaseControlBar.h"
#include "docking/CVrxPStatusBar.h"
#include "docking/frames/CVrxPCaptionBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPContrast.h"
#include "gdi/CDC.h"
#include "panes/CVrxPButton.h"
#include "panes/navigation/CVrxPOutlookButton.h"
#include "ribbon/CVrxPRibbonStatusBar.h"
#include "themes/VrxPLookDrawing.h"
#include "themes/winxp/VrxPVisualStyleParts.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPStatusPaneInfo.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

namespace
{
// Style bits of a toolbar button, tested with a mask because several can be set at once.
const UINT kChecked = CVrxPToolbarButton::styleChecked;
// A caption text against its caption, as the base look asks.
constexpr double kCaptionInkContrast = 3.0;
const UINT kPressed = CVrxPToolbarButton::stylePressed;
const UINT kDisabled = CVrxPToolbarButton::styleDisabled;

// The pane's title over its gripper, as the XP look also writes it.
void PaintPaneTitle(CDC* pDC, CVrxPDockingControlBar* pPane, const CRect& rect, BOOL bAcross)
{
    // Works on the caller's device context and puts back its font, text colour and background
    // mode. The background colour is the one the caller has selected, here the face colour set by
    // PaintBarGripper.
    CVrxPGlobals& globals = VrxPGlobals();
    CString strTitle;
    pPane->GetWindowText(strTitle);
    // Text is drawn opaque, so the added spaces clear a small gap in the gripper before and after
    // the title.
    strTitle = " " + strTitle + " ";
    const int nOldMode = pDC->SetBkMode(OPAQUE);
    const COLORREF colorOldText = pDC->SetTextColor(globals.colorButtonText);
    CFont* pOldFont = pDC->SelectObject(bAcross ? &globals.fontRegular : &globals.fontVertical);
    CRect rectText = rect;
    if (bAcross)
    {
        // Centres the line by hand, as format 0 means top left. With a height of 20 and a text
        // height of 13 the top moves down by (20 - 13 - 1) / 2 = 3.
        rectText.top += (rect.Height() - globals.textHeight - 1) / 2;
        pDC->DrawText(strTitle, &rectText, 0);
    }
    else
    {
        // The vertical font is placed from the right edge: for a width of 20 and a text height of
        // 13 the start is (20 - 13 + 1) / 2 = 4 pixels in from the right.
        rectText.left = rect.right - (rect.Width() - globals.verticalTextHeight + 1) / 2;
        // The rectangle now has no height, so the DT_NOCLIP below is what lets the title show at
        // all.
        rectText.bottom = rectText.top;
        pDC->DrawText(strTitle, &rectText, DT_NOCLIP);
    }
    pDC->SelectObject(pOldFont);
    pDC->SetTextColor(colorOldText);
    pDC->SetBkMode(nOldMode);
}
} // namespace

// Picks the background by kind of bar, and the order of the tests matters: status bars are taken
// out first, then the cases that must keep the XP look, then popup menus. What is left gets the
// rebar background. The clip rectangle and the non-client flag matter only to the XP look.
void CVrxPWinXPVisualManager::PaintBarBackground(CDC* pDC, CWnd* pBar, CRect rectClient, CRect rectClip,
                                                 BOOL bNonClient)
{
    // A status bar whose theme class is closed is not finished here; it goes on through the tests
    // below like another bar.
    if ((dynamic_cast<CVrxPStatusBar*>(pBar) != nullptr || dynamic_cast<CVrxPRibbonStatusBar*>(pBar) != nullptr) &&
        IsOpen(themeStatus))
    {
        PaintPart(themeStatus, pDC, 0, 0, rectClient);
        return;
    }
    // The cast gives null for a window that is no control bar, and such a window counts as not
    // being in a dialog.
    const CVrxPBaseControlBar* pControlBar = dynamic_cast<CVrxPBaseControlBar*>(pBar);
    const BOOL bInDialog = pControlBar != nullptr && pControlBar->dialogParent;
    // Without a window there is no frame to stretch the rebar background over.
    if (GetEntryPoints().drawThemeBackground == nullptr || !IsOpen(themeRebar) || bInDialog || pBar == nullptr)
    {
        CVrxPVisualManagerXP::PaintBarBackground(pDC, pBar, rectClient, rectClip, bNonClient);
        return;
    }
    // Caption bars keep the XP look's background even while the rebar theme is open.
    if (dynamic_cast<CVrxPCaptionBar*>(pBar) != nullptr)
    {
        CVrxPVisualManagerXP::PaintBarBackground(pDC, pBar, rectClient, rectClip, bNonClient);
        return;
    }
    if (dynamic_cast<CVrxPPopupMenuBar*>(pBar) != nullptr)
    {
        // The menu background has to match the item drawing: office menus are drawn by the XP look
        // throughout, others stand on the system menu colour. The system owns that brush, so it is
        // not deleted here.
        if (themeOfficeMenus)
            CVrxPVisualManagerXP::PaintBarBackground(pDC, pBar, rectClient, rectClip, bNonClient);
        else
            pDC->FillRect(&rectClient, CBrush::FromHandle(::GetSysColorBrush(COLOR_MENU)));
        return;
    }
    PaintThemeRebarBackground(pDC, pBar, rectClient);
}

void CVrxPWinXPVisualManager::PaintBarBorder(CDC* pDC, CVrxPBaseControlBar* pBar, CRect& rect)
{
    // Goes past the XP look straight to the base look, with or without a theme.
    CVrxPVisualManager::PaintBarBorder(pDC, pBar, rect);
}

// Draws a gripper strip six pixels thick near the leading edge and, for a docking pane, the title
// over it. Text and background colours are changed for the duration and restored at the end.
void CVrxPWinXPVisualManager::PaintBarGripper(CDC* pDC, CRect rect, BOOL bHorizontal, CVrxPBaseControlBar* pBar)
{
    // A bar that has no window yet takes the XP path too, as does a null bar.
    if (!IsOpen(themeRebar) || pBar == nullptr || pBar->GetSafeHwnd() == NULL)
    {
        CVrxPVisualManagerXP::PaintBarGripper(pDC, rect, bHorizontal, pBar);
        return;
    }
    CVrxPGlobals& globals = VrxPGlobals();
    CVrxPDockingControlBar* pPane = dynamic_cast<CVrxPDockingControlBar*>(pBar);
    // Docking panes use the flag in the opposite sense to other bars, so it is turned round for
    // them. From here on bAcross means a strip at the left edge and a title running horizontally.
    const BOOL bAcross = pPane != nullptr ? !bHorizontal : bHorizontal;
    const COLORREF colorOldText = pDC->SetTextColor(globals.colorShade);
    const COLORREF colorOldBack = pDC->SetBkColor(globals.colorFace);
    CRect rectGrip = rect;
    if (bAcross)
    {
        // For a rectangle of (0, 0, 100, 20) the steps give (0, 2, 100, 18), then (2, 2, 102, 18),
        // and finally (2, 2, 8, 18).
        rectGrip.DeflateRect(0, 2);
        rectGrip.OffsetRect(2, 0);
        rectGrip.right = rectGrip.left + 6;
    }
    else
    {
        // The same with the axes exchanged: (0, 0, 20, 100) ends as (2, 2, 18, 8).
        rectGrip.DeflateRect(2, 0);
        rectGrip.OffsetRect(0, 2);
        rectGrip.bottom = rectGrip.top + 6;
    }
    PaintPart(themeRebar, pDC, bAcross ? kRebarGripper : kRebarGripperVert, 0, rectGrip);
    // Comes after the gripper part, since the opaque title has to cover it; it is given the full
    // rectangle, not the narrow strip.
    if (pPane != nullptr)
        PaintPaneTitle(pDC, pPane, rect, bAcross);
    pDC->SetBkColor(colorOldBack);
    pDC->SetTextColor(colorOldText);
}

void CVrxPWinXPVisualManager::PaintSeparator(CDC* pDC, CVrxPBaseControlBar* pBar, CRect rect, BOOL bHorizontal)
{
    // A popup menu in the office style has its background and items drawn by the XP look, so its
    // separators come from there as well.
    const BOOL bOfficeMenu = themeOfficeMenus && dynamic_cast<CVrxPPopupMenuBar*>(pBar) != nullptr;
    if (!IsOpen(themeToolbar) || (pBar != nullptr && pBar->dialogParent) || bOfficeMenu)
    {
        CVrxPVisualManagerXP::PaintSeparator(pDC, pBar, rect, bHorizontal);
        return;
    }
    PaintPart(themeToolbar, pDC, bHorizontal ? kToolbarSeparator : kToolbarSeparatorVert, 0, rect);
}

// Draws the caption and returns the colour its text should have. The button rectangle is used only
// by the XP look.
COLORREF CVrxPWinXPVisualManager::PaintBarCaption(CDC* pDC, CVrxPDockingControlBar* pBar, BOOL bActive,
                                                  CRect rectCaption, CRect rectButtons)
{
    // The text colour is read from the theme too, so the themed path is taken only if the colour
    // function is also available.
    if (!IsOpen(themeExplorerBar) || GetEntryPoints().getThemeColor == nullptr)
        return CVrxPVisualManagerXP::PaintBarCaption(pDC, pBar, bActive, rectCaption, rectButtons);
    PaintPart(themeExplorerBar, pDC, kExplorerHeaderBackground, 0, rectCaption);
    // Stays in force if the theme gives no text colour for this part, because a failed read leaves
    // the variable as it is.
    COLORREF colorText = VrxPGlobals().colorInactiveCaptionText;
    ReadThemeColor(themeExplorerBar, kExplorerHeaderBackground, 0, propertyTextColor, colorText);
    if (bActive)
    {
        // One channel at or below 128 is enough to count as dark: RGB(33, 93, 198) gives 110,
        // while pure white gives 80. The active caption is thus shifted differently for dark and
        // for light text.
        const BOOL bDarkText = GetRValue(colorText) <= 128 || GetGValue(colorText) <= 128 || GetBValue(colorText) <= 128;
        CVrxPPainter(*pDC).LightenRect(rectCaption, bDarkText ? 110 : 80);
    }
    return colorText;
}

// Tries a theme part made for the button first, the pin or the close cross, which brings its own
// picture. If there is none or it cannot be drawn, a toolbar button face is painted and a glyph is
// centred on it.
void CVrxPWinXPVisualManager::PaintCaptionButton(CDC* pDC, CVrxPMiniFrameTitleButton* pButton, BOOL bActive,
                                                 BOOL bHorizontal, BOOL bMaximized, BOOL bDisabled, int nGlyph)
{
    if (!IsOpen(themeToolbar))
    {
        CVrxPVisualManagerXP::PaintCaptionButton(pDC, pButton, bActive, bHorizontal, bMaximized, bDisabled, nGlyph);
        return;
    }
    // Disabled wins over the rest. A pushed button shows as pressed only while it is also
    // highlighted or dropped; with the mouse moved off it returns to normal.
    int nState = kStateNormal;
    if (bDisabled)
        nState = kStateDisabled;
    else if (pButton->highlighted || pButton->dropped)
        nState = pButton->pushed ? kStatePressed : kStateHot;
    CRect rect = pButton->GetRect();
    // Buttons added by the frame get a smaller face, three pixels off the bottom and two off the
    // right.
    if (pButton->addedByFrame)
    {
        rect.bottom -= 3;
        rect.right -= 2;
    }
    // A glyph of -1 leaves the picture to the button. With an explicit glyph the special parts are
    // skipped, as their built-in picture would not be the one asked for.
    if (nGlyph == -1)
    {
        // The class count is no valid class and serves here as the mark for a button without a
        // part of its own.
        ThemeClass nClass = themeClassCount;
        int nPart = 0;
        int nPartState = nState;
        if (pButton->HitCode() == CVrxPMiniFrameTitleButton::hitPin)
        {
            nClass = themeExplorerBar;
            nPart = kExplorerHeaderPin;
            // The selected pin's states follow the plain ones.
            if (!bMaximized)
                nPartState = nState + 3;
        }
        else if (pButton->HitCode() == CVrxPMiniFrameTitleButton::hitPaneClose ||
                 pButton->HitCode() == CVrxPMiniFrameTitleButton::hitFrameClose)
        {
            // The frame's close button looks like that of a small window, a pane's like that of an
            // explorer bar header.
            nClass = pButton->addedByFrame ? themeWindow : themeExplorerBar;
            nPart = pButton->addedByFrame ? kWindowSmallCloseButton : kExplorerHeaderClose;
        }
        // A failed draw does not return, so the button still gets a face and a glyph below.
        if (nClass != themeClassCount && PaintPart(nClass, pDC, nPart, nPartState, rect))
            return;
    }
    // Only the plain face is narrowed for pane buttons; the special parts above were given the
    // full rectangle.
    if (!pButton->addedByFrame)
        rect.DeflateRect(1, 2);
    PaintPart(themeToolbar, pDC, kToolbarButton, nState, rect);
    if (nGlyph == -1)
        nGlyph = pButton->GetImageIndex(bHorizontal, bMaximized);
    // The button may have no picture either; then the face alone is the result.
    if (nGlyph == -1)
        return;
    const CSize sizeGlyph = CVrxPMenuGlyphs::GetImageSize();
    // Centred with integer division, so an odd pixel goes to the right or bottom: a 9 pixel glyph
    // in a width of 16 starts 3 pixels in.
    const CPoint point(rect.left + (rect.Width() - sizeGlyph.cx) / 2, rect.top + (rect.Height() - sizeGlyph.cy) / 2);
    PaintCaptionButtonGlyph(pDC, pButton, nGlyph, bActive, bDisabled, point);
}

void CVrxPWinXPVisualManager::PaintCaptionButtonGlyph(CDC* pDC, CVrxPMiniFrameTitleButton* pButton, int nGlyph,
                                                      BOOL bActive, BOOL bDisabled, CPoint location)
{
    // On a highlighted or dropped button the glyph is black whether or not the caption is active;
    // in other cases the XP look picks the colour.
    if (IsOpen(themeButton) && (pButton->highlighted || pButton->dropped))
    {
        CVrxPMenuGlyphs::DrawGlyph(pDC, nGlyph, location, CVrxPMenuGlyphs::black);
        return;
    }
    CVrxPVisualManagerXP::PaintCaptionButtonGlyph(pDC, pButton, nGlyph, bActive, bDisabled, location);
}

void CVrxPWinXPVisualManager::PaintMdiControlButton(CDC* pDC, CRect rect, UINT nCommand, UINT nStyle,
                                                    BOOL bHighlighted)
{
    if (!IsOpen(themeWindow))
    {
        CVrxPVisualManagerXP::PaintMdiControlButton(pDC, rect, nCommand, nStyle, bHighlighted);
        return;
    }
    // The command decides the part. A command other than these three returns from the switch and
    // paints nothing.
    int nPart = 0;
    switch (nCommand)
    {
    case SC_MINIMIZE:
        nPart = kWindowMdiMinButton;
        break;
    case SC_CLOSE:
        nPart = kWindowMdiCloseButton;
        break;
    case SC_RESTORE:
        nPart = kWindowMdiRestoreButton;
        break;
    default:
        return;
    }
    int nState = kStateNormal;
    // Pressed shows only together with the highlight, so a button held down with the mouse
    // elsewhere looks normal.
    if (nStyle & kDisabled)
        nState = kStateDisabled;
    else if ((nStyle & kPressed) && bHighlighted)
        nState = kStatePressed;
    else if (bHighlighted)
        nState = kStateHot;
    PaintPart(themeWindow, pDC, nPart, nState, rect);
}

void CVrxPWinXPVisualManager::PaintStatusPaneBorder(CDC* pDC, CVrxPStatusBar* pBar, CRect rect, int nPane,
                                                    UINT nStyle)
{
    if (!IsOpen(themeStatus))
    {
        CVrxPVisualManagerXP::PaintStatusPaneBorder(pDC, pBar, rect, nPane, nStyle);
        return;
    }
    // A pane without borders gets nothing here, so the bar's background shows through unbroken.
    if ((nStyle & CVrxPStatusPaneInfo::styleNoBorders) == 0)
        PaintPart(themeStatus, pDC, kStatusPane, 0, rect);
}

void CVrxPWinXPVisualManager::PaintStatusProgress(CDC* pDC, CVrxPStatusBar* pBar, CRect rect, int nRange, int nPos,
                                                  COLORREF colorFill, COLORREF colorFillEnd, COLORREF colorText,
                                                  BOOL bShowPercent)
{
    // The helper reports whether it drew the bar; if not, the base look does it, not the XP look.
    if (!PaintThemeProgress(pDC, nullptr, rect, nRange, nPos, colorFill, colorFillEnd,
                            colorText, bShowPercent))
        CVrxPVisualManager::PaintStatusProgress(pDC, pBar, rect, nRange, nPos, colorFill, colorFillEnd, colorText,
                                                bShowPercent);
}

void CVrxPWinXPVisualManager::PaintSizeGrip(CDC* pDC, CVrxPStatusBar* pBar, CRect rect)
{
    // Same pattern as the progress bar: the base look steps in when the themed grip was not drawn.
    if (!PaintThemeSizeGrip(pDC, rect))
        CVrxPVisualManager::PaintSizeGrip(pDC, pBar, rect);
}

// The mini frame draws its own caption, so under a theme it takes the
// theme's small caption; the caption text must read on whatever that is.
COLORREF CVrxPWinXPVisualManager::PaintMiniFrameCaption(CDC* pDC, CRect rect, CVrxPMiniFrameWnd* pFrame,
                                                        BOOL bActive)
{
    // Without the window theme the base look draws the caption and chooses its text colour.
    if (!IsOpen(themeWindow))
        return CVrxPVisualManager::PaintMiniFrameCaption(pDC, rect, pFrame, bActive);
    // A frame that hosts a toolbar shows an active caption whatever the caller passed. This has to
    // come before both the part's state and the text colour are chosen.
    if (pFrame != nullptr && dynamic_cast<CVrxPBaseToolBar*>(pFrame->HostedControlBar()) != nullptr)
        bActive = TRUE;
    PaintPart(themeWindow, pDC, kWindowSmallCaption, bActive ? kCaptionActive : kCaptionInactive, rect);
    CVrxPGlobals& globals = VrxPGlobals();
    // The theme's picture has no single known colour, so one is sampled from the middle of the
    // caption just painted; reading it before PaintPart would measure the old contents.
    COLORREF colorGround = pDC->GetPixel(rect.CenterPoint());
    // GetPixel fails when the point lies outside the clipping region, for example during a partial
    // repaint. The system caption colour then stands in as the ground.
    if (colorGround == CLR_INVALID)
        colorGround = bActive ? globals.colorActiveCaption : globals.colorInactiveCaption;
    // The usual caption text colour is the starting point, checked against the sampled ground for
    // a contrast of 3.0.
    return VrxPReadableInk(bActive ? globals.colorCaptionText : globals.colorInactiveCaptionText, colorGround,
                           kCaptionInkContrast);
}

// The theme's caption part stretched over the whole window is no frame, and
// it would hide the ring that tells where a dragged pane is about to dock.
void CVrxPWinXPVisualManager::PaintMiniFrameBorder(CDC* pDC, CVrxPMiniFrameWnd* pFrame, CRect rect,
                                                   CRect rectBorderSize)
{
    CVrxPVisualManager::PaintMiniFrameBorder(pDC, pFrame, rect, rectBorderSize);
}

void CVrxPWinXPVisualManager::PaintFloatingToolbarBorder(CDC* pDC, CVrxPMiniFrameWnd* pFrame, CRect rect,
                                                         CRect rectBorderSize)
{
    // The base look draws this border in both cases; neither the theme nor the XP look takes part.
    CVrxPVisualManager::PaintFloatingToolbarBorder(pDC, pFrame, rect, rectBorderSize);
}

// The flag joinMenuToButton is a member, changed only for the length of the XP look's call. The
// saved value must be put back afterwards, so do not add a return between the two.
void CVrxPWinXPVisualManager::PaintMenuFrame(CDC* pDC, CVrxPPopupMenu* pMenu, CRect rect)
{
    // Themed menus outside the office style get the base look's frame and leave the join flag
    // alone.
    if (IsOpen(themeWindow) && !themeOfficeMenus)
    {
        CVrxPVisualManager::PaintMenuFrame(pDC, pMenu, rect);
        return;
    }
    // Without a theme the XP look joins every top-level menu to its button;
    // with one, only a menu opened from the menu bar outside customise mode.
    const BOOL bSavedJoin = joinMenuToButton;
    if (IsOpen(themeWindow))
    {
        // A menu without an opening button, or no menu at all, gives null here and is then not
        // joined.
        const CVrxPToolbarMenuButton* pOpener = pMenu != nullptr ? pMenu->openingButton : nullptr;
        const BOOL bFromMenuBar = pOpener != nullptr && dynamic_cast<CVrxPMenuBar*>(pOpener->parent) != nullptr;
        joinMenuToButton = !CVrxPToolBar::customizeMode && bFromMenuBar;
    }
    else
    {
        joinMenuToButton = TRUE;
    }
    CVrxPVisualManagerXP::PaintMenuFrame(pDC, pMenu, rect);
    joinMenuToButton = bSavedJoin;
}

void CVrxPWinXPVisualManager::PaintComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHot,
                                                   CVrxPToolbarComboBoxButton* pCombo)
{
    // The order ranks the states: disabled beats dropped, and dropped beats hot, so an open combo
    // box stays pressed under the mouse.
    int nState = kStateNormal;
    if (bDisabled)
        nState = kStateDisabled;
    else if (bDropped)
        nState = kStatePressed;
    else if (bHot)
        nState = kStateHot;
    // No separate test for an open class is made; the result of PaintPart decides whether the XP
    // look has to draw.
    if (!PaintPart(themeComboBox, pDC, kComboDropButton, nState, rect))
        CVrxPVisualManagerXP::PaintComboDropButton(pDC, rect, bDisabled, bDropped, bHot, pCombo);
}

void CVrxPWinXPVisualManager::PaintComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHot,
                                               CVrxPToolbarComboBoxButton* pCombo)
{
    if (!IsOpen(themeWindow))
    {
        CVrxPVisualManagerXP::PaintComboBorder(pDC, rect, bDisabled, bDropped, bHot, pCombo);
        return;
    }
    // An idle combo box has no border under a theme.
    if (!bHot && !bDropped)
        return;
    // The frame lies one pixel inside the given rectangle, and as rect is a copy the caller's
    // stays unchanged.
    rect.DeflateRect(1, 1);
    VrxPFrameRect(pDC, rect, VrxPGlobals().colorSelection);
}

void CVrxPWinXPVisualManager::PaintEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bHighlighted,
                                              CVrxPToolbarEditBoxButton* pEdit)
{
    if (!IsOpen(themeWindow))
    {
        CVrxPVisualManagerXP::PaintEditBorder(pDC, rect, bDisabled, bHighlighted, pEdit);
        return;
    }
    // Under a theme an edit box is framed only while highlighted; the disabled flag plays no part
    // on this path.
    if (bHighlighted)
        VrxPFrameRect(pDC, rect, VrxPGlobals().colorLightEdge);
}

// Sorts out the menu buttons that must keep the XP look, then turns style bits and the drawing
// state into one state of the theme's toolbar button. The face brings its own edge, which is why
// PaintButtonFrame adds nothing for ordinary buttons.
void CVrxPWinXPVisualManager::PaintButtonFace(CDC* pDC, CVrxPToolbarButton* pButton, CRect rect, int nState)
{
    if (!IsOpen(themeToolbar))
    {
        CVrxPVisualManagerXP::PaintButtonFace(pDC, pButton, rect, nState);
        return;
    }
    // Both parent tests need the menu button cast to succeed, so a plain toolbar button, or a null
    // one, counts as neither on the menu bar nor in a popup.
    CVrxPToolbarMenuButton* pMenuButton = dynamic_cast<CVrxPToolbarMenuButton*>(pButton);
    const BOOL bOnMenuBar = pMenuButton != nullptr && dynamic_cast<CVrxPMenuBar*>(pMenuButton->parent) != nullptr;
    const BOOL bInPopup = pMenuButton != nullptr && dynamic_cast<CVrxPPopupMenuBar*>(pMenuButton->parent) != nullptr;
    if (themeOfficeMenus && (bOnMenuBar || bInPopup))
    {
        CVrxPVisualManagerXP::PaintButtonFace(pDC, pButton, rect, nState);
        return;
    }
    // Items at rest in a popup get no face, or the menu would look like a column of buttons.
    if (bInPopup && nState != statePressed && nState != stateHighlighted)
        return;
    // Without a button there are no style bits, and only nState decides the look.
    const UINT nStyle = pButton != nullptr ? pButton->style : 0;
    int nThemeState = kStateNormal;
    // The first match wins. A checked button held down under the mouse is pressed; checked and
    // highlighted but not held gives hot checked; checked with no highlight gives checked.
    if (nStyle & kDisabled)
        nThemeState = kStateDisabled;
    else if ((nStyle & kPressed) && nState == stateHighlighted)
        nThemeState = kStatePressed;
    else if (nStyle & kChecked)
        nThemeState = nState == stateHighlighted ? kStateHotChecked : kStateChecked;
    else if (nState == stateHighlighted)
    {
        nThemeState = kStateHot;
        // While its menu is open a button shows as pressed rather than hot, and its face ends one
        // pixel higher.
        if (pMenuButton != nullptr && pMenuButton->IsPopupOpen())
        {
            nThemeState = kStatePressed;
            rect.bottom--;
        }
    }
    PaintPart(themeToolbar, pDC, kToolbarButton, nThemeState, rect);
}

void CVrxPWinXPVisualManager::PaintButtonFrame(CDC* pDC, CVrxPToolbarButton* pButton, CRect rect, int nState)
{
    // With the toolbar theme closed the XP look supplies the frame, matching the face it also
    // drew.
    if (!IsOpen(themeToolbar))
    {
        CVrxPVisualManagerXP::PaintButtonFrame(pDC, pButton, rect, nState);
        return;
    }
    const CVrxPToolbarMenuButton* pMenuButton = dynamic_cast<CVrxPToolbarMenuButton*>(pButton);
    const BOOL bMenu = pMenuButton != nullptr && (dynamic_cast<CVrxPMenuBar*>(pMenuButton->parent) != nullptr ||
                                                  dynamic_cast<CVrxPPopupMenuBar*>(pMenuButton->parent) != nullptr);
    // The one themed case that needs a frame: the XP look painted these faces, so it has to finish
    // them. For other buttons nothing is drawn.
    if (themeOfficeMenus && bMenu)
        CVrxPVisualManagerXP::PaintButtonFrame(pDC, pButton, rect, nState);
}

void CVrxPWinXPVisualManager::PaintMenuButtonFrame(CDC* pDC, CVrxPToolbarMenuButton* pButton, CRect rect, int nState,
                                                   BOOL bHorizontal)
{
    if (!IsOpen(themeToolbar))
    {
        CVrxPVisualManagerXP::PaintMenuButtonFrame(pDC, pButton, rect, nState, bHorizontal);
        return;
    }
    // The separator is drawn two pixels beyond the rectangle on every side, so 10 by 20 becomes 14
    // by 24.
    rect.InflateRect(2, 2);
    PaintPart(themeToolbar, pDC, bHorizontal ? kToolbarSeparator : kToolbarSeparatorVert, 0, rect);
}

void CVrxPWinXPVisualManager::PaintMenuItemHighlight(CDC* pDC, CVrxPToolbarButton* pButton, CRect rect,
                                                     COLORREF* pText)
{
    // The highlight drawn here and the colour from QueryMenuItemTextColor depend on the same
    // condition. Change both together, or the text may end up on a ground it was not chosen for.
    if (IsOpen(themeWindow) && !themeOfficeMenus)
        CVrxPVisualManager::PaintMenuItemHighlight(pDC, pButton, rect, pText);
    else
        CVrxPVisualManagerXP::PaintMenuItemHighlight(pDC, pButton, rect, pText);
}

COLORREF CVrxPWinXPVisualManager::QueryMenuItemTextColor(CVrxPToolbarButton* pButton)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // A null button is treated as enabled and gets the selection text colour.
    if (IsOpen(themeWindow) && !themeOfficeMenus)
        return pButton != nullptr && (pButton->style & kDisabled) ? globals.colorGrayText : globals.colorSelectionText;
    return CVrxPVisualManagerXP::QueryMenuItemTextColor(pButton);
}

void CVrxPWinXPVisualManager::PaintRarelyUsedBand(CDC* pDC, CRect rect)
{
    if (!IsOpen(themeWindow) || themeOfficeMenus)
    {
        CVrxPVisualManagerXP::PaintRarelyUsedBand(pDC, rect);
        return;
    }
    // Covers only the image column. With a left edge of 10, a text margin of 2 and images 16 wide
    // it runs from 9 to 10 + 1 + 4 + 16 = 31.
    const CRect rectColumn(rect.left - 1, rect.top, rect.left + 1 + 2 * QueryMenuTextMargin() + MenuImageWidth(),
                           rect.bottom);
    CVrxPPainter(*pDC).LightenRect(rectColumn, 94);
}

COLORREF CVrxPWinXPVisualManager::QueryButtonTextColor(CVrxPToolbarButton* pButton, int nState)
{
    // Outlook buttons are left out and keep the XP look's text colour even while the toolbar theme
    // is open.
    if (IsOpen(themeToolbar) && dynamic_cast<CVrxPOutlookButton*>(pButton) == nullptr)
        return CVrxPVisualManager::QueryButtonTextColor(pButton, nState);
    return CVrxPVisualManagerXP::QueryButtonTextColor(pButton, nState);
}

void CVrxPWinXPVisualManager::PaintPushButtonFace(CDC* pDC, CRect* pRect, BOOL bHighlighted, BOOL bPushed,
                                                  COLORREF* pText)
{
    if (!IsOpen(themeButton))
    {
        CVrxPVisualManager::PaintPushButtonFace(pDC, pRect, bHighlighted, bPushed, pText);
        return;
    }
    int nState = kStateNormal;
    if (bHighlighted)
        nState = kStatePressed;
    else if (bPushed)
        nState = kStateHot;
    // Works on a copy, so the caller's rectangle keeps its size while the part reaches one pixel
    // past it on each side. The text colour behind pText is not written on this path.
    CRect rect = *pRect;
    rect.InflateRect(1, 1);
    PaintPart(themeButton, pDC, kButtonPush, nState, rect);
}

void CVrxPWinXPVisualManager::PaintPushButtonFrame(CDC* pDC, CRect* pRect, BOOL bHighlighted, BOOL bPushed)
{
    // The themed push button part painted as the face includes its edge, so a frame is needed only
    // without the theme.
    if (!IsOpen(themeButton))
        CVrxPVisualManager::PaintPushButtonFrame(pDC, pRect, bHighlighted, bPushed);
}

// Paints the row's ground and returns the text colour that goes with it, so the caller should draw
// its text in the returned colour.
COLORREF CVrxPWinXPVisualManager::PaintCustomizeSelection(CDC* pDC, CRect rect, BOOL bSelected)
{
    if (!IsOpen(themeWindow) || themeOfficeMenus)
        return CVrxPVisualManagerXP::PaintCustomizeSelection(pDC, rect, bSelected);
    CVrxPGlobals& globals = VrxPGlobals();
    // Painted for selected rows too, though the selection brush then covers it; for the others
    // this is the final ground.
    pDC->FillRect(&rect, CBrush::FromHandle(::GetSysColorBrush(COLOR_MENU)));
    if (!bSelected)
        return globals.colorMenuText;
    pDC->FillRect(&rect, &globals.brushSelection);
    VrxPFrameRect(pDC, rect, globals.colorMenuText);
    return globals.colorSelectionText;
}

// Close buttons go to the XP look even under a theme. Other buttons get what lies behind them, and
// the push button itself follows in PaintButtonBorder.
void CVrxPWinXPVisualManager::PaintButtonBackground(CDC* pDC, CRect rect, CWnd* pButton)
{
    const CVrxPButton* pLibraryButton = dynamic_cast<CVrxPButton*>(pButton);
    if (!IsOpen(themeButton) || (pLibraryButton != nullptr && pLibraryButton->closeButton))
    {
        CVrxPVisualManagerXP::PaintButtonBackground(pDC, rect, pButton);
        return;
    }
    PaintBackgroundBehindButton(pDC, rect, pButton);
}

// Under a theme this paints the complete button, not just an edge. The state is worked out first
// because the close button and the push button share it.
void CVrxPWinXPVisualManager::PaintButtonBorder(CDC* pDC, CRect rect, CWnd* pButton)
{
    const CVrxPButton* pLibraryButton = dynamic_cast<CVrxPButton*>(pButton);
    int nState = kStateNormal;
    // Asking for the enabled state needs a real window, hence the handle test; a button without
    // one is taken as enabled.
    if (pButton != nullptr && pButton->GetSafeHwnd() != NULL && !pButton->IsWindowEnabled())
        nState = kStateDisabled;
    else if ((pLibraryButton != nullptr && pLibraryButton->pushed && pLibraryButton->highlighted) ||
             (pButton != nullptr && pButton->GetSafeHwnd() != NULL && pButton->SendMessage(BM_GETCHECK, 0, 0) != 0))
        nState = kStatePressed;
    else if (pLibraryButton != nullptr && pLibraryButton->highlighted)
        nState = kStateHot;
    // Handled before the push button test, since this part depends on the window theme and works
    // even if the button theme is closed.
    if (IsOpen(themeWindow) && pLibraryButton != nullptr && pLibraryButton->IsThemed() && pLibraryButton->closeButton)
    {
        PaintPart(themeWindow, pDC, kWindowSmallCloseButton, nState, rect);
        return;
    }
    if (!IsOpen(themeButton))
    {
        CVrxPVisualManagerXP::PaintButtonBorder(pDC, rect, pButton);
        return;
    }
    // A push button part can have transparent corners, so the parent's background goes under it
    // first; painted afterwards it would cover the button.
    if (pButton != nullptr)
        VrxPGlobals().PaintParentBackground(pButton, pDC, &rect);
    PaintPart(themeButton, pDC, kButtonPush, nState, rect);
}
