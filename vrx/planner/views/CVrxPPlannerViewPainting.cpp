// What the planner view paints around the appointments: which of their
// day rectangles show, the marks for those cut off, captions, and the
// look's cells and strips.

#include "CVrxPPlannerView.h"

#include "CVrxPAppointment.h"
#include "VrxPPlannerDates.h"
#include "control/CVrxPPlannerManagerCtrl.h"

#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"

#include <ole2.h>

// Decides which of an appointment's day rectangles show, then paints appointments, overflow marks,
// captions and cells. ClipAppointmentsToDay stores a visible flag per appointment and day;
// UpdateOverflowMarks reads these flags to find the days with something hidden, and
// DrawAppointments reads them when given a single day, so clipping has to come first. The marks
// wait in two lists until DrawOverflowMarks paints them. The control's own appointments and the
// dragged copies go through the same lambda in each pass, with selected originals treated apart
// during a drag. Header, caption and cell painting is handed to the CVrxPVisualManager instance.
int CVrxPPlannerView::DrawAppointments(CDC* pDC, const RECT& rect, const COleDateTime& day)
{
    const std::vector<CVrxPAppointment*>* pOwn = ControlAppointments();
    if ((pOwn == nullptr || pOwn->empty()) && m_draggedCopies.empty())
        return 0;
    // A zero date switches off the day test and the visible flag below, so each appointment is
    // handed to Draw and the result stays 0.
    const bool bAllDays = VrxPIsZeroDate(day);
    const bool bDragging = IsControlDragging() && ControlDropEffect() != DROPEFFECT_NONE;
    // While copying, or before the captured appointment has moved, the originals must still be
    // seen. In a real move only the copies are painted, so the appointment doesn't appear twice.
    const bool bKeepsOriginals = (ControlDropEffect() & DROPEFFECT_COPY) != 0 || IsCaptureUnmoved();
    int nFlags = 0;

    const auto drawOne = [&](CVrxPAppointment* pAppointment, bool bCopy) {
        if (pAppointment == nullptr)
            return;
        if (!bAllDays)
        {
            if (!IsAppointmentOnDay(pAppointment, day))
                return;
            if (!pAppointment->IsVisibleOn(day))
            {
                // Bit 1 stands for hidden above and bit 2 for hidden below. With rect.top at 100,
                // a hidden rectangle ending at 80 gives 1 and one ending at 300 gives 2; an empty
                // rect can't be compared and gives 1.
                if (::IsRectEmpty(&rect))
                    nFlags |= 1;
                else
                    nFlags |= rect.top < pAppointment->GetDrawRect(day).bottom ? 2 : 1;
                return;
            }
        }
        if (bCopy || !bDragging || !pAppointment->IsSelected())
        {
            pAppointment->Draw(pDC, this, day);
        }
        else if (bKeepsOriginals)
        {
            // The original is drawn unselected, so that only the dragged copy looks selected. The
            // flag must be put back at once, because the selection decides what the drag carries.
            pAppointment->SetSelected(false);
            pAppointment->Draw(pDC, this, day);
            pAppointment->SetSelected(true);
        }
    };
    if (pOwn != nullptr)
    {
        for (CVrxPAppointment* pAppointment : *pOwn)
            drawOne(pAppointment, false);
    }
    // Copies come last so that they lie over the appointments they are dragged across.
    for (CVrxPAppointment* pAppointment : m_draggedCopies)
        drawOne(pAppointment, true);
    return nFlags;
}

void CVrxPPlannerView::ClipAppointmentsToDay(const COleDateTime& day, const RECT& area, bool bWholeOnly)
{
    const bool bAllDays = VrxPIsZeroDate(day);
    const auto clip = [&](CVrxPAppointment* pAppointment) {
        if (pAppointment == nullptr || (!bAllDays && !IsAppointmentOnDay(pAppointment, day)))
            return;
        const RECT drawn = pAppointment->GetDrawRect(day);
        RECT inside = {};
        ::IntersectRect(&inside, &drawn, &area);
        bool bVisible;
        // The full height must fit and end strictly above the area's bottom. With an area from 20
        // to 80, a row from 58 to 78 shows, but one from 60 to 80 is hidden. Without bWholeOnly,
        // an overlap of two pixels is enough.
        if (bWholeOnly)
            bVisible = inside.bottom - inside.top == drawn.bottom - drawn.top && inside.bottom < area.bottom;
        else
            bVisible = inside.bottom - inside.top > 1;
        pAppointment->SetVisibleOn(bVisible, day);
    };
    if (CopiesTakePart())
    {
        for (CVrxPAppointment* pAppointment : m_draggedCopies)
            clip(pAppointment);
    }
    if (const std::vector<CVrxPAppointment*>* pOwn = ControlAppointments())
    {
        for (CVrxPAppointment* pAppointment : *pOwn)
            clip(pAppointment);
    }
}

void CVrxPPlannerView::ClearOverflowMarks()
{
    m_upperMarks.clear();
    m_lowerMarks.clear();
}

void CVrxPPlannerView::UpdateOverflowMarks(bool bAllBelow)
{
    // Clearing comes before the early returns, so marks from an earlier layout go away even when
    // no new ones can be made.
    ClearOverflowMarks();
    if (m_pControl == nullptr || (m_pControl->MarkImageWidth() == 0 && m_pControl->MarkImageHeight() == 0))
        return;
    const std::vector<CVrxPAppointment*>* pOwn = ControlAppointments();
    const bool bCopies = CopiesTakePart();
    if ((pOwn == nullptr || pOwn->empty()) && !bCopies)
        return;
    // In a move the copies stand in for the selected originals. Counting both would leave a mark
    // on the day the appointment is being dragged away from.
    const bool bCarriedAway =
        bCopies && (ControlDropEffect() & DROPEFFECT_COPY) == 0 && !IsCaptureUnmoved();
    const int nDays = ShownDayCount();
    for (int i = 0; i < nDays && i < static_cast<int>(m_dayCells.size()); ++i)
    {
        const COleDateTime date = m_dtRangeStart + COleDateTimeSpan(i, 0, 0, 0);
        const RECT& cell = m_dayCells[i];
        int nFlags = 0;
        const auto count = [&](CVrxPAppointment* pAppointment, bool bOwn) {
            // 3 means both directions are already found, so further appointments can't change the
            // result for this day.
            if (nFlags == 3 || pAppointment == nullptr || !IsAppointmentOnDay(pAppointment, date) ||
                pAppointment->IsVisibleOn(date))
                return;
            if (bOwn && bCarriedAway && pAppointment->IsSelected())
                return;
            // The caller vouches that whatever is hidden lies below, as when rows are stacked
            // downwards, so the rectangles needn't be compared.
            if (bAllBelow)
            {
                nFlags |= 2;
                return;
            }
            if (::IsRectEmpty(&cell))
                return;
            const RECT drawn = pAppointment->GetDrawRect(date);
            if (cell.top >= drawn.bottom)
                nFlags |= 1;
            else if (drawn.top + 1 <= cell.bottom)
                nFlags |= 2;
        };
        if (pOwn != nullptr)
        {
            for (CVrxPAppointment* pAppointment : *pOwn)
                count(pAppointment, true);
        }
        if (bCopies)
        {
            for (CVrxPAppointment* pAppointment : m_draggedCopies)
                count(pAppointment, false);
        }
        if (nFlags != 0)
            AddOverflowMark(nFlags, cell);
    }
}

// By default a hidden appointment leaves no mark; a view that wants one overrides this and adds to
// the mark lists, as the week view does.
void CVrxPPlannerView::AddOverflowMark(int, const RECT&)
{
}

void CVrxPPlannerView::DrawOverflowMarks(CDC* pDC)
{
    if (m_pControl == nullptr || pDC == nullptr || pDC->GetSafeHdc() == nullptr)
        return;
    const std::vector<RECT>* lists[2] = {&m_upperMarks, &m_lowerMarks};
    // The list index doubles as the icon number: 0 for upper marks, 1 for lower ones. Only the
    // left top corner of each rectangle is used.
    for (int nIcon = 0; nIcon < 2; ++nIcon)
    {
        for (const RECT& mark : *lists[nIcon])
            m_pControl->DrawScrollMark(pDC, nIcon, POINT{mark.left, mark.top});
    }
}

void CVrxPPlannerView::DrawHeaderBackground(CDC* pDC, const RECT& rect, int nStep)
{
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    if (pLook == nullptr || pDC == nullptr)
        return;
    pLook->PaintPlannerHeader(pDC, this, rect);
    // A step of zero or less would keep the loop below from ever reaching the right edge.
    if (nStep <= 0)
        return;
    // Each separator sits at the end of a column, and the limit leaves out the one at the header's
    // own edge. From 0 to 100 with a step of 25 they start at 24, 49 and 74, while 99 is past the
    // limit of 96.
    for (int x = rect.left + nStep - 1; x < rect.right - 4; x += nStep)
        pLook->PaintPlannerHeaderSeparator(pDC, this, CRect(x, rect.top + 2, x + 2, rect.bottom - 2));
}

void CVrxPPlannerView::DrawCaptionText(CDC* pDC, const RECT& rect, const CString& text, COLORREF color, int nAlign,
                                       bool bHighlighted)
{
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    if (pLook == nullptr || pDC == nullptr)
        return;
    CString strText = text;
    pLook->PaintPlannerCaption(pDC, this, rect, strText, color, nAlign, bHighlighted);
}

void CVrxPPlannerView::DrawDateCaption(CDC* pDC, const RECT& rect, const COleDateTime& date, COLORREF color,
                                       int nAlign, bool bHighlighted)
{
    // No date, no caption: the platform would format today's in its place.
    SYSTEMTIME time = {};
    const bool bValid = date.GetStatus() == COleDateTime::valid && date.GetAsSystemTime(time);
    char szText[260] = {};
    // A null format makes the platform use the user's short date format. If formatting fails, the
    // caption is painted with empty text.
    if (bValid && ::GetDateFormatA(LOCALE_USER_DEFAULT, 0, &time,
                                   m_strCaptionFormat.IsEmpty() ? nullptr : static_cast<LPCSTR>(m_strCaptionFormat),
                                   szText, sizeof(szText)) == 0)
        szText[0] = '\0';
    DrawCaptionText(pDC, rect, CString(szText), color, nAlign, bHighlighted);
}

COLORREF CVrxPPlannerView::QueryLineColour(int a, int b)
{
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    return pLook != nullptr ? pLook->QueryPlannerGridColor(this, a, b) : RGB(128, 128, 128);
}

void CVrxPPlannerView::PaintDayCell(CDC* pDC, const RECT& rect, bool bAlternate)
{
    if (CVrxPVisualManager* pLook = CVrxPVisualManager::Instance())
        pLook->PaintPlannerDayCell(pDC, this, rect, bAlternate);
}

COLORREF CVrxPPlannerView::PaintDayCaptionBack(CDC* pDC, const RECT& rect, bool bToday, bool bSelected, bool bFlag)
{
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    // Without a look nothing is painted, but the caller still needs a text colour for the caption.
    if (pLook == nullptr)
        return ::GetSysColor(COLOR_BTNTEXT);
    return pLook->PaintPlannerBackground(pDC, this, rect, bToday, bSelected, bFlag);
}
