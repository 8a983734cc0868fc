/*
 * Checks how a frame's dock bars arrange toolbars in rows and how much room is left for the client
 * area. Most tests dock simple bars through the frame's bar manager or put them at a given offset
 * in the top row, then compare window rectangles in dock bar or frame coordinates. A bar docked or
 * removed changes its row, the row changes the dock bar's thickness, and the frame then lays out
 * its edges and the MDI client again. The fixture gives each test a fresh frame of 400 by 300, on
 * which the expected numbers rest. Tests that use process-wide state, such as the frame override
 * or barsOutsideFrame, reset it themselves.
 */
#include "docking/CVrxPDockBar.h"

#include "dialogs/CDialog.h"
#include "docking/CVrxPDockBarRow.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/SentMessageCounter.h"
#include "panes/navigation/tests/ToolFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
class DockBarTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(frame.CreateWithClient(400, 300)); }
    void TearDown() override { frame.DestroyWindow(); }

    CVrxPFrameBarManager& Manager() { return frame.GetBarManager(); }
    CVrxPDockBar* Site(DWORD dwSide) { return Manager().FindDockBar(dwSide, TRUE); }
    // The bar's window in its dock bar's client coordinates.
    static CRect InSite(CWnd& bar, CVrxPDockBar* pSite)
    {
        CRect rect;
        bar.GetWindowRect(&rect);
        pSite->ScreenToClient(&rect);
        return rect;
    }
    CRect InFrame(CWnd& window)
    {
        CRect rect;
        window.GetWindowRect(&rect);
        frame.ScreenToClient(&rect);
        return rect;
    }
    // Read from the real window and not from the manager, so the tests see whether the layout was
    // applied and not just computed.
    CRect MdiClient()
    {
        CRect rect;
        ::GetWindowRect(frame.m_hWndMDIClient, &rect);
        frame.ScreenToClient(&rect);
        return rect;
    }

    DockingTestFrame frame;
};

// A right click on a dock bar asks the frame the bars belong to for their
// menu: the in-place frame while one stands in for the top-level frame.
TEST(DockBarMenuTest, TheBarsMenuIsTheInPlaceFramesWhileOneIsActive)
{
    ToolFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 440, 340)));
    frame.AllowDockingSides(CBRS_ALIGN_ANY);
    ToolFrame inPlace;
    ASSERT_TRUE(inPlace.Create(nullptr, "in place", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 260, 160)));
    CVrxPDockBar* pTop = frame.GetBarManager().FindDockBar(CBRS_ALIGN_TOP, TRUE);
    ASSERT_NE(nullptr, pTop);
    // The same click is sent twice, first with no override and then with the second frame as
    // override, so both answers come from one setup.
    for (CFrameWnd* pOverride : {static_cast<CFrameWnd*>(nullptr), static_cast<CFrameWnd*>(&inPlace)})
    {
        SCOPED_TRACE(pOverride != nullptr ? "in place" : "alone");
        // Both counts start from zero in each round; otherwise the menu asked for in the first
        // round would be counted in the second.
        frame.barMenus.clear();
        inPlace.barMenus.clear();
        VrxPTopLevelFrameOverride = pOverride;
        pTop->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pTop->GetSafeHwnd()), MAKELPARAM(60, 60));
        // SendMessage returns after the click has been handled, so the global can be taken back at
        // once, before a failed check could leave it pointing at a local frame.
        VrxPTopLevelFrameOverride = nullptr;
        // Exactly one of the two frames is asked, never both: the override replaces the top-level
        // frame and does not add to it.
        EXPECT_EQ(pOverride == nullptr ? 1u : 0u, frame.barMenus.size());
        EXPECT_EQ(pOverride == nullptr ? 0u : 1u, inPlace.barMenus.size());
    }
    inPlace.DestroyWindow();
    frame.DestroyWindow();
}

// A bar in a dialog has no frame: laying its dock bar out, or asking a bar
// there for its frame, says bars live outside frames, and from then on a
// bar without a frame is answered as if a frame agreed.
TEST(DockBarInDialogTest, ABarInADialogMarksBarsAsLivingOutsideFrames)
{
    // A dialog template in memory is the header followed by menu, window class and title. Three
    // zero words stand for no menu, the default class and an empty title, and the header's item
    // count of 0 means no controls.
    struct
    {
        DLGTEMPLATE header;
        WORD menu, windowClass, title;
    } dialogTemplate = {{WS_POPUP | WS_VISIBLE, 0, 0, 40, 40, 200, 100}, 0, 0, 0};
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(&dialogTemplate.header, nullptr));
    // A dock bar deletes itself with its window.
    CVrxPDockBar& dockBar = *new CVrxPDockBar;
    ASSERT_TRUE(dockBar.Create(WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect(), &dialog, 0));
    // A popup that is neither a frame nor a dialog. It shows that having no frame is not enough to
    // set the flag.
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, "STATIC", "plain", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    CVrxPDockBar& plainDockBar = *new CVrxPDockBar;
    ASSERT_TRUE(plainDockBar.Create(WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect(), &plain, 0));
    // Each step is tried on the dialog and on the plain window, and the last member says whether
    // the flag is expected to be set afterwards.
    const struct
    {
        const char* what;
        std::function<void()> step;
        BOOL outside;
    } cases[] = {
        {"a dock bar in a dialog laid out", [&] { dockBar.ResizeDockBar(20, TRUE); }, TRUE},
        {"a bar in a dialog asked for its frame", [&] { dockBar.GetHostFrame(); }, TRUE},
        {"a dock bar in a plain window laid out", [&] { plainDockBar.ResizeDockBar(20, TRUE); }, FALSE},
        {"a bar in a plain window asked for its frame", [&] { plainDockBar.GetHostFrame(); }, FALSE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Process-wide and never cleared by the library: earlier steps set it.
        CVrxPBaseControlBar::barsOutsideFrame = FALSE;
        c.step();
        EXPECT_EQ(c.outside, CVrxPBaseControlBar::barsOutsideFrame);
        DWORD dwSide = 0;
        BOOL bInner = FALSE;
        // The plain window's dock bar is asked in all four cases. Its own host does not change, so
        // the answer can only follow the flag the step has left.
        EXPECT_EQ(c.outside, plainDockBar.HitTestFrameDockSites(CPoint(60, 60), dwSide, bInner));
    }
    // Put back for the tests that follow in the same process.
    CVrxPBaseControlBar::barsOutsideFrame = FALSE;
    // The dock bars go before the windows that hold them. They delete themselves here, so the
    // references are dead after their calls.
    plainDockBar.DestroyWindow();
    plain.DestroyWindow();
    dockBar.DestroyWindow();
    dialog.DestroyWindow();
}

TEST_F(DockBarTest, TheFrameHasOneEmptyDockBarPerSide)
{
    struct Side
    {
        DWORD side;
        UINT id;
    };
    // The ids run on in the order top, left, right, bottom, and serve both as dock bar id and as
    // the window's control id.
    for (const Side& s : {Side{CBRS_ALIGN_TOP, 0xE81Bu}, Side{CBRS_ALIGN_LEFT, 0xE81Cu},
                          Side{CBRS_ALIGN_RIGHT, 0xE81Du}, Side{CBRS_ALIGN_BOTTOM, 0xE81Eu}})
    {
        CVrxPDockBar* pSite = Site(s.side);
        ASSERT_NE(nullptr, pSite);
        EXPECT_EQ(s.id, pSite->GetDockBarId());
        EXPECT_EQ(static_cast<int>(s.id), pSite->GetDlgCtrlID());
        EXPECT_EQ(0, pSite->GetThickness());
    }
    // Empty dock bars have no thickness, so the outer rectangle and the MDI client are the whole
    // client area.
    EXPECT_EQ(CRect(0, 0, 400, 300), Manager().GetOuterRect());
    EXPECT_EQ(CRect(0, 0, 400, 300), MdiClient());
}

// A dock bar lies along the edge its style's alignment names, collapsed
// onto it; the rectangle and the extended style given are not used.
TEST_F(DockBarTest, ADockBarIsCreatedAlongTheEdgeItsStyleNames)
{
    struct Case
    {
        DWORD side;
        UINT id;
        CRect rect;
    };
    // Each rectangle has the frame's full length along its edge and no thickness; the right one,
    // for example, begins and ends at x = 400.
    const Case cases[] = {{CBRS_ALIGN_TOP, 0xE81Bu, CRect(0, 0, 400, 0)},
                          {CBRS_ALIGN_LEFT, 0xE81Cu, CRect(0, 0, 0, 300)},
                          {CBRS_ALIGN_RIGHT, 0xE81Du, CRect(400, 0, 400, 300)},
                          {CBRS_ALIGN_BOTTOM, 0xE81Eu, CRect(0, 300, 400, 300)}};
    // Both ways to create a dock bar have to give the same result, though CreateEx is also passed
    // an extended style.
    for (const BOOL bEx : {FALSE, TRUE})
    {
        for (const Case& c : cases)
        {
            CVrxPDockBar* pSite = new CVrxPDockBar;
            // Lies well inside the frame, so it would be noticed if it were used in place of the
            // edge.
            const CRect rectGiven(5, 5, 50, 50);
            const BOOL bMade =
                bEx ? pSite->CreateEx(WS_EX_TOOLWINDOW, WS_CHILD | c.side, rectGiven, &frame, CBRS_BORDER_TOP)
                    : pSite->Create(WS_CHILD | c.side, rectGiven, &frame, CBRS_BORDER_TOP);
            ASSERT_TRUE(bMade) << c.id;
            EXPECT_EQ(c.id, pSite->GetDockBarId());
            EXPECT_EQ(static_cast<int>(c.id), pSite->GetDlgCtrlID());
            EXPECT_EQ(c.side, pSite->GetAlignment());
            // The alignment arrives in the window style and the border in the bar style; the bar's
            // own style holds the two together.
            EXPECT_EQ(static_cast<DWORD>(CBRS_BORDER_TOP | c.side), pSite->GetBarStyle());
            EXPECT_NE(0u, pSite->GetAllowedDocking() & c.side);
            EXPECT_EQ(c.rect, InFrame(*pSite)) << c.id;
            // WS_CHILD alone was asked for. The two clipping styles are added, and the window
            // stays hidden.
            EXPECT_EQ(static_cast<DWORD>(WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN),
                      pSite->GetStyle() & (WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_VISIBLE));
            EXPECT_EQ(0u, pSite->GetExStyle() & WS_EX_TOOLWINDOW);
            // Ends the object as well, so pSite must not be used after this, and the next case
            // starts without a second dock bar on that edge.
            pSite->DestroyWindow();
        }
    }
}

// Two bars share the first top row, a thicker third one takes a second row:
// the rows stack from the frame edge and the dock bar is as thick as both.
// The frame's layout may place a dock bar anywhere: its window goes there,
// never activated, above the window named.
TEST_F(DockBarTest, SetDockBarPosPlacesTheDockBarsWindow)
{
    CVrxPDockBar* pLeft = Site(CBRS_ALIGN_LEFT);
    CVrxPDockBar* pTop = Site(CBRS_ALIGN_TOP);
    ASSERT_NE(nullptr, pTop);
    // With SWP_NOZORDER the window to insert after is ignored, so null will do here.
    EXPECT_TRUE(pLeft->SetDockBarPos(nullptr, CRect(5, 30, 25, 200), SWP_NOZORDER));
    EXPECT_EQ(CRect(5, 30, 25, 200), InFrame(*pLeft));
    EXPECT_TRUE(pLeft->SetDockBarPos(pTop, CRect(5, 30, 45, 90), 0));
    EXPECT_EQ(CRect(5, 30, 45, 90), InFrame(*pLeft));
    // The window named becomes the one directly above, as with SetWindowPos; the next window below
    // it is therefore the left dock bar.
    EXPECT_EQ(pLeft->GetSafeHwnd(), ::GetWindow(pTop->GetSafeHwnd(), GW_HWNDNEXT)) << "just below the one named";

    // Has no window, so the self-deletion that comes with a window's end does not happen and it
    // can live on the stack.
    CVrxPDockBar unmade;
    EXPECT_FALSE(unmade.SetDockBarPos(nullptr, CRect(0, 0, 10, 10), 0));
}

TEST_F(DockBarTest, ThreeBarsLieInTwoTopRows)
{
    ToolbarLikeBar a;
    ToolbarLikeBar b;
    ToolbarLikeBar c(120, 30);
    ASSERT_TRUE(a.CreateIn(&frame, 101));
    ASSERT_TRUE(b.CreateIn(&frame, 102));
    ASSERT_TRUE(c.CreateIn(&frame, 103));
    // Without a rectangle each call opens a new row behind the others, while DockInTopRow puts b
    // into the first row, at 150. This gives rows {a, b} and {c}.
    Manager().DockControlBar(&a, CVrxPDockBar::idTop, nullptr);
    DockInTopRow(frame, b, 150);
    Manager().DockControlBar(&c, CVrxPDockBar::idTop, nullptr);

    CVrxPDockBar* pTop = Site(CBRS_ALIGN_TOP);
    // Fatal, because the head and the tail of the list are read next.
    ASSERT_EQ(2, pTop->GetRows().GetCount());
    const CVrxPDockBarRow* pFirst = pTop->GetRows().GetHead();
    const CVrxPDockBarRow* pSecond = pTop->GetRows().GetTail();
    EXPECT_EQ(0, pFirst->GetOffset());
    EXPECT_EQ(26, pFirst->GetExtent());
    // The second row begins where the first ends: offset 26, and with its own 30 the dock bar is
    // 56 thick.
    EXPECT_EQ(26, pSecond->GetOffset());
    EXPECT_EQ(30, pSecond->GetExtent());
    EXPECT_EQ(pFirst, a.GetDockBarRow());
    EXPECT_EQ(pFirst, b.GetDockBarRow());
    EXPECT_EQ(pSecond, c.GetDockBarRow());

    EXPECT_EQ(CRect(0, 0, 100, 26), InSite(a, pTop));
    EXPECT_EQ(CRect(150, 0, 250, 26), InSite(b, pTop));
    EXPECT_EQ(CRect(0, 26, 120, 56), InSite(c, pTop));
    EXPECT_EQ(CRect(0, 0, 400, 56), InFrame(*pTop));
    EXPECT_EQ(CRect(0, 56, 400, 300), Manager().GetOuterRect());
    // The manager's rectangle and the window have to agree; a difference would mean the layout was
    // computed but not carried out.
    EXPECT_EQ(Manager().GetOuterRect(), MdiClient());
    EXPECT_EQ(&b, Manager().FindBarByID(102));
    EXPECT_EQ(pTop, Manager().FindDockBarOfBar(&c));
}

TEST_F(DockBarTest, AHiddenBarsRowIsNoThickerThanNothing)
{
    ToolbarLikeBar a;
    ToolbarLikeBar c(120, 30);
    ASSERT_TRUE(a.CreateIn(&frame, 101));
    ASSERT_TRUE(c.CreateIn(&frame, 103));
    Manager().DockControlBar(&a, CVrxPDockBar::idTop, nullptr);
    Manager().DockControlBar(&c, CVrxPDockBar::idTop, nullptr);
    CVrxPDockBar* pTop = Site(CBRS_ALIGN_TOP);

    c.SetBarShown(FALSE, FALSE, FALSE);
    // The row stays in the list with its bar; it just counts for nothing in the thickness, so 26
    // of the 56 pixels are left.
    EXPECT_FALSE(c.GetDockBarRow()->IsVisible());
    EXPECT_EQ(26, pTop->GetThickness());
    EXPECT_EQ(CRect(0, 0, 400, 26), InFrame(*pTop));
    EXPECT_EQ(CRect(0, 26, 400, 300), MdiClient());

    a.SetBarShown(FALSE, FALSE, FALSE);
    EXPECT_EQ(0, pTop->GetThickness());
    EXPECT_EQ(CRect(0, 0, 400, 300), MdiClient());

    // a is still hidden, so its row in front takes no room and c's row moves from offset 26 to 0.
    c.SetBarShown(TRUE, FALSE, FALSE);
    EXPECT_EQ(30, pTop->GetThickness());
    EXPECT_EQ(CRect(0, 0, 120, 30), InSite(c, pTop)) << "the only visible row lies at the frame edge";
    EXPECT_EQ(CRect(0, 30, 400, 300), MdiClient());
}

// The frame narrows until three 100-pixel bars (40 at least) no longer fit,
// then widens again.
TEST_F(DockBarTest, ShrinkingTakesFromTheLastBarAndGrowingGivesToTheFirst)
{
    ToolbarLikeBar bars[3];
    for (int i = 0; i < 3; i++)
    {
        ASSERT_TRUE(bars[i].CreateIn(&frame, 101 + i));
        DockInTopRow(frame, bars[i], 100 * i);
    }
    CVrxPDockBar* pTop = Site(CBRS_ALIGN_TOP);
    ASSERT_EQ(1, pTop->GetRows().GetCount());

    struct Step
    {
        int width;
        CRect a, b, c;
    };
    // The steps run on the same frame, each from the state the one before left. At 250 there are
    // 50 pixels too few, and the last bar gives them. At 150 it is 150: the last two give 60 each,
    // down to 40, and the first gives the remaining 30. Back at 200 there are 50 to hand out: the
    // first takes its 30, the second 20.
    const Step steps[] = {
        {400, CRect(0, 0, 100, 26), CRect(100, 0, 200, 26), CRect(200, 0, 300, 26)},
        {250, CRect(0, 0, 100, 26), CRect(100, 0, 200, 26), CRect(200, 0, 250, 26)},
        {150, CRect(0, 0, 70, 26), CRect(70, 0, 110, 26), CRect(110, 0, 150, 26)},
        {200, CRect(0, 0, 100, 26), CRect(100, 0, 160, 26), CRect(160, 0, 200, 26)},
        {400, CRect(0, 0, 100, 26), CRect(100, 0, 200, 26), CRect(200, 0, 300, 26)},
    };
    for (const Step& step : steps)
    {
        frame.SetClientSize(step.width, 300);
        EXPECT_EQ(step.a, InSite(bars[0], pTop)) << step.width;
        EXPECT_EQ(step.b, InSite(bars[1], pTop)) << step.width;
        EXPECT_EQ(step.c, InSite(bars[2], pTop)) << step.width;
    }
}

// Bars on the top and the left edge: the top dock bar spans the frame, the
// left one what is left below it, and the client area the rest.
TEST_F(DockBarTest, TheClientAreaIsTheInsideLessTheDockBars)
{
    ToolbarLikeBar top;
    // The arguments are length and thickness, so docked at the left this bar is 24 wide and 150
    // high.
    ToolbarLikeBar left(150, 24);
    ToolbarLikeBar bottom(80, 22);
    ASSERT_TRUE(top.CreateIn(&frame, 101));
    ASSERT_TRUE(left.CreateIn(&frame, 102));
    ASSERT_TRUE(bottom.CreateIn(&frame, 103));
    Manager().DockControlBar(&top, CVrxPDockBar::idTop, nullptr);
    Manager().DockControlBar(&left, CVrxPDockBar::idLeft, nullptr);
    Manager().DockControlBar(&bottom, CVrxPDockBar::idBottom, nullptr);

    EXPECT_EQ(CRect(0, 0, 400, 26), InFrame(*Site(CBRS_ALIGN_TOP)));
    EXPECT_EQ(CRect(0, 278, 400, 300), InFrame(*Site(CBRS_ALIGN_BOTTOM)));
    // The top dock bar's 26 and the bottom one's 22 are taken first, which leaves the left one the
    // height from 26 to 278.
    EXPECT_EQ(CRect(0, 26, 24, 278), InFrame(*Site(CBRS_ALIGN_LEFT)));
    EXPECT_EQ(CRect(0, 0, 24, 150), InSite(left, Site(CBRS_ALIGN_LEFT)));
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_LEFT), left.GetAlignment());
    EXPECT_EQ(CRect(24, 26, 400, 278), Manager().GetOuterRect());
    EXPECT_EQ(CRect(24, 26, 400, 278), MdiClient());
    // The inner rectangle is what docked panes leave of the outer one; there are none here, so the
    // two are equal.
    EXPECT_EQ(Manager().GetOuterRect(), Manager().GetInnerRect());
}

TEST_F(DockBarTest, ADockedPaneTakesAtMostHalfOfTheOuterRectangle)
{
    ToolbarLikeBar top;
    ASSERT_TRUE(top.CreateIn(&frame, 101));
    Manager().DockControlBar(&top, CVrxPDockBar::idTop, nullptr);
    ASSERT_EQ(CRect(0, 26, 400, 300), Manager().GetOuterRect());

    struct Case
    {
        DWORD side;
        CRect rect;
        BOOL limited;
        CRect expected;
    };
    // The outer rectangle is 400 by 274, so the limit is 137 in height and 200 in width. A pane at
    // the top, 200 high, is cut to end at 26 + 137 = 163, one at the bottom to begin at 300 - 137
    // = 163. One 100 high is under the limit and stays as it is.
    const Case cases[] = {
        {CBRS_ALIGN_TOP, CRect(0, 26, 400, 226), TRUE, CRect(0, 26, 400, 163)},
        {CBRS_ALIGN_BOTTOM, CRect(0, 100, 400, 300), TRUE, CRect(0, 163, 400, 300)},
        {CBRS_ALIGN_TOP, CRect(0, 26, 400, 126), FALSE, CRect(0, 26, 400, 126)},
        {CBRS_ALIGN_LEFT, CRect(0, 26, 300, 300), TRUE, CRect(0, 26, 200, 300)},
        {CBRS_ALIGN_RIGHT, CRect(100, 26, 400, 300), TRUE, CRect(200, 26, 400, 300)},
        {CBRS_ALIGN_RIGHT, CRect(300, 26, 400, 300), FALSE, CRect(300, 26, 400, 300)},
    };
    for (const Case& c : cases)
    {
        // A copy, since the limit is applied to the rectangle in place. The edge on the docked
        // side stays and the opposite one moves.
        CRect rect = c.rect;
        EXPECT_EQ(c.limited, Manager().LimitDockedSize(rect, c.side)) << c.side;
        EXPECT_EQ(c.expected, rect) << c.side;
    }
}

TEST_F(DockBarTest, ABarOfADockBarCannotBeDockedTwice)
{
    ToolbarLikeBar a;
    ASSERT_TRUE(a.CreateIn(&frame, 101));
    Manager().DockControlBar(&a, CVrxPDockBar::idTop, nullptr);
    CVrxPDockBar* pTop = Site(CBRS_ALIGN_TOP);
    // Docking a bar where it already is counts as success, so the lists have to be checked to see
    // that it was not added a second time.
    EXPECT_TRUE(pTop->DockBar(&a, CVrxPControlBar::dockAtRect, nullptr));
    EXPECT_EQ(1, pTop->GetRows().GetCount());
    EXPECT_EQ(1, pTop->GetDockedBars().GetCount());
    // The bar also keeps its present place: an id that matches no dock bar must not undock it
    // first.
    Manager().DockControlBar(&a, 0x1234, nullptr);
    EXPECT_EQ(pTop, a.GetDockSite()) << "an unknown dock-bar id docks nothing";
}

// Lays itself out shorter when its row arranges it, as an auto-hide toolbar
// does.
class SelfSizingBar : public ToolbarLikeBar
{
public:
    // Resizes its own window while the row is asking for its size. The row has to go by the width
    // of 60 the bar has afterwards and not by the 100 it had before.
    CSize CalcSizeForLength(int, BOOL) override
    {
        PositionBar(nullptr, 0, 0, 60, thickness, SWP_NOMOVE | SWP_NOZORDER, NULL);
        return CSize(60, thickness);
    }
};

// Groups of bars 14 apart; inside a group each overlaps the one before by 1.
TEST_F(DockBarTest, ArrangedBarsLieEndToEndByGroup)
{
    ToolbarLikeBar a;
    SelfSizingBar b;
    ToolbarLikeBar c;
    ASSERT_TRUE(a.CreateIn(&frame, 101));
    ASSERT_TRUE(b.CreateIn(&frame, 102));
    ASSERT_TRUE(c.CreateIn(&frame, 103));
    DockInTopRow(frame, a, 0);
    DockInTopRow(frame, b, 120);
    DockInTopRow(frame, c, 240);
    // a is no longer the last and b no longer the first of a group, which joins the two. c keeps
    // both flags and is a group by itself.
    a.lastInGroup = 0;
    b.firstInGroup = 0;
    CVrxPDockBar* pTop = Site(CBRS_ALIGN_TOP);
    ASSERT_EQ(1, pTop->GetRows().GetCount());

    // From 4, a ends at 104. b begins one pixel earlier, at 103, and ends at 163, and c begins 14
    // further on, at 177.
    pTop->GetRows().GetHead()->ArrangeBars(4, CVrxPDockBarRow::barSpacing);

    EXPECT_EQ(CRect(4, 0, 104, 26), InSite(a, pTop));
    EXPECT_EQ(CRect(103, 0, 163, 26), InSite(b, pTop));
    EXPECT_EQ(CRect(177, 0, 277, 26), InSite(c, pTop));
}

TEST_F(DockBarTest, RemovingTheLastBarDeletesItsRow)
{
    ToolbarLikeBar a;
    ToolbarLikeBar c(120, 30);
    ASSERT_TRUE(a.CreateIn(&frame, 101));
    ASSERT_TRUE(c.CreateIn(&frame, 103));
    Manager().DockControlBar(&a, CVrxPDockBar::idTop, nullptr);
    Manager().DockControlBar(&c, CVrxPDockBar::idTop, nullptr);
    CVrxPDockBar* pTop = Site(CBRS_ALIGN_TOP);
    // a was alone in the first row, so the row goes with it, and what was the second row becomes
    // the first.
    pTop->RemoveBar(&a);
    ASSERT_EQ(1, pTop->GetRows().GetCount());
    EXPECT_EQ(0, c.GetDockBarRow()->GetOffset()) << "the row behind moved to the frame edge";
    EXPECT_EQ(30, pTop->GetThickness());
    EXPECT_EQ(CRect(0, 0, 120, 30), InSite(c, pTop));
    pTop->RemoveBar(&c);
    EXPECT_TRUE(pTop->GetRows().IsEmpty());
    EXPECT_EQ(0, pTop->GetThickness());
    // With the last row gone the frame has its full client area again; nothing of the dock bar's
    // old thickness may stay behind.
    EXPECT_EQ(CRect(0, 0, 400, 300), MdiClient());
}

// A dock bar that grows or shrinks by a row has the frame hand its edges out
// again; the floating frames' panes stay as they are, neither moved nor
// framed and redrawn again.
TEST_F(DockBarTest, ARowAddedOrRemovedLeavesTheFloatingPanesAlone)
{
    DockingTestPanes panes;
    CVrxPDockingControlBar* pFloating =
        AddDockedPane(frame, panes, "Floating", 201, CBRS_ALIGN_LEFT, CSize(120, 120));
    ASSERT_NE(nullptr, pFloating);
    ASSERT_TRUE(pFloating->FloatPane(CRect(100, 100, 300, 250)));
    ASSERT_TRUE(pFloating->IsFloating());
    ToolbarLikeBar bar(120, 30);
    ASSERT_TRUE(bar.CreateIn(&frame, 101));
    CVrxPDockBar* pTop = Site(CBRS_ALIGN_TOP);
    const CRect rectClientBefore = MdiClient();
    // Set up after the pane was floated, so the moves that floating itself causes are not counted.
    SentMessageCounter moves(pFloating->GetSafeHwnd(), WM_WINDOWPOSCHANGED);
    Manager().DockControlBar(&bar, CVrxPDockBar::idTop, nullptr);
    ASSERT_EQ(1, pTop->GetRows().GetCount());
    // The client area has to change here, or the count of zero below would prove nothing: it could
    // also mean that no layout took place.
    EXPECT_EQ(rectClientBefore.top + 30, MdiClient().top) << "the frame gave the new row its room";
    pTop->RemoveBar(&bar);
    ASSERT_TRUE(pTop->GetRows().IsEmpty());
    EXPECT_EQ(rectClientBefore, MdiClient()) << "the frame took the row's room back";
    // Counts WM_WINDOWPOSCHANGED, which a window gets when its position, size or order has been
    // changed.
    EXPECT_EQ(0, moves.Count());
}

// Dragged forward, a bar pushes the next one until its start passes that
// bar's saved start; then the two change places.
TEST_F(DockBarTest, ADraggedBarPassesItsNeighbour)
{
    ToolbarLikeBar a;
    ToolbarLikeBar b;
    ASSERT_TRUE(a.CreateIn(&frame, 101));
    ASSERT_TRUE(b.CreateIn(&frame, 102));
    DockInTopRow(frame, a, 0);
    DockInTopRow(frame, b, 100);
    CVrxPDockBar* pTop = Site(CBRS_ALIGN_TOP);
    CVrxPDockBarRow* pRow = a.GetDockBarRow();
    ASSERT_EQ(pRow, b.GetDockBarRow());

    // a goes from 0 to 60 and would end at 160, over b, so b is pushed to begin there. The saved
    // start of b is still 100.
    pRow->MoveBar(&a, 60, 0, TRUE);
    EXPECT_EQ(CRect(60, 0, 160, 26), InSite(a, pTop));
    EXPECT_EQ(CRect(160, 0, 260, 26), InSite(b, pTop)) << "pushed";
    EXPECT_EQ(&a, pRow->GetBars().GetHead());
    pRow->MoveBar(&a, 50, 0, TRUE);
    // The two moves bring a's start to 60 + 50 + 10 = 120, beyond the 100 saved for b. Now b lies
    // in front and ends where a begins: 120 - 100 = 20.
    pRow->MoveBar(&a, 10, 0, TRUE);
    EXPECT_EQ(&b, pRow->GetBars().GetHead()) << "passed";
    EXPECT_EQ(CRect(20, 0, 120, 26), InSite(b, pTop));
    EXPECT_EQ(CRect(120, 0, 220, 26), InSite(a, pTop));

    // Against the row's end it stops.
    pRow->MoveBar(&a, 500, 0, TRUE);
    EXPECT_EQ(CRect(300, 0, 400, 26), InSite(a, pTop));
}

// A bar that pushes the next one drags the bars behind it along: here the
// first bar, pushed off its saved place earlier, follows the second.
TEST_F(DockBarTest, BarsBehindAPushingBarFollowIt)
{
    ToolbarLikeBar bars[3];
    for (int i = 0; i < 3; i++)
    {
        ASSERT_TRUE(bars[i].CreateIn(&frame, 101 + i));
        DockInTopRow(frame, bars[i], 100 * i);
    }
    CVrxPDockBar* pTop = Site(CBRS_ALIGN_TOP);
    CVrxPDockBarRow* pRow = bars[0].GetDockBarRow();

    // The three bars lie without gaps, so the push passes through to the last one, and each ends
    // up 30 from its saved start.
    pRow->MoveBar(&bars[0], 30, 0, TRUE);
    ASSERT_EQ(CRect(30, 0, 130, 26), InSite(bars[0], pTop));
    ASSERT_EQ(CRect(130, 0, 230, 26), InSite(bars[1], pTop));
    ASSERT_EQ(CRect(230, 0, 330, 26), InSite(bars[2], pTop));

    // The second bar pushes the third to 250 and would leave a gap of 20 behind it. The first,
    // still 30 beyond its saved start of 0, moves up from 30 to 50.
    pRow->MoveBar(&bars[1], 20, 0, TRUE);
    EXPECT_EQ(CRect(50, 0, 150, 26), InSite(bars[0], pTop)) << "pulled along";
    EXPECT_EQ(CRect(150, 0, 250, 26), InSite(bars[1], pTop));
    EXPECT_EQ(CRect(250, 0, 350, 26), InSite(bars[2], pTop)) << "pushed";
}

// The frame narrows by less than the row's free length: the last bar comes
// back inside and pushes the bar it runs into instead of covering it.
TEST_F(DockBarTest, TheLastBarKeptInsidePushesItsNeighbour)
{
    ToolbarLikeBar bars[3];
    const int starts[] = {0, 120, 300};
    for (int i = 0; i < 3; i++)
    {
        ASSERT_TRUE(bars[i].CreateIn(&frame, 101 + i));
        DockInTopRow(frame, bars[i], starts[i]);
    }
    CVrxPDockBar* pTop = Site(CBRS_ALIGN_TOP);
    ASSERT_EQ(CRect(300, 0, 400, 26), InSite(bars[2], pTop));

    // The bars need 300 of the new 310, so none has to shrink. The last one has to end at 310 and
    // begins at 210, where the second one's 120 to 220 is in the way; this one goes back to 110.
    // The first ends at 100 and is not touched.
    frame.SetClientSize(310, 300);
    EXPECT_EQ(CRect(0, 0, 100, 26), InSite(bars[0], pTop));
    EXPECT_EQ(CRect(110, 0, 210, 26), InSite(bars[1], pTop));
    EXPECT_EQ(CRect(210, 0, 310, 26), InSite(bars[2], pTop));
}

// The row's window operations on bars at 0, 150 and 300 of a 400-pixel row.
TEST_F(DockBarTest, RowOperationsMoveTheBarsAlongTheRow)
{
    struct Case
    {
        const char* name;
        // A plain function pointer is enough since the lambdas capture nothing; the bars are
        // passed as an array so that a case can pick the one it moves.
        void (*run)(CVrxPDockBarRow&, ToolbarLikeBar*);
        CRect a, b, c;
    };
    // The gaps of 50 between the bars decide how far an operation reaches. Shifted forward by 80,
    // the first bar ends at 180 and pushes the second there, which then ends at 280 and leaves the
    // third alone. Shifted backward by 100, the last bar begins at 200 and pushes the second back
    // to 100.
    const Case cases[] = {
        {"offset forward", [](CVrxPDockBarRow& row, ToolbarLikeBar* bars) { row.OffsetBar(&bars[1], 20, TRUE); },
         CRect(0, 0, 100, 26), CRect(170, 0, 270, 26), CRect(300, 0, 400, 26)},
        {"offset backward", [](CVrxPDockBarRow& row, ToolbarLikeBar* bars) { row.OffsetBar(&bars[1], 20, FALSE); },
         CRect(0, 0, 100, 26), CRect(130, 0, 230, 26), CRect(300, 0, 400, 26)},
        {"shift forward from the first",
         [](CVrxPDockBarRow& row, ToolbarLikeBar*) { row.ShiftBars(nullptr, 80, TRUE); }, CRect(80, 0, 180, 26),
         CRect(180, 0, 280, 26), CRect(300, 0, 400, 26)},
        {"shift backward from the last",
         [](CVrxPDockBarRow& row, ToolbarLikeBar*) { row.ShiftBars(nullptr, -100, FALSE); }, CRect(0, 0, 100, 26),
         CRect(100, 0, 200, 26), CRect(200, 0, 300, 26)},
        {"overlaps resolved forward",
         [](CVrxPDockBarRow& row, ToolbarLikeBar* bars) {
             CRect rect;
             bars[0].GetWindowRect(&rect);
             // Takes screen coordinates, hence the window rectangle above. The bar now covers the
             // second one's first 20 pixels, from 150 to 170, and the next call clears that.
             row.MoveBarTo(&bars[0], rect.left + 70, rect.top, rect.left + 170, rect.bottom);
             row.ResolveOverlaps(&bars[0], TRUE);
         },
         CRect(70, 0, 170, 26), CRect(170, 0, 270, 26), CRect(300, 0, 400, 26)},
        {"placed at an offset", [](CVrxPDockBarRow& row, ToolbarLikeBar* bars) { row.PlaceBarAt(&bars[2], 260); },
         CRect(0, 0, 100, 26), CRect(150, 0, 250, 26), CRect(260, 0, 360, 26)},
    };
    for (const Case& c : cases)
    {
        // New bars for each case, as an operation leaves the row changed. They are destroyed at
        // the end of the round so that the next three can take the same ids and start from an
        // empty dock bar.
        ToolbarLikeBar bars[3];
        for (int i = 0; i < 3; i++)
        {
            ASSERT_TRUE(bars[i].CreateIn(&frame, 101 + i));
            DockInTopRow(frame, bars[i], 150 * i);
        }
        CVrxPDockBar* pTop = Site(CBRS_ALIGN_TOP);
        CVrxPDockBarRow* pRow = bars[0].GetDockBarRow();
        c.run(*pRow, bars);
        EXPECT_EQ(c.a, InSite(bars[0], pTop)) << c.name;
        EXPECT_EQ(c.b, InSite(bars[1], pTop)) << c.name;
        EXPECT_EQ(c.c, InSite(bars[2], pTop)) << c.name;
        for (ToolbarLikeBar& bar : bars)
            bar.DestroyWindow();
    }
}

TEST_F(DockBarTest, TheRowMeasuresItsEndsAndFreeSpace)
{
    ToolbarLikeBar a;
    ToolbarLikeBar b(80, 26);
    ASSERT_TRUE(a.CreateIn(&frame, 101));
    ASSERT_TRUE(b.CreateIn(&frame, 102));
    DockInTopRow(frame, a, 20);
    DockInTopRow(frame, b, 250);
    CVrxPDockBar* pTop = Site(CBRS_ALIGN_TOP);
    CVrxPDockBarRow* pRow = a.GetDockBarRow();

    // An overhang below zero is free room. The first bar begins 20 inside the row, and the last
    // ends at 330, 70 before the end at 400.
    EXPECT_EQ(-20, pRow->GetOverhang(nullptr, TRUE));
    EXPECT_EQ(-70, pRow->GetOverhang(nullptr, FALSE));
    // For a named bar the distance is its own and the neighbours don't count: b begins at 250, and
    // a ends at 120, 280 before the row's end.
    EXPECT_EQ(-250, pRow->GetOverhang(&b, TRUE));
    EXPECT_EQ(-280, pRow->GetOverhang(&a, FALSE));

    CRect rectFree;
    pRow->GetFreeSpaceRect(rectFree);
    pTop->ScreenToClient(&rectFree);
    // The row's 0 to 400 becomes 180 to 220. This is a measure of the free length, centred in the
    // row, and not the gap between the two bars, which runs from 120 to 250.
    EXPECT_EQ(CRect(180, 0, 220, 26), rectFree) << "narrowed by 100 + 80 at each end";

    // With b hidden just a's 100 is taken off at each end, which leaves 100 to 300.
    b.ShowWindow(SW_HIDE);
    pRow->GetFreeSpaceRect(rectFree);
    pTop->ScreenToClient(&rectFree);
    EXPECT_EQ(CRect(100, 0, 300, 26), rectFree) << "a hidden bar takes nothing";
}

// Auto-hide groups: flags first and last mark where each group begins and
// ends.
TEST_F(DockBarTest, ABarGroupRunsFromItsFirstToItsLastMember)
{
    ToolbarLikeBar bars[4];
    for (int i = 0; i < 4; i++)
    {
        ASSERT_TRUE(bars[i].CreateIn(&frame, 101 + i));
        DockInTopRow(frame, bars[i], 100 * i);
    }
    // Groups {0}, {1, 2, 3}.
    bars[1].lastInGroup = 0;
    // A bar begins with both flags set, as bars[0] shows by being a group of its own. A member in
    // the middle has both cleared.
    bars[2].firstInGroup = 0;
    bars[2].lastInGroup = 0;
    bars[3].firstInGroup = 0;
    CVrxPDockBarRow* pRow = bars[0].GetDockBarRow();

    struct Case
    {
        int from;
        std::vector<int> members;
    };
    // Whichever member is asked, the group comes back whole and in row order, so the search has to
    // go back to the first one before it collects.
    const Case cases[] = {{0, {0}}, {1, {1, 2, 3}}, {2, {1, 2, 3}}, {3, {1, 2, 3}}};
    for (const Case& c : cases)
    {
        // The list is filled by the row but holds plain pointers; the bars remain the test's own.
        CList<CVrxPControlBar*, CVrxPControlBar*> group;
        pRow->CollectBarGroup(&bars[c.from], group);
        std::vector<int> members;
        for (POSITION pos = group.GetHeadPosition(); pos != NULL;)
            members.push_back(static_cast<int>(group.GetNext(pos)->GetDlgCtrlID()) - 101);
        EXPECT_EQ(c.members, members) << c.from;
    }

    // No bar at or before the third one is marked as first any more, so the way back reaches the
    // row's beginning without finding a start.
    bars[1].firstInGroup = 0;
    bars[0].firstInGroup = 0;
    CList<CVrxPControlBar*, CVrxPControlBar*> none;
    pRow->CollectBarGroup(&bars[2], none);
    EXPECT_TRUE(none.IsEmpty()) << "no member starts the group";
}

class FrameCountingBar : public ToolbarLikeBar
{
public:
    int framePaints = 0;

protected:
    // Counts the message and then passes it on, so the frame is still painted as usual.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NCPAINT)
            ++framePaints;
        return ToolbarLikeBar::WindowProc(message, wParam, lParam);
    }
};

TEST_F(DockBarTest, RedrawingTheRowRepaintsEveryBarsFrame)
{
    FrameCountingBar bars[2];
    for (int i = 0; i < 2; i++)
    {
        ASSERT_TRUE(bars[i].CreateIn(&frame, 101 + i));
        DockInTopRow(frame, bars[i], 150 * i);
    }
    // The window has to be visible to be painted at all. It is shown without activation, which
    // keeps the focus where it is.
    frame.ShowWindow(SW_SHOWNOACTIVATE);
    frame.UpdateWindow();
    for (FrameCountingBar& bar : bars)
    {
        // Carries out the paints still pending from docking and showing before the count is set to
        // zero, so that they aren't taken for the effect of RedrawBars.
        bar.UpdateWindow();
        bar.framePaints = 0;
    }

    bars[0].GetDockBarRow()->RedrawBars();
    for (FrameCountingBar& bar : bars)
    {
        bar.UpdateWindow();
        // At least one and not exactly one, as the system may send the message more often.
        EXPECT_GE(bar.framePaints, 1);
    }
}

// A bar asks its host frame where a point would dock: inside the frame's
// docked bars (inner) or at the frame's own edge (outer).
TEST_F(DockBarTest, ABarFindsTheFrameDockEdgeAtAPoint)
{
    ToolbarLikeBar top;
    ASSERT_TRUE(top.CreateIn(&frame, 101));
    Manager().DockControlBar(&top, CVrxPDockBar::idTop, nullptr);
    ASSERT_EQ(CRect(0, 26, 400, 300), Manager().GetInnerRect());

    struct Case
    {
        CPoint client;
        BOOL hit;
        DWORD side;
        BOOL inner;
    };
    // The point at y = 20 lies over the docked toolbar, 6 above the inner rectangle's top at 26,
    // and gives the inner edge. At the left and right no bar is docked and both rectangles share
    // the edge; there the answer is the outer one. The middle of the client area hits nothing.
    const Case cases[] = {
        {CPoint(200, 20), TRUE, CBRS_ALIGN_TOP, TRUE},
        {CPoint(5, 150), TRUE, CBRS_ALIGN_LEFT, FALSE},
        {CPoint(395, 150), TRUE, CBRS_ALIGN_RIGHT, FALSE},
        {CPoint(200, 150), FALSE, 0, FALSE},
    };
    for (const Case& c : cases)
    {
        CPoint point = c.client;
        // The hit test takes a screen point, as a drag would deliver it.
        frame.ClientToScreen(&point);
        DWORD dwSide = 0;
        BOOL bInner = FALSE;
        EXPECT_EQ(c.hit, top.HitTestFrameDockSites(point, dwSide, bInner)) << c.client.x << "," << c.client.y;
        // Side and inner flag are checked for a hit only; without one a caller should not rely on
        // them.
        if (c.hit)
        {
            EXPECT_EQ(c.side, dwSide) << c.client.x << "," << c.client.y;
            EXPECT_EQ(c.inner, bInner) << c.client.x << "," << c.client.y;
        }
    }
}

// Stretched, it asks for more thickness than its window has.
class StretchyBar : public ToolbarLikeBar
{
public:
    CSize CalcBarSize(BOOL bStretch, BOOL bHorizontal) override
    {
        const CSize size = ToolbarLikeBar::CalcBarSize(bStretch, bHorizontal);
        // The window is 26 thick, but stretched the bar asks for 36. This request is what stands
        // against a thinner row once the other bar is gone.
        return bStretch ? CSize(size.cx + 10, size.cy + 10) : size;
    }
};

// The dock bar refuses to make the row thinner than its content asks for;
// the row then keeps the thickness the dock bar gives it.
TEST_F(DockBarTest, ARowKeepsItsThicknessWhenTheDockBarRefusesToShrinkIt)
{
    StretchyBar a;
    ToolbarLikeBar c(100, 30);
    ASSERT_TRUE(a.CreateIn(&frame, 101));
    ASSERT_TRUE(c.CreateIn(&frame, 103));
    DockInTopRow(frame, a, 0);
    DockInTopRow(frame, c, 150);
    CVrxPDockBar* pTop = Site(CBRS_ALIGN_TOP);
    CVrxPDockBarRow* pRow = a.GetDockBarRow();
    ASSERT_EQ(pRow, c.GetDockBarRow());
    // The thicker bar sets the row's extent at first, so there is something to shrink when it
    // leaves.
    ASSERT_EQ(30, pRow->GetExtent());

    // The row would now shrink to the 26 of the bar that is left. The dock bar does not allow it,
    // and the row has to stay at 30 too; if it took 26 by itself, row and dock bar would disagree
    // about the thickness.
    pTop->RemoveBar(&c);
    EXPECT_EQ(pTop->GetThickness(), pRow->GetExtent());
    EXPECT_EQ(30, pRow->GetExtent());
}
} // namespace
