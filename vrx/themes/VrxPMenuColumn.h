#pragma once

// A popup menu in its plain column mode shows two image columns side by
// side, so the looks paint the image column twice as wide for it.

#include "toolbars/CVrxPPopupMenu.h"

inline BOOL HasDoubleImageColumn(CWnd* pBar)
{
    CWnd* pParent = pBar != nullptr && pBar->GetSafeHwnd() != NULL ? pBar->GetParent() : nullptr;
    const CVrxPPopupMenu* pMenu = dynamic_cast<CVrxPPopupMenu*>(pParent);
    return pMenu != nullptr && pMenu->menuMode == 0;
}
