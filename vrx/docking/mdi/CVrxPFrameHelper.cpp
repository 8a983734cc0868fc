/*
 * Ties a frame window to the workspace, the bar manager and the menu or ribbon bar that stand in
 * for its native menu. Placement is written to the workspace when the frame closes and is read
 * back into the create structure before the window exists. Docking calls go to the bar manager
 * under the frame's resource id and have no effect while no manager is set. Size messages update
 * two state flags, and the returned value tells the frame how to lay out. The list of frames is
 * shared by the whole program, while the other state belongs to one helper.
 */
#include "docking/mdi/CVrxPFrameHelper.h"

#include "app/CWinApp.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/mdi/VrxPFitPlacement.h"
#include "foundation/CVrxPWorkspace.h"
#include "frames/CFrameWnd.h"
#include "frames/CView.h"
#include "ole/COleDocument.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "strings/CRect.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPToolBar.h"

#include <vector>

BOOL VrxPLoadingState = FALSE;
CFrameWnd* VrxPTopLevelFrameOverride = nullptr;

namespace
{
CPtrList& FrameList()
{
    // Built on the first call, so a frame can register however early it is created.
    static CPtrList frames;
    return frames;
}

POSITION FindFrame(HWND hWnd)
{
    CPtrList& frames = FrameList();
    for (POSITION pos = frames.GetHeadPosition(); pos != NULL;)
    {
        // GetNext moves pos on before the handle is compared, so the matching position has to be
        // kept beforehand. Comparing handles rather than pointers makes two objects for one window
        // count as the same entry.
        POSITION current = pos;
        if (static_cast<CWnd*>(frames.GetNext(pos))->GetSafeHwnd() == hWnd)
            return current;
    }
    return NULL;
}
} // namespace

CVrxPFrameHelper::CVrxPFrameHelper(CFrameWnd* pFrame)
    : userToolbarFirstId(noUserToolbarId), userToolbarLastId(noUserToolbarId), menuBar(nullptr), defaultMenu(NULL),
      frameWindow(pFrame), barManager(nullptr), resourceId(0), userToolbarClass(RUNTIME_CLASS(CVrxPToolBar)),
      barListItem(0), barListToolbarsOnly(FALSE), dockingStateEnabled(TRUE), fullScreen(this)
{
}

CVrxPFrameHelper::~CVrxPFrameHelper()
{
    // RemoveAll frees only the list nodes; the toolbar objects are not deleted here.
    userToolbars.RemoveAll();
    tearOffBars.RemoveAll();
}

void CVrxPFrameHelper::RegisterFrame(CWnd* pFrame)
{
    if (pFrame != nullptr && FindFrame(pFrame->GetSafeHwnd()) == NULL)
        FrameList().AddTail(pFrame);
}

void CVrxPFrameHelper::UnregisterFrame(CWnd* pFrame)
{
    if (pFrame == nullptr)
        return;
    if (POSITION pos = FindFrame(pFrame->GetSafeHwnd()))
        FrameList().RemoveAt(pos);
}

const CPtrList& CVrxPFrameHelper::AllFrames()
{
    return FrameList();
}

void CVrxPFrameHelper::StoreFramePlacement()
{
    CVrxPWorkspace* pWorkspace = VrxPWorkspaceInstance();
    if (frameWindow == nullptr || frameWindow->GetSafeHwnd() == NULL || pWorkspace == nullptr)
        return;
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    if (!GetWindowPlacement(frameWindow->GetSafeHwnd(), &placement))
        return;
    // A frame closed while minimised is stored as normal, so it does not come back minimised.
    const UINT nShowCmd = placement.showCmd == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    CRect workArea;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
    CRect normal(placement.rcNormalPosition);
    // GetWindowPlacement reports workspace coordinates, which start at the work area's corner.
    // With a taskbar 40 pixels high along the top, a reported top of 100 becomes 140 on the
    // screen.
    normal.OffsetRect(workArea.left, workArea.top);
    pWorkspace->WritePlacement(normal, placement.flags, nShowCmd);
}

void CVrxPFrameHelper::ApplyStoredPlacement(CREATESTRUCT& cs)
{
    CVrxPWorkspace* pWorkspace = VrxPWorkspaceInstance();
    CRect stored;
    UINT nFlags = 0;
    UINT nShowCmd = SW_SHOWNORMAL;
    // Each early return leaves the create structure untouched, so the window keeps the position
    // its creator chose.
    if (pWorkspace == nullptr || cs.hInstance == NULL || !pWorkspace->ReadPlacement(stored, nFlags, nShowCmd))
        return;
    nShowCmd = nShowCmd == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    // The stored state holds even where the stored rectangle does not.
    if (CWinApp* pApp = AfxGetApp())
    {
        // A minimised or maximised start requested for the program outranks the stored state; any
        // other show command is replaced by it.
        const int nStarted = pApp->m_nCmdShow;
        if (nStarted != SW_SHOWMINIMIZED && nStarted != SW_SHOWMAXIMIZED && nStarted != SW_MINIMIZE &&
            nStarted != SW_SHOWMINNOACTIVE)
            pApp->m_nCmdShow = static_cast<int>(nShowCmd);
    }
    CRect workArea;
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    // If the monitor that held the stored corner is gone, the nearest one supplies the work area.
    // The primary monitor's work area is used only when the query fails.
    if (::GetMonitorInfo(::MonitorFromPoint(stored.TopLeft(), MONITOR_DEFAULTTONEAREST), &monitor))
        workArea = monitor.rcWork;
    else
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
    CRect fitted;
    const BOOL bFits = VrxPFitPlacement(stored, workArea, fitted);
    // A maximised frame takes the work area as its rectangle, so a stored rectangle that does not
    // fit rules out only a normal placement.
    if (!bFits && nShowCmd != SW_SHOWMAXIMIZED)
        return;
    const CRect target = nShowCmd == SW_SHOWMAXIMIZED ? workArea : fitted;
    cs.x = target.left;
    cs.y = target.top;
    cs.cx = target.Width();
    cs.cy = target.Height();
}

void CVrxPFrameHelper::RestoreStateAfterLoad()
{
    if (CVrxPWorkspace* pWorkspace = VrxPWorkspaceInstance())
        pWorkspace->RestoreAll(nullptr, this);
}

void CVrxPFrameHelper::ReadLargeIconsOption()
{
    if (CVrxPWorkspace* pWorkspace = VrxPWorkspaceInstance())
        CVrxPToolBar::ReadLargeIconsOption(pWorkspace->BuildSectionPath());
}

BOOL CVrxPFrameHelper::IsPrintPreviewActive() const
{
    return barManager != nullptr && barManager->IsPrintPreview();
}

void CVrxPFrameHelper::OnFrameClosing()
{
    // What is stored is the user's own placement and bars.
    if (fullScreen.IsActive() && frameWindow != nullptr)
        fullScreen.LeaveFullScreen(frameWindow);
    CVrxPWorkspace* pWorkspace = VrxPWorkspaceInstance();
    if (pWorkspace == nullptr)
        return;
    pWorkspace->SaveOnFrameClose(this);
    StoreFramePlacement();
}

CVrxPFrameHelper::SizeLayout CVrxPFrameHelper::NoteFrameSize(UINT nType)
{
    m_bMinimized = nType == SIZE_MINIMIZED;
    if (barManager != nullptr)
        barManager->ShowFloatingFrames(!m_bMinimized);
    // Plain resizing ends here. From normal, SIZE_MAXIMIZED gives sizeRelayout and sets the flag;
    // the next SIZE_RESTORED gives sizeRelayout again and clears it; a further SIZE_RESTORED then
    // gives sizeArrangeBars.
    if (!m_bMinimized && nType != SIZE_MAXIMIZED && !m_bWasMaximized)
        return sizeArrangeBars;
    // Leaving the maximised state lays out once the window has its restored
    // size.
    const BOOL bRelayout = nType == SIZE_MAXIMIZED || (nType == SIZE_RESTORED && m_bWasMaximized);
    // Must follow the computation of bRelayout, which needs the previous value. Minimising clears
    // the flag too.
    m_bWasMaximized = nType == SIZE_MAXIMIZED;
    return bRelayout ? sizeRelayout : sizeFrameOnly;
}

void CVrxPFrameHelper::OnFrameDestroying(HWND hKeep)
{
    if (frameWindow == nullptr || frameWindow->GetSafeHwnd() == NULL)
        return;
    if (frameWindow->m_hAccelTable != NULL)
    {
        ::DestroyAcceleratorTable(frameWindow->m_hAccelTable);
        // Cleared so that nothing can translate keys through the destroyed table.
        frameWindow->m_hAccelTable = NULL;
    }
    // Destroying one child may take others with it, so each is looked at
    // again when its turn comes.
    const HWND hFrame = frameWindow->GetSafeHwnd();
    // The handles are gathered first because GW_HWNDNEXT cannot continue from a window already
    // destroyed.
    std::vector<HWND> children;
    for (HWND hChild = ::GetWindow(hFrame, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        if (hChild != hKeep)
            children.push_back(hChild);
    for (HWND hChild : children)
        if (::IsWindow(hChild) && ::GetParent(hChild) == hFrame)
            ::DestroyWindow(hChild);
}

BOOL CVrxPFrameHelper::StoreDockingState(LPCTSTR lpszProfile)
{
    return barManager != nullptr && barManager->SaveState(lpszProfile, static_cast<int>(resourceId));
}

void CVrxPFrameHelper::RestoreDockingState(LPCTSTR lpszProfile)
{
    // dockingStateEnabled holds back only the loading; StoreDockingState does not consult it.
    if (barManager != nullptr && dockingStateEnabled)
        barManager->LoadState(lpszProfile, static_cast<int>(resourceId));
}

// The framework's own bars follow the dock state; the library's panes
// follow what the bar manager loaded.
void CVrxPFrameHelper::ApplyDockingState(CDockState&)
{
    if (barManager != nullptr)
        barManager->ApplyState();
}

void CVrxPFrameHelper::TakeOverFrameMenu(CVrxPMenuBar* pMenuBar)
{
    // pMenuBar must not be null. The menu is read and copied into the bar before it is detached,
    // since GetMenu would return nothing afterwards. SetMenu does not destroy the menu it
    // replaces, so defaultMenu stays usable, but the window no longer frees it when it is
    // destroyed.
    menuBar = pMenuBar;
    HWND hFrame = frameWindow != nullptr ? frameWindow->GetSafeHwnd() : NULL;
    defaultMenu = hFrame != NULL ? ::GetMenu(hFrame) : NULL;
    menuBar->OnDefaultMenuLoaded(defaultMenu);
    menuBar->BuildFromMenu(defaultMenu, TRUE, FALSE);
    if (hFrame != NULL)
        ::SetMenu(hFrame, NULL);
    menuBar->SetDefaultMenuId(resourceId);
}

void CVrxPFrameHelper::NoteRegisteredBar(CWnd* pBar)
{
    CVrxPRibbonBar* pRibbonBar = dynamic_cast<CVrxPRibbonBar*>(pBar);
    // Only the handle is kept, and a later ribbon in caption mode replaces an earlier one.
    if (pRibbonBar != nullptr && pRibbonBar->IsCaptionMode())
        m_hRibbonBar = pRibbonBar->GetSafeHwnd();
}

CVrxPRibbonBar* CVrxPFrameHelper::RibbonBar() const
{
    // The handle is looked up on each call: a destroyed ribbon gives null, and the cast rejects a
    // window of another class that has received the same handle value.
    return dynamic_cast<CVrxPRibbonBar*>(CWnd::FromHandlePermanent(m_hRibbonBar));
}

CVrxPRibbonBar* CVrxPFrameHelper::VisibleRibbonBar() const
{
    CVrxPRibbonBar* pRibbonBar = RibbonBar();
    return pRibbonBar != nullptr && pRibbonBar->IsWindowVisible() ? pRibbonBar : nullptr;
}

void CVrxPFrameHelper::ReleaseWindowMenu(HMENU hInPlaceMenu)
{
    const BOOL bMenuBar = menuBar != nullptr && menuBar->GetSafeHwnd() != NULL && menuBar->IsWindowVisible();
    // With neither bar showing, the window's menu stays as it is, since nothing else would display
    // it.
    if ((bMenuBar || VisibleRibbonBar() != nullptr) && frameWindow != nullptr && frameWindow->GetSafeHwnd() != NULL)
        SetWindowMenu(frameWindow->GetSafeHwnd(), hInPlaceMenu);
}

// The window system lays the whole frame out again at every menu set, the
// same menu included: every child activated would move the frame twice.
void CVrxPFrameHelper::SetWindowMenu(HWND hFrame, HMENU hMenu)
{
    if (::GetMenu(hFrame) != hMenu)
        ::SetMenu(hFrame, hMenu);
}

COleClientItem* CVrxPFrameHelper::InPlaceItemIn(CFrameWnd* pFrame)
{
    CView* pView = pFrame != nullptr ? pFrame->GetActiveView() : nullptr;
    auto* pDocument = pView != nullptr ? dynamic_cast<COleDocument*>(pView->GetDocument()) : nullptr;
    return pDocument != nullptr ? pDocument->GetInPlaceActiveItem(pView) : nullptr;
}
