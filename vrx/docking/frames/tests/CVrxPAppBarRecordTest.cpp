/*
 * Tests how an application bar's settings become stored bytes and are read back. The cases go
 * through ValueBytes and Read, starting from the same defaults, so a refused or missing value
 * shows as a member left unchanged. Read's result is the count of values it accepted, and the
 * tests check it beside the members.
 */
#include "docking/frames/CVrxPAppBarRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
using Record = CVrxPAppBarRecord;
using Bytes = std::vector<BYTE>;
const int cxScreen = 1280;
const int cyScreen = 800;

Record::Settings Defaults()
{
    return Record::Settings{FALSE, FALSE, Record::sideTop, {80, 60, 80, 60}, {0, 0, 0, 0}};
}

// Compares raw bytes, so a member added to Settings is covered without a change here; any padding
// would be compared as well.
bool Same(const Record::Settings& a, const Record::Settings& b)
{
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

void StoreAll(const Record::Settings& settings, Record::Stored (&values)[Record::valueCount])
{
    for (int i = 0; i < Record::valueCount; i++)
    {
        values[i].present = true;
        values[i].bytes = Record::ValueBytes(static_cast<Record::Value>(i), settings);
    }
}

Bytes Number(int nValue)
{
    return CVrxPStoredBarRecord::NumberBytes(static_cast<DWORD>(nValue));
}

// Goes through Settings and ValueBytes, which lets the cases write rectangles that run backwards
// or lie off the screen.
Bytes Rect(int nLeft, int nTop, int nRight, int nBottom)
{
    Record::Settings settings = Defaults();
    settings.floatRect = {nLeft, nTop, nRight, nBottom};
    return Record::ValueBytes(Record::rectFloat, settings);
}

TEST(AppBarRecord, GoldenBytesAndRoundTrip)
{
    const Record::Settings stored{TRUE, FALSE, Record::sideRight, {120, 40, 200, 90}, {100, 50, 400, 350}};
    Record::Stored values[Record::valueCount];
    StoreAll(stored, values);
    EXPECT_EQ((Bytes{0x02, 0, 0, 0}), values[Record::side].bytes);
    // Each number takes four bytes, lowest first: 400 is 0x190 and gives 0x90, 1, 0, 0, and 350 is
    // 0x15E and gives 0x5E, 1, 0, 0.
    EXPECT_EQ((Bytes{100, 0, 0, 0, 50, 0, 0, 0, 0x90, 1, 0, 0, 0x5E, 1, 0, 0}), values[Record::rectFloat].bytes);
    EXPECT_EQ((Bytes{0xC8, 0, 0, 0}), values[Record::dimsDock2].bytes);

    Record::Settings read = Defaults();
    EXPECT_EQ(Record::valueCount, Record::Read(values, cxScreen, cyScreen, read));
    EXPECT_TRUE(Same(stored, read));

    Record::Stored floating[Record::valueCount];
    Record::Settings floatingBar = stored;
    floatingBar.side = Record::sideFloating;
    StoreAll(floatingBar, floating);
    // The floating side is stored as -2, which is 0xFFFFFFFE in 32 bits.
    EXPECT_EQ((Bytes{0xFE, 0xFF, 0xFF, 0xFF}), floating[Record::side].bytes);
    read = Defaults();
    Record::Read(floating, cxScreen, cyScreen, read);
    EXPECT_EQ(Record::sideFloating, read.side);
}

// One value is present, so Read returns 1 and changes the second thickness from 60 to 90; the rest
// keeps its defaults.
TEST(AppBarRecord, MissingValuesLeaveTheirMembers)
{
    Record::Stored values[Record::valueCount];
    values[Record::dimsDock1] = {true, Number(90)};
    Record::Settings read = Defaults();
    EXPECT_EQ(1, Record::Read(values, cxScreen, cyScreen, read));
    Record::Settings expected = Defaults();
    expected.dockDims[1] = 90;
    EXPECT_TRUE(Same(expected, read));
}

struct DamageCase
{
    const char* what;
    Record::Value value;
    Bytes bytes;
};

// Refused values are not clamped or replaced: Read returns 0 and the defaults stay. The sides -1
// and -3 enclose the valid -2, so a plain range check from -2 up would fail here, and side 4 lies
// just past the upper end.
TEST(AppBarRecord, DamagedValuesAreRefusedOneByOne)
{
    const DamageCase cases[] = {
        {"flag of 2", Record::isAutoHide, Number(2)},
        {"negative flag", Record::isAlwaysOnTop, Number(-1)},
        {"short flag", Record::isAutoHide, {1, 0}},
        {"side 4", Record::side, Number(4)},
        {"side -1", Record::side, Number(-1)},
        {"side -3", Record::side, Number(-3)},
        {"long side", Record::side, {1, 0, 0, 0, 0}},
        {"empty side", Record::side, {}},
        {"rectangle of 15 bytes", Record::rectFloat, Bytes(15, 0)},
        {"rectangle of 17 bytes", Record::rectFloat, Bytes(17, 0)},
        {"rectangle running left", Record::rectFloat, Rect(300, 10, 200, 100)},
        {"rectangle running up", Record::rectFloat, Rect(10, 300, 200, 100)},
        {"zero thickness", Record::dimsDock0, Number(0)},
        {"negative thickness", Record::dimsDock3, Number(-60)},
        {"thickness of 3 bytes", Record::dimsDock2, {80, 0, 0}},
    };
    for (const DamageCase& c : cases)
    {
        // A fresh array for each case keeps the other values absent, so the result speaks for the
        // one value under test.
        Record::Stored values[Record::valueCount];
        values[c.value] = {true, c.bytes};
        Record::Settings read = Defaults();
        EXPECT_EQ(0, Record::Read(values, cxScreen, cyScreen, read)) << c.what;
        EXPECT_TRUE(Same(Defaults(), read)) << c.what;
    }
}

struct ClampCase
{
    const char* what;
    Record::Value value;
    Bytes bytes;
    Record::Settings expected;
};

// Values of the right form but too large are accepted, so Read returns 1, and are brought within
// the 1280 by 800 screen. A thickness stops at half the screen: 640 across, 400 down, so 401
// becomes 400 while 640 passes. A rectangle that fits is moved with its size kept:
// (1200,790)-(1400,900) is 200 by 110 and ends at (1080,690)-(1280,800). A larger one is cut to
// the screen. In the 32-bit case the width is 4294967295, too large for a signed 32-bit number.
TEST(AppBarRecord, ValuesBeyondTheScreenAreClamped)
{
    const Record::Settings d = Defaults();
    const ClampCase cases[] = {
        {"left thickness over half the width", Record::dimsDock0, Number(5000), {0, 0, 1, {640, 60, 80, 60}, {}}},
        {"top thickness over half the height", Record::dimsDock1, Number(401), {0, 0, 1, {80, 400, 80, 60}, {}}},
        {"right thickness at the limit", Record::dimsDock2, Number(640), {0, 0, 1, {80, 60, 640, 60}, {}}},
        {"bottom thickness of one pixel", Record::dimsDock3, Number(1), {0, 0, 1, {80, 60, 80, 1}, {}}},
        {"rectangle off the left", Record::rectFloat, Rect(-500, 10, -300, 110), {0, 0, 1, {80, 60, 80, 60}, {0, 10, 200, 110}}},
        {"rectangle off the bottom right", Record::rectFloat, Rect(1200, 790, 1400, 900),
         {0, 0, 1, {80, 60, 80, 60}, {1080, 690, 1280, 800}}},
        {"rectangle larger than the screen", Record::rectFloat, Rect(-10, -10, 3000, 2000),
         {0, 0, 1, {80, 60, 80, 60}, {0, 0, 1280, 800}}},
        {"rectangle at the far ends of 32 bits", Record::rectFloat, Rect(-2147483647 - 1, 0, 2147483647, 10),
         {0, 0, 1, {80, 60, 80, 60}, {0, 0, 1280, 10}}},
        {"empty rectangle kept", Record::rectFloat, Rect(0, 0, 0, 0), d},
    };
    for (const ClampCase& c : cases)
    {
        Record::Stored values[Record::valueCount];
        values[c.value] = {true, c.bytes};
        Record::Settings read = Defaults();
        EXPECT_EQ(1, Record::Read(values, cxScreen, cyScreen, read)) << c.what;
        // The message prints the thicknesses and the rectangle, since a byte comparison alone
        // would not tell which member differs.
        EXPECT_TRUE(Same(c.expected, read)) << c.what << ": " << read.dockDims[0] << "," << read.dockDims[1] << ","
                                            << read.dockDims[2] << "," << read.dockDims[3] << " rect "
                                            << read.floatRect.left << "," << read.floatRect.top << ","
                                            << read.floatRect.right << "," << read.floatRect.bottom;
    }
}
} // namespace
