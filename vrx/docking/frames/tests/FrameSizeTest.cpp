// What a WM_SIZE leaves in a library frame, single-document and MDI alike:
// whether it is minimised or was last maximised, no layout while it is
// minimised, and its floating frames hidden meanwhile.

#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/frames/CVrxPFrameWnd.h"
#include "docking/tests/DockingTestBars.h"
#include "frames/FrameIds.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace
{
// The fixture holds the frame as a member, so the object must outlive its window; an MFC frame's
// own PostNcDestroy would delete it.
template <class Frame>
class StayingFrame : public Frame
{
protected:
    void PostNcDestroy() override {}
};

template <class Frame>
class FrameSizeTest : public ::testing::Test
{
protected:
    static constexpr BOOL isMdi = std::is_same<Frame, CVrxPMDIFrameWnd>::value;

    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "size", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(30, 30, 530, 430)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        // An MDI frame brings its client window with it. The single-document one needs a child
        // with the id AFX_IDW_PANE_FIRST, which MFC's layout stretches over the space the bars
        // leave.
        if (!isMdi)
        {
            ASSERT_TRUE(view.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &frame,
                                    AFX_IDW_PANE_FIRST));
        }
        ASSERT_TRUE(bar.CreateIn(&frame, 101));
        frame.GetBarManager().DockControlBar(&bar, 0, nullptr);
        frame.RecalcLayout();
        // The docked bar takes 26 pixels off the top, so the outer rectangle differs from the
        // client area and the floating test can tell when the bar has gone.
        ASSERT_EQ(26, Outer().top);
    }
    void TearDown() override
    {
        if (CVrxPMiniFrameWnd* pMiniFrame = bar.FindMiniFrameParent())
        {
            // Once the bar is back under the frame, its window goes with the frame's below and not
            // with the floating frame.
            bar.SetParent(&frame);
            pMiniFrame->ReleaseHostedBar();
        }
        frame.DestroyWindow();
    }

    CRect Outer() { return frame.GetBarManager().GetOuterRect(); }
    CRect Client()
    {
        CRect rect;
        frame.GetClientRect(&rect);
        return rect;
    }
    // The window that takes what the bars leave: the MDI client or the view.
    HWND Placed()
    {
        // The branch not taken is not instantiated, so a single-document frame needs no
        // m_hWndMDIClient member.
        if constexpr (isMdi)
            return frame.m_hWndMDIClient;
        else
            return view.GetSafeHwnd();
    }
    CRect PlacedRect() { return RectInClient(Placed(), frame); }

    StayingFrame<Frame> frame;
    CWnd view;
    ToolbarLikeBar bar;
};

using FrameKinds = ::testing::Types<CVrxPFrameWnd, CVrxPMDIFrameWnd>;
TYPED_TEST_SUITE(FrameSizeTest, FrameKinds);

TYPED_TEST(FrameSizeTest, RemembersWhetherItWasMaximisedOrMinimised)
{
    // The steps run in order on one frame. Restoring before minimising matters: Windows brings a
    // window minimised while maximised back maximised, and the last row expects a normal one.
    const struct
    {
        int show;
        BOOL wasMaximized;
        BOOL minimized;
    } steps[] = {{SW_MAXIMIZE, TRUE, FALSE},
                 {SW_RESTORE, FALSE, FALSE},
                 {SW_MINIMIZE, FALSE, TRUE},
                 {SW_RESTORE, FALSE, FALSE}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.show);
        this->frame.ShowWindow(step.show);
        EXPECT_EQ(step.wasMaximized, this->frame.WasMaximized());
        EXPECT_EQ(step.minimized, this->frame.IsMinimized());
        if (!this->frame.IsMinimized())
        {
            EXPECT_EQ(this->Client().BottomRight(), this->Outer().BottomRight()) << "laid out at the new size";
            EXPECT_EQ(this->Outer(), this->PlacedRect());
        }
    }
}

// The next size after a minimised one lays out again and brings the
// floating frames back.
TYPED_TEST(FrameSizeTest, NothingIsLaidOutWhileTheLastSizeWasMinimised)
{
    ASSERT_TRUE(this->bar.FloatBar(CRect(300, 300, 0, 0), CVrxPControlBar::dockByWindowMenu, TRUE));
    CVrxPMiniFrameWnd* pMiniFrame = this->bar.FindMiniFrameParent();
    ASSERT_NE(nullptr, pMiniFrame);
    ASSERT_TRUE(pMiniFrame->IsWindowVisible());
    const CRect rectClient = this->Client();

    // Only the message is sent and the window keeps its real size, so IsMinimized has to answer
    // from the last WM_SIZE.
    this->frame.SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
    ASSERT_TRUE(this->frame.IsMinimized());
    EXPECT_FALSE(pMiniFrame->IsWindowVisible());
    ::MoveWindow(this->Placed(), 0, 0, 10, 10, TRUE);
    // The 10 by 10 rectangle set just before is a marker: a layout would stretch the window over
    // the outer rectangle and wipe it out.
    this->frame.RecalcLayout();
    EXPECT_EQ(CRect(0, 0, 10, 10), this->PlacedRect());

    // The size sent is the client's real one. With no bar docked any more the outer rectangle must
    // equal it, with its top at 0 and not at 26.
    this->frame.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rectClient.Width(), rectClient.Height()));
    EXPECT_FALSE(this->frame.IsMinimized());
    EXPECT_TRUE(pMiniFrame->IsWindowVisible());
    EXPECT_EQ(rectClient, this->Outer()) << "the floating bar left the top";
    EXPECT_EQ(this->Outer(), this->PlacedRect());
}
} // namespace
