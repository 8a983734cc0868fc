/*
 * Draws each cursor as characters in a 32 by 32 picture and turns that into the two masks
 * CreateCursor takes. The arrow and the button outline come first, then the box, then the plus or
 * cross, which must follow the box because the box fills its whole inside.
 */
#include "toolbars/VrxPDragCursors.h"

#include <array>

namespace
{
constexpr int side = 32;
using Picture = std::array<std::array<char, side>, side>;

// 'X' black, 'o' white, anything else shows what lies under the cursor.
const char* const arrow[] = {
    "X",           "XX",          "XoX",         "XooX",        "XoooX",       "XooooX",
    "XoooooX",     "XooooooX",    "XoooooooX",   "XooooooooX",  "XoooooXXXXX", "XooXooX",
    "XoX XooX",    "XX  XooX",    "X    XooX",   "     XooX",   "      XX",
};

void DrawArrowAndButton(Picture& picture)
{
    for (int y = 0; y < static_cast<int>(sizeof(arrow) / sizeof(arrow[0])); y++)
        for (int x = 0; arrow[y][x] != '\0'; x++)
            if (arrow[y][x] != ' ')
                picture[y][x] = arrow[y][x];
    // The button's outline, dotted.
    for (int x = 6; x <= 18; x++)
        picture[19][x] = picture[27][x] = x % 2 == 0 ? 'X' : 'o';
    // Black falls on odd rows here and on even columns above, so both loops agree on the corners,
    // such as row 19, column 6.
    for (int y = 19; y <= 27; y++)
        picture[y][6] = picture[y][18] = y % 2 == 1 ? 'X' : 'o';
}

// A framed white box at the lower right for the plus or the cross.
void DrawSignBox(Picture& picture)
{
    for (int y = 20; y <= 30; y++)
        for (int x = 20; x <= 30; x++)
            picture[y][x] = y == 20 || y == 30 || x == 20 || x == 30 ? 'X' : 'o';
}

HCURSOR CursorFromPicture(const Picture& picture)
{
    BYTE andMask[side * side / 8] = {};
    BYTE xorMask[side * side / 8] = {};
    for (int y = 0; y < side; y++)
        for (int x = 0; x < side; x++)
        {
            // Pixel x = 10, y = 1 lies in byte 42 / 8 = 5 under bit 0x80 >> 2 = 0x20.
            const int nByte = (y * side + x) / 8;
            const BYTE bit = static_cast<BYTE>(0x80 >> (x % 8));
            // White sets only the XOR bit, see-through only the AND bit, and black leaves both
            // clear.
            if (picture[y][x] == 'o')
                xorMask[nByte] |= bit;
            else if (picture[y][x] != 'X')
                andMask[nByte] |= bit;
        }
    // The hot spot 0, 0 is the arrow's tip.
    return ::CreateCursor(::GetModuleHandle(nullptr), 0, 0, side, side, andMask, xorMask);
}
} // namespace

HCURSOR VrxPCreateDragCursor(VrxPDragCursor kind)
{
    Picture picture;
    for (auto& row : picture)
        row.fill(' ');
    DrawArrowAndButton(picture);
    if (kind == VrxPDragCursor::copy)
    {
        DrawSignBox(picture);
        // Both strokes cross at 25, the middle of the box, and stop one pixel short of its frame.
        for (int i = 22; i <= 28; i++)
            picture[25][i] = picture[i][25] = 'X';
    }
    else if (kind == VrxPDragCursor::remove)
    {
        DrawSignBox(picture);
        for (int i = 0; i <= 6; i++)
            picture[22 + i][22 + i] = picture[22 + i][28 - i] = 'X';
    }
    return CursorFromPicture(picture);
}
