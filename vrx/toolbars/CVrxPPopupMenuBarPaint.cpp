// A popup menu's painting: its items, separators and rarely used bands, and
// the tips its items give.
#include "toolbars/CVrxPPopupMenuBar.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "gdi/CPaintDC.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/menus/CVrxPShowAllButton.h"

// Paints the popup's bar and answers hit tests for item tips. WM_PAINT and the print messages all
// end in PaintItems, which hands over to the palette painter in palette mode and otherwise lays
// down background, rarely used bands, items and customise marks in that order. Items are painted
// from the rectangles they already hold, so layout must have run before. The hot index and the
// closing submenu's index decide which item is drawn highlighted.
void CVrxPPopupMenuBar::OnPaint()
{
    CPaintDC dc(this);
    PaintItems(dc);
}

LRESULT CVrxPPopupMenuBar::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    const HDC hDC = reinterpret_cast<HDC>(wParam);
    PaintItems(*CDC::FromHandle(hDC));
    if ((lParam & PRF_CHILDREN) == 0)
        return 0;
    // A content popup's control (a calendar) is a window of its own, drawn
    // over the bar at its place.
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        // Children without the visible style are left out of the print, as they are on the screen.
        if ((::GetWindowLongPtr(hChild, GWL_STYLE) & WS_VISIBLE) == 0)
            continue;
        CRect rectChild;
        ::GetClientRect(hChild, &rectChild);
        // The child's client origin goes through screen coordinates into the bar's. The viewport
        // is then moved there, so the child can paint from (0, 0) as it does in its own window.
        // Saving and restoring the DC keeps one child's offset and clip from reaching the next.
        CPoint origin(0, 0);
        ::ClientToScreen(hChild, &origin);
        ScreenToClient(&origin);
        const int nSaved = ::SaveDC(hDC);
        ::OffsetViewportOrgEx(hDC, origin.x, origin.y, nullptr);
        ::IntersectClipRect(hDC, 0, 0, rectChild.Width(), rectChild.Height());
        ::SendMessage(hChild, WM_PRINTCLIENT, wParam, lParam);
        ::RestoreDC(hDC, nSaved);
    }
    return 0;
}

LRESULT CVrxPPopupMenuBar::OnPrint(WPARAM wParam, LPARAM lParam)
{
    const HDC hDC = reinterpret_cast<HDC>(wParam);
    // The border is painted before the viewport moves, while the DC's origin still stands for the
    // window's corner.
    if ((lParam & PRF_NONCLIENT) != 0)
        m_painter.PaintNonClientInto(hDC);
    if ((lParam & PRF_CLIENT) == 0)
        return 0;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rectClient;
    GetClientRect(&rectClient);
    // Both rectangles must be in screen coordinates for their difference to be the border's
    // thickness. With a window at (100, 100) and its client area at (103, 103), the client
    // painting is shifted by 3 in each direction and clipped to the client size.
    ClientToScreen(&rectClient);
    const int nSaved = ::SaveDC(hDC);
    ::OffsetViewportOrgEx(hDC, rectClient.left - rectWindow.left, rectClient.top - rectWindow.top, nullptr);
    ::IntersectClipRect(hDC, 0, 0, rectClient.Width(), rectClient.Height());
    OnPrintClient(wParam, lParam);
    ::RestoreDC(hDC, nSaved);
    return 0;
}

void CVrxPPopupMenuBar::PaintItems(CDC& dc)
{
    if (paletteMode)
    {
        PaintPalette(dc);
        return;
    }
    CVrxPGlobals& globals = VrxPGlobals();
    CRect rectClient;
    GetClientRect(&rectClient);
    dc.FillSolidRect(&rectClient, whiteBackground ? globals.colorWindow : globals.colorBarFace);
    HGDIOBJ hOldFont = ::SelectObject(dc.GetSafeHdc(), globals.fontRegular.GetSafeHandle());
    dc.SetBkMode(TRANSPARENT);
    // The bands have to come before the items: painted later they would cover the text and images.
    PaintBehindButtons(dc);
    // The item whose submenu is closing stays highlighted along with the hot one.
    for (int i = 0; i < ButtonCount(); i++)
        DrawOneButton(&dc, ButtonAt(i), nullptr, i == m_nHot || i == m_nClosingSubmenu, FALSE);
    ::SelectObject(dc.GetSafeHdc(), hOldFont);
    PaintCustomizeMarks(dc);
}

// Items draw themselves as menu items; an item of another kind (one
// dropped in customise mode) is drawn as a menu button with its record.
void CVrxPPopupMenuBar::DrawOneButton(CDC* pDC, CVrxPToolbarButton* pButton, CVrxPToolbarImageList*,
                                      BOOL bHighlighted, BOOL bFromDisabledList)
{
    if (!pButton->visible || pButton->rect.IsRectEmpty())
        return;
    if (pButton->IsSeparator())
    {
        DrawSeparator(*pDC, pButton->rect, FALSE);
        return;
    }
    if (CVrxPShowAllButton* pShowAll = dynamic_cast<CVrxPShowAllButton*>(pButton))
    {
        pShowAll->Draw(pDC, pButton->rect, nullptr, TRUE, customizeMode, bHighlighted, TRUE, FALSE);
        return;
    }
    if (CVrxPToolbarMenuButton* pItem = dynamic_cast<CVrxPToolbarMenuButton*>(pButton))
    {
        pItem->DrawAsMenuItem(pDC, pButton->rect, customizeMode, bHighlighted, !bFromDisabledList, FALSE);
        return;
    }
    // The button itself is not changed: a temporary item takes over its record, and the parent,
    // place and text fit are set from here before it draws.
    CVrxPToolbarMenuButton item;
    item.AssignFrom(*pButton);
    item.parent = this;
    item.rect = pButton->rect;
    item.textFits = pButton->textFits;
    item.DrawAsMenuItem(pDC, pButton->rect, customizeMode, bHighlighted, !bFromDisabledList, FALSE);
}

void CVrxPPopupMenuBar::DrawSeparator(CDC& dc, const CRect& rect, BOOL)
{
    CVrxPVisualManager::Instance()->PaintSeparator(&dc, this, rect, FALSE);
}

BOOL CVrxPPopupMenuBar::LoadButtonTextFromResource(CVrxPToolbarButton& button) const
{
    const CVrxPPopupMenu* pPopup = Popup();
    const CVrxPToolBar* pOpener = pPopup != nullptr ? pPopup->OpeningToolbar() : nullptr;
    // The toolbar the popup was opened from is asked first, and the bar's own lookup is the
    // fallback. The comparison with this bar keeps the call from recursing into itself.
    if (pOpener != nullptr && pOpener != this && pOpener->LoadButtonTextFromResource(button))
        return TRUE;
    return CVrxPToolBar::LoadButtonTextFromResource(button);
}

// An item has a tip only when the frame (or the item itself, as the show-all
// item does) gives one; the prompt of its command describes it.
INT_PTR CVrxPPopupMenuBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if (paletteMode)
        return CVrxPToolBar::OnToolHitTest(point, pTI);
    const int nIndex = ButtonIndexAtPoint(point);
    CVrxPToolbarButton* pItem = ButtonAt(nIndex);
    if (pItem == nullptr)
        return -1;
    // Signed, so that the submenu id (-1) means no tool on either word size.
    const INT_PTR nCommandTool = static_cast<int>(pItem->commandId);
    // Without a structure to fill, the caller gets just the command as the tool's number.
    if (pTI == nullptr)
        return nCommandTool;
    pTI->uId = pItem->commandId;
    pTI->hwnd = m_hWnd;
    pTI->rect = pItem->rect;
    // Zero means that neither frame nor item supplied a tip, and the result is the command; with a
    // tip it is the item's index.
    if (pItem->FrameToolHitTest(const_cast<CVrxPPopupMenuBar*>(this), pTI) == 0)
        return nCommandTool;
    // LPSTR_TEXTCALLBACK is a marker and not a pointer to memory, so it must be neither read as a
    // string nor freed.
    if (pTI->lpszText != nullptr && pTI->lpszText != LPSTR_TEXTCALLBACK)
    {
        // The text is copied before its buffer is freed, because SetToolText below still needs it.
        const CString text = pTI->lpszText;
        free(pTI->lpszText);
        pTI->lpszText = nullptr;
        CString description;
        if (CFrameWnd* pFrame = GetParentFrame(); pFrame != nullptr && pItem->commandId != 0)
            pFrame->GetMessageString(pItem->commandId, description);
        CVrxPToolTipFactory::SetToolText(pTI, GetToolTip(), CVrxPToolTipFactory::kindToolBar, text, description);
    }
    return nIndex;
}

BOOL CVrxPPopupMenuBar::ShowsRarelyUsedBands() const
{
    const CVrxPPopupMenu* pPopup = Popup();
    // Bands belong to a menu opened from an item while recently used menus are on; customise mode
    // and palettes go without.
    return !customizeMode && !paletteMode && CVrxPMenuBar::recentlyUsedMenus && pPopup != nullptr && pPopup->HasOpeningItem();
}

// A run of rarely used items gets one band; a separator inside the run
// (followed by another rarely used item) neither ends nor starts one.
void CVrxPPopupMenuBar::PaintBehindButtons(CDC& dc)
{
    if (!ShowsRarelyUsedBands())
        return;
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    CRect rectBand;
    BOOL bOpen = FALSE;
    for (int i = 0; i < ButtonCount(); i++)
    {
        const CVrxPToolbarButton* pButton = ButtonAt(i);
        // Skipped only when the next item is rarely used. With rarely used items at 0 to 20 and 26
        // to 46 and a separator between them, the band stays open and runs from 0 to 46. A
        // separator before an ordinary item falls through and ends the band at its own top.
        if (pButton->IsSeparator() && i + 1 < ButtonCount() && IsRarelyUsedCommand(ButtonAt(i + 1)->commandId))
            continue;
        if (!pButton->IsSeparator() && IsRarelyUsedCommand(pButton->commandId))
        {
            if (!bOpen)
            {
                rectBand = pButton->rect;
                bOpen = TRUE;
            }
            rectBand.bottom = pButton->rect.bottom;
            // No later item is left to close the band, so a run that reaches the end of the menu
            // is painted here.
            if (i + 1 == ButtonCount())
                pLook->PaintRarelyUsedBand(&dc, rectBand);
            continue;
        }
        if (bOpen)
        {
            // The band is stretched to the top of the item that ends it, which leaves no gap
            // between them.
            rectBand.bottom = pButton->rect.top;
            pLook->PaintRarelyUsedBand(&dc, rectBand);
            bOpen = FALSE;
        }
    }
}
