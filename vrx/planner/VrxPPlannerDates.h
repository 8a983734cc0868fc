#pragma once

// Date helpers the planner's storage, views and printing share.

#include "ole/COleDateTime.h"

const COleDateTimeSpan VrxPOneDay(1, 0, 0, 0);
// Added to a day's midnight: the day's last second.
const COleDateTimeSpan VrxPLastSecond(0, 23, 59, 59);

// The zero date (30 December 1899, midnight) stands for a date not set.
inline bool VrxPIsZeroDate(const COleDateTime& date)
{
    return date == COleDateTime();
}

// Minutes from the date's midnight; the seconds are dropped.
inline int VrxPMinutesOfDay(const COleDateTime& date)
{
    return date.GetHour() * 60 + date.GetMinute();
}

inline bool VrxPHasTimeOfDay(const COleDateTime& date)
{
    return date.GetHour() != 0 || date.GetMinute() != 0 || date.GetSecond() != 0;
}
