// How long a full repaint of the showcase and a look switch with its
// repaint take. The showcase program runs it as its disabled benchmark test.

#include "LookBenchmark.h"

#include "PaintCounter.h"
#include "Showcase.h"
#include "ShowcaseLooks.h"

#include "foundation/VrxPPixelBuffer.h"
#include "themes/2007/CVrxPRendererCache.h"
#include "themes/2007/CVrxPVisualManager2007.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{
void Pump()
{
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        ::DispatchMessage(&msg);
}

// Figures go to the console and to "looks_benchmark.txt": a program run in
// a virtual desktop has no console to show.
FILE* g_pFigures = nullptr;

void Print(const char* lpszLine)
{
    fputs(lpszLine, stdout);
    if (g_pFigures != nullptr)
        fputs(lpszLine, g_pFigures);
}

// A window painted twice in one step is named under its figures.
void CountPaintsOnce(const char* name, const std::function<void()>& run)
{
    PaintCounter counter;
    counter.Count(run);
    char line[200];
    snprintf(line, sizeof(line), "%-44s %d WM_PAINT, %d WM_NCPAINT\n", name, counter.paints, counter.ncPaints);
    Print(line);
    for (const auto& painted : counter.paintsPerWindow)
    {
        if (painted.second < 2)
            continue;
        char className[64] = "";
        ::GetClassNameA(painted.first, className, sizeof(className));
        CWnd* pWnd = CWnd::FromHandlePermanent(painted.first);
        snprintf(line, sizeof(line), "  painted %d times: %s (%s)\n", painted.second, className,
                 pWnd != nullptr ? pWnd->GetRuntimeClass()->m_lpszClassName : "not a library window");
        Print(line);
    }
}

double TimeOnce(const std::function<void()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Report(const char* name, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    char line[200];
    snprintf(line, sizeof(line), "%-44s median %7.2f ms  min %7.2f  p90 %7.2f  max %7.2f  (%d runs)\n", name,
             times[n / 2], times[0], times[n * 9 / 10], times[n - 1], static_cast<int>(n));
    Print(line);
}

void Measure(const char* name, int nRuns, const std::function<void(int)>& run)
{
    std::vector<double> times;
    for (int i = 0; i < nRuns; i++)
    {
        Pump();
        times.push_back(TimeOnce([&] { run(i); }));
    }
    Report(name, times);
}
// The first full repaint after the 2007 look is made, while its style's
// strips and every cache they feed are fresh, against the repaints after it.
void MeasureShowcaseColdAndWarm(Showcase& showcase)
{
    const ShowcaseLook& baseLook = ShowcaseLooks().front();
    const ShowcaseLook* pLook2007 = nullptr;
    for (const ShowcaseLook& look : ShowcaseLooks())
        if (look.name == "2007")
            pLook2007 = &look;
    if (pLook2007 == nullptr)
        return;
    std::vector<double> cold, warm;
    for (int i = 0; i < 20; i++)
    {
        SelectShowcaseLook(baseLook);
        Pump();
        SelectShowcaseLook(*pLook2007);
        CVrxPVisualManager::Instance();
        cold.push_back(TimeOnce([&] { showcase.Repaint(); }));
        Pump();
        warm.push_back(TimeOnce([&] { showcase.Repaint(); }));
    }
    Report("full repaint (2007), first after the switch", cold);
    Report("full repaint (2007), the next one", warm);
    SelectShowcaseLook(baseLook);
    Pump();
}

// The showcase paints nothing through a renderer cache (no window of it is
// a ribbon), so the cache's own paths are timed here: a strip part drawn
// three-sliced at a ribbon category's size straight from the strip, from a
// cache entry made for the draw (cold), and from an entry made before (warm).
void MeasureRendererCache()
{
    const UINT toolbarButtonStrip = 18058;
    CVrxPControlRenderer renderer;
    if (!renderer.Create(CVrxPRendererInfo(toolbarButtonStrip, {0, 0, 20, 16}, {3, 3, 3, 3})))
    {
        Print("the renderer cache was not measured: no toolbar button strip\n");
        return;
    }
    const CRect target(0, 0, 400, 92);
    const int nDraws = 100;
    VrxPPixelBuffer canvas(nullptr, target.Width(), target.Height());
    const RECT& interior = renderer.GetInfo().interior;
    const int nLeft = interior.left;
    const int nRight = CRect(renderer.GetInfo().partRect).Width() - interior.right;
    Measure("400 x 92 part, 100 draws, straight from the strip", 20, [&](int) {
        for (int i = 0; i < nDraws; i++)
            renderer.Draw(&canvas.DC(), target, i % 5);
    });
    Measure("400 x 92 part, 100 draws, cache cold", 20, [&](int) {
        CVrxPRendererCache cache;
        for (int i = 0; i < nDraws; i++)
        {
            int nIndex = cache.FindKey(CSize(20, target.Height()));
            if (nIndex < 0)
                nIndex = cache.AddForRenderer(target.Height(), renderer);
            cache.EntryAt(nIndex)->DrawThreeSlice(&canvas.DC(), target, nLeft, nRight, i % 5);
        }
    });
    CVrxPRendererCache warmCache;
    const int nWarm = warmCache.AddForRenderer(target.Height(), renderer);
    Measure("400 x 92 part, 100 draws, cache warm", 20, [&](int) {
        for (int i = 0; i < nDraws; i++)
            warmCache.EntryAt(nWarm)->DrawThreeSlice(&canvas.DC(), target, nLeft, nRight, i % 5);
    });
    Measure("one cache entry made (5 images of 20 x 92)", 20, [&](int) {
        CVrxPRendererCache cache;
        cache.AddForRenderer(target.Height(), renderer);
    });
}
} // namespace

int RunLookBenchmark()
{
    g_pFigures = fopen("looks_benchmark.txt", "w");
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager));
    Showcase showcase;
    if (!showcase.Open())
    {
        Print("the showcase could not be opened\n");
        fclose(g_pFigures);
        return 1;
    }
    for (int i = 0; i < 10; i++)
        Pump();
    char name[80];
    for (const ShowcaseLook& look : ShowcaseLooks())
    {
        SelectShowcaseLook(look);
        for (int i = 0; i < 10; i++)
            Pump();
        snprintf(name, sizeof(name), "full repaint of the showcase (%s)", look.name.c_str());
        Measure(name, 50, [&](int) { showcase.Repaint(); });
        const ShowcaseLook& baseLook = ShowcaseLooks().front();
        // The switch as a user makes it: the old look goes, the new one is
        // made and every library window repaints at once.
        snprintf(name, sizeof(name), "look switch base -> %s", look.name.c_str());
        Measure(name, 50, [&](int i) {
            SelectShowcaseLook(i % 2 == 0 ? look : baseLook);
            CVrxPVisualManager::Instance();
        });
        Pump();
        SelectShowcaseLook(baseLook);
        Pump();
        snprintf(name, sizeof(name), "paints of one switch base -> %s", look.name.c_str());
        CountPaintsOnce(name, [&] { SelectShowcaseLook(look); });
        snprintf(name, sizeof(name), "paints of one full repaint (%s)", look.name.c_str());
        CountPaintsOnce(name, [&] { showcase.Repaint(); });
        snprintf(name, sizeof(name), "look switch base -> %s, repainted again", look.name.c_str());
        Measure(name, 50, [&](int i) {
            SelectShowcaseLook(i % 2 == 0 ? look : baseLook);
            showcase.Repaint();
        });
    }
    // The 2007 look's palette with its style: the markup read and every
    // strip it names loaded.
    {
        CVrxPVisualManager2007 look(TRUE);
        Measure("2007 palette with its style (markup and strips)", 50, [&](int) { look.ReloadPalette(); });
    }
    MeasureShowcaseColdAndWarm(showcase);
    MeasureRendererCache();
    SelectShowcaseLook(ShowcaseLooks().front());
    if (g_pFigures != nullptr)
        fclose(g_pFigures);
    return 0;
}
