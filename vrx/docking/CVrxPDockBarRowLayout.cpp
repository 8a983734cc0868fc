// The dock-bar row's layout engine: overlaps, fitting the bars into the
// row's length, and drag steps. The moves are worked out on the bars'
// scratch rectangles (screen coordinates) and applied in deferred batches;
// a bar that must shrink or grow is asked through its own StretchBy, at the
// place the moves before gave it, except in FitBars.

#include "docking/CVrxPDockBarRow.h"

#include "docking/CVrxPControlBar.h"
#include "docking/CVrxPDockBar.h"
#include "docking/moves/CVrxPWindowMoveBatch.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
// These helpers let the layout be written once in terms of start and end: left and right in a
// horizontal row, top and bottom in a vertical one.
int Start(const CRect& rect, BOOL bHorizontal)
{
    return bHorizontal ? rect.left : rect.top;
}

int End(const CRect& rect, BOOL bHorizontal)
{
    return bHorizontal ? rect.right : rect.bottom;
}

int Length(const CRect& rect, BOOL bHorizontal)
{
    return End(rect, bHorizontal) - Start(rect, bHorizontal);
}

void OffsetAlong(CRect& rect, int nDelta, BOOL bHorizontal)
{
    if (bHorizontal)
        rect.OffsetRect(nDelta, 0);
    else
        rect.OffsetRect(0, nDelta);
}

// Both comparisons are strict, so bars that only touch do not overlap: 0 to 100 and 100 to 150
// gives FALSE. Bars packed end to end therefore do not count as being in each other's way.
BOOL OverlapAlong(const CRect& a, const CRect& b, BOOL bHorizontal)
{
    return Start(a, bHorizontal) < End(b, bHorizontal) && Start(b, bHorizontal) < End(a, bHorizontal);
}
} // namespace

// Steps past pBar first, then skips hidden bars. Null means either that no shown bar is left on
// that side or that pBar is not in the row. The walk follows the list, so the list order has to
// match the order on screen.
CVrxPControlBar* CVrxPDockBarRow::NextShown(CVrxPControlBar* pBar, BOOL bForward) const
{
    POSITION pos = m_lstBars.Find(pBar);
    if (pos == NULL)
        return nullptr;
    if (bForward)
        m_lstBars.GetNext(pos);
    else
        m_lstBars.GetPrev(pos);
    while (pos != NULL)
    {
        CVrxPControlBar* pNext = bForward ? m_lstBars.GetNext(pos) : m_lstBars.GetPrev(pos);
        if (IsBarShown(pNext))
            return pNext;
    }
    return nullptr;
}

// A copy in row order, which the fitting code can walk by index or from the back while it
// stretches the bars.
std::vector<CVrxPControlBar*> CVrxPDockBarRow::ShownBars() const
{
    std::vector<CVrxPControlBar*> shown;
    for (POSITION pos = m_lstBars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPControlBar* pBar = m_lstBars.GetNext(pos);
        if (IsBarShown(pBar))
            shown.push_back(pBar);
    }
    return shown;
}

// Overwrites the scratch rectangles of all bars, the hidden ones too. Moves not yet applied are
// lost, so ApplyFitRects has to run before a second load.
void CVrxPDockBarRow::LoadFitRects()
{
    for (POSITION pos = m_lstBars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPControlBar* pBar = m_lstBars.GetNext(pos);
        pBar->GetWindowRect(&pBar->rect);
    }
}

// Compares each shown bar's scratch rectangle with its window and moves only those that differ.
void CVrxPDockBarRow::ApplyFitRects()
{
    CVrxPWindowMoveBatch batch(static_cast<int>(m_lstBars.GetCount()));
    HDWP hdwp = batch.GetHandle();
    for (POSITION pos = m_lstBars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPControlBar* pBar = m_lstBars.GetNext(pos);
        if (!IsBarShown(pBar))
            continue;
        CRect rectWindow;
        pBar->GetWindowRect(&rectWindow);
        // The handle is replaced by each call's result, because DeferWindowPos may return a
        // different one from the one it was given.
        if (rectWindow != pBar->rect)
            hdwp = MoveBarTo(pBar, pBar->rect.left, pBar->rect.top, pBar->rect.right, pBar->rect.bottom, hdwp);
    }
    batch.Apply(hdwp);
}

// Only the coordinates along the row are taken from the arguments; those across come from the
// window. A shift across on a scratch rectangle therefore never reaches the window through here.
// The result is converted to the dock bar's client coordinates before the bar is positioned.
HDWP CVrxPDockBarRow::MoveBarTo(CVrxPControlBar* pBar, int nLeft, int nTop, int nRight, int nBottom, HDWP hdwp)
{
    CRect rect;
    pBar->GetWindowRect(&rect);
    if (IsHorizontal())
    {
        rect.left = nLeft;
        rect.right = nRight;
    }
    else
    {
        rect.top = nTop;
        rect.bottom = nBottom;
    }
    m_pDockBar->ScreenToClient(&rect);
    return pBar->PositionBar(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE,
                             hdwp);
}

void CVrxPDockBarRow::PlaceBarAt(CVrxPControlBar* pBar, int nOffset)
{
    const BOOL bHorizontal = IsHorizontal();
    CRect rect;
    pBar->GetWindowRect(&rect);
    // The shift is the wanted start less the present one: with the row at 200, nOffset 30 and the
    // bar at 250 it is 200 + 30 - 250 = -20, which puts the bar at 230.
    OffsetAlong(rect, Start(GetRowScreenRect(), bHorizontal) + nOffset - Start(rect, bHorizontal), bHorizontal);
    MoveBarTo(pBar, rect.left, rect.top, rect.right, rect.bottom);
}

// Here nDelta is a distance and bForward gives its sign. ShiftBars differs: its nDelta is already
// signed, and bForward only chooses which neighbours are pushed.
void CVrxPDockBarRow::OffsetBar(CVrxPControlBar* pBar, int nDelta, BOOL bForward)
{
    if (nDelta == 0)
        return;
    CRect rect;
    pBar->GetWindowRect(&rect);
    OffsetAlong(rect, bForward ? nDelta : -nDelta, IsHorizontal());
    MoveBarTo(pBar, rect.left, rect.top, rect.right, rect.bottom);
}

void CVrxPDockBarRow::ShiftBars(CVrxPControlBar* pBar, int nDelta, BOOL bForward)
{
    LoadFitRects();
    ShiftBarsFit(pBar, nDelta, bForward);
    ApplyFitRects();
}

void CVrxPDockBarRow::ResolveOverlaps(CVrxPControlBar* pBar, BOOL bForward)
{
    if (!ContainsBar(pBar))
        return;
    LoadFitRects();
    ResolveOverlapsFit(pBar, bForward);
    ApplyFitRects();
}

// Reads the windows, not the scratch rectangles, so pending moves are not seen. In a row from 0 to
// 500, a last bar ending at 520 gives 20 and one ending at 460 gives -40. A row without shown bars
// gives 0, the same as a bar flush with the end.
int CVrxPDockBarRow::GetOverhang(CVrxPControlBar* pBar, BOOL bAtStart) const
{
    if (pBar == nullptr)
    {
        for (POSITION pos = bAtStart ? m_lstBars.GetHeadPosition() : m_lstBars.GetTailPosition();
             pBar == nullptr && pos != NULL;)
        {
            CVrxPControlBar* pEnd = bAtStart ? m_lstBars.GetNext(pos) : m_lstBars.GetPrev(pos);
            if (IsBarShown(pEnd))
                pBar = pEnd;
        }
        if (pBar == nullptr)
            return 0;
    }
    const BOOL bHorizontal = IsHorizontal();
    const CRect rectRow = GetRowScreenRect();
    CRect rect;
    pBar->GetWindowRect(&rect);
    return bAtStart ? Start(rectRow, bHorizontal) - Start(rect, bHorizontal)
                    : End(rect, bHorizontal) - End(rectRow, bHorizontal);
}

void CVrxPDockBarRow::GetFreeSpaceRect(CRect& rect) const
{
    rect = GetRowScreenRect();
    const BOOL bHorizontal = IsHorizontal();
    for (POSITION pos = m_lstBars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPControlBar* pBar = m_lstBars.GetNext(pos);
        if (!IsBarShown(pBar))
            continue;
        CRect rectBar;
        pBar->GetWindowRect(&rectBar);
        const int nLength = Length(rectBar, bHorizontal);
        if (bHorizontal)
            rect.DeflateRect(nLength, 0);
        else
            rect.DeflateRect(0, nLength);
    }
}

void CVrxPDockBarRow::RedrawBars()
{
    for (POSITION pos = m_lstBars.GetHeadPosition(); pos != NULL;)
        m_lstBars.GetNext(pos)->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

// Walks back to the group's first member, then forward collecting up to its last. When no member
// flagged first is found, the position runs out and nothing is added. Members are appended, so
// whatever the caller's list already holds stays in it.
void CVrxPDockBarRow::CollectBarGroup(CVrxPControlBar* pBar, CList<CVrxPControlBar*, CVrxPControlBar*>& group) const
{
    POSITION pos = m_lstBars.Find(pBar);
    while (pos != NULL && !m_lstBars.GetAt(pos)->firstInGroup)
        m_lstBars.GetPrev(pos);
    while (pos != NULL)
    {
        CVrxPControlBar* pMember = m_lstBars.GetNext(pos);
        group.AddTail(pMember);
        if (pMember->lastInGroup)
            break;
    }
}

// Lengths come from the scratch rectangles, so stretches not yet applied are counted. A negative
// result is the length by which the bars exceed the row; a positive one is the sum of the gaps,
// wherever they lie.
int CVrxPDockBarRow::GetFreeLengthFit() const
{
    const BOOL bHorizontal = IsHorizontal();
    int nFree = Length(GetRowScreenRect(), bHorizontal);
    for (POSITION pos = m_lstBars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPControlBar* pBar = m_lstBars.GetNext(pos);
        if (IsBarShown(pBar))
            nFree -= Length(pBar->rect, bHorizontal);
    }
    return nFree;
}

// Grows by at most the bar's missing length, shrinks by at most its spare
// length, both less what the scratch rectangle has already taken from or
// added to its window.
int CVrxPDockBarRow::StretchBarFit(CVrxPControlBar* pBar, int nDelta)
{
    const BOOL bHorizontal = IsHorizontal();
    CRect rectWindow;
    pBar->GetWindowRect(&rectWindow);
    // Positive when the scratch rectangle has grown beyond the window, negative when it has
    // shrunk. With a window of 100, a scratch length of 80 and a spare length of 50, nStretched is
    // -20, so a request for -40 is cut to -30.
    const int nStretched = Length(pBar->rect, bHorizontal) - Length(rectWindow, bHorizontal);
    int nApplied = 0;
    if (nDelta > 0)
        nApplied = std::min(nDelta, std::max(0, pBar->GetMissingLength() - nStretched));
    else if (nDelta < 0)
        nApplied = std::max(nDelta, -std::max(0, pBar->GetSpareLength() + nStretched));
    // The start stays and the end moves. The signed result tells the caller how much of the
    // request is still open.
    if (bHorizontal)
        pBar->rect.right += nApplied;
    else
        pBar->rect.bottom += nApplied;
    return nApplied;
}

int CVrxPDockBarRow::StretchBarIn(CVrxPControlBar* pBar, int nDelta, BOOL bWindows)
{
    if (!bWindows)
        return StretchBarFit(pBar, nDelta);
    // StretchBy works on the real window, so the pending moves have to reach it first. The reload
    // afterwards picks up the new size; without it the next ApplyFitRects would put the old one
    // back.
    ApplyFitRects();
    const int nApplied = pBar->StretchBy(nDelta);
    LoadFitRects();
    return nApplied;
}

void CVrxPDockBarRow::OffsetBarFit(CVrxPControlBar* pBar, int nDelta)
{
    OffsetAlong(pBar->rect, nDelta, IsHorizontal());
}

// pBar itself stays put; its neighbours on the given side are moved away from it one after
// another, each measured against the one just moved.
void CVrxPDockBarRow::ResolveOverlapsFit(CVrxPControlBar* pBar, BOOL bForward)
{
    const BOOL bHorizontal = IsHorizontal();
    CVrxPControlBar* pPrevious = pBar;
    for (CVrxPControlBar* pNext = NextShown(pPrevious, bForward); pNext != nullptr;
         pPrevious = pNext, pNext = NextShown(pNext, bForward))
    {
        // The push is signed. Forward, a bar ending at 120 before one starting at 100 gives 20;
        // backward, a bar starting at 80 after one ending at 100 gives -20.
        const int nPush = bForward ? End(pPrevious->rect, bHorizontal) - Start(pNext->rect, bHorizontal)
                                   : Start(pPrevious->rect, bHorizontal) - End(pNext->rect, bHorizontal);
        // The first neighbour that is clear ends the walk, so an overlap farther along is left as
        // it is.
        if (bForward ? nPush <= 0 : nPush >= 0)
            break;
        OffsetBarFit(pNext, nPush);
    }
}

void CVrxPDockBarRow::ShiftBarsFit(CVrxPControlBar* pBar, int nDelta, BOOL bForward)
{
    for (POSITION pos = bForward ? m_lstBars.GetHeadPosition() : m_lstBars.GetTailPosition();
         pBar == nullptr && pos != NULL;)
    {
        CVrxPControlBar* pEnd = bForward ? m_lstBars.GetNext(pos) : m_lstBars.GetPrev(pos);
        if (IsBarShown(pEnd))
            pBar = pEnd;
    }
    if (pBar == nullptr)
        return;
    // Gaps absorb part of the shift. With bars at 0 to 100 and 110 to 200, moving the first by 30
    // puts it at 30 to 130 and pushes the second by only 20, to 130 to 220.
    OffsetBarFit(pBar, nDelta);
    ResolveOverlapsFit(pBar, bForward);
}

// Works in a fixed order: overlaps first, then the row's start, then its end. Only when the bars
// are together too long for the row does it shrink them.
void CVrxPDockBarRow::RepositionBarsFit(CVrxPControlBar* pBar, BOOL bWindows)
{
    const std::vector<CVrxPControlBar*> shown = ShownBars();
    const CRect rectRow = GetRowScreenRect();
    if (shown.empty() || rectRow.IsRectEmpty())
        return;
    const BOOL bHorizontal = IsHorizontal();
    // Moving bars does not change their lengths, so this value stays valid through all the shifts
    // below, until the first stretch.
    const int nFree = GetFreeLengthFit();
    if (shown.size() == 1 && nFree < 0)
    {
        StretchBarIn(shown[0], nFree, bWindows);
        if (bWindows)
            shown[0]->rect.OffsetRect(rectRow.TopLeft() - shown[0]->rect.TopLeft());
        return;
    }
    // The changed bar is the fixed point, and its neighbours give way on both sides. Without a
    // shown one, the first bar plays that part.
    if (pBar != nullptr && IsBarShown(pBar))
    {
        ResolveOverlapsFit(pBar, FALSE);
        ResolveOverlapsFit(pBar, TRUE);
    }
    else
    {
        ResolveOverlapsFit(shown.front(), TRUE);
    }
    CVrxPControlBar* pFirst = shown.front();
    // Done before the end is measured, because pushing the bars in at the start can drive the last
    // one out at the other side.
    if (Start(pFirst->rect, bHorizontal) < Start(rectRow, bHorizontal))
        ShiftBarsFit(pFirst, Start(rectRow, bHorizontal) - Start(pFirst->rect, bHorizontal), TRUE);
    CVrxPControlBar* pLast = shown.back();
    const int nOverhang = End(pLast->rect, bHorizontal) - End(rectRow, bHorizontal);
    if (nOverhang <= 0)
        return;
    // The lengths add up to less than the row, so the gaps can take up the push back from the end
    // and no bar has to shrink.
    if (nFree >= 1)
    {
        ShiftBarsFit(pLast, -nOverhang, FALSE);
        return;
    }
    // Leaves the last bar sticking out by exactly what the row lacks. In a row from 0 to 500 with
    // bars of 300 and 260, nFree is -60; if the last one stands at 320 to 580 the overhang is 80,
    // and the shift of 60 - 80 = -20 moves it to 300 to 560.
    ShiftBarsFit(pLast, std::abs(nFree) - nOverhang, FALSE);
    // What the row lacks is taken from the last bar backward; a bar that
    // cannot give it all moves back by the rest.
    int nRemaining = nFree;
    for (auto it = shown.rbegin(); it != shown.rend() && nRemaining < 0; ++it)
    {
        const int nGiven = StretchBarIn(*it, nRemaining, bWindows);
        if (nGiven == nRemaining)
            break;
        // In that row the last bar is asked for -60. If it gives -40 it ends at 520, moves back by
        // 20 to end at 500, and the bar before it is asked for the remaining -20, which clears the
        // overlap.
        OffsetBarFit(*it, nRemaining - nGiven);
        nRemaining -= nGiven;
    }
}

// The others on that side can be pushed together, so only the gaps count as room. With the row
// ending at 500, the bar at 200 and two others of 100 and 80 beyond it, nRoom is 300 - 180 = 120.
// It is set even when the answer is FALSE, and may then be negative.
BOOL CVrxPDockBarRow::CanMoveBar(CVrxPControlBar* pBar, BOOL bForward, int& nRoom) const
{
    const BOOL bHorizontal = IsHorizontal();
    const CRect rectRow = GetRowScreenRect();
    nRoom = bForward ? End(rectRow, bHorizontal) - End(pBar->rect, bHorizontal)
                     : Start(pBar->rect, bHorizontal) - Start(rectRow, bHorizontal);
    for (CVrxPControlBar* pOther = NextShown(pBar, bForward); pOther != nullptr; pOther = NextShown(pOther, bForward))
        nRoom -= Length(pOther->rect, bHorizontal);
    return nRoom > 0;
}

void CVrxPDockBarRow::PullBarsBack(CVrxPControlBar* pBar, int dx, int dy, BOOL bForward)
{
    const BOOL bHorizontal = IsHorizontal();
    // This is the step already limited by MoveBarFit, not the raw distance of the drag.
    const int nStep = std::abs(bHorizontal ? dx : dy);
    for (CVrxPControlBar* pBehind = NextShown(pBar, !bForward); pBehind != nullptr;
         pBehind = NextShown(pBehind, !bForward))
    {
        const CRect rectSaved = pBehind->GetSavedRectScreen();
        if (rectSaved == pBehind->rect)
            continue;
        const int nDistance = Start(rectSaved, bHorizontal) - Start(pBehind->rect, bHorizontal);
        const BOOL bSavedAhead = bForward ? nDistance >= 0 : nDistance < 0;
        // A bar whose saved place lies ahead stops there: 20 away from it with a step of 30, it
        // moves 20.
        const int nMove = bSavedAhead ? std::min(nStep, std::abs(nDistance)) : nStep;
        OffsetBarFit(pBehind, bForward ? nMove : -nMove);
        ResolveOverlapsFit(pBehind, !bForward);
    }
}

// Makes way for the bar by changing the other bars' scratch rectangles and, when it passes one,
// the order of the list. pBar's own rectangle still holds the place before the step; MoveBarFit
// replaces it after this returns.
BOOL CVrxPDockBarRow::ReorderOnMove(const CRect& rectNew, CVrxPControlBar* pBar, BOOL bForward, int dx, int dy,
                                    BOOL bReorder)
{
    if (GetVisibleBarCount() <= 1)
        return TRUE;
    const BOOL bHorizontal = IsHorizontal();
    const int nStep = std::abs(bHorizontal ? dx : dy);
    CVrxPControlBar* pOther = nullptr;
    for (POSITION pos = m_lstBars.GetHeadPosition(); pos != NULL && pOther == nullptr;)
    {
        CVrxPControlBar* pCandidate = m_lstBars.GetNext(pos);
        if (pCandidate != pBar && IsBarShown(pCandidate) && OverlapAlong(pCandidate->rect, rectNew, bHorizontal))
            pOther = pCandidate;
    }
    if (pOther == nullptr)
    {
        PullBarsBack(pBar, dx, dy, bForward);
        return TRUE;
    }
    const CRect rectOtherSaved = pOther->GetSavedRectScreen();
    const int nOtherSavedStart = Start(rectOtherSaved, bHorizontal);
    const int nCurrentStart = Start(pBar->rect, bHorizontal);
    // The order changes only once the bar has gone beyond the other's saved start. Moving forward
    // from 110 against a bar saved at 100 to 200, 100 is less than 110, so the bar passes; from 90
    // it would push instead.
    const BOOL bPassed = bForward ? nOtherSavedStart < nCurrentStart : nOtherSavedStart >= nCurrentStart;
    if (bReorder && OverlapAlong(rectOtherSaved, rectNew, bHorizontal) && bPassed)
    {
        const int nOtherLength = Length(pOther->rect, bHorizontal);
        // The passed bar lands directly behind the new place: if that starts at 115 and the passed
        // bar is 100 long, it goes to 15 to 115.
        const int nTarget = bForward ? Start(rectNew, bHorizontal) - nOtherLength : End(rectNew, bHorizontal);
        OffsetBarFit(pOther, nTarget - Start(pOther->rect, bHorizontal));
        // The list has to follow the new order on screen before overlaps are resolved, because
        // NextShown takes the neighbours from it.
        m_lstBars.RemoveAt(m_lstBars.Find(pOther));
        POSITION posBar = m_lstBars.Find(pBar);
        if (bForward)
            m_lstBars.InsertBefore(posBar, pOther);
        else
            m_lstBars.InsertAfter(posBar, pOther);
        ResolveOverlapsFit(pOther, !bForward);
        // Bars beyond that had been pushed off their saved places return by the length of the
        // passed bar less the step just made: 100 - 5 = 95.
        const int nBack = nOtherLength - nStep;
        for (CVrxPControlBar* pBeyond = NextShown(pBar, bForward); pBeyond != nullptr;
             pBeyond = NextShown(pBeyond, bForward))
            if (pBeyond->GetSavedRectScreen() != pBeyond->rect)
                OffsetBarFit(pBeyond, bForward ? -nBack : nBack);
        return TRUE;
    }
    // The other bar is pushed just clear of the new place: forward, a new end of 210 against a
    // start of 200 gives 10; backward, a new start of 90 against an end of 100 gives -10. The push
    // then runs on in the same direction.
    const int nOverlap = bForward ? End(rectNew, bHorizontal) - Start(pOther->rect, bHorizontal)
                                  : Start(rectNew, bHorizontal) - End(pOther->rect, bHorizontal);
    OffsetBarFit(pOther, nOverlap);
    ResolveOverlapsFit(pOther, bForward);
    PullBarsBack(pBar, dx, dy, bForward);
    return TRUE;
}

void CVrxPDockBarRow::MoveBar(CVrxPControlBar* pBar, int dx, int dy, BOOL bReorder)
{
    // LoadFitRects fills only the bars of this row, so a bar from elsewhere would be moved from a
    // stale rectangle.
    if (!ContainsBar(pBar))
        return;
    LoadFitRects();
    MoveBarFit(pBar, dx, dy, bReorder);
    ApplyFitRects();
    RepositionBars(pBar);
}

void CVrxPDockBarRow::MoveBarFit(CVrxPControlBar* pBar, int dx, int dy, BOOL bReorder)
{
    const BOOL bHorizontal = IsHorizontal();
    const int nDelta = bHorizontal ? dx : dy;
    const BOOL bForward = nDelta >= 0;
    int nRoom = 0;
    if (!CanMoveBar(pBar, bForward, nRoom))
        return;
    // A step longer than the room is cut to it and keeps its direction: -50 with a room of 30
    // becomes -30.
    const int nMove = std::abs(nDelta) > nRoom ? (bForward ? nRoom : -nRoom) : nDelta;
    CRect rectNew = pBar->rect;
    OffsetAlong(rectNew, nMove, bHorizontal);
    if (ReorderOnMove(rectNew, pBar, bForward, bHorizontal ? nMove : 0, bHorizontal ? 0 : nMove, bReorder))
        pBar->rect = rectNew;
}

// rectRow need not be the row's present rectangle: OnDockBarResized passes the one the row is
// about to have.
void CVrxPDockBarRow::KeepBarInside(CVrxPControlBar* pBar, const CRect& rectRow)
{
    const BOOL bHorizontal = IsHorizontal();
    CRect rect;
    pBar->GetWindowRect(&rect);
    const int nBefore = Start(rectRow, bHorizontal) - Start(rect, bHorizontal);
    if (nBefore > 0)
        MoveBar(pBar, bHorizontal ? nBefore : 0, bHorizontal ? 0 : nBefore, FALSE);
    // The first move may have changed the window, so it is measured again before the end is
    // checked.
    pBar->GetWindowRect(&rect);
    const int nAfter = End(rectRow, bHorizontal) - End(rect, bHorizontal);
    if (nAfter < 0)
        MoveBar(pBar, bHorizontal ? nAfter : 0, bHorizontal ? 0 : nAfter, FALSE);
}

// An exclusive bar is simply resized. Otherwise growth goes first to bars that do not fit, and a
// loss is taken from the gaps and then from the bars; when the free length covers the change, bars
// are only moved.
void CVrxPDockBarRow::OnDockBarResized(const CRect& rectNewClient, int nSizingEdge, BOOL bGrowing, int nAmount)
{
    const std::vector<CVrxPControlBar*> shown = ShownBars();
    const CRect rectRow = GetRowScreenRect();
    if (shown.empty() || rectRow.IsRectEmpty())
        return;
    const BOOL bHorizontal = IsHorizontal();
    // The dock bar changes at its end: the row keeps its start.
    CRect rectNewRow = rectRow;
    const int nNewLength = bHorizontal ? rectNewClient.Width() : rectNewClient.Height();
    if (bHorizontal)
        rectNewRow.right = rectNewRow.left + nNewLength;
    else
        rectNewRow.bottom = rectNewRow.top + nNewLength;
    // Signed: a row going from 500 to 460 gives -40.
    const int nChange = nNewLength - Length(rectRow, bHorizontal);

    if (HasExclusiveBar())
    {
        CVrxPControlBar* pFirst = m_lstBars.GetHead();
        const int cx = bHorizontal ? nNewLength : m_nExtent;
        const int cy = bHorizontal ? m_nExtent : nNewLength;
        pFirst->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
        pFirst->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return;
    }

    LoadFitRects();
    // Counted from the saved rectangles, not from the places the bars have been pushed to.
    const int nFree = GetFreeLength(TRUE);
    if (bGrowing && nFree < 0)
    {
        // Each bar that takes some of the growth pushes the bars after it.
        int nLeft = nChange;
        for (size_t i = 0; i < shown.size() && nLeft >= 1; i++)
        {
            // With 50 to hand out and a first bar that takes 30, all later bars move on by 30 and
            // the second is asked to take the remaining 20.
            const int nTaken = StretchBarIn(shown[i], nLeft, TRUE);
            for (size_t j = i + 1; j < shown.size(); j++)
                OffsetBarFit(shown[j], nTaken);
            nLeft -= nTaken;
        }
    }
    else if (!bGrowing && (nFree < 0 || nFree < std::abs(nChange)))
    {
        // Reached when the gaps cannot cover the loss. With 30 free and a change of -40, the bars
        // have to give -40 + 30 = -10; with no free length they are asked for the whole change.
        int nShrink = nChange;
        if (nFree >= 0)
        {
            // The gaps go first.
            const int nGapBehind = std::abs(GetOverhang(nullptr, FALSE));
            ShiftBarsFit(shown.back(), -(nFree - nGapBehind), FALSE);
            nShrink = nChange + nFree;
        }
        for (auto it = shown.rbegin(); it != shown.rend() && nShrink < 0; ++it)
        {
            const int nTaken = StretchBarIn(*it, nShrink, TRUE);
            if (nTaken == nShrink)
                break;
            // A bar asked for -10 that gives -4 moves back by 6, and the one before it is then
            // asked for those 6.
            OffsetBarFit(*it, nShrink - nTaken);
            nShrink -= nTaken;
        }
        ApplyFitRects();
        return;
    }
    // The windows have to be up to date here, because KeepBarInside measures them and MoveBar
    // loads the scratch rectangles again.
    ApplyFitRects();

    KeepBarInside(shown.front(), rectNewRow);
    KeepBarInside(shown.back(), rectNewRow);
    const int nAlongEdge = bHorizontal ? WMSZ_RIGHT : WMSZ_BOTTOM;
    if (nSizingEdge == nAlongEdge && bGrowing && GetFreeLength(TRUE) + nChange >= 1)
    {
        // Bars pushed off their saved places go back toward them.
        LoadFitRects();
        for (CVrxPControlBar* pBar : shown)
        {
            const CRect rectSaved = pBar->GetSavedRectScreen();
            if (rectSaved == pBar->rect)
                continue;
            // The sign gives the direction toward the saved place. Each bar goes back by at most
            // nAmount: 40 away with an amount of 15, it moves 15.
            const int nDistance = Start(rectSaved, bHorizontal) - Start(pBar->rect, bHorizontal);
            int nRoom = 0;
            if (nDistance == 0 || !CanMoveBar(pBar, nDistance > 0, nRoom))
                continue;
            const int nMove = std::min(nAmount, std::abs(nDistance));
            OffsetBarFit(pBar, nDistance > 0 ? nMove : -nMove);
        }
        ApplyFitRects();
    }
}

void CVrxPDockBarRow::ArrangeBars(int nStart, int nSpacing)
{
    const CRect rectRow = GetRowScreenRect();
    if (rectRow.IsRectEmpty())
        return;
    const BOOL bHorizontal = IsHorizontal();
    const BOOL bAsTabs = CVrxPVisualManager::Instance()->DrawsAutoHideButtonsAsTabs();
    int nPosition = Start(rectRow, bHorizontal) + nStart;
    for (POSITION pos = m_lstBars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPControlBar* pBar = m_lstBars.GetNext(pos);
        if (!IsBarShown(pBar))
            continue;
        CRect rect;
        pBar->GetWindowRect(&rect);
        if (!pBar->firstInGroup)
        {
            // Takes back the spacing added after the previous bar and overlaps it by the border.
            // After a bar of 100 placed at 0 with a spacing of 4, the position goes from 104 to
            // 99; drawn as tabs with a thickness of 22, it goes on to 88.
            nPosition -= autoHideButtonBorder + nSpacing;
            if (bAsTabs)
                nPosition -= (bHorizontal ? rect.Height() : rect.Width()) / 2;
        }
        PlaceBarAt(pBar, nPosition - Start(rectRow, bHorizontal));
        pBar->CalcSizeForLength(Length(rect, bHorizontal), !bHorizontal);
        // The next position is taken from the window as it stands after CalcSizeForLength, not
        // from the length measured before.
        pBar->GetWindowRect(&rect);
        nPosition += Length(rect, bHorizontal) + nSpacing;
    }
}
