/*
 * Covers the appointment storage: adding, updating, removing and querying plain appointments and
 * recurring masters, and the sort order of appointments. Add hands the object over to the storage,
 * so the tests keep raw pointers to appointments they no longer own. A query mixes stored
 * appointments with occurrences made for that call, and QueryResult deletes only the latter.
 * Appointments are indexed by their start, so an update after a move needs the old one. The last
 * test runs random operations against a plain vector and compares the query results.
 */
#include "CVrxPAppointment.h"
#include "CVrxPAppointmentStorage.h"
#include "CVrxPPlannerView.h"
#include "PlannerTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

namespace {

CVrxPAppointment* Make(const COleDateTime& start, const COleDateTime& finish, const char* description = "")
{
    auto* p = new CVrxPAppointment;
    p->SetInterval(start, finish);
    p->SetDescription(description);
    return p;
}

// A query's result; occurrences in it are the caller's.
struct QueryResult
{
    // The destructor asks each item whether it is an occurrence, stored ones included. A
    // QueryResult therefore has to be declared after its storage, and an item must not be removed
    // from the storage while it is still listed here.
    std::vector<CVrxPAppointment*> items;
    ~QueryResult()
    {
        for (CVrxPAppointment* p : items)
        {
            if (p->IsOccurrence())
                delete p;
        }
    }
};

std::vector<std::string> DescriptionsOf(const std::vector<CVrxPAppointment*>& items)
{
    std::vector<std::string> descriptions;
    for (const CVrxPAppointment* p : items)
        descriptions.push_back(static_cast<const char*>(p->GetDescription()));
    return descriptions;
}

} // namespace

TEST(AppointmentStorage, DayListsKeepTimeOrderAndEqualTimesInArrival)
{
    CVrxPAppointmentStorage storage;
    storage.Add(Make(DateOf(2025, 5, 3, 10), DateOf(2025, 5, 3, 11), "a"));
    storage.Add(Make(DateOf(2025, 5, 3, 9), DateOf(2025, 5, 3, 10), "b"));
    storage.Add(Make(DateOf(2025, 5, 3, 10), DateOf(2025, 5, 3, 11), "c"));
    // Shorter than a and c but still last: only the start orders the list, and equal starts keep
    // the order in which they were added.
    storage.Add(Make(DateOf(2025, 5, 3, 10), DateOf(2025, 5, 3, 10, 30), "d"));
    std::vector<CVrxPAppointment*> all;
    storage.GetAll(all);
    EXPECT_EQ(DescriptionsOf(all), (std::vector<std::string>{"b", "a", "c", "d"}));
}

TEST(AppointmentStorage, CarryInsFromThePreviousDay)
{
    CVrxPAppointmentStorage storage;
    storage.Add(Make(DateOf(2025, 5, 3, 22), DateOf(2025, 5, 4, 1), "overnight"));
    // Ends at 0:00 on 4 May and so does not reach into that day. The all-day one has the same
    // finish yet is listed, because an all-day appointment covers the day of its finish.
    storage.Add(Make(DateOf(2025, 5, 3, 22), DateOf(2025, 5, 4), "until midnight"));
    CVrxPAppointment* pAllDay = Make(DateOf(2025, 5, 3), DateOf(2025, 5, 4), "all day");
    pAllDay->SetAllDay(true);
    storage.Add(pAllDay);
    QueryResult result;
    storage.Query(result.items, DateOf(2025, 5, 4), DateOf(2025, 5, 4, 23, 59, 59));
    // The all-day one was added last but starts at 0:00, before 22:00.
    EXPECT_EQ(DescriptionsOf(result.items), (std::vector<std::string>{"all day", "overnight"}));
}

TEST(AppointmentStorage, RangeDaysIncludeTheLastDayWhateverItsTime)
{
    CVrxPAppointmentStorage storage;
    storage.Add(Make(DateOf(2025, 5, 4, 23), DateOf(2025, 5, 4, 23, 30), "late"));
    QueryResult oneDay;
    storage.Query(oneDay.items, DateOf(2025, 5, 3), DateOf(2025, 5, 3, 23, 59, 59));
    EXPECT_TRUE(oneDay.items.empty());
    QueryResult twoDays;
    // The range ends at 0:00 on 4 May, yet the appointment at 23:00 that day is found: the end
    // counts as a whole day.
    storage.Query(twoDays.items, DateOf(2025, 5, 3), DateOf(2025, 5, 4));
    EXPECT_EQ(twoDays.items.size(), 1u);
}

TEST(AppointmentStorage, UpdateReindexesAndReAddsBehindEqualTimes)
{
    CVrxPAppointmentStorage storage;
    CVrxPAppointment* pFirst = Make(DateOf(2025, 5, 3, 10), DateOf(2025, 5, 3, 11), "first");
    storage.Add(pFirst);
    storage.Add(Make(DateOf(2025, 5, 3, 10), DateOf(2025, 5, 3, 11), "second"));
    pFirst->SetDescription("first, renamed");
    // The start has not changed, so the zero date is enough as the old start. The update takes the
    // appointment out and adds it again, which puts it behind the second one.
    EXPECT_TRUE(storage.Update(pFirst, COleDateTime(), false));
    std::vector<CVrxPAppointment*> all;
    storage.GetAll(all);
    EXPECT_EQ(DescriptionsOf(all), (std::vector<std::string>{"second", "first, renamed"}));

    // Has to be read before SetInterval, as the storage still files the appointment under 3 May
    // and needs that date to find it.
    const COleDateTime oldStart = pFirst->GetStart();
    pFirst->SetInterval(DateOf(2025, 6, 1, 8), DateOf(2025, 6, 1, 9));
    EXPECT_TRUE(storage.Update(pFirst, oldStart, false));
    QueryResult june;
    storage.Query(june.items, DateOf(2025, 6, 1), DateOf(2025, 6, 1, 23, 59, 59));
    EXPECT_EQ(DescriptionsOf(june.items), (std::vector<std::string>{"first, renamed"}));
}

// A forced update of an appointment that its old start does not find must
// not leave it indexed twice.
TEST(AppointmentStorage, ForcedUpdateLeavesNoStalePointer)
{
    CVrxPAppointmentStorage storage;
    CVrxPAppointment* pMoved = Make(DateOf(2025, 5, 3, 10), DateOf(2025, 5, 3, 11), "moved");
    storage.Add(pMoved);
    pMoved->SetInterval(DateOf(2025, 5, 9, 10), DateOf(2025, 5, 9, 11));
    // The appointment is filed under 3 May and now starts on 9 May, so looking under 7 May finds
    // nothing and the plain update refuses. The forced one has to drop the entry for 3 May as well
    // as index it under 9 May.
    EXPECT_FALSE(storage.Update(pMoved, DateOf(2025, 5, 7, 10), false));
    EXPECT_TRUE(storage.Update(pMoved, DateOf(2025, 5, 7, 10), true));
    std::vector<CVrxPAppointment*> all;
    storage.GetAll(all);
    EXPECT_EQ(std::count(all.begin(), all.end(), pMoved), 1);
    QueryResult may3;
    storage.Query(may3.items, DateOf(2025, 5, 3), DateOf(2025, 5, 3, 23, 59, 59));
    EXPECT_TRUE(may3.items.empty());
    EXPECT_TRUE(storage.Remove(pMoved));
    EXPECT_TRUE(storage.IsEmpty());
}

TEST(AppointmentStorage, RecurrenceIdsAreUniqueAndGrow)
{
    CVrxPAppointmentStorage storage;
    CVrxPAppointment* pSeven = DailyMaster(10, 11, 7).release();
    storage.Add(pSeven);
    EXPECT_EQ(storage.GetLastRecurrenceId(), 7);
    // Id 0 asks for a new one: the highest so far is 7, so it gets 8. An id already taken is
    // replaced in the same way, giving 9 to the third master while the first keeps 7.
    CVrxPAppointment* pNew = DailyMaster(10, 11, 0).release();
    storage.Add(pNew);
    EXPECT_EQ(pNew->GetRecurrenceId(), 8);
    CVrxPAppointment* pClash = DailyMaster(10, 11, 7).release();
    storage.Add(pClash);
    EXPECT_EQ(pClash->GetRecurrenceId(), 9);
    EXPECT_EQ(storage.FindRecurrence(7), pSeven);
    EXPECT_EQ(storage.FindRecurrence(9), pClash);
    // Three series are stored, but IsEmpty looks at plain appointments only.
    EXPECT_TRUE(storage.IsEmpty());
    QueryResult may2;
    storage.Query(may2.items, DateOf(2025, 5, 2), DateOf(2025, 5, 2, 23, 59, 59));
    EXPECT_EQ(may2.items.size(), 3u);
}

TEST(AppointmentStorage, RemovingAnOccurrenceSkipsItsDate)
{
    CVrxPAppointmentStorage storage;
    storage.Add(DailyMaster(10, 11, 1).release());
    {
        QueryResult may3;
        storage.Query(may3.items, DateOf(2025, 5, 3), DateOf(2025, 5, 3, 23, 59, 59));
        ASSERT_EQ(may3.items.size(), 1u);
        CVrxPAppointment* pOccurrence = may3.items[0];
        // Remove takes over the occurrence, so it has to leave the list first, or QueryResult
        // would delete it again.
        may3.items.clear();
        EXPECT_TRUE(storage.Remove(pOccurrence));
    }
    QueryResult again;
    storage.Query(again.items, DateOf(2025, 5, 3), DateOf(2025, 5, 3, 23, 59, 59));
    EXPECT_TRUE(again.items.empty());
    QueryResult may4;
    storage.Query(may4.items, DateOf(2025, 5, 4), DateOf(2025, 5, 4, 23, 59, 59));
    EXPECT_EQ(may4.items.size(), 1u);
}

// Removing a master removes the series registered under its id, even when
// given another object that carries the id; that object stays the caller's.
TEST(AppointmentStorage, RemovingAMasterRemovesTheSeriesOfItsId)
{
    CVrxPAppointmentStorage storage;
    storage.Add(DailyMaster(10, 11, 4).release());
    std::unique_ptr<CVrxPAppointment> pCopy = DailyMaster(10, 11, 4);
    EXPECT_TRUE(storage.Remove(pCopy.get()));
    EXPECT_EQ(storage.FindRecurrence(4), nullptr);
    QueryResult may3;
    storage.Query(may3.items, DateOf(2025, 5, 3), DateOf(2025, 5, 3, 23, 59, 59));
    EXPECT_TRUE(may3.items.empty());
    // Reads the copy after the removal, which needs Remove to have left it alive.
    EXPECT_EQ(pCopy->GetRecurrenceId(), 4);
}

// An occurrence whose series is not stored is indexed as a plain
// appointment, which the storage then owns alone.
TEST(AppointmentStorage, AnOccurrenceWithoutItsMasterBecomesPlain)
{
    std::unique_ptr<CVrxPAppointment> pMaster = DailyMaster(10, 11, 5);
    CVrxPAppointment* pOrphan = CVrxPAppointment::CreateOccurrence(pMaster.get(), DateOf(2025, 5, 3));
    CVrxPAppointmentStorage storage;
    EXPECT_TRUE(storage.Add(pOrphan));
    EXPECT_FALSE(pOrphan->IsRecurring());
    // No longer an occurrence, so QueryResult below leaves it to the storage.
    EXPECT_FALSE(pOrphan->IsOccurrence());
    QueryResult may3;
    storage.Query(may3.items, DateOf(2025, 5, 3), DateOf(2025, 5, 3, 23, 59, 59));
    ASSERT_EQ(may3.items.size(), 1u);
    EXPECT_EQ(may3.items[0], pOrphan);
}

TEST(AppointmentStorage, SortPutsLongFirstThenTimeDurationAndDescription)
{
    std::unique_ptr<CVrxPAppointment> shortOne(Make(DateOf(2025, 5, 3, 9), DateOf(2025, 5, 3, 10), "short"));
    std::unique_ptr<CVrxPAppointment> longOne(Make(DateOf(2025, 5, 3, 15), DateOf(2025, 5, 5, 10), "long"));
    std::unique_ptr<CVrxPAppointment> lower(Make(DateOf(2025, 5, 3, 12), DateOf(2025, 5, 3, 13), "beta"));
    std::unique_ptr<CVrxPAppointment> upper(Make(DateOf(2025, 5, 3, 12), DateOf(2025, 5, 3, 13), "Alpha"));
    std::unique_ptr<CVrxPAppointment> capital(Make(DateOf(2025, 5, 3, 12), DateOf(2025, 5, 3, 13), "Bz"));
    std::unique_ptr<CVrxPAppointment> longer(Make(DateOf(2025, 5, 3, 12), DateOf(2025, 5, 3, 14), "zz"));
    // The long one spans days and comes first despite starting at 15:00, then the one at 9:00. Of
    // the four at 12:00, zz is the longest; the others go by description with upper case before
    // lower, so Bz stands before beta.
    std::vector<CVrxPAppointment*> items = {lower.get(), shortOne.get(), capital.get(), upper.get(), longer.get(), longOne.get()};
    CVrxPAppointment::Sort(items.data(), static_cast<int>(items.size()));
    EXPECT_EQ(DescriptionsOf(items), (std::vector<std::string>{"long", "short", "zz", "Alpha", "Bz", "beta"}));
}

// Invalid dates make the order inconsistent; the sort must still end and
// stay inside the array (the sanitizers watch the second part).
TEST(AppointmentStorage, SortSurvivesInvalidDates)
{
    std::vector<std::unique_ptr<CVrxPAppointment>> owned;
    std::vector<CVrxPAppointment*> items;
    std::mt19937 random(11);
    for (int i = 0; i < 500; ++i)
    {
        COleDateTime start = DateOf(2025, 5, 1 + static_cast<int>(random() % 5), static_cast<int>(random() % 24));
        if (random() % 3 == 0)
            start.SetStatus(COleDateTime::invalid);
        owned.emplace_back(Make(start, DateOf(2025, 5, 6), ""));
        items.push_back(owned.back().get());
    }
    CVrxPAppointment::Sort(items.data(), static_cast<int>(items.size()));
    // A sort that went wrong could overwrite one pointer with another; in a copy sorted by
    // address, the doubled one would stand next to itself.
    std::vector<CVrxPAppointment*> sortedSet(items);
    std::sort(sortedSet.begin(), sortedSet.end());
    EXPECT_EQ(std::adjacent_find(sortedSet.begin(), sortedSet.end()), sortedSet.end());
    EXPECT_EQ(items.size(), 500u);
}

// A seeded run of adds, updates, removes and queries against a plain list:
// the storage must answer the same appointments in the same order.
TEST(AppointmentStorage, RandomOperationsMatchAPlainListModel)
{
    const unsigned seed = 20250503;
    std::mt19937 random(seed);
    CVrxPAppointmentStorage storage;
    std::vector<CVrxPAppointment*> model;
    int nNext = 0;
    auto randomDate = [&random]() {
        return DateOf(2025, 5, 1 + static_cast<int>(random() % 20), static_cast<int>(random() % 24),
                      static_cast<int>(random() % 4) * 15);
    };
    auto randomInterval = [&](CVrxPAppointment& appointment) {
        const COleDateTime start = randomDate();
        const int nKind = static_cast<int>(random() % 4);
        // Lengths in days: zero, 1 to 8 hours, 2 to 31 hours, or 1 to 4 whole days, so that
        // appointments within a day, over midnight and over several days can occur.
        const double length = nKind == 0 ? 0 : nKind == 1 ? (1 + random() % 8) / 24.0 : nKind == 2 ? (2 + random() % 30) / 24.0 : 1 + random() % 4;
        appointment.SetInterval(start, start + COleDateTimeSpan(length));
        appointment.SetAllDay(random() % 10 == 0);
    };
    for (int nStep = 0; nStep < 3000; ++nStep)
    {
        const int nOperation = static_cast<int>(random() % 10);
        // Of ten values, four add, two update, one removes and three query. An empty model leads
        // to an add, as update and remove need an element to pick.
        if (nOperation < 4 || model.empty())
        {
            auto* p = new CVrxPAppointment;
            randomInterval(*p);
            CString description;
            // Unique and padded with zeros, so Compare finds no ties on the description and
            // std::sort gives one definite order.
            description.Format("item %05d", nNext++);
            p->SetDescription(description);
            ASSERT_TRUE(storage.Add(p));
            model.push_back(p);
        }
        else if (nOperation < 6)
        {
            CVrxPAppointment* p = model[random() % model.size()];
            const COleDateTime oldStart = p->GetStart();
            randomInterval(*p);
            ASSERT_TRUE(storage.Update(p, oldStart, false)) << "seed " << seed << " step " << nStep;
        }
        else if (nOperation < 7)
        {
            const size_t nIndex = random() % model.size();
            ASSERT_TRUE(storage.Remove(model[nIndex])) << "seed " << seed << " step " << nStep;
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(nIndex));
        }
        else
        {
            const COleDateTime from = DateOf(2025, 5, 1 + static_cast<int>(random() % 20));
            // Adds 0 to 6 days and 23:59:59: from 5 May, a 2 gives 7 May 23:59:59, and afterLast
            // becomes 0:00 on 8 May.
            const COleDateTime to = from + COleDateTimeSpan(static_cast<double>(random() % 7) + 86399.0 / 86400);
            QueryResult result;
            storage.Query(result.items, from, to);
            const COleDateTime lastDay = DateOf(to.GetYear(), to.GetMonth(), to.GetDay());
            const COleDateTime afterLast = lastDay + COleDateTimeSpan(1.0);
            std::vector<CVrxPAppointment*> expected;
            for (CVrxPAppointment* p : model)
            {
                const bool bStartsIn = p->GetStart() >= from && p->GetStart() < afterLast;
                // An appointment that began earlier counts if it reaches the range. A finish
                // exactly at the beginning is enough only for an all-day one, as in
                // CarryInsFromThePreviousDay.
                const bool bCarriedIn = p->GetStart() < from && !CVrxPPlannerView::IsSameDay(p->GetStart(), p->GetFinish()) &&
                                        p->GetFinish() >= from && !(p->GetFinish() == from && !p->IsAllDay());
                if (bStartsIn || bCarriedIn)
                    expected.push_back(p);
            }
            std::sort(expected.begin(), expected.end(),
                      [](const CVrxPAppointment* a, const CVrxPAppointment* b) { return CVrxPAppointment::Compare(a, b) < 0; });
            // Compares the pointers themselves and their order, so a stale or doubled index entry
            // in the range shows here too.
            ASSERT_EQ(result.items, expected) << "seed " << seed << " step " << nStep;
        }
    }
}
