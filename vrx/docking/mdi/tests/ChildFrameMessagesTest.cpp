// The messages an MDI child answers as a frame of its own: Escape ends a
// drag of a tab group's tabs while the child has the keyboard, its floating
// frames show only while it is the active child, are updated with it and go
// with it, it erases nothing, and the resizes of its destruction by the
// client area lay nothing out.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/frames/CVrxPFullScreenState.h"
#include "docking/mdi/CVrxPMainClientAreaWnd.h"
#include "docking/tests/KorvoLikeMdi.h"
#include "docking/tests/RealInput.h"
#include "docking/tests/SentMessageCounter.h"
#include "docking/tests/TabLabels.h"
#include "toolbars/tests/TestMdiFrame.h"
#include "frames/FrameIds.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
const UINT kPaneId = 0x9100;

class ChildFrameMessagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "child messages", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 470)));
        frame.SetMDITabsOptions(TRUE, TRUE, 1, TRUE, 5, FALSE);
    }
    void TearDown() override
    {
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }
    // The strip of the first tab group.
    CVrxPTabWnd& Tabs() { return *frame.GetClientArea().TabGroups().front(); }
    std::vector<std::string> Labels()
    {
        return ::TabLabels(Tabs());
    }
    CPoint TabCentre(int nIndex)
    {
        CRect rectTab;
        Tabs().TabRectAt(nIndex, rectTab);
        Tabs().ClientToScreen(&rectTab);
        return rectTab.CenterPoint();
    }
    // The input goes out and the application's loop, with each window's
    // PreTranslateMessage, runs until the condition holds.
    static bool Input(realinput::InputStep::Kind kind, CPoint point, const std::function<bool()>& until)
    {
        realinput::SendStep({kind, point});
        return windriver::pump_until(until, 2000);
    }
    // The move goes out and the application's loop runs until the pointer
    // is there.
    static void MoveTo(CPoint point)
    {
        realinput::SendStep({realinput::InputStep::move, point});
        windriver::pump_until_pointer_at(point, 2000);
    }

    KorvoLikeFrame frame;
};

// The child has the keyboard while its tab is dragged: the key reaches the
// child, not the strip that holds the mouse. A child knows the strip that
// shows it in a tab group.
TEST_F(ChildFrameMessagesTest, EscapeEndsADragOfATabGroupsTabs)
{
    using realinput::InputStep;
    frame.GetClientArea().EnableTabGroups(TRUE, CVrxPMDITabOptions());
    const struct
    {
        const char* name;
        bool escape;
        std::vector<std::string> labels;
    } cases[] = {
        {"released", false, {"second", "first"}},
        {"Esc pressed", true, {"first", "second"}},
    };
    for (const auto& c : cases)
    {
        CVrxPMDIChildWnd* pFirst = frame.OpenChild("first");
        CVrxPMDIChildWnd* pSecond = frame.OpenChild("second");
        ASSERT_NE(nullptr, pFirst);
        ASSERT_NE(nullptr, pSecond);
        frame.SetForegroundWindow();
        frame.RecalcLayout();
        windriver::pump();
        ASSERT_EQ(1u, frame.GetClientArea().TabGroups().size()) << c.name;
        ASSERT_EQ(&Tabs(), pSecond->TabWindow()) << c.name;
        ASSERT_EQ((std::vector<std::string>{"first", "second"}), Labels()) << c.name;
        const CPoint from = TabCentre(1);
        const CPoint to = TabCentre(0);
        const HWND hTabs = Tabs().GetSafeHwnd();

        MoveTo(from);
        EXPECT_TRUE(Input(InputStep::press, from, [&] { return Tabs().IsReorderDragging() != FALSE; })) << c.name;
        EXPECT_EQ(pSecond->GetSafeHwnd(), ::GetFocus()) << c.name << ": the child has the keyboard";
        if (c.escape)
        {
            EXPECT_TRUE(Input(InputStep::escape, from, [&] { return !Tabs().IsReorderDragging(); }))
                << c.name << ": the drag ends with the button still down";
            EXPECT_NE(hTabs, ::GetCapture()) << c.name;
        }
        const CPoint middle((from.x + to.x) / 2, from.y);
        MoveTo(middle);
        MoveTo(to);
        realinput::SendStep({InputStep::release, to});
        windriver::pump_until_key(VK_LBUTTON, false, 2000);
        EXPECT_EQ(c.labels, Labels()) << c.name;

        pFirst->MDIDestroy();
        pSecond->MDIDestroy();
        windriver::pump();
    }
}

TEST_F(ChildFrameMessagesTest, AChildsFloatingFramesShowOnlyWhileItIsActiveAndGoWithIt)
{
    CVrxPMDIChildWnd* pFirst = frame.OpenChild("first");
    ASSERT_NE(nullptr, pFirst);
    ASSERT_TRUE(pFirst->AllowDockingSides(CBRS_ALIGN_ANY));
    CVrxPDockingControlBar pane;
    ASSERT_TRUE(pane.Create("Pane", pFirst, CSize(120, 120), TRUE, kPaneId, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                            32, 15));
    ASSERT_TRUE(pFirst->RegisterBar(&pane));
    ASSERT_TRUE(pane.FloatPane(CRect(100, 300, 300, 450)));
    CVrxPMiniFrameWnd* pMiniFrame = pane.GetMiniFrame();
    ASSERT_NE(nullptr, pMiniFrame);
    ASSERT_NE(nullptr, pFirst->GetBarManager().GetMiniFrames().Find(pMiniFrame)) << "the child's own floating frame";
    const HWND hMiniFrame = pMiniFrame->GetSafeHwnd();
    EXPECT_TRUE(::IsWindowVisible(hMiniFrame));

    CVrxPMDIChildWnd* pSecond = frame.OpenChild("second");
    ASSERT_NE(nullptr, pSecond);
    EXPECT_FALSE(::IsWindowVisible(hMiniFrame)) << "another child is active";
    pFirst->MDIActivate();
    windriver::pump();
    EXPECT_TRUE(::IsWindowVisible(hMiniFrame)) << "its child is active again";
    int nIdleUpdates = 0;
    {
        const SentMessageCounter counter(hMiniFrame, WM_IDLEUPDATECMDUI);
        pFirst->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        nIdleUpdates = counter.Count();
    }
    EXPECT_GE(nIdleUpdates, 1) << "its buttons are updated with the child's";

    pFirst->MDIDestroy();
    windriver::pump();
    EXPECT_FALSE(::IsWindow(hMiniFrame)) << "the floating frame goes with its child";
}

// A child of a full-screen frame may grow over the whole screen with its
// own frame, unless tabs place it.
TEST_F(ChildFrameMessagesTest, InFullScreenAChildWithoutTabsMayGrowToTheFullScreenRectangle)
{
    CVrxPMDIChildWnd* pChild = frame.OpenChild("full screen");
    ASSERT_NE(nullptr, pChild);
    CVrxPFullScreenState& state = frame.GetFrameHelper().fullScreen;
    ASSERT_TRUE(state.EnterFullScreen(&frame, "Full screen", 0xE8F0, 0x8301));
    const CSize fullScreen = CRect(state.fullScreenRect).Size();
    const struct
    {
        const char* name;
        std::function<void()> mode;
        bool fullScreenLimits;
    } cases[] = {
        {"MDI tabs", [&] { frame.SetMDITabsOptions(TRUE, TRUE, 1, TRUE, 5, FALSE); }, false},
        {"tab groups", [&] { frame.GetClientArea().EnableTabGroups(TRUE, CVrxPMDITabOptions()); }, false},
        {"no tabs",
         [&] {
             frame.GetClientArea().EnableTabGroups(FALSE, CVrxPMDITabOptions());
             frame.SetMDITabsOptions(FALSE, TRUE, 1, TRUE, 5, FALSE);
         },
         true},
    };
    for (const auto& c : cases)
    {
        c.mode();
        windriver::pump();
        MINMAXINFO info = {};
        pChild->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(c.fullScreenLimits, CSize(info.ptMaxSize) == fullScreen) << c.name;
        EXPECT_EQ(c.fullScreenLimits, CSize(info.ptMaxTrackSize) == fullScreen) << c.name;
    }
    state.LeaveFullScreen(&frame);
}

// The child's view paints all of it: erasing would only flash.
TEST_F(ChildFrameMessagesTest, AChildErasesNothing)
{
    CVrxPMDIChildWnd* pChild = frame.OpenChild("erase");
    ASSERT_NE(nullptr, pChild);
    const COLORREF before = RGB(255, 0, 255);
    HDC hScreen = ::GetDC(NULL);
    HDC hDC = ::CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, 40, 40);
    ::ReleaseDC(NULL, hScreen);
    HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
    const RECT rect = {0, 0, 40, 40};
    HBRUSH hBrush = ::CreateSolidBrush(before);
    ::FillRect(hDC, &rect, hBrush);
    ::DeleteObject(hBrush);

    EXPECT_NE(0, pChild->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(hDC))) << "erased, as far as Windows knows";
    EXPECT_EQ(before, ::GetPixel(hDC, 20, 20)) << "and nothing painted";

    ::SelectObject(hDC, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hDC);
}

// The client area marks the child closing before it destroys it.
TEST_F(ChildFrameMessagesTest, AClosingChildLaysNothingOutWhenResized)
{
    CVrxPMDIChildWnd* pChild = frame.OpenChild("closing");
    ASSERT_NE(nullptr, pChild);
    pChild->MDIRestore();
    windriver::pump();
    CWnd view;
    ASSERT_TRUE(view.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), pChild, AFX_IDW_PANE_FIRST));
    const struct
    {
        const char* name;
        BOOL closing;
        int width;
        bool laidOut;
    } cases[] = {
        {"open", FALSE, 300, true},
        {"closing", TRUE, 340, false},
    };
    for (const auto& c : cases)
    {
        pChild->SetClosing(c.closing);
        pChild->SetWindowPos(nullptr, 0, 0, c.width, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        CRect rectClient;
        pChild->GetClientRect(&rectClient);
        CRect rectView;
        view.GetWindowRect(&rectView);
        pChild->ScreenToClient(&rectView);
        EXPECT_EQ(c.laidOut, rectView == rectClient) << c.name;
    }
    pChild->SetClosing(FALSE);
}
} // namespace

namespace
{
class PlainMDIFrame : public CMDIFrameWnd
{
protected:
    void PostNcDestroy() override {}
};

// A library child in a framework MDI frame: no client area of the library
// places it, yet it remembers where it lay and the MDI client gives up its
// sunken edge, as in a library frame.
TEST(ChildInAPlainMDIFrameTest, LosingItsSystemMenuRemembersItsPlaceAndTakesTheClientEdge)
{
    PlainMDIFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "plain", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 470)));
    CVrxPMDIChildWnd* pChild =
        dynamic_cast<CVrxPMDIChildWnd*>(frame.CreateNewChild(RUNTIME_CLASS(CVrxPMDIChildWnd), 0));
    ASSERT_NE(nullptr, pChild);
    EXPECT_EQ(nullptr, pChild->GetLibraryMDIFrame());
    pChild->MDIRestore();
    pChild->SetWindowPos(nullptr, 30, 20, 240, 160, SWP_NOZORDER | SWP_NOACTIVATE);
    const HWND hClient = frame.m_hWndMDIClient;
    ::SetWindowLong(hClient, GWL_EXSTYLE, ::GetWindowLong(hClient, GWL_EXSTYLE) | WS_EX_CLIENTEDGE);

    pChild->ModifyStyle(WS_SYSMENU, 0);
    EXPECT_EQ(CRect(30, 20, 270, 180), pChild->NormalRect());
    EXPECT_EQ(0, ::GetWindowLong(hClient, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    frame.DestroyWindow();
}
} // namespace
