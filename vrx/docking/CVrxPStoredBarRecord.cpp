/*
 * Turns a bar's place into stored bytes and back, refusing values that fail their checks. Each
 * incoming value passes a range or rectangle check that reports it missing, accepted or damaged.
 * Read collects the results in a copy of the place, so one damaged value discards the whole set.
 * NumberAt and NumberBytes fix the byte order for numbers and rectangle edges alike, while the
 * docking state goes through the archive's own operators, alignment first.
 */
#include "docking/CVrxPStoredBarRecord.h"

#include "core/CException.h"
#include "files/CArchive.h"

const char* const CVrxPStoredBarRecord::valueNames[valueCount] = {
    "ID", "RectRecentFloat", "RectRecentDocked", "RecentFrameAlignment", "RecentRowIndex", "IsFloating", "MRUWidth",
    "PinState"};
const char CVrxPStoredBarRecord::isVisibleName[] = "IsVisible";

namespace
{
// The caller must supply four readable bytes. Each is widened to DWORD before its shift, so a top
// byte of 0x80 or more cannot run into the sign bit of an int. The bytes 00 20 00 00 give 0x2000.
DWORD NumberAt(const BYTE* pBytes)
{
    return static_cast<DWORD>(pBytes[0]) | static_cast<DWORD>(pBytes[1]) << 8 | static_cast<DWORD>(pBytes[2]) << 16 |
           static_cast<DWORD>(pBytes[3]) << 24;
}

enum class Outcome
{
    missing,
    accepted,
    damaged
};

// Both bounds are inclusive, and nValue is written only on acceptance. A number above 0x7FFFFFFF
// turns negative as an int and so falls below a low bound of 0.
Outcome ReadInRange(const CVrxPStoredBarRecord::Stored& value, int& nValue, int nLow, int nHigh)
{
    if (!value.present)
        return Outcome::missing;
    DWORD dwRead = 0;
    if (!CVrxPStoredBarRecord::ReadNumber(value.bytes, dwRead))
        return Outcome::damaged;
    const int nRead = static_cast<int>(dwRead);
    if (nRead < nLow || nRead > nHigh)
        return Outcome::damaged;
    nValue = nRead;
    return Outcome::accepted;
}

// An edge pair that runs backwards is no rectangle a bar stored.
Outcome ReadRectangle(const CVrxPStoredBarRecord::Stored& value, RECT& rect)
{
    if (!value.present)
        return Outcome::missing;
    // The exact size keeps the four reads below, at offsets 0, 4, 8 and 12, inside the vector.
    if (value.bytes.size() != 16)
        return Outcome::damaged;
    LONG edges[4];
    for (size_t i = 0; i < 4; i++)
        edges[i] = static_cast<LONG>(NumberAt(&value.bytes[4 * i]));
    // Equal edges pass, so an empty rectangle is accepted; left 50 with right 10 is not.
    if (edges[0] > edges[2] || edges[1] > edges[3])
        return Outcome::damaged;
    rect.left = edges[0];
    rect.top = edges[1];
    rect.right = edges[2];
    rect.bottom = edges[3];
    return Outcome::accepted;
}
} // namespace

bool CVrxPStoredBarRecord::IsOneSide(int nAlignment)
{
    return nAlignment == alignLeft || nAlignment == alignTop || nAlignment == alignRight || nAlignment == alignBottom;
}

BOOL CVrxPStoredBarRecord::ReadNumber(const std::vector<BYTE>& bytes, DWORD& dwNumber)
{
    if (bytes.size() != 4)
        return FALSE;
    dwNumber = NumberAt(bytes.data());
    return TRUE;
}

std::vector<BYTE> CVrxPStoredBarRecord::NumberBytes(DWORD dwNumber)
{
    return {static_cast<BYTE>(dwNumber), static_cast<BYTE>(dwNumber >> 8), static_cast<BYTE>(dwNumber >> 16),
            static_cast<BYTE>(dwNumber >> 24)};
}

BOOL CVrxPStoredBarRecord::Read(const Stored (&values)[valueCount], int nBarId, Place& place)
{
    Place read = place;
    // Low and high bound are both nBarId, so a present id must match it exactly.
    int nStoredId = nBarId;
    const Outcome reads[] = {
        ReadInRange(values[id], nStoredId, nBarId, nBarId),
        ReadRectangle(values[rectRecentFloat], read.floatRect),
        ReadRectangle(values[rectRecentDocked], read.dockedRect),
        ReadInRange(values[recentFrameAlignment], read.alignment, alignLeft, alignBottom),
        ReadInRange(values[recentRowIndex], read.rowIndex, 0, maxRowIndex),
        ReadInRange(values[isFloating], read.floating, 0, 1),
        ReadInRange(values[mruWidth], read.mruWidth, 0, noMruWidth),
        ReadInRange(values[pinState], read.pinState, 0, 1),
    };
    for (Outcome result : reads)
        if (result == Outcome::damaged)
            return FALSE;
    // The range check alone would let 0x3000 through, which is left and top together. When the
    // alignment is missing this tests the caller's own value, so place must come in with one valid
    // side.
    if (!IsOneSide(read.alignment))
        return FALSE;
    place = read;
    return TRUE;
}

std::vector<BYTE> CVrxPStoredBarRecord::ValueBytes(Value value, int nBarId, const Place& place)
{
    const RECT* pRect = nullptr;
    int nNumber = 0;
    switch (value)
    {
    case id:
        nNumber = nBarId;
        break;
    case rectRecentFloat:
        pRect = &place.floatRect;
        break;
    case rectRecentDocked:
        pRect = &place.dockedRect;
        break;
    case recentFrameAlignment:
        nNumber = place.alignment;
        break;
    case recentRowIndex:
        nNumber = place.rowIndex;
        break;
    case isFloating:
        nNumber = place.floating;
        break;
    case mruWidth:
        nNumber = place.mruWidth;
        break;
    case pinState:
        nNumber = place.pinState;
        break;
    case valueCount:
        return {};
    }
    if (pRect == nullptr)
        return NumberBytes(static_cast<DWORD>(nNumber));
    std::vector<BYTE> bytes;
    // The edge order must match ReadRectangle. An edge of -8 is written as F8 FF FF FF and reads
    // back as -8.
    for (LONG edge : {pRect->left, pRect->top, pRect->right, pRect->bottom})
    {
        const std::vector<BYTE> edgeBytes = NumberBytes(static_cast<DWORD>(edge));
        bytes.insert(bytes.end(), edgeBytes.begin(), edgeBytes.end());
    }
    return bytes;
}

BOOL CVrxPStoredBarRecord::ReadVisible(const Stored& value, BOOL& bVisible)
{
    int nVisible = 0;
    const Outcome result = ReadInRange(value, nVisible, 0, 1);
    if (result == Outcome::accepted)
        bVisible = nVisible;
    // A missing value counts as success and leaves bVisible alone.
    return result != Outcome::damaged;
}

std::vector<BYTE> CVrxPStoredBarRecord::VisibleBytes(BOOL bVisible)
{
    return NumberBytes(bVisible ? 1 : 0);
}

void CVrxPStoredBarRecord::StoreDockingState(CArchive& ar, DWORD dwAlignment, BOOL bVisible)
{
    // Bits beside the sides are dropped: 0x2200 is stored as 0x2000.
    ar << static_cast<int>(dwAlignment & alignmentMask) << (bVisible ? 1 : 0);
}

void CVrxPStoredBarRecord::LoadDockingState(CArchive& ar, DWORD& dwAlignment, BOOL& bVisible)
{
    int nAlignment = 0;
    int nVisible = 0;
    ar >> nAlignment >> nVisible;
    // Both numbers are read into locals first, so a throw here or in the reads leaves the caller's
    // values alone. Unlike Read, this accepts no side or several sides at once.
    if ((static_cast<DWORD>(nAlignment) & ~alignmentMask) != 0 || (nVisible != 0 && nVisible != 1))
        AfxThrowArchiveException(CArchiveException::badIndex);
    dwAlignment = static_cast<DWORD>(nAlignment);
    bVisible = nVisible;
}
