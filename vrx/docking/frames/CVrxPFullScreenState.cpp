/*
 * Takes a frame into full screen and back, with the workspace's profile as the memory for its
 * bars. Entering stores the state, makes the leave toolbar and then grows the window; leaving
 * takes these steps back and reloads the bars. The active flag, the two rectangles, the toolbar id
 * and the profile name carry what one half needs from the other.
 */
#include "docking/frames/CVrxPFullScreenState.h"

#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/frames/CVrxPFrameWnd.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/CVrxPWorkspace.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/VrxPMessages.h"
#include "frames/CFrameWnd.h"
#include "strings/CRect.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

namespace
{
// The workspace's base and placement option come back as they were, so that
// what is saved later goes where it went before.
class KeptWorkspaceSettings
{
public:
    // The base is copied into a member, so a change made by the workspace while the guard lives
    // does not reach it. The workspace is held by reference and must outlive the guard.
    explicit KeptWorkspaceSettings(CVrxPWorkspace& workspace)
        : m_workspace(workspace), m_base(workspace.GetRegistryBase()), m_bApplyPlacement(workspace.applyPlacement)
    {
    }
    ~KeptWorkspaceSettings()
    {
        m_workspace.ChooseRegistryBase(m_base);
        m_workspace.applyPlacement = m_bApplyPlacement;
    }
    KeptWorkspaceSettings(const KeptWorkspaceSettings&) = delete;
    KeptWorkspaceSettings& operator=(const KeptWorkspaceSettings&) = delete;

private:
    CVrxPWorkspace& m_workspace;
    const CString m_base;
    const BOOL m_bApplyPlacement;
};

// The restore leaves a floating toolbar to the stored floating frames: one
// floated while full screen is docked first, so that it goes where the
// profile has it.
void DockFloatingToolbars(CVrxPFrameBarManager& manager, CFrameWnd* pFrame)
{
    for (POSITION pos = VrxPAllToolBars().GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(VrxPAllToolBars().GetNext(pos));
        if (::IsWindow(pBar->GetSafeHwnd()) && pBar->GetTopLevelFrame() == pFrame && pBar->IsFloatingInMiniFrame())
            manager.DockControlBar(pBar, 0, nullptr);
    }
}
} // namespace

CVrxPFullScreenState::~CVrxPFullScreenState()
{
    DestroyToolbar();
}

// The floating frame gives up the bar before the bar's window and object go. The pointer ends
// null, so the destructor's call after LeaveFullScreen finds nothing to do.
void CVrxPFullScreenState::DestroyToolbar()
{
    if (toolbar == nullptr)
        return;
    if (CVrxPMiniFrameWnd* pMiniFrame = toolbar->FindMiniFrameParent())
        pMiniFrame->ReleaseHostedBar();
    if (toolbar->GetSafeHwnd() != NULL)
        toolbar->DestroyWindow();
    delete toolbar;
    toolbar = nullptr;
}

BOOL CVrxPFullScreenState::EnterFullScreen(CFrameWnd* pFrame, LPCTSTR lpszProfile, UINT nToolbarId,
                                           UINT nLeaveCommand)
{
    if (active || pFrame == nullptr || pFrame->GetSafeHwnd() == NULL)
        return FALSE;
    // Stored before the toolbar exists and before the frame moves, so the profile holds the
    // ordinary layout. When the toolbar then cannot be made, the members are still untouched and
    // the frame stays as it was.
    const BOOL bStored = StoreUnderProfile(lpszProfile);
    CVrxPToolBar* pBar = new CVrxPToolBar;
    if (!pBar->CreateWithDefaultStyle(pFrame, CVrxPFrameHelper::userToolbarStyle, nToolbarId))
    {
        delete pBar;
        return FALSE;
    }
    profile = bStored ? lpszProfile : "";
    CRect rectFrame;
    pFrame->GetWindowRect(&rectFrame);
    savedFrameRect = rectFrame;

    // The non-client area lies outside the monitor, so the client area
    // covers it.
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfo(::MonitorFromWindow(pFrame->GetSafeHwnd(), MONITOR_DEFAULTTONEAREST), &monitor);
    CRect rectClient;
    pFrame->GetClientRect(&rectClient);
    pFrame->ClientToScreen(&rectClient);
    CRect rectFull(monitor.rcMonitor);
    // Each side moves out by the border on that side. With a frame at (100,100)-(900,700), its
    // client area at (108,131)-(892,692) and a monitor of (0,0)-(1920,1080), the result is
    // (-8,-31)-(1928,1088).
    rectFull.left -= rectClient.left - rectFrame.left;
    rectFull.top -= rectClient.top - rectFrame.top;
    rectFull.right += rectFrame.right - rectClient.right;
    rectFull.bottom += rectFrame.bottom - rectClient.bottom;
    fullScreenRect = rectFull;
    // FullScreenLimits answers once this is set, with the rectangle stored just above. Both
    // therefore come before the SetWindowPos below, which asks for a window larger than the
    // monitor.
    active = TRUE;
    toolbarResourceId = static_cast<int>(nToolbarId);

    toolbar = pBar;
    pBar->InsertButtonCopy(CVrxPToolbarButton(nLeaveCommand, -1, "Close Full Screen"));
    pBar->SetBarStyle(pBar->GetBarStyle() | CVrxPFrameHelper::userToolbarBarStyle);
    pBar->AllowDocking(CBRS_ALIGN_ANY);
    if (helper->barManager != nullptr)
    {
        helper->barManager->AddBar(pBar);
        // Docked first, and floated further down once the frame has its full size; the floating
        // rectangle takes its size from the bar as it stands then.
        helper->barManager->DockControlBar(pBar, 0, nullptr);
    }
    pFrame->SetWindowPos(nullptr, rectFull.left, rectFull.top, rectFull.Width(), rectFull.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rectBar;
    pBar->GetWindowRect(&rectBar);
    // The toolbar floats 40 pixels in from the monitor's top left corner: on a monitor that starts
    // at (1920,0) it goes to (1960,40).
    pBar->FloatBar(CRect(CPoint(monitor.rcMonitor.left + 40, monitor.rcMonitor.top + 40), rectBar.Size()),
                   CVrxPControlBar::dockByWindowMenu, TRUE);
    pFrame->RecalcLayout();
    return TRUE;
}

void CVrxPFullScreenState::LeaveFullScreen(CFrameWnd* pFrame)
{
    // The id is -1 until EnterFullScreen has made its toolbar, so leaving without having entered,
    // or leaving twice, does nothing.
    if (toolbarResourceId == -1)
        return;
    // The bar manager drops the toolbar while the object still exists; DestroyToolbar deletes it
    // next.
    if (helper->barManager != nullptr && toolbar != nullptr)
        helper->barManager->RemoveBarFromList(toolbar);
    DestroyToolbar();
    // Cleared before the frame shrinks, so that FullScreenLimits no longer imposes the full-screen
    // size on it.
    active = FALSE;
    toolbarResourceId = -1;
    const CRect rectSaved(savedFrameRect);
    pFrame->SetWindowPos(nullptr, rectSaved.left, rectSaved.top, rectSaved.Width(), rectSaved.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE);

    // Painting is off while the bars move one by one. The RedrawWindow after it is turned on again
    // paints the frame and its children in one go.
    pFrame->SendMessage(WM_SETREDRAW, FALSE);
    if (CVrxPWorkspace* pWorkspace = VrxPWorkspaceInstance())
    {
        pWorkspace->recreateUserToolbars = FALSE;
        RestoreFromProfile(*pWorkspace, pFrame);
    }
    pFrame->SendMessage(WM_SETREDRAW, TRUE);
    pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);

    CVrxPMenuBar* pMenuBar = helper->menuBar;
    if (!showMenu && pMenuBar != nullptr && pMenuBar->GetSafeHwnd() != NULL)
    {
        pMenuBar->SetBarShown(TRUE, FALSE, FALSE);
        if (pMenuBar->FindMiniFrameParent() != nullptr)
            pMenuBar->SetFocus();
    }
    // A ribbon in the caption's place lays the caption out again for the
    // frame's own size.
    if (CVrxPVisualManager::GetCaptionRibbonBar(pFrame) != nullptr && VrxM_CHANGEVISUALMANAGER != 0)
        pFrame->SendMessage(VrxM_CHANGEVISUALMANAGER);
}

BOOL CVrxPFullScreenState::StoreUnderProfile(LPCTSTR lpszProfile)
{
    CVrxPWorkspace* pWorkspace = VrxPWorkspaceInstance();
    // FALSE here leaves the profile name empty in EnterFullScreen, and RestoreFromProfile then
    // returns at once.
    if (pWorkspace == nullptr || lpszProfile == nullptr || *lpszProfile == '\0')
        return FALSE;
    // The guard is destroyed after StoreAll has returned, so the settings come back whether or not
    // the storing worked.
    const KeptWorkspaceSettings kept(*pWorkspace);
    return pWorkspace->StoreAll(lpszProfile, helper);
}

void CVrxPFullScreenState::RestoreFromProfile(CVrxPWorkspace& workspace, CFrameWnd* pFrame)
{
    if (profile.IsEmpty())
        return;
    const KeptWorkspaceSettings kept(workspace);
    // The profile first takes what else the user changed meanwhile (keys,
    // menus, options), so that only the bars go back to where they were.
    if (!workspace.StoreAll(profile, nullptr))
        return;
    // The frame is back on its rectangle already.
    workspace.applyPlacement = FALSE;
    if (helper->barManager != nullptr)
        DockFloatingToolbars(*helper->barManager, pFrame);
    if (pFrame->IsKindOf(RUNTIME_CLASS(CVrxPMDIFrameWnd)))
        workspace.RestoreFrameState(static_cast<CVrxPMDIFrameWnd*>(pFrame), profile);
    else if (pFrame->IsKindOf(RUNTIME_CLASS(CVrxPFrameWnd)))
        workspace.RestoreSdiFrameState(static_cast<CVrxPFrameWnd*>(pFrame), profile);
}

BOOL CVrxPFullScreenState::FullScreenLimits(MINMAXINFO* pInfo) const
{
    if (!active)
        return FALSE;
    const CRect rectFull(fullScreenRect);
    // For the rectangle (-8,-31)-(1928,1088) both limits are 1936 by 1119. The maximised position
    // in the structure is left as it came.
    pInfo->ptMaxSize = CPoint(rectFull.Width(), rectFull.Height());
    pInfo->ptMaxTrackSize = pInfo->ptMaxSize;
    return TRUE;
}
