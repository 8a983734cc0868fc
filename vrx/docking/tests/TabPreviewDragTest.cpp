// A docked pane dragged by its caption with real input over a tabbed pane's
// caption: while the cursor rests there the tabbed pane shows a temporary
// tab for it, captioned as the dragged pane; the drop makes the pane a tab
// and the temporary tab is gone.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPTabPreviewBar.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/FloatingFrameTestHelpers.h"
#include "docking/tests/RealInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using realinput::InputStep;
using realinput::Play;

// What the tabbed pane showed as the cursor rested on its caption.
struct Seen
{
    // The defaults fail the later checks, so a drag during which the watcher never ran cannot
    // pass.
    int nTabs = 0;
    BOOL bTemporaryTab = FALSE;
    CString caption;
};

class TabPreviewDragTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        frame.SetForegroundWindow();
        CVrxPDockingControlBar* pFirst = AddPane("First", CBRS_ALIGN_BOTTOM);
        CVrxPDockingControlBar* pSecond = AddPane("Second", CBRS_ALIGN_BOTTOM);
        ASSERT_NE(nullptr, pSecond);
        // Second joins First, so the tabbed pane starts with two tabs. That two is the base of the
        // later counts of three.
        ASSERT_EQ(pSecond, pSecond->JoinIntoTabs(pFirst, CVrxPControlBar::dockByMouse, TRUE, nullptr));
        pTabbed = pFirst->GetTabbedBar();
        ASSERT_NE(nullptr, pTabbed);
        ASSERT_EQ(2, pTabbed->GetTabCount());
    }
    void TearDown() override
    {
        // The frame's windows are destroyed while the pane objects still exist; only then does
        // clearing the vector delete those objects.
        frame.DestroyWindow();
        panes.clear();
    }

    CVrxPDockingControlBar* AddPane(const char* pszCaption, DWORD dwSide)
    {
        auto pane = std::make_unique<CVrxPDockingControlBar>();
        // The id grows with the number of panes kept: First gets 500, Second 501 and the dragged
        // pane 502. A pane that fails to be created is deleted on return and uses up no id.
        if (!CreateDockedPane(frame, {pane.get(), pszCaption, UINT(500 + panes.size()), dwSide, CSize(140, 140)},
                              CBRS_ALIGN_ANY))
            return nullptr;
        panes.push_back(std::move(pane));
        return panes.back().get();
    }
    // A drag that rests on the tabbed pane's caption while the watcher looks.
    std::vector<InputStep> DragOntoTheTabbedCaption(CPoint from)
    {
        // Both ends are worked out before any input is played, so the panes must already be laid
        // out when this is called.
        const CPoint to = realinput::PointOnCaption(pTabbed->GetSafeHwnd());
        const CPoint middle((from.x + to.x) / 2, (from.y + to.y) / 2);
        return {{InputStep::move, from},
                {InputStep::press, from},
                {InputStep::move, from + CSize(10, 10)},
                {InputStep::move, middle},
                {InputStep::move, to},
                {InputStep::rest, to},
                {InputStep::move, to + CSize(1, 0)},
                {InputStep::rest, to},
                {InputStep::hold, to,
                 [this]() {
                     // Runs in mid-drag with the button still down. It only records and returns
                     // true whatever it saw; the judging is left until after the drop.
                     seen.nTabs = pTabbed->GetTabCount();
                     for (int i = 0; i < pTabbed->GetTabCount(); i++)
                         if (auto* pPreview = dynamic_cast<CVrxPTabPreviewBar*>(pTabbed->GetTabBar(i)))
                         {
                             seen.bTemporaryTab = TRUE;
                             pPreview->GetWindowText(seen.caption);
                         }
                     return true;
                 }},
                {InputStep::release, to + CSize(1, 0)},
                {InputStep::rest, to}};
    }
    void ExpectJoinedWithoutTheTemporaryTab(CVrxPDockingControlBar* pDragged)
    {
        // Three is two tabs plus the temporary one here, and two tabs plus the real pane after the
        // drop. The count alone cannot tell these apart, hence the type checks on the tabs.
        EXPECT_EQ(3, seen.nTabs) << "a temporary tab joined the two";
        EXPECT_TRUE(seen.bTemporaryTab);
        EXPECT_STREQ("Dragged", seen.caption);
        ASSERT_EQ(pTabbed, pDragged->GetTabbedBar()) << "the drop made the pane a tab";
        EXPECT_EQ(3, pTabbed->GetTabCount());
        for (int i = 0; i < pTabbed->GetTabCount(); i++)
            EXPECT_EQ(nullptr, dynamic_cast<CVrxPTabPreviewBar*>(pTabbed->GetTabBar(i))) << "tab " << i;
    }

    DockingTestFrame frame;
    std::vector<std::unique_ptr<CVrxPDockingControlBar>> panes;
    // Not owned: it is taken from First in SetUp and used by both the drag and the final checks.
    CVrxPBaseTabbedBar* pTabbed = nullptr;
    Seen seen;
};

TEST_F(TabPreviewDragTest, ADockedPaneOverATabbedPane)
{
    // Docked on the left while the tabbed pane is at the bottom, so the drag has to leave its own
    // place to reach the other caption.
    CVrxPDockingControlBar* pDragged = AddPane("Dragged", CBRS_ALIGN_LEFT);
    ASSERT_NE(nullptr, pDragged);
    Play(DragOntoTheTabbedCaption(realinput::PointOnCaption(pDragged->GetSafeHwnd())));
    ExpectJoinedWithoutTheTemporaryTab(pDragged);
}
} // namespace
