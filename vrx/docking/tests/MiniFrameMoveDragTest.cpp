// A floating frame's drag begun by another window (a tab dragged out of its
// strip), the preview shown at once, the hosted bar's drag mode and the
// temporary drag window, and the frame's answers about its hosted bar:
// how many bars show, whether it rolls up, where the focus goes and the
// bar's own layout request.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/RealInput.h"
#include "panes/CVrxPTabWnd.h"
#include "themes/CVrxPVisualManager.h"

#include <gtest/gtest.h>

// A look whose caption buttons are four pixels taller.
class TallCaptionLook : public CVrxPVisualManager
{
    DECLARE_DYNCREATE(TallCaptionLook)
public:
    CSize QueryCaptionButtonExtraSize() override { return CSize(0, 4); }
};
IMPLEMENT_DYNCREATE(TallCaptionLook, CVrxPVisualManager)

#include <memory>
#include <new>
#include <vector>

// A floating frame whose pages are taken away as it is deleted: anything
// that still reads the frame after it went faults there and then, where a
// freed heap block would still answer.
class UnreadableOnceGoneFrame : public CVrxPMiniFrameWnd
{
    DECLARE_DYNCREATE(UnreadableOnceGoneFrame)
public:
    static void* operator new(size_t size)
    {
        void* p = ::VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        if (p == nullptr)
            throw std::bad_alloc();
        return p;
    }
    // Kept reserved, so that no later allocation takes the address.
    static void operator delete(void* p) { ::VirtualFree(p, 0, MEM_DECOMMIT); }
};
IMPLEMENT_DYNCREATE(UnreadableOnceGoneFrame, CVrxPMiniFrameWnd)

namespace
{
using realinput::InputStep;
using realinput::Play;

class VetoingFrame : public DockingTestFrame
{
public:
    BOOL refuseClosing = FALSE;
    BOOL ConfirmMiniFrameClose(CVrxPMiniFrameWnd*) override { return !refuseClosing; }
};

class HookedPane : public CVrxPDockingControlBar
{
public:
    BOOL takesFocus = TRUE;
    CRuntimeClass* frameClass = nullptr;
    std::vector<CVrxPMiniFrameWnd*> removedFrom;
    BOOL TakesFocusWhenFloated() const override { return takesFocus; }
    CRuntimeClass* FloatingFrameClass() const override
    {
        return frameClass != nullptr ? frameClass : CVrxPDockingControlBar::FloatingFrameClass();
    }
    void OnRemovedFromMiniFrame(CVrxPMiniFrameWnd* pMiniFrame) override { removedFrom.push_back(pMiniFrame); }
    // How many command updates came while the pane was being dragged.
    int updatesInDrag = 0;
    void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) override
    {
        if (IsInDragMode())
            updatesInDrag++;
        CVrxPDockingControlBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
    }
};

// What the drag looked like as the cursor rested, read by a timer that runs
// while the drag goes on.
struct Sighting
{
    BOOL bMoving = FALSE;
    BOOL bBarInDragMode = FALSE;
    CRect frameRect;
    CPoint cursor;
};
struct Watch
{
    CVrxPDockingControlBar* pPane = nullptr;
    std::vector<Sighting> sightings;
};
Watch g_watch;

void CALLBACK LookAtDrag(HWND, UINT, UINT_PTR, DWORD)
{
    CVrxPMiniFrameWnd* pMiniFrame = g_watch.pPane != nullptr ? g_watch.pPane->GetMiniFrame() : nullptr;
    if (pMiniFrame == nullptr || !::IsWindow(pMiniFrame->GetSafeHwnd()) || !pMiniFrame->IsMoving())
        return;
    Sighting seen;
    seen.bMoving = TRUE;
    seen.bBarInDragMode = g_watch.pPane->IsInDragMode();
    pMiniFrame->GetWindowRect(&seen.frameRect);
    ::GetCursorPos(&seen.cursor);
    g_watch.sightings.push_back(seen);
}

class MiniFrameMoveDragTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        frame.SetForegroundWindow();
        g_watch = Watch();
    }
    void TearDown() override
    {
        Play({{InputStep::move, CPoint(5, 5)}});
        frame.DestroyWindow();
        panes.clear();
    }
    HookedPane* AddPane(const char* label, DWORD dwSide, int nStyle)
    {
        auto pane = std::make_unique<HookedPane>();
        const UINT nId = UINT(500 + panes.size());
        if (!pane->Create(label, &frame, CSize(150, 150), TRUE, nId, WS_CHILD | WS_VISIBLE | dwSide, 0x20, 0xF))
            return nullptr;
        pane->EnableDocking(CBRS_ALIGN_ANY);
        pane->SetDockingStyle(nStyle);
        frame.PlaceBarDocked(pane.get());
        if (!pane->IsDocked())
            return nullptr;
        panes.push_back(std::move(pane));
        return panes.back().get();
    }
    CPoint ClientPoint(int x, int y) const
    {
        CPoint point(x, y);
        frame.ClientToScreen(&point);
        return point;
    }
    CRect FloatRect() const { return CRect(ClientPoint(200, 60), CSize(220, 160)); }
    // A pane whose frame follows the cursor, floating; null when it could not float.
    HookedPane* FloatedPane(const char* name)
    {
        HookedPane* pPane = AddPane(name, CBRS_ALIGN_LEFT, CVrxPMiniFrameWnd::immediateDockStyle);
        return pPane->FloatPane(FloatRect()) ? pPane : nullptr;
    }
    static CRect WindowRect(const CWnd* pWnd)
    {
        CRect rect;
        pWnd->GetWindowRect(&rect);
        return rect;
    }
    static CPoint OnCaption(const CVrxPMiniFrameWnd* pMiniFrame)
    {
        CRect rect = pMiniFrame->GetCaptionRect();
        rect.OffsetRect(WindowRect(pMiniFrame).TopLeft());
        return CPoint(rect.left + 30, rect.CenterPoint().y);
    }
    // A mouse message sent straight to the frame, the cursor put at its point.
    static void SendMouse(CVrxPMiniFrameWnd* pMiniFrame, UINT nMessage, CPoint pointScreen)
    {
        ::SetCursorPos(pointScreen.x, pointScreen.y);
        CPoint point = pointScreen;
        pMiniFrame->ScreenToClient(&point);
        pMiniFrame->SendMessage(nMessage, nMessage == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(point.x, point.y));
    }
    void PlayWatched(const std::vector<InputStep>& steps)
    {
        const UINT_PTR nTimer = ::SetTimer(NULL, 0, 20, LookAtDrag);
        Play(steps);
        ::KillTimer(NULL, nTimer);
    }

    VetoingFrame frame;
    std::vector<std::unique_ptr<HookedPane>> panes;
};

struct StyleCase
{
    const char* name;
    int nStyle;
};

class TabDragOutTest : public MiniFrameMoveDragTest, public ::testing::WithParamInterface<StyleCase>
{
};

// The tab leaves its strip as the cursor leaves it; the floating frame it
// lands in takes the drag over, so the drop puts it as far from where it
// floated as the cursor went on moving.
TEST_P(TabDragOutTest, ATabDraggedOutOfItsStripGoesOnBeingDraggedInItsFrame)
{
    HookedPane* pAlpha = AddPane("Alpha", CBRS_ALIGN_BOTTOM, GetParam().nStyle);
    HookedPane* pBeta = AddPane("Beta", CBRS_ALIGN_BOTTOM, GetParam().nStyle);
    ASSERT_NE(nullptr, pBeta);
    ASSERT_EQ(pBeta, pBeta->JoinIntoTabs(pAlpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    auto* pTabs = dynamic_cast<CVrxPTabWnd*>(pAlpha->GetTabbedBar()->GetTabWindow());
    ASSERT_NE(nullptr, pTabs);
    pTabs->ActivateTab(1);
    CRect rectTab;
    pTabs->TabRectAt(1, rectTab);
    pTabs->ClientToScreen(&rectTab);
    const CPoint onTab = rectTab.CenterPoint();
    const CPoint out = ClientPoint(300, 150);
    const CPoint drop = out + CSize(40, 30);
    g_watch.pPane = pBeta;
    PlayWatched({{InputStep::move, onTab},
                 {InputStep::press, onTab},
                 {InputStep::move, onTab + CSize(6, 0)},
                 {InputStep::move, out},
                 {InputStep::rest, out},
                 {InputStep::rest, out},
                 {InputStep::move, out + CSize(20, 15)},
                 {InputStep::move, drop},
                 {InputStep::rest, drop},
                 {InputStep::release, drop},
                 {InputStep::rest, drop}});
    ASSERT_TRUE(pBeta->IsFloating());
    ASSERT_FALSE(g_watch.sightings.empty()) << "the floating frame never took the drag over";
    const Sighting& first = g_watch.sightings.front();
    EXPECT_EQ(out, first.cursor);
    EXPECT_TRUE(first.bBarInDragMode) << "the pane knows it is being dragged";
    CRect expected = first.frameRect;
    expected.OffsetRect(drop - first.cursor);
    EXPECT_EQ(expected, WindowRect(pBeta->GetMiniFrame()));
    EXPECT_FALSE(pBeta->GetMiniFrame()->IsMoving());
    EXPECT_FALSE(pBeta->IsInDragMode());
}

INSTANTIATE_TEST_SUITE_P(Styles, TabDragOutTest,
                         ::testing::Values(StyleCase{"Outline", CVrxPMiniFrameWnd::outlineDockStyle},
                                           StyleCase{"Immediate", CVrxPMiniFrameWnd::immediateDockStyle}),
                         [](const ::testing::TestParamInfo<StyleCase>& info) { return info.param.name; });

// A tab torn out in the outline style floats hidden until the release; Esc
// before it puts the pane back among its tabs, and its frame goes, read no
// more after it went.
TEST_F(MiniFrameMoveDragTest, EscDuringTheOutlineDragOfATabJustTornOutPutsItBackAmongItsTabs)
{
    HookedPane* pAlpha = AddPane("Alpha", CBRS_ALIGN_BOTTOM, CVrxPMiniFrameWnd::outlineDockStyle);
    HookedPane* pBeta = AddPane("Beta", CBRS_ALIGN_BOTTOM, CVrxPMiniFrameWnd::outlineDockStyle);
    HookedPane* pGamma = AddPane("Gamma", CBRS_ALIGN_BOTTOM, CVrxPMiniFrameWnd::outlineDockStyle);
    ASSERT_NE(nullptr, pGamma);
    pBeta->frameClass = RUNTIME_CLASS(UnreadableOnceGoneFrame);
    ASSERT_EQ(pBeta, pBeta->JoinIntoTabs(pAlpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    ASSERT_EQ(pGamma, pGamma->JoinIntoTabs(pAlpha, CVrxPControlBar::dockByMouse, FALSE, nullptr));
    CVrxPBaseTabbedBar* pGroup = pAlpha->GetTabbedBar();
    auto* pTabs = dynamic_cast<CVrxPTabWnd*>(pGroup->GetTabWindow());
    ASSERT_NE(nullptr, pTabs);
    CRect rectTab;
    pTabs->TabRectAt(1, rectTab);
    pTabs->ClientToScreen(&rectTab);
    const CPoint onTab = rectTab.CenterPoint();
    const CPoint out = ClientPoint(300, 150);
    BOOL bGuarded = FALSE;
    Play({{InputStep::move, onTab},
          {InputStep::press, onTab},
          {InputStep::move, onTab + CSize(6, 0)},
          {InputStep::move, out},
          {InputStep::hold, out,
           [pBeta, &bGuarded] {
               CVrxPMiniFrameWnd* pMiniFrame = pBeta->GetMiniFrame();
               bGuarded = pMiniFrame != nullptr && pMiniFrame->IsKindOf(RUNTIME_CLASS(UnreadableOnceGoneFrame));
               return pMiniFrame != nullptr && pBeta->IsInDragMode();
           }},
          {InputStep::move, out + CSize(20, 15)},
          {InputStep::rest, out + CSize(20, 15)},
          {InputStep::escape, out + CSize(20, 15)},
          {InputStep::rest, out + CSize(20, 15)},
          {InputStep::release, out + CSize(20, 15)},
          {InputStep::rest, out + CSize(20, 15)}});
    EXPECT_TRUE(bGuarded) << "the pane floated in the frame that faults once gone";
    EXPECT_FALSE(pBeta->IsFloating());
    EXPECT_EQ(pGroup, pBeta->GetTabbedBar());
    EXPECT_EQ(3, pGroup->GetTabCount());
    EXPECT_EQ(0, frame.GetBarManager().GetMiniFrames().GetCount()) << "the frame it floated in went";
    EXPECT_FALSE(pBeta->IsInDragMode());
}

// Taken over from another window, the drag holds the mouse at once; Esc
// ends it with the frame where it was, and the temporary window goes.
TEST_F(MiniFrameMoveDragTest, AStartedDragHoldsTheMouseAndEndsWithItsTemporaryWindow)
{
    HookedPane* pPane = AddPane("Floating", CBRS_ALIGN_LEFT, CVrxPMiniFrameWnd::outlineDockStyle);
    ASSERT_TRUE(pPane->FloatPane(FloatRect()));
    CVrxPMiniFrameWnd* pMiniFrame = pPane->GetMiniFrame();
    const CRect before = WindowRect(pMiniFrame);
    Play({{InputStep::move, OnCaption(pMiniFrame)}});
    CWnd temporary;
    CWnd other;
    ASSERT_TRUE(temporary.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    ASSERT_TRUE(other.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    const HWND hTemporary = temporary.GetSafeHwnd();

    pMiniFrame->StartMoveDrag(&temporary);
    EXPECT_EQ(pMiniFrame->GetSafeHwnd(), ::GetCapture());
    EXPECT_TRUE(pMiniFrame->IsMoving());
    EXPECT_TRUE(pPane->IsInDragMode());
    pMiniFrame->EnterDragMode(&other);

    Play({{InputStep::rest, CPoint()}, {InputStep::escape, CPoint()}, {InputStep::rest, CPoint()}});
    EXPECT_FALSE(pMiniFrame->IsMoving());
    EXPECT_FALSE(pPane->IsInDragMode());
    EXPECT_NE(pMiniFrame->GetSafeHwnd(), ::GetCapture());
    EXPECT_EQ(before, WindowRect(pMiniFrame));
    EXPECT_FALSE(::IsWindow(hTemporary)) << "the drag's temporary window goes with it";
    EXPECT_TRUE(::IsWindow(other.GetSafeHwnd())) << "a drag already under way keeps its first temporary window";
    other.DestroyWindow();
}

// Esc during a drag where the frame itself followed the cursor gives the
// pane back to its dock, floating where the drag began next time; after an
// outline drag the frame just stays.
TEST_F(MiniFrameMoveDragTest, EscDocksThePaneBackOnlyWhereTheFrameFollowedTheCursor)
{
    struct Case
    {
        const char* name;
        int nStyle;
        BOOL bDocksBack;
    };
    const Case cases[] = {{"outline", CVrxPMiniFrameWnd::outlineDockStyle, FALSE},
                          {"immediate", CVrxPMiniFrameWnd::immediateDockStyle, TRUE}};
    for (const Case& c : cases)
    {
        HookedPane* pPane = AddPane(c.name, CBRS_ALIGN_LEFT, c.nStyle);
        ASSERT_TRUE(pPane->FloatPane(FloatRect())) << c.name;
        CVrxPMiniFrameWnd* pMiniFrame = pPane->GetMiniFrame();
        const CRect before = WindowRect(pMiniFrame);
        const CPoint grab = OnCaption(pMiniFrame);
        const CPoint to = grab + CSize(60, 40);
        Play({{InputStep::move, grab},
              {InputStep::press, grab},
              {InputStep::move, grab + CSize(10, 10)},
              {InputStep::move, to},
              {InputStep::rest, to},
              {InputStep::escape, to},
              {InputStep::rest, to},
              {InputStep::release, to}});
        EXPECT_EQ(c.bDocksBack, pPane->IsDocked()) << c.name;
        EXPECT_EQ(before, pPane->GetRecentFloatRect()) << c.name << ": where the drag began";
        if (!c.bDocksBack)
        {
            ASSERT_TRUE(pPane->IsFloating()) << c.name;
            EXPECT_EQ(before, WindowRect(pPane->GetMiniFrame())) << c.name;
        }
        else
            EXPECT_EQ(DWORD(CBRS_ALIGN_LEFT), pPane->GetAlignment() & CBRS_ALIGN_ANY) << c.name;
        if (pPane->IsDocked())
            pPane->FloatPane(FloatRect());
        pPane->ShowPane(FALSE);
    }
}

// The drag lives in the frame's own mouse handlers: the press sent to its
// caption gives control back with the frame in drag mode, each move sent to
// it moves it by the cursor's way, and the release sent to it drops the
// pane, floating where the frame went or docked at the owner frame's edge.
TEST_F(MiniFrameMoveDragTest, ThePressMovesAndReleaseSentToAFrameDragAndDropIt)
{
    struct Case
    {
        const char* name;
        CPoint drop;
        BOOL bDocks;
    };
    const Case cases[] = {{"in the middle", ClientPoint(300, 200), FALSE},
                          {"at the right edge", ClientPoint(597, 150), TRUE}};
    for (const Case& c : cases)
    {
        HookedPane* pPane = FloatedPane(c.name);
        ASSERT_NE(nullptr, pPane) << c.name;
        CVrxPMiniFrameWnd* pMiniFrame = pPane->GetMiniFrame();
        const CRect before = WindowRect(pMiniFrame);
        const CPoint grab = OnCaption(pMiniFrame);
        // A drag that kept the press to itself would end at this release.
        pMiniFrame->PostMessage(WM_LBUTTONUP, 0, 0);
        SendMouse(pMiniFrame, WM_LBUTTONDOWN, grab);
        ASSERT_TRUE(pMiniFrame->IsMoving()) << c.name;
        EXPECT_TRUE(pPane->IsInDragMode()) << c.name;
        SendMouse(pMiniFrame, WM_MOUSEMOVE, grab + CSize(20, 10));
        CRect moved = before;
        moved.OffsetRect(20, 10);
        EXPECT_EQ(moved, WindowRect(pMiniFrame)) << c.name;
        SendMouse(pMiniFrame, WM_MOUSEMOVE, c.drop);
        SendMouse(pMiniFrame, WM_LBUTTONUP, c.drop);
        EXPECT_FALSE(pPane->IsInDragMode()) << c.name;
        EXPECT_EQ(c.bDocks, pPane->IsDocked()) << c.name;
        if (c.bDocks)
            EXPECT_EQ(DWORD(CBRS_ALIGN_RIGHT), pPane->GetAlignment() & CBRS_ALIGN_ANY) << c.name;
        else
        {
            EXPECT_FALSE(pMiniFrame->IsMoving()) << c.name;
            CRect dropped = before;
            dropped.OffsetRect(c.drop - grab);
            EXPECT_EQ(dropped, WindowRect(pMiniFrame)) << c.name;
        }
        pPane->ShowPane(FALSE);
    }
}

// Taken over from a pane the mouse pulled out, the frame lets the first move
// go by (the one its placing under the cursor brings) and then follows the
// cursor's whole way; a drag begun on its own caption steps at once.
TEST_F(MiniFrameMoveDragTest, ADragTakenOverLetsItsFirstMoveGoBy)
{
    struct Case
    {
        const char* name;
        BOOL bTakenOver;
    };
    const Case cases[] = {{"taken over", TRUE}, {"pressed on the caption", FALSE}};
    for (const Case& c : cases)
    {
        HookedPane* pPane = FloatedPane(c.name);
        ASSERT_NE(nullptr, pPane) << c.name;
        CVrxPMiniFrameWnd* pMiniFrame = pPane->GetMiniFrame();
        const CRect before = WindowRect(pMiniFrame);
        const CPoint grab = OnCaption(pMiniFrame);
        ::SetCursorPos(grab.x, grab.y);
        if (c.bTakenOver)
            pMiniFrame->StartMoveDrag(nullptr);
        else
            SendMouse(pMiniFrame, WM_LBUTTONDOWN, grab);
        ASSERT_TRUE(pMiniFrame->IsMoving()) << c.name;
        SendMouse(pMiniFrame, WM_MOUSEMOVE, grab + CSize(20, 10));
        CRect first = before;
        if (!c.bTakenOver)
            first.OffsetRect(20, 10);
        EXPECT_EQ(first, WindowRect(pMiniFrame)) << c.name << ": the first move";
        SendMouse(pMiniFrame, WM_MOUSEMOVE, grab + CSize(30, 15));
        CRect second = before;
        second.OffsetRect(30, 15);
        EXPECT_EQ(second, WindowRect(pMiniFrame)) << c.name << ": the next move";
        pMiniFrame->SendMessage(WM_CANCELMODE);
        pPane->ShowPane(FALSE);
    }
}

// The application's own loop goes on while a frame is dragged: its idle
// time updates the dragged pane, and the release still drops it.
TEST_F(MiniFrameMoveDragTest, TheApplicationsIdleTimeUpdatesAPaneWhileItsFrameIsDragged)
{
    HookedPane* pPane = AddPane("Floating", CBRS_ALIGN_LEFT, CVrxPMiniFrameWnd::immediateDockStyle);
    ASSERT_TRUE(pPane->FloatPane(FloatRect()));
    CVrxPMiniFrameWnd* pMiniFrame = pPane->GetMiniFrame();
    const CRect before = WindowRect(pMiniFrame);
    const CPoint grab = OnCaption(pMiniFrame);
    const CPoint to = grab + CSize(60, 40);
    Play({{InputStep::move, grab},
          {InputStep::press, grab},
          {InputStep::move, grab + CSize(10, 10)},
          {InputStep::move, to},
          {InputStep::rest, to},
          {InputStep::release, to},
          {InputStep::rest, to}},
         [this] { frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE); });
    EXPECT_GT(pPane->updatesInDrag, 0) << "no idle time came while the frame was dragged";
    EXPECT_FALSE(pMiniFrame->IsMoving());
    CRect dropped = before;
    dropped.OffsetRect(to - grab);
    EXPECT_EQ(dropped, WindowRect(pMiniFrame));
}

// Without any move the preview shows what a drop at the cursor would do: at
// the frame's right edge a docking outline; in the middle nothing.
TEST_F(MiniFrameMoveDragTest, ThePreviewShowsTheDropAtTheCursorAtOnce)
{
    HookedPane* pPane = AddPane("Floating", CBRS_ALIGN_LEFT, CVrxPMiniFrameWnd::outlineDockStyle);
    ASSERT_TRUE(pPane->FloatPane(FloatRect()));
    CVrxPMiniFrameWnd* pMiniFrame = pPane->GetMiniFrame();
    struct Case
    {
        const char* name;
        CPoint cursor;
        int nMode;
    };
    const Case cases[] = {{"at the right edge", ClientPoint(597, 100), 1}, {"in the middle", ClientPoint(300, 150), 0}};
    for (const Case& c : cases)
    {
        Play({{InputStep::move, c.cursor}});
        pMiniFrame->StartMoveDrag(nullptr);
        EXPECT_EQ(0, pMiniFrame->pendingDockMode) << c.name << ": nothing shown before the preview";
        pMiniFrame->UpdateDragPreview();
        EXPECT_EQ(c.nMode, pMiniFrame->pendingDockMode) << c.name;
        EXPECT_EQ(c.nMode == 1,
                  pMiniFrame->GetDragTracker().GetLastOutlineWidth() == CVrxPDragTracker::dockingDragWidth &&
                      pMiniFrame->GetDragTracker().IsTracking())
            << c.name;
        Play({{InputStep::rest, c.cursor}, {InputStep::escape, c.cursor}, {InputStep::rest, c.cursor}});
        ASSERT_TRUE(pPane->IsFloating()) << c.name << ": Esc docks nothing";
        EXPECT_FALSE(pMiniFrame->GetDragTracker().IsInvertedOnScreen()) << c.name;
    }
}

// The frame counts its bar while it shows, and rolls up only with the cursor
// away and the pin up.
TEST_F(MiniFrameMoveDragTest, TheFrameAnswersForItsShownBarAndTheCursor)
{
    HookedPane* pPane = AddPane("Floating", CBRS_ALIGN_LEFT, CVrxPMiniFrameWnd::outlineDockStyle);
    ASSERT_TRUE(pPane->FloatPane(FloatRect()));
    CVrxPMiniFrameWnd* pMiniFrame = pPane->GetMiniFrame();
    EXPECT_EQ(1, pMiniFrame->GetVisibleBarCount());
    EXPECT_EQ(pPane, pMiniFrame->GetVisibleHostedBar());

    // The cursor coming back over a rolled-up frame is the roll-up test's
    // (MiniFrameTest).
    struct Case
    {
        const char* name;
        CPoint cursor;
        BOOL bPinned;
        BOOL bRollsUp;
    };
    const CPoint away = ClientPoint(560, 20);
    const Case cases[] = {{"on the caption", OnCaption(pMiniFrame), FALSE, FALSE},
                          {"away", away, FALSE, TRUE},
                          {"away, pinned", away, TRUE, FALSE}};
    for (const Case& c : cases)
    {
        Play({{InputStep::move, c.cursor}});
        pMiniFrame->SetPinned(c.bPinned);
        EXPECT_EQ(c.bRollsUp, pMiniFrame->ShouldRollUp()) << c.name;
    }
    EXPECT_FALSE(pMiniFrame->IsCursorOver()) << "away from the frame";
    pMiniFrame->SetPinned(FALSE);

    frame.GetBarManager().LockUpdate(TRUE);
    pMiniFrame->CheckRollUp();
    EXPECT_FALSE(pMiniFrame->IsRolledUp()) << "not while a drag outline holds the updates";
    frame.GetBarManager().LockUpdate(FALSE);
    pMiniFrame->CheckRollUp();
    EXPECT_TRUE(pMiniFrame->IsRolledUp());

    pPane->ShowPane(FALSE);
    EXPECT_EQ(0, pMiniFrame->GetVisibleBarCount());
    EXPECT_EQ(nullptr, pMiniFrame->GetVisibleHostedBar());
}

// A frame of several panes counts those that show.
TEST_F(MiniFrameMoveDragTest, AFrameOfSeveralCountsItsShownPanes)
{
    HookedPane* pLeft = AddPane("Left", CBRS_ALIGN_LEFT, CVrxPMiniFrameWnd::outlineDockStyle);
    HookedPane* pRight = AddPane("Right", CBRS_ALIGN_RIGHT, CVrxPMiniFrameWnd::outlineDockStyle);
    ASSERT_TRUE(pLeft->FloatPane(FloatRect()));
    auto* pMulti = new CVrxPMultiMiniFrameWnd;
    ASSERT_TRUE(pMulti->CreateWithPane(pLeft, &frame, FloatRect()));
    ASSERT_TRUE(pMulti->DockPaneBeside(pRight, pLeft, CBRS_ALIGN_RIGHT));
    EXPECT_EQ(2, pMulti->GetVisibleBarCount());
    pRight->ShowPane(FALSE);
    EXPECT_EQ(1, pMulti->GetVisibleBarCount());
}

// The focus given to a pane's frame goes on to the pane unless the pane
// keeps out of it.
TEST_F(MiniFrameMoveDragTest, TheFocusGoesOnToAPaneThatTakesIt)
{
    HookedPane* pPane = AddPane("Floating", CBRS_ALIGN_LEFT, CVrxPMiniFrameWnd::outlineDockStyle);
    ASSERT_TRUE(pPane->FloatPane(FloatRect()));
    CVrxPMiniFrameWnd* pMiniFrame = pPane->GetMiniFrame();
    for (const BOOL bTakes : {TRUE, FALSE})
    {
        pPane->takesFocus = bTakes;
        frame.SetFocus();
        pMiniFrame->SetFocus();
        const HWND hExpected = bTakes ? pPane->GetSafeHwnd() : pMiniFrame->GetSafeHwnd();
        EXPECT_EQ(hExpected, ::GetFocus()) << (bTakes ? "a pane that takes the focus" : "one that does not");
    }
}

// The pane is told when its frame lets it go, and asks the frame, not its
// row, to lay it out while it floats.
TEST_F(MiniFrameMoveDragTest, AFloatingPaneIsLaidOutByItsFrameAndToldWhenItLeaves)
{
    HookedPane* pPane = AddPane("Floating", CBRS_ALIGN_LEFT, CVrxPMiniFrameWnd::outlineDockStyle);
    ASSERT_TRUE(pPane->FloatPane(FloatRect()));
    CVrxPMiniFrameWnd* pMiniFrame = pPane->GetMiniFrame();
    CRect rectClient;
    pMiniFrame->GetClientRect(&rectClient);
    pPane->SetWindowPos(nullptr, 7, 9, 40, 30, SWP_NOZORDER | SWP_NOACTIVATE);
    pPane->SyncLayoutRect();
    CRect rectPane;
    pPane->GetWindowRect(&rectPane);
    pMiniFrame->ScreenToClient(&rectPane);
    EXPECT_EQ(rectClient, rectPane);

    pPane->DockPane();
    ASSERT_TRUE(pPane->IsDocked());
    ASSERT_EQ(1u, pPane->removedFrom.size());
    EXPECT_EQ(pMiniFrame, pPane->removedFrom.front());
}
// The frame that owns a floating frame may keep it from closing, whether it
// holds one pane or several.
TEST_F(MiniFrameMoveDragTest, TheOwnerFrameMayKeepAnyFloatingFrameOpen)
{
    HookedPane* pAlone = AddPane("Alone", CBRS_ALIGN_LEFT, CVrxPMiniFrameWnd::outlineDockStyle);
    HookedPane* pLeft = AddPane("Left", CBRS_ALIGN_LEFT, CVrxPMiniFrameWnd::outlineDockStyle);
    HookedPane* pRight = AddPane("Right", CBRS_ALIGN_RIGHT, CVrxPMiniFrameWnd::outlineDockStyle);
    ASSERT_TRUE(pAlone->FloatPane(CRect(ClientPoint(20, 20), CSize(150, 120))));
    ASSERT_TRUE(pLeft->FloatPane(FloatRect()));
    auto* pMulti = new CVrxPMultiMiniFrameWnd;
    ASSERT_TRUE(pMulti->CreateWithPane(pLeft, &frame, FloatRect()));
    ASSERT_TRUE(pMulti->DockPaneBeside(pRight, pLeft, CBRS_ALIGN_RIGHT));
    struct Case
    {
        const char* name;
        CVrxPMiniFrameWnd* pMiniFrame;
        std::vector<HookedPane*> panes;
    };
    const Case cases[] = {{"one pane", pAlone->GetMiniFrame(), {pAlone}}, {"several", pMulti, {pLeft, pRight}}};
    for (const Case& c : cases)
    {
        frame.refuseClosing = TRUE;
        c.pMiniFrame->SendMessage(WM_CLOSE);
        for (HookedPane* pPane : c.panes)
            EXPECT_TRUE(pPane->IsWindowVisible()) << c.name << ": refused";
        frame.refuseClosing = FALSE;
        c.pMiniFrame->SendMessage(WM_CLOSE);
        for (HookedPane* pPane : c.panes)
            EXPECT_FALSE(pPane->IsWindowVisible()) << c.name << ": allowed";
    }
}

// After a look change a floating frame measures its caption with the new
// look's buttons, and its pane keeps the rest of the frame.
TEST_F(MiniFrameMoveDragTest, AFloatingFrameTakesTheCaptionHeightOfANewLook)
{
    CVrxPVisualManager::SelectClass(nullptr);
    HookedPane* pPane = AddPane("Floating", CBRS_ALIGN_LEFT, CVrxPMiniFrameWnd::outlineDockStyle);
    ASSERT_TRUE(pPane->FloatPane(FloatRect()));
    CVrxPMiniFrameWnd* pMiniFrame = pPane->GetMiniFrame();
    const int nBaseHeight = pMiniFrame->GetCaptionHeight();
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(TallCaptionLook));
    const int nTallHeight = pMiniFrame->GetCaptionHeight();
    CRect rectClient;
    pMiniFrame->GetClientRect(&rectClient);
    pMiniFrame->ClientToScreen(&rectClient);
    const CRect rectWindow = WindowRect(pMiniFrame);
    const CRect rectPane = WindowRect(pPane);
    CVrxPVisualManager::SelectClass(nullptr);
    EXPECT_EQ(nBaseHeight + 4, nTallHeight);
    EXPECT_EQ(rectWindow.top + pMiniFrame->GetBorderSize().top + nTallHeight, rectClient.top);
    EXPECT_EQ(rectClient, rectPane);
    EXPECT_EQ(nBaseHeight, pMiniFrame->GetCaptionHeight()) << "and back with the base look";
}
} // namespace
