#pragma once

// A popup menu bar whose whole content is one month calendar: it reports a
// picked day to the calendar menu buttons of its command and sends the
// command, and relays the calendar's selection changes to its owner.
//
// Archive, after the toolbar's: int32 notify, int32 command id. The style
// is not stored.

#include "CVrxPCalendarDays.h"
#include "CVrxPMonthCalendar.h"

#include "toolbars/CVrxPPopupMenuBar.h"

class CVrxPCalendarBar : public CVrxPPopupMenuBar, public CVrxPCalendarDays
{
    DECLARE_SERIAL(CVrxPCalendarBar)
public:
    static constexpr int styleWeekNumbers = 2;
    static constexpr int styleMultipleSelection = 4;
    static constexpr int defaultStyle = 27;
    static constexpr UINT calendarId = 1;

    CVrxPCalendarBar();
    CVrxPCalendarBar(COleDateTime date, UINT nCommandId);
    CVrxPCalendarBar(const CVrxPCalendarBar& source, UINT nCommandId, BOOL bMultiple);
    ~CVrxPCalendarBar() override;

    void Serialize(CArchive& ar) override;
    virtual BOOL Create(CWnd* pParent, DWORD dwStyle, UINT nID, BOOL bMultiple);
    virtual BOOL CreateEmbedded(CWnd* pParent, const RECT& rect, UINT nID, BOOL bMultiple, DWORD dwStyle);
    virtual void OnSelectionChanged();
    virtual BOOL OnDatePicked(COleDateTime date);

    void SetStyle(int nValue, int nMask);
    int GetStyle() const { return m_nStyle; }
    // The size of the bar's content: the calendar's block and margins.
    CSize MeasureButtonsExtent(BOOL bVertical) override;
    // The bar's own command prompt, whatever command asked.
    UINT ShowCommandPrompt(UINT nCommand) const override;

    CVrxPMonthCalendar& Calendar() { return m_calendar; }
    UINT CommandId() const { return m_nCommandId; }
    BOOL Notifies() const { return m_bNotify; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()

private:
    void ApplyStyleToCalendar();
    CWnd* OwnerOrParent() const;

    CVrxPMonthCalendar m_calendar;
    UINT m_nCommandId = 0;
    BOOL m_bNotify = TRUE;
    int m_nStyle = defaultStyle;
    BOOL m_bBordered = FALSE;
};
