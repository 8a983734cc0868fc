/*
 * Runs the main window of an MDI application: it creates the MDI client as its pane, hosts child
 * frames there, and passes commands and keys to the active child before handling them itself.
 * MDIGetActive is the common base for routing, titles, menus and the Window commands. Window
 * arrangement is left to the client through WM_MDI messages sent to m_hWndMDIClient, which
 * CreateClient must have set first. On closing or destruction, the children are destroyed before
 * the client.
 */
#include "frames/CMDIFrameWnd.h"

#include "app/CCmdUI.h"
#include "app/CWinApp.h"
#include "app/ResourceChain.h"
#include "frames/CDocTemplate.h"
#include "frames/CDocument.h"
#include "frames/CMDIChildWnd.h"
#include "printing/CPreviewView.h"

#include <vector>

// GetMDIFrame and Create in CMDIChildWnd recognise the frame by this run-time class.
IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_COMMAND_EX_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, OnMDIWindowCmd)
    ON_UPDATE_COMMAND_UI_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, OnUpdateMDIWindowCmd)
    ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_NEW, OnUpdateWindowNew)
END_MESSAGE_MAP()

CMDIFrameWnd::CMDIFrameWnd() : m_hWndMDIClient(NULL)
{
}

BOOL CMDIFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // The client area has the sunken edge, not the frame.
    cs.dwExStyle &= ~static_cast<DWORD>(WS_EX_CLIENTEDGE);
    return TRUE;
}

// The MDI frame procedure would stretch the client area, and a maximised
// child with it, over the whole client first; the layout places it once.
void CMDIFrameWnd::OnSize(UINT nType, int, int)
{
    // A minimised frame has no useful client area, and laying it out would squeeze the bars and
    // the pane to nothing.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*)
{
    // The creation context is not used, as an MDI frame's pane is the client rather than a view.
    // The list of children goes into the Window popup of m_hMenuDefault, so that menu has to be
    // known by now.
    return CreateClient(lpcs, GetWindowMenuPopup(m_hMenuDefault));
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT lpCreateStruct, HMENU hWindowMenu)
{
    CLIENTCREATESTRUCT ccs;
    ccs.hWindowMenu = hWindowMenu;
    // The client numbers its children upwards from this ID and uses the same numbers for their
    // entries in the Window menu, so command IDs must not overlap them.
    ccs.idFirstChild = AFX_IDM_FIRST_MDICHILD;
    // Scroll bars asked for the frame belong to the client area.
    DWORD dwScroll = static_cast<DWORD>(lpCreateStruct->style) & (WS_HSCROLL | WS_VSCROLL);
    if (dwScroll != 0)
        ModifyStyle(dwScroll, 0, SWP_FRAMECHANGED);
    // Created with no size, as the layout places it: the ID AFX_IDW_PANE_FIRST is how LayoutBars
    // finds the pane.
    m_hWndMDIClient = ::CreateWindowEx(WS_EX_CLIENTEDGE, "MDICLIENT", NULL,
                                       WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS |
                                           MDIS_ALLCHILDSTYLES | dwScroll,
                                       0, 0, 0, 0, m_hWnd,
                                       reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_PANE_FIRST)),
                                       AfxGetInstanceHandle(), &ccs);
    return m_hWndMDIClient != NULL;
}

// Recognises the Window popup by its contents, not its text or place: it is the first popup from
// the right with an ID from AFX_IDM_WINDOW_FIRST to AFX_IDM_WINDOW_LAST directly in it. With File,
// Edit, Window and Help, item 3 is tried and passed over, then item 2 is returned. NULL means the
// menu has no such popup.
HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar)
{
    if (hMenuBar == NULL)
        return NULL;
    // The Window menu is usually the last but one.
    for (int nItem = ::GetMenuItemCount(hMenuBar) - 1; nItem >= 0; --nItem)
    {
        HMENU hPopup = ::GetSubMenu(hMenuBar, nItem);
        if (hPopup == NULL)
            continue;
        int nCount = ::GetMenuItemCount(hPopup);
        for (int nSubItem = 0; nSubItem < nCount; ++nSubItem)
        {
            // A nested popup yields -1 here, which as a UINT lies above the range, so deeper
            // levels are not searched.
            UINT nID = ::GetMenuItemID(hPopup, nSubItem);
            if (nID >= AFX_IDM_WINDOW_FIRST && nID <= AFX_IDM_WINDOW_LAST)
                return hPopup;
        }
    }
    return NULL;
}

// Returns NULL for a class not derived from CMDIChildWnd, for a failed construction and for a
// failed load. The new frame deletes itself when its window ends, so the caller gets a pointer to
// use but not to delete.
CMDIChildWnd* CMDIFrameWnd::CreateNewChild(CRuntimeClass* pClass, UINT nResource, HMENU hMenu, HACCEL hAccel)
{
    if (pClass == nullptr || !pClass->IsDerivedFrom(RUNTIME_CLASS(CMDIChildWnd)))
        return nullptr;
    CMDIChildWnd* pFrame = static_cast<CMDIChildWnd*>(pClass->CreateObject());
    if (pFrame == nullptr)
        return nullptr;
    // Before the window exists: its first activation shows the shared menu.
    pFrame->SetHandles(hMenu, hAccel);
    CCreateContext context;
    context.m_pCurrentFrame = this;
    // A failed load deletes the frame.
    if (!pFrame->LoadFrame(nResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, this, &context))
        return nullptr;
    // LoadFrame was given no WS_VISIBLE, so the child is first shown here, after its contents
    // exist.
    pFrame->InitialUpdateFrame(NULL, TRUE);
    return pFrame;
}

// Gives NULL when there is no client yet, no active child, or an active window that is not a
// CMDIChildWnd.
CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    BOOL bMaximized = FALSE;
    HWND hWndActive = NULL;
    if (m_hWndMDIClient != NULL)
        hWndActive = reinterpret_cast<HWND>(
            ::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&bMaximized)));
    CWnd* pWnd = CWnd::FromHandlePermanent(hWndActive);
    CMDIChildWnd* pChild =
        pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) ? static_cast<CMDIChildWnd*>(pWnd) : nullptr;
    // Tied to the window handle, not to pChild: a maximised child of a foreign class returns NULL
    // but still reports TRUE.
    if (pbMaximized != nullptr)
        *pbMaximized = hWndActive != NULL && bMaximized;
    return pChild;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pWndActivate->GetSafeHwnd()), 0);
}

void CMDIFrameWnd::MDIMaximize(CWnd* pWnd)
{
    ::SendMessage(m_hWndMDIClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(pWnd->GetSafeHwnd()), 0);
}

void CMDIFrameWnd::MDIRestore(CWnd* pWnd)
{
    ::SendMessage(m_hWndMDIClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(pWnd->GetSafeHwnd()), 0);
}

// A zero wParam starts from the active child, and lParam gives the direction: zero for the next
// child, non-zero for the previous one, as in MDIPrev.
void CMDIFrameWnd::MDINext()
{
    ::SendMessage(m_hWndMDIClient, WM_MDINEXT, 0, 0);
}

void CMDIFrameWnd::MDIPrev()
{
    ::SendMessage(m_hWndMDIClient, WM_MDINEXT, 0, 1);
}

void CMDIFrameWnd::MDICascade(int nType)
{
    ::SendMessage(m_hWndMDIClient, WM_MDICASCADE, static_cast<WPARAM>(nType), 0);
}

void CMDIFrameWnd::MDITile(int nType)
{
    ::SendMessage(m_hWndMDIClient, WM_MDITILE, static_cast<WPARAM>(nType), 0);
}

void CMDIFrameWnd::MDIIconArrange()
{
    ::SendMessage(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0);
}

// Returns the frame menu that was replaced. A NULL argument leaves the corresponding menu as it
// is. The menu bar is not redrawn by the message, so callers follow up with DrawMenuBar.
HMENU CMDIFrameWnd::MDISetMenu(HMENU hFrameMenu, HMENU hWindowMenu)
{
    return reinterpret_cast<HMENU>(::SendMessage(m_hWndMDIClient, WM_MDISETMENU,
                                                 reinterpret_cast<WPARAM>(hFrameMenu),
                                                 reinterpret_cast<LPARAM>(hWindowMenu)));
}

// Falls back to the frame itself, so callers can use the result without a NULL check.
CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* pActiveChild = MDIGetActive();
    return pActiveChild != nullptr ? static_cast<CFrameWnd*>(pActiveChild) : this;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The active child, with its view, has the first chance; the frame's own handlers see only
    // what it did not take.
    CMDIChildWnd* pActiveChild = MDIGetActive();
    if (pActiveChild != nullptr && pActiveChild->RouteCmdToViewAndFrame(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    // Accelerators come only from key messages; this range includes the system keys, so Alt
    // combinations pass too.
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    // Translated for the frame, which owns the menu: the command then
    // routes through the active child.
    CMDIChildWnd* pActiveChild = MDIGetActive();
    if (pActiveChild != nullptr)
    {
        HACCEL hAccelChild = pActiveChild->GetDefaultAccelerator();
        if (hAccelChild != NULL && ::TranslateAccelerator(m_hWnd, hAccelChild, pMsg))
            return TRUE;
    }
    // The child's table was tried first, so on a shared key combination the child's command wins
    // over the frame's.
    HACCEL hAccel = GetDefaultAccelerator();
    if (hAccel != NULL && ::TranslateAccelerator(m_hWnd, hAccel, pMsg))
        return TRUE;
    // Last come the built-in MDI keys such as Ctrl+F4 and Ctrl+F6, which make sense only with an
    // active child.
    return pActiveChild != nullptr && ::TranslateMDISysAccel(m_hWndMDIClient, pMsg);
}

void CMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    if (CMDIChildWnd* pActiveChild = MDIGetActive())
    {
        // The child chooses between hMenuAlt, its own menus and the default, and sets the result
        // through MDISetMenu on this frame.
        pActiveChild->OnUpdateFrameMenu(TRUE, pActiveChild, hMenuAlt);
    }
    else
    {
        HMENU hMenu = hMenuAlt != NULL ? hMenuAlt : m_hMenuDefault;
        MDISetMenu(hMenu, GetWindowMenuPopup(hMenu));
    }
    // Without a menu there is none to redraw, and the call would still lay
    // out and repaint the whole frame.
    if (::GetMenu(m_hWnd) != NULL)
        DrawMenuBar();
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if ((GetStyle() & FWS_ADDTOTITLE) == 0)
        return;
    CMDIChildWnd* pActiveChild = MDIGetActive();
    CDocument* pDocument =
        bAddToTitle && pActiveChild != nullptr ? pActiveChild->GetActiveDocument() : nullptr;
    // NULL stands for no document to name, either because bAddToTitle is FALSE or because the
    // active child has none.
    UpdateFrameTitleForDocument(pDocument != nullptr ? static_cast<LPCTSTR>(pDocument->GetTitle()) : NULL);
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // An MDI frame needs DefFrameProc with its client's handle, so that choices from the list of
    // children and the menu of a maximised child work. The handle is NULL until CreateClient has
    // run.
    return ::DefFrameProc(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

void CMDIFrameWnd::OnClose()
{
    // In preview only the preview closes.
    if (AfxClosePrintPreview(this))
        return;
    DestroyChildFrames();
    CFrameWnd::OnClose();
}

// A frame destroyed without closing first still lets its children go before
// the client area: the client's end lets go of what a child's end reads
// (under Wine, its list of children for the Window menu, freed then).
void CMDIFrameWnd::OnDestroy()
{
    // After OnClose the list is normally empty already and this does nothing.
    DestroyChildFrames();
    CFrameWnd::OnDestroy();
}

void CMDIFrameWnd::DestroyChildFrames()
{
    // Collected first: each destruction changes the list of children.
    std::vector<HWND> children;
    if (m_hWndMDIClient != NULL)
    {
        for (HWND hWnd = ::GetWindow(m_hWndMDIClient, GW_CHILD); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
        {
            // Icon titles of minimised children are owned windows.
            if (::GetWindow(hWnd, GW_OWNER) == NULL)
                children.push_back(hWnd);
        }
    }
    for (HWND hWnd : children)
    {
        // Destroying one child can take others with it, so a collected handle may have ended by
        // the time its turn comes.
        if (!::IsWindow(hWnd))
            continue;
        // Framework children go through their virtual DestroyWindow, which in CMDIChildWnd also
        // has the title updated; others are ended by the client directly.
        if (CWnd* pChild = CWnd::FromHandlePermanent(hWnd))
            pChild->DestroyWindow();
        else
            ::SendMessage(m_hWndMDIClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(hWnd), 0);
    }
}

BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT nID)
{
    switch (nID)
    {
    case ID_WINDOW_ARRANGE:
        MDIIconArrange();
        return TRUE;
    case ID_WINDOW_CASCADE:
        MDICascade();
        return TRUE;
    case ID_WINDOW_TILE_HORZ:
        MDITile(MDITILE_HORIZONTAL);
        return TRUE;
    case ID_WINDOW_TILE_VERT:
        MDITile(MDITILE_VERTICAL);
        return TRUE;
    default:
        // FALSE tells the command routing that the ID was not handled here, so the search goes on.
        return FALSE;
    }
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI)
{
    // An active window that is not a CMDIChildWnd counts as none, which disables all four
    // commands.
    pCmdUI->Enable(MDIGetActive() != nullptr);
}

// Opens another frame on the active child's document through the template that made it. The active
// child is passed along as the frame to start from, and the views get their first update only
// after the frame has been created.
void CMDIFrameWnd::OnWindowNew()
{
    CMDIChildWnd* pActiveChild = MDIGetActive();
    CDocument* pDocument = pActiveChild != nullptr ? pActiveChild->GetActiveDocument() : nullptr;
    CDocTemplate* pTemplate = pDocument != nullptr ? pDocument->GetDocTemplate() : nullptr;
    if (pTemplate == nullptr)
        return;
    if (CFrameWnd* pFrame = pTemplate->CreateNewFrame(pDocument, pActiveChild))
        pTemplate->InitialUpdateFrame(pFrame, pDocument);
}

void CMDIFrameWnd::OnUpdateWindowNew(CCmdUI* pCmdUI)
{
    CMDIChildWnd* pActiveChild = MDIGetActive();
    CDocument* pDocument = pActiveChild != nullptr ? pActiveChild->GetActiveDocument() : nullptr;
    // The same conditions under which OnWindowNew acts, so the command is greyed when it would do
    // nothing.
    pCmdUI->Enable(pDocument != nullptr && pDocument->GetDocTemplate() != nullptr);
}
