#include "CCalendarPopup.h"

#include "CVrxPCalendarMenuButton.h"

#include "docking/VrxPBarStyles.h"

IMPLEMENT_DYNAMIC(CCalendarPopup, CVrxPPopupMenu)

BEGIN_MESSAGE_MAP(CCalendarPopup, CVrxPPopupMenu)
    ON_WM_CREATE()
    ON_WM_ACTIVATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
// The bar's 3-D edge, bottom border, tooltips and fly-by prompts.
constexpr DWORD barBorder3D = 0x0100;
constexpr DWORD barTooltipsAndFlyBy = 0x0030;
constexpr DWORD barStyle = WS_CHILD | WS_VISIBLE | barBorder3D | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM |
                           CBRS_HIDE_INPLACE | barTooltipsAndFlyBy;
constexpr DWORD tearOffStyle = WS_CHILD | WS_VISIBLE | barBorder3D | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM |
                               CBRS_HIDE_INPLACE;
// Neither week numbers nor multiple selection.
constexpr int popupStyle = 24;
constexpr UINT barId = 1;
}

CCalendarPopup::CCalendarPopup(const COleDateTime& date, UINT nCommandId) : m_calendarBar(date, nCommandId)
{
}

CCalendarPopup::~CCalendarPopup() = default;

BOOL CCalendarPopup::Open(CWnd* pOwner, CPoint pointScreen)
{
    if (receiver == nullptr && pOwner != nullptr && pOwner->GetSafeHwnd() != NULL)
        receiver = pOwner->GetTopLevelFrame() != nullptr ? static_cast<CWnd*>(pOwner->GetTopLevelFrame())
                                                         : pOwner->GetTopLevelParent();
    CWnd* pTop = pOwner != nullptr && pOwner->GetSafeHwnd() != NULL ? pOwner->GetTopLevelParent() : nullptr;
    // On failure the object has deleted itself.
    if (!Create(nullptr, "", WS_POPUP | WS_BORDER, CRect(pointScreen, CSize(0, 0)), pTop))
        return FALSE;
    const CSize size = m_calendarBar.CalcMenuSize();
    ShowBorderedAround(pointScreen, size);
    m_calendarBar.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    m_calendarBar.Calendar().SetFocus();
    return TRUE;
}

int CCalendarPopup::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVrxPToolBar::customizeMode)
        return -1;
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_calendarBar.SetStyle(popupStyle, ~0);
    if (!m_calendarBar.Create(this, barStyle, barId, FALSE))
        return -1;
    m_calendarBar.SetOwner(receiver != nullptr ? receiver : GetOwner());
    return 0;
}

CVrxPCalendarBar* CCalendarPopup::TearOffToToolbar(CWnd* pParent, UINT nID, const CString& title)
{
    if (menuButton == nullptr)
        return nullptr;
    CVrxPCalendarBar* pBar = new CVrxPCalendarBar(m_calendarBar, menuButton->commandId, FALSE);
    // The popup opened with its selection emptied: a copy of it would show
    // the null date's month, December 1899.
    pBar->Calendar().SetSelection(menuButton->GetDate(), FALSE, FALSE, FALSE);
    if (!pBar->Create(pParent, tearOffStyle, nID, FALSE))
    {
        delete pBar;
        return nullptr;
    }
    pBar->SetWindowText(title);
    pBar->SetBarStyle(pBar->GetBarStyle() | barTooltipsAndFlyBy);
    pBar->AllowDocking(CBRS_ALIGN_ANY);
    return pBar;
}

void CCalendarPopup::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CVrxPPopupMenu::OnActivate(nState, pWndOther, bMinimized);
    if (nState == WA_INACTIVE && IsWindowVisible())
        PostMessage(WM_CLOSE);
}

void CCalendarPopup::CloseLater(UINT nCommand)
{
    const HWND hReceiver = receiver != nullptr ? receiver->GetSafeHwnd() : NULL;
    PostMessage(WM_CLOSE);
    if (nCommand != 0 && hReceiver != NULL)
        ::PostMessage(hReceiver, WM_COMMAND, nCommand, 0);
}

void CCalendarPopup::OnDestroy()
{
    if (menuButton != nullptr)
        menuButton->OnPopupClosed(this);
    // Hidden first: this popup opened outside the menu chain's count and
    // hooks, and must not take itself off them.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CVrxPPopupMenu::OnDestroy();
}
