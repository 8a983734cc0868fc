/*
 * Turns calendar parts into an OLE date (a double) and back, and does comparison, arithmetic and
 * archiving on it. SetDateTime goes from the parts through a March-based day number to the double;
 * the getters go the other way through PartsOf, which also applies the range check. A negative OLE
 * date keeps its time of day as a positive fraction, so the raw value does not grow with time.
 * Arithmetic and ordering therefore pass through LinearOf, and sums return through DateOf.
 */
#include "ole/COleDateTime.h"

#include "core/CException.h"
#include "files/CArchive.h"

#include <cmath>

namespace {

// 1 January 100 and the last moment of 31 December 9999.
const double minDate = -657434.0;
// Exclusive bound: 31 December 9999 is day 2958465, so each moment of it lies below this value.
const double maxDate = 2958466.0;
const double halfSecond = 0.5 / COleDateTimeSpan::secondsPerDay;
// Days from 1 March of year 0 (proleptic Gregorian) to 30 December 1899.
const long epochDay = 693899;

struct DateParts
{
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
    int dayOfWeek;
    int dayOfYear;
};

bool IsLeapYear(long year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Days from 1 March of year 0 to the given day, and back: the calendar
// counted from March puts the leap day last in its year.
long DayNumberOf(long year, int month, int day)
{
    // January and February count as the last months of the March-based year before.
    if (month < 3)
        --year;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    const int shiftedMonth = month > 2 ? month - 3 : month + 9;
    // The month term yields the days before each March-based month: 0 for March, 155 / 5 = 31 for
    // April, 308 / 5 = 61 for May. For 30 December 1899 it is 275, so dayOfYear is 304, dayOfEra
    // is 109511, and with era 4 the result is 693899, which is epochDay.
    const long dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra;
}

void CivilOf(long dayNumber, int& year, int& month, int& day)
{
    const long era = (dayNumber >= 0 ? dayNumber : dayNumber - 146096) / 146097;
    const long dayOfEra = dayNumber - era * 146097;
    // Takes out the leap days so that dividing by 365 gives the year. The last term matters only
    // on day 146096, the leap day closing the era: without it the result would be year 400 instead
    // of 399.
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula of DayNumberOf: day 304 gives 1522 / 153 = 9, which is December,
    // and 304 - 275 + 1 = 30.
    const long shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

// The month must already be known to be 1 to 12, since it indexes the table directly.
int DaysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool PartsOf(const COleDateTime& date, DateParts& parts)
{
    // The range test is written as a negation so that a NaN fails it too.
    if (date.m_status != COleDateTime::valid || !(date.m_dt >= minDate && date.m_dt < maxDate))
        return false;
    // The steps below truncate, so half a second is added first, away from zero because the
    // fraction is a time of day on both sides of day 0. For -1.25 this leaves day -1 and 21600
    // seconds, which is 06:00.
    const double rounded = date.m_dt + (date.m_dt > 0 ? halfSecond : -halfSecond);
    const long days = static_cast<long>(std::trunc(rounded));
    const double absolute = std::fabs(rounded);
    long seconds = static_cast<long>((absolute - std::floor(absolute)) * COleDateTimeSpan::secondsPerDay);
    // Keeps a floating-point product that reaches a full day from showing as hour 24.
    if (seconds >= 86400)
        seconds = 86399;
    const long dayNumber = days + epochDay;
    CivilOf(dayNumber, parts.year, parts.month, parts.day);
    // Rounding can carry the last half second of 31 December 9999 into year 10000, which the check
    // on the unrounded value let through.
    if (parts.year < 100 || parts.year > 9999)
        return false;
    parts.hour = static_cast<int>(seconds / 3600);
    parts.minute = static_cast<int>(seconds / 60 % 60);
    parts.second = static_cast<int>(seconds % 60);
    // 30 December 1899 was a Saturday.
    parts.dayOfWeek = static_cast<int>(((days % 7) + 7 + 6) % 7) + 1;
    parts.dayOfYear = static_cast<int>(dayNumber - DayNumberOf(parts.year, 1, 1)) + 1;
    return true;
}

// The date as a count that grows steadily with time, and back.
double LinearOf(double dt)
{
    // For -1.25 (29 December 06:00) the result is -1 + 0.25 = -0.75, three quarters of a day
    // before day 0. A value between -1 and 0 has day number 0, so -0.25 maps to 0.25.
    if (dt >= 0)
        return dt;
    const double days = std::trunc(dt);
    return days + (days - dt);
}

// Inverse of LinearOf: -0.75 has floor -1 and a remainder of 0.25, giving -1.25.
double DateOf(double linear)
{
    if (linear >= 0)
        return linear;
    const double days = std::floor(linear);
    return days - (linear - days);
}

COleDateTime DateFromLinear(double linear)
{
    COleDateTime result;
    result.m_dt = DateOf(linear);
    if (!(result.m_dt >= minDate && result.m_dt < maxDate))
    {
        result.m_dt = 0;
        result.m_status = COleDateTime::invalid;
    }
    return result;
}

} // namespace

COleDateTime::COleDateTime() : m_dt(0), m_status(valid)
{
}

// Any double is taken as valid here; the range is tested only when parts are read or a sum is
// formed.
COleDateTime::COleDateTime(double dtSrc) : m_dt(dtSrc), m_status(valid)
{
}

COleDateTime::COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec)
{
    SetDateTime(nYear, nMonth, nDay, nHour, nMin, nSec);
}

#ifdef _WIN32
// The milliseconds and the day of the week of the source are ignored.
COleDateTime::COleDateTime(const SYSTEMTIME& systimeSrc)
{
    SetDateTime(systimeSrc.wYear, systimeSrc.wMonth, systimeSrc.wDay, systimeSrc.wHour, systimeSrc.wMinute,
                systimeSrc.wSecond);
}
#endif

int COleDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec)
{
    // The month is tested before DaysInMonth is reached, which keeps its table index in range.
    if (nYear < 100 || nYear > 9999 || nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > DaysInMonth(nYear, nMonth) ||
        nHour < 0 || nHour > 23 || nMin < 0 || nMin > 59 || nSec < 0 || nSec > 59)
    {
        m_dt = 0;
        m_status = invalid;
        return 1;
    }
    const double days = static_cast<double>(DayNumberOf(nYear, nMonth, nDay) - epochDay);
    const double time = ((nHour * 60.0 + nMin) * 60.0 + nSec) / COleDateTimeSpan::secondsPerDay;
    // Before day 0 the time is subtracted to make the fraction grow: day -1 at 06:00 becomes
    // -1.25.
    m_dt = days >= 0 ? days + time : days - time;
    m_status = valid;
    return 0;
}

// This getter and those below each run the full conversion; GetAsSystemTime gets the parts in one
// pass.
int COleDateTime::GetYear() const
{
    DateParts parts;
    return PartsOf(*this, parts) ? parts.year : -1;
}

int COleDateTime::GetMonth() const
{
    DateParts parts;
    return PartsOf(*this, parts) ? parts.month : -1;
}

int COleDateTime::GetDay() const
{
    DateParts parts;
    return PartsOf(*this, parts) ? parts.day : -1;
}

int COleDateTime::GetHour() const
{
    DateParts parts;
    return PartsOf(*this, parts) ? parts.hour : -1;
}

int COleDateTime::GetMinute() const
{
    DateParts parts;
    return PartsOf(*this, parts) ? parts.minute : -1;
}

int COleDateTime::GetSecond() const
{
    DateParts parts;
    return PartsOf(*this, parts) ? parts.second : -1;
}

int COleDateTime::GetDayOfWeek() const
{
    DateParts parts;
    return PartsOf(*this, parts) ? parts.dayOfWeek : -1;
}

int COleDateTime::GetDayOfYear() const
{
    DateParts parts;
    return PartsOf(*this, parts) ? parts.dayOfYear : -1;
}

// On FALSE, sysTime is left untouched.
BOOL COleDateTime::GetAsSystemTime(SYSTEMTIME& sysTime) const
{
    DateParts parts;
    if (!PartsOf(*this, parts))
        return FALSE;
    sysTime.wYear = static_cast<WORD>(parts.year);
    sysTime.wMonth = static_cast<WORD>(parts.month);
    // SYSTEMTIME counts Sunday as 0, DateParts as 1.
    sysTime.wDayOfWeek = static_cast<WORD>(parts.dayOfWeek - 1);
    sysTime.wDay = static_cast<WORD>(parts.day);
    sysTime.wHour = static_cast<WORD>(parts.hour);
    sysTime.wMinute = static_cast<WORD>(parts.minute);
    sysTime.wSecond = static_cast<WORD>(parts.second);
    sysTime.wMilliseconds = 0;
    return TRUE;
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& dateSpan) const
{
    if (m_status != valid || dateSpan.m_status != COleDateTimeSpan::valid)
    {
        COleDateTime result;
        result.m_status = invalid;
        return result;
    }
    // For example -1.25 plus one day is -0.75 + 1 = 0.25, 30 December 1899 06:00.
    return DateFromLinear(LinearOf(m_dt) + dateSpan.m_span);
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& dateSpan) const
{
    return *this + -dateSpan;
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& date) const
{
    COleDateTimeSpan result(LinearOf(m_dt) - LinearOf(date.m_dt));
    // Only ever lowers the status, so a span the constructor found out of range stays invalid.
    if (m_status != valid || date.m_status != valid)
        result.m_status = COleDateTimeSpan::invalid;
    return result;
}

bool COleDateTime::operator==(const COleDateTime& date) const
{
    return m_status == date.m_status && (m_status != valid || m_dt == date.m_dt);
}

bool COleDateTime::operator<(const COleDateTime& date) const
{
    // The raw values would misorder early dates: -1.75 is below -1.25, yet 18:00 comes after
    // 06:00.
    return m_status == valid && date.m_status == valid && LinearOf(m_dt) < LinearOf(date.m_dt);
}

bool COleDateTime::operator>(const COleDateTime& date) const
{
    return date < *this;
}

bool COleDateTime::operator<=(const COleDateTime& date) const
{
    // Spelled out rather than negating operator>, which would yield true for dates that are not
    // valid.
    return m_status == valid && date.m_status == valid && LinearOf(m_dt) <= LinearOf(date.m_dt);
}

bool COleDateTime::operator>=(const COleDateTime& date) const
{
    return date <= *this;
}

CArchive& operator<<(CArchive& ar, const COleDateTime& date)
{
    return ar << static_cast<LONG>(date.m_status) << date.m_dt;
}

CArchive& operator>>(CArchive& ar, COleDateTime& date)
{
    LONG lStatus = 0;
    double dt = 0;
    // Read into locals first, so date keeps its old content when the check throws. A finite value
    // outside the supported years is accepted.
    ar >> lStatus >> dt;
    if (lStatus < COleDateTime::error || lStatus > COleDateTime::null || !std::isfinite(dt))
        AfxThrowArchiveException(CArchiveException::genericException);
    date.m_dt = dt;
    date.m_status = static_cast<COleDateTime::DateTimeStatus>(lStatus);
    return ar;
}
