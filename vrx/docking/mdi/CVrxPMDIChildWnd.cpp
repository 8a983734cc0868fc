/*
 * Runs an MDI child that carries docked bars of its own and is shown by a tab in the frame's
 * client area. Creation binds the helper and bar manager, finds the library's MDI frame and,
 * without a system menu, stretches the child over the MDI client. WindowProc offers each message
 * to HandleNonClient, then passes activation, title, icon and style changes on to the client
 * area's tabs and the saved normal rectangle. Sizing ends in a layout of bars and document. Once
 * m_bClosing is set, sizing and tab updates do nothing, and m_pMDIFrame may be null throughout, so
 * its users test it.
 */
#include "docking/mdi/CVrxPMDIChildWnd.h"

#include "app/CWinThread.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/ole/VrxPOleFrames.h"
#include "foundation/VrxPMessages.h"
#include "frames/CDocument.h"
#include "panes/CVrxPBaseTabWnd.h"
#include "toolbars/CVrxPPopupMenu.h"

#include <vector>

IMPLEMENT_DYNCREATE(CVrxPMDIChildWnd, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CVrxPMDIChildWnd, CMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_SIZING()
    ON_WM_GETMINMAXINFO()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace
{
// Shared by every child: activating one child may activate another.
BOOL s_bInMDIActivate = FALSE;
} // namespace

// Bases are built before members, so CVrxPDockingFrameSlots is handed m_barManager while that is
// still unconstructed; its constructor must not use it.
CVrxPMDIChildWnd::CVrxPMDIChildWnd()
    : CVrxPDockingFrameSlots(m_barManager), m_pTabWnd(nullptr), m_helper(this), m_pMDIFrame(nullptr),
      m_bClosing(FALSE), m_bWasMaximized(FALSE), m_bMinimized(FALSE), m_rectNormal(0, 0, 0, 0), m_bActive(FALSE),
      m_pHostedBar(nullptr), m_caption(this)
{
}

BOOL CVrxPMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Helper and bar manager get their frame before the window exists, because OnCreate already
    // switches the manager's layout on and covers the client.
    m_helper.frameWindow = this;
    m_helper.barManager = &m_barManager;
    m_barManager.Create(this);
    return CMDIChildWnd::PreCreateWindow(cs);
}

int CVrxPMDIChildWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The child's parent is the MDI client window and the parent of that is the frame. Only a
    // frame already in the permanent handle map and of the library's class is found; otherwise the
    // pointer stays null.
    m_pMDIFrame = dynamic_cast<CVrxPMDIFrameWnd*>(CWnd::FromHandlePermanent(::GetParent(::GetParent(m_hWnd))));
    m_caption.createdWithBorder = (lpCreateStruct->style & WS_BORDER) != 0;
    m_barManager.EnableLayout(TRUE);
    if ((GetStyle() & WS_SYSMENU) == 0)
    {
        // The rectangle asked for is kept before the child is stretched, so that
        // OnSystemMenuChanged can put the child back there if it gains WS_SYSMENU later.
        m_rectNormal.SetRect(lpCreateStruct->x, lpCreateStruct->y, lpCreateStruct->x + lpCreateStruct->cx,
                             lpCreateStruct->y + lpCreateStruct->cy);
        CoverMDIClient();
    }
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    EndFramePreview();
    CVrxPFrameHelper::RegisterFrame(this);
    // The look is applied once creation is complete.
    if (VrxM_CHANGEVISUALMANAGER != 0)
        PostMessage(VrxM_CHANGEVISUALMANAGER);
    return 0;
}

void CVrxPMDIChildWnd::EndFramePreview()
{
    // SendMessage returns only after the frame has handled the close, so the caller goes on with
    // the preview already dealt with.
    if (m_pMDIFrame != nullptr && m_pMDIFrame->GetFrameHelper().IsPrintPreviewActive())
        m_pMDIFrame->SendMessage(WM_CLOSE);
}

void CVrxPMDIChildWnd::OnDestroy()
{
    EndFramePreview();
    // A child destroyed in its own preview leaves the frame nothing to close.
    auto* pMain = dynamic_cast<CVrxPMDIFrameWnd*>(AfxGetMainWnd());
    if (pMain != nullptr && pMain->PreviewingChild() == this)
        pMain->SetPreviewingChild(nullptr);
    // The hosted pane must leave before DestroyOwnWindows, which destroys whatever is still a
    // child of this window. ReleaseHostedBar moves the pane to the MDI frame, and the parent test
    // there then passes it by.
    ReleaseHostedBar();
    CVrxPFrameHelper::UnregisterFrame(this);
    // Nothing the going windows ask for lays the child out again.
    m_barManager.EnableLayout(FALSE);
    DestroyOwnWindows();
    m_pTabWnd = nullptr;
    CMDIChildWnd::OnDestroy();
}

void CVrxPMDIChildWnd::DestroyOwnWindows()
{
    // Handles are gathered first because destroying a mini frame can change the list being walked.
    // The handle is tested again before use, as one window's destruction may take another with it.
    std::vector<HWND> miniFrames;
    const CObList& frames = m_barManager.GetMiniFrames();
    for (POSITION pos = frames.GetHeadPosition(); pos != NULL;)
        miniFrames.push_back(static_cast<CWnd*>(frames.GetNext(pos))->GetSafeHwnd());
    for (const HWND hMiniFrame : miniFrames)
    {
        if (::IsWindow(hMiniFrame))
            ::DestroyWindow(hMiniFrame);
    }
    // The same holds for the sibling chain: GW_HWNDNEXT of a destroyed window leads nowhere. The
    // parent is checked too, so a window that moved elsewhere in the meantime survives.
    std::vector<HWND> children;
    for (HWND hChild = ::GetTopWindow(m_hWnd); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        children.push_back(hChild);
    for (const HWND hChild : children)
    {
        if (::IsWindow(hChild) && ::GetParent(hChild) == m_hWnd)
            ::DestroyWindow(hChild);
    }
}

void CVrxPMDIChildWnd::OnSize(UINT nType, int cx, int cy)
{
    // The client area's destruction of the child resizes nothing.
    if (m_bClosing)
        return;
    m_bMinimized = nType == SIZE_MINIMIZED;
    // m_bWasMaximized still holds the state from the previous call here. Going from maximised to
    // restored, nType is SIZE_RESTORED and the flag TRUE, so this branch lays out once and then
    // clears the flag; the next restored size takes the branch below. Minimising runs no layout.
    if (m_bMinimized || nType == SIZE_MAXIMIZED || m_bWasMaximized)
    {
        CMDIChildWnd::OnSize(nType, cx, cy);
        if (nType == SIZE_MAXIMIZED || (nType == SIZE_RESTORED && m_bWasMaximized))
            RecalcLayout(TRUE);
        if (nType == SIZE_RESTORED && m_bWasMaximized)
            RestoreInPlaceHostFrame();
        m_bWasMaximized = nType == SIZE_MAXIMIZED;
    }
    else
    {
        // The framework's layout pass leaves the bars to the one that follows.
        m_barManager.SetSizing(TRUE);
        CMDIChildWnd::OnSize(nType, cx, cy);
        ArrangeDockedBars(NULL);
        m_barManager.SetSizing(FALSE);
    }
    // Maximised, restored or minimised: the menu bar follows.
    if (m_pMDIFrame != nullptr)
        m_pMDIFrame->UpdateMenuBarChildButtons();
    m_caption.LayoutCaptionButtons();
}

void CVrxPMDIChildWnd::OnSizing(UINT nSide, LPRECT lpRect)
{
    CMDIChildWnd::OnSizing(nSide, lpRect);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CRect rectProposed(*lpRect);
    // A rectangle that only moves has the same size and needs no layout: 400 by 300 at another
    // place is skipped, while 410 by 300 arranges the bars.
    if (rectProposed.Size() != rectWindow.Size())
        ArrangeDockedBars(NULL);
}

// Full screen without tabs: the child may grow over the whole screen with
// its frame.
void CVrxPMDIChildWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    if (m_pMDIFrame != nullptr && !m_pMDIFrame->GetClientArea().AreMDITabsOn() &&
        !m_pMDIFrame->GetClientArea().AreTabGroupsOn() &&
        m_pMDIFrame->GetFrameHelper().fullScreen.FullScreenLimits(lpMMI))
        return;
    CMDIChildWnd::OnGetMinMaxInfo(lpMMI);
}

// The view paints everything.
BOOL CVrxPMDIChildWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

BOOL CVrxPMDIChildWnd::PreTranslateMessage(MSG* pMsg)
{
    // FALSE skips accelerator translation, and the key goes on to normal dispatch while a popup
    // menu is active.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_SYSDEADCHAR && m_pMDIFrame != nullptr &&
        CVrxPPopupMenu::ActivePopup() != nullptr)
        return FALSE;
    // The tab window holds the capture while a tab is dragged. The cancel is posted, and Escape
    // still passes through the framework's translation.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && m_pTabWnd != nullptr &&
        m_pTabWnd->GetSafeHwnd() != NULL && ::GetCapture() == m_pTabWnd->GetSafeHwnd())
        m_pTabWnd->PostMessage(WM_CANCELMODE);
    return CMDIChildWnd::PreTranslateMessage(pMsg);
}

void CVrxPMDIChildWnd::OnMDIActivateChild(WPARAM wParam, LPARAM lParam)
{
    // Both the child losing activation and the one gaining it receive this message; lParam names
    // the one gaining it. So the same line sets the flag in one and clears it in the other.
    m_bActive = reinterpret_cast<HWND>(lParam) == m_hWnd;
    m_barManager.ShowFloatingFrames(m_bActive);
    // An activation nested in another only updates the flag and the floating frames. Without this
    // stop, ActivateChild below could start the whole exchange over again.
    if (s_bInMDIActivate)
        return;
    s_bInMDIActivate = TRUE;
    CMDIChildWnd::WindowProc(WM_MDIACTIVATE, wParam, lParam);
    if (m_bActive && m_pMDIFrame != nullptr)
    {
        m_pMDIFrame->GetClientArea().ActivateChild(m_hWnd);
        m_pMDIFrame->UpdateMenuBarChildButtons();
    }
    s_bInMDIActivate = FALSE;
    // An object active in place sizes its bars by the frame's layout, which
    // the change of child did not run.
    CVrxPFrameBarManager* pFrameBars = m_pMDIFrame != nullptr ? &m_pMDIFrame->GetBarManager() : nullptr;
    if (m_bActive && pFrameBars != nullptr &&
        (HostsInPlaceItem(pFrameBars->GetOwnerFrame()) || HostsInPlaceItem(m_barManager.GetOwnerFrame())))
        CVrxPDockingUtils::ForceFrameRecalc(pFrameBars, TRUE);
}

// A child that hosts an object active in place gets its whole frame back
// when restored, unless the client area's tabs stand for its caption.
void CVrxPMDIChildWnd::RestoreInPlaceHostFrame()
{
    if (!HostsInPlaceItem(this))
        return;
    if (m_pMDIFrame != nullptr &&
        (m_pMDIFrame->GetClientArea().AreMDITabsOn() || m_pMDIFrame->GetClientArea().AreTabGroupsOn()))
        return;
    // The style change raises WM_STYLECHANGED, so if WS_SYSMENU was absent, OnSystemMenuChanged
    // runs within this call.
    ModifyStyle(0, WS_OVERLAPPEDWINDOW);
}

void CVrxPMDIChildWnd::CoverMDIClient()
{
    // With tab groups on, the client area places the children, so the child must not stretch
    // itself.
    if (m_pMDIFrame == nullptr || m_pMDIFrame->GetClientArea().AreTabGroupsOn())
        return;
    CWnd* pClient = GetParent();
    CRect rectClient;
    pClient->GetClientRect(&rectClient);
    if (rectClient.IsRectEmpty())
        return;
    // Redrawing of the client is off while the child moves, to avoid showing steps in between.
    // Nothing may return between the two messages, or the client would stay unpainted.
    pClient->SendMessage(WM_SETREDRAW, FALSE);
    CVrxPMainClientAreaWnd::CoverClientArea(this, rectClient, SWP_NOZORDER | SWP_NOACTIVATE);
    pClient->SendMessage(WM_SETREDRAW, TRUE);
}

void CVrxPMDIChildWnd::ActivateFrame(int nCmdShow)
{
    // Tab groups are tested first: a child in one is shown normal even without a system menu,
    // whatever the caller asked for.
    if (m_pMDIFrame != nullptr && m_pMDIFrame->GetClientArea().AreTabGroupsOn())
        nCmdShow = SW_SHOWNORMAL;
    else if ((GetStyle() & WS_SYSMENU) == 0)
        nCmdShow = SW_MAXIMIZE;
    CMDIChildWnd::ActivateFrame(nCmdShow);
}

void CVrxPMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CMDIChildWnd::OnUpdateFrameTitle(bAddToTitle);
    UpdateClientTabs(FALSE);
}

void CVrxPMDIChildWnd::TabLabel(CString& label) const
{
    GetWindowText(label);
}

HICON CVrxPMDIChildWnd::TabIcon() const
{
    // The icon belongs to the window or its class, so the caller must not destroy it. NULL comes
    // back when neither has one.
    HICON hIcon = reinterpret_cast<HICON>(::SendMessage(m_hWnd, WM_GETICON, ICON_SMALL, 0));
    if (hIcon == NULL)
        hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(m_hWnd, GCLP_HICONSM));
    return hIcon;
}

void CVrxPMDIChildWnd::UpdateClientTabs(BOOL bEnsureVisible)
{
    if (m_pMDIFrame != nullptr && !m_bClosing)
        m_pMDIFrame->GetClientArea().UpdateTabs(bEnsureVisible);
}

void CVrxPMDIChildWnd::OnSystemMenuChanged(DWORD dwOldStyle, DWORD dwNewStyle)
{
    CWnd* pClient = GetParent();
    if (dwNewStyle & WS_SYSMENU)
    {
        // In tab groups the client area owns the children's frames and places.
        if (m_pMDIFrame == nullptr || m_pMDIFrame->GetClientArea().AreTabGroupsOn())
            return;
        // The client edge returns before the child is placed. An empty m_rectNormal means no
        // earlier place is known, and the child stays where it is.
        pClient->ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
        if (!m_rectNormal.IsRectEmpty())
            SetWindowPos(nullptr, m_rectNormal.left, m_rectNormal.top, m_rectNormal.Width(), m_rectNormal.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    // A minimised or maximised child does not stand at its normal place, so the rectangle kept
    // earlier is left as it is.
    if ((dwOldStyle & (WS_MINIMIZE | WS_MAXIMIZE)) == 0)
    {
        // The window rectangle is in screen coordinates, but SetWindowPos on a child takes the
        // parent's. With the client's origin at (100, 80), a child at (130, 120) is kept as (30,
        // 40).
        GetWindowRect(&m_rectNormal);
        pClient->ScreenToClient(&m_rectNormal);
    }
    // The edge must go first: CoverMDIClient reads the client rectangle, which grows when the edge
    // disappears.
    pClient->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    CoverMDIClient();
}

LRESULT CVrxPMDIChildWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT nNonClientResult = 0;
    if (HandleNonClient(message, wParam, lParam, nNonClientResult))
        return nNonClientResult;
    switch (message)
    {
    case WM_MDIACTIVATE:
        // OnMDIActivateChild calls the framework's handler itself, so the message must not reach
        // it a second time from here.
        OnMDIActivateChild(wParam, lParam);
        return 0;
    case WM_IDLEUPDATECMDUI:
        // The framework's handling does the frame's delayed work.
        m_barManager.SendMessageToMiniFrames(WM_IDLEUPDATECMDUI, wParam, lParam);
        break;
    case WM_SETTEXT:
    {
        // The framework stores the new text first, since TabLabel reads it back from the window
        // when the tabs are updated.
        const LRESULT lResult = CMDIChildWnd::WindowProc(message, wParam, lParam);
        UpdateClientTabs(TRUE);
        // Windows repaints only a caption of its own.
        if (LookDrawsNonClient())
            m_caption.OnTitleChanged();
        return lResult;
    }
    case WM_SETICON:
    {
        const LRESULT lResult = CMDIChildWnd::WindowProc(message, wParam, lParam);
        UpdateClientTabs(FALSE);
        return lResult;
    }
    case WM_SHOWWINDOW:
        // Shown again: the tab comes back once the window is visible.
        if (m_pMDIFrame != nullptr && !m_bClosing)
            GetParent()->PostMessage(CVrxPMainClientAreaWnd::updateTabsMessage);
        break;
    case WM_STYLECHANGED:
    {
        const LRESULT lResult = CMDIChildWnd::WindowProc(message, wParam, lParam);
        const STYLESTRUCT* pStyles = reinterpret_cast<const STYLESTRUCT*>(lParam);
        // The exclusive or leaves just the bits that changed, so a style change that leaves
        // WS_SYSMENU alone does nothing here. Extended style changes come with another wParam and
        // are passed over.
        if (wParam == static_cast<WPARAM>(GWL_STYLE) && ((pStyles->styleOld ^ pStyles->styleNew) & WS_SYSMENU) != 0)
            OnSystemMenuChanged(pStyles->styleOld, pStyles->styleNew);
        return lResult;
    }
    default:
        break;
    }
    return CMDIChildWnd::WindowProc(message, wParam, lParam);
}

CString CVrxPMDIChildWnd::DocumentName(CObject**)
{
    // No active document, or one never saved, gives an empty name. The object pointer is left
    // untouched, so a caller must set it to null beforehand.
    CDocument* pDocument = GetActiveDocument();
    return pDocument != nullptr ? pDocument->GetPathName() : CString();
}
