#pragma once

// Month and weekday names are formatted inside such a scope, in the user's
// language. It takes the user default locale once, at its start, and asks
// that locale for the names: switching the runtime library's locale instead
// would change number and text formatting for every thread of the process
// while the names are made.

#include "strings/CString.h"

#include <windows.h>

class CVrxPUserLocaleScope
{
public:
    CVrxPUserLocaleScope();

    // nMonth 1 (January) to 12; empty outside.
    CString MonthName(int nMonth) const;
    // nWeekday 0 (Sunday) to 6, the locale's abbreviated form; empty outside.
    CString WeekdayName(int nWeekday) const;
    // The month's name, a space and the year, as a caption reads.
    CString MonthCaption(int nMonth, int nYear) const;

private:
    CString LocaleText(LCTYPE type) const;

    LCID m_locale;
};
