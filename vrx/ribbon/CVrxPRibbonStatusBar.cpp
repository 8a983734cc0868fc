#include "ribbon/CVrxPRibbonStatusBar.h"

IMPLEMENT_DYNAMIC(CVrxPRibbonStatusBar, CVrxPRibbonBar)

// The bar holds no panes of its own, so none is extended.
int CVrxPRibbonStatusBar::GetExtendedArea(RECT* pRect) const
{
    ::SetRectEmpty(pRect);
    return FALSE;
}
