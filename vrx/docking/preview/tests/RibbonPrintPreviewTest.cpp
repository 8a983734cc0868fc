// The print preview in a frame with a ribbon: the ribbon shows its preview
// category instead of a preview toolbar, its page-count button offers the
// other choice, and the ribbon's own categories come back when the preview
// closes.

#include "docking/preview/CVrxPPrintPreviewView.h"
#include "printing/CPrintPreviewState.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonButton.h"

#include "PreviewTestFrame.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Sets up a frame whose ribbon has one ordinary category and one for the preview. Each test opens
// the preview itself, so it can add a status bar first.
class RibbonPrintPreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Open("ribbon preview", CRect(30, 30, 730, 560)));
        // The id comes from the preview view's class, and the tests expect the preview to find the
        // ribbon created under it.
        ASSERT_TRUE(ribbon.CreateBar(&frame, CVrxPPrintPreviewView::ribbonBarId));
        // The categories, panels and buttons are handed to the ribbon. The fixture keeps plain
        // pointers to two of them for the checks and deletes none.
        home = ribbon.AddCategory(new CVrxPRibbonCategory("Home"));
        home->AddPanel(new CVrxPRibbonPanel("Edit"))->AppendElement(new CVrxPRibbonButton(0x8200, "Cut", 0, 0));
        CVrxPRibbonCategory* pPreview = new CVrxPRibbonCategory("Print Preview");
        // Uses the same command id as the page-count button of the preview toolbar, so one command
        // drives either of them.
        pageCount = new CVrxPRibbonButton(AFX_ID_PREVIEW_NUMPAGE, "Pages", 0, 0);
        pPreview->AddPanel(new CVrxPRibbonPanel("Zoom"))->AppendElement(pageCount);
        ribbon.SetPrintPreviewCategory(pPreview);
        // Makes the starting category known, so a test can check that closing the preview returns
        // to it.
        ASSERT_TRUE(ribbon.SetActiveCategory(home));
        frame.GetBarManager().AddBar(&ribbon);
        frame.RecalcLayout();
    }
    void TearDown() override
    {
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    BOOL OpenPreview()
    {
        return frame.view->DoPrintPreview(frame.view, RUNTIME_CLASS(CVrxPPrintPreviewView), new CPrintPreviewState);
    }

    // TearDown destroys the frame's window, and the ribbon's with it as a child, while both
    // objects still exist.
    PreviewTestFrame frame;
    CVrxPRibbonBar ribbon;
    CVrxPRibbonCategory* home = nullptr;
    CVrxPRibbonButton* pageCount = nullptr;
};

TEST_F(RibbonPrintPreviewTest, TheRibbonShowsItsPreviewCategoryInsteadOfAToolbar)
{
    ASSERT_TRUE(frame.AddStatusBar());
    ASSERT_TRUE(OpenPreview());
    CVrxPPrintPreviewView* pPreview = CVrxPPrintPreviewView::ActivePreview();
    ASSERT_NE(nullptr, pPreview);
    EXPECT_EQ(&ribbon, pPreview->GetRibbonBar());
    // The toolbar object is still there to ask, but it has no window, so its handle is NULL.
    EXPECT_EQ(NULL, pPreview->GetToolBar().GetSafeHwnd()) << "no preview toolbar is made";
    EXPECT_EQ(nullptr, frame.GetBarManager().GetBarList().Find(&pPreview->GetToolBar()));
    EXPECT_TRUE(ribbon.IsPrintPreview());
    EXPECT_TRUE(ribbon.IsWindowVisible()) << "the ribbon stays for the preview's commands";
    EXPECT_EQ(ribbon.GetPrintPreviewCategory(), ribbon.GetActiveCategory());
    // The ordinary category is hidden as well as inactive; both are checked again after the close.
    EXPECT_FALSE(home->IsVisible());
    EXPECT_EQ(frame.statusBar.GetSafeHwnd(), pPreview->GetStatusBar()->GetSafeHwnd())
        << "the page text still reaches the status bar";

    frame.SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    EXPECT_EQ(nullptr, CVrxPPrintPreviewView::ActivePreview());
    EXPECT_FALSE(ribbon.IsPrintPreview());
    EXPECT_EQ(home, ribbon.GetActiveCategory());
    EXPECT_TRUE(home->IsVisible());
    EXPECT_TRUE(ribbon.IsWindowVisible());
}

TEST_F(RibbonPrintPreviewTest, TheRibbonsPageCountButtonShowsTheOtherChoice)
{
    ASSERT_TRUE(OpenPreview());
    struct Step
    {
        UINT command;
        int image;
        const char* pages;
    };
    // Steps build on each other, and command 0 checks the state after opening. Zooming in from two
    // pages leaves the one-page image in place, so only the page-count command changes it. The
    // last field just labels a failure.
    const Step steps[] = {
        {0, CVrxPPrintPreviewView::ribbonTwoPageImage, "one page"},
        {AFX_ID_PREVIEW_NUMPAGE, CVrxPPrintPreviewView::ribbonOnePageImage, "two pages"},
        {AFX_ID_PREVIEW_ZOOMIN, CVrxPPrintPreviewView::ribbonOnePageImage, "zoomed in from two"},
        {AFX_ID_PREVIEW_ZOOMOUT, CVrxPPrintPreviewView::ribbonOnePageImage, "two pages again"},
        {AFX_ID_PREVIEW_NUMPAGE, CVrxPPrintPreviewView::ribbonTwoPageImage, "one page again"},
    };
    for (const Step& step : steps)
    {
        if (step.command != 0)
            frame.SendMessage(WM_COMMAND, step.command);
        // The idle update the ribbon gets from the message loop.
        ribbon.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        // The button keeps separate indexes for its large and small picture, and the two must
        // change together whichever one is drawn.
        EXPECT_EQ(step.image, pageCount->GetLargeImageIndex()) << step.pages;
        EXPECT_EQ(step.image, pageCount->GetSmallImageIndex()) << step.pages;
    }
}
} // namespace
