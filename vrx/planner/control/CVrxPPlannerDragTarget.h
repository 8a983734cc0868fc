#pragma once

#include "ole/COleDropTarget.h"

class CVrxPPlannerManagerCtrl;

// The planner control's drop target: it takes only data in the planner's
// format, hands drags and drops to its control, and scrolls the control's
// view while a drag rests near its edges.
class CVrxPPlannerDragTarget : public COleDropTarget
{
public:
    // Registers the control's window as the target.
    BOOL RegisterOwner(CVrxPPlannerManagerCtrl* pControl);
    CVrxPPlannerManagerCtrl* Owner() const { return m_pControl; }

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
    COleDataObject* m_pDragData = nullptr;
    UINT m_nTimerCode = 0xFFFF;
    DWORD m_dwLastTick = 0;
    UINT m_nScrollDelay = 0;
};
