// A popup menu edited in customise mode: where a dragged command drops,
// the insert mark, and an item's text and image style.
#include "toolbars/CVrxPPopupMenuBar.h"

#include "foundation/CVrxPCommandManager.h"
#include "gdi/CDC.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/VrxPToolBarResources.h"
#include "windows/CMenu.h"

#include <algorithm>
#include <memory>

// Walks the items from the top and stops at the first whose bottom edge is not above the pointer.
// Returns the index to insert at and fills pMark to match. Below the last item it returns
// ButtonCount(), with the mark on the client's bottom edge. A palette gives -1 and an empty mark.
int CVrxPPopupMenuBar::DropIndexAtPoint(CPoint point, CRect* pMark) const
{
    pMark->SetRectEmpty();
    if (paletteMode)
        return -1;
    constexpr int nMarkHeight = 6;
    CRect rectClient;
    GetClientRect(&rectClient);
    // A pointer above the bar counts as y 0, so rows scrolled off the top, whose bottom is
    // negative, are passed over.
    const int y = std::max<int>(point.y, 0);
    int nIndex = ButtonCount();
    int nEdge = rectClient.bottom;
    if (ButtonCount() == 0)
    {
        nIndex = 0;
        // With no items the edge lies half a mark below the top, so the whole mark shows.
        nEdge = rectClient.top + nMarkHeight / 2;
    }
    for (int i = 0; i < ButtonCount(); i++)
    {
        const CRect& rect = ButtonAt(i)->rect;
        if (rect.bottom < y)
            continue;
        // The nearer edge wins, and a tie goes before the item. With top 20 and bottom 42, y 35 is
        // 7 from the bottom and 15 from the top, so the drop goes after; y 31 is 11 from both, so
        // it goes before.
        const BOOL bAfter = y >= rect.top && rect.bottom - y < y - rect.top;
        nIndex = bAfter ? i + 1 : i;
        nEdge = bAfter ? rect.bottom : rect.top;
        break;
    }
    pMark->SetRect(rectClient.left, nEdge - nMarkHeight / 2, rectClient.right, nEdge + nMarkHeight / 2);
    return nIndex;
}

void CVrxPPopupMenuBar::DrawInsertMark(CDC* pDC) const
{
    const CRect& mark = GetInsertMark();
    if (paletteMode || mark.IsRectEmpty())
    {
        CVrxPToolBar::DrawInsertMark(pDC);
        return;
    }
    CPen* pOldPen = pDC->SelectObject(CPen::FromHandle(MarkPen()));
    const int yMiddle = mark.CenterPoint().y;
    // Each stroke is two pixels thick, and the second pass shortens the uprights by one pixel at
    // each end. For a mark from 39 to 45 the bar lies at y 41 and 42.
    for (int i = 0; i < 2; i++)
    {
        pDC->MoveTo(mark.left, yMiddle + i - 1);
        pDC->LineTo(mark.right, yMiddle + i - 1);
        pDC->MoveTo(mark.left + i, mark.top + i);
        pDC->LineTo(mark.left + i, mark.bottom - i);
        pDC->MoveTo(mark.right - i - 1, mark.top + i);
        pDC->LineTo(mark.right - i - 1, mark.bottom - i);
    }
    pDC->SelectObject(pOldPen);
}

DROPEFFECT CVrxPPopupMenuBar::HandleDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    const CVrxPPopupMenu* pPopup = Popup();
    const CVrxPToolBar* pOpener = pPopup != nullptr ? pPopup->OpeningToolbar() : nullptr;
    // A menu button cannot be moved into the popup it opened itself, which would put the menu
    // inside itself. With Ctrl down, the usual key for a copy, the base class decides.
    if ((dwKeyState & MK_CONTROL) == 0 && pOpener != nullptr && pPopup->openingButton != nullptr &&
        pOpener->DraggedButton() == pPopup->openingButton)
        return DROPEFFECT_NONE;
    return CVrxPToolBar::HandleDragOver(pDataObject, dwKeyState, point);
}

void CVrxPPopupMenuBar::ChangeButtonStyle(int nIndex, UINT nStyle)
{
    CVrxPToolbarButton* pItem = ButtonAt(nIndex);
    if (pItem == nullptr)
        return;
    // Read before ApplyStyle, since the comparison below needs the style the item had.
    const UINT nOld = pItem->style;
    pItem->ApplyStyle(nStyle);
    if (m_hWnd == NULL || (nOld & nStyle & CVrxPToolbarButton::stylePressed) != 0)
        return;
    // Only differing bits count. A menu item whose check changed repaints just its image area, at
    // once; otherwise a change limited to styleCheckBox repaints nothing.
    const UINT nChanged = nOld ^ nStyle;
    if (dynamic_cast<CVrxPToolbarMenuButton*>(pItem) != nullptr && (nChanged & CVrxPToolbarButton::styleChecked) != 0)
    {
        CRect rectImage = ItemImageRect(pItem->rect);
        rectImage.InflateRect(2 * ::GetSystemMetrics(SM_CXBORDER), 2 * ::GetSystemMetrics(SM_CYBORDER));
        InvalidateRect(&rectImage);
        UpdateWindow();
    }
    else if ((nChanged & ~CVrxPToolbarButton::styleCheckBox) != 0)
        InvalidateRect(&pItem->rect);
}

BOOL CVrxPPopupMenuBar::PrepareCustomizeMenu(CVrxPToolbarButton* pItem, CMenu* pMenu)
{
    if (!customizeMode)
        return FALSE;
    pItem->textShown = TRUE;
    CVrxPToolBar::PrepareCustomizeMenu(pItem, pMenu);
    // Set after the base class has prepared the menu, so these states stand. Image only is greyed
    // because a menu item keeps its text.
    pMenu->EnableMenuItem(VrxPIdImageOnly, MF_BYCOMMAND | MF_GRAYED);
    pMenu->EnableMenuItem(VrxPIdTextOnly, MF_BYCOMMAND | MF_ENABLED);
    pMenu->EnableMenuItem(VrxPIdImageAndText, MF_BYCOMMAND | MF_ENABLED);
    if (CVrxPCommandManager::Get().IsShownWithoutImage(pItem->commandId))
    {
        pMenu->CheckMenuItem(VrxPIdTextOnly, MF_BYCOMMAND | MF_CHECKED);
        pMenu->CheckMenuItem(VrxPIdImageAndText, MF_BYCOMMAND | MF_UNCHECKED);
    }
    return TRUE;
}

void CVrxPPopupMenuBar::OnItemTextOnly()
{
    const CVrxPToolbarButton* pItem = ButtonAt(GetSelectedIndex());
    if (pItem == nullptr)
        return;
    // Stored under the command id, not on the item. The -1 means that no user image goes with it.
    CVrxPCommandManager::Get().SetShowImage(pItem->commandId, FALSE, -1);
    RecalcBarLayout();
}

void CVrxPPopupMenuBar::OnItemImageAndText()
{
    const CVrxPToolbarButton* pItem = ButtonAt(GetSelectedIndex());
    if (pItem == nullptr)
        return;
    // Without an image to show the user first chooses one.
    if (pItem->GetEffectiveImage() < 0)
    {
        SendMessage(WM_COMMAND, VrxPIdButtonAppearance);
        return;
    }
    CVrxPCommandManager::Get().SetShowImage(pItem->commandId, TRUE, pItem->userImage ? pItem->userImageIndex : -1);
    RecalcBarLayout();
}

// Returns an item the caller owns, or null. A dropped menu item is passed on as it is; another
// button is rebuilt as a menu item and the original freed on return.
CVrxPToolbarButton* CVrxPPopupMenuBar::ButtonFromDropData(COleDataObject* pDataObject)
{
    std::unique_ptr<CVrxPToolbarButton> pDropped(CVrxPToolbarButton::CreateFromDataObject(pDataObject));
    if (pDropped == nullptr || dynamic_cast<CVrxPToolbarMenuButton*>(pDropped.get()) != nullptr)
        return pDropped.release();
    const BOOL bLocked = IsLocked();
    // A locked bar's new item gets image -1 and imageShown off, so it starts with text alone.
    std::unique_ptr<CVrxPToolbarMenuButton> pItem(new CVrxPToolbarMenuButton(
        pDropped->commandId, NULL, bLocked ? -1 : pDropped->GetEffectiveImage(), pDropped->text, pDropped->userImage));
    pItem->textShown = TRUE;
    pItem->imageShown = !bLocked;
    // An item without text would be a blank row, so it is refused, and both objects are freed
    // here.
    if (!pDropped->FillFromDropData(pItem.get()) || pItem->text.IsEmpty())
        return nullptr;
    return pItem.release();
}
