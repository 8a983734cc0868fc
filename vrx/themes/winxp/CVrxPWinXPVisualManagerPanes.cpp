// The Windows XP theme look's tabs, headers, tasks pane and small controls:
// the theme's parts where the class is open, else the XP (or base) look.

#include "themes/winxp/CVrxPWinXPVisualManager.h"
#include "themes/VrxPClipToPolygon.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPContrast.h"
#include "foundation/VrxPNoColor.h"
#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "gdi/CPen.h"
#include "panes/CVrxPBaseTabWnd.h"
#include "panes/CVrxPButton.h"
#include "panes/navigation/CTasksPaneTaskItem.h"
#include "panes/navigation/CTasksPaneGroupItem.h"
#include "panes/navigation/CVrxPTasksPane.h"
#include "panes/navigation/CVrxPToolBoxButton.h"
#include "themes/winxp/VrxPVisualStyleParts.h"

#include <algorithm>

namespace
{

// A tab's label against its own colour.
constexpr double kTabInkContrast = 3.0;

// A value of -1 means the pane has not set its own, so the look's value stands in. Zero counts as
// set: a pane value of 0 gives no indent, while -1 gives the look's taskCaptionIndentH or
// taskCaptionIndentV.
int PaneValueOrVisualStyle(int nPaneValue, int nLookValue)
{
    return nPaneValue != -1 ? nPaneValue : nLookValue;
}

// Calculator and browse buttons: 1 pressed, 2 hot.
int PushStateOf(int nState)
{
    // The state is compared whole, not bit by bit, so a value other than exactly these two ends as
    // normal. There is no disabled result here.
    if (nState == CVrxPVisualManager::statePressed)
        return kStatePressed;
    return nState == CVrxPVisualManager::stateHighlighted ? kStateHot : kStateNormal;
}

// Takes a plain CWnd as well as a library button, and null too. Disabled outranks the rest, then
// pressed, then hot. A plain window has no hot flag, so bit 0 of nState alone cannot make it
// pressed; only its check state can.
int ButtonWindowState(CWnd* pButton, UINT nState)
{
    const CVrxPButton* pLibraryButton = dynamic_cast<CVrxPButton*>(pButton);
    // The window calls below need a handle, so a button object without one is judged by its own
    // flags and nState alone.
    const BOOL bWindow = pButton != nullptr && pButton->GetSafeHwnd() != NULL;
    if (bWindow && !pButton->IsWindowEnabled())
        return kStateDisabled;
    const BOOL bPushed = (pLibraryButton != nullptr && pLibraryButton->pushed) || (nState & 1) != 0;
    const BOOL bHot = pLibraryButton != nullptr && pLibraryButton->highlighted;
    // A push counts only while the button is also hot, so a button held down with the highlight
    // gone shows as normal. A checked window shows pressed whether hot or not.
    if ((bPushed && bHot) || (bWindow && pButton->SendMessage(BM_GETCHECK, 0, 0) != 0))
        return kStatePressed;
    return bHot ? kStateHot : kStateNormal;
}
} // namespace

void CVrxPWinXPVisualManager::PaintTabAreaBackground(CDC* pDC, CRect rect, CVrxPBaseTabWnd* pTabWnd)
{
    // Tabs outside the tab theme, and rows with button colours, are left wholly to the XP look,
    // the theme's edge included.
    if (!UsesTabTheme(pTabWnd) || pTabWnd->buttonColors)
    {
        CVrxPVisualManagerXP::PaintTabAreaBackground(pDC, rect, pTabWnd);
        return;
    }
    // The row keeps the XP look's ground; of the theme's pane only the edge
    // the tabs stand on shows in it, or the pane is an empty box beside the
    // last tab.
    CVrxPVisualManagerXP::PaintTabAreaBackground(pDC, rect, pTabWnd);
    // The strip runs 10 pixels past the row, so the right end of the theme's pane falls beyond the
    // last column of the row.
    rect.right += 10;
    if (pTabWnd->location == CVrxPBaseTabWnd::TabsAtTop)
    {
        // The strip starts on the row's last line, so the pane's top border lands there. An area
        // from 4 to 24 gives a strip from 23 to 26, with the border on row 23.
        PaintPart(themeTab, pDC, kTabPane, 0, CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom + 2));
        return;
    }
    // Below the pages the strip is turned over, so the pane's top border comes out on its last
    // line. For an area whose top is 4 the strip is 1 to 5 and the border lands on row 4, the
    // first row of the tabs.
    PaintMirroredPart(themeTab, pDC, kTabPane, 0, CRect(rect.left, rect.top - 3, rect.right, rect.top + 1));
}

void CVrxPWinXPVisualManager::PaintTab(CDC* pDC, CRect rect, int nIndex, BOOL bActive, CVrxPBaseTabWnd* pTabWnd)
{
    // Rounded styles keep the XP look's tabs even where PaintTabAreaBackground drew the theme's
    // pane edge behind them.
    if (!UsesTabTheme(pTabWnd) || pTabWnd->IsRoundedTabStyle())
    {
        CVrxPVisualManagerXP::PaintTab(pDC, rect, nIndex, bActive, pTabWnd);
        return;
    }
    const BOOL bTop = pTabWnd->location == CVrxPBaseTabWnd::TabsAtTop;
    // The active tab is tested first, so it keeps the pressed state even with the mouse on it.
    int nState = kStateNormal;
    if (bActive)
        nState = kStatePressed;
    else if (nIndex == pTabWnd->highlightedTab)
        nState = kStateHot;
    // One extra column makes the tab overlap the first column of its right neighbour. An inactive
    // top tab also gives up its last row, so the pane's edge stays visible under it, while the
    // active tab covers the edge and joins the page.
    rect.right++;
    if (bTop && !bActive)
        rect.bottom--;
    if (bTop)
        PaintPart(themeTab, pDC, kTabItem, nState, rect);
    else
        PaintMirroredPart(themeTab, pDC, kTabItem, nState, rect);
    // Window text is the starting value and stays in place when the theme has no text colour for
    // the tab.
    COLORREF colorText = VrxPGlobals().colorWindowText;
    ReadThemeColor(themeTab, kTabItem, nState, propertyTextColor, colorText);
    // The theme knows no tab colours: a tab's own fills it inside the
    // theme's outline.
    const COLORREF colorTab = pTabWnd->TabColor(nIndex);
    if (colorTab != VrxPNoColor)
    {
        CRect rectInside = rect;
        // The narrower margin of 1 is on the side where the tab meets the page, the others are 2.
        // An inactive top tab given as (40, 4, 80, 24) is (40, 4, 81, 23) by now, so its colour
        // fills (42, 6, 79, 22).
        rectInside.DeflateRect(2, bTop ? 2 : 1, 2, bTop ? 1 : 2);
        pDC->FillSolidRect(&rectInside, colorTab);
        // The theme's text colour was meant for the theme's own face, so it is checked again
        // against the fill that now lies behind the label.
        colorText = VrxPReadableInk(colorText, colorTab, kTabInkContrast);
    }
    // The label is painted with VrxPNoColor, so the ink travels through the DC's text colour,
    // which is put back afterwards.
    const COLORREF colorOldText = pDC->SetTextColor(colorText);
    PaintTabLabel(pDC, rect, nIndex, bActive, pTabWnd, VrxPNoColor);
    pDC->SetTextColor(colorOldText);
}

// The theme draws tabs for the top only. The part goes through a buffer of
// its own, so it is mirrored even where it reaches past the DC's clip box;
// what lies behind it is mirrored there first, so only the part turns over.
void CVrxPWinXPVisualManager::PaintMirroredPart(ThemeClass nClass, CDC* pDC, int nPart, int nState, CRect rect)
{
    // An empty rectangle has nothing to mirror, and a bitmap of no size could not serve as the
    // buffer.
    if (rect.IsRectEmpty())
        return;
    CDC memory;
    CBitmap bitmap;
    if (!memory.CreateCompatibleDC(pDC) || !bitmap.CreateCompatibleBitmap(pDC, rect.Width(), rect.Height()))
    {
        // Without a buffer the part is drawn unmirrored, which still shows the tab rather than
        // nothing.
        PaintPart(nClass, pDC, nPart, nState, rect);
        return;
    }
    CBitmap* pOldBitmap = memory.SelectObject(&bitmap);
    const CRect rectBuffer(0, 0, rect.Width(), rect.Height());
    // The copied ground is flipped twice and so ends as it was, while the part is flipped once. In
    // a tab from 4 to 20 the part's top row is drawn on buffer row 0, moves to row 15 and reaches
    // the DC on row 19.
    memory.BitBlt(0, 0, rect.Width(), rect.Height(), pDC, rect.left, rect.top, SRCCOPY);
    CVrxPPainter painter(memory);
    painter.FlipRect(rectBuffer, FALSE);
    PaintPart(nClass, &memory, nPart, nState, rectBuffer);
    painter.FlipRect(rectBuffer, FALSE);
    pDC->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memory, 0, 0, SRCCOPY);
    // The bitmap is declared after the DC and is destroyed first, so it must be selected out
    // before the function ends.
    memory.SelectObject(pOldBitmap);
}

void CVrxPWinXPVisualManager::PaintTabScrollButtonFace(CDC* pDC, CRect rect, CWnd* pButton, CVrxPBaseTabWnd* pTabWnd)
{
    // Both windows need handles, because the pane's rectangle is mapped from one to the other
    // below.
    if (!UsesTabTheme(pTabWnd) || pTabWnd->GetSafeHwnd() == NULL || pButton == nullptr ||
        pButton->GetSafeHwnd() == NULL)
    {
        CVrxPVisualManagerXP::PaintTabScrollButtonFace(pDC, rect, pButton, pTabWnd);
        return;
    }
    // The button shows the tab pane behind it.
    const VrxPClipToPolygon clip(pDC, rect);
    CRect rectPane;
    // The rectangle is built in the tab window's client coordinates, where tabArea also lies, and
    // only then mapped to the button's. Mapping it earlier would mix two origins.
    pTabWnd->GetClientRect(&rectPane);
    if (pTabWnd->location == CVrxPBaseTabWnd::TabsAtTop)
    {
        rectPane.bottom = pTabWnd->tabArea.bottom;
    }
    else
    {
        rectPane.top = pTabWnd->tabArea.top;
        rectPane.bottom += 2;
    }
    pTabWnd->MapWindowPoints(pButton, &rectPane);
    PaintTabAreaBackground(pDC, rectPane, pTabWnd);
}

// Under the toolbar theme this paints a whole toolbar button, not just a frame. The parent's
// background goes down first, since a theme part can leave pixels uncovered, and it replaces what
// PaintTabScrollButtonFace put there. The test is on the toolbar theme, not on the tab theme.
void CVrxPWinXPVisualManager::PaintTabScrollButtonFrame(CDC* pDC, CRect* pRect, CWnd* pButton, UINT nState,
                                                        int nIgnored)
{
    if (!IsOpen(themeToolbar))
    {
        CVrxPVisualManagerXP::PaintTabScrollButtonFrame(pDC, pRect, pButton, nState, nIgnored);
        return;
    }
    if (pButton != nullptr)
        VrxPGlobals().PaintParentBackground(pButton, pDC, pRect);
    PaintPart(themeToolbar, pDC, kToolbarButton, ButtonWindowState(pButton, nState), *pRect);
}

// Tabs drawn by the theme get no colour fill and FALSE is returned. The rest go straight to the
// base look, passing over the XP look.
BOOL CVrxPWinXPVisualManager::PaintTabAreaColorFill(CDC* pDC, CRect rect, CVrxPBaseTabWnd* pTabWnd)
{
    if (UsesTabTheme(pTabWnd))
        return FALSE;
    return CVrxPVisualManager::PaintTabAreaColorFill(pDC, rect, pTabWnd);
}

void CVrxPWinXPVisualManager::PaintHeaderItem(CVrxPHeaderCtrl* pHeader, CDC* pDC, CRect* pRect, BOOL bPressed,
                                              BOOL bHot)
{
    if (!PaintThemeHeaderItem(pDC, *pRect, bPressed, bHot))
        CVrxPVisualManager::PaintHeaderItem(pHeader, pDC, pRect, bPressed, bHot);
}

void CVrxPWinXPVisualManager::PaintHeaderSortArrow(CVrxPHeaderCtrl* pHeader, CDC* pDC, CRect* pRect, BOOL bUp)
{
    if (!IsOpen(themeHeader))
    {
        CVrxPVisualManager::PaintHeaderSortArrow(pHeader, pDC, pRect, bUp);
        return;
    }
    // The triangle spans the whole rectangle with its tip at the middle column. For a rectangle
    // from 0 to 8 across, the tip is at x = 4, on the top edge for up and on the bottom edge for
    // down.
    const CRect& r = *pRect;
    const int m = (r.left + r.right) / 2;
    POINT points[3];
    if (bUp)
    {
        points[0] = {r.left, r.bottom};
        points[1] = {m, r.top};
        points[2] = {r.right, r.bottom};
    }
    else
    {
        points[0] = {r.left, r.top};
        points[1] = {m, r.bottom};
        points[2] = {r.right, r.top};
    }
    CBrush brush(VrxPGlobals().colorShade);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    // Without a pen Polygon fills but draws no outline. The local brush must leave the DC before
    // it is destroyed, so both old objects are selected back.
    HGDIOBJ hOldPen = ::SelectObject(pDC->GetSafeHdc(), ::GetStockObject(NULL_PEN));
    pDC->Polygon(points, 3);
    ::SelectObject(pDC->GetSafeHdc(), hOldPen);
    pDC->SelectObject(pOldBrush);
}

void CVrxPWinXPVisualManager::PaintTasksPaneBackground(CDC* pDC, CRect rect)
{
    if (!PaintPart(themeExplorerBar, pDC, kExplorerHeaderBackground, 0, rect))
        CVrxPVisualManager::PaintTasksPaneBackground(pDC, rect);
}

// Draws head, icon, text and button in that order, each over the one before. Toolbox panes keep
// the XP look's captions even with the theme open. A group without a name gets nothing, its button
// included.
void CVrxPWinXPVisualManager::PaintTaskGroupCaption(CDC* pDC, CTasksPaneGroupItem* pGroup, BOOL bHot, BOOL bPressed,
                                                    BOOL bWithButton)
{
    const CVrxPTasksPane* pPane = pGroup->pane;
    if (!IsOpen(themeExplorerBar) || dynamic_cast<const CVrxPToolBoxEx*>(pPane) != nullptr)
    {
        CVrxPVisualManagerXP::PaintTaskGroupCaption(pDC, pGroup, bHot, bPressed, bWithButton);
        return;
    }
    if (pGroup->name.IsEmpty())
        return;
    CVrxPGlobals& globals = VrxPGlobals();
    const CRect& rectCaption = pGroup->captionRect;
    PaintPart(themeExplorerBar, pDC, pGroup->special ? kExplorerSpecialGroupHead : kExplorerNormalGroupHead, 0,
              rectCaption);
    const int nIndentH = PaneValueOrVisualStyle(pPane != nullptr ? pPane->captionIndentH : -1, taskCaptionIndentH);
    const int nIndentV = PaneValueOrVisualStyle(pPane != nullptr ? pPane->captionIndentV : -1, taskCaptionIndentV);
    CRect rectText = rectCaption;
    rectText.left = rectCaption.left + nIndentH;
    // The icon must leave room for a square as wide as the caption is high, kept whether or not
    // there is a button. In a 200 by 25 caption a 32 pixel icon passes, as 32 is below 175, and
    // the text then starts 37 pixels in, in place of the pane's indent.
    if (pGroup->icon != NULL && pGroup->iconSize.cx < rectCaption.Width() - rectCaption.Height())
    {
        PaintTaskGroupIcon(pDC, pGroup, 5, bHot, bPressed, bWithButton);
        rectText.left = rectCaption.left + pGroup->iconSize.cx + 5;
    }
    // The hot colour is for captions with a button; one without a button keeps its plain colour
    // under the mouse. VrxPNoColor here means the group sets none, and the globals decide.
    COLORREF colorText = bWithButton && bHot ? pGroup->hotTextColor : pGroup->textColor;
    if (colorText == VrxPNoColor)
        colorText = pGroup->special ? globals.colorWindow : globals.colorSelection;
    rectText.top = rectCaption.top + nIndentV;
    const int nRight = rectCaption.right - (bWithButton ? rectCaption.Height() : nIndentH);
    // In a caption too narrow for text and button, the text keeps the caption's right edge, so the
    // rectangle does not turn inside out.
    if (nRight >= rectText.left)
        rectText.right = nRight;
    CFont* pOldFont = pDC->SelectObject(&globals.fontBold);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF colorOldText = pDC->SetTextColor(colorText);
    pDC->DrawText(pGroup->name, &rectText, DT_SINGLELINE | DT_END_ELLIPSIS);
    pDC->SetTextColor(colorOldText);
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);
    if (!bWithButton)
        return;
    // The button is a square at the right end, cut off at the caption's left edge when the caption
    // is narrower than it is high.
    const CRect rectButton(std::max(rectCaption.left, rectCaption.right - rectCaption.Height()), rectCaption.top,
                           rectCaption.right, rectCaption.bottom);
    // The part follows the state the group is in: a collapsed group takes part 7 and an open one
    // part 6, or 11 and 10 for a special group.
    int nPart = pGroup->collapsed ? kExplorerNormalGroupCollapse : kExplorerNormalGroupExpand;
    if (pGroup->special)
        nPart = pGroup->collapsed ? kExplorerSpecialGroupCollapse : kExplorerSpecialGroupExpand;
    PaintPart(themeExplorerBar, pDC, nPart, bHot ? kStateHot : kStateNormal, rectButton);
}

void CVrxPWinXPVisualManager::PaintTaskGroupBackground(CDC* pDC, CRect rect, BOOL bSpecial)
{
    if (!PaintPart(themeExplorerBar, pDC, bSpecial ? kExplorerSpecialGroupBackground : kExplorerNormalGroupBackground,
                   0, rect))
        CVrxPVisualManagerXP::PaintTaskGroupBackground(pDC, rect, bSpecial);
}

// Under the theme only a closed top is drawn, as a one-pixel line cut from the group head part,
// and the pen returned is null.
CPen* CVrxPWinXPVisualManager::PaintTaskGroupFrame(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bClosedTop)
{
    if (!IsOpen(themeExplorerBar))
        return CVrxPVisualManagerXP::PaintTaskGroupFrame(pDC, rect, bSpecial, bClosedTop);
    if (bClosedTop)
        PaintPart(themeExplorerBar, pDC, bSpecial ? kExplorerSpecialGroupHead : kExplorerNormalGroupHead, 0,
                  CRect(rect.left, rect.top, rect.right, rect.top + 1));
    return nullptr;
}

void CVrxPWinXPVisualManager::PaintTask(CDC* pDC, CTasksPaneTaskItem* pTask, CImageList* pImages, BOOL bHot, int nIgnored)
{
    if (IsOpen(themeExplorerBar) && pTask->separator)
    {
        // The separator is the group head part squeezed into a single row at mid-height: row 8 for
        // a task from 0 to 16.
        const int m = pTask->rect.CenterPoint().y;
        PaintPart(themeExplorerBar, pDC, kExplorerNormalGroupHead, 0,
                  CRect(pTask->rect.left, m, pTask->rect.right, m + 1));
        return;
    }
    if (!IsOpen(themeExplorerBar))
    {
        CVrxPVisualManagerXP::PaintTask(pDC, pTask, pImages, bHot, nIgnored);
        return;
    }
    // The theme's tasks: links in the selection colour, single lines
    // without an ellipsis.
    PaintTaskImageAndText(pDC, pTask, pImages, bHot, VrxPNoColor, VrxPGlobals().colorSelection, FALSE);
}

// The override exists to pass over the XP look's own scroll button; the base look draws it with or
// without a theme.
void CVrxPWinXPVisualManager::PaintTasksPaneScrollButton(CDC* pDC, CRect* pRect, int nExtendUp, int nGlyph, BOOL bHot)
{
    CVrxPVisualManager::PaintTasksPaneScrollButton(pDC, pRect, nExtendUp, nGlyph, bHot);
}

void CVrxPWinXPVisualManager::PaintPlusMinusBox(CDC* pDC, CRect rect, BOOL bExpanded, COLORREF colorFrame)
{
    if (!PaintThemePlusMinusBox(pDC, rect, bExpanded))
        CVrxPVisualManager::PaintPlusMinusBox(pDC, rect, bExpanded, colorFrame);
}

void CVrxPWinXPVisualManager::PaintCalendarBorder(CWnd* pWnd)
{
    if (!PaintThemeCalendarBorder(pWnd))
        CVrxPVisualManagerXP::PaintCalendarBorder(pWnd);
}

void CVrxPWinXPVisualManager::QueryCalendarPalette(CVrxPCalendarBar* pCalendar, CVrxPCalendarPalette* pPalette)
{
    CVrxPVisualManagerXP::QueryCalendarPalette(pCalendar, pPalette);
    const CVrxPGlobals& globals = VrxPGlobals();
    // The theme's header colours go in as a pair or not at all, so text and ground stay matched.
    // Displays of 8 bits or fewer and high contrast keep the XP look's palette set just above.
    if (globals.bitsPerPixel > 8 && !globals.highContrastBlack && !globals.highContrastWhite &&
        taskGroupBackColor != VrxPNoColor && taskGroupTextColor != VrxPNoColor)
    {
        pPalette->headerBack = taskGroupBackColor;
        pPalette->headerText = taskGroupTextColor;
    }
}

void CVrxPWinXPVisualManager::PaintCheckBox(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed,
                                            BOOL bEnabled)
{
    // The theme's method takes the same values in another order: highlighted, state, enabled,
    // pressed.
    if (!PaintThemeCheckBox(pDC, rect, bHighlighted, nState, bEnabled, bPressed))
        CVrxPVisualManager::PaintCheckBox(pDC, rect, nState, bHighlighted, bPressed, bEnabled);
}

BOOL CVrxPWinXPVisualManager::PaintCalculatorButton(CDC* pDC, CRect rect, CWnd* pButton, int nState, int nKind,
                                                    CVrxPCalculator* pCalculator)
{
    if (PaintPart(themeButton, pDC, kButtonPush, PushStateOf(nState), rect))
        return TRUE;
    return CVrxPVisualManagerXP::PaintCalculatorButton(pDC, rect, pButton, nState, nKind, pCalculator);
}

BOOL CVrxPWinXPVisualManager::PaintBrowseButton(CDC* pDC, CRect rect, CVrxPEditBrowseCtrl* pEdit, int nState,
                                                COLORREF* pText)
{
    if (!IsOpen(themeButton))
        return CVrxPVisualManagerXP::PaintBrowseButton(pDC, rect, pEdit, nState, pText);
    // The window colour goes down first to show wherever the theme's button leaves pixels
    // uncovered. The text colour behind pText is left as it came.
    pDC->FillRect(&rect, &VrxPGlobals().brushWindow);
    PaintPart(themeButton, pDC, kButtonPush, PushStateOf(nState), rect);
    return TRUE;
}

void CVrxPWinXPVisualManager::PaintSpinButton(CDC* pDC, CRect rect, UINT nStateFlags, BOOL bHorizontal,
                                              CVrxPSpinButtonCtrl* pSpin)
{
    if (!IsOpen(themeSpin))
    {
        CVrxPVisualManagerXP::PaintSpinButton(pDC, rect, nStateFlags, bHorizontal, pSpin);
        return;
    }
    // Bit 0x01 is pressed and 0x04 hot for the up half, 0x02 and 0x08 the same for the down half,
    // and 0x10 disables both. Disabled wins over pressed, and pressed over hot.
    auto stateOf = [nStateFlags](UINT nPressedBit, UINT nHotBit) {
        if (nStateFlags & 0x10)
            return kStateDisabled;
        if (nStateFlags & nPressedBit)
            return kStatePressed;
        return (nStateFlags & nHotBit) ? kStateHot : kStateNormal;
    };
    if (!bHorizontal)
    {
        // The up half stops one row short of the middle, leaving a gap. From 0 to 20 the middle is
        // 10, so up fills rows 0 to 8, down fills 10 to 19, and row 9 stays as it was.
        const int m = (rect.top + rect.bottom) / 2;
        PaintPart(themeSpin, pDC, kSpinUp, stateOf(0x01, 0x04), CRect(rect.left, rect.top, rect.right, m - 1));
        PaintPart(themeSpin, pDC, kSpinDown, stateOf(0x02, 0x08), CRect(rect.left, m, rect.right, rect.bottom));
        return;
    }
    // Side by side: the theme's horizontal "up" part points right, its
    // "down" part left; stacked, each showed as a flat bar.
    const int m = (rect.left + rect.right) / 2;
    // The up bits belong to the right half here. In a width of 30 the right half is 15 to 30 and
    // the left 0 to 14, with column 14 left between them.
    PaintPart(themeSpin, pDC, kSpinUpHorz, stateOf(0x01, 0x04), CRect(m, rect.top, rect.right, rect.bottom));
    PaintPart(themeSpin, pDC, kSpinDownHorz, stateOf(0x02, 0x08), CRect(rect.left, rect.top, m - 1, rect.bottom));
}

BOOL CVrxPWinXPVisualManager::PaintToolItemFace(CDC* pDC, CRect rect, CVrxPToolBoxButton* pItem)
{
    if (!IsOpen(themeToolbar))
        return CVrxPVisualManager::PaintToolItemFace(pDC, rect, pItem);
    // Checked plus hot is state 5 + 1 = 6, the hot checked state. An item neither checked nor hot
    // gets no part, yet the result is still TRUE.
    if (pItem->checked)
        PaintPart(themeToolbar, pDC, kToolbarButton, kStateChecked + (pItem->highlighted ? 1 : 0), rect);
    else if (pItem->highlighted)
        PaintPart(themeToolbar, pDC, kToolbarButton, kStateHot, rect);
    return TRUE;
}

BOOL CVrxPWinXPVisualManager::PaintToolItemBorder(CDC* pDC, CRect* pRect, CVrxPToolBoxButton* pItem, int nIgnored)
{
    // The toolbar part drawn as the item's face carries its own edge, so no border is added.
    if (IsOpen(themeToolbar))
        return TRUE;
    return CVrxPVisualManager::PaintToolItemBorder(pDC, pRect, pItem, nIgnored);
}

BOOL CVrxPWinXPVisualManager::PaintGridHeaderItem(CVrxPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    // PaintPart stands last in the condition, so nothing of the theme is drawn when the colour
    // tests fail. Under the theme a pressed item looks like any other.
    if (globals.bitsPerPixel > 8 && !globals.highContrastBlack && !globals.highContrastWhite &&
        PaintPart(themeHeader, pDC, kHeaderItem, kStateNormal, rect))
        return TRUE;
    return CVrxPVisualManager::PaintGridHeaderItem(pGrid, pDC, rect, bPressed);
}
