// The strip's hover, its panes' slides and the check that sends a slid-in
// pane back under the strip.

#include "docking/CVrxPAutoHideDockBar.h"

#include "controls/CToolTipCtrl.h"

#include "docking/CVrxPAutoHideButton.h"
#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "foundation/CVrxPGlobals.h"
#include "toolbars/CVrxPPopupMenu.h"

// While TRUE, SlidePane asks for a one-step slide, as it also does in a remote session.
BOOL CVrxPAutoHideDockBar::slideAnimationOff = FALSE;

BOOL CVrxPAutoHideDockBar::HoldsPane(CVrxPDockingControlBar* pPane) const
{
    return ButtonOf(pPane) != nullptr;
}

CVrxPAutoHideButton* CVrxPAutoHideDockBar::ButtonOf(CVrxPDockingControlBar* pPane) const
{
    CVrxPAutoHideToolBar* pToolBar = ToolBarOf(pPane);
    return pToolBar == nullptr ? nullptr : pToolBar->ButtonOf(pPane);
}

// Places the pane at the first position of its slide and starts the slide timer; OnSlideTimer does
// the moving from there. Calls for a pane without a button here, not in auto-hide mode or without
// a window do nothing.
void CVrxPAutoHideDockBar::SlidePane(CVrxPDockingControlBar* pPane, BOOL bIn)
{
    if (pPane == nullptr || !HoldsPane(pPane) || !pPane->IsAutoHideMode() || pPane->GetSafeHwnd() == NULL)
        return;
    // Only the pane that is in can be sent out, so a second request after it was hidden is
    // ignored.
    if (!bIn && (m_pShown != pPane || !pPane->IsWindowVisible()))
        return;
    // m_pShown and m_slide describe a single pane, so another pane that is in has to leave before
    // they are overwritten below.
    if (bIn && m_pShown != nullptr && m_pShown != pPane)
    {
        if (CVrxPAutoHideToolBar* pToolBar = ToolBarOf(m_pShown))
            pToolBar->SetActiveInGroup(FALSE);
        ShowPane(m_pShown, FALSE);
    }
    // The check must not send the pane out in mid-slide; OnSlideTimer sets it again once a pane is
    // fully in.
    KillTimer(checkTimerId);
    const CRect rectFull = FullPaneRect(pPane);
    const BOOL bOneStep = slideAnimationOff || VrxPGlobals().isRemoteSession;
    m_slide.Start(rectFull, m_dwSide, bIn, bOneStep);
    m_pShown = pPane;
    // Start has not stepped yet, so a pane coming in is placed fully hidden. On a left strip, a
    // full place from x 20 to 260 gives -220 to 20 here, then moves 20 pixels a tick. Even a
    // one-step slide waits for the first tick.
    const CRect rect = m_slide.GetCurrentRect();
    pPane->SetWindowPos(&CWnd::wndTop, rect.left, rect.top, rect.Width(), rect.Height(),
                        SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // The pane comes out from under the strip.
    SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetTimer(slideTimerId, slideInterval, nullptr);
}

// Stops the slide without moving or hiding the pane, and leaves m_pShown as it is.
void CVrxPAutoHideDockBar::EndSlide()
{
    if (!m_slide.IsRunning())
        return;
    KillTimer(slideTimerId);
    m_slide = CVrxPAutoHideSlide();
}

// A slide goes on only while its pane is still auto-hidden on this strip;
// otherwise it stops and the pane is hidden.
void CVrxPAutoHideDockBar::OnSlideTimer()
{
    CVrxPDockingControlBar* pPane = m_pShown;
    if (!m_slide.IsRunning() || pPane == nullptr || !HoldsPane(pPane) || !pPane->IsAutoHideMode() ||
        pPane->GetSafeHwnd() == NULL)
    {
        KillTimer(slideTimerId);
        // Read before the reset below, which clears the running state.
        const BOOL bWasSliding = m_slide.IsRunning();
        m_slide = CVrxPAutoHideSlide();
        // A pane that has left auto-hide mode keeps its visibility, since its window now belongs
        // to another place in the layout.
        if (bWasSliding && pPane != nullptr && pPane->GetSafeHwnd() != NULL && pPane->IsAutoHideMode())
            pPane->ShowWindow(SW_HIDE);
        m_pShown = nullptr;
        return;
    }
    const BOOL bDone = m_slide.Step();
    // Step clears only the running state at the end, so the direction can still be read after the
    // last step.
    const BOOL bIn = m_slide.IsSlidingIn();
    const CRect rect = m_slide.GetCurrentRect();
    pPane->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    if (!bDone)
        return;
    KillTimer(slideTimerId);
    if (bIn)
    {
        pPane->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
        SetTimer(checkTimerId, checkInterval, nullptr);
        return;
    }
    pPane->ShowWindow(SW_HIDE);
    m_pShown = nullptr;
}

void CVrxPAutoHideDockBar::OnTimer(UINT_PTR nIDEvent)
{
    switch (nIDEvent)
    {
    case slideTimerId:
        OnSlideTimer();
        return;
    case checkTimerId:
        // CanSlideOut uses m_pShown without a test, so the null check has to stay in front of it.
        if (m_pShown != nullptr && !m_slide.IsRunning() && CanSlideOut())
        {
            KillTimer(checkTimerId);
            if (CVrxPAutoHideButton* pButton = ButtonOf(m_pShown))
                pButton->ShowPane(FALSE);
        }
        else if (m_pShown == nullptr)
            KillTimer(checkTimerId);
        return;
    default:
        CWnd::OnTimer(nIDEvent);
    }
}

// The pane stays while it has the focus, is being sized, shows a tip of
// its caption buttons, a library popup menu is open, or the cursor is on
// the pane, on its button or on a tip of the pane.
BOOL CVrxPAutoHideDockBar::CanSlideOut() const
{
    HWND hPane = m_pShown->GetSafeHwnd();
    HWND hFocus = ::GetFocus();
    if (hFocus != NULL && (hFocus == hPane || ::IsChild(hPane, hFocus)))
        return FALSE;
    if (m_pShown->IsBeingSized())
        return FALSE;
    const CToolTipCtrl* pTips = m_pShown->GetCaptionTooltips();
    if (pTips != nullptr && pTips->GetSafeHwnd() != NULL && pTips->IsWindowVisible())
        return FALSE;
    if (CVrxPPopupMenu::ActivePopup() != nullptr)
        return FALSE;
    // The cursor, the pane's window rectangle and the button's rectangle are all compared in
    // screen coordinates.
    CPoint cursor;
    ::GetCursorPos(&cursor);
    CRect rectPane;
    m_pShown->GetWindowRect(&rectPane);
    // The rectangle test holds even where another window covers the pane; the window test adds
    // parts of the pane that reach beyond its rectangle.
    if (rectPane.PtInRect(cursor) || IsPartOfPane(::WindowFromPoint(cursor), m_pShown))
        return FALSE;
    if (CVrxPAutoHideButton* pButton = ButtonOf(m_pShown))
    {
        if (pButton->GetScreenRect().PtInRect(cursor))
            return FALSE;
    }
    return TRUE;
}

// The timers are killed while the window still exists. The toolbars delete themselves in
// PostNcDestroy, so the list is only emptied.
void CVrxPAutoHideDockBar::OnDestroy()
{
    KillTimer(checkTimerId);
    KillTimer(slideTimerId);
    m_slide = CVrxPAutoHideSlide();
    m_pShown = nullptr;
    m_toolBars.RemoveAll();
    CWnd::OnDestroy();
}
