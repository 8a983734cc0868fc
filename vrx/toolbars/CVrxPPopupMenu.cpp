#include "toolbars/CVrxPPopupMenu.h"

#include "app/CRecentFileList.h"
#include "app/CWinApp.h"
#include "docking/mdi/CVrxPFrameSlots.h"
#include "docking/ole/VrxPOleFrames.h"
#include "files/CArchive.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "foundation/CVrxPUserTool.h"
#include "foundation/CVrxPUserToolsManager.h"
#include "foundation/VrxPMessages.h"
#include "gdi/CPaintDC.h"
#include "panes/CVrxPDialog.h"
#include "ribbon/CVrxPBaseRibbonElement.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/customize/CVrxPMenuPage.h"
#include "toolbars/CVrxPMenuSound.h"
#include "toolbars/CVrxPMenuStore.h"
#include "toolbars/CVrxPPopupMenuPlacement.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/CVrxPToolbarSystemMenuButton.h"

#include <algorithm>
#include <cstring>
#include <vector>

IMPLEMENT_DYNCREATE(CVrxPPopupMenu, CMiniFrameWnd)

namespace
{
// Carries out a chosen command after the handler that chose it returned.
const UINT WM_VRX_EXECUTE = WM_APP + 0x2F1;

// The first recent file's command; the menu's "Recent File" item under it
// stands for the application's whole list.
const UINT firstRecentFileCommand = 0xE110;

// An "&" in a file name is shown, not taken for a mnemonic.
CString MenuTextOfName(const CString& name)
{
    CString text = name;
    text.Replace("&", "&&");
    return text;
}

void ExpandRecentFiles(CVrxPPopupMenu& popup)
{
    CWinApp* pApp = AfxGetApp();
    CRecentFileList* pList = pApp != nullptr ? pApp->m_pRecentFileList : nullptr;
    if (pList == nullptr)
        return;
    int nPlace = 0;
    while (nPlace < popup.ItemCount() && !(popup.ItemAt(nPlace)->commandId == firstRecentFileCommand &&
                                           popup.ItemAt(nPlace)->text == "Recent File"))
        nPlace++;
    if (nPlace == popup.ItemCount())
        return;
    char szDirectory[MAX_PATH] = "";
    ::GetCurrentDirectoryA(MAX_PATH, szDirectory);
    const int nDirectory = static_cast<int>(std::strlen(szDirectory));
    int nAdded = 0;
    for (int j = 0; j < pList->GetSize(); j++)
    {
        CString name;
        if (!pList->GetDisplayName(name, j, szDirectory, nDirectory, TRUE))
            continue;
        CString text;
        text.Format("&%d %s", nAdded + 1, static_cast<LPCTSTR>(MenuTextOfName(name)));
        popup.InsertItemCopy(CVrxPToolbarMenuButton(firstRecentFileCommand + static_cast<UINT>(j), NULL, -1, text),
                             nPlace + nAdded++);
    }
    // Taken out last: with no file, the removal also drops the separator
    // the item leaves doubled.
    popup.RemoveItemAt(nPlace + nAdded);
}
} // namespace

BEGIN_MESSAGE_MAP(CVrxPPopupMenu, CMiniFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEACTIVATE()
    ON_WM_ACTIVATEAPP()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_TIMER()
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_VSCROLL()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

namespace
{
CVrxPPopupMenu* s_pActivePopup = nullptr;
UINT s_nTrackedCommand = 0;
int s_nOpenPopups = 0;
HHOOK s_hKeyboardHook = NULL;
HHOOK s_hMouseHook = NULL;
BOOL s_bClosingPress = FALSE;
// Keys being handled by the menus, one inside another.
int s_nKeysHandled = 0;
CPoint s_pointClosingPress;

// WS_CHILD | WS_VISIBLE with the bar style bits, and tooltips and fly-by.
const DWORD kBarStyle = 0x50402808 | 0x30;
const UINT kBarId = 1;
const int kDefaultOffset = 5;

CRect WorkAreaAt(CPoint point)
{
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    HMONITOR hMonitor = ::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST);
    if (hMonitor != NULL && ::GetMonitorInfo(hMonitor, &info))
        return CRect(info.rcWork);
    CRect rect;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rect, 0);
    return rect;
}

// The popup whose chain holds the active popup, at its top.
CVrxPPopupMenu* TopPopup()
{
    CVrxPPopupMenu* pTop = s_pActivePopup;
    while (pTop != nullptr && pTop->FindOwnerPopup() != nullptr)
        pTop = pTop->FindOwnerPopup();
    return pTop;
}
} // namespace

CVrxPPopupMenu::CVrxPPopupMenu()
    : destroyMenuHandle(TRUE), trackMode(FALSE), placementFlag(FALSE), menuMode(0),
      dropDirection(CVrxPPopupMenuPlacement::directionFree), closedByEscape(FALSE), openingButton(nullptr), m_hMenu(NULL),
      m_hReceiver(NULL), m_pOwnerPopup(nullptr), m_pSubmenu(nullptr), m_nSubmenuItem(-1),
      m_bCloseOwnerOnDestroy(TRUE)
{
}

CVrxPPopupMenu::CVrxPPopupMenu(CVrxPMenuPage* pCaptionOwner, const CString& title) : CVrxPPopupMenu()
{
    m_pCaptionOwner = pCaptionOwner;
    m_title = title;
}

int CVrxPPopupMenu::CaptionHeight()
{
    return ::GetSystemMetrics(SM_CYSMCAPTION) + 2 * ::GetSystemMetrics(SM_CYBORDER) + 5;
}

int CVrxPPopupMenu::CaptionWidth() const
{
    NONCLIENTMETRICS metrics = {};
    metrics.cbSize = sizeof(metrics);
    if (!::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        return 0;
    const HFONT hFont = ::CreateFontIndirect(&metrics.lfCaptionFont);
    const HDC hDC = ::GetDC(NULL);
    const HGDIOBJ hOld = ::SelectObject(hDC, hFont);
    SIZE text = {};
    ::GetTextExtentPoint32(hDC, m_title, m_title.GetLength(), &text);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(NULL, hDC);
    ::DeleteObject(hFont);
    const int nMargin = 2 * ::GetSystemMetrics(SM_CXFIXEDFRAME);
    return text.cx + ::GetSystemMetrics(SM_CXSMICON) + ::GetSystemMetrics(SM_CXSIZE) + 2 * nMargin;
}

CVrxPPopupMenu::~CVrxPPopupMenu()
{
    DestroyNativeMenu();
    if (destroyMenuHandle && m_hMenu != NULL)
        ::DestroyMenu(m_hMenu);
}

BOOL CVrxPPopupMenu::PreCreateWindow(CREATESTRUCT& cs)
{
    if (m_bRightToLeft)
        cs.dwExStyle |= WS_EX_LAYOUTRTL;
    return CMiniFrameWnd::PreCreateWindow(cs);
}

BOOL CVrxPPopupMenu::ClosingPress(CPoint& point)
{
    point = s_pointClosingPress;
    return s_bClosingPress;
}

BOOL CVrxPPopupMenu::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CMiniFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWnd* pReceiver = Receiver();
    return pReceiver != nullptr && pReceiver != this && pReceiver->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

CVrxPPopupMenu* CVrxPPopupMenu::ActivePopup()
{
    return s_pActivePopup;
}

UINT CVrxPPopupMenu::TrackedCommand()
{
    return s_nTrackedCommand;
}

int CVrxPPopupMenu::OpenPopupCount()
{
    return s_nOpenPopups;
}

BOOL CVrxPPopupMenu::MenuHooksInstalled()
{
    return s_hKeyboardHook != NULL || s_hMouseHook != NULL;
}

BOOL CVrxPPopupMenu::CreatePopup(CWnd* pParent, int x, int y, HMENU hMenu, BOOL bLocked, BOOL bOwnReceiver)
{
    RequestMenuSound(CVrxPMenuSound::popup);
    m_hMenu = hMenu;
    m_position = CPoint(x, y);
    if (x == -1 && y == -1)
    {
        m_position = CPoint(0, 0);
        if (pParent != nullptr && pParent->GetSafeHwnd() != NULL)
        {
            pParent->ClientToScreen(&m_position);
            m_position.Offset(kDefaultOffset, kDefaultOffset);
        }
    }
    HWND hOwner = NULL;
    if (m_pOwnerPopup != nullptr)
    {
        m_hReceiver = m_pOwnerPopup->m_hReceiver;
        m_bOwnReceiver = m_pOwnerPopup->m_bOwnReceiver;
        hOwner = ::GetWindow(m_pOwnerPopup->m_hWnd, GW_OWNER);
    }
    else
    {
        CWnd* pReceiver = pParent;
        if (!bOwnReceiver && pParent != nullptr && pParent->GetSafeHwnd() != NULL)
            if (CWnd* pFrame = ResolveTopLevelFrame(pParent))
                pReceiver = pFrame;
        m_hReceiver = pReceiver != nullptr ? pReceiver->GetSafeHwnd() : NULL;
        m_bOwnReceiver = bOwnReceiver;
        if (trackMode)
            s_nTrackedCommand = 0;
        if (pParent != nullptr && pParent->GetSafeHwnd() != NULL)
        {
            hOwner = ::GetWindow(pParent->GetSafeHwnd(), GW_OWNER);
            if (hOwner == NULL)
                hOwner = pParent->GetSafeHwnd();
        }
    }
    // Its items' command states come through the popup: it enables menus
    // as the frame it serves does, and a receiver that is no frame (a
    // dialog) has no command disabled for want of a handler.
    const CFrameWnd* pReceivingFrame = dynamic_cast<const CFrameWnd*>(Receiver());
    m_bAutoMenuEnable = pReceivingFrame != nullptr && pReceivingFrame->m_bAutoMenuEnable;
    // A popup reads as what it opened from: right to left in a mirrored
    // window, and a submenu as its owner.
    if (m_pOwnerPopup != nullptr)
        m_bRightToLeft = m_pOwnerPopup->m_bRightToLeft;
    else if (pParent != nullptr && pParent->GetSafeHwnd() != NULL)
        m_bRightToLeft = (pParent->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    m_nAnimationType = ChooseAnimationType();
    // On failure the object has deleted itself.
    const DWORD dwStyle = WS_POPUP | (IsCaptioned() ? WS_CAPTION | WS_SYSMENU : 0);
    if (!Create(nullptr, m_title, dwStyle, CRect(m_position, CSize(0, 0)), CWnd::FromHandle(hOwner)))
        return FALSE;
    // The frame may refuse the menu (the object is gone then, its owner
    // kept open) or change it.
    if (!AnnouncePopupToFrame(Receiver(), this))
    {
        Dismiss();
        return FALSE;
    }
    // The items take their commands' states at once; a handler-less item
    // stays enabled until idle time decides.
    MenuBar()->SetOwner(pParent);
    if (CWnd* pTarget = MenuBar()->CommandStateTarget())
        MenuBar()->OnUpdateCmdUI(pTarget, FALSE);
    for (int i = 0; i < MenuBar()->ButtonCount(); i++)
        MenuBar()->ButtonAt(i)->locked = bLocked;

    m_bCounted = TRUE;
    if (s_nOpenPopups++ == 0)
    {
        s_hKeyboardHook = ::SetWindowsHookEx(WH_GETMESSAGE, KeyboardHook, NULL, ::GetCurrentThreadId());
        s_hMouseHook = ::SetWindowsHookEx(WH_MOUSE, MouseHook, NULL, ::GetCurrentThreadId());
    }
    s_pActivePopup = this;
    PlaceWindow();
    StartAnimation();
    SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    // Its controls take the keys where they have the focus.
    if (HasFocusableControls())
        MenuBar()->SetFocus();
    return TRUE;
}

int CVrxPPopupMenu::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A popup without its item bar would have nothing to show or choose.
    CVrxPPopupMenuBar* pBar = MenuBar();
    if (openingButton != nullptr && openingButton->paletteMode)
    {
        pBar->paletteMode = TRUE;
        pBar->paletteRows = openingButton->paletteRows;
    }
    if (m_pOwnerPopup != nullptr)
        maxWidth = m_pOwnerPopup->maxWidth;
    pBar->maxWidth = maxWidth;
    pBar->listMode = listMode;
    if (!pBar->CreateWithDefaultStyle(this, MenuBarStyle(kBarStyle), kBarId))
        return -1;
    // Customised items of a menu shown without a button (a context menu)
    // come first; a button's menu is made of the button's own items.
    const BOOL bRestored =
        m_pOwnerPopup == nullptr && openingButton == nullptr && CVrxPMenuStore::Global().Restore(m_hMenu, pBar);
    if (!bRestored && !BuildItems())
    {
        // The bar goes before this object does: a refused popup leaves no
        // bar behind among the live toolbars.
        pBar->DestroyWindow();
        return -1;
    }
    return 0;
}

DWORD CVrxPPopupMenu::MenuBarStyle(DWORD dwStyle) const
{
    return m_nAnimationType != CVrxPMenuAnimation::none ? dwStyle & ~WS_VISIBLE : dwStyle;
}

BOOL CVrxPPopupMenu::BuildItems()
{
    if (!MenuBar()->FillFromMenu(m_hMenu, !HasOpeningItem()))
        return FALSE;
    // The menus are edited as stored, placeholders and all.
    if (!CVrxPToolBar::customizeMode)
    {
        ExpandRecentFiles(*this);
        ExpandUserTools();
    }
    return TRUE;
}

BOOL CVrxPPopupMenu::AnnouncePopupToFrame(CWnd* pFrame, CVrxPPopupMenu* pPopup)
{
    if (pPopup != nullptr)
        pPopup->NotifyReceiverOfPopup(TRUE);
    CVrxPFrameSlots* pFrameSlots = CVrxPFrameSlots::Of(pFrame);
    const BOOL bAccepted = pFrameSlots == nullptr || pFrameSlots->PreparePopupMenu(pPopup);
    // Menus closing leave no popup active, even one kept hidden meanwhile
    // (a dialog run from it): its keys and presses are the dialog's.
    if (pPopup == nullptr)
    {
        s_pActivePopup = nullptr;
        return TRUE;
    }
    if (!bAccepted)
        return FALSE;
    if (pPopup->HasOpeningItem())
        pPopup->MenuBar()->AppendShowAllItem();
    return TRUE;
}

void CVrxPPopupMenu::ShowAllItems()
{
    if (!HasOpeningItem() || MenuBar()->AllItemsShown())
        return;
    // The picture being unfolded is of the shorter menu.
    if (!m_animation.done)
        EndAnimation();
    CloseSubmenu();
    MenuBar()->SetHotItem(-1);
    CVrxPMenuBar::showAllMenus = TRUE;
    RequestMenuSound(CVrxPMenuSound::popup);
    MenuBar()->firstVisibleRow = 0;
    BuildItems();
    // The frame prepares the longer menu as it did the shorter one: an item
    // it fills in may have been left out of that.
    AnnouncePopupToFrame(Receiver(), this);
    // Hidden while placed, so that the shade takes what lies under it.
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    PlaceWindow();
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // The longer menu may hang from its item on another side.
    if (openingButton != nullptr)
        openingButton->RedrawButton();
}

void CVrxPPopupMenu::FitToItems()
{
    if (m_hWnd == NULL || MenuBar()->GetSafeHwnd() == NULL)
        return;
    PlaceWindow();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

// The shade is placed with the menu: all of the window stays in the work
// area.
void CVrxPPopupMenu::PlaceWindow()
{
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    // The screen's depth as last read with the system colours: asking the
    // screen at every opening costs more than laying out the items.
    // No shade while the gripper is dragged: what lies under it changes.
    // A captioned popup is a framed window: it casts no menu shade.
    m_nShade = CVrxPToolBar::menuShadows && !CVrxPToolBar::customizeMode && !m_bResizing && !IsCaptioned() &&
                       VrxPGlobals().bitsPerPixel > 8
                   ? pLook->menuShadeDepth
                   : 0;
    const int nBorder = VisualManagerOption();
    const CSize content = MenuBar()->MeasureButtonsExtent(FALSE);
    CVrxPPopupMenuPlacement placement;
    placement.workArea = WorkAreaAt(m_position);
    const int nCaption = IsCaptioned() ? CaptionHeight() : TearOffId() != 0 ? tearOffCaptionHeight : 0;
    placement.size = SIZE{content.cx + 2 * nBorder, content.cy + 2 * nBorder + nCaption};
    if (IsCaptioned())
        placement.size.cx = std::max<LONG>(placement.size.cx, CaptionWidth());
    if (m_nLogoSide == logoTop || m_nLogoSide == logoBottom)
        placement.size.cy += m_nLogoSize;
    else
        placement.size.cx += m_nLogoSize;
    BOOL bCut = FALSE;
    if (m_sizeUser.cx > 0)
    {
        // The user's size, no further than the work area reaches.
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        const CPoint corner = m_bResizing ? rectWindow.TopLeft() : m_position;
        bCut = placement.size.cy > m_sizeUser.cy;
        placement.size.cx = std::min<LONG>(m_sizeUser.cx, placement.workArea.right - corner.x);
        placement.size.cy =
            std::min<LONG>(m_sizeUser.cy, placement.workArea.bottom - GripperHeight() - corner.y);
    }
    else if (maxHeight != -1 && maxHeight < placement.size.cy && MenuBar()->RowHeight() > 0)
    {
        // Whole rows only.
        placement.size.cy = maxHeight - (maxHeight - 2 * nBorder) % MenuBar()->RowHeight() + 2;
        bCut = TRUE;
    }
    m_bGripperDropped = FALSE;
    if (HasResizeGripper())
    {
        // Never smaller than the minimum, which counts the gripper in.
        placement.size.cx = std::max<LONG>(placement.size.cx, m_nMinWidth);
        placement.size.cy = std::max<LONG>(placement.size.cy, m_nMinHeight - GripperHeight());
    }
    placement.gripperHeight = GripperHeight();
    placement.size.cy += placement.gripperHeight;
    placement.position = m_position;
    if (placementFlag)
        placement.position.x -= placement.size.cx - 1;
    placement.size.cx += m_nShade;
    placement.size.cy += m_nShade;
    placement.direction = dropDirection;
    placement.rightToLeft = m_bRightToLeft;
    placement.rowHeight = MenuBar()->RowHeight();
    placement.border = nBorder;
    CRect rectOpener;
    if (m_pOwnerPopup != nullptr)
    {
        placement.isSubmenu = TRUE;
        CRect rectOwner;
        m_pOwnerPopup->GetWindowRect(&rectOwner);
        placement.ownerRect = rectOwner;
        placement.buttonRect = m_rectOpeningItem;
        placement.attachedToItem =
            openingButton != nullptr && openingButton->attachedSubmenu && pLook->ConnectsMenuToButton();
        placement.besideItem = m_pOwnerPopup->m_bSuspendedRecentlyUsed && !m_bSuspendedRecentlyUsed;
        // The owner's item shows joined to this popup from the start.
        if (placement.attachedToItem && !m_bRightToLeft)
            m_pOwnerPopup->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    else if (CWnd* pOpener = ParentButtonRect(&rectOpener); pOpener != nullptr && pOpener->GetSafeHwnd() != NULL)
    {
        CRect rectButton = rectOpener;
        pOpener->ClientToScreen(&rectButton);
        placement.hasOpeningButton = TRUE;
        placement.buttonRect = rectButton;
        const CVrxPToolBar* pBar = dynamic_cast<const CVrxPToolBar*>(pOpener);
        const BOOL bHorizontal = pBar == nullptr || pBar->IsAlignedHorizontally();
        placement.buttonOnHorizontalBar = bHorizontal;
        const CVrxPMenuBar* pMenuBar = dynamic_cast<const CVrxPMenuBar*>(pBar);
        placement.buttonOnVerticalMenuBar = !bHorizontal && pMenuBar != nullptr;
        if (pMenuBar != nullptr && openingButton != nullptr)
            placement.rowPosition = pMenuBar->ButtonRowPosition(openingButton);
    }
    if (m_bResizing)
    {
        // The corner stays where it was while the user drags the gripper.
        m_bScrolling = bCut;
        SetWindowPos(NULL, 0, 0, placement.size.cx, placement.size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        UpdateScrollButtons();
        return;
    }
    placement.Place();
    m_bAnimateFromLeft = placement.animateFromLeft;
    m_bAnimateFromTop = placement.animateFromTop;
    dropDirection = placement.direction;
    m_bGripperDropped = placement.gripperDropped;
    m_bScrolling = placement.scrolling || bCut;
    // A scrolling list shows a scroll bar beside its rows.
    if (listMode && m_bScrolling)
    {
        placement.size.cx += ::GetSystemMetrics(SM_CXVSCROLL);
        if (placement.position.x + placement.size.cx > placement.workArea.right)
            placement.position.x = std::max<LONG>(placement.workArea.left, placement.workArea.right - placement.size.cx);
    }
    // Right to left, the position is the popup's right edge.
    const int xLeft = m_bRightToLeft ? placement.position.x - placement.size.cx : placement.position.x;
    // The user places a captioned popup by its caption.
    SetWindowPos(NULL, xLeft, placement.position.y, placement.size.cx, placement.size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE | (IsCaptioned() ? SWP_NOMOVE : 0));
    UpdateScrollButtons();
    RepaintOpeningButtonUnderShade();
    if (!IsWindowVisible())
    {
        UpdateShadeExtent();
        CaptureBackground();
    }
}

// The window under the popup finishes its painting before the shade takes
// its picture.
void CVrxPPopupMenu::UpdateShadeExtent()
{
    if (CWnd* pReceiver = Receiver())
        pReceiver->GetTopLevelParent()->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CVrxPPopupMenu::OnPaint()
{
    CPaintDC dc(this);
    if (m_animation.done)
        DrawFrame(dc);
    else
        DrawAnimationFrame(dc);
}

void CVrxPPopupMenu::DrawFrame(CDC& dc)
{
    const CRect rectMenu = MenuRect();
    PaintShade(dc, rectMenu);
    CVrxPVisualManager::Instance()->PaintMenuFrame(&dc, this, rectMenu);
    if (!m_rectTearOff.IsRectEmpty())
        CVrxPVisualManager::Instance()->PaintTearOffCaption(&dc, m_rectTearOff, m_bTearOffHighlighted);
    PaintScrollButton(dc, m_rectScrollUp, TRUE);
    PaintScrollButton(dc, m_rectScrollDown, FALSE);
    if (m_nLogoSize > 0)
        if (CVrxPFrameSlots* pFrameSlots = CVrxPFrameSlots::Of(Receiver()))
            pFrameSlots->DrawPopupMenuLogo(&dc, this, LogoStrip());
    if (!m_rectGripper.IsRectEmpty())
        CVrxPVisualManager::Instance()->PaintMenuScrollButton(&dc, m_rectGripper, m_nMinWidth > 0);
    PaintOverFrame(dc);
}

BOOL CVrxPPopupMenu::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

int CVrxPPopupMenu::OnMouseActivate(CWnd*, UINT, UINT)
{
    return MA_NOACTIVATE;
}

void CVrxPPopupMenu::OnActivateApp(BOOL bActive, DWORD)
{
    if (!bActive && !CVrxPToolBar::customizeMode && m_pOwnerPopup == nullptr && !MenuBarResult())
        PostMessage(WM_CLOSE);
}

LRESULT CVrxPPopupMenu::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != 0 && message == VrxM_ACCHITTEST)
        return AccessibleItemAt(lParam);
    if (message != 0 && message == VrxM_ACCGETSTATE)
    {
        const CVrxPToolbarButton* pItem = MenuBar()->ButtonAt(static_cast<int>(wParam));
        return pItem != nullptr ? static_cast<LRESULT>(pItem->style) : -1;
    }
    if (message != WM_VRX_EXECUTE)
        return CMiniFrameWnd::WindowProc(message, wParam, lParam);
    DeliverCommand(static_cast<UINT>(wParam));
    MenuBar()->SetChainResult(FALSE);
    DestroyWindow();
    return 0;
}

LRESULT CVrxPPopupMenu::AccessibleItemAt(LPARAM lParam) const
{
    if (MenuBar()->GetSafeHwnd() == NULL)
        return -1;
    CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    MenuBar()->ScreenToClient(&point);
    return MenuBar()->ButtonIndexAtPoint(point);
}

void CVrxPPopupMenu::ExecuteCommand(UINT nID)
{
    PostMessage(WM_VRX_EXECUTE, nID, 0);
}

void CVrxPPopupMenu::DeliverCommand(UINT nID)
{
    if (nID == 0)
        return;
    if (trackMode)
    {
        s_nTrackedCommand = nID;
        return;
    }
    // No window handles a user tool's command: a menu serving its frame runs
    // the tool; a receiver of the caller's own takes every command.
    if (!m_bOwnReceiver)
        if (CVrxPUserTool* pTool = CVrxPUserToolsManager::ToolForCommand(nID))
        {
            pTool->Launch();
            return;
        }
    // While the command is still in progress, a ribbon element's menu takes
    // the popup the element sits in along.
    CVrxPPopupMenu* pTop = TopOfChain();
    if (PostToCommandReceiver(nID) && pTop->m_pRibbonElement != nullptr)
        pTop->DetachFromRibbonElement();
}

// Looked up by handle each time: a receiver whose window went (a closed
// dialog) is never reached through a stale pointer.
CWnd* CVrxPPopupMenu::Receiver() const
{
    return ::IsWindow(m_hReceiver) ? CWnd::FromHandlePermanent(m_hReceiver) : nullptr;
}

void CVrxPPopupMenu::OpenSubmenu(int nIndex, BOOL bSelectFirst)
{
    CloseSubmenu();
    CVrxPToolbarMenuButton* pItem = dynamic_cast<CVrxPToolbarMenuButton*>(MenuBar()->ButtonAt(nIndex));
    if (pItem == nullptr || !pItem->OpensPopup())
        return;
    HMENU hMenu = pItem->BuildMenuHandle();
    if (hMenu == NULL && !pItem->OpensWithoutMenu())
        return;
    CRect rectItem = pItem->rect;
    MenuBar()->ClientToScreen(&rectItem);
    // A mirrored window's rectangle comes back with its sides swapped.
    rectItem.NormalizeRect();
    // Beside the bar, so that the submenu overlaps this popup's border and
    // shade.
    CRect rectBar;
    MenuBar()->GetWindowRect(&rectBar);
    // An item with no menu of its own (a calendar, a colour grid) brings
    // the popup that shows its content.
    CVrxPPopupMenu* pSubmenu = hMenu == NULL ? pItem->AllocatePopupMenu() : NewSubmenu();
    pSubmenu->m_pOwnerPopup = this;
    pSubmenu->trackMode = trackMode;
    // A submenu the keyboard opened shows at once.
    pSubmenu->noAnimation = bSelectFirst;
    pSubmenu->m_rectOpeningItem = rectItem;
    pSubmenu->dropDirection =
        m_bRightToLeft ? CVrxPPopupMenuPlacement::directionLeft : CVrxPPopupMenuPlacement::directionRight;
    pSubmenu->openingButton = pItem;
    pItem->popup = pSubmenu;
    pItem->popupOpen = TRUE;
    m_pSubmenu = pSubmenu;
    m_nSubmenuItem = nIndex;
    const int nOffset = CVrxPVisualManager::Instance()->QueryMenuOffset();
    CWnd* pReceiver = pItem->messageReceiver != nullptr ? pItem->messageReceiver : Receiver();
    // A submenu that fails to open has deleted itself and its menu; one
    // whose window never came was not there to tell its item.
    const int x = m_bRightToLeft ? rectBar.left - nOffset : rectBar.right + nOffset;
    if (!pSubmenu->CreatePopup(pReceiver, x, rectItem.top - 2, hMenu))
    {
        m_pSubmenu = nullptr;
        m_nSubmenuItem = -1;
        pItem->popup = nullptr;
        pItem->popupOpen = FALSE;
        return;
    }
    pItem->OnPopupOpened();
    MenuBar()->SetHotItem(nIndex);
    MenuBar()->Invalidate();
    if (bSelectFirst)
        pSubmenu->OnMenuKey(VK_HOME);
}

void CVrxPPopupMenu::CloseSubmenu()
{
    if (m_pSubmenu != nullptr)
        m_pSubmenu->Dismiss();
}

void CVrxPPopupMenu::Dismiss()
{
    m_bCloseOwnerOnDestroy = FALSE;
    // Closing on its own, a submenu leaves its owner the innermost popup
    // again: the frame hears of it as of a popup just shown. A submenu its
    // owner takes along as it closes is not on its own.
    CVrxPPopupMenu* pOwner = m_pOwnerPopup != nullptr && m_pOwnerPopup->m_pSubmenu == this ? m_pOwnerPopup : nullptr;
    const HWND hOwner = pOwner != nullptr ? pOwner->m_hWnd : NULL;
    DestroyWindow();
    if (hOwner != NULL && ::IsWindow(hOwner))
        AnnouncePopupToFrame(pOwner->GetTopLevelFrame(), pOwner);
}

void CVrxPPopupMenu::SaveItemsToOpeningButton()
{
    if (!CVrxPToolBar::customizeMode)
        return;
    for (CVrxPPopupMenu* pPopup = this; pPopup != nullptr; pPopup = pPopup->m_pOwnerPopup)
    {
        CVrxPToolbarMenuButton* pButton = pPopup->openingButton;
        // The icon's button takes a menu handle as the child's system menu.
        if (pButton == nullptr || pButton->paletteMode ||
            dynamic_cast<CVrxPToolbarSystemMenuButton*>(pButton) != nullptr)
            continue;
        HMENU hMenu = pPopup->MenuBar()->BuildMenuHandle();
        if (hMenu == NULL)
            continue;
        pButton->LoadItemsFromMenu(hMenu);
        ::DestroyMenu(hMenu);
    }
}

void CVrxPPopupMenu::CloseChain()
{
    CVrxPPopupMenu* pTop = this;
    while (pTop->m_pOwnerPopup != nullptr)
        pTop = pTop->m_pOwnerPopup;
    pTop->DestroyWindow();
}

void CVrxPPopupMenu::OnPointerInside()
{
    if (m_pOwnerPopup != nullptr)
        m_pOwnerPopup->MenuBar()->OpenScheduledSubmenu();
}

BOOL CVrxPPopupMenu::OwnsWindow(HWND hWnd) const
{
    // The windows a bar holds (a calendar, its Today button) count too.
    for (const CVrxPPopupMenu* pPopup = this; pPopup != nullptr; pPopup = pPopup->m_pSubmenu)
        if (hWnd == pPopup->m_hWnd || pPopup->HostsControl(hWnd))
            return TRUE;
    return FALSE;
}

BOOL CVrxPPopupMenu::HostsControl(HWND hWnd) const
{
    return hWnd != NULL && ::IsChild(m_hWnd, hWnd);
}

BOOL CVrxPPopupMenu::IsChainHidden()
{
    CVrxPPopupMenu* pTop = TopPopup();
    return pTop != nullptr && !pTop->IsWindowVisible();
}

CVrxPMenuBar* CVrxPPopupMenu::OpeningMenuBar() const
{
    const CVrxPPopupMenu* pTop = this;
    while (pTop->m_pOwnerPopup != nullptr)
        pTop = pTop->m_pOwnerPopup;
    return pTop->openingButton != nullptr ? dynamic_cast<CVrxPMenuBar*>(pTop->openingButton->parent) : nullptr;
}

CVrxPToolBar* CVrxPPopupMenu::OpeningPlainToolbar() const
{
    CVrxPToolBar* pBar = m_pOwnerPopup == nullptr ? OpeningToolbar() : nullptr;
    return pBar != nullptr && dynamic_cast<CVrxPMenuBar*>(pBar) == nullptr &&
                   dynamic_cast<CVrxPPopupMenuBar*>(pBar) == nullptr
               ? pBar
               : nullptr;
}

BOOL CVrxPPopupMenu::HandlingKey()
{
    return s_nKeysHandled > 0;
}

BOOL CVrxPPopupMenu::OnMenuKey(UINT nKey)
{
    // A key may close this popup on its way: the count is no member.
    struct KeyHandled
    {
        KeyHandled() { s_nKeysHandled++; }
        ~KeyHandled() { s_nKeysHandled--; }
    } handled;
    // A palette's arrows move inside its grid.
    if (MenuBar()->paletteMode && (nKey == VK_LEFT || nKey == VK_RIGHT))
        return MenuBar()->HandleNavigationKey(nKey);
    // Right to left, submenus open to the left.
    if (m_bRightToLeft && (nKey == VK_LEFT || nKey == VK_RIGHT))
        nKey = nKey == VK_LEFT ? VK_RIGHT : VK_LEFT;
    switch (nKey)
    {
    case VK_ESCAPE:
        closedByEscape = TRUE;
        Dismiss();
        return TRUE;
    case VK_LEFT:
        // In a submenu the owner's keyboard index moves back, which closes
        // this submenu at once while its hot item stays on the opener. At
        // the top of a chain from the menu bar the neighbour menu opens
        // (and this popup closes); from a toolbar, that bar's previous menu.
        if (m_pOwnerPopup != nullptr)
        {
            // An owner without another item to go to closes it itself.
            const HWND hWnd = m_hWnd;
            m_pOwnerPopup->MenuBar()->HighlightPrevious();
            if (::IsWindow(hWnd))
                Dismiss();
        }
        else if (CVrxPMenuBar* pBar = OpeningMenuBar())
            pBar->OpenNeighbour(-1);
        else if (CVrxPToolBar* pToolBar = OpeningPlainToolbar())
            pToolBar->HighlightPrevious();
        return TRUE;
    case VK_RIGHT:
    {
        const int nHot = MenuBar()->GetHotIndex();
        CVrxPToolbarMenuButton* pItem = dynamic_cast<CVrxPToolbarMenuButton*>(MenuBar()->ButtonAt(nHot));
        const BOOL bEnabled = pItem != nullptr && (pItem->style & CVrxPToolbarButton::styleDisabled) == 0;
        if (bEnabled && pItem->OpensPopup())
            OpenSubmenu(nHot, TRUE);
        // An id-0 item without a submenu (the show-all item) acts on being
        // opened.
        else if (bEnabled && pItem->commandId == 0 && pItem->DropDownPopup(MenuBar()))
            return TRUE;
        else if (CVrxPMenuBar* pBar = OpeningMenuBar())
            pBar->OpenNeighbour(1);
        // From a submenu the key climbs to the top of the chain.
        else if (CVrxPToolBar* pToolBar = TopOfChain()->OpeningPlainToolbar())
            pToolBar->HighlightNext();
        return TRUE;
    }
    case VK_DOWN:
        if ((::GetKeyState(VK_CONTROL) & 0x8000) != 0 && !MenuBar()->AllItemsShown())
        {
            ShowAllItems();
            return TRUE;
        }
        return MenuBar()->HandleNavigationKey(nKey);
    default:
        return MenuBar()->HandleNavigationKey(nKey);
    }
}

// The element forgets the popup; the popup the element sits in closes
// with it after a command chosen here, when it says so, or when the pointer
// has left it.
void CVrxPPopupMenu::DetachFromRibbonElement()
{
    CVrxPBaseRibbonElement* pElement = m_pRibbonElement;
    m_pRibbonElement = nullptr;
    CWnd* pHost = pElement->GetHostWindow();
    pElement->AttachPopupMenu(nullptr);
    if (MenuBarResult() && !CVrxPToolBar::customizeMode)
    {
        pElement->CloseOwningMenu();
        return;
    }
    CVrxPPopupMenu* pHostMenu = pHost != nullptr ? dynamic_cast<CVrxPPopupMenu*>(pHost->GetParentFrame()) : nullptr;
    if (pHostMenu == nullptr || pHostMenu == this || !m_bCloseOwnerOnDestroy || CVrxPToolBar::customizeMode)
        return;
    CPoint point;
    ::GetCursorPos(&point);
    CRect rectHost;
    pHostMenu->GetWindowRect(&rectHost);
    if (pHostMenu->ClosesWithSubmenu() || !rectHost.PtInRect(point))
        pHostMenu->PostMessage(WM_CLOSE);
}

void CVrxPPopupMenu::ScrollByWheel(short zDelta)
{
    MenuBar()->ScrollRows(-zDelta / WHEEL_DELTA);
}

void CVrxPPopupMenu::OnDestroy()
{
    if (m_pRibbonElement != nullptr)
        DetachFromRibbonElement();
    CVrxPToolTipFactory::DestroyToolTip(m_pTearOffTip);
    if (m_bSuspendedRecentlyUsed)
    {
        m_bSuspendedRecentlyUsed = FALSE;
        CVrxPMenuBar::SetShortMenusOption(m_bRecentlyUsedBefore);
    }
    if (m_pSubmenu != nullptr)
    {
        CVrxPPopupMenu* pSubmenu = m_pSubmenu;
        m_pSubmenu = nullptr;
        pSubmenu->Dismiss();
    }
    if (s_pActivePopup == this)
        s_pActivePopup = m_pOwnerPopup;
    if (CVrxPFrameSlots* pFrameSlots = CVrxPFrameSlots::Of(Receiver()))
        pFrameSlots->OnPopupMenuClosed(this);
    // The owner closing with this popup goes last: its bar holds the button
    // that opened this popup, which is told below.
    HWND hOwnerClosing = NULL;
    if (m_pOwnerPopup != nullptr && m_pOwnerPopup->m_pSubmenu == this)
    {
        CVrxPPopupMenu* pOwner = m_pOwnerPopup;
        pOwner->m_pSubmenu = nullptr;
        pOwner->m_nSubmenuItem = -1;
        pOwner->MenuBar()->Invalidate();
        if (m_bCloseOwnerOnDestroy && !CVrxPToolBar::customizeMode)
            hOwnerClosing = pOwner->GetSafeHwnd();
    }
    if (!HasOpeningItem())
        CVrxPMenuBar::showAllMenus = FALSE;
    if (m_pOwnerPopup == nullptr)
    {
        NotifyReceiverOfPopup(FALSE);
    }
    SaveItemsToOpeningButton();
    if (openingButton != nullptr)
    {
        CVrxPToolbarMenuButton* pButton = openingButton;
        openingButton = nullptr;
        pButton->OnPopupDestroyed();
        CVrxPMenuBar* pBar = dynamic_cast<CVrxPMenuBar*>(pButton->parent);
        if (pBar != nullptr && pBar->GetSafeHwnd() != NULL)
            pBar->OnPopupClosed(closedByEscape);
    }
    if (m_pCaptionOwner != nullptr)
        m_pCaptionOwner->OnPreviewClosed(this);
    // Only a popup that opened counted itself. Visibility cannot tell: the
    // platform hides a window before it sends WM_DESTROY.
    if (m_bCounted && --s_nOpenPopups == 0)
    {
        ::UnhookWindowsHookEx(s_hKeyboardHook);
        ::UnhookWindowsHookEx(s_hMouseHook);
        s_hKeyboardHook = s_hMouseHook = NULL;
    }
    if (CWnd* pOwner = hOwnerClosing != NULL ? CWnd::FromHandlePermanent(hOwnerClosing) : nullptr)
        pOwner->DestroyWindow();
    CMiniFrameWnd::OnDestroy();
}

// While a menu is open its keys and the wheel come from the thread's queue
// whatever window has the focus; nothing of them reaches that window.
LRESULT CALLBACK CVrxPPopupMenu::KeyboardHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    MSG* pMsg = reinterpret_cast<MSG*>(lParam);
    // A popup's own controls take their keys. Escape closes it as any
    // menu, unless a window holds the mouse (a calendar's month list): then
    // Escape ends that first.
    const BOOL bEscape = pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE;
    const BOOL bToOwnControl = nCode == HC_ACTION && s_pActivePopup != nullptr &&
                               s_pActivePopup->HasFocusableControls() &&
                               (bEscape ? ::GetCapture() != NULL : s_pActivePopup->HostsControl(pMsg->hwnd));
    if (nCode == HC_ACTION && wParam == PM_REMOVE && s_pActivePopup != nullptr && !bToOwnControl &&
        !IsChainHidden() && !KeepsItsKeys(pMsg->hwnd))
    {
        switch (pMsg->message)
        {
        case WM_KEYDOWN:
            pMsg->message = WM_NULL;
            s_pActivePopup->OnMenuKey(static_cast<UINT>(pMsg->wParam));
            break;
        case WM_SYSKEYDOWN:
            pMsg->message = WM_NULL;
            if (pMsg->wParam == VK_MENU || pMsg->wParam == VK_F10)
                s_pActivePopup->CloseChain();
            break;
        case WM_MOUSEWHEEL:
            // The wheel turns to the focus window; while a menu is open only
            // the active popup scrolls.
            pMsg->message = WM_NULL;
            s_pActivePopup->ScrollByWheel(GET_WHEEL_DELTA_WPARAM(pMsg->wParam));
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
        {
            // The menu bar took the focus for the menu it opened; the Alt
            // of Alt with its mnemonic, released, hands it to the frame.
            CVrxPMenuBar* pBar = pMsg->wParam == VK_MENU ? s_pActivePopup->OpeningMenuBar() : nullptr;
            CFrameWnd* pFrame = pBar != nullptr ? pBar->GetParentFrame() : nullptr;
            if (pFrame != nullptr && ::GetFocus() == pBar->GetSafeHwnd())
            {
                CVrxPPopupMenu* pActive = s_pActivePopup;
                pFrame->SetFocus();
                // The frame taking the focus may come in front of the menus
                // it owns (Wine raises it so): they go back in front of it.
                if (pActive == s_pActivePopup && ::IsWindow(pActive->GetSafeHwnd()))
                    pActive->BringChainToFront();
            }
            pMsg->message = WM_NULL;
            break;
        }
        case WM_CHAR:
        case WM_DEADCHAR:
        case WM_SYSCHAR:
            pMsg->message = WM_NULL;
            break;
        default:
            break;
        }
    }
    return ::CallNextHookEx(s_hKeyboardHook, nCode, wParam, lParam);
}

BOOL CVrxPPopupMenu::KeepsItsKeys(HWND hWnd)
{
    CVrxPPopupMenu* pTop = TopPopup();
    if (!CVrxPToolBar::customizeMode || pTop == nullptr || pTop->OwnsWindow(hWnd))
        return FALSE;
    const HWND hOwner = ::GetWindow(pTop->m_hWnd, GW_OWNER);
    return hWnd != NULL && (hOwner == NULL || ::GetAncestor(hWnd, GA_ROOT) != ::GetAncestor(hOwner, GA_ROOT));
}

void CVrxPPopupMenu::BringChainToFront()
{
    std::vector<CVrxPPopupMenu*> chain;
    for (CVrxPPopupMenu* pPopup = this; pPopup != nullptr; pPopup = pPopup->m_pOwnerPopup)
        chain.push_back(pPopup);
    // The outermost first: each submenu ends in front of its owner.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// A press outside the chain closes it and goes on to the window under it.
BOOL CVrxPPopupMenu::PressOnOwnerBar(WPARAM message, const MOUSEHOOKSTRUCT& info)
{
    CVrxPPopupMenu* pActive = s_pActivePopup;
    if (message != WM_LBUTTONDOWN || pActive == nullptr || pActive->m_pOwnerPopup == nullptr)
        return FALSE;
    CVrxPPopupMenuBar* pOwnerBar = pActive->m_pOwnerPopup->MenuBar();
    if (info.hwnd != pOwnerBar->GetSafeHwnd())
        return FALSE;
    if (!pActive->m_rectOpeningItem.PtInRect(info.pt))
    {
        // Another item: a submenu that was about to close goes first.
        pOwnerBar->CloseOpenSubmenu();
        return FALSE;
    }
    if (!pOwnerBar->ClosesOnOpenerClick())
        return TRUE;
    if (!pActive->MenuBarResult())
        pActive->Dismiss();
    return FALSE;
}

// A popup hidden for a moment to be placed again (it waits there for the
// screen) is not on the display: a press made then reaches the window under
// it, which may come in front as it takes the press, though the popup is
// back at that point by the time the press is taken. It was aimed at the
// popup, and goes there.
BOOL CVrxPPopupMenu::ReturnPressToChain(WPARAM message, const MOUSEHOOKSTRUCT& info)
{
    UINT nFlags = 0;
    switch (message)
    {
    case WM_LBUTTONDOWN:
        nFlags = MK_LBUTTON;
        break;
    case WM_RBUTTONDOWN:
        nFlags = MK_RBUTTON;
        break;
    case WM_MBUTTONDOWN:
        nFlags = MK_MBUTTON;
        break;
    default:
        return FALSE;
    }
    // Only a press on the window the menus hang over: any other window
    // shown over a popup (the customise sheet) takes its own presses.
    CVrxPPopupMenu* pTop = TopPopup();
    const HWND hOwner = pTop != nullptr ? ::GetWindow(pTop->m_hWnd, GW_OWNER) : NULL;
    if (hOwner == NULL || CVrxPToolBar::customizeMode || ::GetCapture() != NULL ||
        ::GetAncestor(info.hwnd, GA_ROOT) != ::GetAncestor(hOwner, GA_ROOT))
        return FALSE;
    // A submenu lies over its owner: the innermost popup at the point.
    CVrxPPopupMenu* pAimed = nullptr;
    for (CVrxPPopupMenu* pPopup = pTop; pPopup != nullptr; pPopup = pPopup->m_pSubmenu)
    {
        CRect rectWindow;
        pPopup->GetWindowRect(&rectWindow);
        if (pPopup->IsWindowVisible() && rectWindow.PtInRect(info.pt))
            pAimed = pPopup;
    }
    if (pAimed == nullptr)
        return FALSE;
    POINT point = info.pt;
    ::ScreenToClient(pAimed->m_hWnd, &point);
    HWND hWnd = ::ChildWindowFromPointEx(pAimed->m_hWnd, point, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    if (hWnd == NULL)
        hWnd = pAimed->m_hWnd;
    point = info.pt;
    ::ScreenToClient(hWnd, &point);
    if (::GetKeyState(VK_SHIFT) < 0)
        nFlags |= MK_SHIFT;
    if (::GetKeyState(VK_CONTROL) < 0)
        nFlags |= MK_CONTROL;
    if (s_pActivePopup != nullptr)
        s_pActivePopup->BringChainToFront();
    ::PostMessage(hWnd, static_cast<UINT>(message), nFlags, MAKELPARAM(point.x, point.y));
    return TRUE;
}

LRESULT CALLBACK CVrxPPopupMenu::MouseHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION)
    {
        switch (wParam)
        {
        // A quick second press comes as a double click.
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
        case WM_NCMBUTTONDOWN:
        case WM_NCLBUTTONDBLCLK:
        case WM_NCRBUTTONDBLCLK:
        case WM_NCMBUTTONDBLCLK:
        {
            if (IsChainHidden())
                break;
            const MOUSEHOOKSTRUCT* pInfo = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
            if (PressOnOwnerBar(wParam, *pInfo) || ReturnPressToChain(wParam, *pInfo))
                return 1;
            CVrxPPopupMenu* pTop = TopPopup();
            // The menu bar that opened the chain decides about its own
            // clicks: another title switches menus, the open one closes.
            const CVrxPMenuBar* pBar = pTop != nullptr ? pTop->OpeningMenuBar() : nullptr;
            const BOOL bOnBar = pBar != nullptr && pInfo->hwnd == pBar->GetSafeHwnd() &&
                                (wParam == WM_LBUTTONDOWN || wParam == WM_RBUTTONDOWN ||
                                 wParam == WM_LBUTTONDBLCLK || wParam == WM_RBUTTONDBLCLK);
            // Customising, the menus stay open while commands are dragged
            // into them from elsewhere.
            if (pTop != nullptr && !bOnBar && !pTop->OwnsWindow(pInfo->hwnd) && !CVrxPToolBar::customizeMode)
            {
                s_bClosingPress = TRUE;
                s_pointClosingPress = pInfo->pt;
                pTop->CloseChain();
                s_bClosingPress = FALSE;
            }
            break;
        }
        default:
            break;
        }
    }
    return ::CallNextHookEx(s_hMouseHook, nCode, wParam, lParam);
}

void CVrxPPopupMenu::ReactivatePopup(CVrxPPopupMenu* pPopup)
{
    if (pPopup != nullptr && ::IsWindow(pPopup->GetSafeHwnd()))
        s_pActivePopup = pPopup;
}
