#include "docking/CVrxPStatusBar.h"

IMPLEMENT_DYNAMIC(CVrxPStatusBar, CVrxPControlBar)

int CVrxPStatusBar::GetExtendedArea(RECT* pRect) const
{
    if (pRect != nullptr)
        ::SetRectEmpty(pRect);
    return 0;
}
