// The docking utilities that work on windows: what a dragged window may
// join, moving bars to another parent, a frame laid out again, a window's
// small icon.

#include "docking/CVrxPDockingUtils.h"

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "docking/smart/CVrxPSmartDockingLayout.h"
#include "docking/tests/DockingTestBars.h"

#include <gtest/gtest.h>

namespace
{
// A pane that may refuse to be a tab.
class UntabbablePane : public CVrxPDockingControlBar
{
public:
    // The flag says that the pane refuses, so CanBeTabbed returns its opposite.
    explicit UntabbablePane(BOOL bRefuses) : m_bRefuses(bRefuses) {}
    BOOL CanBeTabbed() const override { return !m_bRefuses; }

private:
    BOOL m_bRefuses;
};

// The frame starts with no bars docked. Windows made by a test belong to locals that end before
// TearDown runs, which is why tests destroy such windows themselves before returning.
class DockingUtilsWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(frame.CreateWithClient(400, 300)); }
    void TearDown() override { frame.DestroyWindow(); }

    DockingTestFrame frame;
};

TEST_F(DockingUtilsWindowsTest, WhatADraggedWindowMayJoin)
{
    ToolbarLikeBar toolbar;
    ASSERT_TRUE(toolbar.CreateIn(&frame, 101));
    CVrxPDockingControlBar pane;
    ASSERT_TRUE(pane.Create("Pane", &frame, CSize(100, 100), TRUE, 102, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32,
                            15));
    frame.PlaceBarDocked(&pane);
    ASSERT_TRUE(pane.IsDocked());
    // A docked pane may join. A toolbar-like bar, the main frame and a null pointer may not, and
    // null is answered with FALSE.
    EXPECT_TRUE(CVrxPDockingUtils::CanJoinTabs(&pane));
    EXPECT_FALSE(CVrxPDockingUtils::CanJoinTabs(&toolbar));
    EXPECT_FALSE(CVrxPDockingUtils::CanJoinTabs(&frame));
    EXPECT_FALSE(CVrxPDockingUtils::CanJoinTabs(nullptr));
    ASSERT_TRUE(pane.FloatPane(CRect(100, 100, 300, 250)));
    ASSERT_NE(nullptr, pane.GetMiniFrame());
    EXPECT_TRUE(CVrxPDockingUtils::CanJoinTabs(pane.GetMiniFrame())) << "a floating frame joins by its pane";
    // The first pane can be tabbed in both rounds, so the answer for the shared floating frame
    // turns on the second pane alone.
    const struct
    {
        BOOL secondTabbable;
        BOOL joins;
    } frames[] = {{TRUE, TRUE}, {FALSE, FALSE}};
    for (const auto& c : frames)
    {
        SCOPED_TRACE(c.secondTabbable ? "both panes tabbable" : "one pane not tabbable");
        // The constructor takes the refusal, hence the negation of the table's flag.
        UntabbablePane second(!c.secondTabbable);
        ASSERT_TRUE(second.Create("Second", &frame, CSize(100, 100), TRUE, 103,
                                  WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32, 15));
        auto* pMulti = new CVrxPMultiMiniFrameWnd;
        ASSERT_TRUE(pMulti->CreateWithPane(&second, &frame, CRect(320, 100, 520, 300)));
        // In the first round the pane comes out of its own floating frame, in the second from its
        // docked place, where the end of the first round put it. Both times it lands below the
        // second pane.
        ASSERT_TRUE(pMulti->DockPaneBeside(&pane, &second, CBRS_ALIGN_BOTTOM));
        EXPECT_EQ(c.joins, CVrxPDockingUtils::CanJoinTabs(pMulti)) << "a frame of several panes joins as a whole";
        // The pane leaves the shared frame before the second pane's window is destroyed, so it
        // survives for the next round, which uses it and the id 103 again.
        pane.DockPane();
        second.DestroyWindow();
    }

    // Floating together is a matter of the bar's style: the same toolbar is refused until it has
    // styleFloatMulti. The main frame is no bar and is refused as well.
    EXPECT_FALSE(CVrxPDockingUtils::CanFloatMulti(&toolbar));
    toolbar.SetBarStyle(toolbar.GetBarStyle() | CVrxPBaseControlBar::styleFloatMulti);
    EXPECT_TRUE(CVrxPDockingUtils::CanFloatMulti(&toolbar));
    EXPECT_FALSE(CVrxPDockingUtils::CanFloatMulti(&frame));
    toolbar.DestroyWindow();
}

TEST_F(DockingUtilsWindowsTest, BarsMoveToAnotherParentOutOfSight)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 300, 200), &frame, 900));
    ToolbarLikeBar shown;
    ToolbarLikeBar hidden;
    ASSERT_TRUE(shown.CreateIn(&frame, 101));
    ASSERT_TRUE(hidden.CreateIn(&frame, 102));
    // Hidden before the first move, so the two bars differ only in visibility.
    hidden.ShowWindow(SW_HIDE);
    CObList bars;
    bars.AddTail(&shown);
    bars.AddTail(&hidden);

    CVrxPDockingUtils::ReparentBars(bars, &host, TRUE);
    EXPECT_EQ(&host, shown.GetParent());
    EXPECT_EQ(&frame, hidden.GetParent()) << "hidden bars stay with bVisibleOnly";
    // IsWindowVisible looks at the visible style of the window and its parents, not at clipping,
    // so it holds for a bar parked outside the host's client area.
    EXPECT_TRUE(shown.IsWindowVisible());
    CRect rect;
    shown.GetWindowRect(&rect);
    host.ScreenToClient(&rect);
    // The bar has the default 100 x 26, so at (-100, -26) its bottom right corner just touches the
    // host's origin and nothing of it shows.
    EXPECT_EQ(CPoint(-100, -26), rect.TopLeft()) << "parked its own size off the client area";

    // The list still holds both bars. The first is already a child of the host; the hidden one
    // moves now because visibility no longer counts.
    CVrxPDockingUtils::ReparentBars(bars, &host, FALSE);
    EXPECT_EQ(&host, hidden.GetParent());
    EXPECT_TRUE(hidden.IsWindowVisible()) << "shown again after the move";
    // Both bars are now children of the host, so they are destroyed before it.
    shown.DestroyWindow();
    hidden.DestroyWindow();
    host.DestroyWindow();
}

TEST_F(DockingUtilsWindowsTest, AForcedRecalcLaysEveryChildOutAgain)
{
    CountingStrip strip;
    ASSERT_TRUE(strip.CreateEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &frame, 901));
    // One ordinary layout settles the strip first, so that the count taken below is a steady base
    // for the comparisons.
    frame.RecalcLayout();
    CRect rectBefore;
    frame.GetWindowRect(&rectBefore);
    const int nLayouts = strip.layouts;
    CVrxPDockingUtils::ForceFrameRecalc(&frame.GetBarManager(), FALSE);
    EXPECT_EQ(nLayouts, strip.layouts) << "nothing without force";
    CVrxPDockingUtils::ForceFrameRecalc(&frame.GetBarManager(), TRUE);
    // Only a rise is required, as one forced recalculation may lay the children out more than
    // once.
    EXPECT_GT(strip.layouts, nLayouts);
    CRect rectAfter;
    frame.GetWindowRect(&rectAfter);
    EXPECT_EQ(rectBefore, rectAfter) << "the frame keeps its size";
    frame.ShowWindow(SW_HIDE);
    // Counted again after hiding, so that layouts caused by the forced call or by ShowWindow
    // itself do not blur the last check.
    const int nHiddenLayouts = strip.layouts;
    CVrxPDockingUtils::ForceFrameRecalc(&frame.GetBarManager(), TRUE);
    EXPECT_EQ(nHiddenLayouts, strip.layouts) << "nothing for a hidden frame";
    strip.DestroyWindow();
}

// A pane's caption widens its top band across its edge; while the guide
// shows, the marker under the cursor alone names the side, wherever the
// point is and whatever the sides allow: the side markers outside, the
// diamond's across.
TEST_F(DockingUtilsWindowsTest, ThePanesSidesOrTheGuidesMarker)
{
    CVrxPDockingControlBar pane;
    ASSERT_TRUE(pane.Create("Pane", &frame, CSize(150, 150), TRUE, 104, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32,
                            15));
    frame.PlaceBarDocked(&pane);
    ASSERT_TRUE(pane.IsDocked());
    CRect rectPane;
    pane.GetWindowRect(&rectPane);
    const int nCaption = pane.GetCaptionHeight();
    // The point below depends on the caption's height; with none it would not tell the widened
    // band from the plain one.
    ASSERT_GT(nCaption, 0);
    // The last row of the widened band. With a sensitivity of 15 and a caption of 20, say, it lies
    // 34 below the top: inside 15 + 20, but well past 15. Halfway across the pane, it is near
    // neither the left nor the right edge.
    const CPoint pointInCaption(rectPane.CenterPoint().x, rectPane.top + CVrxPDockingUtils::dockSensitivity +
                                                             nCaption - 1);
    DWORD side = 0;
    EXPECT_TRUE(CVrxPDockingUtils::HitTestDockSide(pointInCaption, &pane, CVrxPDockingUtils::dockSensitivity, nullptr,
                                                   FALSE, side, CBRS_ALIGN_ANY, nullptr));
    EXPECT_EQ(DWORD(CBRS_ALIGN_TOP), side);
    // The same point and the same bounds, but given as a rectangle without a pane: the band is
    // only the sensitivity deep, and the point misses it.
    EXPECT_FALSE(CVrxPDockingUtils::HitTestDockSide(pointInCaption, nullptr, CVrxPDockingUtils::dockSensitivity,
                                                    nullptr, FALSE, side, CBRS_ALIGN_ANY, &rectPane))
        << "a bare rectangle has no caption";

    CVrxPFrameBarManager& manager = frame.GetBarManager();
    CVrxPSmartDockingGuide* pGuide = manager.ShowSmartDockingGuide(&frame, CBRS_ALIGN_ANY);
    ASSERT_NE(nullptr, pGuide);
    // The inner rectangle is in client coordinates, while markers are placed and hit in screen
    // coordinates.
    CRect rectArea = manager.GetInnerRect();
    frame.ClientToScreen(&rectArea);
    const RECT marker = CVrxPSmartDockingLayout::PlaceSideMarker(CVrxPSmartDockingLayout::sideBottom, rectArea);
    // More than a check of the marker's place: the cases below pass only a point in the middle of
    // the pane, so the bottom side they expect rests on the marker found by this call.
    ASSERT_EQ(CVrxPSmartDockingLayout::sideBottom, pGuide->HitTestMarkers(CPoint(marker.left + 10, marker.top + 10)));
    const CPoint pointFar(rectPane.CenterPoint());
    // The bottom marker is one of the outer ones, so it answers when an outside place is asked for
    // and not for a place across the pane.
    const struct
    {
        BOOL outside;
        BOOL hit;
    } cases[] = {{TRUE, TRUE}, {FALSE, FALSE}};
    for (const auto& c : cases)
    {
        // Cleared for each round, so a miss has to leave 0 and cannot pass with the side of the
        // round before. The allowed sides are passed as 0 too, and the marker still wins.
        side = 0;
        EXPECT_EQ(c.hit, CVrxPDockingUtils::HitTestDockSide(pointFar, &pane, CVrxPDockingUtils::dockSensitivity,
                                                            nullptr, c.outside, side, 0, nullptr))
            << "outside " << c.outside;
        EXPECT_EQ(c.hit ? DWORD(CBRS_ALIGN_BOTTOM) : 0u, side) << "outside " << c.outside;
    }
    pGuide->Hide();
    // The pane's middle is about 75 pixels from its left and right edges and farther from top and
    // bottom, so with the guide hidden no side is near enough, although all are allowed.
    EXPECT_FALSE(CVrxPDockingUtils::HitTestDockSide(pointFar, &pane, CVrxPDockingUtils::dockSensitivity, nullptr,
                                                    TRUE, side, CBRS_ALIGN_ANY, nullptr))
        << "without the guide the geometry answers";
    pane.DestroyWindow();
}

TEST_F(DockingUtilsWindowsTest, ASmallIconFromTheWindowOrItsBigOneCopiedOnce)
{
    EXPECT_EQ(NULL, CVrxPDockingUtils::GetSmallWindowIcon(nullptr));
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, "STATIC", "", WS_CHILD, CRect(0, 0, 10, 10), &frame, 902));
    EXPECT_EQ(NULL, CVrxPDockingUtils::GetSmallWindowIcon(&plain)) << "no icon anywhere";

    // A shared system icon belongs to Windows and must not be destroyed, so the test never frees
    // this handle or the small one below.
    const HICON hBig = static_cast<HICON>(::LoadImage(NULL, IDI_APPLICATION, IMAGE_ICON, 32, 32, LR_SHARED));
    ASSERT_NE(nullptr, hBig);
    frame.SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(hBig));
    // With the small icon cleared, only the big one is left to make a small one from.
    frame.SendMessage(WM_SETICON, ICON_SMALL, 0);
    const HICON hCopy = CVrxPDockingUtils::GetSmallWindowIcon(&frame);
    ASSERT_NE(nullptr, hCopy);
    EXPECT_NE(hBig, hCopy);
    // GetIconInfo creates new bitmaps that the caller has to delete. A monochrome icon has no
    // colour bitmap, and its mask is then twice as high but equally wide, so only the width is
    // compared.
    ICONINFO info = {};
    ASSERT_TRUE(::GetIconInfo(hCopy, &info));
    BITMAP bitmap = {};
    ::GetObject(info.hbmColor != NULL ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    EXPECT_EQ(16, bitmap.bmWidth) << "a 16 x 16 copy";
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    // The same handle comes back, so asking repeatedly does not pile up icons.
    EXPECT_EQ(hCopy, CVrxPDockingUtils::GetSmallWindowIcon(&frame)) << "one copy a big icon, whatever the calls";

    const HICON hSmall = static_cast<HICON>(::LoadImage(NULL, IDI_APPLICATION, IMAGE_ICON, 16, 16, LR_SHARED));
    frame.SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hSmall));
    // The window's own small icon comes first and is returned as it is, even though a copy of the
    // big one was already made.
    EXPECT_EQ(hSmall, CVrxPDockingUtils::GetSmallWindowIcon(&frame)) << "the window's own small icon";
    plain.DestroyWindow();
}
} // namespace
