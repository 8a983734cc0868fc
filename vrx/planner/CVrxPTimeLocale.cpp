/*
 * Keeps one process-wide copy of the user's time format settings, filled on the first User() call
 * and again on the first one after Forget().
 */
#include "CVrxPTimeLocale.h"

namespace {

#ifdef _WIN32

// Buffers hold any locale value, which may be longer than the usual few
// characters; a value that cannot be read is empty.
CString UserLocaleValue(LCTYPE type)
{
    char value[80];
    // A result of 0 means failure, which includes a value too long for the buffer.
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, type, value, sizeof value) == 0)
        return CString();
    return CString(value);
}

CVrxPTimeLocale ReadUserLocale()
{
    CVrxPTimeLocale locale;
    locale.strTime = UserLocaleValue(LOCALE_ITIME);
    locale.strLeadingZero = UserLocaleValue(LOCALE_ITLZERO);
    locale.strSeparator = UserLocaleValue(LOCALE_STIME);
    locale.strAm = UserLocaleValue(LOCALE_S1159);
    locale.strPm = UserLocaleValue(LOCALE_S2359);
    locale.strMarkPosition = UserLocaleValue(LOCALE_ITIMEMARKPOSN);
    return locale;
}

#else

CVrxPTimeLocale ReadUserLocale()
{
    CVrxPTimeLocale locale;
    locale.strTime = "1";
    locale.strLeadingZero = "1";
    locale.strSeparator = ":";
    locale.strAm = "AM";
    locale.strPm = "PM";
    locale.strMarkPosition = "0";
    return locale;
}

#endif

struct KeptLocale
{
    bool bRead = false;
    CVrxPTimeLocale locale;
};

KeptLocale& Kept()
{
    // A function-local static is built on first use, so User() also works while other statics are
    // being set up.
    static KeptLocale kept;
    return kept;
}

} // namespace

const CVrxPTimeLocale& CVrxPTimeLocale::User()
{
    KeptLocale& kept = Kept();
    if (!kept.bRead)
    {
        kept.locale = ReadUserLocale();
        kept.bRead = true;
    }
    return kept.locale;
}

void CVrxPTimeLocale::Forget()
{
    // The values stay in place until User() reads them again into the same object, so a reference
    // taken earlier remains valid and then shows the new ones.
    Kept().bRead = false;
}
