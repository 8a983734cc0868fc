#include "panes/navigation/CVrxPToolBoxPage.h"

#include "docking/VrxPShowBarContextMenu.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMemoryDC.h"
#include "gdi/CPaintDC.h"
#include "panes/navigation/CVrxPToolBox.h"
#include "panes/navigation/CVrxPToolBoxEx.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVrxPToolBoxPage, CVrxPControlBar)

BEGIN_MESSAGE_MAP(CVrxPToolBoxPage, CVrxPControlBar)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_CONTEXTMENU()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CVrxPToolBoxPage::CVrxPToolBoxPage() = default;

CVrxPToolBoxPage::~CVrxPToolBoxPage()
{
    for (CVrxPToolBoxItem* pItem : m_items)
        delete pItem;
}

BOOL CVrxPToolBoxPage::Create(CWnd* pParent, UINT nID)
{
    return CVrxPControlBar::Create(nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(0, 0, 0, 0),
                                   pParent, nID, 0);
}

int CVrxPToolBoxPage::AddItem(CVrxPToolBoxItem* pItem)
{
    m_items.push_back(pItem);
    if (GetSafeHwnd() != NULL)
        Layout();
    return GetCount() - 1;
}

CVrxPToolBoxItem* CVrxPToolBoxPage::ItemAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_items[static_cast<size_t>(nIndex)] : nullptr;
}

CVrxPToolBoxItem* CVrxPToolBoxPage::FindItemById(int nToolId) const
{
    for (CVrxPToolBoxItem* pItem : m_items)
        if (pItem->toolId == nToolId)
            return pItem;
    return nullptr;
}

int CVrxPToolBoxPage::RowHeight() const
{
    return std::max(static_cast<int>(itemSize.cy), VrxPGlobals().textHeight) + listSpacing;
}

CSize CVrxPToolBoxPage::CellSize() const
{
    if (mode == modeGrid)
        return CSize(itemSize.cx + gridSpacing, itemSize.cy + gridSpacing);
    CRect client;
    GetClientRect(&client);
    return CSize(client.Width(), RowHeight());
}

int CVrxPToolBoxPage::HitTest(CPoint point) const
{
    CPoint screen = point;
    ClientToScreen(&screen);
    if (::WindowFromPoint(screen) != m_hWnd)
        return -1;
    for (int i = 0; i < GetCount(); i++)
        if (m_items[static_cast<size_t>(i)]->rect.PtInRect(point))
            return i;
    return -1;
}

int CVrxPToolBoxPage::RequiredHeight() const
{
    if (mode != modeGrid)
        return GetCount() * RowHeight() + emptyHeight;
    CRect client;
    GetClientRect(&client);
    const int nColumns = client.Width() / (itemSize.cx + gridSpacing);
    int nRows = GetCount() > 0 ? 1 : 0;
    if (nColumns > 0)
        nRows = (GetCount() + nColumns - 1) / nColumns;
    return (itemSize.cy + gridSpacing) * nRows + emptyHeight;
}

void CVrxPToolBoxPage::Layout()
{
    if (GetSafeHwnd() == NULL)
        return;
    CRect client;
    GetClientRect(&client);
    const CSize cell = CellSize();
    int x = client.left;
    int y = client.top - cell.cy * m_nFirstRow + topOffset;
    m_nRowsBelow = 0;
    for (CVrxPToolBoxItem* pItem : m_items)
    {
        const CRect rect(x, y, x + cell.cx, y + cell.cy);
        if (rect.top < client.top || rect.bottom > client.bottom)
            pItem->rect.SetRectEmpty();
        else
            pItem->rect = rect;
        x += cell.cx;
        if (x + cell.cx > client.right)
        {
            x = client.left;
            y += cell.cy;
            if (y >= client.bottom)
                m_nRowsBelow++;
        }
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

void CVrxPToolBoxPage::RecalcBarLayout()
{
    m_nFirstRow = 0;
    m_nRowsBelow = 0;
    Layout();
    // Only the page on show decides the toolbox's scroll buttons: every
    // page is sized with the page window.
    if (toolbox != nullptr && toolbox->ActivePage() == this)
        toolbox->UpdateScrollButtons(toolbox->PageIndexOf(this));
}

void CVrxPToolBoxPage::SetFirstRow(int nRow)
{
    m_nFirstRow = std::max(nRow, 0);
    Layout();
}

void CVrxPToolBoxPage::SetHotItem(int nIndex)
{
    CVrxPToolBoxItem* pNew = ItemAt(nIndex);
    if (pNew != nullptr && pNew->highlighted)
        return;
    if (CVrxPToolBoxItem* pOld = ItemAt(m_nHot))
    {
        pOld->highlighted = FALSE;
        InvalidateRect(&pOld->rect);
    }
    m_nHot = pNew != nullptr ? nIndex : -1;
    if (pNew != nullptr)
    {
        pNew->highlighted = TRUE;
        InvalidateRect(&pNew->rect);
    }
    UpdateWindow();
}

void CVrxPToolBoxPage::RedrawItem(int nIndex)
{
    if (CVrxPToolBoxItem* pItem = ItemAt(nIndex))
        RedrawWindow(&pItem->rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CVrxPToolBoxPage::SelectItem(int nIndex)
{
    if (CVrxPToolBoxItem* pOld = ItemAt(m_nSelected))
    {
        pOld->checked = FALSE;
        RedrawItem(m_nSelected);
    }
    m_nSelected = ItemAt(nIndex) != nullptr ? nIndex : -1;
    if (CVrxPToolBoxItem* pNew = ItemAt(m_nSelected))
    {
        pNew->checked = TRUE;
        RedrawItem(m_nSelected);
    }
}

void CVrxPToolBoxPage::PaintBar(CDC* pDC)
{
    CVrxPMemoryDC memory(*pDC, this);
    CDC& dc = memory.GetDC();
    CRect client;
    GetClientRect(&client);
    CVrxPVisualManager::Instance()->PaintBarBackground(&dc, this, client, client, FALSE);
    dc.SetBkMode(TRANSPARENT);
    CFont* pOldFont = dc.SelectObject(&VrxPGlobals().fontRegular);
    CImageList* pImages = images.GetSafeHandle() != NULL ? &images : nullptr;
    for (CVrxPToolBoxItem* pItem : m_items)
        pItem->Draw(&dc, pImages, itemSize, mode != modeGrid);
    dc.SelectObject(pOldFont);
}

// A press never starts moving the page as it would a bar.
void CVrxPToolBoxPage::OnLButtonDown(UINT, CPoint point)
{
    Default();
    SetFocus();
    ::ReleaseCapture();
    SetHotItem(-1);
    const int nItem = HitTest(point);
    if (nItem < 0)
        return;
    SelectItem(nItem);
    if (toolbox != nullptr)
        toolbox->OnToolClicked(toolbox->PageIndexOf(this), nItem);
    else if (toolboxEx != nullptr)
        toolboxEx->OnToolClicked(toolboxEx->PageIndexOf(this), nItem);
}

void CVrxPToolBoxPage::OnMouseMove(UINT nFlags, CPoint point)
{
    Default();
    const int nItem = HitTest(point);
    if (nItem == m_nHot)
        return;
    const BOOL bWasHot = m_nHot >= 0;
    SetHotItem(nItem);
    // The capture tells the page when the pointer leaves the hot item.
    if (nItem < 0)
        ::ReleaseCapture();
    else if (!bWasHot)
        SetCapture();
}

void CVrxPToolBoxPage::OnContextMenu(CWnd*, CPoint point)
{
    ::ReleaseCapture();
    SetHotItem(-1);
    CPoint client = point;
    ScreenToClient(&client);
    SelectItem(HitTest(client));
    BOOL bShown = FALSE;
    if (toolbox != nullptr)
        bShown = toolbox->OnShowContextMenu(point.x, point.y, this, m_nSelected);
    else if (toolboxEx != nullptr)
        bShown = toolboxEx->OnShowContextMenu(point.x, point.y, this, m_nSelected);
    // An owner without a menu of its own leaves the bars' menu.
    if (!bShown)
        VrxPShowBarContextMenu(this, point);
}

void CVrxPToolBoxPage::OnSize(UINT nType, int cx, int cy)
{
    CVrxPControlBar::OnSize(nType, cx, cy);
    RecalcBarLayout();
}

void CVrxPToolBoxPage::PostNcDestroy()
{
    CVrxPControlBar::PostNcDestroy();
    delete this;
}
