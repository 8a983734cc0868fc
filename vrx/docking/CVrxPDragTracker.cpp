/*
 * Carries a drag preview from move to move: each step takes an expected drop, compares it with
 * what the last step left, and shows an inverted outline, the guide's highlight or a tab preview.
 * Inverting is undone only by inverting the same pixels again, so the tracking flag, the two
 * rectangles, the last width and the preview tab index record what has to be erased. A drag
 * attaches its window, sets the last cursor, makes its moves and finishes with EndTracking(TRUE).
 * Moves that draw outlines take the manager's update lock, and EndTracking gives it back once the
 * outline is off.
 */
#include "docking/CVrxPDragTracker.h"

#include "docking/CVrxPControlBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/CVrxPTabPreviewBar.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "foundation/CVrxPGlobals.h"
#include "frames/CFrameWnd.h"
#include "gdi/CDC.h"
#include "panes/CVrxPBaseTabWnd.h"

#include <cstdlib>

// XOR drawing: drawing the same outline again erases it.
void CVrxPDragTracker::InvertOnScreen(const CRect* pNew, int nWidth, const CRect* pLast, int nLastWidth)
{
    const HWND hDesktop = ::GetDesktopWindow();
    // DCX_LOCKWINDOWUPDATE lets the outline be drawn even while a window update lock is in force,
    // which would otherwise clip it away.
    const HDC hDC = ::GetDCEx(hDesktop, NULL, DCX_WINDOW | DCX_CACHE | DCX_LOCKWINDOWUPDATE);
    if (hDC == NULL)
        return;
    CDC dc;
    dc.Attach(hDC);
    // An empty rectangle stands in for a missing new outline, so that the call then only erases
    // pLast.
    const CRect rectNone;
    dc.DrawDragRect(pNew != nullptr ? pNew : &rectNone, CSize(nWidth, nWidth), pLast, CSize(nLastWidth, nLastWidth));
    // Detached before the release: a CDC that still holds the handle deletes it in its destructor,
    // while a DC from GetDCEx must go back through ReleaseDC.
    dc.Detach();
    ::ReleaseDC(hDesktop, hDC);
}

namespace
{
// An outline inside the frame is inverted through the frame's own window, so
// it reaches the screen in order with what the frame's windows paint.
void InvertInFrame(HWND hFrame, const CRect& rect, int nWidth)
{
    CRect rectFrame;
    CRect rectInside;
    // The intersection equals rect only when the outline lies wholly inside. With a frame of
    // (0,0)-(800,600), an outline of (700,500)-(900,650) meets it in (700,500)-(800,600) and goes
    // to the desktop, since the frame's DC would clip the rest. The path is chosen anew on each
    // call, so drawing and erasing match as long as the frame keeps its place and visibility in
    // between.
    if (!::IsWindowVisible(hFrame) || !::GetWindowRect(hFrame, &rectFrame) ||
        !rectInside.IntersectRect(rectFrame, rect) || rectInside != rect)
    {
        CVrxPDragTracker::InvertOnScreen(&rect, nWidth, nullptr, 0);
        return;
    }
    const HDC hDC = ::GetDCEx(hFrame, NULL, DCX_WINDOW | DCX_CACHE);
    if (hDC == NULL)
        return;
    CRect rectShown = rect;
    // A window DC has its origin at the window's top left corner: with the frame at (200,100), a
    // screen outline at (250,150) is drawn at (50,50).
    rectShown.OffsetRect(-rectFrame.TopLeft());
    CDC dc;
    dc.Attach(hDC);
    dc.DrawDragRect(&rectShown, CSize(nWidth, nWidth), nullptr, CSize(0, 0));
    dc.Detach();
    ::ReleaseDC(hFrame, hDC);
}

// With a frame given, each outline is inverted by itself, through the
// frame's window when it lies inside: the screen shows a window's painting a
// little after it is done, and an outline inverted straight onto the screen
// under a window that has just painted leaves its trace when it is erased.
// An outline is erased the way it was drawn.
void DrawDragRect(HWND hFrame, const CRect* pNew, int nWidth, const CRect* pLast, int nLastWidth)
{
    if (hFrame == NULL || !::IsWindow(hFrame))
    {
        CVrxPDragTracker::InvertOnScreen(pNew, nWidth, pLast, nLastWidth);
        return;
    }
    if (pLast != nullptr && !pLast->IsRectEmpty())
        InvertInFrame(hFrame, *pLast, nLastWidth);
    if (pNew != nullptr && !pNew->IsRectEmpty())
        InvertInFrame(hFrame, *pNew, nWidth);
}
} // namespace

// For a pane of (100,100)-(400,300), a width of 3 and a strip of 20, main is (100,100)-(400,280),
// tab (110,280)-(150,300) and joint (113,277)-(147,283). The joint straddles the line where main
// and tab meet and stays one line width inside the tab's sides, so inverting it opens that line
// but leaves the sides.
CVrxPDragTracker::TabOutline CVrxPDragTracker::ComputeTabOutline(const CRect& rectPane, int nDragWidth,
                                                                 int nStripHeight)
{
    TabOutline outline;
    outline.main = rectPane;
    outline.main.bottom = rectPane.bottom - nStripHeight;
    outline.tab = CRect(rectPane.left + tabOffset, outline.main.bottom, rectPane.left + tabEnd, rectPane.bottom);
    // In a pane 50 pixels wide or less the tab would touch or pass the right edge, so it ends
    // short of it: a right edge of 140 with a width of 3 gives 133.
    if (outline.tab.right >= rectPane.right)
        outline.tab.right = rectPane.right - nDragWidth - 4;
    const int nJoint = outline.tab.top;
    outline.joint = CRect(outline.tab.left + nDragWidth, nJoint - nDragWidth, outline.tab.right - nDragWidth,
                          nJoint + nDragWidth);
    return outline;
}

int CVrxPDragTracker::TabStripHeight()
{
    return VrxPGlobals().textHeight;
}

CVrxPDragTracker::CVrxPDragTracker() : m_nLastOutlineWidth(VrxPGlobals().dragWidthFirst)
{
}

// Erasing goes through the manager, which therefore has to outlive the tracker while anything is
// still drawn. The preview bar belongs to the tracker, and its window is destroyed before the
// object.
CVrxPDragTracker::~CVrxPDragTracker()
{
    if (IsDragShown())
        EndTracking(TRUE);
    if (m_pTabPreviewBar != nullptr)
    {
        m_pTabPreviewBar->DestroyWindow();
        delete m_pTabPreviewBar;
    }
}

CVrxPSmartDockingGuide* CVrxPDragTracker::ShownGuide() const
{
    if (m_pManager != nullptr && m_pManager->IsSmartDockingGuideShown())
        return m_pManager->GetSmartDockingGuide();
    return nullptr;
}

BOOL CVrxPDragTracker::GuideShown() const
{
    return ShownGuide() != nullptr;
}

void CVrxPDragTracker::ResetTracking()
{
    // The last cursor becomes a placeholder, so SetLastCursor has to come after this call, or the
    // first move is measured from (-1,-1). The attached window, its manager and the current target
    // stay as they are.
    m_lastCursor = CPoint(-1, -1);
    m_rectDrag.SetRectEmpty();
    m_rectDockedPreview.SetRectEmpty();
    m_pPreviousTarget = nullptr;
    m_pTabTarget = nullptr;
    m_bTabPreviewPending = FALSE;
    m_bTracking = FALSE;
    m_nPreviewTabIndex = -1;
    m_bTemporaryTab = FALSE;
}

BOOL CVrxPDragTracker::IsInvertedOnScreen() const
{
    // A temporary tab is painted by its tab window and not inverted, so it does not count; the
    // tabbed shape does.
    return ShownGuide() == nullptr && (m_bTracking || (m_nPreviewTabIndex != -1 && !m_bTemporaryTab));
}

// Call this before the first move: without a manager the moves do nothing. The handle is kept
// beside the pointer so that later steps can test the window with IsWindow before they touch the
// object.
CVrxPFrameBarManager* CVrxPDragTracker::AttachDraggedWindow(CWnd* pWnd)
{
    m_pDragged = pWnd;
    m_hDragged = pWnd != nullptr ? pWnd->GetSafeHwnd() : NULL;
    m_pManager = nullptr;
    if (CVrxPMiniFrameWnd* pMiniFrame = dynamic_cast<CVrxPMiniFrameWnd*>(pWnd))
        m_pManager = CVrxPDockingUtils::LocateBarManager(
            pMiniFrame->ownerFrame != NULL ? CWnd::FromHandlePermanent(pMiniFrame->ownerFrame) : pMiniFrame);
    else if (CVrxPControlBar* pBar = dynamic_cast<CVrxPControlBar*>(pWnd))
    {
        CVrxPMiniFrameWnd* pFloating = pBar->FindMiniFrameParent();
        m_pManager = CVrxPDockingUtils::LocateBarManager(pFloating != nullptr ? static_cast<CWnd*>(pFloating)
                                                                               : pBar->GetHostFrame());
    }
    return m_pManager;
}

BOOL CVrxPDragTracker::CreateTabPreviewBar()
{
    if (m_pTabPreviewBar != nullptr && m_pTabPreviewBar->GetSafeHwnd() != NULL)
        return TRUE;
    CWnd* pFrame = VrxPTopLevelFrameOverride;
    if (pFrame == nullptr && m_pManager != nullptr && m_pManager->GetOwnerFrame() != nullptr)
        pFrame = m_pManager->GetOwnerFrame()->GetTopLevelFrame();
    if (pFrame == nullptr || pFrame->GetSafeHwnd() == NULL)
        return FALSE;
    // Reached with no bar yet, or with a bar whose window is gone; such an object is replaced, not
    // reused. On failure the pointer returns to null, so the next move tries again.
    delete m_pTabPreviewBar;
    m_pTabPreviewBar = new CVrxPTabPreviewBar;
    if (m_pTabPreviewBar->CreateIn(pFrame))
        return TRUE;
    delete m_pTabPreviewBar;
    m_pTabPreviewBar = nullptr;
    return FALSE;
}

BOOL CVrxPDragTracker::ShowsTabs(const CVrxPBaseTabbedBar* pTabbed)
{
    int nVisible = 0;
    for (int i = 0; i < pTabbed->GetTabCount(); i++)
        if (pTabbed->IsTabVisible(i))
            nVisible++;
    const CVrxPBaseTabWnd* pTabWnd = dynamic_cast<const CVrxPBaseTabWnd*>(pTabbed->GetTabWindow());
    // A tab window that hides a single tab needs two visible tabs before it shows any. One visible
    // tab there gives 1 > 1, false, and the drop is shown by the tabbed shape; without that
    // setting 1 > 0 is enough for a temporary tab.
    return nVisible > (pTabWnd != nullptr && pTabWnd->HidesSingleTab() ? 1 : 0);
}

BOOL CVrxPDragTracker::DraggedCanJoinTabs() const
{
    return CVrxPDockingUtils::CanJoinTabs(m_pDragged);
}

CString CVrxPDragTracker::DraggedCaption() const
{
    CString caption;
    CWnd* pSource = m_pDragged;
    // A floating frame is captioned by its visible hosted bar, since that is what would become the
    // tab; without one its own title is used.
    if (CVrxPMiniFrameWnd* pMiniFrame = dynamic_cast<CVrxPMiniFrameWnd*>(m_pDragged))
        if (pMiniFrame->GetVisibleHostedBar() != nullptr)
            pSource = pMiniFrame->GetVisibleHostedBar();
    if (pSource != nullptr && pSource->GetSafeHwnd() != NULL)
        pSource->GetWindowText(caption);
    return caption;
}

// While the guide shows, the dragged window makes room for the temporary
// tab it stands for.
void CVrxPDragTracker::ShowDraggedWindow(BOOL bShow)
{
    if (!GuideShown() || m_pDragged == nullptr || !::IsWindow(m_hDragged))
        return;
    m_pDragged->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
}

void CVrxPDragTracker::TrackMove(BOOL bForce)
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    TrackMoveTo(cursor, bForce);
}

void CVrxPDragTracker::TrackMoveTo(CPoint cursor, BOOL bForce)
{
    ExpectedDrop drop;
    if (m_pManager != nullptr && m_pDragged != nullptr && ::IsWindow(m_hDragged))
        m_pManager->CalcExpectedDockedRect(m_pDragged, cursor, drop.rect, drop.bDrawAsTab, drop.pTarget);
    TrackMoveTo(cursor, bForce, drop);
}

void CVrxPDragTracker::TrackMoveTo(CPoint cursor, BOOL bForce, const ExpectedDrop& drop)
{
    m_pPreviousTarget = nullptr;
    if (m_pDragged == nullptr || m_pManager == nullptr || !::IsWindow(m_hDragged))
        return;
    CreateTabPreviewBar();
    const CSize delta = cursor - m_lastCursor;
    // Both directions must stay below the threshold to skip the step. The last cursor is not
    // updated here, so slow moves add up: with a threshold of 4, a move of 3 draws nothing, but 2
    // more make 5 and the outline starts.
    if (std::abs(delta.cx) < ::GetSystemMetrics(SM_CXDRAG) && std::abs(delta.cy) < ::GetSystemMetrics(SM_CYDRAG) &&
        m_rectDrag.IsRectEmpty() && !bForce)
        return;

    // Only what is on the screen is erased: an earlier end or a tab preview
    // took the outline off.
    BOOL bFirst = !m_bTracking;
    // Taken before the rectangles change below, because erasing needs the outline as the last step
    // drew it. A docked preview takes precedence over the floating outline, as it did when drawn.
    const CRect rectLast = !m_rectDockedPreview.IsRectEmpty() ? m_rectDockedPreview : m_rectDrag;
    if (m_rectDrag.IsRectEmpty())
    {
        m_pDragged->GetWindowRect(&m_rectDrag);
        const CVrxPControlBar* pBar = dynamic_cast<CVrxPControlBar*>(m_pDragged);
        // A docked bar has the size of its dock site, so the outline takes the size it last
        // floated with.
        if (pBar != nullptr && pBar->IsDockedInFrame())
        {
            const CRect& rectRecent = pBar->GetDockHistory().recentFloatRect;
            m_rectDrag.right = m_rectDrag.left + rectRecent.Width();
            m_rectDrag.bottom = m_rectDrag.top + rectRecent.Height();
        }
        // A start point outside the outline moves it sideways only: with the left edge at 300 and
        // the last cursor at x 900 it shifts by 595 to 895, five pixels left of the cursor. The
        // height is settled further down.
        if (!m_rectDrag.PtInRect(m_lastCursor))
            m_rectDrag.OffsetRect(m_lastCursor.x - cursorInset - m_rectDrag.left, 0);
        bFirst = TRUE;
    }

    const CRect rectExpected = drop.rect;
    const BOOL bDrawAsTab = drop.bDrawAsTab;
    CVrxPBaseControlBar* pTarget = drop.pTarget;
    // A pane that is a tab of a tabbed pane is joined through that pane.
    if (CVrxPDockingControlBar* pPane = dynamic_cast<CVrxPDockingControlBar*>(pTarget))
        if (bDrawAsTab && pPane->GetTabbedBar() != nullptr)
            pTarget = pPane->GetTabbedBar();

    // The old preview goes before the current target is replaced, since it has to be removed from
    // the pane it was shown on. Nothing else is left to erase then, hence bFirst.
    if (m_nPreviewTabIndex != -1 && (pTarget != m_pCurrentTarget || !bDrawAsTab))
    {
        RemoveTabPreview(m_pCurrentTarget);
        bFirst = TRUE;
    }
    m_pCurrentTarget = pTarget;
    if (pTarget != nullptr && bDrawAsTab && DraggedCanJoinTabs())
    {
        CVrxPBaseTabbedBar* pTabbed = dynamic_cast<CVrxPBaseTabbedBar*>(pTarget);
        if (pTabbed != nullptr && ShowsTabs(pTabbed))
        {
            ShowTabPreview(pTabbed, bFirst);
            return;
        }
        // The tabbed shape already lies over this same target; inverting it again would erase it.
        if (m_nPreviewTabIndex != -1)
            return;
        // The floating or docked outline comes off before the tabbed shape goes on. This also
        // clears the tracking flag, so the next ordinary outline is drawn without erasing an old
        // one.
        if (!bFirst)
            EndTracking(FALSE);
        LockWhileDrawn();
        DrawTabOutline(pTarget, FALSE);
        m_pTabTarget = pTarget;
        m_nPreviewTabIndex = 1;
        return;
    }

    // The floating outline follows the cursor even while a docked rectangle is shown, so it is in
    // place when the drop floats again. Steps that end in a tab preview return before this point
    // and leave the last cursor alone, so the next delta covers them too.
    m_rectDrag.OffsetRect(delta);
    m_lastCursor = cursor;
    m_rectDockedPreview = rectExpected;
    const int nWidth = rectExpected.IsRectEmpty() ? VrxPGlobals().dragWidthFirst : VrxPGlobals().dragWidthNext;
    // A floating outline that has lost the cursor is put back under it, centred across and with
    // its top 5 pixels above: for a width of 200 and a cursor at (500,300) it starts at (400,295).
    if (rectExpected.IsRectEmpty() && !m_rectDrag.PtInRect(cursor))
        m_rectDrag.OffsetRect(cursor.x - m_rectDrag.Width() / 2 - m_rectDrag.left, cursor.y - cursorInset - m_rectDrag.top);
    const CRect rectNew = !rectExpected.IsRectEmpty() ? rectExpected : m_rectDrag;
    if (CVrxPSmartDockingGuide* pGuide = ShownGuide())
        if (rectExpected.IsRectEmpty())
        {
            // No floating outline in marker style: only a drop that docks
            // shows.
            pGuide->HideHighlight();
            // With nothing drawn, the next step must count as a first one.
            m_bTracking = FALSE;
            return;
        }
    LockWhileDrawn();
    // The old outline is erased with the width it was drawn with, which differs from the new one
    // when the drop changes between floating and docking; the new width is stored only afterwards.
    DrawOutline(rectLast, rectNew, bFirst, nWidth, m_nLastOutlineWidth);
    m_bTracking = TRUE;
    m_nLastOutlineWidth = nWidth;
}

void CVrxPDragTracker::DrawOutline(const CRect& rectLast, const CRect& rectNew, BOOL bFirst, int nWidth,
                                   int nLastWidth)
{
    if (CVrxPSmartDockingGuide* pGuide = ShownGuide())
    {
        pGuide->ShowHighlight(rectNew);
        return;
    }
    DrawDragRect(m_hPreviewFrame, &rectNew, nWidth, bFirst ? nullptr : &rectLast, nLastWidth);
}

void CVrxPDragTracker::DrawTabOutline(CWnd* pPane, BOOL bErase)
{
    if (pPane == nullptr || pPane->GetSafeHwnd() == NULL)
        return;
    CRect rectPane;
    pPane->GetWindowRect(&rectPane);
    const int nWidth = VrxPGlobals().dragWidthNext;
    const TabOutline outline = ComputeTabOutline(rectPane, nWidth, TabStripHeight());
    if (CVrxPSmartDockingGuide* pGuide = ShownGuide())
    {
        if (bErase)
            pGuide->HideHighlight();
        else
            pGuide->ShowTabbedHighlight(outline.main, outline.tab);
        return;
    }
    // Drawing and erasing are the same three inversions, so an erase needs the pane's rectangle
    // unchanged since the drawing.
    for (const CRect* pRect : {&outline.tab, &outline.main, &outline.joint})
        DrawOutline(CRect(), *pRect, !bErase, nWidth, nWidth);
}

void CVrxPDragTracker::ShowTabPreview(CVrxPBaseTabbedBar* pTabbed, BOOL bKeepOutline)
{
    if (m_nPreviewTabIndex != -1 || pTabbed == nullptr)
        return;
    // The outline is taken off, and the manager unlocked with it, before the tab window has to
    // paint its new tab.
    if (!bKeepOutline)
        EndTracking(FALSE);
    if (!CreateTabPreviewBar())
        return;
    m_pTabPreviewBar->SetWindowText(DraggedCaption());
    if (!pTabbed->AddBarAsTab(m_pTabPreviewBar, TRUE, FALSE, TRUE))
        return;
    ShowDraggedWindow(FALSE);
    m_nPreviewTabIndex = -1;
    // The index is looked up, as the place the tabbed bar gave the new tab is not known here. If
    // the bar is not found, the index stays -1 and no preview counts as shown.
    for (int i = 0; i < pTabbed->GetTabCount(); i++)
        if (pTabbed->GetTabBar(i) == m_pTabPreviewBar)
            m_nPreviewTabIndex = i;
    m_bTemporaryTab = m_nPreviewTabIndex != -1;
    m_pTabTarget = pTabbed;
}

void CVrxPDragTracker::RemoveTabPreview(CVrxPBaseControlBar* pTarget)
{
    if (pTarget == nullptr)
        pTarget = m_pTabTarget;
    if (pTarget == nullptr || m_nPreviewTabIndex == -1)
        return;
    CVrxPBaseTabbedBar* pTabbed = dynamic_cast<CVrxPBaseTabbedBar*>(pTarget);
    if (!m_bTemporaryTab)
    {
        // The shape was inverted onto the pane, so drawing it once more removes it.
        DrawTabOutline(pTarget, TRUE);
    }
    else if (pTabbed != nullptr && m_pTabPreviewBar != nullptr && m_pTabPreviewBar->GetSafeHwnd() != NULL &&
             pTarget->GetSafeHwnd() != NULL)
    {
        m_pTabPreviewBar->ShowWindow(SW_HIDE);
        const BOOL bSmart = GuideShown();
        // The frame has to repaint its tabs when the temporary one goes, so the lock is lifted
        // around the removal and taken again only if an outline is still up.
        if (!bSmart && m_pManager != nullptr)
            m_pManager->LockUpdate(FALSE);
        // A user who moved the tabs meanwhile keeps them as they are.
        if (pTabbed->GetTabBar(m_nPreviewTabIndex) == m_pTabPreviewBar)
            pTabbed->RemoveTabOf(m_pTabPreviewBar);
        if (!bSmart && m_pManager != nullptr && m_bTracking)
            LockWhileDrawn();
    }
    ShowDraggedWindow(TRUE);
    // The state is cleared even where the tab was left alone, so a later call finds no preview and
    // does nothing.
    m_bTemporaryTab = FALSE;
    m_nPreviewTabIndex = -1;
    m_pTabTarget = nullptr;
}

// Shows a preview without a move, and leaves an outline already drawn in place. A bar without
// visible tabs gets the tabbed shape, provided it is a docking bar and no preview is up.
void CVrxPDragTracker::PreviewTarget(CVrxPBaseControlBar* pBar)
{
    CVrxPBaseTabbedBar* pTabbed = dynamic_cast<CVrxPBaseTabbedBar*>(pBar);
    if (pTabbed != nullptr && ShowsTabs(pTabbed))
    {
        m_pCurrentTarget = pBar;
        ShowTabPreview(pTabbed, TRUE);
        return;
    }
    if (m_nPreviewTabIndex != -1 || dynamic_cast<CVrxPDockingControlBar*>(pBar) == nullptr)
        return;
    DrawTabOutline(pBar, FALSE);
    m_pCurrentTarget = pBar;
    m_pTabTarget = pBar;
    m_nPreviewTabIndex = 1;
}

void CVrxPDragTracker::EndTracking(BOOL bFinal)
{
    const BOOL bSmart = GuideShown();
    if (CVrxPSmartDockingGuide* pGuide = ShownGuide())
        pGuide->HideHighlight();
    // The same choice of rectangle as in TrackMoveTo, so what is inverted here is what the last
    // move drew.
    const CRect rectDrawn = !m_rectDockedPreview.IsRectEmpty() ? m_rectDockedPreview : m_rectDrag;
    if (m_nPreviewTabIndex != -1)
        m_bTabPreviewPending = TRUE;
    else if (!bSmart && m_bTracking && !rectDrawn.IsRectEmpty())
        DrawOutline(CRect(), rectDrawn, FALSE, m_nLastOutlineWidth, VrxPGlobals().dragWidthFirst);
    if (bFinal)
    {
        // Runs while the tab target is still set, as the null argument falls back on it. The
        // current target then becomes the previous one, which the caller can read until the next
        // move clears it.
        RemoveTabPreview(nullptr);
        m_rectDrag.SetRectEmpty();
        m_rectDockedPreview.SetRectEmpty();
        m_pPreviousTarget = m_pCurrentTarget;
        m_pCurrentTarget = nullptr;
    }
    m_bTracking = FALSE;
    // Unlocked last: a frame that painted before the outline was erased would have the erasing
    // inversion leave a trace on its fresh pixels.
    if (!bSmart && m_pManager != nullptr && m_pManager->IsUpdateLocked())
        m_pManager->LockUpdate(FALSE);
}

// The frame paints nothing over an inverted outline while it is drawn; a
// temporary tab, which the frame must paint, is shown unlocked.
void CVrxPDragTracker::LockWhileDrawn()
{
    // Needs a manager, which both callers have tested. A lock already held is kept, so one unlock
    // in EndTracking is enough.
    if (!m_pManager->IsUpdateLocked())
        m_pManager->LockUpdate(TRUE);
}
