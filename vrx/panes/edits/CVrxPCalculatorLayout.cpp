/*
 * Measures the size the calculator would like and fits its keys into the size it gets. Measuring
 * works from the key texts and font, while LayoutButtons divides the client area into equal cells.
 * The two share columns, rows and the margins, which LayoutButtons sets and the next measurement
 * reads. Buttons 0 and 1 are the display and backspace, and the grid starts at index 2.
 */
#include "panes/edits/CVrxPCalculator.h"

#include "foundation/CVrxPGlobals.h"
#include "gdi/CClientDC.h"
#include "toolbars/CVrxPToolbarButton.h"

#include <algorithm>

namespace
{
int TextHeight(CDC& dc)
{
    TEXTMETRIC metrics = {};
    ::GetTextMetrics(dc.GetSafeHdc(), &metrics);
    return metrics.tmHeight;
}
} // namespace

CSize CVrxPCalculator::MeasureButtonsExtent(BOOL)
{
    if (ButtonCount() == 0)
        return CSize(0, 0);
    CClientDC dc(const_cast<CVrxPCalculator*>(this));
    HGDIOBJ hOldFont = ::SelectObject(dc.GetSafeHdc(), KeyFont());
    int nKeyWidth = minimumKeySize + 2 * marginH;
    int nKeyHeight = minimumKeySize + 2 * marginV;
    for (int i = 0; i < ButtonCount(); i++)
    {
        const CSize size = dc.GetTextExtent(ButtonAt(i)->text);
        // The widest key sets the width for the whole grid, so one long extra command widens all
        // columns.
        nKeyWidth = std::max(nKeyWidth, static_cast<int>(size.cx) + 2 * marginH + 8);
        nKeyHeight = std::max(nKeyHeight, static_cast<int>(size.cy) + 2 * marginV + 8);
    }
    ::SelectObject(dc.GetSafeHdc(), hOldFont);
    return CSize(columns * nKeyWidth + 2 * marginH, rows * nKeyHeight + VrxPGlobals().textHeight + 6 * marginV);
}

// Like every popup item bar, the calculator draws over its whole window.
CSize CVrxPCalculator::ComputeLayoutSize(int nMode, int)
{
    return MeasureButtonsExtent((nMode & layoutHorizontal) == 0);
}

// The display row on top (the backspace key at its right end), then the
// grid; the backspace key lines up with the grid's last column.
void CVrxPCalculator::LayoutButtons()
{
    // Buttons 0 and 1 are fetched without a further check below, so both must exist.
    if (m_hWnd == NULL || ButtonCount() < 2)
        return;
    CRect rectWork;
    GetClientRect(&rectWork);
    const int nMargin = rectWork.Width() < smallClient || rectWork.Height() < smallClient ? 1 : 3;
    marginV = marginH = nMargin;
    rectWork.DeflateRect(nMargin, nMargin);
    // The minimum size wins over fitting: in a very narrow window the grid runs past the right
    // edge instead of shrinking to nothing. The inner max keeps a zero column count from dividing.
    const int nColumnWidth = std::max(rectWork.Width() / std::max(columns, 1), static_cast<int>(minimumKeySize));

    CClientDC dc(this);
    HGDIOBJ hOldFont = ::SelectObject(dc.GetSafeHdc(), KeyFont());
    const int nDisplayHeight = TextHeight(dc) + 4 * nMargin + 2;
    ::SelectObject(dc.GetSafeHdc(), hOldFont);

    CVrxPToolbarButton* pDisplay = ButtonAt(0);
    CVrxPToolbarButton* pBackspace = ButtonAt(1);
    CRect rectRow(rectWork.left, rectWork.top, rectWork.right, rectWork.top + nDisplayHeight);
    rectRow.DeflateRect(nMargin, nMargin);
    CRect rectBackspace(rectRow.right - nColumnWidth, rectRow.top, rectRow.right, rectRow.bottom);
    rectBackspace.DeflateRect(nMargin, 0);
    CRect rectDisplay(rectRow.left, rectRow.top, rectBackspace.left - nMargin, rectRow.bottom);

    const int nTop = static_cast<int>(rectWork.top) + nDisplayHeight + nMargin;
    const int nRowHeight = std::max(static_cast<int>(rectWork.bottom - nTop) / std::max(rows, 1), static_cast<int>(minimumKeySize));
    int x = rectWork.left;
    int y = nTop;
    int nColumn = 0;
    for (int i = 2; i < ButtonCount(); i++)
    {
        CRect rectKey(x, y, x + nColumnWidth, y + nRowHeight);
        rectKey.DeflateRect(nMargin, nMargin);
        ButtonAt(i)->rect = rectKey;
        x += nColumnWidth;
        // A full row ends at the last column, whose key gives backspace its exact left and right.
        // Until then the estimate made from the row's right edge stands, which can be a few pixels
        // off because the column width is rounded down.
        if (++nColumn == columns)
        {
            rectBackspace.left = rectKey.left;
            rectBackspace.right = rectKey.right;
            rectDisplay.right = rectBackspace.left - 2 * nMargin;
            nColumn = 0;
            x = rectWork.left;
            y += nRowHeight;
        }
    }
    pDisplay->rect = rectDisplay;
    pBackspace->rect = rectBackspace;
    displayRect = rectDisplay;
    RebuildTooltipTools();
}
