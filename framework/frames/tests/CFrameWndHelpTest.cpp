// Context help: the frame holds the mouse until a click picks a window,
// whose help context (or its parent's) is shown; Escape or a lost capture
// end it with no help. No help viewer runs: the frame notes what it would
// show.

#include "frames/CFrameWnd.h"
#include "windows/FrameworkMessages.h"

#include "FramesTestWindows.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
const UINT kProbe = WM_APP + 7;
const LRESULT kChildContext = 0x10123;

// A child that names its help context, as a bar's button does.
class ContextChild : public CWnd
{
protected:
    afx_msg LRESULT OnHelpHitTest(WPARAM, LPARAM) { return kChildContext; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ContextChild, CWnd)
    ON_MESSAGE(WM_HELPHITTEST, OnHelpHitTest)
END_MESSAGE_MAP()

class HelpFrame : public CFrameWnd
{
public:
    void WinHelp(DWORD_PTR dwData, UINT nCmd) override { shown.emplace_back(dwData, nCmd); }

    // What the frame would have shown.
    std::vector<std::pair<DWORD_PTR, UINT>> shown;
    // The probe saw help mode and the capture; then it posts next.
    BOOL helpModeSeen = FALSE;
    BOOL captureSeen = FALSE;
    MSG next = {};

protected:
    afx_msg LRESULT OnProbe(WPARAM, LPARAM)
    {
        helpModeSeen = m_bHelpMode;
        captureSeen = ::GetCapture() == m_hWnd;
        ::PostMessage(next.hwnd, next.message, next.wParam, next.lParam);
        return 0;
    }
    void PostNcDestroy() override {}
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HelpFrame, CFrameWnd)
    ON_MESSAGE(kProbe, OnProbe)
END_MESSAGE_MAP()

class FrameHelpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "help", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(30, 30, 430, 330)));
        ASSERT_TRUE(child.Create(nullptr, "child", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 60), &frame, 1));
        frame.UpdateWindow();
        windriver::pump();
    }
    void TearDown() override
    {
        windriver::pump();
        child.DestroyWindow();
        frame.DestroyWindow();
    }
    // Help mode runs; inside it the probe posts this message.
    void RunHelpModeThen(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        frame.next = MSG{hWnd, message, wParam, lParam, 0, {0, 0}};
        frame.PostMessage(kProbe);
        frame.OnContextHelp();
    }

    HelpFrame frame;
    ContextChild child;
};

TEST_F(FrameHelpTest, EscapeEndsHelpModeWithNoHelp)
{
    RunHelpModeThen(frame.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(frame.helpModeSeen);
    EXPECT_TRUE(frame.captureSeen);
    EXPECT_FALSE(frame.m_bHelpMode);
    EXPECT_NE(frame.m_hWnd, ::GetCapture());
    EXPECT_TRUE(frame.shown.empty());
}

// A click on the child shows its context; a click on the frame's own client
// area, which names none, shows nothing.
struct ClickCase
{
    BOOL onChild;
    DWORD_PTR context;
};

class FrameHelpClickTest : public FrameHelpTest, public ::testing::WithParamInterface<ClickCase>
{
};

TEST_P(FrameHelpClickTest, AClickShowsTheContextOfTheWindowUnderIt)
{
    const ClickCase& c = GetParam();
    HWND hTarget = c.onChild ? child.m_hWnd : frame.m_hWnd;
    const CPoint point = c.onChild ? CPoint(20, 20) : CPoint(300, 200);
    RunHelpModeThen(hTarget, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    EXPECT_TRUE(frame.helpModeSeen);
    EXPECT_FALSE(frame.m_bHelpMode);
    if (c.context == 0)
    {
        EXPECT_TRUE(frame.shown.empty());
        return;
    }
    ASSERT_EQ(1u, frame.shown.size());
    EXPECT_EQ(c.context, frame.shown[0].first);
    EXPECT_EQ(static_cast<UINT>(HELP_CONTEXT), frame.shown[0].second);
}

INSTANTIATE_TEST_SUITE_P(Targets, FrameHelpClickTest,
                         ::testing::Values(ClickCase{TRUE, static_cast<DWORD_PTR>(kChildContext)},
                                           ClickCase{FALSE, 0}));

TEST_F(FrameHelpTest, ADisabledFrameDoesNotEnterHelpMode)
{
    frame.EnableWindow(FALSE);
    RunHelpModeThen(frame.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(frame.m_bHelpMode);
    EXPECT_NE(frame.m_hWnd, ::GetCapture());
    windriver::pump();
    EXPECT_FALSE(frame.helpModeSeen) << "the probe ran outside help mode";
}

TEST_F(FrameHelpTest, CancelModeEndsHelpMode)
{
    RunHelpModeThen(frame.m_hWnd, WM_CANCELMODE, 0, 0);
    EXPECT_TRUE(frame.helpModeSeen);
    EXPECT_FALSE(frame.m_bHelpMode);
    EXPECT_TRUE(frame.shown.empty());
}
} // namespace
