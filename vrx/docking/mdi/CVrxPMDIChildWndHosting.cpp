#include "docking/mdi/CVrxPMDIChildWnd.h"

#include "docking/CVrxPDockingControlBar.h"
#include "docking/frames/VrxPDocumentClipping.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/ole/VrxPOleFrames.h"
#include "docking/preview/CVrxPPrintPreviewView.h"
#include "foundation/VrxPWindowPlace.h"
#include "frames/FrameIds.h"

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
    if (m_bInRecalcLayout || m_bMinimized || m_hWnd == NULL)
        return;
    m_bInRecalcLayout = TRUE;
    if ((m_barManager.IsPrintPreview() || HostsInPlaceItem(this)) && PlaceViewAlone(bNotify))
    {
        m_bInRecalcLayout = FALSE;
        return;
    }
    m_barManager.RecalcLayout();
    AdjustDocumentArea();
    m_bInRecalcLayout = FALSE;
}

// While the bars step aside for a preview or for an object active in place,
// the preview view takes what the bar manager leaves, or the view the whole
// client area (the object in it sizes its own bars first): TRUE then.
BOOL CVrxPMDIChildWnd::PlaceViewAlone(BOOL bNotify)
{
    CView* pView = GetActiveView();
    if (pView == nullptr || pView->GetSafeHwnd() == NULL)
        return FALSE;
    if (dynamic_cast<CVrxPPrintPreviewView*>(pView) != nullptr)
    {
        m_barManager.RecalcLayout();
        const CRect& rect = m_barManager.GetOuterRect();
        pView->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        return TRUE;
    }
    if (pView->GetParentFrame() != this || !m_bActive)
        return FALSE;
    if (bNotify)
        RelayoutInPlaceItem(CVrxPFrameHelper::InPlaceItemIn(this));
    CRect rect;
    GetClientRect(&rect);
    pView->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

void CVrxPMDIChildWnd::AdjustDocumentArea()
{
    if (m_hWnd == NULL)
        return;
    CWnd* pDocument = m_pHostedBar;
    if (pDocument == nullptr || pDocument->GetSafeHwnd() == NULL || !m_pHostedBar->IsTabbedDocument() ||
        pDocument->GetParent() != this)
        pDocument = GetDlgItem(AFX_IDW_PANE_FIRST);
    if (pDocument == nullptr || pDocument->GetSafeHwnd() == NULL)
        return;
    VrxPClipDocument(pDocument);
    CRect rect = m_barManager.GetOuterRect();
    rect.DeflateRect(m_rectBorder.left, m_rectBorder.top, m_rectBorder.right, m_rectBorder.bottom);
    // Each layout of the child frame comes here, mostly with the document
    // already where it goes.
    const HWND hDocument = pDocument->GetSafeHwnd();
    if (VrxPChildStandsAt(hDocument, rect) && ::GetWindow(hDocument, GW_HWNDNEXT) == NULL)
        return;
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
