#pragma once

#include "ole/COleDropTarget.h"

class CVrxPMonthCalendar;
class CVrxPPlannerManagerCtrl;

// The drop target of a planner control or of a month calendar: it takes
// only data in the planner's format and hands drags and drops to its one
// owner; for a control it also scrolls the view while a drag rests near
// its edges.
class CVrxPPlannerDragTarget : public COleDropTarget
{
public:
    // Registers the owner's window as the target; the other owner is
    // forgotten. The owner is kept even when the registration fails.
    BOOL RegisterOwner(CVrxPPlannerManagerCtrl* pControl);
    BOOL RegisterOwner(CVrxPMonthCalendar* pCalendar);
    CVrxPPlannerManagerCtrl* Owner() const { return m_pControl; }
    CVrxPMonthCalendar* CalendarOwner() const { return m_pCalendar; }

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                        CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;
    DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;

    // The scroll code of a point: SB_LINEUP or SB_LINEDOWN across in the
    // low byte and down in the high byte, 0xFF for neither; 0xFFFF outside
    // the scrolling band.
    static UINT ScrollCodeAt(const RECT& outer, POINT point);

private:
    CVrxPPlannerManagerCtrl* m_pControl = nullptr;
    CVrxPMonthCalendar* m_pCalendar = nullptr;
    COleDataObject* m_pDragData = nullptr;
    UINT m_nTimerCode = 0xFFFF;
    DWORD m_dwLastTick = 0;
    UINT m_nScrollDelay = 0;
};
