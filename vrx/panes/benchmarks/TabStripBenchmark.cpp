// Prints how long laying out and painting a 100-tab strip takes, and one
// activation, one scroll step and one drag step with their repaint; not run
// by ctest (it needs a display).

#include "foundation/VrxPLibrary.h"
#include "panes/CVrxPTabWnd.h"

#include "foundation/benchmarks/VrxPBenchmarkRuns.h"

#include <cstdio>
#include <memory>
#include <vector>

// Builds a 100-tab strip in each of three styles on one host window and times it at layout,
// activation, scrolling (where the style has scroll buttons) and dragging. The steps share one
// strip, so scrolling and dragging first bring it back to the first tab. An exit code of 1 means
// that a window could not be created.
int main()
{
    VrxPStartLibrary();
    CWnd host;
    if (!host.CreateEx(0, "#32770", "tab strip benchmark", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                       CRect(0, 0, 1000, 300), nullptr, 0))
        return 1;
    // Outlives each strip: the pages are children of the strip's window, so their objects are
    // freed only after that window is gone.
    std::vector<std::unique_ptr<CWnd>> pages;
    for (int nStyle : {CVrxPTabWnd::TabStyleRectangular, CVrxPTabWnd::TabStyleRectangularScrolled,
                       CVrxPTabWnd::TabStyleSlanted})
    {
        CVrxPTabWnd strip;
        if (!strip.Create(nStyle, CRect(0, 0, 980, 260), &host, 1, CVrxPBaseTabWnd::TabsAtTop, TRUE))
            return 1;
        for (int i = 0; i < 100; i++)
        {
            auto page = std::make_unique<CWnd>();
            CString label;
            label.Format("Document %d.c", i + 1);
            if (!page->CreateEx(0, "STATIC", label, WS_CHILD, CRect(0, 0, 10, 10), &strip, 100 + static_cast<UINT>(i)))
                return 1;
            strip.AppendTab(page.get(), label);
            pages.push_back(std::move(page));
        }
        char name[96];
        snprintf(name, sizeof(name), "style %d: layout and paint of 100 tabs", nStyle);
        VrxPMeasureRuns(name, 50, [&](int) {
            strip.ArrangeTabs();
            // Paints at once whatever the layout left invalid. No message loop runs here, so
            // without this call the paint would not be part of the measured time.
            strip.UpdateWindow();
        });
        snprintf(name, sizeof(name), "style %d: activate a tab, repaint", nStyle);
        VrxPMeasureRuns(name, 50, [&](int i) {
            // 37 and 100 have no common factor, so with i counting up from 0 the tabs are 0, 37,
            // 74, 11 and so on: 50 runs activate 50 different tabs.
            strip.ActivateTab((i * 37) % 100);
            strip.UpdateWindow();
        });
        if (strip.HasScrollButtons())
        {
            snprintf(name, sizeof(name), "style %d: one scroll step, repaint", nStyle);
            strip.ScrollToFirst();
            VrxPMeasureRuns(name, 50, [&](int i) {
                // Ten steps forward, then ten back, so the strip does not run to its end and stay
                // there.
                if (i % 20 < 10)
                    strip.ScrollNext();
                else
                    strip.ScrollPrevious();
                strip.UpdateWindow();
            });
        }

        // The second tab dragged onto the third and back: each step makes
        // two tabs change places, with the layout and repaint that follow.
        snprintf(name, sizeof(name), "style %d: one drag step, repaint", nStyle);
        strip.ScrollToFirst();
        strip.ActivateTab(1);
        CRect rectSecond;
        CRect rectThird;
        // Taken after the scroll and the activation, since both can move the tabs.
        strip.TabRectAt(1, rectSecond);
        strip.TabRectAt(2, rectThird);
        const CPoint second = rectSecond.CenterPoint();
        const CPoint third = rectThird.CenterPoint();
        strip.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(second.x, second.y));
        VrxPMeasureRuns(name, 50, [&](int i) {
            // Even steps go to the third tab's place and odd ones to the second's. With 50 runs
            // from 0 the last step is odd, so the dragged tab ends where it began.
            const CPoint point = i % 2 == 0 ? third : second;
            strip.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(point.x, point.y));
            strip.UpdateWindow();
        });
        strip.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(second.x, second.y));
        // Index 1 was given the label "Document 2.c" above, so finding it there again shows that
        // the moves cancelled out.
        if (!strip.IsReorderDragging() && strip.TabAt(1)->label == "Document 2.c")
            printf("style %d: the drag ended with the tab back at its place\n", nStyle);
        else
            printf("style %d: the drag did not run as intended\n", nStyle);

        strip.DestroyWindow();
        pages.clear();
    }
    host.DestroyWindow();
    return 0;
}
