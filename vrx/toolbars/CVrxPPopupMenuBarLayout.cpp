// A popup menu's items measured and laid out in rows and columns: label,
// accelerator and image columns, submenu arrows and column breaks.
#include "toolbars/CVrxPPopupMenuBar.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPKeyboardManager.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "gdi/CClientDC.h"
#include "ribbon/popups/CVrxPDropDownList.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/menus/CVrxPShowAllButton.h"

#include <algorithm>

namespace
{
// The text left of the first tab is the label, the rest the accelerator.
void SplitItemText(const CString& text, CString& label, CString& accelerator)
{
    const int nTab = text.Find('\t');
    label = nTab < 0 ? text : text.Left(nTab);
    accelerator = nTab < 0 ? CString() : text.Mid(nTab + 1);
}
} // namespace

// A popup is laid out several times while it opens and at every key; its
// texts are measured once per font.
int CVrxPPopupMenuBar::TextWidth(CDC& dc, const CString& text)
{
    if (text.IsEmpty())
        return 0;
    const HGDIOBJ hFont = ::GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT);
    const std::string key = std::to_string(reinterpret_cast<UINT_PTR>(hFont)) + '\n' + text.GetString();
    const auto found = m_textWidths.find(key);
    if (found != m_textWidths.end())
        return found->second;
    CRect rect(0, 0, 0, 0);
    dc.DrawText(text, &rect, DT_SINGLELINE | DT_CALCRECT);
    m_textWidths.emplace(key, rect.Width());
    return rect.Width();
}

int CVrxPPopupMenuBar::TextLeft(const CRect& rectItem) const
{
    const int nMargin = CVrxPVisualManager::Instance()->QueryMenuTextMargin();
    return ItemImageRect(rectItem).right + 1 + nMargin + 2 + 3;
}

namespace
{
// The accelerator column shows the shortcut the command has now (the user
// may have given it another), not the one the menu was written with.
void TakeCurrentShortcut(CVrxPToolbarMenuButton& item, CFrameWnd* pFrame)
{
    const UINT nID = item.commandId;
    if (CVrxPKeyboardManager::Instance() == nullptr || nID == 0 || nID == CVrxPToolbarMenuButton::submenuId ||
        nID == CVrxPPopupMenuBar::labelId || (nID >= 0xF000 && nID <= 0xF1EF))
        return;
    const int nTab = item.text.Find('\t');
    if (nTab >= 0)
        item.text = item.text.Left(nTab);
    CString shortcut;
    if (CVrxPKeyboardManager::LookupFrameShortcutText(nID, shortcut, pFrame))
        item.text += "\t" + shortcut;
}
} // namespace

std::vector<VrxPMenuItemMetrics> CVrxPPopupMenuBar::MeasureItems()
{
    CClientDC dc(this);
    CVrxPGlobals& globals = VrxPGlobals();
    HGDIOBJ hOldFont = ::SelectObject(dc.GetSafeHdc(), globals.fontRegular.GetSafeHandle());
    m_nRowHeight = std::max(static_cast<int>(ItemImageSize().cy) + 2, globals.textHeight) + 4;
    std::vector<VrxPMenuItemMetrics> items;
    // The frame the menu serves holds the shortcuts.
    const CVrxPPopupMenu* pPopup = Popup();
    CWnd* pReceiver = pPopup != nullptr ? pPopup->Receiver() : nullptr;
    CFrameWnd* pFrame = pReceiver != nullptr ? pReceiver->GetTopLevelFrame() : nullptr;
    // A drop-down list measures its rows itself.
    CVrxPDropDownList* pList = CVrxPDropDownList::OfBar(this);
    for (int i = 0; i < ButtonCount(); i++)
    {
        CVrxPToolbarButton* pButton = ButtonAt(i);
        if (CVrxPToolbarMenuButton* pMenuItem = dynamic_cast<CVrxPToolbarMenuButton*>(pButton))
            TakeCurrentShortcut(*pMenuItem, pFrame);
        VrxPMenuItemMetrics item;
        item.separator = pButton->IsSeparator() != FALSE;
        item.columnBreak = (pButton->style & styleColumnBreak) != 0;
        // A label names the items below it; the keyboard passes over it.
        item.selectable = !item.separator && pButton->visible && pButton->commandId != labelId;
        if (CVrxPShowAllButton* pShowAll = dynamic_cast<CVrxPShowAllButton*>(ButtonAt(i)))
        {
            const CSize size = pShowAll->MeasureSize(&dc, CSize(0, 0), TRUE);
            item.cx = size.cx;
            item.cy = size.cy;
        }
        else if (!item.separator)
        {
            CString label, accelerator;
            SplitItemText(pButton->text, label, accelerator);
            item.accelerator = !accelerator.IsEmpty();
            // The default item is drawn in bold and measured so.
            const CVrxPToolbarMenuButton* pMenuItem = dynamic_cast<const CVrxPToolbarMenuButton*>(pButton);
            const BOOL bBold = pMenuItem != nullptr && pMenuItem->defaultItem;
            if (bBold)
                ::SelectObject(dc.GetSafeHdc(), globals.fontBold.GetSafeHandle());
            item.cx = TextLeft(CRect(0, 0, 0, 0)) + TextWidth(dc, label) +
                      (item.accelerator ? TextWidth(dc, accelerator) : 0) + CVrxPMenuGlyphs::glyphSize + 3 + 6 +
                      (pMenuItem != nullptr ? pMenuItem->ExtraItemWidth() : 0);
            item.cy = m_nRowHeight;
            if (bBold)
                ::SelectObject(dc.GetSafeHdc(), globals.fontRegular.GetSafeHandle());
            if (pList != nullptr && pMenuItem != nullptr)
            {
                const CSize size = pList->MeasureListItem(&dc, *pMenuItem, CSize(item.cx, item.cy));
                item.cx = size.cx;
                item.cy = size.cy;
            }
        }
        items.push_back(item);
    }
    ::SelectObject(dc.GetSafeHdc(), hOldFont);
    return items;
}

CSize CVrxPPopupMenuBar::MeasureButtonsExtent(BOOL)
{
    if (paletteMode)
        return MeasurePalette();
    CVrxPPopupMenuLayout layout(MeasureItems(), customizeMode != FALSE);
    const CSize size = layout.Measure(maxWidth);
    for (int i = 0; i < ButtonCount(); i++)
        ButtonAt(i)->textFits = layout.TextFits(static_cast<size_t>(i));
    return size;
}

void CVrxPPopupMenuBar::RecalcBarLayout()
{
    if (m_hWnd == NULL)
        return;
    LayoutButtons();
    Invalidate();
    UpdateWindow();
    if (customizeMode)
        if (CVrxPPopupMenu* pPopup = Popup())
            pPopup->FitToItems();
}

void CVrxPPopupMenuBar::RefreshLayoutNow()
{
    RecalcBarLayout();
    if (m_hWnd != NULL)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CVrxPPopupMenuBar::LayoutButtons()
{
    if (m_hWnd == NULL)
        return;
    if (paletteMode)
    {
        LayoutPalette();
        RebuildTooltipTools();
        return;
    }
    CVrxPPopupMenuLayout layout(MeasureItems(), customizeMode != FALSE);
    layout.Measure(maxWidth);
    CRect rectClient;
    GetClientRect(&rectClient);
    int nSeparatorLeft = 0, nSeparatorRight = 0;
    CVrxPToolbarMenuButton::SeparatorInsets(ItemImageSize().cx, nSeparatorLeft, nSeparatorRight);
    const std::vector<RECT> rects =
        layout.Place(rectClient.Width(), m_nRowHeight, firstVisibleRow, nSeparatorLeft, nSeparatorRight);
    CPoint pointCursorOnScreen;
    ::GetCursorPos(&pointCursorOnScreen);
    CPoint pointCursor = pointCursorOnScreen;
    ScreenToClient(&pointCursor);
    const int nUnderBefore = ButtonIndexAtPoint(pointCursor);
    const CRect rectUnderBefore = nUnderBefore >= 0 ? ButtonAt(nUnderBefore)->rect : CRect();
    for (int i = 0; i < ButtonCount(); i++)
    {
        ButtonAt(i)->MoveTo(rects[static_cast<size_t>(i)]);
        ButtonAt(i)->textFits = layout.TextFits(static_cast<size_t>(i));
    }
    // An item that arrived under the pointer is not chosen by the release
    // of a press made before it came; one the shown menu brought under the
    // pointer by itself, no button held, waits for the pointer to move.
    const int nUnder = ButtonIndexAtPoint(pointCursor);
    if (nUnder >= 0 && (nUnder != nUnderBefore || ButtonAt(nUnder)->rect != rectUnderBefore))
    {
        m_bButtonUpArmed = FALSE;
        if (IsWindowVisible() && ::GetKeyState(VK_LBUTTON) >= 0 && ::GetKeyState(VK_RBUTTON) >= 0)
        {
            m_bItemCameUnderRestingPointer = TRUE;
            m_pointItemCame = pointCursorOnScreen;
        }
    }
    RebuildTooltipTools();
    Invalidate();
}
