/*
 * Runs a print preview inside a library frame: OnCreate picks either the frame's ribbon or a
 * toolbar of its own for the commands, and the later handlers work with whichever was found.
 * Ribbon and status bar are held as window handles and looked up again at each use. The toolbar is
 * laid out on creation and on each size message, but the frame is laid out again only when the
 * toolbar's size changed. The destructor takes back what OnCreate did to the bars.
 */
#include "docking/preview/CVrxPPrintPreviewView.h"

#include "app/CCmdUI.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPStatusBar.h"
#include "docking/preview/VrxPPreviewResources.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPFindOwnerFrame.h"
#include "frames/CMDIChildWnd.h"
#include "gdi/CDC.h"
#include "printing/CPreviewBar.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolbarButton.h"

IMPLEMENT_DYNCREATE(CVrxPPrintPreviewView, CPreviewView)

BEGIN_MESSAGE_MAP(CVrxPPrintPreviewView, CPreviewView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NUMPAGE, OnUpdateNumPageChange)
END_MESSAGE_MAP()

CVrxPPrintPreviewView* CVrxPPrintPreviewView::activePreview = nullptr;

// -1 marks a button or image not found, and no real layout has the size (-1, -1), so the first
// LayoutToolbar that gets through lays the frame out.
CVrxPPrintPreviewView::CVrxPPrintPreviewView()
    : pageCountButton(-1), onePageImage(-1), twoPageImage(-1), m_lastToolbarSize(-1, -1)
{
}

CVrxPPrintPreviewView::~CVrxPPrintPreviewView()
{
    if (CVrxPStatusBar* pStatusBar = GetStatusBar())
        pStatusBar->SetPaneText(CVrxPStatusBar::simplePane, nullptr);
    if (CVrxPRibbonBar* pRibbonBar = GetRibbonBar())
        pRibbonBar->SwitchPrintPreviewCategory(FALSE);
    // Another preview may have taken the pointer over since, so it is cleared only while it still
    // names this one.
    if (activePreview == this)
        activePreview = nullptr;
    // The toolbar's window is a child of the framework's strip, not of this view, so it does not
    // go with the view's window.
    if (m_toolbar.GetSafeHwnd() != NULL)
        m_toolbar.DestroyWindow();
}

CFrameWnd* CVrxPPrintPreviewView::OwnerFrame()
{
    CFrameWnd* pFrame = VrxPFindOwnerFrame(this);
    // Inside an MDI child the search may end at the child frame, but the bars and the client width
    // used here are the top-level frame's.
    if (pFrame != nullptr && pFrame->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)))
        pFrame = pFrame->GetTopLevelFrame();
    return pFrame;
}

int CVrxPPrintPreviewView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPreviewView::OnCreate(lpCreateStruct) == -1)
        return -1;
    activePreview = this;
    CFrameWnd* pFrame = OwnerFrame();
    // Any window may carry this id, so its class is checked before the cast; a window of another
    // class leads to the toolbar instead.
    CWnd* pRibbonBar = pFrame != nullptr ? pFrame->GetDlgItem(ribbonBarId) : nullptr;
    if (pRibbonBar != nullptr && pRibbonBar->IsKindOf(RUNTIME_CLASS(CVrxPRibbonBar)))
    {
        m_hRibbonBar = pRibbonBar->GetSafeHwnd();
        static_cast<CVrxPRibbonBar*>(pRibbonBar)->SwitchPrintPreviewCategory(TRUE);
        // The framework hid the frame's bars by their ids, the ribbon with
        // them; the preview's commands are on it.
        pRibbonBar->ShowWindow(SW_SHOWNOACTIVATE);
    }
    else
    {
        // Without its toolbar the preview still works from the keyboard, and
        // its page text goes to the message line.
        if (!CreateToolbar())
            return 0;
        if (CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(pFrame))
            pManager->AddBar(&m_toolbar, FALSE);
        LayoutToolbar();
    }
    RememberStatusBar(pFrame);
    return 0;
}

void CVrxPPrintPreviewView::RememberStatusBar(CFrameWnd* pFrame)
{
    CWnd* pStatusBar = pFrame != nullptr ? pFrame->GetDlgItem(AFX_IDW_STATUS_BAR) : nullptr;
    if (pStatusBar == nullptr || !pStatusBar->IsKindOf(RUNTIME_CLASS(CVrxPStatusBar)))
        return;
    m_hStatusBar = pStatusBar->GetSafeHwnd();
    static_cast<CVrxPStatusBar*>(pStatusBar)->SetPaneText(CVrxPStatusBar::simplePane, nullptr);
}

CVrxPRibbonBar* CVrxPPrintPreviewView::GetRibbonBar() const
{
    // The lookup gives null for a null or destroyed handle. The static cast relies on OnCreate
    // having checked the class before it kept the handle.
    return static_cast<CVrxPRibbonBar*>(CWnd::FromHandlePermanent(m_hRibbonBar));
}

CVrxPStatusBar* CVrxPPrintPreviewView::GetStatusBar() const
{
    return static_cast<CVrxPStatusBar*>(CWnd::FromHandlePermanent(m_hStatusBar));
}

void CVrxPPrintPreviewView::OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed)
{
    const CString strText = PageNumberText(nPage, nPagesDisplayed);
    if (strText.IsEmpty())
        return;
    // The message is sent, not posted, because it carries a pointer into strText, which ends with
    // this method.
    if (CVrxPStatusBar* pStatusBar = GetStatusBar())
        pStatusBar->SetPaneText(CVrxPStatusBar::simplePane, strText);
    else if (CFrameWnd* pFrame = OwnerFrame())
        pFrame->SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(strText)));
}

BOOL CVrxPPrintPreviewView::CreateToolbar()
{
    if (m_pToolBar == nullptr || !m_toolbar.CreateWithDefaultStyle(m_pToolBar, toolbarStyle, toolbarId))
        return FALSE;
    const UINT nImages = VrxPGlobals().CanShowHighColorImages() ? VrxPIdbPreviewHighColourImages : 0;
    if (!m_toolbar.LoadToolbarResource(VrxPIdrPreviewToolbar, 0, 0, TRUE, 0, 0, nImages))
    {
        // LayoutToolbar and ShowPageCountChoice take a toolbar without a window as absent, so a
        // half-loaded one must not keep its window.
        m_toolbar.DestroyWindow();
        return FALSE;
    }
    // The parent is the framework's strip, so the view is named as owner to get the toolbar's
    // commands.
    m_toolbar.SetOwner(this);
    pageCountButton = m_toolbar.IndexOfCommand(AFX_ID_PREVIEW_NUMPAGE);
    if (pageCountButton >= 0)
        onePageImage = m_toolbar.ButtonAt(pageCountButton)->imageIndex;
    // The carrier only brings the second image in: its index is kept and the button removed.
    // Removal shifts the buttons behind it, so the page-count button is looked up again; with the
    // carrier at 3, a page-count button at 5 moves to 4.
    const int nCarrier = m_toolbar.IndexOfCommand(VrxPIdPreviewTwoPageImage);
    if (nCarrier >= 0)
    {
        twoPageImage = m_toolbar.ButtonAt(nCarrier)->imageIndex;
        m_toolbar.RemoveButtonAt(nCarrier);
        pageCountButton = m_toolbar.IndexOfCommand(AFX_ID_PREVIEW_NUMPAGE);
    }
    // Print shows its text beside its image, Close its text alone.
    const struct
    {
        UINT command;
        BOOL image;
    } captions[] = {{AFX_ID_PREVIEW_PRINT, TRUE}, {AFX_ID_PREVIEW_CLOSE, FALSE}};
    for (const auto& caption : captions)
    {
        const int nIndex = m_toolbar.IndexOfCommand(caption.command);
        CString strPrompt;
        if (nIndex < 0 || !strPrompt.LoadString(caption.command))
            continue;
        CVrxPToolbarButton* pButton = m_toolbar.ButtonAt(nIndex);
        // The part after the line break is the short text: for "Prompt\nTip" Find gives 6 and
        // Mid(7) gives "Tip". A string without a break is used whole.
        const int nTip = strPrompt.Find('\n');
        pButton->text = nTip < 0 ? strPrompt : strPrompt.Mid(nTip + 1);
        pButton->textShown = TRUE;
        pButton->imageShown = caption.image;
    }
    m_toolbar.RecalcBarLayout();
    return TRUE;
}

void CVrxPPrintPreviewView::LayoutToolbar()
{
    CFrameWnd* pFrame = OwnerFrame();
    // OnSize comes here in ribbon mode too, where the toolbar has no window.
    if (m_toolbar.GetSafeHwnd() == NULL || m_pToolBar == nullptr || pFrame == nullptr)
        return;
    CRect rectFrame;
    pFrame->GetClientRect(&rectFrame);
    // The width is the frame's and only the height is the toolbar's: a client 700 wide with
    // buttons needing 28 gives 700 by 28.
    const CSize size(rectFrame.Width(),
                     m_toolbar.ComputeLayoutSize(CVrxPToolBar::layoutHorizontal | CVrxPToolBar::layoutCommit,
                                                 rectFrame.Width())
                         .cy);
    CRect rectBar;
    m_pToolBar->GetWindowRect(&rectBar);
    pFrame->ScreenToClient(&rectBar);
    m_pToolBar->SetWindowPos(nullptr, rectBar.left, rectBar.top, size.cx, size.cy,
                             SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    m_toolbar.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    m_pToolBar->m_sizeDefault.cy = size.cy;
    if (size == m_lastToolbarSize)
        return;
    // Kept before RecalcLayout, which may resize this view and so come back here through OnSize;
    // the equal size then ends the recursion.
    m_lastToolbarSize = size;
    pFrame->RecalcLayout(TRUE);
    pFrame->UpdateWindow();
}

void CVrxPPrintPreviewView::OnSize(UINT nType, int cx, int cy)
{
    CPreviewView::OnSize(nType, cx, cy);
    LayoutToolbar();
}

BOOL CVrxPPrintPreviewView::OnEraseBkgnd(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(&rectClient);
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    if (pLook != nullptr && pLook->PaintClientAreaBackground(pDC, rectClient))
        return TRUE;
    return CPreviewView::OnEraseBkgnd(pDC);
}

void CVrxPPrintPreviewView::OnUpdateNumPageChange(CCmdUI* pCmdUI)
{
    CPreviewView::OnUpdateNumPageChange(pCmdUI);
    // Zooming in leaves a single page showing, so the choice follows the page count that zooming
    // out returns to.
    ShowPageCountChoice(m_bZoomedIn ? m_nZoomOutPages : m_nPages);
}

// The button offers the other choice: two pages while one is shown.
void CVrxPPrintPreviewView::ShowPageCountChoice(UINT nShown)
{
    if (CVrxPRibbonBar* pRibbonBar = GetRibbonBar())
    {
        CVrxPRibbonCategory* pCategory = pRibbonBar->GetPrintPreviewCategory();
        CVrxPBaseRibbonElement* pElement =
            pCategory != nullptr ? pCategory->LookupElementById(AFX_ID_PREVIEW_NUMPAGE, FALSE) : nullptr;
        if (pElement == nullptr)
            pElement = pRibbonBar->LookupElementById(AFX_ID_PREVIEW_NUMPAGE, FALSE);
        CVrxPRibbonButton* pButton = dynamic_cast<CVrxPRibbonButton*>(pElement);
        if (pButton == nullptr)
            return;
        // One page shown picks image 5, any other count image 4.
        const int nImage = nShown == 1 ? ribbonTwoPageImage : ribbonOnePageImage;
        pButton->SetImageIndexes(nImage, nImage);
        pButton->Redraw();
        return;
    }
    if (pageCountButton < 0 || m_toolbar.GetSafeHwnd() == NULL)
        return;
    CVrxPToolbarButton* pButton = m_toolbar.ButtonAt(pageCountButton);
    const int nImage = nShown == 1 ? twoPageImage : onePageImage;
    // This runs at each command update, so an unchanged image returns before the repaint.
    if (pButton == nullptr || pButton->imageIndex == nImage)
        return;
    pButton->imageIndex = nImage;
    m_toolbar.InvalidateRect(&pButton->rect);
}

BOOL CVrxPPrintPreviewView::PlaceInFrame(CFrameWnd* pFrame, const CVrxPFrameBarManager& barManager)
{
    if (!barManager.IsPrintPreview())
        return FALSE;
    CVrxPPrintPreviewView* pPreview = dynamic_cast<CVrxPPrintPreviewView*>(pFrame->GetActiveView());
    if (pPreview == nullptr || pPreview->GetSafeHwnd() == NULL)
        return FALSE;
    CRect rect = barManager.GetOuterRect();
    // m_rectBorder holds a width for each side, not a place: (0, 28, 700, 500) less borders of 2,
    // 0, 2 and 20 gives (2, 28, 698, 480).
    rect.DeflateRect(pFrame->m_rectBorder.left, pFrame->m_rectBorder.top, pFrame->m_rectBorder.right,
                     pFrame->m_rectBorder.bottom);
    pPreview->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}
