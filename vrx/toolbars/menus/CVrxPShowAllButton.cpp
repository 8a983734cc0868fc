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

BOOL CVrxPShowAllButton::HandleClick(CVrxPPopupMenuBar* pBar, BOOL bDelayed)
{
    if (pBar == nullptr || parent != pBar)
        return FALSE;
    if (bDelayed)
    {
        if (CVrxPToolBar::showAllMenusAfterDelay)
            pBar->ScheduleSubmenu(this, hoverDelayFactor);
        return TRUE;
    }
    CVrxPPopupMenu* pPopup = dynamic_cast<CVrxPPopupMenu*>(pBar->GetParent());
    if (pPopup == nullptr)
        return FALSE;
    pPopup->ShowAllItems();
    return TRUE;
}

void CVrxPShowAllButton::DrawItem(CDC* pDC, const CRect& rect, BOOL bHighlighted)
{
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    const BOOL bPressed = (style & (styleChecked | stylePressed)) != 0;
    CRect rectInner = rect;
    rectInner.DeflateRect(1, 1);
    if (bHighlighted)
    {
        COLORREF colorText = 0;
        pLook->PaintMenuItemHighlight(pDC, this, rectInner, &colorText);
    }
    pLook->PaintShowAllButton(pDC, rectInner, bHighlighted ? 2 : bPressed ? 1 : 0);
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
    pInfo->lpszText = static_cast<LPTSTR>(calloc(static_cast<size_t>(text.GetLength()) + 1, 1));
    if (pInfo->lpszText != nullptr)
        memcpy(pInfo->lpszText, static_cast<LPCTSTR>(text), static_cast<size_t>(text.GetLength()));
    pInfo->uId = 0;
    return 1;
}

CString CVrxPShowAllButton::TooltipText()
{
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
