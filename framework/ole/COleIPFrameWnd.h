#pragma once

// The frame a server shows in place: a child of the container's site
// window, around the server document's view. While it is active it stands
// for the container's frame window through a container-frame object, on
// which the server's bars are made (OnCreateControlBars). The frame is
// told of its activation with WM_ACTIVATE, as a child window never gets one
// from the system.

#include "frames/CFrameWnd.h"

#include <ole2.h>

class COleCntrFrameWnd;
class COleServerDoc;

class FRAMEWORK_API COleIPFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(COleIPFrameWnd)
public:
    COleIPFrameWnd();
    ~COleIPFrameWnd() override;

    // The container's frame window while the frame is active; the object
    // may be replaced by OnCreateControlBars (SetContainerFrame).
    COleCntrFrameWnd* GetContainerFrame() const { return m_pMainFrame; }
    // The container's interface for its frame window (not added to).
    IOleInPlaceFrame* GetContainerFrameInterface() const { return m_lpFrame; }
    COleServerDoc* GetServerDoc() const { return m_pServerDoc; }

    // Called once the container frame exists: the server's bars for the
    // container's frame window (pWndFrame) and its document window
    // (pWndDoc, null: none). FALSE ends the activation.
    virtual BOOL OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd* pWndDoc);
    // The frame's place in the site window; the clip rectangle cuts it.
    virtual void RepositionFrame(LPCRECT lpPosRect, LPCRECT lpClipRect);

protected:
    // The object goes; the new one takes over the window (null: none).
    void SetContainerFrame(COleCntrFrameWnd* pFrame);

    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    friend class COleServerDoc;

    COleCntrFrameWnd* m_pMainFrame;
    IOleInPlaceFrame* m_lpFrame;
    COleServerDoc* m_pServerDoc;
};
