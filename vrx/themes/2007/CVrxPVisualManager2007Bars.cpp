// The 2007 look's bar backgrounds, menus and their colour queries. Each
// draws from the style only while it is in force; otherwise the 2003 look
// draws, except where a menu title or rarely-used band is always ours.

#include "themes/2007/CVrxPVisualManager2007.h"
#include "themes/VrxPMenuColumn.h"

#include "docking/CVrxPBaseControlBar.h"
#include "docking/CVrxPStatusBar.h"
#include "docking/VrxPBarStyles.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "gdi/CDC.h"
#include "panes/colours/CVrxPColorBar.h"
#include "panes/edits/CVrxPCalculator.h"
#include "panes/navigation/CVrxPOutlookBarToolBar.h"
#include "panes/navigation/CVrxPToolBox.h"
#include "panes/navigation/CVrxPToolBoxEx.h"
#include "panes/navigation/CVrxPToolBoxPage.h"
#include "planner/calendar/CVrxPCalendarBar.h"
#include "ribbon/CVrxPRibbonStatusBar.h"
#include "ribbon/popups/CVrxPRibbonPanelMenuBar.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPStatusPaneInfo.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

namespace
{

// The cast gives null both for a null bar and for a window that is not a CVrxPBaseControlBar, so
// either of them counts as not being in a dialog.
BOOL InDialog(CWnd* pBar)
{
    const CVrxPBaseControlBar* pBase = dynamic_cast<CVrxPBaseControlBar*>(pBar);
    return pBase != nullptr && pBase->dialogParent;
}

// A null button counts as enabled, so callers may pass on the pointer they were given without
// testing it first.
BOOL IsDisabled(const CVrxPToolbarButton* pButton)
{
    return pButton != nullptr && (pButton->style & CVrxPToolbarButton::styleDisabled) != 0;
}

} // namespace

// One image, a text margin on each side of it and two pixels more: an image 16 wide with a margin
// of 4 gives 16 + 8 + 2 = 26. The popup background and the rarely-used band both take their width
// from here, which keeps their edges in line.
int CVrxPVisualManager2007::MenuImageColumnWidth()
{
    return MenuImageWidth() + 2 * QueryMenuTextMargin() + 2;
}

// Draws two lines side by side through the middle of the rectangle, the second one pixel below or
// to the right of the first. bHorizontal gives the direction of the lines themselves, not of the
// bar. With top 10 and height 6 the first lies at y = 10 + 3 - 1 = 12 and the second at 13.
void CVrxPVisualManager2007::PaintTwoPenLine(CDC* pDC, CRect rect, CPen* pFirst, CPen* pSecond, BOOL bHorizontal)
{
    // A line as its two end points: (left, top) to (right, bottom).
    const int nMiddleY = rect.top + rect.Height() / 2 - 1;
    const int nMiddleX = rect.left + rect.Width() / 2 - 1;
    const CRect first = bHorizontal ? CRect(rect.left, nMiddleY, rect.right, nMiddleY)
                                    : CRect(nMiddleX, rect.top, nMiddleX, rect.bottom);
    CRect second = first;
    second.OffsetRect(bHorizontal ? 0 : 1, bHorizontal ? 1 : 0);
    // The painter strokes with a colour, not a pen, so each pen's colour is read back from its GDI
    // object. A pen that is null, or that GetObject cannot describe, leaves out its own line and
    // the other is still drawn.
    if (VrxPAlphaDrawing)
    {
        CVrxPPainter painter(*pDC);
        LOGPEN pen = {};
        if (pFirst != nullptr && ::GetObject(pFirst->GetSafeHandle(), sizeof(pen), &pen) != 0)
            painter.StrokeLine(first, pen.lopnColor);
        if (pSecond != nullptr && ::GetObject(pSecond->GetSafeHandle(), sizeof(pen), &pen) != 0)
            painter.StrokeLine(second, pen.lopnColor);
        return;
    }
    // The pen found in the DC is kept and put back at the end, so that neither of the caller's
    // pens is still selected when this returns. GDI's LineTo stops one pixel short of its end
    // point.
    CPen* pOld = pDC->SelectObject(pFirst);
    pDC->MoveTo(first.left, first.top);
    pDC->LineTo(first.right, first.bottom);
    pDC->SelectObject(pSecond);
    pDC->MoveTo(second.left, second.top);
    pDC->LineTo(second.right, second.bottom);
    pDC->SelectObject(pOld);
}

// Passing the same colour for both pairs of edges makes Draw3dRect give a flat frame one pixel
// wide instead of a raised or sunken one.
void CVrxPVisualManager2007::PaintThinFrame(CDC* pDC, const CRect& rect, COLORREF color)
{
    if (VrxPAlphaDrawing)
        CVrxPPainter(*pDC).StrokeRect(rect, static_cast<COLORREF>(-1), color);
    else
        pDC->Draw3dRect(&rect, color, color);
}

// Works down a chain of casts, and the first kind of bar that matches paints and returns. The
// order therefore matters wherever one bar class derives from another: the more special kind has
// to be tested first.
void CVrxPVisualManager2007::PaintBarBackground(CDC* pDC, CWnd* pBar, CRect rectClient, CRect rectClip,
                                                BOOL bNonClient)
{
    // The three pickers are ruled out before the popup menu test further down, so one that is also
    // a popup menu bar gets the 2003 background and not an image column.
    if (!IsStyleInForce() || InDialog(pBar) || dynamic_cast<CVrxPColorBar*>(pBar) != nullptr ||
        dynamic_cast<CVrxPCalculator*>(pBar) != nullptr || dynamic_cast<CVrxPCalendarBar*>(pBar) != nullptr)
    {
        CVrxPVisualManager2003::PaintBarBackground(pDC, pBar, rectClient, rectClip, bNonClient);
        return;
    }
    if (const CVrxPMenuBar* pMenuBar = dynamic_cast<CVrxPMenuBar*>(pBar))
    {
        // Docked at a side: the gradients run across the bar's width.
        const BOOL bSide = (pMenuBar->GetBarStyle() & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) != 0;
        CVrxPPainter painter(*pDC);
        // Either set of four colours reads the same from both ends, so the gradient is symmetrical
        // about the middle of the bar. The final flag turns its direction along with the docking
        // side.
        if (bSide)
            painter.PaintGradientSplit(rectClient, m_clrMenuBarGradientDark, m_clrMenuBarGradientLight,
                                       m_clrMenuBarGradientLight, m_clrMenuBarGradientDark, FALSE);
        else
            painter.PaintGradientSplit(rectClient, m_clrMenuBarGradientVertLight, m_clrMenuBarGradientVertDark,
                                       m_clrMenuBarGradientVertDark, m_clrMenuBarGradientVertLight, TRUE);
        return;
    }
    if (const CVrxPPopupMenuBar* pPopupBar = dynamic_cast<CVrxPPopupMenuBar*>(pBar))
    {
        // An empty clip stands for the whole client area. The clip limits only this first fill;
        // the image column and its separator are painted over the full client height.
        if (rectClip.IsRectEmpty())
            rectClip = rectClient;
        pDC->FillRect(&rectClip, &menuBrush);
        if (pPopupBar->noImageColumn)
            return;
        // A menu with a double image column gets twice the width, for example 52 where a single
        // column takes 26. The separator follows, because it is placed from the column's right
        // edge.
        const int nColumn = MenuImageColumnWidth() * (HasDoubleImageColumn(pBar) ? 2 : 1);
        CRect column(rectClient.left, rectClient.top, rectClient.left + nColumn, rectClient.bottom);
        pDC->FillRect(&column, &toolbarBrush);
        // In a rectangle two pixels wide the middle works out at its left edge, so the two lines
        // fall at column.right and column.right + 1, just outside the filled column.
        PaintTwoPenLine(pDC, CRect(column.right, column.top, column.right + 2, column.bottom), &separatorPen,
                        &m_penMenuSeparator2, FALSE);
        return;
    }
    CRect extended(0, 0, 0, 0);
    if (const CVrxPStatusBar* pStatusBar = dynamic_cast<CVrxPStatusBar*>(pBar))
    {
        // The area is passed on only when the bar reports one; a null pointer tells
        // PaintStatusBarBackground to draw a single strip over the whole width.
        const BOOL bExtended = pStatusBar->GetExtendedArea(&extended) != 0;
        PaintStatusBarBackground(pDC, pBar, rectClient, bExtended ? &extended : nullptr);
        return;
    }
    if (const CVrxPRibbonStatusBar* pRibbonStatusBar = dynamic_cast<CVrxPRibbonStatusBar*>(pBar))
    {
        const BOOL bExtended = pRibbonStatusBar->GetExtendedArea(&extended) != 0;
        PaintStatusBarBackground(pDC, pBar, rectClient, bExtended ? &extended : nullptr);
        return;
    }
    if (dynamic_cast<CVrxPOutlookBarToolBar*>(pBar) != nullptr)
    {
        // A style without an image for this bar still gets a background, a gradient from the
        // toolbar colours.
        if (m_rndOutlookBarBack.HasImages())
            m_rndOutlookBarBack.Draw(pDC, rectClient, 0);
        else
            CVrxPPainter(*pDC).PaintGradient(rectClient, toolbarGradientDark, toolbarGradientLight, TRUE);
        return;
    }
    if (dynamic_cast<CVrxPToolBoxPage*>(pBar) != nullptr || dynamic_cast<CVrxPToolBox*>(pBar) != nullptr ||
        dynamic_cast<CVrxPToolBoxEx*>(pBar) != nullptr)
    {
        CVrxPPainter(*pDC).PaintGradient(rectClient, toolbarGradientLight, toolbarGradientDark, FALSE);
        return;
    }
    // Bars that matched none of the tests end here, and so does a null bar, since each cast of a
    // null pointer gives null.
    CVrxPVisualManager2003::PaintBarBackground(pDC, pBar, rectClient, rectClip, bNonClient);
}

// Draws the main strip and then, if there is one, the extended area over its right end. pBar must
// not be null, which holds for both callers because they pass a bar that has just been cast
// successfully. With rect 0 to 800, an extended area from 600 to 800, nAcross 3 and a left corner
// of 5, the main strip runs from -3 to 603 and the extended one from 595 to 803.
void CVrxPVisualManager2007::PaintStatusBarBackground(CDC* pDC, CWnd* pBar, CRect rect, const CRect* pExtended)
{
    CRect main = rect;
    if (pExtended != nullptr)
        main.right = pExtended->left;
    // Both renderers use the same image index, so the two parts of the bar change together when
    // the frame becomes active or inactive.
    const int nImage = IsFrameActive(pBar->GetParentFrame()) ? 0 : 1;
    // Across the bar the frame's vertical thickness, down it the horizontal
    // one, so the strip runs on under the frame's border.
    const int nAcross = ::GetSystemMetrics(SM_CYFRAME) - 1;
    const int nDown = ::GetSystemMetrics(SM_CXFRAME) - 1;
    main.left -= nAcross;
    main.right += nAcross;
    main.bottom += nDown;
    m_rndStatusBack.Draw(pDC, main, nImage);
    if (pExtended == nullptr)
        return;
    CRect extended = *pExtended;
    extended.right += nAcross;
    extended.bottom += nDown;
    // Starting further left by the width of its own left corner lets that corner overlap the main
    // strip. This relies on the extended part being drawn second.
    extended.left -= m_rndStatusBackExt.GetInfo().corners.left;
    m_rndStatusBackExt.Draw(pDC, extended, nImage);
}

void CVrxPVisualManager2007::PaintMenuFrame(CDC* pDC, CVrxPPopupMenu* pMenu, CRect rect)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintMenuFrame(pDC, pMenu, rect);
        return;
    }
    // A menu for which no renderer is found gets no frame at all; the 2003 frame is not used in
    // its place.
    if (CVrxPControlRenderer* pBorder = MenuFrameRenderer(pMenu))
        pBorder->Paint(pDC, rect, 0, 255);
}

// Repeats one small image along the gripper, centred as a row. A null bar is accepted and is
// treated as not being in a dialog.
void CVrxPVisualManager2007::PaintBarGripper(CDC* pDC, CRect rect, BOOL bHorizontal, CVrxPBaseControlBar* pBar)
{
    if (!IsStyleInForce() || (pBar != nullptr && pBar->dialogParent) || m_imgToolbarGripper.GetCount() == 0)
    {
        CVrxPVisualManager2003::PaintBarGripper(pDC, rect, bHorizontal, pBar);
        return;
    }
    const CSize image = m_imgToolbarGripper.GetImageSize();
    if (image.cx == 0 && image.cy == 0)
        return;
    CRect column = rect;
    const int nInset = ButtonPaddingInset(pBar, bHorizontal);
    // The row is one image thick and lies against the right edge of the rectangle, or the bottom
    // edge when the bar is vertical. The inset shortens it at both ends.
    if (bHorizontal)
    {
        column.left = column.right - image.cx;
        column.DeflateRect(0, nInset);
    }
    else
    {
        column.top = column.bottom - image.cy;
        column.DeflateRect(nInset, 0);
    }
    const int nStep = bHorizontal ? image.cy : image.cx;
    const int nLength = bHorizontal ? column.Height() : column.Width();
    // The earlier size test lets through an image with just one side of zero, so this one is
    // needed to keep the division below from dividing by zero.
    if (nStep <= 0)
        return;
    // One image length is held back before dividing, which leaves room at the ends. A length of 24
    // with a step of 4 gives (24 - 4) / 4 = 5 images and a start of (24 - 20) / 2 = 2, so they lie
    // at 2, 6, 10, 14 and 18 with 2 left over at the far end.
    const int nCount = (nLength - nStep) / nStep;
    if (nCount <= 0)
        return;
    const int nStart = (nLength - nCount * nStep) / 2;
    for (int i = 0; i < nCount; i++)
    {
        const CRect at = bHorizontal ? CRect(CPoint(column.left, column.top + nStart + i * nStep), image)
                                     : CRect(CPoint(column.left + nStart + i * nStep, column.top), image);
        m_imgToolbarGripper.DrawFitted(pDC, at, 0, 0, 0);
    }
}

// bHorizontal describes the bar, so the separator runs the other way: a horizontal bar gets an
// upright line, and PaintTwoPenLine is called with the opposite flag. The kinds of bar with their
// own images are dealt with before the plain lines.
void CVrxPVisualManager2007::PaintSeparator(CDC* pDC, CVrxPBaseControlBar* pBar, CRect rect, BOOL bHorizontal)
{
    if (!IsStyleInForce() || pBar == nullptr || pBar->dialogParent)
    {
        CVrxPVisualManager2003::PaintSeparator(pDC, pBar, rect, bHorizontal);
        return;
    }
    // Tested ahead of the ribbon bar, so that a status bar which is also a ribbon bar gets the
    // pane border image and not the panel separator.
    if (dynamic_cast<CVrxPRibbonStatusBar*>(pBar) != nullptr)
    {
        rect.InflateRect(1, 5);
        m_imgStatusPaneBorder.DrawFitted(pDC, rect, 0, CVrxPControlRenderer::alignEnd,
                                         CVrxPControlRenderer::alignStretch);
        return;
    }
    const BOOL bPanelMenu = dynamic_cast<CVrxPRibbonPanelMenuBar*>(pBar) != nullptr;
    // A panel menu takes the image only when it is horizontal; otherwise it goes on to the popup
    // menu part at the end.
    if (dynamic_cast<CVrxPRibbonBar*>(pBar) != nullptr || (bPanelMenu && bHorizontal))
    {
        // A line narrower than the separator image takes the image's width
        // leftwards from its right edge.
        const int nWidth = m_imgRibbonPanelSeparator.GetImageSize().cx;
        if (rect.Width() < nWidth)
            rect.left = rect.right - nWidth;
        m_imgRibbonPanelSeparator.DrawFitted(pDC, rect, 0, CVrxPControlRenderer::alignCentre,
                                             CVrxPControlRenderer::alignCentre);
        return;
    }
    if (bHorizontal)
    {
        // A fifth is cut from each end, so in a rectangle 22 high nCut is 4 and the line is 14
        // long. Below five pixels the division gives 0 and nothing is cut.
        const int nCut = rect.Height() / 5;
        rect.DeflateRect(0, nCut);
        PaintTwoPenLine(pDC, rect, &m_penToolbarBottomLineLight, &barHiliteLinePen, FALSE);
        return;
    }
    CVrxPPopupMenuBar* pPopupBar = dynamic_cast<CVrxPPopupMenuBar*>(pBar);
    if (pPopupBar == nullptr)
    {
        const int nCut = rect.Width() / 5;
        rect.DeflateRect(nCut, 0);
        PaintTwoPenLine(pDC, rect, &m_penToolbarBottomLineLight, &barHiliteLinePen, TRUE);
        return;
    }
    // Ribbon panel menus and the pickers lay their own separators out:
    // their line keeps its rectangle.
    const BOOL bOwnLayout = bPanelMenu || dynamic_cast<CVrxPColorBar*>(pBar) != nullptr ||
                            dynamic_cast<CVrxPCalculator*>(pBar) != nullptr ||
                            dynamic_cast<CVrxPCalendarBar*>(pBar) != nullptr;
    // This has to come before the drawing, as it fits the rectangle to the menu's image and text
    // columns.
    if (!bOwnLayout)
        FitSeparatorToMenu(pPopupBar, rect, QueryMenuTextMargin(), MenuImageWidth());
    PaintTwoPenLine(pDC, rect, &separatorPen, &m_penMenuSeparator2, TRUE);
}

// Paints the title's background and returns the colour for its text, which is left to the caller
// to draw.
COLORREF CVrxPVisualManager2007::PaintMenuTitle(CDC* pDC, CRect rect)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    pDC->FillRect(&rect, &toolbarBrush);
    // At two pixels high the 3D rectangle is just a shade line above a light one. The extra two
    // pixels on the right put its closing edge outside the title, so the groove seems to run on.
    const CRect line(rect.left, rect.bottom - 2, rect.right + 2, rect.bottom);
    pDC->Draw3dRect(&line, globals.colorBarShade, globals.colorBarLightEdge);
    return globals.colorBarText;
}

void CVrxPVisualManager2007::PaintTearOffCaption(CDC* pDC, CRect rect, BOOL bHighlighted)
{
    if (!IsStyleInForce() || m_imgToolbarTear.GetCount() == 0)
    {
        CVrxPVisualManager2003::PaintTearOffCaption(pDC, rect, bHighlighted);
        return;
    }
    pDC->FillRect(&rect, &toolbarBrush);
    // The highlight goes between the fill and the tear image: earlier it would be painted over,
    // later it would cover the image.
    if (bHighlighted)
        m_rndMenuHighlighted[0].Draw(pDC, rect);
    m_imgToolbarTear.DrawFitted(pDC, rect, 0, 1, 1);
}

void CVrxPVisualManager2007::PaintRarelyUsedBand(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
        CVrxPVisualManager2003::PaintRarelyUsedBand(pDC, rect);
    rect.left -= 1;
    // The width is measured from the left edge after its move, so the band keeps the full width of
    // the image column: from left 3 and a column of 26 it covers 2 to 28.
    rect.right = rect.left + MenuImageColumnWidth();
    pDC->FillRect(&rect, &rarelyUsedBrush);
}

void CVrxPVisualManager2007::PaintMenuItemHighlight(CDC* pDC, CVrxPToolbarButton* pButton, CRect rect,
                                                    COLORREF* pText)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintMenuItemHighlight(pDC, pButton, rect, pText);
        return;
    }
    // pText is not written on this path; only the 2003 look is given it, so the caller's colour
    // stays as it was.
    m_rndMenuHighlighted[IsDisabled(pButton) ? 1 : 0].Draw(pDC, rect);
}

COLORREF CVrxPVisualManager2007::QueryMenuItemTextColor(CVrxPToolbarButton* pButton)
{
    if (!IsStyleInForce())
        return CVrxPVisualManager2003::QueryMenuItemTextColor(pButton);
    return m_clrMenuTextHighlighted;
}

COLORREF CVrxPVisualManager2007::QueryHighlightedMenuTextColor(CVrxPPopupMenuBar* pBar, CVrxPToolbarButton* pItem,
                                                               BOOL bDisabled)
{
    if (!IsStyleInForce())
        return CVrxPVisualManager2003::QueryHighlightedMenuTextColor(pBar, pItem, bDisabled);
    return bDisabled ? m_clrMenuTextDisabled : m_clrMenuTextNormal;
}

void CVrxPVisualManager2007::PaintMenuCheckMark(CDC* pDC, CVrxPToolbarButton* pButton, CRect rect,
                                                BOOL bHighlighted, BOOL bRadio)
{
    // The images are picked before the test, so a style that has check marks but no radio marks
    // falls back to the 2003 look for the radio marks alone.
    CVrxPToolbarImageList& images = bRadio ? m_imgMenuItemRadio : m_imgMenuItemCheck;
    if (!IsStyleInForce() || images.GetCount() == 0)
    {
        CVrxPVisualManager2003::PaintMenuCheckMark(pDC, pButton, rect, bHighlighted, bRadio);
        return;
    }
    // The second image is used only if the strip holds more than one; with a single image,
    // disabled items share the normal mark.
    images.DrawFitted(pDC, rect, IsDisabled(pButton) && images.GetCount() > 1 ? 1 : 0, 1, 1);
}

void CVrxPVisualManager2007::PaintSplitMenuSeparator(CDC* pDC, CVrxPToolbarButton* pButton, CRect rect,
                                                     BOOL bHighlighted, BOOL bIgnored)
{
    if (!IsStyleInForce() || !m_rndMenuButtonBorder.HasImages())
    {
        CVrxPVisualManager2003::PaintSplitMenuSeparator(pDC, pButton, rect, bHighlighted, bIgnored);
        return;
    }
    // The strip is two pixels wide, one on each side of rect.left. For left 20, top 0 and bottom
    // 22 it covers 19 to 21 across and 1 to 21 down; without a highlight it shrinks to one pixel
    // at 19, from 4 to 18.
    CRect strip(rect.left - 1, rect.top + 1, rect.left + 1, rect.bottom - 1);
    if (bHighlighted)
    {
        m_rndMenuButtonBorder.Draw(pDC, strip);
        return;
    }
    strip.right = strip.left + 1;
    strip.DeflateRect(0, 3);
    pDC->FillSolidRect(&strip, VrxPGlobals().colorShade);
}

void CVrxPVisualManager2007::PaintMenuScrollButton(CDC* pDC, CRect rect, BOOL bWidthToo)
{
    CVrxPToolbarImageList& icon = bWidthToo ? m_imgPopupResizeIconHV : m_imgPopupResizeIconV;
    // Both the background and the chosen icon are needed. If either is absent the 2003 look draws
    // the whole button, so the two looks are not mixed.
    if (!IsStyleInForce() || !m_rndPopupResizeBarBack.HasImages() || icon.GetStrip() == NULL)
    {
        CVrxPVisualManager2003::PaintMenuScrollButton(pDC, rect, bWidthToo);
        return;
    }
    m_rndPopupResizeBarBack.Draw(pDC, rect);
    const int nAlign = bWidthToo ? 2 : 1;
    icon.DrawFitted(pDC, rect, 0, nAlign, nAlign);
}

// Uses the same test as PaintShowAllButton, so the height reported and the button drawn come from
// the same look. An image part 13 high gives 13 + 6 = 19.
int CVrxPVisualManager2007::QueryShowAllButtonHeight(int nIgnored1, int nIgnored2)
{
    if (!IsStyleInForce() || !m_rndMenuItemShowAll.HasImages())
        return CVrxPVisualManager2003::QueryShowAllButtonHeight(nIgnored1, nIgnored2);
    const RECT& part = m_rndMenuItemShowAll.GetInfo().partRect;
    return part.bottom - part.top + 6;
}

void CVrxPVisualManager2007::PaintShowAllButton(CDC* pDC, CRect rect, int nState)
{
    if (!IsStyleInForce() || !m_rndMenuItemShowAll.HasImages())
    {
        CVrxPVisualManager2003::PaintShowAllButton(pDC, rect, nState);
        return;
    }
    m_rndMenuItemShowAll.DrawImage(pDC, rect, 1, 1, nState == 2 ? 1 : 0);
}

COLORREF CVrxPVisualManager2007::QueryStatusPaneTextColor(CVrxPStatusBar* pBar, const CVrxPStatusPaneInfo* pPane)
{
    if (!IsStyleInForce() || pPane == nullptr)
        return CVrxPVisualManager2003::QueryStatusPaneTextColor(pBar, pPane);
    // The disabled test comes first, so a disabled pane loses even a text colour of its own. Among
    // the others, a textColor of -1 means that the pane has none and takes the style's normal
    // colour.
    if ((pPane->style & CVrxPStatusPaneInfo::styleDisabled) != 0)
        return m_clrStatusTextDisabled;
    return pPane->textColor == static_cast<COLORREF>(-1) ? m_clrStatusTextNormal : pPane->textColor;
}

void CVrxPVisualManager2007::PaintSizeGrip(CDC* pDC, CVrxPStatusBar* pBar, CRect rect)
{
    if (!IsStyleInForce() || m_imgStatusSizeBox.GetCount() == 0)
    {
        CVrxPVisualManager2003::PaintSizeGrip(pDC, pBar, rect);
        return;
    }
    m_imgStatusSizeBox.DrawFitted(pDC, rect, 0, 2, 2);
}

void CVrxPVisualManager2007::PaintStatusPaneBorder(CDC* pDC, CVrxPStatusBar* pBar, CRect rect, int nPane,
                                                   UINT nStyle)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintStatusPaneBorder(pDC, pBar, rect, nPane, nStyle);
        return;
    }
    // The border is left out only if the bar is borderless and the pane also carries this style
    // bit. A null bar gets its borders.
    if (pBar != nullptr && pBar->IsBorderless() && (nStyle & CVrxPStatusPaneInfo::styleNoBorderOnBorderlessBar) != 0)
        return;
    rect.OffsetRect(1, 0);
    m_imgStatusPaneBorder.DrawFitted(pDC, rect, 0, 2, 3);
}

void CVrxPVisualManager2007::PaintMenuButtonFrame(CDC* pDC, CVrxPToolbarMenuButton* pButton, CRect rect, int nState,
                                                  BOOL bHorizontal)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintMenuButtonFrame(pDC, pButton, rect, nState, bHorizontal);
        return;
    }
    // Only one line is drawn, along the left edge for a horizontal bar and along the top
    // otherwise, held two pixels in from each end. nState has no effect here. The old pen is put
    // back so that the member pen does not stay selected in the DC.
    CPen* pOldPen = pDC->SelectObject(&highlightFramePen);
    if (bHorizontal)
    {
        pDC->MoveTo(rect.left, rect.top + 2);
        pDC->LineTo(rect.left, rect.bottom - 2);
    }
    else
    {
        pDC->MoveTo(rect.left + 2, rect.top);
        pDC->LineTo(rect.right - 2, rect.top);
    }
    pDC->SelectObject(pOldPen);
}

COLORREF CVrxPVisualManager2007::QueryDisabledTextColor()
{
    return m_clrToolbarTextDisabled;
}

BOOL CVrxPVisualManager2007::TracksHotTabAlways()
{
    return IsStyleInForce();
}

// A label colour the style never gave is no colour at all (0xFF000000), so
// that the tab keeps its own rather than taking the placeholder as a colour.
COLORREF CVrxPVisualManager2007::QueryTabTextColor(CVrxPBaseTabWnd*, int, BOOL bActive)
{
    // Neither the tab window nor the index is looked at: the colour depends on the active state
    // alone.
    return bActive ? m_clrTabTextActive : m_clrTabTextInactive;
}
