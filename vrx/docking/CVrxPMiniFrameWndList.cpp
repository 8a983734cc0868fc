// The process-wide list of live floating frames, in the order they were
// made: a look change redraws them, as no frame's redraw reaches them (they
// are owned, not child, windows).

#include "docking/CVrxPMiniFrameWnd.h"

#include <algorithm>
#include <vector>

namespace
{
std::vector<HWND>& MiniFrameList()
{
    static std::vector<HWND> frames;
    return frames;
}
} // namespace

const std::vector<HWND>& CVrxPMiniFrameWnd::AllMiniFrames()
{
    return MiniFrameList();
}

void CVrxPMiniFrameWnd::EnterMiniFrameList(HWND hWnd)
{
    std::vector<HWND>& frames = MiniFrameList();
    if (std::find(frames.begin(), frames.end(), hWnd) == frames.end())
        frames.push_back(hWnd);
}

void CVrxPMiniFrameWnd::LeaveMiniFrameList(HWND hWnd)
{
    std::vector<HWND>& frames = MiniFrameList();
    frames.erase(std::remove(frames.begin(), frames.end(), hWnd), frames.end());
}

void CVrxPMiniFrameWnd::RedrawAllMiniFrames()
{
    // A redraw may destroy a frame (and so change the list).
    const std::vector<HWND> frames = MiniFrameList();
    for (const HWND hWnd : frames)
        if (dynamic_cast<CVrxPMiniFrameWnd*>(CWnd::FromHandlePermanent(hWnd)) != nullptr)
            ::RedrawWindow(hWnd, nullptr, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN |
                                                    RDW_UPDATENOW);
}
