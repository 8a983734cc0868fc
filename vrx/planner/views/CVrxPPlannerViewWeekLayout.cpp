// The week view's six cells, a row per appointment in each day, and its
// painting.

#include "views/CVrxPPlannerViewWeek.h"

#include "CVrxPAppointment.h"
#include "control/CVrxPPlannerManagerCtrl.h"

#include "gdi/CDC.h"
#include "gdi/CPen.h"
#include "themes/CVrxPVisualManager.h"

#include <vector>

// Divides the view into day cells, stacks the appointments of each day as rows and paints the
// result. LayoutDays appends the cells in date order, and both LayoutAppointments and DrawDays
// find a day's cell by its offset from the range start, so the cells must be there first.
// LayoutAppointments then stores rectangles, visible flags and overflow marks, which Draw uses
// without working them out again.
void CVrxPPlannerViewWeek::LayoutHeader(CDC*, const RECT&)
{
    UpdateScrollBar();
}

void CVrxPPlannerViewWeek::LayoutDays()
{
    const RECT& view = m_rectView;
    const int w = (view.right - view.left) / 2;
    const int h = (view.bottom - view.top) / 3;
    int v = CVrxPPlannerManagerCtrl::FirstWeekday();
    if (v == 0)
        v = 1;
    RECT rect = {view.left, view.top, view.left + w, view.top + h};
    for (int i = 0; i < 6; ++i)
    {
        // The fourth cell starts the second column, one pixel to the right of the first, which
        // leaves room for the dividing line.
        if (i == 3)
            rect = RECT{view.left + w + 1, view.top, view.right, view.top + h};
        // The bottom row runs to the view's edge and takes up what the division by three left
        // over. A height of 300 gives rows of 0 to 100, 101 to 201 and 202 to 300.
        if (i == 2 || i == 5)
            rect.bottom = view.bottom;
        // True for Saturday, where i is 6 - v: the last cell for a Monday start (v = 1), the first
        // for a Saturday start (v = 6). It adds two cells, so six passes yield seven days.
        if (v + i - 7 == -1)
        {
            const int nMiddle = rect.top + (rect.bottom - rect.top) / 2;
            m_dayCells.push_back(RECT{rect.left, rect.top, rect.right, nMiddle});
            m_dayCells.push_back(RECT{rect.left, nMiddle + 1, rect.right, rect.bottom});
        }
        else
        {
            m_dayCells.push_back(rect);
        }
        ::OffsetRect(&rect, 0, h + 1);
    }
}

void CVrxPPlannerViewWeek::LayoutAppointments()
{
    std::vector<CVrxPAppointment*> taking;
    if (!TakeAppointmentsToPlace(taking))
        return;
    const int nDays = ShownDayCount();

    // Two pixels separate the rows: a row height of 18 puts their tops 20 apart.
    const int nPitch = m_nRowHeight + 2;
    for (int i = 0; i < nDays; ++i)
    {
        const COleDateTime day = m_dtRangeStart + COleDateTimeSpan(i, 0, 0, 0);
        RECT area = m_dayCells[static_cast<size_t>(i)];
        // The caption strip takes the first row of the cell, so appointments start below it.
        area.top += m_nRowHeight + 1;
        area.left += 1;
        area.right -= 1;
        int k = 0;
        for (CVrxPAppointment* pAppointment : taking)
        {
            if (!IsAppointmentOnDay(pAppointment, day))
                continue;
            // k advances only for appointments on this day, so the rows close up without gaps.
            const int nTop = area.top + k++ * nPitch;
            pAppointment->SetDrawRect(RECT{area.left, nTop, area.right, nTop + m_nRowHeight}, day);
        }
        // Reads the rectangles just set, so it has to follow the loop. A row that doesn't fit
        // whole is hidden instead of cut.
        ClipAppointmentsToDay(day, area, true);
    }
    // Rows only grow downwards, so whatever was hidden lies below. The flags for the whole week
    // must be set by now.
    UpdateOverflowMarks(true);
    m_bLayoutDone = 1;
}

void CVrxPPlannerViewWeek::Draw(CDC* pDC, const RECT& rect)
{
    DrawDays(pDC, rect);
    // The zero date passes each appointment once for all its days. The marks come after, so that
    // they stay on top.
    DrawAppointments(pDC, RECT{}, COleDateTime(0.0));
    DrawOverflowMarks(pDC);
    AfterPaint();
}

void CVrxPPlannerViewWeek::DrawDays(CDC* pDC, const RECT& rect)
{
    const int nDays = ShownDayCount();
    // A cell count that differs from the day count means the layout doesn't match the range, and
    // indexing by day would go wrong.
    if (pDC == nullptr || static_cast<int>(m_dayCells.size()) != nDays || nDays == 0)
        return;
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    const COleDateTime today = DateOnly(CVrxPPlannerManagerCtrl::Now());

    CPen pen(PS_SOLID, 1, pLook != nullptr ? pLook->QueryPlannerLineColor(this) : RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(m_dayCells.front().right, rect.top);
    pDC->LineTo(m_dayCells.front().right, rect.bottom);
    for (int i = 1; i < nDays; ++i)
    {
        const RECT& cell = m_dayCells[static_cast<size_t>(i)];
        // Top cells have nothing above them to be divided from. The others get their line in the
        // pixel LayoutDays left free above the cell.
        if (cell.top == m_rectView.top)
            continue;
        pDC->MoveTo(cell.left, cell.top - 1);
        pDC->LineTo(cell.right, cell.top - 1);
    }
    // The local pen is deleted on return and must not still be selected into the device context
    // then.
    pDC->SelectObject(pOldPen);

    for (int i = 0; i < nDays; ++i)
    {
        const RECT& cell = m_dayCells[static_cast<size_t>(i)];
        const COleDateTime day = m_dtRangeStart + COleDateTimeSpan(i, 0, 0, 0);
        const bool bToday = IsSameDay(day, today);
        const bool bSelected = IsDateSelected(day);
        if (pLook != nullptr)
        {
            pLook->SetPlannerDayState(bToday, bSelected);
            pLook->SetPlannerDrawDate(day.m_dt);
        }
        PaintDayCell(pDC, cell, true);
        const int nCellHeight = cell.bottom - cell.top;
        // In a cell lower than one row the caption shrinks to fit: a cell height of 10 with a row
        // height of 18 gives 10.
        const RECT caption = {cell.left, cell.top, cell.right,
                              cell.top + (nCellHeight < m_nRowHeight ? nCellHeight : m_nRowHeight)};
        if (pLook != nullptr)
            pLook->SetPlannerDrawFlag(FALSE);
        const COLORREF color = PaintDayCaptionBack(pDC, caption, bToday, bSelected, false);
        DrawDateCaption(pDC, caption, day, color, DT_RIGHT, bToday && bSelected);
    }
    // The look keeps a day's state until told otherwise: the last day's
    // must not colour what other views paint next.
    if (pLook != nullptr)
    {
        pLook->SetPlannerDayState(FALSE, FALSE);
        pLook->SetPlannerDrawDate(0);
    }
}
