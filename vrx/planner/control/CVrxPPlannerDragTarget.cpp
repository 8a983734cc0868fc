/*
 * Passes OLE drag events on to the one window registered as owner, either the planner control or
 * the month calendar, after checking that the data is the planner's. The enter and over calls keep
 * the data pointer so that OnDragScroll can repeat the enter, and a drop or a leave clears it
 * together with the scroll state. Scrolling at the edges is done for the control only, with a
 * longer wait possible before the first step than between later ones.
 */
#include "control/CVrxPPlannerDragTarget.h"

#include "calendar/CVrxPMonthCalendar.h"
#include "control/CVrxPPlannerManagerCtrl.h"

BOOL CVrxPPlannerDragTarget::RegisterOwner(CVrxPPlannerManagerCtrl* pControl)
{
    // Setting one owner clears the other, so at most one pointer is ever set. A null owner is
    // stored too, and the call then returns FALSE without registering.
    m_pControl = pControl;
    m_pCalendar = nullptr;
    return pControl != nullptr && Register(pControl);
}

BOOL CVrxPPlannerDragTarget::RegisterOwner(CVrxPMonthCalendar* pCalendar)
{
    m_pCalendar = pCalendar;
    m_pControl = nullptr;
    return pCalendar != nullptr && Register(pCalendar);
}

DROPEFFECT CVrxPPlannerDragTarget::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    m_pDragData = pDataObject;
    if (!CVrxPPlannerManagerCtrl::HasPlannerData(pDataObject))
        return DROPEFFECT_NONE;
    if (m_pControl != nullptr)
        return m_pControl->HandleDragEnter(pDataObject, dwKeyState, point);
    if (m_pCalendar != nullptr)
        return m_pCalendar->OnDragEnter(pDataObject, dwKeyState, point);
    return DROPEFFECT_NONE;
}

DROPEFFECT CVrxPPlannerDragTarget::OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    m_pDragData = pDataObject;
    if (!CVrxPPlannerManagerCtrl::HasPlannerData(pDataObject))
        return DROPEFFECT_NONE;
    if (m_pControl != nullptr)
        return m_pControl->HandleDragOver(pDataObject, dwKeyState, point);
    if (m_pCalendar != nullptr)
        return m_pCalendar->OnDragOver(pDataObject, dwKeyState, point);
    return DROPEFFECT_NONE;
}

DROPEFFECT CVrxPPlannerDragTarget::OnDropEx(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT,
                                            CPoint point)
{
    m_pDragData = nullptr;
    // 0xFFFF means that the pointer is in no scroll band, so the next drag starts its delay
    // afresh.
    m_nTimerCode = 0xFFFF;
    if (!CVrxPPlannerManagerCtrl::HasPlannerData(pDataObject))
        return DROPEFFECT_NONE;
    BOOL bDropped = FALSE;
    if (m_pControl != nullptr)
        bDropped = m_pControl->HandleDrop(pDataObject, dropDefault, point);
    else if (m_pCalendar != nullptr)
        bDropped = m_pCalendar->OnDrop(pDataObject, dropDefault, point);
    return bDropped ? dropDefault : DROPEFFECT_NONE;
}

void CVrxPPlannerDragTarget::OnDragLeave(CWnd*)
{
    m_pDragData = nullptr;
    m_nTimerCode = 0xFFFF;
    if (m_pControl != nullptr)
        m_pControl->HandleDragLeave();
    else if (m_pCalendar != nullptr)
        m_pCalendar->OnDragLeave();
}

// The low byte holds the horizontal direction and the high byte the vertical one, with 0xFF for
// none. In a 200 by 100 rectangle with an inset of 10, (5, 50) gives 0xFF00 and (195, 95) gives
// 0x0101. The corner (5, 5) gives 0, a valid code, which is why "no scrolling" is 0xFFFF.
UINT CVrxPPlannerDragTarget::ScrollCodeAt(const RECT& outer, POINT point)
{
    RECT inner = outer;
    ::InflateRect(&inner, -nScrollInset, -nScrollInset);
    // PtInRect leaves out the right and bottom edges, which the >= tests below match. A point that
    // gets past here therefore has at least one direction.
    if (!::PtInRect(&outer, point) || ::PtInRect(&inner, point))
        return 0xFFFF;
    UINT nCode = 0;
    if (point.x < inner.left)
        nCode |= SB_LINEUP;
    else if (point.x >= inner.right)
        nCode |= SB_LINEDOWN;
    else
        nCode |= 0xFF;
    if (point.y < inner.top)
        nCode |= SB_LINEUP << 8;
    else if (point.y >= inner.bottom)
        nCode |= SB_LINEDOWN << 8;
    else
        nCode |= 0xFF00;
    return nCode;
}

DROPEFFECT CVrxPPlannerDragTarget::OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point)
{
    if (m_pControl == nullptr)
        return DROPEFFECT_NONE;
    const DROPEFFECT scroll = m_pControl->HandleDragScroll(dwKeyState, point);
    // Anything but a plain scroll answer is the control's final word.
    if (scroll != DROPEFFECT_SCROLL)
        return scroll;
    RECT outer = {};
    m_pControl->ViewRect(outer);
    UINT nCode = ScrollCodeAt(outer, point);
    // The code is first tried with false; one the control refuses is treated like a pointer
    // outside the band.
    if (nCode != 0xFFFF && !m_pControl->OnScroll(nCode, 0, false))
        nCode = 0xFFFF;
    // Entering the band, the view is shown the drag once more.
    if (m_nTimerCode == 0xFFFF && nCode != 0xFFFF && m_pDragData != nullptr)
        OnDragEnter(pWnd, m_pDragData, dwKeyState, point);
    if (nCode == 0xFFFF)
    {
        m_nTimerCode = 0xFFFF;
        return DROPEFFECT_NONE;
    }
    const DWORD dwNow = ::GetTickCount();
    // Entering the band, or moving from an edge to a corner, changes the code and starts the first
    // delay again.
    if (nCode != m_nTimerCode)
    {
        m_dwLastTick = dwNow;
        m_nScrollDelay = nScrollDelay;
    }
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it is
    // 32 ms.
    if (dwNow - m_dwLastTick > m_nScrollDelay)
    {
        m_pControl->OnScroll(nCode, 0, true);
        m_dwLastTick = dwNow;
        m_nScrollDelay = nScrollInterval;
    }
    m_nTimerCode = nCode;
    // Ctrl turns the move into a copy, and the scroll flag is added to either.
    return DROPEFFECT_SCROLL | ((dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE);
}
