// Prints how long a full layout of a 20-pane container tree on a frame
// resize, one slider drag step (with a full repaint, and with only the
// paint the move causes) and one stretch of the tree's edge take, repaint
// included, and beside each what the window system alone takes to make the
// same moves and paints with plain windows; not run by ctest (it needs a
// display).

#include "docking/containers/tests/ContainerTestSite.h"
#include "docking/moves/CVrxPWindowMoveBatch.h"

#include "foundation/benchmarks/VrxPBareLayoutReference.h"
#include "foundation/benchmarks/VrxPBenchmarkRuns.h"

#include <functional>
#include <vector>

namespace
{
const UINT repaintFlags = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW;
// What UpdateWindow paints: what the moves left invalid, children included.
const UINT updateFlags = RDW_UPDATENOW | RDW_ALLCHILDREN;

void Repaint(CWnd& site)
{
    site.RedrawWindow(nullptr, nullptr, repaintFlags);
}

// Plain windows making the step's moves as the step does: what the moves
// left invalid painted at once, then the whole repainted.
void MeasureBareUpdateAndRepaint(const char* what, const CWnd& site, const std::function<void(int)>& step)
{
    VrxPMeasureBareSteps(
        what, site.GetSafeHwnd(), step,
        [](VrxPBareLayoutReference& bare, size_t nLayout) {
            bare.Arrange(nLayout);
            ::UpdateWindow(bare.Top());
        },
        repaintFlags);
}

// What the step asked of the panes, the sliders and the site apart.
void PrintMessagesByKind(const CWnd& site, const std::function<void(int)>& run)
{
    VrxPPrintWindowMessages(
        0, run,
        [](HWND hWnd) { return dynamic_cast<CVrxPDockingControlBar*>(CWnd::FromHandlePermanent(hWnd)) != nullptr; },
        "of which the panes");
    VrxPPrintWindowMessages(
        0, run, [](HWND hWnd) { return dynamic_cast<CVrxPSlider*>(CWnd::FromHandlePermanent(hWnd)) != nullptr; },
        "the sliders");
    const HWND hSite = site.GetSafeHwnd();
    VrxPPrintWindowMessages(0, run, [hSite](HWND hWnd) { return hWnd == hSite; }, "the site");
}
} // namespace

int main()
{
    ContainerTestSite site;
    if (!site.BuildTwentyPanes())
        return 1;
    Repaint(site.site);
    VrxPPumpBenchmarkMessages();

    const auto layoutAndRepaint = [&](int i) {
        site.Layout(CRect(0, 0, (i % 2 == 0 ? 760 : 800) + ContainerTestSite::thickness, i % 2 == 0 ? 860 : 900));
        site.site.UpdateWindow();
        Repaint(site.site);
    };
    VrxPMeasureRuns("full layout of 20 panes (frame resized)", 200, layoutAndRepaint);
    MeasureBareUpdateAndRepaint("bare reference: the layout's moves, repaint", site.site, layoutAndRepaint);
    const auto layout = [&](int i) {
        site.Layout(CRect(0, 0, (i % 2 == 0 ? 760 : 800) + ContainerTestSite::thickness, i % 2 == 0 ? 860 : 900));
    };
    VrxPMeasureRuns("full layout of 20 panes, no repaint", 200, layout);
    PrintMessagesByKind(site.site, layout);
    // The twenty panes and nineteen inner sliders a layout moves, as plain
    // windows in one batch: the share no container code can save. They
    // never overlap, so none is erased again by a later move, as placed
    // panes are when the batch is applied one window at a time.
    const int nMovedWindows = 39;
    std::vector<HWND> plain;
    for (int k = 0; k < nMovedWindows; k++)
        plain.push_back(::CreateWindowEx(0, _T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                                         site.site.GetSafeHwnd(), NULL, NULL, NULL));
    VrxPMeasureRuns("39 plain windows resized in one batch, no repaint", 200, [&](int i) {
        HDWP hdwp = ::BeginDeferWindowPos(nMovedWindows);
        for (int k = 0; k < nMovedWindows && hdwp != NULL; k++)
            hdwp = ::DeferWindowPos(hdwp, plain[size_t(k)], NULL, 900 + (k % 5) * 40, (k / 5) * 40, 30 + i % 2,
                                    30 + i % 2, SWP_NOZORDER | SWP_NOACTIVATE);
        if (hdwp != NULL)
            ::EndDeferWindowPos(hdwp);
    });
    for (HWND hWnd : plain)
        ::DestroyWindow(hWnd);
    VrxPMeasureRuns("repaint of the site and its panes", 200, [&](int) { Repaint(site.site); });
    CVrxPSlider* inner = site.Manager()->GetSliders().front();
    const auto innerStepAndRepaint = [&](int i) {
        inner->MoveSlider(i % 2 == 0 ? CSize(6, 6) : CSize(-6, -6));
        site.site.UpdateWindow();
        Repaint(site.site);
    };
    VrxPMeasureRuns("one inner slider drag step (layout and repaint)", 200, innerStepAndRepaint);
    MeasureBareUpdateAndRepaint("bare reference: the step's moves, repaint", site.site, innerStepAndRepaint);
    // As a drag paints it: what the move left to paint, nothing more.
    const auto innerStep = [&](int i) {
        inner->MoveSlider(i % 2 == 0 ? CSize(6, 6) : CSize(-6, -6));
        site.site.UpdateWindow();
    };
    VrxPMeasureRuns("one inner slider drag step (layout and its paint)", 200, innerStep);
    PrintMessagesByKind(site.site, innerStep);
    VrxPMeasureBareArrangement("bare reference: the step's moves, their paint", site.site.GetSafeHwnd(), innerStep,
                               updateFlags);
    VrxPMeasureRuns("one default slider drag step (layout and repaint)", 200, [&](int i) {
        site.defaultSlider->MoveSlider(i % 2 == 0 ? CSize(6, 0) : CSize(-6, 0));
        site.site.UpdateWindow();
        Repaint(site.site);
    });
    const auto stretchAndRepaint = [&](int i) {
        CVrxPWindowMoveBatch batch(40);
        HDWP hdwp = batch.GetHandle();
        site.Manager()->StretchRoot(WMSZ_RIGHT, i % 2 == 0, 8, hdwp);
        batch.Apply(hdwp);
        site.site.UpdateWindow();
        Repaint(site.site);
    };
    VrxPMeasureRuns("stretch of the tree's right edge by 8 px (panes and repaint)", 200, stretchAndRepaint);
    PrintMessagesByKind(site.site, stretchAndRepaint);
    MeasureBareUpdateAndRepaint("bare reference: the stretch's moves, repaint", site.site, stretchAndRepaint);
    return 0;
}
