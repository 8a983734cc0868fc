// A floating frame holding several panes through a container tree: the
// panes share its client area, leave it when they dock again (the frame goes
// with the last), a pane dragged onto another floating pane's body joins it,
// and the frame with its tree comes back from the stored layout after a
// restart.

#include "docking/CVrxPDockStateRecord.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/containers/CVrxPBarContainer.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "docking/multi/tests/ThreePaneLayout.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "docking/tests/CursorJumpOnCreate.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/FloatingFrameTestHelpers.h"
#include "docking/tests/RealInput.h"
#include "docking/tests/StoredDockState.h"
#include "MessagePump.h"
#include "panes/CVrxPBaseTabWnd.h"
#include "SentMessageWatch.h"

#include <gtest/gtest.h>

#include <shlwapi.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using realinput::InputStep;
using realinput::Play;

const char testRoot[] = "Software\\korvo vrx multi frame tests";
const char profile[] = "Software\\korvo vrx multi frame tests\\";
const int frameIndex = 131;
// Tools, Find and Log take this id and the next two.
const UINT toolsId = 501;

// Tools at the left, Find and Log at the bottom.
struct Layout : ThreePaneLayout
{
    Layout() : ThreePaneLayout(toolsId) {}

    // Tools with Find below it and Log at its right, in one floating frame.
    CVrxPMultiMiniFrameWnd* FloatThree()
    {
        CVrxPMultiMiniFrameWnd* pFrame = new CVrxPMultiMiniFrameWnd;
        if (!pFrame->CreateWithPane(&tools, &frame, CRect(200, 150, 560, 450)))
            return nullptr;
        if (!pFrame->DockPaneBeside(&find, &tools, CBRS_ALIGN_BOTTOM) ||
            !pFrame->DockPaneBeside(&log, &tools, CBRS_ALIGN_RIGHT))
            return nullptr;
        return pFrame;
    }
    // The same in front of the frame brought to the front, idle time having
    // passed; null on failure.
    CVrxPMultiMiniFrameWnd* FloatThreeInFront();
};

void ExpectTiled(const CVrxPMultiMiniFrameWnd& frame)
{
    EXPECT_EQ("", TilingFault(frame));
}

// What the application's idle time sends its floating frames: each comes
// back above its owner.
void Idle(DockingTestFrame& frame)
{
    // The owner's pending activation, which the desktop reports late,
    // comes first.
    windriver::pump_for(windriver::kInputArrival);
    SendIdleToFloatingFrames(frame.GetBarManager());
    windriver::pump_until([&frame] { return FloatingFramesAboveOwners(frame.GetBarManager()); });
}

// A double click as the user gives it, at a screen point.
void DoubleClick(CPoint point)
{
    Play({{InputStep::move, point}, {InputStep::press, point}, {InputStep::release, point},
          {InputStep::press, point}, {InputStep::release, point}});
}

// A frame whose panes all docked as a whole waits for them, hidden, listed
// by its bar manager as the only floating frame.
void ExpectWaitingHidden(DockingTestFrame& owner, HWND hFrame, const std::string& what)
{
    ASSERT_TRUE(::IsWindow(hFrame)) << what;
    EXPECT_FALSE(::IsWindowVisible(hFrame)) << what;
    auto* pFrame = dynamic_cast<CVrxPMultiMiniFrameWnd*>(CWnd::FromHandlePermanent(hFrame));
    ASSERT_NE(nullptr, pFrame) << what;
    EXPECT_TRUE(pFrame->GetPanes().empty()) << what;
    EXPECT_EQ(1, owner.GetBarManager().GetMiniFrames().GetCount()) << what;
}

CVrxPMultiMiniFrameWnd* Layout::FloatThreeInFront()
{
    frame.SetForegroundWindow();
    CVrxPMultiMiniFrameWnd* pFrame = FloatThree();
    Idle(frame);
    return pFrame;
}

class MultiMiniFrameTest : public ::testing::Test
{
protected:
    void SetUp() override { ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot); }
    void TearDown() override { ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot); }
};

TEST_F(MultiMiniFrameTest, ThreePanesShareTheFrameAlongTheTree)
{
    Layout layout;
    ASSERT_TRUE(layout.Open());
    CVrxPMultiMiniFrameWnd* pFrame = layout.FloatThree();
    ASSERT_NE(nullptr, pFrame);
    for (CVrxPDockingControlBar* pPane : {&layout.tools, &layout.find, &layout.log})
    {
        EXPECT_EQ(pFrame, pPane->GetMiniFrame());
        EXPECT_EQ(pFrame, pPane->GetParent());
        EXPECT_TRUE(pPane->IsPaneVisible());
        EXPECT_FALSE(pPane->IsDocked());
        EXPECT_FALSE(pPane->IsDockedInFrame()) << "a pane of a floating frame is not docked in the frame";
    }
    EXPECT_TRUE(pFrame->IsWindowVisible());
    EXPECT_EQ(3u, pFrame->GetPanes().size());
    EXPECT_EQ(CString(), pFrame->GetCaptionText()) << "each pane shows its own title";
    EXPECT_EQ(nullptr, pFrame->HostedBar()) << "with several panes the caption drags the whole frame";
    const CRect tools = WindowRect(layout.tools);
    EXPECT_LE(tools.bottom, WindowRect(layout.find).top) << "Find below Tools";
    EXPECT_LE(tools.right, WindowRect(layout.log).left) << "Log at the right of Tools";
    ExpectTiled(*pFrame);
    pFrame->SetWindowPos(nullptr, 0, 0, 420, 360, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ExpectTiled(*pFrame);
    for (HWND hChild = ::GetWindow(layout.frame.GetSafeHwnd(), GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        CVrxPSlider* pSlider = dynamic_cast<CVrxPSlider*>(CWnd::FromHandlePermanent(hChild));
        EXPECT_TRUE(pSlider == nullptr || !pSlider->IsWindowVisible()) << "no docked site is left at the owner's sides";
    }
}

// The frame's bar is the pane that stands for it: the first shown of the
// tree, or while none shows, its first pane; the bar manager, the caption's
// menu and Esc after a drag all ask for it.
TEST_F(MultiMiniFrameTest, TheFramesBarIsItsFirstShownPane)
{
    Layout layout;
    ASSERT_TRUE(layout.Open());
    CVrxPMultiMiniFrameWnd* pFrame = layout.FloatThree();
    ASSERT_NE(nullptr, pFrame);
    const std::vector<CVrxPDockingControlBar*> panes = pFrame->GetPanes();
    ASSERT_EQ(3u, panes.size());
    CVrxPDockingControlBar* const pFirstListed = pFrame->GetContainerManager().GetFirstPane();
    const struct
    {
        size_t hidden;
        CVrxPControlBar* expected;
    } steps[] = {{0, panes[0]}, {1, panes[1]}, {2, panes[2]}, {3, pFirstListed}};
    for (const auto& step : steps)
    {
        for (size_t i = 0; i < step.hidden; i++)
            panes[i]->ShowPane(FALSE);
        EXPECT_EQ(step.expected, pFrame->GetHostedBar()) << step.hidden << " hidden";
    }
    EXPECT_TRUE(::IsWindow(pFrame->GetSafeHwnd()));
    EXPECT_FALSE(pFrame->IsWindowVisible());
}

// Tools (120 x 90) above Find (100 x 80), Log (140 x 60) at their right:
// the frame is not tracked smaller than the tree needs, with its slider.
TEST_F(MultiMiniFrameTest, TheFrameIsNeverSmallerThanItsPanesMinimumSizes)
{
    Layout layout;
    ASSERT_TRUE(layout.Open());
    layout.tools.SetMinimumSize(CSize(120, 90));
    layout.find.SetMinimumSize(CSize(100, 80));
    layout.log.SetMinimumSize(CSize(140, 60));
    CVrxPMultiMiniFrameWnd* pFrame = layout.FloatThree();
    ASSERT_NE(nullptr, pFrame);
    const int t = CVrxPSlider::defaultThickness;
    const CRect borders = pFrame->GetBorderSize();
    MINMAXINFO info = {};
    pFrame->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_GE(info.ptMinTrackSize.x, 120 + t + 140 + borders.left + borders.right);
    EXPECT_GE(info.ptMinTrackSize.y, pFrame->GetCaptionHeight() + 90 + t + 80 + borders.top + borders.bottom);
}

TEST_F(MultiMiniFrameTest, APaneDockedAgainLeavesAndTheLastTakesTheFrameAlong)
{
    Layout layout;
    ASSERT_TRUE(layout.Open());
    const CRect findDocked = WindowRect(layout.find);
    CVrxPMultiMiniFrameWnd* pFrame = layout.FloatThree();
    ASSERT_NE(nullptr, pFrame);
    const HWND hFrame = pFrame->GetSafeHwnd();
    layout.log.DockPane();
    EXPECT_FALSE(layout.log.IsFloating());
    EXPECT_TRUE(layout.log.IsDocked());
    EXPECT_TRUE(layout.log.IsDockedInFrame());
    EXPECT_EQ(&layout.frame, layout.log.GetParent());
    ASSERT_TRUE(::IsWindow(hFrame));
    EXPECT_EQ(2u, pFrame->GetPanes().size());
    EXPECT_EQ(CString(), pFrame->GetCaptionText());
    ExpectTiled(*pFrame);
    layout.find.DockPane();
    ASSERT_TRUE(::IsWindow(hFrame));
    EXPECT_EQ(ClientOnScreen(*pFrame), WindowRect(layout.tools)) << "the one pane left fills the frame";
    EXPECT_EQ(&layout.tools, pFrame->HostedBar()) << "the one pane left is dragged by the frame's caption";
    EXPECT_EQ(CString("Tools"), pFrame->GetCaptionText());
    EXPECT_EQ(findDocked.Height(), WindowRect(layout.find).Height()) << "Find docks back at its own size";
    layout.tools.DockPane();
    EXPECT_FALSE(::IsWindow(hFrame));
    EXPECT_FALSE(layout.tools.IsFloating());
    EXPECT_TRUE(layout.tools.IsDocked());
    EXPECT_EQ(0, layout.frame.GetBarManager().GetMiniFrames().GetCount());
}

TEST_F(MultiMiniFrameTest, TheCloseButtonHidesEveryPaneOfTheFrame)
{
    Layout layout;
    ASSERT_TRUE(layout.Open());
    CVrxPMultiMiniFrameWnd* pFrame = layout.FloatThree();
    ASSERT_NE(nullptr, pFrame);
    EXPECT_NE(nullptr, pFrame->FindCaptionButton(CVrxPMiniFrameWnd::hitClose));
    pFrame->SendMessage(WM_CLOSE);
    for (CVrxPDockingControlBar* pPane : {&layout.tools, &layout.find, &layout.log})
        EXPECT_FALSE(pPane->IsPaneVisible());
    EXPECT_FALSE(pFrame->IsWindowVisible()) << "hidden, the frame stays";
    layout.find.ShowPane(TRUE);
    EXPECT_TRUE(pFrame->IsWindowVisible()) << "a pane shown again shows its frame";
    EXPECT_EQ(ClientOnScreen(*pFrame), WindowRect(layout.find)) << "the only pane shown fills the frame";
}

// A floating frame, one pane or several, gone with its owner leaves no
// pane pointing at it.
TEST_F(MultiMiniFrameTest, PanesOutlivingTheirFloatingFrameFloatNowhere)
{
    Layout layout;
    ASSERT_TRUE(layout.Open());
    ASSERT_NE(nullptr, layout.FloatThree());
    layout.log.DockPane();
    ASSERT_TRUE(layout.log.FloatPane(CRect(100, 100, 300, 250)));
    layout.frame.DestroyWindow();
    for (CVrxPDockingControlBar* pPane : {&layout.tools, &layout.find, &layout.log})
        EXPECT_EQ(nullptr, pPane->GetMiniFrame());
}

// A pane whose window ends while it floats in a frame of several leaves
// the frame's tree, whether it stood for the frame or not: the panes left
// take its room, a frame left showing none hides, and one left with none
// goes.
TEST_F(MultiMiniFrameTest, APaneWhoseWindowEndsLeavesTheFramesTree)
{
    const struct
    {
        const char* what;
        std::vector<int> hidden;
        std::vector<int> destroyed;
        std::vector<int> left;
        bool shown;
    } cases[] = {
        {"one of three shown", {}, {2}, {0, 1}, true},
        {"the one shown, standing for the frame", {1, 2}, {0}, {1, 2}, false},
        {"every pane", {}, {0, 1, 2}, {}, false},
    };
    for (const auto& c : cases)
    {
        Layout layout;
        ASSERT_TRUE(layout.Open()) << c.what;
        CVrxPDockingControlBar* const panes[] = {&layout.tools, &layout.find, &layout.log};
        CVrxPMultiMiniFrameWnd* pFrame = layout.FloatThree();
        ASSERT_NE(nullptr, pFrame) << c.what;
        const HWND hFrame = pFrame->GetSafeHwnd();
        for (int i : c.hidden)
            panes[i]->ShowPane(FALSE);
        for (int i : c.destroyed)
        {
            const UINT nId = panes[i]->GetDlgCtrlID();
            panes[i]->DestroyWindow();
            EXPECT_EQ(nullptr, panes[i]->GetMiniFrame()) << c.what << ": pane " << i << " floats nowhere";
            EXPECT_EQ(nullptr, CVrxPMiniFrameWnd::FindFloatingBarById(nId)) << c.what << ": pane " << i;
        }
        if (c.left.empty())
        {
            EXPECT_TRUE(windriver::pump_until([hFrame] { return !::IsWindow(hFrame); })) << c.what;
            continue;
        }
        ASSERT_TRUE(::IsWindow(hFrame)) << c.what;
        std::vector<CVrxPDockingControlBar*> expected;
        for (int i : c.left)
            expected.push_back(panes[i]);
        std::vector<CVrxPDockingControlBar*> held = pFrame->GetPanes();
        std::sort(expected.begin(), expected.end());
        std::sort(held.begin(), held.end());
        EXPECT_EQ(expected, held) << c.what;
        EXPECT_EQ(c.shown, pFrame->IsWindowVisible() != FALSE) << c.what;
        if (c.shown)
            ExpectTiled(*pFrame);
    }
}

// Where a pane's own caption lies on the screen; empty when it shows none.
CRect OwnCaption(const CVrxPDockingControlBar& pane)
{
    const CRect window = WindowRect(pane);
    const CRect client = ClientOnScreen(pane);
    return CRect(window.left, window.top, window.right, client.top);
}

// The screen centre of a pane's caption button.
CPoint OnCaptionButton(const CVrxPDockingControlBar& pane, int nHitCode)
{
    const CVrxPMiniFrameTitleButton* pButton = pane.FindCaptionButton(nHitCode);
    if (pButton == nullptr || pButton->hidden)
        return CPoint(-1, -1);
    CRect rect = pButton->GetRect();
    rect.OffsetRect(WindowRect(pane).TopLeft());
    return rect.CenterPoint();
}

// While several panes show, each draws its own caption, which answers for
// its buttons, and the frame's caption is empty; with one left shown the
// frame's caption is that pane's and the pane draws none.
TEST_F(MultiMiniFrameTest, EachPaneShowsItsOwnCaptionWhileSeveralShow)
{
    Layout layout;
    ASSERT_TRUE(layout.Open());
    CVrxPMultiMiniFrameWnd* pFrame = layout.FloatThree();
    ASSERT_NE(nullptr, pFrame);
    const struct
    {
        std::vector<CVrxPDockingControlBar*> hidden;
        const char* frameCaption;
    } cases[] = {{{}, ""}, {{&layout.log}, ""}, {{&layout.log, &layout.tools}, "Find"}, {{}, ""}};
    for (const auto& c : cases)
    {
        for (CVrxPDockingControlBar* pPane : {&layout.tools, &layout.find, &layout.log})
            pPane->ShowPane(std::find(c.hidden.begin(), c.hidden.end(), pPane) == c.hidden.end());
        const std::string what = std::to_string(c.hidden.size()) + " hidden";
        ASSERT_TRUE(pFrame->IsWindowVisible()) << what;
        EXPECT_EQ(CString(c.frameCaption), pFrame->GetCaptionText()) << what;
        CString text;
        pFrame->GetWindowText(text);
        EXPECT_EQ(CString(c.frameCaption), text) << what;
        const BOOL bOwnCaptions = c.hidden.size() < 2;
        EXPECT_EQ(bOwnCaptions, pFrame->ShowsPaneCaptions()) << what;
        for (CVrxPDockingControlBar* pPane : {&layout.tools, &layout.find, &layout.log})
        {
            if (!pPane->IsWindowVisible())
                continue;
            const CRect caption = OwnCaption(*pPane);
            EXPECT_EQ(bOwnCaptions, caption.Height() > 0) << what;
            const CPoint close = OnCaptionButton(*pPane, CVrxPMiniFrameTitleButton::hitPaneClose);
            if (!bOwnCaptions)
            {
                EXPECT_EQ(HTCLIENT, pPane->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(caption.left + 5, caption.top + 5)));
                continue;
            }
            ASSERT_TRUE(caption.PtInRect(close)) << what << ": no close button on the pane's caption";
            EXPECT_EQ(CVrxPMiniFrameTitleButton::hitPaneClose,
                      pPane->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(close.x, close.y)))
                << what;
            EXPECT_EQ(CPoint(-1, -1), OnCaptionButton(*pPane, CVrxPMiniFrameTitleButton::hitPin))
                << "a floating pane cannot auto-hide";
        }
        ExpectTiled(*pFrame);
    }
}

// With real input: a pane's own close button hides that pane alone, the
// others take its room; the last one hidden hides the frame, which stays and
// comes back with a pane shown.
TEST_F(MultiMiniFrameTest, APanesCloseButtonHidesThatPaneAlone)
{
    Layout layout;
    ASSERT_TRUE(layout.Open());
    CVrxPMultiMiniFrameWnd* pFrame = layout.FloatThreeInFront();
    ASSERT_NE(nullptr, pFrame);
    const HWND hFrame = pFrame->GetSafeHwnd();
    const auto click = [](CPoint point) {
        Play({{InputStep::move, point}, {InputStep::press, point}, {InputStep::release, point}});
    };
    const CPoint closeLog = OnCaptionButton(layout.log, CVrxPMiniFrameTitleButton::hitPaneClose);
    ASSERT_NE(CPoint(-1, -1), closeLog);
    click(closeLog);
    EXPECT_FALSE(layout.log.IsPaneVisible());
    EXPECT_TRUE(layout.tools.IsPaneVisible());
    EXPECT_TRUE(layout.find.IsPaneVisible());
    EXPECT_TRUE(pFrame->IsWindowVisible());
    EXPECT_EQ(pFrame, layout.log.GetMiniFrame()) << "hidden, the pane stays in its frame";
    ExpectTiled(*pFrame);
    click(OnCaptionButton(layout.find, CVrxPMiniFrameTitleButton::hitPaneClose));
    EXPECT_FALSE(layout.find.IsPaneVisible());
    EXPECT_TRUE(layout.tools.IsPaneVisible());
    EXPECT_EQ(ClientOnScreen(*pFrame), WindowRect(layout.tools)) << "Tools alone fills the frame, captionless";
    EXPECT_EQ(CString("Tools"), pFrame->GetCaptionText());
    layout.tools.ShowPane(FALSE);
    ASSERT_TRUE(::IsWindow(hFrame)) << "a frame of hidden panes stays";
    EXPECT_FALSE(pFrame->IsWindowVisible());
    layout.log.ShowPane(TRUE);
    EXPECT_TRUE(pFrame->IsWindowVisible());
    EXPECT_EQ(ClientOnScreen(*pFrame), WindowRect(layout.log));
    EXPECT_EQ(CString("Log"), pFrame->GetCaptionText());
}

// With real input: a pane dragged by its own caption leaves for a frame of
// its own, which follows the cursor; the others stay. A double click on a
// pane's own caption docks that pane again.
TEST_F(MultiMiniFrameTest, APaneDraggedByItsOwnCaptionLeavesForAFrameOfItsOwn)
{
    Layout layout;
    ASSERT_TRUE(layout.Open());
    CVrxPMultiMiniFrameWnd* pFrame = layout.FloatThreeInFront();
    ASSERT_NE(nullptr, pFrame);
    const CRect findCaption = OwnCaption(layout.find);
    ASSERT_GT(findCaption.Height(), 0);
    const CPoint onFind(findCaption.left + 20, findCaption.CenterPoint().y);
    const CPoint drop(onFind.x - 120, onFind.y + 150);
    Play({{InputStep::move, onFind}, {InputStep::press, onFind}, {InputStep::move, onFind + CSize(10, 10)},
          {InputStep::move, CPoint((onFind.x + drop.x) / 2, (onFind.y + drop.y) / 2)}, {InputStep::move, drop},
          {InputStep::rest, drop}, {InputStep::release, drop}});
    ASSERT_TRUE(layout.find.IsFloating());
    CVrxPMiniFrameWnd* pOwn = layout.find.GetMiniFrame();
    EXPECT_EQ(nullptr, dynamic_cast<CVrxPMultiMiniFrameWnd*>(pOwn)) << "a frame of its own";
    EXPECT_TRUE(pOwn->IsWindowVisible());
    EXPECT_TRUE(WindowRect(*pOwn).PtInRect(drop)) << "the frame followed the cursor";
    EXPECT_EQ(0, OwnCaption(layout.find).Height()) << "alone, its frame's caption is its own";
    EXPECT_EQ(2u, pFrame->GetPanes().size());
    EXPECT_EQ(pFrame, layout.tools.GetMiniFrame());
    EXPECT_EQ(pFrame, layout.log.GetMiniFrame());
    ExpectTiled(*pFrame);

    Idle(layout.frame);
    const CRect logCaption = OwnCaption(layout.log);
    ASSERT_GT(logCaption.Height(), 0);
    const CPoint onLog(logCaption.left + 20, logCaption.CenterPoint().y);
    Play({{InputStep::move, onLog}, {InputStep::press, onLog}, {InputStep::release, onLog},
          {InputStep::press, onLog}, {InputStep::release, onLog}});
    EXPECT_TRUE(layout.log.IsDocked()) << "the double click docked Log again";
    EXPECT_EQ(pFrame, layout.tools.GetMiniFrame());
    EXPECT_EQ(CString("Tools"), pFrame->GetCaptionText());
}

// With real input: a double click on Find's caption in the frame docks it
// where it was docked; one on its docked caption brings it back to its node
// and side in the frame, at the share of the node it had there.
TEST_F(MultiMiniFrameTest, APaneDoubleClickedOutComesBackToItsPlaceInTheFrame)
{
    Layout layout;
    ASSERT_TRUE(layout.Open());
    CVrxPMultiMiniFrameWnd* pFrame = layout.FloatThreeInFront();
    ASSERT_NE(nullptr, pFrame);
    const CRect findBefore = WindowRect(layout.find);
    BOOL bFirst = FALSE;
    CVrxPBarContainer* pNode = pFrame->GetContainerManager().FindContainer(&layout.find, bFirst);
    ASSERT_NE(nullptr, pNode);
    const CRect findCaption = OwnCaption(layout.find);
    ASSERT_GT(findCaption.Height(), 0);
    DoubleClick(CPoint(findCaption.left + 20, findCaption.CenterPoint().y));
    ASSERT_TRUE(layout.find.IsDocked()) << "docked again";
    EXPECT_EQ(2u, pFrame->GetPanes().size());
    EXPECT_EQ(pNode, layout.find.GetDockHistory().floatingEntry.GetContainer()) << "its node is remembered";

    // Find comes back at its remembered share p of the node, a whole
    // percent: on the second side its height is N - N x (100 - p) / 100 -
    // the slider's thickness, N the node's height, so it may come back a
    // pixel or two taller than it left.
    const int nShare = layout.find.GetDockHistory().floatingEntry.proportion;
    CRect rectNode;
    pNode->GetWindowRect(rectNode, FALSE);
    ASSERT_NE(nullptr, pNode->GetSlider());
    ASSERT_TRUE(pNode->IsSplitAlongY());
    const int nThickness = pNode->GetSlider()->GetThickness();
    CRect findExpected = findBefore;
    if (bFirst)
        findExpected.bottom = rectNode.top + rectNode.Height() * nShare / 100;
    else
        findExpected.top =
            rectNode.bottom - (rectNode.Height() - rectNode.Height() * (100 - nShare) / 100 - nThickness);

    layout.frame.SetForegroundWindow();
    windriver::pump_until([&] { return ::GetForegroundWindow() == layout.frame.GetSafeHwnd(); });
    DoubleClick(realinput::PointOnCaption(layout.find.GetSafeHwnd()));
    EXPECT_FALSE(layout.find.IsDocked());
    EXPECT_EQ(pFrame, layout.find.GetMiniFrame());
    EXPECT_EQ(3u, pFrame->GetPanes().size());
    BOOL bFirstAfter = !bFirst;
    EXPECT_EQ(pNode, pFrame->GetContainerManager().FindContainer(&layout.find, bFirstAfter));
    EXPECT_EQ(bFirst, bFirstAfter);
    EXPECT_EQ(findExpected, WindowRect(layout.find));
    EXPECT_EQ(nullptr, layout.find.GetDockHistory().floatingEntry.GetContainer()) << "back, it forgets the node";
    ExpectTiled(*pFrame);
}

// Docked back one by one, the panes each remember their place in the
// frame: it waits for them, hidden, and a pane coming back shows it again.
// Once the last of them has floated somewhere else, the frame goes.
TEST_F(MultiMiniFrameTest, AFrameLeftByPanesThatRememberItWaitsForThemHidden)
{
    Layout layout;
    ASSERT_TRUE(layout.Open());
    CVrxPMultiMiniFrameWnd* pFrame = layout.FloatThree();
    ASSERT_NE(nullptr, pFrame);
    const HWND hFrame = pFrame->GetSafeHwnd();
    for (CVrxPDockingControlBar* pPane : {&layout.log, &layout.find, &layout.tools})
        pFrame->DockPaneBack(pPane);
    windriver::pump_until([hFrame] { return !::IsWindowVisible(hFrame); });
    ASSERT_TRUE(::IsWindow(hFrame)) << "the docked panes remember their places in it";
    EXPECT_FALSE(::IsWindowVisible(hFrame));
    EXPECT_TRUE(pFrame->GetPanes().empty());
    ASSERT_TRUE(pFrame->RestorePaneToRecentContainer(&layout.find));
    EXPECT_EQ(pFrame, layout.find.GetMiniFrame());
    EXPECT_TRUE(::IsWindowVisible(hFrame));
    pFrame->DockPaneBack(&layout.find);
    windriver::pump_until([hFrame] { return !::IsWindowVisible(hFrame); });
    ASSERT_TRUE(::IsWindow(hFrame));
    EXPECT_FALSE(::IsWindowVisible(hFrame));

    // Floating in frames of their own, they forget it; the last one to
    // forget takes it along.
    CVrxPDockingControlBar* const panes[] = {&layout.log, &layout.find, &layout.tools};
    for (size_t i = 0; i < 3; i++)
    {
        ASSERT_TRUE(panes[i]->FloatPane(CRect(40, 40, 240, 240))) << i;
        ASSERT_NE(pFrame, panes[i]->GetMiniFrame()) << i;
        if (i < 2)
            windriver::pump_for(windriver::kInputArrival);
        else
            windriver::pump_until([hFrame] { return !::IsWindow(hFrame); });
        EXPECT_EQ(i < 2, ::IsWindow(hFrame) != FALSE) << i;
    }
}

// A frame whose tree no longer holds the remembered node takes nothing.
TEST_F(MultiMiniFrameTest, AFrameWithoutTheRememberedNodeLeavesThePaneWhereItIs)
{
    Layout layout;
    ASSERT_TRUE(layout.Open());
    CVrxPMultiMiniFrameWnd* pFrame = layout.FloatThree();
    ASSERT_NE(nullptr, pFrame);
    EXPECT_FALSE(pFrame->RestorePaneToRecentContainer(&layout.find)) << "already in the frame";
    pFrame->DockPaneBack(&layout.find);
    ASSERT_TRUE(layout.find.IsDocked());
    layout.find.GetDockHistory().floatingEntry.Forget();
    EXPECT_FALSE(pFrame->RestorePaneToRecentContainer(&layout.find));
    EXPECT_TRUE(layout.find.IsDocked());
    EXPECT_EQ(2u, pFrame->GetPanes().size());
}

// Docked as a whole, at a frame side or each back where it was docked, the
// panes remember their places in the frame: with real input, each pane's
// docked caption double-clicked brings it back to its place there, and the
// frame shows them again as they lay.
TEST_F(MultiMiniFrameTest, ThePanesOfAGroupDockedAsAWholeFloatBackTogether)
{
    const struct
    {
        const char* what;
        BOOL bAtFrameSide;
    } cases[] = {{"docked at a frame side", TRUE}, {"docked back where each was", FALSE}};
    for (const auto& c : cases)
    {
        Layout layout;
        ASSERT_TRUE(layout.Open());
        CVrxPMultiMiniFrameWnd* pFrame = layout.FloatThreeInFront();
        ASSERT_NE(nullptr, pFrame) << c.what;
        const HWND hFrame = pFrame->GetSafeHwnd();
        if (c.bAtFrameSide)
        {
            PutCursorAtFrameSide(layout.frame.GetBarManager(), layout.frame, CBRS_ALIGN_RIGHT);
            ASSERT_EQ(0, pFrame->DockHostedBarNow(1, nullptr, 0)) << c.what;
        }
        else
            pFrame->DockToRecentPlace();
        windriver::pump_until([hFrame] { return !::IsWindowVisible(hFrame); });
        ExpectWaitingHidden(layout.frame, hFrame, c.what);

        // The frame shows again where it floated; the user moves it off
        // the docked captions still to be double-clicked.
        CRect rectOwner;
        layout.frame.GetWindowRect(&rectOwner);
        for (CVrxPDockingControlBar* pPane : {&layout.log, &layout.find, &layout.tools})
        {
            ASSERT_TRUE(pPane->IsDocked()) << c.what;
            layout.frame.SetForegroundWindow();
            windriver::pump_until([&] { return ::GetForegroundWindow() == layout.frame.GetSafeHwnd(); });
            DoubleClick(realinput::PointOnCaption(pPane->GetSafeHwnd()));
            EXPECT_EQ(pFrame, pPane->GetMiniFrame()) << c.what;
            pFrame->SetWindowPos(nullptr, rectOwner.right + 10, rectOwner.top, 0, 0,
                                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        ASSERT_TRUE(::IsWindow(hFrame)) << c.what;
        EXPECT_TRUE(pFrame->IsWindowVisible()) << c.what;
        EXPECT_EQ(3u, pFrame->GetPanes().size()) << c.what;
        const CRect tools = WindowRect(layout.tools);
        EXPECT_LE(tools.bottom, WindowRect(layout.find).top) << "Find below Tools, " << c.what;
        EXPECT_LE(tools.right, WindowRect(layout.log).left) << "Log at the right of Tools, " << c.what;
        ExpectTiled(*pFrame);
    }
}

// With real input: a frame showing several panes, dragged by its caption
// to a frame edge or onto a side marker, docks them all there as it held
// them (Find below Tools, Log at the right of Tools) and waits for them,
// hidden.
TEST_F(MultiMiniFrameTest, AFrameOfSeveralPanesDocksAsAWhole)
{
    using Markers = CVrxPSmartDockingLayout;
    const struct
    {
        DWORD dwStyle;
        DWORD dwSide;
    } cases[] = {{CVrxPFrameBarManager::defaultDockStyle, CBRS_ALIGN_RIGHT},
                 {CVrxPFrameBarManager::smartMarkersStyle, CBRS_ALIGN_TOP}};
    for (const auto& c : cases)
    {
        CVrxPFrameBarManager::SetGlobalDockStyle(c.dwStyle);
        Layout layout;
        ASSERT_TRUE(layout.Open());
        CVrxPMultiMiniFrameWnd* pFrame = layout.FloatThreeInFront();
        ASSERT_NE(nullptr, pFrame);
        const HWND hFrame = pFrame->GetSafeHwnd();
        const CPoint from = OnFrameCaption(*pFrame);
        CPoint to(697, 150);
        layout.frame.ClientToScreen(&to);
        if (c.dwStyle == CVrxPFrameBarManager::smartMarkersStyle)
        {
            CRect area = layout.frame.GetBarManager().GetInnerRect();
            layout.frame.ClientToScreen(&area);
            const RECT marker = Markers::PlaceSideMarker(Markers::sideTop, area);
            to = CPoint(marker.left + 10, marker.top + 10);
        }
        const CPoint middle((from.x + to.x) / 2, (from.y + to.y) / 2);
        Play({{InputStep::move, from}, {InputStep::press, from}, {InputStep::move, from + CSize(10, 10)},
              {InputStep::move, middle}, {InputStep::move, to}, {InputStep::rest, to},
              {InputStep::move, to + CSize(1, 1)}, {InputStep::rest, to}, {InputStep::release, to}});
        CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::defaultDockStyle);
        ExpectWaitingHidden(layout.frame, hFrame, "style " + std::to_string(c.dwStyle));
        for (CVrxPDockingControlBar* pPane : {&layout.tools, &layout.find, &layout.log})
        {
            EXPECT_TRUE(pPane->IsDocked()) << "style " << c.dwStyle;
            EXPECT_EQ(c.dwSide, pPane->GetDockSide()) << "style " << c.dwStyle;
        }
        const CRect tools = WindowRect(layout.tools);
        EXPECT_LE(tools.bottom, WindowRect(layout.find).top) << "Find below Tools, style " << c.dwStyle;
        EXPECT_LE(tools.right, WindowRect(layout.log).left) << "Log at the right of Tools, style " << c.dwStyle;
    }
}

// With real input: Esc while a frame of several panes follows the cursor
// docks every pane back where it was docked before it floated, each on its
// own side, to float next time where the drag began; after an outline drag
// the frame just stays where it was.
TEST_F(MultiMiniFrameTest, EscDuringTheDragOfAFrameOfSeveralDocksEachPaneBackWhereTheFrameFollowed)
{
    const struct
    {
        const char* name;
        int nStyle;
        BOOL bDocksBack;
    } cases[] = {{"outline", CVrxPMiniFrameWnd::outlineDockStyle, FALSE},
                 {"immediate", CVrxPMiniFrameWnd::immediateDockStyle, TRUE}};
    for (const auto& c : cases)
    {
        Layout layout;
        ASSERT_TRUE(layout.Open());
        for (CVrxPDockingControlBar* pPane : {&layout.tools, &layout.find, &layout.log})
            pPane->SetDockingStyle(c.nStyle);
        CVrxPMultiMiniFrameWnd* pFrame = layout.FloatThreeInFront();
        ASSERT_NE(nullptr, pFrame) << c.name;
        const HWND hFrame = pFrame->GetSafeHwnd();
        const CRect before = WindowRect(*pFrame);
        const CPoint from = OnFrameCaption(*pFrame);
        const CPoint to = from + CSize(60, 40);
        Play({{InputStep::move, from}, {InputStep::press, from}, {InputStep::move, from + CSize(10, 10)},
              {InputStep::move, to}, {InputStep::rest, to}, {InputStep::escape, to}, {InputStep::rest, to},
              {InputStep::release, to}});
        if (!c.bDocksBack)
        {
            ASSERT_TRUE(::IsWindow(hFrame)) << c.name;
            EXPECT_EQ(before, WindowRect(*pFrame)) << c.name;
            EXPECT_EQ(3u, pFrame->GetPanes().size()) << c.name;
            continue;
        }
        ExpectWaitingHidden(layout.frame, hFrame, c.name);
        const struct
        {
            CVrxPDockingControlBar* pPane;
            DWORD dwSide;
        } expected[] = {{&layout.tools, CBRS_ALIGN_LEFT},
                        {&layout.find, CBRS_ALIGN_BOTTOM},
                        {&layout.log, CBRS_ALIGN_BOTTOM}};
        for (const auto& e : expected)
        {
            EXPECT_TRUE(e.pPane->IsDocked()) << e.dwSide;
            EXPECT_EQ(e.dwSide, e.pPane->GetAlignment() & CBRS_ALIGN_ANY);
            EXPECT_EQ(before, e.pPane->GetRecentFloatRect()) << "where the drag began";
        }
    }
}

// A frame rolls up to its caption while the cursor is away when one of its
// panes has the roll-up flag, and unrolls with its panes laid out again; a
// frame of panes without the flag shows no pin.
TEST_F(MultiMiniFrameTest, AFrameRollsUpWhenOneOfItsPanesDoes)
{
    Layout plain;
    ASSERT_TRUE(plain.Open());
    CVrxPMultiMiniFrameWnd* pPlain = plain.FloatThree();
    ASSERT_NE(nullptr, pPlain);
    EXPECT_EQ(nullptr, pPlain->FindCaptionButton(CVrxPMiniFrameWnd::hitPin));
    plain.frame.DestroyWindow();

    Layout layout;
    ASSERT_TRUE(layout.Open());
    layout.frame.SetForegroundWindow();
    layout.find.SetBarFlags(layout.find.GetBarFlags() | CVrxPBaseControlBar::flagRollUp);
    // The cursor waits where the frame comes, which stays open meanwhile.
    Play({{InputStep::move, CPoint(380, 300)}});
    CVrxPMultiMiniFrameWnd* pFrame = layout.FloatThree();
    ASSERT_NE(nullptr, pFrame);
    Idle(layout.frame);
    ASSERT_NE(nullptr, pFrame->FindCaptionButton(CVrxPMiniFrameWnd::hitPin));
    const CRect open = WindowRect(*pFrame);
    const CRect client = ClientOnScreen(*pFrame);
    Play({{InputStep::move, CPoint(open.right + 40, open.top + 10)}});
    ASSERT_TRUE(windriver::pump_until([pFrame] { return pFrame->IsRolledUp(); }, 3000));
    EXPECT_EQ(open.Height() - client.Height(), WindowRect(*pFrame).Height());
    Play({{InputStep::move, OnFrameCaption(*pFrame)}});
    ASSERT_TRUE(windriver::pump_until([pFrame] { return !pFrame->IsRolledUp(); }, 3000));
    EXPECT_EQ(open, WindowRect(*pFrame));
    ExpectTiled(*pFrame);
}

// Given the focus, the frame passes it to the pane that had it last, else
// to the first pane shown.
TEST_F(MultiMiniFrameTest, TheFocusGoesBackToThePaneThatHadItLast)
{
    Layout layout;
    ASSERT_TRUE(layout.Open());
    layout.frame.SetForegroundWindow();
    CVrxPMultiMiniFrameWnd* pFrame = layout.FloatThree();
    ASSERT_NE(nullptr, pFrame);
    const auto addEdit = [](CVrxPDockingControlBar& pane) {
        return ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 60, 20, pane.GetSafeHwnd(), NULL,
                                 ::GetModuleHandle(NULL), nullptr);
    };
    const HWND hToolsEdit = addEdit(layout.tools);
    const HWND hFindEdit = addEdit(layout.find);
    ASSERT_TRUE(hToolsEdit != NULL && hFindEdit != NULL);
    const auto focusFrame = [&]() {
        layout.frame.SetFocus();
        pFrame->SetFocus();
        return ::GetFocus();
    };
    EXPECT_EQ(hToolsEdit, focusFrame()) << "none had it: the first pane shown";
    ::SetFocus(hFindEdit);
    Idle(layout.frame);
    EXPECT_EQ(hFindEdit, focusFrame()) << "Find had it last";
    layout.find.ShowPane(FALSE);
    EXPECT_EQ(hToolsEdit, focusFrame()) << "Find is hidden";
}

// A pane that takes the focus tells its frame at once: the frame gives the
// focus back to it with no idle time between.
TEST_F(MultiMiniFrameTest, APaneTakingTheFocusTellsItsFrameAtOnce)
{
    Layout layout;
    ASSERT_TRUE(layout.Open());
    layout.frame.SetForegroundWindow();
    CVrxPMultiMiniFrameWnd* pFrame = layout.FloatThree();
    ASSERT_NE(nullptr, pFrame);
    layout.find.SetFocus();
    layout.frame.SetFocus();
    pFrame->SetFocus();
    EXPECT_EQ(layout.find.GetSafeHwnd(), ::GetFocus());
}

// A pane made with the shared-frame style floats in a frame that other
// panes can share, alone with the frame's caption as its own, and a pane
// joining it goes into that same frame; a pane without the style floats in
// a plain frame.
TEST_F(MultiMiniFrameTest, APaneWithTheSharedFrameStyleFloatsInAFrameOthersJoin)
{
    Layout layout;
    ASSERT_TRUE(layout.Open());
    layout.tools.SetBarStyle(layout.tools.GetBarStyle() | CVrxPDockingControlBar::styleSharesFloatingFrame);
    ASSERT_TRUE(layout.tools.FloatPane(CRect(200, 150, 480, 400)));
    ASSERT_TRUE(layout.find.FloatPane(CRect(520, 150, 700, 300)));
    EXPECT_EQ(nullptr, dynamic_cast<CVrxPMultiMiniFrameWnd*>(layout.find.GetMiniFrame()));
    CVrxPMultiMiniFrameWnd* pFrame = dynamic_cast<CVrxPMultiMiniFrameWnd*>(layout.tools.GetMiniFrame());
    ASSERT_NE(nullptr, pFrame);
    EXPECT_TRUE(pFrame->IsWindowVisible());
    EXPECT_EQ(CRect(200, 150, 480, 400), WindowRect(*pFrame));
    EXPECT_EQ(CString("Tools"), pFrame->GetCaptionText());
    EXPECT_EQ(ClientOnScreen(*pFrame), WindowRect(layout.tools)) << "no caption of its own";
    const HWND hFrame = pFrame->GetSafeHwnd();
    CVrxPMultiMiniFrameWnd::JoinPlan plan;
    plan.pTarget = &layout.tools;
    plan.dwSide = CBRS_ALIGN_BOTTOM;
    ASSERT_TRUE(CVrxPMultiMiniFrameWnd::ApplyJoin(&layout.find, plan));
    EXPECT_EQ(pFrame, layout.find.GetMiniFrame()) << "the same frame took Find";
    EXPECT_EQ(CString(), pFrame->GetCaptionText());
    ExpectTiled(*pFrame);
    layout.tools.DockPane();
    EXPECT_TRUE(layout.tools.IsDocked());
    ASSERT_TRUE(::IsWindow(hFrame));
    EXPECT_EQ(CString("Find"), pFrame->GetCaptionText());
    layout.find.DockPane();
    EXPECT_FALSE(::IsWindow(hFrame));
}

// As after a restart: the second frame's panes go into one floating frame
// with the same tree, at the same place; a stored frame of panes the second
// frame lacks makes no window.
TEST_F(MultiMiniFrameTest, TheFrameAndItsTreeComeBackFromTheStoredLayout)
{
    CRect rectFrame, rectTools, rectFind, rectLog;
    {
        Layout first;
        ASSERT_TRUE(first.Open());
        CVrxPMultiMiniFrameWnd* pFrame = first.FloatThree();
        ASSERT_NE(nullptr, pFrame);
        rectFrame = WindowRect(*pFrame);
        rectTools = WindowRect(first.tools);
        rectFind = WindowRect(first.find);
        rectLog = WindowRect(first.log);
        ASSERT_TRUE(first.frame.GetBarManager().SaveState(profile, frameIndex));
    }
    const std::vector<BYTE> stream = ReadStoredDockState(profile, frameIndex);
    CVrxPDockStateRecord record;
    ASSERT_TRUE(record.Read(stream.data(), stream.size(), TRUE));
    ASSERT_EQ(1u, record.miniFrames.size());
    ASSERT_TRUE(record.miniFrames[0].multi);
    ASSERT_NE(nullptr, record.miniFrames[0].manager);
    EXPECT_EQ(3u, record.miniFrames[0].manager->panes.size());
    EXPECT_EQ(stream, record.Write());

    Layout second;
    ASSERT_TRUE(second.Open());
    CVrxPFrameBarManager& manager = second.frame.GetBarManager();
    ASSERT_TRUE(manager.LoadState(profile, frameIndex));
    manager.ApplyState();
    CVrxPMultiMiniFrameWnd* pFrame = dynamic_cast<CVrxPMultiMiniFrameWnd*>(second.tools.GetMiniFrame());
    ASSERT_NE(nullptr, pFrame);
    EXPECT_EQ(pFrame, second.find.GetMiniFrame());
    EXPECT_EQ(pFrame, second.log.GetMiniFrame());
    EXPECT_TRUE(pFrame->IsWindowVisible());
    EXPECT_EQ(rectFrame, WindowRect(*pFrame));
    EXPECT_EQ(rectTools, WindowRect(second.tools));
    EXPECT_EQ(rectFind, WindowRect(second.find));
    EXPECT_EQ(rectLog, WindowRect(second.log));
    EXPECT_EQ(1, manager.GetMiniFrames().GetCount()) << "one frame, no leftover";

    // The same entry naming panes the frame does not have.
    CVrxPDockStateRecord::MiniFrameRecord stranger = record.miniFrames[0];
    const std::function<void(CVrxPDockStateRecord::ContainerRecord&)> renumber =
        [&renumber](CVrxPDockStateRecord::ContainerRecord& node) {
            node.firstPaneId += node.firstPaneId > 0 ? 1000 : 0;
            node.secondPaneId += node.secondPaneId > 0 ? 1000 : 0;
            for (const auto& pChild : {node.firstChild, node.secondChild})
                if (pChild)
                    renumber(*pChild);
        };
    renumber(stranger.manager->root);
    for (CVrxPDockStateRecord::PaneEntry& entry : stranger.manager->panes)
        entry.id += 1000;
    auto* pStranger = new CVrxPMultiMiniFrameWnd;
    ASSERT_TRUE(pStranger->CreateRestored(&second.frame, stranger));
    const HWND hStranger = pStranger->GetSafeHwnd();
    EXPECT_EQ(2, manager.GetMiniFrames().GetCount());
    pStranger->AttachRestoredBar(&manager);
    EXPECT_FALSE(::IsWindow(hStranger)) << "a frame that finds none of its panes goes";
    EXPECT_EQ(1, manager.GetMiniFrames().GetCount());
    EXPECT_EQ(pFrame, second.tools.GetMiniFrame());
}

// A frame of the stored layout takes its panes off the auto-hide strips
// they went to since, and floats them in its tree.
TEST_F(MultiMiniFrameTest, PanesAutoHiddenSinceTheStoreLeaveTheirStripsForTheRestoredFrame)
{
    {
        Layout first;
        ASSERT_TRUE(first.Open());
        ASSERT_NE(nullptr, first.FloatThree());
        ASSERT_TRUE(first.frame.GetBarManager().SaveState(profile, frameIndex));
    }
    const std::vector<BYTE> stream = ReadStoredDockState(profile, frameIndex);
    CVrxPDockStateRecord record;
    ASSERT_TRUE(record.Read(stream.data(), stream.size(), TRUE));
    ASSERT_EQ(1u, record.miniFrames.size());

    Layout second;
    ASSERT_TRUE(second.Open());
    second.frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
    for (CVrxPDockingControlBar* pPane : {&second.find, &second.log})
        ASSERT_TRUE(pPane->SwitchAutoHide(TRUE)) << pPane->GetDlgCtrlID();
    auto* pFrame = new CVrxPMultiMiniFrameWnd;
    ASSERT_TRUE(pFrame->CreateRestored(&second.frame, record.miniFrames[0]));
    const HWND hFrame = pFrame->GetSafeHwnd();
    pFrame->AttachRestoredBar(&second.frame.GetBarManager());
    ASSERT_TRUE(::IsWindow(hFrame)) << "the frame found its panes";
    for (CVrxPDockingControlBar* pPane : {&second.tools, &second.find, &second.log})
    {
        EXPECT_FALSE(pPane->IsAutoHideMode()) << pPane->GetDlgCtrlID();
        EXPECT_EQ(pFrame, pPane->GetMiniFrame()) << pPane->GetDlgCtrlID();
    }
    EXPECT_EQ(3u, pFrame->GetPanes().size());
    EXPECT_TRUE(second.frame.GetBarManager().GetAutoHideSliders().IsEmpty());
    ExpectTiled(*pFrame);
}

// A pane the user closed in a floating frame of several stays closed after a
// restart; with every pane closed the frame comes back hidden.
TEST_F(MultiMiniFrameTest, PanesClosedInTheFrameStayClosedAfterARestart)
{
    const struct
    {
        const char* what;
        BOOL closed[3];
    } cases[] = {{"Find closed", {FALSE, TRUE, FALSE}},
                 {"Tools and Log closed", {TRUE, FALSE, TRUE}},
                 {"all closed", {TRUE, TRUE, TRUE}}};
    for (const auto& c : cases)
    {
        {
            Layout first;
            ASSERT_TRUE(first.Open());
            ASSERT_NE(nullptr, first.FloatThree()) << c.what;
            CVrxPDockingControlBar* panes[] = {&first.tools, &first.find, &first.log};
            for (int i = 0; i < 3; i++)
                if (c.closed[i])
                    panes[i]->ShowPane(FALSE);
            ASSERT_TRUE(first.frame.GetBarManager().SaveState(profile, frameIndex)) << c.what;
        }
        Layout second;
        ASSERT_TRUE(second.Open());
        CVrxPFrameBarManager& manager = second.frame.GetBarManager();
        ASSERT_TRUE(manager.LoadState(profile, frameIndex)) << c.what;
        manager.ApplyState();
        CVrxPMultiMiniFrameWnd* pFrame = dynamic_cast<CVrxPMultiMiniFrameWnd*>(second.tools.GetMiniFrame());
        ASSERT_NE(nullptr, pFrame) << c.what;
        CVrxPDockingControlBar* panes[] = {&second.tools, &second.find, &second.log};
        for (int i = 0; i < 3; i++)
        {
            EXPECT_EQ(pFrame, panes[i]->GetMiniFrame()) << c.what << ", pane " << i;
            EXPECT_EQ(!c.closed[i], panes[i]->IsPaneVisible()) << c.what << ", pane " << i;
        }
        const BOOL bAllClosed = c.closed[0] && c.closed[1] && c.closed[2];
        EXPECT_EQ(!bAllClosed, pFrame->IsWindowVisible()) << c.what;
    }
}

// With real input: a floating pane dragged by its frame's caption onto the
// body of another floating pane joins it on the side nearest the drop; onto
// the other frame's caption it only moves; the joined frame waits, hidden,
// as its panes dock again.
TEST_F(MultiMiniFrameTest, APaneDroppedOnAFloatingPanesBodyJoinsItsFrame)
{
    Layout layout;
    ASSERT_TRUE(layout.Open());
    layout.frame.SetForegroundWindow();
    ASSERT_TRUE(layout.tools.FloatPane(CRect(120, 120, 400, 380)));
    ASSERT_TRUE(layout.log.FloatPane(CRect(450, 140, 650, 300)));
    Idle(layout.frame);
    CVrxPMiniFrameWnd* pToolsFrame = layout.tools.GetMiniFrame();
    const auto drag = [](CPoint from, CPoint to) {
        const CPoint middle((from.x + to.x) / 2, (from.y + to.y) / 2);
        Play({{InputStep::move, from}, {InputStep::press, from}, {InputStep::move, from + CSize(10, 10)},
              {InputStep::move, middle}, {InputStep::move, to}, {InputStep::move, to + CSize(1, 1)},
              {InputStep::rest, to}, {InputStep::release, to + CSize(1, 1)}});
    };
    // On the other frame's caption: Log only moves there.
    drag(OnFrameCaption(*layout.log.GetMiniFrame()), OnFrameCaption(*pToolsFrame) + CSize(20, 0));
    ASSERT_TRUE(layout.log.IsFloating());
    EXPECT_NE(pToolsFrame, layout.log.GetMiniFrame());
    layout.log.GetMiniFrame()->SetWindowPos(nullptr, 450, 140, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Idle(layout.frame);
    // Near the right edge of Tools' body: Log joins at its right.
    const CRect toolsBody = WindowRect(layout.tools);
    drag(OnFrameCaption(*layout.log.GetMiniFrame()), CPoint(toolsBody.right - 12, toolsBody.CenterPoint().y));
    CVrxPMultiMiniFrameWnd* pJoined = dynamic_cast<CVrxPMultiMiniFrameWnd*>(layout.tools.GetMiniFrame());
    ASSERT_NE(nullptr, pJoined);
    EXPECT_EQ(pJoined, layout.log.GetMiniFrame());
    EXPECT_EQ(2u, pJoined->GetPanes().size());
    EXPECT_LE(WindowRect(layout.tools).right, WindowRect(layout.log).left) << "Log at the right of Tools";
    EXPECT_EQ(toolsBody, ClientOnScreen(*pJoined)) << "the joined frame stands where Tools' frame stood";
    EXPECT_EQ(1, layout.frame.GetBarManager().GetMiniFrames().GetCount()) << "the frames that emptied went";
    ExpectTiled(*pJoined);
    const HWND hJoined = pJoined->GetSafeHwnd();
    pJoined->DockToRecentPlace();
    ExpectWaitingHidden(layout.frame, hJoined, "docked again");
    EXPECT_TRUE(layout.tools.IsDocked());
    EXPECT_TRUE(layout.log.IsDocked());
}
// The cursor goes on while a pane torn out of a frame of several gets a
// frame of its own: that frame's caption comes under the cursor where the
// frame's drag counts the cursor's moves from, and follows it from there.
TEST_F(MultiMiniFrameTest, APaneTornOutWhileTheCursorWentOnComesOutUnderIt)
{
    CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::moveAtOnceStyle);
    Layout layout;
    ASSERT_TRUE(layout.Open());
    layout.frame.SetForegroundWindow();
    CVrxPMultiMiniFrameWnd* pFrame = layout.FloatThree();
    ASSERT_NE(nullptr, pFrame);
    Idle(layout.frame);
    const CPoint from = realinput::PointOnCaption(layout.find.GetSafeHwnd());
    const CPoint jumped = from + CSize(60, 50);
    const CPoint to = jumped + CSize(40, 30);
    const CursorJumpOnCreate jump("Find", jumped);
    const auto captionAt = [&layout, pFrame](CRect& rect) {
        CVrxPMiniFrameWnd* pOwn = layout.find.GetMiniFrame();
        if (pOwn == nullptr || pOwn == pFrame || !pOwn->IsMoving())
            return false;
        CRect rectWindow;
        pOwn->GetWindowRect(&rectWindow);
        rect = pOwn->GetCaptionRect() + rectWindow.TopLeft();
        return true;
    };
    CRect atJump;
    CRect atTo;
    Play({{InputStep::move, from},
          {InputStep::press, from},
          {InputStep::move, from + CSize(10, 10)},
          {InputStep::rest, from + CSize(10, 10)},
          {InputStep::hold, jumped, [&]() { return captionAt(atJump); }},
          {InputStep::move, to},
          {InputStep::rest, to},
          {InputStep::hold, to, [&]() { return captionAt(atTo); }},
          {InputStep::release, to},
          {InputStep::rest, to}});
    CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::defaultDockStyle);
    EXPECT_TRUE(jump.HasJumped()) << "Find's own frame was made";
    EXPECT_TRUE(atJump.PtInRect(jumped)) << "its caption under the cursor as its drag goes on";
    EXPECT_TRUE(atTo.PtInRect(to)) << "and after the cursor's next move";
}

// With real input: a docked pane dragged by its caption over the body of a
// pane in a floating frame of several joins that frame on the side the
// outline showed, nearest the cursor, however far from the edge; a pane
// that may not share a floating frame floats by itself instead.
TEST_F(MultiMiniFrameTest, ADockedPaneDroppedOnAPaneOfAFrameOfSeveralJoinsItWhereTheOutlineShowed)
{
    enum Where
    {
        nearBottom,
        nearLeft
    };
    const struct
    {
        const char* name;
        Where where;
        BOOL bShares;
    } cases[] = {{"below Tools", nearBottom, TRUE},
                 {"at the left of Tools", nearLeft, TRUE},
                 {"not sharing frames", nearBottom, FALSE}};
    for (const auto& c : cases)
    {
        Layout layout;
        ASSERT_TRUE(layout.Open());
        layout.frame.SetForegroundWindow();
        CVrxPMultiMiniFrameWnd* pFrame = new CVrxPMultiMiniFrameWnd;
        ASSERT_TRUE(pFrame->CreateWithPane(&layout.tools, &layout.frame, CRect(200, 120, 560, 420))) << c.name;
        ASSERT_TRUE(pFrame->DockPaneBeside(&layout.find, &layout.tools, CBRS_ALIGN_RIGHT)) << c.name;
        Idle(layout.frame);
        if (c.bShares)
            layout.log.SetBarStyle(layout.log.GetBarStyle() | CVrxPBaseControlBar::styleFloatMulti);
        const CRect tools = WindowRect(layout.tools);
        // Farther from the edge than a drop at the cursor would reach.
        const CPoint to = c.where == nearBottom ? CPoint(tools.CenterPoint().x, tools.bottom - 35)
                                                : CPoint(tools.left + 35, tools.CenterPoint().y);
        const CPoint from = realinput::PointOnCaption(layout.log.GetSafeHwnd());
        const CPoint middle((from.x + to.x) / 2, (from.y + to.y) / 2);
        Play({{InputStep::move, from}, {InputStep::press, from}, {InputStep::move, from + CSize(10, -10)},
              {InputStep::move, middle}, {InputStep::move, to}, {InputStep::rest, to}, {InputStep::release, to}});
        if (!c.bShares)
        {
            EXPECT_TRUE(layout.log.IsFloating()) << c.name;
            EXPECT_NE(pFrame, layout.log.GetMiniFrame()) << c.name;
            EXPECT_EQ(2u, pFrame->GetPanes().size()) << c.name;
            continue;
        }
        ASSERT_EQ(pFrame, layout.log.GetMiniFrame()) << c.name;
        EXPECT_FALSE(layout.log.IsDocked()) << c.name;
        EXPECT_EQ(3u, pFrame->GetPanes().size()) << c.name;
        const CRect log = WindowRect(layout.log);
        if (c.where == nearBottom)
            EXPECT_LE(WindowRect(layout.tools).bottom, log.top) << c.name;
        else
            EXPECT_LE(log.right, WindowRect(layout.tools).left) << c.name;
        EXPECT_LE(log.right, WindowRect(layout.find).left) << c.name << ": Find stays at the right";
        ExpectTiled(*pFrame);
    }
}
} // namespace

namespace
{
// Splits keep their shares in whole percent, a slider's thickness aside.
const int kShareSlack = 20;

// The part of two panes' extent along a split (heights when stacked) that
// the first holds, in thousandths.
int ShareOf(const CWnd& first, const CWnd& second, BOOL bStacked)
{
    const CRect a = WindowRect(first);
    const CRect b = WindowRect(second);
    const int nFirst = bStacked ? a.Height() : a.Width();
    const int nSecond = bStacked ? b.Height() : b.Width();
    return nFirst * 1000 / (nFirst + nSecond);
}

// The slider between Tools and Find moves so that Tools holds about 70% of
// their height, and the one between Tools and Log so that Tools holds about
// 30% of their width.
void MakeUnevenSplits(CVrxPMultiMiniFrameWnd& frame, Layout& layout)
{
    for (CVrxPSlider* pSlider : frame.GetContainerManager().GetSliders())
    {
        const CRect slider = WindowRect(*pSlider);
        if (pSlider->IsAlignedHorizontally())
        {
            const CRect tools = WindowRect(layout.tools);
            const CRect find = WindowRect(layout.find);
            pSlider->MoveSlider(CSize(0, tools.top + (find.bottom - tools.top) * 7 / 10 - slider.top));
        }
        else
        {
            const CRect tools = WindowRect(layout.tools);
            const CRect log = WindowRect(layout.log);
            pSlider->MoveSlider(CSize(tools.left + (log.right - tools.left) * 3 / 10 - slider.left, 0));
        }
    }
}
} // namespace

// A frame docked as a whole at a frame side keeps the shares its splits
// had, and the frame waits for its panes, hidden. A hidden pane stays in the floating frame, which
// hides and keeps the pane's place there: shown, it floats where the group
// floated.
TEST_F(MultiMiniFrameTest, AGroupDockedAsAWholeKeepsItsSharesAndLeavesItsHiddenPanesFloating)
{
    for (BOOL bHideLog : {FALSE, TRUE})
    {
        const std::string what = bHideLog ? "Log hidden" : "Log shown";
        Layout layout;
        ASSERT_TRUE(layout.Open());
        CVrxPMultiMiniFrameWnd* pFrame = layout.FloatThree();
        ASSERT_NE(nullptr, pFrame);
        MakeUnevenSplits(*pFrame, layout);
        const int nToolsOverFind = ShareOf(layout.tools, layout.find, TRUE);
        const int nToolsBesideLog = ShareOf(layout.tools, layout.log, FALSE);
        ASSERT_GT(nToolsOverFind, 600);
        ASSERT_LT(nToolsBesideLog, 400);
        if (bHideLog)
            layout.log.ShowPane(FALSE);
        const HWND hFrame = pFrame->GetSafeHwnd();
        const CRect floating = WindowRect(*pFrame);
        PutCursorAtFrameSide(layout.frame.GetBarManager(), layout.frame, CBRS_ALIGN_RIGHT);

        ASSERT_EQ(0, pFrame->DockHostedBarNow(1, nullptr, 0)) << what;

        for (CVrxPDockingControlBar* pPane : {&layout.tools, &layout.find})
        {
            EXPECT_TRUE(pPane->IsDocked()) << what;
            EXPECT_EQ(nullptr, pPane->GetMiniFrame()) << what;
            EXPECT_EQ(DWORD(CBRS_ALIGN_RIGHT), pPane->GetDockSide()) << what;
        }
        EXPECT_NEAR(nToolsOverFind, ShareOf(layout.tools, layout.find, TRUE), kShareSlack) << what;
        EXPECT_LE(WindowRect(layout.tools).bottom, WindowRect(layout.find).top) << what;
        if (!bHideLog)
        {
            ExpectWaitingHidden(layout.frame, hFrame, what);
            EXPECT_EQ(DWORD(CBRS_ALIGN_RIGHT), layout.log.GetDockSide());
            EXPECT_NEAR(nToolsBesideLog, ShareOf(layout.tools, layout.log, FALSE), kShareSlack);
            EXPECT_LE(WindowRect(layout.tools).right, WindowRect(layout.log).left);
            continue;
        }
        ASSERT_TRUE(::IsWindow(hFrame)) << "the frame keeps the hidden pane";
        EXPECT_FALSE(pFrame->IsWindowVisible());
        EXPECT_EQ(pFrame, layout.log.GetMiniFrame());
        EXPECT_FALSE(layout.log.IsDocked());
        layout.log.ShowPane(TRUE);
        EXPECT_TRUE(pFrame->IsWindowVisible());
        EXPECT_TRUE(layout.log.IsWindowVisible());
        EXPECT_EQ(floating.TopLeft(), WindowRect(*pFrame).TopLeft()) << "it floats where the group floated";
        ExpectTiled(*pFrame);
    }
}

// A group docked at the side where Tools lies: at the edge inside the
// frame's toolbars it goes outside Tools, at the free area's edge inside.
TEST_F(MultiMiniFrameTest, AGroupAtTheInnerEdgeDocksOutsideThePanesOfThatSide)
{
    for (const BOOL bInner : {TRUE, FALSE})
    {
        const std::string what = bInner ? "inner edge" : "free area's edge";
        Layout layout;
        ASSERT_TRUE(layout.Open());
        CVrxPMultiMiniFrameWnd* pFrame = new CVrxPMultiMiniFrameWnd;
        ASSERT_TRUE(pFrame->CreateWithPane(&layout.find, &layout.frame, CRect(300, 150, 600, 450))) << what;
        ASSERT_TRUE(pFrame->DockPaneBeside(&layout.log, &layout.find, CBRS_ALIGN_BOTTOM)) << what;
        const CVrxPFrameBarManager& manager = layout.frame.GetBarManager();
        if (bInner)
        {
            CRect inner = manager.GetInnerRect();
            layout.frame.ClientToScreen(&inner);
            ::SetCursorPos(inner.left - 3, inner.CenterPoint().y);
        }
        else
            PutCursorAtFrameSide(manager, layout.frame, CBRS_ALIGN_LEFT);

        ASSERT_EQ(0, pFrame->DockHostedBarNow(1, nullptr, 0)) << what;

        ASSERT_TRUE(layout.find.IsDocked()) << what;
        EXPECT_EQ(DWORD(CBRS_ALIGN_LEFT), layout.find.GetDockSide()) << what;
        const CRect client = ClientOnScreen(layout.frame);
        const CRect tools = WindowRect(layout.tools);
        const CRect find = WindowRect(layout.find);
        if (bInner)
        {
            EXPECT_EQ(client.left, find.left) << what;
            EXPECT_LT(find.right, tools.left) << what;
        }
        else
        {
            EXPECT_EQ(client.left, tools.left) << what;
            EXPECT_LT(tools.right, find.left) << what;
        }
    }
}

// A frame of several panes asked to dock beside a docked pane joins that
// pane's tree at the side the cursor names, as it lay; asked to join a
// pane's tabs, every pane becomes a tab of its group. Either way the frame
// waits for its panes, hidden.
TEST_F(MultiMiniFrameTest, AGroupDocksBesideADockedPaneOrIntoItsTabs)
{
    const struct
    {
        int nMode;
        DWORD dwSide;
    } cases[] = {{1, CBRS_ALIGN_BOTTOM}, {1, CBRS_ALIGN_RIGHT}, {2, 0}};
    for (const auto& c : cases)
    {
        const std::string what = "mode " + std::to_string(c.nMode) + " side " + std::to_string(c.dwSide);
        Layout layout;
        ASSERT_TRUE(layout.Open());
        CVrxPMultiMiniFrameWnd* pFrame = new CVrxPMultiMiniFrameWnd;
        ASSERT_TRUE(pFrame->CreateWithPane(&layout.find, &layout.frame, CRect(300, 150, 600, 450))) << what;
        ASSERT_TRUE(pFrame->DockPaneBeside(&layout.log, &layout.find, CBRS_ALIGN_BOTTOM)) << what;
        const HWND hFrame = pFrame->GetSafeHwnd();
        const CRect tools = WindowRect(layout.tools);
        // Inside Tools, next to the edge the group goes to.
        const CPoint cursor = c.dwSide == CBRS_ALIGN_BOTTOM ? CPoint(tools.CenterPoint().x, tools.bottom - 6)
                                                            : CPoint(tools.right - 6, tools.CenterPoint().y + 20);
        ::SetCursorPos(cursor.x, cursor.y);

        EXPECT_EQ(1, pFrame->DockHostedBarNow(0, &layout.tools, 0)) << "mode 0 is no request";
        ASSERT_EQ(0, pFrame->DockHostedBarNow(c.nMode, &layout.tools, 0)) << what;

        ExpectWaitingHidden(layout.frame, hFrame, what);
        if (c.nMode == 2)
        {
            CVrxPBaseTabbedBar* pGroup = layout.tools.GetTabbedBar();
            ASSERT_NE(nullptr, pGroup);
            EXPECT_EQ(3, pGroup->GetTabCount());
            EXPECT_EQ(pGroup, layout.find.GetTabbedBar());
            EXPECT_EQ(pGroup, layout.log.GetTabbedBar());
            continue;
        }
        CVrxPSlider* pSite = layout.tools.GetDefaultSlider();
        ASSERT_NE(nullptr, pSite) << what;
        for (CVrxPDockingControlBar* pPane : {&layout.find, &layout.log})
        {
            EXPECT_TRUE(pPane->IsDocked()) << what;
            EXPECT_EQ(pSite, pPane->GetDefaultSlider()) << what;
            EXPECT_EQ(DWORD(CBRS_ALIGN_LEFT), pPane->GetDockSide()) << what;
        }
        const CRect toolsAfter = WindowRect(layout.tools);
        const CRect find = WindowRect(layout.find);
        const CRect log = WindowRect(layout.log);
        EXPECT_LT(find.bottom, log.top) << "Log stays below Find, " << what;
        if (c.dwSide == CBRS_ALIGN_BOTTOM)
            EXPECT_LT(toolsAfter.bottom, find.top) << what;
        else
            EXPECT_LT(toolsAfter.right, find.left) << what;
    }
}

// A frame whose only pane is a tab group the user closed joins a docked
// pane's tabs with its tabs closed there too: they come with the group but
// do not show.
TEST_F(MultiMiniFrameTest, AClosedTabGroupJoiningAPanesTabsKeepsItsTabsClosed)
{
    Layout layout;
    ASSERT_TRUE(layout.Open());
    CVrxPMultiMiniFrameWnd* pFrame = new CVrxPMultiMiniFrameWnd;
    ASSERT_TRUE(pFrame->CreateWithPane(&layout.find, &layout.frame, CRect(300, 150, 600, 450)));
    ASSERT_TRUE(pFrame->DockPaneBeside(&layout.log, &layout.find, CBRS_ALIGN_BOTTOM));
    ASSERT_NE(nullptr, layout.log.JoinIntoTabs(&layout.find, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    CVrxPBaseTabbedBar* pClosed = layout.find.GetTabbedBar();
    ASSERT_NE(nullptr, pClosed);
    ASSERT_EQ(pClosed, layout.log.GetTabbedBar());
    pClosed->ShowPane(FALSE);
    const HWND hFrame = pFrame->GetSafeHwnd();

    ASSERT_EQ(0, pFrame->DockHostedBarNow(2, &layout.tools, 0));

    // The group that joined is gone; its tabs remember its place in the
    // frame, which waits for them.
    ExpectWaitingHidden(layout.frame, hFrame, "joined as tabs");
    CVrxPBaseTabbedBar* pGroup = layout.tools.GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);
    ASSERT_EQ(3, pGroup->GetTabCount());
    EXPECT_EQ(pGroup, layout.find.GetTabbedBar());
    EXPECT_EQ(pGroup, layout.log.GetTabbedBar());
    EXPECT_EQ(1, pGroup->GetVisibleTabCount()) << "only Tools shows";
    EXPECT_EQ(&layout.tools, pGroup->GetTabBar(pGroup->GetActiveTab()));
    EXPECT_TRUE(pGroup->IsWindowVisible());
}

// With real input: a frame of two panes dragged by its caption onto the body
// of another floating pane joins that pane's frame as it lay in its own,
// its split keeping its share; the frame that emptied goes. A hidden pane
// stays in the dragged frame, which hides where the drag began and shows
// there again with the pane.
TEST_F(MultiMiniFrameTest, AFrameDroppedOnAnotherFloatingFrameBecomesOneWithIt)
{
    for (BOOL bHideFind : {FALSE, TRUE})
    {
        Layout layout;
        ASSERT_TRUE(layout.Open());
        layout.frame.SetForegroundWindow();
        CVrxPMultiMiniFrameWnd* pDragged = new CVrxPMultiMiniFrameWnd;
        ASSERT_TRUE(pDragged->CreateWithPane(&layout.tools, &layout.frame, CRect(120, 120, 400, 420)));
        ASSERT_TRUE(pDragged->DockPaneBeside(&layout.find, &layout.tools, CBRS_ALIGN_BOTTOM));
        const std::vector<CVrxPSlider*>& sliders = pDragged->GetContainerManager().GetSliders();
        ASSERT_FALSE(sliders.empty());
        const CRect tools = WindowRect(layout.tools);
        const CRect find = WindowRect(layout.find);
        sliders.front()->MoveSlider(
            CSize(0, tools.top + (find.bottom - tools.top) * 7 / 10 - WindowRect(*sliders.front()).top));
        const int nToolsOverFind = ShareOf(layout.tools, layout.find, TRUE);
        ASSERT_GT(nToolsOverFind, 600);
        if (bHideFind)
            layout.find.ShowPane(FALSE);
        ASSERT_TRUE(layout.log.FloatPane(CRect(450, 140, 700, 380)));
        Idle(layout.frame);
        const HWND hDragged = pDragged->GetSafeHwnd();
        const CRect dragged = WindowRect(*pDragged);
        const CRect logBody = WindowRect(layout.log);
        const CPoint from = OnFrameCaption(*pDragged);
        const CPoint to(logBody.left + 12, logBody.CenterPoint().y);
        const CPoint middle((from.x + to.x) / 2, (from.y + to.y) / 2);
        Play({{InputStep::move, from}, {InputStep::press, from}, {InputStep::move, from + CSize(10, 10)},
              {InputStep::move, middle}, {InputStep::move, to}, {InputStep::move, to + CSize(1, 1)},
              {InputStep::rest, to}, {InputStep::release, to + CSize(1, 1)}});
        const std::string what = bHideFind ? "Find hidden" : "Find shown";
        CVrxPMultiMiniFrameWnd* pJoined = dynamic_cast<CVrxPMultiMiniFrameWnd*>(layout.log.GetMiniFrame());
        ASSERT_NE(nullptr, pJoined) << what;
        EXPECT_EQ(pJoined, layout.tools.GetMiniFrame()) << what;
        EXPECT_EQ(logBody, ClientOnScreen(*pJoined)) << "the joined frame stands where Log's stood, " << what;
        EXPECT_LE(WindowRect(layout.tools).right, WindowRect(layout.log).left) << what;
        ExpectTiled(*pJoined);
        if (!bHideFind)
        {
            EXPECT_FALSE(::IsWindow(hDragged));
            EXPECT_EQ(pJoined, layout.find.GetMiniFrame());
            EXPECT_EQ(3u, pJoined->GetPanes().size());
            EXPECT_EQ(1, layout.frame.GetBarManager().GetMiniFrames().GetCount());
            EXPECT_LE(WindowRect(layout.tools).bottom, WindowRect(layout.find).top);
            EXPECT_NEAR(nToolsOverFind, ShareOf(layout.tools, layout.find, TRUE), kShareSlack);
            continue;
        }
        ASSERT_TRUE(::IsWindow(hDragged)) << "the dragged frame keeps the hidden pane";
        EXPECT_FALSE(pDragged->IsWindowVisible());
        EXPECT_EQ(pDragged, layout.find.GetMiniFrame());
        EXPECT_EQ(2u, pJoined->GetPanes().size());
        layout.find.ShowPane(TRUE);
        EXPECT_TRUE(pDragged->IsWindowVisible());
        EXPECT_EQ(dragged.TopLeft(), WindowRect(*pDragged).TopLeft()) << "back where the drag began";
        ExpectTiled(*pDragged);
    }
}

// A floating frame taking the focus brings its owner frame up over another
// window, without activating it, and stays above it.
TEST_F(MultiMiniFrameTest, TheOwnerComesToTheTopWhenItsFloatingFrameTakesTheFocus)
{
    Layout layout;
    ASSERT_TRUE(layout.Open());
    CVrxPMultiMiniFrameWnd* pFrame = layout.FloatThreeInFront();
    ASSERT_NE(nullptr, pFrame);
    const HWND hCover = ::CreateWindowExA(0, "STATIC", "cover", WS_POPUP | WS_VISIBLE, 20, 20, 800, 600, NULL, NULL,
                                          ::GetModuleHandle(NULL), nullptr);
    ASSERT_TRUE(hCover != NULL);
    ::SetWindowPos(hCover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // Where a window stands from the top of the z-order down.
    const auto depth = [](HWND hWnd) {
        int nDepth = 0;
        for (HWND h = ::GetTopWindow(NULL); h != NULL && h != hWnd; h = ::GetWindow(h, GW_HWNDNEXT))
            nDepth++;
        return nDepth;
    };
    const HWND hOwner = layout.frame.GetSafeHwnd();
    windriver::pump_until([&] { return depth(hCover) < depth(hOwner); });
    ASSERT_LT(depth(hCover), depth(layout.frame.GetSafeHwnd())) << "the cover is over the owner";
    pFrame->SetFocus();
    windriver::pump_until(
        [&] { return depth(hOwner) < depth(hCover) && depth(pFrame->GetSafeHwnd()) < depth(hOwner); });
    EXPECT_LT(depth(layout.frame.GetSafeHwnd()), depth(hCover)) << "the owner came over the cover";
    EXPECT_LT(depth(pFrame->GetSafeHwnd()), depth(layout.frame.GetSafeHwnd())) << "the frame stays above its owner";
    ::DestroyWindow(hCover);
}

namespace
{
// Tools with Find below it in a multi-pane frame, Log floating alone.
CVrxPMultiMiniFrameWnd* FloatToolsAndFindBesideLog(Layout& layout)
{
    CVrxPMultiMiniFrameWnd* pFrame = new CVrxPMultiMiniFrameWnd;
    if (!pFrame->CreateWithPane(&layout.tools, &layout.frame, CRect(120, 120, 400, 420)))
        return nullptr;
    if (!pFrame->DockPaneBeside(&layout.find, &layout.tools, CBRS_ALIGN_BOTTOM) ||
        !layout.log.FloatPane(CRect(450, 140, 700, 380)))
        return nullptr;
    return pFrame;
}

// With real input: Log's frame dragged onto Find's own caption; what the
// drop made of Find, null when Find is in no tab group.
CVrxPBaseTabbedBar* DropLogOnFindsCaption(Layout& layout)
{
    Idle(layout.frame);
    const CRect findCaption = OwnCaption(layout.find);
    if (findCaption.Height() <= 0)
        return nullptr;
    const CPoint from = OnFrameCaption(*layout.log.GetMiniFrame());
    const CPoint to(findCaption.left + 40, findCaption.CenterPoint().y);
    const CPoint middle((from.x + to.x) / 2, (from.y + to.y) / 2);
    Play({{InputStep::move, from}, {InputStep::press, from}, {InputStep::move, from + CSize(10, 10)},
          {InputStep::move, middle}, {InputStep::move, to}, {InputStep::move, to + CSize(1, 0)},
          {InputStep::rest, to}, {InputStep::release, to + CSize(1, 0)}});
    return layout.find.GetTabbedBar();
}
} // namespace

// With real input: a floating pane dragged onto the own caption of a pane
// of a multi-pane frame joins that pane's tabs there, the tab group taking
// the pane's place in the frame.
TEST_F(MultiMiniFrameTest, APaneDroppedOnAPanesCaptionInAFrameJoinsItsTabs)
{
    Layout layout;
    ASSERT_TRUE(layout.Open());
    layout.frame.SetForegroundWindow();
    CVrxPMultiMiniFrameWnd* pFrame = FloatToolsAndFindBesideLog(layout);
    ASSERT_NE(nullptr, pFrame);
    Idle(layout.frame);
    const CRect findPlace = WindowRect(layout.find);
    const HWND hLogFrame = layout.log.GetMiniFrame()->GetSafeHwnd();
    CVrxPBaseTabbedBar* pGroup = DropLogOnFindsCaption(layout);
    ASSERT_NE(nullptr, pGroup);
    EXPECT_FALSE(::IsWindow(hLogFrame)) << "Log's own frame went";
    EXPECT_EQ(pGroup, layout.log.GetTabbedBar());
    EXPECT_EQ(2, pGroup->GetTabCount());
    EXPECT_EQ(pFrame, pGroup->GetMiniFrame()) << "the group floats in the frame";
    EXPECT_EQ(pFrame, pGroup->GetParent());
    const std::vector<CVrxPDockingControlBar*> panes = pFrame->GetPanes();
    EXPECT_EQ(2u, panes.size());
    EXPECT_NE(panes.end(), std::find(panes.begin(), panes.end(), pGroup));
    EXPECT_EQ(findPlace, WindowRect(*pGroup)) << "the group took Find's place";
    EXPECT_EQ(1, layout.frame.GetBarManager().GetMiniFrames().GetCount());
    ExpectTiled(*pFrame);
}

// A pane without an id of its own cannot be named in the stored layout: a
// frame of several leaves it out of its entry, and storing changes nothing
// of the live frame, which keeps the pane where it was.
TEST_F(MultiMiniFrameTest, AnUnnamedPaneIsLeftOutOfTheFramesEntryAndStaysInTheFrame)
{
    Layout layout;
    ASSERT_TRUE(layout.Open());
    CVrxPMultiMiniFrameWnd* pFrame = layout.FloatThree();
    ASSERT_NE(nullptr, pFrame);
    const CRect rectFind = WindowRect(layout.find);
    ::SetWindowLongPtr(layout.find.GetSafeHwnd(), GWLP_ID, -1);
    ASSERT_TRUE(layout.frame.GetBarManager().SaveState(profile, frameIndex));

    const std::vector<BYTE> stream = ReadStoredDockState(profile, frameIndex);
    CVrxPDockStateRecord record;
    ASSERT_TRUE(record.Read(stream.data(), stream.size(), TRUE));
    ASSERT_EQ(1u, record.miniFrames.size());
    ASSERT_NE(nullptr, record.miniFrames[0].manager);
    std::vector<int> listed;
    for (const CVrxPDockStateRecord::PaneEntry& entry : record.miniFrames[0].manager->panes)
        listed.push_back(entry.id);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ((std::vector<int>{layout.tools.GetDlgCtrlID(), layout.log.GetDlgCtrlID()}), listed);
    std::vector<int> placed;
    const std::function<void(const CVrxPDockStateRecord::ContainerRecord&)> collect =
        [&](const CVrxPDockStateRecord::ContainerRecord& node) {
            for (const int nId : {node.firstPaneId, node.secondPaneId})
                if (nId != 0)
                    placed.push_back(nId);
            for (const auto& pChild : {node.firstChild, node.secondChild})
                if (pChild)
                    collect(*pChild);
        };
    collect(record.miniFrames[0].manager->root);
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ((std::vector<int>{layout.tools.GetDlgCtrlID(), layout.log.GetDlgCtrlID()}), placed);

    const std::vector<CVrxPDockingControlBar*> panes = pFrame->GetPanes();
    EXPECT_EQ(3u, panes.size());
    EXPECT_NE(panes.end(), std::find(panes.begin(), panes.end(), &layout.find));
    EXPECT_EQ(pFrame, layout.find.GetMiniFrame());
    EXPECT_EQ(rectFind, WindowRect(layout.find));
    EXPECT_TRUE(layout.find.IsWindowVisible());
}

// A frame holding a tab group comes back from the stored layout with the
// group in the same place, holding the same tabs.
TEST_F(MultiMiniFrameTest, AFrameWithATabGroupComesBackFromTheStoredLayout)
{
    CRect rectFrame, rectGroup, rectTools;
    {
        Layout first;
        ASSERT_TRUE(first.Open());
        first.frame.SetForegroundWindow();
        CVrxPMultiMiniFrameWnd* pFrame = FloatToolsAndFindBesideLog(first);
        ASSERT_NE(nullptr, pFrame);
        CVrxPBaseTabbedBar* pGroup = DropLogOnFindsCaption(first);
        ASSERT_NE(nullptr, pGroup);
        ASSERT_EQ(pFrame, pGroup->GetMiniFrame());
        rectFrame = WindowRect(*pFrame);
        rectGroup = WindowRect(*pGroup);
        rectTools = WindowRect(first.tools);
        ASSERT_TRUE(first.frame.GetBarManager().SaveState(profile, frameIndex));
    }
    Layout second;
    ASSERT_TRUE(second.Open());
    CVrxPFrameBarManager& manager = second.frame.GetBarManager();
    ASSERT_TRUE(manager.LoadState(profile, frameIndex));
    manager.ApplyState();
    CVrxPMultiMiniFrameWnd* pFrame = dynamic_cast<CVrxPMultiMiniFrameWnd*>(second.tools.GetMiniFrame());
    ASSERT_NE(nullptr, pFrame);
    CVrxPBaseTabbedBar* pGroup = second.find.GetTabbedBar();
    ASSERT_NE(nullptr, pGroup) << "Find came back in a tab group";
    EXPECT_EQ(pGroup, second.log.GetTabbedBar());
    EXPECT_EQ(2, pGroup->GetTabCount());
    EXPECT_EQ(pFrame, pGroup->GetMiniFrame());
    EXPECT_EQ(pFrame, pGroup->GetParent());
    EXPECT_EQ(nullptr, second.find.GetMiniFrame()) << "a tab floats with its group, not by itself";
    EXPECT_EQ(2u, pFrame->GetPanes().size());
    EXPECT_EQ(rectFrame, WindowRect(*pFrame));
    EXPECT_EQ(rectGroup, WindowRect(*pGroup));
    EXPECT_EQ(rectTools, WindowRect(second.tools));
    EXPECT_EQ(1, manager.GetMiniFrames().GetCount());
    ExpectTiled(*pFrame);
}

namespace
{
std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}
} // namespace

// A tab double-clicked out of a tab group in a frame of several docks where
// it was docked, and the group of one left goes; a double click on its
// docked caption brings it back into tabs with the pane it left there, not
// into a frame of its own.
TEST_F(MultiMiniFrameTest, ATabDoubleClickedOutOfAGroupInAFrameComesBackIntoTabsWithItsPartner)
{
    Layout layout;
    ASSERT_TRUE(layout.Open());
    layout.frame.SetForegroundWindow();
    CVrxPMultiMiniFrameWnd* pFrame = FloatToolsAndFindBesideLog(layout);
    ASSERT_NE(nullptr, pFrame);
    CVrxPBaseTabbedBar* pGroup = DropLogOnFindsCaption(layout);
    ASSERT_NE(nullptr, pGroup);
    Idle(layout.frame);
    auto* pTabs = dynamic_cast<CVrxPBaseTabWnd*>(pGroup->GetTabWindow());
    ASSERT_NE(nullptr, pTabs);
    CRect rectTab;
    ASSERT_TRUE(pTabs->TabRectAt(pTabs->TabIndexFromHwnd(layout.log.GetSafeHwnd()), rectTab));
    pTabs->ClientToScreen(&rectTab);
    DoubleClick(rectTab.CenterPoint());
    ASSERT_TRUE(layout.log.IsDocked()) << "docked again";
    ASSERT_EQ(nullptr, layout.log.GetTabbedBar());
    ASSERT_NE(nullptr, layout.log.GetDockHistory().floatingEntry.GetTabbedContainer()) << "its group is remembered";
    ASSERT_EQ(pFrame, layout.find.GetMiniFrame()) << "Find stays in the frame";

    layout.frame.SetForegroundWindow();
    windriver::pump_until([&] { return ::GetForegroundWindow() == layout.frame.GetSafeHwnd(); });
    DoubleClick(realinput::PointOnCaption(layout.log.GetSafeHwnd()));
    CVrxPBaseTabbedBar* pBack = layout.log.GetTabbedBar();
    ASSERT_NE(nullptr, pBack) << "back in tabs";
    EXPECT_EQ(pBack, layout.find.GetTabbedBar()) << "with Find";
    EXPECT_EQ(2, pBack->GetTabCount());
    EXPECT_EQ(pFrame, pBack->GetMiniFrame());
    EXPECT_EQ(nullptr, layout.log.GetMiniFrame()) << "a tab floats with its group, not by itself";
    EXPECT_EQ(2u, pFrame->GetPanes().size());
    EXPECT_EQ(1, layout.frame.GetBarManager().GetMiniFrames().GetCount()) << "no frame of its own";
    ExpectTiled(*pFrame);
}

// A frame going with its owner lets its panes go before their windows go:
// a tab group the frame made is deleted with its window, and a pane
// destroyed after it (its sibling, telling the frame it went) must not find
// it listed.
TEST_F(MultiMiniFrameTest, AFrameGoingWithItsOwnerListsNoPaneWhileItsPanesGo)
{
    Layout layout;
    ASSERT_TRUE(layout.Open());
    CVrxPMultiMiniFrameWnd* pFrame = new CVrxPMultiMiniFrameWnd;
    ASSERT_TRUE(pFrame->CreateWithPane(&layout.tools, &layout.frame, CRect(200, 150, 560, 450)));
    ASSERT_TRUE(pFrame->DockPaneBeside(&layout.find, &layout.tools, CBRS_ALIGN_BOTTOM));
    ASSERT_TRUE(layout.log.FloatPane(CRect(600, 150, 800, 300)));
    CVrxPMultiMiniFrameWnd::JoinPlan plan;
    plan.pTarget = &layout.find;
    plan.bTabs = TRUE;
    ASSERT_TRUE(CVrxPMultiMiniFrameWnd::ApplyJoin(&layout.log, plan));
    CVrxPBaseTabbedBar* pGroup = layout.find.GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);
    ASSERT_EQ(pFrame, pGroup->GetMiniFrame());
    ASSERT_EQ(2u, pFrame->GetPanes().size());
    // How many panes the frame listed as each of them was destroyed, seen
    // before the pane's own procedure runs; only the count is read, since a
    // listed pane may be gone already.
    const HWND panes[] = {layout.tools.GetSafeHwnd(), pGroup->GetSafeHwnd(), layout.find.GetSafeHwnd(),
                          layout.log.GetSafeHwnd()};
    std::vector<std::string> seen;
    bool bAnyListed = false;
    {
        const windriver::SentMessageWatch watch([&](HWND hWnd, UINT nMessage) {
            const auto found = std::find(std::begin(panes), std::end(panes), hWnd);
            if (found == std::end(panes) || (nMessage != WM_DESTROY && nMessage != WM_NCDESTROY))
                return;
            const size_t nListed = pFrame->GetPanes().size();
            bAnyListed = bAnyListed || nListed != 0;
            seen.push_back(std::string(nMessage == WM_DESTROY ? "WM_DESTROY " : "WM_NCDESTROY ") +
                           std::to_string(found - std::begin(panes)) + ": " + std::to_string(nListed) + " listed");
        });
        layout.frame.DestroyWindow();
    }
    EXPECT_EQ(8u, seen.size()) << "each pane's window is destroyed once\n" << Lines(seen);
    EXPECT_FALSE(bAnyListed) << Lines(seen);
}
// A pane deleted while it floats in a frame of several leaves the frame's
// tree, whether its window went first or with it: the others take its room.
TEST_F(MultiMiniFrameTest, APaneDeletedInAFrameOfSeveralLeavesItsTree)
{
    for (const bool bWindowFirst : {false, true})
    {
        SCOPED_TRACE(bWindowFirst ? "window destroyed first" : "deleted with its window");
        Layout layout;
        ASSERT_TRUE(layout.Open());
        auto* pPane = new CVrxPDockingControlBar;
        ASSERT_TRUE(CreateDockedPane(layout.frame, {pPane, "Watch", toolsId + 3, CBRS_ALIGN_RIGHT, CSize(140, 140)},
                                     CBRS_ALIGN_ANY));
        CVrxPMultiMiniFrameWnd* pFrame = new CVrxPMultiMiniFrameWnd;
        ASSERT_TRUE(pFrame->CreateWithPane(&layout.tools, &layout.frame, CRect(200, 150, 560, 450)));
        ASSERT_TRUE(pFrame->DockPaneBeside(pPane, &layout.tools, CBRS_ALIGN_BOTTOM));
        ASSERT_EQ(2u, pFrame->GetPanes().size());
        if (bWindowFirst)
            pPane->DestroyWindow();
        delete pPane;
        const std::vector<CVrxPDockingControlBar*> panes = pFrame->GetPanes();
        EXPECT_EQ(std::vector<CVrxPDockingControlBar*>{&layout.tools}, panes);
        EXPECT_EQ(ClientOnScreen(*pFrame), WindowRect(layout.tools)) << "Tools took the whole frame";
    }
}
