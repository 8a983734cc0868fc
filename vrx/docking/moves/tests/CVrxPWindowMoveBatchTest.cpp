// A batch of moves gathered and applied in its order ends every window
// where the system's batch in the given order ends it: place, size, shown
// state and stacking; moves outside a batch and a batch never applied; what
// the moves uncover erased once, at the parent's paint; a window asked to stay
// where it stands, as it is, left alone.

#include "docking/moves/CVrxPWindowMoveBatch.h"

#include "strings/CRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// Every case supplies this many rectangles; the array reference in the constructor makes a wrong
// count a compile error.
const int nWindows = 4;

// Four bordered children of a shown parent, from initial rectangles (an
// empty one: the child starts hidden).
class SiblingWindows
{
public:
    explicit SiblingWindows(const CRect (&rects)[nWindows])
    {
        // The popup stays the same size throughout, so coordinates in the cases are plain offsets
        // in its client area. WS_CLIPCHILDREN keeps the parent's erasing off the children.
        m_hParent = ::CreateWindowEx(0, _T("STATIC"), _T("batch"), WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10,
                                     400, 200, NULL, NULL, NULL, NULL);
        for (const CRect& rect : rects)
            children.push_back(::CreateWindowEx(0, _T("STATIC"), _T(""),
                                                WS_CHILD | WS_BORDER | WS_CLIPSIBLINGS |
                                                    (rect.IsRectEmpty() ? 0 : WS_VISIBLE),
                                                rect.left, rect.top, rect.Width(), rect.Height(), m_hParent, NULL,
                                                NULL, NULL));
    }
    // Destroying the parent destroys its children with it, so the handles in children need no
    // cleaning up of their own.
    ~SiblingWindows() { ::DestroyWindow(m_hParent); }
    SiblingWindows(const SiblingWindows&) = delete;
    SiblingWindows& operator=(const SiblingWindows&) = delete;

    // GetWindowRect answers in screen coordinates; mapping the rectangle as two points brings it
    // into the parent's, where the cases state their places.
    CRect PlaceOf(int nWindow) const
    {
        CRect rect;
        ::GetWindowRect(children[size_t(nWindow)], &rect);
        ::MapWindowPoints(NULL, m_hParent, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }

    // Each child's place in the parent, shown state and stacking position.
    std::string Describe() const
    {
        std::string text;
        for (size_t i = 0; i < children.size(); i++)
        {
            const HWND hWnd = children[i];
            const CRect rect = PlaceOf(int(i));
            // Counts the siblings above the window, so 0 is the topmost. Comparing depths catches
            // a restacking that went in the wrong order even where every rectangle agrees.
            int nDepth = 0;
            for (HWND hAbove = ::GetWindow(hWnd, GW_HWNDPREV); hAbove != NULL;
                 hAbove = ::GetWindow(hAbove, GW_HWNDPREV))
                nDepth++;
            text += std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) +
                    "," + std::to_string(rect.bottom) + (::IsWindowVisible(hWnd) ? " shown" : " hidden") + " depth " +
                    std::to_string(nDepth) + "; ";
        }
        return text;
    }

    HWND Parent() const { return m_hParent; }

    std::vector<HWND> children;

private:
    HWND m_hParent = NULL;
};

// The window is named by index, not by handle, so that one list of requests can be played on two
// separate sets of windows.
struct Request
{
    int nWindow;
    HWND hWndInsertAfter;
    CRect rect;
    UINT nFlags;
    // As a bar of the framework does, straight into the system's batch.
    bool bToSystem = false;
};

// SWP_NOZORDER matters beside a NULL hWndInsertAfter: NULL has the same value as HWND_TOP, and
// without the flag the window would be raised.
const UINT plain = SWP_NOZORDER | SWP_NOACTIVATE;

// Plays the same requests on two identical sets of windows, one through the system's batch alone
// and one through CVrxPWindowMoveBatch, and compares the descriptions. The system's result is the
// measure, so a case lists no expected places.
TEST(CVrxPWindowMoveBatchTest, EveryWindowEndsWhereTheGivenOrderEndsIt)
{
    const struct
    {
        const char* name;
        CRect initial[nWindows];
        std::vector<Request> requests;
    } cases[] = {
        {"a split moving right",
         {CRect(0, 0, 100, 100), CRect(100, 0, 104, 100), CRect(104, 0, 200, 100), CRect(0, 100, 200, 120)},
         {{0, NULL, CRect(0, 0, 106, 100), plain},
          {1, NULL, CRect(106, 0, 110, 100), plain},
          {2, NULL, CRect(110, 0, 200, 100), plain}}},
        {"overlapping windows brought to the top in turn",
         {CRect(0, 0, 100, 100), CRect(50, 0, 150, 100), CRect(100, 0, 200, 100), CRect(0, 100, 200, 120)},
         {{0, HWND_TOP, CRect(0, 0, 140, 100), SWP_NOACTIVATE},
          {2, HWND_BOTTOM, CRect(90, 0, 200, 100), SWP_NOACTIVATE},
          {1, HWND_TOP, CRect(30, 0, 160, 100), SWP_NOACTIVATE}}},
        {"one window asked twice: moved, then sized where it stands",
         {CRect(0, 0, 100, 100), CRect(100, 0, 200, 100), CRect(200, 0, 300, 100), CRect(0, 100, 200, 120)},
         {{1, NULL, CRect(120, 0, 200, 100), plain},
          {0, NULL, CRect(0, 0, 120, 100), plain},
          {1, NULL, CRect(0, 0, 60, 90), plain | SWP_NOMOVE}}},
        {"one window hidden, another shown in its place",
         {CRect(0, 0, 100, 100), CRect(), CRect(200, 0, 300, 100), CRect(0, 100, 200, 120)},
         {{1, NULL, CRect(0, 0, 100, 100), plain | SWP_SHOWWINDOW},
          {0, NULL, CRect(0, 0, 100, 100), plain | SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE}}},
        {"a framework bar's move beside the gathered ones",
         {CRect(0, 0, 100, 100), CRect(100, 0, 104, 100), CRect(104, 0, 200, 100), CRect(0, 100, 200, 120)},
         {{3, NULL, CRect(0, 110, 200, 130), plain, true},
          {0, NULL, CRect(0, 0, 100, 110), plain},
          {2, NULL, CRect(104, 0, 200, 110), plain}}},
    };
    for (const auto& c : cases)
    {
        SiblingWindows given(c.initial);
        HDWP hdwp = ::BeginDeferWindowPos(nWindows);
        // Each call may return a different handle, which the next must use; NULL means the system
        // gave the batch up, and the check after the loop stops the test.
        for (const Request& r : c.requests)
            hdwp = ::DeferWindowPos(hdwp, given.children[size_t(r.nWindow)], r.hWndInsertAfter, r.rect.left,
                                    r.rect.top, r.rect.Width(), r.rect.Height(), r.nFlags);
        ASSERT_NE(HDWP(NULL), hdwp) << c.name;
        ::EndDeferWindowPos(hdwp);

        SiblingWindows ordered(c.initial);
        CVrxPWindowMoveBatch batch(nWindows);
        hdwp = batch.GetHandle();
        for (const Request& r : c.requests)
        {
            const HWND hWnd = ordered.children[size_t(r.nWindow)];
            // Both kinds of request go through the same handle, so the batch has to cope with a
            // system deferral mixed in among the moves it gathers.
            hdwp = r.bToSystem ? ::DeferWindowPos(hdwp, hWnd, r.hWndInsertAfter, r.rect.left, r.rect.top,
                                                  r.rect.Width(), r.rect.Height(), r.nFlags)
                               : CVrxPWindowMoveBatch::Defer(hdwp, hWnd, r.hWndInsertAfter, r.rect.left, r.rect.top,
                                                             r.rect.Width(), r.rect.Height(), r.nFlags);
        }
        // Two sets that both stood still would also compare equal; this description lets the test
        // tell that apart from a real match.
        const std::string before = ordered.Describe();
        batch.Apply(hdwp);
        EXPECT_NE(before, ordered.Describe()) << c.name << ": nothing moved";
        EXPECT_EQ(given.Describe(), ordered.Describe()) << c.name;
    }
}

// Follows one window through a batch that ends without Apply, then a batch of the system's own,
// and last a batch in which it is destroyed. Each stage starts from where the previous one left
// the window.
TEST(CVrxPWindowMoveBatchTest, MovesGoWhereverTheirBatchIsApplied)
{
    const CRect initial[nWindows] = {CRect(0, 0, 50, 50), CRect(50, 0, 100, 50), CRect(100, 0, 150, 50),
                                     CRect(150, 0, 200, 50)};
    SiblingWindows windows(initial);
    // Varies only the left edge: nLeft 10 gives the place (10, 60, 60, 110).
    const auto moveTo = [&](HDWP hdwp, int nWindow, int nLeft) {
        return CVrxPWindowMoveBatch::Defer(hdwp, windows.children[size_t(nWindow)], NULL, nLeft, 60, 50, 50, plain);
    };
    {
        CVrxPWindowMoveBatch batch(1);
        // The returned handle is dropped on purpose: nothing calls Apply, and the closing brace
        // runs the destructor that must carry out the move.
        moveTo(batch.GetHandle(), 0, 10);
        EXPECT_EQ(CRect(0, 0, 50, 50), windows.PlaceOf(0)) << "held until the batch is applied";
    }
    EXPECT_EQ(CRect(10, 60, 60, 110), windows.PlaceOf(0)) << "a batch never applied moves when it ends";

    // Outside any of ours, the system's own batch holds the move.
    HDWP hdwp = ::BeginDeferWindowPos(1);
    // The batch above has ended, so this handle belongs to no open batch and Defer hands the move
    // to the system. The window stays at 10 until EndDeferWindowPos and then goes to 20.
    hdwp = moveTo(hdwp, 0, 20);
    ASSERT_NE(HDWP(NULL), hdwp);
    EXPECT_EQ(CRect(10, 60, 60, 110), windows.PlaceOf(0));
    ::EndDeferWindowPos(hdwp);
    EXPECT_EQ(CRect(20, 60, 70, 110), windows.PlaceOf(0));

    // A window destroyed before its batch is applied is left out.
    CVrxPWindowMoveBatch batch(2);
    hdwp = moveTo(batch.GetHandle(), 0, 30);
    // A second window shares the batch so that the test can see the live one still move, to
    // 100..150, after the other is gone.
    hdwp = moveTo(hdwp, 3, 100);
    ::DestroyWindow(windows.children[0]);
    batch.Apply(hdwp);
    EXPECT_EQ(CRect(100, 60, 150, 110), windows.PlaceOf(3));
}

// A window procedure is a plain function and can capture nothing, so its count and the procedure
// it replaced live at namespace scope.
int parentErasures = 0;
WNDPROC parentProc = nullptr;

LRESULT CALLBACK CountingErasures(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_ERASEBKGND)
        parentErasures++;
    // Everything is passed on to the original procedure, so counting leaves the window's behaviour
    // as it was.
    return ::CallWindowProc(parentProc, hWnd, nMessage, wParam, lParam);
}

// Tells apart erasing during the moves from erasing at the paint that follows, by reading the
// count once before and once after UpdateWindow.
TEST(CVrxPWindowMoveBatchTest, WhatTheMovesUncoverIsErasedOnceAtTheParentsPaint)
{
    const CRect initial[nWindows] = {CRect(0, 0, 50, 50), CRect(50, 0, 100, 50), CRect(100, 0, 150, 50),
                                     CRect(150, 0, 200, 50)};
    SiblingWindows windows(initial);
    parentProc = reinterpret_cast<WNDPROC>(::SetWindowLongPtr(windows.Parent(), GWLP_WNDPROC,
                                                              reinterpret_cast<LONG_PTR>(&CountingErasures)));
    // The parent's first paint done, only the moves leave anything to erase.
    MSG msg;
    // Runs the queue dry so that the paint owed since creation is done; its erasure would
    // otherwise be counted with those the moves cause.
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        ::DispatchMessage(&msg);
    parentErasures = 0;

    CVrxPWindowMoveBatch batch(nWindows);
    HDWP hdwp = batch.GetHandle();
    // The four children go from a row at the top to one at y 100, at 0, 60, 120 and 180. Each
    // uncovers its old place, yet all four places should cost a single erasure.
    for (int i = 0; i < nWindows; i++)
        hdwp = CVrxPWindowMoveBatch::Defer(hdwp, windows.children[size_t(i)], NULL, 60 * i, 100, 60, 40, plain);
    batch.Apply(hdwp);
    EXPECT_EQ(0, parentErasures) << "erased while the windows moved";
    ::UpdateWindow(windows.Parent());
    // UpdateWindow sends WM_PAINT at once if anything needs painting, so the count can be read
    // directly after it without running a message loop.
    EXPECT_EQ(1, parentErasures) << "erased at the parent's paint";
    EXPECT_EQ(CRect(180, 100, 240, 140), windows.PlaceOf(3));
}
// Entry i counts for countedWindows[i]; both follow the order of SiblingWindows::children.
int positionChanges[nWindows] = {};
std::vector<HWND> countedWindows;
WNDPROC childProc = nullptr;

LRESULT CALLBACK CountingPositionChanges(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    // The system sends this message for a requested position even if nothing would change, so a
    // count of 0 shows that the request was never passed on. A window not in the list is forwarded
    // uncounted.
    if (nMessage == WM_WINDOWPOSCHANGING)
        for (size_t i = 0; i < countedWindows.size(); i++)
            if (countedWindows[i] == hWnd)
                positionChanges[i]++;
    return ::CallWindowProc(childProc, hWnd, nMessage, wParam, lParam);
}

// Window 1 gets the request under test and window 3 an ordinary move in the same batch. The cases
// pair requests that change nothing with ones that keep the rectangle but still have an effect,
// such as a new frame, hiding or restacking.
TEST(CVrxPWindowMoveBatchTest, AWindowAskedToStayAsItIsIsNotMoved)
{
    const CRect initial[nWindows] = {CRect(0, 0, 50, 50), CRect(50, 0, 100, 50), CRect(100, 0, 150, 50),
                                     CRect(150, 0, 200, 50)};
    const struct
    {
        const char* name;
        HWND hWndInsertAfter;
        CRect rect;
        UINT nFlags;
        // Messages expected at window 1. With SWP_NOMOVE the position in rect is ignored, so (0,
        // 0, 50, 50) merely asks for the 50 by 50 it already has and expects 0.
        int nExpectedChanges;
    } cases[] = {
        {"to where it stands", NULL, CRect(50, 0, 100, 50), plain, 0},
        {"neither moved nor sized", NULL, CRect(), plain | SWP_NOMOVE | SWP_NOSIZE, 0},
        {"sized as it is, not moved", NULL, CRect(0, 0, 50, 50), plain | SWP_NOMOVE, 0},
        {"moved elsewhere", NULL, CRect(50, 60, 100, 110), plain, 1},
        {"sized", NULL, CRect(50, 0, 120, 50), plain, 1},
        {"where it stands, its frame drawn again", NULL, CRect(50, 0, 100, 50), plain | SWP_FRAMECHANGED, 1},
        {"where it stands, hidden", NULL, CRect(50, 0, 100, 50), plain | SWP_HIDEWINDOW, 1},
        {"where it stands, brought to the top", HWND_TOP, CRect(50, 0, 100, 50), SWP_NOACTIVATE, 1},
    };
    for (const auto& c : cases)
    {
        SiblingWindows windows(initial);
        countedWindows = windows.children;
        // The children share one window class and so one original procedure; a single childProc
        // serves all four, though each pass of the loop overwrites it.
        for (HWND hWnd : windows.children)
            childProc = reinterpret_cast<WNDPROC>(
                ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingPositionChanges)));
        // Clears what the previous case counted, so that the numbers below belong to this batch
        // alone.
        std::fill(std::begin(positionChanges), std::end(positionChanges), 0);
        CVrxPWindowMoveBatch batch(2);
        HDWP hdwp = CVrxPWindowMoveBatch::Defer(batch.GetHandle(), windows.children[1], c.hWndInsertAfter,
                                                c.rect.left, c.rect.top, c.rect.Width(), c.rect.Height(), c.nFlags);
        // A neighbour's move in the same batch still goes.
        hdwp = CVrxPWindowMoveBatch::Defer(hdwp, windows.children[3], NULL, 150, 60, 50, 50, plain);
        batch.Apply(hdwp);
        EXPECT_EQ(c.nExpectedChanges, positionChanges[1]) << c.name;
        // Leaving window 1 out must not cost its neighbour the move, nor make it move twice.
        EXPECT_EQ(1, positionChanges[3]) << c.name;
        EXPECT_EQ(CRect(150, 60, 200, 110), windows.PlaceOf(3)) << c.name;
        // The windows are destroyed as this pass ends; with the list empty, messages sent on the
        // way match no entry.
        countedWindows.clear();
    }
}
} // namespace
