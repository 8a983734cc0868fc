#include "VrxPWeekCursor.h"

namespace
{
constexpr int side = 32;
constexpr int hotX = 15;
constexpr int hotY = 7;

// 'X' black, 'o' white, anything else shows what lies under the cursor.
const char* const arrow[] = {
    "          X",
    "          XX",
    "          XoX",
    "          XooX",
    "          XoooX",
    "XXXXXXXXXXXooooX",
    "XoooooooooooooooX",
    "XooooooooooooooooX",
    "XoooooooooooooooX",
    "XXXXXXXXXXXooooX",
    "          XoooX",
    "          XooX",
    "          XoX",
    "          XX",
    "          X",
};

HCURSOR DrawWeekCursor()
{
    BYTE andMask[side * side / 8];
    BYTE xorMask[side * side / 8] = {};
    for (BYTE& bits : andMask)
        bits = 0xFF;
    for (int y = 0; y < static_cast<int>(sizeof(arrow) / sizeof(arrow[0])); y++)
        for (int x = 0; arrow[y][x] != '\0'; x++)
        {
            const int nByte = (y * side + x) / 8;
            const BYTE bit = static_cast<BYTE>(0x80 >> (x % 8));
            if (arrow[y][x] == ' ')
                continue;
            andMask[nByte] &= static_cast<BYTE>(~bit);
            if (arrow[y][x] == 'o')
                xorMask[nByte] |= bit;
        }
    return ::CreateCursor(::GetModuleHandle(nullptr), hotX, hotY, side, side, andMask, xorMask);
}
}

HCURSOR VrxPWeekCursor()
{
    static const HCURSOR hCursor = DrawWeekCursor();
    return hCursor;
}
