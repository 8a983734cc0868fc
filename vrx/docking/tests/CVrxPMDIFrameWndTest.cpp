// The MDI frame's tear-down and the border space it gives: no layout while
// it goes, and the room the bars leave; its erase, which never reaches its
// bars and MDI client. (What a WM_SIZE leaves is in
// frames/tests/FrameSizeTest.cpp, for both frames.)

#include "docking/mdi/CVrxPMDIFrameWnd.h"

#include "docking/CVrxPFrameBarManager.h"
#include "docking/tests/DockingTestBars.h"

#include <gtest/gtest.h>

namespace
{
class MDIFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(400, 300));
        ASSERT_TRUE(bar.CreateIn(&frame, 101));
        frame.GetBarManager().DockControlBar(&bar, 0, nullptr);
        frame.RecalcLayout();
        ASSERT_EQ(CRect(0, 26, 400, 300), Outer());
    }
    void TearDown() override
    {
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    CRect Outer() { return frame.GetBarManager().GetOuterRect(); }
    CRect MdiClient() { return RectInClient(frame.m_hWndMDIClient, frame); }
    CRect Client()
    {
        CRect rect;
        frame.GetClientRect(&rect);
        return rect;
    }

    DockingTestFrame frame;
    ToolbarLikeBar bar;
};

// Notes, as it goes, whether its frame was still one of the library's and
// still had its MDI client in place.
class DestroyWitness : public CWnd
{
public:
    CVrxPMDIFrameWnd* frame = nullptr;
    BOOL destroyed = FALSE;
    BOOL frameListed = FALSE;
    BOOL clientAlive = FALSE;
    CRect clientRect;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_DESTROY)
        {
            destroyed = TRUE;
            frameListed = CVrxPFrameHelper::AllFrames().Find(frame) != nullptr;
            clientAlive = ::IsWindow(frame->m_hWndMDIClient);
            // A bar going away asks for a layout; the frame must not give one.
            frame->RecalcLayout();
            frame->ArrangeDockedBars(NULL);
            clientRect = RectInClient(frame->m_hWndMDIClient, *frame);
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST_F(MDIFrameTest, DestroyingTakesTheChildrenButTheMDIClientWhileTheFrameIsStillListed)
{
    DestroyWitness witness;
    witness.frame = &frame;
    ASSERT_TRUE(witness.Create("STATIC", "", WS_CHILD, CRect(0, 0, 5, 5), &frame, 0x102));
    ACCEL accel = {FVIRTKEY | FCONTROL, 'Q', 100};
    frame.m_hAccelTable = ::CreateAcceleratorTable(&accel, 1);
    ASSERT_NE(nullptr, frame.m_hAccelTable);
    ASSERT_NE(nullptr, CVrxPFrameHelper::AllFrames().Find(static_cast<CWnd*>(&frame)));
    // The children go from the top of the z-order down: the MDI client
    // before the witness, unless it is left to the frame's own clean-up.
    ::SetWindowPos(frame.m_hWndMDIClient, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    witness.SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Hidden without a layout: a layout now would move the MDI client up.
    bar.ShowWindow(SW_HIDE);
    const CRect rectClient = MdiClient();

    frame.DestroyWindow();
    EXPECT_TRUE(witness.destroyed);
    EXPECT_TRUE(witness.frameListed);
    EXPECT_TRUE(witness.clientAlive);
    EXPECT_EQ(rectClient, witness.clientRect);
    EXPECT_EQ(nullptr, frame.m_hAccelTable);
    EXPECT_EQ(nullptr, CVrxPFrameHelper::AllFrames().Find(static_cast<CWnd*>(&frame)));
}

// Unlike the single-document frame's, the room given is that of a fresh
// layout of the bars.
TEST_F(MDIFrameTest, NegotiatesTheBorderInTheRoomTheBarsLeaveOnceLaidOut)
{
    // Hidden with the layout put off.
    bar.SetBarShown(FALSE, TRUE, FALSE);
    ASSERT_EQ(CRect(0, 26, 400, 300), Outer());
    CRect rectRoom;
    EXPECT_TRUE(frame.NegotiateBorderSpace(CFrameWnd::borderGet, &rectRoom));
    EXPECT_EQ(Client(), rectRoom);
    EXPECT_EQ(Client(), Outer());

    CRect rectTooWide(0, 0, Client().Width() * 2, 0);
    EXPECT_TRUE(frame.NegotiateBorderSpace(CFrameWnd::borderRequest, &rectTooWide));
    EXPECT_TRUE(frame.NegotiateBorderSpace(7, &rectRoom));

    bar.SetBarShown(TRUE, FALSE, FALSE);
    ASSERT_EQ(CRect(0, 26, 400, 300), Outer());
    CRect rectBorder(4, 6, 8, 10);
    EXPECT_TRUE(frame.NegotiateBorderSpace(CFrameWnd::borderSet, &rectBorder));
    CRect rectExpected = Outer();
    rectExpected.DeflateRect(4, 6, 8, 10);
    EXPECT_EQ(rectExpected, MdiClient());
}
// Whether the frame's erase could paint at a point of its client area (none
// comes where its children cover it all): watched through its window
// procedure.
WNDPROC frameProc = nullptr;
POINT watchedPoints[2] = {};
BOOL erasedAt[2] = {};

LRESULT CALLBACK WatchingErase(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_ERASEBKGND)
        for (int i = 0; i < 2; i++)
            erasedAt[i] = ::PtVisible(reinterpret_cast<HDC>(wParam), watchedPoints[i].x, watchedPoints[i].y);
    return ::CallWindowProc(frameProc, hWnd, nMessage, wParam, lParam);
}

// A bar leaving its place leaves the room to the frame's next erase, and the
// layout moves the MDI client in before that: an erase that reached the
// client would paint the frame's background over the plug-in windows with
// nothing to paint them again.
TEST_F(MDIFrameTest, TheFramesEraseLeavesItsBarsAndMDIClientAlone)
{
    watchedPoints[0] = MdiClient().CenterPoint();
    CRect rectBar = RectInClient(bar.GetSafeHwnd(), frame);
    watchedPoints[1] = rectBar.CenterPoint();
    frameProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtr(frame.GetSafeHwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchingErase)));
    erasedAt[0] = erasedAt[1] = FALSE;
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN);
    frame.UpdateWindow();
    ::SetWindowLongPtr(frame.GetSafeHwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(frameProc));
    EXPECT_FALSE(erasedAt[0]) << "the erase reached the MDI client";
    EXPECT_FALSE(erasedAt[1]) << "the erase reached the bar";
}
} // namespace
