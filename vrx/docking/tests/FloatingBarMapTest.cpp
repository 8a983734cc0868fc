// The process-wide map of floating bars: a pane is found by its id while it
// floats, alone or as a tab of a floating group, and not once it docks
// again or is destroyed; collecting picks bars by class.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/tests/DockingTestBars.h"
#include "foundation/VrxPLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// Checks which bars the map of floating bars reports as panes float, dock, join into tabs and are
// destroyed. Each test starts with two panes docked in a new frame, ids 201 and 202, changes their
// state, and then asks CVrxPMiniFrameWnd's static functions by id or through Collected. Those
// functions take no frame, so the ids alone tell the panes apart.
class FloatingBarMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        for (UINT nId : {201u, 202u})
        {
            auto pane = std::make_unique<CVrxPDockingControlBar>();
            ASSERT_TRUE(pane->Create("Pane", &frame, CSize(150, 150), TRUE, nId,
                                     WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 0x20, 0xF));
            pane->EnableDocking(CBRS_ALIGN_ANY);
            frame.PlaceBarDocked(pane.get());
            ASSERT_TRUE(pane->IsDocked());
            // The pane is stored only after it has docked. If an assertion above fails, the
            // fixture keeps fewer than two panes, and googletest skips the test body, so Alpha and
            // Beta are not called on missing elements.
            panes.push_back(std::move(pane));
        }
    }
    // The frame's window goes first, while the pane objects in the vector are still alive; they
    // are freed later with the fixture.
    void TearDown() override { frame.DestroyWindow(); }

    CVrxPDockingControlBar& Alpha() { return *panes[0]; }
    CVrxPDockingControlBar& Beta() { return *panes[1]; }

    static std::vector<CObject*> Collected(CRuntimeClass* pClass, BOOL bExpand)
    {
        CObList list;
        CVrxPMiniFrameWnd::CollectFloatingBars(list, pClass, bExpand);
        std::vector<CObject*> bars;
        // GetNext returns the current element and moves pos on, leaving it NULL after the last
        // one; an empty list gives an empty vector.
        for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
            bars.push_back(list.GetNext(pos));
        return bars;
    }

    DockingTestFrame frame;
    std::vector<std::unique_ptr<CVrxPDockingControlBar>> panes;
};

TEST_F(FloatingBarMapTest, APaneIsFoundWhileItFloats)
{
    EXPECT_EQ(nullptr, CVrxPMiniFrameWnd::FindFloatingBarById(201));
    ASSERT_TRUE(Alpha().FloatPane(CRect(120, 120, 320, 300)));
    EXPECT_EQ(&Alpha(), CVrxPMiniFrameWnd::FindFloatingBarById(201));
    EXPECT_EQ(nullptr, CVrxPMiniFrameWnd::FindFloatingBarById(202)) << "Beta is docked";
    EXPECT_EQ(std::vector<CObject*>{&Alpha()}, Collected(RUNTIME_CLASS(CVrxPDockingControlBar), FALSE));
    // Alpha is still floating here, so the empty result comes from the class filter.
    EXPECT_TRUE(Collected(RUNTIME_CLASS(CVrxPBaseTabbedBar), FALSE).empty());

    Alpha().DockPane();
    EXPECT_FALSE(Alpha().IsFloating());
    EXPECT_EQ(nullptr, CVrxPMiniFrameWnd::FindFloatingBarById(201));
    EXPECT_TRUE(Collected(nullptr, FALSE).empty());
}

TEST_F(FloatingBarMapTest, AFloatingGroupIsFoundByItsTabs)
{
    ASSERT_TRUE(Alpha().FloatPane(CRect(120, 120, 320, 300)));
    ASSERT_TRUE(Beta().FloatPane(CRect(360, 140, 560, 320)));
    // Beta joins Alpha while both float, so the tab group made for them floats too.
    ASSERT_EQ(&Beta(), Beta().JoinIntoTabs(&Alpha(), CVrxPControlBar::dockByMouse, TRUE, nullptr));
    CVrxPBaseTabbedBar* group = Alpha().GetTabbedBar();
    ASSERT_NE(nullptr, group);
    ASSERT_TRUE(group->IsFloating());
    EXPECT_EQ(&Alpha(), CVrxPMiniFrameWnd::FindFloatingBarById(201));
    EXPECT_EQ(&Beta(), CVrxPMiniFrameWnd::FindFloatingBarById(202));
    EXPECT_EQ(nullptr, CVrxPMiniFrameWnd::FindFloatingBarById(UINT(-1))) << "the group has no id of its own";
    std::vector<CObject*> tabs = Collected(RUNTIME_CLASS(CVrxPDockingControlBar), TRUE);
    // Both lists are sorted by address, so the comparison does not depend on the order in which
    // tabs are collected.
    std::sort(tabs.begin(), tabs.end());
    std::vector<CObject*> both = {&Alpha(), &Beta()};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(both, tabs);
}

// A bar of id -1 enters the map only as a tab group's tabs.
TEST_F(FloatingBarMapTest, ABarOfNoIdThatIsNoGroupIsNotEntered)
{
    CVrxPDockingControlBar nameless;
    ASSERT_TRUE(nameless.Create("Nameless", &frame, CSize(150, 150), TRUE, UINT(-1),
                                WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 0x20, 0xF));
    EXPECT_FALSE(CVrxPMiniFrameWnd::RegisterFloatingBar(&nameless, TRUE));
    EXPECT_FALSE(CVrxPMiniFrameWnd::RegisterFloatingBar(nullptr, TRUE));
    // Alpha is docked at this point: being entered and being found are separate, and the lookup
    // below still gives null.
    EXPECT_TRUE(CVrxPMiniFrameWnd::RegisterFloatingBar(&Alpha(), TRUE));
    EXPECT_EQ(nullptr, CVrxPMiniFrameWnd::FindFloatingBarById(201)) << "an entered bar is found only while it floats";
    // The bar is local to this test, so its window is destroyed before the object leaves scope and
    // before TearDown destroys the frame.
    nameless.DestroyWindow();
}

TEST_F(FloatingBarMapTest, ABarDestroyedWhileItFloatsIsNotFound)
{
    ASSERT_TRUE(Alpha().FloatPane(CRect(120, 120, 320, 300)));
    ASSERT_EQ(&Alpha(), CVrxPMiniFrameWnd::FindFloatingBarById(201));
    // Only the window is destroyed; the fixture still owns the object. The lookup must therefore
    // stop finding the pane when its window goes, without waiting for its destructor.
    Alpha().DestroyWindow();
    EXPECT_EQ(nullptr, CVrxPMiniFrameWnd::FindFloatingBarById(201));
    EXPECT_TRUE(Collected(nullptr, FALSE).empty());
}
} // namespace
