/*
 * Creates, activates and destroys a child frame by way of the MDI client window, and puts the
 * child's menu on the MDI frame. LoadFrame leads to Create, which sends WM_MDICREATE; OnCreate
 * then unpacks the creation context during that call. Later the client reports each switch through
 * OnMDIActivate, which updates the views, the menu and the frame title. GetMDIFrame is the link
 * back to the owning frame that most of these steps depend on.
 */
#include "frames/CMDIChildWnd.h"

#include "app/CWinApp.h"
#include "app/ResourceChain.h"
#include "frames/CDocument.h"
#include "frames/CMDIFrameWnd.h"
#include "frames/CMultiDocTemplate.h"
#include "frames/CView.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

namespace
{
// A frame without a menu has none to redraw, and the call would still
// recalculate and repaint its whole frame.
void RedrawMenuBar(CMDIFrameWnd* pFrame)
{
    if (::GetMenu(pFrame->GetSafeHwnd()) != NULL)
        pFrame->DrawMenuBar();
}
} // namespace

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

CMDIChildWnd::CMDIChildWnd() : m_hMenuShared(NULL)
{
}

// Only stores the handles. A child that is already active shows the new menu when
// OnUpdateFrameMenu next runs, so this is best called before the window is created.
void CMDIChildWnd::SetHandles(HMENU hMenu, HACCEL hAccel)
{
    m_hMenuShared = hMenu;
    m_hAccelTable = hAccel;
}

// A NULL parent is passed on, and Create then falls back to the main window. A parent of another
// kind is refused, and the object is disposed of as in Create, so the caller must not delete it
// after FALSE.
BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    LoadTitleString(nIDResource);
    CMDIFrameWnd* pMDIFrame = nullptr;
    if (pParentWnd != nullptr && pParentWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
        pMDIFrame = static_cast<CMDIFrameWnd*>(pParentWnd);
    else if (pParentWnd != nullptr)
    {
        // Not an MDI frame: there is no client area to live in.
        PostNcDestroy();
        return FALSE;
    }
    CString strTitle = m_strTitle;
    return Create(GetIconWndClass(nIDResource), strTitle, dwDefaultStyle, rectDefault, pMDIFrame, pContext);
}

BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    if (pParentWnd == nullptr)
    {
        CWnd* pMainWnd = AfxGetMainWnd();
        if (pMainWnd != nullptr && pMainWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
            pParentWnd = static_cast<CMDIFrameWnd*>(pMainWnd);
    }
    if (pParentWnd == nullptr || pParentWnd->m_hWndMDIClient == NULL)
    {
        PostNcDestroy();
        return FALSE;
    }

    // Copied before m_strTitle is assigned, as lpszWindowName may point into that member; the copy
    // also has to outlive the WM_MDICREATE call, which reads cs.lpszName.
    CString strName = lpszWindowName;
    m_strTitle = strName;
    // CW_USEDEFAULT in left stands for the whole rectangle, as subtracting it from right would
    // give no usable width. Otherwise the edges become a size: (10, 20, 410, 320) gives 400 by 300
    // at (10, 20).
    BOOL bDefaultPlace = rect.left == CW_USEDEFAULT;
    CREATESTRUCT cs = {};
    cs.style = static_cast<LONG>(dwStyle | WS_CHILD);
    cs.x = bDefaultPlace ? CW_USEDEFAULT : rect.left;
    cs.y = bDefaultPlace ? CW_USEDEFAULT : rect.top;
    cs.cx = bDefaultPlace ? CW_USEDEFAULT : rect.right - rect.left;
    cs.cy = bDefaultPlace ? CW_USEDEFAULT : rect.bottom - rect.top;
    cs.hwndParent = pParentWnd->m_hWndMDIClient;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpszClass = lpszClassName;
    cs.lpszName = strName;
    cs.lpCreateParams = pContext;
    if (!PreCreateWindow(cs))
    {
        PostNcDestroy();
        return FALSE;
    }

    // Filled only after PreCreateWindow, so that its changes to cs take effect. cs itself is kept,
    // as its style and extended style are needed again after creation.
    MDICREATESTRUCT mcs;
    mcs.szClass = cs.lpszClass;
    mcs.szTitle = cs.lpszName;
    mcs.hOwner = cs.hInstance;
    mcs.x = cs.x;
    mcs.y = cs.y;
    mcs.cx = cs.cx;
    mcs.cy = cs.cy;
    // Shown (and maximised) once created: a visible child would be activated
    // in the middle of its creation.
    mcs.style = static_cast<DWORD>(cs.style) & ~static_cast<DWORD>(WS_MAXIMIZE | WS_VISIBLE);
    mcs.lParam = reinterpret_cast<LPARAM>(cs.lpCreateParams);

    // Attaches this object to the window being created, so that OnCreate runs on it. The hook must
    // be paired with AfxUnhookWindowCreate right after the send, whatever the send returned.
    AfxHookWindowCreate(this);
    HWND hWnd = reinterpret_cast<HWND>(
        ::SendMessage(pParentWnd->m_hWndMDIClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
    // As CreateEx: without a window attached the object is finished with;
    // once attached, a failed creation has deleted it already.
    if (!AfxUnhookWindowCreate())
        PostNcDestroy();
    if (hWnd == NULL)
        return FALSE;

    // WM_MDICREATE carries no extended style.
    if (cs.dwExStyle != 0)
        ModifyStyleEx(0, cs.dwExStyle, SWP_FRAMECHANGED);
    // cs.style still has the bits removed from mcs.style. WS_MAXIMIZE counts only together with
    // WS_VISIBLE; without the latter the child stays hidden when Create returns.
    if (cs.style & WS_VISIBLE)
        ActivateFrame((cs.style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    return TRUE;
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // WM_MDICREATE hands the creation context on in its own structure.
    MDICREATESTRUCT* lpmcs = static_cast<MDICREATESTRUCT*>(lpCreateStruct->lpCreateParams);
    // A non-null lpCreateParams is taken for an MDICREATESTRUCT, so these windows must be created
    // through WM_MDICREATE. A context passed directly to CreateWindowEx would be misread.
    CCreateContext* pContext = lpmcs != nullptr ? reinterpret_cast<CCreateContext*>(lpmcs->lParam) : nullptr;
    return OnCreateHelper(lpCreateStruct, pContext);
}

// The parent is the MDI client and the grandparent the frame. The last test makes sure that the
// parent really is that frame's client, so a child placed elsewhere gets NULL and callers need to
// check for it.
CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    HWND hWndClient = ::GetParent(m_hWnd);
    CWnd* pWnd = CWnd::FromHandlePermanent(::GetParent(hWndClient));
    if (pWnd == nullptr || !pWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
        return nullptr;
    CMDIFrameWnd* pFrame = static_cast<CMDIFrameWnd*>(pWnd);
    return pFrame->m_hWndMDIClient == hWndClient ? pFrame : nullptr;
}

// Sent to the client, which carries out the switch and then tells the children concerned with
// their own WM_MDIACTIVATE, handled in OnMDIActivate.
void CMDIChildWnd::MDIActivate()
{
    ::SendMessage(::GetParent(m_hWnd), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIDestroy()
{
    ::SendMessage(::GetParent(m_hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIMaximize()
{
    ::SendMessage(::GetParent(m_hWnd), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIRestore()
{
    ::SendMessage(::GetParent(m_hWnd), WM_MDIRESTORE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

BOOL CMDIChildWnd::DestroyWindow()
{
    if (m_hWnd == NULL)
        return FALSE;
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == nullptr)
        return CFrameWnd::DestroyWindow();
    // Kept in a local, as no member can be read once MDIDestroy returns.
    HWND hWndFrame = pFrame->m_hWnd;
    // The MDI client picks the next active child; this object is gone after.
    MDIDestroy();
    // The destruction may have taken the frame with it. The handle map is asked before pFrame is
    // used, and a frame no longer attached to its handle is left alone.
    if (CWnd::FromHandlePermanent(hWndFrame) == pFrame)
        pFrame->DelayUpdateFrameTitle();
    return TRUE;
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    // -1 leaves the choice to this method. If child A is active and maximised, activating B gives
    // SW_SHOWMAXIMIZED, even when B is minimised, as that test comes first. With neither style nor
    // a maximised neighbour, -1 goes on to the base class.
    if (nCmdShow == -1 && pFrame != nullptr)
    {
        // Children keep the maximised state of the one active before.
        BOOL bMaximized = FALSE;
        CMDIChildWnd* pActive = pFrame->MDIGetActive(&bMaximized);
        DWORD dwStyle = GetStyle();
        if ((pActive != this && bMaximized) || (dwStyle & WS_MAXIMIZE))
            nCmdShow = SW_SHOWMAXIMIZED;
        else if (dwStyle & WS_MINIMIZE)
            nCmdShow = SW_SHOWMINIMIZED;
    }
    CFrameWnd::ActivateFrame(nCmdShow);
    if (pFrame == nullptr)
        return;
    if (pFrame->MDIGetActive() != this && nCmdShow != SW_HIDE)
        MDIActivate();
    ::SendMessage(pFrame->m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
    // WM_MDIREFRESHMENU updates the Window menu without drawing the menu bar.
    RedrawMenuBar(pFrame);
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG* pMsg)
{
    // Passes over CFrameWnd's version. CMDIFrameWnd::PreTranslateMessage tries this child's
    // accelerator table itself, with the MDI frame as the target.
    return CWnd::PreTranslateMessage(pMsg);
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument* pDocument = GetActiveDocument();
    if (bAddToTitle && (GetStyle() & FWS_ADDTOTITLE) && pDocument != nullptr)
    {
        CString strText;
        GetWindowText(strText);
        // Setting an equal text would only repaint the caption.
        if (strText != pDocument->GetTitle())
            SetWindowText(pDocument->GetTitle());
    }
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->OnUpdateFrameTitle(bAddToTitle);
}

HMENU CMDIChildWnd::MenuWhenActive(HMENU hMenuAlt)
{
    // The caller's menu comes before all the others. The result can be NULL, which WM_MDISETMENU
    // takes as leaving the frame's menu unchanged.
    if (hMenuAlt != NULL)
        return hMenuAlt;
    if (m_hMenuShared != NULL)
        return m_hMenuShared;
    CDocument* pDocument = GetActiveDocument();
    CDocTemplate* pTemplate = pDocument != nullptr ? pDocument->GetDocTemplate() : nullptr;
    if (pTemplate != nullptr && pTemplate->IsKindOf(RUNTIME_CLASS(CMultiDocTemplate)) &&
        static_cast<CMultiDocTemplate*>(pTemplate)->m_hMenuShared != NULL)
        return static_cast<CMultiDocTemplate*>(pTemplate)->m_hMenuShared;
    CMDIFrameWnd* pFrame = GetMDIFrame();
    return pFrame != nullptr ? pFrame->m_hMenuDefault : NULL;
}

// On a switch from A to B, A is called with FALSE and B and does nothing, then B is called with
// TRUE and sets its menu. When the last child goes, the call has FALSE and no window, and the
// default menu returns.
void CMDIChildWnd::OnUpdateFrameMenu(BOOL bActivate, CWnd* pActivateWnd, HMENU hMenuAlt)
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    // Another child being activated shows its own menu.
    if (pFrame == nullptr || (!bActivate && pActivateWnd != nullptr))
        return;
    HMENU hMenu = bActivate ? MenuWhenActive(hMenuAlt) : (hMenuAlt != NULL ? hMenuAlt : pFrame->m_hMenuDefault);
    pFrame->MDISetMenu(hMenu, pFrame->GetWindowMenuPopup(hMenu));
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd)
{
    CFrameWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    CView* pActiveView = GetActiveView();
    // The view is told it is inactive before the menu changes, and told it is active only after
    // its own menu is in place.
    if (!bActivate && pActiveView != nullptr)
        pActiveView->OnActivateView(FALSE, pActiveView, pActiveView);
    OnUpdateFrameMenu(bActivate, pActivateWnd, NULL);
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
    {
        // The child being activated redraws the menu it shows.
        if (bActivate || pActivateWnd == nullptr)
            RedrawMenuBar(pFrame);
        pFrame->DelayUpdateFrameTitle();
    }
    if (bActivate && pActiveView != nullptr)
        pActiveView->OnActivateView(TRUE, pActiveView, pActiveView);
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // MDI children need this default procedure instead of DefWindowProc, as it handles maximising,
    // the system menu keys and activation together with the client.
    return ::DefMDIChildProc(m_hWnd, message, wParam, lParam);
}
