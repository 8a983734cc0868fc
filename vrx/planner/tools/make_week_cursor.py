#!/usr/bin/env python3
"""Draws the calendar's cursor over week numbers and writes it as a 32 x 32
monochrome cursor: an arrow pointing right, along the week row a press there
selects, hot spot (15, 7).

  WeekCursor17066.cur

It is linked through the library's resource file, which holds every cursor
of the library.

Usage: make_week_cursor.py OUTPUT_DIRECTORY
"""

import os
import struct
import sys

SIDE = 32
HOT_SPOT = (15, 7)

# 'X' black, 'o' white, anything else shows what lies under the cursor.
ARROW = [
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
]


def cursor_file(picture):
    # One 1-bit image whose bitmap holds the XOR mask above the AND mask,
    # both bottom-up; a 32-pixel row is 4 bytes, already aligned.
    row = SIDE // 8
    xor_mask = bytearray(row * SIDE)
    and_mask = bytearray(b"\xff" * (row * SIDE))
    for y, line in enumerate(picture):
        stored = (SIDE - 1 - y) * row
        for x, ch in enumerate(line):
            if ch == " ":
                continue
            bit = 0x80 >> (x % 8)
            and_mask[stored + x // 8] &= ~bit & 0xFF
            if ch == "o":
                xor_mask[stored + x // 8] |= bit
    masks = bytes(xor_mask) + bytes(and_mask)
    image = struct.pack("<IiiHHIIiiII", 40, SIDE, 2 * SIDE, 1, 1, 0, len(masks), 0, 0, 2, 0)
    image += struct.pack("<II", 0x00000000, 0x00FFFFFF) + masks
    header = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", SIDE, SIDE, 2, 0, HOT_SPOT[0], HOT_SPOT[1], len(image), 6 + 16)
    return header + entry + image


def main():
    with open(os.path.join(sys.argv[1], "WeekCursor17066.cur"), "wb") as out:
        out.write(cursor_file(ARROW))


if __name__ == "__main__":
    main()
