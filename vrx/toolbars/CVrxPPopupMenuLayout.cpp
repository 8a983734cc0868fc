/*
 * Computes a popup menu's size, its item rectangles and the target of a navigation key from item
 * metrics alone. Measure stores the right edge of each column, and Place reads those edges, so a
 * menu with several columns must be measured before it is placed. Customize mode ignores column
 * breaks in both steps and yields a single column. NextIndex depends on the items only and can be
 * called at any time.
 */
#include "toolbars/CVrxPPopupMenuLayout.h"

#include <algorithm>
#include <utility>

CVrxPPopupMenuLayout::CVrxPPopupMenuLayout(std::vector<VrxPMenuItemMetrics> items, bool customizeMode)
    : m_items(std::move(items)), m_bCustomizeMode(customizeMode), m_textFits(m_items.size(), true)
{
}

SIZE CVrxPPopupMenuLayout::Measure(int nMaxWidth)
{
    m_columnEdges.clear();
    int nColumnWidth = m_items.empty() ? emptyWidth : 0;
    int nColumnHeight = m_items.empty() ? emptyHeight : 0;
    int nTallest = 0;
    for (size_t i = 0; i < m_items.size(); i++)
    {
        const VrxPMenuItemMetrics& item = m_items[i];
        // A break on the very first item does nothing, since the column it would close is still
        // empty.
        if (item.columnBreak && !m_bCustomizeMode && nColumnWidth > 0 && nColumnHeight > 0)
        {
            nTallest = std::max(nTallest, nColumnHeight);
            const int nPrevious = m_columnEdges.empty() ? 0 : m_columnEdges.back();
            // Columns 80 and 60 wide give a first edge of 81 and a total width of 81 + 60 + 2 =
            // 143, which becomes the last edge.
            m_columnEdges.push_back(nPrevious + nColumnWidth + 1);
            nColumnWidth = nColumnHeight = 0;
        }
        if (item.separator)
        {
            nColumnHeight += separatorHeight;
            continue;
        }
        const int nWidth = item.cx + (item.accelerator ? acceleratorGap : 0);
        // With a maximum of 200, an item 190 wide with an accelerator needs 200, more than the 198
        // available, and is marked as not fitting.
        m_textFits[i] = !(nMaxWidth > 0 && nWidth > nMaxWidth - 2);
        nColumnWidth = std::max(nColumnWidth, nWidth);
        nColumnHeight += item.cy;
    }
    nTallest = std::max(nTallest, nColumnHeight);
    int nWidth = (m_columnEdges.empty() ? 0 : m_columnEdges.back()) + nColumnWidth + 2;
    if (nMaxWidth > 0)
        nWidth = std::min(nWidth, nMaxWidth);
    m_columnEdges.push_back(nWidth);
    return SIZE{nWidth, nTallest + 2};
}

std::vector<RECT> CVrxPPopupMenuLayout::Place(int nClientWidth, int nRowHeight, int nFirstVisibleRow,
                                              int nSeparatorLeft, int nSeparatorRight) const
{
    std::vector<RECT> rects;
    // Rows scrolled past get coordinates above the client area: with rows of 20 and first visible
    // row 3 the walk starts at -59, so the fourth row lands at 1.
    const int nTop = -nRowHeight * nFirstVisibleRow + 1;
    const bool bColumns = !m_columnEdges.empty() && !m_bCustomizeMode;
    size_t nColumn = 0;
    // The last column reaches the client's right edge (a popup made wider
    // than its items, by the user or a minimum width).
    const auto columnRight = [&](size_t nIndex) {
        const int nEdge = bColumns && nIndex < m_columnEdges.size() ? m_columnEdges[nIndex] : nClientWidth;
        return nIndex + 1 >= m_columnEdges.size() ? std::max(nEdge, nClientWidth) : nEdge;
    };
    int nRight = columnRight(0);
    int x = 0;
    int y = nTop;
    for (const VrxPMenuItemMetrics& item : m_items)
    {
        if (item.columnBreak && y != nTop && !m_bCustomizeMode)
        {
            y = nTop;
            // One pixel is left between columns: after an edge at 81 the next column starts at 82.
            x = nRight + 1;
            ++nColumn;
            nRight = columnRight(nColumn);
        }
        RECT rect = item.separator ? RECT{x + nSeparatorLeft, y, nRight - nSeparatorRight, y + separatorHeight}
                                   : RECT{x, y, nRight, y + item.cy};
        rects.push_back(rect);
        y = rect.bottom;
    }
    return rects;
}

int CVrxPPopupMenuLayout::NextIndex(int nCurrent, Key key, bool listMode) const
{
    const int nCount = static_cast<int>(m_items.size());
    const bool bForward = key == keyDown || key == keyHome;
    const bool bStep = key == keyUp || key == keyDown;
    // From -1, Down starts at 0, while Up starts at -2 and wraps to the last item, or stays at -1
    // in a list. Home and End scan inwards from their end, past items that cannot be selected.
    int nIndex = key == keyHome ? 0 : key == keyEnd ? nCount - 1 : (bForward ? nCurrent + 1 : nCurrent - 1);
    // The cap on examined items ends the walk when nothing is selectable, which would otherwise
    // wrap forever.
    for (int nExamined = 0; nExamined < nCount; nExamined++)
    {
        if (nIndex < 0 || nIndex >= nCount)
        {
            if (listMode && bStep)
                return nCurrent;
            nIndex = bForward ? 0 : nCount - 1;
        }
        if (bStep && nIndex == nCurrent)
            return nCurrent;
        if (m_items[static_cast<size_t>(nIndex)].selectable)
            return nIndex;
        nIndex += bForward ? 1 : -1;
    }
    return nCurrent;
}
