#pragma once

// The one window-free calendar function, shared by the recurrence rules and
// the calendar bar (CVrxPCalendarBar::CountDaysInMonth).
class CVrxPCalendarDays
{
public:
    // 0 for a month outside 1 to 12, so a date formed with it is invalid and
    // a walk over months ends.
    static int CountDaysInMonth(int nMonth, int nYear);
};
