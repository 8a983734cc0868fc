/*
 * Keeps properties in a map ordered by id and owns them: they are deleted by RemoveAll, which the
 * destructor, CopyFrom and loading also use. Copies are deep, made through each property's Clone,
 * so two lists never share an object through CopyFrom. Loading checks each property against the
 * kind its id calls for before Add takes it over.
 */
#include "CVrxPAppointmentPropertyList.h"

#include "CVrxPAppointmentProperty.h"
#include "CVrxPAppointmentPropertyImages.h"
#include "VrxPPlannerArchive.h"

#include "core/CException.h"
#include "files/CArchive.h"

#include <memory>

IMPLEMENT_SERIAL(CVrxPAppointmentPropertyList, CObject, 1 | VERSIONABLE_SCHEMA)

namespace {

// The value kind each known id carries; VT_EMPTY for the images property,
// VT_NULL for ids the planner does not define.
VARTYPE ExpectedType(int nId)
{
    switch (nId)
    {
    case 0: case 1: case 100: case 105: return VT_DATE;
    case 101: case 102: return VT_R8;
    case 2: return VT_BSTR;
    case 7: return VT_BOOL;
    case 6: return VT_EMPTY;
    case 3: case 4: case 5: case 103: case 104:
    case 106: case 107: case 108: case 109: case 110: case 111: return VT_I4;
    default: return VT_NULL;
    }
}

bool FitsId(int nId, const CVrxPAppointmentBaseProperty* pProperty)
{
    // Ids outside the table pass with a property of any kind. For a known one, id 2 must hold a
    // VT_BSTR, so a VT_I4 value under it is refused.
    const VARTYPE vt = ExpectedType(nId);
    if (vt == VT_NULL)
        return true;
    if (vt == VT_EMPTY)
        return pProperty->IsKindOf(RUNTIME_CLASS(CVrxPAppointmentPropertyImages));
    // The class test must come first, as it makes the cast valid.
    return pProperty->IsKindOf(RUNTIME_CLASS(CVrxPAppointmentProperty)) &&
           static_cast<const CVrxPAppointmentProperty*>(pProperty)->GetValue().vt == vt;
}

// A position is the address of the entry it gives next.
POSITION PositionOf(const std::pair<const int, CVrxPAppointmentBaseProperty*>& entry)
{
    // Map nodes stay where they are when other entries come or go, so a position holds until its
    // own entry is removed.
    return reinterpret_cast<POSITION>(const_cast<std::pair<const int, CVrxPAppointmentBaseProperty*>*>(&entry));
}

} // namespace

CVrxPAppointmentPropertyList::~CVrxPAppointmentPropertyList()
{
    RemoveAll();
}

bool CVrxPAppointmentPropertyList::Add(int nId, CVrxPAppointmentBaseProperty* pProperty)
{
    if (pProperty == nullptr)
        return false;
    // When the id is taken, emplace leaves the existing property in place and nothing changes
    // owner.
    return m_properties.emplace(nId, pProperty).second;
}

CVrxPAppointmentBaseProperty*& CVrxPAppointmentPropertyList::At(int nId)
{
    // Assigning through this reference does not delete the property that was in the slot; whoever
    // replaces one must free it.
    return m_properties[nId];
}

CVrxPAppointmentBaseProperty* CVrxPAppointmentPropertyList::Get(int nId) const
{
    const auto found = m_properties.find(nId);
    return found != m_properties.end() ? found->second : nullptr;
}

bool CVrxPAppointmentPropertyList::Has(int nId) const
{
    return m_properties.count(nId) != 0;
}

void CVrxPAppointmentPropertyList::RemoveAll()
{
    for (auto& entry : m_properties)
        delete entry.second;
    m_properties.clear();
}

POSITION CVrxPAppointmentPropertyList::GetStartPosition() const
{
    return m_properties.empty() ? NULL : PositionOf(*m_properties.begin());
}

void CVrxPAppointmentPropertyList::GetNextProperty(POSITION& rPosition, int& rId,
                                                   CVrxPAppointmentBaseProperty*& rProperty) const
{
    // The position is only compared with entry addresses, never dereferenced, so a stale one
    // cannot be followed. The price is a scan from the start at each step.
    auto it = m_properties.begin();
    while (it != m_properties.end() && PositionOf(*it) != rPosition)
        ++it;
    if (rPosition == NULL || it == m_properties.end())
        AfxThrowInvalidArgException();
    rId = it->first;
    rProperty = it->second;
    ++it;
    rPosition = it != m_properties.end() ? PositionOf(*it) : NULL;
}

void CVrxPAppointmentPropertyList::CopyFrom(const CVrxPAppointmentPropertyList& list)
{
    // Without this test RemoveAll would delete the very properties about to be copied.
    if (&list == this)
        return;
    RemoveAll();
    for (const auto& entry : list.m_properties)
    {
        if (entry.second == nullptr)
            continue;
        CVrxPAppointmentBaseProperty* pCopy = entry.second->Clone();
        if (pCopy != nullptr)
            m_properties.emplace(entry.first, pCopy);
    }
}

bool CVrxPAppointmentPropertyList::IsEqual(const CVrxPAppointmentPropertyList& list) const
{
    if (GetCount() != list.GetCount())
        return false;
    for (const auto& entry : m_properties)
    {
        if (entry.second == nullptr)
            continue;
        const CVrxPAppointmentBaseProperty* pOther = list.Get(entry.first);
        if (pOther == nullptr || entry.second->IsDifferent(pOther))
            return false;
    }
    return true;
}

void CVrxPAppointmentPropertyList::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Empty slots are not written, so they must not be counted either, or the loader would
        // read past the last entry.
        int nCount = 0;
        for (const auto& entry : m_properties)
            nCount += entry.second != nullptr ? 1 : 0;
        ar << nCount;
        for (const auto& entry : m_properties)
        {
            if (entry.second != nullptr)
                ar << entry.first << static_cast<const CObject*>(entry.second);
        }
        return;
    }
    // The old contents go before anything is read, so they are lost even if loading then throws.
    RemoveAll();
    const int nCount = VrxPReadElementCount(ar);
    for (int i = 0; i < nCount; ++i)
    {
        int nId = 0;
        ar >> nId;
        std::unique_ptr<CVrxPAppointmentBaseProperty> pProperty(
            static_cast<CVrxPAppointmentBaseProperty*>(ar.ReadOwnedObject(RUNTIME_CLASS(CVrxPAppointmentBaseProperty))));
        // Add also refuses an id that occurs twice in the archive. Until it succeeds the
        // unique_ptr owns the property and frees it when the throw unwinds; afterwards release
        // leaves it to the list alone.
        if (pProperty == nullptr || !FitsId(nId, pProperty.get()) || !Add(nId, pProperty.get()))
            AfxThrowArchiveException(CArchiveException::genericException);
        pProperty.release();
    }
}
