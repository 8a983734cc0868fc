#pragma once

// One page of a tasks pane: its name (the page menu's item, the caption of
// a pane showing a single page) and the pane that owns it.

#include "core/CObject.h"
#include "strings/CString.h"

class CVrxPTasksPane;

class CTasksPanePageItem : public CObject
{
public:
    CTasksPanePageItem(LPCTSTR lpszName, CVrxPTasksPane* pPane) : name(lpszName != nullptr ? lpszName : ""), pane(pPane)
    {
    }

    CString name;
    CVrxPTasksPane* pane;
};
