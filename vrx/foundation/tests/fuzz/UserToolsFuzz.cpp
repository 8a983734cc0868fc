// A stored "Tools" value read back as the manager reads it. Input: the first
// tool id (16 bits) and the number of ids of the range (8 bits), then the
// value. A list read holds distinct tool objects; one whose tools have
// distinct ids of the range comes back the same when written again and
// read; a refused value leaves nothing behind (the leak check sees any
// object that stays).
#include "FuzzValues.h"
#include "UserToolStandIn.h"

#include "foundation/CVrxPArchivedValue.h"
#include "foundation/CVrxPStoredUserTools.h"

#include <cstdlib>
#include <set>

namespace
{
struct ToolFields
{
    CString name, command, arguments, initialDirectory;
    UINT commandId;

    bool operator==(const ToolFields& other) const
    {
        return name == other.name && command == other.command && arguments == other.arguments &&
               initialDirectory == other.initialDirectory && commandId == other.commandId;
    }
};

std::vector<ToolFields> FieldsOf(const CObList& tools)
{
    std::vector<ToolFields> fields;
    for (POSITION pos = tools.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPUserTool* pTool = static_cast<const CVrxPUserTool*>(tools.GetNext(pos));
        fields.push_back({pTool->name, pTool->GetCommand(), pTool->arguments, pTool->initialDirectory, pTool->commandId});
    }
    return fields;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzValues input(data, size);
    const UINT nFirstId = static_cast<UINT>(input.Byte() | input.Byte() << 8);
    const UINT nLastId = nFirstId + input.Byte();
    const std::vector<uint8_t> value = input.Rest();

    CObList tools;
    if (!CVrxPArchivedValue::LoadObList(value.data(), static_cast<UINT>(value.size()), tools, RUNTIME_CLASS(CVrxPUserTool)))
    {
        if (!tools.IsEmpty())
            std::abort();
        return 0;
    }
    std::set<const CObject*> objects;
    for (POSITION pos = tools.GetHeadPosition(); pos != NULL;)
    {
        const CObject* pObject = tools.GetNext(pos);
        if (!pObject->IsKindOf(RUNTIME_CLASS(CVrxPUserTool)) || !objects.insert(pObject).second)
            std::abort();
    }
    if (CVrxPStoredUserTools::AreDistinctToolsOfRange(tools, nFirstId, nLastId))
    {
        std::vector<BYTE> again;
        CObList reread;
        if (!CVrxPStoredUserTools::Store(again, tools) ||
            !CVrxPArchivedValue::LoadObList(again.data(), static_cast<UINT>(again.size()), reread,
                                            RUNTIME_CLASS(CVrxPUserTool)) ||
            !(FieldsOf(reread) == FieldsOf(tools)))
            std::abort();
        while (!reread.IsEmpty())
            delete reread.RemoveHead();
    }
    while (!tools.IsEmpty())
        delete tools.RemoveHead();
    return 0;
}
