/*
 * Paints one piece of an appointment on the printed page, in whatever font the caller has
 * selected. Long and all-day appointments get a filled, outlined bar with the description centred;
 * timed ones get their times, as far as the width allows, and then the description. The working
 * rectangle shrinks from the left as times are drawn, so the description takes what remains. Text
 * colour, pen and brush are put back before returning.
 */
#include "printing/CVrxPPlannerPrint.h"

#include "CVrxPAppointment.h"
#include "CVrxPAppointmentPiece.h"
#include "CVrxPPlannerView.h"

#include "gdi/CDC.h"

namespace
{
CString LowerMidnightOf(const COleDateTime& date)
{
    const COleDateTime midnight(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
    CString text = CVrxPAppointment::FormatTime(midnight, CVrxPAppointment::timeNoSeconds, false);
    text.MakeLower();
    return text;
}
} // namespace

void CVrxPPlannerPrint::PaintAppointment(CDC* pDC, CVrxPAppointment* pAppointment,
                                         const CVrxPAppointmentPiece* pPiece)
{
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pAppointment == nullptr || pPiece == nullptr)
        return;
    RECT rect = pPiece->GetRect();
    const COleDateTime& start = pAppointment->GetStart();
    const COleDateTime& finish = pAppointment->GetFinish();
    const bool bLong = IsLongAppointment(pAppointment);
    // An appointment of no length shows just its start time, as the finish would repeat it.
    const bool bZeroLength = start == finish && !bLong;
    const int nKind = pPiece->GetKind();
    CString startText = pAppointment->GetStartTimeText();
    CString finishText = pAppointment->GetFinishTimeText();
    // A timed appointment over midnight reads up to, or from, that midnight.
    if (!bLong && !CVrxPPlannerView::IsSameDay(start, finish))
    {
        // From Monday 22:00 to Tuesday 02:00, the start piece runs from 22:00 to Tuesday's
        // midnight and the finish piece from that midnight to 02:00. The kinds are compared whole,
        // so a piece that is both start and finish keeps its real times.
        if (nKind == CVrxPAppointmentPiece::kindStart)
            finishText = LowerMidnightOf(finish);
        else if (nKind == CVrxPAppointmentPiece::kindFinish)
            startText = LowerMidnightOf(finish);
    }
    const int nInset = (bLong ? 3 : 5) * m_nUnitX;
    rect.left += nInset;
    rect.right -= nInset;

    const COLORREF clrBackground = pAppointment->GetBackgroundColor();
    if (clrBackground != CVrxPAppointment::defaultColor)
    {
        CBrush brush(clrBackground);
        pDC->FillRect(&rect, &brush);
    }
    else if (bLong)
    {
        // Without a colour of its own a long appointment is filled white, while a timed one leaves
        // the paper as it is.
        CBrush brush(RGB(255, 255, 255));
        pDC->FillRect(&rect, &brush);
    }
    const COLORREF clrForeground = pAppointment->GetForegroundColor();
    const COLORREF clrOldText =
        pDC->SetTextColor(clrForeground != CVrxPAppointment::defaultColor ? clrForeground : m_clrText);

    if (bLong)
    {
        CPen pen(PS_SOLID, 0, m_clrFrame);
        CPen* pOldPen = pDC->SelectObject(&pen);
        // Only a piece holding both ends gets a closed box; others stay open on the side where the
        // appointment goes on.
        if (nKind == (CVrxPAppointmentPiece::kindStart | CVrxPAppointmentPiece::kindFinish))
        {
            CGdiObject* pOldBrush = pDC->SelectStockObject(HOLLOW_BRUSH);
            pDC->Rectangle(&rect);
            pDC->SelectObject(pOldBrush);
        }
        else
        {
            pDC->MoveTo(rect.left, rect.top);
            pDC->LineTo(rect.right, rect.top);
            // The bottom and right lines are drawn a unit inside the rectangle, since the fill
            // stops short of those edges.
            pDC->MoveTo(rect.left, rect.bottom - m_nUnitY);
            pDC->LineTo(rect.right, rect.bottom - m_nUnitY);
            if (nKind & CVrxPAppointmentPiece::kindStart)
            {
                pDC->MoveTo(rect.left, rect.top);
                pDC->LineTo(rect.left, rect.bottom);
            }
            if (nKind & CVrxPAppointmentPiece::kindFinish)
            {
                pDC->MoveTo(rect.right - m_nUnitX, rect.top);
                pDC->LineTo(rect.right - m_nUnitX, rect.bottom);
            }
        }
        pDC->SelectObject(pOldPen);
    }
    else
    {
        const int nSpace = pDC->GetTextExtent(CString(" ")).cx;
        if (!startText.IsEmpty())
        {
            const int nTimeWidth = pDC->GetTextExtent(CVrxPPlannerView::WidestTime()).cx;
            // With a time width of 100 and a space of 10, a width of 420 fits the start time and
            // leaves 310, enough for the finish time too, and 200 remain. A width of 350 leaves
            // 240 after the start, below the 300 needed, so the finish is left out.
            if (rect.right - rect.left >= 2 * nTimeWidth)
            {
                RECT box = {rect.left, rect.top + m_nUnitY, rect.left + nTimeWidth, rect.bottom};
                pDC->DrawText(startText, &box, DT_NOPREFIX | DT_RIGHT);
                rect.left = box.right + nSpace;
                if (rect.right - rect.left >= 3 * nTimeWidth && !bZeroLength)
                {
                    box.left = rect.left;
                    box.right = rect.left + nTimeWidth;
                    pDC->DrawText(finishText, &box, DT_NOPREFIX | DT_RIGHT);
                    rect.left = box.right + nSpace;
                }
            }
        }
    }

    const CString description = pAppointment->GetDescription();
    if (!description.IsEmpty())
    {
        RECT textRect = {rect.left + 4 * m_nUnitX, rect.top + m_nUnitY, rect.right - m_nUnitX, rect.bottom};
        if (bLong)
        {
            const int nWidth = pDC->GetTextExtent(description).cx;
            // Text wider than the bar keeps the left edge, so its beginning stays visible.
            if (nWidth < textRect.right - textRect.left)
                textRect.left += (textRect.right - textRect.left - nWidth) / 2;
        }
        // DT_NOPREFIX prints an ampersand in the description as typed instead of underlining the
        // next letter.
        pDC->DrawText(description, &textRect, DT_NOPREFIX);
    }
    pDC->SetTextColor(clrOldText);
}
