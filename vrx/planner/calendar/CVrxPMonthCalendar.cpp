/*
 * Runs the calendar window's life, focus, keys and month stepping. Create decides between a child
 * control and a popup; a popup is placed under its date control during OnCreate and takes the
 * focus, and a lost focus, Escape or the Today button ends it through the control's CloseDropDown.
 * A step to another month stores the new first month and lets RecalcLayout rebuild what depends on
 * it. Selection changes go to a parent calendar bar if there is one, otherwise as a message to the
 * owner window.
 */
#include "CVrxPMonthCalendar.h"

#include "CVrxPCalendarBar.h"
#include "CVrxPDateTimeCtrl.h"
#include "CVrxPMonthPicker.h"
#include "VrxPWeekCursor.h"

#include "control/CVrxPPlannerManagerCtrl.h"

#include "foundation/VrxPMakeWindowClass.h"
#include "foundation/VrxPMessages.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPPopupMenu.h"

IMPLEMENT_DYNAMIC(CVrxPMonthCalendar, CWnd)

BEGIN_MESSAGE_MAP(CVrxPMonthCalendar, CWnd)
    ON_WM_NCPAINT()
    ON_WM_NCCALCSIZE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_CANCELMODE()
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_KILLFOCUS()
    ON_WM_SETCURSOR()
    ON_BN_CLICKED(CVrxPMonthCalendar::todayButtonId, OnToday)
END_MESSAGE_MAP()

CVrxPMonthCalendar::CVrxPMonthCalendar()
    : m_dragEnd(NullDate()), m_dragAnchor(NullDate())
{
    const COleDateTime today = Today();
    m_nFirstMonth = today.GetMonth();
    m_nFirstYear = today.GetYear();
    // There is no window yet, so NotifySelectionChanged returns at its handle check and nobody
    // hears of this first selection.
    SetSelection(today, FALSE, TRUE, TRUE);
}

CVrxPMonthCalendar::~CVrxPMonthCalendar() = default;

BOOL CVrxPMonthCalendar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    const CString className = VrxPMakeWindowClass("VrxPCalendar");
    if ((dwStyle & WS_POPUP) == 0)
        return CWnd::CreateEx(0, className, "", dwStyle, rect, pParentWnd, nID);
    // The owner must be set before CreateEx, because OnCreate runs inside that call and PlacePopup
    // aligns the popup with the owner. The popup itself gets no parent window, so this pointer is
    // its link back to the control.
    m_pOwnerDateTimeCtrl = pParentWnd != nullptr && pParentWnd->IsKindOf(RUNTIME_CLASS(CVrxPDateTimeCtrl))
                               ? static_cast<CVrxPDateTimeCtrl*>(pParentWnd)
                               : nullptr;
    // Only a popup that opened deletes itself: one that failed is still its
    // creator's, whichever way the creation failed.
    if (!CWnd::CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_WINDOWEDGE, className, "", dwStyle | WS_BORDER,
                        rect, nullptr, 0))
        return FALSE;
    m_bDeleteOnDestroy = TRUE;
    return TRUE;
}

int CVrxPMonthCalendar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_todayButton.Create("Today", WS_CHILD, CRect(0, 0, 0, 0), this, todayButtonId);
    // Fails quietly on a thread without OLE: the calendar then takes no drops.
    m_dropTarget.RegisterOwner(this);
    if ((GetStyle() & WS_POPUP) != 0)
        PlacePopup();
    return 0;
}

void CVrxPMonthCalendar::OnDestroy()
{
    // An open picker would go on working on a calendar that is gone.
    if (m_pMonthPicker != nullptr)
        m_pMonthPicker->DestroyWindow();
    m_dropTarget.Revoke();
    CWnd::OnDestroy();
}

void CVrxPMonthCalendar::PlacePopup()
{
    // The month size is zero until the first layout, and the popup's size is built from it.
    if (m_nMonthWidth == 0 && m_nMonthHeight == 0)
        RecalcLayout(FALSE);
    int nWidth = m_nMonthWidth + 2 * m_nHorizontalMargin;
    int nHeight = m_nMonthHeight + 2 * m_nVerticalMargin;
    if (m_bTodayButtonShown)
    {
        CRect button;
        m_todayButton.GetClientRect(&button);
        nHeight += button.Height() + 10;
    }
    CRect place;
    GetWindowRect(&place);
    if (m_pOwnerDateTimeCtrl != nullptr)
    {
        CRect control;
        m_pOwnerDateTimeCtrl->GetWindowRect(&control);
        place.left = control.right - nWidth;
        place.top = control.bottom;
    }
    place.right = place.left + nWidth;
    place.bottom = place.top + nHeight;
    CRect workArea;
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    HMONITOR hMonitor = ::MonitorFromPoint(place.TopLeft(), MONITOR_DEFAULTTONEAREST);
    if (hMonitor != NULL && ::GetMonitorInfo(hMonitor, &info))
        workArea = info.rcWork;
    else
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
    place = KeepInWorkArea(place, workArea);
    SetWindowPos(&wndTop, place.left, place.top, nWidth, nHeight, SWP_SHOWWINDOW);
    // Without the focus OnKillFocus would not come, and a click elsewhere would leave the popup
    // open.
    SetFocus();
}

void CVrxPMonthCalendar::PostNcDestroy()
{
    CWnd::PostNcDestroy();
    // Nothing may touch the object after this; a child calendar belongs to its creator and is not
    // deleted.
    if (m_bDeleteOnDestroy)
        delete this;
}

void CVrxPMonthCalendar::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout(TRUE);
}

void CVrxPMonthCalendar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    CWnd::OnNcCalcSize(bCalcValidRects, lpncsp);
    // Takes a further pixel off each side of the client rectangle for the border that OnNcPaint
    // draws.
    if ((GetStyle() & WS_BORDER) != 0)
        ::InflateRect(&lpncsp->rgrc[0], -1, -1);
}

void CVrxPMonthCalendar::OnNcPaint()
{
    if ((GetStyle() & WS_BORDER) != 0)
        CVrxPVisualManager::Instance()->PaintCalendarBorder(this);
}

void CVrxPMonthCalendar::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    // A click on Today first moves the focus to the button; closing here would end the popup
    // before OnToday runs. An open month picker keeps the popup open too.
    if (pNewWnd != nullptr && pNewWnd->GetSafeHwnd() == m_todayButton.GetSafeHwnd())
        return;
    if (m_pMonthPicker == nullptr && m_pOwnerDateTimeCtrl != nullptr)
        m_pOwnerDateTimeCtrl->CloseDropDown(NullDate());
}

// With a linked planner and no library menu open, keys are sent to the planner and consumed here.
// Escape in a drop-down comes first and closes it with the value kept.
BOOL CVrxPMonthCalendar::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN)
    {
        if (pMsg->wParam == VK_ESCAPE && m_pOwnerDateTimeCtrl != nullptr)
        {
            m_pOwnerDateTimeCtrl->CloseDropDown(NullDate());
            return TRUE;
        }
        // An open menu of the library keeps its keys.
        if (m_pPlanner != nullptr && m_pPlanner->GetSafeHwnd() != NULL && CVrxPPopupMenu::ActivePopup() == nullptr)
        {
            m_pPlanner->SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
    }
    else if (pMsg->message == WM_LBUTTONUP && pMsg->hwnd == m_todayButton.GetSafeHwnd())
    {
        CRect button;
        m_todayButton.GetWindowRect(&button);
        CPoint cursor;
        ::GetCursorPos(&cursor);
        // When the mouse is released outside the button no click follows, so OnToday would not
        // take the focus back. It is done here, or the popup would miss its next OnKillFocus.
        if (!button.PtInRect(cursor))
            SetFocus();
    }
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CVrxPMonthCalendar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (m_bWeekNumbers && m_bMultipleSelection)
    {
        CPoint cursor;
        ::GetCursorPos(&cursor);
        ScreenToClient(&cursor);
        if (!IsNullDate(WeekStartFromPoint(cursor, TRUE)))
        {
            ::SetCursor(VrxPWeekCursor());
            return TRUE;
        }
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CVrxPMonthCalendar::OnToday()
{
    const COleDateTime now = Today();
    SetFocus();
    // Today carries the time of day, but the last visible date ends at 23:59:59, so the last
    // visible day still counts as visible.
    if (now < m_firstVisibleDate || now > m_lastVisibleDate)
    {
        SetFirstMonth(now.GetMonth(), now.GetYear());
        RecalcLayout(TRUE);
    }
    // Comes last, as closing can destroy a popup, which then deletes itself.
    if (m_pOwnerDateTimeCtrl != nullptr)
        m_pOwnerDateTimeCtrl->CloseDropDown(now);
}

void CVrxPMonthCalendar::NotifySelectionChanged()
{
    if (GetSafeHwnd() == NULL)
        return;
    if (CVrxPCalendarBar* pBar = ParentBar())
    {
        pBar->OnSelectionChanged();
        return;
    }
    CWnd* pOwner = GetOwner();
    if (pOwner == nullptr)
        pOwner = GetParent();
    if (pOwner != nullptr)
        pOwner->SendMessage(VrxM_CALENDAR_ON_SELCHANGED, 0, reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

void CVrxPMonthCalendar::ShowPreviousMonth()
{
    MoveOneMonth(FALSE);
}

void CVrxPMonthCalendar::ShowNextMonth()
{
    MoveOneMonth(TRUE);
}

void CVrxPMonthCalendar::MoveOneMonth(BOOL bForward)
{
    // With December 2024 first, a step forward yields January 2025, as MonthDate carries into the
    // year.
    const COleDateTime month = MonthDate(bForward ? 1 : -1);
    SetFirstMonth(month.GetMonth(), month.GetYear());
    // RecalcLayout calls FollowSelection only while this is set, so it must be cleared again or a
    // mere resize would do the same.
    m_bNavigating = TRUE;
    RecalcLayout(TRUE);
    m_bNavigating = FALSE;
}

CVrxPCalendarBar* CVrxPMonthCalendar::ParentBar() const
{
    CWnd* pParent = GetSafeHwnd() != NULL ? GetParent() : nullptr;
    return pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CVrxPCalendarBar)) ? static_cast<CVrxPCalendarBar*>(pParent)
                                                                                    : nullptr;
}
