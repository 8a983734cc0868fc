/*
 * Keeps control bars in rows along one edge of a parent window. The row list runs from the top or
 * left, and the dock bar's thickness follows the extents of its visible rows: a change to a row
 * shifts the rows after it and moves the dock bar's inner edge, then usually has the frame lay out
 * its edges again. Docking picks or makes a row, places the bar there and enters it in a second
 * list of docked bars. Dragging goes through MoveBar, which slides a bar in its row, changes or
 * swaps rows, or floats it.
 */
#include "docking/CVrxPDockBar.h"

#include "dialogs/CDialog.h"
#include "docking/CVrxPControlBar.h"
#include "docking/CVrxPDockBarRow.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPReBar.h"
#include "docking/mdi/CVrxPFrameSlots.h"
#include "docking/ole/VrxPOleFrames.h"
#include "foundation/VrxPMakeWindowClass.h"
#include "frames/CFrameWnd.h"
#include "gdi/CDC.h"
#include "gdi/CPaintDC.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolBar.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CVrxPDockBar, CVrxPBaseControlBar)

BEGIN_MESSAGE_MAP(CVrxPDockBar, CVrxPBaseControlBar)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CVrxPDockBar::~CVrxPDockBar()
{
    // The rows belong to the dock bar and are deleted with it. The docked bars are merely listed,
    // so their list is emptied without deleting them.
    while (!m_lstRows.IsEmpty())
        delete m_lstRows.RemoveHead();
    m_lstDockedBars.RemoveAll();
}

BOOL CVrxPDockBar::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, DWORD dwBarStyle,
                          CCreateContext* pContext)
{
    return CreateEx(0, dwStyle, rect, pParentWnd, dwBarStyle, pContext);
}

// The extended style and the rectangle are not used: the window lies along the parent's edge with
// no thickness and grows as rows come. In a client area of 800 by 600 a left dock bar starts as
// (0, 0, 0, 600). The style must name exactly one side, else no window is made.
BOOL CVrxPDockBar::CreateEx(DWORD, DWORD dwStyle, const CRect&, CWnd* pParentWnd, DWORD dwBarStyle,
                            CCreateContext* pContext)
{
    const DWORD dwAlignment = dwStyle & alignmentMask;
    AllowDocking(GetAllowedDocking() | dwAlignment);
    CRect rectWindow;
    pParentWnd->GetClientRect(&rectWindow);
    switch (dwAlignment)
    {
    case CBRS_ALIGN_LEFT:
        rectWindow.right = 0;
        m_nDockBarId = idLeft;
        break;
    case CBRS_ALIGN_TOP:
        rectWindow.bottom = rectWindow.top;
        m_nDockBarId = idTop;
        break;
    case CBRS_ALIGN_RIGHT:
        rectWindow.left = rectWindow.right;
        m_nDockBarId = idRight;
        break;
    case CBRS_ALIGN_BOTTOM:
        rectWindow.top = rectWindow.bottom;
        m_nDockBarId = idBottom;
        break;
    default:
        return FALSE;
    }
    barStyle = dwBarStyle;
    SetAlignment(dwAlignment);
    // Null when the parent is no frame window, a dialog for example.
    hostFrame = dynamic_cast<CFrameWnd*>(pParentWnd);
    const CString className = VrxPMakeWindowClass("VrxPDockBar");
    return CWnd::CreateEx(0, className, nullptr, dwStyle | WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rectWindow,
                          pParentWnd, m_nDockBarId, pContext);
}

void CVrxPDockBar::AdjustBarLayout()
{
    for (POSITION pos = m_lstDockedBars.GetHeadPosition(); pos != NULL;)
        m_lstDockedBars.GetNext(pos)->AdjustBarLayout();
}

// More than a measurement: visible rows are first fitted to their bars, which also resizes the
// dock bar's window. A row of extent 26 whose content is 30 thick grows by 4, and so does the
// window, which is why its size is read after the loop.
CSize CVrxPDockBar::CalcBarSize(BOOL bStretch, BOOL)
{
    const BOOL bHorizontal = IsAlignedHorizontally();
    for (POSITION pos = m_lstRows.GetHeadPosition(); pos != NULL;)
    {
        CVrxPDockBarRow* pRow = m_lstRows.GetNext(pos);
        if (!pRow->IsVisible())
            continue;
        const CSize content = pRow->CalcFixedLayout(bStretch, bHorizontal);
        const int nThickness = bHorizontal ? content.cy : content.cx;
        // Content without thickness leaves the row's extent alone. No layout is asked for, as the
        // caller is still in the middle of measuring.
        if (nThickness > 0 && nThickness != pRow->GetExtent())
            SetRowExtent(pRow, nThickness, FALSE);
    }
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    return rectWindow.Size();
}

// A right click on a bare part of the dock site offers the list of bars,
// unless a menu is open, the toolbars are being customised or a bar of this
// site is being dragged. An in-place frame active in a container offers its
// own.
void CVrxPDockBar::OnContextMenu(CWnd*, CPoint point)
{
    if (CVrxPPopupMenu::ActivePopup() != nullptr || CVrxPToolBar::customizeMode || HasBarInDragMode())
        return;
    ShowBarContextMenu(ResolveTopLevelFrame(this), point.x, point.y);
}

BOOL CVrxPDockBar::HasBarInDragMode() const
{
    for (POSITION pos = m_lstDockedBars.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPControlBar* pBar = dynamic_cast<const CVrxPControlBar*>(m_lstDockedBars.GetNext(pos));
        if (pBar != nullptr && pBar->IsInDragMode())
            return TRUE;
    }
    return FALSE;
}

// The new row is not yet in the list; the caller has to enter it. A row that cannot be created is
// deleted here and null is returned.
CVrxPDockBarRow* CVrxPDockBar::CreateRow(int nOffset, int nExtent)
{
    CVrxPDockBarRow* pRow = new CVrxPDockBarRow(this, nOffset, nExtent);
    if (!pRow->Create())
    {
        delete pRow;
        return nullptr;
    }
    return pRow;
}

// Hidden rows keep their extent but take no room: visible rows of 26 and 40 with a hidden one of
// 30 between them give 66.
int CVrxPDockBar::GetThickness() const
{
    int nThickness = 0;
    for (POSITION pos = m_lstRows.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPDockBarRow* pRow = m_lstRows.GetNext(pos);
        if (pRow->IsVisible())
            nThickness += pRow->GetExtent();
    }
    return nThickness;
}

// The dock bar grows only once the row exists.
CVrxPDockBarRow* CVrxPDockBar::InsertRow(CVrxPDockBarRow* pBefore, int nExtent)
{
    // Without a row to go before, or with one not in the list, the position is NULL. The loop then
    // adds up the visible rows to the end, and the new row is appended.
    POSITION posBefore = pBefore != nullptr ? m_lstRows.Find(pBefore) : NULL;
    int nOffset = 0;
    for (POSITION pos = m_lstRows.GetHeadPosition(); pos != NULL && pos != posBefore;)
    {
        const CVrxPDockBarRow* pRow = m_lstRows.GetNext(pos);
        if (pRow->IsVisible())
            nOffset += pRow->GetExtent();
    }
    CVrxPDockBarRow* pRow = CreateRow(nOffset, nExtent);
    if (pRow == nullptr)
        return nullptr;
    ResizeDockBar(nExtent, TRUE);
    // The row is entered first because ShiftRowsAfter reads the extent from its position. With
    // visible rows of 26 and 30, a row of 20 put before the second starts at 26, and the second
    // moves from 26 to 46. An appended row has none behind it to move.
    if (posBefore != NULL)
        ShiftRowsAfter(m_lstRows.InsertBefore(posBefore, pRow));
    else
        m_lstRows.AddTail(pRow);
    return pRow;
}

// The row is deleted, so the caller's pointer is dead afterwards. A hidden row took no room, and
// removing it neither shrinks the dock bar nor moves other rows.
void CVrxPDockBar::RemoveRow(CVrxPDockBarRow* pRow)
{
    if (pRow->IsVisible())
        ResizeDockBar(-pRow->GetExtent(), TRUE);
    POSITION pos = m_lstRows.Find(pRow);
    if (pos == NULL)
        return;
    // Before the removal, since the shift starts from the row's position and reads its extent.
    ShiftRowsBack(pos, FALSE);
    m_lstRows.RemoveAt(pos);
    delete pRow;
}

// Returns the change really made, 0 if refused. A row with bars does not shrink below their
// content: with an extent of 40 and content of 30, a wish for 25 is refused, while 32 asks
// ResizeRow for -8.
int CVrxPDockBar::SetRowExtent(CVrxPDockBarRow* pRow, int nExtent, BOOL bLayout)
{
    const int nDelta = nExtent - pRow->GetExtent();
    if (nDelta < 0 && !pRow->IsEmpty())
    {
        const CSize content = pRow->CalcFixedLayout(TRUE, IsAlignedHorizontally());
        if (nExtent < (IsAlignedHorizontally() ? content.cy : content.cx))
            return 0;
    }
    // The row may take less than was asked. The dock bar follows the applied amount, so that its
    // thickness keeps matching its rows.
    const int nApplied = ResizeRow(pRow, nDelta);
    ResizeDockBar(nApplied, bLayout);
    return nApplied;
}

// Does not touch the dock bar's window; the caller resizes it by the result. A hidden row takes
// its new extent but yields 0, because neither its neighbours nor the window may move for it.
int CVrxPDockBar::ResizeRow(CVrxPDockBarRow* pRow, int nDelta)
{
    const int nApplied = pRow->Resize(nDelta);
    if (!pRow->IsVisible())
        return 0;
    POSITION pos = m_lstRows.Find(pRow);
    if (pos != NULL)
        m_lstRows.GetNext(pos);
    // Hidden rows move along, so their offsets are right when they are shown again.
    while (pos != NULL)
        m_lstRows.GetNext(pos)->Move(nApplied);
    return nApplied;
}

// The position is that of the row that came or was shown and must not be NULL: GetNext reads its
// extent and steps past it, so the row itself stays where it is.
void CVrxPDockBar::ShiftRowsAfter(POSITION pos)
{
    const int nThickness = m_lstRows.GetNext(pos)->GetExtent();
    while (pos != NULL)
        m_lstRows.GetNext(pos)->Move(nThickness);
}

// The counterpart for a row that goes. bForce serves hiding, where the row may already count as
// invisible although the rows after it still stand behind its room.
void CVrxPDockBar::ShiftRowsBack(POSITION pos, BOOL bForce)
{
    const CVrxPDockBarRow* pRow = m_lstRows.GetNext(pos);
    if (!pRow->IsVisible() && !bForce)
        return;
    while (pos != NULL)
        m_lstRows.GetNext(pos)->Move(-pRow->GetExtent());
}

void CVrxPDockBar::OnShowRow(POSITION pos, BOOL bShow)
{
    if (bShow)
        ShiftRowsAfter(pos);
    else
        ShiftRowsBack(pos, TRUE);
}

// Makes or takes back the room of a row being shown or hidden; the row's own visibility is not set
// here. Hiding one of 30 moves the later rows back by 30 and makes the dock bar 30 thinner.
void CVrxPDockBar::ShowRow(CVrxPDockBarRow* pRow, BOOL bShow, BOOL bLayout)
{
    POSITION pos = m_lstRows.Find(pRow);
    if (pos == NULL)
        return;
    OnShowRow(pos, bShow);
    ResizeDockBar(bShow ? pRow->GetExtent() : -pRow->GetExtent(), bLayout);
}

// The edge at the frame's border stays and the inner one moves. A right dock bar spanning 700 to
// 800 that grows by 30 then spans 670 to 800; a negative delta shrinks it.
void CVrxPDockBar::ResizeDockBar(int nDelta, BOOL bLayout)
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // A child window is placed in its parent's client coordinates, while GetWindowRect gives
    // screen ones.
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(&rectWindow);
    switch (GetAlignment())
    {
    case CBRS_ALIGN_LEFT:
        rectWindow.right += nDelta;
        break;
    case CBRS_ALIGN_TOP:
        rectWindow.bottom += nDelta;
        break;
    case CBRS_ALIGN_RIGHT:
        rectWindow.left -= nDelta;
        break;
    default:
        rectWindow.top -= nDelta;
        break;
    }
    MoveBarWindow(rectWindow, TRUE, NULL);
    // Callers that are themselves in a layout or will ask for one later pass FALSE.
    if (bLayout)
        AdjustDockingLayout();
}

// bBefore has a meaning when null is returned: it tells a point above or left of the dock bar,
// where a new row goes first, from one elsewhere, where it goes last. On a hit it is FALSE.
CVrxPDockBarRow* CVrxPDockBar::RowFromPoint(CPoint pointScreen, BOOL& bBefore) const
{
    bBefore = FALSE;
    for (POSITION pos = m_lstRows.GetHeadPosition(); pos != NULL;)
    {
        CVrxPDockBarRow* pRow = m_lstRows.GetNext(pos);
        if (pRow->IsVisible() && pRow->GetRowScreenRect().PtInRect(pointScreen))
            return pRow;
    }
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    bBefore = IsAlignedHorizontally() ? pointScreen.y < rectWindow.top : pointScreen.x < rectWindow.left;
    return nullptr;
}

// The top left corner alone decides; the size of the rectangle plays no part.
CVrxPDockBarRow* CVrxPDockBar::RowFromRect(const CRect& rectClient) const
{
    CPoint corner = rectClient.TopLeft();
    ClientToScreen(&corner);
    BOOL bBefore = FALSE;
    return RowFromPoint(corner, bBefore);
}

CVrxPDockBarRow* CVrxPDockBar::RowOfBar(const CVrxPBaseControlBar* pBar) const
{
    const CVrxPControlBar* pControlBar = dynamic_cast<const CVrxPControlBar*>(pBar);
    for (POSITION pos = m_lstRows.GetHeadPosition(); pos != NULL && pControlBar != nullptr;)
    {
        CVrxPDockBarRow* pRow = m_lstRows.GetNext(pos);
        if (pRow->ContainsBar(pControlBar))
            return pRow;
    }
    return nullptr;
}

// Hidden rows count too, so the index fits FindIndex on the same list. A row that is not in the
// list, or null, gives 0 like the first row.
int CVrxPDockBar::RowIndexOf(const CVrxPDockBarRow* pRow) const
{
    int nIndex = 0;
    for (POSITION pos = m_lstRows.GetHeadPosition(); pos != NULL; nIndex++)
        if (m_lstRows.GetNext(pos) == pRow)
            return nIndex;
    return 0;
}

CVrxPBaseControlBar* CVrxPDockBar::FindDockedBarById(UINT nId) const
{
    for (POSITION pos = m_lstDockedBars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPBaseControlBar* pBar = m_lstDockedBars.GetNext(pos);
        // A bar whose window is not there has no control id to ask for.
        if (pBar->GetSafeHwnd() == NULL)
            continue;
        if (static_cast<UINT>(pBar->GetDlgCtrlID()) == nId)
            return pBar;
        // The bands of a rebar are its child windows and not in this list, so they are looked up
        // inside it.
        if (dynamic_cast<CVrxPReBar*>(pBar) != nullptr)
            if (CVrxPControlBar* pBand = dynamic_cast<CVrxPControlBar*>(pBar->GetDlgItem(static_cast<int>(nId))))
                return pBand;
    }
    return nullptr;
}

// The search begins with the row at the position itself. Callers step past their own row first.
CVrxPDockBarRow* CVrxPDockBar::NextVisibleRow(POSITION pos, BOOL bForward) const
{
    while (pos != NULL)
    {
        CVrxPDockBarRow* pRow = bForward ? m_lstRows.GetNext(pos) : m_lstRows.GetPrev(pos);
        if (pRow->IsVisible())
            return pRow;
    }
    return nullptr;
}

// Swaps neighbours, with nothing but hidden rows allowed between them; other pairs are left as
// they are.
void CVrxPDockBar::SwapRows(CVrxPDockBarRow* pRowA, CVrxPDockBarRow* pRowB)
{
    POSITION posA = m_lstRows.Find(pRowA);
    POSITION posB = m_lstRows.Find(pRowB);
    if (posA == NULL || posB == NULL || pRowA == pRowB)
        return;
    POSITION posAfter = posA;
    m_lstRows.GetNext(posAfter);
    POSITION posBefore = posA;
    m_lstRows.GetPrev(posBefore);
    const BOOL bBAfter = NextVisibleRow(posAfter, TRUE) == pRowB;
    const BOOL bBBefore = !bBAfter && NextVisibleRow(posBefore, FALSE) == pRowB;
    if (!bBAfter && !bBBefore)
        return;
    m_lstRows.SetAt(posA, pRowB);
    m_lstRows.SetAt(posB, pRowA);
    const int nA = pRowA->GetExtent();
    const int nB = pRowB->GetExtent();
    // Each row moves by the other's extent. With A of 26 at 0 and B of 40 at 26, B goes back 26 to
    // 0 and A goes on 40 to 40. The thickness of the dock bar does not change.
    pRowB->Move(bBAfter ? -nA : nA);
    pRowA->Move(bBAfter ? nB : -nB);
    // Moving the rows changed their offsets; their bars are now put back in place within them.
    RefreshBarRects();
}

// TRUE means that the bar was already docked here and nothing was done. FALSE is returned after a
// placement as well as when no row could be made, so it does not tell the two apart.
BOOL CVrxPDockBar::DockBar(CVrxPControlBar* pBar, int nMethod, const CRect* pRect)
{
    CRect rectPlace = pRect != nullptr ? *pRect : CRect();
    const BOOL bHorizontal = IsAlignedHorizontally();
    CSize size = pBar->CalcBarSize(FALSE, bHorizontal);
    const int nThickness = bHorizontal ? size.cy : size.cx;
    if (m_lstDockedBars.Find(pBar) != NULL)
        return TRUE;

    CVrxPDockBarRow* pRow = nullptr;
    BOOL bBefore = FALSE;
    const CVrxPDockHistory& history = pBar->GetDockHistory();
    if (nMethod == CVrxPControlBar::dockByMouse)
    {
        CPoint cursor;
        ::GetCursorPos(&cursor);
        pRow = RowFromPoint(cursor, bBefore);
    }
    else if (nMethod == CVrxPControlBar::dockToRecentPlace || nMethod == CVrxPControlBar::dockAtRect)
    {
        // The remembered row may have been deleted since. Find compares the pointers without
        // following them, so the row is used only if it is still in the list.
        if (nMethod == CVrxPControlBar::dockToRecentPlace && history.recentRow != nullptr &&
            m_lstRows.Find(history.recentRow) != NULL)
        {
            pRow = history.recentRow;
        }
        else if (applyingState)
        {
            // A saved state may name a row that does not exist yet. With one row present and a
            // saved index of 2, two rows are added. The break keeps a failing creation from
            // looping forever.
            while (m_lstRows.GetCount() <= history.recentRowIndex)
                if (InsertRow(nullptr, nThickness) == nullptr)
                    break;
            POSITION pos = m_lstRows.FindIndex(history.recentRowIndex);
            pRow = pos != NULL ? m_lstRows.GetAt(pos) : nullptr;
        }
        else if (nMethod == CVrxPControlBar::dockToRecentPlace)
        {
            // The index goes first; if there are now fewer rows, the row under the last docked
            // rectangle is tried.
            POSITION pos = m_lstRows.FindIndex(history.recentRowIndex);
            if (pos != NULL)
                pRow = m_lstRows.GetAt(pos);
            else if (!history.recentDockedRect.IsRectEmpty())
                pRow = RowFromRect(history.recentDockedRect);
        }
        else if (pRect != nullptr)
        {
            CRect rectClient = *pRect;
            ScreenToClient(&rectClient);
            pRow = RowFromRect(rectClient);
        }
        if (pRow == nullptr)
            pRow = InsertRow(nullptr, nThickness);
        // For both methods the bar goes to the docked rectangle in its history, which is in client
        // coordinates. pRect merely helps to choose the row, so a caller docking at a rectangle
        // must set the history first, as DockAtDropTarget does.
        rectPlace = history.recentDockedRect;
        ClientToScreen(&rectPlace);
    }
    else
    {
        pRow = InsertRow(nullptr, nThickness);
    }

    // A bar that shares no row gets one of its own, whether it is the bar coming in or the one
    // already there. An empty row can still be used as it is.
    if (pRow != nullptr && (pRow->HasExclusiveBar() || (!pBar->CanShareRow() && !pRow->IsEmpty())))
    {
        POSITION pos = m_lstRows.Find(pRow);
        if (!bBefore)
        {
            // Stepping on gives the row behind the chosen one; after the last row this is NULL,
            // and the new row is appended.
            m_lstRows.GetNext(pos);
            pRow = InsertRow(pos != NULL ? m_lstRows.GetAt(pos) : nullptr, nThickness);
        }
        else
        {
            pRow = InsertRow(pRow, nThickness);
        }
    }
    else if (pRow == nullptr)
    {
        // The mouse was outside the rows: above or left of the dock bar the new row goes first,
        // otherwise last.
        pRow = InsertRow(bBefore && !m_lstRows.IsEmpty() ? m_lstRows.GetHead() : nullptr, nThickness);
    }
    if (pRow == nullptr)
        return FALSE;

    pRow->PlaceBar(pBar, nMethod, rectPlace, FALSE);
    // The size is taken again because the bar may measure differently once it stands in its row;
    // the row then follows it.
    size = pBar->CalcBarSize(FALSE, bHorizontal);
    if ((bHorizontal ? size.cy : size.cx) != nThickness)
        SetRowExtent(pRow, bHorizontal ? size.cy : size.cx, TRUE);
    // Listed after the placement, so that a bar for which no row was made does not stay in the
    // list.
    m_lstDockedBars.AddTail(pBar);
    AdjustDockingLayout();
    ShowWindow(SW_SHOWNA);
    return FALSE;
}

// On a vertical dock bar the bar goes above the other one. With the other's left edge at 200 and a
// bar 80 wide, the gap of 10 gives 110 to 190. FALSE if the other bar is in none of the rows.
BOOL CVrxPDockBar::DockBarLeftOf(CVrxPControlBar* pBar, CVrxPControlBar* pOtherBar)
{
    CVrxPDockBarRow* pRow = RowOfBar(pOtherBar);
    if (pRow == nullptr)
        return FALSE;
    CRect rectOther;
    pOtherBar->GetWindowRect(&rectOther);
    ScreenToClient(&rectOther);
    const BOOL bHorizontal = IsAlignedHorizontally();
    const CSize size = pBar->CalcBarSize(FALSE, bHorizontal);
    const int nGap = 10;
    CRect rectBar = bHorizontal ? CRect(rectOther.left - size.cx - nGap, rectOther.top, rectOther.left - nGap,
                                        rectOther.bottom)
                                : CRect(rectOther.left, rectOther.top - size.cy - nGap, rectOther.right,
                                        rectOther.top - nGap);
    pBar->AttachToDockSite(this, CVrxPControlBar::dockAtRect);
    // PlaceBar is given screen coordinates, here as in DockBar.
    ClientToScreen(&rectBar);
    // The flag has to hold through the placement, the layout and the refresh, and is cleared again
    // before returning.
    pRow->m_bCountHidden = TRUE;
    pRow->PlaceBar(pBar, CVrxPControlBar::dockAtRect, rectBar, FALSE);
    // The list keeps the order on screen, with the new bar ahead of its neighbour.
    m_lstDockedBars.InsertBefore(m_lstDockedBars.Find(pOtherBar), pBar);
    AdjustDockingLayout();
    RefreshBarRects();
    pRow->m_bCountHidden = FALSE;
    return TRUE;
}

// Takes the bar out of both places that know it, the list and its row. A bar missing from either
// is no error, so the call can be repeated.
void CVrxPDockBar::RemoveBar(CVrxPControlBar* pBar)
{
    if (POSITION pos = m_lstDockedBars.Find(pBar))
        m_lstDockedBars.RemoveAt(pos);
    if (CVrxPDockBarRow* pRow = pBar->GetDockBarRow())
        pRow->RemoveBar(pBar);
}

// TRUE when the bar left the dock bar and floats; FALSE when it stayed or has no row.
BOOL CVrxPDockBar::MoveBar(CVrxPControlBar* pBar, int dx, int dy)
{
    CVrxPDockBarRow* pRow = pBar->GetDockBarRow();
    if (pRow == nullptr)
        return FALSE;
    CRect rectNew = pBar->GetSavedRectScreen();
    rectNew.OffsetRect(dx, dy);
    const CRect rectRow = pRow->GetRowScreenRect();

    CVrxPBaseControlBar* pUnderCursor = nullptr;
    if (pBar->HitTestDropTarget(tearOffThreshold, pUnderCursor))
    {
        pBar->OffsetSavedRect(dx, dy);
        // Floating by mouse hands the drag to the new frame. The bar has left its row by then, so
        // the row is not used again here.
        pBar->FloatBar(rectNew, CVrxPControlBar::dockByMouse, TRUE);
        return TRUE;
    }

    BOOL bBefore = FALSE;
    CVrxPDockBarRow* pRowUnder = RowFromPoint(rectNew.CenterPoint(), bBefore);
    const BOOL bHorizontal = IsAlignedHorizontally();
    // Negative when the bar was dragged down or right of its row, positive when up or left. For a
    // row from 0 to 30, a bar 30 high moved to 25..55 gives -25, and one moved to -25..5 gives 25.
    const int nDelta = bHorizontal ? std::min(rectRow.bottom - rectNew.bottom, rectRow.top - rectNew.top)
                                   : std::min(rectRow.right - rectNew.right, rectRow.left - rectNew.left);
    const int nThickness = bHorizontal ? rectNew.Height() : rectNew.Width();
    // The bar has to leave its row by more than two thirds of its thickness: at 30 that is more
    // than 20, so 20 still slides within the row and 21 goes on.
    if (std::abs(nDelta) > (2 * nThickness) / 3)
    {
        // A bar sharing its row splits off into a new one. The others stay behind, so the old row
        // is not emptied and can still serve as the place to insert before.
        if (pRow->GetBars().GetCount() > 1 && nDelta < pRow->GetExtent())
        {
            // A new row on the side the bar was dragged to.
            POSITION pos = m_lstRows.Find(pRow);
            CVrxPDockBarRow* pBefore = pRow;
            if (nDelta < 0)
            {
                // Dragged down or right, the new row goes before the next visible one, or to the
                // end if there is none.
                m_lstRows.GetNext(pos);
                pBefore = NextVisibleRow(pos, TRUE);
            }
            pRow->RemoveBar(pBar);
            CVrxPDockBarRow* pNewRow = InsertRow(pBefore, nThickness);
            if (pNewRow != nullptr)
                pNewRow->AddBarByMethod(pBar, CVrxPControlBar::dockByMouse);
            AdjustDockingLayout();
            return FALSE;
        }
        if (pRowUnder != nullptr && pRowUnder != pRow)
        {
            // A row with an exclusive bar cannot take in another, so the two rows change places.
            // SwapRows does this for neighbours alone.
            if (pRow->HasExclusiveBar())
            {
                SwapRows(pRowUnder, pRow);
            }
            else if (pRowUnder->HasExclusiveBar())
            {
                SwapRows(pRow, pRowUnder);
            }
            else
            {
                // Otherwise the bar itself changes rows. Its old row is not used after this.
                pRow->RemoveBar(pBar);
                pRowUnder->AddBarByMethod(pBar, CVrxPControlBar::dockByMouse);
            }
            pBar->changedRowDuringDrag = TRUE;
            AdjustDockingLayout();
            return FALSE;
        }
    }
    if (std::abs(nDelta) < rectRow.Height())
        pRow->MoveBar(pBar, dx, dy, TRUE);
    return FALSE;
}

// Has to run while the window still has its old size, since the change is measured against the
// present client area.
void CVrxPDockBar::AdjustLayout(const CRect& rectNewClient)
{
    CRect rectClient;
    GetClientRect(&rectClient);
    const int dw = rectNewClient.Width() - rectClient.Width();
    const int dh = rectNewClient.Height() - rectClient.Height();
    for (POSITION pos = m_lstRows.GetHeadPosition(); pos != NULL;)
    {
        CVrxPDockBarRow* pRow = m_lstRows.GetNext(pos);
        if (dw == 0 && dh == 0)
        {
            // With no change in size the rows merely fit their bars again.
            pRow->FitBars();
            continue;
        }
        // Both directions are passed on separately, as a positive amount with a flag for growing:
        // a width going from 800 to 760 arrives as not growing, by 40.
        if (dw != 0)
            pRow->OnDockBarResized(rectNewClient, WMSZ_RIGHT, dw > 0, std::abs(dw));
        if (dh != 0)
            pRow->OnDockBarResized(rectNewClient, WMSZ_BOTTOM, dh > 0, std::abs(dh));
    }
}

void CVrxPDockBar::RefreshBarRects()
{
    for (POSITION pos = m_lstRows.GetHeadPosition(); pos != NULL;)
        m_lstRows.GetNext(pos)->RestoreBarPositions(0, nullptr);
}

BOOL CVrxPDockBar::ShowBar(CVrxPBaseControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL)
{
    CVrxPDockBarRow* pRow = RowOfBar(pBar);
    CVrxPControlBar* pControlBar = dynamic_cast<CVrxPControlBar*>(pBar);
    if (pRow == nullptr || pControlBar == nullptr)
        return FALSE;
    return pRow->ShowBar(pControlBar, bShow, bDelay);
}

CVrxPBaseControlBar* CVrxPDockBar::BarFromPoint(CPoint pointScreen) const
{
    for (POSITION pos = m_lstDockedBars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPBaseControlBar* pBar = m_lstDockedBars.GetNext(pos);
        CRect rect;
        pBar->GetWindowRect(&rect);
        if (rect.PtInRect(pointScreen))
            return pBar;
    }
    return nullptr;
}

// The frame hands its edges out again; a whole frame layout would also lay
// out every floating frame's pane again, each redrawn at once.
void CVrxPDockBar::AdjustDockingLayout()
{
    // A docking frame arranges its edges at once. A dialog has no such layout, and the bar is
    // marked as standing outside a frame instead; other parents are left alone.
    CWnd* pParent = GetParent();
    if (CVrxPDockingFrameSlots* pFrame = dynamic_cast<CVrxPDockingFrameSlots*>(pParent))
        pFrame->ArrangeDockedBars(NULL);
    else if (dynamic_cast<CDialog*>(pParent) != nullptr)
        barsOutsideFrame = TRUE;
}

// The erase is the dock site's background; a paint of a place not marked
// for erasing (a bar in its row shrank) draws it too, or that place stays
// as the screen left it.
void CVrxPDockBar::OnPaint()
{
    CPaintDC dc(this);
    OnEraseBkgnd(&dc);
}

BOOL CVrxPDockBar::OnEraseBkgnd(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(&rectClient);
    CVrxPVisualManager::Instance()->PaintBarBackground(pDC, this, rectClient, rectClient, FALSE);
    // TRUE tells Windows that the background is done, so it is not filled again.
    return TRUE;
}

void CVrxPDockBar::OnDestroy()
{
    // Taken off the frame before the base class handles the message, while the window still
    // exists.
    RemoveFromFrame(this, FALSE, FALSE, FALSE, nullptr);
    CVrxPBaseControlBar::OnDestroy();
}

// The last message of the window deletes the object, and its rows through the destructor. It must
// therefore come from new, and a pointer to it is dead once the window is destroyed.
void CVrxPDockBar::PostNcDestroy()
{
    delete this;
}

// Moving the dock bar does not activate it, whatever flags are passed. FALSE if there is no window
// yet.
BOOL CVrxPDockBar::SetDockBarPos(const CWnd* pInsertAfter, const CRect& rect, UINT nFlags)
{
    if (m_hWnd == NULL)
        return FALSE;
    PositionBar(pInsertAfter, rect.left, rect.top, rect.Width(), rect.Height(), nFlags | SWP_NOACTIVATE, NULL);
    return TRUE;
}
