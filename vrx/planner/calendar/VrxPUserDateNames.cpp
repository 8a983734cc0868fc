/*
 * Looks up month and weekday names in the user default locale, asking for it again at every call
 * and keeping no state. The public functions check their range before they form a locale constant,
 * and the caption reuses the month name.
 */
#include "VrxPUserDateNames.h"

#include <windows.h>

namespace
{
CString LocaleText(LCTYPE type)
{
    char szText[80] = {};
    // Failure, or a name that overflows the buffer, yields an empty string.
    if (::GetLocaleInfoA(LOCALE_USER_DEFAULT, type, szText, sizeof(szText)) == 0)
        return CString();
    return CString(szText);
}
}

CString VrxPUserMonthName(int nMonth)
{
    if (nMonth < 1 || nMonth > 12)
        return CString();
    return LocaleText(LOCALE_SMONTHNAME1 + nMonth - 1);
}

CString VrxPUserWeekdayName(int nWeekday)
{
    // Weekdays are shifted by six modulo seven: Saturday 6 becomes offset 5, Sunday 0 becomes 6.
    if (nWeekday < 0 || nWeekday > 6)
        return CString();
    // The locale lists Monday first.
    return LocaleText(LOCALE_SABBREVDAYNAME1 + (nWeekday + 6) % 7);
}

CString VrxPUserMonthCaption(int nMonth, int nYear)
{
    CString text;
    text.Format("%s %d", static_cast<LPCTSTR>(VrxPUserMonthName(nMonth)), nYear);
    return text;
}
