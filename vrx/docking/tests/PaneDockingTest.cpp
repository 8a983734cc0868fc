// Docking panes laid out through their default sliders at the frame's
// edges, and moved by dragging their captions with real mouse input.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/RealInput.h"
#include "panes/CVrxPBaseTabWnd.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace
{
using realinput::InputStep;
using realinput::Play;

const int kThickness = CVrxPSlider::defaultThickness;

class PaneDockingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        frame.SetForegroundWindow();
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        panes.clear();
    }

    CVrxPDockingControlBar* AddPane(DWORD dwSide, int nSize)
    {
        return AddDockedPane(frame, panes, "Pane", UINT(200 + panes.size()), dwSide, CSize(nSize, nSize));
    }
    CRect InClient(const CWnd* pWnd) const { return RectInClient(pWnd->GetSafeHwnd(), frame); }
    CRect Mdi() const { return RectInClient(frame.m_hWndMDIClient, frame); }
    CPoint ClientPoint(int x, int y) const
    {
        CPoint point(x, y);
        frame.ClientToScreen(&point);
        return point;
    }
    static CPoint OnCaption(const CVrxPDockingControlBar* pPane) { return realinput::PointOnCaption(pPane->GetSafeHwnd()); }
    static std::vector<InputStep> Drag(CPoint from, CPoint to)
    {
        const CPoint middle((from.x + to.x) / 2, (from.y + to.y) / 2);
        return {{InputStep::move, from},  {InputStep::press, from}, {InputStep::move, from + CSize(10, 10)},
                {InputStep::move, middle}, {InputStep::move, to},   {InputStep::rest, to},
                {InputStep::release, to}};
    }
    // The same, noting the docked place the outline shows just before the
    // release (empty while it shows a floating frame).
    static std::vector<InputStep> DragShowing(CVrxPDockingControlBar* pPane, CPoint from, CPoint to,
                                              CRect& rectShown)
    {
        std::vector<InputStep> steps = Drag(from, to);
        steps.insert(steps.end() - 1, InputStep(InputStep::hold, to, [pPane, &rectShown]() {
                         rectShown = pPane->GetDragTracker().GetDockedPreviewRect();
                         return true;
                     }));
        return steps;
    }

    DockingTestFrame frame;
    DockingTestPanes panes;
};

// Each pane docked at an edge gets a default slider along its inner edge;
// a pane docked later lies inside those docked before it.
TEST_F(PaneDockingTest, PanesAtTwoEdgesAndTheirSliders)
{
    CVrxPDockingControlBar* pBottom = AddPane(CBRS_ALIGN_BOTTOM, 120);
    ASSERT_NE(nullptr, pBottom);
    EXPECT_EQ(CRect(0, 280, 600, 400), InClient(pBottom));
    ASSERT_NE(nullptr, pBottom->GetDefaultSlider());
    EXPECT_EQ(CRect(0, 280 - kThickness, 600, 280), InClient(pBottom->GetDefaultSlider()));
    EXPECT_EQ(CRect(0, 0, 600, 280 - kThickness), Mdi());

    CVrxPDockingControlBar* pLeft = AddPane(CBRS_ALIGN_LEFT, 150);
    ASSERT_NE(nullptr, pLeft);
    EXPECT_NE(pBottom->GetDefaultSlider(), pLeft->GetDefaultSlider());
    EXPECT_EQ(CRect(0, 0, 150, 276), InClient(pLeft));
    EXPECT_EQ(CRect(150, 0, 150 + kThickness, 276), InClient(pLeft->GetDefaultSlider()));
    EXPECT_EQ(CRect(154, 0, 600, 276), Mdi());
}

// A pane closed gives its side back and its slider hides; shown again, both
// come back at the same place.
TEST_F(PaneDockingTest, AHiddenPaneGivesItsSideBack)
{
    CVrxPDockingControlBar* pBottom = AddPane(CBRS_ALIGN_BOTTOM, 120);
    ASSERT_NE(nullptr, pBottom);
    CVrxPSlider* pSlider = pBottom->GetDefaultSlider();
    pBottom->ShowPane(FALSE);
    EXPECT_FALSE(pSlider->IsWindowVisible());
    EXPECT_EQ(CRect(0, 0, 600, 400), Mdi());
    pBottom->ShowPane(TRUE);
    EXPECT_TRUE(pSlider->IsWindowVisible());
    EXPECT_EQ(CRect(0, 280, 600, 400), InClient(pBottom));
    EXPECT_EQ(CRect(0, 0, 600, 276), Mdi());
}

// The default slider's drag stops where the free client area keeps its
// margin, and where the pane keeps its minimum size.
TEST_F(PaneDockingTest, TheDefaultSliderStopsWithinTheFreeArea)
{
    CVrxPDockingControlBar* pBottom = AddPane(CBRS_ALIGN_BOTTOM, 120);
    ASSERT_NE(nullptr, pBottom);
    pBottom->SetMinimumSize(CSize(50, 50));
    CVrxPSlider* pSlider = pBottom->GetDefaultSlider();
    int nMin = 0;
    int nMax = 0;
    int nStep = 0;
    pSlider->GetContainerManager()->GetSliderLimits(pSlider, nMin, nMax, nStep);
    const int nMargin = CVrxPBarContainerManager::clientMargin;
    EXPECT_EQ(nMargin - 276 + 1, nMin) << "up to the free area's top, less its margin";
    EXPECT_EQ(400 - 50 - 280 - 1, nMax) << "down to the pane's minimum height";
}

// Dragged by its caption to the frame's right edge, the bottom pane docks
// there with its own slider; the left pane then spans the frame's height.
TEST_F(PaneDockingTest, ACaptionDraggedToTheRightEdgeDocksThere)
{
    CVrxPDockingControlBar* pBottom = AddPane(CBRS_ALIGN_BOTTOM, 120);
    CVrxPDockingControlBar* pLeft = AddPane(CBRS_ALIGN_LEFT, 150);
    ASSERT_NE(nullptr, pLeft);
    Play(Drag(OnCaption(pBottom), ClientPoint(596, 200)));

    EXPECT_FALSE(pBottom->IsFloating());
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_RIGHT), pBottom->GetDockSide());
    EXPECT_EQ(CRect(0, 0, 150, 400), InClient(pLeft));
    EXPECT_EQ(CRect(480, 0, 600, 400), InClient(pBottom));
    ASSERT_NE(nullptr, pBottom->GetDefaultSlider());
    EXPECT_EQ(CRect(476, 0, 480, 400), InClient(pBottom->GetDefaultSlider()));
    EXPECT_EQ(CRect(154, 0, 476, 400), Mdi());
}

// Dropped near the lower edge of another pane, the dragged pane shares that
// pane's side below it, split by an inner slider, where the outline showed
// it; its old side is free.
TEST_F(PaneDockingTest, ACaptionDroppedOnAPaneDocksBesideIt)
{
    CVrxPDockingControlBar* pBottom = AddPane(CBRS_ALIGN_BOTTOM, 120);
    CVrxPDockingControlBar* pLeft = AddPane(CBRS_ALIGN_LEFT, 150);
    ASSERT_NE(nullptr, pLeft);
    ASSERT_EQ(CRect(0, 0, 150, 276), InClient(pLeft));
    CRect rectShown;
    Play(DragShowing(pBottom, OnCaption(pBottom), ClientPoint(75, 268), rectShown));
    EXPECT_EQ(CRect(ClientPoint(0, 156), ClientPoint(150, 276)), rectShown) << "the outline below the pane";

    EXPECT_EQ(pLeft->GetDefaultSlider(), pBottom->GetDefaultSlider());
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_LEFT), pBottom->GetDockSide());
    const CRect rectLeft = InClient(pLeft);
    const CRect rectBottom = InClient(pBottom);
    // Inserted below the 276-pixel-high pane at its own 120 pixels, then
    // grown with the side to 400: the growth goes to the halves in inverse
    // proportion to their shares (152 of 276 above: 55 more pixels).
    EXPECT_EQ(CRect(0, 0, 150, 207), rectLeft);
    EXPECT_EQ(CRect(0, 211, 150, 400), rectBottom);
    EXPECT_EQ(CRect(154, 0, 600, 400), Mdi());
}

// Deeper inside another pane than the docking sensitivity from its edges,
// the outline shows a floating frame, and the drop floats the pane there.
TEST_F(PaneDockingTest, ADropDeepInsideAPaneFloatsAsTheOutlineShowed)
{
    CVrxPDockingControlBar* pBottom = AddPane(CBRS_ALIGN_BOTTOM, 120);
    CVrxPDockingControlBar* pLeft = AddPane(CBRS_ALIGN_LEFT, 150);
    ASSERT_NE(nullptr, pLeft);
    const CPoint grab = OnCaption(pBottom);
    CRect rectShown(1, 1, 2, 2);
    Play(DragShowing(pBottom, grab, ClientPoint(75, 200), rectShown));
    EXPECT_TRUE(rectShown.IsRectEmpty());
    ASSERT_TRUE(pBottom->IsFloating());
    EXPECT_NE(pLeft->GetDefaultSlider(), pBottom->GetDefaultSlider());
    EXPECT_EQ(CRect(0, 0, 150, 400), InClient(pLeft)) << "the left pane has its side to itself";
}

// A drop in the middle of the view floats the pane at the outline; Esc
// during the drag leaves it docked where it was.
TEST_F(PaneDockingTest, ADropInTheMiddleFloatsAndEscCancels)
{
    CVrxPDockingControlBar* pBottom = AddPane(CBRS_ALIGN_BOTTOM, 120);
    ASSERT_NE(nullptr, pBottom);
    const CPoint grab = OnCaption(pBottom);
    std::vector<InputStep> cancelled = Drag(grab, ClientPoint(300, 150));
    cancelled.insert(cancelled.end() - 1, InputStep{InputStep::escape, ClientPoint(300, 150)});
    Play(cancelled);
    EXPECT_FALSE(pBottom->IsFloating());
    EXPECT_EQ(CRect(0, 280, 600, 400), InClient(pBottom));

    Play(Drag(grab, ClientPoint(300, 150)));
    ASSERT_TRUE(pBottom->IsFloating());
    EXPECT_EQ(nullptr, pBottom->GetDefaultSlider());
    EXPECT_EQ(CRect(0, 0, 600, 400), Mdi());
    CRect rectFrame;
    pBottom->GetMiniFrame()->GetWindowRect(&rectFrame);
    const CPoint drop = ClientPoint(300, 150);
    EXPECT_EQ(drop.x - (grab.x - ClientPoint(0, 280).x), rectFrame.left);
    EXPECT_EQ(drop.y - (grab.y - ClientPoint(0, 280).y), rectFrame.top);
}

// A double click on a docked pane's caption floats it and gives its side
// back to the view.
TEST_F(PaneDockingTest, ADoubleClickOnTheCaptionFloatsThePane)
{
    CVrxPDockingControlBar* pBottom = AddPane(CBRS_ALIGN_BOTTOM, 120);
    ASSERT_NE(nullptr, pBottom);
    const CPoint grab = OnCaption(pBottom);
    Play({{InputStep::move, grab},
          {InputStep::press, grab},
          {InputStep::release, grab},
          {InputStep::press, grab},
          {InputStep::release, grab},
          {InputStep::hold, grab, [pBottom] { return pBottom->IsFloating() != FALSE; }}});
    ASSERT_TRUE(pBottom->IsFloating());
    EXPECT_TRUE(pBottom->GetMiniFrame()->IsWindowVisible());
    EXPECT_EQ(CRect(0, 0, 600, 400), Mdi());
}

// Docked at a side's edge inside the toolbars a pane goes outside the panes
// docked at that side; at the free area's edge, inside them.
TEST_F(PaneDockingTest, AtTheEdgeInsideTheToolbarsAPaneGoesOutsideThoseDockedThere)
{
    for (const BOOL bOutside : {TRUE, FALSE})
    {
        SCOPED_TRACE(bOutside ? "outside" : "inside");
        CVrxPDockingControlBar* pFirst = AddPane(CBRS_ALIGN_LEFT, 100);
        CVrxPDockingControlBar* pSecond = AddPane(CBRS_ALIGN_TOP, 80);
        ASSERT_NE(nullptr, pSecond);
        ASSERT_TRUE(pSecond->DockAtFrameSide(CBRS_ALIGN_LEFT, nullptr, 1, 0, -1, bOutside));
        EXPECT_EQ(bOutside ? 0 : 100 + kThickness, InClient(pSecond).left);
        EXPECT_EQ(bOutside ? 80 + kThickness : 0, InClient(pFirst).left);
        EXPECT_EQ(180 + 2 * kThickness, Mdi().left);
        panes.clear();
        frame.RecalcLayout();
    }
}

// Docking by the mouse puts the pane at the frame edge under the cursor;
// a method that names no place, a missing rectangle, or a target that does
// not take the pane leave it where it is.
TEST_F(PaneDockingTest, DockingByAMethodGoesWhereTheMethodSays)
{
    CVrxPDockingControlBar* pPane = AddPane(CBRS_ALIGN_LEFT, 100);
    CVrxPDockingControlBar* pFloating = AddPane(CBRS_ALIGN_BOTTOM, 80);
    ASSERT_NE(nullptr, pFloating);
    ASSERT_TRUE(pFloating->FloatPane(CRect(ClientPoint(200, 100), CSize(200, 150))));
    ::SetCursorPos(ClientPoint(598, 200).x, ClientPoint(598, 200).y);
    const CRect rectLeft = InClient(pPane);
    const CRect rectPlace(10, 10, 60, 60);
    const struct
    {
        const char* name;
        CVrxPBaseControlBar* pTarget;
        const CRect* pRect;
        int nMethod;
    } refused[] = {{"a target that does not take it", pFloating, nullptr, CVrxPControlBar::dockByMouse},
                   {"a rectangle method without one", nullptr, nullptr, CVrxPControlBar::dockAtRect},
                   {"the window menu's", nullptr, &rectPlace, CVrxPControlBar::dockByWindowMenu}};
    for (const auto& c : refused)
    {
        EXPECT_FALSE(pPane->DockByMethod(c.pTarget, c.pRect, c.nMethod)) << c.name;
        EXPECT_EQ(rectLeft, InClient(pPane)) << c.name;
    }
    ASSERT_TRUE(pPane->DockByMethod(nullptr, nullptr, CVrxPControlBar::dockByMouse));
    EXPECT_EQ(600, InClient(pPane).right) << "at the right edge under the cursor";
    EXPECT_EQ(0, Mdi().left);
}

// A target that cannot make the tab group a join needs.
class GrouplessPane : public CVrxPDockingControlBar
{
public:
    CVrxPBaseTabbedBar* CreateTabbedBar() override { return nullptr; }
};

// A target that may not be a tab.
class UntabbablePane : public CVrxPDockingControlBar
{
public:
    BOOL CanBeTabbed() const override { return FALSE; }
};

// A pane that does not go to the auto-hide strip.
class RefusingPane : public CVrxPDockingControlBar
{
public:
    BOOL SwitchAutoHide(BOOL bOn, BOOL bAnimate = FALSE) override
    {
        return !bOn && CVrxPDockingControlBar::SwitchAutoHide(bOn, bAnimate);
    }
};

// A tab group switched to auto-hide keeps the tabs that stay in the order
// they stood: a tab that refused the strip comes back at its own place.
TEST_F(PaneDockingTest, ATabThatRefusesAutoHideKeepsItsPlaceInTheGroup)
{
    frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
    RefusingPane refusing;
    ASSERT_TRUE(refusing.Create("Refusing", &frame, CSize(140, 140), TRUE, 306,
                                WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 0x20, 0xF));
    refusing.EnableDocking(CBRS_ALIGN_ANY);
    frame.PlaceBarDocked(&refusing);
    ASSERT_TRUE(refusing.IsDocked());
    CVrxPDockingControlBar* pLeaving = AddPane(CBRS_ALIGN_LEFT, 140);
    CVrxPDockingControlBar* pStaying = AddPane(CBRS_ALIGN_LEFT, 140);
    ASSERT_NE(nullptr, pStaying);
    ASSERT_EQ(pLeaving, pLeaving->JoinIntoTabs(&refusing, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    ASSERT_EQ(pStaying, pStaying->JoinIntoTabs(&refusing, CVrxPControlBar::dockByMouse, FALSE, nullptr));
    CVrxPBaseTabbedBar* pGroup = refusing.GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);
    ASSERT_EQ(3, pGroup->GetTabCount());
    ASSERT_EQ(&refusing, pGroup->GetTabBar(0));
    CVrxPBaseTabWnd* pTabs = dynamic_cast<CVrxPBaseTabWnd*>(pGroup->GetTabWindow());
    ASSERT_NE(nullptr, pTabs);
    ASSERT_TRUE(pTabs->SetTabDetachable(2, FALSE)) << "the last tab may not leave";

    ASSERT_TRUE(pGroup->SwitchAutoHide(TRUE));
    EXPECT_TRUE(pLeaving->IsAutoHideMode());
    ASSERT_EQ(2, pGroup->GetTabCount());
    EXPECT_EQ(&refusing, pGroup->GetTabBar(0)) << "back where it stood";
    EXPECT_EQ(pStaying, pGroup->GetTabBar(1));
    frame.DestroyWindow();
}

// A join that fails leaves the pane a tab of the group it was in: one target
// cannot make a group, one has no place in the frame to give it, one may not
// be a tab.
TEST_F(PaneDockingTest, AJoinThatFailsLeavesThePaneInItsGroup)
{
    CVrxPDockingControlBar* pFirst = AddPane(CBRS_ALIGN_LEFT, 150);
    CVrxPDockingControlBar* pSecond = AddPane(CBRS_ALIGN_LEFT, 150);
    ASSERT_NE(nullptr, pSecond);
    ASSERT_EQ(pSecond, pSecond->JoinIntoTabs(pFirst, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    CVrxPBaseTabbedBar* pGroup = pSecond->GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);

    GrouplessPane groupless;
    ASSERT_TRUE(groupless.Create("Groupless", &frame, CSize(120, 120), TRUE, 301,
                                 WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT, 0x20, 0xF));
    frame.PlaceBarDocked(&groupless);
    ASSERT_TRUE(groupless.IsDocked());
    CVrxPDockingControlBar placeless;
    ASSERT_TRUE(placeless.Create("Placeless", &frame, CSize(120, 120), TRUE, 302,
                                 WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT, 0x20, 0xF));
    UntabbablePane untabbable;
    ASSERT_TRUE(untabbable.Create("Untabbable", &frame, CSize(120, 120), TRUE, 305,
                                  WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 0x20, 0xF));
    frame.PlaceBarDocked(&untabbable);
    ASSERT_TRUE(untabbable.IsDocked());
    for (CVrxPDockingControlBar* pTarget :
         {static_cast<CVrxPDockingControlBar*>(&groupless), &placeless, static_cast<CVrxPDockingControlBar*>(&untabbable)})
    {
        CString name;
        pTarget->GetWindowText(name);
        SCOPED_TRACE(static_cast<LPCTSTR>(name));
        EXPECT_EQ(nullptr, pSecond->JoinIntoTabs(pTarget, CVrxPControlBar::dockByMouse, TRUE, nullptr));
        EXPECT_EQ(pGroup, pSecond->GetTabbedBar());
        EXPECT_EQ(2, pGroup->GetTabCount());
        EXPECT_FALSE(pSecond->IsCaptionShown()) << "a tab shows no caption of its own";
        EXPECT_EQ(nullptr, pTarget->GetTabbedBar());
    }
}

// A group made by a join offers every command whatever its first pane
// allowed: the group, not the pane, is what floats, closes and hides.
TEST_F(PaneDockingTest, AGroupMadeByAJoinTakesEveryBarFlag)
{
    CVrxPDockingControlBar* pTarget = AddPane(CBRS_ALIGN_LEFT, 150);
    CVrxPDockingControlBar* pJoining = AddPane(CBRS_ALIGN_LEFT, 150);
    ASSERT_NE(nullptr, pJoining);
    pTarget->SetBarFlags(CVrxPBaseControlBar::flagDockable);
    ASSERT_EQ(pJoining, pJoining->JoinIntoTabs(pTarget, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    CVrxPBaseTabbedBar* pGroup = pJoining->GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);
    EXPECT_EQ(CVrxPBaseControlBar::flagFloat | CVrxPBaseControlBar::flagAutoHide | CVrxPBaseControlBar::flagDockable |
                  CVrxPBaseControlBar::flagClose,
              pGroup->GetBarFlags());
}

// The tab strip takes no window without a control id. A join it would
// refuse leaves both panes docked where they were, whichever of the two it
// refuses, and makes no group.
TEST_F(PaneDockingTest, AJoinTheTabStripRefusesLeavesBothPanesWhereTheyWere)
{
    const struct
    {
        const char* name;
        UINT nTargetId;
        UINT nJoiningId;
    } cases[] = {{"the target has no id", UINT(-1), 211}, {"the joining pane has no id", 212, UINT(-1)}};
    struct Place
    {
        CWnd* pParent;
        CVrxPSlider* pSlider;
        BOOL bListed;
        BOOL bVisible;
        CRect rect;
    };
    auto placeOf = [this](CVrxPDockingControlBar* pPane) {
        return Place{pPane->GetParent(), pPane->GetDefaultSlider(),
                     frame.GetBarManager().GetBarList().Find(pPane) != NULL, pPane->IsWindowVisible(), InClient(pPane)};
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CVrxPDockingControlBar* pTarget = AddDockedPane(frame, panes, "Target", c.nTargetId, CBRS_ALIGN_LEFT, CSize(150, 150));
        CVrxPDockingControlBar* pJoining =
            AddDockedPane(frame, panes, "Joining", c.nJoiningId, CBRS_ALIGN_BOTTOM, CSize(100, 100));
        ASSERT_NE(nullptr, pTarget);
        ASSERT_NE(nullptr, pJoining);
        frame.RecalcLayout();
        const Place before[] = {placeOf(pTarget), placeOf(pJoining)};
        ASSERT_TRUE(before[0].bListed && before[1].bListed);

        EXPECT_EQ(nullptr, pJoining->JoinIntoTabs(pTarget, CVrxPControlBar::dockByMouse, TRUE, nullptr));
        frame.RecalcLayout();

        CVrxPDockingControlBar* both[] = {pTarget, pJoining};
        for (int i = 0; i < 2; i++)
        {
            SCOPED_TRACE(i == 0 ? "target" : "joining pane");
            const Place after = placeOf(both[i]);
            EXPECT_EQ(nullptr, both[i]->GetTabbedBar());
            EXPECT_EQ(before[i].pParent, after.pParent);
            EXPECT_EQ(before[i].pSlider, after.pSlider);
            EXPECT_TRUE(after.bListed) << "still in the frame's bar list";
            EXPECT_TRUE(after.bVisible);
            EXPECT_TRUE(both[i]->IsCaptionShown());
            EXPECT_EQ(before[i].rect, after.rect);
        }
        pTarget->DestroyWindow();
        pJoining->DestroyWindow();
        frame.RecalcLayout();
    }
}

// A pane that notes each dock it is asked to agree to, and may refuse.
class DockNotedPane : public CVrxPDockingControlBar
{
public:
    BOOL OnBeforeDock(CVrxPBaseControlBar* pTarget, const CRect* pRect, int nMethod) override
    {
        asked.push_back({pTarget, nMethod});
        return bAgree && CVrxPDockingControlBar::OnBeforeDock(pTarget, pRect, nMethod);
    }
    std::vector<std::pair<CVrxPBaseControlBar*, int>> asked;
    BOOL bAgree = TRUE;
};

// The joining pane is asked, as for any dock, with the pane it joins and the
// method; when it refuses, no group is made and both panes stay put.
TEST_F(PaneDockingTest, AJoiningPaneIsAskedBeforeItDocksAsATab)
{
    for (const BOOL bAgree : {FALSE, TRUE})
    {
        SCOPED_TRACE(bAgree ? "agrees" : "refuses");
        CVrxPDockingControlBar* pTarget = AddPane(CBRS_ALIGN_LEFT, 150);
        ASSERT_NE(nullptr, pTarget);
        DockNotedPane joining;
        ASSERT_TRUE(joining.Create("Joining", &frame, CSize(100, 100), TRUE, 260,
                                   WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 0x20, 0xF));
        frame.PlaceBarDocked(&joining);
        ASSERT_TRUE(joining.IsDocked());
        frame.RecalcLayout();
        const CRect rectJoining = InClient(&joining);
        joining.asked.clear();
        joining.bAgree = bAgree;

        CVrxPDockingControlBar* pResult = joining.JoinIntoTabs(pTarget, CVrxPControlBar::dockAfterOutline, TRUE, nullptr);

        ASSERT_EQ(1u, joining.asked.size());
        EXPECT_EQ(pTarget, joining.asked[0].first);
        EXPECT_EQ(CVrxPControlBar::dockAfterOutline, joining.asked[0].second);
        if (bAgree)
        {
            EXPECT_EQ(&joining, pResult);
            EXPECT_NE(nullptr, joining.GetTabbedBar());
        }
        else
        {
            EXPECT_EQ(nullptr, pResult);
            EXPECT_EQ(nullptr, joining.GetTabbedBar());
            EXPECT_EQ(nullptr, pTarget->GetTabbedBar());
            EXPECT_TRUE(joining.IsDocked());
            frame.RecalcLayout();
            EXPECT_EQ(rectJoining, InClient(&joining));
        }
        joining.DestroyWindow();
        if (CVrxPBaseTabbedBar* pGroup = pTarget->GetTabbedBar())
            pGroup->DestroyWindow();
        else
            pTarget->DestroyWindow();
        frame.RecalcLayout();
    }
}

// A pane docked beside another follows it in the frame's bar list and takes
// the size of the rectangle it is given where the container places it.
TEST_F(PaneDockingTest, APaneDockedBesideAnotherFollowsItAndTakesTheGivenSize)
{
    CVrxPDockingControlBar* pFirst = AddPane(CBRS_ALIGN_LEFT, 150);
    CVrxPDockingControlBar* pSecond = AddPane(CBRS_ALIGN_BOTTOM, 100);
    CVrxPDockingControlBar* pMoved = AddPane(CBRS_ALIGN_TOP, 120);
    ASSERT_NE(nullptr, pMoved);
    frame.RecalcLayout();
    ASSERT_EQ(400, InClient(pFirst).Height());
    CRect rectGiven = InClient(pFirst);
    rectGiven.top = rectGiven.bottom - 70;
    frame.ClientToScreen(&rectGiven);
    ASSERT_TRUE(pMoved->DockBesidePane(pFirst, CBRS_ALIGN_BOTTOM, &rectGiven));
    frame.RecalcLayout();

    const CObList& bars = frame.GetBarManager().GetBarList();
    POSITION pos = bars.Find(pFirst);
    ASSERT_NE(nullptr, pos);
    bars.GetNext(pos);
    ASSERT_NE(nullptr, pos);
    EXPECT_EQ(static_cast<CObject*>(pMoved), bars.GetAt(pos)) << "right after the pane it docked beside";
    EXPECT_EQ(pFirst->GetDefaultSlider(), pMoved->GetDefaultSlider());
    EXPECT_EQ(70, InClient(pMoved).Height());
    EXPECT_EQ(InClient(pFirst).bottom + kThickness, InClient(pMoved).top);
    EXPECT_NE(nullptr, pSecond->GetDefaultSlider());
}

// An object deleted here has its memory overwritten and kept until the test
// ends: a read of it after its deletion fails at once, instead of finding the
// values it held.
template <class Base>
class Poisoned : public Base
{
public:
    static void* operator new(size_t nSize) { return ::operator new(nSize); }
    static void operator delete(void* p, size_t nSize)
    {
        std::memset(p, 0xDD, nSize);
        Kept().push_back(p);
    }
    static void FreeKept()
    {
        for (void* p : Kept())
            ::operator delete(p);
        Kept().clear();
    }

private:
    static std::vector<void*>& Kept()
    {
        static std::vector<void*> kept;
        return kept;
    }
};

// A frame deleted with its window.
class DeletedFrame : public Poisoned<DockingTestFrame>
{
protected:
    void PostNcDestroy() override { delete this; }
};

// The pane's caption dragged into the frame's middle, where goAway runs
// while the drag goes on; then the button is let go.
void DragCaptionWhile(CVrxPDockingControlBar* pPane, CPoint to, const std::function<void()>& goAway)
{
    const CPoint grab = realinput::PointOnCaption(pPane->GetSafeHwnd());
    BOOL bGone = FALSE;
    Play({{InputStep::move, grab},
          {InputStep::press, grab},
          {InputStep::move, grab + CSize(10, 10)},
          {InputStep::move, to},
          {InputStep::hold, to,
           [&] {
               if (!bGone)
                   goAway();
               bGone = TRUE;
               return true;
           }},
          {InputStep::release, to}});
}

// A pane destroyed while its caption is dragged: the drag ends without
// reading the deleted pane, and the frame is left drawing again.
TEST_F(PaneDockingTest, APaneDeletedDuringItsCaptionDragEndsTheDrag)
{
    Poisoned<CVrxPDockingControlBar>* pPane = new Poisoned<CVrxPDockingControlBar>;
    ASSERT_TRUE(pPane->Create("Going", &frame, CSize(120, 120), TRUE, 303, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                              0x20, 0xF));
    frame.PlaceBarDocked(pPane);
    ASSERT_TRUE(pPane->IsDocked());
    DragCaptionWhile(pPane, ClientPoint(300, 200), [pPane] { delete pPane; });
    EXPECT_FALSE(frame.GetBarManager().IsUpdateLocked());
    EXPECT_EQ(CRect(0, 0, 600, 400), Mdi()) << "the pane's room went back to the view";
    Poisoned<CVrxPDockingControlBar>::FreeKept();
}

// The frame destroyed while a pane's caption is dragged: the pane, deleted
// after its frame, does not go back to the frame's bar manager.
TEST(PaneDragFrameTest, APaneDeletedAfterItsFrameDuringItsCaptionDrag)
{
    DeletedFrame* pFrame = new DeletedFrame;
    ASSERT_TRUE(pFrame->CreateWithClient(600, 400));
    pFrame->SetForegroundWindow();
    auto pane = std::make_unique<CVrxPDockingControlBar>();
    ASSERT_TRUE(pane->Create("Staying", pFrame, CSize(120, 120), TRUE, 304, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                             0x20, 0xF));
    pFrame->PlaceBarDocked(pane.get());
    ASSERT_TRUE(pane->IsDocked());
    CPoint to(300, 200);
    pFrame->ClientToScreen(&to);
    DragCaptionWhile(pane.get(), to, [pFrame] { pFrame->DestroyWindow(); });
    EXPECT_EQ(NULL, pane->GetSafeHwnd());
    pane.reset();
    DeletedFrame::FreeKept();
}
} // namespace
