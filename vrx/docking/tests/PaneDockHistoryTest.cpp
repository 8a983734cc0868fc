// A docking pane that floats, closes or hides comes back to the side of the
// container it left, with the share it had there, and the container keeps
// that side open only as long as the pane remembers it.

#include "app/AfxRegisterWndClass.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPBarContainer.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/FloatingFrameTestHelpers.h"
#include "foundation/VrxPMessages.h"
#include "panes/CVrxPBaseTabWnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
class PaneDockHistoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        BuildPanes();
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        panes.clear();
    }
    // Left, then Middle below it, then Bottom below Middle: three panes at
    // the left edge split by two horizontal sliders, away from the even
    // split the new panes were given.
    void BuildPanes()
    {
        ASSERT_TRUE(DockPaneColumn(frame, panes, 3));
        CVrxPSlider* pSlider = Manager()->GetSliders().front();
        HDWP hdwp = ::BeginDeferWindowPos(4);
        Manager()->OnSliderMoved(pSlider, 37, hdwp);
        ::EndDeferWindowPos(hdwp);
        frame.RecalcLayout();
    }
    void RebuildPanes()
    {
        for (const auto& pane : panes)
            pane->DestroyWindow();
        panes.clear();
        BuildPanes();
    }
    CVrxPBarContainerManager* Manager() const
    {
        return panes.front()->GetDefaultSlider()->GetContainerManager();
    }
    std::vector<CRect> PaneRects() const
    {
        std::vector<CRect> rects;
        for (const auto& pane : panes)
            rects.push_back(RectInClient(pane->GetSafeHwnd(), frame));
        return rects;
    }
    std::vector<UINT> ListedIds() const { return Manager()->GetPaneIds(); }

    DockingTestFrame frame;
    std::vector<std::unique_ptr<CVrxPDockingControlBar>> panes;
};

// Middle and Bottom in turn float and dock again, or close and show again:
// all three lie in the same container sides and list order, at the shares
// they had.
TEST_F(PaneDockHistoryTest, APaneComesBackToItsSideAndShare)
{
    struct Case
    {
        const char* name;
        std::function<void(CVrxPDockingControlBar&)> leave;
        std::function<void(CVrxPDockingControlBar&)> comeBack;
        // Out of the tree, it comes back by its remembered share; closed, it
        // never left its place.
        bool byShare;
    };
    const Case cases[] = {
        {"float", [](CVrxPDockingControlBar& pane) { ASSERT_TRUE(pane.FloatPane()); },
         [](CVrxPDockingControlBar& pane) { pane.DockPane(); }, true},
        {"close", [](CVrxPDockingControlBar& pane) { pane.HandleCloseButton(); },
         [](CVrxPDockingControlBar& pane) { pane.ShowPane(TRUE); }, false},
        {"float hidden",
         [](CVrxPDockingControlBar& pane) {
             ASSERT_TRUE(pane.FloatPane());
             pane.ShowPane(FALSE);
         },
         [](CVrxPDockingControlBar& pane) {
             pane.DockPane();
             pane.ShowPane(TRUE);
         },
         true},
        {"auto-hide", [](CVrxPDockingControlBar& pane) { ASSERT_TRUE(pane.SwitchAutoHide(TRUE)); },
         [](CVrxPDockingControlBar& pane) { ASSERT_TRUE(pane.SwitchAutoHide(FALSE)); }, true},
    };
    ASSERT_TRUE(frame.CreateAutoHideSites(CBRS_ALIGN_ANY));
    for (const Case& c : cases)
        for (size_t i : {size_t(1), size_t(2)})
        {
            SCOPED_TRACE(testing::Message() << c.name << " pane " << i);
            RebuildPanes();
            const std::vector<CRect> before = PaneRects();
            const std::vector<UINT> idsBefore = ListedIds();
            ASSERT_NE(before[0].Height(), before[1].Height()) << "the shares differ from an even split";
            CVrxPDockingControlBar& pane = *panes[i];
            BOOL bFirst = FALSE;
            CVrxPBarContainer* pNode = Manager()->FindContainer(&pane, bFirst);
            ASSERT_NE(nullptr, pNode);
            c.leave(pane);
            frame.RecalcLayout();
            EXPECT_FALSE(::IsWindowVisible(pane.GetSafeHwnd()) && pane.GetParent() == &frame)
                << "no longer shown in the frame";
            const size_t nSibling = i == 1 ? 2 : 1;
            EXPECT_NE(before[nSibling], RectInClient(panes[nSibling]->GetSafeHwnd(), frame))
                << "its neighbour takes the room";
            c.comeBack(pane);
            frame.RecalcLayout();
            BOOL bFirstAfter = !bFirst;
            EXPECT_EQ(pNode, Manager()->FindContainer(&pane, bFirstAfter));
            EXPECT_EQ(bFirst, bFirstAfter);
            // Middle and Bottom share their node by whole percents: Middle
            // had 79 of 163 (48 %), so it comes back 163 x 48 / 100 = 78
            // high, or Bottom 163 - 163 x 48 / 100 - 4 = 81, a pixel off
            // where they were.
            std::vector<CRect> expected = before;
            if (c.byShare)
            {
                const int nNode = before[2].bottom - before[1].top;
                const int nFirstShare = before[1].Height() * 100 / nNode;
                expected[1].bottom = before[1].top + nNode * nFirstShare / 100;
                expected[2].top = expected[1].bottom + CVrxPSlider::defaultThickness;
            }
            EXPECT_EQ(expected, PaneRects());
            EXPECT_EQ(idsBefore, ListedIds());
            EXPECT_EQ(0, Manager()->SumRefCounts()) << "nothing remembers a place once the pane is back";
        }
}

// A pane given Middle's remembered place takes it while Middle floats; when
// Middle docks back its side is taken, and it becomes a tab there instead,
// the group in the same node and side.
TEST_F(PaneDockHistoryTest, APaneWhoseSideWasTakenJoinsWhatTookItAsATab)
{
    CVrxPDockingControlBar& middle = *panes[1];
    BOOL bFirst = FALSE;
    CVrxPBarContainer* pNode = Manager()->FindContainer(&middle, bFirst);
    ASSERT_NE(nullptr, pNode);
    ASSERT_TRUE(middle.FloatPane());
    auto other = std::make_unique<CVrxPDockingControlBar>();
    ASSERT_TRUE(other->Create("Other", &frame, CSize(200, 200), TRUE, 320, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                              0x20, 0xF));
    other->EnableDocking(CBRS_ALIGN_ANY);
    ASSERT_TRUE(other->FloatPane());
    other->GetDockHistory().CopyHalfFrom(TRUE, middle.GetDockHistory());
    ASSERT_TRUE(other->DockAtRecentPlace());
    BOOL bOtherFirst = !bFirst;
    EXPECT_EQ(pNode, Manager()->FindContainer(other.get(), bOtherFirst));
    EXPECT_EQ(bFirst, bOtherFirst);

    middle.DockPane();
    frame.RecalcLayout();
    CVrxPBaseTabbedBar* pGroup = middle.GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);
    EXPECT_EQ(pGroup, other->GetTabbedBar());
    BOOL bGroupFirst = !bFirst;
    EXPECT_EQ(pNode, Manager()->FindContainer(pGroup, bGroupFirst));
    EXPECT_EQ(bFirst, bGroupFirst);
    EXPECT_FALSE(middle.IsFloating());
    EXPECT_EQ(3u, ListedIds().size());
    pGroup->DestroyWindow();
}

// While the pane floats its node keeps the pane's side open with one
// reference; docked elsewhere, the pane lets go and the node gives its place
// to what it still holds.
TEST_F(PaneDockHistoryTest, TheRememberedNodeIsCountedAndLetGo)
{
    CVrxPDockingControlBar& middle = *panes[1];
    const int nNodes = Manager()->CountContainers();
    ASSERT_TRUE(middle.FloatPane());
    EXPECT_EQ(1, Manager()->SumRefCounts());
    EXPECT_EQ(nNodes, Manager()->CountContainers()) << "the side stays open";
    EXPECT_EQ(2u, Manager()->GetPaneIds().size());

    {
        // A copy holds a reference of its own, and gives it back.
        CVrxPDockHistoryEntry copy = middle.GetDockHistory().dockedEntry;
        EXPECT_EQ(2, Manager()->SumRefCounts());
        EXPECT_EQ(middle.GetDockHistory().dockedEntry.GetContainer(), copy.GetContainer());
    }
    EXPECT_EQ(1, Manager()->SumRefCounts());

    ASSERT_TRUE(middle.DockAtFrameSide(CBRS_ALIGN_RIGHT, nullptr, 1, 0, -1, FALSE));
    EXPECT_EQ(0, Manager()->SumRefCounts());
    EXPECT_EQ(nNodes - 1, Manager()->CountContainers()) << "the emptied node left the tree";
    EXPECT_EQ(nullptr, middle.GetDockHistory().dockedEntry.GetContainer());
    const CRect rectLeft = RectInClient(panes[0]->GetSafeHwnd(), frame);
    const CRect rectBottom = RectInClient(panes[2]->GetSafeHwnd(), frame);
    EXPECT_EQ(rectLeft.bottom + CVrxPSlider::defaultThickness, rectBottom.top) << "no gap where it was";
    EXPECT_EQ(400, rectBottom.bottom);
}

// The only pane of a side floats: its slider stays for it, hidden, and
// takes it back.
TEST_F(PaneDockHistoryTest, TheOnlyPaneOfASideComesBackToItsSlider)
{
    auto pane = std::make_unique<CVrxPDockingControlBar>();
    ASSERT_TRUE(pane->Create("Right", &frame, CSize(120, 120), TRUE, 310, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT,
                             0x20, 0xF));
    pane->EnableDocking(CBRS_ALIGN_ANY);
    frame.PlaceBarDocked(pane.get());
    ASSERT_TRUE(pane->IsDocked());
    frame.RecalcLayout();
    const CRect rectBefore = RectInClient(pane->GetSafeHwnd(), frame);
    CVrxPSlider* pSlider = pane->GetDefaultSlider();
    ASSERT_TRUE(pane->FloatPane());
    frame.RecalcLayout();
    ASSERT_TRUE(::IsWindow(pSlider->GetSafeHwnd()));
    EXPECT_FALSE(pSlider->IsWindowVisible());
    pane->DockPane();
    frame.RecalcLayout();
    EXPECT_EQ(pSlider, pane->GetDefaultSlider());
    EXPECT_TRUE(pSlider->IsWindowVisible());
    EXPECT_EQ(rectBefore, RectInClient(pane->GetSafeHwnd(), frame));
    pane->DestroyWindow();
}

// The slider whose tree held the place goes, and its tree with it: the
// floating pane no longer reaches the deleted node and docks at its side.
TEST_F(PaneDockHistoryTest, APlaceWhoseTreeWentIsForgotten)
{
    CVrxPDockingControlBar& middle = *panes[1];
    ASSERT_TRUE(middle.FloatPane());
    CVrxPSlider* pSlider = panes[0]->GetDefaultSlider();
    for (size_t i : {size_t(0), size_t(2)})
        panes[i]->DetachFromSite(TRUE);
    pSlider->DestroyWindow();
    EXPECT_EQ(nullptr, middle.GetDockHistory().dockedEntry.GetContainer());
    EXPECT_FALSE(middle.DockAtRecentPlace());
    middle.DockPane();
    EXPECT_TRUE(middle.IsDocked());
    EXPECT_FALSE(middle.IsFloating());
    ASSERT_NE(nullptr, middle.GetDefaultSlider());
    EXPECT_EQ(DWORD(CBRS_ALIGN_LEFT), middle.GetDefaultSlider()->GetAlignment());
}

// A floating pane remembers its frame, the frame's rectangle and its own
// place in the frame's client area.
TEST_F(PaneDockHistoryTest, AFloatingPaneRemembersItsFrameAndPlace)
{
    CVrxPDockingControlBar& middle = *panes[1];
    ASSERT_TRUE(middle.FloatPane(CRect(260, 120, 480, 300)));
    const CVrxPDockHistory& history = middle.GetDockHistory();
    CVrxPMiniFrameWnd* pMiniFrame = middle.GetMiniFrame();
    ASSERT_NE(nullptr, pMiniFrame);
    EXPECT_EQ(pMiniFrame->GetSafeHwnd(), history.recentMiniFrame);
    CRect rectFrame;
    pMiniFrame->GetWindowRect(&rectFrame);
    EXPECT_EQ(rectFrame, history.recentFloatRect);
    CRect rectPane;
    middle.GetWindowRect(&rectPane);
    pMiniFrame->ScreenToClient(&rectPane);
    EXPECT_EQ(rectPane, history.floatingEntry.rect);
    EXPECT_EQ(nullptr, history.floatingEntry.GetContainer()) << "a frame of one pane holds no tree";
    EXPECT_EQ(1, Manager()->SumRefCounts()) << "only the docked place is counted";
}

// One half of another history: the docked half takes the side and the
// counted place, the floating half the frame and its rectangles; the other
// half stays as it was.
TEST_F(PaneDockHistoryTest, CopyHalfFromTakesOneHalfOnly)
{
    CVrxPDockingControlBar& middle = *panes[1];
    ASSERT_TRUE(middle.FloatPane(CRect(260, 120, 480, 300)));
    const CVrxPDockHistory& donor = middle.GetDockHistory();
    ASSERT_NE(nullptr, donor.dockedEntry.GetContainer());

    CVrxPDockHistory docked;
    docked.recentAlignment = CBRS_ALIGN_RIGHT;
    const CRect rectOwnFloat(1, 2, 3, 4);
    docked.recentFloatRect = rectOwnFloat;
    // The side comes with the node: a copy that kept its own would go back
    // to the other side of the node.
    docked.dockedEntry.firstPane = !donor.IsFirstPaneEntry(TRUE);
    docked.CopyHalfFrom(TRUE, donor);
    EXPECT_EQ(donor.recentAlignment, docked.recentAlignment);
    EXPECT_EQ(donor.dockedEntry.GetContainer(), docked.dockedEntry.GetContainer());
    EXPECT_EQ(donor.IsFirstPaneEntry(TRUE), docked.IsFirstPaneEntry(TRUE));
    EXPECT_EQ(donor.dockedEntry.rect, docked.dockedEntry.rect);
    EXPECT_EQ(donor.dockedEntry.proportion, docked.dockedEntry.proportion);
    EXPECT_EQ(2, Manager()->SumRefCounts()) << "the copied place is counted again";
    EXPECT_EQ(rectOwnFloat, docked.recentFloatRect);
    EXPECT_EQ(HWND(NULL), docked.recentMiniFrame);

    CVrxPDockHistory floating;
    floating.recentAlignment = CBRS_ALIGN_TOP;
    floating.CopyHalfFrom(FALSE, donor);
    EXPECT_EQ(donor.recentFloatRect, floating.recentFloatRect);
    EXPECT_EQ(donor.recentMiniFrame, floating.recentMiniFrame);
    EXPECT_EQ(donor.floatingEntry.rect, floating.floatingEntry.rect);
    EXPECT_EQ(DWORD(CBRS_ALIGN_TOP), floating.recentAlignment);
    EXPECT_EQ(nullptr, floating.dockedEntry.GetContainer());
    EXPECT_EQ(2, Manager()->SumRefCounts());

    docked.dockedEntry.Forget();
    EXPECT_EQ(1, Manager()->SumRefCounts());
}
// A tab torn from a docked group (floated, or torn off by the group's tab
// window) remembers the node holding the group as its tabbed container,
// with the group's side and share; docked back, it is the group's tab again
// and nothing holds the node any more.
TEST_F(PaneDockHistoryTest, ATabTornFromADockedGroupComesBackIntoIt)
{
    const struct
    {
        const char* name;
        std::function<BOOL(CVrxPBaseTabbedBar&, CVrxPDockingControlBar&)> tear;
    } tears[] = {
        {"float", [](CVrxPBaseTabbedBar&, CVrxPDockingControlBar& pane) { return pane.FloatPane(); }},
        {"tear off", [](CVrxPBaseTabbedBar& group, CVrxPDockingControlBar& pane) {
             return group.DetachTabOf(&pane, FALSE);
         }},
    };
    for (const auto& tear : tears)
    {
        SCOPED_TRACE(tear.name);
        RebuildPanes();
        CVrxPDockingControlBar& middle = *panes[1];
        CVrxPDockingControlBar& bottom = *panes[2];
        ASSERT_NE(nullptr, middle.JoinIntoTabs(&bottom, CVrxPControlBar::dockByMouse, TRUE, nullptr));
        frame.RecalcLayout();
        CVrxPBaseTabbedBar* pGroup = bottom.GetTabbedBar();
        ASSERT_NE(nullptr, pGroup);
        ASSERT_EQ(pGroup, middle.GetTabbedBar());
        // With its strip shown the group of one stays for the tab to come back to.
        auto* pTabs = dynamic_cast<CVrxPBaseTabWnd*>(pGroup->GetTabWindow());
        ASSERT_NE(nullptr, pTabs);
        pTabs->HideSingleTab(FALSE);
        BOOL bFirst = FALSE;
        CVrxPBarContainer* pNode = Manager()->FindContainer(pGroup, bFirst);
        ASSERT_NE(nullptr, pNode);
        const int nShare = pGroup->GetContainerPercent();

        ASSERT_TRUE(tear.tear(*pGroup, middle));
        ASSERT_TRUE(middle.IsFloating());
        EXPECT_EQ(1, pGroup->GetTabCount());
        const CVrxPDockHistory& history = middle.GetDockHistory();
        EXPECT_EQ(nullptr, history.GetContainer(TRUE));
        EXPECT_EQ(pNode, history.GetTabbedContainer(TRUE));
        EXPECT_EQ(bFirst, history.IsFirstPaneEntry(TRUE));
        EXPECT_EQ(nShare, history.GetProportion(TRUE));
        EXPECT_EQ(1, pNode->GetRefCount());

        middle.DockPane();
        frame.RecalcLayout();
        EXPECT_FALSE(middle.IsFloating());
        EXPECT_EQ(pGroup, middle.GetTabbedBar()) << "back among the group's tabs";
        EXPECT_EQ(2, pGroup->GetTabCount());
        EXPECT_EQ(0, Manager()->SumRefCounts());
        EXPECT_FALSE(pGroup->DetachTabOf(panes[0].get(), FALSE)) << "the left pane is no tab of the group";
    }
}

// A pane leaving its tree takes the order of the tree's panes, its own among
// them, into the entry of the state it left.
TEST_F(PaneDockHistoryTest, ALeavingPaneTakesTheTreesPaneOrder)
{
    CVrxPDockingControlBar& middle = *panes[1];
    const std::vector<UINT> idsBefore = ListedIds();
    ASSERT_EQ(3u, idsBefore.size());
    ASSERT_TRUE(middle.FloatPane());
    CVrxPDockHistory& history = middle.GetDockHistory();
    EXPECT_EQ(idsBefore, *history.GetIdList(TRUE));
    EXPECT_TRUE(history.GetIdList(FALSE)->empty());

    const std::vector<UINT> ids = {7, 8};
    history.SetIdList(ids, FALSE);
    EXPECT_EQ(ids, *history.GetIdList(FALSE));
    EXPECT_EQ(idsBefore, *history.GetIdList(TRUE)) << "the other entry keeps its own";
}

// The selectors reach the entry the flag names, a new history answering
// its first state.
TEST_F(PaneDockHistoryTest, TheSelectorsReachTheEntryTheFlagNames)
{
    CVrxPDockHistory history;
    EXPECT_EQ(DWORD(CBRS_ALIGN_LEFT), history.recentAlignment);
    EXPECT_EQ(CRect(10, 10, 110, 110), history.recentFloatRect);
    history.floatingEntry.proportion = 30;
    history.floatingEntry.firstPane = FALSE;
    history.GetEntryRect(FALSE)->SetRect(1, 2, 3, 4);
    EXPECT_EQ(CRect(1, 2, 3, 4), history.floatingEntry.rect);
    EXPECT_EQ(CRect(0, 0, 30, 30), *history.GetEntryRect(TRUE));
    EXPECT_EQ(30, history.GetProportion(FALSE));
    EXPECT_EQ(50, history.GetProportion(TRUE));
    EXPECT_FALSE(history.IsFirstPaneEntry(FALSE));
    EXPECT_TRUE(history.IsFirstPaneEntry(TRUE));
    EXPECT_EQ(nullptr, history.GetContainer(TRUE));
    EXPECT_EQ(nullptr, history.GetTabbedContainer(FALSE));
}

// Storing one node twice holds it once; a bar given another bar's memory
// stays its owner, so what it stores next is its own place.
TEST_F(PaneDockHistoryTest, StoringTheSameNodeTwiceHoldsItOnce)
{
    CVrxPDockingControlBar& middle = *panes[1];
    BOOL bFirst = FALSE;
    CVrxPBarContainer* pNode = Manager()->FindContainer(&middle, bFirst);
    ASSERT_NE(nullptr, pNode);
    CVrxPDockHistory& history = middle.GetDockHistory();
    history.StoreState(pNode, nullptr);
    history.StoreState(pNode, nullptr);
    EXPECT_EQ(1, pNode->GetRefCount());
    EXPECT_EQ(pNode, history.GetContainer(TRUE));
    EXPECT_EQ(bFirst, history.IsFirstPaneEntry(TRUE));

    CVrxPDockHistory& other = panes[0]->GetDockHistory();
    other = history;
    EXPECT_EQ(panes[0].get(), other.owner);
    EXPECT_EQ(2, pNode->GetRefCount()) << "the copy holds the node too";
    other.dockedEntry.Forget();
    history.dockedEntry.Forget();
    EXPECT_EQ(0, pNode->GetRefCount());
}

// Counts the asks whether it was left empty, as a floating frame gets them.
class EmptyCheckCounter : public CWnd
{
public:
    int checks = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == VrxPMSG_CHECKEMPTYMINIFRAME)
            ++checks;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// A pane whose place is stored while it floats in a frame asks the frame it
// floated in before whether that one was left empty.
TEST_F(PaneDockHistoryTest, StoringAFloatingPlaceAsksThePreviousFrameWhetherItIsEmpty)
{
    CVrxPDockingControlBar& pane = *panes[1];
    ASSERT_TRUE(pane.FloatPane(CRect(300, 200, 500, 400)));
    EmptyCheckCounter previous;
    ASSERT_TRUE(previous.CreateEx(0, AfxRegisterWndClass(0), "previous", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    pane.GetDockHistory().recentMiniFrame = previous.GetSafeHwnd();

    pane.GetDockHistory().StoreState(nullptr, nullptr);
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        ::DispatchMessage(&msg);

    EXPECT_EQ(1, previous.checks);
    EXPECT_EQ(pane.GetMiniFrame()->GetSafeHwnd(), pane.GetDockHistory().recentMiniFrame);
    previous.DestroyWindow();
}
} // namespace
