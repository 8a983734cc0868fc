#include "frames/CView.h"

#include "frames/CCreateContext.h"
#include "gdi/CDC.h"
#include "printing/CPreviewBar.h"
#include "printing/CPreviewView.h"
#include "printing/CPrintPreviewState.h"

#include <memory>

BOOL CView::OnPreparePrinting(CPrintInfo*)
{
    return TRUE;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnFilePrintPreview()
{
    DoPrintPreview(this, RUNTIME_CLASS(CPreviewView), new CPrintPreviewState);
}

BOOL CView::DoPrintPreview(CView* pPrintView, CRuntimeClass* pPreviewViewClass, CPrintPreviewState* pState)
{
    std::unique_ptr<CPrintPreviewState> state(pState);
    CFrameWnd* pFrame = GetTopLevelFrame();
    if (pFrame == nullptr)
        pFrame = GetParentFrame();
    if (pFrame == nullptr || pPrintView == nullptr || pPreviewViewClass == nullptr ||
        !pPreviewViewClass->IsDerivedFrom(RUNTIME_CLASS(CPreviewView)) ||
        ::GetDlgItem(pFrame->GetSafeHwnd(), AFX_IDW_PANE_SAVE) != NULL)
        return FALSE;
    CPreviewView* pView = static_cast<CPreviewView*>(pPreviewViewClass->CreateObject());
    if (pView == nullptr)
        return FALSE;
    pView->m_pPreviewState = state.release();
    pView->m_pOrigView = pFrame->GetActiveView();
    pFrame->OnSetPreviewMode(TRUE, pView->m_pPreviewState);

    pView->m_pToolBar = new CPreviewBar;
    CCreateContext context;
    context.m_pCurrentDoc = GetDocument();
    context.m_pCurrentFrame = pFrame;
    context.m_pLastView = this;
    if (!pView->m_pToolBar->Create(pFrame, AFX_IDW_PREVIEW_BAR))
    {
        // A failed creation deletes the bar.
        pView->m_pToolBar = nullptr;
        pFrame->OnSetPreviewMode(FALSE, pView->m_pPreviewState);
        delete pView;
        return FALSE;
    }
    // A failed creation deletes the view; the frame is put back first.
    CPrintPreviewState restore = *pView->m_pPreviewState;
    CPreviewBar* pBar = pView->m_pToolBar;
    if (!pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), pFrame, AFX_IDW_PANE_FIRST, &context))
    {
        pBar->DestroyWindow();
        pFrame->OnSetPreviewMode(FALSE, &restore);
        return FALSE;
    }
    if (!pView->SetPrintView(pPrintView))
    {
        pView->ClosePreview();
        return FALSE;
    }
    pFrame->SetActiveView(pView);
    pView->UpdateScrollSizes();
    pFrame->RecalcLayout();
    pView->ShowPage(pView->m_nCurrentPage);
    return TRUE;
}

void CView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT, CPreviewView* pView)
{
    OnEndPrinting(pDC, pInfo);
    CFrameWnd* pFrame = pView->GetParentFrame();
    if (pView->m_pToolBar != nullptr)
    {
        pView->m_pToolBar->DestroyWindow();
        pView->m_pToolBar = nullptr;
    }
    pView->m_pPrintView = nullptr;
    // The main pane takes its id back.
    pView->SetDlgCtrlID(0);
    if (pFrame != nullptr)
    {
        pFrame->OnSetPreviewMode(FALSE, pView->m_pPreviewState);
        pFrame->SetActiveView(pView->m_pOrigView);
    }
    pView->DestroyWindow();
    if (pFrame != nullptr)
        pFrame->RecalcLayout();
}
