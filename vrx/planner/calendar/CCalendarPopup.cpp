/*
 * Hosts a calendar bar as the whole content of a popup menu and can turn it into a floating
 * toolbar. OnCreate styles the bar and then creates it as the popup's child. MenuButton finds the
 * calendar button behind the popup, and TearOffToToolbar uses it to build a second, separate bar,
 * leaving the popup's own bar as it is.
 */
#include "CCalendarPopup.h"

#include "CVrxPCalendarMenuButton.h"

#include "docking/VrxPBarStyles.h"

IMPLEMENT_DYNAMIC(CCalendarPopup, CVrxPPopupMenu)

BEGIN_MESSAGE_MAP(CCalendarPopup, CVrxPPopupMenu)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace
{
// The bar's 3-D edge, bottom border, tooltips and fly-by prompts.
constexpr DWORD barTooltipsAndFlyBy = 0x0030;
constexpr DWORD barStyle = WS_CHILD | WS_VISIBLE | CBRS_BORDER_3D | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM |
                           CBRS_HIDE_INPLACE | barTooltipsAndFlyBy;
constexpr DWORD tearOffStyle = WS_CHILD | WS_VISIBLE | CBRS_BORDER_3D | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM |
                               CBRS_HIDE_INPLACE;
// Neither week numbers nor multiple selection.
constexpr int popupStyle = 24;
constexpr UINT barId = 1;
}

CCalendarPopup::CCalendarPopup(const COleDateTime& date, UINT nCommandId) : m_calendarBar(date, nCommandId)
{
}

CCalendarPopup::~CCalendarPopup() = default;

BOOL CCalendarPopup::CreatePopup(CWnd* pParent, int x, int y, HMENU hMenu, BOOL, BOOL bOwnReceiver)
{
    return CVrxPPopupMenu::CreatePopup(pParent, x, y, hMenu, TRUE, bOwnReceiver);
}

int CCalendarPopup::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 makes the window's creation fail, so no calendar opens while toolbars are being
    // customised.
    if (CVrxPToolBar::customizeMode)
        return -1;
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The mask ~0 replaces the whole style: the default 27 includes value 2, week numbers, and 24
    // does not.
    m_calendarBar.SetStyle(popupStyle, ~0);
    if (!m_calendarBar.Create(this, MenuBarStyle(barStyle), barId, FALSE))
        return -1;
    return 0;
}

CVrxPCalendarMenuButton* CCalendarPopup::MenuButton() const
{
    return dynamic_cast<CVrxPCalendarMenuButton*>(openingButton);
}

CVrxPCalendarBar* CCalendarPopup::TearOffToToolbar(CFrameWnd* pFrame, UINT nID, const CString& title) const
{
    const CVrxPCalendarMenuButton* pButton = MenuButton();
    if (pButton == nullptr)
        return nullptr;
    // The new bar takes the button's command and allows one selected day only.
    CVrxPCalendarBar* pBar = new CVrxPCalendarBar(m_calendarBar, pButton->commandId, FALSE);
    // The popup opened with its selection emptied: a copy of it would show
    // the null date's month, December 1899.
    pBar->Calendar().SetSelection(pButton->GetDate(), FALSE, FALSE, FALSE);
    if (!pBar->Create(pFrame, tearOffStyle, nID, FALSE))
    {
        // No window was made, so the bar is still this method's to delete.
        delete pBar;
        return nullptr;
    }
    FinishTornOffBar(pBar, title, CBRS_ALIGN_ANY);
    return pBar;
}
