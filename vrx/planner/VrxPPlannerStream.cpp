/*
 * Turns appointments into an archive stream and back. Writing leaves out those that may not be
 * copied; reading builds new objects, hands them to the caller and can move them as a group to a
 * target date. Placement finds one span from the earliest start and applies it to the whole set,
 * so the gaps between appointments stay the same.
 */
#include "VrxPPlannerStream.h"

#include "CVrxPAppointment.h"
#include "CVrxPPlannerView.h"
#include "VrxPPlannerArchive.h"

#include "core/CException.h"
#include "files/CArchive.h"

namespace
{
bool Copies(const CVrxPAppointment* pAppointment)
{
    return pAppointment != nullptr && pAppointment->AllowsCopy();
}

// Clearing matters as much as deleting: the array is the caller's and would otherwise hold dead
// pointers.
void DeleteAll(std::vector<CVrxPAppointment*>& appointments)
{
    for (CVrxPAppointment* pAppointment : appointments)
        delete pAppointment;
    appointments.clear();
}

// The day views place by the hour, the others by the day.
COleDateTime PlacementAnchor(const COleDateTime& start, int nViewType)
{
    if (nViewType == CVrxPPlannerView::typeDay || nViewType == CVrxPPlannerView::typeWorkWeek)
        return COleDateTime(start.GetYear(), start.GetMonth(), start.GetDay(), start.GetHour(), 0, 0);
    return CVrxPPlannerView::DateOnly(start);
}

}

void VrxPPlaceAppointments(const std::vector<CVrxPAppointment*>& appointments, int nViewType,
                           const COleDateTime& target)
{
    if (appointments.empty())
        return;
    // Unlike VrxPShiftAppointments, this needs an array without null entries.
    COleDateTime earliest = appointments.front()->GetStart();
    for (const CVrxPAppointment* pAppointment : appointments)
    {
        if (pAppointment->GetStart() < earliest)
            earliest = pAppointment->GetStart();
    }
    // Only the anchor is rounded, so minutes survive: in a day view an earliest start of 10:40 has
    // anchor 10:00, and a target of 14:00 moves it to 14:40.
    VrxPShiftAppointments(appointments, target - PlacementAnchor(earliest, nViewType), true);
}

BOOL VrxPWriteAppointmentStream(CArchive& ar, const std::vector<CVrxPAppointment*>& appointments)
{
    if (appointments.empty() || !ar.IsStoring())
        return FALSE;
    int nCount = 0;
    // The count precedes the objects, so it is taken with the same test that picks them below; a
    // difference would make the reader stop short or run on.
    for (const CVrxPAppointment* pAppointment : appointments)
        nCount += Copies(pAppointment) ? 1 : 0;
    try
    {
        ar << nCount;
        for (const CVrxPAppointment* pAppointment : appointments)
        {
            if (Copies(pAppointment))
                ar.WriteObject(pAppointment);
        }
    }
    catch (CException* e)
    {
        e->Delete();
        return FALSE;
    }
    return nCount > 0;
}

BOOL VrxPReadAppointmentStream(CArchive& ar, std::vector<CVrxPAppointment*>& appointments, int nViewType,
                               const COleDateTime& target)
{
    // Drops the pointers without deleting what they point to.
    appointments.clear();
    try
    {
        const int nCount = VrxPReadElementCount(ar);
        if (nCount == 0)
            return FALSE;
        for (int i = 0; i < nCount; ++i)
        {
            // Owned: a stream naming one object twice would have it added
            // and deleted twice.
            CObject* pObject = ar.ReadOwnedObject(RUNTIME_CLASS(CVrxPAppointment));
            // Null objects are skipped, so the array may end up shorter than the count.
            if (pObject != nullptr)
                appointments.push_back(static_cast<CVrxPAppointment*>(pObject));
        }
    }
    catch (CException* e)
    {
        e->Delete();
        DeleteAll(appointments);
        return FALSE;
    }
    // The zero date means that no target was given, and the appointments keep their stored times.
    if (!appointments.empty() && !(target.GetStatus() == COleDateTime::valid && target.m_dt == 0.0))
        VrxPPlaceAppointments(appointments, nViewType, target);
    return appointments.empty() ? FALSE : TRUE;
}

void VrxPShiftAppointments(const std::vector<CVrxPAppointment*>& appointments, const COleDateTimeSpan& span,
                           bool bForward)
{
    if (appointments.empty() || span.GetStatus() != COleDateTimeSpan::valid)
        return;
    for (CVrxPAppointment* pAppointment : appointments)
    {
        if (pAppointment == nullptr)
            continue;
        // Both ends move by the same span, which keeps the duration.
        if (bForward)
            pAppointment->SetInterval(pAppointment->GetStart() + span, pAppointment->GetFinish() + span);
        else
            pAppointment->SetInterval(pAppointment->GetStart() - span, pAppointment->GetFinish() - span);
    }
}
