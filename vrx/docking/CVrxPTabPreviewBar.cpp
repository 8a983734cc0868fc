/*
 * Creates the drag tracker's placeholder pane with no size and leaves its background unpainted.
 */
#include "docking/CVrxPTabPreviewBar.h"

#include "docking/CVrxPDragTracker.h"

BEGIN_MESSAGE_MAP(CVrxPTabPreviewBar, CVrxPDockingControlBar)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CVrxPTabPreviewBar::CreateIn(CWnd* pFrame)
{
    const DWORD dwTabbedStyle = 32;
    const DWORD dwPaneFlags = flagFloat | flagAutoHide | flagDockable | flagClose;
    // Without WS_VISIBLE in the style the new window starts out hidden.
    return Create("", pFrame, CSize(0, 0), FALSE, static_cast<UINT>(CVrxPDragTracker::tabPreviewBarId), WS_CHILD,
                  dwTabbedStyle, dwPaneFlags);
}

BOOL CVrxPTabPreviewBar::OnEraseBkgnd(CDC*)
{
    return FALSE;
}
