// Prints the median and spread of three calendar steps on a 2 x 2 calendar
// with week numbers, a selection and marked days: a layout, a full repaint
// (layout and paint through the window), and one held-arrow step (a month
// moved with the selection carried along). Goal: one 60 Hz frame, 16.7 ms.
// Not a test.

#include "CVrxPMonthCalendar.h"

#include "app/AfxRegisterWndClass.h"
#include "foundation/VrxPLibrary.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{
void Report(const char* pszName, const std::function<void()>& step)
{
    std::vector<double> times;
    for (int i = 0; i < 200; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        step();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("%-34s median %6.3f ms  10%% %6.3f ms  90%% %6.3f ms  max %6.3f ms\n", pszName, times[100], times[20],
                times[180], times.back());
}
}

int main()
{
    VrxPStartLibrary();
    CWnd parent;
    if (!parent.CreateEx(0, AfxRegisterWndClass(0), "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr,
                         0))
        return 1;
    CVrxPMonthCalendar calendar;
    calendar.SetWeekNumbers(TRUE);
    calendar.SetMultiSelect(TRUE, FALSE);
    if (!calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 1))
        return 1;
    calendar.SetFirstMonth(5, 2026);
    calendar.RecalcLayout(FALSE);
    const CSize month = calendar.MonthSize();
    calendar.SetWindowPos(nullptr, 0, 0, 2 * month.cx + 1, 2 * month.cy + 1, SWP_NOZORDER);
    CVrxPDateList days;
    for (int nDay = 10; nDay <= 16; ++nDay)
        days.AddTail(COleDateTime(2026, 5, nDay, 0, 0, 0));
    calendar.SetSelectedDates(days, FALSE, FALSE);
    CArray<DATE, DATE> marked;
    for (int nDay = 1; nDay <= 31; nDay += 3)
        marked.Add(COleDateTime(2026, 5, nDay, 0, 0, 0));
    calendar.SetMarkedDates(marked, FALSE);

    Report("layout", [&] { calendar.RecalcLayout(FALSE); });
    Report("layout and full paint", [&] { calendar.RecalcLayout(TRUE); });
    BOOL bForward = TRUE;
    Report("arrow step (month moved, repainted)", [&] {
        if (bForward)
            calendar.ShowNextMonth();
        else
            calendar.ShowPreviousMonth();
        bForward = !bForward;
    });
    calendar.DestroyWindow();
    parent.DestroyWindow();
    return 0;
}
