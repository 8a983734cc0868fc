// The order in which the frame's edges are handed out: the dock bars come
// first (the menu bar in the top one's first row, across the frame), the auto-hide
// strip runs along the frame's left edge under the menu bar, the docked panes
// fit inside those, and the MDI client takes what is left.

#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/tests/DockingTestBars.h"
#include "toolbars/CVrxPMenuBar.h"

#include <gtest/gtest.h>

namespace
{
// Two fixtures build a frame with a 640 by 480 client area and check where the layout puts each
// bar, in the frame's client coordinates. The first fills the frame with a menu bar, a toolbar,
// two docked panes and an auto-hidden one, and derives each expected rectangle from the ones
// outside it. The second registers plain bars straight with the manager and shows that their order
// in its list decides their order on the screen. Both need a layout pass after the last bar is
// added, before any rectangle is read.
const int clientWidth = 640;
const int clientHeight = 480;
const int rightPaneWidth = 180;
const int bottomPaneHeight = 120;
const int sliderThickness = CVrxPSlider::defaultThickness;

class FrameLayoutOrderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(clientWidth, clientHeight));
        // The strips' sites have to be there before the tools pane is switched to auto-hide below.
        frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
        // The popup belongs to this menu once it is appended, so only the outer handle is kept.
        hMenu = ::CreateMenu();
        HMENU hFile = ::CreatePopupMenu();
        ::AppendMenu(hFile, MF_STRING, 100, "E&xit");
        ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "&File");
        ::SetMenu(frame.GetSafeHwnd(), hMenu);
        ASSERT_TRUE(menuBar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE806));
        menuBar.AllowDocking(CBRS_ALIGN_ANY);
        // The menu bar is docked ahead of the toolbar, and the tests expect it in the row above.
        frame.PlaceBarDocked(&menuBar);
        ASSERT_NE(nullptr, menuBar.GetDockSite());
        ASSERT_TRUE(toolbar.CreateIn(&frame, 101));
        frame.GetBarManager().DockControlBar(&toolbar, CVrxPDockBar::idTop, nullptr);
        // Width and height are equal, so the pane has the wanted thickness whichever of the two
        // its side uses.
        ASSERT_TRUE(properties.Create("Properties", &frame, CSize(rightPaneWidth, rightPaneWidth), TRUE, 2,
                                      WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT, 32, 15));
        ASSERT_TRUE(output.Create("Output", &frame, CSize(bottomPaneHeight, bottomPaneHeight), TRUE, 1,
                                  WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 32, 15));
        ASSERT_TRUE(tools.Create("Tools", &frame, CSize(160, 160), TRUE, 4, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                                 32, 15));
        // The order matters: the right pane docks first and takes the full height, and the bottom
        // pane then gets only the width left beside it.
        for (CVrxPDockingControlBar* pPane : {&properties, &output, &tools})
        {
            frame.PlaceBarDocked(pPane);
            ASSERT_TRUE(pPane->IsDocked());
        }
        // Only a docked pane is switched, and it then leaves its place to the strip's button; the
        // layout after it settles the final rectangles.
        ASSERT_TRUE(tools.SwitchAutoHide(TRUE));
        frame.RecalcLayout();
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        ::DestroyMenu(hMenu);
    }

    CRect RectOf(const CWnd& wnd) { return RectInClient(wnd.GetSafeHwnd(), frame); }
    CRect MdiRect() { return RectInClient(frame.m_hWndMDIClient, frame); }
    CRect DockBarRect(DWORD dwSide)
    {
        CVrxPDockBar* pDockBar = frame.GetBarManager().FindDockBar(dwSide, TRUE);
        return pDockBar != nullptr ? RectOf(*pDockBar) : CRect();
    }

    DockingTestFrame frame;
    HMENU hMenu = NULL;
    CVrxPMenuBar menuBar;
    ToolbarLikeBar toolbar;
    CVrxPDockingControlBar properties, output, tools;
};

TEST_F(FrameLayoutOrderTest, MenuBarAndStripSpanTheFrameAndPanesFitInside)
{
    CVrxPAutoHideDockBar* pStrip = frame.GetBarManager().AutoHideBarFor(CBRS_ALIGN_LEFT);
    ASSERT_NE(nullptr, pStrip);
    ASSERT_TRUE(pStrip->IsWindowVisible());

    const CRect rectMenu = RectOf(menuBar);
    // An empty menu bar would let the comparisons below hold without proving anything.
    ASSERT_GT(rectMenu.Height(), 0);
    EXPECT_EQ(CRect(0, 0, clientWidth, rectMenu.Height()), rectMenu) << "the menu bar spans the frame on top";

    const CRect rectTop = DockBarRect(CBRS_ALIGN_TOP);
    EXPECT_EQ(CRect(0, 0, clientWidth, rectMenu.bottom + toolbar.thickness), rectTop)
        << "the top dock bar holds the menu bar's row and the toolbar's, across the frame";

    // Every rectangle below starts at this height or ends against one that does.
    const int nBelowDockBars = rectTop.bottom;
    const CRect rectStrip = RectOf(*pStrip);
    EXPECT_EQ(CRect(0, nBelowDockBars, pStrip->GetThickness(), clientHeight), rectStrip)
        << "the strip runs down the frame's left edge to its bottom";

    const CRect rectProperties = RectOf(properties);
    // From x 460 (640 less 180) to 640, and down to the bottom edge: the bottom pane does not run
    // beneath it.
    EXPECT_EQ(CRect(clientWidth - rightPaneWidth, nBelowDockBars, clientWidth, clientHeight), rectProperties);

    const CRect rectOutput = RectOf(output);
    // Its top is 360 (480 less 120), and its right end stops one slider's thickness short of 460.
    EXPECT_EQ(CRect(rectStrip.right, clientHeight - bottomPaneHeight, rectProperties.left - sliderThickness,
                    clientHeight),
              rectOutput)
        << "the bottom pane lies between the strip and the right pane's slider";

    // The client's left edge touches the strip directly, while its bottom stays one slider's
    // thickness above 360.
    EXPECT_EQ(CRect(rectStrip.right, nBelowDockBars, rectOutput.right, rectOutput.top - sliderThickness), MdiRect())
        << "the auto-hidden pane's slider keeps no room";
    EXPECT_EQ(MdiRect(), frame.GetBarManager().GetOuterRect());
    // It still contains the docked panes, so it reaches 640 and 480; the outer rectangle above is
    // what remains once they are taken off as well.
    EXPECT_EQ(CRect(rectStrip.right, nBelowDockBars, clientWidth, clientHeight), frame.GetBarManager().GetInnerRect())
        << "the inner rectangle is the room after the dock bars and strips";
}

TEST_F(FrameLayoutOrderTest, TheBarManagerAloneLaysOutInTheSameOrder)
{
    const CRect rectProperties = RectOf(properties);
    const CRect rectOutput = RectOf(output);
    // Both panes are pushed to 5, 5 with their sizes kept, so the checks pass only if the manager
    // really moves them back.
    for (CWnd* pBar : {static_cast<CWnd*>(&properties), static_cast<CWnd*>(&output)})
        pBar->SetWindowPos(nullptr, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    frame.GetBarManager().AdjustDockingLayout();
    EXPECT_EQ(rectProperties, RectOf(properties));
    EXPECT_EQ(rectOutput, RectOf(output));
}

// A bar registered next to another takes its edge in list order: the bar
// listed earlier lies nearer the frame's edge.
struct NextToCase
{
    // TRUE places the new bar after its neighbour in the list, FALSE before it.
    BOOL bAfter;
    // The bars top-down from the frame's edge, as indexes into {first,
    // second, inserted}.
    int order[3];
};

class RegisterBarNextToTest : public ::testing::TestWithParam<NextToCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(clientWidth, clientHeight));
        const UINT ids[] = {201, 202, 203};
        for (int i = 0; i < 3; i++)
        {
            // Thicknesses of 20, 25 and 30 tell the bars apart, so a swapped pair shows up in the
            // heights.
            bars[i].thickness = 20 + 5 * i;
            ASSERT_TRUE(bars[i].CreateIn(&frame, ids[i]));
        }
        // Only the first two are listed. The third has a window but is left for the tests to
        // register.
        ASSERT_TRUE(frame.GetBarManager().AddBar(&bars[0]));
        ASSERT_TRUE(frame.GetBarManager().AddBar(&bars[1]));
    }
    void TearDown() override { frame.DestroyWindow(); }

    CRect RectOf(const CWnd& wnd) { return RectInClient(wnd.GetSafeHwnd(), frame); }

    DockingTestFrame frame;
    ToolbarLikeBar bars[3];
};

TEST_P(RegisterBarNextToTest, TheInsertedBarTakesItsEdgeInListOrder)
{
    const NextToCase& c = GetParam();
    ASSERT_TRUE(frame.RegisterBarNextTo(&bars[2], &bars[1], c.bAfter));
    frame.RecalcLayout();

    const CObList& list = frame.GetBarManager().GetBarList();
    POSITION pos = list.Find(&bars[c.order[0]]);
    ASSERT_NE(nullptr, pos);
    for (int i = 1; i < 3; i++)
    {
        // Called for its step to the next entry; the value returned is the bar already checked.
        // The three bars must therefore be direct neighbours in the list.
        list.GetNext(pos);
        ASSERT_NE(nullptr, pos);
        EXPECT_EQ(&bars[c.order[i]], list.GetAt(pos)) << "list place " << i;
    }
    for (int i = 1; i < 3; i++)
    {
        // With FALSE the order is 0, 2, 1: the inserted bar, 30 high, starts at the first one's
        // bottom edge, and the second bar starts 30 below that.
        const CRect rectOuter = RectOf(bars[c.order[i - 1]]);
        const CRect rectInner = RectOf(bars[c.order[i]]);
        EXPECT_EQ(bars[c.order[i]].thickness, rectInner.Height()) << i;
        EXPECT_EQ(rectOuter.bottom, rectInner.top) << "bar " << c.order[i] << " lies right under bar "
                                                   << c.order[i - 1];
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, RegisterBarNextToTest,
                         ::testing::Values(NextToCase{FALSE, {0, 2, 1}}, NextToCase{TRUE, {0, 1, 2}}));

// A plain test on the parameterized fixture: it runs once and has no parameter, so it must not
// call GetParam.
TEST_F(RegisterBarNextToTest, AListedBarOrAnUnlistedNeighbourIsRefused)
{
    EXPECT_FALSE(frame.RegisterBarNextTo(&bars[0], &bars[1], TRUE)) << "listed already";
    EXPECT_FALSE(frame.RegisterBarNextTo(&bars[2], &frame, FALSE)) << "the neighbour is no listed bar";
    EXPECT_EQ(nullptr, frame.GetBarManager().GetBarList().Find(&bars[2]));
    int nListed = 0;
    const CObList& list = frame.GetBarManager().GetBarList();
    // Counts every occurrence instead of using Find, which would stop at the first and miss a
    // second entry for the same bar.
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        nListed += list.GetNext(pos) == &bars[0] ? 1 : 0;
    EXPECT_EQ(1, nListed) << "the list is as it was";
}
} // namespace
