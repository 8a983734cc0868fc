/*
 * Keeps the bars of one dock bar row in a list and holds the row's offset and thickness. A bar's
 * window is positioned first and then added, because its place in the list and the thickness it
 * needs are read from the live window rectangle. Changes to the row's thickness or visibility are
 * requested from the dock bar, since they also concern its other rows. Hidden bars stay in the
 * list, and length sums skip them unless the row is set to count hidden bars. Free length is
 * shared out on working rectangles, which are then applied to the windows.
 */
#include "docking/CVrxPDockBarRow.h"

#include "docking/CVrxPControlBar.h"
#include "docking/CVrxPDockBar.h"
#include "docking/moves/CVrxPWindowMoveBatch.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CVrxPDockBarRow, CObject)

CVrxPDockBarRow::CVrxPDockBarRow(CVrxPDockBar* pDockBar, int nOffset, int nExtent)
    : m_nExtent(nExtent), m_nOffset(nOffset), m_dwAlignment(pDockBar != nullptr ? pDockBar->GetAlignment() : 0),
      m_pDockBar(pDockBar)
{
}

// The alignment was copied from the dock bar at construction and is not read again here. A row
// built without a dock bar has alignment 0 and therefore reports itself as vertical.
BOOL CVrxPDockBarRow::IsHorizontal() const
{
    return (m_dwAlignment & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
}

BOOL CVrxPDockBarRow::ContainsBar(const CVrxPControlBar* pBar) const
{
    for (POSITION pos = m_lstBars.GetHeadPosition(); pos != NULL;)
        if (m_lstBars.GetNext(pos) == pBar)
            return TRUE;
    return FALSE;
}

// With m_bCountHidden set, every bar counts as shown, so counts, sizes and free length include
// hidden bars too.
BOOL CVrxPDockBarRow::IsBarShown(const CVrxPControlBar* pBar) const
{
    return m_bCountHidden || pBar->IsBarVisible();
}

int CVrxPDockBarRow::GetVisibleBarCount() const
{
    int nCount = 0;
    for (POSITION pos = m_lstBars.GetHeadPosition(); pos != NULL;)
        if (IsBarShown(m_lstBars.GetNext(pos)))
            nCount++;
    return nCount;
}

// The row spans the dock bar's whole window length; across it, the rectangle starts at m_nOffset
// and is m_nExtent thick. It is empty while the dock bar has no window.
CRect CVrxPDockBarRow::GetRowScreenRect() const
{
    if (m_pDockBar == nullptr || m_pDockBar->GetSafeHwnd() == NULL)
        return CRect();
    CRect rect;
    m_pDockBar->GetWindowRect(&rect);
    if (IsHorizontal())
    {
        rect.top += m_nOffset;
        rect.bottom = rect.top + m_nExtent;
    }
    else
    {
        rect.left += m_nOffset;
        rect.right = rect.left + m_nExtent;
    }
    return rect;
}

// The row's rectangle in dock bar client coordinates with its own offset taken out again. Callers
// must add m_nOffset themselves for a position across the dock bar, as PlaceBar does.
CRect CVrxPDockBarRow::GetRowRectInDockBar() const
{
    CRect rect = GetRowScreenRect();
    if (rect.IsRectEmpty())
        return rect;
    m_pDockBar->ScreenToClient(&rect);
    if (IsHorizontal())
        rect.OffsetRect(0, -m_nOffset);
    else
        rect.OffsetRect(-m_nOffset, 0);
    return rect;
}

// Lengths add up and the thickest bar sets the thickness. In a horizontal row, shown bars of
// 100x20 and 60x26 with an extra space of 4 give 160x30. A hidden row takes no thickness but still
// reports the full stretch length.
CSize CVrxPDockBarRow::CalcFixedLayout(BOOL bStretch, BOOL bHorizontal) const
{
    if (!m_bVisible)
        return bHorizontal ? CSize(CVrxPBaseControlBar::stretchLength, 0) : CSize(0, CVrxPBaseControlBar::stretchLength);
    CSize size(0, 0);
    for (POSITION pos = m_lstBars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPControlBar* pBar = m_lstBars.GetNext(pos);
        if (!IsBarShown(pBar))
            continue;
        const CSize barSize = pBar->CalcBarSize(bStretch, bHorizontal);
        if (bHorizontal)
        {
            size.cx += barSize.cx;
            size.cy = std::max(size.cy, barSize.cy);
        }
        else
        {
            size.cx = std::max(size.cx, barSize.cx);
            size.cy += barSize.cy;
        }
    }
    // A reference, so the extra space goes straight into the returned size. It is added only when
    // some bar has thickness, which keeps a row without shown bars at 0.
    LONG& nThickness = bHorizontal ? size.cy : size.cx;
    if (nThickness > 0)
        nThickness += m_nExtraSpace;
    return size;
}

// Takes the tail of the list whether that bar is shown or not. An empty row gives 0, which
// PlaceBar reads as "start at the beginning".
int CVrxPDockBarRow::GetLastBarEnd() const
{
    if (m_lstBars.IsEmpty())
        return 0;
    CRect rect;
    m_lstBars.GetTail()->GetWindowRect(&rect);
    m_pDockBar->ScreenToClient(&rect);
    return IsHorizontal() ? rect.right : rect.bottom;
}

// An empty rectScreen means no wanted position: the bar goes behind the last one or to the row's
// start. Otherwise only the rectangle's position along the row is used; its size and its position
// across the row are ignored.
void CVrxPDockBarRow::PlaceBar(CVrxPControlBar* pBar, int, const CRect& rectScreen, BOOL bAfterLast)
{
    const BOOL bHorizontal = IsHorizontal();
    const CRect rectRow = GetRowRectInDockBar();
    int nAlong = 0;
    int nAcross = m_nOffset;
    if (rectScreen.IsRectEmpty())
    {
        if (bAfterLast)
        {
            const int nEnd = GetLastBarEnd();
            nAlong = nEnd > 0 ? nEnd + barSpacing : 0;
        }
        else
        {
            nAlong = bHorizontal ? rectRow.left : rectRow.top;
        }
        if (m_bExtraSpaceFirst)
            nAcross += m_nExtraSpace;
    }
    else
    {
        CRect rectClient = rectScreen;
        m_pDockBar->ScreenToClient(&rectClient);
        nAlong = bHorizontal ? rectClient.left - rectRow.left : rectClient.top - rectRow.top;
    }
    const CSize size = pBar->CalcBarSize(FALSE, bHorizontal);
    const int x = bHorizontal ? nAlong : nAcross;
    const int y = bHorizontal ? nAcross : nAlong;
    // Must come before AddBar, which sorts the bar in and checks its thickness by this window
    // rectangle.
    pBar->SetWindowPos(nullptr, x, y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    AddBar(pBar);
    pBar->RecomputeLayoutRect();
}

void CVrxPDockBarRow::AddBarByMethod(CVrxPControlBar* pBar, int nMethod)
{
    const BOOL bHorizontal = IsHorizontal();
    CRect rectWindow;
    pBar->GetWindowRect(&rectWindow);
    m_pDockBar->ScreenToClient(&rectWindow);
    int nAlong = bHorizontal ? rectWindow.left : rectWindow.top;
    if (nMethod == CVrxPControlBar::dockByMouse)
    {
        CPoint cursor;
        ::GetCursorPos(&cursor);
        m_pDockBar->ScreenToClient(&cursor);
        CRect rectScreen;
        pBar->GetWindowRect(&rectScreen);
        CPoint clientOrigin(0, 0);
        pBar->ClientToScreen(&clientOrigin);
        const CPoint grab = pBar->GetGrabOffset();
        // Keeps the grabbed point under the cursor. The grab offset counts from the bar's client
        // area, so the border is subtracted as well: cursor at 200, grab offset 30 and a border of
        // 3 put the window at 167.
        nAlong = bHorizontal ? cursor.x - grab.x - (clientOrigin.x - rectScreen.left)
                             : cursor.y - grab.y - (clientOrigin.y - rectScreen.top);
    }
    const int x = bHorizontal ? nAlong : m_nOffset;
    const int y = bHorizontal ? m_nOffset : nAlong;
    pBar->SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    AddBar(pBar);
    pBar->RecomputeLayoutRect();
}

// Inserts the bar before the first one that starts further along the row, or before one that has
// no dock site. Bars with equal starts keep their order, the new one coming after. The bar's
// window must already be in its final place along the row.
void CVrxPDockBarRow::AddBar(CVrxPControlBar* pBar)
{
    const BOOL bHorizontal = IsHorizontal();
    CRect rectNew;
    pBar->GetWindowRect(&rectNew);
    const int nStart = bHorizontal ? rectNew.left : rectNew.top;
    POSITION posBefore = NULL;
    for (POSITION pos = m_lstBars.GetHeadPosition(); pos != NULL;)
    {
        const POSITION posThis = pos;
        CVrxPControlBar* pOther = m_lstBars.GetNext(pos);
        CRect rectOther;
        pOther->GetWindowRect(&rectOther);
        if (pOther->GetDockSite() == nullptr || nStart < (bHorizontal ? rectOther.left : rectOther.top))
        {
            posBefore = posThis;
            break;
        }
    }
    if (posBefore != NULL)
        m_lstBars.InsertBefore(posBefore, pBar);
    else
        m_lstBars.AddTail(pBar);
    UpdateVisibility(TRUE);
    const int nThickness = bHorizontal ? rectNew.Height() : rectNew.Width();
    if (nThickness > m_nExtent)
        m_pDockBar->SetRowExtent(this, nThickness + m_nExtraSpace, TRUE);
    pBar->SetDockBarRow(this);
    RepositionBars(pBar);
}

// Does nothing for a bar that is not in this row. Otherwise the remaining bars first return to
// their saved places, then share the freed length, and last the row shrinks if it can. The row may
// be deleted during the call, so a caller must not use it afterwards without checking.
void CVrxPDockBarRow::RemoveBar(CVrxPControlBar* pBar)
{
    POSITION pos = m_lstBars.Find(pBar);
    if (pos == NULL)
        return;
    pBar->StretchBy(65535);
    m_lstBars.RemoveAt(pos);
    pBar->SetDockBarRow(nullptr);
    if (m_lstBars.IsEmpty())
    {
        // The dock bar deletes this row.
        m_pDockBar->RemoveRow(this);
        return;
    }
    RestoreBarPositions(1, pBar);
    ExpandBars();
    UpdateVisibility(FALSE);
    // The dock bar resizes the row itself; a refusal leaves both as they
    // are, so the row never gets thinner than the room it has.
    const int nThickness = MaxBarThickness(FALSE);
    if (nThickness < m_nExtent)
        m_pDockBar->SetRowExtent(this, nThickness, TRUE);
}

int CVrxPDockBarRow::Resize(int nDelta)
{
    m_nExtent += nDelta;
    for (POSITION pos = m_lstBars.GetHeadPosition(); pos != NULL;)
        m_lstBars.GetNext(pos)->SyncLayoutRect();
    return nDelta;
}

// The offset changes together with the windows; placement and row rectangles are computed from it,
// so the two must not drift apart.
void CVrxPDockBarRow::Move(int nDelta)
{
    for (POSITION pos = m_lstBars.GetHeadPosition(); pos != NULL;)
        m_lstBars.GetNext(pos)->MoveAcross(m_dwAlignment, nDelta);
    m_nOffset += nDelta;
}

int CVrxPDockBarRow::MaxBarThickness(BOOL bVisibleOnly) const
{
    int nMax = 0;
    BOOL bAny = FALSE;
    for (POSITION pos = m_lstBars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPControlBar* pBar = m_lstBars.GetNext(pos);
        if (bVisibleOnly && !IsBarShown(pBar))
            continue;
        CRect rect;
        pBar->GetWindowRect(&rect);
        nMax = std::max(nMax, IsHorizontal() ? rect.Height() : rect.Width());
        bAny = TRUE;
    }
    return bAny ? nMax + m_nExtraSpace : 0;
}

BOOL CVrxPDockBarRow::HasExclusiveBar() const
{
    for (POSITION pos = m_lstBars.GetHeadPosition(); pos != NULL;)
        if (!m_lstBars.GetNext(pos)->CanShareRow())
            return TRUE;
    return FALSE;
}

// What the shown bars leave of the row's length: a row of 500 with bars of 200 and 120 has 180
// free. The result is negative when the bars are longer than the row.
int CVrxPDockBarRow::GetFreeLength(BOOL bSavedRects) const
{
    const CRect rectRow = GetRowScreenRect();
    const BOOL bHorizontal = IsHorizontal();
    int nFree = bHorizontal ? rectRow.Width() : rectRow.Height();
    for (POSITION pos = m_lstBars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPControlBar* pBar = m_lstBars.GetNext(pos);
        if (!IsBarShown(pBar))
            continue;
        CRect rect;
        if (bSavedRects)
            rect = pBar->GetSavedRectScreen();
        else
            pBar->GetWindowRect(&rect);
        nFree -= bHorizontal ? rect.Width() : rect.Height();
    }
    return nFree;
}

// Swaps the list entry only. Neither window is moved and neither bar's row pointer is changed, so
// that is left to the caller.
BOOL CVrxPDockBarRow::ReplaceBar(CVrxPControlBar* pOldBar, CVrxPControlBar* pNewBar)
{
    POSITION pos = m_lstBars.Find(pOldBar);
    if (pos == NULL)
        return FALSE;
    m_lstBars.SetAt(pos, pNewBar);
    return TRUE;
}

void CVrxPDockBarRow::UpdateVisibility(BOOL bDelay)
{
    CWnd* pHolder = m_pDockBar != nullptr ? m_pDockBar->GetParent() : nullptr;
    const BOOL bFrameShown = pHolder != nullptr && pHolder->IsWindowVisible();
    BOOL bVisible = FALSE;
    for (POSITION pos = m_lstBars.GetHeadPosition(); pos != NULL && !bVisible;)
    {
        CVrxPControlBar* pBar = m_lstBars.GetNext(pos);
        if (m_bCountHidden)
            bVisible = TRUE;
        else if (bFrameShown || !pBar->WasStateRestored())
            bVisible = (pBar->GetStyle() & WS_VISIBLE) != 0;
        else
            bVisible = pBar->GetSavedVisibility();
    }
    if (bVisible != m_bVisible)
        Show(bVisible, bDelay);
    m_bVisible = bVisible;
}

// The flag is set before the dock bar is called, so that a size calculation made during that call
// sees the new state. ShowRow takes a layout flag, hence the inverted delay.
void CVrxPDockBarRow::Show(BOOL bShow, BOOL bDelay)
{
    m_bVisible = bShow;
    m_pDockBar->ShowRow(this, bShow, !bDelay);
}

// The window is shown or hidden first because UpdateVisibility reads its style. With bDelay the
// row's visibility and extent are still updated, but the final layout of the dock bar is skipped.
// Returns FALSE for a bar of another row.
BOOL CVrxPDockBarRow::ShowBar(CVrxPControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    if (!ContainsBar(pBar))
        return FALSE;
    pBar->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    UpdateVisibility(bDelay);
    if (bShow)
    {
        // A bar shown again may be thicker than what the row kept.
        CRect rectBar;
        pBar->GetWindowRect(&rectBar);
        const int nThickness = IsHorizontal() ? rectBar.Height() : rectBar.Width();
        if (nThickness + m_nExtraSpace > m_nExtent)
            m_pDockBar->SetRowExtent(this, nThickness + m_nExtraSpace, !bDelay);
        if (bDelay)
            return TRUE;
        pBar->AdjustBarLayout();
        RepositionBars(pBar);
    }
    else
    {
        ExpandBars();
        if (bDelay)
            return TRUE;
    }
    const CRect rectRow = GetRowRectInDockBar();
    m_pDockBar->AdjustLayout(rectRow);
    OnDockBarResized(rectRow, -1, FALSE, 0);
    return TRUE;
}

// Mode 0 only has each bar recompute its layout rectangle from where it is. Any other mode moves
// the windows back to their saved rectangles, skipping bars already there. Hidden bars and
// pExcluded are left alone.
void CVrxPDockBarRow::RestoreBarPositions(int nMode, CVrxPControlBar* pExcluded)
{
    for (POSITION pos = m_lstBars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPControlBar* pBar = m_lstBars.GetNext(pos);
        if (pBar == pExcluded || !IsBarShown(pBar))
            continue;
        if (nMode == 0)
        {
            pBar->RecomputeLayoutRect();
            continue;
        }
        CRect rectWindow;
        pBar->GetWindowRect(&rectWindow);
        if (rectWindow == pBar->GetSavedRectScreen())
            continue;
        const CRect& rectSaved = pBar->GetSavedRect();
        CVrxPWindowMoveBatch batch(static_cast<int>(m_lstBars.GetCount()));
        batch.Apply(pBar->PositionBar(nullptr, rectSaved.left, rectSaved.top, rectSaved.Width(), rectSaved.Height(),
                                      SWP_NOZORDER | SWP_NOACTIVATE, batch.GetHandle()));
    }
}

// Stretches the windows themselves, because RepositionBars loads the working rectangles afresh and
// would lose a stretch made only in them.
void CVrxPDockBarRow::ExpandBars()
{
    LoadFitRects();
    HandOutFreeLength(TRUE);
    RepositionBars(nullptr);
}

// Unlike ExpandBars, stays on the working rectangles until the end, so the windows are changed
// only by the last step.
void CVrxPDockBarRow::FitBars()
{
    if (m_lstBars.IsEmpty())
        return;
    LoadFitRects();
    HandOutFreeLength(FALSE);
    RepositionBarsFit(nullptr, FALSE);
    ApplyFitRects();
}

// Earlier bars are served first: with 100 free, a first bar that takes 60 leaves 40 for the next.
// The check follows the call, so the first shown bar is asked even when nothing is free.
void CVrxPDockBarRow::HandOutFreeLength(BOOL bWindows)
{
    int nRemaining = GetFreeLengthFit();
    for (CVrxPControlBar* pBar : ShownBars())
    {
        nRemaining -= StretchBarIn(pBar, nRemaining, bWindows);
        if (nRemaining <= 0)
            break;
    }
}

void CVrxPDockBarRow::RepositionBars(CVrxPControlBar* pBar)
{
    // A row without area, such as one of zero thickness or in a dock bar without a window, has
    // nothing to arrange bars in.
    if (m_lstBars.IsEmpty() || GetRowRectInDockBar().IsRectEmpty())
        return;
    LoadFitRects();
    RepositionBarsFit(pBar, TRUE);
    ApplyFitRects();
}
