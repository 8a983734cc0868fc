#pragma once

// The container's frame window while a library in-place frame is active:
// the server's bars on it are the library's, laid out by its bar manager
// along the window's edges, and the room they take is negotiated with the
// container. When it goes, the floating frames go with the server's other
// windows.

#include "docking/CVrxPFrameBarManager.h"
#include "ole/COleCntrFrameWnd.h"

class CVrxPOleCntrFrameWnd : public COleCntrFrameWnd
{
    DECLARE_DYNAMIC(CVrxPOleCntrFrameWnd)
public:
    explicit CVrxPOleCntrFrameWnd(COleIPFrameWnd* pInPlaceFrame);
    ~CVrxPOleCntrFrameWnd() override;

    // Once attached to the container's window: the bar manager's frame.
    void OnContainerWindowAttached();

    CRect LayoutServerBars() override;
    // The renegotiation (with the bar manager's layout), then the in-place
    // frame's layout.
    void RecalcLayout(BOOL bNotify = TRUE) override;
    // The server document renegotiates the border space.
    virtual void ArrangeDockedBars(HDWP hdwp);
    // Idle update of every bar and of the floating frames.
    void UpdateBarsOnIdle();

    CVrxPFrameBarManager& GetBarManager() { return m_barManager; }

private:
    CVrxPFrameBarManager m_barManager;
};
