// Bars and panes whose paint covers their whole client area draw nothing
// when asked to erase it first: a fill there would only be painted over.
// A window whose paint leaves its background to the erase still fills it.

#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPStatusBar.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/frames/CVrxPCaptionBar.h"
#include "docking/tests/DockingTestBars.h"
#include "foundation/tests/TestCanvas.h"
#include "panes/navigation/CVrxPOutlookBar.h"
#include "panes/navigation/CVrxPOutlookWnd.h"
#include "panes/navigation/CVrxPTasksPane.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A colour no look paints with.
const COLORREF untouched = RGB(255, 0, 254);

// The pixels a window's erase drew, handed a DC over a canvas of its size.
int PixelsDrawnByErase(CWnd* pWnd)
{
    // The canvas has exactly the size of the client area, so a complete fill counts width times
    // height pixels: a client of 100 by 26 gives 2600.
    CRect rectClient;
    pWnd->GetClientRect(&rectClient);
    TestCanvas canvas(rectClient.Width(), rectClient.Height(), untouched);
    // The message is sent directly with the canvas's DC as its parameter, so the erase handler has
    // finished before the pixels are counted.
    pWnd->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.DC().GetSafeHdc()));
    int nDrawn = 0;
    // A pixel counts as drawn only where its colour differs from the starting one. A fill in
    // exactly that colour would count as 0, so the constant must stay a colour that none of the
    // tested windows uses.
    for (int y = 0; y < canvas.Height(); y++)
        for (int x = 0; x < canvas.Width(); x++)
            nDrawn += canvas.Pixel(x, y) != untouched;
    return nDrawn;
}

// One frame carries all the bars, so each is measured in its place in a real layout. If an ASSERT
// in SetUp fails, GoogleTest skips the test body but still runs TearDown.
class BackgroundEraseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(800, 600));
        frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
        ASSERT_TRUE(toolBar.CreateWithDefaultStyle(&frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 0xE870));
        toolBar.InsertButtonCopy(CVrxPToolbarButton(33000, -1, "Step"));
        toolBar.AllowDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&toolBar);
        ASSERT_NE(nullptr, toolBar.GetDockSite());
        // The three items can share the command 100, because the test only needs them to be there
        // and never chooses one.
        HMENU hMenu = ::CreateMenu();
        for (const char* text : {"&File", "&Edit", "&Help"})
            ::AppendMenu(hMenu, MF_STRING, 100, text);
        ::SetMenu(frame.GetSafeHwnd(), hMenu);
        ASSERT_TRUE(menuBar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE806));
        menuBar.AllowDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&menuBar);
        ASSERT_NE(nullptr, menuBar.GetDockSite());
        ASSERT_TRUE(statusBar.CreateBar(&frame, 0xE801));
        frame.GetBarManager().AddBar(&statusBar);
        ASSERT_TRUE(captionBar.CreateBar(&frame, 0xE802));
        frame.GetBarManager().AddBar(&captionBar);
        ASSERT_TRUE(pane.Create("Output", &frame, CSize(150, 150), TRUE, 101, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                                32, 15));
        frame.PlaceBarDocked(&pane);
        ASSERT_TRUE(pane.IsDocked());
        ASSERT_TRUE(hidden.Create("Find", &frame, CSize(150, 150), TRUE, 102, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT,
                                  32, 15));
        frame.PlaceBarDocked(&hidden);
        ASSERT_TRUE(hidden.IsDocked());
        // The pane is docked on the right first and then collapsed. The test takes its auto-hide
        // button bar from this pane and the strip from the frame's right side, so the two sides
        // have to agree.
        ASSERT_TRUE(hidden.SwitchAutoHide(TRUE));
        ASSERT_TRUE(outlook.Create("Shortcuts", &frame, CSize(180, 180), 103, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM,
                                   15));
        frame.PlaceBarDocked(&outlook);
        ASSERT_TRUE(outlook.IsDocked());
        ASSERT_TRUE(tasks.Create("Tasks", &frame, CSize(200, 200), TRUE, 104, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT,
                                 32, 15));
        frame.PlaceBarDocked(&tasks);
        ASSERT_TRUE(tasks.IsDocked());
        // A last layout after all bars are placed settles their sizes; the test insists that each
        // client area is not empty.
        frame.RecalcLayout();
    }
    // The windows go while the bar objects still exist, since C++ destroys the fixture's members
    // only after TearDown.
    void TearDown() override { frame.DestroyWindow(); }

    DockingTestFrame frame;
    CVrxPToolBar toolBar;
    CVrxPMenuBar menuBar;
    CVrxPStatusBar statusBar;
    CVrxPCaptionBar captionBar;
    CVrxPDockingControlBar pane;
    CVrxPDockingControlBar hidden;
    CVrxPOutlookBar outlook;
    CVrxPTasksPane tasks;
};

struct EraseCase
{
    const char* name;
    CWnd* window;
    // True demands that every client pixel is drawn, false that none is, so a partial fill fails
    // in either case.
    bool erases;
};

TEST_F(BackgroundEraseTest, OnlyWindowsThatLeaveTheirBackgroundToTheEraseFillIt)
{
    // The table is filled inside the test because its pointers belong to windows that exist only
    // once SetUp has run.
    const std::vector<EraseCase> cases = {
        {"toolbar", &toolBar, false},
        {"menu bar", &menuBar, false},
        {"status bar", &statusBar, false},
        {"caption bar", &captionBar, false},
        {"docked pane", &pane, false},
        {"side slider", pane.GetDefaultSlider(), false},
        {"auto-hide strip", frame.GetBarManager().AutoHideBarFor(CBRS_ALIGN_RIGHT), false},
        {"auto-hide button bar", hidden.GetAutoHideToolBar(), false},
        {"outlook bar", &outlook, false},
        {"outlook pages", outlook.PageWindow(), false},
        {"tasks pane", &tasks, false},
        // Its paint draws nothing: the erase is its whole background.
        {"dock site", frame.GetBarManager().FindDockBar(CBRS_ALIGN_TOP, TRUE), true},
    };
    for (const EraseCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CWnd* pWnd = c.window;
        ASSERT_NE(nullptr, pWnd);
        ASSERT_NE(nullptr, pWnd->GetSafeHwnd());
        CRect rectClient;
        pWnd->GetClientRect(&rectClient);
        // An empty client would let both expectations pass without testing anything, as 0 pixels
        // drawn would equal an area of 0.
        ASSERT_FALSE(rectClient.IsRectEmpty());
        const int nDrawn = PixelsDrawnByErase(pWnd);
        if (c.erases)
            EXPECT_EQ(rectClient.Width() * rectClient.Height(), nDrawn);
        else
            EXPECT_EQ(0, nDrawn);
    }
}
} // namespace
