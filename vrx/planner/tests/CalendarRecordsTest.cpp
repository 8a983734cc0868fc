// What the calendar bar and the calendar menu button append to their
// toolbar records: golden bytes, round trips, and short records refused
// without touching what the reader held.
#include "calendar/CVrxPStoredCalendarBar.h"
#include "calendar/CVrxPStoredCalendarButton.h"

#include "core/CException.h"
#include "files/CArchive.h"
#include "files/CMemFile.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

template <typename Record> Bytes Store(Record& record)
{
    CMemFile file;
    {
        // The archive lives in its own block because it buffers what it is given and writes the
        // rest out when it is destroyed. Only after that does the file length cover the whole
        // record.
        CArchive ar(&file, CArchive::store);
        record.Serialize(ar);
    }
    Bytes bytes(static_cast<size_t>(file.GetLength()));
    // Writing left the position at the end, so it goes back to the start before the bytes are
    // read.
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// False when the archive refused the bytes.
template <typename Record> bool Load(Record& record, Bytes bytes)
{
    // The extra byte keeps data() from being null when a record of length 0 is tried. The file is
    // told the size without it, so the reader cannot see it. The vector is a copy, so the caller's
    // bytes stay as they were.
    bytes.push_back(0);
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size() - 1));
    try
    {
        CArchive ar(&file, CArchive::load);
        record.Serialize(ar);
        return true;
    }
    catch (CException* pError)
    {
        // An archive that runs out of bytes throws a pointer, which the catcher has to release
        // with Delete.
        pError->Delete();
        return false;
    }
}

CVrxPStoredCalendarBar Bar(BOOL notify, UINT commandId)
{
    CVrxPStoredCalendarBar bar;
    bar.notify = notify;
    bar.commandId = commandId;
    return bar;
}

CVrxPStoredCalendarButton Button(int a, int b, int c, int d)
{
    CVrxPStoredCalendarButton button;
    button.values[0] = a;
    button.values[1] = b;
    button.values[2] = c;
    button.values[3] = d;
    return button;
}

bool operator==(const CVrxPStoredCalendarBar& a, const CVrxPStoredCalendarBar& b)
{
    return a.notify == b.notify && a.commandId == b.commandId;
}

bool operator==(const CVrxPStoredCalendarButton& a, const CVrxPStoredCalendarButton& b)
{
    for (int i = 0; i < CVrxPStoredCalendarButton::valueCount; ++i)
        if (a.values[i] != b.values[i])
            return false;
    return true;
}

} // namespace

TEST(CalendarRecords, TheBarWritesNotifyThenTheCommandAndReadsThemBack)
{
    // Both fields take four bytes with the lowest first, so 0x8123 is stored as 23 81 00 00. The
    // second row fills all 32 bits of the command.
    const struct
    {
        CVrxPStoredCalendarBar bar;
        Bytes golden;
    } cases[] = {
        {Bar(FALSE, 0x8123), {0, 0, 0, 0, 0x23, 0x81, 0, 0}},
        {Bar(TRUE, 0xFFFFFFFF), {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (auto c : cases)
    {
        EXPECT_EQ(Store(c.bar), c.golden);
        // Command 7 occurs in neither row, so a load that left the record alone could not pass.
        CVrxPStoredCalendarBar loaded = Bar(TRUE, 7);
        ASSERT_TRUE(Load(loaded, c.golden));
        EXPECT_TRUE(loaded == c.bar) << c.bar.commandId;
    }
}

TEST(CalendarRecords, TheButtonWritesItsFourValuesInOrderAndStartsFromTheDefaults)
{
    // A new button holds -1 three times and then 0, which makes twelve FF bytes followed by four
    // zeros.
    CVrxPStoredCalendarButton fresh;
    EXPECT_EQ(Store(fresh), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));

    // The four values differ, so a swapped order would show. -12 becomes F4 FF FF FF, and
    // 0x01020304 appears as 4, 3, 2, 1.
    CVrxPStoredCalendarButton written = Button(10, 11, -12, 0x01020304);
    const Bytes golden = {10, 0, 0, 0, 11, 0, 0, 0, 0xF4, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1};
    EXPECT_EQ(Store(written), golden);
    CVrxPStoredCalendarButton loaded;
    ASSERT_TRUE(Load(loaded, golden));
    EXPECT_TRUE(loaded == written);
}

TEST(CalendarRecords, ShortRecordsAreRefusedAndTheReaderKeepsWhatItHad)
{
    CVrxPStoredCalendarBar barSource = Bar(FALSE, 42);
    const Bytes bar = Store(barSource);
    // Lengths 0 to 7 are tried. At 4 the notify flag is complete and the command is not, so a
    // reader that stored fields as they came would already have changed the flag from TRUE to
    // FALSE.
    for (size_t nLength = 0; nLength < bar.size(); ++nLength)
    {
        CVrxPStoredCalendarBar loaded = Bar(TRUE, 5);
        EXPECT_FALSE(Load(loaded, Bytes(bar.begin(), bar.begin() + static_cast<std::ptrdiff_t>(nLength)))) << nLength;
        EXPECT_TRUE(loaded == Bar(TRUE, 5)) << nLength;
    }
    CVrxPStoredCalendarButton buttonSource = Button(1, 2, 3, 4);
    const Bytes button = Store(buttonSource);
    // The same for lengths 0 to 15. The stored values 1 to 4 differ from the 9s held by the
    // reader, so even one value taken over early would be seen.
    for (size_t nLength = 0; nLength < button.size(); ++nLength)
    {
        CVrxPStoredCalendarButton loaded = Button(9, 9, 9, 9);
        EXPECT_FALSE(Load(loaded, Bytes(button.begin(), button.begin() + static_cast<std::ptrdiff_t>(nLength))))
            << nLength;
        EXPECT_TRUE(loaded == Button(9, 9, 9, 9)) << nLength;
    }
}
