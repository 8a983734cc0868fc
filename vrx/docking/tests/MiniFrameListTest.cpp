// The process-wide list of floating frames: a frame is listed from its
// creation to its destruction, and a look change (or the list's own redraw)
// repaints each listed frame, its caption and the bar inside.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/tests/DockingTestBars.h"
#include "foundation/VrxPLibrary.h"
#include "themes/CVrxPVisualManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace
{
// Counts the paints each hooked window receives, by window and message.
class PaintCounter
{
public:
    // Swaps in Proc and keeps the procedure it replaces, so that messages can still be passed on.
    // Hook a window only once per counter: a second call would store Proc as its own predecessor,
    // and the next message would recurse without end.
    void Hook(HWND hWnd)
    {
        Previous()[hWnd] = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PaintCounter::Proc)));
    }
    // Puts the old procedures back, passing over windows destroyed in the meantime. The maps are
    // static, so clearing them is what lets the next counter start from zero, and two counters
    // must not be alive at once.
    ~PaintCounter()
    {
        for (const auto& entry : Previous())
            if (::IsWindow(entry.first))
                ::SetWindowLongPtr(entry.first, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(entry.second));
        Previous().clear();
        Counts().clear();
    }
    // A pair never seen is inserted with the value 0, so asking about an unpainted window gives 0.
    static int Count(HWND hWnd, UINT message) { return Counts()[{hWnd, message}]; }

private:
    // Static because a window procedure is called without an object to find its state through.
    static std::map<HWND, WNDPROC>& Previous()
    {
        static std::map<HWND, WNDPROC> procs;
        return procs;
    }
    static std::map<std::pair<HWND, UINT>, int>& Counts()
    {
        static std::map<std::pair<HWND, UINT>, int> counts;
        return counts;
    }
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_PAINT || message == WM_NCPAINT)
            Counts()[{hWnd, message}]++;
        // The message must go on to the old procedure: a WM_PAINT that leaves the update region
        // invalid would be sent again and again.
        return ::CallWindowProc(Previous()[hWnd], hWnd, message, wParam, lParam);
    }
};

class MiniFrameListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        for (UINT nId : {301u, 302u})
        {
            auto pane = std::make_unique<CVrxPDockingControlBar>();
            ASSERT_TRUE(pane->Create("Pane", &frame, CSize(150, 150), TRUE, nId,
                                     WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 0x20, 0xF));
            pane->EnableDocking(CBRS_ALIGN_ANY);
            frame.PlaceBarDocked(pane.get());
            ASSERT_TRUE(pane->IsDocked());
            panes.push_back(std::move(pane));
        }
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        CVrxPVisualManager::SelectClass(nullptr);
    }

    // NULL when the pane sits in no floating frame, which the tests use to catch a pane that did
    // not float.
    HWND FloatingFrameOf(CVrxPDockingControlBar& pane) const
    {
        CVrxPMiniFrameWnd* pMiniFrame = pane.FindMiniFrameParent();
        return pMiniFrame != nullptr ? pMiniFrame->GetSafeHwnd() : NULL;
    }

    DockingTestFrame frame;
    std::vector<std::unique_ptr<CVrxPDockingControlBar>> panes;
};

TEST_F(MiniFrameListTest, AFrameIsListedFromItsCreationToItsDestruction)
{
    // The list spans the process, so the expectations are built on what it already held.
    const std::vector<HWND> before = CVrxPMiniFrameWnd::AllMiniFrames();
    ASSERT_TRUE(panes[0]->FloatPane(CRect(120, 120, 320, 300)));
    ASSERT_TRUE(panes[1]->FloatPane(CRect(360, 140, 560, 320)));
    // The handles are taken while both frames exist, since docking a pane back destroys its frame.
    const HWND first = FloatingFrameOf(*panes[0]);
    const HWND second = FloatingFrameOf(*panes[1]);
    ASSERT_NE(HWND(NULL), first);
    ASSERT_NE(HWND(NULL), second);
    std::vector<HWND> expected = before;
    expected.push_back(first);
    expected.push_back(second);
    EXPECT_EQ(expected, CVrxPMiniFrameWnd::AllMiniFrames()) << "oldest first";

    // Removing the older frame shows that the rest keep their order: before, first, second becomes
    // before, second.
    panes[0]->DockPane();
    ASSERT_FALSE(::IsWindow(first)) << "the emptied frame went";
    expected = before;
    expected.push_back(second);
    EXPECT_EQ(expected, CVrxPMiniFrameWnd::AllMiniFrames());
}

// Each way of redrawing every floating frame repaints the frame's caption
// and the pane inside it.
TEST_F(MiniFrameListTest, EachFloatingFrameIsRedrawnWhole)
{
    const std::vector<std::pair<const char*, std::function<void()>>> redraws = {
        {"the list's redraw", [] { CVrxPMiniFrameWnd::RedrawAllMiniFrames(); }},
        {"a look change", [] { CVrxPVisualManager::SelectClass(nullptr); }},
    };
    ASSERT_TRUE(panes[0]->FloatPane(CRect(120, 120, 320, 300)));
    const HWND hMiniFrame = FloatingFrameOf(*panes[0]);
    ASSERT_NE(HWND(NULL), hMiniFrame);
    const HWND hPane = panes[0]->GetSafeHwnd();
    for (const auto& redraw : redraws)
    {
        ::UpdateWindow(hMiniFrame);
        ::RedrawWindow(hMiniFrame, nullptr, NULL, RDW_VALIDATE | RDW_NOFRAME | RDW_ALLCHILDREN);
        // Made anew on each pass, after pending paints are flushed, so the second redraw cannot
        // pass on the first one's counts.
        PaintCounter counter;
        counter.Hook(hMiniFrame);
        counter.Hook(hPane);
        // No messages are pumped before the counts are read, so the paints must arrive within this
        // call.
        redraw.second();
        // The caption lies outside the client area, so its repaint shows as WM_NCPAINT.
        EXPECT_GE(PaintCounter::Count(hMiniFrame, WM_NCPAINT), 1) << redraw.first;
        EXPECT_GE(PaintCounter::Count(hPane, WM_PAINT), 1) << redraw.first;
    }
}
} // namespace
