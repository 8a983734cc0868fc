#pragma once

#include "controls/CButton.h"
#include "ole/COleDateTime.h"

class CVrxPMonthCalendar;

// The date field's part that its drop-down calendar relies on: the value,
// how it is read back, and how the drop-down hands a date back and closes.
class CVrxPDateTimeCtrl : public CButton
{
    DECLARE_DYNAMIC(CVrxPDateTimeCtrl)
public:
    CVrxPDateTimeCtrl();
    ~CVrxPDateTimeCtrl() override;

    void SetDate(DATE value);
    DATE GetDate() const;
    // The null date keeps the value (Escape, a lost focus).
    void CloseDropDown(COleDateTime date);
    // Opens the drop-down calendar under the control on the value's month.
    BOOL OpenDropDown();

    void SetShown(BOOL bDate, BOOL bTime);
    void SetCheckBox(BOOL bHasCheckBox, BOOL bEnablesChild);
    BOOL IsChecked() const { return m_bChecked; }
    CVrxPMonthCalendar* DropDown() const { return m_pDropDown; }
    CWnd& ChildWindow() { return m_childWindow; }

protected:
    virtual void OnDateChanged();

private:
    BOOL m_bDateShown = TRUE;
    BOOL m_bTimeShown = FALSE;
    BOOL m_bCheckBoxEnablesChild = FALSE;
    COleDateTime m_date;
    BOOL m_bHasCheckBox = FALSE;
    BOOL m_bChecked = TRUE;
    CWnd m_childWindow;
    CVrxPMonthCalendar* m_pDropDown = nullptr;
};
