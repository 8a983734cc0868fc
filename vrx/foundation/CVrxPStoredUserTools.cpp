/*
 * Archives a list of tools and checks a list for use as tools. The check walks the list once,
 * collecting ids in a set, and ends at the first element that fails; an empty list passes.
 */
#include "foundation/CVrxPStoredUserTools.h"

#include "foundation/CVrxPArchivedValue.h"
#include "foundation/CVrxPUserToolRecord.h"

#include <set>

BOOL CVrxPStoredUserTools::Store(std::vector<BYTE>& bytes, CObList& tools)
{
    return CVrxPArchivedValue::Store(bytes, CVrxPArchivedValue::growBytes, [&tools](CArchive& ar) { tools.Serialize(ar); });
}

BOOL CVrxPStoredUserTools::AreDistinctToolsOfRange(const CObList& tools, UINT nFirstId, UINT nLastId)
{
    std::set<UINT> ids;
    for (POSITION pos = tools.GetHeadPosition(); pos != NULL;)
    {
        // A null element or an object of another class gives null here and fails the whole list.
        const CVrxPUserToolRecord* pTool = dynamic_cast<const CVrxPUserToolRecord*>(tools.GetNext(pos));
        if (pTool == nullptr || pTool->commandId < nFirstId || pTool->commandId > nLastId ||
            !ids.insert(pTool->commandId).second)
            return FALSE;
    }
    return TRUE;
}
