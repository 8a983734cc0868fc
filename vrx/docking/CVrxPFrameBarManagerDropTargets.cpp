// The frame bar manager's docking decisions while a bar or a floating frame
// is dragged: what lies under the cursor, where a drop would dock, and when
// a moving floating frame docks its bar.

#include "docking/CVrxPFrameBarManager.h"

#include "docking/CVrxPControlBar.h"
#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "frames/CFrameWnd.h"

#include <ctime>

namespace
{
// Works out where a dragged bar or floating frame would dock, and docks it when it has hovered
// long enough. ClassifyDockTarget reduces a point to a small number and CalcExpectedDockedRect
// turns one into a screen rectangle; both look for a pane or floating frame under the point before
// they try the frame's edges. The edge tests rely on m_rectInner and m_rectOuter, so
// AdjustDockingLayout must have run first. OnMoveMiniFrame spreads its waits over repeated calls,
// keeping the target in the hover members and sharing m_nHoverStart between the wait to join a
// frame and the wait to dock.
BOOL IsCtrlDown()
{
    // The high bit of the returned SHORT means the key is down, which makes the value negative.
    return ::GetKeyState(VK_CONTROL) < 0;
}

// The bar a dragged window stands for: a floating frame's hosted bar, or
// the window itself when it is a bar.
CVrxPBaseControlBar* DraggedBar(CWnd* pDragged)
{
    if (CVrxPMiniFrameWnd* pMiniFrame = dynamic_cast<CVrxPMiniFrameWnd*>(pDragged))
    {
        if (pMiniFrame->HostedBar() != nullptr)
            return pMiniFrame->HostedBar();
        return pMiniFrame->HostedControlBar();
    }
    // Gives null for a null window or one that is no bar, so callers must test the result.
    return dynamic_cast<CVrxPBaseControlBar*>(pDragged);
}

BOOL MayShareFloatingFrame(const CVrxPBaseControlBar* pBar)
{
    return pBar != nullptr && (pBar->GetBarStyle() & CVrxPBaseControlBar::styleFloatMulti) != 0;
}
} // namespace

// The first match in list order wins, which need not be the topmost window where frames overlap.
// The right and bottom edges of a frame do not count as inside it.
CVrxPMiniFrameWnd* CVrxPFrameBarManager::MiniFrameFromPoint(CPoint point, const CWnd* pExclude,
                                                            BOOL bMultiPaneOnly) const
{
    for (POSITION pos = m_miniFrames.GetHeadPosition(); pos != NULL;)
    {
        CVrxPMiniFrameWnd* pMiniFrame = dynamic_cast<CVrxPMiniFrameWnd*>(m_miniFrames.GetNext(pos));
        if (pMiniFrame == nullptr || pMiniFrame == pExclude || pMiniFrame->GetSafeHwnd() == NULL ||
            !pMiniFrame->IsWindowVisible() ||
            (bMultiPaneOnly && dynamic_cast<CVrxPMultiMiniFrameWnd*>(pMiniFrame) == nullptr))
            continue;
        CRect rect;
        pMiniFrame->GetWindowRect(&rect);
        if (rect.PtInRect(point))
            return pMiniFrame;
    }
    return nullptr;
}

// Returns 0 for no target, 2 for a frame edge (pBar is null) and 3 for the caption of a one-pane
// floating frame; over a usable pane the answer is the pane's own ClassifyDockPoint.
int CVrxPFrameBarManager::ClassifyDockTarget(CPoint point, int nSensitivity, DWORD dwSides,
                                             CVrxPBaseControlBar*& pBar, CWnd* pDragged) const
{
    const CVrxPBaseControlBar* pDraggedBar = DraggedBar(pDragged);
    pBar = BarFromPoint(point, nSensitivity, TRUE, RUNTIME_CLASS(CVrxPDockingControlBar), TRUE, pDraggedBar);
    if (pBar == nullptr)
    {
        // The caption of a floating frame that shows one pane joins that
        // pane.
        const CWnd* pOwnFrame =
            pDraggedBar != nullptr ? static_cast<CWnd*>(pDraggedBar->FindMiniFrameParent()) : nullptr;
        CVrxPMiniFrameWnd* pMulti = MiniFrameFromPoint(point, pOwnFrame, TRUE);
        if (pMulti != nullptr && pMulti != pDragged && pMulti->HitTest(point, TRUE) == HTCAPTION &&
            pMulti->GetVisibleBarCount() == 1)
        {
            pBar = pMulti->GetVisibleHostedBar();
            return 3;
        }
    }
    CVrxPDockingControlBar* pPane = dynamic_cast<CVrxPDockingControlBar*>(pBar);
    if (pPane != nullptr)
    {
        const BOOL bFloats = pPane->IsFloating();
        // A docked pane needs no style to be a target; a floating one needs styleFloatMulti on
        // itself and on the dragged bar, as both would share one frame.
        const BOOL bUsed = !bFloats || (MayShareFloatingFrame(pPane) && MayShareFloatingFrame(pDraggedBar));
        if (bUsed)
        {
            // Only a docked pane is held to the caller's sides. This 0 leaves pBar pointing at the
            // pane, so the return value has to be read before pBar.
            if (!bFloats && (pPane->GetAlignment() & dwSides) == 0)
                return 0;
            return pPane->ClassifyDockPoint(point, nSensitivity);
        }
    }
    pBar = nullptr;
    DWORD dwSide = 0;
    BOOL bInner = FALSE;
    // The conditional binds last: 2 needs both a nearby edge and a side in dwSides.
    // IsPointNearDockSite must run first because it fills dwSide.
    return IsPointNearDockSite(point, dwSide, bInner) && (dwSide & dwSides) != 0 ? 2 : 0;
}

void CVrxPFrameBarManager::CalcExpectedDockedRect(CWnd* pDragged, CPoint point, CRect& rect, BOOL& bDrawAsTab,
                                                  CVrxPBaseControlBar*& pTargetBar) const
{
    // The outputs are cleared before any test, so an early return leaves an empty rectangle,
    // meaning no dock place.
    rect.SetRectEmpty();
    bDrawAsTab = FALSE;
    pTargetBar = nullptr;
    if (IsCtrlDown() || pDragged == nullptr || m_pOwnerFrame == nullptr || m_pOwnerFrame->GetSafeHwnd() == NULL)
        return;
    CVrxPDockingControlBar* pPaneTarget = nullptr;
    if (CVrxPMiniFrameWnd* pMulti = MiniFrameFromPoint(point, pDragged, TRUE))
    {
        pMulti->FindDropRect(pDragged, point, rect, bDrawAsTab, pPaneTarget);
        // An empty answer from the floating frame is not final: the search goes on to the docked
        // panes and the edges beneath it.
        if (!rect.IsRectEmpty())
        {
            pTargetBar = pPaneTarget;
            return;
        }
    }
    // Over a docked pane its tree decides, with the markers' bar out of
    // the search while they show.
    CVrxPMiniFrameWnd* pDraggedFrame = dynamic_cast<CVrxPMiniFrameWnd*>(pDragged);
    const CVrxPBaseControlBar* pExclude =
        pDraggedFrame != nullptr && IsSmartDockingGuideShown() ? pDraggedFrame->GetHostedBar() : nullptr;
    CVrxPDockingControlBar* pPane = dynamic_cast<CVrxPDockingControlBar*>(BarFromPoint(
        point, CVrxPDockingUtils::dockSensitivity, TRUE, RUNTIME_CLASS(CVrxPDockingControlBar), TRUE, pExclude));
    if (pPane != nullptr && pPane->GetDefaultSlider() != nullptr)
    {
        if (pDraggedFrame == nullptr || pPane->CanAcceptMiniFrame(pDraggedFrame))
        {
            pPane->GetDefaultSlider()->CalcExpectedDockRect(pDragged, point, rect, bDrawAsTab, pPaneTarget);
            pTargetBar = pPaneTarget;
        }
        // A pane with a default slider ends the search even when it refuses the frame; the edges
        // are not tried and the rectangle stays empty.
        return;
    }
    DWORD dwSide = 0;
    BOOL bInner = FALSE;
    if (!IsPointNearDockSite(point, dwSide, bInner))
        return;
    const CVrxPBaseControlBar* pBar = DraggedBar(pDragged);
    if (pBar == nullptr || (pBar->GetAllowedDocking() & dwSide) == 0)
        return;

    CRect rectDragged;
    pDragged->GetWindowRect(&rectDragged);
    // A bar that docks into dock bars turns with the side: it takes its own
    // thickness there, not the width it has now.
    CVrxPControlBar* pControlBar = dynamic_cast<CVrxPControlBar*>(pDragged);
    if (pControlBar != nullptr && !pControlBar->DocksAtFrameSide())
    {
        const BOOL bHorizontal = (dwSide & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
        rectDragged.SetRect(0, 0, 0, 0);
        // With the origin at 0,0 the corner is the size itself: a bar of 300 by 26 gives Width()
        // 300 and Height() 26, all that is read below.
        rectDragged.BottomRight() = CPoint(pControlBar->CalcBarSize(FALSE, bHorizontal));
    }
    // A mirrored frame counts client x from its right edge, so the left side on screen lies at the
    // high x values. In a room from 0 to 1000, a bar 200 wide docked left takes 0 to 200, or 800
    // to 1000 when mirrored.
    const BOOL bRightToLeft = (m_pOwnerFrame->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    // A full layout sets m_rectInner to the room left after the last dock bar and m_rectOuter to
    // the room left after all bars, so the inner one is never the smaller.
    CRect rectDock = bInner ? m_rectInner : m_rectOuter;
    switch (dwSide)
    {
    case CBRS_ALIGN_LEFT:
        if (bRightToLeft)
            rectDock.left = rectDock.right - rectDragged.Width();
        else
            rectDock.right = rectDock.left + rectDragged.Width();
        break;
    case CBRS_ALIGN_TOP:
        rectDock.bottom = rectDock.top + rectDragged.Height();
        break;
    case CBRS_ALIGN_RIGHT:
        if (bRightToLeft)
            rectDock.right = rectDock.left + rectDragged.Width();
        else
            rectDock.left = rectDock.right - rectDragged.Width();
        break;
    default:
        rectDock.top = rectDock.bottom - rectDragged.Height();
        break;
    }
    // Must come before the change to screen coordinates: it picks the edge to hold still by the
    // same mirroring rule as the switch above.
    LimitDockedSize(rectDock, dwSide);
    m_pOwnerFrame->ClientToScreen(&rectDock);
    rect = rectDock;
}

// TRUE means the frame keeps floating. With Ctrl down nothing is done at all, not even the move
// back onto the screen.
BOOL CVrxPFrameBarManager::OnMoveMiniFrame(CVrxPMiniFrameWnd* pMiniFrame)
{
    if (pMiniFrame == nullptr || IsCtrlDown())
        return TRUE;
    const BOOL bSmart = IsSmartDockingGuideShown();

    const int nCaptionHeight = pMiniFrame->GetCaptionHeight();
    const CRect margins(nCaptionHeight, nCaptionHeight, nCaptionHeight, nCaptionHeight);
    CRect rectFrame;
    pMiniFrame->GetWindowRect(&rectFrame);
    const CPoint placed = rectFrame.TopLeft();
    CVrxPDockingUtils::KeepRectOnScreen(rectFrame, &margins);
    // The window is moved only if the correction changed its corner, so an ordinary move causes no
    // second one.
    if (rectFrame.TopLeft() != placed)
        pMiniFrame->SetWindowPos(nullptr, rectFrame.left, rectFrame.top, 0, 0,
                                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    // A frame of several panes moves for the pane that stands for it.
    CVrxPControlBar* pBar = pMiniFrame->GetHostedBar();
    CVrxPDockingControlBar* pPane = dynamic_cast<CVrxPDockingControlBar*>(pBar);
    // Rested long enough over another floating frame of the same owner,
    // the frame joins it.
    if (pBar == nullptr || (!bSmart && pPane != nullptr && MayShareFloatingFrame(pPane)))
    {
        CPoint cursor;
        ::GetCursorPos(&cursor);
        CVrxPMultiMiniFrameWnd* pCandidate =
            dynamic_cast<CVrxPMultiMiniFrameWnd*>(MiniFrameFromPoint(cursor, pMiniFrame, TRUE));
        if (pCandidate != nullptr && pCandidate->ownerFrame == pMiniFrame->ownerFrame)
        {
            if (m_pHoverMultiFrame == nullptr)
            {
                // Microsoft's clock() counts elapsed milliseconds, not processor time, so the wait
                // advances while the program is idle.
                m_nHoverStart = static_cast<long>(std::clock());
                m_pHoverMultiFrame = pCandidate;
                pMiniFrame->StartMoveNotifyTimer(paneDockDelay);
            }
            // A rest of exactly paneDockDelay still waits here, whereas the dock wait below ends
            // at exactly its delay.
            if (pCandidate != m_pHoverMultiFrame || static_cast<long>(std::clock()) - m_nHoverStart <= paneDockDelay)
                return TRUE;
            m_pHoverMultiFrame = nullptr;
            m_nHoverStart = static_cast<long>(std::clock());
            pMiniFrame->StopMoveNotifyTimer();
            CVrxPMultiMiniFrameWnd* pDraggedMulti = dynamic_cast<CVrxPMultiMiniFrameWnd*>(pMiniFrame);
            // A dragged frame that is not a multi-pane one cannot be merged and floats on.
            return pDraggedMulti == nullptr || pCandidate->AcceptMiniFrame(pDraggedMulti, 1);
        }
    }
    // No frame to join at this point: forgetting the last one makes the next hover wait its full
    // time.
    m_pHoverMultiFrame = nullptr;
    if (pBar == nullptr || (pBar->GetAllowedDocking() & CBRS_ALIGN_ANY) == 0)
        return TRUE;

    CVrxPBaseControlBar* pTarget = nullptr;
    int nKind = pBar->HitTestDropTarget(CVrxPDockingUtils::dockSensitivity, pTarget);
    // A bar cannot dock into itself.
    if (static_cast<CObject*>(pTarget) == static_cast<CObject*>(pBar))
        nKind = 0;
    // A bar that is no pane docks only by kind 1. An answer of 2 at the frame edge becomes 1 with
    // no target, and so ends in the last return.
    if (pPane == nullptr && nKind != 0)
        nKind = 1;

    if (!bSmart && (pTarget != nullptr || nKind == 2))
    {
        // A null target reaches this only with kind 2, the frame edge, and waits as long as a pane
        // does. Other bars get 0, and as 0 < 0 is false they pass the test below at once.
        const int nDelay = dynamic_cast<CVrxPDockBar*>(pTarget) != nullptr ? toolbarDockDelay
                           : dynamic_cast<CVrxPDockingControlBar*>(pTarget) != nullptr || pTarget == nullptr
                               ? paneDockDelay
                               : 0;
        // A change of target or of kind restarts the wait, so moving to another part of the same
        // pane can start it again.
        if (pTarget != m_pHoverTarget || nKind != m_nHoverKind)
        {
            m_pHoverTarget = pTarget;
            m_nHoverKind = nKind;
            m_nHoverStart = static_cast<long>(std::clock());
            pMiniFrame->StartMoveNotifyTimer(nDelay);
        }
        if (static_cast<long>(std::clock()) - m_nHoverStart < nDelay)
            return TRUE;
    }
    // Cleared before docking, so the next hover starts from nothing whether or not the dock
    // succeeds.
    m_pHoverTarget = nullptr;
    m_nHoverKind = 0;
    m_nHoverStart = static_cast<long>(std::clock());
    pMiniFrame->StopMoveNotifyTimer();

    CVrxPDockingControlBar* pTargetPane = dynamic_cast<CVrxPDockingControlBar*>(pTarget);
    if (nKind == 1 && pTarget != nullptr)
    {
        CVrxPDockBar* pDockBar = dynamic_cast<CVrxPDockBar*>(pTarget);
        // DockByMouse's success is inverted: a docked bar gives FALSE, as the frame no longer
        // floats.
        return pDockBar == nullptr || !pBar->DockByMouse(pDockBar);
    }
    // While the docking guides show, kinds 2 and 3 are not docked from here; kind 1 above still
    // is, and without a wait.
    if (nKind == 2 && !bSmart)
        return pMiniFrame->DockHostedBarNow(1, pTargetPane, 1);
    if (nKind == 3 && !bSmart)
    {
        const int nResult = pMiniFrame->DockHostedBarNow(2, pTargetPane, 1);
        // The result is kept first, since the layout must follow the docking and the frame is not
        // touched again.
        AdjustDockingLayout();
        return nResult;
    }
    // Any other answer asks for nothing to dock: the frame keeps floating.
    return TRUE;
}
