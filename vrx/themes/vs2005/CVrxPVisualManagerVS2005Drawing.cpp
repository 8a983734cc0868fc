// korvo's default look's own drawing: pane captions and their buttons, tab
// strips, the tasks pane's border, auto-hide
// buttons as outlines and the fills of menu buttons.

#include "themes/vs2005/CVrxPVisualManagerVS2005.h"
#include "themes/VrxPClipToPolygon.h"

#include "docking/CVrxPAutoHideButton.h"
#include "docking/VrxPBarStyles.h"
#include "docking/CVrxPBaseControlBar.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPNoColor.h"
#include "gdi/CDC.h"
#include "panes/CVrxPBaseTabWnd.h"
#include "themes/VrxPLookDrawing.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include <algorithm>
#include <utility>

namespace
{
// Relies on the coloured schemes being numbered in one run from blue to silver; a new scheme
// placed inside that run would count as coloured too.
BOOL IsSchemeColored(int nScheme)
{
    return nScheme >= CVrxPVisualManager2003::schemeBlue && nScheme <= CVrxPVisualManager2003::schemeSilver;
}
} // namespace

// Paints the caption and returns the text colour that suits the fill, so the caller can write the
// title readably.
COLORREF CVrxPVisualManagerVS2005::PaintBarCaption(CDC* pDC, CVrxPDockingControlBar* pBar, BOOL bActive,
                                                   CRect rectCaption, CRect rectButtons)
{
    if (!IsRichColor())
        return CVrxPVisualManagerXP::PaintBarCaption(pDC, pBar, bActive, rectCaption, rectButtons);
    CVrxPGlobals& globals = VrxPGlobals();
    // Covers one more pixel row below the caption.
    rectCaption.bottom++;
    if (!bActive)
    {
        const COLORREF fill = CVrxPPainter::ScaleColor(faceGradientDark, 87);
        pDC->FillSolidRect(&rectCaption, fill);
        pDC->Draw3dRect(&rectCaption, globals.colorBarShade, globals.colorBarShade);
        // White text when no channel exceeds 192, otherwise black: a fill of 192, 180, 160 gets
        // white, while 200, 180, 160 gets black.
        return VrxPAllChannelsAtMost(fill, 192) ? RGB(255, 255, 255) : RGB(0, 0, 0);
    }
    if (IsSchemeColored(vs2005Scheme))
    {
        CVrxPPainter(*pDC).PaintGradient(rectCaption, globals.colorSelection,
                                         CVrxPPainter::ScaleColor(globals.colorSelection, 130), TRUE);
        return globals.colorSelectionText;
    }
    pDC->FillRect(&rectCaption, &globals.brushActiveCaption);
    return globals.colorCaptionText;
}

void CVrxPVisualManagerVS2005::PaintCaptionButton(CDC* pDC, CVrxPMiniFrameTitleButton* pButton, BOOL bActive,
                                                  BOOL bHorizontal, BOOL bMaximized, BOOL bDisabled, int nGlyph)
{
    // Only buttons on an inactive caption that the frame did not add are drawn flat here; the 2003
    // look draws the others.
    if (bActive || pButton->addedByFrame)
    {
        CVrxPVisualManager2003::PaintCaptionButton(pDC, pButton, bActive, bHorizontal, bMaximized, bDisabled, nGlyph);
        return;
    }
    const CRect rect = pButton->GetRect();
    // A disabled button gets neither fill nor frame, even while the mouse is on it.
    const BOOL bFilled = (pButton->pushed || pButton->highlighted || pButton->dropped) && !bDisabled;
    if (bFilled)
        pDC->FillRect(&rect, &VrxPGlobals().brushBarFace);
    // An argument of -1 leaves the choice to the button, which may answer -1 as well; then no
    // glyph is drawn, but the fill and frame still are.
    if (nGlyph == -1)
        nGlyph = pButton->GetImageIndex(bHorizontal, bMaximized);
    if (nGlyph != -1 && CVrxPMenuGlyphs::EnsureLoaded())
    {
        const CSize glyph = CVrxPMenuGlyphs::GetImageSize();
        // Centres the glyph: a button 20 wide with a glyph 10 wide starts it 5 pixels in.
        const CPoint at(rect.left + (rect.Width() - glyph.cx) / 2, rect.top + (rect.Height() - glyph.cy) / 2);
        PaintCaptionButtonGlyph(pDC, pButton, nGlyph, FALSE, bDisabled, at);
    }
    // Drawn last so that neither the fill nor the glyph covers the frame.
    if (bFilled)
        pDC->Draw3dRect(&rect, VrxPGlobals().colorBarDarkShade, VrxPGlobals().colorBarDarkShade);
}

void CVrxPVisualManagerVS2005::PaintTabAreaBackground(CDC* pDC, CRect rect, CVrxPBaseTabWnd* pTabWnd)
{
    // The XP look handles a missing tab window, flat tabs and poor colour. The null test must come
    // first, since the next one uses the pointer.
    if (pTabWnd == nullptr || pTabWnd->IsFlatTabStyle() || !IsRichColor())
    {
        CVrxPVisualManagerXP::PaintTabAreaBackground(pDC, rect, pTabWnd);
        return;
    }
    CVrxPGlobals& globals = VrxPGlobals();
    if (pTabWnd->IsSlantedTabStyle() || pTabWnd->IsNarrowSlantedTabStyle())
    {
        pDC->FillRect(&rect, pTabWnd->buttonColors ? &globals.brushFace : &globals.brushBarFace);
        return;
    }
    // The parent is asked for only when the tab window exists. A null parent fails the cast below
    // and gets the plain face colour.
    CWnd* pParent = pTabWnd->GetSafeHwnd() != NULL ? pTabWnd->GetParent() : nullptr;
    if (dynamic_cast<CVrxPBaseControlBar*>(pParent) == nullptr)
    {
        pDC->FillRect(&rect, &globals.brushFace);
        return;
    }
    CRect rectWork = globals.workArea;
    pTabWnd->ScreenToClient(&rectWork);
    CRect rectFill = rect;
    // The fill starts at the left edge of the work area, so the bar's gradient runs on through the
    // strip instead of starting anew at it. With the strip 300 pixels from that edge, the edge
    // lies at -300 in client coordinates and becomes the fill's left.
    rectFill.left = std::min(rect.left, rectWork.left);
    PaintBarBackground(pDC, pParent, rectFill, rect, FALSE);
}

void CVrxPVisualManagerVS2005::PaintTab(CDC* pDC, CRect rect, int nIndex, BOOL bActive, CVrxPBaseTabWnd* pTabWnd)
{
    if (pTabWnd->IsFlatTabStyle() || pTabWnd->IsSlantedTabStyle() || pTabWnd->IsNarrowSlantedTabStyle())
    {
        CPen* pOldPen = nullptr;
        // The 2003 look draws with whatever pen is selected, so the theme's border colour is
        // passed to it that way.
        if (bActive && pTabWnd->styleCode == 5 && captionBorderPen.GetSafeHandle() != NULL)
            pOldPen = pDC->SelectObject(&captionBorderPen);
        CVrxPVisualManager2003::PaintTab(pDC, rect, nIndex, bActive, pTabWnd);
        // The pen must leave the DC again, because ReloadPalette deletes it and GDI does not
        // delete a selected pen.
        if (pOldPen != nullptr)
            pDC->SelectObject(pOldPen);
        return;
    }
    if (!bActive || pTabWnd->TabColorAt(nIndex) != VrxPNoColor)
    {
        CVrxPVisualManagerXP::PaintTab(pDC, rect, nIndex, bActive, pTabWnd);
        return;
    }
    // The active tab without a colour of its own shows the window colour.
    const COLORREF colorOldText = pDC->SetTextColor(VrxPGlobals().colorWindowText);
    // The XP look reads the tab's colour from the tab window, so the window colour is lent to the
    // tab for this one call. Without the reset below, the next paint would take it for the tab's
    // own colour.
    pTabWnd->SetTabColorAt(nIndex, VrxPGlobals().colorWindow);
    CVrxPVisualManagerXP::PaintTab(pDC, rect, nIndex, bActive, pTabWnd);
    pTabWnd->SetTabColorAt(nIndex, VrxPNoColor);
    pDC->SetTextColor(colorOldText);
}

void CVrxPVisualManagerVS2005::QueryTabColors(CVrxPBaseTabWnd* pTabWnd, COLORREF* pShadow, COLORREF* pText,
                                              COLORREF* pHighlight, COLORREF* pFace, COLORREF* pDarkShadow,
                                              COLORREF* pLight, CBrush** ppFaceBrush, CBrush** ppDarkShadowBrush)
{
    // The base look fills in the colours first; the text then takes the dark shadow just returned,
    // so both pointers must be valid.
    CVrxPVisualManager2003::QueryTabColors(pTabWnd, pShadow, pText, pHighlight, pFace, pDarkShadow, pLight,
                                           ppFaceBrush, ppDarkShadowBrush);
    *pText = *pDarkShadow;
    if (pTabWnd != nullptr && pTabWnd->styleCode == 5 && captionBorderColor != VrxPNoColor)
        *pHighlight = captionBorderColor;
}

COLORREF CVrxPVisualManagerVS2005::PaintMiniFrameCaption(CDC* pDC, CRect rect, CVrxPMiniFrameWnd* pFrame,
                                                         BOOL bActive)
{
    // Only a mini frame that hosts a toolbar gets the plain shadow-coloured caption.
    if (!IsRichColor() || !HostsToolbar(pFrame))
        return CVrxPVisualManagerXP::PaintMiniFrameCaption(pDC, rect, pFrame, bActive);
    // The system owns this brush, so nothing deletes it here.
    pDC->FillRect(&rect, CBrush::FromHandle(::GetSysColorBrush(COLOR_BTNSHADOW)));
    return VrxPGlobals().colorCaptionText;
}

void CVrxPVisualManagerVS2005::PaintTasksPaneBorder(CDC* pDC, CRect* pRect)
{
    pDC->Draw3dRect(pRect, VrxPGlobals().colorBarShade, VrxPGlobals().colorBarShade);
}

// Works the shape out once, with y growing away from the docking side, and then turns it to the
// real side. The path starts and ends at y 0, so the outline stays open towards the edge the
// button is docked to.
std::vector<POINT> CVrxPVisualManagerVS2005::AutoHideOutline(CRect rect, DWORD dwSide, BOOL bRounded)
{
    // Brings the far edge, which lies at B, onto the last pixel inside the rectangle for these two
    // sides.
    if (dwSide == CBRS_ALIGN_LEFT)
        rect.right--;
    else if (dwSide == CBRS_ALIGN_TOP)
        rect.bottom--;
    const BOOL bTurned = dwSide == CBRS_ALIGN_LEFT || dwSide == CBRS_ALIGN_RIGHT;
    // In the turned frame x runs along the rectangle's height.
    const int L = 0;
    const int T = 0;
    // On the left and right sides the button stands upright, so its height serves as the length
    // and its width as the depth.
    const int R = bTurned ? rect.Height() : rect.Width();
    const int B = bTurned ? rect.Width() : rect.Height();
    std::vector<POINT> points;
    // A button 60 by 20 docked at the top has R 60 and B 19, giving 0,0, 0,17, 2,19, 57,19, 59,17
    // and 59,0: straight sides with the two far corners cut.
    if (!bRounded)
        points = {{L, T}, {L, B - 2}, {L + 2, B}, {R - 3, B}, {R - 1, B - 2}, {R - 1, T}};
    else
    {
        // The left points are appended and the right ones inserted at the front, so that joining
        // the lists leads down the left side and back to the right side's start.
        std::vector<POINT> left{{L, T}, {L, T + 2}};
        std::vector<POINT> right{{R, T + 2}, {R, T}};
        int xl = L + 1;
        int xr = R - 1;
        int y = T + 2;
        // The steep part: each step goes two pixels down and one inwards. With B at 20 it runs for
        // y from 2 to 14, seven steps, and leaves y at 16 and xl at 8.
        while (y < B - 4)
        {
            left.push_back({xl, y});
            left.push_back({xl, y + 2});
            right.insert(right.begin(), {xr, y + 2});
            right.insert(right.begin(), {xr, y});
            xl++;
            xr--;
            y += 2;
        }
        if (dwSide == CBRS_ALIGN_BOTTOM)
        {
            xl--;
            xr++;
        }
        else if (bTurned)
            xr++;
        // The corner: one pixel inwards for each pixel down, with an extra run of two pixels on
        // the last row. With B at 20 at the top side, the left points are 8,16, 9,17, 10,18 and
        // 12,18, and the closing one is 13,20.
        while (y < B - 1)
        {
            left.push_back({xl, y});
            right.insert(right.begin(), {xr, y});
            if (y + 2 == B)
            {
                left.push_back({xl + 2, y});
                right.insert(right.begin(), {xr - 2, y});
            }
            xl++;
            xr--;
            y++;
        }
        left.push_back({xl + 2, B});
        right.insert(right.begin(), {xr - 2, B});
        points = left;
        points.insert(points.end(), right.begin(), right.end());
    }
    // Turns each point to its side: y is added to the left or top edge, or taken from the right or
    // bottom edge. The copy is needed because both coordinates are read while the point is
    // overwritten.
    for (POINT& point : points)
    {
        const POINT p = point;
        if (dwSide == CBRS_ALIGN_LEFT)
            point = {rect.left + p.y, rect.top + p.x};
        else if (dwSide == CBRS_ALIGN_RIGHT)
            point = {rect.right - p.y, rect.top + p.x};
        else if (dwSide == CBRS_ALIGN_BOTTOM)
            point = {rect.left + p.x, rect.top + rect.bottom - (rect.top + p.y)};
        else
            point = {rect.left + p.x, rect.top + p.y};
    }
    return points;
}

void CVrxPVisualManagerVS2005::PaintAutoHideButtonFace(CDC* pDC, CRect rect, CVrxPAutoHideButton* pButton)
{
    // Plain buttons have no face of their own here; PaintAutoHideButtonFrame draws just their
    // outline.
    if (!roundedAutoHideButtons || pButton == nullptr)
        return;
    const DWORD dwSide = pButton->GetDockSide();
    const std::vector<POINT> outline = AutoHideOutline(rect, dwSide, TRUE);
    // The clip must live until the painting below is done, so it is a named local and not a
    // temporary.
    const VrxPClipToPolygon clip(pDC, outline.data(), static_cast<int>(outline.size()), WINDING);
    // The gradient runs across the button's depth, so its direction changes for the upright
    // buttons on the left and right sides.
    if (!IsRichColor())
        CVrxPVisualManager2003::PaintAutoHideButtonFace(pDC, rect, pButton);
    else
        CVrxPPainter(*pDC).PaintGradient(rect, faceGradientDark, faceGradientLight,
                                         dwSide != CBRS_ALIGN_LEFT && dwSide != CBRS_ALIGN_RIGHT);
}

void CVrxPVisualManagerVS2005::PaintAutoHideButtonFrame(CDC* pDC, CRect rect, CRect, CVrxPAutoHideButton* pButton)
{
    if (pButton == nullptr)
        return;
    CPen pen(PS_SOLID, 1, VrxPGlobals().colorBarShade);
    CPen* pOldPen = pDC->SelectObject(&pen);
    const DWORD dwSide = pButton->GetDockSide();
    const std::vector<POINT> outline = AutoHideOutline(rect, dwSide, roundedAutoHideButtons);
    if (!roundedAutoHideButtons)
        pDC->Polyline(outline.data(), static_cast<int>(outline.size()));
    else
    {
        const BOOL bTurned = dwSide == CBRS_ALIGN_LEFT || dwSide == CBRS_ALIGN_RIGHT;
        const int yMiddle = (rect.top + rect.bottom) / 2;
        const int xMiddle = (rect.left + rect.right) / 2;
        // Takes the points in pairs, 0 with 1, 2 with 3 and so on, and draws one line for each;
        // the joins between pairs are not drawn.
        for (size_t i = 1; i < outline.size(); i += 2)
        {
            POINT from = outline[i - 1];
            POINT to = outline[i];
            // LineTo leaves out its end pixel. Drawing downwards makes that the lower one on both
            // halves, although the right half lists its points in the other direction.
            if (from.y > to.y)
                std::swap(from, to);
            // The far half is moved back by one pixel, because the outline puts that side at R,
            // one past the last pixel of the rectangle.
            if (bTurned && from.y > yMiddle && to.y > yMiddle)
            {
                from.y--;
                to.y--;
            }
            else if (!bTurned && from.x > xMiddle && to.x > xMiddle)
            {
                from.x--;
                to.x--;
            }
            pDC->MoveTo(from.x, from.y);
            pDC->LineTo(to.x, to.y);
        }
    }
    // The pen is a local object, so it must be out of the DC before it is destroyed.
    pDC->SelectObject(pOldPen);
}

void CVrxPVisualManagerVS2005::PaintBrushFill(CDC* pDC, CRect rect, CBrush* pBrush, CVrxPToolbarButton* pButton)
{
    CVrxPToolbarMenuButton* pMenuButton = dynamic_cast<CVrxPToolbarMenuButton*>(pButton);
    // Only menu buttons under the blue or olive scheme have fills of their own; everything else
    // goes to the 2003 look.
    if (pMenuButton == nullptr || (vs2005Scheme != schemeBlue && vs2005Scheme != schemeOlive))
    {
        CVrxPVisualManager2003::PaintBrushFill(pDC, rect, pBrush, pButton);
        return;
    }
    if (dynamic_cast<CVrxPPopupMenuBar*>(pMenuButton->parent) != nullptr)
    {
        // The brush is recognised by its address, so the caller has to pass this look's own
        // pressedBrush; another brush of the same colour gets the ordinary fill.
        if ((pMenuButton->style & CVrxPToolbarMenuButton::stateChecked) != 0 && pBrush == &pressedBrush)
            pDC->FillRect(&rect, &checkedItemBrush);
        else
            CVrxPVisualManager2003::PaintBrushFill(pDC, rect, pBrush, pButton);
        return;
    }
    // Outside a popup menu, a button whose menu is open takes the open-menu colour whatever brush
    // was asked for.
    if (pMenuButton->IsPopupOpen())
        pDC->FillRect(&rect, &openMenuBrush);
    else
        CVrxPVisualManager2003::PaintBrushFill(pDC, rect, pBrush, pButton);
}

void CVrxPVisualManagerVS2005::PaintSeparator(CDC* pDC, CVrxPBaseControlBar* pBar, CRect rect, BOOL bHorizontal)
{
    // A toolbar's separator starts level with its images, not its buttons.
    if (const CVrxPToolBar* pToolBar = dynamic_cast<CVrxPToolBar*>(pBar))
    {
        const CSize image = pToolBar->GetEffectiveImageSize();
        // With buttons 22 high and images 16 high the separator starts 3 pixels lower. An image
        // taller than the button gives 0, so the separator never starts above its rectangle.
        if (bHorizontal)
            rect.top += std::max(0, (pToolBar->EffectiveButtonHeight() - static_cast<int>(image.cy)) / 2);
        else
            rect.left += std::max(0, (pToolBar->EffectiveButtonWidth() - static_cast<int>(image.cx)) / 2);
    }
    // Bars that are not toolbars arrive here with their rectangle unchanged.
    CVrxPVisualManagerXP::PaintSeparator(pDC, pBar, rect, bHorizontal);
}
