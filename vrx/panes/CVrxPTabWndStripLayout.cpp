// Laying out the tab strip: its height, the tabs' rectangles in each style,
// its buttons, and the shared scroll bar with its splitter beside the tabs.

#include "panes/CVrxPTabWnd.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/VrxPMessages.h"
#include "foundation/VrxPWindowPlace.h"
#include "gdi/CClientDC.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>

namespace
{
// Width of the resize edge and of the splitter before the shared scroll bar.
const int edgeWidth = 5;
} // namespace

// A hidden strip takes no height, except in the style with the shared scroll bar, where the bar
// still needs the room.
int CVrxPTabWnd::TabAreaHeight() const
{
    return IsStripHidden() && styleCode != TabStyleFlatSharedScroll ? 0 : tabAreaHeight;
}

// Lays out the whole window from the outside in: resize edge, strip, buttons, content, tab
// windows, then scroll bar and tabs. It does nothing before the window exists.
void CVrxPTabWnd::ArrangeTabs()
{
    if (GetSafeHwnd() == NULL)
        return;
    const int h = TabAreaHeight();
    const int b = TabBorderSize();
    const BOOL bHidden = IsStripHidden();
    CRect rectClient;
    GetClientRect(&rectClient);
    m_rectResizeEdge.SetRectEmpty();
    if (m_nResizeEdge == 1)
    {
        m_rectResizeEdge = rectClient;
        m_rectResizeEdge.left = m_rectResizeEdge.right - edgeWidth;
        // Gives up one pixel more than the edge is wide. For a client 200 wide the edge covers 195
        // to 200 and the rest ends at 194.
        rectClient.right -= edgeWidth + 1;
    }
    else if (m_nResizeEdge == 2)
    {
        m_rectResizeEdge = rectClient;
        m_rectResizeEdge.top = m_rectResizeEdge.bottom - edgeWidth;
        rectClient.bottom -= edgeWidth + 1;
    }
    CRect strip = rectClient;
    strip.DeflateRect(2, 0);

    int nButtonsWidth = 0;
    if (m_bScrollButtons)
    {
        m_nButtonSize =
            CVrxPMenuGlyphs::GetImageSize().cx + CVrxPVisualManager::Instance()->QueryButtonExtraSize().cx + 4;
        // Outside the flat styles a button is two pixels larger, but is held to four less than the
        // strip's height.
        if (!m_bFlat)
            m_nButtonSize = std::min(m_nButtonSize + 2, h - 4);
        // Must count the same buttons that PositionButtons places: no close button if there is
        // none, and not the first in the order in list mode. Four buttons with both left out
        // reserve 2 * (m_nButtonSize + buttonSpacing).
        const int nShown = static_cast<int>(m_buttonOrder.size()) - (HasCloseButton ? 0 : 1) - (m_bListMode ? 1 : 0);
        nButtonsWidth = bHidden ? 0 : nShown * (m_nButtonSize + buttonSpacing);
    }

    if (m_bFlat)
    {
        // A border wider than one pixel moves the strip inward by b - 1. At the bottom, with b =
        // 3, h = 20 and a client ending at 100, the strip runs from 78 to 98.
        if (location == TabsAtTop)
            strip.top += b > 1 ? b - 1 : 0;
        else
            strip.top = rectClient.bottom - h - (b > 1 ? b - 1 : 0);
        strip.bottom = strip.top + h;
        // Flat styles have their buttons before the tabs, the others after them.
        strip.left += nButtonsWidth + 1;
        strip.right -= 1;
        // If the buttons leave no width, the strip takes the client's width less the border, as
        // though they were not there.
        if (strip.left >= strip.right)
        {
            strip.left = rectClient.left + (b < 1 ? 0 : b + 1);
            strip.right = rectClient.right - (b < 1 ? 0 : b + 1);
        }
        const BOOL bNoRoom = rectClient.Height() < h + b;
        // In a window too low for strip and border the strip gets no width and the buttons no
        // size.
        if (bNoRoom)
            strip.left = strip.right = 0;
        if (m_bScrollButtons)
            PositionButtons(rectClient.left + b + 1, strip.top + std::max(0, (h - m_nButtonSize) / 2),
                            bNoRoom ? 0 : m_nButtonSize, bHidden);
    }
    else
    {
        if (location == TabsAtTop)
        {
            strip.bottom = strip.top + h;
        }
        else
        {
            strip.top = rectClient.bottom - h;
            strip.bottom = rectClient.bottom;
        }
        if (m_bScrollButtons)
        {
            strip.right -= nButtonsWidth;
            // The previous button stands on the left in these styles, so the tabs start after it.
            if (styleCode >= TabStyleSlanted && !m_bListMode)
                strip.left += m_nButtonSize;
            PositionButtons(strip.right + 1, strip.top + std::max(0, (h - m_nButtonSize) / 2), m_nButtonSize,
                            bHidden);
        }
    }
    tabArea = strip;
    // The shared scroll bar's right end is kept apart from tabArea.right, which
    // PositionSharedScrollBar moves. Dragging the splitter measures from this fixed point.
    m_nScrollBarRight = strip.right - ::GetSystemMetrics(SM_CXVSCROLL);

    m_rectContent = rectClient;
    if (b > 0)
    {
        m_rectContent.DeflateRect(b + 1, b + 1);
        // Takes back the inset on the side of the resize edge so that the content touches it. With
        // b = 3 and the client cut to 194, the content ends at 194 - 4 + 5 = 195, where the edge
        // begins.
        if (m_nResizeEdge == 1)
            m_rectContent.right += b + 2;
        else if (m_nResizeEdge == 2)
            m_rectContent.bottom += b + 2;
    }
    // The side facing the strip is set from the strip, replacing the inset made above.
    if (location == TabsAtTop)
        m_rectContent.top = strip.bottom + b;
    else
        m_rectContent.bottom = m_bFlat ? strip.top : strip.top - b;
    // A flat strip without a border keeps a pixel of outline at the left and
    // the far side.
    if (m_bFlat && b == 0)
    {
        m_rectContent.left++;
        if (location == TabsAtTop)
            m_rectContent.bottom--;
        else
            m_rectContent.top++;
    }

    // Windows already in place are left alone: moving a hundred of them is
    // most of a layout's time.
    if (PositionTabWindows)
    {
        for (const Tab& tab : tabs)
        {
            if (!tab.visible || tab.window == nullptr || tab.window->GetSafeHwnd() == NULL)
                continue;
            CRect rectNow;
            tab.window->GetWindowRect(&rectNow);
            // The window's rectangle comes in screen coordinates and must be converted before it
            // can be compared with the content.
            ScreenToClient(&rectNow);
            if (rectNow != m_rectContent)
                tab.window->SetWindowPos(nullptr, m_rectContent.left, m_rectContent.top, m_rectContent.Width(),
                                         m_rectContent.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    // The order of these three calls matters: the scroll bar shortens tabArea, the tabs are laid
    // out in what remains, and the scroll limits need the width they came to.
    PositionSharedScrollBar();
    RecalcTabRects();
    UpdateScrollState();
    // A strip out of sight is painted whole when it comes into sight.
    if (IsWindowVisible())
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Places the buttons from x rightwards in the order of m_buttonOrder. Buttons whose window does
// not exist yet are passed over.
void CVrxPTabWnd::PositionButtons(int x, int y, int nSize, BOOL bHidden)
{
    for (ButtonKind kind : m_buttonOrder)
    {
        CVrxPTabStripButton& button = m_buttons[kind];
        if (button.GetSafeHwnd() == NULL)
            continue;
        // A button not wanted gets an empty rectangle instead of being hidden, and x stays, so the
        // next one closes the gap.
        if (bHidden || (kind == buttonClose && !HasCloseButton) || (m_bListMode && kind == m_buttonOrder.front()))
        {
            PlaceButton(button, CRect(0, 0, 0, 0));
            continue;
        }
        // This button stands before the tabs, outside the row, and so does not advance x either.
        if (kind == buttonPrevious && styleCode >= TabStyleSlanted && !m_bFlat)
        {
            PlaceButton(button, CRect(CPoint(tabArea.left - nSize - 1, y), CSize(nSize, nSize)));
            continue;
        }
        PlaceButton(button, CRect(CPoint(x, y), CSize(nSize, nSize)));
        x += nSize + buttonSpacing;
    }
}

// The strip lays its buttons out at every change of its tabs, mostly to where they stand.
void CVrxPTabWnd::PlaceButton(CWnd& button, const CRect& rect)
{
    if (!VrxPChildStandsAt(button.GetSafeHwnd(), rect))
        button.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

// LayTabRects has several early returns; calling SyncToolRects from here makes it follow each of
// them.
void CVrxPTabWnd::RecalcTabRects()
{
    LayTabRects();
    SyncToolRects();
}

HFONT CVrxPTabWnd::MeasuringFont(int nIndex) const
{
    // Flat tabs are measured for the active tab's bold label.
    if (m_bFlat)
        return static_cast<HFONT>(m_boldTabFont.GetSafeHandle());
    const CVrxPGlobals& globals = VrxPGlobals();
    // Slanted tabs are all measured in bold when the active tab is bold, so their widths do not
    // change with the selection. In the other styles only the active tab is measured so.
    const BOOL bBold = m_bBoldActiveTab && (m_bSlanted || m_bSlantedNarrow || nIndex == activeTab);
    return static_cast<HFONT>(bBold ? globals.fontBold.GetSafeHandle() : globals.fontRegular.GetSafeHandle());
}

// First gives every visible tab its natural width from left to right. Only if there are no scroll
// buttons and the tabs run past the strip does a second pass shrink them to a share of it.
void CVrxPTabWnd::LayTabRects()
{
    m_bTabsHiddenInListMode = FALSE;
    m_tabsCut.assign(tabs.size(), FALSE);
    const int nVisible = CountVisibleTabs();
    const int h = tabArea.Height();
    if (nVisible == 0 || h <= 0)
        return;
    // An empty rectangle is enough to keep the tab from being drawn, as both drawing methods skip
    // it.
    if (m_bHideSingleTab && nVisible <= 1)
    {
        for (Tab& tab : tabs)
            tab.rect.SetRectEmpty();
        return;
    }
    CClientDC dc(this);
    // No particular tab is meant by -1; this first selection serves to obtain the font to put back
    // at the end.
    HGDIOBJ hOldFont = ::SelectObject(dc.GetSafeHdc(), MeasuringFont(-1));
    // Leaves two pixels free on the side away from the content. In a strip from 0 to 24 the tabs
    // cover 2 to 24 at the top and 0 to 22 at the bottom.
    const int nTopShift = location == TabsAtTop ? 2 : 0;
    auto layRect = [&](Tab& tab, int x, int nWidth) {
        tab.rect.SetRect(x, tabArea.top + nTopShift, x + nWidth, tabArea.bottom - 2 + nTopShift);
    };
    // Scrolling is nothing but this shift, which is why a changed offset needs a new layout.
    int x = tabArea.left - m_nScrollOffset;
    m_nTabsWidth = 0;
    BOOL bFirst = TRUE;
    for (int i = 0; i < CountTabs(); i++)
    {
        Tab& tab = tabs[static_cast<size_t>(i)];
        if (!tab.visible)
        {
            tab.fullWidth = 0;
            tab.rect.SetRectEmpty();
            continue;
        }
        CSize label(0, 0);
        ::SelectObject(dc.GetSafeHdc(), MeasuringFont(i));
        if (!tab.labelHidden)
            ::GetTextExtentPoint32(dc.GetSafeHdc(), tab.label, tab.label.GetLength(), &label);
        int nWidth = label.cx + 2 * TabTextMargin + TabImageMargin + (TabHasIcon(i) ? imageSize.cx : 0);
        int nOverlap = 0;
        if (m_bRounded)
        {
            nWidth += h / 2;
            nOverlap = h / 2;
        }
        else if (m_bSlanted)
        {
            nWidth += h + 2 * TabImageMargin;
            nOverlap = h - TabImageMargin - 1;
        }
        else if (m_bSlantedNarrow)
        {
            nWidth += h - TabImageMargin;
            nOverlap = h - TabImageMargin - 1;
        }
        // The natural width is kept even if the tab is cut later: scrolling adds these widths up,
        // and the second pass compares against them.
        tab.fullWidth = nWidth;
        layRect(tab, x, nWidth);
        if (m_bListMode && tab.rect.right > tabArea.right)
        {
            // The active first tab stays, cut at the edge, while its label
            // still has room.
            if (bFirst && i == activeTab && tabArea.right - tab.rect.left >= nOverlap + 2 * TabTextMargin)
            {
                tab.rect.right = tabArea.right;
            }
            else
            {
                tab.rect.SetRectEmpty();
                m_bTabsHiddenInListMode = TRUE;
            }
        }
        // Also advances past a tab left out in list mode, so the tabs after it do not slide into
        // its place.
        x += nWidth - nOverlap + 1;
        // The first tab counts in full, later ones less their overlap. Two tabs of 100 overlapping
        // by 20 give 101 + 81 = 182.
        m_nTabsWidth += nWidth + 1 - (bFirst ? 0 : nOverlap);
        bFirst = FALSE;
        // Comes after x has advanced, so a flat tab reaches into its right neighbour without
        // pushing it on.
        if (m_bFlat && !tab.rect.IsRectEmpty())
            tab.rect.right += h / 2;
    }
    ::SelectObject(dc.GetSafeHdc(), hOldFont);
    // With scroll buttons the natural widths stand even if they do not fit. The extra h / 2 leaves
    // room for the slope of the last tab.
    if (m_bScrollButtons || x < tabArea.right)
    {
        m_nTabsWidth += h / 2;
        return;
    }

    // Tabs that do not fit share the strip; those narrower than the share
    // keep their width and give the room left to the others.
    const int nStripWidth = tabArea.Width();
    const int nImageWidth = imageSize.cx;
    int nShare = m_bRounded ? std::max((nStripWidth - h / 3) / nVisible, static_cast<int>(nImageWidth) + h / 2)
                            : nStripWidth / nVisible - 1;
    int nRoomLeft = 0;
    int nWider = 0;
    for (const Tab& tab : tabs)
    {
        if (!tab.visible)
            continue;
        if (tab.fullWidth < nShare)
            nRoomLeft += nShare - tab.fullWidth;
        else
            nWider++;
    }
    // Example for tabs that are not rounded: a strip of 300 and widths 49, 150 and 160 give a
    // share of 300 / 3 - 1 = 99. The first tab leaves 50, each of the two others gets 25 more, and
    // they end up 124 wide. The test avoids a division by zero when every tab is below the share.
    if (nWider > 0)
        nShare += nRoomLeft / nWider;
    x = tabArea.left;
    for (size_t i = 0; i < tabs.size(); i++)
    {
        Tab& tab = tabs[i];
        if (!tab.visible)
            continue;
        int nWidth = std::min(tab.fullWidth, nShare);
        // When the share does not even hold an icon, all tabs get equal parts of the strip and
        // border.
        if (nShare < TabImageMargin + nImageWidth)
            nWidth = (nStripWidth + 2 * m_nBorderSize) / nVisible;
        // Without a label the width depends on the icon and margins alone, whatever the share.
        if (tab.labelHidden || tab.label.IsEmpty())
            nWidth = nImageWidth + 2 * TabTextMargin;
        // Must be decided before the rounded tab is widened below; the h / 2 added here already
        // stands for that widening.
        m_tabsCut[i] = nWidth + (m_bRounded ? h / 2 : 0) < tab.fullWidth;
        if (m_bRounded)
            nWidth += h / 2 - 1;
        layRect(tab, x, nWidth);
        // Takes off a rounded tab's widening again. With nWidth 60 and h = 24 the rectangle is 71
        // wide, but the next tab starts 59 further on.
        x += nWidth - (m_bRounded ? h / 2 : 0) + (nRoomLeft > 0 ? 1 : 0);
    }
    m_nTabsWidth = x - tabArea.left;
}

int CVrxPTabWnd::WholeTabOverlap() const
{
    // The same expression as the overlap of slanted tabs in LayTabRects; the two must change
    // together or whole-tab scrolling misses the tab edges.
    return tabArea.Height() - TabImageMargin - 1;
}

void CVrxPTabWnd::OnSize(UINT, int cx, int)
{
    Default();
    if (m_sharedScrollBar.GetSafeHwnd() != NULL)
    {
        // Half the room left beside the buttons, else all of it, else none.
        const int nRoom = cx - 2 * m_nBorderSize - 4 * ::GetSystemMetrics(SM_CXVSCROLL);
        const int nLeast = 2 * ::GetSystemMetrics(SM_CXHSCROLL);
        // With a least width of 34, a room of 300 gives 150, a room of 50 gives 50, and a room of
        // 30 gives 0, for which PositionSharedScrollBar leaves the bar empty.
        m_nSharedScrollBarWidth = nLeast < nRoom / 2 ? nRoom / 2 : (nLeast < nRoom ? nRoom : 0);
    }
    if (styleCode >= TabStyleSlanted)
    {
        // Laid out from the first tab, then scrolled to the active one: a
        // window shown meanwhile would flash the first tabs.
        const BOOL bVisible = IsWindowVisible();
        // Only for a visible window, because turning redraw back on would make a hidden one
        // visible.
        if (bVisible)
            SetRedraw(FALSE);
        m_nScrollOffset = firstShownTab = 0;
        ArrangeTabs();
        EnsureTabVisible(activeTab);
        if (bVisible)
        {
            SetRedraw(TRUE);
            // Nothing was painted while redraw was off, so frame and children are repainted here
            // as well.
            RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        }
    }
    else
    {
        ArrangeTabs();
    }
    SyncSharedScrollBar();
}

// Gives the bar the whole strip if the tabs are hidden, a place at its right end if the width
// suffices, and otherwise an empty rectangle. It changes tabArea, so it must run after the strip
// is set and before the tabs are laid out.
void CVrxPTabWnd::PositionSharedScrollBar()
{
    if (m_sharedScrollBar.GetSafeHwnd() == NULL)
        return;
    CRect rectBar(0, 0, 0, 0);
    CRect rectSplitter(0, 0, 0, 0);
    if (IsStripHidden())
    {
        rectBar = tabArea;
        rectBar.bottom -= 2;
    }
    else if (m_nSharedScrollBarWidth >= 2 * ::GetSystemMetrics(SM_CXHSCROLL))
    {
        // The splitter may have moved since the layout cut the strip.
        tabArea.right = m_nScrollBarRight + ::GetSystemMetrics(SM_CXVSCROLL);
        rectBar.SetRect(m_nScrollBarRight - m_nSharedScrollBarWidth, tabArea.top + 1, m_nScrollBarRight,
                        tabArea.bottom - 2);
        rectSplitter.SetRect(rectBar.left - edgeWidth, tabArea.top + 2, rectBar.left, tabArea.bottom - 2);
        tabArea.right = rectSplitter.left;
    }
    m_rectSplitter = rectSplitter;
    m_sharedScrollBar.SetWindowPos(nullptr, rectBar.left, rectBar.top, rectBar.Width(), rectBar.Height(),
                                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

// Copies the scroll state to the shared bar, from pInfo if given, else from the active tab's
// window. If that window has no range, or its page covers the range, the bar is disabled and keeps
// its old values.
void CVrxPTabWnd::SyncSharedScrollBar(const SCROLLINFO* pInfo)
{
    if (m_sharedScrollBar.GetSafeHwnd() == NULL)
        return;
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    CWnd* pActive = ActiveTabWindow();
    if (pInfo != nullptr)
    {
        info = *pInfo;
    }
    else if (pActive != nullptr && pActive->GetSafeHwnd() != NULL)
    {
        info.fMask = SIF_ALL;
        if (!::GetScrollInfo(pActive->GetSafeHwnd(), SB_HORZ, &info) ||
            info.nMin + static_cast<int>(info.nPage) >= info.nMax)
        {
            m_sharedScrollBar.EnableScrollBar(ESB_DISABLE_BOTH);
            return;
        }
    }
    m_sharedScrollBar.EnableScrollBar(ESB_ENABLE_BOTH);
    info.cbSize = sizeof(info);
    // All fields are applied whatever mask the caller's structure carried, so pInfo must have each
    // of them filled in.
    info.fMask = SIF_ALL;
    m_sharedScrollBar.SetScrollInfo(&info, TRUE);
    HideActiveWindowScrollBar();
}

// Takes the window's own horizontal bar away so that only the shared one shows. The style goes
// too, and the frame change makes the window recompute its client area.
void CVrxPTabWnd::HideActiveWindowScrollBar()
{
    CWnd* pActive = ActiveTabWindow();
    if (pActive == nullptr || pActive->GetSafeHwnd() == NULL)
        return;
    pActive->ShowScrollBar(SB_HORZ, FALSE);
    pActive->ModifyStyle(WS_HSCROLL, 0, SWP_FRAMECHANGED);
}

// Passes scrolling of the shared bar on to the active window. Messages from other bars, and those
// arriving while one is being passed on, go to the base class.
void CVrxPTabWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CWnd* pActive = ActiveTabWindow();
    if (m_sharedScrollBar.GetSafeHwnd() == NULL || pScrollBar == nullptr ||
        pScrollBar->GetSafeHwnd() != m_sharedScrollBar.GetSafeHwnd() || pActive == nullptr ||
        pActive->GetSafeHwnd() == NULL || m_bPassingScroll)
    {
        CVrxPBaseTabWnd::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    m_bPassingScroll = TRUE;
    char szClass[32] = {};
    ::GetClassNameA(pActive->GetSafeHwnd(), szClass, sizeof(szClass));
    // A list view scrolls by pixels, not by its thumb position.
    if (lstrcmpiA(szClass, "SysListView32") == 0 && (nSBCode == SB_THUMBPOSITION || nSBCode == SB_THUMBTRACK))
        pActive->SendMessage(LVM_SCROLL, static_cast<WPARAM>(static_cast<int>(nPos) - pActive->GetScrollPos(SB_HORZ)));
    pActive->SendMessage(WM_HSCROLL, MAKEWPARAM(nSBCode, nPos));
    m_bPassingScroll = FALSE;
    if (!::IsWindow(pActive->GetSafeHwnd()))
        return;
    // Reads the position back, since the window may have stopped somewhere other than nPos.
    m_sharedScrollBar.SetScrollPos(pActive->GetScrollPos(SB_HORZ), TRUE);
    HideActiveWindowScrollBar();
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(VrxM_ON_HSCROLL, MAKEWPARAM(nSBCode, nPos));
}

void CVrxPTabWnd::DragSplitter(CPoint point)
{
    const int b = TabBorderSize();
    const int nOldLeft = m_rectSplitter.left;
    // The least width wins over the upper limit, which keeps the splitter from passing the strip's
    // left end. With the right end at 383, a drag to 283 gives 100.
    m_nSharedScrollBarWidth =
        std::max(2 * ::GetSystemMetrics(SM_CXHSCROLL),
                 std::min(m_nScrollBarRight - static_cast<int>(point.x),
                          m_nScrollBarRight - static_cast<int>(tabArea.left) - edgeWidth));
    PositionSharedScrollBar();
    // Moving right uncovers strip where the splitter stood, so the area from its old place on is
    // repainted too.
    if (m_rectSplitter.left > nOldLeft)
        InvalidateRect(CRect(nOldLeft - 20, tabArea.top - b - 1, m_rectSplitter.right, tabArea.bottom + b + 1));
    CRect rectSplitter = m_rectSplitter;
    rectSplitter.InflateRect(0, b);
    InvalidateRect(&rectSplitter);
    UpdateWindow();
    // The strip's right end has moved, so the largest scroll offset is different now.
    UpdateScrollState();
}

// In the MDI client area the strip stays below the child windows.
void CVrxPTabWnd::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    // Replaces whatever position was asked for before the base class sees it.
    if (IsInMdiClientArea())
        lpwndpos->hwndInsertAfter = HWND_BOTTOM;
    CVrxPBaseTabWnd::OnWindowPosChanging(lpwndpos);
}
