#pragma once

// The library's print preview: the framework's preview with a library
// toolbar as its command bar, placed in the preview's strip and put at the
// head of the frame's bar list while the preview shows. The page-count
// button shows the two-page image while one page is shown and the one-page
// image while two are. The page text goes to the simple pane of the frame's
// library status bar, or, without one, to the frame's message line. A look
// may paint the preview's background.

#include "docking/preview/CVrxPPrintPreviewToolBar.h"
#include "printing/CPreviewView.h"
#include "strings/CSize.h"

class CVrxPStatusBar;

class CVrxPPrintPreviewView : public CPreviewView
{
    DECLARE_DYNCREATE(CVrxPPrintPreviewView)
public:
    // The preview's toolbar window: style and control id.
    static constexpr DWORD toolbarStyle = 0x50402808;
    static constexpr UINT toolbarId = 0xE800;

    CVrxPPrintPreviewView();
    ~CVrxPPrintPreviewView() override;

    // The preview showing now, or null.
    static CVrxPPrintPreviewView* ActivePreview() { return activePreview; }

    CVrxPPrintPreviewToolBar& GetToolBar() { return m_toolbar; }
    // The toolbar spans the owner frame's client width in its preview strip.
    void LayoutToolbar();
    // The frame's library status bar that shows the page text, or null.
    CVrxPStatusBar* GetStatusBar() const;

    void OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed) override;

    int pageCountButton;
    int onePageImage;
    int twoPageImage;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnUpdateNumPageChange(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    static CVrxPPrintPreviewView* activePreview;

    CFrameWnd* OwnerFrame();
    BOOL CreateToolbar();

    CVrxPPrintPreviewToolBar m_toolbar;
    // Kept as a handle: the frame may destroy its bar before the preview.
    HWND m_hStatusBar = NULL;
    CSize m_lastToolbarSize;
};
