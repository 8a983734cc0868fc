// A palette's drop-down as a panel: its icons in rows under group labels,
// scrolled by the popup's scroll bar, and its menu commands in a strip
// below the icons (or, commands first, at the bottom with the icons above).

#include "controls/CScrollBar.h"
#include "foundation/CVrxPGlobals.h"
#include "gdi/CClientDC.h"
#include "gdi/CDC.h"
#include "ribbon/CVrxPRibbonLabel.h"
#include "ribbon/CVrxPRibbonPanel.h"
#include "ribbon/pickers/CVrxPRibbonPaletteButton.h"
#include "ribbon/pickers/CVrxPRibbonPaletteIcon.h"
#include "ribbon/popups/CVrxPRibbonPanelMenuBar.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>

namespace
{
// The measuring height: a bottom of 0 or less becomes top + this.
constexpr int measuringHeight = 0x7FA4;
// Pixels kept free between the icons and the command strip, whichever of the two is on top.
constexpr int commandGap = 4;
// Text indent for the commands below the icons when none of them reports an image width.
constexpr int defaultIndent = 16;

BOOL IsIcon(const CVrxPBaseRibbonElement* pElement)
{
    return dynamic_cast<const CVrxPRibbonPaletteIcon*>(pElement) != nullptr;
}

BOOL IsLabel(const CVrxPBaseRibbonElement* pElement)
{
    return dynamic_cast<const CVrxPRibbonLabel*>(pElement) != nullptr;
}

// Anything that is neither icon nor label counts as a command, so another element type added to a
// palette lands in the strip.
BOOL IsCommand(const CVrxPBaseRibbonElement* pElement)
{
    return !IsIcon(pElement) && !IsLabel(pElement);
}

// A command item as the drop-down shows it: a menu item, compact unless it
// has only a small image.
CSize PrepareCommand(CDC* pDC, CVrxPBaseRibbonElement* pElement)
{
    // The size is read last, once the compact and menu item flags are set, so that it is the size
    // of the item as it will be shown.
    pElement->MeasureLabel(pDC);
    pElement->SetCompact(pElement->QueryImageSize(0) != CSize(0, 0));
    pElement->SetMenuItemMode(TRUE);
    return pElement->CurrentSize(pDC);
}
} // namespace

// Lays out the whole palette and leaves the result in m_rect, m_rectPaletteCommands,
// m_nContentWidth and the element rectangles. A rectangle with a bottom of 0 or less asks for a
// measuring pass, which reserves no scroll bar width and leaves the scroll bar alone. Commands
// placed first take their room before the icons flow; otherwise they go under the icons once the
// height of those is known.
void CVrxPRibbonPanel::ArrangeAsPalette(CDC* pDC, CRect rect)
{
    // 1.
    if (rect == CRect(0, 0, 0, 0))
    {
        // An all-zero rectangle leaves the previous layout and scroll position as they are.
        return;
    }
    // The elements are placed unscrolled below, and ScrollPaletteTo moves them by the difference
    // from this value, so a stale position would shift the next scroll.
    m_nScrollPosition = 0;
    const BOOL bMeasuring = rect.bottom <= 0;
    if (bMeasuring)
    {
        rect.bottom = rect.top + measuringHeight;
    }
    const int nScrollWidth = bMeasuring ? 0 : ::GetSystemMetrics(SM_CXVSCROLL);
    m_nHorzMargin = 0;
    m_nVertMargin = 0;
    m_rect = rect;
    CRect rectIcons = m_rect;
    if (m_bCommandsFirst)
    {
        // Here the scroll bar is cut out of the given width, in the other case it is added to the
        // panel. With a width of 200 and a bar of 17, the icons get 183 here and the panel stays
        // 200; otherwise the icons keep 200 and the panel grows to 217.
        rectIcons.right -= nScrollWidth;
    }
    else
    {
        m_rect.right += nScrollWidth;
    }
    // 2.
    if (m_bCommandsFirst)
    {
        m_rectPaletteCommands = m_rect;
        int nBottom = m_rect.bottom;
        // Stacked upwards from the last command, so the strip still reads in collection order.
        // With a bottom of 300 and two commands 20 high, the last takes 280 to 300, the first 260
        // to 280, and the icons must end at 256.
        for (INT_PTR i = m_elements.GetSize() - 1; i >= 0; --i)
        {
            CVrxPBaseRibbonElement* pElement = m_elements[i];
            if (!IsCommand(pElement))
            {
                continue;
            }
            const CSize size = PrepareCommand(pDC, pElement);
            pElement->SetElementRect(CRect(m_rect.left, nBottom - size.cy, m_rect.right, nBottom));
            nBottom -= size.cy;
        }
        m_rectPaletteCommands.top = nBottom;
        rectIcons.bottom = nBottom - commandGap;
    }
    // 3.
    int x = rectIcons.left;
    int y = rectIcons.top;
    int nRowHeight = 0;
    // The lowest bottom edge placed so far; the next label starts under it even when the icons of
    // a row differ in height.
    int nLowest = rectIcons.top;
    BOOL bFirst = TRUE;
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        CVrxPBaseRibbonElement* pElement = m_elements[i];
        if (IsLabel(pElement))
        {
            pElement->MeasureLabel(pDC);
            // Only a label that opens the palette sits flush with the top; later ones leave one
            // pixel free.
            const int nTop = bFirst ? rectIcons.top : nLowest + 1;
            const int nHeight = pElement->RegularSize(pDC).cy;
            pElement->SetElementRect(CRect(rectIcons.left, nTop, rectIcons.right, nTop + nHeight));
            nLowest = nTop + nHeight;
            x = rectIcons.left;
            y = nLowest + 1;
            nRowHeight = 0;
            bFirst = FALSE;
            continue;
        }
        if (!IsIcon(pElement))
        {
            continue;
        }
        pElement->SetCompact(FALSE);
        const CSize size = pElement->CurrentSize(pDC);
        // Wraps to a new row. The second test keeps an icon wider than the whole row at the left
        // edge instead of leaving an empty row above it. In a width of 100, icons 40 wide start at
        // 0 and 40, and the third wraps since 80 + 40 exceeds 100.
        if (x + size.cx > rectIcons.right && x > rectIcons.left)
        {
            x = rectIcons.left;
            y += nRowHeight;
        }
        pElement->SetElementRect(CRect(x, y, x + size.cx, y + size.cy));
        x += size.cx;
        nRowHeight = std::max(nRowHeight, static_cast<int>(size.cy));
        nLowest = std::max(nLowest, y + static_cast<int>(size.cy));
        bFirst = FALSE;
    }
    // Kept before the height is cut to the given rectangle, because the scroll range needs the
    // full height of the content.
    const int nContentBottom = nLowest;
    if (!m_bCommandsFirst)
    {
        // The panel shrinks to its content but the icons never reach below the bottom passed in.
        m_rect.bottom = std::min(nLowest, static_cast<int>(rect.bottom));
        rectIcons.bottom = m_rect.bottom;
    }
    // 4.
    if (!bMeasuring && m_pScrollBar != nullptr && ::IsWindow(m_pScrollBar->GetSafeHwnd()))
    {
        const int nHeight = rectIcons.Height();
        m_pScrollBar->SetWindowPos(nullptr, m_rect.right - nScrollWidth, rectIcons.top, nScrollWidth, nHeight,
                                   SWP_NOZORDER | SWP_NOACTIVATE);
        if (nContentBottom - rectIcons.top > nHeight)
        {
            // Content 500 high in a view of 300 gives a range of 0 to 500 and a page of 300. The
            // position of 0 matches the m_nScrollPosition reset above.
            SCROLLINFO info = {sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0, nContentBottom - rectIcons.top,
                               static_cast<UINT>(nHeight), 0, 0};
            m_pScrollBar->SetScrollInfo(&info, TRUE);
            m_pScrollBar->EnableScrollBar(ESB_ENABLE_BOTH);
        }
        else
        {
            // When everything fits, the bar keeps its reserved place and is only disabled.
            m_pScrollBar->EnableScrollBar(ESB_DISABLE_BOTH);
        }
    }
    // 5.
    m_nContentWidth = m_rect.Width();
    if (m_bCommandsFirst)
    {
        return;
    }
    // Commands below the icons share one row height and one text indent, so a first pass finds the
    // largest of each before a second one places them.
    int nTallest = 0;
    int nIndent = 0;
    BOOL bAnyCommand = FALSE;
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        CVrxPBaseRibbonElement* pElement = m_elements[i];
        if (!IsCommand(pElement))
        {
            continue;
        }
        bAnyCommand = TRUE;
        nTallest = std::max(nTallest, static_cast<int>(PrepareCommand(pDC, pElement).cy));
        nIndent = std::max(nIndent, static_cast<int>(pElement->QueryImageSize(1).cx));
    }
    if (!bAnyCommand)
    {
        return;
    }
    if (nIndent == 0)
    {
        nIndent = defaultIndent;
    }
    // With icons ending at 120 and two commands 22 high, the strip runs from 124 to 168 and
    // m_rect.bottom becomes 168. The strip is added after the height was limited, so the panel can
    // end below the bottom passed in.
    int nTop = m_rect.bottom + commandGap;
    m_rectPaletteCommands = CRect(m_rect.left, nTop, m_rect.right, nTop);
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        CVrxPBaseRibbonElement* pElement = m_elements[i];
        if (!IsCommand(pElement))
        {
            continue;
        }
        pElement->SetTextIndent(nIndent);
        pElement->SetElementRect(CRect(m_rect.left, nTop, m_rect.right, nTop + nTallest));
        nTop += nTallest;
    }
    m_rect.bottom = nTop;
    m_rectPaletteCommands.bottom = nTop;
}

// Gives the size that fits all commands plus one label and one icon, since the remaining rows can
// be scrolled. Without an owner it returns (-1, -1).
CSize CVrxPRibbonPanel::PaletteMenuSize()
{
    if (m_pPaletteOwner == nullptr)
    {
        return CSize(-1, -1);
    }
    CWnd* pOwner = m_pPaletteOwner->FindOwnerWindow();
    CClientDC dc(pOwner);
    CFont* pFont = pOwner != nullptr ? pOwner->GetFont() : nullptr;
    CFont* pOldFont = pFont != nullptr ? dc.SelectObject(pFont) : nullptr;
    int nWidestCommand = 0;
    int nWidestLabel = 0;
    int nWidestIcon = 0;
    int nCommandsHeight = 0;
    int nTallestLabel = 0;
    int nTallestIcon = 0;
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        CVrxPBaseRibbonElement* pElement = m_elements[i];
        pElement->MeasureLabel(&dc);
        const CSize size = pElement->CurrentSize(&dc);
        if (IsIcon(pElement))
        {
            nWidestIcon = std::max(nWidestIcon, static_cast<int>(size.cx));
            nTallestIcon = std::max(nTallestIcon, static_cast<int>(size.cy));
        }
        else if (IsLabel(pElement))
        {
            nWidestLabel = std::max(nWidestLabel, static_cast<int>(size.cx));
            nTallestLabel = std::max(nTallestLabel, static_cast<int>(size.cy));
        }
        else
        {
            nWidestCommand = std::max(nWidestCommand, static_cast<int>(size.cx));
            nCommandsHeight += size.cy;
        }
    }
    if (pOldFont != nullptr)
    {
        // The font belongs to the owner window, so it is taken out of the device context before
        // that goes away.
        dc.SelectObject(pOldFont);
    }
    const int nScrollWidth = ::GetSystemMetrics(SM_CXVSCROLL);
    // Only icons and labels share their width with the scroll bar. Commands 150 wide, a bar of 17,
    // labels of 90 and icons of 48 give max(150, 17 + 92) = 150.
    const int nWidth = std::max(nWidestCommand, nScrollWidth + std::max(nWidestLabel + 2, nWidestIcon + 2));
    return CSize(nWidth, nCommandsHeight + nTallestLabel + 2 + nTallestIcon + 2);
}

// Shifts the rectangles of icons and labels while the commands stay put. The position is taken as
// given, without a range check, and nothing is redrawn here.
void CVrxPRibbonPanel::ScrollPaletteTo(int nPosition)
{
    if (nPosition == m_nScrollPosition)
    {
        return;
    }
    const int nDelta = nPosition - m_nScrollPosition;
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        if (IsIcon(m_elements[i]) || IsLabel(m_elements[i]))
        {
            CRect rect = m_elements[i]->GetElementRect();
            // Going from 0 to 40 moves the elements up by 40; going on to 10 gives a delta of -30
            // and moves them down by 30.
            rect.OffsetRect(0, -nDelta);
            m_elements[i]->SetElementRect(rect);
        }
    }
    m_nScrollPosition = nPosition;
}

// Paints the strip background first, then the clipped icons and labels, then the commands, and the
// separator last so that nothing covers it. m_pPaletteOwner must be set, as it brackets the
// drawing of all elements.
void CVrxPRibbonPanel::PaintPalette(CDC* pDC)
{
    CRect rectIcons = m_rect;
    if (!m_rectPaletteCommands.IsRectEmpty())
    {
        if (m_pPanelMenuBar != nullptr)
        {
            // The commands show their images in a column, as menu items do.
            const BOOL bNoImageColumn = m_pPanelMenuBar->noImageColumn;
            m_pPanelMenuBar->noImageColumn = FALSE;
            CVrxPVisualManager::Instance()->PaintBarBackground(pDC, m_pPanelMenuBar, m_rectPaletteCommands,
                                                               m_rectPaletteCommands);
            m_pPanelMenuBar->noImageColumn = bNoImageColumn;
        }
        // m_rect includes the strip, so the icon area is cut off above it; otherwise scrolled
        // icons would show through between the commands.
        rectIcons.bottom = m_rectPaletteCommands.top - 1;
    }
    m_pPaletteOwner->BeginIconDrawing();
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(rectIcons);
    CRect rectInter;
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        // Elements scrolled wholly out of view are skipped; the clip region cuts those that are
        // partly visible.
        if ((IsIcon(m_elements[i]) || IsLabel(m_elements[i])) &&
            rectInter.IntersectRect(m_elements[i]->GetElementRect(), rectIcons))
        {
            m_elements[i]->Paint(pDC);
        }
    }
    // The commands lie outside the icon area, so the clip must be lifted before they are painted.
    pDC->RestoreDC(nSaved);
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        if (IsCommand(m_elements[i]))
        {
            m_elements[i]->Paint(pDC);
        }
    }
    m_pPaletteOwner->EndIconDrawing();
    if (!m_rectPaletteCommands.IsRectEmpty() && m_pPanelMenuBar != nullptr)
    {
        CRect rectLine(m_rectPaletteCommands.left, m_rectPaletteCommands.top, m_rectPaletteCommands.right,
                       m_rectPaletteCommands.top + 1);
        // The flag names the bar's direction: a line across a vertical bar.
        CVrxPVisualManager::Instance()->PaintSeparator(pDC, m_pPanelMenuBar, rectLine, FALSE);
    }
}
