/*
 * Splits measured buttons into rows and works out the size they take. Wrap leaves its result in
 * the buttons' wrap flags and MeasureExtent reads them, so a size belongs to the latest Wrap.
 * FitToLength runs the two on trial widths and then wraps once more at the width it chose.
 */
#include "toolbars/CVrxPToolbarLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

CVrxPToolbarLayout::CVrxPToolbarLayout(std::vector<VrxPLaidButton> buttons, int buttonWidth, int buttonHeight,
                                       bool horizontal)
    : m_buttons(std::move(buttons)), m_nButtonWidth(buttonWidth), m_nButtonHeight(buttonHeight),
      m_bHorizontal(horizontal)
{
}

int CVrxPToolbarLayout::LengthAlong(const VrxPLaidButton& button, bool bRowStart) const
{
    if (button.separator && bRowStart)
        return 0;
    return m_bHorizontal ? button.cx : button.cy;
}

int CVrxPToolbarLayout::Wrap(int nWidth, bool bDocked, int nHeightLimit)
{
    int nRows = 0;
    int nRowLength = 0;
    int nRowTop = 0;
    VrxPLaidButton* pPrevious = nullptr;
    for (VrxPLaidButton& button : m_buttons)
    {
        // Cleared for hidden buttons too, so no mark from an earlier width survives.
        button.wrap = false;
        if (!button.visible)
            continue;
        const int nLength = LengthAlong(button, nRowLength == 0);
        // The mark goes on the last visible button, since MeasureExtent skips hidden ones. Five
        // buttons 20 wide at width 50 wrap after the second and the fourth (40 + 20 > 50), which
        // makes 3 rows.
        if (nRowLength + nLength > nWidth && !button.separator && pPrevious != nullptr &&
            (!bDocked || nRowTop + m_nButtonHeight < nHeightLimit))
        {
            pPrevious->wrap = true;
            nRows++;
            nRowLength = 0;
            nRowTop += m_nButtonHeight + rowGap;
        }
        nRowLength += nLength;
        pPrevious = &button;
    }
    return nRows + 1;
}

CVrxPToolbarLayout::Extent CVrxPToolbarLayout::MeasureExtent() const
{
    Extent extent = {m_nButtonWidth, m_nButtonHeight};
    if (m_buttons.empty())
        return extent;
    int nPosition = 1;
    int nRowTop = 0;
    bool bRowStart = true;
    for (const VrxPLaidButton& button : m_buttons)
    {
        if (!button.visible)
            continue;
        const int nLength = LengthAlong(button, bRowStart);
        bRowStart = false;
        nPosition += nLength;
        if (m_bHorizontal)
        {
            // For those 3 rows with buttons 20 high, cx is 1 + 40 = 41 and cy is 2 * (20 + 5) + 20
            // = 70.
            extent.cx = std::max(extent.cx, nPosition);
            extent.cy = std::max(extent.cy, nRowTop + m_nButtonHeight);
            if (button.wrap)
            {
                nRowTop += m_nButtonHeight + rowGap;
                nPosition = 1;
                bRowStart = true;
            }
        }
        else
        {
            extent.cx = std::max(extent.cx, button.cx + 1);
            extent.cy = std::max(extent.cy, nPosition);
        }
    }
    return extent;
}

void CVrxPToolbarLayout::FitToLength(int nLength, bool bByHeight)
{
    int nWidth = nLength;
    if (bByHeight)
    {
        Wrap(unlimited);
        const int nOneRow = MeasureExtent().cx;
        // For height 50 and five 20 by 20 buttons, width 20 gives 120, 40 gives 70 and 60 gives
        // 45, so 60 is taken.
        if (MeasureExtent().cy < nLength && m_nButtonWidth > 0)
        {
            // Fewer rows as the width grows; one row always fits.
            for (int nButtons = 1;; nButtons++)
            {
                nWidth = nButtons * m_nButtonWidth;
                Wrap(nWidth);
                if (MeasureExtent().cy <= nLength || nWidth >= nOneRow)
                    break;
            }
        }
        else
            nWidth = unlimited;
    }
    else
    {
        const int nRowsWanted = Wrap(nLength);
        if (Wrap(0) != nRowsWanted)
        {
            // Throughout the search nHigh gives the wanted row count and nLow gives more rows, so
            // nHigh ends as the narrowest width: 40 for the five buttons at length 50.
            int nLow = 0;
            int nHigh = nLength;
            while (nHigh - nLow > 1)
            {
                const int nMiddle = nLow + (nHigh - nLow) / 2;
                if (Wrap(nMiddle) == nRowsWanted)
                    nHigh = nMiddle;
                else
                    nLow = nMiddle;
            }
            nWidth = nHigh;
        }
    }
    // The trial passes left the marks of their own widths.
    Wrap(nWidth);
}

CVrxPToolbarLayout::Extent CVrxPToolbarLayout::ScaleForLargeIcons(Extent image)
{
    return {static_cast<int>(std::lround(image.cx * largeImageRatio)),
            static_cast<int>(std::lround(image.cy * largeImageRatio))};
}
