#pragma once

// The popup whose whole content is a calendar bar: it opens under the
// calendar menu button that made it on the month of the button's date, with
// no day selected, closes when it loses activation or after a pick, and
// deletes itself when its window is gone.

#include "CVrxPCalendarBar.h"

#include "toolbars/CVrxPPopupMenu.h"

class CVrxPCalendarMenuButton;

class CCalendarPopup : public CVrxPPopupMenu
{
    DECLARE_DYNAMIC(CCalendarPopup)
public:
    CCalendarPopup(const COleDateTime& date, UINT nCommandId);
    ~CCalendarPopup() override;

    CVrxPPopupMenuBar* MenuBar() override { return &m_calendarBar; }
    CVrxPCalendarBar& CalendarBar() { return m_calendarBar; }
    // Shows the popup with its top-left corner at the screen point, owned
    // by pOwner's top-level window. FALSE (the popup deleted) on failure,
    // or while the toolbars are customised.
    BOOL Open(CWnd* pOwner, CPoint pointScreen);
    // A floating calendar bar of the opening button's command, on that
    // button's date; null without a calendar menu button or on failure.
    CVrxPCalendarBar* TearOffToToolbar(CWnd* pParent, UINT nID, const CString& title);
    // Closes after the calling handlers have returned; a non-zero command
    // then goes to the receiver once.
    void CloseLater(UINT nCommand);

    // The button that opened the popup, or null.
    CVrxPCalendarMenuButton* menuButton = nullptr;
    // Where the picked day's command goes; the owner's top-level frame.
    CWnd* receiver = nullptr;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CVrxPCalendarBar m_calendarBar;
};
