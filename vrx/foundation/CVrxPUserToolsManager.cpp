/*
 * Owns the user tools as an ordered list and gives each new one a command id between firstId and
 * lastId, by which a command finds its tool and launches it. Moving a tool changes its place in
 * the list but not its id. Deleting one also takes its buttons off the toolbars. The list is
 * stored in the registry under a profile, and a restored list is kept only after its ids have been
 * checked. The newest manager answers the static lookups.
 */
#include "foundation/CVrxPUserToolsManager.h"

#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/CVrxPStoredUserTools.h"
#include "foundation/CVrxPUserTool.h"
#include "foundation/VrxPBuildRegistryPath.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/VrxPSectionNames.h"
#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPToolBar.h"

#include <memory>
#include <vector>

namespace
{
CVrxPUserToolsManager* s_pUserToolsManager = nullptr;
} // namespace

CVrxPUserToolsManager::CVrxPUserToolsManager(UINT nToolsMenuCommand, UINT nFirstId, UINT nLastId,
                                             CRuntimeClass* pToolClass, UINT nArgumentsMenuId, UINT nDirectoryMenuId)
    : toolsMenuCommand(nToolsMenuCommand), firstId(nFirstId), lastId(nLastId),
      toolClass(pToolClass != nullptr ? pToolClass : RUNTIME_CLASS(CVrxPUserTool)), argumentsMenuId(nArgumentsMenuId),
      directoryMenuId(nDirectoryMenuId)
{
    s_pUserToolsManager = this;
    CVrxPCommandUsage::userToolsPlaceholder = nToolsMenuCommand;
}

CVrxPUserToolsManager::~CVrxPUserToolsManager()
{
    DeleteAllTools();
    // A manager created later may have taken over the pointer and the placeholder; only the
    // current one clears them.
    if (s_pUserToolsManager == this)
    {
        s_pUserToolsManager = nullptr;
        CVrxPCommandUsage::userToolsPlaceholder = 0;
    }
}

CVrxPUserToolsManager* CVrxPUserToolsManager::Instance()
{
    return s_pUserToolsManager;
}

void CVrxPUserToolsManager::DeleteAllTools()
{
    while (!m_tools.IsEmpty())
        delete m_tools.RemoveHead();
}

BOOL CVrxPUserToolsManager::IsToolCommandId(UINT nId) const
{
    return nId >= firstId && nId <= lastId;
}

CVrxPUserTool* CVrxPUserToolsManager::AppendTool()
{
    // The range test comes first because the subtraction is unsigned: 5 - 10 + 1 would wrap to a
    // huge count. A range of 100 to 109 holds 10 tools.
    if (lastId < firstId || static_cast<UINT>(m_tools.GetCount()) >= lastId - firstId + 1)
        return nullptr;
    // Gaps left by deleted tools are filled first: with 100, 101 and 103 taken, the new tool gets
    // 102. It still goes to the end of the list, so list order need not follow the ids.
    for (UINT nId = firstId; nId <= lastId; nId++)
    {
        if (LookupTool(nId) != nullptr)
            continue;
        CVrxPUserTool* pTool = dynamic_cast<CVrxPUserTool*>(toolClass->CreateObject());
        if (pTool == nullptr)
            return nullptr;
        pTool->commandId = nId;
        m_tools.AddTail(pTool);
        return pTool;
    }
    return nullptr;
}

BOOL CVrxPUserToolsManager::DeleteTool(CVrxPUserTool* pTool)
{
    // The search compares pointers, so a tool that is not in this list is neither read nor
    // deleted.
    POSITION pos = m_tools.Find(pTool);
    if (pos == NULL)
        return FALSE;
    // Read before the delete, since the buttons are found by this id afterwards.
    const UINT nCommand = pTool->commandId;
    m_tools.RemoveAt(pos);
    delete pTool;
    RemoveToolButtons(nCommand);
    return TRUE;
}

void CVrxPUserToolsManager::RemoveToolButtons(UINT nCommand)
{
    CObList& toolbars = VrxPAllToolBars();
    for (POSITION pos = toolbars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(toolbars.GetNext(pos));
        BOOL bRemoved = FALSE;
        // A bar can hold the command more than once, so the search goes on from the index just
        // handled. The removal stands left of the || so that it still runs after an earlier
        // success.
        for (int nIndex = pBar->IndexOfCommand(nCommand); nIndex >= 0; nIndex = pBar->IndexOfCommand(nCommand, nIndex))
            bRemoved = pBar->RemoveButtonAt(nIndex) || bRemoved;
        // One layout per changed bar, after its last removal.
        if (bRemoved)
            pBar->LayoutButtons();
    }
}

BOOL CVrxPUserToolsManager::ShiftToolUp(CVrxPUserTool* pTool)
{
    POSITION pos = m_tools.Find(pTool);
    if (pos == NULL || pos == m_tools.GetHeadPosition())
        return FALSE;
    // The neighbour is found before RemoveAt, which makes pos invalid. Moving C up in A, B, C
    // remembers B, takes C out and inserts it before B, giving A, C, B.
    POSITION posPrevious = pos;
    m_tools.GetPrev(posPrevious);
    m_tools.RemoveAt(pos);
    m_tools.InsertBefore(posPrevious, pTool);
    return TRUE;
}

BOOL CVrxPUserToolsManager::ShiftToolDown(CVrxPUserTool* pTool)
{
    POSITION pos = m_tools.Find(pTool);
    if (pos == NULL || pos == m_tools.GetTailPosition())
        return FALSE;
    // Mirrors ShiftToolUp: moving A down in A, B, C remembers B and puts A after it, giving B, A,
    // C.
    POSITION posNext = pos;
    m_tools.GetNext(posNext);
    m_tools.RemoveAt(pos);
    m_tools.InsertAfter(posNext, pTool);
    return TRUE;
}

CVrxPUserTool* CVrxPUserToolsManager::ToolForCommand(UINT nCommand)
{
    const CVrxPUserToolsManager* pTools = Instance();
    return pTools != nullptr && pTools->IsToolCommandId(nCommand) ? pTools->LookupTool(nCommand) : nullptr;
}

CVrxPUserTool* CVrxPUserToolsManager::LookupTool(UINT nId) const
{
    if (!IsToolCommandId(nId))
        return nullptr;
    POSITION pos = m_tools.GetHeadPosition();
    while (pos != NULL)
    {
        CVrxPUserTool* pTool = static_cast<CVrxPUserTool*>(m_tools.GetNext(pos));
        // The first match wins, so a second tool with the same id could not be reached.
        if (pTool->commandId == nId)
            return pTool;
    }
    return nullptr;
}

BOOL CVrxPUserToolsManager::LaunchTool(UINT nId) const
{
    CVrxPUserTool* pTool = LookupTool(nId);
    return pTool != nullptr && pTool->Launch();
}

BOOL CVrxPUserToolsManager::StoreState(LPCTSTR lpszProfile)
{
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
    std::vector<BYTE> bytes;
    // Each step runs only if the one before succeeded, so a list that cannot be turned into bytes
    // leaves the stored value untouched.
    return registry.MakeKey(VrxPBuildRegistryPath(VrxPSectionUserToolsManager, lpszProfile)) &&
           CVrxPStoredUserTools::Store(bytes, m_tools) &&
           registry.WriteBinary(VrxPValueTools, bytes.data(), static_cast<UINT>(bytes.size()));
}

BOOL CVrxPUserToolsManager::RestoreState(LPCTSTR lpszProfile)
{
    // The old tools go before anything is read, so pointers to them are invalid after this call
    // even when it fails.
    DeleteAllTools();
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
    if (!registry.OpenKey(VrxPBuildRegistryPath(VrxPSectionUserToolsManager, lpszProfile)) ||
        !registry.ReadObList(VrxPValueTools, m_tools, RUNTIME_CLASS(CVrxPUserTool)))
        return FALSE;
    if (CVrxPStoredUserTools::AreDistinctToolsOfRange(m_tools, firstId, lastId))
        return TRUE;
    // The loaded tools already belong to this list, so rejecting them means deleting them; one bad
    // id discards the whole set.
    DeleteAllTools();
    return FALSE;
}
