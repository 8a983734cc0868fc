#pragma once

// A popup menu in its plain column mode shows two image columns side by
// side, so the looks paint the image column twice as wide for it. A menu's
// separator starts after the image column and runs to the menu's edge.

#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"

inline BOOL HasDoubleImageColumn(CWnd* pBar)
{
    CWnd* pParent = pBar != nullptr && pBar->GetSafeHwnd() != NULL ? pBar->GetParent() : nullptr;
    const CVrxPPopupMenu* pMenu = dynamic_cast<CVrxPPopupMenu*>(pParent);
    return pMenu != nullptr && pMenu->menuMode == 0;
}

// The separator's rectangle as the menu's layout gave it, fitted to the
// menu: after the image column (from the menu's left when there is none),
// and to the client edge when it stops less than 50 pixels short of it.
inline void FitSeparatorToMenu(CVrxPPopupMenuBar* pBar, CRect& rect, int nTextMargin, int nImageWidth)
{
    const int nGiven = rect.left;
    rect.left = nGiven + nImageWidth + nTextMargin + 1;
    if (pBar->GetSafeHwnd() != NULL)
    {
        CRect client;
        pBar->GetClientRect(&client);
        if (client.right - rect.right < 50)
            rect.right = client.right;
    }
    if (pBar->noImageColumn)
        rect.left = 0;
    if (HasDoubleImageColumn(pBar))
        rect.left = nGiven + 3 * nTextMargin + 2 * nImageWidth + 2;
}
