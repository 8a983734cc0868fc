// Tab groups that float: a pane joined to a floating pane makes a floating
// group in that pane's place, and docking the group sends each pane back to
// the place it was docked at; a group that was docked docks as a whole.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPBarContainer.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/RealInput.h"
#include "files/CArchive.h"
#include "files/CMemFile.h"
#include "foundation/VrxPLibrary.h"
#include "panes/CVrxPTabWnd.h"
#include "panes/CVrxPTabbedControlBar.h"
#include "tests/RealInput.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

namespace
{
class FloatingTabGroupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        for (auto* pPane : {&alpha, &beta, &gamma})
        {
            const int nIndex = int(pPane == &beta) + 2 * int(pPane == &gamma);
            const char* names[] = {"Alpha", "Beta", "Gamma"};
            ASSERT_TRUE(pPane->Create(names[nIndex], &frame, CSize(150, 150), TRUE, UINT(201 + nIndex),
                                      WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 0x20, 0xF));
            pPane->EnableDocking(CBRS_ALIGN_ANY);
        }
        frame.PlaceBarDocked(&alpha);
        ASSERT_TRUE(alpha.IsDocked());
        ASSERT_TRUE(beta.DockBesidePane(&alpha, CBRS_ALIGN_BOTTOM, nullptr));
        frame.RecalcLayout();
        alphaDocked = RectInClient(alpha.GetSafeHwnd(), frame);
        betaDocked = RectInClient(beta.GetSafeHwnd(), frame);
    }
    void TearDown() override { frame.DestroyWindow(); }

    static CRect FrameRectOf(const CVrxPDockingControlBar& pane)
    {
        CRect rect;
        if (pane.GetMiniFrame() != nullptr)
            pane.GetMiniFrame()->GetWindowRect(&rect);
        return rect;
    }
    // Alpha and Beta float, then Beta joins Alpha's tabs.
    CVrxPBaseTabbedBar* FloatingGroup()
    {
        EXPECT_TRUE(alpha.FloatPane(CRect(120, 120, 320, 300)));
        EXPECT_TRUE(beta.FloatPane(CRect(360, 140, 560, 320)));
        alphaFloating = FrameRectOf(alpha);
        EXPECT_EQ(&beta, beta.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
        windriver::pump_until([this] {
            CVrxPBaseTabbedBar* pGroup = alpha.GetTabbedBar();
            return pGroup != nullptr && pGroup->GetMiniFrame() != nullptr &&
                   windriver::painted(*pGroup->GetMiniFrame());
        });
        return alpha.GetTabbedBar();
    }

    // Both clicks of a double click on the frame's caption, as a user makes them.
    static void DoubleClickCaptionOf(CVrxPMiniFrameWnd* pFrame)
    {
        ASSERT_NE(nullptr, pFrame);
        CRect rectCaption = pFrame->GetCaptionRect();
        CRect rectFrame;
        pFrame->GetWindowRect(&rectFrame);
        rectCaption.OffsetRect(rectFrame.TopLeft());
        const CPoint onCaption(rectCaption.left + 20, rectCaption.CenterPoint().y);
        realinput::Play({{realinput::InputStep::move, onCaption},
                         {realinput::InputStep::doubleClick, onCaption},
                         {realinput::InputStep::rest, onCaption}});
    }

    DockingTestFrame frame;
    CVrxPDockingControlBar alpha;
    CVrxPDockingControlBar beta;
    CVrxPDockingControlBar gamma;
    CRect alphaDocked;
    CRect betaDocked;
    CRect alphaFloating;
};

TEST_F(FloatingTabGroupTest, APaneJoinedToAFloatingPaneFloatsWithItInItsPlace)
{
    CVrxPBaseTabbedBar* pGroup = FloatingGroup();
    ASSERT_NE(nullptr, pGroup);
    EXPECT_EQ(pGroup, beta.GetTabbedBar());
    EXPECT_EQ(2, pGroup->GetTabCount());
    EXPECT_TRUE(pGroup->IsFloating());
    EXPECT_EQ(alphaFloating, FrameRectOf(*pGroup));
    EXPECT_FALSE(alpha.IsFloating());
    EXPECT_FALSE(beta.IsFloating());
    EXPECT_FALSE(alpha.IsCaptionShown());
    EXPECT_EQ(1, pGroup->GetActiveTab()) << "Beta joined active";
}

// No idle time passes: the tab switch itself renames the frame.
TEST_F(FloatingTabGroupTest, TheFrameCaptionFollowsTheActiveTabAtOnce)
{
    CVrxPBaseTabbedBar* pGroup = FloatingGroup();
    ASSERT_NE(nullptr, pGroup);
    CVrxPMiniFrameWnd* pFrame = pGroup->GetMiniFrame();
    ASSERT_NE(nullptr, pFrame);
    CVrxPTabWnd* pTabs = static_cast<CVrxPTabbedControlBar*>(pGroup)->TabWindow();
    for (int nTab : {0, 1, 0})
    {
        ASSERT_TRUE(pTabs->ActivateTab(nTab));
        windriver::pump_until([&] {
            CString shown;
            pFrame->GetWindowText(shown);
            return shown == (nTab == 0 ? "Alpha" : "Beta");
        });
        CString caption;
        pFrame->GetWindowText(caption);
        EXPECT_STREQ(nTab == 0 ? "Alpha" : "Beta", static_cast<LPCSTR>(caption)) << "tab " << nTab;
        EXPECT_STREQ(static_cast<LPCSTR>(caption), static_cast<LPCSTR>(pFrame->GetCaptionText()));
    }
}

// A group without an icon of its own answers its active tab's.
TEST_F(FloatingTabGroupTest, AGroupAnswersItsActiveTabsIcon)
{
    const HICON hIcon = ::LoadIcon(NULL, IDI_INFORMATION);
    beta.SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
    ASSERT_EQ(&beta, beta.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    CVrxPBaseTabbedBar* pGroup = alpha.GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);
    ASSERT_EQ(1, pGroup->GetActiveTab());
    EXPECT_EQ(hIcon, pGroup->GetBarIcon(FALSE));
    static_cast<CVrxPTabbedControlBar*>(pGroup)->TabWindow()->ActivateTab(0);
    EXPECT_EQ(NULL, pGroup->GetBarIcon(FALSE)) << "Alpha has none";
}

// Told to refresh its layout rectangle, a group arranges its tabs again:
// a tab hidden without arranging gives its place to the next.
TEST_F(FloatingTabGroupTest, AGroupArrangesItsTabsAsItsLayoutIsRefreshed)
{
    ASSERT_TRUE(gamma.DockAtFrameSide(CBRS_ALIGN_RIGHT, nullptr, 1, 0, -1, FALSE));
    ASSERT_EQ(&beta, beta.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    ASSERT_EQ(&gamma, gamma.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    auto* pGroup = static_cast<CVrxPTabbedControlBar*>(alpha.GetTabbedBar());
    ASSERT_NE(nullptr, pGroup);
    CVrxPTabWnd& tabs = *pGroup->TabWindow();
    CRect rectBeta;
    ASSERT_TRUE(tabs.TabRectAt(1, rectBeta));
    ASSERT_TRUE(tabs.ShowTabAt(1, FALSE, FALSE, FALSE));
    CRect rectGamma;
    ASSERT_TRUE(tabs.TabRectAt(2, rectGamma));
    ASSERT_NE(rectBeta.left, rectGamma.left) << "nothing arranged yet";

    pGroup->SyncLayoutRect();

    ASSERT_TRUE(tabs.TabRectAt(2, rectGamma));
    EXPECT_EQ(rectBeta.left, rectGamma.left);
}

// The focus given to a group goes on to its tab window.
TEST_F(FloatingTabGroupTest, AGroupPassesTheFocusToItsTabWindow)
{
    ASSERT_EQ(&beta, beta.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    CVrxPBaseTabbedBar* pGroup = alpha.GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);
    frame.SetForegroundWindow();
    pGroup->SetFocus();
    const HWND hFocus = ::GetFocus();
    const HWND hTabs = pGroup->GetTabWindow()->GetSafeHwnd();
    EXPECT_TRUE(hFocus == hTabs || ::IsChild(hTabs, hFocus)) << "the focus stayed on the group";
}

// No message runs between the last tab leaving and the check: the group
// is gone, and the panes it held live on where they went.
TEST_F(FloatingTabGroupTest, AGroupWhoseLastTabLeavesGoesAtOnce)
{
    ASSERT_EQ(&beta, beta.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    CVrxPBaseTabbedBar* pGroup = alpha.GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);
    const HWND hGroup = pGroup->GetSafeHwnd();
    ASSERT_TRUE(beta.FloatPane(CRect(360, 140, 560, 320)));
    ASSERT_TRUE(::IsWindow(hGroup)) << "one tab left, the group stays";
    EXPECT_EQ(pGroup, alpha.GetTabbedBar());

    ASSERT_TRUE(alpha.FloatPane(CRect(120, 120, 320, 300)));
    EXPECT_FALSE(::IsWindow(hGroup));
    for (CVrxPDockingControlBar* pPane : {&alpha, &beta})
    {
        ASSERT_TRUE(::IsWindow(pPane->GetSafeHwnd()));
        EXPECT_TRUE(pPane->IsFloating());
        EXPECT_TRUE(pPane->IsWindowVisible());
        EXPECT_TRUE(pPane->IsCaptionShown());
        EXPECT_EQ(nullptr, pPane->GetTabbedBar());
    }
    windriver::pump_for(50);
    EXPECT_TRUE(alpha.IsWindowVisible());
}

// A docked group dropped on Gamma's caption: its tabs join Gamma's group
// and the emptied group is gone at once.
TEST_F(FloatingTabGroupTest, AGroupThatJoinsAnotherGivesItsTabsAndGoesAtOnce)
{
    ASSERT_TRUE(gamma.DockAtFrameSide(CBRS_ALIGN_RIGHT, nullptr, 1, 0, -1, FALSE));
    ASSERT_EQ(&beta, beta.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    CVrxPBaseTabbedBar* pDonor = alpha.GetTabbedBar();
    ASSERT_NE(nullptr, pDonor);
    const HWND hDonor = pDonor->GetSafeHwnd();
    CVrxPDockingControlBar* pJoined = pDonor->JoinIntoTabs(&gamma, CVrxPControlBar::dockByMouse, TRUE, nullptr);
    EXPECT_NE(nullptr, pJoined);
    EXPECT_FALSE(::IsWindow(hDonor));
    CVrxPBaseTabbedBar* pGroup = gamma.GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);
    EXPECT_EQ(pGroup, pJoined) << "the group that took the tabs answers";
    EXPECT_EQ(3, pGroup->GetTabCount());
    EXPECT_EQ(pGroup, alpha.GetTabbedBar());
    EXPECT_EQ(pGroup, beta.GetTabbedBar());
    windriver::pump_for(50);
    EXPECT_EQ(3, pGroup->GetTabCount());
}

// A group added as a tab gives its tabs, not itself: the answer is FALSE,
// and the donor is gone.
TEST_F(FloatingTabGroupTest, AGroupAddedAsATabGivesItsTabsAndIsNoTabItself)
{
    ASSERT_TRUE(gamma.DockAtFrameSide(CBRS_ALIGN_RIGHT, nullptr, 1, 0, -1, FALSE));
    ASSERT_EQ(&beta, beta.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    CVrxPBaseTabbedBar* pDonor = alpha.GetTabbedBar();
    ASSERT_NE(nullptr, pDonor);
    const HWND hDonor = pDonor->GetSafeHwnd();
    CVrxPTabbedControlBar group;
    ASSERT_TRUE(group.Create("Group", &frame, CSize(150, 150), TRUE, 250, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT,
                             0x20, 0xF));
    ASSERT_TRUE(group.AddBarAsTab(&gamma, TRUE, TRUE, TRUE));

    EXPECT_FALSE(group.AddBarAsTab(pDonor, TRUE, TRUE, TRUE));

    EXPECT_FALSE(::IsWindow(hDonor));
    ASSERT_EQ(3, group.GetTabCount());
    EXPECT_EQ(&alpha, group.GetTabBar(1));
    EXPECT_EQ(&beta, group.GetTabBar(2));
    group.DestroyWindow();
}

// The donor's tabs keep their own states in the group they join: one the
// user closed stays closed, one that may not be dragged out still may not,
// and the donor's last visible tab ends active.
TEST_F(FloatingTabGroupTest, TheDonorsTabsKeepTheirOwnStates)
{
    ASSERT_TRUE(gamma.DockAtFrameSide(CBRS_ALIGN_RIGHT, nullptr, 1, 0, -1, FALSE));
    ASSERT_EQ(&beta, beta.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    auto* pDonor = static_cast<CVrxPTabbedControlBar*>(alpha.GetTabbedBar());
    ASSERT_NE(nullptr, pDonor);
    ASSERT_TRUE(pDonor->TabWindow()->ShowTabAt(1, FALSE));
    ASSERT_TRUE(pDonor->TabWindow()->SetTabDetachable(0, FALSE));
    ASSERT_NE(nullptr, pDonor->JoinIntoTabs(&gamma, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    auto* pGroup = static_cast<CVrxPTabbedControlBar*>(gamma.GetTabbedBar());
    ASSERT_NE(nullptr, pGroup);
    ASSERT_EQ(3, pGroup->GetTabCount());
    const struct
    {
        const CVrxPDockingControlBar* pane;
        BOOL visible;
        BOOL detachable;
    } expected[] = {{&gamma, TRUE, TRUE}, {&alpha, TRUE, FALSE}, {&beta, FALSE, TRUE}};
    for (int i = 0; i < 3; i++)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i].pane, pGroup->GetTabBar(i));
        EXPECT_EQ(expected[i].visible, pGroup->IsTabVisible(i));
        EXPECT_EQ(expected[i].detachable, pGroup->IsTabDetachable(i));
    }
    EXPECT_FALSE(beta.IsWindowVisible()) << "the closed tab's pane stays hidden";
    EXPECT_EQ(1, pGroup->GetActiveTab()) << "the donor's last visible tab";
}

TEST_F(FloatingTabGroupTest, DockingTheFloatingGroupSendsEachPaneBack)
{
    CVrxPBaseTabbedBar* pGroup = FloatingGroup();
    ASSERT_NE(nullptr, pGroup);
    const HWND hGroup = pGroup->GetSafeHwnd();
    pGroup->DockPane();
    windriver::pump_until([hGroup] { return !::IsWindow(hGroup); });
    EXPECT_FALSE(::IsWindow(hGroup)) << "the emptied group goes";
    for (CVrxPDockingControlBar* pPane : {&alpha, &beta})
    {
        EXPECT_TRUE(pPane->IsDocked());
        EXPECT_EQ(nullptr, pPane->GetTabbedBar());
        EXPECT_TRUE(pPane->IsCaptionShown());
        EXPECT_TRUE(pPane->IsWindowVisible());
        EXPECT_EQ(&frame, pPane->GetParent());
    }
    ASSERT_NE(nullptr, alpha.GetDefaultSlider());
    EXPECT_EQ(alpha.GetDefaultSlider(), beta.GetDefaultSlider());
    // Beta goes back by its share of their 400-pixel node, a whole percent:
    // Alpha had 246 (61 %), so Beta gets 400 - 400 x 61 / 100 - 4 = 152
    // where it had 150, and Alpha the rest above the slider.
    ASSERT_EQ(CRect(0, 0, 150, 246), alphaDocked);
    ASSERT_EQ(CRect(0, 250, 150, 400), betaDocked);
    EXPECT_EQ(CRect(0, 0, 150, 244), RectInClient(alpha.GetSafeHwnd(), frame));
    EXPECT_EQ(CRect(0, 248, 150, 400), RectInClient(beta.GetSafeHwnd(), frame));
}

// A double click on the floating group's caption sends back only the tabs
// that are shown and may leave. A tab the user closed stays, closed, in the
// group, which stays hidden while none of its tabs shows.
TEST_F(FloatingTabGroupTest, ATabClosedInTheFloatingGroupStaysClosedAsTheGroupDocksBack)
{
    CVrxPBaseTabbedBar* pGroup = FloatingGroup();
    ASSERT_NE(nullptr, pGroup);
    // Closed as the list of bars closes it.
    beta.SetBarShown(FALSE, FALSE, FALSE);
    windriver::pump_until([pGroup] { return pGroup->GetVisibleTabCount() == 1; });
    ASSERT_EQ(1, pGroup->GetVisibleTabCount());
    CVrxPMiniFrameWnd* pFrame = pGroup->GetMiniFrame();
    ASSERT_NE(nullptr, pFrame);
    DoubleClickCaptionOf(pFrame);
    windriver::pump_until([this] { return alpha.IsDocked(); });

    EXPECT_TRUE(alpha.IsDocked());
    EXPECT_EQ(nullptr, alpha.GetTabbedBar());
    EXPECT_TRUE(alpha.IsWindowVisible());
    ASSERT_TRUE(::IsWindow(pGroup->GetSafeHwnd())) << "the closed tab stays in it";
    EXPECT_EQ(pGroup, beta.GetTabbedBar());
    EXPECT_FALSE(beta.IsWindowVisible());
    EXPECT_EQ(1, pGroup->GetTabCount());
    EXPECT_FALSE(pGroup->IsWindowVisible());
    EXPECT_FALSE(pFrame->IsWindowVisible()) << "nothing of the group shows";
}

// A tab that may not leave keeps the group, which is shown and docks back
// with it while the others go to their own places.
TEST_F(FloatingTabGroupTest, ATabThatMayNotLeaveDocksBackWithTheGroup)
{
    CVrxPBaseTabbedBar* pGroup = FloatingGroup();
    ASSERT_NE(nullptr, pGroup);
    ASSERT_TRUE(gamma.FloatPane(CRect(300, 300, 480, 420)));
    ASSERT_EQ(&gamma, gamma.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    ASSERT_TRUE(static_cast<CVrxPTabbedControlBar*>(pGroup)->TabWindow()->SetTabDetachable(2, FALSE));
    windriver::pump_until_painted(*pGroup->GetMiniFrame());
    DoubleClickCaptionOf(pGroup->GetMiniFrame());
    windriver::pump_until([this] { return alpha.IsDocked() && beta.IsDocked(); });

    for (CVrxPDockingControlBar* pPane : {&alpha, &beta})
    {
        EXPECT_TRUE(pPane->IsDocked());
        EXPECT_EQ(nullptr, pPane->GetTabbedBar());
        EXPECT_TRUE(pPane->IsWindowVisible());
    }
    ASSERT_TRUE(::IsWindow(pGroup->GetSafeHwnd()));
    EXPECT_EQ(pGroup, gamma.GetTabbedBar());
    EXPECT_EQ(1, pGroup->GetTabCount());
    EXPECT_FALSE(pGroup->IsFloating());
    EXPECT_TRUE(pGroup->IsDocked());
    EXPECT_TRUE(pGroup->IsWindowVisible());
}

// A group's archive is a pane's, followed by whether the group goes with
// its window; read back, the value comes with it.
// The group's archive ends with its auto-destroy value. Read back, the value
// decides nothing: a group keeps what its maker set, whatever the archive
// says, and an archive written before the value was kept still loads.
TEST_F(FloatingTabGroupTest, AGroupsArchiveEndsWithItsAutoDestroyValue)
{
    ASSERT_EQ(&beta, beta.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    CVrxPBaseTabbedBar* pGroup = alpha.GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);
    ASSERT_TRUE(pGroup->IsAutoDestroy());
    for (const BOOL bAutoDestroy : {TRUE, FALSE})
    {
        SCOPED_TRACE(bAutoDestroy ? "goes with its window" : "kept");
        pGroup->SetAutoDestroy(bAutoDestroy);
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            pGroup->Serialize(ar);
        }
        ASSERT_EQ(8u + 16u + 16u + 4u + 4u, file.GetLength());
        int values[12] = {};
        file.SeekToBegin();
        file.Read(values, sizeof(values));
        EXPECT_EQ(bAutoDestroy ? 1 : 0, values[11]);

        for (const BOOL bMakersValue : {TRUE, FALSE})
        {
            CVrxPTabbedControlBar loaded;
            loaded.SetAutoDestroy(bMakersValue);
            file.SeekToBegin();
            CArchive ar(&file, CArchive::load);
            loaded.Serialize(ar);
            EXPECT_EQ(bMakersValue, loaded.IsAutoDestroy()) << "the maker's value stays";
            EXPECT_EQ(pGroup->GetDockHistory().recentDockedRect, loaded.GetDockHistory().recentDockedRect);
        }
    }
    pGroup->SetAutoDestroy(TRUE);

    // Without the value: a pane's record alone.
    CMemFile older;
    {
        CArchive ar(&older, CArchive::store);
        alpha.CVrxPDockingControlBar::Serialize(ar);
    }
    older.SeekToBegin();
    CVrxPTabbedControlBar loaded;
    CArchive ar(&older, CArchive::load);
    loaded.Serialize(ar);
    EXPECT_FALSE(loaded.IsAutoDestroy());
    EXPECT_EQ(alpha.GetDockHistory().recentFloatRect, loaded.GetDockHistory().recentFloatRect);
}

// Gamma was never docked: the group keeps together and docks at a side.
TEST_F(FloatingTabGroupTest, AGroupWithAPaneThatRemembersNoPlaceDocksWhole)
{
    CVrxPBaseTabbedBar* pGroup = FloatingGroup();
    ASSERT_NE(nullptr, pGroup);
    ASSERT_TRUE(gamma.FloatPane(CRect(300, 300, 480, 420)));
    ASSERT_EQ(&gamma, gamma.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    ASSERT_EQ(3, pGroup->GetTabCount());
    pGroup->DockPane();
    const HWND hGroup = pGroup->GetSafeHwnd();
    windriver::pump_until([&] { return !::IsWindow(hGroup) || pGroup->IsDocked(); });
    ASSERT_TRUE(::IsWindow(pGroup->GetSafeHwnd()));
    EXPECT_FALSE(pGroup->IsFloating());
    EXPECT_TRUE(pGroup->IsDocked());
    EXPECT_EQ(3, pGroup->GetTabCount());
    EXPECT_EQ(pGroup, alpha.GetTabbedBar());
}

TEST_F(FloatingTabGroupTest, ADockedGroupFloatedDocksBackWhole)
{
    ASSERT_EQ(&beta, beta.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    CVrxPBaseTabbedBar* pGroup = alpha.GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);
    frame.RecalcLayout();
    const CRect rectDocked = RectInClient(pGroup->GetSafeHwnd(), frame);
    ASSERT_TRUE(pGroup->FloatPane(CRect(200, 150, 420, 330)));
    ASSERT_TRUE(pGroup->IsFloating());
    pGroup->DockPane();
    const HWND hGroup = pGroup->GetSafeHwnd();
    windriver::pump_until([&] { return !::IsWindow(hGroup) || (!pGroup->IsFloating() && windriver::painted(frame)); });
    ASSERT_TRUE(::IsWindow(pGroup->GetSafeHwnd()));
    EXPECT_FALSE(pGroup->IsFloating());
    EXPECT_EQ(2, pGroup->GetTabCount());
    EXPECT_EQ(rectDocked, RectInClient(pGroup->GetSafeHwnd(), frame));
}

// A docked group floated: each of its tabs remembers the node that held the
// group, to come back into it.
TEST_F(FloatingTabGroupTest, ADockedGroupFloatedLeavesItsTabsTheNodeThatHeldIt)
{
    ASSERT_EQ(&beta, beta.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    CVrxPBaseTabbedBar* pGroup = alpha.GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);
    BOOL bFirst = FALSE;
    CVrxPBarContainer* pNode = pGroup->GetDefaultSlider()->GetContainerManager()->FindContainer(pGroup, bFirst);
    ASSERT_NE(nullptr, pNode);
    for (CVrxPDockingControlBar* pTab : {&alpha, &beta})
        pTab->GetDockHistory().dockedEntry.Forget();

    ASSERT_TRUE(pGroup->FloatPane(CRect(200, 150, 420, 330)));

    for (CVrxPDockingControlBar* pTab : {&alpha, &beta})
        EXPECT_EQ(pNode, pTab->GetDockHistory().GetTabbedContainer(TRUE));
}
} // namespace
