/*
 * Runs the MDI main frame: it keeps docked bars, the tabbed client area, the menu bar or ribbon
 * and the drawn caption in step with the window. Sizing and bar changes lead to the bar manager's
 * layout, after which AdjustClientArea gives the client area what is left. Messages pass the
 * library's own handlers, then the caption's, then the framework, and some get more work
 * afterwards. m_bClosing, set when closing or destruction begins, stops further layouts, and
 * m_bInRecalcLayout keeps RecalcLayout from entering itself.
 */
#include "docking/mdi/CVrxPMDIFrameWnd.h"

#include "docking/CVrxPBaseControlBar.h"
#include "docking/frames/VrxPContextHelp.h"
#include "docking/mdi/CVrxPMDIChildWnd.h"
#include "docking/mdi/CVrxPWindowsDialog.h"
#include "docking/ole/VrxPOleFrames.h"
#include "foundation/VrxPMessages.h"
#include "frames/CMDIChildWnd.h"
#include "frames/FrameIds.h"
#include "ole/COleClientItem.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPToolBar.h"

IMPLEMENT_DYNAMIC(CVrxPMDIFrameWnd, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CVrxPMDIFrameWnd, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_COMMAND(ID_CONTEXT_HELP, OnContextHelpCommand)
    ON_COMMAND(ID_WINDOW_NEW, OnNewWindow)
END_MESSAGE_MAP()

CVrxPMDIFrameWnd::CVrxPMDIFrameWnd()
    : CVrxPFrameSlots(m_helper, m_barManager), m_helper(this), m_caption(this), m_nViewMenuBarItem(0), m_bViewMenuToolbarsOnly(FALSE), m_nWindowsManagerCommand(0),
      m_bWindowsManagerShowAlways(FALSE), m_bWindowsManagerHelp(FALSE), m_hWindowMenu(NULL)
{
}

BOOL CVrxPMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    // Both the resource id and the icon option must be set before the framework's LoadFrame, which
    // creates the window and with it the bars.
    m_helper.resourceId = nIDResource;
    // The toolbars made while the frame is created size themselves by it.
    CVrxPFrameHelper::ReadLargeIconsOption();
    if (!CMDIFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return FALSE;
    // State is restored only after a successful load, when the bars made during creation exist to
    // receive it. With a menu bar present, the frame's default menu is kept for ApplyMenuToMenuBar
    // to fall back on.
    m_helper.RestoreStateAfterLoad();
    if (m_helper.menuBar != nullptr)
        m_helper.defaultMenu = m_hMenuDefault;
    return TRUE;
}

void CVrxPMDIFrameWnd::OnContextHelpCommand()
{
    VrxPRunContextHelp(this, m_bContextHelp);
}

void CVrxPMDIFrameWnd::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    // When the context help call takes the request, the framework's help must not open as well.
    // HtmlHelp follows the same rule.
    if (!VrxPContextHelpInstead(this, m_bContextHelp, dwData))
        CMDIFrameWnd::WinHelp(dwData, nCmd);
}

void CVrxPMDIFrameWnd::HtmlHelp(DWORD_PTR dwData, UINT nCmd)
{
    if (!VrxPContextHelpInstead(this, m_bContextHelp, dwData))
        CMDIFrameWnd::HtmlHelp(dwData, nCmd);
}

BOOL CVrxPMDIFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // The helper must know its frame and bar manager before the window is created, since OnCreate
    // and the first size messages use both. The stored placement goes into cs here, so the window
    // opens there instead of moving afterwards.
    m_helper.frameWindow = this;
    m_helper.barManager = &m_barManager;
    m_barManager.Create(this);
    m_helper.ApplyStoredPlacement(cs);
    // Bars and the MDI client cover the frame's client area. A layout moves
    // the client into room a bar left before the frame's erase of that room
    // is done, and an erase that reached the client would stay over it.
    cs.style |= WS_CLIPCHILDREN;
    return CMDIFrameWnd::PreCreateWindow(cs);
}

int CVrxPMDIFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Layout is blocked while m_bClosing is set, so it is cleared before the framework creates the
    // client and bars.
    m_bClosing = FALSE;
    m_barManager.EnableLayout(TRUE);
    m_caption.createdWithBorder = (lpCreateStruct->style & WS_BORDER) != 0;
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CVrxPFrameHelper::RegisterFrame(this);
    m_caption.ApplyVisualManager();
    return 0;
}

void CVrxPMDIFrameWnd::OnClose()
{
    // A child going while the frame closes may ask again: the frame goes
    // once.
    if (m_bClosing)
        return;
    if (m_pPreviewingChild != nullptr)
    {
        CVrxPMDIChildWnd* pChild = m_pPreviewingChild;
        // The pointer is cleared before the close is sent. A child that ends the preview may send
        // WM_CLOSE back to this frame, and that second call must not be forwarded to the child
        // again.
        m_pPreviewingChild = nullptr;
        pChild->SendMessage(WM_CLOSE);
        return;
    }
    // In print preview the framework closes the preview alone, and nothing
    // of the preview's layout is stored.
    if (!m_barManager.IsPrintPreview())
    {
        // The flag is set before the object is deactivated, so a layout that the deactivation asks
        // for returns at once.
        m_bClosing = TRUE;
        if (COleClientItem* pItem = ActiveInPlaceItem())
            pItem->Deactivate();
        m_helper.OnFrameClosing();
    }
    CMDIFrameWnd::OnClose();
}

// The children but the MDI client go while the frame is still one of the
// library's, and none of their going lays the frame out again.
void CVrxPMDIFrameWnd::OnDestroy()
{
    // A frame can be destroyed without OnClose having run, so the flag is set here too.
    m_bClosing = TRUE;
    // A layout asked of the bar manager itself moves no bar either.
    m_barManager.EnableLayout(FALSE);
    // The MDI client's handle is passed as the one child to spare; the framework's OnDestroy
    // follows with the client still there.
    m_helper.OnFrameDestroying(m_clientArea.GetSafeHwnd());
    CVrxPFrameHelper::UnregisterFrame(this);
    CMDIFrameWnd::OnDestroy();
}

void CVrxPMDIFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    if (m_bClosing)
    {
        // While closing, the framework still sees the size, but bars, floating frames and caption
        // are left alone.
        CMDIFrameWnd::OnSize(nType, cx, cy);
        return;
    }
    // The helper notes the new state and picks the pass: arrange the bars in place, lay everything
    // out again, or neither. This comes before any layout, because RecalcLayout asks the helper
    // whether the frame is minimised.
    const CVrxPFrameHelper::SizeLayout layout = m_helper.NoteFrameSize(nType);
    m_barManager.ShowFloatingFrames(nType != SIZE_MINIMIZED);
    if (layout == CVrxPFrameHelper::sizeArrangeBars)
    {
        // Sizing mode spans both the arrangement and the framework's own handling, and ends before
        // the possible full layout below.
        m_barManager.SetSizing(TRUE);
        ArrangeDockedBars(NULL);
        CMDIFrameWnd::OnSize(nType, cx, cy);
        m_barManager.SetSizing(FALSE);
        // Without full-window dragging the frame is sized once, at the end.
        BOOL bFullWindowDrag = TRUE;
        if (::SystemParametersInfo(SPI_GETDRAGFULLWINDOWS, 0, &bFullWindowDrag, 0) && !bFullWindowDrag)
            RecalcLayout(TRUE);
    }
    else
    {
        CMDIFrameWnd::OnSize(nType, cx, cy);
        if (layout == CVrxPFrameHelper::sizeRelayout)
            RecalcLayout(TRUE);
    }
    m_caption.LayoutCaptionButtons();
}

void CVrxPMDIFrameWnd::AllowDockingSides(DWORD dwAlignment)
{
    // The mask drops bits that name no side: 0x1010, left side plus tooltips, becomes 0x1000.
    m_barManager.EnableDocking(dwAlignment & CBRS_ALIGN_ANY);
}

BOOL CVrxPMDIFrameWnd::CreateAutoHideSites(DWORD dwAlignment)
{
    return m_barManager.EnableAutoHideBars(dwAlignment & CBRS_ALIGN_ANY);
}

void CVrxPMDIFrameWnd::PlaceBarDocked(CVrxPBaseControlBar* pBar, UINT nDockBarId, LPCRECT lpRect)
{
    // The docking call gets a copy of the rectangle, or null when the caller gave none, so an
    // empty rectangle is never mistaken for a wish.
    const CRect rect = lpRect != nullptr ? CRect(*lpRect) : CRect();
    m_barManager.DockControlBar(pBar, nDockBarId, lpRect != nullptr ? &rect : nullptr);
}

void CVrxPMDIFrameWnd::EnableBarListMenu(BOOL bEnable, UINT nCustomizeCommand, LPCTSTR lpszCustomizeLabel,
                                         UINT nBarListItem, BOOL bToolbarsOnlyInContextMenu,
                                         BOOL bToolbarsOnlyInItem)
{
    // The two toolbars-only choices are separate: this one limits the bars' context menu, while
    // the helper's applies to the menu item that lists the bars.
    m_barManager.SetBarContextMenu(bEnable, nCustomizeCommand, lpszCustomizeLabel, bToolbarsOnlyInContextMenu);
    m_helper.barListItem = nBarListItem;
    m_helper.barListToolbarsOnly = bToolbarsOnlyInItem;
}

void CVrxPMDIFrameWnd::AddWindowsManagerMenuItem(UINT nCommand, UINT nTextId, BOOL bShowAlways, BOOL bHelpButton)
{
    m_nWindowsManagerCommand = nCommand;
    // The text is loaded now and kept, because ExtendWindowMenu appends the entry anew on later
    // calls.
    m_strWindowsManagerText.LoadString(nTextId);
    m_bWindowsManagerShowAlways = bShowAlways;
    m_bWindowsManagerHelp = bHelpButton;
}

void CVrxPMDIFrameWnd::SetMDITabsOptions(BOOL bEnable, BOOL bIcons, int nLocation, BOOL bCloseButton, int nStyle,
                                         BOOL bOwnerTooltips)
{
    CVrxPMDITabOptions options;
    options.icons = bIcons;
    options.location = nLocation;
    options.closeButton = bCloseButton;
    options.style = nStyle;
    options.ownerTooltips = bOwnerTooltips;
    m_clientArea.EnableMDITabs(bEnable, options);
}

void CVrxPMDIFrameWnd::RecalcLayout(BOOL bNotify)
{
    // Moving bars or the client can ask for a layout again; such a nested request is dropped, as
    // is one made while closing.
    if (m_bInRecalcLayout || m_bClosing)
        return;
    m_bInRecalcLayout = TRUE;
    if (!m_helper.IsFrameMinimized())
    {
        // An object active in place sizes its own bars over the frame; the
        // frame's bars stay where they are meanwhile.
        if (HostsInPlaceItem(this) && !m_barManager.IsPrintPreview())
        {
            // The object negotiates its own border space, so it is asked only when the caller
            // wants others notified.
            if (bNotify)
                RelayoutInPlaceItem(ActiveInPlaceItem());
        }
        else
        {
            // The bar manager batches the moves itself: a batch handle may
            // change with every move added, and it keeps the one it ends
            // with. Its own pass lets each bar and floating frame take its
            // new size first.
            m_barManager.RecalcLayout();
        }
        // The client area is fitted in both cases, because an object in place may have changed the
        // border space just as the bars may have changed the outer rectangle.
        AdjustClientArea();
    }
    m_bInRecalcLayout = FALSE;
}

void CVrxPMDIFrameWnd::ArrangeDockedBars(HDWP hdwp)
{
    if (m_bClosing || m_barManager.IsLayoutBusy())
        return;
    // The bars move first, since AdjustClientArea reads the rectangle they leave.
    m_barManager.AdjustDockingLayout(hdwp);
    AdjustClientArea();
    // With an object active in place, the full layout follows so that the object can fit its bars
    // to the new room.
    if (HostsInPlaceItem(m_barManager.GetOwnerFrame()))
        RecalcLayout(TRUE);
}

BOOL CVrxPMDIFrameWnd::NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder)
{
    switch (nBorderCmd)
    {
    case borderGet:
        CMDIFrameWnd::NegotiateBorderSpace(nBorderCmd, lpRectBorder);
        // The bars are laid out before the rectangle is read, so the object is offered the space
        // inside their current places. This replaces the answer the framework gave just above.
        m_barManager.AdjustDockingLayout(NULL);
        *lpRectBorder = m_barManager.GetOuterRect();
        return TRUE;
    case borderSet:
        // The framework records the space granted in m_rectBorder, which AdjustClientArea later
        // takes off. Other commands, such as a plain request, are accepted without a check.
        return CMDIFrameWnd::NegotiateBorderSpace(nBorderCmd, lpRectBorder);
    default:
        return TRUE;
    }
}

void CVrxPMDIFrameWnd::AdjustClientArea()
{
    // A preview view that takes the space itself leaves nothing to place, and before CreateClient
    // has attached the client area there is no window to fit.
    if (PlacePreviewView() || m_clientArea.GetSafeHwnd() == NULL)
        return;
    // Starts from what the bars leave, less the border space. An outer rectangle of (0, 50, 800,
    // 600) with a top border of 20 gives (0, 70, 800, 600).
    CRect rectClient = m_barManager.GetOuterRect();
    rectClient.DeflateRect(m_rectBorder.left, m_rectBorder.top, m_rectBorder.right, m_rectBorder.bottom);
    m_clientArea.CalcWindowRect(&rectClient, CWnd::adjustBorder);
}

HMENU CVrxPMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar)
{
    HMENU hPopup = CMDIFrameWnd::GetWindowMenuPopup(hMenuBar);
    // The last popup found is kept: a menu without a window popup gives NULL and must not wipe out
    // the one ExtendWindowMenu works on.
    if (hPopup != NULL)
        m_hWindowMenu = hPopup;
    return hPopup;
}

void CVrxPMDIFrameWnd::ExtendWindowMenu()
{
    // The kept handle may belong to a menu that has since been destroyed, so it is tested before
    // use.
    if (m_nWindowsManagerCommand == 0 || m_hWindowMenu == NULL || !::IsMenu(m_hWindowMenu))
        return;
    // The system's entry for the tenth and later children.
    const UINT nOverflow = AFX_IDM_FIRST_MDICHILD + 9;
    // The MDI client numbers nine children, and its overflow entry has the id after those.
    // DeleteMenu's result tells whether that entry was there. The windows manager's own entry is
    // removed next, so repeated calls do not add it twice.
    const BOOL bOverflow = ::DeleteMenu(m_hWindowMenu, nOverflow, MF_BYCOMMAND);
    ::DeleteMenu(m_hWindowMenu, m_nWindowsManagerCommand, MF_BYCOMMAND);
    // With nine children and no wish to show the entry always, nothing is added; with ten, the
    // entry takes the place of the system's.
    if (bOverflow || m_bWindowsManagerShowAlways)
        ::AppendMenu(m_hWindowMenu, MF_STRING, m_nWindowsManagerCommand, m_strWindowsManagerText);
}

BOOL CVrxPMDIFrameWnd::CreateClient(LPCREATESTRUCT lpCreateStruct, HMENU hWindowMenu)
{
    if (hWindowMenu != NULL)
        m_hWindowMenu = hWindowMenu;
    // The client area attaches to the MDI client only after the framework has made it. Failure of
    // either step fails the creation.
    return CMDIFrameWnd::CreateClient(lpCreateStruct, hWindowMenu) && m_clientArea.SubclassWindow(m_hWndMDIClient);
}

// An object active in place shows its shared menu on the window instead.
BOOL CVrxPMDIFrameWnd::ApplyMenuToMenuBar(HMENU hMenu)
{
    if (const COleClientItem* pItem = ActiveInPlaceItem(); pItem != nullptr && pItem->GetInPlaceWindow() != nullptr)
        return FALSE;
    // A visible ribbon goes before the menu bar. In both cases the window's own menu is removed,
    // so that no second menu row appears above them.
    if (CVrxPRibbonBar* pRibbonBar = m_helper.VisibleRibbonBar())
    {
        CVrxPFrameHelper::SetWindowMenu(m_hWnd, NULL);
        pRibbonBar->RetargetMDIButtons(MDIGetActive());
        return TRUE;
    }
    CVrxPMenuBar* pMenuBar = m_helper.menuBar;
    if (pMenuBar == nullptr || pMenuBar->GetSafeHwnd() == NULL)
        return FALSE;
    CVrxPFrameHelper::SetWindowMenu(m_hWnd, NULL);
    // No menu of the child's own means the default menu that LoadFrame kept.
    pMenuBar->BuildFromMenu(hMenu != NULL ? hMenu : m_helper.defaultMenu, FALSE, FALSE);
    return TRUE;
}

// The menu bar and the ribbon carry a maximised child's caption buttons.
void CVrxPMDIFrameWnd::UpdateMenuBarChildButtons()
{
    // Children and sizing can call this before the client exists, and there is no active child to
    // ask for then.
    if (m_hWndMDIClient == NULL)
        return;
    BOOL bMaximised = FALSE;
    CMDIChildWnd* pActive = MDIGetActive(&bMaximised);
    // Both bars are told even when the answer is no, so the buttons disappear once the child is
    // restored or closed.
    const BOOL bShow = pActive != nullptr && bMaximised;
    CVrxPMenuBar* pMenuBar = m_helper.menuBar;
    if (pMenuBar != nullptr && pMenuBar->GetSafeHwnd() != NULL)
        pMenuBar->UpdateMdiChildButtons(bShow, pActive, TRUE);
    if (CVrxPRibbonBar* pRibbonBar = m_helper.RibbonBar())
        pRibbonBar->ShowMDIChildCaptionButtons(bShow, pActive);
}

// The window keeps no menu of its own while the menu bar shows it.
void CVrxPMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    CMDIFrameWnd::OnUpdateFrameMenu(hMenuAlt);
    const COleClientItem* pItem = ActiveInPlaceItem();
    // The framework has just put a menu on the window; the helper then gets the object's shared
    // menu while one is active in place with a window, and NULL otherwise.
    m_helper.ReleaseWindowMenu(pItem != nullptr && pItem->GetInPlaceWindow() != nullptr ? pItem->GetSharedMenu()
                                                                                         : NULL);
}

COleClientItem* CVrxPMDIFrameWnd::ActiveInPlaceItem()
{
    return CVrxPFrameHelper::InPlaceItemIn(GetActiveFrame());
}

BOOL CVrxPMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // The order matters: a key or click taken by the helper never reaches the framework's
    // accelerators.
    return m_helper.RouteFrameKey(pMsg) == CVrxPFrameHelper::keyTaken || m_helper.RouteFrameMouse(pMsg) ||
           CMDIFrameWnd::PreTranslateMessage(pMsg);
}

// A maximised child stays maximised in the new window.
void CVrxPMDIFrameWnd::OnNewWindow()
{
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pActive = MDIGetActive(&bMaximized);
    if (pActive == nullptr)
        return;
    // The child is restored before the new window is made, and the child active afterwards is
    // maximised. If the framework opened none, that is the old child, which gets its maximised
    // state back.
    if (bMaximized)
        MDIRestore(pActive);
    CMDIFrameWnd::OnWindowNew();
    CMDIChildWnd* pNew = MDIGetActive();
    if (bMaximized && pNew != nullptr)
        MDIMaximize(pNew);
}

void CVrxPMDIFrameWnd::ShowFrameBar(CVrxPBaseControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate)
{
    pBar->SetBarShown(bShow, bDelay, bActivate);
}

BOOL CVrxPMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A dropped command counts as handled, so the routing ends there.
    return m_helper.DropsCommand(wParam) || CMDIFrameWnd::OnCommand(wParam, lParam);
}

void CVrxPMDIFrameWnd::OnWindowsManager()
{
    CVrxPWindowsDialog dialog(this, m_bWindowsManagerHelp);
    dialog.DoModal();
}

CVrxPMDIChildWnd* CVrxPMDIFrameWnd::OpenAnotherWindow(LPCTSTR, CObject*)
{
    // SendMessage runs OnNewWindow to its end, so the active child can be read straight after. The
    // result is null when no child is active or it is not of the library's class.
    SendMessage(WM_COMMAND, ID_WINDOW_NEW);
    return dynamic_cast<CVrxPMDIChildWnd*>(MDIGetActive());
}

void CVrxPMDIFrameWnd::OnChangeVisualManager()
{
    // Caption and bar frames take on the new look first, because it may change their sizes, which
    // the layout then uses.
    m_caption.ApplyVisualManager();
    m_barManager.RefreshBarFrames();
    RecalcLayout();
}

BOOL CVrxPMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // View, document and application are asked first through the framework; only what they leave
    // unhandled reaches the bar commands.
    return CMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) ||
           RouteViewBarCommand(nID, nCode, pExtra, pHandlerInfo) ||
           m_barManager.OnBarMenuCommand(nID, nCode, pExtra, pHandlerInfo);
}

// The library's messages are registered at start, so they are compared at
// run time.
LRESULT CVrxPMDIFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The test against zero, repeated below, keeps a message that failed to register from matching
    // WM_NULL.
    if (message != 0 && message == VrxTOOLBAR_POPUPMENU)
        return 1;
    // The casts keep the sign of the coordinates. A menu asked for by keyboard has an lParam of
    // -1, which must arrive as (-1, -1) and not (65535, 65535).
    if (message == WM_CONTEXTMENU &&
        OnMDIAreaContextMenu(reinterpret_cast<HWND>(wParam), CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)))))
        return 0;
    // A tab the user chose activates its child.
    if (message != 0 && message == VrxM_ONCHANGE_ACTIVE_TAB &&
        reinterpret_cast<CWnd*>(lParam) == &m_clientArea.MainTabs())
    {
        // Activation is sent only if the tab's child is not active yet. A tab that changed because
        // its child was activated therefore does not start another round.
        CWnd* pChild = m_clientArea.MainTabs().ActiveTabWindow();
        if (pChild != nullptr && pChild->GetSafeHwnd() != NULL &&
            reinterpret_cast<HWND>(m_clientArea.SendMessage(WM_MDIGETACTIVE)) != pChild->GetSafeHwnd())
            m_clientArea.SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pChild->GetSafeHwnd()));
        return 0;
    }
    if (message != 0 && (message == VrxM_CHANGEVISUALMANAGER || message == VrxM_POSTSETPREVIEWFRAME))
    {
        OnChangeVisualManager();
        return 0;
    }
    if (message != 0 && message == VrxTOOLBAR_CREATE)
        return reinterpret_cast<LRESULT>(m_helper.CreateUserToolbar(reinterpret_cast<LPCTSTR>(lParam)));
    if (message != 0 && message == VrxTOOLBAR_DELETE)
        return m_helper.DeleteUserToolbar(reinterpret_cast<CVrxPToolBar*>(lParam));
    // Full screen limits replace the framework's and the caption's altogether, so they are tried
    // before both.
    if (message == WM_GETMINMAXINFO && m_helper.fullScreen.FullScreenLimits(reinterpret_cast<MINMAXINFO*>(lParam)))
        return 0;
    LRESULT nResult = 0;
    if (message == WM_MENUCHAR && m_helper.RouteMenuChar(wParam, nResult))
        return nResult;
    switch (message)
    {
    case WM_ACTIVATEAPP:
        // wParam is TRUE when the application becomes active, so its floating frames hide and
        // return with it.
        m_barManager.ShowFloatingFrames(static_cast<BOOL>(wParam));
        break;
    case WM_IDLEUPDATECMDUI:
        // The framework's handling does the frame's delayed work.
        m_barManager.SendMessageToMiniFrames(WM_IDLEUPDATECMDUI, wParam, lParam);
        break;
    case WM_EXITSIZEMOVE:
        if (!m_bClosing)
        {
            // At the end of a drag the dock bars settle their rows before the client area is
            // fitted to them.
            m_barManager.RefreshDockBarRows();
            AdjustClientArea();
        }
        return 0;
    default:
        break;
    }
    // Whatever the caption handles never reaches the framework.
    if (m_caption.HandleNonClient(message, wParam, lParam, nResult))
        return nResult;
    // The steps below work on the framework's results: the title must be stored before the caption
    // shows it, and the position and size limits must be filled in before they are adjusted.
    nResult = CMDIFrameWnd::WindowProc(message, wParam, lParam);
    if (message == WM_ACTIVATE)
    {
        // Customising the toolbars moves activation away from the frame, so that alone does not
        // count as a deactivation.
        if (LOWORD(wParam) == WA_INACTIVE && !CVrxPToolBar::customizeMode)
            m_helper.OnFrameDeactivated();
        else if (LOWORD(wParam) == WA_CLICKACTIVE)
            UpdateWindow();
    }
    if (message == WM_WINDOWPOSCHANGING)
        m_caption.OnFramePosChanging(reinterpret_cast<WINDOWPOS*>(lParam));
    if (message == WM_SETTEXT)
        m_caption.OnTitleChanged();
    if (message == WM_GETMINMAXINFO)
        m_caption.ComputeMaximizedBounds(reinterpret_cast<MINMAXINFO*>(lParam));
    return nResult;
}
