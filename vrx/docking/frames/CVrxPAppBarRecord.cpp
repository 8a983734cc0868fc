/*
 * Converts an app bar's settings to and from stored bytes, checking what it reads. Read takes each
 * value by itself: a helper decodes it, a range check or clamp fits it to the screen, and only
 * then does it reach the settings. A missing or malformed value therefore leaves its setting as
 * the caller passed it. ValueBytes goes the other way and encodes one value without clamping.
 */
#include "docking/frames/CVrxPAppBarRecord.h"

#include <algorithm>

const char* const CVrxPAppBarRecord::valueNames[valueCount] = {
    "IsAutoHide", "IsAlwaysOnTop", "Side", "RectFloat", "DimsDock0", "DimsDock1", "DimsDock2", "DimsDock3"};

namespace
{
bool ReadInt(const CVrxPAppBarRecord::Stored& value, int& nValue)
{
    DWORD dwRead = 0;
    if (!value.present || !CVrxPStoredBarRecord::ReadNumber(value.bytes, dwRead))
        return false;
    nValue = static_cast<int>(dwRead);
    return true;
}

// Accepts 0 and 1 alone; with any other number bFlag stays untouched.
bool ReadFlag(const CVrxPAppBarRecord::Stored& value, BOOL& bFlag)
{
    int nRead = 0;
    if (!ReadInt(value, nRead) || (nRead != 0 && nRead != 1))
        return false;
    bFlag = nRead;
    return true;
}

bool ReadRect(const CVrxPAppBarRecord::Stored& value, RECT& rect)
{
    // Four 32-bit edges, lowest byte first, in the order left, top, right, bottom: bytes 2C 01 00
    // 00 give 300.
    if (!value.present || value.bytes.size() != 16)
        return false;
    LONG edges[4];
    for (size_t i = 0; i < 4; i++)
    {
        DWORD dwEdge = 0;
        for (size_t b = 0; b < 4; b++)
            dwEdge |= static_cast<DWORD>(value.bytes[4 * i + b]) << (8 * b);
        edges[i] = static_cast<LONG>(static_cast<int>(dwEdge));
    }
    // Inverted edges are refused, while equal ones pass as an empty span.
    if (edges[0] > edges[2] || edges[1] > edges[3])
        return false;
    rect = {edges[0], edges[1], edges[2], edges[3]};
    return true;
}

// The edges are 32-bit: their difference is taken in 64 bits.
LONG Extent(LONG nLow, LONG nHigh)
{
    // From -2000000000 to 2000000000 is 4000000000, which a LONG can't hold, so the result is
    // capped.
    return static_cast<LONG>(std::min<long long>(static_cast<long long>(nHigh) - nLow, 0x7FFFFFFF));
}

// One axis of the floating rectangle: no longer than the screen, and on it.
void ClampSpan(LONG& nLow, LONG& nHigh, int nScreen)
{
    const LONG nLength = std::min<LONG>(Extent(nLow, nHigh), std::max(nScreen, 0));
    // The length is already cut to the screen, so the upper bound can't fall below 0. On a 1920
    // wide screen, 1800 to 2200 keeps its length of 400 and moves to 1520 to 1920.
    nLow = std::clamp<LONG>(nLow, 0, std::max(nScreen, 0) - nLength);
    nHigh = nLow + nLength;
}
} // namespace

BOOL CVrxPAppBarRecord::IsSide(int nSide)
{
    return nSide == sideFloating || (nSide >= sideLeft && nSide <= sideBottom);
}

int CVrxPAppBarRecord::ClampDockDim(int nSide, int nDim, int cxScreen, int cyScreen)
{
    const int nExtent = nSide == sideLeft || nSide == sideRight ? cxScreen : cyScreen;
    // The inner max keeps the upper bound at 1 or more even for a zero extent, since std::clamp
    // needs ordered bounds.
    return std::clamp(nDim, 1, std::max(nExtent / maxDockShareDivisor, 1));
}

RECT CVrxPAppBarRecord::ClampFloatRect(const RECT& rect, int cxScreen, int cyScreen)
{
    RECT clamped = rect;
    ClampSpan(clamped.left, clamped.right, cxScreen);
    ClampSpan(clamped.top, clamped.bottom, cyScreen);
    return clamped;
}

// Returns how many values were accepted, counting those that had to be clamped.
int CVrxPAppBarRecord::Read(const Stored (&values)[valueCount], int cxScreen, int cyScreen, Settings& settings)
{
    int nTaken = 0;
    if (ReadFlag(values[isAutoHide], settings.autoHide))
        nTaken++;
    if (ReadFlag(values[isAlwaysOnTop], settings.alwaysOnTop))
        nTaken++;
    int nSide = 0;
    if (ReadInt(values[side], nSide) && IsSide(nSide))
    {
        settings.side = nSide;
        nTaken++;
    }
    RECT rect = {};
    if (ReadRect(values[rectFloat], rect))
    {
        settings.floatRect = ClampFloatRect(rect, cxScreen, cyScreen);
        nTaken++;
    }
    for (int i = 0; i < sideCount; i++)
    {
        int nDim = 0;
        // Zero and negative sizes are rejected here, not raised to 1 by the clamp.
        if (ReadInt(values[dimsDock0 + i], nDim) && nDim >= 1)
        {
            settings.dockDims[i] = ClampDockDim(i, nDim, cxScreen, cyScreen);
            nTaken++;
        }
    }
    return nTaken;
}

std::vector<BYTE> CVrxPAppBarRecord::ValueBytes(Value value, const Settings& settings)
{
    switch (value)
    {
    case isAutoHide:
        return CVrxPStoredBarRecord::NumberBytes(static_cast<DWORD>(settings.autoHide));
    case isAlwaysOnTop:
        return CVrxPStoredBarRecord::NumberBytes(static_cast<DWORD>(settings.alwaysOnTop));
    case side:
        return CVrxPStoredBarRecord::NumberBytes(static_cast<DWORD>(settings.side));
    case rectFloat:
    {
        std::vector<BYTE> bytes;
        // Same edge order as ReadRect expects.
        for (LONG nEdge : {settings.floatRect.left, settings.floatRect.top, settings.floatRect.right,
                           settings.floatRect.bottom})
        {
            const std::vector<BYTE> edge = CVrxPStoredBarRecord::NumberBytes(static_cast<DWORD>(nEdge));
            bytes.insert(bytes.end(), edge.begin(), edge.end());
        }
        return bytes;
    }
    default:
        // The remaining values are the dock sizes, indexed by their distance from dimsDock0.
        return CVrxPStoredBarRecord::NumberBytes(static_cast<DWORD>(settings.dockDims[value - dimsDock0]));
    }
}
