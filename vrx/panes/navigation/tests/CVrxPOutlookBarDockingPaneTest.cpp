// A pane joined with a wrapper pane makes the wrapper's kind of tab group:
// an ordinary tab group for a plain wrapper, an outlook bar for the outlook
// docking pane, whose pages then hold both panes.

#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/tests/OwnedFrame.h"
#include "foundation/VrxPLibrary.h"
#include "panes/CVrxPTabbedControlBar.h"
#include "panes/navigation/CVrxPOutlookBar.h"
#include "panes/navigation/CVrxPOutlookBarDockingPane.h"
#include "panes/navigation/CVrxPOutlookWnd.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// One row of the parameterised join test. The target class is instantiated by CreateObject, so it
// must be dynamically creatable, while the group class only supplies the name to compare. The name
// ends up in the test's own name, so it must be unique and hold only letters, digits or
// underscores.
struct JoinCase
{
    const char* name;
    CRuntimeClass* pTargetClass;
    CRuntimeClass* pGroupClass;
};

// Serves both TEST_P and TEST_F tests. A TEST_F test has no parameter, so GetParam may be called
// only from the TEST_P body, never from SetUp or DockWrapper.
class OutlookDockingPaneTest : public ::testing::TestWithParam<JoinCase>
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(frame.Create(nullptr, "join", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 520)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
    }
    // Destroys the windows while the wrapper and list box objects still exist; the members are
    // destructed only afterwards.
    void TearDown() override { frame.DestroyWindow(); }

    // A docked wrapper of the class holding a list box; null when it cannot
    // be made.
    CVrxPDockingCBWrapper* DockWrapper(CRuntimeClass* pClass, const char* caption, UINT nId, DWORD dwSide)
    {
        // The cast also yields null when CreateObject returned null, so one check covers both
        // cases.
        auto* pWrapper = dynamic_cast<CVrxPDockingCBWrapper*>(pClass->CreateObject());
        if (pWrapper == nullptr)
            return nullptr;
        // Owned before Create is tried, so the early returns below leak nothing. The raw pointer
        // stays valid when the vector grows, because only the unique_ptr moves.
        wrappers.emplace_back(pWrapper);
        contents.push_back(std::make_unique<CWnd>());
        // The class its constructor chose, given back after Create's tabbed
        // style chose one, as the outlook bar's pages do.
        CRuntimeClass* pTabbedClass = pWrapper->GetTabbedBarClass();
        // The order matters: each step runs only if the one before succeeded. The list box starts
        // as a child of the frame with its own id (pane 410 gets list box 510) and is then handed
        // to the wrapper.
        if (!pWrapper->Create(caption, &frame, CSize(160, 160), TRUE, nId, WS_CHILD | WS_VISIBLE | dwSide, 0x20,
                              0xF) ||
            !contents.back()->CreateEx(0, "LISTBOX", caption, WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), &frame,
                                       nId + 100) ||
            !pWrapper->SetWrappedWindow(contents.back().get()))
            return nullptr;
        frame.PlaceBarDocked(pWrapper);
        if (!pWrapper->IsDocked())
            return nullptr;
        pWrapper->SetTabbedBarClass(pTabbedClass);
        return pWrapper;
    }

    // Declared first, so it is destructed last, after the list boxes and then the wrappers.
    OwnedFrame frame;
    std::vector<std::unique_ptr<CVrxPDockingCBWrapper>> wrappers;
    std::vector<std::unique_ptr<CWnd>> contents;
};

TEST_P(OutlookDockingPaneTest, AJoinMakesTheTargetsKindOfTabGroupHoldingBothPanes)
{
    const JoinCase& c = GetParam();
    CVrxPDockingCBWrapper* pTarget = DockWrapper(c.pTargetClass, "Folders", 410, CBRS_ALIGN_LEFT);
    // The joiner is a plain wrapper in both cases and starts on the opposite side, so an outlook
    // bar can only come from the target's class.
    CVrxPDockingCBWrapper* pJoiner = DockWrapper(RUNTIME_CLASS(CVrxPDockingCBWrapper), "Search", 411,
                                                 CBRS_ALIGN_RIGHT);
    ASSERT_NE(nullptr, pTarget);
    ASSERT_NE(nullptr, pJoiner);
    frame.RecalcLayout();

    // The TRUE asks for the joined pane to be activated, which the active tab and visibility
    // checks below depend on.
    ASSERT_EQ(pJoiner, pJoiner->JoinIntoTabs(pTarget, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    CVrxPBaseTabbedBar* pGroup = pTarget->GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);
    EXPECT_EQ(pGroup, pJoiner->GetTabbedBar());
    // Comparing names demands exactly this class; a derived class would fail.
    EXPECT_STREQ(c.pGroupClass->m_lpszClassName, pGroup->GetRuntimeClass()->m_lpszClassName);
    ASSERT_EQ(2, pGroup->GetTabCount());
    EXPECT_EQ(pTarget, pGroup->GetTabBar(0));
    EXPECT_EQ(pJoiner, pGroup->GetTabBar(1));
    EXPECT_EQ(1, pGroup->GetActiveTab()) << "the joined pane shows";
    EXPECT_TRUE(pJoiner->IsWindowVisible());
    EXPECT_FALSE(pTarget->IsWindowVisible());
    EXPECT_FALSE(pTarget->IsCaptionShown());
    EXPECT_TRUE(pGroup->IsWindowVisible());
}

// The lambda makes the row's name the suffix, so the tests end in /wrapper and /outlook instead of
// /0 and /1.
INSTANTIATE_TEST_SUITE_P(
    Joins, OutlookDockingPaneTest,
    ::testing::Values(JoinCase{"wrapper", RUNTIME_CLASS(CVrxPDockingCBWrapper), RUNTIME_CLASS(CVrxPTabbedControlBar)},
                      JoinCase{"outlook", RUNTIME_CLASS(CVrxPOutlookBarDockingPane), RUNTIME_CLASS(CVrxPOutlookBar)}),
    [](const ::testing::TestParamInfo<JoinCase>& info) { return std::string(info.param.name); });

// In the outlook bar a join makes, both panes are pages: the page window
// stacks a button per pane and shows the active one above them.
TEST_F(OutlookDockingPaneTest, TheJoinedPanesArePagesWithButtons)
{
    CVrxPDockingCBWrapper* pTarget = DockWrapper(RUNTIME_CLASS(CVrxPOutlookBarDockingPane), "Folders", 420,
                                                 CBRS_ALIGN_LEFT);
    CVrxPDockingCBWrapper* pJoiner = DockWrapper(RUNTIME_CLASS(CVrxPOutlookBarDockingPane), "Search", 421,
                                                 CBRS_ALIGN_RIGHT);
    ASSERT_NE(nullptr, pTarget);
    ASSERT_NE(nullptr, pJoiner);
    frame.RecalcLayout();
    // Passing FALSE here joins without activating, so page 0 stays active.
    ASSERT_EQ(pJoiner, pJoiner->JoinIntoTabs(pTarget, CVrxPControlBar::dockByMouse, FALSE, nullptr));
    // Null for an ordinary tab group too, so the next assertion also checks the kind of group.
    auto* pOutlook = dynamic_cast<CVrxPOutlookBar*>(pTarget->GetTabbedBar());
    ASSERT_NE(nullptr, pOutlook);
    CVrxPOutlookWnd* pPages = pOutlook->PageWindow();
    ASSERT_NE(nullptr, pPages);
    ASSERT_EQ(2, pPages->CountTabs());
    CString label;
    ASSERT_TRUE(pPages->TabLabelAt(0, label));
    EXPECT_STREQ("Folders", label);
    ASSERT_TRUE(pPages->TabLabelAt(1, label));
    EXPECT_STREQ("Search", label);
    EXPECT_EQ(0, pPages->ActiveTabIndex()) << "a join that does not activate keeps the first page";
    // Even the inactive page is a direct child of the page window.
    EXPECT_EQ(pPages->GetSafeHwnd(), ::GetParent(pJoiner->GetSafeHwnd()));
    EXPECT_FALSE(pPages->TabAt(0)->rect.IsRectEmpty()) << "each page has its button";
    EXPECT_FALSE(pPages->TabAt(1)->rect.IsRectEmpty());
    CRect rectTarget;
    pTarget->GetWindowRect(&rectTarget);
    // Two buttons take twice the tab height: at 20 pixels each, the page must be taller than 40.
    EXPECT_GT(rectTarget.Height(), 2 * pPages->TabAreaHeight()) << "the active page fills the room the buttons leave";
}
} // namespace
