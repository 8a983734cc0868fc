#pragma once

#include "foundation/CVrxPGlobals.h"
#include "toolbars/CVrxPPopupMenuBar.h"

// Accessibility hears which item of a popup menu became current.
inline void RaiseMenuItemFocusEvent(const CVrxPPopupMenuBar& bar, int nIndex)
{
    VrxPGlobals().CallOptionalEntry4(EVENT_OBJECT_FOCUS, bar.GetSafeHwnd(), OBJID_CLIENT, nIndex);
}
