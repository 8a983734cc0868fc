#pragma once

// The container's frame window while a library in-place frame is active:
// the server's bars on it are the library's, laid out by its bar manager
// along the window's edges, and the room they take is negotiated with the
// container. When it goes, the floating frames go with the server's other
// windows.

#include "docking/CVrxPFrameBarManager.h"
#include "docking/mdi/CVrxPFrameSlots.h"
#include "ole/COleCntrFrameWnd.h"

class CVrxPOleCntrFrameWnd : public COleCntrFrameWnd, public CVrxPDockingFrameSlots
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
    void ArrangeDockedBars(HDWP hdwp) override;
    // Idle update of every bar and of the floating frames.
    void UpdateBarsOnIdle();

    // The bar leaves the bar manager's list, or docks; the border is
    // negotiated again either way.
    BOOL UnregisterBar(CWnd* pBar, BOOL bDestroy = FALSE, BOOL bRelayout = FALSE, BOOL bFromAutoHideList = FALSE,
                       CWnd* pReplacement = nullptr);
    void PlaceBarDocked(CVrxPBaseControlBar* pBar, UINT nDockBarId = 0, const CRect* pRect = nullptr);

    CVrxPFrameBarManager& GetBarManager() { return m_barManager; }

protected:
    // The container resized its window: the bars follow.
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSizing(UINT nSide, LPRECT lpRect);

    DECLARE_MESSAGE_MAP()

private:
    CVrxPFrameBarManager m_barManager;
};
