#include "ole/COleIPFrameWnd.h"

#include "ole/COleCntrFrameWnd.h"
#include "ole/COleServerDoc.h"

IMPLEMENT_DYNCREATE(COleIPFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(COleIPFrameWnd, CFrameWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

COleIPFrameWnd::COleIPFrameWnd() : m_pMainFrame(nullptr), m_lpFrame(nullptr), m_pServerDoc(nullptr) {}

COleIPFrameWnd::~COleIPFrameWnd()
{
    SetContainerFrame(nullptr);
}

BOOL COleIPFrameWnd::OnCreateControlBars(CFrameWnd*, CFrameWnd*)
{
    return TRUE;
}

void COleIPFrameWnd::RepositionFrame(LPCRECT lpPosRect, LPCRECT lpClipRect)
{
    const CRect rectPos(*lpPosRect);
    MoveWindow(&rectPos, TRUE);
    CRect rectVisible;
    if (lpClipRect == nullptr || !rectVisible.IntersectRect(&rectPos, lpClipRect) || rectVisible == rectPos)
    {
        SetWindowRgn(NULL, TRUE);
        return;
    }
    rectVisible.OffsetRect(-rectPos.left, -rectPos.top);
    SetWindowRgn(::CreateRectRgnIndirect(&rectVisible), TRUE);
}

void COleIPFrameWnd::SetContainerFrame(COleCntrFrameWnd* pFrame)
{
    COleCntrFrameWnd* pOld = m_pMainFrame;
    m_pMainFrame = pFrame;
    if (pOld == nullptr || pOld == pFrame)
        return;
    // Without a successor the old object lets go of the window itself, as
    // the last thing it does.
    const HWND hWnd = pFrame != nullptr ? pOld->DetachContainerWindow() : NULL;
    delete pOld;
    if (hWnd != NULL)
        pFrame->AttachContainerWindow(hWnd);
}

// Destroyed from outside (the site window went): the activation ends too.
void COleIPFrameWnd::OnDestroy()
{
    if (m_pServerDoc != nullptr)
        m_pServerDoc->EndInPlace();
    CFrameWnd::OnDestroy();
}
