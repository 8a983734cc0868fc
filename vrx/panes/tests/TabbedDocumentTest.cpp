// The tabs of a tabbed pane as MDI tabbed documents: the active tab alone,
// or every shown tab, leaves the group for a document of its own, and docks
// back into the group it left while that group is still there.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/mdi/CVrxPMDIChildWnd.h"
#include "docking/tests/DockingTestBars.h"
#include "foundation/VrxPLibrary.h"
#include "panes/CVrxPTabbedControlBar.h"
#include "tests/RealInput.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

namespace
{
// Starts each test with Alpha and Beta in one docked group, Alpha at index 0 and Beta, which
// joined last, at index 1 and active. The tests rely on these indexes.
class TabbedDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        // The frame is set up for tabbed documents before any pane exists, so both panes are
        // created in a frame that already allows them.
        frame.SetMDITabsOptions(TRUE, TRUE, 1, TRUE, 5, FALSE);
        frame.AllowBarDocuments(TRUE);
        ASSERT_TRUE(alpha.Create("Alpha", &frame, CSize(120, 120), TRUE, 201, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM,
                                 0x20, 0xF));
        ASSERT_TRUE(beta.Create("Beta", &frame, CSize(150, 150), TRUE, 202, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                                0x20, 0xF));
        for (CVrxPDockingControlBar* pPane : {&alpha, &beta})
        {
            // Both panes are docked on their own first, Alpha at the bottom and Beta at the left;
            // the join below then takes Beta into a group at Alpha's place.
            pPane->EnableDocking(CBRS_ALIGN_ANY);
            frame.PlaceBarDocked(pPane);
            ASSERT_TRUE(pPane->IsDocked());
        }
        ASSERT_EQ(&beta, beta.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
        group = alpha.GetTabbedBar();
        ASSERT_NE(nullptr, group);
        // The handle is kept apart from the pointer because a group that loses its last tab goes
        // away: ::IsWindow can be asked about the handle without touching the group object.
        groupWindow = group->GetSafeHwnd();
        windriver::pump_until_painted(frame);
    }
    void TearDown() override { frame.DestroyWindow(); }

    DockingTestFrame frame;
    CVrxPDockingControlBar alpha;
    CVrxPDockingControlBar beta;
    CVrxPBaseTabbedBar* group = nullptr;
    HWND groupWindow = NULL;
};

TEST_F(TabbedDocumentTest, TheActiveTabBecomesADocumentAndRejoinsItsGroup)
{
    ASSERT_EQ(1, group->GetActiveTab()) << "the pane that joined last is shown";
    EXPECT_TRUE(beta.CanBecomeTabbedDocument());
    beta.MakeTabbedDocument(TRUE);
    // The document is waited for through messages, then asserted, since the checks below make
    // sense only once Beta has left the group.
    windriver::pump_until([this] { return beta.GetDocumentChild() != nullptr; });
    ASSERT_NE(nullptr, beta.GetDocumentChild());
    EXPECT_EQ(nullptr, alpha.GetDocumentChild()) << "only the active tab";
    EXPECT_EQ(nullptr, beta.GetTabbedBar());
    ASSERT_TRUE(::IsWindow(groupWindow));
    EXPECT_EQ(1, group->GetTabCount());
    // Alpha keeps index 0 in the group that is left, and it is this remaining tab that keeps the
    // group alive for Beta to return to.
    EXPECT_EQ(&alpha, group->GetTabBar(0));

    EXPECT_TRUE(beta.LeaveTabbedDocument());
    windriver::pump_until([this] { return beta.GetTabbedBar() == group; });
    EXPECT_EQ(nullptr, beta.GetDocumentChild());
    EXPECT_EQ(group, beta.GetTabbedBar()) << "back in the group it left";
    EXPECT_EQ(2, group->GetTabCount());
    EXPECT_FALSE(beta.IsTabbedDocument());
}

TEST_F(TabbedDocumentTest, EveryTabBecomesADocumentAndTheEmptiedGroupGoes)
{
    // Asked of the group with FALSE, this takes both shown tabs, where TRUE on Beta above took the
    // active one alone.
    group->MakeTabbedDocument(FALSE);
    windriver::pump_until([this] {
        // The wait includes the end of the group's window, which may come later than the two
        // documents. From here on the group pointer must not be used.
        return alpha.GetDocumentChild() != nullptr && beta.GetDocumentChild() != nullptr && !::IsWindow(groupWindow);
    });
    ASSERT_NE(nullptr, alpha.GetDocumentChild());
    ASSERT_NE(nullptr, beta.GetDocumentChild());
    // Two separate documents, not one holding both panes, which is why the main tabs count 2.
    EXPECT_NE(alpha.GetDocumentChild(), beta.GetDocumentChild());
    EXPECT_FALSE(::IsWindow(groupWindow));
    EXPECT_EQ(2, frame.GetClientArea().MainTabs().CountTabs());

    EXPECT_TRUE(alpha.LeaveTabbedDocument());
    windriver::pump_until([this] { return alpha.IsDocked(); });
    EXPECT_TRUE(alpha.IsDocked()) << "its group gone, the pane docks at its side";
    EXPECT_TRUE(alpha.IsCaptionShown());
    EXPECT_TRUE(alpha.IsWindowVisible());
    // The pane's window is a child of the frame again and no longer sits inside a document window.
    EXPECT_EQ(frame.GetSafeHwnd(), ::GetParent(alpha.GetSafeHwnd()));
}

// A tab the user closed is no document to make: it stays in its group,
// which hides once no shown tab is left.
TEST_F(TabbedDocumentTest, AClosedTabStaysInItsGroupWhenEveryShownTabBecomesADocument)
{
    // The group is held as its base class, while the close button is handled through the derived
    // one.
    CVrxPTabbedControlBar* pTabbed = dynamic_cast<CVrxPTabbedControlBar*>(group);
    ASSERT_NE(nullptr, pTabbed);
    ASSERT_EQ(1, group->GetActiveTab());
    // Closes the active tab, index 1, which is why the fixture's active tab is asserted just
    // before.
    pTabbed->HandleCloseButton();
    windriver::pump_until([this] { return !group->IsTabVisible(1); });
    ASSERT_FALSE(group->IsTabVisible(1)) << "Beta's tab closed";
    ASSERT_TRUE(group->IsTabVisible(0));
    EXPECT_FALSE(group->IsTabVisible(2)) << "no such tab";

    group->MakeTabbedDocument(FALSE);
    windriver::pump_until([this] { return alpha.GetDocumentChild() != nullptr; });
    EXPECT_NE(nullptr, alpha.GetDocumentChild());
    EXPECT_EQ(nullptr, beta.GetDocumentChild()) << "a closed tab";
    // Unlike in the test before, the group survives, because Beta is still in it.
    ASSERT_TRUE(::IsWindow(groupWindow)) << "the group keeps its closed tab";
    EXPECT_EQ(group, beta.GetTabbedBar());
    // Hidden tabs count here: Alpha has left and the closed Beta remains, so the count is 1
    // although no tab is shown.
    EXPECT_EQ(1, group->GetTabCount());
    EXPECT_FALSE(group->IsWindowVisible()) << "no shown tab left";
    EXPECT_EQ(1, frame.GetClientArea().MainTabs().CountTabs());
}
} // namespace
