/*
 * Expands a shortened popup menu from its last item. A click, or opening the item as a submenu,
 * goes through HandleClick to the popup that owns the bar; a delayed call only schedules the
 * submenu, whose opening comes back through DropDownPopup. Drawing and height are left to the
 * current visual manager.
 */
#include "toolbars/menus/CVrxPShowAllButton.h"

#include "files/CArchive.h"
#include "foundation/CVrxPAccelFormatter.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/VrxPToolBarResources.h"

#include <cstdlib>
#include <cstring>

IMPLEMENT_SERIAL(CVrxPShowAllButton, CVrxPToolbarMenuButton, 1)

BOOL CVrxPShowAllButton::HandleClick(CWnd* pBar, BOOL bDelayed)
{
    CVrxPPopupMenuBar* pPopupBar = dynamic_cast<CVrxPPopupMenuBar*>(pBar);
    // The item must belong to the very bar that passes the click on, not just to some popup bar.
    if (pPopupBar == nullptr || parent != pPopupBar)
        return FALSE;
    if (bDelayed)
    {
        if (CVrxPToolBar::showAllMenusAfterDelay)
            pPopupBar->ScheduleSubmenu(this, hoverDelayFactor);
        return TRUE;
    }
    CVrxPPopupMenu* pPopup = dynamic_cast<CVrxPPopupMenu*>(pPopupBar->GetParent());
    if (pPopup == nullptr)
        return FALSE;
    pPopup->ShowAllItems();
    return TRUE;
}

BOOL CVrxPShowAllButton::DropDownPopup(CWnd* pWindow)
{
    return HandleClick(pWindow, FALSE);
}

void CVrxPShowAllButton::Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList*, BOOL, BOOL,
                              BOOL bHighlighted, BOOL, BOOL)
{
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    const BOOL bPressed = (style & (styleChecked | stylePressed)) != 0;
    DrawBorder(pDC, rectButton, bHighlighted);
    CRect rectInner = rectButton;
    rectInner.DeflateRect(1, 1);
    // Hot comes before pressed for the glyph but after it for the frame: an item both hot and
    // pressed gets glyph state 2 and the pressed frame.
    pLook->PaintShowAllButton(pDC, rectInner, bHighlighted ? 2 : bPressed ? 1 : 0);
    if (bPressed)
        pLook->PaintButtonFrame(pDC, this, rectInner, CVrxPVisualManager::statePressed);
    else if (bHighlighted)
        pLook->PaintButtonFrame(pDC, this, rectInner, CVrxPVisualManager::stateHighlighted);
}

CSize CVrxPShowAllButton::MeasureSize(CDC*, CSize, BOOL)
{
    return CSize(itemWidth, ItemHeight());
}

int CVrxPShowAllButton::ItemHeight()
{
    return CVrxPVisualManager::Instance()->QueryShowAllButtonHeight(0, 0);
}

int CVrxPShowAllButton::FrameToolHitTest(CWnd*, TOOLINFO* pInfo)
{
    if (pInfo == nullptr)
        return 0;
    const CString text = TooltipText();
    // One byte more than the text, zeroed by calloc, so the copy ends in a null: 18 characters
    // take 19 bytes.
    pInfo->lpszText = static_cast<LPTSTR>(calloc(static_cast<size_t>(text.GetLength()) + 1, 1));
    if (pInfo->lpszText != nullptr)
        memcpy(pInfo->lpszText, static_cast<LPCTSTR>(text), static_cast<size_t>(text.GetLength()));
    pInfo->uId = 0;
    return 1;
}

CString CVrxPShowAllButton::TooltipText()
{
    // The key's name comes from the accelerator formatter, not from the format string.
    ACCEL expandKey = {};
    expandKey.fVirt = FVIRTKEY | FCONTROL;
    expandKey.key = VK_DOWN;
    CString key;
    CVrxPAccelFormatter(&expandKey).BuildText(key);
    CString format;
    format.LoadString(VrxPIdsExpand);
    CString text;
    text.Format(format, static_cast<LPCTSTR>(key));
    return text;
}
