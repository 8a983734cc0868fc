// The strip's resize edge and, in style 2, the scroll bar it shares with the
// active window and the splitter beside it; dragged with real input.

#include "foundation/VrxPMessages.h"
#include "tests/RealInput.h"
#include "tests/TabTestHost.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// Answers the resize edge's questions and notes what the strip reports.
class EdgeHost : public TabTestHost
{
public:
    // How far the edge may go past the window's right and bottom; an empty
    // rectangle refuses the drag.
    CSize room = CSize(60, 40);
    // With this set, the answer to VrxM_GETDRAGBOUNDS is 0 although the rectangle is still filled
    // in, so the return value alone tells the strip not to start a drag.
    BOOL refuse = FALSE;
    // One screen rectangle for each VrxM_ON_DRAGCOMPLETE, copied while the message is handled
    // because lParam only points at the sender's data. Empty means that no drag was reported.
    std::vector<CRect> completed;
    // The whole wParam of each VrxM_ON_HSCROLL in order of arrival; the tests read the scroll code
    // from its low word.
    std::vector<WPARAM> scrolls;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The bounds are worked out from where the strip is now, in screen coordinates, with left
        // and top unchanged. With the default room the edge may go 60 pixels right or 40 down,
        // less than FarBeyond() asks for.
        if (message == VrxM_GETDRAGBOUNDS)
        {
            CRect rect;
            strip.GetWindowRect(&rect);
            rect.right += room.cx;
            rect.bottom += room.cy;
            *reinterpret_cast<RECT*>(lParam) = rect;
            return refuse ? 0 : 1;
        }
        if (message == VrxM_ON_DRAGCOMPLETE)
        {
            completed.push_back(*reinterpret_cast<const RECT*>(lParam));
            return 0;
        }
        if (message == VrxM_ON_HSCROLL)
        {
            scrolls.push_back(wParam);
            return 0;
        }
        return TabTestHost::WindowProc(message, wParam, lParam);
    }
};

// A tab window with a horizontal scroll range of its own, scrolled by its
// arrows ten pixels at a time.
class ScrolledPage : public CWnd
{
public:
    static constexpr int lineStep = 10;

    // The page is created without WS_VISIBLE, so showing it is left to the strip. With a page size
    // of 100, an nMax of 1000 lets the position run from 0 to 901, while an nMax of 50 fits inside
    // one page and leaves nothing to scroll.
    BOOL Open(CWnd* pParent, UINT nId, int nMax)
    {
        if (!CreateEx(0, "STATIC", "", WS_CHILD | WS_HSCROLL | SS_WHITERECT, CRect(0, 0, 100, 100), pParent, nId))
            return FALSE;
        SCROLLINFO info = {sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0, nMax, 100, 0, 0};
        ::SetScrollInfo(m_hWnd, SB_HORZ, &info, TRUE);
        return TRUE;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // A static control does not scroll itself, so the two arrow codes are handled here; every
        // other code goes on to the base class. Only the bar's position changes, and SetScrollPos
        // keeps it inside the range.
        if (message == WM_HSCROLL && (LOWORD(wParam) == SB_LINERIGHT || LOWORD(wParam) == SB_LINELEFT))
        {
            const int nStep = LOWORD(wParam) == SB_LINERIGHT ? lineStep : -lineStep;
            ::SetScrollPos(m_hWnd, SB_HORZ, ::GetScrollPos(m_hWnd, SB_HORZ) + nStep, TRUE);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Takes the point by value, so the caller's client point stays as it was. Played input needs
// screen points, while the strip gives its rectangles in client coordinates.
CPoint ScreenPoint(CWnd& wnd, CPoint point)
{
    wnd.ClientToScreen(&point);
    return point;
}

CRect ScreenRect(CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(&rect);
    return rect;
}

// The edge is the number given to SetResizeEdge: 1 is the right side, 2 the bottom, and 0, used
// inside a test, takes the edge away. The name ends the test's name, so it may hold only
// characters googletest accepts there.
struct EdgeCase
{
    const char* name;
    int edge;
};

// Runs each test once per edge on a fresh host with two tabs at the top. The drags are real input
// in screen coordinates, so the host must be in front before a test body starts.
class ResizeEdgeTest : public ::testing::TestWithParam<EdgeCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangular, CVrxPBaseTabWnd::TabsAtTop));
        host.AddTabs({"Alpha", "Beta"});
        host.strip.SetResizeEdge(GetParam().edge);
        host.SetForegroundWindow();
        windriver::pump_until_in_front(host.GetSafeHwnd());
    }
    // The pointer outlives the test, so it is taken off the edge before the next case begins.
    void TearDown() override { PlayInput({MoveTo(CPoint(5, 5))}); }

    // The point on the edge, and one far beyond it in the edge's direction.
    CPoint OnEdge() { return ScreenPoint(host.strip, host.strip.ResizeEdgeRect().CenterPoint()); }
    // The move is along the dragged axis only, 200 pixels right or 150 down. Both exceed the
    // host's room of 60 and 40, so a drag to this point has to be stopped by the bounds.
    CPoint FarBeyond()
    {
        return OnEdge() + (GetParam().edge == 1 ? CSize(200, 0) : CSize(0, 150));
    }

    EdgeHost host;
};

// The edge is a band five pixels thick along the client area's side: in a client area 400 wide,
// the right edge covers x from 395 up to 400. Strip and content must end before a right edge; for
// a bottom edge only the content is compared, since the tabs lie at the top.
TEST_P(ResizeEdgeTest, TheEdgeLiesOutsideTheStripAndTheContent)
{
    CRect rectClient;
    host.strip.GetClientRect(&rectClient);
    const CRect& edge = host.strip.ResizeEdgeRect();
    if (GetParam().edge == 1)
    {
        EXPECT_EQ(CRect(rectClient.right - 5, 0, rectClient.right, rectClient.bottom), edge);
        EXPECT_LE(host.strip.StripRect().right, edge.left);
        EXPECT_LE(host.strip.ContentRect().right, edge.left);
    }
    else
    {
        EXPECT_EQ(CRect(0, rectClient.bottom - 5, rectClient.right, rectClient.bottom), edge);
        EXPECT_LE(host.strip.ContentRect().bottom, edge.top);
    }
    // Taking the edge away must empty its rectangle at once, without a call to ArrangeTabs.
    host.strip.SetResizeEdge(0);
    EXPECT_TRUE(host.strip.ResizeEdgeRect().IsRectEmpty());
}

TEST_P(ResizeEdgeTest, DraggingTheEdgeGivesTheParentANewRectangleThatStaysInItsBounds)
{
    // Taken before any input, as the expected rectangle is this one with a single side moved.
    const CRect before = ScreenRect(host.strip);
    HCURSOR hOverEdge = NULL;
    BOOL bResizing = FALSE;
    // Cursor and resize state are read between the steps, because both are over once the button is
    // released. The move by one pixel stays inside the five-pixel band, and the step of 10 by 10
    // goes across the drag's axis too, which must leave the other sides alone.
    PlayInput({MoveTo(OnEdge()), MoveTo(OnEdge() + CSize(0, 1)), Observe([&] { hOverEdge = ::GetCursor(); }),
               PressAt(OnEdge()), MoveTo(OnEdge() + CSize(10, 10)), MoveTo(FarBeyond()),
               Observe([&] { bResizing = host.strip.IsResizing(); }), ReleaseAt(FarBeyond())});
    // System cursors are shared, so loading the same one again gives the same handle and the two
    // can be compared directly.
    EXPECT_EQ(::LoadCursor(NULL, GetParam().edge == 1 ? IDC_SIZEWE : IDC_SIZENS), hOverEdge);
    EXPECT_TRUE(bResizing);
    EXPECT_FALSE(host.strip.IsResizing());
    EXPECT_NE(host.strip.m_hWnd, ::GetCapture());
    ASSERT_EQ(1u, host.completed.size());
    // For the right edge the pointer went 200 pixels but the room is 60, so right grows by 60 and
    // the other three sides stay. For the bottom edge 150 is cut to 40.
    CRect expected = before;
    if (GetParam().edge == 1)
        expected.right += host.room.cx;
    else
        expected.bottom += host.room.cy;
    EXPECT_EQ(expected, host.completed[0]) << "only the dragged side moves, and no further than the bounds";
}

// Two drags on one host: the first is refused by the parent, the second is allowed but cancelled
// before the release. The list of completed drags is not cleared in between, since the first must
// leave it empty.
TEST_P(ResizeEdgeTest, ARefusalOrACancelResizesNothing)
{
    host.refuse = TRUE;
    PlayInput({MoveTo(OnEdge()), PressAt(OnEdge()), MoveTo(FarBeyond()),
               Observe([&] { EXPECT_FALSE(host.strip.IsResizing()); }), ReleaseAt(FarBeyond())});
    EXPECT_TRUE(host.completed.empty());

    host.refuse = FALSE;
    // WM_CANCELMODE arrives with the button still down. The release that follows must not count as
    // the end of a drag, and the mouse capture must be gone.
    PlayInput({MoveTo(OnEdge()), PressAt(OnEdge()), MoveTo(FarBeyond()),
               Observe([&] { host.strip.SendMessage(WM_CANCELMODE); }), ReleaseAt(FarBeyond())});
    EXPECT_FALSE(host.strip.IsResizing());
    EXPECT_TRUE(host.completed.empty()) << "a cancelled drag reports no rectangle";
    EXPECT_NE(host.strip.m_hWnd, ::GetCapture());
}

INSTANTIATE_TEST_SUITE_P(Edges, ResizeEdgeTest, ::testing::Values(EdgeCase{"Right", 1}, EdgeCase{"Bottom", 2}),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

// Made with style 2, or also switched to it afterwards as the MDI client
// area does: the shared bar works either way.
class SharedScrollBarTest : public ::testing::TestWithParam<bool>
{
protected:
    // The repeated switch comes before any tab is added, so both variants take in the same three
    // tabs in the same order. The first one added, the wide page, is the active tab when a test
    // starts.
    void SetUp() override
    {
        ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleFlatSharedScroll, CVrxPBaseTabWnd::TabsAtBottom));
        if (GetParam())
        {
            ASSERT_TRUE(host.strip.SwitchTabStyle(CVrxPTabWnd::TabStyleFlatSharedScroll));
            host.strip.ArrangeTabs();
        }
        ASSERT_TRUE(wide.Open(&host.strip, 200, 1000));
        ASSERT_TRUE(narrow.Open(&host.strip, 201, 50));
        host.strip.AppendTab(&wide, "Wide");
        host.strip.AppendTab(&narrow, "Narrow");
        host.strip.AppendTab(host.MakePage(), "Plain");
        host.SetForegroundWindow();
        windriver::pump_until_in_front(host.GetSafeHwnd());
    }
    // Members are destroyed in reverse order, the two pages before the host. Destroying the host's
    // window here takes the page windows down while their objects still exist and the strip's
    // pointers to them still hold.
    void TearDown() override
    {
        PlayInput({MoveTo(CPoint(5, 5))});
        host.DestroyWindow();
    }

    // Reads the shared bar itself, not the active page, so that a test can compare the two.
    SCROLLINFO SharedInfo()
    {
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = SIF_ALL;
        host.strip.SharedScrollBar().GetScrollInfo(&info);
        return info;
    }
    // Entries 1 and 5 of rgstate are the arrow buttons at the bar's two ends, and both must be
    // unavailable. OBJID_CLIENT is needed because the bar is a control with its own window, not a
    // window's standard bar.
    BOOL SharedBarDisabled()
    {
        SCROLLBARINFO info = {};
        info.cbSize = sizeof(info);
        ::GetScrollBarInfo(host.strip.SharedScrollBar().m_hWnd, OBJID_CLIENT, &info);
        return (info.rgstate[1] & STATE_SYSTEM_UNAVAILABLE) != 0 && (info.rgstate[5] & STATE_SYSTEM_UNAVAILABLE) != 0;
    }

    EdgeHost host;
    ScrolledPage wide;
    ScrolledPage narrow;
};

// The bar gets half of what is left after both borders and four vertical scroll bar widths. With a
// client width of 500, a border of 2 and scroll bars of 17, that is 500 - 4 - 68 = 428, so the bar
// is 214 wide.
TEST_P(SharedScrollBarTest, TheBarTakesHalfTheFreeWidthBesideASplitterAtTheStripsEnd)
{
    CRect rectClient;
    host.strip.GetClientRect(&rectClient);
    const int nRoom = rectClient.Width() - 2 * host.strip.TabBorderSize() - 4 * ::GetSystemMetrics(SM_CXVSCROLL);
    // Half the room must exceed the bar's least width of two arrows, or that limit would decide
    // the width instead of the halving.
    ASSERT_GT(nRoom / 2, 2 * ::GetSystemMetrics(SM_CXHSCROLL));
    EXPECT_EQ(nRoom / 2, host.strip.SharedScrollBarWidth());

    // The bar is a window of its own, so its rectangle is brought into the strip's client
    // coordinates before it is compared with the splitter.
    CRect rectBar = ScreenRect(host.strip.SharedScrollBar());
    host.strip.ScreenToClient(&rectBar);
    EXPECT_EQ(host.strip.SharedScrollBarWidth(), rectBar.Width());
    const CRect& splitter = host.strip.SplitterRect();
    EXPECT_EQ(5, splitter.Width());
    EXPECT_EQ(rectBar.left, splitter.right);
    EXPECT_EQ(splitter.left, host.strip.StripRect().right) << "the tabs end at the splitter";
    // Switched to style 2 the tabs are rectangular, their buttons at the
    // strip's end; the flat strip has its buttons first.
    if (!GetParam())
        EXPECT_EQ(host.strip.StripRect().right + ::GetSystemMetrics(SM_CXVSCROLL) + 5 + rectBar.Width(),
                  rectClient.right - 3)
            << "the bar ends a vertical scroll bar's width before the strip's end";
}

// Follows one click: the arrow pressed on the shared bar reaches the active page as WM_HSCROLL,
// the page moves its position by ten, the bar takes over that position, and the parent is told.
TEST_P(SharedScrollBarTest, TheActiveWindowsScrollBarMovesIntoTheStripAndTheArrowsScrollIt)
{
    ASSERT_EQ(0, host.strip.ActiveTabIndex());
    EXPECT_EQ(0u, wide.GetStyle() & WS_HSCROLL) << "the window's own bar is hidden";
    EXPECT_EQ(1000, SharedInfo().nMax);
    EXPECT_EQ(100u, SharedInfo().nPage);
    EXPECT_FALSE(SharedBarDisabled());

    CRect rectBar = ScreenRect(host.strip.SharedScrollBar());
    // An arrow is about as wide as the bar is high, so half the height in from the right end lands
    // in its middle: with a height of 17, eight pixels in.
    const CPoint rightArrow(rectBar.right - rectBar.Height() / 2, rectBar.CenterPoint().y);
    // A held arrow repeats, so the release follows at once to make exactly one step.
    PlayInput({MoveTo(rightArrow), PressAt(rightArrow), ReleaseAt(rightArrow), Wait()});
    EXPECT_EQ(ScrolledPage::lineStep, ::GetScrollPos(wide.m_hWnd, SB_HORZ)) << "the arrow scrolled the window";
    EXPECT_EQ(ScrolledPage::lineStep, SharedInfo().nPos) << "and the bar shows where it is";
    ASSERT_FALSE(host.scrolls.empty());
    EXPECT_EQ(SB_LINERIGHT, LOWORD(host.scrolls.front())) << "the parent hears of the scroll";
    // The page set its own scroll position meanwhile, which must not bring its own bar back.
    EXPECT_EQ(0u, wide.GetStyle() & WS_HSCROLL);
}

// Tab 1 has a range of 50 under a page size of 100, so there is nowhere to scroll; tab 2 is the
// host's plain page. Going back to tab 0 shows that the disabled state follows the active tab.
TEST_P(SharedScrollBarTest, AWindowWithoutRoomToScrollOrWithoutAScrollBarDisablesIt)
{
    for (int nTab : {1, 2})
    {
        ASSERT_TRUE(host.strip.ActivateTab(nTab));
        EXPECT_TRUE(SharedBarDisabled()) << "tab " << nTab;
    }
    ASSERT_TRUE(host.strip.ActivateTab(0));
    EXPECT_FALSE(SharedBarDisabled());
}

TEST_P(SharedScrollBarTest, DraggingTheSplitterWidensTheBarAndNarrowsTheTabs)
{
    // Plain numbers taken before the drag, since the strip's rectangles change with it.
    const int nWidth = host.strip.SharedScrollBarWidth();
    const int nStripRight = host.strip.StripRect().right;
    const CPoint start = ScreenPoint(host.strip, host.strip.SplitterRect().CenterPoint());
    const CPoint end = start - CSize(40, 0);
    HCURSOR hOverSplitter = NULL;
    PlayInput({MoveTo(start), MoveTo(start + CSize(0, 1)), Observe([&] { hOverSplitter = ::GetCursor(); }),
               PressAt(start), MoveTo(start - CSize(20, 0)), MoveTo(end), ReleaseAt(end)});
    EXPECT_EQ(::LoadCursor(NULL, IDC_SIZEWE), hOverSplitter);
    // The bar's left edge comes to the cursor, which pressed a little left
    // of it, inside the splitter.
    const int nGrowth = 40 + host.strip.SplitterRect().right - host.strip.SplitterRect().CenterPoint().x;
    EXPECT_EQ(nWidth + nGrowth, host.strip.SharedScrollBarWidth());
    EXPECT_EQ(nStripRight - nGrowth, host.strip.StripRect().right);
    EXPECT_EQ(nWidth + nGrowth, ScreenRect(host.strip.SharedScrollBar()).Width());
    EXPECT_NE(host.strip.m_hWnd, ::GetCapture());

    // The splitter has moved, so its place is read again. Dragging it past the strip's right end
    // would leave the bar no width, so the limit of two arrows applies, 34 pixels where an arrow
    // is 17 wide.
    const CPoint next = ScreenPoint(host.strip, host.strip.SplitterRect().CenterPoint());
    const CPoint farRight(ScreenRect(host.strip).right + 100, next.y);
    PlayInput({MoveTo(next), PressAt(next), MoveTo(farRight), ReleaseAt(farRight)});
    EXPECT_EQ(2 * ::GetSystemMetrics(SM_CXHSCROLL), host.strip.SharedScrollBarWidth())
        << "never narrower than two arrows";
}

INSTANTIATE_TEST_SUITE_P(Styles, SharedScrollBarTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "SwitchedAfterCreation" : "AsCreated");
                         });

// A list view scrolls by pixels: dragging the shared bar's thumb moves its
// columns as far as the thumb went.
TEST(SharedScrollListViewTest, DraggingTheThumbScrollsTheListViewToTheThumbsPlace)
{
    EdgeHost host;
    ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleFlatSharedScroll, CVrxPBaseTabWnd::TabsAtBottom, CSize(500, 200)));
    CWnd list;
    ASSERT_TRUE(list.CreateEx(0, WC_LISTVIEWA, "", WS_CHILD | WS_HSCROLL | LVS_REPORT, CRect(0, 0, 100, 100),
                              &host.strip, 300));
    // Three columns of 300 make 900 pixels, more than the 500-wide host can show, so the list has
    // a range to scroll.
    for (int i = 0; i < 3; i++)
    {
        LVCOLUMNA column = {};
        column.mask = LVCF_WIDTH | LVCF_TEXT;
        column.cx = 300;
        column.pszText = const_cast<char*>("Column");
        list.SendMessage(LVM_INSERTCOLUMNA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
    }
    host.strip.AppendTab(&list, "List");
    host.strip.SyncSharedScrollBar();
    host.SetForegroundWindow();
    windriver::pump_until_in_front(host.GetSafeHwnd());
    CScrollBar& bar = host.strip.SharedScrollBar();
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    bar.GetScrollInfo(&info);
    // Without this the thumb could not move, and the drag below would prove nothing.
    ASSERT_GT(info.nMax, static_cast<int>(info.nPage)) << "the columns are wider than the list";
    EXPECT_EQ(0u, list.GetStyle() & WS_HSCROLL);

    SCROLLBARINFO thumb = {};
    thumb.cbSize = sizeof(thumb);
    ASSERT_TRUE(::GetScrollBarInfo(bar.m_hWnd, OBJID_CLIENT, &thumb));
    // The thumb's ends are measured from the bar's left end, while rcScrollBar is in screen
    // coordinates, so the sum needs no conversion. With the bar at 300 and the thumb from 17 to
    // 77, the grip is at 347.
    const CPoint grip(thumb.rcScrollBar.left + (thumb.xyThumbTop + thumb.xyThumbBottom) / 2,
                      (thumb.rcScrollBar.top + thumb.rcScrollBar.bottom) / 2);
    const CPoint end = grip + CSize(60, 0);
    PlayInput({MoveTo(grip), PressAt(grip), MoveTo(grip + CSize(20, 0)), MoveTo(end), ReleaseAt(end), Wait()});
    // How far the list goes for 60 pixels of thumb depends on the sizes of bar and thumb, so the
    // test asks only that it moved and that both positions agree.
    const int nListPos = ::GetScrollPos(list.m_hWnd, SB_HORZ);
    EXPECT_GT(nListPos, 0) << "the list moved";
    EXPECT_EQ(nListPos, bar.GetScrollPos()) << "the bar shows where it is";
    EXPECT_EQ(0u, list.GetStyle() & WS_HSCROLL) << "its own bar stays hidden";
    // A thumb drag sends other scroll codes as well, so the release is looked for anywhere in the
    // list rather than at one place.
    EXPECT_TRUE(std::any_of(host.scrolls.begin(), host.scrolls.end(),
                            [](WPARAM wParam) { return LOWORD(wParam) == SB_THUMBPOSITION; }))
        << "the parent hears of the thumb's release";
    // The list's object goes out of scope before the host's, so its window is destroyed while both
    // are still whole.
    list.DestroyWindow();
}
} // namespace
