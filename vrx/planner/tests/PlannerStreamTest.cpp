// The planner's clipboard and drag stream: its bytes, the placement of what
// it brings at a target date, and the streams it refuses.
#include "CVrxPAppointment.h"
#include "CVrxPPlannerView.h"
#include "CVrxPRecurrence.h"
#include "PlannerTestSupport.h"
#include "VrxPPlannerStream.h"

#include "files/CArchive.h"
#include "files/CMemFile.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The new-class tag, the schema and the name length take 2 bytes each, followed by the name
// without its terminating zero: 6 + 16 = 22 bytes.
const size_t kClassHeaderSize = 2 + 2 + 2 + sizeof("CVrxPAppointment") - 1;

std::unique_ptr<CVrxPAppointment> Appointment(const COleDateTime& start, const COleDateTime& finish,
                                              const char* pszText)
{
    auto p = std::make_unique<CVrxPAppointment>();
    p->SetInterval(start, finish);
    p->SetDescription(pszText);
    return p;
}

// An appointment that refuses to be copied. The stream writer must leave it out even when it is
// handed over explicitly.
class PrivateAppointment : public CVrxPAppointment
{
public:
    bool AllowsCopy() const override { return false; }
};

std::vector<uint8_t> Write(const std::vector<CVrxPAppointment*>& appointments, BOOL* pResult)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        *pResult = VrxPWriteAppointmentStream(ar, appointments);
        // The archive buffers its output, so it is closed before the file's length is taken;
        // otherwise the last bytes could be missing.
        ar.Close();
    }
    const auto nLength = static_cast<size_t>(file.GetLength());
    std::vector<uint8_t> bytes(nLength);
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(nLength));
    return bytes;
}

// Owns whatever a read delivered, also when the read reports failure. A test can thus see objects
// left over from a refused stream, and they are still freed.
struct ReadResult
{
    BOOL bResult = FALSE;
    std::vector<std::unique_ptr<CVrxPAppointment>> appointments;
};

ReadResult Read(std::vector<uint8_t> bytes, int nViewType, const COleDateTime& target)
{
    const auto nSize = static_cast<UINT>(bytes.size());
    // The extra byte keeps data() from being null for an empty stream. The size was taken before
    // it, so the archive never sees it, and data() is fetched afterwards because push_back may
    // move the buffer.
    bytes.push_back(0);
    CMemFile file(bytes.data(), nSize);
    CArchive ar(&file, CArchive::load);
    std::vector<CVrxPAppointment*> read;
    ReadResult result;
    result.bResult = VrxPReadAppointmentStream(ar, read, nViewType, target);
    for (CVrxPAppointment* p : read)
        result.appointments.emplace_back(p);
    return result;
}

// The persistent form of an appointment after its class header.
std::vector<uint8_t> BodyOf(const CVrxPAppointment& appointment)
{
    // Cutting off a fixed header works only for an object stored as CVrxPAppointment itself. The
    // body can be reused at any place in a longer stream as long as it nests no objects, whose
    // class references would depend on their position.
    const std::vector<uint8_t> stored = StoreObject(&appointment);
    return std::vector<uint8_t>(stored.begin() + kClassHeaderSize, stored.end());
}

} // namespace

TEST(PlannerStreamTest, ThreeAppointmentsGiveTheirCountOneClassHeaderAndThreeObjects)
{
    const auto a = Appointment(DateOf(2025, 5, 6, 9, 45), DateOf(2025, 5, 6, 10, 30), "Stand-up");
    const auto b = Appointment(DateOf(2025, 5, 6, 11), DateOf(2025, 5, 6, 12), "");
    const auto c = Appointment(DateOf(2025, 5, 7), DateOf(2025, 5, 7), "Holiday");
    c->SetAllDay(true);
    PrivateAppointment hidden;
    BOOL bResult = FALSE;
    // The null pointer and the private appointment are skipped without making the write fail, and
    // neither counts: five pointers give a count of 3.
    const std::vector<uint8_t> bytes = Write({a.get(), nullptr, b.get(), &hidden, c.get()}, &bResult);
    EXPECT_TRUE(bResult);

    // The first object introduces the class, which becomes entry 1 of the archive's table. The
    // later ones refer back to it with ClassRef(1), the tag 0x8001.
    const std::vector<uint8_t> expected = ByteWriter()
                                              .I32(3)
                                              .NewClass(1, "CVrxPAppointment")
                                              .Raw(BodyOf(*a))
                                              .ClassRef(1)
                                              .Raw(BodyOf(*b))
                                              .ClassRef(1)
                                              .Raw(BodyOf(*c))
                                              .Bytes();
    EXPECT_EQ(bytes, expected);

    // The null target date switches placement off, so the times read back are the ones written.
    const ReadResult back = Read(bytes, CVrxPPlannerView::typeDay, COleDateTime(0.0));
    ASSERT_TRUE(back.bResult);
    ASSERT_EQ(back.appointments.size(), 3u);
    EXPECT_EQ(back.appointments[0]->GetDescription(), CString("Stand-up"));
    EXPECT_EQ(back.appointments[1]->GetStart(), DateOf(2025, 5, 6, 11));
    EXPECT_TRUE(back.appointments[2]->IsAllDay());
}

TEST(PlannerStreamTest, NothingToCopyWritesNothing)
{
    PrivateAppointment hidden;
    // An empty list writes no bytes at all. A list whose entries are all skipped still leaves 4
    // bytes, the size of the count, and reports FALSE all the same.
    const struct
    {
        std::vector<CVrxPAppointment*> appointments;
        size_t nBytes;
    } cases[] = {{{}, 0}, {{&hidden}, 4}, {{nullptr}, 4}};
    for (const auto& c : cases)
    {
        BOOL bResult = TRUE;
        const std::vector<uint8_t> bytes = Write(c.appointments, &bResult);
        EXPECT_FALSE(bResult);
        EXPECT_EQ(bytes.size(), c.nBytes);
    }
}

// The day views place by the hour, the week and month views by the day; the
// null date leaves the times as they were.
TEST(PlannerStreamTest, ASetLandsWithItsEarliestHourOrDayOnTheTarget)
{
    const auto first = Appointment(DateOf(2025, 5, 6, 9, 45), DateOf(2025, 5, 6, 10, 30), "first");
    const auto second = Appointment(DateOf(2025, 5, 7, 11), DateOf(2025, 5, 7, 12), "second");
    BOOL bResult = FALSE;
    // The later appointment is written first, so the earliest one has to be searched for and
    // cannot be taken from the front. Reading keeps the stream order, which is why index 1 below
    // is "first".
    const std::vector<uint8_t> bytes = Write({second.get(), first.get()}, &bResult);
    ASSERT_TRUE(bResult);
    // In the first case the earliest start, 6 May 9:45, counts from its hour 9:00. Moving that to
    // 12 May 14:00 shifts everything by 6 days and 5 hours, so the minutes stay (14:45) and the
    // second finish goes from 7 May 12:00 to 13 May 17:00. In the week case only whole days move:
    // 6 May to 20 May is 14 days, and 9:45 remains. Two targets lie before the originals, so
    // shifts are negative as well.
    const struct
    {
        int nViewType;
        COleDateTime target;
        COleDateTime firstStart;
        COleDateTime secondFinish;
    } cases[] = {
        {CVrxPPlannerView::typeDay, DateOf(2025, 5, 12, 14), DateOf(2025, 5, 12, 14, 45), DateOf(2025, 5, 13, 17)},
        {CVrxPPlannerView::typeWorkWeek, DateOf(2025, 5, 2, 8), DateOf(2025, 5, 2, 8, 45), DateOf(2025, 5, 3, 11)},
        {CVrxPPlannerView::typeWeek, DateOf(2025, 5, 20), DateOf(2025, 5, 20, 9, 45), DateOf(2025, 5, 21, 12)},
        {CVrxPPlannerView::typeMonth, DateOf(2025, 4, 30), DateOf(2025, 4, 30, 9, 45), DateOf(2025, 5, 1, 12)},
        {CVrxPPlannerView::typeDay, COleDateTime(0.0), DateOf(2025, 5, 6, 9, 45), DateOf(2025, 5, 7, 12)},
    };
    for (const auto& c : cases)
    {
        const ReadResult back = Read(bytes, c.nViewType, c.target);
        ASSERT_TRUE(back.bResult);
        ASSERT_EQ(back.appointments.size(), 2u);
        EXPECT_EQ(back.appointments[1]->GetStart(), c.firstStart) << c.nViewType;
        EXPECT_EQ(back.appointments[0]->GetFinish(), c.secondFinish) << c.nViewType;
    }
}

// Streams from elsewhere: each is refused whole, with nothing left over.
TEST(PlannerStreamTest, MalformedForeignAndRepeatedStreamsYieldNothing)
{
    const auto a = Appointment(DateOf(2025, 5, 6, 9), DateOf(2025, 5, 6, 10), "a");
    const std::vector<uint8_t> body = BodyOf(*a);
    CVrxPRecurrence recurrence;
    const std::vector<uint8_t> foreign = StoreObject(&recurrence);
    // Most cases change one thing in an otherwise valid stream. In "one object twice" the class is
    // entry 1 and the appointment entry 2, so U16(2) names the same object again; accepting it
    // would put one pointer into the list twice, and Read would delete it twice.
    const struct
    {
        const char* pszName;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"count 0", ByteWriter().I32(0).Bytes()},
        {"negative count", ByteWriter().I32(-1).Bytes()},
        {"more announced than given", ByteWriter().I32(2).NewClass(1, "CVrxPAppointment").Raw(body).Bytes()},
        {"a recurrence", ByteWriter().I32(1).Raw(foreign).Bytes()},
        {"an unknown class", ByteWriter().I32(1).NewClass(1, "CVrxPNoSuchClass").Raw(body).Bytes()},
        {"another schema", ByteWriter().I32(1).NewClass(7, "CVrxPAppointment").Raw(body).Bytes()},
        {"one object twice",
         ByteWriter().I32(2).NewClass(1, "CVrxPAppointment").Raw(body).U16(2).Bytes()},
        {"a class index never given", ByteWriter().I32(1).ClassRef(5).Raw(body).Bytes()},
    };
    for (const auto& c : cases)
    {
        const ReadResult back = Read(c.bytes, CVrxPPlannerView::typeDay, DateOf(2025, 5, 12, 14));
        EXPECT_FALSE(back.bResult) << c.pszName;
        // The result alone is not enough: with a count of 2 and one good appointment, an object
        // has already been read when the stream fails, and it must not reach the caller.
        EXPECT_TRUE(back.appointments.empty()) << c.pszName;
    }
}

TEST(PlannerStreamTest, EveryTruncationOfAStreamIsRefused)
{
    const auto a = Appointment(DateOf(2025, 5, 6, 9), DateOf(2025, 5, 6, 10), "first");
    const auto b = Appointment(DateOf(2025, 5, 6, 11), DateOf(2025, 5, 6, 12), "second");
    BOOL bResult = FALSE;
    const std::vector<uint8_t> bytes = Write({a.get(), b.get()}, &bResult);
    ASSERT_TRUE(bResult);
    // The cuts run from an empty stream through a partial count to one byte short of the end. One
    // of them falls exactly behind the first appointment, where a complete object is present but
    // the count still announces two.
    for (size_t n = 0; n < bytes.size(); ++n)
    {
        const ReadResult back = Read(std::vector<uint8_t>(bytes.begin(), bytes.begin() + n), 0, COleDateTime(0.0));
        EXPECT_FALSE(back.bResult) << n;
        EXPECT_TRUE(back.appointments.empty()) << n;
    }
}
