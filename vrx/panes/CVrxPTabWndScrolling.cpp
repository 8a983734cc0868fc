// Scrolling the tabs that do not fit: how far the strip may scroll, and
// bringing a tab into view.

#include "panes/CVrxPTabWnd.h"

#include <algorithm>

// Keeps the strip's scroll position within range and moves it by step, by whole tab or to a given
// tab. The position is a pixel offset; from TabStyleSlanted on, firstShownTab goes with it and the
// two must change together. The scrolling methods change the offset first and then pass the old
// one to AfterScroll, which limits it and lays out and redraws if it really moved. A full layout
// ends here instead, once the tab widths are known, because the largest offset is computed from
// them.
void CVrxPTabWnd::UpdateScrollState()
{
    if (!m_bScrollButtons || tabs.empty())
    {
        m_nScrollOffset = m_nLargestOffset = firstShownTab = 0;
        UpdateButtonStates();
        return;
    }
    // The part of the tabs that does not fit: a strip from 10 to 210 with 260 pixels of tabs gives
    // 10 + 260 - 210 = 60.
    m_nLargestOffset = std::max(0, static_cast<int>(tabArea.left) + m_nTabsWidth - static_cast<int>(tabArea.right));
    const int nOldOffset = m_nScrollOffset;
    if (styleCode >= TabStyleSlanted && firstShownTab > CountTabs() - 1)
    {
        // The tabs scrolled past were closed: the strip starts at the last one left.
        firstShownTab = CountTabs() - 1;
        m_nScrollOffset = 0;
        for (int i = 0; i < firstShownTab; i++)
            if (tabs[static_cast<size_t>(i)].visible)
                m_nScrollOffset += tabs[static_cast<size_t>(i)].fullWidth - WholeTabOverlap();
    }
    // The lower limit holds for every style. The upper one applies only up to
    // TabStyleRectangularScrolled, since the later styles stop at tab boundaries.
    m_nScrollOffset = std::max(0, m_nScrollOffset);
    if (styleCode <= TabStyleRectangularScrolled)
        m_nScrollOffset = std::min(m_nScrollOffset, m_nLargestOffset);
    // The rectangles were laid out with the old offset, so they are redone only if it changed.
    if (m_nScrollOffset != nOldOffset)
    {
        RecalcTabRects();
        if (GetSafeHwnd() != NULL)
            InvalidateRect(&tabArea);
    }
    UpdateButtonStates();
}

// Returns FALSE only for an invalid index. TRUE does not promise that the tab is in full view: one
// wider than the strip may stay cut.
BOOL CVrxPTabWnd::EnsureTabVisible(int nIndex)
{
    if (!IsValidIndex(nIndex))
        return FALSE;
    if (!m_bScrollButtons || tabArea.IsRectEmpty())
        return TRUE;
    const CRect rectTab = tabs[static_cast<size_t>(nIndex)].rect;
    if (m_bListMode)
    {
        // A tab left out of the strip comes to its front.
        if (nIndex != 0 && (rectTab.IsRectEmpty() || rectTab.left >= tabArea.right))
            MoveTabTo(nIndex, 0);
        return TRUE;
    }
    const int nOldOffset = m_nScrollOffset;
    if (styleCode >= TabStyleSlanted)
    {
        if (rectTab.left >= tabArea.left && rectTab.right <= tabArea.right)
            return TRUE;
        const int nOverlap = WholeTabOverlap();
        int nSum = 0;
        // Adds up the room from the first tab through the wanted one, counting each visible tab
        // without its overlap.
        for (int i = 0; i <= nIndex; i++)
            if (tabs[static_cast<size_t>(i)].visible)
                nSum += tabs[static_cast<size_t>(i)].fullWidth - nOverlap;
        int nFirst = 0;
        int nSkipped = 0;
        // Drops tabs from the front until the rest fits, stopping at the wanted tab at the latest.
        // With a strip of 200 and four tabs taking 90 each, the last needs 360; after two are
        // dropped 180 remain, so nFirst is 2 and nSkipped 180.
        while (nFirst < nIndex && tabArea.Width() < nSum - nSkipped)
        {
            if (tabs[static_cast<size_t>(nFirst)].visible)
                nSkipped += tabs[static_cast<size_t>(nFirst)].fullWidth - nOverlap;
            nFirst++;
        }
        firstShownTab = nFirst;
        m_nScrollOffset = nSkipped;
    }
    else if (rectTab.left < tabArea.left)
    {
        // The difference is negative and brings the tab's left edge to the strip's: at offset 80,
        // with the tab at -30 and the strip at 20, the result is 30.
        m_nScrollOffset += rectTab.left - tabArea.left;
    }
    else if (rectTab.right > tabArea.right && rectTab.Width() <= tabArea.Width())
    {
        m_nScrollOffset += rectTab.right - tabArea.right;
    }
    if (m_nScrollOffset != nOldOffset)
        AfterScroll(nOldOffset);
    return TRUE;
}

// Common end of every scroll. The caller has already changed m_nScrollOffset; nOldOffset tells
// whether anything is left of the move after limiting.
void CVrxPTabWnd::AfterScroll(int nOldOffset)
{
    m_nScrollOffset = std::max(0, m_nScrollOffset);
    if (styleCode <= TabStyleRectangularScrolled)
        m_nScrollOffset = std::min(m_nScrollOffset, m_nLargestOffset);
    if (m_nScrollOffset == nOldOffset)
        return;
    RecalcTabRects();
    UpdateButtonStates();
    if (GetSafeHwnd() != NULL)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Previous takes back exactly what next added, so next then previous comes
// back to the same place.
void CVrxPTabWnd::ScrollPrevious()
{
    const int nOldOffset = m_nScrollOffset;
    if (styleCode >= TabStyleSlanted)
    {
        if (firstShownTab <= 0)
            return;
        // Steps back before reading the width, so the tab read is the one ScrollNext counted
        // before stepping forward.
        firstShownTab--;
        const Tab& tab = tabs[static_cast<size_t>(firstShownTab)];
        if (tab.visible)
            m_nScrollOffset -= tab.fullWidth - WholeTabOverlap();
    }
    else
    {
        m_nScrollOffset -= scrollStep;
    }
    AfterScroll(nOldOffset);
}

void CVrxPTabWnd::ScrollNext()
{
    const int nOldOffset = m_nScrollOffset;
    if (styleCode >= TabStyleSlanted)
    {
        if (firstShownTab >= CountTabs())
            return;
        const Tab& tab = tabs[static_cast<size_t>(firstShownTab)];
        if (tab.visible)
            m_nScrollOffset += tab.fullWidth - WholeTabOverlap();
        firstShownTab++;
    }
    else
    {
        // May overshoot the end; AfterScroll brings it back to m_nLargestOffset.
        m_nScrollOffset += scrollStep;
    }
    AfterScroll(nOldOffset);
}

void CVrxPTabWnd::ScrollToFirst()
{
    const int nOldOffset = m_nScrollOffset;
    m_nScrollOffset = 0;
    firstShownTab = 0;
    AfterScroll(nOldOffset);
}

void CVrxPTabWnd::ScrollToLast()
{
    const int nOldOffset = m_nScrollOffset;
    m_nScrollOffset = m_nLargestOffset;
    AfterScroll(nOldOffset);
}
