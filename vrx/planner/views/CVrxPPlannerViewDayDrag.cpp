// The day view's drag-over: the copies follow the area under the pointer,
// all-day over the all-day area and timed over the rows, and the all-day
// area grows or shrinks with the copies over it.

#include "views/CVrxPPlannerViewDay.h"

#include "CVrxPAppointment.h"

#include "ole/COleDataObject.h"

DWORD CVrxPPlannerViewDay::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, POINT point)
{
    if (m_pControl == nullptr)
        return DROPEFFECT_NONE;
    const DWORD dwEffect = DropEffectAt(dwKeyState, point);
    const bool bEffectChanged = dwEffect != ControlDropEffect();
    const bool bWasUnmoved = IsCaptureUnmoved();
    const int nOldArea = m_nCaptureArea;
    m_nDragLayoutPending = 0;
    bool bDateChanged = false;
    bool bAreaChanged = false;
    if (dwEffect != DROPEFFECT_NONE)
    {
        bDateChanged = TakeCaptureDateAt(point);
        int nArea = HitTestArea(point);
        // The caption row above the all-day area counts as part of it.
        if (nArea == hitHeader && m_nCaptureArea == hitAllDayArea)
            nArea = hitAllDayArea;
        bAreaChanged = nArea != m_nCaptureArea;
        m_nCaptureArea = nArea;
    }
    if (!bEffectChanged && !bDateChanged && !bAreaChanged)
    {
        m_nDragLayoutPending = IsCaptureUnmoved() != bWasUnmoved ? 1 : 0;
        return dwEffect;
    }
    EmptyDragStorage();
    if (dwEffect == DROPEFFECT_NONE)
    {
        m_nDragLayoutPending = ControlDropEffect() != DROPEFFECT_NONE && nOldArea == hitAllDayArea ? 2 : 1;
        return DROPEFFECT_NONE;
    }
    std::vector<CVrxPAppointment*> read;
    if (!ReadDraggedAppointments(pDataObject, read))
        return DROPEFFECT_NONE;
    const bool bOverAllDay = m_nCaptureArea == hitAllDayArea;
    for (CVrxPAppointment* pAppointment : read)
    {
        if (IsTimed(pAppointment) == bOverAllDay)
        {
            pAppointment->SetAllDay(bOverAllDay);
            pAppointment->SetInterval(m_dtCapture, m_dtCapture);
        }
    }
    StoreDraggedCopies(read);
    if (bAreaChanged && (nOldArea == hitAllDayArea || bOverAllDay))
        m_nDragLayoutPending = 2;
    else if (bOverAllDay &&
             (bDateChanged ||
              (bEffectChanged && (m_nCaptureAnchorArea == hitAllDayArea || ControlDropEffect() == DROPEFFECT_NONE))))
        m_nDragLayoutPending = 2;
    else
        m_nDragLayoutPending = 1;
    return dwEffect;
}
