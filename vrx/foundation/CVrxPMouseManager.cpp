/*
 * Keeps the double-click command of each view id and moves these bindings to and from the
 * registry. The application registers its views by name and id, while commands and icons are
 * looked up by id in separate maps. Reading an archive and reading a registry value both go
 * through CVrxPStoredMouseBindings and end in Apply, so they treat entries alike. Instance answers
 * the manager constructed last, for as long as it lives.
 */
#include "foundation/CVrxPMouseManager.h"

#include "files/CArchive.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/CVrxPStoredMouseBindings.h"
#include "foundation/VrxPBuildRegistryPath.h"
#include "foundation/VrxPSectionNames.h"

#include <memory>
#include <vector>

IMPLEMENT_SERIAL(CVrxPMouseManager, CObject, 1)

namespace
{
CVrxPMouseManager* s_pMouseManager = nullptr;
} // namespace

CVrxPMouseManager::CVrxPMouseManager()
{
    s_pMouseManager = this;
}

CVrxPMouseManager::~CVrxPMouseManager()
{
    // An older manager destroyed after a newer one was made must not unregister the newer one.
    if (s_pMouseManager == this)
        s_pMouseManager = nullptr;
}

CVrxPMouseManager* CVrxPMouseManager::Instance()
{
    return s_pMouseManager;
}

BOOL CVrxPMouseManager::AddView(int nViewId, LPCTSTR lpszViewName, UINT nIconId)
{
    // The null test has to precede the dereference and the lookup. The id -1 is refused because
    // LookupViewId returns it for "not found".
    if (lpszViewName == nullptr || *lpszViewName == '\0' || nViewId == -1 || LookupViewId(lpszViewName) != -1)
        return FALSE;
    // The map is keyed by name, so a duplicate id can be found only by walking all entries.
    for (POSITION pos = m_viewIds.GetStartPosition(); pos != NULL;)
    {
        CString name;
        int nId;
        m_viewIds.GetNextAssoc(pos, name, nId);
        if (nId == nViewId)
            return FALSE;
    }
    m_viewIds[lpszViewName] = nViewId;
    // An icon of 0 is not stored, since IconIdForView answers 0 for a missing entry anyway.
    if (nIconId != 0)
        m_icons[nViewId] = nIconId;
    return TRUE;
}

int CVrxPMouseManager::LookupViewId(LPCTSTR lpszViewName) const
{
    int nViewId;
    return m_viewIds.Lookup(lpszViewName, nViewId) ? nViewId : -1;
}

void CVrxPMouseManager::ListViewNames(CStringList& names) const
{
    names.RemoveAll();
    POSITION pos = m_viewIds.GetStartPosition();
    while (pos != NULL)
    {
        CString name;
        int nViewId;
        m_viewIds.GetNextAssoc(pos, name, nViewId);
        names.AddTail(name);
    }
}

UINT CVrxPMouseManager::CommandForView(int nViewId) const
{
    UINT nCommand;
    return m_commands.Lookup(nViewId, nCommand) ? nCommand : 0;
}

UINT CVrxPMouseManager::IconIdForView(int nViewId) const
{
    UINT nIconId;
    return m_icons.Lookup(nViewId, nIconId) ? nIconId : 0;
}

void CVrxPMouseManager::SetDoubleClickCommand(int nViewId, UINT nCommand)
{
    // Storing 0 would look the same as no binding to CommandForView but would still be saved, so
    // the entry is removed.
    if (nCommand == 0)
        m_commands.RemoveKey(nViewId);
    else
        m_commands[nViewId] = nCommand;
}

void CVrxPMouseManager::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        std::vector<CVrxPStoredMouseBindings::Binding> bindings;
        POSITION pos = m_commands.GetStartPosition();
        while (pos != NULL)
        {
            int nViewId;
            UINT nCommand;
            m_commands.GetNextAssoc(pos, nViewId, nCommand);
            bindings.emplace_back(nViewId, nCommand);
        }
        CVrxPStoredMouseBindings::Store(ar, bindings);
        return;
    }
    // Cleared before the load, so an exception from Load cannot leave the old bindings in place.
    m_commands.RemoveAll();
    CVrxPStoredMouseBindings stored;
    stored.Load(ar);
    Apply(stored);
}

void CVrxPMouseManager::Apply(const CVrxPStoredMouseBindings& stored)
{
    // When a view id occurs twice the later entry wins, and a later command 0 removes the earlier
    // binding. Ids are not checked against the registered views, so bindings may be restored
    // before AddView is called.
    for (const CVrxPStoredMouseBindings::Binding& binding : stored.GetBindings())
        SetDoubleClickCommand(binding.first, binding.second);
}

// A damaged value leaves no binding: the old ones are gone, and none of the
// value's is taken.
BOOL CVrxPMouseManager::RestoreState(LPCTSTR lpszProfile)
{
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
    BYTE* pData = nullptr;
    UINT nSize = 0;
    if (!registry.OpenKey(VrxPBuildRegistryPath(VrxPSectionMouseManager, lpszProfile)) ||
        !registry.ReadBinary(VrxPValueMouse, pData, nSize))
        return FALSE;
    // Owns the array from ReadBinary, so that both returns below free it.
    std::unique_ptr<BYTE[]> data(pData);
    // Not cleared earlier, because a missing key or value must leave the current bindings alone.
    m_commands.RemoveAll();
    CVrxPStoredMouseBindings stored;
    if (!stored.Read(pData, nSize))
        return FALSE;
    Apply(stored);
    return TRUE;
}

BOOL CVrxPMouseManager::StoreState(LPCTSTR lpszProfile)
{
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
    return registry.MakeKey(VrxPBuildRegistryPath(VrxPSectionMouseManager, lpszProfile)) &&
           registry.WriteArchived(VrxPValueMouse, *this);
}
