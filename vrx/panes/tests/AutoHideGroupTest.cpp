// A tab group switched to auto-hide: each tab becomes an auto-hidden pane
// with a button of its own, the buttons one group on the strip with the
// active tab's the active member; each member slides in by itself; the pin
// of any member brings the whole group back as the tabs of the same group,
// at its place.

#include "docking/CVrxPAutoHideButton.h"
#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/PaneButtonPoint.h"
#include "docking/tests/RealInput.h"
#include "foundation/VrxPLibrary.h"
#include "panes/CVrxPTabWnd.h"
#include "panes/CVrxPTabbedControlBar.h"
#include "panes/tests/AutoHideGroupText.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using realinput::InputStep;
using realinput::Play;

// A pane that does not go to the auto-hide strip.
class RefusingPane : public CVrxPDockingControlBar
{
public:
    BOOL SwitchAutoHide(BOOL bOn, BOOL bAnimate = FALSE) override
    {
        return !bOn && CVrxPDockingControlBar::SwitchAutoHide(bOn, bAnimate);
    }
};

class AutoHideGroupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        savedAnimationOff = CVrxPAutoHideDockBar::slideAnimationOff;
        ASSERT_TRUE(frame.CreateWithClient(640, 480));
        frame.SetForegroundWindow();
        frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
        const char* titles[] = {"Alpha", "Beta", "Gamma", "Delta"};
        for (int i = 0; i < 4; i++)
        {
            ASSERT_TRUE(panes[i].Create(titles[i], &frame, CSize(140, 140), TRUE, 301 + i,
                                        WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 0x20, 0xF));
            panes[i].EnableDocking(CBRS_ALIGN_ANY);
            frame.PlaceBarDocked(&panes[i]);
            ASSERT_TRUE(panes[i].IsDocked());
        }
        // Alpha, Beta, Gamma as tabs in that order, Beta the one shown.
        ASSERT_EQ(&beta, beta.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
        ASSERT_EQ(&gamma, gamma.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, FALSE, nullptr));
        pGroup = alpha.GetTabbedBar();
        ASSERT_NE(nullptr, pGroup);
        ASSERT_EQ(3, pGroup->GetTabCount());
        ASSERT_EQ(1, pGroup->GetActiveTab());
        hGroup = pGroup->GetSafeHwnd();
        rectGroup = RectInClient(hGroup, frame);
    }
    void TearDown() override
    {
        CVrxPAutoHideDockBar::slideAnimationOff = savedAnimationOff;
        frame.DestroyWindow();
    }

    CVrxPAutoHideDockBar* Strip() { return frame.GetBarManager().AutoHideBarFor(CBRS_ALIGN_BOTTOM); }

    DockingTestFrame frame;
    CVrxPDockingControlBar panes[4];
    CVrxPDockingControlBar& alpha = panes[0];
    CVrxPDockingControlBar& beta = panes[1];
    CVrxPDockingControlBar& gamma = panes[2];
    CVrxPDockingControlBar& delta = panes[3];
    CVrxPBaseTabbedBar* pGroup = nullptr;
    HWND hGroup = NULL;
    CRect rectGroup;
    BOOL savedAnimationOff = FALSE;
};

TEST_F(AutoHideGroupTest, EveryTabGetsAButtonAndTheButtonsFormOneGroup)
{
    ASSERT_TRUE(pGroup->SwitchAutoHide(TRUE));
    CVrxPAutoHideDockBar* pStrip = Strip();
    ASSERT_NE(nullptr, pStrip);
    EXPECT_EQ("Alpha:f Beta:a Gamma:l", StripMembers(pStrip)) << "tab order, the shown tab the active member";
    for (CVrxPDockingControlBar* pPane : {&alpha, &beta, &gamma})
    {
        EXPECT_TRUE(pPane->IsAutoHideMode());
        EXPECT_FALSE(pPane->IsWindowVisible());
        EXPECT_EQ(nullptr, pPane->GetTabbedBar());
        EXPECT_EQ(CBRS_ALIGN_BOTTOM, pPane->GetDockSide());
    }
    EXPECT_TRUE(::IsWindow(hGroup)) << "the group keeps its place";
    EXPECT_FALSE(::IsWindowVisible(hGroup));
    EXPECT_EQ(0, pGroup->GetTabCount());

    // The group's buttons share their border lines; the label shows on the
    // active member only.
    const CRect rectAlpha = RectInClient(pStrip->GetToolBar(0)->GetSafeHwnd(), frame);
    const CRect rectBeta = RectInClient(pStrip->GetToolBar(1)->GetSafeHwnd(), frame);
    const CRect rectGamma = RectInClient(pStrip->GetToolBar(2)->GetSafeHwnd(), frame);
    EXPECT_EQ(rectAlpha.right - CVrxPAutoHideButton::border, rectBeta.left);
    EXPECT_EQ(rectBeta.right - CVrxPAutoHideButton::border, rectGamma.left);
    EXPECT_EQ(rectAlpha.Width(), rectGamma.Width()) << "neither shows its label";
    EXPECT_GT(rectBeta.Width(), rectAlpha.Width());
}

// A member slides in by itself at the group's thickness and becomes the
// active member; another member sliding in sends it out.
// Only the shown tabs that may leave become auto-hidden panes of their own.
// A tab that may not leave stays in the group, which then auto-hides as a
// pane does, holding it; a tab that cannot auto-hide comes back as the tab
// it was, still free to leave.
TEST_F(AutoHideGroupTest, TabsThatStayAutoHideWithTheGroup)
{
    RefusingPane epsilon;
    ASSERT_TRUE(epsilon.Create("Epsilon", &frame, CSize(140, 140), TRUE, 305,
                               WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 0x20, 0xF));
    frame.PlaceBarDocked(&epsilon);
    ASSERT_EQ(&epsilon, epsilon.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, FALSE, nullptr));
    CVrxPTabWnd* pTabs = static_cast<CVrxPTabbedControlBar*>(pGroup)->TabWindow();
    ASSERT_TRUE(pTabs->SetTabDetachable(0, FALSE));
    ASSERT_TRUE(pGroup->SwitchAutoHide(TRUE));

    for (CVrxPDockingControlBar* pPane : {&beta, &gamma})
    {
        EXPECT_TRUE(pPane->IsAutoHideMode());
        EXPECT_EQ(nullptr, pPane->GetTabbedBar());
    }
    ASSERT_TRUE(::IsWindow(hGroup));
    EXPECT_EQ(pGroup, alpha.GetTabbedBar()) << "may not leave";
    EXPECT_FALSE(alpha.IsAutoHideMode());
    EXPECT_EQ(pGroup, epsilon.GetTabbedBar()) << "refused to auto-hide";
    EXPECT_FALSE(epsilon.IsAutoHideMode());
    ASSERT_EQ(2, pGroup->GetTabCount());
    for (int i = 0; i < pGroup->GetTabCount(); i++)
        EXPECT_EQ(pGroup->GetTabBar(i) == &epsilon, pGroup->IsTabDetachable(i)) << "tab " << i;
    EXPECT_TRUE(pGroup->IsAutoHideMode()) << "the group auto-hides with the tabs that stayed";
    ASSERT_NE(nullptr, Strip());
    EXPECT_NE(nullptr, Strip()->ToolBarOf(&beta));
    EXPECT_NE(nullptr, Strip()->ToolBarOf(pGroup));
    frame.DestroyWindow();
}

TEST_F(AutoHideGroupTest, EachMemberSlidesInOnItsOwn)
{
    CVrxPAutoHideDockBar::slideAnimationOff = TRUE;
    ASSERT_TRUE(pGroup->SwitchAutoHide(TRUE));
    CVrxPAutoHideDockBar* pStrip = Strip();
    pStrip->ToolBarOf(&gamma)->ButtonOf(&gamma)->ShowPane(TRUE);
    ASSERT_TRUE(windriver::pump_until([&] { return gamma.IsWindowVisible() && !pStrip->IsSliding(); }, 3000));
    EXPECT_EQ("Alpha:f Beta: Gamma:la", StripMembers(pStrip));
    const CRect rectStrip = RectInClient(pStrip->GetSafeHwnd(), frame);
    EXPECT_EQ(CRect(rectStrip.left, rectStrip.top - rectGroup.Height(), rectStrip.right, rectStrip.top),
              RectInClient(gamma.GetSafeHwnd(), frame))
        << "above the strip, as thick as the group was";

    pStrip->ToolBarOf(&alpha)->ButtonOf(&alpha)->ShowPane(TRUE);
    ASSERT_TRUE(windriver::pump_until([&] { return alpha.IsWindowVisible() && !pStrip->IsSliding(); }, 3000));
    EXPECT_FALSE(gamma.IsWindowVisible());
    EXPECT_EQ(&alpha, pStrip->GetShownPane());
    EXPECT_EQ("Alpha:fa Beta: Gamma:l", StripMembers(pStrip));
}

// Whichever member leaves auto-hide, the group comes back whole as the tabs
// of the same group at its place, the active member's pane shown.
TEST_F(AutoHideGroupTest, AnyMemberLeavingBringsTheGroupBackAtItsPlace)
{
    const struct
    {
        int member;
        int active;
        const char* tabs;
    } cases[] = {
        {0, 1, "Alpha Beta* Gamma"},
        {1, 2, "Alpha Beta Gamma*"},
        {2, 0, "Alpha* Beta Gamma"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.member);
        ASSERT_TRUE(pGroup->SwitchAutoHide(TRUE));
        CVrxPAutoHideDockBar* pStrip = Strip();
        pStrip->ToolBarOf(&panes[c.active])->SetActiveInGroup(TRUE);
        ASSERT_TRUE(panes[c.member].SwitchAutoHide(FALSE));
        EXPECT_EQ(c.tabs, TabTitles(alpha));
        EXPECT_EQ(pGroup, alpha.GetTabbedBar()) << "the same group";
        for (CVrxPDockingControlBar* pPane : {&alpha, &beta, &gamma})
            EXPECT_FALSE(pPane->IsAutoHideMode());
        EXPECT_TRUE(::IsWindowVisible(hGroup));
        EXPECT_EQ(rectGroup, RectInClient(hGroup, frame));
        EXPECT_EQ(0, pStrip->GetToolBarCount());
        EXPECT_FALSE(pStrip->IsWindowVisible());
    }
}

// Without a toolbar the strip brings back every group it holds: the tab
// group and a pane hidden alone.
TEST_F(AutoHideGroupTest, UnhidingEveryGroupOfAStrip)
{
    ASSERT_TRUE(delta.SwitchAutoHide(TRUE));
    ASSERT_TRUE(pGroup->SwitchAutoHide(TRUE));
    CVrxPAutoHideDockBar* pStrip = Strip();
    ASSERT_EQ("Delta:fla Alpha:f Beta:a Gamma:l", StripMembers(pStrip));
    pStrip->UnhideGroup(nullptr);
    EXPECT_EQ(0, pStrip->GetToolBarCount());
    EXPECT_EQ("Alpha Beta* Gamma", TabTitles(alpha));
    EXPECT_FALSE(delta.IsAutoHideMode());
    EXPECT_TRUE(delta.IsWindowVisible());
    EXPECT_EQ(nullptr, delta.GetTabbedBar()) << "a pane alone stays alone";
}

// With real input: the group's pin hides it, resting on a member's button
// slides that pane in, and its own pin brings the group back.
TEST_F(AutoHideGroupTest, ThePinsHideAndRestoreTheGroup)
{
    const CPoint pin = CaptionButtonPoint(*pGroup, CVrxPMiniFrameTitleButton::hitPin);
    ASSERT_NE(CPoint(-1, -1), pin);
    Play({{InputStep::move, pin}, {InputStep::press, pin}, {InputStep::release, pin}});
    ASSERT_TRUE(windriver::pump_until([&] { return gamma.IsAutoHideMode() != FALSE; }, 5000)) << "the pin hid the group";
    CVrxPAutoHideDockBar* pStrip = Strip();
    ASSERT_EQ(3, pStrip->GetToolBarCount());

    CRect rectFrame;
    frame.GetWindowRect(&rectFrame);
    const CPoint away(rectFrame.right - 60, rectFrame.top + 100);
    const CPoint button = pStrip->ToolBarOf(&gamma)->ButtonOf(&gamma)->GetScreenRect().CenterPoint();
    Play({{InputStep::move, away}, {InputStep::move, button}});
    ASSERT_TRUE(windriver::pump_until([&] { return gamma.IsWindowVisible() && !pStrip->IsSliding(); }, 5000))
        << "resting on Gamma's button slid Gamma in";
    EXPECT_FALSE(beta.IsWindowVisible());

    const CPoint pinIn = CaptionButtonPoint(gamma, CVrxPMiniFrameTitleButton::hitPin);
    ASSERT_NE(CPoint(-1, -1), pinIn);
    Play({{InputStep::move, pinIn}, {InputStep::press, pinIn}, {InputStep::release, pinIn}});
    ASSERT_TRUE(windriver::pump_until([&] { return !alpha.IsAutoHideMode(); }, 5000)) << "Gamma's pin brought them back";
    EXPECT_EQ("Alpha Beta Gamma*", TabTitles(alpha));
    EXPECT_EQ(rectGroup, RectInClient(hGroup, frame));
}
} // namespace
