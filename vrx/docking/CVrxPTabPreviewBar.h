#pragma once

// The empty pane a drag tracker shows as a temporary tab in a tabbed
// pane's tab window while a drop there would join it. It never erases its
// background: it is never shown as itself.

#include "docking/CVrxPDockingControlBar.h"

class CVrxPTabPreviewBar : public CVrxPDockingControlBar
{
public:
    // A hidden child of the frame, with the tracker's id; no bar list
    // knows it.
    BOOL CreateIn(CWnd* pFrame);

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()
};
