// Dragging a docked pane in marker style with real mouse input: the side
// markers and the diamond appear, the marker under the cursor decides where
// the pane docks, and the highlight shows it before the drop.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/VrxPSmartDocking.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/FloatingFrameTestHelpers.h"
#include "docking/tests/RealInput.h"
#include "foundation/CVrxPGlobals.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
using Layout = CVrxPSmartDockingLayout;
using realinput::InputStep;
using realinput::Play;

// What the guide showed while the cursor rested on a marker, read by a
// timer that runs inside the drag's own message loop.
struct Seen
{
    CVrxPFrameBarManager* pManager = nullptr;
    BOOL bShown = FALSE;
    int nMarker = Layout::none;
    BOOL sideVisible[4] = {};
    BOOL bGroupVisible = FALSE;
    BOOL bHighlightShown = FALSE;
    // The screen inside the highlight has its blue cast.
    BOOL bHighlightDrawn = FALSE;
    // The screen at the marker under the cursor shows the marker, not the
    // highlight.
    BOOL bMarkerOnTop = FALSE;
    CRect rectHighlight;
    // Where this window stood at each look while a marker was current.
    HWND hWatched = NULL;
    std::vector<CRect> watchedUnderMarker;
};

COLORREF ScreenPixel(CPoint point)
{
    const HDC hScreen = ::GetDC(NULL);
    const COLORREF colour = ::GetPixel(hScreen, point.x, point.y);
    ::ReleaseDC(NULL, hScreen);
    return colour;
}

// What the window's own surface holds at a screen point.
COLORREF WindowPixel(CWnd& wnd, CPoint point)
{
    wnd.ScreenToClient(&point);
    const HDC hDC = ::GetDC(wnd.GetSafeHwnd());
    const COLORREF colour = ::GetPixel(hDC, point.x, point.y);
    ::ReleaseDC(wnd.GetSafeHwnd(), hDC);
    return colour;
}
Seen g_seen;

void CALLBACK LookAtGuide(HWND, UINT, UINT_PTR, DWORD)
{
    CVrxPSmartDockingGuide* pGuide = g_seen.pManager->GetSmartDockingGuide();
    if (pGuide == nullptr || !pGuide->IsShown())
        return;
    g_seen.bShown = TRUE;
    if (pGuide->GetCurrentMarker() == Layout::none)
        return;
    g_seen.nMarker = pGuide->GetCurrentMarker();
    if (g_seen.hWatched != NULL)
    {
        CRect rect;
        ::GetWindowRect(g_seen.hWatched, &rect);
        g_seen.watchedUnderMarker.push_back(rect);
    }
    for (int i = 0; i < 4; ++i)
        g_seen.sideVisible[i] = pGuide->GetSideMarkerWnd(i).IsWindowVisible();
    g_seen.bGroupVisible = pGuide->GetCentralGroupWnd().IsWindowVisible();
    g_seen.bHighlightShown = pGuide->GetHighlight().IsShown() && pGuide->GetHighlight().IsWindowVisible();
    pGuide->GetHighlight().GetWindowRect(&g_seen.rectHighlight);
    // Off the middle, clear of the diamond.
    const COLORREF colour = ScreenPixel(g_seen.rectHighlight.CenterPoint() + CSize(5, 5));
    // Any look while it stands counts: under load one look can fall
    // between the highlight's move and its paint.
    g_seen.bHighlightDrawn |= GetBValue(colour) > GetRValue(colour) + 40;
    if (g_seen.nMarker <= Layout::sideBottom)
    {
        CWnd& marker = pGuide->GetSideMarkerWnd(g_seen.nMarker);
        CRect rectMarker;
        marker.GetWindowRect(&rectMarker);
        const CPoint middle = rectMarker.CenterPoint();
        g_seen.bMarkerOnTop |= ScreenPixel(middle) == WindowPixel(marker, middle);
    }
}

class SmartDockingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::smartMarkersStyle);
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        frame.SetForegroundWindow();
        pBottom = AddPane(CBRS_ALIGN_BOTTOM, 120, CBRS_ALIGN_ANY);
        pLeft = AddPane(CBRS_ALIGN_LEFT, 150, CBRS_ALIGN_ANY);
        ASSERT_NE(nullptr, pLeft);
        g_seen = Seen();
        g_seen.pManager = &frame.GetBarManager();
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        panes.clear();
        CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::defaultDockStyle);
    }

    CVrxPDockingControlBar* AddPane(DWORD dwSide, int nSize, DWORD dwAllowed)
    {
        auto pane = std::make_unique<CVrxPDockingControlBar>();
        const UINT nId = UINT(300 + panes.size());
        if (!pane->Create("Pane", &frame, CSize(nSize, nSize), TRUE, nId, WS_CHILD | WS_VISIBLE | dwSide, 0x20, 0xF))
            return nullptr;
        pane->EnableDocking(dwAllowed);
        frame.PlaceBarDocked(pane.get());
        if (!pane->IsDocked())
            return nullptr;
        panes.push_back(std::move(pane));
        return panes.back().get();
    }
    CRect InClient(const CWnd* pWnd) const { return RectInClient(pWnd->GetSafeHwnd(), frame); }
    // The docking area the side markers stand in, on the screen.
    CRect Area()
    {
        CRect rect = frame.GetBarManager().GetInnerRect();
        frame.ClientToScreen(&rect);
        return rect;
    }
    CPoint SideMarker(int nMarker)
    {
        const RECT rect = Layout::PlaceSideMarker(nMarker, Area());
        return CPoint(rect.left + 10, rect.top + 10);
    }
    // A point on a central marker of the diamond over the pane.
    static CPoint OnGroup(const CVrxPDockingControlBar* pPane, int nMarker)
    {
        CRect rect;
        pPane->GetWindowRect(&rect);
        const RECT group = Layout::PlaceCentralGroup(rect);
        const RECT box = Layout::CentralMarkerBox(nMarker);
        return CPoint(group.left + (box.left + box.right) / 2, group.top + (box.top + box.bottom) / 2);
    }
    static CPoint OnCaption(const CVrxPDockingControlBar* pPane) { return realinput::PointOnCaption(pPane->GetSafeHwnd()); }
    // The drag rests on its end long enough for the guide to be looked at.
    static std::vector<InputStep> Drag(CPoint from, CPoint to)
    {
        const CPoint middle((from.x + to.x) / 2, (from.y + to.y) / 2);
        return {{InputStep::move, from}, {InputStep::press, from}, {InputStep::move, from + CSize(10, -10)},
                {InputStep::move, middle}, {InputStep::move, to}, {InputStep::rest, to},
                {InputStep::move, to + CSize(1, 1)}, {InputStep::rest, to}, {InputStep::release, to}};
    }
    void PlayWatched(const std::vector<InputStep>& steps)
    {
        const UINT_PTR nTimer = ::SetTimer(NULL, 0, 20, LookAtGuide);
        Play(steps);
        ::KillTimer(NULL, nTimer);
    }
    // In the move-at-once style the pane floats as the drag starts and the
    // docked panes close its room: the point to drop on is found only then,
    // as a user aims at the markers standing there.
    void PlayTornOut(CPoint from, const std::function<CPoint()>& target)
    {
        const CPoint torn = from + CSize(10, -10);
        Play({{InputStep::move, from}, {InputStep::press, from}, {InputStep::move, torn}, {InputStep::rest, torn}});
        const CPoint to = target();
        PlayWatched({{InputStep::move, CPoint((torn.x + to.x) / 2, (torn.y + to.y) / 2)},
                     {InputStep::move, to},
                     {InputStep::rest, to},
                     {InputStep::move, to + CSize(1, 1)},
                     {InputStep::rest, to},
                     {InputStep::release, to}});
    }

    DockingTestFrame frame;
    std::vector<std::unique_ptr<CVrxPDockingControlBar>> panes;
    CVrxPDockingControlBar* pBottom = nullptr;
    CVrxPDockingControlBar* pLeft = nullptr;
};

// Each side marker docks the bottom pane at its edge of the frame; while the
// cursor rests on it, all four side markers and the diamond are up and the
// highlight covers the band the pane then takes.
TEST_F(SmartDockingTest, ADropOnASideMarkerDocksAtThatEdge)
{
    const struct
    {
        int marker;
        DWORD side;
    } cases[] = {{Layout::sideRight, CBRS_ALIGN_RIGHT}, {Layout::sideTop, CBRS_ALIGN_TOP},
                 {Layout::sideLeft, CBRS_ALIGN_LEFT}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.marker);
        g_seen = Seen();
        g_seen.pManager = &frame.GetBarManager();
        PlayWatched(Drag(OnCaption(pBottom), SideMarker(c.marker)));
        EXPECT_EQ(c.marker, g_seen.nMarker);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(g_seen.sideVisible[i]) << "side marker " << i;
        EXPECT_TRUE(g_seen.bGroupVisible);
        ASSERT_TRUE(g_seen.bHighlightShown);
        ASSERT_FALSE(pBottom->IsFloating());
        EXPECT_EQ(c.side, pBottom->GetDockSide());
        CRect rectPane;
        pBottom->GetWindowRect(&rectPane);
        // The pane's old side comes free after the drop, so only its
        // thickness and its outer edge match the highlight.
        const CRect& lit = g_seen.rectHighlight;
        if (c.side == CBRS_ALIGN_TOP)
        {
            EXPECT_EQ(lit.Height(), rectPane.Height());
            EXPECT_EQ(lit.top, rectPane.top);
        }
        else
        {
            EXPECT_EQ(lit.Width(), rectPane.Width());
            EXPECT_EQ(c.side == CBRS_ALIGN_LEFT ? lit.left : lit.right,
                      c.side == CBRS_ALIGN_LEFT ? rectPane.left : rectPane.right);
        }
        CVrxPSmartDockingGuide* pGuide = frame.GetBarManager().GetSmartDockingGuide();
        ASSERT_NE(nullptr, pGuide);
        EXPECT_FALSE(pGuide->IsShown());
        EXPECT_FALSE(pGuide->GetSideMarkerWnd(0).IsWindowVisible()) << "the markers go with the drag";
        EXPECT_FALSE(pGuide->GetCentralGroupWnd().IsWindowVisible());
        EXPECT_FALSE(pGuide->GetHighlight().IsWindowVisible());
    }
}

// The diamond stands over the pane under the cursor; its left marker puts
// the dragged pane beside that pane, sharing its side.
TEST_F(SmartDockingTest, ADropOnTheDiamondDocksBesideThePaneUnderIt)
{
    PlayTornOut(OnCaption(pBottom), [this]() { return OnGroup(pLeft, Layout::centralBottom); });
    EXPECT_EQ(Layout::centralBottom, g_seen.nMarker);
    EXPECT_TRUE(g_seen.bHighlightShown);
    EXPECT_EQ(pLeft->GetDefaultSlider(), pBottom->GetDefaultSlider());
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_LEFT), pBottom->GetDockSide());
    CRect rectLeft, rectBottom;
    pLeft->GetWindowRect(&rectLeft);
    pBottom->GetWindowRect(&rectBottom);
    EXPECT_LT(rectLeft.bottom, rectBottom.top) << "below the pane it was dropped on";
}

// The diamond's centre joins the pane under it as a tab; a pane without a
// tabbed-bar class gets a diamond without a centre, where a drop floats.
TEST_F(SmartDockingTest, TheCentreJoinsTabsWhenThePaneHasThem)
{
    ASSERT_NE(nullptr, pBottom->GetTabbedBarClass());
    PlayTornOut(OnCaption(pBottom), [this]() { return OnGroup(pLeft, Layout::centre); });
    EXPECT_EQ(Layout::centre, g_seen.nMarker);
    ASSERT_NE(nullptr, pBottom->GetTabbedBar());
    EXPECT_EQ(pLeft->GetTabbedBar(), pBottom->GetTabbedBar());

    CVrxPDockingControlBar* pOther = AddPane(CBRS_ALIGN_BOTTOM, 100, CBRS_ALIGN_ANY);
    ASSERT_NE(nullptr, pOther);
    pOther->SetTabbedBarClass(nullptr);
    g_seen = Seen();
    g_seen.pManager = &frame.GetBarManager();
    CVrxPDockingControlBar* pTabbed = pLeft->GetTabbedBar();
    PlayTornOut(OnCaption(pOther), [pTabbed]() { return OnGroup(pTabbed, Layout::centre); });
    EXPECT_TRUE(g_seen.bShown);
    EXPECT_EQ(Layout::none, g_seen.nMarker);
    EXPECT_TRUE(pOther->IsFloating());
}

// While the guide shows, the centre marker under the cursor makes the point
// over a pane's body one that joins the pane's tabs; without the marker
// the same point docks beside it.
TEST_F(SmartDockingTest, TheCentreMarkerMakesAPointOverAPaneJoinItsTabs)
{
    CVrxPSmartDockingGuide* pGuide = frame.GetBarManager().GetSmartDockingGuide();
    ASSERT_NE(nullptr, pGuide);
    const CPoint centre = OnGroup(pLeft, Layout::centre);
    EXPECT_EQ(2, pLeft->ClassifyDockPoint(centre, -1)) << "no markers up";
    CRect rectLeft;
    pLeft->GetWindowRect(&rectLeft);
    pGuide->Show(pBottom, CBRS_ALIGN_ANY);
    pGuide->PlaceCentralGroup(rectLeft, 1, CBRS_ALIGN_ANY);
    pGuide->ShowCentralGroup(TRUE);
    ASSERT_EQ(Layout::centre, pGuide->HitTestMarkers(centre));
    EXPECT_EQ(3, pLeft->ClassifyDockPoint(centre, -1));
    pGuide->Hide();
    EXPECT_EQ(2, pLeft->ClassifyDockPoint(centre, -1)) << "the markers gone";
}

// Esc leaves the pane where it was and takes the markers down.
TEST_F(SmartDockingTest, EscCancelsTheDrag)
{
    const CRect rectBefore = InClient(pBottom);
    std::vector<InputStep> cancelled = Drag(OnCaption(pBottom), SideMarker(Layout::sideRight));
    cancelled.insert(cancelled.end() - 1, InputStep{InputStep::escape, SideMarker(Layout::sideRight)});
    PlayWatched(cancelled);
    EXPECT_EQ(Layout::sideRight, g_seen.nMarker);
    EXPECT_FALSE(pBottom->IsFloating());
    EXPECT_EQ(rectBefore, InClient(pBottom));
    EXPECT_FALSE(frame.GetBarManager().GetSmartDockingGuide()->GetSideMarkerWnd(Layout::sideRight).IsWindowVisible());
}

// A pane that may not dock at the left shows no left marker, and a drop
// where it would stand does not dock it there.
TEST_F(SmartDockingTest, ASideThePaneRefusesHasNoMarker)
{
    pBottom->EnableDocking(CBRS_ALIGN_ANY & ~CBRS_ALIGN_LEFT);
    PlayWatched(Drag(OnCaption(pBottom), SideMarker(Layout::sideTop)));
    EXPECT_EQ(Layout::sideTop, g_seen.nMarker);
    EXPECT_FALSE(g_seen.sideVisible[Layout::sideLeft]);
    EXPECT_TRUE(g_seen.sideVisible[Layout::sideRight]);
    ASSERT_EQ(static_cast<DWORD>(CBRS_ALIGN_TOP), pBottom->GetDockSide());

    g_seen = Seen();
    g_seen.pManager = &frame.GetBarManager();
    PlayWatched(Drag(OnCaption(pBottom), SideMarker(Layout::sideLeft)));
    EXPECT_TRUE(g_seen.bShown);
    EXPECT_NE(Layout::sideLeft, g_seen.nMarker);
    EXPECT_NE(static_cast<DWORD>(CBRS_ALIGN_LEFT), pBottom->IsFloating() ? 0 : pBottom->GetDockSide());
}

// The system colours change while the pane is dragged over the markers (a
// toolbar passes the change on to the library's colours, and the guide is
// made anew): the drag goes on with the new guide, whose markers show and
// dock the pane. Both drags that show markers: the pane's own outline loop,
// and the floating frame a pane torn out at once is dragged by.
TEST_F(SmartDockingTest, AColourChangeDuringTheDragKeepsTheMarkersWorking)
{
    const struct
    {
        const char* name;
        int nStyle;
    } cases[] = {{"outline", CVrxPFrameBarManager::smartMarkersStyle | CVrxPFrameBarManager::outlineStyle},
                 {"at once", CVrxPFrameBarManager::smartMarkersStyle | CVrxPFrameBarManager::moveAtOnceStyle}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CVrxPFrameBarManager::SetGlobalDockStyle(c.nStyle);
        CVrxPDockingControlBar* pPane = AddPane(CBRS_ALIGN_BOTTOM, 100, CBRS_ALIGN_ANY);
        ASSERT_NE(nullptr, pPane);
        const CPoint from = OnCaption(pPane);
        const CPoint to = SideMarker(Layout::sideRight);
        CVrxPFrameBarManager* pManager = &frame.GetBarManager();
        BOOL bChanged = FALSE;
        BOOL bMarkerShown = FALSE;
        int nMarker = Layout::none;
        Play({{InputStep::move, from},
              {InputStep::press, from},
              {InputStep::move, from + CSize(10, -10)},
              {InputStep::move, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2)},
              {InputStep::hold, to,
               [&bChanged]() {
                   VrxPGlobals().RefreshSysColors();
                   bChanged = VrxPSmartDockingRebuild != 0;
                   return true;
               }},
              {InputStep::move, to + CSize(-1, 0)},
              {InputStep::move, to},
              {InputStep::rest, to},
              {InputStep::hold, to,
               [pManager, &bMarkerShown, &nMarker]() {
                   CVrxPSmartDockingGuide* pGuide = pManager->GetSmartDockingGuide();
                   bMarkerShown = pGuide != nullptr && pGuide->IsShown() &&
                                  pGuide->GetSideMarkerWnd(Layout::sideRight).IsWindowVisible();
                   nMarker = pGuide != nullptr ? pGuide->GetCurrentMarker() : Layout::none;
                   return true;
               }},
              {InputStep::release, to},
              {InputStep::rest, to}});
        EXPECT_TRUE(bChanged) << "the colour change asked for a new guide";
        EXPECT_TRUE(bMarkerShown) << "the new guide's markers show";
        EXPECT_EQ(Layout::sideRight, nMarker);
        ASSERT_FALSE(pPane->IsFloating());
        EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_RIGHT), pPane->GetDockSide());
        EXPECT_FALSE(pManager->IsSmartDockingGuideShown());
    }
}

// A look change between two drags makes the next drag build its guide anew.
TEST_F(SmartDockingTest, ALookChangeReplacesTheGuide)
{
    CVrxPSmartDockingGuide* pGuide = frame.GetBarManager().GetSmartDockingGuide();
    ASSERT_NE(nullptr, pGuide);
    const HWND hOldMarker = pGuide->GetSideMarkerWnd(0).GetSafeHwnd();
    ASSERT_TRUE(::IsWindow(hOldMarker));
    EXPECT_EQ(pGuide, frame.GetBarManager().GetSmartDockingGuide()) << "kept while nothing changed";
    VrxPSmartDockingRebuild = 1;
    pGuide = frame.GetBarManager().GetSmartDockingGuide();
    ASSERT_NE(nullptr, pGuide);
    EXPECT_FALSE(::IsWindow(hOldMarker));
    EXPECT_TRUE(::IsWindow(pGuide->GetSideMarkerWnd(0).GetSafeHwnd()));
    EXPECT_EQ(0, VrxPSmartDockingRebuild);
}
// The diamond over the free area of an MDI frame with tabs: where the frame
// shows bars as tabbed documents its centre is there and makes the dragged
// pane one; elsewhere it has none, and a drop there floats the pane.
TEST_F(SmartDockingTest, TheCentreOverTheFreeAreaMakesATabbedDocument)
{
    frame.SetMDITabsOptions(TRUE, TRUE, 1, TRUE, 5, FALSE);
    for (const BOOL bDocuments : {FALSE, TRUE})
    {
        SCOPED_TRACE(bDocuments ? "bars as documents" : "no bar documents");
        frame.AllowBarDocuments(bDocuments);
        frame.RecalcLayout();
        g_seen = Seen();
        g_seen.pManager = &frame.GetBarManager();
        CRect rectArea;
        PlayTornOut(OnCaption(pBottom), [this, &rectArea]() {
            rectArea = frame.GetBarManager().GetOuterRect();
            frame.ClientToScreen(&rectArea);
            const RECT group = Layout::PlaceCentralGroup(rectArea);
            const RECT box = Layout::CentralMarkerBox(Layout::centre);
            return CPoint(group.left + (box.left + box.right) / 2, group.top + (box.top + box.bottom) / 2);
        });
        EXPECT_TRUE(g_seen.bShown);
        if (!bDocuments)
        {
            EXPECT_EQ(Layout::none, g_seen.nMarker);
            EXPECT_TRUE(pBottom->IsFloating());
            pBottom->DockPane();
            continue;
        }
        EXPECT_EQ(Layout::centre, g_seen.nMarker);
        EXPECT_TRUE(g_seen.bHighlightShown);
        EXPECT_EQ(rectArea, g_seen.rectHighlight) << "the highlight covers the document area the panes leave";
        EXPECT_FALSE(pBottom->IsFloating());
        EXPECT_NE(nullptr, pBottom->GetDocumentChild());
    }
}
// A new user's drags in a row: the docked pane onto a side marker, the same
// pane dropped in the free area (it floats), then its floating frame onto
// another side marker. Each drag over a marker shows the highlight, drawn
// on the screen under the marker, not on the first drag alone, though each
// dock gives the pane the focus; the floating frame waits short of the
// marker while its highlight shows.
TEST_F(SmartDockingTest, EveryDragOverAMarkerShowsTheHighlight)
{
    const auto look = [this](const char* what, CPoint from, CPoint to, HWND hWatched = NULL) {
        SCOPED_TRACE(what);
        g_seen = Seen();
        g_seen.pManager = &frame.GetBarManager();
        g_seen.hWatched = hWatched;
        PlayWatched(Drag(from, to));
        EXPECT_TRUE(g_seen.bHighlightShown);
        EXPECT_TRUE(g_seen.bHighlightDrawn) << "the highlight's colour on the screen";
        EXPECT_TRUE(g_seen.bMarkerOnTop) << "the marker over the highlight on the screen";
    };
    look("docked, first drag", OnCaption(pBottom), SideMarker(Layout::sideRight));
    ASSERT_EQ(static_cast<DWORD>(CBRS_ALIGN_RIGHT), pBottom->GetDockSide());
    EXPECT_EQ(pBottom->GetSafeHwnd(), ::GetFocus());
    pLeft->SetFocus();
    look("docked, second drag", OnCaption(pBottom), SideMarker(Layout::sideTop));
    ASSERT_EQ(static_cast<DWORD>(CBRS_ALIGN_TOP), pBottom->GetDockSide());
    pLeft->SetFocus();
    ASSERT_TRUE(pBottom->FloatPane(CRect(300, 250, 520, 400)));
    ASSERT_NE(pBottom->GetSafeHwnd(), ::GetFocus());
    const HWND hMiniFrame = pBottom->GetMiniFrame()->GetSafeHwnd();
    const CPoint from = OnFrameCaption(*pBottom->GetMiniFrame());
    const CPoint to = SideMarker(Layout::sideBottom);
    const CPoint onMarker = WindowRect(*pBottom->GetMiniFrame()).TopLeft() + (to - from);
    look("floating", from, to, hMiniFrame);
    // Under the marker's highlight the frame stood still, short of the
    // marker, while the cursor moved on it.
    ASSERT_FALSE(g_seen.watchedUnderMarker.empty());
    for (const CRect& rect : g_seen.watchedUnderMarker)
    {
        EXPECT_EQ(g_seen.watchedUnderMarker.front(), rect) << "the frame stood still under the marker";
        EXPECT_NE(onMarker, rect.TopLeft()) << "the frame did not follow the cursor onto the marker";
    }
    EXPECT_FALSE(pBottom->IsFloating());
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_BOTTOM), pBottom->GetDockSide());
    EXPECT_EQ(pBottom->GetSafeHwnd(), ::GetFocus()) << "docked from its floating frame";
}
} // namespace
