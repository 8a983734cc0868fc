/*
 * Implements a bar that takes a strip off the top of its frame. The frame sends WM_SIZEPARENT with
 * the room left; the bar places itself there and lowers the top for whoever is asked next.
 */
#include "printing/CPreviewBar.h"

#include "app/AfxRegisterWndClass.h"
#include "frames/CFrameWnd.h"
#include "gdi/CDC.h"
#include "windows/FrameworkMessages.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPreviewBar, CWnd)

BEGIN_MESSAGE_MAP(CPreviewBar, CWnd)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CPreviewBar::CPreviewBar() : m_sizeDefault(0, 0) {}

BOOL CPreviewBar::Create(CWnd* pParentFrame, UINT nID)
{
    LPCTSTR lpszClass = AfxRegisterWndClass(0, AfxArrowCursor(), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    return CWnd::Create(lpszClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0),
                        pParentFrame, nID);
}

void CPreviewBar::PostNcDestroy()
{
    // The bar goes with its window, so it must be created with new and not deleted by its owner
    // after Create succeeds.
    delete this;
}

LRESULT CPreviewBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    AFX_SIZEPARENTPARAMS* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    if ((GetStyle() & WS_VISIBLE) == 0)
        return 0;
    const CRect rectFree(pLayout->rect);
    // With a default height of 30 and 12 left, the bar takes 12, so the room never turns negative
    // through it.
    const int nHeight = std::min<int>(m_sizeDefault.cy, rectFree.Height());
    // Without a deferred-position handle nothing is moved, but the height is still taken off.
    if (pLayout->hDWP != NULL)
        pLayout->hDWP = ::DeferWindowPos(pLayout->hDWP, m_hWnd, NULL, rectFree.left, rectFree.top, rectFree.Width(),
                                         nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    pLayout->rect.top += nHeight;
    return 0;
}

BOOL CPreviewBar::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    ::FillRect(pDC->GetSafeHdc(), &rect, ::GetSysColorBrush(COLOR_BTNFACE));
    return TRUE;
}
