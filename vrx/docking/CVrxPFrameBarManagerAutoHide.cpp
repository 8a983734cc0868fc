// The auto-hidden panes: their sliders, placed apart from the laid-out
// bars, and their records in the frame's stored layout.

#include "docking/CVrxPFrameBarManager.h"

#include "docking/CVrxPAutoHideButton.h"
#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/CVrxPDockStateRecord.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "frames/CFrameWnd.h"

#include <algorithm>
#include <utility>
#include <vector>

// A record carries its side as a plain int: StoreAutoHideRecords casts the pane's dock side to it
// and ApplyAutoHideRecords casts it back, with no mapping between. Were one constant to differ,
// panes would be restored at another side or skipped, so the build stops instead.
static_assert(CVrxPDockStateRecord::alignLeft == CBRS_ALIGN_LEFT && CVrxPDockStateRecord::alignTop == CBRS_ALIGN_TOP &&
                  CVrxPDockStateRecord::alignRight == CBRS_ALIGN_RIGHT &&
                  CVrxPDockStateRecord::alignBottom == CBRS_ALIGN_BOTTOM,
              "stored sides are the bar styles' sides");

// One record per auto-hide slider, in the order the panes went to their
// strips (a group's members follow each other), each with its toolbar's
// group flags. A pane without an id of its own could not be found again and
// is left out. While the bars are hidden or shown together, a pane is
// stored as its button then reads, so that it is not brought back shown.
void CVrxPFrameBarManager::StoreAutoHideRecords(CVrxPDockStateRecord& record)
{
    for (POSITION pos = m_autoHideSliders.GetHeadPosition(); pos != NULL;)
    {
        CVrxPDockingControlBar* pPane = static_cast<CVrxPSlider*>(m_autoHideSliders.GetNext(pos))->GetFirstPane();
        const CVrxPAutoHideToolBar* pToolBar = pPane != nullptr ? pPane->GetAutoHideToolBar() : nullptr;
        // A null pane leaves pToolBar null, so the first test also guards the calls on pPane after
        // it.
        if (pToolBar == nullptr || pPane->GetSafeHwnd() == NULL || !pPane->IsAutoHideMode())
            continue;
        const int nId = pPane->GetDlgCtrlID();
        if (nId == -1 || nId == 0)
            continue;
        CVrxPDockStateRecord::AutoHideRecord stored;
        stored.id = nId;
        stored.alignment = static_cast<int>(pPane->GetDockSide());
        stored.visible = IsBarsVisibilityChanging() ? pPane->IsBarVisible() : TRUE;
        CRect rect;
        pPane->GetWindowRect(&rect);
        // Loading does no positioning for an empty rectangle, so the pane's size would be lost;
        // its recent docked rectangle stands in.
        if (rect.IsRectEmpty())
            rect = pPane->GetRecentDockedRect();
        stored.rect = rect;
        // ApplyAutoHideRecords reads these three slots back by position, so their order must stay
        // the same in both methods.
        stored.state[0] = pToolBar->firstInGroup;
        stored.state[1] = pToolBar->lastInGroup;
        stored.state[2] = pToolBar->activeInGroup;
        record.autoHide.push_back(stored);
    }
}

// Each named pane is docked at the record's side first, at the record's
// size, then hides there; the toolbars take the stored group flags, mended
// where they make no whole groups. While the bars are hidden or shown
// together, each takes the stored visibility.
void CVrxPFrameBarManager::ApplyAutoHideRecords()
{
    std::vector<CVrxPAutoHideDockBar*> strips;
    std::vector<std::pair<CVrxPDockingControlBar*, BOOL>> applied;
    for (INT_PTR i = 0; i < m_autoHideRecords.GetSize(); i++)
    {
        const AutoHideRecord& stored = *m_autoHideRecords[i];
        CVrxPDockingControlBar* pPane = dynamic_cast<CVrxPDockingControlBar*>(FindBarByID(static_cast<UINT>(stored.id)));
        const DWORD dwSide = static_cast<DWORD>(stored.alignment);
        if (pPane == nullptr || pPane->GetSafeHwnd() == NULL || (m_dwAutoHideSides & dwSide) == 0)
            continue;
        // A pane already in auto-hide mode is taken out of it first, so that it is docked, sized
        // and hidden anew even if it was hidden at another side.
        if (pPane->IsAutoHideMode())
            pPane->SwitchAutoHide(FALSE);
        // A tab hides alone; leaving the strip it joins its group again.
        if (CVrxPBaseTabbedBar* pGroup = pPane->GetTabbedBar())
        {
            pPane->RememberRecentTabbedBar(pGroup);
            CVrxPBarContainerManager::TakePane(pPane, m_pOwnerFrame);
            pPane->DockAtFrameSide(dwSide, nullptr, 1, 0, -1, FALSE);
        }
        if (pPane->IsFloating() || pPane->GetDockSide() != dwSide)
            pPane->DockAtFrameSide(dwSide, nullptr, 1, 0, -1, FALSE);
        // The outcome of the docking is read from the pane itself. One that still floats or sits
        // at another side is left there, since the strip looked up below is that of dwSide.
        if (pPane->IsFloating() || pPane->GetDockSide() != dwSide)
            continue;
        // The stored rectangle is in screen coordinates, while a child window is positioned in its
        // parent's. With the parent's client origin at (200, 100), unmirrored, a stored corner of
        // (210, 150) becomes (10, 50). This comes before hiding, so that the pane has its stored
        // size when it goes to the strip.
        if (CWnd* pParent = pPane->GetParent(); pParent != nullptr && !stored.rect.IsRectEmpty())
        {
            CRect rect = stored.rect;
            pParent->ScreenToClient(&rect);
            pPane->PositionBar(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE,
                               NULL);
        }
        if (!pPane->SwitchAutoHide(TRUE))
            continue;
        CVrxPAutoHideDockBar* pStrip = AutoHideBarFor(dwSide);
        CVrxPAutoHideToolBar* pToolBar = pStrip != nullptr ? pStrip->ToolBarOf(pPane) : nullptr;
        if (pToolBar == nullptr)
            continue;
        pToolBar->firstInGroup = stored.state[0] != 0;
        pToolBar->lastInGroup = stored.state[1] != 0;
        // The qualified name calls the base class's version directly, past any override in the
        // toolbar's own class.
        pToolBar->CVrxPControlBar::SetActiveInGroup(stored.state[2] != 0);
        applied.emplace_back(pPane, stored.visible);
        if (std::find(strips.begin(), strips.end(), pStrip) == strips.end())
            strips.push_back(pStrip);
    }
    // Mending waits until the last record is through. After the first of three members a group has
    // a first flag but no last one, and would be taken for a broken group.
    for (CVrxPAutoHideDockBar* pStrip : strips)
        pStrip->MendGroups();
    if (IsBarsVisibilityChanging())
        for (const auto& [pPane, bVisible] : applied)
            pPane->SetBarShown(bVisible, FALSE, FALSE);
}

// Slides away the auto-hidden panes now visible, or with bImmediately hides them at once. pExcept
// is spared; null spares none.
void CVrxPFrameBarManager::HideSlidingPanes(const CVrxPDockingControlBar* pExcept, BOOL bImmediately)
{
    for (POSITION pos = m_autoHideSliders.GetHeadPosition(); pos != NULL;)
    {
        // The cast is unchecked, so m_autoHideSliders must hold nothing but sliders.
        CVrxPDockingControlBar* pPane = static_cast<CVrxPSlider*>(m_autoHideSliders.GetNext(pos))->GetFirstPane();
        if (pPane == nullptr || pPane == pExcept || pPane->GetSafeHwnd() == NULL || !pPane->IsWindowVisible())
            continue;
        if (bImmediately)
            pPane->HideSlidOut();
        else
            pPane->StartSlide(FALSE, TRUE);
    }
}

// Adds the pane to the strip of its present dock side, so it must be docked at the wanted side
// beforehand. Returns the strip's toolbar for it, or null when the side has no strip, the pane has
// no default slider or the strip refuses the pane; no layout is done then.
CVrxPAutoHideToolBar* CVrxPFrameBarManager::SetAutoHideMode(CVrxPDockingControlBar* pPane)
{
    CVrxPAutoHideDockBar* pStrip = AutoHideBarFor(pPane->GetDockSide());
    CVrxPSlider* pSlider = pPane->GetDefaultSlider();
    if (pStrip == nullptr || pSlider == nullptr || !pStrip->AddPane(pPane))
        return nullptr;
    // The strip has just gained a pane, and AlignAutoHideSlider measures against m_rectInner, so
    // the layout has to run before the slider is aligned.
    AdjustDockingLayout();
    AddBar(pSlider, TRUE, TRUE);
    AlignAutoHideSlider(pSlider, TRUE);
    // The window raised last ends on top, so the slider lies above its pane.
    pPane->BringWindowToTop();
    pSlider->BringWindowToTop();
    return pStrip->ToolBarOf(pPane);
}

// Sets the slider against its side's edge of m_rectInner. With bUseCalculatedSize its size is
// worked out afresh and the panes follow through RepositionPanes. Without it slider and pane keep
// their depth, are stretched along the edge and move by one shared offset, so that they stay in
// place relative to each other.
void CVrxPFrameBarManager::AlignAutoHideSlider(CVrxPSlider* pSlider, BOOL bUseCalculatedSize)
{
    CWnd* pParent = pSlider->GetParent();
    CVrxPDockingControlBar* pPane = pSlider->GetFirstPane();
    if (pParent == nullptr || pPane == nullptr)
        return;
    const DWORD dwSide = pSlider->GetAlignment() & CBRS_ALIGN_ANY;
    const BOOL bHorizontal = pSlider->IsAlignedHorizontally();
    if (bUseCalculatedSize)
    {
        const CSize size = pSlider->CalcBarSize(TRUE, bHorizontal);
        CRect rect(0, 0, size.cx, size.cy);
        AlignRectToArea(m_rectInner, rect, dwSide, bHorizontal, TRUE);
        pParent->ClientToScreen(&rect);
        pSlider->RepositionPanes(rect, NULL);
        return;
    }
    CRect rectSlider;
    CRect rectPane;
    pSlider->GetWindowRect(&rectSlider);
    pPane->GetWindowRect(&rectPane);
    pParent->ScreenToClient(&rectSlider);
    pParent->ScreenToClient(&rectPane);
    if (bHorizontal)
    {
        rectSlider.left = rectPane.left = m_rectInner.left;
        rectSlider.right = rectPane.right = m_rectInner.right;
    }
    else
    {
        rectSlider.top = rectPane.top = m_rectInner.top;
        rectSlider.bottom = rectPane.bottom = m_rectInner.bottom;
    }
    const BOOL bRightToLeft = (pParent->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    CSize offset(0, 0);
    switch (dwSide)
    {
    case CBRS_ALIGN_LEFT:
        // A mirrored parent swaps the edges of the left and right sides. With m_rectInner from 100
        // to 900 and a slider from 640 to 860, a right slider moves by 900 - 860 = 40, to
        // 680..900; mirrored it moves by 100 - 640 = -540, to 100..320.
        offset.cx = bRightToLeft ? m_rectInner.right - rectSlider.right : m_rectInner.left - rectSlider.left;
        break;
    case CBRS_ALIGN_RIGHT:
        offset.cx = bRightToLeft ? m_rectInner.left - rectSlider.left : m_rectInner.right - rectSlider.right;
        break;
    case CBRS_ALIGN_TOP: offset.cy = m_rectInner.top - rectSlider.top; break;
    default: offset.cy = m_rectInner.bottom - rectSlider.bottom; break;
    }
    rectSlider.OffsetRect(offset);
    rectPane.OffsetRect(offset);
    pSlider->PositionBar(nullptr, rectSlider.left, rectSlider.top, rectSlider.Width(), rectSlider.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE, NULL);
    pPane->PositionBar(nullptr, rectPane.left, rectPane.top, rectPane.Width(), rectPane.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE, NULL);
    pPane->SyncLayoutRect();
}

// Raises the bars of one side, or of all sides when dwSide holds no alignment bits. The walk goes
// from the tail to the head, so among the bars raised the one nearest the head ends on top.
void CVrxPFrameBarManager::BringBarsToTop(DWORD dwSide, BOOL bSkipTrailingBars) const
{
    const DWORD dwAlignment = dwSide & CBRS_ALIGN_ANY;
    BOOL bSkipping = bSkipTrailingBars;
    for (POSITION pos = m_bars.GetTailPosition(); pos != NULL;)
    {
        CVrxPBaseControlBar* pBar = dynamic_cast<CVrxPBaseControlBar*>(m_bars.GetPrev(pos));
        if (pBar == nullptr || pBar->GetSafeHwnd() == NULL)
            continue;
        if (bSkipping && (pBar->IsKindOf(RUNTIME_CLASS(CVrxPControlBar)) || pBar->IsKindOf(RUNTIME_CLASS(CVrxPSlider))))
            continue;
        // Only the unbroken run of control bars and sliders at the tail is passed over. The first
        // bar of another kind ends it, even one at a side that is not raised, and later control
        // bars and sliders are raised again.
        bSkipping = FALSE;
        if (dwAlignment == 0 || (pBar->GetAlignment() & CBRS_ALIGN_ANY) == dwAlignment)
            pBar->BringWindowToTop();
    }
}

// Keeps two strips that meet at a corner from using the same stretch. Each corner is worked out
// from one of its strips only, for instance left with top from the left one, so a pass over the
// corners has to call this for each strip.
void CVrxPFrameBarManager::ComputeAutoHideCornerOffsets(CVrxPAutoHideDockBar* pStrip) const
{
    const DWORD dwSide = pStrip->GetAlignment();
    const BOOL bVertical = dwSide == CBRS_ALIGN_LEFT || dwSide == CBRS_ALIGN_RIGHT;
    CRect ra;
    pStrip->GetWindowRect(&ra);
    for (POSITION pos = m_bars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPAutoHideDockBar* pOther = dynamic_cast<CVrxPAutoHideDockBar*>(m_bars.GetNext(pos));
        if (pOther == nullptr)
            continue;
        const DWORD dwOther = pOther->GetAlignment();
        // Parallel strips share no corner, and a hidden one takes no room.
        if (pOther == pStrip || !pOther->IsWindowVisible() ||
            (dwOther == CBRS_ALIGN_LEFT || dwOther == CBRS_ALIGN_RIGHT) == bVertical)
            continue;
        CRect rb;
        pOther->GetWindowRect(&rb);
        if (rb.IsRectEmpty())
            continue;
        if (dwSide == CBRS_ALIGN_LEFT && dwOther == CBRS_ALIGN_TOP)
        {
            // The touching edges tell which strip owns the corner. If a left strip 24 wide starts
            // at the top strip's bottom edge, the top strip runs over the corner and its start is
            // moved in by 24. If the top strip instead begins at the left strip's right edge, the
            // left strip gives way by the top one's height. The other corners follow the same
            // pattern, with end offsets at the right and bottom ends.
            if (ra.top == rb.bottom)
                pOther->SetStartOffset(ra.Width());
            if (ra.right == rb.left)
                pStrip->SetStartOffset(rb.Height());
        }
        else if (dwSide == CBRS_ALIGN_TOP && dwOther == CBRS_ALIGN_RIGHT)
        {
            if (ra.right == rb.left)
                pOther->SetStartOffset(ra.Height());
            if (ra.bottom == rb.top)
                pStrip->SetEndOffset(rb.Width());
        }
        else if (dwSide == CBRS_ALIGN_RIGHT && dwOther == CBRS_ALIGN_BOTTOM)
        {
            if (ra.bottom == rb.top)
                pOther->SetEndOffset(ra.Width());
            if (ra.left == rb.right)
                pStrip->SetEndOffset(rb.Height());
        }
        else if (dwSide == CBRS_ALIGN_LEFT && dwOther == CBRS_ALIGN_BOTTOM)
        {
            if (ra.bottom == rb.top)
                pOther->SetStartOffset(ra.Width());
            if (ra.right == rb.left)
                pStrip->SetEndOffset(rb.Height());
        }
    }
}
