#include "frames/CView.h"

#include "app/AfxMessageBox.h"
#include "frames/CCreateContext.h"
#include "frames/CDocument.h"
#include "gdi/CDC.h"
#include "printing/CPreviewBar.h"
#include "printing/CPreviewView.h"
#include "printing/CPrintDialog.h"
#include "printing/CPrintInfo.h"
#include "printing/CPrintPreviewState.h"
#include "printing/PrintingResources.h"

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

namespace
{
// A failed dialog that is not a cancel, told to the user.
void ReportPrintDialogFailure(DWORD dwError)
{
    if (dwError == PDERR_NODEFAULTPRN || dwError == PDERR_NODEVICES)
    {
        AfxMessageBox(AFX_IDP_NO_PRINTER, MB_ICONEXCLAMATION);
        return;
    }
    CString strFormat;
    strFormat.LoadString(AFX_IDP_PRINT_DIALOG_FAILED);
    CString strText;
    strText.Format(strFormat, static_cast<unsigned>(dwError));
    AfxMessageBox(strText, MB_ICONEXCLAMATION);
}

// The job's name in the printer's queue.
CString JobName(CView* pView)
{
    if (CDocument* pDocument = pView->GetDocument())
        if (!pDocument->GetTitle().IsEmpty())
            return pDocument->GetTitle();
    CFrameWnd* pFrame = pView->GetParentFrame();
    return pFrame != nullptr ? pFrame->GetTitle() : CString();
}

// Prints the job's pages; FALSE when the printer refused the job or a page.
BOOL PrintPages(CView* pView, CDC& dc, CPrintInfo& info)
{
    HDC hDC = dc.GetSafeHdc();
    const CString strName = JobName(pView);
    DOCINFO docInfo = {};
    docInfo.cbSize = sizeof(docInfo);
    docInfo.lpszDocName = strName;
    // A printer that asks for a file name may be cancelled there: no failure.
    if (::StartDoc(hDC, &docInfo) <= 0)
        return ::GetLastError() == ERROR_CANCELLED;
    const BOOL bCountKnown = info.GetMaxPage() != 0xFFFF;
    for (UINT nPage = info.GetFromPage(); nPage <= info.GetToPage(); nPage++)
    {
        info.m_nCurPage = nPage;
        info.m_bContinuePrinting = bCountKnown || nPage == info.GetFromPage();
        pView->OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting)
            break;
        if (::StartPage(hDC) <= 0)
        {
            ::AbortDoc(hDC);
            return FALSE;
        }
        // The whole printable area, in the units OnPrepareDC chose.
        info.m_rectDraw.SetRect(0, 0, ::GetDeviceCaps(hDC, HORZRES), ::GetDeviceCaps(hDC, VERTRES));
        ::DPtoLP(hDC, reinterpret_cast<POINT*>(&info.m_rectDraw), 2);
        const int nSaved = ::SaveDC(hDC);
        pView->OnPrint(&dc, &info);
        ::RestoreDC(hDC, nSaved);
        if (::EndPage(hDC) <= 0)
        {
            ::AbortDoc(hDC);
            return FALSE;
        }
    }
    return ::EndDoc(hDC) > 0;
}
} // namespace

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    if (pInfo->m_bPreview)
        return TRUE;
    CPrintDialog& dialog = *pInfo->m_pPD;
    // Asked first, so that without a printer the user reads why instead of
    // an empty dialog; the dialog then opens on the default printer.
    if (!dialog.GetDefaults())
    {
        ReportPrintDialogFailure(dialog.GetFailure());
        return FALSE;
    }
    CFrameWnd* pFrame = GetTopLevelFrame();
    dialog.m_pd.hwndOwner = pFrame != nullptr ? pFrame->GetSafeHwnd() : GetSafeHwnd();
    // The job prints each page once: the printer makes the copies asked for.
    dialog.m_pd.Flags |= PD_RETURNDC | PD_USEDEVMODECOPIESANDCOLLATE;
    if (dialog.DoModal() != IDOK)
    {
        if (dialog.GetFailure() != 0)
            ReportPrintDialogFailure(dialog.GetFailure());
        return FALSE;
    }
    if (dialog.GetPrinterDC() == NULL)
    {
        AfxMessageBox(AFX_IDP_PRINT_FAILED, MB_ICONEXCLAMATION);
        return FALSE;
    }
    return TRUE;
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    if (!OnPreparePrinting(&info))
        return;
    CPrintDialog& dialog = *info.m_pPD;
    // A view that did not ask for the printer prints on the default one.
    if (dialog.GetPrinterDC() == NULL)
    {
        dialog.m_pd.Flags |= PD_RETURNDC;
        if (!dialog.GetDefaults() || dialog.GetPrinterDC() == NULL)
        {
            ReportPrintDialogFailure(dialog.GetFailure());
            return;
        }
    }
    CDC dc;
    dc.Attach(dialog.GetPrinterDC());
    dc.m_bPrinting = TRUE;
    OnBeginPrinting(&dc, &info);
    const BOOL bPrinted = PrintPages(this, dc, info);
    OnEndPrinting(&dc, &info);
    // The dialog owns the context.
    dc.Detach();
    if (!bPrinted)
        AfxMessageBox(AFX_IDP_PRINT_FAILED, MB_ICONEXCLAMATION);
}
