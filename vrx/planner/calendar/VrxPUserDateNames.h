#pragma once

// Month and weekday names in the user's language, asked of the user default
// locale directly: switching the runtime library's locale instead would
// change number and text formatting for every thread of the process.

#include "strings/CString.h"

// nMonth 1 (January) to 12.
CString VrxPUserMonthName(int nMonth);
// nWeekday 0 (Sunday) to 6; the locale's abbreviated form.
CString VrxPUserWeekdayName(int nWeekday);
// The month's name, a space and the year, as a caption reads.
CString VrxPUserMonthCaption(int nMonth, int nYear);
