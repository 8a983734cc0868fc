// A print preview in a plain frame: the frame's menu, bar and view step
// aside while the preview shows the printing view's pages, and come back
// when it closes.

#include "app/CCmdUI.h"
#include "frames/CView.h"
#include "gdi/CDC.h"
#include "printing/CPreviewBar.h"
#include "printing/CPreviewView.h"
#include "printing/CPrintInfo.h"
#include "printing/CPrintPreviewState.h"
#include "windows/FrameworkMessages.h"

#include "MessagePump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const COLORREF inkColour = RGB(200, 0, 0);
// Lies in the control bar range, so the frame's preview state stands for it with bit 3.
const UINT kBarId = AFX_IDW_CONTROLBAR_FIRST + 3;

// Three pages; each paints its left half and says which page it drew.
class PagesView : public CView
{
    DECLARE_DYNCREATE(PagesView)
public:
    BOOL refusePrinting = FALSE;
    UINT pages = 3;
    std::vector<UINT> printed;
    // Counts the OnEndPrinting calls, so a test can tell that a preview ended exactly once.
    int endings = 0;

    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        // Any maximum but 0xFFFF makes the page count known, which lets the preview stop at the
        // last page.
        pInfo->SetMaxPage(pages);
        return !refusePrinting;
    }
    // Replaces the base OnPrint, which would call OnDraw; that is why OnDraw can stay empty here
    // and all ink comes from this method.
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        printed.push_back(pInfo->m_nCurPage);
        // A copy is halved, so the print information keeps its full rectangle. The right half
        // stays paper for the pixel checks.
        CRect rect = pInfo->m_rectDraw;
        rect.right = rect.left + rect.Width() / 2;
        HBRUSH hBrush = ::CreateSolidBrush(inkColour);
        ::FillRect(pDC->GetSafeHdc(), &rect, hBrush);
        ::DeleteObject(hBrush);
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { endings++; }

protected:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(PagesView, CView)

// Notes the enabled state an update handler gives.
class EnableProbe : public CCmdUI
{
public:
    BOOL enabled = FALSE;
    void Enable(BOOL bOn) override
    {
        enabled = bOn;
        // The base Enable is not called, so the flag that says a handler answered is set here.
        m_bEnableChanged = TRUE;
    }
};

// Keeps every message-line text it is given.
class PreviewFrame : public CFrameWnd
{
public:
    std::vector<std::string> messages;

protected:
    // The frame is a member of the fixture, so it must not delete itself when its window goes, as
    // a frame made with new does.
    void PostNcDestroy() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The text comes as a pointer in lParam; it is copied at once, and messages without one
        // are skipped.
        if (message == WM_SETMESSAGESTRING && lParam != 0)
            messages.push_back(reinterpret_cast<LPCTSTR>(lParam));
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

// Builds a frame with a menu, a bar and an active PagesView for each test. Tests drive it by
// messages and read back windows, pixels and message-line texts.
class PreviewViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The frame must be visible: IsWindowVisible is false for a child of a hidden window, and
        // the pixel checks need something painted.
        ASSERT_TRUE(frame.Create(nullptr, "preview", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 520)));
        menu = ::CreateMenu();
        ::AppendMenuA(menu, MF_STRING, 100, "File");
        ::SetMenu(frame.GetSafeHwnd(), menu);
        // A plain static window serves as the bar; its id alone places it among the control bars.
        ASSERT_TRUE(bar.Create("STATIC", "bar", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &frame, kBarId));
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(PagesView);
        view = static_cast<PagesView*>(frame.CreateView(&context));
        ASSERT_NE(nullptr, view);
        // DoPrintPreview remembers the active view and OnEndPrintPreview activates it again, so
        // the view must be active before a preview starts.
        frame.SetActiveView(view, FALSE);
        frame.RecalcLayout();
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        ::DestroyMenu(menu);
    }

    // Null when the active view is no preview. Ask again after a command that may close it, since
    // the old pointer is then dead.
    CPreviewView* Preview() { return dynamic_cast<CPreviewView*>(frame.GetActiveView()); }
    void Command(UINT nID) { frame.SendMessage(WM_COMMAND, nID); }
    // The probe starts disabled, so FALSE also comes back when no handler calls Enable.
    BOOL Enabled(UINT nID)
    {
        EnableProbe probe;
        probe.m_nID = nID;
        probe.DoUpdate(Preview(), TRUE);
        return probe.enabled;
    }
    COLORREF PixelOf(CWnd* pWnd, CPoint point)
    {
        // Paints what is still pending, so the pixel read is not from before the last change.
        pWnd->UpdateWindow();
        HDC hDC = ::GetDC(pWnd->GetSafeHwnd());
        const COLORREF colour = ::GetPixel(hDC, point.x, point.y);
        ::ReleaseDC(pWnd->GetSafeHwnd(), hDC);
        return colour;
    }

    PreviewFrame frame;
    CWnd bar;
    HMENU menu = NULL;
    PagesView* view = nullptr;
};

TEST_F(PreviewViewTest, ThePreviewStandsInForTheFrameMenuBarAndView)
{
    // DoPrintPreview takes over the state, also when it fails, so the tests never delete it.
    ASSERT_TRUE(view->DoPrintPreview(view, RUNTIME_CLASS(CPreviewView), new CPrintPreviewState));
    CPreviewView* pPreview = Preview();
    ASSERT_NE(nullptr, pPreview);
    // The two views trade ids: the preview gets the main pane's, and the view waits under
    // AFX_IDW_PANE_SAVE, whose presence also makes DoPrintPreview refuse a second preview.
    EXPECT_EQ(pPreview, frame.GetDlgItem(AFX_IDW_PANE_FIRST));
    EXPECT_EQ(view, frame.GetDlgItem(AFX_IDW_PANE_SAVE));
    EXPECT_FALSE(view->IsWindowVisible());
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_EQ(NULL, ::GetMenu(frame.GetSafeHwnd()));
    ASSERT_NE(nullptr, pPreview->GetPreviewBar());
    EXPECT_EQ(static_cast<int>(AFX_IDW_PREVIEW_BAR), pPreview->GetPreviewBar()->GetDlgCtrlID());
    ASSERT_FALSE(frame.messages.empty());
    EXPECT_EQ("Page 1", frame.messages.back());

    CRect rectClient;
    pPreview->GetClientRect(&rectClient);
    const CRect sheet = pPreview->PageRect(0);
    ASSERT_FALSE(sheet.IsRectEmpty());
    // The right and bottom edges lie outside a rectangle, so its last pixel is one less on both.
    EXPECT_TRUE(rectClient.PtInRect(sheet.TopLeft()) && rectClient.PtInRect(CPoint(sheet.right - 1, sheet.bottom - 1)));
    // The tolerance takes up rounding to whole pixels: a sheet 200 wide and 283 high gives 1.415
    // against 1.414.
    EXPECT_NEAR(297.0 / 210.0, static_cast<double>(sheet.Height()) / sheet.Width(), 0.02) << "an A4 sheet";
    const int y = sheet.CenterPoint().y;
    // On a sheet 200 pixels wide the samples lie 50 and 150 from its left, one in the inked half
    // and one in the bare half.
    EXPECT_EQ(inkColour, PixelOf(pPreview, CPoint(sheet.left + sheet.Width() / 4, y))) << "the page's ink";
    EXPECT_EQ(RGB(255, 255, 255), PixelOf(pPreview, CPoint(sheet.left + sheet.Width() * 3 / 4, y))) << "paper";
    // The page is shown where a printer reaches: its edges stay paper.
    const CRect printable = pPreview->PrintableRect(0);
    // Margins wider than 4 pixels keep the samples 2 pixels inside the sheet clear of the ink.
    ASSERT_GT(printable.left, sheet.left + 4);
    ASSERT_GT(printable.top, sheet.top + 4);
    EXPECT_EQ(RGB(255, 255, 255), PixelOf(pPreview, CPoint(sheet.left + 2, y))) << "the left edge";
    EXPECT_EQ(inkColour, PixelOf(pPreview, CPoint(printable.left + 2, y)));
    EXPECT_EQ(RGB(255, 255, 255), PixelOf(pPreview, CPoint(printable.left + 2, sheet.top + 2))) << "the top edge";
    EXPECT_EQ(inkColour, PixelOf(pPreview, CPoint(printable.left + 2, printable.top + 2)));
    EXPECT_EQ(::GetSysColor(COLOR_APPWORKSPACE), PixelOf(pPreview, CPoint(rectClient.left + 2, rectClient.top + 2)));
    ASSERT_FALSE(view->printed.empty());
    EXPECT_EQ(1u, view->printed.back());

    // Closing destroys the preview's window, so pPreview is not used from here on.
    Command(AFX_ID_PREVIEW_CLOSE);
    EXPECT_EQ(view, frame.GetActiveView());
    EXPECT_EQ(view, frame.GetDlgItem(AFX_IDW_PANE_FIRST));
    EXPECT_EQ(nullptr, frame.GetDlgItem(AFX_IDW_PREVIEW_BAR));
    EXPECT_TRUE(view->IsWindowVisible());
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_EQ(menu, ::GetMenu(frame.GetSafeHwnd()));
    EXPECT_EQ(1, view->endings);
    CRect rectView;
    view->GetWindowRect(&rectView);
    // GetWindowRect answers in screen coordinates; both bottoms must be in the frame's client
    // coordinates to compare.
    frame.ScreenToClient(&rectView);
    frame.GetClientRect(&rectClient);
    EXPECT_EQ(rectClient.bottom, rectView.bottom) << "the view has its place again";
}

// One step of a paging run: the command to send, then the first page, the number of pages and the
// message text expected after it.
struct PagingCase
{
    UINT command;
    UINT page;
    UINT shown;
    const char* text;
};

TEST_F(PreviewViewTest, PagingAndTwoPagesTellThePagesShown)
{
    ASSERT_TRUE(view->DoPrintPreview(view, RUNTIME_CLASS(CPreviewView), new CPrintPreviewState));
    EXPECT_FALSE(Enabled(AFX_ID_PREVIEW_PREV));
    // The rows run in order on one preview, each from where the last one ended. Next moves by one
    // page even with two shown, from 1-2 to 2-3, and zooming out brings back the two pages that
    // zooming in reduced to one.
    const PagingCase cases[] = {
        {AFX_ID_PREVIEW_NEXT, 2, 1, "Page 2"},
        {AFX_ID_PREVIEW_NUMPAGE, 2, 2, "Pages 2-3"},
        {AFX_ID_PREVIEW_PREV, 1, 2, "Pages 1-2"},
        {AFX_ID_PREVIEW_ZOOMIN, 1, 1, "Page 1"},
        {AFX_ID_PREVIEW_ZOOMOUT, 1, 2, "Pages 1-2"},
        {AFX_ID_PREVIEW_NEXT, 2, 2, "Pages 2-3"},
        {AFX_ID_PREVIEW_NUMPAGE, 2, 1, "Page 2"},
        {AFX_ID_PREVIEW_NEXT, 3, 1, "Page 3"},
    };
    for (const PagingCase& c : cases)
    {
        Command(c.command);
        CPreviewView* pPreview = Preview();
        ASSERT_NE(nullptr, pPreview);
        EXPECT_EQ(c.page, pPreview->GetCurrentPage()) << c.text;
        EXPECT_EQ(c.shown, pPreview->GetPagesShown()) << c.text;
        EXPECT_EQ(c.text, frame.messages.back());
        EXPECT_EQ(c.shown == 2, !pPreview->PageRect(1).IsRectEmpty()) << c.text;
    }
    EXPECT_FALSE(Enabled(AFX_ID_PREVIEW_NEXT)) << "no page after the last";
    // Next on the last page must do nothing at all: the page stays 3 and no further text reaches
    // the message line.
    const size_t nBefore = frame.messages.size();
    Command(AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(3u, Preview()->GetCurrentPage());
    EXPECT_EQ(nBefore, frame.messages.size());
    EXPECT_TRUE(Enabled(AFX_ID_PREVIEW_PREV));

    // Sent straight to the preview, so the test does not depend on which window has the focus.
    Preview()->SendMessage(WM_KEYDOWN, VK_PRIOR);
    EXPECT_EQ(2u, Preview()->GetCurrentPage()) << "Page Up";
    Preview()->SendMessage(WM_KEYDOWN, VK_ESCAPE);
    // Runs anything Escape left in the message queue before the active view is checked.
    windriver::pump();
    EXPECT_EQ(view, frame.GetActiveView()) << "Escape closes";
}

TEST_F(PreviewViewTest, AViewThatRefusesLeavesTheFrameAsItWas)
{
    // The refusal comes when the preview bar and view already exist and the frame has switched
    // over, so all of that has to be undone.
    view->refusePrinting = TRUE;
    EXPECT_FALSE(view->DoPrintPreview(view, RUNTIME_CLASS(CPreviewView), new CPrintPreviewState));
    EXPECT_EQ(view, frame.GetActiveView());
    EXPECT_EQ(view, frame.GetDlgItem(AFX_IDW_PANE_FIRST));
    EXPECT_EQ(nullptr, frame.GetDlgItem(AFX_IDW_PREVIEW_BAR));
    EXPECT_TRUE(view->IsWindowVisible());
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_EQ(menu, ::GetMenu(frame.GetSafeHwnd()));

    // This class is turned down before the frame is touched, unlike the refusal above.
    EXPECT_FALSE(view->DoPrintPreview(view, RUNTIME_CLASS(PagesView), new CPrintPreviewState))
        << "a preview view must be a CPreviewView";
    EXPECT_EQ(view, frame.GetDlgItem(AFX_IDW_PANE_FIRST));
}

TEST_F(PreviewViewTest, ClosingTheFrameInPreviewClosesThePreviewOnly)
{
    ASSERT_TRUE(view->DoPrintPreview(view, RUNTIME_CLASS(CPreviewView), new CPrintPreviewState));
    ASSERT_NE(nullptr, Preview());
    // The first close ends only the preview; the second, with none showing, destroys the frame.
    frame.SendMessage(WM_CLOSE);
    ASSERT_TRUE(::IsWindow(frame.GetSafeHwnd()));
    EXPECT_EQ(view, frame.GetActiveView());
    EXPECT_TRUE(view->IsWindowVisible());
    EXPECT_EQ(1, view->endings);
    // The active view is the printing view again, so there is nothing to end.
    EXPECT_FALSE(AfxClosePrintPreview(&frame)) << "no preview is left to close";
    frame.SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(frame.GetSafeHwnd())) << "closed outside the preview, the frame goes";
}
} // namespace
