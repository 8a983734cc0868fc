// How long a full repaint of the showcase and a look switch with its
// repaint take. The showcase program runs it as its disabled benchmark test.

#include "LookBenchmark.h"

#include "BareRepaintReference.h"
#include "Showcase.h"
#include "ShowcaseLooks.h"

#include "foundation/VrxPPixelBuffer.h"
#include "foundation/benchmarks/VrxPBenchmarkRuns.h"
#include "foundation/benchmarks/VrxPGdiCallCounter.h"
#include "themes/2007/CVrxPRendererCache.h"
#include "themes/2007/CVrxPVisualManager2007.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace
{
// Figures go to the console and to "looks_benchmark.txt": a program run in
// a virtual desktop has no console to show.
FILE* g_pFigures = nullptr;

void Print(const char* lpszLine)
{
    fputs(lpszLine, stdout);
    if (g_pFigures != nullptr)
        fputs(lpszLine, g_pFigures);
}

double TimeOnce(const std::function<void()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// What one step asked of the windows and of GDI, what it left queued
// included.
struct StepCounts
{
    VrxPWindowMessageCounts messages;
    std::map<HWND, VrxPWindowMessageCounts> messagesPerWindow;
    VrxPGdiCallCounts gdi;
};

StepCounts CountOnce(const std::function<void()>& run)
{
    StepCounts counts;
    VrxPWindowMessageCounter messages;
    VrxPGdiCallCounter gdi;
    run();
    VrxPPumpBenchmarkMessages();
    counts.messages = VrxPCountedMessages();
    counts.messagesPerWindow = VrxPCountedMessagesPerWindow();
    counts.gdi = gdi.Counts();
    return counts;
}

void PrintWindowName(char* line, size_t nSize, HWND hWnd)
{
    char className[64] = "";
    ::GetClassNameA(hWnd, className, sizeof(className));
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    snprintf(line, nSize, "%s (%s)", className,
             pWnd != nullptr ? pWnd->GetRuntimeClass()->m_lpszClassName : "not a library window");
}

// A window painted twice in one step is named under its figures.
void CountPaintsOnce(const char* name, const std::function<void()>& run)
{
    const StepCounts counts = CountOnce(run);
    char line[200];
    snprintf(line, sizeof(line), "%-44s %ld WM_PAINT, %ld WM_NCPAINT\n", name, counts.messages.painted,
             counts.messages.framed);
    Print(line);
    for (const auto& window : counts.messagesPerWindow)
    {
        if (window.second.painted < 2)
            continue;
        char windowName[160];
        PrintWindowName(windowName, sizeof(windowName), window.first);
        snprintf(line, sizeof(line), "  painted %ld times: %s\n", window.second.painted, windowName);
        Print(line);
    }
}

void PrintDrawing(const char* where, const VrxPGdiDrawing& drawing)
{
    char line[240];
    snprintf(line, sizeof(line),
             "  %-14s %4ld fills %6.0f kpx (%ld erases left to the system), %3ld blits %5.0f kpx, %3ld lines, "
             "%3ld pixels, %3ld texts\n",
             where, drawing.fills, drawing.fillPixels / 1000, drawing.erases, drawing.blits,
             drawing.blitPixels / 1000, drawing.lines, drawing.pixels, drawing.texts);
    Print(line);
}

// One window drawn again whole, frame included, without its children.
const UINT kRedrawOne = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_NOCHILDREN;

double MedianOf(int nRuns, const std::function<void()>& run)
{
    std::vector<double> times;
    for (int i = 0; i < nRuns; i++)
    {
        VrxPPumpBenchmarkMessages();
        times.push_back(TimeOnce(run));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A line per look of what its full repaint asks: windows painted, erased
// and framed, GDI objects made, and the drawing in memory and on the
// windows; then the windows one by one with their client areas, so that a
// window filled over more than once shows beside its size.
StepCounts CountRepaint(const char* lookName, Showcase& showcase)
{
    const StepCounts counts = CountOnce([&] { showcase.Repaint(); });
    const VrxPGdiCallCounts& gdi = counts.gdi;
    char line[300];
    snprintf(line, sizeof(line),
             "one full repaint (%s) asks: %ld painted, %ld erased, %ld frames; made %ld DCs, %ld bitmaps, "
             "%ld brushes, %ld pens, %ld fonts, %ld regions\n",
             lookName, counts.messages.painted, counts.messages.erased, counts.messages.framed, gdi.dcs, gdi.bitmaps,
             gdi.brushes, gdi.pens, gdi.fonts, gdi.regions);
    Print(line);
    PrintDrawing("in memory", gdi.inMemory);
    PrintDrawing("on windows", gdi.OnAllWindows());
    PrintDrawing("elsewhere", gdi.elsewhere);
    std::map<HWND, VrxPGdiDrawing> windows = gdi.onWindows;
    for (const auto& window : counts.messagesPerWindow)
        if (window.second.painted + window.second.erased > 0)
            windows[window.first];
    for (const auto& window : windows)
    {
        char windowName[160];
        PrintWindowName(windowName, sizeof(windowName), window.first);
        CRect rect;
        ::GetClientRect(window.first, &rect);
        const auto messages = counts.messagesPerWindow.find(window.first);
        const VrxPWindowMessageCounts none;
        const VrxPWindowMessageCounts& m = messages != counts.messagesPerWindow.end() ? messages->second : none;
        const VrxPGdiDrawing& d = window.second;
        const double ms = MedianOf(20, [&] { ::RedrawWindow(window.first, nullptr, nullptr, kRedrawOne); });
        snprintf(line, sizeof(line),
                 "    %-44.44s %4d x %-4d %5.2f ms alone; %ld painted, %ld erased: %3ld fills %5.0f kpx (%ld by "
                 "the system), %2ld blits %4.0f kpx, %3ld lines, %3ld pixels, %3ld texts\n",
                 windowName, rect.Width(), rect.Height(), ms, m.painted, m.erased, d.fills, d.fillPixels / 1000,
                 d.erases, d.blits, d.blitPixels / 1000, d.lines, d.pixels, d.texts);
        Print(line);
    }
    return counts;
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
        VrxPPumpBenchmarkMessages();
        times.push_back(TimeOnce([&] { run(i); }));
    }
    Report(name, times);
}
// The same windows and drawing with nothing of the library in them, timed
// as the showcase is, and counted to show they ask the same.
void MeasureBareRepaint(const char* lookName, const StepCounts& counts)
{
    std::vector<HWND> painted;
    for (const auto& window : counts.messagesPerWindow)
        if (window.second.painted + window.second.erased > 0)
            painted.push_back(window.first);
    {
        BareRepaintReference bare(BareLoadsOf(counts.gdi, painted), counts.gdi.inMemory);
        if (!bare.IsOpen())
        {
            Print("the bare reference could not be opened\n");
            return;
        }
        for (int i = 0; i < 10; i++)
            VrxPPumpBenchmarkMessages();
        char name[80];
        snprintf(name, sizeof(name), "bare windows, the same drawing (%s)", lookName);
        Measure(name, 50, [&](int) { bare.Repaint(); });
        const StepCounts bareCounts = CountOnce([&] { bare.Repaint(); });
        char line[200];
        snprintf(line, sizeof(line), "  the bare repaint asks: %ld painted, %ld erased, %ld frames\n",
                 bareCounts.messages.painted, bareCounts.messages.erased, bareCounts.messages.framed);
        Print(line);
        PrintDrawing("in memory", bareCounts.gdi.inMemory);
        PrintDrawing("on windows", bareCounts.gdi.OnAllWindows());
    }
    for (int i = 0; i < 10; i++)
        VrxPPumpBenchmarkMessages();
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
        VrxPPumpBenchmarkMessages();
        SelectShowcaseLook(*pLook2007);
        CVrxPVisualManager::Instance();
        cold.push_back(TimeOnce([&] { showcase.Repaint(); }));
        VrxPPumpBenchmarkMessages();
        warm.push_back(TimeOnce([&] { showcase.Repaint(); }));
    }
    Report("full repaint (2007), first after the switch", cold);
    Report("full repaint (2007), the next one", warm);
    SelectShowcaseLook(baseLook);
    VrxPPumpBenchmarkMessages();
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
        VrxPPumpBenchmarkMessages();
    char name[80];
    for (const ShowcaseLook& look : ShowcaseLooks())
    {
        SelectShowcaseLook(look);
        for (int i = 0; i < 10; i++)
            VrxPPumpBenchmarkMessages();
        snprintf(name, sizeof(name), "full repaint of the showcase (%s)", look.name.c_str());
        Measure(name, 50, [&](int) { showcase.Repaint(); });
        MeasureBareRepaint(look.name.c_str(), CountRepaint(look.name.c_str(), showcase));
        const ShowcaseLook& baseLook = ShowcaseLooks().front();
        // The switch as a user makes it: the old look goes, the new one is
        // made and every library window repaints at once.
        snprintf(name, sizeof(name), "look switch base -> %s", look.name.c_str());
        Measure(name, 50, [&](int i) {
            SelectShowcaseLook(i % 2 == 0 ? look : baseLook);
            CVrxPVisualManager::Instance();
        });
        VrxPPumpBenchmarkMessages();
        SelectShowcaseLook(baseLook);
        VrxPPumpBenchmarkMessages();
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
    // What every look's making asks of the theme library: its theme classes
    // closed and opened again.
    Measure("the look's 17 theme classes closed and opened again", 50,
            [&](int) { CVrxPVisualManager::Instance()->OpenThemes(); });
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
