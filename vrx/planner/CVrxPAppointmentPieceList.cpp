/*
 * Collects an appointment's rectangles day by day and joins neighbouring days into one piece.
 * SetRect widens the last piece or starts another, and moves the finish bit along to the piece
 * that is now last. Records come from the virtual CreateRecord, which is why the screen list may
 * cast its records to screen pieces. The finders return pointers that the list still owns.
 */
#include "CVrxPAppointmentPieceList.h"

CVrxPAppointmentPieceList::~CVrxPAppointmentPieceList()
{
    RemoveAll();
}

CVrxPAppointmentPiece* CVrxPAppointmentPieceList::CreateRecord() const
{
    return new CVrxPAppointmentPiece;
}

void CVrxPAppointmentPieceList::SetRect(const COleDateTime& date, const RECT& rect)
{
    if (m_entries.empty())
    {
        CVrxPAppointmentPiece* pRecord = CreateRecord();
        pRecord->SetKind(CVrxPAppointmentPiece::kindStart);
        pRecord->SetRect(rect);
        m_entries.push_back(CVrxPAppointmentPieceEntry{date, date, pRecord});
        return;
    }
    if (CVrxPAppointmentPiece* pFound = FindByDate(date))
    {
        pFound->SetRect(rect);
        return;
    }
    CVrxPAppointmentPieceEntry& last = m_entries.back();
    CVrxPAppointmentPiece* pLast = last.pRecord;
    const COleDateTimeSpan gap = date - last.lastDay;
    // Half a second is added before truncating, so a gap stored as 1.999999 days counts as 2 and
    // starts a new piece instead of passing for 1.
    const bool bNextDay = last.lastDay < date && gap.GetStatus() == COleDateTimeSpan::valid &&
                          static_cast<long>(gap.GetTotalDays() + 0.5 / 86400) <= 1;
    if (bNextDay && rect.top == pLast->GetRect().top && rect.bottom == pLast->GetRect().bottom)
    {
        RECT merged;
        UnionRect(&merged, &pLast->GetRect(), &rect);
        pLast->SetRect(merged);
        pLast->SetKind(pLast->GetKind() | CVrxPAppointmentPiece::kindFinish);
        last.lastDay = date;
        return;
    }
    // Two days in one row give a single piece of kind 3; a third day in another row cuts that to 1
    // and gets 2 itself. Pieces in between end up with 0.
    pLast->SetKind(pLast->GetKind() & ~CVrxPAppointmentPiece::kindFinish);
    CVrxPAppointmentPiece* pRecord = CreateRecord();
    pRecord->SetKind(CVrxPAppointmentPiece::kindFinish);
    pRecord->SetRect(rect);
    m_entries.push_back(CVrxPAppointmentPieceEntry{date, date, pRecord});
}

CVrxPAppointmentPiece* CVrxPAppointmentPieceList::FindByDate(const COleDateTime& date) const
{
    for (const CVrxPAppointmentPieceEntry& entry : m_entries)
    {
        // The time of day takes part in the comparison, so callers should pass dates in the form
        // given to SetRect.
        if (entry.firstDay <= date && date <= entry.lastDay)
            return entry.pRecord;
    }
    return nullptr;
}

CVrxPAppointmentPiece* CVrxPAppointmentPieceList::FindAtPoint(POINT point) const
{
    for (const CVrxPAppointmentPieceEntry& entry : m_entries)
    {
        // PtInRect leaves out the right and bottom edges, so touching pieces never both match.
        if (entry.pRecord->IsVisible() && PtInRect(&entry.pRecord->GetRect(), point))
            return entry.pRecord;
    }
    return nullptr;
}

void CVrxPAppointmentPieceList::RemoveAll()
{
    for (CVrxPAppointmentPieceEntry& entry : m_entries)
        delete entry.pRecord;
    m_entries.clear();
}

CVrxPAppointmentPiece* CVrxPAppointmentScreenPieceList::CreateRecord() const
{
    return new CVrxPAppointmentScreenPiece;
}

bool CVrxPAppointmentScreenPieceList::TextContainsPoint(POINT point) const
{
    for (const CVrxPAppointmentPieceEntry& entry : m_entries)
    {
        const auto* pPiece = static_cast<const CVrxPAppointmentScreenPiece*>(entry.pRecord);
        if (pPiece->IsVisible() && PtInRect(&pPiece->GetTextRect(), point))
            return true;
    }
    return false;
}
