// A docking pane hidden at its side behind a button of the frame's
// auto-hide strip, and back again: alone, or with the panes that were its
// tabs, which come back as one tab group.

#include "docking/CVrxPDockingControlBar.h"

#include "docking/CVrxPAutoHideButton.h"
#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"

#include <vector>

// Only a pane docked in a slider whose side has an auto-hide strip may
// hide there: elsewhere its pin does not show. A pane on a strip already
// keeps its pin, which brings it back.
BOOL CVrxPDockingControlBar::CanAutoHide() const
{
    if (!CVrxPControlBar::CanAutoHide())
        return FALSE;
    if (m_bAutoHide)
        return TRUE;
    const CVrxPSlider* pSlider = GetDefaultSlider();
    if (pSlider == nullptr)
        return FALSE;
    const CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(DockFrame());
    return pManager != nullptr && (pManager->GetAutoHideSides() & pSlider->GetAlignment()) != 0;
}

// The pane leaves its place, remembering it, and hides in a slider of its
// own that slides with it; a failure puts it back.
BOOL CVrxPDockingControlBar::SwitchAutoHide(BOOL bOn, BOOL bAnimate)
{
    if (bOn == m_bAutoHide)
        return TRUE;
    CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(DockFrame());
    if (pManager == nullptr || IsFloating())
        return FALSE;
    const DWORD dwSide = GetDockSide();
    CVrxPAutoHideDockBar* pStrip = pManager->AutoHideBarFor(dwSide);
    if (pStrip == nullptr)
        return FALSE;
    ResetCaptionButtonStates();
    if (!bOn)
    {
        // The strip brings the whole group back; a pane it does not hold
        // leaves alone.
        if (CVrxPAutoHideToolBar* pToolBar = pStrip->ToolBarOf(this))
            pStrip->UnhideGroup(pToolBar);
        else
            LeaveAutoHide(nullptr);
        return TRUE;
    }
    CWnd* pFrame = DockFrame();
    const int nThickness = GetHeight();
    m_bAutoHide = TRUE;
    if (CVrxPSlider* pOld = GetDefaultSlider())
        pOld->StoreRecentContainerOf(this);
    // The strip's own layout below closes the room the pane leaves: a
    // layout here too would move every docked window twice.
    DetachFromSite(TRUE);
    ShowWindow(SW_HIDE);
    m_nHeight = nThickness;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const BOOL bVertical = dwSide == CBRS_ALIGN_LEFT || dwSide == CBRS_ALIGN_RIGHT;
    SetWindowPos(nullptr, 0, 0, bVertical ? nThickness : rectWindow.Width(), bVertical ? rectWindow.Height() : nThickness,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CVrxPSlider* pSlider = CreateDefaultSlider(dwSide, pFrame);
    if (pSlider != nullptr)
    {
        pSlider->SetAutoHideMode(TRUE);
        pSlider->ShowWindow(SW_HIDE);
        if (!pSlider->AddPane(this))
            pSlider->DestroyWindow();
        else
        {
            SetAlignment(dwSide);
            if (pManager->SetAutoHideMode(this) != nullptr)
            {
                if (bAnimate)
                    SlideOutFromPlace(pSlider, pFrame);
                else
                    StartSlide(FALSE, FALSE);
                SetWindowPos(nullptr, 0, 0, 0, 0,
                             SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_FRAMECHANGED);
                return TRUE;
            }
            pSlider->RemovePane(this);
        }
    }
    m_bAutoHide = FALSE;
    if (!DockAtRecentPlace())
        DockAtFrameSide(dwSide, nullptr, 1, 0, -1, FALSE);
    return FALSE;
}

// The user sees the pane go under its strip from the frame's edge, where
// its slider has just placed it; the focus must not stay in a window that
// is on its way out.
void CVrxPDockingControlBar::SlideOutFromPlace(CVrxPSlider* pSlider, CWnd* pFrame)
{
    ShowWindow(SW_SHOWNOACTIVATE);
    pSlider->ShowWindow(SW_SHOWNOACTIVATE);
    const UINT nRedraw = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME;
    pSlider->RedrawWindow(nullptr, nullptr, nRedraw);
    RedrawWindow(nullptr, nullptr, nRedraw);
    pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    StartSlide(FALSE, TRUE);
    pFrame->SetFocus();
}

void CVrxPDockingControlBar::SwitchAutoHideAll()
{
    CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(DockFrame());
    CWnd* pFrame = DockFrame();
    if (pManager == nullptr || pFrame == nullptr || IsFloating())
        return;
    CVrxPAutoHideDockBar* pStrip = m_bAutoHide ? pManager->AutoHideBarFor(GetDockSide()) : nullptr;
    std::vector<CVrxPDockingControlBar*> panes;
    if (CVrxPSlider* pSlider = m_bAutoHide ? nullptr : GetDefaultSlider())
        pSlider->CollectPanes(panes);
    // A closed pane stays closed. Taken before the frame stops drawing,
    // which makes every window in it read as hidden.
    std::vector<CVrxPDockingControlBar*> shown;
    for (CVrxPDockingControlBar* pPane : panes)
        if (pPane->AllowsAutoHideAll() && !pPane->IsAutoHideMode() && pPane->IsPaneVisible())
            shown.push_back(pPane);
    // One redraw for the whole change instead of one per pane.
    pFrame->SetRedraw(FALSE);
    if (pStrip != nullptr)
        pStrip->UnhideGroup(nullptr);
    for (CVrxPDockingControlBar* pPane : shown)
        pPane->SwitchAutoHide(TRUE);
    pFrame->SetRedraw(TRUE);
    RelayoutFrame();
    pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// The slider lets the pane go and goes; the pane joins the given pane's
// tabs, or the tab group it came from, or docks at its remembered place,
// else at its side.
void CVrxPDockingControlBar::LeaveAutoHide(CVrxPDockingControlBar* pDockNextTo)
{
    if (!m_bAutoHide)
        return;
    HideSlidOut();
    m_nHeight = GetHeight();
    const DWORD dwSide = GetDockSide();
    const BOOL bActive = DropAutoHideButton();
    ResetCaptionButtonStates();
    if (CVrxPSlider* pSlider = GetDefaultSlider())
        pSlider->RemovePane(this);
    if (pDockNextTo != nullptr && JoinIntoTabs(pDockNextTo, dockToRecentPlace, bActive, nullptr) != nullptr)
        return;
    CVrxPBaseTabbedBar* pTabbed = dynamic_cast<CVrxPBaseTabbedBar*>(CWnd::FromHandlePermanent(m_hRecentTabbedBar));
    m_hRecentTabbedBar = NULL;
    // The group kept its place, hidden, while its tabs were out.
    if (pTabbed != nullptr && pTabbed->IsDocked() &&
        JoinIntoTabs(pTabbed, dockToRecentPlace, bActive, nullptr) != nullptr)
    {
        if ((pTabbed->GetStyle() & WS_VISIBLE) == 0)
            pTabbed->ShowPane(TRUE);
        return;
    }
    if (!DockAtRecentPlace())
        DockAtFrameSide(dwSide, nullptr, 1, 0, -1, FALSE);
}

BOOL CVrxPDockingControlBar::DropAutoHideButton()
{
    CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(DockFrame());
    CVrxPAutoHideDockBar* pStrip = pManager != nullptr ? pManager->AutoHideBarFor(GetDockSide()) : nullptr;
    CVrxPAutoHideToolBar* pToolBar = pStrip != nullptr ? pStrip->ToolBarOf(this) : nullptr;
    const BOOL bActive = pToolBar == nullptr || pToolBar->activeInGroup;
    if (pStrip != nullptr)
        pStrip->RemovePane(this);
    m_bAutoHide = FALSE;
    return bActive;
}

void CVrxPDockingControlBar::RememberRecentTabbedBar(CVrxPBaseTabbedBar* pTabbed)
{
    m_hRecentTabbedBar = pTabbed != nullptr ? pTabbed->GetSafeHwnd() : NULL;
}

BOOL CVrxPDockingControlBar::IsBarVisible() const
{
    if (!m_bAutoHide)
        return CVrxPControlBar::IsBarVisible();
    if (!CVrxPFrameBarManager::IsBarsVisibilityChanging())
        return FALSE;
    return m_pAutoHideToolBar != nullptr && m_pAutoHideToolBar->IsBarVisible();
}

void CVrxPDockingControlBar::SetBarShown(BOOL bShow, BOOL bDelay, BOOL bActivate)
{
    if (!m_bAutoHide)
    {
        // A tab is shown and hidden by its tabbed bar.
        if (IsInTabWindow())
        {
            CVrxPControlBar::SetBarShown(bShow, bDelay, bActivate);
            if (bShow && bActivate)
                ActivateOwnTab();
        }
        else if (!ShowAsDocument(bShow))
            ShowInPlace(bShow, bDelay);
        return;
    }
    if (m_pAutoHideToolBar == nullptr || m_pAutoHideButton == nullptr)
        return;
    if (CVrxPFrameBarManager::IsBarsVisibilityChanging())
    {
        if (!bShow && IsWindowVisible())
            m_pAutoHideButton->ShowPane(FALSE);
        m_pAutoHideToolBar->SetPaneButtonVisible(this, bShow);
        return;
    }
    // Hiding slides the pane out: a hidden pane that slid in would be
    // shown against the caller's wish.
    m_pAutoHideButton->ShowPane(bShow);
    if (bShow && bActivate)
        SetFocus();
}
