// Prints how long one step of dragging a floating frame by its caption
// takes, without and with the docking markers. The frame's mouse handlers
// run the drag, fed one cursor move at a time by a window whose message the
// benchmark's loop dispatches; a step is timed from the move posted to the
// frame and its owner painted again. Not run by ctest (it needs a display).

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "docking/tests/DockingTestBars.h"

#include "foundation/benchmarks/VrxPBenchmarkRuns.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
const UINT kNextStep = WM_APP + 1;

// The drag in progress: the cursor points still to visit and each step's
// time.
struct Feed
{
    CWnd* pOwner = nullptr;
    CVrxPMiniFrameWnd* pMiniFrame = nullptr;
    std::vector<CPoint> path;
    size_t nNext = 0;
    std::chrono::steady_clock::time_point start;
    std::vector<double> times;
    // What the steps did: the farthest the frame went from where it began,
    // and whether the markers were up.
    CPoint origin;
    int nFarthest = 0;
    BOOL bMarkersSeen = FALSE;
};
Feed g_feed;

LRESULT CALLBACK FeedProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kNextStep)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    Feed& feed = g_feed;
    if (feed.nNext > 0)
    {
        feed.pOwner->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        feed.pMiniFrame->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        feed.times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - feed.start).count());
        CRect rect;
        feed.pMiniFrame->GetWindowRect(&rect);
        feed.nFarthest =
            std::max(feed.nFarthest, static_cast<int>(labs(rect.left - feed.origin.x) + labs(rect.top - feed.origin.y)));
        CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(feed.pOwner);
        const CVrxPSmartDockingGuide* pGuide = pManager != nullptr ? pManager->GetSmartDockingGuide() : nullptr;
        feed.bMarkersSeen |= pGuide != nullptr && pGuide->IsShown();
    }
    if (feed.nNext == feed.path.size())
    {
        // Esc ends the drag (in marker style the pane docks back after the
        // last step).
        feed.pMiniFrame->PostMessage(WM_CHAR, VK_ESCAPE, 0);
        return 0;
    }
    // A posted move carries the cursor position it was posted at.
    const CPoint point = feed.path[feed.nNext++];
    ::SetCursorPos(point.x, point.y);
    CPoint client = point;
    feed.pMiniFrame->ScreenToClient(&client);
    feed.start = std::chrono::steady_clock::now();
    feed.pMiniFrame->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(client.x, client.y));
    ::PostMessage(hWnd, kNextStep, 0, 0);
    return 0;
}

// Drags the frame by its caption along the path and prints the steps.
void MeasureDrag(const char* name, CWnd& owner, CVrxPMiniFrameWnd& miniFrame, HWND hFeed,
                 const std::vector<CPoint>& path)
{
    g_feed = Feed();
    g_feed.pOwner = &owner;
    g_feed.pMiniFrame = &miniFrame;
    g_feed.path = path;
    CRect rect;
    miniFrame.GetWindowRect(&rect);
    g_feed.origin = rect.TopLeft();
    const CRect caption = miniFrame.GetCaptionRect();
    const CPoint grab(rect.left + caption.left + 20, rect.top + caption.CenterPoint().y);
    ::SetCursorPos(grab.x, grab.y);
    VrxPPumpBenchmarkMessages();
    ::PostMessage(hFeed, kNextStep, 0, 0);
    CPoint client = grab;
    miniFrame.ScreenToClient(&client);
    // The press starts the drag; the feed's moves go on until the Esc at
    // the path's end.
    miniFrame.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
    VrxPPumpBenchmarkMessages();
    VrxPPrintRuns(name, g_feed.times);
    printf("  the frame went up to %d pixels from its place; markers %s\n", g_feed.nFarthest,
           g_feed.bMarkersSeen ? "shown" : "not shown");
}

// Out from the grab point and back, 5 pixels left and 4 down a step, over
// the panes docked at the left and the bottom.
std::vector<CPoint> Path(CPoint from, int nSteps)
{
    std::vector<CPoint> path;
    for (int i = 1; i <= nSteps; i++)
    {
        const int nAlong = i % 120 < 60 ? i % 120 : 120 - i % 120;
        path.push_back(CPoint(from.x - 5 * nAlong, from.y + 4 * nAlong));
    }
    return path;
}
} // namespace

int main()
{
    DockingTestFrame frame;
    if (!frame.CreateWithClient(900, 700))
        return 1;
    const DWORD sides[] = {CBRS_ALIGN_LEFT, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_RIGHT};
    std::vector<std::unique_ptr<CVrxPDockingControlBar>> panes;
    for (DWORD dwSide : sides)
    {
        panes.push_back(std::make_unique<CVrxPDockingControlBar>());
        if (!panes.back()->Create("Pane", &frame, CSize(220, 200), TRUE, UINT(600 + panes.size()),
                                  WS_CHILD | WS_VISIBLE | dwSide, 0x20, 0xF))
            return 1;
        panes.back()->EnableDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(panes.back().get());
    }
    CVrxPDockingControlBar& floating = *panes.back();
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    frame.ClientToScreen(&rectClient);
    if (!floating.FloatPane(CRect(rectClient.left + 420, rectClient.top + 120, rectClient.left + 720,
                                  rectClient.top + 320)))
        return 1;
    frame.UpdateWindow();
    VrxPPumpBenchmarkMessages();

    WNDCLASSA feedClass = {};
    feedClass.lpfnWndProc = FeedProc;
    feedClass.hInstance = ::GetModuleHandle(nullptr);
    feedClass.lpszClassName = "VrxPDragFeed";
    ::RegisterClassA(&feedClass);
    const HWND hFeed = ::CreateWindowA("VrxPDragFeed", "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
    if (hFeed == NULL)
        return 1;

    CRect rectFrame;
    floating.GetMiniFrame()->GetWindowRect(&rectFrame);
    const std::vector<CPoint> path = Path(CPoint(rectFrame.left + 20, rectFrame.top + 10), 240);
    CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::defaultDockStyle);
    MeasureDrag("one floating frame drag step, outline", frame, *floating.GetMiniFrame(), hFeed, path);
    CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::smartMarkersStyle);
    MeasureDrag("one floating frame drag step, markers", frame, *floating.GetMiniFrame(), hFeed, path);
    ::DestroyWindow(hFeed);
    frame.DestroyWindow();
    return 0;
}
