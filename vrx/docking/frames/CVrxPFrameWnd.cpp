/*
 * Joins a frame window to its bar manager, frame helper and caption, and settles the order in
 * which they see a message. WindowProc answers the library's registered messages, gives the helper
 * and the caption their turn, calls the framework, and then does what has to follow it.
 * RecalcLayout and ArrangeDockedBars place the bars and let AdjustClientArea give the view the
 * rest. PreCreateWindow connects the parts before OnCreate turns layout on, and OnDestroy turns it
 * off again before the children go.
 */
#include "docking/frames/CVrxPFrameWnd.h"

#include "docking/CVrxPBaseControlBar.h"
#include "docking/frames/VrxPContextHelp.h"
#include "docking/frames/VrxPDocumentClipping.h"
#include "docking/ole/VrxPOleFrames.h"
#include "docking/preview/VrxPPreviewBars.h"
#include "foundation/VrxPMessages.h"
#include "frames/FrameIds.h"
#include "ole/COleClientItem.h"
#include "printing/CPrintPreviewState.h"
#include "toolbars/CVrxPToolBar.h"

IMPLEMENT_DYNCREATE(CVrxPFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CVrxPFrameWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_SIZING()
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

CVrxPFrameWnd::CVrxPFrameWnd()
    : CVrxPFrameSlots(m_helper, m_barManager), previewingFrame(nullptr), m_helper(this), m_caption(this)
{
}

BOOL CVrxPFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_helper.resourceId = nIDResource;
    // The toolbars made while the frame is created size themselves by it.
    CVrxPFrameHelper::ReadLargeIconsOption();
    if (!CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return FALSE;
    // The stored state needs the finished frame, so it is restored after the load has succeeded.
    m_helper.RestoreStateAfterLoad();
    return TRUE;
}

BOOL CVrxPFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // This has to happen before the window exists, because messages sent during creation already
    // reach the helper and the manager.
    m_helper.frameWindow = this;
    m_helper.barManager = &m_barManager;
    m_barManager.Create(this);
    m_helper.ApplyStoredPlacement(cs);
    return CFrameWnd::PreCreateWindow(cs);
}

int CVrxPFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    m_barManager.EnableLayout(TRUE);
    // Noted from the creation style, because ApplyVisualManager below may take WS_BORDER away and
    // later has to know whether to give it back.
    m_caption.createdWithBorder = (lpCreateStruct->style & WS_BORDER) != 0;
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CVrxPFrameHelper::RegisterFrame(this);
    m_caption.ApplyVisualManager();
    return 0;
}

void CVrxPFrameWnd::OnClose()
{
    if (previewingFrame != nullptr)
    {
        // Closing a frame that shows a preview ends the preview and keeps the frame. The pointer
        // is cleared before the command is sent, so a close that comes in meanwhile does not send
        // it a second time.
        CFrameWnd* pPreviewing = previewingFrame;
        previewingFrame = nullptr;
        pPreviewing->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
        return;
    }
    m_helper.OnFrameClosing();
    CFrameWnd::OnClose();
}

// The children go while the frame is still one of the library's, and none
// of their going lays the frame out again.
void CVrxPFrameWnd::OnDestroy()
{
    m_barManager.EnableLayout(FALSE);
    m_helper.OnFrameDestroying(NULL);
    CVrxPFrameHelper::UnregisterFrame(this);
    CFrameWnd::OnDestroy();
}

void CVrxPFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    // The buttons hang on the caption's right edge, so they move with every new width.
    m_caption.LayoutCaptionButtons();
    const CVrxPFrameHelper::SizeLayout layout = m_helper.NoteFrameSize(nType);
    if (layout == CVrxPFrameHelper::sizeArrangeBars)
    {
        // The framework's layout pass leaves the bars to the one that follows.
        m_barManager.SetSizing(TRUE);
        CFrameWnd::OnSize(nType, cx, cy);
        ArrangeDockedBars(NULL);
        m_barManager.SetSizing(FALSE);
        return;
    }
    CFrameWnd::OnSize(nType, cx, cy);
    // This layout comes after the framework's handling, while the case above arranges the bars
    // itself and returns early.
    if (layout == CVrxPFrameHelper::sizeRelayout)
        RecalcLayout(TRUE);
}

// The bars follow the border on every step of a drag, even one that does
// not change the size.
void CVrxPFrameWnd::OnSizing(UINT nSide, LPRECT lpRect)
{
    CFrameWnd::OnSizing(nSide, lpRect);
    ArrangeDockedBars(NULL);
}

void CVrxPFrameWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    // Full-screen limits take the place of all others. Otherwise the caption's bounds are set
    // after the framework's, so that they are the ones that stay.
    if (m_helper.fullScreen.FullScreenLimits(lpMMI))
        return;
    CFrameWnd::OnGetMinMaxInfo(lpMMI);
    m_caption.ComputeMaximizedBounds(lpMMI);
}

void CVrxPFrameWnd::RecalcLayout(BOOL bNotify)
{
    // Placing bars and view can ask for a layout again; the flag turns such a nested call away. A
    // minimised frame skips the work but still clears the flag.
    if (m_bInRecalcLayout || !m_barManager.IsLayoutEnabled())
        return;
    m_bInRecalcLayout = TRUE;
    if (!m_helper.IsFrameMinimized())
    {
        // An object active in place sizes its own bars over the frame first.
        if (HostsInPlaceItem(this) && !m_barManager.IsPrintPreview())
        {
            if (bNotify)
                RelayoutInPlaceItem(ActiveInPlaceItem());
            ArrangeDockedBars(NULL);
        }
        else
        {
            m_barManager.RecalcLayout();
            AdjustClientArea();
        }
    }
    m_bInRecalcLayout = FALSE;
}

// Places the bars without the guard against nested calls that RecalcLayout has, for callers that
// have just changed the frame's size or mode.
void CVrxPFrameWnd::ArrangeDockedBars(HDWP hdwp)
{
    if (!m_barManager.IsLayoutEnabled())
        return;
    m_barManager.AdjustDockingLayout(hdwp);
    AdjustClientArea();
}

void CVrxPFrameWnd::AdjustClientArea()
{
    CWnd* pView = GetDlgItem(AFX_IDW_PANE_FIRST);
    if (pView == nullptr || pView->GetSafeHwnd() == NULL)
        return;
    // The view gets what the bars leave, less the space an in-place object has claimed. An area of
    // 0,50 to 800,600 with 20 claimed at the top becomes 0,70 to 800,600. CalcWindowRect then adds
    // the view's own borders, so that its client area fills that place.
    CRect rect = m_barManager.GetOuterRect();
    rect.DeflateRect(m_rectBorder.left, m_rectBorder.top, m_rectBorder.right, m_rectBorder.bottom);
    pView->CalcWindowRect(&rect, CWnd::adjustBorder);
    VrxPClipDocument(pView);
    // The view goes to the bottom of the z-order so that it does not cover the bars.
    pView->SetWindowPos(&CWnd::wndBottom, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
}

BOOL CVrxPFrameWnd::NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder)
{
    switch (nBorderCmd)
    {
    case borderGet:
        *lpRectBorder = m_barManager.GetOuterRect();
        return TRUE;
    case borderSet:
        return CFrameWnd::NegotiateBorderSpace(nBorderCmd, lpRectBorder);
    // A request for border space is granted whatever its size; the space counts once borderSet has
    // passed it to the framework.
    default:
        return TRUE;
    }
}

void CVrxPFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState)
{
    // The top-level frame remembers which frame is in preview, since its OnClose has to end that
    // preview first.
    if (CVrxPFrameWnd* pTop = dynamic_cast<CVrxPFrameWnd*>(ResolveTopLevelFrame(this)))
        pTop->previewingFrame = bPreview ? this : nullptr;
    m_barManager.SetPrintPreviewMode(bPreview, pState);
    // The library's bars are the bar manager's to hide and show.
    const DWORD dwStates = pState->dwStates;
    // The bar states are copied before this call, as the framework may change them, and both
    // values are needed to work out the final ones.
    CFrameWnd::OnSetPreviewMode(bPreview, pState);
    pState->dwStates = VrxPPreviewStatesAfter(this, bPreview, dwStates, pState->dwStates);
    ArrangeDockedBars(NULL);
    RecalcLayout(TRUE);
    // The ribbon in the caption is laid out again once the preview's
    // windows are in place.
    if (m_helper.VisibleRibbonBar() != nullptr)
        PostMessage(VrxM_POSTSETPREVIEWFRAME, static_cast<WPARAM>(bPreview));
}

void CVrxPFrameWnd::RunContextHelp()
{
    VrxPRunContextHelp(this, m_bContextHelp);
}

void CVrxPFrameWnd::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    if (!VrxPContextHelpInstead(this, m_bContextHelp, dwData))
        CFrameWnd::WinHelp(dwData, nCmd);
}

void CVrxPFrameWnd::HtmlHelp(DWORD_PTR dwData, UINT nCmd)
{
    if (!VrxPContextHelpInstead(this, m_bContextHelp, dwData))
        CFrameWnd::HtmlHelp(dwData, nCmd);
}

BOOL CVrxPFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // A taken key ends here. An untranslated one returns FALSE, so it is still dispatched to its
    // window but passes by the mouse routing and the framework's accelerators.
    switch (m_helper.RouteFrameKey(pMsg))
    {
    case CVrxPFrameHelper::keyTaken:
        return TRUE;
    case CVrxPFrameHelper::keyUntranslated:
        return FALSE;
    default:
        break;
    }
    return m_helper.RouteFrameMouse(pMsg) || CFrameWnd::PreTranslateMessage(pMsg);
}

void CVrxPFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    CFrameWnd::OnUpdateFrameMenu(hMenuAlt);
    const COleClientItem* pItem = ActiveInPlaceItem();
    // The shared menu is handed over just while the item has its in-place window; otherwise the
    // helper gets NULL.
    m_helper.ReleaseWindowMenu(pItem != nullptr && pItem->GetInPlaceWindow() != nullptr ? pItem->GetSharedMenu()
                                                                                         : NULL);
}

COleClientItem* CVrxPFrameWnd::ActiveInPlaceItem()
{
    return CVrxPFrameHelper::InPlaceItemIn(GetActiveFrame());
}

void CVrxPFrameWnd::DelayUpdateFrameMenu(HMENU hMenuAlt)
{
    // The menu changes at once here, ahead of the framework's delayed update.
    OnUpdateFrameMenu(hMenuAlt);
    CFrameWnd::DelayUpdateFrameMenu(hMenuAlt);
}

BOOL CVrxPFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    return m_helper.DropsCommand(wParam) || CFrameWnd::OnCommand(wParam, lParam);
}

void CVrxPFrameWnd::AllowDockingSides(DWORD dwAlignment)
{
    m_barManager.EnableDocking(dwAlignment & CBRS_ALIGN_ANY);
}

void CVrxPFrameWnd::PlaceBarDocked(CVrxPBaseControlBar* pBar, UINT nDockBarId, LPCRECT lpRect)
{
    const CRect rect = lpRect != nullptr ? CRect(*lpRect) : CRect();
    // A null rectangle is passed on as null and not as an empty one, so the bar manager can tell
    // that no place was asked for.
    m_barManager.DockControlBar(pBar, nDockBarId, lpRect != nullptr ? &rect : nullptr);
}

BOOL CVrxPFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The first one to handle the command ends the search, so a handler of the view, document,
    // frame or application comes before the bars' own menu commands.
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) ||
           RouteViewBarCommand(nID, nCode, pExtra, pHandlerInfo) ||
           m_barManager.OnBarMenuCommand(nID, nCode, pExtra, pHandlerInfo);
}

// The library's messages are registered at start, so they are compared at
// run time.
LRESULT CVrxPFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // RegisterWindowMessage gives 0 when it fails, and WM_NULL is 0 too. The test for 0 keeps that
    // message from matching an id that was not registered.
    if (message != 0 && message == VrxTOOLBAR_POPUPMENU)
        return 1;
    if (message != 0 && (message == VrxM_CHANGEVISUALMANAGER || message == VrxM_POSTSETPREVIEWFRAME))
    {
        // The caption comes first, because a changed border changes the client area that the
        // layout then divides.
        m_caption.ApplyVisualManager();
        m_barManager.RefreshBarFrames();
        RecalcLayout();
        return 0;
    }
    if (message != 0 && message == VrxTOOLBAR_CREATE)
        return reinterpret_cast<LRESULT>(m_helper.CreateUserToolbar(reinterpret_cast<LPCTSTR>(lParam)));
    if (message != 0 && message == VrxTOOLBAR_DELETE)
        return m_helper.DeleteUserToolbar(reinterpret_cast<CVrxPToolBar*>(lParam));
    switch (message)
    {
    case WM_MENUCHAR:
        if (LRESULT nAnswer = 0; m_helper.RouteMenuChar(wParam, nAnswer))
            return nAnswer;
        break;
    case WM_IDLEUPDATECMDUI:
        m_barManager.SendMessageToMiniFrames(WM_IDLEUPDATECMDUI, wParam, lParam);
        break;
    case WM_ACTIVATEAPP:
        // The floating frames follow the application's activation; the message then goes on to the
        // caption and the framework.
        m_barManager.ShowFloatingFrames(static_cast<BOOL>(wParam));
        break;
    default:
        break;
    }
    LRESULT nResult = 0;
    // nResult stays 0 unless the caption sets it, and 0 is the answer for the messages it takes
    // without a value of their own.
    if (m_caption.HandleNonClient(message, wParam, lParam, nResult))
        return nResult;
    // The default would draw the system's hot caption buttons over the
    // caption the look draws.
    if (message == WM_NCMOUSEMOVE && wParam == HTCAPTION && IsZoomed() && CVrxPFrameCaption::Owned() &&
        m_helper.VisibleRibbonBar() == nullptr)
        return 0;
    nResult = CFrameWnd::WindowProc(message, wParam, lParam);
    switch (message)
    {
    case WM_WINDOWPOSCHANGING:
        // Done after the framework, so that the region is made for the size as the framework's
        // handling left it.
        m_caption.OnFramePosChanging(reinterpret_cast<WINDOWPOS*>(lParam));
        break;
    case WM_SETTEXT:
        m_caption.OnTitleChanged();
        break;
    case WM_ACTIVATE:
        // While toolbars are being customised a deactivated frame is left as it is. A frame
        // activated by a click paints at once.
        if (LOWORD(wParam) == WA_INACTIVE && !CVrxPToolBar::customizeMode)
            m_helper.OnFrameDeactivated();
        else if (LOWORD(wParam) == WA_CLICKACTIVE)
            UpdateWindow();
        break;
    default:
        break;
    }
    return nResult;
}
