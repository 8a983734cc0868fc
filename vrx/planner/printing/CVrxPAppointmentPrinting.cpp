/*
 * Paints an appointment on paper through the page that set itself as its printer, and does nothing
 * without one. Its visible print pieces are painted if it has any, otherwise its single print
 * rectangle.
 */
#include "CVrxPAppointment.h"

#include "printing/CVrxPPlannerPrint.h"

#include "gdi/CDC.h"

void CVrxPAppointment::DrawForPrint(CDC* pDC)
{
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || m_pPrinter == nullptr)
        return;
    if (m_printPieces.GetCount() > 0)
    {
        for (int i = 0; i < m_printPieces.GetCount(); ++i)
        {
            const CVrxPAppointmentPiece* pPiece = m_printPieces.GetEntry(i).pRecord;
            if (pPiece != nullptr && pPiece->IsVisible())
                m_pPrinter->PaintAppointment(pDC, this, pPiece);
        }
        return;
    }
    if (m_rectPrint.right <= m_rectPrint.left || m_rectPrint.bottom <= m_rectPrint.top || !m_bPrintVisible)
        return;
    // The single rectangle holds the whole appointment, so the temporary piece is marked as both
    // start and finish.
    CVrxPAppointmentPiece piece;
    piece.SetRect(m_rectPrint);
    piece.SetKind(CVrxPAppointmentPiece::kindStart | CVrxPAppointmentPiece::kindFinish);
    piece.SetVisible(true);
    m_pPrinter->PaintAppointment(pDC, this, &piece);
}
