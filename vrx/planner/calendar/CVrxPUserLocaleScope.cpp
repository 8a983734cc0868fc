/*
 * Fetches month and weekday names from the locale captured at construction. The name methods check
 * their range and turn the number into a locale constant for LocaleText, and MonthCaption builds
 * on MonthName.
 */
#include "CVrxPUserLocaleScope.h"

CVrxPUserLocaleScope::CVrxPUserLocaleScope() : m_locale(::GetUserDefaultLCID())
{
}

CString CVrxPUserLocaleScope::LocaleText(LCTYPE type) const
{
    char szText[80] = {};
    // Zero means failure, which includes a name too long for the 80 bytes with its terminator.
    if (::GetLocaleInfoA(m_locale, type, szText, sizeof(szText)) == 0)
        return CString();
    return CString(szText);
}

CString CVrxPUserLocaleScope::MonthName(int nMonth) const
{
    if (nMonth < 1 || nMonth > 12)
        return CString();
    // The twelve month constants are consecutive: January adds 0, December 11.
    return LocaleText(LOCALE_SMONTHNAME1 + static_cast<LCTYPE>(nMonth - 1));
}

CString CVrxPUserLocaleScope::WeekdayName(int nWeekday) const
{
    // The range check comes first because the shift below would wrap 7 to Monday's offset; Sunday
    // 0 maps to 6, Monday 1 to 0.
    if (nWeekday < 0 || nWeekday > 6)
        return CString();
    // The locale lists Monday first.
    return LocaleText(LOCALE_SABBREVDAYNAME1 + static_cast<LCTYPE>((nWeekday + 6) % 7));
}

CString CVrxPUserLocaleScope::MonthCaption(int nMonth, int nYear) const
{
    CString text;
    // A month outside 1 to 12 gives an empty name, so the caption is then a space and the year.
    text.Format("%s %d", static_cast<LPCTSTR>(MonthName(nMonth)), nYear);
    return text;
}
