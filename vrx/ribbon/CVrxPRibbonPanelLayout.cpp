// How a panel places its elements: its width steps, the column and the
// flowing-row arrangements, collapsing into its default button, and the
// vertical menu form. Offsets called x and y are from the content box's
// top-left (the panel moved in by its margins).

#include "gdi/CDC.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/CVrxPRibbonPanel.h"
#include "ribbon/CVrxPRibbonSeparator.h"

#include <algorithm>
#include <vector>

namespace
{
// One missing dimension is enough, because a rectangle of that size would be empty and an empty
// rectangle marks an element without a place.
BOOL IsEmptySize(const CSize& size)
{
    return size.cx <= 0 || size.cy <= 0;
}
}

// The text is measured in the font selected in pDC, so the caller must select the caption's font
// first. With text 60 by 13 and margins of 4 and 2 the caption is 76 by 15; a launch button adds a
// square of the caption's height and a margin, making it 95 wide.
CSize CVrxPRibbonPanel::CaptionSize(CDC* pDC) const
{
    if (m_bInPanelMenu)
    {
        return CSize(0, 0);
    }
    CSize sizeText = pDC->GetTextExtent(m_strName);
    int cy = sizeText.cy + m_nVertMargin;
    int cx = sizeText.cx + 4 * m_nHorzMargin;
    if (m_launchButton.CommandId() != 0)
    {
        cx += cy + m_nHorzMargin;
    }
    return CSize(cx, cy);
}

// Measured from the panel's left edge, so it includes the left margin but not the right one.
// Elements without a place don't count, and with none placed the answer is 0.
int CVrxPRibbonPanel::ContentWidth() const
{
    int nRight = m_rect.left;
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        CRect rect = m_elements[i]->GetElementRect();
        if (!rect.IsRectEmpty())
        {
            nRight = std::max(nRight, static_cast<int>(rect.right));
        }
    }
    return std::max(0, nRight - static_cast<int>(m_rect.left));
}

int CVrxPRibbonPanel::CollapsedWidth(CDC* pDC)
{
    m_defaultButton.MeasureLabel(pDC);
    return m_defaultButton.RegularSize(pDC).cx;
}

// Runs trial arrangements and records the widths they produce, widest first. The trials move the
// real elements, so Arrange must run again with the chosen width before the panel is painted.
void CVrxPRibbonPanel::ComputeWidthSteps(CDC* pDC, int nHeight)
{
    CRect rectWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    int nWidest = rectWork.Width();
    int nCollapsed = CollapsedWidth(pDC);
    CSize sizeCaption = CaptionSize(pDC);
    m_widthSteps.RemoveAll();
    m_nCurrentStep = 0;
    // While this is set, Arrange doesn't fall back to the button for a narrow width, and the
    // placing methods put down elements that don't fit instead of giving up.
    m_bMeasuring = TRUE;
    if (m_bColumns && !m_bInPanelMenu)
    {
        // Each new limit lies 16 below the last recorded width. If the first trial gives 300, the
        // next limit is 284; if that still gives 300, then 268 and so on until the content gets
        // narrower.
        int nLimit = widestLimit;
        do
        {
            Arrange(pDC, CRect(0, 0, nLimit, nHeight));
            int nWidth = ContentWidth();
            if (m_widthSteps.GetSize() > 0 && nWidth >= m_widthSteps[m_widthSteps.GetSize() - 1])
            {
                nLimit -= widthSearchStep;
                // In a do loop this jumps to the test at the foot, so a search that finds nothing
                // narrower still ends.
                continue;
            }
            if (nWidth < nCollapsed)
            {
                // An arrangement narrower than the collapsed button would save no space over it.
                break;
            }
            m_widthSteps.Add(nWidth);
            if (nWidth <= sizeCaption.cx)
            {
                // The panel is at least as wide as its caption, so compacting the elements further
                // would gain nothing.
                break;
            }
            nLimit = nWidth - widthSearchStep;
        } while (nLimit > 2 * m_nHorzMargin);
    }
    else
    {
        // For each number of rows, limits are tried from just over the collapsed width upwards,
        // and the first that gives exactly that number is kept. A row count that no limit produces
        // adds no step.
        for (int nRows = 1; nRows <= maxFlowRows; ++nRows)
        {
            for (int nLimit = nCollapsed + 1; nLimit < nWidest; nLimit += widthSearchStep)
            {
                Arrange(pDC, CRect(0, 0, nLimit, nHeight));
                if (m_widthSteps.GetSize() > 0 && m_nContentWidth > m_widthSteps[m_widthSteps.GetSize() - 1])
                {
                    // More rows are only worth a step if they don't make the panel wider than the
                    // step before.
                    break;
                }
                if (m_nRows == nRows && m_nContentWidth > 0)
                {
                    // A one-row step never survives a two-row one.
                    if (nRows == 2 && !m_bInPanelMenu)
                    {
                        m_widthSteps.RemoveAll();
                    }
                    m_widthSteps.Add(m_nContentWidth);
                    break;
                }
            }
        }
    }
    // The collapsed width closes the list, so there is at least one step even for a panel without
    // elements.
    m_widthSteps.Add(nCollapsed);
    m_bMeasuring = FALSE;
}

// Elements and default button swap places: the elements get empty rectangles and the button a real
// one, which is what IsShownAsButton tests. The panel itself shrinks to the button's width.
void CVrxPRibbonPanel::Collapse(int nCollapsedWidth)
{
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        m_elements[i]->SetElementRect(CRect(0, 0, 0, 0));
    }
    m_rect.right = m_rect.left + nCollapsedWidth;
    m_defaultButton.SetElementRect(CRect(m_rect.left, m_rect.top, m_rect.left + nCollapsedWidth, m_rect.bottom));
    m_nRows = 0;
    m_bFullLayout = FALSE;
}

// Picks the palette, menu or panel form, then tries to place the elements and collapses if they
// don't fit. Only the normal form outside a panel menu goes on to FinishArrangement, which settles
// the final width and the caption.
void CVrxPRibbonPanel::Arrange(CDC* pDC, CRect rect)
{
    // 1.
    m_rectCaption.SetRectEmpty();
    // Both areas are cleared before the early returns, so no form keeps an area left from an
    // earlier arrangement.
    m_rectPaletteCommands.SetRectEmpty();
    if (m_pPaletteOwner != nullptr)
    {
        ArrangeAsPalette(pDC, rect);
        return;
    }
    if (m_bMenuMode)
    {
        ArrangeAsMenu(pDC, rect);
        return;
    }
    // 2.
    m_defaultButton.AttachToCategory(m_pCategory);
    m_launchButton.AttachToCategory(m_pCategory);
    m_launchButton.SetPanel(this);
    int nCollapsed = CollapsedWidth(pDC);
    m_rect = rect;
    // Hidden until FinishArrangement gives it a square; a collapsed panel thus shows no launch
    // button.
    m_launchButton.SetElementRect(CRect(0, 0, 0, 0));
    // 3.
    // A list in a popup is sized to its elements, which may be narrower
    // than the button it would collapse into.
    if (rect.Width() <= nCollapsed + m_nHorzMargin && !m_bMeasuring && !m_bInPanelMenu)
    {
        // With a collapsed width of 50 and a margin of 4, a given width of 54 ends here and 55 is
        // laid out.
        Collapse(nCollapsed);
        return;
    }
    // 4.
    m_defaultButton.SetElementRect(CRect(0, 0, 0, 0));
    m_nContentWidth = 0;
    m_nRows = 0;
    m_bFullLayout = TRUE;
    CSize sizeCaption = CaptionSize(pDC);
    // The panel is widened to its caption if need be. Free height and width each leave out only
    // the leading margin: a panel 200 by 90 with margins of 4 and 2 and a caption of 15 has 196 by
    // 73 free.
    m_rect.right = m_rect.left + std::max(static_cast<int>(rect.Width()), static_cast<int>(sizeCaption.cx));
    int nFreeHeight = m_rect.Height() - m_nVertMargin - sizeCaption.cy;
    int nFreeWidth = m_rect.Width() - m_nHorzMargin;
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        CVrxPBaseRibbonElement* pElement = m_elements[i];
        pElement->MeasureLabel(pDC);
        // Each arrangement starts from uncompacted elements, or compact ones in a panel menu, so
        // what the last one compacted has no effect on this one.
        pElement->SetCompact(m_bInPanelMenu);
        pElement->SetLayoutRow(CVrxPBaseRibbonElement::rowUnplaced);
    }
    CRect rectContent = m_rect;
    rectContent.left += m_nHorzMargin;
    rectContent.top += m_nVertMargin;
    // A bottom of exactly widestLimit asks for the natural height, which ArrangeRows then works
    // out.
    BOOL bUnbounded = rect.bottom == widestLimit;
    int nLowestBottom = rectContent.top;
    // 5 and 6.
    BOOL bPlaced;
    if (m_bColumns && !m_bInPanelMenu)
    {
        bPlaced = ArrangeColumns(pDC, rectContent, nFreeHeight, nFreeWidth, sizeCaption.cy);
    }
    else
    {
        bPlaced = ArrangeRows(pDC, rectContent, rect, nFreeHeight, nFreeWidth, sizeCaption.cy, nLowestBottom);
    }
    if (!bPlaced)
    {
        // Some elements may already have been placed; Collapse empties their rectangles again.
        Collapse(nCollapsed);
        return;
    }
    // 7.
    if (m_bInPanelMenu)
    {
        // A list in a panel menu has no caption, so there is nothing to centre over and no strip
        // to reserve.
        return;
    }
    FinishArrangement(pDC, nCollapsed, sizeCaption.cx, sizeCaption.cy, nFreeHeight, bUnbounded, nLowestBottom);
}

// Fills columns from the top down and opens the next when the height runs out. When the width runs
// out it compacts the current element, then earlier ones from right to left, and starts again from
// the one it changed. It returns FALSE if that isn't enough, but not while measuring.
BOOL CVrxPRibbonPanel::ArrangeColumns(CDC* pDC, const CRect& rectContent, int nFreeHeight, int nFreeWidth,
                                      int nCaptionHeight)
{
    const int nCount = static_cast<int>(m_elements.GetSize());
    int x = 0;
    int y = 0;
    int nColumnWidth = 0;
    int nColumnStart = -1;
    BOOL bCompacted = FALSE;
    for (int i = 0; i < nCount; ++i)
    {
        CVrxPBaseRibbonElement* pElement = m_elements[i];
        CSize size = pElement->CurrentSize(pDC);
        if (IsEmptySize(size))
        {
            pElement->SetElementRect(CRect(0, 0, 0, 0));
            continue;
        }
        if (pElement->BreaksColumn())
        {
            // Closing the column may have changed its width. StackColumn's answer replaces the
            // counted width unless it is -1: a column of 40 stacked to 22 puts the separator at 22
            // and not at 40.
            int nStacked = i > 0 ? StackColumn(pDC, i - 1, nCaptionHeight) : -1;
            x += nStacked != -1 ? nStacked : nColumnWidth;
            pElement->SetElementRect(CRect(rectContent.left + x, rectContent.top, rectContent.left + x + size.cx,
                                           rectContent.top + nFreeHeight));
            x += size.cx;
            y = 0;
            nColumnWidth = 0;
            nColumnStart = -1;
            continue;
        }
        int nHeight = pElement->WantsFullHeight() ? nFreeHeight : size.cy;
        // With 73 free and elements 22 high, three fit, ending at 66, and the fourth opens a
        // column. The test for y above 0 keeps an element that is too tall by itself from opening
        // one column after another. An element that wants the full height can't join a column
        // already begun.
        if (y + nHeight > nFreeHeight && y > 0)
        {
            StackColumn(pDC, i - 1, nCaptionHeight);
            // The column's width: the widest element at the left edge of its
            // last placed one (an empty element before this one has no place).
            int nLast = i - 1;
            // This stops inside the column, because y above 0 means at least one element has been
            // placed in it.
            while (m_elements[nLast]->GetElementRect().IsRectEmpty())
            {
                --nLast;
            }
            int nLeft = m_elements[nLast]->GetElementRect().left;
            int nWidest = 0;
            for (int j = i - 1; j >= 0; --j)
            {
                CRect rectPlaced = m_elements[j]->GetElementRect();
                if (rectPlaced.IsRectEmpty())
                {
                    continue;
                }
                if (rectPlaced.left != nLeft)
                {
                    break;
                }
                nWidest = std::max(nWidest, static_cast<int>(m_elements[j]->CurrentSize(pDC).cx));
            }
            x += nWidest;
            y = 0;
            nColumnWidth = 0;
            nColumnStart = -1;
        }
        else if (y + nHeight > nFreeHeight && !m_bMeasuring)
        {
            // The element is too tall even at the top of a column, so no narrower arrangement
            // would help.
            return FALSE;
        }
        if (x + size.cx > nFreeWidth)
        {
            if (!pElement->IsCompact())
            {
                // The element is tried again in its compact form: stepping i back cancels the
                // loop's increment. It can happen once for each element, as a compact one takes
                // the path below.
                pElement->SetCompact(TRUE);
                pElement->MeasureLabel(pDC);
                bCompacted = TRUE;
                --i;
                continue;
            }
            bCompacted = TRUE;
            if (i == 0)
            {
                if (!m_bMeasuring)
                {
                    return FALSE;
                }
            }
            else
            {
                // An empty element has no place to start again from.
                int nFound = i - 1;
                // Looks left for the nearest placed element that is still full size. The search
                // stops at index 0 whatever the state of that element.
                while (nFound > 0 &&
                       (m_elements[nFound]->IsCompact() || m_elements[nFound]->GetElementRect().IsRectEmpty()))
                {
                    --nFound;
                }
                m_elements[nFound]->SetCompact(TRUE);
                if (nFound == 0)
                {
                    // Nothing further left can shrink. While measuring, the element is placed past
                    // the limit, so the search sees a width all the same.
                    if (!m_bMeasuring)
                    {
                        return FALSE;
                    }
                }
                else
                {
                    // Start again from the element just made compact.
                    StackColumn(pDC, nFound, nCaptionHeight);
                    // Stacking may have moved the element, so x and y are read back from its
                    // rectangle. With the content box at 4, 2 and the element at 44, 24, placing
                    // resumes at x 40 and y 22. Each restart leaves one more element compact, so
                    // the restarts come to an end.
                    CRect rectFound = m_elements[nFound]->GetElementRect();
                    x = rectFound.left - rectContent.left;
                    y = rectFound.top - rectContent.top;
                    nColumnStart = -1;
                    nColumnWidth = 0;
                    // The elements above it in the same column keep their places, so the column's
                    // start and width are rebuilt from them.
                    for (int j = nFound - 1; j >= 0; --j)
                    {
                        CRect rectPlaced = m_elements[j]->GetElementRect();
                        if (rectPlaced.IsRectEmpty() || rectPlaced.left != rectFound.left || m_elements[j]->BreaksColumn())
                        {
                            break;
                        }
                        nColumnStart = j;
                        nColumnWidth = std::max(nColumnWidth, static_cast<int>(rectPlaced.Width()));
                    }
                    // The loop's increment brings i back to nFound.
                    i = nFound - 1;
                    continue;
                }
            }
        }
        pElement->SetElementRect(CRect(rectContent.left + x, rectContent.top + y, rectContent.left + x + size.cx,
                                       rectContent.top + y + nHeight));
        if (nColumnStart == -1)
        {
            nColumnStart = i;
        }
        nColumnWidth = std::max(nColumnWidth, static_cast<int>(size.cx));
        y += nHeight;
    }
    if (nCount == 0)
    {
        return TRUE;
    }
    m_nContentWidth = ContentWidth();
    // Compacting may have left room for the last column under the element to its left, which would
    // save a whole column.
    if (bCompacted && nColumnStart > 0)
    {
        CompactBeforeLastColumn(pDC, nColumnStart, nFreeHeight, m_rect.top);
    }
    // The other columns were stacked when the next one or a separator began; nothing follows the
    // last one.
    StackColumn(pDC, nCount - 1, nCaptionHeight);
    return TRUE;
}

// Moves the last column under the element before it, once that element is compact. With 73 free, a
// compact height of 22 and a last column of two elements 22 high, 66 is needed and the move is
// made; a third such element would need 88 and everything stays as it was.
void CVrxPRibbonPanel::CompactBeforeLastColumn(CDC* pDC, int nLastColumnStart, int nFreeHeight, int nPanelTop)
{
    // The elements before the column are the placed ones: an empty element
    // has no place to take the column under.
    int nBefore = nLastColumnStart - 1;
    while (nBefore >= 0 && m_elements[nBefore]->GetElementRect().IsRectEmpty())
    {
        --nBefore;
    }
    if (nBefore < 0)
    {
        return;
    }
    CVrxPBaseRibbonElement* pBefore = m_elements[nBefore];
    if (pBefore->IsCompact() || pBefore->BreaksColumn())
    {
        // An element already compact has no height left to give, and a separator doesn't share a
        // column.
        return;
    }
    int nColumnHeight = 0;
    for (INT_PTR i = nLastColumnStart; i < m_elements.GetSize(); ++i)
    {
        CRect rect = m_elements[i]->GetElementRect();
        if (!rect.IsRectEmpty())
        {
            nColumnHeight += rect.Height();
        }
    }
    CSize sizeCompact = pBefore->CompactSize(pDC);
    CRect rectBefore = pBefore->GetElementRect();
    if (nFreeHeight < nColumnHeight + sizeCompact.cy)
    {
        return;
    }
    int nEarlier = nBefore - 1;
    while (nEarlier >= 0 && m_elements[nEarlier]->GetElementRect().IsRectEmpty())
    {
        --nEarlier;
    }
    // The element must stand alone in its column: an earlier one with the same left edge would be
    // overlapped by the new stack.
    if (nEarlier >= 0 && m_elements[nEarlier]->GetElementRect().left >= rectBefore.left)
    {
        return;
    }
    pBefore->SetCompact(TRUE);
    pBefore->SetElementRect(CRect(rectBefore.left, nPanelTop, rectBefore.left + sizeCompact.cx, nPanelTop + sizeCompact.cy));
    int y = nPanelTop + sizeCompact.cy;
    for (INT_PTR i = nLastColumnStart; i < m_elements.GetSize(); ++i)
    {
        CRect rect = m_elements[i]->GetElementRect();
        if (rect.IsRectEmpty())
        {
            continue;
        }
        // The elements keep their sizes here and only change place; the StackColumn call that
        // follows in ArrangeColumns compacts them along with the one on top.
        m_elements[i]->SetElementRect(CRect(rectBefore.left, y, rectBefore.left + rect.Width(), y + rect.Height()));
        y += rect.Height();
    }
}

// Finishes the column that ends at nLast: one compact element makes the whole column compact, a
// lone element is stretched, and justifying evens out the widths. The answer is the column's new
// width, or -1 if neither compacting nor justifying set one, so callers keep the width they
// counted.
int CVrxPRibbonPanel::StackColumn(CDC* pDC, int nLast, int nCaptionHeight)
{
    // The column: the run ending at nLast whose elements share the left edge
    // of its last placed one.
    while (nLast >= 0 && m_elements[nLast]->GetElementRect().IsRectEmpty())
    {
        --nLast;
    }
    if (nLast < 0)
    {
        return -1;
    }
    int nLeft = m_elements[nLast]->GetElementRect().left;
    int nFirst = nLast;
    for (int i = nLast - 1; i >= 0; --i)
    {
        CRect rect = m_elements[i]->GetElementRect();
        // An element of no size has no place and doesn't end the run; the next test does, at a
        // different left edge or a separator.
        if (IsEmptySize(m_elements[i]->CurrentSize(pDC)))
        {
            continue;
        }
        if (rect.IsRectEmpty() || rect.left != nLeft || m_elements[i]->BreaksColumn())
        {
            break;
        }
        nFirst = i;
    }
    int nAnswer = -1;
    BOOL bAnyCompact = FALSE;
    for (int i = nFirst; i <= nLast; ++i)
    {
        if (!m_elements[i]->GetElementRect().IsRectEmpty() && m_elements[i]->IsCompact())
        {
            bAnyCompact = TRUE;
        }
    }
    if (bAnyCompact)
    {
        // Compact elements are lower, so the column is packed again from its top: three of 22
        // starting at 2 land at 2, 24 and 46.
        int y = m_elements[nFirst]->GetElementRect().top;
        int nWidest = 0;
        for (int i = nFirst; i <= nLast; ++i)
        {
            CVrxPBaseRibbonElement* pElement = m_elements[i];
            if (pElement->GetElementRect().IsRectEmpty())
            {
                continue;
            }
            pElement->SetCompact(TRUE);
            CSize size = pElement->CurrentSize(pDC);
            CRect rect = pElement->GetElementRect();
            pElement->SetElementRect(CRect(rect.left, y, rect.left + size.cx, y + size.cy));
            y += size.cy;
            nWidest = std::max(nWidest, static_cast<int>(size.cx));
        }
        nAnswer = nWidest;
    }
    if (nFirst == nLast)
    {
        // The height between the two margins, less the caption: 71 for a panel of 90 with margins
        // of 2 and a caption of 15.
        m_elements[nFirst]->StretchToHeight(pDC, m_rect.Height() - 2 * m_nVertMargin - nCaptionHeight);
    }
    if (m_bJustify)
    {
        int nWidest = 0;
        for (int i = nFirst; i <= nLast; ++i)
        {
            // An empty rectangle has no width to add, so unplaced elements don't affect the
            // result.
            nWidest = std::max(nWidest, static_cast<int>(m_elements[i]->GetElementRect().Width()));
        }
        for (int i = nFirst; i <= nLast; ++i)
        {
            CRect rect = m_elements[i]->GetElementRect();
            if (!rect.IsRectEmpty())
            {
                rect.right = rect.left + nWidest;
                m_elements[i]->SetElementRect(rect);
            }
        }
        nAnswer = nWidest;
    }
    return nAnswer;
}

// Places the large elements first and flows the rest into rows to their right. nLowestBottom must
// come in as the content's top; it is lowered with each element placed. FALSE means the elements
// don't fit, and isn't returned while measuring.
BOOL CVrxPRibbonPanel::ArrangeRows(CDC* pDC, const CRect& rectContent, const CRect& rectGiven, int nFreeHeight,
                                   int nFreeWidth, int nCaptionHeight, int& nLowestBottom)
{
    const int nCount = static_cast<int>(m_elements.GetSize());
    BOOL bUnbounded = rectGiven.bottom == widestLimit;
    // Rows may take elements out of order, so the index alone doesn't tell which ones are done.
    std::vector<BOOL> placed(nCount, FALSE);
    // First pass: the large elements, side by side at the left.
    int x = 0;
    int nLargeHeight = 0;
    BOOL bAfterLarge = FALSE;
    for (int i = 0; i < nCount; ++i)
    {
        CVrxPBaseRibbonElement* pElement = m_elements[i];
        BOOL bLarge = FALSE;
        if (!m_bInPanelMenu && !pElement->BreaksColumn())
        {
            CSize sizeRegular = pElement->RegularSize(pDC);
            // An element counts as large if its compact size is no different from its regular one
            // and it has an image: compacting can't make it fit a row.
            bLarge = pElement->CompactSize(pDC) == sizeRegular && pElement->QueryImageSize(0).cx > 0;
        }
        // A separator directly after a large element stays beside it and takes its height; the
        // others are left to the second pass, which hides them.
        BOOL bSeparatorWithLarge = pElement->BreaksColumn() && bAfterLarge;
        if (!bLarge && !bSeparatorWithLarge)
        {
            bAfterLarge = FALSE;
            continue;
        }
        CSize size = pElement->CurrentSize(pDC);
        int nHeight = bUnbounded ? size.cy : nFreeHeight;
        if (bSeparatorWithLarge)
        {
            nHeight = nLargeHeight;
        }
        else
        {
            nLargeHeight = nHeight;
        }
        pElement->SetElementRect(CRect(rectContent.left + x, rectContent.top, rectContent.left + x + size.cx,
                                       rectContent.top + nHeight));
        pElement->SetLayoutRow(CVrxPBaseRibbonElement::rowLarge);
        placed[i] = TRUE;
        x += size.cx;
        bAfterLarge = bLarge;
        nLowestBottom = std::max(nLowestBottom, static_cast<int>(rectContent.top + nHeight));
    }
    // Rows start here, to the right of the large elements, and closeRow returns x to this point.
    const int nRowStart = x;
    m_nContentWidth = x;
    // Second pass: the rest in rows.
    int nRowTop = 0;
    int nRowHeight = 0;
    int nRowFirst = 0;
    std::vector<int> rowMembers;
    // Lines up the row once its height is known. In a row 24 high, an element that can stretch
    // becomes 24 high, and one of 20 moves down by 2. Only a panel menu gets a gap between rows.
    auto closeRow = [&]() {
        for (int nIndex : rowMembers)
        {
            CVrxPBaseRibbonElement* pMember = m_elements[nIndex];
            CRect rect = pMember->GetElementRect();
            if (pMember->CanStretch())
            {
                rect.bottom = rect.top + nRowHeight;
            }
            else
            {
                rect.OffsetRect(0, std::max(0, static_cast<int>((nRowHeight - rect.Height()) / 2)));
            }
            pMember->SetElementRect(rect);
        }
        nRowTop += nRowHeight + (m_bInPanelMenu ? m_nVertMargin : 0);
        ++m_nRows;
        x = nRowStart;
        nRowHeight = 0;
        rowMembers.clear();
    };
    for (int i = 0; i < nCount; ++i)
    {
        if (placed[i])
        {
            continue;
        }
        CVrxPBaseRibbonElement* pElement = m_elements[i];
        CSize size = pElement->CurrentSize(pDC);
        if (IsEmptySize(size) || pElement->BreaksColumn())
        {
            // Separators have no meaning inside flowing rows, so they get no place, like elements
            // without a size.
            pElement->SetElementRect(CRect(0, 0, 0, 0));
            placed[i] = TRUE;
            continue;
        }
        if (x + size.cx > nFreeWidth)
        {
            if (rowMembers.empty())
            {
                if (!m_bMeasuring)
                {
                    // The element is wider than an empty row, so another row wouldn't help.
                    return FALSE;
                }
            }
            else
            {
                closeRow();
                nRowFirst = i;
            }
        }
        if (!bUnbounded && nRowTop + size.cy > nFreeHeight && !m_bMeasuring)
        {
            return FALSE;
        }
        int nPlace = i;
        if (rowMembers.empty())
        {
            // A row starts with the widest element still waiting.
            int nWidest = -1;
            // With 30, 80 and 50 waiting, the row starts with 80. The loop then returns to 30,
            // skips 80 as placed and goes on to 50. Between equal widths the earlier element wins.
            for (int j = std::max(i, nRowFirst); j < nCount; ++j)
            {
                if (placed[j] || m_elements[j]->BreaksColumn() || IsEmptySize(m_elements[j]->CurrentSize(pDC)))
                {
                    continue;
                }
                int cx = m_elements[j]->CurrentSize(pDC).cx;
                if (cx > nWidest)
                {
                    nWidest = cx;
                    nPlace = j;
                }
            }
        }
        CVrxPBaseRibbonElement* pPlaced = m_elements[nPlace];
        CSize sizePlaced = pPlaced->CurrentSize(pDC);
        CRect rectPlaced(rectContent.left + x, rectContent.top + nRowTop, rectContent.left + x + sizePlaced.cx,
                         rectContent.top + nRowTop + sizePlaced.cy);
        pPlaced->SetElementRect(rectPlaced);
        pPlaced->SetLayoutRow(m_nRows);
        placed[nPlace] = TRUE;
        rowMembers.push_back(nPlace);
        nRowHeight = std::max(nRowHeight, static_cast<int>(sizePlaced.cy));
        x += sizePlaced.cx;
        m_nContentWidth = std::max(m_nContentWidth, x);
        nLowestBottom = std::max(nLowestBottom, static_cast<int>(rectPlaced.bottom));
        // Another element was put in front, so i stays where it is for one more pass.
        if (nPlace != i)
        {
            // The current element waits for its next turn.
            --i;
        }
    }
    // closeRow runs only when another row follows, so the last row is counted here.
    ++m_nRows;
    m_nContentWidth += m_nHorzMargin;
    if (bUnbounded)
    {
        // The panel's bottom follows from the lowest element plus the margin and the caption, in
        // place of the widestLimit given.
        m_rect.bottom = nLowestBottom + m_nVertMargin + nCaptionHeight;
    }
    else if (m_nRows > 1 && !m_bInPanelMenu)
    {
        // Spreads part of the spare height between the rows. With three rows and 24 pixels left
        // the gap is 4: the second row moves down 4, the third 8, and the first stays. CentreAll
        // later centres the result.
        int nGap = (m_rect.top + nFreeHeight - nLowestBottom) / (2 * m_nRows);
        if (nGap > 0)
        {
            for (int i = 0; i < nCount; ++i)
            {
                int nRow = m_elements[i]->GetLayoutRow();
                // Large elements stand beside the rows and take no part in the spreading.
                if (nRow >= 1 && nRow != CVrxPBaseRibbonElement::rowLarge && !m_elements[i]->GetElementRect().IsRectEmpty())
                {
                    CRect rect = m_elements[i]->GetElementRect();
                    rect.OffsetRect(0, nRow * nGap);
                    m_elements[i]->SetElementRect(rect);
                }
            }
        }
    }
    // nRowHeight still holds the height of the last row, as no closeRow has reset it.
    if (m_bQuickAccessOverflow && nRowHeight > 0 && nCount > 0)
    {
        CRect rect = m_elements[nCount - 1]->GetElementRect();
        rect.bottom = rect.top + nRowHeight;
        m_elements[nCount - 1]->SetElementRect(rect);
    }
    return TRUE;
}

// Moves a column down by half its spare height, and not up if it is too tall. It relies on nLast
// being placed and being the lowest: with 71 free and the last element ending 44 below the
// content's top, the column moves 13.
void CVrxPRibbonPanel::CentreColumn(int nFirst, int nLast, int nCaptionHeight)
{
    int nFreeHeight = m_rect.Height() - 2 * m_nVertMargin - nCaptionHeight;
    int nContentTop = m_rect.top + m_nVertMargin;
    int nOffset = std::max(0, (nFreeHeight - (static_cast<int>(m_elements[nLast]->GetElementRect().bottom) - nContentTop)) / 2);
    if (nOffset == 0)
    {
        return;
    }
    for (int i = nFirst; i <= nLast; ++i)
    {
        CRect rect = m_elements[i]->GetElementRect();
        if (!rect.IsRectEmpty())
        {
            rect.OffsetRect(0, nOffset);
            m_elements[i]->SetElementRect(rect);
        }
    }
}

// Moves all placed elements by the same amount, so the rows keep their distances.
void CVrxPRibbonPanel::CentreAll(int nTop, int nBottom)
{
    int nLowestTop = INT_MAX;
    int nHighestBottom = INT_MIN;
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        CRect rect = m_elements[i]->GetElementRect();
        if (!rect.IsRectEmpty())
        {
            nLowestTop = std::min(nLowestTop, static_cast<int>(rect.top));
            nHighestBottom = std::max(nHighestBottom, static_cast<int>(rect.bottom));
        }
    }
    // Nothing is placed, and the starting values must not enter the sum below.
    if (nLowestTop == INT_MAX)
    {
        return;
    }
    // Between 2 and 75, a block from 2 to 46 gets (77 - 48) / 2 - 1 = 13 and ends up from 15 to
    // 59.
    int nOffset = (nTop + nBottom - nLowestTop - nHighestBottom) / 2 - 1;
    if (nOffset == 0)
    {
        return;
    }
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        CRect rect = m_elements[i]->GetElementRect();
        if (!rect.IsRectEmpty())
        {
            rect.OffsetRect(0, nOffset);
            m_elements[i]->SetElementRect(rect);
        }
    }
}

// Centres the elements vertically, then under a wider caption, and only then fixes the panel's
// right edge. The launch button and caption strip come last because they are measured from that
// edge.
void CVrxPRibbonPanel::FinishArrangement(CDC*, int nCollapsedWidth, int nCaptionWidth, int nCaptionHeight,
                                         int nFreeHeight, BOOL bUnbounded, int nLowestBottom)
{
    const int nCount = static_cast<int>(m_elements.GetSize());
    int nContentTop = m_rect.top + m_nVertMargin;
    int nUsed;
    if (m_bColumns)
    {
        // Each run of elements with one left edge is a column; an element of
        // no size has no place and ends none.
        int nFirst = -1;
        // Runs one past the last element so that the last column is closed too; the tests on i
        // keep that extra turn from reading an element.
        for (int i = 0; i <= nCount; ++i)
        {
            if (i < nCount && m_elements[i]->GetElementRect().IsRectEmpty())
            {
                continue;
            }
            if (nFirst >= 0 && (i == nCount || m_elements[i]->GetElementRect().left != m_elements[nFirst]->GetElementRect().left))
            {
                int nLast = i - 1;
                while (m_elements[nLast]->GetElementRect().IsRectEmpty())
                {
                    --nLast;
                }
                CentreColumn(nFirst, nLast, nCaptionHeight);
                nFirst = -1;
            }
            if (i < nCount && nFirst < 0)
            {
                nFirst = i;
            }
        }
        nUsed = ContentWidth();
    }
    else
    {
        int nHeight = bUnbounded ? nLowestBottom - m_rect.top : nFreeHeight;
        CentreAll(nContentTop, nContentTop + nHeight);
        nUsed = m_nContentWidth;
    }
    if (nUsed < nCaptionWidth)
    {
        // With 50 used and a caption of 76 the elements move right by 13, and the caption's width
        // counts as used from here on.
        int nShift = (nCaptionWidth - nUsed) / 2;
        for (int i = 0; i < nCount; ++i)
        {
            CRect rect = m_elements[i]->GetElementRect();
            if (!rect.IsRectEmpty())
            {
                rect.OffsetRect(nShift, 0);
                m_elements[i]->SetElementRect(rect);
            }
        }
        nUsed = nCaptionWidth;
    }
    // With margins of 4, 76 used gives a panel 84 wide. Content narrower than the collapsed button
    // still gets the button's width and one margin.
    m_rect.right = m_rect.left + (nUsed < nCollapsedWidth ? nCollapsedWidth + m_nHorzMargin : nUsed + 2 * m_nHorzMargin);
    if (m_launchButton.CommandId() != 0)
    {
        CRect rectInner = m_rect;
        rectInner.DeflateRect(1, 1);
        // Sits one pixel inside the panel's corner, with a side one less than the caption's
        // height: for a caption of 15 and a right edge of 100 it runs from 85 to 99.
        m_launchButton.SetElementRect(CRect(rectInner.right - nCaptionHeight + 1, rectInner.bottom - nCaptionHeight + 1,
                                            rectInner.right, rectInner.bottom));
    }
    if (m_bFullLayout)
    {
        // The strip begins one pixel above the caption's own height: with a bottom of 90 and a
        // caption of 15, at 74.
        m_rectCaption.SetRect(m_rect.left, m_rect.bottom - nCaptionHeight - 1, m_rect.right, m_rect.bottom);
    }
}

// Stacks the elements in a single list, each at its own height. An empty rect asks for the natural
// size: its top-left still sets the position, and a second pass gives every placed element the
// widest one's width. Otherwise the rect's width is used; its height sets no limit.
void CVrxPRibbonPanel::ArrangeAsMenu(CDC* pDC, CRect rect)
{
    // The margins are the panel's own fields, so they stay 0 after this call.
    m_nHorzMargin = 0;
    m_nVertMargin = 0;
    BOOL bNatural = rect.IsRectEmpty();
    int y = rect.top;
    int nWidest = 0;
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        CVrxPBaseRibbonElement* pElement = m_elements[i];
        pElement->MeasureLabel(pDC);
        pElement->SetCompact(FALSE);
        // Set before the size is read, so that the size is taken in menu mode.
        pElement->SetMenuItemMode(TRUE);
        CSize size = pElement->CurrentSize(pDC);
        if (IsEmptySize(size))
        {
            pElement->SetElementRect(CRect(0, 0, 0, 0));
            continue;
        }
        int nWidth = bNatural ? size.cx : rect.Width();
        pElement->SetElementRect(CRect(rect.left, y, rect.left + nWidth, y + size.cy));
        y += size.cy;
        nWidest = std::max(nWidest, static_cast<int>(size.cx));
    }
    m_nContentWidth = nWidest;
    if (bNatural)
    {
        // Without a category there is no image column to keep clear, and separators run the full
        // width.
        int nImageWidth = m_pCategory != nullptr ? m_pCategory->GetImageSize(TRUE).cx : 0;
        for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
        {
            CVrxPBaseRibbonElement* pElement = m_elements[i];
            CRect rectElement = pElement->GetElementRect();
            if (!rectElement.IsRectEmpty())
            {
                // This has to wait for a second pass, since the widest element is known only after
                // all have been measured.
                rectElement.right = rectElement.left + nWidest;
                if (pElement->BreaksColumn() && nImageWidth > 0)
                {
                    // The line starts after the image column.
                    rectElement.left += m_nHorzMargin + nImageWidth;
                }
                pElement->SetElementRect(rectElement);
            }
            pElement->EnsureTexts(pDC);
        }
    }
    // The bottom is where the last element ended, so the popup can read the list's height from the
    // panel.
    m_rect.SetRect(rect.left, rect.top, rect.left + m_nContentWidth, y);
}
