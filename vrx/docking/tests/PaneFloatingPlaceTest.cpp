// Where a floating pane goes: its frame lies wholly on the screen, and a
// pane whose floating frame cannot be made stays where it was.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/tests/DockingTestBars.h"

#include <gtest/gtest.h>

// A floating frame whose window the system refuses.
class RefusedFloatingFrame : public CVrxPMiniFrameWnd
{
    DECLARE_DYNCREATE(RefusedFloatingFrame)

protected:
    BOOL PreCreateWindow(CREATESTRUCT&) override { return FALSE; }
};
IMPLEMENT_DYNCREATE(RefusedFloatingFrame, CVrxPMiniFrameWnd)

namespace
{
class PaneWithRefusedFrame : public CVrxPDockingControlBar
{
public:
    BOOL refused = TRUE;
    CRuntimeClass* FloatingFrameClass() const override
    {
        return refused ? RUNTIME_CLASS(RefusedFloatingFrame) : CVrxPDockingControlBar::FloatingFrameClass();
    }
};

CRect WorkArea(const CRect& rect)
{
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    ::GetMonitorInfo(::MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &info);
    return CRect(info.rcWork);
}

class PaneFloatingPlaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        ASSERT_TRUE(other.Create("Other", &frame, CSize(150, 150), TRUE, 421, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                                 0x20, 0xF));
        frame.PlaceBarDocked(&other);
        ASSERT_TRUE(other.IsDocked());
        ASSERT_TRUE(pane.Create("Output", &frame, CSize(150, 150), TRUE, 422,
                                WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 0x20, 0xF));
        pane.EnableDocking(CBRS_ALIGN_ANY);
    }
    void TearDown() override { frame.DestroyWindow(); }

    BOOL Listed(CVrxPDockingControlBar& bar) { return frame.GetBarManager().GetBarList().Find(&bar) != NULL; }

    DockingTestFrame frame;
    CVrxPDockingControlBar other;
    PaneWithRefusedFrame pane;
};

// Docked alone at a side, docked beside another pane, or a tab of a group:
// the refused float leaves the pane in its place, and the pane floats once a
// frame can be made.
TEST_F(PaneFloatingPlaceTest, APaneWhoseFrameIsRefusedStaysWhereItWas)
{
    enum Place
    {
        alone,
        beside,
        tab
    };
    for (const Place place : {alone, beside, tab})
    {
        SCOPED_TRACE(place);
        pane.refused = TRUE;
        switch (place)
        {
        case alone: ASSERT_TRUE(pane.DockAtFrameSide(CBRS_ALIGN_BOTTOM, nullptr, 1, 0, -1, FALSE)); break;
        case beside: ASSERT_TRUE(pane.DockBesidePane(&other, CBRS_ALIGN_BOTTOM, nullptr)); break;
        case tab: ASSERT_EQ(&pane, pane.JoinIntoTabs(&other, CVrxPControlBar::dockByMouse, TRUE, nullptr)); break;
        }
        frame.RecalcLayout();
        CVrxPBaseTabbedBar* pGroup = pane.GetTabbedBar();
        const int nTabs = pGroup != nullptr ? pGroup->GetTabCount() : 0;
        CVrxPSlider* pSlider = pane.GetDefaultSlider();
        const BOOL bDocked = pane.IsDocked();
        const HWND hParent = ::GetParent(pane.GetSafeHwnd());
        const CRect rectBefore = RectInClient(pane.GetSafeHwnd(), frame);
        const BOOL bListed = Listed(pane);

        // Beside Other it goes back by its share of their 400-pixel node,
        // a whole percent: Other had 246 (61 %), so Output gets
        // 400 - 400 x 61 / 100 - 4 = 152 where it had 150.
        CRect rectAfter = rectBefore;
        if (place == beside)
        {
            ASSERT_EQ(CRect(0, 250, 150, 400), rectBefore);
            rectAfter.top = 248;
        }

        EXPECT_FALSE(pane.FloatPane(CRect(100, 100, 400, 300)));
        EXPECT_FALSE(pane.IsFloating());
        EXPECT_EQ(nullptr, pane.GetMiniFrame());
        EXPECT_EQ(pGroup, pane.GetTabbedBar());
        EXPECT_EQ(nTabs, pGroup != nullptr ? pGroup->GetTabCount() : 0);
        EXPECT_EQ(pSlider, pane.GetDefaultSlider());
        EXPECT_EQ(bDocked, pane.IsDocked());
        EXPECT_EQ(hParent, ::GetParent(pane.GetSafeHwnd()));
        EXPECT_EQ(bListed, Listed(pane));
        frame.RecalcLayout();
        EXPECT_EQ(rectAfter, RectInClient(pane.GetSafeHwnd(), frame));
        EXPECT_TRUE(pane.IsWindowVisible());

        pane.refused = FALSE;
        ASSERT_TRUE(pane.FloatPane(CRect(100, 100, 400, 300)));
        EXPECT_TRUE(pane.IsFloating());
        EXPECT_EQ(nullptr, pane.GetTabbedBar());
        EXPECT_EQ(nullptr, pane.GetDefaultSlider());
        EXPECT_TRUE(Listed(pane));
        pane.DockPane();
        ASSERT_FALSE(pane.IsFloating());
    }
}

// A floating frame asked for partly or wholly off the screen, or larger
// than it, lies inside the work area; one that fits keeps its place.
TEST_F(PaneFloatingPlaceTest, AFloatingPaneIsKeptOnScreen)
{
    pane.refused = FALSE;
    frame.PlaceBarDocked(&pane);
    ASSERT_TRUE(pane.IsDocked());
    const CRect work = WorkArea(CRect(0, 0, 1, 1));
    const struct
    {
        const char* name;
        CRect asked;
        CRect expected;
    } cases[] = {
        {"fits", CRect(100, 100, 500, 400), CRect(100, 100, 500, 400)},
        {"below the bottom", CRect(300, work.bottom - 535, 700, work.bottom + 180),
         CRect(300, work.bottom - 715, 700, work.bottom)},
        {"past the right", CRect(work.right - 100, 200, work.right + 300, 500),
         CRect(work.right - 400, 200, work.right, 500)},
        {"above the top and left", CRect(work.left - 50, work.top - 30, work.left + 350, work.top + 270),
         CRect(work.left, work.top, work.left + 400, work.top + 300)},
        {"taller than the screen", CRect(200, work.top + 20, 600, work.bottom + 500),
         CRect(200, work.top, 600, work.bottom)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(pane.FloatPane(c.asked));
        CRect rectFrame;
        pane.GetMiniFrame()->GetWindowRect(&rectFrame);
        EXPECT_EQ(c.expected, rectFrame);
        pane.DockPane();
        ASSERT_FALSE(pane.IsFloating());
    }
}
} // namespace
