/*
 * Creates small owned frames and registers a class for them when the caller names none.
 */
#include "frames/CMiniFrameWnd.h"

#include "app/AfxRegisterWndClass.h"

IMPLEMENT_DYNCREATE(CMiniFrameWnd, CFrameWnd)

CMiniFrameWnd::CMiniFrameWnd() = default;

BOOL CMiniFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                           CWnd* pParentWnd, UINT nID)
{
    m_strTitle = lpszWindowName;
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID);
}

BOOL CMiniFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, AfxArrowCursor());
    // CFrameWnd::PreCreateWindow is not called, so whatever styles it would set do not reach these
    // frames.
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    return TRUE;
}
