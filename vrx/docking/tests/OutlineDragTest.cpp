// Bars dragged in the outline style with real input: the bar stays put while
// the tracker draws where it would go, and docks or floats there when the
// button goes up. Also the tracker's tab preview, and a drag that outlives
// its bar.

#include "docking/CVrxPControlBar.h"
#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPDragTracker.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/CVrxPTabPreviewBar.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/RealInput.h"
#include "MessagePump.h"
#include "panes/CVrxPBaseTabWnd.h"
#include "panes/CVrxPTabbedControlBar.h"
#include "ScreenPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace
{
using realinput::InputStep;
using realinput::Play;

// What the tracker showed at one moment of a drag.
struct Seen
{
    // The defaults read as no drag at all, so a look that never ran fails the tests that expect an
    // outline.
    BOOL tracking = FALSE;
    BOOL dragMode = FALSE;
    // Both rectangles are in screen coordinates, so they compare directly with GetWindowRect
    // results and with points that went through ClientToScreen. An empty one means the tracker
    // shows nothing of that kind.
    CRect dragRect;
    CRect dockedRect;
    CVrxPDockBar* site = nullptr;
};

// Each test begins with one bar docked at the top in the outline style. rectStart is its place
// then, which the tests compare with after a drag that must change nothing.
class OutlineDragTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(400, 300));
        // Real key strokes go to the window in front, and a press goes to whatever lies on top at
        // the point, so the frame has to come forward before any step is played.
        frame.SetForegroundWindow();
        ASSERT_TRUE(bar.CreateIn(&frame, 101));
        bar.SetDockingStyle(CVrxPFrameBarManager::outlineStyle);
        frame.GetBarManager().DockControlBar(&bar, CVrxPDockBar::idTop, nullptr);
        ASSERT_EQ(Site(CBRS_ALIGN_TOP), bar.GetDockSite());
        // Taken after docking, because docking is what gives the bar its place.
        bar.GetWindowRect(&rectStart);
    }
    void TearDown() override { frame.DestroyWindow(); }

    // The lookup takes an alignment flag where DockControlBar takes a dock bar id. Tests compare
    // the pointer it returns with GetDockSite, so both must name the same object.
    CVrxPDockBar* Site(DWORD dwSide) { return frame.GetBarManager().FindDockBar(dwSide, TRUE); }
    CPoint InClient(int x, int y)
    {
        CPoint point(x, y);
        frame.ClientToScreen(&point);
        return point;
    }
    // Tests work this point out before Play starts, while the bar is still at its first place.
    CPoint OnBar(int x, int y)
    {
        CPoint point(x, y);
        bar.ClientToScreen(&point);
        return point;
    }
    // A step that waits for nothing but notes what the drag shows.
    InputStep Look(Seen& seen)
    {
        // Returning true at once ends the hold at its first look. The step keeps references to
        // seen and to the fixture, so both must outlive the Play call that runs it.
        return InputStep(InputStep::hold, CPoint(), [this, &seen]() {
            seen.tracking = bar.GetDragTracker().IsTracking();
            seen.dragMode = bar.IsInDragMode();
            seen.dragRect = bar.GetDragTracker().GetDragRect();
            seen.dockedRect = bar.GetDragTracker().GetDockedPreviewRect();
            seen.site = bar.GetDockSite();
            return true;
        });
    }
    CRect BarRect()
    {
        CRect rect;
        bar.GetWindowRect(&rect);
        return rect;
    }

    DockingTestFrame frame;
    ToolbarLikeBar bar;
    CRect rectStart;
};

TEST_F(OutlineDragTest, ADropAtTheLeftEdgeDocksThere)
{
    const CPoint grab = OnBar(10, 10);
    // Three pixels inside the left edge of the client area and halfway down its 300 pixels, so the
    // left side is the one in reach.
    const CPoint to = InClient(3, 150);
    Seen seen;
    Play({{InputStep::press, grab},
          {InputStep::move, grab + CSize(0, 80)},
          {InputStep::move, to},
          Look(seen),
          {InputStep::release, to}});

    EXPECT_TRUE(seen.tracking) << "an outline was drawn";
    EXPECT_TRUE(seen.dragMode);
    EXPECT_EQ(Site(CBRS_ALIGN_TOP), seen.site) << "the bar stays while the outline moves";
    EXPECT_FALSE(seen.dockedRect.IsRectEmpty()) << "the outline showed the left side";
    // The preview's left edge is a screen coordinate, so it is checked against the client origin
    // turned into screen coordinates.
    EXPECT_EQ(InClient(0, 0).x, seen.dockedRect.left);
    EXPECT_EQ(26, seen.dockedRect.Width()) << "the bar's thickness at that side";

    EXPECT_EQ(Site(CBRS_ALIGN_LEFT), bar.GetDockSite());
    EXPECT_EQ(nullptr, bar.FindMiniFrameParent());
    EXPECT_EQ(CBRS_ALIGN_LEFT, bar.GetAlignment());
    // The same 26 pixels as the preview's width: what the outline promised is what the drop gave.
    // The top dock bar, now empty, shrinks to 0, which shows that the bar moved away from it.
    EXPECT_EQ(26, Site(CBRS_ALIGN_LEFT)->GetThickness());
    EXPECT_EQ(0, Site(CBRS_ALIGN_TOP)->GetThickness());
    EXPECT_FALSE(bar.GetDragTracker().IsTracking());
    EXPECT_FALSE(bar.IsInDragMode());
    EXPECT_EQ(NULL, ::GetCapture());
}

TEST_F(OutlineDragTest, ADropInTheMiddleFloatsAtTheOutline)
{
    const CPoint grab = OnBar(10, 10);
    // The middle of the 400 by 300 client area, 140 pixels or more from each side, so that no dock
    // bar is in reach and the drop has to float the bar.
    const CPoint to = InClient(200, 160);
    Seen seen;
    Play({{InputStep::press, grab},
          {InputStep::move, grab + CSize(20, 40)},
          {InputStep::move, to},
          Look(seen),
          {InputStep::release, to}});

    EXPECT_EQ(Site(CBRS_ALIGN_TOP), seen.site);
    // An empty docked preview together with a filled drag rectangle is how the tracker tells
    // floating from docking.
    EXPECT_TRUE(seen.dockedRect.IsRectEmpty());
    ASSERT_FALSE(seen.dragRect.IsRectEmpty());
    EXPECT_TRUE(seen.dragRect.PtInRect(to)) << "the outline follows the cursor";

    CVrxPMiniFrameWnd* pMiniFrame = bar.FindMiniFrameParent();
    ASSERT_NE(nullptr, pMiniFrame);
    EXPECT_TRUE(pMiniFrame->IsWindowVisible());
    EXPECT_EQ(nullptr, bar.GetDockSite());
    // Just the corner is compared; the sizes of the outline and of the floating bar are not.
    EXPECT_EQ(seen.dragRect.TopLeft(), BarRect().TopLeft()) << "the bar floats where the outline was";
    EXPECT_EQ(0, Site(CBRS_ALIGN_TOP)->GetThickness());
}

TEST_F(OutlineDragTest, EscEndsTheDragAndNothingMoves)
{
    const CPoint grab = OnBar(10, 10);
    const CPoint to = InClient(200, 160);
    Seen during;
    Seen after;
    // After Esc the button is still down and the cursor goes on to the left edge, the spot where a
    // live drag would dock the bar. The release there must therefore find no drag left to finish.
    Play({{InputStep::press, grab},
          {InputStep::move, to},
          Look(during),
          {InputStep::escape, to},
          {InputStep::move, InClient(3, 150)},
          Look(after),
          {InputStep::release, InClient(3, 150)}});

    EXPECT_TRUE(during.tracking);
    EXPECT_FALSE(after.tracking) << "the outline went with Esc";
    EXPECT_FALSE(after.dragMode);
    EXPECT_TRUE(after.dragRect.IsRectEmpty());
    EXPECT_FALSE(bar.IsDragging());
    EXPECT_EQ(NULL, ::GetCapture());
    EXPECT_EQ(Site(CBRS_ALIGN_TOP), bar.GetDockSite());
    EXPECT_EQ(rectStart, BarRect());
    EXPECT_EQ(0, Site(CBRS_ALIGN_LEFT)->GetThickness());
}

// Moves below the system's drag thresholds draw nothing and move nothing.
TEST_F(OutlineDragTest, AMoveBelowTheThresholdDrawsNothing)
{
    const CPoint grab = OnBar(10, 10);
    // One pixel short of the horizontal threshold: where SM_CXDRAG is 4, the cursor moves by 3.
    // The vertical position stays the same, so the other threshold plays no part.
    const CPoint to = grab + CSize(::GetSystemMetrics(SM_CXDRAG) - 1, 0);
    Seen seen;
    Play({{InputStep::press, grab}, {InputStep::move, to}, Look(seen), {InputStep::release, to}});

    EXPECT_FALSE(seen.tracking);
    EXPECT_TRUE(seen.dragRect.IsRectEmpty());
    EXPECT_EQ(Site(CBRS_ALIGN_TOP), bar.GetDockSite());
    EXPECT_EQ(rectStart, BarRect());
}

// A forced move draws even below the thresholds.
TEST_F(OutlineDragTest, AForcedMoveDrawsAtOnce)
{
    // No input is played here: the test calls the tracker itself, in the order attach, reset, set
    // the last cursor, then track.
    CVrxPDragTracker& tracker = bar.GetDragTracker();
    ASSERT_EQ(&frame.GetBarManager(), tracker.AttachDraggedWindow(&bar));
    const CPoint start = OnBar(10, 10);
    // The real cursor and the tracker's last cursor are put at the same point, so the move has no
    // length. The unforced call therefore stays below the threshold and draws nothing, while the
    // forced one draws.
    ASSERT_TRUE(::SetCursorPos(start.x, start.y));
    tracker.ResetTracking();
    tracker.SetLastCursor(start);
    tracker.TrackMove(FALSE);
    EXPECT_TRUE(tracker.GetDragRect().IsRectEmpty());
    tracker.TrackMove(TRUE);
    EXPECT_TRUE(tracker.IsTracking());
    // With no distance moved, the outline's corner is still the docked bar's own corner.
    EXPECT_EQ(rectStart.TopLeft(), tracker.GetDragRect().TopLeft());
    EXPECT_EQ(bar.GetDockHistory().recentFloatRect.Size(), tracker.GetDragRect().Size())
        << "a docked bar's outline has its floating size";
    tracker.EndTracking(TRUE);
    EXPECT_FALSE(tracker.IsTracking());
    EXPECT_TRUE(tracker.GetDragRect().IsRectEmpty());
}

// The bar is deleted by a message that comes while it is dragged: its drag
// ends with it, and nothing reads it afterwards. Its memory is kept,
// poisoned, so that a read would show.
class DisposableBar : public ToolbarLikeBar
{
public:
    // Plain malloc, to pair with the std::free that the test calls on the kept block.
    static void* operator new(size_t nSize) { return std::malloc(nSize); }
    // Runs after the destructors, so the fill covers the finished object without disturbing its
    // clean-up. A pointer read from it later has 0xDD in all its bytes.
    static void operator delete(void* p, size_t nSize)
    {
        std::memset(p, 0xDD, nSize);
        s_pKept = p;
    }
    // Holds a single block, so the test has to free it before the next bar is deleted.
    static void* s_pKept;
};
void* DisposableBar::s_pKept = nullptr;

// A window of its own does the deleting, so the bar dies inside a message dispatched to another
// window and not inside one of its own handlers.
class Disposer : public CWnd
{
public:
    // Values from WM_APP up are left to applications, so no system message can set off the
    // deletion.
    static constexpr UINT disposeMessage = WM_APP + 5;
    DisposableBar* pBar = nullptr;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != disposeMessage)
            return CWnd::WindowProc(message, wParam, lParam);
        // The window goes while the object is still whole, because destroying it sends messages
        // that the bar's own overrides must still be able to handle.
        pBar->DestroyWindow();
        delete pBar;
        // The null pointer is what ends the test's message loop.
        pBar = nullptr;
        // Something more for the loop to read after the bar has gone.
        PostMessage(WM_NULL);
        return 0;
    }
};

TEST_F(OutlineDragTest, ABarDeletedDuringItsDragEndsTheDrag)
{
    // Both styles run in the same frame, so each round has to leave the bottom dock bar and the id
    // 102 free for the next.
    for (int nStyle : {CVrxPFrameBarManager::moveAtOnceStyle, CVrxPFrameBarManager::outlineStyle})
    {
        SCOPED_TRACE(nStyle);
        DisposableBar* pBar = new DisposableBar;
        ASSERT_TRUE(pBar->CreateIn(&frame, 102));
        pBar->SetDockingStyle(nStyle);
        frame.GetBarManager().DockControlBar(pBar, CVrxPDockBar::idBottom, nullptr);
        ASSERT_EQ(Site(CBRS_ALIGN_BOTTOM), pBar->GetDockSite());
        Disposer disposer;
        ASSERT_TRUE(disposer.CreateEx(0, "STATIC", "", WS_CHILD, CRect(0, 0, 1, 1), &frame, 900));
        disposer.pBar = pBar;
        // Posted and not sent: the message waits in the queue until a loop dispatches it, and by
        // then the drag has begun. The check on IsDragging still reads a living bar.
        disposer.PostMessage(Disposer::disposeMessage);
        pBar->BeginDragFromCursor(TRUE);
        ASSERT_TRUE(pBar->IsDragging());
        MSG msg;
        // Stops as soon as the disposer has cleared its pointer; pBar must not be used from here
        // on.
        while (disposer.pBar != nullptr && ::GetMessage(&msg, NULL, 0, 0))
            ::DispatchMessage(&msg);

        EXPECT_EQ(nullptr, disposer.pBar) << "the bar went during the drag";
        EXPECT_EQ(NULL, ::GetCapture());
        EXPECT_TRUE(Site(CBRS_ALIGN_BOTTOM)->GetDockedBars().IsEmpty()) << "the bar left its dock bar";
        EXPECT_EQ(nullptr, frame.GetBarManager().FindBarByID(102));
        // Messages still queued are dispatched while the bar's memory is poisoned but not yet
        // freed, so that a late use of the bar shows. Freeing the block first would spoil that.
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
            ::DispatchMessage(&msg);
        disposer.DestroyWindow();
        std::free(DisposableBar::s_pKept);
        DisposableBar::s_pKept = nullptr;
    }
}

// A docking pane deleted by a message its caption drag dispatched: the
// outline it drew over the bare desktop, which nothing else repaints, goes
// with it.
TEST(PaneOutlineDragTest, APaneDeletedDuringItsCaptionDragLeavesNoOutline)
{
    DockingTestFrame frame;
    ASSERT_TRUE(frame.CreateWithClient(400, 300));
    frame.SetForegroundWindow();
    DockingTestPanes panes;
    CVrxPDockingControlBar* pPane = AddDockedPane(frame, panes, "Pane", 301, CBRS_ALIGN_LEFT, CSize(120, 120));
    ASSERT_NE(nullptr, pPane);
    pPane->SetDockingStyle(CVrxPFrameBarManager::outlineStyle);
    CRect rectFrame;
    frame.GetWindowRect(&rectFrame);
    const CPoint onDesktop(rectFrame.right + 100, rectFrame.top + 100);
    // The area begins 60 pixels left of the cursor, which is 40 pixels to the right of the frame,
    // so the frame's own painting cannot change it. It reaches 240 pixels past the cursor, to take
    // in the outline.
    const CRect rectDesktop(onDesktop - CSize(60, 60), CSize(300, 260));
    // Lets pending painting finish, so that the first picture is a settled one.
    windriver::pump();
    const std::vector<DWORD> before = windriver::screen_pixels(rectDesktop);

    const CPoint grab = realinput::PointOnCaption(pPane->GetSafeHwnd());
    BOOL bOutlineSeen = FALSE;
    Play({{InputStep::move, grab},
          {InputStep::press, grab},
          {InputStep::move, grab + CSize(20, 10)},
          {InputStep::move, onDesktop},
          {InputStep::hold, onDesktop,
           [&]() {
               // False keeps the step holding until the pixels differ from the first picture, so
               // the pane is deleted with its outline known to be on the screen.
               if (windriver::screen_pixels(rectDesktop) == before)
                   return false;
               bOutlineSeen = TRUE;
               pPane->DestroyWindow();
               panes.clear();
               return true;
           }},
          {InputStep::release, onDesktop}});
    windriver::pump();

    // Without an outline seen first, equal pictures at the end would prove nothing.
    ASSERT_TRUE(bOutlineSeen) << "the outline showed on the desktop while the pane lived";
    EXPECT_TRUE(panes.empty());
    EXPECT_EQ(NULL, ::GetCapture());
    EXPECT_EQ(before, windriver::screen_pixels(rectDesktop)) << "the outline went with the pane";
    frame.DestroyWindow();
}

// A floating frame whose window cannot be made: the bar stays docked and
// the frame object is gone, once.
class RefusingMiniFrame : public CVrxPMiniFrameWnd
{
    // The floating frame is made from its CRuntimeClass, which calls for the dynamic creation
    // macros.
    DECLARE_DYNCREATE(RefusingMiniFrame)
public:
    // A count, not a flag, tells a leak from a double deletion: one frame made and deleted once
    // gives 0, one never deleted leaves 1, and one deleted twice gives -1.
    RefusingMiniFrame() { ++s_nLive; }
    ~RefusingMiniFrame() override { --s_nLive; }
    static int s_nLive;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        CVrxPMiniFrameWnd::PreCreateWindow(cs);
        // MFC gives up before any window exists, so no WM_NCDESTROY comes and the object has to be
        // cleaned up without it.
        return FALSE;
    }
};
IMPLEMENT_DYNCREATE(RefusingMiniFrame, CVrxPMiniFrameWnd)
int RefusingMiniFrame::s_nLive = 0;

// Fails later than its base: the window exists for a moment, so the frame is cleaned up through
// the messages of a window being destroyed. The base's constructor and destructor count these
// objects too.
class RefusedInCreateMiniFrame : public RefusingMiniFrame
{
    DECLARE_DYNCREATE(RefusedInCreateMiniFrame)
protected:
    // Goes past the refusing base to the real mini frame, or creation would stop before WM_CREATE.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return CVrxPMiniFrameWnd::PreCreateWindow(cs); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // An answer of -1 to WM_CREATE makes Windows destroy the window, and the creation call
        // returns NULL.
        return message == WM_CREATE ? -1 : CVrxPMiniFrameWnd::WindowProc(message, wParam, lParam);
    }
};
IMPLEMENT_DYNCREATE(RefusedInCreateMiniFrame, RefusingMiniFrame)

TEST_F(OutlineDragTest, AFloatingFrameThatCannotBeMadeLeavesTheBarDocked)
{
    for (CRuntimeClass* pClass : {RUNTIME_CLASS(RefusingMiniFrame), RUNTIME_CLASS(RefusedInCreateMiniFrame)})
    {
        SCOPED_TRACE(pClass->m_lpszClassName);
        bar.SetFloatingFrameClass(pClass);
        EXPECT_FALSE(bar.FloatBar(CRect(100, 100, 200, 130), CVrxPControlBar::dockAtRect, TRUE));
        EXPECT_EQ(0, RefusingMiniFrame::s_nLive) << "the frame object was deleted";
        EXPECT_EQ(Site(CBRS_ALIGN_TOP), bar.GetDockSite());
        EXPECT_EQ(rectStart, BarRect());
        EXPECT_EQ(0, frame.GetBarManager().GetMiniFrames().GetCount());
    }
}

// The tracker's tab preview in a tabbed pane: a temporary tab, captioned as
// the dragged pane, that goes again; one moved by the user is left alone.
class TabPreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(500, 400));
        for (auto* pTabbed : {&first, &second})
        {
            ASSERT_TRUE(pTabbed->Create("Group", &frame, CSize(150, 150), TRUE, pTabbed == &first ? 300u : 301u,
                                        WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32, 15));
            frame.PlaceBarDocked(pTabbed);
            ASSERT_TRUE(pTabbed->IsDocked());
        }
        // Ids run from 310 to 314 in the order of the list. Afterwards first holds alpha and gamma
        // at tabs 0 and 1, second holds beta and delta, and dragged is docked by itself.
        int nId = 310;
        for (auto* pPane : {&alpha, &gamma, &beta, &delta, &dragged})
            ASSERT_TRUE(pPane->Create(pPane == &dragged ? "Dragged" : "Tab", &frame, CSize(100, 100), TRUE,
                                      UINT(nId++), WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 32, 15));
        for (auto* pPane : {&alpha, &gamma})
            ASSERT_TRUE(first.AddBarAsTab(pPane, TRUE, TRUE, TRUE));
        for (auto* pPane : {&beta, &delta})
            ASSERT_TRUE(second.AddBarAsTab(pPane, TRUE, TRUE, TRUE));
        frame.PlaceBarDocked(&dragged);
        ASSERT_TRUE(dragged.IsDocked());
        // The tests use this separate tracker and call it directly, with no mouse input.
        ASSERT_EQ(&frame.GetBarManager(), tracker.AttachDraggedWindow(&dragged));
        tracker.ResetTracking();
    }
    void TearDown() override { frame.DestroyWindow(); }

    DockingTestFrame frame;
    CVrxPTabbedControlBar first;
    CVrxPTabbedControlBar second;
    CVrxPDockingControlBar alpha;
    CVrxPDockingControlBar gamma;
    CVrxPDockingControlBar beta;
    CVrxPDockingControlBar delta;
    CVrxPDockingControlBar dragged;
    // Declared last and so destroyed first, before the bars it was given pointers to.
    CVrxPDragTracker tracker;
};

TEST_F(TabPreviewTest, ATabKnowsItIsInATabWindow)
{
    EXPECT_TRUE(alpha.IsInTabWindow());
    EXPECT_TRUE(delta.IsInTabWindow());
    EXPECT_FALSE(dragged.IsInTabWindow());
    EXPECT_FALSE(first.IsInTabWindow());
}

TEST_F(TabPreviewTest, ATemporaryTabShowsAndGoes)
{
    tracker.PreviewTarget(&first);
    ASSERT_EQ(3, first.GetTabCount());
    CVrxPTabPreviewBar* pPreview = tracker.GetTabPreviewBar();
    ASSERT_NE(nullptr, pPreview);
    // With alpha and gamma at 0 and 1, the temporary tab is added at the end, at index 2.
    EXPECT_EQ(pPreview, first.GetTabBar(2));
    EXPECT_EQ(2, tracker.GetPreviewTabIndex());
    EXPECT_EQ(&first, tracker.GetTabTargetBar());
    EXPECT_EQ(CVrxPDragTracker::tabPreviewBarId, pPreview->GetDlgCtrlID());
    CString caption;
    pPreview->GetWindowText(caption);
    EXPECT_STREQ("Dragged", caption);
    EXPECT_EQ(nullptr, frame.GetBarManager().GetBarList().Find(pPreview)) << "the manager does not list it";

    tracker.EndTracking(TRUE);
    // Ending the drag takes the tab away and sets its index back to -1, but the pending flag and
    // the previous target stay, so the last target can still be read.
    EXPECT_TRUE(tracker.IsTabPreviewPending());
    EXPECT_EQ(2, first.GetTabCount()) << "the temporary tab went";
    EXPECT_EQ(&alpha, first.GetTabBar(0));
    EXPECT_EQ(&gamma, first.GetTabBar(1));
    EXPECT_EQ(-1, tracker.GetPreviewTabIndex());
    EXPECT_EQ(&first, tracker.GetPreviousTarget());
    EXPECT_EQ(nullptr, frame.GetBarManager().FindBarByID(UINT(CVrxPDragTracker::tabPreviewBarId)))
        << "no tab holds the temporary bar any more";
}

// Moving on to another tabbed pane takes the temporary tab from the first
// before the second gets one.
TEST_F(TabPreviewTest, TheTabMovesFromOneTargetToTheNext)
{
    tracker.PreviewTarget(&first);
    ASSERT_EQ(3, first.GetTabCount());
    tracker.RemoveTabPreview(&first);
    tracker.PreviewTarget(&second);
    EXPECT_EQ(2, first.GetTabCount());
    ASSERT_EQ(3, second.GetTabCount());
    EXPECT_EQ(tracker.GetTabPreviewBar(), second.GetTabBar(2));
    tracker.EndTracking(TRUE);
    EXPECT_EQ(2, second.GetTabCount());
}

// The user moved the tabs meanwhile: the tab at the preview's index is no
// longer the temporary one, and the tab window is left as it is.
TEST_F(TabPreviewTest, AReorderedTabWindowIsLeftAlone)
{
    tracker.PreviewTarget(&first);
    ASSERT_EQ(3, first.GetTabCount());
    // The tabs go from alpha, gamma, preview to gamma, preview and then to gamma, preview, alpha.
    // The index 2 that the tracker noted now belongs to alpha, and removing by index alone would
    // take the user's tab.
    ASSERT_TRUE(first.RemoveTabOf(&alpha));
    ASSERT_TRUE(first.AddBarAsTab(&alpha, TRUE, TRUE, TRUE));
    ASSERT_EQ(&alpha, first.GetTabBar(2));
    tracker.RemoveTabPreview(&first);
    EXPECT_EQ(3, first.GetTabCount());
    EXPECT_EQ(-1, tracker.GetPreviewTabIndex());
}

// The screen's pixels along the left edge of a pane, where the tabbed
// outline over it runs.
std::vector<COLORREF> LeftEdgePixels(const CRect& rectPane)
{
    // Eight rows of three pixels, 24 in all, starting 20 pixels below the pane's top.
    std::vector<COLORREF> pixels;
    const HDC hDC = ::GetDC(NULL);
    for (int y = rectPane.top + 20; y < rectPane.top + 28; y++)
        for (int x = rectPane.left; x < rectPane.left + 3; x++)
            pixels.push_back(::GetPixel(hDC, x, y));
    ::ReleaseDC(NULL, hDC);
    return pixels;
}

// The tabbed outline drawn over a tabbed pane that shows no tab strip is
// erased when the preview goes, like the one over a plain pane: the
// temporary tab's way of going is not its way.
TEST_F(TabPreviewTest, TheTabbedOutlineOverATabbedPaneIsErased)
{
    ASSERT_TRUE(second.RemoveTabOf(&delta));
    auto* pTabWnd = dynamic_cast<CVrxPBaseTabWnd*>(second.GetTabWindow());
    ASSERT_NE(nullptr, pTabWnd);
    pTabWnd->HideSingleTab(TRUE);
    // Painted at once, so that the first sample already shows the pane without its strip and later
    // differences come from the outline.
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CRect rectPane;
    second.GetWindowRect(&rectPane);
    const std::vector<COLORREF> before = LeftEdgePixels(rectPane);
    tracker.PreviewTarget(&second);
    // No tab was added, yet the index is 1, the place after beta where one would have gone.
    ASSERT_EQ(1, tracker.GetPreviewTabIndex());
    EXPECT_NE(before, LeftEdgePixels(rectPane)) << "the outline shows";
    tracker.RemoveTabPreview(&second);
    EXPECT_EQ(before, LeftEdgePixels(rectPane)) << "and is gone again";
    EXPECT_FALSE(tracker.IsInvertedOnScreen());
}

// The screen's pixels inside rect.
std::vector<COLORREF> ScreenPixels(const CRect& rect)
{
    // Pixels are stored row by row from the top left; the drag frame test works out its indexes
    // from this order.
    std::vector<COLORREF> pixels;
    const HDC hDC = ::GetDC(NULL);
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            pixels.push_back(::GetPixel(hDC, x, y));
    ::ReleaseDC(NULL, hDC);
    return pixels;
}

// A pane's drag frame is a rectangle one pixel wide on the screen; the next
// one erases it where it was, and an empty one only erases. Pixels off the
// frames never change.
TEST_F(TabPreviewTest, APanesDragFrameIsOnePixelWideAndErasedWhereItWas)
{
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CRect rectPane;
    dragged.GetWindowRect(&rectPane);
    // These locals hide the fixture's two tabbed panes of the same names. Counted from the pane's
    // corner, first spans (10,10) to (50,40) and second, moved by (7,5), spans (17,15) to (57,45).
    const CRect first(rectPane.TopLeft() + CSize(10, 10), CSize(40, 30));
    const CRect second = first + CPoint(7, 5);
    CRect area;
    area.UnionRect(first, second);
    // The margin of 3 catches pixels changed just outside the frames. The area then runs from
    // (7,7) to (60,48), 53 by 41 pixels.
    area.InflateRect(3, 3);
    const std::vector<COLORREF> before = ScreenPixels(area);
    // A point is on the frame if it is in the rectangle but not in the one shrunk by a pixel all
    // round: for 40 by 30 that is 1200 - 1064 = 136 points. An empty rectangle has none.
    const auto onFrame = [](const CRect& rect, CPoint point) {
        CRect inside = rect;
        inside.DeflateRect(1, 1);
        return rect.PtInRect(point) && !inside.PtInRect(point);
    };
    const struct
    {
        const char* name;
        CRect rect;
        // Must be the rectangle of the step before, since that is the frame to be erased; it is
        // empty in the first step, where nothing is drawn yet.
        CRect rectLast;
    } steps[] = {{"drawn", first, CRect()}, {"moved", second, first}, {"erased", CRect(), second}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.name);
        dragged.DrawDragFrame(step.rect, step.rectLast);
        const std::vector<COLORREF> after = ScreenPixels(area);
        int nChangedOnFrame = 0;
        int nChangedElsewhere = 0;
        for (int y = area.top; y < area.bottom; y++)
            for (int x = area.left; x < area.right; x++)
            {
                // One row down and two pixels right of the area's corner is 53 + 2 = 55.
                const size_t i = size_t((y - area.top) * area.Width() + (x - area.left));
                // Each step is compared with the untouched screen and not with the step before, so
                // remains of an old frame count as changes elsewhere.
                if (after[i] == before[i])
                    continue;
                if (onFrame(step.rect, CPoint(x, y)))
                    nChangedOnFrame++;
                else
                    nChangedElsewhere++;
            }
        EXPECT_EQ(0, nChangedElsewhere);
        // The bound is (40 + 30) / 2 = 35 of the 136 frame pixels, so a frame drawn in a broken
        // pattern passes too.
        if (step.rect.IsRectEmpty())
            EXPECT_EQ(0, nChangedOnFrame);
        else
            EXPECT_GE(nChangedOnFrame, (step.rect.Width() + step.rect.Height()) / 2) << "the frame shows";
    }
}

// A pane that shows no tab strip (one tab, hidden alone) gets the tabbed
// outline over it instead of a temporary tab.
TEST_F(TabPreviewTest, APaneWithoutATabStripGetsTheTabbedOutline)
{
    ASSERT_TRUE(second.RemoveTabOf(&delta));
    ASSERT_EQ(1, second.GetTabCount());
    auto* pTabWnd = dynamic_cast<CVrxPBaseTabWnd*>(second.GetTabWindow());
    ASSERT_NE(nullptr, pTabWnd);
    pTabWnd->HideSingleTab(TRUE);
    tracker.PreviewTarget(&second);
    EXPECT_EQ(1, second.GetTabCount()) << "no temporary tab";
    // The index is set although the count stays 1, so an index of 0 or more does not by itself
    // mean that a temporary tab exists.
    EXPECT_EQ(1, tracker.GetPreviewTabIndex());
    EXPECT_EQ(&second, tracker.GetTabTargetBar());
    tracker.EndTracking(TRUE);
    EXPECT_EQ(-1, tracker.GetPreviewTabIndex());
    EXPECT_EQ(nullptr, tracker.GetTabTargetBar());
}
} // namespace
