/*
 * Lays out the parts along the popup's edges, namely logo strip, gripper and list scroll bar, and
 * scrolls a menu in list mode by whole rows. PlaceGripperAndListScrollBar cuts each part off the
 * rectangle it is given and creates the scroll bar on first need. SetupListScrollBar then derives
 * the range from the menu bar's client height, so the menu bar must have its size by then.
 * Scrolling input ends in SetFirstVisibleRow, and the menu bar's firstVisibleRow is the one record
 * of the scroll position.
 */
#include "toolbars/CVrxPPopupMenu.h"

#include "themes/CVrxPVisualManager.h"

#include <algorithm>

namespace
{
const UINT kListScrollBarId = 2;
}

void CVrxPPopupMenu::SetLogoStrip(int nSize, int nSide)
{
    m_nLogoSize = std::max(0, nSize);
    m_nLogoSide = nSide;
}

CRect CVrxPPopupMenu::LogoStrip() const
{
    if (m_nLogoSize <= 0 || m_hWnd == NULL)
        return CRect();
    const int nBorder = VisualManagerOption();
    const CRect rectMenu = MenuRect();
    // The strip is wider than the logo by the border: a logo of 20 with a border of 2 gives 22.
    const int nStrip = m_nLogoSize + nBorder;
    switch (m_nLogoSide)
    {
    case logoRight:
        return CRect(rectMenu.right - nStrip, rectMenu.top, rectMenu.right, rectMenu.bottom);
    case logoTop:
        return CRect(rectMenu.left, rectMenu.top, rectMenu.right, rectMenu.top + nStrip);
    case logoBottom:
        return CRect(rectMenu.left, rectMenu.bottom - nStrip, rectMenu.right, rectMenu.bottom);
    // Any side value other than right, top or bottom counts as left, as it does when the inner
    // rectangle is cut.
    default:
        return CRect(rectMenu.left, rectMenu.top, rectMenu.left + nStrip, rectMenu.bottom);
    }
}

// The logo strip on its side, the gripper at the bottom, a scrolling
// list's scroll bar at the right.
void CVrxPPopupMenu::PlaceGripperAndListScrollBar(CRect& rectInner)
{
    if (m_nLogoSize > 0)
    {
        if (m_nLogoSide == logoRight)
            rectInner.right -= m_nLogoSize;
        else if (m_nLogoSide == logoTop)
            rectInner.top += m_nLogoSize;
        else if (m_nLogoSide == logoBottom)
            rectInner.bottom -= m_nLogoSize;
        else
            rectInner.left += m_nLogoSize;
    }
    // Emptied first, so that a popup without a gripper keeps no rectangle from an earlier layout.
    m_rectGripper.SetRectEmpty();
    if (const int nGripper = GripperHeight())
    {
        m_rectGripper = CRect(rectInner.left, rectInner.bottom - nGripper, rectInner.right, rectInner.bottom);
        // The gripper is cut off before the scroll bar is placed, so the bar ends above it instead
        // of running beside it.
        rectInner.bottom = m_rectGripper.top;
    }
    if (!listMode)
        return;
    if (!m_bScrolling)
    {
        // The bar is hidden rather than destroyed and is shown again when the list next scrolls.
        if (m_listScrollBar.GetSafeHwnd() != NULL)
            m_listScrollBar.ShowWindow(SW_HIDE);
        return;
    }
    // If creation fails, the items keep the full width, because the rectangle is narrowed only
    // once the bar is in place.
    if (m_listScrollBar.GetSafeHwnd() == NULL &&
        !m_listScrollBar.Create(WS_CHILD | SBS_VERT, CRect(0, 0, 0, 0), this, kListScrollBarId))
        return;
    const int nWidth = ::GetSystemMetrics(SM_CXVSCROLL);
    m_listScrollBar.SetWindowPos(NULL, rectInner.right - nWidth, rectInner.top, nWidth, rectInner.Height(),
                                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    rectInner.right -= nWidth;
}

void CVrxPPopupMenu::SetupListScrollBar()
{
    if (!listMode || MenuBar()->GetSafeHwnd() == NULL)
        return;
    const int nRow = MenuBar()->RowHeight();
    CRect rectBar;
    MenuBar()->GetClientRect(&rectBar);
    const int nItems = MenuBar()->ButtonCount();
    // Set even when no scroll bar is shown; OnVScroll takes its page step from it.
    MenuBar()->rowsPerPage = nRow > 0 && nItems > 0 ? rectBar.Height() / nRow : 0;
    if (m_listScrollBar.GetSafeHwnd() == NULL || !m_bScrolling)
        return;
    // The last position shows the last row at the bottom.
    const int nLast = nRow > 0 ? std::max(0, (nRow * nItems - rectBar.Height() + nRow - 1) / nRow) : 0;
    SCROLLINFO info = {};
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // The last position is rounded up: ten rows of 20 in a height of 90 give (200 - 90 + 19) / 20
    // = 6. At 5 the remaining 100 pixels would not fit.
    info.nMax = nLast;
    // A page of 1 lets the thumb reach nMax itself; a larger page would make Windows stop it
    // earlier.
    info.nPage = 1;
    info.nPos = MenuBar()->firstVisibleRow;
    m_listScrollBar.SetScrollInfo(&info);
    m_listScrollBar.EnableScrollBar(nLast < 1 ? ESB_DISABLE_BOTH : ESB_ENABLE_BOTH);
}

void CVrxPPopupMenu::SetFirstVisibleRow(int nRow)
{
    if (nRow == MenuBar()->firstVisibleRow)
        return;
    // ScrollRows takes a distance, so the wanted row is turned into a difference from the current
    // one.
    MenuBar()->ScrollRows(nRow - MenuBar()->firstVisibleRow);
}

void CVrxPPopupMenu::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar == nullptr || pScrollBar->GetSafeHwnd() != m_listScrollBar.GetSafeHwnd())
    {
        CMiniFrameWnd::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    int nMin = 0, nMax = 0;
    m_listScrollBar.GetScrollRange(&nMin, &nMax);
    // At least one row, since rowsPerPage is 0 when the client is lower than a row and paging
    // would then not move.
    const int nPage = std::max(1, MenuBar()->rowsPerPage);
    int nRow = MenuBar()->firstVisibleRow;
    switch (nSBCode)
    {
    case SB_LINEUP:
        nRow--;
        break;
    case SB_LINEDOWN:
        nRow++;
        break;
    case SB_PAGEUP:
        nRow -= nPage;
        break;
    case SB_PAGEDOWN:
        nRow += nPage;
        break;
    case SB_TOP:
        nRow = 0;
        break;
    case SB_BOTTOM:
        nRow = nMax;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        nRow = static_cast<int>(nPos);
        break;
    default:
        return;
    }
    // Steps past either end stop there: Page Up from row 2 with a page of 5 gives -3, which
    // becomes 0.
    SetFirstVisibleRow(std::clamp(nRow, 0, nMax));
    // The thumb is set from the row the menu bar reports after the move, not from the row asked
    // for.
    m_listScrollBar.SetScrollPos(MenuBar()->firstVisibleRow);
}
