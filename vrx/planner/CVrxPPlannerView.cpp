/*
 * Calendar arithmetic, rounding and locale lookups that keep no state between calls. The locale
 * helpers read the user's settings anew each time, and the day test for appointments compares
 * midnights obtained from DateOnly.
 */
#include "CVrxPPlannerView.h"

#include "CVrxPAppointment.h"
#include "CVrxPTimeLocale.h"

#include <cmath>

int CVrxPPlannerView::MinutesPerScaleStep(int nScale)
{
    switch (nScale)
    {
    case 1: return 30;
    case 2: return 20;
    case 3: return 15;
    case 4: return 10;
    case 5: return 6;
    case 6: return 5;
    default: return 60;
    }
}

bool CVrxPPlannerView::LocaleUses24HourClock()
{
    // An empty setting counts as the 12-hour clock.
    const CString& strTime = CVrxPTimeLocale::User().strTime;
    return !strTime.IsEmpty() && strTime[0] == '1';
}

CString CVrxPPlannerView::LocaleAmPmDesignators(bool bAm)
{
    const CVrxPTimeLocale& locale = CVrxPTimeLocale::User();
    return bAm ? locale.strAm : locale.strPm;
}

int CVrxPPlannerView::RoundToNearest(double dValue)
{
    // Values beyond the int range are clamped before truncation, which
    // would otherwise be undefined.
    if (!(dValue > -2147483647.0 && dValue < 2147483647.0))
        return dValue > 0 ? 2147483647 : -2147483647;
    // For 2.5, n is 2 and the remainder 0.5, so the result is 3; -2.5 gives n = -3 and goes up to
    // -2.
    const int n = static_cast<int>(dValue - 0.5);
    if (dValue - n >= 0.5)
        return static_cast<int>(dValue + 0.5);
    return static_cast<int>(dValue - 0.5);
}

bool CVrxPPlannerView::IsSameDay(const COleDateTime& a, const COleDateTime& b)
{
    return a.GetYear() == b.GetYear() && a.GetDayOfYear() == b.GetDayOfYear();
}

COleDateTime CVrxPPlannerView::WeekStartOf(const COleDateTime& date, int nFirstWeekday)
{
    const int nWeekday = date.GetDayOfWeek();
    // The second modulo keeps the step back within 0 to 6: a Sunday (1) in a week starting on
    // Monday (2) gives -1, hence 6 days. The time of day is kept.
    return date - COleDateTimeSpan(((nWeekday - nFirstWeekday) % 7 + 7) % 7, 0, 0, 0);
}

bool CVrxPPlannerView::IsAppointmentOnDay(const CVrxPAppointment* pAppointment, const COleDateTime& day)
{
    if (pAppointment == nullptr)
        return false;
    const COleDateTime dtDay = DateOnly(day);
    const COleDateTime dtStart = DateOnly(pAppointment->GetStart());
    const COleDateTime& dtFinish = pAppointment->GetFinish();
    if (pAppointment->IsAllDay())
        return dtStart <= dtDay && dtDay <= DateOnly(dtFinish);
    // The second case keeps an appointment of no length at midnight, which the strict comparison
    // with the finish would drop from its day.
    return (dtStart <= dtDay && dtDay < dtFinish) || (dtStart == dtDay && dtDay == dtFinish);
}

int CVrxPPlannerView::DaysBetween(const COleDateTime& from, const COleDateTime& to)
{
    const double dHalfSecond = 0.5 / 86400.0;
    const double dDays = (to - from).GetTotalDays();
    // The cast truncates, so a difference stored as 2.999999 would otherwise count as 2 days.
    return static_cast<int>(dDays >= 0 ? dDays + dHalfSecond : dDays - dHalfSecond);
}

// A date's whole days are its value without the fraction (before 1899 the
// fraction is the time counted forward too), so no calendar is needed.
COleDateTime CVrxPPlannerView::DateOnly(const COleDateTime& date)
{
    if (date.GetStatus() != COleDateTime::valid)
        return date;
    // Truncation, not floor: -1.25 is 6:00 on day -1, and floor would give day -2.
    return COleDateTime(std::trunc(date.m_dt));
}
