#include "toolbars/CVrxPBaseToolBar.h"

IMPLEMENT_DYNCREATE(CVrxPBaseToolBar, CVrxPControlBar)

BEGIN_MESSAGE_MAP(CVrxPBaseToolBar, CVrxPControlBar)
END_MESSAGE_MAP()

int CVrxPBaseToolBar::StretchBy(int nDelta)
{
    const int nApplied = CVrxPControlBar::StretchBy(nDelta);
    if (nApplied != 0)
        OnStretchApplied(nApplied);
    return nApplied;
}

// The buttons were laid out for the layout rectangle; a client area of
// another width shows them re-wrapped or cut, so it is painted now rather
// than when the stretch's other bars are done.
void CVrxPBaseToolBar::OnStretchApplied(int nDelta)
{
    CRect rectClient;
    GetClientRect(&rectClient);
    if (rectClient.Width() != GetSavedRect().Width())
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
