// Planner appointments dragged over the calendar: the day under the pointer
// is framed, and a drop there hands the data to the linked planner for
// that day. Days of adjacent months take nothing, as their cells belong
// to another block's month.

#include "CVrxPMonthCalendar.h"

#include "control/CVrxPPlannerManagerCtrl.h"

#include "gdi/CClientDC.h"

namespace
{
const CSize kHighlightFrame(2, 2);
}

BOOL CVrxPMonthCalendar::AcceptsPlannerData(COleDataObject* pDataObject) const
{
    return m_pPlanner != nullptr && CVrxPPlannerManagerCtrl::HasPlannerData(pDataObject) &&
           !m_pPlanner->IsReadOnly();
}

COleDateTime CVrxPMonthCalendar::DropDateAt(CPoint point, RECT* pCell) const
{
    int nAdjacent = 0;
    const COleDateTime date = DateFromPoint(point, &nAdjacent, pCell);
    if (date.GetStatus() != COleDateTime::valid || IsNullDate(date) || nAdjacent != 0)
        return NullDate();
    return date;
}

// The frame is inverted, so drawing the old one again erases it.
void CVrxPMonthCalendar::MoveDropHighlight(const CRect& highlight)
{
    const CRect previous = m_dropHighlight;
    m_dropHighlight = highlight;
    if (GetSafeHwnd() == NULL || (previous.IsRectEmpty() && highlight.IsRectEmpty()))
        return;
    CClientDC dc(this);
    dc.DrawDragRect(&m_dropHighlight, kHighlightFrame, previous.IsRectEmpty() ? nullptr : &previous,
                    kHighlightFrame);
}

DROPEFFECT CVrxPMonthCalendar::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    m_dropHighlight.SetRectEmpty();
    return OnDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CVrxPMonthCalendar::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    CRect cell;
    if (!AcceptsPlannerData(pDataObject) || IsNullDate(DropDateAt(point, &cell)))
    {
        MoveDropHighlight(CRect());
        return DROPEFFECT_NONE;
    }
    MoveDropHighlight(cell);
    return (dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

void CVrxPMonthCalendar::OnDragLeave()
{
    MoveDropHighlight(CRect());
}

BOOL CVrxPMonthCalendar::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    OnDragLeave();
    if (dropEffect != DROPEFFECT_COPY && dropEffect != DROPEFFECT_MOVE)
        return FALSE;
    const COleDateTime date = DropDateAt(point, nullptr);
    if (IsNullDate(date) || !AcceptsPlannerData(pDataObject))
        return FALSE;
    return m_pPlanner->HandleDropOnDate(pDataObject, dropEffect, date);
}
