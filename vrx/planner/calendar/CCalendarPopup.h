#pragma once

// The popup whose whole content is a calendar bar: the calendar menu
// button opens it through the menu chain, on the month of the button's
// date with no day selected. A picked day closes the chain and sends the
// button's command.

#include "CVrxPCalendarBar.h"

#include "toolbars/CVrxPPopupMenu.h"

class CVrxPCalendarMenuButton;

class CCalendarPopup : public CVrxPPopupMenu
{
    DECLARE_DYNAMIC(CCalendarPopup)
public:
    CCalendarPopup(const COleDateTime& date, UINT nCommandId);
    ~CCalendarPopup() override;

    CVrxPPopupMenuBar* MenuBar() const override { return &m_calendarBar; }
    CVrxPCalendarBar& CalendarBar() { return m_calendarBar; }
    // The calendar's items use the bar's own images whatever the caller asks.
    BOOL CreatePopup(CWnd* pParent, int x, int y, HMENU hMenu, BOOL bLocked = FALSE,
                     BOOL bOwnReceiver = FALSE) override;
    // The calendar takes the keys: arrows move the day, Return picks it.
    BOOL HasFocusableControls() const override { return TRUE; }
    // A floating calendar bar of the opening button's command, on that
    // button's date; null without a calendar menu button or on failure.
    CVrxPCalendarBar* TearOffToToolbar(CFrameWnd* pFrame, UINT nID, const CString& title) const override;
    // The calendar menu button that opened the popup, or null.
    CVrxPCalendarMenuButton* MenuButton() const;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

private:
    mutable CVrxPCalendarBar m_calendarBar;
};
