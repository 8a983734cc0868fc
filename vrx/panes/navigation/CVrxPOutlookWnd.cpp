/*
 * Shows one page at a time together with a stack of page buttons. ArrangeTabs is the centre:
 * resizing, activation, scroll buttons, splitter drags and stack commands change some state and
 * then call it, and painting and hit testing read the rectangles it leaves. In the classic look
 * the page opens between its own button and those after it. In the 2003 look a caption, the page,
 * a splitter, the buttons and an icon row follow from top to bottom, and pages without room for a
 * button go to that row.
 */
#include "panes/navigation/CVrxPOutlookWnd.h"

#include "app/CCmdUI.h"
#include "docking/panes/CVrxPDockingCBWrapper.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMemoryDC.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/VrxPMakeWindowClass.h"
#include "frames/CFrameWnd.h"
#include "frames/CView.h"
#include "gdi/CClientDC.h"
#include "gdi/CDC.h"
#include "gdi/CPaintDC.h"
#include "gdi/CPen.h"
#include "panes/navigation/CVrxPOutlookBar.h"
#include "panes/navigation/CVrxPOutlookBarPane.h"
#include "panes/navigation/CVrxPOutlookButton.h"
#include "panes/navigation/CVrxPPageOrderDialog.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

IMPLEMENT_DYNCREATE(CVrxPOutlookWnd, CVrxPBaseTabWnd)

BEGIN_MESSAGE_MAP(CVrxPOutlookWnd, CVrxPBaseTabWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_CANCELMODE()
    ON_COMMAND_RANGE(CVrxPOutlookWnd::idShowMoreButtons, CVrxPOutlookWnd::idNavigationOptions, OnCustomizeCommand)
    ON_UPDATE_COMMAND_UI_RANGE(CVrxPOutlookWnd::idShowMoreButtons, CVrxPOutlookWnd::idShowFewerButtons,
                               OnUpdateStackCommand)
    ON_COMMAND_RANGE(CVrxPOutlookBarToolBar::firstPageCommand, CVrxPOutlookBarToolBar::lastPageCommand,
                     OnPageIconCommand)
END_MESSAGE_MAP()

namespace
{
// The tab windows' vertical text margin.
constexpr int captionTextMargin = 4;
constexpr int gripperWidth = 11;
} // namespace

CVrxPOutlookWnd::CVrxPOutlookWnd()
{
    AllowDragReorder = FALSE;
    m_bStackedPages = TRUE;
    for (CVrxPPageScrollButton* pButton : {&upperScroll, &lowerScroll})
    {
        pButton->borderStyle = 2;
        pButton->drawFocus = FALSE;
    }
}

BOOL CVrxPOutlookWnd::Create(const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    const CString className = VrxPMakeWindowClass("VrxPOutlookWnd");
    if (!CWnd::Create(className, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, pParentWnd, nID))
        return FALSE;
    // ArrangeTabs places nothing while the tab height is 0, so the height is worked out as soon as
    // the window exists.
    RecalcTabHeight();
    return TRUE;
}

CVrxPOutlookBar* CVrxPOutlookWnd::OutlookBar() const
{
    // Any other parent gives null, which IsIn2003Mode takes as the classic look.
    return dynamic_cast<CVrxPOutlookBar*>(GetParent());
}

BOOL CVrxPOutlookWnd::IsIn2003Mode() const
{
    const CVrxPOutlookBar* pBar = OutlookBar();
    return pBar != nullptr && pBar->Mode2003;
}

void CVrxPOutlookWnd::RecalcTabHeight()
{
    CVrxPBaseTabWnd::RecalcTabHeight();
}

int CVrxPOutlookWnd::IconRowHeight() const
{
    if (!IsIn2003Mode())
        return 0;
    // 16 pixel images give a row of 28. The icon buttons are 30 high and start at -1, so their
    // first and last pixel lines fall outside it.
    return (imageSize.cy == 0 ? 16 : imageSize.cy) + 12;
}

// Works out all rectangles from the client area, moves the page windows and then the icon row. It
// starts afresh on each call, so rectangles shifted in between, as SlidePages does, leave no
// trace.
void CVrxPOutlookWnd::ArrangeTabs()
{
    const int H = TabAreaHeight();
    if (GetSafeHwnd() == NULL || H == 0)
        return;
    const BOOL b2003 = IsIn2003Mode();
    const int V = CountVisibleTabs();
    const int T = IconRowHeight();

    // A scroll button being held is told to let go before it may be moved away from under the
    // pointer.
    for (CVrxPPageScrollButton* pButton : {&upperScroll, &lowerScroll})
        if (pButton->GetSafeHwnd() != NULL)
            pButton->SendMessage(WM_CANCELMODE);
    const BOOL bScrollButtons = !b2003 && scrollButtonsShown;

    CRect R;
    GetClientRect(&R);
    R.DeflateRect(borderWidth + 1, borderWidth + 1);
    pageRect = R;
    iconRowRect.SetRectEmpty();
    int y = R.top;
    if (b2003)
    {
        // A negative count, or one left over from when there were more pages, means all visible
        // pages.
        if (shownButtons < 0 || shownButtons > V)
            shownButtons = V;
        // About half the height stays with the page. With a height of 400, buttons of 25 and a row
        // of 28, (400 - 25 - 28) / 50 gives at most 6 buttons.
        maxShownButtons = std::min(std::max(static_cast<int>((R.bottom - H - R.top - T) / (2 * H)), 0), V);
        // shownButtons itself is not cut to the maximum, so the wished-for count returns when the
        // window grows.
        const int n = std::min(maxShownButtons, shownButtons);
        captionRect = CRect(R.left, R.top + 3, R.right, R.top + 2 * captionTextMargin + VrxPGlobals().textHeight);
        splitterRect = CRect(R.left, R.bottom - (H * n + T) - splitterHeight, R.right, R.bottom - (H * n + T));
        pageRect.top = captionRect.bottom;
        pageRect.bottom = splitterRect.top;
        y = splitterRect.bottom;
        iconRowRect = CRect(R.left, R.bottom - T, R.right, R.bottom);
    }
    else
    {
        captionRect.SetRectEmpty();
        splitterRect.SetRectEmpty();
        if (V > 1 || !HidesSingleTab())
            pageRect.DeflateRect(0, 1);
    }

    if (V > 1 || !HidesSingleTab())
    {
        for (int i = 0; i < CountTabs(); i++)
        {
            Tab& tab = tabs[static_cast<size_t>(i)];
            tab.rect = CRect(R.left, y, R.right + 1, y + H);
            // The stack was sized for n buttons, so the next one would begin exactly at the icon
            // row. In the example above the stack starts at 222 and the seventh button at 372,
            // which is 400 - 28. The empty rectangle is the sign by which RebuildPageIconBar picks
            // its pages.
            if (b2003 && tab.rect.top >= R.bottom - T)
                tab.rect.SetRectEmpty();
            if (!tab.visible)
            {
                // A hidden page leaves y alone, so the stack closes up over it.
                tab.rect.SetRectEmpty();
                continue;
            }
            if (bScrollButtons && (i == activeTab || i == activeTab + 1))
            {
                // Each scroll button takes a square of the tab height from the right end of a page
                // button: the upper one from the active page's, the lower one from the next.
                tab.rect.right -= H;
                PlaceScrollButton(i == activeTab ? upperScroll : lowerScroll, tab.rect.right, tab.rect.top, H);
            }
            if (!b2003 && i == activeTab)
            {
                // The page takes what lies between the active button and the buttons after it.
                // With a height of 400, buttons of 25 and the first of four pages active, the page
                // runs from 25 to 325 and the next button starts at 326. The free pixel is for the
                // line OnPaint draws.
                pageRect.top = tab.rect.bottom;
                int nAfter = 0;
                for (int j = i + 1; j < CountTabs(); j++)
                    nAfter += tabs[static_cast<size_t>(j)].visible ? 1 : 0;
                pageRect.bottom = R.bottom - H * nAfter;
                y = R.bottom - H * nAfter + 1;
            }
            else
            {
                y += H;
            }
        }
    }
    else
    {
        for (Tab& tab : tabs)
            tab.rect.SetRectEmpty();
    }

    // With the last page active the lower button has no page button to
    // sit on: it takes the page's bottom right corner.
    if (bScrollButtons && activeTab >= 0 && activeTab == V - 1)
    {
        pageRect.bottom -= H;
        PlaceScrollButton(lowerScroll, R.right - H + 1, R.bottom - H + 1, H);
    }

    // The windows of inactive pages are sized as well, not just the active one.
    for (int i = 0; i < CountTabs(); i++)
    {
        Tab& tab = tabs[static_cast<size_t>(i)];
        if (!tab.visible || tab.window == nullptr || tab.window->GetSafeHwnd() == NULL)
            continue;
        // A button pane moved by a command only lays its buttons out again.
        CVrxPOutlookBarPane* pPane = dynamic_cast<CVrxPDockingCBWrapper*>(tab.window) != nullptr
                                         ? dynamic_cast<CVrxPOutlookBarPane*>(TabContentAt(i))
                                         : nullptr;
        // Set before the move, since SetWindowPos sends the size message before it returns and the
        // pane may need the limit then.
        if (pPane != nullptr)
            pPane->maxStretchLength = pageRect.Height();
        const BOOL bLayoutOnly = pPane != nullptr && layoutFromCommand;
        if (bLayoutOnly)
            pPane->layoutOnlyResize = TRUE;
        tab.window->SetWindowPos(nullptr, pageRect.left, pageRect.top, pageRect.Width(), pageRect.Height(),
                                 SWP_NOZORDER | SWP_NOACTIVATE);
        // The flag covers just the one SetWindowPos call, so later size changes are handled in
        // full.
        if (bLayoutOnly)
            pPane->layoutOnlyResize = FALSE;
    }

    if (!b2003 && pageIcons.GetSafeHwnd() != NULL)
        pageIcons.ShowWindow(SW_HIDE);
    // With no page to show the window hides itself, and the parent repaints the area it covered.
    if (!b2003 && V == 0)
    {
        ShowWindow(SW_HIDE);
        for (CVrxPPageScrollButton* pButton : {&upperScroll, &lowerScroll})
            if (pButton->GetSafeHwnd() != NULL)
                pButton->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        if (CWnd* pParent = GetParent())
            pParent->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return;
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    if (b2003 && pageIcons.GetSafeHwnd() != NULL)
    {
        // The row gets its size before the rebuild, because the number of icons that fit is taken
        // from its client width.
        pageIcons.SetWindowPos(nullptr, iconRowRect.left, iconRowRect.top, iconRowRect.Width(), iconRowRect.Height(),
                               SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        pageIcons.RebuildPageIconBar();
    }
}

BOOL CVrxPOutlookWnd::ActivateTab(int nIndex)
{
    if (!IsValidIndex(nIndex))
        return FALSE;
    // Choosing the active page again succeeds without layout, notification or change of focus.
    if (nIndex == activeTab)
        return TRUE;
    const int nOld = activeTab;
    const BOOL bHadActive = nOld >= 0;
    CVrxPOutlookBar* pOutlookBar = OutlookBar();
    CWnd* pOld = ActiveTabWindow();
    // Only a click on a page button slides the pages.
    const BOOL bAnimate = AnimatePageSwitch && highlightedTab == stackedPressTab && highlightedTab != -1 &&
                          !IsIn2003Mode() && (pOutlookBar == nullptr || pOutlookBar->AllowsPageActivation(nIndex)) &&
                          !::GetSystemMetrics(SM_REMOTESESSION) && pOld != nullptr && pOld->GetSafeHwnd() != NULL;
    // The old index, the old window and the choice to slide had to be taken above, as this call
    // replaces the active page.
    if (!CVrxPBaseTabWnd::ActivateTab(nIndex))
        return FALSE;
    CWnd* pNew = ActiveTabWindow();
    if (pNew == nullptr || pNew->GetSafeHwnd() == NULL)
        return FALSE;
    if (bAnimate && pOld != pNew)
    {
        SlidePages(nOld, nIndex, *pOld, *pNew);
    }
    else
    {
        ArrangeTabs();
        pNew->BringWindowToTop();
        // The page gets a size change every time it is shown.
        pNew->SetWindowPos(nullptr, 0, 0, pageRect.Width() + 1, pageRect.Height(),
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Back to the true width. Two different widths are needed because SetWindowPos sends no
        // size message for an unchanged size.
        pNew->SetWindowPos(nullptr, 0, 0, pageRect.Width(), pageRect.Height(),
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (CVrxPOutlookBar* pBar = OutlookBar())
    {
        pBar->OnPageActivated(nIndex);
        if (pBar->GetCaptionFollowsActiveTab())
        {
            pBar->SetWindowText(tabs[static_cast<size_t>(nIndex)].label);
            pBar->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
        }
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // The first page ever activated does not take the focus. Later a view is made active through
    // its frame, and another window gets the focus directly.
    if (bHadActive)
    {
        CView* pView = dynamic_cast<CView*>(pNew);
        CFrameWnd* pFrame = pView != nullptr ? pView->GetParentFrame() : nullptr;
        if (pFrame != nullptr)
            pFrame->SetActiveView(pView);
        else
            pNew->SetFocus();
    }
    return TRUE;
}

// Shared by all outlook page windows, and off until the program turns it on.
BOOL CVrxPOutlookWnd::AnimatePageSwitch = FALSE;

// The old page shrinks away step by step while the page buttons between the
// two pages slide over to their new stack; the new page shows at the end.
void CVrxPOutlookWnd::SlidePages(int nOld, int nNew, CWnd& oldPage, CWnd& newPage)
{
    // Going to an earlier page moves the buttons in between down, going to a later one moves them
    // up.
    const int nStep = nNew < nOld ? pageSlideStep : -pageSlideStep;
    CRect rectOld;
    oldPage.GetWindowRect(&rectOld);
    ScreenToClient(&rectOld);
    // Whole steps only: a page 203 high with a step of 8 takes 25 steps, and the ArrangeTabs call
    // at the end settles the other 3 pixels.
    const int nSteps = std::abs(rectOld.Height() / nStep);
    newPage.ShowWindow(SW_HIDE);
    oldPage.ShowWindow(SW_SHOWNOACTIVATE);
    const BOOL bScrollButtons = scrollButtonsShown;
    // Remembered because ShowScrollButtons sets both states anew when the buttons return.
    const BOOL bUpperEnabled = upperScroll.IsWindowEnabled();
    const BOOL bLowerEnabled = lowerScroll.IsWindowEnabled();
    if (bScrollButtons)
    {
        // Hidden directly, which leaves scrollButtonsShown set. ShowScrollButtons therefore sees
        // no change later and starts no layout of its own.
        upperScroll.ShowWindow(SW_HIDE);
        lowerScroll.ShowWindow(SW_HIDE);
    }
    const int nLow = std::min(nOld, nNew);
    const int nHigh = std::max(nOld, nNew);
    // The strip is the band that the moving buttons uncover in one step: at the top of the first
    // of them when they go down, at the bottom of the last when they go up. It travels with them.
    CRect strip = nNew < nOld ? tabs[static_cast<size_t>(nNew + 1)].rect : tabs[static_cast<size_t>(nNew)].rect;
    if (nNew < nOld)
        strip.bottom = strip.top + pageSlideStep;
    else
        strip.top = strip.bottom - pageSlideStep;
    // With this style on, the buttons could not be painted over areas that child windows cover.
    ModifyStyle(WS_CLIPCHILDREN, 0);
    {
        CClientDC dc(this);
        CFont* pOldFont = dc.SelectObject(PageFont());
        dc.SetBkMode(TRANSPARENT);
        // No button is drawn pressed during the slide; the press is put back afterwards.
        const int nPressed = stackedPressTab;
        stackedPressTab = -1;
        // No messages are handled in this loop, so the window stands still for the number of steps
        // times the delay.
        for (int i = 0; i < nSteps; i++)
        {
            if (nStep > 0)
                rectOld.top += nStep;
            else
                rectOld.bottom += nStep;
            oldPage.SetWindowPos(nullptr, rectOld.left, rectOld.top, rectOld.Width(), std::max(0, rectOld.Height()),
                                 SWP_NOZORDER | SWP_NOACTIVATE);
            // Between pages 1 and 3, in either direction, the buttons of 2 and 3 move, while that
            // of page 1 keeps its place.
            for (int j = nLow + 1; j <= nHigh; j++)
            {
                tabs[static_cast<size_t>(j)].rect.OffsetRect(0, nStep);
                DrawPageButton(dc, j);
            }
            dc.FillRect(&strip, &VrxPGlobals().brushBarFace);
            strip.OffsetRect(0, nStep);
            ::Sleep(pageSlideDelay);
        }
        stackedPressTab = nPressed;
        dc.SelectObject(pOldFont);
    }
    ModifyStyle(0, WS_CLIPCHILDREN);
    if (bScrollButtons)
        ShowScrollButtons(TRUE, bUpperEnabled, bLowerEnabled);
    oldPage.ShowWindow(SW_HIDE);
    ArrangeTabs();
    // Only makes the page visible, without drawing; it is painted once it is on top.
    newPage.SetWindowPos(nullptr, 0, 0, 0, 0,
                         SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    newPage.BringWindowToTop();
    newPage.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

void CVrxPOutlookWnd::RelayoutFromCommand()
{
    // ArrangeTabs reads the flag and passes it on to the button panes, so it must be set for this
    // one call only.
    layoutFromCommand = TRUE;
    ArrangeTabs();
    layoutFromCommand = FALSE;
}

void CVrxPOutlookWnd::GrowButtonStack()
{
    if (!CanGrowButtonStack())
        return;
    shownButtons++;
    RelayoutFromCommand();
}

void CVrxPOutlookWnd::ShrinkButtonStack()
{
    if (!CanShrinkButtonStack())
        return;
    shownButtons--;
    RelayoutFromCommand();
}

// Joins buttons that touch, starting from the first, into the upper area; the first one that does
// not touch begins the lower. Buttons at 0 to 25, 25 to 50, 326 to 351 and 351 to 376 give 0 to 50
// and 326 to 376.
void CVrxPOutlookWnd::GetTabAreaRects(CRect& rectUpper, CRect& rectLower) const
{
    rectUpper.SetRectEmpty();
    rectLower.SetRectEmpty();
    for (int i = 0; i < CountTabs(); i++)
    {
        const CRect& rect = tabs[static_cast<size_t>(i)].rect;
        if (i == 0)
            rectUpper = rect;
        else if (rect.top == rectUpper.bottom)
            rectUpper.bottom += rect.Height();
        else if (rectLower.IsRectNull())
            rectLower = rect;
        else
            rectLower.bottom += rect.Height();
    }
}

BOOL CVrxPOutlookWnd::IsPtInTabArea(CPoint point) const
{
    CRect rectUpper;
    CRect rectLower;
    GetTabAreaRects(rectUpper, rectLower);
    return rectUpper.PtInRect(point) || rectLower.PtInRect(point);
}

BOOL CVrxPOutlookWnd::IsTabDetachable(int nIndex) const
{
    // In the 2003 look no page can be detached, whatever its own setting says.
    return !IsIn2003Mode() && IsValidIndex(nIndex) && TabAt(nIndex)->detachable;
}

CFont* CVrxPOutlookWnd::PageFont() const
{
    const CVrxPOutlookBar* pBar = OutlookBar();
    if (pBar != nullptr && pBar->PageFont != nullptr)
        return pBar->PageFont;
    return &VrxPGlobals().fontRegular;
}

void CVrxPOutlookWnd::DrawPageButton(CDC& dc, int nIndex)
{
    const Tab& tab = tabs[static_cast<size_t>(nIndex)];
    // A hidden page or one in the icon row has no button to draw.
    if (tab.rect.IsRectEmpty())
        return;
    const BOOL b2003 = IsIn2003Mode();
    CRect rect = tab.rect;
    BOOL bHot = nIndex == highlightedTab;
    BOOL bPressed = nIndex == stackedPressTab;
    // In the 2003 look the active page always appears highlighted, and pressed as well while the
    // pointer is on it.
    if (b2003 && nIndex == activeTab)
    {
        bPressed = bHot;
        bHot = TRUE;
    }
    COLORREF textColor = VrxPGlobals().colorButtonText;
    // The look may replace the text colour through the pointer, so the label is drawn afterwards
    // with what it left there.
    CVrxPVisualManager::Instance()->PaintPushButtonFace(&dc, &rect, bHot, bPressed, &textColor);
    CVrxPVisualManager::Instance()->PaintPushButtonFrame(&dc, &rect, bHot, bPressed);

    const BOOL bHasImage = tab.image >= 0 || tab.icon != NULL;
    const int nImageWidth = bHasImage ? imageSize.cx : 0;
    // An image that does not fit the width is left out rather than cut. An icon of the page's own
    // goes before one from the image list.
    if (bHasImage && rect.Width() >= 4 + nImageWidth)
    {
        const int nTop = rect.top + (rect.Height() - imageSize.cy) / 2;
        if (tab.icon != NULL)
            dc.DrawState(CPoint(rect.left + 4, nTop), imageSize, tab.icon, DST_ICON | DSS_NORMAL,
                         static_cast<HBRUSH>(NULL));
        else if (CImageList* pImages = TabImageList())
            pImages->Draw(&dc, tab.image, CPoint(rect.left + 4, nTop), ILD_TRANSPARENT);
    }
    dc.SetTextColor(textColor);
    CRect rectLabel = rect;
    const BOOL bGripper = !b2003 && tab.detachable;
    // The label gives up 11 pixels at the right, so that it cannot run under the gripper drawn
    // there.
    if (bGripper)
        rectLabel.right -= gripperWidth;
    rectLabel.left += nImageWidth + 8;
    UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
    if (b2003 || pageTextAlign == TA_LEFT)
        nFormat |= DT_LEFT;
    else if (pageTextAlign == TA_RIGHT)
        nFormat |= DT_RIGHT;
    else
        nFormat |= DT_CENTER;
    CString label = tab.label;
    dc.DrawText(label, &rectLabel, nFormat);
    if (bGripper)
    {
        CRect rectGripper(rectLabel.right, rect.top, rect.right, rect.bottom);
        rectGripper.DeflateRect(4, 2);
        CVrxPVisualManager::Instance()->PaintBarGripper(&dc, rectGripper, TRUE, nullptr);
    }
}

int CVrxPOutlookWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVrxPBaseTabWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const struct
    {
        CVrxPPageScrollButton* button;
        int glyph;
    } scrollButtons[] = {{&upperScroll, upperScrollGlyph}, {&lowerScroll, lowerScrollGlyph}};
    for (const auto& entry : scrollButtons)
    {
        // Both buttons are made with the same id, so OnCommand tells them apart by window handle.
        // Returning -1 makes the creation of the whole window fail.
        if (!entry.button->Create("", WS_CHILD, CRect(0, 0, 0, 0), this, static_cast<UINT>(-1)))
            return -1;
        entry.button->UseMenuGlyph(entry.glyph);
        entry.button->SetRepeatDelay(scrollRepeatDelay);
    }
    if (!pageIcons.Create(this))
        return -1;
    // The row is created visible; ArrangeTabs shows it again in the 2003 look only.
    pageIcons.ShowWindow(SW_HIDE);
    return 0;
}

void CVrxPOutlookWnd::PlaceScrollButton(CVrxPPageScrollButton& button, int x, int y, int nSize)
{
    if (button.GetSafeHwnd() != NULL)
        button.SetWindowPos(nullptr, x, y, nSize, nSize, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CVrxPOutlookWnd::ShowScrollButtons(BOOL bShow, BOOL bEnableUpper, BOOL bEnableLower)
{
    if (upperScroll.GetSafeHwnd() == NULL || lowerScroll.GetSafeHwnd() == NULL)
        return;
    if (IsIn2003Mode())
        bShow = FALSE;
    // Compared after the 2003 look has had its say, so asking for the buttons there causes no
    // layout.
    const BOOL bChanged = bShow != scrollButtonsShown;
    scrollButtonsShown = bShow;
    const struct
    {
        CVrxPPageScrollButton* button;
        int glyph;
        BOOL enabled;
    } buttons[] = {{&upperScroll, upperScrollGlyph, bShow && bEnableUpper},
                   {&lowerScroll, lowerScrollGlyph, bShow && bEnableLower}};
    for (const auto& entry : buttons)
    {
        entry.button->EnableWindow(entry.enabled);
        entry.button->UseMenuGlyph(entry.glyph, entry.enabled ? CVrxPMenuGlyphs::black : CVrxPMenuGlyphs::grey);
        entry.button->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
        entry.button->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    }
    // Appearing or vanishing buttons change the width of page buttons; a mere change of enabling
    // does not.
    if (bChanged)
        ArrangeTabs();
}

BOOL CVrxPOutlookWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const HWND hFrom = reinterpret_cast<HWND>(lParam);
    CVrxPOutlookBar* pBar = OutlookBar();
    if (pBar != nullptr && hFrom != NULL && (hFrom == upperScroll.GetSafeHwnd() || hFrom == lowerScroll.GetSafeHwnd()))
    {
        // Scrolling may run code that destroys this window, so the handle is copied and tested
        // before a member is used again.
        const HWND hWnd = m_hWnd;
        pBar->OnScrollButton(hFrom == upperScroll.GetSafeHwnd() ? 0 : 1);
        // A button that scrolled as far as it goes gives the focus back.
        if (::IsWindow(hWnd) && ::IsWindow(hFrom) && !::IsWindowEnabled(hFrom))
            SetFocus();
        return TRUE;
    }
    return CVrxPBaseTabWnd::OnCommand(wParam, lParam);
}

void CVrxPOutlookWnd::OnSize(UINT nType, int cx, int cy)
{
    CVrxPBaseTabWnd::OnSize(nType, cx, cy);
    ArrangeTabs();
}

void CVrxPOutlookWnd::OnPaint()
{
    CPaintDC paintDC(this);
    // Declared after paintDC and therefore destroyed before it, while the paint context still
    // exists.
    CVrxPMemoryDC memory(paintDC, this);
    CDC& dc = memory.GetDC();
    CVrxPGlobals& globals = VrxPGlobals();
    CRect rect;
    GetClientRect(&rect);
    dc.FillRect(&rect, &globals.brushFace);
    rect.DeflateRect(borderWidth, borderWidth);
    dc.Draw3dRect(&rect, globals.colorShade, globals.colorShade);
    CPen pen(PS_SOLID, 1, globals.colorShade);
    CPen* pOldPen = dc.SelectObject(&pen);
    dc.MoveTo(pageRect.left - 1, pageRect.bottom);
    dc.LineTo(pageRect.right + 1, pageRect.bottom);
    // The pen must be out of the context before it is destroyed, and it goes before the context
    // does.
    dc.SelectObject(pOldPen);

    CFont* pOldFont = dc.SelectObject(PageFont());
    dc.SetBkMode(TRANSPARENT);
    // The same test as in ArrangeTabs, which empties the rectangles when a lone page shows no
    // button.
    if (CountVisibleTabs() > 1 || !HidesSingleTab())
        for (int i = 0; i < CountTabs(); i++)
            DrawPageButton(dc, i);
    if (!captionRect.IsRectEmpty())
    {
        // The strip reaches up past the 3 pixels above the caption and so paints over the top
        // border line drawn earlier.
        CRect rectStrip(captionRect.left, captionRect.top - 5, captionRect.right + 1, captionRect.top);
        dc.FillRect(&rectStrip, &globals.brushFace);
        COLORREF textColor = globals.colorButtonText;
        CVrxPVisualManager::Instance()->PaintOutlookPageCaption(&dc, captionRect, &textColor);
        dc.SetTextColor(textColor);
        CString label;
        if (TabLabelAt(activeTab, label))
        {
            CRect rectText = captionRect;
            rectText.DeflateRect(4, 0);
            dc.DrawText(label, &rectText, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
        }
    }
    if (!splitterRect.IsRectEmpty())
        CVrxPVisualManager::Instance()->PaintOutlookPageButton(&dc, splitterRect);
    if (!iconRowRect.IsRectEmpty())
        CVrxPVisualManager::Instance()->PaintBarBackground(&dc, this, iconRowRect, iconRowRect, FALSE);
    // Under the last page the lower scroll button stands on its own.
    if (!IsIn2003Mode() && scrollButtonsShown && activeTab >= 0 && activeTab == CountTabs() - 1)
    {
        CRect rectStrip = rect;
        rectStrip.top = rectStrip.bottom - TabAreaHeight();
        dc.FillRect(&rectStrip, &globals.brushFace);
    }
    dc.SelectObject(pOldFont);
}

BOOL CVrxPOutlookWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // The splitter rectangle is empty in the classic look, so this cannot match there.
    if (splitterRect.PtInRect(point))
    {
        ::SetCursor(::LoadCursor(NULL, IDC_SIZENS));
        return TRUE;
    }
    if (TabIndexFromPoint(point) >= 0 && VrxPGlobals().cursorHand != NULL)
    {
        ::SetCursor(VrxPGlobals().cursorHand);
        return TRUE;
    }
    return CVrxPBaseTabWnd::OnSetCursor(pWnd, nHitTest, message);
}

// Page buttons are push buttons: the page changes on release over the
// button that was pressed.
DROPEFFECT CVrxPOutlookWnd::HandleDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    // The button is built from the dragged data just to learn its class, and is freed on return.
    const std::unique_ptr<CVrxPToolbarButton> pButton(CVrxPToolbarButton::CreateFromDataObject(pDataObject));
    const int nPage = TabIndexFromPoint(point);
    if (dynamic_cast<CVrxPOutlookButton*>(pButton.get()) == nullptr || nPage < 0)
        return DROPEFFECT_NONE;
    // Hovering over a page button opens its page, so a button can be dropped on a page that was
    // not showing.
    if (nPage != activeTab)
        ActivateTab(nPage);
    return (dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

void CVrxPOutlookWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (IsIn2003Mode() && splitterRect.PtInRect(point))
    {
        splitterDrag = TRUE;
        // Capture keeps the mouse moves coming when the pointer leaves the window during the drag.
        SetCapture();
        return;
    }
    CVrxPBaseTabWnd::OnLButtonDown(nFlags, point);
}

// A quick second click on a page button is a second press (a click off the
// button that took back the first must not be lost), unless it renames the
// active page.
void CVrxPOutlookWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (IsRenameEnabled() && TabIndexFromPoint(point) == activeTab)
        CVrxPBaseTabWnd::OnLButtonDblClk(nFlags, point);
    else
        OnLButtonDown(nFlags, point);
}

void CVrxPOutlookWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!splitterDrag)
    {
        CVrxPBaseTabWnd::OnMouseMove(nFlags, point);
        return;
    }
    const int H = TabAreaHeight();
    if (H == 0 || shownButtons == -1)
        return;
    // Counts whole button heights, upwards as positive. With buttons of 25 and the splitter at
    // 222, a pointer at 195 gives 27 / 25 = 1 more button, and anything under 25 pixels either way
    // gives none.
    const int d = (splitterRect.top - point.y) / H;
    if (d == 0)
        return;
    const int nCount = std::clamp(shownButtons + d, 0, CountVisibleTabs());
    if (nCount == shownButtons)
        return;
    shownButtons = nCount;
    RelayoutFromCommand();
    // The splitter rectangle is already the new one. Putting the pointer on it keeps the next move
    // from counting the same distance again; the horizontal position stays.
    CPoint cursor(point.x, splitterRect.CenterPoint().y);
    ClientToScreen(&cursor);
    ::GetCursorPos(&point);
    ::SetCursorPos(point.x, cursor.y);
}

void CVrxPOutlookWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (splitterDrag)
        EndSplitterDrag();
    // The base class sees the release after a splitter drag too.
    CVrxPBaseTabWnd::OnLButtonUp(nFlags, point);
}

void CVrxPOutlookWnd::EndSplitterDrag()
{
    splitterDrag = FALSE;
    // Capture held by another window is left alone.
    if (GetCapture() == this)
        ::ReleaseCapture();
}

void CVrxPOutlookWnd::OnCancelMode()
{
    CVrxPBaseTabWnd::OnCancelMode();
    // Runs on any cancel, so a drag that is broken off does not leave splitterDrag set.
    EndSplitterDrag();
}

void CVrxPOutlookWnd::OnCustomizeCommand(UINT nID)
{
    // Any id of the mapped range other than these two opens the page order dialog.
    if (nID == idShowMoreButtons)
        GrowButtonStack();
    else if (nID == idShowFewerButtons)
        ShrinkButtonStack();
    else
        OpenPageOrderDialog();
}

void CVrxPOutlookWnd::OpenPageOrderDialog()
{
    CVrxPPageOrderDialog dialog(this);
    // The new order shows only after a layout; a cancelled dialog needs none.
    if (dialog.DoModal() == IDOK)
        RelayoutFromCommand();
}

void CVrxPOutlookWnd::OnUpdateStackCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(pCmdUI->m_nID == idShowMoreButtons ? CanGrowButtonStack() : CanShrinkButtonStack());
}

void CVrxPOutlookWnd::OnPageIconCommand(UINT nID)
{
    // Command 61957 becomes icon 2. A command with no icon behind it finds no page and changes
    // nothing.
    pageIcons.ActivatePageOfIcon(static_cast<int>(nID - CVrxPOutlookBarToolBar::firstPageCommand));
}
