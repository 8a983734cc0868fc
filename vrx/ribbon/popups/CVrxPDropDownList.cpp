#include "ribbon/popups/CVrxPDropDownList.h"

IMPLEMENT_DYNAMIC(CVrxPDropDownList, CVrxPPopupMenu)

CVrxPDropDownList::CVrxPDropDownList()
{
    listMode = TRUE;
}

CVrxPDropDownList::~CVrxPDropDownList() = default;
