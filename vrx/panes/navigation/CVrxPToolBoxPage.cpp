/*
 * Keeps a page's items and turns the mouse, size and tooltip messages of its window into item
 * state. Layout is the centre: it gives the items their rectangles, and drawing, hit testing and
 * the tooltip control all work from these, so whatever changes the items, the size or the first
 * row must run it again. The hot item and the selection are indexes mirrored in the items' flags,
 * changed through SetHotItem and SelectItem. Clicks and context menus go on to whichever toolbox
 * pointer is set.
 */
#include "panes/navigation/CVrxPToolBoxPage.h"

#include "controls/CToolTipCtrl.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMemoryDC.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "foundation/VrxPMessages.h"
#include "gdi/CPaintDC.h"
#include "panes/navigation/CVrxPToolBox.h"
#include "panes/navigation/CVrxPToolBoxEx.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPPopupMenu.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVrxPToolBoxPage, CVrxPControlBar)

BEGIN_MESSAGE_MAP(CVrxPToolBoxPage, CVrxPControlBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_REGISTERED_MESSAGE(VrxM_UPDATETOOLTIPS, OnUpdateToolTips)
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
    // The window starts with no size; the host sizes it later, and OnSize then lays the items out.
    return CVrxPControlBar::Create(nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(0, 0, 0, 0),
                                   pParent, nID, 0);
}

int CVrxPToolBoxPage::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVrxPControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    MakeToolTip();
    return 0;
}

void CVrxPToolBoxPage::OnDestroy()
{
    CVrxPToolTipFactory::DestroyToolTip(m_pToolTip);
    CVrxPControlBar::OnDestroy();
}

LRESULT CVrxPToolBoxPage::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    if ((static_cast<UINT>(wParam) & CVrxPToolTipFactory::kindToolBox) != 0)
    {
        // A new control gets its tools with empty rectangles, so Layout must follow to put them
        // over the cells.
        MakeToolTip();
        Layout();
    }
    return 0;
}

void CVrxPToolBoxPage::MakeToolTip()
{
    if (!CVrxPToolTipFactory::MakeToolTip(m_pToolTip, this, CVrxPToolTipFactory::kindToolBox))
        return;
    // Items added before the window existed were skipped by AddItemTool, which needs a control;
    // they are registered here.
    for (const CVrxPToolBoxItem* pItem : m_items)
        AddItemTool(*pItem);
}

void CVrxPToolBoxPage::AddItemTool(const CVrxPToolBoxItem& item)
{
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == NULL)
        return;
    const CRect rectNone(0, 0, 0, 0);
    // The text is asked for through OnNotify when a tip is due, and the tool id given here comes
    // back there as idFrom.
    m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &rectNone, static_cast<UINT_PTR>(item.toolId));
}

BOOL CVrxPToolBoxPage::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message)
    {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // The tooltip control sees the page's mouse messages only through this relay; without it
        // no tip would be timed or taken down.
        if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != NULL)
            m_pToolTip->RelayEvent(pMsg);
        break;
    default:
        break;
    }
    return CVrxPControlBar::PreTranslateMessage(pMsg);
}

BOOL CVrxPToolBoxPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader->code != TTN_NEEDTEXTA)
        return CVrxPControlBar::OnNotify(wParam, lParam, pResult);
    // List rows already show their labels, and an open popup menu keeps tips away.
    if (mode != modeGrid || m_pToolTip == nullptr || pHeader->hwndFrom != m_pToolTip->GetSafeHwnd() ||
        CVrxPPopupMenu::ActivePopup() != nullptr)
        return FALSE;
    const CVrxPToolBoxItem* pItem = FindItemById(static_cast<int>(pHeader->idFrom));
    if (pItem == nullptr)
        return FALSE;
    // The control reads the text after this returns.
    static CString s_tipText;
    s_tipText = pItem->label;
    reinterpret_cast<NMTTDISPINFOA*>(lParam)->lpszText = const_cast<LPSTR>(static_cast<LPCSTR>(s_tipText));
    return TRUE;
}

int CVrxPToolBoxPage::AddItem(CVrxPToolBoxItem* pItem)
{
    m_items.push_back(pItem);
    // The tool must be registered before Layout, which sets its rectangle by tool id.
    AddItemTool(*pItem);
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
    // The first match wins, so items sharing a tool id would all show the first one's label as
    // their tip.
    for (CVrxPToolBoxItem* pItem : m_items)
        if (pItem->toolId == nToolId)
            return pItem;
    return nullptr;
}

int CVrxPToolBoxPage::RowHeight() const
{
    // The taller of image and text decides: an image of 16 with text of 13 gives a row of 20.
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
    // While the page holds the capture it also gets moves over other windows; asking which window
    // is really under the point turns these into -1.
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
    // Rounds up to whole rows: a client width of 200 with items of 16 gives 7 columns, 15 items
    // need 3 rows, and the height is 28 * 3 + 8 = 92. A page narrower than one cell counts as one
    // row.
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
    // Scrolled rows start above the client area: with rows of 20 and first row 2 the start is -36,
    // which puts the third row at 4, the same place the first one has unscrolled.
    int y = client.top - cell.cy * m_nFirstRow + topOffset;
    m_nRowsBelow = 0;
    for (CVrxPToolBoxItem* pItem : m_items)
    {
        const CRect rect(x, y, x + cell.cx, y + cell.cy);
        // A cell cut at the top or bottom is emptied rather than clipped, so it is neither drawn
        // nor hit and its tip is off.
        if (rect.top < client.top || rect.bottom > client.bottom)
            pItem->rect.SetRectEmpty();
        else
            pItem->rect = rect;
        if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != NULL)
            m_pToolTip->SetToolRect(this, static_cast<UINT_PTR>(pItem->toolId), &pItem->rect);
        x += cell.cx;
        // A list cell is as wide as the client area, so this wraps after every item there; a grid
        // wraps when the next cell would not fit.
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
    // Negative rows become 0. There is no upper bound here: a row past the last one leaves no item
    // showing, so callers must keep within the rows.
    m_nFirstRow = std::max(nRow, 0);
    Layout();
}

void CVrxPToolBoxPage::SetHotItem(int nIndex)
{
    CVrxPToolBoxItem* pNew = ItemAt(nIndex);
    // An item that is already hot needs no repaint.
    if (pNew != nullptr && pNew->highlighted)
        return;
    if (CVrxPToolBoxItem* pOld = ItemAt(m_nHot))
    {
        pOld->highlighted = FALSE;
        InvalidateRect(&pOld->rect);
    }
    // The old item had to be unmarked first, since m_nHot is the only record of which one it was.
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
    // An index outside the items is stored as -1, so m_nSelected names an existing item or none.
    // Selecting the same item again unchecks it and then checks it.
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
    // The images stand on the button face whatever the look paints.
    const COLORREF colorFace = ::GetSysColor(COLOR_BTNFACE);
    // The images are converted only when the system colour differs from the one they were last
    // prepared for.
    if (images.GetTransparentColor() != colorFace)
        images.ChangeTransparentColor(colorFace);
    CVrxPImageDrawState state;
    const BOOL bDrawing = images.GetCount() > 0 && images.BeginDraw(state);
    // Without images, or when BeginDraw fails, the items get null and still draw their face,
    // border and label. EndDraw may only follow a BeginDraw that succeeded.
    for (CVrxPToolBoxItem* pItem : m_items)
        pItem->Draw(&dc, bDrawing ? &images : nullptr, itemSize, mode != modeGrid);
    if (bDrawing)
        images.EndDraw(state);
    dc.SelectObject(pOldFont);
}

// A press never starts moving the page as it would a bar.
void CVrxPToolBoxPage::OnLButtonDown(UINT, CPoint point)
{
    // Default hands the message straight to the window procedure, past the base class's handler.
    Default();
    SetFocus();
    ::ReleaseCapture();
    SetHotItem(-1);
    const int nItem = HitTest(point);
    if (nItem < 0)
        return;
    // The selection is set before the toolbox is told, so its handler can already read
    // SelectedItem.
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
    // Moves within one item, or over empty room with nothing hot, end here without a repaint.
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
    // A point over no item gives -1 and clears the selection, so the owner below is told -1
    // instead of the tool selected before.
    SelectItem(HitTest(client));
    BOOL bShown = FALSE;
    if (toolbox != nullptr)
        bShown = toolbox->OnShowContextMenu(point.x, point.y, this, m_nSelected);
    else if (toolboxEx != nullptr)
        bShown = toolboxEx->OnShowContextMenu(point.x, point.y, this, m_nSelected);
    // An owner without a menu of its own leaves the bars' menu.
    if (!bShown)
        ShowBarContextMenu(GetTopLevelFrame(), point.x, point.y);
}

void CVrxPToolBoxPage::OnSize(UINT nType, int cx, int cy)
{
    CVrxPControlBar::OnSize(nType, cx, cy);
    // Any change of size puts the page back to its first row.
    RecalcBarLayout();
}

void CVrxPToolBoxPage::PostNcDestroy()
{
    CVrxPControlBar::PostNcDestroy();
    // The window is gone by now and nothing may touch the page after this line. Pages must
    // therefore be made with new and not deleted by their creator once the window exists.
    delete this;
}
