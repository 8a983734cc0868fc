// Where a bar's floating frame comes when the bar floats: torn off by the
// mouse, under the cursor even when the frame is narrower than the docked
// bar was, and dragged on by the frame itself; and with the bar's recent
// floating place as the frame's own.

#include "docking/CVrxPControlBar.h"
#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/RealInput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
using realinput::InputStep;
using realinput::Play;

class FloatBarPlacementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(500, 300));
        frame.SetForegroundWindow();
        ASSERT_TRUE(bar.CreateIn(&frame, 101));
        bar.SetDockingStyle(CVrxPFrameBarManager::moveAtOnceStyle);
        frame.GetBarManager().DockControlBar(&bar, CVrxPDockBar::idTop, nullptr);
        ASSERT_EQ(frame.GetBarManager().FindDockBar(CBRS_ALIGN_TOP, TRUE), bar.GetDockSite());
    }
    void TearDown() override { frame.DestroyWindow(); }

    DockingTestFrame frame;
    ToolbarLikeBar bar{300};
};

// Grabbed near its right end, a bar whose floating frame is far narrower
// than the docked bar tears off with the frame's middle under the cursor:
// the grab point lies beyond the frame.
TEST_F(FloatBarPlacementTest, ATearOffBeyondTheFramesWidthPutsTheFrameUnderTheCursor)
{
    CPoint grab(280, 10);
    bar.ClientToScreen(&grab);
    const CPoint to = grab + CSize(0, 120);
    Play({{InputStep::press, grab},
          {InputStep::hold, grab,
           [this]() {
               bar.length = 80;
               return true;
           }},
          {InputStep::move, grab + CSize(0, 60)},
          {InputStep::move, to},
          {InputStep::rest, to},
          {InputStep::release, to}});

    CVrxPMiniFrameWnd* pMiniFrame = bar.FindMiniFrameParent();
    ASSERT_NE(nullptr, pMiniFrame) << "the bar was torn off";
    CRect rectFrame;
    pMiniFrame->GetWindowRect(&rectFrame);
    EXPECT_TRUE(rectFrame.PtInRect(to)) << "the frame lies under the cursor";
    EXPECT_LE(std::abs(rectFrame.left + rectFrame.Width() / 2 - to.x), 1) << "with its middle there";
}

// Pulled off its dock by the mouse, the bar's floating frame takes the drag
// on at once: it follows the cursor and drops where the release leaves it.
TEST_F(FloatBarPlacementTest, APulledOffBarsFrameTakesTheDragOn)
{
    CPoint grab(20, 10);
    bar.ClientToScreen(&grab);
    const CPoint pull = grab + CSize(0, 80);
    const CPoint to = pull + CSize(60, 40);
    CVrxPMiniFrameWnd* pMiniFrame = nullptr;
    CRect pulled;
    Play({{InputStep::press, grab},
          {InputStep::move, grab + CSize(0, 40)},
          {InputStep::move, pull},
          {InputStep::hold, pull,
           [&]() {
               pMiniFrame = bar.FindMiniFrameParent();
               if (pMiniFrame == nullptr || !pMiniFrame->IsMoving())
                   return false;
               pMiniFrame->GetWindowRect(&pulled);
               return true;
           }},
          {InputStep::move, to},
          {InputStep::rest, to},
          {InputStep::release, to}});

    ASSERT_NE(nullptr, pMiniFrame) << "the bar was pulled off";
    ASSERT_FALSE(pulled.IsRectEmpty()) << "its frame was being dragged";
    EXPECT_TRUE(pulled.PtInRect(pull)) << "under the cursor";
    ASSERT_EQ(pMiniFrame, bar.FindMiniFrameParent()) << "the bar floats on in its frame";
    EXPECT_FALSE(pMiniFrame->IsMoving()) << "the release ended the drag";
    EXPECT_FALSE(bar.IsDragging());
    CRect dropped;
    pMiniFrame->GetWindowRect(&dropped);
    EXPECT_EQ(pulled + (to - pull), dropped) << "and dropped the frame where the cursor took it";
}

// Floated by the mouse, the frame lets the first move go by (the one its
// placing under the cursor brings), then follows the cursor's whole way.
TEST_F(FloatBarPlacementTest, AFrameFloatedByTheMouseLetsItsFirstMoveGoBy)
{
    CPoint cursor(160, 200);
    frame.ClientToScreen(&cursor);
    ::SetCursorPos(cursor.x, cursor.y);
    ASSERT_TRUE(bar.FloatBar(CRect(cursor, CSize(300, 26)), CVrxPControlBar::dockByMouse, TRUE));
    CVrxPMiniFrameWnd* pMiniFrame = bar.FindMiniFrameParent();
    ASSERT_NE(nullptr, pMiniFrame);
    ASSERT_TRUE(pMiniFrame->IsMoving());
    CRect floated;
    pMiniFrame->GetWindowRect(&floated);
    const auto sendMouse = [pMiniFrame](UINT nMessage, CPoint pointScreen) {
        ::SetCursorPos(pointScreen.x, pointScreen.y);
        pMiniFrame->ScreenToClient(&pointScreen);
        pMiniFrame->SendMessage(nMessage, nMessage == WM_LBUTTONUP ? 0 : MK_LBUTTON,
                                MAKELPARAM(pointScreen.x, pointScreen.y));
    };
    const auto frameRect = [pMiniFrame]() {
        CRect rect;
        pMiniFrame->GetWindowRect(&rect);
        return rect;
    };
    sendMouse(WM_MOUSEMOVE, cursor + CSize(20, 10));
    EXPECT_EQ(floated, frameRect()) << "the first move";
    sendMouse(WM_MOUSEMOVE, cursor + CSize(30, 15));
    EXPECT_EQ(floated + CSize(30, 15), frameRect()) << "the next move";
    sendMouse(WM_LBUTTONUP, cursor + CSize(30, 15));
    EXPECT_FALSE(pMiniFrame->IsMoving());
    EXPECT_EQ(floated + CSize(30, 15), frameRect()) << "the release";
}

// The floating frame takes the bar's recent floating place as its own
// recent place, where a cancelled drag of it goes back to.
TEST_F(FloatBarPlacementTest, TheFramesRecentPlaceIsTheBarsRecentFloatingPlace)
{
    CPoint corner(120, 150);
    frame.ClientToScreen(&corner);
    const CRect rectRecent(corner, CSize(80, 40));
    bar.GetDockHistory().recentFloatRect = rectRecent;
    ASSERT_TRUE(bar.FloatBar(CRect(corner + CSize(40, 20), CSize(300, 26)), CVrxPControlBar::dockAtRect, TRUE));
    CVrxPMiniFrameWnd* pMiniFrame = bar.FindMiniFrameParent();
    ASSERT_NE(nullptr, pMiniFrame);
    EXPECT_EQ(rectRecent, pMiniFrame->GetRecentRect());
}

// The pin of the bar's floating frame goes with the bar when it docks, and
// its next floating frame is pinned as that one was.
TEST_F(FloatBarPlacementTest, TheFramesPinGoesWithTheBarToItsNextFrame)
{
    CVrxPDockBar* pTop = frame.GetBarManager().FindDockBar(CBRS_ALIGN_TOP, TRUE);
    CPoint corner(120, 150);
    frame.ClientToScreen(&corner);
    const CRect rectFloat(corner, CSize(300, 26));
    for (const BOOL bPinned : {TRUE, FALSE})
    {
        SCOPED_TRACE(bPinned ? "pinned" : "not pinned");
        ASSERT_TRUE(bar.FloatBar(rectFloat, CVrxPControlBar::dockAtRect, TRUE));
        CVrxPMiniFrameWnd* pMiniFrame = bar.FindMiniFrameParent();
        ASSERT_NE(nullptr, pMiniFrame);
        pMiniFrame->SetPinned(bPinned);

        ASSERT_TRUE(bar.DockToTarget(pTop, nullptr, CVrxPControlBar::dockToRecentPlace));
        ASSERT_EQ(pTop, bar.GetDockSite());
        EXPECT_EQ(bPinned ? 1 : 0, bar.GetPinState());

        ASSERT_TRUE(bar.FloatBar(rectFloat, CVrxPControlBar::dockAtRect, TRUE));
        pMiniFrame = bar.FindMiniFrameParent();
        ASSERT_NE(nullptr, pMiniFrame);
        EXPECT_EQ(bPinned, pMiniFrame->IsPinned());
        ASSERT_TRUE(bar.DockToTarget(pTop, nullptr, CVrxPControlBar::dockToRecentPlace));
    }
}
// A floated bar that takes the focus when it floats has its frame take it,
// however it floats; one that does not leaves the focus where the user
// works.
class FocusKeepingBar : public ToolbarLikeBar
{
public:
    BOOL TakesFocusWhenFloated() const override { return FALSE; }
};

TEST_F(FloatBarPlacementTest, AFloatedBarTakesTheFocusOnlyWhenItSaysItDoes)
{
    FocusKeepingBar keeping;
    ASSERT_TRUE(keeping.CreateIn(&frame, 102));
    frame.GetBarManager().DockControlBar(&keeping, CVrxPDockBar::idTop, nullptr);
    CWnd edit;
    ASSERT_TRUE(edit.CreateEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 30),
                              CWnd::FromHandle(frame.m_hWndMDIClient), 0));
    const struct
    {
        int nMethod;
        const char* name;
    } methods[] = {
        {CVrxPControlBar::dockByWindowMenu, "from the window-position menu"},
        {CVrxPControlBar::dockToRecentPlace, "back to its recent floating place"},
        {CVrxPControlBar::dockAfterOutline, "at an outline"},
    };
    for (CVrxPControlBar* pBar : {static_cast<CVrxPControlBar*>(&bar), static_cast<CVrxPControlBar*>(&keeping)})
        for (const auto& m : methods)
        {
            const BOOL bTakes = pBar->TakesFocusWhenFloated();
            SCOPED_TRACE(std::string(m.name) + (bTakes ? ", takes the focus" : ", keeps it away"));
            edit.SetFocus();
            ASSERT_EQ(edit.GetSafeHwnd(), ::GetFocus());
            ASSERT_TRUE(pBar->FloatBar(CRect(200, 200, 300, 230), m.nMethod, TRUE));
            CVrxPMiniFrameWnd* pMiniFrame = pBar->FindMiniFrameParent();
            ASSERT_NE(nullptr, pMiniFrame);
            const HWND hFocus = ::GetFocus();
            EXPECT_EQ(bTakes, hFocus == pMiniFrame->GetSafeHwnd() || ::IsChild(pMiniFrame->GetSafeHwnd(), hFocus));
            EXPECT_EQ(!bTakes, hFocus == edit.GetSafeHwnd());
            frame.GetBarManager().DockControlBar(pBar, CVrxPDockBar::idTop, nullptr);
            ASSERT_EQ(nullptr, pBar->FindMiniFrameParent());
        }
    edit.DestroyWindow();
    keeping.DestroyWindow();
}
} // namespace
