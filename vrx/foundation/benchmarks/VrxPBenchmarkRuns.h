#pragma once

// Timing for the library's window benchmarks: each run is timed alone, and
// the messages it left are handled before the next, outside the time.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

inline void VrxPPumpBenchmarkMessages()
{
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        ::DispatchMessage(&msg);
}

// Prints the median and spread (fastest, 90th percentile, slowest) of
// times in milliseconds, timed elsewhere.
inline void VrxPPrintRuns(const char* name, std::vector<double> times)
{
    if (times.empty())
    {
        printf("%-48s no runs\n", name);
        return;
    }
    std::sort(times.begin(), times.end());
    printf("%-48s median %7.3f ms  min %7.3f  p90 %7.3f  max %7.3f  (%d runs)\n", name, times[times.size() / 2],
           times.front(), times[times.size() * 9 / 10], times.back(), static_cast<int>(times.size()));
}

// What a step asks of the window system, counted by the messages its
// windows receive: unlike times, the counts do not vary with the machine's
// load, so they tell at once whether a change saved window operations.
struct VrxPWindowMessageCounts
{
    long moved = 0;     // WM_WINDOWPOSCHANGED: a window moved, sized, shown or hidden
    long painted = 0;   // WM_PAINT
    long erased = 0;    // WM_ERASEBKGND
    long framed = 0;    // WM_NCPAINT
    long created = 0;   // WM_NCCREATE
    long destroyed = 0; // WM_NCDESTROY

    void Count(UINT message)
    {
        switch (message)
        {
        case WM_WINDOWPOSCHANGED: moved++; break;
        case WM_PAINT: painted++; break;
        case WM_ERASEBKGND: erased++; break;
        case WM_NCPAINT: framed++; break;
        case WM_NCCREATE: created++; break;
        case WM_NCDESTROY: destroyed++; break;
        default: break;
        }
    }
};

inline VrxPWindowMessageCounts& VrxPCountedMessages()
{
    static VrxPWindowMessageCounts counts;
    return counts;
}

// The same counts, window by window.
inline std::map<HWND, VrxPWindowMessageCounts>& VrxPCountedMessagesPerWindow()
{
    static std::map<HWND, VrxPWindowMessageCounts> counts;
    return counts;
}

// Which windows are counted: every one when empty.
inline std::function<bool(HWND)>& VrxPCountedWindows()
{
    static std::function<bool(HWND)> accepts;
    return accepts;
}

inline void VrxPCountMessage(HWND hWnd, UINT message)
{
    const std::function<bool(HWND)>& accepts = VrxPCountedWindows();
    if (!accepts || accepts(hWnd))
    {
        VrxPCountedMessages().Count(message);
        VrxPCountedMessagesPerWindow()[hWnd].Count(message);
    }
}

inline LRESULT CALLBACK VrxPCountSentMessage(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION)
    {
        const CWPSTRUCT* pMessage = reinterpret_cast<const CWPSTRUCT*>(lParam);
        VrxPCountMessage(pMessage->hwnd, pMessage->message);
    }
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

inline LRESULT CALLBACK VrxPCountPostedMessage(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION && wParam == PM_REMOVE)
    {
        const MSG* pMessage = reinterpret_cast<const MSG*>(lParam);
        VrxPCountMessage(pMessage->hwnd, pMessage->message);
    }
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

// Counts the messages of this thread's windows that the filter accepts
// (all of them without one) while it lives.
class VrxPWindowMessageCounter
{
public:
    explicit VrxPWindowMessageCounter(std::function<bool(HWND)> accepts = nullptr)
    {
        VrxPCountedMessages() = VrxPWindowMessageCounts();
        VrxPCountedMessagesPerWindow().clear();
        VrxPCountedWindows() = std::move(accepts);
        const DWORD thread = ::GetCurrentThreadId();
        m_hSent = ::SetWindowsHookEx(WH_CALLWNDPROC, VrxPCountSentMessage, NULL, thread);
        m_hPosted = ::SetWindowsHookEx(WH_GETMESSAGE, VrxPCountPostedMessage, NULL, thread);
    }
    ~VrxPWindowMessageCounter()
    {
        if (m_hPosted != NULL)
            ::UnhookWindowsHookEx(m_hPosted);
        if (m_hSent != NULL)
            ::UnhookWindowsHookEx(m_hSent);
        VrxPCountedWindows() = nullptr;
    }
    VrxPWindowMessageCounter(const VrxPWindowMessageCounter&) = delete;
    VrxPWindowMessageCounter& operator=(const VrxPWindowMessageCounter&) = delete;

    // Prints the counts so far as the mean of nSteps steps, after what
    // was counted (empty for every window).
    static void Print(int nSteps, const char* what = "")
    {
        const VrxPWindowMessageCounts& c = VrxPCountedMessages();
        const double n = nSteps;
        printf("%48s a step: %.1f moved, %.1f painted, %.1f erased, %.1f frames painted, %.1f made, %.1f "
               "destroyed\n",
               what, double(c.moved) / n, double(c.painted) / n, double(c.erased) / n, double(c.framed) / n,
               double(c.created) / n, double(c.destroyed) / n);
    }

private:
    HHOOK m_hSent = NULL;
    HHOOK m_hPosted = NULL;
};

// Runs a few more steps, untimed, and prints what one step sent to its
// windows (those the filter accepts, named what), the messages it left
// for the next pump included.
inline void VrxPPrintWindowMessages(int firstRun, const std::function<void(int)>& run,
                                    std::function<bool(HWND)> accepts = nullptr, const char* what = "")
{
    const int nCountedRuns = 4;
    VrxPWindowMessageCounter counter(std::move(accepts));
    for (int i = 0; i < nCountedRuns; i++)
    {
        run(firstRun + i);
        VrxPPumpBenchmarkMessages();
    }
    counter.Print(nCountedRuns, what);
}

// The first line of a window's text, cut short.
inline std::string VrxPWindowTextStart(HWND hWnd)
{
    char text[24] = "";
    ::GetWindowTextA(hWnd, text, sizeof(text));
    std::string start(text);
    return start.substr(0, start.find_first_of("\r\n"));
}

// A window's class and the start of its text, to tell windows apart in a
// list of counts.
inline std::string VrxPWindowClassAndText(HWND hWnd)
{
    char className[64] = "";
    ::GetClassNameA(hWnd, className, sizeof(className));
    return std::string(className) + " '" + VrxPWindowTextStart(hWnd) + "'";
}

// A window's counts over nRuns steps, as a line under the step's figures;
// nothing for a window the steps left alone.
inline void VrxPPrintWindowCounts(const VrxPWindowMessageCounts& c, int nRuns, const std::string& name)
{
    if (c.moved + c.painted + c.erased + c.framed == 0)
        return;
    const double n = nRuns;
    printf("%48s %.1f moved, %.1f painted, %.1f erased, %.1f frames painted: %s\n", "", double(c.moved) / n,
           double(c.painted) / n, double(c.erased) / n, double(c.framed) / n, name.c_str());
}

// Runs a few more steps, untimed, and prints, window by window, what one
// step sent to each window it moved, painted, erased or framed, named by
// name, the messages it left for the next pump included.
inline void VrxPPrintWindowMessagesPerWindow(int firstRun, const std::function<void(int)>& run,
                                             const std::function<std::string(HWND)>& name = VrxPWindowClassAndText)
{
    const int nCountedRuns = 4;
    std::map<HWND, VrxPWindowMessageCounts> perWindow;
    {
        VrxPWindowMessageCounter counter;
        for (int i = 0; i < nCountedRuns; i++)
        {
            run(firstRun + i);
            VrxPPumpBenchmarkMessages();
        }
        perWindow = VrxPCountedMessagesPerWindow();
    }
    for (const auto& window : perWindow)
        VrxPPrintWindowCounts(window.second, nCountedRuns, name(window.first));
}

inline void VrxPMeasureRuns(const char* name, int nRuns, const std::function<void(int)>& run)
{
    std::vector<double> times;
    for (int i = 0; i < nRuns; i++)
    {
        const auto start = std::chrono::steady_clock::now();
        run(i);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        VrxPPumpBenchmarkMessages();
    }
    VrxPPrintRuns(name, times);
    VrxPPrintWindowMessages(nRuns, run);
}
