// The frame's edges go to its listed bars in list order, whatever kind they
// are: a pane listed before the dock bars takes the frame's edge outside
// them, strips made after a pane lie inside it, and the inner rectangle is
// the room left right after the last dock bar or strip.

#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/tests/DockingTestBars.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace
{
const int clientWidth = 640;
const int clientHeight = 480;
const int toolsWidth = 160;
const int outputHeight = 120;
const int sliderThickness = CVrxPSlider::defaultThickness;

// What a case does to the frame, in its order.
enum class Step
{
    DockBars,   // the four dock bars, a toolbar docked in the top one
    TopSite,    // the top dock bar alone, with that toolbar
    LeftSite,   // the other dock bars, a toolbar docked in the left one
    Strips,     // the four auto-hide strips
    Tools,      // a pane docked at the left
    Find,       // a pane docked at the top
    HideTools,  // the left pane hidden at its side
    HideOutput, // a pane docked at the bottom, then hidden there
};

// The sizes the rectangles are made of: the top toolbar's row, the left
// toolbar's column, the bottom and the left strips' thicknesses, the client
// area.
struct Sizes
{
    int row, column, bottomStrip, leftStrip, w, h;
};

// Where everything goes, in the frame's client coordinates; an empty
// rectangle is not looked at. The pane is the top one when there is one,
// else the left one.
struct Layout
{
    CRect pane, topSite, leftSite, bottomStrip, leftStrip, inner, outer;
    int bottomStart, leftEnd;
};

struct OrderCase
{
    const char* name;
    std::vector<Step> steps;
    Layout (*expected)(const Sizes& z);
};

const int toolsEdge = toolsWidth + sliderThickness;
const int findHeight = 100;
const int findEdge = findHeight + sliderThickness;

const OrderCase orderCases[] = {
    {"DockBarsThenPane", {Step::DockBars, Step::Tools},
     [](const Sizes& z) {
         return Layout{CRect(0, z.row, toolsWidth, z.h), CRect(0, 0, z.w, z.row), CRect(), CRect(), CRect(),
                       CRect(0, z.row, z.w, z.h), CRect(toolsEdge, z.row, z.w, z.h), 0, 0};
     }},
    // A pane docked before the left toolbar's dock bar exists keeps the
    // frame's width; the toolbar's dock bar lies inside, under it.
    {"PaneBeforeTheLeftToolbarsSite", {Step::TopSite, Step::Find, Step::LeftSite},
     [](const Sizes& z) {
         const CRect rectInner(z.column, z.row + findEdge, z.w, z.h);
         return Layout{CRect(0, z.row, z.w, z.row + findHeight), CRect(0, 0, z.w, z.row),
                       CRect(0, z.row + findEdge, z.column, z.h), CRect(), CRect(), rectInner, rectInner, 0, 0};
     }},
    {"PaneAfterTheLeftToolbarsSite", {Step::TopSite, Step::LeftSite, Step::Find},
     [](const Sizes& z) {
         return Layout{CRect(z.column, z.row, z.w, z.row + findHeight), CRect(0, 0, z.w, z.row),
                       CRect(0, z.row, z.column, z.h), CRect(), CRect(), CRect(z.column, z.row, z.w, z.h),
                       CRect(z.column, z.row + findEdge, z.w, z.h), 0, 0};
     }},
    {"PaneThenStrips", {Step::DockBars, Step::Tools, Step::Strips, Step::HideOutput},
     [](const Sizes& z) {
         return Layout{CRect(0, z.row, toolsWidth, z.h), CRect(0, 0, z.w, z.row), CRect(),
                       CRect(toolsEdge, z.h - z.bottomStrip, z.w, z.h), CRect(),
                       CRect(toolsEdge, z.row, z.w, z.h - z.bottomStrip),
                       CRect(toolsEdge, z.row, z.w, z.h - z.bottomStrip), 0, 0};
     }},
    {"StripsThenPane", {Step::DockBars, Step::Strips, Step::Tools, Step::HideOutput},
     [](const Sizes& z) {
         return Layout{CRect(0, z.row, toolsWidth, z.h - z.bottomStrip), CRect(0, 0, z.w, z.row), CRect(),
                       CRect(0, z.h - z.bottomStrip, z.w, z.h), CRect(), CRect(0, z.row, z.w, z.h - z.bottomStrip),
                       CRect(toolsEdge, z.row, z.w, z.h - z.bottomStrip), 0, 0};
     }},
    // The bottom strip is listed before the left one: it spans the frame
    // whichever pane went to its strip first, and the left strip's corner
    // keeps the bottom strip's buttons clear.
    {"LeftPaneHiddenFirst", {Step::DockBars, Step::Strips, Step::Tools, Step::HideTools, Step::HideOutput},
     [](const Sizes& z) {
         const CRect rectLeft(z.leftStrip, z.row, z.w, z.h - z.bottomStrip);
         return Layout{CRect(), CRect(0, 0, z.w, z.row), CRect(), CRect(0, z.h - z.bottomStrip, z.w, z.h),
                       CRect(0, z.row, z.leftStrip, z.h - z.bottomStrip), rectLeft, rectLeft, z.leftStrip, 0};
     }},
    {"BottomPaneHiddenFirst", {Step::DockBars, Step::Strips, Step::HideOutput, Step::Tools, Step::HideTools},
     [](const Sizes& z) {
         const CRect rectLeft(z.leftStrip, z.row, z.w, z.h - z.bottomStrip);
         return Layout{CRect(), CRect(0, 0, z.w, z.row), CRect(), CRect(0, z.h - z.bottomStrip, z.w, z.h),
                       CRect(0, z.row, z.leftStrip, z.h - z.bottomStrip), rectLeft, rectLeft, z.leftStrip, 0};
     }},
};

class BarListOrderLayoutTest : public ::testing::TestWithParam<OrderCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "order", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 740, 640)));
        frame.SetClientSize(clientWidth, clientHeight);
    }
    void TearDown() override { frame.DestroyWindow(); }

    void Run(Step step)
    {
        CVrxPFrameBarManager& manager = frame.GetBarManager();
        switch (step)
        {
        case Step::DockBars:
        case Step::TopSite:
            ASSERT_TRUE(manager.EnableDocking(step == Step::DockBars ? CBRS_ALIGN_ANY : CBRS_ALIGN_TOP));
            ASSERT_TRUE(toolbar.CreateIn(&frame, 101));
            manager.DockControlBar(&toolbar, CVrxPDockBar::idTop, nullptr);
            break;
        case Step::LeftSite:
            ASSERT_TRUE(manager.EnableDocking(CBRS_ALIGN_ANY));
            ASSERT_TRUE(leftToolbar.CreateIn(&frame, 102));
            manager.DockControlBar(&leftToolbar, CVrxPDockBar::idLeft, nullptr);
            break;
        case Step::Strips:
            ASSERT_TRUE(manager.EnableAutoHideBars(CBRS_ALIGN_ANY));
            break;
        case Step::Tools:
            ASSERT_TRUE(tools.Create("Tools", &frame, CSize(toolsWidth, toolsWidth), TRUE, 4,
                                     WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32, 15));
            frame.PlaceBarDocked(&tools);
            ASSERT_TRUE(tools.IsDocked());
            break;
        case Step::Find:
            ASSERT_TRUE(find.Create("Find", &frame, CSize(findHeight, findHeight), TRUE, 5,
                                    WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 32, 15));
            frame.PlaceBarDocked(&find);
            ASSERT_TRUE(find.IsDocked());
            break;
        case Step::HideTools:
            ASSERT_TRUE(tools.SwitchAutoHide(TRUE));
            break;
        case Step::HideOutput:
            ASSERT_TRUE(output.Create("Output", &frame, CSize(outputHeight, outputHeight), TRUE, 1,
                                      WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 32, 15));
            frame.PlaceBarDocked(&output);
            ASSERT_TRUE(output.IsDocked());
            ASSERT_TRUE(output.SwitchAutoHide(TRUE));
            break;
        }
        frame.RecalcLayout();
    }

    CRect RectOf(const CWnd* pWnd) const { return pWnd != nullptr ? RectInClient(pWnd->GetSafeHwnd(), frame) : CRect(); }

    DockingTestFrame frame;
    ToolbarLikeBar toolbar;
    ToolbarLikeBar leftToolbar{100, 30};
    CVrxPDockingControlBar tools, find, output;
};

TEST_P(BarListOrderLayoutTest, EachBarTakesItsEdgeInListOrder)
{
    const OrderCase& c = GetParam();
    for (Step step : c.steps)
    {
        Run(step);
        if (HasFatalFailure())
            return;
    }
    CVrxPFrameBarManager& manager = frame.GetBarManager();
    CVrxPAutoHideDockBar* pBottom = manager.AutoHideBarFor(CBRS_ALIGN_BOTTOM);
    CVrxPAutoHideDockBar* pLeft = manager.AutoHideBarFor(CBRS_ALIGN_LEFT);
    const Sizes sizes{toolbar.thickness, leftToolbar.thickness, pBottom != nullptr ? pBottom->GetThickness() : 0,
                      pLeft != nullptr ? pLeft->GetThickness() : 0, clientWidth, clientHeight};
    const Layout want = c.expected(sizes);
    if (!want.pane.IsRectEmpty())
    {
        EXPECT_EQ(want.pane, RectOf(find.GetSafeHwnd() != NULL ? &find : &tools)) << "the pane";
    }
    EXPECT_EQ(want.topSite, RectOf(manager.FindDockBar(CBRS_ALIGN_TOP, TRUE))) << "the top dock bar";
    if (!want.leftSite.IsRectEmpty())
    {
        EXPECT_EQ(want.leftSite, RectOf(manager.FindDockBar(CBRS_ALIGN_LEFT, TRUE))) << "the left dock bar";
    }
    if (!want.bottomStrip.IsRectEmpty())
    {
        ASSERT_NE(nullptr, pBottom);
        EXPECT_TRUE(pBottom->IsWindowVisible());
        EXPECT_EQ(want.bottomStrip, RectOf(pBottom)) << "the bottom strip";
        EXPECT_EQ(want.bottomStart, pBottom->GetStartOffset()) << "the bottom strip's start";
    }
    if (!want.leftStrip.IsRectEmpty())
    {
        ASSERT_NE(nullptr, pLeft);
        EXPECT_TRUE(pLeft->IsWindowVisible());
        EXPECT_EQ(want.leftStrip, RectOf(pLeft)) << "the left strip";
        EXPECT_EQ(want.leftEnd, pLeft->GetEndOffset()) << "the left strip's end";
    }
    EXPECT_EQ(want.inner, manager.GetInnerRect());
    EXPECT_EQ(want.outer, manager.GetOuterRect());
}

INSTANTIATE_TEST_SUITE_P(Orders, BarListOrderLayoutTest, ::testing::ValuesIn(orderCases),
                         [](const ::testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

// The strips are the frame's dock bars: made in the side order after their
// side's dock bar, found from the list's tail, and hidden until a pane goes
// there.
TEST(AutoHideStripListTest, StripsFollowTheirSidesDockBarsInTheBarList)
{
    DockingTestFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "strips", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 740, 640)));
    CVrxPFrameBarManager& manager = frame.GetBarManager();
    ASSERT_TRUE(manager.EnableDocking(CBRS_ALIGN_TOP));
    ASSERT_TRUE(manager.EnableAutoHideBars(CBRS_ALIGN_LEFT | CBRS_ALIGN_TOP));
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT), manager.GetDockSides());
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT), manager.GetAutoHideSides());

    struct Item
    {
        DWORD side;
        BOOL strip;
    };
    const Item want[] = {{CBRS_ALIGN_TOP, FALSE}, {CBRS_ALIGN_TOP, TRUE}, {CBRS_ALIGN_LEFT, FALSE},
                         {CBRS_ALIGN_LEFT, TRUE}};
    const CObList& list = manager.GetBarList();
    ASSERT_EQ(static_cast<INT_PTR>(std::size(want)), list.GetCount());
    POSITION pos = list.GetHeadPosition();
    for (const Item& item : want)
    {
        CVrxPDockBar* pSite = dynamic_cast<CVrxPDockBar*>(list.GetNext(pos));
        ASSERT_NE(nullptr, pSite);
        EXPECT_EQ(item.side, pSite->GetAlignment());
        const BOOL bStrip = dynamic_cast<CVrxPAutoHideDockBar*>(pSite) != nullptr;
        EXPECT_EQ(item.strip, bStrip);
        EXPECT_EQ(bStrip, manager.AutoHideBarFor(item.side) == pSite);
        EXPECT_EQ(bStrip, manager.FindDockBar(item.side, FALSE) == pSite) << "from the tail";
        EXPECT_EQ(!bStrip, manager.FindDockBar(item.side, TRUE) == pSite) << "from the head";
        if (bStrip)
        {
            EXPECT_FALSE(pSite->IsWindowVisible()) << "no pane is hidden there yet";
            const CSize size = pSite->CalcBarSize(FALSE, pSite->IsAlignedHorizontally());
            EXPECT_EQ(0, pSite->IsAlignedHorizontally() ? size.cy : size.cx) << "an empty strip takes no room";
        }
    }
    EXPECT_EQ(nullptr, manager.AutoHideBarFor(CBRS_ALIGN_BOTTOM));
    ASSERT_TRUE(manager.EnableAutoHideBars(CBRS_ALIGN_LEFT));
    EXPECT_EQ(static_cast<INT_PTR>(std::size(want)), list.GetCount()) << "a side's strip is made once";
    frame.DestroyWindow();
}
} // namespace
