#include "docking/CVrxPMiniFrameWnd.h"

#include "docking/CVrxPControlBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/mdi/CVrxPFrameSlots.h"
#include "foundation/VrxPMakeWindowClass.h"
#include "foundation/VrxPMessages.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolBar.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVrxPMiniFrameWnd, CWnd)

namespace
{
// Posted by StartMoveDrag: the preview is drawn again once the window that
// began the drag is done with the mouse message.
const UINT kRedrawTakenOverPreview = ::RegisterWindowMessage("VrxPMiniFrameRedrawTakenOverPreview");
} // namespace

BEGIN_MESSAGE_MAP(CVrxPMiniFrameWnd, CWnd)
    ON_WM_NCCREATE()
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_WM_TIMER()
    ON_WM_NCCALCSIZE()
    ON_WM_NCHITTEST()
    ON_WM_NCPAINT()
    ON_WM_NCACTIVATE()
    ON_WM_SETCURSOR()
    ON_WM_GETMINMAXINFO()
    ON_WM_SIZING()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_ERASEBKGND()
    ON_WM_NCMOUSEMOVE()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONUP()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CANCELMODE()
    ON_WM_CAPTURECHANGED()
    ON_WM_CHAR()
    ON_WM_SETTINGCHANGE()
    ON_WM_SETFOCUS()
    ON_WM_MOUSEACTIVATE()
    ON_WM_EXITSIZEMOVE()
    ON_WM_MOVING()
    ON_MESSAGE(WM_FLOATSTATUS, OnFloatStatus)
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_REGISTERED_MESSAGE(VrxM_UPDATETOOLTIPS, OnUpdateToolTips)
    ON_REGISTERED_MESSAGE(VrxPMSG_CHECKEMPTYMINIFRAME, OnCheckEmptyMiniFrame)
    ON_REGISTERED_MESSAGE(kRedrawTakenOverPreview, OnRedrawTakenOverPreview)
END_MESSAGE_MAP()

namespace
{
const UINT_PTR kMoveNotifyTimer = 4;
const UINT_PTR kRollUpTimer = 5;
} // namespace

CVrxPMiniFrameWnd::CVrxPMiniFrameWnd() : ownerFrame(NULL), m_pPane(nullptr), m_rectRecent(0, 0, 100, 100)
{
    RecalcCaptionHeight();
}

CVrxPMiniFrameWnd::~CVrxPMiniFrameWnd()
{
    DeleteCaptionButtons();
}

BOOL CVrxPMiniFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL)
    {
        static const CString windowClass = VrxPMakeWindowClass(_T("VrxPMiniFrame"));
        cs.lpszClass = windowClass;
    }
    // Floating frames do not show in the task bar.
    cs.dwExStyle |= WS_EX_TOOLWINDOW;
    // A frame laid out right to left has its floating frames so too.
    if (cs.hwndParent != NULL && (::GetWindowLongPtr(cs.hwndParent, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0)
        cs.dwExStyle |= WS_EX_LAYOUTRTL;
    cs.style |= syncActiveStyle;
    return TRUE;
}

BOOL CVrxPMiniFrameWnd::CreateFrameWindow(CWnd* pOwnerFrame, LPCTSTR lpszCaption, DWORD dwStyle, const CRect& rectScreen)
{
    ownerFrame = pOwnerFrame != nullptr ? pOwnerFrame->GetSafeHwnd() : NULL;
    if (!CreateEx(0, NULL, lpszCaption, dwStyle | WS_POPUP, rectScreen, pOwnerFrame, 0))
        return FALSE;
    if (CVrxPFrameBarManager* pManager = BarManager())
        pManager->AddMiniFrame(this);
    return TRUE;
}

void CVrxPMiniFrameWnd::PostNcDestroy()
{
    delete this;
}

BOOL CVrxPMiniFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWnd* pOwner = ownerFrame != NULL ? CWnd::FromHandlePermanent(ownerFrame) : nullptr;
    return pOwner != nullptr && pOwner->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// The pane is hosted once it is inside: the frame's first size is no
// layout of a pane still in its dock.
BOOL CVrxPMiniFrameWnd::CreateFor(CVrxPDockingControlBar* pPane, CWnd* pOwnerFrame, const CRect& rectScreen)
{
    CString caption;
    pPane->GetWindowText(caption);
    if (!CreateFrameWindow(pOwnerFrame, caption, frameStyle, rectScreen))
        return FALSE;
    pPane->SetParent(this);
    AddHostedBar(pPane);
    LayoutHostedBar();
    return TRUE;
}

BOOL CVrxPMiniFrameWnd::CreateForBar(CVrxPControlBar* pBar, CWnd* pOwnerFrame, const CRect& rectScreen)
{
    // The borders of a bar's frame are measured before it is made.
    m_pBar = pBar;
    const CSize sizeWindow = WindowSizeFor(rectScreen.Size());
    const CRect borders = GetBorderSize();
    const CRect rectWindow(CPoint(rectScreen.left - borders.left, rectScreen.top - borders.top - m_nCaptionHeight),
                           sizeWindow);
    CString caption;
    pBar->GetWindowText(caption);
    if (!CreateFrameWindow(pOwnerFrame, caption, frameStyle, rectWindow))
        return FALSE;
    AddHostedBar(pBar);
    return TRUE;
}

void CVrxPMiniFrameWnd::AddHostedBar(CVrxPBaseControlBar* pBar)
{
    CVrxPControlBar* pControlBar = dynamic_cast<CVrxPControlBar*>(pBar);
    if (pControlBar == nullptr)
        return;
    if (pControlBar != GetHostedBar())
    {
        if (auto* pPane = dynamic_cast<CVrxPDockingControlBar*>(pControlBar))
            m_pPane = pPane;
        else
            m_pBar = pControlBar;
    }
    CString text;
    pControlBar->GetWindowText(text);
    SetWindowText(text);
    // A tab group without an icon of its own shows its active tab's.
    for (const WPARAM nKind : {WPARAM(ICON_SMALL), WPARAM(ICON_BIG)})
        SendMessage(WM_SETICON, nKind, reinterpret_cast<LPARAM>(pControlBar->GetBarIcon(nKind == ICON_BIG)));
    RegisterFloatingBar(pControlBar, TRUE);
    m_bHostsToolbar = dynamic_cast<CVrxPToolBar*>(pControlBar) != nullptr;
    // A click on a floating toolbar leaves the frame window active; a window
    // manager, which never asks the frame, learns it from this style.
    if (dynamic_cast<CVrxPToolBar*>(pControlBar) != nullptr)
        ModifyStyleEx(0, WS_EX_NOACTIVATE);
    else
        ModifyStyleEx(WS_EX_NOACTIVATE, 0);
    RebuildCaptionButtons(CaptionButtonFlagsFor(pControlBar));
    EnableRollUp();
}

BOOL CVrxPMiniFrameWnd::OnNcCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (!CWnd::OnNcCreate(lpCreateStruct))
        return FALSE;
    if ((GetStyle() & syncActiveStyle) == 0)
        return TRUE;
    // The owner counts as in front while one of its own windows that
    // syncs with it (a floating frame, a dialog) is.
    CWnd* pTop = GetTopLevelParent();
    const HWND hForeground = ::GetForegroundWindow();
    BOOL bActive = pTop != nullptr && pTop->GetSafeHwnd() == hForeground;
    if (!bActive && pTop != nullptr && hForeground != NULL && hForeground != m_hWnd &&
        ::GetLastActivePopup(pTop->GetSafeHwnd()) == hForeground)
        bActive = ::SendMessage(hForeground, WM_FLOATSTATUS, floatSyncActive, 0) != 0;
    SendMessage(WM_FLOATSTATUS, bActive ? floatActivate : floatDeactivate);
    return TRUE;
}

int CVrxPMiniFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_tracker.ResetTracking();
    EnterMiniFrameList(m_hWnd);
    CreateCaptionTooltips();
    return 0;
}

CVrxPFrameBarManager* CVrxPMiniFrameWnd::BarManager() const
{
    return CVrxPDockingUtils::LocateBarManager(const_cast<CVrxPMiniFrameWnd*>(this));
}

void CVrxPMiniFrameWnd::OnDestroy()
{
    if (m_bMoving)
        LeaveDragMode();
    KillTimer(kMoveNotifyTimer);
    KillTimer(kRollUpTimer);
    m_bRollUpTimer = FALSE;
    if (CVrxPFrameBarManager* pManager = BarManager())
        pManager->RemoveMiniFrame(this);
    LeaveMiniFrameList(m_hWnd);
    DestroyCaptionTooltips();
    // A pane outliving its frame (the owner went first) must not reach it.
    UnbindPane(m_pPane, this);
    CWnd::OnDestroy();
}

CVrxPControlBar* CVrxPMiniFrameWnd::GetHostedBar() const
{
    if (m_pPane != nullptr)
        return m_pPane;
    return m_pBar;
}

void CVrxPMiniFrameWnd::RecalcCaptionHeight()
{
    m_nCaptionHeight =
        ::GetSystemMetrics(SM_CYSMCAPTION) + CVrxPVisualManager::Instance()->QueryCaptionButtonExtraSize().cy;
    m_nMinWidth = m_nCaptionHeight + 15;
    m_nMinHeight = m_nCaptionHeight + 15;
}

// Empty, the frame keeps the borders of the bar it held last.
CRect CVrxPMiniFrameWnd::GetBorderSize() const
{
    const CVrxPControlBar* pHosted = GetHostedBar();
    if (pHosted != nullptr ? dynamic_cast<const CVrxPToolBar*>(pHosted) != nullptr : m_bHostsToolbar)
        return CRect(toolbarBorder, toolbarBorder, toolbarBorder, toolbarBorder);
    const int cx = ::GetSystemMetrics(SM_CXFRAME);
    const int cy = ::GetSystemMetrics(SM_CYFRAME);
    return CRect(cx, cy, cx, cy);
}

CRect CVrxPMiniFrameWnd::GetCaptionRect() const
{
    CRect rect;
    GetWindowRect(&rect);
    rect.OffsetRect(-rect.left, -rect.top);
    const CRect borders = GetBorderSize();
    rect.left += borders.left;
    rect.right -= borders.right;
    rect.top += borders.top;
    rect.bottom = rect.top + m_nCaptionHeight;
    return rect;
}

CSize CVrxPMiniFrameWnd::WindowSizeFor(CSize sizeClient) const
{
    const CRect borders = GetBorderSize();
    return CSize(sizeClient.cx + borders.left + borders.right,
                 sizeClient.cy + borders.top + borders.bottom + m_nCaptionHeight);
}

CString CVrxPMiniFrameWnd::GetCaptionText() const
{
    CString text;
    if (CVrxPControlBar* pBar = GetHostedBar(); pBar != nullptr && pBar->GetSafeHwnd() != NULL)
        pBar->GetWindowText(text);
    return text;
}

void CVrxPMiniFrameWnd::HostedBarTextChanged()
{
    SetWindowText(GetCaptionText());
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The look may have changed since the caption was measured.
void CVrxPMiniFrameWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    RecalcCaptionHeight();
    const CRect borders = GetBorderSize();
    RECT& rect = lpncsp->rgrc[0];
    rect.left += borders.left;
    rect.right -= borders.right;
    rect.top += borders.top + m_nCaptionHeight;
    rect.bottom -= borders.bottom;
    if (rect.bottom < rect.top)
        rect.bottom = rect.top;
    if (rect.right < rect.left)
        rect.right = rect.left;
}

LRESULT CVrxPMiniFrameWnd::HitTest(CPoint point, BOOL bCaptionAsCaption) const
{
    // While the toolbars are customised only a toolbar's frame answers.
    if (CVrxPToolBar::customizeMode && dynamic_cast<const CVrxPToolBar*>(GetHostedBar()) == nullptr)
        return HTNOWHERE;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (!rectWindow.PtInRect(point))
        return HTNOWHERE;
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    if (rectClient.PtInRect(point))
        return HTCLIENT;
    CRect rectCaption = GetCaptionRect();
    rectCaption.OffsetRect(rectWindow.TopLeft());
    if (rectCaption.PtInRect(point))
    {
        if (bCaptionAsCaption)
            return HTCAPTION;
        if (const CVrxPMiniFrameTitleButton* pButton = CaptionButtonAtPoint(point))
            return pButton->HitCode();
        return HTCLIENT;
    }
    const CRect borders = GetBorderSize();
    const BOOL bLeft = point.x < rectWindow.left + borders.left;
    const BOOL bRight = point.x >= rectWindow.right - borders.right;
    const BOOL bTop = point.y < rectWindow.top + borders.top;
    const BOOL bBottom = point.y >= rectWindow.bottom - borders.bottom;
    if (m_pBar != nullptr)
    {
        if (bTop)
            return HTTOP;
        if (bLeft)
            return HTLEFT;
        if (bBottom)
            return HTBOTTOM;
        return bRight ? HTRIGHT : HTCLIENT;
    }
    // The corners reach half a cursor along each edge.
    const int cxCorner = ::GetSystemMetrics(SM_CXCURSOR) / 2;
    const int cyCorner = ::GetSystemMetrics(SM_CYCURSOR) / 2;
    const BOOL bNearLeft = point.x < rectWindow.left + cxCorner;
    const BOOL bNearRight = point.x >= rectWindow.right - cxCorner;
    const BOOL bNearTop = point.y < rectWindow.top + cyCorner;
    const BOOL bNearBottom = point.y >= rectWindow.bottom - cyCorner;
    if (bTop)
        return bNearLeft ? HTTOPLEFT : (bNearRight ? HTTOPRIGHT : HTTOP);
    if (bBottom)
        return bNearLeft ? HTBOTTOMLEFT : (bNearRight ? HTBOTTOMRIGHT : HTBOTTOM);
    if (bLeft)
        return bNearTop ? HTTOPLEFT : (bNearBottom ? HTBOTTOMLEFT : HTLEFT);
    if (bRight)
        return bNearTop ? HTTOPRIGHT : (bNearBottom ? HTBOTTOMRIGHT : HTRIGHT);
    return HTCLIENT;
}

LRESULT CVrxPMiniFrameWnd::OnNcHitTest(CPoint point)
{
    return HitTest(point, FALSE);
}

BOOL CVrxPMiniFrameWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    LPCTSTR cursor = nullptr;
    switch (nHitTest)
    {
    case HTLEFT:
    case HTRIGHT: cursor = IDC_SIZEWE; break;
    case HTTOP:
    case HTBOTTOM: cursor = IDC_SIZENS; break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: cursor = IDC_SIZENWSE; break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: cursor = IDC_SIZENESW; break;
    default: return CWnd::OnSetCursor(pWnd, nHitTest, message);
    }
    ::SetCursor(::LoadCursor(NULL, cursor));
    return TRUE;
}

void CVrxPMiniFrameWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    CWnd::OnGetMinMaxInfo(lpMMI);
    CSize sizeMin;
    if (CVrxPControlBar* pBar = GetHostedBar(); pBar != nullptr && pBar->GetSafeHwnd() != NULL)
        sizeMin = pBar->GetMinimumSize();
    ComputeMinTrackSize(sizeMin, lpMMI);
}

void CVrxPMiniFrameWnd::ComputeMinTrackSize(CSize sizeMinClient, MINMAXINFO* lpMMI) const
{
    const CRect borders = GetBorderSize();
    int nButtons = 0;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
        if (!m_buttons.GetNext(pos)->hidden)
            nButtons += CVrxPMiniFrameTitleButton::GetStandardSize().cx + captionButtonSpacing;
    const int cx = std::max(static_cast<int>(sizeMinClient.cx), nButtons) + borders.left + borders.right;
    lpMMI->ptMinTrackSize.x = std::max(cx, m_nMinWidth);
    lpMMI->ptMinTrackSize.y =
        std::max(static_cast<int>(m_nCaptionHeight + sizeMinClient.cy + borders.top + borders.bottom), m_nMinHeight);
    if (m_bRolledUp)
        lpMMI->ptMinTrackSize.y = m_nCaptionHeight + borders.top + borders.bottom;
}

// A moved frame keeps its caption on the work area of its monitor; no
// change of place or size activates it.
void CVrxPMiniFrameWnd::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    lpwndpos->flags |= SWP_NOACTIVATE;
    if ((lpwndpos->flags & SWP_NOMOVE) == 0)
    {
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        CSize size = (lpwndpos->flags & SWP_NOSIZE) == 0 ? CSize(lpwndpos->cx, lpwndpos->cy) : rectWindow.Size();
        CRect rect(CPoint(lpwndpos->x, lpwndpos->y), size);
        const CRect margins(m_nCaptionHeight, m_nCaptionHeight, m_nCaptionHeight, m_nCaptionHeight);
        CVrxPDockingUtils::KeepRectOnScreen(rect, &margins);
        lpwndpos->x = rect.left;
        lpwndpos->y = rect.top;
    }
    CWnd::OnWindowPosChanging(lpwndpos);
}

void CVrxPMiniFrameWnd::LayoutHostedBar()
{
    CVrxPControlBar* pBar = GetHostedBar();
    if (pBar == nullptr || pBar->GetSafeHwnd() == NULL || m_bRolledUp)
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    if (m_pPane != nullptr)
        pBar->SetWindowPos(nullptr, 0, 0, rectClient.Width(), rectClient.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    else
        pBar->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CVrxPMiniFrameWnd::FitToHostedBar()
{
    CVrxPControlBar* pBar = GetHostedBar();
    if (pBar == nullptr || pBar->GetSafeHwnd() == NULL)
        return;
    FitClientTo(pBar->CalcBarSize(FALSE, TRUE));
}

void CVrxPMiniFrameWnd::SyncHostedBarLayout()
{
    CVrxPControlBar* pBar = GetHostedBar();
    if (pBar == nullptr || pBar->GetSafeHwnd() == NULL)
        return;
    pBar->SyncLayoutRect();
    // A rolled-up frame keeps its caption's height.
    if (m_bRolledUp)
        return;
    FitToHostedBar();
    // A pane fills the client area; a toolbar keeps its own size, which
    // follows its layout here with the frame.
    const CSize size = pBar->CalcBarSize(FALSE, TRUE);
    CRect rectBar;
    pBar->GetWindowRect(&rectBar);
    if (m_pBar != nullptr && rectBar.Size() != size)
        pBar->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CVrxPMiniFrameWnd::FitClientTo(CSize size)
{
    const CSize sizeWindow = WindowSizeFor(size);
    SetWindowPos(nullptr, 0, 0, sizeWindow.cx, sizeWindow.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CVrxPMiniFrameWnd::AdoptPane(CVrxPDockingControlBar* pPane, CVrxPMiniFrameWnd* pFrame)
{
    pPane->LeaveTabGroup();
    pPane->ResetCaptionButtonStates();
    if (pPane->IsFloating())
        pPane->LeaveFloatingFrame(pFrame);
    else
    {
        if (pPane->IsDocked())
        {
            if (CVrxPSlider* pSlider = pPane->GetDefaultSlider())
                pSlider->StoreRecentContainerOf(pPane);
            pPane->DetachFromSite(FALSE);
        }
        pPane->SetParent(pFrame);
    }
    BindPane(pPane, pFrame);
}

void CVrxPMiniFrameWnd::BindPane(CVrxPDockingControlBar* pPane, CVrxPMiniFrameWnd* pFrame)
{
    pPane->m_pMiniFrame = pFrame;
    RegisterFloatingBar(pPane, TRUE);
    pPane->GetDockHistory().StoreFloatingState(pPane, pFrame);
    // A floating pane stays listed: the saved state names it.
    if (CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(pPane->m_pDockFrame))
        pManager->AddBar(pPane);
}

void CVrxPMiniFrameWnd::LetPaneGo(CVrxPDockingControlBar* pPane)
{
    pPane->LeaveFloatingFrame();
}

void CVrxPMiniFrameWnd::UnbindPane(CVrxPDockingControlBar* pPane, const CVrxPMiniFrameWnd* pFrame)
{
    if (pPane != nullptr && pPane->m_pMiniFrame == pFrame)
    {
        pPane->m_pMiniFrame = nullptr;
        RegisterFloatingBar(pPane, FALSE);
    }
}

void CVrxPMiniFrameWnd::ReleaseHostedBar()
{
    RemoveHostedBar(GetHostedBar(), TRUE, FALSE);
}

void CVrxPMiniFrameWnd::RemoveHostedBar(CVrxPBaseControlBar* pBar, BOOL bDestroyNow, BOOL bHideWhenEmpty)
{
    m_bHideWhenEmpty = bHideWhenEmpty;
    RegisterFloatingBar(pBar, FALSE);
    if (pBar != nullptr)
        pBar->OnRemovedFromMiniFrame(this);
    if (pBar != nullptr && pBar == m_pPane)
        m_pPane = nullptr;
    if (pBar != nullptr && pBar == m_pBar)
        m_pBar = nullptr;
    DisableRollUp();
    if (HasHostedBar())
        return;
    if (bDestroyNow)
        DestroyWindow();
    else
        PostMessage(VrxPMSG_CHECKEMPTYMINIFRAME);
}

// A bar may have come in since the check was posted.
LRESULT CVrxPMiniFrameWnd::OnCheckEmptyMiniFrame(WPARAM, LPARAM)
{
    if (HasHostedBar())
        return 0;
    if (m_bHideWhenEmpty)
        ShowWindow(SW_HIDE);
    else
        DestroyWindow();
    return 0;
}

// A size change that leaves the frame wholly off the work area (its place
// kept) brings it back to the area's edge.
void CVrxPMiniFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    LayoutHostedBar();
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rectKept = rectWindow;
    CVrxPDockingUtils::KeepRectOnScreen(rectKept, nullptr);
    if (rectKept.TopLeft() != rectWindow.TopLeft())
        SetWindowPos(nullptr, rectKept.left, rectKept.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ArrangeCaptionButtons();
    SendMessage(WM_NCPAINT);
}

void CVrxPMiniFrameWnd::OnClose()
{
    if (AskFrameBeforeClose())
        HideFrame();
}

BOOL CVrxPMiniFrameWnd::AskFrameBeforeClose()
{
    CVrxPFrameSlots* pFrame = CVrxPFrameSlots::OwnerOf(this);
    return pFrame == nullptr || pFrame->ConfirmMiniFrameClose(this);
}

void CVrxPMiniFrameWnd::HideFrame()
{
    if (m_pPane != nullptr)
        m_pPane->ShowPane(FALSE);
    // The bar hides too: shown again, it shows its frame with it.
    if (m_pBar != nullptr)
    {
        m_pBar->ShowWindow(SW_HIDE);
        ShowWindow(SW_HIDE);
    }
}

BOOL CVrxPMiniFrameWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

// The frame's caption shows whether the focus is inside it. The owner
// frame's bar manager relays the idle update here; the bars have it from
// the frame.
LRESULT CVrxPMiniFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    const HWND hFocus = ::GetFocus();
    UpdateActive(hFocus != NULL && (hFocus == m_hWnd || ::IsChild(m_hWnd, hFocus)));
    KeepAboveOwner();
    SendMessageToDescendants(WM_IDLEUPDATECMDUI, wParam, lParam, TRUE, TRUE);
    return 0;
}

// Windows keeps owned windows above their owner; Wine without a window
// manager lets an owner frame that was activated come over them.
void CVrxPMiniFrameWnd::KeepAboveOwner()
{
    const HWND hOwner = ::GetWindow(m_hWnd, GW_OWNER);
    if (hOwner == NULL || !IsWindowVisible())
        return;
    for (HWND hWnd = ::GetWindow(m_hWnd, GW_HWNDPREV); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDPREV))
        if (hWnd == hOwner)
        {
            SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            return;
        }
}

// The frame being worked in comes up with the floating frame that took the
// focus, which stays above it.
void CVrxPMiniFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    // The focus passing between the frame and its toolbar is no focus
    // taken from elsewhere.
    const HWND hOld = pOldWnd != nullptr ? pOldWnd->GetSafeHwnd() : NULL;
    if (dynamic_cast<CVrxPToolBar*>(m_pBar) != nullptr && hOld != m_hWnd && !::IsChild(m_hWnd, hOld))
        m_hWndFocusBefore = hOld;
    if (CVrxPControlBar* pBar = GetVisibleHostedBar(); pBar != nullptr && pBar->TakesFocusWhenFloated())
        pBar->SetFocus();
    if (ownerFrame == NULL || !::IsWindow(ownerFrame))
        return;
    ::SetWindowPos(ownerFrame, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    KeepAboveOwner();
}

// A frame of several panes stands for the one it shows.
CVrxPControlBar* CVrxPMiniFrameWnd::GetVisibleHostedBar() const
{
    if (GetVisibleBarCount() != 1)
        return nullptr;
    if (CVrxPDockingControlBar* pPane = HostedBar())
        return pPane;
    return GetHostedBar();
}

int CVrxPMiniFrameWnd::GetVisibleBarCount() const
{
    return m_hWnd != NULL && (GetStyle() & WS_VISIBLE) != 0 ? 1 : 0;
}

// A click on a floating toolbar's caption or border leaves the focus where
// the user works; the frame only comes to the top.
int CVrxPMiniFrameWnd::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    if (dynamic_cast<CVrxPToolBar*>(m_pBar) != nullptr && HitTest(point, TRUE) != HTCLIENT)
    {
        SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return MA_NOACTIVATE;
    }
    return CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
}

void CVrxPMiniFrameWnd::OnExitSizeMove()
{
    const HWND hWndFocus = m_hWndFocusBefore;
    m_hWndFocusBefore = NULL;
    if (hWndFocus != NULL && ::IsWindow(hWndFocus))
        ::SetFocus(hWndFocus);
}

void CVrxPMiniFrameWnd::OnMoving(UINT fwSide, LPRECT pRect)
{
    CWnd::OnMoving(fwSide, pRect);
    NotifyFrameOfMove();
}

// The owner frame tells its floating frames to show, hide, be enabled or
// look as active as it does.
LRESULT CVrxPMiniFrameWnd::OnFloatStatus(WPARAM wParam, LPARAM)
{
    if ((wParam & (floatShow | floatHide)) != 0)
        SetWindowPos(nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                         ((wParam & floatShow) != 0 ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    if ((wParam & (floatEnable | floatDisable)) != 0)
        EnableWindow((wParam & floatEnable) != 0);
    const BOOL bSynced = (GetStyle() & syncActiveStyle) != 0;
    if ((wParam & (floatActivate | floatDeactivate)) != 0 && bSynced)
    {
        ModifyStyle(syncActiveStyle, 0);
        SendMessage(WM_NCACTIVATE, (wParam & floatActivate) != 0);
        ModifyStyle(0, syncActiveStyle);
    }
    return bSynced && (wParam & floatSyncActive) != 0;
}

void CVrxPMiniFrameWnd::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CWnd::OnSettingChange(uFlags, lpszSection);
    RecalcCaptionHeight();
}

void CVrxPMiniFrameWnd::ShowHostedBar(CVrxPDockingControlBar*, BOOL bShow)
{
    if (!bShow)
    {
        ShowWindow(SW_HIDE);
        return;
    }
    SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

// The bar floats here again when it leaves its dock the same way.
void CVrxPMiniFrameWnd::DockToRecentPlace()
{
    if (m_pPane != nullptr)
        m_pPane->DockPane();
    else if (m_pBar != nullptr)
    {
        RememberFloatRect();
        m_pBar->DockToTarget(nullptr, nullptr, CVrxPControlBar::dockToRecentPlace);
    }
}

CVrxPBaseControlBar* CVrxPMiniFrameWnd::HostedBarAtPoint(CPoint point, BOOL bVisibleOnly) const
{
    CVrxPControlBar* pBar = GetHostedBar();
    if (pBar == nullptr || pBar->GetSafeHwnd() == NULL || (bVisibleOnly && !pBar->IsWindowVisible()))
        return nullptr;
    CRect rect;
    pBar->GetWindowRect(&rect);
    return rect.PtInRect(point) ? pBar : nullptr;
}

void CVrxPMiniFrameWnd::StartMoveNotifyTimer(UINT nPeriod)
{
    KillTimer(kMoveNotifyTimer);
    SetTimer(kMoveNotifyTimer, nPeriod, nullptr);
}

void CVrxPMiniFrameWnd::StopMoveNotifyTimer()
{
    KillTimer(kMoveNotifyTimer);
}

// The frame may dock its bar and go inside the call: nothing of it is
// touched afterwards.
void CVrxPMiniFrameWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kRollUpTimer)
    {
        CheckRollUp();
        return;
    }
    if (nIDEvent != kMoveNotifyTimer)
    {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    if (CVrxPDockingFrameSlots::Of(this) != nullptr)
        NotifyFrameOfMove();
    else
        StopMoveNotifyTimer();
}

BOOL CVrxPMiniFrameWnd::NotifyFrameOfMove()
{
    CVrxPDockingFrameSlots* pFrame = CVrxPDockingFrameSlots::Of(this);
    return pFrame == nullptr || pFrame->RouteMiniFrameMove(this);
}

BOOL CVrxPMiniFrameWnd::HostedBarRollsUp() const
{
    const CVrxPControlBar* pBar = GetHostedBar();
    return pBar != nullptr && (pBar->GetBarFlags() & CVrxPBaseControlBar::flagRollUp) != 0;
}

void CVrxPMiniFrameWnd::EnableRollUp()
{
    if (!HostedBarRollsUp() || m_bRollUpTimer)
        return;
    SetTimer(kRollUpTimer, rollUpPeriod, nullptr);
    m_bRollUpTimer = TRUE;
    RebuildCaptionButtons(m_dwButtonFlags | buttonPin);
}

void CVrxPMiniFrameWnd::DisableRollUp()
{
    if (HostedBarRollsUp())
        return;
    KillTimer(kRollUpTimer);
    m_bRollUpTimer = FALSE;
    RebuildCaptionButtons(m_dwButtonFlags & ~buttonPin);
}

BOOL CVrxPMiniFrameWnd::IsCursorOver() const
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CPoint cursor;
    ::GetCursorPos(&cursor);
    const HWND hUnder = ::WindowFromPoint(cursor);
    return rectWindow.PtInRect(cursor) && (hUnder == m_hWnd || ::IsChild(m_hWnd, hUnder));
}

BOOL CVrxPMiniFrameWnd::ShouldRollUp() const
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CPoint cursor;
    ::GetCursorPos(&cursor);
    return !rectWindow.PtInRect(cursor) && !m_bPinned;
}

// While a drag's outline is drawn over the screen the frame keeps its size,
// so that the outline is erased where it was drawn.
void CVrxPMiniFrameWnd::CheckRollUp()
{
    CVrxPFrameBarManager* pManager = BarManager();
    if (m_bMoving || (pManager != nullptr && pManager->IsUpdateLocked()))
        return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (m_bRolledUp)
    {
        if (!IsCursorOver())
            return;
        m_bRolledUp = FALSE;
        SetWindowPos(nullptr, 0, 0, rectWindow.Width(), m_nUnrolledHeight,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    if (!ShouldRollUp())
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    m_nUnrolledHeight = rectWindow.Height();
    m_bRolledUp = TRUE;
    SetWindowPos(nullptr, 0, 0, rectWindow.Width(), rectWindow.Height() - rectClient.Height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CVrxPMiniFrameWnd::StartMoveDrag(CWnd* pTemporaryWindow)
{
    SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EnterDragMode(pTemporaryWindow);
    m_bSkipNextMouseMove = !m_bOutlineDrag;
    PostMessage(kRedrawTakenOverPreview);
}

// The windows under a preview drawn as the drag was taken over may have laid
// themselves out since: the preview is taken off while they paint, then
// drawn again.
LRESULT CVrxPMiniFrameWnd::OnRedrawTakenOverPreview(WPARAM, LPARAM)
{
    if (!m_bMoving || !m_tracker.IsInvertedOnScreen())
        return 0;
    TakePreviewOffScreen();
    UpdateDragPreview();
    return 0;
}
