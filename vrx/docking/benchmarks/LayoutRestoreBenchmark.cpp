// Prints how long storing and restoring a frame's layout of 20 panes take
// (reading, applying, and the whole restore with its repaint):
// 14 docked at the four sides, 3 floating and 3 auto-hidden, as after a
// restart (a fresh frame reads the stored value and puts its panes back),
// and beside it plain windows making the restore's window changes.
// Not run by ctest (it needs a display).

#include "BareRestoreReference.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/benchmarks/VrxPBenchmarkRuns.h"

#include <shlwapi.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Deleted before the run as well as after it, because an early return leaves the key behind. The
// profile below is the same path with a trailing backslash, so the two have to change together.
const char testRoot[] = "Software\\korvo vrx layout benchmark";
const char profile[] = "Software\\korvo vrx layout benchmark\\";
const int frameIndex = 7;
const int paneCount = 20;
const UINT repaintFlags = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW;

class OwnedFrame : public CVrxPMDIFrameWnd
{
protected:
    // The frame is a member of Layout, while MFC's own CFrameWnd version ends in "delete this";
    // the empty override leaves the object to its owner.
    void PostNcDestroy() override {}
};

// Pane i starts at sides[i % 4], so of the 14 that stay docked, four are at the left, four at the
// bottom, three at the right and three at the top.
const DWORD sides[] = {CBRS_ALIGN_LEFT, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_RIGHT, CBRS_ALIGN_TOP};

// The destructor body runs before the members go, so the frame's windows are destroyed while the
// pane objects still exist.
struct Layout
{
    OwnedFrame frame;
    std::vector<std::unique_ptr<CVrxPDockingControlBar>> panes;

    // Each Layout gives its panes the same ids, 500 to 519, and the same starting sides, so a
    // fresh frame offers the panes that the stored layout was made from.
    bool Open()
    {
        if (!frame.Create(nullptr, "layout benchmark", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(10, 10, 1010, 760)))
            return false;
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
        for (int i = 0; i < paneCount; i++)
        {
            panes.push_back(std::make_unique<CVrxPDockingControlBar>());
            CString title;
            title.Format("Pane %d", i + 1);
            const DWORD dwSide = sides[i % 4];
            if (!panes.back()->Create(title, &frame, CSize(120, 120), TRUE, static_cast<UINT>(500 + i),
                                      WS_CHILD | WS_VISIBLE | dwSide, 32, 15))
                return false;
            frame.PlaceBarDocked(panes.back().get());
            if (!panes.back()->IsDocked())
                return false;
        }
        return true;
    }
    // The last six panes: three float, three hide at their sides.
    bool Arrange()
    {
        // Panes 14, 15 and 16 float, each 60 pixels further right and down: the last one gets the
        // rectangle (420, 320, 640, 460).
        for (int i = 14; i < 17; i++)
        {
            const int nOffset = 60 * (i - 14);
            if (!panes[i]->FloatPane(CRect(300 + nOffset, 200 + nOffset, 520 + nOffset, 340 + nOffset)))
                return false;
        }
        for (int i = 17; i < paneCount; i++)
            if (!panes[i]->SwitchAutoHide(TRUE))
                return false;
        return true;
    }
    ~Layout()
    {
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }
};

// A library window by its run-time class and text, another by its window class.
std::string WindowName(HWND hWnd)
{
    // The names are looked up after the counting, when a counted handle may no longer have a
    // window.
    if (!::IsWindow(hWnd))
        return "a window destroyed since";
    const CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == nullptr)
        return VrxPWindowClassAndText(hWnd);
    return std::string(pWnd->GetRuntimeClass()->m_lpszClassName) + " '" + VrxPWindowTextStart(hWnd) + "'";
}

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

int main()
{
    ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
    {
        // The inner block destroys this frame and its panes before the first restore, so the later
        // frames have just the stored value to work from.
        Layout first;
        if (!first.Open() || !first.Arrange())
            return 1;
        VrxPPumpBenchmarkMessages();
        VrxPMeasureRuns("store the layout of 20 panes", 50, [&](int) {
            first.frame.GetBarManager().SaveState(profile, frameIndex);
        });
    }

    const int nRuns = 30;
    std::vector<double> loadTimes;
    std::vector<double> applyTimes;
    std::vector<double> restoreTimes;
    for (int i = 0; i < nRuns; i++)
    {
        // A new layout for each run, since applying changes the frame. Opening it and handling its
        // pending messages come before the clock starts.
        Layout second;
        if (!second.Open())
            return 1;
        VrxPPumpBenchmarkMessages();
        CVrxPFrameBarManager& manager = second.frame.GetBarManager();
        // This start serves both the read time and the whole restore time; the apply step in
        // between has its own start.
        const auto start = std::chrono::steady_clock::now();
        if (!manager.LoadState(profile, frameIndex))
        {
            printf("the stored layout did not load\n");
            return 1;
        }
        loadTimes.push_back(Since(start));
        const auto applyStart = std::chrono::steady_clock::now();
        manager.ApplyState();
        applyTimes.push_back(Since(applyStart));
        // RDW_UPDATENOW paints before the call returns, so the restore time taken next includes
        // the painting.
        second.frame.RedrawWindow(nullptr, nullptr, repaintFlags);
        restoreTimes.push_back(Since(start));
        VrxPPumpBenchmarkMessages();
        int nFloating = 0;
        int nHidden = 0;
        for (const auto& pPane : second.panes)
        {
            nFloating += pPane->IsFloating() ? 1 : 0;
            nHidden += pPane->IsAutoHideMode() ? 1 : 0;
        }
        // Arrange left three panes floating and three hidden; any other count means the timed
        // restore did not do the whole work, and the run fails.
        if (nFloating != 3 || nHidden != 3)
        {
            printf("restored %d floating and %d auto-hidden panes, not 3 and 3\n", nFloating, nHidden);
            return 1;
        }
    }
    VrxPPrintRuns("read the stored layout of 20 panes", loadTimes);
    VrxPPrintRuns("apply the read layout, no repaint", applyTimes);
    // One more restore, outside the timed runs, counts messages per window, so that the counting
    // does not add to the times.
    Layout counted;
    if (!counted.Open() || !counted.frame.GetBarManager().LoadState(profile, frameIndex))
        return 1;
    VrxPPumpBenchmarkMessages();
    BareRestoreReference bare;
    // The windows are recorded after reading but before applying, and again after the apply's
    // messages are handled, so that the difference is what applying did to them.
    bare.RecordBefore(counted.frame.GetSafeHwnd());
    {
        VrxPWindowMessageCounter counter;
        counted.frame.GetBarManager().ApplyState();
        VrxPPumpBenchmarkMessages();
        counter.Print(1);
        for (const auto& window : VrxPCountedMessagesPerWindow())
            VrxPPrintWindowCounts(window.second, 1, WindowName(window.first));
    }
    bare.RecordAfter(counted.frame.GetSafeHwnd());
    VrxPPrintRuns("restore 20 panes (read, apply, repaint)", restoreTimes);
    // It uses the same number of runs and the same repaint flags as the real restore, to keep the
    // two results comparable.
    bare.Measure("bare reference: the restore's windows", nRuns, repaintFlags);
    ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
    return 0;
}
