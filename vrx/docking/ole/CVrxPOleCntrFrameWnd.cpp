/*
 * Keeps a server's bars docked along a container's window and works out the border they need. Once
 * the window is attached, the bar manager is created on it. Size changes, docking and removal then
 * all pass through ArrangeDockedBars, which runs the base class's layout, while LayoutServerBars
 * turns the manager's result into border widths. RecalcLayout goes further, to the print preview
 * and the in-place frame.
 */
#include "docking/ole/CVrxPOleCntrFrameWnd.h"

#include "docking/preview/CVrxPPrintPreviewView.h"
#include "ole/COleIPFrameWnd.h"
#include "windows/FrameworkMessages.h"

#include <vector>

IMPLEMENT_DYNAMIC(CVrxPOleCntrFrameWnd, COleCntrFrameWnd)

BEGIN_MESSAGE_MAP(CVrxPOleCntrFrameWnd, COleCntrFrameWnd)
    ON_WM_SIZE()
    ON_WM_SIZING()
END_MESSAGE_MAP()

CVrxPOleCntrFrameWnd::CVrxPOleCntrFrameWnd(COleIPFrameWnd* pInPlaceFrame)
    : COleCntrFrameWnd(pInPlaceFrame), CVrxPDockingFrameSlots(m_barManager)
{
}

// While the bar manager is still there for the bars' last messages.
CVrxPOleCntrFrameWnd::~CVrxPOleCntrFrameWnd()
{
    // The handles are collected first, since destroying a frame can change the list being walked.
    std::vector<HWND> miniFrames;
    for (POSITION pos = m_barManager.GetMiniFrames().GetHeadPosition(); pos != NULL;)
        miniFrames.push_back(static_cast<CWnd*>(m_barManager.GetMiniFrames().GetNext(pos))->GetSafeHwnd());
    for (HWND hWnd : miniFrames)
    {
        // A window may have gone along with one destroyed before it, and a frame without a window
        // gave NULL; both are skipped.
        if (::IsWindow(hWnd))
            ::DestroyWindow(hWnd);
    }
    DestroyServerWindows();
}

void CVrxPOleCntrFrameWnd::OnContainerWindowAttached()
{
    m_barManager.Create(this);
}

// The result holds four border widths, not a place: a client area of 800 by 600 with (0, 50, 800,
// 580) left free gives 0, 50, 0 and 20.
CRect CVrxPOleCntrFrameWnd::LayoutServerBars()
{
    CRect rectClient;
    GetClientRect(&rectClient);
    m_barManager.AdjustDockingLayout();
    const CRect& rectFree = m_barManager.GetOuterRect();
    return CRect(rectFree.left - rectClient.left, rectFree.top - rectClient.top, rectClient.right - rectFree.right,
                 rectClient.bottom - rectFree.bottom);
}

void CVrxPOleCntrFrameWnd::ArrangeDockedBars(HDWP)
{
    // The base class is named outright because this class's RecalcLayout calls ArrangeDockedBars
    // and would recurse without end.
    COleCntrFrameWnd::RecalcLayout(TRUE);
}

void CVrxPOleCntrFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    COleCntrFrameWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED)
        ArrangeDockedBars(NULL);
}

// A drag step that does not change the size leaves the bars alone.
void CVrxPOleCntrFrameWnd::OnSizing(UINT nSide, LPRECT lpRect)
{
    CRect rectBefore;
    GetWindowRect(&rectBefore);
    COleCntrFrameWnd::OnSizing(nSide, lpRect);
    // Read after the base handler, so a change it makes to the proposed rectangle counts too.
    const CRect rectAfter(lpRect);
    if (rectAfter.Size() != rectBefore.Size())
        ArrangeDockedBars(NULL);
}

BOOL CVrxPOleCntrFrameWnd::UnregisterBar(CWnd* pBar, BOOL bDestroy, BOOL bRelayout, BOOL bFromAutoHideList,
                                         CWnd* pReplacement)
{
    const BOOL bResult = m_barManager.RemoveBarFromList(pBar, bDestroy, bRelayout, bFromAutoHideList, pReplacement);
    // Runs whatever the removal returned; the caller still gets that result.
    ArrangeDockedBars(NULL);
    return bResult;
}

void CVrxPOleCntrFrameWnd::PlaceBarDocked(CVrxPBaseControlBar* pBar, UINT nDockBarId, const CRect* pRect)
{
    m_barManager.DockControlBar(pBar, nDockBarId, pRect);
    ArrangeDockedBars(NULL);
}

void CVrxPOleCntrFrameWnd::RecalcLayout(BOOL bNotify)
{
    ArrangeDockedBars(NULL);
    m_barManager.RecalcLayout();
    CVrxPPrintPreviewView::PlaceInFrame(this, m_barManager);
    // The in-place frame comes last and is the only one given bNotify; it may be absent or have no
    // window yet.
    if (m_pInPlaceFrame != nullptr && m_pInPlaceFrame->GetSafeHwnd() != NULL)
        m_pInPlaceFrame->RecalcLayout(bNotify);
}

void CVrxPOleCntrFrameWnd::UpdateBarsOnIdle()
{
    for (POSITION pos = m_barManager.GetMiniFrames().GetHeadPosition(); pos != NULL;)
    {
        // GetNext moves pos on before the message is sent, so the handler runs with the walk
        // already past this frame.
        CWnd* pMiniFrame = static_cast<CWnd*>(m_barManager.GetMiniFrames().GetNext(pos));
        if (pMiniFrame->GetSafeHwnd() != NULL)
            pMiniFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    }
    for (POSITION pos = m_barManager.GetBarList().GetHeadPosition(); pos != NULL;)
    {
        CWnd* pBar = static_cast<CWnd*>(m_barManager.GetBarList().GetNext(pos));
        if (pBar->GetSafeHwnd() != NULL)
        {
            pBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
            pBar->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        }
    }
}
