#pragma once

// A list of commands under a name, that an application offers on the
// customise page before the ribbon's own categories.

#include "collections/CList.h"
#include "core/CObject.h"
#include "strings/CString.h"

class CVrxPRibbonCustomCategory : public CObject
{
    DECLARE_DYNAMIC(CVrxPRibbonCustomCategory)
public:
    explicit CVrxPRibbonCustomCategory(LPCTSTR lpszName = _T("")) : name(lpszName) {}

    CString name;
    CList<UINT, UINT> ids;
};
