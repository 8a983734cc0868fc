#!/usr/bin/env python3
"""Draws the image of the colour dialog's Select button and writes it as a
16 x 16 bitmap of 24 bits: a pipette lying from the top right to the bottom
left, its bulb dark, its tube white with a dark outline, a drop of blue at
its tip. The grey around it (192, 192, 192) loads as the button face.

  SelectPipette17046.bmp

Usage: make_select_image.py OUTPUT_DIRECTORY
"""

import os
import struct
import sys

SIDE = 16
COLOURS = {
    ' ': (192, 192, 192),
    'K': (0, 0, 0),
    'D': (64, 64, 64),
    'W': (255, 255, 255),
    'B': (0, 0, 255),
}

# Rows from the top.
PIPETTE = [
    "           DDD  ",
    "          DDDDD ",
    "          DDDDD ",
    "        K DDDDD ",
    "         KDDDD  ",
    "        KWKDK   ",
    "       KWWWK    ",
    "      KWWWK K   ",
    "     KWWWK      ",
    "    KWWWK       ",
    "   KWWWK        ",
    "  KWWWK         ",
    "  KWWK          ",
    " KBKK           ",
    " BB             ",
    "B               ",
]


def bitmap(rows):
    stride = (SIDE * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for ch in row.ljust(SIDE):
            r, g, b = COLOURS[ch]
            line += bytes((b, g, r))
        line += bytes(stride - len(line))
        pixels += line
    info = struct.pack('<IiiHHIIiiII', 40, SIDE, SIDE, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack('<2sIHHI', b'BM', 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + bytes(pixels)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(os.path.join(sys.argv[1], 'SelectPipette17046.bmp'), 'wb') as out:
        out.write(bitmap(PIPETTE))


if __name__ == '__main__':
    main()
