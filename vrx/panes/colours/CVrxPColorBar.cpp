/*
 * Shows a grid of colour swatches as a toolbar, a dialog control or a popup's body, and turns a
 * pick into a command or a new colour for the button that opened it. RebuildButtons makes the
 * button list from the colour lists and labels, MeasureButtonsExtent sizes the bar, and
 * LayoutButtons places the buttons, an empty rectangle meaning hidden. Measuring and layout must
 * agree on row heights and margins. A pick ends in HandleButtonCommand, which may first run a
 * colour dialog. The shared selectedColor decides the highlight and whether the custom slot is
 * seen.
 */
#include "panes/colours/CVrxPColorBar.h"

#include "app/CCmdUI.h"
#include "docking/ole/VrxPOleFrames.h"

#include "files/CArchive.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "gdi/CDC.h"
#include "panes/colours/CColorPopup.h"
#include "panes/colours/CVrxPColorMenuButton.h"
#include "panes/colours/CVrxPColorsDialog.h"
#include "ribbon/pickers/CVrxPRibbonColorButton.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>
#include <cmath>
#include <commdlg.h>

IMPLEMENT_SERIAL(CVrxPColorBar, CVrxPPopupMenuBar, 1)

BEGIN_MESSAGE_MAP(CVrxPColorBar, CVrxPPopupMenuBar)
    ON_WM_CREATE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_WM_GETDLGCODE()
    ON_WM_QUERYNEWPALETTE()
    ON_WM_PALETTECHANGED()
    ON_WM_PAINT()
    ON_WM_NCCALCSIZE()
    ON_MESSAGE(WM_NCPAINT, OnNcPaintRegion)
END_MESSAGE_MAP()

namespace
{
// Rounds up, so a part-filled row still counts: 40 colours in 7 columns give (40 + 6) / 7 = 6
// rows. A divisor of zero or less gives 0 instead of a division fault, which a docked grid without
// colours relies on.
int CeilDiv(int n, int d) { return d > 0 ? (n + d - 1) / d : 0; }
// Menu images are this size; a cell is one pixel more.
const int menuImageSize = 16;

int ColourLabelWidth(const CString& strLabel)
{
    // An absent label needs no width, so no screen DC is taken for it.
    if (strLabel.IsEmpty())
        return 0;
    HDC hDC = ::GetDC(NULL);
    // The width is only right for the font the text is measured in, so the regular font goes into
    // the DC first; the old one goes back before the DC is released.
    HGDIOBJ hOld = ::SelectObject(hDC, VrxPGlobals().fontRegular.GetSafeHandle());
    SIZE size = {};
    ::GetTextExtentPoint32(hDC, strLabel, strLabel.GetLength(), &size);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(NULL, hDC);
    return size.cx;
}

// A computed grid is made wide enough for the whole text of each text row:
// the automatic button's after its colour sample, the other-colours
// button's beside the custom slot. The labels are never cut short.
int ColumnsForColourLabels(const CVrxPColorBar& bar)
{
    // With one-pixel system borders this is 8. A 100-pixel automatic label in a 25-pixel text row
    // then needs 100 + 25 + 8 = 133 pixels, which at 17 pixels a cell rounds up to 8 columns.
    const int nBorders = 4 * ::GetSystemMetrics(SM_CXBORDER) + 4;
    int nWidth = 0;
    if (!bar.automaticLabel.IsEmpty())
        nWidth = ColourLabelWidth(bar.automaticLabel) + bar.textRowHeight + nBorders;
    // Both labels share one grid, so the wider row decides the number of columns.
    if (!bar.otherLabel.IsEmpty())
        nWidth = std::max(nWidth, ColourLabelWidth(bar.otherLabel) + bar.marginH + bar.cellWidth + nBorders);
    return CeilDiv(nWidth, bar.cellWidth);
}
} // namespace

// The state of an empty toolbar. A count of 0 for columns, rowsWhenHorizontal or
// columnsWhenVertical means "not set", and GridSize then falls back to another rule. noColor as
// the selection stands for the automatic colour.
CVrxPColorBar::CVrxPColorBar()
    : columns(0), rowsWhenHorizontal(0), columnsWhenVertical(0), cellWidth(menuImageSize + 1),
      cellHeight(menuImageSize + 1), textRowHeight((menuImageSize + 1) * 3 / 2), selectedColor(noColor),
      automaticColor(noColor), commandId(0), useSystemDialog(FALSE), enabled(TRUE), isToolbar(TRUE),
      showDocumentColors(FALSE), ribbonButton(nullptr), offsetX(0), offsetY(0), acceptsMouseInCustomize(FALSE),
      marginV(defaultMargin), marginH(defaultMargin), m_hPalette(NULL)
{
}

// Builds a popup's grid. No buttons exist yet: they are made from these lists in OnCreate, once
// the cell size is known.
CVrxPColorBar::CVrxPColorBar(const std::vector<COLORREF>& colorList, COLORREF colorSelected, LPCTSTR lpszAutomatic,
                             LPCTSTR lpszOther, LPCTSTR lpszDocument, const std::vector<COLORREF>& documentList,
                             int nColumns, int nRowsWhenHorizontal, int nColumnsWhenVertical,
                             COLORREF colorAutomatic, UINT nCommand)
    : CVrxPColorBar()
{
    colors = colorList;
    selectedColor = colorSelected;
    // A null label becomes an empty one, and an empty label is what leaves its row out of the
    // button list, the measuring and the layout.
    automaticLabel = lpszAutomatic != nullptr ? lpszAutomatic : "";
    otherLabel = lpszOther != nullptr ? lpszOther : "";
    documentLabel = lpszDocument != nullptr ? lpszDocument : "";
    documentColors = documentList;
    columns = nColumns;
    rowsWhenHorizontal = nRowsWhenHorizontal;
    columnsWhenVertical = nColumnsWhenVertical;
    automaticColor = colorAutomatic;
    commandId = nCommand;
    // With isToolbar off, GridSize passes over the two docked counts and uses only columns. They
    // are still stored, because a toolbar copied from this bar takes them over.
    isToolbar = FALSE;
    showDocumentColors = TRUE;
}

// The ribbon form passes 0 for both docked counts. The ribbonButton set here makes picks go to
// that button and lets PreTranslateMessage close the popup.
CVrxPColorBar::CVrxPColorBar(const std::vector<COLORREF>& colorList, COLORREF colorSelected, LPCTSTR lpszAutomatic,
                             LPCTSTR lpszOther, LPCTSTR lpszDocument, const std::vector<COLORREF>& documentList,
                             int nColumns, COLORREF colorAutomatic, UINT nCommand,
                             CVrxPRibbonColorButton* pRibbonButton)
    : CVrxPColorBar(colorList, colorSelected, lpszAutomatic, lpszOther, lpszDocument, documentList, nColumns, 0, 0,
                    colorAutomatic, nCommand)
{
    ribbonButton = pRibbonButton;
}

// Copies the contents but not the role: isToolbar stays TRUE, ribbonButton stays null and
// showDocumentColors stays FALSE, so the copy is a toolbar that shows its document colours only
// while it floats. The buttons are not shared; the copy makes its own in OnCreate.
CVrxPColorBar::CVrxPColorBar(const CVrxPColorBar& source, UINT nCommand) : CVrxPColorBar()
{
    columns = source.columns;
    rowsWhenHorizontal = source.rowsWhenHorizontal;
    columnsWhenVertical = source.columnsWhenVertical;
    colors = source.colors;
    selectedColor = source.selectedColor;
    automaticColor = source.automaticColor;
    automaticLabel = source.automaticLabel;
    otherLabel = source.otherLabel;
    documentLabel = source.documentLabel;
    documentColors = source.documentColors;
    useSystemDialog = source.useSystemDialog;
    commandId = nCommand;
}

CVrxPColorBar::~CVrxPColorBar()
{
    // The bar owns its cached palette; Palette() hands it out without giving it away.
    if (m_hPalette != NULL)
        ::DeleteObject(m_hPalette);
}

int CVrxPColorBar::FillColorsFromPalette(HPALETTE hPalette, std::vector<COLORREF>& colorList)
{
    // Without a palette the system's stock one supplies the colours. It is a stock object, so
    // nothing here has to free it.
    if (hPalette == NULL)
        hPalette = static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE));
    // Asked with no buffer, GetPaletteEntries returns the number of entries, which sizes the
    // vector for the second call.
    const UINT nCount = ::GetPaletteEntries(hPalette, 0, 0, nullptr);
    std::vector<PALETTEENTRY> entries(nCount);
    if (nCount > 0)
        ::GetPaletteEntries(hPalette, 0, nCount, entries.data());
    colorList.clear();
    for (const PALETTEENTRY& entry : entries)
        colorList.push_back(RGB(entry.peRed, entry.peGreen, entry.peBlue));
    return static_cast<int>(colorList.size());
}

BOOL CVrxPColorBar::CreateBar(CWnd* pParent, DWORD dwStyle, UINT nID, HPALETTE hPalette, int nColumns,
                              int nRowsWhenHorizontal, int nColumnsWhenVertical)
{
    // Colours that are already there, from a constructor or an archive, win: the palette and all
    // three grid counts passed in are then ignored, so that the stored layout is kept.
    if (colors.empty())
    {
        columns = nColumns;
        rowsWhenHorizontal = nRowsWhenHorizontal;
        columnsWhenVertical = nColumnsWhenVertical;
        FillColorsFromPalette(hPalette, colors);
    }
    return CreateWithDefaultStyle(pParent, dwStyle, nID);
}

// Places the bar as a control in a given rectangle. The order matters: the window must exist and
// have its final size before FitCellsToWindow reads the client area.
BOOL CVrxPColorBar::CreateControl(CWnd* pParent, const CRect& rect, UINT nID, int nColumns, HPALETTE hPalette)
{
    FollowLargeIcons(FALSE);
    // Without a column count, the loop tries ever fewer and so wider columns until the rows grow
    // too tall, then takes the last count that fitted. For 20 colours in a net area of 100 by 60,
    // 6 columns give 3 * 16 = 48, but 5 give 4 * 20 = 80, so 6 is used.
    if (nColumns <= 0)
    {
        const int nCount = hPalette != NULL ? ::GetPaletteEntries(hPalette, 0, 0, nullptr) : defaultPaletteSize;
        // If no count overflows the height, -1 remains, and GridSize reads it as "not set" and
        // works out the columns itself.
        nColumns = -1;
        for (int c = nCount; c >= 1; c--)
        {
            const int nCell = (rect.Width() - 2 * marginH) / c;
            // A cell width of 0 means more columns than pixels, which says nothing about the
            // height, so that count is passed over.
            if (nCell != 0 && (nCount / c) * nCell > rect.Height() - 2 * marginV)
            {
                nColumns = c + 1;
                break;
            }
        }
    }
    if (!CreateBar(pParent, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, nID, hPalette, nColumns))
        return FALSE;
    SetBarStyle(GetBarStyle() & controlStyleMask);
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    FitCellsToWindow();
    // The move above keeps the stacking order; this call changes only that, and brings the control
    // to the top of its siblings.
    SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The parent as owner makes CommandTarget return it, and the control's own ID becomes the
    // command, so a pick reaches the parent as WM_COMMAND with that ID.
    SetOwner(pParent);
    commandId = nID;
    commandsToFrame = FALSE;
    return TRUE;
}

// The cells grow or shrink a pixel at a time until the grid fills the
// window, then become square and the grid is centred.
void CVrxPColorBar::FitCellsToWindow()
{
    CRect rectClient;
    GetClientRect(&rectClient);
    const auto fit = [this](int& nCell, int nClient, BOOL bHeight) {
        // The extent is measured anew for each step rather than calculated, because text rows,
        // document rows and even the column count can change with the cell size.
        const auto extent = [this, bHeight] {
            const CSize size = MeasureButtonsExtent(FALSE);
            return bHeight ? size.cy : size.cx;
        };
        // Text rows are one and a half cells high. They must follow at once, or the next height
        // measured would mix old and new sizes.
        const auto follow = [this, bHeight] {
            if (bHeight)
                textRowHeight = cellHeight * 3 / 2;
        };
        // The direction is chosen once from the starting size, so the loop cannot swing back and
        // forth around a size it can never hit exactly.
        const int nStep = extent() < nClient ? 1 : -1;
        while (extent() != nClient)
        {
            // Growing went one step too far, so the last size that fitted is restored.
            if (nStep > 0 && extent() > nClient)
            {
                nCell--;
                follow();
                return;
            }
            // A bar without swatches does not grow with its cells, and no
            // cell need be larger than the window.
            if ((nStep < 0 && extent() < nClient) || (nStep < 0 && nCell <= 1) || (nStep > 0 && nCell >= nClient))
                return;
            nCell += nStep;
            follow();
        }
    };
    // Height and width are fitted apart, so the cells may be oblong until the smaller side is
    // taken for both below.
    fit(cellHeight, rectClient.Height(), TRUE);
    fit(cellWidth, rectClient.Width(), FALSE);
    // Each side gives up a pixel but never falls below 1. With 4 rows, 4 pixels of margins and no
    // labels, a height of 60 is met at 14 pixels a cell; 13 are kept, the grid is then 56 high and
    // offsetY becomes 2, provided the width allows as much.
    cellWidth = std::max(cellWidth - 1, 1);
    cellHeight = std::max(cellHeight - 1, 1);
    cellWidth = cellHeight = std::min(cellWidth, cellHeight);
    textRowHeight = cellHeight * 3 / 2;
    const CSize extent = MeasureButtonsExtent(FALSE);
    // The size is measured again because the square cells changed it. LayoutButtons adds these
    // offsets to the margins, so they must be set before it runs.
    offsetX = (rectClient.Width() - extent.cx) / 2;
    offsetY = (rectClient.Height() - extent.cy) / 2;
    LayoutButtons();
}

int CVrxPColorBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVrxPPopupMenuBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Clicked or typed at, the bar keeps the focus it has.
    restoresFocus = FALSE;
    CVrxPToolbarImageList* pImages = SharedImages();
    const CSize sizeImage = pImages != nullptr ? pImages->GetImageSize() : CSize(menuImageSize, menuImageSize);
    // A cell is at least 17 pixels, and a pixel more than a larger image: 20-pixel images give
    // cells of 21 and text rows of 31.
    cellWidth = std::max(static_cast<int>(sizeImage.cx), menuImageSize) + 1;
    cellHeight = std::max(static_cast<int>(sizeImage.cy), menuImageSize) + 1;
    textRowHeight = cellHeight * 3 / 2;
    RebuildButtons();
    return 0;
}

// Gives null for a separator, so loops over all the buttons must test the result.
CColorButton* CVrxPColorBar::ColorButton(int nIndex) const
{
    return dynamic_cast<CColorButton*>(ButtonAt(nIndex));
}

// Makes the whole list anew from the colours and labels. The order is a rule LayoutButtons depends
// on: automatic, palette, document colours, the other-colours button, and last the custom slot,
// which can only be judged once every swatch has been passed. Buttons start without a place, so a
// layout must follow.
void CVrxPColorBar::RebuildButtons()
{
    DeleteAllButtons();
    const auto append = [this](CColorButton* pButton) {
        pButton->colorBar = this;
        pButton->parent = this;
        m_buttons.AddTail(pButton);
    };
    const auto appendSeparator = [this]() {
        CVrxPToolbarButton* pSeparator = new CVrxPToolbarButton();
        pSeparator->style = CVrxPToolbarButton::styleSeparator;
        m_buttons.AddTail(pSeparator);
    };
    // Tells whether the automatic button or a palette swatch already shows the selection. If so,
    // neither a document swatch nor the custom slot is highlighted as well.
    BOOL bFound = FALSE;
    if (!automaticLabel.IsEmpty())
    {
        append(new CColorButton(automaticColor, TRUE, FALSE, automaticLabel, selectedColor == noColor));
        bFound = selectedColor == noColor;
    }
    for (COLORREF color : colors)
    {
        const BOOL bMatch = color == selectedColor;
        append(new CColorButton(color, FALSE, FALSE, nullptr, bMatch));
        bFound = bFound || bMatch;
    }
    if (!documentLabel.IsEmpty() && !documentColors.empty())
    {
        appendSeparator();
        append(new CColorButton(documentLabel, TRUE));
        for (COLORREF color : documentColors)
        {
            // A match here does not set bFound, so the custom slot is highlighted too. That keeps
            // the selection visible when the document section is hidden; when it is shown, the
            // layout hides the slot instead.
            const BOOL bMatch = !bFound && color == selectedColor;
            append(new CColorButton(color, FALSE, FALSE, nullptr, bMatch, TRUE));
        }
    }
    if (!otherLabel.IsEmpty())
    {
        appendSeparator();
        append(new CColorButton(noColor, FALSE, TRUE, otherLabel));
        // The custom slot holds a selection that no swatch offers. It is always in the list, and
        // LayoutButtons decides whether it gets a place.
        append(new CColorButton(selectedColor, FALSE, FALSE, nullptr, !bFound, FALSE, TRUE));
    }
}

// Works out columns and rows. Only a docked toolbar uses the two docked counts; a popup or a
// floating bar goes by columns. If that is not set, 40 colours give 6 + 1 = 7 columns and 6 rows,
// unless the labels need more: 8 columns for them leave 5 rows.
CSize CVrxPColorBar::GridSize(BOOL bVertical) const
{
    const int n = static_cast<int>(colors.size());
    const BOOL bDocked = isToolbar && !IsFloatingInMiniFrame();
    int nColumns = 0;
    // Here the rows are fixed and the columns follow. Without colours the width is 0 columns,
    // which CeilDiv accepts as a divisor in MeasureButtonsExtent.
    if (bDocked && !bVertical && rowsWhenHorizontal > 0)
        return CSize(CeilDiv(n, rowsWhenHorizontal), rowsWhenHorizontal);
    if (bDocked && columnsWhenVertical > 0)
        nColumns = columnsWhenVertical;
    else
        nColumns = columns > 0 ? columns
                               : std::max(static_cast<int>(std::sqrt(static_cast<double>(n))) + 1, ColumnsForColourLabels(*this));
    return CSize(nColumns, CeilDiv(n, nColumns));
}

// An empty document list hides its label too. A toolbar that is not set to show the section gains
// it while floating, so its size changes between docked and floating.
BOOL CVrxPColorBar::ShowsDocumentSection() const
{
    return !documentLabel.IsEmpty() && !documentColors.empty() && (showDocumentColors || IsFloatingInMiniFrame());
}

// Gives the size LayoutButtons will fill, so a change to a row there needs the same change here.
// For 40 colours in 8 columns of 17 pixels, margins of 2 and both text rows at 25, the width is
// 136 + 4 = 140 and the height 50 + 85 + 4 = 139.
CSize CVrxPColorBar::MeasureButtonsExtent(BOOL bVertical)
{
    const CSize grid = GridSize(bVertical);
    int nExtra = !automaticLabel.IsEmpty() ? textRowHeight : !otherLabel.IsEmpty() ? marginV : 0;
    if (!otherLabel.IsEmpty())
        nExtra += textRowHeight;
    // The document colours use the grid's columns and add their own rows, a text row for the label
    // and 4 pixels for the separator.
    if (ShowsDocumentSection())
        nExtra += marginV + CeilDiv(static_cast<int>(documentColors.size()), grid.cx) * cellHeight + textRowHeight + 4;
    return CSize(grid.cx * cellWidth + 2 * marginH, nExtra + grid.cy * cellHeight + 2 * marginV);
}

// Like every popup item bar, the colour bar draws over its whole window: no
// border or gripper room is added.
CSize CVrxPColorBar::ComputeLayoutSize(int nMode, int)
{
    return MeasureButtonsExtent((nMode & layoutHorizontal) == 0);
}

// Runs a pen position (x, y) through the buttons in list order and gives each its rectangle,
// wrapping at the right edge. It can be called again at any time, since it starts from the client
// area and the current selection.
void CVrxPColorBar::LayoutButtons()
{
    if (m_hWnd == NULL)
        return;
    CRect rectWork;
    GetClientRect(&rectWork);
    rectWork.DeflateRect(marginH + offsetX, marginV + offsetY);
    int x = rectWork.left;
    int y = rectWork.top;
    // TRUE while no button passed so far shows the selection, which means the custom slot is still
    // needed. The automatic button settles it at the start when nothing else is selected;
    // otherwise the first matching swatch that has a place does.
    BOOL bPending = automaticLabel.IsEmpty() || selectedColor != noColor;
    BOOL bPreviousSeparator = FALSE;
    const BOOL bShowDocument = showDocumentColors || IsFloatingInMiniFrame();
    // Ends a row only if something stands in it, so a full-width item after another one leaves no
    // blank row.
    const auto newRow = [&]() {
        if (x != rectWork.left)
        {
            y += cellHeight + marginV;
            x = rectWork.left;
        }
    };
    for (int i = 0; i < ButtonCount(); i++)
    {
        CVrxPToolbarButton* pItem = ButtonAt(i);
        CRect rect;
        if (pItem->IsSeparator())
        {
            if (!bPreviousSeparator)
            {
                newRow();
                rect.SetRect(rectWork.left, y, rectWork.right, y + 2);
                y += 4;
            }
            bPreviousSeparator = TRUE;
            pItem->rect = rect;
            continue;
        }
        bPreviousSeparator = FALSE;
        // The cast is sound because RebuildButtons adds nothing but separators and colour buttons,
        // and separators were dealt with above.
        CColorButton* pButton = static_cast<CColorButton*>(pItem);
        // A hidden document swatch leaves the loop before the colour test, so it cannot make the
        // custom slot disappear.
        if (pButton->isDocument && !bShowDocument)
            rect.SetRectEmpty();
        else if (pButton->isAutomatic || pButton->isOther || pButton->isLabel)
        {
            newRow();
            const int nHeight = textRowHeight - marginV / 2;
            // The button stops one cell short of the right edge and the pen stays on its row, so
            // the custom slot that follows lands in the gap. The shift in y centres the slot on
            // the taller text row.
            if (pButton->isOther && bPending)
            {
                rect.SetRect(x, y, rectWork.right - cellWidth, y + nHeight);
                x = rect.right;
                y += (nHeight - cellHeight) / 2;
            }
            else
            {
                rect.SetRect(rectWork.left, y, rectWork.right, y + nHeight);
                x = rectWork.left;
                y += nHeight;
            }
            if (pButton->isOther)
                rect.DeflateRect(marginH / 2, marginV / 2);
        }
        else
        {
            // The test is strict, so a cell that ends exactly at the edge still fits. With 8 cells
            // of 17 in a width of 136, the eighth ends at 136 and the ninth starts a new row.
            if (x + cellWidth > rectWork.right)
            {
                y += cellHeight;
                x = rectWork.left;
            }
            if (pButton->isCustom && !bPending)
                rect.SetRectEmpty();
            else
            {
                rect.SetRect(x, y, x + cellWidth, y + cellHeight);
                x += cellWidth;
            }
            if (!pButton->isCustom && pButton->color == selectedColor)
                bPending = FALSE;
        }
        // Buttons are told of a move only when their rectangle really changed, and only after the
        // new one is stored.
        const BOOL bMoved = rect != pItem->rect;
        pItem->rect = rect;
        if (bMoved)
            pItem->OnPositionChanged();
    }
    RebuildTooltipTools();
}

// Changes the selection without sending a command. Before the window exists storing the colour is
// enough, as RebuildButtons sets the highlights from it in OnCreate.
void CVrxPColorBar::SelectColor(COLORREF color)
{
    if (color == selectedColor)
        return;
    selectedColor = color;
    if (m_hWnd == NULL)
        return;
    // The hot item is cleared first, so a colour that no listed swatch shows leaves none behind.
    SetHotIndex(-1);
    CColorButton* pSlot = nullptr;
    for (int i = 0; i < ButtonCount(); i++)
    {
        CColorButton* pButton = ColorButton(i);
        if (pButton == nullptr || pButton->isOther || pButton->isLabel)
            continue;
        if (pButton->highlighted)
        {
            pButton->highlighted = FALSE;
            InvalidateRect(&pButton->rect);
        }
        if (pButton->isCustom)
        {
            pSlot = pButton;
            continue;
        }
        // noColor matches the automatic button alone. A real colour matches a swatch, and also the
        // automatic button if it equals automaticColor; both are then highlighted and the later
        // one in the list becomes hot.
        const BOOL bMatch = color == noColor ? pButton->isAutomatic
                                             : (pButton->isAutomatic ? automaticColor : pButton->color) == color;
        if (bMatch)
        {
            pButton->highlighted = TRUE;
            SetHotIndex(i);
            InvalidateRect(&pButton->rect);
        }
    }
    if (pSlot != nullptr)
    {
        // The slot always takes the colour and the highlight, even when a swatch matches too.
        // Whether it is seen rests with the layout below.
        pSlot->color = color;
        pSlot->highlighted = TRUE;
        // The slot shows or hides as the layout finds: the bar is laid out
        // again and repainted whole when that changed.
        const BOOL bSlotShown = !pSlot->rect.IsRectEmpty();
        LayoutButtons();
        if (bSlotShown != !pSlot->rect.IsRectEmpty())
            Invalidate();
        else
            InvalidateRect(&pSlot->rect);
    }
    // Paints at once, so the new highlight is on screen before HandleButtonCommand goes on to send
    // the command, whose handler may take long.
    UpdateWindow();
}

// Makes the first visible highlighted button the hot one, from which the arrow keys then move.
// Hidden buttons are skipped because a swatch without a place and the custom slot can both carry
// the highlight.
void CVrxPColorBar::HighlightSelection()
{
    for (int i = 0; i < ButtonCount(); i++)
    {
        const CColorButton* pButton = ColorButton(i);
        if (pButton != nullptr && pButton->highlighted && !pButton->rect.IsRectEmpty())
        {
            SetHotIndex(i);
            return;
        }
    }
}

// A null label or bShow as FALSE removes the button, its separator and the custom slot. The
// buttons are rebuilt before the bar is recalculated, as its size depends on the label.
void CVrxPColorBar::ConfigureOtherColorsButton(LPCTSTR lpszLabel, BOOL bLibraryDialog, BOOL bShow)
{
    useSystemDialog = !bLibraryDialog;
    otherLabel = bShow && lpszLabel != nullptr ? lpszLabel : "";
    RebuildButtons();
    RecalcBarLayout();
}

void CVrxPColorBar::SetVerticalPadding(int nPadding)
{
    marginV = nPadding;
    RecalcBarLayout();
}

void CVrxPColorBar::SetHorizontalPadding(int nPadding)
{
    marginH = nPadding;
    RecalcBarLayout();
}

// Gives the bar's palette, made on first use, or NULL unless the display has 8 bits per pixel. A
// handle left from such a display is freed when the depth has changed. Callers must not delete
// what they get.
HPALETTE CVrxPColorBar::Palette()
{
    if (VrxPGlobals().bitsPerPixel != 8)
    {
        if (m_hPalette != NULL)
        {
            ::DeleteObject(m_hPalette);
            m_hPalette = NULL;
        }
        return NULL;
    }
    if (m_hPalette == NULL)
        m_hPalette = CreateColorPalette(colors);
    return m_hPalette;
}

// The caller owns the returned palette. Colours beyond maxPaletteColors are left out, and an empty
// list gives NULL.
HPALETTE CVrxPColorBar::CreateColorPalette(const std::vector<COLORREF>& colorList)
{
    if (colorList.empty())
        return NULL;
    const int nCount = std::min(static_cast<int>(colorList.size()), maxPaletteColors);
    // LOGPALETTE already contains one entry, so the buffer has one to spare. The entries run on
    // past the structure's declared end, which is why it lives in a byte vector.
    std::vector<BYTE> memory(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * static_cast<size_t>(nCount));
    LOGPALETTE* pLog = reinterpret_cast<LOGPALETTE*>(memory.data());
    pLog->palVersion = 0x300;
    pLog->palNumEntries = static_cast<WORD>(nCount);
    for (int i = 0; i < nCount; i++)
    {
        const COLORREF color = colorList[static_cast<size_t>(i)];
        pLog->palPalEntry[i] = {GetRValue(color), GetGValue(color), GetBValue(color), 0};
    }
    return ::CreatePalette(pLog);
}

void CVrxPColorBar::PaintBar(CDC* pDC)
{
    HPALETTE hPalette = Palette();
    HPALETTE hOld = NULL;
    if (hPalette != NULL)
    {
        // The palette has to be realized before anything is drawn, or the swatches would be mapped
        // to the nearest colours already in the system palette.
        hOld = ::SelectPalette(pDC->GetSafeHdc(), hPalette, FALSE);
        ::RealizePalette(pDC->GetSafeHdc());
    }
    CVrxPToolBar::PaintBar(pDC);
    // The old palette goes back because a palette still selected into a DC must not be deleted,
    // and Palette() or the destructor may do that later.
    if (hPalette != NULL)
        ::SelectPalette(pDC->GetSafeHdc(), hOld, FALSE);
}

void CVrxPColorBar::DrawOneButton(CDC* pDC, CVrxPToolbarButton* pButton, CVrxPToolbarImageList*, BOOL bHighlighted,
                                  BOOL)
{
    if (pButton->rect.IsRectEmpty())
        return;
    const int nIndex = IndexOfButton(pButton);
    CColorButton* pColorButton = ColorButton(nIndex);
    if (pColorButton == nullptr)
        return;
    // A button looks pressed only while the pointer is still on it; dragged off, it comes up again
    // although m_nPressed is kept.
    const BOOL bPressed = nIndex == m_nPressed && nIndex == m_nHot;
    pColorButton->DrawItem(pDC, pColorButton->rect, bHighlighted, bPressed, customizeMode && !acceptsMouseInCustomize,
                           Palette());
}

// Separators run across the grid between its sections.
void CVrxPColorBar::DrawSeparator(CDC& dc, const CRect& rect, BOOL)
{
    dc.Draw3dRect(rect.left, rect.top, rect.Width(), 2, VrxPGlobals().colorShade, VrxPGlobals().colorLightEdge);
}

// Hits are numbered from 1, so button 0 has the ID 1. Separators, and buttons without a text,
// count as no hit.
INT_PTR CVrxPColorBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    const int nIndex = ButtonIndexAtPoint(point);
    const CColorButton* pButton = nIndex >= 0 ? ColorButton(nIndex) : nullptr;
    if (pButton == nullptr)
        return -1;
    const CString tip = pButton->TooltipText();
    if (tip.IsEmpty())
        return -1;
    if (pTI != nullptr)
    {
        pTI->hwnd = m_hWnd;
        pTI->uId = static_cast<UINT_PTR>(nIndex + 1);
        pTI->rect = pButton->rect;
        // The text is copied to the heap, terminator included, because the local string is gone on
        // return. If the allocation fails the hit is still reported, only without a copied text.
        pTI->lpszText = static_cast<LPSTR>(malloc(static_cast<size_t>(tip.GetLength()) + 1));
        if (pTI->lpszText != nullptr)
            memcpy(pTI->lpszText, static_cast<LPCTSTR>(tip), static_cast<size_t>(tip.GetLength()) + 1);
    }
    return nIndex + 1;
}

// Only a bar whose direct parent is a colour popup can have such a button; for toolbars, controls
// and other parents the result is null.
CVrxPColorMenuButton* CVrxPColorBar::OwningMenuButton() const
{
    CColorPopup* pPopup = dynamic_cast<CColorPopup*>(GetParent());
    return pPopup != nullptr ? pPopup->MenuButton() : nullptr;
}

CWnd* CVrxPColorBar::CommandTarget() const
{
    CWnd* pOwner = GetOwner();
    return pOwner != nullptr ? pOwner : GetParent();
}

BOOL CVrxPColorBar::OpenPlatformColorDialog(CWnd* pOwner, COLORREF colorInitial, COLORREF& colorOut)
{
    // Static, so the custom colours a user mixes are kept for the life of the process and shared
    // by every bar that opens this dialog.
    static COLORREF customColors[16] = {};
    CHOOSECOLORA choice = {};
    choice.lStructSize = sizeof(choice);
    choice.hwndOwner = pOwner != nullptr ? pOwner->GetSafeHwnd() : NULL;
    // noColor is no real RGB value, so the dialog starts from black instead.
    choice.rgbResult = colorInitial == noColor ? 0 : colorInitial;
    choice.lpCustColors = customColors;
    choice.Flags = CC_FULLOPEN | CC_ANYCOLOR | CC_RGBINIT;
    // Cancel and failure look the same to the caller: FALSE, with colorOut untouched.
    if (!::ChooseColorA(&choice))
        return FALSE;
    colorOut = choice.rgbResult;
    return TRUE;
}

// The menu button that opened the popup decides first, since it may have its own choice of dialog;
// the bar's useSystemDialog counts only without one.
BOOL CVrxPColorBar::OpenColorDialog(COLORREF colorInitial, COLORREF& colorOut)
{
    if (CVrxPColorMenuButton* pMenuButton = OwningMenuButton())
        return pMenuButton->OpenColorDialog(colorInitial, colorOut);
    if (useSystemDialog)
        return OpenPlatformColorDialog(this, colorInitial, colorOut);
    return CVrxPColorsDialog::ChooseColor(colorInitial, colorOut);
}

// Carries out a pick. FALSE means the item cannot be picked: a separator, a label or a disabled
// button. A colour from the dialog then takes the same way as a swatch's: to the ribbon button,
// else to the popup's menu button, else to the bar's own command.
BOOL CVrxPColorBar::HandleButtonCommand(CVrxPToolbarButton* pClicked)
{
    CColorButton* pButton = dynamic_cast<CColorButton*>(pClicked);
    CColorPopup* pPopup = dynamic_cast<CColorPopup*>(GetParent());
    CVrxPColorMenuButton* pMenuButton = OwningMenuButton();
    if (pButton == nullptr || pButton->isLabel || (pButton->style & CVrxPToolbarButton::styleDisabled) != 0)
        return FALSE;
    // The automatic button reports noColor rather than the colour it shows, so receivers can tell
    // "automatic" from an explicit pick of the same colour.
    COLORREF colorPick = pButton->isAutomatic ? noColor : pButton->color;
    if (pButton->isOther)
    {
        // The handle is kept in a local because the dialog runs its own message loop, during which
        // this bar may be destroyed. After that not even a member may be read, so the test below
        // uses the local.
        const HWND hBar = m_hWnd;
        // The popup's chain stays while the dialog takes the focus.
        SetChainResult(TRUE);
        if (pPopup != nullptr)
            pPopup->ShowWindow(SW_HIDE);
        CVrxPPopupMenu::AnnouncePopupToFrame(ResolveTopLevelFrame(this), nullptr);
        InvalidateButtonAt(IndexOfButton(pButton));
        COLORREF colorChosen = 0;
        const BOOL bChosen =
            OpenColorDialog(selectedColor == noColor ? automaticColor : selectedColor, colorChosen);
        if (!::IsWindow(hBar))
            return TRUE;
        SetChainResult(FALSE);
        // A cancelled dialog changes no colour and sends no command; it only closes the popup, or
        // gives the focus back to the frame when there is none.
        if (!bChosen)
        {
            if (ribbonButton != nullptr)
                GetParent()->PostMessage(WM_CLOSE);
            else if (pPopup != nullptr)
                pPopup->ExecuteCommand(0);
            else if (CWnd* pFrame = ResolveTopLevelFrame(this))
                pFrame->SetFocus();
            return TRUE;
        }
        colorPick = colorChosen;
    }
    if (ribbonButton != nullptr)
    {
        ribbonButton->ApplyPickedColor(colorPick);
        // The ribbon button's handler may already have destroyed the bar. The close is posted, not
        // sent, so the popup is not torn down while this method is still running in it.
        if (::IsWindow(m_hWnd))
            GetParent()->PostMessage(WM_CLOSE);
        return TRUE;
    }
    if (pMenuButton != nullptr && pPopup != nullptr)
    {
        // The colour is set before the popup runs the button's command, so a handler that asks the
        // button finds the new one.
        pMenuButton->SetColor(colorPick, TRUE);
        pPopup->ExecuteCommand(pMenuButton->commandId);
        return TRUE;
    }
    // The selection and the buttons that share the command are brought up to date first, so a
    // WM_COMMAND handler that reads the colour sees the new one.
    SelectColor(colorPick);
    CVrxPColorMenuButton::ApplyToButtons(commandId, colorPick, nullptr);
    if (CWnd* pTarget = CommandTarget())
        pTarget->SendMessage(WM_COMMAND, commandId, 0);
    if (pPopup != nullptr)
        pPopup->ExecuteCommand(0);
    else if (CWnd* pFrame = ResolveTopLevelFrame(this))
        pFrame->SetFocus();
    return TRUE;
}

BOOL CVrxPColorBar::IgnoresMouse() const
{
    return customizeMode && !acceptsMouseInCustomize;
}

void CVrxPColorBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!IgnoresMouse())
        CVrxPToolBar::OnMouseMove(nFlags, point);
}

void CVrxPColorBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!IgnoresMouse())
        CVrxPToolBar::OnLButtonDown(nFlags, point);
}

void CVrxPColorBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (IgnoresMouse())
        return;
    // The pick happens where the button comes up, whatever was pressed.
    const int nIndex = ButtonIndexAtPoint(point);
    // A release counts only over an item and after a press in the bar. Pressing item 3 and letting
    // go over item 7 makes 7 the pressed one, and the toolbar's handler goes on from there.
    if (nIndex >= 0 && m_nPressed >= 0)
        m_nPressed = nIndex;
    CVrxPToolBar::OnLButtonUp(nFlags, point);
}

void CVrxPColorBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // Windows sends the second press of a quick pair as a double-click; treating it as a press
    // keeps fast clicking from losing every other one.
    if (!IgnoresMouse())
        OnLButtonDown(nFlags, point);
}

// Moves the hot item by nStep places in the button list and wraps at the ends: with 50 buttons, 48
// + 8 lands on 6. Landing on a separator, label or hidden button repeats the same step.
void CVrxPColorBar::MoveKeyboardHighlight(int nStep)
{
    const int nCount = ButtonCount();
    if (nCount == 0)
        return;
    int nIndex = m_nHot;
    // At most one try for each button, so a bar in which no item can be reached does not loop for
    // ever.
    for (int nTries = 0; nTries < nCount; nTries++)
    {
        // With nothing hot, a forward step starts at the first button and a backward step at the
        // last, whatever the step's size.
        nIndex = nIndex < 0 ? (nStep > 0 ? 0 : nCount - 1) : (nIndex + nStep + nCount) % nCount;
        const CColorButton* pButton = ColorButton(nIndex);
        if (pButton != nullptr && !pButton->isLabel && !pButton->rect.IsRectEmpty())
        {
            SetHotIndex(nIndex);
            UpdateWindow();
            return;
        }
    }
}

void CVrxPColorBar::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Up and down move by the grid's column count, which depends on how the bar is docked. The
    // steps count list places, so text buttons and separators among the swatches shift the column.
    const int nColumns = GridSize(!IsAlignedHorizontally()).cx;
    switch (nChar)
    {
    case VK_RETURN:
        HandleNavigationKey(nChar);
        return;
    case VK_ESCAPE:
        if (CColorPopup* pPopup = dynamic_cast<CColorPopup*>(GetParent()))
            pPopup->Dismiss();
        return;
    case VK_LEFT:
        MoveKeyboardHighlight(-1);
        return;
    case VK_RIGHT:
        MoveKeyboardHighlight(1);
        return;
    case VK_UP:
        MoveKeyboardHighlight(-nColumns);
        return;
    case VK_DOWN:
        MoveKeyboardHighlight(nColumns);
        return;
    default:
        CVrxPPopupMenuBar::OnKeyDown(nChar, nRepCnt, nFlags);
    }
}

// Enter picks the highlighted item; with nothing highlighted it is the
// menu's key as any other.
BOOL CVrxPColorBar::HandleNavigationKey(UINT nKey)
{
    if (nKey != VK_RETURN || m_nHot < 0)
        return CVrxPPopupMenuBar::HandleNavigationKey(nKey);
    if (CWnd* pTarget = CommandTarget())
        pTarget->SendMessage(WM_SETMESSAGESTRING, 0xE001);
    // Enter is used up even if the hot item refuses the pick, as a disabled swatch does, so it
    // does not go on to the menu.
    HandleButtonCommand(ColorButton(m_nHot));
    return TRUE;
}

// A torn-off bar has a toolbar's borders; a popup's body has none.
void CVrxPColorBar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    if (isToolbar)
        CVrxPToolBar::OnNcCalcSize(bCalcValidRects, lpncsp);
}

LRESULT CVrxPColorBar::OnNcPaintRegion(WPARAM wParam, LPARAM lParam)
{
    // Returning 0 marks the message as handled with nothing drawn, which suits a popup body whose
    // client area covers its whole window.
    return isToolbar ? CVrxPToolBar::OnNcPaintRegion(wParam, lParam) : 0;
}

// The grid paints as a toolbar does, not as a menu's rows.
void CVrxPColorBar::OnPaint()
{
    CVrxPBaseControlBar::OnPaint();
}

void CVrxPColorBar::PaintItems(CDC& dc)
{
    PaintBar(&dc);
}

namespace
{
// Notes what the update handler decides for the bar's command.
class CColorBarCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn = TRUE) override
    {
        // Tells DoUpdate that a handler has decided, so its own disabling for commands without a
        // handler does not overrule the result.
        m_bEnableChanged = TRUE;
        enabled = bOn;
    }
    // Starts as TRUE, so a handler that never calls Enable leaves the swatches usable.
    BOOL enabled = TRUE;
};
} // namespace

// The swatches carry no command of their own: the bar's command decides
// whether all of them can be chosen.
void CVrxPColorBar::OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    // A command of 0 or -1 means the bar has none to ask about, and the swatches keep their
    // present state.
    if (pTarget != nullptr && commandId != 0 && commandId != static_cast<UINT>(-1))
    {
        CColorBarCmdUI state;
        state.m_nID = commandId;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
        // Updates come again and again in idle time; the buttons are changed and the bar repainted
        // only when the answer differs from the last one.
        if (state.enabled != enabled)
        {
            enabled = state.enabled;
            for (int i = 0; i < ButtonCount(); i++)
                if (CColorButton* pButton = ColorButton(i))
                    pButton->style = enabled ? (pButton->style & ~CVrxPToolbarButton::styleDisabled)
                                             : (pButton->style | CVrxPToolbarButton::styleDisabled);
            if (GetSafeHwnd() != NULL)
                Invalidate();
        }
    }
    CVrxPPopupMenuBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
}

// Escape reaches OnKeyDown and closes the popup: the grid has no keyboard
// mode for the toolbar to leave.
BOOL CVrxPColorBar::PreTranslateMessage(MSG* pMsg)
{
    // Tested before anything else, so the press or key that closes the popup is used up here.
    // While commandInProgress is set these messages take the normal way.
    if (ribbonButton != nullptr && !commandInProgress && ClosesRibbonPopup(*pMsg))
    {
        GetParent()->PostMessage(WM_CLOSE);
        return TRUE;
    }
    // FALSE lets the message be dispatched to this window, where OnKeyDown dismisses the popup.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && pMsg->hwnd == m_hWnd)
        return FALSE;
    return CVrxPPopupMenuBar::PreTranslateMessage(pMsg);
}

// A ribbon button's popup closes by its window on Escape, a press outside
// the grid, a context menu or a system key.
BOOL CVrxPColorBar::ClosesRibbonPopup(const MSG& msg) const
{
    switch (msg.message)
    {
    case WM_KEYDOWN:
        return msg.wParam == VK_ESCAPE;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    {
        CRect rectClient;
        GetClientRect(&rectClient);
        ClientToScreen(&rectClient);
        // msg.pt is in screen coordinates, hence the conversion of the client rectangle above.
        return !rectClient.PtInRect(msg.pt);
    }
    case WM_CONTEXTMENU:
    case WM_SYSKEYDOWN:
        return TRUE;
    default:
        return FALSE;
    }
}

// Inside a dialog this keeps the arrows, Enter and Escape from being taken for dialog navigation,
// so they reach OnKeyDown.
UINT CVrxPColorBar::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

BOOL CVrxPColorBar::OnQueryNewPalette()
{
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    return CVrxPPopupMenuBar::OnQueryNewPalette();
}

void CVrxPColorBar::OnPaletteChanged(CWnd* pFocusWnd)
{
    CVrxPPopupMenuBar::OnPaletteChanged(pFocusWnd);
    // The bar's own painting realizes a palette and can itself cause this message; repainting for
    // that would go round in circles.
    if (pFocusWnd != this)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Stores the grid, labels, command and palette colours. The selection and the document colours are
// not stored, so a loaded bar starts without either. Reading must keep the exact order and types
// of writing, and BOOL, UINT and COLORREF values all pass through int.
void CVrxPColorBar::Serialize(CArchive& ar)
{
    CVrxPPopupMenuBar::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << columns << rowsWhenHorizontal << columnsWhenVertical << static_cast<int>(automaticColor);
        ar << automaticLabel << otherLabel << documentLabel;
        ar << static_cast<int>(isToolbar) << static_cast<int>(commandId) << static_cast<int>(useSystemDialog);
        ar << static_cast<int>(colors.size());
        for (COLORREF color : colors)
            ar << static_cast<int>(color);
        return;
    }
    // Read whole before anything changes: a damaged archive leaves the bar
    // as it was.
    int nColumns = 0;
    int nRows = 0;
    int nColumnsVertical = 0;
    int nAutomatic = 0;
    CString strAutomatic;
    CString strOther;
    CString strDocument;
    int nToolbar = 0;
    int nCommand = 0;
    int nSystem = 0;
    int nCount = 0;
    ar >> nColumns >> nRows >> nColumnsVertical >> nAutomatic;
    ar >> strAutomatic >> strOther >> strDocument;
    ar >> nToolbar >> nCommand >> nSystem >> nCount;
    // The limit stops a bad count from driving the loop below. Negative grid counts are let
    // through, since GridSize treats anything not above 0 as "not set"; a negative number of
    // colours is refused.
    if (nColumns > maxStoredCount || nRows > maxStoredCount || nColumnsVertical > maxStoredCount || nCount < 0 ||
        nCount > maxStoredCount)
        AfxThrowArchiveException(CArchiveException::badIndex);
    // Colours gather in a local list, so an archive that ends early throws before any of the
    // members below is assigned.
    std::vector<COLORREF> loaded;
    for (int i = 0; i < nCount; i++)
    {
        int nColor = 0;
        ar >> nColor;
        loaded.push_back(static_cast<COLORREF>(nColor));
    }
    columns = nColumns;
    rowsWhenHorizontal = nRows;
    columnsWhenVertical = nColumnsVertical;
    automaticColor = static_cast<COLORREF>(nAutomatic);
    automaticLabel = strAutomatic;
    otherLabel = strOther;
    documentLabel = strDocument;
    isToolbar = nToolbar;
    commandId = static_cast<UINT>(nCommand);
    useSystemDialog = nSystem;
    colors = loaded;
    documentColors.clear();
    selectedColor = noColor;
    // The old buttons show the previous colours, so they are replaced. Without a window there is
    // nothing to lay out yet, and OnCreate builds the buttons again with the right cell size.
    RebuildButtons();
    if (m_hWnd != NULL)
        LayoutButtons();
}
