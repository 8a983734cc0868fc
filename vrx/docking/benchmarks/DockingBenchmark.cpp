// Prints how long a bar drag step (moving the bar, or moving the outline),
// a full frame layout with 20 docked bars and a slider step between two
// panes docked beside those bars and four toolbars of 20 buttons take,
// repaint included, in an MDI frame and in a single-document one, and
// beside the frame's resize the same resize of as many plain windows; not
// run by ctest (it needs a display).

#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockBarRow.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/frames/CVrxPFrameWnd.h"
#include "docking/tests/DockingTestBars.h"

#include "foundation/benchmarks/VrxPBareLayoutReference.h"
#include "foundation/benchmarks/VrxPBenchmarkRuns.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace
{
const UINT repaintFlags = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW;

void Repaint(CWnd& frame)
{
    frame.RedrawWindow(nullptr, nullptr, repaintFlags);
}

class OwnedSdiFrame : public CVrxPFrameWnd
{
protected:
    void PostNcDestroy() override {}
};

// Four toolbars of 20 buttons each, docked at the top of the frame.
bool AddToolbars(CFrameWnd& frame, CVrxPFrameBarManager& manager, std::vector<std::unique_ptr<CVrxPToolBar>>& toolbars)
{
    for (UINT t = 0; t < 4; t++)
    {
        toolbars.push_back(std::make_unique<CVrxPToolBar>());
        CVrxPToolBar& toolbar = *toolbars.back();
        if (!toolbar.CreateWithDefaultStyle(&frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_GRIPPER, 0xE870 + t))
            return false;
        for (UINT b = 0; b < 20; b++)
            toolbar.InsertButtonCopy(CVrxPToolbarButton(33000 + 20 * t + b, -1, "Step"));
        toolbar.AllowDocking(CBRS_ALIGN_ANY);
        manager.AddBar(&toolbar);
        manager.DockControlBar(&toolbar, CVrxPDockBar::idTop, nullptr);
    }
    return true;
}

// In a single-document frame the frame's whole layout measures every bar
// again, where placing the docked bars does not: what a slider step asks of
// the frame, either way, and the step itself.
int MeasureSdiSliderStep()
{
    OwnedSdiFrame frame;
    if (!frame.Create(nullptr, "sdi", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 1000, 760)))
        return 1;
    frame.AllowDockingSides(CBRS_ALIGN_ANY);
    std::vector<std::unique_ptr<CVrxPToolBar>> toolbars;
    CVrxPDockingControlBar upper;
    CVrxPDockingControlBar lower;
    if (!AddToolbars(frame, frame.GetBarManager(), toolbars) ||
        !upper.Create(_T("Upper"), &frame, CSize(200, 200), TRUE, 700, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32,
                      15) ||
        !lower.Create(_T("Lower"), &frame, CSize(200, 200), TRUE, 701, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32,
                      15))
        return 1;
    frame.PlaceBarDocked(&upper);
    if (!lower.DockBesidePane(&upper, CBRS_ALIGN_BOTTOM, nullptr) || upper.GetDefaultSlider() == nullptr ||
        upper.GetDefaultSlider()->GetContainerManager()->GetSliders().empty())
        return 1;
    CVrxPSlider* pInner = upper.GetDefaultSlider()->GetContainerManager()->GetSliders().front();
    Repaint(frame);
    VrxPPumpBenchmarkMessages();
    VrxPMeasureRuns("single-document frame: whole layout (every bar measured)", 200,
                    [&](int) { frame.RecalcLayout(); });
    VrxPMeasureRuns("single-document frame: docked bars placed", 200, [&](int) { frame.ArrangeDockedBars(NULL); });
    VrxPMeasureRuns("single-document frame: one slider step between two panes (layout and its paint)", 200,
                    [&](int i) {
                        pInner->MoveSlider(i % 2 == 0 ? CSize(6, 6) : CSize(-6, -6));
                        frame.UpdateWindow();
                    });
    frame.DestroyWindow();
    return 0;
}
} // namespace

int main()
{
    DockingTestFrame frame;
    if (!frame.CreateWithClient(900, 700))
        return 1;
    const UINT ids[] = {CVrxPDockBar::idTop, CVrxPDockBar::idBottom, CVrxPDockBar::idLeft, CVrxPDockBar::idRight};
    std::vector<std::unique_ptr<ToolbarLikeBar>> bars;
    for (int i = 0; i < 20; i++)
    {
        bars.push_back(std::make_unique<ToolbarLikeBar>(80 + 10 * (i % 5), 24, 30));
        if (!bars.back()->CreateIn(&frame, static_cast<UINT>(400 + i)))
            return 1;
        CVrxPDockBar* pSite = frame.GetBarManager().FindDockBar(
            i % 4 == 0 ? CBRS_ALIGN_TOP : i % 4 == 1 ? CBRS_ALIGN_BOTTOM : i % 4 == 2 ? CBRS_ALIGN_LEFT
                                                                                      : CBRS_ALIGN_RIGHT,
            TRUE);
        // Two rows per side, the bars of each row side by side.
        ToolbarLikeBar& bar = *bars.back();
        const int nAlong = 100 * ((i / 4) / 2);
        bar.GetDockHistory().recentDockedRect = pSite->IsAlignedHorizontally()
                                                    ? CRect(nAlong, 0, nAlong + bar.length, bar.thickness)
                                                    : CRect(0, nAlong, bar.thickness, nAlong + bar.length);
        CRect rectRow = bar.GetDockHistory().recentDockedRect;
        pSite->ClientToScreen(&rectRow);
        const BOOL bNewRow = (i / 4) % 2 == 0;
        frame.GetBarManager().DockControlBar(&bar, ids[i % 4], bNewRow ? nullptr : &rectRow);
    }
    Repaint(frame);
    VrxPPumpBenchmarkMessages();

    ToolbarLikeBar& dragged = *bars[4];
    CVrxPDockBar* pTop = dragged.GetDockSite();
    VrxPMeasureRuns("one drag step in a row (layout and repaint)", 200, [&](int i) {
        const int dx = i % 2 == 0 ? 6 : -6;
        dragged.OffsetSavedRect(dx, 0);
        pTop->MoveBar(&dragged, dx, 0);
        frame.UpdateWindow();
        pTop->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    });
    // The outline follows the cursor, in the middle (a floating outline)
    // and at the left edge (the docked rectangle there).
    CVrxPDragTracker& tracker = dragged.GetDragTracker();
    tracker.ResetTracking();
    tracker.AttachDraggedWindow(&dragged);
    CPoint middle(450, 350);
    frame.ClientToScreen(&middle);
    tracker.SetLastCursor(middle);
    for (const BOOL bAtEdge : {FALSE, TRUE})
    {
        const int x = bAtEdge ? frame.GetBarManager().GetOuterRect().left + 2 : 450;
        VrxPMeasureRuns(bAtEdge ? "one outline-drag step (docked preview at the left side)"
                                : "one outline-drag step (floating outline)",
                        200, [&](int i) {
                            CPoint cursor(x + (i % 2 == 0 ? 8 : 0), 350);
                            frame.ClientToScreen(&cursor);
                            ::SetCursorPos(cursor.x, cursor.y);
                            tracker.TrackMove(FALSE);
                        });
        printf("  (the last step showed %s)\n",
               tracker.GetDockedPreviewRect().IsRectEmpty() ? "a floating outline" : "a docked rectangle");
    }
    tracker.EndTracking(TRUE);
    const auto resizeAndRepaint = [&](int i) {
        frame.SetClientSize(i % 2 == 0 ? 880 : 900, 700);
        Repaint(frame);
    };
    VrxPMeasureRuns("full layout with 20 bars (frame resized)", 200, resizeAndRepaint);
    VrxPMeasureBareLayout("bare reference: frame resized", frame.GetSafeHwnd(), resizeAndRepaint, repaintFlags);
    VrxPMeasureRuns("full layout with 20 bars (same size)", 200, [&](int) {
        frame.RecalcLayout();
        Repaint(frame);
    });
    VrxPMeasureRuns("full layout with 20 bars, no repaint", 200, [&](int) { frame.RecalcLayout(); });
    VrxPMeasureRuns("repaint of the frame and its bars", 200, [&](int) { Repaint(frame); });

    // Four toolbars as korvo has them, whose buttons a whole layout
    // measures again; then two panes at the left side, one above the
    // other: a step of the slider between them, and of the side's own.
    std::vector<std::unique_ptr<CVrxPToolBar>> toolbars;
    if (!AddToolbars(frame, frame.GetBarManager(), toolbars))
        return 1;
    CVrxPDockingControlBar upper;
    CVrxPDockingControlBar lower;
    if (!upper.Create(_T("Upper"), &frame, CSize(200, 200), TRUE, 700, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32,
                      15) ||
        !lower.Create(_T("Lower"), &frame, CSize(200, 200), TRUE, 701, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32,
                      15))
        return 1;
    frame.PlaceBarDocked(&upper);
    if (!upper.IsDocked() || !lower.DockBesidePane(&upper, CBRS_ALIGN_BOTTOM, nullptr))
        return 1;
    CVrxPSlider* pSideSlider = upper.GetDefaultSlider();
    if (pSideSlider == nullptr || pSideSlider->GetContainerManager()->GetSliders().empty())
        return 1;
    CVrxPSlider* pInner = pSideSlider->GetContainerManager()->GetSliders().front();
    Repaint(frame);
    VrxPPumpBenchmarkMessages();
    VrxPMeasureRuns("one slider step between two panes, 20 bars and 4 toolbars (layout and its paint)", 200, [&](int i) {
        pInner->MoveSlider(i % 2 == 0 ? CSize(6, 6) : CSize(-6, -6));
        frame.UpdateWindow();
    });
    VrxPMeasureRuns("one side slider step, 20 bars and 4 toolbars (layout and its paint)", 200, [&](int i) {
        pSideSlider->MoveSlider(i % 2 == 0 ? CSize(6, 0) : CSize(-6, 0));
        frame.UpdateWindow();
    });
    frame.DestroyWindow();
    return MeasureSdiSliderStep();
}
