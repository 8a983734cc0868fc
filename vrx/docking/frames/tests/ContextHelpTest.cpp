// The frames' context help: the flag is set and the toolbars' mouse hook
// installed while the framework's help mode runs, and both are gone once it
// has ended. No help viewer runs: the frame notes what it would show.

#include "docking/frames/CVrxPFrameWnd.h"
#include "docking/tests/DockingTestBars.h"
#include "frames/FrameIds.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
const UINT probeMessage = WM_APP + 11;

class HelpProbeFrame : public DockingTestFrame
{
public:
    void WinHelp(DWORD_PTR dwData, UINT) override { shownContexts.push_back(dwData); }

    struct Seen
    {
        BOOL probed = FALSE;
        BOOL flag = FALSE;
        BOOL helpMode = FALSE;
        BOOL hook = FALSE;
    } seen;
    std::vector<DWORD_PTR> shownContexts;

protected:
    // Runs inside help mode; Escape ends it.
    afx_msg LRESULT OnProbe(WPARAM, LPARAM)
    {
        seen.probed = TRUE;
        seen.flag = IsContextHelpRunning();
        seen.helpMode = m_bHelpMode;
        seen.hook = CVrxPToolBar::IsHotTrackHookInstalled();
        PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HelpProbeFrame, DockingTestFrame)
    ON_MESSAGE(probeMessage, OnProbe)
END_MESSAGE_MAP()

class ContextHelpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(400, 300));
        ASSERT_FALSE(CVrxPToolBar::IsHotTrackHookInstalled());
    }
    void TearDown() override
    {
        CVrxPToolBar::SetHotTrackHook(FALSE);
        frame.DestroyWindow();
    }

    HelpProbeFrame frame;
};

TEST_F(ContextHelpTest, TheToolbarsHotTrackOnlyWhileHelpModeRuns)
{
    frame.PostMessage(probeMessage);
    frame.SendMessage(WM_COMMAND, ID_CONTEXT_HELP);
    ASSERT_TRUE(frame.seen.probed) << "help mode ran its message loop";
    EXPECT_TRUE(frame.seen.flag);
    EXPECT_TRUE(frame.seen.helpMode);
    EXPECT_TRUE(frame.seen.hook);

    EXPECT_FALSE(frame.IsContextHelpRunning());
    EXPECT_FALSE(frame.m_bHelpMode);
    EXPECT_FALSE(CVrxPToolBar::IsHotTrackHookInstalled());
    EXPECT_TRUE(frame.shownContexts.empty()) << "Escape shows no help";
}

// A frame that may not enter help mode never hooks the toolbars and does
// not keep the flag.
TEST_F(ContextHelpTest, AFrameThatCannotEnterHelpModeLeavesNoHook)
{
    frame.EnableWindow(FALSE);
    frame.SendMessage(WM_COMMAND, ID_CONTEXT_HELP);
    EXPECT_FALSE(frame.IsContextHelpRunning());
    EXPECT_FALSE(frame.m_bHelpMode);
    EXPECT_FALSE(CVrxPToolBar::IsHotTrackHookInstalled());
}

// A click on a toolbar in help mode shows the help of the button under it;
// between buttons the bar answers no context (-1).
TEST_F(ContextHelpTest, AClickOnAToolbarShowsTheHelpOfWhatLiesUnderIt)
{
    CVrxPToolBar bar;
    ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE822));
    bar.InsertButtonCopy(CVrxPToolbarButton(0x8120, -1, "Open"));
    bar.InsertSeparatorAt();
    bar.InsertButtonCopy(CVrxPToolbarButton(0x8121, -1, "Save"));
    bar.AllowDocking(CBRS_ALIGN_ANY);
    frame.PlaceBarDocked(&bar);
    ASSERT_NE(nullptr, bar.GetDockSite());
    frame.UpdateWindow();
    const struct
    {
        const char* what;
        CPoint point;
        DWORD_PTR context;
    } cases[] = {
        {"button", bar.ButtonAt(2)->rect.CenterPoint(), 0x10000 + 0x8121},
        {"separator", bar.ButtonAt(1)->rect.CenterPoint(), static_cast<DWORD_PTR>(-1)},
    };
    for (const auto& c : cases)
    {
        frame.shownContexts.clear();
        bar.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.point.x, c.point.y));
        frame.SendMessage(WM_COMMAND, ID_CONTEXT_HELP);
        EXPECT_EQ(std::vector<DWORD_PTR>{c.context}, frame.shownContexts) << c.what;
    }
    bar.DestroyWindow();
}

// The single-document frame maps no command to its context help; run
// directly, it behaves as the MDI frame's command. A thread timer probes
// from inside help mode, as the frame has no probe message of its own.
class SdiHelpFrame : public CVrxPFrameWnd
{
protected:
    void PostNcDestroy() override {}
};

SdiHelpFrame* probedFrame = nullptr;
int probeRuns = 0;
BOOL flagSeen = FALSE;
BOOL hookSeen = FALSE;

void CALLBACK ProbeSdiHelp(HWND, UINT, UINT_PTR timer, DWORD)
{
    ::KillTimer(NULL, timer);
    ++probeRuns;
    flagSeen = probedFrame->IsContextHelpRunning() && probedFrame->m_bHelpMode;
    hookSeen = CVrxPToolBar::IsHotTrackHookInstalled();
    probedFrame->PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
}

TEST(SdiContextHelpTest, TheToolbarsHotTrackOnlyWhileHelpModeRuns)
{
    SdiHelpFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "sdi help", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 440, 340)));
    probedFrame = &frame;
    probeRuns = 0;

    ::SetTimer(NULL, 0, 10, ProbeSdiHelp);
    frame.RunContextHelp();
    EXPECT_EQ(1, probeRuns) << "help mode ran its message loop";
    EXPECT_TRUE(flagSeen);
    EXPECT_TRUE(hookSeen);
    EXPECT_FALSE(frame.IsContextHelpRunning());
    EXPECT_FALSE(frame.m_bHelpMode);
    EXPECT_FALSE(CVrxPToolBar::IsHotTrackHookInstalled());

    probedFrame = nullptr;
    frame.DestroyWindow();
}
} // namespace
