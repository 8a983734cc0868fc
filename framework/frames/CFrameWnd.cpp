/*
 * Runs a frame window from creation to self-deletion. LoadFrame gathers title, accelerators and
 * menu and calls Create; WM_CREATE then leads to OnCreateHelper, which makes the client area
 * before the first layout. From then on m_pViewActive steers commands, focus and the title, while
 * delayed work collects in m_nIdleFlags until WM_IDLEUPDATECMDUI, and status prompts go through
 * WM_SETMESSAGESTRING. At the end OnDestroy frees the default menu, OnNcDestroy ends the message
 * loop if this was the main window, and PostNcDestroy deletes the object, so a frame must not be
 * touched after a failed Create.
 */
#include "frames/CFrameWnd.h"

#include "app/AfxRegisterWndClass.h"
#include "app/CCmdUI.h"
#include "app/CWinApp.h"
#include "app/ResourceChain.h"
#include "frames/CDocument.h"
#include "frames/CView.h"
#include "printing/CPreviewView.h"
#include "windows/CMenu.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_NCDESTROY()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_WM_SETTINGCHANGE()
    ON_WM_SYSCOLORCHANGE()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
END_MESSAGE_MAP()

namespace
{
// The frame's title and the document's name are joined by this.
const TCHAR kTitleSeparator[] = " - ";

// System commands SC_SIZE and up have their prompts from AFX_IDS_SCFIRST,
// one per 16 ids.
const UINT kFirstSystemCommand = SC_SIZE;
// Shifted left by 4 this spans 0x200 ids, 0xF000 to 0xF1FF. SC_CLOSE, 0xF060, lies 0x60 above
// SC_SIZE and so gets prompt AFX_IDS_SCFIRST + 6.
const UINT kSystemCommandPrompts = 0x20;

// The first line of a resource string: "title\ndocument name\n...".
CString FirstSubString(const CString& strFull)
{
    // Find gives a negative index when there is no line break, and then the whole string is the
    // first line.
    int nEnd = strFull.Find('\n');
    return nEnd < 0 ? strFull : strFull.Left(nEnd);
}

BOOL HasResource(UINT nID, LPCTSTR lpszType)
{
    LPCTSTR lpszName = MAKEINTRESOURCE(nID);
    return ::FindResource(AfxFindResourceHandle(lpszName, lpszType), lpszName, lpszType) != NULL;
}

// Frames redraw whole when sized: bars and panes move with the edges.
LPCTSTR FrameWndClass(HICON hIcon)
{
    // A class background may be a system colour index plus one in place of a real brush; the one
    // keeps index 0 apart from no brush.
    return AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, AfxArrowCursor(),
                               reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), hIcon);
}
} // namespace

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

CFrameWnd::CFrameWnd()
    : m_hMenuDefault(NULL), m_hAccelTable(NULL), m_bAutoMenuEnable(TRUE), m_bInRecalcLayout(FALSE),
      m_bHelpMode(FALSE), m_nIdleFlags(0), m_hMenuAlt(NULL), m_pViewActive(nullptr), m_nIDLastMessage(0),
      m_bInitialUpdateDone(FALSE)
{
}

CFrameWnd::~CFrameWnd()
{
    // Never shown in a window (creation failed): still ours to free.
    if (m_hMenuDefault != NULL)
        ::DestroyMenu(m_hMenuDefault);
}

BOOL CFrameWnd::IsFrameWnd() const
{
    return TRUE;
}

LPCTSTR CFrameWnd::GetIconWndClass(UINT nIDResource)
{
    LPCTSTR lpszIcon = MAKEINTRESOURCE(nIDResource);
    HINSTANCE hInst = AfxFindResourceHandle(lpszIcon, RT_GROUP_ICON);
    HICON hIcon = ::FindResource(hInst, lpszIcon, RT_GROUP_ICON) != NULL ? ::LoadIcon(hInst, lpszIcon) : NULL;
    return hIcon != NULL ? FrameWndClass(hIcon) : NULL;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Reached with NULL when GetIconWndClass found no icon, or when the caller of Create named no
    // class.
    if (cs.lpszClass == NULL)
        cs.lpszClass = FrameWndClass(NULL);
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    // Has to come before Create, which is handed this title as the window name. If the string is
    // missing, the title set earlier stays.
    LoadTitleString(nIDResource);
    // A table set before the call is kept, so a second LoadFrame does not replace it either.
    if (m_hAccelTable == NULL && HasResource(nIDResource, RT_ACCELERATOR))
    {
        LPCTSTR lpszName = MAKEINTRESOURCE(nIDResource);
        m_hAccelTable = ::LoadAccelerators(AfxFindResourceHandle(lpszName, RT_ACCELERATOR), lpszName);
    }
    // Create fails on a menu name it cannot load, so a resource id without a menu is passed as
    // NULL.
    LPCTSTR lpszMenuName = HasResource(nIDResource, RT_MENU) ? MAKEINTRESOURCE(nIDResource) : NULL;
    CString strTitle = m_strTitle;
    if (!Create(GetIconWndClass(nIDResource), strTitle, dwDefaultStyle, rectDefault, pParentWnd,
                lpszMenuName, 0L, pContext))
        return FALSE;
    // Views made while the frame was created have had no initial update.
    if (pContext == NULL)
        SendInitialUpdate(kInitialUpdateOnce);
    // With a context no initial update has been sent here; InitialUpdateFrame sends it when asked
    // to make the frame visible.
    return TRUE;
}

void CFrameWnd::LoadTitleString(UINT nIDResource)
{
    CString strFullString;
    if (strFullString.LoadString(nIDResource))
        m_strTitle = FirstSubString(strFullString);
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    HMENU hMenu = NULL;
    if (lpszMenuName != NULL)
    {
        hMenu = ::LoadMenu(AfxFindResourceHandle(lpszMenuName, RT_MENU), lpszMenuName);
        if (hMenu == NULL)
        {
            // No window was made, so no WM_NCDESTROY will come to delete the object; this call
            // does it.
            PostNcDestroy();
            return FALSE;
        }
    }
    // PreCreateWindow may change the title while the window is made.
    CString strName = lpszWindowName;
    m_strTitle = strName;
    // The left edge alone decides for all four values. For rectDefault, right minus left would be
    // 0 minus CW_USEDEFAULT, which is no usable width. A rectangle of 10, 20, 310, 220 gives a
    // window of 300 by 200 at 10, 20.
    BOOL bDefaultPlace = rect.left == CW_USEDEFAULT;
    if (!CreateEx(dwExStyle, lpszClassName, strName, dwStyle, bDefaultPlace ? CW_USEDEFAULT : rect.left,
                  bDefaultPlace ? CW_USEDEFAULT : rect.top,
                  bDefaultPlace ? CW_USEDEFAULT : rect.right - rect.left,
                  bDefaultPlace ? CW_USEDEFAULT : rect.bottom - rect.top, pParentWnd->GetSafeHwnd(), hMenu,
                  pContext))
    {
        // The object is gone; a menu no window took is still there.
        if (hMenu != NULL && ::IsMenu(hMenu))
            ::DestroyMenu(hMenu);
        // The frame has been deleted by now, so this path uses locals only.
        return FALSE;
    }
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return OnCreateHelper(lpCreateStruct, static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams));
}

int CFrameWnd::OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    // A child window's "menu" is its id.
    if (m_hMenuDefault == NULL && (GetStyle() & WS_CHILD) == 0)
        m_hMenuDefault = ::GetMenu(m_hWnd);
    // The client area has to exist before RecalcLayout below, which gives it its room. Returning
    // -1 from WM_CREATE makes the window creation fail.
    if (!OnCreateClient(lpcs, pContext))
        return -1;
    // Posted rather than sent, so that it is handled after creation, when a status bar added by a
    // derived class's OnCreate exists too.
    PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    RecalcLayout();
    DelayUpdateFrameTitle();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // A missing context or view class counts as success and leaves the client area empty; only a
    // view that cannot be created stops the frame.
    return pContext == NULL || pContext->m_pNewViewClass == NULL || CreateView(pContext) != NULL;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    // The context and its view class must not be null here; OnCreateClient checks both before it
    // calls.
    CObject* pObject = pContext->m_pNewViewClass->CreateObject();
    if (pObject == nullptr)
        return nullptr;
    // The cast below relies on this test, since the runtime class may name any CObject. The object
    // has no window yet, so a plain delete is enough.
    if (!pObject->IsKindOf(RUNTIME_CLASS(CWnd)))
    {
        delete pObject;
        return nullptr;
    }
    CWnd* pView = static_cast<CWnd*>(pObject);
    // A failed creation deletes the view.
    if (!pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this, nID, pContext))
        return nullptr;
    return pView;
}

void CFrameWnd::SendInitialUpdate(WPARAM wParam)
{
    SendMessageToDescendants(WM_INITIALUPDATE, wParam, 0, TRUE, TRUE);
    m_bInitialUpdateDone = TRUE;
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    CView* pView = nullptr;
    if (GetActiveView() == nullptr)
    {
        CWnd* pPane = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
        if (pPane != nullptr && pPane->IsKindOf(RUNTIME_CLASS(CView)))
        {
            pView = static_cast<CView*>(pPane);
            // Set without notice, because the view has had no initial update yet. With
            // bMakeVisible it is told further down, once the update has gone out and the frame is
            // shown.
            SetActiveView(pView, FALSE);
        }
    }
    if (bMakeVisible)
    {
        SendInitialUpdate(0);
        ActivateFrame();
        // pView is set only when this call chose the active view; one that was active before is
        // not told again.
        if (pView != nullptr)
            pView->OnActivateView(TRUE, pView, pView);
    }
    OnUpdateFrameTitle(pDoc != nullptr || GetActiveDocument() != nullptr);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    // A visible frame that is not an icon keeps -1: ShowWindow is skipped, and the switch below
    // still brings the frame to the top through its default case.
    if (nCmdShow == -1)
    {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    if (nCmdShow != -1)
        ShowWindow(nCmdShow);
    // Hiding, minimizing and showing without activation must not raise the frame above other
    // windows.
    switch (nCmdShow)
    {
    case SW_HIDE:
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE:
        break;
    default:
        BringWindowToTop();
        break;
    }
}

CView* CFrameWnd::GetActiveView() const
{
    return m_pViewActive;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pViewActive;
    // Setting the same view again sends no notice. NULL is allowed and leaves the frame without an
    // active view.
    if (pViewNew == pViewOld)
        return;
    // Neither view counts as active while the old one is told.
    m_pViewActive = nullptr;
    if (bNotify && pViewOld != nullptr)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    // Stored before the new view is told, so that GetActiveView already returns it inside its
    // OnActivateView.
    m_pViewActive = pViewNew;
    if (bNotify && pViewNew != nullptr)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* pView = GetActiveView();
    return pView != nullptr ? pView->GetDocument() : nullptr;
}

CFrameWnd* CFrameWnd::GetActiveFrame()
{
    return this;
}

BOOL CFrameWnd::RouteCmdToViewAndFrame(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    CView* pView = GetActiveView();
    if (pView != nullptr && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // The base class version is called on purpose: this class's own OnCmdMsg would come back here
    // and also ask the application.
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (RouteCmdToViewAndFrame(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

HACCEL CFrameWnd::GetDefaultAccelerator()
{
    return m_hAccelTable;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    // Accelerators are looked up for key messages only; other messages go on to normal dispatch.
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    HACCEL hAccel = GetDefaultAccelerator();
    return hAccel != NULL && ::TranslateAccelerator(m_hWnd, hAccel, pMsg);
}

CString CFrameWnd::GetTitle() const
{
    return m_strTitle;
}

void CFrameWnd::SetTitle(LPCTSTR lpszTitle)
{
    // The window text does not change yet; it follows at the next OnUpdateFrameTitle or
    // UpdateFrameTitleForDocument.
    m_strTitle = lpszTitle;
}

void CFrameWnd::DelayUpdateFrameTitle()
{
    m_nIdleFlags |= idleTitle;
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // Without FWS_ADDTOTITLE the window text is left exactly as it is, even when SetTitle has
    // changed the stored title.
    if ((GetStyle() & FWS_ADDTOTITLE) == 0)
        return;
    CDocument* pDocument = bAddToTitle ? GetActiveDocument() : nullptr;
    UpdateFrameTitleForDocument(pDocument != nullptr ? static_cast<LPCTSTR>(pDocument->GetTitle()) : NULL);
}

// With the title Editor and the document a.txt the text is "a.txt - Editor" under FWS_PREFIXTITLE
// and "Editor - a.txt" otherwise. If either part is empty the other stands alone, without the
// separator.
void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName)
{
    CString strDocument = lpszDocName;
    CString strText;
    if (strDocument.IsEmpty())
        strText = m_strTitle;
    else if (m_strTitle.IsEmpty())
        strText = strDocument;
    else if (GetStyle() & FWS_PREFIXTITLE)
        strText = strDocument + kTitleSeparator + m_strTitle;
    else
        strText = m_strTitle + kTitleSeparator + strDocument;
    AfxSetWindowText(m_hWnd, strText);
}

// SetMenu does not destroy the menu it replaces, so the default menu lives on while another is
// shown and can be put back later.
void CFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    ::SetMenu(m_hWnd, hMenuAlt != NULL ? hMenuAlt : m_hMenuDefault);
}

void CFrameWnd::DelayUpdateFrameMenu(HMENU hMenuAlt)
{
    m_hMenuAlt = hMenuAlt;
    m_nIdleFlags |= idleMenu;
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    CString strFull;
    rMessage = strFull.LoadString(nID) ? FirstSubString(strFull) : CString();
}

CWnd* CFrameWnd::GetMessageBar()
{
    return CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_STATUS_BAR));
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    // Sent, not posted, so the caller's text has to last only for the length of this call.
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CFrameWnd::SetMessageText(UINT nID)
{
    SendMessage(WM_SETMESSAGESTRING, nID);
}

// Text in lParam wins over the id in wParam; with both zero the bar is cleared. The id is recorded
// even when there is no message bar, and the previous one is returned so that a caller can restore
// it.
LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    UINT nIDLast = m_nIDLastMessage;
    if (CWnd* pMessageBar = GetMessageBar())
    {
        CString strMessage;
        if (lParam != 0)
        {
            strMessage = reinterpret_cast<LPCTSTR>(lParam);
        }
        else if (wParam != 0)
        {
            UINT nID = static_cast<UINT>(wParam);
            // Window list entries of MDI children share one prompt, and system commands are folded
            // into their prompt range; other ids are their own string ids.
            if (nID >= AFX_IDM_FIRST_MDICHILD)
                nID = AFX_IDS_MDICHILD;
            else if (nID >= kFirstSystemCommand && nID < kFirstSystemCommand + (kSystemCommandPrompts << 4))
                nID = AFX_IDS_SCFIRST + ((nID - kFirstSystemCommand) >> 4);
            GetMessageString(nID, strMessage);
        }
        pMessageBar->SetWindowText(strMessage);
    }
    m_nIDLastMessage = static_cast<UINT>(wParam);
    return nIDLast;
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    // 0xFFFF with no menu: the menu closed.
    UINT nPrompt = nItemID;
    // This test must come first: 0xFFFF also contains the MF_SEPARATOR and MF_POPUP bits, so the
    // next branch would clear the prompt instead of showing the idle one.
    if (nFlags == 0xFFFF && hSysMenu == NULL)
        nPrompt = AFX_IDS_IDLEMESSAGE;
    else if (nFlags & (MF_SEPARATOR | MF_POPUP))
        nPrompt = 0;
    SendMessage(WM_SETMESSAGESTRING, nPrompt);
    CWnd::OnMenuSelect(nItemID, nFlags, hSysMenu);
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    CWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
    // The system menu is left out: its items are the window manager's, and auto-disabling would
    // grey those without a command handler.
    if (!bSysMenu)
        pPopupMenu->UpdateCommandUI(this, m_bAutoMenuEnable);
}

// The system tells only top-level windows; the bars and views inside a frame
// cache fonts and metrics too.
void CFrameWnd::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CWnd::OnSettingChange(uFlags, lpszSection);
    // A child frame is reached by the deep pass of its top-level frame; passing the message on
    // here as well would tell its windows twice.
    if ((GetStyle() & WS_CHILD) == 0)
        SendMessageToDescendants(WM_SETTINGCHANGE, uFlags, reinterpret_cast<LPARAM>(lpszSection), TRUE, TRUE);
}

// Bars and panes keep brushes made from the system colours: they remake
// them when told, and the whole frame is repainted in the new colours.
void CFrameWnd::OnSysColorChange()
{
    CWnd::OnSysColorChange();
    if ((GetStyle() & WS_CHILD) != 0)
        return;
    SendMessageToDescendants(WM_SYSCOLORCHANGE, 0, 0, TRUE, TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    // Copied and cleared before any work, so that a request made by one of the handlers below is
    // kept for the next idle update.
    UINT nFlags = m_nIdleFlags;
    m_nIdleFlags = 0;
    // The menu goes first because a menu bar coming or going changes the client area that the
    // layout divides.
    if (nFlags & idleMenu)
        OnUpdateFrameMenu(m_hMenuAlt);
    // Either flag causes a layout, but only idleNotify makes it a notifying one.
    if (nFlags & (idleLayout | idleNotify))
        RecalcLayout((nFlags & idleNotify) != 0);
    if (nFlags & idleTitle)
        OnUpdateFrameTitle(TRUE);
    return 0;
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimized frame has no client area to share out; the layout is done again when it is
    // restored.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    if (m_pViewActive != nullptr)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

void CFrameWnd::OnClose()
{
    // A nonzero result means the close request has been used up there, and the frame stays.
    if (!AfxClosePrintPreview(this))
        DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    // A menu shown now may belong to someone else (a child's shared menu):
    // the window must not take it along. The default menu is ours. Taking
    // away no menu would still change the frame (a window move).
    if ((GetStyle() & WS_CHILD) == 0 && ::GetMenu(m_hWnd) != NULL)
        ::SetMenu(m_hWnd, NULL);
    // Freed only after it was detached above, since a window destroys the menu still attached to
    // it. Clearing the handle keeps the destructor from freeing it again.
    if (m_hMenuDefault != NULL)
    {
        ::DestroyMenu(m_hMenuDefault);
        m_hMenuDefault = NULL;
    }
    CWnd::OnDestroy();
}

void CFrameWnd::OnNcDestroy()
{
    // The main window's end ends the thread's message loop.
    CWinThread* pThread = AfxGetThread();
    if (pThread != nullptr && pThread->m_pMainWnd == this)
    {
        // Cleared before the base call below, which leads to PostNcDestroy, so that the thread is
        // not left pointing at a deleted frame.
        pThread->m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    CWnd::OnNcDestroy();
}

void CFrameWnd::PostNcDestroy()
{
    // The frame must therefore come from new. A derived class whose objects are members or locals
    // has to override this.
    delete this;
}
