#pragma once

// A print preview: while it shows, it stands in the frame for the frame's
// main pane and draws the printing view's pages, one or two side by side,
// as white sheets scaled to fit (zoomed out) or at full size with scroll
// bars (zoomed in). Its commands (AFX_ID_PREVIEW_*) page through, switch
// between one and two pages, zoom, print and close; Page Down, Page Up and
// Escape do the same from the keyboard. The page(s) on screen are told
// through OnDisplayPageNumber.
//
// CView::DoPrintPreview makes it; it owns the print information and the
// frame's preview state, and ends with the printing view's
// OnEndPrintPreview.

#include "frames/CScrollView.h"

class CFrameWnd;
class CPreviewBar;
class CPrintInfo;
struct CPrintPreviewState;

class FRAMEWORK_API CPreviewView : public CScrollView
{
    DECLARE_DYNCREATE(CPreviewView)
public:
    CPreviewView();
    ~CPreviewView() override;

    // Prepares the printing view for the preview; FALSE when it refuses.
    BOOL SetPrintView(CView* pPrintView);
    CView* GetPrintView() const { return m_pPrintView; }
    CPrintInfo* GetPrintInfo() const { return m_pPreviewInfo; }
    CPrintPreviewState* GetPreviewState() const { return m_pPreviewState; }
    CPreviewBar* GetPreviewBar() const { return m_pToolBar; }
    UINT GetCurrentPage() const { return m_nCurrentPage; }
    // 1 or 2.
    UINT GetPagesShown() const { return m_nPages; }
    BOOL IsZoomedIn() const { return m_bZoomedIn; }
    // The page's sheet in client coordinates; empty when it is not shown.
    CRect PageRect(UINT nIndex) const;
    // The part of that sheet a printer reaches, where the printing view's
    // page (its print information's draw rectangle) is shown.
    CRect PrintableRect(UINT nIndex) const;

    // The preview's page text, formatted from the print information's
    // description, goes to the frame's message line.
    virtual void OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed);
    // Ends the preview through the printing view's OnEndPrintPreview.
    void ClosePreview();

protected:
    // The print information's page description line for one page or for
    // several, formatted; empty without that line.
    CString PageNumberText(UINT nPage, UINT nPagesDisplayed) const;
    void OnDraw(CDC* pDC) override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnPreviewClose();
    afx_msg void OnNumPageChange();
    afx_msg void OnNextPage();
    afx_msg void OnPrevPage();
    afx_msg void OnPreviewPrint();
    afx_msg void OnZoomIn();
    afx_msg void OnZoomOut();
    afx_msg void OnUpdateNumPageChange(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNextPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePrevPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoomIn(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoomOut(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

    CView* m_pPrintView;
    CView* m_pOrigView;
    CPrintInfo* m_pPreviewInfo;
    CPrintPreviewState* m_pPreviewState;
    CPreviewBar* m_pToolBar;
    UINT m_nCurrentPage;
    UINT m_nPages;
    // The pages shown when zoomed out (zooming in shows one).
    UINT m_nZoomOutPages;
    BOOL m_bZoomedIn;

private:
    friend class CView;

    // The sheet's size in the printing view's units: an A4 page at the
    // screen's resolution.
    CSize PageSize() const;
    // The printable part of the sheet in the same units: the sheet less a
    // printer's unprintable edge.
    CRect PrintableArea() const;
    BOOL HasPage(UINT nPage) const;
    void ShowPage(UINT nPage);
    void UpdateScrollSizes();
};

// Ends the print preview the frame shows (its active view is a preview
// view); FALSE when it shows none. A frame closed in preview does this
// instead.
FRAMEWORK_API BOOL AfxClosePrintPreview(CFrameWnd* pFrame);
