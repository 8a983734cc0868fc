/*
 * Holds what recurrence rules have in common and the walk along a series. FirstOccurrenceFrom
 * steps from the start with the virtual NextOccurrence until it reaches the asked date, and a rule
 * class overrides NextOccurrence to supply its pattern and limits. A class's own int fields reach
 * the property list, the archive, Clone and IsEqual through ClassFields, so a field left out of it
 * is neither saved, copied nor compared. The zero date means that a series has ended.
 */
#include "CVrxPRecurrenceBaseRule.h"

#include "CVrxPAppointmentProperty.h"
#include "CVrxPAppointmentPropertyList.h"
#include "CVrxPPlannerView.h"
#include "VrxPPlannerDates.h"

#include "core/CException.h"
#include "files/CArchive.h"

IMPLEMENT_SERIAL(CVrxPRecurrenceBaseRule, CObject, 2 | VERSIONABLE_SCHEMA)

namespace {

const int defaultLimitCount = 10;

const CVrxPAppointmentProperty* ValueOf(const CVrxPAppointmentPropertyList& list, int nId)
{
    const CVrxPAppointmentBaseProperty* pProperty = list.Get(nId);
    return pProperty != nullptr && pProperty->IsKindOf(RUNTIME_CLASS(CVrxPAppointmentProperty))
               ? static_cast<const CVrxPAppointmentProperty*>(pProperty)
               : nullptr;
}

} // namespace

namespace VrxPRecurrenceDates
{

COleDateTime Zero()
{
    return COleDateTime();
}

int MondayBasedWeekday(const COleDateTime& date)
{
    const int nWeekday = date.GetDayOfWeek();
    // GetDayOfWeek counts from 1 for Sunday, so Sunday gives (1 + 5) % 7 + 1 = 7 and Monday gives
    // (2 + 5) % 7 + 1 = 1.
    return nWeekday < 0 ? -1 : (nWeekday + 5) % 7 + 1;
}

COleDateTime MondayOf(const COleDateTime& date)
{
    return CVrxPPlannerView::WeekStartOf(date, 2);
}

long DaysBetween(const COleDateTime& a, const COleDateTime& b)
{
    const double days = (b - a).GetTotalDays();
    // The half second absorbs rounding in the date values: a difference of 2.999999 days becomes 3
    // instead of being cut to 2, and a negative one is treated alike.
    return static_cast<long>(days >= 0 ? days + 0.5 / 86400 : days - 0.5 / 86400);
}

COleDateTime AddDays(const COleDateTime& date, long long nDays)
{
    return date + COleDateTimeSpan(static_cast<double>(nDays));
}

COleDateTime DateOf(long nYear, long nMonth, long nDay)
{
    // Day 31 passes here for every month; a date such as 31 April is left to the COleDateTime
    // constructor to reject.
    if (nYear < 0 || nYear > 9999 || nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > 31)
    {
        COleDateTime invalid;
        invalid.SetStatus(COleDateTime::invalid);
        return invalid;
    }
    return COleDateTime(static_cast<int>(nYear), static_cast<int>(nMonth), static_cast<int>(nDay), 0, 0, 0);
}

} // namespace VrxPRecurrenceDates

using namespace VrxPRecurrenceDates;

CVrxPRecurrenceBaseRule::CVrxPRecurrenceBaseRule()
    : m_nLimitType(limitNone), m_nLimitCount(defaultLimitCount), m_nRuleId(0)
{
}

void CVrxPRecurrenceBaseRule::GetProperties(CVrxPAppointmentPropertyList& list) const
{
    list.RemoveAll();
    list.Add(idStart, new CVrxPAppointmentProperty(m_dtStart));
    list.Add(idStartOffset, new CVrxPAppointmentProperty(m_spanStartOffset));
    list.Add(idFinishOffset, new CVrxPAppointmentProperty(m_spanFinishOffset));
    list.Add(idLimitType, new CVrxPAppointmentProperty(m_nLimitType));
    list.Add(idLimitCount, new CVrxPAppointmentProperty(m_nLimitCount));
    list.Add(idLimitDate, new CVrxPAppointmentProperty(m_dtLimit));
    // The fields are only read here.
    const std::vector<int*> fields = const_cast<CVrxPRecurrenceBaseRule*>(this)->ClassFields();
    for (size_t i = 0; i < fields.size(); ++i)
        list.Add(idFirstClassProperty + static_cast<int>(i), new CVrxPAppointmentProperty(*fields[i]));
}

// A property that is missing or of another class leaves its member as it was, so a partial list
// changes only what it holds.
void CVrxPRecurrenceBaseRule::SetProperties(const CVrxPAppointmentPropertyList& list)
{
    if (const CVrxPAppointmentProperty* p = ValueOf(list, idStart))
        m_dtStart = p->AsDate();
    if (const CVrxPAppointmentProperty* p = ValueOf(list, idStartOffset))
        m_spanStartOffset = p->AsSpan();
    if (const CVrxPAppointmentProperty* p = ValueOf(list, idFinishOffset))
        m_spanFinishOffset = p->AsSpan();
    if (const CVrxPAppointmentProperty* p = ValueOf(list, idLimitType))
        m_nLimitType = p->AsInt();
    if (const CVrxPAppointmentProperty* p = ValueOf(list, idLimitCount))
        m_nLimitCount = p->AsInt();
    if (const CVrxPAppointmentProperty* p = ValueOf(list, idLimitDate))
        m_dtLimit = p->AsDate();
    const std::vector<int*> fields = ClassFields();
    for (size_t i = 0; i < fields.size(); ++i)
    {
        if (const CVrxPAppointmentProperty* p = ValueOf(list, idFirstClassProperty + static_cast<int>(i)))
            SetClassField(fields[i], p->AsInt());
    }
}

void CVrxPRecurrenceBaseRule::CorrectStart()
{
}

COleDateTime CVrxPRecurrenceBaseRule::FirstOccurrenceFrom(const COleDateTime& date) const
{
    if (m_dtStart > date)
        return Zero();
    COleDateTime day = m_dtStart;
    // With a start on the 1st and a step of 3 days, asking for the 5th goes 1, 4, 7 and returns
    // the 7th. The walk takes longer the further the date lies from the start, and NextOccurrence
    // must either move forward or return the zero date for it to end.
    while (day.GetStatus() == COleDateTime::valid && !VrxPIsZeroDate(day) && day < date)
        day = NextOccurrence(day);
    return day;
}

COleDateTime CVrxPRecurrenceBaseRule::NextOccurrence(const COleDateTime&) const
{
    return Zero();
}

COleDateTime CVrxPRecurrenceBaseRule::ReservedDateQuery(const COleDateTime&) const
{
    return Zero();
}

bool CVrxPRecurrenceBaseRule::IsEqual(const CVrxPRecurrenceBaseRule* pRule) const
{
    // The rule id is not in the property list, so it is compared here and copied separately in
    // Clone.
    if (pRule == nullptr || pRule->m_nRuleId != m_nRuleId)
        return false;
    CVrxPAppointmentPropertyList mine;
    CVrxPAppointmentPropertyList theirs;
    GetProperties(mine);
    pRule->GetProperties(theirs);
    return mine.IsEqual(theirs);
}

void CVrxPRecurrenceBaseRule::SetStart(const COleDateTime& date)
{
    m_dtStart = DateOf(date.GetYear(), date.GetMonth(), date.GetDay());
}

void CVrxPRecurrenceBaseRule::SetOffsets(const COleDateTimeSpan& startOffset, const COleDateTimeSpan& finishOffset)
{
    m_spanStartOffset = startOffset;
    m_spanFinishOffset = finishOffset;
}

COleDateTime CVrxPRecurrenceBaseRule::LimitedByDate(const COleDateTime& date) const
{
    // The limit date itself still belongs to the series; only later dates become zero. The count
    // limit is not checked here, so a rule class applies it in its own NextOccurrence.
    return m_nLimitType == limitDate && date > m_dtLimit ? Zero() : date;
}

CVrxPRecurrenceBaseRule* CVrxPRecurrenceBaseRule::Clone() const
{
    // GetRuntimeClass is virtual, so a daily rule yields a daily rule even through a base pointer.
    // The caller owns the result.
    CObject* pObject = GetRuntimeClass()->CreateObject();
    if (pObject == nullptr)
        return nullptr;
    auto* pClone = static_cast<CVrxPRecurrenceBaseRule*>(pObject);
    CVrxPAppointmentPropertyList properties;
    GetProperties(properties);
    pClone->SetProperties(properties);
    pClone->m_nRuleId = m_nRuleId;
    return pClone;
}

void CVrxPRecurrenceBaseRule::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_dtStart << m_spanStartOffset << m_spanFinishOffset << m_nLimitType << m_dtLimit << m_nLimitCount
           << m_nRuleId;
        for (const int* pField : ClassFields())
            ar << *pField;
        return;
    }
    const UINT nSchema = ar.GetObjectSchema();
    ar >> m_dtStart >> m_spanStartOffset >> m_spanFinishOffset >> m_nLimitType >> m_dtLimit >> m_nLimitCount;
    if (m_nLimitType < limitNone || m_nLimitType > limitDate)
        AfxThrowArchiveException(CArchiveException::genericException);
    // Read directly rather than as an object, the rule is of the present schema.
    if (nSchema >= 2)
        ar >> m_nRuleId;
    // Schema 1 has no rule id, so the member keeps the 0 of a new rule and the class's own id
    // replaces it.
    if (m_nRuleId == 0)
        m_nRuleId = DefaultRuleId();
    for (int* pField : ClassFields())
    {
        int nValue = 0;
        ar >> nValue;
        SetClassField(pField, nValue);
    }
    if (!AcceptsLoadedFields())
        AfxThrowArchiveException(CArchiveException::genericException);
}
