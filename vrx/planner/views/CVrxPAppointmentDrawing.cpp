// An appointment never paints itself: it hands each visible piece to the
// view.

#include "CVrxPAppointment.h"

#include "CVrxPPlannerView.h"
#include "VrxPPlannerDates.h"

#include "gdi/CDC.h"

// Routes painting to the view by date. Draw with a non-zero date paints just the piece found for
// that date, and nothing if there is none or it is hidden; with a zero date, or while no screen
// pieces exist, it goes on to DrawAllPieces, which walks the pieces or, lacking them, wraps the
// appointment's own rectangle in a temporary one.
void CVrxPAppointment::Draw(CDC* pDC, CVrxPPlannerView* pView, const COleDateTime& date)
{
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pView == nullptr)
        return;
    if (m_screenPieces.GetCount() > 0 && !VrxPIsZeroDate(date))
    {
        CVrxPAppointmentPiece* pPiece = m_screenPieces.FindByDate(date);
        if (pPiece != nullptr && pPiece->IsVisible())
            pView->DrawAppointment(pDC, this, static_cast<CVrxPAppointmentScreenPiece*>(pPiece));
        return;
    }
    DrawAllPieces(pDC, pView);
}

void CVrxPAppointment::DrawAllPieces(CDC* pDC, CVrxPPlannerView* pView)
{
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pView == nullptr)
        return;
    if (m_screenPieces.GetCount() > 0)
    {
        for (int i = 0; i < m_screenPieces.GetCount(); ++i)
        {
            CVrxPAppointmentPiece* pPiece = m_screenPieces.GetEntry(i).pRecord;
            if (pPiece != nullptr && pPiece->IsVisible())
                pView->DrawAppointment(pDC, this, static_cast<CVrxPAppointmentScreenPiece*>(pPiece));
        }
        return;
    }
    if (m_rectDraw.right <= m_rectDraw.left || m_rectDraw.bottom <= m_rectDraw.top || !m_bVisible)
        return;
    // The temporary piece carries both end flags, so the view draws it as whole. It is gone on
    // return, so the results the view leaves on it are copied back to the appointment.
    CVrxPAppointmentScreenPiece piece;
    piece.SetRect(m_rectDraw);
    piece.SetKind(CVrxPAppointmentPiece::kindStart | CVrxPAppointmentPiece::kindFinish);
    piece.SetDrawState(m_nDrawState);
    pView->DrawAppointment(pDC, this, &piece);
    m_nDrawState = piece.GetDrawState();
    m_rectEdit = piece.GetEditRect();
    m_rectText = piece.GetTextRect();
}
