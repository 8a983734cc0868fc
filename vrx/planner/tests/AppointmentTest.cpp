/*
 * Checks appointments through their public calls, from the text they show to the part of them that
 * lies under a point. Values go in as dates, property lists, recurrences or rectangles, and the
 * checks read back what the appointment derived from them. For drawing, the order matters: the
 * interval is set first, then the rectangles of its days, which the appointment joins into screen
 * pieces, and the hit test reads the result. Property lists move data between appointments and
 * also alter a single occurrence. The tests build their own objects, so none depends on another
 * having run.
 */
#include "CVrxPAppointment.h"
#include "CVrxPAppointmentProperty.h"
#include "CVrxPAppointmentPropertyImages.h"
#include "CVrxPAppointmentPropertyList.h"
#include "CVrxPRecurrence.h"
#include "CVrxPRecurrenceRuleDaily.h"
#include "PlannerTestSupport.h"

#include "core/CException.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The settings are digits held as text, in the way Windows keeps its locale data. Here the hour is
// not padded and the mark follows the time, so 9:30 in the morning reads 9:30AM and the hour after
// midnight reads 12.
CVrxPTimeLocale Locale12Hour()
{
    CVrxPTimeLocale locale;
    locale.strTime = "0";
    locale.strLeadingZero = "0";
    locale.strSeparator = ":";
    locale.strAm = "AM";
    locale.strPm = "PM";
    locale.strMarkPosition = "0";
    return locale;
}

// The opposite in each number setting but the mark position: the hour is padded to two digits, so
// 9:30 reads 09.30. Both marks are empty, which is why asking for the marker always still gives a
// plain 15.07 in the table below.
CVrxPTimeLocale Locale24Hour()
{
    CVrxPTimeLocale locale;
    locale.strTime = "1";
    locale.strLeadingZero = "1";
    locale.strSeparator = ".";
    locale.strAm = "";
    locale.strPm = "";
    locale.strMarkPosition = "0";
    return locale;
}

RECT Rect(LONG left, LONG top, LONG right, LONG bottom)
{
    return RECT{left, top, right, bottom};
}

// RECT is a plain Windows struct without an equality operator, so the four edges are compared by
// hand.
bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace

TEST(AppointmentTimeText, TwelveAndTwentyFourHourLocales)
{
    // The rows pin the turning points. Hour 0 shows as 12 or 00, and noon is PM. Hours only drops
    // the minutes without rounding, so 23:59 gives 11PM. Forcing 24 hours on the first locale
    // removes the mark but keeps that locale's colon, giving 15:07 and not 15.07.
    const struct
    {
        int nHour, nMinute, nSecond, nFlags;
        const char* twelve;
        const char* twentyFour;
    } cases[] = {
        {0, 5, 9, 0, "12:05:09AM", "00.05.09"},
        {9, 30, 0, CVrxPAppointment::timeNoSeconds, "9:30AM", "09.30"},
        {12, 0, 0, CVrxPAppointment::timeNoSeconds, "12:00PM", "12.00"},
        {23, 59, 0, CVrxPAppointment::timeHoursOnly, "11PM", "23"},
        {15, 7, 0, CVrxPAppointment::timeNoSeconds | CVrxPAppointment::timeForce24Hour, "15:07", "15.07"},
        {15, 7, 0, CVrxPAppointment::timeNoSeconds | CVrxPAppointment::timeMarkerAlways, "3:07PM", "15.07"},
    };
    for (const auto& c : cases)
    {
        const COleDateTime time(2025, 5, 3, c.nHour, c.nMinute, c.nSecond);
        EXPECT_STREQ(CVrxPAppointment::FormatTime(time, c.nFlags, Locale12Hour()), c.twelve) << c.nHour << ":" << c.nMinute;
        EXPECT_STREQ(CVrxPAppointment::FormatTime(time, c.nFlags, Locale24Hour()), c.twentyFour) << c.nHour << ":" << c.nMinute;
    }
    // Mark position "1" moves the mark in front of the time with no space between them. The hour
    // is still turned to the 12-hour form, so 13:05 ends as 1:05 after the mark.
    CVrxPTimeLocale before = Locale12Hour();
    before.strMarkPosition = "1";
    before.strPm = "o'clock";
    EXPECT_STREQ(CVrxPAppointment::FormatTime(DateOf(2025, 5, 3, 13, 5), CVrxPAppointment::timeNoSeconds, before),
                 "o'clock1:05");
}

TEST(Appointment, DisplayText)
{
    // With equal start and finish and no description, the text is one time without a dash or a
    // line break. The second check is needed because two empty strings would pass the first.
    CVrxPAppointment same;
    same.SetInterval(DateOf(2025, 5, 3, 9), DateOf(2025, 5, 3, 9));
    EXPECT_EQ(same.GetDisplayText(), same.GetStartTimeText());
    EXPECT_FALSE(same.GetStartTimeText().IsEmpty());

    CVrxPAppointment timed;
    timed.SetInterval(DateOf(2025, 5, 3, 9), DateOf(2025, 5, 3, 10));
    // The description is longer than the display keeps: of its 300 characters the first 256
    // appear. The limit applies to the description alone, as the times and the line break come on
    // top of it.
    const CString longText('x', 300);
    timed.SetDescription(longText);
    EXPECT_EQ(timed.GetDisplayText(),
              timed.GetStartTimeText() + "-" + timed.GetFinishTimeText() + "\r\n" + longText.Left(256));

    // The time texts follow every change of the dates.
    const struct
    {
        COleDateTime start, finish;
    } moves[] = {{DateOf(2025, 5, 3, 14, 5), DateOf(2025, 5, 3, 15, 45)},
                 {DateOf(2025, 5, 4, 0, 10), DateOf(2025, 5, 4, 23, 59)}};
    for (const auto& move : moves)
    {
        timed.SetInterval(move.start, move.finish);
        EXPECT_EQ(timed.GetStartTimeText(), TimeTextOf(move.start));
        EXPECT_EQ(timed.GetFinishTimeText(), TimeTextOf(move.finish));
    }
    // The start also changes through a property list, where id 0 carries it. That path has to
    // renew the time text just as SetInterval does.
    CVrxPAppointmentPropertyList later;
    later.Add(0, new CVrxPAppointmentProperty(DateOf(2025, 5, 5, 7, 20)));
    timed.SetProperties(later);
    EXPECT_EQ(timed.GetStartTimeText(), TimeTextOf(DateOf(2025, 5, 5, 7, 20)));

    // An all-day appointment shows its description alone. Its start and finish are the same
    // midnight, yet no time text appears in front.
    CVrxPAppointment allDay;
    allDay.SetInterval(DateOf(2025, 5, 3), DateOf(2025, 5, 3));
    allDay.SetAllDay(true);
    allDay.SetDescription("holiday");
    EXPECT_STREQ(allDay.GetDisplayText(), "holiday");
}

TEST(Appointment, AllDayMovesToMidnightsAndLastsInclusive)
{
    // Going all-day cuts 10:30 on the 3rd and 14:00 on the 5th back to their midnights. The finish
    // day then counts in full, so the 3rd, 4th and 5th make 3 days although the two dates are only
    // 2 apart.
    CVrxPAppointment appointment;
    appointment.SetInterval(DateOf(2025, 5, 3, 10, 30), DateOf(2025, 5, 5, 14));
    appointment.SetAllDay(true);
    EXPECT_EQ(appointment.GetStart(), DateOf(2025, 5, 3));
    EXPECT_EQ(appointment.GetFinish(), DateOf(2025, 5, 5));
    EXPECT_DOUBLE_EQ(appointment.GetDuration().GetTotalDays(), 3.0);
    // Switching back does not restore the hours that were cut off. Start and finish stay on the
    // midnights and the duration is again their plain difference, 5 - 3 = 2 days.
    appointment.SetAllDay(false);
    EXPECT_EQ(appointment.GetStart(), DateOf(2025, 5, 3));
    EXPECT_DOUBLE_EQ(appointment.GetDuration().GetTotalDays(), 2.0);
    EXPECT_TRUE(appointment.IsLong());
}

TEST(Appointment, PropertiesRoundTrip)
{
    CVrxPAppointment source;
    source.SetInterval(DateOf(2025, 5, 3, 8), DateOf(2025, 5, 3, 9, 15));
    source.SetDescription("review");
    source.SetBackgroundColor(0x00112233);
    source.SetForegroundColor(0x00445566);
    // The order is deliberately unsorted, so the check on the copy also proves that the images
    // keep their sequence.
    source.SetImages({3, 1, 2});
    CVrxPAppointmentPropertyList list;
    source.GetProperties(list);
    EXPECT_EQ(list.GetCount(), 8);

    CVrxPAppointment copy;
    // The result is 0 for this appointment, and again for the empty list at the end. The
    // occurrence test further down gets 1 for its one change.
    EXPECT_EQ(copy.SetProperties(list), 0);
    // Reading the copy back into a second list compares all eight properties at once, including
    // those this test never set.
    CVrxPAppointmentPropertyList copied;
    copy.GetProperties(copied);
    EXPECT_TRUE(copied.IsEqual(list));
    EXPECT_EQ(copy.GetImages(), (std::vector<int>{3, 1, 2}));
    // No duration colour was given to the source, so the default has to survive the trip through
    // the list.
    EXPECT_EQ(copy.GetDurationColor(), CVrxPAppointment::defaultColor);

    CVrxPAppointmentPropertyList empty;
    EXPECT_EQ(copy.SetProperties(empty), 0);
}

TEST(AppointmentPropertyList, AWalkGoesInIdOrderAndRefusesAForeignPosition)
{
    CVrxPAppointmentPropertyList list;
    // The ids go in from high to low, so a walk in the order of insertion would not give the
    // expected result.
    for (const int nId : {100, 5, 1})
        list.Add(nId, new CVrxPAppointmentProperty(nId));
    // An empty slot that At made is walked too.
    list.At(7);
    std::vector<int> ids;
    std::vector<int> values;
    // GetNextProperty moves the position on and leaves it NULL after the last entry, which ends
    // the loop. An empty list starts at NULL, so the same loop would not run at all.
    for (POSITION pos = list.GetStartPosition(); pos != NULL;)
    {
        int nId = 0;
        CVrxPAppointmentBaseProperty* pProperty = nullptr;
        list.GetNextProperty(pos, nId, pProperty);
        ids.push_back(nId);
        // The slot made by At holds a null pointer and is noted as -1, which none of the added
        // values equals. The static cast holds because this test adds only
        // CVrxPAppointmentProperty objects.
        values.push_back(pProperty != nullptr ? static_cast<CVrxPAppointmentProperty*>(pProperty)->AsInt() : -1);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 5, 7, 100}));
    EXPECT_EQ(values, (std::vector<int>{1, 5, -1, 100}));
    EXPECT_EQ(CVrxPAppointmentPropertyList().GetStartPosition(), nullptr);

    // The address of a local vector stands for a position that the list never handed out. It must
    // be turned down with an exception and not be followed as if it were an entry.
    POSITION foreign = reinterpret_cast<POSITION>(&ids);
    int nId = 0;
    CVrxPAppointmentBaseProperty* pProperty = nullptr;
    bool bRefused = false;
    try
    {
        list.GetNextProperty(foreign, nId, pProperty);
    }
    catch (CException* e)
    {
        // The exception arrives as a pointer, and whoever catches it must call Delete. Its class
        // is therefore read first, as e may not be used afterwards. The flag also stays false if
        // nothing was thrown.
        bRefused = e->IsKindOf(RUNTIME_CLASS(CInvalidArgException));
        e->Delete();
    }
    EXPECT_TRUE(bRefused);
}

TEST(Appointment, OccurrenceOfAMasterCrossingMidnight)
{
    auto pMaster = std::make_unique<CVrxPAppointment>();
    // A master yields an occurrence only once it has both a recurrence and a recurrence id. This
    // call has neither and the next one lacks the id, so both give null.
    EXPECT_EQ(CVrxPAppointment::CreateOccurrence(pMaster.get(), DateOf(2025, 6, 7)), nullptr);
    auto* pRule = new CVrxPRecurrenceRuleDaily;
    pRule->SetStart(DateOf(2025, 6, 1));
    // Offsets are fractions of a day counted from the occurrence's own midnight. 22/24 is 22:00,
    // and 25/24 runs one hour past the next midnight, so the occurrence of 7 June ends at 01:00 on
    // 8 June.
    pRule->SetOffsets(COleDateTimeSpan(22.0 / 24), COleDateTimeSpan(25.0 / 24));
    auto* pRecurrence = new CVrxPRecurrence;
    pRecurrence->SetRule(pRule);
    pMaster->SetRecurrence(pRecurrence);
    EXPECT_EQ(CVrxPAppointment::CreateOccurrence(pMaster.get(), DateOf(2025, 6, 7)), nullptr);
    pMaster->SetRecurrenceId(3);
    // The caller owns the occurrence that comes back, hence the unique_ptr.
    std::unique_ptr<CVrxPAppointment> pOccurrence(CVrxPAppointment::CreateOccurrence(pMaster.get(), DateOf(2025, 6, 7)));
    ASSERT_NE(pOccurrence, nullptr);
    EXPECT_EQ(pOccurrence->GetStart(), DateOf(2025, 6, 7, 22));
    EXPECT_EQ(pOccurrence->GetFinish(), DateOf(2025, 6, 8, 1));
    EXPECT_TRUE(pOccurrence->IsOccurrence());
    EXPECT_FALSE(pOccurrence->IsChanged());
    // The occurrence carries no recurrence of its own, and the next line shows that it cannot
    // serve as a master in turn.
    EXPECT_EQ(pOccurrence->GetRecurrence(), nullptr);
    EXPECT_EQ(CVrxPAppointment::CreateOccurrence(pOccurrence.get(), DateOf(2025, 6, 8)), nullptr);
    // One property is enough to turn an untouched occurrence into a changed one: SetProperties
    // reports 1 and IsChanged goes from false to true.
    CVrxPAppointmentPropertyList description;
    description.Add(2, new CVrxPAppointmentProperty(CString("changed")));
    EXPECT_EQ(pOccurrence->SetProperties(description), 1);
    EXPECT_TRUE(pOccurrence->IsChanged());
}

TEST(Appointment, AMasterHandedItsOwnRecurrenceAgainKeepsIt)
{
    CVrxPAppointment master;
    auto* pRule = new CVrxPRecurrenceRuleDaily;
    pRule->SetStart(DateOf(2025, 6, 1));
    pRule->SetOffsets(COleDateTimeSpan(9.0 / 24), COleDateTimeSpan(10.0 / 24));
    auto* pRecurrence = new CVrxPRecurrence;
    pRecurrence->SetRule(pRule);
    master.SetRecurrence(pRecurrence);
    // Old and new recurrence are the same object here. A setter that freed the old one before
    // storing the new one would keep a dangling pointer, so the checks below go on to use the
    // recurrence and its rule.
    master.SetRecurrence(master.GetRecurrence());
    EXPECT_EQ(master.GetRecurrence(), pRecurrence);
    EXPECT_TRUE(master.IsRecurring());
    EXPECT_EQ(pRecurrence->GetOwner(), &master);
    EXPECT_EQ(pRecurrence->GetRule(), pRule);
    // The master takes its own dates from the rule: the start day, 1 June, plus the offsets 9/24
    // and 10/24 gives 9:00 to 10:00.
    EXPECT_EQ(master.GetStart(), DateOf(2025, 6, 1, 9));
    EXPECT_EQ(master.GetFinish(), DateOf(2025, 6, 1, 10));
}

TEST(AppointmentPieces, DaysMergeWhileTheyShareARow)
{
    CVrxPAppointment appointment;
    // The kind of a piece is a pair of bits: 1 when it holds the first day of the interval, 2 when
    // it holds the last. Three neighbouring days between the same top and bottom join into one
    // piece with both bits, 3, and asking for the middle day returns the whole joined rectangle.
    appointment.SetInterval(DateOf(2025, 5, 2, 10), DateOf(2025, 5, 4, 15));
    appointment.SetDrawRect(Rect(0, 10, 100, 30), DateOf(2025, 5, 2));
    appointment.SetDrawRect(Rect(100, 10, 200, 30), DateOf(2025, 5, 3));
    appointment.SetDrawRect(Rect(200, 10, 300, 30), DateOf(2025, 5, 4));
    ASSERT_EQ(appointment.GetScreenPieces().GetCount(), 1);
    EXPECT_EQ(appointment.GetScreenPieces().GetEntry(0).pRecord->GetKind(), 3);
    EXPECT_TRUE(SameRect(appointment.GetDrawRect(DateOf(2025, 5, 3)), Rect(0, 10, 300, 30)));

    // The last day now lies on a lower row, so it starts a second piece. The first keeps only the
    // start bit and the second only the finish bit.
    appointment.ClearDrawRects();
    appointment.SetDrawRect(Rect(0, 10, 100, 30), DateOf(2025, 5, 2));
    appointment.SetDrawRect(Rect(100, 10, 200, 30), DateOf(2025, 5, 3));
    appointment.SetDrawRect(Rect(0, 50, 100, 70), DateOf(2025, 5, 4));
    ASSERT_EQ(appointment.GetScreenPieces().GetCount(), 2);
    EXPECT_EQ(appointment.GetScreenPieces().GetEntry(0).pRecord->GetKind(), 1);
    EXPECT_EQ(appointment.GetScreenPieces().GetEntry(1).pRecord->GetKind(), 2);

    // A middle day alone has neither bit, kind 0. When the 4th joins it on the same row, the
    // existing piece grows and gains the finish bit.
    appointment.ClearDrawRects();
    appointment.SetDrawRect(Rect(100, 10, 200, 30), DateOf(2025, 5, 3));
    EXPECT_EQ(appointment.GetScreenPieces().GetEntry(0).pRecord->GetKind(), 0);
    appointment.SetDrawRect(Rect(200, 10, 300, 30), DateOf(2025, 5, 4));
    EXPECT_EQ(appointment.GetScreenPieces().GetEntry(0).pRecord->GetKind(), 2);

    // The 2nd and the 4th share a row but are not neighbours, so they stay apart. Setting a day
    // that is already there replaces its rectangle, and an invalid date yields an empty one.
    appointment.ClearDrawRects();
    appointment.SetDrawRect(Rect(0, 10, 100, 30), DateOf(2025, 5, 2));
    appointment.SetDrawRect(Rect(200, 10, 300, 30), DateOf(2025, 5, 4));
    EXPECT_EQ(appointment.GetScreenPieces().GetCount(), 2);
    appointment.SetDrawRect(Rect(0, 90, 50, 99), DateOf(2025, 5, 2));
    EXPECT_TRUE(SameRect(appointment.GetDrawRect(DateOf(2025, 5, 2)), Rect(0, 90, 50, 99)));
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_TRUE(SameRect(appointment.GetDrawRect(invalid), Rect(0, 0, 0, 0)));
}

TEST(AppointmentPieces, AMidnightFinishAddsNoAreaOfItsOwn)
{
    // The interval ends at 00:00 on the 4th, so that day takes up no time. Its rectangle must not
    // widen the piece, whose right edge stays at 200 and not 300, yet the day still counts as the
    // last one and brings the finish bit.
    CVrxPAppointment appointment;
    appointment.SetInterval(DateOf(2025, 5, 2, 10), DateOf(2025, 5, 4));
    appointment.SetDrawRect(Rect(0, 10, 100, 30), DateOf(2025, 5, 2));
    appointment.SetDrawRect(Rect(100, 10, 200, 30), DateOf(2025, 5, 3));
    appointment.SetDrawRect(Rect(200, 10, 300, 30), DateOf(2025, 5, 4));
    ASSERT_EQ(appointment.GetScreenPieces().GetCount(), 1);
    const auto& entry = appointment.GetScreenPieces().GetEntry(0);
    EXPECT_EQ(entry.lastDay, DateOf(2025, 5, 4));
    EXPECT_EQ(entry.pRecord->GetKind(), 3);
    EXPECT_TRUE(SameRect(entry.pRecord->GetRect(), Rect(0, 10, 200, 30)));
}

TEST(AppointmentHitTest, EdgesGripAndBody)
{
    CVrxPAppointment timed;
    timed.SetInterval(DateOf(2025, 5, 3, 9), DateOf(2025, 5, 3, 10));
    // The rectangle is given with a default date and not with a day of the interval, which is how
    // this test covers an appointment without pieces.
    timed.SetDrawRect(Rect(10, 100, 110, 102), COleDateTime());
    timed.SetEditRect(Rect(20, 100, 110, 102));
    timed.SetTextRect(Rect(20, 100, 110, 102));
    // A point in both bands of a thin piece: without pieces the start edge wins.
    EXPECT_EQ(timed.HitTest(POINT{50, 101}), CVrxPAppointment::hitTopEdge);

    // The points sit on the borders of the zones. The grip reaches up to and including x = 20,
    // where the edit and text areas begin. The start edge covers y = 100 to 104, and 105 is body.
    // At the bottom 196 already belongs to the finish edge, while 200 is outside, as the bottom of
    // a RECT is exclusive.
    CVrxPAppointment tall;
    tall.SetInterval(DateOf(2025, 5, 3, 9), DateOf(2025, 5, 3, 10));
    tall.SetDrawRect(Rect(10, 100, 110, 200), COleDateTime());
    tall.SetEditRect(Rect(20, 100, 110, 200));
    tall.SetTextRect(Rect(20, 100, 110, 200));
    const struct
    {
        LONG x, y;
        int nPart;
    } points[] = {{50, 150, CVrxPAppointment::hitBody}, {12, 150, CVrxPAppointment::hitMoveGrip},
                  {20, 150, CVrxPAppointment::hitMoveGrip}, {21, 150, CVrxPAppointment::hitBody},
                  {50, 100, CVrxPAppointment::hitTopEdge}, {50, 104, CVrxPAppointment::hitTopEdge},
                  {50, 196, CVrxPAppointment::hitBottomEdge}, {50, 105, CVrxPAppointment::hitBody},
                  {5, 150, CVrxPAppointment::hitNone}, {50, 200, CVrxPAppointment::hitNone}};
    for (const auto& point : points)
        EXPECT_EQ(tall.HitTest(POINT{point.x, point.y}), point.nPart) << point.x << "," << point.y;

    // With pieces, a piece without the start bit has no start edge, and a
    // point in both bands of a thin piece gives the finish edge.
    CVrxPAppointment overnight;
    overnight.SetInterval(DateOf(2025, 5, 2, 22), DateOf(2025, 5, 3, 6));
    overnight.SetDrawRect(Rect(0, 10, 100, 12), DateOf(2025, 5, 2));
    overnight.SetDrawRect(Rect(100, 10, 200, 12), DateOf(2025, 5, 3));
    const CVrxPAppointmentPiece* pPiece = overnight.GetScreenPieces().GetEntry(0).pRecord;
    EXPECT_EQ(pPiece->GetKind(), 3);
    // The piece list hands out const records, so the cast is the way for the test to mark the
    // piece as visible before it hits it.
    const_cast<CVrxPAppointmentPiece*>(pPiece)->SetVisible(true);
    EXPECT_EQ(overnight.HitTest(POINT{50, 11}), CVrxPAppointment::hitBottomEdge);

    // Only the second day is drawn, so the piece has the finish bit alone. One pixel below its
    // top, where a start edge would lie, the hit is body, while two pixels above its bottom it is
    // the finish edge.
    CVrxPAppointment finishOnly;
    finishOnly.SetInterval(DateOf(2025, 5, 2, 22), DateOf(2025, 5, 3, 6));
    finishOnly.SetDrawRect(Rect(0, 10, 100, 60), DateOf(2025, 5, 3));
    const CVrxPAppointmentPiece* pFinish = finishOnly.GetScreenPieces().GetEntry(0).pRecord;
    EXPECT_EQ(pFinish->GetKind(), 2);
    const_cast<CVrxPAppointmentPiece*>(pFinish)->SetVisible(true);
    EXPECT_EQ(finishOnly.HitTest(POINT{50, 11}), CVrxPAppointment::hitBody);
    EXPECT_EQ(finishOnly.HitTest(POINT{50, 58}), CVrxPAppointment::hitBottomEdge);
    EXPECT_EQ(finishOnly.HitTest(POINT{150, 58}), CVrxPAppointment::hitNone);
}
