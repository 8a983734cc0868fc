#pragma once

// One row of bars inside a dock bar: a strip the dock bar's whole length, at
// an offset from its top (or left) edge and with a thickness (its extent).
// It keeps its bars in order along the row and places their windows: where
// a docked bar lands, how bars push one another, how they shrink from the
// last one when the row becomes too short and grow back from the first one
// when it becomes longer. It has no window of its own.
//
// Along is the row's direction (x in a top or bottom dock bar, y in a left
// or right one), across the other. Moves are computed on the bars' scratch
// rectangles (screen coordinates) and applied to the windows in deferred
// batches; a bar shrinks and grows through its own StretchBy, except when
// the row is fitted again to a dock bar of unchanged size (FitBars), which
// computes the whole layout on the scratch rectangles first.

#include "collections/CList.h"
#include "core/CObject.h"
#include "strings/CRect.h"

#include <vector>

class CVrxPControlBar;
class CVrxPDockBar;

class CVrxPDockBarRow : public CObject
{
    DECLARE_DYNAMIC(CVrxPDockBarRow)
public:
    // Distance between the last bar and a bar docked after it.
    static constexpr int barSpacing = 14;
    // The border that neighbouring auto-hide buttons share.
    static constexpr int autoHideButtonBorder = 1;

    CVrxPDockBarRow(CVrxPDockBar* pDockBar, int nOffset, int nExtent);

    virtual BOOL Create() { return TRUE; }
    // The row's screen rectangle less every visible bar's length at each end.
    virtual void GetFreeSpaceRect(CRect& rect) const;
    virtual int GetVisibleBarCount() const;
    // The content size: lengths summed along, the largest thickness across;
    // a hidden row asks for nothing across.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorizontal) const;
    // Puts the bar at rectScreen (empty: the row's start, or after the last
    // bar when bAfterLast).
    virtual void PlaceBar(CVrxPControlBar* pBar, int nMethod, const CRect& rectScreen, BOOL bAfterLast);
    // Puts the bar at the cursor (method 1) or where its window is.
    virtual void AddBarByMethod(CVrxPControlBar* pBar, int nMethod);
    virtual void RemoveBar(CVrxPControlBar* pBar);
    virtual int Resize(int nDelta);
    virtual void Move(int nDelta);
    // Removes overlaps and fits the bars into the row after a change to pBar.
    virtual void RepositionBars(CVrxPControlBar* pBar);
    // The dock bar's length changed at its end by nAmount.
    virtual void OnDockBarResized(const CRect& rectNewClient, int nSizingEdge, BOOL bGrowing, int nAmount);
    virtual BOOL IsEmpty() const { return m_lstBars.IsEmpty(); }
    virtual void UpdateVisibility(BOOL bDelay);
    virtual void Show(BOOL bShow, BOOL bDelay);
    virtual BOOL ReplaceBar(CVrxPControlBar* pOldBar, CVrxPControlBar* pNewBar);
    virtual BOOL ShowBar(CVrxPControlBar* pBar, BOOL bShow, BOOL bDelay);
    virtual void OnBarSized(CVrxPControlBar* /*pBar*/) {}
    virtual BOOL IsVisible() const { return m_bVisible; }
    // The row's length less the visible bars' (windows, or saved rectangles).
    virtual int GetFreeLength(BOOL bSavedRects) const;
    virtual BOOL HasExclusiveBar() const;
    virtual void AddBar(CVrxPControlBar* pBar);

    CRect GetRowScreenRect() const;
    // In dock-bar client coordinates, across from 0 to the extent.
    CRect GetRowRectInDockBar() const;
    // The bar's start nOffset after the row's start; size and across kept.
    void PlaceBarAt(CVrxPControlBar* pBar, int nOffset);
    // The bar along the row from the screen rectangle's start to its end,
    // across where it is; deferred into hdwp when one is given.
    HDWP MoveBarTo(CVrxPControlBar* pBar, int nLeft, int nTop, int nRight, int nBottom, HDWP hdwp = NULL);
    void OffsetBar(CVrxPControlBar* pBar, int nDelta, BOOL bForward);
    // Pushes from pBar (null: the first shown bar going forward, the last
    // going backward) by nDelta, each next bar by as far as the one before
    // now runs into it.
    void ShiftBars(CVrxPControlBar* pBar, int nDelta, BOOL bForward);
    // From pBar on, each next bar that overlaps the one before moves away.
    void ResolveOverlaps(CVrxPControlBar* pBar, BOOL bForward);
    // How far the bar (null: the first at the start, the last at the end)
    // sticks out of the row at that end; negative for a gap.
    int GetOverhang(CVrxPControlBar* pBar, BOOL bAtStart) const;
    void RedrawBars();
    // The auto-hide group of pBar: from the nearest member flagged first at
    // or before it to the first flagged last; nothing without such a start.
    void CollectBarGroup(CVrxPControlBar* pBar, CList<CVrxPControlBar*, CVrxPControlBar*>& group) const;
    // Refreshes the bars' saved rectangles from their windows (mode 0), or
    // moves the windows back to them (mode 1); pExcluded stays as it is.
    void RestoreBarPositions(int nMode, CVrxPControlBar* pExcluded);
    // Hands the free length to the bars from the first on (their StretchBy),
    // then repositions them.
    void ExpandBars();
    // The same for a dock bar whose size did not change, on the scratch
    // rectangles, moving the windows once at the end.
    void FitBars();
    // A drag step of a bar inside the row: it goes as far as there is room,
    // pushing or passing (bReorder) the bars in its way; then the row
    // repositions its bars after the change to it.
    void MoveBar(CVrxPControlBar* pBar, int dx, int dy, BOOL bReorder);
    // Lays the visible bars end to end from nStart after the row's start,
    // nSpacing apart; a bar that continues a group overlaps the one before
    // it by the auto-hide button's border (and, in looks that draw such
    // buttons as tabs, by half its thickness more).
    void ArrangeBars(int nStart, int nSpacing);
    int MaxBarThickness(BOOL bVisibleOnly) const;
    int GetLastBarEnd() const;
    BOOL ContainsBar(const CVrxPControlBar* pBar) const;
    const CList<CVrxPControlBar*, CVrxPControlBar*>& GetBars() const { return m_lstBars; }
    BOOL IsHorizontal() const;
    int GetExtent() const { return m_nExtent; }
    int GetOffset() const { return m_nOffset; }
    CVrxPDockBar* GetDockBar() const { return m_pDockBar; }

    BOOL m_bCountHidden = FALSE;
    int m_nExtraSpace = 0;
    BOOL m_bExtraSpaceFirst = FALSE;

protected:
    BOOL IsBarShown(const CVrxPControlBar* pBar) const;

    // Scratch layout: the bars' rect members, screen coordinates.
    void LoadFitRects();
    void ApplyFitRects();
    int GetFreeLengthFit() const;
    int StretchBarFit(CVrxPControlBar* pBar, int nDelta);
    // With bWindows the bar's own StretchBy, at the place the scratch
    // rectangles give it (they are applied first and loaded again after);
    // otherwise StretchBarFit.
    int StretchBarIn(CVrxPControlBar* pBar, int nDelta, BOOL bWindows);
    void OffsetBarFit(CVrxPControlBar* pBar, int nDelta);
    void ShiftBarsFit(CVrxPControlBar* pBar, int nDelta, BOOL bForward);
    void ResolveOverlapsFit(CVrxPControlBar* pBar, BOOL bForward);
    // Overlaps removed and the bars fitted into the row after a change to
    // pBar, on loaded scratch rectangles. With bWindows the bars stretch
    // through StretchBarIn and a single bar that does not fit also goes to
    // the row's start; without, it is only shrunk.
    void RepositionBarsFit(CVrxPControlBar* pBar, BOOL bWindows);
    // The drag engine, on the scratch rectangles too. The room the bar has
    // up to the row's end (or start) less the other bars on that side.
    BOOL CanMoveBar(CVrxPControlBar* pBar, BOOL bForward, int& nRoom) const;
    // MoveBar's work between loading and applying the scratch rectangles.
    void MoveBarFit(CVrxPControlBar* pBar, int dx, int dy, BOOL bReorder);
    // Whether the bar may take rectNew: a bar in the way is passed or pushed.
    BOOL ReorderOnMove(const CRect& rectNew, CVrxPControlBar* pBar, BOOL bForward, int dx, int dy, BOOL bReorder);
    // The bars behind a moving bar follow it, none past its saved place.
    void PullBarsBack(CVrxPControlBar* pBar, int dx, int dy, BOOL bForward);
    // The bar moved (as a drag step, no reordering) back inside rectRow.
    void KeepBarInside(CVrxPControlBar* pBar, const CRect& rectRow);
    CVrxPControlBar* NextShown(CVrxPControlBar* pBar, BOOL bForward) const;
    std::vector<CVrxPControlBar*> ShownBars() const;
    // The row's free length goes to the shown bars from the first on
    // (StretchBarIn), on loaded scratch rectangles.
    void HandOutFreeLength(BOOL bWindows);

    BOOL m_bVisible = TRUE;
    int m_nExtent;
    int m_nOffset;
    CList<CVrxPControlBar*, CVrxPControlBar*> m_lstBars;
    DWORD m_dwAlignment;
    CVrxPDockBar* m_pDockBar;
};
