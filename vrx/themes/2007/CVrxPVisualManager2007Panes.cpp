// The 2007 look's pane captions, mini frames, tabs, outlook and task panes,
// headers and grids. Each draws from the style only while it is in force;
// otherwise the 2003 look draws.

#include "themes/2007/CVrxPVisualManager2007.h"
#include "themes/VrxPClipToPolygon.h"

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPDrawLine.h"
#include "foundation/VrxPContrast.h"
#include "foundation/VrxPNoColor.h"
#include "gdi/CDC.h"
#include "panes/CVrxPBaseTabWnd.h"
#include "panes/CVrxPButton.h"
#include "panes/CVrxPTabWnd.h"
#include "panes/navigation/CVrxPTasksPane.h"

#include <algorithm>

namespace
{
// Stops at the first tab whose colour is not VrxPNoColor, so a single coloured tab hands the whole
// strip to the 2003 look. A strip with no tabs gives FALSE. The pointer is not checked here:
// IsStyledTabWindow tests it first.
BOOL HasColoredTabs(CVrxPBaseTabWnd* pTabWnd)
{
    for (int i = 0; i < static_cast<int>(pTabWnd->tabs.size()); i++)
        if (pTabWnd->TabColorAt(i) != VrxPNoColor)
            return TRUE;
    return FALSE;
}

// The tab windows the style draws: no shaped styles, no coloured tabs.
BOOL IsStyledTabWindow(CVrxPBaseTabWnd* pTabWnd)
{
    // The null test has to come first, since the later terms dereference the pointer. The scan
    // over the tabs comes last and runs only for strips that passed the shape tests.
    return pTabWnd != nullptr && !(pTabWnd->IsSlantedTabStyle() || pTabWnd->IsNarrowSlantedTabStyle()) &&
           !pTabWnd->IsRoundedTabStyle() && !HasColoredTabs(pTabWnd);
}

// Its area and interior are the style's too, unless it is a sheet's tabs.
BOOL IsStyledTabArea(CVrxPBaseTabWnd* pTabWnd)
{
    // A strip with buttonColors set therefore still gets its tabs from PaintTab, while its area
    // and interior go to the 2003 look.
    return IsStyledTabWindow(pTabWnd) && !pTabWnd->buttonColors;
}

// Gives the index into m_rndTabFlat and m_rndTab3D: 0 for tabs at the top, 1 for every other
// location. The result must stay within those two values because it is used as a subscript
// unchecked.
int TabKind(const CVrxPBaseTabWnd* pTabWnd)
{
    return pTabWnd->location == CVrxPBaseTabWnd::TabsAtTop ? 0 : 1;
}

} // namespace

// Draws the left, top and right edges in the bar face colour, fills the inside with the global
// caption brush, and returns the text colour that goes with that brush. A null bar, or one with
// dialogParent set, takes the 2003 look. The button rectangle matters only to that fallback.
COLORREF CVrxPVisualManager2007::PaintBarCaption(CDC* pDC, CVrxPDockingControlBar* pBar, BOOL bActive,
                                                 CRect rectCaption, CRect rectButtons)
{
    if (!IsStyleInForce() || pBar == nullptr || pBar->dialogParent)
        return CVrxPVisualManager2003::PaintBarCaption(pDC, pBar, bActive, rectCaption, rectButtons);
    CVrxPGlobals& globals = VrxPGlobals();
    // The caption grows two pixels downwards and has no bottom edge, so the fill runs straight to
    // the new bottom. With a caption of 0,0,100,18 the bottom becomes 20 and the fill covers 1,1
    // to 99,20. The rectangle is a copy, so the caller's stays unchanged.
    rectCaption.bottom += 2;
    CPen pen(PS_SOLID, 1, globals.colorBarFace);
    CPen* pOldPen = pDC->SelectObject(&pen);
    VrxPDrawLine(pDC, rectCaption.left, rectCaption.bottom, rectCaption.left, rectCaption.top);
    VrxPDrawLine(pDC, rectCaption.left + 1, rectCaption.top, rectCaption.right - 1, rectCaption.top);
    VrxPDrawLine(pDC, rectCaption.right - 1, rectCaption.top + 1, rectCaption.right - 1, rectCaption.bottom);
    // The old pen goes back before the local one is destroyed, since GDI will not delete a pen
    // that is still selected into a device context.
    pDC->SelectObject(pOldPen);
    const CRect rectFill(rectCaption.left + 1, rectCaption.top + 1, rectCaption.right - 1, rectCaption.bottom);
    pDC->FillRect(&rectFill, bActive ? &globals.brushActiveCaption : &globals.brushInactiveCaption);
    return bActive ? globals.colorCaptionText : globals.colorInactiveCaptionText;
}

// Checks the style's text colour against both ends of the gradient that is really painted behind
// it, and returns the ink that comes out of that check.
COLORREF CVrxPVisualManager2007::QueryCaptionBarTextColor(CVrxPCaptionBar* pBar)
{
    if (!IsStyleInForce())
        return CVrxPVisualManager2003::QueryCaptionBarTextColor(pBar);
    // The style colours the text only: the bar keeps the 2003 gradient.
    return VrxPReadableInkOnGradient(m_clrCaptionBarText, captionGradientDark, captionGradientLight, 3.0);
}

// Paints the face from the style's page button images if there are any, otherwise from the toolbar
// gradients, and then reports the text colour for the same state. ReadOutlook loads both the
// images and the text colours.
void CVrxPVisualManager2007::PaintPushButtonFace(CDC* pDC, CRect* pRect, BOOL bHighlighted, BOOL bPushed,
                                                 COLORREF* pText)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintPushButtonFace(pDC, pRect, bHighlighted, bPushed, pText);
        return;
    }
    if (m_rndOutlookPageButtonBack.HasImages())
    {
        // The image order is rest 0, hot 1, pushed 2, pushed and hot 3. A button held down under
        // the mouse gives 3.
        const int nImage = bPushed ? (bHighlighted ? 3 : 2) : (bHighlighted ? 1 : 0);
        m_rndOutlookPageButtonBack.Draw(pDC, *pRect, nImage);
    }
    else
    {
        CVrxPPainter painter(*pDC);
        // Pushed is tested before hot. Unlike the images, the gradients have no separate look for
        // a button that is both.
        if (bPushed)
            painter.PaintGradient(*pRect, pressedGradientBottom, pressedGradientTop);
        else if (bHighlighted)
            painter.PaintGradient(*pRect, hotGradientBottom, hotGradientTop);
        else
            painter.PaintGradient(*pRect, toolbarGradientDark, toolbarGradientLight);
    }
    // The caller may pass null when it does not need the colour. Pushed wins over highlighted here
    // too.
    if (pText != nullptr)
        *pText = bPushed ? m_clrOutlookPageButtonTextPressed
                         : (bHighlighted ? m_clrOutlookPageButtonTextHighlighted : m_clrOutlookPageButtonTextNormal);
}

void CVrxPVisualManager2007::PaintPushButtonFrame(CDC* pDC, CRect* pRect, BOOL bHighlighted, BOOL bPushed)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintPushButtonFrame(pDC, pRect, bHighlighted, bPushed);
        return;
    }
    // The frame is the same in every state. The two flags count only for the 2003 look.
    pDC->Draw3dRect(pRect, VrxPGlobals().colorLightEdge, toolbarShadowColor);
}

void CVrxPVisualManager2007::PaintOutlookPageButton(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintOutlookPageButton(pDC, rect);
        return;
    }
    // The gradient goes down first because the tear image and the two edge lines are laid over it.
    CVrxPPainter(*pDC).PaintGradient(rect, captionGradientDark, captionGradientLight);
    CRect rectTear = rect;
    // The tear is shifted down by one pixel and drawn only if its image list holds something. The
    // shift is made on a copy, so the edge lines below still follow the button's own rectangle.
    rectTear.OffsetRect(0, 1);
    if (m_imgToolbarTear.GetCount() > 0)
        m_imgToolbarTear.DrawFitted(pDC, rectTear, 0, 1, 1);
    CPen* pOldPen = pDC->SelectObject(&toolbarShadowPen);
    VrxPDrawLine(pDC, rect.left, rect.top, rect.right, rect.top);
    // The rectangle's bottom is exclusive, so the last row inside it is bottom - 1.
    VrxPDrawLine(pDC, rect.left, rect.bottom - 1, rect.right, rect.bottom - 1);
    pDC->SelectObject(pOldPen);
}

void CVrxPVisualManager2007::PaintOutlookPageCaption(CDC* pDC, CRect rect, COLORREF* pText)
{
    // The 2003 look paints the caption in either case and may set the text colour. The style then
    // replaces only that colour, which is why its assignment must follow this call.
    CVrxPVisualManager2003::PaintOutlookPageCaption(pDC, rect, pText);
    if (IsStyleInForce() && pText != nullptr)
        *pText = m_clrOutlookCaptionText;
}

// Fills the strip behind the tabs. PaintTabScrollButtonFace calls it as well, with the strip's
// rectangle moved into the button's coordinates, so it must depend on nothing but the rectangle
// and the tab window passed in.
void CVrxPVisualManager2007::PaintTabAreaBackground(CDC* pDC, CRect rect, CVrxPBaseTabWnd* pTabWnd)
{
    if (!IsStyleInForce() || !IsStyledTabArea(pTabWnd))
    {
        CVrxPVisualManager2003::PaintTabAreaBackground(pDC, rect, pTabWnd);
        return;
    }
    if (pTabWnd->IsFlatTabStyle())
    {
        // Image 0 of the flat renderer is the strip itself. PaintTab takes images 1 and 2 of the
        // same renderer for the tabs.
        m_rndTabFlat[TabKind(pTabWnd)].Draw(pDC, rect, 0);
        return;
    }
    // Light next to the tabs' edge that meets the pages; the gradient's
    // start colour lies at its bottom.
    if (TabKind(pTabWnd) == 0)
        CVrxPPainter(*pDC).PaintGradient(rect, faceGradientLight, faceGradientDark);
    else
        CVrxPPainter(*pDC).PaintGradient(rect, faceGradientDark, faceGradientLight);
}

// Picks the renderer by tab shape, settles a text colour on the way, and leaves the label to
// PaintTabLabel. Coloured or shaped strips, and a null window, go to the 2003 look.
void CVrxPVisualManager2007::PaintTab(CDC* pDC, CRect rect, int nIndex, BOOL bActive, CVrxPBaseTabWnd* pTabWnd)
{
    if (!IsStyleInForce() || !IsStyledTabWindow(pTabWnd))
    {
        CVrxPVisualManager2003::PaintTab(pDC, rect, nIndex, bActive, pTabWnd);
        return;
    }
    CVrxPGlobals& globals = VrxPGlobals();
    const BOOL bHot = pTabWnd->highlightedTab == nIndex;
    const int nKind = TabKind(pTabWnd);
    COLORREF colorText = VrxPNoColor;
    if (pTabWnd->IsFlatTabStyle())
    {
        // Flat tabs are upright on the left and slanted on the right, and the slant is as wide as
        // the tab is high. For a tab of 0,0,100,20 the top shape has corners 0,21, 0,0, 81,0 and
        // 101,21. The bottom shape is its mirror, wide at the top and narrow below: 0,22, 0,0,
        // 101,0 and 80,22.
        const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom, H = B - T;
        const POINT top[4] = {{L, B + 1}, {L, T}, {R - H + 1, T}, {R + 1, B + 1}};
        const POINT bottom[4] = {{L, B + 2}, {L, T}, {R + 1, T}, {R - H, B + 2}};
        // The clip object lives to the end of this branch, so the image and both slanted lines are
        // drawn during its lifetime and the label after it.
        const VrxPClipToPolygon clip(pDC, nKind == 0 ? top : bottom, 4, WINDING);
        // Tabs at the bottom have their image moved down by one pixel, which leaves the row at T
        // unpainted by it.
        const CRect rectTab = nKind == 0 ? rect : CRect(L, T + 1, R, B + 1);
        // Active and hot tabs share image 2, and a tab at rest takes image 1. The pens below tell
        // them apart, as they depend on the active state alone.
        m_rndTabFlat[nKind].Draw(pDC, rectTab, bActive || bHot ? 2 : 1);
        const int nState = bActive ? 1 : 0;
        CPen* pOldPen = pDC->SelectObject(&m_penTabFlatOuter[nState]);
        // The outer line follows the slant of the clip shape and the inner one runs just inside
        // it. For a top tab of 0,0,100,20 they go from 80,0 to 100,20 and from 80,1 to 99,20.
        if (nKind == 0)
            VrxPDrawLine(pDC, R - H, T, R, B);
        else
            VrxPDrawLine(pDC, R + 1, T, R - H, B + 1);
        // The value returned here is the outer pen and is dropped on purpose. pOldPen still holds
        // the pen that was selected before either, and that is the one to restore.
        pDC->SelectObject(&m_penTabFlatInner[nState]);
        if (nKind == 0)
            VrxPDrawLine(pDC, R - H, T + 1, R - 1, B);
        else
            VrxPDrawLine(pDC, R - 1, T + 1, R - H, B);
        pDC->SelectObject(pOldPen);
        colorText = globals.colorBarText;
    }
    else
    {
        // Rest is image 0, hot 1, active 3, and active and hot together 4.
        m_rndTab3D[nKind].Draw(pDC, rect, (bActive ? 3 : 0) + (bHot ? 1 : 0));
        const CVrxPBaseTabWnd::Tab* pTab = pTabWnd->TabAt(nIndex);
        // A colour set on the tab itself comes first. A missing tab or VrxPNoColor leads on to the
        // menu bar's ink below.
        colorText = pTab != nullptr ? pTab->textColor : VrxPNoColor;
        if (colorText == VrxPNoColor)
        {
            // The menu bar's ink, or black or white where it would not read
            // on the tab (a style's grey on its own blue tabs).
            const COLORREF colorTab = pTabWnd->TabColor(nIndex);
            colorText = VrxPReadableInk(bActive ? m_clrMenuBarTextHighlighted : m_clrMenuBarTextNormal,
                                        colorTab != VrxPNoColor ? colorTab : globals.colorBarFace, 3.0);
        }
        // This comes last, so the system's button text colour overrides even a colour set on the
        // tab when the strip uses buttonColors.
        if (pTabWnd->buttonColors)
            colorText = globals.colorButtonText;
    }
    // The colour is both set in the device context and passed on to the label. The previous text
    // colour is put back afterwards so the change does not leak into later drawing.
    const COLORREF colorOld = pDC->SetTextColor(colorText);
    PaintTabLabel(pDC, rect, nIndex, bActive, pTabWnd, colorText);
    pDC->SetTextColor(colorOld);
}

void CVrxPVisualManager2007::PaintTabInterior(CDC* pDC, CRect rect, CBrush* pBrush, int nIndex, BOOL bActive,
                                              CVrxPBaseTabWnd* pTabWnd)
{
    // Flat strips go to the 2003 look along with the unstyled ones, so only the 3D renderer is
    // used below. The brush passed in matters to that fallback alone.
    if (!IsStyleInForce() || !IsStyledTabArea(pTabWnd) || pTabWnd->IsFlatTabStyle())
    {
        CVrxPVisualManager2003::PaintTabInterior(pDC, rect, pBrush, nIndex, bActive, pTabWnd);
        return;
    }
    const BOOL bHot = pTabWnd->highlightedTab == nIndex;
    int nImage = (bActive ? 3 : 0) + (bHot ? 1 : 0);
    // Style type 1 uses a different image order and paints nothing for a tab that is neither
    // active nor hot.
    if (m_nStyleType == 1)
    {
        if (!bActive && !bHot)
            return;
        // Hot alone gives -1 + 1 = 0, active gives 2, and active and hot gives 3. The early return
        // above keeps the remaining case, -1, from reaching the renderer.
        nImage = (bActive ? 2 : -1) + (bHot ? 1 : 0);
    }
    m_rndTab3D[TabKind(pTabWnd)].Draw(pDC, rect, nImage);
}

void CVrxPVisualManager2007::PaintTabScrollButtonFace(CDC* pDC, CRect rect, CWnd* pButton,
                                                      CVrxPBaseTabWnd* pTabWnd)
{
    // Strips the style does not draw (slanted or stepped ones among them)
    // keep the older look's faces: left unpainted, a button is black.
    CVrxPTabWnd* pTabs = dynamic_cast<CVrxPTabWnd*>(pTabWnd);
    // The cast yields null both for a null strip and for one that is not a CVrxPTabWnd, so the
    // tests after it can use the pointer freely.
    if (!IsStyleInForce() || pTabs == nullptr || pTabs->buttonColors || !IsStyledTabArea(pTabWnd) ||
        pTabWnd->IsFlatTabStyle())
    {
        CVrxPVisualManager2003::PaintTabScrollButtonFace(pDC, rect, pButton, pTabWnd);
        return;
    }
    // A button of some other class is simply drawn at rest, because the cast gives null and both
    // flags stay false.
    const CVrxPButton* pStripButton = dynamic_cast<CVrxPButton*>(pButton);
    const BOOL bPressed = pStripButton != nullptr && pStripButton->pushed;
    const BOOL bHot = pStripButton != nullptr && pStripButton->highlighted;
    // The strip's own background shows through the button's corners, and
    // through the whole of a button at rest.
    const int nSaved = pDC->SaveDC();
    // The area painted below is the whole strip, much of it outside the button, so drawing is
    // limited to the button first.
    pDC->IntersectClipRect(&rect);
    CRect rectArea;
    pTabWnd->GetClientRect(&rectArea);
    // The area runs from the client's top to the bottom of the tabs for tabs at the top, and from
    // the top of the tabs to the client's bottom otherwise. Using the full strip rather than the
    // button's own rectangle makes the gradient match the strip around it.
    if (TabKind(pTabWnd) == 0)
        rectArea.bottom = pTabWnd->tabArea.bottom;
    else
        rectArea.top = pTabWnd->tabArea.top;
    // Turns the strip's client coordinates into the button's. For a button at 200,3 in the strip,
    // an area starting at 0,0 then starts at -200,-3, so the part that falls on the button is the
    // part it covers. A button without a window leaves the coordinates as they are.
    if (pButton->GetSafeHwnd() != NULL)
        pTabWnd->MapWindowPoints(pButton, &rectArea);
    PaintTabAreaBackground(pDC, rectArea, pTabWnd);
    // Lifts the clip and any other change made since SaveDC, before the state image is drawn.
    pDC->RestoreDC(nSaved);
    // Pressed takes image 2 ahead of hot with image 1. A button at rest gets no image at all.
    if (bPressed || bHot)
        m_rndToolbarButton.Draw(pDC, rect, bPressed ? 2 : 1);
}

// While a style is in force nothing is drawn, since the face already carries the button's whole
// look.
void CVrxPVisualManager2007::PaintTabScrollButtonFrame(CDC* pDC, CRect* pRect, CWnd* pButton, UINT nState,
                                                       int nIgnored)
{
    if (!IsStyleInForce())
        CVrxPVisualManager2003::PaintTabScrollButtonFrame(pDC, pRect, pButton, nState, nIgnored);
}

void CVrxPVisualManager2007::QueryTabColors(CVrxPBaseTabWnd* pTabWnd, COLORREF* pShadow, COLORREF* pText,
                                            COLORREF* pHighlight, COLORREF* pFace, COLORREF* pDarkShadow,
                                            COLORREF* pLight, CBrush** ppFaceBrush, CBrush** ppDarkShadowBrush)
{
    // The 2003 look fills in all the colours and brushes first. The style then replaces at most
    // the text and highlight colours, so this call cannot move below them.
    CVrxPVisualManager2003::QueryTabColors(pTabWnd, pShadow, pText, pHighlight, pFace, pDarkShadow, pLight,
                                           ppFaceBrush, ppDarkShadowBrush);
    // Only flat strips without buttonColors are adjusted. Every other strip keeps the 2003
    // answers.
    if (!IsStyleInForce() || pTabWnd == nullptr || !pTabWnd->IsFlatTabStyle() || pTabWnd->buttonColors)
        return;
    // noColor means the style has nothing to offer, and a null pointer means the caller did not
    // ask. Either one leaves the earlier value in place.
    if (m_clrTabFlatBlack != noColor && pText != nullptr)
        *pText = m_clrTabFlatBlack;
    if (m_clrTabFlatHighlight != noColor && pHighlight != nullptr)
        *pHighlight = m_clrTabFlatHighlight;
}

BOOL CVrxPVisualManager2007::PaintTabAreaColorFill(CDC* pDC, CRect rect, CVrxPBaseTabWnd* pTabWnd)
{
    if (!IsStyleInForce() || !IsStyledTabArea(pTabWnd))
        return CVrxPVisualManager2003::PaintTabAreaColorFill(pDC, rect, pTabWnd);
    // Returns FALSE with nothing painted for styled 3D strips. TRUE is returned once a flat strip
    // has been filled.
    if (!pTabWnd->IsFlatTabStyle())
        return FALSE;
    pDC->FillRect(&rect, &VrxPGlobals().brushWindow);
    if (TabKind(pTabWnd) == 0)
    {
        CPen pen(PS_SOLID, 1, m_clrTabFlatBlack);
        CPen* pOldPen = pDC->SelectObject(&pen);
        // The line lies one pixel below the height of the tab area: with a top of 0 and a height
        // of 20 it is drawn at 21. Strips with tabs at the bottom get the fill without a line.
        const int y = rect.top + pTabWnd->TabAreaHeight() + 1;
        VrxPDrawLine(pDC, rect.left, y, rect.right, y);
        pDC->SelectObject(pOldPen);
    }
    return TRUE;
}

COLORREF CVrxPVisualManager2007::PaintMiniFrameCaption(CDC* pDC, CRect rect, CVrxPMiniFrameWnd* pFrame, BOOL bActive)
{
    if (!IsStyleInForce())
        return CVrxPVisualManager2003::PaintMiniFrameCaption(pDC, rect, pFrame, bActive);
    CVrxPGlobals& globals = VrxPGlobals();
    // A frame that hosts a toolbar looks inactive even when it is active. The brush and the
    // returned text colour both follow this one flag, so they always match.
    const BOOL bShownActive = bActive && !HostsToolbar(pFrame);
    pDC->FillRect(&rect, bShownActive ? &globals.brushActiveCaption : &globals.brushInactiveCaption);
    return bShownActive ? globals.colorCaptionText : globals.colorInactiveCaptionText;
}

// Chooses three colours by state, fills with the gradient, and then draws the border as one
// connected path whose length depends on the state.
void CVrxPVisualManager2007::PaintHeaderItem(CVrxPHeaderCtrl* pHeader, CDC* pDC, CRect* pRect, BOOL bPressed,
                                             BOOL bHot)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintHeaderItem(pHeader, pDC, pRect, bPressed, bHot);
        return;
    }
    const CRect rect = *pRect;
    COLORREF colorStart = m_clrHeaderNormalStart, colorFinish = m_clrHeaderNormalFinish,
             colorBorder = m_clrHeaderNormalBorder;
    // Pressed is tested first, so a pressed item under the mouse does not show the hot colours.
    if (bPressed)
    {
        colorStart = m_clrHeaderPressedStart;
        colorFinish = m_clrHeaderPressedFinish;
        colorBorder = m_clrHeaderPressedBorder;
    }
    else if (bHot)
    {
        colorStart = m_clrHeaderHighlightedStart;
        colorFinish = m_clrHeaderHighlightedFinish;
        colorBorder = m_clrHeaderHighlightedBorder;
    }
    // The first colour lies at the bottom, so Finish is passed first to put Start at the top. The
    // grid header painters use the same order.
    CVrxPPainter(*pDC).PaintGradient(rect, colorFinish, colorStart);
    CPen pen(PS_SOLID, 1, colorBorder);
    CPen* pOldPen = pDC->SelectObject(&pen);
    // LineTo leaves out its end point, which is why the targets below run one pixel past the edge.
    // For an item of 0,0,80,20 the path goes from 79,0 to 79,19 and then left.
    pDC->MoveTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom - 1);
    if (bPressed || bHot)
    {
        // Hot and pressed items also get a left edge: the path turns at 0,19 and aims for 0,-1, so
        // that row 0 is still drawn. The top edge is left open in every state.
        pDC->LineTo(rect.left, rect.bottom - 1);
        pDC->LineTo(rect.left, rect.top - 1);
    }
    else
    {
        // At rest there is only the right and bottom edge. Aiming for -1,19 in the same example
        // makes column 0 part of the line.
        pDC->LineTo(rect.left - 1, rect.bottom - 1);
    }
    pDC->SelectObject(pOldPen);
}

// The style's selection colour is a light fill meant behind dark text, so a
// hot task takes its group's hot caption text colour instead, which the style
// gives to stand on light fills.
void CVrxPVisualManager2007::PaintTask(CDC* pDC, CTasksPaneTaskItem* pTask, CImageList* pImages, BOOL bHot, int nIgnored)
{
    if (!IsStyleInForce() || pTask == nullptr)
    {
        CVrxPVisualManager2003::PaintTask(pDC, pTask, pImages, bHot, nIgnored);
        return;
    }
    // Separators are finished here, before the group and its colours are looked at, as they have
    // no text.
    if (pTask->separator)
    {
        PaintTwoPenLine(pDC, pTask->rect, &separatorPen, &m_penMenuSeparator2, TRUE);
        return;
    }
    // A task without a group counts as an ordinary one, not a special one.
    const BOOL bSpecial = pTask->group != nullptr && pTask->group->special;
    const COLORREF colorHot = bSpecial ? m_clrTaskSpecialCaptionTextHighlighted : m_clrTaskGroupCaptionTextHighlighted;
    // If the style gave no hot caption text colour, the whole task goes to the 2003 look, rather
    // than being drawn with a placeholder colour.
    if (colorHot == noColor)
    {
        CVrxPVisualManager2003::PaintTask(pDC, pTask, pImages, bHot, nIgnored);
        return;
    }
    PaintTaskImageAndText(pDC, pTask, pImages, bHot, colorHot);
}

void CVrxPVisualManager2007::PaintTasksPaneScrollButton(CDC* pDC, CRect* pRect, int nExtendUp, int nGlyph,
                                                        BOOL bHot)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintTasksPaneScrollButton(pDC, pRect, nExtendUp, nGlyph, bHot);
        return;
    }
    // The image starts one pixel above the button, so a button with its top at 10 is painted from
    // 9. The glyph below is still centred in the unchanged rectangle.
    m_rndTaskScrollButton.Draw(pDC, CRect(pRect->left, pRect->top - 1, pRect->right, pRect->bottom), bHot ? 1 : 0);
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, nGlyph, *pRect, CVrxPMenuGlyphs::black);
}

// Paints the gradient, a short separator near the right edge, and border lines along the top and
// bottom only, then returns TRUE. There are no hot colours for grid headers, just normal and
// pressed.
BOOL CVrxPVisualManager2007::PaintGridHeaderItem(CVrxPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    if (!IsStyleInForce())
        return CVrxPVisualManager2003::PaintGridHeaderItem(pGrid, pDC, rect, bPressed);
    const COLORREF colorStart = bPressed ? m_clrGridHeaderPressedStart : m_clrGridHeaderNormalStart;
    const COLORREF colorFinish = bPressed ? m_clrGridHeaderPressedFinish : m_clrGridHeaderNormalFinish;
    const COLORREF colorBorder = bPressed ? m_clrGridHeaderPressedBorder : m_clrGridHeaderNormalBorder;
    CVrxPPainter(*pDC).PaintGradient(rect, colorFinish, colorStart);
    // The separator stops a fifth of the height short at each end. A header 20 high gets an inset
    // of 4, and one lower than 5 gets 0 and so a full line.
    const int nInset = rect.Height() / 5;
    CPen* pOldPen = pDC->SelectObject(&separatorPen);
    VrxPDrawLine(pDC, rect.right - 1, rect.top + nInset, rect.right - 1, rect.bottom - nInset);
    CPen pen(PS_SOLID, 1, colorBorder);
    // Replaces separatorPen directly. pOldPen was saved before both pens, so the single restore at
    // the end releases the local pen too.
    pDC->SelectObject(&pen);
    VrxPDrawLine(pDC, rect.left, rect.top, rect.right, rect.top);
    VrxPDrawLine(pDC, rect.left, rect.bottom - 1, rect.right, rect.bottom - 1);
    pDC->SelectObject(pOldPen);
    return TRUE;
}

COLORREF CVrxPVisualManager2007::PaintGridGroupBackground(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
        return CVrxPVisualManager2003::PaintGridGroupBackground(pDC, rect);
    CVrxPGlobals& globals = VrxPGlobals();
    // The fill and the returned text colour are the global pair for bars, so the group text suits
    // the background.
    pDC->FillRect(&rect, &globals.brushBarFace);
    return globals.colorBarText;
}

void CVrxPVisualManager2007::PaintGridSelectAllArea(CVrxPGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintGridSelectAllArea(pGrid, pDC, rect);
        return;
    }
    // Always uses the normal header colours, so this corner has no pressed look. The same border
    // colour for both edges turns the 3D rectangle into a plain frame.
    CVrxPPainter(*pDC).PaintGradient(rect, m_clrGridHeaderNormalFinish, m_clrGridHeaderNormalStart);
    pDC->Draw3dRect(&rect, m_clrGridHeaderNormalBorder, m_clrGridHeaderNormalBorder);
}

// The returned colour starts as the bar face in ReadGrid, so it is set even for a style without a
// GRID section.
COLORREF CVrxPVisualManager2007::QueryGridLeftOffsetColor(CVrxPGridCtrl* pGrid)
{
    if (!IsStyleInForce())
        return CVrxPVisualManager2003::QueryGridLeftOffsetColor(pGrid);
    return m_clrGridLeftOffset;
}

BOOL CVrxPVisualManager2007::PaintClientAreaBackground(CDC* pDC, CRect rectClient)
{
    // The brush exists only if it has been created, so a null handle falls back to the 2003
    // background instead of filling with nothing.
    if (!IsStyleInForce() || m_brMainClientArea.GetSafeHandle() == NULL)
        return CVrxPVisualManager2003::PaintClientAreaBackground(pDC, rectClient);
    pDC->FillRect(&rectClient, &m_brMainClientArea);
    return TRUE;
}

BOOL CVrxPVisualManager2007::QueryToolTipParams(CVrxPToolTipOptions* pOptions, int nKind)
{
    // The style's options are copied whole over the caller's, whatever the kind, but only once
    // they are marked as loaded. On that path pOptions must not be null.
    if (!IsStyleInForce() || !m_bToolTipOptionsLoaded)
        return CVrxPVisualManager2003::QueryToolTipParams(pOptions, nKind);
    *pOptions = m_toolTipOptions;
    return TRUE;
}

void CVrxPVisualManager2007::PaintControlBackground(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintControlBackground(pDC, rect);
        return;
    }
    PaintPopupWindowBackground(pDC, rect);
}

// Does not check for a style itself, unlike PaintControlBackground, which checks and then calls
// it. The dark colour is passed first and so lies at the bottom.
void CVrxPVisualManager2007::PaintPopupWindowBackground(CDC* pDC, CRect rect)
{
    CVrxPPainter(*pDC).PaintGradient(rect, m_clrPopupFillDark, m_clrPopupFillLight);
}

void CVrxPVisualManager2007::PaintGridHeaderBackground(CVrxPGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintGridHeaderBackground(pGrid, pDC, rect);
        return;
    }
    PaintGridFace(pGrid, pDC, rect);
}

// Fills with the bar face and makes no style check. The grid is not used, and
// PaintGridHeaderBackground shares this fill once it has made its own check.
void CVrxPVisualManager2007::PaintGridFace(CVrxPGridCtrl*, CDC* pDC, CRect rect)
{
    pDC->FillRect(&rect, &VrxPGlobals().brushBarFace);
}

// Works in stages that build on each other: background, icon, text colour, text rectangle, and
// finally the name and glyph. A tool box gets its own background and puts its expand box on the
// left, and it adjusts rectText and bWithButton so that the later stages fit.
void CVrxPVisualManager2007::PaintTaskGroupCaption(CDC* pDC, CTasksPaneGroupItem* pGroup, BOOL bHot, BOOL bPressed,
                                                   BOOL bWithButton)
{
    if (!IsStyleInForce() || pGroup == nullptr)
    {
        CVrxPVisualManager2003::PaintTaskGroupCaption(pDC, pGroup, bHot, bPressed, bWithButton);
        return;
    }
    CVrxPGlobals& globals = VrxPGlobals();
    const CVrxPTasksPane* pPane = pGroup->pane;
    // The pane may be null: the cast then gives null too, and the group is treated as an ordinary
    // one.
    const BOOL bToolBox = dynamic_cast<const CVrxPToolBoxEx*>(pPane) != nullptr;
    const CRect& caption = pGroup->captionRect;
    CRect rectText = caption;
    CVrxPPainter painter(*pDC);
    if (bToolBox)
    {
        CRect rectShade = caption;
        // For a caption of 0,0,200,22 the shade becomes 1,1 to 199,20, and the solid line below is
        // 198 wide at row 21.
        rectShade.DeflateRect(1, 1, 1, 2);
        painter.PaintGradient(rectShade, CVrxPPainter::ScaleColor(toolbarGradientDark, 105),
                              CVrxPPainter::ScaleColor(toolbarGradientDark, 120));
        pDC->FillSolidRect(caption.left + 1, caption.bottom - 1, caption.Width() - 2, 1,
                           CVrxPPainter::ScaleColor(toolbarGradientDark, 120));
        if (bWithButton)
        {
            // The box is nine pixels square around the shade's middle. With the shade above, m is
            // 10, the box is 7,6 to 16,15 and the text starts at 22.
            const int m = (rectShade.top + rectShade.bottom) / 2;
            PaintPlusMinusBox(pDC, CRect(rectShade.left + 6, m - 4, rectShade.left + 15, m + 5), !pGroup->collapsed,
                              globals.colorBarText);
            rectText.left = rectShade.left + 21;
            // The expand box is already drawn, so the flag is cleared to keep the steps below from
            // reserving room for a second button on the right.
            bWithButton = FALSE;
        }
    }
    else
    {
        COLORREF colorLight = pGroup->special ? m_clrTaskSpecialCaptionLightNormal : normalCaptionLeftColor;
        COLORREF colorDark = pGroup->special ? m_clrTaskSpecialCaptionDarkNormal : normalCaptionRightColor;
        // Hot changes both gradient colours whether or not there is a button, while the hot text
        // colour further down also needs the button.
        if (bHot)
        {
            colorLight =
                pGroup->special ? m_clrTaskSpecialCaptionLightHighlighted : m_clrTaskGroupCaptionLightHighlighted;
            colorDark = pGroup->special ? m_clrTaskSpecialCaptionDarkHighlighted : m_clrTaskGroupCaptionDarkHighlighted;
        }
        if (m_nStyleType == 1)
            painter.PaintGradient(caption, colorLight, colorDark);
        else
            painter.PaintGradientSplit(caption, colorDark, colorLight, colorLight, colorDark, FALSE, 50);
    }

    // The icon must leave at least a caption height of width free. In a caption 200 wide and 22
    // high, an icon 177 wide is drawn and one of 178 is skipped, along with the room for it.
    const BOOL bIcon = pGroup->icon != NULL && pGroup->iconSize.cx < caption.Width() - caption.Height();
    if (bIcon)
        PaintTaskGroupIcon(pDC, pGroup, 5, bHot, bPressed, bWithButton);

    COLORREF colorText = globals.colorBarText;
    if (!bToolBox)
    {
        const BOOL bHotText = bHot && bWithButton;
        // A colour set on the group itself beats the style's. VrxPNoColor is the mark for none
        // set.
        colorText = bHotText ? pGroup->hotTextColor : pGroup->textColor;
        if (colorText == VrxPNoColor)
        {
            if (bHotText)
                colorText =
                    pGroup->special ? m_clrTaskSpecialCaptionTextHighlighted : m_clrTaskGroupCaptionTextHighlighted;
            else
                colorText = pGroup->special ? m_clrTaskSpecialCaptionTextNormal : m_clrTaskGroupCaptionTextNormal;
        }
    }

    // An indent of -1 on the pane means it has none of its own, so the manager's value is used, as
    // it is when there is no pane.
    const int nLeftOffset =
        pPane != nullptr && pPane->captionIndentH != -1 ? pPane->captionIndentH : taskCaptionIndentH;
    const int nTopOffset = pPane != nullptr && pPane->captionIndentV != -1 ? pPane->captionIndentV : taskCaptionIndentV;
    const LONG L = rectText.left, T = caption.top, R = caption.right, B = caption.bottom;
    // With an icon, the text follows it after a gap of 5 and the horizontal indent is not added on
    // the left.
    rectText.left = bIcon ? L + pGroup->iconSize.cx + 5 : L + nLeftOffset;
    rectText.top = T + nTopOffset;
    rectText.bottom = B;
    // The right side gives up a square of the caption's height for the button, or the indent if
    // there is none. With a height of 22 and an indent of 10, a caption 200 wide has text from 10
    // to 178. One 25 wide would end at 3, so the maximum holds it at 10, giving an empty rectangle
    // instead of an inverted one.
    rectText.right = std::max<LONG>(rectText.left, R - (bWithButton ? B - T : nLeftOffset));
    PaintTaskCaptionNameAndGlyph(pDC, pGroup, rectText, colorText, bWithButton, bHot);
}
