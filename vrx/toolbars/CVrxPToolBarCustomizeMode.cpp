// CVrxPToolBar in customise mode: selecting buttons, dragging them within
// and between bars, off a bar to remove them, and the drop side that places
// what is dragged over the bar.

#include "toolbars/CVrxPToolBar.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPFindOwnerFrame.h"
#include "foundation/VrxPLibrary.h"
#include "frames/CFrameWnd.h"
#include "gdi/CBrush.h"
#include "gdi/CDC.h"
#include "gdi/CPen.h"
#include "ole/COleDataSource.h"
#include "panes/CVrxPTabWnd.h"
#include "toolbars/CVrxPButtonDragSource.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarCustomize.h"
#include "toolbars/chevron/CCustomizeButton.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

// TRUE from an Alt press outside customise mode until the drag it starts is over.
// HandleCustomizePress sets it; DragButton clears it, together with the customizeMode it turned on
// for the drag.
BOOL CVrxPToolBar::altCustomizing = FALSE;
// The one bar whose selected button gets a frame in PaintCustomizeMarks. The pointer owns nothing,
// so it is cleared when the bar is hidden while customising and when the mode ends.
CVrxPToolBar* CVrxPToolBar::selectedBar = nullptr;

namespace
{
// The insert mark is this thick along the bar; a drag of this many pixels
// or less does not change a button's group.
constexpr int kInsertMarkThickness = 6;
constexpr int kGroupDragThreshold = 5;

// A bar that is a tab of another toolbar's tab window changed size: that
// toolbar fits its tabs and itself to it again.
void SyncTabHostOf(const CVrxPToolBar& bar)
{
    const CVrxPTabWnd* pTabs = dynamic_cast<const CVrxPTabWnd*>(bar.GetParent());
    if (CVrxPToolBar* pHost = pTabs != nullptr ? dynamic_cast<CVrxPToolBar*>(pTabs->GetParent()) : nullptr)
        pHost->SyncLayoutRect();
}
} // namespace

// A bar that goes or comes during the walk restarts it; bars already told
// are not told twice.
BOOL CVrxPToolBar::SetCustomizeMode(BOOL bOn)
{
    // Reduced to TRUE or FALSE first, since a caller's nonzero value such as 2 would not compare
    // equal to the result of the test below.
    bOn = bOn != FALSE;
    if ((customizeMode != FALSE) == bOn)
        return FALSE;
    CObList& all = VrxPAllToolBars();
    std::vector<CVrxPToolBar*> told;
    for (POSITION pos = all.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(all.GetNext(pos));
        if (std::find(told.begin(), told.end(), pBar) != told.end())
            continue;
        told.push_back(pBar);
        const INT_PTR nBefore = all.GetCount();
        // customizeMode still has its old value while the bars are told; it switches after the
        // last one has heard.
        pBar->OnCustomizeModeChanged(bOn);
        if (all.GetCount() != nBefore)
            pos = all.GetHeadPosition();
    }
    customizeMode = bOn;
    BOOL bFrameDone = FALSE;
    // The second walk lays the bars out under the new mode. The owner frame is recalculated once,
    // through the first visible bar that has one.
    for (POSITION pos = all.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(all.GetNext(pos));
        if (!pBar->m_bLocked)
            pBar->RecalcBarLayout();
        if (pBar->GetSafeHwnd() == NULL || !pBar->IsWindowVisible())
            continue;
        if (!bFrameDone)
            if (CFrameWnd* pFrame = VrxPFindOwnerFrame(pBar))
            {
                pFrame->RecalcLayout();
                bFrameDone = TRUE;
            }
        pBar->RedrawWindow(nullptr, nullptr, fullRedraw);
    }
    if (!bOn)
        selectedBar = nullptr;
    return TRUE;
}

// Open menus close, and hosted windows wait while customising: a press on
// one goes to the bar, which drags or stretches its button. The keyboard
// index goes with the hot one: left over from a hover, it would make the
// first press on that button take its highlight away instead of opening
// its menu.
void CVrxPToolBar::OnCustomizeModeChanged(BOOL bOn)
{
    m_nPressed = -1;
    m_nHot = -1;
    m_nKeyboard = -1;
    m_nSelected = -1;
    for (int i = 0; i < ButtonCount(); i++)
    {
        CVrxPToolbarButton* pButton = ButtonAt(i);
        pButton->CloseDropDown();
        // Disabled buttons are passed over, or leaving customise mode would enable their hosted
        // windows.
        if ((pButton->style & CVrxPToolbarButton::styleDisabled) == 0)
            pButton->EnableHostedWindow(!bOn);
    }
}

void CVrxPToolBar::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CVrxPBaseToolBar::OnShowWindow(bShow, nStatus);
    if (!customizeMode || m_bLocked)
        return;
    if (CVrxPToolbarCustomize* pSheet = CVrxPToolbarCustomize::ActiveSheet())
        pSheet->NoteToolbarVisibility(this, bShow);
    if (!bShow && selectedBar == this)
    {
        SelectButton(-1);
        selectedBar = nullptr;
    }
}

void CVrxPToolBar::TakeCustomizeSelection()
{
    if (selectedBar == this)
        return;
    // selectedBar changes before the old bar drops its selection, so the old bar no longer counts
    // as the selected one when it repaints.
    CVrxPToolBar* pOld = selectedBar;
    selectedBar = this;
    if (pOld != nullptr)
        pOld->SelectButton(-1);
}

void CVrxPToolBar::SelectForCustomizing(int nIndex)
{
    TakeCustomizeSelection();
    SelectButton(nIndex);
}

// The old button is looked up before m_nSelected changes, so both rectangles can be redrawn. An
// index of -1 selects nothing; without a window just the index changes.
void CVrxPToolBar::SelectButton(int nIndex)
{
    if (nIndex == m_nSelected)
        return;
    CVrxPToolbarButton* pOld = ButtonAt(m_nSelected);
    m_nSelected = nIndex;
    if (m_hWnd == NULL)
        return;
    if (pOld != nullptr)
        InvalidateRect(&pOld->rect);
    if (CVrxPToolbarButton* pNew = ButtonAt(nIndex))
        InvalidateRect(&pNew->rect);
}

// Returns TRUE when the press was used for customising and FALSE when it should go on as an
// ordinary press, as on a locked bar.
BOOL CVrxPToolBar::HandleCustomizePress(UINT nFlags, CPoint point)
{
    if (m_bLocked)
        return FALSE;
    if (customizeMode)
        TakeCustomizeSelection();
    // A negative GetKeyState means the key is down. This is worked out afresh on each press that
    // gets here, so a flag left from an earlier one does not linger.
    altCustomizing = AltDragEnabled && AllowsAltDrag() && !customizeMode && ::GetKeyState(VK_MENU) < 0;
    if (!customizeMode && !altCustomizing)
        return FALSE;
    const int nHit = ButtonIndexAtPoint(point);
    CVrxPToolbarButton* pButton = ButtonAt(nHit);
    if (pButton == nullptr)
    {
        altCustomizing = FALSE;
        SelectButton(-1);
        m_nKeyboard = -1;
        CVrxPControlBar::OnLButtonDown(nFlags, point);
        return TRUE;
    }
    SelectButton(nHit);
    m_bDragCopy = (nFlags & MK_CONTROL) != 0;
    m_pDragged = pButton;
    // A button that cannot be edited loses the selection, but m_pDragged still names it, so it can
    // be dragged below.
    if (!pButton->AllowsEditing())
        SelectButton(-1);
    // Stretching needs the full customise mode; an Alt press on the edge drags the button instead.
    if (!altCustomizing && IsOnStretchEdge(*pButton, point))
    {
        m_pDragged = nullptr;
        BeginStretch(*pButton);
        return TRUE;
    }
    // The bar's window may be gone when DragButton returns, so no member is touched after it.
    if (pButton->IsDraggable() && pButton->PrepareForDrag())
        DragButton(nHit, point);
    else
    {
        m_pDragged = nullptr;
        altCustomizing = FALSE;
    }
    return TRUE;
}

// A drag that never began, or ends back over the button, leaves it hot. A
// move that ends away from this bar with no key or button held removes the
// button; a drop on this bar has already placed it (and cleared the dragged
// button), so nothing here touches it again.
void CVrxPToolBar::DragButton(int nIndex, CPoint point)
{
    CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    const BOOL bAltDrag = altCustomizing;
    COleDataSource source;
    if (!pButton->PutOnDataSource(source))
    {
        m_pDragged = nullptr;
        altCustomizing = FALSE;
        return;
    }
    ShowCommandPrompt(pButton->commandId);
    CVrxPButtonDragSource& dragSource = CVrxPButtonDragSource::Shared();
    dragSource.dragStarted = FALSE;
    m_dragStart = point;
    // Set directly and not through SetCustomizeMode, so the bars are not told and keep their hot
    // and selected buttons as the drag begins.
    if (bAltDrag)
        customizeMode = TRUE;
    // The button's area on the screen, which the pointer has to leave before the drag starts.
    CRect rectStart = pButton->rect;
    ClientToScreen(&rectStart);
    // DoDragDrop runs its own message loop, in which the bar can be destroyed. The local copy of
    // the handle allows the check below without reading a member.
    const HWND hWnd = m_hWnd;
    const DROPEFFECT effect = source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, &rectStart, &dragSource);
    if (!::IsWindow(hWnd))
    {
        if (bAltDrag)
        {
            // These two flags are static and outlive the bar; left set, they would keep the other
            // bars in customise mode.
            altCustomizing = FALSE;
            customizeMode = FALSE;
        }
        return;
    }
    // Alt is still down as an Alt-drag ends; it must not make the move a
    // copy.
    const DWORD nDragKeys = bAltDrag ? MK_ALT : 0;
    // HandleDrop on this bar clears m_pDragged, and may have deleted pButton as well. The pointer
    // is therefore not followed unless IndexOfButton still finds it in the list.
    const BOOL bDroppedHere = m_pDragged == nullptr;
    const int nNow = bDroppedHere ? -1 : IndexOfButton(pButton);
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    if (nNow >= 0)
    {
        // The removal below ignores Alt in an Alt-drag: a key state of MK_ALT alone masks to 0 and
        // lets it go on, while MK_ALT with MK_CONTROL leaves MK_CONTROL and the button stays.
        if (!dragSource.dragStarted || pButton->rect.PtInRect(cursor))
            SetHighlightedIndex(nNow);
        else if (effect != DROPEFFECT_COPY && (dragSource.lastKeyState & ~nDragKeys) == 0 &&
                 ConfirmDragRemoval(pButton, effect))
        {
            RemoveButtonAt(nNow);
            LayoutButtons();
            RedrawWindow(nullptr, nullptr, fullRedraw);
            UpdateBarSize(TRUE);
            // After an Alt-drag the recalculation is left to SetCustomizeMode at the end, which
            // goes through the bars anyway.
            if (!bAltDrag)
            {
                RecalcBarLayout();
                RedrawWindow(nullptr, nullptr, fullRedraw);
            }
            SyncTabHostOf(*this);
        }
        else
            InvalidateRect(&pButton->rect);
    }
    m_dragStart = CPoint(-1, -1);
    m_pDragged = nullptr;
    if (bAltDrag)
    {
        // customizeMode was switched on directly, so SetCustomizeMode sees a real change here,
        // resets the bars' indices and lays them out again.
        altCustomizing = FALSE;
        SetCustomizeMode(FALSE);
    }
}

DROPEFFECT CVrxPToolBar::HandleDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return HandleDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CVrxPToolBar::HandleDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (m_bLocked)
        return DROPEFFECT_NONE;
    // Built from the data on each move just to ask whether it may land here, and freed on return.
    // HandleDrop makes its own.
    std::unique_ptr<CVrxPToolbarButton> pButton(CVrxPToolbarButton::CreateFromDataObject(pDataObject));
    if (pButton == nullptr || !pButton->CanDropOnto(this))
        return DROPEFFECT_NONE;
    m_bDragCopy = (dwKeyState & MK_CONTROL) != 0;
    if (m_pDragged == nullptr)
        SelectButton(-1);
    CRect rectMark;
    const int nIndex = DropIndexAtPoint(point, &rectMark);
    // Stored before the repaint below, because PaintCustomizeMarks draws the mark only while this
    // index is not negative. A stored -1 also makes HandleDrop refuse.
    m_nDropIndex = nIndex;
    // The bar is redrawn only when the mark moves. Both places are widened by 2 pixels, and
    // UpdateWindow paints at once, so the mark keeps up with the pointer.
    if (rectMark != m_rectInsertMark)
    {
        CRect rectOld = m_rectInsertMark;
        rectOld.InflateRect(2, 2);
        InvalidateRect(&rectOld);
        m_rectInsertMark = rectMark;
        CRect rectNew = rectMark;
        rectNew.InflateRect(2, 2);
        InvalidateRect(&rectNew);
        UpdateWindow();
    }
    SetHotIndex(ButtonIndexAtPoint(point));
    if (nIndex == -1)
        return DROPEFFECT_NONE;
    return m_bDragCopy ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

// The hot button followed the drag; no leave of the pointer comes after a
// drag to take its highlight away.
void CVrxPToolBar::HandleDragLeave()
{
    m_nDropIndex = -1;
    if (m_hWnd != NULL)
        SetHotIndex(-1);
    // The old place is invalidated before the rectangle is emptied, or the mark would stay on
    // screen.
    CRect rectOld = m_rectInsertMark;
    rectOld.InflateRect(2, 2);
    if (m_hWnd != NULL)
        InvalidateRect(&rectOld);
    m_rectInsertMark.SetRectEmpty();
}

// Places the dropped button, as a move within this bar or as a new entry. TRUE means the drop was
// dealt with, which includes a button that declines the bar and one that stays where it was.
BOOL CVrxPToolBar::HandleDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    if (m_nDropIndex < 0)
        return FALSE;
    // Copied first, since HandleDragLeave resets the index. Clearing m_pDragged tells DragButton
    // that the drop landed on this bar.
    int nDropIndex = m_nDropIndex;
    CVrxPToolbarButton* pDragged = m_pDragged;
    m_pDragged = nullptr;
    HandleDragLeave();
    std::unique_ptr<CVrxPToolbarButton> pNew(ButtonFromDropData(pDataObject));
    if (pNew == nullptr)
        return FALSE;
    if (!pNew->AcceptsDropOnto(this))
        return TRUE;
    pNew->reserved = 0;
    const int nDragged = pDragged != nullptr ? IndexOfButton(pDragged) : -1;
    if (nDragged >= 0 && dropEffect != DROPEFFECT_COPY)
    {
        // Both sides of the button mean its own place: for the button at 1, drop indices 1 and 2
        // change no order, so the move can only open or close a gap before it.
        if (nDropIndex == nDragged || nDropIndex == nDragged + 1)
        {
            AdjustGroupByDragOffset(pDragged, m_dragStart, point);
            return TRUE;
        }
        // The entry that was at the drop index keeps its place through the
        // removal, which may take a doubled separator with the button.
        const CVrxPToolbarButton* pAtDrop = ButtonAt(nDropIndex);
        // In A B C D, moving B to index 3 remembers D; after the removal D is at 2, and inserting
        // there gives A C B D. A drop at the end remembers nothing and uses the new count, as does
        // an entry that went with the removal.
        RemoveButtonAt(nDragged);
        nDropIndex = pAtDrop != nullptr ? IndexOfButton(pAtDrop) : ButtonCount();
        if (nDropIndex < 0 || nDropIndex > ButtonCount())
            nDropIndex = ButtonCount();
    }
    if (InsertButtonAt(pNew.get(), nDropIndex) < 0)
        return FALSE;
    // The bar owns the button from here on; until the insertion succeeded, the smart pointer would
    // have freed it.
    CVrxPToolbarButton* pInserted = pNew.release();
    RecalcBarLayout();
    SyncTabHostOf(*this);
    if (altCustomizing)
        pInserted->OnAltDragDropped();
    SelectButton(-1);
    RedrawWindow(nullptr, nullptr, fullRedraw);
    return TRUE;
}

// A button from the commands list shows its image; one that has neither an
// image nor a text is given them in the appearance dialog first (Cancel
// drops it).
CVrxPToolbarButton* CVrxPToolBar::ButtonFromDropData(COleDataObject* pDataObject)
{
    std::unique_ptr<CVrxPToolbarButton> pButton(CVrxPToolbarButton::CreateFromDataObject(pDataObject));
    if (pButton == nullptr)
        return nullptr;
    // Text from a tab on is cut, so "Open\tCtrl+O" becomes "Open".
    const int nTab = pButton->text.Find('\t');
    if (nTab >= 0)
        pButton->text = pButton->text.Left(nTab);
    if (pButton->reserved != 0)
    {
        pButton->textShown = FALSE;
        pButton->imageShown = TRUE;
        if (pButton->GetEffectiveImage() < 0 && pButton->text.IsEmpty() && !OnButtonAppearance(pButton.get()))
            return nullptr;
    }
    // Checked after the dialog, which may have supplied an image. A button still without one shows
    // its text.
    if (pButton->GetEffectiveImage() < 0)
    {
        pButton->textShown = TRUE;
        pButton->imageShown = FALSE;
    }
    return pButton.release();
}

// Returns the index at which a drop would insert, with the mark's rectangle in pMark, or -1 with
// an empty mark. Points above the bar count as its top edge.
int CVrxPToolBar::DropIndexAtPoint(CPoint point, CRect* pMark) const
{
    if (point.y < 0)
        point.y = 0;
    CRect rectClient;
    GetClientRect(&rectClient);
    const BOOL bHorizontal = IsAlignedHorizontally();
    int nIndex = -1;
    int nEdge = 0;
    CRect rectAcross;
    // The chevron is not counted, though the walks below can still reach it; the limit near the
    // end brings the index back.
    const int nItems = ButtonCount() - (m_pCustomizeButton != nullptr ? 1 : 0);
    if (nItems == 0)
    {
        nIndex = 0;
        nEdge = bHorizontal ? rectClient.left : rectClient.top;
        rectAcross = rectClient;
    }
    else if (bHorizontal)
    {
        std::vector<std::pair<int, const CVrxPToolbarButton*>> shown;
        int i = 0;
        for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL; i++)
        {
            const CVrxPToolbarButton* pButton = static_cast<const CVrxPToolbarButton*>(m_buttons.GetNext(pos));
            if (pButton->visible && !pButton->rect.IsRectEmpty())
                shown.emplace_back(i, pButton);
        }
        // The pitch is a button's height plus the gap measured between two rows: rows at 0 to 22
        // and 28 to 50 give a gap of 6 and a pitch of 28, so y = 30 is in row 1. With a single row
        // the gap is taken to be as large as a button.
        int nGap = m_nButtonHeight;
        for (size_t k = 1; k < shown.size(); k++)
            if (shown[k].second->rect.top >= shown[k - 1].second->rect.bottom)
                nGap = shown[k].second->rect.top - shown[k - 1].second->rect.bottom;
        const int nPitch = m_nButtonHeight + nGap;
        const int nTargetRow = nPitch > 0 ? (point.y - rectClient.top) / nPitch : 0;
        int nRow = 0;
        const CVrxPToolbarButton* pLastInRow = nullptr;
        int nLastInRow = -1;
        for (size_t k = 0; k < shown.size() && nIndex < 0; k++)
        {
            const CRect& rect = shown[k].second->rect;
            if (k > 0 && rect.top >= shown[k - 1].second->rect.bottom)
                nRow++;
            if (nRow > nTargetRow)
                break;
            if (nRow < nTargetRow)
                continue;
            rectAcross = rect;
            if (point.x < rect.left)
            {
                nIndex = shown[k].first;
                nEdge = rect.left;
            }
            else if (point.x < rect.right)
            {
                // The nearer edge wins, and the exact middle counts as before. For a button from
                // 10 to 34, x = 30 is 4 from the right and 20 from the left, so the drop goes
                // after it with the mark at 34.
                const BOOL bAfter = rect.right - point.x < point.x - rect.left;
                nIndex = bAfter ? shown[k].first + 1 : shown[k].first;
                nEdge = bAfter ? rect.right : rect.left;
            }
            pLastInRow = shown[k].second;
            nLastInRow = shown[k].first;
        }
        // A point to the right of a row's last button inserts after that button. A point below the
        // last row finds no button here and leaves the index at -1.
        if (nIndex < 0 && pLastInRow != nullptr)
        {
            nIndex = nLastInRow + 1;
            nEdge = pLastInRow->rect.right;
            rectAcross = pLastInRow->rect;
        }
    }
    else
    {
        int i = 0;
        for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL && nIndex < 0; i++)
        {
            // Hidden buttons have an empty rectangle at 0; since point.y is not negative, they
            // match neither test and are passed over.
            const CRect& rect = static_cast<const CVrxPToolbarButton*>(m_buttons.GetNext(pos))->rect;
            if (point.y < rect.top)
            {
                nIndex = i;
                nEdge = rect.top;
            }
            else if (point.y < rect.bottom)
            {
                const BOOL bAfter = rect.bottom - point.y < point.y - rect.top;
                nIndex = bAfter ? i + 1 : i;
                nEdge = bAfter ? rect.bottom : rect.top;
            }
            rectAcross = rect;
        }
    }
    pMark->SetRectEmpty();
    if (nIndex < 0)
        return -1;
    // Nothing goes after the chevron, and the mark stays before it.
    if (nIndex > nItems)
    {
        nIndex = nItems;
        // The index can pass nItems only when a chevron was left out of the count, so the pointer
        // is not null here.
        const CRect& rectChevron = m_pCustomizeButton->rect;
        if (!rectChevron.IsRectEmpty())
            nEdge = bHorizontal ? rectChevron.left : rectChevron.top;
    }
    // The mark reaches 3 pixels to either side of the edge and is then pushed back inside the
    // client area: at an edge of 0 it runs from 0 to 6, not from -3 to 3.
    const int nHalf = kInsertMarkThickness / 2;
    if (bHorizontal)
    {
        pMark->SetRect(nEdge - nHalf, rectAcross.top, nEdge + nHalf, rectAcross.bottom);
        if (pMark->left < rectClient.left)
            pMark->OffsetRect(rectClient.left - pMark->left, 0);
        if (pMark->right > rectClient.right)
            pMark->OffsetRect(rectClient.right - pMark->right, 0);
    }
    else
    {
        pMark->SetRect(rectAcross.left, nEdge - nHalf, rectAcross.right, nEdge + nHalf);
        if (pMark->top < rectClient.top)
            pMark->OffsetRect(0, rectClient.top - pMark->top);
        if (pMark->bottom > rectClient.bottom)
            pMark->OffsetRect(0, rectClient.bottom - pMark->bottom);
    }
    return nIndex;
}

// An I-beam: a line through the mark's middle with a bar across each end,
// two pixels thick.
void CVrxPToolBar::DrawInsertMark(CDC* pDC) const
{
    if (m_rectInsertMark.IsRectEmpty())
        return;
    CPen* pOldPen = pDC->SelectObject(CPen::FromHandle(m_penMark));
    const CRect& mark = m_rectInsertMark;
    const CPoint centre = mark.CenterPoint();
    for (int i = 0; i < 2; i++)
    {
        if (IsAlignedHorizontally())
        {
            // The two passes draw neighbouring lines: for a mark from 31 to 37 the centre is 34
            // and the stem takes columns 33 and 34. The second line of each end bar lies one pixel
            // further in and is shorter by one at both ends.
            pDC->MoveTo(centre.x + i - 1, mark.top);
            pDC->LineTo(centre.x + i - 1, mark.bottom);
            pDC->MoveTo(mark.left + i, mark.top + i);
            pDC->LineTo(mark.right - i, mark.top + i);
            pDC->MoveTo(mark.left + i, mark.bottom - 1 - i);
            pDC->LineTo(mark.right - i, mark.bottom - 1 - i);
        }
        else
        {
            pDC->MoveTo(mark.left, centre.y + i - 1);
            pDC->LineTo(mark.right, centre.y + i - 1);
            pDC->MoveTo(mark.left + i, mark.top + i);
            pDC->LineTo(mark.left + i, mark.bottom - i);
            pDC->MoveTo(mark.right - 1 - i, mark.top + i);
            pDC->LineTo(mark.right - 1 - i, mark.bottom - i);
        }
    }
    // The old pen goes back, so the caller's DC does not keep the mark's pen selected.
    pDC->SelectObject(pOldPen);
}

// Turns a short move along the bar into a change of group: forwards inserts a separator before the
// button, backwards removes a visible one. An offset of 5 does nothing, 6 counts. The first button
// has no entry before it and is left alone.
void CVrxPToolBar::AdjustGroupByDragOffset(CVrxPToolbarButton* pButton, CPoint pointStart, CPoint pointDrop)
{
    const int nIndex = IndexOfButton(pButton);
    if (nIndex <= 0)
        return;
    const int nDistance = IsAlignedHorizontally() ? pointDrop.x - pointStart.x : pointDrop.y - pointStart.y;
    if (std::abs(nDistance) <= kGroupDragThreshold)
        return;
    const CVrxPToolbarButton* pPrevious = ButtonAt(nIndex - 1);
    if (nDistance > 0 && !pPrevious->IsSeparator())
        InsertSeparatorAt(nIndex);
    else if (nDistance < 0 && pPrevious->IsSeparator() && pPrevious->visible)
        DeleteEntry(nIndex - 1);
    RecalcBarLayout();
    SelectButton(-1);
    RedrawWindow(nullptr, nullptr, fullRedraw);
}

void CVrxPToolBar::PaintCustomizeMarks(CDC& dc)
{
    if (!customizeMode || m_bLocked)
        return;
    const CVrxPToolbarButton* pSelected = ButtonAt(m_nSelected);
    // Being the selected bar is required too, so an index left on another bar draws no frame. Two
    // nested frames make the outline 2 pixels thick.
    if (selectedBar == this && pSelected != nullptr && pSelected->IsDraggable())
    {
        CBrush brush(VrxPGlobals().colorBarText);
        CRect rect = pSelected->rect;
        dc.FrameRect(&rect, &brush);
        rect.DeflateRect(1, 1);
        dc.FrameRect(&rect, &brush);
    }
    // Drawn last, so the mark lies over the frame. DragButton turns customizeMode on for an
    // Alt-drag, so the mark shows then as well.
    if (m_nDropIndex >= 0)
        DrawInsertMark(&dc);
}
