// The library's print preview in a library frame: its toolbar heads the
// bar list while the frame's own bars step aside, the page-count button
// follows the pages shown, the page text reaches the frame's status bar or
// message line, and closing puts the frame's bars back.

#include "docking/CVrxPStatusBar.h"
#include "docking/preview/CVrxPPrintPreviewView.h"
#include "printing/CPreviewBar.h"
#include "printing/CPrintPreviewState.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "gdi/CClientDC.h"

#include "PreviewTestFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
class PrintPreviewTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(frame.Open("preview", CRect(30, 30, 730, 560))); }
    void TearDown() override
    {
        // There is no window to destroy if Open failed early or a test already destroyed it.
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    BOOL OpenPreview()
    {
        // The state is on the heap because the preview goes on after this call returns. The
        // fixture keeps no pointer to it and does not delete it.
        return frame.view->DoPrintPreview(frame.view, RUNTIME_CLASS(CVrxPPrintPreviewView), new CPrintPreviewState);
    }
    // Window rectangles come in screen coordinates. Converting them to the frame's client area
    // lets bars, strip and views be compared with each other and with the client rectangle.
    CRect RectInFrame(CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(&rect);
        frame.ScreenToClient(&rect);
        return rect;
    }
    // The idle update the toolbar gets from the message loop.
    void IdleUpdate(CVrxPToolBar& toolbar) { toolbar.SendMessage(WM_IDLEUPDATECMDUI, TRUE); }

    PreviewTestFrame frame;
};

TEST_F(PrintPreviewTest, ThePreviewToolbarHeadsTheBarListAndTheFramesBarsComeBack)
{
    // Kept to check after closing that the toolbar returns to exactly the same place.
    const CRect barBefore = RectInFrame(frame.bar);
    ASSERT_TRUE(frame.bar.IsBarVisible());
    ASSERT_EQ(0, barBefore.top) << "the toolbar shows at the top of its dock bar";
    ASSERT_TRUE(OpenPreview());
    CVrxPPrintPreviewView* pPreview = CVrxPPrintPreviewView::ActivePreview();
    ASSERT_NE(nullptr, pPreview);
    EXPECT_EQ(pPreview, frame.GetActiveView());
    CVrxPPrintPreviewToolBar& toolbar = pPreview->GetToolBar();
    ASSERT_TRUE(::IsWindow(toolbar.GetSafeHwnd()));
    EXPECT_EQ(pPreview->GetPreviewBar(), toolbar.GetParent());
    // GetHead needs a list that is not empty, so this check stops the test first.
    ASSERT_FALSE(frame.GetBarManager().GetBarList().IsEmpty());
    EXPECT_EQ(&toolbar, frame.GetBarManager().GetBarList().GetHead()) << "at the head of the bar list";
    EXPECT_FALSE(::IsWindowVisible(frame.bar.GetSafeHwnd())) << "the frame's toolbar steps aside";
    EXPECT_EQ(&frame, frame.previewingFrame);

    CRect rectClient;
    frame.GetClientRect(&rectClient);
    const CRect strip = RectInFrame(*pPreview->GetPreviewBar());
    // The expected height is the strip's own, so this proves only position and width; the next
    // check rules out an empty strip.
    EXPECT_EQ(CRect(0, 0, rectClient.Width(), strip.Height()), strip) << "the strip spans the frame's top";
    EXPECT_GT(strip.Height(), 0);
    EXPECT_EQ(strip.Size(), RectInFrame(toolbar).Size());
    EXPECT_EQ(CRect(0, strip.bottom, rectClient.right, rectClient.bottom), RectInFrame(*pPreview))
        << "the preview takes what the strip leaves";

    // Seven commands and two separators: the image carrier is gone.
    EXPECT_EQ(9, toolbar.ButtonCount());
    EXPECT_EQ(-1, toolbar.IndexOfCommand(0x423F));
    ASSERT_GE(pPreview->pageCountButton, 0);
    // If both images were the same, the checks of the page-count button's image could not tell its
    // two states apart.
    EXPECT_NE(pPreview->onePageImage, pPreview->twoPageImage);
    const CVrxPToolbarButton* pPrint = toolbar.ButtonAt(toolbar.IndexOfCommand(AFX_ID_PREVIEW_PRINT));
    const CVrxPToolbarButton* pClose = toolbar.ButtonAt(toolbar.IndexOfCommand(AFX_ID_PREVIEW_CLOSE));
    // Both pointers are read below, so a missing button has to end the test here.
    ASSERT_NE(nullptr, pPrint);
    ASSERT_NE(nullptr, pClose);
    EXPECT_TRUE(pPrint->textShown && pPrint->imageShown);
    EXPECT_EQ("&Print...", std::string(pPrint->text));
    EXPECT_TRUE(pClose->textShown && !pClose->imageShown);
    EXPECT_EQ("&Close", std::string(pClose->text));
    EXPECT_FALSE(toolbar.CanBeClosed()) << "not offered in the bar-list menu";

    ASSERT_FALSE(frame.messages.empty());
    EXPECT_EQ("Page 1", frame.messages.back());

    // Taken while the preview is open, because pPreview must not be used once the close command
    // has run.
    const HWND hStrip = pPreview->GetPreviewBar()->GetSafeHwnd();
    frame.SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    EXPECT_EQ(nullptr, CVrxPPrintPreviewView::ActivePreview());
    EXPECT_FALSE(::IsWindow(hStrip));
    EXPECT_EQ(frame.view, frame.GetActiveView());
    EXPECT_TRUE(::IsWindowVisible(frame.bar.GetSafeHwnd())) << "the frame's toolbar is back";
    EXPECT_EQ(barBefore, RectInFrame(frame.bar));
    // Only the toolbar's address is used, as a search key; nothing is read through the reference
    // after the close.
    EXPECT_EQ(nullptr, frame.GetBarManager().GetBarList().Find(&toolbar)) << "the preview toolbar left the list";
    EXPECT_EQ(nullptr, frame.previewingFrame);
    // This test adds no status bar, so the view reaches from the toolbar's lower edge down to the
    // bottom of the client area.
    EXPECT_EQ(CRect(0, barBefore.bottom, rectClient.right, rectClient.bottom), RectInFrame(*frame.view));
}

// A bar the bar manager keeps for the preview stays under any id, and a
// plain window under a bar id comes back after the preview.
TEST_F(PrintPreviewTest, ABarKeptForThePreviewStaysAndAPlainOneComesBack)
{
    CVrxPStatusBar kept;
    // The two windows have neighbouring ids and the same parent. What sets them apart is that only
    // this one is added to the bar manager.
    ASSERT_TRUE(kept.CreateBar(&frame, AFX_IDW_CONTROLBAR_FIRST + 20));
    frame.GetBarManager().AddBar(&kept);
    CWnd plain;
    ASSERT_TRUE(plain.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), &frame,
                             AFX_IDW_CONTROLBAR_FIRST + 21));
    frame.RecalcLayout();
    ASSERT_TRUE(kept.IsWindowVisible());

    ASSERT_TRUE(OpenPreview());
    EXPECT_TRUE(kept.IsWindowVisible()) << "in the preview";
    EXPECT_FALSE(plain.IsWindowVisible()) << "in the preview";
    frame.SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    ASSERT_EQ(nullptr, CVrxPPrintPreviewView::ActivePreview());
    EXPECT_TRUE(kept.IsWindowVisible()) << "after it";
    EXPECT_TRUE(plain.IsWindowVisible()) << "after it";
    // The bar is a local and dies before the frame does in TearDown, so the manager must drop its
    // pointer now.
    frame.GetBarManager().RemoveBarFromList(&kept);
}

TEST_F(PrintPreviewTest, ThePageCountButtonShowsTheOtherChoice)
{
    ASSERT_TRUE(OpenPreview());
    CVrxPPrintPreviewView* pPreview = CVrxPPrintPreviewView::ActivePreview();
    ASSERT_NE(nullptr, pPreview);
    CVrxPPrintPreviewToolBar& toolbar = pPreview->GetToolBar();
    ASSERT_GE(pPreview->pageCountButton, 0);
    // One command and what must be seen after it. Command 0 sends nothing and checks the state
    // right after opening.
    struct Step
    {
        UINT command;
        int image;
        const char* text;
    };
    // The order matters, as each step starts where the last one ended. Zooming in from two pages
    // shows a single page, yet the button keeps the one-page image; zooming out brings both pages
    // back. Only the page-count command switches the image.
    const Step steps[] = {
        {0, pPreview->twoPageImage, "Page 1"},
        {AFX_ID_PREVIEW_NUMPAGE, pPreview->onePageImage, "Pages 1-2"},
        {AFX_ID_PREVIEW_ZOOMIN, pPreview->onePageImage, "Page 1"},
        {AFX_ID_PREVIEW_ZOOMOUT, pPreview->onePageImage, "Pages 1-2"},
        {AFX_ID_PREVIEW_NUMPAGE, pPreview->twoPageImage, "Page 1"},
        {AFX_ID_PREVIEW_NEXT, pPreview->twoPageImage, "Page 2"},
    };
    for (const Step& step : steps)
    {
        if (step.command != 0)
            frame.SendMessage(WM_COMMAND, step.command);
        // The image is read after an idle update because that is when command buttons get their
        // state.
        IdleUpdate(toolbar);
        EXPECT_EQ(step.image, toolbar.ButtonAt(pPreview->pageCountButton)->imageIndex) << step.text;
        EXPECT_EQ(step.text, frame.messages.back());
    }
}

// How many colours a bitmap holds: the 16-colour strip has at most 16.
size_t ColourCount(HBITMAP hBitmap)
{
    BITMAP info{};
    ::GetObjectA(hBitmap, sizeof(info), &info);
    // Asking for 32 bits gives one DWORD per pixel and rows without padding, whatever format the
    // bitmap has. The positive height yields the rows bottom up, which makes no difference to a
    // count.
    BITMAPINFO request{};
    request.bmiHeader.biSize = sizeof(request.bmiHeader);
    request.bmiHeader.biWidth = info.bmWidth;
    request.bmiHeader.biHeight = info.bmHeight;
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    std::vector<DWORD> pixels(static_cast<size_t>(info.bmWidth) * info.bmHeight);
    HDC hScreen = ::GetDC(NULL);
    const int nRows = ::GetDIBits(hScreen, hBitmap, 0, info.bmHeight, pixels.data(), &request, DIB_RGB_COLORS);
    ::ReleaseDC(NULL, hScreen);
    // A failed or partial read counts as 0, which the caller rejects before it compares with 16.
    // Otherwise a failure would pass as a 16-colour strip.
    if (nRows != info.bmHeight)
        return 0;
    std::set<DWORD> colours;
    // The top byte is not part of the colour. Without the mask 0x00C0C0C0 and 0xFFC0C0C0 would
    // count as two colours.
    for (DWORD pixel : pixels)
        colours.insert(pixel & 0xFFFFFF);
    return colours.size();
}

TEST_F(PrintPreviewTest, TheToolbarShowsTheHighColourStripOnlyWhereItIsAllowed)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // The globals outlive this test, so the setting is kept here and written back at the end.
    const BOOL bAllowedBefore = globals.highColorImagesAllowed;
    ASSERT_TRUE(globals.bitsPerPixel >= 16) << "the test desktop shows high colour";
    for (const BOOL bAllowed : {TRUE, FALSE})
    {
        // Set before the preview opens, so that the new toolbar loads its images under this
        // setting.
        globals.highColorImagesAllowed = bAllowed;
        ASSERT_TRUE(OpenPreview());
        CVrxPPrintPreviewView* pPreview = CVrxPPrintPreviewView::ActivePreview();
        ASSERT_NE(nullptr, pPreview);
        CVrxPToolbarImageList* pImages = pPreview->GetToolBar().OwnImages();
        ASSERT_NE(nullptr, pImages);
        const size_t nColours = ColourCount(pImages->GetStrip());
        // Rules out both the 0 of a failed read and a strip of one flat colour, either of which
        // would satisfy the limit of 16 below.
        ASSERT_GT(nColours, 1u);
        if (bAllowed)
            EXPECT_GT(nColours, 16u) << "the high-colour strip";
        else
            EXPECT_LE(nColours, 16u) << "the 16-colour strip";
        // Closing ends this round's preview, so the next round opens a new one with the other
        // setting.
        frame.SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    }
    globals.highColorImagesAllowed = bAllowedBefore;
}

// The columns of the status bar's pane where its text shows (pixels unlike
// the pane's background at the row's right end), read through the bar's own
// DC after it painted: left and right (exclusive), equal when nothing shows.
std::pair<int, int> TextInk(CVrxPStatusBar& bar)
{
    // RDW_UPDATENOW paints before the call returns, so the pixels read below are current.
    bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    CRect pane = bar.GetPaneRect();
    // Leaves the pane's outermost ring of pixels out of the scan.
    pane.DeflateRect(1, 1);
    HDC hDC = ::GetDC(bar.GetSafeHwnd());
    // The limits start crossed over: the first ink pixel sets both, and if none is found left
    // stays at or beyond right, which the return turns into 0, 0.
    int nLeft = pane.right;
    int nRight = pane.left;
    for (int y = pane.top; y < pane.bottom; y++)
    {
        // Sampled anew for each row, so a background shaded from top to bottom is not taken for
        // ink. The text must not reach this column.
        const COLORREF background = ::GetPixel(hDC, pane.right - 2, y);
        for (int x = pane.left; x < pane.right - 2; x++)
            if (::GetPixel(hDC, x, y) != background)
            {
                // With ink in columns 10 to 14 the result is 10 and 15, so the difference is the
                // width, 5.
                nLeft = std::min(nLeft, x);
                nRight = std::max(nRight, x + 1);
            }
    }
    ::ReleaseDC(bar.GetSafeHwnd(), hDC);
    return nLeft < nRight ? std::make_pair(nLeft, nRight) : std::make_pair(0, 0);
}

int TextWidth(CWnd& wnd, const std::string& text)
{
    CClientDC dc(&wnd);
    // The extent depends on the selected font, so the globals' regular font goes in first and the
    // old one is put back before the DC is released.
    CFont* pOldFont = dc.SelectObject(&VrxPGlobals().fontRegular);
    const CSize size = dc.GetTextExtent(text.c_str(), static_cast<int>(text.size()));
    dc.SelectObject(pOldFont);
    return size.cx;
}

TEST(PrintPreviewPageTextTest, ThePageTextShowsOnTheStatusBarElseOnTheMessageLine)
{
    // Read in step with texts: after steps[i] the frame must show texts[i]; 0 sends no command.
    // The next-page command moves a pair by one page, from 1-2 to 2-3, and going back to one page
    // keeps the first of the pair, page 2.
    const UINT steps[] = {0, AFX_ID_PREVIEW_NUMPAGE, AFX_ID_PREVIEW_NEXT, AFX_ID_PREVIEW_NUMPAGE};
    const char* const texts[] = {"Page 1", "Pages 1-2", "Pages 2-3", "Page 2"};
    for (const BOOL bStatusBar : {TRUE, FALSE})
    {
        SCOPED_TRACE(bStatusBar ? "library status bar" : "plain message line");
        // Each round needs a frame of its own, as the status bar and the message line share one
        // window id.
        PreviewTestFrame frame;
        ASSERT_TRUE(frame.Open("preview", CRect(30, 30, 730, 560)));
        ASSERT_TRUE(bStatusBar ? frame.AddStatusBar() : frame.AddMessageLine());
        // A known text under the page text, to show later that the preview did not overwrite it.
        if (bStatusBar)
            frame.statusBar.SetPaneText(CVrxPStatusBar::messagePane, "Ready");
        ASSERT_TRUE(frame.view->DoPrintPreview(frame.view, RUNTIME_CLASS(CVrxPPrintPreviewView),
                                               new CPrintPreviewState));
        CVrxPPrintPreviewView* pPreview = CVrxPPrintPreviewView::ActivePreview();
        ASSERT_NE(nullptr, pPreview);
        EXPECT_EQ(bStatusBar ? &frame.statusBar : nullptr, pPreview->GetStatusBar());
        // Looked up by id, so the same check serves both kinds of message bar.
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(frame.GetSafeHwnd(), AFX_IDW_STATUS_BAR)))
            << "the message bar stays in view for the page text";
        for (size_t i = 0; i < std::size(steps); i++)
        {
            if (steps[i] != 0)
                frame.SendMessage(WM_COMMAND, steps[i]);
            // A plain control has no panes, so its window text is all there is to check.
            if (!bStatusBar)
            {
                CString strLine;
                frame.messageLine.GetWindowText(strLine);
                EXPECT_EQ(texts[i], std::string(strLine));
                continue;
            }
            EXPECT_EQ(texts[i], std::string(frame.statusBar.GetShownText()));
            EXPECT_EQ("Ready", std::string(frame.statusBar.GetPaneText(CVrxPStatusBar::messagePane)))
                << "the message line is kept under the page text";
            // The texts above are only what the bar has stored. Measuring the pixels shows that
            // the text was painted, in the right place and at about the right width.
            const std::pair<int, int> ink = TextInk(frame.statusBar);
            const int nTextLeft = frame.statusBar.GetPaneRect().left + CVrxPStatusBar::textMargin;
            EXPECT_NEAR(nTextLeft, ink.first, 2) << texts[i];
            // The ink is a few pixels short of the extent: the glyphs' side
            // bearings.
            EXPECT_NEAR(TextWidth(frame.statusBar, texts[i]), ink.second - ink.first, 4) << texts[i];
        }
        frame.SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
        if (bStatusBar)
        {
            EXPECT_EQ("", std::string(frame.statusBar.GetPaneText(CVrxPStatusBar::simplePane)));
            // Compared with what the message pane holds now, not with "Ready", so a message set
            // while closing does not matter.
            EXPECT_EQ(frame.statusBar.GetPaneText(CVrxPStatusBar::messagePane), frame.statusBar.GetShownText());
            const std::pair<int, int> ink = TextInk(frame.statusBar);
            EXPECT_NEAR(TextWidth(frame.statusBar, std::string(frame.statusBar.GetShownText())),
                        ink.second - ink.first, 4)
                << "the message line shows again";
        }
        // No fixture cleans up here, so the window has to go before the frame object and its
        // member bars do.
        frame.DestroyWindow();
    }
}

// While a preview is open, WM_CLOSE ends only the preview: the frame's window survives with its
// view and toolbar back in use. TearDown destroys the window afterwards.
TEST_F(PrintPreviewTest, ClosingTheFrameDuringThePreviewClosesOnlyThePreview)
{
    ASSERT_TRUE(OpenPreview());
    frame.SendMessage(WM_CLOSE);
    EXPECT_TRUE(::IsWindow(frame.GetSafeHwnd()));
    EXPECT_EQ(nullptr, CVrxPPrintPreviewView::ActivePreview());
    EXPECT_EQ(frame.view, frame.GetActiveView());
    EXPECT_TRUE(::IsWindowVisible(frame.bar.GetSafeHwnd()));
}
} // namespace
