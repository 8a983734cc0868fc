#!/usr/bin/env python3
"""Draws the smart-docking marker images and writes them as 24-bit bitmaps
with magenta (255, 0, 255) where they are transparent:

  MarkerLeft17035.bmp     31 x 29: an arrow toward the left edge
  MarkerRight17037.bmp    31 x 29: toward the right edge
  MarkerTop17033.bmp      29 x 31: toward the top edge
  MarkerBottom17034.bmp   29 x 31: toward the bottom edge
  MarkerCentre17036.bmp   25 x 26: a pane with a tab below it

Each image is a light face with the arrow in the docking blue; the marker
window draws its frame and shade lines over it.

Usage: make_marker_images.py OUTPUT_DIRECTORY
"""

import os
import struct
import sys

MASK = (255, 0, 255)
FACE = (0xF8, 0xF8, 0xF8)
ARROW = (47, 103, 190)


class Image:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [[FACE] * width for _ in range(height)]

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(y0, 0), min(y1, self.height)):
            for x in range(max(x0, 0), min(x1, self.width)):
                self.pixels[y][x] = colour

    def triangle(self, tip, base_a, base_b, colour):
        # Filled by the sign of the three edge functions.
        def edge(a, b, x, y):
            return (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0])

        for y in range(self.height):
            for x in range(self.width):
                px, py = x + 0.5, y + 0.5
                e = (edge(tip, base_a, px, py), edge(base_a, base_b, px, py), edge(base_b, tip, px, py))
                if all(v >= 0 for v in e) or all(v <= 0 for v in e):
                    self.pixels[y][x] = colour

    def corners(self):
        # Transparent corners: the marker's region leaves them out.
        for x, y in ((0, 0), (self.width - 1, 0), (0, self.height - 1), (self.width - 1, self.height - 1)):
            self.pixels[y][x] = MASK

    def save(self, path):
        row = (self.width * 3 + 3) & ~3
        size = 54 + row * self.height
        with open(path, "wb") as out:
            out.write(b"BM" + struct.pack("<IHHI", size, 0, 0, 54))
            out.write(struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, row * self.height,
                                  2835, 2835, 0, 0))
            for y in reversed(range(self.height)):
                line = b"".join(struct.pack("BBB", b, g, r) for (r, g, b) in self.pixels[y])
                out.write(line + b"\0" * (row - self.width * 3))


def side_marker(side):
    horizontal = side in ("left", "right")
    w, h = (31, 29) if horizontal else (29, 31)
    image = Image(w, h)
    cx, cy = w // 2, h // 2
    if side == "left":
        image.rect(4, 6, 9, h - 5, ARROW)
        image.triangle((11, cy), (w - 6, cy - 7), (w - 6, cy + 7), ARROW)
    elif side == "right":
        image.rect(w - 9, 6, w - 4, h - 5, ARROW)
        image.triangle((w - 11, cy), (6, cy - 7), (6, cy + 7), ARROW)
    elif side == "top":
        image.rect(6, 4, w - 5, 9, ARROW)
        image.triangle((cx, 11), (cx - 7, h - 6), (cx + 7, h - 6), ARROW)
    else:
        image.rect(6, h - 9, w - 5, h - 4, ARROW)
        image.triangle((cx, h - 11), (cx - 7, 6), (cx + 7, 6), ARROW)
    image.corners()
    return image


def centre_marker():
    image = Image(25, 26)
    image.rect(5, 5, 25 - 5, 26 - 9, ARROW)
    image.rect(7, 26 - 9, 14, 26 - 5, ARROW)
    image.corners()
    return image


def main():
    out = sys.argv[1]
    side_marker("left").save(os.path.join(out, "MarkerLeft17035.bmp"))
    side_marker("right").save(os.path.join(out, "MarkerRight17037.bmp"))
    side_marker("top").save(os.path.join(out, "MarkerTop17033.bmp"))
    side_marker("bottom").save(os.path.join(out, "MarkerBottom17034.bmp"))
    centre_marker().save(os.path.join(out, "MarkerCentre17036.bmp"))


if __name__ == "__main__":
    main()
