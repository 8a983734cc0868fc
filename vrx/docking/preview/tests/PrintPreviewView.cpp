// A library frame showing the print preview of its view, two pages side by
// side under the library's preview toolbar and the page text on its status
// bar, in a virtual desktop; the screen is kept.

#include "docking/preview/CVrxPPrintPreviewView.h"
#include "docking/tests/DockingViewHarness.h"
#include "printing/CPrintPreviewState.h"
#include "themes/CVrxPVisualManager.h"

#include "PreviewTestFrame.h"
#include "MessagePump.h"
#include "ScreenPicture.h"

#include <gtest/gtest.h>

namespace
{
std::string& Shot()
{
    static std::string shot;
    return shot;
}

TEST(PrintPreviewView, TwoPagesUnderThePreviewToolbar)
{
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager));
    PreviewTestFrame frame;
    ASSERT_TRUE(frame.Open("Print preview", CRect(20, 20, 820, 620)));
    ASSERT_TRUE(frame.AddStatusBar());
    windriver::pump_until_painted(frame);
    ASSERT_TRUE(frame.view->DoPrintPreview(frame.view, RUNTIME_CLASS(CVrxPPrintPreviewView), new CPrintPreviewState));
    frame.SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NUMPAGE);
    CVrxPPrintPreviewView* pPreview = CVrxPPrintPreviewView::ActivePreview();
    ASSERT_NE(nullptr, pPreview);
    pPreview->GetToolBar().SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    DockingViewHarness::WaitUntilShown(frame);
    EXPECT_EQ(2u, pPreview->GetPagesShown());
    EXPECT_FALSE(pPreview->PageRect(1).IsRectEmpty());
    EXPECT_EQ("Pages 1-2", std::string(frame.statusBar.GetShownText()));
    windriver::save_screen(Shot());
    frame.SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    frame.DestroyWindow();
}
} // namespace

int main(int argc, char** argv)
{
    Shot() = windriver::shot_path(argc, argv, "vrx_print_preview.bmp");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
