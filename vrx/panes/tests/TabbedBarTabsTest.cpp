// What a tab group tells of its tabs and how it shows them: the visible
// count, the first visible tab, a tab found by its control id, the panes of
// a class; a tab shown or hidden takes the group along when it is the last
// one; the caption follows the active tab only while it is asked to.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/tests/DockingTestBars.h"
#include "foundation/VrxPLibrary.h"
#include "panes/CVrxPTabWnd.h"
#include "panes/CVrxPTabbedControlBar.h"
#include "tests/RealInput.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A pane of a class of its own, to be picked out of a group.
class MarkedTabPane : public CVrxPDockingControlBar
{
    DECLARE_DYNAMIC(MarkedTabPane)
};
IMPLEMENT_DYNAMIC(MarkedTabPane, CVrxPDockingControlBar)

namespace
{
// Counts the active-tab changes the group is told of.
class CountingTabbedBar : public CVrxPTabbedControlBar
{
    DECLARE_DYNCREATE(CountingTabbedBar)
public:
    std::vector<int> changes;

protected:
    void OnActiveTabChanged(int nIndex) override { changes.push_back(nIndex); }
};
IMPLEMENT_DYNCREATE(CountingTabbedBar, CVrxPTabbedControlBar)

class TabbedBarTabsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        const char* names[] = {"Alpha", "Beta", "Gamma"};
        CVrxPDockingControlBar* panes[] = {&alpha, &beta, &gamma};
        for (int i = 0; i < 3; i++)
        {
            // After Create, whose tabbed style chooses the class first.
            ASSERT_TRUE(panes[i]->Create(names[i], &frame, CSize(150, 150), TRUE, UINT(301 + i),
                                         WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 0x20, 0xF));
            panes[i]->SetTabbedBarClass(RUNTIME_CLASS(CountingTabbedBar));
        }
        frame.PlaceBarDocked(&alpha);
        ASSERT_TRUE(alpha.IsDocked());
        ASSERT_EQ(&beta, beta.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
        ASSERT_EQ(&gamma, gamma.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
        pGroup = dynamic_cast<CountingTabbedBar*>(alpha.GetTabbedBar());
        ASSERT_NE(nullptr, pGroup);
    }
    void TearDown() override { frame.DestroyWindow(); }

    std::string Caption() const
    {
        CString text;
        pGroup->GetWindowText(text);
        return static_cast<LPCTSTR>(text);
    }

    DockingTestFrame frame;
    CVrxPDockingControlBar alpha;
    MarkedTabPane beta;
    CVrxPDockingControlBar gamma;
    CountingTabbedBar* pGroup = nullptr;
};

TEST_F(TabbedBarTabsTest, TabsAreFoundByIdByVisibilityAndByClass)
{
    EXPECT_EQ(3, pGroup->GetVisibleTabCount());
    EXPECT_EQ(&beta, pGroup->FindTabById(302));
    EXPECT_EQ(nullptr, pGroup->FindTabById(399));
    int nIndex = 99;
    EXPECT_EQ(&alpha, pGroup->GetFirstVisibleTab(nIndex));
    EXPECT_EQ(0, nIndex);

    std::vector<CVrxPDockingControlBar*> all;
    EXPECT_EQ(3, pGroup->CollectTabbedBars(all));
    EXPECT_EQ((std::vector<CVrxPDockingControlBar*>{&alpha, &beta, &gamma}), all);
    std::vector<CVrxPDockingControlBar*> marked;
    EXPECT_EQ(3, pGroup->CollectTabbedBars(marked, RUNTIME_CLASS(MarkedTabPane)));
    EXPECT_EQ((std::vector<CVrxPDockingControlBar*>{&beta}), marked);
}

// Hidden one by one, the tabs leave the visible count and the first visible
// tab moves on; with the last one hidden the group hides, and it shows again
// with the first tab shown.
TEST_F(TabbedBarTabsTest, ShowingAndHidingTabsTakesTheGroupAlong)
{
    const struct
    {
        CWnd* tab;
        BOOL show;
        int visible;
        int first;
        BOOL groupShown;
    } steps[] = {{&alpha, FALSE, 2, 1, TRUE},
                 {&beta, FALSE, 1, 2, TRUE},
                 {&gamma, FALSE, 0, -1, FALSE},
                 {&beta, TRUE, 1, 1, TRUE}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.visible);
        ASSERT_TRUE(pGroup->ShowTab(step.tab, step.show));
        EXPECT_EQ(step.visible, pGroup->GetVisibleTabCount());
        int nIndex = 99;
        pGroup->GetFirstVisibleTab(nIndex);
        EXPECT_EQ(step.first, nIndex);
        EXPECT_EQ(step.groupShown, pGroup->IsPaneVisible());
    }
    CWnd other;
    EXPECT_FALSE(pGroup->ShowTab(&other, TRUE)) << "no tab of the group";
}

// A pane with a small icon of its own gives it to its tab; one without
// leaves its tab without an icon.
TEST_F(TabbedBarTabsTest, ATabShowsItsPanesSmallIcon)
{
    CVrxPDockingControlBar delta;
    ASSERT_TRUE(delta.Create("Delta", &frame, CSize(150, 150), TRUE, 304, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                             0x20, 0xF));
    delta.SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(::LoadIcon(NULL, IDI_APPLICATION)));
    ASSERT_EQ(&delta, delta.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    CVrxPTabWnd* pTabs = pGroup->TabWindow();
    ASSERT_EQ(4, pTabs->CountTabs());
    EXPECT_TRUE(pTabs->TabHasIcon(3));
    EXPECT_NE(nullptr, pTabs->TabIconAt(3));
    EXPECT_EQ(nullptr, pTabs->TabIconAt(0)) << "Alpha has no icon";
    // Delta's window goes before the group's: it leaves the group first.
    delta.LeaveTabGroup();
    EXPECT_EQ(3, pTabs->CountTabs());
}

TEST_F(TabbedBarTabsTest, TheCaptionFollowsTheActiveTabWhileAsked)
{
    CVrxPTabWnd* pTabs = pGroup->TabWindow();
    ASSERT_NE(nullptr, pTabs);
    EXPECT_TRUE(pGroup->GetCaptionFollowsActiveTab());
    pGroup->changes.clear();
    ASSERT_TRUE(pTabs->ActivateTab(0));
    windriver::pump_until([this] { return Caption() == "Alpha"; });
    EXPECT_EQ("Alpha", Caption());

    pGroup->SetCaptionFollowsActiveTab(FALSE);
    ASSERT_TRUE(pTabs->ActivateTab(1));
    windriver::pump_for(20);
    EXPECT_EQ("Alpha", Caption()) << "the caption stays";
    EXPECT_EQ((std::vector<int>{0, 1}), pGroup->changes) << "the hook hears every change";

    pGroup->SetCaptionFollowsActiveTab(TRUE);
    ASSERT_TRUE(pTabs->ActivateTab(2));
    windriver::pump_until([this] { return Caption() == "Gamma"; });
    EXPECT_EQ("Gamma", Caption());

    // A new label of the active tab reaches the caption too, of another tab
    // not.
    ASSERT_TRUE(pTabs->SetTabLabelAt(1, "Second"));
    EXPECT_EQ("Gamma", Caption());
    ASSERT_TRUE(pTabs->SetTabLabelAt(2, "Third"));
    EXPECT_EQ("Third", Caption());
    pGroup->SetCaptionFollowsActiveTab(FALSE);
    ASSERT_TRUE(pTabs->SetTabLabelAt(2, "Last"));
    EXPECT_EQ("Third", Caption());
}
} // namespace
