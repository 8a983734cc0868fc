#pragma once

// The library's print preview: the framework's preview with a library
// toolbar as its command bar, placed in the preview's strip and put at the
// head of the frame's bar list while the preview shows. A frame with a
// ribbon shows the ribbon's preview category instead of the toolbar. The page-count
// button shows the two-page image while one page is shown and the one-page
// image while two are. The page text goes to the simple pane of the frame's
// library status bar, or, without one, to the frame's message line. A look
// may paint the preview's background.

#include "docking/preview/CVrxPPrintPreviewToolBar.h"
#include "printing/CPreviewView.h"
#include "strings/CSize.h"

class CFrameWnd;
class CVrxPFrameBarManager;
class CVrxPRibbonBar;
class CVrxPStatusBar;

class CVrxPPrintPreviewView : public CPreviewView
{
    DECLARE_DYNCREATE(CVrxPPrintPreviewView)
public:
    // The preview's toolbar window: style and control id.
    static constexpr DWORD toolbarStyle = 0x50402808;
    static constexpr UINT toolbarId = 0xE800;
    static constexpr UINT ribbonBarId = 0xE806;
    // The ribbon's page-count button: its image while one page is shown,
    // and while two are.
    static constexpr int ribbonTwoPageImage = 5;
    static constexpr int ribbonOnePageImage = 4;

    CVrxPPrintPreviewView();
    ~CVrxPPrintPreviewView() override;

    // The preview showing now, or null.
    static CVrxPPrintPreviewView* ActivePreview() { return activePreview; }
    // While the bar manager previews and the frame's active view is the
    // library's preview, that view takes the room the bars leave, less the
    // frame's border space: TRUE then.
    static BOOL PlaceInFrame(CFrameWnd* pFrame, const CVrxPFrameBarManager& barManager);

    CVrxPPrintPreviewToolBar& GetToolBar() { return m_toolbar; }
    // The toolbar spans the owner frame's client width in its preview strip.
    void LayoutToolbar();
    // The frame's library status bar that shows the page text, or null.
    CVrxPStatusBar* GetStatusBar() const;
    // The frame's ribbon that shows its preview category, or null.
    CVrxPRibbonBar* GetRibbonBar() const;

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
    void RememberStatusBar(CFrameWnd* pFrame);
    void ShowPageCountChoice(UINT nShown);

    CVrxPPrintPreviewToolBar m_toolbar;
    // Kept as a handle: the frame may destroy its bar before the preview.
    HWND m_hStatusBar = NULL;
    HWND m_hRibbonBar = NULL;
    CSize m_lastToolbarSize;
};
