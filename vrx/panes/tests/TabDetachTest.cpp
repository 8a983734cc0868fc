// Taking a pane out of its tab group (asked for, by a double click on the
// strip, docked back from a floating frame of several panes), plain windows wrapped so that they can leave, the move of a tab
// told to the frame, and saved tabs gathering their panes back.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/panes/CVrxPDockingCBWrapper.h"
#include "docking/tests/DockingTestBars.h"
#include "files/CArchive.h"
#include "files/CMemFile.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/VrxPMessages.h"
#include "panes/CVrxPTabWnd.h"
#include "panes/navigation/CVrxPOutlookBarDockingPane.h"
#include "tests/RealInput.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
class RefusingPane : public CVrxPDockingControlBar
{
public:
    BOOL refuse = FALSE;
    BOOL ConfirmDetach(CRect&, int) override { return !refuse; }
};

class MoveHearingFrame : public DockingTestFrame
{
public:
    std::vector<std::pair<WPARAM, LPARAM>> moves;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != 0 && message == VrxM_ON_MOVE_TAB)
            moves.emplace_back(wParam, lParam);
        return DockingTestFrame::WindowProc(message, wParam, lParam);
    }
};

class TabDetachTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        frame.SetForegroundWindow();
        for (auto [pPane, label, nId] : {std::tuple<CVrxPDockingControlBar*, const char*, UINT>{&alpha, "Alpha", 201},
                                         {&beta, "Beta", 202}})
        {
            ASSERT_TRUE(pPane->Create(label, &frame, CSize(150, 150), TRUE, nId,
                                      WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 0x20, 0xF));
            pPane->EnableDocking(CBRS_ALIGN_ANY);
            frame.PlaceBarDocked(pPane);
            ASSERT_TRUE(pPane->IsDocked());
        }
        ASSERT_EQ(&beta, beta.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
        pGroup = alpha.GetTabbedBar();
        ASSERT_NE(nullptr, pGroup);
        pTabs = dynamic_cast<CVrxPTabWnd*>(pGroup->GetTabWindow());
        ASSERT_NE(nullptr, pTabs);
        ASSERT_EQ(2, pTabs->CountTabs());
        ASSERT_TRUE(pTabs->IsTabDetachable(1));
        windriver::pump_until_painted(frame);
    }
    void TearDown() override
    {
        PlayInput({MoveTo(CPoint(5, 5))});
        frame.DestroyWindow();
    }
    CPoint OnTab(int nIndex) const
    {
        CRect rect;
        pTabs->TabRectAt(nIndex, rect);
        pTabs->ClientToScreen(&rect);
        return rect.CenterPoint();
    }
    static void DoubleClick(CPoint point)
    {
        PlayInput({MoveTo(point), PressAt(point), ReleaseAt(point), PressAt(point), ReleaseAt(point), Wait()});
    }

    MoveHearingFrame frame;
    CVrxPDockingControlBar alpha;
    RefusingPane beta;
    CVrxPBaseTabbedBar* pGroup = nullptr;
    CVrxPTabWnd* pTabs = nullptr;
};

TEST_F(TabDetachTest, ATabLeavesOnlyWhenItAndItsPaneAllowIt)
{
    // With its strip shown a group of one stays a group.
    pTabs->HideSingleTab(FALSE);
    struct Case
    {
        const char* name;
        std::function<void(CVrxPTabWnd&, RefusingPane&)> arrange;
    };
    const Case refusals[] = {
        {"a tab that is not detachable", [](CVrxPTabWnd& tabs, RefusingPane&) { tabs.SetTabDetachable(1, FALSE); }},
        {"a pane that refuses to leave", [](CVrxPTabWnd&, RefusingPane& pane) { pane.refuse = TRUE; }},
    };
    for (const Case& c : refusals)
    {
        c.arrange(*pTabs, beta);
        EXPECT_FALSE(pTabs->DetachTabAt(0, 1, FALSE)) << c.name;
        EXPECT_EQ(pGroup, beta.GetTabbedBar()) << c.name;
        EXPECT_EQ(2, pTabs->CountTabs()) << c.name;
        pTabs->SetTabDetachable(1, TRUE);
        beta.refuse = FALSE;
    }

    EXPECT_FALSE(pTabs->DetachTabAt(0, 5, FALSE)) << "a bad index";
    ASSERT_TRUE(pTabs->DetachTabAt(0, 1, FALSE));
    EXPECT_TRUE(beta.IsFloating());
    EXPECT_TRUE(beta.IsCaptionShown());
    EXPECT_EQ(nullptr, beta.GetTabbedBar());
    EXPECT_EQ(1, pTabs->CountTabs());
    EXPECT_FALSE(pTabs->DetachTabAt(0, 0, FALSE)) << "a group of one keeps its tab";
    EXPECT_EQ(pGroup, alpha.GetTabbedBar());
    CString caption;
    pGroup->GetWindowText(caption);
    EXPECT_EQ(CString("Alpha"), caption) << "the caption follows the tab left showing";
}

TEST_F(TabDetachTest, ADoubleClickOnTheStripFloatsTheActiveTab)
{
    pTabs->HideSingleTab(FALSE);
    pTabs->ActivateTab(1);
    DoubleClick(OnTab(1));
    windriver::pump_until([this] { return beta.IsFloating(); });
    EXPECT_TRUE(beta.IsFloating());
    EXPECT_EQ(nullptr, beta.GetTabbedBar());
    EXPECT_EQ(pGroup, alpha.GetTabbedBar());
}

// With its strip hidden, a group left with one tab would look like that
// pane alone: the pane takes the group's place, docked or floating in a
// frame of several panes, and the group goes.
TEST_F(TabDetachTest, TheLastPaneTakesTheGroupsPlaceWhenTheStripHidesASingleTab)
{
    struct Case
    {
        const char* name;
        BOOL bFloating;
    };
    const Case cases[] = {{"docked", FALSE}, {"floating", TRUE}};
    for (const Case& c : cases)
    {
        if (alpha.GetTabbedBar() == nullptr)
        {
            ASSERT_NE(nullptr, beta.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr)) << c.name;
            pGroup = alpha.GetTabbedBar();
            ASSERT_NE(nullptr, pGroup) << c.name;
        }
        if (c.bFloating)
        {
            ASSERT_TRUE(pGroup->FloatPane()) << c.name;
        }
        ASSERT_TRUE(pGroup->HidesSingleTab()) << c.name;
        windriver::pump_until([&] {
            return windriver::painted(frame) &&
                   (pGroup->GetMiniFrame() == nullptr || windriver::painted(*pGroup->GetMiniFrame()));
        });
        const HWND hGroup = pGroup->GetSafeHwnd();
        const CRect rectGroup = RectInClient(pGroup->GetSafeHwnd(), frame);
        const CVrxPSlider* pSlider = pGroup->GetDefaultSlider();
        CVrxPMiniFrameWnd* pFrame = pGroup->GetMiniFrame();

        ASSERT_TRUE(pGroup->DetachTabOf(&beta, FALSE)) << c.name;
        windriver::pump_until([hGroup] { return !::IsWindow(hGroup); });
        EXPECT_TRUE(beta.IsFloating()) << c.name;
        EXPECT_FALSE(::IsWindow(hGroup)) << c.name;
        EXPECT_EQ(nullptr, alpha.GetTabbedBar()) << c.name;
        EXPECT_TRUE(alpha.IsCaptionShown()) << c.name;
        EXPECT_TRUE(alpha.IsWindowVisible()) << c.name;
        EXPECT_EQ(rectGroup, RectInClient(alpha.GetSafeHwnd(), frame)) << c.name;
        EXPECT_EQ(&alpha, frame.GetBarManager().FindBarByID(201)) << c.name;
        if (c.bFloating)
        {
            EXPECT_EQ(pFrame, alpha.GetMiniFrame()) << c.name;
            EXPECT_EQ(pFrame->GetSafeHwnd(), ::GetParent(alpha.GetSafeHwnd())) << c.name;
        }
        else
        {
            EXPECT_TRUE(alpha.IsDocked()) << c.name;
            EXPECT_EQ(pSlider, alpha.GetDefaultSlider()) << c.name;
            EXPECT_EQ(frame.GetSafeHwnd(), ::GetParent(alpha.GetSafeHwnd())) << c.name;
        }
    }
}

// The pane that took the group's place may hide on its side's strip; the
// torn-off tab docking back must not take a pane on the strip as a tab: it
// docks in the place the hidden pane left. That pane, back from the strip,
// finds its remembered place taken and joins the tab there.
TEST_F(TabDetachTest, ATabDockingBackDoesNotJoinAPaneOnTheStrip)
{
    frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
    const HWND hGroup = pGroup->GetSafeHwnd();
    ASSERT_TRUE(pGroup->DetachTabOf(&beta, FALSE));
    windriver::pump_until([hGroup] { return !::IsWindow(hGroup); });
    ASSERT_TRUE(beta.IsFloating());
    ASSERT_EQ(nullptr, alpha.GetTabbedBar());
    ASSERT_TRUE(alpha.SwitchAutoHide(TRUE));
    ASSERT_FALSE(alpha.IsWindowVisible());

    beta.DockPane();
    windriver::pump_until([this] { return beta.IsDocked(); });
    EXPECT_EQ(nullptr, alpha.GetTabbedBar()) << "a pane on the strip became a tab";
    EXPECT_EQ(nullptr, beta.GetTabbedBar());
    EXPECT_TRUE(alpha.IsAutoHideMode());
    EXPECT_FALSE(alpha.IsWindowVisible());
    EXPECT_TRUE(beta.IsDocked());
    EXPECT_TRUE(beta.IsWindowVisible());
    EXPECT_TRUE(alpha.SwitchAutoHide(FALSE));
    windriver::pump_until([this] { return alpha.IsWindowVisible() != FALSE; });
    EXPECT_FALSE(alpha.IsAutoHideMode());
    EXPECT_TRUE(alpha.IsWindowVisible());
    ASSERT_NE(nullptr, alpha.GetTabbedBar());
    EXPECT_EQ(beta.GetTabbedBar(), alpha.GetTabbedBar());
}

// A last tab the user closed stays closed in its group, which hides.
TEST_F(TabDetachTest, AClosedLastTabStaysInItsHiddenGroup)
{
    ASSERT_TRUE(pTabs->ShowTabAt(0, FALSE));
    ASSERT_TRUE(pTabs->DetachTabAt(0, 1, FALSE));
    EXPECT_TRUE(beta.IsFloating());
    EXPECT_EQ(pGroup, alpha.GetTabbedBar());
    EXPECT_FALSE(pGroup->IsWindowVisible());
    EXPECT_FALSE(alpha.IsWindowVisible());
}

// In a floating frame of several panes the double click docks the tab's
// pane back instead; the group floats on with its other tab.
TEST_F(TabDetachTest, ADoubleClickInAFrameOfSeveralPanesDocksTheTabBack)
{
    pTabs->HideSingleTab(FALSE);
    ASSERT_TRUE(pGroup->FloatPane());
    ASSERT_TRUE(pGroup->IsInMultiPaneFrame());
    pTabs->ActivateTab(1);
    windriver::pump_until_painted(*pTabs);
    DoubleClick(OnTab(1));
    windriver::pump_until([this] { return beta.IsDockedInFrame(); });
    EXPECT_FALSE(beta.IsFloating());
    EXPECT_TRUE(beta.IsDockedInFrame());
    EXPECT_EQ(nullptr, beta.GetTabbedBar());
    EXPECT_TRUE(beta.IsCaptionShown());
    EXPECT_EQ(pGroup, alpha.GetTabbedBar());
    EXPECT_TRUE(pGroup->IsInMultiPaneFrame()) << "the group floats on";
    EXPECT_EQ(1, pTabs->CountTabs());
}

// A pane that joined a docked group from a floating frame of several panes
// goes back to its place there on a double click, while that frame and the
// group's own recent floating frame stand; otherwise it floats by itself.
TEST_F(TabDetachTest, ADoubleClickSendsAPaneBackToTheFrameOfSeveralPanesItCameFrom)
{
    pTabs->HideSingleTab(FALSE);
    CVrxPDockingControlBar gamma;
    ASSERT_TRUE(gamma.Create("Gamma", &frame, CSize(150, 150), TRUE, 203, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                             0x20, 0xF));
    gamma.EnableDocking(CBRS_ALIGN_ANY);
    frame.PlaceBarDocked(&gamma);
    ASSERT_TRUE(gamma.IsDocked());
    auto* pMulti = new CVrxPMultiMiniFrameWnd;
    ASSERT_TRUE(pMulti->CreateWithPane(&gamma, &frame, CRect(200, 150, 560, 450)));
    ASSERT_TRUE(pMulti->DockPaneBeside(&beta, &gamma, CBRS_ALIGN_BOTTOM));
    pMulti->RememberPaneContainer(&beta);
    ASSERT_EQ(pMulti->GetSafeHwnd(), beta.GetDockHistory().recentMiniFrame);
    const CVrxPDockHistoryEntry remembered = beta.GetDockHistory().floatingEntry;

    struct Case
    {
        const char* name;
        BOOL bGroupRemembersAFrame;
        BOOL bBackInTheFrame;
    };
    const Case cases[] = {{"the group remembers no floating frame", FALSE, FALSE},
                          {"the group remembers a floating frame", TRUE, TRUE}};
    for (const Case& c : cases)
    {
        ASSERT_EQ(&beta, beta.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr)) << c.name;
        ASSERT_EQ(pGroup, beta.GetTabbedBar()) << c.name;
        beta.GetDockHistory().recentMiniFrame = pMulti->GetSafeHwnd();
        beta.GetDockHistory().floatingEntry = remembered;
        pGroup->GetDockHistory().recentMiniFrame = c.bGroupRemembersAFrame ? pMulti->GetSafeHwnd() : NULL;
        ASSERT_EQ(1u, pMulti->GetPanes().size()) << c.name;

        ASSERT_TRUE(pTabs->DetachTabAt(2, 1, FALSE)) << c.name;
        EXPECT_EQ(nullptr, beta.GetTabbedBar()) << c.name;
        EXPECT_TRUE(beta.IsFloating()) << c.name;
        EXPECT_EQ(c.bBackInTheFrame, beta.GetMiniFrame() == pMulti) << c.name;
        EXPECT_EQ(c.bBackInTheFrame ? 2u : 1u, pMulti->GetPanes().size()) << c.name;
        EXPECT_EQ(pGroup, alpha.GetTabbedBar()) << c.name;
    }
    pMulti->DestroyWindow();
}

// A plain window added as a detachable tab goes into a wrapper pane, which
// a double click floats with the window in it; one that is not detachable
// stays as it is.
TEST_F(TabDetachTest, APlainWindowIsWrappedSoThatItCanLeave)
{
    CWnd edit;
    CWnd label;
    ASSERT_TRUE(edit.CreateEx(0, "EDIT", "", WS_CHILD, CRect(0, 0, 50, 20), &frame, 310));
    ASSERT_TRUE(label.CreateEx(0, "STATIC", "", WS_CHILD, CRect(0, 0, 50, 20), &frame, 311));
    pTabs->AppendTab(&edit, "Edit", -1, TRUE);
    pTabs->AppendTab(&label, "Label", -1, FALSE);
    ASSERT_EQ(4, pTabs->CountTabs());
    EXPECT_EQ(&label, pTabs->TabWindowAt(3));
    auto* pWrapper = dynamic_cast<CVrxPDockingCBWrapper*>(pTabs->TabWindowAt(2));
    ASSERT_NE(nullptr, pWrapper);
    EXPECT_EQ(&edit, pTabs->TabContentAt(2));
    EXPECT_EQ(&edit, pWrapper->GetWrappedWindow());
    EXPECT_EQ(310, pWrapper->GetDlgCtrlID());
    EXPECT_FALSE(pWrapper->IsCaptionShown());
    EXPECT_EQ(pWrapper->GetDefaultRect(), pWrapper->GetRecentFloatRect());
    EXPECT_TRUE(pTabs->IsTabDetachable(2));

    pTabs->ActivateTab(2);
    DoubleClick(OnTab(2));
    windriver::pump_until([&] { return pWrapper->IsFloating(); });
    EXPECT_TRUE(pWrapper->IsFloating());
    EXPECT_EQ(pWrapper->GetSafeHwnd(), ::GetParent(edit.GetSafeHwnd()));
    EXPECT_EQ(3, pTabs->CountTabs());
    edit.SetParent(&frame);
}

TEST_F(TabDetachTest, AWrapperIsOfTheClassTheTabWindowNames)
{
    pTabs->WrapperClass = RUNTIME_CLASS(CVrxPOutlookBarDockingPane);
    CWnd edit;
    ASSERT_TRUE(edit.CreateEx(0, "EDIT", "", WS_CHILD, CRect(0, 0, 50, 20), &frame, 312));
    pTabs->AppendTab(&edit, "Edit", -1, TRUE);
    EXPECT_NE(nullptr, dynamic_cast<CVrxPOutlookBarDockingPane*>(pTabs->TabWindowAt(2)));
    pTabs->RemoveTabAt(2);

    pTabs->WrapPlainWindows = FALSE;
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, "EDIT", "", WS_CHILD, CRect(0, 0, 50, 20), &frame, 313));
    pTabs->AppendTab(&other, "Other", -1, TRUE);
    EXPECT_EQ(&other, pTabs->TabWindowAt(2)) << "without wrapping the window is the tab";
    edit.SetParent(&frame);
}

TEST_F(TabDetachTest, ATabMovedAlongTheStripIsToldToTheFrame)
{
    pTabs->ActivateTab(0);
    const CPoint from = OnTab(0);
    const CPoint to = OnTab(1);
    PlayInput({MoveTo(from), PressAt(from), MoveTo(from + CSize(6, 0)), MoveTo(to), MoveTo(to + CSize(2, 0)),
               ReleaseAt(to + CSize(2, 0)), Wait()});
    windriver::pump_until([this] { return !frame.moves.empty() && ::GetCapture() != pTabs->GetSafeHwnd(); });
    EXPECT_EQ(&alpha, pTabs->TabWindowAt(1));
    ASSERT_EQ(1u, frame.moves.size());
    EXPECT_EQ(0u, frame.moves[0].first);
    EXPECT_EQ(1, frame.moves[0].second);
}

// The group's tabs are stored, one pane floats off, and the stored tabs
// bring it back in its place; stored with no tab shown, the group hides.
TEST_F(TabDetachTest, SavedTabsGatherTheirPanesBackAndHideAGroupWithNoneShown)
{
    pTabs->HideSingleTab(FALSE);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        pTabs->Serialize(ar);
    }
    ASSERT_TRUE(pTabs->DetachTabAt(0, 1, FALSE));
    ASSERT_TRUE(beta.IsFloating());
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        pTabs->Serialize(ar);
    }
    EXPECT_TRUE(pTabs->ReapplySavedTabs(TRUE));
    ASSERT_EQ(2, pTabs->CountTabs());
    EXPECT_EQ(&beta, pTabs->TabWindowAt(1));
    EXPECT_EQ(pGroup, beta.GetTabbedBar());
    EXPECT_FALSE(beta.IsCaptionShown());

    pTabs->ShowTabAt(0, FALSE);
    pTabs->ShowTabAt(1, FALSE);
    CMemFile hidden;
    {
        CArchive ar(&hidden, CArchive::store);
        pTabs->Serialize(ar);
    }
    pTabs->ShowTabAt(0, TRUE);
    pGroup->SetBarShown(TRUE, FALSE, FALSE);
    hidden.SeekToBegin();
    {
        CArchive ar(&hidden, CArchive::load);
        pTabs->Serialize(ar);
    }
    EXPECT_FALSE(pTabs->ReapplySavedTabs(FALSE));
    EXPECT_FALSE(pGroup->IsWindowVisible());
}
} // namespace
