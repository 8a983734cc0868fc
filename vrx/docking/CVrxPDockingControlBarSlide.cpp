// An auto-hidden pane slides in from under its strip and back out, one
// timer tick a step, and checks while in whether it is still wanted.

#include "docking/CVrxPDockingControlBar.h"

#include "controls/CToolTipCtrl.h"
#include "docking/CVrxPAutoHideButton.h"
#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPInplaceToolTipCtrl.h"
#include "toolbars/CVrxPPopupMenu.h"

#include <algorithm>

namespace
{
// A pane on a left or right strip moves along x and its width is its thickness; one on the top or
// bottom moves along y and its height counts.
BOOL IsSideVertical(DWORD dwSide)
{
    return dwSide == CBRS_ALIGN_LEFT || dwSide == CBRS_ALIGN_RIGHT;
}

int ThicknessAcross(const CRect& rect, DWORD dwSide)
{
    return IsSideVertical(dwSide) ? rect.Width() : rect.Height();
}

// The pane's own windows, its slider and the in-place tips over it keep
// it in.
BOOL IsPartOfPane(HWND hWnd, HWND hPane, HWND hSlider)
{
    // GetParent gives the owner for a popup window, so the walk also climbs from a popup owned by
    // the pane, not just from its children.
    for (; hWnd != NULL; hWnd = ::GetParent(hWnd))
    {
        if (hWnd == hPane || (hSlider != NULL && hWnd == hSlider))
            return TRUE;
        // FromHandlePermanent finds only windows that already have a lasting CWnd. Others give
        // null and the walk goes on to their parent.
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CVrxPInplaceToolTipCtrl)))
            return TRUE;
    }
    return FALSE;
}

// The slider along the pane's edge that faces the frame's middle, as long
// as the pane.
CRect SliderBeside(const CRect& rectPane, DWORD dwSide, int nThickness)
{
    // The slider shares an edge with the pane and adds nThickness beyond it: a left pane of (20,
    // 0, 220, 400) with thickness 4 gets a slider at (220, 0, 224, 400). For a right pane of (600,
    // 0, 800, 400) it is (596, 0, 600, 400).
    CRect rect = rectPane;
    switch (dwSide)
    {
    case CBRS_ALIGN_LEFT: rect.SetRect(rectPane.right, rectPane.top, rectPane.right + nThickness, rectPane.bottom); break;
    case CBRS_ALIGN_TOP: rect.SetRect(rectPane.left, rectPane.bottom, rectPane.right, rectPane.bottom + nThickness); break;
    case CBRS_ALIGN_RIGHT: rect.SetRect(rectPane.left - nThickness, rectPane.top, rectPane.left, rectPane.bottom); break;
    default: rect.SetRect(rectPane.left, rectPane.top - nThickness, rectPane.right, rectPane.top); break;
    }
    return rect;
}

void HideSlider(CVrxPSlider* pSlider)
{
    if (pSlider != nullptr)
        pSlider->ShowWindow(SW_HIDE);
}
} // namespace

void CVrxPDockingControlBar::SetAutoHideParts(CVrxPAutoHideToolBar* pToolBar, CVrxPAutoHideButton* pButton)
{
    // Either part may be null. Without a tool bar there is no strip, so GetSlideRects fails;
    // without a button CheckAutoHideCondition tests an empty rectangle.
    m_pAutoHideToolBar = pToolBar;
    m_pAutoHideButton = pButton;
}

BOOL CVrxPDockingControlBar::IsFrameRightToLeft() const
{
    const CWnd* pParent = GetParent();
    return pParent != nullptr && (pParent->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
}

// Both rectangles come back in the parent's client coordinates, so their edges can be compared
// directly. On FALSE they are not filled in: SlideOvershoot then corrects nothing, and
// IsSlideFinished reports the end so that the slide timer cannot run on for good.
BOOL CVrxPDockingControlBar::GetSlideRects(CRect& rectPane, CRect& rectStrip) const
{
    CVrxPAutoHideDockBar* pStrip = m_pAutoHideToolBar != nullptr ? m_pAutoHideToolBar->GetStrip() : nullptr;
    CWnd* pParent = GetParent();
    if (pStrip == nullptr || pStrip->GetSafeHwnd() == NULL || pParent == nullptr)
        return FALSE;
    GetWindowRect(&rectPane);
    pParent->ScreenToClient(&rectPane);
    pStrip->GetWindowRect(&rectStrip);
    pParent->ScreenToClient(&rectStrip);
    return TRUE;
}

// Moves the rectangle one step away from the strip when sliding in and back towards it when
// sliding out. A right-to-left frame flips the sign for left and right only: with a step of 20, a
// left pane sliding in moves by +20, or by -20 in such a frame.
void CVrxPDockingControlBar::SlideOffset(CRect& rect, BOOL bSlidingIn, BOOL bRightToLeft) const
{
    if (!m_bAutoHide)
        return;
    switch (GetDockSide())
    {
    case CBRS_ALIGN_LEFT:
        rect.OffsetRect((bRightToLeft ? !bSlidingIn : bSlidingIn) ? m_nSlideStep : -m_nSlideStep, 0);
        break;
    case CBRS_ALIGN_TOP:
        rect.OffsetRect(0, bSlidingIn ? m_nSlideStep : -m_nSlideStep);
        break;
    case CBRS_ALIGN_RIGHT:
        rect.OffsetRect((bRightToLeft ? bSlidingIn : !bSlidingIn) ? m_nSlideStep : -m_nSlideStep, 0);
        break;
    default:
        rect.OffsetRect(0, bSlidingIn ? -m_nSlideStep : m_nSlideStep);
        break;
    }
}

// Gives the correction that brings a pane which went past its resting place back to the strip's
// inner edge, or zero if it has not passed it. With the strip's right edge at 24 and the pane's
// left at 30, the answer is (-6, 0).
CSize CVrxPDockingControlBar::SlideOvershoot(const CRect& rect, BOOL bRightToLeft) const
{
    CRect rectPane;
    CRect rectStrip;
    if (!GetSlideRects(rectPane, rectStrip))
        return CSize(0, 0);
    const DWORD dwSide = GetDockSide();
    // Right-to-left layout swaps the two vertical sides: a left pane then counts as coming from
    // the right, and a right pane as coming from the left.
    const BOOL bFromLeft = (dwSide == CBRS_ALIGN_LEFT) != (bRightToLeft && IsSideVertical(dwSide));
    if (IsSideVertical(dwSide) && bFromLeft && rect.left > rectStrip.right)
        return CSize(rectStrip.right - rect.left, 0);
    if (IsSideVertical(dwSide) && !bFromLeft && rect.right < rectStrip.left)
        return CSize(rectStrip.left - rect.right, 0);
    if (dwSide == CBRS_ALIGN_TOP && rect.top > rectStrip.bottom)
        return CSize(0, rectStrip.bottom - rect.top);
    if (dwSide == CBRS_ALIGN_BOTTOM && rect.bottom < rectStrip.top)
        return CSize(0, rectStrip.top - rect.bottom);
    return CSize(0, 0);
}

// Sliding in ends when the pane's outer edge has cleared the strip, sliding out when its inner
// edge is back behind it. For a left strip from 0 to 24 and a pane 200 wide, in is done at pane
// left 24 and out at pane right 24, which is pane left -176.
BOOL CVrxPDockingControlBar::IsSlideFinished(BOOL bSlidingIn) const
{
    CRect rectPane;
    CRect rectStrip;
    if (!m_bAutoHide || !GetSlideRects(rectPane, rectStrip))
        return TRUE;
    const DWORD dwSide = GetDockSide();
    const BOOL bRightToLeft = IsFrameRightToLeft();
    if (IsSideVertical(dwSide))
    {
        // The pane comes out of a strip at the frame's left edge, or its
        // right one.
        if ((dwSide == CBRS_ALIGN_LEFT) != bRightToLeft)
            return bSlidingIn ? rectPane.left >= rectStrip.right : rectStrip.right >= rectPane.right;
        return bSlidingIn ? rectStrip.left >= rectPane.right : rectPane.left >= rectStrip.left;
    }
    if (dwSide == CBRS_ALIGN_TOP)
        return bSlidingIn ? rectPane.top >= rectStrip.bottom : rectPane.bottom <= rectStrip.bottom;
    return bSlidingIn ? rectPane.bottom <= rectStrip.top : rectPane.top >= rectStrip.top;
}

// The pane and its slider move by the same step.
void CVrxPDockingControlBar::SlideStep(BOOL bSlidingIn)
{
    CWnd* pParent = GetParent();
    if (!m_bAutoHide || pParent == nullptr)
        return;
    m_nSlideStepCount++;
    const BOOL bRightToLeft = IsFrameRightToLeft();
    CRect rect;
    GetWindowRect(&rect);
    pParent->ScreenToClient(&rect);
    CVrxPSlider* pSlider = GetDefaultSlider();
    CRect rectSlider;
    if (pSlider != nullptr)
    {
        pSlider->GetWindowRect(&rectSlider);
        pParent->ScreenToClient(&rectSlider);
        SlideOffset(rectSlider, bSlidingIn, bRightToLeft);
    }
    SlideOffset(rect, bSlidingIn, bRightToLeft);
    if (bSlidingIn)
    {
        // The overshoot is measured on the pane alone and applied to both, which keeps the slider
        // against the pane's edge. Sliding out needs no such cut, since OnTimer hides both windows
        // once the pane is far enough under the strip.
        const CSize overshoot = SlideOvershoot(rect, bRightToLeft);
        rect.OffsetRect(overshoot.cx, overshoot.cy);
        rectSlider.OffsetRect(overshoot.cx, overshoot.cy);
    }
    PositionBar(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE, NULL);
    if (pSlider != nullptr)
        pSlider->SetWindowPos(nullptr, rectSlider.left, rectSlider.top, rectSlider.Width(), rectSlider.Height(),
                              SWP_NOZORDER | SWP_NOACTIVATE);
}

// Can be called with no slide running. It clears the slide's state but leaves the windows and the
// check timer as they are.
void CVrxPDockingControlBar::EndSlide()
{
    if (m_nSlideTimer != 0)
        KillTimer(m_nSlideTimer);
    // KillTimer does not take back a WM_TIMER already posted; with the id at 0, OnTimer sees that
    // such a tick is stale.
    m_nSlideTimer = 0;
    m_bSliding = FALSE;
    m_bSlidingOut = FALSE;
    m_nSlideStepCount = 0;
}

// Sets up a slide that OnTimer then carries out tick by tick. bShow matters only together with
// bAnimate: without animation the pane goes back under the strip and is hidden before the call
// returns. ShowSlidIn is the direct way in.
void CVrxPDockingControlBar::StartSlide(BOOL bShow, BOOL bAnimate)
{
    if (!m_bAutoHide || m_hWnd == NULL)
        return;
    // A slide may still be running the other way, so its timer and flags go before new ones are
    // set.
    EndSlide();
    if (m_nCheckTimer != 0)
        KillTimer(m_nCheckTimer);
    m_nCheckTimer = 0;
    const DWORD dwSide = GetDockSide();
    const BOOL bOneStep = !bAnimate || VrxPGlobals().isRemoteSession || CVrxPAutoHideDockBar::slideAnimationOff;
    CVrxPSlider* pSlider = GetDefaultSlider();
    CRect rect;
    GetWindowRect(&rect);
    if (!bAnimate)
    {
        // With the whole thickness as the step, a single SlideStep takes the pane all the way
        // back.
        m_nSlideStep = ThicknessAcross(rect, dwSide);
        SlideStep(FALSE);
        ShowWindow(SW_HIDE);
        HideSlider(pSlider);
        return;
    }
    CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(DockFrame());
    // A hidden pane starts wholly under the strip, its slider along the
    // strip's inner edge; one on its way out turns back where it is.
    if (bShow && pManager != nullptr)
    {
        pManager->HideSlidingPanes(this, TRUE);
        if (pSlider != nullptr && !IsWindowVisible())
        {
            pManager->AlignAutoHideSlider(pSlider, FALSE);
            // Read again because aligning can change the pane's rectangle, and the step below is
            // worked out from its thickness.
            GetWindowRect(&rect);
        }
    }
    if (bShow)
    {
        // Shown without activation, so the slide does not take the focus; a pane with the focus
        // would be kept in by CheckAutoHideCondition.
        ShowWindow(SW_SHOWNOACTIVATE);
        if (pSlider != nullptr)
            pSlider->ShowWindow(SW_SHOWNOACTIVATE);
    }
    // Over the frame's middle, under the dock bars and the strip it comes
    // from.
    SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (pSlider != nullptr)
        pSlider->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (pManager != nullptr)
        pManager->BringBarsToTop(0, TRUE);
    CVrxPAutoHideDockBar* pStrip = m_pAutoHideToolBar != nullptr ? m_pAutoHideToolBar->GetStrip() : nullptr;
    // Raised last, because each window put on top covers those raised before it and the pane has
    // to come out from under the strip.
    if (pStrip != nullptr)
        pStrip->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const int nThickness = ThicknessAcross(rect, dwSide);
    // A thickness smaller than slideSteps divides to 0, and a step of 0 would never finish. The
    // division also drops the remainder, so the last step in can go too far, which SlideOvershoot
    // cuts back.
    m_nSlideStep = bOneStep ? nThickness : std::max(1, nThickness / slideSteps);
    // Each direction has its own timer id, and OnTimer tells the direction from the id alone.
    m_nSlideTimer = bShow ? slideInTimerId : slideOutTimerId;
    SetTimer(m_nSlideTimer, CVrxPAutoHideDockBar::slideInterval, nullptr);
    m_bSliding = TRUE;
    m_bSlidingOut = !bShow;
    m_nSlideStepCount = 0;
}

// Puts the pane at its full place without a slide; rectFull is in the parent's client coordinates.
void CVrxPDockingControlBar::ShowSlidIn(const CRect& rectFull)
{
    EndSlide();
    SetWindowPos(&CWnd::wndTop, rectFull.left, rectFull.top, rectFull.Width(), rectFull.Height(),
                 SWP_SHOWWINDOW | SWP_FRAMECHANGED);
    if (CVrxPSlider* pSlider = GetDefaultSlider())
    {
        const CRect rect = SliderBeside(rectFull, GetDockSide(), pSlider->GetThickness());
        pSlider->SetWindowPos(&CWnd::wndTop, rect.left, rect.top, rect.Width(), rect.Height(),
                              SWP_SHOWWINDOW | SWP_NOACTIVATE);
    }
    m_nCheckTimer = autoHideCheckTimerId;
    // Without this timer nothing would ask whether the pane is still wanted. Setting an id that is
    // already running just restarts it, so it need not be killed first.
    SetTimer(m_nCheckTimer, CVrxPAutoHideDockBar::checkInterval, nullptr);
}

// Hides the pane where it stands, without moving it. The next animated StartSlide finds it hidden
// and has the manager align it under the strip again.
void CVrxPDockingControlBar::HideSlidOut()
{
    EndSlide();
    if (m_nCheckTimer != 0)
        KillTimer(m_nCheckTimer);
    m_nCheckTimer = 0;
    ShowWindow(SW_HIDE);
    HideSlider(GetDefaultSlider());
}

// It stays while it has the focus, is being sized, shows a tip of its
// caption buttons, a library popup menu is open, or the cursor is on the
// pane, on a tip over it or on its button.
BOOL CVrxPDockingControlBar::CheckAutoHideCondition()
{
    // TRUE means that a slide out has begun; FALSE keeps the check timer asking.
    if (!m_bAutoHide || m_bBeingSized || CVrxPPopupMenu::ActivePopup() != nullptr)
        return FALSE;
    // GetFocus knows only the calling thread's windows, so focus in another program reads as none.
    const HWND hFocus = ::GetFocus();
    if (hFocus != NULL && (hFocus == m_hWnd || ::IsChild(m_hWnd, hFocus)))
        return FALSE;
    const CToolTipCtrl* pTips = GetCaptionTooltips();
    if (pTips != nullptr && pTips->GetSafeHwnd() != NULL && pTips->IsWindowVisible())
        return FALSE;
    const CRect rectButton = m_pAutoHideButton != nullptr ? m_pAutoHideButton->GetScreenRect() : CRect();
    CPoint cursor;
    ::GetCursorPos(&cursor);
    CRect rectPane;
    GetWindowRect(&rectPane);
    const CVrxPSlider* pSlider = GetDefaultSlider();
    if (pSlider != nullptr)
    {
        CRect rectSlider;
        pSlider->GetWindowRect(&rectSlider);
        // The slider counts as part of the pane, so a cursor about to drag it does not send the
        // pane away.
        rectPane.UnionRect(&rectPane, &rectSlider);
    }
    if (rectPane.PtInRect(cursor) || IsPartOfPane(::WindowFromPoint(cursor), m_hWnd, pSlider->GetSafeHwnd()) ||
        rectButton.PtInRect(cursor))
        return FALSE;
    StartSlide(FALSE, TRUE);
    return TRUE;
}

void CVrxPDockingControlBar::OnTimer(UINT_PTR nIDEvent)
{
    switch (nIDEvent)
    {
    case slideOutTimerId:
    case slideInTimerId:
    {
        // A tick left over from a slide that was ended or turned round must not move the pane.
        if (nIDEvent != m_nSlideTimer)
        {
            KillTimer(nIDEvent);
            return;
        }
        const BOOL bIn = nIDEvent == slideInTimerId;
        m_bSlidingOut = !bIn;
        SlideStep(bIn);
        if (!IsSlideFinished(bIn))
            return;
        EndSlide();
        if (!bIn)
        {
            ShowWindow(SW_HIDE);
            HideSlider(GetDefaultSlider());
            return;
        }
        // Painted once more at rest, frame and children included, as the steps only moved the
        // windows.
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
        m_nCheckTimer = autoHideCheckTimerId;
        SetTimer(m_nCheckTimer, CVrxPAutoHideDockBar::checkInterval, nullptr);
        return;
    }
    case autoHideCheckTimerId:
        // The check answers FALSE for a pane that is no longer auto-hidden, so the second test is
        // what stops the timer then.
        if (CheckAutoHideCondition() || !m_bAutoHide)
        {
            KillTimer(autoHideCheckTimerId);
            m_nCheckTimer = 0;
        }
        return;
    default:
        CVrxPControlBar::OnTimer(nIDEvent);
    }
}
