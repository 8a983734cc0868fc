/*
 * Builds, splits, combines and compares lengths of time held as a signed number of days. Values
 * entering through the constructors or SetDateTimeSpan pass CheckRange, which can only turn a span
 * invalid; callers therefore set the status to valid beforehand. Operators compute the number
 * first and then let an operand that is not valid override the status.
 */
#include "ole/COleDateTimeSpan.h"

#include "core/CException.h"
#include "files/CArchive.h"

#include <cmath>

namespace {

const double maxSpanDays = 3615897.0;

} // namespace

COleDateTimeSpan::COleDateTimeSpan() : m_span(0), m_status(valid)
{
}

COleDateTimeSpan::COleDateTimeSpan(double dblSpanSrc) : m_span(dblSpanSrc), m_status(valid)
{
    CheckRange();
}

COleDateTimeSpan::COleDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs)
{
    SetDateTimeSpan(lDays, nHours, nMins, nSecs);
}

// The parts need not be in their usual ranges or share a sign: 36 hours gives 1.5 days, and one
// day with -6 hours gives 0.75.
void COleDateTimeSpan::SetDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs)
{
    m_span = lDays + ((nHours * 60.0 + nMins) * 60.0 + nSecs) / secondsPerDay;
    m_status = valid;
    CheckRange();
}

void COleDateTimeSpan::CheckRange()
{
    // Negated so that a NaN becomes invalid as well. The number itself is kept.
    if (!(m_span >= -maxSpanDays && m_span <= maxSpanDays))
        m_status = invalid;
}

// A span that is not valid yields 0, as do the getters below, so only the status tells it from a
// zero length.
LONG COleDateTimeSpan::GetDays() const
{
    return m_status == valid ? static_cast<LONG>(m_span) : 0;
}

namespace {

// The seconds of the part of a span below one day, rounded.
LONG SecondsOfDay(double span)
{
    // The sign is dropped. For 1.25 the fraction 0.25 gives 21600 seconds, which GetHours turns
    // into 6. Rounding matters because a whole number of seconds is seldom exact as a fraction of
    // a day.
    const double fraction = std::fabs(span - std::trunc(span));
    return static_cast<LONG>(std::floor(fraction * COleDateTimeSpan::secondsPerDay + 0.5));
}

} // namespace

LONG COleDateTimeSpan::GetHours() const
{
    return m_status == valid ? SecondsOfDay(m_span) / 3600 % 24 : 0;
}

LONG COleDateTimeSpan::GetMinutes() const
{
    return m_status == valid ? SecondsOfDay(m_span) / 60 % 60 : 0;
}

LONG COleDateTimeSpan::GetSeconds() const
{
    return m_status == valid ? SecondsOfDay(m_span) % 60 : 0;
}

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& dateSpan) const
{
    // The constructor checks the sum, so two valid spans can still add up to an invalid one.
    COleDateTimeSpan result(m_span + dateSpan.m_span);
    if (m_status != valid || dateSpan.m_status != valid)
        result.m_status = invalid;
    return result;
}

COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& dateSpan) const
{
    COleDateTimeSpan result(m_span - dateSpan.m_span);
    if (m_status != valid || dateSpan.m_status != valid)
        result.m_status = invalid;
    return result;
}

COleDateTimeSpan COleDateTimeSpan::operator-() const
{
    COleDateTimeSpan result(-m_span);
    // The constructor would make a null or invalid span valid again, so the status is copied over.
    // Subtracting a span from a COleDateTime relies on this.
    result.m_status = m_status;
    return result;
}

bool COleDateTimeSpan::operator==(const COleDateTimeSpan& dateSpan) const
{
    return m_status == dateSpan.m_status && (m_status != valid || m_span == dateSpan.m_span);
}

// Spans are linear on both sides of zero, so the raw numbers can be compared directly.
bool COleDateTimeSpan::operator<(const COleDateTimeSpan& dateSpan) const
{
    return m_status == valid && dateSpan.m_status == valid && m_span < dateSpan.m_span;
}

bool COleDateTimeSpan::operator>(const COleDateTimeSpan& dateSpan) const
{
    return m_status == valid && dateSpan.m_status == valid && m_span > dateSpan.m_span;
}

bool COleDateTimeSpan::operator<=(const COleDateTimeSpan& dateSpan) const
{
    // Not derived from operator>, whose negation would be true for spans that are not valid.
    return m_status == valid && dateSpan.m_status == valid && m_span <= dateSpan.m_span;
}

bool COleDateTimeSpan::operator>=(const COleDateTimeSpan& dateSpan) const
{
    return m_status == valid && dateSpan.m_status == valid && m_span >= dateSpan.m_span;
}

CArchive& operator<<(CArchive& ar, const COleDateTimeSpan& dateSpan)
{
    return ar << static_cast<LONG>(dateSpan.m_status) << dateSpan.m_span;
}

CArchive& operator>>(CArchive& ar, COleDateTimeSpan& dateSpan)
{
    LONG lStatus = 0;
    double dblSpan = 0;
    // The span is assigned only after the check, so a refused load leaves it unchanged. The length
    // is not range-checked here.
    ar >> lStatus >> dblSpan;
    if (lStatus < COleDateTimeSpan::valid || lStatus > COleDateTimeSpan::null || !std::isfinite(dblSpan))
        AfxThrowArchiveException(CArchiveException::genericException);
    dateSpan.m_span = dblSpan;
    dateSpan.m_status = static_cast<COleDateTimeSpan::DateTimeSpanStatus>(lStatus);
    return ar;
}
