#pragma once

// The user tools as the manager keeps them ("Tools"): the framework's archive
// of an object list of tools, each written with its class, read back as any
// stored object list is (CVrxPArchivedValue::LoadObList, asking for the tool
// class); a list read is the manager's only when its tools are distinct, each
// with a command id of the tools' range.

#include "collections/CObList.h"

#include <vector>

class CVrxPStoredUserTools
{
public:
    static BOOL Store(std::vector<BYTE>& bytes, CObList& tools);
    // Every element is a tool (a CVrxPUserToolRecord) with an id in
    // nFirstId..nLastId that no other element has.
    static BOOL AreDistinctToolsOfRange(const CObList& tools, UINT nFirstId, UINT nLastId);
};
