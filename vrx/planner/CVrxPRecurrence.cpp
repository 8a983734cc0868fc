/*
 * Expands a master appointment into the occurrences of a date range, and keeps, saves and loads
 * the exceptions made to single occurrences. GenerateOccurrences first makes the changed
 * occurrences from the exception map, then walks the rule's pattern dates and leaves out those
 * that have an exception; both paths build the appointment through OccurrenceAt. SetException
 * fills that map, keyed by the pattern date and not by the changed start. The rule and the
 * exception records are owned and deleted here, while the owner is only pointed to.
 */
#include "CVrxPRecurrence.h"

#include "CVrxPAppointment.h"
#include "CVrxPAppointmentProperty.h"
#include "CVrxPPlannerView.h"
#include "CVrxPRecurrenceBaseRule.h"
#include "VrxPPlannerArchive.h"
#include "VrxPPlannerDates.h"

#include "core/CException.h"
#include "files/CArchive.h"

#include <cmath>
#include <memory>
#include <set>

IMPLEMENT_SERIAL(CVrxPRecurrence, CObject, 1 | VERSIONABLE_SCHEMA)

namespace {

const int idStart = 0;
const int idFinish = 1;

// Lends the owner's properties to OccurrenceAt for one expansion.
class OwnerPropertiesScope
{
public:
    OwnerPropertiesScope(const CVrxPAppointmentPropertyList*& pSlot, const CVrxPAppointmentPropertyList& properties)
        : m_pSlot(pSlot), m_pOuter(pSlot)
    {
        m_pSlot = &properties;
    }
    // Runs on an early return and on a throw too, so m_pOwnerProperties is not left pointing at a
    // list that is gone.
    ~OwnerPropertiesScope() { m_pSlot = m_pOuter; }
    OwnerPropertiesScope(const OwnerPropertiesScope&) = delete;
    OwnerPropertiesScope& operator=(const OwnerPropertiesScope&) = delete;

private:
    const CVrxPAppointmentPropertyList*& m_pSlot;
    const CVrxPAppointmentPropertyList* m_pOuter;
};

COleDateTime DateProperty(const CVrxPAppointmentPropertyList& list, int nId)
{
    const auto* pProperty = dynamic_cast<const CVrxPAppointmentProperty*>(list.Get(nId));
    if (pProperty != nullptr)
        return pProperty->AsDate();
    COleDateTime missing;
    missing.SetStatus(COleDateTime::invalid);
    return missing;
}

} // namespace

CVrxPRecurrence::~CVrxPRecurrence()
{
    delete m_pRule;
    RemoveAllExceptions();
}

void CVrxPRecurrence::SetRule(CVrxPRecurrenceBaseRule* pRule)
{
    if (pRule == m_pRule)
        return;
    delete m_pRule;
    m_pRule = pRule;
}

void CVrxPRecurrence::RemoveAllExceptions()
{
    for (auto& entry : m_exceptions)
        delete entry.second;
    m_exceptions.clear();
}

const CVrxPRecurrenceExceptionRecord* CVrxPRecurrence::ExceptionAt(const COleDateTime& date) const
{
    // The key is the raw date value and must match exactly: a record stored for 45000.0 is found
    // by that midnight, but not by 45000.375, nine in the morning of the same day.
    const auto found = m_exceptions.find(date.m_dt);
    return found != m_exceptions.end() ? found->second : nullptr;
}

CVrxPAppointment* CVrxPRecurrence::OccurrenceAt(const COleDateTime& date) const
{
    if (m_pOwner == nullptr)
        return nullptr;
    const CVrxPRecurrenceExceptionRecord* pRecord = ExceptionAt(date);
    if (pRecord != nullptr && pRecord->bRemoved)
        return nullptr;
    CVrxPAppointment* pOccurrence = m_pOwnerProperties != nullptr
                                        ? CVrxPAppointment::CreateOccurrence(m_pOwner, date, *m_pOwnerProperties)
                                        : CVrxPAppointment::CreateOccurrence(m_pOwner, date);
    if (pOccurrence != nullptr && pRecord != nullptr)
        pOccurrence->SetProperties(pRecord->changes);
    return pOccurrence;
}

void CVrxPRecurrence::GenerateOccurrences(std::vector<CVrxPAppointment*>& result, const COleDateTime& from,
                                          const COleDateTime& to) const
{
    // Only the pointers are dropped, so the caller must have deleted or taken over any earlier
    // occurrences first.
    result.clear();
    CVrxPAppointmentPropertyList ownerProperties;
    if (m_pOwner != nullptr)
        m_pOwner->GetProperties(ownerProperties);
    const OwnerPropertiesScope scope(m_pOwnerProperties, ownerProperties);
    std::set<double> handled;
    for (const auto& entry : m_exceptions)
    {
        const CVrxPRecurrenceExceptionRecord& record = *entry.second;
        if (record.bRemoved)
            continue;
        // The recorded times decide here, not the pattern date: an occurrence moved from 2 May to
        // 20 May appears in a range around the 20th. For a range around the 2nd it is skipped, and
        // the ExceptionAt test in the loop below keeps its pattern date from bringing it back.
        const bool bStartIn = from <= record.dtStart && record.dtStart <= to;
        const bool bFinishIn = from <= record.dtFinish && record.dtFinish <= to;
        const bool bSpans = record.dtStart < from && record.dtFinish > to;
        if (!bStartIn && !bFinishIn && !bSpans)
            continue;
        if (CVrxPAppointment* pOccurrence = OccurrenceAt(COleDateTime(entry.first)))
            result.push_back(pOccurrence);
        handled.insert(entry.first);
    }
    if (m_pRule == nullptr || m_pOwner == nullptr)
        return;

    COleDateTime day = m_pRule->GetStart();
    if (!CVrxPPlannerView::IsSameDay(m_pOwner->GetStart(), m_pOwner->GetFinish()) && day < from)
    {
        // Occurrences that began on earlier days may still run into the
        // range: look back over every day the master's duration touches.
        const double duration = m_pOwner->GetDuration().GetTotalDays();
        // A duration of 2.5 days looks back 3, so for a range from the 10th the walk begins no
        // earlier than the 7th. A shorter one that crosses midnight, such as 22:00 to 02:00, still
        // needs one day; a value that is not finite gets one day as well.
        const double lookBack = std::isfinite(duration) && duration > 1 ? std::ceil(duration) : 1;
        const COleDateTime back = from - COleDateTimeSpan(lookBack);
        // FirstOccurrenceFrom returns the zero date for a date before the rule's start, so it is
        // asked only when back is later; otherwise the walk begins at the start itself.
        if (back > day)
            day = m_pRule->FirstOccurrenceFrom(back);
    }
    else if (day <= to && day <= from)
    {
        day = m_pRule->FirstOccurrenceFrom(from);
    }

    // The zero date has a valid status, so both tests are needed to see the end of the series.
    while (day.GetStatus() == COleDateTime::valid && !VrxPIsZeroDate(day) && day <= to)
    {
        if (handled.count(day.m_dt) == 0 && ExceptionAt(day) == nullptr)
        {
            if (CVrxPAppointment* pOccurrence = OccurrenceAt(day))
            {
                // An occurrence that ended when the range began, or before,
                // is not in it.
                if (pOccurrence->GetFinish() > from)
                    result.push_back(pOccurrence);
                else
                    delete pOccurrence;
            }
        }
        const COleDateTime next = m_pRule->NextOccurrence(day);
        // A rule must move forward: a next date that is zero, or not later than the present one,
        // ends the walk instead of looping forever.
        if (!(next > day))
            break;
        day = next;
    }
}

void CVrxPRecurrence::SetException(const COleDateTime& date, const CVrxPAppointmentPropertyList& properties,
                                   int bRemoved)
{
    if (m_pOwner == nullptr || m_pRule == nullptr)
        return;
    CVrxPAppointmentPropertyList master;
    m_pOwner->GetProperties(master);
    const auto found = m_exceptions.find(date.m_dt);
    CVrxPRecurrenceExceptionRecord* pRecord = found != m_exceptions.end() ? found->second : nullptr;

    CVrxPAppointmentPropertyList changes;
    COleDateTime start;
    COleDateTime finish;
    if (!bRemoved)
    {
        start = DateProperty(properties, idStart);
        finish = DateProperty(properties, idFinish);
        // Times count as changed when they differ from the pattern's: for 10 March with offsets of
        // 9 and 10 hours, 09:00 to 10:00 is unchanged and 09:30 to 10:00 is changed.
        bool bTimesChanged =
            start != date + m_pRule->GetStartOffset() || finish != date + m_pRule->GetFinishOffset();
        if (pRecord != nullptr)
        {
            // Once the record holds times they are always written again, so moving the occurrence
            // back to the pattern's hours replaces the old ones.
            bTimesChanged = bTimesChanged || pRecord->changes.Has(idStart) || pRecord->changes.Has(idFinish);
            for (POSITION pos = pRecord->changes.GetStartPosition(); pos != NULL;)
            {
                int nId = 0;
                CVrxPAppointmentBaseProperty* pChange = nullptr;
                pRecord->changes.GetNextProperty(pos, nId, pChange);
                if (nId == idStart || nId == idFinish || pChange == nullptr)
                    continue;
                // Laying the earlier changes over this copy of the master makes the comparison
                // below run against the occurrence as it now stands. If the master has value A and
                // the record B, setting A again counts as a difference and replaces B.
                if (CVrxPAppointmentBaseProperty* pMaster = master.Get(nId))
                    pMaster->CopyFrom(pChange);
            }
        }
        for (POSITION pos = master.GetStartPosition(); pos != NULL;)
        {
            int nId = 0;
            CVrxPAppointmentBaseProperty* pMaster = nullptr;
            master.GetNextProperty(pos, nId, pMaster);
            const bool bTime = nId == idStart || nId == idFinish;
            if (bTime && !bTimesChanged)
                continue;
            const CVrxPAppointmentBaseProperty* pNew = properties.Get(nId);
            if (pNew == nullptr || pMaster == nullptr)
                continue;
            if (bTime || pMaster->IsDifferent(pNew))
            {
                if (CVrxPAppointmentBaseProperty* pCopy = pNew->Clone())
                    changes.Add(nId, pCopy);
            }
        }
        if (changes.GetCount() == 0)
            return;
    }

    if (pRecord == nullptr)
    {
        pRecord = new CVrxPRecurrenceExceptionRecord;
        m_exceptions[date.m_dt] = pRecord;
    }
    if (bRemoved)
    {
        pRecord->bRemoved = bRemoved;
        // A removed record needs no changes, and its times are not read: GenerateOccurrences skips
        // it before looking at them.
        pRecord->changes.RemoveAll();
        return;
    }
    // Stored even when the times did not change, because GenerateOccurrences tests these two
    // fields against the range.
    pRecord->dtStart = start;
    pRecord->dtFinish = finish;
    for (POSITION pos = changes.GetStartPosition(); pos != NULL;)
    {
        int nId = 0;
        CVrxPAppointmentBaseProperty* pChange = nullptr;
        changes.GetNextProperty(pos, nId, pChange);
        if (CVrxPAppointmentBaseProperty* pPresent = pRecord->changes.Get(nId))
            pPresent->CopyFrom(pChange);
        else if (CVrxPAppointmentBaseProperty* pCopy = pChange->Clone())
            pRecord->changes.Add(nId, pCopy);
    }
}

void CVrxPRecurrence::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Loading must read in this same order. The property list is written only for a record
        // that is not removed, and the flag before it tells the reader which case it has.
        ar << static_cast<const CObject*>(m_pRule) << static_cast<int>(m_exceptions.size());
        for (const auto& entry : m_exceptions)
        {
            const CVrxPRecurrenceExceptionRecord& record = *entry.second;
            ar << COleDateTime(entry.first) << record.dtStart << record.dtFinish << record.bRemoved;
            if (!record.bRemoved)
                ar << static_cast<const CObject*>(&record.changes);
        }
        return;
    }
    RemoveAllExceptions();
    std::unique_ptr<CVrxPRecurrenceBaseRule> pLoaded(
        static_cast<CVrxPRecurrenceBaseRule*>(ar.ReadOwnedObject(RUNTIME_CLASS(CVrxPRecurrenceBaseRule))));
    if (pLoaded != nullptr)
    {
        SetRule(pLoaded->Clone());
        RemoveAllExceptions();
    }
    const int nCount = VrxPReadElementCount(ar);
    for (int i = 0; i < nCount; ++i)
    {
        COleDateTime date;
        auto pRecord = std::make_unique<CVrxPRecurrenceExceptionRecord>();
        ar >> date >> pRecord->dtStart >> pRecord->dtFinish >> pRecord->bRemoved;
        if (date.GetStatus() != COleDateTime::valid || m_exceptions.count(date.m_dt) != 0)
            AfxThrowArchiveException(CArchiveException::genericException);
        if (!pRecord->bRemoved)
        {
            std::unique_ptr<CVrxPAppointmentPropertyList> pChanges(static_cast<CVrxPAppointmentPropertyList*>(
                ar.ReadOwnedObject(RUNTIME_CLASS(CVrxPAppointmentPropertyList))));
            if (pChanges == nullptr)
                AfxThrowArchiveException(CArchiveException::genericException);
            pRecord->changes.CopyFrom(*pChanges);
        }
        m_exceptions[date.m_dt] = pRecord.release();
    }
}
