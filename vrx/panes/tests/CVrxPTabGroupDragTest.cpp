// A strip in the MDI client area tells the client area about a tab dragged
// off it, for moving documents between tab groups; real input.

#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/tests/OwnedFrame.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/VrxPMessages.h"
#include "panes/CVrxPTabWnd.h"
#include "tests/RealInput.h"
#include "tests/TabTestHost.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <windowsx.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
// A copy of the message's values, since the structure given to the hook is valid only during the
// call.
struct SeenMessage
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// The tab-group messages sent to the watched window, seen by a hook.
std::vector<SeenMessage> g_seen;
HWND g_hWatched = NULL;

// A WH_CALLWNDPROC hook sees messages passed by SendMessage before the window procedure gets them;
// posted messages do not come through it. It only records and cannot change or stop a message.
LRESULT CALLBACK WatchMessages(int nCode, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pMsg->hwnd == g_hWatched &&
        (pMsg->message == VrxM_ON_TABGROUPMOUSEMOVE || pMsg->message == VrxM_ON_CANCELTABMOVE ||
         pMsg->message == VrxM_ON_MOVETABCOMPLETE))
        g_seen.push_back({pMsg->message, pMsg->wParam, pMsg->lParam});
    // Passes the call on so that other hooks still run; the first argument is ignored by the
    // system.
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

// A frame with a tab strip as a child of its MDI client area, and a hook that records what the
// strip reports to that area. Tests play a drag and then look through g_seen.
class TabGroupDragTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(frame.Create(nullptr, "groups", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 440)));
        CVrxPMainClientAreaWnd& area = frame.GetClientArea();
        ASSERT_NE(static_cast<HWND>(NULL), area.GetSafeHwnd());
        ASSERT_TRUE(strip.Create(CVrxPTabWnd::TabStyleRectangular, CRect(0, 0, 400, 200), &area, 1,
                                 CVrxPBaseTabWnd::TabsAtTop));
        for (const char* label : {"One.txt", "Two.txt"})
        {
            pages.push_back(std::make_unique<CWnd>());
            // The page is already in the vector when its id is worked out, so the ids are 101 and
            // 102.
            ASSERT_TRUE(pages.back()->CreateEx(0, "STATIC", "", WS_CHILD | SS_WHITERECT, CRect(0, 0, 10, 10), &strip,
                                               100 + static_cast<UINT>(pages.size())));
            strip.AppendTab(pages.back().get(), label);
        }
        frame.SetForegroundWindow();
        windriver::pump_until_in_front(frame.GetSafeHwnd());
        // Recording starts only after the tabs exist and the frame is in front, so messages from
        // the setup are not counted.
        g_seen.clear();
        g_hWatched = area.GetSafeHwnd();
        // Limited to this thread, which owns the windows, so no separate DLL is needed for the
        // hook procedure.
        m_hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, WatchMessages, NULL, ::GetCurrentThreadId());
        ASSERT_NE(static_cast<HHOOK>(NULL), m_hHook);
    }
    // Recording ends before the pointer moves away. The frame is destroyed here, and its child
    // windows with it, while the strip and page objects are still alive.
    void TearDown() override
    {
        ::UnhookWindowsHookEx(m_hHook);
        g_hWatched = NULL;
        PlayInput({MoveTo(CPoint(5, 5))});
        frame.DestroyWindow();
    }

    CPoint OnTab(int nIndex)
    {
        CPoint point = strip.TabAt(nIndex)->rect.CenterPoint();
        strip.ClientToScreen(&point);
        return point;
    }
    // The comparison adds 1 for a match and 0 otherwise.
    int Count(UINT message) const
    {
        int nCount = 0;
        for (const SeenMessage& seen : g_seen)
            nCount += seen.message == message;
        return nCount;
    }

    OwnedFrame frame;
    CVrxPTabWnd strip;
    std::vector<std::unique_ptr<CWnd>> pages;
    HHOOK m_hHook = NULL;
};

TEST_F(TabGroupDragTest, ATabDraggedBelowTheStripTellsTheClientAreaWhereItWasDropped)
{
    ASSERT_TRUE(strip.IsInMdiClientArea());
    const CPoint start = OnTab(0);
    const CPoint end = start + CSize(10, 120);
    // The first move of one pixel each way is meant to stay within the drag distance; the move to
    // (5, 40) goes past it and starts the reports.
    PlayInput({MoveTo(start), PressAt(start), MoveTo(start + CSize(1, 1)), MoveTo(start + CSize(5, 40)),
               MoveTo(end), ReleaseAt(end), Wait()});
    EXPECT_GE(Count(VrxM_ON_TABGROUPMOUSEMOVE), 1);
    ASSERT_EQ(1, Count(VrxM_ON_MOVETABCOMPLETE));
    const SeenMessage& done = g_seen.back();
    EXPECT_EQ(VrxM_ON_MOVETABCOMPLETE, done.message);
    // The message carries the address of the strip object, not its window handle.
    EXPECT_EQ(reinterpret_cast<WPARAM>(&strip), done.wParam);
    CPoint dropped = end;
    strip.ScreenToClient(&dropped);
    // The drop point arrives packed in lParam, in the strip's client coordinates. The GET_X and
    // GET_Y macros keep the sign, so a point left of or above the strip would also compare
    // correctly.
    EXPECT_EQ(dropped.x, GET_X_LPARAM(done.lParam));
    EXPECT_EQ(dropped.y, GET_Y_LPARAM(done.lParam));
    for (const SeenMessage& seen : g_seen)
        if (seen.message == VrxM_ON_TABGROUPMOUSEMOVE)
        {
            // With a drag distance of 4, a report for the first move would differ by only 1 and 1
            // and fail here, while the next move passes by its 40 pixels down.
            CPoint moved(GET_X_LPARAM(seen.lParam), GET_Y_LPARAM(seen.lParam));
            CPoint pressed = start;
            strip.ScreenToClient(&pressed);
            EXPECT_TRUE(std::abs(moved.x - pressed.x) >= ::GetSystemMetrics(SM_CXDRAG) ||
                        std::abs(moved.y - pressed.y) >= ::GetSystemMetrics(SM_CXDRAG))
                << "moves within the drag distance stay with the strip";
        }
    // The drag must give up the mouse capture at the end, or the strip would go on taking mouse
    // input meant for other windows.
    EXPECT_NE(strip.m_hWnd, ::GetCapture());
}

TEST_F(TabGroupDragTest, AClickOrADragThatEndsOnTheStripMovesNoTabToAnotherGroup)
{
    PlayInput({MoveTo(OnTab(1)), PressAt(OnTab(1)), ReleaseAt(OnTab(1)), Wait()});
    EXPECT_EQ(1, strip.ActiveTabIndex());
    EXPECT_EQ(0, Count(VrxM_ON_TABGROUPMOUSEMOVE)) << "a click moves nothing";
    EXPECT_EQ(0, Count(VrxM_ON_MOVETABCOMPLETE));

    // Away from the click's place, so that the press is no double click.
    const CPoint start = OnTab(1) - CSize(12, 0);
    // From 12 pixels left of the tab's centre to 18 right of it, at the same height. This is far
    // enough to count as a drag and be reported, but the release is still on the row of tabs.
    const CPoint end = start + CSize(30, 0);
    PlayInput({MoveTo(start), PressAt(start), MoveTo(start + CSize(15, 0)), MoveTo(end), ReleaseAt(end), Wait()});
    EXPECT_GE(Count(VrxM_ON_TABGROUPMOUSEMOVE), 1);
    EXPECT_EQ(0, Count(VrxM_ON_MOVETABCOMPLETE)) << "released on the strip";
}

TEST_F(TabGroupDragTest, ACancelledTabDragIsReported)
{
    const CPoint start = OnTab(0);
    // The cancel is sent while the button is still down, between the last move and the release, so
    // the strip gets a release for a drag that is already over.
    PlayInput({MoveTo(start), PressAt(start), MoveTo(start + CSize(5, 40)),
               Observe([&] { strip.SendMessage(WM_CANCELMODE); }), ReleaseAt(start + CSize(5, 40)), Wait()});
    EXPECT_EQ(1, Count(VrxM_ON_CANCELTABMOVE));
    EXPECT_EQ(0, Count(VrxM_ON_MOVETABCOMPLETE)) << "the release after the cancel drops nothing";
}

TEST_F(TabGroupDragTest, OnlyTheActiveGroupShowsItsActiveTabInBold)
{
    // Ink measured before bold is turned on is the baseline. Bold text covers more pixels, so a
    // larger value means that the tab is drawn bold.
    const int nPlainInk = InkOfTab(strip, 0);
    ASSERT_GT(nPlainInk, 0);
    strip.UseBoldActiveTab(TRUE);
    EXPECT_EQ(nPlainInk, InkOfTab(strip, 0)) << "a group that is not the active one";
    // Both settings are needed: bold was already on and changed nothing until the group became the
    // active one.
    strip.ActiveTabGroup = TRUE;
    EXPECT_GT(InkOfTab(strip, 0), nPlainInk);
}

TEST(TabGroupPlacementTest, AStripOutsideTheClientAreaIsNoTabGroup)
{
    VrxPStartLibrary();
    CWnd host;
    // An ordinary top-level window of the system's dialog class, so the strip's parent is not an
    // MDI client area.
    ASSERT_TRUE(host.CreateEx(0, "#32770", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    CVrxPTabWnd strip;
    ASSERT_TRUE(strip.Create(CVrxPTabWnd::TabStyleRectangular, CRect(0, 0, 300, 200), &host, 1));
    EXPECT_FALSE(strip.IsInMdiClientArea());
    host.DestroyWindow();
}
} // namespace
