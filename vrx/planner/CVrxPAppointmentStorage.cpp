/*
 * Files appointments under three indexes and answers range queries from them. A plain appointment
 * sits in the list of its start day, and also in a sorted long list if it ends on another day; a
 * recurrence master sits in a map by recurrence id. Occurrences are not kept: a changed or deleted
 * one becomes an exception in its master's rule. Since the day is worked out from the start, an
 * appointment whose start has changed must go through Update with the old start. The ownership
 * flag decides whether removal deletes plain appointments and masters.
 */
#include "CVrxPAppointmentStorage.h"

#include "CVrxPAppointment.h"
#include "CVrxPAppointmentPropertyList.h"
#include "CVrxPPlannerView.h"
#include "CVrxPRecurrence.h"
#include "VrxPPlannerDates.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVrxPAppointmentStorage, CVrxPAppointmentBaseStorage)

namespace {

int HourOf(const COleDateTime& date)
{
    return date.GetHour();
}

int MinuteOf(const COleDateTime& date)
{
    return date.GetMinute();
}

// Restores a flag on every way out of a scope.
class OwnershipSuspended
{
public:
    explicit OwnershipSuspended(CVrxPAppointmentStorage& storage)
        : m_storage(storage), m_bSaved(storage.OwnsAppointments())
    {
        storage.SetOwnsAppointments(false);
    }
    // Update has several exits, and a throw is one more; the destructor covers them all.
    ~OwnershipSuspended() { m_storage.SetOwnsAppointments(m_bSaved); }
    OwnershipSuspended(const OwnershipSuspended&) = delete;
    OwnershipSuspended& operator=(const OwnershipSuspended&) = delete;

private:
    CVrxPAppointmentStorage& m_storage;
    bool m_bSaved;
};

} // namespace

CVrxPAppointmentStorage::~CVrxPAppointmentStorage()
{
    RemoveAll();
}

CVrxPAppointmentStorage::DayKey CVrxPAppointmentStorage::DayKeyOf(const COleDateTime& date)
{
    // Year and day of year compare in calendar order, (2023, 365) before (2024, 1), which the
    // range walk in Query depends on.
    return DayKey(date.GetYear(), date.GetDayOfYear());
}

void CVrxPAppointmentStorage::InsertIntoDay(CVrxPAppointment* pAppointment)
{
    std::vector<CVrxPAppointment*>& day = m_days[DayKeyOf(pAppointment->GetStart())];
    const int nStartHour = HourOf(pAppointment->GetStart());
    const int nStartMinute = MinuteOf(pAppointment->GetStart());
    const int nFinishHour = HourOf(pAppointment->GetFinish());
    const int nFinishMinute = MinuteOf(pAppointment->GetFinish());
    // An appointment with the same start and finish times goes right after the last such one, so
    // equals keep the order they were added in. With 9:00-10:00 and 9:00-11:00 present, another
    // 9:00-10:00 lands between them.
    for (size_t i = day.size(); i-- > 0;)
    {
        const CVrxPAppointment* pOther = day[i];
        if (HourOf(pOther->GetStart()) == nStartHour && MinuteOf(pOther->GetStart()) == nStartMinute &&
            HourOf(pOther->GetFinish()) == nFinishHour && MinuteOf(pOther->GetFinish()) == nFinishMinute)
        {
            day.insert(day.begin() + static_cast<std::ptrdiff_t>(i) + 1, pAppointment);
            return;
        }
    }
    // Otherwise it goes before the first later start, and so after those that start in the same
    // minute.
    const auto later = std::find_if(day.begin(), day.end(), [&](const CVrxPAppointment* pOther) {
        const int nHour = HourOf(pOther->GetStart());
        return nHour > nStartHour || (nHour == nStartHour && MinuteOf(pOther->GetStart()) > nStartMinute);
    });
    day.insert(later, pAppointment);
}

void CVrxPAppointmentStorage::InsertIntoLongList(CVrxPAppointment* pAppointment)
{
    // The list is sorted: the newcomer moves down to its place.
    m_longList.push_back(pAppointment);
    // Moving stops at the first neighbour that does not compare greater, so equals stay in order
    // of arrival.
    for (size_t i = m_longList.size() - 1; i > 0 && CVrxPAppointment::Compare(m_longList[i], m_longList[i - 1]) < 0; --i)
        std::swap(m_longList[i], m_longList[i - 1]);
}

bool CVrxPAppointmentStorage::Add(CVrxPAppointment* pAppointment)
{
    if (pAppointment == nullptr)
        return false;
    if (pAppointment->IsRecurring())
    {
        // After success the pointer may be dead: an occurrence has been folded into its master's
        // rule and deleted, while a master is now registered here.
        if (AddRecurrence(pAppointment))
            return true;
        // An occurrence without its master would stay linked to a series
        // that is not here, and the control deletes occurrences it shows.
        pAppointment->ClearRecurrence();
    }
    InsertIntoDay(pAppointment);
    // The day index knows only the start day; the long list lets Query find an appointment that
    // began before the range.
    if (!CVrxPPlannerView::IsSameDay(pAppointment->GetStart(), pAppointment->GetFinish()))
        InsertIntoLongList(pAppointment);
    return true;
}

bool CVrxPAppointmentStorage::Remove(CVrxPAppointment* pAppointment)
{
    if (pAppointment == nullptr)
        return false;
    if (pAppointment->IsRecurring())
        return RemoveRecurrence(pAppointment);
    // The key comes from the current start, so an appointment moved since it was added is not
    // found here.
    const auto day = m_days.find(DayKeyOf(pAppointment->GetStart()));
    if (day == m_days.end())
        return false;
    const auto found = std::find(day->second.begin(), day->second.end(), pAppointment);
    if (found == day->second.end())
        return false;
    day->second.erase(found);
    // IsEmpty asks only whether the map has days, so an emptied day must not stay behind.
    if (day->second.empty())
        m_days.erase(day);
    const auto inLongList = std::find(m_longList.begin(), m_longList.end(), pAppointment);
    if (inLongList != m_longList.end())
        m_longList.erase(inLongList);
    if (m_bOwnsAppointments)
        delete pAppointment;
    return true;
}

void CVrxPAppointmentStorage::Unlink(CVrxPAppointment* pAppointment)
{
    // The search goes by pointer through each day, so it works whatever the appointment's dates
    // now say.
    for (auto day = m_days.begin(); day != m_days.end();)
    {
        auto& list = day->second;
        list.erase(std::remove(list.begin(), list.end(), pAppointment), list.end());
        day = list.empty() ? m_days.erase(day) : std::next(day);
    }
    m_longList.erase(std::remove(m_longList.begin(), m_longList.end(), pAppointment), m_longList.end());
}

bool CVrxPAppointmentStorage::Update(CVrxPAppointment* pAppointment, const COleDateTime& dtOldStart, bool bForce)
{
    if (pAppointment == nullptr)
        return false;
    if (pAppointment->IsRecurring())
        return UpdateRecurrence(pAppointment, dtOldStart);
    // Remove must only take the appointment out of the indexes here; with ownership on it would
    // delete the object that is added again below.
    OwnershipSuspended suspended(*this);
    const COleDateTime start = pAppointment->GetStart();
    const COleDateTime finish = pAppointment->GetFinish();
    // Remove looks under the start the appointment has now, so it gets the old one for a moment.
    // For a move from 3 May to 5 May, Remove searches 3 May, the real interval comes back, and Add
    // files it under 5 May. A zero date means the current start is searched.
    if (!VrxPIsZeroDate(dtOldStart))
        pAppointment->SetInterval(dtOldStart, dtOldStart);
    const bool bRemoved = Remove(pAppointment);
    pAppointment->SetInterval(start, finish);
    if (!bRemoved)
    {
        // Without bForce nothing has been changed at this point, and the interval is already
        // restored.
        if (!bForce)
            return false;
        // Not where the old start says: wherever it is indexed, it must
        // not stay there beside the copy added now.
        Unlink(pAppointment);
    }
    Add(pAppointment);
    return true;
}

bool CVrxPAppointmentStorage::RemoveAll()
{
    RemoveAllRecurrences();
    if (m_bOwnsAppointments)
    {
        for (auto& day : m_days)
        {
            // Appointments in the long list are in a day as well, so deleting through the days
            // alone frees each one once.
            for (CVrxPAppointment* pAppointment : day.second)
                delete pAppointment;
        }
    }
    m_days.clear();
    m_longList.clear();
    return true;
}

void CVrxPAppointmentStorage::Query(std::vector<CVrxPAppointment*>& result, const COleDateTime& dtFrom,
                                   const COleDateTime& dtTo)
{
    result.clear();
    std::vector<CVrxPAppointment*> occurrences;
    // Masters are not returned themselves; their rules supply the occurrences within the range,
    // and the storage keeps no pointer to these.
    for (const auto& master : m_masters)
    {
        const CVrxPRecurrence* pRecurrence = master.second->GetRecurrence();
        if (pRecurrence == nullptr)
            continue;
        pRecurrence->GenerateOccurrences(occurrences, dtFrom, dtTo);
        result.insert(result.end(), occurrences.begin(), occurrences.end());
    }

    const COleDateTimeSpan range = dtTo - dtFrom;
    if (range.GetStatus() == COleDateTimeSpan::valid && range.GetTotalDays() >= 0)
    {
        // The half second keeps a range stored as 5.999999 days from being cut to 5.
        const long nDays = static_cast<long>(range.GetTotalDays() + 0.5 / 86400);
        const DayKey first = DayKeyOf(dtFrom);
        // Both ends count: from 1 May to 7 May nDays is 6, and seven days are walked.
        const DayKey last = DayKeyOf(dtFrom + COleDateTimeSpan(static_cast<double>(nDays)));
        // An invalid date yields a negative year and would make a meaningless key.
        if (first.first >= 0 && last.first >= 0)
        {
            for (auto day = m_days.lower_bound(first); day != m_days.end() && day->first <= last; ++day)
                result.insert(result.end(), day->second.begin(), day->second.end());
        }
    }

    const COleDateTime midnight(dtFrom.GetYear(), dtFrom.GetMonth(), dtFrom.GetDay(), 0, 0, 0);
    for (CVrxPAppointment* pAppointment : m_longList)
    {
        // The list is sorted by start, so none after this one begins earlier. With dtFrom at
        // midnight, these later ones have already come from the day index.
        if (!(pAppointment->GetStart() < dtFrom))
            break;
        if (pAppointment->GetFinish() < dtFrom)
            continue;
        // Something from 22:00 on 3 May to 0:00 on 4 May takes up no time on 4 May, so a query
        // from that day leaves it out. All-day appointments are kept.
        if (pAppointment->GetFinish() == midnight && !pAppointment->IsAllDay())
            continue;
        result.push_back(pAppointment);
    }

    // The three sources were simply appended, so their results still have to be put in one order.
    if (!result.empty())
        CVrxPAppointment::Sort(result.data(), static_cast<int>(result.size()));
}

void CVrxPAppointmentStorage::GetAll(std::vector<CVrxPAppointment*>& result) const
{
    // Unlike Query, this adds to whatever the caller's vector holds. The long list is left out
    // because its members are in the days too.
    for (const auto& day : m_days)
        result.insert(result.end(), day.second.begin(), day.second.end());
    for (const auto& master : m_masters)
        result.push_back(master.second);
}

bool CVrxPAppointmentStorage::IsEmpty() const
{
    return m_days.empty();
}

CVrxPAppointment* CVrxPAppointmentStorage::FindRecurrence(int nRecurrenceId) const
{
    const auto found = m_masters.find(nRecurrenceId);
    return found != m_masters.end() ? found->second : nullptr;
}

bool CVrxPAppointmentStorage::AddRecurrence(CVrxPAppointment* pAppointment)
{
    if (pAppointment->IsOccurrence())
    {
        CVrxPAppointment* pMaster = FindRecurrence(pAppointment->GetRecurrenceId());
        if (pMaster == nullptr || pMaster->GetRecurrence() == nullptr)
            return false;
        CVrxPAppointmentPropertyList properties;
        pAppointment->GetProperties(properties);
        // The last argument is 0 for a changed occurrence; RemoveRecurrence passes 1 for a deleted
        // one.
        pMaster->GetRecurrence()->SetException(pAppointment->GetOccurrenceDate(), properties, 0);
        // The rule now has the properties, so the object goes whatever the ownership flag says.
        delete pAppointment;
        return true;
    }
    int nId = pAppointment->GetRecurrenceId();
    const CVrxPAppointment* pHolder = nId != 0 ? FindRecurrence(nId) : nullptr;
    // A free id is kept; a missing one, or one held by another master, is replaced. With 4 as the
    // last id, an appointment without one gets 5, while one arriving with 9 keeps it and the next
    // new id is 10.
    if (nId == 0 || (pHolder != nullptr && pHolder != pAppointment))
        nId = m_nLastRecurrenceId + 1;
    m_nLastRecurrenceId = std::max(m_nLastRecurrenceId, nId);
    pAppointment->SetRecurrenceId(nId);
    m_masters[nId] = pAppointment;
    return true;
}

bool CVrxPAppointmentStorage::UpdateRecurrence(CVrxPAppointment* pAppointment, const COleDateTime&)
{
    // A master is filed by id and not by date, so a change of its times leaves nothing to refile.
    if (!pAppointment->IsOccurrence())
        return true;
    CVrxPAppointment* pMaster = FindRecurrence(pAppointment->GetRecurrenceId());
    if (pMaster != nullptr && pMaster->GetRecurrence() != nullptr)
    {
        CVrxPAppointmentPropertyList properties;
        pAppointment->GetProperties(properties);
        // Unlike in AddRecurrence, the occurrence is not deleted, so the caller can go on using
        // it.
        pMaster->GetRecurrence()->SetException(pAppointment->GetOccurrenceDate(), properties, 0);
    }
    return true;
}

bool CVrxPAppointmentStorage::RemoveRecurrence(CVrxPAppointment* pAppointment)
{
    const auto found = m_masters.find(pAppointment->GetRecurrenceId());
    CVrxPAppointment* pMaster = found != m_masters.end() ? found->second : nullptr;
    if (pAppointment->IsOccurrence())
    {
        if (pMaster != nullptr && pMaster->GetRecurrence() != nullptr)
        {
            CVrxPAppointmentPropertyList properties;
            pAppointment->GetProperties(properties);
            pMaster->GetRecurrence()->SetException(pAppointment->GetOccurrenceDate(), properties, 1);
        }
        // The occurrence is deleted even when its master is gone, so the caller must drop the
        // pointer in either case.
        delete pAppointment;
        return true;
    }
    // The master registered under the id leaves, whichever object carrying
    // the id asked: the one asking is not the storage's to delete.
    if (pMaster != nullptr)
    {
        // Without ownership the master is only unregistered, and freeing it is left to others.
        m_masters.erase(found);
        if (m_bOwnsAppointments)
            delete pMaster;
    }
    return true;
}

bool CVrxPAppointmentStorage::RemoveAllRecurrences()
{
    if (m_bOwnsAppointments)
    {
        for (auto& master : m_masters)
            delete master.second;
    }
    m_masters.clear();
    return true;
}
