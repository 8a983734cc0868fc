#pragma once

// What a calendar bar appends to its toolbar record: int32 notify flag, then
// int32 command id. No window is touched, so the record also builds
// natively. The bar's style is not stored.

#include "core/Platform.h"

class CArchive;

class CVrxPStoredCalendarBar
{
public:
    // Reading a short record throws the archive's exception and leaves the
    // fields as they were.
    void Serialize(CArchive& ar);

    BOOL notify = TRUE;
    UINT commandId = 0;
};
