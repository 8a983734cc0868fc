// An application bar's stored values read back. Input: a byte for the
// screen's width (times 16) and one for its height (times 16), then the
// eight values in the record's order, each after a byte that says whether it
// is there and how long it is (0xFF: missing). Whatever is taken must leave
// the bar on the screen: a side that is one, thicknesses from 1 to half the
// screen, a floating rectangle inside it; a value not taken leaves its
// member; an accepted value the screen did not clamp is written back as the
// same bytes.
#include "docking/frames/CVrxPAppBarRecord.h"
#include "foundation/tests/fuzz/FuzzValues.h"

#include <algorithm>
#include <cstdlib>

namespace
{
using Record = CVrxPAppBarRecord;

Record::Stored Take(FuzzValues& input)
{
    Record::Stored value;
    value.present = input.OptionalValue(value.bytes);
    return value;
}

bool OnScreen(const RECT& rect, int cx, int cy)
{
    return rect.left >= 0 && rect.top >= 0 && rect.left <= rect.right && rect.top <= rect.bottom && rect.right <= cx &&
           rect.bottom <= cy;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    FuzzValues input(data, size);
    const int cx = input.Byte() * 16;
    const int cy = input.Byte() * 16;
    Record::Stored values[Record::valueCount];
    for (Record::Stored& value : values)
        value = Take(input);

    // Members no stored value can hold, so that any member taken shows.
    const Record::Settings before{7, 7, 9, {-5, -5, -5, -5}, {9, 9, -9, -9}};
    Record::Settings settings = before;
    const int nTaken = Record::Read(values, cx, cy, settings);
    int nChanged = 0;
    nChanged += settings.autoHide != before.autoHide;
    nChanged += settings.alwaysOnTop != before.alwaysOnTop;
    nChanged += settings.side != before.side;
    nChanged += settings.floatRect.left != before.floatRect.left || settings.floatRect.right != before.floatRect.right;
    for (int i = 0; i < Record::sideCount; i++)
        nChanged += settings.dockDims[i] != before.dockDims[i];
    if (nChanged != nTaken)
        std::abort();

    if ((settings.autoHide != 7 && settings.autoHide != 0 && settings.autoHide != 1) ||
        (settings.alwaysOnTop != 7 && settings.alwaysOnTop != 0 && settings.alwaysOnTop != 1) ||
        (settings.side != 9 && !Record::IsSide(settings.side)))
        std::abort();
    for (int i = 0; i < Record::sideCount; i++)
    {
        const int nLimit = std::max((i % 2 == 0 ? cx : cy) / Record::maxDockShareDivisor, 1);
        if (settings.dockDims[i] != -5 && (settings.dockDims[i] < 1 || settings.dockDims[i] > nLimit))
            std::abort();
    }
    const bool bRectTaken = settings.floatRect.left != 9 || settings.floatRect.right != -9;
    if (bRectTaken && !OnScreen(settings.floatRect, cx, cy))
        std::abort();

    // The flags and the side are never clamped: taken, they are written
    // back as read.
    const bool taken[] = {settings.autoHide != 7, settings.alwaysOnTop != 7, settings.side != 9};
    const Record::Value unclamped[] = {Record::isAutoHide, Record::isAlwaysOnTop, Record::side};
    for (size_t i = 0; i < 3; i++)
        if (taken[i] && Record::ValueBytes(unclamped[i], settings) != values[unclamped[i]].bytes)
            std::abort();
    return 0;
}
