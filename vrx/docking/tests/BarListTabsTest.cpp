// The bar list and the panes of a tabbed pane: an item shows and hides its
// pane's tab (and the tabbed pane with its last tab), its check follows the
// tab, and the list's checks last as long as the list's own popup.

#include "docking/CVrxPFrameBarManager.h"

#include "app/CCmdUI.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/tests/DockingTestBars.h"
#include "panes/CVrxPTabWnd.h"
#include "panes/CVrxPTabbedControlBar.h"
#include "toolbars/CVrxPPopupMenu.h"

#include <gtest/gtest.h>

namespace
{
const UINT groupId = 32900;
const UINT alphaId = 401;
const UINT betaId = 402;

// Records the check an update handler gives.
class CheckRecorder : public CCmdUI
{
public:
    void SetCheck(int nCheck) override { check = nCheck; }
    int check = -1;
};

class BarListTabsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(600, 420));
        ASSERT_TRUE(group.Create("Group", &frame, CSize(160, 160), TRUE, groupId,
                                 WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32, 15));
        frame.PlaceBarDocked(&group);
        ASSERT_TRUE(group.IsDocked());
        ASSERT_TRUE(alpha.Create("Alpha", &frame, CSize(100, 100), TRUE, alphaId, WS_CHILD | CBRS_ALIGN_LEFT, 32, 15));
        ASSERT_TRUE(beta.Create("Beta", &frame, CSize(100, 100), TRUE, betaId, WS_CHILD | CBRS_ALIGN_LEFT, 32, 15));
        ASSERT_TRUE(group.AddBarAsTab(&alpha, TRUE, TRUE, TRUE));
        ASSERT_TRUE(group.AddBarAsTab(&beta, TRUE, FALSE, TRUE));
        frame.EnableBarListMenu(TRUE, 0, "", 0);
    }
    void TearDown() override { frame.DestroyWindow(); }

    CVrxPFrameBarManager& Manager() { return frame.GetBarManager(); }
    // The bar list built, as a popup would build it, and one item chosen.
    void Choose(UINT nId)
    {
        HMENU hMenu = ::CreatePopupMenu();
        Manager().BuildBarMenu(hMenu, FALSE);
        ::DestroyMenu(hMenu);
        ASSERT_TRUE(frame.OnCmdMsg(nId, CN_COMMAND, nullptr, nullptr));
    }
    BOOL TabShown(const CVrxPDockingControlBar& pane) const
    {
        CVrxPTabWnd* pTabs = group.TabWindow();
        return pTabs->IsTabVisibleAt(pTabs->TabIndexFromHwnd(pane.GetSafeHwnd()));
    }

    DockingTestFrame frame;
    CVrxPTabbedControlBar group;
    CVrxPDockingControlBar alpha;
    CVrxPDockingControlBar beta;
};

// Hiding a tab's pane hides its tab, not only its page; the tabbed pane
// hides with its last tab and shows again with the first one shown.
TEST_F(BarListTabsTest, AnItemHidesAndShowsItsPanesTab)
{
    ASSERT_TRUE(TabShown(alpha));
    ASSERT_TRUE(TabShown(beta));

    Choose(alphaId);
    EXPECT_FALSE(TabShown(alpha)) << "the tab goes with its pane";
    EXPECT_TRUE(TabShown(beta));
    EXPECT_TRUE(group.IsWindowVisible()) << "one tab is left";

    Choose(betaId);
    EXPECT_FALSE(TabShown(beta));
    EXPECT_FALSE(group.IsWindowVisible()) << "no tab is left";

    Choose(betaId);
    EXPECT_TRUE(TabShown(beta));
    EXPECT_TRUE(group.IsWindowVisible());
    EXPECT_FALSE(TabShown(alpha));
}

// A pane the list shows again is the one the user asked to see: its page
// comes in front of the tab that was active.
TEST_F(BarListTabsTest, AnItemThatShowsATabBringsItsPageToTheFront)
{
    CVrxPTabWnd* pTabs = group.TabWindow();
    Choose(betaId);
    ASSERT_FALSE(TabShown(beta));
    ASSERT_EQ(pTabs->TabIndexFromHwnd(alpha.GetSafeHwnd()), pTabs->ActiveTabIndex());

    Choose(betaId);
    EXPECT_TRUE(TabShown(beta));
    EXPECT_EQ(pTabs->TabIndexFromHwnd(beta.GetSafeHwnd()), pTabs->ActiveTabIndex());
    EXPECT_TRUE(beta.IsWindowVisible());
    EXPECT_FALSE(alpha.IsWindowVisible());
}

// A tab behind the active one is shown though its page is hidden; a hidden
// tab is not, whatever its page.
TEST_F(BarListTabsTest, ATabsCheckFollowsItsTabNotItsPage)
{
    ASSERT_FALSE(beta.IsWindowVisible()) << "Alpha's page is the one in front";
    EXPECT_TRUE(CVrxPFrameBarManager::IsBarVisible(&beta));
    EXPECT_TRUE(beta.IsBarVisible());

    group.TabWindow()->ShowTabAt(group.TabWindow()->TabIndexFromHwnd(alpha.GetSafeHwnd()), FALSE);
    EXPECT_FALSE(CVrxPFrameBarManager::IsBarVisible(&alpha));
    EXPECT_FALSE(alpha.IsBarVisible());
}

// A tab floats only when its tab may leave the tab window.
TEST_F(BarListTabsTest, ATabFloatsWhenItsTabIsDetachable)
{
    CVrxPDockingControlBar fixed;
    ASSERT_TRUE(fixed.Create("Fixed", &frame, CSize(100, 100), TRUE, 403, WS_CHILD | CBRS_ALIGN_LEFT, 32, 15));
    ASSERT_TRUE(group.AddBarAsTab(&fixed, TRUE, FALSE, FALSE));
    ASSERT_NE(0u, fixed.GetBarFlags() & CVrxPBaseControlBar::flagFloat) << "the pane itself may float";
    EXPECT_TRUE(alpha.CanFloat());
    EXPECT_FALSE(fixed.CanFloat()) << "its tab is not detachable";
}

// A tab's pane given a new small icon shows it on its tab.
TEST_F(BarListTabsTest, ATabTakesItsPanesNewIcon)
{
    CVrxPTabWnd* pTabs = group.TabWindow();
    const int nTab = pTabs->TabIndexFromHwnd(alpha.GetSafeHwnd());
    ASSERT_EQ(nullptr, pTabs->TabIconAt(nTab));
    alpha.SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(::LoadIcon(NULL, IDI_WARNING)));
    EXPECT_NE(nullptr, pTabs->TabIconAt(nTab)) << "the tab keeps its own copy";
}

// Closes the popup and lets its closing run.
void Close(CVrxPPopupMenu* pPopup)
{
    pPopup->DestroyWindow();
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        ::DispatchMessage(&msg);
}

// Another popup of the frame that closes while the list is open leaves
// the list's checks answered; the list's own closing ends them.
TEST_F(BarListTabsTest, OnlyTheListsOwnPopupEndsItsChecks)
{
    ::SetForegroundWindow(frame.GetSafeHwnd());
    ASSERT_TRUE(Manager().ShowBarListMenu(100, 100));
    CVrxPPopupMenu* pList = CVrxPPopupMenu::ActivePopup();
    ASSERT_NE(nullptr, pList);

    HMENU hOther = ::CreatePopupMenu();
    ::AppendMenu(hOther, MF_STRING, 100, "&Other");
    CVrxPPopupMenu* pOther = new CVrxPPopupMenu;
    ASSERT_TRUE(pOther->CreatePopup(&frame, 200, 200, hOther, FALSE, FALSE));
    Close(pOther);
    ASSERT_TRUE(::IsWindow(pList->GetSafeHwnd())) << "the list is still open";

    CheckRecorder state;
    state.m_nID = alphaId;
    EXPECT_TRUE(frame.OnCmdMsg(alphaId, CN_UPDATE_COMMAND_UI, &state, nullptr));
    EXPECT_EQ(1, state.check);

    Close(pList);
    state.check = -1;
    EXPECT_FALSE(frame.OnCmdMsg(alphaId, CN_UPDATE_COMMAND_UI, &state, nullptr)) << "the list closed";
    EXPECT_EQ(-1, state.check);
}

// A tab, and the bar list with it, is labelled with its pane's text as
// that text changes.
TEST_F(BarListTabsTest, ATabIsRelabelledWithItsPanesText)
{
    beta.SetWindowText("Renamed");
    CVrxPTabWnd* pTabs = group.TabWindow();
    CString label;
    ASSERT_TRUE(pTabs->TabLabelAt(pTabs->TabIndexFromHwnd(beta.GetSafeHwnd()), label));
    EXPECT_EQ(CString("Renamed"), label);
    ASSERT_TRUE(pTabs->TabLabelAt(pTabs->TabIndexFromHwnd(alpha.GetSafeHwnd()), label));
    EXPECT_EQ(CString("Alpha"), label);
}
} // namespace
