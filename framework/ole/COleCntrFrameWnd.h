#pragma once

// The container's frame window as the server sees it while it is active in
// place: an object over the container's window (subclassed, never
// destroyed by it) that is the parent of the server's bars. Of the
// container's messages it sees only the size changes, which a derived frame
// may follow; here they stay the container's own, as everything else does
// (a container tells the active object itself when its frame changed
// size). Its layout is the server document's border negotiation. When it
// goes, the windows the server added to the container's window go with it;
// the container's own stay, and the window has its own procedure back.

#include "frames/CFrameWnd.h"

#include <vector>

class COleIPFrameWnd;

class FRAMEWORK_API COleCntrFrameWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(COleCntrFrameWnd)
public:
    explicit COleCntrFrameWnd(COleIPFrameWnd* pInPlaceFrame);
    // The server's windows go; the container's window is let go.
    ~COleCntrFrameWnd() override;

    // The windows the container's window has now are the container's.
    BOOL AttachContainerWindow(HWND hWnd);
    // The container's window as it was, its own procedure back.
    HWND DetachContainerWindow();
    // The windows added since the attachment are destroyed.
    void DestroyServerWindows();

    COleIPFrameWnd* GetInPlaceFrame() const { return m_pInPlaceFrame; }

    // The server's bars are laid out in the window's client area; the
    // answer is the room they take along each edge.
    virtual CRect LayoutServerBars();
    // The server document renegotiates the border space.
    void RecalcLayout(BOOL bNotify = TRUE) override;

protected:
    // WM_SIZE and WM_SIZING reach the message map; the rest goes to the
    // container's procedure only.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
    // The container's own handling only: no second negotiation.
    afx_msg void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

    COleIPFrameWnd* m_pInPlaceFrame;

private:
    std::vector<HWND> m_containerWindows;
};
