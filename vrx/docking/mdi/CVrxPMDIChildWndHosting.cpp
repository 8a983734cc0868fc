#include "docking/mdi/CVrxPMDIChildWnd.h"

#include "docking/CVrxPDockingControlBar.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"

void CVrxPMDIChildWnd::HostBar(CVrxPDockingControlBar* pBar)
{
    m_pHostedBar = pBar;
    pBar->SetCaptionShown(FALSE);
    pBar->SetParent(this);
    pBar->ShowWindow(SW_SHOW);
    pBar->tabbedDocument = TRUE;
    if (m_pMDIFrame != nullptr)
        m_pMDIFrame->GetBarManager().ForgetClosedMdiTabPane(pBar);
    AdjustDocumentArea();
}

void CVrxPMDIChildWnd::RecalcLayout(BOOL bNotify)
{
    CMDIChildWnd::RecalcLayout(bNotify);
    AdjustDocumentArea();
}

void CVrxPMDIChildWnd::AdjustDocumentArea()
{
    CVrxPDockingControlBar* pDocument = m_pHostedBar;
    if (m_hWnd == NULL || pDocument == nullptr || pDocument->GetSafeHwnd() == NULL || !pDocument->IsTabbedDocument() ||
        pDocument->GetParent() != this)
        return;
    pDocument->ModifyStyle(0, WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    CRect rect;
    GetClientRect(&rect);
    rect.DeflateRect(m_rectBorder.left, m_rectBorder.top, m_rectBorder.right, m_rectBorder.bottom);
    pDocument->SetWindowPos(&CWnd::wndBottom, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
}

// Unless the whole frame goes, the pane stays with it, hidden, and the bar
// list offers it again.
void CVrxPMDIChildWnd::ReleaseHostedBar()
{
    CVrxPDockingControlBar* pBar = m_pHostedBar;
    m_pHostedBar = nullptr;
    if (pBar == nullptr || pBar->GetSafeHwnd() == NULL || pBar->GetParent() != this || m_pMDIFrame == nullptr ||
        m_pMDIFrame->IsClosing())
        return;
    pBar->ShowWindow(SW_HIDE);
    pBar->SetParent(m_pMDIFrame);
    m_pMDIFrame->GetBarManager().RememberClosedMdiTabPane(pBar);
}
