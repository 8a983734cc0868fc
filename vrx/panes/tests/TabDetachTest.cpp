// Taking a pane out of its tab group (asked for, by a double click on the
// strip, docked back from a floating frame of several panes), plain windows wrapped so that they can leave, the move of a tab
// told to the frame, and saved tabs gathering their panes back.

#include "docking/CVrxPDockingControlBar.h"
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
            ASSERT_TRUE(frame.PlaceBarDocked(pPane));
        }
        ASSERT_EQ(&beta, beta.JoinIntoTabs(&alpha, TRUE));
        pGroup = alpha.GetTabbedBar();
        ASSERT_NE(nullptr, pGroup);
        pTabs = dynamic_cast<CVrxPTabWnd*>(pGroup->GetTabWindow());
        ASSERT_NE(nullptr, pTabs);
        ASSERT_EQ(2, pTabs->CountTabs());
        ASSERT_TRUE(pTabs->IsTabDetachable(1));
        PumpMessages(100);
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
        PumpMessages(100);
    }

    MoveHearingFrame frame;
    CVrxPDockingControlBar alpha;
    RefusingPane beta;
    CVrxPBaseTabbedBar* pGroup = nullptr;
    CVrxPTabWnd* pTabs = nullptr;
};

TEST_F(TabDetachTest, ATabLeavesOnlyWhenItAndItsPaneAllowIt)
{
    struct Case
    {
        const char* name;
        std::function<void(CVrxPTabWnd&, RefusingPane&)> arrange;
    };
    const Case refusals[] = {
        {"a tab that is not detachable", [](CVrxPTabWnd& tabs, RefusingPane&) { tabs.SetTabDetachable(1, FALSE); }},
        {"a pane that refuses to leave", [](CVrxPTabWnd&, RefusingPane& pane) { pane.refuse = TRUE; }},
        {"a pane that cannot float",
         [](CVrxPTabWnd&, RefusingPane& pane) { pane.SetBarFlags(pane.GetBarFlags() & ~CVrxPBaseControlBar::flagFloat); }},
    };
    for (const Case& c : refusals)
    {
        c.arrange(*pTabs, beta);
        EXPECT_FALSE(pTabs->DetachTabAt(0, 1, FALSE)) << c.name;
        EXPECT_EQ(pGroup, beta.GetTabbedBar()) << c.name;
        EXPECT_EQ(2, pTabs->CountTabs()) << c.name;
        pTabs->SetTabDetachable(1, TRUE);
        beta.refuse = FALSE;
        beta.SetBarFlags(0xF);
    }

    EXPECT_FALSE(pTabs->DetachTabAt(0, 5, FALSE)) << "a bad index";
    ASSERT_TRUE(pTabs->DetachTabAt(0, 1, FALSE));
    EXPECT_TRUE(beta.IsFloating());
    EXPECT_TRUE(beta.IsCaptionShown());
    EXPECT_EQ(nullptr, beta.GetTabbedBar());
    EXPECT_EQ(1, pTabs->CountTabs());
    EXPECT_FALSE(pTabs->DetachTabAt(0, 0, FALSE)) << "a group of one keeps its tab";
    EXPECT_EQ(pGroup, alpha.GetTabbedBar());
}

TEST_F(TabDetachTest, ADoubleClickOnTheStripFloatsTheActiveTab)
{
    pTabs->ActivateTab(1);
    DoubleClick(OnTab(1));
    EXPECT_TRUE(beta.IsFloating());
    EXPECT_EQ(nullptr, beta.GetTabbedBar());
    EXPECT_EQ(pGroup, alpha.GetTabbedBar());
}

// In a floating frame of several panes the double click docks the tab's
// pane back instead; the group floats on with its other tab.
TEST_F(TabDetachTest, ADoubleClickInAFrameOfSeveralPanesDocksTheTabBack)
{
    ASSERT_TRUE(pGroup->FloatPane());
    ASSERT_TRUE(pGroup->IsInMultiPaneFrame());
    pTabs->ActivateTab(1);
    PumpMessages(100);
    DoubleClick(OnTab(1));
    EXPECT_FALSE(beta.IsFloating());
    EXPECT_TRUE(beta.IsDockedInFrame());
    EXPECT_EQ(nullptr, beta.GetTabbedBar());
    EXPECT_TRUE(beta.IsCaptionShown());
    EXPECT_EQ(pGroup, alpha.GetTabbedBar());
    EXPECT_TRUE(pGroup->IsInMultiPaneFrame()) << "the group floats on";
    EXPECT_EQ(1, pTabs->CountTabs());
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
    PumpMessages(100);
    EXPECT_EQ(&alpha, pTabs->TabWindowAt(1));
    ASSERT_EQ(1u, frame.moves.size());
    EXPECT_EQ(0u, frame.moves[0].first);
    EXPECT_EQ(1, frame.moves[0].second);
}

// The group's tabs are stored, one pane floats off, and the stored tabs
// bring it back in its place; stored with no tab shown, the group hides.
TEST_F(TabDetachTest, SavedTabsGatherTheirPanesBackAndHideAGroupWithNoneShown)
{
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
