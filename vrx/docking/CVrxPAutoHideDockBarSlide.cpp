// The strip's hover, its panes' slides and the check that sends a slid-in
// pane back under the strip.

#include "docking/CVrxPAutoHideDockBar.h"

#include "docking/CVrxPAutoHideButton.h"
#include "docking/CVrxPDockingControlBar.h"
#include "foundation/CVrxPGlobals.h"
#include "toolbars/CVrxPPopupMenu.h"

BOOL CVrxPAutoHideDockBar::slideAnimationOff = FALSE;

BOOL CVrxPAutoHideDockBar::HoldsPane(CVrxPDockingControlBar* pPane) const
{
    return ButtonOf(pPane) != nullptr;
}

CVrxPAutoHideButton* CVrxPAutoHideDockBar::ButtonOf(CVrxPDockingControlBar* pPane) const
{
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        CVrxPAutoHideButton* pButton = static_cast<CVrxPAutoHideButton*>(m_buttons.GetNext(pos));
        if (pButton->GetPane() == pPane)
            return pButton;
    }
    return nullptr;
}

// Further moves while the delay runs do not restart it.
void CVrxPAutoHideDockBar::OnMouseMove(UINT, CPoint point)
{
    CVrxPAutoHideButton* pButton = GetButton(ButtonIndexAtPoint(point));
    if (pButton == nullptr || m_bHoverPending)
        return;
    if (pButton->GetPane() == m_pShown && !(m_slide.IsRunning() && !m_slide.IsSlidingIn()))
        return;
    m_bHoverPending = TRUE;
    SetTimer(hoverTimerId, hoverDelay, nullptr);
}

// Only a cursor still on a button when the delay ends slides its pane in.
void CVrxPAutoHideDockBar::OnHoverTimer()
{
    KillTimer(hoverTimerId);
    const BOOL bPending = m_bHoverPending;
    m_bHoverPending = FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    if (::WindowFromPoint(point) != m_hWnd)
        return;
    ScreenToClient(&point);
    CVrxPAutoHideButton* pButton = GetButton(ButtonIndexAtPoint(point));
    if (!bPending || pButton == nullptr)
        return;
    CVrxPDockingControlBar* pPane = pButton->GetPane();
    if (pPane == m_pShown && !(m_slide.IsRunning() && !m_slide.IsSlidingIn()))
        return;
    if (m_pShown != nullptr && m_pShown != pPane)
        ShowPane(m_pShown, FALSE);
    SlidePane(pPane, TRUE);
}

void CVrxPAutoHideDockBar::SlidePane(CVrxPDockingControlBar* pPane, BOOL bIn)
{
    if (pPane == nullptr || !HoldsPane(pPane) || !pPane->IsAutoHideMode() || pPane->GetSafeHwnd() == NULL)
        return;
    if (!bIn && (m_pShown != pPane || !pPane->IsWindowVisible()))
        return;
    if (bIn && m_pShown != nullptr && m_pShown != pPane)
        ShowPane(m_pShown, FALSE);
    KillTimer(checkTimerId);
    const CRect rectFull = FullPaneRect(pPane);
    const BOOL bOneStep = slideAnimationOff || VrxPGlobals().isRemoteSession;
    m_slide.Start(rectFull, m_dwSide, bIn, bOneStep);
    m_pShown = pPane;
    const CRect rect = m_slide.GetCurrentRect();
    pPane->SetWindowPos(&CWnd::wndTop, rect.left, rect.top, rect.Width(), rect.Height(),
                        SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // The pane comes out from under the strip.
    SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetTimer(slideTimerId, slideInterval, nullptr);
}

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
        const BOOL bWasSliding = m_slide.IsRunning();
        m_slide = CVrxPAutoHideSlide();
        if (bWasSliding && pPane != nullptr && pPane->GetSafeHwnd() != NULL && pPane->IsAutoHideMode())
            pPane->ShowWindow(SW_HIDE);
        m_pShown = nullptr;
        return;
    }
    const BOOL bDone = m_slide.Step();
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
    case hoverTimerId:
        OnHoverTimer();
        return;
    case slideTimerId:
        OnSlideTimer();
        return;
    case checkTimerId:
        if (m_pShown != nullptr && !m_slide.IsRunning() && CanSlideOut())
        {
            KillTimer(checkTimerId);
            SlidePane(m_pShown, FALSE);
        }
        else if (m_pShown == nullptr)
            KillTimer(checkTimerId);
        return;
    default:
        CWnd::OnTimer(nIDEvent);
    }
}

// The pane stays while it has the focus, a library popup menu is open, or
// the cursor is on the pane, on its button or on a tip of the pane.
BOOL CVrxPAutoHideDockBar::CanSlideOut() const
{
    HWND hPane = m_pShown->GetSafeHwnd();
    HWND hFocus = ::GetFocus();
    if (hFocus != NULL && (hFocus == hPane || ::IsChild(hPane, hFocus)))
        return FALSE;
    if (CVrxPPopupMenu::ActivePopup() != nullptr)
        return FALSE;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    CRect rectPane;
    m_pShown->GetWindowRect(&rectPane);
    if (rectPane.PtInRect(cursor) || IsPartOfPane(::WindowFromPoint(cursor), m_pShown))
        return FALSE;
    if (CVrxPAutoHideButton* pButton = ButtonOf(m_pShown))
    {
        CRect rectButton = pButton->rect;
        ClientToScreen(&rectButton);
        if (rectButton.PtInRect(cursor))
            return FALSE;
    }
    return TRUE;
}

void CVrxPAutoHideDockBar::OnDestroy()
{
    KillTimer(checkTimerId);
    KillTimer(hoverTimerId);
    KillTimer(slideTimerId);
    m_slide = CVrxPAutoHideSlide();
    m_bHoverPending = FALSE;
    CWnd::OnDestroy();
}
