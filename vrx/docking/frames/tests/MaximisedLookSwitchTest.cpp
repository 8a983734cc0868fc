// A maximised top-level library frame through look switches that take its
// Windows border away (the 2007 look with the blue test style) and give it
// back (the base look): it stays maximised, is never minimised on the way,
// its client fills the work area under the caption each time, and it still
// restores to the place it had before it was maximised.

#include "docking/frames/CVrxPFrameWnd.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/CVrxPGlobals.h"
#include "themes/2007/CVrxPVisualManager2007.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "MessagePump.h"
#include "Style2007Fixture.h"

namespace
{
// Notes the kind of every WM_SIZE it gets.
template <class Frame>
class SizeWatchingFrame : public Frame
{
public:
    std::vector<WPARAM> sizeKinds;

protected:
    void PostNcDestroy() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Noted before the base class handles it, so the kinds stay in order of arrival even when
        // the handling causes another WM_SIZE.
        if (message == WM_SIZE)
            sizeKinds.push_back(wParam);
        return Frame::WindowProc(message, wParam, lParam);
    }
};

template <class Frame>
class MaximisedLookSwitchTest : public Style2007Test
{
protected:
    void SetUp() override
    {
        Style2007Test::SetUp();
        ASSERT_FALSE(VrxPGlobals().DwmCompositionActive());
        // Starting from the base look makes the first switch to the 2007 look a real change.
        CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager));
        ASSERT_TRUE(frame.Create(nullptr, "Maximised frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, normalRect));
        frame.ShowWindow(SW_MAXIMIZE);
        // Lets messages posted by the maximising be handled before the test looks at the frame.
        windriver::pump();
    }
    void TearDown() override
    {
        // The frame goes before the look is set back, so it isn't taken through one more switch
        // while the test is being cleared away.
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
        CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager));
        Style2007Test::TearDown();
    }

    CRect ScreenClient()
    {
        CRect rect;
        frame.GetClientRect(&rect);
        frame.ClientToScreen(&rect);
        return rect;
    }

    CRect WorkArea()
    {
        MONITORINFO monitor = {};
        // GetMonitorInfo fails unless cbSize is set, and the work area would then stay an empty
        // rectangle.
        monitor.cbSize = sizeof(monitor);
        ::GetMonitorInfo(::MonitorFromWindow(frame.GetSafeHwnd(), MONITOR_DEFAULTTONEAREST), &monitor);
        return CRect(monitor.rcWork);
    }

    // Used for creating the frame and again as the place it must restore to, so it has to be a
    // normal position and not the maximised one.
    const CRect normalRect = CRect(60, 60, 460, 360);
    SizeWatchingFrame<Frame> frame;
};

using FrameKinds = ::testing::Types<CVrxPFrameWnd, CVrxPMDIFrameWnd>;
TYPED_TEST_SUITE(MaximisedLookSwitchTest, FrameKinds);

TYPED_TEST(MaximisedLookSwitchTest, StaysMaximisedWithItsClientUnderTheCaptionOnTheWorkArea)
{
    ASSERT_TRUE(this->frame.GetStyle() & WS_MAXIMIZE);
    const CRect work = this->WorkArea();
    // Only the caption lies between the work area's top and the client. With a work area of (0, 0,
    // 1024, 740) and a caption of 19, say, the client must be (0, 19, 1024, 740), with no border
    // at the sides.
    const CRect underCaption(work.left, work.top + ::GetSystemMetrics(SM_CYCAPTION), work.right, work.bottom);
    ASSERT_EQ(underCaption, this->ScreenClient()) << "maximised in the base look";
    // Each look comes up twice, so a shift that adds up from switch to switch shows in the later
    // rows. The border is the style bit expected after the switch, and 0 also means that the look
    // draws the frame's non-client area.
    const struct
    {
        CRuntimeClass* look;
        const char* name;
        DWORD border;
    } switches[] = {
        {RUNTIME_CLASS(CVrxPVisualManager2007), "2007", 0},
        {RUNTIME_CLASS(CVrxPVisualManager), "base", WS_BORDER},
        {RUNTIME_CLASS(CVrxPVisualManager2007), "2007 again", 0},
        {RUNTIME_CLASS(CVrxPVisualManager), "base again", WS_BORDER},
    };
    for (const auto& s : switches)
    {
        // Cleared before the switch, so that only sizes caused by this switch are counted and not
        // those of the maximising in SetUp.
        this->frame.sizeKinds.clear();
        CVrxPVisualManager::SelectClass(s.look);
        windriver::pump();
        ASSERT_EQ(s.border == 0, CVrxPVisualManager::Instance()->OwnsFrameNonClient()) << s.name;
        EXPECT_EQ(s.border, this->frame.GetStyle() & WS_BORDER) << s.name;
        EXPECT_TRUE(this->frame.GetStyle() & WS_MAXIMIZE) << s.name;
        EXPECT_FALSE(this->frame.IsIconic()) << s.name;
        const auto& kinds = this->frame.sizeKinds;
        // The final state alone wouldn't show a frame that was minimised for a moment and
        // maximised again; the recorded kinds do.
        EXPECT_EQ(0, std::count(kinds.begin(), kinds.end(), static_cast<WPARAM>(SIZE_MINIMIZED))) << s.name;
        EXPECT_EQ(underCaption, this->ScreenClient()) << s.name;
    }
}

TYPED_TEST(MaximisedLookSwitchTest, RestoresToItsPlaceBeforeMaximisingAfterTheSwitches)
{
    for (CRuntimeClass* pLook : {RUNTIME_CLASS(CVrxPVisualManager2007), RUNTIME_CLASS(CVrxPVisualManager)})
    {
        CVrxPVisualManager::SelectClass(pLook);
        windriver::pump();
    }
    // The frame has been maximised since SetUp, so Windows takes the place from the normal
    // position it remembers. A switch that overwrote that position would send the frame somewhere
    // other than (60, 60, 460, 360).
    this->frame.ShowWindow(SW_RESTORE);
    windriver::pump();
    CRect rect;
    this->frame.GetWindowRect(&rect);
    EXPECT_EQ(this->normalRect, rect);
}
} // namespace
