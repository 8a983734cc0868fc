// A popup opened by a palette button: its commands as a grid of toolbar
// buttons with their images, palette rows high; the chosen one becomes the
// opening button's command and image.
#include "toolbars/CVrxPPopupMenuBar.h"

#include "foundation/CVrxPCommandManager.h"
#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include <algorithm>

// Builds and runs a popup's grid of command buttons. FillPalette turns a menu's commands into
// buttons, and the column count follows from their number and the wanted rows. Measuring, layout
// and arrow keys all take that same count, so the highlight moves through the grid as it is drawn.
// Cells share one size, that of the widest button. TakePaletteChoice carries the chosen command
// back to the opening button.
int CVrxPPopupMenuBar::PaletteColumns() const
{
    // At least one row, as the count is divided by it below.
    const int nRows = std::max(paletteRows, 1);
    // Rounded half up.
    return std::max((ButtonCount() + nRows / 2) / nRows, 1);
}

BOOL CVrxPPopupMenuBar::FillPalette(HMENU hMenu)
{
    DeleteAllButtons();
    const int nItems = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nItems; i++)
    {
        const UINT nID = ::GetMenuItemID(hMenu, i);
        // Separators report 0 and submenus the submenu id; neither gets a cell, so the grid holds
        // plain commands only.
        if (nID == 0 || nID == CVrxPToolbarMenuButton::submenuId)
            continue;
        char text[maxItemText] = "";
        ::GetMenuString(hMenu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
        CVrxPToolbarButton* pButton = new CVrxPToolbarButton(nID, VrxPCommandImage(nID, FALSE), text);
        if ((::GetMenuState(hMenu, static_cast<UINT>(i), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) != 0)
            pButton->style |= CVrxPToolbarButton::styleDisabled;
        pButton->AttachToParent(this);
        m_buttons.AddTail(pButton);
    }
    // The columns depend on the final number of buttons, so wraps are set only after the menu has
    // been read. With 3 columns the buttons at 2, 5 and 8 end their rows.
    const int nColumns = PaletteColumns();
    for (int i = 0; i < ButtonCount(); i++)
        ButtonAt(i)->wrap = i > 0 && (i + 1) % nColumns == 0;
    // Without a window there is no layout yet; the buttons are merely stored.
    if (m_hWnd != NULL)
        LayoutButtons();
    return TRUE;
}

CSize CVrxPPopupMenuBar::PaletteCell()
{
    int nWidth = 0;
    for (const VrxPLaidButton& laid : MeasureButtons())
        nWidth = std::max(nWidth, laid.cx);
    return CSize(nWidth, m_nButtonHeight);
}

CSize CVrxPPopupMenuBar::MeasurePalette()
{
    const CSize cell = PaletteCell();
    const int nColumns = PaletteColumns();
    // Rounded up so that a part-filled last row counts. As the columns are rounded to the nearest,
    // the grid can exceed the wanted rows: 9 buttons in 4 rows give 2 columns and so 5 rows.
    const int nRows = (ButtonCount() + nColumns - 1) / nColumns;
    m_nRowHeight = cell.cy;
    return CSize(cell.cx * nColumns, cell.cy * nRows);
}

void CVrxPPopupMenuBar::LayoutPalette()
{
    const CSize cell = PaletteCell();
    m_nRowHeight = cell.cy;
    const int nColumns = PaletteColumns();
    for (int i = 0; i < ButtonCount(); i++)
    {
        // Cells fill row by row: with 3 columns, button 7 lands in column 1 of row 2, both counted
        // from 0.
        const int x = i % nColumns * cell.cx, y = i / nColumns * cell.cy;
        ButtonAt(i)->rect.SetRect(x, y, x + cell.cx, y + cell.cy);
    }
    Invalidate();
}

void CVrxPPopupMenuBar::PaintPalette(CDC& dc)
{
    CRect rectClient;
    GetClientRect(&rectClient);
    dc.FillSolidRect(&rectClient, VrxPGlobals().colorBarFace);
    // The base class is named outright, since this class's own DrawOneButton would draw the
    // buttons as menu items.
    for (int i = 0; i < ButtonCount(); i++)
        CVrxPToolBar::DrawOneButton(&dc, ButtonAt(i), ImagesFor(*ButtonAt(i)), i == m_nHot, FALSE);
}

void CVrxPPopupMenuBar::ButtonFullRect(const CVrxPToolbarButton* pButton, RECT* pRect, BOOL bWrapGap) const
{
    *pRect = pButton->rect;
    // Only a button that ends a row has a gap to report: the strip below it, from its left edge to
    // the client's right edge. Otherwise the button's own rectangle stands.
    if (!paletteMode || !bWrapGap || !pButton->wrap || m_hWnd == NULL)
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    *pRect = CRect(pButton->rect.left, pButton->rect.bottom, rectClient.right,
                   pButton->rect.bottom + CVrxPToolbarLayout::rowGap);
}

void CVrxPPopupMenuBar::TakePaletteChoice(const CVrxPToolbarButton& item)
{
    CVrxPPopupMenu* pPopup = Popup();
    CVrxPToolbarMenuButton* pOpener = pPopup != nullptr ? pPopup->openingButton : nullptr;
    if (pOpener == nullptr)
        return;
    // Command and image are replaced before the effective image is asked for, so that imageShown
    // reflects the new choice.
    pOpener->commandId = item.commandId;
    pOpener->AssignImage(VrxPCommandImage(item.commandId, FALSE));
    pOpener->imageShown = pOpener->GetEffectiveImage() >= 0;
    if (pOpener->parent != nullptr && pOpener->parent->GetSafeHwnd() != NULL)
        pOpener->parent->RedrawWindow(&pOpener->rect, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

int CVrxPPopupMenuBar::PaletteNextIndex(int nCurrent, UINT nKey) const
{
    const int nCount = ButtonCount();
    if (nCount == 0)
        return -1;
    // With nothing highlighted yet, End, Left and Up enter at the last cell and other keys at the
    // first.
    if (nCurrent < 0 || nCurrent >= nCount)
        return nKey == VK_END || nKey == VK_LEFT || nKey == VK_UP ? nCount - 1 : 0;
    const int nColumns = PaletteColumns();
    // Left and Right run on across row ends: with 3 columns, Right from 2 goes to 3, the start of
    // the next row. Down from 8 in a grid of 10 would give 11, so the highlight stays at 8.
    int nNext = nCurrent;
    switch (nKey)
    {
    case VK_LEFT:
        nNext = nCurrent - 1;
        break;
    case VK_RIGHT:
        nNext = nCurrent + 1;
        break;
    case VK_UP:
        nNext = nCurrent - nColumns;
        break;
    case VK_DOWN:
        nNext = nCurrent + nColumns;
        break;
    case VK_HOME:
        nNext = 0;
        break;
    case VK_END:
        nNext = nCount - 1;
        break;
    default:
        break;
    }
    // No cell there: the highlight stays.
    return nNext >= 0 && nNext < nCount ? nNext : nCurrent;
}
