/*
 * Draws a popup's rows as plain list text, keeps the size each would take as a menu item, and
 * finds the list behind a bar.
 */
#include "ribbon/popups/CVrxPDropDownList.h"

#include "gdi/CDC.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

IMPLEMENT_DYNAMIC(CVrxPDropDownList, CVrxPPopupMenu)

CVrxPDropDownList::CVrxPDropDownList()
{
    listMode = TRUE;
}

CVrxPDropDownList::~CVrxPDropDownList() = default;

void CVrxPDropDownList::DrawListItem(CDC* pDC, CVrxPToolbarMenuButton& item, const CRect& rect, BOOL)
{
    CRect rectText = rect;
    rectText.left += textInset;
    // Only the text before a tab is drawn: "Open\tCtrl+O" shows "Open".
    const int nTab = item.text.Find('\t');
    pDC->DrawText(nTab >= 0 ? item.text.Left(nTab) : item.text, &rectText, DT_SINGLELINE | DT_VCENTER);
}

CSize CVrxPDropDownList::MeasureListItem(CDC*, const CVrxPToolbarMenuButton&, CSize sizeAsMenuItem)
{
    return sizeAsMenuItem;
}

CVrxPDropDownList* CVrxPDropDownList::OfBar(const CVrxPPopupMenuBar* pBar)
{
    // A null bar, one outside list mode or a popup of another class gives null.
    return pBar != nullptr && pBar->listMode ? dynamic_cast<CVrxPDropDownList*>(pBar->Popup()) : nullptr;
}
