// The XP look's bars: backgrounds by bar class, one-pixel borders, pattern
// grippers with a pane's title, separators, the menu title and the border of
// a floating toolbar. A bar inside a dialog keeps the base look throughout.

#include "themes/xp/CVrxPVisualManagerXP.h"
#include "themes/VrxPBarEdges.h"
#include "themes/VrxPMenuColumn.h"

#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPBaseControlBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPReBar.h"
#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"
#include "panes/colours/CVrxPColorBar.h"
#include "panes/edits/CVrxPCalculator.h"
#include "panes/navigation/CVrxPOutlookBarPane.h"
#include "planner/calendar/CVrxPCalendarBar.h"
#include "ribbon/popups/CVrxPRibbonPanelMenuBar.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenuBar.h"

#include <algorithm>

namespace
{
// Paints a strip along each side of rect, with widths read as one thickness per side. nShorten
// cuts that many pixels off both ends of each strip: with 0 the strips overlap at the corners,
// with 1 the corner pixels are left alone. For a 100 by 50 rect at the origin, a left width of 4
// and nShorten 1, the left strip covers x 0 to 3 and y 1 to 48.
void FillStrips(CDC* pDC, CRect rect, CRect widths, CBrush* pBrush, int nShorten)
{
    CBrush* pOld = pDC->SelectObject(pBrush);
    pDC->PatBlt(rect.left, rect.top + nShorten, widths.left, rect.Height() - 2 * nShorten, PATCOPY);
    pDC->PatBlt(rect.left + nShorten, rect.top, rect.Width() - 2 * nShorten, widths.top, PATCOPY);
    pDC->PatBlt(rect.right - widths.right, rect.top + nShorten, widths.right, rect.Height() - 2 * nShorten, PATCOPY);
    pDC->PatBlt(rect.left + nShorten, rect.bottom - widths.bottom, rect.Width() - 2 * nShorten, widths.bottom,
                PATCOPY);
    pDC->SelectObject(pOld);
}

// A menu's separator starts after its image column and runs to the menu's
// edge; colour, calculator, calendar and ribbon panel menus keep theirs.
CVrxPPopupMenuBar* XPSeparatedMenuBar(CVrxPBaseControlBar* pBar)
{
    CVrxPPopupMenuBar* pMenuBar = dynamic_cast<CVrxPPopupMenuBar*>(pBar);
    // The excluded kinds are popup menu bars too, so the cast above lets them through and they
    // have to be ruled out by class. A null result, also given for a null pBar, makes
    // PaintSeparator draw across the whole rect it was passed.
    if (pMenuBar == nullptr || dynamic_cast<CVrxPRibbonPanelMenuBar*>(pBar) != nullptr ||
        dynamic_cast<CVrxPColorBar*>(pBar) != nullptr || dynamic_cast<CVrxPCalculator*>(pBar) != nullptr ||
        dynamic_cast<CVrxPCalendarBar*>(pBar) != nullptr)
        return nullptr;
    return pMenuBar;
}
} // namespace

// The size is asked for on each call and not cached, so the image column, the separators and the
// tear-off grip stay in step with one another.
int CVrxPVisualManagerXP::MenuImageWidth()
{
    return CVrxPToolBar::EffectiveMenuImageSize().cx;
}

// Two passes: the outer brush fills the full widths, then the inner brush covers all but the
// outermost two pixels. A border 4 wide ends up as two pixels of pOuter and two of pInner. A side
// of 2 or less shows pOuter alone, as its inner width becomes 0.
void CVrxPVisualManagerXP::PaintFramedStrips(CDC* pDC, CRect rect, CRect widths, CBrush* pOuter, CBrush* pInner)
{
    FillStrips(pDC, rect, widths, pOuter, 0);
    rect.DeflateRect(2, 2);
    // Each width is a thickness: all four get thinner (a rectangle's
    // deflation would widen the left and top ones), and none below nothing.
    auto thinner = [](LONG nWidth) { return std::max(0L, nWidth - 2); };
    widths.SetRect(thinner(widths.left), thinner(widths.top), thinner(widths.right), thinner(widths.bottom));
    FillStrips(pDC, rect, widths, pInner, 1);
}

// A chain of class tests in which the first match paints and returns, so the order matters. The
// colour bar, calculator and calendar must be tested before the general popup menu bar, or they
// would be given an image column.
void CVrxPVisualManagerXP::PaintBarBackground(CDC* pDC, CWnd* pBar, CRect rectClient, CRect rectClip, BOOL)
{
    // The parent is asked for only when the bar has a window. With a null pBar both pointers are
    // null, both casts below fail, and the null case is handled further down.
    CWnd* pParent = pBar != nullptr && pBar->GetSafeHwnd() != NULL ? pBar->GetParent() : nullptr;
    // This catches the rebar itself and a bar lying directly in one, so that both get the same
    // background.
    if (dynamic_cast<CVrxPReBar*>(pBar) != nullptr || dynamic_cast<CVrxPReBar*>(pParent) != nullptr)
    {
        PaintThemeRebarBackground(pDC, pBar, rectClient);
        return;
    }
    // An empty clip rectangle stands for the whole client area; without this the fills below would
    // paint nothing.
    if (rectClip.IsRectEmpty())
        rectClip = rectClient;
    const CVrxPOutlookBarPane* pOutlookPane = dynamic_cast<CVrxPOutlookBarPane*>(pBar);
    if (pBar == nullptr || dynamic_cast<CVrxPMenuBar*>(pBar) != nullptr ||
        (pOutlookPane != nullptr && pOutlookPane->ownBackground))
    {
        CVrxPVisualManager::PaintBarBackground(pDC, pBar, rectClient, rectClip, FALSE);
        return;
    }
    const CVrxPBaseControlBar* pControlBar = dynamic_cast<CVrxPBaseControlBar*>(pBar);
    // A window that is not a control bar counts as outside a dialog.
    const BOOL bInDialog = pControlBar != nullptr && pControlBar->dialogParent;
    if (const CVrxPColorBar* pColorBar = dynamic_cast<CVrxPColorBar*>(pBar))
    {
        if (bInDialog)
            CVrxPVisualManager::PaintBarBackground(pDC, pBar, rectClient, rectClip, FALSE);
        else
            pDC->FillRect(&rectClip, pColorBar->isToolbar ? &toolbarBrush : &menuBrush);
        return;
    }
    // The calculator and the calendar are popup bars without an image column.
    if (dynamic_cast<CVrxPCalculator*>(pBar) != nullptr)
    {
        if (bInDialog)
            CVrxPVisualManager::PaintBarBackground(pDC, pBar, rectClient, rectClip, FALSE);
        else
            pDC->FillRect(&rectClip, &menuBrush);
        return;
    }
    if (dynamic_cast<CVrxPCalendarBar*>(pBar) != nullptr)
    {
        pDC->FillRect(&rectClip, &menuBrush);
        return;
    }
    if (CVrxPPopupMenuBar* pMenuBar = dynamic_cast<CVrxPPopupMenuBar*>(pBar))
    {
        pDC->FillRect(&rectClip, &menuBrush);
        // A popup without an image column is finished once the menu colour is down.
        if (pMenuBar->noImageColumn)
            return;
        // With images 16 wide and a margin of 3 the column is 16 + 6 + 2 = 24 wide, or 48 when
        // doubled. PaintRarelyUsedBand comes to the same 24, so the two formulas have to change
        // together.
        int nWidth = MenuImageWidth() + 2 * QueryMenuTextMargin() + 2;
        if (HasDoubleImageColumn(pMenuBar))
            nWidth *= 2;
        // Measured from the client rectangle and not the clip, so a partial repaint puts the
        // column in the same place. The first and last row keep the menu colour.
        CRect rectColumn(rectClient.left, rectClient.top + 1, rectClient.left + nWidth, rectClient.bottom - 1);
        pDC->FillRect(&rectColumn, &toolbarBrush);
        return;
    }
    // A toolbar inside a dialog fails this test and falls through to the base look at the end.
    if (dynamic_cast<CVrxPToolBar*>(pBar) != nullptr && !bInDialog)
    {
        pDC->FillRect(&rectClip, &toolbarBrush);
        return;
    }
    if (dynamic_cast<CVrxPAutoHideDockBar*>(pBar) != nullptr)
    {
        pDC->FillRect(&rectClip, &tabAreaBrush);
        return;
    }
    CVrxPVisualManager::PaintBarBackground(pDC, pBar, rectClient, rectClip, FALSE);
}

// rect belongs to the caller, so what DeflateByBarEdges does to it is seen there. The edges have
// to be drawn first, while rect still has its full size.
void CVrxPVisualManagerXP::PaintBarBorder(CDC* pDC, CVrxPBaseControlBar* pBar, CRect& rect)
{
    if (pBar == nullptr || pBar->dialogParent)
    {
        CVrxPVisualManager::PaintBarBorder(pDC, pBar, rect);
        return;
    }
    const DWORD dwStyle = pBar->GetBarStyle();
    const COLORREF face = VrxPGlobals().colorBarFace;
    const COLORREF colorOldBack = pDC->GetBkColor();
    DrawBarEdges(pDC, dwStyle, rect, face, face);
    DeflateByBarEdges(dwStyle, rect);
    pDC->SetBkColor(colorOldBack);
}

// A monochrome pattern brush takes its two colours from the DC's text and background colours, so
// one brush serves every colour pair. Both colours are put back afterwards.
void CVrxPVisualManagerXP::PaintPattern(CDC* pDC, const CRect& rect, CBrush* pPattern, COLORREF colorText,
                                        COLORREF colorBack)
{
    // The brushes are made on first use. Callers pass the address of a member brush, so pPattern
    // still points to the right object after the brush has been created here.
    if (rowPatternBrush.GetSafeHandle() == NULL)
        CreateDitherBrush();
    const COLORREF colorOldText = pDC->SetTextColor(colorText);
    const COLORREF colorOldBack = pDC->SetBkColor(colorBack);
    pDC->FillRect(&rect, pPattern);
    pDC->SetTextColor(colorOldText);
    pDC->SetBkColor(colorOldBack);
}

void CVrxPVisualManagerXP::PaintBarGripper(CDC* pDC, CRect rect, BOOL bHorizontal, CVrxPBaseControlBar* pBar)
{
    if (pBar != nullptr && pBar->dialogParent)
    {
        CVrxPVisualManager::PaintBarGripper(pDC, rect, bHorizontal, pBar);
        return;
    }
    CVrxPGlobals& globals = VrxPGlobals();
    CVrxPDockingControlBar* pPane = dynamic_cast<CVrxPDockingControlBar*>(pBar);
    CRect rectStrip = rect;
    if (pPane != nullptr)
    {
        // A pane's pattern fills the whole caption apart from 4 pixels at the left and right.
        rectStrip.DeflateRect(4, 0);
    }
    else if (bHorizontal)
    {
        // A toolbar's gripper is a strip three pixels thick through the middle, 5 pixels short at
        // each end. A rect from 0 to 10 has its centre at 5, so the strip covers x 4 to 6.
        const int x = rect.CenterPoint().x;
        rectStrip = CRect(x - 1, rect.top + 5, x + 2, rect.bottom - 5);
    }
    else
    {
        const int y = rect.CenterPoint().y;
        rectStrip = CRect(rect.left + 5, y - 1, rect.right - 5, y + 2);
    }
    // The flag works the opposite way round for panes: a horizontal pane takes the column pattern,
    // a horizontal toolbar the row pattern.
    const BOOL bRows = pPane != nullptr ? !bHorizontal : bHorizontal;
    // Panes and menu bars lie on the bar face, toolbars on their own colour.
    const BOOL bOnBarFace = pPane != nullptr || dynamic_cast<CVrxPMenuBar*>(pBar) != nullptr;
    PaintPattern(pDC, rectStrip, bRows ? &rowPatternBrush : &columnPatternBrush, gripperColor,
                 bOnBarFace ? globals.colorBarFace : toolbarColor);
    if (pPane == nullptr || pPane->GetSafeHwnd() == NULL)
        return;

    CString strTitle;
    pPane->GetWindowText(strTitle);
    // The title is drawn opaque over the pattern, so the added spaces clear a small gap on either
    // side of it.
    strTitle = " " + strTitle + " ";
    const int nOldMode = pDC->SetBkMode(OPAQUE);
    const COLORREF colorOldText = pDC->SetTextColor(globals.colorBarText);
    const COLORREF colorOldBack = pDC->SetBkColor(globals.colorBarFace);
    CFont* pOldFont = pDC->SelectObject(bHorizontal ? &globals.fontVertical : &globals.fontRegular);
    const int nFontHeight = bHorizontal ? globals.verticalTextHeight : globals.textHeight;
    CRect rectText = rectStrip;
    if (!bHorizontal)
    {
        // Centres the line by hand: a strip 20 high with text 13 high moves down (20 - 13 - 1) / 2
        // = 3 pixels.
        rectText.top += (rectStrip.Height() - nFontHeight - 1) / 2;
        pDC->DrawText(strTitle, &rectText, 0);
    }
    else
    {
        // The vertical font runs along the strip, so it is centred across the width, measured from
        // the right edge: a strip 20 wide with text 13 high starts (20 - 13 + 1) / 2 = 4 pixels in
        // from the right.
        rectText.left = rectStrip.right - (rectStrip.Width() - nFontHeight + 1) / 2;
        // The rectangle now has no height and serves only as a starting point, which is why
        // DT_NOCLIP is needed for the text to show.
        rectText.bottom = rectText.top;
        pDC->DrawText(strTitle, &rectText, DT_NOCLIP);
    }
    pDC->SelectObject(pOldFont);
    pDC->SetBkColor(colorOldBack);
    pDC->SetTextColor(colorOldText);
    pDC->SetBkMode(nOldMode);
}

void CVrxPVisualManagerXP::PaintSeparator(CDC* pDC, CVrxPBaseControlBar* pBar, CRect rect, BOOL bHorizontal)
{
    if (pBar != nullptr && pBar->dialogParent)
    {
        CVrxPVisualManager::PaintSeparator(pDC, pBar, rect, bHorizontal);
        return;
    }
    CPen* pOldPen = pDC->SelectObject(&separatorPen);
    // bHorizontal describes the bar, so the separator of a horizontal bar is a vertical line.
    if (bHorizontal)
    {
        const int x = (rect.left + rect.right) / 2;
        pDC->MoveTo(x, rect.top);
        pDC->LineTo(x, rect.bottom - 1);
        pDC->SelectObject(pOldPen);
        return;
    }
    // Worked out before the fit below, so the line's height depends only on the rect passed in.
    const int y = (rect.top + rect.bottom) / 2;
    if (CVrxPPopupMenuBar* pMenuBar = XPSeparatedMenuBar(pBar))
        FitSeparatorToMenu(pMenuBar, rect, QueryMenuTextMargin(), MenuImageWidth());
    pDC->MoveTo(rect.left, y);
    pDC->LineTo(rect.right, y);
    pDC->SelectObject(pOldPen);
}


COLORREF CVrxPVisualManagerXP::PaintMenuTitle(CDC* pDC, CRect rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->FillRect(&rect, &toolbarBrush);
    // At two pixels high the 3D rectangle collapses into a shade line above a light line, which
    // looks like an engraved rule under the title.
    pDC->Draw3dRect(rect.left, rect.bottom - 2, rect.Width(), 2, globals.colorBarShade, globals.colorBarLightEdge);
    return globals.colorBarText;
}

void CVrxPVisualManagerXP::PaintFloatingToolbarBorder(CDC* pDC, CVrxPMiniFrameWnd*, CRect rect, CRect rectBorderSize)
{
    PaintFramedStrips(pDC, rect, rectBorderSize, &floatingFrameBrush, &VrxPGlobals().brushBarFace);
}
