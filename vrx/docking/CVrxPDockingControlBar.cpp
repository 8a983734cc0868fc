#include "docking/CVrxPDockingControlBar.h"

#include "controls/CToolTipCtrl.h"
#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/CVrxPNonClientDC.h"
#include "docking/VrxPTabJoinPoint.h"
#include "docking/containers/CVrxPBarContainer.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/mdi/CVrxPFrameSlots.h"
#include "docking/mdi/CVrxPMDIChildWnd.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "files/CArchive.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "foundation/VrxPFindOwnerFrame.h"
#include "foundation/VrxPMessages.h"
#include "frames/CFrameWnd.h"
#include "gdi/CDC.h"
#include "panes/CVrxPBaseTabWnd.h"
#include "panes/CVrxPTabbedControlBar.h"
#include "panes/navigation/CVrxPOutlookBar.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "windows/FrameworkMessages.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CVrxPDockingControlBar, CVrxPControlBar)

int CVrxPDockingControlBar::paneCaptionMenuButton = 0;
CRuntimeClass* CVrxPDockingControlBar::defaultTabbedBarClass = nullptr;

BEGIN_MESSAGE_MAP(CVrxPDockingControlBar, CVrxPControlBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_NCHITTEST()
    ON_WM_NCMOUSEMOVE()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_CONTEXTMENU()
    ON_WM_RBUTTONDOWN()
    ON_WM_SETTINGCHANGE()
    ON_WM_SETFOCUS()
    ON_WM_TIMER()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_REGISTERED_MESSAGE(VrxM_UPDATETOOLTIPS, OnUpdateToolTips)
END_MESSAGE_MAP()

namespace
{
// Sides in the order a style naming several is read.
const DWORD kSideOrder[] = {CBRS_ALIGN_BOTTOM, CBRS_ALIGN_TOP, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};

// A floating frame lies wholly in the work area of the monitor it is
// mostly on, shrunk to that area when it is larger.
void KeepFloatingRectOnScreen(CRect& rect)
{
    CRect work;
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (::GetMonitorInfo(::MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &info))
        work = info.rcWork;
    else
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    rect.right = rect.left + std::min(rect.Width(), work.Width());
    rect.bottom = rect.top + std::min(rect.Height(), work.Height());
    rect.OffsetRect(std::max(0L, work.left - rect.left), std::max(0L, work.top - rect.top));
    rect.OffsetRect(std::min(0L, work.right - rect.right), std::min(0L, work.bottom - rect.bottom));
}
// Bar style bits the pane keeps from its creation style; the rest are
// window styles.
const DWORD kPaneBarStyle = CBRS_ALIGN_ANY | CVrxPBaseControlBar::borderAny | CVrxPBaseControlBar::styleGripper |
                            CVrxPDockingControlBar::styleSharesFloatingFrame;

BOOL IsVertical(DWORD dwSide)
{
    return dwSide == CBRS_ALIGN_LEFT || dwSide == CBRS_ALIGN_RIGHT;
}

DWORD FirstSide(DWORD dwAlignment)
{
    for (DWORD dwSide : kSideOrder)
        if ((dwAlignment & dwSide) != 0)
            return dwSide;
    return 0;
}

// Moved to another side, a pane changes both its size and its place: it is
// painted whole there, none of its old bits kept.
// The side of wnd that rect's centre lies towards, its offsets from wnd's
// centre measured in wnd's own width and height.
DWORD SideTowards(const CWnd& wnd, const CRect& rect)
{
    CRect rectWnd;
    wnd.GetWindowRect(&rectWnd);
    const CPoint offset = rect.CenterPoint() - rectWnd.CenterPoint();
    const double dx = double(offset.x) / std::max(1, rectWnd.Width());
    const double dy = double(offset.y) / std::max(1, rectWnd.Height());
    if (std::abs(dx) >= std::abs(dy))
        return dx < 0 ? CBRS_ALIGN_LEFT : CBRS_ALIGN_RIGHT;
    return dy < 0 ? CBRS_ALIGN_TOP : CBRS_ALIGN_BOTTOM;
}

// In marker style the centre marker under the cursor joins the tabs of
// the pane it stands over.
BOOL IsOverCentreMarker(const CVrxPDockingControlBar& pane, CWnd* pDockFrame)
{
    if ((pane.GetDockingStyle() & CVrxPFrameBarManager::smartMarkersStyle) == 0)
        return FALSE;
    // Asked outside a marker drag too: a guide that is not up is not made.
    CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(pDockFrame);
    if (pManager == nullptr || !pManager->IsSmartDockingGuideShown())
        return FALSE;
    return pManager->GetSmartDockingGuide()->GetCurrentMarker() == CVrxPSmartDockingLayout::centre;
}

void TakeSide(CVrxPDockingControlBar& pane, DWORD dwAlignment)
{
    const BOOL bOtherSide = pane.GetAlignment() != (dwAlignment & CBRS_ALIGN_ANY);
    pane.SetAlignment(dwAlignment);
    if (bOtherSide && pane.GetSafeHwnd() != NULL)
        pane.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

} // namespace

CVrxPDockingControlBar::CVrxPDockingControlBar()
    : m_bDocked(FALSE), m_nHeight(0), m_pMiniFrame(nullptr),
      m_pDockFrame(nullptr), m_bAutoHide(FALSE), m_nHotButton(0), m_nPressedButton(0)
{
}

// A floating frame still standing (its owner lives on) goes with the pane.
CVrxPDockingControlBar::~CVrxPDockingControlBar()
{
    // Deleted with its window alive, the pane leaves its places while it is
    // still a pane: the window's own end would come too late to find them.
    if (m_hWnd != NULL && CWnd::FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
    if (m_pMiniFrame != nullptr && ::IsWindow(m_pMiniFrame->GetSafeHwnd()))
        m_pMiniFrame->ReleaseHostedBar();
    DeleteCaptionButtons();
}

CVrxPDockingControlBar::NonClientLayout CVrxPDockingControlBar::ComputeLayout(CSize sizeWindow, int nCaptionHeight)
{
    NonClientLayout layout;
    layout.client.SetRect(0, 0, sizeWindow.cx, sizeWindow.cy);
    layout.caption = layout.client;
    layout.caption.bottom = layout.caption.top + (nCaptionHeight < sizeWindow.cy ? nCaptionHeight : sizeWindow.cy);
    layout.client.top = layout.caption.bottom;
    return layout;
}

CVrxPSlider* CVrxPDockingControlBar::CreateDefaultSlider(DWORD dwAlignment, CWnd* pFrame)
{
    const int s = CVrxPSlider::defaultThickness;
    const DWORD dwOrientation = IsVertical(dwAlignment) ? CVrxPSlider::styleVertical : CVrxPSlider::styleHorizontal;
    CVrxPSlider* pSlider = static_cast<CVrxPSlider*>(CVrxPSlider::sliderClass->CreateObject());
    if (pSlider == nullptr)
        return nullptr;
    pSlider->MakeDefault(pFrame);
    // A slider whose window is refused deletes itself.
    if (!pSlider->CreateEx(0, WS_VISIBLE | dwOrientation, CRect(0, 0, s, s), pFrame, UINT(-1)))
        return nullptr;
    pSlider->SetAlignment(dwAlignment);
    return pSlider;
}

BOOL CVrxPDockingControlBar::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, CSize sizeDefault, BOOL bHasGripper,
                                    UINT nID, DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwPaneFlags)
{
    return CreateEx(0, lpszCaption, pParentWnd, CRect(CPoint(0, 0), sizeDefault), bHasGripper, nID, dwStyle,
                    dwTabbedStyle, dwPaneFlags);
}

BOOL CVrxPDockingControlBar::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const CRect& rect, BOOL bHasGripper,
                                    UINT nID, DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwPaneFlags,
                                    CCreateContext* pContext)
{
    return CreateEx(0, lpszCaption, pParentWnd, rect, bHasGripper, nID, dwStyle, dwTabbedStyle, dwPaneFlags,
                    pContext);
}

BOOL CVrxPDockingControlBar::CreateEx(DWORD dwExStyle, LPCTSTR lpszCaption, CWnd* pParentWnd, const CRect& rect,
                                      BOOL bHasGripper, UINT nID, DWORD dwStyle, DWORD dwTabbedStyle,
                                      DWORD dwPaneFlags, CCreateContext* pContext)
{
    if ((dwTabbedStyle & tabbedOutlook) != 0)
        m_pTabbedBarClass = RUNTIME_CLASS(CVrxPOutlookBar);
    else if ((dwTabbedStyle & tabbedControlBar) != 0)
        m_pTabbedBarClass = RUNTIME_CLASS(CVrxPTabbedControlBar);
    m_bHasCaption = bHasGripper || (dwStyle & WS_CAPTION) != 0;
    // The pane draws its caption itself; the style's bits would also read as
    // the bar's gripper.
    if (m_bHasCaption)
        dwStyle &= ~WS_CAPTION;
    m_pDockFrame = pParentWnd;
    m_nHeight = rect.Height() < minimumHeight ? minimumHeight : rect.Height();
    const DWORD dwSide = FirstSide(dwStyle);
    SetBarStyle((dwStyle & kPaneBarStyle & ~CBRS_ALIGN_ANY) | (dwSide != 0 ? dwSide : CBRS_ALIGN_BOTTOM));
    if (!CVrxPControlBar::CreateEx(dwExStyle, nullptr, dwStyle & (WS_CHILD | WS_VISIBLE),
                                   CRect(rect.TopLeft(), CSize(rect.Width(), m_nHeight)), pParentWnd, nID,
                                   dwPaneFlags, pContext))
        return FALSE;
    SetWindowText(lpszCaption);
    return TRUE;
}

int CVrxPDockingControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVrxPControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    CreateCaptionButtons();
    // The frame was measured before the buttons existed; a pane that keeps
    // the size it was made with (a tab group taking its first pane's place)
    // is measured no more.
    ArrangeCaptionButtons(CurrentLayout().caption);
    CreateCaptionTooltips();
    UpdateCaptionTooltipRects();
    return 0;
}

void CVrxPDockingControlBar::OnDestroy()
{
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    DeleteCaptionButtons();
    CVrxPToolTipFactory::DestroyToolTip(m_pToolTip);
    if (m_bAutoHide)
        DropAutoHideButton();
    // A document's pane takes its document along: its MDI child closes, and
    // a closed document is no longer offered.
    if (tabbedDocument)
    {
        if (CVrxPMDIChildWnd* pChild = GetDocumentChild())
        {
            pChild->ForgetHostedBar();
            pChild->PostMessage(WM_CLOSE);
        }
        if (CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(DockFrame()))
            pManager->ForgetClosedMdiTabPane(this);
    }
    // A floating pane is listed too: it leaves the list without leaving
    // its frame, which its caller may still be tearing down. A docked one
    // leaves a gap the others close at once, unless the frame itself is
    // going (hidden before its children are destroyed).
    if (!IsFloating())
    {
        const CWnd* pFrame = DockFrame();
        DetachFromSite(pFrame == nullptr || !pFrame->IsWindowVisible());
    }
    else
        RemoveFromFrame(this, FALSE, FALSE, FALSE, nullptr);
    GetDockHistory().dockedEntry.Forget();
    CVrxPControlBar::OnDestroy();
}

void CVrxPDockingControlBar::CreateCaptionButtons()
{
    DeleteCaptionButtons();
    for (int nHit : {CVrxPMiniFrameTitleButton::hitPaneClose, CVrxPMiniFrameTitleButton::hitPin,
                     CVrxPMiniFrameTitleButton::hitMenu})
        m_captionButtons.Add(new CVrxPMiniFrameTitleButton(nHit, FALSE));
}

void CVrxPDockingControlBar::DeleteCaptionButtons()
{
    for (INT_PTR i = 0; i < m_captionButtons.GetSize(); i++)
        delete m_captionButtons[i];
    m_captionButtons.RemoveAll();
    m_nHotButton = 0;
    m_nPressedButton = 0;
    if (m_bHoverCapture && ::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    m_bHoverCapture = FALSE;
}

CVrxPMiniFrameTitleButton* CVrxPDockingControlBar::FindCaptionButton(int nHitCode) const
{
    for (INT_PTR i = 0; i < m_captionButtons.GetSize(); i++)
        if (m_captionButtons[i]->HitCode() == nHitCode)
            return m_captionButtons[i];
    return nullptr;
}

void CVrxPDockingControlBar::ArrangeCaptionButtons(const CRect& rectCaption)
{
    const CSize size = CVrxPMiniFrameTitleButton::GetStandardSize();
    int nRight = rectCaption.right - buttonMargin - size.cx;
    int nLeft = rectCaption.left + buttonMargin;
    const int y = rectCaption.top + (rectCaption.Height() - size.cy) / 2;
    for (INT_PTR i = 0; i < m_captionButtons.GetSize(); i++)
    {
        CVrxPMiniFrameTitleButton* pButton = m_captionButtons[i];
        const int nHit = pButton->HitCode();
        pButton->hidden = rectCaption.Height() <= 0 ||
                          (nHit == CVrxPMiniFrameTitleButton::hitPin && (!CanAutoHide() || IsFloating())) ||
                          (nHit == CVrxPMiniFrameTitleButton::hitPaneClose && !CanClose()) ||
                          (nHit == CVrxPMiniFrameTitleButton::hitMenu && paneCaptionMenuButton == 0) ||
                          HidesCaptionButton(nHit);
        pButton->y = y;
        int& nEdge = pButton->leftSide ? nLeft : nRight;
        pButton->x = nEdge;
        if (!pButton->hidden)
            nEdge += pButton->leftSide ? size.cx + buttonMargin : -(size.cx + buttonMargin);
    }
    for (INT_PTR i = 0; i < m_captionButtons.GetSize(); i++)
        if (m_captionButtons[i]->leftSide)
            m_captionButtons[i]->hidden = m_captionButtons[i]->hidden || m_captionButtons[i]->x >= nRight;
}

CVrxPMiniFrameTitleButton* CVrxPDockingControlBar::CaptionButtonAtPoint(CPoint point) const
{
    if (m_hWnd == NULL || FloatsWithoutCaption())
        return nullptr;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CPoint local(point.x - rectWindow.left, point.y - rectWindow.top);
    for (INT_PTR i = 0; i < m_captionButtons.GetSize(); i++)
    {
        CVrxPMiniFrameTitleButton* pButton = m_captionButtons[i];
        if (!pButton->hidden && pButton->GetRect().PtInRect(local))
            return pButton;
    }
    return nullptr;
}

DWORD CVrxPDockingControlBar::GetDockSide() const
{
    const DWORD dwSide = FirstSide(GetAlignment());
    return dwSide != 0 ? dwSide : CBRS_ALIGN_BOTTOM;
}

CSize CVrxPDockingControlBar::CalcBarSize(BOOL, BOOL)
{
    CRect rectWindow;
    if (m_hWnd != NULL)
        GetWindowRect(&rectWindow);
    return rectWindow.Size();
}

// A docked or auto-hidden pane is as thick as its window, which its
// slider sizes.
int CVrxPDockingControlBar::GetHeight() const
{
    if (m_hWnd == NULL || !(m_bDocked || m_bAutoHide) || IsFloating())
        return m_nHeight;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    return IsVertical(GetDockSide()) ? rectWindow.Width() : rectWindow.Height();
}

// The docked area follows the pane's window: its slider lays the side out
// from the panes' rectangles.
void CVrxPDockingControlBar::SetHeight(int nHeight)
{
    m_nHeight = nHeight < minimumHeight ? minimumHeight : nHeight;
    if (m_hWnd == NULL || !m_bDocked || IsFloating())
        return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CSize size = IsVertical(GetDockSide()) ? CSize(m_nHeight, rectWindow.Height())
                                                 : CSize(rectWindow.Width(), m_nHeight);
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RelayoutFrame();
}

CWnd* CVrxPDockingControlBar::DockFrame() const
{
    return m_pDockFrame != nullptr ? m_pDockFrame : GetParent();
}

void CVrxPDockingControlBar::RelayoutFrame()
{
    CFrameWnd* pFrame = dynamic_cast<CFrameWnd*>(DockFrame());
    if (pFrame != nullptr && pFrame->GetSafeHwnd() != NULL)
        pFrame->RecalcLayout();
}

// The pane comes back into its frame from a floating frame, leaves the
// slider it was docked in, and takes a default slider of its own whose
// thickness follows the rectangle or its recent size, within the share of
// the frame a docked pane may take; the layout gives it its length. It
// draws nothing on the way.
BOOL CVrxPDockingControlBar::DockAtFrameSide(DWORD dwAlignment, const CRect* pRect, int, int, int,
                                             BOOL bBeforeFloatable)
{
    const DWORD dwSide = FirstSide(dwAlignment);
    if (dwSide == 0 || m_hWnd == NULL)
        return FALSE;
    // A lock another window holds (the bar manager's over the frame) is
    // left to its holder.
    const BOOL bLocked = ::LockWindowUpdate(m_hWnd);
    LeaveFloatingFrame();
    if (GetDefaultSlider() != nullptr)
        DetachFromSite(TRUE);
    CWnd* pFrame = DockFrame();
    CVrxPSlider* pSlider = CreateDefaultSlider(dwSide, pFrame);
    if (pSlider == nullptr)
    {
        ShowWindow(SW_SHOW);
        if (bLocked)
            ::LockWindowUpdate(NULL);
        return FALSE;
    }
    TakeSide(*this, dwSide);
    GetDockHistory().recentAlignment = dwSide;
    if (pRect != nullptr && !pRect->IsRectEmpty())
        m_nHeight = IsVertical(dwSide) ? pRect->Width() : pRect->Height();
    if (m_nHeight < minimumHeight)
        m_nHeight = minimumHeight;
    CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(pFrame);
    if (pManager != nullptr)
    {
        CRect rectThickness(0, 0, m_nHeight, m_nHeight);
        if (!pManager->GetOuterRect().IsRectEmpty() && pManager->LimitDockedSize(rectThickness, dwSide))
            m_nHeight = IsVertical(dwSide) ? rectThickness.Width() : rectThickness.Height();
    }
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CSize size =
        IsVertical(dwSide) ? CSize(m_nHeight, rectWindow.Height()) : CSize(rectWindow.Width(), m_nHeight);
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    pSlider->AddPane(this);
    // At the edge inside the toolbars the pane goes before the panes docked
    // there, at the free area's edge after them.
    if (pManager != nullptr && bBeforeFloatable)
    {
        pManager->AddBar(pSlider, FALSE, FALSE, TRUE);
        pManager->AddBar(this, FALSE, FALSE, TRUE);
    }
    else if (pManager != nullptr)
    {
        pManager->AddBar(this);
        pManager->AddBar(pSlider);
    }
    m_bDocked = TRUE;
    GetDockHistory().dockedEntry.Forget();
    ShowWindow(SW_SHOW);
    if (bLocked)
        ::LockWindowUpdate(NULL);
    RelayoutFrame();
    OnAfterDock(nullptr, nullptr, 0);
    return TRUE;
}

BOOL CVrxPDockingControlBar::DockBesidePane(CVrxPDockingControlBar* pOther, DWORD dwAlignment, const CRect* pRect)
{
    CVrxPSlider* pSlider = pOther != nullptr && pOther != this ? pOther->GetDefaultSlider() : nullptr;
    if (pSlider == nullptr || m_hWnd == NULL)
        return FALSE;
    if (dwAlignment == 0 && pRect != nullptr)
        dwAlignment = SideTowards(*pOther, *pRect);
    LeaveFloatingFrame();
    if (GetDefaultSlider() != nullptr)
        DetachFromSite(TRUE);
    // The slider may have gone with this pane: the other pane keeps its own.
    pSlider = pOther->GetDefaultSlider();
    if (pSlider == nullptr || !pSlider->InsertPaneBeside(this, pOther, dwAlignment, pRect))
    {
        ShowWindow(SW_SHOW);
        return FALSE;
    }
    TakeSide(*this, pSlider->GetAlignment());
    InsertBarInHost(this, pOther, TRUE);
    m_bDocked = TRUE;
    GetDockHistory().dockedEntry.Forget();
    SetWindowPos(nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    RelayoutFrame();
    OnAfterDock(pOther, nullptr, 0);
    return TRUE;
}

BOOL CVrxPDockingControlBar::DockAtRecentPlace()
{
    CVrxPDockHistoryEntry& entry = GetDockHistory().dockedEntry;
    CVrxPSlider* pSlider = entry.GetRecentSlider();
    if (m_hWnd == NULL || pSlider == nullptr ||
        (entry.GetContainer() == nullptr && entry.GetTabbedContainer() == nullptr) || (m_bDocked && !IsFloating()))
        return FALSE;
    LeaveFloatingFrame();
    // The layout finds the side by the rectangle the pane had there.
    SetWindowPos(nullptr, entry.rect.left, entry.rect.top, entry.rect.Width(), entry.rect.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    const HWND hWnd = m_hWnd;
    CVrxPDockingControlBar* pPlaced = pSlider->AddPaneToRecentPlace(this);
    if (pPlaced == nullptr)
        return FALSE;
    if (!::IsWindow(hWnd))
    {
        // A tab group gave its tabs to the group that took its side, and went.
        pPlaced->RequestHostLayout(NULL);
        return TRUE;
    }
    if (pPlaced != this)
    {
        // The side was taken: this pane became a tab of what holds it.
        entry.Forget();
        RelayoutFrame();
        return TRUE;
    }
    TakeSide(*this, pSlider->GetAlignment());
    GetDockHistory().recentAlignment = pSlider->GetAlignment();
    if (CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(DockFrame()))
        pManager->AddBar(this);
    m_bDocked = TRUE;
    entry.Forget();
    RelayoutFrame();
    return TRUE;
}

void CVrxPDockingControlBar::DetachFromSite(BOOL bNoLayout)
{
    LeaveFloatingFrame();
    if (CVrxPSlider* pSlider = GetDefaultSlider())
    {
        m_hDefaultSlider = NULL;
        pSlider->RemovePane(this);
    }
    RemoveFromFrame(this, FALSE, FALSE, FALSE, nullptr);
    m_bDocked = FALSE;
    if (!bNoLayout)
        RelayoutFrame();
}

void CVrxPDockingControlBar::LeaveCurrentSite(CWnd* pNewParent, BOOL bDelay)
{
    if (pNewParent == nullptr)
        return;
    const BOOL bDocument = dynamic_cast<CMDIChildWnd*>(pNewParent) != nullptr;
    if (bDocument)
        RememberRecentDockPlace();
    if (bDocument || dynamic_cast<CVrxPMiniFrameWnd*>(pNewParent) != nullptr ||
        dynamic_cast<CVrxPBaseTabWnd*>(pNewParent) != nullptr)
        DetachFromSite(bDelay);
    CVrxPControlBar::LeaveCurrentSite(pNewParent, bDelay);
}

BOOL CVrxPDockingControlBar::OnAfterReparent(CWnd* pOldParent)
{
    const BOOL bInDockBar = CVrxPControlBar::OnAfterReparent(pOldParent);
    if (IsFloating())
        CVrxPMiniFrameWnd::RegisterFloatingBar(this, TRUE);
    return bInDockBar;
}

void CVrxPDockingControlBar::OnAfterDock(CVrxPBaseControlBar*, const CRect*, int)
{
    // Only while the user works in the frame (a floating frame the pane
    // left has handed it the activation): a dock must not take the user out
    // of a dialog, nor bring the application in front of another program.
    if (!applyingState && ::GetActiveWindow() == GetTopLevelParent()->GetSafeHwnd())
        SetFocus();
    if (GetDockingStyle() == CVrxPFrameBarManager::moveAtOnceStyle)
    {
        ::GetCursorPos(&grabOffset);
        ScreenToClient(&grabOffset);
    }
    if (GetDlgCtrlID() != -1 && !IsFloating())
        CVrxPMiniFrameWnd::RegisterFloatingBar(this, FALSE);
}

// The pane is out of the frame before the frame, emptied, goes.
void CVrxPDockingControlBar::LeaveFloatingFrame(CWnd* pNewParent)
{
    if (!IsFloating())
        return;
    CVrxPMiniFrameWnd* pMiniFrame = m_pMiniFrame;
    pMiniFrame->GetWindowRect(&GetDockHistory().recentFloatRect);
    m_pMiniFrame = nullptr;
    SetParent(pNewParent != nullptr ? pNewParent : m_pDockFrame);
    pMiniFrame->ReleaseHostedBar();
}

BOOL CVrxPDockingControlBar::FloatsWithoutCaption() const
{
    return IsFloating() && !m_pMiniFrame->ShowsPaneCaptions();
}

void CVrxPDockingControlBar::SetCaptionShown(BOOL bShow)
{
    if (m_bCaptionShown == bShow)
        return;
    m_bCaptionShown = bShow;
    RebuildNonClientArea();
}

void CVrxPDockingControlBar::RebuildNonClientArea()
{
    if (m_hWnd != NULL)
        SetWindowPos(nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CVrxPBaseTabbedBar* CVrxPDockingControlBar::GetTabbedBar() const
{
    return GetParentTabbedBar();
}

BOOL CVrxPDockingControlBar::IsInMultiPaneFrame() const
{
    return dynamic_cast<CVrxPMultiMiniFrameWnd*>(FindMiniFrameParent()) != nullptr;
}

void CVrxPDockingControlBar::LeaveTabGroup()
{
    if (CVrxPBaseTabbedBar* pGroup = GetTabbedBar())
    {
        pGroup->RemoveTabOf(this);
        SetCaptionShown(TRUE);
    }
}

void CVrxPDockingControlBar::CopyStateFrom(const CVrxPBaseControlBar& bar)
{
    CVrxPControlBar::CopyStateFrom(bar);
    if (const CVrxPDockingControlBar* pOther = dynamic_cast<const CVrxPDockingControlBar*>(&bar))
    {
        m_nContainerPercent = pOther->GetContainerPercent();
        m_bAllowsAutoHideAll = pOther->AllowsAutoHideAll();
    }
}

CVrxPBaseTabbedBar* CVrxPDockingControlBar::CreateTabbedBar()
{
    if (m_pTabbedBarClass == nullptr || m_hWnd == NULL)
        return nullptr;
    CVrxPBaseTabbedBar* pTabbed = dynamic_cast<CVrxPBaseTabbedBar*>(m_pTabbedBarClass->CreateObject());
    if (pTabbed == nullptr)
        return nullptr;
    pTabbed->SetAutoDestroy(TRUE);
    CRect rect;
    GetWindowRect(&rect);
    // Deleted with its window, a group whose window is refused is gone.
    if (!pTabbed->Create(_T(""), DockFrame(), rect.Size(), TRUE, UINT(-1),
                         WS_CHILD | WS_VISIBLE | GetAlignment() | CVrxPBaseControlBar::styleFloatMulti, 0x20,
                         flagFloat | flagAutoHide | flagDockable | flagClose))
        return nullptr;
    pTabbed->m_nHeight = m_nHeight;
    pTabbed->GetDockHistory() = GetDockHistory();
    return pTabbed;
}

BOOL CVrxPDockingControlBar::YieldPlaceTo(CVrxPDockingControlBar* pOther)
{
    CVrxPSlider* pSlider = GetDefaultSlider();
    if (pSlider == nullptr || pOther == nullptr || !pSlider->ReplacePane(this, pOther))
        return FALSE;
    // The other pane takes this one's place in the frame's list too.
    RemoveFromFrame(this, FALSE, FALSE, FALSE, pOther);
    m_bDocked = FALSE;
    pOther->m_bDocked = TRUE;
    pOther->SetAlignment(GetAlignment());
    return TRUE;
}

CVrxPDockingControlBar* CVrxPDockingControlBar::JoinIntoTabs(CVrxPDockingControlBar* pTarget, int nMethod,
                                                             BOOL bActivate, CVrxPBaseTabbedBar** ppTabbedBar)
{
    if (ppTabbedBar != nullptr)
        *ppTabbedBar = nullptr;
    if (pTarget == nullptr || pTarget == this || m_hWnd == NULL || pTarget->GetSafeHwnd() == NULL ||
        !CanBeTabbed() || !pTarget->CanBeTabbed())
        return nullptr;
    CVrxPBaseTabbedBar* pTabbed = dynamic_cast<CVrxPBaseTabbedBar*>(pTarget);
    if (pTabbed == nullptr)
        pTabbed = pTarget->GetTabbedBar();
    if (pTabbed == this || (pTabbed != nullptr && pTabbed == GetTabbedBar()))
        return nullptr;
    if (pTabbed != nullptr && !pTabbed->CanAcceptBar(this))
        return nullptr;
    // A pane on its side's strip keeps its place in the slider while hidden;
    // joining it there would leave a tab whose strip button still stands.
    if (pTarget->IsAutoHideMode() || (pTabbed != nullptr && pTabbed->IsAutoHideMode()))
        return nullptr;
    // The strip is asked for both tabs, and the pane for its dock, before
    // either pane moves: a refusal leaves both where they were.
    const BOOL bGroup = dynamic_cast<CVrxPBaseTabbedBar*>(this) != nullptr;
    if ((!bGroup && !CVrxPBaseTabWnd::AcceptsTabWindow(this)) ||
        (pTabbed == nullptr && !CVrxPBaseTabWnd::AcceptsTabWindow(pTarget)) || !OnBeforeDock(pTarget, nullptr, nMethod))
        return nullptr;
    if (pTabbed == nullptr)
    {
        pTabbed = pTarget->CreateTabbedBar();
        if (pTabbed == nullptr)
            return nullptr;
        // A floating target's group floats in its place.
        const BOOL bFloating = pTarget->IsFloating();
        CRect rectFloating;
        if (bFloating)
            pTarget->GetMiniFrame()->GetWindowRect(&rectFloating);
        // In a frame of several panes the group takes the target's place.
        CVrxPMultiMiniFrameWnd* pMulti =
            bFloating ? dynamic_cast<CVrxPMultiMiniFrameWnd*>(pTarget->GetMiniFrame()) : nullptr;
        if (pMulti != nullptr)
            pMulti->ReplaceHostedBar(pTarget, pTabbed);
        const BOOL bPlaced = pMulti != nullptr ? pMulti->GetContainerManager().IsListed(pTabbed)
                             : bFloating       ? pTabbed->FloatPane(rectFloating)
                                               : pTarget->YieldPlaceTo(pTabbed);
        if (!bPlaced)
        {
            pTabbed->DestroyWindow();
            return nullptr;
        }
        // Made floating, the group was docked nowhere: its panes' places
        // are the ones to go back to.
        if (bFloating)
            pTabbed->GetDockHistory().dockedEntry.Forget();
        pTabbed->AllowDocking(pTarget->GetAllowedDocking());
        pTabbed->AddBarAsTab(pTarget, TRUE, bActivate, TRUE);
    }
    if (ppTabbedBar != nullptr)
        *ppTabbedBar = pTabbed;
    // Only now that the group stands does the pane leave its own: a group
    // that could not be made leaves it where it was.
    LeaveTabGroup();
    const HWND hWnd = m_hWnd;
    CWnd* pOldParent = GetParent();
    // A group leaves its place only once its tabs have gone over.
    if (!bGroup)
        LeaveCurrentSite(pTabbed->GetTabWindow(), TRUE);
    // A group that joins gives its tabs away and is gone: the group that
    // took them answers.
    const BOOL bAdded = pTabbed->AddBarAsTab(this, TRUE, bActivate, TRUE);
    const BOOL bGone = !::IsWindow(hWnd);
    if (!bAdded && !bGone)
        return nullptr;
    if (!bGone)
        OnAfterReparent(pOldParent);
    // In a floating group each pane keeps the place it was docked at, to go
    // back there when the group docks.
    if (!bGone && !pTabbed->IsFloating())
        GetDockHistory().dockedEntry.Forget();
    pTabbed->RequestHostLayout(NULL);
    static_cast<CVrxPDockingControlBar*>(pTabbed)->RelayoutFrame();
    // A frame of several panes shows the group, captioned by its active tab.
    if (CVrxPMultiMiniFrameWnd* pMulti = dynamic_cast<CVrxPMultiMiniFrameWnd*>(pTabbed->GetMiniFrame()))
        pMulti->ShowHostedBar(pTabbed, (pTabbed->GetStyle() & WS_VISIBLE) != 0);
    if (bGone)
        return pTabbed;
    OnAfterDock(pTabbed, nullptr, nMethod);
    return this;
}

// The library's text height with 2 pixels above and below it and one for
// the caption's edge, and what the look adds. Measured each time, so a new
// font shows at the pane's next measure.
int CVrxPDockingControlBar::GetCaptionHeight() const
{
    if (FloatsWithoutCaption() || !IsCaptionShown())
        return 0;
    return VrxPGlobals().textHeight + 2 * 2 + 1 + CVrxPVisualManager::Instance()->QueryDockingCaptionExtraHeight();
}

CVrxPDockingControlBar::NonClientLayout CVrxPDockingControlBar::CurrentLayout() const
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    return ComputeLayout(rectWindow.Size(), GetCaptionHeight());
}

int CVrxPDockingControlBar::ClassifyDockPoint(CPoint point, int nInflate) const
{
    if (VrxPIsTabJoinPoint(*this, point) || IsOverCentreMarker(*this, DockFrame()))
        return 3;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CRect rectCaption = CurrentLayout().caption;
    CRect rectTabsTop, rectTabsBottom;
    GetTabAreaScreenRects(rectTabsTop, rectTabsBottom);
    CRect rectBody = rectWindow;
    if (!rectCaption.IsRectEmpty())
        rectBody.top += rectCaption.Height();
    rectBody.top += rectTabsTop.Height();
    rectBody.bottom -= rectTabsBottom.Height();
    if (nInflate == -1)
        return rectBody.PtInRect(point) ? 2 : 0;
    rectBody.InflateRect(nInflate, nInflate);
    return rectBody.PtInRect(point) ? 0 : 2;
}

void CVrxPDockingControlBar::GetTabAreaScreenRects(CRect& rectTop, CRect& rectBottom) const
{
    rectTop.SetRectEmpty();
    rectBottom.SetRectEmpty();
}

void CVrxPDockingControlBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    RECT& rect = lpncsp->rgrc[0];
    const NonClientLayout layout =
        ComputeLayout(CSize(rect.right - rect.left, rect.bottom - rect.top), GetCaptionHeight());
    ArrangeCaptionButtons(layout.caption);
    const POINT origin = {rect.left, rect.top};
    rect = layout.client;
    ::OffsetRect(&rect, origin.x, origin.y);
    UpdateCaptionTooltipRects();
}

void CVrxPDockingControlBar::OnNcPaint()
{
    const int nCaptionHeight = GetCaptionHeight();
    if (nCaptionHeight == 0)
        return;
    CVrxPNonClientDC paint(this);
    if (!paint.IsValid())
        return;
    const NonClientLayout layout = CurrentLayout();
    ::ExcludeClipRect(paint.WindowDC(), layout.client.left, layout.client.top, layout.client.right,
                      layout.client.bottom);
    // One button's repaint touches only the button.
    if (!m_rectButtonRepaint.IsRectEmpty())
        ::IntersectClipRect(paint.WindowDC(), m_rectButtonRepaint.left, m_rectButtonRepaint.top,
                            m_rectButtonRepaint.right, m_rectButtonRepaint.bottom);
    CDC* pDC = paint.DC();
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
    CVrxPVisualManager::Instance()->PaintBarBackground(pDC, this, rectWindow, rectWindow, TRUE);
    // The caption band stops two rows short of the client area, which the
    // background keeps as a gap.
    DrawCaptionArea(pDC, CRect(layout.client.left, 0, rectWindow.Width(), nCaptionHeight - 2));
    for (INT_PTR i = 0; i < m_captionButtons.GetSize(); i++)
    {
        CVrxPMiniFrameTitleButton* pButton = m_captionButtons[i];
        int nState = 0;
        if (pButton->HitCode() == CVrxPMiniFrameTitleButton::hitMenu)
            nState = 1;
        else if (pButton->HitCode() == CVrxPMiniFrameTitleButton::hitPin)
            nState = m_bAutoHide;
        pButton->Draw(pDC, m_bFocused, IsAlignedHorizontally(), nState, FALSE);
        pButton->glyphColor = static_cast<COLORREF>(-1);
    }
}

void CVrxPDockingControlBar::DrawCaptionArea(CDC* pDC, CRect rectCaption)
{
    // The text ends where the leftmost right-hand button begins.
    CRect rectButtons(rectCaption.right, rectCaption.top, rectCaption.right, rectCaption.bottom);
    for (INT_PTR i = 0; i < m_captionButtons.GetSize(); i++)
        if (!m_captionButtons[i]->hidden && !m_captionButtons[i]->leftSide)
            rectButtons = m_captionButtons[i]->GetRect();
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    const COLORREF colorText = pLook->PaintBarCaption(pDC, this, m_bFocused, rectCaption, rectButtons);
    for (INT_PTR i = 0; i < m_captionButtons.GetSize(); i++)
        m_captionButtons[i]->glyphColor = colorText;
    const HDC hDC = pDC->GetSafeHdc();
    // The caption is as high as the library's regular font asks.
    HGDIOBJ hOld = ::SelectObject(hDC, VrxPGlobals().fontRegular.GetSafeHandle());
    const int nOldMode = ::SetBkMode(hDC, TRANSPARENT);
    const COLORREF colorOld = ::SetTextColor(hDC, colorText);
    CRect rectText = rectCaption;
    rectText.left += 2 * captionMargin;
    for (INT_PTR i = 0; i < m_captionButtons.GetSize(); i++)
        if (!m_captionButtons[i]->hidden && m_captionButtons[i]->leftSide)
            rectText.left = std::max(rectText.left, static_cast<LONG>(m_captionButtons[i]->GetRect().right + captionMargin));
    rectText.right = rectButtons.left - captionMargin;
    CString caption;
    GetWindowText(caption);
    pDC->DrawText(caption, &rectText, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS);
    ::SetTextColor(hDC, colorOld);
    ::SetBkMode(hDC, nOldMode);
    ::SelectObject(hDC, hOld);
}

// The caption answers as client area, so that the pane's own drag runs.
LRESULT CVrxPDockingControlBar::OnNcHitTest(CPoint point)
{
    const int nHit = HitTestPane(point, FALSE);
    return nHit == hitDefault ? Default() : nHit;
}

int CVrxPDockingControlBar::HitTestPane(CPoint point, BOOL bCaptionAsCaption) const
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (!rectWindow.PtInRect(point))
        return HTNOWHERE;
    // While the frame's window updates are locked the buttons are not
    // drawn: nothing may press them.
    const CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(DockFrame());
    if (pManager != nullptr && !pManager->IsUpdateLocked())
        if (const CVrxPMiniFrameTitleButton* pButton = CaptionButtonAtPoint(point))
            return pButton->HitCode();
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    if (rectClient.PtInRect(point))
        return HTCLIENT;
    CRect rectCaption = CurrentLayout().caption;
    rectCaption.OffsetRect(rectWindow.TopLeft());
    if (rectCaption.PtInRect(point))
        return bCaptionAsCaption ? HTCAPTION : HTCLIENT;
    return hitDefault;
}

LRESULT CVrxPDockingControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    OnUpdateCmdUI(GetOwner(), static_cast<BOOL>(wParam));
    return 0;
}

void CVrxPDockingControlBar::OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (pTarget != nullptr)
        UpdateDialogControls(pTarget, bDisableIfNoHndler);
    const HWND hFocus = ::GetFocus();
    const BOOL bFocused = hFocus != NULL && (hFocus == m_hWnd || ::IsChild(m_hWnd, hFocus));
    if (bFocused == m_bFocused)
        return;
    m_bFocused = bFocused;
    RedrawCaption();
}

void CVrxPDockingControlBar::RedrawCaption()
{
    if (m_hWnd != NULL)
        SendMessage(WM_NCPAINT, 0, 0);
}

void CVrxPDockingControlBar::RedrawCaptionButton(const CVrxPMiniFrameTitleButton* pButton)
{
    if (pButton == nullptr || !pButton->enabled || m_hWnd == NULL)
        return;
    m_rectButtonRepaint = pButton->GetRect();
    SendMessage(WM_NCPAINT, 0, 0);
    m_rectButtonRepaint.SetRectEmpty();
    UpdateWindow();
}

void CVrxPDockingControlBar::TrackCaptionButtonHover(CPoint pointScreen)
{
    // The open menu owns the mouse's meaning; the caption stays as it was.
    if (CVrxPPopupMenu::ActivePopup() != nullptr)
        return;
    const CVrxPMiniFrameTitleButton* pUnder = CaptionButtonAtPoint(pointScreen);
    const int nHot = pUnder != nullptr ? pUnder->HitCode() : 0;
    if (nHot == m_nHotButton)
        return;
    const int nHotBefore = m_nHotButton;
    m_nHotButton = nHot;
    for (INT_PTR i = 0; i < m_captionButtons.GetSize(); i++)
    {
        CVrxPMiniFrameTitleButton* pButton = m_captionButtons[i];
        pButton->highlighted =
            pButton->HitCode() == nHot && (m_nPressedButton == 0 || m_nPressedButton == nHot);
    }
    RedrawCaptionButton(FindCaptionButton(nHot));
    RedrawCaptionButton(FindCaptionButton(nHotBefore));
    // The pane follows the cursor off a hot button by the capture.
    if (m_nPressedButton != 0)
        return;
    if (nHotBefore != 0 && nHot == 0)
    {
        m_bHoverCapture = FALSE;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
    }
    else if (nHotBefore == 0 && nHot != 0)
    {
        SetCapture();
        m_bHoverCapture = TRUE;
    }
}

void CVrxPDockingControlBar::ResetCaptionButtonStates()
{
    const BOOL bChanged = m_nHotButton != 0 || m_nPressedButton != 0;
    for (INT_PTR i = 0; i < m_captionButtons.GetSize(); i++)
    {
        m_captionButtons[i]->pushed = FALSE;
        m_captionButtons[i]->highlighted = FALSE;
    }
    m_nHotButton = 0;
    const BOOL bCaptured = m_nPressedButton != 0 || m_bHoverCapture;
    m_nPressedButton = 0;
    m_bHoverCapture = FALSE;
    if (bCaptured && ::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (bChanged)
        RedrawCaption();
}

void CVrxPDockingControlBar::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    TrackCaptionButtonHover(point);
    CVrxPControlBar::OnNcMouseMove(nHitTest, point);
}

void CVrxPDockingControlBar::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (CVrxPMiniFrameTitleButton* pButton = CaptionButtonAtPoint(point))
    {
        PressCaptionButton(pButton);
        return;
    }
    CVrxPControlBar::OnNcLButtonDown(nHitTest, point);
}

void CVrxPDockingControlBar::PressCaptionButton(CVrxPMiniFrameTitleButton* pButton)
{
    m_nPressedButton = pButton->HitCode();
    m_nHotButton = m_nPressedButton;
    m_bHoverCapture = FALSE;
    pButton->pushed = TRUE;
    pButton->highlighted = TRUE;
    SetCapture();
    RedrawCaption();
}

void CVrxPDockingControlBar::OnNcLButtonDblClk(UINT nHitTest, CPoint)
{
    if (nHitTest == HTCAPTION && CanFloat())
        FloatPane();
}

// A press on the caption, or on the body where no child covers it, may
// start a drag of a docked pane; the only child takes the focus.
void CVrxPDockingControlBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Held by the hover capture, a press on the hot button comes here.
    if (CVrxPMiniFrameTitleButton* pHot = m_bHoverCapture ? FindCaptionButton(m_nHotButton) : nullptr)
    {
        PressCaptionButton(pHot);
        return;
    }
    if (GetWindow(GW_CHILD) != nullptr && GetWindow(GW_CHILD)->GetWindow(GW_HWNDNEXT) == nullptr)
        GetWindow(GW_CHILD)->SetFocus();
    CPoint pointGrab = point;
    ClientToScreen(&pointGrab);
    if (m_bDocked && !IsFloating() && !m_bAutoHide && CanFloat())
    {
        if ((GetDockingStyle() & CVrxPFrameBarManager::moveAtOnceStyle) != 0)
            BeginCaptionDrag(pointGrab);
        else
            RunCaptionDrag(pointGrab);
        return;
    }
    if (IsFloating() && !FloatsWithoutCaption() && ClassifyDockPoint(pointGrab, -1) == 3)
    {
        TearOutOfFrame(pointGrab);
        return;
    }
    CWnd::OnLButtonDown(nFlags, point);
}

// The caption answers as client area, so a double click on it comes here:
// a docked pane, or the group it is a tab of, floats at its recent floating
// place; a pane showing its caption in a floating frame docks again.
void CVrxPDockingControlBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CPoint pointScreen = point;
    ClientToScreen(&pointScreen);
    if (IsFloating() && !FloatsWithoutCaption() && CaptionButtonAtPoint(pointScreen) == nullptr &&
        ClassifyDockPoint(pointScreen, -1) == 3)
    {
        // Out of a frame of several panes the pane remembers its place there.
        if (CVrxPMultiMiniFrameWnd* pFrame = dynamic_cast<CVrxPMultiMiniFrameWnd*>(m_pMiniFrame))
            pFrame->DockPaneBack(this);
        else
            DockPane();
        return;
    }
    CVrxPDockingControlBar* pTarget = GetTabbedBar();
    if (pTarget == nullptr)
        pTarget = this;
    if (pTarget->IsAutoHideMode() || CaptionButtonAtPoint(pointScreen) != nullptr || !pTarget->IsDocked() ||
        pTarget->IsFloating() || !pTarget->CanFloat())
    {
        CWnd::OnLButtonDblClk(nFlags, point);
        return;
    }
    if (CVrxPMultiMiniFrameWnd* pFrame = dynamic_cast<CVrxPMultiMiniFrameWnd*>(
            CWnd::FromHandlePermanent(pTarget->GetDockHistory().recentMiniFrame)))
        if (pFrame->RestorePaneToRecentContainer(pTarget))
            return;
    pTarget->FloatPane();
}

void CVrxPDockingControlBar::OnMouseMove(UINT nFlags, CPoint point)
{
    ClientToScreen(&point);
    if (m_bCaptionDragPending)
        ContinueCaptionDrag(point, (nFlags & MK_LBUTTON) != 0);
    else
        TrackCaptionButtonHover(point);
}

// A button acts when the press and the release are both on it.
void CVrxPDockingControlBar::OnLButtonUp(UINT, CPoint point)
{
    if (m_bCaptionDragPending)
        EndCaptionDrag();
    if (m_nPressedButton != 0)
    {
        ClientToScreen(&point);
        const CVrxPMiniFrameTitleButton* pReleased = CaptionButtonAtPoint(point);
        const int nPressed = m_nPressedButton;
        ResetCaptionButtonStates();
        if (pReleased == nullptr || pReleased->HitCode() != nPressed)
            return;
        if (nPressed == CVrxPMiniFrameTitleButton::hitPaneClose)
        {
            CVrxPFrameSlots* pFrame = CVrxPFrameSlots::OwnerOf(this);
            if (pFrame == nullptr || pFrame->ConfirmBarClose(this))
                HandleCloseButton();
        }
        else if (nPressed == CVrxPMiniFrameTitleButton::hitPin && ::GetKeyState(VK_CONTROL) < 0 &&
                 m_bAllowsAutoHideAll)
            SwitchAutoHideAll();
        else if (nPressed == CVrxPMiniFrameTitleButton::hitPin)
            SwitchAutoHide(!m_bAutoHide, TRUE);
        else if (nPressed == CVrxPMiniFrameTitleButton::hitMenu)
            ShowWindowPositionMenuBelow(FindCaptionButton(nPressed));
        else
            OnCaptionButtonClick(nPressed);
    }
}

void CVrxPDockingControlBar::HandleCloseButton()
{
    CFrameWnd* pFrame = VrxPFindOwnerFrame(this);
    if (pFrame != nullptr && pFrame->SendMessage(VrxM_ON_PRESS_CLOSE_BUTTON, 0, reinterpret_cast<LPARAM>(this)) != 0)
        return;
    ShowPane(FALSE);
}

BOOL CVrxPDockingControlBar::FloatBar(const CRect& rectScreen, int nMethod, BOOL)
{
    if (!PrepareFloat(rectScreen, nMethod))
        return TRUE;
    return FloatPane(rectScreen);
}

// The menu opens under the button, which shows as dropped meanwhile.
void CVrxPDockingControlBar::ShowWindowPositionMenuBelow(CVrxPMiniFrameTitleButton* pButton)
{
    if (pButton == nullptr)
        return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rectButton = pButton->GetRect();
    rectButton.OffsetRect(rectWindow.TopLeft());
    const HWND hWnd = m_hWnd;
    pButton->dropped = TRUE;
    RedrawCaption();
    // The button's tip would lie over the menu's first items.
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != NULL)
        m_pToolTip->Pop();
    const BOOL bRightToLeft = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    ShowWindowPositionMenu(bRightToLeft ? rectButton.right : rectButton.left, rectButton.bottom + 1);
    if (!::IsWindow(hWnd))
        return;
    pButton->dropped = FALSE;
    RedrawCaption();
}

void CVrxPDockingControlBar::OnCancelMode()
{
    ResetCaptionButtonStates();
    EndCaptionDrag();
    CVrxPControlBar::OnCancelMode();
}

BOOL CVrxPDockingControlBar::FloatPane(const CRect& rectScreen, BOOL bShow)
{
    if (IsFloating())
        return TRUE;
    CRect rect = rectScreen;
    if (rect.IsRectEmpty())
    {
        rect = GetDockHistory().recentFloatRect;
        if (rect.Width() < floatingWidth / 2 || rect.Height() < minimumHeight)
        {
            GetWindowRect(&rect);
            rect.right = rect.left + floatingWidth;
            rect.OffsetRect(minimumHeight, -minimumHeight);
        }
    }
    KeepFloatingRectOnScreen(rect);
    ResetCaptionButtonStates();
    CVrxPBaseTabbedBar* pGroup = GetTabbedBar();
    const HWND hGroup = pGroup != nullptr ? pGroup->GetSafeHwnd() : NULL;
    const BOOL bActiveTab = pGroup != nullptr && pGroup->GetActiveTab() >= 0 &&
                            pGroup->GetTabBar(pGroup->GetActiveTab()) == this;
    RememberRecentDockPlace();
    LeaveTabGroup();
    m_pDockFrame = DockFrame();
    const BOOL bWasDocked = m_bDocked;
    if (bWasDocked)
        DetachFromSite(TRUE);
    CWnd* pOldParent = GetParent();
    CVrxPMiniFrameWnd* pMiniFrame = static_cast<CVrxPMiniFrameWnd*>(FloatingFrameClass()->CreateObject());
    m_pMiniFrame = pMiniFrame;
    // A frame whose window was refused deleted itself; the pane goes back
    // where it was.
    if (pMiniFrame == nullptr || !pMiniFrame->CreateFor(this, m_pDockFrame, rect))
    {
        m_pMiniFrame = nullptr;
        ReturnAfterRefusedFloat(hGroup, bActiveTab, bWasDocked);
        return FALSE;
    }
    OnAfterReparent(pOldParent);
    GetDockHistory().StoreFloatingState(this, pMiniFrame);
    // A floating pane stays listed: the saved state names it.
    if (CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(m_pDockFrame))
        pManager->AddBar(this);
    if (!bShow)
        return TRUE;
    if ((GetStyle() & WS_VISIBLE) != 0)
        pMiniFrame->ShowHostedBar(this, TRUE);
    RelayoutFrame();
    return TRUE;
}

void CVrxPDockingControlBar::ReturnAfterRefusedFloat(HWND hGroup, BOOL bActiveTab, BOOL bWasDocked)
{
    CVrxPBaseTabbedBar* pGroup = dynamic_cast<CVrxPBaseTabbedBar*>(CWnd::FromHandlePermanent(hGroup));
    if (pGroup != nullptr && pGroup->AddBarAsTab(this, TRUE, bActiveTab, TRUE))
    {
        pGroup->RequestHostLayout(NULL);
        RelayoutFrame();
        return;
    }
    if (!bWasDocked && hGroup == NULL)
        return;
    if (!DockAtRecentPlace())
        DockAtFrameSide(GetDockHistory().recentAlignment != 0 ? GetDockHistory().recentAlignment : GetDockSide(),
                        nullptr, 1, 0, -1, FALSE);
}

CRuntimeClass* CVrxPDockingControlBar::FloatingFrameClass() const
{
    if ((GetBarStyle() & styleSharesFloatingFrame) != 0)
        return RUNTIME_CLASS(CVrxPMultiMiniFrameWnd);
    return RUNTIME_CLASS(CVrxPMiniFrameWnd);
}

void CVrxPDockingControlBar::DockPane()
{
    // A tab of a floating group docks back alone; a docked group's tabs are
    // docked already.
    if (CVrxPBaseTabbedBar* pGroup = GetTabbedBar())
    {
        if (pGroup->IsFloating())
            DockTabAlone();
        return;
    }
    if (!IsFloating() || DockAtRecentPlace())
        return;
    DockAtFrameSide(GetDockSide(), nullptr, 1, 0, -1, FALSE);
}

void CVrxPDockingControlBar::DockTabAlone()
{
    LeaveTabGroup();
    SetParent(DockFrame());
    if (DockAtRecentPlace())
        return;
    const DWORD dwRecent = GetDockHistory().recentAlignment;
    DockAtFrameSide((dwRecent & GetAllowedDocking()) != 0 ? dwRecent : GetDockSide(), nullptr, 1, 0, -1, FALSE);
}

void CVrxPDockingControlBar::ShowPane(BOOL bShow)
{
    if (ShowAsDocument(bShow))
        return;
    if (m_bAutoHide && !bShow)
        SwitchAutoHide(FALSE);
    ShowInPlace(bShow, FALSE);
}

void CVrxPDockingControlBar::ShowInPlace(BOOL bShow, BOOL bDelay)
{
    CVrxPSlider* pSlider = IsFloating() ? nullptr : GetDefaultSlider();
    // Measured while the pane is still hidden, so that the place it had does
    // not count as covered.
    if (bShow && pSlider != nullptr)
        FitIntoSliderRect(pSlider);
    ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    if (IsFloating())
        m_pMiniFrame->ShowHostedBar(this, bShow);
    else if (pSlider != nullptr)
    {
        if (bShow)
            m_nContainerPercent = m_nContainerPercent >= 50 ? 50 : m_nContainerPercent + 1;
        pSlider->ShowPane(this, bShow);
    }
    if (!bDelay)
        RelayoutFrame();
}

void CVrxPDockingControlBar::FitIntoSliderRect(CVrxPSlider* pSlider)
{
    CVrxPBarContainerManager* pManager = pSlider != nullptr ? pSlider->GetContainerManager() : nullptr;
    CWnd* pParent = GetParent();
    if (pManager == nullptr || pParent == nullptr)
        return;
    CRect rectFree;
    pManager->GetFreeRect(rectFree);
    if (rectFree.IsRectEmpty())
        return;
    CRect rectPane;
    GetWindowRect(&rectPane);
    CRect rectInside;
    if (rectInside.IntersectRect(rectPane, rectFree) && rectInside == rectPane)
        return;
    pParent->ScreenToClient(&rectFree);
    PositionBar(nullptr, rectFree.left, rectFree.top, rectFree.Width(), rectFree.Height(),
                SWP_NOZORDER | SWP_NOACTIVATE, NULL);
}

BOOL CVrxPDockingControlBar::IsPaneVisible() const
{
    if (m_bAutoHide)
        return TRUE;
    if ((GetStyle() & WS_VISIBLE) == 0)
        return FALSE;
    return !IsFloating() || m_pMiniFrame->IsWindowVisible();
}

void CVrxPDockingControlBar::Serialize(CArchive& ar)
{
    CVrxPControlBar::Serialize(ar);
    if (ar.IsStoring())
    {
        if (IsFloating())
            m_pMiniFrame->GetWindowRect(&GetDockHistory().recentFloatRect);
        else
            RememberDockedRect();
    }
    SerializeRecentPlace(ar);
}

// A docked pane's recent side is the one it lies at.
BOOL CVrxPDockingControlBar::StoreToRegistry(LPCTSTR lpszProfileName, int nIndex, int nSubIndex)
{
    if (m_hWnd != NULL && m_bDocked && !IsFloating())
        GetDockHistory().recentAlignment = GetDockSide();
    return CVrxPControlBar::StoreToRegistry(lpszProfileName, nIndex, nSubIndex);
}

void CVrxPDockingControlBar::ApplyRestoredPlace()
{
    if (!WasStateRestored())
        return;
    const CVrxPDockHistory& history = GetDockHistory();
    if (GetRestoredFloating() && !history.recentFloatRect.IsRectEmpty())
    {
        FloatPane(history.recentFloatRect);
        return;
    }
    const DWORD dwSide = (history.recentAlignment & GetAllowedDocking()) != 0 ? history.recentAlignment : GetDockSide();
    const CRect rectDocked = GetRestoredDockedRect();
    DockAtFrameSide(dwSide, rectDocked.IsRectEmpty() ? nullptr : &rectDocked, 1, 0, -1, FALSE);
}

void CVrxPDockingControlBar::TakeRebuiltPlace(CVrxPSlider* pSlider)
{
    m_hDefaultSlider = pSlider->GetSafeHwnd();
    TakeSide(*this, pSlider->GetAlignment());
    GetDockHistory().recentAlignment = pSlider->GetAlignment();
    GetDockHistory().dockedEntry.Forget();
    m_bDocked = TRUE;
    RefreshCaptionButtons();
    if (!WasStateRestored())
        return;
    const CRect rectDocked = GetRestoredDockedRect();
    if (!rectDocked.IsRectEmpty())
    {
        m_nHeight = IsVertical(pSlider->GetAlignment()) ? rectDocked.Width() : rectDocked.Height();
        SetWindowPos(nullptr, rectDocked.left, rectDocked.top, rectDocked.Width(), rectDocked.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    ShowWindow(GetSavedVisibility() ? SW_SHOW : SW_HIDE);
}

// Only the caption offers the list of bars: the window the pane holds has
// its own menu.
void CVrxPDockingControlBar::OnContextMenu(CWnd*, CPoint point)
{
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    if (!rectClient.PtInRect(point))
        ShowBarContextMenu(GetTopLevelFrame(), point.x, point.y);
}

// The focus moves the active caption look here; an open popup's shade keeps
// a picture of what lies under it, which is taken again.
void CVrxPDockingControlBar::OnRButtonDown(UINT, CPoint)
{
    SetFocus();
    CVrxPPopupMenu::RepaintShadesOfOpenChain(nullptr);
    Default();
}

void CVrxPDockingControlBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CVrxPControlBar::OnSettingChange(uFlags, lpszSection);
    if (IsCaptionShown())
        RebuildNonClientArea();
}

void CVrxPDockingControlBar::OnSetFocus(CWnd* pOldWnd)
{
    CVrxPControlBar::OnSetFocus(pOldWnd);
    if (CVrxPMultiMiniFrameWnd* pFrame = dynamic_cast<CVrxPMultiMiniFrameWnd*>(FindMiniFrameParent()))
        pFrame->SetLastActivePane(this);
}

LRESULT CVrxPDockingControlBar::OnSetText(WPARAM, LPARAM lParam)
{
    const LRESULT lResult = Default();
    if (!lResult)
        return lResult;
    RebuildNonClientArea();
    if (IsFloating())
        m_pMiniFrame->HostedBarTextChanged();
    // A tab is labelled with its pane's text.
    CVrxPBaseTabbedBar* pTabbed = GetTabbedBar();
    if (CVrxPBaseTabWnd* pTabs = pTabbed != nullptr ? dynamic_cast<CVrxPBaseTabWnd*>(pTabbed->GetTabWindow()) : nullptr)
    {
        const int nIndex = pTabs->TabIndexFromHwnd(m_hWnd);
        CString label;
        const CString text(reinterpret_cast<LPCTSTR>(lParam) != nullptr ? reinterpret_cast<LPCTSTR>(lParam) : "");
        if (nIndex >= 0 && pTabs->TabLabelAt(nIndex, label) && label != text)
            pTabs->SetTabLabelAt(nIndex, text);
    }
    // An auto-hidden pane's button is as long as its label.
    CVrxPFrameBarManager* pManager = m_bAutoHide ? CVrxPDockingUtils::LocateBarManager(DockFrame()) : nullptr;
    if (CVrxPAutoHideDockBar* pStrip = pManager != nullptr ? pManager->AutoHideBarFor(GetDockSide()) : nullptr)
        pStrip->AdjustLayout(CRect());
    return lResult;
}

CVrxPSlider* CVrxPDockingControlBar::GetDefaultSlider() const
{
    return dynamic_cast<CVrxPSlider*>(CWnd::FromHandlePermanent(m_hDefaultSlider));
}

void CVrxPDockingControlBar::SetDefaultSlider(CVrxPSlider* pSlider)
{
    const HWND hSlider = pSlider != nullptr ? pSlider->GetSafeHwnd() : NULL;
    if (hSlider == m_hDefaultSlider)
        return;
    CVrxPSlider* pOld = GetDefaultSlider();
    m_hDefaultSlider = hSlider;
    if (pOld != nullptr)
        pOld->RemovePane(this);
    RefreshCaptionButtons();
}

// Whether the pin shows follows the slider the pane lies in.
void CVrxPDockingControlBar::RefreshCaptionButtons()
{
    if (m_hWnd == NULL)
        return;
    ArrangeCaptionButtons(CurrentLayout().caption);
    UpdateCaptionTooltipRects();
    RedrawCaption();
}

BOOL CVrxPDockingControlBar::IsAttachableBar(const CVrxPBaseControlBar* pBar) const
{
    return dynamic_cast<const CVrxPDockingControlBar*>(pBar) != nullptr && m_pTabbedBarClass != nullptr;
}

CVrxPMiniFrameTitleButton* CVrxPDockingControlBar::ShowCaptionButton(int nHitCode, BOOL bEnabled)
{
    CVrxPMiniFrameTitleButton* pButton = FindCaptionButton(nHitCode);
    if (pButton != nullptr)
        pButton->enabled = bEnabled;
    return pButton;
}
