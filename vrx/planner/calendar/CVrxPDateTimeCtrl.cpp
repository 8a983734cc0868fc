/*
 * Holds a date and time behind a button and lets the user choose the day from a drop-down
 * calendar. OpenDropDown creates the calendar on the current value, and CloseDropDown takes the
 * chosen day, lets go of the calendar and calls OnDateChanged if the day differs. The value 0.0
 * stands for no date in both SetDate and GetDate.
 */
#include "CVrxPDateTimeCtrl.h"

#include "CVrxPMonthCalendar.h"

IMPLEMENT_DYNAMIC(CVrxPDateTimeCtrl, CButton)

CVrxPDateTimeCtrl::CVrxPDateTimeCtrl()
    : m_date(CVrxPMonthCalendar::Today())
{
}

CVrxPDateTimeCtrl::~CVrxPDateTimeCtrl()
{
    if (m_pDropDown != nullptr && m_pDropDown->GetSafeHwnd() != NULL)
        m_pDropDown->DestroyWindow();
}

void CVrxPDateTimeCtrl::SetShown(BOOL bDate, BOOL bTime)
{
    m_bDateShown = bDate;
    m_bTimeShown = bTime;
}

void CVrxPDateTimeCtrl::SetCheckBox(BOOL bHasCheckBox, BOOL bEnablesChild)
{
    m_bHasCheckBox = bHasCheckBox;
    m_bCheckBoxEnablesChild = bEnablesChild;
}

void CVrxPDateTimeCtrl::SetDate(DATE value)
{
    m_date = COleDateTime(value);
    m_date.SetStatus(COleDateTime::valid);
    if (m_bHasCheckBox)
    {
        // With a check box, 0.0 unticks it and any other value ticks it; the attached child window
        // is enabled to match if that was asked for.
        m_bChecked = value != 0.0;
        if (m_bCheckBoxEnablesChild && m_childWindow.GetSafeHwnd() != NULL)
            m_childWindow.EnableWindow(m_bChecked);
    }
    if (GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

DATE CVrxPDateTimeCtrl::GetDate() const
{
    if (!m_bChecked)
        return 0.0;
    // A hidden part is filled in: today for the date, midnight for the time. Seconds are dropped,
    // so 14:35:20 is returned as 14:35:00.
    const COleDateTime day = m_bDateShown ? m_date : CVrxPMonthCalendar::Today();
    const int nHour = m_bTimeShown ? m_date.GetHour() : 0;
    const int nMinute = m_bTimeShown ? m_date.GetMinute() : 0;
    return COleDateTime(day.GetYear(), day.GetMonth(), day.GetDay(), nHour, nMinute, 0);
}

BOOL CVrxPDateTimeCtrl::OpenDropDown()
{
    // One drop-down at a time: a second call fails until CloseDropDown has cleared the pointer.
    if (m_pDropDown != nullptr || GetSafeHwnd() == NULL)
        return FALSE;
    CVrxPMonthCalendar* pCalendar = new CVrxPMonthCalendar;
    const COleDateTime value(GetDate());
    if (!CVrxPMonthCalendar::IsNullDate(value))
        pCalendar->SetSelection(value, FALSE, FALSE, FALSE);
    pCalendar->SetTodayButtonShown(TRUE);
    m_pDropDown = pCalendar;
    if (!pCalendar->Create(WS_POPUP, CRect(0, 0, 0, 0), this, 0))
    {
        m_pDropDown = nullptr;
        delete pCalendar;
        return FALSE;
    }
    return TRUE;
}

void CVrxPDateTimeCtrl::CloseDropDown(COleDateTime date)
{
    if (m_pDropDown == nullptr)
        return;
    BOOL bChanged = FALSE;
    // A null date closes the calendar and leaves the value alone.
    if (!CVrxPMonthCalendar::IsNullDate(date))
    {
        const COleDateTime current(GetDate());
        // Compared before SetDate overwrites the old value. Only day, month and year count, so
        // picking the same day again calls no OnDateChanged.
        bChanged = current.GetDay() != date.GetDay() || current.GetMonth() != date.GetMonth() ||
                   current.GetYear() != date.GetYear();
        SetDate(date);
    }
    // The calendar calls from its own handlers and deletes itself on close:
    // forget it first and let the close run after those handlers return.
    CVrxPMonthCalendar* pDropDown = m_pDropDown;
    m_pDropDown = nullptr;
    pDropDown->PostMessage(WM_CLOSE);
    if (GetSafeHwnd() == NULL)
        return;
    SetFocus();
    // Comes last, when the value is set, the drop-down forgotten and the focus back, so an
    // override sees the finished state.
    if (bChanged)
        OnDateChanged();
}

void CVrxPDateTimeCtrl::OnDateChanged()
{
}
