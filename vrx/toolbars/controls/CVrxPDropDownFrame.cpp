#include "toolbars/controls/CVrxPDropDownFrame.h"

#include "app/AfxRegisterWndClass.h"
#include "foundation/CVrxPGlobals.h"
#include "gdi/CPaintDC.h"
#include "toolbars/CVrxPMenuSound.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/VrxPTrackMouseLeave.h"
#include "toolbars/controls/CVrxPDropDownToolbarButton.h"
#include "windows/FrameworkMessages.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVrxPDropDownToolBar, CVrxPToolBar)
IMPLEMENT_DYNCREATE(CVrxPDropDownFrame, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CVrxPDropDownToolBar, CVrxPToolBar)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

void CVrxPDropDownToolBar::TakeButtonsOf(CVrxPToolBar& source)
{
    m_pSource = &source;
    // The source's own buttons, not attached here: what changes on them
    // shows on both bars.
    for (int i = 0; i < source.ButtonCount(); i++)
        m_buttons.AddTail(source.ButtonAt(i));
    RebuildMnemonicMap();
    CWnd* pOwner = source.GetOwner();
    SetOwner(pOwner != nullptr ? pOwner : source.GetParent());
    // Nothing drags this bar out of its frame: the gripper's room would stand
    // empty before the first button.
    SetBarStyle(GetBarStyle() & ~static_cast<DWORD>(CBRS_GRIPPER));
    // The buttons keep the source's image indexes, which only mean something
    // in the lists the source draws from, and they look as on the source.
    TakeImagesAndSizesOf(source);
    m_bTextLabels = source.HasTextLabels();
}

// This bar laid the buttons out where it shows them: the source lays them
// out again where it does. The button shown pressed here is the source's
// own, which would stay drawn pressed there.
CVrxPDropDownToolBar::~CVrxPDropDownToolBar()
{
    if (CVrxPToolbarButton* pPressed = ButtonAt(m_nPressed))
        pPressed->style &= ~CVrxPToolbarButton::stylePressed;
    m_buttons.RemoveAll();
    if (m_pSource != nullptr && ::IsWindow(m_pSource->GetSafeHwnd()))
    {
        m_pSource->LayoutButtons();
        m_pSource->Invalidate();
    }
}

void CVrxPDropDownToolBar::OnUpdateCmdUI(CCmdTarget*, BOOL bDisableIfNoHndler)
{
    CVrxPToolBar::OnUpdateCmdUI(GetOwnerForCommands(), bDisableIfNoHndler);
}

void CVrxPDropDownToolBar::OnMouseMove(UINT, CPoint point)
{
    if (point == m_lastMouse)
        return;
    m_lastMouse = point;
    int nHot = ButtonIndexAtPoint(point);
    const CVrxPToolbarButton* pHot = ButtonAt(nHot);
    if (pHot != nullptr && (pHot->IsSeparator() ||
                            ((pHot->style & CVrxPToolbarButton::styleDisabled) != 0 && !HighlightsDisabledItems())))
        nHot = -1;
    if (!m_bTrackingLeave)
    {
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, 0};
        m_bTrackingLeave = EmulateTrackMouseLeave(&track) != 0;
    }
    if (nHot == m_nPressed)
        return;
    const int nOld = m_nPressed;
    m_nPressed = nHot;
    if (CVrxPToolbarButton* pOld = ButtonAt(nOld))
        ChangeButtonStyle(nOld, pOld->style & ~CVrxPToolbarButton::stylePressed);
    if (CVrxPToolbarButton* pNew = ButtonAt(nHot))
    {
        ChangeButtonStyle(nHot, pNew->style | CVrxPToolbarButton::stylePressed);
        ShowCommandPrompt(pNew->commandId);
    }
    else
        SendIdlePrompt();
    InvalidateButtonAt(nOld);
    InvalidateButtonAt(nHot);
    UpdateWindow();
    SetHighlightedIndex(nHot);
}

void CVrxPDropDownToolBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    CRect rectClient;
    GetClientRect(&rectClient);
    if (!customizeMode && !rectClient.PtInRect(point))
    {
        ::ReleaseCapture();
        GetParent()->PostMessage(WM_CLOSE);
        return;
    }
    // The button shown pressed (the hot one) is the one that runs. Over
    // none (a greyed button, a separator) the bar keeps the mouse: a
    // release outside then closes the frame.
    CVrxPToolBar::OnLButtonUp(nFlags, point);
}

BOOL CVrxPDropDownToolBar::HandleButtonCommand(CVrxPToolbarButton* pButton)
{
    if (pButton == nullptr || (pButton->style & CVrxPToolbarButton::styleDisabled) != 0 || pButton->commandId == 0 ||
        pButton->commandId == static_cast<UINT>(-1))
        return FALSE;
    if (m_pOpener != nullptr)
        m_pOpener->SetDefaultCommand(pButton->commandId);
    if (CWnd* pOwner = GetOwnerForCommands())
        pOwner->PostMessage(WM_COMMAND, pButton->commandId, 0);
    // Closed once this bar has finished with the release it is in.
    GetParent()->PostMessage(WM_CLOSE);
    return TRUE;
}

BEGIN_MESSAGE_MAP(CVrxPDropDownFrame, CMiniFrameWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
    ON_WM_ACTIVATEAPP()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CVrxPDropDownFrame::CreateDropDown(CWnd* pBar, int x, int y, CVrxPToolBar* pSource)
{
    RequestMenuSound(CVrxPMenuSound::popup);
    static LPCTSTR lpszClass =
        AfxRegisterWndClass(CS_SAVEBITS, AfxArrowCursor(), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    m_pSource = pSource;
    m_pBar = pBar;
    m_pointRequested = CPoint(x, y);
    if (x == -1 && y == -1)
    {
        m_pointRequested = CPoint(5, 5);
        pBar->ClientToScreen(&m_pointRequested);
    }
    CWnd* pParent = pBar->GetOwner() != nullptr ? pBar->GetOwner() : pBar->GetParent();
    CString title;
    pSource->GetWindowText(title);
    // A failed creation has deleted this frame.
    if (!CreateEx(0, lpszClass, title, WS_POPUP, CRect(m_pointRequested, CSize(0, 0)), pParent, 0))
        return FALSE;
    ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

int CVrxPDropDownFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const CVrxPToolBar* pOpeningBar = dynamic_cast<const CVrxPToolBar*>(m_pBar);
    const BOOL bHorizontal = pOpeningBar == nullptr || pOpeningBar->IsAlignedHorizontally();
    // The buttons drop down from a horizontal bar in a column, and beside a
    // vertical bar in a row.
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | (bHorizontal ? CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT
                                                               : CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    if (!m_bar.CreateWithStyles(this, TBSTYLE_FLAT, dwStyle, CRect(1, 1, 1, 1), toolBarId))
        return -1;
    m_bar.SetOpener(m_pOpener);
    m_bar.TakeButtonsOf(*m_pSource);
    RecalcLayout();
    ::ReleaseCapture();
    m_bar.SetCapture();
    return 0;
}

void CVrxPDropDownFrame::RecalcLayout(BOOL)
{
    if (m_hWnd == NULL || m_bar.GetSafeHwnd() == NULL || m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = TRUE;
    const CVrxPToolBar* pOpeningBar = dynamic_cast<const CVrxPToolBar*>(m_pBar);
    const BOOL bHorizontal = pOpeningBar == nullptr || pOpeningBar->IsAlignedHorizontally();
    const CSize sizeBar = m_bar.CalcBarSize(FALSE, m_bar.IsAlignedHorizontally());
    const CSize size(sizeBar.cx + 2 * border, sizeBar.cy + 2 * border);
    CPoint point = m_pointRequested;
    CRect rectWork;
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (::GetMonitorInfo(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info))
        rectWork = info.rcWork;
    else
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    CRect rectBar;
    m_pBar->GetWindowRect(&rectBar);
    point = PlaceInWorkArea(point, size, rectWork, bHorizontal, rectBar.left,
                            m_pOpener != nullptr ? &m_pOpener->rect : nullptr);
    SetWindowPos(nullptr, point.x, point.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    m_bInRecalcLayout = FALSE;
}

// The work area of a monitor right of the first ends far beyond its width.
CPoint CVrxPDropDownFrame::PlaceInWorkArea(CPoint point, CSize size, const CRect& rectWork, BOOL bHorizontal,
                                           int nBarLeft, const CRect* pButton)
{
    if (point.x + size.cx > rectWork.right)
        point.x = bHorizontal ? rectWork.right - size.cx - 1 : nBarLeft - size.cx;
    if (point.y + size.cy > rectWork.bottom)
        point.y = pButton != nullptr ? pButton->top + point.y - pButton->bottom - size.cy - 4
                                     : std::max(0, static_cast<int>(point.y - size.cy));
    return point;
}

void CVrxPDropDownFrame::OnSize(UINT nType, int cx, int cy)
{
    CMiniFrameWnd::OnSize(nType, cx, cy);
    if (m_bar.GetSafeHwnd() == NULL)
        return;
    m_bar.SetWindowPos(nullptr, border - 1, border - 1, cx - 2 * (border - 1), cy - 2 * (border - 1),
                       SWP_NOZORDER | SWP_NOACTIVATE);
    m_bar.LayoutButtons();
}

BOOL CVrxPDropDownFrame::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    pDC->FillSolidRect(&rect, VrxPGlobals().colorBarFace);
    return TRUE;
}

void CVrxPDropDownFrame::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    const CVrxPGlobals& globals = VrxPGlobals();
    dc.Draw3dRect(&rect, globals.colorLight, globals.colorDarkShade);
    rect.DeflateRect(1, 1);
    dc.Draw3dRect(&rect, globals.colorLightEdge, globals.colorShade);
}

int CVrxPDropDownFrame::OnMouseActivate(CWnd*, UINT, UINT)
{
    return MA_NOACTIVATE;
}

void CVrxPDropDownFrame::OnActivateApp(BOOL bActive, DWORD)
{
    if (!bActive && !CVrxPToolBar::customizeMode)
        PostMessage(WM_CLOSE);
}

void CVrxPDropDownFrame::OnDestroy()
{
    if (CVrxPDropDownToolbarButton* pOpener = m_pOpener)
    {
        m_bar.SetOpener(nullptr);
        pOpener->m_pFrame = nullptr;
        pOpener->style &= ~CVrxPToolbarButton::stylePressed;
        // The opening bar ends the press it still tracks.
        if (m_pBar != nullptr && m_pBar->GetSafeHwnd() != NULL)
        {
            CPoint point;
            ::GetCursorPos(&point);
            m_pBar->ScreenToClient(&point);
            m_pBar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        }
    }
    CMiniFrameWnd::OnDestroy();
}

CVrxPDropDownFrame::~CVrxPDropDownFrame()
{
    if (m_pOpener != nullptr && m_pOpener->m_pFrame == this)
        m_pOpener->m_pFrame = nullptr;
}

void CVrxPDropDownFrame::PostNcDestroy()
{
    if (m_pOpener != nullptr)
        m_pOpener->CloseDropDown();
    CMiniFrameWnd::PostNcDestroy();
}
