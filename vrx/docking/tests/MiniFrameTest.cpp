// The floating frame of a pane or a bar: its own border, caption and caption
// buttons, its hit codes, and what the user does with it by real mouse
// input: moving it by the caption, Esc, docking it at a drop place, the
// double click, the close button and roll-up.

#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/FloatingBuildToolbar.h"
#include "docking/tests/RealInput.h"
#include "docking/tests/SentMessageCounter.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolBar.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Layout = CVrxPSmartDockingLayout;
using realinput::InputStep;
using realinput::Play;

// What the frame's drag showed while the cursor rested, read by a timer
// that runs while the drag goes on.
struct Seen
{
    CVrxPMiniFrameWnd* pMiniFrame = nullptr;
    CVrxPFrameBarManager* pManager = nullptr;
    BOOL bMoving = FALSE;
    BOOL bTabPreview = FALSE;
    BOOL bOutline = FALSE;
    // As the cursor rested at the drag's end.
    int nPendingMode = 0;
    BOOL bGuideShown = FALSE;
    int nMarker = Layout::none;
    // The frame and the drawn outline as the cursor rested.
    CRect frameRect;
    CRect outline;
};
Seen g_seen;

// The outline the tracker has on the screen: where the drop would dock, else
// the floating frame's; none while it draws nothing.
CRect DrawnOutline(const CVrxPDragTracker& tracker)
{
    if (!tracker.IsTracking())
        return CRect();
    return !tracker.GetDockedPreviewRect().IsRectEmpty() ? tracker.GetDockedPreviewRect() : tracker.GetDragRect();
}

void CALLBACK LookAtDrag(HWND, UINT, UINT_PTR, DWORD)
{
    CVrxPMiniFrameWnd* pMiniFrame = g_seen.pMiniFrame;
    if (pMiniFrame == nullptr || !::IsWindow(pMiniFrame->GetSafeHwnd()) || !pMiniFrame->IsMoving())
        return;
    g_seen.bMoving = TRUE;
    g_seen.bTabPreview |= pMiniFrame->GetDragTracker().GetPreviewTabIndex() != -1;
    g_seen.bOutline |= !DrawnOutline(pMiniFrame->GetDragTracker()).IsRectEmpty();
    g_seen.nPendingMode = pMiniFrame->pendingDockMode;
    pMiniFrame->GetWindowRect(&g_seen.frameRect);
    g_seen.outline = DrawnOutline(pMiniFrame->GetDragTracker());
    CVrxPSmartDockingGuide* pGuide = g_seen.pManager->GetSmartDockingGuide();
    if (pGuide != nullptr && pGuide->IsShown())
    {
        g_seen.bGuideShown = TRUE;
        if (pGuide->GetCurrentMarker() != Layout::none)
            g_seen.nMarker = pGuide->GetCurrentMarker();
    }
}

class MiniFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        frame.SetForegroundWindow();
        pBottom = AddPane(CBRS_ALIGN_BOTTOM, 120);
        pFloating = AddPane(CBRS_ALIGN_LEFT, 150);
        ASSERT_NE(nullptr, pFloating);
        ASSERT_TRUE(pFloating->FloatPane(FloatRect()));
        windriver::pump_until_painted(MiniFrame()->GetSafeHwnd());
        // Painted is not yet ready for a drag: a drag begun at once was seen
        // not to move the frame, and no state here shows the desktop is done.
        windriver::pump_for(windriver::kInputArrival);
        Idle();
        g_seen = Seen();
        g_seen.pMiniFrame = MiniFrame();
        g_seen.pManager = &frame.GetBarManager();
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        panes.clear();
        CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::defaultDockStyle);
    }

    CVrxPDockingControlBar* AddPane(DWORD dwSide, int nSize)
    {
        return AddDockedPane(frame, panes, "Floating", UINT(400 + panes.size()), dwSide, CSize(nSize, nSize));
    }
    // In the middle of the frame's view, clear of its edges.
    CRect FloatRect() const
    {
        CPoint point(200, 60);
        frame.ClientToScreen(&point);
        return CRect(point, CSize(220, 160));
    }
    CVrxPMiniFrameWnd* MiniFrame() const { return pFloating->GetMiniFrame(); }
    // What the application's idle time sends its visible frames.
    void Idle() const { MiniFrame()->SendMessage(WM_IDLEUPDATECMDUI, TRUE); }
    BOOL FrameLiesAboveItsOwner() const
    {
        for (HWND hWnd = ::GetWindow(frame.GetSafeHwnd(), GW_HWNDPREV); hWnd != NULL;
             hWnd = ::GetWindow(hWnd, GW_HWNDPREV))
            if (hWnd == MiniFrame()->GetSafeHwnd())
                return TRUE;
        return FALSE;
    }
    CRect FrameRect() const
    {
        CRect rect;
        MiniFrame()->GetWindowRect(&rect);
        return rect;
    }
    // A point of the floating frame's caption clear of its buttons.
    CPoint OnFrameCaption() const
    {
        CRect rect = MiniFrame()->GetCaptionRect();
        rect.OffsetRect(FrameRect().TopLeft());
        return CPoint(rect.left + 30, rect.CenterPoint().y);
    }
    CPoint OnButton(int nHitCode) const
    {
        const CVrxPMiniFrameTitleButton* pButton = MiniFrame()->FindCaptionButton(nHitCode);
        if (pButton == nullptr)
            return CPoint(-1, -1);
        CRect rect = pButton->GetRect();
        rect.OffsetRect(FrameRect().TopLeft());
        return rect.CenterPoint();
    }
    CPoint ClientPoint(int x, int y) const
    {
        CPoint point(x, y);
        frame.ClientToScreen(&point);
        return point;
    }
    // The drag rests at its end long enough for the watcher to look.
    static std::vector<InputStep> Drag(CPoint from, CPoint to)
    {
        const CPoint middle((from.x + to.x) / 2, (from.y + to.y) / 2);
        return {{InputStep::move, from}, {InputStep::press, from}, {InputStep::move, from + CSize(10, 10)},
                {InputStep::move, middle}, {InputStep::move, to}, {InputStep::rest, to},
                {InputStep::move, to + CSize(1, 1)}, {InputStep::rest, to}, {InputStep::release, to}};
    }
    void PlayWatched(const std::vector<InputStep>& steps)
    {
        const UINT_PTR nTimer = ::SetTimer(NULL, 0, 20, LookAtDrag);
        Play(steps);
        ::KillTimer(NULL, nTimer);
    }
    LRESULT HitCodeAt(CPoint point) const
    {
        return MiniFrame()->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
    }

    DockingTestFrame frame;
    DockingTestPanes panes;
    CVrxPDockingControlBar* pBottom = nullptr;
    CVrxPDockingControlBar* pFloating = nullptr;
};

// A pane's frame has the system's sizing borders, a small caption with the
// look's extra height, and its pane fills the rest.
TEST_F(MiniFrameTest, ThePanesFrameHasItsOwnBorderAndCaption)
{
    CVrxPMiniFrameWnd* pMiniFrame = MiniFrame();
    ASSERT_NE(nullptr, pMiniFrame);
    const int cx = ::GetSystemMetrics(SM_CXFRAME);
    const int cy = ::GetSystemMetrics(SM_CYFRAME);
    EXPECT_EQ(CRect(cx, cy, cx, cy), pMiniFrame->GetBorderSize());
    const int nCaption =
        ::GetSystemMetrics(SM_CYSMCAPTION) + CVrxPVisualManager::Instance()->QueryCaptionButtonExtraSize().cy;
    EXPECT_EQ(nCaption, pMiniFrame->GetCaptionHeight());
    const CRect rectFrame = FrameRect();
    EXPECT_EQ(FloatRect(), rectFrame);
    CRect rectPane;
    pFloating->GetWindowRect(&rectPane);
    EXPECT_EQ(CRect(rectFrame.left + cx, rectFrame.top + cy + nCaption, rectFrame.right - cx, rectFrame.bottom - cy),
              rectPane);
    EXPECT_EQ(CRect(cx, cy, rectFrame.Width() - cx, cy + nCaption), pMiniFrame->GetCaptionRect());
    EXPECT_EQ(CString("Floating"), pMiniFrame->GetCaptionText());
    EXPECT_EQ(0, pMiniFrame->GetStyle() & WS_CAPTION) << "no system caption";
}

// The caption answers as client area, so that the frame drags itself; its
// close button answers its own code; eight sizing zones surround the frame.
TEST_F(MiniFrameTest, HitCodesOfThePanesFrame)
{
    const CRect r = FrameRect();
    const int cx = ::GetSystemMetrics(SM_CXFRAME);
    const int nCorner = ::GetSystemMetrics(SM_CXCURSOR) / 2;
    const struct
    {
        CPoint point;
        LRESULT code;
    } cases[] = {
        {OnFrameCaption(), HTCLIENT},
        {OnButton(CVrxPMiniFrameWnd::hitClose), CVrxPMiniFrameWnd::hitClose},
        {r.CenterPoint(), HTCLIENT},
        {CPoint(r.left + 1, r.top + 1), HTTOPLEFT},
        {CPoint(r.left + nCorner + 5, r.top + 1), HTTOP},
        {CPoint(r.right - 2, r.top + 1), HTTOPRIGHT},
        {CPoint(r.right - 2, r.CenterPoint().y), HTRIGHT},
        {CPoint(r.right - 2, r.bottom - 2), HTBOTTOMRIGHT},
        {CPoint(r.CenterPoint().x, r.bottom - 2), HTBOTTOM},
        {CPoint(r.left + cx - 1, r.bottom - nCorner - 5), HTLEFT},
        {CPoint(r.left + 1, r.bottom - 2), HTBOTTOMLEFT},
        {CPoint(r.right + 5, r.top), HTNOWHERE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.code, HitCodeAt(c.point)) << c.point.x - r.left << ", " << c.point.y - r.top;
    EXPECT_EQ(HTCAPTION, MiniFrame()->HitTest(OnFrameCaption(), TRUE));
}

// While the toolbars are customised a pane's frame answers nowhere, so
// that nothing of it is dragged or sized.
TEST_F(MiniFrameTest, WhileCustomisingAPanesFrameAnswersNowhere)
{
    const CRect r = FrameRect();
    for (const CPoint point : {OnFrameCaption(), r.CenterPoint(), CPoint(r.left + 1, r.top + 1)})
    {
        const LRESULT nOutside = HitCodeAt(point);
        CVrxPToolBar::customizeMode = TRUE;
        EXPECT_EQ(HTNOWHERE, HitCodeAt(point)) << point.x - r.left << ", " << point.y - r.top;
        CVrxPToolBar::customizeMode = FALSE;
        EXPECT_NE(HTNOWHERE, nOutside);
    }
}

// A frame that follows the cursor without the guide's markers shows the
// move cursor, and each step keeps it on the monitor under the cursor.
bool g_bCursorMonitorSeen = false;
HWND g_hWatchedFrame = NULL;
LRESULT CALLBACK NoteCursorMonitor(int nCode, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* pMessage = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pMessage->hwnd == g_hWatchedFrame && pMessage->message == WM_WINDOWPOSCHANGING &&
        CVrxPDockingUtils::useCursor)
        g_bCursorMonitorSeen = true;
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

TEST_F(MiniFrameTest, AFrameFollowingTheCursorShowsTheMoveCursorWithoutMarkers)
{
    const HCURSOR hSizeAll = ::LoadCursor(NULL, IDC_SIZEALL);
    const struct
    {
        int nStyle;
        bool bSizeAll;
    } cases[] = {{CVrxPMiniFrameWnd::immediateDockStyle, true},
                 {CVrxPMiniFrameWnd::immediateDockStyle | CVrxPFrameBarManager::smartMarkersStyle, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nStyle);
        pFloating->SetDockingStyle(c.nStyle);
        g_hWatchedFrame = MiniFrame()->GetSafeHwnd();
        g_bCursorMonitorSeen = false;
        const HHOOK hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, NoteCursorMonitor, NULL, ::GetCurrentThreadId());
        const CPoint grab = OnFrameCaption();
        HCURSOR hShown = NULL;
        Play({{InputStep::move, grab},
              {InputStep::press, grab},
              {InputStep::move, grab + CSize(20, 10)},
              {InputStep::move, grab + CSize(30, 20)},
              {InputStep::hold, grab,
               [&]() {
                   hShown = ::GetCursor();
                   return MiniFrame()->IsMoving() != FALSE;
               }},
              {InputStep::release, grab + CSize(30, 20)}});
        ::UnhookWindowsHookEx(hHook);
        EXPECT_EQ(c.bSizeAll, hShown == hSizeAll);
        EXPECT_TRUE(g_bCursorMonitorSeen) << "the frame moved by the cursor's monitor";
        EXPECT_FALSE(CVrxPDockingUtils::useCursor) << "only during the steps";
    }
}

// A toolbar's frame has 3-pixel edges without corners.
TEST_F(MiniFrameTest, AToolbarsFrameHasThinEdgesWithoutCorners)
{
    CVrxPToolBar toolBar;
    CVrxPMiniFrameWnd* pMiniFrame = FloatBuildToolbar(frame, toolBar, 3);
    ASSERT_NE(nullptr, pMiniFrame);
    const int b = CVrxPMiniFrameWnd::toolbarBorder;
    EXPECT_EQ(CRect(b, b, b, b), pMiniFrame->GetBorderSize());
    CRect r;
    pMiniFrame->GetWindowRect(&r);
    CRect rectClient;
    pMiniFrame->GetClientRect(&rectClient);
    CRect rectBar;
    toolBar.GetWindowRect(&rectBar);
    EXPECT_EQ(rectBar.Size(), rectClient.Size());
    EXPECT_EQ(CSize(rectClient.Width() + 2 * b, rectClient.Height() + 2 * b + pMiniFrame->GetCaptionHeight()),
              r.Size());
    const struct
    {
        CPoint point;
        LRESULT code;
    } cases[] = {{CPoint(r.left, r.top), HTTOP},
                 {CPoint(r.left, r.CenterPoint().y), HTLEFT},
                 {CPoint(r.right - 1, r.bottom - 1), HTBOTTOM},
                 {CPoint(r.right - 1, r.CenterPoint().y), HTRIGHT}};
    for (const auto& c : cases)
        EXPECT_EQ(c.code, pMiniFrame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(c.point.x, c.point.y)))
            << c.point.x - r.left << ", " << c.point.y - r.top;
    toolBar.DestroyWindow();
}

// Thin edges are a toolbar's: another bar's frame has the system's sizing
// edges, and a frame a toolbar left keeps the thin ones.
TEST_F(MiniFrameTest, OnlyAToolbarsFrameHasThinEdges)
{
    const int cx = ::GetSystemMetrics(SM_CXFRAME);
    const int cy = ::GetSystemMetrics(SM_CYFRAME);
    ASSERT_NE(CVrxPMiniFrameWnd::toolbarBorder, cx);
    EXPECT_EQ(CRect(cx, cy, cx, cy), MiniFrame()->GetBorderSize()) << "a pane's frame";

    ToolbarLikeBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, 0xE900));
    frame.GetBarManager().DockControlBar(&bar, CVrxPDockBar::idTop, nullptr);
    bar.FloatBar(CRect(ClientPoint(300, 200), CSize(100, 26)), CVrxPControlBar::dockToRecentPlace, TRUE);
    CVrxPMiniFrameWnd* pBarFrame = bar.FindMiniFrameParent();
    ASSERT_NE(nullptr, pBarFrame);
    EXPECT_EQ(CRect(cx, cy, cx, cy), pBarFrame->GetBorderSize()) << "a bar that is no toolbar";
    bar.DestroyWindow();

    CVrxPToolBar toolBar;
    CVrxPMiniFrameWnd* pToolbarFrame = FloatBuildToolbar(frame, toolBar, 3);
    ASSERT_NE(nullptr, pToolbarFrame);
    const int b = CVrxPMiniFrameWnd::toolbarBorder;
    pToolbarFrame->RemoveHostedBar(&toolBar, FALSE, TRUE);
    ASSERT_FALSE(pToolbarFrame->HasHostedBar());
    EXPECT_EQ(CRect(b, b, b, b), pToolbarFrame->GetBorderSize()) << "emptied by its toolbar";
    toolBar.DestroyWindow();
}

// The flags' buttons stand from the caption's right end, 4 pixels apart:
// menu, pin, close; a caption too narrow stacks the rest at its left edge.
TEST_F(MiniFrameTest, CaptionButtonsFromTheFlags)
{
    CVrxPMiniFrameWnd* pMiniFrame = MiniFrame();
    pMiniFrame->RebuildCaptionButtons(CVrxPMiniFrameWnd::buttonClose | CVrxPMiniFrameWnd::buttonPin |
                                      CVrxPMiniFrameWnd::buttonMenu);
    const CRect rectCaption = pMiniFrame->GetCaptionRect();
    const int w = CVrxPMiniFrameTitleButton::GetStandardSize().cx;
    const int h = CVrxPMiniFrameTitleButton::GetStandardSize().cy;
    const int hits[] = {CVrxPMiniFrameWnd::hitMenu, CVrxPMiniFrameWnd::hitPin, CVrxPMiniFrameWnd::hitClose};
    int x = rectCaption.right - w;
    for (int nHit : hits)
    {
        const CVrxPMiniFrameTitleButton* pButton = pMiniFrame->FindCaptionButton(nHit);
        ASSERT_NE(nullptr, pButton) << nHit;
        EXPECT_EQ(CRect(x, rectCaption.top + (rectCaption.Height() - h) / 2, x + w,
                        rectCaption.top + (rectCaption.Height() - h) / 2 + h),
                  pButton->GetRect())
            << nHit;
        x -= w + CVrxPMiniFrameWnd::captionButtonSpacing;
    }

    pMiniFrame->SetWindowPos(nullptr, 0, 0, 2 * w, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const CRect rectNarrow = pMiniFrame->GetCaptionRect();
    ASSERT_LT(rectNarrow.Width(), 3 * w);
    for (int nHit : hits)
        EXPECT_GE(pMiniFrame->FindCaptionButton(nHit)->GetRect().left, rectNarrow.left) << nHit;
    EXPECT_EQ(rectNarrow.left, pMiniFrame->FindCaptionButton(CVrxPMiniFrameWnd::hitClose)->GetRect().left);

    pFloating->SetBarFlags(pFloating->GetBarFlags() & ~CVrxPBaseControlBar::flagClose);
    pMiniFrame->RebuildCaptionButtons(CVrxPMiniFrameWnd::buttonClose);
    EXPECT_EQ(nullptr, pMiniFrame->FindCaptionButton(CVrxPMiniFrameWnd::hitClose)) << "a bar that may not close";
}

// Dragged by its caption the frame follows the cursor; Esc puts it back.
TEST_F(MiniFrameTest, ACaptionDragMovesTheFrameAndEscPutsItBack)
{
    const CRect before = FrameRect();
    const CPoint grab = OnFrameCaption();
    std::vector<InputStep> cancelled = Drag(grab, grab + CSize(60, 40));
    cancelled.insert(cancelled.end() - 1, InputStep{InputStep::escape, grab + CSize(60, 40)});
    PlayWatched(cancelled);
    EXPECT_TRUE(g_seen.bMoving);
    ASSERT_TRUE(pFloating->IsFloating());
    EXPECT_EQ(before, FrameRect());
    EXPECT_FALSE(MiniFrame()->IsMoving());

    PlayWatched(Drag(grab, grab + CSize(60, 40)));
    ASSERT_TRUE(pFloating->IsFloating());
    CRect moved = before;
    moved.OffsetRect(60, 40);
    EXPECT_EQ(moved, FrameRect());
    EXPECT_EQ(0, g_seen.nPendingMode) << "nothing to dock at in the middle";
}

struct DragStyleCase
{
    const char* name;
    int nStyle;
    // The frame itself follows the cursor; else an outline of it does.
    bool bFrameFollows;
};

class DragStyleTest : public MiniFrameTest, public ::testing::WithParamInterface<DragStyleCase>
{
};

// In the outline style the frame stays while an outline of it follows the
// cursor, and moves at the drop; in the immediate style the frame follows.
TEST_P(DragStyleTest, TheFrameOrItsOutlineFollowsTheCursor)
{
    pFloating->SetDockingStyle(GetParam().nStyle);
    const CRect before = FrameRect();
    const CPoint grab = OnFrameCaption();
    PlayWatched(Drag(grab, grab + CSize(60, 40)));
    CRect moved = before;
    moved.OffsetRect(61, 41);
    ASSERT_TRUE(g_seen.bMoving);
    if (GetParam().bFrameFollows)
    {
        EXPECT_EQ(moved, g_seen.frameRect);
        EXPECT_TRUE(g_seen.outline.IsRectEmpty());
    }
    else
    {
        EXPECT_EQ(before, g_seen.frameRect) << "the frame stays during the drag";
        EXPECT_EQ(moved, g_seen.outline) << "its outline follows the cursor";
    }
    ASSERT_TRUE(pFloating->IsFloating());
    moved.OffsetRect(-1, -1);
    EXPECT_EQ(moved, FrameRect()) << "the frame ends where it was dropped";
    EXPECT_FALSE(MiniFrame()->GetDragTracker().IsInvertedOnScreen()) << "no outline is left on the screen";
}

INSTANTIATE_TEST_SUITE_P(Styles, DragStyleTest,
                         ::testing::Values(DragStyleCase{"Outline", CVrxPMiniFrameWnd::outlineDockStyle, false},
                                           DragStyleCase{"Immediate", CVrxPMiniFrameWnd::immediateDockStyle, true}),
                         [](const ::testing::TestParamInfo<DragStyleCase>& info) { return info.param.name; });

// Near the frame's right edge the drop docks the pane there, shown by a
// docking outline during the drag.
TEST_F(MiniFrameTest, ADropAtTheFrameEdgeDocksThere)
{
    PlayWatched(Drag(OnFrameCaption(), ClientPoint(597, 100)));
    EXPECT_TRUE(g_seen.bOutline);
    ASSERT_FALSE(pFloating->IsFloating());
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_RIGHT), pFloating->GetDockSide());
    EXPECT_EQ(600, RectInClient(pFloating->GetSafeHwnd(), frame).right);
}

// Where in the drag Ctrl goes down: before the press, as the frame starts
// moving, or once the cursor rests at the drop place.
struct CtrlDropCase
{
    const char* name;
    size_t nStepBefore;
};

class CtrlDropTest : public MiniFrameTest, public ::testing::WithParamInterface<CtrlDropCase>
{
};

// Ctrl held at the release keeps the pane floating where the frame was
// dragged, even at a frame edge that docks it without Ctrl; the drop place
// shown goes as Ctrl goes down.
TEST_P(CtrlDropTest, CtrlAtTheDropKeepsThePaneFloating)
{
    const CPoint grab = OnFrameCaption();
    const CPoint to = ClientPoint(597, 100);
    CRect moved = FrameRect();
    moved.OffsetRect(to - grab);
    // The release does not move the pointer.
    const std::vector<InputStep> drag = {{InputStep::move, grab},
                                         {InputStep::press, grab},
                                         {InputStep::move, grab + CSize(10, 10)},
                                         {InputStep::move, CPoint((grab.x + to.x) / 2, (grab.y + to.y) / 2)},
                                         {InputStep::move, to},
                                         {InputStep::rest, to},
                                         {InputStep::rest, to},
                                         {InputStep::release, to}};
    PlayWatched(realinput::HoldingCtrl(drag, GetParam().nStepBefore));
    EXPECT_TRUE(g_seen.bMoving);
    ASSERT_TRUE(pFloating->IsFloating());
    EXPECT_EQ(moved, FrameRect());
    EXPECT_EQ(0, g_seen.nPendingMode) << "no drop place shown while Ctrl is held";
}

INSTANTIATE_TEST_SUITE_P(Moments, CtrlDropTest,
                         ::testing::Values(CtrlDropCase{"BeforeThePress", 1}, CtrlDropCase{"AsItMoves", 3},
                                           CtrlDropCase{"AtTheEdge", 6}),
                         [](const ::testing::TestParamInfo<CtrlDropCase>& info) { return std::string(info.param.name); });

// Over a docked pane's caption the tracker shows a tab in that pane's shape
// and the drop joins the pane's tabs.
TEST_F(MiniFrameTest, OverAPanesCaptionTheDropJoinsItsTabs)
{
    PlayWatched(Drag(OnFrameCaption(), realinput::PointOnCaption(pBottom->GetSafeHwnd())));
    EXPECT_TRUE(g_seen.bTabPreview);
    EXPECT_EQ(2, g_seen.nPendingMode);
    ASSERT_FALSE(pFloating->IsFloating());
    ASSERT_NE(nullptr, pFloating->GetTabbedBar());
    EXPECT_EQ(pBottom->GetTabbedBar(), pFloating->GetTabbedBar());
}

// In marker style the guide comes up as the frame moves; a drop on the
// top side marker docks the pane at the top edge.
TEST_F(MiniFrameTest, InMarkerStyleADropOnASideMarkerDocksThere)
{
    CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::smartMarkersStyle);
    CRect rectArea = frame.GetBarManager().GetInnerRect();
    frame.ClientToScreen(&rectArea);
    const RECT marker = Layout::PlaceSideMarker(Layout::sideTop, rectArea);
    PlayWatched(Drag(OnFrameCaption(), CPoint(marker.left + 10, marker.top + 10)));
    EXPECT_TRUE(g_seen.bGuideShown);
    EXPECT_EQ(Layout::sideTop, g_seen.nMarker);
    ASSERT_FALSE(pFloating->IsFloating());
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_TOP), pFloating->GetDockSide());
    EXPECT_FALSE(frame.GetBarManager().GetSmartDockingGuide()->IsShown());
}

// A pane that docks on no side is dragged in marker style without the
// guide: the markers would offer places it cannot go.
TEST_F(MiniFrameTest, APaneThatDocksNowhereIsDraggedWithoutTheGuide)
{
    CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::smartMarkersStyle);
    pFloating->AllowDocking(0);
    CRect rectArea = frame.GetBarManager().GetInnerRect();
    frame.ClientToScreen(&rectArea);
    const RECT marker = Layout::PlaceSideMarker(Layout::sideTop, rectArea);
    const CPoint grab = OnFrameCaption();
    const CPoint to(marker.left + 10, marker.top + 10);
    CRect moved = FrameRect();
    moved.OffsetRect(to - grab);
    PlayWatched(Drag(grab, to));
    EXPECT_TRUE(g_seen.bMoving);
    EXPECT_FALSE(g_seen.bGuideShown);
    ASSERT_TRUE(pFloating->IsFloating());
    EXPECT_EQ(moved, FrameRect()) << "the frame followed the cursor";
}

// A double click on the caption docks the pane where it was docked.
TEST_F(MiniFrameTest, ADoubleClickOnTheCaptionDocksThePaneBack)
{
    const CPoint caption = OnFrameCaption();
    Play({{InputStep::move, caption},
          {InputStep::press, caption},
          {InputStep::release, caption},
          {InputStep::press, caption},
          {InputStep::release, caption}});
    ASSERT_FALSE(pFloating->IsFloating());
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_LEFT), pFloating->GetDockSide());
    EXPECT_EQ(0, RectInClient(pFloating->GetSafeHwnd(), frame).left);
}

// The close button hides the pane with its frame; a release away from the
// pressed button does nothing.
TEST_F(MiniFrameTest, TheCloseButtonHidesThePane)
{
    const CPoint close = OnButton(CVrxPMiniFrameWnd::hitClose);
    const CPoint away = OnFrameCaption();
    Play({{InputStep::move, close}, {InputStep::press, close}, {InputStep::move, away}, {InputStep::release, away}});
    EXPECT_TRUE(MiniFrame()->IsWindowVisible());
    EXPECT_TRUE(pFloating->IsPaneVisible());

    Play({{InputStep::move, close}, {InputStep::press, close}, {InputStep::release, close}});
    EXPECT_FALSE(pFloating->IsPaneVisible());
    EXPECT_FALSE(MiniFrame()->IsWindowVisible());
}

// A frame of a derived class that counts the clicks on its own buttons.
class ClickCountingFrame : public CVrxPMiniFrameWnd
{
    DECLARE_DYNCREATE(ClickCountingFrame)
public:
    void OnCaptionButtonClick(int nHitCode) override
    {
        if (nHitCode == hitCode8)
            ++clicks;
        CVrxPMiniFrameWnd::OnCaptionButtonClick(nHitCode);
    }
    int clicks = 0;
};
IMPLEMENT_DYNCREATE(ClickCountingFrame, CVrxPMiniFrameWnd)

class ClickCountingPane : public CVrxPDockingControlBar
{
public:
    CRuntimeClass* FloatingFrameClass() const override { return RUNTIME_CLASS(ClickCountingFrame); }
};

// While the toolbars are customised a click on a derived frame's own caption
// button does nothing; afterwards it acts.
TEST_F(MiniFrameTest, ADerivedButtonDoesNothingWhileCustomising)
{
    ClickCountingPane pane;
    ASSERT_TRUE(pane.Create("Counting", &frame, CSize(150, 150), TRUE, 450, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                            0x20, 0xF));
    pane.EnableDocking(CBRS_ALIGN_ANY);
    frame.PlaceBarDocked(&pane);
    ASSERT_TRUE(pane.FloatPane(CRect(ClientPoint(300, 120), CSize(200, 150))));
    ClickCountingFrame* pMiniFrame = dynamic_cast<ClickCountingFrame*>(pane.GetMiniFrame());
    ASSERT_NE(nullptr, pMiniFrame);
    pMiniFrame->RebuildCaptionButtons(CVrxPMiniFrameWnd::buttonClose | CVrxPMiniFrameWnd::buttonCode8);
    ASSERT_TRUE(windriver::pump_until_painted(pMiniFrame->GetSafeHwnd()));
    const CVrxPMiniFrameTitleButton* pButton = pMiniFrame->FindCaptionButton(CVrxPMiniFrameWnd::hitCode8);
    ASSERT_NE(nullptr, pButton);
    CRect rectFrame;
    pMiniFrame->GetWindowRect(&rectFrame);
    CRect rectButton = pButton->GetRect();
    rectButton.OffsetRect(rectFrame.TopLeft());
    const CPoint button = rectButton.CenterPoint();
    CPoint inClient = button;
    pMiniFrame->ScreenToClient(&inClient);
    // The messages a click on the button brings: customising, the frame
    // answers HTNOWHERE for the point.
    const auto click = [&](UINT nHitTest) {
        pMiniFrame->SendMessage(WM_NCLBUTTONDOWN, nHitTest, MAKELPARAM(button.x, button.y));
        pMiniFrame->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(inClient.x, inClient.y));
    };
    const BOOL bCustomize = CVrxPToolBar::customizeMode;
    CVrxPToolBar::customizeMode = TRUE;
    EXPECT_EQ(HTNOWHERE, pMiniFrame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(button.x, button.y)));
    click(HTNOWHERE);
    CVrxPToolBar::customizeMode = bCustomize;
    EXPECT_EQ(0, pMiniFrame->clicks);

    click(CVrxPMiniFrameWnd::hitCode8);
    EXPECT_EQ(1, pMiniFrame->clicks) << "out of customisation the button acts";
    frame.DestroyWindow();
}

// A pane with the roll-up flag gets a pin; its frame rolls up to its
// caption when the cursor leaves and unrolls when it comes back; pinned it
// stays open.
TEST_F(MiniFrameTest, AFrameRollsUpWhileTheCursorIsAwayUnlessPinned)
{
    pFloating->DockPane();
    pFloating->SetBarFlags(pFloating->GetBarFlags() | CVrxPBaseControlBar::flagRollUp);
    ASSERT_TRUE(pFloating->FloatPane(FloatRect()));
    CVrxPMiniFrameWnd* pMiniFrame = MiniFrame();
    ASSERT_NE(nullptr, pMiniFrame->FindCaptionButton(CVrxPMiniFrameWnd::hitPin));
    const CRect open = FrameRect();
    CRect rectClient;
    pMiniFrame->GetClientRect(&rectClient);
    const CPoint away = ClientPoint(20, 380);

    Play({{InputStep::move, away}});
    ASSERT_TRUE(windriver::pump_until([pMiniFrame] { return pMiniFrame->IsRolledUp(); }, 3000));
    EXPECT_EQ(open.Height() - rectClient.Height(), FrameRect().Height());
    EXPECT_EQ(open.TopLeft(), FrameRect().TopLeft());

    Play({{InputStep::move, OnFrameCaption()}});
    ASSERT_TRUE(windriver::pump_until([pMiniFrame] { return !pMiniFrame->IsRolledUp(); }, 3000));
    EXPECT_EQ(open, FrameRect());

    const CPoint pin = OnButton(CVrxPMiniFrameWnd::hitPin);
    Play({{InputStep::move, pin}, {InputStep::press, pin}, {InputStep::release, pin}, {InputStep::move, away}});
    EXPECT_TRUE(pMiniFrame->IsPinned());
    EXPECT_FALSE(windriver::pump_until([pMiniFrame] { return pMiniFrame->IsRolledUp(); },
                                  4 * CVrxPMiniFrameWnd::rollUpPeriod));
    EXPECT_EQ(open, FrameRect());
}

// The caption is painted again for the pin only when its state changes: a
// restored frame given the state it has already paints nothing for it.
TEST_F(MiniFrameTest, ThePinRepaintsTheCaptionOnlyWhenItChanges)
{
    CVrxPMiniFrameWnd* pMiniFrame = MiniFrame();
    const struct
    {
        BOOL from;
        BOOL to;
        int painted;
    } cases[] = {{FALSE, FALSE, 0}, {FALSE, TRUE, 1}, {TRUE, TRUE, 0}, {TRUE, FALSE, 1}};
    for (const auto& c : cases)
    {
        pMiniFrame->SetPinned(c.from);
        int nPainted = 0;
        {
            const SentMessageCounter paints(pMiniFrame->GetSafeHwnd(), WM_NCPAINT);
            pMiniFrame->SetPinned(c.to);
            nPainted = paints.Count();
        }
        EXPECT_EQ(c.to, pMiniFrame->IsPinned()) << c.from << " to " << c.to;
        EXPECT_EQ(c.painted, nPainted) << c.from << " to " << c.to;
    }
}

// The floating frame stays above the frame that owns it when that frame
// takes the activation, as the frame's owner becomes active again after the
// floating frame was.
TEST_F(MiniFrameTest, TheFrameStaysAboveItsOwner)
{
    EXPECT_EQ(frame.GetSafeHwnd(), ::GetWindow(MiniFrame()->GetSafeHwnd(), GW_OWNER));
    for (int nTurn = 0; nTurn < 2; ++nTurn)
    {
        MiniFrame()->SetActiveWindow();
        windriver::pump_until([this] { return ::GetActiveWindow() == MiniFrame()->GetSafeHwnd(); });
        frame.SetActiveWindow();
        windriver::pump_until([this] { return ::GetActiveWindow() == frame.GetSafeHwnd(); });
        Idle();
        EXPECT_TRUE(FrameLiesAboveItsOwner()) << nTurn;
        EXPECT_EQ(MiniFrame()->GetSafeHwnd(),
                  ::GetAncestor(::WindowFromPoint(FrameRect().CenterPoint()), GA_ROOT))
            << nTurn;
    }
}

// The caption draws active while the focus is inside the frame.
TEST_F(MiniFrameTest, TheCaptionIsActiveWhileTheFocusIsInside)
{
    pFloating->SetFocus();
    Idle();
    EXPECT_TRUE(MiniFrame()->IsActive());
    frame.SetFocus();
    Idle();
    EXPECT_FALSE(MiniFrame()->IsActive());
}

// A frame laid out right to left floats its panes in frames laid out so too.
TEST_F(MiniFrameTest, AFloatingFrameTakesItsOwnersLayoutDirection)
{
    for (const BOOL bRightToLeft : {TRUE, FALSE})
    {
        SCOPED_TRACE(bRightToLeft ? "right to left" : "left to right");
        frame.ModifyStyleEx(bRightToLeft ? 0 : WS_EX_LAYOUTRTL, bRightToLeft ? WS_EX_LAYOUTRTL : 0);
        ASSERT_TRUE(pBottom->FloatPane(FloatRect()));
        ASSERT_NE(nullptr, pBottom->GetMiniFrame());
        EXPECT_EQ(bRightToLeft, (pBottom->GetMiniFrame()->GetExStyle() & WS_EX_LAYOUTRTL) != 0);
        pBottom->DockPane();
        ASSERT_FALSE(pBottom->IsFloating());
    }
}

// Made narrower in place until it lies wholly left of the work area, the
// frame comes back with its caption's end on the area.
TEST_F(MiniFrameTest, AFrameSizedOffTheWorkAreaComesBackOntoIt)
{
    CRect work;
    ASSERT_TRUE(::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
    CVrxPMiniFrameWnd* pMiniFrame = MiniFrame();
    pMiniFrame->SetWindowPos(nullptr, work.left - 160, work.top + 100, 220, 160, SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_EQ(work.left + 60, FrameRect().right) << "a caption's end on the area may stay";
    pMiniFrame->SetWindowPos(nullptr, 0, 0, 70, 160, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_LT(FrameRect().Width(), 160);
    EXPECT_EQ(work.left + pMiniFrame->GetCaptionHeight(), FrameRect().right);
    EXPECT_EQ(work.top + 100, FrameRect().top);
}
} // namespace
